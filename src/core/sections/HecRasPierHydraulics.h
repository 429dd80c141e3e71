#pragma once
// "Import HEC-RAS hydraulics" of the pier window: the flow depth and
// velocity just upstream of a pier, its width and its skew, from a HEC-RAS
// model's geometry and the steady results of one of its plans.
//
// - The section: the cross section just upstream of the bridge on its reach
//   (the one before the bridge in the geometry file), looked up in the
//   results by its reach and river station.
// - The zone: the part of that section that holds the pier's upstream
//   station, split by the section's bank stations: left overbank below the
//   left bank, right overbank beyond the right bank, else the channel (the
//   banks themselves count as channel).
// - y1 and V1: the depth at the pier's station (the profile's water surface
//   less the ground there) and the local velocity, the zone's flow shared
//   out across the zone by conveyance (PierSites.h), not the zone's average:
//   a pier over the thalweg sees the deeper, faster water.
// - a: the pier's upstream width at the profile's water surface elevation at
//   that section, interpolated in the pier's width table (PierWidthAt).
// - theta: the pier's skew ("Pier Skew"), degrees.
//
// The piers of a bridge are taken from left to right by their upstream
// stations. Values are in the units of the results' unit system and are
// converted to the pier window's unit option for its texts.

#include "readers/HECRasGeometry.h"
#include "readers/HecRasResults.h"
#include "support/Units.h"

#include <cstddef>
#include <string>
#include <vector>

namespace scour {

// The piers of bridge BridgeNumber (1-based) from left to right by their
// upstream stations.
std::vector<HecRasPier> piersFromLeft(const THECRasGeometry& geometry, int bridgeNumber);
// "Pier 1 (sta 2250)": the texts the dialog lists, one per pier of
// piersFromLeft.
std::vector<std::string> pierPickerTexts(const std::vector<HecRasPier>& piers);

struct PierHydraulics {
    std::string reach; // "Baxter River, Lower Reach" (empty for a model without reaches)
    double sectionStation = 0.0; // the cross section just upstream of the bridge
    double pierStation = 0.0; // upstream station of the pier
    int zone = 2; // 1 left overbank, 2 channel, 3 right overbank
    double waterSurface = 0.0;
    double depth = 0.0; // at the pier
    double velocity = 0.0; // local velocity at the pier
    double zoneDepth = 0.0; // hydraulic depth of the zone (HEC-RAS's)
    double zoneVelocity = 0.0; // average velocity of the zone (HEC-RAS's)
    double width = 0.0; // pier width at the water surface
    double skew = 0.0; // degrees
    UnitOption modelUnits = UnitOption::English;
};

// The hydraulics of pier PierIndex (0-based, of piersFromLeft) of bridge
// BridgeNumber for profile Profile (an index of Results.profileNames).
// Errors (scour::Error), RS the bridge's river station:
// - "Bridge RS has no piers", "Bridge RS has no pier 4";
// - "Bridge RS: its reach holds no cross section upstream of it";
// - findSection's and findProfile's errors for a section or profile that is
//   not in the results;
// - "The pier at station 2250 stands in the left overbank of river station
//   45411, which carries no flow in profile Big";
// - "FILE: the unit system 'Furlongs' is not one the program reads".
PierHydraulics pierHydraulics(
    const THECRasGeometry& geometry, const PlanResults& results, int bridgeNumber, int pierIndex, std::size_t profile);

// The texts of the pier window's fields in its unit option: y1, V1 and a
// converted from the model's units and written with at most two decimals,
// theta as it is.
struct PierHydraulicsTexts {
    std::string y1; // Y1Ed
    std::string V1; // V1Ed
    std::string a; // aEd
    std::string theta; // ThetaEd
};
PierHydraulicsTexts pierHydraulicsTexts(const PierHydraulics& hydraulics, UnitOption windowUnits);

// Where the values come from, for the dialog: "River station 45411 (Baxter
// River, Lower Reach), channel: water surface 74.52 ft".
std::string pierHydraulicsSource(const PierHydraulics& hydraulics);

} // namespace scour
