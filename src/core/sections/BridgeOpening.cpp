#include "sections/BridgeOpening.h"

#include "readers/Channel.h"
#include "support/Error.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace scour {

namespace {

constexpr double Touch = 0.0001; // a deck point this close above the ground rests on it

void requireTwoPoints(int count, const char* message)
{
    if (count < 2)
        RaiseError(message);
}

// The part [p, q] of [a, b] where the linear function f (fa at a, fb at b)
// is above zero; none when it is nowhere.
std::optional<std::pair<double, double>> positivePart(double a, double b, double fa, double fb)
{
    if (fa <= 0.0 && fb <= 0.0)
        return std::nullopt;
    if (fa >= 0.0 && fb >= 0.0)
        return std::pair { a, b };
    const double cross = a + (b - a) * fa / (fa - fb);
    return fa > 0.0 ? std::pair { a, cross } : std::pair { cross, b };
}

double lineAt(double a, double b, double fa, double fb, double x)
{
    return b > a ? fa + (fb - fa) * (x - a) / (b - a) : fa;
}

// The polyline's Y at the two ends of the piece [X0, X1], taken on the one
// segment that covers the piece: at a vertical step (two points at one
// station, an abutment face or a wall in the ground) each side keeps its
// own value. Beyond the polyline's ends its end values hold.
std::pair<double, double> onPiece(const TVertList& line, double x0, double x1)
{
    const double mid = (x0 + x1) / 2.0;
    const std::vector<TVertix>& v = line.Vertices();
    for (size_t i = 0; i + 1 < v.size(); ++i)
        if (v[i + 1].X > v[i].X && v[i].X <= mid && mid <= v[i + 1].X)
            return { lineAt(v[i].X, v[i + 1].X, v[i].Y, v[i + 1].Y, x0),
                lineAt(v[i].X, v[i + 1].X, v[i].Y, v[i + 1].Y, x1) };
    const double end = line.GetYAtX(1, mid);
    return { end, end };
}

// The geometry every measure of the opening walks: the ground, the deck's
// underside (raised to the ground at the deck points, with vertices at the
// bank stations) and the deck's own low chord.
struct OpeningGeometry {
    TVertList ground;
    TVertList underside;
    TVertList lowChord;
    double first = 0.0; // the section's ends: walls
    double last = 0.0;
    double leftBank = 0.0;
    double rightBank = 0.0;

    OpeningGeometry(const ActualSection& section, const DeckProfile& deck)
    {
        requireTwoPoints(section.PointCount(), "The section needs at least two points");
        requireTwoPoints(deck.PointCount(), "The deck needs at least two points");
        for (int k = 0; k < section.PointCount(); ++k)
            ground.AddVertex(section.Station[static_cast<size_t>(k)], section.Elevation[static_cast<size_t>(k)]);
        for (int k = 0; k < deck.PointCount(); ++k) {
            const auto i = static_cast<size_t>(k);
            const double g = ground.GetYAtX(1, deck.Station[i]);
            underside.AddVertex(deck.Station[i], g > deck.LowChord[i] ? g : deck.LowChord[i]);
            lowChord.AddVertex(deck.Station[i], deck.LowChord[i]);
        }
        leftBank = section.LeftBankSta;
        rightBank = section.RightBankSta;
        insertVertexAtStation(underside, leftBank);
        insertVertexAtStation(underside, rightBank);
        first = std::min(section.Station.front(), section.Station.back());
        last = std::max(section.Station.front(), section.Station.back());
    }

    bool touches(const TVertix& v) const { return v.Y - Touch <= ground.GetYAtX(1, v.X); }

    // The zone of an opening [u, v] between two underside vertices; none for
    // one that spans a bank (there is none once the banks are vertices).
    std::optional<ZoneIndex> zoneOf(double u, double v) const
    {
        if (u >= leftBank - Touch && v <= rightBank + Touch)
            return ZoneIndex::Channel;
        if (v <= leftBank + Touch)
            return ZoneIndex::Left;
        if (u >= rightBank - Touch)
            return ZoneIndex::Right;
        return std::nullopt;
    }

    // Every opening of the deck clipped to the section's walls, with its zone.
    template <typename Visit> void forEachOpening(Visit visit) const
    {
        for (int i = 0; i + 1 < underside.Count(); ++i) {
            const TVertix& a = underside.Vertex(i);
            const TVertix& b = underside.Vertex(i + 1);
            if (touches(a) && touches(b))
                continue; // embankment or abutment
            const auto zone = zoneOf(a.X, b.X);
            if (!zone)
                continue;
            const double u = std::max(a.X, first);
            const double v = std::min(b.X, last);
            if (v > u)
                visit(*zone, u, v);
        }
    }

    // The stations where the ground, the underside or the low chord bend
    // between U and V, with U and V: every piece between two of them is
    // straight in all three.
    std::vector<double> pieces(double u, double v) const
    {
        std::vector<double> xs = { u, v };
        for (const TVertList* line : { &ground, &underside, &lowChord })
            for (const TVertix& p : line->Vertices())
                if (p.X > u && p.X < v)
                    xs.push_back(p.X);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        return xs;
    }
};

struct Water {
    double area = 0.0;
    double topWidth = 0.0;
    double perimeter = 0.0;
};

// The water over [U, V] between the ground and the lower of the water
// surface and the underside.
Water waterUnderLid(const OpeningGeometry& g, double ws, double u, double v)
{
    Water w;
    const std::vector<double> xs = g.pieces(u, v);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const double x0 = xs[i], x1 = xs[i + 1];
        const auto [g0, g1] = onPiece(g.ground, x0, x1);
        const auto [d0, d1] = onPiece(g.underside, x0, x1);
        // The lid is the underside below the water surface, the surface above it.
        std::vector<double> cuts = { x0, x1 };
        if ((d0 - ws) * (d1 - ws) < 0.0)
            cuts.insert(cuts.begin() + 1, x0 + (x1 - x0) * (ws - d0) / (d1 - d0));
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double a = cuts[k], b = cuts[k + 1];
            const double ga = lineAt(x0, x1, g0, g1, a), gb = lineAt(x0, x1, g0, g1, b);
            const double da = lineAt(x0, x1, d0, d1, a), db = lineAt(x0, x1, d0, d1, b);
            const double ha = std::min(ws, da) - ga, hb = std::min(ws, db) - gb;
            const auto wet = positivePart(a, b, ha, hb);
            if (!wet)
                continue;
            const auto [p, q] = *wet;
            const double hp = std::max(0.0, lineAt(a, b, ha, hb, p)), hq = std::max(0.0, lineAt(a, b, ha, hb, q));
            w.area += (hp + hq) / 2.0 * (q - p);
            w.topWidth += q - p;
            w.perimeter += std::hypot(q - p, lineAt(a, b, ga, gb, q) - lineAt(a, b, ga, gb, p));
            // Water pressing against the deck wets its underside too.
            if ((da + db) / 2.0 < ws)
                w.perimeter += std::hypot(q - p, lineAt(a, b, da, db, q) - lineAt(a, b, da, db, p));
        }
    }
    return w;
}

} // namespace

BridgeOpening bridgeOpening(
    const ActualSection& section, const DeckProfile& deck, const std::vector<OpeningPier>& piers, double waterSurface)
{
    const OpeningGeometry g(section, deck);
    BridgeOpening o;
    o.lowestLowChord = std::numeric_limits<double>::infinity();
    ZoneValues lowChordIntegral;
    g.forEachOpening([&](ZoneIndex zone, double u, double v) {
        const Water w = waterUnderLid(g, waterSurface, u, v);
        o.grossArea[zone] += w.area;
        o.grossTopWidth[zone] += w.topWidth;
        o.wettedPerimeter[zone] += w.perimeter;
        // The deck's own low chord where its underside stands above the ground.
        const std::vector<double> xs = g.pieces(u, v);
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const double x0 = xs[i], x1 = xs[i + 1];
            const auto [g0, g1] = onPiece(g.ground, x0, x1);
            const auto [d0, d1] = onPiece(g.underside, x0, x1);
            const auto open = positivePart(x0, x1, d0 - g0, d1 - g1);
            if (!open)
                continue;
            const auto [l0, l1] = onPiece(g.lowChord, x0, x1);
            const double lp = lineAt(x0, x1, l0, l1, open->first), lq = lineAt(x0, x1, l0, l1, open->second);
            o.openingLength[zone] += open->second - open->first;
            lowChordIntegral[zone] += (lp + lq) / 2.0 * (open->second - open->first);
            o.lowestLowChord = std::min({ o.lowestLowChord, lp, lq });
        }
    });
    for (const OpeningPier& pier : piers) {
        // The opening the pier stands in and the water at its station.
        std::optional<ZoneIndex> at;
        g.forEachOpening([&](ZoneIndex zone, double u, double v) {
            if (!at && pier.station >= u && pier.station <= v)
                at = zone;
        });
        if (!at)
            continue;
        const double depth
            = std::min(waterSurface, g.underside.GetYAtX(1, pier.station)) - g.ground.GetYAtX(1, pier.station);
        if (!(depth > 0.0))
            continue;
        o.pierWidth[*at] += pier.width;
        o.pierArea[*at] += pier.width * depth;
        o.wettedPerimeter[*at] += 2.0 * depth;
        ++o.pierCount[*at];
    }
    for (ZoneIndex z : AllZones) {
        o.topWidth[z] = std::max(0.0, o.grossTopWidth[z] - o.pierWidth[z]);
        o.area[z] = std::max(0.0, o.grossArea[z] - o.pierArea[z]);
        o.lowChord[z] = o.openingLength[z] > 0.0 ? lowChordIntegral[z] / o.openingLength[z]
                                                 : std::numeric_limits<double>::quiet_NaN();
    }
    if (!std::isfinite(o.lowestLowChord))
        o.lowestLowChord = std::numeric_limits<double>::quiet_NaN();
    return o;
}

ZoneValues splitByConveyance(const BridgeOpening& opening, const ZoneValues& n, double q)
{
    ZoneValues k;
    double total = 0.0;
    for (ZoneIndex z : AllZones) {
        const double a = opening.area[z];
        const double p = opening.wettedPerimeter[z];
        if (a > 0.0 && p > 0.0 && n[z] > 0.0)
            k[z] = a * std::pow(a / p, 2.0 / 3.0) / n[z];
        total += k[z];
    }
    ZoneValues split;
    if (total > 0.0)
        for (ZoneIndex z : AllZones)
            split[z] = q * k[z] / total;
    return split;
}

WeirFlow roadWeirFlow(const TVertList& highChord, double energyGrade, double coefficient)
{
    requireTwoPoints(highChord.Count(), "The deck needs at least two points");
    WeirFlow w;
    w.crest = highChord.Vertex(0).Y;
    double integral = 0.0;
    for (int i = 0; i + 1 < highChord.Count(); ++i) {
        const TVertix& a = highChord.Vertex(i);
        const TVertix& b = highChord.Vertex(i + 1);
        w.crest = std::min(w.crest, b.Y);
        if (!(b.X > a.X))
            continue;
        // The head H = E - z is straight along the piece; the integral of
        // H^1.5 over its part above zero is exact.
        const auto wet = positivePart(a.X, b.X, energyGrade - a.Y, energyGrade - b.Y);
        if (!wet)
            continue;
        const auto [p, q] = *wet;
        const double hp = std::max(0.0, energyGrade - lineAt(a.X, b.X, a.Y, b.Y, p));
        const double hq = std::max(0.0, energyGrade - lineAt(a.X, b.X, a.Y, b.Y, q));
        w.length += q - p;
        if (std::fabs(hq - hp) < 1e-12)
            integral += std::pow(hp, 1.5) * (q - p);
        else
            integral += (q - p) * (std::pow(hq, 2.5) - std::pow(hp, 2.5)) / (2.5 * (hq - hp));
    }
    w.discharge = coefficient * integral;
    return w;
}

} // namespace scour
