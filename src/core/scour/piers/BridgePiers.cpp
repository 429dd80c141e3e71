#include "scour/piers/BridgePiers.h"

namespace scour {

BridgePierType readBridgePierType(const ScourProjectText&)
{
    return {};
}

BridgePierTable computeBridgePiers(const ScourProjectText&, const ScourProjectData&, const ScourResults&)
{
    return {};
}

bool writePierElevations(ScourProjectText&, BridgePierTable&)
{
    return false;
}

std::vector<std::string> bridgePierReportLines(const BridgePierTable&, UnitOption)
{
    return {};
}

} // namespace scour
