// The scour at every pier of a bridge, against values worked by hand from the
// method: a test bridge with a pier in the left overbank, one on the left
// bank, one over the channel's thalweg and one in the right overbank where
// the deck's underside dips below the water surface.
//
// The bridge section (ft): (0,110) (20,100) (100,100) (110,90) (190,90)
// (200,100) (280,100) (300,110), banks at 100 and 200. The deck's low chord
// is 106 from station 0 to 200 and falls to 102 at 300. The water surface
// upstream is 104. Discharges under the bridge 900, 10400, 700 cfs.
//
// Integrals of y^(5/3) over each zone's opening (y straight between the
// points; over a stretch h from ya to yb: h (yb^(8/3) - ya^(8/3)) / (8/3 (yb - ya))):
// - left: y 0 -> 4 over 12..20 (the ground meets 104 at 12), 4 over 20..100:
//   8 * 4^(5/3) * 3/8 + 80 * 4^(5/3) = 836.5875771
// - channel: 4 -> 14 over 100..110, 14 over 110..190, 14 -> 4 over 190..200:
//   7329.4934192
// - right: 4 over 200..250 (the low chord reaches 104 at 250), 4 -> 2.8 over
//   250..280 (lid 104 -> 102.8), 2.8 -> 0 over 280..285.185 (the ground
//   rising 0.5 ft/ft meets the falling low chord): 746.7471487
// Local velocities V1 = Qz y1^(2/3) / integral:
// - pier 1 at 50 (left, y1 4): 900 * 4^(2/3) / 836.588 = 2.7108434
// - pier 2 at 100 (the left bank counts as channel, y1 4): 3.5754665
// - pier 3 at 150 (channel, y1 14): 8.2422301
// - pier 4 at 260 (right, lid 106 - 0.04 * 60 = 103.6, y1 3.6): 2.2018758
//
// The pier type: 3 ft wide, 30 ft long, square nose at 10 degrees, K3 1.1,
// D95 3 mm (below 20 mm: K4 = 1). K1' = 1.0 beyond 5 degrees;
// K2 = (cos 10 + 10 sin 10)^0.65 = 1.9169182.
// CSU ys = 2 K1' K2 K3 K4 (a/y1)^0.65 Fr1^0.43 y1.
// Sheppard-Melville: aproj = 3 cos 10 + 30 sin 10, Ksf = 0.86 + 0.97
// |0.174533 - 0.785398|^4 = 0.995066; D50 0.0002 ft (0.06 mm, outside the
// equation's range), 0.003 ft (0.914 mm) in the channel, 0.005 ft (1.524 mm)
// on the right.

#include "scour/piers/BridgePiers.h"
#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace scour;

namespace {

const std::string kExamples = SCOUR_SOURCE_DIR "/examples/";

void setGrid(TextGrid& grid, const std::vector<std::vector<std::string>>& rows)
{
    for (int r = 1; r < grid.rowCount(); ++r)
        for (int c = 1; c < grid.colCount(); ++c)
            grid.setCell(r, c, "");
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
}

// The example's approach and bridge data with the test bridge's sections,
// deck, piers and pier type.
ScourProjectText testBridge()
{
    ScourProjectText t = loadProject(kExamples + "abutment-piers-sections.scf", WindowKind::Abutment);
    t.usWS = "104";
    t.D50bridge = ZoneTexts { { "0.0002", "0.003", "0.005" } };
    t.longTermChange = ZoneTexts { { "0", "-1", "0.5" } };
    t.leftAbutmentOffset = "0";
    t.bridgeLeftBank = "100";
    t.bridgeRightBank = "200";
    setGrid(t.bridgeGrid,
        { { "0", "110" }, { "20", "100" }, { "100", "100" }, { "110", "90" }, { "190", "90" }, { "200", "100" },
            { "280", "100" }, { "300", "110" } });
    setGrid(t.deckGrid, { { "0", "112", "106" }, { "200", "112", "106" }, { "300", "112", "102" } });
    // Pier id, elevation, distance from the left abutment face (the toe at
    // 100 - 90 setback = 10), width.
    setGrid(t.pierGrid, { { "P1", "", "40" }, { "P2", "", "90" }, { "P3", "", "140" }, { "P4", "", "250" } });
    t.pierWidth = "3";
    t.pierLength = "30";
    t.pierNose = "Square nose";
    t.pierAttackAngle = "10";
    t.pierK3 = "1.1";
    t.pierD95 = "0.00984";
    return t;
}

struct PierRun {
    ScourProjectData data;
    ScourResults results;
    BridgePierTable table;
};

PierRun run(const ScourProjectText& t)
{
    PierRun r;
    r.data = readProject(t, WindowKind::Abutment);
    r.results = computeScour(r.data, WindowKind::Abutment);
    r.table = computeBridgePiers(t, r.data, r.results);
    return r;
}

struct Expected {
    double station;
    int zone;
    double ground, y1, V1, csuYs, fdotYs; // fdotYs NaN: not applicable
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

void expectRows(const PierRun& r, const std::vector<Expected>& expected, const char* what)
{
    ASSERT_EQ(r.table.rows.size(), expected.size()) << what;
    const double lowering[] = { 0, 0, 1, -0.5 }; // by zone: -(long-term change)
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const BridgePierRow& row = r.table.rows[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(std::string(what) + " pier " + row.id);
        ASSERT_TRUE(row.computed) << row.note;
        if (std::isnan(e.station))
            EXPECT_TRUE(std::isnan(row.station));
        else
            EXPECT_DOUBLE_EQ(row.station, e.station);
        EXPECT_EQ(row.zone, e.zone);
        EXPECT_NEAR(row.ground, e.ground, 1e-9);
        EXPECT_NEAR(row.y1, e.y1, 1e-9);
        EXPECT_NEAR(row.V1, e.V1, 1e-7);
        EXPECT_NEAR(row.K1, 1.0, 1e-12);
        EXPECT_NEAR(row.K2, 1.9169182316838669, 1e-9);
        EXPECT_EQ(row.K4, 1.0);
        EXPECT_NEAR(row.csuYs, e.csuYs, 1e-7);
        if (std::isnan(e.fdotYs)) {
            EXPECT_TRUE(std::isnan(row.fdotYs));
            EXPECT_NE(row.note.find("FDOT"), std::string::npos) << row.note;
        } else {
            EXPECT_NEAR(row.fdotYs, e.fdotYs, 1e-7);
        }
        // Total: the zone's lowering, its final contraction scour (the
        // engine's, times the safety factor 1.0 of the example) and CSU.
        const double contraction = r.data.safetyFactor * r.results.ysAdj[e.zone];
        EXPECT_DOUBLE_EQ(row.longTerm, lowering[e.zone]);
        EXPECT_DOUBLE_EQ(row.contractionYs, contraction);
        EXPECT_NEAR(row.totalDepth, lowering[e.zone] + contraction + e.csuYs, 1e-7);
        EXPECT_NEAR(row.elevation, e.ground - (lowering[e.zone] + contraction + e.csuYs), 1e-7);
    }
}

} // namespace

TEST(BridgePiers, LocalValuesChannelMaximaAndNoSurveyedSection)
{
    ScourProjectText t = testBridge();
    expectRows(run(t),
        {
            { 50, 1, 100, 4.0, 2.710843373493976, 7.559256357086803, NaN },
            { 100, 2, 100, 4.0, 3.5754664529836715, 8.514854574372823, 8.044410691954731 },
            { 150, 2, 90, 14.0, 8.242230147936702, 14.440844574013127, 12.523673217157738 },
            { 260, 3, 100, 3.6, 2.20187571132551, 6.815030657980282, 7.138001620839161 },
        },
        "local values");

    // Every pier takes the channel's largest depth (14 over the thalweg) and
    // its largest local velocity; each keeps its own ground and zone.
    t.pierHydraulics = "channel maxima";
    expectRows(run(t),
        {
            { 50, 1, 100, 14.0, 8.242230147936702, 14.440844574013127, NaN },
            { 100, 2, 100, 14.0, 8.242230147936702, 14.440844574013127, 12.523673217157738 },
            { 150, 2, 90, 14.0, 8.242230147936702, 14.440844574013127, 12.523673217157738 },
            { 260, 3, 100, 14.0, 8.242230147936702, 14.440844574013127, 12.621222536991567 },
        },
        "channel maxima");

    // Without the bridge section: the zone's A/T and Q/A (the example's
    // areas 420, 1350, 310 sf and top widths 90, 115, 70 ft), the zone from
    // the left setback (90) and the channel's top width, the ground the
    // zone's X-Section elevation dsWS - y0 (dsWS 104.6).
    setGrid(t.bridgeGrid, {});
    const PierRun plain = run(t);
    expectRows(plain,
        {
            { NaN, 1, 104.6 - 420.0 / 90, 420.0 / 90, 900.0 / 420, 6.976041757368096, NaN },
            { NaN, 2, 104.6 - 1350.0 / 115, 1350.0 / 115, 10400.0 / 1350, 13.69770275621858, 12.2070766438565 },
            { NaN, 2, 104.6 - 1350.0 / 115, 1350.0 / 115, 10400.0 / 1350, 13.69770275621858, 12.2070766438565 },
            { NaN, 3, 104.6 - 310.0 / 70, 310.0 / 70, 700.0 / 310, 7.084648274153614, 7.566182508300844 },
        },
        "no surveyed bridge section");
    ASSERT_EQ(plain.table.notes.size(), 1u);
    EXPECT_NE(plain.table.notes[0].find("No surveyed bridge section"), std::string::npos);
}

// A pier that cannot be computed says why in its row; the others go on.
TEST(BridgePiers, MissingOrBadInputGivesItsReasonInTheRow)
{
    struct Case {
        const char* what;
        std::function<void(ScourProjectText&)> change;
        int row; // 0-based
        const char* reason;
    };
    const Case cases[] = {
        { "no width", [](ScourProjectText& t) { t.pierWidth.clear(); }, 0, "no pier width" },
        { "width cell not a number", [](ScourProjectText& t) { t.pierGrid.setCell(2, PierWidthColumn, "3,5"); }, 1,
            "\"3,5\" is not a number" },
        { "no length at an angle", [](ScourProjectText& t) { t.pierLength.clear(); }, 0, "pier length is needed" },
        { "no K3", [](ScourProjectText& t) { t.pierK3.clear(); }, 0, "no bed condition factor K3" },
        { "no distance", [](ScourProjectText& t) { t.pierGrid.setCell(3, PierDistanceColumn, ""); }, 2, "no distance" },
        { "off the section", [](ScourProjectText& t) { t.pierGrid.setCell(4, PierDistanceColumn, "400"); }, 3,
            "off the surveyed bridge section" },
        { "dry: behind the rising ground", [](ScourProjectText& t) { t.pierGrid.setCell(1, PierDistanceColumn, "-5"); },
            0, "no water at the pier" },
    };
    for (const Case& c : cases) {
        ScourProjectText t = testBridge();
        c.change(t);
        const PierRun r = run(t);
        ASSERT_EQ(r.table.rows.size(), 4u) << c.what;
        const BridgePierRow& row = r.table.rows[static_cast<std::size_t>(c.row)];
        EXPECT_FALSE(row.computed) << c.what;
        EXPECT_NE(row.note.find(c.reason), std::string::npos) << c.what << ": " << row.note;
        EXPECT_TRUE(std::isnan(row.elevation)) << c.what;
        // A per-pier width stands in for the bridge's.
        if (std::string(c.what) == "no width") {
            t.pierGrid.setCell(1, PierWidthColumn, "3");
            EXPECT_TRUE(run(t).table.rows[0].computed);
        }
    }
    // A pier-type text that is not a number stops the computation with the
    // field's name, as the run's other input errors do.
    ScourProjectText t = testBridge();
    t.pierK3 = "1.1x";
    EXPECT_THROW(
        {
            try {
                run(t);
            } catch (const Error& e) {
                EXPECT_STREQ(e.what(), "Error in input: Bed condition factor K3");
                throw;
            }
        },
        Error);
}

// The computed elevation goes into a blank elevation cell or one that still
// holds the last computed value; a typed one is kept and the row says so.
TEST(BridgePiers, ComputedElevationsFillTheGridTypedOnesAreKept)
{
    ScourProjectText t = testBridge();
    // A project made from a model holds "?" for an elevation still to come:
    // the run reads past it and the computation fills it.
    t.pierGrid.setCell(4, PierElevationColumn, "?");
    PierRun r = run(t);
    ASSERT_TRUE(writePierElevations(t, r.table));
    EXPECT_EQ(t.pierGrid.cell(4, PierElevationColumn), FormatNumber(10, 2, r.table.rows[3].elevation));
    const std::string first = FormatNumber(10, 2, r.table.rows[0].elevation);
    EXPECT_EQ(t.pierGrid.cell(1, PierElevationColumn), first);
    EXPECT_EQ(t.pierGrid.cell(1, PierComputedColumn), first);
    EXPECT_FALSE(writePierElevations(t, r.table)); // again: nothing changes

    // A new water surface: the computed cells follow, the typed one stays.
    t.pierGrid.setCell(2, PierElevationColumn, "77.5");
    t.usWS = "104.5";
    r = run(t);
    ASSERT_TRUE(writePierElevations(t, r.table));
    EXPECT_EQ(t.pierGrid.cell(1, PierElevationColumn), FormatNumber(10, 2, r.table.rows[0].elevation));
    EXPECT_NE(t.pierGrid.cell(1, PierElevationColumn), first);
    EXPECT_EQ(t.pierGrid.cell(2, PierElevationColumn), "77.5");
    EXPECT_EQ(t.pierGrid.cell(2, PierComputedColumn), FormatNumber(10, 2, r.table.rows[1].elevation));
    EXPECT_TRUE(r.table.rows[1].typedElevationKept);
    EXPECT_FALSE(r.table.rows[0].typedElevationKept);

    // The report's table carries every pier and the kept typed elevation.
    const std::vector<std::string> lines = bridgePierReportLines(r.table, UnitOption::English);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    for (const char* id : { "1 P1", "2 P2", "3 P3", "4 P4" })
        EXPECT_NE(text.find(id), std::string::npos) << id;
    EXPECT_NE(text.find("typed elevation kept"), std::string::npos);
    EXPECT_NE(text.find(FormatNumber(10, 2, r.table.rows[2].elevation)), std::string::npos);
}
