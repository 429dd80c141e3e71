#pragma once
// The questions of "Import HecRas": the file dialog for the HEC-RAS project
// file, the plan whose geometry to read when the project has more than one
// (THecRasPlanForm) and, where there is a choice, the river station picker.
// The caller clears its grids before and writes the texts into them after.
//
// Proposal is what the window chose last (its HEC-RAS project, plan and
// bridge): the file dialog proposes the project, the plan list and the
// bridge picker start at the plan and bridge where the model has them.
// Chosen, when given, receives what this import read: the project file, the
// plan, the bridge's river, reach, station and name, the approach section.

#include "scour/HecRasSource.h"
#include "sections/HecRasImport.h"

#include <QtCore/QString>

#include <optional>

class QWidget;
class THecRasStaForm;

namespace HecRasImportDialog {

// The cross section picked among the sections of the chosen project.
// Nothing when the user cancels the file dialog, the plan or the picker;
// the reader's errors are thrown (scour::Error). The file dialog opens in
// the folder of the last HEC-RAS project.
std::optional<scour::SectionImportTexts> askSection(
    QWidget* parent, THecRasStaForm& picker, const scour::HecRasSource& proposal = {});

// One side of a bridge of the chosen project: the only bridge without
// asking, else the one picked ("No bridge found!" for a model without one).
std::optional<scour::BridgeImportTexts> askBridge(
    QWidget* parent, THecRasStaForm& picker, scour::BridgeSide side, const scour::HecRasSource& proposal = {});

// A bridge of the chosen project (as askBridge) and its approach section,
// the picker proposing proposedApproachSection: the texts of
// importBridgeAndApproach, with the piers when WithPiers (their widths at
// WaterSurface).
std::optional<scour::BridgeApproachTexts> askBridgeAndApproach(QWidget* parent, THecRasStaForm& picker, bool withPiers,
    const scour::HecRasSource& proposal = {}, scour::HecRasSource* chosen = nullptr,
    std::optional<double> waterSurface = std::nullopt);

} // namespace HecRasImportDialog
