/*
 * Ties the pier scour into a run: it detects piers in the grid, computes them, writes their
 * elevations into a copy of the project text, and appends the pier table to a report.
 */
#include "scour/piers/BridgePierReport.h"

#include "scour/ProjectReader.h"
#include "support/NumberText.h"

namespace scour {

bool holdsBridgePiers(const ScourProjectText& text)
{
    const TextGrid& grid = text.pierGrid;
    // Row 0 is skipped and rows past PierGridRows are ignored; the first non-blank distance
    // answers yes.
    for (int r = 1; r < grid.rowCount() && r <= PierGridRows; ++r)
        if (!IsBlank(grid.cell(r, PierDistanceColumn)))
            return true;
    return false;
}

BridgePierRun runBridgePiers(const ScourProjectText& text, const ScourProjectData& data, const ScourResults& results)
{
    BridgePierRun run { computeBridgePiers(text, data, results), text, false };
    run.changed = writePierElevations(run.text, run.table);
    return run;
}

void appendBridgePierSection(Report& report, const BridgePierTable& table, UnitOption unit)
{
    const std::vector<std::string> lines = bridgePierReportLines(table, unit);
    if (lines.empty())
        return;
    report.raw("");
    report.boldNext();
    for (const std::string& line : lines)
        report.raw(line);
}

} // namespace scour
