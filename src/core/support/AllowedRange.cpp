#include "support/AllowedRange.h"

#include "support/NumberText.h"

namespace scour {

bool AllowedRange::holds(double value) const
{
    return (aboveLow ? value > low : value >= low) && value <= high;
}

std::string AllowedRange::reason(double typed, UnitOption option) const
{
    const double factor = unitFactor(unit, option);
    const std::string label = unitLabel(unit, option);
    const auto withUnit = [&](const std::string& text) { return label.empty() ? text : text + " " + label; };
    const auto limit = [&](double v) { return FormatNumberTrim(10, 4, v * factor); };
    const std::string limits = aboveLow ? "above " + limit(low) + " and at most " + withUnit(limit(high))
                                        : "from " + limit(low) + " to " + withUnit(limit(high));
    return "(" + withUnit(FormatNumberTrim(10, 4, typed)) + ": it must be " + limits + ")";
}

} // namespace scour
