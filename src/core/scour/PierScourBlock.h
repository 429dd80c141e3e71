#pragma once
// The bridge's pier type and the pier grid's width and computed elevation
// columns in a project file: a block after the last record (after the
// HEC-RAS source block when the file has one), opened by the line
// "Pier scour", one "name=value" line each:
//
//   Pier scour
//   width=4            the pier type's texts as typed (value: the rest of
//   length=40          the line, trimmed; a value may hold blanks)
//   nose=Round nose
//   angle=10
//   K3=1.1
//   D95=0.02
//   hydraulics=local values at each pier
//   width 3=2.5        the width cell of pier row 3, when not blank
//   computed 3=612.4   the computed elevation cell of pier row 3
//
// The block is written only when the file keeps piers and something of it
// differs from a fresh project, so that a project without piers, or with
// piers but no pier type given, is written exactly as before; a reader that
// knows nothing of it stops before it. Reading skips names it does not know
// and cells of rows beyond the piers the file holds.

#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"

#include <string>
#include <vector>

namespace scour {

inline constexpr const char* PierScourHeading = "Pier scour";

// The texts of the pier type, in the order written: their names in the
// block and their members of the text form.
struct PierTypeText {
    const char* name;
    std::string ScourProjectText::*member;
};
const std::vector<PierTypeText>& pierTypeTexts();

// Sets the pier type's texts to those of a fresh project (blank, the first
// nose shape, local values at each pier).
void resetPierType(ScourProjectText& project);

// The lines of the block, heading first, without line ends, for a file that
// keeps Piers rows of the pier grid; none when Piers is 0 or the block would
// hold nothing but a fresh project's texts.
std::vector<std::string> pierScourLines(const ScourProjectText& project, int piers);

// Reads one "name=value" line of the block into Project, the grid cells only
// for rows 1 to Piers; false for a line that is not one (unknown names are
// skipped and count as read).
bool readPierScourLine(const std::string& line, ScourProjectText& project, int piers);

} // namespace scour
