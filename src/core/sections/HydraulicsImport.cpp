/*
 * Turns HEC-RAS steady results into the scour project's hydraulic field texts.
 * readHydraulicsProject lists the project's plans and reads each geometry file once with
 * readStructures. It then reads the first usable plan with readPlanHydraulics, which matches each
 * structure's approach, upstream and downstream faces to result sections by reach and station and
 * records any gaps as text. hydraulicFieldTexts fills fields from the Sources table.
 * importCrossing adds crossingHydraulics's opening under the deck, the road overtopping, the skew
 * angles and the notes. fieldChanges compares the texts with the project's.
 */
#include "sections/HydraulicsImport.h"

#include "readers/HECRasGeometry.h"
#include "scour/ProjectFields.h"
#include "sections/HecRasImport.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/Units.h"

#include <algorithm>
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
    // Trimming comes first so that a trailing blank does not hide the '*': " 1234.5* " becomes
    // "1234.5", then 1234.5. Only one '*' is removed, and a text that does not parse gives no
    // value.
    std::string s = Trim(station);
    if (!s.empty() && s.back() == '*')
        s.pop_back();
    return ParseDouble(s);
}

// "Baxter River, Upper Reach" (or the value of a "River Reach=" line): the
// river and the reach.
std::pair<std::string, std::string> riverAndReach(std::string_view value)
{
    // Splits at the first comma only, so the reach keeps any later commas. With no comma, the
    // whole value is the river and the reach is empty.
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos)
        return { Trim(value), {} };
    return { Trim(value.substr(0, comma)), Trim(value.substr(comma + 1)) };
}

// ---- The field table of the import -------------------------------------------------

enum class Quantity { Flow, TopWidth, HydraulicDepth, FlowArea, WaterSurface, EnergySlope };
// In readPlanHydraulics's labels, Approach is section 4, UpstreamFace section 3 and DownstreamFace
// section 2.
enum class Role { Approach, UpstreamFace, DownstreamFace };

// Where a field's value comes from: the section (by its role at the
// crossing), the quantity and for a zone field its zone (1..3, as HEC-RAS
// numbers them looking downstream; 0 for a value of the whole section).
struct Source {
    // The project field the value fills; projectField finds the field's unit kind by this name.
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
    // Names is indexed by the Quantity enumerators in declaration order, so the two lists have to
    // stay in the same order; zone 0 adds no suffix.
    static const char* const Names[]
        = { "Flow", "Top Width", "Hydraulic Depth", "Area Flow", "Water Surface", "EG Slope" };
    static const char* const Zones[] = { "", " Left OB", " Channel", " Right OB" };
    return std::string(Names[static_cast<int>(quantity)]) + Zones[zone];
}

// Zone quantities read the zone's entry of their array, while water surface and energy slope
// belong to the whole section and ignore zone. The final return is reached only for a value
// outside the enum.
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
    // to_chars with a float and the fixed format writes the shortest digits that read back as that
    // float, so 0.1 prints as "0.1". 128 characters hold the widest float written in fixed
    // notation.
    char buffer[128];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(x), std::chars_format::fixed).ptr;
    std::string text(buffer, end);
    // A negative zero prints as "-0" and is shown as "0".
    return text == "-0" ? "0" : text;
}

UnitOption modelUnits(const PlanResults& results)
{
    const auto units = resultUnits(results.unitsSystem);
    if (!units)
        RaiseError(
            results.fileName + ": the unit system '" + results.unitsSystem + "' is neither US Customary nor SI Units");
    // Only a length unit of "m" is metric; every other accepted system is English.
    return units->length == "m" ? UnitOption::Metric : UnitOption::English;
}

// The plans of a message, and why plans can not be taken: a model of
// thousands of plans names the first ones and counts the others ("and 4980
// more"), so that its error box fits on the screen.
constexpr std::size_t PlansNamed = 20;
// ShortList names at most this many reasons and counts the rest.
constexpr std::size_t ReasonsNamed = 10;

} // namespace

// ---- Geometry ------------------------------------------------------------------------

std::vector<HecRasStructure> readStructures(const std::string& geometryFile)
{
    // The geometry reader's scan: its records, reaches, node names and the
    // sections next to each structure on its reach.
    const THECRasGeometry geometry = THECRasGeometry::ForGeometryFile(geometryFile);
    // A negative index means SectionNearBridge found no section there; the empty station text it
    // becomes is read as a missing section by readPlanHydraulics.
    auto sectionStation
        = [&geometry](int index) { return index < 0 ? std::string() : geometry.SectionStationText(index); };
    std::vector<HecRasStructure> structures;
    // Bridge i (0-based) is structure number i + 1, the 1-based number that SectionNearBridge and
    // the bridge readers take.
    for (int i = 0; i < geometry.BridgeStations().Count(); ++i) {
        HecRasStructure s;
        // The reach is known as "River, Reach"; a river name holds no comma
        // (HEC-RAS separates the two by one).
        std::tie(s.river, s.reach) = riverAndReach(geometry.BridgeReach(i));
        s.station = geometry.BridgeStationText(i);
        s.name = geometry.BridgeName(i);
        s.culvert = geometry.BridgeIsCulvert(i);
        // The offsets pick sections by their position around the bridge on its reach: +1 is the
        // first after it (downstream face), -1 the one just before (upstream face), -2 the one
        // before that (approach).
        s.downstreamFace = sectionStation(geometry.SectionNearBridge(i + 1, 1));
        s.upstreamFace = sectionStation(geometry.SectionNearBridge(i + 1, -1));
        s.approach = sectionStation(geometry.SectionNearBridge(i + 1, -2));
        s.number = i + 1;
        structures.push_back(std::move(s));
    }
    return structures;
}

// ---- Plans ---------------------------------------------------------------------------

PlanHydraulics readPlanHydraulics(const HydraulicsPlan& plan)
{
    PlanHydraulics h;
    h.results = readPlanResults(plan.plan.resultsPath);
    h.geometryPath = plan.geometryPath;
    const PlanResults& results = h.results;

    // The reaches of the results, and each section by its reach and station.
    std::map<std::pair<std::string, std::string>, std::size_t> reachIndex;
    std::map<std::pair<std::size_t, double>, std::size_t> sectionIndex;
    for (std::size_t i = 0; i < results.sections.size(); ++i) {
        const SectionResults& s = results.sections[i];
        // The reach key is trimmed and upper-cased, so differences in case or blanks do not
        // separate a structure from its reach.
        const auto key = std::make_pair(UpperCase(Trim(s.river)), UpperCase(Trim(s.reach)));
        // emplace leaves an existing key alone. Each reach therefore gets one index, numbered in
        // order of first appearance, and one list in h.reaches of its sections in the results'
        // order.
        auto [at, added] = reachIndex.emplace(key, h.reaches.size());
        if (added)
            h.reaches.emplace_back();
        h.reaches[at->second].push_back(i);
        // Sections whose station does not parse are not indexed. When two sections of a reach have
        // the same number, emplace keeps the first.
        if (const auto number = stationNumber(s.station))
            sectionIndex.emplace(std::make_pair(at->second, *number), i);
    }

    // Every structure gets exactly one BridgeSections entry, even when its reach is missing, so
    // h.bridges lines up with plan.structures.
    for (const HecRasStructure& structure : plan.structures) {
        BridgeSections b;
        b.structure = structure;
        const std::string what = structure.culvert ? "culvert" : "bridge";
        std::vector<std::string> gaps;
        // The structure's names are upper-cased here but not trimmed; riverAndReach has already
        // trimmed them.
        const auto reach = reachIndex.find({ UpperCase(structure.river), UpperCase(structure.reach) });
        if (reach == reachIndex.end()) {
            b.gap = "No cross section of the " + what + "'s reach is in the results.";
            h.bridges.push_back(std::move(b));
            continue;
        }
        b.reach = reach->second;
        // Each entry binds a station text to the optional index it fills. role names the section
        // in messages, and missing is the gap reported when the station text is empty.
        struct Wanted {
            const std::string& station;
            std::optional<std::size_t>& index;
            std::string role;
            std::string missing;
        };
        // An empty approach is a gap only when an upstream face exists. Without one, the upstream
        // face's message already asks for both sections.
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
            // Matching on the parsed number means a trailing '*' or extra decimals do not matter:
            // "1234.50" and "1234.5" find the same section.
            const auto found = sectionIndex.find({ *b.reach, *stationNumber(w.station) });
            if (found != sectionIndex.end())
                w.index = found->second;
            else
                gaps.push_back("The cross section at RS " + w.station + " (" + w.role + ") is not in the results: pick "
                    + (w.role.starts_with("the approach") ? "the approach section." : "another one."));
        }
        // Gaps are joined with single spaces. An empty gap means all three sections were found.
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
    // The geometry file names a plan gives are taken relative to the project file's folder.
    const fs::path folder = fs::path(projectFile).parent_path();
    // Plans often share a geometry: each file is read once.
    std::map<std::string, std::pair<std::vector<HecRasStructure>, std::string>> geometries;
    std::vector<std::string> ids;
    bool anyResults = false;
    // Plans are kept in listPlans's order. unusable holds the reason a plan cannot be imported and
    // stays empty for a plan that can.
    for (const HecRasPlan& plan : plans) {
        HydraulicsPlan p;
        p.plan = plan;
        ids.push_back(plan.id);
        // A plan without results does not count toward anyResults and is later skipped without a
        // reason. A plan with results but no geometry still counts, so its reason appears in the
        // final error.
        if (plan.resultsFile.empty()) {
            p.unusable = "no results";
        } else if (plan.geometryFile.empty()) {
            anyResults = true;
            p.unusable = plan.planFile.empty() ? "its plan file is missing" : "its plan names no geometry file";
        } else {
            anyResults = true;
            p.geometryPath = (folder / plan.geometryFile).string();
            // The cache is keyed by the file name as the plan gives it. The first plan naming a
            // file reads it, and later plans reuse its structures and reason. A read error becomes
            // that reason instead of ending the import.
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
    // Raised only when no plan has results at all; the plan ids are listed, shortened to
    // PlansNamed.
    if (!anyResults)
        RaiseError(projectFile + " has no plan with steady results (its plans: " + ShortList(ids, PlansNamed)
            + "): compute a steady flow plan in HEC-RAS first");

    std::vector<std::string> reasons;
    // The first plan in order that has results, no reason and reads without error becomes the
    // initial plan, and the function returns at once, so later plans are not read here. A read
    // error becomes that plan's reason and the loop moves on.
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
    // Reached only when every plan with results failed; each adds one reason, shortened to
    // ReasonsNamed.
    RaiseError(projectFile + ": no plan with results can be imported (" + ShortList(reasons, ReasonsNamed, "; ") + ")");
}

// ---- Field texts ---------------------------------------------------------------------

FieldTexts hydraulicFieldTexts(const PlanResults& results, std::size_t profile, const CrossingSections& sections,
    UnitOption units, SectionOrientation orientation)
{
    // The profile and all three section indices are checked before any value is read, which keeps
    // the lookups below in range.
    if (profile >= results.profileNames.size())
        RaiseError(results.fileName + " has no profile " + std::to_string(profile + 1));
    for (std::size_t s : { sections.approach, sections.upstreamFace, sections.downstreamFace })
        if (s >= results.sections.size() || profile >= results.sections[s].profiles.size())
            RaiseError(results.fileName + " has no section " + std::to_string(s + 1));
    const UnitOption model = modelUnits(results);

    // The std::less<> comparator lets find take a const char* control name without building a
    // string.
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
        // A NaN zone value marks a dry zone and is written as 0. A NaN whole-section value, or an
        // infinite value of any kind, raises an error.
        if (std::isnan(value) && zone != 0) {
            text = "0"; // a dry zone
        } else if (!std::isfinite(value)) {
            RaiseError(results.fileName + ": the " + variableName(source.quantity, zone) + " of river station "
                + section.station + " is not a finite number");
        } else {
            // Model units -> the program's English units -> the project's.
            const UnitKind kind = projectField(source.controlName).unit;
            // For example, a metric model in an English project: dividing by the metric factor
            // gives English units, and multiplying by the English factor leaves them there.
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

    // The output follows projectFields's order, not Sources's, and skips any field that no source
    // fills.
    FieldTexts ordered;
    for (const FieldDescriptor& field : projectFields())
        if (const auto at = texts.find(field.controlName); at != texts.end())
            ordered.emplace_back(field.controlName, at->second);
    return ordered;
}

// Takes the plain changes, then attaches by control name the section 2 text kept for comparison
// and any confirmation text importCrossing recorded.
std::vector<FieldChange> fieldChanges(const CrossingImport& crossing, const ScourProjectText& project, WindowKind kind)
{
    std::vector<FieldChange> changes = fieldChanges(crossing.texts, project, kind);
    for (FieldChange& c : changes) {
        if (const auto at = crossing.section2.find(c.controlName); at != crossing.section2.end())
            c.section2 = at->second;
        if (const auto at = crossing.confirm.find(c.controlName); at != crossing.confirm.end())
            c.confirm = at->second;
    }
    return changes;
}

std::vector<FieldChange> fieldChanges(const FieldTexts& texts, const ScourProjectText& project, WindowKind kind)
{
    static const char* const Zones[] = { "", "Left overbank", "Channel", "Right overbank" };
    std::vector<FieldChange> changes;
    for (const auto& [name, text] : texts) {
        const FieldDescriptor& field = projectField(name);
        const std::string& old = fieldText(project, field);
        // Texts that are equal after trimming are not a change, so " 12.5" against "12.5" gives
        // nothing.
        if (Trim(old) == Trim(text))
            continue;
        std::string label = field.labelFor(kind);
        // Every "&&" in the label becomes a single "&" for display.
        ReplaceAll("&&", "&", label);
        changes.push_back({ name, Trim(label), Zones[field.zone], old, text, {}, {} });
    }
    return changes;
}

// ---- The flow through the bridge opening ---------------------------------------------

namespace {

void requireCrossing(const PlanResults& results, std::size_t profile, const CrossingSections& sections)
{
    if (profile >= results.profileNames.size())
        RaiseError(results.fileName + " has no profile " + std::to_string(profile + 1));
    // The same range checks as hydraulicFieldTexts, so that crossingHydraulics can index the three
    // sections directly.
    for (std::size_t s : { sections.approach, sections.upstreamFace, sections.downstreamFace })
        if (s >= results.sections.size() || profile >= results.sections[s].profiles.size())
            RaiseError(results.fileName + " has no section " + std::to_string(s + 1));
}

// Returns the value unchanged when it is finite; otherwise raises an error naming the variable and
// the river station.
double finiteValue(const PlanResults& results, const SectionResults& section, double value, const char* variable)
{
    if (!std::isfinite(value))
        RaiseError(results.fileName + ": the " + variable + " of river station " + section.station
            + " is not a finite number");
    return value;
}

bool hasOpening(const BridgeOpening& o)
{
    // An opening exists when any zone has a positive opening length; a NaN length counts as none.
    return o.openingLength.left() > 0.0 || o.openingLength.channel() > 0.0 || o.openingLength.right() > 0.0;
}

// A value computed by the import (model units) as a field text in the
// project's units: two decimals, trailing zeros removed.
std::string computedText(double value, UnitKind kind, UnitOption model, UnitOption units)
{
    // For example, 3.456 ft from an English model in a metric project is divided by the English
    // factor, multiplied by the metric one and written with two decimals.
    return FormatNumberTrim(10, 2, value / unitFactor(kind, model) * unitFactor(kind, units));
}

} // namespace

CrossingHydraulics crossingHydraulics(const PlanHydraulics& plan, const BridgeSections& bridge, std::size_t profile,
    const CrossingSections& sections, std::optional<double> openingDischarge)
{
    const PlanResults& results = plan.results;
    // Only the upstream and downstream faces are read below; the approach is checked but not used.
    requireCrossing(results, profile, sections);
    const SectionResults& upSection = results.sections[sections.upstreamFace];
    const SectionResults& downSection = results.sections[sections.downstreamFace];
    const ProfileValues& up = upSection.profiles[profile];
    const ProfileValues& down = downSection.profiles[profile];
    const UnitOption model = modelUnits(results);

    CrossingHydraulics c;
    c.bridge = !bridge.structure.culvert;
    // Every value read from the results is checked to be finite before it is used.
    c.totalDischarge = finiteValue(results, upSection, up.totalFlow, "Flow");
    c.upstreamWS = finiteValue(results, upSection, up.waterSurface, "Water Surface");
    c.upstreamEG = finiteValue(results, upSection, up.energyGrade, "Energy Grade");
    c.downstreamWS = finiteValue(results, downSection, down.waterSurface, "Water Surface");

    // The geometry file is read again from geometryPath on each call.
    const THECRasGeometry geometry = THECRasGeometry::ForGeometryFile(plan.geometryPath);
    const HecRasBridge downstream = geometry.ReadDownstreamBridge(bridge.structure.number);
    // A bridge first on its reach has no section before it: its upstream
    // side is measured on the section below it.
    HecRasBridge upstream;
    // A failed read of the upstream side is passed on unless the bridge has no section before it;
    // only then does the downstream side stand in for it.
    try {
        upstream = geometry.ReadUpstreamBridge(bridge.structure.number);
    } catch (const Error&) {
        if (geometry.SectionNearBridge(bridge.structure.number, -1) >= 0)
            throw;
        upstream = downstream;
    }
    c.skew = downstream.Skew;

    // Over the road: the crest is the upstream side of the deck.
    c.weir = roadWeirFlow(upstream.HighChord, c.upstreamEG,
        model == UnitOption::Metric ? RoadWeirCoefficientSI : RoadWeirCoefficientEnglish);
    // Overtopping compares the upstream energy grade with the crest, not the water surface.
    c.overtopped = c.upstreamEG > c.weir.crest;
    // A given opening discharge is clamped at 0, and the rest of the total goes over the road,
    // also clamped at 0: with a total of 1000 and 1200 given, the opening takes 1200 and the road
    // 0.
    if (openingDischarge) {
        c.openingGiven = true;
        c.openingDischarge = std::max(0.0, *openingDischarge);
        c.weirDischarge = std::max(0.0, c.totalDischarge - c.openingDischarge);
    } else {
        // Otherwise the weir flow is capped at the total. With a total of 1000, a weir flow of
        // 1300 gives 1000 over the road and 0 through the opening, and a weir flow of 200 gives
        // 200 and 800.
        c.weirDischarge = std::min(c.weir.discharge, std::max(0.0, c.totalDischarge));
        c.openingDischarge = std::max(0.0, c.totalDischarge - c.weirDischarge);
    }

    const ActualSection underBridge = actualSectionOf(downstream.Section);
    c.n = ZoneValues { { underBridge.nLeft, underBridge.nChannel, underBridge.nRight } };
    // The upstream opening is computed without piers; it supplies the lowest low chord used for
    // pressure flow.
    c.upstream = bridgeOpening(actualSectionOf(upstream.Section), deckProfileOf(upstream), {}, c.upstreamWS);
    c.lowestLowChordUS = c.upstream.lowestLowChord;
    // A NaN low chord, where no deck stands over the opening, never counts as pressure flow.
    c.pressureFlow = !std::isnan(c.lowestLowChordUS) && c.upstreamWS > c.lowestLowChordUS;
    // A culvert returns here, without piers, a downstream opening or a split of its flow.
    if (!c.bridge)
        return c;

    // The piers from left to right on the downstream side, each as wide as
    // it is where the water (or the deck) meets it.
    std::vector<HecRasPier> piers = geometry.ReadPiers(bridge.structure.number);
    // Sorted by downstream station because the opening is computed on the downstream side.
    std::stable_sort(piers.begin(), piers.end(),
        [](const HecRasPier& a, const HecRasPier& b) { return a.Downstream.Station < b.Downstream.Station; });
    for (const HecRasPier& pier : piers) {
        const HecRasPierSide& side = pier.Downstream;
        // A pier without a width table is left out of the opening.
        if (side.Widths.empty())
            continue;
        // The width is read at the lower of the downstream water surface and the deck's low chord
        // at the pier's station, so a deck below the water caps it.
        const double top = std::min(c.downstreamWS, downstream.LowChord.GetYAtX(1, side.Station));
        c.piers.push_back({ side.Station, PierWidthAt(side, top) });
    }
    c.downstream = bridgeOpening(underBridge, deckProfileOf(downstream), c.piers, c.downstreamWS);
    // Raised when no zone of the downstream opening has a positive length.
    if (!hasOpening(c.downstream))
        RaiseError("Bridge " + bridge.structure.station
            + ": the deck's low chord is nowhere above the ground of river "
              "station "
            + FormatNumberTrim(12, 4, downstream.Section.RiverStation) + ": the bridge has no opening");
    c.openingFlow = splitByConveyance(c.downstream, c.n, c.openingDischarge);
    return c;
}

CrossingImport importCrossing(const std::string& projectFile, const HydraulicsPlan& plan,
    const PlanHydraulics& hydraulics, const BridgeSections& bridge, std::size_t profile,
    const CrossingSections& sections, std::optional<double> openingDischarge, UnitOption units,
    SectionOrientation orientation, WindowKind kind)
{
    const PlanResults& results = hydraulics.results;
    const UnitOption model = modelUnits(results);
    // fQ converts a model discharge to the project's units, so a given discharge in project units
    // is divided by it to reach model units before crossingHydraulics sees it.
    const double fQ = unitFactor(UnitKind::Discharge, units) / unitFactor(UnitKind::Discharge, model);
    std::optional<double> givenModel;
    if (openingDischarge)
        givenModel = *openingDischarge / fQ;

    CrossingImport out;
    out.hydraulics = crossingHydraulics(hydraulics, bridge, profile, sections, givenModel);
    const CrossingHydraulics& c = out.hydraulics;
    // The texts read from the results come first; the computed values below overwrite some of
    // them.
    const FieldTexts sectionTexts = hydraulicFieldTexts(results, profile, sections, units, orientation);
    std::map<std::string, std::string, std::less<>> texts(sectionTexts.begin(), sectionTexts.end());
    auto text = [&](double value, UnitKind kind) { return computedText(value, kind, model, units); };

    // The zones of the window: HEC-RAS's left overbank is the right one of a
    // project whose sections look upstream.
    const bool swapped = orientation == SectionOrientation::LookingUpstream;
    auto modelZone = [&](int z) { return swapped ? 4 - z : z; };
    struct ZoneFields {
        const char* width;
        const char* area;
        const char* discharge;
        const char* lowChordDS;
        const char* lowChordUS;
    };
    // Index 0 is empty so that the window's zone z, from 1 to 3, indexes the table directly.
    static const ZoneFields Fields[] = { {}, { "WBLEd", "ALEd", "Q2hLEd", "HdLEd", "HcLEd" },
        { "WBCEd", "AcEd", "Q2hCEd", "HdCEd", "HcCEd" }, { "WBREd", "ArEd", "Q2hREd", "HdREd", "HcREd" } };
    for (int z = 1; z <= 3; ++z) {
        const ZoneFields& f = Fields[z];
        // The results' section 2 texts are saved before being overwritten, so fieldChanges can
        // show them for comparison.
        for (const char* name : { f.width, f.area, f.discharge })
            out.section2[name] = texts[name];
        // m is the model's zone behind the window's zone z.
        const int m = modelZone(z);
        if (c.bridge) {
            // For a bridge, the widths, areas and discharges come from the computed downstream
            // opening and its conveyance split.
            texts[f.width] = text(c.downstream.topWidth[m], UnitKind::Length);
            texts[f.area] = text(c.downstream.area[m], UnitKind::Area);
            texts[f.discharge] = text(c.openingFlow[m], UnitKind::Discharge);
            // A zone without an opening takes the channel's low chord: its
            // flow, if any, is the channel's.
            for (const auto& [name, opening] :
                { std::pair { f.lowChordDS, &c.downstream }, std::pair { f.lowChordUS, &c.upstream } }) {
                double chord = opening->lowChord[m];
                // A NaN chord falls back to the channel's. If that is NaN too, the field keeps the
                // text it already had.
                if (std::isnan(chord))
                    chord = opening->lowChord.channel();
                if (!std::isnan(chord))
                    texts[name] = text(chord, UnitKind::Length);
            }
        } else {
            // The culvert's discharges: section 2's, scaled to the flow
            // through the culvert.
            const double sectionFlow = results.sections[sections.downstreamFace].profiles[profile].flow[m];
            // The scale is the opening's share of the total. With a total of 1000 and 600 through
            // the opening, a zone flow of 400 becomes 240; without a positive total the share is
            // 0.
            const double scale = c.totalDischarge > 0.0 ? c.openingDischarge / c.totalDischarge : 0.0;
            // A NaN zone flow from the results is a dry zone and is written as 0.
            texts[f.discharge] = std::isnan(sectionFlow) ? "0" : text(sectionFlow * scale, UnitKind::Discharge);
        }
    }
    // The embankment angles from the bridge's skew: HEC-RAS's 0 is at right
    // angles to the flow.
    if (c.skew == 0.0) {
        texts["SkewLEd"] = "90";
        texts["SkewREd"] = "90";
    } else {
        // With a skew of 20 or -20, the downstream side is 70 and the other 110. The sign is
        // dropped, which is why the user is asked to confirm which side is which.
        const std::string downstreamSide = FormatNumberTrim(10, 2, 90.0 - std::fabs(c.skew));
        const std::string otherSide = FormatNumberTrim(10, 2, 90.0 + std::fabs(c.skew));
        // Looking upstream puts the other embankment on the window's left.
        texts["SkewLEd"] = swapped ? otherSide : downstreamSide;
        texts["SkewREd"] = swapped ? downstreamSide : otherSide;
        const std::string confirm = "HEC-RAS skew " + FormatNumberTrim(10, 2, c.skew) + " degrees: " + downstreamSide
            + " for the embankment that points downstream, " + otherSide + " for the other; confirm which side";
        out.confirm["SkewLEd"] = confirm;
        out.confirm["SkewREd"] = confirm;
    }

    // Only the fields shown in this window kind are kept, in projectFields's order.
    for (const FieldDescriptor& field : projectFields())
        if (const auto at = texts.find(field.controlName); at != texts.end() && field.shownIn(kind))
            out.texts.emplace_back(field.controlName, at->second);

    out.totalDischarge = text(c.totalDischarge, UnitKind::Discharge);
    out.weirDischarge = text(c.weirDischarge, UnitKind::Discharge);
    out.openingDischarge = text(c.openingDischarge, UnitKind::Discharge);

    HecRasSource& src = out.source;
    src.projectFile = projectFile;
    src.plan = plan.plan.id;
    src.planTitle = Trim(plan.plan.title);
    src.profile = results.profileNames[profile];
    src.river = bridge.structure.river;
    src.reach = bridge.structure.reach;
    src.approachStation = Trim(results.sections[sections.approach].station);
    src.upstreamStation = Trim(results.sections[sections.upstreamFace].station);
    src.downstreamStation = Trim(results.sections[sections.downstreamFace].station);
    src.bridgeStation = bridge.structure.station;
    src.bridgeName = bridge.structure.name;
    src.totalDischarge = out.totalDischarge;
    src.weirDischarge = out.weirDischarge;
    src.openingDischarge = out.openingDischarge;
    const std::string coefficient = model == UnitOption::Metric ? "1.44" : "2.6";
    // The method text depends on whether the opening discharge was given, not on whether the road
    // is overtopped.
    src.weirMethod = c.openingGiven ? "the engineer's discharge through the opening"
                                    : "broad-crested weir, C = " + coefficient + ", no submergence correction";
    src.upstreamWS = text(c.upstreamWS, UnitKind::Length);
    src.upstreamEG = text(c.upstreamEG, UnitKind::Length);
    src.roadCrest = text(c.weir.crest, UnitKind::Length);
    // No low chord text is written when the upstream opening has none.
    if (!std::isnan(c.lowestLowChordUS))
        src.lowestLowChord = text(c.lowestLowChordUS, UnitKind::Length);

    // What the dialog says of it.
    const std::string L = unitLabel(UnitKind::Length, units), Q = unitLabel(UnitKind::Discharge, units);
    const std::string what = c.bridge ? "bridge" : "culvert";
    // The note is added only when the energy grade is above the crest, even though the discharge
    // split has already been made.
    if (c.overtopped)
        out.note += "Road overtopped: the energy grade upstream (" + src.upstreamEG + " " + L
            + ") is above the road crest (" + src.roadCrest + " " + L + "); " + out.weirDischarge + " " + Q
            + " flow over the road (" + src.weirMethod + ") and " + out.openingDischarge + " " + Q + " through the "
            + what + ".\n";
    if (c.pressureFlow)
        out.note += "Pressure flow: the water surface upstream (" + src.upstreamWS + " " + L
            + ") is above the low chord (" + src.lowestLowChord + " " + L + " at its lowest over the opening).\n";
    if (c.bridge) {
        std::string piers;
        for (int z = 1; z <= 3; ++z) {
            const int m = modelZone(z);
            // The counts, widths and areas are read at the model's zone but named after the
            // window's zone, and zones without piers are left out.
            if (c.downstream.pierCount[m] == 0)
                continue;
            static const char* const Zones[] = { "", "left overbank", "channel", "right overbank" };
            piers += std::string(piers.empty() ? "" : "; ") + Zones[z] + ": "
                + std::to_string(c.downstream.pierCount[m]) + (c.downstream.pierCount[m] == 1 ? " pier, " : " piers, ")
                + text(c.downstream.pierWidth[m], UnitKind::Length) + " " + L + " of width and "
                + text(c.downstream.pierArea[m], UnitKind::Area) + " " + unitLabel(UnitKind::Area, units) + " of area";
        }
        out.note += "Under the bridge: the top widths and waterway areas of the opening below the deck at the "
                    "downstream water surface"
            + (piers.empty() ? std::string(" (no pier stands in the water)") : ", less the piers (" + piers + ")")
            + "; the discharge through the opening is split among the zones by their conveyance. A zone without an "
              "opening takes 0. HEC-RAS's section 2 values are shown for comparison only.\n";
    } else {
        // For a culvert only the discharges were replaced above; its widths and areas stay as the
        // results' section 2 texts.
        out.note += "The culvert's barrels are not read: the widths and areas under it are those of HEC-RAS's section "
                    "2, its discharges section 2's scaled to the flow through the culvert.\n";
    }
    return out;
}

// ---- Pick list texts -----------------------------------------------------------------

std::string planItemText(const HydraulicsPlan& plan)
{
    const HecRasPlan& p = plan.plan;
    // For example, "p01: Base (g01), current plan", followed by " - " and the reason when the plan
    // cannot be imported.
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
    // For example, "Culvert 'name' at RS 1234 (Baxter River, Upper Reach)"; the parentheses appear
    // only when a river or reach is set.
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
    // The station followed by the section's name when it has one, both trimmed.
    return Trim(section.station) + (name.empty() ? "" : " " + name);
}

} // namespace scour
