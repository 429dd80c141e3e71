#pragma once
// "Pick River Station": the modal picker of the HEC-RAS import. The caller
// fills the list with the river stations of the cross sections or of the
// bridges; "Apply" checks the selection and closes with OK, "Cancel" closes
// without a pick. The window is created once and refilled for each import.

#include <QtWidgets/QDialog>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;

class THecRasStaForm : public QDialog {
    Q_OBJECT
public:
    explicit THecRasStaForm(QWidget* parent = nullptr);

    // Shows Label ("Select River Station:" or "Select Bridge Station:") and
    // Items, waits for the user and returns true when a station was picked;
    // its list index is then in pickedIndex().
    bool pick(const QString& label, const std::vector<std::string>& items);

    // "Apply": the picked station, or the error box ("Input error") with the
    // picker left open.
    void ApplyClick();

    double pickedStation() const { return m_station; }
    int pickedIndex() const { return m_index; }
    QComboBox* comboBox() const { return m_list; }

private:
    QLabel* m_label = nullptr;
    QComboBox* m_list = nullptr;
    std::vector<std::string> m_items;
    double m_station = 0.0;
    int m_index = -1;
};
