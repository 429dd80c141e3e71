#pragma once
// "Rock Scour": scour depth in rock at an abutment or a pier by the
// erodibility index method, with its project, hydraulic and rock data pages,
// the report on the "Output" page, rock scour files (.rsf) and printing.
// Two pickers help choose the joint alteration number Ja and the relative
// ground structure number Js from their tables.

#include "printing/PreviewPlace.h"
#include "shell/ProjectModel.h"
#include "utilities/RockScour.h"

#include <QtWidgets/QMainWindow>

#include <map>
#include <string>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QTextEdit;
class TGougeForm;
class TJsForm;
class ProjectDocument;

using RockProjectModel = TextFormModel<scour::RockScourText>;

class TRockMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Preview: the print preview its report goes to (the launcher's);
    // without one the window makes its own.
    explicit TRockMainForm(PreviewPlace preview = {}, QWidget* parent = nullptr);

    QString fileName() const;
    // The project's text form, held by the window's project model: the
    // boxes and radio buttons write it as they are edited and show it as it
    // changes (a pick, Undo, Open, New).
    const scour::RockScourText& rockText() const { return m_model->text(); }
    RockProjectModel* model() const { return m_model; }
    QString outputText() const;
    // True when the report belongs to the input shown.
    bool resultsCurrent() const;
    TGougeForm* gougeForm() const { return m_gouge; }
    TJsForm* jsForm() const { return m_js; }

    // Menu commands and the two "Pick..." buttons. A picker is shown modally;
    // while message boxes are recorded (tests) it is taken as confirmed
    // with the selection it holds.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    // Opens a rock scour file without the open dialog; false when refused.
    bool openProjectFile(const QString& name);
    // Print after the input changed since the last run asks "Run now?"
    // first (No prints nothing).
    void Print1Click();
    void Run1Click();
    void PickJaClick();
    void PickJsClick();

protected:
    // Asks about unsaved input; Cancel keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildProjectPage();
    QWidget* buildHydraulicPage();
    QWidget* buildRockPage();
    void buildMenus();
    QWidget* field(QWidget* parent, const char* name);
    // The model's text in the widgets: one field, the radio buttons, all.
    void showField(const QString& name);
    void showOptions();
    void showAll();

    PreviewPlace m_preview;
    RockProjectModel* m_model = nullptr;
    bool m_showing = false; // the window writes the model's text into its widgets
    quint64 m_runRevision = 0; // the model's revision of the last run
    scour::Report m_report; // the last run's report, shown and printed; empty before a run
    ProjectDocument* m_document = nullptr;
    QTabWidget* m_pages = nullptr;
    std::map<std::string, QWidget*> m_fields; // by control name
    QButtonGroup* m_structure = nullptr;
    QButtonGroup* m_shape = nullptr;
    QButtonGroup* m_units = nullptr;
    QTextEdit* m_output = nullptr;
    TGougeForm* m_gouge = nullptr;
    TJsForm* m_js = nullptr;
};
