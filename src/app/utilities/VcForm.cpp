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
    // The velocity shown belongs to the inputs beside it.
    WindowFields::clearResultsOnInput(fields, m_controls, m_units);
}

void TVcForm::ComputeClick()
{
    scour::VcInputText input;
    WindowFields::readTexts(scour::criticalVelocityFields(), m_controls, input);
    input.units = m_units->checkedId() == 2 ? scour::UnitOption::Metric : scour::UnitOption::English;
    try {
        WindowFields::setTextOf(m_controls.at("VCEd"), qs(scour::ComputeCriticalVelocity(input).VCEd));
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}
