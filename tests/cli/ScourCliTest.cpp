// `scour report`, `scour results` and `scour batch` on abutment (.scf) and
// culvert (.csf) projects.

#include "RunScour.h"

#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/engine/Engine.h"
#include "scour/engine/Report.h"
#include "support/TextFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A copy of an example project with one line replaced, in a private folder.
class ScourCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path()
            / ("scour_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string variant(const std::string& example, int lineIndex, const std::string& line)
    {
        std::string text = readFile(SCOUR_SOURCE_DIR "/examples/" + example);
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        lines[static_cast<size_t>(lineIndex)] = line + "\r";
        const std::string path = (m_dir / example).string();
        std::ofstream out(path, std::ios::binary);
        for (const std::string& l : lines)
            out << l << "\n";
        return path;
    }

    fs::path m_dir;
};

const std::string Stamp = "--timestamp '1/6/2006 3:04:05 PM'";

TEST_F(ScourCli, ReportPrintsTheGoldenReport)
{
    // The window's report: the engine's numbered report with the checks of
    // the run at its head (the arched culvert has some).
    for (const auto& [project, golden] : { std::pair { "abutment-metric.scf", "abutment-metric.study.txt" },
             std::pair { "culvert-arched.csf", "culvert-arched.study.txt" } }) {
        const ScourRun run = runScour(std::string("report ") + SCOUR_SOURCE_DIR "/examples/" + project + " " + Stamp);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, readFile(SCOUR_TEST_DATA "/engine/" + std::string(golden))) << project;
    }
}

TEST_F(ScourCli, ReportAsRichText)
{
    const ScourRun run = runScour("report " SCOUR_SOURCE_DIR "/examples/abutment-english.scf --format rtf " + Stamp);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(run.out.find("\\cf2\\b 120: Interpolated scour flow depth (y2)(ft):"), std::string::npos);
    EXPECT_NE(run.out.find("Time stamp: 1/6/2006 3:04:05 PM\\par"), std::string::npos);
}

TEST_F(ScourCli, ErrorsPrintTheWindowsMessageAndNoReport)
{
    struct Case {
        int line;
        std::string text, message;
    } cases[] = {
        { 9, "320 8S 210", "Error in input: Approach channel top flow width" },
        { 10, "-2.6 9.8 2.1", "Error in x^y with x negative and y not an integer" },
        { 12, "Thin", "Error in input: Bridge left abutment type" },
    };
    for (const Case& c : cases) {
        const std::string path = variant("abutment-english.scf", c.line, c.text);
        const ScourRun out = runScour("report " + path + " " + Stamp);
        EXPECT_EQ(out.status, 1) << c.message;
        EXPECT_EQ(out.out, "") << c.message;
        // Standard output stays empty, so the combined output is the message.
        EXPECT_EQ(runScour("report " + path + " " + Stamp, true).out, c.message + "\n");
    }
}

TEST_F(ScourCli, ResultsAsJson)
{
    const ScourRun run = runScour("results " SCOUR_SOURCE_DIR "/examples/culvert-rectangular.csf");
    EXPECT_EQ(run.status, 0);
    for (const char* key : { "V1", "Vc1", "q1", "Fr1", "tauCritical", "tauBoundary", "liveBed", "k2", "Q1total",
             "Q2total", "y0adj", "setbackCategory", "V2", "pressureFlow", "lowChordHeight", "Kp", "q2", "y2LiveBed",
             "y2ClearWater", "y2", "Vc2", "y2adj", "ysAdj", "contractionScourElevation", "floodReachesAbutment", "Kv",
             "Kf", "Kt", "Ke", "y2a", "y2aAdj", "ysa", "ysaFinal", "minimumApplied", "ysControl",
             "controlScourElevation", "y0", "usDepth", "lowChordSubmergence", "warnings" })
        EXPECT_NE(run.out.find("\"" + std::string(key) + "\": "), std::string::npos) << key;
    EXPECT_NE(run.out.find("\"Q1total\": 420"), std::string::npos);
    EXPECT_NE(run.out.find("\"Kt\": [1, 0, 1]"), std::string::npos);
}

TEST_F(ScourCli, BatchWritesOneRowPerProjectAndGoesOnAfterAnError)
{
    const std::string bad = variant("culvert-rectangular.csf", 12, "Round");
    const std::string csv = (m_dir / "summary.csv").string();
    const ScourRun run = runScour("batch " SCOUR_SOURCE_DIR "/examples/abutment-english.scf " + bad
        + " " SCOUR_SOURCE_DIR "/examples/culvert-arched.csf --csv " + csv);
    EXPECT_EQ(run.status, 1); // one project failed
    const std::string summary = readFile(csv);
    EXPECT_NE(
        summary.find("/examples/abutment-english.scf,abutment,ok,ft,605.672,602.303,607.226,604.663,604.867,,\r\n"),
        std::string::npos);
    EXPECT_NE(summary.find(bad + ",culvert,Error in input: Bridge left abutment type,,,,,,,,\r\n"), std::string::npos);
    EXPECT_NE(summary.find("/examples/culvert-arched.csf,culvert,ok,ft,1026.618,1027.043,1026.765,1024.543,1024.043,,"),
        std::string::npos);
}

// The rows go out as they are made, in pieces: many projects give the same
// summary on standard output and in the file, every row once and in order.
TEST_F(ScourCli, ALongBatchWritesEveryRowOnceInOrder)
{
    const std::string csv = (m_dir / "long.csv").string();
    std::string files;
    for (int i = 0; i < 700; ++i) // about 90 KB of rows: more than one piece
        files += (i % 2 ? " " SCOUR_SOURCE_DIR "/examples/abutment-english.scf"
                        : " " SCOUR_SOURCE_DIR "/examples/culvert-arched.csf");
    const ScourRun out = runScour("batch" + files);
    EXPECT_EQ(out.status, 0);
    const ScourRun saved = runScour("batch" + files + " --csv " + csv);
    EXPECT_EQ(saved.out, "700 projects, 0 failed; summary in " + csv + "\n");
    const std::string summary = readFile(csv);
    EXPECT_EQ(summary, out.out);
    EXPECT_GT(summary.size(), size_t { 1 } << 16);
    std::istringstream rows(summary);
    std::string row;
    std::getline(rows, row);
    EXPECT_EQ(row.rfind("file,kind,status,", 0), 0u);
    for (int i = 0; i < 700; ++i) {
        ASSERT_TRUE(std::getline(rows, row)) << i;
        EXPECT_NE(
            row.find(i % 2 ? "abutment-english.scf,abutment,ok," : "culvert-arched.csf,culvert,ok,"), std::string::npos)
            << i;
    }
    EXPECT_FALSE(std::getline(rows, row));
}

} // namespace

// A zone declared live bed while the program computes k2 from a zero energy
// slope: the boundary shear stress is 0 and k2 divides by it (infinite), and
// a channel without top width under the bridge gives an infinite depth and
// undefined values after it. The report, its rich text (also saved) and the
// JSON results write them as INF / NAN and nothing stops. A DXF file cannot
// hold them, so its export stops with a message and writes no file; the
// suggested plotting scales of such a picture are no numbers either, so
// drawing without typed scales stops with the scale dialog's message.
TEST_F(ScourCli, InfiniteAndUndefinedResultsFlowThroughEveryOutput)
{
    using namespace scour;
    ScourProjectText p = loadProject(SCOUR_SOURCE_DIR "/examples/abutment-english.scf", WindowKind::Abutment);
    p.options.shearSource = OptionSource::Program;
    p.options.k2Source = OptionSource::Program;
    p.options.scourTypeSource = OptionSource::User;
    p.scourType = ZoneTexts { { "Live Bed", "Live Bed", "Live Bed" } };
    p.energySlope = "0";
    p.W2[2] = "0";
    const std::string path = (m_dir / "flat.scf").string();
    saveProject(path, p, WindowKind::Abutment);

    const ScourProjectData data = readProject(p, WindowKind::Abutment);
    const ScourResults results = computeScour(data, WindowKind::Abutment);
    ASSERT_TRUE(std::isinf(results.k2[1]));
    const Report report = writeScourReport(p, data, results, WindowKind::Abutment, "now");
    const std::string text = report.text();
    EXPECT_NE(text.find(" INF "), std::string::npos);
    EXPECT_NE(text.find(" -INF"), std::string::npos);
    EXPECT_NE(text.find(" NAN"), std::string::npos);
    const std::string rtfFile = (m_dir / "flat.rtf").string();
    writeFileReplacing(rtfFile, reportToRtf(report));
    EXPECT_NE(readFile(rtfFile).find("NAN"), std::string::npos);

    const ScourRun printed = runScour("report " + path + " " + Stamp);
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(
        printed.out, text.substr(0, text.find("now")) + "1/6/2006 3:04:05 PM" + text.substr(text.find("now") + 3));
    EXPECT_EQ(runScour("report " + path + " --format rtf " + Stamp).status, 0);
    // The batch row says which results are not numbers instead of "ok".
    const ScourRun batch = runScour("batch " + path);
    EXPECT_EQ(batch.status, 0);
    EXPECT_NE(batch.out.find(",abutment,\"warning: not a number: contraction_scour_elevation_left, "
                             "contraction_scour_elevation_channel, contraction_scour_elevation_right, "
                             "abutment_scour_elevation_left, abutment_scour_elevation_right\",ft,-INF,"),
        std::string::npos)
        << batch.out;
    const ScourRun json = runScour("results " + path);
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"inf\""), std::string::npos);
    EXPECT_NE(json.out.find("\"nan\""), std::string::npos);

    const std::string dxf = (m_dir / "flat.dxf").string();
    const ScourRun drawn = runScour("draw " + path + " --picture scour --hscale 100 --vscale 10 -o " + dxf, true);
    // The drawing is refused with the result that is not a number named,
    // with the scales given or suggested.
    const std::string refused
        = "The drawing can not be made: the contraction scour elevation of the left overbank is not a number (-INF)\n";
    EXPECT_EQ(drawn.status, 1) << drawn.out;
    EXPECT_EQ(drawn.out, refused);
    EXPECT_FALSE(fs::exists(dxf));
    const ScourRun suggested = runScour("draw " + path + " --picture scour -o " + dxf + "2", true);
    EXPECT_EQ(suggested.status, 1);
    EXPECT_EQ(suggested.out, refused);
    EXPECT_FALSE(fs::exists(dxf + "2"));
}
