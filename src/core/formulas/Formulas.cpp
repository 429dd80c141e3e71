/*
 * Evaluates the scour formulas declared in Formulas.h in internal English units; each is a direct
 * formula except the arched culvert depth, which is solved by Newton's method. The critical
 * velocities feed the live-bed tests, the clear-water depths and ArmoringFactor. The three
 * arched-culvert helpers share the equation number that archedCulvertEquation picks, so the
 * residual and its slope must be called with the same number. Most fractional powers go through
 * Power, so a negative depth or size throws instead of giving NaN.
 */
#include "formulas/Formulas.h"

#include "support/Error.h"
#include "support/MathU.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace scour {

double hec18CriticalVelocity(double y, double d)
{
    return kCriticalVelocityKu * Power(y, 1.0 / 6.0) * Power(d, 1.0 / 3.0);
}

double NeillCriticalVelocity(double y, double d50)
{
    // The coarse test comes first, so a D50 of exactly 0.1 ft takes the coarse curve. In the
    // middle range the depth exponent varies with size: for D50 = 0.01 ft it is 0.123 / 0.398 ≈
    // 0.309.
    if (d50 >= kNeillCoarseD50)
        return kNeillCoefficient * Power(y, 0.167) * Power(d50, 1.0 / 3.0);
    if (d50 <= kNeillFineD50)
        return y < 0.0 ? Power(y, 0.5) : std::sqrt(y);
    return kNeillCoefficient * Power(y, 0.123 / Power(d50, 0.2)) * Power(d50, 0.35);
}

double LaursenCriticalVelocity(double y, double d50)
{
    // For D50 = 0.008 ft this evaluates HEC-18's velocity at D = 0.01 ft.
    return hec18CriticalVelocity(y, kLaursenSizePerD50 * d50);
}

double criticalShearStress(double d50)
{
    return kCriticalShearPerD50 * d50;
}

double boundaryShearStress(double y, double slope)
{
    return kUnitWeightWater * y * slope;
}

bool liveBedByVelocity(double velocity, double criticalVelocity)
{
    return velocity > criticalVelocity;
}

bool liveBedByShear(double boundaryShear, double criticalShear)
{
    return boundaryShear > criticalShear;
}

double NeillClearWaterDepth(double q, double d50)
{
    // Each branch inverts q = Vc(y) · y for its range: with Vc = C y^m D^p this gives y = (q / (C
    // D^p))^(1 / (1 + m)).
    if (d50 >= kNeillCoarseD50)
        return Power(q / (kNeillCoefficient * Power(d50, 1.0 / 3.0)), 0.856898029134533); // 1 / 1.167
    if (d50 <= kNeillFineD50)
        return Power(q / (kNeillFineClearWaterCoefficient * Power(d50, 0.15)), 0.67);
    return Power(q / (kNeillCoefficient * Power(d50, 0.35)), 1.0 / (1.0 + 0.123 / Power(d50, 0.2)));
}

double LaursenClearWaterDepth(double q, double d50)
{
    // Squaring q / y = Ku y^(1/6) Dm^(1/3) leaves y^(7/3) proportional to q^2 / Dm^(2/3), which is
    // why the 3/7 power appears.
    return Power(kLaursenClearWaterKu * q * q / Power(kLaursenSizePerD50 * d50, 2.0 / 3.0), 3.0 / 7.0);
}

int archedCulvertEquation(double d50)
{
    if (d50 >= kNeillCoarseD50)
        return 7;
    if (d50 < kNeillFineD50)
        return 5;
    return 6;
}

double archedCulvertResidual(int equation, double y, double d50, double k, double q)
{
    switch (equation) {
    case 7:
        // Each case is Neill's velocity for the matching range times the reduced depth y - k,
        // minus q; with k = 0 the root is Neill's ordinary clear-water depth.
        return kNeillCoefficient * Power(d50, 0.333) * Power(y, 0.167) * (y - k) - q;
    case 5:
        return (y - k) * Power(y, 0.5) - q;
    default: {
        const double m = 0.123 / Power(d50, 0.2);
        return kNeillCoefficient * Power(d50, 0.35) * Power(y, m) * (y - k) - q;
    }
    }
}

double archedCulvertResidualSlope(int equation, double y, double d50, double k)
{
    switch (equation) {
    case 7: // 13.4205 = 11.5 x 1.167, 1.9205 = 11.5 x 0.167
        // Each case is the derivative in y of the residual above; in the default case d/dy [y^m (y
        // - k)] = (m + 1) y^m - m k y^(m - 1).
        return 13.4205 * Power(d50, 0.333) * Power(y, 0.167) - 1.9205 * Power(d50, 0.333) * k * Power(y, -0.833);
    case 5:
        return 1.5 * Power(y, 0.5) - 0.5 * k * Power(y, -0.5);
    default: {
        const double m = 0.123 / Power(d50, 0.2);
        return kNeillCoefficient * Power(d50, 0.35) * ((m + 1.0) * Power(y, m) - m * k * Power(y, m - 1.0));
    }
    }
}

double archedCulvertClearWaterDepth(double g, double q, double d50, double y0, double crown)
{
    // Capping d at the crown keeps d / crown at most 1, so k is at most crown / 3: y0 = 6, crown =
    // 4 gives d = 4 and k ≈ 1.333, while y0 = 2 gives k ≈ 0.167.
    const double d = std::min(y0, crown);
    const double k = d * (d / crown) * (d / crown) / 3.0;

    const int equation = archedCulvertEquation(d50);
    const std::string failure = "After 100 cycle can not solve Equation " + std::to_string(equation);

    constexpr int MaxEvaluations = 101; // the first and 100 corrections
    constexpr double Tolerance = 0.001;
    // Iteration starts at five times the rectangular depth and stops once |residual| is below
    // 0.001 cfs/ft; the 101st evaluation is the one made after 100 corrections.
    double y = 5.0 * g;
    for (int evaluation = 1;; ++evaluation) {
        const double f = archedCulvertResidual(equation, y, d50, k, q);
        if (std::fabs(f) < Tolerance)
            break;
        if (evaluation == MaxEvaluations)
            RaiseError(failure);
        const double slope = archedCulvertResidualSlope(equation, y, d50, k);
        if (equation == 6 && std::fabs(slope) <= 1e-10)
            RaiseError("Numberical unstable");
        y -= f / slope;
        // A zero derivative (or a non-finite function value) leaves no
        // finite next guess: the equation cannot be solved from here.
        if (!std::isfinite(y))
            RaiseError(failure);
    }
    // A root below the rectangular culvert's depth G is raised to G.
    return std::max(y, g);
}

bool bedArmors(double D50, double D95)
{
    return !(D50 < kArmoringSmallestD50 || D95 < kArmoringSmallestD95);
}

double sheppardCriticalShearVelocity(double D50mm)
{
    // The two forms meet at 1 mm: 0.0377 + 0.041 = 0.0787, and 0.1 - 0.0213 = 0.0787. These use
    // std::pow and std::sqrt rather than Power.
    return D50mm < kSheppardCoarseD50mm ? 0.0377 + 0.041 * std::pow(D50mm, 1.4)
                                        : 0.1 * std::sqrt(D50mm) - 0.0213 / D50mm;
}

double sheppardCriticalVelocity(double ustarC, double y1, double D50)
{
    return 5.75 * ustarC * std::log10(5.53 * y1 / D50);
}

double pierIncipientVelocity(double d, double width, double criticalVelocity)
{
    return kIncipientCoefficient * Power(d / width, kIncipientExponent) * criticalVelocity;
}

double ArmoringFactor(double width, double velocity, double depth, double D50, double D95)
{
    if (!bedArmors(D50, D95))
        return 1.0;
    // Critical velocities and the approach velocities at which scour starts
    // at the pier.
    const double vc50 = hec18CriticalVelocity(depth, D50);
    const double vi50 = pierIncipientVelocity(D50, width, vc50);
    const double vc95 = hec18CriticalVelocity(depth, D95);
    const double vi95 = pierIncipientVelocity(D95, width, vc95);
    // When Vc50 does not exceed Vi95 by the tolerance, the denominator below would be zero or
    // negative, so the bed is treated as not armoring.
    if (vc50 <= vi95 - kArmoringVelocityTolerance)
        return 1.0;
    double vr = (velocity - vi50) / (vc50 - vi95);
    // A negative ratio is raised to 0 because Power would throw on a negative base with the 0.15
    // power.
    if (vr < 0.0)
        vr = 0.0;
    const double k4 = kArmoringSmallestFactor * Power(vr, 0.15);
    // K4 rises above 0.4 only when VR exceeds 1: VR = 100 gives 0.4 × 1.995 ≈ 0.80. A VR below 1,
    // or 0, is raised to 0.4.
    return k4 < kArmoringSmallestFactor ? kArmoringSmallestFactor : k4;
}

} // namespace scour
