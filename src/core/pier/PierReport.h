#pragma once
// The pier report: the header, the echo of the inputs as typed, and the
// results of the option, each line numbered "n:" padded to 5 characters.
// Lengths and velocities are shown in the project's unit option.

#include "pier/PierCompute.h"
#include "support/Report.h"

#include <string>
#include <vector>

namespace scour {

// The report lines of one run, numbered from 1. TimeStamp is the text after
// "Time stamp: " (the window passes the current date and time). Input and
// Results are those of the run of Text.
Report WritePierReport(
    const PierText& text, const PierInput& input, const PierResults& results, const std::string& timeStamp);

// The report's header texts.
constexpr const char* kPierMaker = "Quenmark";

} // namespace scour
