#include "sections/FlowDepthForm.h"

#include "shell/MessageBox.h"
#include "support/Error.h"
#include "utilities/WindowFields.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using WindowFields::ss;

namespace {

const char* kDepthLabel = "Average flow depth (ft/m):";
const char* kAreaLabel = "Waterway area (sf/sm):";

} // namespace

TFlowDepthForm::TFlowDepthForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("FlowDepthForm");
    setWindowTitle("FlowDepthForm");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_ws = WindowFields::edit(this, "WSEd", "Water surface elevation",
                              "Water surface elevation at which the flow geometry of the section is computed (ft/m)",
                              4901);
    connect(m_ws, &QLineEdit::returnPressed, this, [this] { ComputeClick(); });
    grid->addWidget(WindowFields::label(this, "Water surface elevation (ft/m):", m_ws), 0, 0);
    grid->addWidget(m_ws, 0, 1);
    SectionWindowParts::addZoneHeadings(grid, 1, this);
    m_width = SectionWindowParts::addZoneRow(grid, 2, this, "Top flow width (ft/m)", {"FWLEd", "FWCEd", "FWREd"},
                                             "Top width of the flow (ft/m)", 4902);
    m_depth = SectionWindowParts::addZoneRow(grid, 3, this, kDepthLabel, {"FDLEd", "FDCEd", "FDREd"},
                                             "Average flow depth of the approach section (ft/m), or waterway area "
                                             "under the deck of the bridge section (sf/sm)",
                                             4903);
    m_chord = SectionWindowParts::addZoneRow(grid, 4, this, "Low chord elevation (ft/m);",
                                             {"ChordLEd", "ChordCed", "ChordREd"},
                                             "Low chord elevation of the deck at the middle of the flow (ft/m)", 4904);
    layout->addLayout(grid);
    layout->addLayout(SectionWindowParts::buttonRow(this, [this] { ComputeClick(); }, [this] { UseAsInputClick(); },
                                                    {m_ws}));
    m_chord.setVisible(false);
}

void TFlowDepthForm::setSection(scour::FlowGeometryMode mode, const scour::ActualSection& section,
                                const scour::DeckProfile& deck, scour::UnitOption units, InputTarget target)
{
    m_mode = mode;
    m_section = section;
    m_deck = deck;
    m_units = units;
    m_target = std::move(target);
    const bool bridge = mode == scour::FlowGeometryMode::Bridge;
    m_depth.label->setText(bridge ? kAreaLabel : kDepthLabel);
    m_chord.setVisible(bridge);
    // The results shown were computed on the section before.
    SectionWindowParts::resultsCurrent(this, false);
}

void TFlowDepthForm::ComputeClick()
{
    try {
        const scour::FlowGeometryTexts r = scour::computeFlowGeometry(m_mode, m_section, m_deck, ss(m_ws->text()), m_units);
        m_width.show(r.topWidth);
        m_depth.show(r.depthOrArea);
        m_chord.show(r.lowChord);
        SectionWindowParts::resultsCurrent(this, true);
    } catch (const scour::Error& e) {
        SectionWindowParts::resultsCurrent(this, false);
        Messages::showError(this, e.what());
    }
}

void TFlowDepthForm::UseAsInputClick()
{
    if (!m_target)
        return;
    scour::FlowGeometryTexts shown;
    shown.topWidth = m_width.texts();
    shown.depthOrArea = m_depth.texts();
    shown.lowChord = m_chord.texts();
    m_target(scour::flowGeometryInputs(m_mode, ss(m_ws->text()), shown));
}
