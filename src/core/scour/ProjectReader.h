#pragma once
// The input reader: text form -> numeric form in internal English units, with
// the consistency checks of the discharges and abutment shape factors.
//
// Every failure throws scour::Error with "Error in input: " + the name of the
// field (or check) being read (inputFieldName, ProjectFields.h). Reading is
// a loop over the field table (projectReadOrder): each field's entry says
// where its value goes and when it is read, so the first bad field in that
// order is the one named. Numbers are read with a point as the decimal separator; a blank
// number field is an error unless the field says otherwise. An embankment
// angle of 0 or less, or of 180 or more, is refused with the value and the
// rule after the field's name: "Error in input: Left embankment angle (0
// degrees: the angle between the embankment and the flow must be above 0
// and below 180; 90 is perpendicular to the flow)".

#include "scour/ActualSection.h"
#include "scour/ScourProjectData.h"
#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"

#include <string>

namespace scour {

// Reads the whole project. The in-place form fills Data field by field, so
// the values converted before a failure stay in it (the section records keep
// their bank stations and n when a grid has no points); the other form
// starts from an empty ScourProjectData.
//
// Culvert window: X1 and X2 are not read (no X1/X2 check); a user-decided
// scour type is parsed and then becomes clear water in every zone; the left
// and right low chord submergences take the channel's value.
void readProject(const ScourProjectText& project, WindowKind kind, ScourProjectData& data);
ScourProjectData readProject(const ScourProjectText& project, WindowKind kind);

// The approach section grid and its bank stations and n, as the section
// tools read them (no water surface). Stations, elevations and the bank
// stations are divided by the length factor of the project's unit option;
// Manning n is read as typed. A grid whose first station
// cell is blank gives 0 points and leaves the bank stations and n unchanged.
void ReadApproachSection(const ScourProjectText& project, ActualSection& section);
// The bridge section grid, its bank stations and n, then the deck grid.
void ReadBridgeSection(const ScourProjectText& project, ActualSection& section, DeckProfile& deck);

// "LIVE" in the upper-cased text -> true (live bed), else "CLEAR" -> false;
// anything else throws "Error in input: " + the name of FieldNumber.
bool parseScourType(const std::string& text, int fieldNumber);
// Abutment window: "VERT" -> 1, "WING" -> 2, "SPILL" -> 3. Culvert window:
// "RECTAN" -> 1, "ARCH" -> 2. Anything else throws "Error in input: " + the
// name of FieldNumber.
int parseStructureType(const std::string& text, WindowKind kind, int fieldNumber);

} // namespace scour
