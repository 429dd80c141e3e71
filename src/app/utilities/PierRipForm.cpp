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
    m_v = WindowFields::edit(this, "VEd", "Flow velocity at pier", "Flow velocity approaching the pier (fps/mps)", 4651);
    m_shape = WindowFields::pickList(this, "ComboBox1", scour::kPierNoseItems, "Pier nose shape",
                                     "Pier nose shape: round-nose or rectangular", 4652);
    m_ss = WindowFields::edit(this, "SsEd", "Specific gravity of riprap rock",
                              "Specific gravity of the riprap rock (2.65 when not known)", 4653);
    m_ss->setText("2.65");
    m_d50 = WindowFields::resultBox(this, "RipDEd", "Required D50", "Required median riprap stone size D50 (ft/m)", 4654);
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
