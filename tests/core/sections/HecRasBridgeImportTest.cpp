// The pier records of a HEC-RAS geometry, the plan whose geometry is read,
// the picker's texts, the bridge and approach import (proposed approach
// section, abutment toes and setbacks, pier rows) and the pier hydraulics of
// the pier window, on the published Baxter River model and on hand-written
// records.

#include "readers/HECRasGeometry.h"
#include "readers/HecRasPlanChoice.h"
#include "sections/HecRasImport.h"
#include "sections/HecRasPierHydraulics.h"

#include "scour/TextGrid.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include "../support/ExpectError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>

using namespace scour;
namespace fs = std::filesystem;

namespace {

const std::string Data = std::string(SCOUR_TEST_DATA) + "/sections/";
const std::string Baxter = Data + "hecras-results/baxter/Baxter.prj";
const std::string TwoPlans = Data + "plans/TWOPLANS.prj";

void writeFile(const fs::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

// Values in 8-character fields, as HEC-RAS writes its blocks.
std::string fields(const std::vector<std::string>& values)
{
    std::string line;
    for (const std::string& v : values)
        line += std::string(v.size() < 8 ? 8 - v.size() : 0, ' ') + v;
    return line;
}

std::string section(const std::string& rs)
{
    return "Type RM Length L Ch R = 1 ," + rs
        + " ,100,100,100\n#Sta/Elev= 3 \n       0      10      10       0      20      10\n#Mann= 3 , 0 , 0 \n"
          "       0     .05       0       5    .035       0      15     .05       0\nBank Sta=5,15\n\n";
}

// A bridge record at RS whose deck spans the section with its low chord at
// Low (both ends), followed by Piers (pier lines and their blocks).
std::string bridge(const std::string& rs, const std::string& piers, const std::string& low = "8")
{
    const std::string lows = fields({ low, low }) + "\n";
    return "Type RM Length L Ch R = 3 ," + rs
        + " ,,,\nNode Name=Mill Road\nBridge Culvert--1,-1,-1,-1, 0 \n"
          "Deck Dist Width WeirC Skew NumUp NumDn MinLoCord MaxHiCord MaxSubmerge Is_Ogee\n"
          "10,50,2.6,0, 2, 2, , , 0.95, 0, ,,,\n       0      20\n      12      12\n"
        + lows + "       0      20\n      12      12\n" + lows + piers + "BR Coef=-1 , 0 , 0 ,, 0 ,,,0.8,0,,0,\n\n";
}

// One pier: the pier line and its four blocks.
std::string pier(const std::string& skew, const std::string& up, const std::vector<std::string>& upWidths,
    const std::vector<std::string>& upElevations, const std::string& down, const std::vector<std::string>& downWidths,
    const std::vector<std::string>& downElevations)
{
    auto block = [](const std::vector<std::string>& values) {
        std::string text;
        for (size_t i = 0; i < values.size(); i += 10)
            text += fields(std::vector<std::string>(values.begin() + static_cast<std::ptrdiff_t>(i),
                        values.begin() + static_cast<std::ptrdiff_t>(std::min(values.size(), i + 10))))
                + "\n";
        return text;
    };
    return "Pier Skew, UpSta & Num, DnSta & Num= " + skew + " ," + up + ", " + std::to_string(upWidths.size()) + " ,"
        + down + ", " + std::to_string(downWidths.size()) + " , 0 , 0 , 0 ,,\n" + block(upWidths) + block(upElevations)
        + block(downWidths) + block(downElevations);
}

// A folder of its own for the models a test writes.
class PierModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / (std::string("scour_piers_") + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // MODEL.prj -> MODEL.p01 -> MODEL.g01: one reach, two sections above
    // the bridge at 1950 and one below.
    std::string model(const std::string& piers, const std::string& low = "8")
    {
        writeFile(dir / "MODEL.prj", "Proj Title=t\nCurrent Plan=p01\nPlan File=p01\n");
        writeFile(dir / "MODEL.p01", "Plan Title=Piers\nGeom File=g01\n");
        writeFile(dir / "MODEL.g01",
            "Geom Title=t\nRiver Reach=Fox Creek       ,Upper           \n" + section("2100") + section("2000")
                + bridge("1950", piers, low) + section("1900"));
        return (dir / "MODEL.prj").string();
    }

    fs::path dir;
};

// A ground line, a deck's low chord and the bank stations as a bridge.
HecRasBridge bridgeOf(const std::vector<std::pair<double, double>>& ground,
    const std::vector<std::pair<double, double>>& lowChord, double leftBank, double rightBank)
{
    HecRasBridge b;
    for (const auto& [x, y] : ground)
        b.Section.Points.AddVertex(x, y);
    for (const auto& [x, y] : lowChord) {
        b.LowChord.AddVertex(x, y);
        b.HighChord.AddVertex(x, y + 2);
    }
    b.Section.LeftBankSta = leftBank;
    b.Section.RightBankSta = rightBank;
    b.Section.RiverStation = 1950;
    return b;
}

} // namespace

// ---- Pier records -------------------------------------------------------------------

TEST(HecRasPiers, BaxterBridgesAndTheirPiers)
{
    const THECRasGeometry g(Baxter);
    struct Case {
        int bridge;
        const char* name;
        size_t piers;
        double firstUp, firstDown, lastUp;
        double width, bottom, top; // every pier of the bridge, both sides
    };
    const Case cases[] = {
        { 1, "County Road", 0, 0, 0, 0, 0, 0, 0 }, { 2, "Airport Road", 0, 0, 0, 0, 0, 0, 0 },
        { 3, "Yosemite Street", 0, 0, 0, 0, 0, 0, 0 }, { 4, "Railroad", 12, 2250, 2250, 3350, 10, 29.12, 78 },
        { 5, "Highway", 7, 3300, 3340, 3870, 4, 31.29, 74 }, // the downstream stations 40 ft further
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bridge);
        EXPECT_EQ(g.BridgeName(c.bridge - 1), c.name);
        EXPECT_FALSE(g.BridgeIsCulvert(c.bridge - 1));
        const std::vector<HecRasPier> piers = g.ReadPiers(c.bridge);
        ASSERT_EQ(piers.size(), c.piers);
        if (piers.empty())
            continue;
        EXPECT_DOUBLE_EQ(piers.front().Upstream.Station, c.firstUp);
        EXPECT_DOUBLE_EQ(piers.front().Downstream.Station, c.firstDown);
        EXPECT_DOUBLE_EQ(piers.back().Upstream.Station, c.lastUp);
        for (const HecRasPier& p : piers) {
            EXPECT_DOUBLE_EQ(p.Skew, 0); // blank in the file
            for (const HecRasPierSide* side : { &p.Upstream, &p.Downstream }) {
                ASSERT_EQ(side->Widths.size(), 2u);
                EXPECT_DOUBLE_EQ(side->Widths[0].Width, c.width);
                EXPECT_DOUBLE_EQ(side->Widths[0].Elevation, c.bottom);
                EXPECT_DOUBLE_EQ(side->Widths[1].Elevation, c.top);
            }
        }
    }
    // Sections carry no node name in this model.
    EXPECT_EQ(g.SectionName(0), "");
    EXPECT_EQ(errorOf([&] { g.ReadPiers(6); }), "Can not find the bridge/culvert data in : " + g.GeometryFileName());
}

TEST(HecRasPiers, WidthAtAnElevation)
{
    HecRasPierSide side;
    side.Station = 2250;
    // Listed out of order: the table is taken by elevation.
    side.Widths = { { 6, 20 }, { 4, 0 }, { 5, 10 } };
    const std::pair<double, double> cases[] = {
        { -5, 4 }, // below the table: its lowest width
        { 0, 4 }, { 5, 4.5 }, { 10, 5 }, { 15, 5.5 }, { 20, 6 }, { 99, 6 }, // above: its highest width
    };
    for (const auto& [elevation, width] : cases)
        EXPECT_DOUBLE_EQ(PierWidthAt(side, elevation), width) << elevation;
    side.Widths = { { 7, 3 } };
    EXPECT_DOUBLE_EQ(PierWidthAt(side, 50), 7);
    side.Widths.clear();
    EXPECT_EQ(errorOf([&] { PierWidthAt(side, 1); }), "The pier at station 2250 has no widths");
}

TEST_F(PierModel, SkewStationsAndLongWidthTables)
{
    std::vector<std::string> widths, elevations;
    for (int i = 0; i < 12; ++i) {
        widths.push_back(std::to_string(4 + i));
        elevations.push_back(std::to_string(10 * i));
    }
    const THECRasGeometry g(model(pier("15", "10", widths, elevations, "11.5", { "3", "3" }, { "0", "40" })
        + pier("  ", "2", { "4" }, { "0" }, "2", { "4" }, { "0" })));
    EXPECT_EQ(g.BridgeName(0), "Mill Road");
    const std::vector<HecRasPier> piers = g.ReadPiers(1);
    ASSERT_EQ(piers.size(), 2u);
    EXPECT_DOUBLE_EQ(piers[0].Skew, 15);
    EXPECT_DOUBLE_EQ(piers[0].Upstream.Station, 10);
    EXPECT_DOUBLE_EQ(piers[0].Downstream.Station, 11.5);
    ASSERT_EQ(piers[0].Upstream.Widths.size(), 12u); // two lines of each block
    EXPECT_DOUBLE_EQ(piers[0].Upstream.Widths[11].Width, 15);
    EXPECT_DOUBLE_EQ(piers[0].Upstream.Widths[11].Elevation, 110);
    ASSERT_EQ(piers[0].Downstream.Widths.size(), 2u);
    EXPECT_DOUBLE_EQ(piers[0].Downstream.Widths[1].Elevation, 40);
    EXPECT_DOUBLE_EQ(piers[1].Skew, 0);
    // From left to right by the upstream stations.
    const std::vector<HecRasPier> left = piersFromLeft(g, 1);
    EXPECT_DOUBLE_EQ(left[0].Upstream.Station, 2);
    EXPECT_EQ(pierPickerTexts(left), (std::vector<std::string> { "Pier 1 (sta 2)", "Pier 2 (sta 10)" }));
}

TEST_F(PierModel, DamagedPierRecordsAreRefused)
{
    const std::string file = (dir / "MODEL.g01").string();
    const std::string good = "Pier Skew, UpSta & Num, DnSta & Num=  ,10, 2 ,10, 2 , 0 , 0 , 0 ,,\n";
    struct Case {
        std::string piers;
        std::string message;
    };
    const Case cases[] = {
        { "Pier Skew, UpSta & Num, DnSta & Num=  ,10, -1 ,10, 2 , 0 ,,\n",
            file + ": pier 1 of the bridge at river station 1950 has a negative count of upstream widths (-1)" },
        { "Pier Skew, UpSta & Num, DnSta & Num=  ,10, 2 ,10, 500 , 0 ,,\n",
            file + ": pier 1 of the bridge at river station 1950 ends before its 500 downstream widths" },
        { "Pier Skew, UpSta & Num, DnSta & Num=  ,10, 99999 ,10, 2 , 0 ,,\n",
            file + ": pier 1 of the bridge at river station 1950 ends before its 99999 upstream widths" },
        { good + fields({ "4", "four" }) + "\n" + fields({ "0", "9" }) + "\n" + fields({ "4", "4" }) + "\n"
                + fields({ "0", "9" }) + "\n",
            file + " line 29, river station 1950: '    four' is not a valid floating point value" },
        { "Pier Skew, UpSta & Num, DnSta & Num=  ,ten, 2 ,10, 2 , 0 ,,\n",
            file + " line 28, river station 1950: Can not assign a double from ten " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const THECRasGeometry g(model(c.piers));
        EXPECT_EQ(errorOf([&] { g.ReadPiers(1); }), c.message);
    }

    // A file cut off in the middle of the last elevations.
    writeFile(dir / "MODEL.g01",
        "River Reach=Fox Creek,Upper\n" + section("2000") + "Type RM Length L Ch R = 3 ,1950 ,,,\n" + good
            + fields({ "4", "4" }) + "\n" + fields({ "0", "9" }) + "\n" + fields({ "4", "4" }) + "\n       0   ");
    const THECRasGeometry cut((dir / "MODEL.prj").string());
    EXPECT_EQ(errorOf([&] { cut.ReadPiers(1); }),
        file + ": pier 1 of the bridge at river station 1950 holds 1 of its 2 downstream elevations");
}

// ---- The plan whose geometry is read ------------------------------------------------

TEST(HecRasPlanChoice, PlansThatCanGiveAGeometry)
{
    struct Case {
        std::string project;
        std::vector<std::string> texts; // current first
    };
    const Case cases[] = {
        { TwoPlans, { "p02: Widened opening (TWOPLANS.g02), current plan", "p01: Existing bridge (TWOPLANS.g01)" } },
        { Baxter, { "p01: Steady Flows (Baxter.g02), current plan", "p02: Unsteady Flow (Baxter.g02)" } },
        // p02 is listed but its plan file is not there: one plan, nothing to ask.
        { Data + "napa/NAPA.prj", { "p01: Existing Plan Data (NAPA.g01), current plan" } },
        { Data + "scour/SCOUR.PRJ", { "p01: Scour Plan 1 (SCOUR.g01), current plan" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        std::vector<std::string> texts;
        for (const HecRasPlan& plan : geometryPlans(c.project))
            texts.push_back(planPickerText(plan));
        EXPECT_EQ(texts, c.texts);
    }
    HecRasPlan bare;
    bare.id = "p03";
    EXPECT_EQ(planPickerText(bare), "p03: (no geometry file)");
}

TEST(HecRasPlanChoice, TheChosenPlansGeometryIsRead)
{
    const std::string folder = Data + "plans/TWOPLANS.";
    struct Case {
        std::string planId;
        std::string geometry;
        double leftFace; // the deck's left vertical face
    };
    const Case cases[] = {
        { "", folder + "g02", 765.4 }, // the current plan
        { "p02", folder + "g02", 765.4 }, { "p01", folder + "g01", 865.4 },
        { " P01 ", folder + "g01", 865.4 }, // any case, blanks around
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planId);
        const THECRasGeometry g(TwoPlans, c.planId);
        EXPECT_EQ(g.GeometryFileName(), c.geometry);
        EXPECT_DOUBLE_EQ(g.ReadDownstreamBridge(1).LowChord.Vertex(1).X, c.leftFace);
    }
    EXPECT_EQ(THECRasGeometry(TwoPlans).GeometryFileName(), folder + "g02");
    EXPECT_EQ(errorOf([] { THECRasGeometry(TwoPlans, "p07"); }), "Can not find the plan file: " + folder + "p07");
    EXPECT_EQ(errorOf([] { THECRasGeometry(TwoPlans, "../p01"); }), folder + "../p01 is outside the model folder");
}

// ---- Picker texts and proposals ------------------------------------------------------

TEST(HecRasPicker, TextsNameReachNodeAndBridges)
{
    const THECRasGeometry g(Baxter);
    const std::vector<std::string> items = sectionPickerItems(g);
    const std::vector<std::string> texts = sectionPickerTexts(g);
    ASSERT_EQ(texts.size(), items.size());
    const std::pair<double, std::string> shown[] = {
        { 84816, "Baxter River, Upper Reach  84816." }, // stations as the file writes them
        { 77909, "Baxter River, Upper Reach  77909. (upstream of bridge 77737. County Road)" },
        { 77680, "Baxter River, Upper Reach  77680. (downstream of bridge 77737. County Road)" },
        { 4687, "Tule Creek, Tributary  4687. (upstream of bridge 4514. Yosemite Street)" },
        { 45411, "Baxter River, Lower Reach  45411. (upstream of bridge 45360. Railroad)" },
        { 44257, "Baxter River, Lower Reach  44257. (downstream of bridge 44367. Highway)" },
    };
    for (const auto& [station, text] : shown) {
        const int index = g.FindSection(station);
        ASSERT_GE(index, 0) << station;
        EXPECT_EQ(texts[static_cast<size_t>(index)], text);
        // The station the picker's Apply reads is still the item's.
        EXPECT_DOUBLE_EQ(pickerApply(text, index, items).station, station);
    }
    EXPECT_EQ(bridgePickerTexts(g),
        (std::vector<std::string> { "Baxter River, Upper Reach  77737. County Road",
            "Baxter River, Upper Reach  63211. Airport Road", "Tule Creek, Tributary  4514. Yosemite Street",
            "Baxter River, Lower Reach  45360. Railroad", "Baxter River, Lower Reach  44367. Highway" }));

    // Culverts are named so; a model of records before any reach line shows
    // the station alone.
    const THECRasGeometry handmade(Data + "handmade/MODEL.prj");
    EXPECT_EQ(sectionPickerTexts(handmade),
        (std::vector<std::string> { "Fox Creek, Upper  2150.5*", "Fox Creek, Upper  2000 (upstream of bridge 1950)",
            "Fox Creek, Upper  1900 (downstream of bridge 1950)", "Fox Creek, Upper  1800",
            "Fox Creek, Lower  2000 (upstream of culvert 1700)",
            "Fox Creek, Lower  1600 (downstream of culvert 1700)" }));
    EXPECT_TRUE(handmade.BridgeIsCulvert(1));
    EXPECT_EQ(structureLabel(handmade, 1), "culvert 1700");
}

TEST_F(PierModel, ASectionBetweenTwoBridgesNamesBoth)
{
    writeFile(dir / "MODEL.prj", "Current Plan=p01\n");
    writeFile(dir / "MODEL.p01", "Geom File=g01\n");
    writeFile(dir / "MODEL.g01",
        section("2000") + bridge("1950", "") + section("1900") + bridge("1850", "") + section("1800"));
    const THECRasGeometry g((dir / "MODEL.prj").string());
    EXPECT_EQ(sectionPickerTexts(g),
        (std::vector<std::string> { "2000 (upstream of bridge 1950 Mill Road)",
            "1900 (downstream of bridge 1950 Mill Road; upstream of bridge 1850 Mill Road)",
            "1800 (downstream of bridge 1850 Mill Road)" }));
}

TEST(HecRasPicker, ProposedApproachSections)
{
    const THECRasGeometry g(Baxter);
    struct Case {
        double approach, upstreamFace, downstreamFace;
    };
    // The second section upstream of each bridge, the one at its upstream
    // face and the one at its downstream face.
    const Case cases[] = {
        { 78255, 77909, 77680 },
        { 64796, 63294, 63167 },
        { 4927, 4687, 4366 },
        { 45639, 45411, 45290 },
        { 44776, 44444, 44257 },
    };
    for (int b = 1; b <= 5; ++b) {
        SCOPED_TRACE(b);
        const Case& c = cases[b - 1];
        EXPECT_DOUBLE_EQ(g.SectionStations().Get(proposedApproachSection(g, b)), c.approach);
        EXPECT_DOUBLE_EQ(g.SectionStations().Get(g.SectionNearBridge(b, -1)), c.upstreamFace);
        EXPECT_DOUBLE_EQ(g.SectionStations().Get(g.SectionNearBridge(b, 1)), c.downstreamFace);
        EXPECT_EQ(g.SectionNearBridge(b, -1), proposedApproachSection(g, b) + 1);
    }
    EXPECT_EQ(g.SectionNearBridge(1, 0), -1);
    EXPECT_EQ(g.SectionNearBridge(9, -1), -1);

    // The culvert of the hand-made model has one section above it on its
    // reach: that one is proposed. A bridge first on its reach has none.
    const THECRasGeometry handmade(Data + "handmade/MODEL.prj");
    EXPECT_EQ(proposedApproachSection(handmade, 1), 0);
    EXPECT_EQ(proposedApproachSection(handmade, 2), 4);
    EXPECT_EQ(handmade.SectionNearBridge(2, -2), -1);
}

// ---- Abutment toes, setbacks and pier rows -------------------------------------------

TEST(HecRasBridgeImport, AbutmentToesWhereTheLowChordMeetsTheGround)
{
    const std::vector<std::pair<double, double>> flat = { { 0, 5 }, { 100, 5 } };
    const std::vector<std::pair<double, double>> valley
        = { { 0, 10 }, { 10, 10 }, { 20, 0 }, { 30, 0 }, { 40, 10 }, { 50, 10 } };
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> ground, lowChord;
        double leftBank, rightBank;
        double left, right;
        bool leftAtEnd, rightAtEnd;
    };
    const Case cases[] = {
        { "vertical faces: the low chord rises from the ground at 20 and 80", flat,
            { { 0, 5 }, { 20, 5 }, { 20, 9 }, { 80, 9 }, { 80, 5 }, { 100, 5 } }, 40, 60, 20, 80, false, false },
        { "a flat low chord over sloping banks: the crossings", valley, { { 0, 8 }, { 50, 8 } }, 20, 30, 12, 38, false,
            false },
        { "blank low chords, taken a hair below the ground", valley,
            { { 0, 9.99 }, { 10, 9.99 }, { 10, 9 }, { 40, 9 }, { 40, 9.99 }, { 50, 9.99 } }, 20, 30, 11, 39, false,
            false },
        { "an opening that runs to the deck's ends", flat, { { 10, 9 }, { 90, 9 } }, 40, 60, 10, 90, true, true },
        { "two openings: the one over the channel", flat,
            { { 0, 9 }, { 30, 9 }, { 30, 5 }, { 50, 5 }, { 50, 9 }, { 100, 9 } }, 60, 90, 50, 100, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AbutmentToes toes = abutmentToes(bridgeOf(c.ground, c.lowChord, c.leftBank, c.rightBank));
        EXPECT_NEAR(toes.left, c.left, 1e-9);
        EXPECT_NEAR(toes.right, c.right, 1e-9);
        EXPECT_EQ(toes.leftAtDeckEnd, c.leftAtEnd);
        EXPECT_EQ(toes.rightAtDeckEnd, c.rightAtEnd);
    }

    EXPECT_EQ(errorOf([&] {
        abutmentToes(bridgeOf(flat, { { 0, 5 }, { 100, 4 } }, 40, 60));
    }),
        "River station 1950: the deck's low chord is nowhere above the ground between the bank stations (40 to "
        "60); the abutment toes can not be found");
    EXPECT_EQ(errorOf([&] {
        abutmentToes(bridgeOf(flat, { { 0, 9 }, { 30, 9 }, { 30, 5 }, { 100, 5 } }, 40, 60));
    }),
        "River station 1950: the deck's low chord is nowhere above the ground between the bank stations (40 to "
        "60); the abutment toes can not be found");
    EXPECT_EQ(errorOf([&] {
        abutmentToes(bridgeOf(flat, { { 0, 9 } }, 40, 60));
    }),
        "River station 1950: the deck and the section need two points each to find the abutment toes");
}

TEST(HecRasBridgeImport, BaxterRailroadBridgeWithItsApproachAndPiers)
{
    const THECRasGeometry g(Baxter);
    const int approach = proposedApproachSection(g, 4);
    const BridgeApproachTexts t = importBridgeAndApproach(g, 4, approach, true);
    // The bridge side is the bridge import's, the approach the section import's.
    const BridgeImportTexts bridge = importBridge(g, 4, BridgeSide::Downstream);
    EXPECT_EQ(t.bridge.section.points, bridge.section.points);
    EXPECT_EQ(t.bridge.deck, bridge.deck);
    EXPECT_EQ(t.approach.points, importSection(g, approach).points);
    // Section 45290 has its banks at 2276.17 and 2550.79; the deck's low
    // chord rises from the ground at its vertical faces, stations 2200 and
    // 3400.
    EXPECT_EQ(t.bridge.section.leftBank, "2276.17");
    EXPECT_EQ(t.bridge.section.rightBank, "2550.79");
    EXPECT_EQ(t.leftSetback, "76.17");
    EXPECT_EQ(t.rightSetback, "849.21");
    ASSERT_EQ(t.piers.size(), 12u);
    EXPECT_EQ(t.piers.front(), (std::array<std::string, 4> { "Pier 1 (sta 2250, width 10)", "", "50", "10" }));
    EXPECT_EQ(t.piers.back(), (std::array<std::string, 4> { "Pier 12 (sta 3350, width 10)", "", "1150", "10" }));
    EXPECT_NE(t.note.find("The pier scour elevations are not in the model"), std::string::npos);
    EXPECT_EQ(t.note.find("deck's left end"), std::string::npos);

    // The culvert window has no pier table.
    const BridgeApproachTexts noPiers = importBridgeAndApproach(g, 4, approach, false);
    EXPECT_TRUE(noPiers.piers.empty());
    EXPECT_EQ(noPiers.leftSetback, "76.17");
    EXPECT_EQ(noPiers.note.find("pier scour elevations"), std::string::npos);

    // The Highway bridge: its piers stand 40 ft further right downstream.
    const BridgeApproachTexts highway = importBridgeAndApproach(g, 5, proposedApproachSection(g, 5), true);
    ASSERT_EQ(highway.piers.size(), 7u);
    EXPECT_EQ(highway.piers.front()[0], "Pier 1 (sta 3340, width 4)");
    EXPECT_EQ(highway.piers.front()[2], "40");
}

// The width column of the imported piers: each pier's width at the upstream
// water surface, at the deck's low chord (8) where that is lower or no water
// surface is known; the upstream side's widths (2 at 0 rising to 4 at 10),
// the downstream side's (3) where the upstream side has none.
TEST_F(PierModel, PierWidthsAtTheWaterSurface)
{
    const THECRasGeometry g(model(pier("", "9", { "2", "4" }, { "0", "10" }, "9", { "3", "3" }, { "0", "10" })
        + pier("", "11", {}, {}, "11", { "3", "3" }, { "0", "10" })));
    struct Case {
        std::optional<double> waterSurface;
        std::string first;
    };
    const Case cases[] = { { 5.0, "3" }, { std::nullopt, "3.6" }, { 9.0, "3.6" }, { -1.0, "2" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const BridgeApproachTexts t
            = importBridgeAndApproach(g, 1, proposedApproachSection(g, 1), true, c.waterSurface);
        ASSERT_EQ(t.piers.size(), 2u);
        EXPECT_EQ(t.piers[0][3], c.first);
        EXPECT_EQ(t.piers[1][3], "3");
    }
    ScourProjectText p = newProjectText(WindowKind::Abutment);
    EXPECT_EQ(pierWidthWaterSurface(p), std::nullopt);
    p.usWS = " 104.5 ";
    EXPECT_EQ(pierWidthWaterSurface(p), 104.5);
}

TEST(HecRasBridgeImport, EachPlanItsOwnOpening)
{
    struct Case {
        std::string planId;
        std::string left, right, firstPier;
    };
    // Banks 1100 and 1515.4; the opening from 865.4 to 1515.4, widened to
    // 765.4 to 1615.4.
    const Case cases[] = { { "p01", "234.6", "0", "119.6" }, { "p02", "334.6", "100", "219.6" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planId);
        const THECRasGeometry g(TwoPlans, c.planId);
        const BridgeApproachTexts t = importBridgeAndApproach(g, 1, proposedApproachSection(g, 1), true);
        EXPECT_EQ(t.leftSetback, c.left);
        EXPECT_EQ(t.rightSetback, c.right);
        ASSERT_EQ(t.piers.size(), 6u);
        EXPECT_EQ(t.piers[0][0], "Pier 1 (sta 985, width 5)");
        EXPECT_EQ(t.piers[0][2], c.firstPier);
        EXPECT_DOUBLE_EQ(g.SectionStations().Get(proposedApproachSection(g, 1)), 10.48);
    }
}

TEST_F(PierModel, ToesAtTheDeckEndsAndTooManyPiers)
{
    // The low chord (11) stays above the V-shaped ground (0 to 10) from the
    // deck's first station to its last: both toes are the deck's ends, and
    // the note says so. A pier without widths is listed without one.
    const THECRasGeometry g(model(pier("", "10", {}, {}, "12", {}, {}), "11"));
    const BridgeApproachTexts t = importBridgeAndApproach(g, 1, proposedApproachSection(g, 1), true);
    EXPECT_EQ(t.leftSetback, "5");
    EXPECT_EQ(t.rightSetback, "5");
    EXPECT_NE(t.note.find("River station 1900: the deck's low chord stays above the ground to the deck's left end; "
                          "the left abutment toe is taken there, at station 0."),
        std::string::npos);
    EXPECT_NE(t.note.find("to the deck's right end; the right abutment toe is taken there, at station 20."),
        std::string::npos);
    EXPECT_EQ(t.piers, (std::vector<std::array<std::string, 4>> { { "Pier 1 (sta 12)", "", "12", "" } }));

    std::string many;
    for (int i = 0; i <= PierGridRows; ++i)
        many += pier("", std::to_string(i), { "1" }, { "0" }, std::to_string(i), { "1" }, { "0" });
    const THECRasGeometry crowded(model(many));
    EXPECT_EQ(errorOf([&] { importBridgeAndApproach(crowded, 1, 0, true); }),
        "River station 1950: the bridge has 51 piers; the pier grid takes at most 50");
    // Without the pier table the bridge imports; its low chord (8) meets
    // the ground 2 ft inside each end of the deck.
    const BridgeApproachTexts bare = importBridgeAndApproach(crowded, 1, 0, false);
    EXPECT_TRUE(bare.piers.empty());
    EXPECT_EQ(bare.leftSetback, "3");
    EXPECT_EQ(bare.rightSetback, "3");
    EXPECT_EQ(bare.note, "");
}

TEST(HecRasBridgeImport, FillsTheGridsSetbacksAndPierTable)
{
    const THECRasGeometry g(TwoPlans, "p02");
    const BridgeApproachTexts t = importBridgeAndApproach(g, 1, proposedApproachSection(g, 1), true);
    for (const bool withPiers : { true, false }) {
        SCOPED_TRACE(withPiers);
        ScourProjectText project = newProjectText(WindowKind::Abutment);
        for (TextGrid* grid : { &project.pierGrid, &project.approachGrid, &project.bridgeGrid, &project.deckGrid })
            for (int r = 1; r <= 60; ++r)
                grid->setCell(r, 1, "old");
        clearBridgeApproachImport(project, withPiers);
        BridgeApproachTexts texts = t;
        texts.withPiers = withPiers;
        fillBridgeApproachImport(project, texts);
        EXPECT_EQ(project.setback.left(), "334.6");
        EXPECT_EQ(project.setback.right(), "100");
        EXPECT_EQ(project.bridgeLeftBank, t.bridge.section.leftBank);
        EXPECT_EQ(project.approachLeftBank, t.approach.leftBank);
        EXPECT_EQ(project.deckGrid.cell(2, 1), t.bridge.deck[1][0]);
        EXPECT_EQ(project.approachGrid.cell(1, 1), t.approach.points[0][0]);
        EXPECT_EQ(project.approachGrid.cell(static_cast<int>(t.approach.points.size()) + 1, 1), "");
        if (withPiers) {
            EXPECT_EQ(project.pierGrid.cell(1, PierIdColumn), "Pier 1 (sta 985, width 5)");
            EXPECT_EQ(project.pierGrid.cell(1, PierElevationColumn), "");
            EXPECT_EQ(project.pierGrid.cell(6, PierDistanceColumn), "684.6");
            EXPECT_EQ(project.pierGrid.cell(7, PierIdColumn), "");
            EXPECT_EQ(project.pierGrid.cell(1, 0), "1");
        } else {
            EXPECT_EQ(project.pierGrid.cell(1, PierIdColumn), "old"); // left as it was
        }
    }
}

// The one question before the import names every part it would replace
// that holds text now, the piers and setbacks typed by the engineer too.
TEST(HecRasBridgeImport, NamesWhatItWouldReplace)
{
    using Parts = std::vector<std::string>;
    const struct {
        const char* what;
        void (*fill)(ScourProjectText&);
        bool withPiers;
        Parts parts;
    } cases[] = {
        { "a fresh window", [](ScourProjectText&) {}, true, {} },
        { "everything",
            [](ScourProjectText& p) {
                p.bridgeGrid.setCell(1, 1, "0");
                p.deckGrid.setCell(1, 1, "0");
                p.approachGrid.setCell(1, 2, "101");
                for (int r = 1; r <= 9; ++r)
                    p.pierGrid.setCell(r, PierDistanceColumn, std::to_string(30 * r));
                p.setback = ZoneTexts { { "40", "", "35" } };
            },
            true,
            { "the bridge section and deck", "the approach section", "the 9 piers in the pier table",
                "the setbacks" } },
        { "typed piers and one setback",
            [](ScourProjectText& p) {
                p.pierGrid.setCell(3, PierIdColumn, "Pier 3");
                p.setback.right() = "35";
            },
            true, { "the pier in the pier table", "the right setback" } },
        { "bank stations and n without points, a deck alone",
            [](ScourProjectText& p) {
                p.approachN.channel() = "0.035";
                p.deckGrid.setCell(2, 3, "10");
                p.setback.left() = "12";
            },
            true, { "the deck", "the approach section", "the left setback" } },
        { "a window without pier table", [](ScourProjectText& p) { p.pierGrid.setCell(1, PierIdColumn, "Pier 1"); },
            false, {} },
    };
    for (const auto& c : cases) {
        ScourProjectText project = newProjectText(WindowKind::Abutment);
        c.fill(project);
        EXPECT_EQ(bridgeApproachImportReplaces(project, c.withPiers), c.parts) << c.what;
    }
}

// ---- Pier hydraulics -----------------------------------------------------------------

TEST(HecRasPierHydraulics, BaxterPiersInEachZone)
{
    const THECRasGeometry g(Baxter, "p01");
    const PlanResults results = readProjectResults(Baxter, "p01");
    struct Case {
        int bridge, pier;
        int zone;
        double section;
        const char* reach;
        PierHydraulicsTexts english, metric;
    };
    // The upstream section of the Railroad bridge (45411) has its banks at
    // 2248.73 and 2510.43; that of the Highway bridge (44444) at 3429.03 and
    // 3873.88.
    // y1 is the depth at the pier, V1 the zone's flow shared out by
    // conveyance: pier 1 of the Railroad bridge stands at 2250 on the bank's
    // slope (ground 50.59 between 51.08 at 2248.73 and 46.91 at 2259.58), so
    // y1 = 61.52 - 50.59 = 10.93 ft where the channel's hydraulic depth is
    // 20.69 ft.
    const Case cases[] = {
        { 4, 0, 2, 45411, "Lower Reach", { "10.93", "3.04", "10", "0" }, { "3.33", "0.93", "3.05", "0" } },
        { 4, 3, 3, 45411, "Lower Reach", { "5.68", "2", "10", "0" }, { "1.73", "0.61", "3.05", "0" } },
        { 5, 2, 2, 44444, "Lower Reach", { "17.94", "3.33", "4", "0" }, { "5.47", "1.01", "1.22", "0" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bridge) + "/" + std::to_string(c.pier));
        const PierHydraulics h = pierHydraulics(g, results, c.bridge, c.pier, 0);
        EXPECT_EQ(h.zone, c.zone);
        EXPECT_DOUBLE_EQ(h.sectionStation, c.section);
        EXPECT_EQ(h.reach, std::string("Baxter River, ") + c.reach);
        // The zone's values of the results, as HEC-RAS wrote them, beside
        // the pier's own.
        const ProfileValues& p
            = results.sections[findSection(results, FormatNumberTrim(12, 4, c.section), c.reach)].profiles[0];
        EXPECT_EQ(h.zoneDepth, p.hydraulicDepth[c.zone]);
        EXPECT_EQ(h.zoneVelocity, p.velocity[c.zone]);
        EXPECT_EQ(h.waterSurface, p.waterSurface);
        const PierHydraulicsTexts english = pierHydraulicsTexts(h, UnitOption::English);
        const PierHydraulicsTexts metric = pierHydraulicsTexts(h, UnitOption::Metric);
        for (const auto& [got, want] : { std::pair { english, c.english }, std::pair { metric, c.metric } }) {
            EXPECT_EQ(got.y1, want.y1);
            EXPECT_EQ(got.V1, want.V1);
            EXPECT_EQ(got.a, want.a);
            EXPECT_EQ(got.theta, want.theta);
        }
    }
    EXPECT_EQ(pierHydraulicsSource(pierHydraulics(g, results, 4, 0, 0)),
        "River station 45411 (Baxter River, Lower Reach), channel, y1 at the pier 10.93 ft (zone average 20.69 ft): "
        "water surface 61.52 ft");
    // The Highway bridge's first pier stands on the floodplain above the
    // water of its upstream section: no depth to take.
    EXPECT_EQ(errorOf([&] { pierHydraulics(g, results, 5, 0, 0); }),
        "The pier at station 3300 stands above the water surface 61.43 of profile Big at river station 44444");
    EXPECT_EQ(errorOf([&] { pierHydraulics(g, results, 1, 0, 0); }), "Bridge 77737 has no piers");
    EXPECT_EQ(errorOf([&] { pierHydraulics(g, results, 4, 12, 0); }), "Bridge 45360 has no pier 13");
}

TEST_F(PierModel, SkewWidthAtTheWaterDryZonesAndUnits)
{
    const THECRasGeometry g(model(pier("12", "10", { "4", "6" }, { "0", "10" }, "10", { "4", "6" }, { "0", "10" })
        + pier("", "2", { "3" }, { "0" }, "2", { "3" }, { "0" })
        + pier("", "18", { "3" }, { "0" }, "18", { "3" }, { "0" })));
    // Results of section 2000 written by hand, in SI units: the right
    // overbank is dry.
    PlanResults results;
    results.fileName = "MODEL.p01.hdf";
    results.unitsSystem = "SI Units";
    results.profileNames = { "Q100" };
    SectionResults s;
    s.river = "Fox Creek";
    s.reach = "Upper";
    s.station = "2000";
    ProfileValues p;
    const double dry = std::numeric_limits<double>::quiet_NaN();
    p.waterSurface = 5;
    p.hydraulicDepth = { { 1.5, 2, dry } };
    p.velocity = { { 0.5, 1.2, dry } };
    p.flow = { { 3, 40, dry } };
    s.profiles = { p };
    results.sections = { s };

    struct Case {
        int pier;
        int zone;
        PierHydraulicsTexts metric, english;
    };
    // The section is a V from (0, 10) down to (10, 0) and up to (20, 10):
    // at the water surface 5 the pier at 10 stands in 5 m of water, and the
    // channel's flow 40 m3/s shared out by conveyance over y running 0 -> 5
    // -> 0 (integral of y^(5/3): 2 * 5 * 5^(8/3) / (8/3 * 5) = 0.75 * 5^(8/3))
    // gives V1 = 40 * 5^(2/3) / (0.75 * 5^(8/3)) = 40 / 18.75 = 2.13 m/s.
    const Case cases[] = {
        { 1, 2, { "5", "2.13", "5", "12" }, { "16.4", "7", "16.4", "12" } }, // width 5 half way up to 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pier);
        const PierHydraulics h = pierHydraulics(g, results, 1, c.pier, 0);
        EXPECT_EQ(h.zone, c.zone);
        EXPECT_EQ(h.modelUnits, UnitOption::Metric);
        const PierHydraulicsTexts metric = pierHydraulicsTexts(h, UnitOption::Metric);
        const PierHydraulicsTexts english = pierHydraulicsTexts(h, UnitOption::English);
        for (const auto& [got, want] : { std::pair { metric, c.metric }, std::pair { english, c.english } }) {
            EXPECT_EQ(got.y1, want.y1);
            EXPECT_EQ(got.V1, want.V1);
            EXPECT_EQ(got.a, want.a);
            EXPECT_EQ(got.theta, want.theta);
        }
    }
    EXPECT_EQ(pierHydraulicsSource(pierHydraulics(g, results, 1, 1, 0)),
        "River station 2000 (Fox Creek, Upper), channel, y1 at the pier 5 m (zone average 2 m): water surface 5 m");
    // The pier at 2, left of the left bank at 5, stands on ground 8 above
    // the water surface, though its zone carries flow elsewhere.
    EXPECT_EQ(errorOf([&] { pierHydraulics(g, results, 1, 0, 0); }),
        "The pier at station 2 stands above the water surface 5 of profile Q100 at river station 2000");
    EXPECT_EQ(errorOf([&] { pierHydraulics(g, results, 1, 2, 0); }),
        "The pier at station 18 stands in the right overbank of river station 2000, which carries no flow in profile "
        "Q100");
    results.unitsSystem = "Furlongs";
    EXPECT_EQ(errorOf([&] { pierHydraulics(g, results, 1, 0, 0); }),
        "MODEL.p01.hdf: the unit system 'Furlongs' is not one the program reads");
    results.unitsSystem = "SI Units";
    results.sections[0].station = "2001";
    EXPECT_EQ(errorOf([&] { pierHydraulics(g, results, 1, 0, 0); }),
        "MODEL.p01.hdf: the river station 2000 of reach 'Fox Creek, Upper' is not in the results");
}
