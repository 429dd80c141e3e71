/*
 * Builds a new project for a window kind from a HEC-RAS model in one pass, doing what the "Import
 * HecRas Bridge and Approach" and "Import HEC-RAS hydraulics" windows do. projectFromModel reads
 * the model and picks a plan: the one named, else the first usable one that holds the bridge. It
 * finds the bridge by station and reach through chosenBridge, then checks that all three sections
 * are proposed. It runs the hydraulic import before the geometry import, applies the hydraulic
 * texts over the geometry, and gathers notes from both.
 */
#include "sections/ModelProject.h"

#include "readers/HECRasGeometry.h"
#include "sections/HecRasImport.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <cmath>
#include <sstream>

namespace scour {

namespace {

// Trims, then drops one trailing '*' before parsing, so " 77737.* " reads as 77737; an unparsable
// station gives no value.
std::optional<double> stationNumber(std::string station)
{
    station = Trim(station);
    if (!station.empty() && station.back() == '*')
        station.pop_back();
    return ParseDouble(station);
}

// An empty reach matches any structure; otherwise it matches, ignoring case, either the reach
// alone ("Upper Reach") or river and reach ("Baxter River, Upper Reach").
bool sameReach(const HecRasStructure& s, const std::string& wanted)
{
    const std::string w = UpperCase(Trim(wanted));
    return w.empty() || UpperCase(s.reach) == w || UpperCase(s.river + ", " + s.reach) == w;
}

// The structure of the plan at the station asked for.
const BridgeSections& chosenBridge(const ModelProjectChoice& choice, const PlanHydraulics& plan)
{
    // A station that does not parse matches nothing, so the error below lists every bridge and
    // culvert of the plan.
    const auto wanted = stationNumber(choice.bridgeStation);
    std::vector<const BridgeSections*> found;
    std::string all;
    for (const BridgeSections& b : plan.bridges) {
        all += (all.empty() ? "" : "; ") + Trim(b.structure.station)
            + (b.structure.name.empty() ? "" : " " + b.structure.name);
        const auto at = stationNumber(b.structure.station);
        // Stations compare within 0.0005, so "77737." and "77737" match.
        if (wanted && at && std::fabs(*at - *wanted) < 0.0005 && sameReach(b.structure, choice.reach))
            found.push_back(&b);
    }
    if (found.empty())
        RaiseError(choice.projectFile + ": no bridge or culvert at river station " + Trim(choice.bridgeStation)
            + (Trim(choice.reach).empty() ? "" : " of reach '" + Trim(choice.reach) + "'")
            + " (its bridges and culverts: " + (all.empty() ? "none" : all) + ")");
    // The same station on several reaches is ambiguous unless the reach is given.
    if (found.size() > 1) {
        std::string reaches;
        for (const BridgeSections* b : found)
            reaches += (reaches.empty() ? "" : "; ") + b->structure.river + ", " + b->structure.reach;
        RaiseError(choice.projectFile + ": river station " + Trim(choice.bridgeStation) + " is on more than one reach ("
            + reaches + "): name the reach");
    }
    return *found.front();
}

// Adds each non-blank line of Text, trimmed, as its own note.
void addNotes(std::vector<std::string>& notes, const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (!Trim(line).empty())
            notes.push_back(Trim(line));
}

} // namespace

ModelProject projectFromModel(const ModelProjectChoice& choice, WindowKind kind)
{
    // The plan: the one named, else the first that can be taken and holds
    // the bridge.
    HydraulicsProject model = readHydraulicsProject(choice.projectFile);
    const HydraulicsPlan* plan = nullptr;
    PlanHydraulics hydraulics;
    for (std::size_t i = 0; i < model.plans.size() && !plan; ++i) {
        const HydraulicsPlan& p = model.plans[i];
        // Plan ids compare ignoring case, so "P01" selects p01.
        if (!choice.plan.empty() && UpperCase(p.plan.id) != UpperCase(Trim(choice.plan)))
            continue;
        if (!p.unusable.empty()) {
            if (!choice.plan.empty())
                RaiseError(choice.projectFile + ": plan " + p.plan.id + " can not be taken: " + p.unusable);
            continue;
        }
        // The results readHydraulicsProject already read for its initial plan are moved rather
        // than read again; other plans are read here.
        hydraulics = i == model.initialPlan ? std::move(model.initial) : readPlanHydraulics(p);
        // Without a named plan, a plan lacking the bridge is skipped. With a named plan, its
        // bridge error is raised later by the chosenBridge call after this loop.
        if (choice.plan.empty()) {
            try {
                (void)chosenBridge(choice, hydraulics);
            } catch (const Error&) {
                continue;
            }
        }
        plan = &p;
    }
    if (!plan) {
        if (!choice.plan.empty())
            RaiseError(choice.projectFile + " has no plan " + Trim(choice.plan));
        // No plan holds it: the error of the first plan with results.
        for (const HydraulicsPlan& p : model.plans)
            if (p.unusable.empty())
                (void)chosenBridge(choice, readPlanHydraulics(p));
        RaiseError(choice.projectFile + ": no plan with results can be imported");
    }
    const BridgeSections& bridge = chosenBridge(choice, hydraulics);
    // An empty profile takes the first one, index 0.
    const std::size_t profile = Trim(choice.profile).empty() ? 0 : findProfile(hydraulics.results, choice.profile);
    // Each section not proposed stops the import with the bridge's gap as the reason.
    for (const auto& [index, what] : { std::pair { bridge.approach, "the approach section, section 4" },
             std::pair { bridge.upstreamFace, "the upstream face, section 3" },
             std::pair { bridge.downstreamFace, "the downstream face, section 2" } })
        if (!index)
            RaiseError(choice.projectFile + ": " + what + " of the " + (bridge.structure.culvert ? "culvert" : "bridge")
                + " at river station " + bridge.structure.station + " can not be proposed. " + bridge.gap);

    ModelProject out;
    out.project = newProjectText(kind);
    ScourProjectText& project = out.project;

    // "Import HecRas Bridge and Approach": the approach section the picker
    // proposes is the hydraulics' section 4.
    const THECRasGeometry geometry(choice.projectFile, plan->plan.id);
    const int approachIndex = proposedApproachSection(geometry, bridge.structure.number);
    // The hydraulics are read first: the piers' widths are taken at the
    // profile's upstream water surface.
    out.crossing = importCrossing(choice.projectFile, *plan, hydraulics, bridge, profile,
        { *bridge.approach, *bridge.upstreamFace, *bridge.downstreamFace }, std::nullopt, project.options.unitOption,
        project.options.orientation, kind);
    // A scratch project only carries the hydraulic texts, so that pierWidthWaterSurface can take
    // the profile's upstream water surface for the pier widths.
    ScourProjectText hydraulicTexts = newProjectText(kind);
    applyFieldTexts(hydraulicTexts, out.crossing.texts);
    // Only the abutment window takes piers.
    const bool withPiers = kind == WindowKind::Abutment;
    const BridgeApproachTexts geometryTexts = importBridgeAndApproach(
        geometry, bridge.structure.number, approachIndex, withPiers, pierWidthWaterSurface(hydraulicTexts));
    clearBridgeApproachImport(project, withPiers);
    fillBridgeApproachImport(project, geometryTexts);
    addNotes(out.notes, geometryTexts.note);

    // "Import HEC-RAS hydraulics".
    applyFieldTexts(project, out.crossing.texts);
    project.hecrasSource = out.crossing.source;
    // Of the items to confirm, only the embankment angles become a note.
    for (const auto& [name, confirm] : out.crossing.confirm)
        if (name == "SkewLEd")
            out.notes.push_back("Embankment angles: " + confirm + ".");
    return out;
}

} // namespace scour
