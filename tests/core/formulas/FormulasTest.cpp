// Each critical velocity and clear-water formula at and around the bed
// sizes and velocities where it changes, against values worked by hand (the
// working beside each case; lengths ft, velocities fps, q cfs/ft).

#include "formulas/Formulas.h"
#include "support/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace scour;

namespace {

struct Case {
    std::string what;
    std::function<double()> value;
    double expected;
};

// Hand values carry six or seven significant digits.
void expectTable(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_NEAR(c.value(), c.expected, 2e-6 * std::max(1.0, std::fabs(c.expected))) << c.what;
}

} // namespace

TEST(Formulas, ThresholdsAreTheNamedSizes)
{
    EXPECT_DOUBLE_EQ(kNeillCoarseD50, 0.1); // 30 mm
    EXPECT_DOUBLE_EQ(kNeillFineD50, 0.001); // 0.3 mm
    EXPECT_NEAR(ClearWaterSmallestD50, 0.000656168, 1e-9); // 0.2 mm / 304.8 mm per ft
    EXPECT_NEAR(kArmoringSmallestD50, 0.00656168, 1e-8); // 2 mm
    EXPECT_NEAR(kArmoringSmallestD95, 0.0656168, 1e-7); // 20 mm
}

TEST(Formulas, CriticalVelocities)
{
    expectTable({
        // HEC-18: 11.17 y^(1/6) D^(1/3).
        { "HEC-18, y 64, D 0.008: 11.17 x 2 x 0.2", [] { return hec18CriticalVelocity(64, 0.008); }, 4.468 },
        { "HEC-18, y 1, D 0.125: 11.17 x 1 x 0.5", [] { return hec18CriticalVelocity(1, 0.125); }, 5.585 },
        // Laursen: HEC-18's of Dm = 1.25 D50 = 0.008.
        { "Laursen, y 64, D50 0.0064: 11.17 x 2 x 0.2", [] { return LaursenCriticalVelocity(64, 0.0064); }, 4.468 },
        // Neill at 0.1 ft, the coarse curve: 11.5 x 4^0.167 x 0.1^(1/3) = 11.5 x 1.260503 x 0.4641589.
        { "Neill, y 4, D50 0.1 (coarse)", [] { return NeillCriticalVelocity(4, 0.1); }, 6.728349 },
        // Just below, the middle curve: m = 0.123 / 0.0999^0.2 = 0.1949809;
        // 11.5 x 4^m x 0.0999^0.35 = 11.5 x 1.310359 x 0.4465272.
        { "Neill, y 4, D50 0.0999 (middle)", [] { return NeillCriticalVelocity(4, 0.0999); }, 6.728774 },
        // Just above the fine range: m = 0.123 / 0.0011^0.2 = 0.4804261;
        // 11.5 x 4^m x 0.0011^0.35 = 11.5 x 1.946459 x 0.09214832.
        { "Neill, y 4, D50 0.0011 (middle)", [] { return NeillCriticalVelocity(4, 0.0011); }, 2.062674 },
        // At 0.001 ft and below, sqrt(y).
        { "Neill, y 4, D50 0.001 (fine)", [] { return NeillCriticalVelocity(4, 0.001); }, 2.0 },
        { "Neill, y 9, D50 0.0002 (fine)", [] { return NeillCriticalVelocity(9, 0.0002); }, 3.0 },
    });
}

TEST(Formulas, LiveBedOrClearWater)
{
    // Critical shear 4 D50 psf; boundary shear 62.4 y S psf.
    expectTable({
        { "tau c, D50 0.01: 4 x 0.01", [] { return criticalShearStress(0.01); }, 0.04 },
        { "tau b, y 10, S 0.001: 62.4 x 10 x 0.001", [] { return boundaryShearStress(10, 0.001); }, 0.624 },
    });
    // Live bed only above the critical value: equal is clear water.
    struct Threshold {
        double driving, resisting;
        bool liveBed;
    };
    const Threshold cases[] = { { 2.0, 2.0, false }, { 2.0001, 2.0, true }, { 1.9999, 2.0, false } };
    for (const Threshold& c : cases) {
        EXPECT_EQ(liveBedByVelocity(c.driving, c.resisting), c.liveBed) << c.driving;
        EXPECT_EQ(liveBedByShear(c.driving, c.resisting), c.liveBed) << c.driving;
    }
}

TEST(Formulas, ClearWaterDepths)
{
    expectTable({
        // Coarse: (q / (11.5 D50^(1/3)))^(1/1.167) = (20 / 5.75)^0.8568980 = 3.478261^0.8568980.
        { "Neill, q 20, D50 0.125 (coarse)", [] { return NeillClearWaterDepth(20, 0.125); }, 2.909994 },
        // Middle: (q / (11.5 D50^0.35))^(1 / (1 + 0.123 / D50^0.2)):
        // D50 0.0999: (20 / 5.135063)^0.8368335.
        { "Neill, q 20, D50 0.0999 (middle)", [] { return NeillClearWaterDepth(20, 0.0999); }, 3.119873 },
        // D50 0.0011: (20 / 1.059706)^0.6754812.
        { "Neill, q 20, D50 0.0011 (middle)", [] { return NeillClearWaterDepth(20, 0.0011); }, 7.274600 },
        // Fine, at 0.001 ft: (q / (2.84 D50^0.15))^0.67 = (20 / 1.007670)^0.67.
        { "Neill, q 20, D50 0.001 (fine)", [] { return NeillClearWaterDepth(20, 0.001); }, 7.404007 },
        // Laursen: (0.0077 q^2 / Dm^(2/3))^(3/7), Dm = 0.008, Dm^(2/3) = 0.04: 19.25^(3/7).
        { "Laursen, q 10, D50 0.0064", [] { return LaursenClearWaterDepth(10, 0.0064); }, 3.551978 },
    });
}

TEST(Formulas, ArchedCulvertResiduals)
{
    // The equation by D50: 7 from 0.1 ft up, 5 below 0.001 ft, 6 between
    // (0.001 ft itself included, unlike Neill's fine range).
    const std::pair<double, int> equations[]
        = { { 0.1, 7 }, { 0.0999, 6 }, { 0.001, 6 }, { 0.000999, 5 }, { 0.5, 7 }, { 0.0001, 5 } };
    for (const auto& [d50, equation] : equations)
        EXPECT_EQ(archedCulvertEquation(d50), equation) << d50;

    // At y 4 with K 1 and q 10:
    expectTable({
        // Eq. 7: 11.5 x 0.125^0.333 x 4^0.167 x (4 - 1) - 10 = 11.5 x 0.5003467 x 1.260503 x 3 - 10.
        { "eq 7", [] { return archedCulvertResidual(7, 4, 0.125, 1, 10); }, 11.758760 },
        // 13.4205 x 0.5003467 x 1.260503 - 1.9205 x 0.5003467 x 1 x 4^-0.833.
        { "eq 7 slope", [] { return archedCulvertResidualSlope(7, 4, 0.125, 1); }, 8.161348 },
        // Eq. 5: (4 - 1) x 4^0.5 - 10 = -4; slope 1.5 x 2 - 0.5 x 1 x 0.5 = 2.75.
        { "eq 5", [] { return archedCulvertResidual(5, 4, 0.0005, 1, 10); }, -4.0 },
        { "eq 5 slope", [] { return archedCulvertResidualSlope(5, 4, 0.0005, 1); }, 2.75 },
        // Eq. 6, D50 0.01: m = 0.123 / 0.01^0.2 = 0.3089620; 11.5 x 0.01^0.35 = 2.294552;
        // 2.294552 x 4^m x 3 - 10 = 2.294552 x 1.534665 x 3 - 10.
        { "eq 6", [] { return archedCulvertResidual(6, 4, 0.01, 1, 10); }, 0.5641065 },
        // 2.294552 x ((m + 1) 4^m - m x 1 x 4^(m - 1)).
        { "eq 6 slope", [] { return archedCulvertResidualSlope(6, 4, 0.01, 1); }, 4.337346 },
    });
    // The depth solves its residual (to the 0.001 tolerance) and is never below the rectangle's.
    const double k = 5.0 * (5.0 / 6.0) * (5.0 / 6.0) / 3.0; // d = min(5, 6) = 5
    for (double d50 : { 0.1, 0.0999, 0.001, 0.000999 }) {
        const double y = archedCulvertClearWaterDepth(0.5, 20, d50, 5, 6);
        EXPECT_LT(std::fabs(archedCulvertResidual(archedCulvertEquation(d50), y, d50, k, 20)), 0.001) << d50;
        EXPECT_GE(y, 0.5) << d50;
    }
}

TEST(Formulas, PierArmoring)
{
    // Vi = 0.645 (D / a)^0.053 Vc: 0.645 x 0.01^0.053 = 0.645 x 0.7834296.
    EXPECT_NEAR(pierIncipientVelocity(0.01, 1, 1), 0.5053121, 1e-6);

    // The bed armors from D50 2 mm and D95 20 mm, each bound included.
    const double d50 = kArmoringSmallestD50, d95 = kArmoringSmallestD95;
    EXPECT_TRUE(bedArmors(d50, d95));
    EXPECT_FALSE(bedArmors(d50 * 0.999, d95));
    EXPECT_FALSE(bedArmors(d50, d95 * 0.999));
    EXPECT_EQ(ArmoringFactor(2, 8, 8, d50 * 0.999, 0.08), 1.0);

    // a 2, y 8, D50 0.05, D95 0.08: 8^(1/6) = 1.414214;
    //   Vc50 = 11.17 x 1.414214 x 0.3684031 = 5.819578, Vi50 = 0.645 x 0.8224146 x Vc50 = 3.087038;
    //   Vc95 = 11.17 x 1.414214 x 0.4308869 = 6.806620, Vi95 = 0.645 x 0.8431584 x Vc95 = 3.701693;
    //   VR = (V - 3.087038) / (5.819578 - 3.701693) = (V - 3.087038) / 2.117885.
    expectTable({
        // V below Vi50: VR 0, K4 its floor 0.4.
        { "V 3", [] { return ArmoringFactor(2, 3, 8, 0.05, 0.08); }, 0.4 },
        // VR = 0.9032414: 0.4 x VR^0.15 = 0.3939404, raised to 0.4.
        { "V 5", [] { return ArmoringFactor(2, 5, 8, 0.05, 0.08); }, 0.4 },
        // VR = 2.319749: 0.4 x 2.319749^0.15.
        { "V 8", [] { return ArmoringFactor(2, 8, 8, 0.05, 0.08); }, 0.4538122 },
        // VR = 4.208425: 0.4 x 4.208425^0.15.
        { "V 12", [] { return ArmoringFactor(2, 12, 8, 0.05, 0.08); }, 0.4962242 },
    });
    // D50 0.01, D95 0.1: Vc50 = 3.403310 does not exceed Vi95 = 4.034967, no armoring.
    EXPECT_EQ(ArmoringFactor(2, 8, 8, 0.01, 0.1), 1.0);
}

TEST(Formulas, NegativeSizesStopWithTheFormulaError)
{
    for (const auto& f : std::vector<std::function<double()>> { [] { return hec18CriticalVelocity(-1, 0.01); },
             [] { return NeillCriticalVelocity(-4, 0.01); }, [] { return LaursenClearWaterDepth(10, -0.01); } }) {
        try {
            f();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "Error in x^y with x negative and y not an integer");
        }
    }
}

// Sheppard-Melville's critical shear velocity: its two forms meet at 1 mm
// (0.0377 + 0.041 = 0.1 - 0.0213 = 0.0787 ft/s).
TEST(Formulas, SheppardCriticalVelocity)
{
    EXPECT_NEAR(sheppardCriticalShearVelocity(0.5), 0.0377 + 0.041 * 0.378929141, 1e-9);
    EXPECT_NEAR(sheppardCriticalShearVelocity(4.0), 0.2 - 0.005325, 1e-12);
    EXPECT_NEAR(sheppardCriticalShearVelocity(kSheppardCoarseD50mm * (1 - 1e-12)), 0.0787, 1e-9);
    EXPECT_NEAR(sheppardCriticalShearVelocity(kSheppardCoarseD50mm), 0.0787, 1e-12);
    // 5.75 * 0.1 * log10(5.53 * 10 / 0.01) = 0.575 * 3.742725131
    EXPECT_NEAR(sheppardCriticalVelocity(0.1, 10, 0.01), 2.152066950, 1e-8);
}
