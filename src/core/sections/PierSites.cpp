#include "sections/PierSites.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace scour {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The segment of the points (X, Y) that holds x (the first one; at a
// vertical step the one before it), or -1 outside them.
int segmentAt(const std::vector<double>& xs, double x)
{
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        if (x >= std::min(xs[i], xs[i + 1]) && x <= std::max(xs[i], xs[i + 1]))
            return static_cast<int>(i);
    return -1;
}

// The straight line of segment I at x.
double onSegment(const std::vector<double>& xs, const std::vector<double>& ys, int i, double x)
{
    const double a = xs[i], b = xs[i + 1];
    if (b == a)
        return std::min(ys[i], ys[i + 1]);
    return ys[i] + (ys[i + 1] - ys[i]) * (x - a) / (b - a);
}

// Straight between the points (X, Y) that hold x; NaN outside them.
double between(const std::vector<double>& xs, const std::vector<double>& ys, double x)
{
    const int i = segmentAt(xs, x);
    if (i >= 0)
        return onSegment(xs, ys, i, x);
    if (xs.size() == 1 && x == xs.front())
        return ys.front();
    return NaN;
}

// The ground and the deck's underside as straight lines over one stretch
// between cuts, taken from the segments that hold its middle (so that a
// vertical step at its end belongs to the stretch on its side).
struct Stretch {
    const ActualSection& section;
    const DeckProfile& deck;
    int ground = -1, lid = -1;
    Stretch(const ActualSection& s, const DeckProfile& d, double middle)
        : section(s)
        , deck(d)
        , ground(segmentAt(s.Station, middle))
        , lid(d.PointCount() == 0 ? -2 : segmentAt(d.Station, middle))
    {
    }
    bool open() const { return ground >= 0 && lid != -1; }
    double groundAt(double x) const { return onSegment(section.Station, section.Elevation, ground, x); }
    double lowChordAt(double x) const
    {
        return lid == -2 ? std::numeric_limits<double>::infinity() : onSegment(deck.Station, deck.LowChord, lid, x);
    }
};

// Calls Piece(a, b, ya, yb) for every stretch of [X0, X1] over which the
// depth runs straight from ya to yb, both >= 0.
void forEachPiece(const ActualSection& section, const DeckProfile& deck, double waterSurface, double x0, double x1,
    const std::function<void(double, double, double, double)>& piece)
{
    if (!(x1 > x0) || section.PointCount() < 2)
        return;
    std::vector<double> cuts { x0, x1 };
    for (double x : section.Station)
        if (x > x0 && x < x1)
            cuts.push_back(x);
    for (double x : deck.Station)
        if (x > x0 && x < x1)
            cuts.push_back(x);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    // Within a stretch the ground and the low chord are straight; the lid
    // bends where the low chord meets the water surface, and the depth
    // where the ground meets the lid.
    auto depthPiece = [&](const Stretch& line, double a, double b) {
        const double fa = std::min(waterSurface, line.lowChordAt(a)) - line.groundAt(a);
        const double fb = std::min(waterSurface, line.lowChordAt(b)) - line.groundAt(b);
        if (fa <= 0 && fb <= 0)
            return;
        if (fa >= 0 && fb >= 0) {
            piece(a, b, fa, fb);
            return;
        }
        const double xm = a + (b - a) * fa / (fa - fb); // where the depth is 0
        if (fa > 0)
            piece(a, xm, fa, 0.0);
        else
            piece(xm, b, 0.0, fb);
    };
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double a = cuts[i], b = cuts[i + 1];
        if (!(b > a))
            continue;
        // Beyond the section or the deck no water stands.
        const Stretch line(section, deck, 0.5 * (a + b));
        if (!line.open())
            continue;
        const double ca = line.lowChordAt(a) - waterSurface, cb = line.lowChordAt(b) - waterSurface;
        if (std::isfinite(ca) && std::isfinite(cb) && ((ca < 0 && cb > 0) || (ca > 0 && cb < 0))) {
            const double xm = a + (b - a) * ca / (ca - cb);
            depthPiece(line, a, xm);
            depthPiece(line, xm, b);
        } else {
            depthPiece(line, a, b);
        }
    }
}

} // namespace

double groundAt(const ActualSection& section, double x)
{
    return between(section.Station, section.Elevation, x);
}

double lowChordAt(const DeckProfile& deck, double x)
{
    if (deck.PointCount() == 0)
        return Infinity;
    return between(deck.Station, deck.LowChord, x);
}

double localDepth(const ActualSection& section, const DeckProfile& deck, double waterSurface, double x)
{
    // Off the section or beyond the deck (NaN) no water stands.
    const double lowChord = lowChordAt(deck, x), ground = groundAt(section, x);
    if (std::isnan(lowChord) || std::isnan(ground))
        return 0.0;
    const double depth = std::min(waterSurface, lowChord) - ground;
    return depth > 0 ? depth : 0.0;
}

double depthPowerIntegral(
    const ActualSection& section, const DeckProfile& deck, double waterSurface, double x0, double x1)
{
    // Over a stretch where y runs straight from ya to yb:
    // integral of y^(5/3) dx = h (yb^(8/3) - ya^(8/3)) / (8/3 (yb - ya)).
    double sum = 0.0;
    forEachPiece(section, deck, waterSurface, x0, x1, [&](double a, double b, double ya, double yb) {
        const double h = b - a;
        if (std::fabs(yb - ya) < 1e-12)
            sum += h * std::pow(0.5 * (ya + yb), 5.0 / 3.0);
        else
            sum += h * (std::pow(yb, 8.0 / 3.0) - std::pow(ya, 8.0 / 3.0)) / (8.0 / 3.0 * (yb - ya));
    });
    return sum;
}

double largestDepth(const ActualSection& section, const DeckProfile& deck, double waterSurface, double x0, double x1)
{
    double largest = 0.0;
    forEachPiece(section, deck, waterSurface, x0, x1, [&](double, double, double ya, double yb) {
        largest = std::max({ largest, ya, yb });
    });
    return largest;
}

int zoneAtStation(const ActualSection& section, double x)
{
    if (x < section.LeftBankSta)
        return 1;
    if (x > section.RightBankSta)
        return 3;
    return 2;
}

void zoneLimits(const ActualSection& section, int zone, double& x0, double& x1)
{
    const double first
        = section.Station.empty() ? 0.0 : *std::min_element(section.Station.begin(), section.Station.end());
    const double last
        = section.Station.empty() ? 0.0 : *std::max_element(section.Station.begin(), section.Station.end());
    switch (zone) {
    case 1:
        x0 = first;
        x1 = std::max(first, std::min(section.LeftBankSta, last));
        break;
    case 3:
        x0 = std::min(last, std::max(section.RightBankSta, first));
        x1 = last;
        break;
    default:
        x0 = std::max(first, section.LeftBankSta);
        x1 = std::min(last, section.RightBankSta);
        break;
    }
}

PierSite pierSite(const ActualSection& section, const DeckProfile& deck, double waterSurface, double station,
    const ZoneValues& zoneDischarge, PierHydraulicsChoice choice)
{
    PierSite site;
    site.station = station;
    site.zone = zoneAtStation(section, station);
    site.ground = groundAt(section, station);
    // The depth and velocity of the stations taken: the pier's own, or the
    // deepest of the channel (the local velocity grows with the depth, so the
    // largest lies there too).
    const int zone = choice == PierHydraulicsChoice::ChannelMaxima ? 2 : site.zone;
    double x0 = 0.0, x1 = 0.0;
    zoneLimits(section, zone, x0, x1);
    site.depth = choice == PierHydraulicsChoice::ChannelMaxima ? largestDepth(section, deck, waterSurface, x0, x1)
                                                               : localDepth(section, deck, waterSurface, station);
    const double integral = depthPowerIntegral(section, deck, waterSurface, x0, x1);
    site.velocity = integral > 0 ? zoneDischarge[zone] * std::pow(site.depth, 2.0 / 3.0) / integral : 0.0;
    return site;
}

} // namespace scour
