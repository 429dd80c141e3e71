#include "PierTestData.h"

#include "pier/PierCompute.h"
#include "support/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace scour;
using pier_test::makeText;
using F = PierField;

namespace {

PierInput parse(const PierText& text)
{
    PierInput in;
    ReadPierInput(text, in);
    return in;
}

std::string stopOf(const PierInput& in)
{
    try {
        ComputePier(in);
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(PierCompute, Option1HecEquation)
{
    // Round-nosed wall pier: K1 = K2 = K4 = 1, Fr1 = 8.2 / sqrt(32.2 * 12.4).
    const PierResults r = ComputePier(parse(makeText(PierOption::NotExposed,
        { { F::Y1, "12.4" }, { F::V1, "8.2" }, { F::A, "5" }, { F::L, "30" }, { F::K1, "1" }, { F::D50, "0.009" },
            { F::D95, "0.08" } })));
    EXPECT_NEAR(r.Fr1, 0.4103695, 1e-7);
    EXPECT_EQ(r.K2, 1.0);
    EXPECT_EQ(r.K4, 1.0);
    EXPECT_NEAR(r.ys, 10.30661504313158, 1e-12);

    // Overrides replace the computed factors; skew above 5 degrees sets K1' = 1.
    const PierInput given
        = parse(makeText(PierOption::NotExposed, { { F::Theta, "20" }, { F::K2, "1.5" }, { F::K4, "0.8" } }));
    const PierResults o = ComputePier(given);
    EXPECT_EQ(o.K1prime, 1.0);
    EXPECT_EQ(o.K2, 1.5);
    EXPECT_EQ(o.K4, 0.8);
    const double expected = 2.0 * 1.0 * 1.5 * 1.1 * 0.8 * std::pow(3.0 / 10.0, 0.65) * std::pow(o.Fr1, 0.43) * 10.0;
    EXPECT_NEAR(o.ys, expected, 1e-12);
}

TEST(PierCompute, Option1AdvisoryLimits)
{
    struct Case {
        const char* y1;
        const char* V1;
        const char* theta;
        const char* K1;
        PierScourLimit limit;
    };
    // Narrow round pier (a = 1 ft) in deep water, or a = y1 with fast flow.
    const Case cases[] = {
        { "10", "12", "0", "1", PierScourLimit::Above24AtLowFroude }, // Fr 0.67, ys/a 4.1
        { "1", "8.5", "0", "1", PierScourLimit::Between24And3 }, // Fr 1.50, ys/a 2.6
        { "3", "25", "0", "1", PierScourLimit::Above3 }, // Fr 2.54, ys/a 3.7
        { "10", "12", "0", "1.1", PierScourLimit::None }, // not round-nosed
        { "10", "12", "3", "1", PierScourLimit::None }, // skewed
        { "1", "3", "0", "1", PierScourLimit::None }, // Fr 0.53, ys/a 1.7
    };
    for (const Case& c : cases) {
        const PierInput in = parse(makeText(PierOption::NotExposed,
            { { F::Y1, c.y1 }, { F::V1, c.V1 }, { F::A, "1" }, { F::L, "1" }, { F::Theta, c.theta }, { F::K1, c.K1 },
                { F::K2, "1" }, { F::K4, "1" } }));
        EXPECT_EQ(ComputePier(in).limit, c.limit) << c.y1 << " " << c.V1 << " " << c.theta << " " << c.K1;
    }
}

TEST(PierCompute, MetricInputGivesTheSameScour)
{
    for (PierOption option :
        { PierOption::NotExposed, PierOption::ExposedFooting, PierOption::PileGroup, PierOption::WidePier }) {
        PierText english = makeText(option);
        PierText metric = english;
        metric.unitOption = UnitOption::Metric;
        for (PierField f : { F::Y1, F::V1, F::A, F::L, F::D50, F::D95, F::Ks, F::H1, F::CapW, F::CapL, F::CapT, F::F,
                 F::Sa, F::SL, F::Pa, F::PL }) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.17g", std::stod(english[f]) * 0.3048);
            metric[f] = buf;
        }
        const double ysEnglish = ComputePier(parse(english)).ys;
        EXPECT_GT(ysEnglish, 0.0);
        EXPECT_NEAR(ComputePier(parse(metric)).ys, ysEnglish, 1e-9 * ysEnglish) << static_cast<int>(option);
    }
}

TEST(PierCompute, WidePier)
{
    const PierResults r = ComputePier(parse(makeText(PierOption::WidePier,
        { { F::Y1, "3" }, { F::V1, "3.5" }, { F::A, "15" }, { F::L, "45" }, { F::Theta, "2" }, { F::K1, "1" },
            { F::K2, "1.05" }, { F::D50, "0.0016" }, { F::D95, "0.005" }, { F::Ks, "0.0016" } })));
    EXPECT_NEAR(r.Vc, 9.8285299002444919, 1e-12);
    EXPECT_NEAR(r.Kw, 0.76295086059001127, 1e-12);
    EXPECT_NEAR(r.ys, 9.654715517940593, 1e-12);
    EXPECT_FALSE(r.wideLimits.deepFlow || r.wideLimits.fineBed || r.wideLimits.fastFlow);

    // a/D50 comes from KsEd: a coarse KsEd brings a/D50 below 50.
    const PierResults coarse = ComputePier(parse(
        makeText(PierOption::WidePier, { { F::A, "15" }, { F::Y1, "3" }, { F::D50, "0.001" }, { F::Ks, "0.5" } })));
    EXPECT_TRUE(coarse.wideLimits.fineBed);
    EXPECT_EQ(coarse.Kw, 1.0);
}

TEST(PierCompute, FootingOption)
{
    // A metric pier on a spread footing whose top is 0.6 m above the bed.
    PierText text = makeText(PierOption::ExposedFooting,
        { { F::Y1, "4.2" }, { F::V1, "2.3" }, { F::A, "1.2" }, { F::L, "10" }, { F::Theta, "10" }, { F::D50, "0.0012" },
            { F::D95, "0.012" }, { F::H1, "0.6" }, { F::Ks, "0.004" }, { F::CapW, "3" }, { F::CapL, "12" },
            { F::CapT, "1.5" }, { F::F, "0.9" } });
    text.unitOption = UnitOption::Metric;
    const PierResults r = ComputePier(parse(text));
    EXPECT_NEAR(r.ys_pier * 0.3048, 0.9500084079993757, 1e-12);
    EXPECT_NEAR(r.ys_pc * 0.3048, 4.941706314268423, 1e-12);
    EXPECT_NEAR(r.ys * 0.3048, 5.891714722267799, 1e-12);
    EXPECT_TRUE(std::isfinite(r.Vf));

    // The footing top exactly at its thickness is accepted, above it is not.
    EXPECT_EQ(stopOf(parse(makeText(PierOption::ExposedFooting, { { F::H1, "3" }, { F::CapT, "3" } }))), "");
    EXPECT_EQ(stopOf(parse(makeText(PierOption::ExposedFooting, { { F::H1, "3.01" }, { F::CapT, "3" } }))),
        "Error! The bottom of footing/pile cap is exposed, use pile group option on the project info page");

    // A footing top below the bed runs while half the stem scour uncovers it.
    const PierResults buried = ComputePier(parse(makeText(PierOption::ExposedFooting, { { F::H1, "-0.5" } })));
    EXPECT_GT(buried.yf, 0.0);
    EXPECT_EQ(stopOf(parse(makeText(PierOption::ExposedFooting, { { F::H1, "-3" } }))),
        "Adjustd depth of flow upstream for half pier stem scour still above the footing, use Pier with no "
        "footing exposed to run");

    // A high footing shields the stem with a negative factor: no lower limit here.
    const PierResults high
        = ComputePier(parse(makeText(PierOption::ExposedFooting, { { F::A, "1" }, { F::H1, "8" }, { F::CapT, "9" } })));
    EXPECT_LT(high.Khpier, 0.0);
    EXPECT_LT(high.ys_pier, 0.0);
}

TEST(PierCompute, PileGroupOption)
{
    const PierResults r = ComputePier(parse(makeText(PierOption::PileGroup,
        { { F::Y1, "15" }, { F::V1, "7" }, { F::A, "4" }, { F::L, "20" }, { F::D50, "0.0075" }, { F::D95, "0.07" },
            { F::H1, "4" }, { F::CapW, "11" }, { F::CapL, "18" }, { F::CapT, "3" }, { F::F, "1" }, { F::Na, "3" },
            { F::NL, "4" }, { F::Sa, "4" }, { F::SL, "5" }, { F::Pa, "1.25" }, { F::PL, "1.25" } })));
    EXPECT_NEAR(r.ys_pier, 1.0278946661838755, 1e-12);
    EXPECT_NEAR(r.apcStar, 1.553504580398847, 1e-12);
    EXPECT_NEAR(r.ys_pc, 5.033010305511039, 1e-12);
    EXPECT_NEAR(r.Km, 1.3205632, 1e-12);
    EXPECT_NEAR(r.Khpg, 0.5710677669717148, 1e-12);
    EXPECT_NEAR(r.ys_pg, 3.6151535057133923, 1e-12);
    EXPECT_NEAR(r.ys, 9.676058477408306, 1e-12);

    // The cap bottom exactly on the bed is accepted, below it is not.
    EXPECT_EQ(stopOf(parse(makeText(PierOption::PileGroup, { { F::H1, "3" }, { F::CapT, "3" } }))), "");
    EXPECT_EQ(stopOf(parse(makeText(PierOption::PileGroup, { { F::H1, "2.99" }, { F::CapT, "3" } }))),
        "Pile group is not exposed, please use pier with exposed footing to run");

    // A high footing cannot make the stem component negative here.
    const PierResults high
        = ComputePier(parse(makeText(PierOption::PileGroup, { { F::A, "1" }, { F::H1, "8" }, { F::CapT, "3" } })));
    EXPECT_EQ(high.Khpier, 0.0);
    EXPECT_EQ(high.ys_pier, 0.0);

    // Stem out of the water (y1 <= h1), then the cap too (h1 - T >= y1).
    const PierResults dryStem = ComputePier(parse(makeText(PierOption::PileGroup, { { F::Y1, "4" }, { F::H1, "4" } })));
    EXPECT_FALSE(dryStem.stemInWater);
    EXPECT_TRUE(dryStem.capInWater);
    EXPECT_EQ(dryStem.ys_pier, 0.0);
    const PierResults dryCap
        = ComputePier(parse(makeText(PierOption::PileGroup, { { F::Y1, "2" }, { F::H1, "5" }, { F::CapT, "3" } })));
    EXPECT_FALSE(dryCap.capInWater);
    EXPECT_EQ(dryCap.ys_pc, 0.0);
    EXPECT_EQ(dryCap.ys, dryCap.ys_pg);
    EXPECT_GT(dryCap.ys_pg, 0.0);
}

TEST(PierCompute, PileGroupSingleColumnAndSkew)
{
    // One column: Sa = 7 Pa, Km = 1.
    const PierResults single = ComputePier(parse(makeText(PierOption::PileGroup, { { F::Na, "1" }, { F::Sa, "2" } })));
    EXPECT_EQ(single.Km, 1.0);
    EXPECT_EQ(single.aproj, 1.0);
    // Touching piles: Ksp = Km = 1 and a*pg = aproj.
    const PierResults touching = ComputePier(parse(makeText(PierOption::PileGroup, { { F::Sa, "1" } })));
    EXPECT_EQ(touching.apgStar, touching.aproj);
    // Any skew removes the aligned-row factor and widens the projection.
    const PierResults skewed = ComputePier(parse(makeText(PierOption::PileGroup, { { F::Theta, "15" } })));
    EXPECT_EQ(skewed.Km, 1.0);
    EXPECT_GT(skewed.aproj, 2.0);
}

TEST(PierCompute, RetiredOptionStops)
{
    PierInput in = parse(makeText(PierOption::NotExposed));
    in.option = PierOption::MultipleColumns;
    EXPECT_EQ(stopOf(in), "Multiple columns option is no longer supported!");
}
