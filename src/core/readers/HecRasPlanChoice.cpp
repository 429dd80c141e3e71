/*
 * Supplies the plan picker. geometryPlans keeps the order of listPlans (current plan first) but
 * drops plans without a plan file, and planPickerText formats one entry for the list.
 */
#include "readers/HecRasPlanChoice.h"

#include <algorithm>

namespace scour {

std::vector<HecRasPlan> geometryPlans(const std::string& projectFile)
{
    std::vector<HecRasPlan> plans = listPlans(projectFile);
    // A plan listed in the project whose file was not found in the model folder has an empty
    // planFile and so cannot give a geometry.
    plans.erase(std::remove_if(plans.begin(), plans.end(), [](const HecRasPlan& p) { return p.planFile.empty(); }),
        plans.end());
    return plans;
}

std::string planPickerText(const HecRasPlan& plan)
{
    std::string text = plan.id + ":";
    if (!plan.title.empty())
        text += " " + plan.title;
    text += " (" + (plan.geometryFile.empty() ? std::string("no geometry file") : plan.geometryFile) + ")";
    return plan.current ? text + ", current plan" : text;
}

} // namespace scour
