// "Import HEC-RAS hydraulics" at a bridge: the under-bridge fields from the
// opening below the deck (not from the cross section beside the bridge), the
// flow over an overtopped road, pressure flow, the low chords and the
// embankment angles from the model, the source kept with the project, and a
// whole project made from the model as the two imports of the windows make
// it. The test model's values are worked by hand in BridgeOpeningTest and
// its README.

#include "sections/HydraulicsImport.h"
#include "sections/ModelProject.h"

#include "readers/HECRasGeometry.h"
#include "scour/ProjectFields.h"
#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "sections/HecRasImport.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace scour;

namespace {

const std::string Opening = std::string(SCOUR_OPENING_MODEL) + "/OPENING.prj";
const std::string Baxter = std::string(SCOUR_TEST_DATA) + "/sections/hecras-results/baxter/Baxter.prj";

std::string textOf(const FieldTexts& texts, const std::string& control)
{
    for (const auto& [name, text] : texts)
        if (name == control)
            return text;
    return "(none)";
}

double numberOf(const FieldTexts& texts, const std::string& control)
{
    return ParseDouble(textOf(texts, control)).value_or(std::nan(""));
}

struct Crossing {
    HydraulicsProject model;
    PlanHydraulics plan;
    const BridgeSections* bridge = nullptr;
    std::size_t planIndex = 0;
};

Crossing crossingOf(const std::string& prj, const std::string& planId, const std::string& station)
{
    Crossing c;
    c.model = readHydraulicsProject(prj);
    for (std::size_t i = 0; i < c.model.plans.size(); ++i)
        if (c.model.plans[i].plan.id == planId) {
            c.planIndex = i;
            c.plan = readPlanHydraulics(c.model.plans[i]);
        }
    for (const BridgeSections& b : c.plan.bridges)
        if (Trim(b.structure.station) == station)
            c.bridge = &b;
    if (!c.bridge)
        throw std::runtime_error("no bridge " + station);
    return c;
}

CrossingImport importAt(const Crossing& c, const std::string& profile, UnitOption units = UnitOption::English,
    SectionOrientation orientation = SectionOrientation::LookingDownstream,
    std::optional<double> opening = std::nullopt)
{
    return importCrossing(Opening, c.model.plans[c.planIndex], c.plan, *c.bridge, findProfile(c.plan.results, profile),
        { *c.bridge->approach, *c.bridge->upstreamFace, *c.bridge->downstreamFace }, opening, units, orientation,
        WindowKind::Abutment);
}

} // namespace

TEST(CrossingImport, AnOpeningOverTheChannelOnlyUnderAnOvertoppedRoad)
{
    const Crossing c = crossingOf(Opening, "p01", "5.45");
    // The sections the model's order proposes: 5.49* (approach, interpolated),
    // 5.46 and 5.44 at the faces.
    EXPECT_EQ(c.plan.results.sections[*c.bridge->approach].station, "5.49*");
    EXPECT_EQ(c.plan.results.sections[*c.bridge->upstreamFace].station, "5.46");
    EXPECT_EQ(c.plan.results.sections[*c.bridge->downstreamFace].station, "5.44");

    const CrossingImport i = importAt(c, "100 yr");
    const CrossingHydraulics& h = i.hydraulics;
    // 2.6 (1600 0.75^1.5 + 2 x 14.59 x 0.75^1.5 / 2.5) over the road of the
    // 14,000 cfs at the upstream face; the rest through the opening.
    EXPECT_TRUE(h.overtopped);
    EXPECT_NEAR(h.weirDischarge, 2721.67, 0.01);
    EXPECT_NEAR(h.openingDischarge, 14000 - h.weirDischarge, 1e-9);
    EXPECT_TRUE(h.pressureFlow); // 217.44 above the low chord 214
    EXPECT_EQ(i.weirDischarge, "2721.67");
    EXPECT_EQ(i.openingDischarge, "11278.33");

    // Under the bridge: the channel's opening below the low chord, less the
    // nine piers; the overbanks behind the embankment carry nothing.
    const struct {
        const char* control;
        const char* text;
        const char* section2;
    } want[] = {
        { "WBLEd", "0", "700" },
        { "WBCEd", "170", "197" },
        { "WBREd", "0", "803" },
        { "ALEd", "0", "7200" },
        { "AcEd", "2955.83", "3850" },
        { "ArEd", "0", "8200" },
        { "Q2hLEd", "0", "2950" },
        { "Q2hCEd", "11278.33", "8850" },
        { "Q2hREd", "0", "2200" },
    };
    for (const auto& w : want) {
        EXPECT_EQ(textOf(i.texts, w.control), w.text) << w.control;
        EXPECT_EQ(i.section2.at(w.control), w.section2) << w.control;
    }
    // The deck's low chord over the opening, both sides; the overbanks take
    // the channel's. No skew: both embankments at right angles.
    for (const char* chord : { "HdLEd", "HdCEd", "HdREd", "HcLEd", "HcCEd", "HcREd" })
        EXPECT_EQ(textOf(i.texts, chord), "214") << chord;
    EXPECT_EQ(textOf(i.texts, "SkewLEd"), "90");
    EXPECT_EQ(textOf(i.texts, "SkewREd"), "90");
    EXPECT_TRUE(i.confirm.empty());
    // The approach section and the water surfaces are the results' own.
    EXPECT_EQ(textOf(i.texts, "QCEd"), "8400");
    EXPECT_EQ(textOf(i.texts, "WSELEd"), "216.1");
    EXPECT_EQ(textOf(i.texts, "WSELUEd"), "217.44");

    const HecRasSource& s = i.source;
    EXPECT_EQ(s.plan, "p01");
    EXPECT_EQ(s.planTitle, "Existing bridge");
    EXPECT_EQ(s.profile, "100 yr");
    EXPECT_EQ(s.river, "Test Creek");
    EXPECT_EQ(s.reach, "Main");
    EXPECT_EQ(s.approachStation, "5.49*");
    EXPECT_EQ(s.upstreamStation, "5.46");
    EXPECT_EQ(s.downstreamStation, "5.44");
    EXPECT_EQ(s.bridgeStation, "5.45");
    EXPECT_EQ(s.bridgeName, "Route 9");
    EXPECT_EQ(s.roadCrest, "216.93");
    EXPECT_EQ(s.upstreamEG, "217.68");
    EXPECT_EQ(s.lowestLowChord, "214");
    EXPECT_NE(i.note.find("channel: 9 piers, 27 ft of width and 489.27 sf of area"), std::string::npos) << i.note;
    EXPECT_NE(i.note.find("Road overtopped"), std::string::npos) << i.note;
    EXPECT_NE(i.note.find("Pressure flow"), std::string::npos) << i.note;
}

TEST(CrossingImport, BelowTheRoadTheWaterSurfaceIsTheLid)
{
    const Crossing c = crossingOf(Opening, "p01", "5.45");
    const CrossingImport i = importAt(c, "10 yr");
    EXPECT_FALSE(i.hydraulics.overtopped);
    EXPECT_FALSE(i.hydraulics.pressureFlow);
    EXPECT_EQ(i.hydraulics.weirDischarge, 0.0);
    EXPECT_EQ(textOf(i.texts, "Q2hCEd"), "6000");
    // Water at 211.5 over the channel's ground at 203.2 / 196.2 / 195.2:
    // 2952.6 sf, less the nine piers in 140.5916 ft of water: 421.7748 sf.
    EXPECT_NEAR(numberOf(i.texts, "AcEd"), 2952.6 - 421.7748, 0.006);
    EXPECT_EQ(textOf(i.texts, "WBCEd"), "170");
}

TEST(CrossingImport, TheEngineersOpeningDischargeUnitsOrientationAndSkew)
{
    const Crossing c = crossingOf(Opening, "p01", "5.45");
    // The engineer's flow through the opening: the road takes the rest.
    const CrossingImport given
        = importAt(c, "100 yr", UnitOption::English, SectionOrientation::LookingDownstream, 12000);
    EXPECT_EQ(textOf(given.texts, "Q2hCEd"), "12000");
    EXPECT_EQ(given.weirDischarge, "2000");
    EXPECT_EQ(given.source.weirMethod, "the engineer's discharge through the opening");

    // A metric project: the same opening in m, sm and cms.
    const CrossingImport metric = importAt(c, "100 yr", UnitOption::Metric);
    EXPECT_NEAR(numberOf(metric.texts, "WBCEd"), 170 * 0.3048, 0.006);
    EXPECT_NEAR(numberOf(metric.texts, "AcEd"), 2955.83 * 0.0929, 0.006);
    EXPECT_NEAR(numberOf(metric.texts, "Q2hCEd"), 11278.33 * 0.02832, 0.006);
    EXPECT_EQ(metric.source.roadCrest, "66.12");

    // The skewed bridge of plan p02: 90 - 20 for the embankment that points
    // downstream, 90 + 20 for the other, to be confirmed; looking upstream
    // the sides trade places.
    const Crossing skewed = crossingOf(Opening, "p02", "5.45");
    const CrossingImport down = importAt(skewed, "100 yr");
    EXPECT_EQ(textOf(down.texts, "SkewLEd"), "70");
    EXPECT_EQ(textOf(down.texts, "SkewREd"), "110");
    EXPECT_NE(down.confirm.at("SkewLEd").find("confirm which side"), std::string::npos);
    const CrossingImport up = importAt(skewed, "100 yr", UnitOption::English, SectionOrientation::LookingUpstream);
    EXPECT_EQ(textOf(up.texts, "SkewLEd"), "110");
    EXPECT_EQ(textOf(up.texts, "SkewREd"), "70");
    const std::vector<FieldChange> changes
        = fieldChanges(down, newProjectText(WindowKind::Abutment), WindowKind::Abutment);
    bool confirmed = false, compared = false;
    for (const FieldChange& change : changes) {
        confirmed = confirmed || (change.controlName == "SkewLEd" && !change.confirm.empty());
        compared = compared || (change.controlName == "WBLEd" && change.section2 == "700");
    }
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(compared);
}

TEST(CrossingImport, BaxterCountyRoadMatchesTheFlowGeometryTool)
{
    // The under-bridge widths and areas before the piers are the bridge flow
    // geometry tool's for the section below the bridge, its downstream deck
    // and the downstream water surface.
    const HydraulicsProject model = readHydraulicsProject(Baxter);
    const PlanHydraulics& plan = model.initial;
    const BridgeSections* county = nullptr;
    for (const BridgeSections& b : plan.bridges)
        if (b.structure.name == "County Road")
            county = &b;
    ASSERT_NE(county, nullptr);
    const CrossingSections sections { *county->approach, *county->upstreamFace, *county->downstreamFace };
    const std::size_t profile = findProfile(plan.results, "Big");
    const CrossingHydraulics h = crossingHydraulics(plan, *county, profile, sections);
    const THECRasGeometry geometry = THECRasGeometry::ForGeometryFile(plan.geometryPath);
    const HecRasBridge bridge = geometry.ReadDownstreamBridge(county->structure.number);
    const ActualSection s = actualSectionOf(bridge.Section);
    const DeckProfile d = deckProfileOf(bridge);
    const BridgeFlowGeometry tool = bridgeFlowGeometry(s, d, h.downstreamWS);
    for (int z = 1; z <= 3; ++z) {
        EXPECT_NEAR(h.downstream.grossTopWidth[z], tool.topWidth[z], 1e-9) << z;
        EXPECT_NEAR(h.downstream.grossArea[z], tool.area[z], 1e-9) << z;
    }
    EXPECT_NEAR(h.openingFlow.left() + h.openingFlow.channel() + h.openingFlow.right(), h.openingDischarge, 1e-6);
    EXPECT_NEAR(h.openingDischarge + h.weirDischarge, h.totalDischarge, 1e-6);
}

TEST(ModelProject, TheTwoImportsOfTheWindowsInOneProject)
{
    ModelProjectChoice choice;
    choice.projectFile = Opening;
    choice.bridgeStation = "5.45";
    const ModelProject made = projectFromModel(choice, WindowKind::Abutment);
    const ScourProjectText& p = made.project;
    // The geometry import: the bridge section 5.44 under its downstream deck,
    // the approach section 5.49*, the toes at the banks, the nine piers.
    EXPECT_EQ(p.bridgeGrid.cell(1, StationColumn), "0.00");
    EXPECT_EQ(p.approachGrid.cell(1, ElevationColumn), "210.30");
    EXPECT_EQ(p.setback.left(), "0");
    EXPECT_EQ(p.setback.right(), "0");
    EXPECT_EQ(p.pierGrid.cell(9, PierIdColumn), "Pier 9 (sta 880, width 3)");
    EXPECT_EQ(p.pierGrid.cell(9, PierDistanceColumn), "180");
    // The hydraulics import over it, first profile.
    EXPECT_EQ(p.W2.channel(), "170");
    EXPECT_EQ(p.Q2hecras.channel(), "11278.33");
    EXPECT_EQ(p.lowChordDS.channel(), "214");
    EXPECT_EQ(p.hecrasSource.profile, "100 yr");
    EXPECT_EQ(p.hecrasSource.approachStation, "5.49*");

    // The draft file keeps every imported text and the piers; what the
    // model can not know is "?", which the reader refuses by its name.
    const std::string file = formatDraftProjectFile(p, WindowKind::Abutment);
    ScourProjectText back = newProjectText(WindowKind::Abutment);
    parseProjectFile(file, WindowKind::Abutment, back);
    EXPECT_EQ(back.W2, p.W2);
    EXPECT_EQ(back.Q2hecras, p.Q2hecras);
    EXPECT_EQ(back.hecrasSource, p.hecrasSource);
    EXPECT_EQ(back.D50approach.left(), "?");
    EXPECT_EQ(back.pierGrid.cell(9, PierElevationColumn), "?");
    EXPECT_EQ(back.pierGrid.cell(9, PierIdColumn), "Pier 9 (sta 880, width 3)");
    try {
        (void)readProject(back, WindowKind::Abutment);
        ADD_FAILURE() << "a draft with \"?\" read";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Error in input: Abutment scour depth safety factor");
    }

    choice.bridgeStation = "5.4";
    try {
        (void)projectFromModel(choice, WindowKind::Abutment);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
            Opening + ": no bridge or culvert at river station 5.4 (its bridges and culverts: 5.45 Route 9)");
    }
}
