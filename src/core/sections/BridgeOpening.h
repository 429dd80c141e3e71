#pragma once
// The flow through a bridge opening at a water surface: per zone (left
// overbank, channel, right overbank), the top width and the waterway area of
// the water between the ground of the bridge section and the lower of the
// water surface and the deck's underside, less what the piers standing in
// the water take; the split of the discharge through the opening among the
// zones by their conveyance; the deck's low chord over each zone's opening;
// and the flow over the road of a bridge whose deck is overtopped.
//
// The opening is found as the bridge flow geometry tool finds it: the deck's
// underside is the deck's low chord raised to the ground where it lies below
// it at a deck point, every segment of it is cut at the bank stations, and a
// segment whose two ends rest on the ground is closed (road embankment,
// abutment). The ends of the surveyed section are walls: no water stands
// beyond the first and last ground points, whatever the deck covers there.
// Only the stretch under the deck counts.
//
// A pier standing in the water of an opening (its station inside it, water
// above the ground there) takes its width from the zone's top width and its
// width times the depth at its station from the zone's area (HEC-18: the
// width under the bridge is the width less the piers). Its two sides add
// twice that depth to the zone's wetted perimeter.
//
// Conveyance: K = A R^(2/3) / n with R = A / P, P the wetted perimeter of the
// zone's water: the ground under water and, where the water presses against
// the deck, the wetted underside, and the pier sides (Manning's constant is
// the same for every zone and cancels in the split). The boundaries between
// the zones, the section's end walls and the vertical faces of the deck
// (abutment faces) add nothing: the perimeter only weighs the zones against
// each other.
//
// Everything is in the units of the section and deck given (ft or m, both
// in one unit); nothing is converted.

#include "scour/ActualSection.h"
#include "scour/ZoneValues.h"
#include "support/VertList.h"

#include <vector>

namespace scour {

struct OpeningPier {
    double station = 0.0; // of its centerline on the bridge section
    double width = 0.0; // normal to the flow
};

struct BridgeOpening {
    // The water between the ground and the lid, before the piers.
    ZoneValues grossTopWidth;
    ZoneValues grossArea;
    // What the piers standing in each zone's water take, and how many they are.
    ZoneValues pierWidth;
    ZoneValues pierArea;
    ZoneArray<int> pierCount { { 0, 0, 0 } };
    // Less the piers: HEC-18's width and waterway area under the bridge.
    ZoneValues topWidth;
    ZoneValues area;
    ZoneValues wettedPerimeter;
    // The length of each zone's opening (where the deck's underside stands
    // above the ground, water or not) and the deck's own low chord averaged
    // over it; the low chord is NaN for a zone without an opening.
    ZoneValues openingLength;
    ZoneValues lowChord;
    // The lowest point of the deck's own low chord over the whole opening;
    // NaN when the deck has no opening.
    double lowestLowChord = 0.0;
};

// Throws "The section needs at least two points" and "The deck needs at
// least two points"; "X out of range in InsertAtX" for a bank station outside
// the deck.
BridgeOpening bridgeOpening(
    const ActualSection& section, const DeckProfile& deck, const std::vector<OpeningPier>& piers, double waterSurface);

// The discharge Q through the opening split among the zones by their
// conveyance with the Manning n of each zone; a zone without water gets 0.
// All of Q goes to the zones with water (none when no zone has any).
ZoneValues splitByConveyance(const BridgeOpening& opening, const ZoneValues& n, double q);

// ---- Flow over the road ------------------------------------------------------------

// The broad-crested weir coefficient C of Q = C L H^1.5 for a roadway: 2.6 in
// English units (ft^0.5/s), 1.44 in SI units (m^0.5/s).
constexpr double RoadWeirCoefficientEnglish = 2.6;
constexpr double RoadWeirCoefficientSI = 1.44;

struct WeirFlow {
    double crest = 0.0; // the lowest point of the weir's crest
    double length = 0.0; // of the crest below the energy grade
    double discharge = 0.0; // Q = C * integral of H^1.5 over that length
};

// The flow over a road whose crest is the deck's high chord (X = station,
// Y = elevation) under the energy grade E upstream: Q = C integral (E -
// z(x))^1.5 dx over the parts of the crest below E, the crest straight
// between its points. No submergence correction. Throws "The deck needs at
// least two points".
WeirFlow roadWeirFlow(const TVertList& highChord, double energyGrade, double coefficient);

} // namespace scour
