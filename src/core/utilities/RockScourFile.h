#pragma once
// The rock scour file (extension "rsf"): fifteen text lines ended by CR LF
// holding the window's field texts as typed and its radio button states:
//
//   1 project   2 structure (1, 2)   3 shape (1, 2, 3)   4 unit option (1, 2)
//   5 skew box text   6 S   7 R   8 V   9 ymax, one blank, SF
//   10 Ms box text   11 RQD   12 Jn box text   13 Jr box text   14 Ja   15 Js
//
// Lines are read accepting CR LF or LF.

#include "utilities/RockScour.h"

#include <string>

namespace scour {

// The file's text for TEXT. The input is parsed first (as Save does), so an
// invalid field throws "Input Error: " + its name; lines 2 to 4 hold the
// parsed structure, shape and unit option.
std::string RockScourFileText(const RockScourText& text);

// Reads a file's content into the text form: structure 1 is an abutment, any
// other value a pier; shape 1 circular, 2 square, any other rectangular; unit
// option 1 English, any other metric SI. A file shorter than the layout
// leaves the fields of the missing lines empty (a missing number line reads as
// 0); a line 9 with one word gives the safety factor "2". A number line (2 to
// 4) that is not an integer throws "Invalid numeric input".
RockScourText ParseRockScourFile(const std::string& content);

// Reads the file PATH; throws "Can not open file " + PATH + ": " + the reason
// when it cannot be read, and the content's errors after PATH + ": ".
RockScourText ReadRockScourFile(const std::string& path);

// Parses TEXT and writes it to PATH through a temporary file beside it that
// is renamed over PATH, so a failed save never leaves a half-written file.
// Throws the input error, or "Could not save file " + PATH.
void WriteRockScourFile(const std::string& path, const RockScourText& text);

} // namespace scour
