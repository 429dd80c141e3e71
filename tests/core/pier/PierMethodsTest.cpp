#include "PierTestData.h"

#include "pier/PierMethods.h"
#include "support/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace scour;
using pier_test::makeText;
using F = PierField;

namespace {

struct PierRun {
    PierInput input;
    PierResults results;
    Report page;
};

PierRun run(const PierText& text)
{
    PierRun r;
    ReadPierInput(text, r.input);
    r.results = ComputePier(r.input);
    r.page = WritePierMethodsReport(text, r.input, r.results, "now");
    return r;
}

// The first line of the page starting with Label, after the label (spaces
// trimmed); "" when there is none.
std::string after(const Report& page, const std::string& label)
{
    for (const std::string& line : page.lines)
        if (line.rfind(label, 0) == 0)
            return Trim(line.substr(label.size()));
    return "";
}

// Two values of the CSU and Sheppard-Melville columns, as after() reads them.
std::string columns(const std::string& csu, const std::string& sm)
{
    return csu + PadLeft(sm, 20);
}

bool holds(const Report& page, const std::string& text)
{
    return page.text().find(text) != std::string::npos;
}

} // namespace

TEST(PierMethods, CsuBesideSheppardMelvilleInTheProjectsUnits)
{
    // K1 = 1.1 is a square nose; D50 = 0.03 ft = 9.144 mm.
    const PierText english = makeText(PierOption::NotExposed);
    const PierRun e = run(english);
    const SheppardMelvilleResult sm = sheppardMelville(10, 6, 3, 20, 0, PierNose::Square, 0.03);
    ASSERT_TRUE(sm.applies);
    EXPECT_EQ(after(e.page, "  Nose shape taken for Sheppard-Melville"), "square");
    EXPECT_EQ(after(e.page, "  Median grain size D50 (mm)"), "9.144");
    EXPECT_EQ(after(e.page, "  Scour depth ys (ft)"), FormatNumber(15, 3, e.results.ys));
    EXPECT_EQ(after(e.page, "  Local scour depth ys (ft)"),
        columns(FormatNumber(15, 3, e.results.ys), FormatNumber(15, 3, sm.ys)));
    EXPECT_EQ(after(e.page, "  Shape factor Ksf"), FormatNumber(15, 4, sm.Ksf));
    EXPECT_EQ(after(e.page, "  Flow regime"), "live bed up to Vlp");

    // The same pier typed in metres: the same numbers, shown in m and mps.
    PierText metric = english;
    metric.unitOption = UnitOption::Metric;
    for (F f : { F::Y1, F::V1, F::A, F::L, F::D50, F::D95 })
        metric[f] = FormatNumberTrim(15, 10, *ParseDouble(english[f]) * 0.3048);
    const PierRun m = run(metric);
    EXPECT_EQ(after(m.page, "  Median grain size D50 (mm)"), "9.144");
    EXPECT_EQ(after(m.page, "  Effective width a* = Ksf aproj (m)"), FormatNumber(15, 3, sm.aStar * 0.3048));
    EXPECT_EQ(after(m.page, "  Critical velocity Vc = 5.75 u*c log10(5.53 y1/D50) (mps)"),
        FormatNumber(15, 3, sm.Vc * 0.3048));
}

TEST(PierMethods, WhatTheComparisonTakesOrLacks)
{
    // A sharp nose is said; a round one is any other K1.
    EXPECT_TRUE(
        holds(run(makeText(PierOption::NotExposed, { { F::K1, "0.9" } })).page, "no shape factor is published"));
    EXPECT_EQ(after(run(makeText(PierOption::NotExposed, { { F::K1, "1" } })).page,
                  "  Nose shape taken for Sheppard-Melville"),
        "round (or circular)");

    // With K4 entered the run reads no D50: a typed D50 is still taken...
    const PierRun typed = run(makeText(PierOption::NotExposed, { { F::K4, "0.8" } }));
    EXPECT_EQ(after(typed.page, "  Median grain size D50 (mm)"), "9.144");
    EXPECT_NE(after(typed.page, "  Scour depth ys (ft)"), "");
    // ...and without one the page says the equation needs it.
    const PierRun blank = run(makeText(PierOption::NotExposed, { { F::K4, "0.8" }, { F::D50, "" } }));
    EXPECT_TRUE(holds(blank.page, "the Sheppard-Melville equation needs D50")) << blank.page.text();
    EXPECT_EQ(after(blank.page, "  Local scour depth ys (ft)"), columns(FormatNumber(15, 3, blank.results.ys), "n/a"));

    // Out of range: the reason, and n/a.
    const PierRun silt = run(makeText(PierOption::NotExposed, { { F::D50, "0.0001" } }));
    EXPECT_TRUE(holds(silt.page, "Note: D50 = 0.0305 mm is outside the 0.1-100 mm range")) << silt.page.text();
    EXPECT_EQ(after(silt.page, "  Critical velocity Vc = 5.75 u*c log10(5.53 y1/D50) (fps)"), "n/a");

    // The other options are not compared.
    for (PierOption option : { PierOption::ExposedFooting, PierOption::PileGroup, PierOption::WidePier }) {
        const PierRun other = run(makeText(option));
        EXPECT_TRUE(holds(other.page, "is made for option 1")) << other.page.text();
        EXPECT_FALSE(holds(other.page, "Sheppard-Melville (FDOT"));
    }
}
