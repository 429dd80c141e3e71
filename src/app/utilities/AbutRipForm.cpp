#include "utilities/AbutRipForm.h"

#include "shell/HelpSystem.h"
#include "scour/WindowKind.h"
#include "shell/FileDialogs.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "utilities/RiprapImport.h"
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
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;
using WindowFields::ss;
using Text = scour::AbutRipText;

namespace {

// The edit boxes of the window and the text-form member each shows.
struct EditField {
    const char* name;
    std::string Text::*member;
};
const EditField kEditFields[] = {
    {"d0DSLEd", &Text::d0DSLEd},       {"d0DSCEd", &Text::d0DSCEd}, {"d0DSREd", &Text::d0DSREd},
    {"QLEd", &Text::QLEd},             {"QCEd", &Text::QCEd},       {"QREd", &Text::QREd},
    {"QOLEd", &Text::QOLEd},           {"QoCEd", &Text::QoCEd},     {"QoREd", &Text::QoREd},
    {"WBLEd", &Text::WBLEd},           {"WBCEd", &Text::WBCEd},     {"WBREd", &Text::WBREd},
    {"SetbackLEd", &Text::SetbackLEd}, {"SetbackREd", &Text::SetbackREd},
    {"VLEd", &Text::VLEd},             {"VREd", &Text::VREd},
    {"DLEd", &Text::DLEd},             {"DREd", &Text::DREd},
    {"FrLEd", &Text::FrLEd},           {"FrREd", &Text::FrREd},
    {"LRipDEd", &Text::LRipDEd},       {"RRipDed", &Text::RRipDed},
    {"SsEd", &Text::SsEd},
};

// A row of the zone table: its label, the controls of the left overbank,
// channel and right overbank ("" where a zone has none), the help number,
// the long hint, whether it shows a result, and its help page: unit kind,
// meaning (the long hint when empty), typical range and use.
struct ZoneRow {
    const char* label;
    const char* controls[3];
    int help;
    const char* hint;
    bool result;
    scour::UnitKind unit;
    const char* meaning;
    const char* range;
    const char* usedBy;
};

Help::FieldHelpText helpText(const ZoneRow& row)
{
    return {row.meaning, WindowFields::unitOf(row.unit), row.range, row.usedBy};
}

using U = scour::UnitKind;

const ZoneRow kDepthRow = {
    "Average flow depth D/S face of bridge (ft/m):",
    {"d0DSLEd", "d0DSCEd", "d0DSREd"},
    4601,
    "Average flow depth at the downstream face of the bridge (ft/m); leave blank when the zone has no flow",
    false,
    U::Length,
    "Average (hydraulic) depth of the flow in each zone at the downstream face of the bridge, flow area over top "
    "width, before scour. A zone left blank is absent: it gets no velocity and no riprap size.",
    "Overbanks 0.5 to 15 ft (0.15 to 4.5 m); channel 3 to 40 ft (1 to 12 m).",
    "Adjusted flow depth of each abutment (the overbank depth, or the channel depth at a setback of 0, with a "
    "transition up to 5 channel depths); the flow areas y W of the characteristic velocity; through the adjusted "
    "depth the Froude Number and the Required Riprap D50."};
const ZoneRow kDischargeRows[] = {
    {"HEC-RAS discharge under bridge (cfs/cms):", {"QLEd", "QCEd", "QREd"}, 4603,
     "Discharge under the bridge from HEC-RAS (cfs/cms); leave blank to give the velocity instead", false,
     U::Discharge,
     "Discharge through each zone of the bridge opening, from the HEC-RAS flow distribution at the bridge. Leave an "
     "overbank's field blank to type its characteristic velocity instead (the alternate input).",
     "Overbanks 0 to 50,000 cfs (0 to 1,400 cms); channel 100 to 100,000 cfs (3 to 2,800 cms).",
     "Characteristic average flow velocity of each abutment, unless an override discharge replaces it (HEC-23): "
     "the total discharge over the total flow area when both set-back ratios are 5 or less; otherwise the "
     "overbank's own discharge over its area, or with the channel's when its ratio is 5 or less."},
    {"Override discharge under bridge (cfs/cms):", {"QOLEd", "QoCEd", "QoREd"}, 4604,
     "Discharge under the bridge that replaces the HEC-RAS value (cfs/cms), optional", false, U::Discharge,
     "Discharge under the bridge of a zone that replaces its HEC-RAS discharge, for example where the model's flow "
     "distribution is not trusted. A blank field keeps the HEC-RAS value.",
     "Blank, or 0 to 100,000 cfs (0 to 2,800 cms).",
     "Replaces the HEC-RAS discharge of its zone in the Characteristic average flow velocity."},
    {"Top flow width under the bridge,  normal to flow (ft/m):", {"WBLEd", "WBCEd", "WBREd"}, 4605,
     "Top flow width under the bridge, normal to the flow (ft/m)", false, U::Length,
     "Top width of the flow in each zone under the bridge, measured normal to the flow.",
     "Overbanks 0 to 2,000 ft (0 to 600 m); channel 20 to 1,000 ft (6 to 300 m).",
     "The flow areas y W of the Characteristic average flow velocity; the set-back ratio of HEC-23, overbank top "
     "width over channel depth (5 or less: the channel flow counts in the abutment's velocity)."},
    {"Abutment setback from edge of channel (ft/m):", {"SetbackLEd", "", "SetbackREd"}, 4606,
     "Abutment setback from the edge of the channel (ft/m), negative when the abutment projects into the channel",
     false, U::Length,
     "Distance from the edge of the channel to the abutment on each side, normal to the flow; negative when the "
     "abutment projects into the channel.",
     "-50 to 2,000 ft (-15 to 600 m).",
     "Adjusted flow depth: a setback of 0 or less takes the channel depth; up to 5 channel depths "
     "yadj = yL + (5 yC - s)^2 (yC - yL) / (25 yC^2); beyond, the overbank depth."},
};
const ZoneRow kVelocityRow = {
    "Characteristic average flow velocity (fps/mps):",
    {"VLEd", "", "VREd"},
    4607,
    "Characteristic average flow velocity at the abutment (fps/mps): typed when the HEC-RAS discharge is blank, "
    "computed otherwise",
    false,
    U::Velocity,
    "Characteristic average velocity of the flow at the abutment (HEC-23): typed (alternate input) when the "
    "overbank's HEC-RAS discharge is blank, otherwise computed from the discharges and shown here.",
    "1 to 10 fps (0.3 to 3 mps).",
    "Froude Number Fr = V / (g yadj)^0.5 and through it the Required Riprap D50."};
const ZoneRow kResultRows[] = {
    {"Adjusted flow depth (ft/m):", {"DLEd", "", "DREd"}, 4608, "Flow depth adjusted for the abutment setback (ft/m)",
     true, U::Length, "", "",
     "Froude Number and Required Riprap D50 of the abutment."},
    {"Froude Number:", {"FrLEd", "", "FrREd"}, 4609, "Froude number of the characteristic velocity", true, U::None,
     "Froude number of the flow at the abutment, V / (g yadj)^0.5, from the characteristic velocity and the "
     "adjusted flow depth.",
     "0.1 to 1.0 at most abutments.",
     "Required Riprap D50: up to 0.8 it takes the coefficient 1.02 (vertical) or 0.89 (spill-through) and Fr^2; "
     "above 0.8 the coefficient 0.69 or 0.61 and Fr^0.28."},
    {"Required Riprap D50 (ft/m):", {"LRipDEd", "", "RRipDed"}, 4610, "Required median riprap stone size D50 (ft/m)",
     true, U::Length,
     "Required median stone size D50 of the riprap at the abutment by HEC-23: D50 = K yadj / (Ss - 1) Fr^2 for a "
     "Froude number up to 0.8, K yadj / (Ss - 1) Fr^0.28 above it.",
     "0.3 to 3 ft (0.1 to 1 m) at most abutments.",
     "The result of the window: the basis of the riprap gradation and the blanket thickness at the abutment."},
};
constexpr int kFieldWidth = 110;

} // namespace

TAbutRipForm::TAbutRipForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("AbutRipForm");
    setWindowTitle("Abutment Riprap Design");
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("Bridge Section Looking Downstream", this);
    heading->setObjectName("HeadingLabel");
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet("font-weight: bold;");
    layout->addWidget(heading);

    // Adds the rows to a grid whose columns 1 to 3 are the zones.
    auto addRows = [this](QGridLayout* grid, QWidget* parent, const ZoneRow* rows, int count, int& row) {
        for (int r = 0; r < count; ++r, ++row) {
            const ZoneRow& z = rows[r];
            QWidget* first = nullptr;
            for (int c = 0; c < 3; ++c) {
                if (!*z.controls[c])
                    continue;
                const QString title = WindowFields::titleOf(z.label);
                QLineEdit* e = z.result
                                   ? WindowFields::resultBox(parent, z.controls[c], title, z.hint, z.help, helpText(z))
                                   : WindowFields::edit(parent, z.controls[c], title, z.hint, z.help, helpText(z));
                e->setFixedWidth(kFieldWidth);
                m_edits[z.controls[c]] = e;
                grid->addWidget(e, row, c + 1);
                if (!first)
                    first = e;
            }
            auto* l = WindowFields::label(parent, z.label, first);
            l->setWordWrap(true);
            grid->addWidget(l, row, 0);
        }
    };
    // Every grid ends at the same right edge with fields of one width, so
    // the zone columns line up across the groups.
    auto zoneGrid = [] {
        auto* grid = new QGridLayout;
        grid->setColumnStretch(0, 1);
        for (int c = 1; c <= 3; ++c)
            grid->setColumnMinimumWidth(c, kFieldWidth);
        return grid;
    };

    auto* top = zoneGrid();
    const char* headings[] = {"Left Overbank", "Channel", "Right Overbank"};
    for (int c = 0; c < 3; ++c) {
        auto* h = new QLabel(headings[c], this);
        h->setAlignment(Qt::AlignCenter);
        h->setStyleSheet("font-weight: bold;");
        top->addWidget(h, 0, c + 1);
    }
    int row = 1;
    addRows(top, this, &kDepthRow, 1, row);
    const QString typeHint = "Abutment type: vertical wall or spill-through slope";
    const Help::FieldHelpText typeHelp {
        "Shape of the abutment on each side: Vertical (a vertical wall) or Spill-through (a sloping embankment in "
        "front of the abutment). A typed text counts as vertical when it holds VERT, else as spill-through.",
        {}, "Vertical or Spill-through.",
        "Coefficient K of the Required Riprap D50 (HEC-23): for a Froude number up to 0.8, 1.02 vertical and 0.89 "
        "spill-through; above 0.8, 0.69 vertical and 0.61 spill-through."};
    m_leftType = WindowFields::pickList(this, "ComboBox4", scour::kAbutmentTypeItems, "Abutment type", typeHint, 4602,
                                        typeHelp);
    m_rightType = WindowFields::pickList(this, "ComboBox5", scour::kAbutmentTypeItems, "Abutment type", typeHint, 4602,
                                         typeHelp);
    m_leftType->setFixedWidth(kFieldWidth);
    m_rightType->setFixedWidth(kFieldWidth);
    top->addWidget(WindowFields::label(this, "Abutment type:", m_leftType), row, 0);
    top->addWidget(m_leftType, row, 1);
    top->addWidget(m_rightType, row, 3);
    layout->addLayout(top);

    auto* optional = new QGroupBox("Optional Input and program determine the characteristic flow velocity", this);
    optional->setObjectName("DischargeGroup");
    auto* og = zoneGrid();
    optional->setLayout(og);
    og->setContentsMargins(11, 6, 0, 6);
    row = 0;
    addRows(og, optional, kDischargeRows, 4, row);
    layout->addWidget(optional);

    auto* alternate = new QGroupBox("Alternate Input characetristic flow velocity", this);
    alternate->setObjectName("VelocityGroup");
    auto* ag = zoneGrid();
    alternate->setLayout(ag);
    ag->setContentsMargins(11, 6, 0, 6);
    row = 0;
    addRows(ag, alternate, &kVelocityRow, 1, row);
    layout->addWidget(alternate);

    auto* results = zoneGrid();
    row = 0;
    addRows(results, this, kResultRows, 3, row);
    QLineEdit* ss = WindowFields::edit(this, "SsEd", "Specific gravity of the riprap rock",
                                       "Specific gravity of the riprap rock (2.65 when not known)", 4611,
                                       {"Specific gravity of the riprap stone: its density over the density of water.",
                                        WindowFields::unitOf(scour::UnitKind::None), "2.5 to 2.9; 2.65 when not known.",
                                        "Required Riprap D50, which varies as 1 / (Ss - 1)."});
    ss->setFixedWidth(kFieldWidth);
    m_edits["SsEd"] = ss;
    results->addWidget(WindowFields::label(this, "Specific gravity of the riprap rock:", ss), row, 0);
    results->addWidget(ss, row, 1);
    layout->addLayout(results);

    layout->addWidget(WindowFields::unitRadios(this, "Units", "English", "Metric SI", 4612, m_units), 0, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& caption, std::function<void()> run) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, std::move(run));
        buttons->addWidget(b);
    };
    button("NewBtn", "New", [this] { NewClick(); });
    button("ImportBtn", "Import...", [this] { ImportClick(); });
    buttons->addLayout(WindowFields::computeCloseRow(this, [this] { ComputeClick(); }));
    button("HelpBtn", "Help", [] { Help::showTopic("IDH_4600"); });
    layout->addLayout(buttons);

    showRiprapText(m_text);
}

void TAbutRipForm::setRiprapAtAbutmentMode(bool atAbutment)
{
    m_atAbutment = atAbutment;
}

QString TAbutRipForm::importFilter() const
{
    return m_atAbutment ? "Scour input file *.scf | *.scf" : "Culvert input file *.csf | *.csf";
}

const scour::AbutRipText& TAbutRipForm::riprapText()
{
    for (const auto& f : kEditFields)
        m_text.*f.member = ss(m_edits.at(f.name)->text());
    m_text.ComboBox4 = ss(m_leftType->currentText());
    m_text.ComboBox5 = ss(m_rightType->currentText());
    m_text.units = m_units->checkedId() == 2 ? scour::UnitOption::Metric : scour::UnitOption::English;
    return m_text;
}

void TAbutRipForm::showRiprapText(const scour::AbutRipText& text)
{
    if (&text != &m_text)
        m_text = text;
    for (const auto& f : kEditFields)
        m_edits.at(f.name)->setText(qs(m_text.*f.member));
    m_leftType->setCurrentText(qs(m_text.ComboBox4));
    m_rightType->setCurrentText(qs(m_text.ComboBox5));
    m_units->button(m_text.units == scour::UnitOption::Metric ? 2 : 1)->setChecked(true);
}

void TAbutRipForm::ComputeClick()
{
    // Results of an earlier Compute go first: a zone removed since, or a
    // Compute that stops, leaves no old result beside the new inputs.
    riprapText();
    scour::ClearAbutRipResults(m_text);
    showRiprapText(m_text);
    try {
        const scour::AbutRipResults results = scour::ComputeAbutmentRiprap(m_text);
        scour::ApplyShownFields(results, m_text);
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
        return;
    }
    showRiprapText(m_text);
}

void TAbutRipForm::NewClick()
{
    riprapText(); // the abutment types and the unit option stay as shown
    scour::ClearAbutRipText(m_text);
    showRiprapText(m_text);
}

void TAbutRipForm::ImportClick()
{
    // The projects' own folder memory: an import reads an abutment or a
    // culvert project.
    FileKind kind = FileKinds::project(m_atAbutment ? scour::WindowKind::Abutment : scour::WindowKind::Culvert);
    kind.filter = importFilter();
    const QString name = FileDialogs::openFile(this, "Import", kind);
    if (name.isEmpty())
        return;
    riprapText();
    scour::ClearAbutRipResults(m_text);
    QString error;
    try {
        scour::ImportProjectValues(ss(name), m_atAbutment, m_text);
    } catch (const std::exception& e) {
        error = qs(scour::describeFailure(e, "read " + ss(name))); // the fields filled before the failure stay
    }
    showRiprapText(m_text);
    if (!error.isEmpty())
        Messages::showError(this, error);
}
