#pragma once
// The abutment and contraction scour window: the pages of one bridge
// project, its File menu with the recent files, the run and its report.
// TCulvertMainForm derives from it and replaces a few operations.
//
// The window's project model (ProjectModel) holds the project's text form
// (scour::ScourProjectText). The edit boxes, switches and grids are bound to
// it through the field table: a typed edit writes the model, a change of the
// model (an import, a tool's result, Undo, Open, New) writes the widgets.
// Every command reads the model.

#include "printing/PreviewPlace.h"
#include "scour/HistoryList.h"
#include "scour/ScourProjectData.h"
#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "scour/engine/Engine.h"
#include "scour/engine/Report.h"
#include "shell/ProjectModel.h"

#include <QtWidgets/QMainWindow>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextEdit;
class QWidget;
class GridEditor;
class TGraphicPage;
class ProjectDocument;
class TMyStatusBar;
class TextGridModel;

namespace scour {
class TextGrid;
struct FieldDescriptor;
struct SwitchDescriptor;
enum class PictureKind;
}

// The engine state that the abutment and the culvert window share: which of
// the two last computed, opened a project or drew a section. A window's
// "Scour Results" drawing is its own only when the flag names it.
// The numeric form of the project and every result of a run also exist once.
// The launcher owns one and hands it to both windows; a window made without
// one has its own.
struct SharedScourState {
    scour::WindowKind lastKind = scour::WindowKind::Abutment;
    scour::ScourProjectData data;
    scour::ScourResults results;
    // The HEC-RAS project, plan, profile and bridge chosen last by an
    // import of either window; the pier window is offered it too.
    std::shared_ptr<scour::HecRasSource> hecras = std::make_shared<scour::HecRasSource>();
};

// The project model of the abutment and culvert windows.
using ScourProjectModel = TextFormModel<scour::ScourProjectText>;

class TScourMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Preview: the print preview its reports and plots go to (the
    // launcher's); without one the window makes its own.
    explicit TScourMainForm(
        std::shared_ptr<SharedScourState> shared = {}, PreviewPlace preview = {}, QWidget* parent = nullptr);
    ~TScourMainForm() override;

    scour::WindowKind windowKind() const { return m_kind; }
    QString fileName() const;
    const scour::HistoryList& history() const;
    ProjectDocument* document() const { return m_document; }
    // The project's text form (a grid cell still being edited committed
    // first).
    const scour::ScourProjectText& projectText();
    ScourProjectModel* model() const { return m_model; }
    // The report of the last run as plain text (empty before a run).
    QString reportText() const;
    // True when the last run's results belong to the input as it is (the
    // project has not changed since).
    bool resultsCurrent() const;

    // Menu commands.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void Saveoutputtofile1Click();
    // "Import HEC-RAS hydraulics...": the hydraulic fields of a bridge from
    // a HEC-RAS plan's results; the fields filled count as edits.
    void importHydraulics();
    void Run1Click();
    // "Compute pier scour" of the Pier page: Run, which computes the scour at
    // every pier of the grid, then the Methods page with the pier table.
    void computePierScour();
    void openHistoryEntry(int index);
    // Opens a project file without the open dialog (a file named when the
    // program starts); false when it could not be read.
    bool openProjectFile(const QString& name);
    void Contents1ClickDefault();
    // "Show scour parameters": the approach parameters in a table window.
    void showScourParameters();
    // The Draw menu pictures and the "Draw Section" items of the section
    // tools, drawn on the "Graphic" page.
    void drawPicture(scour::PictureKind picture);
    TGraphicPage* graphicPage() const { return m_graphic; }

    // True when the project differs from the one last opened, saved or
    // started with New (or left unsaved at the question).
    bool projectChanged() const;

    // What the next HEC-RAS import proposes: the project, plan, profile and
    // bridge this window chose last (or the program's latest choice when it
    // chose none); an import remembers its choice here and for the program.
    scour::HecRasSource hecrasProposal() const;
    void rememberHecRas(const scour::HecRasSource& choice);

protected:
    // The window-kind operations that the culvert window replaces.
    TScourMainForm(
        scour::WindowKind kind, std::shared_ptr<SharedScourState> shared, PreviewPlace preview, QWidget* parent);
    virtual bool resultsAreOwn() const;
    virtual void setWindowKind();
    virtual void Contents1Click();
    // Builds the pages and menus; the culvert window's set-up runs after it.
    void FormCreate();

    void closeEvent(QCloseEvent* event) override;

    QTabWidget* m_pages = nullptr;
    std::map<std::string, QWidget*> m_controls; // by control name
    std::map<std::string, QLabel*> m_rowLabels; // by the first control of a row
    QMenu* m_fileMenu = nullptr;
    QAction* m_drawMenuAction = nullptr;
    QAction* m_scourResultsAction = nullptr;
    QAction* m_totalScourAction = nullptr; // the abutment window's only
    QAction* m_bridgeSectionAction = nullptr;
    QTextEdit* m_output = nullptr;
    TMyStatusBar* m_statusBar = nullptr;

private:
    scour::HecRasSource m_hecras; // this window's last HEC-RAS choice
    QWidget* buildProjectInfoPage();
    QWidget* buildZonePage(int page);
    QWidget* buildPierPage();
    QWidget* buildActualSectionsPage();
    QWidget* buildOutputPage();
    // "Methods": HEC-18's published methods beside the program's own, filled
    // at each Run.
    QWidget* buildMethodsPage();
    // The report File > Print and "Save output to file" take: the methods
    // page's when it is shown, else the numbered report.
    const scour::Report& shownReport() const;
    QWidget* buildGraphicPage();
    QWidget* createFieldControl(const scour::FieldDescriptor& field, QWidget* parent);
    void buildMenus();
    void applyVisibility();
    void readSwitches(scour::ScourOptions& options) const;
    void showSwitches(const scour::ScourOptions& options);
    // The model's text in the widgets: one field, the switches, everything.
    void showField(const QString& name);
    void showOptions();
    void showAll();
    void reloadGrids();
    // A switch clicked: the switches become the model's.
    void switchesEdited();
    // Before Print, Save output, Draw > Scour Results, Export DXF and Plot of
    // the results: when the input changed since the last run, asks "Run
    // now?"; true when the results belong to the input (the run made).
    bool ensureCurrentResults();
    // The Output and Methods pages once the input changed after a run.
    void markResultsOutdated();
    void readFile(const std::string& name);
    void clearProject();
    // Before a save: when the file would not keep some grid rows (rows after
    // a blank row, piers without a scour elevation), asks whether to save
    // without them, naming them; true to save.
    bool confirmRowsNotSaved();
    // A grid of the window whose edits count as changes of the project.
    GridEditor* gridEditor(const char* name, scour::TextGrid scour::ScourProjectText::*grid,
        std::vector<int> numericColumns, QWidget* parent);

    scour::WindowKind m_kind;
    std::shared_ptr<SharedScourState> m_shared;
    PreviewPlace m_preview;
    ScourProjectModel* m_model = nullptr;
    // True while the window writes the model's text into its widgets (their
    // change signals are then not edits).
    bool m_showing = false;
    // The model's revision at the last successful run, and the picture on
    // the Graphic page with the revision it was drawn at.
    quint64 m_runRevision = 0;
    bool m_hasPicture = false;
    scour::PictureKind m_picture {};
    quint64 m_pictureRevision = 0;
    ProjectDocument* m_document = nullptr;
    QAction* m_outputSeparator = nullptr;

    std::map<std::string, GridEditor*> m_grids; // by view name
    // The switch controls of the Project Info page, by their switch.
    std::map<const scour::SwitchDescriptor*, QCheckBox*> m_switchBoxes;
    std::map<const scour::SwitchDescriptor*, QButtonGroup*> m_switchGroups;
    std::vector<QLabel*> m_orientationHeadings;
    QLabel* m_pierPanel = nullptr;
    QLabel* m_approachPanel = nullptr;
    QLabel* m_bridgePanel = nullptr;
    QTabWidget* m_bridgeTabs = nullptr;

    GridEditor* m_pierGrid = nullptr;
    GridEditor* m_approachGrid = nullptr;
    GridEditor* m_bridgeGrid = nullptr;
    GridEditor* m_deckGrid = nullptr;
    TextGridModel* m_pierModel = nullptr;
    TextGridModel* m_approachModel = nullptr;
    TextGridModel* m_bridgeModel = nullptr;
    TextGridModel* m_deckModel = nullptr;
    QTableView* m_pierView = nullptr;
    QTableView* m_approachView = nullptr;
    QTableView* m_bridgeView = nullptr;
    QTableView* m_deckView = nullptr;

    scour::Report m_report; // of the last run in this window
    scour::Report m_methods; // the methods page of the last run
    QTextEdit* m_methodsBox = nullptr;
    TGraphicPage* m_graphic = nullptr;

    friend class TCulvertMainForm;
};
