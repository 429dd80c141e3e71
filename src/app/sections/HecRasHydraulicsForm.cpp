#include "sections/HecRasHydraulicsForm.h"
#include "forms/QtText.h"

#include "shell/FileDialogs.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/Units.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

using QtText::qs;

QComboBox* pickList(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMinimumContentsLength(30);
    return box;
}

} // namespace

std::optional<HecRasHydraulicsForm::Import> HecRasHydraulicsForm::ask(QWidget* window,
    const scour::ScourProjectText& project, scour::WindowKind kind, const scour::HecRasSource& proposal)
{
    const QString name = FileDialogs::openFile(
        window, "Import HEC-RAS hydraulics", FileKinds::hecrasProject(), qs(proposal.projectFile));
    if (name.isEmpty())
        return std::nullopt;
    scour::HydraulicsProject model;
    try {
        Messages::BusyCursor busy;
        model = scour::readHydraulicsProject(name.toStdString());
    } catch (const std::exception& e) {
        Messages::showError(window, qs(scour::describeFailure(e, "read the HEC-RAS model")));
        return std::nullopt;
    }
    HecRasHydraulicsForm form(std::move(model), project, kind, proposal, window);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    Import import;
    for (const scour::FieldChange& c : form.changes())
        import.texts.emplace_back(c.controlName, c.newText);
    import.source = form.source();
    return import;
}

HecRasHydraulicsForm::HecRasHydraulicsForm(scour::HydraulicsProject model, const scour::ScourProjectText& project,
    scour::WindowKind kind, const scour::HecRasSource& proposal, QWidget* parent)
    : QDialog(parent)
    , m_model(std::move(model))
    , m_project(project)
    , m_kind(kind)
    , m_proposal(proposal)
{
    setObjectName("HecRasHydraulicsForm");
    setWindowTitle("Import HEC-RAS hydraulics");
    const bool culvert = kind == scour::WindowKind::Culvert;

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_plans = pickList("PlanBox", this);
    m_profiles = pickList("ProfileBox", this);
    m_bridges = pickList("BridgeBox", this);
    m_approach = pickList("ApproachBox", this);
    m_upstream = pickList("UpstreamBox", this);
    m_downstream = pickList("DownstreamBox", this);
    form->addRow("Plan:", m_plans);
    form->addRow("Profile:", m_profiles);
    form->addRow("Bridge or culvert:", m_bridges);
    form->addRow("Approach section (HEC-RAS section 4):", m_approach);
    form->addRow(
        culvert ? "Upstream side of the culvert (section 3):" : "Upstream face of the bridge (section 3):", m_upstream);
    form->addRow(culvert ? "Downstream side of the culvert (section 2):" : "Downstream face of the bridge (section 2):",
        m_downstream);
    layout->addLayout(form);

    m_message = new QLabel(this);
    m_message->setObjectName("MessageLabel");
    m_message->setWordWrap(true);
    m_message->setStyleSheet("color: red;");
    layout->addWidget(m_message);

    // The flow at the crossing.
    auto* flow = new QFormLayout;
    const QString structure = culvert ? "culvert" : "bridge";
    m_total = new QLabel(this);
    m_total->setObjectName("TotalDischargeLabel");
    m_weir = new QLabel(this);
    m_weir->setObjectName("WeirDischargeLabel");
    m_opening = new QLineEdit(this);
    m_opening->setObjectName("OpeningDischargeEd");
    m_opening->setToolTip("The discharge through the " + structure + " opening, which the discharges under the "
        + structure + " share; the road takes the rest");
    flow->addRow("Total discharge (upstream face):", m_total);
    flow->addRow("Over the road:", m_weir);
    flow->addRow("Through the " + structure + " opening:", m_opening);
    layout->addLayout(flow);
    m_flowNote = new QLabel(this);
    m_flowNote->setObjectName("FlowNoteLabel");
    m_flowNote->setWordWrap(true);
    m_flowNote->setStyleSheet("color: red;");
    layout->addWidget(m_flowNote);

    m_table = new QTableWidget(0, 6, this);
    m_table->setObjectName("ChangesTable");
    m_table->setHorizontalHeaderLabels({ "Field", "Zone", "Old text", "New text", "HEC-RAS section 2", "Confirm" });
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 5; ++c)
        m_table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    layout->addWidget(m_table, 1);

    m_note = new QLabel(this);
    m_note->setObjectName("NoteLabel");
    m_note->setWordWrap(true);
    layout->addWidget(m_note);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);

    // Every plan is listed; one that can not be taken says why and can not
    // be chosen.
    auto* items = qobject_cast<QStandardItemModel*>(m_plans->model());
    for (std::size_t i = 0; i < m_model.plans.size(); ++i) {
        m_plans->addItem(qs(scour::planItemText(m_model.plans[i])));
        if (!m_model.plans[i].unusable.empty() && items)
            items->item(static_cast<int>(i))->setEnabled(false);
    }
    // The plan chosen last, when it can be taken, else the first that reads.
    std::size_t initial = m_model.initialPlan;
    for (std::size_t i = 0; i < m_model.plans.size(); ++i)
        if (!proposal.plan.empty() && m_model.plans[i].plan.id == proposal.plan && m_model.plans[i].unusable.empty())
            initial = i;
    if (initial == m_model.initialPlan) {
        m_plan = std::move(m_model.initial);
        m_planRead = true;
    }
    {
        const QSignalBlocker block(m_plans);
        m_plans->setCurrentIndex(static_cast<int>(initial));
    }
    planChosen();

    connect(m_plans, &QComboBox::currentIndexChanged, this, [this] {
        m_planRead = false;
        planChosen();
    });
    connect(m_profiles, &QComboBox::currentIndexChanged, this, [this] {
        m_openingEdited = false;
        showChanges();
    });
    connect(m_bridges, &QComboBox::currentIndexChanged, this, [this] { bridgeChosen(); });
    for (QComboBox* box : { m_approach, m_upstream, m_downstream })
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            m_openingEdited = false;
            showChanges();
        });
    connect(m_opening, &QLineEdit::textEdited, this, [this] {
        m_openingEdited = true;
        showChanges();
    });

    resize(1100, 720);
}

void HecRasHydraulicsForm::planChosen()
{
    for (QComboBox* box : { m_profiles, m_bridges })
        box->clear();
    const int index = m_plans->currentIndex();
    if (index < 0) {
        refuse("Choose a plan with results.");
        return;
    }
    const scour::HydraulicsPlan& plan = m_model.plans[static_cast<std::size_t>(index)];
    if (!m_planRead) {
        try {
            Messages::BusyCursor busy;
            m_plan = scour::readPlanHydraulics(plan);
            m_planRead = true;
        } catch (const std::exception& e) {
            m_plan = {};
            for (QComboBox* box : { m_approach, m_upstream, m_downstream })
                box->clear();
            refuse(qs(scour::describeFailure(e, "read the HEC-RAS results")));
            return;
        }
    }
    {
        const QSignalBlocker blockProfiles(m_profiles);
        const QSignalBlocker blockBridges(m_bridges);
        for (const std::string& profile : m_plan.results.profileNames)
            m_profiles->addItem(qs(profile));
        for (const scour::BridgeSections& b : m_plan.bridges)
            m_bridges->addItem(qs(scour::bridgeItemText(b.structure)));
        // The profile and the bridge chosen last, where the plan has them.
        int profile = m_plan.results.profileNames.empty() ? -1 : 0;
        for (std::size_t i = 0; i < m_plan.results.profileNames.size(); ++i)
            if (!m_proposal.profile.empty() && m_plan.results.profileNames[i] == m_proposal.profile)
                profile = static_cast<int>(i);
        int bridge = m_plan.bridges.empty() ? -1 : 0;
        for (std::size_t i = 0; i < m_plan.bridges.size(); ++i) {
            const scour::HecRasStructure& b = m_plan.bridges[i].structure;
            if (!m_proposal.bridgeStation.empty() && b.station == m_proposal.bridgeStation
                && b.reach == m_proposal.reach && b.river == m_proposal.river)
                bridge = static_cast<int>(i);
        }
        m_profiles->setCurrentIndex(profile);
        m_bridges->setCurrentIndex(bridge);
    }

    const auto units = scour::resultUnits(m_plan.results.unitsSystem);
    QString note = "Velocities are not fields of this window: the program computes the approach velocity "
                   "V1 = Q1 / (W1 y1) from the discharges, top widths and depths, and the velocities under the "
        + QString(m_kind == scour::WindowKind::Culvert ? "culvert" : "bridge")
        + " from the discharges and waterway areas.";
    note += " The model's values are in " + qs(m_plan.results.unitsSystem)
        + (units ? " (" + qs(units->length) + ", " + qs(units->flow) + ")" : QString())
        + ", converted to the project's "
        + (m_project.options.unitOption == scour::UnitOption::Metric ? "metric SI units" : "English units")
        + "; a dry zone takes 0.";
    note += m_project.options.orientation == scour::SectionOrientation::LookingUpstream
        ? " The project's sections look upstream: HEC-RAS's left overbank (looking downstream) fills the right "
          "overbank column, and its right overbank the left one."
        : " HEC-RAS's left and right overbanks are those seen looking downstream, as the project's sections.";
    m_note->setText(note);
    bridgeChosen();
}

void HecRasHydraulicsForm::bridgeChosen()
{
    m_openingEdited = false;
    const int index = m_bridges->currentIndex();
    const scour::BridgeSections* bridge
        = index >= 0 && m_planRead ? &m_plan.bridges[static_cast<std::size_t>(index)] : nullptr;
    for (QComboBox* box : { m_approach, m_upstream, m_downstream }) {
        const QSignalBlocker block(box);
        box->clear();
    }
    if (bridge && bridge->reach) {
        const std::vector<std::size_t>& sections = m_plan.reaches[*bridge->reach];
        const std::pair<QComboBox*, std::optional<std::size_t>> proposals[] = { { m_approach, bridge->approach },
            { m_upstream, bridge->upstreamFace }, { m_downstream, bridge->downstreamFace } };
        for (const auto& [box, proposed] : proposals) {
            const QSignalBlocker block(box);
            int current = -1;
            for (std::size_t i = 0; i < sections.size(); ++i) {
                box->addItem(qs(scour::sectionItemText(m_plan.results.sections[sections[i]])),
                    QVariant::fromValue(static_cast<qulonglong>(sections[i])));
                if (proposed && *proposed == sections[i])
                    current = static_cast<int>(i);
            }
            box->setCurrentIndex(current);
        }
    }
    showChanges();
}

void HecRasHydraulicsForm::refuse(const QString& message)
{
    m_changes.clear();
    m_crossing = {};
    m_total->clear();
    m_weir->clear();
    m_flowNote->clear();
    m_opening->setEnabled(false);
    m_table->setRowCount(0);
    m_message->setText(message);
    m_message->setStyleSheet("color: red;");
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void HecRasHydraulicsForm::showChanges()
{
    if (!m_planRead) {
        refuse(m_message->text());
        return;
    }
    if (m_bridges->currentIndex() < 0) {
        refuse("The geometry of this plan has no bridge or culvert.");
        return;
    }
    const scour::BridgeSections& bridge = m_plan.bridges[static_cast<std::size_t>(m_bridges->currentIndex())];
    if (m_profiles->currentIndex() < 0) {
        refuse("The results of this plan hold no profile.");
        return;
    }
    if (m_approach->currentIndex() < 0 || m_upstream->currentIndex() < 0 || m_downstream->currentIndex() < 0) {
        refuse(bridge.gap.empty() ? "Pick the three sections." : qs(bridge.gap));
        return;
    }
    auto picked = [](const QComboBox* box) { return static_cast<std::size_t>(box->currentData().toULongLong()); };
    std::optional<double> opening;
    if (m_openingEdited) {
        opening = scour::ParseDouble(m_opening->text().toStdString());
        if (!opening || *opening < 0.0) {
            refuse("The discharge through the opening is not a number of 0 or more.");
            m_opening->setEnabled(true);
            return;
        }
    }
    try {
        Messages::BusyCursor busy;
        m_crossing = scour::importCrossing(m_model.projectFile,
            m_model.plans[static_cast<std::size_t>(m_plans->currentIndex())], m_plan, bridge,
            static_cast<std::size_t>(m_profiles->currentIndex()),
            { picked(m_approach), picked(m_upstream), picked(m_downstream) }, opening, m_project.options.unitOption,
            m_project.options.orientation, m_kind);
        m_changes = scour::fieldChanges(m_crossing, m_project, m_kind);
    } catch (const std::exception& e) {
        refuse(qs(scour::describeFailure(e, "read the HEC-RAS model")));
        return;
    }
    showFlow();
    m_table->setRowCount(static_cast<int>(m_changes.size()));
    for (std::size_t r = 0; r < m_changes.size(); ++r) {
        const scour::FieldChange& c = m_changes[r];
        const QString cells[]
            = { qs(c.label), qs(c.zone), qs(c.oldText), qs(c.newText), qs(c.section2), qs(c.confirm) };
        for (int col = 0; col < 6; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setToolTip(cells[col]);
            if (col == 5 && !c.confirm.empty())
                item->setForeground(Qt::red);
            m_table->setItem(static_cast<int>(r), col, item);
        }
    }
    m_message->setText(m_changes.empty()
            ? "The fields already hold these values: nothing changes."
            : QString::number(m_changes.size()) + (m_changes.size() == 1 ? " field changes." : " fields change."));
    m_message->setStyleSheet(QString());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
}

void HecRasHydraulicsForm::showFlow()
{
    const scour::HecRasSource& s = m_crossing.source;
    const QString q = qs(scour::unitLabel(scour::UnitKind::Discharge, m_project.options.unitOption));
    m_total->setText(qs(m_crossing.totalDischarge) + " " + q);
    m_weir->setText(qs(m_crossing.weirDischarge) + " " + q + "  (" + qs(s.weirMethod) + ")");
    m_opening->setEnabled(true);
    if (!m_openingEdited)
        m_opening->setText(qs(m_crossing.openingDischarge));
    m_flowNote->setText(qs(m_crossing.note).trimmed().replace('\n', ' '));
}
