#pragma once
// Local scour at a bridge pier by the HEC-18 pier equation
//   ys = 2.0 K1 K2 K3 K4 (a/y1)^0.65 Fr1^0.43 y1
// for a single stem (option 1), a wide pier in shallow water (option 5), and
// by superposition of scour components for an exposed footing or pile cap
// (option 2) and for a pile cap over an exposed pile group (option 4).
//
// Every function takes the parsed input (feet, fps, degrees) and returns the
// results in the same units. They throw the program's error for the stops of
// the complex foundations and for a negative base under a fractional power.

#include "pier/PierFactors.h"
#include "pier/PierInput.h"

namespace scour {

// Which advisory line group option 1 writes for a round-nosed pier aligned
// with the flow whose scour exceeds the usual limits of HEC-18.
enum class PierScourLimit {
    None,
    Above24AtLowFroude, // Fr1 <= 0.8 and ys/a > 2.4
    Between24And3, // Fr1 > 0.8 and 2.4 < ys/a < 3
    Above3, // Fr1 > 0.8 and ys/a > 3
};

struct PierResults {
    double Fr1 = 0; // Froude number of the approach flow
    double K1prime = 0; // K1' nose factor after the angle rule
    double K2 = 0; // override or computed
    double K4 = 0; // override or computed
    double Kw = 0; // wide pier factor (option 5; cap component of 2 and 4)
    double Vc = 0; // velocity of critical flow sqrt(g y)
    double ys = 0; // total local scour depth

    // Complex foundations.
    double Khpier = 0; // stem shielding factor
    double ys_pier = 0; // stem component
    double y2 = 0; // depth adjusted for half the stem scour
    double V2 = 0; // velocity adjusted likewise
    double yf = 0; // option 2: footing top after half the stem scour
    double Vf = 0; // option 2: velocity below the footing top
    double Fr2 = 0; // Froude number of the footing or cap flow
    double K1fprime = 0; // footing or cap nose factor after the angle rule
    double K2f = 0;
    double K4f = 0;
    double h2 = 0; // option 4: cap bottom after half the stem scour
    double apcStar = 0; // option 4: a*pc, equivalent cap width
    double ys_pc = 0; // footing or cap component
    double aproj = 0; // sum of non-overlapping projected pile widths
    double Ksp = 0;
    double Km = 0;
    double apgStar = 0; // a*pg, effective pile group width
    double K1pprime = 0; // pile nose factor after the angle rule
    double y3 = 0;
    double V3 = 0;
    double K4pg = 0;
    double Fr3 = 0;
    double h3 = 0; // pile group top above the lowered bed
    double Khpg = 0; // pile group height factor
    double ys_pg = 0; // pile group component

    // What the report says besides the values.
    bool stemInWater = true; // option 4: y1 > h1
    bool capInWater = true; // option 4: h1 - T < y1
    PierScourLimit limit = PierScourLimit::None; // option 1
    WidePierLimits wideLimits; // option 5: why Kw was set to 1.0
};

PierResults ComputeOption1Pier(const PierInput& in);
PierResults ComputeWidePier(const PierInput& in);
// Throws "Error! The bottom of footing/pile cap is exposed, use pile group
// option on the project info page" when h1 > T, and "Adjustd depth of flow
// upstream for half pier stem scour still above the footing, use Pier with no
// footing exposed to run" when the footing top stays below the scoured bed.
PierResults ComputeFootingPier(const PierInput& in);
// Throws "Pile group is not exposed, please use pier with exposed footing to
// run" when h1 < T.
PierResults ComputePileGroupPier(const PierInput& in);

// The computation of the input's option. The retired multiple columns option
// throws "Multiple columns option is no longer supported!".
PierResults ComputePier(const PierInput& in);

} // namespace scour
