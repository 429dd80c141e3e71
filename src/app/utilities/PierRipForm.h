#pragma once
// "Design Riprap at Pier": the median stone size of riprap around a pier
// from the velocity at the pier and its nose shape.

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

private:
    std::map<std::string, QWidget*> m_controls; // the boxes, by control name
    QButtonGroup* m_units = nullptr;
};
