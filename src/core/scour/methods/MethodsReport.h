#pragma once
// The "Methods" page of an abutment or culvert run: per zone and side, the
// program's own scour depth beside each published HEC-18 method's, with the
// inputs each method used, the condition chosen, "n/a" where a method does
// not apply and whether HIRE is in its range. Values are in the project's
// units. The page is a report of its own (Report), so the window shows,
// prints and saves it as it does the numbered report; the numbered report
// itself does not change.

#include "scour/ScourProjectData.h"
#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "scour/engine/Engine.h"
#include "scour/engine/Report.h"
#include "scour/methods/PublishedMethods.h"

#include <string>
#include <vector>

namespace scour {

// "n/a": a method that does not apply to a zone or side.
extern const char* const NotApplicableText;

// Checks (studyChecks) are listed under the heading, with the project's
// HEC-RAS source.
Report writeMethodsReport(const ScourProjectText& text, const ScourProjectData& data, const ScourResults& run,
    const PublishedMethodsResults& methods, WindowKind kind, const std::string& timeStamp,
    const std::vector<std::string>& checks = {});

} // namespace scour
