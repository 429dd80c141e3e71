#include "pier/PierFactors.h"

#include "support/MathU.h"

#include <cmath>

namespace scour {

namespace {

constexpr double kG = 32.2; // ft/s^2

// Above this ratio of depth to width the structure scours as if the flow
// were no deeper (HEC-18 limits the depth for pile caps and pile groups).
constexpr double kDepthLimitRatio = 3.5;

double froude(double velocity, double depth)
{
    return velocity / std::sqrt(kG * depth);
}

} // namespace

double EffectiveNoseFactor(double theta, double K1)
{
    return theta > 5.0001 ? 1.0 : K1;
}

double AttackAngleFactor(double width, double length, double theta)
{
    double r = length / width;
    if (r > 12.0)
        r = 12.0;
    return Power(CosDeg(theta) + r * SinDeg(theta), 0.65);
}

WidePierLimits WidePierFactorLimits(double depth, double velocity, double width, double D50)
{
    WidePierLimits limits;
    limits.deepFlow = depth / width > 0.8;
    limits.fineBed = width / D50 < 50.0;
    limits.fastFlow = froude(velocity, depth) >= 1.0;
    return limits;
}

double WidePierFactor(double depth, double velocity, double width, double D50)
{
    const double f = froude(velocity, depth);
    double kw = 1.0;
    if (f < 1.0)
        kw = 2.58 * Power(depth / width, 0.34) * Power(f, 0.65);
    const WidePierLimits limits = WidePierFactorLimits(depth, velocity, width, D50);
    if (limits.deepFlow || limits.fineBed || limits.fastFlow || kw > 1.0)
        kw = 1.0;
    return kw;
}

double PierStemShieldingFactor(double h1, double f, double a)
{
    const double r = h1 / a;
    const double q = f / a;
    return (0.4075 - 0.0669 * q) - (0.4271 - 0.0778 * q) * r + (0.1615 - 0.0455 * q) * r * r
        - (0.0269 - 0.012 * q) * r * r * r;
}

double PileCapEquivalentWidth(double T, double apc, double h2, double y2)
{
    double y = y2;
    if (y2 > kDepthLimitRatio * apc)
        y = kDepthLimitRatio * apc;
    const double h = h2 / y;
    return apc * std::exp(-2.705 + 0.51 * std::log(T / y) - 2.783 * h * h * h + 1.751 / std::exp(h));
}

double PileGroupProjectedWidth(double theta, int Na, int NL, double Sa, double SL, double Pa, double PL, double K1p)
{
    if (theta < 0.0001)
        return Na * Pa;
    const double sinT = SinDeg(theta);
    const double cosT = CosDeg(theta);
    const double w = std::fabs(sinT) * SL; // shift of one row in projection
    const double c = cosT * Sa; // projected column spacing
    // Round piles of one size project their diameter; other piles the
    // projection of their rectangle.
    double b = cosT * Pa + sinT * PL;
    if (K1p < 1.02 && std::fabs(Pa - PL) < 0.1)
        b = Pa;
    if (w >= b)
        return b + c * (Na - 1) + b * (NL - 1);
    if (w + b <= c)
        return b + (b + w) * (Na - 1) + w * (NL - 1);
    return b + c * (Na - 1) + sinT * SL * (NL - 1);
}

double PileSpacingFactor(double Sa, double Pa, double aproj)
{
    const double s = Sa / Pa;
    if (s <= 1.0)
        return 1.0;
    // Beyond seven pile widths the piles no longer interact.
    const double sLimited = s > 7.0001 ? 7.0 : s;
    return 1.0 - (4.0 / 3.0) * (1.0 - Pa / aproj) * (1.0 - Power(sLimited, -0.6));
}

double AlignedRowsFactor(double Sa, double Pa, int NL, int Na, double theta)
{
    const double s = Sa / Pa;
    if (s <= 1.0 || theta > 0.0001 || Na == 1)
        return 1.0;
    const double spacingTerm = 2.4 - 1.1 * s + 0.1 * s * s;
    if (NL <= 6)
        return 0.9 + 0.1 * NL - 0.0714 * (NL - 1) * spacingTerm;
    return 1.5 - 0.357 * spacingTerm;
}

double PileGroupHeightFactor(double apg, double h3, double y3)
{
    double y = y3;
    if (y3 > kDepthLimitRatio * apg)
        y = kDepthLimitRatio * apg;
    const double r = h3 / y;
    if (r >= 1.0)
        return 1.0;
    const double poly = 3.08 * r - 5.23 * r * r + 5.25 * r * r * r - 2.1 * r * r * r * r;
    return Power(poly, 1.5384615384615385); // 1 / 0.65
}

} // namespace scour
