/*
 * Builds fixed test projects in place. englishBridge starts from newProjectText for the given
 * window kind and fills every field a run reads with options off. userGivesEverything and
 * addSurvey then change that same project, so they are called after it. userGivesEverything turns
 * on the user-supplied options and fills the fields they use. addSurvey fills the pier, section
 * and deck grids through fillGrid, which numbers rows and columns from 1.
 */
#pragma once
// Small realistic projects for the project tests: a three-zone river bridge
// at its 100-year flood, typed in English units.

#include "scour/ScourProjectText.h"

#include <initializer_list>
#include <ostream>
#include <string>

namespace scour {

// Readable gtest failures for zone rows.
inline void PrintTo(const ZoneTexts& t, std::ostream* os)
{
    *os << '"' << t.left() << "\" \"" << t.channel() << "\" \"" << t.right() << '"';
}

} // namespace scour

namespace scour::test {

inline ZoneTexts zt(const char* l, const char* c, const char* r)
{
    // The three texts are taken in order as left, channel and right, the same order PrintTo reads
    // them back.
    return ZoneTexts { { l, c, r } };
}

// Every field a run reads with all options off; valid.
inline ScourProjectText englishBridge(WindowKind kind = WindowKind::Abutment)
{
    // Any field not set below keeps the value newProjectText gives for this kind.
    ScourProjectText p = newProjectText(kind);
    p.projectName = "SR 42 over Mill Creek";
    p.projectNumber = "BR-2291  Q100";
    p.description1 = "Three-span prestressed girder bridge";
    p.description2 = "HEC-RAS run 2024-03, 100-year flood";
    p.safetyFactor = "1.0";
    p.Q1 = zt("1500", "9500", "1000");
    p.W1 = zt("250", "120", "180");
    p.y1 = zt("3.2", "11.5", "2.8");
    p.D50approach = zt("0.0016", "0.0066", "0.0016");
    p.bankSlopeZ = zt("2", "", "2.5");
    p.energySlope = "0.0012";
    p.dsWS = "104.6";
    p.Q2hecras = zt("900", "10400", "700");
    p.A2 = zt("420", "1350", "310");
    p.W2 = zt("90", "115", "70");
    p.lowChordDS = zt("110.5", "110.2", "110.5");
    p.setback = zt("90", "", "70");
    p.D50bridge = zt("0.0016", "0.0066", "0.0016");
    p.longTermChange = zt("0", "-0.5", "0");
    p.usWS = "105.1";
    p.lowChordUS = zt("110.6", "110.3", "110.6");
    p.skewAngle = zt("90", "", "80");
    p.lateralMigration = "No";
    // Only the abutment kind gets abutment type, X1 and X2; other kinds keep what newProjectText
    // gave them.
    if (kind == WindowKind::Abutment) {
        p.abutmentType = zt("Spill-through", "", "Vertical");
        p.X1 = zt("1", "", "0.8");
        p.X2 = zt("1", "", "1");
    }
    return p;
}

// Switches every "user gives" option on and fills the fields they show.
inline void userGivesEverything(ScourProjectText& p)
{
    ScourOptions& o = p.options;
    // A single chained assignment sets all six sources to User.
    o.shearSource = o.scourTypeSource = o.unitDischargeSource = o.criticalVelocitySource = o.k2Source = o.twoDVelocity
        = OptionSource::User;
    p.tauCritical = zt("0.02", "0.08", "0.02");
    p.tauBoundary = zt("0.15", "0.9", "0.12");
    p.scourType = zt("Clear Water", "Live Bed", "Clear Water");
    p.k2 = zt("0.59", "0.64", "0.59");
    p.q2 = zt("10", "90.4", "10");
    p.Vc2 = zt("1.9", "2.6", "1.9");
    p.Vface = zt("3.1", "", "2.7");
    p.Vave = zt("2.4", "", "2.2");
}

// Rows 1.. of Grid from column 1 on.
inline void fillGrid(TextGrid& grid, std::initializer_list<std::initializer_list<const char*>> rows)
{
    // Rows and columns both count from 1, so the third cell of the second row goes to setCell(2,
    // 3, ...).
    int r = 1;
    for (const auto& row : rows) {
        int c = 1;
        for (const char* cell : row)
            grid.setCell(r, c++, cell);
        ++r;
    }
}

// Three piers, a surveyed approach and bridge section and a deck profile.
inline void addSurvey(ScourProjectText& p)
{
    p.leftAbutmentOffset = "12";
    fillGrid(
        p.pierGrid, { { "Pier 1", "96.3", "60" }, { "Pier 2 (channel)", "88.9", "125" }, { "P3", "97.1", "190" } });
    fillGrid(p.approachGrid,
        { { "0", "106.2" }, { "150", "102.4" }, { "250", "101.8" }, { "262", "93.1" }, { "360", "92.4" },
            { "370", "101.5" }, { "550", "103.9" } });
    // The bank stations 250 and 370 are offsets that appear in the approach grid above.
    p.approachLeftBank = "250";
    p.approachRightBank = "370";
    p.approachN = zt("0.06", "0.035", "0.07");
    p.approachWS = "105.4";
    fillGrid(p.bridgeGrid,
        { { "0", "109.0" }, { "30", "101.9" }, { "90", "101.2" }, { "100", "93.4" }, { "205", "93.0" },
            { "215", "101.0" }, { "275", "102.2" }, { "300", "109.2" } });
    // The bridge banks 90 and 215 are offsets that appear in the bridge grid.
    p.bridgeLeftBank = "90";
    p.bridgeRightBank = "215";
    p.bridgeN = zt("0.05", "0.032", "0.05");
    // In the deck rows, the third value at offsets 0, 150 and 300 equals englishBridge's
    // downstream low chord (110.5, 110.2, 110.5).
    fillGrid(p.deckGrid, { { "0", "114.2", "110.5" }, { "150", "114.0", "110.2" }, { "300", "114.2", "110.5" } });
}

} // namespace scour::test
