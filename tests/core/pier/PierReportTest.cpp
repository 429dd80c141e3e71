#include "PierTestData.h"

#include "pier/PierCompute.h"
#include "pier/PierFile.h"
#include "pier/PierReport.h"
#include "support/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using namespace scour;
using pier_test::makeText;
using F = PierField;

namespace {

const char* kStamp = "1/6/2006 12:00:00 PM";

std::vector<std::string> run(PierText text)
{
    ApplyPierOption(text);
    PierInput in;
    ReadPierInput(text, in);
    return WritePierReport(text, in, ComputePier(in), kStamp).lines;
}

std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The report lines without their "n:" prefix.
std::vector<std::string> bodies(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const auto& l : lines)
        out.push_back(l.substr(5));
    return out;
}

bool has(const std::vector<std::string>& lines, const std::string& body)
{
    const auto b = bodies(lines);
    return std::find(b.begin(), b.end(), body) != b.end();
}

} // namespace

TEST(PierReport, GoldenReports)
{
    const std::vector<std::string> projects = {
        SCOUR_SOURCE_DIR "/examples/pier-option1.psf",
        SCOUR_SOURCE_DIR "/examples/pier-footing.psf",
        SCOUR_SOURCE_DIR "/examples/pier-pile-group.psf",
        SCOUR_SOURCE_DIR "/examples/pier-wide.psf",
        SCOUR_TEST_DATA "/pier/limits-metric.psf",
        SCOUR_TEST_DATA "/pier/wide-warnings.psf",
    };
    for (const std::string& project : projects) {
        PierText text;
        ReadPierFile(project, text);
        const std::string name = project.substr(project.rfind('/') + 1, project.size() - project.rfind('/') - 5);
        const auto expected = readLines(SCOUR_TEST_DATA "/pier/" + name + ".report.txt");
        ASSERT_FALSE(expected.empty()) << name;
        const auto actual = run(text);
        ASSERT_EQ(actual.size(), expected.size()) << name;
        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_EQ(actual[i], expected[i]) << name << " line " << i + 1;
    }
}

TEST(PierReport, LinePrefixAndNumbering)
{
    const auto lines = run(makeText(PierOption::NotExposed));
    EXPECT_EQ(lines[0].substr(0, 5), "1:   ");
    EXPECT_EQ(lines[9], "10:  ");
    EXPECT_EQ(lines[6], "7:   Time stamp: 1/6/2006 12:00:00 PM");
    // Every run numbers from 1 again.
    EXPECT_EQ(run(makeText(PierOption::NotExposed)), lines);
}

TEST(PierReport, OverrideEchoAndFactorLines)
{
    const auto computed = run(makeText(PierOption::NotExposed));
    EXPECT_TRUE(has(computed, "K2 calculated by the program"));
    EXPECT_TRUE(has(computed, "K4 calculated by the program"));
    EXPECT_TRUE(has(computed, "Correction factor for flow angle of attack K2: 1"));
    EXPECT_TRUE(has(computed, "Correction factor for armoring K4: 0.4608"));

    const auto given = run(makeText(PierOption::NotExposed, { { F::K2, "1.25" }, { F::K4, "0.90" } }));
    EXPECT_TRUE(has(given, "Angle of attack correction factor K2: 1.25"));
    EXPECT_TRUE(has(given, "Armoring correction factor K4: 0.90"));
    for (const auto& body : bodies(given)) {
        EXPECT_EQ(body.find("Correction factor for flow angle"), std::string::npos);
        EXPECT_EQ(body.find("Correction factor for armoring"), std::string::npos);
    }

    // Options 2 and 4 compute both factors whatever the override fields hold.
    for (PierOption option : { PierOption::ExposedFooting, PierOption::PileGroup }) {
        const auto lines = run(makeText(option, { { F::K2, "1.25" }, { F::K4, "0.9" } }));
        EXPECT_TRUE(has(lines, "K2 calculated by the program"));
        EXPECT_TRUE(has(lines, "K4 calculated by the program"));
        EXPECT_TRUE(has(lines, "Correction factor for armoring K4: 0.4608"));
    }
}

TEST(PierReport, NoseShapeRevisionAboveFiveDegrees)
{
    const std::string line = "Angle of attack exceed 5 degree, the nose shape factor K1 is revised to: 1";
    EXPECT_TRUE(has(run(makeText(PierOption::NotExposed, { { F::Theta, "5.001" } })), line));
    EXPECT_FALSE(has(run(makeText(PierOption::NotExposed, { { F::Theta, "5" } })), line));
    EXPECT_FALSE(has(run(makeText(PierOption::NotExposed, { { F::Theta, "20" }, { F::K1, "0.9" } })), line));

    const auto group = run(makeText(PierOption::PileGroup, { { F::Theta, "10" }, { F::K1p, "1.1" } }));
    EXPECT_TRUE(has(group, line));
    EXPECT_TRUE(
        has(group, "Angle of attack exceed 5 degree, the footing/pile cap nose shape factor K1 is revised to: 1"));
    EXPECT_TRUE(has(group, "Angle of attack exceed 5 degree, the pile shape factor K1 is revised to: 1"));
}

TEST(PierReport, AdvisoryLimitLines)
{
    // a = 1 ft, round nose, aligned, ys/a = 4.1 at Fr = 0.67.
    const auto low = run(makeText(PierOption::NotExposed,
        { { F::Y1, "10" }, { F::V1, "12" }, { F::A, "1" }, { F::L, "1" }, { F::K1, "1" }, { F::K4, "1" } }));
    EXPECT_TRUE(
        has(low, "Pier local scour exceed the limit of 2.4 times pier width with Frounde Number no more than 0.8"));
    EXPECT_TRUE(has(low, "Based on HEC-18, it is suggested to use maximum limit of 2.4 ft"));

    // ys/a = 2.6 at Fr = 1.5.
    const auto mid = run(makeText(PierOption::NotExposed,
        { { F::Y1, "1" }, { F::V1, "8.5" }, { F::A, "1" }, { F::L, "1" }, { F::K1, "1" }, { F::K4, "1" } }));
    EXPECT_TRUE(
        has(mid, "Pier local scour exceed the limit of 2.4 times pier width and smaller than 3 times pier width"));
    EXPECT_TRUE(has(mid, "Based on HEC-18, since Froude Number is higher than 0.8, it is suggested to use 2.617 ft"));
    EXPECT_TRUE(
        has(mid, "However, based on Quenmark recommendation, it is suggested to use 2.4 time pier width of 2.4 ft"));

    // A square nose writes no limit lines however deep the scour.
    const auto square = run(makeText(PierOption::NotExposed,
        { { F::Y1, "10" }, { F::V1, "12" }, { F::A, "1" }, { F::L, "1" }, { F::K1, "1.1" }, { F::K4, "1" } }));
    EXPECT_EQ(bodies(square).back().rfind("Pier local scour depth: ", 0), 0u);
}

TEST(PierReport, PileGroupOutOfWaterAndSingleColumn)
{
    const auto lines
        = run(makeText(PierOption::PileGroup, { { F::Y1, "2" }, { F::H1, "5" }, { F::CapT, "3" }, { F::Na, "1" } }));
    EXPECT_TRUE(has(lines, "Pier stem is not in the water, no contribution to the scour component"));
    EXPECT_TRUE(has(lines, "Pile cap is not in the water, no contribution to the scour component"));
    EXPECT_TRUE(has(lines, "Only one pile column, the pile spacing in width direction is set to 7 times pile size"));
    EXPECT_FALSE(has(lines, "Coefficient of shielding effect Kh pier: 0"));
}

// A metric project echoes its lengths in m and velocities in mps as typed,
// angles in degree and factors and counts without a unit, and shows the
// computed lengths and velocities converted from feet.
TEST(PierReport, MetricUnits)
{
    PierText text = makeText(PierOption::PileGroup,
        { { F::Y1, "3" }, { F::V1, "2" }, { F::A, "1" }, { F::L, "6" }, { F::Theta, "10" }, { F::D50, "0.001" },
            { F::D95, "0.01" }, { F::H1, "1" }, { F::CapW, "3" }, { F::CapL, "8" }, { F::CapT, "0.9" }, { F::F, "0.5" },
            { F::Sa, "1.2" }, { F::SL, "1.2" }, { F::Pa, "0.4" }, { F::PL, "0.4" } });
    text.unitOption = UnitOption::Metric;
    const auto lines = run(text);
    for (const char* line :
        { "Units used: Metric SI Units", "Flow depth upstream face of the pier (ft/m): 3 m",
            "Flow velocity upstream face of the pier right at nose (fps/mps): 2 mps",
            "Flow attack angle (degree): 10 degree", "Pier stem nose shape correction factor (K1): 1.1",
            "Number of pile columns ( in pier width direction): 2", "Pile size in pier width direction (ft/m): 0.4 m" })
        EXPECT_TRUE(has(lines, line)) << line;

    // The run computes in feet and fps; the report shows them times 0.3048.
    PierInput in;
    ReadPierInput(text, in);
    const PierResults r = ComputePier(in);
    EXPECT_NEAR(in.y1, 3 / 0.3048, 1e-12);
    for (const std::string& line :
        { "Adjusted depth of flow upstream of pier y3: " + FormatNumberTrim(10, 3, r.y3 * 0.3048) + " m",
            "Adjusted velocity for the flow approaching the pier v3: " + FormatNumberTrim(10, 3, r.V3 * 0.3048)
                + " mps",
            "Total pier local scour depth: " + FormatNumberTrim(10, 3, r.ys * 0.3048) + " m" })
        EXPECT_TRUE(has(lines, line)) << line;
}
