#pragma once
// The text form of an abutment or culvert project: every field text exactly
// as typed, the option switches, the pier grid and the three section grids.
// Project files store this form, the report echoes it, the window shows it;
// nothing in it is converted or rounded. readProject (ProjectReader.h) turns
// it into the numeric ScourProjectData.
//
// Zone rows are ZoneTexts indexed left / channel / right; rows that exist
// only at the abutments (L/R) leave the channel text empty. The member names
// follow ScourProjectData; the window control of each text is listed in the
// field table (ProjectFields.h).

#include "scour/HecRasSource.h"
#include "scour/ScourOptions.h"
#include "scour/TextGrid.h"
#include "scour/WindowKind.h"
#include "scour/ZoneValues.h"

#include <string>
#include <vector>

namespace scour {

using ZoneTexts = ZoneArray<std::string>;

// Grid shapes and columns.
constexpr int PierGridRows = 50; // data rows of the pier grid
constexpr int SectionGridRows = 500; // data rows of each section grid in a fresh window
constexpr int PierIdColumn = 1;
constexpr int PierElevationColumn = 2;
constexpr int PierDistanceColumn = 3;
constexpr int PierWidthColumn = 4; // the pier's own width, typed or from HEC-RAS; blank: the bridge's
constexpr int PierComputedColumn = 5; // the elevation "Compute pier scour" found last
constexpr int StationColumn = 1;
constexpr int ElevationColumn = 2; // ground sections
constexpr int HighChordColumn = 2; // deck
constexpr int LowChordColumn = 3; // deck

struct ScourProjectText {
    ScourOptions options; // the check boxes and radio groups

    // Project Info
    std::string projectName, projectNumber, description1, description2;
    std::string safetyFactor;

    // Approach Section
    std::string approachWS;
    ZoneTexts Q1, W1, y1, D50approach, tauCritical, tauBoundary;
    ZoneTexts scourType; // combo texts "Live Bed" / "Clear Water"
    ZoneTexts k2;
    ZoneTexts bankSlopeZ; // L/R
    std::string energySlope;

    // Downstream Bridge Data
    std::string dsWS;
    ZoneTexts Q2hecras, Q2override, A2, W2, lowChordDS;
    ZoneTexts abutmentType; // L/R combo texts (culvert: culvert type, hidden right box)
    ZoneTexts setback; // L/R
    ZoneTexts D50bridge, longTermChange, q2, Vc2;
    ZoneTexts Vface, Vave; // L/R

    // Upstream Bridge Data
    std::string usWS;
    ZoneTexts lowChordUS;
    ZoneTexts X1, X2, skewAngle; // L/R
    std::string lateralMigration;

    // Pier Data: columns pier number, id, scour elevation, distance, width,
    // computed scour elevation.
    std::string leftAbutmentOffset;
    TextGrid pierGrid;
    // The bridge's pier type for the pier scour at every pier: stem width and
    // length, nose shape (one of PierNoseTexts), angle of attack (degrees),
    // bed condition factor K3, D95 for K4, and where each pier's depth and
    // velocity come from (one of PierHydraulicsChoiceTexts).
    std::string pierWidth, pierLength, pierNose, pierAttackAngle, pierK3, pierD95;
    std::string pierHydraulics;

    // Actual Sections: bank stations and Manning n of each section, the
    // approach and bridge ground grids (number, station, elevation) and the
    // deck grid (number, station, high chord, low chord).
    std::string approachLeftBank, approachRightBank;
    ZoneTexts approachN;
    std::string bridgeLeftBank, bridgeRightBank;
    ZoneTexts bridgeN;
    TextGrid approachGrid, bridgeGrid, deckGrid;

    // Where the imported numbers came from; empty for a project typed by hand.
    HecRasSource hecrasSource;

    bool operator==(const ScourProjectText&) const = default;
};

// The combo texts of the pier type: the nose shapes in the order of
// PierNose (pier/SheppardMelville.h) and the two sources of each pier's depth and
// velocity. A fresh project takes the first of each.
inline const std::vector<std::string> PierNoseTexts
    = { "Square nose", "Round nose", "Circular cylinder", "Sharp nose" };
inline const std::vector<std::string> PierHydraulicsChoiceTexts = { "local values at each pier", "channel maxima" };

// The project of a fresh window: blank fields, the default switches, the
// default combo texts (scour types "Clear Water", "Live Bed", "Clear Water";
// abutment types "Vertical", culvert types "Rectangular") and empty grids
// with their headings and row numbers.
ScourProjectText newProjectText(WindowKind kind);

// What "&New" does to a project, and where a load starts: clears every
// edit field of the field table (the bank stations and Manning n of the
// Actual Sections page too, which belong to the sections) and every grid row (headings and row
// numbers rewritten); the option switches and the combo texts (scour types,
// abutment or culvert types, lateral migration) keep their choices.
void clearProjectText(ScourProjectText& project);

// Writes the grid headings (the pier grid's third and fourth columns and the
// section grids as in a fresh window) and the row numbers.
void writeGridHeadings(ScourProjectText& project);

// The choices that the changed-project prompt compares with a snapshot taken
// at the last load, save or prompt: the option switches and, in the abutment
// window, the two abutment types and (when the user decides the scour type)
// the three scour types. The culvert window compares the switches only. The
// edit fields are watched by the window itself.
struct ProjectChoices {
    ScourOptions options;
    ZoneTexts abutmentType;
    ZoneTexts scourType;

    bool operator==(const ProjectChoices&) const = default;
};
ProjectChoices projectChoices(const ScourProjectText& project, WindowKind kind);

// Whether a pier's scour elevation is still to come: blank, or the "?" a
// project made from a model holds until "Compute pier scour" or the engineer
// fills it. The run reads the piers down to the first such row, and the
// computation writes into it.
bool pierElevationPending(const std::string& cell);

// The caption of the pier grid panel for the orientation.
std::string pierPanelCaption(SectionOrientation orientation);

} // namespace scour
