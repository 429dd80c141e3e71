#include "scour/engine/Engine.h"

#include "formulas/Formulas.h"
#include "support/Error.h"
#include "support/MathU.h"
#include "support/NumberText.h"

#include <algorithm>
#include <cmath>

namespace scour {

const char* const OverbankVelocityWarningText
    = "WARNING: V overbank > V channel! See Help for Contraction Scour, Medium Abutment Setback";
const char* const LiveBedD50WarningText
    = "Warning! The partical size D50 is too big to be live bed scour. Result is unreasonable. Do not override the "
      "scour type (live bed or clear water)";

namespace {

constexpr double Gravity = 32.2; // ft/s^2
constexpr double ClearWaterK2 = 0.857;
constexpr double LiveBedD50WarningDepth = 1000.0; // ft
constexpr double MediumSetbackFactor = 0.75; // long setback at 0.75 W1
constexpr double ShortSetbackDepths = 5.0; // short setback at 5 y0 of the channel

constexpr int L = 1, C = 2, R = 3;

bool userGives(OptionSource source)
{
    return source == OptionSource::User;
}

// A / B, or 0 when B is exactly 0.
double divideOrZero(double a, double b)
{
    return b == 0.0 ? 0.0 : a / b;
}

double limited(double x, double low, double high)
{
    if (x > high)
        return high;
    if (x < low)
        return low;
    return x; // NaN flows on
}

} // namespace

const std::string& setbackCategoryText(int category)
{
    static const std::string texts[] = { "Short Setback", "Long Setback", "Medium Setback", "Short Setback" };
    static const std::string none;
    return category >= 1 && category <= 4 ? texts[category - 1] : none;
}

void computeApproachParameters(const ScourProjectData& d, ScourResults& r)
{
    const ScourOptions& o = d.options;
    for (int z = 1; z <= 3; ++z) {
        const double W = d.W1[z], y = d.y1[z];
        r.V1[z] = (W < ZeroThreshold || y < ZeroThreshold) ? 0.0 : d.Q1[z] / W / y;
        r.Vc1[z] = hec18CriticalVelocity(y, d.D50approach[z]);
        r.q1[z] = W < ZeroThreshold ? 0.0 : d.Q1[z] / W;
        r.Fr1[z] = y < ZeroThreshold ? 0.0 : r.V1[z] / std::sqrt(Gravity * y);

        // Shear stresses, then the scour type, then k2: a typed shear stress
        // feeds the decision, a typed scour type selects the k2 formula.
        if (userGives(o.shearSource)) {
            r.tauCritical[z] = d.tauCritical[z];
            r.tauBoundary[z] = d.tauBoundary[z];
        } else {
            r.tauCritical[z] = criticalShearStress(d.D50approach[z]);
            r.tauBoundary[z] = y > ZeroThreshold ? boundaryShearStress(y, d.energySlope) : 0.0;
        }

        if (userGives(o.scourTypeSource))
            r.liveBed[z] = d.liveBed[z];
        else if (o.clearWaterMethod == ClearWaterMethod::Laursen)
            r.liveBed[z] = liveBedByVelocity(r.V1[z], r.Vc1[z]);
        else
            r.liveBed[z] = liveBedByShear(r.tauBoundary[z], r.tauCritical[z]);

        if (userGives(o.k2Source))
            r.k2[z] = d.k2[z];
        else if (r.liveBed[z])
            r.k2[z] = 0.11 * Power(r.tauCritical[z] / r.tauBoundary[z] + 0.4, 2.2) + 0.623;
        else
            r.k2[z] = ClearWaterK2;
    }
    r.Q1total = d.Q1[L] + d.Q1[C] + d.Q1[R];
}

namespace {

// Hydraulic depth at each abutment adjusted for the bank slope.
void adjustDepths(const ScourProjectData& d, ScourResults& r)
{
    for (int z : { L, R }) {
        const double setback = d.setback[z], slope = d.bankSlopeZ[z];
        if (setback <= ZeroThreshold)
            r.y0adj[z] = d.y0[C];
        else if ((d.y0[C] - d.y0[z]) * slope < setback)
            r.y0adj[z] = d.y0[z]; // beyond the foot of the bank slope
        else if (std::fabs(slope) < ZeroThreshold)
            r.y0adj[z] = d.y0[C];
        else
            r.y0adj[z] = d.y0[C] - setback / slope; // on the bank slope
    }
    r.y0adj[C] = d.y0[C];
}

void classifySetbacks(const ScourProjectData& d, ScourResults& r)
{
    const double a = ShortSetbackDepths * d.y0[C];
    for (int z : { L, R }) {
        const double b = d.setback[z];
        const double w = MediumSetbackFactor * d.W1[z];
        if (a <= b && a >= w)
            r.setbackCategory[z] = SetbackShortNarrowOverbank;
        else if (w - ZeroThreshold <= b && a < b)
            r.setbackCategory[z] = SetbackLong;
        else if (a > b)
            r.setbackCategory[z] = SetbackShort;
        else
            r.setbackCategory[z] = SetbackMedium;
    }
}

// Characteristic velocity per zone under the bridge, chosen by the pair of
// setback categories. A short setback lets the overbank flow join the channel
// flow; a long one keeps each overbank to itself; a medium one interpolates
// between the two by the setback distance.
void characteristicVelocities(const ScourProjectData& d, ScourResults& r)
{
    const ZoneValues& Q = d.Q2;
    ZoneValues A, S;
    for (int z = 1; z <= 3; ++z) {
        A[z] = d.y0[z] * d.W2[z];
        S[z] = ShortSetbackDepths * d.y0[C] * d.y0[z];
    }
    const double Qt = r.Q2total;
    const int cl = r.setbackCategory[L], cr = r.setbackCategory[R];

    if (cl == SetbackShort && cr == SetbackShort)
        r.V2[C] = Qt / (A[L] + A[C] + A[R]);
    else if (cl == SetbackShort)
        r.V2[C] = (Q[L] + Q[C]) / (A[L] + A[C]);
    else if (cr == SetbackShort)
        r.V2[C] = (Q[R] + Q[C]) / (A[R] + A[C]);
    else
        r.V2[C] = Q[C] / A[C];

    // Side S against the other side O.
    auto side = [&](int s, int o, int categoryS, int categoryO) {
        // The overbank's own flow over its own area.
        const double own = divideOrZero(Q[s], A[s]);
        // The short setback velocity: the overbank flow joins the channel
        // flow (and the other overbank's when that side is short as well).
        auto joined
            = [&]() { return categoryO == SetbackShort ? Qt / (S[s] + A[C] + A[o]) : (Q[s] + Q[C]) / (S[s] + A[C]); };
        switch (categoryS) {
        case SetbackShort:
            r.V2[s] = r.V2[C];
            break;
        case SetbackLong:
            r.V2[s] = own;
            break;
        case SetbackMedium: {
            r.Vshort[s] = joined();
            r.Vlong[s] = categoryO == SetbackShortNarrowOverbank
                ? own
                : divideOrZero(Q[s], MediumSetbackFactor * d.W1[s] * d.y0[s]);
            const double shortAt = ShortSetbackDepths * d.y0[C];
            const double longAt = MediumSetbackFactor * d.W1[s];
            r.V2[s] = r.Vshort[s] - (r.Vshort[s] - r.Vlong[s]) / (longAt - shortAt) * (d.setback[s] - shortAt);
            break;
        }
        default: // short setback with a narrow overbank
            // Of the two rows with a short other side, only the right abutment's
            // velocity is guarded against a zero divisor.
            if (categoryO == SetbackShort && s == R)
                r.V2[s] = divideOrZero(Qt, S[s] + A[C] + A[o]);
            else
                r.V2[s] = joined();
            break;
        }
    };
    side(L, R, cl, cr);
    side(R, L, cr, cl);

    r.overbankVelocityWarning = r.V2[L] > r.V2[C] + ZeroThreshold || r.V2[R] > r.V2[C] + ZeroThreshold;
}

void pressureFlow(const ScourProjectData& d, WindowKind kind, ScourResults& r)
{
    for (int z = 1; z <= 3; ++z)
        r.pressureFlow[z] = d.usWS > d.lowChordUS[z];
    if (kind == WindowKind::Culvert) {
        // A culvert crown is one structure: pressure flow everywhere or nowhere.
        const bool all = r.pressureFlow[L] && r.pressureFlow[C] && r.pressureFlow[R];
        r.pressureFlow = ZoneFlags { { all, all, all } };
    }

    for (int z = 1; z <= 3; ++z) {
        const double hb = d.lowChordUS[z] - (d.dsWS - d.y0[z]);
        r.lowChordHeight[z] = hb;
        if (!r.pressureFlow[z])
            r.Kp[z] = 1.0;
        else if (1.2 * hb > d.usDepth[z])
            r.Kp[z] = 1.0 + 0.1 * (d.usDepth[z] - hb) / (0.2 * hb);
        else
            r.Kp[z] = 1.1;
    }
    if (kind == WindowKind::Culvert) {
        const double largest = std::max({ r.Kp[L], r.Kp[C], r.Kp[R] });
        r.Kp = ZoneValues { { largest, largest, largest } };
    }
}

double clearWaterDepth(const ScourProjectData& d, int z, double q)
{
    if (userGives(d.options.criticalVelocitySource))
        return q / d.Vc2[z];
    const double D = d.D50bridge[z];
    return d.options.clearWaterMethod == ClearWaterMethod::Laursen ? LaursenClearWaterDepth(q, D)
                                                                   : NeillClearWaterDepth(q, D);
}

} // namespace

void computeContractionScour(const ScourProjectData& d, WindowKind kind, ScourResults& r)
{
    const ScourOptions& o = d.options;
    r.Q2total = d.Q2[L] + d.Q2[C] + d.Q2[R];
    adjustDepths(d, r);
    classifySetbacks(d, r);
    pressureFlow(d, kind, r);
    characteristicVelocities(d, r);

    for (int z = 1; z <= 3; ++z)
        r.q2[z] = userGives(o.unitDischargeSource) ? d.q2[z] : r.y0adj[z] * r.V2[z];

    for (int z = 1; z <= 3; ++z) {
        r.y2LiveBed[z] = r.q1[z] <= ZeroThreshold ? 0.0 : d.y1[z] * Power(r.q2[z] / r.q1[z], r.k2[z]);
        if (userGives(o.scourTypeSource) && r.y2LiveBed[z] > LiveBedD50WarningDepth)
            r.warnings.push_back({ LiveBedD50WarningText, "Warning!" });
    }

    for (int z = 1; z <= 3; ++z)
        r.y2ClearWater[z] = clearWaterDepth(d, z, r.q2[z]);
    if (kind == WindowKind::Culvert && static_cast<int>(d.abutmentType[L]) == static_cast<int>(CulvertArched)) {
        for (int z = 1; z <= 3; ++z) {
            if (userGives(o.criticalVelocitySource))
                r.y2ClearWater[z] = r.q2[z] / d.Vc2[z];
            else
                r.y2ClearWater[z] = archedCulvertClearWaterDepth(
                    r.y2ClearWater[z], r.q2[z], d.D50bridge[z], d.y0[z], d.lowChordUS[C]);
        }
    }

    auto usedDepth = [&](int z) { return r.liveBed[z] ? r.y2LiveBed[z] : r.y2ClearWater[z]; };
    r.y2[C] = usedDepth(C);
    for (int z : { L, R }) {
        const double own = usedDepth(z);
        const double shortAt = ShortSetbackDepths * d.y0[C];
        if (d.setback[z] <= ZeroThreshold) {
            r.y2[z] = r.y2[C];
        } else if (d.setback[z] > shortAt) {
            r.y2[z] = own;
        } else {
            // Transition from the channel's depth at the bank to the
            // overbank's own depth at 5 y0 from it; a flat bank keeps the
            // channel's influence longer.
            const double n = limited(4.5 - d.bankSlopeZ[z], 1.0, 4.0);
            r.y2[z] = own + (r.y2[C] - own) * Power(1.0 - d.setback[z] / shortAt, n);
        }
    }

    for (int z = 1; z <= 3; ++z) {
        if (userGives(o.criticalVelocitySource))
            r.Vc2[z] = d.Vc2[z];
        else if (r.liveBed[z] || r.y2[z] <= ZeroThreshold)
            r.Vc2[z] = NotApplicable;
        else if (o.clearWaterMethod == ClearWaterMethod::Laursen)
            r.Vc2[z] = LaursenCriticalVelocity(r.y2ClearWater[z], d.D50bridge[z]);
        else
            r.Vc2[z] = NeillCriticalVelocity(r.y2ClearWater[z], d.D50bridge[z]);
    }

    for (int z = 1; z <= 3; ++z)
        r.y2adj[z] = r.pressureFlow[z] ? r.Kp[z] * r.y2[z] : r.y2[z];

    for (int z = 1; z <= 3; ++z) {
        double ys = r.y2adj[z] - r.y0adj[z];
        if (ys < 0.0 || r.y2adj[z] <= ZeroThreshold)
            ys = 0.0;
        r.ysAdj[z] = ys;
    }

    for (int z = 1; z <= 3; ++z) {
        double elevation = d.dsWS - d.lowChordSubmergence[z] - r.y0adj[z];
        const double scour = d.safetyFactor * r.ysAdj[z];
        if (scour > ZeroThreshold)
            elevation -= scour;
        r.contractionScourElevation[z] = elevation;
    }
}

void computeAbutmentScour(const ScourProjectData& d, WindowKind kind, ScourResults& r)
{
    const ScourOptions& o = d.options;
    for (int z : { L, R })
        r.floodReachesAbutment[z] = d.W2[z] + ZeroThreshold >= d.setback[z];

    for (int z : { L, R }) {
        double kv;
        if (userGives(o.twoDVelocity))
            kv = std::fabs(d.Vave[z]) < ZeroThreshold ? 9999.0 : d.Vface[z] / d.Vave[z];
        else
            kv = r.q2[z] < 1e-10 ? 1.0 : 1.0 + 0.8 * Power(r.q1[z] / r.q2[z], 1.5);
        r.Kv[z] = limited(kv, 1.0, 1.8);
    }

    for (int z : { L, R }) {
        double kf = 1.0;
        if (r.Fr1[z] > ZeroThreshold)
            kf = r.liveBed[z] ? 4.16 * r.Fr1[z] + 0.46 : 5.85 * r.Fr1[z] + 0.13;
        r.Kf[z] = limited(kf, 1.0, 4.0);
    }

    for (int z : { L, R }) {
        double kt = 1.0;
        if (kind == WindowKind::Abutment) {
            const int type = static_cast<int>(d.abutmentType[z]);
            const double ratio = d.X1overX2[z];
            // Wingwall and spill-through factors rise linearly in 1/r to 1.0
            // at X1/X2 = 0.1.
            auto shape = [ratio](double full, double slope) {
                if (ratio >= 1.0)
                    return full;
                if (ratio <= 0.1)
                    return 1.0;
                return full + slope * (1.0 / ratio - 1.0);
            };
            if (type == static_cast<int>(AbutmentWingwall))
                kt = shape(0.82, 0.02);
            else if (type == static_cast<int>(AbutmentSpillThrough))
                kt = shape(0.55, 0.05);
        }
        r.Kt[z] = kt;
    }

    for (int z : { L, R })
        r.Ke[z] = Power(d.skewAngle[z] / 90.0, 0.13);

    for (int z : { L, R })
        r.y2a[z] = r.Kf[z] * r.y2[z] * Power(r.Kv[z], r.k2[z]);
    for (int z : { L, R })
        r.y2aAdj[z] = r.y2a[z] * r.Kp[z];
    for (int z : { L, R }) {
        const double ysa = r.y2aAdj[z] - r.y0adj[z];
        r.ysa[z] = ysa < 0.0 ? 0.0 : ysa;
    }
    for (int z : { L, R }) {
        const double abutment = d.safetyFactor * r.Kt[z] * r.Ke[z] * r.ysa[z];
        const double contraction = d.safetyFactor * r.ysAdj[z];
        r.ysaFinal[z] = contraction > abutment ? contraction : abutment;
    }
    for (int z : { L, R }) {
        r.minimumApplied[z] = r.ysaFinal[z] < MinimumAbutmentScour;
        r.ysControl[z] = r.minimumApplied[z] ? MinimumAbutmentScour : r.ysaFinal[z];
    }
    for (int z : { L, R })
        r.controlScourElevation[z] = d.dsWS - d.lowChordSubmergence[z] - r.y0adj[z] - r.ysControl[z];
}

bool beyondPhysicalMeaning(double scourDepth, double flowDepth)
{
    return scourDepth > MeaningfulScourDepth || scourDepth > MeaningfulScourDepthRatio * flowDepth;
}

namespace {

// The contraction scour depths of the zones, then the final abutment (side
// wall) scour depths of the sides the flood reaches, that no river can have.
// The recommended minimum depth is not one of them: a rule, not a result.
void findUnphysicalDepths(WindowKind kind, ScourResults& r)
{
    const char* zones[] = { "", "left overbank", "channel", "right overbank" };
    for (int z = 1; z <= 3; ++z)
        if (beyondPhysicalMeaning(r.ysAdj[z], r.y0adj[z]))
            r.unphysical.push_back(
                { std::string("contraction scour depth of the ") + zones[z], r.ysAdj[z], r.y0adj[z] });
    const char* element = kind == WindowKind::Culvert ? " side wall" : " abutment";
    for (int z : { L, R })
        if (r.floodReachesAbutment[z] && beyondPhysicalMeaning(r.ysaFinal[z], r.y0adj[z]))
            r.unphysical.push_back({ std::string(kind == WindowKind::Culvert ? "final side wall" : "final abutment")
                    + " scour depth at the " + (z == L ? "left" : "right") + element,
                r.ysaFinal[z], r.y0adj[z] });
}

std::string length(double feet, UnitOption option)
{
    return FormatNumberTrim(10, 2, feet * unitFactor(UnitKind::Length, option)) + " "
        + unitLabel(UnitKind::Length, option);
}

} // namespace

std::string unphysicalScourDepthText(const UnphysicalScourDepth& depth, UnitOption option)
{
    return depth.what + " " + length(depth.depth, option) + " (flow depth " + length(depth.flowDepth, option) + ")";
}

std::string unphysicalScourHeading(UnitOption option)
{
    return "Scour deeper than " + length(MeaningfulScourDepth, option) + " or "
        + FormatNumberTrim(10, 0, MeaningfulScourDepthRatio)
        + " times the flow depth is beyond any physical meaning: check the input.";
}

ScourResults computeScour(const ScourProjectData& data, WindowKind kind)
{
    ScourResults results;
    results.kind = kind;
    computeApproachParameters(data, results);
    computeContractionScour(data, kind, results);
    computeAbutmentScour(data, kind, results);
    if (results.overbankVelocityWarning)
        results.warnings.push_back({ OverbankVelocityWarningText, "Warning" });
    findUnphysicalDepths(kind, results);
    if (!results.unphysical.empty()) {
        const UnitOption option = data.options.unitOption;
        std::string text = unphysicalScourHeading(option);
        for (const UnphysicalScourDepth& depth : results.unphysical)
            text += "\n" + unphysicalScourDepthText(depth, option);
        results.warnings.push_back({ text, "Warning" });
    }
    return results;
}

} // namespace scour
