#pragma once
// The pier scour at every pier as a run carries it out: whether the pier
// grid holds piers, the computation on a project's text with the computed
// elevations written into a copy of it, and the pier table as a section of
// the numbered report and of the Methods page.

#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "scour/piers/BridgePiers.h"
#include "support/Report.h"

namespace scour {

// Whether the pier grid holds piers for the pier scour: a row with a
// distance (a HEC-RAS bridge import gives every pier one, and a scour
// elevation only once it is computed).
bool holdsBridgePiers(const ScourProjectText& text);

// The pier scour of Text: the table, and Text with each computed elevation
// written into the pier grid (writePierElevations); Changed tells whether a
// cell changed. Throws what the input reader and the engine throw.
struct BridgePierRun {
    BridgePierTable table;
    ScourProjectText text;
    bool changed = false;
};
// Data is the project read and Results its run.
BridgePierRun runBridgePiers(const ScourProjectText& text, const ScourProjectData& data, const ScourResults& results);

// Appends the pier table (bridgePierReportLines) to Report as a section of
// its own: a blank line, then its lines unnumbered, the first printed bold.
void appendBridgePierSection(Report& report, const BridgePierTable& table, UnitOption unit);

} // namespace scour
