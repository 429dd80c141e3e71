#include "scour/ProjectFile.h"

#include "scour/ProjectReader.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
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

} // namespace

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

std::string formatProjectFile(const ScourProjectText& p, WindowKind kind)
{
    const ScourProjectData counts = readProject(p, kind);
    const ScourOptions& o = p.options;
    const int approachPoints = counts.ApproachSection.PointCount();
    const int bridgePoints = counts.BridgeSection.PointCount();
    const int deckPoints = counts.BridgeDeck.PointCount();
    const int pierCount = static_cast<int>(counts.piers.size());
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
    out.words(
        { p.dsWS, p.Q2hecras.left(), p.Q2hecras.channel(), p.Q2hecras.right(), p.safetyFactor, p.usWS, p.approachWS });
    out.words(
        { "1:" + Trim(p.Q2override.left()), "2:" + Trim(p.Q2override.channel()), "3:" + Trim(p.Q2override.right()) });
    out.zones(p.Q1);
    out.zones(p.W1);
    out.zones(p.y1);
    out.words({ p.D50approach.left(), p.D50approach.channel(), p.D50approach.right(), p.bankSlopeZ.left(),
        p.bankSlopeZ.right(), p.energySlope });
    if (o.shearSource == OptionSource::User) {
        out.zones(p.tauCritical);
        out.zones(p.tauBoundary);
    }
    if (o.scourTypeSource == OptionSource::User)
        for (int z = 1; z <= 3; ++z)
            out.whole(p.scourType[z]);
    if (o.k2Source == OptionSource::User)
        out.zones(p.k2);
    out.whole(p.abutmentType.left());
    out.whole(p.abutmentType.right());
    if (kind == WindowKind::Abutment)
        out.words({ p.setback.left(), p.setback.right(), p.X1.left(), p.X1.right(), p.X2.left(), p.X2.right(),
            p.skewAngle.left(), p.skewAngle.right() });
    else
        out.words({ p.setback.left(), p.setback.right(), p.skewAngle.left(), p.skewAngle.right() });
    out.zones(p.A2);
    out.zones(p.longTermChange);
    out.zones(p.W2);
    out.zones(p.lowChordUS);
    out.zones(p.lowChordDS);
    out.words({ p.D50bridge.left(), p.D50bridge.channel(), p.D50bridge.right(), p.lateralMigration });
    if (o.unitDischargeSource == OptionSource::User)
        out.zones(p.q2);
    if (o.criticalVelocitySource == OptionSource::User)
        out.zones(p.Vc2);
    if (o.twoDVelocity == OptionSource::User) {
        out.words({ p.Vface.left(), p.Vface.right() });
        out.words({ p.Vave.left(), p.Vave.right() });
    }
    out.words({ num(pierCount), p.leftAbutmentOffset });
    for (int r = 1; r <= pierCount; ++r)
        out.words({ p.pierGrid.cell(r, PierElevationColumn), p.pierGrid.cell(r, PierDistanceColumn),
            p.pierGrid.cell(r, PierIdColumn) });
    if (approachPoints > 0) {
        out.words({ p.approachLeftBank, p.approachRightBank, p.approachN.left(), p.approachN.channel(),
            p.approachN.right() });
        for (int r = 1; r <= approachPoints; ++r)
            out.words({ p.approachGrid.cell(r, StationColumn), p.approachGrid.cell(r, ElevationColumn) });
    }
    if (bridgePoints > 0) {
        out.words({ p.bridgeLeftBank, p.bridgeRightBank, p.bridgeN.left(), p.bridgeN.channel(), p.bridgeN.right() });
        for (int r = 1; r <= bridgePoints; ++r)
            out.words({ p.bridgeGrid.cell(r, StationColumn), p.bridgeGrid.cell(r, ElevationColumn) });
    }
    for (int r = 1; r <= deckPoints; ++r)
        out.words({ p.deckGrid.cell(r, StationColumn), p.deckGrid.cell(r, HighChordColumn),
            p.deckGrid.cell(r, LowChordColumn) });
    return out.text();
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
    p.lateralMigration = WordCount(d50BridgeLine) < 4 ? std::string("No") : ExtractWord(d50BridgeLine, 4);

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
}

void loadProject(const std::string& fileName, WindowKind kind, ScourProjectText& project)
{
    const std::string content = readTextFile(fileName);
    parseProjectFile(content, kind, project);
}

ScourProjectText loadProject(const std::string& fileName, WindowKind kind)
{
    ScourProjectText project = newProjectText(kind);
    loadProject(fileName, kind, project);
    return project;
}

} // namespace scour
