#pragma once
// "Design Riprap at Pier": the median stone size of riprap around a pier
// from the velocity at the pier and its nose shape.

#include "shell/ProjectModel.h"
#include "utilities/Riprap.h"

#include <QtWidgets/QWidget>

#include <map>
#include <string>

class QButtonGroup;

class TPierRipForm : public QWidget {
    Q_OBJECT
public:
    explicit TPierRipForm(QWidget* parent = nullptr);

    // "&Compute": shows the stone size in RipDEd, or the error box.
    void ComputeClick();

    // The inputs, held by the window's model: typing, the nose pick and the
    // unit buttons write it, Undo and Redo (the Edit menu) walk its steps.
    TextFormModel<scour::PierRipText>* model() const { return m_model; }

private:
    TextFormModel<scour::PierRipText>* m_model = nullptr;
    bool m_showing = false; // the window writes its boxes (no input)
    std::map<std::string, QWidget*> m_controls; // the boxes, by control name
    QButtonGroup* m_units = nullptr;
};
