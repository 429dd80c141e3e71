/*
 * Builds the modal plan list, one row per text given, with the row Selected highlighted. OK,
 * Cancel or a double click on a row closes it. pickedIndex then reports the highlighted row, which
 * the caller maps back to its own plan list by position.
 */
#include "sections/HecRasPlanForm.h"

#include "forms/WindowFields.h"
#include "readers/HecRasPlanChoice.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using WindowFields::qs;

THecRasPlanForm::THecRasPlanForm(QWidget* parent, const std::vector<std::string>& texts, int selected)
    : QDialog(parent)
{
    setObjectName("HecRasPlanForm");
    setWindowTitle(scour::PlanPickerTitle);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName("PlanList");
    WindowFields::describe(m_list, "Pick Plan",
        "Plan of the HEC-RAS project whose geometry to import: its id, title and geometry file", 4931);
    layout->addWidget(WindowFields::label(this, scour::PlanPickerLabel, m_list));
    for (const std::string& text : texts)
        m_list->addItem(qs(text));
    // An out-of-range Selected, such as -1 or a row past the end, falls back to the first row, so
    // a non-empty list opens with a row highlighted.
    m_list->setCurrentRow(selected >= 0 && selected < m_list->count() ? selected : 0);
    // Every plan readable without scrolling sideways.
    m_list->setMinimumWidth(std::min(m_list->sizeHintForColumn(0) + 40, 900));
    layout->addWidget(m_list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

// This is the current row, and it is -1 only when the list has no rows. A cancelled dialog still
// reports its highlighted row, so the caller checks the result of exec() before using it.
int THecRasPlanForm::pickedIndex() const
{
    return m_list->currentRow();
}
