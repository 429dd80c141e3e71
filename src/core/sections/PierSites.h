#pragma once
// Where each pier of a bridge stands and what flows past it, on the surveyed
// bridge section under the deck (the abutment window's "Actual Sections"):
//
// - the station of pier i: (left bank station of the bridge section - left
//   setback) + (its distance from the left abutment face - the spill-through
//   offset), where the pictures draw it;
// - its zone: left overbank below the left bank station, right overbank
//   beyond the right bank station, else the channel (a pier on a bank
//   stands in the channel);
// - the local depth y(x) = min(WSu, low chord at x) - ground at x where
//   positive: the water surface upstream, under the deck's underside where
//   the deck presses on the flow;
// - the local velocity by conveyance within the pier's zone of the opening,
//   n constant in a zone: V(x) = Qz y(x)^(2/3) / integral of y^(5/3) dx over
//   the zone's opening, Qz the zone's discharge under the bridge;
// - or, for "channel maxima" (HEC-18's advice where the thalweg may move),
//   the largest depth in the channel and the largest local velocity there.
//
// The opening is the stretch under the deck (the whole section when no deck
// points are given); beyond the section's first and last points no water
// stands. y(x) is linear between the section's and the deck's points and the
// points where the water surface or the ground meets the low chord, so the
// integral is exact piece by piece. Everything in one length unit.

#include "scour/ActualSection.h"
#include "scour/ZoneValues.h"

#include <limits>
#include <vector>

namespace scour {

enum class PierHydraulicsChoice { LocalValues, ChannelMaxima };

// The ground at X, straight between the section's points; NaN outside them.
double groundAt(const ActualSection& section, double x);
// The deck's underside at X; +infinity without deck points, NaN outside them.
double lowChordAt(const DeckProfile& deck, double x);
// y(x), 0 where the ground, the deck or the section's ends close the opening.
double localDepth(const ActualSection& section, const DeckProfile& deck, double waterSurface, double x);
// The integral of y(x)^(5/3) from X0 to X1 (X0 <= X1).
double depthPowerIntegral(
    const ActualSection& section, const DeckProfile& deck, double waterSurface, double x0, double x1);
// The largest y(x) for X0 <= x <= X1, 0 when no water stands there.
double largestDepth(const ActualSection& section, const DeckProfile& deck, double waterSurface, double x0, double x1);

// 1 left overbank, 2 channel, 3 right overbank.
int zoneAtStation(const ActualSection& section, double x);
// The stations the zone spans on the section: from its first point to the
// left bank, bank to bank, from the right bank to its last point.
void zoneLimits(const ActualSection& section, int zone, double& x0, double& x1);

struct PierSite {
    double station = 0.0;
    int zone = 2;
    double ground = std::numeric_limits<double>::quiet_NaN(); // NaN off the section
    double depth = 0.0; // y1
    double velocity = 0.0; // V1; 0 where the zone holds no water
};

// The site of a pier at Station, ZoneDischarge the discharge of each zone
// under the bridge.
PierSite pierSite(const ActualSection& section, const DeckProfile& deck, double waterSurface, double station,
    const ZoneValues& zoneDischarge, PierHydraulicsChoice choice);

} // namespace scour
