#include "utilities/CriticalVelocityCalculator.h"

#include "formulas/Formulas.h"
#include "support/Error.h"
#include "support/NumberText.h"

namespace scour {

const AllowedRange kVcDepthRange { 0.0, 1000.0, true, UnitKind::Length };
const AllowedRange kVcD50Range { 0.0, 10.0, true, UnitKind::Length };

namespace {

// The field's value in ft; a text that is not a number, or a value outside
// its range, stops with "Input error!" and the field's name.
double readLength(const std::string& text, const AllowedRange& range, const char* name, UnitOption units)
{
    const auto typed = ParseDouble(text);
    if (!typed)
        RaiseError(std::string("Input error!\n") + name);
    const double value = *typed / unitFactor(UnitKind::Length, units);
    if (!range.holds(value))
        RaiseError(std::string("Input error!\n") + name + " " + range.reason(*typed, units));
    return value;
}

} // namespace

VcResult ComputeCriticalVelocity(const VcInputText& input)
{
    const double y = readLength(input.yEd, kVcDepthRange, "Flow depth", input.units);
    const double d50 = readLength(input.D50Ed, kVcD50Range, "Median particle size D50", input.units);
    VcResult result;
    result.vcFps = NeillCriticalVelocity(y, d50);
    result.VCEd = FormatNumber(10, 3, result.vcFps * unitFactor(UnitKind::Velocity, input.units));
    return result;
}

} // namespace scour
