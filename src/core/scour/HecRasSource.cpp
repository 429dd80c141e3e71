/*
 * Writes and reads the HEC-RAS source block of a project file, decides what a geometry import
 * leaves of a source, and builds the source's lines in the report. One table, Keys, pairs each key
 * of the block with a member of HecRasSource. Writing walks that table in order and reading looks
 * a line's name up in it, so the table's order is the block's order and a key added there is both
 * written and read. The report lines are built apart from the table, from chosen members, and
 * wrapped to the report's width.
 */
#include "scour/HecRasSource.h"

#include "support/NumberText.h"

#include <utility>

namespace scour {

namespace {

constexpr int ReportWidth = 100;

// The keys of the block, in the order written.
struct Key {
    const char* name;
    std::string HecRasSource::*member;
};

constexpr Key Keys[] = {
    { "Project file", &HecRasSource::projectFile },
    { "Plan", &HecRasSource::plan },
    { "Plan title", &HecRasSource::planTitle },
    { "Profile", &HecRasSource::profile },
    { "River", &HecRasSource::river },
    { "Reach", &HecRasSource::reach },
    { "Approach section", &HecRasSource::approachStation },
    { "Upstream face", &HecRasSource::upstreamStation },
    { "Downstream face", &HecRasSource::downstreamStation },
    { "Bridge", &HecRasSource::bridgeStation },
    { "Bridge name", &HecRasSource::bridgeName },
    { "Total discharge", &HecRasSource::totalDischarge },
    { "Weir discharge", &HecRasSource::weirDischarge },
    { "Opening discharge", &HecRasSource::openingDischarge },
    { "Weir method", &HecRasSource::weirMethod },
    { "Upstream water surface", &HecRasSource::upstreamWS },
    { "Upstream energy grade", &HecRasSource::upstreamEG },
    { "Road crest", &HecRasSource::roadCrest },
    { "Lowest low chord", &HecRasSource::lowestLowChord },
};

} // namespace

std::vector<std::string> hecrasSourceLines(const HecRasSource& source)
{
    // empty() looks only at projectFile, so a source with other texts set but no project file
    // writes no block at all.
    if (source.empty())
        return {};
    std::vector<std::string> lines = { HecRasSourceHeading };
    for (const Key& key : Keys)
        lines.push_back(std::string(key.name) + "=" + OneLine(source.*key.member));
    return lines;
}

bool readHecRasSourceLine(const std::string& line, HecRasSource& source)
{
    std::string name, value;
    if (!SplitNameValue(line, name, value))
        return false;
    for (const Key& key : Keys)
        if (name == key.name) {
            source.*key.member = value;
            return true;
        }
    // An unknown key is still reported as a key=value line, so a block holding keys this table
    // lacks reads on past them.
    return true;
}

void mergeGeometrySource(HecRasSource& source, const HecRasSource& geometry)
{
    // The identity of a source is its project file, plan, river, reach and bridge station; the
    // plan title, profile and flow texts play no part.
    const bool same = source.projectFile == geometry.projectFile && source.plan == geometry.plan
        && source.river == geometry.river && source.reach == geometry.reach
        && source.bridgeStation == geometry.bridgeStation;
    if (!same) {
        // Another model, plan or bridge: the whole source is replaced, so flows and elevations a
        // hydraulics import found for the old crossing do not stay.
        source = geometry;
        return;
    }
    // Same crossing: only the approach station is taken; Geometry's upstream and downstream
    // stations and bridge name are not copied.
    source.approachStation = geometry.approachStation;
}

std::vector<std::string> hecrasSourceReportLines(const HecRasSource& s)
{
    if (s.empty())
        return {};
    std::string model = "HEC-RAS source: " + s.projectFile;
    if (!s.plan.empty())
        model += ", plan " + s.plan + (s.planTitle.empty() ? "" : " \"" + s.planTitle + "\"");
    if (!s.profile.empty())
        model += ", profile \"" + s.profile + "\"";
    // Lead of the stations line: two blanks, then for example "River Main, reach Upper: ", or
    // "River Main: " when the reach is blank.
    std::string place = "  ";
    if (!s.river.empty() || !s.reach.empty())
        place += "River " + s.river + (s.reach.empty() ? "" : ", reach " + s.reach) + ": ";
    std::string stations;
    // Sections come in the order 4, 3, 2, then the bridge, with a comma only between present ones;
    // with only the approach and the bridge set this gives "approach section (4) RS 5.49*, bridge
    // RS 5.0".
    for (const auto& [label, station] : { std::pair { "approach section (4) RS ", &s.approachStation },
             std::pair { "upstream face (3) RS ", &s.upstreamStation },
             std::pair { "downstream face (2) RS ", &s.downstreamStation } })
        if (!station->empty())
            stations += (stations.empty() ? "" : ", ") + std::string(label) + *station;
    if (!s.bridgeStation.empty())
        stations += (stations.empty() ? "" : ", ") + std::string("bridge RS ") + s.bridgeStation
            + (s.bridgeName.empty() ? "" : " '" + s.bridgeName + "'");
    // Within the report's width: a line too long goes on, indented, at a
    // blank.
    std::vector<std::string> lines;
    // The model line wraps with no lead and the stations line starts with Place; the continuation
    // lines of both start with four blanks.
    for (const auto& [text, first] : { std::pair { model, "" }, std::pair { stations, place.c_str() } })
        for (std::string& line : WrapWords(text, ReportWidth, first, "    "))
            lines.push_back(std::move(line));
    return lines;
}

} // namespace scour
