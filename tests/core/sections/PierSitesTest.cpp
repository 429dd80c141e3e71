// The depth and the conveyance integral of the opening under a deck.

#include "sections/PierSites.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace scour;

namespace {

ActualSection section(std::vector<double> stations, std::vector<double> elevations, double left, double right)
{
    ActualSection s;
    s.Station = std::move(stations);
    s.Elevation = std::move(elevations);
    s.LeftBankSta = left;
    s.RightBankSta = right;
    return s;
}

// The integral of y^(5/3) by the midpoint rule on a fine grid.
double bruteForce(const ActualSection& s, const DeckProfile& d, double ws, double x0, double x1)
{
    const int n = 400000;
    const double h = (x1 - x0) / n;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += std::pow(localDepth(s, d, ws, x0 + (i + 0.5) * h), 5.0 / 3.0) * h;
    return sum;
}

} // namespace

// A jagged section under a deck whose underside dips into the water and
// rises over it again: the piecewise integral is the integral.
TEST(PierSites, IntegralOfTheOpeningIsExactPieceByPiece)
{
    const ActualSection s = section({ 0, 7, 15, 22, 40, 41, 60, 75, 90 }, { 12, 3, 5.5, 1, 1.2, 8, 2, 4, 13 }, 15, 60);
    DeckProfile d;
    d.Station = { -5, 30, 50, 80 };
    d.HighChord = { 14, 14, 14, 14 };
    d.LowChord = { 10, 6, 11, 9 };
    const double ws = 8.0;
    for (auto [x0, x1] : { std::pair { 0.0, 90.0 }, { 3.0, 44.0 }, { 15.0, 60.0 }, { 61.0, 89.0 } })
        EXPECT_NEAR(
            depthPowerIntegral(s, d, ws, x0, x1), bruteForce(s, d, ws, x0, x1), 1e-6 * bruteForce(s, d, ws, x0, x1))
            << x0 << ".." << x1;
    // Beyond the deck's last point the opening ends: no water there.
    d.Station = { -5, 30, 50, 70 };
    EXPECT_EQ(localDepth(s, d, ws, 80), 0.0);
    EXPECT_NEAR(depthPowerIntegral(s, d, ws, 0, 90), depthPowerIntegral(s, d, ws, 0, 70), 1e-12);
    // Without deck points the whole section is open; the ends are walls.
    const DeckProfile none;
    EXPECT_EQ(localDepth(s, none, ws, 50), ws - groundAt(s, 50));
    EXPECT_EQ(localDepth(s, none, ws, -1), 0.0);
    EXPECT_NEAR(depthPowerIntegral(s, none, ws, -10, 100), bruteForce(s, none, ws, 0, 90), 1e-3);
}

// The depth and velocity at a pier, and the channel maxima.
TEST(PierSites, LocalValuesAndChannelMaxima)
{
    // A rectangular channel 2 ft deeper in its middle third, no overbank water.
    const ActualSection s = section({ 0, 0, 30, 30, 60, 60, 90, 90 }, { 20, 10, 10, 8, 8, 10, 10, 20 }, 0, 90);
    const DeckProfile none;
    ZoneValues q;
    q[2] = 1000;
    const PierSite shallow = pierSite(s, none, 14, 15, q, PierHydraulicsChoice::LocalValues);
    const PierSite deep = pierSite(s, none, 14, 45, q, PierHydraulicsChoice::LocalValues);
    const double integral = 60 * std::pow(4.0, 5.0 / 3.0) + 30 * std::pow(6.0, 5.0 / 3.0);
    EXPECT_EQ(shallow.zone, 2);
    EXPECT_DOUBLE_EQ(shallow.depth, 4);
    EXPECT_NEAR(shallow.velocity, 1000 * std::pow(4.0, 2.0 / 3.0) / integral, 1e-12);
    EXPECT_NEAR(deep.velocity, 1000 * std::pow(6.0, 2.0 / 3.0) / integral, 1e-12);
    // The discharge is conveyed whole: the local unit discharges add up to Q.
    EXPECT_NEAR(60 * shallow.velocity * 4 + 30 * deep.velocity * 6, 1000, 1e-9);
    const PierSite maxima = pierSite(s, none, 14, 15, q, PierHydraulicsChoice::ChannelMaxima);
    EXPECT_DOUBLE_EQ(maxima.depth, 6);
    EXPECT_DOUBLE_EQ(maxima.velocity, deep.velocity);
    EXPECT_DOUBLE_EQ(maxima.ground, 10); // its own ground
}
