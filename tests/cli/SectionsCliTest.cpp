/*
 * Runs the scour program's hecras and tool subcommands through runScour and checks their printed
 * text and exit status: listing stations, reading a section or a bridge from a model, the section
 * tools on a small project and its metric twin, and writing a project that `scour report` then
 * runs. Outputs are compared as exact strings or substrings, so the wording, number formats and
 * line order of these commands are all fixed by these tests. Status 0 is success, 1 an input or
 * file error with its message, and 2 a missing argument, an ambiguous station or an option value
 * the command line refuses.
 */
#include "RunScour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Folder of the section fixtures; the trailing slash lets callers append a relative path such as
// scour/SCOUR.PRJ.
const std::string Data = std::string(SCOUR_TEST_DATA) + "/sections/";

// The numbers of a tool's output, in order (the words between them go).
std::vector<double> numbersOf(const std::string& out)
{
    std::vector<double> values;
    std::string token;
    // The appended newline ends the last token, so output without a final newline still yields its
    // last number.
    for (char ch : out + "\n") {
        if (ch == '\t' || ch == '\n') {
            char* end = nullptr;
            // A token counts only if strtod consumes all of it: "Top flow width (ft/m)" stops at
            // its first letter and is dropped, while "20.00" gives 20. Empty tokens between two
            // tabs are skipped by the empty check.
            const double v = std::strtod(token.c_str(), &end);
            if (!token.empty() && end && *end == '\0')
                values.push_back(v);
            token.clear();
        } else {
            token += ch;
        }
    }
    return values;
}

} // namespace

TEST(SectionsCli, HecrasListSectionAndBridge)
{
    // The whole list output is compared, so both headings and the two-decimal station text are
    // fixed here.
    ScourRun r = runScour("hecras '" + Data + "scour/SCOUR.PRJ' list");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
        "Select River Station:\n10.90\n10.71\n10.55\n10.48\n10.37\n10.35\n10.23\n10.17\n10.00\n"
        "Select Bridge Station:\n10.36\n");

    // section prints the bank stations and Manning values, then a numbered point table; only its
    // head and its 17th point are checked.
    r = runScour("hecras '" + Data + "scour/SCOUR.PRJ' section 10.48");
    EXPECT_EQ(r.status, 0);
    const std::string head = "Left bank Sta.: 1100\nRight bank Sta.: 1500\nManning n Left: 0.042\nChannel: 0.032\n"
                             "Right: 0.042\nPoint#\tStation\tElevation\n1\t0.00\t21.70\n2\t100.00\t17.70\n";
    EXPECT_EQ(r.out.substr(0, head.size()), head);
    EXPECT_NE(r.out.find("\n17\t2600.00\t21.70\n"), std::string::npos);

    // Item 1 is the one bridge station in the list; --side up picks its upstream side, whose deck
    // table gives high and low elevations per station.
    r = runScour("hecras '" + Data + "scour/SCOUR.PRJ' bridge 1 --side up");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Right bank Sta.: 1515.4\n"), std::string::npos);
    EXPECT_NE(r.out.find("Stream Section\nPoint#\tStation\tElevation\n1\t0.00\t20.42\n"), std::string::npos);
    EXPECT_NE(r.out.find("Deck Data\nPoint#\tStation\tHi EL\tLow EL\n1\t0.00\t22.00\t0.00\n"), std::string::npos);

    // Several reaches: the item of the list, or --reach.
    const std::string handmade = "hecras '" + Data + "handmade/MODEL.prj' ";
    // With several reaches each item names river and reach, and an interpolated station keeps its
    // * mark.
    r = runScour(handmade + "list");
    EXPECT_NE(
        r.out.find("Select Bridge Station:\nFox Creek, Upper: 1950\nFox Creek, Lower: 1700\n"), std::string::npos);
    // An interpolated section keeps its mark, and the item as listed finds it.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n', r.out.find('\n') + 1) + 1),
        "Select River Station:\nFox Creek, Upper: 2150.5*\n");
    // The item text as listed, mark included, must find the same section as the bare station plus
    // --reach.
    EXPECT_EQ(runScour(handmade + "section 'Fox Creek, Upper: 2150.5*'").out,
        runScour(handmade + "section 2150.5 --reach Upper").out);
    const ScourRun byItem = runScour(handmade + "section 'Fox Creek, Lower: 2000'");
    const ScourRun byOption = runScour(handmade + "section 2000 --reach Lower");
    EXPECT_EQ(byItem.status, 0);
    EXPECT_EQ(byItem.out, byOption.out);
    EXPECT_NE(byItem.out.find("2\t20.00\t80.00\n"), std::string::npos);
    // Without --reach, a station in this multi-reach model is refused as a command-line error.
    EXPECT_EQ(runScour(handmade + "section 2000").status, 2);
}

TEST(SectionsCli, HecrasErrors)
{
    // Each case runs on the same model; the messages are exact, with the station echoed in three
    // decimals (12 becomes 12.000) and the geometry file named when a bridge number finds no data.
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        { "section 12", "Can not find the section at river station: 12.000\n" },
        { "bridge 2", "Can not find the bridge/culvert data in : " + Data + "scour/SCOUR.g01\n" },
        { "section x", "Input error\n" },
    };
    for (const auto& c : cases) {
        // withStderr merges standard error into the capture, so out holds the message alone.
        const ScourRun r = runScour("hecras '" + Data + "scour/SCOUR.PRJ' " + c.args, true);
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_EQ(r.out, c.message);
    }
    const ScourRun missing = runScour("hecras /nonexistent/X.prj list", true);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "Can not find the project file: /nonexistent/X.prj\n");
    // An unknown --side value is a command-line error, status 2, not an input error.
    EXPECT_EQ(runScour("hecras '" + Data + "scour/SCOUR.PRJ' bridge 1 --side left").status, 2);

    // A geometry file of NUL bytes is no empty model listed with status 0.
    const std::filesystem::path dir = testing::TempDir() + "/nul-model";
    // A minimal project whose plan points at a geometry file of 1 << 19 NUL bytes (512 KiB); it
    // must be rejected as not a geometry file.
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "M.prj", std::ios::binary) << "Proj Title=t\nCurrent Plan=p01\n";
    std::ofstream(dir / "M.p01", std::ios::binary) << "Geom File=g01\n";
    std::ofstream(dir / "M.g01", std::ios::binary) << std::string(1 << 19, '\0');
    const ScourRun nul = runScour("hecras '" + (dir / "M.prj").string() + "' list", true);
    EXPECT_EQ(nul.status, 1);
    EXPECT_EQ(nul.out, (dir / "M.g01").string() + " is not a HEC-RAS geometry file\n");
}

TEST(SectionsCli, Tools)
{
    const std::string file = "'" + Data + "tools.scf'";
    // Prints the top flow width and average flow depth of each zone at the given water surface
    // elevation.
    ScourRun r = runScour("tool flow-geometry " + file + " --section approach --ws 6");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
        "\tLeft Overbank\tChannel\tRight Overbank\n"
        "Top flow width (ft/m)\t5.00\t20.00\t5.00\n"
        "Average flow depth (ft/m):\t2.00\t5.00\t2.00\n");
    // The bridge section adds waterway area and low chord elevation to the width.
    r = runScour("tool flow-geometry " + file + " --section bridge --ws 9");
    EXPECT_EQ(r.out,
        "\tLeft Overbank\tChannel\tRight Overbank\n"
        "Top flow width (ft/m)\t5.00\t20.00\t5.00\n"
        "Waterway area (sf/sm):\t15.00\t140.00\t15.00\n"
        "Low chord elevation (ft/m);\t7.00\t8.00\t7.00\n");
    // With the water surface at 0 the expected slope and every discharge are zero.
    r = runScour("tool discharge " + file + " --ws 0 --q 1000");
    EXPECT_EQ(r.out,
        "Estimate enegy slope:\t0.00000\n\tLeft Overbank\tChannel\tRight Overbank\n"
        "Discharge (cfs/cms):\t0.00\t0.00\t0.00\n");
    // ground gives the ground elevation at the station and the deck's high and low chords there.
    r = runScour("tool ground " + file + " --station 7.5");
    EXPECT_EQ(r.out,
        "Elevation of ground point (ft/m):\t4.00\nDeck hight chord EL. (ft/m):\t12.00\n"
        "Deck low chord EL. (ft/m):\t7.00\n");

    // A water surface that is not a number is an input error, status 1.
    r = runScour("tool flow-geometry " + file + " --section approach --ws abc", true);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Input error in water surface elevation\n");
    // A discharge of 1e12 fails in the velocity step, and that message is printed as is.
    r = runScour("tool discharge " + file + " --ws 6 --q 1e12", true);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Error in GetVelocityAtQD\n");
    // ground without --station is a command-line error, status 2.
    EXPECT_EQ(runScour("tool ground " + file).status, 2);
}

// tools-metric.scf is tools.scf in metres. With the typed values converted
// too, every value a tool shows is the English one times its unit factor
// (within the two decimals shown): the bank stations count once.
TEST(SectionsCli, MetricTwinGivesTheSameToolResults)
{
    // Unit factors: feet to metres, square feet to square metres, cfs to cms.
    const double L = 0.3048, A = 0.0929, Q = 0.02832;
    const std::string english = "'" + Data + "tools.scf'";
    const std::string metric = "'" + Data + "tools-metric.scf'";
    // Each case lists a factor for every number the tool prints, in order; the metric arguments
    // are the English ones converted (6 ft is 1.8288 m, 1000 cfs is 28.32 cms), and the leading 1
    // of discharge is its unitless slope.
    const struct {
        std::string englishArgs, metricArgs;
        std::vector<double> factors;
    } cases[] = {
        { "flow-geometry " + english + " --section approach --ws 6",
            "flow-geometry " + metric + " --section approach --ws 1.8288", { L, L, L, L, L, L } },
        { "flow-geometry " + english + " --section bridge --ws 9",
            "flow-geometry " + metric + " --section bridge --ws 2.7432", { L, L, L, A, A, A, L, L, L } },
        { "discharge " + english + " --ws 6 --q 1000", "discharge " + metric + " --ws 1.8288 --q 28.32",
            { 1, Q, Q, Q } },
        { "ground " + english + " --station 7.5", "ground " + metric + " --station 2.286", { L, L, L } },
    };
    for (const auto& c : cases) {
        const ScourRun e = runScour("tool " + c.englishArgs, true);
        const ScourRun m = runScour("tool " + c.metricArgs, true);
        ASSERT_EQ(e.status, 0) << c.englishArgs << e.out;
        ASSERT_EQ(m.status, 0) << c.metricArgs << m.out;
        const std::vector<double> ev = numbersOf(e.out), mv = numbersOf(m.out);
        // Counting the numbers first makes a changed layout fail here rather than comparing
        // unrelated values.
        ASSERT_EQ(ev.size(), c.factors.size()) << e.out;
        ASSERT_EQ(mv.size(), c.factors.size()) << m.out;
        // 0.007 allows for rounding both outputs to two decimals; the slope, printed with five
        // decimals, gets 2e-5.
        for (size_t i = 0; i < ev.size(); ++i)
            EXPECT_NEAR(mv[i], ev[i] * c.factors[i], c.factors[i] == 1 ? 2e-5 : 0.007)
                << c.metricArgs << " value " << i << "\n"
                << e.out << m.out;
    }
}

// A project from the model as the windows' two imports make it: the checks
// on standard error, "?" where the model can not say, and once the engineer
// gives those, `scour report` runs it with the source and the checks at the
// head of the report.
TEST(SectionsCli, HecrasProjectThenReport)
{
    const std::string model = std::string(SCOUR_OPENING_MODEL) + "/OPENING.prj";
    // mkdtemp replaces the XXXXXX in place, giving a fresh folder for the written project.
    char folder[] = "/tmp/scour_project_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/route9.scf";
    // --bridge picks the bridge by river station and --profile the flow profile; -o names the
    // project to write, and the checks printed on standard error are captured with it.
    ScourRun r = runScour("hecras '" + model + "' project --bridge 5.45 --profile '100 yr' -o '" + file + "'", true);
    EXPECT_EQ(r.status, 0) << r.out;
    for (const char* said :
        { "Check: Road overtopped: the energy grade upstream of the bridge (217.68 ft) is above the road crest "
          "(216.93 ft); 2721.67 cfs of the 14000 cfs flow over the road (broad-crested weir, C = 2.6, no submergence "
          "correction), 11278.33 cfs through the bridge.",
            "Check: The approach section (river station 5.49*) was interpolated by HEC-RAS",
            "Check: Pressure flow: the water surface upstream of the bridge (217.44 ft) is above the low chord (214 ft",
            "Left to give (written \"?\"): Abutment scour depth safety factor; Approach left overbank median soil "
            "particle size;",
            "the total pier scour elevation of 9 piers" })
        EXPECT_NE(r.out.find(said), std::string::npos) << said << "\n" << r.out;

    // The written project still holds "?" fields, so the report stops with the safety factor's
    // message.
    r = runScour("report '" + file + "'", true);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Error in input: Abutment scour depth safety factor\n");

    // The engineer's values for the "?": safety factor 1, D50 2 mm, bank
    // slopes 2, X1 = X2 = 1, no long-term change, no migration; the piers
    // without elevations dropped.
    std::string text;
    {
        // Read in binary so the CRLF line ends stay as written for the replacements below.
        FILE* in = std::fopen(file.c_str(), "rb");
        ASSERT_NE(in, nullptr);
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            text.append(buffer, n);
        std::fclose(in);
    }
    // Replaces the first match of from; ASSERT_NE inside the lambda returns only from the lambda,
    // so a missing text records a failure and the test goes on.
    auto replaceLine = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replaceLine("216.1 0 11278.33 0 ? 217.44 217.75", "216.1 0 11278.33 0 1 217.44 217.75");
    // Order matters because each replacement takes the first match: the longer "?" runs go first
    // so the later "? ? ? ?" can not hit them. 2 mm is 0.00656 ft, given to all three zones, then
    // bank slopes of 2.
    replaceLine("? ? ? ? ? 0.0007", "0.00656 0.00656 0.00656 2 2 0.0007");
    replaceLine("0 0 ? ? ? ? 90 90", "0 0 1 1 1 1 90 90");
    replaceLine("\r\n? ? ?\r\n", "\r\n0 0 0\r\n");
    replaceLine("? ? ? ?", "0.00656 0.00656 0.00656 No");
    // The pier count drops from 9 to 0 and the loop deletes the nine pier lines, rebuilt from the
    // pier number: pier 3 is "? 60 Pier 3 (sta 760, width 3)".
    replaceLine("9 \r\n", "0 \r\n");
    for (int pier = 1; pier <= 9; ++pier)
        replaceLine("? " + std::to_string(pier * 20) + " Pier " + std::to_string(pier) + " (sta "
                + std::to_string(700 + pier * 20) + ", width 3)\r\n",
            "");
    {
        // Written back in binary so the CRLF ends are not changed.
        FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    // --timestamp T fixes the stamp; the report now runs and opens with the model's source and the
    // numbered checks.
    r = runScour("report '" + file + "' --timestamp T");
    EXPECT_EQ(r.status, 0) << r.out;
    for (const char* line : { "9:   HEC-RAS source: ", "River Test Creek, reach Main: approach section (4) RS 5.49*,",
             "bridge RS 5.45 'Route 9'",
             "Checks (conditions to look at before using the results):", "1.  Road overtopped:" })
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out.substr(0, 3000);
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
}
