#include "utilities/CriticalVelocityCalculator.h"

#include "scour/engine/CriticalVelocity.h"
#include "support/Error.h"
#include "support/NumberText.h"

namespace scour {

VcResult ComputeCriticalVelocity(const VcInputText& input)
{
    const auto y = ParseDouble(input.yEd);
    const auto d50 = ParseDouble(input.D50Ed);
    if (!y || !d50)
        RaiseError("Input error!");
    const double length = unitFactor(UnitKind::Length, input.units);
    VcResult result;
    result.vcFps = NeillCriticalVelocity(*y / length, *d50 / length);
    result.VCEd = FormatNumber(10, 3, result.vcFps * unitFactor(UnitKind::Velocity, input.units));
    return result;
}

} // namespace scour
