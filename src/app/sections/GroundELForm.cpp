#include "sections/GroundELForm.h"

#include "forms/WindowFields.h"
#include "sections/SectionWindowParts.h"
#include "shell/MessageBox.h"
#include "support/Error.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;
using WindowFields::ss;

TGroundELForm::TGroundELForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("GroundELForm");
    setWindowTitle("Ground Eevation");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const QString unit = WindowFields::unitOf(scour::UnitKind::Length);
    const QString shown = "Shown only, for example to read the bed or the low chord at an abutment or a pier.";
    m_station = WindowFields::edit(this, "StaEd", "Station of ground point",
        "Station of the bridge section at which the elevations are wanted (ft/m)", 4921,
        { "Station along the surveyed bridge section, in its stationing, at which the ground "
          "and deck elevations are wanted.",
            unit, "A station within the stations of the bridge section and of the deck.",
            "Elevation of ground point, Deck high chord and Deck low chord elevations at the "
            "station (0 outside the section or the deck)." });
    connect(m_station, &QLineEdit::returnPressed, this, [this] { ComputeClick(); });
    m_ground = WindowFields::resultBox(this, "GELEd", "Elevation of ground point",
        "Ground elevation of the bridge section at the station; 0 outside the section "
        "(ft/m)",
        4922, { {}, unit, {}, shown });
    m_high = WindowFields::resultBox(this, "HELEd", "Deck high chord elevation",
        "High chord elevation of the deck at the station; 0 outside the deck (ft/m)", 4923, { {}, unit, {}, shown });
    m_low = WindowFields::resultBox(this, "LELEd", "Deck low chord elevation",
        "Low chord elevation of the deck at the station, not below the ground; 0 outside "
        "the deck (ft/m)",
        4924, { {}, unit, {}, shown });
    int row = 0;
    for (auto [text, box] :
        { std::pair { "Station of ground point (ft/m): ", m_station },
            std::pair { "Elevation of ground point (ft/m):", m_ground },
            std::pair { "Deck hight chord EL. (ft/m):", m_high }, std::pair { "Deck low chord EL. (ft/m):", m_low } }) {
        grid->addWidget(WindowFields::label(this, text, box), row, 0);
        grid->addWidget(box, row++, 1);
    }
    layout->addLayout(grid);
    layout->addLayout(SectionWindowParts::buttonRow(this, [this] { ComputeClick(); }));
}

void TGroundELForm::setSection(
    const scour::ActualSection& section, const scour::DeckProfile& deck, scour::UnitOption units)
{
    m_section = section;
    m_deck = deck;
    m_units = units;
}

void TGroundELForm::ComputeClick()
{
    try {
        const scour::GroundTexts r = scour::computeGroundElevation(m_section, m_deck, ss(m_station->text()), m_units);
        m_ground->setText(qs(r.ground));
        m_high->setText(qs(r.highChord));
        m_low->setText(qs(r.lowChord));
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}
