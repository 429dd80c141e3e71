#pragma once
// "Pick Plan": which plan's geometry "Import HecRas" reads, when the HEC-RAS
// project has more than one plan. The list shows each plan's id, title and
// geometry file, the current plan first and selected; OK (or a double
// click) takes the selected plan, Cancel none.

#include <QtWidgets/QDialog>

#include <string>
#include <vector>

class QListWidget;

class THecRasPlanForm : public QDialog {
    Q_OBJECT
public:
    // Texts: one line per plan (planPickerText); Selected: the row selected
    // first (the plan chosen last; the first row when none).
    THecRasPlanForm(QWidget* parent, const std::vector<std::string>& texts, int selected = 0);

    // The list index of the plan taken, or -1.
    int pickedIndex() const;
    QListWidget* list() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
};
