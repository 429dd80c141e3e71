/*
 * Runs the scour program's small utilities and the rock scour project commands: critical velocity,
 * riprap sizing for abutments, culverts and piers, and report, results and batch on a rock scour
 * file. Outputs are matched as exact text or key substrings, so the printed number formats are
 * part of what is tested. Bad input gives status 1 with the window's message on standard error, a
 * refused command line gives status 2, and the last test requires out-of-range values to be named
 * with their allowed range.
 */
#include "RunScour.h"

#include "../core/utilities/UtilitiesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Quoted for the shell that runScour goes through.
const std::string kExample = std::string("'") + SCOUR_SOURCE_DIR + "/examples/rock_scour_abutment.rsf'";

} // namespace

TEST(UtilitiesCli, CriticalVelocity)
{
    // One line in three decimals; --si takes metric inputs while the label keeps both units.
    EXPECT_EQ(runScour("vc --depth 4 --d50 0.001").out, "Critical velocity (fps/mps): 2.000\n");
    EXPECT_EQ(runScour("vc --depth 1 --d50 0.05 --si").out, "Critical velocity (fps/mps): 2.340\n");
    // An empty depth is an input error naming the field.
    const ScourRun bad = runScour("vc --depth '' --d50 0.05", true);
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "Input error!\nFlow depth\n");
    // A missing --d50 is a command-line error, status 2.
    EXPECT_EQ(runScour("vc --depth 4").status, 2);
}

TEST(UtilitiesCli, Riprap)
{
    // Only left-side options are given, so the right column stays blank and the adjusted depth row
    // has no value.
    const ScourRun abutment
        = runScour("riprap abutment --left-depth 4 --left-q 1000 --left-width 50 --left-setback 10");
    EXPECT_EQ(abutment.status, 0);
    EXPECT_EQ(abutment.out,
        "Abutment Riprap Design\n"
        "Unit option: English\n"
        "                                                     Left Overbank  Right Overbank\n"
        "Characteristic average flow velocity (fps/mps):               5.00\n"
        "Adjusted flow depth (ft/m):\n"
        "Froude Number:                                              0.4406\n"
        "Required Riprap D50 (ft/m):                                  0.480\n");

    const ScourRun culvert = runScour("riprap culvert --si --right-depth 1.2192 --right-velocity 1.524 "
                                      "--right-type Spill-through");
    EXPECT_EQ(culvert.status, 0);
    EXPECT_NE(culvert.out.find("Culvert Riprap Design\nUnit option: Metric SI\n"), std::string::npos);
    // The D50 is matched with its exact padding of 50 spaces after the label.
    EXPECT_NE(culvert.out.find("Required Riprap D50 (ft/m):" + std::string(50, ' ') + "0.128\n"), std::string::npos)
        << culvert.out;

    EXPECT_EQ(runScour("riprap pier --velocity 10 --shape Rectangular").out, "Required D50 (ft/m): 1.882\n");
    // Square is not a nose shape the pier tool takes: an input error naming the field.
    const ScourRun square = runScour("riprap pier --velocity 10 --shape Square", true);
    EXPECT_EQ(square.status, 1);
    EXPECT_EQ(square.out, "Input data error!\nPier nose shape\n");
    // Zero depth breaks the rule above 0 and at most 1000 ft; the message gives the typed value
    // and the range.
    const ScourRun noDepth
        = runScour("riprap abutment --left-depth 0 --left-q 1 --left-width 1 --left-setback 0", true);
    EXPECT_EQ(noDepth.out,
        "Error in input data!\nLeft overbank average flow depth at the downstream face of the bridge (0 ft: "
        "it must be above 0 and at most 1000 ft)\n");

    // Import: the culvert's overbanks without width are absent, and its channel computes.
    const ScourRun imported
        = runScour(std::string("riprap culvert --import '") + SCOUR_TEST_DATA + "/utilities/import_culvert.csf'");
    // Without --si, the unit option comes from the imported file.
    EXPECT_EQ(imported.status, 0);
    EXPECT_NE(imported.out.find("Unit option: Metric SI\n"), std::string::npos) << imported.out;
    // substr(1) drops kExample's opening quote because this argument supplies its own; a rock
    // scour file is refused with its path.
    const ScourRun foreign = runScour("riprap abutment --import '" + kExample.substr(1), true);
    EXPECT_EQ(foreign.status, 1);
    EXPECT_EQ(foreign.out,
        std::string(SCOUR_SOURCE_DIR) + "/examples/rock_scour_abutment.rsf: Not a ABUTMENT/CULVERT SCOUR file\n");

    const ScourRun help = runScour("riprap --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--left-setback S"), std::string::npos);
    // An unknown riprap kind and a pier without --velocity are both command-line errors.
    EXPECT_EQ(runScour("riprap bridge").status, 2);
    EXPECT_EQ(runScour("riprap pier").status, 2);
}

TEST(UtilitiesCli, RockReportResultsAndBatch)
{
    const ScourRun report = runScour("report " + kExample + " --timestamp T");
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.out, readFile(SCOUR_TEST_DATA "/utilities/rock_scour_abutment_report.txt"));

    const ScourRun results = runScour("results " + kExample);
    EXPECT_EQ(results.status, 0);
    // results prints full double precision, so 6.531999999999999 is matched exactly; the batch row
    // rounds it to 6.53 in its last column, with the elevation columns empty.
    EXPECT_NE(results.out.find("\"ys\": 6.531999999999999"), std::string::npos) << results.out;
    EXPECT_NE(results.out.find("\"step\": 23"), std::string::npos);
    EXPECT_NE(results.out.find("\"resisted\": true"), std::string::npos);

    const ScourRun batch = runScour("batch " + kExample);
    EXPECT_EQ(batch.status, 0);
    EXPECT_NE(batch.out.find(",rock,ok,ft,,,,,,,6.53\r\n"), std::string::npos) << batch.out;

    const std::string bad = testing::TempDir() + "/bad.rsf";
    // A hand-made rock file the report can not read; its message names the energy slope, spelled
    // as printed.
    std::ofstream(bad, std::ios::binary) << "P\r\n1\r\n3\r\n1\r\n0\r\n\r\n";
    const ScourRun error = runScour("report '" + bad + "'", true);
    EXPECT_EQ(error.status, 1);
    EXPECT_EQ(error.out, "Input Error: Enegergy slope\n");
}

// Values outside what their tables and pickers allow, or outside physical
// meaning, stop with the window's message naming the field, never a result.
TEST(UtilitiesCli, ValuesOutsideTheirRangesAreInputErrors)
{
    const std::string dir = testing::TempDir();
    // The rock scour example with Ja = -1 (line 14).
    std::string rock = readFile(SCOUR_SOURCE_DIR "/examples/rock_scour_abutment.rsf");
    // The first 4.00 alone on a CRLF line is taken as Ja; ja + 2 skips the CRLF and the four
    // characters "4.00" become "-1".
    const size_t ja = rock.find("\r\n4.00\r\n");
    ASSERT_NE(ja, std::string::npos);
    rock.replace(ja + 2, 4, "-1");
    std::ofstream(dir + "/ja.rsf", std::ios::binary) << rock;
    // An abutment project whose pier count no grid takes.
    std::string piers = readFile(SCOUR_TEST_DATA "/utilities/import_current.scf");
    // The file ends with a pier count of 0; the character three from the end is that 0, replaced
    // by 2147483647.
    ASSERT_TRUE(piers.ends_with("\r\n0\r\n"));
    piers.replace(piers.size() - 3, 1, "2147483647");
    std::ofstream(dir + "/piers.scf", std::ios::binary) << piers;

    const std::pair<std::string, std::string> cases[] = {
        { "vc --depth 4 --d50 1e308",
            "Input error!\nMedian particle size D50 (1E308 ft: it must be above 0 and at most 10 ft)\n" },
        { "riprap pier --velocity -1",
            "Input data error!\nFlow velocity at the pier (-1 fps: it must be above 0 and at "
            "most 100 fps)\n" },
        { "report '" + dir + "/ja.rsf'", "Input Error: Rock alternation number (-1: it must be from 0.75 to 18)\n" },
        { "results '" + dir + "/ja.rsf'", "Input Error: Rock alternation number (-1: it must be from 0.75 to 18)\n" },
        { "riprap abutment --import '" + dir + "/piers.scf'",
            dir + "/piers.scf: The file holds 2147483647 piers; a grid takes at most 100000\n" },
    };
    // Every case must stop with status 1 and the exact message; report and results on the same
    // file give the same message.
    for (const auto& [arguments, message] : cases) {
        const ScourRun run = runScour(arguments, true);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_EQ(run.out, message) << arguments;
    }
    // In batch the failure becomes the row's status text and the run exits 1.
    const ScourRun batch = runScour("batch '" + dir + "/ja.rsf'");
    EXPECT_EQ(batch.status, 1);
    EXPECT_NE(batch.out.find(",rock,Input Error: Rock alternation number (-1: it must be from 0.75 to 18),"),
        std::string::npos)
        << batch.out;
}
