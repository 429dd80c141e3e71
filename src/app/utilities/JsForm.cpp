#include "utilities/JsForm.h"

#include "forms/WindowFields.h"
#include "utilities/UtilityFields.h"

#include <QtWidgets/QComboBox>

TJsForm::TJsForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("JsForm");
    setWindowTitle("Relative Ground Structure Number Form");
    const auto& fields = scour::jointStructurePickerFields();
    const auto& dip = scour::fieldNamed(fields, "AngCB");
    const auto& ratio = scour::fieldNamed(fields, "RatCB");
    m_dip = WindowFields::picker(this, dip);
    m_ratio = WindowFields::picker(this, ratio);
    WindowFields::pickerLayout(this, WindowFields::qs(dip.label), m_dip, WindowFields::qs(ratio.label), m_ratio);
}
