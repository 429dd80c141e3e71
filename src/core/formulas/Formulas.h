#pragma once
// Critical (incipient motion) velocity of a non-cohesive bed and its inverse,
// the clear-water contraction scour flow depth, as HEC-18 states them:
//
//   Neill's competent velocity (the curves of HEC-18 fitted in three ranges
//   of the median size D50):
//     D50 >= 0.1 ft:          Vc = 11.5 y^0.167 D50^(1/3)
//     D50 <= 0.001 ft:        Vc = sqrt(y)
//     otherwise:              Vc = 11.5 y^(0.123 / D50^0.2) D50^0.35
//   Laursen's critical velocity:
//                             Vc = 11.17 y^(1/6) (1.25 D50)^(1/3)
//
// The clear-water depth y2 is the depth at which q / y2 equals Vc(y2).
//
// Everything is in internal English units: depths and sizes in ft, velocities
// in fps, unit width discharges in cfs/ft. Fractional powers go through
// `Power`, so a negative depth or size throws "Error in x^y with x negative
// and y not an integer" (also the square root of a negative depth).
//
// Used by the critical velocity calculator and by the contraction scour
// engine; header only, so a user needs nothing beyond scour_support.

#include "support/MathU.h"

#include <cmath>

namespace scour {

// Bounds of the three ranges of Neill's curves, ft.
constexpr double kNeillCoarseD50 = 0.1;
constexpr double kNeillFineD50 = 0.001;

// Neill's critical velocity (fps) for flow depth Y (ft) over bed material of
// median size D50 (ft).
inline double NeillCriticalVelocity(double y, double d50)
{
    if (d50 >= kNeillCoarseD50)
        return 11.5 * Power(y, 0.167) * Power(d50, 1.0 / 3.0);
    if (d50 <= kNeillFineD50)
        return y < 0.0 ? Power(y, 0.5) : std::sqrt(y);
    return 11.5 * Power(y, 0.123 / Power(d50, 0.2)) * Power(d50, 0.35);
}

// Laursen's critical velocity (fps) for flow depth Y (ft) and median size D50
// (ft).
inline double LaursenCriticalVelocity(double y, double d50)
{
    return 11.17 * Power(y, 1.0 / 6.0) * Power(1.25 * d50, 1.0 / 3.0);
}

// Clear-water contraction scour flow depth (ft) by Neill's curves for unit
// width discharge Q (cfs/ft) and median size D50 (ft). The fine range is the
// published fit for silts, (q / (2.84 D50^0.15))^0.67.
inline double NeillClearWaterDepth(double q, double d50)
{
    if (d50 >= kNeillCoarseD50)
        return Power(q / (11.5 * Power(d50, 1.0 / 3.0)), 0.856898029134533); // 1 / 1.167
    if (d50 <= kNeillFineD50)
        return Power(q / (2.84 * Power(d50, 0.15)), 0.67);
    return Power(q / (11.5 * Power(d50, 0.35)), 1.0 / (1.0 + 0.123 / Power(d50, 0.2)));
}

// Clear-water contraction scour flow depth (ft) by Laursen's equation for
// unit width discharge Q (cfs/ft) and median size D50 (ft).
inline double LaursenClearWaterDepth(double q, double d50)
{
    return Power(0.0077 * q * q / Power(1.25 * d50, 2.0 / 3.0), 3.0 / 7.0);
}

} // namespace scour
