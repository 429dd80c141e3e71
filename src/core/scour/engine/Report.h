#pragma once
// The numbered report of an abutment or culvert run: the input echo (the
// field texts exactly as typed, with a few derived quantities), then the
// results with every intermediate value.
//
// Numbered lines start with the line number and ":" padded to 5 characters.
// Formula labels cite the numbers of earlier lines, so a line that is present
// only for some options shifts every later reference. Computed values are
// converted to the project's display units; results are written with
// trailing zeros removed, the derived echo quantities with 2 fixed decimals.
//
// The main results are highlighted (support/Report.h): red bold on screen
// and in the saved rich text, the first line of each printed bold. A page
// break separates the input echo from the results.

#include "scour/ScourProjectData.h"
#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "scour/engine/Engine.h"
#include "support/Report.h"

#include <string>
#include <vector>

namespace scour {

// The line references that later labels cite, remembered while writing.
struct ReportLineRefs {
    int lnDsWS = 0, lnDepth = 0, lnXsec = 0, lnSubmerge = 0, lnSafety = 0;
    int lnUsWS = 0, lnHc = 0, lnK2 = 0, lnVel = 0, lnY0adj = 0, lnY2 = 0;
    int lnLast = 0;
};

// The echo half. TimeStamp is the text after "Time stamp: " (the window
// passes the current date and time). Data supplies the derived depths and
// ratios; Results the low chord heights and the pressure flow answers.
// Under the time stamp: where imported numbers came from (the project's
// HEC-RAS source, when it has one) and the Checks of the run (studyChecks),
// when there are any; a project without either starts as it always did.
void writeInputEcho(const ScourProjectText& text, const ScourProjectData& data, const ScourResults& results,
    WindowKind kind, const std::string& timeStamp, Report& report, ReportLineRefs& refs,
    const std::vector<std::string>& checks = {});
// The results half, continuing the numbering of the echo (Text supplies the
// approach depths, shown as typed).
void writeResults(const ScourProjectText& text, const ScourProjectData& data, const ScourResults& results,
    WindowKind kind, Report& report, ReportLineRefs& refs);

// The whole report of a run: a fresh report, the echo, then the results.
Report writeScourReport(const ScourProjectText& text, const ScourProjectData& data, const ScourResults& results,
    WindowKind kind, const std::string& timeStamp, const std::vector<std::string>& checks = {});

// The "Scour Parameter table" of the approach page: one row per quantity with
// its label and the left, channel and right texts in display units.
struct ScourParameterRow {
    std::string label;
    std::string left, channel, right;
};
std::vector<ScourParameterRow> scourParameterTable(const ScourResults& results, UnitOption unitOption);

// What the table reads afresh from the approach page: the option switches and
// the discharges, widths, depths and D50 of the three zones (in this order),
// converted to internal units. Every other value stays as Data holds it.
// Throws "Error in input: " + the field's name for a malformed field.
void readScourParameterInputs(const ScourProjectText& text, ScourProjectData& data);

} // namespace scour
