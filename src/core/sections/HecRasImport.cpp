#include "sections/HecRasImport.h"

#include "scour/TextGrid.h"
#include "sections/SectionTools.h"
#include "support/Error.h"
#include "support/NumberText.h"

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

std::string pickerItem(const THECRasGeometry& geometry, int index, const TDoubleList& stations,
    const std::string& (THECRasGeometry::*reachOf)(int) const)
{
    const std::string station = fieldNumber(stations.Get(index));
    if (!geometry.HasSeveralReaches())
        return station;
    const std::string& reach = (geometry.*reachOf)(index);
    return reach.empty() ? station : reach + ": " + station; // records before any "River Reach=" line
}

// A grid takes at most MaxGridRows rows: more is refused before any text is
// made for them.
void requireGridRoom(int rows, double riverStation, const std::string& what)
{
    if (rows > MaxGridRows)
        RaiseError("River station " + FormatNumberTrim(12, 4, riverStation) + ": the " + what + " has "
            + std::to_string(rows) + " points; a grid takes at most " + std::to_string(MaxGridRows));
}

} // namespace

std::string sectionPickerItem(const THECRasGeometry& geometry, int index)
{
    return pickerItem(geometry, index, geometry.SectionStations(), &THECRasGeometry::SectionReach);
}

std::string bridgePickerItem(const THECRasGeometry& geometry, int index)
{
    return pickerItem(geometry, index, geometry.BridgeStations(), &THECRasGeometry::BridgeReach);
}

std::vector<std::string> sectionPickerItems(const THECRasGeometry& geometry)
{
    std::vector<std::string> items;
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

PickedStation pickerApply(const std::string& listText, int selectedIndex, const std::vector<std::string>& items)
{
    if (IsBlank(listText) || selectedIndex < 0 || selectedIndex >= static_cast<int>(items.size()))
        RaiseError("Input error");
    const std::string& item = items[static_cast<size_t>(selectedIndex)];
    const size_t reachEnd = item.rfind(": ");
    const auto station = ParseDouble(reachEnd == std::string::npos ? item : item.substr(reachEnd + 2));
    if (!station)
        RaiseError("Input error");
    return { *station, selectedIndex };
}

SectionImportTexts sectionImportTexts(const HecRasSection& section)
{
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
    for (size_t z = 0; z < 3; ++z)
        if (!(used[z] > 0.0))
            RaiseError("River station " + station + ": the Manning n of the " + zoneNames[z] + " is "
                + fieldNumber(used[z]) + "; the import needs an n greater than zero");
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
    requireGridRoom(bridge.HighChord.Count(), bridge.Section.RiverStation, "deck");
    BridgeImportTexts texts;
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
    if (geometry.BridgeStations().Count() == 0)
        RaiseError("No bridge found!");
    return geometry.BridgeStations().Count() > 1;
}

int bridgeNumberFor(const THECRasGeometry& geometry, int pickedIndex)
{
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
    fillGridRows(project.approachGrid, texts.points);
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

} // namespace scour
