#include "scour/ProjectFile.h"

#include "scour/PierScourBlock.h"
#include "scour/ProjectFields.h"
#include "scour/ProjectFileLayout.h"
#include "scour/ProjectReader.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <vector>

namespace scour {

namespace {

const std::string CurrentVersion = "033004";
const std::string Version0715 = "071502";

// ---- writing ----

class LineWriter {
public:
    // Words trimmed and joined by single blanks.
    void words(const std::vector<std::string>& items)
    {
        std::string line;
        bool first = true;
        for (const std::string& item : items) {
            if (!first)
                line += ' ';
            line += Trim(item);
            first = false;
        }
        whole(line);
    }
    // A whole-line record; a line end inside it would split the record.
    void whole(std::string line)
    {
        for (char& c : line)
            if (c == '\r' || c == '\n')
                c = ' ';
        m_text += line;
        m_text += "\r\n";
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// ---- reading ----

class LineReader {
public:
    explicit LineReader(const std::string& content)
        : m_lines(content)
    {
    }
    bool atEnd() const { return m_lines.atEnd(); }
    // The next line. A carriage return inside a line (not before its line
    // feed) reads as a blank, as the writer writes it: a field never holds
    // one.
    std::string next()
    {
        std::string_view view;
        if (!m_lines.next(view))
            RaiseError("Read beyond end of file");
        std::string line(view);
        std::replace(line.begin(), line.end(), '\r', ' ');
        return line;
    }
    // A block of Count lines must still be in the file: a count that the
    // rest of the file cannot hold ends the reading before anything is
    // filled or allocated for it.
    void requireLines(long long count) const
    {
        if (count > static_cast<long long>(m_lines.remaining()))
            RaiseError("Read beyond end of file");
    }

private:
    TextLines m_lines;
};

// A count of grid rows from the file: a negative one, or one beyond the
// MaxGridRows rows a grid takes, is refused with the name of what it counts
// (whether or not the rest of the file could hold them: no project has so
// many, and a reader that takes a file cut short, the riprap import, must
// not take such a count for one); one that the rest of the file cannot hold
// ends the reading at once.
int rowCount(const LineReader& in, int value, const std::string& what)
{
    if (value < 0)
        RaiseError("Invalid number of " + what + ": " + std::to_string(value));
    if (value > MaxGridRows)
        RaiseError("The file holds " + std::to_string(value) + " " + what + "; a grid takes at most "
            + std::to_string(MaxGridRows));
    in.requireLines(value);
    return value;
}

// Text from word N to the end of the line; empty when the line has fewer words.
std::string restFromWord(const std::string& line, int n)
{
    const int pos = WordPosition(line, n);
    return pos == 0 ? std::string() : line.substr(static_cast<size_t>(pos - 1));
}

// ---- rows a save would not keep ----

// "row 4", "rows 1 to 9", "rows 4, 6, 7 and 9 to 12" of ascending row
// numbers.
std::string rowList(const std::vector<int>& rows)
{
    std::vector<std::string> runs;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        if (j > i + 1)
            runs.push_back(std::to_string(rows[i]) + " to " + std::to_string(rows[j]));
        else
            for (size_t k = i; k <= j; ++k)
                runs.push_back(std::to_string(rows[k]));
        i = j + 1;
    }
    std::string text = rows.size() == 1 ? "row " : "rows ";
    for (size_t k = 0; k < runs.size(); ++k)
        text += (k == 0 ? "" : k + 1 == runs.size() ? " and " : ", ") + runs[k];
    return text;
}

// Rows of one grid that share what is said of them ("has" / "have" ...).
struct LostRows {
    std::string singular;
    std::string plural;
    std::vector<int> rows;
};

// One grid as the file keeps it: down to the first of its first ReadRows
// data rows whose Key column is blank.
struct KeptGrid {
    const char* name;
    const TextGrid& grid;
    int key;
    int readRows;
    // What a row with text but a blank key has ("a distance but no scour
    // elevation").
    std::string (*without)(const TextGrid& grid, int row);
};

std::string pierWithout(const TextGrid& grid, int row)
{
    return IsBlank(grid.cell(row, PierDistanceColumn)) ? "an id but no scour elevation"
                                                       : "a distance but no scour elevation";
}

std::string sectionWithout(const TextGrid&, int)
{
    return "an elevation but no station";
}

std::string deckWithout(const TextGrid&, int)
{
    return "chord elevations but no station";
}

// The line of a grid whose rows the file would not all keep; empty when it
// keeps them all.
std::string lostRowsOf(const KeptGrid& g)
{
    const int dataRows = g.grid.rowCount() - 1;
    const int readRows = std::min(g.readRows, dataRows);
    int stop = 1;
    while (stop <= readRows && !IsBlank(g.grid.cell(stop, g.key)))
        ++stop;
    std::vector<LostRows> lost;
    auto add = [&lost](const std::string& singular, const std::string& plural, int row) {
        auto same = std::find_if(lost.begin(), lost.end(), [&](const LostRows& l) { return l.singular == singular; });
        if (same == lost.end())
            same = lost.insert(lost.end(), { singular, plural, {} });
        same->rows.push_back(row);
    };
    const bool stopHasText = stop <= readRows && RowHasText(g.grid, stop);
    const std::string stopRow = std::to_string(stop);
    for (int r = stop; r <= dataRows; ++r) {
        if (!RowHasText(g.grid, r))
            continue;
        if (r > g.readRows) {
            const std::string beyond = "beyond the " + std::to_string(g.readRows) + " piers a project holds";
            add("is " + beyond, "are " + beyond, r);
        } else if (IsBlank(g.grid.cell(r, g.key))) {
            const std::string what = g.without(g.grid, r);
            add("has " + what, "have " + what, r);
        } else {
            const std::string after = stopHasText ? "row " + stopRow : "the blank row " + stopRow;
            add("follows " + after, "follow " + after, r);
        }
    }
    std::string line;
    for (const LostRows& l : lost)
        line += (line.empty() ? std::string(g.name) + ": " : "; ") + rowList(l.rows) + " "
            + (l.rows.size() == 1 ? l.singular : l.plural);
    return line;
}

} // namespace

std::vector<std::string> rowsNotSaved(const ScourProjectText& project, WindowKind kind)
{
    std::vector<KeptGrid> grids;
    if (hasPage(ProjectPage::PierData, kind))
        grids.push_back({ "Pier Data", project.pierGrid, PierElevationColumn, PierGridRows, pierWithout });
    // The section grids are read to their first blank station, however long.
    const int all = std::numeric_limits<int>::max();
    grids.push_back({ "Approach section", project.approachGrid, StationColumn, all, sectionWithout });
    grids.push_back({ "Bridge section", project.bridgeGrid, StationColumn, all, sectionWithout });
    grids.push_back({ "Bridge deck", project.deckGrid, StationColumn, all, deckWithout });
    std::vector<std::string> lines;
    for (const KeptGrid& g : grids)
        if (std::string line = lostRowsOf(g); !line.empty())
            lines.push_back(std::move(line));
    return lines;
}

std::string projectFileExtension(WindowKind kind)
{
    return kind == WindowKind::Culvert ? "csf" : "scf";
}

std::string projectFileFilter(WindowKind kind)
{
    return kind == WindowKind::Culvert ? "Bottomless culvert scour file *.csf | *.csf"
                                       : "Scour input file *.scf | *.scf";
}

void requireExistingFile(const std::string& name)
{
    std::error_code ec;
    if (!std::filesystem::exists(name, ec))
        RaiseError("File " + name + " does not exists!");
}

namespace {

// The row count of each grid (FileCount).
using RecordCounts = std::array<int, FileCountKinds>;

int& countOf(RecordCounts& counts, FileCount what)
{
    return counts[static_cast<size_t>(what)];
}

int countOf(const RecordCounts& counts, FileCount what)
{
    return counts[static_cast<size_t>(what)];
}

std::string& wordText(ScourProjectText& p, const FileWord& w)
{
    return w.text ? p.*w.text : (p.*w.zones)[w.zone];
}

const std::string& wordText(const ScourProjectText& p, const FileWord& w)
{
    return w.text ? p.*w.text : (p.*w.zones)[w.zone];
}

// Whether the file of a project in the window of Kind, with Options and
// Counts, holds Record.
bool holdsRecord(const FileRecord& record, WindowKind kind, const ScourOptions& options, const RecordCounts& counts)
{
    return (!record.window || *record.window == kind) && conditionHolds(record.condition, options)
        && (record.whenRows == FileCount::None || countOf(counts, record.whenRows) > 0);
}

// The file of Project with Counts rows of each grid. A draft writes "?" for
// every blank number a line must hold a word for, so that the words after
// it keep their places.
std::string formatFile(const ScourProjectText& p, WindowKind kind, const RecordCounts& counts, bool draft)
{
    auto v = [draft](const FileWord& w, const std::string& text) {
        return draft && w.number && IsBlank(text) ? std::string("?") : text;
    };
    // The words of a line; Row is the grid row of a grid record.
    auto lineWords = [&](const FileRecord& record, int row) {
        std::vector<std::string> words;
        for (const FileWord& w : record.words) {
            switch (w.kind) {
            case FileWordKind::Text:
                words.push_back(v(w, wordText(p, w)));
                break;
            case FileWordKind::Switch:
                words.push_back(std::to_string(switchValue(*w.option, p.options)));
                break;
            case FileWordKind::Count:
                words.push_back(std::to_string(countOf(counts, w.count)));
                break;
            case FileWordKind::Constant:
                words.push_back(w.constant);
                break;
            case FileWordKind::Tagged:
                words.push_back(w.constant + Trim(wordText(p, w)));
                break;
            case FileWordKind::Cell:
            case FileWordKind::Rest:
                words.push_back(v(w, (p.*record.grid).cell(row, w.column)));
                break;
            case FileWordKind::Checked:
            case FileWordKind::Fixed:
                break; // older generations only
            }
        }
        return words;
    };

    LineWriter out;
    for (const FileRecord& record : projectFileRecords()) {
        if (!record.holds(FileGeneration::Current) || !holdsRecord(record, kind, p.options, counts))
            continue;
        switch (record.kind) {
        case FileRecordKind::Magic:
            out.whole(ProjectFileMagic);
            break;
        case FileRecordKind::Line:
            out.whole(wordText(p, record.words.front()));
            break;
        case FileRecordKind::Words:
            out.words(lineWords(record, 0));
            break;
        case FileRecordKind::Grid:
            for (int r = 1; r <= countOf(counts, record.rows); ++r)
                out.words(lineWords(record, r));
            break;
        case FileRecordKind::SourceBlock:
            // Where imported numbers came from, after the last record, then
            // the bridge's pier type and the pier grid's width and computed
            // columns.
            for (const std::string& line : hecrasSourceLines(p.hecrasSource))
                out.whole(line);
            if (hasPage(ProjectPage::PierData, kind))
                for (const std::string& line : pierScourLines(p, countOf(counts, FileCount::Piers)))
                    out.whole(line);
            break;
        }
    }
    return out.text();
}

RecordCounts recordCounts(int approachPoints, int bridgePoints, int deckPoints, int piers)
{
    RecordCounts counts {};
    countOf(counts, FileCount::ApproachPoints) = approachPoints;
    countOf(counts, FileCount::BridgePoints) = bridgePoints;
    countOf(counts, FileCount::DeckPoints) = deckPoints;
    countOf(counts, FileCount::Piers) = piers;
    return counts;
}

// Reads the words of Line (of grid row Row for a grid record) into Project.
void readWords(const FileRecord& record, const std::string& line, int row, LineReader& in, ScourProjectText& p,
    RecordCounts& counts)
{
    const bool shortLine = record.shortBelow > 0 && WordCount(line) < record.shortBelow;
    int at = 0;
    for (const FileWord& w : record.words) {
        if (w.kind == FileWordKind::Fixed) {
            wordText(p, w) = w.constant;
            continue;
        }
        ++at;
        if (shortLine && at >= record.shortBelow) {
            if (w.kind == FileWordKind::Switch)
                setSwitchValue(*w.option, p.options, 0);
            else if (w.kind == FileWordKind::Text)
                wordText(p, w) = w.absent;
            continue;
        }
        switch (w.kind) {
        case FileWordKind::Text: {
            std::string word = ExtractWord(line, at);
            if (!w.blank.empty()) {
                word = Trim(word);
                if (word.empty())
                    word = w.blank;
            }
            wordText(p, w) = std::move(word);
            break;
        }
        case FileWordKind::Switch:
            setSwitchValue(*w.option, p.options, WordAsInteger(line, at));
            break;
        case FileWordKind::Count:
            countOf(counts, w.count) = rowCount(in, WordAsInteger(line, at), fileCountName(w.count));
            break;
        case FileWordKind::Tagged: {
            const std::string word = ExtractWord(line, at);
            const size_t colon = word.find(':');
            wordText(p, w) = colon == std::string::npos ? word : word.substr(colon + 1);
            break;
        }
        case FileWordKind::Cell:
            (p.*record.grid).setCell(row, w.column, ExtractWord(line, at));
            break;
        case FileWordKind::Rest:
            if (WordCount(line) >= at)
                (p.*record.grid).setCell(row, w.column, restFromWord(line, at));
            break;
        case FileWordKind::Checked:
            WordAsDouble(line, at);
            break;
        case FileWordKind::Constant:
        case FileWordKind::Fixed:
            break;
        }
    }
}

// Rows of Grid from row 1 down to the first whose cells Columns are all blank.
int filledRows(const TextGrid& grid, std::initializer_list<int> columns)
{
    int rows = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        bool any = false;
        for (int c : columns)
            any = any || !IsBlank(grid.cell(r, c));
        if (!any)
            break;
        rows = r;
    }
    return rows;
}

// The blocks after the last record, each opened by its heading line: where
// imported numbers came from, and the pier scour block (of a window with a
// pier page; Piers: the pier rows the file holds). Either may stand alone,
// and the reading ends at the first line that is neither a heading nor a
// "name=value" line of the block it is in.
void readTrailingBlocks(LineReader& in, WindowKind kind, int piers, ScourProjectText& p)
{
    enum class Block { None, Source, Piers };
    Block block = Block::None;
    while (!in.atEnd()) {
        const std::string line = in.next();
        const std::string heading = Trim(line);
        if (heading == HecRasSourceHeading)
            block = Block::Source;
        else if (heading == PierScourHeading && hasPage(ProjectPage::PierData, kind))
            block = Block::Piers;
        else if (block == Block::Source ? !readHecRasSourceLine(line, p.hecrasSource)
                : block == Block::Piers ? !readPierScourLine(line, p, piers)
                                        : true)
            break;
    }
}

} // namespace

std::string formatProjectFile(const ScourProjectText& p, WindowKind kind)
{
    const ScourProjectData read = readProject(p, kind);
    return formatFile(p, kind,
        recordCounts(read.ApproachSection.PointCount(), read.BridgeSection.PointCount(), read.BridgeDeck.PointCount(),
            static_cast<int>(read.piers.size())),
        false);
}

std::string formatDraftProjectFile(const ScourProjectText& p, WindowKind kind)
{
    return formatFile(p, kind,
        recordCounts(filledRows(p.approachGrid, { StationColumn }), filledRows(p.bridgeGrid, { StationColumn }),
            filledRows(p.deckGrid, { StationColumn }),
            std::min(PierGridRows, filledRows(p.pierGrid, { PierIdColumn, PierElevationColumn, PierDistanceColumn }))),
        true);
}

void saveProject(const std::string& fileName, const ScourProjectText& project, WindowKind kind)
{
    writeFileReplacing(fileName, formatProjectFile(project, kind));
}

void parseProjectFile(const std::string& content, WindowKind kind, ScourProjectText& p)
{
    clearProjectText(p);
    // The combo boxes keep their texts across loads, but a file without a
    // pier scour block has a fresh project's pier type.
    resetPierType(p);
    p.options.interpolateTransition = 1;
    LineReader in(content);
    FileGeneration generation = FileGeneration::Current;
    RecordCounts counts {};
    KeptLines kept;
    for (const FileRecord& record : projectFileRecords()) {
        if (!record.holds(generation) || !holdsRecord(record, kind, p.options, counts))
            continue;
        switch (record.kind) {
        case FileRecordKind::Magic: {
            const std::string magic = in.atEnd() ? std::string() : in.next();
            if (magic.substr(0, 9) != "KORVALDIN")
                RaiseError("Not a ABUTMENT SCOUR file");
            const std::string version = magic.size() > 11 ? magic.substr(11, 6) : std::string();
            generation = version == CurrentVersion ? FileGeneration::Current
                : version == Version0715           ? FileGeneration::Overtopping
                                                   : FileGeneration::Oldest;
            break;
        }
        case FileRecordKind::Line:
            wordText(p, record.words.front()) = in.next();
            break;
        case FileRecordKind::Words: {
            const std::string line = in.next();
            if (record.keep != KeptLine::None)
                kept[static_cast<size_t>(record.keep)] = line;
            readWords(record, line, 0, in, p, counts);
            if (record.upgrade)
                record.upgrade(kept, p);
            break;
        }
        case FileRecordKind::Grid: {
            const int rows = countOf(counts, record.rows);
            in.requireLines(rows);
            for (int r = 1; r <= rows; ++r)
                readWords(record, in.next(), r, in, p, counts);
            RenumberGrid(p.*record.grid);
            break;
        }
        case FileRecordKind::SourceBlock:
            readTrailingBlocks(in, kind, countOf(counts, FileCount::Piers), p);
            break;
        }
    }
}

void loadProject(const std::string& fileName, WindowKind kind, ScourProjectText& project)
{
    readingFile(fileName, [&] { parseProjectFile(readTextFile(fileName), kind, project); });
}

ScourProjectText loadProject(const std::string& fileName, WindowKind kind)
{
    ScourProjectText project = newProjectText(kind);
    loadProject(fileName, kind, project);
    return project;
}

} // namespace scour
