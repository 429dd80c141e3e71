#pragma once
// The plan whose geometry "Import HecRas" reads: a project of several plans
// asks which one, listing every plan that can give a geometry (its plan file
// is in the model's folder) with its title and geometry file, the current
// plan first; a project with one such plan asks nothing.

#include "readers/HecRasResults.h"

#include <string>
#include <vector>

namespace scour {

inline constexpr const char* PlanPickerTitle = "Pick Plan";
inline constexpr const char* PlanPickerLabel = "Select the plan whose geometry to import:";

// The plans of the project whose plan file exists, the current plan first
// (listPlans without the plans whose file is missing).
std::vector<HecRasPlan> geometryPlans(const std::string& projectFile);

// "p01: Steady Flows (Baxter.g02), current plan": the id, the title when
// the plan has one, the geometry file ("no geometry file" when the plan
// names none) and whether it is the project's current plan.
std::string planPickerText(const HecRasPlan& plan);

} // namespace scour
