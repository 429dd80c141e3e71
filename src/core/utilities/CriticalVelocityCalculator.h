#pragma once
// The critical velocity calculator: from a flow depth and a median bed
// particle size, the velocity at which the bed material starts to move
// (Neill's curves, see formulas/Formulas.h).

#include "support/AllowedRange.h"
#include "support/Units.h"

#include <string>

namespace scour {

// The calculator's fields as typed.
struct VcInputText {
    std::string yEd; // flow depth (ft/m)
    std::string D50Ed; // median particle size (ft/m)
    UnitOption units = UnitOption::English;
    bool operator==(const VcInputText&) const = default;
};

struct VcResult {
    double vcFps = 0.0; // critical velocity, fps
    std::string VCEd; // what the result field shows, in the window's units
};

// The depths and sizes the calculator takes, ft: a flow depth above 0 and at
// most 1,000 ft; a median size above 0 and at most 10 ft (the largest
// boulders; Neill's curves were fitted from sand to cobbles).
extern const AllowedRange kVcDepthRange;
extern const AllowedRange kVcD50Range;

// Parses both fields, converts them to ft and computes Neill's critical
// velocity. A field that is not a number throws "Input error!" + "\n" + the
// field's name ("Flow depth", "Median particle size D50"); one outside its
// range the same, followed by the reason.
VcResult ComputeCriticalVelocity(const VcInputText& input);

} // namespace scour
