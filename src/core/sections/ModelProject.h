#pragma once
// A project made from a HEC-RAS model at one bridge, as the two imports of
// the abutment and culvert windows make it one after the other: "Import
// HecRas Bridge and Approach" (the bridge section and its downstream deck,
// the approach section the picker proposes, the abutment setbacks and, in
// the abutment window, the piers) and "Import HEC-RAS hydraulics" (the
// approach flow, the water surfaces, the opening's widths, areas and
// discharges, the flow over the road, the low chords, the embankment
// angles and the source), each with the choices it proposes.
//
// The model's geometry is the chosen plan's. The project starts as a fresh
// window's (English units, sections looking downstream): what the model
// cannot know (D50, the safety factor, the abutment shape factors, the
// long-term change, the lateral migration answer, the pier scour
// elevations...) keeps its fresh text.

#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "sections/HydraulicsImport.h"

#include <string>
#include <vector>

namespace scour {

struct ModelProjectChoice {
    std::string projectFile; // the HEC-RAS .prj
    std::string plan; // "p01"; the first plan with results that holds the bridge when empty (current first)
    std::string profile; // the first profile when empty
    std::string bridgeStation; // as written or as a number ("5.45", "77737")
    std::string reach; // "Main" or "Test Creek, Main"; needed when the station is on several reaches
};

struct ModelProject {
    ScourProjectText project;
    CrossingImport crossing;
    // The notes of the imports: Manning n that varies in a zone, an abutment
    // toe taken at the deck's end, piers whose scour elevations are to be
    // given, the embankment angles to confirm.
    std::vector<std::string> notes;
};

// Throws the readers' errors and "PRJ: no bridge or culvert at river station
// RS (its bridges and culverts: 5.45 Route 9)", "PRJ: river station RS is on
// more than one reach (Main; Side): name the reach", "PRJ: plan p02 has no
// results", "PRJ: the results have no section RS (the approach section,
// section 4)".
ModelProject projectFromModel(const ModelProjectChoice& choice, WindowKind kind);

} // namespace scour
