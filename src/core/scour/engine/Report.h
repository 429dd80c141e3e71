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
// Lines written while highlighting is on are shown red bold on screen and in
// the saved rich text; the highlight list holds the zero-based indexes of the
// lines that the printer sets in bold (one per "highlight on").

#include "scour/ScourProjectData.h"
#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "scour/engine/Engine.h"

#include <string>
#include <vector>

namespace scour {

struct ScourReport {
    std::vector<std::string> lines;
    std::vector<bool> red; // per line: written while highlighting was on
    std::vector<int> highlights; // zero-based line indexes printed bold
    int lineCount = 0; // numbered lines written so far

    // The lines joined, each ended by "\n".
    std::string text() const;
};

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
    WindowKind kind, const std::string& timeStamp, ScourReport& report, ReportLineRefs& refs,
    const std::vector<std::string>& checks = {});
// The results half, continuing the numbering of the echo (Text supplies the
// approach depths, shown as typed).
void writeResults(const ScourProjectText& text, const ScourProjectData& data, const ScourResults& results,
    WindowKind kind, ScourReport& report, ReportLineRefs& refs);

// The whole report of a run: a fresh report, the echo, then the results.
ScourReport writeScourReport(const ScourProjectText& text, const ScourProjectData& data, const ScourResults& results,
    WindowKind kind, const std::string& timeStamp, const std::vector<std::string>& checks = {});

// The report as rich text: Courier New, the red lines red bold, a form feed
// line as a page break. Characters outside ASCII are written as \'hh.
std::string reportToRtf(const ScourReport& report);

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
