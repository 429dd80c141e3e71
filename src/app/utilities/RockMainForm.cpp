#include "utilities/RockMainForm.h"

#include "printing/ReportPrinting.h"
#include "shell/WindowParts.h"
#include "shell/MessageBox.h"
#include "shell/ProjectDocument.h"
#include "shell/MyStatusBar.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "utilities/GougeForm.h"
#include "utilities/JsForm.h"
#include "utilities/RockScourFile.h"
#include "utilities/RockTables.h"
#include "utilities/WindowFields.h"

#include <QtCore/QDir>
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
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;
using WindowFields::ss;
using Text = scour::RockScourText;

namespace {


// The text fields of the window: control, label, long hint, help number,
// the list of a pick box (nullptr for an edit box), the member of the text
// form, and the help page: unit kind, meaning, typical range and use.
struct RockField {
    const char* name;
    const char* label;
    const char* hint;
    int help;
    const std::vector<std::string>* items;
    std::string Text::*member;
    scour::UnitKind unit;
    const char* meaning;
    const char* range;
    const char* usedBy;
};
using U = scour::UnitKind;
const RockField kRockFields[] = {
    {"ProjectEd", "Project:", "Project title", 4801, nullptr, &Text::ProjectEd, U::Text, "", "",
     "The report heading (Project) and the rock scour file."},
    {"SkewCB", "Center line of bearing at abutment/pier to flow direction skew angle (degree): ",
     "Skew angle of the abutment or pier center line of bearing to the flow (degree)", 4802, &scour::kSkewItems,
     &Text::SkewCB, U::Angle,
     "Skew angle of the center line of bearing of the abutment or pier to the flow direction, in degrees; 0 when "
     "there is no skew. The list offers 0, 15 and 30 degrees; a typed number is read as well.",
     "0 to 30 degrees.",
     "For an abutment or a rectangular pier, the stream power amplification curve of the scan of depths: the "
     "no-skew curve below 0.0001 degrees, the 15 degree curve up to 15, the 30 degree curve above; through it the "
     "Stream power at structure Pc and the Estimated rock scour depth Ys. Circular and square piers do not use it."},
    {"SEd", "Average Enegy Slope:", "Average energy slope of the flow", 4811, nullptr, &Text::SEd, U::None,
     "Average slope of the energy grade line of the flow approaching the structure (ft/ft, m/m), from the water "
     "surface profile model.",
     "0.0001 to 0.01; typical rivers 0.0005 to 0.003.",
     "Stream power of flow Pa = gamma R S V (unit weight of water gamma 62.4 lb/ft^3, or 9.8 kN/m^3 with metric SI "
     "units), and through it the Stream power at structure Pc and the Estimated rock scour depth Ys."},
    {"REd", "Hydraulic Radius (ft/m):", "Hydraulic radius of the flow (ft/m)", 4812, nullptr, &Text::REd, U::Length,
     "Hydraulic radius of the flow approaching the structure: flow area divided by wetted perimeter (close to the "
     "average depth in a wide channel).",
     "1 to 30 ft (0.3 to 9 m).",
     "Stream power of flow Pa = gamma R S V, and through it the Stream power at structure Pc and the Estimated rock "
     "scour depth Ys."},
    {"VEd", "Average Flow Velocity (fps/mps):", "Average flow velocity (fps/mps)", 4813, nullptr, &Text::VEd,
     U::Velocity, "Average velocity of the flow approaching the structure: discharge divided by flow area.",
     "2 to 15 fps (0.6 to 4.5 mps).",
     "Stream power of flow Pa = gamma R S V, and through it the Stream power at structure Pc and the Estimated rock "
     "scour depth Ys."},
    {"YMaxEd", "Sand Bed Scour Depth (ft/m): ", "Scour depth computed for a sand bed (ft/m)", 4814, nullptr,
     &Text::YMaxEd, U::Length,
     "Scour depth at the abutment or pier computed as if the bed were sand, for example by the abutment or pier "
     "scour modules of this program. The rock scour scan searches the depths from 0 to this depth.",
     "2 to 60 ft (0.6 to 18 m).",
     "The depths of the scan, ys = i ymax / 50 for i = 0 to 51, and their ratio ys / ymax in the stream power "
     "amplification (Stream power at structure Pc); the Estimated rock scour depth Ys is at most 1.02 ymax."},
    {"SFEd", "Rock Scour Safety Factor:", "Safety factor of the rock against scour (suggested minimum 2)", 4815,
     nullptr, &Text::SFEd, U::None,
     "Safety factor that the erodibility index of the rock must have over the index the stream power requires: "
     "scour stops at the first depth where the safety factor times the required index is below the rock's index.",
     "1.5 to 3; at least 2 is suggested.",
     "The stop of the scan of depths and so the Estimated rock scour depth Ys; the report's Actual safety factor "
     "(K over the required index at that depth) can be compared with it."},
    {"MsCB", "Rock Mass Strength Number (Ms):", "Rock mass strength number Ms", 4823, &scour::kMsItems, &Text::MsCB,
     U::None,
     "Mass strength number Ms of the rock (Annandale's erodibility index method), from the unconfined compressive "
     "strength Qu of the intact rock. Pick a line of the list or type the number.",
     "0.87 (very soft rock, Qu below 1.7 MPa) to 280 (extremely hard rock, Qu above 212 MPa).",
     "Erodability Index based on rock properties K = Ms Kb Kd Js, and through it the Estimated rock scour depth "
     "Ys."},
    {"RQDEd", "Rock RQD (%):", "Rock quality designation RQD (%)", 4824, nullptr, &Text::RQDEd, U::None,
     "Rock Quality Designation of the rock cores, in percent: the part of the core length in sound pieces at least "
     "100 mm (4 in.) long.",
     "0 to 100 percent; typically 25 to 100.",
     "Block size factor Kb = RQD / Jn, and through it the Erodability Index based on rock properties K."},
    {"JnCB", "Rock Joint Set Number (Jn):", "Rock joint set number Jn", 4825, &scour::kJnItems, &Text::JnCB, U::None,
     "Joint set number Jn: the number of joint sets in the rock mass, from intact rock with no or few joints (1.0) "
     "to multiple joint sets (5.0). Pick a line of the list or type the number.",
     "1.0 to 5.0.",
     "Block size factor Kb = RQD / Jn, and through it the Erodability Index based on rock properties K."},
    {"JrCB", "Rock Joint Roghness Number (Jr):", "Rock joint roughness number Jr", 4826, &scour::kJrItems,
     &Text::JrCB, U::None,
     "Joint roughness number Jr of the least favourable joint set, from tight discontinuous joints (4.0) to "
     "slickensided planar joints (0.5). Pick a line of the list or type the number.",
     "0.5 to 4.0.",
     "Inter-particle bond shear stress number Kd = Jr / Ja, and through it the Erodability Index based on rock "
     "properties K."},
    {"JaEd", "Rock Joint Alternation Number (Ja):", "Rock joint alteration number Ja", 4827, nullptr, &Text::JaEd,
     U::None,
     "Joint alteration number Ja: the alteration of the joint walls and their filling. Pick... chooses it from the "
     "gouge type and the joint separation.",
     "0.75 (tightly healed joints) to 18 (swelling clay gouge with the walls apart).",
     "Inter-particle bond shear stress number Kd = Jr / Ja, and through it the Erodability Index based on rock "
     "properties K."},
    {"JsEd", "Relative Ground Structure Number (Js):", "Relative ground structure number Js", 4828, nullptr,
     &Text::JsEd, U::None,
     "Relative ground structure number Js: how the dip of the closer spaced joint set, relative to the flow "
     "direction, and the ratio of the joint spacings help or hinder the removal of rock blocks. Pick... chooses it "
     "from the dip angle and the spacing ratio.",
     "0.40 to 1.91.",
     "Erodability Index based on rock properties K = Ms Kb Kd Js, and through it the Estimated rock scour depth "
     "Ys."},
};

// The help page of a field. Its lengths and velocities are used as typed,
// in the units of the window's unit option.
Help::FieldHelpText helpText(const RockField& f)
{
    Help::FieldHelpText text;
    text.meaning = f.meaning;
    text.unit = Help::unitText(f.unit);
    if (scour::unitFactor(f.unit, scour::UnitOption::Metric) != 1.0)
        text.unit += "\nUsed as typed, in the units of the unit option of the window: nothing is converted.";
    text.range = f.range;
    text.usedBy = f.usedBy;
    return text;
}

const RockField& rockField(const char* name)
{
    for (const auto& f : kRockFields)
        if (std::string(f.name) == name)
            return f;
    throw std::logic_error(name);
}

QString text(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    return static_cast<QLineEdit*>(w)->text();
}

// A group of radio buttons with ids from 1.
QGroupBox* radioGroup(QWidget* parent, const char* objectName, const QString& caption,
                      const std::vector<std::pair<QString, const char*>>& buttons, int help, QButtonGroup*& group,
                      const Help::FieldHelpText& text = {})
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(objectName);
    WindowFields::describe(box, caption, caption, help, text);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    int id = 1;
    for (const auto& [label, name] : buttons) {
        auto* b = new QRadioButton(label, box);
        b->setObjectName(name);
        WindowFields::describe(b, caption, label, help);
        group->addButton(b, id++);
        layout->addWidget(b);
    }
    return box;
}

} // namespace

TRockMainForm::TRockMainForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("RockMainForm");
    setWindowTitle("Rock Scour");
    m_pages = new QTabWidget(this);
    m_pages->setObjectName("PageControl1");
    m_pages->addTab(buildProjectPage(), "Project Data");
    m_pages->addTab(buildHydraulicPage(), "Hydraulic Data");
    m_pages->addTab(buildRockPage(), "Rock Data");
    m_pages->addTab(WindowParts::reportPage("OutputMemo", m_output), "Output");
    const char* pageNames[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"};
    for (int i = 0; i < 4; ++i)
        m_pages->widget(i)->setObjectName(pageNames[i]);
    setCentralWidget(m_pages);
    setStatusBar(new TMyStatusBar(this));
    // No question about unsaved input and no recent list in this window.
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
        showRockText(scour::ReadRockScourFile(name));
        // The report of the previous project would print under the new name.
        m_output->clear();
        m_pages->setCurrentIndex(0);
    };
    file.clear = [this] {
        rockText();
        scour::ClearRockScourText(m_text);
        showRockText(m_text);
        m_output->clear();
        m_pages->setCurrentIndex(0);
    };
    m_document = new ProjectDocument(this, {FileKinds::rockProject(), QString(), {}, false}, std::move(file));
    buildMenus();
    m_gouge = new TGougeForm(this);
    m_js = new TJsForm(this);
    showRockText(m_text);
    resize(720, 520);
}

QWidget* TRockMainForm::field(QWidget* parent, const char* name)
{
    const RockField& f = rockField(name);
    const QString title = WindowFields::titleOf(f.label);
    const Help::FieldHelpText help = helpText(f);
    QWidget* w = f.items ? static_cast<QWidget*>(
                               WindowFields::pickList(parent, f.name, *f.items, title, f.hint, f.help, help))
                         : static_cast<QWidget*>(WindowFields::edit(parent, f.name, title, f.hint, f.help, help));
    m_fields[f.name] = w;
    return w;
}

QWidget* TRockMainForm::buildProjectPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    QWidget* project = field(page, "ProjectEd");
    grid->addWidget(WindowFields::label(page, rockField("ProjectEd").label, project), 0, 0);
    grid->addWidget(project, 0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* row = new QHBoxLayout;
    Help::FieldHelpText structure;
    structure.meaning = "Whether the rock scour is estimated at an abutment or at a pier.";
    structure.range = "Abutment or Pier.";
    structure.usedBy = "The stream power amplification curve of the scan of depths (Stream power at structure Pc): "
                       "an abutment uses the curves of its skew angle and is reported with the shape Rectangular; a "
                       "pier uses the curve of its shape.";
    row->addWidget(radioGroup(page, "StructureGroup", "Strcuture Type", {{"Abutment", "AbutmentRB"}, {"Pier", "PierRB"}},
                              4803, m_structure, structure));
    Help::FieldHelpText shape;
    shape.meaning = "Plan shape of the pier; an abutment is always taken as rectangular.";
    shape.range = "Circular, Square or Rectangular.";
    shape.usedBy = "The stream power amplification with depth (Stream power at structure Pc), with r the depth over "
                   "the sand bed scour depth: circular 3.2997 r^2 - 9.6589 r + 7.661, square 1.3186 - 4.0714 ln r, "
                   "rectangular the curves of the skew angle.";
    row->addWidget(radioGroup(page, "ShapeGroup", "Pier Shape",
                              {{"Circular", "CircularRB"}, {"Square", "SquareRB"}, {"Rectangular", "RectangularRB"}},
                              4804, m_shape, shape));
    row->addWidget(WindowFields::unitRadios(page, "Unit Option", "English Unit", "Metric SI Unit", 4805, m_units));
    layout->addLayout(row);

    QWidget* skew = field(page, "SkewCB");
    auto* skewLabel = WindowFields::label(page, rockField("SkewCB").label, skew);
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
    for (const char* name : {"SEd", "REd", "VEd", "YMaxEd", "SFEd"}) {
        QWidget* w = field(page, name);
        grid->addWidget(WindowFields::label(page, rockField(name).label, w), row, 0);
        grid->addWidget(w, row, 1);
        ++row;
    }
    auto* note = new QLabel("(Suggested minimum S.F.=2)", page);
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
    for (const char* name : {"MsCB", "RQDEd", "JnCB", "JrCB", "JaEd", "JsEd"}) {
        QWidget* w = field(page, name);
        grid->addWidget(WindowFields::label(page, rockField(name).label, w), row, 0);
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
    add(file, "New1", "&New", &TRockMainForm::New1Click);
    add(file, "Open1", "&Open", &TRockMainForm::Open1Click);
    add(file, "Save1", "&Save", &TRockMainForm::Save1Click);
    add(file, "Saveas1", "Save &as", &TRockMainForm::Saveas1Click);
    file->addSeparator();
    add(file, "Print1", "&Print", &TRockMainForm::Print1Click);
    file->addSeparator();
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("Exit1");
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QAction* run = menuBar()->addAction("Run");
    run->setObjectName("Run1");
    connect(run, &QAction::triggered, this, &TRockMainForm::Run1Click);
}

// ---- text form --------------------------------------------------------------------

const scour::RockScourText& TRockMainForm::rockText()
{
    for (const auto& f : kRockFields)
        m_text.*f.member = ss(text(m_fields.at(f.name)));
    m_text.structure = m_structure->checkedId() == 2 ? 2 : 1;
    m_text.shape = m_shape->checkedId() < 1 ? 3 : m_shape->checkedId();
    m_text.unitOption = m_units->checkedId() == 2 ? 2 : 1;
    return m_text;
}

void TRockMainForm::showRockText(const scour::RockScourText& rock)
{
    if (&rock != &m_text)
        m_text = rock;
    for (const auto& f : kRockFields) {
        QWidget* w = m_fields.at(f.name);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setCurrentText(qs(m_text.*f.member));
        else
            static_cast<QLineEdit*>(w)->setText(qs(m_text.*f.member));
    }
    m_structure->button(m_text.structure == 1 ? 1 : 2)->setChecked(true);
    m_shape->button(m_text.shape == 1 || m_text.shape == 2 ? m_text.shape : 3)->setChecked(true);
    m_units->button(m_text.unitOption == 1 ? 1 : 2)->setChecked(true);
}

QString TRockMainForm::outputText() const
{
    return m_output->toPlainText();
}

// ---- commands ---------------------------------------------------------------------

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
    Printing::printTextBox(this, m_output, fileName(), 0.25, 0.7);
}

void TRockMainForm::Run1Click()
{
    m_output->clear();
    std::vector<std::string> lines;
    try {
        lines = scour::RunRockScour(rockText());
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
        return;
    }
    QStringList shown;
    for (const auto& line : lines)
        shown << qs(line);
    m_output->setPlainText(shown.join('\n'));
    m_pages->setCurrentWidget(m_output->parentWidget());
}

void TRockMainForm::PickJaClick()
{
    if (m_gouge->exec() != QDialog::Accepted)
        return;
    try {
        const auto picked = scour::PickJa(ss(m_gouge->gougeBox()->currentText()), ss(m_gouge->separationBox()->currentText()));
        static_cast<QLineEdit*>(m_fields.at("JaEd"))->setText(qs(picked.text));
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
        static_cast<QLineEdit*>(m_fields.at("JsEd"))->setText(qs(picked.text));
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}
