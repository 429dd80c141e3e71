#include "utilities/RockMainForm.h"

#include "forms/WindowFields.h"
#include "forms/WindowParts.h"
#include "printing/ReportPrinting.h"
#include "printing/ReportView.h"
#include "shell/MessageBox.h"
#include "shell/MyStatusBar.h"
#include "shell/ProjectDocument.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "utilities/GougeForm.h"
#include "utilities/JsForm.h"
#include "utilities/RockScourFile.h"
#include "utilities/RockTables.h"
#include "utilities/UtilityFields.h"

#include <QtCore/QDir>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;
using WindowFields::ss;

namespace {

const scour::RockScourField& rockField(const char* name)
{
    return scour::fieldNamed(scour::rockScourFields(), name);
}

// The fields of the rock text form the model names, by control name.
TextFormParts<scour::RockScourText> rockParts()
{
    TextFormParts<scour::RockScourText> parts;
    for (const auto& field : scour::rockScourFields())
        if (field.text)
            parts.fields.push_back({ field.controlName,
                [member = field.text](scour::RockScourText& t) -> std::string& { return t.*member; } });
    return parts;
}

} // namespace

TRockMainForm::TRockMainForm(PreviewPlace preview, QWidget* parent)
    : QMainWindow(parent)
    , m_preview(previewPlaceOr(std::move(preview)))
{
    setObjectName("RockMainForm");
    setWindowTitle("Rock Scour");
    m_model = new RockProjectModel(scour::RockScourText {}, rockParts(), this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName("PageControl1");
    m_pages->addTab(buildProjectPage(), "Project Data");
    m_pages->addTab(buildHydraulicPage(), "Hydraulic Data");
    m_pages->addTab(buildRockPage(), "Rock Data");
    m_pages->addTab(WindowParts::reportPage("OutputMemo", m_output), "Output");
    const char* pageNames[] = { "TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4" };
    for (int i = 0; i < 4; ++i)
        m_pages->widget(i)->setObjectName(pageNames[i]);
    setCentralWidget(m_pages);
    setStatusBar(new TMyStatusBar(this));
    // No recent list in this window. Unsaved input is asked about as in the
    // other project windows: the input counts as changed when its text form
    // differs from the one last opened, saved or cleared (the model's).
    ProjectDocument::Operations file;
    file.validate = [this] {
        try {
            scour::ParseRockScourInput(rockText());
        } catch (const scour::Error& e) {
            Messages::showError(this, e.what());
            return false;
        }
        return true;
    };
    file.write = [this](const std::string& name) { scour::WriteRockScourFile(name, rockText()); };
    file.read = [this](const std::string& name) {
        scour::RockScourText read = scour::ReadRockScourFile(name);
        // The report of the previous project would print under the new name.
        m_output->clear();
        m_report.clear();
        m_model->reset(std::move(read));
        m_pages->setCurrentIndex(0);
    };
    file.clear = [this] {
        scour::RockScourText fresh = rockText();
        scour::ClearRockScourText(fresh);
        m_output->clear();
        m_report.clear();
        m_model->reset(std::move(fresh));
        m_pages->setCurrentIndex(0);
    };
    file.changed = [this] { return m_model->isChanged(); };
    file.markUnchanged = [this] { m_model->markSaved(); };
    m_document = new ProjectDocument(this, { FileKinds::rockProject(), QString(), {}, true }, std::move(file));
    buildMenus();
    m_gouge = new TGougeForm(this);
    m_js = new TJsForm(this);

    // Typing writes the model (the keystrokes in one box up to leaving it
    // are one step); a model change writes the widgets.
    for (const auto& [name, widget] : m_fields) {
        const std::string field = name;
        auto typed = [this, field](const QString& text) {
            if (!m_showing)
                m_model->typeField(field, ss(text));
        };
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            connect(combo, &QComboBox::currentTextChanged, this, typed);
            connect(combo, &QComboBox::activated, this, [this] { m_model->endTyping(); });
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            connect(box, &QLineEdit::textChanged, this, typed);
            connect(box, &QLineEdit::editingFinished, this, [this] { m_model->endTyping(); });
        }
    }
    for (QButtonGroup* group : { m_structure, m_shape, m_units })
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (!checked || m_showing)
                return;
            const int structure = m_structure->checkedId() == 2 ? 2 : 1;
            const int shape = m_shape->checkedId() < 1 ? 3 : m_shape->checkedId();
            const int units = m_units->checkedId() == 2 ? 2 : 1;
            m_model->edit("Option", [&](scour::RockScourText& t) {
                t.structure = structure;
                t.shape = shape;
                t.unitOption = units;
            });
        });
    connect(m_model, &ProjectModel::fieldChanged, this, &TRockMainForm::showField);
    connect(m_model, &ProjectModel::otherChanged, this, &TRockMainForm::showOptions);
    connect(m_model, &ProjectModel::replaced, this, &TRockMainForm::showAll);
    // The Output page does not show the report of an earlier input as
    // current: at the first change after a run it says the input changed.
    connect(m_model, &ProjectModel::revisionChanged, this, [this] {
        if (!m_report.empty() && !resultsCurrent())
            m_output->setPlainText(WindowParts::outdatedResultsNote());
    });
    showAll();
    resize(720, 520);
}

QWidget* TRockMainForm::field(QWidget* parent, const char* name)
{
    QWidget* w = WindowFields::control(parent, rockField(name));
    m_fields[name] = w;
    return w;
}

QWidget* TRockMainForm::buildProjectPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    QWidget* project = field(page, "ProjectEd");
    grid->addWidget(WindowFields::label(page, qs(rockField("ProjectEd").label), project), 0, 0);
    grid->addWidget(project, 0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* row = new QHBoxLayout;
    row->addWidget(WindowFields::radioGroup(page, rockField("StructureGroup"), m_structure));
    row->addWidget(WindowFields::radioGroup(page, rockField("ShapeGroup"), m_shape));
    row->addWidget(WindowFields::unitRadios(page, rockField("UnitGroup"), m_units));
    layout->addLayout(row);

    QWidget* skew = field(page, "SkewCB");
    auto* skewLabel = WindowFields::label(page, qs(rockField("SkewCB").label), skew);
    skewLabel->setWordWrap(true);
    layout->addWidget(skewLabel);
    layout->addWidget(skew);
    layout->addStretch();
    return page;
}

QWidget* TRockMainForm::buildHydraulicPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const char* name : { "SEd", "REd", "VEd", "YMaxEd", "SFEd" }) {
        QWidget* w = field(page, name);
        grid->addWidget(WindowFields::label(page, qs(rockField(name).label), w), row, 0);
        grid->addWidget(w, row, 1);
        ++row;
    }
    auto* note = new QLabel(qs(rockField("SFEd").note), page);
    note->setObjectName("SFNoteLabel");
    grid->addWidget(note, row - 1, 2);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

QWidget* TRockMainForm::buildRockPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const char* name : { "MsCB", "RQDEd", "JnCB", "JrCB", "JaEd", "JsEd" }) {
        QWidget* w = field(page, name);
        grid->addWidget(WindowFields::label(page, qs(rockField(name).label), w), row, 0);
        grid->addWidget(w, row, 1);
        ++row;
    }
    auto pick = [this, page, grid](const char* name, int at, void (TRockMainForm::*run)()) {
        auto* b = new QPushButton("Pick...", page);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, run);
        grid->addWidget(b, at, 2);
    };
    pick("PickJaBtn", 4, &TRockMainForm::PickJaClick);
    pick("PickJsBtn", 5, &TRockMainForm::PickJsClick);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

void TRockMainForm::buildMenus()
{
    auto add = [this](QMenu* menu, const char* name, const QString& caption, void (TRockMainForm::*run)()) {
        return WindowParts::addCommand(menu, name, caption, this, run);
    };
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    add(file, "New1", "&New", &TRockMainForm::New1Click)->setShortcut(QKeySequence::New);
    add(file, "Open1", "&Open", &TRockMainForm::Open1Click)->setShortcut(QKeySequence::Open);
    add(file, "Save1", "&Save", &TRockMainForm::Save1Click)->setShortcut(QKeySequence::Save);
    add(file, "Saveas1", "Save &as", &TRockMainForm::Saveas1Click);
    file->addSeparator();
    add(file, "Print1", "&Print", &TRockMainForm::Print1Click);
    file->addSeparator();
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("Exit1");
    connect(exit, &QAction::triggered, this, &QWidget::close);
    // Undo and Redo walk the project model's history.
    WindowParts::addEditMenu(menuBar(), this, m_model->undoStack());

    QAction* run = menuBar()->addAction("Run");
    run->setObjectName("Run1");
    connect(run, &QAction::triggered, this, &TRockMainForm::Run1Click);
}

// ---- text form --------------------------------------------------------------------

void TRockMainForm::showField(const QString& name)
{
    auto it = m_fields.find(ss(name));
    if (it == m_fields.end())
        return;
    const QString text = qs(m_model->field(ss(name)));
    if (WindowFields::textOf(it->second) != text) {
        QScopedValueRollback showing(m_showing, true);
        WindowFields::setTextOf(it->second, text);
    }
}

void TRockMainForm::showOptions()
{
    const scour::RockScourText& rock = m_model->text();
    QScopedValueRollback showing(m_showing, true);
    m_structure->button(rock.structure == 1 ? 1 : 2)->setChecked(true);
    m_shape->button(rock.shape == 1 || rock.shape == 2 ? rock.shape : 3)->setChecked(true);
    m_units->button(rock.unitOption == 1 ? 1 : 2)->setChecked(true);
}

void TRockMainForm::showAll()
{
    for (const auto& entry : m_fields)
        showField(qs(entry.first));
    showOptions();
}

bool TRockMainForm::resultsCurrent() const
{
    return !m_report.empty() && m_runRevision == m_model->revision();
}

QString TRockMainForm::outputText() const
{
    return m_output->toPlainText();
}

// ---- commands ---------------------------------------------------------------------

void TRockMainForm::closeEvent(QCloseEvent* event)
{
    if (m_document->confirmClose())
        event->accept();
    else
        event->ignore();
}

QString TRockMainForm::fileName() const
{
    return m_document->fileName();
}

void TRockMainForm::New1Click()
{
    m_document->newProject();
}

void TRockMainForm::Open1Click()
{
    m_document->open();
}

bool TRockMainForm::openProjectFile(const QString& name)
{
    return m_document->openFile(name);
}

void TRockMainForm::Save1Click()
{
    m_document->save();
}

void TRockMainForm::Saveas1Click()
{
    m_document->saveAs();
}

void TRockMainForm::Print1Click()
{
    // Before a run there is nothing to print: no blank page is previewed.
    if (m_output->toPlainText().isEmpty()) {
        Messages::showError(this, "There is no report to print, Please run first");
        return;
    }
    // The report of an earlier input is not printed beside the input shown.
    if (!resultsCurrent()) {
        if (!WindowParts::askToRunAgain(this))
            return;
        Run1Click();
        if (!resultsCurrent())
            return;
    }
    Printing::printRockReport(this, *m_preview, m_report, fileName(), m_output->font());
}

void TRockMainForm::Run1Click()
{
    m_output->clear();
    m_report.clear();
    scour::Report report;
    try {
        report = scour::RunRockScour(rockText());
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
        return;
    }
    m_report = std::move(report);
    ReportView::show(m_output, m_report);
    m_runRevision = m_model->revision();
    m_pages->setCurrentWidget(m_output->parentWidget());
}

void TRockMainForm::PickJaClick()
{
    if (m_gouge->exec() != QDialog::Accepted)
        return;
    try {
        const auto picked
            = scour::PickJa(ss(m_gouge->gougeBox()->currentText()), ss(m_gouge->separationBox()->currentText()));
        m_model->edit("Pick Ja", [&](scour::RockScourText& t) { t.JaEd = picked.text; });
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}

void TRockMainForm::PickJsClick()
{
    if (m_js->exec() != QDialog::Accepted)
        return;
    try {
        const auto picked = scour::PickJs(ss(m_js->dipBox()->currentText()), ss(m_js->ratioBox()->currentText()));
        m_model->edit("Pick Js", [&](scour::RockScourText& t) { t.JsEd = picked.text; });
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}
