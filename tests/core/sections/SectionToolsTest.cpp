#include "sections/SectionTools.h"

#include "scour/ProjectFields.h"
#include "support/Error.h"
#include "support/VertList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace scour;

namespace {

// Overbanks falling to the bank points at 10 and 30, thalweg at 20.
ActualSection vSection()
{
    ActualSection s;
    s.Station = { 0, 10, 20, 30, 40 };
    s.Elevation = { 10, 2, 0, 2, 10 };
    s.LeftBankSta = 10;
    s.RightBankSta = 30;
    s.nLeft = 0.08;
    s.nChannel = 0.035;
    s.nRight = 0.08;
    return s;
}

// Underside at 8 over the channel, resting on the ground at both ends:
// H = (0,10) (5,6) (10,8) (30,8) (35,6) (40,10) once raised to the ground.
DeckProfile deck()
{
    DeckProfile d;
    d.Station = { 0, 5, 10, 30, 35, 40 };
    d.HighChord = { 12, 12, 12, 12, 12, 12 };
    d.LowChord = { 0, 0, 8, 8, 0, 0 };
    return d;
}

ZoneArray<std::string> zones(const char* l, const char* c, const char* r)
{
    return { { l, c, r } };
}

void expectError(const std::function<void()>& f, const char* message)
{
    try {
        f();
        ADD_FAILURE() << "no error, expected " << message;
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), message);
    }
}

} // namespace

TEST(FlowGeometryTool, ApproachSection)
{
    struct Case {
        const char* ws;
        ZoneArray<std::string> widths, depths;
    } cases[] = {
        { "-1", zones("0.00", "0.00", "0.00"), zones("0.0", "0.0", "0.0") },
        { "1", zones("0.00", "10.00", "0.00"), zones("0.0", "0.50", "0.0") },
        { "6", zones("5.00", "20.00", "5.00"), zones("2.00", "5.00", "2.00") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ws);
        const FlowGeometryTexts t
            = computeFlowGeometry(FlowGeometryMode::Approach, vSection(), {}, c.ws, UnitOption::English);
        EXPECT_EQ(t.topWidth, c.widths);
        EXPECT_EQ(t.depthOrArea, c.depths);
        EXPECT_EQ(t.lowChord, zones("", "", ""));
    }
}

TEST(FlowGeometryTool, MetricUnitsConvertTheTypedValues)
{
    // The section is in feet after reading, its bank stations too; the
    // water surface is typed in metres.
    const FlowGeometryTexts t
        = computeFlowGeometry(FlowGeometryMode::Approach, vSection(), {}, "1.8288", UnitOption::Metric);
    EXPECT_EQ(t.topWidth, zones("1.52", "6.10", "1.52"));
    EXPECT_EQ(t.depthOrArea, zones("0.61", "1.52", "0.61"));
}

TEST(FlowGeometryTool, BridgeSection)
{
    // Below the underside everywhere: the open water of the ground; the
    // stretches where the deck rests on the ground are skipped.
    FlowGeometryTexts t = computeFlowGeometry(FlowGeometryMode::Bridge, vSection(), deck(), "6", UnitOption::English);
    EXPECT_EQ(t.topWidth, zones("5.00", "20.00", "5.00"));
    EXPECT_EQ(t.depthOrArea, zones("10.00", "100.00", "10.00"));
    EXPECT_EQ(t.lowChord, zones("7.00", "8.00", "7.00"));

    // Above the underside: the area stops at it (channel 160 - 20; left
    // 25 of ground less 10 above the sloping underside).
    t = computeFlowGeometry(FlowGeometryMode::Bridge, vSection(), deck(), "9", UnitOption::English);
    EXPECT_EQ(t.topWidth, zones("5.00", "20.00", "5.00"));
    EXPECT_EQ(t.depthOrArea, zones("15.00", "140.00", "15.00"));

    // A segment with one end on the ground is still measured.
    DeckProfile open = deck();
    open.LowChord = { 0, 8, 8, 8, 8, 0 };
    const BridgeFlowGeometry g = bridgeFlowGeometry(vSection(), open, 9);
    EXPECT_DOUBLE_EQ(g.area.left(), (9 - 6) * 0.5 * 3.75 - (9 - 8) * 0.5 * 2.5 + 20);
    EXPECT_DOUBLE_EQ(g.topWidth.left(), 3.75 + 5);
}

// Where the ground stands above the deck's low chord there is no opening:
// the waterway area of each zone is the area between the ground and the lower
// of the water surface and the underside, never below zero. The reference
// integrates that depth by brute force over each zone.
TEST(FlowGeometryTool, NoNegativeWaterwayUnderADeckOnTheGround)
{
    // A bank hump at station 14 rises to 9, above a low chord of 8.
    ActualSection hump;
    hump.Station = { 0, 10, 14, 20, 30, 40 };
    hump.Elevation = { 10, 4, 9, 0, 4, 10 };
    hump.LeftBankSta = 14;
    hump.RightBankSta = 30;
    hump.nLeft = hump.nChannel = hump.nRight = 0.035;
    auto deckOf = [](std::vector<double> stations, std::vector<double> low) {
        DeckProfile d;
        d.Station = stations;
        d.LowChord = low;
        d.HighChord.assign(stations.size(), 12.0);
        return d;
    };
    const struct {
        const char* what;
        DeckProfile deck;
        double ws;
    } cases[] = {
        { "low chord through the hump", deckOf({ 0, 10, 20, 30, 40 }, { 8, 8, 8, 8, 8 }), 9.5 },
        { "low chord below the water, through the hump", deckOf({ 0, 10, 20, 30, 40 }, { 8, 8, 8, 8, 8 }), 7 },
        { "deck resting on the ground", deckOf({ 0, 10, 14, 20, 30, 40 }, { 10, 4, 9, 0, 4, 10 }), 9.5 },
        { "one span from the left overbank over the hump", deckOf({ 0, 12, 40 }, { 8, 8.5, 8 }), 9.5 },
    };
    for (const auto& c : cases) {
        const BridgeFlowGeometry g = bridgeFlowGeometry(hump, c.deck, c.ws);
        TVertList ground, underside;
        for (size_t i = 0; i < hump.Station.size(); ++i)
            ground.AddVertex(hump.Station[i], hump.Elevation[i]);
        // The underside is raised to the ground at the deck points.
        for (size_t i = 0; i < c.deck.Station.size(); ++i)
            underside.AddVertex(c.deck.Station[i], std::max(c.deck.LowChord[i], ground.GetYAtX(1, c.deck.Station[i])));
        const double bounds[] = { 0, 14, 30, 40 };
        for (int z = 1; z <= 3; ++z) {
            const int steps = 200000;
            const double a = bounds[z - 1], b = bounds[z], dx = (b - a) / steps;
            double area = 0.0, width = 0.0;
            for (int k = 0; k < steps; ++k) {
                const double x = a + (k + 0.5) * dx;
                const double depth = std::min(c.ws, underside.GetYAtX(1, x)) - ground.GetYAtX(1, x);
                if (depth > 0) {
                    area += depth * dx;
                    width += dx;
                }
            }
            EXPECT_GE(g.area[z], 0.0) << c.what << " zone " << z;
            EXPECT_NEAR(g.area[z], area, 1e-4) << c.what << " zone " << z;
            EXPECT_NEAR(g.topWidth[z], width, 1e-3) << c.what << " zone " << z;
        }
    }
}

TEST(DischargeTool, SplitsByConveyance)
{
    const DischargeTexts t = computeDischargeDistribution(vSection(), "6", "1000", UnitOption::English);
    // Q = S^(1/2) * sum of A R^(2/3) 1.486 / n
    const double pOver = std::sqrt(41.0);
    const double pChannel = 2 * std::sqrt(104.0);
    const double kOver = 10 * std::pow(10 / pOver, 2.0 / 3) * 1.486 / 0.08;
    const double kChannel = 100 * std::pow(100 / pChannel, 2.0 / 3) * 1.486 / 0.035;
    const double s = std::pow(1000 / (2 * kOver + kChannel), 2);
    EXPECT_NEAR(std::stod(t.energySlope), s, 5e-6);
    EXPECT_NEAR(std::stod(t.discharge.left()), 1000 * kOver / (2 * kOver + kChannel), 0.006);
    EXPECT_NEAR(std::stod(t.discharge.channel()), 1000 * kChannel / (2 * kOver + kChannel), 0.006);
    EXPECT_EQ(t.discharge.left(), t.discharge.right());

    for (const char* ws : { "0", "-3" }) {
        const DischargeTexts dry = computeDischargeDistribution(vSection(), ws, "1000", UnitOption::English);
        EXPECT_EQ(dry.energySlope, "0.00000");
        EXPECT_EQ(dry.discharge, zones("0.00", "0.00", "0.00"));
    }
}

TEST(GroundElevationTool, GroundAndDeck)
{
    struct Case {
        const char* station;
        const char* ground;
        const char* high;
        const char* low;
    } cases[] = {
        { "7.5", "4.00", "12.00", "7.00" },
        { "5", "6.00", "12.00", "6.00" }, // low chord below the ground shows the ground
        { "-5", "0.00", "0.00", "0.00" }, // left of the section and the deck
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        const GroundTexts t = computeGroundElevation(vSection(), deck(), c.station, UnitOption::English);
        EXPECT_EQ(t.ground, c.ground);
        EXPECT_EQ(t.highChord, c.high);
        EXPECT_EQ(t.lowChord, c.low);
    }
}

TEST(SectionTools, Errors)
{
    const auto e = UnitOption::English;
    ActualSection beyond = vSection();
    beyond.RightBankSta = 50;
    ActualSection before = vSection();
    before.LeftBankSta = -1;
    DeckProfile shortDeck = deck();
    shortDeck.Station.resize(1);
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        { [&] { computeFlowGeometry(FlowGeometryMode::Approach, vSection(), {}, "6,5", e); },
            "Input error in water surface elevation" },
        { [&] { computeDischargeDistribution(vSection(), "6", "", e); }, "Error input" },
        { [&] { computeDischargeDistribution(vSection(), "x", "10", e); }, "Error input" },
        { [&] { computeGroundElevation(vSection(), deck(), "abc", e); }, "Input error" },
        { [&] { computeDischargeDistribution(vSection(), "1", "1e12", e); }, "Error in GetVelocityAtQD" },
        { [&] { computeFlowGeometry(FlowGeometryMode::Approach, beyond, {}, "6", e); }, "X out of range in InsertAtX" },
        { [&] { computeFlowGeometry(FlowGeometryMode::Approach, before, {}, "6", e); }, "X out of range in InsertAtX" },
        { [&] { computeFlowGeometry(FlowGeometryMode::Approach, ActualSection {}, {}, "6", e); },
            "The section needs at least two points" },
        { [&] { computeFlowGeometry(FlowGeometryMode::Bridge, vSection(), shortDeck, "6", e); },
            "The deck needs at least two points" },
    };
    for (const auto& c : cases)
        expectError(c.call, c.message);
}

TEST(SectionTools, UseAsInputFillsTheOpeningWindowsFields)
{
    ScourProjectText project = newProjectText(WindowKind::Abutment);
    const FlowGeometryTexts approach
        = computeFlowGeometry(FlowGeometryMode::Approach, vSection(), {}, "6", UnitOption::English);
    applyFieldTexts(project, flowGeometryInputs(FlowGeometryMode::Approach, "6", approach));
    EXPECT_EQ(project.approachWS, "6");
    EXPECT_EQ(project.W1, zones("5.00", "20.00", "5.00"));
    EXPECT_EQ(project.y1, zones("2.00", "5.00", "2.00"));

    const FlowGeometryTexts bridge
        = computeFlowGeometry(FlowGeometryMode::Bridge, vSection(), deck(), "9", UnitOption::English);
    applyFieldTexts(project, flowGeometryInputs(FlowGeometryMode::Bridge, "9", bridge));
    EXPECT_EQ(project.dsWS, "9");
    EXPECT_EQ(project.W2, zones("5.00", "20.00", "5.00"));
    EXPECT_EQ(project.A2, zones("15.00", "140.00", "15.00"));
    EXPECT_EQ(project.lowChordDS, zones("7.00", "8.00", "7.00"));

    DischargeTexts q;
    q.discharge = zones("19.61", "960.79", "19.61");
    applyFieldTexts(project, dischargeInputs(q));
    EXPECT_EQ(project.Q1, zones("19.61", "960.79", "19.61"));
}
