#pragma once
// A run of an abutment or culvert project as the window's "&Run" and `scour
// report` make it: the input reader, the engine, HEC-18's published methods,
// the checks, and the two reports (the numbered report with the source and
// the checks at its head, and the Methods page). When the pier grid of an
// abutment project holds piers, the pier scour at every pier too: its
// computed elevations go into the pier grid first (the rest of the study is
// of that project), and its table ends both reports.
//
// Throws what the reader and the engine throw ("Error in input: ...").

#include "scour/ScourProjectData.h"
#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "scour/engine/Engine.h"
#include "scour/engine/Report.h"
#include "scour/methods/PublishedMethods.h"
#include "scour/piers/BridgePiers.h"

#include <optional>

#include <string>
#include <vector>

namespace scour {

struct ScourStudy {
    ScourProjectData data;
    ScourResults results;
    PublishedMethodsResults methods;
    std::vector<std::string> checks;
    Report report;
    Report methodsReport;
    // The pier scour at every pier; none when the grid holds no piers.
    std::optional<BridgePierTable> piers;
    // The pier grid with the computed elevations written into it, when that
    // changed a cell: the window takes it as one step of its history.
    std::optional<TextGrid> computedPierGrid;
};

ScourStudy runScourStudy(const ScourProjectText& text, WindowKind kind, const std::string& timeStamp);

} // namespace scour
