#pragma once
// The layout of abutment (.scf) and culvert (.csf) project files: the
// records of the file in order, each with the texts of the text form its
// words hold. The writer (formatProjectFile) and the reader
// (parseProjectFile) are loops over this table; a record that holds fields
// shown only under an option switch takes its condition from the field table
// (ProjectFields.h), so the file and the window agree on when a value is
// given.
//
// Three generations of the file are read: the current one ("033004"), the
// "071502" one (overtopping discharges instead of the HEC-RAS discharges
// under the bridge, no override line) and the oldest one (also flow depths
// and low chord heights instead of areas, water surfaces and low chord
// elevations). A record lists the generations that hold it in its form;
// the older forms carry an upgrade that rebuilds the current texts.

#include "scour/ProjectFields.h"
#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace scour {

enum class FileGeneration : int {
    Oldest = 0, // flow depths and low chord heights above the bed
    Overtopping = 1, // "071502": overtopping discharges
    Current = 2, // "033004"
};

// The row count of a grid, written on a line before its rows.
enum class FileCount { None, ApproachPoints, BridgePoints, DeckPoints, Piers };
constexpr int FileCountKinds = 5;

enum class FileWordKind {
    Text, // a text of the text form (a zone of a row with Zones)
    Switch, // the number an option switch stands at
    Count, // the row count of a grid
    Constant, // written as Constant; not read
    Tagged, // Constant + the text ("1:" + the override); read after the first ':'
    Rest, // the text from this word to the end of the line, read only when the line reaches it
    Cell, // a cell of the record's grid, column Column
    Checked, // a number of an older generation: read only to be checked, kept for the upgrade
    Fixed, // not in the line: reading sets the text to Constant (an older generation's default)
};

struct FileWord {
    FileWordKind kind = FileWordKind::Text;
    std::string ScourProjectText::*text = nullptr;
    ZoneTexts ScourProjectText::*zones = nullptr;
    int zone = 0;
    int column = 0;
    // A draft (formatDraftProjectFile) writes "?" for a blank number, so that
    // the words after it keep their places.
    bool number = true;
    std::string constant;
    // The text a line too short to reach the word leaves (see
    // FileRecord::shortBelow).
    std::string absent;
    // Read trimmed; a blank word reads as this text (the lateral migration
    // answer "No").
    std::string blank;
    FileCount count = FileCount::None;
    const SwitchDescriptor* option = nullptr;
};

enum class FileRecordKind {
    Magic, // "KORVALDIN:V" + the generation
    Line, // one text as the whole line (names, descriptions, combo texts)
    Words, // words separated by single blanks
    Grid, // Count lines of the cells Words of Grid
    SourceBlock, // where imported numbers came from, after the last record
};

// Lines of an older generation that its upgrades read again.
enum class KeptLine { None, WaterSurfaces, ApproachDischarge, UpstreamDepths, DownstreamDepths, LowChordHeights };
constexpr int KeptLineKinds = 6;
using KeptLines = std::array<std::string, KeptLineKinds>;

struct FileRecord {
    FileRecordKind kind = FileRecordKind::Words;
    std::vector<FileWord> words;
    // Written and read only when the option switches hold the condition of
    // the fields of its words (taken from the field table).
    FieldCondition condition = FieldCondition::Always;
    // Written and read only in the files of this window.
    std::optional<WindowKind> window;
    // Written and read only when this grid has rows.
    FileCount whenRows = FileCount::None;
    // The generations that hold the record in this form; only the current
    // one is written.
    FileGeneration oldest = FileGeneration::Oldest;
    FileGeneration newest = FileGeneration::Current;
    // A line of fewer words than this leaves the words from here on at their
    // defaults: a switch at its default, a count 0, a text its Absent text.
    int shortBelow = 0;
    // Grid records: the grid and the count of its rows.
    TextGrid ScourProjectText::*grid = nullptr;
    FileCount rows = FileCount::None;
    // An older form: the line is kept, and once it is read Upgrade rebuilds
    // the current texts from the lines kept so far.
    KeptLine keep = KeptLine::None;
    void (*upgrade)(const KeptLines& lines, ScourProjectText& project) = nullptr;

    bool holds(FileGeneration generation) const { return generation >= oldest && generation <= newest; }
};

// The records in file order, every generation's forms in place.
const std::vector<FileRecord>& projectFileRecords();

// What a count counts, as the reader's messages name it ("piers").
std::string fileCountName(FileCount count);

} // namespace scour
