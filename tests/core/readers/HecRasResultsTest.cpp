/*
 * Exercises the HEC-RAS readers: listing the plans of a project file, reading the steady results
 * in a plan's HDF5 file, finding sections and profiles in those results, and naming their units.
 * The fixture models under SCOUR_TEST_DATA supply known values. Other tests write projects into a
 * TempFolder, or edit a copy of EX1's results through the HDF5 C API, and compare the exact error
 * text that errorOf returns for a throwing call. The damaged-file tests cut, zero or garble bytes
 * and require an Error whose message names the file in place of a crash or a wrong read.
 */
#include "readers/HecRasResults.h"

#include "support/Error.h"
#include "support/NumberText.h"

#include "../support/ExpectError.h"

#include <gtest/gtest.h>
#include <hdf5.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace scour;
namespace fs = std::filesystem;

namespace {

// Paths to the two fixture models, Baxter and EX1: each project file and the HDF5 results of its
// plan p01.
const std::string Data = std::string(SCOUR_TEST_DATA) + "/sections/hecras-results/";
const std::string Baxter = Data + "baxter/Baxter.prj";
const std::string Ex1 = Data + "ex1/EX1.prj";
const std::string BaxterHdf = Data + "baxter/Baxter.p01.hdf";
const std::string Ex1Hdf = Data + "ex1/EX1.p01.hdf";

// Group paths inside a steady results file. The edit tests delete or replace data sets under them.
const std::string CrossSections = "/Results/Steady/Output/Output Blocks/Base Output/Steady Profiles/Cross Sections";
const std::string Additional = CrossSections + "/Additional Variables";

void writeFile(const fs::path& p, const std::string& text)
{
    // Binary mode writes the CR-LF line ends in the test texts as they are, so the readers see
    // them unchanged.
    std::ofstream(p, std::ios::binary) << text;
}

std::string readAll(const fs::path& p)
{
    // Reads the whole file as bytes, so a copy can be cut or patched at exact offsets.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of its own for the files a test writes, gone after the test.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp creates the folder and overwrites the trailing XXXXXX in place, so it needs the
        // string's own writable buffer. Afterwards pattern holds the new folder's path.
        std::string pattern = (fs::temp_directory_path() / "scour_results_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    // Removes the folder with every file the test wrote, whichever way the test leaves its scope.
    ~TempFolder() { fs::remove_all(m_path); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// ---- Plans -------------------------------------------------------------------------

struct PlanCase {
    std::string project;
    // Expected plans in the order listPlans returns them. resultsPath is checked apart, with
    // fs::equivalent, because the same file can be named by different path text.
    std::vector<HecRasPlan> plans; // resultsPath not compared
};

TEST(HecRasPlans, BothProjectsCurrentPlanFirst)
{
    const PlanCase cases[] = {
        { Baxter,
            { { "p01", "Steady Flows", "Steady Flow", "Baxter.g02", "Baxter.f01", "Baxter.p01", "Baxter.p01.hdf", "",
                  true },
                // An unsteady plan without results; its flow file is not in the folder.
                { "p02", "Unsteady Flow", "Unsteady Flow", "Baxter.g02", "Baxter.u01", "Baxter.p02", "", "",
                    false } } },
        // The plan and flow files are upper case there (EX1.P01, EX1.F01).
        { Ex1,
            { { "p01", "Existing Conditions Run", "Existing", "EX1.g01", "EX1.F01", "EX1.P01", "EX1.p01.hdf", "",
                true } } },
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.project);
        const std::vector<HecRasPlan> plans = listPlans(c.project);
        ASSERT_EQ(plans.size(), c.plans.size());
        for (std::size_t i = 0; i < plans.size(); ++i) {
            const HecRasPlan& got = plans[i];
            const HecRasPlan& want = c.plans[i];
            EXPECT_EQ(got.id, want.id);
            EXPECT_EQ(got.title, want.title);
            EXPECT_EQ(got.shortId, want.shortId);
            EXPECT_EQ(got.geometryFile, want.geometryFile);
            EXPECT_EQ(got.flowFile, want.flowFile);
            EXPECT_EQ(got.planFile, want.planFile);
            EXPECT_EQ(got.resultsFile, want.resultsFile);
            EXPECT_EQ(got.current, want.current);
            // fs::equivalent needs both files to exist, so a plan without results is only checked
            // for an empty path.
            if (want.resultsFile.empty())
                EXPECT_EQ(got.resultsPath, "");
            else
                EXPECT_TRUE(fs::equivalent(got.resultsPath, fs::path(c.project).parent_path() / want.resultsFile));
        }
    }
}

TEST(HecRasPlans, OrderMissingFilesAndErrors)
{
    TempFolder dir;
    const fs::path prj = dir.path() / "MODEL.prj";
    // Current Plan names p03 after two Plan File lines. The list must still put p03 first and keep
    // p01 and p02 in file order.
    writeFile(prj, "Proj Title=t\r\nPlan File=p01\r\nPlan File=p02\r\nCurrent Plan=p03\r\nPlan File=p03\r\n");
    // Short Identifier carries trailing spaces that the reader trims, and this plan has no Flow
    // File line.
    writeFile(dir.path() / "MODEL.p01", "Plan Title=One\nShort Identifier=1   \nGeom File=g01\n");
    // No MODEL.p02. MODEL.P03 and its results in other letter cases.
    writeFile(dir.path() / "MODEL.P03", "Geom File=g01\nPlan Title=Three = final\nFlow File=f02\nGeom File=g09\n");
    writeFile(dir.path() / "MODEL.g01", "");
    // The results file is found in capitals although the plan id is lower case. Its content is not
    // HDF5, which the read below reports.
    writeFile(dir.path() / "MODEL.P03.HDF", "not HDF5");

    const std::vector<HecRasPlan> plans = listPlans(prj.string());
    ASSERT_EQ(plans.size(), 3u);
    EXPECT_EQ(plans[0].id, "p03");
    EXPECT_TRUE(plans[0].current);
    EXPECT_EQ(plans[0].title, "Three = final");
    EXPECT_EQ(plans[0].planFile, "MODEL.P03");
    EXPECT_EQ(plans[0].geometryFile, "MODEL.g01"); // the first "Geom File=" counts
    // The flow id f02 becomes a name built from the project's base name, although MODEL.f02 was
    // never written.
    EXPECT_EQ(plans[0].flowFile, "MODEL.f02");
    EXPECT_EQ(plans[0].resultsFile, "MODEL.P03.HDF");
    EXPECT_EQ(plans[1].id, "p01");
    EXPECT_EQ(plans[1].shortId, "1");
    EXPECT_EQ(plans[1].flowFile, "");
    EXPECT_EQ(plans[1].resultsFile, "");
    EXPECT_EQ(plans[2].id, "p02");
    // No MODEL.p02 exists in any letter case, so planFile is empty, yet the plan stays in the
    // list.
    EXPECT_EQ(plans[2].planFile, "");
    EXPECT_FALSE(plans[1].current || plans[2].current);

    const std::string p = prj.string();
    // Each read fails at a different step: a missing plan file, a plan without a results file,
    // results that are not HDF5 (the empty id picks the current plan p03), and an unknown id whose
    // message lists the plans.
    EXPECT_EQ(errorOf([&] { readProjectResults(p, "p02"); }),
        "Can not find the plan file: " + (dir.path() / "MODEL.p02").string());
    EXPECT_EQ(errorOf([&] { readProjectResults(p, "p01"); }), "MODEL.p01 has no results file (MODEL.p01.hdf)");
    EXPECT_EQ(
        errorOf([&] { readProjectResults(p, ""); }), (dir.path() / "MODEL.P03.HDF").string() + " is not an HDF5 file");
    EXPECT_EQ(errorOf([&] { readProjectResults(p, "p04"); }), p + " has no plan p04 (its plans: p01, p02, p03)");
}

TEST(HecRasPlans, ProjectsWithoutUsablePlans)
{
    struct Case {
        std::string project;
        std::string error; // after the project file's name, or the whole message when it starts with "!"
    };
    // Each project fails before any plan file is read: no Plan File line, no Current Plan line, a
    // current plan that is not listed, and a plan whose name leads out of the model folder.
    const Case cases[] = {
        { "Proj Title=t\nCurrent Plan=p01\n", " lists no plan" },
        { "Plan File=p01\n", " names no current plan" },
        { "Current Plan=p05\nPlan File=p01\n", " has no plan p05 (its plans: p01)" },
        { "Current Plan=p01\nPlan File=../p01\n", "!../p01 is outside the model folder" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        TempFolder dir;
        const std::string prj = (dir.path() / "M.prj").string();
        writeFile(prj, c.project);
        const std::string error = errorOf([&] { readProjectResults(prj, ""); });
        // The message for a name outside the folder gives the plan path, built as the project's
        // base name, '.', and the listed name, not the project file.
        if (c.error[0] == '!')
            EXPECT_EQ(error, (dir.path() / "M.").string() + c.error.substr(1));
        else
            EXPECT_EQ(error, prj + c.error);
    }
    EXPECT_EQ(errorOf([] { listPlans("/nonexistent/M.prj"); }), "Can not find the project file: /nonexistent/M.prj");
}

// A folder of batch runs: thousands of plans, their files in either letter
// case. Every plan is found with its files, and a message naming the
// project's plans names the first twenty and counts the others.
TEST(HecRasPlans, ThousandsOfPlans)
{
    constexpr int Plans = 5000;
    TempFolder dir;
    auto id = [](int i) {
        char text[8];
        // %04d fits every id up to 5000 in four digits, and text[8] holds 'p', the digits and the
        // terminator.
        std::snprintf(text, sizeof text, "p%04d", i);
        return std::string(text);
    };
    std::string project = "Proj Title=Batch runs\r\nCurrent Plan=p0002\r\n";
    for (int i = 1; i <= Plans; ++i) {
        project += "Plan File=" + id(i) + "\r\n";
        // Every other plan file in capitals; every hundredth plan has results.
        const std::string plan = "M." + (i % 2 ? id(i) : UpperCase(id(i)));
        writeFile(dir.path() / plan, "Plan Title=Run " + std::to_string(i) + "\nGeom File=g01\nFlow File=f01\n");
        if (i % 100 == 0)
            writeFile(dir.path() / (plan + ".HDF"), "results");
    }
    const fs::path prj = dir.path() / "M.prj";
    writeFile(prj, project);
    // Only the geometry file exists, in capitals, so every plan's g01 resolves to M.G01. The
    // absent flow file keeps the lower-case name M.f01.
    writeFile(dir.path() / "M.G01", "");

    const std::vector<HecRasPlan> plans = listPlans(prj.string());
    ASSERT_EQ(plans.size(), static_cast<std::size_t>(Plans));
    EXPECT_EQ(plans[0].id, "p0002"); // the current plan first
    EXPECT_TRUE(plans[0].current);
    for (int i = 1; i <= Plans; ++i) {
        // The current plan p0002 moves to index 0 and p0001 follows at 1. From p0003 on, plan i
        // sits at index i - 1.
        const HecRasPlan& p = plans[i == 2 ? 0 : (i == 1 ? 1 : i - 1)];
        ASSERT_EQ(p.id, id(i));
        EXPECT_EQ(p.title, "Run " + std::to_string(i));
        EXPECT_EQ(p.planFile, "M." + (i % 2 ? id(i) : UpperCase(id(i))));
        EXPECT_EQ(p.geometryFile, "M.G01");
        EXPECT_EQ(p.flowFile, "M.f01"); // not in the folder
        EXPECT_EQ(p.resultsFile, i % 100 == 0 ? p.planFile + ".HDF" : "");
    }

    // Twenty ids are named and the other 5000 - 20 = 4980 are counted.
    EXPECT_EQ(errorOf([&] { readProjectResults(prj.string(), "p9999"); }),
        prj.string()
            + " has no plan p9999 (its plans: p0001, p0002, p0003, p0004, p0005, p0006, p0007, p0008, p0009, p0010, "
              "p0011, p0012, p0013, p0014, p0015, p0016, p0017, p0018, p0019, p0020 and 4980 more)");
}

// ---- Results -----------------------------------------------------------------------

TEST(HecRasResults, ProfilesAndSectionsOfBothModels)
{
    // What each model's results must give: plan title, geometry file, profile names in order,
    // number of sections, and the river, reach and station of the first and last section.
    struct Case {
        std::string file;
        std::string planTitle;
        std::string geometryFile;
        std::vector<std::string> profiles;
        std::size_t sections;
        std::array<std::string, 3> first; // river, reach, station
        std::array<std::string, 3> last;
    };
    const Case cases[] = {
        { BaxterHdf, "Steady Flows", "Baxter.g02", { "Big" }, 173, { "Baxter River", "Upper Reach", "84816." },
            { "Baxter River", "Lower Reach", "1192." } },
        { Ex1Hdf, "Existing Conditions Run", "EX1.g01", { "10 yr", "50 yr", "100 yr" }, 10,
            { "Butte Cr.", "Tributary", "0.2" }, { "Fall River", "Lower Reach", "9.5" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const PlanResults r = readPlanResults(c.file);
        EXPECT_EQ(r.fileName, c.file);
        EXPECT_EQ(r.unitsSystem, "US Customary");
        EXPECT_EQ(r.planTitle, c.planTitle);
        EXPECT_EQ(r.geometryFile, c.geometryFile);
        EXPECT_EQ(r.profileNames, c.profiles);
        ASSERT_EQ(r.sections.size(), c.sections);
        for (const SectionResults& s : r.sections) {
            EXPECT_EQ(s.profiles.size(), c.profiles.size());
            // Sections in these files carry no name, which reads as an empty string.
            EXPECT_EQ(s.name, "");
        }
        const SectionResults& first = r.sections.front();
        const SectionResults& last = r.sections.back();
        EXPECT_EQ((std::array<std::string, 3> { first.river, first.reach, first.station }), c.first);
        EXPECT_EQ((std::array<std::string, 3> { last.river, last.reach, last.station }), c.last);
    }
}

// Values read by hand from h5dump -m %.9g (nine digits name a float32
// exactly): the reader must give those float32 numbers as doubles.
TEST(HecRasResults, ValuesAtKnownSections)
{
    using Get = std::function<double(const ProfileValues&)>;
    // One lookup: a section by station and an optional reach, a profile by name, a getter for one
    // value, and that value as float32.
    struct Case {
        std::string file;
        std::string station;
        std::string reach;
        std::string profile;
        Get get;
        float expected;
    };
    const Get ws = [](const ProfileValues& v) { return v.waterSurface; };
    const Get eg = [](const ProfileValues& v) { return v.energyGrade; };
    const Get q = [](const ProfileValues& v) { return v.totalFlow; };
    const Get slope = [](const ProfileValues& v) { return v.energySlope; };
    const Get shear = [](const ProfileValues& v) { return v.totalShear; };
    const Get qLeft = [](const ProfileValues& v) { return v.flow.left(); };
    const Get qChannel = [](const ProfileValues& v) { return v.flow.channel(); };
    const Get qRight = [](const ProfileValues& v) { return v.flow.right(); };
    const Get aChannel = [](const ProfileValues& v) { return v.flowArea.channel(); };
    const Get twLeft = [](const ProfileValues& v) { return v.topWidth.left(); };
    const Get twRight = [](const ProfileValues& v) { return v.topWidth.right(); };
    const Get yChannel = [](const ProfileValues& v) { return v.hydraulicDepth.channel(); };
    const Get yLeft = [](const ProfileValues& v) { return v.hydraulicDepth.left(); };
    const Get vChannel = [](const ProfileValues& v) { return v.velocity.channel(); };
    const Get vRight = [](const ProfileValues& v) { return v.velocity.right(); };
    const Get nLeft = [](const ProfileValues& v) { return v.manningN.left(); };
    const Get nRight = [](const ProfileValues& v) { return v.manningN.right(); };
    const Get kChannel = [](const ProfileValues& v) { return v.conveyance.channel(); };
    const Get kRight = [](const ProfileValues& v) { return v.conveyance.right(); };
    const Case cases[] = {
        // Baxter, the first section, a section of the tributary and the last.
        { BaxterHdf, "84816.", "", "Big", ws, 70.4386368f },
        { BaxterHdf, "84816.", "", "Big", eg, 70.7452545f },
        { BaxterHdf, "84816.", "", "Big", q, 31500.0f },
        { BaxterHdf, "84816.", "", "Big", qLeft, 8039.10156f },
        { BaxterHdf, "84816.", "", "Big", twLeft, 634.468567f },
        { BaxterHdf, "84816.", "", "Big", kChannel, 1380135.38f },
        { BaxterHdf, "4687", "Tributary", "Big", q, 499.999908f },
        { BaxterHdf, "4687", "Tributary", "Big", slope, 5.11557232e-07f },
        { BaxterHdf, "4687", "Tributary", "Big", qChannel, 446.621307f },
        { BaxterHdf, "4687", "Tributary", "Big", qRight, 48.6965599f },
        { BaxterHdf, "4687", "Tributary", "Big", aChannel, 2048.72778f },
        { BaxterHdf, "4687", "Tributary", "Big", vChannel, 0.217999339f },
        { BaxterHdf, "4687", "Tributary", "Big", nRight, 0.0375483483f },
        { BaxterHdf, "45411", "Lower Reach", "Big", shear, 0.146361277f },
        { BaxterHdf, "45411", "Lower Reach", "Big", yChannel, 20.6872463f },
        { BaxterHdf, "45411", "Lower Reach", "Big", vRight, 1.79309964f },
        { BaxterHdf, "1192", "", "Big", ws, 42.8351021f },
        { BaxterHdf, "1192", "", "Big", eg, 43.8077164f },
        // EX1: the 100-year flood at 9.79, overbanks with flow.
        { Ex1Hdf, "9.79", "", "100 yr", ws, 85.5263596f },
        { Ex1Hdf, "9.79", "", "100 yr", eg, 85.8472137f },
        { Ex1Hdf, "9.79", "", "100 yr", q, 6500.0f },
        { Ex1Hdf, "9.79", "", "100 yr", qLeft, 1176.34167f },
        { Ex1Hdf, "9.79", "", "100 yr", qChannel, 3783.51465f },
        { Ex1Hdf, "9.79", "", "100 yr", qRight, 1540.14343f },
        { Ex1Hdf, "9.79", "", "100 yr", slope, 0.000589127012f },
        { Ex1Hdf, "9.79", "", "100 yr", vChannel, 5.61964941f },
        { Ex1Hdf, "9.79", "", "100 yr", yChannel, 14.0263596f },
        { Ex1Hdf, "9.79", "", "100 yr", twRight, 99.8147736f },
        { Ex1Hdf, "9.79", "", "100 yr", nLeft, 0.0599999726f },
        { Ex1Hdf, "9.5", "", "100 yr", kRight, 85187.2578f },
        { Ex1Hdf, "0.2", "", "50 yr", yLeft, 1.29168773f },
        { Ex1Hdf, "0.2", "", "50 yr", shear, 0.16514641f },
        // The 10-year flood stays in the channel at 10: 500 cfs, written as 499.999969.
        { Ex1Hdf, "10", "", "10 yr", qChannel, 499.999969f },
        { Ex1Hdf, "10", "", "10 yr", vChannel, 3.06161356f },
        { Ex1Hdf, "10", "", "10 yr", yChannel, 4.68523693f },
    };
    // Each file is read once, and all rows share the result.
    const PlanResults baxter = readPlanResults(BaxterHdf);
    const PlanResults ex1 = readPlanResults(Ex1Hdf);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + c.station + " " + c.profile);
        const PlanResults& r = c.file == BaxterHdf ? baxter : ex1;
        // An empty reach leaves the reach open. The station alone must then pick a single section,
        // as at Baxter's first and last sections.
        const SectionResults& s = r.sections[findSection(r, c.station, c.reach)];
        // Exact equality: the double must be the float32 value widened, with no rounding through
        // text or arithmetic.
        EXPECT_EQ(c.get(s.profiles[findProfile(r, c.profile)]), static_cast<double>(c.expected));
    }
}

TEST(HecRasResults, DryOverbanksOfEx1AreNaN)
{
    const PlanResults r = readPlanResults(Ex1Hdf);
    for (const SectionResults& s : r.sections) {
        SCOPED_TRACE(s.station);
        // 10 yr: in the channel everywhere.
        const ProfileValues& low = s.profiles[0];
        // Zones without water hold NaN in flow, area, hydraulic depth, velocity and conveyance,
        // while the channel is positive.
        for (const ZoneValues* z : { &low.flow, &low.flowArea, &low.hydraulicDepth, &low.velocity, &low.conveyance }) {
            EXPECT_TRUE(std::isnan(z->left()));
            EXPECT_TRUE(std::isnan(z->right()));
            EXPECT_GT(z->channel(), 0.0);
        }
        // The top width and Manning n of a dry overbank read 0, not NaN.
        EXPECT_EQ(low.topWidth.left(), 0.0);
        EXPECT_EQ(low.manningN.right(), 0.0);
        // 100 yr: every zone carries flow.
        const ProfileValues& high = s.profiles[2];
        for (double v : { high.flow.left(), high.flow.right(), high.velocity.left(), high.velocity.right() })
            EXPECT_GT(v, 0.0);
        // The zone flows add up to the total within a relative 1e-6, which leaves room for float32
        // rounding.
        EXPECT_NEAR(high.flow.left() + high.flow.channel() + high.flow.right(), high.totalFlow, 1e-6 * high.totalFlow);
    }
}

TEST(HecRasResults, ProjectResultsOfCurrentAndNamedPlan)
{
    const PlanResults current = readProjectResults(Baxter, "");
    // Plan ids are trimmed and matched without regard to case. The empty id takes the project's
    // current plan, here p01 as well.
    const PlanResults named = readProjectResults(Baxter, " P01 ");
    EXPECT_EQ(current.fileName, named.fileName);
    EXPECT_TRUE(fs::equivalent(current.fileName, BaxterHdf));
    EXPECT_EQ(current.sections.size(), 173u);
    // findPlan returns the plan's entry, whose planFile keeps the upper-case name found on disk.
    EXPECT_EQ(findPlan(Ex1, "").planFile, "EX1.P01");

    EXPECT_EQ(errorOf([] { readProjectResults(Baxter, "p02"); }), "Baxter.p02 has no results file (Baxter.p02.hdf)");
    EXPECT_EQ(errorOf([] { readProjectResults(Baxter, "p07"); }), Baxter + " has no plan p07 (its plans: p01, p02)");
}

TEST(HecRasResults, UnitNames)
{
    // resultUnits maps the file's units system text to unit labels and gives an empty result for a
    // name it does not know.
    const auto us = resultUnits("US Customary");
    ASSERT_TRUE(us);
    EXPECT_EQ((std::array<std::string, 6> { us->length, us->flow, us->area, us->velocity, us->slope, us->shear }),
        (std::array<std::string, 6> { "ft", "cfs", "sq ft", "ft/s", "ft/ft", "lb/sq ft" }));
    const auto si = resultUnits("SI Units");
    ASSERT_TRUE(si);
    EXPECT_EQ((std::array<std::string, 6> { si->length, si->flow, si->area, si->velocity, si->slope, si->shear }),
        (std::array<std::string, 6> { "m", "m3/s", "sq m", "m/s", "m/m", "N/sq m" }));
    EXPECT_FALSE(resultUnits("Imperial"));
}

// ---- Lookups ---------------------------------------------------------------------------

TEST(HecRasResultsLookup, StationsAsWrittenOrAsNumbers)
{
    const PlanResults ex1 = readPlanResults(Ex1Hdf);
    const PlanResults baxter = readPlanResults(BaxterHdf);
    struct Case {
        const PlanResults* results;
        std::string station, reach, river;
        std::size_t index;
    };
    // Stations match as written or as numbers: '9.790' and ' .2 ' match after trimming and numeric
    // comparison, and '0' finds the section written '0.0'. A reach matches without regard to case
    // or as 'River, Reach', and the third field filters by river.
    const Case cases[] = {
        { &ex1, "9.79", "", "", 6 },
        { &ex1, "9.790", "", "", 6 },
        { &ex1, " .2 ", "", "", 0 },
        { &ex1, "0", "", "", 2 }, // written "0.0"
        { &ex1, "10", "", "", 3 },
        { &ex1, "9.7", "lower reach", "", 7 },
        { &ex1, "9.7", "Fall River, Lower Reach", "", 7 },
        { &ex1, "9.6", "", "FALL RIVER", 8 },
        { &baxter, "84816", "", "", 0 },
        { &baxter, "84816.", "Upper Reach", "Baxter River", 0 },
        { &baxter, "4687", "", "", 77 },
        { &baxter, "45411", "", "", 99 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station + "|" + c.reach + "|" + c.river);
        EXPECT_EQ(findSection(*c.results, c.station, c.reach, c.river), c.index);
    }
    EXPECT_EQ(
        errorOf([&] { findSection(baxter, "123.4"); }), BaxterHdf + ": the river station 123.4 is not in the results");
    EXPECT_EQ(errorOf([&] { findSection(ex1, "9.79", "Upper Reach"); }),
        Ex1Hdf + ": the river station 9.79 of reach 'Upper Reach' is not in the results");
    // A bridge's own station is not a section of the results.
    EXPECT_EQ(
        errorOf([&] { findSection(baxter, "4514"); }), BaxterHdf + ": the river station 4514 is not in the results");
}

TEST(HecRasResultsLookup, SameStationOnTwoReachesAndInterpolatedSections)
{
    PlanResults r;
    r.fileName = "m.hdf";
    // Hand-built results: station 100 on two reaches of one river, and an interpolated section
    // whose station carries '*'.
    r.sections = { { "Fox Creek", "Upper", "100", "", {} }, { "Fox Creek", "Upper", "12*", "", {} },
        { "Fox Creek", "Lower", "100", "", {} }, { "Otter Run", "Main", "5.99", "", {} } };
    EXPECT_EQ(findSection(r, "100", "Lower"), 2u);
    EXPECT_EQ(findSection(r, "100", "upper"), 0u);
    EXPECT_EQ(findSection(r, "12*"), 1u);
    // '12' finds '12*': the star is passed over when stations are compared.
    EXPECT_EQ(findSection(r, "12"), 1u);
    EXPECT_EQ(findSection(r, "5.990"), 3u);
    // Without a reach, station 100 is ambiguous, and the message lists each river and reach pair
    // that holds it.
    EXPECT_EQ(errorOf([&] { findSection(r, "100"); }),
        "m.hdf: the river station 100 is on more than one reach (Fox Creek, Upper; Fox Creek, Lower): name "
        "the reach");
    // The river filter excludes the only section at 5.99, which reads as not found.
    EXPECT_EQ(errorOf([&] { findSection(r, "5.99", "", "Fox Creek"); }),
        "m.hdf: the river station 5.99 is not in the results");
}

TEST(HecRasResultsLookup, Profiles)
{
    const PlanResults r = readPlanResults(Ex1Hdf);
    EXPECT_EQ(findProfile(r, "10 yr"), 0u);
    // Profile names are trimmed and matched without regard to case.
    EXPECT_EQ(findProfile(r, " 100 YR "), 2u);
    EXPECT_EQ(errorOf([&] { findProfile(r, "PF 9"); }),
        Ex1Hdf + ": the profile 'PF 9' is not in the results (its profiles: 10 yr, 50 yr, 100 yr)");
}

// ---- Damaged files -----------------------------------------------------------------

TEST(HecRasResultsDamaged, MissingNotHdf5OrCutShort)
{
    TempFolder dir;
    const std::string text = (dir.path() / "text.p01.hdf").string();
    writeFile(text, "Plan Title=not results\n");
    const std::string folder = (dir.path() / "folder.hdf").string();
    // A folder with an .hdf name fails on opening, before any HDF5 check.
    fs::create_directory(folder);
    const std::string missing = (dir.path() / "missing.hdf").string();
    EXPECT_EQ(errorOf([&] { readPlanResults(missing); }), "Can not find the results file: " + missing);
    EXPECT_EQ(errorOf([&] { readPlanResults(text); }), text + " is not an HDF5 file");
    EXPECT_EQ(errorOf([&] { readPlanResults(folder); }), "Can not open file " + folder + ": it is not a file");

    // Copies cut short anywhere, from within the superblock to the last bytes.
    const std::string whole = readAll(Ex1Hdf);
    // Lengths 0 and 7 are shorter than the 8-byte HDF5 signature and read as not HDF5. From 8
    // bytes on the signature is there, and a cut copy reads as damaged.
    for (std::size_t length : { std::size_t { 0 }, std::size_t { 7 }, std::size_t { 100 }, std::size_t { 5000 },
             whole.size() / 2, whole.size() - 1 }) {
        SCOPED_TRACE(length);
        const std::string cut = (dir.path() / "cut.hdf").string();
        writeFile(cut, whole.substr(0, length));
        const std::string error = errorOf([&] { readPlanResults(cut); });
        if (length < 8)
            EXPECT_EQ(error, cut + " is not an HDF5 file");
        else
            EXPECT_EQ(error, cut + " can not be read as an HDF5 file (it is damaged or cut short)");
    }
}

// Eight bytes 0xFF in the header of a local heap of EX1's results: HDF5
// 1.10.8 crashes on them inside H5Lexists (a segmentation fault, or an abort
// of the C library's allocator). The results reader crashes in its own
// process; the program says the file is damaged and goes on.
TEST(HecRasResultsDamaged, FilesThatCrashTheLibrary)
{
    for (const char* name : { "EX1-heap-address.p01.hdf", "EX1-heap-size.p01.hdf" }) {
        SCOPED_TRACE(name);
        const std::string file = Data + "damaged/" + name;
        EXPECT_EQ(errorOf([&] { readPlanResults(file); }), file + " can not be read (the file is damaged)");
    }
    // The program goes on reading good files.
    EXPECT_EQ(readPlanResults(Ex1Hdf).sections.size(), 10u);
}

// The root group's local heap damaged (its signature, its size, its free
// list): the library can not follow the file's links, which is a damaged
// file, not a file without steady results.
TEST(HecRasResultsDamaged, ADamagedFileIsNotAnUnsteadyPlan)
{
    TempFolder dir;
    const std::string copy = (dir.path() / "EX1.p01.hdf").string();
    // Each offset is patched in a fresh copy of the original bytes, so one damage never adds to
    // another. Eight bytes are zeroed each time.
    for (const std::size_t offset : { 680, 688, 696 }) {
        SCOPED_TRACE(offset);
        std::string data = readAll(Ex1Hdf);
        data.replace(offset, 8, 8, '\0');
        writeFile(copy, data);
        EXPECT_EQ(errorOf([&] { readPlanResults(copy); }), copy + " can not be read (the file is damaged)");
    }
}

// Blocks of the file overwritten: the read gives the values or an error in
// words, never a crash.
TEST(HecRasResultsDamaged, GarbledCopiesGiveValuesOrAMessage)
{
    TempFolder dir;
    const std::string whole = readAll(Ex1Hdf);
    const std::string copy = (dir.path() / "garbled.hdf").string();
    int errors = 0;
    // Each copy overwrites one 512-byte block with a pattern that varies by position, the blocks
    // starting 9973 bytes apart.
    for (std::size_t at = 0; at < whole.size(); at += 9973) {
        std::string garbled = whole;
        for (std::size_t i = at; i < std::min(at + 512, garbled.size()); ++i)
            garbled[i] = static_cast<char>(0xA5 ^ i);
        writeFile(copy, garbled);
        try {
            const PlanResults r = readPlanResults(copy);
            // A block that lands where the reader does not look leaves the results whole: all ten
            // sections read.
            EXPECT_EQ(r.sections.size(), 10u);
        } catch (const Error& e) {
            ++errors;
            // rfind from position 0 checks that the message starts with the copy's path.
            EXPECT_EQ(std::string(e.what()).rfind(copy, 0), 0u) << e.what();
        }
    }
    // At least one block must hit something the reader checks, or the loop would test nothing.
    EXPECT_GT(errors, 0);
}

// Layouts that HDF5 1.10 itself reads past its buffers on (found by
// overwriting bytes of EX1's results): the reader refuses them first.
TEST(HecRasResultsDamaged, LayoutsTheLibraryWouldMisread)
{
    struct Case {
        std::string what;
        std::string bytes; // every place of these bytes in the file ...
        std::string with; // ... overwritten by these
        std::string error; // after the copy's name
    };
    using namespace std::string_literals;
    const Case cases[] = {
        { "chunks of 3 x 50331658 values in data sets of 3 x 10", "\x03\0\0\0\x0a\0\0\0\x04\0\0\0"s,
            "\x03\0\0\0\x0a\0\0\x03\x04\0\0\0"s,
            ": the variable 'Water Surface' can not be read (the file is damaged)" },
        { "the reach column far beyond the row", "Reach\0\0\0\x10\0\0\0"s, "Reach\0\0\0\x10\0\x23\x1c"s,
            ": the cross section table ('Cross Section Attributes') can not be read (the file is damaged)" },
    };
    TempFolder dir;
    const std::string copy = (dir.path() / "EX1.p01.hdf").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string data = readAll(Ex1Hdf);
        int replaced = 0;
        // Every occurrence is overwritten with bytes of the same length, and the search resumes
        // one byte past each match.
        for (std::size_t at = data.find(c.bytes); at != std::string::npos; at = data.find(c.bytes, at + 1), ++replaced)
            data.replace(at, c.with.size(), c.with);
        // The pattern must occur, or the case would pass without damaging the file.
        EXPECT_GT(replaced, 0);
        writeFile(copy, data);
        EXPECT_EQ(errorOf([&] { readPlanResults(copy); }), copy + c.error);
    }
}

// A copy of EX1's results edited through HDF5 itself.
void editCopy(const std::string& copy, const std::function<void(hid_t)>& edit)
{
    // Each edit starts from a fresh copy. copy_file carries the source's permission bits, so owner
    // write is set before the file is opened read-write.
    fs::copy_file(Ex1Hdf, copy, fs::copy_options::overwrite_existing);
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
    const hid_t file = H5Fopen(copy.c_str(), H5F_ACC_RDWR, H5P_DEFAULT);
    ASSERT_GE(file, 0);
    edit(file);
    EXPECT_GE(H5Fclose(file), 0);
}

void removeLink(hid_t file, const std::string& path)
{
    // EXPECT rather than ASSERT, so a missing path is reported and the remaining cases still run.
    EXPECT_GE(H5Ldelete(file, path.c_str(), H5P_DEFAULT), 0) << path;
}

// Path replaced by a data set of Type and Dims (written with zeros).
void replace(hid_t file, const std::string& path, hid_t type, std::vector<hsize_t> dims)
{
    // The old link goes first, because H5Dcreate2 fails on a name that is already in use.
    removeLink(file, path);
    const hid_t space = H5Screate_simple(static_cast<int>(dims.size()), dims.data(), nullptr);
    const hid_t data = H5Dcreate2(file, path.c_str(), type, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    EXPECT_GE(data, 0) << path;
    // count is the product of the dimensions: 3 x 10 = 30 values, or 0 for a single dimension of
    // 0.
    std::size_t count = 1;
    for (hsize_t d : dims)
        count *= d;
    // A zero buffer of count times the element size, for example 30 x 4 = 120 bytes for a float32
    // 3 x 10 data set.
    std::vector<char> zeros(count * H5Tget_size(type));
    EXPECT_GE(H5Dwrite(data, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, zeros.data()), 0);
    H5Dclose(data);
    H5Sclose(space);
}

hid_t textType(std::size_t size)
{
    // A fixed-length C string type of the given size, copied from H5T_C_S1 so its size can be set.
    const hid_t t = H5Tcopy(H5T_C_S1);
    H5Tset_size(t, size);
    return t;
}

// A table of sections of Rows rows with the text columns Columns.
void replaceTable(hid_t file, const std::vector<std::string>& columns, hsize_t rows)
{
    // Each column is a 16-byte string at offset 16 x i, so a row of four columns takes 64 bytes.
    const hid_t text = textType(16);
    const hid_t row = H5Tcreate(H5T_COMPOUND, 16 * columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        H5Tinsert(row, columns[i].c_str(), 16 * i, text);
    replace(file, "/Results/Steady/Output/Geometry Info/Cross Section Attributes", row, { rows });
    H5Tclose(row);
    H5Tclose(text);
}

TEST(HecRasResultsDamaged, EditedCopiesOfEx1)
{
    struct Case {
        std::string what;
        std::function<void(hid_t)> edit;
        std::string error; // after "FILE" (the copy's name)
    };
    const std::string profileNames = "/Results/Steady/Output/Output Blocks/Base Output/Steady Profiles/Profile Names";
    // Each case makes one edit to a fresh copy. The profile count comes from 'Profile Names' (3)
    // and the section count from the table (10), so changing either one makes 'Water Surface' fail
    // its profiles x sections shape check.
    const Case cases[] = {
        { "no zone variable", [&](hid_t f) { removeLink(f, Additional + "/Hydraulic Depth Channel"); },
            ": the variable 'Hydraulic Depth Channel' is missing from the steady results" },
        { "no water surface", [&](hid_t f) { removeLink(f, CrossSections + "/Water Surface"); },
            ": the variable 'Water Surface' is missing from the steady results" },
        { "no additional variables", [&](hid_t f) { removeLink(f, Additional); },
            ": the variable 'EG Slope' is missing from the steady results" },
        { "flow of 2 profiles",
            [&](hid_t f) {
                replace(f, CrossSections + "/Flow", H5T_IEEE_F32LE, { 2, 10 });
            },
            ": the variable 'Flow' holds 2 x 10 values, not 3 profiles x 10 sections" },
        { "flow of one dimension", [&](hid_t f) { replace(f, CrossSections + "/Flow", H5T_IEEE_F32LE, { 30 }); },
            ": the variable 'Flow' holds 30 values, not 3 profiles x 10 sections" },
        { "slope as texts",
            [&](hid_t f) {
                // Same shape but text type, so the type check fails rather than the shape check.
                replace(f, Additional + "/EG Slope", textType(8), { 3, 10 });
            },
            ": the variable 'EG Slope' is not numbers" },
        { "two profile names", [&](hid_t f) { replace(f, profileNames, textType(16), { 2 }); },
            ": the variable 'Water Surface' holds 3 x 10 values, not 2 profiles x 10 sections" },
        { "no profile", [&](hid_t f) { replace(f, profileNames, textType(16), { 0 }); }, " holds no profiles" },
        { "profile names as numbers", [&](hid_t f) { replace(f, profileNames, H5T_IEEE_F32LE, { 3 }); },
            ": the variable 'Profile Names' is not text" },
        { "no table of sections",
            [&](hid_t f) { removeLink(f, "/Results/Steady/Output/Geometry Info/Cross Section Attributes"); },
            ": the cross section table ('Cross Section Attributes') is missing from the steady results" },
        { "eleven sections",
            [&](hid_t f) {
                // Eleven rows with all four columns keep the table readable, but it is one longer
                // than the variables' 10 sections.
                replaceTable(f, { "River", "Reach", "Station", "Name" }, 11);
            },
            ": the variable 'Water Surface' holds 3 x 10 values, not 3 profiles x 11 sections" },
        { "no station column",
            [&](hid_t f) {
                // Ten rows without 'Station', so the column check names the missing column.
                replaceTable(f, { "River", "Reach", "Name" }, 10);
            },
            ": the column 'Station' of the cross section table is missing" },
        { "no steady output", [&](hid_t f) { removeLink(f, "/Results/Steady/Output"); },
            " holds no steady results (an unsteady plan?)" },
        { "no unit system", [&](hid_t f) { EXPECT_GE(H5Adelete_by_name(f, "/", "Units System", H5P_DEFAULT), 0); },
            ": the attribute 'Units System' is missing" },
    };
    TempFolder dir;
    const std::string copy = (dir.path() / "EX1.p01.hdf").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editCopy(copy, c.edit);
        EXPECT_EQ(errorOf([&] { readPlanResults(copy); }), copy + c.error);
    }

    // Without the plan information the results still read.
    editCopy(copy, [](hid_t f) { removeLink(f, "/Plan Data"); });
    // With /Plan Data removed the read still succeeds, leaving the plan title and geometry file
    // empty.
    const PlanResults r = readPlanResults(copy);
    EXPECT_EQ(r.planTitle, "");
    EXPECT_EQ(r.geometryFile, "");
    EXPECT_EQ(r.sections.size(), 10u);
}

} // namespace
