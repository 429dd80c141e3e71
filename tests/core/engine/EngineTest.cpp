// The scour engine: approach parameters and the scour type decision,
// contraction scour (setback classes, characteristic velocities, pressure
// flow, clear water methods, transition), abutment scour and the culvert
// variant with its arch equations.

#include "EngineTestData.h"

#include "scour/engine/Engine.h"
#include "support/Error.h"
#include "support/MathU.h"
#include "support/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace scour {
namespace {

using test::crossingData;
using test::zv;

constexpr int L = 1, C = 2, R = 3;

std::string errorOf(const ScourProjectData& d, WindowKind kind = WindowKind::Abutment)
{
    try {
        computeScour(d, kind);
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

// ---- Approach section ----------------------------------------------------

TEST(ApproachParameters, VelocityDischargeFroudeAndCriticalVelocity)
{
    ScourProjectData d = crossingData();
    ScourResults r;
    computeApproachParameters(d, r);
    EXPECT_DOUBLE_EQ(r.V1[C], 10000.0 / 150 / 12);
    EXPECT_DOUBLE_EQ(r.q1[L], 2000.0 / 400);
    EXPECT_DOUBLE_EQ(r.Fr1[R], 3000.0 / 400 / 5 / std::sqrt(32.2 * 5));
    EXPECT_DOUBLE_EQ(r.Vc1[C], 11.17 * std::pow(12.0, 1.0 / 6) * std::pow(0.01, 1.0 / 3));
    EXPECT_DOUBLE_EQ(r.tauCritical[C], 0.04);
    EXPECT_DOUBLE_EQ(r.tauBoundary[C], 62.4 * 12 * 0.002);
    EXPECT_DOUBLE_EQ(r.Q1total, 15000);
}

TEST(ApproachParameters, ZeroWidthAndDepthGiveZeroAndTheThresholdDepthStillFlows)
{
    ScourProjectData d = crossingData();
    d.W1[L] = 0; // no width: no velocity, no unit discharge
    d.y1[R] = 0.0001; // exactly the threshold: velocity and Froude number, but no boundary shear
    ScourResults r;
    computeApproachParameters(d, r);
    EXPECT_EQ(r.V1[L], 0.0);
    EXPECT_EQ(r.q1[L], 0.0);
    EXPECT_GT(r.V1[R], 0.0);
    EXPECT_GT(r.Fr1[R], 0.0);
    EXPECT_EQ(r.tauBoundary[R], 0.0);
}

TEST(ApproachParameters, EqualityGivesClearWaterUnderBothMethods)
{
    // Neill's method compares shear stresses (typed here so the tie is exact).
    ScourProjectData d = crossingData();
    d.options.shearSource = OptionSource::User;
    d.tauCritical = zv(0.5, 0.5, 0.5);
    d.tauBoundary = zv(0.5, 1.0, 0.4);
    ScourResults r;
    computeApproachParameters(d, r);
    EXPECT_FALSE(r.liveBed[L]);
    EXPECT_TRUE(r.liveBed[C]);
    EXPECT_FALSE(r.liveBed[R]);
    // A typed shear stress feeds the program's k2 formula.
    EXPECT_DOUBLE_EQ(r.k2[C], 0.11 * std::pow(0.5 / 1.0 + 0.4, 2.2) + 0.623);
    EXPECT_EQ(r.k2[L], 0.857);

    // Laursen's method compares V1 with Vc1 = 11.17 for y1 = D50 = 1.
    d = crossingData();
    d.options.clearWaterMethod = ClearWaterMethod::Laursen;
    d.W1 = zv(1, 1, 1);
    d.y1 = zv(1, 1, 1);
    d.D50approach = zv(1, 1, 1);
    d.Q1 = zv(11.17, 11.18, 11.16);
    computeApproachParameters(d, r);
    EXPECT_EQ(r.V1[L], r.Vc1[L]);
    EXPECT_FALSE(r.liveBed[L]);
    EXPECT_TRUE(r.liveBed[C]);
    EXPECT_FALSE(r.liveBed[R]);
}

TEST(ApproachParameters, UserValuesAreUsedUnchanged)
{
    ScourProjectData d = crossingData();
    d.options.scourTypeSource = OptionSource::User;
    d.options.k2Source = OptionSource::User;
    d.liveBed = ZoneFlags { { true, false, true } };
    d.k2 = zv(0.59, 0.64, 0.69);
    ScourResults r;
    computeApproachParameters(d, r);
    EXPECT_EQ(r.liveBed, d.liveBed);
    EXPECT_EQ(r.k2, d.k2);
}

TEST(ApproachParameters, LiveBedWithoutBoundaryShearFlowsOnAsInfinity)
{
    // A user-decided live bed zone with a zero energy slope: k2 divides by 0.
    ScourProjectData d = crossingData();
    d.options.scourTypeSource = OptionSource::User;
    d.liveBed = ZoneFlags { { false, true, false } };
    d.energySlope = 0;
    const ScourResults r = computeScour(d, WindowKind::Abutment);
    EXPECT_TRUE(std::isinf(r.k2[C]));
    EXPECT_FALSE(std::isfinite(r.y2LiveBed[C]));
}

TEST(ApproachParameters, NegativeSizeStopsTheRun)
{
    ScourProjectData d = crossingData();
    d.D50approach[C] = -0.01;
    EXPECT_EQ(errorOf(d), "Error in x^y with x negative and y not an integer");
}

// ---- Contraction scour -----------------------------------------------------

TEST(ContractionScour, SetbackCategories)
{
    // Channel depth 10 ft: the short setback limit is 50 ft.
    struct Case {
        double setback, W1;
        int category;
    } cases[] = {
        { 20, 400, SetbackShort },
        { -5, 400, SetbackShort },
        { 320, 400, SetbackLong },
        { 300 - 0.00005, 400, SetbackLong }, // within 0.0001 of 0.75 W1
        { 100, 400, SetbackMedium },
        { 50, 400, SetbackMedium }, // exactly 5 y0
        { 60, 40, SetbackShortNarrowOverbank },
        { 50, 60, SetbackShortNarrowOverbank },
    };
    for (const Case& c : cases) {
        ScourProjectData d = crossingData();
        d.setback[L] = c.setback;
        d.W1[L] = c.W1;
        const ScourResults r = computeScour(d, WindowKind::Abutment);
        EXPECT_EQ(r.setbackCategory[L], c.category) << c.setback << " " << c.W1;
    }
    EXPECT_EQ(setbackCategoryText(SetbackShortNarrowOverbank), "Short Setback");
    EXPECT_EQ(setbackCategoryText(SetbackMedium), "Medium Setback");
}

TEST(ContractionScour, CharacteristicVelocityForEveryPairOfSetbackCategories)
{
    // (setback, approach width) giving each category with a 10 ft channel.
    const double setbacks[] = { 0, 20, 320, 100, 60 };
    const double widths[] = { 0, 400, 400, 400, 40 };
    struct Case {
        int left, right;
        double V2L, V2C, V2R;
    } cases[] = {
        { 1, 1, 4.22535211267606, 4.22535211267606, 4.22535211267606 },
        { 1, 2, 5.43478260869565, 5.43478260869565, 2 },
        { 1, 3, 5.43478260869565, 5.43478260869565, 5.03921568627451 },
        { 1, 4, 5.43478260869565, 5.43478260869565, 5.88235294117647 },
        { 2, 1, 1.875, 4.90909090909091, 4.90909090909091 },
        { 2, 2, 1.875, 7.33333333333333, 2 },
        { 2, 3, 1.875, 7.33333333333333, 6.5047619047619 },
        { 2, 4, 1.875, 7.33333333333333, 7.71428571428571 },
        { 3, 1, 4.31779661016949, 4.90909090909091, 4.90909090909091 },
        { 3, 2, 6.13235294117647, 7.33333333333333, 2 },
        { 3, 3, 6.13235294117647, 7.33333333333333, 6.5047619047619 },
        { 3, 4, 6.25735294117647, 7.33333333333333, 7.71428571428571 },
        { 4, 1, 5.08474576271186, 4.90909090909091, 4.90909090909091 },
        { 4, 2, 7.35294117647059, 7.33333333333333, 2 },
        { 4, 3, 7.35294117647059, 7.33333333333333, 6.57142857142857 },
        { 4, 4, 7.35294117647059, 7.33333333333333, 7.71428571428571 },
    };
    for (const Case& c : cases) {
        ScourProjectData d = crossingData();
        d.setback = zv(setbacks[c.left], 0, setbacks[c.right]);
        d.W1 = zv(widths[c.left], 150, widths[c.right]);
        const ScourResults r = computeScour(d, WindowKind::Abutment);
        ASSERT_EQ(r.setbackCategory[L], c.left);
        ASSERT_EQ(r.setbackCategory[R], c.right);
        EXPECT_NEAR(r.V2[L], c.V2L, 1e-12) << c.left << "," << c.right;
        EXPECT_NEAR(r.V2[C], c.V2C, 1e-12) << c.left << "," << c.right;
        EXPECT_NEAR(r.V2[R], c.V2R, 1e-12) << c.left << "," << c.right;
        EXPECT_EQ(r.overbankVelocityWarning, r.V2[L] > r.V2[C] + 0.0001 || r.V2[R] > r.V2[C] + 0.0001);
    }
}

TEST(ContractionScour, ZeroDivisorsOfTheVelocityTable)
{
    // A long setback over a dry overbank: its own velocity is 0, not NaN.
    ScourProjectData d = crossingData();
    d.setback = zv(320, 0, 320);
    d.W2[L] = 0;
    ScourResults r = computeScour(d, WindowKind::Abutment);
    EXPECT_EQ(r.V2[L], 0.0);
    // A channel without area is not guarded: the value flows on.
    d = crossingData();
    d.setback = zv(320, 0, 320);
    d.W2[C] = 0;
    r = computeScour(d, WindowKind::Abutment);
    EXPECT_TRUE(std::isinf(r.V2[C]));
}

TEST(ContractionScour, OnlyTheRightShortNarrowSetbackIsGuardedAgainstAZeroDivisor)
{
    // No flow depth in the channel or the short side's overbank: the joined
    // area of a short setback with a narrow overbank, beside a short setback
    // on the other side, is zero. The right abutment's velocity is guarded
    // (0); the left one's is not and flows on as an infinity.
    auto run = [](int narrow, int shortSide) {
        ScourProjectData d = crossingData();
        d.y0[C] = 0;
        d.W2[shortSide] = 0;
        d.setback[shortSide] = -5; // short: beyond the channel edge
        d.setback[narrow] = 10;
        d.W1[narrow] = 0; // narrow overbank
        return computeScour(d, WindowKind::Abutment);
    };
    const ScourResults right = run(R, L);
    ASSERT_EQ(right.setbackCategory[R], SetbackShortNarrowOverbank);
    ASSERT_EQ(right.setbackCategory[L], SetbackShort);
    EXPECT_EQ(right.V2[R], 0.0);
    const ScourResults left = run(L, R);
    ASSERT_EQ(left.setbackCategory[L], SetbackShortNarrowOverbank);
    ASSERT_EQ(left.setbackCategory[R], SetbackShort);
    EXPECT_FALSE(std::isfinite(left.V2[L]));
}

TEST(ContractionScour, OverbankVelocityWarningIsReturnedLast)
{
    ScourProjectData d = crossingData();
    d.setback = zv(60, 0, 20); // categories 4, 1: the left velocity exceeds the channel's
    d.W1[L] = 40;
    const ScourResults r = computeScour(d, WindowKind::Abutment);
    ASSERT_TRUE(r.overbankVelocityWarning);
    ASSERT_FALSE(r.warnings.empty());
    EXPECT_EQ(r.warnings.back(),
        (ScourWarning {
            "WARNING: V overbank > V channel! See Help for Contraction Scour, Medium Abutment Setback", "Warning" }));
}

TEST(ContractionScour, AdjustedDepthAtTheAbutment)
{
    // Channel 10 ft, left overbank 4 ft, bank slope Z = 2: the bank foot lies 12 ft out.
    struct Case {
        double setback, slope, y0adj;
    } cases[] = {
        { 0, 2, 10 }, // at the channel edge
        { -3, 2, 10 }, // in the channel
        { 20, 2, 4 }, // beyond the bank slope
        { 8, 2, 10 - 8.0 / 2 }, // on the bank slope
        { 8, 0, 4 }, // vertical bank: (10 - 4) * 0 < 8, the overbank depth
        { 0.0002, 0.00005, 10 }, // a nearly vertical bank within its tiny foot
    };
    for (const Case& c : cases) {
        ScourProjectData d = crossingData();
        d.setback[L] = c.setback;
        d.bankSlopeZ[L] = c.slope;
        const ScourResults r = computeScour(d, WindowKind::Abutment);
        EXPECT_DOUBLE_EQ(r.y0adj[L], c.y0adj) << c.setback << " " << c.slope;
        EXPECT_EQ(r.y0adj[C], 10);
    }
}

TEST(ContractionScour, TransitionBetweenChannelAndOverbankDepths)
{
    // Setback 25 ft is half of 5 y0 = 50 ft; the exponent 4.5 - Z is kept within 1..4.
    struct Case {
        double slope, exponent;
    } cases[] = { { 0, 4 }, { 0.2, 4 }, { 2, 2.5 }, { 3.5, 1 }, { 4, 1 } };
    for (const Case& c : cases) {
        ScourProjectData d = crossingData();
        d.setback[L] = 25;
        d.bankSlopeZ[L] = c.slope;
        const ScourResults r = computeScour(d, WindowKind::Abutment);
        const double own = r.liveBed[L] ? r.y2LiveBed[L] : r.y2ClearWater[L];
        EXPECT_NEAR(r.y2[L], own + (r.y2[C] - own) * std::pow(0.5, c.exponent), 1e-12) << c.slope;
    }

    ScourProjectData d = crossingData();
    d.setback = zv(0, 0, 50); // at the channel edge / exactly 5 y0
    const ScourResults r = computeScour(d, WindowKind::Abutment);
    EXPECT_EQ(r.y2[L], r.y2[C]);
    EXPECT_EQ(r.y2[R], r.liveBed[R] ? r.y2LiveBed[R] : r.y2ClearWater[R]);
}

TEST(ContractionScour, ClearWaterDepthByMethodAndSizeRange)
{
    struct Case {
        ClearWaterMethod method;
        double d50;
    } cases[] = {
        { ClearWaterMethod::Neill, 0.1 },
        { ClearWaterMethod::Neill, 0.5 },
        { ClearWaterMethod::Neill, 0.001 },
        { ClearWaterMethod::Neill, 0.0002 },
        { ClearWaterMethod::Neill, 0.01 },
        { ClearWaterMethod::Laursen, 0.01 },
    };
    for (const Case& c : cases) {
        ScourProjectData d = crossingData();
        d.options.clearWaterMethod = c.method;
        d.D50bridge[C] = c.d50;
        const ScourResults r = computeScour(d, WindowKind::Abutment);
        const double q = r.q2[C], D = c.d50;
        double expected;
        if (c.method == ClearWaterMethod::Laursen)
            expected = std::pow(0.0077 * q * q / std::pow(1.25 * D, 2.0 / 3), 3.0 / 7);
        else if (D >= 0.1)
            expected = std::pow(q / (11.5 * std::pow(D, 1.0 / 3)), 1 / 1.167);
        else if (D <= 0.001)
            expected = std::pow(q / (2.84 * std::pow(D, 0.15)), 0.67);
        else
            expected = std::pow(q / (11.5 * std::pow(D, 0.35)), 1 / (1 + 0.123 / std::pow(D, 0.2)));
        EXPECT_NEAR(r.y2ClearWater[C], expected, 1e-9 * expected) << D;
        EXPECT_DOUBLE_EQ(r.q2[C], r.y0adj[C] * r.V2[C]);
    }
}

TEST(ContractionScour, TypedCriticalVelocityGivesTheSameDepthUnderBothMethods)
{
    ScourProjectData d = crossingData();
    d.options.criticalVelocitySource = OptionSource::User;
    d.Vc2 = zv(2, 3, 4);
    const ScourResults neill = computeScour(d, WindowKind::Abutment);
    d.options.clearWaterMethod = ClearWaterMethod::Laursen;
    const ScourResults laursen = computeScour(d, WindowKind::Abutment);
    for (int z = 1; z <= 3; ++z) {
        EXPECT_DOUBLE_EQ(neill.y2ClearWater[z], neill.q2[z] / d.Vc2[z]);
        EXPECT_EQ(neill.y2ClearWater[z], laursen.y2ClearWater[z]);
        EXPECT_EQ(neill.Vc2[z], d.Vc2[z]);
    }
}

TEST(ContractionScour, CriticalVelocityUnderTheBridgeAndItsNotApplicableMark)
{
    ScourProjectData d = crossingData();
    d.options.scourTypeSource = OptionSource::User;
    d.liveBed = ZoneFlags { { false, true, false } };
    d.D50bridge[L] = 0.2;
    const ScourResults r = computeScour(d, WindowKind::Abutment);
    EXPECT_EQ(r.Vc2[C], NotApplicable);
    EXPECT_DOUBLE_EQ(r.Vc2[L], 11.5 * std::pow(r.y2ClearWater[L], 0.167) * std::pow(0.2, 1.0 / 3));
    EXPECT_EQ(r.y2[C], r.y2LiveBed[C]);
}

TEST(ContractionScour, LiveBedDepthWarningOnlyWhenTheUserDecides)
{
    ScourProjectData d = crossingData();
    d.options.scourTypeSource = OptionSource::User;
    d.options.k2Source = OptionSource::User;
    d.liveBed = ZoneFlags { { true, true, true } };
    d.Q1 = zv(20, 14950, 30); // nearly still overbanks upstream
    d.k2 = zv(2, 0.6, 2); // y1 (q2/q1)^2 beyond 1000 ft on both overbanks
    ScourResults r = computeScour(d, WindowKind::Abutment);
    const ScourWarning d50 { "Warning! The partical size D50 is too big to be live bed scour. Result is unreasonable. "
                             "Do not override the scour type (live bed or clear water)",
        "Warning!" };
    EXPECT_EQ(std::count(r.warnings.begin(), r.warnings.end(), d50), 2);
    EXPECT_GT(r.y2LiveBed[L], 1000);
    EXPECT_LT(r.y2LiveBed[C], 1000);

    d.options.scourTypeSource = OptionSource::Program;
    r = computeScour(d, WindowKind::Abutment);
    EXPECT_EQ(std::count(r.warnings.begin(), r.warnings.end(), d50), 0);
}

TEST(ContractionScour, PressureFlowCoefficient)
{
    ScourProjectData d = crossingData(); // upstream water surface 101
    d.lowChordUS = zv(100.5, 101, 99);
    ScourResults r = computeScour(d, WindowKind::Abutment);
    EXPECT_EQ(r.pressureFlow, (ZoneFlags { { true, false, true } }));
    // Left: hb = 100.5 - (100 - 4) = 4.5 below 1.2 hb = 5.4 > 5 = usDepth.
    EXPECT_DOUBLE_EQ(r.lowChordHeight[L], 4.5);
    EXPECT_DOUBLE_EQ(r.Kp[L], 1 + 0.1 * (5 - 4.5) / (0.2 * 4.5));
    EXPECT_EQ(r.Kp[C], 1.0);
    EXPECT_EQ(r.Kp[R], 1.1); // usDepth 6 beyond 1.2 hb = 4.8
    EXPECT_DOUBLE_EQ(r.y2adj[L], r.Kp[L] * r.y2[L]);
    EXPECT_EQ(r.y2adj[C], r.y2[C]);

    // The culvert crown is one structure: pressure in two zones counts as none.
    r = computeScour(d, WindowKind::Culvert);
    EXPECT_EQ(r.pressureFlow, (ZoneFlags { { false, false, false } }));
    EXPECT_EQ(r.Kp, zv(1, 1, 1));
    d.lowChordUS[C] = 100.9;
    r = computeScour(d, WindowKind::Culvert);
    EXPECT_EQ(r.pressureFlow, (ZoneFlags { { true, true, true } }));
    EXPECT_EQ(r.Kp, zv(1.1, 1.1, 1.1));
}

TEST(ContractionScour, ScourDepthAndElevation)
{
    ScourProjectData d = crossingData();
    d.lowChordSubmergence = zv(0.5, 0.5, 0.5);
    const ScourResults r = computeScour(d, WindowKind::Abutment);
    for (int z = 1; z <= 3; ++z) {
        const double ys = std::max(0.0, r.y2adj[z] - r.y0adj[z]);
        EXPECT_DOUBLE_EQ(r.ysAdj[z], ys);
        const double term = 1.3 * ys > 0.0001 ? 1.3 * ys : 0.0;
        EXPECT_DOUBLE_EQ(r.contractionScourElevation[z], 100 - 0.5 - r.y0adj[z] - term);
    }
    EXPECT_GT(r.ysAdj[C], 0); // the channel scours in this crossing
}

// ---- Abutment scour --------------------------------------------------------

TEST(AbutmentScour, ShapeFactor)
{
    struct Case {
        double type, ratio, kt;
    } cases[] = {
        { AbutmentVertical, 0.5, 1.0 },
        { AbutmentWingwall, 0.5, 0.84 },
        { AbutmentSpillThrough, 0.5, 0.60 },
        { AbutmentWingwall, 1.0, 0.82 },
        { AbutmentSpillThrough, 1.0, 0.55 },
        { AbutmentWingwall, 0.1, 1.0 },
        { AbutmentSpillThrough, 0.05, 1.0 },
    };
    for (const Case& c : cases) {
        ScourProjectData d = crossingData();
        d.abutmentType[L] = c.type;
        d.X1overX2[L] = c.ratio;
        EXPECT_NEAR(computeScour(d, WindowKind::Abutment).Kt[L], c.kt, 1e-12) << c.type << " " << c.ratio;
        // The culvert's side walls always have 1.
        EXPECT_EQ(computeScour(d, WindowKind::Culvert).Kt[L], 1.0);
    }
}

TEST(AbutmentScour, VelocityAndSpiralFlowFactorsAreLimited)
{
    ScourProjectData d = crossingData();
    d.options.twoDVelocity = OptionSource::User;
    d.Vface = zv(3, 0, 9);
    d.Vave = zv(0, 0, 6); // no average velocity on the left: 9999 limited to 1.8
    ScourResults r = computeScour(d, WindowKind::Abutment);
    EXPECT_EQ(r.Kv[L], 1.8);
    EXPECT_EQ(r.Kv[R], 1.5);
    d.Vface[R] = 3;
    EXPECT_EQ(computeScour(d, WindowKind::Abutment).Kv[R], 1.0);

    d = crossingData();
    r = computeScour(d, WindowKind::Abutment);
    EXPECT_DOUBLE_EQ(r.Kv[L], std::min(1.8, 1 + 0.8 * std::pow(r.q1[L] / r.q2[L], 1.5)));
    const double kf = 5.85 * r.Fr1[L] + 0.13; // clear water
    EXPECT_DOUBLE_EQ(r.Kf[L], std::clamp(kf, 1.0, 4.0));

    d.Q2 = zv(0, 11000, 2500); // no unit discharge at the left abutment
    d.Q1[L] = 0; // and a still overbank upstream
    r = computeScour(d, WindowKind::Abutment);
    EXPECT_EQ(r.Kv[L], 1.0);
    EXPECT_EQ(r.Kf[L], 1.0);
}

TEST(AbutmentScour, SkewFactor)
{
    ScourProjectData d = crossingData();
    d.skewAngle = zv(0, 0, 45);
    const ScourResults r = computeScour(d, WindowKind::Abutment);
    EXPECT_EQ(r.Ke[L], 0.0);
    EXPECT_DOUBLE_EQ(r.Ke[R], std::pow(0.5, 0.13));
    d.skewAngle[R] = -10;
    EXPECT_EQ(errorOf(d), "Error in x^y with x negative and y not an integer");
}

TEST(AbutmentScour, FinalDepthMinimumAndElevation)
{
    ScourProjectData d = crossingData();
    d.lowChordSubmergence = zv(0.25, 0.25, 0.25);
    const ScourResults r = computeScour(d, WindowKind::Abutment);
    for (int z : { L, R }) {
        EXPECT_DOUBLE_EQ(r.y2a[z], r.Kf[z] * r.y2[z] * std::pow(r.Kv[z], r.k2[z]));
        EXPECT_DOUBLE_EQ(r.ysa[z], std::max(0.0, r.y2aAdj[z] - r.y0adj[z]));
        EXPECT_DOUBLE_EQ(r.ysaFinal[z], std::max(1.3 * r.Kt[z] * r.Ke[z] * r.ysa[z], 1.3 * r.ysAdj[z]));
        EXPECT_EQ(r.ysControl[z], std::max(5.0, r.ysaFinal[z]));
        EXPECT_EQ(r.minimumApplied[z], r.ysaFinal[z] < 5);
        EXPECT_DOUBLE_EQ(r.controlScourElevation[z], 100 - 0.25 - r.y0adj[z] - r.ysControl[z]);
    }

    // A shallow abutment scour is raised to 5 ft.
    ScourProjectData shallow = crossingData();
    shallow.setback[L] = 320; // a long setback keeps the overbank to itself
    shallow.Q2 = zv(100, 11000, 2500);
    const ScourResults s = computeScour(shallow, WindowKind::Abutment);
    EXPECT_LT(s.ysaFinal[L], 5);
    EXPECT_TRUE(s.minimumApplied[L]);
    EXPECT_EQ(s.ysControl[L], 5);

    // A contraction scour beyond the abutment scour becomes the final depth.
    ScourProjectData contracted = crossingData();
    contracted.skewAngle = zv(1, 0, 90); // Ke small on the left
    const ScourResults c = computeScour(contracted, WindowKind::Abutment);
    ASSERT_GT(c.ysAdj[L], 0);
    EXPECT_EQ(c.ysaFinal[L], 1.3 * c.ysAdj[L]);
}

TEST(AbutmentScour, FloodReachesTheAbutment)
{
    ScourProjectData d = crossingData();
    d.setback = zv(200.0001, 0, 250.0002); // left within the tolerance, right beyond its width
    const ScourResults r = computeScour(d, WindowKind::Abutment);
    EXPECT_TRUE(r.floodReachesAbutment[L]);
    EXPECT_FALSE(r.floodReachesAbutment[R]);
    EXPECT_TRUE(std::isfinite(r.controlScourElevation[R])); // still computed
}

TEST(Engine, NonFiniteValuesFlowThroughTheRun)
{
    ScourProjectData d = crossingData();
    d.y0[C] = std::numeric_limits<double>::infinity(); // a channel without top width
    ScourResults r;
    EXPECT_NO_THROW(r = computeScour(d, WindowKind::Abutment));
    EXPECT_FALSE(std::isfinite(r.contractionScourElevation[C]));
}

// A scour depth no river can have is still computed, and said after the run.
TEST(Engine, ScourBeyondPhysicalMeaningIsWarnedLast)
{
    const struct {
        double depth, flowDepth;
        bool beyond;
    } rule[] = {
        { 1000, 50, false },
        { 1000.001, 50, true }, // 1,000 ft
        { 5, 0.05, false },
        { 5.001, 0.05, true }, // 100 flow depths
        { 0, 0, false },
        { INFINITY, 10, true },
        { NAN, 10, false },
    };
    for (const auto& c : rule)
        EXPECT_EQ(beyondPhysicalMeaning(c.depth, c.flowDepth), c.beyond) << c.depth << " " << c.flowDepth;

    EXPECT_TRUE(computeScour(crossingData(), WindowKind::Abutment).unphysical.empty());

    // The channel 0.015 ft wide under the bridge: its unit discharge and the live-bed depth explode.
    ScourProjectData d = crossingData();
    d.W2[C] = 0.015;
    d.A2[C] = 0.15;
    const ScourResults r = computeScour(d, WindowKind::Abutment);
    ASSERT_EQ(r.unphysical.size(), 1u);
    EXPECT_EQ(r.unphysical[0].what, "contraction scour depth of the channel");
    EXPECT_EQ(r.unphysical[0].depth, r.ysAdj[C]);
    EXPECT_GT(r.ysAdj[C], 1000);
    EXPECT_EQ(r.warnings.back(),
        (ScourWarning { "Scour deeper than 1000 ft or 100 times the flow depth is beyond any physical meaning: check "
                        "the input.\ncontraction scour depth of the channel "
                + FormatNumberTrim(10, 2, r.ysAdj[C]) + " ft (flow depth " + FormatNumberTrim(10, 2, r.y0adj[C])
                + " ft)",
            "Warning" }));
    // A left overbank carrying 15 million cfs, in a metric culvert: the side wall's depth too, in the
    // culvert's words.
    ScourProjectData left = crossingData();
    left.options.unitOption = UnitOption::Metric;
    left.Q2[L] = 1.5e7;
    const ScourResults culvert = computeScour(left, WindowKind::Culvert);
    std::vector<std::string> named;
    for (const UnphysicalScourDepth& u : culvert.unphysical)
        named.push_back(u.what);
    EXPECT_EQ(named,
        (std::vector<std::string> {
            "contraction scour depth of the left overbank", "final side wall scour depth at the left side wall" }));
    EXPECT_EQ(culvert.warnings.back().text.substr(0, 25), "Scour deeper than 304.8 m");
}

// ---- Culvert ----------------------------------------------------------------

// F(y) of the arch equation for D50.
double archResidual(double y, double q, double D, double k)
{
    if (D >= 0.1)
        return 11.5 * std::pow(D, 0.333) * std::pow(y, 0.167) * (y - k) - q;
    if (D < 0.001)
        return (y - k) * std::sqrt(y) - q;
    return 11.5 * std::pow(D, 0.35) * std::pow(y, 0.123 / std::pow(D, 0.2)) * (y - k) - q;
}

TEST(ArchedCulvert, NewtonIterationFindsTheRootAboveTheRectangularDepth)
{
    // Crown 6 ft above a 5 ft deep zone: d = 5, k = 5 (5/6)^2 / 3.
    const double k = 5.0 * (5.0 / 6) * (5.0 / 6) / 3;
    for (double D : { 0.0005, 0.001, 0.01, 0.1, 0.3 }) {
        const double y = archedCulvertClearWaterDepth(0.5, 20, D, 5, 6);
        EXPECT_LT(std::fabs(archResidual(y, 20, D, k)), 0.001) << D;
        EXPECT_GE(y, 0.5);
    }
    // A root below the rectangular depth gives that depth.
    EXPECT_EQ(archedCulvertClearWaterDepth(50, 1, 0.01, 5, 6), 50);
    // A crown below the depth: d = c, k = c / 3.
    const double y = archedCulvertClearWaterDepth(1, 20, 0.01, 8, 3);
    EXPECT_LT(std::fabs(archResidual(y, 20, 0.01, 1.0)), 0.001);
}

TEST(ArchedCulvert, FailuresNameTheEquation)
{
    struct Case {
        double d50;
        const char* message;
    } cases[] = {
        // From y = 0 the derivative vanishes.
        { 0.0009, "After 100 cycle can not solve Equation 5" },
        { 0.001, "Numberical unstable" },
        { 0.05, "Numberical unstable" },
        { 0.1, "After 100 cycle can not solve Equation 7" },
    };
    for (const Case& c : cases) {
        try {
            archedCulvertClearWaterDepth(0, 5, c.d50, 5, 6);
            ADD_FAILURE() << c.d50;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A value that never converges.
    try {
        archedCulvertClearWaterDepth(1, std::nan(""), 0.01, 5, 6);
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "After 100 cycle can not solve Equation 6");
    }
}

TEST(ArchedCulvert, RunUsesTheArchOnlyForArchedCulverts)
{
    ScourProjectData d = crossingData();
    d.abutmentType = zv(CulvertRectangular, 0, CulvertRectangular);
    d.lowChordUS = zv(106, 106, 106);
    const ScourResults rect = computeScour(d, WindowKind::Culvert);
    const ScourResults abut = computeScour(d, WindowKind::Abutment);
    EXPECT_EQ(rect.y2ClearWater, abut.y2ClearWater);

    d.abutmentType[L] = CulvertArched;
    const ScourResults arch = computeScour(d, WindowKind::Culvert);
    for (int z = 1; z <= 3; ++z)
        EXPECT_EQ(arch.y2ClearWater[z],
            archedCulvertClearWaterDepth(rect.y2ClearWater[z], rect.q2[z], d.D50bridge[z], d.y0[z], 106));

    d.options.criticalVelocitySource = OptionSource::User;
    d.Vc2 = zv(2, 3, 4);
    const ScourResults typed = computeScour(d, WindowKind::Culvert);
    for (int z = 1; z <= 3; ++z)
        EXPECT_DOUBLE_EQ(typed.y2ClearWater[z], typed.q2[z] / d.Vc2[z]);
}

} // namespace
} // namespace scour
