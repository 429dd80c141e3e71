#pragma once
// The values a typed number may take: beyond them a field is an input error
// naming the field, never a silently wrong result. The limits are the ends of
// the tables and pick lists a value comes from (the rock numbers), or the
// bounds of physical meaning (a depth above 0 and at most 1,000 ft).
//
// Limits are in internal English units; the reason of a refusal is written in
// the units of the window's unit option.

#include "support/Units.h"

#include <string>

namespace scour {

struct AllowedRange {
    double low = 0.0;
    double high = 0.0;
    bool aboveLow = false; // Low itself is not allowed (a depth must be above 0)
    UnitKind unit = UnitKind::None; // the unit of the limits and of the value

    // Whether Value (internal English units) lies within the limits.
    bool holds(double value) const;
    // Why the value Typed (in the units of Option, as the field shows it) is
    // refused: "(-1 fps: it must be above 0 and at most 100 fps)", "(25: it
    // must be from 0.75 to 18)".
    std::string reason(double typed, UnitOption option) const;
};

} // namespace scour
