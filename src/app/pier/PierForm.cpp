#include "pier/PierForm.h"

#include "pier/DebrisForm.h"
#include "pier/PierFile.h"
#include "pier/PierReport.h"
#include "printing/ReportPrinting.h"
#include "scour/ProjectFile.h"
#include "scour/ScourMainForm.h"
#include "shell/WindowParts.h"
#include "shell/HelpSystem.h"
#include "shell/MessageBox.h"
#include "shell/ProjectDocument.h"
#include "shell/MyStatusBar.h"
#include "support/Error.h"
#include "utilities/WindowFields.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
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
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

using scour::PierField;
using scour::PierOption;
using WindowFields::qs;
using WindowFields::ss;

namespace {

const QString kPierFilter = QStringLiteral("Pier scour input file *.psf | *.psf");

// Help context numbers: the project texts, the two option groups and the
// input fields (3010 + the field's place in the field table).
constexpr int kProjectNameHelp = 3001;
constexpr int kProjectNumberHelp = 3002;
constexpr int kDescriptionHelp = 3003;
constexpr int kOptionHelp = 3005;
constexpr int kUnitHelp = 3006;
constexpr int kFirstFieldHelp = 3010;

// Pages by tab position.
constexpr int kProjectPage = 0;
constexpr int kFootingPage = 2;

// The fields on the input pages whose edits count as a change of the
// project (the grain sizes and the footing and pile group fields, which sit
// in group boxes, do not).
constexpr PierField kTrackedFields[] = {PierField::Y1, PierField::V1, PierField::A,  PierField::L,  PierField::Theta,
                                        PierField::K1, PierField::K2, PierField::K3, PierField::K4};

int helpOf(PierField f)
{
    return kFirstFieldHelp + static_cast<int>(f);
}

// The help page texts of a field, from its entry in the pier field table.
Help::FieldHelpText helpText(const scour::PierFieldInfo& info)
{
    using K = scour::PierValueKind;
    using scour::UnitKind;
    Help::FieldHelpText text;
    text.meaning = qs(info.meaning);
    text.range = qs(info.range);
    text.usedBy = qs(info.usedBy);
    switch (info.kind) {
    case K::Factor: text.unit = Help::unitText(UnitKind::None); break;
    case K::Count: text.unit = "None: a whole number."; break;
    case K::Angle: text.unit = Help::unitText(UnitKind::Angle); break;
    case K::Length: text.unit = WindowFields::unitOf(UnitKind::Length); break;
    case K::Velocity: text.unit = WindowFields::unitOf(UnitKind::Velocity); break;
    }
    return text;
}

} // namespace

TPierForm::TPierForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("PierForm");
    ProjectDocument::Operations file;
    file.validate = [this] { return parseInput(); };
    file.write = [this](const std::string& name) { scour::WritePierFile(name, pierText()); };
    file.read = [this](const std::string& name) { readFile(name); };
    file.clear = [this] { clearInput(); };
    file.changed = [this] { return inputModified(); };
    file.markUnchanged = [this] {
        clearModified();
        recordOptions();
    };
    m_document = new ProjectDocument(this, {FileKinds::pierProject(), "Pier: ", scour::PierHistoryFile, true},
                                     std::move(file), ss(TScourMainForm::configFolder()));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName("PageControl1");
    m_pages->addTab(buildProjectPage(), "Project Information");
    m_pages->addTab(buildScourDataPage(), "Pier Scour Data");
    m_footingPage = buildFootingPage();
    m_pages->addTab(m_footingPage, "Footing/Pile group data");
    m_pages->addTab(WindowParts::reportPage("OutputMemo", m_output), "Output");
    const char* pageNames[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"};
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

    showPierText(m_text);
    recordOptions();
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

QLineEdit* TPierForm::fieldEdit(PierField field, QWidget* parent)
{
    const auto& info = scour::PierFieldInfoOf(field);
    QString longText = WindowFields::titleOf(qs(info.label));
    if (*info.note)
        longText += " " + qs(info.note);
    QLineEdit* e = WindowFields::edit(parent, qs(info.objectName), WindowFields::titleOf(qs(info.label)), longText,
                                      helpOf(field), helpText(info));
    m_edits[static_cast<size_t>(field)] = e;
    return e;
}

void TPierForm::addFieldRow(QGridLayout* grid, int row, PierField field, QWidget* parent, QWidget* extra)
{
    QLineEdit* e = fieldEdit(field, parent);
    QLabel* l = WindowFields::label(parent, qs(scour::PierFieldInfoOf(field).label), e);
    l->setWordWrap(true);
    m_labels[static_cast<size_t>(field)] = l;
    grid->addWidget(l, row, 0);
    grid->addWidget(e, row, 1);
    if (extra)
        grid->addWidget(extra, row, 2);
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
        connect(a, &QAction::triggered, this, [this, item] {
            QLineEdit* e = m_edits[static_cast<size_t>(item.field)];
            e->setText(qs(item.text));
            e->setModified(true); // a picked value is an edit like a typed one
        });
    }
    connect(button, &QPushButton::clicked, menu, [menu] { menu->popup(QCursor::pos()); });
    return button;
}

QWidget* TPierForm::buildProjectPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    auto text = [&](const QString& name, const QString& labelText, const QString& longText, int help, int row) {
        QLineEdit* e = WindowFields::edit(page, name, WindowFields::titleOf(labelText), longText, help);
        grid->addWidget(WindowFields::label(page, labelText, e), row, 0);
        grid->addWidget(e, row, 1);
        return e;
    };
    m_projectName = text("PRNameEd", "Project Name:", "Name of the project", kProjectNameHelp, 0);
    m_projectNumber = text("PRNOEd", "No.:", "Project number", kProjectNumberHelp, 1);
    m_description1 = text("Desc1Ed", "Description:", "Description of the project, first line", kDescriptionHelp, 2);
    m_description2 = WindowFields::edit(page, "Desc2Ed", "Description", "Description of the project, second line",
                                        kDescriptionHelp);
    grid->addWidget(m_description2, 3, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* options = new QGroupBox("HEC-18 Pier Scour Type Option", page);
    options->setObjectName("OptionGroup");
    WindowFields::describe(options, "HEC-18 Pier Scour Type Option", "Pier scour condition to compute", kOptionHelp);
    auto* optionLayout = new QVBoxLayout(options);
    m_optionGroup = new QButtonGroup(options);
    const std::pair<PierOption, const char*> buttons[] = {{PierOption::NotExposed, "Option1RB"},
                                                          {PierOption::ExposedFooting, "Option2RB"},
                                                          {PierOption::PileGroup, "Option3RB"},
                                                          {PierOption::WidePier, "WidePierRB"}};
    for (const auto& [option, name] : buttons) {
        auto* b = new QRadioButton(qs(scour::PierOptionCaption(option)), options);
        b->setObjectName(name);
        WindowFields::describe(b, "HEC-18 Pier Scour Type Option", qs(scour::PierOptionCaption(option)), kOptionHelp);
        m_optionGroup->addButton(b, static_cast<int>(option));
        optionLayout->addWidget(b);
    }
    m_optionGroup->button(static_cast<int>(PierOption::NotExposed))->setChecked(true);
    auto* apply = new QPushButton("Apply option", options);
    apply->setObjectName("ApplyOptionBtn");
    apply->setStatusTip("|Arrange the input pages for the selected option");
    connect(apply, &QPushButton::clicked, this, [this] { ApplyOptionClick(); });
    optionLayout->addWidget(apply, 0, Qt::AlignLeft);

    auto* units = new QGroupBox("Units Option", page);
    units->setObjectName("UnitGroup");
    WindowFields::describe(units, "Units Option", "Units of the input and the report", kUnitHelp);
    auto* unitLayout = new QVBoxLayout(units);
    m_unitGroup = new QButtonGroup(units);
    const std::pair<const char*, const char*> unitButtons[] = {{"English units", "EnglishRB"},
                                                               {"Metric SI units", "MetricRB"}};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(unitButtons[i].first, units);
        b->setObjectName(unitButtons[i].second);
        WindowFields::describe(b, "Units Option", unitButtons[i].first, kUnitHelp);
        m_unitGroup->addButton(b, i + 1);
        unitLayout->addWidget(b);
    }
    m_unitGroup->button(scour::kPierEnglishUnits)->setChecked(true);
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
    int row = 0;
    for (PierField f : {PierField::Y1, PierField::V1, PierField::A, PierField::L, PierField::Theta})
        addFieldRow(grid, row++, f, page);
    addFieldRow(grid, row++, PierField::K1, page,
                pickButton("PickK1Btn", "Pick K1", "PickK1Menu", scour::PierK1PickMenu(), page));
    m_k2Note = new QLabel(qs(scour::PierFieldInfoOf(PierField::K2).note), page);
    m_k2Note->setObjectName("K2NoteLabel");
    addFieldRow(grid, row++, PierField::K2, page, m_k2Note);
    addFieldRow(grid, row++, PierField::K3, page,
                pickButton("PickK3Btn", "Pick K3", "PickK3Menu", scour::PierK3PickMenu(), page));
    auto* k4Note = new QLabel(qs(scour::PierFieldInfoOf(PierField::K4).note), page);
    k4Note->setObjectName("K4NoteLabel");
    addFieldRow(grid, row++, PierField::K4, page, k4Note);
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);

    auto* grains = new QGroupBox("Grain size data for stream bed at pier", page);
    grains->setObjectName("GrainGroup");
    auto* grainGrid = new QGridLayout(grains);
    row = 0;
    for (PierField f : {PierField::D50, PierField::D95, PierField::Ks})
        addFieldRow(grainGrid, row++, f, grains);
    grainGrid->setColumnStretch(0, 1);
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
    auto* fg = new QGridLayout(m_footingGroup);
    int row = 0;
    for (PierField f : {PierField::H1, PierField::CapW, PierField::CapL, PierField::CapT, PierField::F})
        addFieldRow(fg, row++, f, m_footingGroup);
    addFieldRow(fg, row++, PierField::K1f, m_footingGroup,
                pickButton("PickK1fBtn", "Pick", "PickK1fMenu", scour::FootingK1fPickMenu(), m_footingGroup));
    fg->setColumnStretch(0, 1);
    layout->addWidget(m_footingGroup);

    m_pileGroup = new QGroupBox("Pile group data", page);
    m_pileGroup->setObjectName("PileGroup");
    auto* pg = new QGridLayout(m_pileGroup);
    row = 0;
    for (PierField f : {PierField::Na, PierField::NL, PierField::Sa, PierField::SL, PierField::Pa, PierField::PL})
        addFieldRow(pg, row++, f, m_pileGroup);
    addFieldRow(pg, row++, PierField::K1p, m_pileGroup,
                pickButton("PickK1pBtn", "Pick", "PickK1pMenu", scour::PileK1pPickMenu(), m_pileGroup));
    pg->setColumnStretch(0, 1);
    layout->addWidget(m_pileGroup);
    layout->addStretch();
    return page;
}

void TPierForm::buildMenus()
{
    auto add = [this](QMenu* menu, const char* name, const QString& text, auto slot) {
        return WindowParts::addCommand(menu, name, text, this, slot);
    };
    m_fileMenu = menuBar()->addMenu("&File");
    m_fileMenu->setObjectName("File1");
    add(m_fileMenu, "New1", "&New", [this] { New1Click(); });
    add(m_fileMenu, "Open1", "&Open", [this] { Open1Click(); });
    add(m_fileMenu, "Save1", "&Save", [this] { Save1Click(); });
    add(m_fileMenu, "Saveas1", "Save &as", [this] { Saveas1Click(); });
    m_fileMenu->addSeparator();
    add(m_fileMenu, "Print1", "&print", [this] { Print1Click(); });
    m_printSeparator = m_fileMenu->addSeparator();
    m_exitAction = add(m_fileMenu, "Exit1", "E&xit", [this] { close(); });
    m_document->attachRecentFiles(m_fileMenu, m_exitAction);

    QAction* run = menuBar()->addAction("&Run");
    run->setObjectName("Run1");
    connect(run, &QAction::triggered, this, [this] { Run1Click(); });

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

int TPierForm::selectedUnits() const
{
    return m_unitGroup->checkedId() == scour::kPierMetricUnits ? scour::kPierMetricUnits : scour::kPierEnglishUnits;
}

const scour::PierText& TPierForm::pierText()
{
    m_text.projectName = ss(m_projectName->text());
    m_text.projectNumber = ss(m_projectNumber->text());
    m_text.description1 = ss(m_description1->text());
    m_text.description2 = ss(m_description2->text());
    m_text.option = selectedOption();
    m_text.unitOption = selectedUnits();
    for (size_t i = 0; i < scour::kPierFieldCount; ++i)
        m_text.fields[i] = ss(m_edits[i]->text());
    scour::ApplyPierOption(m_text);
    return m_text;
}

void TPierForm::showPierText(const scour::PierText& text)
{
    if (&text != &m_text)
        m_text = text;
    m_projectName->setText(qs(m_text.projectName));
    m_projectNumber->setText(qs(m_text.projectNumber));
    m_description1->setText(qs(m_text.description1));
    m_description2->setText(qs(m_text.description2));
    if (QAbstractButton* b = m_optionGroup->button(static_cast<int>(m_text.option)))
        b->setChecked(true);
    m_unitGroup->button(m_text.unitOption == scour::kPierMetricUnits ? scour::kPierMetricUnits
                                                                     : scour::kPierEnglishUnits)
        ->setChecked(true);
    for (size_t i = 0; i < scour::kPierFieldCount; ++i)
        m_edits[i]->setText(qs(m_text.fields[i]));
    applyLayout();
}

void TPierForm::applyLayout()
{
    pierText();
    const PierOption option = selectedOption();
    const bool footing = option == PierOption::ExposedFooting || option == PierOption::PileGroup;
    const bool singleStem = option == PierOption::NotExposed || option == PierOption::WidePier;
    m_pages->setTabVisible(kFootingPage, footing);

    QLineEdit* k2 = m_edits[static_cast<size_t>(PierField::K2)];
    for (QWidget* w : {static_cast<QWidget*>(k2), static_cast<QWidget*>(m_labels[static_cast<size_t>(PierField::K2)]),
                       static_cast<QWidget*>(m_k2Note)}) {
        w->setVisible(singleStem);
        w->setEnabled(singleStem);
    }
    const bool ks = option == PierOption::ExposedFooting || option == PierOption::WidePier;
    m_edits[static_cast<size_t>(PierField::Ks)]->setVisible(ks);
    QLabel* ksLabel = m_labels[static_cast<size_t>(PierField::Ks)];
    ksLabel->setVisible(ks);
    ksLabel->setText(qs(scour::PierFieldLabel(PierField::Ks, option)));
    m_footingGroup->setVisible(footing);
    m_pileGroup->setVisible(option == PierOption::PileGroup);
}

void TPierForm::ApplyOptionClick()
{
    applyLayout();
}

// ---- changed input -----------------------------------------------------------------

bool TPierForm::inputModified() const
{
    for (QLineEdit* e : {m_projectName, m_projectNumber, m_description1, m_description2})
        if (e->isModified())
            return true;
    for (PierField f : kTrackedFields)
        if (m_edits[static_cast<size_t>(f)]->isModified())
            return true;
    return m_document->hasName() && (selectedOption() != m_recordedOption || selectedUnits() != m_recordedUnits);
}

void TPierForm::clearModified()
{
    for (QLineEdit* e : {m_projectName, m_projectNumber, m_description1, m_description2})
        e->setModified(false);
    for (QLineEdit* e : m_edits)
        e->setModified(false);
}

void TPierForm::recordOptions()
{
    m_recordedOption = selectedOption();
    m_recordedUnits = selectedUnits();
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
    pierText();
    scour::ClearPierFields(m_text);
    showPierText(m_text);
    m_report.clear();
    m_output->clear();
    m_pages->setCurrentIndex(kProjectPage);
}

void TPierForm::readFile(const std::string& name)
{
    // Read whole before anything in the window changes: a refused file
    // leaves the open project as it was.
    scour::PierText text = pierText();
    scour::ReadPierFile(name, text);
    m_text = text;
    showPierText(m_text);
    // The report of the previous project would print under the new name.
    m_report.clear();
    m_output->clear();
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
    QFont font = m_output->font();
    font.setPointSize(8);
    Printing::printReport(this, m_report, {}, fileName(), font);
}

// ---- run -----------------------------------------------------------------------------------

QString TPierForm::outputText() const
{
    return m_output->toPlainText();
}

void TPierForm::Run1Click()
{
    applyLayout();
    if (!parseInput())
        return; // the report of the previous run stays
    m_report.clear();
    m_output->clear();
    try {
        m_results = scour::ComputePier(m_input);
        m_report = scour::WritePierReport(m_text, m_input, m_results, ss(reportTimeStamp()));
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
        return;
    }
    QStringList lines;
    for (const auto& line : m_report)
        lines << qs(line);
    m_output->setPlainText(lines.join('\n'));
    m_pages->setCurrentWidget(m_output->parentWidget());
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
