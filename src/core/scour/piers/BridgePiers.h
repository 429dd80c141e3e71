#pragma once
// The local scour at every pier of a bridge and its total scour elevation,
// for the piers of the abutment window's pier grid ("Compute pier scour" and
// Run). For each pier:
//
// - where it stands and what flows past it (sections/PierSites.h): its
//   station on the surveyed bridge section, its zone, the local depth and
//   the velocity by conveyance in the opening, or the channel maxima;
// - CSU (HEC-18) local scour by the pier module's own single-stem
//   computation (ComputeOption1Pier) with the bridge's pier type, and the
//   Sheppard-Melville (FDOT) scour beside it;
// - the total scour depth below the ground at the pier: long-term lowering
//   of its zone + the zone's final contraction scour depth + the CSU scour,
//   and the total pier scour elevation = ground at the pier - that depth.
//
// Every length is in ft and every velocity in ft/s (the project's numeric
// form); the report lines and the texts written into the grid are in the
// project's units.

#include "pier/SheppardMelville.h"
#include "scour/ScourProjectData.h"
#include "scour/ScourProjectText.h"
#include "scour/engine/Engine.h"
#include "sections/PierSites.h"

#include <limits>
#include <string>
#include <vector>

namespace scour {

// The pier type of the bridge as used, parsed from its texts.
struct BridgePierType {
    double width = std::numeric_limits<double>::quiet_NaN(); // ft; NaN when blank
    double length = std::numeric_limits<double>::quiet_NaN(); // ft; NaN when blank
    PierNose nose = PierNose::Square;
    double attackAngle = 0; // degrees, absolute value; blank = 0
    double K3 = std::numeric_limits<double>::quiet_NaN(); // NaN when blank
    double D95 = std::numeric_limits<double>::quiet_NaN(); // ft; NaN when blank
    PierHydraulicsChoice hydraulics = PierHydraulicsChoice::LocalValues;
};

// One pier of the grid. NaN where a value does not apply or could not be
// found; Computed false means no total elevation, with the reason in Note.
struct BridgePierRow {
    int row = 0; // the grid row
    std::string id;
    double station = std::numeric_limits<double>::quiet_NaN(); // on the bridge section
    int zone = 2; // 1 left overbank, 2 channel, 3 right overbank
    double y1 = std::numeric_limits<double>::quiet_NaN();
    double V1 = std::numeric_limits<double>::quiet_NaN();
    double froude = std::numeric_limits<double>::quiet_NaN();
    double width = std::numeric_limits<double>::quiet_NaN();
    double length = std::numeric_limits<double>::quiet_NaN();
    PierNose nose = PierNose::Square;
    double attackAngle = 0;
    double K1 = std::numeric_limits<double>::quiet_NaN(); // K1' as used (1.0 beyond 5 degrees)
    double K2 = std::numeric_limits<double>::quiet_NaN();
    double K3 = std::numeric_limits<double>::quiet_NaN();
    double K4 = std::numeric_limits<double>::quiet_NaN();
    double D50 = std::numeric_limits<double>::quiet_NaN(); // of the pier's zone under the bridge
    double D95 = std::numeric_limits<double>::quiet_NaN();
    double csuYs = std::numeric_limits<double>::quiet_NaN();
    double fdotYs = std::numeric_limits<double>::quiet_NaN();
    SheppardMelvilleResult fdot;
    double longTerm = std::numeric_limits<double>::quiet_NaN(); // lowering (degradation +)
    double contractionYs = std::numeric_limits<double>::quiet_NaN();
    double totalDepth = std::numeric_limits<double>::quiet_NaN();
    // The ground at the pier, or without a surveyed bridge section the
    // zone's "X-Section elevation" (dsWS - y0).
    double ground = std::numeric_limits<double>::quiet_NaN();
    double elevation = std::numeric_limits<double>::quiet_NaN(); // ground - totalDepth
    bool computed = false;
    // The elevation typed in the grid differs from the computed one: the
    // typed one is kept in the grid and in the pictures.
    bool typedElevationKept = false;
    std::string note;
};

struct BridgePierTable {
    BridgePierType type;
    bool surveyed = false; // hydraulics from the surveyed bridge section
    std::vector<BridgePierRow> rows;
    // What applies to the whole table ("No surveyed bridge section: ...").
    std::vector<std::string> notes;
};

// The bed's long-term lowering in Zone: -(long-term change), the field being
// aggradation (+) or degradation (-), so that degradation deepens the scour.
double longTermLowering(const ScourProjectData& data, int zone);
// The zone's final contraction scour depth, the report's "Final contraction
// scour depth": the safety factor times the contraction scour depth.
double finalContractionScour(const ScourProjectData& data, const ScourResults& results, int zone);

// The pier type's texts parsed; a text that is not a number throws
// "Error in input: " + the field's name.
BridgePierType readBridgePierType(const ScourProjectText& text);

// The scour at every pier of the grid (rows with a distance). Data is the
// project read (readProject) and Results the run's (computeScour).
BridgePierTable computeBridgePiers(
    const ScourProjectText& text, const ScourProjectData& data, const ScourResults& results);

// Writes each computed elevation into the pier grid's computed column, and
// into its elevation column when that is blank or still holds the elevation
// computed last; a typed elevation is kept (and the row marked
// typedElevationKept). Returns whether a text changed.
bool writePierElevations(ScourProjectText& text, BridgePierTable& table);

// The table as report lines (unnumbered), in the project's units: a heading,
// the column heads, a row per pier, the notes.
std::vector<std::string> bridgePierReportLines(const BridgePierTable& table, UnitOption unit);

} // namespace scour
