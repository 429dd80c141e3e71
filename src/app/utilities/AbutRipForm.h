#pragma once
// "Abutment Riprap Design" / "Culvert Riprap Design": the median stone size
// of riprap at the two abutments of a bridge or the side walls of a
// bottomless culvert. One window serves both; the mode, set by the launcher,
// only decides which project files "Import..." reads and whether it takes
// the abutment types from them. The typed data is kept across modes.

#include "shell/ProjectModel.h"
#include "utilities/Riprap.h"

#include <QtWidgets/QWidget>

#include <map>
#include <string>

class QButtonGroup;

class TAbutRipForm : public QWidget {
    Q_OBJECT
    // 1 riprap at an abutment, 0 at a culvert; the filter of "Import...".
    Q_PROPERTY(int mode READ mode)
    Q_PROPERTY(QString importFilter READ importFilter)
public:
    explicit TAbutRipForm(QWidget* parent = nullptr);

    // True: riprap at an abutment (imports .scf files with their abutment
    // types); false: riprap at a culvert (imports .csf files, both walls
    // vertical).
    void setRiprapAtAbutmentMode(bool atAbutment);
    bool riprapAtAbutmentMode() const { return m_atAbutment; }
    int mode() const { return m_atAbutment ? 1 : 0; }
    // "Scour input file *.scf | *.scf" or "Culvert input file *.csf | *.csf".
    QString importFilter() const;

    // The inputs, held by the window's model: typing, the type picks, the
    // unit buttons, New and Import write it, Undo and Redo (the Edit menu)
    // walk its steps. The results of a Compute are shown beside the inputs
    // and go at the next change of the model.
    const scour::AbutRipText& riprapText() const { return m_model->text(); }
    TextFormModel<scour::AbutRipText>* model() const { return m_model; }

    // Buttons.
    void ComputeClick();
    void NewClick();
    void ImportClick();

private:
    TextFormModel<scour::AbutRipText>* m_model = nullptr;
    bool m_showing = false; // the window writes its boxes (no input)
    bool m_atAbutment = true;
    std::map<std::string, QWidget*> m_controls; // the boxes and type lists, by control name
    QButtonGroup* m_units = nullptr;
};
