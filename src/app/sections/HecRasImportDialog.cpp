#include "sections/HecRasImportDialog.h"

#include "sections/HecRasPlanChoice.h"
#include "sections/HecRasPlanForm.h"
#include "sections/HecRasStaForm.h"
#include "shell/FileDialogs.h"
#include "shell/MessageBox.h"
#include "support/Error.h"

#include <memory>

namespace HecRasImportDialog {

namespace {

// The chosen project's geometry, read with the hourglass showing: that of
// the plan picked when the project has several, else of its current plan.
// Nothing when the file dialog or the plan is cancelled.
std::unique_ptr<scour::THECRasGeometry> askGeometry(QWidget* parent)
{
    const QString name = FileDialogs::openFile(parent, "Import HecRas", FileKinds::hecrasProject());
    if (name.isEmpty())
        return nullptr;
    const std::string project = name.toStdString();
    std::string planId;
    // The plan list only offers a choice: a project whose plan entries can
    // not be listed is read from its current plan, as the reader does.
    std::vector<scour::HecRasPlan> plans;
    try {
        plans = scour::geometryPlans(project);
    } catch (const scour::Error&) {
        plans.clear();
    }
    if (plans.size() > 1) {
        std::vector<std::string> texts;
        for (const scour::HecRasPlan& plan : plans)
            texts.push_back(scour::planPickerText(plan));
        THecRasPlanForm form(parent, texts);
        if (form.exec() != QDialog::Accepted || form.pickedIndex() < 0)
            return nullptr;
        planId = plans[static_cast<size_t>(form.pickedIndex())].id;
    }
    Messages::BusyCursor busy;
    return std::make_unique<scour::THECRasGeometry>(project, planId);
}

// The bridge to import: the only one without asking, else the one picked;
// 0 when the picker is cancelled.
int askBridgeNumber(const scour::THECRasGeometry& geometry, THecRasStaForm& picker)
{
    int picked = 0;
    if (scour::bridgeNeedsPicker(geometry)) {
        if (!picker.pick(
                scour::BridgePickerLabel, scour::bridgePickerItems(geometry), scour::bridgePickerTexts(geometry), 0))
            return 0;
        picked = picker.pickedIndex();
    }
    return scour::bridgeNumberFor(geometry, picked);
}

} // namespace

std::optional<scour::SectionImportTexts> askSection(QWidget* parent, THecRasStaForm& picker)
{
    const auto geometry = askGeometry(parent);
    if (!geometry)
        return std::nullopt;
    if (!picker.pick(
            scour::SectionPickerLabel, scour::sectionPickerItems(*geometry), scour::sectionPickerTexts(*geometry), 0))
        return std::nullopt;
    return scour::importSection(*geometry, picker.pickedIndex());
}

std::optional<scour::BridgeImportTexts> askBridge(QWidget* parent, THecRasStaForm& picker, scour::BridgeSide side)
{
    const auto geometry = askGeometry(parent);
    if (!geometry)
        return std::nullopt;
    const int bridge = askBridgeNumber(*geometry, picker);
    if (bridge == 0)
        return std::nullopt;
    return scour::importBridge(*geometry, bridge, side);
}

std::optional<scour::BridgeApproachTexts> askBridgeAndApproach(QWidget* parent, THecRasStaForm& picker, bool withPiers)
{
    const auto geometry = askGeometry(parent);
    if (!geometry)
        return std::nullopt;
    const int bridge = askBridgeNumber(*geometry, picker);
    if (bridge == 0)
        return std::nullopt;
    if (!picker.pick(scour::ApproachPickerLabel, scour::sectionPickerItems(*geometry),
            scour::sectionPickerTexts(*geometry), scour::proposedApproachSection(*geometry, bridge)))
        return std::nullopt;
    Messages::BusyCursor busy;
    return scour::importBridgeAndApproach(*geometry, bridge, picker.pickedIndex(), withPiers);
}

} // namespace HecRasImportDialog
