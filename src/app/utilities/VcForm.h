#pragma once
// "Critical velocity": the critical (incipient motion) velocity of a bed
// material from a flow depth and its median particle size, by Neill's curves.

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

private:
    std::map<std::string, QWidget*> m_controls; // the boxes, by control name
    QButtonGroup* m_units = nullptr;
};
