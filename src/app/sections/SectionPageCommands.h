#pragma once
// The commands of the "Actual Sections" page of an abutment or culvert
// window: "Import HecRas" of the approach and bridge panels, "Import HecRas
// Bridge and Approach" (both panels, the setbacks and, in the abutment
// window, the pier table at once) and the "Tools..." items that open the
// section tools. The tool windows and the
// river station picker are created on first use and kept; a tool reads the
// section from the project when it is opened, and its "Use as Input" is a
// change of the project.
//
// The object is a child of the project window. It reads the window's
// project and hands every change (an import, a tool's result) to the
// window's project model as one step; the window shows what changed.

#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "sections/SectionTools.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>

class QWidget;
class TDischargeForm;
class TFlowDepthForm;
class TGroundELForm;
class THecRasStaForm;

class SectionPageCommands : public QObject {
    Q_OBJECT
public:
    // Project gives the window's text form as it is.
    using ProjectAccess = std::function<const scour::ScourProjectText&()>;
    // Edit makes Change (named Label) one step of the window's project.
    using ProjectChange = std::function<void(scour::ScourProjectText&)>;
    using ProjectEdit = std::function<void(const QString& label, const ProjectChange& change)>;
    // Kind: the window's kind (the culvert window has no pier table).
    SectionPageCommands(
        QWidget* window, ProjectAccess project, ProjectEdit edit, scour::WindowKind kind = scour::WindowKind::Abutment);
    ~SectionPageCommands() override;

    // What the window chose last from HEC-RAS (proposed by the imports), and
    // what an import of the bridge and approach then read (the window keeps
    // it); none of either by default.
    using HecRasProposal = std::function<scour::HecRasSource()>;
    using HecRasChosen = std::function<void(const scour::HecRasSource&)>;
    void setHecRasMemory(HecRasProposal proposal, HecRasChosen chosen);

    void importApproach();
    void importBridge();
    // The bridge, its approach section, the abutment setbacks and the piers
    // of one bridge of the model, asked for once.
    void importBridgeAndApproach();
    // "Flow Geometry" of either panel, "Discharge Distribution",
    // "Ground Elevation": read the section (error box on a bad cell, the
    // tool is then not opened) and show the tool.
    void openFlowGeometry(scour::FlowGeometryMode mode);
    void openDischargeDistribution();
    void openGroundElevation();

    // "Use as Input": the texts go into the project, as one step.
    void useAsInput(const scour::FieldTexts& texts);

    // The windows once created (else nullptr).
    TFlowDepthForm* flowDepthForm() const { return m_flowDepth.get(); }
    TDischargeForm* dischargeForm() const { return m_discharge.get(); }
    TGroundELForm* groundELForm() const { return m_ground.get(); }
    THecRasStaForm* picker() const { return m_picker.get(); }

signals:
    // A bridge section was imported: the window shows its stream section.
    void bridgeImported();

private:
    // True when there is nothing to replace or the user agrees to replace
    // What ("approach section") with the imported one.
    bool confirmReplace(bool hasData, const QString& what);
    THecRasStaForm& ensurePicker();
    void showTool(QWidget* tool);
    // Reads the approach or the bridge section (and deck) from the page;
    // shows the error box and returns false on a cell that is not a number.
    bool readSection(
        const scour::ScourProjectText& project, bool bridge, scour::ActualSection& section, scour::DeckProfile& deck);

    QWidget* m_window;
    ProjectAccess m_project;
    ProjectEdit m_edit;
    scour::WindowKind m_kind;
    std::unique_ptr<TFlowDepthForm> m_flowDepth;
    std::unique_ptr<TDischargeForm> m_discharge;
    std::unique_ptr<TGroundELForm> m_ground;
    std::unique_ptr<THecRasStaForm> m_picker;
    HecRasProposal m_proposal;
    HecRasChosen m_chosen;
};
