#include "support/Units.h"

namespace scour {

namespace {

struct UnitRow {
    UnitKind kind;
    double siFactor;
    const char* english;
    const char* si;
};

// One factor and label pair per unit kind. Unit width discharge and area
// differ in the last digit; both are the program's published factors.
constexpr UnitRow UnitTable[] = {
    { UnitKind::Length, 0.3048, "ft", "m" },
    { UnitKind::Discharge, 0.02832, "cfs", "cms" },
    { UnitKind::ShearStress, 47.88, "psf", "N/m^2" },
    { UnitKind::Velocity, 0.3048, "fps", "mps" },
    { UnitKind::UnitWidthDischarge, 0.09291, "cfs/ft", "cms/m" },
    { UnitKind::Area, 0.0929, "sf", "sm" },
};

const UnitRow* findUnit(UnitKind kind)
{
    for (const UnitRow& row : UnitTable)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

} // namespace

double unitFactor(UnitKind kind, UnitOption option)
{
    const UnitRow* row = findUnit(kind);
    return row && option == UnitOption::Metric ? row->siFactor : 1.0;
}

std::string unitLabel(UnitKind kind, UnitOption option)
{
    const UnitRow* row = findUnit(kind);
    if (!row)
        return {};
    return option == UnitOption::Metric ? row->si : row->english;
}

} // namespace scour
