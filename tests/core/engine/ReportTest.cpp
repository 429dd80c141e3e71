// The numbered report: golden reports of the example projects, the line
// references that shift with conditional lines, display units, "N/A" cases,
// the highlight list, the rich text form and the scour parameter table.

#include "scour/engine/Report.h"
#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/engine/Engine.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace scour {
namespace {

// A fixed stamp for every report, so the seventh report line and the golden files compare byte for
// byte on every run.
const std::string TimeStamp = "1/6/2006 3:04:05 PM";

// Reads the whole file as raw bytes. If the file cannot be opened, the result is an empty string,
// and the golden test then fails on the line count.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits only at '\n'. A final newline adds no empty last line, but a '\r' stays at the end of its
// line.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

WindowKind kindOf(const std::string& path)
{
    // The window kind comes from the extension alone: ".csf" means a culvert, and any other path
    // means an abutment.
    return path.ends_with(".csf") ? WindowKind::Culvert : WindowKind::Abutment;
}

ScourProjectText load(const std::string& path)
{
    return loadProject(path, kindOf(path));
}

// Runs the whole chain of read, compute and write with the fixed stamp. The kind defaults to
// abutment, so culvert projects pass their kind explicitly, as the golden and culvert tests do.
Report reportOf(const ScourProjectText& text, WindowKind kind = WindowKind::Abutment)
{
    const ScourProjectData data = readProject(text, kind);
    return writeScourReport(text, data, computeScour(data, kind), kind, TimeStamp);
}

// The baseline project that most tests load and then change one input of.
const std::string Example = SCOUR_SOURCE_DIR "/examples/abutment-english.scf";

// The number of the first numbered line whose content starts with Label.
int numberOf(const Report& report, const std::string& label)
{
    // Numbered lines start with a five-character prefix, the number, a colon and padding such as
    // "1:   ", so content begins at index 5. The size guard skips the unnumbered form feed. The
    // number is parsed from the text before the colon.
    for (const std::string& line : report.lines)
        if (line.size() > 5 && line.compare(5, label.size(), label) == 0)
            return std::stoi(line.substr(0, line.find(':')));
    // A non-fatal failure, so the test goes on; the -1 then makes any comparison built on it fail
    // as well.
    ADD_FAILURE() << "no line " << label;
    return -1;
}

const std::string& lineOf(const Report& report, const std::string& label)
{
    // On a miss, a static empty string keeps the returned reference valid; found lines are
    // references into report.lines, so the Report must outlive them.
    static const std::string none;
    for (const std::string& line : report.lines)
        if (line.size() > 5 && line.compare(5, label.size(), label) == 0)
            return line;
    ADD_FAILURE() << "no line " << label;
    return none;
}

// The same prefix match as numberOf but silent, so tests can assert that a row is absent.
bool hasLine(const Report& report, const std::string& label)
{
    for (const std::string& line : report.lines)
        if (line.size() > 5 && line.compare(5, label.size(), label) == 0)
            return true;
    return false;
}

// The value fields of a Row62 line: left, channel, right, trimmed.
std::vector<std::string> fields(const std::string& line)
{
    // On an all-blank field, find_first_not_of gives npos and the first erase clears the string;
    // npos + 1 then wraps to 0, so the second erase removes nothing.
    auto trim = [](std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    // The row columns are fixed: left is the ten characters from index 67, channel the fifteen
    // from 77, and right everything after 92. For example, a blank channel gives { "750", "",
    // "550" }.
    return { trim(line.substr(67, 10)), trim(line.substr(77, 15)), trim(line.size() > 92 ? line.substr(92) : "") };
}

std::string ref(int n)
{
    // Reports cite other lines as "#n" inside their formula labels, so ref(12) gives "#12".
    return "#" + std::to_string(n);
}

TEST(ScourReport, GoldenReportsOfTheExampleProjects)
{
    // Each project is paired with its expected report under the engine test data. The cases cover
    // both window kinds, typed overrides and an abutment outside the flood.
    const std::pair<std::string, std::string> cases[] = {
        { "/examples/abutment-english.scf", "abutment-english.txt" },
        { "/examples/abutment-metric.scf", "abutment-metric.txt" },
        { "/examples/abutment-piers-sections.scf", "abutment-piers-sections.txt" },
        { "/examples/culvert-rectangular.csf", "culvert-rectangular.txt" },
        { "/examples/culvert-arched.csf", "culvert-arched.txt" },
        { "/tests/data/engine/overrides.scf", "overrides.txt" },
        { "/tests/data/engine/left-outside.scf", "left-outside.txt" },
    };
    for (const auto& [project, golden] : cases) {
        SCOPED_TRACE(project);
        const std::string path = SCOUR_SOURCE_DIR + project;
        const Report report = reportOf(load(path), kindOf(path));
        const std::vector<std::string> expected = splitLines(readFile(SCOUR_TEST_DATA "/engine/" + golden));
        // Checking the count first keeps the loop inside both vectors. Because ASSERT returns from
        // the whole test, a count mismatch also skips the remaining cases.
        ASSERT_EQ(report.lines.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(report.lines[i], expected[i]) << "line index " << i;
    }
}

TEST(ScourReport, LinePrefixesBannerAndPageBreak)
{
    const Report report = reportOf(load(Example));
    // The banner is 52 asterisks after the five-character prefix.
    EXPECT_EQ(report.lines[0], "1:   " + std::string(52, '*'));
    EXPECT_EQ(report.lines[2], "3:   *              Abutment Scour Program              *");
    EXPECT_EQ(report.lines[6], "7:   Time stamp: " + TimeStamp);
    // One unnumbered form feed between the echo and the results.
    int feeds = 0;
    for (size_t i = 0; i < report.lines.size(); ++i) {
        if (report.lines[i] == "\f") {
            ++feeds;
            // Lines before the feed carry number index + 1. The feed takes an index but no number,
            // so the line right after a feed at index i must start with "i+1:"; rfind at position
            // 0 is a starts-with test.
            EXPECT_EQ(report.lines[i + 1].rfind(std::to_string(i + 1) + ":", 0), 0u);
        }
    }
    EXPECT_EQ(feeds, 1);
    // lineCount is the last number shown, one less than the vector size because of the single
    // unnumbered feed.
    EXPECT_EQ(report.lineCount, static_cast<int>(report.lines.size()) - 1);
}

TEST(ScourReport, OverrideDischargeRowShiftsEveryLaterReference)
{
    ScourProjectText text = load(Example);
    const Report before = reportOf(text);
    // The channel is left blank, and only the two overbanks get override discharges.
    text.Q2override = ZoneTexts { { "750", "", "550" } }; // totals still equal
    const Report after = reportOf(text);
    // The override adds exactly one row to the report.
    EXPECT_EQ(after.lines.size(), before.lines.size() + 1);
    EXPECT_EQ(fields(lineOf(after, "Override discharge under bridge (cfs):")),
        (std::vector<std::string> { "750", "", "550" }));

    const int dsWS = numberOf(after, "Downstream water surface elevation under bridge:");
    const int depth = numberOf(after, "Hydraulic depth (A/T) (ft):");
    const int y0adj = numberOf(after, "Adjustment to hydraulic depth (y0)adj");
    const int control = numberOf(after, "Control abutment scour depth");
    const int submerge = numberOf(after, "Correction factor for low chord submergence");
    // Every row after the inserted one moves down by one, so its number grows by one.
    EXPECT_EQ(depth, numberOf(before, "Hydraulic depth (A/T) (ft):") + 1);
    // Formula labels cite the new numbers, which shows that references are worked out after the
    // conditional rows are placed.
    EXPECT_TRUE(hasLine(after, "BRISKEL X-Section elevation (" + ref(dsWS) + "-" + ref(depth) + ") (ft):"));
    EXPECT_TRUE(hasLine(after,
        "Abutment scour elevation(" + ref(dsWS) + "-" + ref(y0adj) + "-" + ref(control) + "-" + ref(submerge)
            + ")(ft):"));
    // The discharge used is the override: left velocity changes.
    EXPECT_NE(lineOf(after, "Flow velocity (fps):"), lineOf(before, "Flow velocity (fps):"));
}

TEST(ScourReport, TypedK2RemovesItsLineAndTheExponentCitesTheLineBeforeTheScourType)
{
    ScourProjectText text = load(Example);
    const Report computed = reportOf(text);
    const int k2Line = numberOf(computed, "Approach sediment transport parameter (k2):");
    EXPECT_EQ(numberOf(computed, "Scour type:"), k2Line + 1);
    // With k2 computed, its row sits right before "Scour type:", and the flow depth formula raises
    // to that row as "^#n*".
    EXPECT_NE(lineOf(computed, "Abut. scour flow depth").find("^" + ref(k2Line) + "*"), std::string::npos);

    // Switching the source to User drops the computed k2 row and echoes the typed values in an
    // override row instead.
    text.options.k2Source = OptionSource::User;
    text.k2 = ZoneTexts { { "0.59", "0.64", "0.69" } };
    const Report typed = reportOf(text);
    EXPECT_FALSE(hasLine(typed, "Approach sediment transport parameter (k2):"));
    const int before = numberOf(typed, "Scour type:") - 1;
    // The exponent now cites whatever row precedes "Scour type:", here the shear stress row.
    EXPECT_EQ(before, numberOf(typed, "Approach boundary shear stress(psf):"));
    EXPECT_NE(lineOf(typed, "Abut. scour flow depth").find("^" + ref(before) + "*"), std::string::npos);
    EXPECT_EQ(fields(lineOf(typed, "Sediment transport parameter override:")),
        (std::vector<std::string> { "0.59", "0.64", "0.69" }));
}

TEST(ScourReport, EchoKeepsTwoFixedDecimalsWhileResultsDropTrailingZeros)
{
    ScourProjectText text = load(Example);
    text.A2[2] = "1125";
    // 1125 / 90 = 12.5 ft. The echo shows "12.50" with two fixed decimals, and the results show
    // "12.5" with the trailing zero dropped.
    text.W2[2] = "90"; // channel depth 12.5 ft
    const Report report = reportOf(text);
    EXPECT_EQ(fields(lineOf(report, "Hydraulic depth (A/T) (ft):"))[1], "12.50");
    EXPECT_EQ(fields(lineOf(report, "Adjustment to hydraulic depth (y0)adj (ft):"))[1], "12.5");
    // Typed texts are echoed exactly.
    EXPECT_EQ(fields(lineOf(report, "Approach median particle size, D50(ft):"))[1], "0.0033");
}

TEST(ScourReport, MetricUnitsConvertEveryShownValue)
{
    const std::string path = SCOUR_SOURCE_DIR "/examples/abutment-metric.scf";
    ScourProjectText text = load(path);
    // A smaller safety factor pushes depths under the 5 ft minimum, which is 5 x 0.3048 = 1.524 m,
    // so the minimum is applied.
    text.safetyFactor = "0.9"; // final depths below 1.524 m
    const ScourProjectData data = readProject(text, WindowKind::Abutment);
    const ScourResults results = computeScour(data, WindowKind::Abutment);
    const Report report = writeScourReport(text, data, results, WindowKind::Abutment, TimeStamp);
    ASSERT_TRUE(results.minimumApplied[1]);
    EXPECT_EQ(fields(lineOf(report, "Recommended minimum abutment scour depth (m):")),
        (std::vector<std::string> { "1.524", "", "1.524" }));
    EXPECT_EQ(fields(lineOf(report, "Control abutment scour depth (m):"))[0], "1.524");
    // The result arrays use index 2 for the channel column read here. The factors are ft to m
    // (0.3048), ft²/s per ft to m²/s per m (0.09291), psf to N/m² (47.88) and cfs to m³/s
    // (0.02832).
    EXPECT_EQ(fields(lineOf(report, "Flow velocity (mps):"))[1], FormatNumberTrim(10, 3, results.V2[2] * 0.3048));
    EXPECT_EQ(fields(lineOf(report, "Approach unit width discharge (cms/m):"))[1],
        FormatNumberTrim(10, 3, results.q1[2] * 0.09291));
    EXPECT_EQ(fields(lineOf(report, "Approach section critical shear stress(N/m^2):"))[1],
        FormatNumberTrim(10, 4, results.tauCritical[2] * 47.88));
    // Low chord height keeps fixed decimals (FormatNumber), unlike the trimmed result rows.
    EXPECT_EQ(
        fields(lineOf(report, "Low chord height (#"))[1], FormatNumber(10, 2, results.lowChordHeight[2] * 0.3048));
    EXPECT_TRUE(
        hasLine(report, "Total approach discharge (cms): " + FormatNumberTrim(10, 2, results.Q1total * 0.02832)));
}

TEST(ScourReport, AbutmentsOutsideTheFlood)
{
    // Left only: N/A in its depth and elevation rows, factors kept, two notes.
    const Report left = reportOf(load(SCOUR_SOURCE_DIR "/tests/data/engine/left-outside.scf"));
    // Only the left column turns to N/A in the depth and elevation rows, while the factor rows
    // keep their numbers.
    for (const char* label : { "Abut. scour flow depth", "Initial abutment scour depth", "Final abutment scour depth",
             "Abutment scour elevation" })
        EXPECT_EQ(fields(lineOf(left, label))[0], "N/A") << label;
    EXPECT_EQ(fields(lineOf(left, "Control abutment scour depth"))[0], "5");
    EXPECT_EQ(fields(lineOf(left, "Abutment local velocity factor (Kv):"))[0], "1.292");
    // The closing note is padded to the same five-character prefix as the other lines.
    EXPECT_EQ(left.lines.back(),
        PadRight(std::to_string(left.lineCount) + ":", 5)
            + "      Since flood water never reaches the abutment, program can not "
              "determine the abutment scour!");

    // Both sides: one line instead of the block.
    ScourProjectText text = load(Example);
    // Setbacks on both sides put both abutments outside the flood, so the whole abutment block
    // collapses into a single line.
    text.setback = ZoneTexts { { "100", "", "80" } };
    const Report both = reportOf(text);
    EXPECT_TRUE(hasLine(both, "Flood water never reach the abutment, no abutment scour is expected"));
    EXPECT_FALSE(hasLine(both, "Abutment local velocity factor"));
    EXPECT_FALSE(hasLine(both, "Note: N/A"));
}

TEST(ScourReport, HighlightListAndRedLines)
{
    const Report report = reportOf(load(Example));
    // After the unnumbered page break a line's index equals its number.
    auto indexOf = [&](const std::string& label) { return numberOf(report, label); };
    const std::vector<int> expected = {
        indexOf("Interpolated scour flow depth"),
        indexOf("Contraction scour depth (ys)"),
        indexOf("Abut. scour flow depth"),
        indexOf("Final abutment scour depth"),
        indexOf("Recommended minimum abutment"),
        indexOf("Control abutment scour depth"),
    };
    // Highlights are line indices in report order and cover the six key rows.
    EXPECT_EQ(report.highlights, expected);
    std::vector<int> red;
    for (size_t i = 0; i < report.red.size(); ++i)
        if (report.red[i])
            red.push_back(static_cast<int>(i));
    // The red rows are a superset of the highlights: they add the final contraction depth and both
    // elevation rows.
    const std::vector<int> expectedRed = {
        indexOf("Interpolated scour flow depth"),
        indexOf("Contraction scour depth (ys)"),
        indexOf("Final contraction scour depth"),
        indexOf("Contraction scour elevation"),
        indexOf("Abut. scour flow depth"),
        indexOf("Final abutment scour depth"),
        indexOf("Recommended minimum abutment"),
        indexOf("Control abutment scour depth"),
        indexOf("Abutment scour elevation"),
    };
    EXPECT_EQ(red, expectedRed);
}

TEST(ScourReport, OverbankVelocityWarningClosesTheReport)
{
    ScourProjectText text = load(Example);
    // A large left overbank discharge makes its velocity exceed the channel's, which sets the
    // warning.
    text.Q2hecras = ZoneTexts { { "2500", "5300", "600" } }; // a fast left overbank
    const ScourProjectData data = readProject(text, WindowKind::Abutment);
    const ScourResults results = computeScour(data, WindowKind::Abutment);
    ASSERT_TRUE(results.overbankVelocityWarning);
    const Report report = writeScourReport(text, data, results, WindowKind::Abutment, TimeStamp);
    const std::string warning = PadRight(std::to_string(report.lineCount) + ":", 5)
        + "WARNING: V overbank > V channel! See Help for Contraction Scour, Medium Abutment Setback";
    EXPECT_EQ(report.lines.back(), warning);
    // The warning is both highlighted and red, and it is the last line.
    EXPECT_EQ(report.highlights.back(), static_cast<int>(report.lines.size()) - 1);
    EXPECT_TRUE(report.red.back());
}

// A scour depth no river can have is reported as computed, and the results
// end with a warning that names it, red like the other warnings.
TEST(ScourReport, ScourBeyondPhysicalMeaningClosesTheResults)
{
    const Report report = reportOf(load(SCOUR_TEST_DATA "/engine/absurd-live-bed.scf"));
    ASSERT_GE(report.lines.size(), 3u);
    const size_t n = report.lines.size();
    const int last = report.lineCount;
    // The warning lines use a "N: " prefix without padding. 3407.14 ft exceeds both 1000 ft and
    // 100 x 9 = 900 ft.
    EXPECT_EQ(report.lines[n - 2],
        std::to_string(last - 1)
            + ": WARNING: Scour deeper than 1000 ft or 100 times the flow depth is beyond any physical meaning: check "
              "the input.");
    EXPECT_EQ(report.lines[n - 1],
        std::to_string(last) + ":   contraction scour depth of the channel 3407.14 ft (flow depth 9 ft)");
    EXPECT_TRUE(report.red[n - 2] && report.red[n - 1]);
    // Only the warning itself is highlighted, not the detail line under it.
    EXPECT_EQ(report.highlights.back(), static_cast<int>(n) - 2);
    // The absurd depth is still shown as computed.
    EXPECT_EQ(fields(lineOf(report, "Contraction scour depth (ys)"))[1], "3407.14");
}

TEST(ScourReport, NonFiniteValuesAreWrittenNotFatal)
{
    ScourProjectText text = load(Example);
    // A zero top width divides the area by zero. The report writes "INF" there and "NAN" in a
    // later value instead of throwing.
    text.W2[2] = "0"; // no channel top width: the hydraulic depth is infinite
    Report report;
    ASSERT_NO_THROW(report = reportOf(text));
    EXPECT_EQ(fields(lineOf(report, "Hydraulic depth (A/T) (ft):"))[1], "INF");
    EXPECT_NE(report.text().find("NAN"), std::string::npos);
}

TEST(ScourReport, CulvertWordsAndRows)
{
    const Report report = reportOf(load(SCOUR_SOURCE_DIR "/examples/culvert-arched.csf"), WindowKind::Culvert);
    // The culvert banner and row labels replace the abutment words, and the X1 row is left out.
    EXPECT_EQ(report.lines[2], "3:   *         Bottomless Culvert Scour Program         *");
    EXPECT_TRUE(hasLine(report, "Culvert flow width (W) measured normal to flow (ft):"));
    EXPECT_EQ(fields(lineOf(report, "Culvert type:"))[1], "Arched");
    EXPECT_FALSE(hasLine(report, "X1: (ft):"));
    EXPECT_TRUE(hasLine(report, "Wall scour flow depth (y2a)adj("));
    EXPECT_NE(lineOf(report, "Pressure flow, Yes or NO:").find(" at channel)"), std::string::npos);
}

TEST(ScourReport, RichTextKeepsRedBoldLinesAndEscapes)
{
    Report report;
    // A hand-built report. The braces and backslash must be escaped, the byte above 0x7F becomes a
    // hex escape, and "\f" becomes \page.
    report.lines = { "1:   plain {x} \\ end", "2:   alarm", "\f", "3:   \xb0" };
    report.red = { false, true, false, false };
    report.highlights = { 1 };
    const std::string rtf = reportToRtf(report);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("Courier New"), std::string::npos);
    EXPECT_NE(rtf.find("1:   plain \\{x\\} \\\\ end\\par"), std::string::npos);
    // The red line at index 1 is wrapped in colour 2 and bold, and both are reset before the next
    // line. Every line ends with \par and CRLF.
    EXPECT_NE(rtf.find("\\cf2\\b 2:   alarm\\par\r\n\\cf1\\b0 \\page"), std::string::npos);
    EXPECT_NE(rtf.find("3:   \\'b0\\par"), std::string::npos);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
}

TEST(ScourParameterTable, RowsInDisplayUnits)
{
    ScourProjectText text = load(Example);
    // A default-constructed data object before any run has energy slope 0, so the boundary shear
    // below comes out 0.
    ScourProjectData data; // before any run: energy slope 0
    readScourParameterInputs(text, data);
    ScourResults results;
    // Only the approach values are computed, which is all the table reads.
    computeApproachParameters(data, results);
    const auto rows = scourParameterTable(results, UnitOption::English);
    // The table has six rows in English units: velocity, Froude number, an unchecked third row,
    // shear stress, scour type and a last numeric row.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].label, "Approach section flow velocity (fps):");
    EXPECT_EQ(rows[0].channel, "7.683");
    EXPECT_EQ(rows[1].label, "Approach section Froude Number");
    EXPECT_EQ(rows[3].label, "Approach section boundary shear stress (psf):");
    EXPECT_EQ(rows[3].left, "0"); // no energy slope read yet
    EXPECT_EQ(rows[4].channel, "Clear Water");
    EXPECT_EQ(rows[5].right, "0.857");

    // "8S" is not a number, so reading the inputs must throw an Error that names the field;
    // ADD_FAILURE marks the case where nothing is thrown.
    text.W1[2] = "8S";
    try {
        readScourParameterInputs(text, data);
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Error in input: Approach channel top flow width");
    }
}

} // namespace
} // namespace scour
