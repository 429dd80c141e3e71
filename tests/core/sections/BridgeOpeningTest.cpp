// The bridge opening against a brute-force integration over the section: the
// water between the ground and the lower of the water surface and the deck's
// underside, sampled every few thousandths of a foot, zone by zone, less the
// piers; its wetted perimeter; the discharge split by conveyance; the deck's
// own low chord averaged over each zone's opening. The integration knows
// nothing of the code's pieces: it only applies the definitions.

#include "sections/BridgeOpening.h"

#include "readers/HECRasGeometry.h"
#include "sections/HecRasImport.h"
#include "sections/SectionTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace scour;

namespace {

// Straight between the points, the end values beyond them; at a vertical
// step the value of the side X is approached from (Right: from the right).
double at(const std::vector<double>& xs, const std::vector<double>& ys, double x, bool right)
{
    if (x <= xs.front())
        return ys.front();
    if (x >= xs.back())
        return ys.back();
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const bool inside = right ? (xs[i] <= x && x < xs[i + 1]) : (xs[i] < x && x <= xs[i + 1]);
        if (inside && xs[i + 1] > xs[i])
            return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
    }
    return ys.back();
}

struct Brute {
    ZoneValues width, area, perimeter, pierWidth, pierArea, openLength, lowChord;
};

// The definitions, sampled: a deck point rests on the ground when its low
// chord is not above it (the underside is then the ground); a stretch
// between two deck points (the bank stations count as deck points) that both
// rest is closed; beyond the section's end points there is no water.
Brute bruteForce(const ActualSection& s, const DeckProfile& d, const std::vector<OpeningPier>& piers, double ws)
{
    auto ground = [&](double x) { return at(s.Station, s.Elevation, x, true); };
    // The underside: the low chord raised to the ground at each deck point,
    // straight between them; the bank stations are points of it too.
    std::vector<double> dx = d.Station, low = d.LowChord, under(d.Station.size());
    for (size_t k = 0; k < dx.size(); ++k)
        under[k] = std::max(low[k], ground(dx[k]));
    for (double bank : { s.LeftBankSta, s.RightBankSta }) {
        const auto pos = std::lower_bound(dx.begin(), dx.end(), bank);
        if (pos != dx.end() && std::fabs(*pos - bank) < 1e-4)
            continue;
        const auto i = pos - dx.begin();
        under.insert(under.begin() + i, at(dx, under, bank, true));
        low.insert(low.begin() + i, at(dx, low, bank, true));
        dx.insert(dx.begin() + i, bank);
    }
    std::vector<bool> rests(dx.size());
    for (size_t k = 0; k < dx.size(); ++k)
        rests[k] = under[k] - 1e-4 <= ground(dx[k]);
    auto zone = [&](double x) { return x < s.LeftBankSta ? 1 : x > s.RightBankSta ? 3 : 2; };
    // The deck interval of X (its left point's index), -1 outside the deck.
    auto interval = [&](double x) {
        for (size_t k = 0; k + 1 < dx.size(); ++k)
            if (dx[k] <= x && x < dx[k + 1])
                return static_cast<int>(k);
        return -1;
    };
    auto openAt = [&](double x) {
        const int k = interval(x);
        return k >= 0 && !(rests[static_cast<size_t>(k)] && rests[static_cast<size_t>(k) + 1]) && x >= s.Station.front()
            && x <= s.Station.back();
    };
    auto depth
        = [&](double x) { return openAt(x) ? std::max(0.0, std::min(ws, at(dx, under, x, true)) - ground(x)) : 0.0; };

    Brute b;
    const double first = std::min(s.Station.front(), d.Station.front());
    const double last = std::max(s.Station.back(), d.Station.back());
    const double step = (last - first) / 400000.0;
    for (double x = first + step / 2; x < last; x += step) {
        const int z = zone(x);
        const double h = depth(x);
        const double lid = at(dx, under, x, true);
        if (h > 0.0) {
            b.width[z] += step;
            b.area[z] += h * step;
            // The slopes at X itself: a vertical step (an abutment face)
            // is no part of the wetted perimeter.
            constexpr double e = 1e-7;
            const double dg = (ground(x + e) - ground(x - e)) / (2 * e) * step;
            b.perimeter[z] += std::hypot(step, dg);
            if (lid < ws)
                b.perimeter[z]
                    += std::hypot(step, (at(dx, under, x + e, true) - at(dx, under, x - e, true)) / (2 * e) * step);
        }
        if (openAt(x) && lid > ground(x)) {
            b.openLength[z] += step;
            b.lowChord[z] += at(d.Station, d.LowChord, x, true) * step;
        }
    }
    for (int z = 1; z <= 3; ++z)
        b.lowChord[z] = b.openLength[z] > 0 ? b.lowChord[z] / b.openLength[z] : std::nan("");
    for (const OpeningPier& p : piers) {
        const double h = depth(p.station);
        if (h > 0.0) {
            const int z = zone(p.station);
            b.pierWidth[z] += p.width;
            b.pierArea[z] += p.width * h;
            b.perimeter[z] += 2 * h;
        }
    }
    return b;
}

void expectNear(double got, double want, const std::string& what)
{
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << what << ": " << got;
        return;
    }
    EXPECT_NEAR(got, want, 1e-3 * std::max(1.0, std::fabs(want))) << what;
}

struct Case {
    std::string name;
    ActualSection section;
    DeckProfile deck;
    std::vector<OpeningPier> piers;
    double ws;
};

std::vector<Case> cases()
{
    std::vector<Case> list;
    // The test model: an embankment on both overbanks, the opening over the
    // channel only between vertical abutment faces, nine piers.
    const THECRasGeometry model
        = THECRasGeometry::ForGeometryFile(std::string(SCOUR_TEST_DATA) + "/sections/opening/OPENING.g01");
    const HecRasBridge bridge = model.ReadDownstreamBridge(1);
    std::vector<OpeningPier> piers;
    for (const HecRasPier& p : model.ReadPiers(1))
        piers.push_back({ p.Downstream.Station, 3.0 });
    list.push_back({ "channel opening, pressed against the low chord", actualSectionOf(bridge.Section),
        deckProfileOf(bridge), piers, 216.1 });
    list.push_back(
        { "channel opening, free surface", actualSectionOf(bridge.Section), deckProfileOf(bridge), piers, 211.5 });

    // A deck reaching past both ends of the surveyed section: the ends are
    // walls.
    Case walls;
    walls.name = "deck beyond the section's ends";
    walls.section.Station = { 0, 30, 50, 70, 100 };
    walls.section.Elevation = { 5, 2, -4, 2, 6 };
    walls.section.LeftBankSta = 30;
    walls.section.RightBankSta = 70;
    walls.section.nLeft = walls.section.nRight = 0.05;
    walls.section.nChannel = 0.03;
    walls.deck.Station = { -33.35, 120 };
    walls.deck.HighChord = { 12, 12 };
    walls.deck.LowChord = { 9, 9 };
    walls.ws = 7.5;
    list.push_back(walls);

    // A sloping low chord the water surface crosses, a pier on the left
    // overbank and one standing dry.
    Case slope;
    slope.name = "sloping low chord crossing the water surface";
    slope.section.Station = { 0, 10, 20, 30, 40, 60 };
    slope.section.Elevation = { 10, 3, 0, 1, 4, 9 };
    slope.section.LeftBankSta = 10;
    slope.section.RightBankSta = 30;
    slope.section.nLeft = 0.07;
    slope.section.nChannel = 0.035;
    slope.section.nRight = 0.06;
    slope.deck.Station = { 0, 2, 40, 60 };
    slope.deck.HighChord = { 12, 12, 12, 12 };
    slope.deck.LowChord = { 0, 9, 5, 0 };
    slope.piers = { { 6, 1.5 }, { 20, 2 }, { 1, 1 } };
    slope.ws = 6.5;
    list.push_back(slope);
    return list;
}

} // namespace

TEST(BridgeOpening, AgreesWithABruteForceIntegration)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const BridgeOpening o = bridgeOpening(c.section, c.deck, c.piers, c.ws);
        const Brute b = bruteForce(c.section, c.deck, c.piers, c.ws);
        for (int z = 1; z <= 3; ++z) {
            const std::string zone = " of zone " + std::to_string(z);
            expectNear(o.topWidth[z], b.width[z] - b.pierWidth[z], "top width" + zone);
            expectNear(o.area[z], b.area[z] - b.pierArea[z], "area" + zone);
            expectNear(o.pierWidth[z], b.pierWidth[z], "pier width" + zone);
            expectNear(o.wettedPerimeter[z], b.perimeter[z], "wetted perimeter" + zone);
            expectNear(o.openingLength[z], b.openLength[z], "opening length" + zone);
            expectNear(o.lowChord[z], b.lowChord[z], "low chord" + zone);
        }
        // The split by conveyance A R^(2/3) / n.
        const ZoneValues n { { c.section.nLeft, c.section.nChannel, c.section.nRight } };
        const ZoneValues split = splitByConveyance(o, n, 1000.0);
        double k[4] = {}, total = 0;
        for (int z = 1; z <= 3; ++z) {
            const double a = b.area[z] - b.pierArea[z];
            k[z] = a > 0 ? a * std::pow(a / b.perimeter[z], 2.0 / 3.0) / n[z] : 0.0;
            total += k[z];
        }
        for (int z = 1; z <= 3; ++z)
            expectNear(split[z], 1000.0 * k[z] / total, "discharge of zone " + std::to_string(z));
    }
}

TEST(BridgeOpening, TheTestModelByHand)
{
    // Under the low chord (214 ft) of the channel opening, section 5.44's
    // ground lies at 203.2 (stations 700 and 897), 196.2 (720, 877), 195.2
    // (800): 286 + 1464 + 1409.1 + 286 = 3445.1 sf; the nine 3-ft piers stand
    // in 163.09 ft of water altogether: 489.27 sf. The overbanks lie behind
    // the road embankment.
    const Case c = cases().front();
    const BridgeOpening o = bridgeOpening(c.section, c.deck, c.piers, c.ws);
    EXPECT_NEAR(o.grossArea.channel(), 3445.1, 1e-6);
    EXPECT_NEAR(o.area.channel(), 3445.1 - 489.27, 0.01);
    EXPECT_NEAR(o.topWidth.channel(), 197 - 27, 1e-9);
    EXPECT_EQ(o.pierCount.channel(), 9);
    EXPECT_EQ(o.topWidth.left(), 0.0);
    EXPECT_EQ(o.area.right(), 0.0);
    EXPECT_NEAR(o.lowChord.channel(), 214.0, 1e-9);
    EXPECT_TRUE(std::isnan(o.lowChord.left()));
    EXPECT_NEAR(o.lowestLowChord, 214.0, 1e-9);
    const ZoneValues split = splitByConveyance(o, { { 0.06, 0.035, 0.06 } }, 11278.33);
    EXPECT_EQ(split.left(), 0.0);
    EXPECT_NEAR(split.channel(), 11278.33, 1e-9);
}

TEST(BridgeOpening, TheFlowGeometryToolTakesTheSectionsEndsAsWalls)
{
    // Ground from station 0 under a deck from -33.35: no water left of 0.
    const Case walls = cases()[2];
    const BridgeFlowGeometry g = bridgeFlowGeometry(walls.section, walls.deck, walls.ws);
    // Left overbank 0..30: ground 5 -> 2, water at 7.5: 30 ft wide, depth
    // 2.5 to 5.5: 120 sf.
    EXPECT_NEAR(g.topWidth.left(), 30.0, 1e-9);
    EXPECT_NEAR(g.area.left(), 120.0, 1e-9);
}

TEST(RoadWeirFlow, BroadCrestedWeirOverTheRoad)
{
    // A crest at 216.93 from 50 to 1650, rising to 219.5 at 0 and 1700,
    // under an energy grade of 217.68: H = 0.75 over 1600 ft, and two
    // triangles of 14.59 ft where the head falls to 0: 2.6 (1600 0.75^1.5 +
    // 2 14.59 0.75^1.5 / 2.5) = 2721.67 cfs.
    TVertList crest;
    for (auto [x, z] : { std::pair { 0.0, 219.5 }, { 50.0, 216.93 }, { 1650.0, 216.93 }, { 1700.0, 219.5 } })
        crest.AddVertex(x, z);
    const WeirFlow w = roadWeirFlow(crest, 217.68, RoadWeirCoefficientEnglish);
    const double side = 50.0 * 0.75 / 2.57;
    EXPECT_NEAR(w.crest, 216.93, 1e-12);
    EXPECT_NEAR(w.length, 1600 + 2 * side, 1e-9);
    EXPECT_NEAR(w.discharge, 2.6 * (1600 * std::pow(0.75, 1.5) + 2 * side * std::pow(0.75, 1.5) / 2.5), 1e-6);
    EXPECT_EQ(roadWeirFlow(crest, 216.9, RoadWeirCoefficientEnglish).discharge, 0.0);
    EXPECT_NEAR(roadWeirFlow(crest, 217.68, RoadWeirCoefficientSI).discharge, w.discharge * 1.44 / 2.6, 1e-6);
}
