#include "utilities/PierRipForm.h"

#include "forms/WindowFields.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "utilities/Riprap.h"
#include "utilities/UtilityFields.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;

TPierRipForm::TPierRipForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("PierRipForm");
    setWindowTitle("Design Riprap at Pier");
    auto* layout = new QVBoxLayout(this);
    const auto& fields = scour::pierRipFields();
    layout->addLayout(WindowFields::fieldGrid(this, fields, m_controls));
    layout->addWidget(WindowFields::unitRadios(this, scour::fieldNamed(fields, "UnitGroup"), m_units));

    layout->addLayout(WindowFields::computeCloseRow(this, [this] { ComputeClick(); }));
    // The text form's starting texts: a round-nose pier, specific gravity
    // 2.65. The size shown belongs to the inputs beside it: every change of
    // the model empties it.
    m_model = new TextFormModel<scour::PierRipText>({}, WindowFields::modelParts(fields), this);
    WindowFields::bindModel(fields, m_controls, m_units, m_model, &m_showing);
    WindowFields::addEditMenu(this, layout, m_model->undoStack());
}

void TPierRipForm::ComputeClick()
{
    const scour::PierRipText& text = m_model->text();
    // The size of an earlier Compute goes first: a Compute that stops
    // leaves no old size beside the new inputs.
    QWidget* d50 = m_controls.at("RipDEd");
    WindowFields::setTextOf(d50, QString());
    try {
        WindowFields::setTextOf(d50, qs(scour::ComputePierRiprap(text).RipDEd));
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}
