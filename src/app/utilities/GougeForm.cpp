#include "utilities/GougeForm.h"

#include "utilities/RockTables.h"
#include "utilities/WindowFields.h"

#include <QtWidgets/QComboBox>

TGougeForm::TGougeForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("GougeForm");
    setWindowTitle("Joint Alternate Number Form");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const QString usedBy = "With the other list, the Rock Joint Alternation Number (Ja) that OK writes into the rock "
                           "scour window, from the joint alteration table (0.75 to 18).";
    m_gouge = WindowFields::pickList(this, "GougeCB", scour::kGougeItems, "Gouge Type",
                                     "Type of the joint filling (gouge)", 4821,
                                     {"Alteration of the joint walls and the material that fills the joints (gouge), "
                                      "from tightly healed joints to shattered swelling clay gouge.",
                                      {}, "Types 1 to 8.", usedBy});
    m_separation = WindowFields::pickList(this, "SepaCB", scour::kSeparationItems, "Joint separation",
                                          "Separation of the joint walls (mm)", 4822,
                                          {"Opening of the joints: whether the joint walls are in contact, come into "
                                           "contact after about 100 mm of shear, or never touch.",
                                           "Millimetres, with English and metric SI units alike.",
                                           "Smaller than 1 mm, 1 to 5 mm, or larger than 5 mm.", usedBy});
    for (QComboBox* box : {m_gouge, m_separation}) {
        box->setEditable(false);
        box->setCurrentIndex(0);
    }
    WindowFields::pickerLayout(this, "Gouge Type:", m_gouge, "Joint separation (mm):", m_separation);
}
