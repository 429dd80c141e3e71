#pragma once
// The conditions an engineer must look at before using a run's results,
// listed at the head of the report and of the Methods page. Each check names
// its values in the project's units; checks never stop a run.
//
// - the road overtopped (the imported energy grade upstream above the road's
//   crest), with the flow over the road and through the opening;
// - pressure flow (the upstream water surface above a zone's low chord);
// - an abutment with a setback of 0 while its overbank has flow width under
//   the bridge;
// - an approach section HEC-RAS interpolated, or one not upstream of the
//   bridge (from the import's source);
// - HIRE outside its range (L'/y1 not above 25);
// - HEC-18's live-bed / clear-water condition differing from the program's
//   own decision (or the engineer's);
// - clear-water contraction scour over a bed finer than 0.2 mm, below the
//   sizes HEC-18's clear-water equations and critical velocity are for.

#include "formulas/Formulas.h"
#include "scour/ScourProjectData.h"
#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "scour/engine/Engine.h"
#include "scour/methods/PublishedMethods.h"

#include <string>
#include <vector>

namespace scour {

// The smallest median size of HEC-18's clear-water equations,
// ClearWaterSmallestD50 (0.2 mm), is in formulas/Formulas.h.

std::vector<std::string> studyChecks(const ScourProjectText& text, const ScourProjectData& data,
    const ScourResults& run, const PublishedMethodsResults& methods, WindowKind kind);

// The checks an import can make before any run, from the texts: those of
// its source (the road overtopped, the approach section), pressure flow as
// the import found it, and a setback of 0 beside flow width under the
// bridge.
std::vector<std::string> importChecks(const ScourProjectText& text, WindowKind kind);

// The fields a run reads that are blank in Text, by their labels and zones
// ("Median bed grain size (D50) (ft/m): (left overbank); ..."), and the piers
// without a scour elevation; "nothing" when there are none.
std::string fieldsToGive(const ScourProjectText& text, WindowKind kind);

} // namespace scour
