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
    // The text form's starting texts: a round-nose pier, specific gravity 2.65.
    WindowFields::showTexts(fields, m_controls, scour::PierRipText {});
    layout->addWidget(WindowFields::unitRadios(this, scour::fieldNamed(fields, "UnitGroup"), m_units));

    layout->addLayout(WindowFields::computeCloseRow(this, [this] { ComputeClick(); }));
    // The size shown belongs to the inputs beside it.
    WindowFields::clearResultsOnInput(fields, m_controls, m_units);
}

void TPierRipForm::ComputeClick()
{
    scour::PierRipText text;
    WindowFields::readTexts(scour::pierRipFields(), m_controls, text);
    text.units = m_units->checkedId() == 2 ? scour::UnitOption::Metric : scour::UnitOption::English;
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
