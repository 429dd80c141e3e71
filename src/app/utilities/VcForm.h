#pragma once
// "Critical velocity": the critical (incipient motion) velocity of a bed
// material from a flow depth and its median particle size, by Neill's curves.

#include "shell/ProjectModel.h"
#include "utilities/CriticalVelocityCalculator.h"

#include <QtWidgets/QWidget>

#include <map>
#include <string>

class QButtonGroup;

class TVcForm : public QWidget {
    Q_OBJECT
public:
    explicit TVcForm(QWidget* parent = nullptr);

    // "&Compute": shows the velocity in VCEd, or the error box.
    void ComputeClick();

    // The inputs, held by the window's model: typing and the unit buttons
    // write it, Undo and Redo (the Edit menu) walk its steps.
    TextFormModel<scour::VcInputText>* model() const { return m_model; }

private:
    TextFormModel<scour::VcInputText>* m_model = nullptr;
    bool m_showing = false; // the window writes its boxes (no input)
    std::map<std::string, QWidget*> m_controls; // the boxes, by control name
    QButtonGroup* m_units = nullptr;
};
