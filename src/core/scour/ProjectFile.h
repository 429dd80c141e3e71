#pragma once
// Abutment (.scf) and culvert (.csf) project files: the text form of a
// project, one record per line, CR LF line ends, words separated by single
// blanks, first line "KORVALDIN:V033004".
//
// Only the current generation ("033004") is written. Reading accepts it, the
// "071502" generation (overtopping discharges instead of HEC-RAS discharges
// under the bridge) and the oldest one (flow depths and low chord heights
// instead of areas, water surfaces and low chord elevations), with CR LF or
// LF line ends. A field is written as typed, without blanks at its ends, so
// that a file written by the program reopens with every text unchanged and
// saves again byte for byte. The records, their words and the forms of the
// older generations are one table (ProjectFileLayout.h); the writer and the
// reader are loops over it.
//
// Errors (scour::Error): the reader's "Error in input: ..." when a project is
// saved with invalid input (nothing is written); "Not a ABUTMENT SCOUR file";
// "Read beyond end of file" for a missing line; "Can not assign an interger
// from " / "Can not assign a double from " + word + " " for a word that must
// be a number; "Can not open file " + name; "Could not save file " + name.

#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"

#include <string>
#include <vector>

namespace scour {

inline constexpr const char* ProjectFileMagic = "KORVALDIN:V033004";

// "scf" (abutment) or "csf" (culvert).
std::string projectFileExtension(WindowKind kind);
// The file dialog filter: "Scour input file *.scf | *.scf" or "Bottomless
// culvert scour file *.csf | *.csf".
std::string projectFileFilter(WindowKind kind);
// Throws "File " + Name + " does not exists!" when no such file exists.
void requireExistingFile(const std::string& name);

// The file contents of Project. Validates first (readProject), because the
// point and pier counts written are those the reader finds: the grids are
// written up to their first empty row.
std::string formatProjectFile(const ScourProjectText& project, WindowKind kind);
// The file of a project that is not complete yet (made from a model): written
// without the input reader's checks, every blank number that a line must
// hold a word for written "?" (a text the window shows and the reader
// refuses, "Error in input: " + the field's name, until a number is typed),
// the grids up to their first empty row and the piers down to the first
// empty row (a pier without a scour elevation is kept, its elevation "?").
std::string formatDraftProjectFile(const ScourProjectText& project, WindowKind kind);
// The grid rows that a save would not keep, one line per grid in the words
// of the window: the file holds each grid down to its first row without a
// station (the pier grid down to its first row without a scour elevation,
// and at most PierGridRows piers), so the rows from there on that hold text
// are lost. Empty when the file keeps every row that holds text. Lines such
// as "Pier Data: rows 1 to 9 have a distance but no scour elevation" or
// "Bridge section: rows 14 to 20 follow the blank row 13". The pier grid
// counts only in a window with a pier page.
std::vector<std::string> rowsNotSaved(const ScourProjectText& project, WindowKind kind);

// formatProjectFile, written over FileName through a temporary file so that
// a failed save leaves the old file intact.
void saveProject(const std::string& fileName, const ScourProjectText& project, WindowKind kind);

// Reads file Content into Project: Project is first cleared as "&New" does
// (clearProjectText), then filled record by record. On an error the records
// read so far stay in Project.
void parseProjectFile(const std::string& content, WindowKind kind, ScourProjectText& project);
// The same on the file FileName: its content's errors come after FileName +
// ": " ("bridge.psf: Not a ABUTMENT SCOUR file"), so that the file is named
// wherever it was chosen.
void loadProject(const std::string& fileName, WindowKind kind, ScourProjectText& project);
// The project of a fresh window with FileName loaded into it.
ScourProjectText loadProject(const std::string& fileName, WindowKind kind);

} // namespace scour
