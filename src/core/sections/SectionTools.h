#pragma once
// The section tools of the "Actual Sections" page: flow geometry of the
// approach or bridge section for a water surface elevation, the split of a
// discharge among the three approach zones by Manning conveyance, and the
// ground and deck elevations at a station of the bridge section.
//
// The numeric functions work in internal English units (ft, sf, cfs) on the
// section records as the project reader builds them (ActualSection.h). The
// text functions are what the tool windows show: they parse the typed
// values, run the numeric function and format the results with
// FormatNumber(10, 2) (the energy slope with 12 and 5). Typed values and
// shown results are in the units of the project's unit option; the section
// (bank stations included) is in feet already, as the reader converts it.
//
// Errors (scour::Error): "Input error in water surface elevation" (flow
// geometry), "Error input" (discharge distribution), "Input error" (ground
// elevation), "Error in GetVelocityAtQD", "X out of range in InsertAtX" (a
// bank station outside the section or the deck), "The section needs at
// least two points", "The deck needs at least two points".

#include "scour/ActualSection.h"
#include "scour/ScourProjectText.h"
#include "scour/ZoneValues.h"
#include "support/Units.h"

#include <string>
#include <utility>
#include <vector>

namespace scour {

// ---- Computations (internal English units) ------------------------------------

struct ApproachFlowGeometry {
    ZoneValues topWidth; // ft
    ZoneValues area; // sf
};
// Zone top widths and areas of the approach section at water surface W.
ApproachFlowGeometry approachFlowGeometry(const ActualSection& section, double waterSurface);

struct BridgeFlowGeometry {
    ZoneValues topWidth; // ft
    ZoneValues area; // sf, waterway area below the deck underside
    ZoneValues lowChord; // ft, deck underside at the middle of each zone's flow
};
// Zone top widths, waterway areas under the deck and low chords of the
// bridge section at water surface W. The deck underside is raised to the
// ground wherever it lies below it; stretches where it rests on the ground
// at both ends are closed; openings that span a bank count in no zone.
BridgeFlowGeometry bridgeFlowGeometry(const ActualSection& section, const DeckProfile& deck, double waterSurface);

struct DischargeDistribution {
    double energySlope = 0.0; // ft/ft
    ZoneValues discharge; // cfs
};
// Splits Q among the approach zones by the energy slope that carries it at W.
DischargeDistribution dischargeDistribution(const ActualSection& section, double waterSurface, double q);

struct GroundElevations {
    double ground = 0.0; // ft, 0 outside the section
    double highChord = 0.0; // ft, 0 outside the deck
    double lowChord = 0.0; // ft, raised to the ground at each deck point
};
GroundElevations groundElevations(const ActualSection& section, const DeckProfile& deck, double station);

// ---- The tool windows (texts as typed and shown) -------------------------------

// 1 = approach section, 2 = bridge section.
enum class FlowGeometryMode : int { Approach = 1, Bridge = 2 };

// The result fields of the flow geometry window: FWLEd.., FDLEd.. (average
// depth in approach mode, waterway area in bridge mode), ChordLEd.. (bridge
// mode only, empty in approach mode).
struct FlowGeometryTexts {
    ZoneArray<std::string> topWidth;
    ZoneArray<std::string> depthOrArea;
    ZoneArray<std::string> lowChord;
};
FlowGeometryTexts computeFlowGeometry(FlowGeometryMode mode, const ActualSection& section, const DeckProfile& deck,
    const std::string& waterSurfaceText, UnitOption units);

// EsEd and QLEd, QCEd, QREd of the discharge distribution window.
struct DischargeTexts {
    std::string energySlope;
    ZoneArray<std::string> discharge;
};
DischargeTexts computeDischargeDistribution(const ActualSection& section, const std::string& waterSurfaceText,
    const std::string& dischargeText, UnitOption units);

// GELEd, HELEd, LELEd of the ground elevation window.
struct GroundTexts {
    std::string ground;
    std::string highChord;
    std::string lowChord;
};
GroundTexts computeGroundElevation(
    const ActualSection& section, const DeckProfile& deck, const std::string& stationText, UnitOption units);

// ---- "Use as Input" --------------------------------------------------------------

// Control name of a project field and the text to put in it.
using FieldTexts = std::vector<std::pair<std::string, std::string>>;

// The texts "Use as Input" copies, as shown, into the window that opened the
// tool: approach mode fills the water surface, top widths and average depths
// of the "Approach Section" page; bridge mode the water surface, top widths,
// waterway areas and low chords of the "Downstream Bridge Data" page.
FieldTexts flowGeometryInputs(
    FlowGeometryMode mode, const std::string& waterSurfaceText, const FlowGeometryTexts& results);
// The zone discharges of the "Approach Section" page.
FieldTexts dischargeInputs(const DischargeTexts& results);
// Writes each text into the project field of its control name.
void applyFieldTexts(ScourProjectText& project, const FieldTexts& texts);

} // namespace scour
