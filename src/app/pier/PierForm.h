#pragma once
// The pier local scour window: the pier inputs on three pages, the option
// layout, the run with its numbered report on the "Output" page and the CSU
// result beside the Sheppard-Melville equation on the "Methods" page, the pier
// project files (.psf) with the recent-file list, printing, and the import of
// a pier's flow depth, velocity, width and skew from a HEC-RAS model
// (Tools > "Import HEC-RAS hydraulics...").
//
// The window's project model (ProjectModel) holds the project's text form
// (scour::PierText): the boxes and option buttons write it as they are
// edited and show it as it changes (a pick, an import, Undo, Open, New);
// every command reads it and calls the pier core for parsing, computing,
// reading, writing and the report. The input boxes, their hints, help pages
// and the options under which they show come from the pier field table.

#include "pier/PierCompute.h"
#include "pier/PierInput.h"
#include "pier/PierPickMenus.h"
#include "pier/PierText.h"
#include "printing/PreviewPlace.h"
#include "scour/HecRasSource.h"
#include "scour/HistoryList.h"
#include "shell/ProjectModel.h"
#include "support/Report.h"

#include <QtWidgets/QMainWindow>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextEdit;
class TDebrisForm;
class ProjectDocument;
class TMyStatusBar;

using PierProjectModel = TextFormModel<scour::PierText>;

class TPierForm : public QMainWindow {
    Q_OBJECT
public:
    // HecRas: the HEC-RAS choice the project windows share (their last
    // project, plan, profile and bridge), proposed by "Import HEC-RAS
    // hydraulics..." and updated by it; a window made alone has its own.
    // Preview: the print preview its reports go to (the launcher's);
    // without one the window makes its own.
    explicit TPierForm(
        std::shared_ptr<scour::HecRasSource> hecras = {}, PreviewPlace preview = {}, QWidget* parent = nullptr);
    ~TPierForm() override;

    QString fileName() const;
    const scour::HistoryList& history() const;
    // The project's text form, the override flags set from its K2 and K4.
    const scour::PierText& pierText();
    PierProjectModel* model() const { return m_model; }
    // The report of the last run, one text a line (empty before a run).
    const std::vector<std::string>& reportLines() const { return m_report.lines; }
    QString outputText() const;
    // True when the project differs from the one last opened, saved or
    // started with New (the question about unsaved input is asked).
    bool inputModified() const;

    // Commands of the menus and buttons.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    // Print after the input changed since the last run asks "Run now?"
    // first (No prints nothing). It prints the Methods page while that page
    // is shown, else the numbered report.
    void Print1Click();
    void Run1Click();
    // True when the report belongs to the input the boxes show.
    bool resultsCurrent() const;
    void openHistoryEntry(int index);
    // Opens a pier project without the open dialog; false when refused.
    bool openProjectFile(const QString& name);
    void ApplyOptionClick();
    void DebrisNoteClick();
    // Asks for a HEC-RAS project, then for the plan, profile, bridge and
    // pier (TPierHydraulicsDialog); OK writes y1, V1, a and theta into their
    // boxes, which count as edited.
    void ImportHecRasClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildProjectPage();
    QWidget* buildScourDataPage();
    QWidget* buildFootingPage();
    QWidget* buildMethodsPage();
    // The report of the page shown: the Methods page, or else the numbered
    // report.
    const scour::Report& shownReport() const;
    void buildMenus();
    // The rows of the fields the table places in Group: label, edit box and,
    // beside it, the field's pick button or note.
    void addFieldRows(QGridLayout* grid, scour::PierFieldGroup group, QWidget* parent);
    QWidget* besideField(const scour::PierFieldInfo& info, QWidget* parent);
    QPushButton* pickButton(const QString& objectName, const QString& caption, const QString& menuName,
        const std::vector<scour::PierPickItem>& items, QWidget* parent);
    scour::PierOption selectedOption() const;
    scour::UnitOption selectedUnits() const;
    void applyLayout();
    // The model's text in the widgets: one field, the option buttons, all.
    void showField(const QString& name);
    void showOptions();
    void showAll();
    void clearInput();
    void readFile(const std::string& name);
    bool parseInput();

    PierProjectModel* m_model = nullptr;
    scour::PierText m_text; // the model's, with the override flags applied
    bool m_showing = false; // the window writes the model's text into its widgets
    bool m_optionClicked = false; // an option button clicked (the pages wait)
    quint64 m_runRevision = 0; // the model's revision of the last run
    std::shared_ptr<scour::HecRasSource> m_hecras;
    PreviewPlace m_preview;
    scour::PierInput m_input;
    scour::PierResults m_results;
    scour::Report m_report;
    scour::Report m_methods; // the Methods page of the last run
    ProjectDocument* m_document = nullptr;

    QTabWidget* m_pages = nullptr;
    int m_lastPage = 0;
    std::array<QLineEdit*, scour::kPierFieldCount> m_edits {};
    std::array<QLabel*, scour::kPierFieldCount> m_labels {};
    std::array<QWidget*, scour::kPierFieldCount> m_besides {}; // pick button or note; null for none
    QLineEdit* m_projectName = nullptr;
    QLineEdit* m_projectNumber = nullptr;
    QLineEdit* m_description1 = nullptr;
    QLineEdit* m_description2 = nullptr;
    QButtonGroup* m_optionGroup = nullptr;
    QButtonGroup* m_unitGroup = nullptr;
    QGroupBox* m_footingGroup = nullptr;
    QGroupBox* m_pileGroup = nullptr;
    QWidget* m_footingPage = nullptr;
    QTextEdit* m_output = nullptr;
    QTextEdit* m_methodsBox = nullptr;
    QMenu* m_fileMenu = nullptr;
    QAction* m_printSeparator = nullptr;
    QAction* m_exitAction = nullptr;
    TMyStatusBar* m_statusBar = nullptr;
    TDebrisForm* m_debris = nullptr;
};
