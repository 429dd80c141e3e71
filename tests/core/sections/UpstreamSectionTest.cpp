#include "sections/UpstreamSection.h"

#include "support/Error.h"

#include <gtest/gtest.h>

using namespace scour;

namespace {

UpstreamSectionText typedTool()
{
    UpstreamSectionText t = newUpstreamSectionText();
    const char* ground[][2] = { { "0", "10" }, { "10", "2" }, { "20", "0" }, { "30", "2" }, { "40", "10" } };
    for (int r = 0; r < 5; ++r) {
        t.sectionGrid.setCell(r + 1, 1, ground[r][0]);
        t.sectionGrid.setCell(r + 1, 2, ground[r][1]);
    }
    // The deck starts at 5; its low chord dips below the ground at 35.
    const char* deck[][3] = { { "5", "12", "8" }, { "35", "12", "1" } };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            t.deckGrid.setCell(r + 1, c + 1, deck[r][c]);
    return t;
}

void expectError(const UpstreamSectionText& t, const std::string& station, const char* message)
{
    try {
        computeUpstreamElevations(t, station);
        ADD_FAILURE() << message;
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), message);
    }
}

} // namespace

TEST(UpstreamSection, NewWindow)
{
    const UpstreamSectionText t = newUpstreamSectionText();
    EXPECT_EQ(t.sectionGrid.rowCount(), 501);
    EXPECT_EQ(t.deckGrid.cell(0, 3), "Low EL");
    EXPECT_EQ(t.sectionGrid.cell(0, 2), "Elevation");
    EXPECT_EQ(t.deckGrid.cell(500, 0), "500");
}

TEST(UpstreamSection, GroundAndDeckElevations)
{
    const UpstreamSectionText t = typedTool();
    struct {
        const char* station;
        const char* ground;
        const char* high;
        const char* low;
    } cases[] = {
        { "2", "8.40", "0.00", "0.00" }, // left of the deck, within the section
        { "20", "0.00", "12.00", "4.50" },
        { "35", "6.00", "12.00", "1.00" }, // the low chord as typed, not raised to the ground
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        const UpstreamElevationTexts r = computeUpstreamElevations(t, c.station);
        EXPECT_EQ(r.ground, c.ground);
        EXPECT_EQ(r.highChord, c.high);
        EXPECT_EQ(r.lowChord, c.low);
    }
}

TEST(UpstreamSection, Errors)
{
    UpstreamSectionText t = typedTool();
    expectError(t, "x", "Input station error");
    t.sectionGrid.setCell(3, 2, "");
    expectError(t, "10", "Input upstream section data error");
    t = typedTool();
    t.deckGrid.setCell(2, 3, "1..0");
    expectError(t, "10", "Input Deck Data error");
    t = typedTool();
    t.deckGrid.setCell(2, 1, "");
    expectError(t, "10", "The deck needs at least two points");
    t = typedTool();
    t.sectionGrid.setCell(2, 1, " ");
    expectError(t, "10", "The stream section needs at least two points");
}

TEST(UpstreamSection, ImportFromAOneBridgeModel)
{
    const THECRasGeometry g(std::string(SCOUR_TEST_DATA) + "/sections/scour/SCOUR.PRJ");
    UpstreamSectionText t = typedTool();
    clearUpstreamImport(t);
    EXPECT_EQ(t.deckGrid.cell(1, 1), "");
    fillUpstreamImport(t, importBridge(g, bridgeNumberFor(g, -1), BridgeSide::Upstream));
    EXPECT_EQ(t.sectionGrid.cell(18, 2), "20.42");
    EXPECT_EQ(t.deckGrid.cell(3, 3), "18.00");
    EXPECT_EQ(t.deckGrid.cell(7, 1), "");
    EXPECT_EQ(t.rightBank, "1515.4");
    EXPECT_EQ(t.n.channel(), "0.032");
    EXPECT_EQ(computeUpstreamElevations(t, "1300").lowChord, "18.00");
}
