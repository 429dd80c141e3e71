/*
 * Reads a HEC-RAS project file into its plans and fetches a chosen plan's steady results.
 * readProjectPlans scans the project text for "Plan File=" and "Current Plan=" lines, and readPlan
 * looks up each plan in one ModelFolder for its keys and its ".hdf" results. listPlans, findPlan
 * and readProjectResults build on that; readPlanResults hands the results file to a separate
 * reader program. findSection and findProfile map names to indices in results already read, and
 * raise errors that name the candidates.
 */
#include "readers/HecRasResults.h"

#include "readers/HECRasGeometry.h"
#include "readers/ResultsReader.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_set>
#include <utility>

namespace scour {

namespace fs = std::filesystem;

namespace {

// ---- Project and plan files --------------------------------------------------------

char upperChar(char c)
{
    // ASCII-only upper-casing: any byte outside a-z compares as it is, so iequals does not depend
    // on the locale.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool iequals(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upperChar(x) == upperChar(y); });
}

// The value of a "Key=value" line (Key in any letter case, at the line's
// start after blanks), trimmed; none when Line is not such a line.
std::optional<std::string> keyValue(std::string_view line, std::string_view key)
{
    const std::size_t start = line.find_first_not_of(" \t");
    // Example: for "  Plan File=p01", start is 2, the 10-letter key matches case-blind, and "p01"
    // is returned after trimming; a line too short for the key is rejected before substr.
    if (start == std::string_view::npos || line.size() - start < key.size()
        || !iequals(line.substr(start, key.size()), key))
        return std::nullopt;
    return Trim(line.substr(start + key.size()));
}

std::string fileNameOf(const std::string& path)
{
    return fs::path(path).filename().string();
}

struct ProjectPlans {
    std::vector<HecRasPlan> plans; // in the project's order
    std::string current; // "Current Plan=", empty when none
};

// The model file of Extension: its file name, or the project's name with
// the extension when there is no such file.
std::string modelFileName(const std::string& projectFile, const ModelFolder& folder, const std::string& extension)
{
    // A plan that names no geometry or flow file keeps that field empty instead of getting an
    // invented name.
    if (extension.empty())
        return {};
    const auto found = folder.find(extension);
    // fileNameOf drops any folder part in both cases, so the field holds a bare file name.
    return fileNameOf(found ? *found : ModelFileStem(projectFile) + extension);
}

HecRasPlan readPlan(const std::string& projectFile, const ModelFolder& folder, const std::string& id)
{
    HecRasPlan plan;
    plan.id = id;
    // When the plan file is not in the folder, planFile, title and the file names stay empty, but
    // the results file is still looked for below.
    if (const auto planPath = folder.find(id)) {
        plan.planFile = fileNameOf(*planPath);
        const std::string text = readTextFile(*planPath);
        // The first line of each key counts.
        std::optional<std::string> title, shortId, geometry, flow;
        const std::pair<std::string_view, std::optional<std::string>*> keys[] = { { "Plan Title=", &title },
            { "Short Identifier=", &shortId }, { "Geom File=", &geometry }, { "Flow File=", &flow } };
        TextLines lines(text);
        std::string_view line;
        // Each line is tried against the keys not yet found. The assignment in the condition both
        // records a match and ends the inner loop, so one line fills at most one key.
        while (lines.next(line))
            for (const auto& [key, value] : keys)
                if (!*value && (*value = keyValue(line, key)))
                    break;
        plan.title = title.value_or("");
        plan.shortId = shortId.value_or("");
        plan.geometryFile = modelFileName(projectFile, folder, geometry.value_or(""));
        plan.flowFile = modelFileName(projectFile, folder, flow.value_or(""));
    }
    // The results file is looked up as the id plus ".hdf", independently of whether the plan file
    // exists.
    if (const auto results = folder.find(id + ".hdf")) {
        plan.resultsFile = fileNameOf(*results);
        // resultsPath keeps the full path found, which readProjectResults passes to
        // readPlanResults; resultsFile is only the name for messages.
        plan.resultsPath = *results;
    }
    return plan;
}

ProjectPlans readProjectPlans(const std::string& projectFile)
{
    std::error_code ec;
    // The error-code form makes a failure to check the path count as a missing file instead of
    // throwing a filesystem exception.
    if (!fs::is_regular_file(projectFile, ec))
        RaiseError("Can not find the project file: " + projectFile);
    const std::string text = readTextFile(projectFile);
    ProjectPlans project;
    std::vector<std::string> ids;
    std::unordered_set<std::string> known; // the ids in capitals: a plan listed twice counts once
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        if (const auto id = keyValue(line, "Plan File=")) {
            // Empty ids are skipped. The set is keyed on UpperCase, so a second spelling of an id
            // already seen is dropped, and the first spelling is the one kept.
            if (!id->empty() && known.insert(UpperCase(*id)).second)
                ids.push_back(*id);
        } else if (const auto current = keyValue(line, "Current Plan=")) {
            // The first non-empty "Current Plan=" value is kept; an empty value leaves room for a
            // later line.
            if (project.current.empty())
                project.current = *current;
        }
    }
    // The folder is listed once for every plan of the project.
    const ModelFolder folder(projectFile);
    for (const std::string& id : ids) {
        project.plans.push_back(readPlan(projectFile, folder, id));
        // The current plan is matched case-blind, and an empty "Current Plan=" marks no plan as
        // current.
        project.plans.back().current = !project.current.empty() && iequals(id, project.current);
    }
    return project;
}

// A list in a message: the first items, the rest counted ("p01, p02, ...,
// p20 and 4980 more"), so that a project of thousands of plans gives a
// message that still fits on the screen.
std::string joined(const std::vector<std::string>& items)
{
    return ShortList(items, 20);
}

std::string withoutStar(std::string_view station)
{
    std::string s = Trim(station);
    if (!s.empty() && s.back() == '*')
        s.pop_back();
    return s;
}

} // namespace

// ---- Plans ---------------------------------------------------------------------------

std::vector<HecRasPlan> listPlans(const std::string& projectFile)
{
    std::vector<HecRasPlan> plans = readProjectPlans(projectFile).plans;
    // stable_partition moves the current plan to the front and keeps the other plans in project
    // order.
    std::stable_partition(plans.begin(), plans.end(), [](const HecRasPlan& p) { return p.current; });
    return plans;
}

HecRasPlan findPlan(const std::string& projectFile, const std::string& planId)
{
    const ProjectPlans project = readProjectPlans(projectFile);
    // This is checked before the id is resolved, so an empty project reports that it lists no plan
    // rather than that it lacks a current plan.
    if (project.plans.empty())
        RaiseError(projectFile + " lists no plan");
    std::string id = Trim(planId);
    if (id.empty()) {
        if (project.current.empty())
            RaiseError(projectFile + " names no current plan");
        // The current plan's id is used as the project wrote it; if it names no listed plan, the
        // search below fails with the list of ids.
        id = project.current;
    }
    for (const HecRasPlan& plan : project.plans)
        if (iequals(plan.id, id))
            return plan;
    std::vector<std::string> ids;
    for (const HecRasPlan& plan : project.plans)
        ids.push_back(plan.id);
    RaiseError(projectFile + " has no plan " + id + " (its plans: " + joined(ids) + ")");
}

PlanResults readProjectResults(const std::string& projectFile, const std::string& planId)
{
    const HecRasPlan plan = findPlan(projectFile, planId);
    // The message names the file the plan would have: ModelFileStem(projectFile) followed by the
    // plan's id.
    if (plan.planFile.empty())
        RaiseError("Can not find the plan file: " + ModelFileStem(projectFile) + plan.id);
    if (plan.resultsFile.empty())
        RaiseError(plan.planFile + " has no results file (" + plan.planFile + ".hdf)");
    return readPlanResults(plan.resultsPath);
}

// ---- Results ---------------------------------------------------------------------------

PlanResults readPlanResults(const std::string& hdfFile)
{
    // In a child process: a file that crashes the HDF5 library does not
    // take the program with it.
    return readPlanResultsWith(resultsReaderProgram(), hdfFile);
}

std::optional<ResultUnits> resultUnits(std::string_view unitsSystem)
{
    const std::string system = Trim(unitsSystem);
    // Matching is case-blind after trimming, and "SI" is accepted as well as "SI Units"; any other
    // system gives none.
    if (iequals(system, "US Customary"))
        return ResultUnits { "ft", "cfs", "sq ft", "ft/s", "ft/ft", "lb/sq ft" };
    if (iequals(system, "SI Units") || iequals(system, "SI"))
        return ResultUnits { "m", "m3/s", "sq m", "m/s", "m/m", "N/sq m" };
    return std::nullopt;
}

std::size_t findSection(
    const PlanResults& results, std::string_view station, std::string_view reach, std::string_view river)
{
    const std::string wanted = Trim(station);
    // number is empty when the station is not numeric, and then only the exact text comparison can
    // match. Example: "84816" parses to 84816 and matches a section written "84816." by value.
    const auto number = ParseDouble(withoutStar(wanted));
    const std::string wantedReach = Trim(reach);
    const std::string wantedRiver = Trim(river);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < results.sections.size(); ++i) {
        const SectionResults& s = results.sections[i];
        if (!wantedRiver.empty() && !iequals(s.river, wantedRiver))
            continue;
        // The reach filter accepts either the reach alone or "river, reach", as in "Baxter River,
        // Lower Reach".
        if (!wantedReach.empty() && !iequals(s.reach, wantedReach) && !iequals(s.river + ", " + s.reach, wantedReach))
            continue;
        // The section's station also loses a trailing star before parsing, so "5.990" matches
        // "5.99*" by value.
        if (s.station == wanted || (number && ParseDouble(withoutStar(s.station)) == number))
            found.push_back(i);
    }
    if (found.empty())
        RaiseError(results.fileName + ": the river station " + wanted
            + (wantedReach.empty() ? std::string() : " of reach '" + wantedReach + "'") + " is not in the results");
    // The distinct "river, reach" labels of the matches, in file order. Several matches on the
    // same reach are not ambiguous and yield a single label.
    std::vector<std::string> reaches;
    for (std::size_t i : found) {
        const std::string label = results.sections[i].river + ", " + results.sections[i].reach;
        if (std::find(reaches.begin(), reaches.end(), label) == reaches.end())
            reaches.push_back(label);
    }
    if (reaches.size() > 1) {
        std::string list;
        for (std::size_t i = 0; i < reaches.size(); ++i)
            list += (i ? "; " : "") + reaches[i];
        RaiseError(results.fileName + ": the river station " + wanted + " is on more than one reach (" + list
            + "): name the reach");
    }
    // Example: two matches both on "Fall River, Upper Reach" give one label, so the earlier index
    // in file order is returned.
    return found.front();
}

std::size_t findProfile(const PlanResults& results, std::string_view name)
{
    const std::string wanted = Trim(name);
    // If profile names repeat, the first case-blind match wins.
    for (std::size_t i = 0; i < results.profileNames.size(); ++i)
        if (iequals(results.profileNames[i], wanted))
            return i;
    RaiseError(results.fileName + ": the profile '" + wanted
        + "' is not in the results (its profiles: " + joined(results.profileNames) + ")");
}

} // namespace scour
