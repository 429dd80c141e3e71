#include "sections/SectionTools.h"

#include "scour/ProjectFields.h"
#include "sections/Channel.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/VertList.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace scour {

namespace {

// The flow geometry tool builds its channel with these; they do not affect
// areas and widths.
constexpr double GeometrySlope = 0.005;
constexpr double GeometryNLeft = 0.08;
constexpr double GeometryNChannel = 0.035;
constexpr double GeometryNRight = 0.08;
// The discharge tool starts its channel from this slope; GetVelocityAtQD
// replaces it by the energy slope that carries the discharge.
constexpr double DischargeSlope = 0.05;
constexpr double ZeroWidth = 0.0001;

void requireTwoPoints(int count, const char* message)
{
    if (count < 2)
        RaiseError(message);
}

TVertList groundPolyline(const ActualSection& section)
{
    requireTwoPoints(section.PointCount(), "The section needs at least two points");
    TVertList ground;
    for (int k = 0; k < section.PointCount(); ++k)
        ground.AddVertex(section.Station[static_cast<size_t>(k)], section.Elevation[static_cast<size_t>(k)]);
    return ground;
}

TgeneralChannel sectionChannel(const ActualSection& section, double slope, double nLeft, double nChannel, double nRight)
{
    requireTwoPoints(section.PointCount(), "The section needs at least two points");
    const TVertList points
        = buildChannelPoints(section.Station, section.Elevation, section.LeftBankSta, section.RightBankSta);
    return TgeneralChannel(points, section.LeftBankSta, section.RightBankSta, slope, nLeft, nChannel, nRight);
}

// The deck underside, never below the ground at the deck points.
TVertList deckUnderside(const TVertList& ground, const DeckProfile& deck)
{
    requireTwoPoints(deck.PointCount(), "The deck needs at least two points");
    TVertList underside;
    for (int k = 0; k < deck.PointCount(); ++k) {
        const auto i = static_cast<size_t>(k);
        const double g = ground.GetYAtX(1, deck.Station[i]);
        underside.AddVertex(deck.Station[i], g > deck.LowChord[i] ? g : deck.LowChord[i]);
    }
    return underside;
}

// Flow area and top width of the opening between the ground and the lower of
// the water surface and the deck underside over the stations U..V: where the
// ground stands above that lid (a deck resting on its embankment, a low chord
// on the ground) there is no opening, never a negative one. Both lines are
// straight between their vertices, so the stretch is cut at every vertex, at
// the underside's crossing of the water surface and at the lid's crossing of
// the ground, and each piece is integrated exactly.
struct Opening {
    double area = 0.0;
    double topWidth = 0.0;
};

Opening openingUnderDeck(const TVertList& ground, const TVertList& underside, double ws, double u, double v)
{
    std::vector<double> xs = { u, v };
    for (const TVertList* line : { &ground, &underside })
        for (const TVertix& p : line->Vertices())
            if (p.X > u && p.X < v)
                xs.push_back(p.X);
    std::sort(xs.begin(), xs.end());
    Opening o;
    auto add = [&](double x0, double x1, double h0, double h1) {
        // The part of the piece where the depth h (linear) is above zero.
        if (h0 <= 0.0 && h1 <= 0.0)
            return;
        if (h0 >= 0.0 && h1 >= 0.0) {
            o.area += (h0 + h1) / 2.0 * (x1 - x0);
            o.topWidth += x1 - x0;
            return;
        }
        const double wet = (x1 - x0) * std::max(h0, h1) / (std::abs(h0) + std::abs(h1));
        o.area += std::max(h0, h1) / 2.0 * wet;
        o.topWidth += wet;
    };
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const double x0 = xs[i], x1 = xs[i + 1];
        if (x1 - x0 <= 0.0)
            continue;
        const double g0 = ground.GetYAtX(1, x0), g1 = ground.GetYAtX(1, x1);
        const double d0 = underside.GetYAtX(1, x0), d1 = underside.GetYAtX(1, x1);
        // The lid is the underside below the water surface, the surface above it.
        std::vector<double> cuts = { x0, x1 };
        if ((d0 - ws) * (d1 - ws) < 0.0)
            cuts.insert(cuts.begin() + 1, x0 + (x1 - x0) * (ws - d0) / (d1 - d0));
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double a = cuts[k], b = cuts[k + 1];
            const double ga = g0 + (g1 - g0) * (a - x0) / (x1 - x0), gb = g0 + (g1 - g0) * (b - x0) / (x1 - x0);
            const double da = d0 + (d1 - d0) * (a - x0) / (x1 - x0), db = d0 + (d1 - d0) * (b - x0) / (x1 - x0);
            add(a, b, std::min(ws, da) - ga, std::min(ws, db) - gb);
        }
    }
    return o;
}

double parseOr(const std::string& text, const char* message)
{
    const auto value = ParseDouble(text);
    if (!value)
        RaiseError(message);
    return *value;
}

std::string shown(double value, double factor)
{
    return FormatNumber(10, 2, value * factor);
}

} // namespace

ApproachFlowGeometry approachFlowGeometry(const ActualSection& section, double waterSurface)
{
    TgeneralChannel channel = sectionChannel(section, GeometrySlope, GeometryNLeft, GeometryNChannel, GeometryNRight);
    channel.FlowArea(waterSurface - channel.ThalwegElevation());
    ApproachFlowGeometry result;
    result.topWidth = { { channel.TopWidthL, channel.TopWidthC, channel.TopWidthR } };
    result.area = { { channel.AreaL, channel.AreaC, channel.AreaR } };
    return result;
}

BridgeFlowGeometry bridgeFlowGeometry(const ActualSection& section, const DeckProfile& deck, double waterSurface)
{
    const double lb = section.LeftBankSta;
    const double rb = section.RightBankSta;
    const TVertList ground = groundPolyline(section);
    TVertList underside = deckUnderside(ground, deck);
    insertVertexAtStation(underside, lb);
    insertVertexAtStation(underside, rb);

    auto touches = [&](const TVertix& v) { return v.Y - 0.0001 <= ground.GetYAtX(1, v.X); };
    BridgeFlowGeometry result;
    for (int i = 0; i + 1 < underside.Count(); ++i) {
        const TVertix& a = underside.Vertex(i);
        const TVertix& b = underside.Vertex(i + 1);
        if (touches(a) && touches(b))
            continue; // embankment or abutment
        const double u = a.X;
        const double v = b.X;
        ZoneIndex zone;
        if (u >= lb - 0.0001 && v <= rb + 0.0001)
            zone = ZoneIndex::Channel;
        else if (v <= lb + 0.0001)
            zone = ZoneIndex::Left;
        else if (u >= rb - 0.0001)
            zone = ZoneIndex::Right;
        else
            continue; // an opening across a bank
        const Opening opening = openingUnderDeck(ground, underside, waterSurface, u, v);
        result.area[zone] += opening.area;
        result.topWidth[zone] += opening.topWidth;
    }
    result.lowChord.left() = underside.GetYAtX(0, lb - result.topWidth.left() / 2.0);
    result.lowChord.channel() = underside.GetYAtX(0, lb + result.topWidth.channel() / 2.0);
    result.lowChord.right() = underside.GetYAtX(0, rb + result.topWidth.right() / 2.0);
    return result;
}

DischargeDistribution dischargeDistribution(const ActualSection& section, double waterSurface, double q)
{
    TgeneralChannel channel = sectionChannel(section, DischargeSlope, section.nLeft, section.nChannel, section.nRight);
    channel.GetVelocityAtQD(q, waterSurface - channel.ThalwegElevation());
    DischargeDistribution result;
    result.energySlope = channel.EnergySlope;
    result.discharge = { { channel.QL, channel.QC, channel.QR } };
    return result;
}

GroundElevations groundElevations(const ActualSection& section, const DeckProfile& deck, double station)
{
    const TVertList ground = groundPolyline(section);
    requireTwoPoints(deck.PointCount(), "The deck needs at least two points");
    TVertList high;
    for (int k = 0; k < deck.PointCount(); ++k)
        high.AddVertex(deck.Station[static_cast<size_t>(k)], deck.HighChord[static_cast<size_t>(k)]);
    const TVertList low = deckUnderside(ground, deck);
    GroundElevations result;
    result.ground = ground.GetYAtX(0, station);
    result.highChord = high.GetYAtX(0, station);
    result.lowChord = low.GetYAtX(0, station);
    return result;
}

FlowGeometryTexts computeFlowGeometry(FlowGeometryMode mode, const ActualSection& section, const DeckProfile& deck,
    const std::string& waterSurfaceText, UnitOption units)
{
    const double fLength = unitFactor(UnitKind::Length, units);
    const double fArea = unitFactor(UnitKind::Area, units);
    const double ws = parseOr(waterSurfaceText, "Input error in water surface elevation") / fLength;
    // The section comes from the input reader: stations, elevations and
    // bank stations are in feet already.
    const ActualSection& s = section;
    FlowGeometryTexts texts;
    if (mode == FlowGeometryMode::Approach) {
        const ApproachFlowGeometry g = approachFlowGeometry(s, ws);
        for (ZoneIndex z : AllZones) {
            texts.topWidth[z] = shown(g.topWidth[z], fLength);
            texts.depthOrArea[z] = g.topWidth[z] <= ZeroWidth ? "0.0" : shown(g.area[z] / g.topWidth[z], fLength);
        }
    } else {
        const BridgeFlowGeometry g = bridgeFlowGeometry(s, deck, ws);
        for (ZoneIndex z : AllZones) {
            texts.topWidth[z] = shown(g.topWidth[z], fLength);
            texts.depthOrArea[z] = shown(g.area[z], fArea);
            texts.lowChord[z] = shown(g.lowChord[z], fLength);
        }
    }
    return texts;
}

DischargeTexts computeDischargeDistribution(const ActualSection& section, const std::string& waterSurfaceText,
    const std::string& dischargeText, UnitOption units)
{
    const double fLength = unitFactor(UnitKind::Length, units);
    const double fDischarge = unitFactor(UnitKind::Discharge, units);
    const double ws = parseOr(waterSurfaceText, "Error input") / fLength;
    const double q = parseOr(dischargeText, "Error input") / fDischarge;
    const DischargeDistribution d = dischargeDistribution(section, ws, q);
    DischargeTexts texts;
    texts.energySlope = FormatNumber(12, 5, d.energySlope);
    for (ZoneIndex z : AllZones)
        texts.discharge[z] = shown(d.discharge[z], fDischarge);
    return texts;
}

GroundTexts computeGroundElevation(
    const ActualSection& section, const DeckProfile& deck, const std::string& stationText, UnitOption units)
{
    const double fLength = unitFactor(UnitKind::Length, units);
    const double station = parseOr(stationText, "Input error") / fLength;
    const GroundElevations e = groundElevations(section, deck, station);
    return { shown(e.ground, fLength), shown(e.highChord, fLength), shown(e.lowChord, fLength) };
}

FieldTexts flowGeometryInputs(
    FlowGeometryMode mode, const std::string& waterSurfaceText, const FlowGeometryTexts& results)
{
    auto zones = [](FieldTexts& out, std::initializer_list<const char*> names, const ZoneArray<std::string>& texts) {
        int z = 1;
        for (const char* name : names)
            out.emplace_back(name, texts[z++]);
    };
    FieldTexts out;
    if (mode == FlowGeometryMode::Approach) {
        out.emplace_back("WSELAEd", waterSurfaceText);
        zones(out, { "WLEd", "WCEd", "WREd" }, results.topWidth);
        zones(out, { "d1LEd", "d1CEd", "d1REd" }, results.depthOrArea);
    } else {
        out.emplace_back("WSELEd", waterSurfaceText);
        zones(out, { "WBLEd", "WBCEd", "WBREd" }, results.topWidth);
        zones(out, { "ALEd", "AcEd", "ArEd" }, results.depthOrArea);
        zones(out, { "HdLEd", "HdCEd", "HdREd" }, results.lowChord);
    }
    return out;
}

FieldTexts dischargeInputs(const DischargeTexts& results)
{
    return { { "QLEd", results.discharge.left() }, { "QCEd", results.discharge.channel() },
        { "QREd", results.discharge.right() } };
}

void applyFieldTexts(ScourProjectText& project, const FieldTexts& texts)
{
    for (const auto& [name, text] : texts)
        fieldText(project, projectField(name)) = text;
}

} // namespace scour
