#pragma once
// "Import HEC-RAS hydraulics" of the abutment and culvert windows: the
// hydraulic fields of the project at one bridge (or culvert) of a HEC-RAS
// model, from the steady results of one of its plans.
//
// HEC-RAS models a crossing with four ordinary cross sections around the
// structure: section 1 downstream of the expansion reach, section 2 just
// downstream of the structure (at its downstream face), section 3 just
// upstream (at its upstream face) and section 4, the approach section,
// upstream of the contraction reach. In the geometry file they are the cross
// section records beside the structure's record on its reach: the first one
// after it is section 2, the last one before it section 3, and the one
// before that section 4. The structure's own internal sections are not in
// the results and are never proposed.
//
// The fields filled (control names of projectFields()):
// - from the approach section (4): the zone discharges QLEd QCEd QREd
//   ("Flow Left OB", "Flow Channel", "Flow Right OB"), the zone top widths
//   WLEd WCEd WREd, the zone hydraulic depths d1LEd d1CEd d1REd, the water
//   surface WSELAEd and the energy slope SEd ("EG Slope");
// - from the upstream face (3): the water surface WSELUEd;
// - from the downstream face (2): the water surface WSELEd.
// hydraulicFieldTexts gives these and, from section 2, its discharges, top
// widths and flow areas (Q2hLEd.., WBLEd.., ALEd..). importCrossing, what
// the dialog and `scour hecras ... project` take, fills those three rows
// from the bridge opening instead (section 2's values kept beside them for
// comparison), and the low chords HdLEd.. and HcLEd.. and the embankment
// angles SkewLEd SkewREd from the model's deck (see crossingHydraulics).
// HEC-RAS's left and right overbanks are those seen looking downstream; a
// project whose sections look upstream gets HEC-RAS's right overbank in its
// left overbank column and the left in its right. A zone without flow (NaN
// in the results) gets "0". Values are converted from the model's unit
// system to the project's unit option, and written as the shortest text that
// reads back as the same float32 value HEC-RAS wrote (after the conversion,
// rounded to float32).
//
// Errors (scour::Error), PRJ being the project file and HDF a results file:
// - the errors of listPlans and readPlanResults (HecRasResults.h);
// - "PRJ has no plan with steady results (its plans: p01, p02): compute a
//   steady flow plan in HEC-RAS first"; when no plan with results can be
//   taken, each one's reason: "PRJ: no plan with results can be imported
//   (p01: no bridge or culvert in EX1.g01; p03: FILE is not an HDF5 file)";
// - a plan's geometry: "Can not find the geometry file: FILE", "FILE line 12:
//   the river station '8x' is not a number";
// - "HDF: the unit system 'Imperial' is neither US Customary nor SI Units";
//   "HDF: the Flow Left OB of river station 77909. is not a finite number"
//   (an infinity, or NaN outside a zone), "HDF: the Flow Channel of river
//   station 5 is too large for the project's units" (beyond float32 once
//   converted).

#include "readers/HecRasResults.h"
#include "scour/ScourOptions.h"
#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "sections/BridgeOpening.h"
#include "sections/SectionTools.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace scour {

// A bridge or culvert record of a geometry file, with the cross sections
// next to it on its reach.
struct HecRasStructure {
    std::string river; // of the "River Reach=" line before it, trimmed; empty when there is none
    std::string reach;
    std::string station; // as the file writes it ("77737.")
    std::string name; // its "Node Name=", empty when it has none
    bool culvert = false; // record type 2 (culvert) rather than 3 (bridge)
    // The river stations of the cross section records around it on its
    // reach, as written; empty where the reach has none.
    std::string downstreamFace; // the first one after it (section 2)
    std::string upstreamFace; // the last one before it (section 3)
    std::string approach; // the one before the upstream face (section 4)
    int number = 0; // 1-based, among the bridges and culverts of the geometry file in file order
};

// The bridges and culverts of a geometry file, in file order.
std::vector<HecRasStructure> readStructures(const std::string& geometryFile);

// A bridge or culvert with the sections of its reach in a plan's results.
struct BridgeSections {
    HecRasStructure structure;
    // Index into PlanHydraulics::reaches; none when no section of its reach
    // is in the results.
    std::optional<std::size_t> reach;
    // Proposed sections, indices into PlanResults::sections: none where the
    // geometry has no such section or the results lack it.
    std::optional<std::size_t> approach;
    std::optional<std::size_t> upstreamFace;
    std::optional<std::size_t> downstreamFace;
    // Why a section is not proposed (one sentence per section), else empty.
    std::string gap;
};

// One plan of the model as the import offers it.
struct HydraulicsPlan {
    HecRasPlan plan;
    std::string geometryPath; // of its geometry file, beside the project file; empty when it names none
    std::vector<HecRasStructure> structures; // of its geometry
    std::string unusable; // why it can not be taken ("no results"), empty when it can
};

// A plan's results and the bridges of its geometry.
struct PlanHydraulics {
    PlanResults results;
    std::string geometryPath; // the plan's geometry file
    // The sections of each river and reach of the results, indices into
    // results.sections in the results' order.
    std::vector<std::vector<std::size_t>> reaches;
    std::vector<BridgeSections> bridges;
};

struct HydraulicsProject {
    std::string projectFile;
    std::vector<HydraulicsPlan> plans; // the current plan first
    std::size_t initialPlan = 0; // the first plan whose results were read
    PlanHydraulics initial; // its results and bridges
};

// The plans of a HEC-RAS project, each with its structures, and the results
// of the first plan (the current plan first) that has results and a bridge
// or culvert and reads.
HydraulicsProject readHydraulicsProject(const std::string& projectFile);
// The results of a plan that can be taken, and its bridges and culverts with
// the sections proposed for each.
PlanHydraulics readPlanHydraulics(const HydraulicsPlan& plan);

// The three sections of a crossing, indices into PlanResults::sections.
struct CrossingSections {
    std::size_t approach = 0; // section 4
    std::size_t upstreamFace = 0; // section 3
    std::size_t downstreamFace = 0; // section 2
};

// The new text of every field the import fills, in the order of
// projectFields(), for profile Profile (an index into results.profileNames).
FieldTexts hydraulicFieldTexts(const PlanResults& results, std::size_t profile, const CrossingSections& sections,
    UnitOption units, SectionOrientation orientation);

// ---- The flow through the bridge opening ---------------------------------------------

// The crossing as the import measures it, in the model's units: the water
// surfaces of the faces, the flow over the road and through the opening,
// the opening's zones at the downstream water surface (the bridge flow
// geometry of the section just downstream of the bridge under its
// downstream deck, less the piers) with the opening's discharge split among
// them by conveyance, and the deck's low chords over the zones' openings on
// both sides.
//
// - Total discharge: the "Flow" of the upstream face (section 3).
// - Flow over the road: the broad-crested weir Q = C L H^1.5 over the
//   upstream deck's high chord under the upstream energy grade (section 3),
//   C = 2.6 (English) or 1.44 (SI), no submergence correction; the opening
//   carries the rest, or the discharge the engineer gives.
// - Pressure flow: the upstream water surface above the lowest low chord of
//   the upstream deck over its opening.
// - A culvert record: its barrels are not read, so its opening is not
//   measured: the zones under it are section 2's, its discharges section 2's
//   scaled to the flow through the culvert, and no low chord is taken.
struct CrossingHydraulics {
    bool bridge = true; // a bridge record; false for a culvert
    double totalDischarge = 0.0;
    double upstreamWS = 0.0, upstreamEG = 0.0, downstreamWS = 0.0;
    WeirFlow weir; // over the road
    double weirDischarge = 0.0; // taken
    double openingDischarge = 0.0; // the rest: the discharge under the bridge
    bool openingGiven = false; // the engineer's, not total - weir
    bool overtopped = false; // upstream energy grade above the road's crest
    bool pressureFlow = false; // upstream water surface above the low chord
    double lowestLowChordUS = 0.0; // over the upstream opening; NaN when none
    BridgeOpening downstream; // the opening under the downstream deck at the downstream water surface
    BridgeOpening upstream; // the opening under the upstream deck at the upstream water surface
    ZoneValues n; // of the section under the bridge
    ZoneValues openingFlow; // openingDischarge split by conveyance
    double skew = 0.0; // degrees, HEC-RAS's: 0 = no skew
    std::vector<OpeningPier> piers; // from left to right on the downstream side
};

// The crossing of bridge Bridge (an element of Plan.bridges) for Profile with
// the three Sections chosen; OpeningDischarge is the engineer's flow through
// the opening (model units) in place of total - weir. Throws the geometry
// reader's errors and "Bridge RS: the deck's low chord is nowhere above the
// ground of river station RS2: the bridge has no opening".
CrossingHydraulics crossingHydraulics(const PlanHydraulics& plan, const BridgeSections& bridge, std::size_t profile,
    const CrossingSections& sections, std::optional<double> openingDischarge = std::nullopt);

// What "Import HEC-RAS hydraulics" writes into a project: the field texts,
// for some of them what HEC-RAS's section 2 holds and a note, the source
// kept with the project, and the notes of the dialog.
struct CrossingImport {
    CrossingHydraulics hydraulics;
    FieldTexts texts; // in the order of projectFields()
    // By control name: the text of HEC-RAS's section 2 (downstream face) for
    // the under-bridge widths, areas and discharges, shown for comparison and
    // never filled; and what the engineer is to confirm.
    std::map<std::string, std::string, std::less<>> section2;
    std::map<std::string, std::string, std::less<>> confirm;
    HecRasSource source;
    // The flow texts in the project's units: "14000", "3103.2", "10896.8".
    std::string totalDischarge, weirDischarge, openingDischarge;
    std::string note; // what the opening excludes, the flow over the road, pressure flow; one sentence a line
};

// The import for the window of Kind in Units and Orientation. Plan is the
// HEC-RAS plan the results belong to (for the source), ProjectFile the
// .prj. OpeningDischarge, when given, is in the project's units.
CrossingImport importCrossing(const std::string& projectFile, const HydraulicsPlan& plan,
    const PlanHydraulics& hydraulics, const BridgeSections& bridge, std::size_t profile,
    const CrossingSections& sections, std::optional<double> openingDischarge, UnitOption units,
    SectionOrientation orientation, WindowKind kind);

// A field whose text the import changes, as the window of Kind shows it.
struct FieldChange {
    std::string controlName;
    std::string label; // the row label of the window
    std::string zone; // "Left overbank", "Channel", "Right overbank"; empty for a field of one value
    std::string oldText;
    std::string newText;
    std::string section2; // HEC-RAS's section 2 value for comparison, else empty
    std::string confirm; // what to confirm, else empty
};
// The fields of Texts whose text differs from the project's (blanks around
// either text ignored), in the order of Texts.
std::vector<FieldChange> fieldChanges(const FieldTexts& texts, const ScourProjectText& project, WindowKind kind);
// ... of an import, with the section 2 values and what to confirm.
std::vector<FieldChange> fieldChanges(const CrossingImport& crossing, const ScourProjectText& project, WindowKind kind);

// Texts of the import's pick lists.
// "p01: Steady Flows (Baxter.g02), current plan"; "p02: Unsteady Flow
// (Baxter.g02) - no results".
std::string planItemText(const HydraulicsPlan& plan);
// "Bridge 'County Road' at RS 77737. (Baxter River, Upper Reach)".
std::string bridgeItemText(const HecRasStructure& structure);
// "77909." with the section's name when it has one.
std::string sectionItemText(const SectionResults& section);

} // namespace scour
