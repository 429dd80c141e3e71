#pragma once
// The steady results of a HEC-RAS plan: the plans a project lists, and from
// a plan's results file (HDF5, "MODEL.p01.hdf", written by HEC-RAS 6 beside
// the plan file) the water surface, energy grade and the flow of each zone
// (left overbank, channel, right overbank) at every cross section, for every
// profile of the steady flow.
//
// The program never reads HDF5 itself: readPlanResults runs the results
// reader program (scour-results-reader) on the file in a child process
// (ResultsReader.h), so that a damaged file that crashes, hangs or exhausts
// the HDF5 library ends only the reader. Only that program links the HDF5
// library (HecRasResultsFile.h).
//
// Where a results file keeps them:
// - the root attribute "Units System" ("US Customary"; "SI Units" in SI);
// - "Plan Data/Plan Information": attributes "Plan Title", "Geometry
//   Filename" (both optional: empty when the file lacks them);
// - "Results/Steady/Output/Output Blocks/Base Output/Steady Profiles":
//   "Profile Names" (one text per profile) and under "Cross Sections" the
//   arrays (profiles x sections, float32) "Water Surface", "Energy Grade",
//   "Flow" and, under "Additional Variables", the zone variables "Flow Left
//   OB", "Flow Channel", "Flow Right OB" and so on, "EG Slope" and "Shear";
// - "Results/Steady/Output/Geometry Info/Cross Section Attributes": River,
//   Reach, Station and Name of each section, in the order of the arrays'
//   columns. Only the ordinary cross sections are there: a bridge's own
//   sections and interpolated sections HEC-RAS did not write are not.
//
// Values are the file's float32 numbers converted to double exactly, in the
// units of the file's unit system (never converted). A zone without flow
// holds NaN where HEC-RAS writes NaN (the flow, flow area, hydraulic depth,
// velocity and conveyance of a dry overbank); HEC-RAS writes 0 for its top
// width and n.
//
// Every variable below must be in the file: a file without one is refused,
// never read in part. Errors (scour::Error), FILE being the results file:
// - "Can not find the results file: FILE", "FILE is not an HDF5 file",
//   "FILE can not be read as an HDF5 file (it is damaged or cut short)";
// - "FILE can not be read (the file is damaged)": the HDF5 library can not
//   follow the file's groups, or the reader crashed, hung or ran out of
//   its memory on it; "Not enough memory to read FILE";
// - "Can not read FILE: the results reader scour-results-reader is not
//   installed beside the program" (ResultsReader.h);
// - "FILE holds no steady results (an unsteady plan?)": an undamaged file
//   without the steady output;
// - "FILE: the attribute 'Units System' is missing";
// - "FILE: the variable 'Hydraulic Depth Channel' is missing from the steady
//   results", "FILE: the variable 'Flow' holds 2 x 10 values, not 3 profiles
//   x 10 sections", "FILE: the variable 'Flow' is not numbers", "FILE: the
//   variable 'Flow' can not be read (the file is damaged)"; the same for
//   "Profile Names" and the columns of "Cross Section Attributes";
// - "FILE holds no profiles", "FILE holds no cross sections", and "FILE:
//   3000 profiles of 5000 sections are more values than the program reads
//   (at most 4000000)".
// A plan and its files (listPlans, readProjectResults), PRJ being the
// project file and PLAN a plan file:
// - "Can not find the project file: PRJ";
// - "PRJ has no plan p07 (its plans: p01, p02)", "PRJ lists no plan",
//   "PRJ names no current plan", "Can not find the plan file: PLAN";
// - "PLAN has no results file (PLAN.hdf)";
// - NAME + " is outside the model folder": a plan, geometry, flow or
//   results file name that leads out of the project's folder (the rule of
//   the geometry reader, HECRasGeometry.h).
// Lookups (findSection, findProfile):
// - "FILE: the river station 123.4 is not in the results" (" of reach
//   'Lower Reach'" when a reach was named), "FILE: the river station 10 is
//   on more than one reach (Fall River, Upper Reach; Butte Cr., Tributary):
//   name the reach", "FILE: the profile 'PF 9' is not in the results (its
//   profiles: 10 yr, 50 yr, 100 yr)".

#include "scour/ZoneValues.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scour {

// One plan of a HEC-RAS project.
struct HecRasPlan {
    std::string id; // the plan's extension as the project lists it ("p01")
    std::string title; // "Plan Title=" of the plan file
    std::string shortId; // "Short Identifier=" of the plan file
    std::string geometryFile; // file name of the plan's geometry ("Baxter.g02"); empty when the plan names none
    std::string flowFile; // file name of its flow data ("Baxter.f01", "Baxter.u01"); empty when it names none
    std::string planFile; // file name of the plan ("Baxter.p01", "EX1.P01"); empty when it does not exist
    std::string resultsFile; // file name of its results ("Baxter.p01.hdf"); empty when it does not exist
    std::string resultsPath; // the results file's path beside the project file, for readPlanResults
    bool current = false; // the project's "Current Plan="
};

// Every "Plan File=" of the project file, the current plan first and the
// others in the project's order. The geometry, flow, plan and results files
// are the file names found in the project's folder (letter case as the
// files have it), and the geometry and flow names are the project's name
// with the plan's extension when those files do not exist.
std::vector<HecRasPlan> listPlans(const std::string& projectFile);

// The variables of one section for one profile.
struct ProfileValues {
    double waterSurface = 0.0; // "Water Surface", elevation
    double energyGrade = 0.0; // "Energy Grade", elevation
    double energySlope = 0.0; // "EG Slope", of the whole section
    double totalFlow = 0.0; // "Flow"
    double totalShear = 0.0; // "Shear": unit weight x hydraulic radius x slope over the whole flow area
    // By zone: left overbank, channel, right overbank ("... Left OB",
    // "... Channel", "... Right OB").
    ZoneValues flow; // "Flow"
    ZoneValues flowArea; // "Area Flow"
    ZoneValues topWidth; // "Top Width"
    ZoneValues hydraulicDepth; // "Hydraulic Depth": flow area / top width
    ZoneValues velocity; // "Velocity": average of the zone
    ZoneValues manningN; // "Manning n"
    ZoneValues conveyance; // "Conveyance"
};

// One cross section of the results.
struct SectionResults {
    std::string river;
    std::string reach;
    std::string station; // the river station as HEC-RAS writes it ("84816.", "9.79")
    std::string name; // the section's name in the results table (blank in HEC-RAS 6 files)
    std::vector<ProfileValues> profiles; // one per profile name, in the same order
};

// The steady results of one plan.
struct PlanResults {
    std::string fileName; // the results file read
    std::string unitsSystem; // "US Customary", "SI Units"
    std::string planTitle; // "Plan Title" of the plan information; empty when the file has none
    std::string geometryFile; // "Geometry Filename" of the plan information; empty when the file has none
    std::vector<std::string> profileNames;
    std::vector<SectionResults> sections; // in the file's column order
};

// The steady results in the HDF5 file HdfFile, read in a child process.
PlanResults readPlanResults(const std::string& hdfFile);
// The results of the project's plan PlanId ("p01", any letter case), of its
// current plan when PlanId is empty.
PlanResults readProjectResults(const std::string& projectFile, const std::string& planId);
// The plan of the project that PlanId names, or its current plan when
// PlanId is empty; the errors of readProjectResults for a plan that is not
// there (it need not have results).
HecRasPlan findPlan(const std::string& projectFile, const std::string& planId);

// The names of the units of a unit system: "US Customary" ft, cfs, sq ft,
// ft/s, lb/sq ft; "SI Units" m, m3/s, sq m, m/s, N/sq m. None for another
// system.
struct ResultUnits {
    std::string length; // elevations, depths, widths
    std::string flow; // flow, conveyance
    std::string area; // flow area
    std::string velocity;
    std::string slope; // energy slope
    std::string shear; // shear stress
};
std::optional<ResultUnits> resultUnits(std::string_view unitsSystem);

// Index in Results.sections of the section at Station: the station compared
// as written, without blanks ("5.99"), or as a number ("5.990", "84816"
// for "84816."). River and Reach narrow the search when not empty (reach
// "Lower Reach" or "Baxter River, Lower Reach"; any letter case); a station
// found on more than one reach needs the reach.
std::size_t findSection(
    const PlanResults& results, std::string_view station, std::string_view reach = {}, std::string_view river = {});
// Index in Results.profileNames of the profile Name (any letter case,
// blanks around it ignored).
std::size_t findProfile(const PlanResults& results, std::string_view name);

} // namespace scour
