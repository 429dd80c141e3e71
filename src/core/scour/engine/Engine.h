#pragma once
// The abutment and contraction scour engine: a pure computation from the
// numeric form of a project to every value of a run.
//
// A run is a fixed chain, each stage over all zones before the next starts:
//   1. approach section parameters and the live bed / clear water decision
//      (velocity, unit discharge, Froude number, shear stresses, k2);
//   2. the bridge (culvert) section: adjusted depths, setback categories,
//      characteristic velocities, pressure flow, live bed and clear water
//      contraction scour flow depths, critical velocity, contraction scour;
//   3. abutment (side wall) scour: Kv, Kf, Kt, Ke, safety factor, the 5 ft
//      minimum and the control scour elevation.
// The culvert window replaces single steps: all-or-none pressure flow, the
// largest Kp in every zone, the arched culvert clear water depth by Newton
// iteration and a shape factor of 1.
//
// Everything is in internal English units (ft, cfs, psf, fps, cfs/ft).
// Divisions that no rule guards yield infinities or undefined values, which
// flow on into later values and the report. Fractional powers go through
// `Power`; a negative base with a fractional exponent throws scour::Error, as
// do the arch equation failures; nothing else stops a run. The engine shows
// nothing: the warnings a run must show are returned with their titles.

#include "formulas/Formulas.h"
#include "scour/ScourProjectData.h"
#include "scour/WindowKind.h"

#include <string>
#include <vector>

namespace scour {

// The engine's zero threshold: a width, depth or setback not above it counts
// as zero.
constexpr double ZeroThreshold = 0.0001;
// The smallest control abutment scour depth, ft.
constexpr double MinimumAbutmentScour = 5.0;
// Critical velocity marker of a zone where it does not apply (shown "N/A").
constexpr double NotApplicable = -99.0;

// Setback classes of an abutment (side wall).
enum SetbackCategory : int {
    SetbackShort = 1,
    SetbackLong = 2,
    SetbackMedium = 3,
    SetbackShortNarrowOverbank = 4,
};
// "Short Setback", "Long Setback", "Medium Setback", "Short Setback" for 1..4.
const std::string& setbackCategoryText(int category);

// A message the run shows in an information box without stopping.
struct ScourWarning {
    std::string text;
    std::string title;
    bool operator==(const ScourWarning&) const = default;
};

extern const char* const OverbankVelocityWarningText; // title "Warning"
extern const char* const LiveBedD50WarningText; // title "Warning!"

// A scour depth beyond any physical meaning: deeper than 1,000 ft, or more
// than 100 times the flow depth of its zone under the bridge. Such a depth
// comes from input that is wrong (a width near zero, a discharge or a depth
// off by orders of magnitude); the run goes on with what the equations give,
// the report and the window warn, and the scour picture is not drawn.
constexpr double MeaningfulScourDepth = 1000.0; // ft
constexpr double MeaningfulScourDepthRatio = 100.0;

// Whether a scour depth is beyond any physical meaning for a zone whose flow
// depth is FlowDepth (both ft); a depth that is not a number is not (the
// report shows it as such).
bool beyondPhysicalMeaning(double scourDepth, double flowDepth);

struct UnphysicalScourDepth {
    std::string what; // "contraction scour depth of the channel", "final abutment scour depth at the left abutment"
    double depth = 0.0; // ft
    double flowDepth = 0.0; // ft: the zone's adjusted flow depth under the bridge
    bool operator==(const UnphysicalScourDepth&) const = default;
};

// "contraction scour depth of the channel 3.2E17 ft (flow depth 5.3 ft)", in
// the units of Option.
std::string unphysicalScourDepthText(const UnphysicalScourDepth& depth, UnitOption option);
// The first line of the warning: "Scour deeper than 1000 ft or 100 times the
// flow depth is beyond any physical meaning: check the input." (304.8 m in
// metric SI units).
std::string unphysicalScourHeading(UnitOption option);

struct ScourResults {
    WindowKind kind = WindowKind::Abutment;

    // Approach section (per zone). tauCritical, tauBoundary, liveBed and k2
    // are the values the run used: typed or computed.
    ZoneValues V1, Vc1, q1, Fr1;
    ZoneValues tauCritical, tauBoundary;
    ZoneFlags liveBed;
    ZoneValues k2;
    double Q1total = 0.0;

    // Bridge (culvert) section and contraction scour (per zone).
    double Q2total = 0.0;
    ZoneValues y0adj;
    ZoneArray<int> setbackCategory; // left and right only
    ZoneValues V2;
    ZoneValues Vshort, Vlong; // medium setback sides only
    bool overbankVelocityWarning = false;
    ZoneFlags pressureFlow;
    ZoneValues lowChordHeight, Kp;
    ZoneValues q2; // typed or computed
    ZoneValues y2LiveBed, y2ClearWater, y2;
    ZoneValues Vc2; // typed or computed; NotApplicable where it does not apply
    ZoneValues y2adj, ysAdj, contractionScourElevation;

    // Abutment (side wall) scour, left and right only.
    ZoneFlags floodReachesAbutment;
    ZoneValues Kv, Kf, Kt, Ke;
    ZoneValues y2a, y2aAdj, ysa, ysaFinal;
    ZoneFlags minimumApplied;
    ZoneValues ysControl, controlScourElevation;

    // The contraction scour depths (ys) of the zones and the final abutment
    // (side wall) scour depths beyond any physical meaning, in this order.
    std::vector<UnphysicalScourDepth> unphysical;

    // The messages to show, in the order the run meets them: the D50 warnings
    // of the live bed depth step during the computation, then the overbank
    // velocity warning and the warning of unphysical scour depths (title
    // "Warning": the heading and one line per depth) after the report.
    std::vector<ScourWarning> warnings;
};

// The whole computation of a run in the window of Kind.
ScourResults computeScour(const ScourProjectData& data, WindowKind kind);

// The stages, for callers that need only part of a run (the "Scour Parameter
// table" runs the first alone). Each reads the results of the stages before.
void computeApproachParameters(const ScourProjectData& data, ScourResults& results);
void computeContractionScour(const ScourProjectData& data, WindowKind kind, ScourResults& results);
void computeAbutmentScour(const ScourProjectData& data, WindowKind kind, ScourResults& results);

// The clear water contraction scour flow depth of an arched culvert zone,
// archedCulvertClearWaterDepth, is with the other critical velocity and
// clear-water formulas in formulas/Formulas.h (included above): the engine
// calls it with the channel's upstream crown elevation as the crown.

} // namespace scour
