#pragma once
// The "Methods" page of a pier run: the CSU result of the pier window
// (option 1, a pier with no footing exposed) beside the Sheppard-Melville
// equation with every intermediate value, in the project's units. For the
// other options the page says that the comparison is made for option 1.
//
// Sheppard-Melville takes the nose shape from the entered K1 as the pick
// menu writes it (pierNoseFromK1) and D50 from the D50 field. With K4
// entered the run reads no D50: the field is taken when it holds a number,
// else the page says that the equation needs D50.

#include "pier/PierCompute.h"
#include "pier/SheppardMelville.h"
#include "support/Report.h"

#include <string>

namespace scour {

// The D50 (ft) the comparison takes: the run's, or with K4 entered the D50
// field's number; NaN when the field holds none.
double PierMethodsD50(const PierText& text, const PierInput& input);

// Sheppard-Melville at the pier of an option 1 run.
SheppardMelvilleResult PierSheppardMelville(const PierText& text, const PierInput& input);

// The page, unnumbered lines with bold headings. Input and Results are
// those of the run of Text; TimeStamp is the text after "Time stamp: ".
Report WritePierMethodsReport(
    const PierText& text, const PierInput& input, const PierResults& results, const std::string& timeStamp);

} // namespace scour
