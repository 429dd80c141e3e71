/*
 * Holds a sparse grid of texts. Only the top m_stored rows have real strings in m_cells, laid out
 * row by row with m_cols per row. Lower rows read as empty, except column 0 below m_numberedEnd,
 * which cell() serves from a shared per-thread table of number texts. setCell stores rows lazily,
 * so a grid of mostly empty rows stays small. The row and clipboard helpers work only through
 * cell, setCell and setRowCount, then renumber.
 */
#include "scour/TextGrid.h"

#include "support/Error.h"
#include "support/NumberText.h"

#include <algorithm>
#include <deque>
#include <string>

namespace scour {

namespace {

// The text of row number N, made once per thread; the texts never move, so a
// reference stays valid while more numbers are added.
const std::string& rowNumberText(int n)
{
    // thread_local gives each thread its own table, so growing it needs no lock.
    static thread_local std::deque<std::string> numbers;
    while (static_cast<int>(numbers.size()) <= n)
        numbers.push_back(std::to_string(numbers.size()));
    return numbers[static_cast<size_t>(n)];
}

} // namespace

TextGrid::TextGrid(int rows, int cols)
{
    reset(rows, cols);
}

void TextGrid::reset(int rows, int cols)
{
    // Only stored rows can hold text, so clearing m_stored * m_cols cells empties the grid while
    // m_cells keeps its size for reuse.
    const size_t used = static_cast<size_t>(m_stored) * static_cast<size_t>(m_cols);
    for (size_t i = 0; i < used; ++i)
        m_cells[i].clear();
    m_cols = cols < 0 ? 0 : cols;
    m_rows = rows < 0 ? 0 : rows;
    m_stored = 0;
    // After a reset no row shows a number until numberRows runs.
    m_numberedEnd = 0;
}

const std::string& TextGrid::cell(int row, int col) const
{
    static const std::string empty;
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return empty;
    if (row < m_stored)
        return m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_cols) + static_cast<size_t>(col)];
    // Row 0 is the heading and is never numbered; with base 1, row 1 shows "1".
    if (col == 0 && row >= 1 && row < m_numberedEnd)
        return rowNumberText(row - 1 + m_numberBase);
    return empty;
}

void TextGrid::storeRows(int rows)
{
    if (rows <= m_stored)
        return;
    const size_t size = static_cast<size_t>(rows) * static_cast<size_t>(m_cols);
    if (size > m_cells.size())
        m_cells.resize(size);
    // Newly stored rows take over their virtual numbers, so cell() returns the same text before
    // and after storing.
    for (int r = std::max(m_stored, 1); r < rows && r < m_numberedEnd; ++r)
        m_cells[static_cast<size_t>(r) * static_cast<size_t>(m_cols)] = rowNumberText(r - 1 + m_numberBase);
    m_stored = rows;
}

void TextGrid::setCell(int row, int col, const std::string& text)
{
    if (row < 0 || col < 0 || col >= m_cols)
        return;
    ensureRowCount(row + 1);
    if (row >= m_stored) {
        // Writing an empty text over an empty unstored cell stores nothing.
        if (text.empty() && cell(row, col).empty())
            return;
        const std::string copy = text; // Text may be a cell that storing rows moves
        storeRows(row + 1);
        m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_cols) + static_cast<size_t>(col)] = copy;
        return;
    }
    m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_cols) + static_cast<size_t>(col)] = text;
}

bool TextGrid::operator==(const TextGrid& other) const
{
    // Comparison goes through cell(), so two grids showing the same texts are equal however many
    // rows each has stored.
    if (m_rows != other.m_rows || m_cols != other.m_cols)
        return false;
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c)
            if (cell(r, c) != other.cell(r, c))
                return false;
    return true;
}

void TextGrid::ensureRowCount(int rows)
{
    if (rows > m_rows)
        setRowCount(rows);
}

void TextGrid::setRowCount(int rows)
{
    rows = rows < 0 ? 0 : rows;
    // Rows that come back after a shrink must be empty.
    if (rows < m_stored) {
        const size_t used = static_cast<size_t>(m_stored) * static_cast<size_t>(m_cols);
        for (size_t i = static_cast<size_t>(rows) * static_cast<size_t>(m_cols); i < used; ++i)
            m_cells[i].clear();
        m_stored = rows;
    }
    // Rows added later are left unnumbered until the next numberRows.
    m_numberedEnd = std::min(m_numberedEnd, rows);
    m_rows = rows;
}

void TextGrid::setHeadings(const std::vector<std::string>& headings)
{
    for (int c = 0; c < static_cast<int>(headings.size()); ++c)
        setCell(0, c, headings[static_cast<size_t>(c)]);
}

void TextGrid::numberRows(bool zeroBased)
{
    m_numberBase = zeroBased ? 0 : 1;
    // Only stored rows keep their number in m_cells; rows below are numbered through
    // m_numberedEnd.
    for (int r = 1; r < m_stored && m_cols > 0; ++r) {
        std::string& text = m_cells[static_cast<size_t>(r) * static_cast<size_t>(m_cols)];
        const std::string& number = rowNumberText(r - 1 + m_numberBase);
        if (text != number)
            text = number;
    }
    // A grid with no columns has no column 0 to number.
    m_numberedEnd = m_cols > 0 ? m_rows : 0;
}

void RenumberGrid(TextGrid& grid, bool zeroBased)
{
    grid.numberRows(zeroBased);
}

void InsertGridRow(TextGrid& grid, int currentRow, bool renumber, bool zeroBased)
{
    // rowCount includes the heading, so 100001 rows, which are 100000 data rows, refuse another.
    if (currentRow < 1 || currentRow >= grid.rowCount() || grid.rowCount() > MaxGridRows)
        return;
    grid.setRowCount(grid.rowCount() + 1);
    // Copies from the bottom up so each row is read before it is overwritten.
    for (int r = grid.rowCount() - 1; r > currentRow; --r)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(r, c, grid.cell(r - 1, c));
    for (int c = 0; c < grid.colCount(); ++c)
        grid.setCell(currentRow, c, std::string());
    if (renumber)
        RenumberGrid(grid, zeroBased);
}

void DeleteGridRow(TextGrid& grid, int currentRow, bool renumber, bool zeroBased)
{
    if (currentRow < 1 || currentRow >= grid.rowCount())
        return;
    // Copies top down; the last row ends up duplicated until it is removed or cleared.
    for (int r = currentRow; r + 1 < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(r, c, grid.cell(r + 1, c));
    if (grid.rowCount() > 2)
        grid.setRowCount(grid.rowCount() - 1);
    else
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(grid.rowCount() - 1, c, std::string());
    if (renumber)
        RenumberGrid(grid, zeroBased);
}

void ClearGrid(TextGrid& grid, bool renumber)
{
    // Column 0 is cleared too, so the row numbers vanish unless Renumber is set.
    for (int r = 1; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(r, c, std::string());
    if (renumber)
        RenumberGrid(grid);
}

std::vector<std::vector<std::string>> ParseClipboardTable(const std::string& text)
{
    // One tab anywhere makes every line tab-separated, and commas then stay inside cells.
    const char separator = text.find('\t') != std::string::npos ? '\t' : ',';
    std::vector<std::vector<std::string>> table;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> cells;
        size_t from = 0;
        for (;;) {
            const size_t to = line.find(separator, from);
            // An empty line still yields one empty cell, and "a,,b" gives three cells with an
            // empty middle.
            cells.push_back(Trim(line.substr(from, to == std::string::npos ? std::string::npos : to - from)));
            if (to == std::string::npos)
                break;
            from = to + 1;
        }
        table.push_back(std::move(cells));
        // A final line end leaves start at the text's end, so "1\t2\n" gives one row of two cells.
        start = end + 1;
    }
    return table;
}

namespace {

// A whole number as a spreadsheet copies it: digits after an optional sign.
bool isWholeNumber(const std::string& cell)
{
    // A lone sign is refused because at least one digit must follow it.
    const std::size_t digits = !cell.empty() && (cell[0] == '-' || cell[0] == '+') ? 1 : 0;
    return cell.size() > digits
        && std::all_of(cell.begin() + static_cast<std::ptrdiff_t>(digits), cell.end(),
            [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool ClipboardMayHoldDecimalCommas(const std::string& text)
{
    // A tab or a point rules out decimal commas, since the text is then tab-separated or uses
    // decimal points.
    if (text.find_first_of("\t.") != std::string::npos)
        return false;
    bool pairs = false;
    for (const auto& cells : ParseClipboardTable(text)) {
        if (cells.size() == 1 && (IsBlank(cells[0]) || isWholeNumber(cells[0])))
            continue;
        // "101,5" fits both readings, while "101,5,2" or "a,5" rules out decimal commas.
        if (cells.size() != 2 || !isWholeNumber(cells[0]) || !isWholeNumber(cells[1]))
            return false;
        pairs = true;
    }
    // Text made only of single numbers is not ambiguous, so at least one pair is needed.
    return pairs;
}

std::string DecimalCommasAsPoints(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

int PasteIntoGrid(TextGrid& grid, int row, int col, const std::vector<std::vector<std::string>>& table,
    const std::vector<int>& numericColumns)
{
    // Rows of blanks (an empty line of the copied text) would split the grid.
    std::vector<const std::vector<std::string>*> rows;
    for (const auto& cells : table)
        if (std::any_of(cells.begin(), cells.end(), [](const std::string& cell) { return !IsBlank(cell); }))
            rows.push_back(&cells);
    // Aimed below the rows that hold text: the paste joins them.
    row = std::clamp(row, 1, LastRowWithText(grid) + 1);
    col = std::max(col, 1);
    // Computed in long long so a huge table cannot overflow: row 99990 with 20 rows ends at 100009
    // and is refused.
    if (static_cast<long long>(row) + static_cast<long long>(rows.size()) - 1 > MaxGridRows)
        RaiseError("The pasted rows would reach beyond row " + std::to_string(MaxGridRows)
            + ", the last a grid takes. Nothing was pasted.");
    // Every cell is checked before the first one is written.
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& cells = *rows[i];
        const int r = row + static_cast<int>(i);
        // In a 3-column grid from column 1, a row of 3 cells needs column 3 and is refused.
        if (col + static_cast<int>(cells.size()) > grid.colCount())
            RaiseError("Row " + std::to_string(r) + " of the pasted text has " + std::to_string(cells.size())
                + " cells; from column \"" + grid.cell(0, col) + "\" the grid holds "
                + std::to_string(grid.colCount() - col) + ". Nothing was pasted.");
        for (size_t j = 0; j < cells.size(); ++j) {
            const int c = col + static_cast<int>(j);
            const std::string& text = cells[j];
            const bool numeric = std::find(numericColumns.begin(), numericColumns.end(), c) != numericColumns.end();
            if (numeric && !IsBlank(text) && !ParseDouble(text))
                RaiseError("Row " + std::to_string(r) + ", column \"" + grid.cell(0, c) + "\": \"" + text
                    + "\" is not a number. Nothing was pasted.");
        }
    }
    const int last = row + static_cast<int>(rows.size()) - 1;
    // Grows the grid once, so every target row exists before writing.
    if (last >= grid.rowCount())
        grid.setRowCount(last + 1);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i]->size(); ++j)
            grid.setCell(row + static_cast<int>(i), col + static_cast<int>(j), (*rows[i])[j]);
    // Also numbers the added rows, which setRowCount leaves without numbers.
    RenumberGrid(grid);
    return row;
}

std::string CopyGridCells(const TextGrid& grid, int top, int left, int bottom, int right)
{
    std::string text;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            // Each row ends with '\n', last one included, which ParseClipboardTable drops again on
            // a paste.
            if (c > left)
                text += '\t';
            text += grid.cell(r, c);
        }
        text += '\n';
    }
    return text;
}

bool RowHasText(const TextGrid& grid, int row)
{
    // Column 0 is skipped, so row numbers alone never count as text.
    for (int c = 1; c < grid.colCount(); ++c)
        if (!IsBlank(grid.cell(row, c)))
            return true;
    return false;
}

bool GridHasData(const TextGrid& grid)
{
    for (int r = 1; r < grid.rowCount(); ++r)
        if (RowHasText(grid, r))
            return true;
    return false;
}

int LastRowWithText(const TextGrid& grid)
{
    // Searches from the bottom, so blank rows above the last filled one are ignored; 0 is the
    // heading row.
    for (int r = grid.rowCount() - 1; r >= 1; --r)
        if (RowHasText(grid, r))
            return r;
    return 0;
}

} // namespace scour
