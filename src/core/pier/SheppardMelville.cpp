#include "pier/SheppardMelville.h"

#include "formulas/Formulas.h"
#include "support/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace scour {

namespace {

constexpr double Gravity = 32.2; // ft/s^2
constexpr double MmPerFoot = 304.8;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

SheppardMelvilleResult notApplicable(SheppardMelvilleResult r, const std::string& why)
{
    r.applies = false;
    // The sharp nose's assumption stays said after the reason.
    r.note = r.note.empty() ? why : why + ". " + r.note;
    r.ys = NaN;
    return r;
}

bool positive(double v)
{
    return std::isfinite(v) && v > 0;
}

} // namespace

std::string pierNoseKey(PierNose nose)
{
    switch (nose) {
    case PierNose::Square:
        return "square";
    case PierNose::Round:
        return "round";
    case PierNose::Circular:
        return "circular";
    case PierNose::Sharp:
        return "sharp";
    }
    return {};
}

PierNose pierNoseFromK1(double K1)
{
    // The pick menu writes 1.1 for a square nose and 0.9 for a sharp one;
    // round noses, circular cylinders and groups of cylinders are 1.0.
    constexpr double tolerance = 1e-6;
    if (std::fabs(K1 - 1.1) < tolerance)
        return PierNose::Square;
    if (std::fabs(K1 - 0.9) < tolerance)
        return PierNose::Sharp;
    return PierNose::Round;
}

SheppardMelvilleResult sheppardMelville(
    double y1, double V1, double a, double L, double thetaDegrees, PierNose nose, double D50)
{
    SheppardMelvilleResult r;
    r.aProj = r.Ksf = r.aStar = r.D50mm = r.ustarC = r.Vc = r.Vlp = NaN;
    r.f1 = r.f2 = r.f3 = NaN;

    if (!positive(y1))
        return notApplicable(r, "No flow depth y1 at the pier: the Sheppard-Melville equation does not apply");
    if (!positive(a))
        return notApplicable(r, "No pier width a: the Sheppard-Melville equation does not apply");
    if (!std::isfinite(V1) || V1 < 0)
        return notApplicable(r, "No approach velocity V1: the Sheppard-Melville equation does not apply");
    if (!std::isfinite(thetaDegrees))
        return notApplicable(r, "No angle of attack: the Sheppard-Melville equation does not apply");

    // The projected width. A pier aligned with the flow needs no length.
    const double theta = std::fabs(thetaDegrees) * std::numbers::pi / 180.0;
    const double alongFlow = std::sin(theta);
    if (alongFlow != 0 && !(std::isfinite(L) && L >= 0))
        return notApplicable(
            r, "No pier length L at an angle of attack: the Sheppard-Melville equation does not apply");
    r.aProj = a * std::cos(theta) + (alongFlow == 0 ? 0.0 : L * alongFlow);

    switch (nose) {
    case PierNose::Square:
        r.Ksf = 0.86 + 0.97 * std::pow(std::fabs(theta - std::numbers::pi / 4), 4);
        break;
    case PierNose::Sharp:
        r.Ksf = 1.0;
        r.note = "Sharp-nosed pier: no shape factor is published for the Sheppard-Melville equation; Ksf = 1.0 "
                 "is taken";
        break;
    case PierNose::Round:
    case PierNose::Circular:
        r.Ksf = 1.0;
        break;
    }
    r.aStar = r.Ksf * r.aProj;

    if (!std::isfinite(D50))
        return notApplicable(r, "No median grain size D50: the Sheppard-Melville equation needs it");
    r.D50mm = D50 * MmPerFoot;
    if (r.D50mm < kSheppardSmallestD50mm || r.D50mm > kSheppardLargestD50mm)
        return notApplicable(r,
            "D50 = " + FormatNumberTrim(10, 4, r.D50mm)
                + " mm is outside the 0.1-100 mm range of the Sheppard-Melville equation");
    r.ustarC = sheppardCriticalShearVelocity(r.D50mm);

    // The sediment would move at any velocity where the flow is no deeper
    // than a few grains: there is no critical velocity.
    const double relativeDepth = 5.53 * y1 / D50;
    if (relativeDepth <= 1)
        return notApplicable(r,
            "Flow depth y1 is too shallow against D50 (5.53 y1/D50 <= 1): the Sheppard-Melville equation has no "
            "critical velocity");
    r.Vc = sheppardCriticalVelocity(r.ustarC, y1, D50);
    r.Vlp = std::max(5 * r.Vc, 0.6 * std::sqrt(Gravity * y1));

    const double ratio = V1 / r.Vc; // V1/Vc
    const double peak = r.Vlp / r.Vc; // Vlp/Vc
    const double wide = r.aStar / D50; // a*/D50
    r.f1 = std::tanh(std::pow(y1 / r.aStar, 0.4));
    if (V1 > 0)
        r.f2 = 1 - 1.2 * std::pow(std::log(ratio), 2);
    r.f3 = wide / (0.4 * std::pow(wide, 1.2) + 10.6 * std::pow(wide, -0.13));

    double relativeScour = 0; // ys/a*
    if (ratio < 0.4)
        relativeScour = 0;
    else if (ratio < 1.0)
        relativeScour = 2.5 * r.f1 * r.f2 * r.f3;
    else if (ratio <= peak)
        relativeScour = r.f1 * (2.2 * (ratio - 1) / (peak - 1) + 2.5 * r.f3 * (peak - ratio) / (peak - 1));
    else
        relativeScour = 2.2 * r.f1;
    // Just above 0.4 Vc f2 = 1 - 1.2 ln(0.4)^2 is slightly negative: the
    // equation meets the no-scour range at a depth a hair below 0, which is
    // no scour.
    r.ys = std::max(0.0, relativeScour * r.aStar);
    r.applies = true;
    return r;
}

} // namespace scour
