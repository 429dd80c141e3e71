#include "utilities/VcForm.h"

#include "forms/WindowFields.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "utilities/CriticalVelocityCalculator.h"
#include "utilities/UtilityFields.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;

TVcForm::TVcForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("VcForm");
    setWindowTitle("Critical velocity");
    auto* layout = new QVBoxLayout(this);
    const auto& fields = scour::criticalVelocityFields();
    layout->addLayout(WindowFields::fieldGrid(this, fields, m_controls));
    layout->addWidget(WindowFields::unitRadios(this, scour::fieldNamed(fields, "UnitGroup"), m_units));

    layout->addLayout(WindowFields::computeCloseRow(this, [this] { ComputeClick(); }));
    // The velocity shown belongs to the inputs beside it: every change of
    // the model empties it.
    m_model = new TextFormModel<scour::VcInputText>({}, WindowFields::modelParts(fields), this);
    WindowFields::bindModel(fields, m_controls, m_units, m_model, &m_showing);
    WindowFields::addEditMenu(this, layout, m_model->undoStack());
}

void TVcForm::ComputeClick()
{
    const scour::VcInputText& input = m_model->text();
    try {
        WindowFields::setTextOf(m_controls.at("VCEd"), qs(scour::ComputeCriticalVelocity(input).VCEd));
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}
