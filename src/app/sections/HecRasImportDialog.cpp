#include "sections/HecRasImportDialog.h"

#include "readers/HecRasPlanChoice.h"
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
std::unique_ptr<scour::THECRasGeometry> askGeometry(QWidget* parent, const scour::HecRasSource& proposal)
{
    const QString name = FileDialogs::openFile(
        parent, "Import HecRas", FileKinds::hecrasProject(), QString::fromStdString(proposal.projectFile));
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
        int selected = 0;
        for (const scour::HecRasPlan& plan : plans) {
            if (project == proposal.projectFile && plan.id == proposal.plan)
                selected = static_cast<int>(texts.size());
            texts.push_back(scour::planPickerText(plan));
        }
        THecRasPlanForm form(parent, texts, selected);
        if (form.exec() != QDialog::Accepted || form.pickedIndex() < 0)
            return nullptr;
        planId = plans[static_cast<size_t>(form.pickedIndex())].id;
    }
    Messages::BusyCursor busy;
    return std::make_unique<scour::THECRasGeometry>(project, planId);
}

// The bridge to import: the only one without asking, else the one picked
// (the picker starting at the bridge chosen last); 0 when the picker is
// cancelled.
int askBridgeNumber(const scour::THECRasGeometry& geometry, THecRasStaForm& picker, const scour::HecRasSource& proposal)
{
    int picked = 0;
    if (scour::bridgeNeedsPicker(geometry)) {
        int proposed = 0;
        for (int i = 0; i < geometry.BridgeStations().Count(); ++i)
            if (!proposal.bridgeStation.empty() && geometry.BridgeStationText(i) == proposal.bridgeStation
                && geometry.BridgeReach(i) == proposal.river + ", " + proposal.reach)
                proposed = i;
        if (!picker.pick(scour::BridgePickerLabel, scour::bridgePickerItems(geometry),
                scour::bridgePickerTexts(geometry), proposed))
            return 0;
        picked = picker.pickedIndex();
    }
    return scour::bridgeNumberFor(geometry, picked);
}

} // namespace

std::optional<scour::SectionImportTexts> askSection(
    QWidget* parent, THecRasStaForm& picker, const scour::HecRasSource& proposal)
{
    const auto geometry = askGeometry(parent, proposal);
    if (!geometry)
        return std::nullopt;
    if (!picker.pick(
            scour::SectionPickerLabel, scour::sectionPickerItems(*geometry), scour::sectionPickerTexts(*geometry), 0))
        return std::nullopt;
    return scour::importSection(*geometry, picker.pickedIndex());
}

std::optional<scour::BridgeImportTexts> askBridge(
    QWidget* parent, THecRasStaForm& picker, scour::BridgeSide side, const scour::HecRasSource& proposal)
{
    const auto geometry = askGeometry(parent, proposal);
    if (!geometry)
        return std::nullopt;
    const int bridge = askBridgeNumber(*geometry, picker, proposal);
    if (bridge == 0)
        return std::nullopt;
    return scour::importBridge(*geometry, bridge, side);
}

std::optional<scour::BridgeApproachTexts> askBridgeAndApproach(QWidget* parent, THecRasStaForm& picker, bool withPiers,
    const scour::HecRasSource& proposal, scour::HecRasSource* chosen, std::optional<double> waterSurface)
{
    const auto geometry = askGeometry(parent, proposal);
    if (!geometry)
        return std::nullopt;
    const int bridge = askBridgeNumber(*geometry, picker, proposal);
    if (bridge == 0)
        return std::nullopt;
    if (!picker.pick(scour::ApproachPickerLabel, scour::sectionPickerItems(*geometry),
            scour::sectionPickerTexts(*geometry), scour::proposedApproachSection(*geometry, bridge)))
        return std::nullopt;
    const int approach = picker.pickedIndex();
    Messages::BusyCursor busy;
    auto texts = scour::importBridgeAndApproach(*geometry, bridge, approach, withPiers, waterSurface);
    if (chosen)
        *chosen = scour::geometrySource(*geometry, bridge, approach);
    return texts;
}

} // namespace HecRasImportDialog
