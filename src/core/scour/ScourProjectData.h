#pragma once
// The numeric form of an abutment or culvert project, built from the text
// form by readProject (ProjectReader.h) before every run and every save.
//
// Every value is in internal English units: ft, cfs, psf, fps, cfs/ft, sf,
// degrees. Per-zone rows are ZoneValues indexed left / channel / right; rows
// marked (L/R) exist only at the two abutments (culvert: side walls) and leave
// the channel element 0. Values marked "when ..." are read only when that
// option says the user gives them; otherwise they stay 0 / false.

#include "scour/ActualSection.h"
#include "scour/ScourOptions.h"
#include "scour/ZoneValues.h"

#include <string>
#include <vector>

namespace scour {

// One pier typed on the "Pier Data" page from the pier module's report.
struct PierEntry {
    std::string pierId; // as typed, may be empty
    double pierScourElevation = 0.0; // ft, total pier scour elevation
    double pierDistance = 0.0; // ft, left abutment face to pier centreline
};

// Abutment type (L/R) values. In the culvert window the left value is the
// culvert type (1 rectangular, 2 arched) and the right one is not used.
constexpr double AbutmentVertical = 1.0;
constexpr double AbutmentWingwall = 2.0;
constexpr double AbutmentSpillThrough = 3.0;
constexpr double CulvertRectangular = 1.0;
constexpr double CulvertArched = 2.0;

struct ScourProjectData {
    ScourOptions options;

    // Project Info
    double safetyFactor = 0.0; // applied to contraction and abutment scour depths

    // Approach section
    ZoneValues Q1; // cfs, discharge
    ZoneValues W1; // ft, flow top width
    ZoneValues y1; // ft, hydraulic depth (flow area / top width)
    ZoneValues D50approach; // ft, median grain size
    ZoneValues tauCritical; // psf, when shearSource = User
    ZoneValues tauBoundary; // psf, when shearSource = User
    ZoneFlags liveBed; // when scourTypeSource = User (culvert: always clear water)
    ZoneValues k2; // sediment transport parameter, when k2Source = User
    ZoneValues bankSlopeZ; // (L/R) horizontal / vertical
    double energySlope = 0.0;
    double approachWS = 0.0; // ft, read only when the approach section has points

    // Downstream bridge data (culvert: at the datum point inside the culvert)
    double dsWS = 0.0; // ft
    ZoneValues Q2hecras; // cfs, HEC-RAS discharge under the bridge
    ZoneValues Q2; // cfs, override discharge; a blank field takes Q2hecras
    ZoneValues A2; // sf, waterway area normal to the flow
    ZoneValues W2; // ft, top width normal to the flow (culvert: flow width)
    ZoneValues lowChordDS; // ft, low chord (culvert crown) elevation, downstream side
    ZoneValues abutmentType; // (L/R) 1 vertical, 2 wingwall, 3 spill-through; culvert left: 1 rectangular, 2 arched
    ZoneValues setback; // (L/R) ft, abutment (toe) to channel edge, negative into the channel
    ZoneValues D50bridge; // ft
    ZoneValues longTermChange; // ft, aggradation (+) / degradation (-); echoed only
    ZoneValues q2; // cfs/ft, when unitDischargeSource = User
    ZoneValues Vc2; // fps, when criticalVelocitySource = User
    ZoneValues Vface; // (L/R) fps, when twoDVelocity = User
    ZoneValues Vave; // (L/R) fps, when twoDVelocity = User

    // Upstream bridge data
    double usWS = 0.0; // ft
    ZoneValues lowChordUS; // ft, low chord (culvert crown) elevation, upstream side
    ZoneValues X1; // (L/R) abutment window only; only X1/X2 is used
    ZoneValues X2; // (L/R) abutment window only
    ZoneValues skewAngle; // (L/R) degrees, flow direction to embankment centreline
    std::string lateralMigration; // the answer as typed ("Yes", "No", ...); echoed only

    // Pier data (placing piers in drawings only)
    double leftAbutmentOffset = 0.0; // ft, left water edge to left abutment face; blank = 0
    std::vector<PierEntry> piers; // at most 50, in grid order
    bool hasPiers = false;

    // Actual sections (drawings and section tools only)
    ActualSection ApproachSection;
    ActualSection BridgeSection;
    DeckProfile BridgeDeck;

    // Derived by the reader after parsing
    ZoneValues y0; // ft, A2 / W2; a zone with W2 <= 0.0001 takes the channel's A2 / W2
    ZoneValues usDepth; // ft, (usWS - dsWS) + y0
    ZoneValues lowChordSubmergence; // ft, dsWS - lowChordDS when dsWS >= lowChordDS, else 0
                                    // (culvert: left and right take the channel's value)
    ZoneValues X1overX2; // (L/R) abutment window only; inf or nan when X2 = 0
};

} // namespace scour
