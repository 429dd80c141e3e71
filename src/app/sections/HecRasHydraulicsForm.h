#pragma once
// "Import HEC-RAS hydraulics" of the abutment and culvert windows: the
// HEC-RAS project is chosen in the file dialog, then this dialog offers the
// model's plans, the profiles of the plan's results and its bridges and
// culverts, proposes the approach section and the sections at the upstream
// and downstream faces from the model's order (each can be changed among
// the sections of the bridge's reach) and lists every field the import
// changes, with its old and new text. The core (sections/HydraulicsImport.h)
// reads the model and makes the texts.

#include "sections/HydraulicsImport.h"

#include <QtWidgets/QDialog>

#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTableWidget;

class HecRasHydraulicsForm : public QDialog {
    Q_OBJECT
public:
    // Asks for the HEC-RAS project (the file dialog opens in the folder of
    // the last one), then shows the dialog over Window. The texts of the
    // fields to change when the user presses OK; nothing when a dialog is
    // cancelled or the model can not be imported (an error box says why).
    static scour::FieldTexts ask(QWidget* window, const scour::ScourProjectText& project, scour::WindowKind kind);

    // Project is the window's text form; it outlives the dialog.
    HecRasHydraulicsForm(scour::HydraulicsProject model, const scour::ScourProjectText& project, scour::WindowKind kind,
        QWidget* parent = nullptr);

    // The fields that change with the choices shown.
    const std::vector<scour::FieldChange>& changes() const { return m_changes; }

private:
    void planChosen();
    void bridgeChosen();
    void showChanges();
    // No changes to take: the table is emptied, OK disabled and Message shown.
    void refuse(const QString& message);

    scour::HydraulicsProject m_model;
    scour::PlanHydraulics m_plan; // of the plan chosen
    bool m_planRead = false;
    const scour::ScourProjectText& m_project;
    scour::WindowKind m_kind;
    std::vector<scour::FieldChange> m_changes;

    QComboBox* m_plans = nullptr;
    QComboBox* m_profiles = nullptr;
    QComboBox* m_bridges = nullptr;
    QComboBox* m_approach = nullptr;
    QComboBox* m_upstream = nullptr;
    QComboBox* m_downstream = nullptr;
    QLabel* m_message = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_note = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
