#include "sections/SectionPageCommands.h"

#include "scour/ProjectFields.h"
#include "scour/ProjectReader.h"
#include "scour/TextGridModel.h"
#include "sections/DischargeForm.h"
#include "sections/FlowDepthForm.h"
#include "sections/GroundELForm.h"
#include "sections/HecRasImportDialog.h"
#include "sections/HecRasStaForm.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "utilities/WindowFields.h"

#include <QtCore/QStringList>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

using WindowFields::qs;

namespace {

// The bank station and Manning n boxes of each panel.
const scour::FieldTexts kApproachFields
    = { { "LeftAPtEd", {} }, { "RightAPtEd", {} }, { "nLAEd", {} }, { "nCAEd", {} }, { "nRAEd", {} } };
const scour::FieldTexts kBridgeFields
    = { { "LeftBPtEd", {} }, { "RightBPtEd", {} }, { "nLBEd", {} }, { "nCBEd", {} }, { "nRBEd", {} } };
const scour::FieldTexts kSetbackFields = { { "SetbackLEd", {} }, { "SetbackREd", {} } };

} // namespace

SectionPageCommands::SectionPageCommands(QWidget* window, ProjectAccess project, scour::WindowKind kind)
    : QObject(window)
    , m_window(window)
    , m_project(std::move(project))
    , m_kind(kind)
{
    setObjectName("SectionPageCommands");
}

SectionPageCommands::~SectionPageCommands() = default;

THecRasStaForm& SectionPageCommands::ensurePicker()
{
    if (!m_picker)
        m_picker = std::make_unique<THecRasStaForm>();
    return *m_picker;
}

void SectionPageCommands::showGrids()
{
    for (const char* name : { "StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4" })
        if (auto* view = m_window->findChild<QTableView*>(name))
            if (auto* model = qobject_cast<TextGridModel*>(view->model()))
                model->reload();
}

void SectionPageCommands::showFields(
    const scour::ScourProjectText& project, const scour::FieldTexts& names, bool edited)
{
    for (const auto& entry : names) {
        auto* box = m_window->findChild<QLineEdit*>(qs(entry.first));
        if (!box)
            continue;
        box->setText(qs(scour::fieldText(project, scour::projectField(entry.first))));
        if (edited)
            box->setModified(true);
    }
}

bool SectionPageCommands::confirmReplace(bool hasData, const QString& what)
{
    return !hasData
        || Messages::ask(m_window, "Replace the " + what + " with the one imported?", "Confirm",
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void SectionPageCommands::setHecRasMemory(HecRasProposal proposal, HecRasChosen chosen)
{
    m_proposal = std::move(proposal);
    m_chosen = std::move(chosen);
}

void SectionPageCommands::importApproach()
{
    // The grid is replaced only once a section was read and the user agreed:
    // a cancelled dialog or a refused file leaves it as it was.
    try {
        const auto texts = HecRasImportDialog::askSection(
            m_window, ensurePicker(), m_proposal ? m_proposal() : scour::HecRasSource {});
        if (!texts)
            return;
        scour::ScourProjectText& project = m_project();
        if (!confirmReplace(scour::GridHasData(project.approachGrid), "approach section"))
            return;
        scour::clearApproachImport(project);
        scour::fillApproachImport(project, *texts);
        showGrids();
        showFields(project, kApproachFields, true);
        emit edited();
        if (!texts->note.empty())
            Messages::showInfo(m_window, qs(texts->note).trimmed(), "Note");
    } catch (const std::exception& e) {
        Messages::showError(m_window, qs(scour::describeFailure(e, "read the HEC-RAS model")));
    }
}

void SectionPageCommands::importBridge()
{
    auto* tabs = m_window->findChild<QTabWidget*>("BridgePageControl");
    try {
        const auto texts = HecRasImportDialog::askBridge(m_window, ensurePicker(), scour::BridgeSide::Downstream,
            m_proposal ? m_proposal() : scour::HecRasSource {});
        if (!texts)
            return;
        scour::ScourProjectText& project = m_project();
        if (!confirmReplace(scour::GridHasData(project.bridgeGrid) || scour::GridHasData(project.deckGrid),
                "bridge section and deck"))
            return;
        scour::clearBridgeImport(project);
        scour::fillBridgeImport(project, *texts);
        showGrids();
        showFields(project, kBridgeFields, true);
        if (tabs)
            tabs->setCurrentIndex(0);
        emit edited();
        if (!texts->section.note.empty())
            Messages::showInfo(m_window, qs(texts->section.note).trimmed(), "Note");
    } catch (const std::exception& e) {
        Messages::showError(m_window, qs(scour::describeFailure(e, "read the HEC-RAS model")));
    }
}

void SectionPageCommands::importBridgeAndApproach()
{
    auto* tabs = m_window->findChild<QTabWidget*>("BridgePageControl");
    const bool withPiers = scour::hasPage(scour::ProjectPage::PierData, m_kind);
    try {
        scour::HecRasSource chosen;
        const auto texts = HecRasImportDialog::askBridgeAndApproach(
            m_window, ensurePicker(), withPiers, m_proposal ? m_proposal() : scour::HecRasSource {}, &chosen);
        if (!texts)
            return;
        // One question names everything the import replaces that holds
        // data: sections, deck, piers and setbacks.
        scour::ScourProjectText& project = m_project();
        QStringList held;
        for (const std::string& part : scour::bridgeApproachImportReplaces(project, withPiers))
            held << qs(part);
        const QString what
            = held.size() > 1 ? held.mid(0, held.size() - 1).join(", ") + " and " + held.last() : held.value(0);
        if (!held.isEmpty()
            && Messages::ask(m_window, "Replace " + what + " with the data imported?", "Confirm",
                   QMessageBox::Yes | QMessageBox::No)
                != QMessageBox::Yes)
            return;
        scour::clearBridgeApproachImport(project, withPiers);
        scour::fillBridgeApproachImport(project, *texts);
        // Where the sections came from, kept with the project.
        scour::mergeGeometrySource(project.hecrasSource, chosen);
        if (m_chosen)
            m_chosen(project.hecrasSource);
        showGrids();
        showFields(project, kBridgeFields, true);
        showFields(project, kApproachFields, true);
        showFields(project, kSetbackFields, true);
        if (tabs)
            tabs->setCurrentIndex(0);
        emit edited();
        if (!texts->note.empty())
            Messages::showInfo(m_window, qs(texts->note).trimmed(), "Note");
    } catch (const std::exception& e) {
        Messages::showError(m_window, qs(scour::describeFailure(e, "read the HEC-RAS model")));
    }
}

void SectionPageCommands::showTool(QWidget* tool)
{
    tool->show();
    tool->raise();
    tool->activateWindow();
}

bool SectionPageCommands::readSection(
    const scour::ScourProjectText& project, bool bridge, scour::ActualSection& section, scour::DeckProfile& deck)
{
    try {
        if (bridge)
            scour::ReadBridgeSection(project, section, deck);
        else
            scour::ReadApproachSection(project, section);
        return true;
    } catch (const scour::Error& e) {
        Messages::showError(m_window, e.what());
        return false;
    }
}

void SectionPageCommands::openFlowGeometry(scour::FlowGeometryMode mode)
{
    const scour::ScourProjectText& project = m_project();
    scour::ActualSection section;
    scour::DeckProfile deck;
    if (!readSection(project, mode == scour::FlowGeometryMode::Bridge, section, deck))
        return;
    if (!m_flowDepth)
        m_flowDepth = std::make_unique<TFlowDepthForm>();
    m_flowDepth->setSection(
        mode, section, deck, project.options.unitOption, [this](const scour::FieldTexts& texts) { useAsInput(texts); });
    showTool(m_flowDepth.get());
}

void SectionPageCommands::openDischargeDistribution()
{
    const scour::ScourProjectText& project = m_project();
    scour::ActualSection section;
    scour::DeckProfile deck;
    if (!readSection(project, false, section, deck))
        return;
    if (!m_discharge)
        m_discharge = std::make_unique<TDischargeForm>();
    m_discharge->setSection(
        section, project.options.unitOption, [this](const scour::FieldTexts& texts) { useAsInput(texts); });
    showTool(m_discharge.get());
}

void SectionPageCommands::openGroundElevation()
{
    const scour::ScourProjectText& project = m_project();
    scour::ActualSection section;
    scour::DeckProfile deck;
    if (!readSection(project, true, section, deck))
        return;
    if (!m_ground)
        m_ground = std::make_unique<TGroundELForm>();
    m_ground->setSection(section, deck, project.options.unitOption);
    showTool(m_ground.get());
}

void SectionPageCommands::useAsInput(const scour::FieldTexts& texts)
{
    scour::ScourProjectText& project = m_project();
    scour::applyFieldTexts(project, texts);
    showFields(project, texts, true);
    emit edited();
}
