/*
 * Runs the modal dialog that imports pier hydraulics: the constructor lists the project's plans
 * and builds a grid with one row per entry of kRows, holding the window's texts in one column and
 * the model's in the next. Picking a plan runs choosePlan, which reads that plan's results and
 * geometry and fills the profile and bridge lists. Picking a bridge runs chooseBridge, which
 * refills the pier list. Every pick ends in update, which computes and shows the hydraulics. Every
 * failure goes through fail, which empties the new column and disables OK, so OK is enabled only
 * after update succeeds for the picks on screen.
 */
#include "pier/PierHydraulicsDialog.h"

#include "forms/WindowFields.h"
#include "sections/HecRasImport.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/Units.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;

namespace {

// The fields the import fills: control name and row label; the unit kind
// gives the label its unit.
struct Row {
    const char* controlName;
    const char* label;
    scour::UnitKind kind;
};
// Row i pairs with element i of textsOf, so the order here must stay y1, V1, a, theta, the order
// textsOf and showNew use.
constexpr Row kRows[] = {
    { "Y1Ed", "Flow depth y1", scour::UnitKind::Length },
    { "V1Ed", "Flow velocity V1", scour::UnitKind::Velocity },
    { "aEd", "Pier width a", scour::UnitKind::Length },
    { "ThetaEd", "Flow attack angle (skew)", scour::UnitKind::Angle },
};

// Returns the four texts in kRows order, so index i serves both the old column and m_newLabels[i].
std::array<std::string, 4> textsOf(const scour::PierHydraulicsTexts& t)
{
    return { t.y1, t.V1, t.a, t.theta };
}

QComboBox* combo(QWidget* parent, const char* name, const QString& hint)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setStatusTip("|" + hint);
    box->setToolTip(hint);
    return box;
}

} // namespace

TPierHydraulicsDialog::TPierHydraulicsDialog(QWidget* parent, const std::string& projectFile,
    const scour::PierHydraulicsTexts& current, scour::UnitOption units, const scour::HecRasSource& proposal)
    : QDialog(parent)
    , m_projectFile(projectFile)
    , m_proposal(proposal.projectFile == projectFile ? proposal : scour::HecRasSource {})
    , m_units(units)
    , m_plans(scour::listPlans(projectFile))
{
    setObjectName("HecRasPierDialog");
    setWindowTitle("Import HEC-RAS hydraulics");
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* choice = new QGridLayout;
    m_plan = combo(this, "PlanCombo", "Plan of the HEC-RAS project whose steady results to read");
    m_profile = combo(this, "ProfileCombo", "Profile (flow) of the plan's steady results");
    m_bridge = combo(this, "BridgeCombo", "Bridge of the plan's geometry");
    m_pier = combo(this, "PierCombo", "Pier of the bridge, from left to right looking downstream");
    const std::pair<const char*, QComboBox*> choices[]
        = { { "Plan:", m_plan }, { "Profile:", m_profile }, { "Bridge:", m_bridge }, { "Pier:", m_pier } };
    int row = 0;
    for (const auto& [text, box] : choices) {
        // Each label is tied to its combo box, and row++ puts the four pickers on rows 0 to 3.
        choice->addWidget(WindowFields::label(this, text, box), row, 0);
        choice->addWidget(box, row++, 1);
    }
    choice->setColumnStretch(1, 1);
    layout->addLayout(choice);

    m_source = new QLabel(this);
    m_source->setObjectName("SourceLabel");
    m_source->setWordWrap(true);
    layout->addWidget(m_source);

    // The window's texts and the model's, field by field.
    auto* values = new QGridLayout;
    // Row 0 holds the column headings, so the field rows start at 1 (at = i + 1).
    values->addWidget(new QLabel("<b>Now</b>", this), 0, 1);
    values->addWidget(new QLabel("<b>From HEC-RAS</b>", this), 0, 2);
    const std::array<std::string, 4> old = textsOf(current);
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const Row& r = kRows[i];
        const std::string unit = scour::unitLabel(r.kind, units);
        const int at = static_cast<int>(i) + 1;
        values->addWidget(
            new QLabel(QString(r.label) + (unit.empty() ? QString(" (degrees)") : " (" + qs(unit) + ")") + ":", this),
            at, 0);
        auto* oldLabel = new QLabel(qs(old[i]), this);
        oldLabel->setObjectName(QString("Old_") + r.controlName);
        values->addWidget(oldLabel, at, 1);
        // Stays empty until showNew fills it from a successful update.
        m_newLabels[i] = new QLabel(this);
        m_newLabels[i]->setObjectName(QString("New_") + r.controlName);
        values->addWidget(m_newLabels[i], at, 2);
    }
    values->setColumnStretch(2, 1);
    layout->addLayout(values);

    m_message = new QLabel(this);
    m_message->setObjectName("MessageLabel");
    m_message->setWordWrap(true);
    m_message->setStyleSheet("color: #b00000;");
    layout->addWidget(m_message);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // After OK the caller reads newTexts and chosen, so OK must only be enabled while both
    // describe the picks on screen.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);

    // The plans, the current first; the first with results is shown.
    int shown = -1;
    for (size_t i = 0; i < m_plans.size(); ++i) {
        const scour::HecRasPlan& plan = m_plans[i];
        // A plan with id p02 and title Base reads "p02: Base", with ", current plan" and " - no
        // results" added as they apply; an empty title leaves "p02:".
        std::string text = plan.id + ":" + (plan.title.empty() ? "" : " " + plan.title);
        if (plan.current)
            text += ", current plan";
        if (plan.resultsFile.empty())
            text += " - no results";
        else if (shown < 0 || plan.id == m_proposal.plan)
            shown = static_cast<int>(i);
        m_plan->addItem(qs(text));
    }
    // With no plan holding results the first plan is still shown. With no plans at all the combo
    // stays at -1 and choosePlan reports it.
    m_plan->setCurrentIndex(std::max(shown, 0));
    // The signals are connected after the first selection, so setCurrentIndex does not start a
    // read; choosePlan is called once, explicitly, below.
    connect(m_plan, &QComboBox::currentIndexChanged, this, [this] { choosePlan(); });
    connect(m_bridge, &QComboBox::currentIndexChanged, this, [this] { chooseBridge(); });
    connect(m_profile, &QComboBox::currentIndexChanged, this, [this] { update(); });
    connect(m_pier, &QComboBox::currentIndexChanged, this, [this] { update(); });
    choosePlan();
    setMinimumWidth(520);
}

TPierHydraulicsDialog::~TPierHydraulicsDialog() = default;

void TPierHydraulicsDialog::choosePlan()
{
    // The model is dropped first, so an update reached through a late signal returns at once until
    // the new plan is read.
    m_geometry.reset();
    m_results.reset();
    {
        // Blocked so that clearing the lists does not run chooseBridge or update against
        // half-cleared combos.
        const QSignalBlocker quietProfiles(m_profile);
        const QSignalBlocker quietBridges(m_bridge);
        const QSignalBlocker quietPiers(m_pier);
        m_profile->clear();
        m_bridge->clear();
        m_pier->clear();
    }
    const int index = m_plan->currentIndex();
    // An empty plan list leaves the index at -1.
    if (index < 0 || index >= static_cast<int>(m_plans.size())) {
        fail("The project lists no plan.");
        return;
    }
    const scour::HecRasPlan& plan = m_plans[static_cast<size_t>(index)];
    try {
        Messages::BusyCursor busy;
        m_results = scour::readProjectResults(m_projectFile, plan.id);
        m_geometry = std::make_unique<scour::THECRasGeometry>(m_projectFile, plan.id);
    } catch (const std::exception& e) {
        // Both are dropped so that results that were read are not kept beside a geometry that
        // failed; update then stays idle while the failure is shown.
        m_geometry.reset();
        m_results.reset();
        fail(qs(scour::describeFailure(e, "read the HEC-RAS model")));
        return;
    }
    // The first bridge with piers is shown.
    int shown = -1;
    {
        // Filling the combos raises no signals; chooseBridge runs once at the end instead of once
        // per added item.
        const QSignalBlocker quietProfiles(m_profile);
        const QSignalBlocker quietBridges(m_bridge);
        for (const std::string& name : m_results->profileNames)
            m_profile->addItem(qs(name));
        // Picks the proposed profile when this plan has it; otherwise findText gives -1, and max
        // turns that into the first profile.
        m_profile->setCurrentIndex(std::max(0, m_profile->findText(qs(m_proposal.profile), Qt::MatchExactly)));
        const std::vector<std::string> bridges = scour::bridgePickerTexts(*m_geometry);
        for (size_t b = 0; b < bridges.size(); ++b) {
            m_bridge->addItem(qs(bridges[b]));
            try {
                // ReadPiers numbers bridges from 1, the combo from 0. A record that throws is
                // skipped here, so a damaged bridge is never chosen as the first with piers.
                if (shown < 0 && !m_geometry->ReadPiers(static_cast<int>(b) + 1).empty())
                    shown = static_cast<int>(b);
            } catch (const scour::Error&) {
                // A damaged record: said when it is chosen.
            }
        }
        // The bridge chosen last, where this plan's geometry has it.
        for (int b = 0; b < m_geometry->BridgeStations().Count(); ++b)
            if (!m_proposal.bridgeStation.empty() && m_geometry->BridgeStationText(b) == m_proposal.bridgeStation
                && m_geometry->BridgeReach(b) == m_proposal.river + ", " + m_proposal.reach)
                shown = b;
        // Neither a bridge with piers nor a match gives the first bridge.
        m_bridge->setCurrentIndex(std::max(shown, 0));
    }
    chooseBridge();
}

scour::HecRasSource TPierHydraulicsDialog::chosen(const scour::HecRasSource& previous) const
{
    // Previous is returned unchanged when no model was read or no plan or bridge is picked;
    // otherwise the source is built afresh from what is shown.
    scour::HecRasSource c;
    const int plan = m_plan->currentIndex();
    const int bridge = m_bridge->currentIndex();
    if (!m_geometry || plan < 0 || bridge < 0)
        return previous;
    c.projectFile = m_projectFile;
    c.plan = m_plans[static_cast<size_t>(plan)].id;
    c.planTitle = m_plans[static_cast<size_t>(plan)].title;
    c.profile = m_profile->currentText().toStdString();
    const std::string& reach = m_geometry->BridgeReach(bridge);
    // "Big Creek, Upper" splits into river "Big Creek" and reach "Upper"; without a comma, substr
    // takes the whole text as the river and the reach is empty.
    const size_t comma = reach.find(',');
    c.river = scour::Trim(reach.substr(0, comma));
    c.reach = comma == std::string::npos ? std::string() : scour::Trim(reach.substr(comma + 1));
    c.bridgeStation = m_geometry->BridgeStationText(bridge);
    c.bridgeName = m_geometry->BridgeName(bridge);
    return c;
}

void TPierHydraulicsDialog::chooseBridge()
{
    {
        const QSignalBlocker quiet(m_pier);
        m_pier->clear();
        // With no model or no bridge the pier list stays empty.
        if (m_geometry && m_bridge->currentIndex() >= 0) {
            try {
                // The bridge number is the combo row plus 1, and the piers are listed in the order
                // piersFromLeft gives them.
                for (const std::string& text :
                    scour::pierPickerTexts(scour::piersFromLeft(*m_geometry, m_bridge->currentIndex() + 1)))
                    m_pier->addItem(qs(text));
            } catch (const std::exception& e) {
                fail(qs(scour::describeFailure(e, "read the HEC-RAS model")));
                // Returning here keeps this message on screen instead of letting update replace
                // it.
                return;
            }
        }
    }
    update();
}

void TPierHydraulicsDialog::update()
{
    // Returns silently, because choosePlan has already said why there is no model.
    if (!m_geometry || !m_results)
        return;
    if (m_bridge->currentIndex() < 0) {
        fail("The plan's geometry holds no bridge.");
        return;
    }
    try {
        // The pier index is passed as it stands, -1 when the list is empty. The profile index is
        // clamped to 0.
        const scour::PierHydraulics h = scour::pierHydraulics(*m_geometry, *m_results, m_bridge->currentIndex() + 1,
            m_pier->currentIndex(), static_cast<std::size_t>(std::max(m_profile->currentIndex(), 0)));
        // Kept in m_new so that newTexts returns exactly what is shown.
        m_new = scour::pierHydraulicsTexts(h, m_units);
        showNew(m_new);
        m_source->setText(qs(scour::pierHydraulicsSource(h)) + ", profile " + m_profile->currentText());
        m_message->clear();
        // The only place that enables OK.
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
    } catch (const std::exception& e) {
        fail(qs(scour::describeFailure(e, "read the HEC-RAS model")));
    }
}

void TPierHydraulicsDialog::showNew(const scour::PierHydraulicsTexts& texts)
{
    const std::array<std::string, 4> shown = textsOf(texts);
    for (size_t i = 0; i < shown.size(); ++i)
        m_newLabels[i]->setText(qs(shown[i]));
}

void TPierHydraulicsDialog::fail(const QString& message)
{
    // Emptied so that newTexts never returns the values of an earlier pick after a failure.
    m_new = {};
    showNew(m_new);
    m_source->clear();
    m_message->setText(message);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
}
