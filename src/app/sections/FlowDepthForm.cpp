#include "sections/FlowDepthForm.h"

#include "forms/WindowFields.h"
#include "shell/MessageBox.h"
#include "support/Error.h"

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
    using scour::UnitKind;
    m_ws = WindowFields::edit(this, "WSEd", "Water surface elevation",
        "Water surface elevation at which the flow geometry of the section is computed (ft/m)", 4901,
        { "Water surface elevation at which the flow geometry of the surveyed section is "
          "computed, in the datum of the section: for the approach section the design water "
          "surface there, for the bridge section the water surface at the downstream face of the "
          "bridge.",
            WindowFields::unitOf(UnitKind::Length),
            "An elevation in the datum of the section, above its lowest ground point.",
            "Top widths, average depths (approach section) or waterway areas under the deck "
            "(bridge section) and low chords of the three zones. Use as Input copies it into the "
            "Approach section water surface elevation (approach section) or the Downstream water "
            "surface elevation under bridge (bridge section)." });
    // The result rows share one help page per row, written here with the
    // texts that fit every zone and both modes.
    WindowFields::registerPage(4902, WindowFields::titleOf("Top flow width (ft/m)"), {},
        { "Width of the water surface in each zone of the section at the water surface "
          "elevation; the zones are split at the bank stations.",
            WindowFields::unitOf(UnitKind::Length), {},
            "Use as Input copies it into Flow top width of the Approach Section page (approach "
            "section) or Top width (T) of the Downstream Bridge Data page (bridge section)." });
    WindowFields::registerPage(4903, WindowFields::titleOf(kDepthLabel), {},
        { "Approach section: the average (hydraulic) depth of each zone, its flow area over its "
          "top width (0.0 for a dry zone). Bridge section: the waterway area of each zone, "
          "below the water surface and below the underside of the deck.",
            "An average depth: " + Help::unitText(UnitKind::Length) + "\nA waterway area: "
                + Help::unitText(UnitKind::Area) + "\nShown in the units of the unit option in use.",
            {},
            "Use as Input copies it into the Average flow depth of the Approach Section page "
            "(approach section) or the Waterway area (A) of the Downstream Bridge Data page "
            "(bridge section)." });
    WindowFields::registerPage(4904, WindowFields::titleOf("Low chord elevation (ft/m);"), {},
        { "Bridge section only: the elevation of the deck underside at the middle of each "
          "zone's flow, never below the ground at the deck points (0 outside the deck).",
            WindowFields::unitOf(UnitKind::Length), {},
            "Use as Input copies it into the Low chord elevation at downstream side of bridge of "
            "the Downstream Bridge Data page." });
    connect(m_ws, &QLineEdit::returnPressed, this, [this] { ComputeClick(); });
    grid->addWidget(WindowFields::label(this, "Water surface elevation (ft/m):", m_ws), 0, 0);
    grid->addWidget(m_ws, 0, 1);
    SectionWindowParts::addZoneHeadings(grid, 1, this);
    m_width = SectionWindowParts::addZoneRow(
        grid, 2, this, "Top flow width (ft/m)", { "FWLEd", "FWCEd", "FWREd" }, "Top width of the flow (ft/m)", 4902);
    m_depth = SectionWindowParts::addZoneRow(grid, 3, this, kDepthLabel, { "FDLEd", "FDCEd", "FDREd" },
        "Average flow depth of the approach section (ft/m), or waterway area "
        "under the deck of the bridge section (sf/sm)",
        4903);
    m_chord = SectionWindowParts::addZoneRow(grid, 4, this, "Low chord elevation (ft/m);",
        { "ChordLEd", "ChordCed", "ChordREd" }, "Low chord elevation of the deck at the middle of the flow (ft/m)",
        4904);
    layout->addLayout(grid);
    layout->addLayout(SectionWindowParts::buttonRow(
        this, [this] { ComputeClick(); }, [this] { UseAsInputClick(); }, { m_ws }));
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
        const scour::FlowGeometryTexts r
            = scour::computeFlowGeometry(m_mode, m_section, m_deck, ss(m_ws->text()), m_units);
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
