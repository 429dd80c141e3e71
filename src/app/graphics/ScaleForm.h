#pragma once
// The "Plotting Scale" dialog asked before each section picture is drawn:
// the horizontal and vertical plotting scales (display units per plotted
// inch), filled with the scales that fit the picture into the panel. OK
// accepts only two positive numbers; otherwise the message is shown and the
// dialog stays open.

#include "scour/pictures/SectionPictures.h"

#include <QtWidgets/QDialog>

class QLineEdit;

// An edit box of the plot dialogs, named Name, with Hint as its tool tip and
// its long status bar hint.
QLineEdit* hintedEdit(QWidget* parent, const char* name, const QString& hint);

class TScaleForm : public QDialog {
    Q_OBJECT
public:
    explicit TScaleForm(QWidget* parent = nullptr);

    void setScales(const scour::PlottingScaleTexts& texts);
    // The scales accepted by OK.
    const scour::PlottingScale& scale() const { return m_scale; }

    void accept() override;

private:
    QLineEdit* m_horizontal = nullptr;
    QLineEdit* m_vertical = nullptr;
    scour::PlottingScale m_scale;
};
