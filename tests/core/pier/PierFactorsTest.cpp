#include "pier/PierFactors.h"
#include "support/Error.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace scour;

TEST(PierFactors, NoseFactorKeepsK1UpToFiveDegrees)
{
    EXPECT_EQ(EffectiveNoseFactor(0.0, 1.1), 1.1);
    EXPECT_EQ(EffectiveNoseFactor(5.0, 1.1), 1.1);
    EXPECT_EQ(EffectiveNoseFactor(5.0001, 0.9), 0.9);
    EXPECT_EQ(EffectiveNoseFactor(5.001, 1.1), 1.0);
    EXPECT_EQ(EffectiveNoseFactor(30.0, 0.9), 1.0);
}

TEST(PierFactors, AttackAngleFactorLimitsLengthToWidthAtTwelve)
{
    EXPECT_DOUBLE_EQ(AttackAngleFactor(2.0, 40.0, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(AttackAngleFactor(2.0, 40.0, 30.0), 3.4983117910995807); // L/a = 20 uses 12
    EXPECT_DOUBLE_EQ(AttackAngleFactor(2.0, 24.0, 30.0), 3.4983117910995807);
    EXPECT_LT(AttackAngleFactor(2.0, 23.9, 30.0), 3.4983117910995807);
    // A short pier turned beyond 90 degrees gives a negative base.
    try {
        AttackAngleFactor(1.0, 1.0, 170.0);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Error in x^y with x negative and y not an integer");
    }
}

TEST(PierFactors, ArmoringFactor)
{
    const double mm2 = 0.002 / 0.3048;
    const double mm20 = 0.02 / 0.3048;
    // A coarse bed: VR = (V - Vi50) / (Vc50 - Vi95), K4 = 0.4 VR^0.15.
    EXPECT_NEAR(ArmoringFactor(3.0, 6.0, 10.0, 0.03, 0.08), 0.4607794432368583, 1e-13);
    // Below the incipient velocity Vi50 (2.574 fps here) VR = 0 and K4 = 0.4.
    EXPECT_EQ(ArmoringFactor(3.0, 2.5, 10.0, 0.03, 0.08), 0.4);
    // A fine bed is not armored: 2 mm and 20 mm exactly still count as coarse.
    EXPECT_EQ(ArmoringFactor(3.0, 1.0, 10.0, 0.015 / 0.3048, mm20), 0.4);
    EXPECT_EQ(ArmoringFactor(3.0, 1.0, 10.0, 0.015 / 0.3048, std::nextafter(mm20, 0.0)), 1.0);
    EXPECT_EQ(ArmoringFactor(1000.0, 0.0, 10.0, mm2, mm20), 0.4);
    EXPECT_EQ(ArmoringFactor(1000.0, 0.0, 10.0, std::nextafter(mm2, 0.0), mm20), 1.0);
    // A widely graded bed (Vc50 below Vi95) is not armored either.
    EXPECT_EQ(ArmoringFactor(3.0, 1.0, 10.0, 0.01, 0.5), 1.0);
}

TEST(PierFactors, WidePierFactorAndItsLimits)
{
    // y/a = 0.8 exactly keeps the computed factor, just above sets 1.0.
    const double kw = WidePierFactor(4.0, 2.0, 5.0, 0.01);
    EXPECT_NEAR(kw, 2.58 * std::pow(0.8, 0.34) * std::pow(2.0 / std::sqrt(32.2 * 4.0), 0.65), 1e-14);
    EXPECT_LT(kw, 1.0);
    EXPECT_EQ(WidePierFactor(4.0001, 2.0, 5.0, 0.01), 1.0);
    EXPECT_TRUE(WidePierFactorLimits(4.0001, 2.0, 5.0, 0.01).deepFlow);
    // a/D50 = 50 exactly keeps it, below 50 sets 1.0.
    EXPECT_EQ(WidePierFactor(4.0, 2.0, 5.0, 0.1), kw);
    EXPECT_EQ(WidePierFactor(4.0, 2.0, 5.0, 0.1001), 1.0);
    EXPECT_TRUE(WidePierFactorLimits(4.0, 2.0, 5.0, 0.1001).fineBed);
    // Froude number 1 sets 1.0.
    const double critical = std::sqrt(32.2 * 4.0);
    EXPECT_EQ(WidePierFactor(4.0, critical, 5.0, 0.01), 1.0);
    EXPECT_TRUE(WidePierFactorLimits(4.0, critical, 5.0, 0.01).fastFlow);
    EXPECT_FALSE(WidePierFactorLimits(4.0, 2.0, 5.0, 0.01).fastFlow);
    // A computed factor above 1 is clipped without a warning.
    EXPECT_EQ(WidePierFactor(4.0, 5.0, 5.0, 0.01), 1.0); // 1.40 before clipping
    const WidePierLimits none = WidePierFactorLimits(4.0, 5.0, 5.0, 0.01);
    EXPECT_FALSE(none.deepFlow || none.fineBed || none.fastFlow);
}

TEST(PierFactors, StemShieldingFactor)
{
    EXPECT_NEAR(PierStemShieldingFactor(0.0, 0.0, 4.0), 0.4075, 1e-15);
    EXPECT_NEAR(PierStemShieldingFactor(4.0, 0.0, 4.0), 0.4075 - 0.4271 + 0.1615 - 0.0269, 1e-15);
    EXPECT_NEAR(PierStemShieldingFactor(4.0, 1.0, 4.0), 0.10935, 1e-15);
    EXPECT_LT(PierStemShieldingFactor(12.0, 0.0, 4.0), 0.0); // high footing: no lower limit here
}

TEST(PierFactors, PileCapEquivalentWidthLimitsDepth)
{
    EXPECT_NEAR(PileCapEquivalentWidth(2.0, 4.0, 1.0, 10.0), 0.5723917437958901, 1e-14);
    // Deep flow over a narrow cap uses 3.5 apc.
    EXPECT_EQ(PileCapEquivalentWidth(2.0, 4.0, 1.0, 100.0), PileCapEquivalentWidth(2.0, 4.0, 1.0, 14.0));
    EXPECT_NE(PileCapEquivalentWidth(2.0, 4.0, 1.0, 13.9), PileCapEquivalentWidth(2.0, 4.0, 1.0, 14.0));
}

TEST(PierFactors, PileGroupProjectedWidth)
{
    const double s30 = std::sin(30.0 * 3.141592653589793 / 180.0);
    const double c30 = std::cos(30.0 * 3.141592653589793 / 180.0);
    // Aligned group: the front row.
    EXPECT_EQ(PileGroupProjectedWidth(0.0, 3, 4, 4.0, 5.0, 1.25, 1.25, 1.0), 3.75);
    // Round piles of one size, rows shifted by SL sin 30 = 2.5 >= Pa.
    EXPECT_NEAR(PileGroupProjectedWidth(30.0, 3, 4, 4.0, 5.0, 1.25, 1.25, 1.0), 1.25 + c30 * 4.0 * 2 + 1.25 * 3, 1e-12);
    // Rows shifted less than a pile and columns far apart: w + b <= c.
    const double w = s30 * 1.0;
    EXPECT_NEAR(PileGroupProjectedWidth(30.0, 3, 4, 8.0, 1.0, 1.25, 1.25, 1.0), 1.25 + (1.25 + w) * 2 + w * 3, 1e-12);
    // Overlapping rows and columns.
    EXPECT_NEAR(
        PileGroupProjectedWidth(30.0, 3, 4, 2.0, 2.0, 1.25, 1.25, 1.0), 1.25 + c30 * 2.0 * 2 + s30 * 2.0 * 3, 1e-12);
    // Square piles project their rectangle.
    const double b = c30 * 1.0 + s30 * 1.0;
    EXPECT_NEAR(PileGroupProjectedWidth(30.0, 2, 2, 6.0, 6.0, 1.0, 1.0, 1.1), b + c30 * 6.0 + b, 1e-12);
}

TEST(PierFactors, PileSpacingAndAlignedRows)
{
    // Touching or overlapping piles: both factors 1.
    EXPECT_EQ(PileSpacingFactor(1.0, 1.0, 4.0), 1.0);
    EXPECT_EQ(AlignedRowsFactor(1.0, 1.0, 4, 3, 0.0), 1.0);
    // s = 8 uses 7 in Ksp but 8 in Km.
    EXPECT_NEAR(PileSpacingFactor(8.0, 1.0, 4.0), 0.3111294892118257, 1e-14);
    EXPECT_EQ(PileSpacingFactor(8.0, 1.0, 4.0), PileSpacingFactor(7.0, 1.0, 4.0));
    EXPECT_NEAR(AlignedRowsFactor(8.0, 1.0, 3, 3, 0.0), 1.2, 1e-14);
    EXPECT_NEAR(AlignedRowsFactor(7.0, 1.0, 3, 3, 0.0), 1.2 + 0.0714 * 2 * 0.4, 1e-14);
    // Rows: the row formula up to 6 rows, then the limit of many rows.
    EXPECT_NEAR(AlignedRowsFactor(4.0, 1.0, 5, 3, 0.0), 0.9 + 0.5 + 0.0714 * 4 * 0.4, 1e-14);
    EXPECT_NEAR(AlignedRowsFactor(4.0, 1.0, 6, 3, 0.0), 0.9 + 0.6 + 0.0714 * 5 * 0.4, 1e-14);
    EXPECT_NEAR(AlignedRowsFactor(4.0, 1.0, 7, 3, 0.0), 1.5 + 0.357 * 0.4, 1e-14);
    EXPECT_EQ(AlignedRowsFactor(4.0, 1.0, 7, 3, 0.0), AlignedRowsFactor(4.0, 1.0, 20, 3, 0.0));
    // A skewed group and a single column have no aligned rows.
    EXPECT_EQ(AlignedRowsFactor(4.0, 1.0, 5, 3, 0.0002), 1.0);
    EXPECT_NE(AlignedRowsFactor(4.0, 1.0, 5, 3, 0.0001), 1.0);
    EXPECT_EQ(AlignedRowsFactor(7.0, 1.0, 5, 1, 0.0), 1.0);
}

TEST(PierFactors, PileGroupHeightFactor)
{
    EXPECT_NEAR(PileGroupHeightFactor(10.0, 5.0, 10.0), 0.6522811473156451, 1e-14);
    EXPECT_EQ(PileGroupHeightFactor(10.0, 10.0, 10.0), 1.0);
    // Deep flow: y' = 3.5 a*pg, so h3 = 3.5 a*pg reaches the water surface.
    EXPECT_EQ(PileGroupHeightFactor(2.0, 7.0, 30.0), 1.0);
    EXPECT_EQ(PileGroupHeightFactor(2.0, 3.5, 30.0), PileGroupHeightFactor(2.0, 3.5, 7.0));
    EXPECT_NE(PileGroupHeightFactor(2.0, 3.5, 30.0), PileGroupHeightFactor(2.0, 3.5, 6.9));
}
