#include "pier/SheppardMelville.h"

#include <limits>

namespace scour {

std::string pierNoseKey(PierNose nose)
{
    switch (nose) {
    case PierNose::Square:
        return "square";
    case PierNose::Round:
        return "round";
    case PierNose::Circular:
        return "circular";
    case PierNose::Sharp:
        return "sharp";
    }
    return {};
}

SheppardMelvilleResult sheppardMelville(double, double, double, double, double, PierNose, double)
{
    // Not written yet.
    SheppardMelvilleResult r;
    r.note = "not computed";
    r.ys = std::numeric_limits<double>::quiet_NaN();
    return r;
}

} // namespace scour
