#include "sections/HydraulicsImport.h"

#include "scour/ProjectFields.h"
#include "sections/HECRasGeometry.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/Units.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

namespace scour {

namespace fs = std::filesystem;

namespace {

// The river station without the "*" HEC-RAS puts after an interpolated
// section, as a number.
std::optional<double> stationNumber(std::string_view station)
{
    std::string s = Trim(station);
    if (!s.empty() && s.back() == '*')
        s.pop_back();
    return ParseDouble(s);
}

// "Baxter River, Upper Reach" (or the value of a "River Reach=" line): the
// river and the reach.
std::pair<std::string, std::string> riverAndReach(std::string_view value)
{
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos)
        return { Trim(value), {} };
    return { Trim(value.substr(0, comma)), Trim(value.substr(comma + 1)) };
}

// ---- The field table of the import -------------------------------------------------

enum class Quantity { Flow, TopWidth, HydraulicDepth, FlowArea, WaterSurface, EnergySlope };
enum class Role { Approach, UpstreamFace, DownstreamFace };

// Where a field's value comes from: the section (by its role at the
// crossing), the quantity and for a zone field its zone (1..3, as HEC-RAS
// numbers them looking downstream; 0 for a value of the whole section).
struct Source {
    const char* controlName;
    Role role;
    Quantity quantity;
    int zone;
};

// The unit of each quantity is the unit kind of its field in the field
// table: flows are Discharge (cfs / cms), top widths, hydraulic depths and
// water surfaces Length (ft / m), flow areas Area (sf / sm); the energy slope
// is None and is never converted.
constexpr Source Sources[] = {
    { "QLEd", Role::Approach, Quantity::Flow, 1 },
    { "QCEd", Role::Approach, Quantity::Flow, 2 },
    { "QREd", Role::Approach, Quantity::Flow, 3 },
    { "WLEd", Role::Approach, Quantity::TopWidth, 1 },
    { "WCEd", Role::Approach, Quantity::TopWidth, 2 },
    { "WREd", Role::Approach, Quantity::TopWidth, 3 },
    { "d1LEd", Role::Approach, Quantity::HydraulicDepth, 1 },
    { "d1CEd", Role::Approach, Quantity::HydraulicDepth, 2 },
    { "d1REd", Role::Approach, Quantity::HydraulicDepth, 3 },
    { "WSELAEd", Role::Approach, Quantity::WaterSurface, 0 },
    { "SEd", Role::Approach, Quantity::EnergySlope, 0 },
    { "WSELUEd", Role::UpstreamFace, Quantity::WaterSurface, 0 },
    { "WSELEd", Role::DownstreamFace, Quantity::WaterSurface, 0 },
    { "Q2hLEd", Role::DownstreamFace, Quantity::Flow, 1 },
    { "Q2hCEd", Role::DownstreamFace, Quantity::Flow, 2 },
    { "Q2hREd", Role::DownstreamFace, Quantity::Flow, 3 },
    { "WBLEd", Role::DownstreamFace, Quantity::TopWidth, 1 },
    { "WBCEd", Role::DownstreamFace, Quantity::TopWidth, 2 },
    { "WBREd", Role::DownstreamFace, Quantity::TopWidth, 3 },
    { "ALEd", Role::DownstreamFace, Quantity::FlowArea, 1 },
    { "AcEd", Role::DownstreamFace, Quantity::FlowArea, 2 },
    { "ArEd", Role::DownstreamFace, Quantity::FlowArea, 3 },
};

// The results' name of a value, for the messages.
std::string variableName(Quantity quantity, int zone)
{
    static const char* const Names[]
        = { "Flow", "Top Width", "Hydraulic Depth", "Area Flow", "Water Surface", "EG Slope" };
    static const char* const Zones[] = { "", " Left OB", " Channel", " Right OB" };
    return std::string(Names[static_cast<int>(quantity)]) + Zones[zone];
}

double valueOf(const ProfileValues& v, Quantity quantity, int zone)
{
    switch (quantity) {
    case Quantity::Flow:
        return v.flow[zone];
    case Quantity::TopWidth:
        return v.topWidth[zone];
    case Quantity::HydraulicDepth:
        return v.hydraulicDepth[zone];
    case Quantity::FlowArea:
        return v.flowArea[zone];
    case Quantity::WaterSurface:
        return v.waterSurface;
    case Quantity::EnergySlope:
        return v.energySlope;
    }
    return 0.0;
}

// The shortest fixed-point text that reads back as the same float32 number.
std::string float32Text(double x)
{
    char buffer[128];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(x), std::chars_format::fixed).ptr;
    std::string text(buffer, end);
    return text == "-0" ? "0" : text;
}

UnitOption modelUnits(const PlanResults& results)
{
    const auto units = resultUnits(results.unitsSystem);
    if (!units)
        RaiseError(
            results.fileName + ": the unit system '" + results.unitsSystem + "' is neither US Customary nor SI Units");
    return units->length == "m" ? UnitOption::Metric : UnitOption::English;
}

// The plans of a message, and why plans can not be taken: a model of
// thousands of plans names the first ones and counts the others ("and 4980
// more"), so that its error box fits on the screen.
constexpr std::size_t PlansNamed = 20;
constexpr std::size_t ReasonsNamed = 10;

} // namespace

// ---- Geometry ------------------------------------------------------------------------

std::vector<HecRasStructure> readStructures(const std::string& geometryFile)
{
    // The geometry reader's scan: its records, reaches, node names and the
    // sections next to each structure on its reach.
    const THECRasGeometry geometry = THECRasGeometry::ForGeometryFile(geometryFile);
    auto sectionStation
        = [&geometry](int index) { return index < 0 ? std::string() : geometry.SectionStationText(index); };
    std::vector<HecRasStructure> structures;
    for (int i = 0; i < geometry.BridgeStations().Count(); ++i) {
        HecRasStructure s;
        // The reach is known as "River, Reach"; a river name holds no comma
        // (HEC-RAS separates the two by one).
        std::tie(s.river, s.reach) = riverAndReach(geometry.BridgeReach(i));
        s.station = geometry.BridgeStationText(i);
        s.name = geometry.BridgeName(i);
        s.culvert = geometry.BridgeIsCulvert(i);
        s.downstreamFace = sectionStation(geometry.SectionNearBridge(i + 1, 1));
        s.upstreamFace = sectionStation(geometry.SectionNearBridge(i + 1, -1));
        s.approach = sectionStation(geometry.SectionNearBridge(i + 1, -2));
        structures.push_back(std::move(s));
    }
    return structures;
}

// ---- Plans ---------------------------------------------------------------------------

PlanHydraulics readPlanHydraulics(const HydraulicsPlan& plan)
{
    PlanHydraulics h;
    h.results = readPlanResults(plan.plan.resultsPath);
    const PlanResults& results = h.results;

    // The reaches of the results, and each section by its reach and station.
    std::map<std::pair<std::string, std::string>, std::size_t> reachIndex;
    std::map<std::pair<std::size_t, double>, std::size_t> sectionIndex;
    for (std::size_t i = 0; i < results.sections.size(); ++i) {
        const SectionResults& s = results.sections[i];
        const auto key = std::make_pair(UpperCase(Trim(s.river)), UpperCase(Trim(s.reach)));
        auto [at, added] = reachIndex.emplace(key, h.reaches.size());
        if (added)
            h.reaches.emplace_back();
        h.reaches[at->second].push_back(i);
        if (const auto number = stationNumber(s.station))
            sectionIndex.emplace(std::make_pair(at->second, *number), i);
    }

    for (const HecRasStructure& structure : plan.structures) {
        BridgeSections b;
        b.structure = structure;
        const std::string what = structure.culvert ? "culvert" : "bridge";
        std::vector<std::string> gaps;
        const auto reach = reachIndex.find({ UpperCase(structure.river), UpperCase(structure.reach) });
        if (reach == reachIndex.end()) {
            b.gap = "No cross section of the " + what + "'s reach is in the results.";
            h.bridges.push_back(std::move(b));
            continue;
        }
        b.reach = reach->second;
        struct Wanted {
            const std::string& station;
            std::optional<std::size_t>& index;
            std::string role;
            std::string missing;
        };
        const Wanted wanted[] = {
            { structure.approach, b.approach, "the approach section, section 4",
                structure.upstreamFace.empty()
                    ? ""
                    : "Only one cross section precedes the " + what + " on its reach: pick the approach section." },
            { structure.upstreamFace, b.upstreamFace, "the upstream face, section 3",
                "No cross section precedes the " + what
                    + " on its reach: pick the upstream face and the approach section." },
            { structure.downstreamFace, b.downstreamFace, "the downstream face, section 2",
                "No cross section follows the " + what + " on its reach: pick the downstream face." },
        };
        for (const Wanted& w : wanted) {
            if (w.station.empty()) {
                if (!w.missing.empty())
                    gaps.push_back(w.missing);
                continue;
            }
            const auto found = sectionIndex.find({ *b.reach, *stationNumber(w.station) });
            if (found != sectionIndex.end())
                w.index = found->second;
            else
                gaps.push_back("The cross section at RS " + w.station + " (" + w.role + ") is not in the results: pick "
                    + (w.role.starts_with("the approach") ? "the approach section." : "another one."));
        }
        for (const std::string& g : gaps)
            b.gap += (b.gap.empty() ? "" : " ") + g;
        h.bridges.push_back(std::move(b));
    }
    return h;
}

HydraulicsProject readHydraulicsProject(const std::string& projectFile)
{
    HydraulicsProject project;
    project.projectFile = projectFile;
    const std::vector<HecRasPlan> plans = listPlans(projectFile);
    if (plans.empty())
        RaiseError(projectFile + " lists no plan");
    const fs::path folder = fs::path(projectFile).parent_path();
    // Plans often share a geometry: each file is read once.
    std::map<std::string, std::pair<std::vector<HecRasStructure>, std::string>> geometries;
    std::vector<std::string> ids;
    bool anyResults = false;
    for (const HecRasPlan& plan : plans) {
        HydraulicsPlan p;
        p.plan = plan;
        ids.push_back(plan.id);
        if (plan.resultsFile.empty()) {
            p.unusable = "no results";
        } else if (plan.geometryFile.empty()) {
            anyResults = true;
            p.unusable = plan.planFile.empty() ? "its plan file is missing" : "its plan names no geometry file";
        } else {
            anyResults = true;
            auto [at, added] = geometries.try_emplace(plan.geometryFile);
            if (added) {
                try {
                    at->second.first = readStructures((folder / plan.geometryFile).string());
                    if (at->second.first.empty())
                        at->second.second = "no bridge or culvert in " + plan.geometryFile;
                } catch (const Error& e) {
                    at->second.second = e.what();
                }
            }
            p.structures = at->second.first;
            p.unusable = at->second.second;
        }
        project.plans.push_back(std::move(p));
    }
    if (!anyResults)
        RaiseError(projectFile + " has no plan with steady results (its plans: " + ShortList(ids, PlansNamed)
            + "): compute a steady flow plan in HEC-RAS first");

    std::vector<std::string> reasons;
    for (std::size_t i = 0; i < project.plans.size(); ++i) {
        HydraulicsPlan& p = project.plans[i];
        if (p.plan.resultsFile.empty())
            continue;
        if (p.unusable.empty()) {
            try {
                project.initial = readPlanHydraulics(p);
                project.initialPlan = i;
                return project;
            } catch (const Error& e) {
                p.unusable = e.what();
            }
        }
        reasons.push_back(p.plan.id + ": " + p.unusable);
    }
    RaiseError(projectFile + ": no plan with results can be imported (" + ShortList(reasons, ReasonsNamed, "; ") + ")");
}

// ---- Field texts ---------------------------------------------------------------------

FieldTexts hydraulicFieldTexts(const PlanResults& results, std::size_t profile, const CrossingSections& sections,
    UnitOption units, SectionOrientation orientation)
{
    if (profile >= results.profileNames.size())
        RaiseError(results.fileName + " has no profile " + std::to_string(profile + 1));
    for (std::size_t s : { sections.approach, sections.upstreamFace, sections.downstreamFace })
        if (s >= results.sections.size() || profile >= results.sections[s].profiles.size())
            RaiseError(results.fileName + " has no section " + std::to_string(s + 1));
    const UnitOption model = modelUnits(results);

    std::map<std::string, std::string, std::less<>> texts;
    for (const Source& source : Sources) {
        const std::size_t index = source.role == Role::Approach ? sections.approach
            : source.role == Role::UpstreamFace                 ? sections.upstreamFace
                                                                : sections.downstreamFace;
        const SectionResults& section = results.sections[index];
        // The window's left overbank column is HEC-RAS's right overbank when
        // the project's sections look upstream.
        const int zone
            = source.zone != 0 && orientation == SectionOrientation::LookingUpstream ? 4 - source.zone : source.zone;
        const double value = valueOf(section.profiles[profile], source.quantity, zone);
        std::string text;
        if (std::isnan(value) && zone != 0) {
            text = "0"; // a dry zone
        } else if (!std::isfinite(value)) {
            RaiseError(results.fileName + ": the " + variableName(source.quantity, zone) + " of river station "
                + section.station + " is not a finite number");
        } else {
            // Model units -> the program's English units -> the project's.
            const UnitKind kind = projectField(source.controlName).unit;
            const double converted = value / unitFactor(kind, model) * unitFactor(kind, units);
            // Beyond the float32 range (a converted value HEC-RAS could not
            // have written) the value is refused, not rounded to infinity.
            if (!(std::fabs(converted) <= std::numeric_limits<float>::max()))
                RaiseError(results.fileName + ": the " + variableName(source.quantity, zone) + " of river station "
                    + section.station + " is too large for the project's units");
            text = float32Text(converted);
        }
        texts.emplace(source.controlName, std::move(text));
    }

    FieldTexts ordered;
    for (const FieldDescriptor& field : projectFields())
        if (const auto at = texts.find(field.controlName); at != texts.end())
            ordered.emplace_back(field.controlName, at->second);
    return ordered;
}

std::vector<FieldChange> fieldChanges(const FieldTexts& texts, const ScourProjectText& project, WindowKind kind)
{
    static const char* const Zones[] = { "", "Left overbank", "Channel", "Right overbank" };
    std::vector<FieldChange> changes;
    for (const auto& [name, text] : texts) {
        const FieldDescriptor& field = projectField(name);
        const std::string& old = fieldText(project, field);
        if (Trim(old) == Trim(text))
            continue;
        std::string label = field.labelFor(kind);
        ReplaceAll("&&", "&", label);
        changes.push_back({ name, Trim(label), Zones[field.zone], old, text });
    }
    return changes;
}

// ---- Pick list texts -----------------------------------------------------------------

std::string planItemText(const HydraulicsPlan& plan)
{
    const HecRasPlan& p = plan.plan;
    std::string text = p.id + ":";
    if (!Trim(p.title).empty())
        text += " " + Trim(p.title);
    if (!p.geometryFile.empty())
        text += " (" + p.geometryFile + ")";
    if (p.current)
        text += ", current plan";
    if (!plan.unusable.empty())
        text += " - " + plan.unusable;
    return text;
}

std::string bridgeItemText(const HecRasStructure& structure)
{
    std::string text = structure.culvert ? "Culvert" : "Bridge";
    if (!structure.name.empty())
        text += " '" + structure.name + "'";
    text += " at RS " + structure.station;
    if (!structure.river.empty() || !structure.reach.empty())
        text += " (" + structure.river + (structure.reach.empty() ? "" : ", " + structure.reach) + ")";
    return text;
}

std::string sectionItemText(const SectionResults& section)
{
    const std::string name = Trim(section.name);
    return Trim(section.station) + (name.empty() ? "" : " " + name);
}

} // namespace scour
