#include "utilities/Riprap.h"
#include "utilities/RiprapImport.h"

#include "UtilitiesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace scour;

namespace {

using Shown = std::vector<std::pair<std::string, std::string>>;

// A left overbank alone: 4 ft deep, 1000 cfs over 50 ft, set back 10 ft.
AbutRipText leftOnly()
{
    AbutRipText t;
    t.d0DSLEd = "4";
    t.QLEd = "1000";
    t.WBLEd = "50";
    t.SetbackLEd = "10";
    return t;
}

// All three zones in the discharge mode: channel 10 ft deep.
AbutRipText allThree(const std::string& leftWidth, const std::string& rightWidth)
{
    AbutRipText t;
    t.d0DSLEd = "3";
    t.QLEd = "300";
    t.WBLEd = leftWidth;
    t.SetbackLEd = "20";
    t.d0DSCEd = "10";
    t.QCEd = "5000";
    t.QoCEd = "6000"; // the override replaces the HEC-RAS discharge
    t.WBCEd = "100";
    t.d0DSREd = "2";
    t.QREd = "400";
    t.WBREd = rightWidth;
    t.SetbackREd = "70";
    return t;
}

} // namespace

TEST(Riprap, LeftOverbankAloneUsesItsOwnFlow)
{
    const AbutRipResults r = ComputeAbutmentRiprap(leftOnly());
    EXPECT_DOUBLE_EQ(r.left.velocity, 5.0);
    EXPECT_FALSE(r.left.depthAdjusted); // no channel: the depth stays 4 ft
    EXPECT_DOUBLE_EQ(r.left.adjustedDepth, 4.0);
    const double fr = 5.0 / std::sqrt(32.2 * 4.0);
    EXPECT_DOUBLE_EQ(r.left.froude, fr);
    EXPECT_DOUBLE_EQ(r.left.d50, 1.02 * 4.0 / 1.65 * fr * fr);
    EXPECT_FALSE(r.right.present);
    EXPECT_EQ(r.shown, (Shown { { "VLEd", "5.00" }, { "FrLEd", "0.4406" }, { "LRipDEd", "0.480" } }));
}

TEST(Riprap, MetricFieldsAreConvertedBothWays)
{
    AbutRipText t;
    t.units = UnitOption::Metric;
    t.d0DSLEd = "1.2192"; // 4 ft
    t.QLEd = "28.32"; // 1000 cfs
    t.WBLEd = "15.24"; // 50 ft
    t.SetbackLEd = "3.048";
    const AbutRipResults r = ComputeAbutmentRiprap(t);
    EXPECT_NEAR(r.left.velocity, 5.0, 1e-12);
    EXPECT_EQ(r.shown, (Shown { { "VLEd", "1.52" }, { "FrLEd", "0.4406" }, { "LRipDEd", "0.146" } }));
}

TEST(Riprap, OverbanksShareTheChannelFlowWhenNarrow)
{
    // WL / yC = 4 and WR / yC = 6: the left shares the channel's flow, the right keeps its own.
    const AbutRipResults mixed = ComputeAbutmentRiprap(allThree("40", "60"));
    EXPECT_DOUBLE_EQ(mixed.left.velocity, (300.0 + 6000.0) / (3.0 * 40 + 10.0 * 100));
    EXPECT_DOUBLE_EQ(mixed.right.velocity, 400.0 / (2.0 * 60));

    // Both within 5 yC: one velocity, total flow over total area.
    const AbutRipResults narrow = ComputeAbutmentRiprap(allThree("40", "50"));
    const double v = (300.0 + 6000.0 + 400.0) / (3.0 * 40 + 10.0 * 100 + 2.0 * 50);
    EXPECT_DOUBLE_EQ(narrow.left.velocity, v);
    EXPECT_DOUBLE_EQ(narrow.right.velocity, v);

    // Both wider than 5 yC: each overbank its own flow.
    const AbutRipResults wide = ComputeAbutmentRiprap(allThree("60", "60"));
    EXPECT_DOUBLE_EQ(wide.left.velocity, 300.0 / (3.0 * 60));

    // Depths: left set back 20 ft < 5 yC is blended toward the channel; right at 70 ft keeps 2 ft.
    EXPECT_DOUBLE_EQ(mixed.left.adjustedDepth, 3.0 + 30.0 * 30.0 * 7.0 / 2500.0);
    EXPECT_DOUBLE_EQ(mixed.right.adjustedDepth, 2.0);
    EXPECT_EQ(mixed.shown,
        (Shown { { "VLEd", "5.63" }, { "VREd", "3.33" }, { "DLEd", "5.520" }, { "DREd", "2.000" },
            { "FrLEd", "0.4219" }, { "LRipDEd", "0.607" }, { "FrREd", "0.4154" }, { "RRipDed", "0.213" } }));
}

TEST(Riprap, AdjustedFlowDepthBySetback)
{
    const double yL = 4.0, yC = 10.0;
    struct Case {
        double setback, expected;
    };
    const Case cases[] = {
        { 0.0, yC }, // at the channel edge: the channel depth
        { -5.0, yC }, // projecting into the channel
        { 0.0001, yC },
        { 2.5 * yC, yL + 0.25 * (yC - yL) }, // halfway to 5 yC: a quarter of the difference
        { 5.0 * yC, yL },
        { 6.0 * yC, yL },
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AdjustedFlowDepth(yL, c.setback, yC), c.expected) << c.setback;
}

TEST(Riprap, FroudeBoundaryAndAbutmentType)
{
    // Fr exactly 0.8 takes the low-Froude coefficients and Fr^2.
    const double y = 4.0;
    const double v08 = 0.8 * std::sqrt(32.2 * y);
    ASSERT_EQ(v08 / std::sqrt(32.2 * y), 0.8);
    struct Case {
        double v;
        bool vertical;
        double expected;
    };
    const double fr12 = 1.2;
    const Case cases[] = {
        { v08, true, 1.02 * y / 1.65 * 0.64 },
        { v08, false, 0.89 * y / 1.65 * 0.64 },
        { fr12 * std::sqrt(32.2 * y), true, 0.69 * y / 1.65 * std::pow(fr12 * fr12, 0.14) },
        { fr12 * std::sqrt(32.2 * y), false, 0.61 * y / 1.65 * std::pow(fr12 * fr12, 0.14) },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AbutmentRiprapSize(c.v, y, c.vertical, 2.65).d50, c.expected, 1e-12) << c.v << c.vertical;

    // The type text counts as vertical when it contains VERT in any case.
    auto d50For = [&](const std::string& type) {
        AbutRipText t = leftOnly();
        t.ComboBox4 = type;
        return ComputeAbutmentRiprap(t).left.d50;
    };
    const double vertical = d50For("Vertical");
    EXPECT_DOUBLE_EQ(d50For("wingwall, vert."), vertical);
    EXPECT_DOUBLE_EQ(d50For("Spill-through"), vertical * 0.89 / 1.02);
    EXPECT_DOUBLE_EQ(d50For(""), vertical * 0.89 / 1.02);
}

TEST(Riprap, AlternateModeUsesTheTypedVelocity)
{
    // Left: HEC-RAS field blank, velocity typed. Channel: filled, but its discharges are not read
    // (a text that is not a number goes unnoticed); its depth still adjusts the right overbank.
    AbutRipText t;
    t.d0DSLEd = "4";
    t.VLEd = "9.079207013831109"; // Fr = 0.8 at 4 ft
    t.QOLEd = "999"; // ignored in the alternate mode
    t.d0DSCEd = "10";
    t.QCEd = "not read";
    t.d0DSREd = "3";
    t.QREd = "600";
    t.WBREd = "50";
    t.SetbackREd = "0";
    const AbutRipResults r = ComputeAbutmentRiprap(t);
    EXPECT_TRUE(r.left.alternate);
    EXPECT_DOUBLE_EQ(r.left.adjustedDepth, 4.0);
    EXPECT_DOUBLE_EQ(r.right.adjustedDepth, 10.0);
    EXPECT_DOUBLE_EQ(r.right.velocity, 600.0 / 150.0);
    EXPECT_EQ(r.shown,
        (Shown { { "VREd", "4.00" }, { "DREd", "10.000" }, { "FrLEd", "0.8000" }, { "LRipDEd", "1.583" },
            { "FrREd", "0.2229" }, { "RRipDed", "0.307" } }));

    AbutRipText shown = t;
    ApplyShownFields(r, shown);
    EXPECT_EQ(shown.VLEd, t.VLEd); // the typed velocity stays
    EXPECT_EQ(shown.DREd, "10.000");
    EXPECT_EQ(shown.DLEd, "");
}

TEST(Riprap, InputErrors)
{
    // The window's message, then the field that stopped the computation.
    struct Case {
        const char* what;
        std::function<void(AbutRipText&)> edit;
        std::string field;
    };
    const Case cases[] = {
        { "specific gravity text", [](AbutRipText& t) { t.SsEd = "2,65"; }, "Specific gravity of the rock" },
        { "specific gravity 1", [](AbutRipText& t) { t.SsEd = "1"; },
            "Specific gravity of the rock (1: it must be above 1 and at most 5)" },
        { "specific gravity 6", [](AbutRipText& t) { t.SsEd = "6"; },
            "Specific gravity of the rock (6: it must be above 1 and at most 5)" },
        { "discharge", [](AbutRipText& t) { t.QLEd = "1e3x"; }, "Left overbank HEC-RAS discharge under the bridge" },
        { "blank setback in the discharge mode", [](AbutRipText& t) { t.SetbackLEd = ""; },
            "Left overbank abutment setback" },
        { "override", [](AbutRipText& t) { t.QOLEd = "?"; }, "Left overbank override discharge under the bridge" },
        { "zero depth", [](AbutRipText& t) { t.d0DSLEd = "0"; },
            "Left overbank average flow depth at the downstream face of the bridge (0 ft: it must be above 0 and at "
            "most 1000 ft)" },
        { "depth beyond any river", [](AbutRipText& t) { t.d0DSLEd = "1e308"; },
            "Left overbank average flow depth at the downstream face of the bridge (1E308 ft: it must be above 0 and "
            "at most 1000 ft)" },
        { "zero width", [](AbutRipText& t) { t.WBLEd = "0"; },
            "Left overbank top flow width under the bridge (0 ft: it must be above 0 and at most 100000 ft)" },
        { "negative channel depth", [](AbutRipText& t) { t.d0DSCEd = "-1"; },
            "Channel average flow depth at the downstream face of the bridge (-1 ft: it must be above 0 and at most "
            "1000 ft)" },
        { "negative discharge", [](AbutRipText& t) { t.QLEd = "-1000"; },
            "Left overbank HEC-RAS discharge under the bridge (-1000 cfs: it must be from 0 to 10000000 cfs)" },
        { "negative override", [](AbutRipText& t) { t.QOLEd = "-1"; },
            "Left overbank override discharge under the bridge (-1 cfs: it must be from 0 to 10000000 cfs)" },
        { "setback beyond any bridge", [](AbutRipText& t) { t.SetbackLEd = "2147483647"; },
            "Left overbank abutment setback (2147483647 ft: it must be from -100000 to 100000 ft)" },
        { "negative typed velocity",
            [](AbutRipText& t) {
                t.QLEd = "";
                t.VLEd = "-1";
            },
            "Left overbank characteristic velocity (-1 fps: it must be above 0 and at most 100 fps)" },
        { "metric limits in metric units",
            [](AbutRipText& t) {
                t.units = UnitOption::Metric;
                t.d0DSLEd = "400";
            },
            "Left overbank average flow depth at the downstream face of the bridge (400 m: it must be above 0 and at "
            "most 304.8 m)" },
        { "blank velocity in the alternate mode", [](AbutRipText& t) { t.d0DSREd = "2"; },
            "Right overbank characteristic velocity" },
        { "channel discharge when no overbank is alternate",
            [](AbutRipText& t) {
                t.d0DSCEd = "10";
                t.QCEd = "x";
            },
            "Channel HEC-RAS discharge under the bridge" },
    };
    for (const Case& c : cases) {
        AbutRipText t = leftOnly();
        c.edit(t);
        EXPECT_EQ(errorOf([&] { ComputeAbutmentRiprap(t); }), "Error in input data!\n" + c.field) << c.what;
    }
}

TEST(Riprap, NewKeepsTypesAndUnits)
{
    AbutRipText t = allThree("40", "60");
    t.ComboBox5 = "Spill-through";
    t.units = UnitOption::Metric;
    t.SsEd = "2.5";
    t.LRipDEd = "0.5";
    ClearAbutRipText(t);
    EXPECT_EQ(t.d0DSLEd, "");
    EXPECT_EQ(t.LRipDEd, "");
    EXPECT_EQ(t.SsEd, "2.65");
    EXPECT_EQ(t.ComboBox5, "Spill-through");
    EXPECT_EQ(t.units, UnitOption::Metric);
}

TEST(PierRiprap, ShapeAndUnits)
{
    struct Case {
        const char* shape;
        const char* velocity;
        UnitOption units;
        const char* expected;
    };
    const Case cases[] = {
        { "Round-nose", "10", UnitOption::English, "1.465" },
        { "a round nosed pier", "10", UnitOption::English, "1.465" },
        { "RECTANGULAR", "10", UnitOption::English, "1.882" },
        { "Round-nose", "3.048", UnitOption::Metric, "0.447" }, // 10 fps, D50 shown in m
    };
    for (const Case& c : cases) {
        PierRipText t;
        t.ComboBox1 = c.shape;
        t.VEd = c.velocity;
        t.units = c.units;
        EXPECT_EQ(ComputePierRiprap(t).RipDEd, c.expected) << c.shape;
    }
    PierRipText t;
    t.VEd = "10";
    EXPECT_DOUBLE_EQ(ComputePierRiprap(t).d50, 0.692 * 15.0 * 15.0 / 1.65 / 64.4);
}

TEST(PierRiprap, InputErrors)
{
    const std::pair<PierRipText, std::string> cases[] = {
        { { "", "Round-nose", "2.65", UnitOption::English }, "Flow velocity at the pier" },
        { { "10", "Square", "2.65", UnitOption::English }, "Pier nose shape" },
        { { "10", "Round-nose", "x", UnitOption::English }, "Specific gravity of the rock" },
        { { "10", "Round-nose", "0.9", UnitOption::English },
            "Specific gravity of the rock (0.9: it must be above 1 and at most 5)" },
        // A velocity is never negative (its square would size a stone all the same), nor beyond any river.
        { { "-1", "Round-nose", "2.65", UnitOption::English },
            "Flow velocity at the pier (-1 fps: it must be above 0 and at most 100 fps)" },
        { { "0", "Round-nose", "2.65", UnitOption::English },
            "Flow velocity at the pier (0 fps: it must be above 0 and at most 100 fps)" },
        { { "1e308", "Round-nose", "2.65", UnitOption::Metric },
            "Flow velocity at the pier (1E308 mps: it must be above 0 and at most 30.48 mps)" },
    };
    for (const auto& [t, field] : cases)
        EXPECT_EQ(errorOf([&] { ComputePierRiprap(t); }), "Input data error!\n" + field) << t.ComboBox1 << t.SsEd;
}

namespace {

struct Imported {
    AbutRipText text;
    std::string error;
};

// Imports into a window with a typed velocity, specific gravity and override that an
// import must leave alone unless the file carries them.
Imported importFile(const std::string& name, bool atAbutment)
{
    Imported r;
    r.text.VLEd = "7";
    r.text.SsEd = "2.5";
    r.text.QOLEd = "123";
    r.text.ComboBox4 = r.text.ComboBox5 = "Spill-through";
    r.error
        = errorOf([&] { ImportProjectValues(std::string(SCOUR_TEST_DATA "/utilities/") + name, atAbutment, r.text); });
    return r;
}

using Fields = std::vector<std::string>;

Fields importedFields(const AbutRipText& t)
{
    return { t.QLEd, t.QCEd, t.QREd, t.QOLEd, t.QoCEd, t.QoREd, t.ComboBox4, t.ComboBox5, t.SetbackLEd, t.SetbackREd,
        t.WBLEd, t.WBCEd, t.WBREd, t.d0DSLEd, t.d0DSCEd, t.d0DSREd };
}

} // namespace

TEST(RiprapImport, EachGenerationAndMode)
{
    struct Case {
        const char* file;
        bool atAbutment;
        UnitOption units;
        Fields expected; // Q L C R, Qo L C R, types L R, setbacks L R, widths L C R, depths L C R
    };
    const Case cases[] = {
        // Current generation: overrides from line 8, depths from area over width.
        { "import_current.scf", true, UnitOption::English,
            { "800", "5200", "650", "900", "", "700.5", "Spill-through", "Vertical", "25", "-3", "60", "125", "45", "4",
                "12", "3.6" } },
        // Culvert mode: both types "Vertical"; an overbank without width is absent, its
        // boxes blank.
        { "import_culvert.csf", false, UnitOption::Metric,
            { "", "85.5", "", "", "90", "", "Vertical", "Vertical", "", "", "", "5.5", "", "", "1.6588", "" } },
        // 071502: the discharge under the bridge is the approach discharge less the overtopping
        // discharge; the override fields are not in the file and stay as they were.
        { "import_071502.scf", true, UnitOption::English,
            { "1000", "4000", "550.25", "123", "", "", "Vertical", "spill-through", "40", "10", "70", "100", "40", "3",
                "10", "2.5" } },
        // Oldest (LF line ends): downstream depths rebuilt through the reader's areas.
        { "import_oldest.scf", true, UnitOption::Metric,
            { "500", "3000", "400", "123", "", "", "Spill-through", "Spill-through", "15", "30", "60", "80", "40", "2",
                "8.5", "2.25" } },
        { "import_oldest.scf", false, UnitOption::Metric,
            { "500", "3000", "400", "123", "", "", "Vertical", "Vertical", "15", "30", "60", "80", "40", "2", "8.5",
                "2.25" } },
    };
    for (const Case& c : cases) {
        const Imported r = importFile(c.file, c.atAbutment);
        ASSERT_EQ(r.error, "no error") << c.file;
        EXPECT_EQ(importedFields(r.text), c.expected) << c.file;
        EXPECT_EQ(r.text.units, c.units) << c.file;
        // A velocity beside a discharge is an old result and goes; typed
        // for an overbank without discharge, it stays.
        EXPECT_EQ(r.text.VLEd, r.text.QLEd.empty() ? "7" : "") << c.file;
        EXPECT_EQ(r.text.SsEd, "2.5");
    }

    // The imported culvert computes: only its channel carries flow, so no
    // overbank needs stone.
    AbutRipText culvert = importFile("import_culvert.csf", false).text;
    culvert.VLEd.clear();
    const AbutRipResults channelOnly = ComputeAbutmentRiprap(culvert);
    EXPECT_FALSE(channelOnly.left.present);
    EXPECT_FALSE(channelOnly.right.present);

    // The imported current project computes: all three zones in the discharge mode, WL / yC
    // exactly 5 and WR / yC = 3.75, so both overbanks share the whole flow.
    const AbutRipResults r = ComputeAbutmentRiprap(importFile("import_current.scf", true).text);
    EXPECT_DOUBLE_EQ(r.left.velocity, (900.0 + 5200.0 + 700.5) / (240.0 + 1500.0 + 162.0));
    EXPECT_DOUBLE_EQ(r.right.velocity, r.left.velocity);
}

TEST(RiprapImport, ShortAndForeignFiles)
{
    // A file that ends after line 8: what it holds is imported, the rest emptied (widths read as 0,
    // so both overbanks are absent).
    AbutRipText t;
    t.SetbackLEd = "5";
    ImportProjectContent("KORVALDIN:V033004\r\nn\r\nn\r\nd\r\nd\r\n2 2 2 2 2 1 1 1 2 1 0 0 0\r\n"
                         "100 10 20 30 1 101\r\n1:1 2:2 3:3\r\n",
        true, t);
    EXPECT_EQ(importedFields(t), (Fields { "", "20", "", "", "2", "", "", "", "", "", "", "", "", "", "0", "" }));

    EXPECT_EQ(
        errorOf([&] { ImportProjectContent("KORVALDI:V033004\r\n", true, t); }), "Not a ABUTMENT/CULVERT SCOUR file");
    EXPECT_EQ(errorOf([&] { ImportProjectContent("", false, t); }), "Not a ABUTMENT/CULVERT SCOUR file");
    EXPECT_EQ(errorOf([&] { ImportProjectValues("/nonexistent.scf", true, t); }),
        "Can not open file /nonexistent.scf: No such file or directory");

    // A count no grid takes is a damaged file, not one cut short: nothing is imported.
    std::string piers = readFile(SCOUR_TEST_DATA "/utilities/import_current.scf");
    ASSERT_TRUE(piers.ends_with("\r\n0\r\n"));
    piers.replace(piers.size() - 3, 1, "2147483647");
    AbutRipText imported;
    EXPECT_EQ(errorOf([&] { ImportProjectContent(piers, true, imported); }),
        "The file holds 2147483647 piers; a grid takes at most 100000");
    EXPECT_EQ(importedFields(imported), importedFields(AbutRipText {}));
}
