// `scour hecras` and `scour tool`: HEC-RAS import and the section tools.
// Both print the texts the windows would put into their grids and fields;
// `scour hecras ... results` prints the steady results of a plan as JSON.

#include "Commands.h"
#include "Json.h"
#include "readers/HECRasGeometry.h"
#include "readers/HecRasResults.h"
#include "scour/ActualSection.h"
#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/methods/StudyChecks.h"
#include "sections/HecRasImport.h"
#include "sections/ModelProject.h"
#include "sections/SectionTools.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <cmath>
#include <iostream>
#include <ostream>

namespace scour::cli {

namespace {

const char* kZoneHeading = "\tLeft Overbank\tChannel\tRight Overbank\n";

void printZones(std::ostream& out, const std::string& label, const ZoneArray<std::string>& texts)
{
    out << label << '\t' << texts.left() << '\t' << texts.channel() << '\t' << texts.right() << '\n';
}

void printFields(std::ostream& out, const SectionImportTexts& texts)
{
    out << "Left bank Sta.: " << texts.leftBank << '\n'
        << "Right bank Sta.: " << texts.rightBank << '\n'
        << "Manning n Left: " << texts.n.left() << '\n'
        << "Channel: " << texts.n.channel() << '\n'
        << "Right: " << texts.n.right() << '\n';
}

template <std::size_t N>
void printGrid(std::ostream& out, const std::string& heading, const std::vector<std::array<std::string, N>>& rows)
{
    out << heading << '\n';
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out << r + 1;
        for (const std::string& cell : rows[r])
            out << '\t' << cell;
        out << '\n';
    }
}

// The picked section: "RS" or the picker's "River, Reach: RS" as `list`
// writes them ("5.49*" too), with --reach naming the reach in a model of
// several.
int sectionIndex(const THECRasGeometry& geometry, std::string station, std::string reach)
{
    if (const size_t colon = station.rfind(": "); colon != std::string::npos) {
        reach = station.substr(0, colon);
        station = station.substr(colon + 2);
    }
    const auto rs = parseRiverStation(station);
    if (!rs)
        RaiseError("Input error");
    const int index = geometry.FindSection(*rs, reach);
    if (index < 0)
        RaiseError("Can not find the section at river station: " + FormatNumber(10, 3, *rs));
    if (IsBlank(reach))
        for (int i = index + 1; i < geometry.SectionStations().Count(); ++i)
            if (std::fabs(geometry.SectionStations().Get(i) - *rs) < 0.0005
                && geometry.SectionReach(i) != geometry.SectionReach(index))
                throw UsageError("river station " + Trim(station) + " is on more than one reach; name it with --reach");
    return index;
}

int runHecrasList(const THECRasGeometry& geometry, std::ostream& out)
{
    // A model may list a great many stations: they are written in pieces
    // of one buffer, not gathered first.
    constexpr std::size_t Piece = std::size_t { 1 } << 16;
    std::string text;
    text.reserve(2 * Piece);
    auto line = [&](const std::string& item) {
        text.append(item).push_back('\n');
        if (text.size() >= Piece) {
            out << text;
            text.clear();
        }
    };
    line(SectionPickerLabel);
    for (int i = 0; i < geometry.SectionStations().Count(); ++i)
        line(sectionPickerItem(geometry, i));
    line(BridgePickerLabel);
    for (int i = 0; i < geometry.BridgeStations().Count(); ++i)
        line(bridgePickerItem(geometry, i));
    out << text;
    return 0;
}

// The steady results of a plan as one JSON object: the plan, the units, the
// profile names, and for each section (all, or the one asked for) the
// values of each profile (all, or the one asked for). Zone values are arrays
// [left overbank, channel, right overbank]; NaN (a zone without flow) is
// null.
int runHecrasResults(const std::string& projectFile, const Args& args, std::ostream& out)
{
    const HecRasPlan plan = findPlan(projectFile, args.value("--plan").value_or(""));
    const PlanResults results = readProjectResults(projectFile, plan.id);

    std::vector<std::size_t> profiles;
    if (const auto name = args.value("--profile"))
        profiles.push_back(findProfile(results, *name));
    else
        for (std::size_t p = 0; p < results.profileNames.size(); ++p)
            profiles.push_back(p);
    std::vector<std::size_t> sections;
    if (const auto station = args.value("--section"))
        sections.push_back(findSection(results, *station, args.value("--reach").value_or("")));
    else
        for (std::size_t s = 0; s < results.sections.size(); ++s)
            sections.push_back(s);

    JsonObject planJson;
    planJson.string("id", plan.id);
    planJson.string("title", plan.title);
    planJson.string("shortId", plan.shortId);
    planJson.string("planFile", plan.planFile);
    planJson.string("geometryFile", plan.geometryFile);
    planJson.string("flowFile", plan.flowFile);
    planJson.string("resultsFile", plan.resultsFile);
    planJson.boolean("current", plan.current);

    // The unit of each value below; none for a unit system the program does
    // not know.
    JsonObject units;
    if (const auto u = resultUnits(results.unitsSystem)) {
        units.string("waterSurface", u->length);
        units.string("energyGrade", u->length);
        units.string("energySlope", u->slope);
        units.string("totalFlow", u->flow);
        units.string("totalShear", u->shear);
        units.string("flow", u->flow);
        units.string("flowArea", u->area);
        units.string("topWidth", u->length);
        units.string("hydraulicDepth", u->length);
        units.string("velocity", u->velocity);
        units.string("manningN", "");
        units.string("conveyance", u->flow);
    }

    auto zones = [](const ZoneValues& z) { return std::vector<double> { z.left(), z.channel(), z.right() }; };
    std::vector<JsonObject> sectionJson;
    sectionJson.reserve(sections.size());
    for (std::size_t s : sections) {
        const SectionResults& section = results.sections[s];
        std::vector<JsonObject> profileJson;
        for (std::size_t p : profiles) {
            const ProfileValues& v = section.profiles[p];
            JsonObject o;
            o.string("profile", results.profileNames[p]);
            o.numberOrNull("waterSurface", v.waterSurface);
            o.numberOrNull("energyGrade", v.energyGrade);
            o.numberOrNull("energySlope", v.energySlope);
            o.numberOrNull("totalFlow", v.totalFlow);
            o.numberOrNull("totalShear", v.totalShear);
            o.numbersOrNull("flow", zones(v.flow));
            o.numbersOrNull("flowArea", zones(v.flowArea));
            o.numbersOrNull("topWidth", zones(v.topWidth));
            o.numbersOrNull("hydraulicDepth", zones(v.hydraulicDepth));
            o.numbersOrNull("velocity", zones(v.velocity));
            o.numbersOrNull("manningN", zones(v.manningN));
            o.numbersOrNull("conveyance", zones(v.conveyance));
            profileJson.push_back(std::move(o));
        }
        JsonObject o;
        o.string("river", section.river);
        o.string("reach", section.reach);
        o.string("station", section.station);
        o.string("name", section.name);
        o.objects("profiles", profileJson);
        sectionJson.push_back(std::move(o));
    }

    JsonObject root;
    root.object("plan", planJson);
    root.string("unitsSystem", results.unitsSystem);
    root.object("units", units);
    root.strings("zones", { "leftOverbank", "channel", "rightOverbank" });
    root.strings("profiles", results.profileNames);
    root.objects("sections", sectionJson);
    out << root.text() << '\n';
    return 0;
}

std::string required(const Args& args, const std::string& option)
{
    const auto v = args.value(option);
    if (!v)
        throw UsageError("missing " + option);
    return *v;
}

// A project from the model at one bridge, as the windows' two imports make
// it, written to -o; the checks and notes of the import on standard error.
int runHecrasProject(const std::string& projectFile, const Args& args, std::ostream& out)
{
    if (args.has("--abutment") && args.has("--culvert"))
        throw UsageError("--abutment or --culvert, not both");
    const WindowKind kind = args.has("--culvert") ? WindowKind::Culvert : WindowKind::Abutment;
    const std::string file = required(args, "-o");
    ModelProjectChoice choice;
    choice.projectFile = projectFile;
    choice.plan = args.value("--plan").value_or("");
    choice.profile = args.value("--profile").value_or("");
    choice.bridgeStation = required(args, "--bridge");
    choice.reach = args.value("--reach").value_or("");
    const ModelProject made = projectFromModel(choice, kind);
    writeFileReplacing(file, formatDraftProjectFile(made.project, kind));
    for (const std::string& line : importChecks(made.project, kind))
        std::cerr << "Check: " << line << '\n';
    for (const std::string& line : made.notes)
        std::cerr << "Note: " << line << '\n';
    std::cerr << "Left to give (written \"?\"): " << fieldsToGive(made.project, kind) << '\n';
    out << file << '\n';
    return 0;
}

} // namespace

int runHecras(const Words& words, std::ostream& out)
{
    const Args args = parseArgs(words, { "--side", "--reach", "--plan", "--profile", "--section", "--bridge", "-o" },
        { "--abutment", "--culvert" });
    const auto& p = args.positional;
    if (p.size() < 2)
        throw UsageError("hecras needs PROJECT.prj and list, section RS, bridge N, results or project");
    const std::string& what = p[1];
    if (what == "project") {
        if (p.size() != 2 || args.has("--side") || args.has("--section"))
            throw UsageError("hecras PROJECT.prj project --bridge RS [--reach R] [--plan pNN] [--profile NAME] "
                             "[--abutment|--culvert] -o FILE");
        return runHecrasProject(p[0], args, out);
    }
    if (args.has("--bridge") || args.has("-o") || args.has("--abutment") || args.has("--culvert"))
        throw UsageError("--bridge, -o, --abutment and --culvert go with hecras PROJECT.prj project");
    if (what == "results") {
        if (p.size() != 2 || args.has("--side"))
            throw UsageError("hecras PROJECT.prj results [--plan pNN] [--profile NAME] [--section RS [--reach REACH]]");
        if (args.has("--reach") && !args.has("--section"))
            throw UsageError("--reach goes with --section RS");
        return runHecrasResults(p[0], args, out);
    }
    if (args.has("--plan") || args.has("--profile") || args.has("--section"))
        throw UsageError("--plan, --profile and --section go with hecras PROJECT.prj results");
    const bool takesOne = what == "section" || what == "bridge";
    if ((what == "list" && p.size() != 2) || (takesOne && p.size() != 3) || (!takesOne && what != "list"))
        throw UsageError("hecras PROJECT.prj list | section RS | bridge N [--side down|up] | results");
    const std::string side = args.value("--side").value_or("down");
    if (side != "down" && side != "up")
        throw UsageError("--side is down or up");

    const THECRasGeometry geometry(p[0]);
    if (what == "list")
        return runHecrasList(geometry, out);
    if (what == "section") {
        const SectionImportTexts texts
            = importSection(geometry, sectionIndex(geometry, p[2], args.value("--reach").value_or("")));
        printFields(out, texts);
        printGrid(out, "Point#\tStation\tElevation", texts.points);
        std::cerr << texts.note;
        return 0;
    }
    const auto number = ParseInteger(p[2]);
    if (!number)
        throw UsageError("bridge N takes the bridge's number in file order, from 1");
    bridgeNeedsPicker(geometry); // "No bridge found!"
    const BridgeImportTexts texts
        = importBridge(geometry, *number, side == "down" ? BridgeSide::Downstream : BridgeSide::Upstream);
    printFields(out, texts.section);
    printGrid(out, "Stream Section\nPoint#\tStation\tElevation", texts.section.points);
    printGrid(out, "Deck Data\nPoint#\tStation\tHi EL\tLow EL", texts.deck);
    std::cerr << texts.section.note;
    return 0;
}

int runTool(const Words& words, std::ostream& out)
{
    const Args args = parseArgs(words, { "--section", "--ws", "--q", "--station" }, {});
    const auto& p = args.positional;
    if (p.size() != 2)
        throw UsageError("tool flow-geometry|discharge|ground FILE.scf|FILE.csf [OPTIONS]");
    const std::string& tool = p[0];
    const std::string& file = p[1];
    if (tool != "flow-geometry" && tool != "discharge" && tool != "ground")
        throw UsageError("unknown tool " + tool + " (flow-geometry, discharge or ground)");
    const std::string sectionName = args.value("--section").value_or(tool == "discharge" ? "approach" : "bridge");
    if (sectionName != "approach" && sectionName != "bridge")
        throw UsageError("--section is approach or bridge");
    if ((tool == "discharge" && sectionName != "approach") || (tool == "ground" && sectionName != "bridge"))
        throw UsageError(
            "the " + tool + " tool works on the " + (tool == "ground" ? "bridge" : "approach") + " section");
    if (tool == "flow-geometry" && !args.value("--section"))
        throw UsageError("flow-geometry needs --section approach|bridge");

    const ScourProjectText project = loadProject(file, projectWindowKind(file, "the section tools read"));
    const UnitOption units = project.options.unitOption;
    ActualSection section;
    DeckProfile deck;
    if (sectionName == "approach")
        ReadApproachSection(project, section);
    else
        ReadBridgeSection(project, section, deck);

    if (tool == "flow-geometry") {
        const bool approach = sectionName == "approach";
        const FlowGeometryTexts r
            = computeFlowGeometry(approach ? FlowGeometryMode::Approach : FlowGeometryMode::Bridge, section, deck,
                required(args, "--ws"), units);
        out << kZoneHeading;
        printZones(out, "Top flow width (ft/m)", r.topWidth);
        printZones(out, approach ? "Average flow depth (ft/m):" : "Waterway area (sf/sm):", r.depthOrArea);
        if (!approach)
            printZones(out, "Low chord elevation (ft/m);", r.lowChord);
    } else if (tool == "discharge") {
        const DischargeTexts r
            = computeDischargeDistribution(section, required(args, "--ws"), required(args, "--q"), units);
        out << "Estimate enegy slope:\t" << r.energySlope << '\n' << kZoneHeading;
        printZones(out, "Discharge (cfs/cms):", r.discharge);
    } else {
        const GroundTexts r = computeGroundElevation(section, deck, required(args, "--station"), units);
        out << "Elevation of ground point (ft/m):\t" << r.ground << '\n'
            << "Deck hight chord EL. (ft/m):\t" << r.highChord << '\n'
            << "Deck low chord EL. (ft/m):\t" << r.lowChord << '\n';
    }
    return 0;
}

} // namespace scour::cli
