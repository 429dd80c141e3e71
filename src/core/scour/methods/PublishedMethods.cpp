/*
 * Computes HEC-18's published scour values for a project, to set beside the engine's own.
 * computePublishedMethods first walks the three zones: approach velocity, critical velocity and
 * condition, shear and fall velocity, and the live-bed exponent, then both contraction depths
 * where there is width under the bridge. It then walks the two sides for obstructed length, Froude
 * number, K1, K2 and the Froehlich and HIRE depths. Each result entry is filled only when its
 * inputs allow it. The formula functions hold no state, and the two program* functions only read
 * values from an engine run.
 */
#include "scour/methods/PublishedMethods.h"

#include <algorithm>
#include <cmath>

namespace scour {

namespace {

// Fall velocity is worked in SI units, so d50 comes in as feet and the result goes back out as
// fps, both through this factor.
constexpr double FootInMetres = 0.3048;

// Zones and sides.
constexpr int Left = 1;
// Zone 2, the channel, has no side, so the side loops take only 1 and 3 and leave the channel
// element of every side value empty.
constexpr int Right = 3;

// A zero discharge, width or depth would divide by zero in V1 = Q1/(W1 y1) and in the Froude
// number, so such a zone gets no value at all.
bool hasApproachFlow(const ScourProjectData& d, int z)
{
    return d.Q1[z] != 0.0 && d.W1[z] != 0.0 && d.y1[z] != 0.0;
}

} // namespace

double fallVelocity(double d50)
{
    constexpr double R = 1.65; // submerged specific gravity of quartz
    constexpr double nu = 1.0e-6; // kinematic viscosity of water at 20 C, m^2/s
    constexpr double g = 9.81; // m/s^2
    constexpr double C1 = 18.0; // Ferguson and Church, natural grains
    constexpr double C2 = 1.0;
    const double d = d50 * FootInMetres;
    // Worked example: D50 = 0.001 ft is 0.0003048 m, which gives about 0.041 m/s, or about 0.135
    // fps.
    const double w = R * g * d * d / (C1 * nu + std::sqrt(0.75 * C2 * R * g * d * d * d));
    return w / FootInMetres;
}

double liveBedExponent(double shearOverFall)
{
    // At the boundaries, a ratio of exactly 0.5 or exactly 2.0 gives 0.64; only a ratio above 2.0
    // gives 0.69.
    if (shearOverFall < 0.5)
        return 0.59;
    if (shearOverFall <= 2.0)
        return 0.64;
    return 0.69;
}

double liveBedContractionDepth(double y1, double q1, double q2, double w1, double w2, double k1)
{
    return y1 * std::pow(q2 / q1, 6.0 / 7.0) * std::pow(w1 / w2, k1);
}

double clearWaterContractionDepth(double q2, double w2, double d50Bridge)
{
    return LaursenClearWaterDepth(q2 / w2, d50Bridge);
}

double froehlichAbutmentScour(double ya, double k1, double k2, double obstructedLength, double froude)
{
    return ya * (2.27 * k1 * k2 * std::pow(obstructedLength / ya, 0.43) * std::pow(froude, 0.61) + 1.0);
}

double hireAbutmentScour(double y1, double k1, double k2, double froude)
{
    return 4.0 * y1 * std::pow(froude, 0.33) * (k1 / 0.55) * k2;
}

double abutmentShapeCoefficient(double abutmentType)
{
    if (abutmentType == AbutmentWingwall)
        return 0.82;
    if (abutmentType == AbutmentSpillThrough)
        return 0.55;
    return 1.0;
}

double embankmentAngleCoefficient(double thetaDegrees)
{
    return std::pow(thetaDegrees / 90.0, 0.13);
}

PublishedMethodsResults computePublishedMethods(const ScourProjectData& d, WindowKind kind)
{
    PublishedMethodsResults m;
    for (int z = Left; z <= Right; ++z) {
        if (!hasApproachFlow(d, z))
            continue;
        // Example: Q1 = 600 cfs, W1 = 100 ft and y1 = 2 ft give V1 = 3 fps.
        const double v1 = d.Q1[z] / (d.W1[z] * d.y1[z]);
        const double vc = hec18CriticalVelocity(d.y1[z], d.D50approach[z]);
        m.V1[z] = v1;
        m.Vc[z] = vc;
        m.liveBed[z] = liveBedByVelocity(v1, vc);
        const double shear = std::sqrt(MethodsGravity * d.y1[z] * d.energySlope);
        const double fall = fallVelocity(d.D50approach[z]);
        m.shearVelocity[z] = shear;
        m.fallVelocity[z] = fall;
        // k1 must be stored here before the live-bed depth below, which reads it back through
        // m.k1.
        m.k1[z] = liveBedExponent(shear / fall);
        // Without width under the bridge, the zone keeps its velocities and exponent but gets no
        // contraction depths; skipping here also avoids dividing A2 by zero.
        if (d.W2[z] == 0.0)
            continue;
        const double y0 = d.A2[z] / d.W2[z];
        const double liveY2 = liveBedContractionDepth(d.y1[z], d.Q1[z], d.Q2[z], d.W1[z], d.W2[z], *m.k1[z]);
        const double clearY2 = clearWaterContractionDepth(d.Q2[z], d.W2[z], d.D50bridge[z]);
        m.liveBedY2[z] = liveY2;
        // A depth after scour that is below the depth before scour counts as 0 scour, never as a
        // negative value.
        m.liveBedYs[z] = std::max(0.0, liveY2 - y0);
        m.clearWaterY2[z] = clearY2;
        m.clearWaterYs[z] = std::max(0.0, clearY2 - y0);
    }

    for (int side : { Left, Right }) {
        // The overbank in front of the abutment; its approach flow outside
        // the opening is spread evenly across it, so the obstructed flow
        // moves at the overbank's approach velocity.
        const int o = side;
        if (!hasApproachFlow(d, o))
            continue;
        const double obstructed = std::max(0.0, d.W1[o] - d.W2[o]);
        const double ve = d.Q1[o] / (d.W1[o] * d.y1[o]);
        // Continuing the example, 3 fps over sqrt(32.2 x 2) = 8.02 fps gives a Froude number of
        // about 0.37.
        const double froude = ve / std::sqrt(MethodsGravity * d.y1[o]);
        const double k1 = kind == WindowKind::Culvert ? 1.0 : abutmentShapeCoefficient(d.abutmentType[side]);
        const double k2 = embankmentAngleCoefficient(d.skewAngle[side]);
        m.obstructedLength[side] = obstructed;
        m.froude[side] = froude;
        m.K1[side] = k1;
        m.K2[side] = k2;
        // Froehlich is computed only for a positive obstructed length. HIRE is always computed,
        // and its range flag says whether it applies.
        if (obstructed > 0.0)
            m.froehlichYs[side] = froehlichAbutmentScour(d.y1[o], k1, k2, obstructed, froude);
        m.hireYs[side] = hireAbutmentScour(d.y1[o], k1, k2, froude);
        // The test is strictly above 25: L' = 60 ft over y1 = 2 ft gives 30, which is in range,
        // while L' = 50 ft gives exactly 25, which is out.
        m.hireInRange[side] = obstructed / d.y1[o] > HireLengthRatio;
    }
    return m;
}

ZoneValues programContractionScour(const ScourResults& run)
{
    return run.ysAdj;
}

ZoneValues programAbutmentScour(const ScourResults& run)
{
    ZoneValues ys;
    for (int side : { Left, Right })
        ys[side] = run.Kt[side] * run.Ke[side] * run.ysa[side];
    return ys;
}

} // namespace scour
