#pragma once
// "Import HEC-RAS hydraulics" of the pier window: the dialog that picks the
// plan, profile, bridge and pier of a HEC-RAS project and shows, beside the
// window's texts, the flow depth y1, velocity V1, pier width a and skew
// theta the model gives (HecRasPierHydraulics.h), in the window's unit
// option. OK is enabled while the values shown belong to the choice shown;
// a choice the model can not answer (a plan without results, a bridge
// without piers, a dry zone) says why in the dialog instead.

#include "readers/HECRasGeometry.h"
#include "readers/HecRasResults.h"
#include "scour/HecRasSource.h"
#include "sections/HecRasPierHydraulics.h"

#include <QtWidgets/QDialog>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;

class TPierHydraulicsDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the plans of ProjectFile (listPlans' errors are thrown) and
    // shows the first plan with results. Current: the window's texts.
    // Proposal: the HEC-RAS choice made last; its plan, profile and bridge
    // are shown first where the model has them.
    TPierHydraulicsDialog(QWidget* parent, const std::string& projectFile, const scour::PierHydraulicsTexts& current,
        scour::UnitOption units, const scour::HecRasSource& proposal = {});
    ~TPierHydraulicsDialog() override;

    // The texts of the choice shown; valid while OK is enabled.
    const scour::PierHydraulicsTexts& newTexts() const { return m_new; }
    // The project, plan, profile and bridge shown, over Previous (the same
    // bridge keeps the rest of Previous; another model or bridge does not).
    scour::HecRasSource chosen(const scour::HecRasSource& previous) const;

private:
    void choosePlan();
    void chooseBridge();
    void update();
    void showNew(const scour::PierHydraulicsTexts& texts);
    void fail(const QString& message);

    std::string m_projectFile;
    scour::HecRasSource m_proposal;
    scour::UnitOption m_units;
    std::vector<scour::HecRasPlan> m_plans;
    std::unique_ptr<scour::THECRasGeometry> m_geometry;
    std::optional<scour::PlanResults> m_results;
    scour::PierHydraulicsTexts m_new;

    QComboBox* m_plan = nullptr;
    QComboBox* m_profile = nullptr;
    QComboBox* m_bridge = nullptr;
    QComboBox* m_pier = nullptr;
    QLabel* m_source = nullptr;
    QLabel* m_message = nullptr;
    std::array<QLabel*, 4> m_newLabels {};
    QDialogButtonBox* m_buttons = nullptr;
};
