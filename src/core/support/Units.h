#pragma once
// The unit option of a project and its conversion factors.
//
// All computation runs in English units (ft, cfs, psf, fps, cfs/ft, sf,
// degrees). A number typed in a field is divided by the factor of its unit
// kind when it is read; a computed value is multiplied by the same factor
// when it is shown.

#include <string>

namespace scour {

// 1 = English units, 2 = metric SI units.
enum class UnitOption : int { English = 1, Metric = 2 };

// How a field's value is converted. Text and Choice fields are not numbers;
// None (dimensionless: slopes, k2, X1, X2, safety factor, Manning n) and
// Angle (degrees) are numbers that are never converted.
enum class UnitKind {
    Text,
    Choice,
    None,
    Angle,
    Length, // elevations, widths, depths, D50, setbacks, stations
    Discharge,
    ShearStress,
    Velocity,
    UnitWidthDischarge,
    Area,
};

// Length 0.3048, discharge 0.02832, shear stress 47.88, velocity 0.3048,
// unit width discharge 0.09291, area 0.0929 in SI; 1.0 for English units
// and for every kind that is not converted.
double unitFactor(UnitKind kind, UnitOption option);

// "ft"/"m", "cfs"/"cms", "psf"/"N/m^2", "fps"/"mps", "cfs/ft"/"cms/m",
// "sf"/"sm"; empty for the kinds that carry no unit.
std::string unitLabel(UnitKind kind, UnitOption option);

} // namespace scour
