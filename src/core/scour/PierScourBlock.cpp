/*
 * Writes and reads the pier scour block of a project file. pierTypeTexts pairs each text of the
 * pier type with its name in the block, and Cells does the same for the grid columns that are
 * written row by row. The writer and the reader both go through these two tables. Writing compares
 * the project with one set by resetPierType to decide whether the block is needed. Reading tries
 * the type names first, then "column row" names.
 */
#include "scour/PierScourBlock.h"

#include "support/NumberText.h"

#include <algorithm>
#include <charconv>

namespace scour {

namespace {

// The grid columns of the block, each "name row=value".
struct CellName {
    const char* name;
    int column;
};

constexpr CellName Cells[] = { { "width", PierWidthColumn }, { "computed", PierComputedColumn } };

// "width 3" as the column and row it names; false for any other name.
bool cellOf(const std::string& name, int& column, int& row)
{
    for (const CellName& cell : Cells) {
        // The prefix holds the blank, so "width3" or "widths 3" match no cell.
        const std::string prefix = std::string(cell.name) + " ";
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string number = Trim(name.substr(prefix.size()));
        int value = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // After trimming, the row must be a whole number: "width 3a" gives false. "width -1"
        // parses and is then turned away by the row check in readPierScourLine.
        if (ec != std::errc() || end != number.data() + number.size())
            return false;
        column = cell.column;
        row = value;
        return true;
    }
    return false;
}

} // namespace

const std::vector<PierTypeText>& pierTypeTexts()
{
    using S = ScourProjectText;
    static const std::vector<PierTypeText> texts = { { "width", &S::pierWidth }, { "length", &S::pierLength },
        { "nose", &S::pierNose }, { "angle", &S::pierAttackAngle }, { "K3", &S::pierK3 }, { "D95", &S::pierD95 },
        { "hydraulics", &S::pierHydraulics } };
    return texts;
}

void resetPierType(ScourProjectText& project)
{
    for (const PierTypeText& t : pierTypeTexts())
        (project.*t.member).clear();
    // A fresh pier type is blank except for these two texts, each set to the first entry of its
    // list.
    project.pierNose = PierNoseTexts.front();
    project.pierHydraulics = PierHydraulicsChoiceTexts.front();
}

std::vector<std::string> pierScourLines(const ScourProjectText& project, int piers)
{
    if (piers <= 0)
        return {};
    ScourProjectText fresh;
    resetPierType(fresh);
    bool differs = false;
    for (const PierTypeText& t : pierTypeTexts())
        differs = differs || Trim(project.*t.member) != fresh.*t.member;
    std::vector<std::string> cells;
    // Rows run from 1 up to rowCount() - 1: with 10 piers and a grid whose rowCount() is 8, rows 1
    // to 7 are written.
    const int rows = std::min(piers, project.pierGrid.rowCount() - 1);
    for (const CellName& cell : Cells)
        for (int r = 1; r <= rows; ++r)
            if (const std::string& text = project.pierGrid.cell(r, cell.column); !IsBlank(text))
                cells.push_back(std::string(cell.name) + " " + std::to_string(r) + "=" + OneLine(Trim(text)));
    if (!differs && cells.empty())
        return {};
    std::vector<std::string> lines = { PierScourHeading };
    for (const PierTypeText& t : pierTypeTexts())
        lines.push_back(std::string(t.name) + "=" + OneLine(Trim(project.*t.member)));
    lines.insert(lines.end(), cells.begin(), cells.end());
    return lines;
}

bool readPierScourLine(const std::string& line, ScourProjectText& project, int piers)
{
    std::string name, value;
    if (!SplitNameValue(line, name, value))
        return false;
    for (const PierTypeText& t : pierTypeTexts())
        if (name == t.name) {
            // The value is stored as SplitNameValue gave it; the writer has already trimmed it.
            project.*t.member = value;
            return true;
        }
    int column = 0;
    int row = 0;
    // The check row < rowCount() keeps setCell inside the grid, whatever row the file names.
    if (cellOf(name, column, row) && row >= 1 && row <= piers && row < project.pierGrid.rowCount())
        project.pierGrid.setCell(row, column, value);
    return true;
}

} // namespace scour
