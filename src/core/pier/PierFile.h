#pragma once
// The pier project file (.psf): the text form of a pier project, one value
// per word, lines ended by CR LF.
//
//   PIERSCOUR:V031902
//   project name / project number / description line 1 / description line 2
//   option (width 2) units (2) K2 override flag (2) K4 override flag (4)
//     (units: the number of the UnitOption, 1 English or 2 metric SI)
//   the option block:
//     1  y1 V1 a L / K1 K3 / theta / [K2] / D50 D95 / [K4]
//     2  the lines of 1 / h1 ks / apc Lpc T f K1f
//     4  the lines of 1 / h1 / Na NL Sa SL / Pa PL / apc T Lpc f K1f K1p
//     5  the lines of 1 / the KsEd value
// [K2] and [K4] are present only when their flag is 1. Files of the earlier
// version hold the one line "theta K1 K3 K4" in place of the lines from
// "K1 K3" to "[K4]", always override K4, and end option 2 after "h1 ks".

#include "pier/PierText.h"

#include <string>

namespace scour {

constexpr const char* kPierFileHeader = "PIERSCOUR:V031902";

// The file text of a project, with the override flags taken from the K2 and
// K4 texts (as the window applies them before saving). The window parses the
// input first, so that a project whose fields do not parse is not saved.
std::string WritePierText(const PierText& text);

// Reads a file text into Text. Fields outside the file's option block keep
// their texts; the fields of missing lines or words become empty. The K2 and
// K4 texts become empty when their flag is 0 so that no override of another
// project is left behind.
// Throws "Not a PIER SCOUR file" (Text untouched) and, after the project
// texts are filled, "Multiple columns option is no longer supported!".
void ReadPierText(const std::string& content, PierText& text);

// The same on a file. A missing file throws "File " + path + " does not
// exists!"; a file that cannot be read throws "Can not open file " + path +
// ": " + the system's reason; the content's errors come after path + ": ".
void ReadPierFile(const std::string& path, PierText& text);

// Writes the file completely or not at all (through a temporary file beside
// it); throws "Could not save file " + path on failure
// (the old file stays as it was).
void WritePierFile(const std::string& path, const PierText& text);

} // namespace scour
