#pragma once
// A grid of cell texts as the window's string grids hold them: row 0 is the
// fixed heading row, column 0 the fixed numbering column, data rows are
// 1..rowCount()-1. The project stores its grids in this form so that a
// reopened project shows every cell exactly as typed.

#include <string>
#include <vector>

namespace scour {

// The data rows a grid takes at most: hundreds of times the points of any
// surveyed section, and a bound on the memory a file or a paste can claim
// (every cell is a text of its own).
constexpr int MaxGridRows = 100000;

class TextGrid {
public:
    TextGrid() = default;
    // A grid of Rows rows (heading row included) and Cols columns, all empty.
    TextGrid(int rows, int cols);

    int rowCount() const { return m_rows; }
    int colCount() const { return m_cols; }

    // Empty text for a cell outside the grid.
    const std::string& cell(int row, int col) const;
    // Grows the grid to Row + 1 rows when needed; a column outside the grid
    // is ignored.
    void setCell(int row, int col, const std::string& text);
    // Empties every cell and sets the size, keeping the storage (a project
    // is cleared and refilled on every load).
    void reset(int rows, int cols);
    // Adds empty rows at the end until the grid has at least Rows rows.
    void ensureRowCount(int rows);
    void setRowCount(int rows);
    void setHeadings(const std::vector<std::string>& headings);

    bool operator==(const TextGrid& other) const;

    // Writes the row numbers into column 0 of every data row (the number
    // less one when ZeroBased). See RenumberGrid.
    void numberRows(bool zeroBased);

private:
    // Makes rows 0..Rows-1 stored cells (writing their row numbers).
    void storeRows(int rows);

    int m_rows = 0;
    int m_cols = 0;
    // Only the first m_stored rows are kept as texts, row by row; the rows
    // below them are empty but for the row numbers of the numbered rows
    // 1..m_numberedEnd-1 (number = row - 1 + m_numberBase), which are held
    // once for every grid. A project has grids of 500 mostly empty rows and
    // is cleared and renumbered on every load, so this keeps a load, a copy
    // and a clear in proportion to the rows actually used. Cells of m_cells
    // beyond the stored rows are always empty (storage kept for reuse).
    int m_stored = 0;
    int m_numberedEnd = 0;
    int m_numberBase = 1;
    std::vector<std::string> m_cells;
};

// Writes the row numbers into column 0 of every data row (the number less
// one when ZeroBased).
void RenumberGrid(TextGrid& grid, bool zeroBased = false);

// Adds one row: the rows from CurrentRow to the last move one row down and
// CurrentRow is cleared; renumbers when Renumber is set. A CurrentRow outside
// the data rows, or a grid of MaxGridRows data rows, does nothing.
void InsertGridRow(TextGrid& grid, int currentRow, bool renumber, bool zeroBased);
// Moves every row below CurrentRow one row up and removes the last row;
// renumbers when Renumber is set. The only data row of a grid is cleared
// instead of removed, so a grid always keeps one data row.
void DeleteGridRow(TextGrid& grid, int currentRow, bool renumber, bool zeroBased);
// Clears every cell of rows 1..last and renumbers when Renumber is set.
void ClearGrid(TextGrid& grid, bool renumber);
// True when a data cell (rows 1..last, columns after the row numbers) holds
// more than blanks.
bool GridHasData(const TextGrid& grid);

// ---- Spreadsheet clipboard ------------------------------------------------------

// Rows of cells from clipboard text as spreadsheets write it: one row a line
// (LF or CR LF; a last empty line ends the text), cells separated by tabs,
// or by commas when the text holds no tab. Cells are trimmed of blanks.
std::vector<std::vector<std::string>> ParseClipboardTable(const std::string& text);
// Whether clipboard text may be one column of numbers with a decimal comma
// ("101,5" for 101.5) as well as two columns of whole numbers: it has no
// tab and no point, every line that holds more than blanks is a whole
// number or two whole numbers joined by one comma, and at least one line
// is such a pair. Only the engineer knows which it is.
bool ClipboardMayHoldDecimalCommas(const std::string& text);
// Text with every comma read as a decimal point: one column of numbers.
std::string DecimalCommasAsPoints(std::string text);

// Pastes Table into Grid with its first cell at data row Row and column Col
// (Col 0, the numbering column, counts as 1), adding rows at the end as
// needed and renumbering them, and returns the data row of the first pasted
// row. A paste never leaves blank rows inside the grid, where the project
// would end the grid's points: the rows of Table that hold only blanks are
// left out, and a paste aimed below the first empty row after the rows
// that hold text starts at that row instead. Every cell that lands in one
// of NumericColumns must be a number with a point as decimal separator, or
// blank. Nothing is pasted when a cell is not a number ("Row R, column
// "Heading": "text" is not a number"), a row reaches past the last column or
// the rows would reach beyond MaxGridRows; the message is thrown
// (scour::Error). R is the grid row the cell would have gone to.
int PasteIntoGrid(TextGrid& grid, int row, int col, const std::vector<std::vector<std::string>>& table,
    const std::vector<int>& numericColumns);

// The last data row that holds more than blanks in a column after the row
// numbers; 0 for a grid without such a row.
int LastRowWithText(const TextGrid& grid);
// Whether data row Row holds more than blanks in a column after the row
// numbers.
bool RowHasText(const TextGrid& grid, int row);

// The cells of rows Top..Bottom and columns Left..Right as clipboard text:
// cells separated by tabs, each row ended by a line end.
std::string CopyGridCells(const TextGrid& grid, int top, int left, int bottom, int right);

} // namespace scour
