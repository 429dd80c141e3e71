#pragma once
// "Pick River Station": the modal picker of the HEC-RAS import. The caller
// fills the list with the river stations of the cross sections or of the
// bridges; "Apply" checks the selection and closes with OK, "Cancel" closes
// without a pick. The window is created once and refilled for each import.
//
// The list shows each station with its reach, node name and the bridges it
// stands next to (sectionPickerTexts); the search box above it keeps only
// the items that hold every word typed (in any letter case). The list is as
// wide as its longest item, within the screen.

#include <QtWidgets/QDialog>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

class THecRasStaForm : public QDialog {
    Q_OBJECT
public:
    explicit THecRasStaForm(QWidget* parent = nullptr);

    // Shows Label ("Select River Station:" or "Select Bridge Station:") and
    // Items, waits for the user and returns true when a station was picked;
    // its list index is then in pickedIndex().
    bool pick(const QString& label, const std::vector<std::string>& items);
    // The same, the list showing Texts (one per item) and starting at item
    // Proposed (the first when it is not an item).
    bool pick(const QString& label, const std::vector<std::string>& items, const std::vector<std::string>& texts,
        int proposed);

    // "Apply": the picked station, or the error box ("Input error") with the
    // picker left open.
    void ApplyClick();

    double pickedStation() const { return m_station; }
    int pickedIndex() const { return m_index; }
    QComboBox* comboBox() const { return m_list; }
    QLineEdit* searchBox() const { return m_search; }

private:
    // Lists the items whose text holds every word of the search box, keeping
    // the item shown when it still matches.
    void filter();
    void fitWidth();

    QLabel* m_label = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_list = nullptr;
    std::vector<std::string> m_items;
    std::vector<std::string> m_texts;
    double m_station = 0.0;
    int m_index = -1;
};
