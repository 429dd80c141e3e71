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
// tool does the same with the upstream side (UpstreamSection.h).
//
// Numbers are written as the windows write them: grid cells by
// FormatNumber(10, 2), bank stations and n by FormatNumberTrim(12, 4). No
// unit conversion: the model's numbers are written as they are.

#include "scour/ScourProjectText.h"
#include "scour/ZoneValues.h"
#include "sections/HECRasGeometry.h"

#include <array>
#include <string>
#include <vector>

namespace scour {

inline constexpr const char* PickerTitle = "Pick River Station";
inline constexpr const char* SectionPickerLabel = "Select River Station:";
inline constexpr const char* BridgePickerLabel = "Select Bridge Station:";

// The picker's list: the river stations without trailing zeros (1000,
// 2150.5); in a model of several rivers or reaches each item names its
// reach first ("Napa Creek, South Reach: 2512").
std::vector<std::string> sectionPickerItems(const THECRasGeometry& geometry);
std::vector<std::string> bridgePickerItems(const THECRasGeometry& geometry);
// One item of those lists (Index 0-based).
std::string sectionPickerItem(const THECRasGeometry& geometry, int index);
std::string bridgePickerItem(const THECRasGeometry& geometry, int index);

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

// Writes rows of cells into columns 1.. of Grid from row 1 on and renumbers.
template <std::size_t N> void fillGridRows(TextGrid& grid, const std::vector<std::array<std::string, N>>& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < N; ++c)
            grid.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    RenumberGrid(grid);
}

} // namespace scour
