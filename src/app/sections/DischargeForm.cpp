#include "sections/DischargeForm.h"

#include "forms/WindowFields.h"
#include "shell/MessageBox.h"
#include "support/Error.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;
using WindowFields::ss;

TDischargeForm::TDischargeForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("DischargeForm");
    setWindowTitle("DischargeForm");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    using scour::UnitKind;
    m_ws = WindowFields::edit(this, "WSEd", "Water surface elevation",
        "Water surface elevation of the approach section (ft/m)", 4911,
        { "Design water surface elevation at the approach section, in the datum of the surveyed "
          "section.",
            WindowFields::unitOf(UnitKind::Length),
            "An elevation in the datum of the section, above its lowest ground point.",
            "The flow areas and hydraulic radii of the three zones, and through them the zone "
            "discharges and the energy slope." });
    m_q = WindowFields::edit(this, "QEd", "Total discharge",
        "Total discharge through the approach section, to be split among the zones (cfs/cms)", 4912,
        { "Total design discharge through the approach section.", WindowFields::unitOf(UnitKind::Discharge),
            "100 to 200,000 cfs (3 to 5,700 cms) for the design floods of highway bridges.",
            "The zone discharges by Manning's equation at the one energy slope that carries the "
            "total (found within 0.001 cfs), and that slope." });
    m_slope = WindowFields::resultBox(this, "EsEd", "Estimate energy slope",
        "Energy slope at which the zone discharges by Manning's equation add up to the "
        "total discharge",
        4913,
        { "", WindowFields::unitOf(UnitKind::None),
            "0.0001 to 0.01 for rivers; 0.00000 when the water surface is at or below the "
            "lowest ground point.",
            "Not copied: compare it with the Average Energy Slope of the Approach Section "
            "page, which the program's boundary shear stresses use." });
    WindowFields::registerPage(4914, WindowFields::titleOf("Discharge (cfs/cms):"), {},
        { "The part of the total discharge that flows in each zone of the approach section, by "
          "Manning's equation with the zone's n at the common energy slope.",
            WindowFields::unitOf(UnitKind::Discharge), {},
            "Use as Input copies it into the Discharge of the Approach Section page." });
    int row = 0;
    for (auto [text, box] : { std::pair { "Water surface elevation (ft/m):", m_ws },
             std::pair { "Total discharge (cfs/cms):", m_q }, std::pair { "Estimate enegy slope:", m_slope } }) {
        grid->addWidget(WindowFields::label(this, text, box), row, 0);
        grid->addWidget(box, row++, 1);
    }
    for (QLineEdit* e : { m_ws, m_q })
        connect(e, &QLineEdit::returnPressed, this, [this] { ComputeClick(); });
    SectionWindowParts::addZoneHeadings(grid, row++, this);
    m_discharge = SectionWindowParts::addZoneRow(
        grid, row, this, "Discharge (cfs/cms):", { "QLEd", "QCEd", "QREd" }, "Discharge of the zone (cfs/cms)", 4914);
    layout->addLayout(grid);
    layout->addLayout(SectionWindowParts::buttonRow(
        this, [this] { ComputeClick(); }, [this] { UseAsInputClick(); }, { m_ws, m_q }));
}

void TDischargeForm::setSection(const scour::ActualSection& section, scour::UnitOption units, InputTarget target)
{
    m_section = section;
    m_units = units;
    m_target = std::move(target);
    // The results shown were computed on the section before.
    SectionWindowParts::resultsCurrent(this, false);
}

void TDischargeForm::ComputeClick()
{
    try {
        const scour::DischargeTexts r
            = scour::computeDischargeDistribution(m_section, ss(m_ws->text()), ss(m_q->text()), m_units);
        m_slope->setText(qs(r.energySlope));
        m_discharge.show(r.discharge);
        SectionWindowParts::resultsCurrent(this, true);
    } catch (const scour::Error& e) {
        SectionWindowParts::resultsCurrent(this, false);
        Messages::showError(this, e.what());
    }
}

void TDischargeForm::UseAsInputClick()
{
    if (!m_target)
        return;
    scour::DischargeTexts shown;
    shown.energySlope = ss(m_slope->text());
    shown.discharge = m_discharge.texts();
    m_target(scour::dischargeInputs(shown));
}
