#include "sections/HecRasStaForm.h"

#include "sections/HecRasImport.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "utilities/WindowFields.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;
using WindowFields::ss;

THecRasStaForm::THecRasStaForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("HecRasStaForm");
    setWindowTitle(scour::PickerTitle);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_list = new QComboBox(this);
    m_list->setObjectName("ComboBox1");
    m_list->setMinimumWidth(220);
    WindowFields::describe(m_list, "Pick River Station",
        "River station of the HEC-RAS geometry to import (the reach is named first when the model "
        "holds several)",
        4931);
    m_label = WindowFields::label(this, scour::SectionPickerLabel, m_list);
    layout->addWidget(m_label);
    layout->addWidget(m_list);
    auto* row = new QHBoxLayout;
    auto* apply = new QPushButton("Apply", this);
    apply->setObjectName("ApplyBtn");
    apply->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelBtn");
    connect(apply, &QPushButton::clicked, this, [this] { ApplyClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addStretch();
    row->addWidget(apply);
    row->addWidget(cancel);
    layout->addLayout(row);
}

bool THecRasStaForm::pick(const QString& label, const std::vector<std::string>& items)
{
    m_label->setText(label);
    m_items = items;
    m_list->clear();
    for (const auto& item : items)
        m_list->addItem(qs(item));
    m_index = -1;
    return exec() == QDialog::Accepted;
}

void THecRasStaForm::ApplyClick()
{
    try {
        const scour::PickedStation picked
            = scour::pickerApply(ss(m_list->currentText()), m_list->currentIndex(), m_items);
        m_station = picked.station;
        m_index = picked.index;
        accept();
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}
