#pragma once
// "FlowDepthForm": the flow geometry tool of the "Actual Sections" page. In
// approach mode it gives the zone top widths and average flow depths of the
// approach section for a water surface elevation; in bridge mode the zone
// top widths, the waterway areas under the deck and the low chords of the
// bridge section. "Use as Input" copies the water surface and the results,
// as shown, into the window that opened the tool.

#include "sections/SectionTools.h"
#include "sections/SectionWindowParts.h"

#include <QtWidgets/QWidget>

#include <functional>

class QLineEdit;

class TFlowDepthForm : public QWidget {
    Q_OBJECT
public:
    // Receives the control name -> text pairs of "Use as Input".
    using InputTarget = std::function<void(const scour::FieldTexts&)>;

    explicit TFlowDepthForm(QWidget* parent = nullptr);

    // Called by the menu command that opens the tool: the mode and the
    // sections as read from the page at that moment; the labels and the low
    // chord row follow the mode. Typed inputs and shown results stay.
    void setSection(scour::FlowGeometryMode mode, const scour::ActualSection& section, const scour::DeckProfile& deck,
        scour::UnitOption units, InputTarget target);
    scour::FlowGeometryMode mode() const { return m_mode; }

    void ComputeClick();
    void UseAsInputClick();

private:
    scour::FlowGeometryMode m_mode = scour::FlowGeometryMode::Approach;
    scour::ActualSection m_section;
    scour::DeckProfile m_deck;
    scour::UnitOption m_units = scour::UnitOption::English;
    InputTarget m_target;

    QLineEdit* m_ws = nullptr;
    SectionWindowParts::ZoneRow m_width;
    SectionWindowParts::ZoneRow m_depth; // average depth or waterway area
    SectionWindowParts::ZoneRow m_chord;
};
