#include "utilities/GougeForm.h"

#include "forms/WindowFields.h"
#include "utilities/UtilityFields.h"

#include <QtWidgets/QComboBox>

TGougeForm::TGougeForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("GougeForm");
    setWindowTitle("Joint Alternate Number Form");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const auto& fields = scour::gougePickerFields();
    const auto& gouge = scour::fieldNamed(fields, "GougeCB");
    const auto& separation = scour::fieldNamed(fields, "SepaCB");
    m_gouge = WindowFields::picker(this, gouge);
    m_separation = WindowFields::picker(this, separation);
    WindowFields::pickerLayout(
        this, WindowFields::qs(gouge.label), m_gouge, WindowFields::qs(separation.label), m_separation);
}
