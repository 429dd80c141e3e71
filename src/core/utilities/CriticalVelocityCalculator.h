#pragma once
// The critical velocity calculator: from a flow depth and a median bed
// particle size, the velocity at which the bed material starts to move
// (Neill's curves, see scour/engine/CriticalVelocity.h).

#include "support/Units.h"

#include <string>

namespace scour {

// The calculator's fields as typed.
struct VcInputText {
    std::string yEd; // flow depth (ft/m)
    std::string D50Ed; // median particle size (ft/m)
    UnitOption units = UnitOption::English;
};

struct VcResult {
    double vcFps = 0.0; // critical velocity, fps
    std::string VCEd; // what the result field shows, in the window's units
};

// Parses both fields (either not a number: "Input error!"), converts them to
// ft and computes Neill's critical velocity. A negative depth throws the
// negative-base error of `Power`.
VcResult ComputeCriticalVelocity(const VcInputText& input);

} // namespace scour
