#include "utilities/PierRipForm.h"

#include "shell/MessageBox.h"
#include "support/Error.h"
#include "utilities/Riprap.h"
#include "utilities/WindowFields.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;
using WindowFields::ss;

TPierRipForm::TPierRipForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("PierRipForm");
    setWindowTitle("Design Riprap at Pier");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const QString riprapD50 = "Required D50 = 0.692 (K V)^2 / ((Ss - 1) 2 g), the pier riprap size of HEC-23.";
    m_v = WindowFields::edit(this, "VEd", "Flow velocity at pier", "Flow velocity approaching the pier (fps/mps)", 4651,
                             {"Velocity of the flow approaching the pier. Where only the average channel velocity Q/A "
                              "is known, HEC-23 multiplies it by a factor from 0.9 for a pier near the bank of a "
                              "straight reach to 1.7 for a pier in the main current of a bend.",
                              WindowFields::unitOf(scour::UnitKind::Velocity), "2 to 15 fps (0.6 to 4.5 mps).",
                              riprapD50});
    m_shape = WindowFields::pickList(this, "ComboBox1", scour::kPierNoseItems, "Pier nose shape",
                                     "Pier nose shape: round-nose or rectangular", 4652,
                                     {"Shape of the pier nose. A typed text counts when it holds ROUND or RECTANG.", {},
                                      "Round-nose or Rectangular.",
                                      "The shape coefficient K of the Required D50: 1.5 for a round-nose pier, 1.7 for "
                                      "a rectangular pier."});
    m_ss = WindowFields::edit(this, "SsEd", "Specific gravity of riprap rock",
                              "Specific gravity of the riprap rock (2.65 when not known)", 4653,
                              {"Specific gravity of the riprap stone: its density over the density of water.",
                               WindowFields::unitOf(scour::UnitKind::None), "2.5 to 2.9; 2.65 when not known.",
                               "The Required D50, which varies as 1 / (Ss - 1)."});
    m_ss->setText("2.65");
    m_d50 = WindowFields::resultBox(this, "RipDEd", "Required D50", "Required median riprap stone size D50 (ft/m)",
                                    4654,
                                    {"Required median stone size D50 of the riprap around the pier. " + riprapD50,
                                     WindowFields::unitOf(scour::UnitKind::Length),
                                     "0.3 to 3 ft (0.1 to 1 m) at most piers.",
                                     "The result of the window: the basis of the riprap gradation and the extent and "
                                     "thickness of the riprap around the pier."});
    const std::pair<const char*, QWidget*> rows[] = {{"Flow velocity at pier (fps/mps):", m_v},
                                                     {"Pier nose shape:", m_shape},
                                                     {"Specific gravity of riprap rock:", m_ss},
                                                     {"Required D50 (ft/m):", m_d50}};
    int row = 0;
    for (const auto& [text, w] : rows) {
        grid->addWidget(WindowFields::label(this, text, w), row, 0);
        grid->addWidget(w, row++, 1);
    }
    layout->addLayout(grid);
    layout->addWidget(WindowFields::unitRadios(this, "Units", "English", "Metric SI", 4655, m_units));

    layout->addLayout(WindowFields::computeCloseRow(this, [this] { ComputeClick(); }));
}

void TPierRipForm::ComputeClick()
{
    scour::PierRipText text;
    text.VEd = ss(m_v->text());
    text.ComboBox1 = ss(m_shape->currentText());
    text.SsEd = ss(m_ss->text());
    text.units = m_units->checkedId() == 2 ? scour::UnitOption::Metric : scour::UnitOption::English;
    // The size of an earlier Compute goes first: a Compute that stops
    // leaves no old size beside the new inputs.
    m_d50->clear();
    try {
        m_d50->setText(qs(scour::ComputePierRiprap(text).RipDEd));
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}
