/*
 * Tests the rock scour utility from window text to report and file. The input text is parsed into
 * numbers, each field is checked against its range, and a stream power and amplification curve
 * feed a depth scan whose result becomes report lines. Further tests cover saving and reading the
 * .rsf file and the Ja and Js table pickers. squarePier is a valid metric baseline that each test
 * changes one or two fields of, and parsed turns it into a RockScourInput with a chosen structure,
 * shape and skew. errorOf returns the thrown message, or "no error" when nothing is thrown.
 */
#include "utilities/RockScour.h"
#include "utilities/RockScourFile.h"
#include "utilities/RockTables.h"

#include "UtilitiesTestSupport.h"

#include "../support/WriteFailure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

using namespace scour;

namespace {

// A metric square pier in soft rock.
RockScourText squarePier()
{
    // Structure 2 is a pier, shape 2 is square and unit option 2 is metric, as the report lines in
    // ReportUnitsAndStreamPowerLabels show. Every pick-list value starts with its number, which is
    // the part the parser reads.
    RockScourText t;
    t.ProjectEd = "Pier 3";
    t.structure = 2;
    t.shape = 2;
    t.unitOption = 2;
    t.SkewCB = "0: No skew";
    t.SEd = "0.003";
    t.REd = "2.1";
    t.VEd = "2.6";
    t.YMaxEd = "3.5";
    t.SFEd = "2";
    t.MsCB = "3.95: Soft rock 3.3<Qu<6.6 Mpa";
    t.RQDEd = "50";
    t.JnCB = "1.83: Two joint/fissure sets";
    t.JrCB = "2.0: Tight or closing smooth undulating joint";
    t.JaEd = "2.00";
    t.JsEd = "0.63";
    return t;
}

// Skew is set after parsing, so it skips the text checks and need not be one of the list items (10
// and 20 are used below).
RockScourInput parsed(int structure, int shape, double skew)
{
    RockScourText t = squarePier();
    t.structure = structure;
    t.shape = shape;
    RockScourInput in = ParseRockScourInput(t);
    in.skew = skew;
    return in;
}

} // namespace

TEST(RockScour, ParseReadsLeadingNumbersAndForcesTheAbutmentShape)
{
    RockScourText t = squarePier();
    t.structure = 1;
    t.SkewCB = "15: 15° skew";
    t.JrCB = " 1.5 "; // a typed number works as well as an item
    const RockScourInput in = ParseRockScourInput(t);
    EXPECT_EQ(in.shape, 3); // an abutment is always rectangular
    EXPECT_EQ(in.skew, 15.0);
    EXPECT_EQ(in.Ms, 3.95);
    EXPECT_EQ(in.Jr, 1.5);
    t.SkewCB = ""; // an empty box reads as 0
    EXPECT_EQ(ParseRockScourInput(t).skew, 0.0);
    EXPECT_EQ(in.V, 2.6); // lengths and velocities are not converted

    // The leading numbers of every list item, each in its own box.
    struct List {
        // items points at a pick list, while box and value are member pointers naming the text
        // field to fill and the parsed field to read back. This lets one loop cover all four
        // lists.
        const std::vector<std::string>* items;
        std::string RockScourText::*box;
        double RockScourInput::*value;
        std::vector<double> values;
    };
    const List lists[] = {
        { &kMsItems, &RockScourText::MsCB, &RockScourInput::Ms, { 0.87, 1.86, 3.95, 8.39, 17.7, 35.0, 70.0, 280.0 } },
        { &kJnItems, &RockScourText::JnCB, &RockScourInput::Jn,
            { 1.00, 1.22, 1.50, 1.83, 2.24, 2.73, 3.34, 4.09, 5.00 } },
        { &kJrItems, &RockScourText::JrCB, &RockScourInput::Jr, { 4.0, 3.0, 2.0, 1.5, 1.5, 1.0, 0.5, 1.0 } },
        { &kSkewItems, &RockScourText::SkewCB, &RockScourInput::skew, { 0, 15, 30 } },
    };
    for (const List& list : lists) {
        // If a list changes length this fails first, so the index loop never reads past values.
        ASSERT_EQ(list.items->size(), list.values.size());
        for (size_t i = 0; i < list.values.size(); ++i) {
            RockScourText item = squarePier();
            // Each item starts from the valid baseline, so only the box under test differs.
            item.*list.box = (*list.items)[i];
            EXPECT_EQ(ParseRockScourInput(item).*list.value, list.values[i]) << (*list.items)[i];
        }
    }
}

TEST(RockScour, InputErrorsNameTheFirstBadField)
{
    struct Case {
        std::function<void(RockScourText&)> edit;
        const char* message;
    };
    // Each case breaks one field and expects its message text exactly as written. The last case
    // breaks Js and the hydraulic radius together, and expects the radius because it is checked
    // earlier.
    const Case cases[] = {
        { [](RockScourText& t) { t.SkewCB = "fifteen"; }, "Input Error: Skew angle" },
        { [](RockScourText& t) { t.SEd = ""; }, "Input Error: Enegergy slope" },
        { [](RockScourText& t) { t.REd = "x"; }, "Input Error: Hydraulic radius" },
        { [](RockScourText& t) { t.VEd = "2.6 m/s"; }, "Input Error: Flow velocity" },
        { [](RockScourText& t) { t.YMaxEd = ""; }, "Input Error: Sand bed scour depth" },
        { [](RockScourText& t) { t.SFEd = ""; }, "Input Error: Safety factor" },
        { [](RockScourText& t) { t.MsCB = "soft"; }, "Input Error: Rock mass stength number" },
        { [](RockScourText& t) { t.RQDEd = "50%"; }, "Input Error: Rock RQD" },
        { [](RockScourText& t) { t.JnCB = "two sets"; }, "Input Error: Rock joint set number" },
        { [](RockScourText& t) { t.JrCB = "rough"; }, "Input Error: Rock joint roghness number" },
        { [](RockScourText& t) { t.JaEd = ""; }, "Input Error: Rock alternation number" },
        { [](RockScourText& t) { t.JsEd = "-"; }, "Input Error: Relative ground structure number" },
        { [](RockScourText& t) {
             t.JsEd = "";
             t.REd = "";
         },
            "Input Error: Hydraulic radius" },
    };
    for (const Case& c : cases) {
        RockScourText t = squarePier();
        c.edit(t);
        EXPECT_EQ(errorOf([&] { RunRockScour(t); }), c.message);
    }
}

// A number outside what the pick lists and tables hold, or outside physical
// meaning, would give a rock scour depth that means nothing (Ja = -1 makes
// the rock's index negative): an input error with the reason.
TEST(RockScour, ValuesOutsideTheTablesAreInputErrors)
{
    struct Case {
        std::function<void(RockScourText&)> edit;
        const char* message;
    };
    // Text that is not a number fails with no range, but an empty Ms box reads as 0 and fails its
    // range. The length and velocity limits follow the unit option: 304.8 m and 30.48 mps are 1000
    // ft and 100 fps converted.
    const Case cases[] = {
        { [](RockScourText& t) { t.JaEd = "-1"; },
            "Input Error: Rock alternation number (-1: it must be from 0.75 to 18)" },
        { [](RockScourText& t) { t.JaEd = "2147483647"; },
            "Input Error: Rock alternation number (2147483647: it must be from 0.75 to 18)" },
        { [](RockScourText& t) { t.JsEd = "1.92"; },
            "Input Error: Relative ground structure number (1.92: it must be from 0.4 to 1.91)" },
        { [](RockScourText& t) { t.MsCB = ""; },
            "Input Error: Rock mass stength number (0: it must be from 0.87 to 280)" },
        { [](RockScourText& t) { t.JnCB = "6: six sets"; },
            "Input Error: Rock joint set number (6: it must be from 1 to 5)" },
        { [](RockScourText& t) { t.JrCB = "0.4"; },
            "Input Error: Rock joint roghness number (0.4: it must be from 0.5 to 4)" },
        { [](RockScourText& t) { t.RQDEd = "101"; }, "Input Error: Rock RQD (101: it must be from 0 to 100)" },
        { [](RockScourText& t) { t.SkewCB = "-15"; }, "Input Error: Skew angle (-15: it must be from 0 to 30)" },
        { [](RockScourText& t) { t.SEd = "-0.003"; },
            "Input Error: Enegergy slope (-0.003: it must be above 0 and at most 1)" },
        { [](RockScourText& t) { t.REd = "0"; },
            "Input Error: Hydraulic radius (0 m: it must be above 0 and at most 304.8 m)" },
        { [](RockScourText& t) { t.VEd = "31"; },
            "Input Error: Flow velocity (31 mps: it must be above 0 and at most 30.48 mps)" },
        { [](RockScourText& t) { t.YMaxEd = "0"; },
            "Input Error: Sand bed scour depth (0 m: it must be above 0 and at most 304.8 m)" },
        { [](RockScourText& t) {
             // Unit option 1 is English, so the same kind of depth check reports its limit as 1000
             // ft.
             t.unitOption = 1;
             t.YMaxEd = "1001";
         },
            "Input Error: Sand bed scour depth (1001 ft: it must be above 0 and at most 1000 ft)" },
        { [](RockScourText& t) { t.SFEd = "0"; },
            "Input Error: Safety factor (0: it must be above 0 and at most 100)" },
    };
    for (const Case& c : cases) {
        RockScourText t = squarePier();
        c.edit(t);
        EXPECT_EQ(errorOf([&] { RunRockScour(t); }), c.message);
    }
    // The ends of the tables and lists themselves are taken.
    RockScourText ends = squarePier();
    // These are the inclusive ends: Ja 18 and Js 0.40 from the tables, Ms 280 and skew 30 from the
    // lists (the skew with a trailing blank), and RQD 0 at the bottom of its range.
    ends.JaEd = "18";
    ends.JsEd = "0.40";
    ends.MsCB = "280";
    ends.RQDEd = "0";
    ends.SkewCB = "30: 30° skew ";
    EXPECT_EQ(errorOf([&] { RunRockScour(ends); }), "no error");
}

TEST(RockScour, AmplificationCurveBySkewAndShape)
{
    struct Case {
        int structure, shape;
        double skew, expected; // at r = 0
    };
    // Abutments ignore the pier shape. Skews 10 and 15 give one value at r = 0, and skews 20 and
    // 30 give another, 12.267, whether the structure is an abutment or a rectangular pier.
    const Case cases[] = {
        { 1, 3, 0.0, 12.614 },
        { 1, 3, 10.0, 9.3696 },
        { 1, 3, 15.0, 9.3696 },
        { 1, 3, 20.0, 12.267 },
        { 1, 1, 0.0, 12.614 }, // an abutment ignores the pier shape
        { 2, 3, 30.0, 12.267 },
        { 2, 1, 30.0, 7.661 },
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(StreamPowerAmplification(parsed(c.structure, c.shape, c.skew), 0.0), c.expected)
            << c.structure << " " << c.shape << " " << c.skew;
    // A square pier follows 1.3186 - 4.0714 ln r, which grows without bound as r falls. At r = 0
    // the result is exactly infinity.
    const RockScourInput square = parsed(2, 2, 0.0);
    EXPECT_DOUBLE_EQ(StreamPowerAmplification(square, 1.0), 1.3186);
    EXPECT_DOUBLE_EQ(StreamPowerAmplification(square, 0.5), 1.3186 - 4.0714 * std::log(0.5));
    EXPECT_EQ(StreamPowerAmplification(square, 0.0), std::numeric_limits<double>::infinity());
    // For the round pier at r = 1, the three terms reduce to their coefficients: 3.2997 - 9.6589 +
    // 7.661.
    EXPECT_DOUBLE_EQ(StreamPowerAmplification(parsed(2, 1, 0), 1.0), 3.2997 - 9.6589 + 7.661);
}

TEST(RockScour, ScanStopsAtTheFirstResistingDepth)
{
    // This is an unskewed abutment, so the amplification at the bed is 12.614.
    RockScourInput in = parsed(1, 3, 0.0);
    in.RQD = in.Jn = in.Jr = in.Ja = in.Js = 1.0; // K = Ms

    // Rock resisting at the surface.
    in.Ms = 1e6;
    // Step 0 is the bed surface, where the scour depth is 0.
    RockScourResults r = ComputeRockScour(in);
    EXPECT_EQ(r.step, 0);
    EXPECT_TRUE(r.resisted);
    EXPECT_EQ(r.ys, 0.0);

    // Rock resisting nowhere: the 52nd depth, 1.02 ymax, is reported.
    in.Ms = 1e-9;
    r = ComputeRockScour(in);
    // Each step goes down ymax / 50, so step 51 lies 51 / 50 = 1.02 ymax below the bed.
    EXPECT_EQ(r.step, 51);
    EXPECT_FALSE(r.resisted);
    EXPECT_DOUBLE_EQ(r.ys, 1.02 * in.ymax);

    // K exactly SF * Kreq does not stop the scan (strict comparison); a hair more does.
    const double kreq0 = std::exp2(1.33 * std::log2(r.Pa * 12.614));
    in.Ms = 2.0 * kreq0;
    EXPECT_EQ(ComputeRockScour(in).step, 1);
    // nextafter gives the next double above 2 * kreq0.
    in.Ms = std::nextafter(2.0 * kreq0, 1e9);
    EXPECT_EQ(ComputeRockScour(in).step, 0);

    // No flow: no stream power, so only rock with K = 0 fails to resist.
    in.V = 0.0;
    in.Ms = 0.0;
    EXPECT_EQ(ComputeRockScour(in).step, 51);
}

TEST(RockScour, SquarePierCannotResistAtTheBed)
{
    RockScourInput in = ParseRockScourInput(squarePier());
    in.Ms = 1e9; // resists as soon as the stream power is finite
    const RockScourResults r = ComputeRockScour(in);
    // At step 0 r is 0, and the square pier's curve is infinite there, so even K = 1e9 fails. Step
    // 1, at 3.5 / 50 m, is the first depth it can resist.
    EXPECT_EQ(r.step, 1);
    EXPECT_DOUBLE_EQ(r.ys, 3.5 / 50);
    EXPECT_TRUE(std::isfinite(r.Pc));
}

TEST(RockScour, NegativeStreamPowerIsAPowerError)
{
    // The window refuses a negative slope; the computation itself, given one, stops with the power error.
    RockScourInput in = ParseRockScourInput(squarePier());
    in.S = -0.003;
    // The input is already parsed, so this message comes from the power computation, not from a
    // field check.
    EXPECT_EQ(errorOf([&] { ComputeRockScour(in); }), "Error in x^y with x negative and y not an integer");
}

TEST(RockScour, ReportUnitsAndStreamPowerLabels)
{
    // The report is checked by line position, so adding or removing a line shifts every index used
    // here.
    const std::vector<std::string> metric = RunRockScour(squarePier()).lines;
    // Pa = 9.8 * 2.1 * 0.003 * 2.6 = 0.160524 kW/m^2
    EXPECT_EQ(metric[33], "Stream power of flow Pa: 0.161 (KW/m^2)");
    EXPECT_EQ(metric[11], "Shape: Square");
    EXPECT_EQ(metric[12], "Unit option: Metric SI Unit");
    EXPECT_EQ(metric[15], "Hydarulic radius: 2.1 (m)");

    RockScourText t = squarePier();
    t.unitOption = 1;
    t.structure = 1;
    // Structure 1 is an abutment and forces the rectangular shape; unit option 1 switches the
    // labels to English units.
    const std::vector<std::string> english = RunRockScour(t).lines;
    // English: 62.4 * 2.1 * 0.003 * 2.6 lb/ft/s, reported divided by 0.01459 from kW/m^2
    EXPECT_EQ(english[33], "Stream power of flow Pa: 1.022 (lb/ft/sec)");
    EXPECT_EQ(english[10], "Structure type: Abutment");
    EXPECT_EQ(english[11], "Shape: Rectangular");
    EXPECT_EQ(english[17], "Flow velocity: 2.6 (fps)");
}

TEST(RockScour, GoldenReport)
{
    // The whole report must match the stored text exactly, so any change to wording or number
    // format shows up here.
    const RockScourText t = ReadRockScourFile(SCOUR_SOURCE_DIR "/examples/rock_scour_abutment.rsf");
    std::string report;
    for (const std::string& line : RunRockScour(t).lines)
        report += line + "\n";
    EXPECT_EQ(report, readFile(SCOUR_TEST_DATA "/utilities/rock_scour_abutment_report.txt"));
}

TEST(RockScourFile, WriteReadRoundTrip)
{
    const std::string dir = testing::TempDir();
    const std::string path = dir + "/round.rsf";
    RockScourText t = squarePier();
    // Leading and trailing blanks, a comma, and the trailing zero of 3.50 must all survive the
    // round trip as text.
    t.ProjectEd = "  Pier 3, with blanks  ";
    t.YMaxEd = "3.50";
    WriteRockScourFile(path, t);
    EXPECT_EQ(ReadRockScourFile(path), t);

    // The example is exactly what the writer produces for what it reads.
    const std::string example = SCOUR_SOURCE_DIR "/examples/rock_scour_abutment.rsf";
    // Reading the example and writing it again must give back the same bytes.
    EXPECT_EQ(RockScourFileText(ReadRockScourFile(example)), readFile(example));
}

TEST(RockScourFile, LayoutAndParsedRadioButtons)
{
    RockScourText t = squarePier();
    t.structure = 1; // an abutment's shape is written as parsed: 3
    t.shape = 1;
    EXPECT_EQ(RockScourFileText(t),
        "Pier 3\r\n1\r\n3\r\n2\r\n0: No skew\r\n0.003\r\n2.1\r\n2.6\r\n3.5 2\r\n"
        "3.95: Soft rock 3.3<Qu<6.6 Mpa\r\n50\r\n1.83: Two joint/fissure sets\r\n"
        "2.0: Tight or closing smooth undulating joint\r\n2.00\r\n0.63\r\n");
}

TEST(RockScourFile, ShortAndOddFiles)
{
    // Line 9 with the scour depth alone: safety factor 2. LF line ends are accepted.
    const RockScourText a = ParseRockScourFile("P\n2\n1\n1\n30\n0.01\n3\n9\n12.5\n8.39\n70\n1.22\n3.0\n1\n1.14\n");
    EXPECT_EQ(a.YMaxEd, "12.5");
    EXPECT_EQ(a.SFEd, "2");
    EXPECT_EQ(a.structure, 2);
    EXPECT_EQ(a.shape, 1);
    EXPECT_EQ(a.JsEd, "1.14");

    // Missing lines leave their fields empty; missing radio lines read as 0, "any other" value.
    const RockScourText b = ParseRockScourFile("Only a name\r\n1\r\n");
    EXPECT_EQ(b.ProjectEd, "Only a name");
    EXPECT_EQ(b.structure, 1);
    EXPECT_EQ(b.shape, 3);
    EXPECT_EQ(b.unitOption, 2);
    EXPECT_EQ(b.SEd, "");
    EXPECT_EQ(b.SFEd, "2");
    EXPECT_EQ(b.JsEd, "");

    // Odd radio values count as the other button.
    const RockScourText c = ParseRockScourFile("P\r\n7\r\n9\r\n3\r\n");
    EXPECT_EQ(c.structure, 2);
    EXPECT_EQ(c.shape, 3);
    EXPECT_EQ(c.unitOption, 2);

    // A radio line that is not a number stops the read instead of defaulting.
    EXPECT_EQ(errorOf([] { ParseRockScourFile("P\r\nabutment\r\n"); }), "Invalid numeric input");
    EXPECT_EQ(errorOf([] { ReadRockScourFile("/nonexistent/x.rsf"); }),
        "Can not open file /nonexistent/x.rsf: No such file or directory");
}

TEST(RockScourFile, FailedSavesLeaveNoFile)
{
    const std::string path = testing::TempDir() + "/bad.rsf";
    // The file is removed first, so the exists check below cannot find one left by an earlier run.
    std::filesystem::remove(path);
    RockScourText t = squarePier();
    t.RQDEd = "";
    // The fields are validated before anything is written, so a blank RQD leaves no file behind.
    EXPECT_EQ(errorOf([&] { WriteRockScourFile(path, t); }), "Input Error: Rock RQD");
    EXPECT_FALSE(std::filesystem::exists(path));

    // A folder that does not exist.
    EXPECT_EQ(errorOf([&] { WriteRockScourFile("/nonexistent/dir/x.rsf", squarePier()); }),
        "Could not save file /nonexistent/dir/x.rsf: No such file or directory");
}

TEST(RockScourFile, NewClearsFieldsButKeepsBoxes)
{
    RockScourText t = squarePier();
    ClearRockScourText(t);
    EXPECT_EQ(t.ProjectEd, "");
    EXPECT_EQ(t.SFEd, "");
    EXPECT_EQ(t.JaEd, "");
    EXPECT_EQ(t.MsCB, "3.95: Soft rock 3.3<Qu<6.6 Mpa");
    EXPECT_EQ(t.SkewCB, "0: No skew");
    EXPECT_EQ(t.structure, 2);
}

TEST(RockPickers, TablesByRowAndColumn)
{
    // These sizes are fixed here so that the loops below index kJaTable and kJsTable within
    // bounds.
    ASSERT_EQ(kGougeItems.size(), 8u);
    ASSERT_EQ(kSeparationItems.size(), 3u);
    ASSERT_EQ(kDipItems.size(), 28u); // 27 rows and the trailing blank item
    ASSERT_EQ(kSpacingRatioItems.size(), 4u);
    for (size_t i = 0; i < kGougeItems.size(); ++i)
        for (size_t j = 0; j < kSeparationItems.size(); ++j)
            EXPECT_EQ(PickJa(kGougeItems[i], kSeparationItems[j]).value, kJaTable[i][j]);
    // i + 1 stops before the trailing blank dip item, which has no table row.
    for (size_t i = 0; i + 1 < kDipItems.size(); ++i)
        for (size_t j = 0; j < kSpacingRatioItems.size(); ++j)
            EXPECT_EQ(PickJs(kDipItems[i], kSpacingRatioItems[j]).value, kJsTable[i][j]);

    struct Case {
        PickedValue picked;
        double value;
        const char* text;
    };
    // The picked text always shows two decimals: 4 becomes "4.00" and 18 becomes "18.00".
    const Case cases[] = {
        { PickJa(kGougeItems[2], kSeparationItems[2]), 4.0, "4.00" },
        { PickJa(kGougeItems[0], kSeparationItems[1]), 0.75, "0.75" },
        { PickJa(kGougeItems[7], kSeparationItems[2]), 18.0, "18.00" },
        { PickJs(kDipItems[23], kSpacingRatioItems[3]), 1.61, "1.61" },
        { PickJs("27", "1"), 1.14, "1.14" }, // typed numbers pick as well
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.picked.value, c.value);
        EXPECT_EQ(c.picked.text, c.text);
    }
}

TEST(RockPickers, SelectionsOutsideTheTables)
{
    // The cases are a blank box, row 9 beyond the table, 0, the non-integer 2.5, a non-number and
    // separation 4. All of them give the same message.
    const std::pair<std::string, std::string> ja[] = {
        { "", kSeparationItems[0] },
        { kGougeItems[0], "" },
        { "9: more", kSeparationItems[0] },
        { "0", "1" },
        { "2.5", "1" },
        { "x: clay", "1" },
        { "1", "4" },
    };
    for (const auto& [gouge, separation] : ja)
        EXPECT_EQ(errorOf([&] { PickJa(gouge, separation); }), "Error in input gouge data") << gouge << separation;
    // The Js picker rejects the blank dip item, row 28 and spacing column 5 with the same gouge
    // message as Ja.
    EXPECT_EQ(errorOf([] { PickJs(kDipItems.back(), kSpacingRatioItems[0]); }), "Error in input gouge data");
    EXPECT_EQ(errorOf([] { PickJs("28", "1"); }), "Error in input gouge data");
    EXPECT_EQ(errorOf([] { PickJs("1", "5"); }), "Error in input gouge data");
}

TEST(RockScourFile, SaveOnAFullDiskKeepsTheOldFile)
{
    const scour_test::ScratchFolder folder("scour_rock_full");
    const std::string path = folder.file("saved.rsf");
    scour_test::writeBytes(path, "old");
    EXPECT_EQ(scour_test::messageOfSaveOnFullDisk([&] { WriteRockScourFile(path, squarePier()); }),
        "Could not save file " + path + ": File too large");
    // After the failed save, the old contents must still be there.
    EXPECT_EQ(readFile(path), "old");
    // Only the original file may remain, so the failed save must leave no other entry in the
    // folder.
    EXPECT_EQ(scour_test::folderEntries(folder.path()), std::vector<std::string> { "saved.rsf" });
}
