#include "scour/ProjectFile.h"

#include "scour/ProjectFields.h"
#include "scour/ProjectReader.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <algorithm>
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
    void words(std::initializer_list<std::string> items)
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
    void zones(const ZoneTexts& t) { words({ t.left(), t.channel(), t.right() }); }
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

int switchValue(OptionSource s)
{
    return static_cast<int>(s);
}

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

OptionSource sourceFrom(int value)
{
    return value == 1 ? OptionSource::User : OptionSource::Program;
}

void zoneWords(const std::string& line, ZoneTexts& out, int firstWord = 1)
{
    for (int z = 1; z <= 3; ++z)
        out[z] = ExtractWord(line, firstWord + z - 1);
}

void sideWords(const std::string& line, ZoneTexts& out, int firstWord)
{
    out.left() = ExtractWord(line, firstWord);
    out.right() = ExtractWord(line, firstWord + 1);
}

// Text from word N to the end of the line; empty when the line has fewer words.
std::string restFromWord(const std::string& line, int n)
{
    const int pos = WordPosition(line, n);
    return pos == 0 ? std::string() : line.substr(static_cast<size_t>(pos - 1));
}

// Count lines of ground points (station, elevation) into Grid.
void readPointLines(LineReader& in, int count, int cols, TextGrid& grid)
{
    in.requireLines(count);
    for (int r = 1; r <= count; ++r) {
        const std::string line = in.next();
        for (int c = 1; c < cols; ++c)
            grid.setCell(r, c, ExtractWord(line, c));
    }
    RenumberGrid(grid);
}

void readBankLine(LineReader& in, std::string& left, std::string& right, ZoneTexts& n)
{
    const std::string line = in.next();
    left = ExtractWord(line, 1);
    right = ExtractWord(line, 2);
    zoneWords(line, n, 3);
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

struct RecordCounts {
    int approachPoints = 0;
    int bridgePoints = 0;
    int deckPoints = 0;
    int piers = 0;
};

// The file of Project with Counts rows of each grid. A draft writes "?" for
// every blank number a line must hold a word for, so that the words after
// it keep their places.
std::string formatFile(const ScourProjectText& p, WindowKind kind, const RecordCounts& counts, bool draft)
{
    const ScourOptions& o = p.options;
    const int approachPoints = counts.approachPoints;
    const int bridgePoints = counts.bridgePoints;
    const int deckPoints = counts.deckPoints;
    const int pierCount = counts.piers;
    auto v = [draft](const std::string& text) { return draft && IsBlank(text) ? std::string("?") : text; };
    auto zones = [&v](const ZoneTexts& t) { return ZoneTexts { { v(t.left()), v(t.channel()), v(t.right()) } }; };
    auto num = [](int v) { return std::to_string(v); };

    LineWriter out;
    out.whole(ProjectFileMagic);
    out.whole(p.projectName);
    out.whole(p.projectNumber);
    out.whole(p.description1);
    out.whole(p.description2);
    out.words({ num(switchValue(o.shearSource)), num(switchValue(o.scourTypeSource)),
        num(switchValue(o.unitDischargeSource)), num(switchValue(o.criticalVelocitySource)),
        num(switchValue(o.k2Source)), num(static_cast<int>(o.clearWaterMethod)), num(static_cast<int>(o.unitOption)),
        "1", num(switchValue(o.twoDVelocity)), num(static_cast<int>(o.orientation)), num(approachPoints),
        num(bridgePoints), num(deckPoints) });
    out.words({ v(p.dsWS), v(p.Q2hecras.left()), v(p.Q2hecras.channel()), v(p.Q2hecras.right()), v(p.safetyFactor),
        v(p.usWS), p.approachWS });
    out.words(
        { "1:" + Trim(p.Q2override.left()), "2:" + Trim(p.Q2override.channel()), "3:" + Trim(p.Q2override.right()) });
    out.zones(zones(p.Q1));
    out.zones(zones(p.W1));
    out.zones(zones(p.y1));
    out.words({ v(p.D50approach.left()), v(p.D50approach.channel()), v(p.D50approach.right()), v(p.bankSlopeZ.left()),
        v(p.bankSlopeZ.right()), v(p.energySlope) });
    if (o.shearSource == OptionSource::User) {
        out.zones(zones(p.tauCritical));
        out.zones(zones(p.tauBoundary));
    }
    if (o.scourTypeSource == OptionSource::User)
        for (int z = 1; z <= 3; ++z)
            out.whole(p.scourType[z]);
    if (o.k2Source == OptionSource::User)
        out.zones(zones(p.k2));
    out.whole(p.abutmentType.left());
    out.whole(p.abutmentType.right());
    if (kind == WindowKind::Abutment)
        out.words({ v(p.setback.left()), v(p.setback.right()), v(p.X1.left()), v(p.X1.right()), v(p.X2.left()),
            v(p.X2.right()), v(p.skewAngle.left()), v(p.skewAngle.right()) });
    else
        out.words({ v(p.setback.left()), v(p.setback.right()), v(p.skewAngle.left()), v(p.skewAngle.right()) });
    out.zones(zones(p.A2));
    out.zones(zones(p.longTermChange));
    out.zones(zones(p.W2));
    out.zones(zones(p.lowChordUS));
    out.zones(zones(p.lowChordDS));
    out.words({ v(p.D50bridge.left()), v(p.D50bridge.channel()), v(p.D50bridge.right()), v(p.lateralMigration) });
    if (o.unitDischargeSource == OptionSource::User)
        out.zones(zones(p.q2));
    if (o.criticalVelocitySource == OptionSource::User)
        out.zones(zones(p.Vc2));
    if (o.twoDVelocity == OptionSource::User) {
        out.words({ v(p.Vface.left()), v(p.Vface.right()) });
        out.words({ v(p.Vave.left()), v(p.Vave.right()) });
    }
    out.words({ num(pierCount), p.leftAbutmentOffset });
    for (int r = 1; r <= pierCount; ++r)
        out.words({ v(p.pierGrid.cell(r, PierElevationColumn)), v(p.pierGrid.cell(r, PierDistanceColumn)),
            p.pierGrid.cell(r, PierIdColumn) });
    if (approachPoints > 0) {
        out.words({ v(p.approachLeftBank), v(p.approachRightBank), v(p.approachN.left()), v(p.approachN.channel()),
            v(p.approachN.right()) });
        for (int r = 1; r <= approachPoints; ++r)
            out.words({ p.approachGrid.cell(r, StationColumn), v(p.approachGrid.cell(r, ElevationColumn)) });
    }
    if (bridgePoints > 0) {
        out.words({ v(p.bridgeLeftBank), v(p.bridgeRightBank), v(p.bridgeN.left()), v(p.bridgeN.channel()),
            v(p.bridgeN.right()) });
        for (int r = 1; r <= bridgePoints; ++r)
            out.words({ p.bridgeGrid.cell(r, StationColumn), v(p.bridgeGrid.cell(r, ElevationColumn)) });
    }
    for (int r = 1; r <= deckPoints; ++r)
        out.words({ p.deckGrid.cell(r, StationColumn), v(p.deckGrid.cell(r, HighChordColumn)),
            v(p.deckGrid.cell(r, LowChordColumn)) });
    // Where imported numbers came from, after the last record.
    for (const std::string& line : hecrasSourceLines(p.hecrasSource))
        out.whole(line);
    return out.text();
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

} // namespace

std::string formatProjectFile(const ScourProjectText& p, WindowKind kind)
{
    const ScourProjectData read = readProject(p, kind);
    return formatFile(p, kind,
        { read.ApproachSection.PointCount(), read.BridgeSection.PointCount(), read.BridgeDeck.PointCount(),
            static_cast<int>(read.piers.size()) },
        false);
}

std::string formatDraftProjectFile(const ScourProjectText& p, WindowKind kind)
{
    return formatFile(p, kind,
        { filledRows(p.approachGrid, { StationColumn }), filledRows(p.bridgeGrid, { StationColumn }),
            filledRows(p.deckGrid, { StationColumn }),
            std::min(PierGridRows, filledRows(p.pierGrid, { PierIdColumn, PierElevationColumn, PierDistanceColumn })) },
        true);
}

void saveProject(const std::string& fileName, const ScourProjectText& project, WindowKind kind)
{
    writeFileReplacing(fileName, formatProjectFile(project, kind));
}

void parseProjectFile(const std::string& content, WindowKind kind, ScourProjectText& p)
{
    clearProjectText(p);
    LineReader in(content);

    const std::string magic = in.atEnd() ? std::string() : in.next();
    if (magic.substr(0, 9) != "KORVALDIN")
        RaiseError("Not a ABUTMENT SCOUR file");
    const std::string version = magic.size() > 11 ? magic.substr(11, 6) : std::string();
    const bool current = version == CurrentVersion;
    const bool newer = current || version == Version0715; // has areas, water surfaces and low chords

    p.projectName = in.next();
    p.projectNumber = in.next();
    p.description1 = in.next();
    p.description2 = in.next();

    // Options and point counts
    const std::string options = in.next();
    ScourOptions& o = p.options;
    o.shearSource = sourceFrom(WordAsInteger(options, 1));
    o.scourTypeSource = sourceFrom(WordAsInteger(options, 2));
    o.unitDischargeSource = sourceFrom(WordAsInteger(options, 3));
    o.criticalVelocitySource = sourceFrom(WordAsInteger(options, 4));
    o.k2Source = sourceFrom(WordAsInteger(options, 5));
    o.clearWaterMethod = WordAsInteger(options, 6) == 2 ? ClearWaterMethod::Laursen : ClearWaterMethod::Neill;
    o.unitOption = WordAsInteger(options, 7) == 2 ? UnitOption::Metric : UnitOption::English;
    o.interpolateTransition = 1;
    int approachPoints = 0, bridgePoints = 0, deckPoints = 0;
    if (WordCount(options) < 9) {
        o.twoDVelocity = OptionSource::Program;
        o.orientation = SectionOrientation::LookingDownstream;
    } else {
        o.twoDVelocity = sourceFrom(WordAsInteger(options, 9));
        o.orientation = WordAsInteger(options, 10) == 2 ? SectionOrientation::LookingUpstream
                                                        : SectionOrientation::LookingDownstream;
        approachPoints = rowCount(in, WordAsInteger(options, 11), "approach section points");
        bridgePoints = rowCount(in, WordAsInteger(options, 12), "bridge section points");
        deckPoints = rowCount(in, WordAsInteger(options, 13), "deck points");
    }

    // Water surfaces, discharges under the bridge, safety factor
    const std::string line7 = in.next();
    p.dsWS = ExtractWord(line7, 1);
    ZoneValues overtopping;
    if (current)
        zoneWords(line7, p.Q2hecras, 2);
    else
        for (int z = 1; z <= 3; ++z)
            overtopping[z] = WordAsDouble(line7, 1 + z);
    p.safetyFactor = ExtractWord(line7, 5);
    const int line7Words = WordCount(line7);
    if (line7Words > 5)
        p.usWS = ExtractWord(line7, 6);
    if (line7Words > 6)
        p.approachWS = ExtractWord(line7, 7);

    if (current) {
        const std::string line8 = in.next();
        for (int z = 1; z <= 3; ++z) {
            const std::string word = ExtractWord(line8, z);
            const size_t colon = word.find(':');
            p.Q2override[z] = colon == std::string::npos ? word : word.substr(colon + 1);
        }
    }

    const std::string q1Line = in.next();
    zoneWords(q1Line, p.Q1);
    if (!current)
        // The older files stored the discharge over the road; what passes
        // under the bridge is the rest of the approach discharge.
        for (int z = 1; z <= 3; ++z)
            p.Q2hecras[z] = FormatNumberTrim(10, 2, WordAsDouble(q1Line, z) - overtopping[z]);

    zoneWords(in.next(), p.W1);
    zoneWords(in.next(), p.y1);
    const std::string d50Line = in.next();
    zoneWords(d50Line, p.D50approach);
    if (WordCount(d50Line) > 3)
        sideWords(d50Line, p.bankSlopeZ, 4);
    if (WordCount(d50Line) > 5)
        p.energySlope = ExtractWord(d50Line, 6);

    if (o.shearSource == OptionSource::User) {
        zoneWords(in.next(), p.tauCritical);
        zoneWords(in.next(), p.tauBoundary);
    }
    if (o.scourTypeSource == OptionSource::User)
        for (int z = 1; z <= 3; ++z)
            p.scourType[z] = in.next();
    if (o.k2Source == OptionSource::User)
        zoneWords(in.next(), p.k2);

    p.abutmentType.left() = in.next();
    p.abutmentType.right() = in.next();

    const std::string setbackLine = in.next();
    sideWords(setbackLine, p.setback, 1);
    if (kind == WindowKind::Abutment) {
        sideWords(setbackLine, p.X1, 3);
        if (WordCount(setbackLine) < 5) {
            p.X2 = ZoneTexts { { "1", "", "1" } };
            p.skewAngle = ZoneTexts { { "90", "", "90" } };
        } else if (newer) {
            sideWords(setbackLine, p.X2, 5);
            sideWords(setbackLine, p.skewAngle, 7);
        } else {
            p.X2 = ZoneTexts { { "1", "", "1" } };
            sideWords(setbackLine, p.skewAngle, 5);
        }
    } else {
        sideWords(setbackLine, p.skewAngle, 3);
    }

    if (newer) {
        zoneWords(in.next(), p.A2);
        zoneWords(in.next(), p.longTermChange);
        zoneWords(in.next(), p.W2);
        zoneWords(in.next(), p.lowChordUS);
        zoneWords(in.next(), p.lowChordDS);
    } else {
        // The oldest files described the bridge by flow depths and low chord
        // heights above the bed; rebuild elevations and areas from them.
        const std::string usDepthLine = in.next();
        const std::string dsDepthLine = in.next();
        zoneWords(in.next(), p.W2);
        const std::string chordLine = in.next();
        const double dsWS = WordAsDouble(line7, 1);
        const double usDepthChannel = WordAsDouble(usDepthLine, 2);
        const double dsDepthChannel = WordAsDouble(dsDepthLine, 2);
        p.usWS = FormatNumber(10, 2, dsWS - dsDepthChannel + usDepthChannel);
        for (int z = 1; z <= 3; ++z) {
            const double dsDepth = WordAsDouble(dsDepthLine, z);
            p.longTermChange[z].assign(1, '0'); // no change recorded
            p.A2[z] = FormatNumber(10, 2, WordAsDouble(p.W2[z], 1) * dsDepth);
            const std::string lowChord = FormatNumber(12, 2, dsWS - dsDepth + WordAsDouble(chordLine, z));
            p.lowChordUS[z] = lowChord;
            p.lowChordDS[z] = lowChord;
        }
    }

    const std::string d50BridgeLine = in.next();
    zoneWords(d50BridgeLine, p.D50bridge);
    // The answer is the line's fourth word; a file without one (older
    // generations), or with only a tab there, answers "No".
    const std::string migration = WordCount(d50BridgeLine) < 4 ? std::string() : Trim(ExtractWord(d50BridgeLine, 4));
    p.lateralMigration = migration.empty() ? std::string("No") : migration;

    if (o.unitDischargeSource == OptionSource::User)
        zoneWords(in.next(), p.q2);
    if (o.criticalVelocitySource == OptionSource::User)
        zoneWords(in.next(), p.Vc2);
    if (o.twoDVelocity == OptionSource::User) {
        sideWords(in.next(), p.Vface, 1);
        sideWords(in.next(), p.Vave, 1);
    }

    const std::string pierLine = in.next();
    const int pierCount = rowCount(in, WordAsInteger(pierLine, 1), "piers");
    p.leftAbutmentOffset = ExtractWord(pierLine, 2);
    in.requireLines(pierCount);
    for (int r = 1; r <= pierCount; ++r) {
        const std::string line = in.next();
        p.pierGrid.setCell(r, PierElevationColumn, ExtractWord(line, 1));
        p.pierGrid.setCell(r, PierDistanceColumn, ExtractWord(line, 2));
        if (WordCount(line) >= 3)
            p.pierGrid.setCell(r, PierIdColumn, restFromWord(line, 3));
    }
    RenumberGrid(p.pierGrid);

    if (approachPoints > 0) {
        readBankLine(in, p.approachLeftBank, p.approachRightBank, p.approachN);
        readPointLines(in, approachPoints, 3, p.approachGrid);
    }
    if (bridgePoints > 0) {
        readBankLine(in, p.bridgeLeftBank, p.bridgeRightBank, p.bridgeN);
        readPointLines(in, bridgePoints, 3, p.bridgeGrid);
    }
    if (deckPoints > 0)
        readPointLines(in, deckPoints, 4, p.deckGrid);

    // The block that says where imported numbers came from, when the file has one.
    if (!in.atEnd() && Trim(in.next()) == HecRasSourceHeading)
        while (!in.atEnd() && readHecRasSourceLine(in.next(), p.hecrasSource)) { }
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
