/*
 * Builds and runs the abutment or culvert scour window: tabbed input pages are made from the
 * shared field and switch tables, and each control mirrors a ScourProjectModel that holds the
 * project text, its revision and its undo history. Typing, switch clicks and grid edits become
 * model steps; the model's signals write values back into the controls, with m_showing set so
 * those writes are not taken as new edits. Open, save and new go through a ProjectDocument that
 * calls back into this window. A run parses the text into the numeric state shared with other
 * windows, runs the study and shows both reports, and it keeps the model revision of that run.
 * Print, Save output, Draw and Export compare that revision with the model's to ask for a new run
 * when the input has changed. FormCreate must be called once after construction, and it builds the
 * parts in a fixed order.
 */
#include "scour/ScourMainForm.h"
#include "forms/ProgramPlaces.h"
#include "forms/QtText.h"

#include "forms/GridEditor.h"
#include "forms/TextGridModel.h"
#include "forms/WindowParts.h"
#include "graphics/GPanel.h"
#include "graphics/GraphicPage.h"
#include "printing/ReportPrinting.h"
#include "printing/ReportView.h"
#include "scour/ProjectFields.h"
#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/ScourParamForm.h"
#include "scour/engine/Report.h"
#include "scour/methods/MethodsReport.h"
#include "scour/methods/ScourStudy.h"
#include "scour/piers/BridgePierReport.h"
#include "sections/HecRasHydraulicsForm.h"
#include "sections/SectionPageCommands.h"
#include "shell/CLEdit.h"
#include "shell/FileDialogs.h"
#include "shell/HelpSystem.h"
#include "shell/MessageBox.h"
#include "shell/MyStatusBar.h"
#include "shell/ProjectDocument.h"
#include "support/Error.h"
#include "support/TextFile.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QStandardPaths>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontDatabase>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <fstream>
#include <set>

using scour::FieldControl;
using scour::FieldDescriptor;
using scour::ProjectPage;
using scour::WindowKind;

namespace {

using QtText::qs;

using QtText::ss;

// Tab order of the pages; the tab index is the position in this list.
const ProjectPage kPages[] = { ProjectPage::ProjectInfo, ProjectPage::ApproachSection, ProjectPage::DownstreamBridge,
    ProjectPage::UpstreamBridge, ProjectPage::PierData, ProjectPage::ActualSections };
// Object names of the first six tabs, in the same order as kPages; FormCreate pairs them with tabs
// by index, so both arrays must keep the same length and order.
const char* kPageNames[] = { "TabSheet1", "TabSheet2", "TabSheet5", "TabSheet3", "TabSheet7", "TabSheet4" };
// The help topic of the "Methods" page (IDH_5100).
constexpr int MethodsHelpContext = 5100;

QString orientationWord(scour::SectionOrientation o)
{
    // Any orientation other than LookingUpstream reads as "Downstream" in the page headings.
    return o == scour::SectionOrientation::LookingUpstream ? "Upstream" : "Downstream";
}

// The parts of the text form the model names: every field of the table by
// its control name, and the grids by their views' names.
TextFormParts<scour::ScourProjectText> projectParts()
{
    // The model reaches each field through scour::fieldText with the field's descriptor, keyed by
    // control name, so it can read and write a field without knowing the struct's layout.
    TextFormParts<scour::ScourProjectText> parts;
    for (const auto& field : scour::projectFields())
        parts.fields.push_back({ field.controlName,
            [&field](scour::ScourProjectText& t) -> std::string& { return scour::fieldText(t, field); } });
    // The grids are reached by member pointer, under the object names their views get in
    // gridEditor; the gridChanged signal names them the same way.
    parts.grids = { { "StringGrid1", &scour::ScourProjectText::pierGrid },
        { "StringGrid2", &scour::ScourProjectText::approachGrid },
        { "StringGrid3", &scour::ScourProjectText::bridgeGrid },
        { "StringGrid4", &scour::ScourProjectText::deckGrid } };
    return parts;
}

QLabel* redNote(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet("color: red;");
    label->setWordWrap(true);
    return label;
}

} // namespace

// The public constructor makes an abutment window. The kind constructor it delegates to builds no
// widgets, so FormCreate is called here; a window of another kind calls the kind constructor and
// then FormCreate from its own constructor.
TScourMainForm::TScourMainForm(std::shared_ptr<SharedScourState> shared, PreviewPlace preview, QWidget* parent)
    : TScourMainForm(WindowKind::Abutment, std::move(shared), std::move(preview), parent)
{
    FormCreate();
}

// Sets up state only. A null shared state is replaced by a fresh one, so the window also works on
// its own, and the model starts from a new project text of this kind.
TScourMainForm::TScourMainForm(
    WindowKind kind, std::shared_ptr<SharedScourState> shared, PreviewPlace preview, QWidget* parent)
    : QMainWindow(parent)
    , m_kind(kind)
    , m_shared(shared ? std::move(shared) : std::make_shared<SharedScourState>())
    , m_preview(previewPlaceOr(std::move(preview)))
    , m_model(new ScourProjectModel(scour::newProjectText(kind), projectParts(), this))
{
}

TScourMainForm::~TScourMainForm()
{
    // The grid views read the project's grids: they go before the project does.
    QObject::disconnect(m_pages, nullptr, this, nullptr);
    // With the tab widget's signals to this window cut, no slot of the window runs while the pages
    // are destroyed; the pointer is cleared so nothing afterwards reaches the deleted widget.
    delete m_pages;
    m_pages = nullptr;
}

// The build order matters. The document comes first, because buildMenus attaches recent files to
// it. The Actual Sections page is built before the Graphic page, which rewires its tool menus. The
// switch connections come after the info page has filled m_switchBoxes and m_switchGroups, and
// showAll comes last, once every control exists.
void TScourMainForm::FormCreate()
{
    setObjectName(m_kind == WindowKind::Culvert ? "CulvertMainForm" : "ScourMainForm");
    setWindowTitle(m_kind == WindowKind::Culvert ? "Bottomless Culvert  Scour" : "Abutment and Contraction Scour");
    ProjectDocument::Operations file;
    // Saving first parses the text the way a run would, so a project with a bad field is refused
    // with that field's error. Then, if the file would drop some grid rows, the user must agree.
    file.validate = [this] {
        try {
            scour::readProject(projectText(), m_kind);
        } catch (const scour::Error& e) {
            Messages::showError(this, e.what());
            return false;
        }
        return confirmRowsNotSaved();
    };
    // After a save the Draw menu is enabled, as after opening a file.
    file.write = [this](const std::string& name) {
        scour::saveProject(name, projectText(), m_kind);
        m_drawMenuAction->setEnabled(true);
    };
    file.read = [this](const std::string& name) { readFile(name); };
    file.clear = [this] { clearProject(); };
    file.changed = [this] { return projectChanged(); };
    file.markUnchanged = [this] { m_model->markSaved(); };
    const bool culvert = m_kind == WindowKind::Culvert;
    // The document handles the file dialogs, the caption and the recent-file history, and calls
    // back through the operations above. The caption prefix names the window kind.
    m_document = new ProjectDocument(this,
        { FileKinds::project(m_kind), culvert ? "Bottomless Culvert: " : "Abutment: ", scour::historyFileName(m_kind),
            true },
        std::move(file), ss(configFolder()));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName("PageControl1");
    // Tabs 0 to 5 follow kPages (the info page, the three zone pages built from kPages[1..3], the
    // pier page and the actual sections), so kPages[i] and kPageNames[i] describe tab i. Methods,
    // Output and Graphic follow at 6 to 8.
    m_pages->addTab(buildProjectInfoPage(), qs(scour::pageCaption(ProjectPage::ProjectInfo, m_kind)));
    for (int i = 1; i <= 3; ++i)
        m_pages->addTab(buildZonePage(i), qs(scour::pageCaption(kPages[i], m_kind)));
    m_pages->addTab(buildPierPage(), qs(scour::pageCaption(ProjectPage::PierData, m_kind)));
    m_pages->addTab(buildActualSectionsPage(), qs(scour::pageCaption(ProjectPage::ActualSections, m_kind)));
    m_pages->addTab(buildMethodsPage(), "Methods");
    m_pages->addTab(buildOutputPage(), "Output");
    m_pages->addTab(buildGraphicPage(), "Graphic");
    for (int i = 0; i < 6; ++i)
        m_pages->widget(i)->setObjectName(kPageNames[i]);
    // Pages this kind does not use are hidden, not removed, so the tab indices stay the same for
    // both kinds.
    for (int i = 0; i < 6; ++i)
        if (!scour::hasPage(kPages[i], m_kind))
            m_pages->setTabVisible(i, false);
    setCentralWidget(m_pages);
    // The visibility rules and headings are applied whenever a page is shown.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { applyVisibility(); });

    m_statusBar = new TMyStatusBar(this);
    setStatusBar(m_statusBar);
    // Built after m_document and the pages exist: the recent-file entries attach to the document,
    // and the Print command reads the output box.
    buildMenus();

    // The widgets show the model, and follow it.
    connect(m_model, &ProjectModel::fieldChanged, this, &TScourMainForm::showField);
    // A grid change through the model (typing, paste, undo, import) refreshes only the view
    // registered under that name in gridEditor; any other name is ignored.
    connect(m_model, &ProjectModel::gridChanged, this, [this](const QString& name) {
        if (auto it = m_grids.find(ss(name)); it != m_grids.end())
            it->second->model()->refresh();
    });
    connect(m_model, &ProjectModel::otherChanged, this, &TScourMainForm::showOptions);
    connect(m_model, &ProjectModel::replaced, this, &TScourMainForm::showAll);
    // Results of an earlier input are not shown as current.
    connect(m_model, &ProjectModel::revisionChanged, this, [this] {
        // The check goes through resultsCurrent, so only a revision that differs from the one
        // stored at the last run puts the outdated note in the report boxes.
        if (!m_report.lines.empty() && !resultsCurrent())
            markResultsOutdated();
    });
    // A switch clicked is an edit of the project.
    for (const auto& [sw, box] : m_switchBoxes)
        connect(box, &QCheckBox::toggled, this, [this] { switchesEdited(); });
    // A radio group emits idToggled twice on each change, once for the button turned off and once
    // for the one turned on; acting only on the checked call makes one model step per click.
    for (const auto& [sw, group] : m_switchGroups)
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                switchesEdited();
        });
    // Every control, switch and grid takes the model's values and the visibility rules are applied
    // once before the window is shown.
    showAll();
    m_document->updateCaption();
    resize(1000, 640);
}

// Creates the editor a field asks for: an editable combo box with this kind's items, a numeric
// TCLEdit or a plain line edit. It wires the editor to the model and registers it in m_controls by
// control name, where showField and applyVisibility look it up.
QWidget* TScourMainForm::createFieldControl(const FieldDescriptor& field, QWidget* parent)
{
    QWidget* w = nullptr;
    if (field.control == FieldControl::ComboBox) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        // Text the user types stays the field's value without being added to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const auto& item : field.itemsFor(m_kind))
            combo->addItem(qs(item));
        w = combo;
    } else if (field.control == FieldControl::NumericEdit) {
        w = new TCLEdit(parent);
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setMinimumWidth(89);
        w = edit;
    }
    w->setObjectName(qs(field.controlName));
    // Typing writes the model; the keystrokes in one field up to leaving it
    // (or a pick from the list) are one step.
    const std::string name = field.controlName;
    // A control that is neither a combo box nor a line edit gets no connection to the model here.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        connect(combo, &QComboBox::currentTextChanged, this, [this, name](const QString& text) {
            // m_showing is set while the window writes model values into the controls; without
            // this check each such write would come back as typing and add a step to the history.
            if (!m_showing)
                m_model->typeField(name, ss(text));
        });
        // Picking from the list ends the typing step at once, without waiting for focus to leave
        // the box.
        connect(combo, &QComboBox::activated, this, [this] { m_model->endTyping(); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) {
            if (!m_showing)
                m_model->typeField(name, ss(text));
        });
        connect(edit, &QLineEdit::editingFinished, this, [this] { m_model->endTyping(); });
    }
    // A field the window only hides is not edited there either.
    if (!field.shownIn(m_kind) && field.readIn(m_kind))
        w->setEnabled(false);
    // The hint goes to the status bar as it is and to the tooltip in TMyStatusBar's long form; F1
    // opens the field's help context for this kind.
    const QString hint = qs(field.hintFor(m_kind));
    w->setStatusTip(hint);
    w->setToolTip(TMyStatusBar::longHint(hint));
    const int help = field.helpFor(m_kind);
    Help::setContext(w, help);
    // If two fields had the same control name, the second would replace the first in m_controls.
    m_controls[field.controlName] = w;
    return w;
}

// Lays out the info fields one per grid row in table order. It then adds the switches: check boxes
// in one options box, radio groups of one column beside it, wider groups below, and the F1 note at
// the bottom.
QWidget* TScourMainForm::buildProjectInfoPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& field : scour::projectFields()) {
        if (field.page != ProjectPage::ProjectInfo)
            continue;
        // Captions double the ampersand; the label shows a single one.
        auto* label = new QLabel(qs(field.labelFor(m_kind)).replace("&&", "&"), page);
        label->setObjectName(qs("Label_" + field.controlName));
        m_rowLabels[field.controlName] = label;
        grid->addWidget(label, row, 0);
        grid->addWidget(createFieldControl(field, page), row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    // The check boxes stand in the options box; the radio groups of one
    // button per row beside it, those of more below.
    auto* options = new QGroupBox("Options: check the values you give yourself", page);
    options->setObjectName("OptionsGroup");
    auto* optionLayout = new QVBoxLayout(options);
    auto* groups = new QHBoxLayout;
    groups->addWidget(options);
    auto* right = new QVBoxLayout;
    groups->addLayout(right);
    layout->addLayout(groups);
    for (const auto& sw : scour::projectSwitches()) {
        if (sw.isCheckBox()) {
            const std::string caption = sw.captionFor(m_kind);
            auto* box = new QCheckBox(qs(caption), options); // "&&" shows one "&"
            box->setObjectName(qs(sw.controlName));
            Help::setContext(box, sw.help);
            box->setStatusTip("|" + qs(caption).replace("&&", "&"));
            optionLayout->addWidget(box);
            // Keyed by the switch descriptor's address, so the switch table's entries must stay at
            // fixed addresses for as long as the window lives.
            m_switchBoxes[&sw] = box;
            continue;
        }
        auto* box = new QGroupBox(qs(sw.caption), page);
        box->setObjectName(qs(sw.controlName));
        // The group is only hidden, so readSwitches still writes its checked value into the
        // options in the culvert window.
        if (sw.abutmentOnly && m_kind == WindowKind::Culvert)
            box->hide();
        Help::setContext(box, sw.help);
        auto* l = new QGridLayout(box);
        auto* group = new QButtonGroup(box);
        for (size_t i = 0; i < sw.items.size(); ++i) {
            auto* b = new QRadioButton(qs(sw.items[i].caption), box);
            b->setObjectName(qs(sw.controlName) + QString::number(i + 1));
            Help::setContext(b, sw.help);
            // Each button's id is the switch's stored value. readSwitches reads it with checkedId,
            // and showSwitches finds the button by value.
            group->addButton(b, sw.items[i].value);
            const int at = static_cast<int>(i);
            // Buttons fill the rows left to right: with two columns, item 0 goes to (0,0), item 1
            // to (0,1) and item 2 to (1,0).
            l->addWidget(b, at / sw.columns, at % sw.columns);
        }
        m_switchGroups[&sw] = group;
        // One-column groups stand beside the options box; groups of more columns span the page
        // below it.
        if (sw.columns == 1)
            right->addWidget(box);
        else
            layout->addWidget(box);
    }
    layout->addWidget(redNote("Note: Additional help is available for each input cell by pressing the <F1> key while "
                              "the cursor is at the cell",
        page));
    layout->addStretch();
    // The orientation changes the page headings at once.
    connect(m_switchGroups.at(&scour::projectSwitch("OrientationGroup")), &QButtonGroup::idClicked, this,
        [this] { applyVisibility(); });
    return page;
}

// Builds one zone page: a table whose columns are the left overbank, channel and right overbank,
// with fields of one table row sharing a single row label. The page is wrapped in a scroll area,
// and the tab holds that scroll area.
QWidget* TScourMainForm::buildZonePage(int pageIndex)
{
    const ProjectPage which = kPages[pageIndex];
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* heading = new QLabel("Section Looking Downstream", page);
    heading->setObjectName("HeadingLabel" + QString::number(pageIndex));
    QFont hf = heading->font();
    hf.setBold(true);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    // Headings are collected in build order, and applyVisibility rewrites every non-null one for
    // the chosen orientation.
    m_orientationHeadings.push_back(heading);
    outer->addWidget(heading);

    auto* grid = new QGridLayout;
    const char* columns[] = { "Left Overbank", "Channel", "Right Overbank" };
    for (int c = 0; c < 3; ++c) {
        auto* h = new QLabel(columns[c], page);
        h->setAlignment(Qt::AlignCenter);
        h->setStyleSheet("font-weight: bold;");
        grid->addWidget(h, 0, c + 1);
    }
    // The fields of a table row share one label; a row that continues the
    // group above shows its second label alone.
    int row = 0;
    int tableRow = 0;
    for (const auto& field : scour::projectFields()) {
        if (field.page != which)
            continue;
        // Zone 0 (no zone) goes into grid column 1, the same as zone 1; column 1 holds the left
        // overbank, since the headings sit in columns 1 to 3.
        const int column = field.zone > 0 ? field.zone : 1;
        // A label row is added only when field.row differs from the last row seen, so consecutive
        // fields of one row share it. For example, two fields of row 4 with zones 1 and 3 share
        // one label and fill the left and right overbank columns.
        if (field.row != tableRow) {
            const std::string note = field.noteFor(m_kind);
            QString text = qs(field.labelFor(m_kind)).replace("&&", "&");
            // A continuing row shows only its note; otherwise a non-empty note goes on a second
            // line under the label.
            if (field.continuesGroup)
                text = qs(note);
            else if (!note.empty())
                text += "\n" + qs(note);
            ++row;
            auto* l = new QLabel(text, page);
            l->setObjectName(qs("Label_" + field.controlName));
            l->setWordWrap(true);
            l->setMinimumWidth(300);
            m_rowLabels[field.controlName] = l;
            grid->addWidget(l, row, 0);
            tableRow = field.row;
        }
        grid->addWidget(createFieldControl(field, page), row, column);
    }
    // The label column gets three times the stretch of each of the three value columns.
    grid->setColumnStretch(0, 3);
    for (int c = 1; c <= 3; ++c)
        grid->setColumnStretch(c, 1);
    outer->addLayout(grid);

    if (which == ProjectPage::ApproachSection) {
        auto* b = new QPushButton("Show scour parameters", page);
        b->setObjectName("Button1");
        // The button is both hidden and disabled, so it cannot be triggered in a kind without
        // scour parameters.
        if (!scour::showsScourParameters(m_kind)) {
            b->hide();
            b->setEnabled(false);
        }
        connect(b, &QPushButton::clicked, this, [this] { showScourParameters(); });
        auto* row2 = new QHBoxLayout;
        row2->addWidget(b);
        row2->addWidget(redNote("(Note: see H&H Maunal chapter 11 for obtaining D50)", page), 1);
        outer->addLayout(row2);
    } else if (which == ProjectPage::DownstreamBridge) {
        auto* b = new QPushButton("Show Scour Definition Sketches", page);
        b->setObjectName("SketchButton");
        connect(b, &QPushButton::clicked, this, [] { Help::showTopic("IDH_2287"); });
        outer->addWidget(b, 0, Qt::AlignLeft);
    } else if (which == ProjectPage::UpstreamBridge) {
        outer->addWidget(redNote("Note: if future lateral migration of the channel is likely, account for it in the "
                                 "scour analysis.",
            page));
    }
    outer->addStretch();
    scroll->setWidget(page);
    return scroll;
}

// The pier page: the left abutment offset field alone, then the other pier fields two per row in
// the pier type box with the compute button, then the pier table filling the rest.
QWidget* TScourMainForm::buildPierPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_pierPanel = new QLabel(
        qs(scour::pierPanelCaption(scour::SectionOrientation::LookingDownstream)).replace("&&", "&"), page);
    m_pierPanel->setObjectName("PierPanel");
    m_pierPanel->setAlignment(Qt::AlignCenter);
    m_pierPanel->setStyleSheet("font-weight: bold;");
    // A null entry for this page; applyVisibility skips it and sets m_pierPanel from
    // pierPanelCaption instead.
    m_orientationHeadings.push_back(nullptr); // the pier heading has its own text
    const auto& offset = scour::projectField("LAbutOffEd");
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(qs(offset.labelFor(m_kind)), page);
    label->setWordWrap(true);
    m_rowLabels[offset.controlName] = label;
    row->addWidget(label, 1);
    row->addWidget(createFieldControl(offset, page));
    layout->addLayout(row);
    // The bridge's pier type, once per bridge, two fields a row, and the
    // command that computes the scour at every pier of the grid.
    auto* type = new QGroupBox("Pier type of the bridge (pier scour at every pier)", page);
    type->setObjectName("PierTypeGroup");
    auto* typeGrid = new QGridLayout(type);
    int at = 0;
    for (const auto& field : scour::projectFields()) {
        // The offset field was already placed above, so it is skipped here to avoid a second
        // control with the same name.
        if (field.page != ProjectPage::PierData || field.controlName == offset.controlName)
            continue;
        auto* l = new QLabel(qs(field.labelFor(m_kind)), type);
        l->setObjectName(qs("Label_" + field.controlName));
        m_rowLabels[field.controlName] = l;
        // Two fields per row: field 0 puts its label in column 0 and its control in column 1,
        // field 1 uses columns 2 and 3, and field 2 starts row 1.
        typeGrid->addWidget(l, at / 2, (at % 2) * 2);
        typeGrid->addWidget(createFieldControl(field, type), at / 2, (at % 2) * 2 + 1);
        ++at;
    }
    auto* compute = new QPushButton("Compute pier scour", type);
    compute->setObjectName("ComputePierScourButton");
    compute->setStatusTip("|Computes the local and total scour at every pier of the table and writes the total pier "
                          "scour elevations into it");
    connect(compute, &QPushButton::clicked, this, [this] { computePierScour(); });
    // The button takes the row after the last field row and spans all four columns; with three
    // fields (rows 0 and 1) it goes in row 2.
    typeGrid->addWidget(compute, at / 2 + 1, 0, 1, 4, Qt::AlignLeft);
    typeGrid->setColumnStretch(1, 1);
    typeGrid->setColumnStretch(3, 1);
    layout->addWidget(type);
    layout->addWidget(m_pierPanel);
    // Pier id (text), scour elevation, distance, width and the computed
    // elevation, which the program writes.
    m_pierGrid = gridEditor("StringGrid1", &scour::ScourProjectText::pierGrid,
        { scour::PierElevationColumn, scour::PierDistanceColumn, scour::PierWidthColumn }, page);
    m_pierView = m_pierGrid->view();
    m_pierModel = m_pierGrid->model();
    // The computed elevation is written only by a run, so the user cannot type into that column.
    m_pierModel->setReadOnlyColumns({ scour::PierComputedColumn });
    m_pierView->setWordWrap(true);
    layout->addWidget(m_pierView, 1);
    return page;
}

// Two panels, approach and bridge, side by side in a splitter. Each holds bank station and Manning
// n fields, HEC-RAS import buttons, and a grid with Insert, Delete and Tools buttons. The bridge
// panel keeps two grids in tabs (stream section and deck), and its buttons act on the tab shown.
QWidget* TScourMainForm::buildActualSectionsPage()
{
    auto* page = new QWidget;
    auto* split = new QHBoxLayout(page);

    // Names come in the order of the labels: the two bank stations on row 0 and the three Manning
    // n values on row 1. For example, the fourth name (i = 3) puts its label in column 2 and its
    // control in column 3 of row 1.
    auto edits = [this](const std::vector<std::string>& names, QWidget* parent) {
        auto* grid = new QGridLayout;
        const char* labels[] = { "Left bank Sta.:", "Right bank Sta.:", "Manning n Left:", "Channel:", "Right:" };
        for (size_t i = 0; i < names.size(); ++i) {
            grid->addWidget(new QLabel(labels[i], parent), static_cast<int>(i < 2 ? 0 : 1),
                static_cast<int>(i < 2 ? i * 2 : (i - 2) * 2));
            grid->addWidget(createFieldControl(scour::projectField(names[i]), parent), static_cast<int>(i < 2 ? 0 : 1),
                static_cast<int>(i < 2 ? i * 2 + 1 : (i - 2) * 2 + 1));
        }
        return grid;
    };
    auto buttons = [this](QWidget* parent, const QString& prefix, std::function<void()> insert,
                       std::function<void()> remove, QMenu* tools) {
        auto* col = new QVBoxLayout;
        auto* ins = new QPushButton("Insert Row", parent);
        ins->setObjectName(prefix + "InsertRow");
        auto* del = new QPushButton("Delete Row", parent);
        del->setObjectName(prefix + "DeleteRow");
        auto* tl = new QPushButton("Tools...", parent);
        tl->setObjectName(prefix + "Tools");
        tl->setMenu(tools);
        connect(ins, &QPushButton::clicked, this, std::move(insert));
        connect(del, &QPushButton::clicked, this, std::move(remove));
        col->addWidget(ins);
        col->addWidget(del);
        col->addWidget(tl);
        col->addStretch();
        return col;
    };
    // Returns a handler that tells the user the command is not available; buildGraphicPage later
    // replaces this handler on the Draw Section items.
    auto notYet = [this](const QString& what) {
        return
            [this, what] { Messages::showInfo(this, what + " is not available yet in this version.", "Information"); };
    };
    // "Import HecRas" and the section tools of both panels.
    auto* sections = new SectionPageCommands(
        this, [this]() -> const scour::ScourProjectText& { return projectText(); },
        [this](
            const QString& label, const SectionPageCommands::ProjectChange& change) { m_model->edit(label, change); },
        m_kind);
    // After a bridge import the stream section tab is brought to the front.
    connect(sections, &SectionPageCommands::bridgeImported, this, [this] { m_bridgeTabs->setCurrentIndex(0); });
    // Imports propose this window's last HEC-RAS source (or the shared one) and remember the
    // choice afterwards.
    sections->setHecRasMemory(
        [this] { return hecrasProposal(); }, [this](const scour::HecRasSource& c) { rememberHecRas(c); });

    // Approach panel.
    auto* approach = new QWidget(page);
    auto* al = new QVBoxLayout(approach);
    m_approachPanel = new QLabel("Approach Section Looking Downstream", approach);
    m_approachPanel->setObjectName("ApproachPanel");
    m_approachPanel->setStyleSheet("font-weight: bold;");
    al->addWidget(m_approachPanel);
    al->addLayout(edits({ "LeftAPtEd", "RightAPtEd", "nLAEd", "nCAEd", "nRAEd" }, approach));
    auto* importA = new QPushButton("Import HecRas", approach);
    importA->setObjectName("ImportApproachButton");
    connect(importA, &QPushButton::clicked, sections, &SectionPageCommands::importApproach);
    al->addWidget(importA, 0, Qt::AlignLeft);
    m_approachGrid = gridEditor("StringGrid2", &scour::ScourProjectText::approachGrid, { 1, 2 }, approach);
    m_approachView = m_approachGrid->view();
    m_approachModel = m_approachGrid->model();
    auto* approachTools = new QMenu(approach);
    approachTools->setObjectName("ApproachToolsMenu");
    connect(approachTools->addAction("Flow Geometry"), &QAction::triggered, sections,
        [sections] { sections->openFlowGeometry(scour::FlowGeometryMode::Approach); });
    connect(approachTools->addAction("Discharge Distribution"), &QAction::triggered, sections,
        &SectionPageCommands::openDischargeDistribution);
    connect(approachTools->addAction("Draw Section"), &QAction::triggered, this, notYet("Draw Section"));
    auto* ag = new QHBoxLayout;
    ag->addWidget(m_approachView, 1);
    ag->addLayout(buttons(
        approach, "Approach", [this] { m_approachGrid->insertRow(); }, [this] { m_approachGrid->deleteRow(); },
        approachTools));
    al->addLayout(ag, 1);

    // Bridge panel.
    auto* bridge = new QWidget(page);
    auto* bl = new QVBoxLayout(bridge);
    m_bridgePanel = new QLabel("Bridge Section Looking Downstream", bridge);
    m_bridgePanel->setObjectName("BridgePanel");
    m_bridgePanel->setStyleSheet("font-weight: bold;");
    bl->addWidget(m_bridgePanel);
    bl->addLayout(edits({ "LeftBPtEd", "RightBPtEd", "nLBEd", "nCBEd", "nRBEd" }, bridge));
    auto* importB = new QPushButton("Import HecRas", bridge);
    importB->setObjectName("ImportBridgeButton");
    connect(importB, &QPushButton::clicked, sections, &SectionPageCommands::importBridge);
    auto* importBoth = new QPushButton("Import HecRas Bridge and Approach", bridge);
    importBoth->setObjectName("ImportBridgeApproachButton");
    connect(importBoth, &QPushButton::clicked, sections, &SectionPageCommands::importBridgeAndApproach);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(importB);
    importRow->addWidget(importBoth);
    importRow->addStretch();
    bl->addLayout(importRow);
    m_bridgeTabs = new QTabWidget(bridge);
    m_bridgeTabs->setObjectName("BridgePageControl");
    m_bridgeGrid = gridEditor("StringGrid3", &scour::ScourProjectText::bridgeGrid, { 1, 2 }, m_bridgeTabs);
    m_deckGrid = gridEditor("StringGrid4", &scour::ScourProjectText::deckGrid, { 1, 2, 3 }, m_bridgeTabs);
    m_bridgeView = m_bridgeGrid->view();
    m_bridgeModel = m_bridgeGrid->model();
    m_deckView = m_deckGrid->view();
    m_deckModel = m_deckGrid->model();
    m_bridgeTabs->addTab(m_bridgeView, "Stream Section");
    m_bridgeTabs->addTab(m_deckView, "Deck Data");
    auto* bridgeTools = new QMenu(bridge);
    bridgeTools->setObjectName("BridgeToolsMenu");
    connect(bridgeTools->addAction("Flow Geometry"), &QAction::triggered, sections,
        [sections] { sections->openFlowGeometry(scour::FlowGeometryMode::Bridge); });
    connect(bridgeTools->addAction("Ground Elevation"), &QAction::triggered, sections,
        &SectionPageCommands::openGroundElevation);
    connect(bridgeTools->addAction("Draw Section"), &QAction::triggered, this, notYet("Draw Section"));
    // Evaluated at each click, so Insert and Delete act on whichever bridge tab is shown at that
    // moment: tab 0 means the stream section grid, any other the deck grid.
    auto activeBridge = [this] { return m_bridgeTabs->currentIndex() == 0 ? m_bridgeGrid : m_deckGrid; };
    auto* bg = new QHBoxLayout;
    bg->addWidget(m_bridgeTabs, 1);
    bg->addLayout(buttons(
        bridge, "Bridge", [activeBridge] { activeBridge()->insertRow(); },
        [activeBridge] { activeBridge()->deleteRow(); }, bridgeTools));
    bl->addLayout(bg, 1);

    auto* splitter = new QSplitter(page);
    splitter->addWidget(approach);
    splitter->addWidget(bridge);
    split->addWidget(splitter);
    return page;
}

QWidget* TScourMainForm::buildOutputPage()
{
    QWidget* page = WindowParts::reportPage("RichEdit1", m_output);
    // The report's red bold lines are set through the document's formats.
    m_output->setAcceptRichText(true);
    return page;
}

QWidget* TScourMainForm::buildMethodsPage()
{
    QWidget* page = WindowParts::reportPage("MethodsEdit", m_methodsBox);
    page->setObjectName("MethodsPage");
    // F1 opens the topic of the methods, which leads to each method's.
    Help::setContext(m_methodsBox, MethodsHelpContext);
    m_methodsBox->setAcceptRichText(true);
    return page;
}

// The report that Print and Save output use: the methods report while the Methods page is current,
// else the main report. The page is recognised by the methods box's parent widget.
const scour::Report& TScourMainForm::shownReport() const
{
    return m_pages->currentWidget() == m_methodsBox->parentWidget() ? m_methods : m_report;
}

void TScourMainForm::buildMenus()
{
    auto add = [this](QMenu* menu, const char* name, const QString& text, auto slot) {
        return WindowParts::addCommand(menu, name, text, this, slot);
    };
    m_fileMenu = menuBar()->addMenu("&File");
    m_fileMenu->setObjectName("File1");
    add(m_fileMenu, "New1", "&New", [this] { New1Click(); })->setShortcut(QKeySequence::New);
    add(m_fileMenu, "Open1", "&Open", [this] { Open1Click(); })->setShortcut(QKeySequence::Open);
    add(m_fileMenu, "Save1", "&Save", [this] { Save1Click(); })->setShortcut(QKeySequence::Save);
    add(m_fileMenu, "Saveas1", "Save &as", [this] { Saveas1Click(); });
    m_fileMenu->addSeparator();
    add(m_fileMenu, "ImportHydraulics1", "Import HEC-RAS &hydraulics...", [this] { importHydraulics(); });
    m_fileMenu->addSeparator();
    add(m_fileMenu, "Print1", "&Print", [this] {
        // Before a run there is nothing to print (as nothing to save): no
        // blank page is previewed.
        if (m_report.lines.empty()) {
            Messages::showError(this, "There is no report to print, Please run first");
            return;
        }
        // When the input has changed since the last run, this may run again; if the user declines
        // or the run fails, nothing is printed.
        if (!ensureCurrentResults())
            return;
        // The page shown: the methods page, or else the numbered report.
        Printing::printReport(this, *m_preview, shownReport(), fileName(), m_output->font());
    });
    add(m_fileMenu, "Saveoutputtofile1", "Save &output to file", [this] { Saveoutputtofile1Click(); });
    m_outputSeparator = m_fileMenu->addSeparator();
    QAction* exitAction = add(m_fileMenu, "Exit1", "E&xit", [this] { close(); });
    // The recent-file entries go into the File menu before Exit.
    m_document->attachRecentFiles(m_fileMenu, exitAction);

    // Undo and Redo walk the project model's history (a cell being edited is
    // committed first, as its own step).
    WindowParts::addEditMenu(menuBar(), this, m_model->undoStack());

    QAction* run = menuBar()->addAction("&Run");
    run->setObjectName("Run1");
    connect(run, &QAction::triggered, this, [this] { Run1Click(); });

    QMenu* draw = menuBar()->addMenu("Draw");
    draw->setObjectName("Draw1");
    m_drawMenuAction = draw->menuAction();
    add(draw, "Approachsection1", "Approach section", [this] { drawPicture(scour::PictureKind::Approach); });
    m_bridgeSectionAction
        = add(draw, "Bridgesection1", m_kind == WindowKind::Culvert ? "Culvert section" : "Bridge section",
            [this] { drawPicture(scour::PictureKind::Bridge); });
    // lastKind names the window kind that last filled the shared numeric state; if another kind
    // has used it since, this window's results are no longer there, so the user must run again.
    m_scourResultsAction = add(draw, "ScourResults1", "Scour Results", [this] {
        if (!resultsAreOwn()) {
            Messages::showInfo(this, "The scour data is overriden, Please run again", "Warning");
            return;
        }
        if (!ensureCurrentResults())
            return;
        drawPicture(scour::PictureKind::ScourResults);
    });
    // The total scour on the surveyed bridge section: a bridge's picture, of
    // the results as Scour Results.
    if (m_kind == WindowKind::Abutment)
        m_totalScourAction = add(draw, "TotalScour1", "Total Scour", [this] {
            if (!resultsAreOwn()) {
                Messages::showInfo(this, "The scour data is overriden, Please run again", "Warning");
                return;
            }
            if (!ensureCurrentResults())
                return;
            drawPicture(scour::PictureKind::TotalScour);
        });
    // Draw stays off until a file is opened or saved or a run succeeds, and Scour Results and
    // Total Scour stay off until a run.
    m_drawMenuAction->setEnabled(false);
    m_scourResultsAction->setEnabled(false);
    if (m_totalScourAction)
        m_totalScourAction->setEnabled(false);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("Help1");
    add(help, "Contents1", "&Contents", [this] { Contents1Click(); });
    add(help, "AboutBRISKEL1", "About BRISKEL", [] { Help::showTopic("IDH_4005"); });
    add(help, "Howtousehelp1", "How to use help", [] { Help::showTopic("IDH_4008"); });
}

// A checked box means the user gives that value (OptionSource::User), an unchecked one means the
// program computes it. A radio group gives the id of its checked button, which QButtonGroup
// reports as -1 when none is checked.
void TScourMainForm::readSwitches(scour::ScourOptions& o) const
{
    for (const auto& [sw, box] : m_switchBoxes)
        scour::setSwitchValue(
            *sw, o, static_cast<int>(box->isChecked() ? scour::OptionSource::User : scour::OptionSource::Program));
    for (const auto& [sw, group] : m_switchGroups)
        scour::setSwitchValue(*sw, o, group->checkedId());
    // interpolateTransition has no control in this window and is set to 1 on every read.
    o.interpolateTransition = 1;
}

// The reverse of readSwitches: a box is checked when its option holds OptionSource::User, and in
// each group the button whose id equals the option value is checked.
void TScourMainForm::showSwitches(const scour::ScourOptions& o)
{
    for (const auto& [sw, box] : m_switchBoxes)
        box->setChecked(scour::switchValue(*sw, o) == static_cast<int>(scour::OptionSource::User));
    for (const auto& [sw, group] : m_switchGroups)
        group->button(scour::switchValue(*sw, o))->setChecked(true);
}

const scour::ScourProjectText& TScourMainForm::projectText()
{
    // A cell still being edited holds the value the user sees.
    WindowParts::commitGridEdits(this);
    // Every read of the project goes through here, so a grid cell still open in its editor is
    // committed first, as its own model step.
    return m_model->text();
}

// Writes one field's model value into its control with m_showing set, so the control's change
// signal does not write it back; names with no control in this window are skipped.
void TScourMainForm::showField(const QString& name)
{
    auto it = m_controls.find(ss(name));
    if (it == m_controls.end())
        return;
    const QString text = qs(m_model->field(ss(name)));
    QScopedValueRollback showing(m_showing, true);
    // A box that shows the text already keeps its cursor.
    if (auto* combo = qobject_cast<QComboBox*>(it->second)) {
        if (combo->currentText() != text)
            combo->setCurrentText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(it->second)) {
        if (edit->text() != text)
            edit->setText(text);
    }
}

// m_showing covers only the switch updates; applyVisibility then reads the switch widgets, which
// by then show the model's options.
void TScourMainForm::showOptions()
{
    {
        QScopedValueRollback showing(m_showing, true);
        showSwitches(m_model->text().options);
    }
    applyVisibility();
}

// Refreshes the whole window from the model, as after a reset or a replaced project.
void TScourMainForm::showAll()
{
    for (const auto& field : scour::projectFields())
        showField(qs(field.controlName));
    showOptions();
    reloadGrids();
}

// Every switch change rereads all the switches into the project's options as one "Option" step;
// changes made by showSwitches are ignored through m_showing.
void TScourMainForm::switchesEdited()
{
    if (m_showing)
        return;
    m_model->edit("Option", [this](scour::ScourProjectText& project) { readSwitches(project.options); });
}

// Each of the four grid views rereads its grid from the model.
void TScourMainForm::reloadGrids()
{
    for (auto* m : { m_pierModel, m_approachModel, m_bridgeModel, m_deckModel })
        m->reload();
}

// The options are read from the widgets, not from the model, so a click shows its effect at once.
// A control is shown when its condition holds and its kind shows it, and then the headings and
// panel captions follow the orientation.
void TScourMainForm::applyVisibility()
{
    scour::ScourOptions o;
    readSwitches(o);
    for (const auto& field : scour::projectFields()) {
        auto it = m_controls.find(field.controlName);
        if (it == m_controls.end())
            continue;
        const bool visible = scour::conditionHolds(field.condition, o) && field.shownIn(m_kind);
        it->second->setVisible(visible);
        // A field the culvert window only hides keeps its row label.
        if (auto l = m_rowLabels.find(field.controlName); l != m_rowLabels.end())
            l->second->setVisible(visible || field.culvert == scour::CulvertShow::Hidden);
    }
    const QString word = orientationWord(o.orientation);
    for (QLabel* h : m_orientationHeadings)
        if (h)
            h->setText("Section Looking " + word);
    m_pierPanel->setText(qs(scour::pierPanelCaption(o.orientation)).replace("&&", "&"));
    m_approachPanel->setText("Approach Section Looking " + word);
    m_bridgePanel->setText("Bridge Section Looking " + word);
}

// The view points into the model's own grid, with const cast away, so it shows the grid in place.
// Each change is handed to the model as a whole new grid in one step, and the second hook undoes
// the model's last step. The editor is registered by name for the gridChanged refresh.
GridEditor* TScourMainForm::gridEditor(
    const char* name, scour::TextGrid scour::ScourProjectText::*grid, std::vector<int> numericColumns, QWidget* parent)
{
    // The view reads the model's grid; every change of it (a typed cell, a
    // paste, an insert or a delete) is a step of the model.
    auto* shown = const_cast<scour::TextGrid*>(&(m_model->text().*grid));
    auto* editor = new GridEditor(name, shown, std::move(numericColumns), parent);
    editor->setProjectHooks(
        [this, grid](const QString& label, scour::TextGrid after) {
            // The new grid, taken by value, is moved into the project.
            m_model->edit(label, [&](scour::ScourProjectText& project) { project.*grid = std::move(after); });
        },
        [this] { m_model->undoStack()->undo(); });
    m_grids[name] = editor;
    return editor;
}

// ---- file commands --------------------------------------------------------

QString TScourMainForm::fileName() const
{
    return m_document->fileName();
}

const scour::HistoryList& TScourMainForm::history() const
{
    return *m_document->history();
}

bool TScourMainForm::projectChanged() const
{
    return m_model->isChanged();
}

// Lists the rows the file would drop. It returns true without asking when no row would be lost;
// otherwise it returns true only when the user answers Yes.
bool TScourMainForm::confirmRowsNotSaved()
{
    const std::vector<std::string> lost = scour::rowsNotSaved(m_model->text(), m_kind);
    if (lost.empty())
        return true;
    QString text = "Some grid rows would not be saved: the project file keeps each grid down to its first row "
                   "without a station, and the pier table down to its first row without a scour elevation.\n";
    for (const std::string& line : lost)
        text += "\n" + qs(line);
    text += "\n\nSave without these rows? (No returns to the window.)";
    return Messages::ask(this, text, "Confirm", QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TScourMainForm::clearProject()
{
    // The switches and the pick lists keep their choices; every field, grid,
    // bank station and Manning n is emptied, and the history starts afresh.
    scour::ScourProjectText fresh = projectText();
    scour::clearProjectText(fresh);
    m_model->reset(std::move(fresh));
    // With no picture, the graphic page's output check passes without trying to redraw.
    m_hasPicture = false;
    m_report = {};
    m_methods = {};
    m_output->clear();
    m_methodsBox->clear();
    m_graphic->panel()->ClearAndErase();
    m_pages->setCurrentIndex(0);
    m_bridgeTabs->setCurrentIndex(0);
    m_drawMenuAction->setEnabled(false);
    m_scourResultsAction->setEnabled(false);
    if (m_totalScourAction)
        m_totalScourAction->setEnabled(false);
}

void TScourMainForm::readFile(const std::string& name)
{
    // Read whole before anything in the window changes: a refused file
    // leaves the open project as it was.
    scour::ScourProjectText project = scour::loadProject(name, m_kind);
    // Claims the shared state for this window kind, so that resultsAreOwn holds for it from now
    // on.
    setWindowKind();
    m_report = {};
    m_methods = {};
    m_output->clear();
    m_methodsBox->clear();
    // The drawing of the previous project goes with it.
    m_graphic->panel()->ClearAndErase();
    m_hasPicture = false;
    // Reset with a copy because the loaded text is still read below for its HEC-RAS source.
    m_model->reset(project);
    // A project made from a model proposes that model to the next import.
    if (!project.hecrasSource.empty())
        m_hecras = project.hecrasSource;
    // A read file can be drawn at once; the result pictures wait for a run.
    m_drawMenuAction->setEnabled(true);
    m_scourResultsAction->setEnabled(false);
    if (m_totalScourAction)
        m_totalScourAction->setEnabled(false);
    m_pages->setCurrentIndex(0);
    m_bridgeTabs->setCurrentIndex(0);
}

void TScourMainForm::New1Click()
{
    m_document->newProject();
}

void TScourMainForm::Save1Click()
{
    m_document->save();
}

void TScourMainForm::Saveas1Click()
{
    m_document->saveAs();
}

void TScourMainForm::Open1Click()
{
    m_document->open();
}

void TScourMainForm::openHistoryEntry(int index)
{
    m_document->openRecent(index);
}

bool TScourMainForm::openProjectFile(const QString& name)
{
    return m_document->openFile(name);
}

void TScourMainForm::closeEvent(QCloseEvent* event)
{
    // The window closes only when the document confirms; an ignored event keeps it open.
    if (m_document->confirmClose())
        event->accept();
    else
        event->ignore();
}

// ---- run and report ---------------------------------------------------------

void TScourMainForm::setWindowKind()
{
    // Records that this window kind last filled the shared state; resultsAreOwn compares against
    // it.
    m_shared->lastKind = m_kind;
}

bool TScourMainForm::resultsAreOwn() const
{
    return m_shared->lastKind == m_kind;
}

void TScourMainForm::Contents1Click()
{
    Help::showContents();
}

void TScourMainForm::Contents1ClickDefault()
{
    // Calls the virtual Contents1Click, so a window of another kind opens its own help topic.
    Contents1Click();
}

QString TScourMainForm::reportText() const
{
    return qs(m_report.text());
}

bool TScourMainForm::resultsCurrent() const
{
    // Results are current only when a report exists and the model's revision equals the one stored
    // at the last successful run.
    return !m_report.lines.empty() && m_runRevision == m_model->revision();
}

void TScourMainForm::markResultsOutdated()
{
    // The pages do not show the results of an earlier input as current:
    // they say so until the next run (Print and Save output ask to run).
    const QString note = WindowParts::outdatedResultsNote();
    // The note is set only when a box does not already show it, so a series of edits does not
    // rewrite the boxes each time.
    for (QTextEdit* box : { m_output, m_methodsBox })
        if (box->toPlainText() != note)
            box->setPlainText(note);
}

// Returns true when the results are current: at once if they already are, otherwise after the user
// agrees and a new run succeeds. A declined or failed run returns false, and after a failed run
// the page stays where Run left it.
bool TScourMainForm::ensureCurrentResults()
{
    if (resultsCurrent())
        return true;
    if (!WindowParts::askToRunAgain(this))
        return false;
    // The command goes on from the page it was chosen on.
    const int page = m_pages->currentIndex();
    Run1Click();
    if (!resultsCurrent())
        return false;
    m_pages->setCurrentIndex(page);
    return true;
}

void TScourMainForm::computePierScour()
{
    WindowParts::commitGridEdits(this);
    // Without a pier that has its distance there is nothing to compute, so no run is started.
    if (!scour::holdsBridgePiers(projectText())) {
        Messages::showError(this,
            "The pier table holds no piers: give each pier its distance from the left "
            "abutment face");
        return;
    }
    // The whole run computes the pier scour and writes the computed elevations into the pier grid;
    // on success the Methods page is brought to the front instead of Output.
    Run1Click();
    if (resultsCurrent())
        m_pages->setCurrentWidget(m_methodsBox->parentWidget());
}

void TScourMainForm::Run1Click()
{
    setWindowKind();
    // Clearing the report first means a failed run leaves no report, so Print asks for a run. It
    // also keeps the revisionChanged slot from putting the outdated note in the boxes when the
    // pier grid edit below changes the revision.
    m_report = {};
    m_methods = {};
    m_output->clear();
    m_methodsBox->clear();
    auto& shared = *m_shared;
    scour::Report report, methods;
    try {
        // The values read before a bad field stay in the shared numeric form.
        scour::readProject(projectText(), m_kind, shared.data);
        scour::ScourStudy study = scour::runScourStudy(projectText(), m_kind, ss(reportTimeStamp()));
        // The pier scour elevations the run computed go into the grid as one
        // step of the history.
        if (study.computedPierGrid)
            m_model->edit("Compute pier scour",
                [&](scour::ScourProjectText& project) { project.pierGrid = *study.computedPierGrid; });
        // Shared data, results and reports are stored only after the whole study succeeds; an
        // error returns with the results cleared.
        shared.data = std::move(study.data);
        shared.results = std::move(study.results);
        report = std::move(study.report);
        methods = std::move(study.methodsReport);
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
        return;
    }
    m_report = report;
    m_methods = methods;
    // Taken after the pier grid edit, so that edit does not make the new results look outdated;
    // taken before it, they would be outdated at once.
    m_runRevision = m_model->revision();
    ReportView::show(m_output, report);
    ReportView::show(m_methodsBox, methods);

    m_pages->setCurrentWidget(m_output->parentWidget());
    m_drawMenuAction->setEnabled(true);
    m_scourResultsAction->setEnabled(true);
    if (m_totalScourAction)
        m_totalScourAction->setEnabled(true);
    // Warnings come after the output page is shown, one message each.
    for (const auto& w : shared.results.warnings)
        Messages::showInfo(this, qs(w.text), qs(w.title));
}

void TScourMainForm::importHydraulics()
{
    // Nothing changes when the form is cancelled.
    const auto import = HecRasHydraulicsForm::ask(this, projectText(), m_kind, hecrasProposal());
    if (!import)
        return;
    // The imported field texts and their source go into the project as one undoable step, and the
    // source is also remembered for later imports, here and in the shared state.
    m_model->edit("Import HEC-RAS hydraulics", [&](scour::ScourProjectText& project) {
        scour::applyFieldTexts(project, import->texts);
        project.hecrasSource = import->source;
    });
    rememberHecRas(import->source);
}

scour::HecRasSource TScourMainForm::hecrasProposal() const
{
    // This window's own last choice comes first; without one, the choice shared between windows is
    // proposed.
    return m_hecras.empty() ? *m_shared->hecras : m_hecras;
}

void TScourMainForm::rememberHecRas(const scour::HecRasSource& choice)
{
    m_hecras = choice;
    *m_shared->hecras = choice;
}

void TScourMainForm::Saveoutputtofile1Click()
{
    if (m_report.lines.empty()) {
        Messages::showError(this, "There is no report to save, Please run first");
        return;
    }
    if (!ensureCurrentResults())
        return;
    // The page shown: the methods page, or else the numbered report.
    const bool methods = &shownReport() == &m_methods;
    // For a project file named site.xyz, the Methods page suggests site-methods.rtf and any other
    // page site.rtf; an unnamed project suggests no name.
    const QString suggested = m_document->hasName()
        ? QFileInfo(fileName()).completeBaseName() + (methods ? "-methods.rtf" : ".rtf")
        : QString();
    const QString name = FileDialogs::saveFile(this, "Save output to file", FileKinds::rtfReport(), suggested);
    if (name.isEmpty())
        return;
    try {
        // The folder is remembered only after the file was written.
        scour::writeFileReplacing(ss(name), scour::reportToRtf(shownReport()));
        FileDialogs::rememberFolder(FileKinds::rtfReport(), name);
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}

// ---- Graphic page ------------------------------------------------------------

QWidget* TScourMainForm::buildGraphicPage()
{
    m_graphic = new TGraphicPage;
    m_graphic->panel()->setPreviewPlace(m_preview);
    m_graphic->setProjectFileSource([this] { return fileName(); });
    // Export DXF and Plot of scour results (or total scour) drawn from an
    // earlier input: run (asked) and draw them again first.
    m_graphic->setOutputCheck([this] {
        // Only a picture of scour results or total scour drawn at an older revision needs
        // redrawing; any other picture, or one drawn at the present revision, passes at once.
        const bool ofResults
            = m_picture == scour::PictureKind::ScourResults || m_picture == scour::PictureKind::TotalScour;
        if (!m_hasPicture || !ofResults || m_pictureRevision == m_model->revision())
            return true;
        // Results of another window kind's run cannot be redrawn here; otherwise a run, asked for
        // first, must succeed.
        if (!resultsAreOwn() || !ensureCurrentResults())
            return false;
        // Copied because drawPicture itself sets m_picture.
        const scour::PictureKind picture = m_picture;
        drawPicture(picture);
        // Passes only if the redraw succeeded at the present revision.
        return m_hasPicture && m_pictureRevision == m_model->revision();
    });
    // The cursor readout in true stations and elevations.
    connect(m_graphic->panel(), &TGPanel::cursorMoved, this,
        [this] { m_statusBar->showMessage(m_graphic->panel()->readoutText()); });
    // The "Draw Section" items of the two section tool menus (built with
    // the "Actual Sections" page before this one).
    for (auto [menu, picture] : { std::pair { "ApproachToolsMenu", scour::PictureKind::ApproachSection },
             std::pair { "BridgeToolsMenu", scour::PictureKind::BridgeSection } })
        if (auto* tools = findChild<QMenu*>(menu))
            for (QAction* item : tools->actions())
                if (item->text() == "Draw Section") {
                    // Replaces the notYet handler attached in buildActualSectionsPage. That page
                    // must be built first: without its menus findChild finds nothing, and the
                    // items would keep the not-available message.
                    disconnect(item, &QAction::triggered, this, nullptr);
                    connect(item, &QAction::triggered, this, [this, picture] { drawPicture(picture); });
                }
    return m_graphic;
}

void TScourMainForm::drawPicture(scour::PictureKind picture)
{
    using Outcome = TGraphicPage::DrawOutcome;
    // Only the four Draw menu pictures receive the shared numeric data; the section pictures from
    // the tool menus draw from the project text without it.
    const bool drawMenu = picture == scour::PictureKind::Approach || picture == scour::PictureKind::Bridge
        || picture == scour::PictureKind::ScourResults || picture == scour::PictureKind::TotalScour;
    // Drawing an approach or bridge section claims the shared state for this window kind.
    if (picture == scour::PictureKind::Approach || picture == scour::PictureKind::Bridge)
        setWindowKind();
    auto& shared = *m_shared;
    const Outcome outcome
        = m_graphic->drawPicture(picture, m_kind, projectText(), &shared.results, drawMenu ? &shared.data : nullptr);
    if (outcome == Outcome::Drawn) {
        m_hasPicture = true;
        m_picture = picture;
        // The revision at drawing time lets the graphic page's output check tell whether the
        // picture still matches the input.
        m_pictureRevision = m_model->revision();
    }
    // The graphic page comes to the front for a drawing, for a section without points and for a
    // cancelled Draw menu picture; a cancelled tool-menu drawing stays on the sections page.
    if (outcome == Outcome::Drawn || outcome == Outcome::NoPoints || (outcome == Outcome::Cancelled && drawMenu))
        m_pages->setCurrentWidget(m_graphic);
}

void TScourMainForm::showScourParameters()
{
    // Only the inputs the parameters need are read into the shared data. The parameters are
    // computed into a local results object, so shared.results keeps the last run's values.
    auto& shared = *m_shared;
    scour::ScourResults results;
    try {
        scour::readScourParameterInputs(projectText(), shared.data);
        scour::computeApproachParameters(shared.data, results);
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
        return;
    }
    TScourParamForm form(this);
    // The table is built in the units the project's unit option names.
    form.fill(scour::scourParameterTable(results, shared.data.options.unitOption));
    form.exec();
}
