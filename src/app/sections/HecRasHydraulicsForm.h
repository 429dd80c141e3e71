#pragma once
// "Import HEC-RAS hydraulics" of the abutment and culvert windows: the
// HEC-RAS project is chosen in the file dialog, then this dialog offers the
// model's plans, the profiles of the plan's results and its bridges and
// culverts, proposes the approach section and the sections at the upstream
// and downstream faces from the model's order (each can be changed among
// the sections of the bridge's reach), shows the flow at the crossing (the
// total, the part over an overtopped road and the part through the opening,
// which the engineer may change) and lists every field the import changes,
// with its old and new text, HEC-RAS's section 2 value where the opening
// replaces it and what to confirm. The core (sections/HydraulicsImport.h)
// reads the model and makes the texts.

#include "sections/HydraulicsImport.h"

#include <QtWidgets/QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class HecRasHydraulicsForm : public QDialog {
    Q_OBJECT
public:
    // What OK takes: the texts of the fields to change and where they came
    // from.
    struct Import {
        scour::FieldTexts texts;
        scour::HecRasSource source;
    };
    // Asks for the HEC-RAS project (the file dialog proposes the one of
    // Proposal, else opens in the folder of the last one), then shows the
    // dialog over Window with Proposal's plan, profile and bridge chosen
    // where the model has them. Nothing when a dialog is cancelled or the
    // model can not be imported (an error box says why).
    static std::optional<Import> ask(QWidget* window, const scour::ScourProjectText& project, scour::WindowKind kind,
        const scour::HecRasSource& proposal = {});

    // Project is the window's text form; it outlives the dialog.
    HecRasHydraulicsForm(scour::HydraulicsProject model, const scour::ScourProjectText& project, scour::WindowKind kind,
        const scour::HecRasSource& proposal = {}, QWidget* parent = nullptr);

    // The fields that change with the choices shown.
    const std::vector<scour::FieldChange>& changes() const { return m_changes; }
    // The source of the import shown.
    const scour::HecRasSource& source() const { return m_crossing.source; }

private:
    void planChosen();
    void bridgeChosen();
    void showChanges();
    // The flow at the crossing: total, over the road, through the opening
    // (the one the engineer may change), pressure flow.
    void showFlow();
    // No changes to take: the table is emptied, OK disabled and Message shown.
    void refuse(const QString& message);

    scour::HydraulicsProject m_model;
    scour::PlanHydraulics m_plan; // of the plan chosen
    bool m_planRead = false;
    const scour::ScourProjectText& m_project;
    scour::WindowKind m_kind;
    scour::HecRasSource m_proposal;
    scour::CrossingImport m_crossing;
    std::vector<scour::FieldChange> m_changes;
    bool m_openingEdited = false; // the engineer typed the discharge through the opening

    QComboBox* m_plans = nullptr;
    QComboBox* m_profiles = nullptr;
    QComboBox* m_bridges = nullptr;
    QComboBox* m_approach = nullptr;
    QComboBox* m_upstream = nullptr;
    QComboBox* m_downstream = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_weir = nullptr;
    QLineEdit* m_opening = nullptr;
    QLabel* m_flowNote = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_note = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
