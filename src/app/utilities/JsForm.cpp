#include "utilities/JsForm.h"

#include "utilities/RockTables.h"
#include "utilities/WindowFields.h"

#include <QtWidgets/QComboBox>

TJsForm::TJsForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("JsForm");
    setWindowTitle("Relative Ground Structure Number Form");
    const QString usedBy = "With the other list, the Relative Ground Structure Number (Js) that OK writes into the "
                           "rock scour window, from the relative ground structure table (0.40 to 1.91).";
    m_dip = WindowFields::pickList(this, "AngCB", scour::kDipItems, "Dip Angle of Closer Spaced Joint Set",
                                   "Dip angle of the closer spaced joint set (degree)", 4831,
                                   {"Dip angle of the closer spaced joint set from the horizontal, dipping in the flow "
                                    "direction (positive) or against it (negative).",
                                    Help::unitText(scour::UnitKind::Angle), "-90 to 90 degrees.", usedBy});
    m_ratio = WindowFields::pickList(this, "RatCB", scour::kSpacingRatioItems, "Ratio of Joint Spacing",
                                     "Ratio of the joint spacings, r", 4832,
                                     {"Ratio r of the spacings of the joint sets of the rock mass.", {},
                                      "1 to 1, 1 to 2, 1 to 4 or 1 to 8.", usedBy});
    for (QComboBox* box : {m_dip, m_ratio}) {
        box->setEditable(false);
        box->setCurrentIndex(0);
    }
    WindowFields::pickerLayout(this, "Dip Angle of Closer Spaced Joint Set (degree):", m_dip,
                               "Ratio of Joint Spacing, r:", m_ratio);
}
