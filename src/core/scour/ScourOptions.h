#pragma once
// The option switches of an abutment or culvert project ("Project Info" page).

#include "support/Units.h"

namespace scour {

// 1 = the user gives the value, 2 = the program computes it.
enum class OptionSource : int { User = 1, Program = 2 };

enum class ClearWaterMethod : int { Neill = 1, Laursen = 2 };

// 1 = looking downstream, 2 = looking upstream. Changes captions only.
enum class SectionOrientation : int { LookingDownstream = 1, LookingUpstream = 2 };

// The switches; the defaults are those of a fresh window (every check box
// off, Neill's method, English units, looking downstream).
struct ScourOptions {
    OptionSource shearSource = OptionSource::Program; // user gives tau critical and tau boundary
    OptionSource scourTypeSource = OptionSource::Program; // user decides live bed / clear water
    OptionSource unitDischargeSource = OptionSource::Program; // user gives q2
    OptionSource criticalVelocitySource = OptionSource::Program; // user gives Vc2
    OptionSource k2Source = OptionSource::Program; // user gives k2
    OptionSource twoDVelocity = OptionSource::Program; // user gives Vface and Vave
    ClearWaterMethod clearWaterMethod = ClearWaterMethod::Neill;
    UnitOption unitOption = UnitOption::English;
    int interpolateTransition = 1; // always 1: interpolate the channel/overbank transition
    SectionOrientation orientation = SectionOrientation::LookingDownstream;

    bool operator==(const ScourOptions&) const = default;
};

} // namespace scour
