/*
 * Computes the zone flow geometry, discharge split and elevations of the "Actual Sections" tools,
 * and turns them into text for the tool windows. The numeric functions build a TgeneralChannel or
 * a bridge opening from the section's points. They read the zone results from that object only
 * after the call that fills them. The text functions divide the typed value by the unit factor to
 * reach feet, run the numeric function, and multiply back when formatting. The "Use as Input"
 * functions pair the shown texts with control names, and applyFieldTexts writes those pairs into
 * the project.
 */
#include "sections/SectionTools.h"

#include "readers/Channel.h"
#include "scour/ProjectFields.h"
#include "sections/BridgeOpening.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/VertList.h"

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
// A zone whose top width is at or below this has no meaningful average depth, so it shows "0.0"
// instead of dividing by a near-zero width.
constexpr double ZeroWidth = 0.0001;

// Each builder calls this before reading points, so a one-point or empty section or deck raises
// its message instead of producing a degenerate line.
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

// The bank stations go both into the points and into the channel, so the zones split at the same
// stations; the caller picks the slope and Manning n.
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
        // Takes the higher of the ground and the low chord, e.g. ground 102 with low chord 100
        // gives 102, so the underside never dips into the ground.
        underside.AddVertex(deck.Station[i], g > deck.LowChord[i] ? g : deck.LowChord[i]);
    }
    return underside;
}

// ParseDouble yields no value for text that is not a number; the caller's message then becomes the
// raised error.
double parseOr(const std::string& text, const char* message)
{
    const auto value = ParseDouble(text);
    if (!value)
        RaiseError(message);
    return *value;
}

std::string shown(double value, double factor)
{
    // Converts the internal value to display units before formatting with width 10 and 2 decimals.
    return FormatNumber(10, 2, value * factor);
}

} // namespace

ApproachFlowGeometry approachFlowGeometry(const ActualSection& section, double waterSurface)
{
    TgeneralChannel channel = sectionChannel(section, GeometrySlope, GeometryNLeft, GeometryNChannel, GeometryNRight);
    // FlowArea takes a depth above the thalweg, not an elevation: water surface 105 over a thalweg
    // at 98 gives 7. It sets the zone fields read below.
    channel.FlowArea(waterSurface - channel.ThalwegElevation());
    ApproachFlowGeometry result;
    result.topWidth = { { channel.TopWidthL, channel.TopWidthC, channel.TopWidthR } };
    result.area = { { channel.AreaL, channel.AreaC, channel.AreaR } };
    return result;
}

BridgeFlowGeometry bridgeFlowGeometry(const ActualSection& section, const DeckProfile& deck, double waterSurface)
{
    const BridgeOpening opening = bridgeOpening(section, deck, {}, waterSurface);
    BridgeFlowGeometry result;
    result.topWidth = opening.grossTopWidth;
    result.area = opening.grossArea;
    const double lb = section.LeftBankSta;
    const double rb = section.RightBankSta;
    TVertList underside = deckUnderside(groundPolyline(section), deck);
    // Vertices at both bank stations keep the zone boundaries on the underside; a bank outside the
    // deck raises "X out of range in InsertAtX".
    insertVertexAtStation(underside, lb);
    insertVertexAtStation(underside, rb);
    // Each low chord is read at the middle of its zone's flow. With a left bank at 100 and a left
    // top width of 40, the left zone is read at 80.
    result.lowChord.left() = underside.GetYAtX(0, lb - result.topWidth.left() / 2.0);
    result.lowChord.channel() = underside.GetYAtX(0, lb + result.topWidth.channel() / 2.0);
    result.lowChord.right() = underside.GetYAtX(0, rb + result.topWidth.right() / 2.0);
    return result;
}

DischargeDistribution dischargeDistribution(const ActualSection& section, double waterSurface, double q)
{
    TgeneralChannel channel = sectionChannel(section, DischargeSlope, section.nLeft, section.nChannel, section.nRight);
    // Replaces the starting slope with the energy slope that carries q, then fills EnergySlope and
    // the zone discharges read next.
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
    // The header gives 0 for a station outside the section or the deck.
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
    // Typed values are in display units, so dividing by the length factor brings the water surface
    // to feet, the unit the section is already in.
    const double ws = parseOr(waterSurfaceText, "Input error in water surface elevation") / fLength;
    // The section comes from the input reader: stations, elevations and
    // bank stations are in feet already.
    const ActualSection& s = section;
    FlowGeometryTexts texts;
    if (mode == FlowGeometryMode::Approach) {
        const ApproachFlowGeometry g = approachFlowGeometry(s, ws);
        for (ZoneIndex z : AllZones) {
            texts.topWidth[z] = shown(g.topWidth[z], fLength);
            // The average depth is the area over the top width: 200 sf over 50 ft gives 4.0 ft
            // before scaling.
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
    // The energy slope is a ratio, so it is shown without a unit factor.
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
    // z starts at 1 because the three names are given in left, channel, right order, matching the
    // zone indices.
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
    // Looks up each field by its control name and overwrites its text; an unknown name is handled
    // as projectField handles it.
    for (const auto& [name, text] : texts)
        fieldText(project, projectField(name)) = text;
}

} // namespace scour
