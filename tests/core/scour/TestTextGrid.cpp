#include "scour/ScourProjectText.h"
#include "scour/TextGrid.h"

#include <gtest/gtest.h>

using namespace scour;

namespace {

TextGrid numberedGrid(int dataRows)
{
    TextGrid grid(dataRows + 1, 3);
    grid.setHeadings({ "Point#", "Station", "Elevation" });
    for (int r = 1; r <= dataRows; ++r) {
        std::string station(1, 's');
        station += std::to_string(r);
        grid.setCell(r, 1, station);
    }
    RenumberGrid(grid);
    return grid;
}

} // namespace

TEST(TextGrid, InsertMovesRowsDownClearsCurrentAndRenumbers)
{
    TextGrid grid = numberedGrid(3);
    InsertGridRow(grid, 2, true, false);
    ASSERT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.cell(1, 1), "s1");
    EXPECT_EQ(grid.cell(2, 1), "");
    EXPECT_EQ(grid.cell(3, 1), "s2");
    EXPECT_EQ(grid.cell(4, 1), "s3");
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(grid.cell(r, 0), std::to_string(r));
    EXPECT_EQ(grid.cell(0, 0), "Point#");
}

TEST(TextGrid, InsertInAFullGridGrowsItBeyondFiveHundredRows)
{
    TextGrid grid = numberedGrid(500);
    InsertGridRow(grid, 500, true, false);
    ASSERT_EQ(grid.rowCount(), 502);
    EXPECT_EQ(grid.cell(501, 0), "501");
    EXPECT_EQ(grid.cell(501, 1), "s500");
    EXPECT_EQ(grid.cell(500, 1), "");

    // Up to the last row a grid takes.
    TextGrid full = numberedGrid(MaxGridRows);
    InsertGridRow(full, 1, true, false);
    EXPECT_EQ(full.rowCount(), MaxGridRows + 1);
    EXPECT_EQ(full.cell(1, 1), "s1");
}

TEST(TextGrid, DeleteMovesRowsUpAndShrinks)
{
    TextGrid grid = numberedGrid(3);
    DeleteGridRow(grid, 1, true, true);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(1, 1), "s2");
    EXPECT_EQ(grid.cell(2, 1), "s3");
    EXPECT_EQ(grid.cell(1, 0), "0"); // zero based numbering
    EXPECT_EQ(grid.cell(2, 0), "1");
}

TEST(TextGrid, DeletingTheOnlyDataRowClearsIt)
{
    TextGrid grid = numberedGrid(1);
    DeleteGridRow(grid, 1, true, false);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(1, 1), "");
    EXPECT_EQ(grid.cell(1, 0), "1");
}

TEST(TextGrid, RowsOutsideTheDataRowsAreIgnored)
{
    TextGrid grid = numberedGrid(2);
    const TextGrid before = grid;
    InsertGridRow(grid, 0, true, false);
    DeleteGridRow(grid, 3, true, false);
    EXPECT_EQ(grid, before);
}

TEST(TextGrid, ClearKeepsHeadingsAndWritesNumbers)
{
    TextGrid grid = numberedGrid(4);
    grid.setCell(2, 0, "junk");
    ClearGrid(grid, true);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.cell(0, 1), "Station");
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(grid.cell(r, 0), std::to_string(r));
        EXPECT_EQ(grid.cell(r, 1), "");
    }
}

TEST(ProjectText, NewProjectClearsFieldsGridsAndBankStationsButKeepsChoices)
{
    ScourProjectText p = newProjectText(WindowKind::Abutment);
    EXPECT_EQ(p.scourType.left(), "Clear Water");
    EXPECT_EQ(p.scourType.channel(), "Live Bed");
    EXPECT_EQ(p.abutmentType.right(), "Vertical");
    EXPECT_EQ(p.pierGrid.rowCount(), 51);
    EXPECT_EQ(p.deckGrid.cell(0, 3), "Low EL");
    EXPECT_EQ(p.approachGrid.cell(500, 0), "500");
    EXPECT_EQ(newProjectText(WindowKind::Culvert).abutmentType.right(), "Rectangular");

    p.projectName = "x";
    p.Q1.left() = "5";
    p.lateralMigration = "Yes";
    p.abutmentType.left() = "Wingwall";
    p.options.unitOption = UnitOption::Metric;
    p.bridgeGrid.setCell(3, 1, "12");
    // The Actual Sections page's boxes belong to the sections and go with them.
    p.approachLeftBank = p.approachRightBank = p.bridgeLeftBank = p.bridgeRightBank = "250";
    p.approachN = p.bridgeN = ZoneTexts { { "0.04", "0.03", "0.05" } };
    clearProjectText(p);
    EXPECT_EQ(p.projectName, "");
    EXPECT_EQ(p.Q1.left(), "");
    EXPECT_EQ(p.bridgeGrid.cell(3, 1), "");
    for (const std::string* bank : { &p.approachLeftBank, &p.approachRightBank, &p.bridgeLeftBank, &p.bridgeRightBank })
        EXPECT_EQ(*bank, "");
    EXPECT_EQ(p.approachN, ZoneTexts {});
    EXPECT_EQ(p.bridgeN, ZoneTexts {});
    // The switches and the combo boxes keep their choices.
    EXPECT_EQ(p.lateralMigration, "Yes");
    EXPECT_EQ(p.abutmentType.left(), "Wingwall");
    EXPECT_EQ(p.options.unitOption, UnitOption::Metric);
}

TEST(ProjectText, ChoicesThatCountAsAChange)
{
    ScourProjectText p = newProjectText(WindowKind::Abutment);
    const ProjectChoices snapshot = projectChoices(p, WindowKind::Abutment);
    p.scourType.left() = "Live Bed"; // not shown while the program decides
    EXPECT_EQ(projectChoices(p, WindowKind::Abutment), snapshot);
    p.abutmentType.left() = "Wingwall";
    EXPECT_NE(projectChoices(p, WindowKind::Abutment), snapshot);

    ScourProjectText c = newProjectText(WindowKind::Culvert);
    const ProjectChoices culvert = projectChoices(c, WindowKind::Culvert);
    c.abutmentType.left() = "Arched";
    EXPECT_EQ(projectChoices(c, WindowKind::Culvert), culvert);
    c.options.k2Source = OptionSource::User;
    EXPECT_NE(projectChoices(c, WindowKind::Culvert), culvert);
}

TEST(TextGrid, ClipboardTablesFromSpreadsheets)
{
    using Table = std::vector<std::vector<std::string>>;
    const struct {
        const char* text;
        Table table;
    } cases[] = {
        { "0\t101.5\r\n10\t99.2\r\n", { { "0", "101.5" }, { "10", "99.2" } } }, // tabs, CR LF, last line end
        { "0,101.5\n10, 99.2", { { "0", "101.5" }, { "10", "99.2" } } }, // commas, no last line end
        { "1.5\t\t2\n", { { "1.5", "", "2" } } }, // an empty cell keeps its place
        { "Pier 1, north\t96.3\n", { { "Pier 1, north", "96.3" } } }, // with tabs a comma is text
        { "", {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseClipboardTable(c.text), c.table) << c.text;
}

// One column of decimal-comma numbers reads as two columns of whole numbers:
// such text is told apart so that the window asks which it is.
TEST(TextGrid, DecimalCommasAreToldApart)
{
    const struct {
        const char* text;
        bool ambiguous;
    } cases[] = {
        { "101,5\n99,25\n", true }, // one column with decimal commas, or two of whole numbers
        { "101,5\r\n\r\n-3,0\r\n100\n", true }, // blank lines, a sign, a whole number alone
        { "0,101.5\n10,99.2\n", false }, // a point: commas separate columns
        { "101\t5\n", false }, // tabs separate columns
        { "1,2,3\n", false }, // three cells
        { "100\n200\n", false }, // no comma at all
        { "Pier 1,5\n", false }, // text
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardMayHoldDecimalCommas(c.text), c.ambiguous) << c.text;
    EXPECT_EQ(ParseClipboardTable(DecimalCommasAsPoints("101,5\n99,25\n")),
        (std::vector<std::vector<std::string>> { { "101.5" }, { "99.25" } }));
}

TEST(TextGrid, PasteFillsFromTheCurrentCellAndAddsRows)
{
    TextGrid grid = numberedGrid(2);
    const auto table = ParseClipboardTable("100\t50.5\n110\t49\n120\t48.25\n");
    PasteIntoGrid(grid, 2, 1, table, { 1, 2 });
    ASSERT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.cell(1, 1), "s1");
    EXPECT_EQ(grid.cell(2, 1), "100");
    EXPECT_EQ(grid.cell(4, 2), "48.25");
    EXPECT_EQ(grid.cell(4, 0), "4");

    // A cell that is not a number, or a row wider than the grid: the
    // message names the row and the column, and nothing is pasted.
    const TextGrid before = grid;
    const struct {
        const char* text;
        int col;
        const char* message;
    } refused[] = {
        { "1\t2\n3\t4,5\n", 1, "Row 2, column \"Elevation\": \"4,5\" is not a number. Nothing was pasted." },
        { "1\t2\t3\n", 1,
            "Row 1 of the pasted text has 3 cells; from column \"Station\" the grid holds 2. "
            "Nothing was pasted." },
        { "x\n", 2, "Row 1, column \"Elevation\": \"x\" is not a number. Nothing was pasted." },
    };
    for (const auto& c : refused) {
        try {
            PasteIntoGrid(grid, 1, c.col, ParseClipboardTable(c.text), { 1, 2 });
            ADD_FAILURE() << c.text;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_TRUE(grid == before) << c.text;
    }
    // Rows beyond the last a grid takes.
    TextGrid full = numberedGrid(2);
    full.setCell(MaxGridRows - 2, 1, "s");
    const TextGrid fullBefore = full;
    try {
        PasteIntoGrid(full, MaxGridRows - 1, 1, ParseClipboardTable("1\t2\n3\t4\n5\t6\n"), { 1, 2 });
        ADD_FAILURE() << "pasted beyond the last row";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()),
            "The pasted rows would reach beyond row 100000, the last a grid takes. Nothing was pasted.");
    }
    EXPECT_TRUE(full == fullBefore);
    // A column of text (a pier id) takes any text.
    PasteIntoGrid(grid, 1, 1, ParseClipboardTable("Pier 1\t96.3\n"), { 2 });
    EXPECT_EQ(grid.cell(1, 1), "Pier 1");
}

// The project ends a grid's points at its first blank row: a paste never
// leaves one inside the grid.
TEST(TextGrid, PasteLeavesNoBlankRowInsideTheGrid)
{
    const struct {
        const char* what;
        int filled; // rows holding text before the paste
        int row; // the row the paste is aimed at
        const char* text;
        int pastedAt;
        int rowsAfter; // data rows with text after the paste
    } cases[] = {
        { "aimed far below the filled rows: joins them", 3, 40, "100\t50\n110\t49\n", 4, 5 },
        { "aimed right after them: as aimed", 3, 4, "100\t50\n", 4, 4 },
        { "over filled rows: as aimed", 3, 2, "100\t50\n110\t49\n120\t48\n", 2, 4 },
        { "an empty grid starts at its first row", 0, 7, "100\t50\n", 1, 1 },
        { "empty lines of the copied text are left out", 0, 1, "100\t50\n\n110\t49\n\t\n\n", 1, 2 },
    };
    for (const auto& c : cases) {
        TextGrid grid = numberedGrid(c.filled);
        grid.setRowCount(51);
        EXPECT_EQ(PasteIntoGrid(grid, c.row, 1, ParseClipboardTable(c.text), { 1, 2 }), c.pastedAt) << c.what;
        EXPECT_EQ(grid.cell(c.pastedAt, 1), "100") << c.what;
        EXPECT_EQ(LastRowWithText(grid), c.rowsAfter) << c.what;
        for (int r = 1; r <= c.rowsAfter; ++r)
            EXPECT_TRUE(RowHasText(grid, r)) << c.what << ": row " << r;
    }
    // A blank row the user left inside the grid may be filled by a paste.
    TextGrid holed = numberedGrid(4);
    holed.setCell(2, 1, "");
    EXPECT_EQ(PasteIntoGrid(holed, 2, 1, ParseClipboardTable("100\t50\n"), { 1, 2 }), 2);
    EXPECT_EQ(holed.cell(3, 1), "s3");
}

TEST(TextGrid, CopyWritesTabsAndLineEnds)
{
    TextGrid grid = numberedGrid(2);
    grid.setCell(1, 2, "101.5");
    EXPECT_EQ(CopyGridCells(grid, 1, 1, 2, 2), "s1\t101.5\ns2\t\n");
    // What is copied pastes back the same.
    TextGrid other = numberedGrid(0);
    PasteIntoGrid(other, 1, 1, ParseClipboardTable(CopyGridCells(grid, 1, 1, 2, 2)), { 2 });
    EXPECT_EQ(CopyGridCells(other, 1, 1, 2, 2), CopyGridCells(grid, 1, 1, 2, 2));
}
