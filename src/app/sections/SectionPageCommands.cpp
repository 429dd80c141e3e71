/*
 * Runs the Actual Sections page's commands against a window it does not own. Reads go through the
 * ProjectAccess callback, and each change goes through the ProjectEdit callback under one label,
 * so the window takes it as a single step. Imports ask HecRasImportDialog for texts, confirm
 * before overwriting grids that hold data, then clear and fill the project inside one edit. The
 * station picker and the three tool windows are made on first use, kept, and destroyed with this
 * object. Tools send their results back through useAsInput.
 */
#include "sections/SectionPageCommands.h"

#include "forms/WindowFields.h"
#include "scour/ProjectFields.h"
#include "scour/ProjectReader.h"
#include "sections/DischargeForm.h"
#include "sections/FlowDepthForm.h"
#include "sections/GroundELForm.h"
#include "sections/HecRasImportDialog.h"
#include "sections/HecRasStaForm.h"
#include "shell/MessageBox.h"
#include "support/Error.h"

#include <QtCore/QStringList>

using WindowFields::qs;

// With the window as QObject parent, this object is deleted along with the window.
SectionPageCommands::SectionPageCommands(
    QWidget* window, ProjectAccess project, ProjectEdit edit, scour::WindowKind kind)
    : QObject(window)
    , m_window(window)
    , m_project(std::move(project))
    , m_edit(std::move(edit))
    , m_kind(kind)
{
    setObjectName("SectionPageCommands");
}

// Defined here, where the form classes are complete, so the unique_ptr members can destroy them.
SectionPageCommands::~SectionPageCommands() = default;

THecRasStaForm& SectionPageCommands::ensurePicker()
{
    // Made without a Qt parent, so the unique_ptr alone owns it. The same instance is refilled for
    // every import.
    if (!m_picker)
        m_picker = std::make_unique<THecRasStaForm>();
    return *m_picker;
}

bool SectionPageCommands::confirmReplace(bool hasData, const QString& what)
{
    // An empty grid needs no question; otherwise only an explicit Yes allows the replacement.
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
        if (!confirmReplace(scour::GridHasData(m_project().approachGrid), "approach section"))
            return;
        // Clearing and filling run inside one edit, so the window takes the replacement as a
        // single step.
        m_edit("Import approach section", [&](scour::ScourProjectText& project) {
            scour::clearApproachImport(project);
            scour::fillApproachImport(project, *texts);
        });
        if (!texts->note.empty())
            Messages::showInfo(m_window, qs(texts->note).trimmed(), "Note");
    } catch (const std::exception& e) {
        // Any std::exception, including the reader's errors thrown from the dialogs, ends the
        // import with an error box. The project is unchanged when the failure comes before the
        // edit.
        Messages::showError(m_window, qs(scour::describeFailure(e, "read the HEC-RAS model")));
    }
}

void SectionPageCommands::importBridge()
{
    try {
        // The bridge panel takes the downstream side of the bridge.
        const auto texts = HecRasImportDialog::askBridge(m_window, ensurePicker(), scour::BridgeSide::Downstream,
            m_proposal ? m_proposal() : scour::HecRasSource {});
        if (!texts)
            return;
        const scour::ScourProjectText& held = m_project();
        // Data in either the bridge grid or the deck grid triggers the single question.
        if (!confirmReplace(
                scour::GridHasData(held.bridgeGrid) || scour::GridHasData(held.deckGrid), "bridge section and deck"))
            return;
        m_edit("Import bridge section", [&](scour::ScourProjectText& project) {
            scour::clearBridgeImport(project);
            scour::fillBridgeImport(project, *texts);
        });
        // Emitted after the edit, so the window shows the stream section of the bridge just
        // stored.
        emit bridgeImported();
        if (!texts->section.note.empty())
            Messages::showInfo(m_window, qs(texts->section.note).trimmed(), "Note");
    } catch (const std::exception& e) {
        Messages::showError(m_window, qs(scour::describeFailure(e, "read the HEC-RAS model")));
    }
}

void SectionPageCommands::importBridgeAndApproach()
{
    // Piers are imported only when the window kind has the pier data page.
    const bool withPiers = scour::hasPage(scour::ProjectPage::PierData, m_kind);
    try {
        scour::HecRasSource chosen;
        // The pier widths at the project's upstream water surface when it is
        // given (else at the deck's low chord).
        const auto texts = HecRasImportDialog::askBridgeAndApproach(m_window, ensurePicker(), withPiers,
            m_proposal ? m_proposal() : scour::HecRasSource {}, &chosen, scour::pierWidthWaterSurface(m_project()));
        if (!texts)
            return;
        // One question names everything the import replaces that holds
        // data: sections, deck, piers and setbacks.
        QStringList held;
        // Only parts that hold data are listed; an empty list means nothing is overwritten and no
        // question is asked.
        for (const std::string& part : scour::bridgeApproachImportReplaces(m_project(), withPiers))
            held << qs(part);
        // For example, parts A, B and C give "A, B and C", and a single part A gives "A".
        const QString what
            = held.size() > 1 ? held.mid(0, held.size() - 1).join(", ") + " and " + held.last() : held.value(0);
        if (!held.isEmpty()
            && Messages::ask(m_window, "Replace " + what + " with the data imported?", "Confirm",
                   QMessageBox::Yes | QMessageBox::No)
                != QMessageBox::Yes)
            return;
        m_edit("Import bridge and approach", [&](scour::ScourProjectText& project) {
            scour::clearBridgeApproachImport(project, withPiers);
            scour::fillBridgeApproachImport(project, *texts);
            // Where the sections came from, kept with the project.
            scour::mergeGeometrySource(project.hecrasSource, chosen);
        });
        // The source is read back after the edit, so the window is handed the merged source, not
        // only what this import read.
        if (m_chosen)
            m_chosen(m_project().hecrasSource);
        emit bridgeImported();
        if (!texts->note.empty())
            Messages::showInfo(m_window, qs(texts->note).trimmed(), "Note");
    } catch (const std::exception& e) {
        Messages::showError(m_window, qs(scour::describeFailure(e, "read the HEC-RAS model")));
    }
}

// Shows the kept tool window and brings it to the front, whether it was hidden, behind others or
// already open.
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
        // The bridge read also fills Deck; the approach read leaves Deck as passed.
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
    // The tool is kept across openings, and each opening gives it the freshly read section and
    // unit option.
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
    // The bridge section is read here, because this tool is given the deck along with the section.
    if (!readSection(project, true, section, deck))
        return;
    if (!m_ground)
        m_ground = std::make_unique<TGroundELForm>();
    m_ground->setSection(section, deck, project.options.unitOption);
    showTool(m_ground.get());
}

void SectionPageCommands::useAsInput(const scour::FieldTexts& texts)
{
    // Each "Use as Input" becomes one labelled step of the window's project.
    m_edit("Use as Input", [&](scour::ScourProjectText& project) { scour::applyFieldTexts(project, texts); });
}
