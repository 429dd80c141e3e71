/*
 * Checks the channel cross-section model against numbers worked by hand on a small V-shaped
 * section and on a nearly rectangular one. Each test builds its points with buildChannelPoints and
 * constructs a TgeneralChannel. It then calls a method that fills the zone fields (AreaL/C/R,
 * TopWidthL/C/R, PerimL/C/R, QL/QC/QR, Profile) as it runs, so each field is read only after the
 * call that sets it. The tests cover zone areas and widths, water edges, wetted perimeter, bank
 * and lowest-point indexing, Manning discharge and normal depth, the energy slope for a discharge,
 * critical depth, and step profiles with their error messages.
 */
#include "readers/Channel.h"
#include "support/Error.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace scour;

namespace {

// A symmetric section: overbanks falling to the bank points at 10 and 30,
// the thalweg at station 20.
//
//   (0,10)                         (40,10)
//        \                        /
//        (10,2)              (30,2)
//              \            /
//                 (20,0)
TgeneralChannel vSection(double nLeft = 0.08, double nChannel = 0.035, double nRight = 0.08, double slope = 0.005)
{
    // The bank stations 10 and 30 fall on existing points, so the list keeps its five vertices.
    // The constructor takes the banks again, then the slope, then the left, channel and right
    // Manning n in that order.
    const TVertList points = buildChannelPoints({ 0, 10, 20, 30, 40 }, { 10, 2, 0, 2, 10 }, 10, 30);
    return TgeneralChannel(points, 10, 30, slope, nLeft, nChannel, nRight);
}

// Nearly rectangular: 100 ft of flat bed between steep overbank walls.
TgeneralChannel wideChannel(double slope)
{
    // The walls rise 10 ft over 1 ft of station, so at a depth of 1.46 ft the top width is only
    // 100.29 ft and the section acts as rectangular. One n serves all three zones.
    const TVertList points = buildChannelPoints({ 0, 1, 101, 102 }, { 10, 0, 0, 10 }, 1, 101);
    return TgeneralChannel(points, 1, 101, slope, 0.035, 0.035, 0.035);
}

// One row of the zone table: a water surface elevation, then the area and top width expected in
// the left overbank, the channel and the right overbank.
struct ZoneCase {
    const char* name;
    double waterSurface;
    double areaL, areaC, areaR;
    double widthL, widthC, widthR;
};

} // namespace

TEST(Channel, ZoneAreasAndWidths)
{
    // Worked row at 6: the left edge lies at station 5, so the left overbank is a triangle 5 wide
    // and 4 deep at the bank (area 10). The channel is 20 wide with depths 4, 6, 4 (area 100). At
    // 12 each overbank runs its full 10 ft at depths 2 to 10 (area 60), and nothing is counted
    // beyond stations 0 and 40.
    const ZoneCase cases[] = {
        { "dry section", -1.0, 0, 0, 0, 0, 0, 0 },
        { "water at the thalweg", 0.0, 0, 0, 0, 0, 0, 0 },
        { "only the segments around the low point", 1.0, 0, 5, 0, 0, 10, 0 },
        { "water in both overbanks", 6.0, 10, 100, 10, 5, 20, 5 },
        { "water above both ends, cut off vertically", 12.0, 60, 220, 60, 10, 20, 10 },
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        TgeneralChannel ch = vSection();
        // FlowArea takes the depth above the thalweg, not the elevation, and fills the six zone
        // fields as it goes. The total it returns must equal their sum.
        const double total = ch.FlowArea(c.waterSurface - ch.ThalwegElevation());
        EXPECT_DOUBLE_EQ(ch.AreaL, c.areaL);
        EXPECT_DOUBLE_EQ(ch.AreaC, c.areaC);
        EXPECT_DOUBLE_EQ(ch.AreaR, c.areaR);
        EXPECT_DOUBLE_EQ(ch.TopWidthL, c.widthL);
        EXPECT_DOUBLE_EQ(ch.TopWidthC, c.widthC);
        EXPECT_DOUBLE_EQ(ch.TopWidthR, c.widthR);
        EXPECT_DOUBLE_EQ(total, c.areaL + c.areaC + c.areaR);
    }
}

TEST(Channel, WaterEdgesAndPerimeter)
{
    TgeneralChannel ch = vSection();
    // A water surface at or below the thalweg collapses both edges onto the thalweg station 20.
    EXPECT_DOUBLE_EQ(ch.LeftWaterEdge(-1), 20);
    EXPECT_DOUBLE_EQ(ch.RightWaterEdge(-1), 20);
    EXPECT_DOUBLE_EQ(ch.LeftWaterEdge(0), 20);
    EXPECT_DOUBLE_EQ(ch.LeftWaterEdge(6), 5);
    EXPECT_DOUBLE_EQ(ch.RightWaterEdge(6), 35);
    // Above the end points the edges stop at the first and last stations and are not extrapolated.
    EXPECT_DOUBLE_EQ(ch.LeftWaterEdge(12), 0);
    EXPECT_DOUBLE_EQ(ch.RightWaterEdge(12), 40);
    EXPECT_DOUBLE_EQ(ch.TopWidth(6), 30);

    const double total = ch.WettedPerimeter(6);
    // Only the wet part of an overbank counts: from the edge (5,6) down to the bank point (10,2),
    // a run of 5 and a drop of 4.
    EXPECT_DOUBLE_EQ(ch.PerimL, std::sqrt(4.0 * 4 + 5 * 5));
    EXPECT_DOUBLE_EQ(ch.PerimC, 2 * std::sqrt(10.0 * 10 + 2 * 2));
    EXPECT_DOUBLE_EQ(ch.PerimR, ch.PerimL);
    EXPECT_DOUBLE_EQ(total, ch.PerimL + ch.PerimC + ch.PerimR);
    ch.ComputeZoneRadii(6);
    // At 6 the channel area is 100, so its hydraulic radius is that area over the channel's wetted
    // perimeter.
    EXPECT_DOUBLE_EQ(ch.RadiusC, 100 / ch.PerimC);
}

TEST(Channel, ThalwegInAnOverbankKeepsTheWaterBetweenItsEdges)
{
    // A floodplain ditch lower than the channel: at W = 1 the water stays in
    // the ditch, short of the left bank at 20.
    const TVertList points = buildChannelPoints({ 0, 5, 10, 20, 30, 40 }, { 6, -1, 6, 2, 2, 8 }, 20, 30);
    TgeneralChannel ch(points, 20, 30, 0.005, 0.08, 0.035, 0.08);
    // FlowArea gets depth 2 (1 minus the thalweg at -1), while the edge calls take the elevation
    // 1. The ditch sides meet it near stations 3.57 and 6.43, giving a triangle 2 deep. The
    // channel bed at 2 stays dry, so all the water lies in the left overbank.
    ch.FlowArea(1 - ch.ThalwegElevation());
    EXPECT_DOUBLE_EQ(ch.TopWidthL, ch.RightWaterEdge(1) - ch.LeftWaterEdge(1));
    EXPECT_NEAR(ch.AreaL, 0.5 * 2 * (ch.RightWaterEdge(1) - ch.LeftWaterEdge(1)), 1e-12);
    EXPECT_DOUBLE_EQ(ch.TopWidthC, 0);
    EXPECT_DOUBLE_EQ(ch.AreaC, 0);
}

TEST(Channel, BankPointsAndLowestPoint)
{
    // A bank within 0.0001 of a point adds no vertex; elsewhere it does.
    const TVertList onVertex = buildChannelPoints({ 0, 10, 20, 30, 40 }, { 10, 2, 0, 2, 10 }, 10.00005, 30);
    EXPECT_EQ(onVertex.Count(), 5);
    // Counting from 1, index 2 is the existing point at station 10.
    EXPECT_EQ(TgeneralChannel(onVertex, 10.00005, 30, 0.005, 1, 1, 1).LeftBankIndex, 2);
    // A bank at 5 falls between the points at 0 and 10, so a vertex is inserted there at the
    // interpolated elevation 10 - 0.8 x 5 = 6.
    const TVertList between = buildChannelPoints({ 0, 10, 20, 30, 40 }, { 10, 2, 0, 2, 10 }, 5, 30);
    EXPECT_EQ(between.Count(), 6);
    // The inserted vertex is second in the list: LeftBankIndex counts from 1, while Vertex(1)
    // below counts from 0.
    EXPECT_EQ(TgeneralChannel(between, 5, 30, 0.005, 1, 1, 1).LeftBankIndex, 2);
    EXPECT_DOUBLE_EQ(between.Vertex(1).Y, 6);

    const TVertList flat = buildChannelPoints({ 0, 10, 20, 30 }, { 10, 0, 0, 10 }, 10, 20);
    TgeneralChannel ch(flat, 10, 20, 0.005, 1, 1, 1);
    // Two points share the lowest elevation 0. The index names the first of them, station 10,
    // counting from 1.
    EXPECT_EQ(ch.LowestPointIndex(), 2);
    EXPECT_DOUBLE_EQ(ch.ThalwegElevation(), 0);

    for (double bank : { -5.0, 50.0 }) {
        try {
            // Banks outside stations 0 to 20 cannot be inserted, and buildChannelPoints throws
            // rather than extend the section.
            buildChannelPoints({ 0, 10, 20 }, { 5, 0, 5 }, bank, 20);
            FAIL() << bank;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "X out of range in InsertAtX");
        }
    }
}

TEST(Channel, ManningDischargeAndNormalDepth)
{
    TgeneralChannel ch = vSection(0.08, 0.035, 0.08, 0.004);
    const double q = ch.NormalDischarge(6);
    const double sqrtS = std::sqrt(0.004);
    // Manning's equation in US units for each zone: Q = (1.486 / n) A R^(2/3) sqrt(S), with R = A
    // / P.
    auto zoneQ = [&](double a, double p, double n) { return a * std::pow(a / p, 2.0 / 3.0) * 1.486 / n * sqrtS; };
    EXPECT_NEAR(ch.QL, zoneQ(10, ch.PerimL, 0.08), 1e-9);
    EXPECT_NEAR(ch.QC, zoneQ(100, ch.PerimC, 0.035), 1e-9);
    EXPECT_NEAR(q, ch.QL + ch.QC + ch.QR, 1e-9);
    // GetWaterDepth inverts NormalDischarge: the discharge found at depth 6 must give back depth 6
    // within the search tolerance.
    EXPECT_NEAR(ch.GetWaterDepth(q), 6, 1e-4);

    // A zero area returns the sentinel 9999 instead of dividing by zero. A channel with zero slope
    // gives the same sentinel for depth and a velocity of 0.
    EXPECT_DOUBLE_EQ(TChannel::ManningSlope(100, 0.035, 0, 1), 9999);
    // The expected value is written with the exponent 0.6667, not 2/3. With a 1e-15 tolerance the
    // test pins that exponent.
    EXPECT_NEAR(
        TChannel::ManningSlope(100, 0.035, 50, 2), std::pow(100 * 0.035 / 1.486 / 50 / std::pow(2, 0.6667), 2), 1e-15);
    EXPECT_DOUBLE_EQ(vSection(0.08, 0.035, 0.08, 0).GetWaterDepth(100), 9999);
    EXPECT_DOUBLE_EQ(vSection(0.08, 0.035, 0.08, 0).ManningVelocity(5), 0);
    EXPECT_DOUBLE_EQ(ch.HydraulicRadius(0), 0);
}

TEST(Channel, EnergySlopeForADischarge)
{
    TgeneralChannel ch = vSection();
    // GetVelocityAtQD looks for the energy slope that carries 1000 cfs at depth 6 and splits the
    // flow over the zones. EnergySlope keeps the slope it found.
    ch.GetVelocityAtQD(1000, 6);
    EXPECT_NEAR(ch.QL + ch.QC + ch.QR, 1000, 0.001);
    // The split follows the zone conveyances.
    TgeneralChannel reference = vSection(0.08, 0.035, 0.08, ch.EnergySlope);
    // Normal flow at depth 6, on a channel built with the slope just found, gives the reference
    // zone discharges.
    reference.NormalDischarge(6);
    EXPECT_NEAR(ch.QC, reference.QC, 1e-9);
    EXPECT_NEAR(ch.QL / ch.QC, reference.QL / reference.QC, 1e-12);

    // At D = 0 the slope is 0 and the discharges keep their values.
    const double qc = ch.QC;
    ch.GetVelocityAtQD(1000, 0);
    EXPECT_DOUBLE_EQ(ch.EnergySlope, 0);
    EXPECT_DOUBLE_EQ(ch.QC, qc);
    EXPECT_DOUBLE_EQ(ch.VelC, 0);

    try {
        // A discharge far beyond what the section can carry at depth 1 makes the slope search
        // fail, and the failure is reported as an Error.
        ch.GetVelocityAtQD(1e12, 1);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Error in GetVelocityAtQD");
    }
}

TEST(Channel, CriticalDepth)
{
    // Nearly rectangular, 10 cfs/ft: yc = (q^2/g)^(1/3) = 1.459 ft.
    const double yc = std::cbrt(10.0 * 10.0 / 32.2);
    // 1000 cfs over about 100 ft gives q = 10 cfs/ft, and cbrt(100 / 32.2) is about 1.459 ft.
    EXPECT_NEAR(wideChannel(0.001).CriticalDepth(1000), yc, 0.05); // scan step 0.05
    // On a very mild slope the normal depth is many times yc and the least
    // energy lies in the first step of the coarse scan; a dry depth must not
    // win the fine scan.
    TgeneralChannel mild = wideChannel(0.00001);
    // Here the normal depth exceeds 8 x 1.459, about 11.7 ft.
    EXPECT_GT(mild.GetWaterDepth(1000), 8 * yc);
    EXPECT_NEAR(mild.CriticalDepth(1000), yc, 0.1); // scan step 0.2
}

TEST(Channel, StepProfiles)
{
    TgeneralChannel mild = wideChannel(0.001);
    const double yn = mild.GetWaterDepth(1000);
    // Uniform flow stays uniform.
    mild.GetHwStepSubCritical(1000, yn, 1000, 1.0);
    EXPECT_NEAR(mild.Profile.Depth[100], yn, 0.01);
    // A backwater curve (M1) falls towards the normal depth upstream.
    const double e = mild.GetHwStepSubCritical(1000, yn + 2, 2000, 1.0);
    EXPECT_DOUBLE_EQ(mild.Profile.Depth[0], yn + 2);
    EXPECT_LT(mild.Profile.Depth[100], yn + 2);
    EXPECT_GT(mild.Profile.Depth[100], yn);
    // The value returned is the specific energy at Depth[100]: depth plus V^2 / 2g, with 2g =
    // 64.4.
    EXPECT_NEAR(e, mild.Profile.Depth[100] + std::pow(mild.Profile.Velocity[100], 2) / 64.4, 1e-9);

    TgeneralChannel steep = wideChannel(0.02);
    const double ynSteep = steep.GetWaterDepth(1000);
    // The steep slope must give supercritical normal flow, or the downstream step below would not
    // apply.
    ASSERT_LT(ynSteep, steep.CriticalDepth(1000));
    // The supercritical step starts at the upstream end, Depth[100], and works down to Depth[0].
    // ProfileMessage stays empty when no step fails.
    const double eDown = steep.GetTwStepSuperCritical(1000, ynSteep, 500, 1.0);
    EXPECT_TRUE(steep.ProfileMessage.empty());
    EXPECT_DOUBLE_EQ(steep.Profile.Depth[100], ynSteep); // upstream end
    EXPECT_NEAR(steep.Profile.Depth[0], ynSteep, 0.02); // energy balance within 0.001 ft a step
    EXPECT_TRUE(std::isfinite(eDown));

    struct Failure {
        TgeneralChannel channel;
        bool subcritical;
        double depth;
        const char* message;
    };
    // Each routine is given a depth on the wrong side of critical, about 1.46 ft here. 0.1 ft lies
    // below it on the steep section and 2.0 ft above it on the mild one, and each routine throws
    // its own message.
    Failure failures[] = {
        { wideChannel(0.02), true, 0.1, "Error in GetHwStepSubCritical, Undefined flow region" },
        { wideChannel(0.001), false, 2.0, "Error in GetTwStepSuperCritical, flow region not defined" },
    };
    for (Failure& f : failures) {
        try {
            if (f.subcritical)
                f.channel.GetHwStepSubCritical(1000, f.depth, 1000, 1.0);
            else
                f.channel.GetTwStepSuperCritical(1000, f.depth, 1000, 1.0);
            FAIL() << f.message;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), f.message);
        }
    }
}
