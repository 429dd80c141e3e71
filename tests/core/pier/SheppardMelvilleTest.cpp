#include "pier/SheppardMelville.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace scour;

namespace {

constexpr double MmPerFoot = 304.8;
constexpr double Blank = std::numeric_limits<double>::quiet_NaN();

// A round-nosed pier 3 ft wide and 12 ft long in 10 ft of flow over a 2 mm
// sand, worked by hand:
//   u*c = 0.1 * 2^0.5 - 0.0213 / 2 = 0.141421 - 0.01065 = 0.130771 ft/s
//   D50 = 2 / 304.8 = 0.0065617 ft; 5.53 y1 / D50 = 55.3 / 0.0065617 = 8427.7
//   Vc = 5.75 * 0.130771 * log10(8427.7) = 0.751935 * 3.92571 = 2.95188 ft/s
//   Vlp = max(5 * 2.95188, 0.6 * (32.2 * 10)^0.5) = max(14.7594, 10.7666) = 14.7594 ft/s
//   f1 = tanh((10 / 3)^0.4) = tanh(1.61864) = 0.924427
//   a*/D50 = 3 / 0.0065617 = 457.2
//   f3 = 457.2 / (0.4 * 457.2^1.2 + 10.6 * 457.2^-0.13) = 457.2 / (622.569 + 4.78071) = 0.728780
// At V1 = 2.5 ft/s (clear water): V1/Vc = 0.846918, f2 = 1 - 1.2 ln(0.846918)^2
//   = 1 - 1.2 * 0.0276063 = 0.966872 and ys = 3 * 2.5 * 0.924427 * 0.966872 * 0.728780 = 4.88540 ft.
// At V1 = 6 ft/s (live bed below the peak): V1/Vc = 2.032603, Vlp/Vc = 5 and
//   ys = 3 * 0.924427 * (2.2 * 1.032603 / 4 + 2.5 * 0.728780 * 2.967397 / 4) = 5.32344 ft.
// At V1 = 40 ft/s (beyond the live-bed peak): ys = 3 * 2.2 * 0.924427 = 6.10122 ft.
struct Case {
    const char* name;
    double y1, V1, a, L, theta;
    PierNose nose;
    double D50mm;
    // Expected, from the equations worked as above (python3, 12 digits).
    double aProj, Ksf, aStar, ustarC, Vc, Vlp, f1, f2, f3, ys;
};

const Case Cases[] = {
    // V1/Vc = 1.0 / 2.95188 = 0.338767 < 0.4: no scour.
    { "below 0.4 Vc", 10, 1.0, 3, 12, 0, PierNose::Round, 2, 3, 1, 3, 0.130771356237, 2.95187999406, 14.7593999703,
        0.924427341916, -0.406017478581, 0.728780186513, 0 },
    { "clear water", 10, 2.5, 3, 12, 0, PierNose::Round, 2, 3, 1, 3, 0.130771356237, 2.95187999406, 14.7593999703,
        0.924427341916, 0.966872406236, 0.728780186513, 4.88539595457 },
    { "live bed below the peak", 10, 6.0, 3, 12, 0, PierNose::Round, 2, 3, 1, 3, 0.130771356237, 2.95187999406,
        14.7593999703, 0.924427341916, 0.396242904957, 0.728780186513, 5.32343751828 },
    { "beyond the live-bed peak", 10, 40.0, 3, 12, 0, PierNose::Round, 2, 3, 1, 3, 0.130771356237, 2.95187999406,
        14.7593999703, 0.924427341916, -7.15221785693, 0.728780186513, 6.10122045665 },
    // theta = 10 deg = 0.174533 rad: aProj = 3 cos 10 + 12 sin 10 = 2.954423 + 2.083778 = 5.038201;
    // Ksf = 0.86 + 0.97 |0.174533 - 0.785398|^4 = 0.86 + 0.97 * 0.139246 = 0.995068; a* = 5.013354.
    { "square nose at 10 degrees", 10, 2.5, 3, 12, 10, PierNose::Square, 2, 5.03820139104, 0.995068283909,
        5.01335441217, 0.130771356237, 2.95187999406, 14.7593999703, 0.866310857021, 0.966872406236, 0.66013995791,
        6.93022541061 },
    // Aligned square nose: Ksf = 0.86 + 0.97 (pi/4)^4 = 0.86 + 0.97 * 0.380504 = 1.229089.
    { "square nose aligned", 10, 2.5, 3, 12, 0, PierNose::Square, 2, 3, 1.229089134, 3.68726740199, 0.130771356237,
        2.95187999406, 14.7593999703, 0.903407974687, 0.966872406236, 0.70060730473, 5.64121159119 },
    // 1 mm takes the coarse branch: u*c = 0.1 * 1 - 0.0213 / 1 = 0.0787 ft/s.
    { "D50 of 1 mm", 10, 2.5, 3, 12, 0, PierNose::Round, 1.0, 3, 1, 3, 0.0787, 1.91270556102, 10.766615067,
        0.924427341916, 0.913957807757, 0.637365058639, 4.53056826403 },
    // Just below 1 mm the fine branch: u*c = 0.0377 + 0.041 * 0.99^1.4 = 0.0377 + 0.0404272 = 0.0781272.
    { "D50 just below 1 mm", 10, 2.5, 3, 12, 0, PierNose::Round, 0.99, 3, 1, 3, 0.0781271503052, 1.90074396848,
        10.766615067, 0.924427341916, 0.909878968804, 0.636110919084, 4.52457985921 },
    // Deep flow over fine sand: 0.6 (32.2 * 20)^0.5 = 15.2263 beats 5 Vc = 6.3124.
    { "Vlp from the depth", 20, 6.0, 3, 12, 0, PierNose::Circular, 0.2, 3, 1, 3, 0.0420075055992, 1.26248330414,
        15.2262930485, 0.972466283834, -1.91537556525, 0.463193872064, 4.40967851351 },
    // Shallow flow over gravel: 5 Vc = 45.2408 beats 0.6 (32.2 * 5)^0.5 = 7.6131.
    { "Vlp from 5 Vc", 5, 12.0, 3, 12, 0, PierNose::Round, 50, 3, 1, 3, 0.706680781187, 9.04816796737, 45.2408398368,
        0.8416203967, 0.904338003584, 0.898833673717, 5.66387984992 },
};

} // namespace

TEST(SheppardMelville, HandWorkedCases)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const SheppardMelvilleResult r = sheppardMelville(c.y1, c.V1, c.a, c.L, c.theta, c.nose, c.D50mm / MmPerFoot);
        ASSERT_TRUE(r.applies) << r.note;
        EXPECT_EQ(r.note, "");
        const double tolerance = 1e-9;
        EXPECT_NEAR(r.aProj, c.aProj, tolerance);
        EXPECT_NEAR(r.Ksf, c.Ksf, tolerance);
        EXPECT_NEAR(r.aStar, c.aStar, tolerance);
        EXPECT_NEAR(r.D50mm, c.D50mm, tolerance);
        EXPECT_NEAR(r.ustarC, c.ustarC, tolerance);
        EXPECT_NEAR(r.Vc, c.Vc, tolerance);
        EXPECT_NEAR(r.Vlp, c.Vlp, tolerance);
        EXPECT_NEAR(r.f1, c.f1, tolerance);
        EXPECT_NEAR(r.f2, c.f2, tolerance);
        EXPECT_NEAR(r.f3, c.f3, tolerance);
        EXPECT_NEAR(r.ys, c.ys, tolerance);
    }
}

TEST(SheppardMelville, RegimesMeetAtTheirBounds)
{
    // Clear water ends at 2.5 f1 f3 a* where the live-bed line starts, and
    // the live-bed line ends at 2.2 f1 a*: no jump at Vc or at Vlp.
    const double D50 = 2 / MmPerFoot;
    const SheppardMelvilleResult at = sheppardMelville(10, 1, 3, 12, 0, PierNose::Round, D50);
    auto ysAt = [&](double V1) { return sheppardMelville(10, V1, 3, 12, 0, PierNose::Round, D50).ys; };
    EXPECT_NEAR(ysAt(at.Vc * (1 - 1e-12)), ysAt(at.Vc), 1e-9);
    EXPECT_NEAR(ysAt(at.Vc), 3 * 2.5 * at.f1 * at.f3, 1e-12);
    EXPECT_NEAR(ysAt(at.Vlp), 3 * 2.2 * at.f1, 1e-12);
    EXPECT_NEAR(ysAt(at.Vlp * (1 + 1e-12)), ysAt(at.Vlp), 1e-9);
    // From 0.4 Vc the clear-water equation applies; f2 = 1 - 1.2 ln(0.4)^2
    // is slightly negative there, and a depth below 0 is no scour.
    EXPECT_EQ(ysAt(at.Vc * 0.4 * (1 - 1e-12)), 0.0);
    EXPECT_EQ(ysAt(at.Vc * 0.4), 0.0);
    EXPECT_GT(ysAt(at.Vc * 0.41), 0.0);
}

TEST(SheppardMelville, SharpNoseTakesOneAndSaysSo)
{
    const SheppardMelvilleResult r = sheppardMelville(10, 2.5, 3, 12, 0, PierNose::Sharp, 2 / MmPerFoot);
    ASSERT_TRUE(r.applies);
    EXPECT_EQ(r.Ksf, 1.0);
    EXPECT_NEAR(r.ys, 4.88539595457, 1e-9); // as the round nose
    EXPECT_NE(r.note.find("Sharp-nosed"), std::string::npos) << r.note;
    EXPECT_NE(r.note.find("no shape factor is published"), std::string::npos) << r.note;
}

TEST(SheppardMelville, DoesNotApplyWithAReason)
{
    struct Refusal {
        const char* name;
        double y1, V1, a, L, theta, D50;
        const char* note;
    };
    const Refusal refusals[] = {
        { "silt", 10, 2.5, 3, 12, 0, 0.05 / MmPerFoot,
            "D50 = 0.05 mm is outside the 0.1-100 mm range of the Sheppard-Melville equation" },
        { "boulders", 10, 2.5, 3, 12, 0, 150 / MmPerFoot,
            "D50 = 150 mm is outside the 0.1-100 mm range of the Sheppard-Melville equation" },
        { "no D50", 10, 2.5, 3, 12, 0, 0,
            "D50 = 0 mm is outside the 0.1-100 mm range of the Sheppard-Melville equation" },
        { "blank D50", 10, 2.5, 3, 12, 0, Blank, "No median grain size D50: the Sheppard-Melville equation needs it" },
        { "dry", 0, 2.5, 3, 12, 0, 0.005,
            "No flow depth y1 at the pier: the Sheppard-Melville equation does not apply" },
        { "blank depth", Blank, 2.5, 3, 12, 0, 0.005,
            "No flow depth y1 at the pier: the Sheppard-Melville equation does not apply" },
        { "no width", 10, 2.5, 0, 12, 0, 0.005, "No pier width a: the Sheppard-Melville equation does not apply" },
        { "blank width", 10, 2.5, Blank, 12, 0, 0.005,
            "No pier width a: the Sheppard-Melville equation does not apply" },
        { "skewed without a length", 10, 2.5, 3, Blank, 10, 0.005,
            "No pier length L at an angle of attack: the Sheppard-Melville equation does not apply" },
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        const SheppardMelvilleResult r = sheppardMelville(c.y1, c.V1, c.a, c.L, c.theta, PierNose::Round, c.D50);
        EXPECT_FALSE(r.applies);
        EXPECT_TRUE(std::isnan(r.ys));
        EXPECT_EQ(r.note, c.note);
    }
    // The width is worked out before the grain size is looked at; an aligned
    // pier needs no length.
    const SheppardMelvilleResult silt = sheppardMelville(10, 2.5, 3, Blank, 0, PierNose::Square, 0.05 / MmPerFoot);
    EXPECT_EQ(silt.aProj, 3.0);
    EXPECT_NEAR(silt.Ksf, 1.229089134, 1e-9);
    EXPECT_NEAR(silt.D50mm, 0.05, 1e-12);
    EXPECT_TRUE(std::isnan(silt.Vc));
    // A sharp nose outside the range says both.
    const SheppardMelvilleResult sharp = sheppardMelville(10, 2.5, 3, 12, 0, PierNose::Sharp, 0.05 / MmPerFoot);
    EXPECT_EQ(sharp.note.rfind("D50 = 0.05 mm is outside", 0), 0u) << sharp.note;
    EXPECT_NE(sharp.note.find("Ksf = 1.0"), std::string::npos) << sharp.note;
}

TEST(SheppardMelville, NoseFromTheEnteredK1)
{
    EXPECT_EQ(pierNoseFromK1(1.1), PierNose::Square);
    EXPECT_EQ(pierNoseFromK1(0.9), PierNose::Sharp);
    EXPECT_EQ(pierNoseFromK1(1.0), PierNose::Round);
    EXPECT_EQ(pierNoseFromK1(1.2), PierNose::Round);
    EXPECT_EQ(pierNoseKey(PierNose::Circular), "circular");
}
