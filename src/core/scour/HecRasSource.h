#pragma once
// Where a project's imported numbers came from: the HEC-RAS project, plan,
// profile, river, reach and the river stations of the sections and the
// bridge the imports read, and the flow at the crossing as the hydraulics
// import split it (total, over the road, through the opening). It is kept
// with the project, printed under the report's heading and read by the
// checks of a run.
//
// Stations are texts as the geometry file writes them ("5.49*" for a
// section HEC-RAS interpolated, "5.0"). The flow and elevation texts are in
// the project's units as the import wrote them; blank where the import that
// sets them has not run (a geometry import alone sets the project, plan,
// reach and stations).
//
// In a project file the source is a block after the last record, one
// "key=value" line each, opened by the line "HEC-RAS source": a reader that
// knows nothing of it stops before it, so a file that has it still opens
// in a program that does not read it, and a project without a source is
// written exactly as before.

#include <string>
#include <vector>

namespace scour {

struct HecRasSource {
    std::string projectFile; // the .prj as chosen
    std::string plan; // "p01"
    std::string planTitle;
    std::string profile;
    std::string river;
    std::string reach;
    std::string approachStation; // HEC-RAS section 4
    std::string upstreamStation; // section 3, at the upstream face
    std::string downstreamStation; // section 2, at the downstream face
    std::string bridgeStation;
    std::string bridgeName; // the structure's node name, if any
    // The flow at the crossing (project units): the total, the part over the
    // road, the part through the opening that the under-bridge discharges
    // hold, and how the part over the road was found ("broad-crested weir,
    // C = 2.6, no submergence correction" or "HEC-RAS").
    std::string totalDischarge;
    std::string weirDischarge;
    std::string openingDischarge;
    std::string weirMethod;
    // Upstream of the bridge: water surface and energy grade (section 3), the
    // lowest point of the road (the deck's high chord) and of the low chord
    // over the opening.
    std::string upstreamWS;
    std::string upstreamEG;
    std::string roadCrest;
    std::string lowestLowChord;

    bool empty() const { return projectFile.empty(); }
    bool operator==(const HecRasSource&) const = default;
};

inline constexpr const char* HecRasSourceHeading = "HEC-RAS source";

// The lines of the block, heading first, without line ends; none for an
// empty source. A value never holds a line end (one becomes a blank).
std::vector<std::string> hecrasSourceLines(const HecRasSource& source);
// Reads one "key=value" line of the block into Source; false for a line
// that is not one (unknown keys are skipped and count as read).
bool readHecRasSourceLine(const std::string& line, HecRasSource& source);

// What a geometry import (Geometry: the project, plan, river, reach, bridge
// and approach section it read) makes of a project's source: the same
// model, plan and bridge keep what the hydraulics import found and take the
// approach section; another model, plan or bridge replaces the source.
void mergeGeometrySource(HecRasSource& source, const HecRasSource& geometry);

// The lines printed under the report's heading: the model, plan, profile,
// river and reach, then the stations; none for an empty source.
std::vector<std::string> hecrasSourceReportLines(const HecRasSource& source);

} // namespace scour
