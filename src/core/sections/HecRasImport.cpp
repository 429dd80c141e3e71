/*
 * Builds the texts that a HEC-RAS geometry import writes into the scour project, from the model's
 * cross sections, bridge decks and piers. The picker helpers turn the geometry's section and
 * bridge records into list items, display texts and a parsed station with its list index. The
 * import functions then format points, bank stations and Manning n as grid and field texts,
 * refusing oversized grids and non-positive n. For the combined bridge and approach import, they
 * also find the abutment toes by sampling the low chord's height above the ground. The fill and
 * clear functions write those texts into the project, and they rely on the matching clear having
 * run first, because a fill writes only the rows it has.
 */
#include "sections/HecRasImport.h"

#include "scour/TextGrid.h"
#include "sections/SectionTools.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <tuple>

namespace scour {

namespace {

std::string gridNumber(double x)
{
    return FormatNumber(10, 2, x);
}

std::string fieldNumber(double x)
{
    return FormatNumberTrim(12, 4, x);
}

// Station: the river station as the geometry file writes it.
std::string pickerItem(const THECRasGeometry& geometry, int index, std::string station,
    const std::string& (THECRasGeometry::*reachOf)(int) const)
{
    // With a single reach the item is the bare station, so pickerApply then parses the whole item.
    if (!geometry.HasSeveralReaches())
        return station;
    const std::string& reach = (geometry.*reachOf)(index);
    return reach.empty() ? station : reach + ": " + station; // records before any "River Reach=" line
}

// A grid takes at most MaxGridRows rows: more is refused before any text is
// made for them.
void requireGridRoom(int rows, double riverStation, const std::string& what)
{
    // Exactly MaxGridRows rows is still accepted; only one more raises.
    if (rows > MaxGridRows)
        RaiseError("River station " + FormatNumberTrim(12, 4, riverStation) + ": the " + what + " has "
            + std::to_string(rows) + " points; a grid takes at most " + std::to_string(MaxGridRows));
}

} // namespace

std::string sectionPickerItem(const THECRasGeometry& geometry, int index)
{
    return pickerItem(geometry, index, geometry.SectionStationText(index), &THECRasGeometry::SectionReach);
}

std::string bridgePickerItem(const THECRasGeometry& geometry, int index)
{
    return pickerItem(geometry, index, geometry.BridgeStationText(index), &THECRasGeometry::BridgeReach);
}

std::vector<std::string> sectionPickerItems(const THECRasGeometry& geometry)
{
    std::vector<std::string> items;
    // Item i belongs to section list index i, so the index picked in the list is the index that
    // importSection reads.
    for (int i = 0; i < geometry.SectionStations().Count(); ++i)
        items.push_back(sectionPickerItem(geometry, i));
    return items;
}

std::vector<std::string> bridgePickerItems(const THECRasGeometry& geometry)
{
    std::vector<std::string> items;
    for (int i = 0; i < geometry.BridgeStations().Count(); ++i)
        items.push_back(bridgePickerItem(geometry, i));
    return items;
}

namespace {

// "Reach  station name" of a record, the station as the file writes it.
std::string recordText(const std::string& reach, const std::string& station, const std::string& name)
{
    // Without a reach, the text starts at the station with no leading blanks.
    std::string text = reach.empty() ? std::string() : reach + "  ";
    text += station;
    if (!name.empty())
        text += " " + name;
    return text;
}

} // namespace

std::string structureLabel(const THECRasGeometry& geometry, int index)
{
    const std::string& name = geometry.BridgeName(index);
    return std::string(geometry.BridgeIsCulvert(index) ? "culvert " : "bridge ") + geometry.BridgeStationText(index)
        + (name.empty() ? "" : " " + name);
}

std::vector<std::string> sectionPickerTexts(const THECRasGeometry& geometry)
{
    const int count = geometry.SectionStations().Count();
    // The marks of the sections beside each structure, in file order: the
    // one below a structure comes before the one above the next.
    std::vector<std::string> marks(static_cast<size_t>(count));
    // A negative section index means the structure has no neighbouring section on that side, and
    // nothing is marked; a second mark on one section is joined with "; ".
    auto mark = [&](int section, const std::string& text) {
        if (section < 0)
            return;
        std::string& m = marks[static_cast<size_t>(section)];
        m += (m.empty() ? "" : "; ") + text;
    };
    // SectionNearBridge takes the 1-based bridge number and structureLabel the 0-based index.
    // Because all downstream marks are added before any upstream mark, a section between two
    // structures reads "downstream of …; upstream of …" whatever the bridges' order.
    for (int b = 1; b <= geometry.BridgeStations().Count(); ++b) {
        const std::string label = structureLabel(geometry, b - 1);
        mark(geometry.SectionNearBridge(b, 1), "downstream of " + label);
    }
    for (int b = 1; b <= geometry.BridgeStations().Count(); ++b) {
        const std::string label = structureLabel(geometry, b - 1);
        mark(geometry.SectionNearBridge(b, -1), "upstream of " + label);
    }
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(count));
    // Texts are made in section order, so they stay one for one with sectionPickerItems.
    for (int i = 0; i < count; ++i) {
        std::string text
            = recordText(geometry.SectionReach(i), geometry.SectionStationText(i), geometry.SectionName(i));
        if (!marks[static_cast<size_t>(i)].empty())
            text += " (" + marks[static_cast<size_t>(i)] + ")";
        texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<std::string> bridgePickerTexts(const THECRasGeometry& geometry)
{
    std::vector<std::string> texts;
    for (int i = 0; i < geometry.BridgeStations().Count(); ++i)
        texts.push_back(recordText(geometry.BridgeReach(i), geometry.BridgeStationText(i), geometry.BridgeName(i)));
    return texts;
}

std::optional<double> parseRiverStation(std::string_view text)
{
    std::string_view station = text;
    // Trailing blanks are removed before the single '*', so "5.49* " becomes "5.49" and parses as
    // 5.49; blanks before the star are not removed.
    while (!station.empty() && station.back() == ' ')
        station.remove_suffix(1);
    if (!station.empty() && station.back() == '*')
        station.remove_suffix(1);
    return ParseDouble(station);
}

PickedStation pickerApply(const std::string& listText, int selectedIndex, const std::vector<std::string>& items)
{
    // A negative index (nothing selected) or one past the items is refused before any item is
    // read.
    if (IsBlank(listText) || selectedIndex < 0 || selectedIndex >= static_cast<int>(items.size()))
        RaiseError("Input error");
    const std::string& item = items[static_cast<size_t>(selectedIndex)];
    // The last ": " splits off the reach, so "Napa Creek, South Reach: 2512" leaves "2512" for
    // parsing even if the reach name itself holds ": ".
    const size_t reachEnd = item.rfind(": ");
    const auto station = parseRiverStation(
        reachEnd == std::string::npos ? std::string_view(item) : std::string_view(item).substr(reachEnd + 2));
    if (!station)
        RaiseError("Input error");
    return { *station, selectedIndex };
}

SectionImportTexts sectionImportTexts(const HecRasSection& section)
{
    // The row limit is checked before any point text is formatted.
    requireGridRoom(section.Points.Count(), section.RiverStation, "cross section");
    SectionImportTexts texts;
    for (const TVertix& v : section.Points.Vertices())
        texts.points.push_back({ gridNumber(v.X), gridNumber(v.Y) });
    texts.leftBank = fieldNumber(section.LeftBankSta);
    texts.rightBank = fieldNumber(section.RightBankSta);
    texts.n = { { fieldNumber(section.nLeft), fieldNumber(section.nChannel), fieldNumber(section.nRight) } };

    static const char* zoneNames[] = { "left overbank", "channel", "right overbank" };
    const std::string station = FormatNumberTrim(12, 4, section.RiverStation);
    const double used[] = { section.nLeft, section.nChannel, section.nRight };
    // Written as !(n > 0) so that a NaN n is refused as well as zero or negative ones; zones are
    // checked left, channel, right, and the first failing one is the one reported.
    for (size_t z = 0; z < 3; ++z)
        if (!(used[z] > 0.0))
            RaiseError("River station " + station + ": the Manning n of the " + zoneNames[z] + " is "
                + fieldNumber(used[z]) + "; the import needs an n greater than zero");
    // A zone with zero or one n value adds no line; each line ends in a newline so that notes from
    // several sections can be concatenated.
    for (size_t z = 0; z < 3; ++z) {
        const std::vector<double>& values = section.nInZone[z];
        if (values.size() < 2)
            continue;
        std::string list;
        for (double v : values)
            list += (list.empty() ? "" : ", ") + fieldNumber(v);
        texts.note += "River station " + station + ": the Manning n varies across the " + zoneNames[z] + " (" + list
            + "); the import takes " + fieldNumber(used[z]) + ", the n at the zone's start.\n";
    }
    return texts;
}

BridgeImportTexts bridgeImportTexts(const HecRasBridge& bridge)
{
    // Deck rows count the high chord points, and the low chord is read at the same index k, so
    // both lists are taken to have equal length.
    requireGridRoom(bridge.HighChord.Count(), bridge.Section.RiverStation, "deck");
    BridgeImportTexts texts;
    // The section's own checks (grid room, positive n) apply to a bridge import too.
    texts.section = sectionImportTexts(bridge.Section);
    for (int k = 0; k < bridge.HighChord.Count(); ++k)
        texts.deck.push_back({ gridNumber(bridge.HighChord.Vertex(k).X), gridNumber(bridge.HighChord.Vertex(k).Y),
            gridNumber(bridge.LowChord.Vertex(k).Y) });
    return texts;
}

SectionImportTexts importSection(const THECRasGeometry& geometry, int index)
{
    return sectionImportTexts(geometry.ReadSectionAt(index));
}

bool bridgeNeedsPicker(const THECRasGeometry& geometry)
{
    // Throws for a model without bridges; only more than one bridge calls for the picker.
    if (geometry.BridgeStations().Count() == 0)
        RaiseError("No bridge found!");
    return geometry.BridgeStations().Count() > 1;
}

int bridgeNumberFor(const THECRasGeometry& geometry, int pickedIndex)
{
    // The picker's index is 0-based and bridge numbers are 1-based; with a single bridge,
    // pickedIndex is ignored.
    return bridgeNeedsPicker(geometry) ? pickedIndex + 1 : 1;
}

BridgeImportTexts importBridge(const THECRasGeometry& geometry, int bridgeNumber, BridgeSide side)
{
    return bridgeImportTexts(side == BridgeSide::Downstream ? geometry.ReadDownstreamBridge(bridgeNumber)
                                                            : geometry.ReadUpstreamBridge(bridgeNumber));
}

void clearApproachImport(ScourProjectText& project)
{
    ClearGrid(project.approachGrid, true);
}

void clearBridgeImport(ScourProjectText& project)
{
    ClearGrid(project.bridgeGrid, true);
    ClearGrid(project.deckGrid, true);
}

void fillApproachImport(ScourProjectText& project, const SectionImportTexts& texts)
{
    // Only the given rows are written, so rows from an earlier, longer import stay unless the
    // matching clear ran first.
    fillGridRows(project.approachGrid, texts.points);
    // The A-named fields belong to the approach panel; fillBridgeImport writes the B-named ones.
    applyFieldTexts(project,
        { { "LeftAPtEd", texts.leftBank }, { "RightAPtEd", texts.rightBank }, { "nLAEd", texts.n.left() },
            { "nCAEd", texts.n.channel() }, { "nRAEd", texts.n.right() } });
}

void fillBridgeImport(ScourProjectText& project, const BridgeImportTexts& texts)
{
    fillGridRows(project.bridgeGrid, texts.section.points);
    fillGridRows(project.deckGrid, texts.deck);
    applyFieldTexts(project,
        { { "LeftBPtEd", texts.section.leftBank }, { "RightBPtEd", texts.section.rightBank },
            { "nLBEd", texts.section.n.left() }, { "nCBEd", texts.section.n.channel() },
            { "nRBEd", texts.section.n.right() } });
}

// ---- Bridge and approach together ----------------------------------------------------

int proposedApproachSection(const THECRasGeometry& geometry, int bridgeNumber)
{
    // Offset -2 asks for the second section upstream and -1 for the one at the upstream face; a
    // negative result means there is none, and -1 is returned when neither exists.
    const int second = geometry.SectionNearBridge(bridgeNumber, -2);
    return second >= 0 ? second : geometry.SectionNearBridge(bridgeNumber, -1);
}

AbutmentToes abutmentToes(const HecRasBridge& bridge)
{
    const TVertList& deck = bridge.LowChord;
    const TVertList& ground = bridge.Section.Points;
    const std::string station = FormatNumberTrim(12, 4, bridge.Section.RiverStation);
    // With fewer than two points in either list there is no segment to sample.
    if (deck.Count() < 2 || ground.Count() < 2)
        RaiseError(
            "River station " + station + ": the deck and the section need two points each to find the abutment toes");

    // The height of the low chord above the ground along the deck: at every
    // deck point (both points of a vertical face) and at every ground point
    // between two deck points.
    struct Sample {
        double x;
        double gap;
    };
    std::vector<Sample> samples;
    // The ground index g is kept across deck segments, so the ground is walked once; this depends
    // on both point lists rising in station.
    int g = 0;
    for (int k = 0; k < deck.Count(); ++k) {
        const TVertix& a = deck.Vertex(k);
        // The gap is the low chord minus the ground at the deck point; a positive gap means there
        // is clear space under the deck.
        samples.push_back({ a.X, a.Y - ground.GetYAtX(1, a.X) });
        if (k + 1 == deck.Count())
            break;
        const TVertix& b = deck.Vertex(k + 1);
        // For a vertical face (equal stations) or a backward step, no ground points are sampled;
        // the next pass samples b, which gives two samples at one station.
        if (!(b.X > a.X))
            continue;
        // Ground points at or left of a's station are skipped, because a's own sample already
        // covers that station.
        while (g < ground.Count() && ground.Vertex(g).X <= a.X)
            ++g;
        for (; g < ground.Count() && ground.Vertex(g).X < b.X; ++g) {
            const TVertix& p = ground.Vertex(g);
            // The low chord is interpolated linearly at the ground point: with a = (100, 10), b =
            // (200, 12) and p = (150, 7), the chord is 11 and the gap is 4.
            samples.push_back({ p.X, a.Y + (b.Y - a.Y) * (p.X - a.X) / (b.X - a.X) - p.Y });
        }
    }

    // The openings: runs of samples where the low chord is above the
    // ground, from the crossing before the run to the crossing after it.
    constexpr double Clear = 1e-6;
    // Finds where the gap crosses zero between a closed and an open sample. With a closed gap of
    // -1 at 100 and an open gap of 3 at 104, t = 0.25 and the toe is at 101. Equal stations (a
    // vertical face) give that station, and the clamp keeps the result between the two samples.
    auto crossing = [&](size_t closed, size_t open) {
        const Sample& c = samples[closed];
        const Sample& o = samples[open];
        if (o.x == c.x)
            return o.x;
        const double t = std::clamp(c.gap / (c.gap - o.gap), 0.0, 1.0);
        return c.x + (o.x - c.x) * t;
    };
    const double leftBank = bridge.Section.LeftBankSta;
    const double rightBank = bridge.Section.RightBankSta;
    std::optional<AbutmentToes> best;
    double bestOverlap = 0.0;
    for (size_t i = 0; i < samples.size();) {
        // Gaps at or below Clear (1e-6) count as closed, so a low chord lying on the ground within
        // rounding does not open a run.
        if (!(samples[i].gap > Clear)) {
            ++i;
            continue;
        }
        size_t last = i;
        while (last + 1 < samples.size() && samples[last + 1].gap > Clear)
            ++last;
        AbutmentToes toes;
        // A run that starts at the first sample or ends at the last has no crossing on that side,
        // so the deck end station is taken instead.
        toes.leftAtDeckEnd = i == 0;
        toes.rightAtDeckEnd = last + 1 == samples.size();
        toes.left = toes.leftAtDeckEnd ? samples[i].x : crossing(i - 1, i);
        toes.right = toes.rightAtDeckEnd ? samples[last].x : crossing(last + 1, last);
        // The overlap is measured with the bank-to-bank channel: toes at 1050 and 1450 with banks
        // at 1100 and 1500 give 350. Because the test is strict, ties keep the leftmost run, and
        // runs wholly outside the channel are never chosen.
        const double overlap = std::min(toes.right, rightBank) - std::max(toes.left, leftBank);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = toes;
        }
        i = last + 1;
    }
    if (!best)
        RaiseError("River station " + station
            + ": the deck's low chord is nowhere above the ground between the bank stations (" + fieldNumber(leftBank)
            + " to " + fieldNumber(rightBank) + "); the abutment toes can not be found");
    return *best;
}

std::optional<double> pierWidthWaterSurface(const ScourProjectText& project)
{
    // The field is trimmed first; a blank or non-numeric field yields no water surface, so the
    // pier widths fall back to the low chord.
    return ParseDouble(Trim(project.usWS));
}

BridgeApproachTexts importBridgeAndApproach(const THECRasGeometry& geometry, int bridgeNumber, int approachIndex,
    bool withPiers, std::optional<double> waterSurface)
{
    // The downstream side is read once and serves the bridge texts, the toes and the low chord
    // over each pier.
    const HecRasBridge bridge = geometry.ReadDownstreamBridge(bridgeNumber);
    BridgeApproachTexts texts;
    texts.bridge = bridgeImportTexts(bridge);
    texts.approach = importSection(geometry, approachIndex);
    const AbutmentToes toes = abutmentToes(bridge);
    // A toe left of the left bank gives a positive left setback: a bank at 1100 and a toe at 1050
    // give 50.
    texts.leftSetback = fieldNumber(bridge.Section.LeftBankSta - toes.left);
    texts.rightSetback = fieldNumber(toes.right - bridge.Section.RightBankSta);
    // The notes are kept in this order: bridge section n, approach n, toes at deck ends, then the
    // pier reminder.
    texts.note = texts.bridge.section.note + texts.approach.note;
    const std::string station = FormatNumberTrim(12, 4, bridge.Section.RiverStation);
    for (const auto& [atEnd, side, toe] : { std::tuple { toes.leftAtDeckEnd, "left", toes.left },
             std::tuple { toes.rightAtDeckEnd, "right", toes.right } })
        if (atEnd)
            texts.note += "River station " + station + ": the deck's low chord stays above the ground to the deck's "
                + side + " end; the " + side + " abutment toe is taken there, at station " + fieldNumber(toe) + ".\n";

    texts.withPiers = withPiers;
    // With piers off, the pier rows stay empty, and withPiers = false makes
    // fillBridgeApproachImport leave the pier grid alone.
    if (!withPiers)
        return texts;
    std::vector<HecRasPier> piers = geometry.ReadPiers(bridgeNumber);
    // The count is checked before sorting or formatting, so an oversized pier list produces no
    // rows.
    if (piers.size() > static_cast<size_t>(PierGridRows))
        RaiseError("River station " + fieldNumber(geometry.BridgeStations().Get(bridgeNumber - 1)) + ": the bridge has "
            + std::to_string(piers.size()) + " piers; the pier grid takes at most " + std::to_string(PierGridRows));
    // From left to right on the downstream side, the side of the bridge
    // section and its deck.
    std::stable_sort(piers.begin(), piers.end(),
        [](const HecRasPier& a, const HecRasPier& b) { return a.Downstream.Station < b.Downstream.Station; });
    for (size_t i = 0; i < piers.size(); ++i) {
        const HecRasPierSide& side = piers[i].Downstream;
        // The low chord is interpolated at the pier's downstream station; both the id width and
        // the width level use it.
        const double lowChord = bridge.LowChord.GetYAtX(1, side.Station);
        std::string id = "Pier " + std::to_string(i + 1) + " (sta " + fieldNumber(side.Station);
        if (!side.Widths.empty())
            id += ", width " + fieldNumber(PierWidthAt(side, lowChord));
        // The upstream width table is used unless it is empty, in which case the downstream side's
        // table is used.
        const HecRasPierSide& widths = piers[i].Upstream.Widths.empty() ? side : piers[i].Upstream;
        // The lower of the water surface and the low chord is used: a surface of 105 under a chord
        // of 102 reads the width at 102.
        const double level = waterSurface ? std::min(*waterSurface, lowChord) : lowChord;
        const std::string width = widths.Widths.empty() ? std::string() : fieldNumber(PierWidthAt(widths, level));
        // The second cell is left blank for the scour elevation; the distance is measured from the
        // chosen left toe, so it can be negative for a pier left of it.
        texts.piers.push_back({ id + ")", std::string(), fieldNumber(side.Station - toes.left), width });
    }
    // The reminder is added only when at least one pier row was made.
    if (!piers.empty())
        texts.note += "The pier scour elevations are not in the model: give the bridge's pier type on the Pier "
                      "Data page and press \"Compute pier scour\", or type each pier's total scour elevation in "
                      "the pier table (the piers are read down to the first row without one).\n";
    return texts;
}

ActualSection actualSectionOf(const HecRasSection& section)
{
    ActualSection a;
    // Stations and elevations are copied into parallel arrays, in the section's point order.
    for (const TVertix& p : section.Points.Vertices()) {
        a.Station.push_back(p.X);
        a.Elevation.push_back(p.Y);
    }
    a.LeftBankSta = section.LeftBankSta;
    a.RightBankSta = section.RightBankSta;
    a.nLeft = section.nLeft;
    a.nChannel = section.nChannel;
    a.nRight = section.nRight;
    return a;
}

DeckProfile deckProfileOf(const HecRasBridge& bridge)
{
    DeckProfile d;
    // Deck stations are taken from the high chord, and the low chord is read at the same index.
    for (int k = 0; k < bridge.HighChord.Count(); ++k) {
        d.Station.push_back(bridge.HighChord.Vertex(k).X);
        d.HighChord.push_back(bridge.HighChord.Vertex(k).Y);
        d.LowChord.push_back(bridge.LowChord.Vertex(k).Y);
    }
    return d;
}

HecRasSource geometrySource(const THECRasGeometry& geometry, int bridgeNumber, int approachIndex)
{
    HecRasSource source;
    source.projectFile = geometry.ProjectFileName();
    const std::string plan = geometry.PlanFileName();
    // The extension is taken only when no '/' follows the last dot, so a dot in a directory name
    // is not mistaken for one; ASCII capitals are lowered, so "P01" gives "p01".
    if (const size_t dot = plan.rfind('.'); dot != std::string::npos && plan.find('/', dot) == std::string::npos)
        for (char c : plan.substr(dot + 1)) // "P01" as the project lists it, "p01"
            source.plan += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    // The reach text is split at its first comma: "Napa Creek, South Reach" gives river "Napa
    // Creek" and reach "South Reach". Without a comma the whole text is the river and the reach is
    // empty.
    const std::string& reach = geometry.BridgeReach(bridgeNumber - 1);
    const size_t comma = reach.find(',');
    source.river = Trim(reach.substr(0, comma));
    source.reach = comma == std::string::npos ? std::string() : Trim(reach.substr(comma + 1));
    source.bridgeStation = geometry.BridgeStationText(bridgeNumber - 1);
    source.bridgeName = geometry.BridgeName(bridgeNumber - 1);
    // A negative approach index leaves the approach station at its default.
    if (approachIndex >= 0)
        source.approachStation = geometry.SectionStationText(approachIndex);
    return source;
}

std::vector<std::string> bridgeApproachImportReplaces(const ScourProjectText& project, bool withPiers)
{
    auto anyText = [](std::initializer_list<const std::string*> texts) {
        return std::any_of(texts.begin(), texts.end(), [](const std::string* t) { return !IsBlank(*t); });
    };
    std::vector<std::string> parts;
    // The bridge side counts as filled when its grid holds data or any of its five fields holds
    // non-blank text.
    const bool bridge = GridHasData(project.bridgeGrid)
        || anyText({ &project.bridgeLeftBank, &project.bridgeRightBank, &project.bridgeN.left(),
            &project.bridgeN.channel(), &project.bridgeN.right() });
    const bool deck = GridHasData(project.deckGrid);
    if (bridge || deck)
        parts.emplace_back(bridge && deck ? "the bridge section and deck" : bridge ? "the bridge section" : "the deck");
    if (GridHasData(project.approachGrid)
        || anyText({ &project.approachLeftBank, &project.approachRightBank, &project.approachN.left(),
            &project.approachN.channel(), &project.approachN.right() }))
        parts.emplace_back("the approach section");
    if (withPiers) {
        int piers = 0;
        // Counting starts at row 1, the first row fillGridRows writes, so row 0 is never counted.
        for (int r = 1; r < project.pierGrid.rowCount(); ++r)
            piers += RowHasText(project.pierGrid, r) ? 1 : 0;
        if (piers == 1)
            parts.emplace_back("the pier in the pier table");
        else if (piers > 1)
            parts.push_back("the " + std::to_string(piers) + " piers in the pier table");
    }
    const bool left = !IsBlank(project.setback.left());
    const bool right = !IsBlank(project.setback.right());
    if (left || right)
        parts.emplace_back(left && right ? "the setbacks" : left ? "the left setback" : "the right setback");
    return parts;
}

void clearBridgeApproachImport(ScourProjectText& project, bool withPiers)
{
    // Clears the same grids that fillBridgeApproachImport fills, so no rows from an earlier import
    // are left behind.
    clearBridgeImport(project);
    clearApproachImport(project);
    if (withPiers)
        ClearGrid(project.pierGrid, true);
}

void fillBridgeApproachImport(ScourProjectText& project, const BridgeApproachTexts& texts)
{
    fillBridgeImport(project, texts.bridge);
    fillApproachImport(project, texts.approach);
    // The setbacks are written whether or not piers are imported.
    if (texts.withPiers)
        fillGridRows(project.pierGrid, texts.piers);
    applyFieldTexts(project, { { "SetbackLEd", texts.leftSetback }, { "SetbackREd", texts.rightSetback } });
}

} // namespace scour
