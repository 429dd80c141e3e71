#pragma once
// The abutment and contraction scour window: the pages of one bridge
// project, its File menu with the recent files, the run and its report.
// TCulvertMainForm derives from it and replaces a few operations.
//
// The window holds the project's text form (scour::ScourProjectText); the
// edit boxes and grids show it, and every command copies the boxes into it
// before calling the core.

#include "scour/HistoryList.h"
#include "scour/ScourProjectData.h"
#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "scour/engine/Engine.h"
#include "scour/engine/Report.h"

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

// The time stamp of a report: the system's short date and long time.
QString reportTimeStamp();

class TScourMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TScourMainForm(std::shared_ptr<SharedScourState> shared = {}, QWidget* parent = nullptr);
    ~TScourMainForm() override;

    scour::WindowKind windowKind() const { return m_kind; }
    QString fileName() const;
    const scour::HistoryList& history() const;
    ProjectDocument* document() const { return m_document; }
    // Copies every box and switch into the text form and returns it.
    const scour::ScourProjectText& projectText();
    // Shows a text form in the boxes, switches and grids.
    void showProjectText(const scour::ScourProjectText& project);
    // The report of the last run as plain text (empty before a run).
    QString reportText() const;

    // The folder of the history files (the per-user configuration folder).
    static QString configFolder();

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

    // True when the project has changed since the last load, save or
    // prompt (edited boxes, edited grids, imports and tool results, or
    // switches and type choices against the snapshot once the project has
    // a name).
    bool projectChanged();

    // What the next HEC-RAS import proposes: the project, plan, profile and
    // bridge this window chose last (or the program's latest choice when it
    // chose none); an import remembers its choice here and for the program.
    scour::HecRasSource hecrasProposal() const;
    void rememberHecRas(const scour::HecRasSource& choice);

protected:
    // The window-kind operations that the culvert window replaces.
    TScourMainForm(scour::WindowKind kind, std::shared_ptr<SharedScourState> shared, QWidget* parent);
    virtual bool resultsAreOwn() const;
    virtual void setWindowKind();
    virtual bool choicesChanged();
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
    void takeSnapshot();
    void clearModified();
    void reloadGrids();
    void readFile(const std::string& name);
    void clearProject();
    // Before a save: when the file would not keep some grid rows (rows after
    // a blank row, piers without a scour elevation), asks whether to save
    // without them, naming them; true to save.
    bool confirmRowsNotSaved();
    // A grid of the window whose edits count as changes of the project.
    GridEditor* gridEditor(const char* name, scour::TextGrid* grid, std::vector<int> numericColumns, QWidget* parent);

    scour::WindowKind m_kind;
    std::shared_ptr<SharedScourState> m_shared;
    scour::ScourProjectText m_project;
    ProjectDocument* m_document = nullptr;
    // A grid cell typed, a row inserted or deleted, a section imported or a
    // tool's result used since the last load, save or question.
    bool m_gridsEdited = false;
    // Snapshot of the switches and type choices.
    scour::ScourOptions m_snapshotOptions;
    std::map<std::string, std::string> m_snapshotChoices; // by control name
    // The scour and abutment type choices, whose changes count once the
    // project has a name.
    static bool isTypeChoice(const scour::FieldDescriptor& field);
    QAction* m_outputSeparator = nullptr;

    std::vector<QCheckBox*> m_checkBoxes;
    QButtonGroup* m_methodGroup = nullptr;
    QButtonGroup* m_unitGroup = nullptr;
    QButtonGroup* m_orientationGroup = nullptr;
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
