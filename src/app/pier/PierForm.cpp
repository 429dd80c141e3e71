#include "pier/PierForm.h"
#include "forms/ProgramPlaces.h"

#include "forms/WindowFields.h"
#include "forms/WindowParts.h"
#include "pier/DebrisForm.h"
#include "pier/PierFile.h"
#include "pier/PierHydraulicsDialog.h"
#include "pier/PierMethods.h"
#include "pier/PierReport.h"
#include "printing/ReportPrinting.h"
#include "printing/ReportView.h"
#include "scour/ProjectFile.h"
#include "scour/ScourMainForm.h"
#include "shell/FileDialogs.h"
#include "shell/HelpSystem.h"
#include "shell/MessageBox.h"
#include "shell/MyStatusBar.h"
#include "shell/ProjectDocument.h"
#include "support/Error.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QCloseEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <tuple>
#include <utility>

using scour::PierField;
using scour::PierOption;
using scour::UnitOption;
using WindowFields::qs;
using WindowFields::ss;

namespace {

const QString kPierFilter = QStringLiteral("Pier scour input file *.psf | *.psf");

// Pages by tab position.
constexpr int kProjectPage = 0;
constexpr int kFootingPage = 2;

// The pick menu beside a field: each item writes a factor into the field.
struct PickButton {
    PierField field;
    const char* objectName;
    const char* caption;
    const char* menuName;
    const std::vector<scour::PierPickItem>& (*items)();
};

const PickButton kPickButtons[] = {
    { PierField::K1, "PickK1Btn", "Pick K1", "PickK1Menu", scour::PierK1PickMenu },
    { PierField::K3, "PickK3Btn", "Pick K3", "PickK3Menu", scour::PierK3PickMenu },
    { PierField::K1f, "PickK1fBtn", "Pick", "PickK1fMenu", scour::FootingK1fPickMenu },
    { PierField::K1p, "PickK1pBtn", "Pick", "PickK1pMenu", scour::PileK1pPickMenu },
};

// A radio group box described by its table entry, and one of its buttons:
// the buttons share the group's help page and show their caption as hint.
QGroupBox* radioBox(QWidget* parent, const scour::InputField& input, QButtonGroup*& group)
{
    auto* box = new QGroupBox(qs(input.label), parent);
    box->setObjectName(qs(input.controlName));
    WindowFields::describe(box, input);
    group = new QButtonGroup(box);
    return box;
}

QRadioButton* radioButton(QGroupBox* box, const scour::InputField& input, QButtonGroup* group, const QString& caption,
    const char* objectName, int id)
{
    auto* b = new QRadioButton(caption, box);
    b->setObjectName(objectName);
    WindowFields::tips(b, caption, input.help);
    group->addButton(b, id);
    return b;
}

// The parts of the pier text form the model names: the project boxes and
// the fields of the pier table by their control names.
TextFormParts<scour::PierText> pierParts()
{
    using scour::PierProjectInput;
    TextFormParts<scour::PierText> parts;
    const std::pair<PierProjectInput, std::string scour::PierText::*> project[]
        = { { PierProjectInput::Name, &scour::PierText::projectName },
              { PierProjectInput::Number, &scour::PierText::projectNumber },
              { PierProjectInput::Description1, &scour::PierText::description1 },
              { PierProjectInput::Description2, &scour::PierText::description2 } };
    for (const auto& [input, member] : project)
        parts.fields.push_back({ scour::PierProjectInputOf(input).controlName,
            [member](scour::PierText& t) -> std::string& { return t.*member; } });
    for (const scour::PierFieldInfo& info : scour::PierFieldTable())
        parts.fields.push_back({ info.controlName, [field = info.field](scour::PierText& t) -> std::string& {
                                    return t.fields[static_cast<size_t>(field)];
                                } });
    return parts;
}

} // namespace

TPierForm::TPierForm(std::shared_ptr<scour::HecRasSource> hecras, PreviewPlace preview, QWidget* parent)
    : QMainWindow(parent)
    , m_hecras(hecras ? std::move(hecras) : std::make_shared<scour::HecRasSource>())
    , m_preview(previewPlaceOr(std::move(preview)))
{
    m_model = new PierProjectModel(scour::PierText {}, pierParts(), this);
    setObjectName("PierForm");
    ProjectDocument::Operations file;
    file.validate = [this] { return parseInput(); };
    file.write = [this](const std::string& name) { scour::WritePierFile(name, pierText()); };
    file.read = [this](const std::string& name) { readFile(name); };
    file.clear = [this] { clearInput(); };
    file.changed = [this] { return inputModified(); };
    file.markUnchanged = [this] { m_model->markSaved(); };
    m_document = new ProjectDocument(this, { FileKinds::pierProject(), "Pier: ", scour::PierHistoryFile, true },
        std::move(file), ss(configFolder()));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName("PageControl1");
    m_pages->addTab(buildProjectPage(), "Project Information");
    m_pages->addTab(buildScourDataPage(), "Pier Scour Data");
    m_footingPage = buildFootingPage();
    m_pages->addTab(m_footingPage, "Footing/Pile group data");
    m_pages->addTab(WindowParts::reportPage("OutputMemo", m_output), "Output");
    m_pages->addTab(buildMethodsPage(), "Methods");
    const char* pageNames[] = { "TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4" };
    for (int i = 0; i < 4; ++i)
        m_pages->widget(i)->setObjectName(pageNames[i]);
    setCentralWidget(m_pages);
    // Leaving "Project Information" applies the option to the layout.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        const bool leftProjectPage = m_lastPage == kProjectPage && index != kProjectPage;
        m_lastPage = index;
        if (leftProjectPage)
            ApplyOptionClick();
    });

    m_statusBar = new TMyStatusBar(this);
    setStatusBar(m_statusBar);
    buildMenus();

    // Typing writes the model (the keystrokes in one box up to leaving it
    // are one step); a model change writes the widgets.
    std::vector<QLineEdit*> boxes { m_projectName, m_projectNumber, m_description1, m_description2 };
    boxes.insert(boxes.end(), m_edits.begin(), m_edits.end());
    for (QLineEdit* box : boxes) {
        const std::string name = ss(box->objectName());
        connect(box, &QLineEdit::textChanged, this, [this, name](const QString& text) {
            if (!m_showing)
                m_model->typeField(name, ss(text));
        });
        connect(box, &QLineEdit::editingFinished, this, [this] { m_model->endTyping(); });
    }
    for (QButtonGroup* group : { m_optionGroup, m_unitGroup })
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (!checked || m_showing)
                return;
            const PierOption option = selectedOption();
            const UnitOption units = selectedUnits();
            // The pages follow a clicked option once "Project Information"
            // is left or "Apply option" pressed.
            QScopedValueRollback clicked(m_optionClicked, true);
            m_model->edit("Option", [&](scour::PierText& t) {
                t.option = option;
                t.unitOption = units;
            });
        });
    connect(m_model, &ProjectModel::fieldChanged, this, &TPierForm::showField);
    connect(m_model, &ProjectModel::otherChanged, this, &TPierForm::showOptions);
    connect(m_model, &ProjectModel::replaced, this, &TPierForm::showAll);
    // The Output and Methods pages do not show the results of an earlier
    // input as current: at the first change after a run they say the input
    // changed.
    connect(m_model, &ProjectModel::revisionChanged, this, [this] {
        if (m_report.empty() || resultsCurrent())
            return;
        const QString note = WindowParts::outdatedResultsNote();
        for (QTextEdit* box : { m_output, m_methodsBox })
            if (box->toPlainText() != note)
                box->setPlainText(note);
    });

    showAll();
    m_document->updateCaption();
    resize(760, 620);
}

TPierForm::~TPierForm() = default;

QString TPierForm::fileName() const
{
    return m_document->fileName();
}

const scour::HistoryList& TPierForm::history() const
{
    return *m_document->history();
}

// ---- pages ------------------------------------------------------------------

QWidget* TPierForm::besideField(const scour::PierFieldInfo& info, QWidget* parent)
{
    for (const PickButton& pick : kPickButtons)
        if (pick.field == info.field)
            return pickButton(pick.objectName, pick.caption, pick.menuName, pick.items(), parent);
    if (info.note.empty())
        return nullptr;
    // A note is named after its field: "K2Ed" has "K2NoteLabel".
    QString name = qs(info.controlName);
    name.chop(2);
    auto* note = new QLabel(qs(info.note), parent);
    note->setObjectName(name + "NoteLabel");
    return note;
}

void TPierForm::addFieldRows(QGridLayout* grid, scour::PierFieldGroup group, QWidget* parent)
{
    int row = 0;
    for (const scour::PierFieldInfo& info : scour::PierFieldTable()) {
        if (info.group != group)
            continue;
        QWidget* beside = besideField(info, parent);
        QLineEdit* e = WindowFields::edit(parent, info);
        QLabel* l = WindowFields::label(parent, qs(info.label), e);
        l->setWordWrap(true);
        const auto i = static_cast<size_t>(info.field);
        m_edits[i] = e;
        m_labels[i] = l;
        m_besides[i] = beside;
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1);
        if (beside)
            grid->addWidget(beside, row, 2);
        ++row;
    }
    grid->setColumnStretch(0, 1);
}

QPushButton* TPierForm::pickButton(const QString& objectName, const QString& caption, const QString& menuName,
    const std::vector<scour::PierPickItem>& items, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    auto* menu = new QMenu(button);
    menu->setObjectName(menuName);
    for (const auto& item : items) {
        QAction* a = menu->addAction(qs(item.caption));
        // A picked value is a step like a typed one.
        connect(a, &QAction::triggered, this,
            [this, item] { m_model->edit(qs(item.caption), [&](scour::PierText& t) { t[item.field] = item.text; }); });
    }
    connect(button, &QPushButton::clicked, menu, [menu] { menu->popup(QCursor::pos()); });
    return button;
}

QWidget* TPierForm::buildProjectPage()
{
    using scour::PierProjectInput;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    auto text = [&](PierProjectInput which, int row) {
        const scour::InputField& f = scour::PierProjectInputOf(which);
        QLineEdit* e = WindowFields::edit(page, f);
        if (!f.label.empty())
            grid->addWidget(WindowFields::label(page, qs(f.label), e), row, 0);
        grid->addWidget(e, row, 1);
        return e;
    };
    m_projectName = text(PierProjectInput::Name, 0);
    m_projectNumber = text(PierProjectInput::Number, 1);
    m_description1 = text(PierProjectInput::Description1, 2);
    m_description2 = text(PierProjectInput::Description2, 3);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    const scour::InputField& optionInput = scour::PierProjectInputOf(PierProjectInput::Option);
    QGroupBox* options = radioBox(page, optionInput, m_optionGroup);
    auto* optionLayout = new QVBoxLayout(options);
    const std::pair<PierOption, const char*> buttons[]
        = { { PierOption::NotExposed, "Option1RB" }, { PierOption::ExposedFooting, "Option2RB" },
              { PierOption::PileGroup, "Option3RB" }, { PierOption::WidePier, "WidePierRB" } };
    for (const auto& [option, name] : buttons)
        optionLayout->addWidget(radioButton(
            options, optionInput, m_optionGroup, qs(scour::PierOptionCaption(option)), name, static_cast<int>(option)));
    m_optionGroup->button(static_cast<int>(PierOption::NotExposed))->setChecked(true);
    auto* apply = new QPushButton("Apply option", options);
    apply->setObjectName("ApplyOptionBtn");
    apply->setStatusTip("|Arrange the input pages for the selected option");
    connect(apply, &QPushButton::clicked, this, [this] { ApplyOptionClick(); });
    optionLayout->addWidget(apply, 0, Qt::AlignLeft);

    const scour::InputField& unitInput = scour::PierProjectInputOf(PierProjectInput::Units);
    QGroupBox* units = radioBox(page, unitInput, m_unitGroup);
    auto* unitLayout = new QVBoxLayout(units);
    const std::tuple<UnitOption, const char*, const char*> unitButtons[]
        = { { UnitOption::English, "English units", "EnglishRB" },
              { UnitOption::Metric, "Metric SI units", "MetricRB" } };
    for (const auto& [unit, caption, name] : unitButtons)
        unitLayout->addWidget(radioButton(units, unitInput, m_unitGroup, caption, name, static_cast<int>(unit)));
    m_unitGroup->button(static_cast<int>(UnitOption::English))->setChecked(true);
    unitLayout->addStretch();

    auto* row = new QHBoxLayout;
    row->addWidget(options, 2);
    row->addWidget(units, 1);
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

QWidget* TPierForm::buildScourDataPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    addFieldRows(grid, scour::PierFieldGroup::Pier, page);
    layout->addLayout(grid);

    auto* grains = new QGroupBox("Grain size data for stream bed at pier", page);
    grains->setObjectName("GrainGroup");
    addFieldRows(new QGridLayout(grains), scour::PierFieldGroup::GrainSize, grains);
    layout->addWidget(grains);

    auto* debris = new QPushButton("Debris Note", page);
    debris->setObjectName("DebrisBtn");
    debris->setStatusTip("|Piers subject to significant accumulation of debris");
    connect(debris, &QPushButton::clicked, this, [this] { DebrisNoteClick(); });
    layout->addWidget(debris, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

QWidget* TPierForm::buildFootingPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    m_footingGroup = new QGroupBox("Footing/Pile cap data", page);
    m_footingGroup->setObjectName("FootingGroup");
    addFieldRows(new QGridLayout(m_footingGroup), scour::PierFieldGroup::Footing, m_footingGroup);
    layout->addWidget(m_footingGroup);

    m_pileGroup = new QGroupBox("Pile group data", page);
    m_pileGroup->setObjectName("PileGroup");
    addFieldRows(new QGridLayout(m_pileGroup), scour::PierFieldGroup::PileGroup, m_pileGroup);
    layout->addWidget(m_pileGroup);
    layout->addStretch();
    return page;
}

QWidget* TPierForm::buildMethodsPage()
{
    QWidget* page = WindowParts::reportPage("MethodsEdit", m_methodsBox);
    page->setObjectName("MethodsPage");
    return page;
}

const scour::Report& TPierForm::shownReport() const
{
    return m_pages->currentWidget() == m_methodsBox->parentWidget() ? m_methods : m_report;
}

void TPierForm::buildMenus()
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
    add(m_fileMenu, "Print1", "&print", [this] { Print1Click(); });
    m_printSeparator = m_fileMenu->addSeparator();
    m_exitAction = add(m_fileMenu, "Exit1", "E&xit", [this] { close(); });
    m_document->attachRecentFiles(m_fileMenu, m_exitAction);

    // Undo and Redo walk the project model's history.
    WindowParts::addEditMenu(menuBar(), this, m_model->undoStack());

    QAction* run = menuBar()->addAction("&Run");
    run->setObjectName("Run1");
    connect(run, &QAction::triggered, this, [this] { Run1Click(); });

    QMenu* tools = menuBar()->addMenu("&Tools");
    tools->setObjectName("Tools1");
    add(tools, "ImportHecRas1", "Import HEC-RAS hydraulics...", [this] { ImportHecRasClick(); });

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("Help1");
    add(help, "Content1", "Content", [] { Help::showTopic("IDH_3000"); });
    add(help, "Howtousehelp1", "How to use help", [] { Help::showTopic("IDH_4008"); });
}

// ---- text form and layout ------------------------------------------------------

PierOption TPierForm::selectedOption() const
{
    return static_cast<PierOption>(m_optionGroup->checkedId());
}

UnitOption TPierForm::selectedUnits() const
{
    return m_unitGroup->checkedId() == static_cast<int>(UnitOption::Metric) ? UnitOption::Metric : UnitOption::English;
}

const scour::PierText& TPierForm::pierText()
{
    m_text = m_model->text();
    scour::ApplyPierOption(m_text);
    return m_text;
}

void TPierForm::showField(const QString& name)
{
    QLineEdit* box = nullptr;
    for (QLineEdit* e : { m_projectName, m_projectNumber, m_description1, m_description2 })
        if (e->objectName() == name)
            box = e;
    for (QLineEdit* e : m_edits)
        if (e->objectName() == name)
            box = e;
    const QString text = qs(m_model->field(ss(name)));
    if (box && box->text() != text) {
        QScopedValueRollback showing(m_showing, true);
        box->setText(text);
    }
}

void TPierForm::showOptions()
{
    const scour::PierText& t = m_model->text();
    {
        QScopedValueRollback showing(m_showing, true);
        if (QAbstractButton* b = m_optionGroup->button(static_cast<int>(t.option)))
            b->setChecked(true);
        const UnitOption units = t.unitOption == UnitOption::Metric ? UnitOption::Metric : UnitOption::English;
        m_unitGroup->button(static_cast<int>(units))->setChecked(true);
    }
    if (!m_optionClicked)
        applyLayout();
}

void TPierForm::showAll()
{
    for (QLineEdit* e : { m_projectName, m_projectNumber, m_description1, m_description2 })
        showField(e->objectName());
    for (QLineEdit* e : m_edits)
        showField(e->objectName());
    showOptions();
}

void TPierForm::applyLayout()
{
    pierText();
    const PierOption option = selectedOption();
    // Each field's row shows under the options of its table entry; a box
    // shows while one of its fields does, and the footing page while one of
    // its boxes does.
    bool footing = false;
    bool piles = false;
    for (const scour::PierFieldInfo& info : scour::PierFieldTable()) {
        const auto i = static_cast<size_t>(info.field);
        const bool shown = info.shownWith.contains(option);
        for (QWidget* w : { static_cast<QWidget*>(m_edits[i]), static_cast<QWidget*>(m_labels[i]), m_besides[i] }) {
            if (!w)
                continue;
            w->setVisible(shown);
            // A typed K2 counts only under the options that show it: its
            // row is disabled as well where it is hidden.
            if (info.field == PierField::K2)
                w->setEnabled(shown);
        }
        m_labels[i]->setText(qs(scour::PierFieldLabel(info.field, option)));
        footing = footing || (shown && info.group == scour::PierFieldGroup::Footing);
        piles = piles || (shown && info.group == scour::PierFieldGroup::PileGroup);
    }
    m_footingGroup->setVisible(footing);
    m_pileGroup->setVisible(piles);
    m_pages->setTabVisible(kFootingPage, footing || piles);
}

void TPierForm::ApplyOptionClick()
{
    applyLayout();
}

// ---- changed input -----------------------------------------------------------------

bool TPierForm::inputModified() const
{
    return m_model->isChanged();
}

void TPierForm::closeEvent(QCloseEvent* event)
{
    if (m_document->confirmClose())
        event->accept();
    else
        event->ignore();
}

// ---- file commands -------------------------------------------------------------------

void TPierForm::clearInput()
{
    // The option and the units stay; every field is emptied, and the
    // history starts afresh.
    scour::PierText fresh = m_model->text();
    scour::ClearPierFields(fresh);
    m_report.clear();
    m_methods.clear();
    m_output->clear();
    m_methodsBox->clear();
    m_model->reset(std::move(fresh));
    m_pages->setCurrentIndex(kProjectPage);
}

void TPierForm::readFile(const std::string& name)
{
    // Read whole before anything in the window changes: a refused file
    // leaves the open project as it was.
    scour::PierText text = pierText();
    scour::ReadPierFile(name, text);
    // The report of the previous project would print under the new name.
    m_report.clear();
    m_methods.clear();
    m_output->clear();
    m_methodsBox->clear();
    m_model->reset(std::move(text));
    m_pages->setCurrentIndex(kProjectPage);
}

void TPierForm::New1Click()
{
    m_document->newProject();
}

void TPierForm::Open1Click()
{
    m_document->open();
}

void TPierForm::openHistoryEntry(int index)
{
    m_document->openRecent(index);
}

bool TPierForm::openProjectFile(const QString& name)
{
    return m_document->openFile(name);
}

bool TPierForm::parseInput()
{
    try {
        scour::ReadPierInput(pierText(), m_input);
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
        return false;
    }
    return true;
}

void TPierForm::Save1Click()
{
    m_document->save();
}

void TPierForm::Saveas1Click()
{
    m_document->saveAs();
}

void TPierForm::Print1Click()
{
    // Before a run there is nothing to print: no blank page is previewed.
    if (m_report.empty()) {
        Messages::showError(this, "There is no report to print, Please run first");
        return;
    }
    // The report of an earlier input is not printed beside the input shown.
    if (!resultsCurrent()) {
        if (!WindowParts::askToRunAgain(this))
            return;
        // The command goes on from the page it was chosen on.
        const int page = m_pages->currentIndex();
        Run1Click();
        if (!resultsCurrent())
            return;
        m_pages->setCurrentIndex(page);
    }
    QFont font = m_output->font();
    font.setPointSize(8);
    Printing::printReport(this, *m_preview, shownReport(), fileName(), font);
}

// ---- run -----------------------------------------------------------------------------------

QString TPierForm::outputText() const
{
    return m_output->toPlainText();
}

bool TPierForm::resultsCurrent() const
{
    return !m_report.empty() && m_runRevision == m_model->revision();
}

void TPierForm::Run1Click()
{
    applyLayout();
    if (!parseInput())
        return; // the report of the previous run stays
    m_report.clear();
    m_methods.clear();
    m_output->clear();
    m_methodsBox->clear();
    try {
        m_results = scour::ComputePier(m_input);
        const std::string timeStamp = ss(reportTimeStamp());
        m_report = scour::WritePierReport(m_text, m_input, m_results, timeStamp);
        m_methods = scour::WritePierMethodsReport(m_text, m_input, m_results, timeStamp);
        m_runRevision = m_model->revision();
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
        return;
    }
    ReportView::show(m_output, m_report);
    ReportView::show(m_methodsBox, m_methods);
    m_pages->setCurrentWidget(m_output->parentWidget());
}

void TPierForm::ImportHecRasClick()
{
    const QString project = FileDialogs::openFile(
        this, "Import HEC-RAS hydraulics", FileKinds::hecrasProject(), qs(m_hecras->projectFile));
    if (project.isEmpty())
        return;
    const std::pair<PierField, std::string scour::PierHydraulicsTexts::*> fields[]
        = { { PierField::Y1, &scour::PierHydraulicsTexts::y1 }, { PierField::V1, &scour::PierHydraulicsTexts::V1 },
              { PierField::A, &scour::PierHydraulicsTexts::a },
              { PierField::Theta, &scour::PierHydraulicsTexts::theta } };
    scour::PierHydraulicsTexts current;
    for (const auto& [field, member] : fields)
        current.*member = m_model->text()[field];
    try {
        TPierHydraulicsDialog dialog(this, ss(project), current, selectedUnits(), *m_hecras);
        if (dialog.exec() != QDialog::Accepted)
            return;
        *m_hecras = dialog.chosen(*m_hecras);
        // The four values imported are one step.
        m_model->edit("Import HEC-RAS hydraulics", [&](scour::PierText& t) {
            for (const auto& [field, member] : fields)
                t[field] = dialog.newTexts().*member;
        });
    } catch (const std::exception& e) {
        Messages::showError(this, qs(scour::describeFailure(e, "read the HEC-RAS model")));
    }
}

void TPierForm::DebrisNoteClick()
{
    if (!m_debris)
        m_debris = new TDebrisForm(this);
    m_debris->show();
    m_debris->adjustSize();
    m_debris->move(geometry().center() - m_debris->rect().center());
    m_debris->raise();
}
