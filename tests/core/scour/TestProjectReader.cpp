/*
 * Tests how readProject turns the text of a project (ScourProjectText) into numbers
 * (ScourProjectData) for one window kind. Each test starts from the englishBridge fixture,
 * sometimes adds userGivesEverything and addSurvey, changes one or a few texts, and then checks
 * either the derived values or the "Error in input: ..." message through expectError. The tests
 * cover depth derivation, SI-to-English conversion, the discharge and shape-factor checks, the
 * embankment angle range, the pier and section grids, the order in which fields are read, and the
 * culvert window's differences. readProject can also fill a ScourProjectData passed in, so the
 * tests show which values it keeps or leaves as they were.
 */
#include "scour/ProjectReader.h"

#include "../support/ExpectError.h"
#include "ProjectFixtures.h"
#include "scour/ProjectFields.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace scour;
using scour::test::addSurvey;
using scour::test::englishBridge;
using scour::test::userGivesEverything;
using scour::test::zt;

// Baseline with the bare fixture and no survey. The expected numbers give the rules: y0 is A2 / W2
// per zone. For the left zone, 420 / 90 = 4.667 plus the 0.5 rise is 5.167.
TEST(ProjectReader, ReadsAnEnglishProjectAndDerivesBridgeDepths)
{
    ScourProjectText p = englishBridge();
    const ScourProjectData d = readProject(p, WindowKind::Abutment);
    EXPECT_EQ(d.Q1.channel(), 9500.0);
    EXPECT_EQ(d.W1.left(), 250.0);
    EXPECT_EQ(d.Q2, d.Q2hecras); // blank overrides take the HEC-RAS values
    // The channel has no abutment, so its zone keeps 0 while the two sides get their parsed types.
    EXPECT_EQ(d.abutmentType.left(), AbutmentSpillThrough);
    EXPECT_EQ(d.abutmentType.right(), AbutmentVertical);
    EXPECT_EQ(d.abutmentType.channel(), 0.0);
    EXPECT_DOUBLE_EQ(d.X1overX2.right(), 0.8);
    EXPECT_EQ(d.lateralMigration, "No");
    EXPECT_FALSE(d.hasPiers);
    EXPECT_EQ(d.ApproachSection.PointCount(), 0);
    // y0 = A2 / W2; upstream depth adds the water surface rise.
    EXPECT_DOUBLE_EQ(d.y0.channel(), 1350.0 / 115.0);
    EXPECT_DOUBLE_EQ(d.usDepth.left(), (105.1 - 104.6) + 420.0 / 90.0);
    // Water below every low chord: no submergence.
    EXPECT_EQ(d.lowChordSubmergence, ZoneValues {});
    // Switches that are off leave their values untouched.
    EXPECT_EQ(d.tauCritical, ZoneValues {});
    EXPECT_EQ(d.liveBed, ZoneFlags {});
}

// The right zone has zero width and area, so instead of 0/0 it takes the channel's 1350 / 115.
// Submergence is the water surface minus the low chord, clamped at 0. With the surface at 104.6,
// the left low chord 104.0 gives 0.6, the channel's 104.6 gives 0, and the right's 105.0, above
// the water, gives 0 rather than a negative value.
TEST(ProjectReader, ZoneWithoutWidthTakesChannelDepthAndSubmergenceIsMeasuredFromTheLowChord)
{
    ScourProjectText p = englishBridge();
    p.W2.right() = "0";
    p.A2.right() = "0";
    p.lowChordDS = zt("104.0", "104.6", "105.0");
    const ScourProjectData d = readProject(p, WindowKind::Abutment);
    EXPECT_DOUBLE_EQ(d.y0.right(), 1350.0 / 115.0);
    EXPECT_NEAR(d.lowChordSubmergence.left(), 0.6, 1e-12);
    EXPECT_EQ(d.lowChordSubmergence.channel(), 0.0); // water surface at the low chord
    EXPECT_EQ(d.lowChordSubmergence.right(), 0.0);
}

// The left zone has no width, so it borrows the channel depth. That depth is itself 1350 / 0, so
// both come out non-finite. readProject does not throw for this, and the right zone's own 70 still
// gives a finite depth.
TEST(ProjectReader, ZeroChannelWidthGivesNonFiniteDepthWithoutError)
{
    ScourProjectText p = englishBridge();
    p.W2 = zt("0", "0", "70");
    const ScourProjectData d = readProject(p, WindowKind::Abutment);
    EXPECT_FALSE(std::isfinite(d.y0.left()));
    EXPECT_FALSE(std::isfinite(d.y0.channel()));
    EXPECT_TRUE(std::isfinite(d.y0.right()));
}

// In a metric project every dimensional value is divided by its factor: lengths and elevations by
// 0.3048, discharge by 0.02832, shear stress by 47.88, unit discharge by 0.09291 and area by
// 0.0929. This covers zone fields, pier rows, single fields and the survey grids alike.
TEST(ProjectReader, MetricValuesAreConvertedToEnglish)
{
    ScourProjectText p = englishBridge();
    userGivesEverything(p);
    addSurvey(p);
    p.options.unitOption = UnitOption::Metric;
    p.W1.left() = "10";
    // Row 1, column 1 is the first approach point's station, so 30.48 m becomes Station[0] = 100
    // ft.
    p.approachGrid.setCell(1, 1, "30.48");
    const ScourProjectData d = readProject(p, WindowKind::Abutment);
    EXPECT_DOUBLE_EQ(d.W1.left(), 10 / 0.3048);
    EXPECT_DOUBLE_EQ(d.Q1.channel(), 9500 / 0.02832);
    EXPECT_DOUBLE_EQ(d.tauCritical.channel(), 0.08 / 47.88);
    EXPECT_DOUBLE_EQ(d.Vc2.left(), 1.9 / 0.3048);
    EXPECT_DOUBLE_EQ(d.q2.channel(), 90.4 / 0.09291);
    EXPECT_DOUBLE_EQ(d.A2.channel(), 1350 / 0.0929);
    EXPECT_DOUBLE_EQ(d.Vface.right(), 2.7 / 0.3048);
    EXPECT_DOUBLE_EQ(d.piers[0].pierScourElevation, 96.3 / 0.3048);
    EXPECT_DOUBLE_EQ(d.leftAbutmentOffset, 12 / 0.3048);
    EXPECT_DOUBLE_EQ(d.ApproachSection.Station[0], 100.0); // 30.48 m
    EXPECT_DOUBLE_EQ(d.ApproachSection.LeftBankSta, 250 / 0.3048);
    EXPECT_DOUBLE_EQ(d.BridgeDeck.LowChord[1], 110.2 / 0.3048);
    EXPECT_DOUBLE_EQ(d.approachWS, 105.4 / 0.3048);
    // Dimensionless values and angles stay as typed.
    EXPECT_EQ(d.k2.channel(), 0.64);
    EXPECT_EQ(d.skewAngle.right(), 80.0);
    EXPECT_EQ(d.energySlope, 0.0012);
    EXPECT_EQ(d.ApproachSection.nChannel, 0.035);
}

// Scour type texts are matched without regard to case, and a leading "Live" is enough. "clear
// water" gives false while "LIVE BED" and "Live" give true.
TEST(ProjectReader, UserChoicesAreRead)
{
    ScourProjectText p = englishBridge();
    userGivesEverything(p);
    p.scourType = zt("clear water", "LIVE BED", "Live");
    const ScourProjectData d = readProject(p, WindowKind::Abutment);
    EXPECT_EQ(d.liveBed, (ZoneFlags { { false, true, true } }));
    EXPECT_EQ(d.tauBoundary.channel(), 0.9);
    EXPECT_EQ(d.Vave.left(), 2.4);
    // Only the left and right average velocities are read, so the channel zone stays 0.
    EXPECT_EQ(d.Vave.channel(), 0.0);
}

// The HEC-RAS split is 900 / 10400 / 700. A blank channel override takes the HEC-RAS 10400, while
// the two sides take 1000 and 600. The total stays 12000, so the override total check passes.
TEST(ProjectReader, OverrideDischargesReplaceTheirZonesOnly)
{
    ScourProjectText p = englishBridge();
    p.Q2override = zt("1000", "", "600");
    const ScourProjectData d = readProject(p, WindowKind::Abutment);
    EXPECT_EQ(d.Q2, (ZoneValues { { 1000, 10400, 600 } }));
}

TEST(ProjectReader, DischargeTotalChecks)
{
    // Each case sets only the overrides. A null error means readProject must return without
    // throwing.
    struct Case {
        ZoneTexts overrides;
        const char* error; // nullptr: passes
    };
    // The override total must match the HEC-RAS total of 12000 within under 1 cfs. An excess of
    // 0.5 passes and an excess of 1 fails. A different split with the same total passes, and
    // whitespace-only overrides count as blank.
    const Case cases[] = {
        { zt("900.5", "", ""), nullptr }, // 0.5 cfs off: rounding
        { zt("901", "", ""), "Error in input: Override total discharge not equals to HECRAS total discharge" },
        { zt("", "10399", "701"), nullptr }, // same total, another split
        { zt(" ", " ", " "), nullptr }, // blanks take the HEC-RAS values
    };
    for (const Case& c : cases) {
        ScourProjectText p = englishBridge();
        p.Q2override = c.overrides;
        if (c.error)
            expectError([&] { readProject(p, WindowKind::Abutment); }, c.error);
        else
            EXPECT_NO_THROW(readProject(p, WindowKind::Abutment));
    }

    // The HEC-RAS discharge under the bridge must not exceed the approach total by 1 cfs. With the
    // channel raised, 10401 is refused and 10400.9 is let through.
    ScourProjectText p = englishBridge();
    p.Q2hecras.channel() = "10401";
    expectError([&] { readProject(p, WindowKind::Abutment); },
        "Error in input: Total discharge under structure is larger than total approach discharge");
    p.Q2hecras.channel() = "10400.9";
    EXPECT_NO_THROW(readProject(p, WindowKind::Abutment));

    // The tolerance is in cfs also for an SI project: 0.03 cms is 1.06 cfs.
    ScourProjectText si = englishBridge();
    // SI overrides are converted before the check: 0.03 / 0.02832 = 1.059 cfs is refused, while
    // 0.02 / 0.02832 = 0.706 cfs passes.
    si.options.unitOption = UnitOption::Metric;
    si.Q2override = zt("900.03", "", "");
    expectError([&] { readProject(si, WindowKind::Abutment); },
        "Error in input: Override total discharge not equals to HECRAS total discharge");
    si.Q2override = zt("900.02", "", "");
    EXPECT_NO_THROW(readProject(si, WindowKind::Abutment));
}

// The channel text of X1 and X2 is blank, so only the left and right ratios X1/X2 are checked
// against the limit 1.0001.
TEST(ProjectReader, ShapeFactorRatioCheck)
{
    struct Case {
        const char* x1l;
        const char* x2l;
        const char* x1r;
        const char* x2r;
        bool fails;
    };
    // Worked ratios: 1.0001 sits exactly at the limit and passes, 1.01 fails, and 2 / 1.5 = 1.33
    // fails. An infinite ratio fails and a 0/0 NaN also fails. A minus-infinite ratio passes
    // because it is not above the limit.
    const Case cases[] = {
        { "1", "1", "1", "1", false }, { "1.0001", "1", "0", "1", false }, { "1.01", "1", "1", "1", true },
        { "1", "1", "2", "1.5", true }, { "1", "1", "1", "0", true }, // X2 = 0: infinite ratio
        { "0", "0", "1", "1", true }, // 0/0: no ratio
        { "-3", "0", "1", "1", false }, // minus infinity is not above 1.0001
    };
    for (const Case& c : cases) {
        ScourProjectText p = englishBridge();
        p.X1 = zt(c.x1l, "", c.x1r);
        p.X2 = zt(c.x2l, "", c.x2r);
        if (c.fails)
            expectError([&] { readProject(p, WindowKind::Abutment); }, "Error in input: x1/x2 larger than 1");
        else
            EXPECT_NO_THROW(readProject(p, WindowKind::Abutment)) << c.x1l << " " << c.x2r;
    }
}

// HEC-RAS writes 0 for a bridge without skew; read as an embankment angle it
// would make the abutment scour vanish (Ke = 0), so it is refused with the
// value and the rule, in both windows.
TEST(ProjectReader, EmbankmentAngleMustLieBetweenZeroAndHalfATurn)
{
    // Builds the full refusal message. The side is named and the value is repeated as typed, with
    // the surrounding spaces trimmed, as the " 0.0 " case shows.
    auto refused = [](const std::string& side, const std::string& value) {
        return "Error in input: " + side + " embankment angle (" + value
            + " degrees: the angle between the embankment and the flow must be above 0 and below 180; 90 is "
              "perpendicular to the flow)";
    };
    // Both ends of the open range are refused (0 and 180), while 0.5 and 179.9 pass. With a bad
    // left of 270 and a bad right of 0, only the left is named, so the left angle is checked
    // first. A text that is not a number gets the short message without the range.
    const struct {
        const char* left;
        const char* right;
        std::string message; // empty: accepted
    } cases[] = {
        { "90", "0.5", "" }, { "179.9", "30", "" }, { "0", "90", refused("Left", "0") },
        { " 0.0 ", "90", refused("Left", "0.0") }, { "90", "-15", refused("Right", "-15") },
        { "90", "180", refused("Right", "180") }, { "270", "0", refused("Left", "270") },
        { "90", "x", "Error in input: Right embankment angle" }, // not a number: the plain message
    };
    for (WindowKind kind : { WindowKind::Abutment, WindowKind::Culvert })
        for (const auto& c : cases) {
            ScourProjectText p = englishBridge(kind);
            p.skewAngle = zt(c.left, "", c.right);
            // An accepted angle is stored in degrees just as typed, so it must equal std::stod of
            // the left text.
            if (c.message.empty())
                EXPECT_EQ(readProject(p, kind).skewAngle.left(), std::stod(c.left)) << c.left;
            else
                expectError([&] { readProject(p, kind); }, c.message);
        }
}

// Any non-blank answer is kept verbatim. Whitespace alone is refused.
TEST(ProjectReader, LateralMigrationNeedsAnyAnswer)
{
    ScourProjectText p = englishBridge();
    p.lateralMigration = "Possibly";
    EXPECT_EQ(readProject(p, WindowKind::Abutment).lateralMigration, "Possibly");
    p.lateralMigration = "   ";
    expectError([&] { readProject(p, WindowKind::Abutment); }, "Error in input: Future lateral migration");
}

// Row 3's blank elevation ends the pier list. Row 4, with a valid elevation but a junk distance,
// is therefore never parsed and raises no error, which leaves two piers.
TEST(ProjectReader, PierListEndsAtFirstBlankElevation)
{
    ScourProjectText p = englishBridge();
    addSurvey(p);
    p.pierGrid.setCell(3, PierElevationColumn, " ");
    p.pierGrid.setCell(4, PierElevationColumn, "90");
    p.pierGrid.setCell(4, PierDistanceColumn, "junk");
    const ScourProjectData d = readProject(p, WindowKind::Abutment);
    ASSERT_EQ(d.piers.size(), 2u);
    EXPECT_TRUE(d.hasPiers);
    EXPECT_EQ(d.piers[1].pierId, "Pier 2 (channel)");
    EXPECT_EQ(d.piers[1].pierDistance, 125.0);

    // Only the first 50 rows are piers.
    ScourProjectText many = englishBridge();
    // Fifty-two rows are filled with valid piers, and the count is cut at 50.
    for (int r = 1; r <= 52; ++r) {
        many.pierGrid.setCell(r, PierElevationColumn, "95");
        many.pierGrid.setCell(r, PierDistanceColumn, std::to_string(r * 5));
    }
    EXPECT_EQ(readProject(many, WindowKind::Abutment).piers.size(), 50u);
}

// With no survey points, the blank water surface, the junk left bank and the blank bridge n values
// are never parsed. The LeftBankSta already in d is left untouched. A deck row with a station is
// still read on its own.
TEST(ProjectReader, SectionsWithoutPointsReadNoBankData)
{
    ScourProjectText p = englishBridge();
    p.approachWS = "";
    p.approachLeftBank = "not read";
    p.bridgeN = zt("", "", "");
    p.deckGrid.setCell(1, StationColumn, "10");
    p.deckGrid.setCell(1, HighChordColumn, "114");
    p.deckGrid.setCell(1, LowChordColumn, "110");
    ScourProjectData d;
    d.ApproachSection.LeftBankSta = 77.0;
    readProject(p, WindowKind::Abutment, d);
    EXPECT_EQ(d.ApproachSection.PointCount(), 0);
    EXPECT_EQ(d.ApproachSection.LeftBankSta, 77.0); // kept
    EXPECT_EQ(d.BridgeSection.PointCount(), 0);
    EXPECT_EQ(d.BridgeDeck.PointCount(), 1);
}

// The blank station in row 4 ends the bridge section after 3 points. Row 5's bad elevation is past
// that end, so it is never parsed. The deck is read separately and also has 3 points.
TEST(ProjectReader, BlankStationEndsASection)
{
    ScourProjectText p = englishBridge();
    addSurvey(p);
    p.bridgeGrid.setCell(4, StationColumn, "");
    p.bridgeGrid.setCell(5, ElevationColumn, "not read");
    ActualSection bridge;
    DeckProfile deck;
    ReadBridgeSection(p, bridge, deck);
    EXPECT_EQ(bridge.PointCount(), 3);
    EXPECT_EQ(bridge.RightBankSta, 215.0);
    EXPECT_EQ(bridge.nChannel, 0.032);
    EXPECT_EQ(deck.PointCount(), 3);
    EXPECT_EQ(deck.HighChord[2], 114.2);

    // An approach section whose first station is blank reads no points and also leaves nLeft as it
    // was, so the Manning values are read only when points exist.
    ActualSection approach;
    approach.nLeft = 0.5;
    p.approachGrid.setCell(1, StationColumn, "  ");
    ReadApproachSection(p, approach);
    EXPECT_EQ(approach.PointCount(), 0);
    EXPECT_EQ(approach.nLeft, 0.5);
}

// Each case spoils one section input of a surveyed project. The same message must come both from
// readProject and from the section reader called directly.
TEST(ProjectReader, SectionErrors)
{
    struct Case {
        void (*spoil)(ScourProjectText&);
        const char* message;
    };
    // The "1,5" and "3e" cases show that the whole text must parse as a number, with no comma
    // decimal and no dangling exponent.
    const Case cases[] = {
        { [](ScourProjectText& p) { p.approachGrid.setCell(2, StationColumn, "x"); },
            "Error in input: Actual approach section point station" },
        { [](ScourProjectText& p) { p.approachGrid.setCell(2, ElevationColumn, ""); },
            "Error in input: Actual approach section point elevation" },
        { [](ScourProjectText& p) { p.approachLeftBank = "a"; },
            "Error in input: Actual approach section left bank pt#" },
        { [](ScourProjectText& p) { p.approachRightBank = ""; }, "Error in input: Actual approach section right pt#" },
        { [](ScourProjectText& p) { p.approachN.right() = "n"; }, "Error in input: Manning n approach right overbank" },
        { [](ScourProjectText& p) { p.bridgeGrid.setCell(1, StationColumn, "1,5"); },
            "Error in input: Actual bridge section point station" },
        { [](ScourProjectText& p) { p.bridgeGrid.setCell(8, ElevationColumn, "-"); },
            "Error in input: Actual bridge section point elevation" },
        { [](ScourProjectText& p) { p.bridgeLeftBank = "?"; }, "Error in input: Actual bridge section left bank pt#" },
        { [](ScourProjectText& p) { p.bridgeRightBank = "?"; },
            "Error in input: Actual bridge section right bank pt#" },
        { [](ScourProjectText& p) { p.bridgeN.left() = ""; }, "Error in input: Manning n bridge left overbank" },
        { [](ScourProjectText& p) { p.bridgeN.channel() = "o"; }, "Error in input: Manning n bridge channel" },
        { [](ScourProjectText& p) { p.deckGrid.setCell(3, StationColumn, "3e"); },
            "Error in input: Actual bridge deck point station" },
        { [](ScourProjectText& p) { p.deckGrid.setCell(1, HighChordColumn, ""); },
            "Error in input: Actual bridge deck high chord elevation" },
        { [](ScourProjectText& p) { p.deckGrid.setCell(2, LowChordColumn, "low"); },
            "Error in input: Actual bridge deck low chord elevation" },
    };
    for (const Case& c : cases) {
        ScourProjectText p = englishBridge();
        addSurvey(p);
        c.spoil(p);
        expectError([&] { readProject(p, WindowKind::Abutment); }, c.message);
        // The direct reader to call is chosen by whether the message mentions the approach
        // section. Every other message belongs to the bridge section or the deck.
        const bool approach = std::string(c.message).find("approach") != std::string::npos;
        if (approach) {
            ActualSection s;
            expectError([&] { ReadApproachSection(p, s); }, c.message);
        } else {
            ActualSection s;
            DeckProfile deck;
            expectError([&] { ReadBridgeSection(p, s, deck); }, c.message);
        }
    }
}

// Every field the reader parses, made unreadable one at a time with every
// option on, names itself in the message.
TEST(ProjectReader, EveryFieldNamesItselfWhenMalformed)
{
    // Each pair holds a control name and the field name the message must carry after "Error in
    // input: ".
    const std::pair<const char*, const char*> cases[] = {
        { "QLEd", "Approach left overbank discharge" },
        { "QCEd", "Approach channel discharge" },
        { "QREd", "Approach right overbank discharge" },
        { "WLEd", "Approach left overbank top flow width" },
        { "WCEd", "Approach channel top flow width" },
        { "WREd", "Approach right overbank top flow width" },
        { "d1LEd", "Approach left overbank average flow depth" },
        { "d1CEd", "Approach channel average flow depth" },
        { "d1REd", "Approach right overbank average flow depth" },
        { "WSELEd", "Water surface elevation at downstream side of the bridge" },
        { "WSELUEd", "Water surface elevation upstream side of bridge" },
        { "Q2hLEd", "HECRAS discharge under bridge at left bank" },
        { "Q2hCEd", "HECRAS discharge under bridge at channel" },
        { "Q2hREd", "HECRAS discharge under bridge at right bank" },
        { "Q2oLEd", "Override discharge under bridge at left bank" },
        { "Q2oCEd", "Override discharge under bridge at channel" },
        { "Q2oREd", "Override discharge under bridge at right bank" },
        { "SFEd", "Abutment scour depth safety factor" },
        { "D50LEd", "Approach left overbank median soil particle size" },
        { "D50CEd", "Approach channel median soil particle size" },
        { "D50REd", "Approach right overbank median soil particle size" },
        { "TcLEd", "Approach left overbank critical shear stress" },
        { "TcCEd", "Approach channel critical shear stress" },
        { "TcREd", "Approach right overbank critical shear stress" },
        { "T1LEd", "Approach left overbank boundary shear stress" },
        { "T1CEd", "Approach channel boundary shear stress" },
        { "T1REd", "Approach right overbank boundary shear stress" },
        { "ComboBox1", "Approach left overbank scour type" },
        { "ComboBox2", "Approach channel scour type" },
        { "ComboBox3", "Approach right overbank scour type" },
        { "ThetaLEd", "Sediment transport parameter at left overbank" },
        { "ThetaCEd", "Sediment transport parameter at channel" },
        { "ThetaREd", "Sediment transport parameter at right overbank" },
        { "ZLEd", "Average left bank slope in the vicinity of the bridge" },
        { "ZREd", "Average right bank slope in the vicinity of the bridge" },
        { "SEd", "Energy slope (S) at the approach section" },
        { "ALEd", "Waterway area normal to flow at left overbank" },
        { "AcEd", "Waterway area normal to flow at channel" },
        { "ArEd", "Waterway area normal to flow at right overbank" },
        { "ComboBox4", "Bridge left abutment type" },
        { "ComboBox5", "Bridge right abutment type" },
        { "X1LEd", "Abutment shape factor X1 at left" },
        { "X1REd", "Abutment shape factor X1 at right" },
        { "X2LEd", "Abutment shape factor X2 at left" },
        { "X2REd", "Abutment shape factor X2 at right" },
        { "DegradeLEd", "Long term gradation change at left overbank" },
        { "DegradeCEd", "Long term gradation change at channel" },
        { "DegradeREd", "Long term gradation change at right overbank" },
        { "SetbackLEd", "Bridge left abutment setback from edge of channel" },
        { "SetbackREd", "Bridge right abutment setback from edge of channel" },
        { "SkewLEd", "Left embankment angle" },
        { "SkewREd", "Right embankment angle" },
        { "WBLEd", "Under bridge left overbank top flow width" },
        { "WBCEd", "Under bridge channel top flow width" },
        { "WBREd", "Under bridge right overbank top flow width" },
        { "HdLEd", "Left overbank low chord elevation at downstream side" },
        { "HdCEd", "Channel low chord elevation at downstream side" },
        { "HdREd", "Right overbank low chord elevation at downstream side" },
        { "HcLEd", "Left overbank low chord elevation at upstream side" },
        { "HcCEd", "Channel low chord elevation at upstream side" },
        { "HcREd", "Right overbank low chord elevation at upstream side" },
        { "D50BLEd", "Bridge left overbank median soil particle size" },
        { "D50BCEd", "Bridge channel median soil particle size" },
        { "D50BREd", "Bridge right overbank median soil particle size" },
        { "Q2LEd", "Bridge left overbank unit width discharge" },
        { "Q2CEd", "Bridge channel unit width discharge" },
        { "Q2REd", "Bridge right overbank unit width discharge" },
        { "VCLEd", "Bridge left overbank critical velocity" },
        { "VCCEd", "Bridge channel critical velocity" },
        { "VCREd", "Bridge right overbank critical velocity" },
        { "VfaceLEd", "2-D computed velocity at left abutment face" },
        { "VFaceREd", "2-D computed velocity at right abutment face" },
        { "VaveLEd", "Average velocity at left side in portion of bridge section" },
        { "VaveREd", "Average velocity at right side in portion of bridge section" },
        { "LAbutOffEd", "Spill-through abutment to left water edge" },
        { "WSELAEd", "Approach section water surface elevation" },
    };
    for (const auto& [control, name] : cases) {
        ScourProjectText p = englishBridge();
        userGivesEverything(p);
        addSurvey(p);
        // fieldText returns the text stored for the field looked up by its control name. "1..2" is
        // written there so that exactly one field fails, and every option is on, so that field is
        // surely read.
        fieldText(p, projectField(control)) = "1..2";
        expectError([&] { readProject(p, WindowKind::Abutment); }, std::string("Error in input: ") + name);
    }
}

// A blank number field counts as malformed. The left abutment offset is the exception: left blank,
// it reads as 0.
TEST(ProjectReader, BlankNumberFieldsAreErrorsExceptTheOptionalOnes)
{
    ScourProjectText p = englishBridge();
    p.D50bridge.right() = "";
    expectError([&] { readProject(p, WindowKind::Abutment); },
        "Error in input: Bridge right overbank median soil particle size");

    ScourProjectText q = englishBridge();
    q.leftAbutmentOffset = " ";
    EXPECT_EQ(readProject(q, WindowKind::Abutment).leftAbutmentOffset, 0.0);
}

// The second field of each pair is spoiled first and the first field last, so the order of
// assignment cannot decide which field is named. Only the reader's own order decides.
TEST(ProjectReader, FirstBadFieldInReadingOrderIsNamed)
{
    // Pairs of bad fields; the first of each pair is read first.
    const std::pair<const char*, const char*> cases[] = {
        { "d1REd", "WSELEd" },
        { "WSELUEd", "Q2hLEd" },
        { "Q2oREd", "SFEd" },
        { "SFEd", "D50LEd" },
        { "ThetaREd", "ZLEd" },
        { "SEd", "ALEd" },
        { "ArEd", "ComboBox4" },
        { "X2REd", "DegradeLEd" },
        { "SkewREd", "WBLEd" },
        { "HdREd", "HcLEd" },
        { "D50BREd", "Q2LEd" },
        { "VCREd", "VfaceLEd" },
        { "VaveREd", "LAbutOffEd" },
    };
    for (const auto& [first, second] : cases) {
        ScourProjectText p = englishBridge();
        userGivesEverything(p);
        fieldText(p, projectField(second)) = "bad";
        fieldText(p, projectField(first)) = "bad";
        // The expected message is built from the first field's error number through
        // inputErrorMessage, the same lookup the reader uses.
        expectError([&] { readProject(p, WindowKind::Abutment); }, inputErrorMessage(projectField(first).errorNumber));
    }
    // The discharge checks come before the safety factor is read.
    ScourProjectText p = englishBridge();
    p.safetyFactor = "";
    p.Q2override.left() = "5000";
    expectError([&] { readProject(p, WindowKind::Abutment); },
        "Error in input: Override total discharge not equals to HECRAS total discharge");
}

// The energy slope fails partway through. Values read before it, such as D50 and the bank slopes,
// are already stored in d. A2, which is read after the slope, stays at its default.
TEST(ProjectReader, ValuesReadBeforeAFailureStay)
{
    ScourProjectText p = englishBridge();
    p.energySlope = "steep";
    ScourProjectData d;
    expectError(
        [&] { readProject(p, WindowKind::Abutment, d); }, "Error in input: Energy slope (S) at the approach section");
    EXPECT_EQ(d.D50approach.channel(), 0.0066);
    EXPECT_EQ(d.bankSlopeZ.right(), 2.5);
    EXPECT_EQ(d.A2, ZoneValues {});
}

// The numbers passed are error numbers that choose the message: 24 names the approach right
// overbank scour type, and 25 and 26 name the left and right abutment types. In the abutment
// window, vertical is 1, wingwall 2 and spill-through 3, all matched without regard to case. In
// the culvert window, rectangular is 1 and arched 2, and each window refuses the other's names.
TEST(ProjectReader, TypeParsers)
{
    EXPECT_TRUE(parseScourType("live bed", 22));
    EXPECT_FALSE(parseScourType("Clear", 23));
    expectError([] { parseScourType("", 24); }, "Error in input: Approach right overbank scour type");
    EXPECT_EQ(parseStructureType("vertical wall", WindowKind::Abutment, 25), 1);
    EXPECT_EQ(parseStructureType("WINGWALL", WindowKind::Abutment, 25), 2);
    EXPECT_EQ(parseStructureType("Spill-through", WindowKind::Abutment, 26), 3);
    expectError([] { parseStructureType("Rectangular", WindowKind::Abutment, 26); },
        "Error in input: Bridge right abutment type");
    EXPECT_EQ(parseStructureType("rectangular", WindowKind::Culvert, 25), 1);
    EXPECT_EQ(parseStructureType("Arched", WindowKind::Culvert, 25), 2);
    expectError(
        [] { parseStructureType("Vertical", WindowKind::Culvert, 25); }, "Error in input: Bridge left abutment type");
}

// In the culvert window, X1 and X2 are not read, so junk and zeros raise no shape-factor error and
// X1overX2 stays zero.
TEST(ProjectReader, CulvertDifferences)
{
    ScourProjectText p = englishBridge(WindowKind::Culvert);
    userGivesEverything(p);
    p.abutmentType.left() = "Arched";
    p.X1 = zt("junk", "", "5"); // not read in the culvert window
    p.X2 = zt("0", "", "0");
    // The left and right zones both get 0.6, the value the channel's 104.0 gives against the 104.6
    // surface. Their own 110.5 is above the water and, under the abutment rule, would give 0.
    p.lowChordDS = zt("110.5", "104.0", "110.5");
    const ScourProjectData d = readProject(p, WindowKind::Culvert);
    EXPECT_EQ(d.abutmentType.left(), CulvertArched);
    EXPECT_EQ(d.abutmentType.right(), CulvertRectangular); // the hidden box
    EXPECT_EQ(d.X1overX2, ZoneValues {});
    EXPECT_EQ(d.liveBed, ZoneFlags {}); // the user's "Live Bed" becomes clear water
    EXPECT_NEAR(d.lowChordSubmergence.left(), 0.6, 1e-12);
    EXPECT_NEAR(d.lowChordSubmergence.right(), 0.6, 1e-12);

    // Scour type texts are still checked in the culvert window even though live bed is never set,
    // so an unknown word is refused. A culvert type outside rectangular and arched, such as "Box",
    // is refused for the right side too.
    p.scourType.channel() = "gravel";
    expectError([&] { readProject(p, WindowKind::Culvert); }, "Error in input: Approach channel scour type");
    p.scourType.channel() = "Live Bed";
    p.abutmentType.right() = "Box";
    expectError([&] { readProject(p, WindowKind::Culvert); }, "Error in input: Bridge right abutment type");
}
