#pragma once
// The steps of "Import HecRas": the river station picker's list and its
// "Apply" rule, and the texts an import writes into a section grid, the
// deck grid and the bank station and Manning n fields. The windows only show
// the file dialog and the picker and call these.
//
// Approach panel: clearApproachImport, then (after the file dialog and the
// picker) importSection and fillApproachImport. Bridge panel:
// clearBridgeImport, then bridgeNumberFor (the picker only when it says so),
// importBridge(..., Downstream) and fillBridgeImport. The upstream section
// tool does the same with the upstream side (UpstreamSection.h). Bridge and
// approach together: bridgeNumberFor, proposedApproachSection (the picker
// starts there), importBridgeAndApproach, then clearBridgeApproachImport and
// fillBridgeApproachImport.
//
// Numbers are written as the windows write them: grid cells by
// FormatNumber(10, 2), bank stations, n, setbacks and pier distances by
// FormatNumberTrim(12, 4). No unit conversion: the model's numbers are
// written as they are.

#include "readers/HECRasGeometry.h"
#include "scour/ActualSection.h"
#include "scour/ScourProjectText.h"
#include "scour/ZoneValues.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scour {

inline constexpr const char* PickerTitle = "Pick River Station";
inline constexpr const char* SectionPickerLabel = "Select River Station:";
inline constexpr const char* BridgePickerLabel = "Select Bridge Station:";
inline constexpr const char* ApproachPickerLabel = "Select the approach section (upstream of the bridge):";

// The picker's list: the river stations as the geometry file writes them
// ("1000", "2150.5", "5.0", "77737.", "5.49*" for an interpolated section);
// in a model of several rivers or reaches each item names its reach first
// ("Napa Creek, South Reach: 2512").
std::vector<std::string> sectionPickerItems(const THECRasGeometry& geometry);
std::vector<std::string> bridgePickerItems(const THECRasGeometry& geometry);
// One item of those lists (Index 0-based).
std::string sectionPickerItem(const THECRasGeometry& geometry, int index);
std::string bridgePickerItem(const THECRasGeometry& geometry, int index);

// What the picker shows of those items, one for one: the reach, two blanks,
// the river station and the record's node name when it has one; a section
// next to a bridge says so. "Baxter River, Upper Reach  77909. (upstream of
// bridge 77737. County Road)", "Baxter River, Upper Reach  77737. County
// Road" (a bridge), "(downstream of culvert 1700; upstream of bridge 1500)"
// for a section between two structures. Stations as the file writes them.
std::vector<std::string> sectionPickerTexts(const THECRasGeometry& geometry);
std::vector<std::string> bridgePickerTexts(const THECRasGeometry& geometry);
// "bridge 77737. County Road", "culvert 1700": the structure of list index
// Index.
std::string structureLabel(const THECRasGeometry& geometry, int index);

// A river station as the lists write it, the "*" of an interpolated section
// allowed ("5.49*" is 5.49); none when it is not a number.
std::optional<double> parseRiverStation(std::string_view text);

// The picker's "Apply": the station of the selected item and its list
// index. Throws "Input error" when the list text is blank, nothing is
// selected or the item is not a station.
struct PickedStation {
    double station = 0.0;
    int index = 0;
};
PickedStation pickerApply(const std::string& listText, int selectedIndex, const std::vector<std::string>& items);

// The texts of one imported section.
struct SectionImportTexts {
    std::vector<std::array<std::string, 2>> points; // station, elevation
    std::string leftBank;
    std::string rightBank;
    ZoneArray<std::string> n;
    // For the user, one line per zone whose Manning n varies across it: its
    // values and the one taken (the n at the zone's start). Empty when every
    // zone has one n.
    std::string note;
};
// ... and of one side of a bridge.
struct BridgeImportTexts {
    SectionImportTexts section;
    std::vector<std::array<std::string, 3>> deck; // station, high chord, low chord
};

// The texts of a section. A zone whose n (the n at its start) is zero or less
// is refused: "River station RS: the Manning n of the channel is 0; the
// import needs an n greater than zero".
SectionImportTexts sectionImportTexts(const HecRasSection& section);
BridgeImportTexts bridgeImportTexts(const HecRasBridge& bridge);

// The cross section of list index Index (the picked one).
SectionImportTexts importSection(const THECRasGeometry& geometry, int index);

// The bridge to import: throws "No bridge found!" for a model without one;
// 1 without asking for a model with one bridge; else 1 + the index picked
// (PickedIndex is used only then).
bool bridgeNeedsPicker(const THECRasGeometry& geometry);
int bridgeNumberFor(const THECRasGeometry& geometry, int pickedIndex);

enum class BridgeSide { Downstream, Upstream };
BridgeImportTexts importBridge(const THECRasGeometry& geometry, int bridgeNumber, BridgeSide side);

// Clears the grids an import fills (row numbers rewritten); done before the
// file dialog, so a cancelled or failed import leaves them cleared.
void clearApproachImport(ScourProjectText& project);
void clearBridgeImport(ScourProjectText& project);
// Writes the import into the grids (grown beyond 500 rows when needed) and
// the bank station and Manning n fields of the approach or bridge panel.
void fillApproachImport(ScourProjectText& project, const SectionImportTexts& texts);
void fillBridgeImport(ScourProjectText& project, const BridgeImportTexts& texts);

// ---- Bridge and approach together ----------------------------------------------------

// The approach section the picker proposes for bridge BridgeNumber: the
// second cross section upstream of it (the one upstream of the section at
// the bridge's upstream face), where the flow has not yet contracted; the
// section at the face when the reach holds no other upstream of the bridge;
// -1 when it holds none.
int proposedApproachSection(const THECRasGeometry& geometry, int bridgeNumber);

// Where the abutments of a bridge stand on its section: the toe of each is
// where the deck's low chord meets the ground at that end of the opening
// over the channel. The opening is the stretch of the deck where the low
// chord is above the ground of the section (the blank low chords read as
// the ground: the deck is solid down to it); of several openings (a deck
// resting on the ground between them) the one that covers most of the
// channel, between the bank stations. A vertical abutment face (two deck
// points at one station, the low chord rising from the ground) puts the toe
// at its station. An opening that runs to the end of the deck has no toe
// on that side: the deck's end is taken and AtDeckEnd says so.
struct AbutmentToes {
    double left = 0.0;
    double right = 0.0;
    bool leftAtDeckEnd = false;
    bool rightAtDeckEnd = false;
};
// Throws "River station RS: the deck's low chord is nowhere above the ground
// between the bank stations (1100 to 1500); the abutment toes can not be
// found" when no opening reaches into the channel, and "River station RS:
// the deck and the section need two points each to find the abutment toes".
AbutmentToes abutmentToes(const HecRasBridge& bridge);

// The texts of the bridge and approach import: the bridge side as the
// bridge import (the downstream deck and the section below the bridge), the
// approach section, the abutment setbacks (bank station to toe, on the
// bridge section: left bank - left toe, right toe - right bank; negative
// for a toe in the channel) and, when the window has a pier page, one pier
// row per pier from left to right on the downstream side: the id "Pier 1
// (sta 2250, width 10)" (the pier's width where it meets the deck's low
// chord; without the width when the model gives none), a blank scour
// elevation (not in the model: the engineer's to give), the distance
// from the left abutment toe to the pier's centerline and the pier's width
// at the water surface for the pier scour: its width at WaterSurface (the
// upstream water surface, field 70), or at the deck's low chord over the
// pier where that is lower or no water surface is known (the flow reaches no
// higher under the deck); the upstream side's width table, the downstream
// side's when the upstream side has none; blank when the model gives no
// widths.
struct BridgeApproachTexts {
    BridgeImportTexts bridge;
    SectionImportTexts approach;
    std::string leftSetback;
    std::string rightSetback;
    bool withPiers = false;
    std::vector<std::array<std::string, 4>> piers; // id, scour elevation (blank), distance, width
    // For the user: the Manning n notes of both sections, a toe taken at the
    // deck's end, and with piers that their scour elevations are to be
    // typed.
    std::string note;
};
// Throws "River station RS: the bridge has 60 piers; the pier grid takes at
// most 50" beside the errors of the reader, abutmentToes and the section
// texts.
BridgeApproachTexts importBridgeAndApproach(const THECRasGeometry& geometry, int bridgeNumber, int approachIndex,
    bool withPiers, std::optional<double> waterSurface = std::nullopt);
// The water surface the import takes the pier widths at: the project's
// upstream water surface (field 70) when it holds a number.
std::optional<double> pierWidthWaterSurface(const ScourProjectText& project);
// A section and a deck side of the model as the section tools measure them
// (in the model's units, not converted).
ActualSection actualSectionOf(const HecRasSection& section);
DeckProfile deckProfileOf(const HecRasBridge& bridge);

// Where the bridge and approach import read from: the project file, the
// plan (the extension of the plan file the geometry was found by), the
// bridge's river, reach, station and name as the file writes them, and the
// approach section's station.
HecRasSource geometrySource(const THECRasGeometry& geometry, int bridgeNumber, int approachIndex);

// What the bridge and approach import would replace that holds text now,
// for the one question asked before it replaces anything: "the bridge
// section and deck" (or "the bridge section", "the deck"), "the approach
// section" (a section with points, bank stations or Manning n), with piers
// "the 9 piers in the pier table" (every row that holds text; "the pier in
// the pier table" for one) and "the setbacks" (or "the left setback", "the
// right setback"). Empty when nothing would be lost.
std::vector<std::string> bridgeApproachImportReplaces(const ScourProjectText& project, bool withPiers);
// Clears the bridge, deck and approach grids and, with piers, the pier grid.
void clearBridgeApproachImport(ScourProjectText& project, bool withPiers);
// Writes the grids and fields of both imports, the setbacks and the piers.
void fillBridgeApproachImport(ScourProjectText& project, const BridgeApproachTexts& texts);

// Writes rows of cells into columns 1.. of Grid from row 1 on and renumbers.
template <std::size_t N> void fillGridRows(TextGrid& grid, const std::vector<std::array<std::string, N>>& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < N; ++c)
            grid.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    RenumberGrid(grid);
}

} // namespace scour
