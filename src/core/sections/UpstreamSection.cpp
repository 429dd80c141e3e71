#include "sections/UpstreamSection.h"

#include "scour/ScourProjectText.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/VertList.h"

#include <initializer_list>

namespace scour {

namespace {

// Reads the rows of Grid down to the first blank "Station" cell: each row's
// cells Columns parsed into Values; a cell that is not a number raises
// Message.
template <typename OnRow>
void readRows(const TextGrid& grid, std::initializer_list<int> columns, const char* message, OnRow onRow)
{
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (IsBlank(grid.cell(row, StationColumn)))
            break;
        std::vector<double> values;
        for (int col : columns) {
            const auto v = ParseDouble(grid.cell(row, col));
            if (!v)
                RaiseError(message);
            values.push_back(*v);
        }
        onRow(values);
    }
}

} // namespace

UpstreamSectionText newUpstreamSectionText()
{
    UpstreamSectionText tool;
    tool.sectionGrid = TextGrid(SectionGridRows + 1, 3);
    tool.deckGrid = TextGrid(SectionGridRows + 1, 4);
    tool.sectionGrid.setHeadings({ "Point#", "Station", "Elevation" });
    tool.deckGrid.setHeadings({ "Point#", "Station", "Hi EL", "Low EL" });
    RenumberGrid(tool.sectionGrid);
    RenumberGrid(tool.deckGrid);
    return tool;
}

UpstreamElevationTexts computeUpstreamElevations(const UpstreamSectionText& tool, const std::string& stationText)
{
    const auto x = ParseDouble(stationText);
    if (!x)
        RaiseError("Input station error");
    TVertList ground;
    readRows(tool.sectionGrid, { StationColumn, ElevationColumn }, "Input upstream section data error",
        [&](const std::vector<double>& v) { ground.AddVertex(v[0], v[1]); });
    TVertList high;
    TVertList low;
    readRows(tool.deckGrid, { StationColumn, HighChordColumn, LowChordColumn }, "Input Deck Data error",
        [&](const std::vector<double>& v) {
            high.AddVertex(v[0], v[1]);
            low.AddVertex(v[0], v[2]);
        });
    if (ground.Count() < 2)
        RaiseError("The stream section needs at least two points");
    if (high.Count() < 2)
        RaiseError("The deck needs at least two points");
    return { FormatNumber(10, 2, ground.GetYAtX(0, *x)), FormatNumber(10, 2, high.GetYAtX(0, *x)),
        FormatNumber(10, 2, low.GetYAtX(0, *x)) };
}

void clearUpstreamImport(UpstreamSectionText& tool)
{
    ClearGrid(tool.sectionGrid, true);
    ClearGrid(tool.deckGrid, true);
}

void fillUpstreamImport(UpstreamSectionText& tool, const BridgeImportTexts& texts)
{
    fillGridRows(tool.sectionGrid, texts.section.points);
    fillGridRows(tool.deckGrid, texts.deck);
    tool.leftBank = texts.section.leftBank;
    tool.rightBank = texts.section.rightBank;
    tool.n = texts.section.n;
}

} // namespace scour
