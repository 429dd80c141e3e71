// The hydraulic fields of a bridge from a HEC-RAS plan's results: the
// sections proposed around each bridge, and the field texts, checked against
// values read from the results with h5dump and rounded to float32 by hand.

#include "sections/HydraulicsImport.h"

#include "scour/ProjectFields.h"
#include "scour/ProjectFile.h"
#include "support/Error.h"

#include "../support/ExpectError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

using namespace scour;
namespace fs = std::filesystem;

namespace {

const std::string Data = std::string(SCOUR_TEST_DATA) + "/sections/hecras-results/";
const std::string Baxter = Data + "baxter/Baxter.prj";
const std::string Ex1 = Data + "ex1/EX1.prj";

// A folder of its own for the files a test writes, gone after the test.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "scour_hydraulics_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempFolder() { fs::remove_all(m_path); }
    const fs::path& path() const { return m_path; }
    std::string write(const std::string& name, const std::string& text) const
    {
        std::ofstream(m_path / name, std::ios::binary) << text;
        return (m_path / name).string();
    }

private:
    fs::path m_path;
};

std::string textOf(const FieldTexts& texts, const std::string& name)
{
    for (const auto& [control, text] : texts)
        if (control == name)
            return text;
    return "(not filled)";
}

std::string stationOf(const PlanHydraulics& h, const std::optional<std::size_t>& index)
{
    return index ? h.results.sections[*index].station : "(none)";
}

const BridgeSections& bridgeAt(const PlanHydraulics& h, const std::string& station)
{
    for (const BridgeSections& b : h.bridges)
        if (b.structure.station == station)
            return b;
    throw std::runtime_error("no bridge at " + station);
}

// ---- The bridges and the sections proposed -------------------------------------------

TEST(HydraulicsBridges, BaxterBridgesWithTheirSectionsTwoThreeAndFour)
{
    struct Expected {
        std::string name, river, reach, station, approach, upstream, downstream;
    };
    // Read off Baxter.g02: the cross section records around each bridge
    // record of its reach.
    const Expected want[] = {
        { "County Road", "Baxter River", "Upper Reach", "77737.", "78255.", "77909.", "77680." },
        { "Airport Road", "Baxter River", "Upper Reach", "63211.", "64796.", "63294.", "63167." },
        { "Yosemite Street", "Tule Creek", "Tributary", "4514.", "4927.", "4687.", "4366." },
        { "Railroad", "Baxter River", "Lower Reach", "45360.", "45639.", "45411.", "45290." },
        { "Highway", "Baxter River", "Lower Reach", "44367.", "44776.", "44444.", "44257." },
    };
    const HydraulicsProject project = readHydraulicsProject(Baxter);
    ASSERT_EQ(project.plans.size(), 2u);
    EXPECT_EQ(project.initialPlan, 0u);
    EXPECT_EQ(planItemText(project.plans[0]), "p01: Steady Flows (Baxter.g02), current plan");
    EXPECT_EQ(planItemText(project.plans[1]), "p02: Unsteady Flow (Baxter.g02) - no results");
    EXPECT_EQ(project.plans[0].unusable, "");

    const PlanHydraulics& h = project.initial;
    ASSERT_EQ(h.bridges.size(), std::size(want));
    for (std::size_t i = 0; i < h.bridges.size(); ++i) {
        const BridgeSections& b = h.bridges[i];
        const Expected& w = want[i];
        SCOPED_TRACE(w.name);
        EXPECT_EQ(b.structure.name, w.name);
        EXPECT_EQ(b.structure.river, w.river);
        EXPECT_EQ(b.structure.reach, w.reach);
        EXPECT_EQ(b.structure.station, w.station);
        EXPECT_FALSE(b.structure.culvert);
        EXPECT_EQ(stationOf(h, b.approach), w.approach);
        EXPECT_EQ(stationOf(h, b.upstreamFace), w.upstream);
        EXPECT_EQ(stationOf(h, b.downstreamFace), w.downstream);
        EXPECT_EQ(b.gap, "");
        // The pick lists hold the sections of the bridge's reach, and only those.
        ASSERT_TRUE(b.reach);
        for (std::size_t s : h.reaches[*b.reach]) {
            EXPECT_EQ(h.results.sections[s].river, w.river);
            EXPECT_EQ(h.results.sections[s].reach, w.reach);
        }
    }
    EXPECT_EQ(bridgeItemText(h.bridges[0].structure), "Bridge 'County Road' at RS 77737. (Baxter River, Upper Reach)");
    // 173 sections on three reaches.
    std::size_t total = 0;
    for (const auto& reach : h.reaches)
        total += reach.size();
    EXPECT_EQ(h.reaches.size(), 3u);
    EXPECT_EQ(total, 173u);
}

// Structures at the ends of their reaches, a culvert, a name-less record and
// sections the results lack: what is missing is not proposed and is said.
TEST(HydraulicsBridges, GapsAtTheEndsOfReachesAreNamed)
{
    TempFolder dir;
    const std::string geometry = dir.write("MODEL.g01",
        "Geom Title=gaps\r\n"
        "River Reach=Baxter River    ,Upper Reach     \r\n"
        "Type RM Length L Ch R = 3 ,84900.  ,,,\r\n" // before any section of the reach
        "Node Name=Top\r\n"
        "Type RM Length L Ch R = 1 ,84816.  ,1,1,1\r\n"
        "Type RM Length L Ch R = 2 ,84500.  ,,,\r\n" // one section upstream: no approach
        "Type RM Length L Ch R = 1 ,84000.  ,1,1,1\r\n"
        "Type RM Length L Ch R = 1 ,83999*  ,1,1,1\r\n" // an interpolated section the results lack
        "Type RM Length L Ch R = 3 ,83900.  ,,,\r\n"
        "Node Name=Missing upstream\r\n"
        "Type RM Length L Ch R = 1 ,83554.  ,1,1,1\r\n"
        "River Reach=Tule Creek      ,Tributary       \r\n"
        "Type RM Length L Ch R = 1 ,1854.   ,1,1,1\r\n"
        "Type RM Length L Ch R = 1 ,1595.   ,1,1,1\r\n"
        "Type RM Length L Ch R = 3 ,1500.   ,,,\r\n" // last record of its reach
        "River Reach=Nowhere         ,Reach     \r\n"
        "Type RM Length L Ch R = 3 ,10.     ,,,\r\n");
    HydraulicsPlan plan;
    plan.plan = findPlan(Baxter, "p01");
    plan.structures = readStructures(geometry);
    ASSERT_EQ(plan.structures.size(), 5u);
    EXPECT_TRUE(plan.structures[1].culvert);
    EXPECT_EQ(plan.structures[1].name, "");
    EXPECT_EQ(bridgeItemText(plan.structures[1]), "Culvert at RS 84500. (Baxter River, Upper Reach)");

    const PlanHydraulics h = readPlanHydraulics(plan);
    struct Expected {
        std::string station, approach, upstream, downstream, gap;
    };
    const Expected want[] = {
        { "84900.", "(none)", "(none)", "84816.",
            "No cross section precedes the bridge on its reach: pick the upstream face and the approach section." },
        { "84500.", "(none)", "84816.", "84000.",
            "Only one cross section precedes the culvert on its reach: pick the approach section." },
        { "83900.", "84000.", "(none)", "83554.",
            "The cross section at RS 83999* (the upstream face, section 3) is not in the results: pick another one." },
        { "1500.", "1854.", "1595.", "(none)",
            "No cross section follows the bridge on its reach: pick the downstream face." },
        { "10.", "(none)", "(none)", "(none)", "No cross section of the bridge's reach is in the results." },
    };
    ASSERT_EQ(h.bridges.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const BridgeSections& b = h.bridges[i];
        SCOPED_TRACE(want[i].station);
        EXPECT_EQ(b.structure.station, want[i].station);
        EXPECT_EQ(stationOf(h, b.approach), want[i].approach);
        EXPECT_EQ(stationOf(h, b.upstreamFace), want[i].upstream);
        EXPECT_EQ(stationOf(h, b.downstreamFace), want[i].downstream);
        EXPECT_EQ(b.gap, want[i].gap);
    }
    EXPECT_FALSE(h.bridges[4].reach);

    const std::string bad = dir.write("BAD.g01", "River Reach=A,B\nType RM Length L Ch R = 1 ,8x ,1,1,1\n");
    EXPECT_EQ(errorOf([&] { readStructures(bad); }), bad + " line 2: Can not assign a double from 8X ");
    EXPECT_EQ(errorOf([&] { readStructures((dir.path() / "none.g01").string()); }),
        "Can not find the geometry file: " + (dir.path() / "none.g01").string());
}

TEST(HydraulicsBridges, ModelsThatCanNotBeImported)
{
    // EX1 has results but no bridge.
    EXPECT_EQ(errorOf([] { readHydraulicsProject(Ex1); }),
        Ex1 + ": no plan with results can be imported (p01: no bridge or culvert in EX1.g01)");

    // Baxter without its results file.
    TempFolder dir;
    for (const char* name : { "Baxter.prj", "Baxter.p01", "Baxter.p02", "Baxter.g02" })
        fs::copy_file(Data + "baxter/" + name, dir.path() / name);
    const std::string prj = (dir.path() / "Baxter.prj").string();
    EXPECT_EQ(errorOf([&] { readHydraulicsProject(prj); }),
        prj + " has no plan with steady results (its plans: p01, p02): compute a steady flow plan in HEC-RAS first");

    // A results file that is not HDF5: the plan is listed with its reason.
    dir.write("Baxter.p01.hdf", "not HDF5");
    const std::string hdf = (dir.path() / "Baxter.p01.hdf").string();
    EXPECT_EQ(errorOf([&] { readHydraulicsProject(prj); }),
        prj + ": no plan with results can be imported (p01: " + hdf + " is not an HDF5 file)");
}

// Messages of models of many plans name the first plans (or the first
// reasons) and count the others, so that the error box fits on the screen.
TEST(HydraulicsBridges, ModelsOfManyPlansAreRefusedInAShortMessage)
{
    auto id = [](int i, int digits) {
        char text[16];
        std::snprintf(text, sizeof text, "p%0*d", digits, i);
        return std::string(text);
    };
    // Five thousand plans, none with results.
    TempFolder many;
    std::string project = "Current Plan=p0001\n";
    for (int i = 1; i <= 5000; ++i)
        project += "Plan File=" + id(i, 4) + "\n";
    const std::string manyPrj = many.write("M.prj", project);
    std::string named;
    for (int i = 1; i <= 20; ++i)
        named += (i > 1 ? ", " : "") + id(i, 4);
    EXPECT_EQ(errorOf([&] { readHydraulicsProject(manyPrj); }),
        manyPrj + " has no plan with steady results (its plans: " + named
            + " and 4980 more): compute a steady flow plan in HEC-RAS first");

    // Thirty plans of a model with bridges, whose results are not HDF5.
    TempFolder thirty;
    fs::copy_file(Data + "baxter/Baxter.g02", thirty.path() / "M.g01");
    project = "Current Plan=p01\n";
    std::string reasons;
    for (int i = 1; i <= 30; ++i) {
        project += "Plan File=" + id(i, 2) + "\n";
        thirty.write("M." + id(i, 2), "Geom File=g01\n");
        const std::string hdf = thirty.write("M." + id(i, 2) + ".hdf", "not HDF5");
        if (i <= 10)
            reasons += (i > 1 ? "; " : "") + id(i, 2) + ": " + hdf + " is not an HDF5 file";
    }
    const std::string thirtyPrj = thirty.write("M.prj", project);
    EXPECT_EQ(errorOf([&] { readHydraulicsProject(thirtyPrj); }),
        thirtyPrj + ": no plan with results can be imported (" + reasons + " and 20 more)");
}

// ---- Field texts ---------------------------------------------------------------------

CrossingSections countyRoad(const PlanHydraulics& h)
{
    const BridgeSections& b = bridgeAt(h, "77737.");
    return { *b.approach, *b.upstreamFace, *b.downstreamFace };
}

TEST(HydraulicsFieldTexts, BaxterIntoEnglishAndMetricProjects)
{
    // Profile "Big" at County Road: approach 78255., upstream face 77909.,
    // downstream face 77680. The English texts are the float32 values of
    // the results file at their shortest; the metric ones those values
    // times 0.02832 (discharge), 0.3048 (length) and 0.0929 (area), rounded
    // to float32. The slope is not converted.
    struct Expected {
        const char* control;
        const char* english;
        const char* metric;
    };
    const Expected want[] = {
        { "WSELAEd", "68.96296", "21.01991" },
        { "QLEd", "2978.6003", "84.35396" },
        { "QCEd", "27895.477", "789.9999" },
        { "QREd", "625.9232", "17.726145" },
        { "WLEd", "236.13513", "71.97399" },
        { "WCEd", "263.99", "80.46415" },
        { "WREd", "95.94214", "29.243164" },
        { "d1LEd", "5.3598695", "1.6336882" },
        { "d1CEd", "18.858112", "5.7479525" },
        { "d1REd", "3.5373414", "1.0781816" },
        { "SEd", "0.00035317306", "0.00035317306" },
        { "WSELEd", "68.754326", "20.956318" },
        { "Q2hLEd", "1455.314", "41.214493" },
        { "Q2hCEd", "29628.652", "839.08344" },
        { "Q2hREd", "416.03394", "11.782081" },
        { "ALEd", "527.56274", "49.01058" },
        { "AcEd", "5327.9497", "494.96652" },
        { "ArEd", "209.59053", "19.47096" },
        { "WBLEd", "71.35901", "21.750225" },
        { "WBCEd", "253.32007", "77.21196" },
        { "WBREd", "46.432495", "14.152624" },
        { "WSELUEd", "68.9015", "21.001177" },
    };
    const HydraulicsProject project = readHydraulicsProject(Baxter);
    const PlanResults& results = project.initial.results;
    const CrossingSections sections = countyRoad(project.initial);
    const std::size_t profile = findProfile(results, "Big");
    for (const UnitOption units : { UnitOption::English, UnitOption::Metric }) {
        SCOPED_TRACE(units == UnitOption::English ? "English" : "Metric");
        const FieldTexts texts
            = hydraulicFieldTexts(results, profile, sections, units, SectionOrientation::LookingDownstream);
        // Every field once, in the order of the window's pages.
        ASSERT_EQ(texts.size(), std::size(want));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].first, want[i].control);
            EXPECT_EQ(texts[i].second, units == UnitOption::English ? want[i].english : want[i].metric)
                << want[i].control;
        }
    }

    // Looking upstream, HEC-RAS's left overbank is the project's right one.
    const FieldTexts upstream
        = hydraulicFieldTexts(results, profile, sections, UnitOption::English, SectionOrientation::LookingUpstream);
    EXPECT_EQ(textOf(upstream, "QLEd"), "625.9232");
    EXPECT_EQ(textOf(upstream, "QCEd"), "27895.477");
    EXPECT_EQ(textOf(upstream, "QREd"), "2978.6003");
    EXPECT_EQ(textOf(upstream, "ArEd"), "527.56274");
    EXPECT_EQ(textOf(upstream, "WSELEd"), "68.754326");
}

TEST(HydraulicsFieldTexts, DryZonesSiModelsAndBadValues)
{
    // EX1 "Fall River, Upper Reach" 10, profile "10 yr": the overbanks are
    // dry (NaN flow, depth and area; top width 0).
    const PlanResults ex1 = readProjectResults(Ex1, "");
    const std::size_t s10 = findSection(ex1, "10", "Upper Reach");
    const FieldTexts dry
        = hydraulicFieldTexts(ex1, 0, { s10, s10, s10 }, UnitOption::English, SectionOrientation::LookingDownstream);
    for (const char* zero : { "QLEd", "QREd", "WLEd", "d1LEd", "d1REd", "ALEd", "ArEd", "Q2hREd" })
        EXPECT_EQ(textOf(dry, zero), "0") << zero;
    EXPECT_EQ(textOf(dry, "QCEd"), "499.99997");

    // An SI model: into a metric project unchanged (the program's factors
    // cancel, within float32), into an English one divided by them.
    PlanResults si;
    si.fileName = "si.hdf";
    si.unitsSystem = "SI Units";
    si.profileNames = { "PF 1" };
    ProfileValues v;
    v.waterSurface = 100.25;
    v.energySlope = 0.002;
    v.flow = { { 10.0, 200.0, std::nan("") } };
    v.topWidth = { { 30.0, 40.0, 0.0 } };
    v.hydraulicDepth = { { 0.5, 3.0, std::nan("") } };
    v.flowArea = { { 15.0, 120.0, std::nan("") } };
    si.sections = { { "River", "Reach", "5", "", { v } } };
    const FieldTexts metric
        = hydraulicFieldTexts(si, 0, { 0, 0, 0 }, UnitOption::Metric, SectionOrientation::LookingDownstream);
    const FieldTexts english
        = hydraulicFieldTexts(si, 0, { 0, 0, 0 }, UnitOption::English, SectionOrientation::LookingDownstream);
    const std::pair<const char*, const char*> siCases[][2] = {
        { { "WSELAEd", "100.25" }, { "WSELAEd", "328.9042" } }, // 100.25 / 0.3048 = 328.904199...
        { { "QCEd", "200" }, { "QCEd", "7062.147" } }, // 200 / 0.02832 = 7062.1468...
        { { "AcEd", "120" }, { "AcEd", "1291.7115" } }, // 120 / 0.0929 = 1291.71151...
        { { "SEd", "0.002" }, { "SEd", "0.002" } },
        { { "QREd", "0" }, { "QREd", "0" } },
    };
    for (const auto& c : siCases) {
        EXPECT_EQ(textOf(metric, c[0].first), c[0].second);
        EXPECT_EQ(textOf(english, c[1].first), c[1].second);
    }

    // Not a unit system, a water surface that is not a number, an infinite
    // flow, and indices beyond the results.
    PlanResults bad = si;
    bad.unitsSystem = "Imperial";
    EXPECT_EQ(errorOf([&] {
        hydraulicFieldTexts(bad, 0, { 0, 0, 0 }, UnitOption::English, SectionOrientation::LookingDownstream);
    }),
        "si.hdf: the unit system 'Imperial' is neither US Customary nor SI Units");
    bad = si;
    bad.sections[0].profiles[0].waterSurface = std::nan("");
    EXPECT_EQ(errorOf([&] {
        hydraulicFieldTexts(bad, 0, { 0, 0, 0 }, UnitOption::English, SectionOrientation::LookingDownstream);
    }),
        "si.hdf: the Water Surface of river station 5 is not a finite number");
    bad = si;
    bad.sections[0].profiles[0].flow.left() = std::numeric_limits<double>::infinity();
    EXPECT_EQ(errorOf([&] {
        hydraulicFieldTexts(bad, 0, { 0, 0, 0 }, UnitOption::English, SectionOrientation::LookingDownstream);
    }),
        "si.hdf: the Flow Left OB of river station 5 is not a finite number");
    bad = si;
    bad.sections[0].profiles[0].flow.channel() = 3e38; // 1.06e40 cfs
    EXPECT_EQ(errorOf([&] {
        hydraulicFieldTexts(bad, 0, { 0, 0, 0 }, UnitOption::English, SectionOrientation::LookingDownstream);
    }),
        "si.hdf: the Flow Channel of river station 5 is too large for the project's units");
    EXPECT_EQ(errorOf([&] {
        hydraulicFieldTexts(si, 1, { 0, 0, 0 }, UnitOption::English, SectionOrientation::LookingDownstream);
    }),
        "si.hdf has no profile 2");
    EXPECT_EQ(errorOf([&] {
        hydraulicFieldTexts(si, 0, { 0, 1, 0 }, UnitOption::English, SectionOrientation::LookingDownstream);
    }),
        "si.hdf has no section 2");
}

// The rows the import's table shows: the window's labels, the fields that
// change only.
TEST(HydraulicsFieldTexts, ChangesAgainstAProject)
{
    ScourProjectText project
        = loadProject(std::string(SCOUR_SOURCE_DIR) + "/examples/abutment-english.scf", WindowKind::Abutment);
    const FieldTexts texts = { { "QLEd", "2978.6003" }, { "WSELEd", "68.754326" }, { "SEd", "0.0005" } };
    project.energySlope = " 0.0005 ";
    const std::vector<FieldChange> changes = fieldChanges(texts, project, WindowKind::Abutment);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].controlName, "QLEd");
    EXPECT_EQ(changes[0].label, projectField("QLEd").label);
    EXPECT_EQ(changes[0].zone, "Left overbank");
    EXPECT_EQ(changes[0].oldText, project.Q1.left());
    EXPECT_EQ(changes[0].newText, "2978.6003");
    EXPECT_EQ(changes[1].label, projectField("WSELEd").label);
    EXPECT_EQ(changes[1].zone, "");

    const std::vector<FieldChange> culvert = fieldChanges(texts, project, WindowKind::Culvert);
    ASSERT_EQ(culvert.size(), 2u);
    EXPECT_EQ(culvert[1].label, projectField("WSELEd").culvertLabel);
}

} // namespace
