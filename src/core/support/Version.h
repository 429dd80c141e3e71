#pragma once
// The program's version, one text for the abutment and pier reports,
// `scour --version`, the launcher and the about box.

namespace scour {

inline constexpr const char* ProgramVersion = "Version 7 Build 1.03, January 6, 2006";

} // namespace scour
