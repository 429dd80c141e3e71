/*
 * Computes open-channel hydraulics for one cross section: normal depth by Manning's equation,
 * critical depth and slope, and standard-step water surface profiles. TChannel uses one n for the
 * whole section. It bisects for normal and critical depth and steps profiles upstream
 * (subcritical) or downstream (supercritical), writing depth, energy and velocity for each station
 * into Profile. TgeneralChannel is a surveyed station/elevation section split at the bank vertices
 * into left overbank, main channel and right overbank, each zone with its own n. Its FlowArea and
 * WettedPerimeter also store per-zone values, which the radius, velocity and discharge routines
 * read afterwards, so they must run first for the same depth.
 */
#include "readers/Channel.h"

#include "support/Error.h"
#include "support/MathU.h"

#include <cmath>
#include <limits>
#include <optional>

namespace scour {

namespace {

// Exponents of Manning's equation: velocity goes with R^(2/3), and the friction slope divides by
// R^(4/3).
constexpr double TwoThirds = 2.0 / 3.0;
constexpr double FourThirds = 4.0 / 3.0;
// Profiles use stations 0..StepCount, so a reach is cut into StepCount equal lengths dx.
constexpr int StepCount = TChannel::ProfileStations - 1;

// Velocity head of V with energy coefficient Alpha.
double velocityHead(double alpha, double v)
{
    // alpha V²/2g, the kinetic energy term added to depth and bed elevation in each step.
    return alpha * v * v / (2.0 * TChannel::Gravity);
}

} // namespace

// ---- TChannel -----------------------------------------------------------------

TChannel::TChannel(double slope, double n)
    : Slope(slope)
    , nChannel(n)
{
}

double TChannel::NormalDischarge(double depth)
{
    // Normal-depth discharge Q = A·V, using the single channel n through ManningVelocity.
    return FlowArea(depth) * ManningVelocity(depth);
}

double TChannel::ManningSlope(double q, double n, double area, double radius)
{
    // A dry section returns 9999 as a very steep slope rather than dividing by a zero area.
    if (area < 1e-10)
        return 9999.0;
    // Inverting Q = (k/n) A R^(2/3) S^(1/2) gives S^(1/2) = Q n / (k A R^(2/3)), which is squared
    // below.
    const double s = q * n / ManningConstant / area / Power(radius, 0.6667);
    return s * s;
}

double TChannel::HydraulicRadius(double depth)
{
    // Zero or negative depth gives radius 0 before any division by a perimeter that would also be
    // zero.
    if (depth <= 1e-20)
        return 0.0;
    return FlowArea(depth) / WettedPerimeter(depth);
}

double TChannel::ManningVelocity(double depth)
{
    // A flat or adverse slope carries no normal flow, so velocity is 0 and NormalDischarge is 0 at
    // any depth.
    if (Slope <= 1e-20)
        return 0.0;
    return Power(HydraulicRadius(depth), TwoThirds) * (ManningConstant / nChannel) * std::sqrt(Slope);
}

double TChannel::GetWaterDepth(double q)
{
    // With no slope no normal depth exists. The 9999 result also makes CriticalDepth search up to
    // 29997.
    if (Slope <= 1e-20)
        return 9999.0;
    // Bisection on depth in [0, 100]. If Q exceeds what depth 100 carries, lo climbs toward 100
    // and the bracket falls below 1e-5 after 24 halvings (100/2^24 ≈ 6e-6), so a depth near 100
    // comes back instead of an error.
    double lo = 0.0;
    double hi = 100.0;
    for (int step = 1; step <= 100; ++step) {
        const double mid = (lo + hi) / 2.0;
        const double qMid = NormalDischarge(mid);
        // Discharge rises with depth, so a midpoint that carries at least Q lies at or above the
        // answer.
        if (qMid >= q)
            hi = mid;
        else
            lo = mid;
        if (std::fabs(qMid - q) < 0.001 || std::fabs(hi - lo) < 1e-5)
            return mid;
    }
    RaiseError("Error in getwaterdepth, after 100 cycle not converge");
}

double TChannel::CriticalDepth(double q)
{
    // Critical flow means Q²T/(gA³) = 1, that is A·sqrt(A/T) = Q/sqrt(g). The search bisects depth
    // for that equality.
    const double target = q / std::sqrt(Gravity);
    double lo = 0.0;
    // Critical depth is assumed to lie below three times the normal depth. The loop only stops
    // when A·sqrt(A/T) comes within 0.001 of the target, with no test on bracket width.
    double hi = 3.0 * GetWaterDepth(q);
    for (int step = 1; step <= 99; ++step) {
        const double mid = (lo + hi) / 2.0;
        const double a = FlowArea(mid);
        const double t = TopWidth(mid);
        const double f = a * std::sqrt(a / t);
        if (f > target)
            hi = mid;
        else
            lo = mid;
        if (std::fabs(target - f) < 0.001)
            return mid;
    }
    RaiseError("Not converge at trapeziodal channel critical depth");
}

double TChannel::CriticalSlope(double q)
{
    const double yc = CriticalDepth(q);
    // The slope at which this discharge would flow uniformly at critical depth.
    return ManningSlope(q, nChannel, FlowArea(yc), HydraulicRadius(yc));
}

namespace {

// One step of a standard-step profile: the depth at bed elevation Z whose
// total energy meets the friction line carried on from the previous station.
struct StepState {
    // Depth above the bed at this station.
    double depth = 0.0;
    double energy = 0.0; // total energy elevation Es
    double friction = 0.0; // friction energy line Fs
    double velocity = 0.0;
    double velocityHead = 0.0;
    double frictionSlope = 0.0;
};

// Bisects the depth of step S (bed elevation Zs) between Lower and Upper
// until its total energy meets the friction line carried on from the
// previous station, Direction +1 upstream (the line rises) or -1
// downstream. Where the friction line lies above the energy the depth
// grows for a subcritical profile and shrinks for a supercritical one.
// None when 101 trials do not settle it.
std::optional<StepState> solveStep(TChannel& channel, double q, double alpha, int s, double zs, double lower,
    double upper, const StepState& previous, double dx, double direction, bool subcritical)
{
    // Each call restarts from the same Lower and Upper bounds; it does not narrow from the
    // previous station's depth.
    for (int attempt = 1; attempt <= 101; ++attempt) {
        StepState trial;
        trial.depth = (lower + upper) / 2.0;
        const double a = channel.FlowArea(trial.depth);
        const double r = channel.HydraulicRadius(trial.depth);
        trial.velocity = q / a;
        trial.velocityHead = velocityHead(alpha, trial.velocity);
        trial.energy = zs + trial.depth + trial.velocityHead;
        // Manning friction slope Sf = n²V²/(2.22 R^(4/3)).
        trial.frictionSlope
            = channel.nChannel * channel.nChannel * trial.velocity * trial.velocity / 2.22 / Power(r, FourThirds);
        // The starting station's frictionSlope is left at 0, so the first step uses only its own
        // slope. Later steps average with the previous station.
        const double sm = s == 1 ? trial.frictionSlope : (trial.frictionSlope + previous.frictionSlope) / 2.0;
        trial.friction = previous.friction + direction * sm * dx;
        // A step is accepted either when the friction line is within 0.001 of the energy or when
        // the bracket is narrower than 0.0001, even if the two have not met.
        if (std::fabs(upper - lower) < 0.0001 || std::fabs(trial.friction - trial.energy) <= 0.001)
            return trial;
        // Subcritical: the friction line above the energy means the depth is too small, so the
        // search raises lower. Supercritical reverses this.
        if ((trial.friction > trial.energy) == subcritical)
            lower = trial.depth;
        else
            upper = trial.depth;
    }
    return std::nullopt;
}

} // namespace

double TChannel::GetHwStepSubCritical(double q, double yt, double reachLength, double alpha)
{
    const double yc = CriticalDepth(q);
    const double yn = GetWaterDepth(q);
    // A tailwater below critical on a mild channel (yc < yn) cannot control the profile, so
    // critical depth is taken at the downstream end.
    if (yt < yc && yc < yn)
        yt = yc;
    const double dx = reachLength / StepCount;

    double lower0 = 0.0;
    double upper0 = 0.0;
    // Picks the depth range by profile type. For yn=2 and yc=1: yt=3 searches [2,3] and yt=1.5
    // searches [1,2]. On a steep channel, yt above yc searches [yc,yt]. yn=1, yc=2, yt=1.5 reaches
    // the error.
    if (yt > yn && yn >= yc) {
        lower0 = yn;
        upper0 = yt;
    } else if (yc <= yt && yt <= yn && yn >= yc) {
        lower0 = yc;
        upper0 = yn;
    } else if (yt > yc && yc >= yn) {
        lower0 = yc;
        upper0 = yt;
    } else {
        RaiseError("Error in GetHwStepSubCritical, Undefined flow region");
    }

    std::array<StepState, ProfileStations> steps {};
    StepState& start = steps[0];
    start.depth = yt;
    start.velocity = q / FlowArea(yt);
    start.velocityHead = velocityHead(alpha, start.velocity);
    // The downstream bed is datum 0. The friction line starts on the energy line and is carried
    // upstream from there.
    start.energy = 0.0 + yt + start.velocityHead;
    start.friction = start.energy;

    for (int s = 1; s <= StepCount; ++s) {
        const double zs = s * Slope * dx; // the bed rises upstream
        const auto step
            = solveStep(*this, q, alpha, s, zs, lower0, upper0, steps[static_cast<size_t>(s - 1)], dx, 1.0, true);
        if (!step)
            RaiseError("ERROR in TChannel.GetHwStepSubcritical, not converge at step " + std::to_string(s));
        steps[static_cast<size_t>(s)] = *step;
    }

    for (int s = 0; s <= StepCount; ++s) {
        const StepState& st = steps[static_cast<size_t>(s)];
        Profile.Depth[static_cast<size_t>(s)] = st.depth;
        Profile.Energy[static_cast<size_t>(s)] = st.energy;
        Profile.Velocity[static_cast<size_t>(s)] = st.velocity;
    }
    // Depth plus velocity head at the upstream end, measured from that station's own bed, so the
    // bed rise zs is not included.
    return steps[StepCount].depth + steps[StepCount].velocityHead;
}

double TChannel::GetTwStepSuperCritical(double q, double yh, double reachLength, double alpha)
{
    // Unlike the subcritical routine, a step that does not converge is reported through
    // ProfileMessage and a NaN result. Profile is then left as it was.
    ProfileMessage.clear();
    const double yc = CriticalDepth(q);
    const double yn = GetWaterDepth(q);
    // On a steep channel, an upstream depth above critical is lowered to critical.
    if (yh > yc && yc > yn)
        yh = yc;
    const double dx = reachLength / StepCount;

    double lower0 = 0.0;
    double upper0 = 0.0;
    // Upstream-depth regions: yh ≥ yn with yn ≤ yc searches [yn,yc]; yh < yn ≤ yc searches
    // [yh,yn]; yh < yc < yn searches [yh,yc]. For example, yn=3, yc=2, yh=2.5 falls in no region
    // and raises.
    if (yh >= yn && yn <= yc) {
        lower0 = yn;
        upper0 = yc;
    } else if (yh < yn && yn <= yc) {
        lower0 = yh;
        upper0 = yn;
    } else if (yh < yc && yn > yc) {
        lower0 = yh;
        upper0 = yc;
    } else {
        RaiseError("Error in GetTwStepSuperCritical, flow region not defined");
    }

    std::array<StepState, ProfileStations> steps {};
    // Stepping starts at the upstream end, whose bed is S·L above the downstream datum.
    const double z0 = Slope * reachLength;
    StepState& start = steps[0];
    start.depth = yh;
    start.velocity = q / FlowArea(yh);
    start.velocityHead = velocityHead(alpha, start.velocity);
    start.energy = z0 + yh + start.velocityHead;
    start.friction = start.energy;

    for (int s = 1; s <= StepCount; ++s) {
        const double zs = z0 - s * Slope * dx; // the bed falls downstream
        const auto step
            = solveStep(*this, q, alpha, s, zs, lower0, upper0, steps[static_cast<size_t>(s - 1)], dx, -1.0, false);
        if (!step) {
            ProfileMessage = "ERROR in TChannel.GetTwStepSupercritical, not converge!";
            return std::numeric_limits<double>::quiet_NaN();
        }
        steps[static_cast<size_t>(s)] = *step;
    }

    // Stored from the downstream end: index 100 - s holds step s.
    for (int s = 0; s <= StepCount; ++s) {
        const StepState& st = steps[static_cast<size_t>(s)];
        const auto k = static_cast<size_t>(StepCount - s);
        Profile.Depth[k] = st.depth;
        Profile.Energy[k] = st.energy;
        Profile.Velocity[k] = st.velocity;
    }
    // Depth plus velocity head at the downstream end, measured from that station's bed.
    return steps[StepCount].depth + steps[StepCount].velocityHead;
}

// ---- TgeneralChannel ----------------------------------------------------------

TgeneralChannel::TgeneralChannel(
    const TVertList& points, double leftBankSta, double rightBankSta, double slope, double nL, double nC, double nR)
    : TChannel(slope, nC)
    , PointCount(points.Count())
    , nLeft(nL)
    , nRight(nR)
    , Sta(points.Count())
    , El(points.Count())
{
    // Sta and El are numbered from 1, as every loop below expects.
    for (int i = 0; i < PointCount; ++i) {
        Sta.Put(i + 1, points.Vertex(i).X);
        El.Put(i + 1, points.Vertex(i).Y);
    }
    // The banks become 1-based vertex indices. The zone split needs vertices exactly at the bank
    // stations, which buildChannelPoints inserts.
    LeftBankIndex = points.IndexAtX(leftBankSta) + 1;
    RightBankIndex = points.IndexAtX(rightBankSta) + 1;
}

int TgeneralChannel::LowestPointIndex() const
{
    int best = 0;
    double lowest = 99999.0;
    // The strict < keeps the first of several equally low vertices as the thalweg.
    for (int i = 1; i <= PointCount; ++i) {
        if (El.Get(i) < lowest) {
            lowest = El.Get(i);
            best = i;
        }
    }
    return best;
}

double TgeneralChannel::ThalwegElevation() const
{
    return El.Get(LowestPointIndex());
}

double TgeneralChannel::LeftWaterEdge(double w) const
{
    const int m = LowestPointIndex();
    // When the water is below the thalweg, both edges return the thalweg station and the width is
    // 0.
    if (El.Get(m) > w)
        return Sta.Get(m);
    // Walks left from the thalweg to the first vertex above w and interpolates on the segment to
    // its right. For a thalweg at station 10, elevation 0, a vertex at station 4, elevation 3, and
    // w = 1.5: 4 + 6/3·1.5 = 7. Low ground beyond that rise is not counted as wet.
    for (int i = m; i > 1; --i) {
        const int d = i - 1;
        if (El.Get(d) > w)
            return Sta.Get(d) + (Sta.Get(i) - Sta.Get(d)) / (El.Get(d) - El.Get(i)) * (El.Get(d) - w);
    }
    // No vertex rises above w, so the water stands against the first station.
    return Sta.Get(1);
}

double TgeneralChannel::RightWaterEdge(double w) const
{
    const int m = LowestPointIndex();
    if (El.Get(m) > w)
        return Sta.Get(m);
    for (int i = m; i < PointCount; ++i) {
        const int b = i + 1;
        // Mirror of LeftWaterEdge, interpolating between the last wet vertex and the first one
        // above w.
        if (w < El.Get(b))
            return Sta.Get(i) + (Sta.Get(b) - Sta.Get(i)) / (El.Get(b) - El.Get(i)) * (w - El.Get(i));
    }
    return Sta.Get(PointCount);
}

// Segments wholly between the water edges are full; a segment holding one
// edge is wet on the side towards the thalweg only. The zone limits are
// vertices (the banks), so only the water edges cut segments. A zone that the
// water does not reach gets nothing, also when the thalweg lies in an
// overbank and the water stays short of the bank.
TgeneralChannel::WetPart TgeneralChannel::wetPart(int c, double xl, double xr) const
{
    const double s0 = Sta.Get(c);
    const double s1 = Sta.Get(c + 1);
    // The thalweg is a vertex lying between the two edges, so no segment holds both edges and no
    // case is needed for that.
    if (xl <= s0 && s1 <= xr)
        return WetPart::Full;
    if (s0 < xl && xl < s1 && s1 <= xr)
        return WetPart::CutLeft;
    if (xl <= s0 && s0 < xr && xr < s1)
        return WetPart::CutRight;
    return WetPart::None;
}

namespace {

// Zone limits in 1-based vertex indices: segments first..last-1.
struct ZoneRange {
    int first;
    int last;
};

} // namespace

double TgeneralChannel::FlowArea(double depth)
{
    // Resets the per-zone members first, so a zone the water does not reach reads 0 rather than a
    // value from an earlier depth.
    AreaC = AreaL = AreaR = 0.0;
    TopWidthL = TopWidthC = TopWidthR = 0.0;
    const double w = ThalwegElevation() + depth;
    const double xl = LeftWaterEdge(w);
    const double xr = RightWaterEdge(w);
    const int m = LowestPointIndex();

    auto zoneArea = [&](ZoneRange zone) {
        double area = 0.0;
        for (int c = zone.first; c < zone.last; ++c) {
            switch (wetPart(c, xl, xr)) {
            case WetPart::Full:
                // Trapezoid: mean depth times width. For bed elevations 0 and 2, w=3 and width 4:
                // (6-2)·4/2 = 8.
                area += (2.0 * w - El.Get(c) - El.Get(c + 1)) * (Sta.Get(c + 1) - Sta.Get(c)) / 2.0;
                break;
            case WetPart::CutLeft:
                // Triangle from the water edge to vertex c+1: depth at c+1 times half the wet
                // width.
                area += (w - El.Get(c + 1)) * 0.5 * (Sta.Get(c + 1) - xl);
                break;
            case WetPart::CutRight:
                area += (w - El.Get(c)) * 0.5 * (xr - Sta.Get(c));
                break;
            case WetPart::None:
                break;
            }
        }
        return area;
    };
    // Width of the water surface over the stations A..B (0 when dry there).
    auto width = [&](double a, double b) { return std::max(0.0, std::min(b, xr) - std::max(a, xl)); };

    const double staL = Sta.Get(LeftBankIndex);
    const double staR = Sta.Get(RightBankIndex);
    // The overbank counts only when the left edge lies left of the bank station.
    if (staL > xl) {
        AreaL = zoneArea({ 1, LeftBankIndex });
        TopWidthL = width(xl, staL);
    }
    // The main channel counts whenever the water has any width at the thalweg.
    if (xl < Sta.Get(m) || xr > Sta.Get(m)) {
        AreaC = zoneArea({ LeftBankIndex, RightBankIndex });
        TopWidthC = width(staL, staR);
    }
    // At xr exactly on the bank station, every segment of this zone is None, so its area is still
    // 0.
    if (xr >= staR) {
        AreaR = zoneArea({ RightBankIndex, PointCount });
        TopWidthR = width(staR, xr);
    }
    return AreaL + AreaR + AreaC;
}

double TgeneralChannel::WettedPerimeter(double depth)
{
    // Uses the same zone tests as FlowArea, so each zone's area and perimeter refer to the same
    // wet segments.
    PerimC = PerimL = PerimR = 0.0;
    const double w = ThalwegElevation() + depth;
    const double xl = LeftWaterEdge(w);
    const double xr = RightWaterEdge(w);
    const int m = LowestPointIndex();

    auto zonePerimeter = [&](ZoneRange zone) {
        double perimeter = 0.0;
        for (int c = zone.first; c < zone.last; ++c) {
            switch (wetPart(c, xl, xr)) {
            case WetPart::Full:
                perimeter += std::sqrt(Power(Sta.Get(c + 1) - Sta.Get(c), 2) + Power(El.Get(c + 1) - El.Get(c), 2));
                break;
            case WetPart::CutLeft:
                // A cut segment is wetted from the water edge, at elevation w, down to its wet
                // vertex.
                perimeter += std::sqrt(Power(w - El.Get(c + 1), 2) + Power(Sta.Get(c + 1) - xl, 2));
                break;
            case WetPart::CutRight:
                perimeter += std::sqrt(Power(w - El.Get(c), 2) + Power(xr - Sta.Get(c), 2));
                break;
            case WetPart::None:
                break;
            }
        }
        return perimeter;
    };

    if (Sta.Get(LeftBankIndex) > xl)
        PerimL = zonePerimeter({ 1, LeftBankIndex });
    if (xl < Sta.Get(m) || xr > Sta.Get(m))
        PerimC = zonePerimeter({ LeftBankIndex, RightBankIndex });
    if (xr >= Sta.Get(RightBankIndex))
        PerimR = zonePerimeter({ RightBankIndex, PointCount });
    return PerimL + PerimR + PerimC;
}

double TgeneralChannel::TopWidth(double depth)
{
    // Full width between the water edges. It does not set the per-zone widths or areas.
    const double w = ThalwegElevation() + depth;
    return RightWaterEdge(w) - LeftWaterEdge(w);
}

void TgeneralChannel::ComputeZoneRadii(double depth)
{
    // Called for the zone members they set; their returned totals are discarded.
    FlowArea(depth);
    WettedPerimeter(depth);
    RadiusC = RadiusL = RadiusR = 0.0;
    // A zone without wetted perimeter gets radius 0, which zoneVelocity turns into velocity 0.
    if (PerimL > 0.0)
        RadiusL = AreaL / PerimL;
    if (PerimC > 0.0)
        RadiusC = AreaC / PerimC;
    if (PerimR > 0.0)
        RadiusR = AreaR / PerimR;
}

double TgeneralChannel::zoneVelocity(double radius, double n, double slope) const
{
    if (radius > 0.0)
        return Power(radius, TwoThirds) * (ManningConstant / n) * std::sqrt(slope);
    return 0.0;
}

void TgeneralChannel::ComputeZoneVelocities(double depth)
{
    ComputeZoneRadii(depth);
    VelL = zoneVelocity(RadiusL, nLeft, Slope);
    VelC = zoneVelocity(RadiusC, nChannel, Slope);
    VelR = zoneVelocity(RadiusR, nRight, Slope);
}

double TgeneralChannel::NormalDischarge(double depth)
{
    // Each zone uses its own n, unlike TChannel::NormalDischarge with its single n. QL, QC and QR
    // stay set for later reads.
    ComputeZoneVelocities(depth);
    QL = VelL * AreaL;
    QC = VelC * AreaC;
    QR = VelR * AreaR;
    return QL + QR + QC;
}

void TgeneralChannel::GetVelocityAtQD(double q, double depth)
{
    ComputeZoneRadii(depth);
    VelL = VelC = VelR = 0.0;
    // At a dry depth the energy slope is 0 and no discharge is balanced.
    if (depth < 1e-10) {
        EnergySlope = 0.0;
        return;
    }
    // Bisects the energy slope in [0, 10000] until the zone discharges sum to within 0.001 of Q.
    // Discharge grows with sqrt(slope), so the halving direction is fixed. The radii are computed
    // once above, and each trial recomputes only velocities.
    double lo = 0.0;
    double hi = 10000.0;
    for (int step = 1; step <= 100; ++step) {
        const double s = (lo + hi) / 2.0;
        VelL = zoneVelocity(RadiusL, nLeft, s);
        VelC = zoneVelocity(RadiusC, nChannel, s);
        VelR = zoneVelocity(RadiusR, nRight, s);
        QL = VelL * AreaL;
        QR = VelR * AreaR;
        QC = VelC * AreaC;
        const double qs = QL + QR + QC;
        if (std::fabs(q - qs) < 0.001) {
            EnergySlope = s;
            return;
        }
        if (qs > q)
            hi = s;
        else
            lo = s;
    }
    RaiseError("Error in GetVelocityAtQD");
}

double TgeneralChannel::specificEnergy(double q, double depth)
{
    GetVelocityAtQD(q, depth);
    const double g2 = 2.0 * Gravity;
    // Elevation plus the discharge-weighted mean velocity head Σ(Vi²/2g·Qi)/Q. The constant
    // thalweg elevation does not move the depth of the minimum.
    return ThalwegElevation() + depth + (VelL * VelL / g2 * QL + VelC * VelC / g2 * QC + VelR * VelR / g2 * QR) / q;
}

double TgeneralChannel::CriticalDepth(double q)
{
    // Specific energy is least at critical depth. A coarse scan of 20 depths up to three times
    // normal depth comes first. For yn=2: step 0.3; a best depth of 1.2 leads to a fine scan of
    // 0.9..1.5 in steps of 0.03.
    const double dMax = 3.0 * GetWaterDepth(q);
    const double step = dMax / 20.0;
    double eMin = 1e20;
    double dBest = 0.0;
    for (int k = 1; k <= 20; ++k) {
        const double d = k * step;
        const double e = specificEnergy(q, d);
        if (e < eMin) {
            eMin = e;
            dBest = d;
        }
    }
    // The fine scan covers one coarse step on each side of the best coarse depth, giving a
    // resolution of dMax/200.
    const double lo = dBest - step;
    const double step2 = (dBest + step - lo) / 20.0;
    for (int k = 0; k <= 20; ++k) {
        const double d = lo + k * step2;
        // A dry section carries no velocity head (GetVelocityAtQD returns
        // without a velocity), which is no specific energy of Q at all.
        if (d < 1e-10)
            continue;
        const double e = specificEnergy(q, d);
        if (e < eMin) {
            eMin = e;
            dBest = d;
        }
    }
    return dBest;
}

TVertList buildChannelPoints(
    const std::vector<double>& station, const std::vector<double>& elevation, double leftBankSta, double rightBankSta)
{
    // Vertices keep the given order with z = 0. elevation needs at least as many entries as
    // station.
    TVertList points;
    for (size_t k = 0; k < station.size(); ++k)
        points.AddVertex(station[k], elevation[k], 0.0);
    // The bank stations become vertices, so the bank indices in TgeneralChannel name real
    // vertices.
    insertVertexAtStation(points, leftBankSta);
    insertVertexAtStation(points, rightBankSta);
    return points;
}

void insertVertexAtStation(TVertList& polyline, double x)
{
    // Before the first vertex InsertAtX would add a vertex at elevation 0,
    // a point that is on neither the ground nor the deck.
    if (polyline.Count() == 0 || x < polyline.Vertex(0).X - 0.0001)
        RaiseError("X out of range in InsertAtX");
    polyline.InsertAtX(x);
}

} // namespace scour
