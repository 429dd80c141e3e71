#include "utilities/VcForm.h"

#include "shell/MessageBox.h"
#include "support/Error.h"
#include "utilities/CriticalVelocityCalculator.h"
#include "utilities/WindowFields.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;
using WindowFields::ss;

TVcForm::TVcForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("VcForm");
    setWindowTitle("Critical velocity");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const QString neill = "Critical velocity by Neill's method, as the abutment window computes the critical velocity "
                          "under the bridge: 11.5 y^0.167 D50^(1/3) for D50 of 0.1 ft (0.03 m) or more, y^0.5 for "
                          "D50 of 0.001 ft (0.0003 m) or less, 11.5 y^(0.123/D50^0.2) D50^0.35 between (y and D50 in "
                          "ft, velocity in fps).";
    m_y = WindowFields::edit(this, "yEd", "Flow depth", "Flow depth (ft/m)", 4701,
                             {"Depth of the flow at which the critical velocity is wanted; for clear water contraction "
                              "scour, the flow depth after scour.",
                              WindowFields::unitOf(scour::UnitKind::Length), "1 to 50 ft (0.3 to 15 m).", neill});
    m_d50 = WindowFields::edit(this, "D50Ed", "Median particle size D50", "Median particle size D50 of the bed (ft/m)",
                               4702,
                               {"Median particle size D50 of the bed material: half of it by weight is finer.",
                                WindowFields::unitOf(scour::UnitKind::Length),
                                "0.0002 ft (0.00006 m, fine sand) to about 0.8 ft (0.25 m, cobbles).", neill});
    m_vc = WindowFields::resultBox(this, "VCEd", "Critical velocity",
                                   "Critical velocity at which the bed material starts to move (fps/mps)", 4703,
                                   {"Mean velocity at which the bed material of size D50 begins to move at the flow "
                                    "depth y. " + neill,
                                    WindowFields::unitOf(scour::UnitKind::Velocity),
                                    "0.5 to 15 fps (0.15 to 4.5 mps).",
                                    "The result of the window. A mean velocity below it leaves the bed at rest (clear "
                                    "water conditions); above it the bed moves (live bed)."});
    const std::pair<const char*, QLineEdit*> rows[] = {{"Flow depth (ft/m):", m_y},
                                                       {"Median particle size  D50 (ft/m):", m_d50},
                                                       {"Critical velocity (fps/mps):", m_vc}};
    int row = 0;
    for (const auto& [text, e] : rows) {
        grid->addWidget(WindowFields::label(this, text, e), row, 0);
        grid->addWidget(e, row++, 1);
    }
    layout->addLayout(grid);
    layout->addWidget(WindowFields::unitRadios(this, "Unit option", "English", "Metric SI", 4704, m_units));

    layout->addLayout(WindowFields::computeCloseRow(this, [this] { ComputeClick(); }));
}

void TVcForm::ComputeClick()
{
    scour::VcInputText input;
    input.yEd = ss(m_y->text());
    input.D50Ed = ss(m_d50->text());
    input.units = m_units->checkedId() == 2 ? scour::UnitOption::Metric : scour::UnitOption::English;
    try {
        m_vc->setText(qs(scour::ComputeCriticalVelocity(input).VCEd));
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}
