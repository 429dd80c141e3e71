#include "sections/HECRasGeometry.h"

#include "support/Error.h"
#include "support/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

namespace scour {

namespace fs = std::filesystem;

namespace {

constexpr double StationTolerance = 0.0005;
constexpr int PointFieldsPerLine = 5;  // station/elevation pairs
constexpr int DeckFieldsPerLine = 10;
constexpr int MannFieldsPerLine = 9;   // three regions of (station, n, 0)
constexpr int FieldWidth = 8;
constexpr size_t ScanChunk = size_t {1} << 18;

char upperChar(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upper(std::string_view s)
{
    std::string u(s);
    for (char& c : u)
        c = upperChar(c);
    return u;
}

bool iequals(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upperChar(x) == upperChar(y); });
}

// A key of a geometry file line, matched in any letter case. The anchor is
// the position of a letter of the key that is rare in geometry files: a
// search looks for that letter first.
class KeyFinder {
public:
    KeyFinder(std::string_view upperKey, size_t anchor) : m_key(upperKey), m_anchor(anchor) {}

    size_t size() const { return m_key.size(); }
    size_t anchor() const { return m_anchor; }
    char anchorChar() const { return m_key[m_anchor]; }

    bool matchesAt(std::string_view text, size_t pos) const
    {
        if (pos + m_key.size() > text.size())
            return false;
        for (size_t i = 0; i < m_key.size(); ++i)
            if (upperChar(text[pos + i]) != m_key[i])
                return false;
        return true;
    }

    // Offset of the first occurrence in a short text; npos when none.
    size_t find(std::string_view text) const
    {
        for (size_t pos = 0; pos + m_key.size() <= text.size(); ++pos)
            if (matchesAt(text, pos))
                return pos;
        return std::string_view::npos;
    }

private:
    std::string m_key;
    size_t m_anchor;
};

// The occurrences of a key in a large text, in order: the anchor letter is
// found in either case by memchr, which runs at memory speed, and only there
// is the key compared.
class KeyScanner {
public:
    KeyScanner(std::string_view text, const KeyFinder& key)
        : m_text(text)
        , m_key(key)
        , m_upper(key.anchorChar())
        , m_lower(static_cast<char>(std::tolower(key.anchorChar())))
        , m_upperAt(find(m_upper, 0))
        , m_lowerAt(find(m_lower, 0))
    {
    }

    // The first occurrence starting at or after From; npos when none.
    size_t next(size_t from)
    {
        size_t p = from + m_key.anchor();
        for (;;) {
            if (m_upperAt < p)
                m_upperAt = find(m_upper, p);
            if (m_lowerAt < p)
                m_lowerAt = find(m_lower, p);
            const size_t hit = std::min(m_upperAt, m_lowerAt);
            if (hit == std::string_view::npos)
                return hit;
            if (m_key.matchesAt(m_text, hit - m_key.anchor()))
                return hit - m_key.anchor();
            p = hit + 1;
        }
    }

private:
    size_t find(char c, size_t from) const
    {
        if (from >= m_text.size())
            return std::string_view::npos;
        const void* hit = std::memchr(m_text.data() + from, c, m_text.size() - from);
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - m_text.data()) : std::string_view::npos;
    }

    std::string_view m_text;
    const KeyFinder& m_key;
    char m_upper;
    char m_lower;
    // The next anchor letters, valid while not behind the search.
    size_t m_upperAt;
    size_t m_lowerAt;
};

bool containsKey(std::string_view line, const KeyFinder& key)
{
    return key.find(line) != std::string_view::npos;
}

// Lines of a stretch of text, without their CR LF or LF.
class LineCursor {
public:
    LineCursor(std::string_view text, size_t begin, size_t end) : m_text(text.substr(0, end)), m_pos(begin) {}

    bool next(std::string_view& line)
    {
        if (m_pos >= m_text.size())
            return false;
        size_t stop = m_text.find('\n', m_pos);
        const size_t after = stop == std::string_view::npos ? m_text.size() : stop + 1;
        if (stop == std::string_view::npos)
            stop = m_text.size();
        if (stop > m_pos && m_text[stop - 1] == '\r')
            --stop;
        line = m_text.substr(m_pos, stop - m_pos);
        m_pos = after;
        return true;
    }
    // The next line, or an empty one at the end.
    std::string_view nextOrEmpty()
    {
        std::string_view line;
        return next(line) ? line : std::string_view {};
    }
    // Moves to the line after the first one containing Key; false at the end.
    bool skipTo(const KeyFinder& key, std::string_view& line)
    {
        while (next(line))
            if (containsKey(line, key))
                return true;
        return false;
    }

private:
    std::string_view m_text;
    size_t m_pos;
};

// The 8-character field starting at 0-based column Column (shorter at the
// end of the line, empty beyond it).
std::string_view fieldAt(std::string_view line, size_t column)
{
    if (column >= line.size())
        return {};
    return line.substr(column, FieldWidth);
}

double parseField(std::string_view field)
{
    const auto value = ParseDouble(field);
    if (!value)
        RaiseError("'" + std::string(field) + "' is not a valid floating point value");
    return *value;
}

// A blank field reads as Blank.
std::optional<double> parseOptionalField(std::string_view field)
{
    if (IsBlank(std::string(field)))
        return std::nullopt;
    return parseField(field);
}

// Count word N of a key line such as "#Sta/Elev= 17" or "#Mann= 3 , 0 , 0".
int countOf(std::string_view line, int word)
{
    std::string s(line);
    std::replace(s.begin(), s.end(), '=', ' ');
    std::replace(s.begin(), s.end(), ',', ' ');
    return WordAsInteger(s, word);
}

// Lines of a block of Count fields, Perline to a line (at least one line, as
// HEC-RAS writes an empty block as one line).
int blockLines(int count, int perLine)
{
    return (count - 1) / perLine + 1;
}

std::string readWholeFile(const std::string& name)
{
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (!f)
        RaiseError("Can not open file " + name);
    std::string content;
    char buffer[1 << 16];
    size_t got = 0;
    std::error_code ec;
    const auto size = fs::file_size(name, ec);
    if (!ec)
        content.reserve(static_cast<size_t>(size));
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        content.append(buffer, got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        RaiseError("Can not open file " + name);
    return content;
}

// The value after the first "=" of the first line that contains Key (in any
// case), upper-cased and trimmed; none when no line has it.
std::optional<std::string> keyValue(const std::string& content, std::string_view key)
{
    const KeyFinder finder(key, 0);
    LineCursor lines(content, 0, content.size());
    std::string_view line;
    while (lines.next(line)) {
        if (!containsKey(line, finder))
            continue;
        const std::string u = upper(line);
        return Trim(std::string_view(u).substr(u.find('=') + 1));
    }
    return std::nullopt;
}

// The file named Path, or one in the same folder whose name differs only in
// letter case (HEC-RAS writes extensions in either case). Extensions come
// from the model's own files, so one that would reach outside the folder
// is refused.
std::optional<std::string> findModelFile(const std::string& path, const std::string& extension)
{
    if (extension.empty() || extension.find_first_of("/\\") != std::string::npos
        || extension.find("..") != std::string::npos || extension.find('\0') != std::string::npos)
        return std::nullopt;
    std::error_code ec;
    if (fs::is_regular_file(path, ec))
        return path;
    const fs::path p(path);
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string name = p.filename().string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (iequals(candidate, name) && it->is_regular_file(ec))
            return p.has_parent_path() ? (p.parent_path() / candidate).string() : candidate;
    }
    return std::nullopt;
}

// "River, Reach" of a "River Reach=River,Reach" line.
std::string reachLabel(std::string_view line)
{
    const size_t eq = line.find('=');
    const std::string_view value = line.substr(eq + 1);
    const size_t comma = value.find(',');
    const std::string river = Trim(value.substr(0, comma));
    const std::string reach = comma == std::string_view::npos ? std::string() : Trim(value.substr(comma + 1));
    return reach.empty() ? river : river + ", " + reach;
}

bool reachMatches(const std::string& label, const std::string& wanted)
{
    const std::string w = Trim(wanted);
    if (iequals(label, w))
        return true;
    const size_t comma = label.find(", ");
    return comma != std::string::npos && iequals(std::string_view(label).substr(comma + 2), w);
}

// Words 8 and 9 (type and river station) of a record line once every ","
// and "*" is read as a space: "Type RM Length L Ch R = 1 ,2150.5* ,..."
struct RecordWords {
    std::string_view type;
    std::string_view station;
};

RecordWords recordWords(std::string_view line)
{
    auto separator = [](char c) { return c == ' ' || c == ',' || c == '*' || c == '\r'; };
    RecordWords words;
    int n = 0;
    size_t i = 0;
    while (i < line.size() && n < 9) {
        while (i < line.size() && separator(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !separator(line[i]))
            ++i;
        if (i > start && ++n >= 8)
            (n == 8 ? words.type : words.station) = line.substr(start, i - start);
    }
    return words;
}

// The river station word as a number (0 when the line has no such word).
double stationOf(std::string_view word)
{
    if (word.empty())
        return 0.0;
    const auto v = ParseDouble(word);
    if (!v)
        RaiseError("Can not assign a double from " + upper(word) + " ");
    return *v;
}

const KeyFinder& recordKey()
{
    static const KeyFinder key("TYPE RM LENGTH", 1);
    return key;
}

const KeyFinder& reachKey()
{
    static const KeyFinder key("RIVER REACH=", 2);
    return key;
}

} // namespace

// ---- Finding the files ----------------------------------------------------------

THECRasGeometry::THECRasGeometry(const std::string& projectFileName) : m_projectFileName(projectFileName)
{
    std::error_code ec;
    if (!fs::is_regular_file(projectFileName, ec))
        RaiseError("Can not find the project file: " + projectFileName);

    // The stem keeps its point: MODEL.prj -> MODEL.
    const size_t nameStart = projectFileName.find_last_of("/\\") == std::string::npos
                                 ? 0
                                 : projectFileName.find_last_of("/\\") + 1;
    const size_t dot = projectFileName.rfind('.');
    const std::string stem
        = dot == std::string::npos || dot < nameStart ? projectFileName + "." : projectFileName.substr(0, dot + 1);

    const auto planExtension = keyValue(readWholeFile(projectFileName), "CURRENT PLAN=");
    if (!planExtension)
        RaiseError("Can not find the current plan information in project file");
    const auto plan = findModelFile(stem + *planExtension, *planExtension);
    if (!plan)
        RaiseError("Can not find the current plan file: " + stem + *planExtension);
    m_planFileName = *plan;

    const auto geometryExtension = keyValue(readWholeFile(m_planFileName), "GEOM FILE=");
    if (!geometryExtension)
        RaiseError("Can not find the geom file information in plan file: " + m_planFileName);
    const auto geometry = findModelFile(stem + *geometryExtension, *geometryExtension);
    if (!geometry)
        RaiseError("Can not find the geometry file: " + stem + *geometryExtension);
    m_geometryFileName = *geometry;

    scan();
}

// ---- Scanning ----------------------------------------------------------------------

// The file is read in large pieces cut at line ends, so that a geometry file
// of any size is scanned at about the speed of reading it; only the records'
// places in the file are kept.
void THECRasGeometry::scan()
{
    std::FILE* f = std::fopen(m_geometryFileName.c_str(), "rb");
    if (!f)
        RaiseError("Can not open file " + m_geometryFileName);
    std::vector<char> buffer(ScanChunk);
    // Room for every record a file of this size could hold: reserved memory
    // is only touched as it fills, and nothing is copied as the lists grow.
    std::error_code ec;
    const auto size = fs::file_size(m_geometryFileName, ec);
    m_sections.reserve(ec ? 0 : static_cast<size_t>(size / 256 + 16));
    size_t kept = 0;     // bytes of an unfinished line carried to the next piece
    std::size_t base = 0; // file offset of buffer[0]
    ScanState state;
    for (;;) {
        if (kept == buffer.size())
            buffer.resize(buffer.size() * 2); // a line longer than the buffer
        const size_t got = std::fread(buffer.data() + kept, 1, buffer.size() - kept, f);
        const size_t length = kept + got;
        const std::string_view piece(buffer.data(), length);
        const size_t lastEnd = piece.rfind('\n');
        const size_t usable = got == 0 ? length : (lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
        scanPiece(piece.substr(0, usable), base, state);
        std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(usable), buffer.begin() + static_cast<std::ptrdiff_t>(length),
                  buffer.begin());
        kept = length - usable;
        base += usable;
        if (got == 0)
            break;
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        RaiseError("Can not open file " + m_geometryFileName);
}

void THECRasGeometry::scanPiece(std::string_view text, std::size_t base, ScanState& state)
{
    auto lineStart = [&](size_t pos) {
        const size_t nl = pos == 0 ? std::string_view::npos : text.rfind('\n', pos - 1);
        return nl == std::string_view::npos ? size_t {0} : nl + 1;
    };
    auto lineEnd = [&](size_t pos) {
        const size_t nl = text.find('\n', pos);
        return nl == std::string_view::npos ? text.size() : nl;
    };

    KeyScanner records(text, recordKey());
    KeyScanner reaches(text, reachKey());
    size_t nextRecord = records.next(0);
    size_t nextReach = reaches.next(0);
    while (nextRecord != std::string_view::npos || nextReach != std::string_view::npos) {
        const bool isReach = nextReach < nextRecord;
        const size_t hit = isReach ? nextReach : nextRecord;
        const size_t begin = lineStart(hit);
        const size_t end = lineEnd(hit);
        const std::string_view line = text.substr(begin, end - begin);

        if (isReach) {
            // A reach is known by its name; a name seen before (a file
            // built of repeated models) is the same reach.
            const std::string label = reachLabel(line);
            const auto known = std::find(m_reaches.begin(), m_reaches.end(), label);
            state.reach = static_cast<int>(known - m_reaches.begin());
            if (known == m_reaches.end())
                m_reaches.push_back(label);
            ++state.block;
        } else {
            if (state.reach < 0) {
                m_reaches.emplace_back();
                state.reach = 0;
            }
            const RecordWords words = recordWords(line);
            const int type = ParseInteger(words.type).value_or(0);
            const double station = stationOf(words.station);
            if (state.firstRecordReach < 0)
                state.firstRecordReach = state.reach;
            m_severalReaches = m_severalReaches || state.reach != state.firstRecordReach;
            const RecordPlace place {base + begin, state.reach, state.block};
            if (type == 1) {
                m_sections.push_back(place);
                m_sectionStations.Add(station);
            } else if (type == 2 || type == 3) {
                m_bridges.push_back(place);
                m_bridgeStations.Add(station);
            }
        }
        // Neither key may start again within the line just taken.
        if (nextRecord != std::string_view::npos && nextRecord < end)
            nextRecord = records.next(end);
        if (nextReach != std::string_view::npos && nextReach < end)
            nextReach = reaches.next(end);
    }
}

std::string THECRasGeometry::recordText(std::size_t begin) const
{
    std::FILE* f = std::fopen(m_geometryFileName.c_str(), "rb");
    if (!f)
        RaiseError("Can not open file " + m_geometryFileName);
    std::string text;
    bool failed = std::fseek(f, static_cast<long>(begin), SEEK_SET) != 0;
    size_t searched = 0; // lines before this offset are inside the record
    std::vector<char> buffer(size_t {1} << 16);
    while (!failed) {
        const size_t got = std::fread(buffer.data(), 1, buffer.size(), f);
        text.append(buffer.data(), got);
        // The record ends at the next line holding a record or reach key.
        const size_t firstEnd = text.find('\n');
        size_t pos = firstEnd == std::string::npos ? text.size() : firstEnd + 1;
        pos = std::max(pos, searched);
        const size_t complete = got == 0 ? text.size() : text.rfind('\n') + 1;
        LineCursor lines(text, pos, complete);
        std::string_view line;
        while (lines.next(line)) {
            if (containsKey(line, recordKey()) || containsKey(line, reachKey())) {
                text.resize(static_cast<size_t>(line.data() - text.data()));
                std::fclose(f);
                return text;
            }
        }
        searched = std::max(searched, complete);
        if (got == 0)
            break;
    }
    failed = failed || std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        RaiseError("Can not open file " + m_geometryFileName);
    return text;
}

const std::string& THECRasGeometry::SectionReach(int index) const
{
    m_sectionStations.Get(index); // the list's range error
    return m_reaches[static_cast<size_t>(m_sections[static_cast<size_t>(index)].reach)];
}

const std::string& THECRasGeometry::BridgeReach(int index) const
{
    m_bridgeStations.Get(index);
    return m_reaches[static_cast<size_t>(m_bridges[static_cast<size_t>(index)].reach)];
}

int THECRasGeometry::FindSection(double riverStation, const std::string& reach) const
{
    for (int i = 0; i < m_sectionStations.Count(); ++i)
        if (std::fabs(m_sectionStations.Get(i) - riverStation) < StationTolerance
            && (IsBlank(reach) || reachMatches(SectionReach(i), reach)))
            return i;
    return -1;
}

void THECRasGeometry::stationNotFound(double riverStation) const
{
    RaiseError("Can not find the section at river station: " + FormatNumber(10, 3, riverStation));
}

// ---- Reading sections --------------------------------------------------------------

HecRasSection THECRasGeometry::ReadSection(double riverStation) const
{
    const int index = FindSection(riverStation);
    if (index < 0)
        stationNotFound(riverStation);
    return ReadSectionAt(index);
}

HecRasSection THECRasGeometry::ReadSectionAt(int index) const
{
    m_sectionStations.Get(index);
    return readSectionRecord(m_sections[static_cast<size_t>(index)], m_sectionStations.Get(index));
}

HecRasSection THECRasGeometry::readSectionRecord(const RecordPlace& place, double station) const
{
    static const KeyFinder pointsKey("#STA/ELEV", 0);
    static const KeyFinder mannKey("#MANN=", 0);
    static const KeyFinder bankKey("BANK STA=", 0);
    HecRasSection section;
    const std::string text = recordText(place.begin);
    LineCursor lines(text, 0, text.size());
    std::string_view line;
    lines.next(line); // the record line
    if (!lines.skipTo(pointsKey, line))
        stationNotFound(station);

    // Ground points: pairs of 8-character fields, five to a line.
    const int count = countOf(line, 2);
    std::optional<double> previousElevation;
    for (int l = 0; l < blockLines(count, PointFieldsPerLine); ++l) {
        const std::string_view points = lines.nextOrEmpty();
        for (size_t i = 0; i < PointFieldsPerLine; ++i) {
            const size_t stationColumn = 2 * FieldWidth * i;
            const std::string_view stationField = fieldAt(points, stationColumn);
            if (IsBlank(std::string(stationField)))
                continue;
            const double station = parseField(stationField);
            const size_t elevationColumn = stationColumn + FieldWidth;
            // A pair cut off before its elevation repeats the one before.
            const double elevation = elevationColumn < points.size() || !previousElevation
                                         ? parseField(fieldAt(points, elevationColumn))
                                         : *previousElevation;
            previousElevation = elevation;
            section.Points.AddVertex(station, elevation);
        }
    }

    // A record that ends before its points (a file cut off) is refused, never
    // imported as a partial section.
    if (section.Points.Count() < count)
        RaiseError(m_geometryFileName + ": the cross section at river station " + FormatNumberTrim(12, 4, station) +
                   " holds " + std::to_string(section.Points.Count()) + " of its " + std::to_string(count) +
                   " points");

    // Manning regions: (start station, n, 0), three regions to a line.
    const std::string_view header = lines.nextOrEmpty();
    const int regions = containsKey(header, mannKey) ? countOf(header, 2) : 3;
    std::vector<std::string_view> mannLines;
    for (int l = 0; l < blockLines(3 * regions, MannFieldsPerLine); ++l)
        mannLines.push_back(lines.nextOrEmpty());
    auto mannField = [&](int k) {
        const std::string_view l = mannLines[static_cast<size_t>(k / MannFieldsPerLine)];
        return parseOptionalField(fieldAt(l, static_cast<size_t>(k % MannFieldsPerLine) * FieldWidth)).value_or(0.0);
    };
    std::vector<std::pair<double, double>> regionStartN;
    for (int r = 0; r < regions; ++r)
        regionStartN.emplace_back(mannField(3 * r), mannField(3 * r + 1));
    auto regionStart = [&](size_t r) { return r < regionStartN.size() ? regionStartN[r].first : 0.0; };

    section.LeftBankSta = regionStart(1);
    section.RightBankSta = regionStart(2);
    while (lines.next(line)) {
        if (containsKey(line, bankKey)) {
            std::string values(line.substr(line.find('=') + 1));
            std::replace(values.begin(), values.end(), ',', ' ');
            section.LeftBankSta = WordAsDouble(values, 1);
            section.RightBankSta = WordAsDouble(values, 2);
            break;
        }
    }

    // The n in effect at a station: that of the last region starting at or
    // before it (the first region's before them all).
    auto nAt = [&](double x) {
        double n = regionStartN.empty() ? 0.0 : regionStartN.front().second;
        for (const auto& [start, value] : regionStartN)
            if (start <= x + StationTolerance)
                n = value;
        return n;
    };
    const double firstStation = section.Points.Count() > 0 ? section.Points.Vertex(0).X : regionStart(0);
    const double lastStation =
        section.Points.Count() > 0 ? section.Points.Vertex(section.Points.Count() - 1).X : section.RightBankSta;
    section.RiverStation = station;
    section.nLeft = nAt(firstStation);
    section.nChannel = nAt(section.LeftBankSta);
    section.nRight = nAt(section.RightBankSta);

    // The regions that reach into each zone: a region runs from its start to
    // the next region's start (the first from before the section, the last
    // beyond it).
    const double zoneEdges[] = {firstStation, section.LeftBankSta, section.RightBankSta, lastStation};
    for (size_t z = 0; z < 3; ++z) {
        std::vector<double>& values = section.nInZone[z];
        values.push_back(nAt(zoneEdges[z]));
        for (size_t r = 0; r < regionStartN.size(); ++r) {
            const double start = regionStartN[r].first;
            if (start > zoneEdges[z] + StationTolerance && start < zoneEdges[z + 1] - StationTolerance &&
                std::find(values.begin(), values.end(), regionStartN[r].second) == values.end())
                values.push_back(regionStartN[r].second);
        }
    }
    return section;
}

// ---- Reading bridges ---------------------------------------------------------------

HecRasBridge THECRasGeometry::ReadDownstreamBridge(int bridgeNumber) const
{
    return readBridge(bridgeNumber, true);
}

HecRasBridge THECRasGeometry::ReadUpstreamBridge(int bridgeNumber) const
{
    return readBridge(bridgeNumber, false);
}

HecRasBridge THECRasGeometry::readBridge(int bridgeNumber, bool downstream) const
{
    static const KeyFinder bridgeKey("BRIDGE CULVERT", 0);
    const std::string notFound = "Can not find the bridge/culvert data in : " + m_geometryFileName;
    if (bridgeNumber < 1 || bridgeNumber > static_cast<int>(m_bridges.size()))
        RaiseError(notFound);
    const RecordPlace& record = m_bridges[static_cast<size_t>(bridgeNumber - 1)];
    const std::string text = recordText(record.begin);
    LineCursor lines(text, 0, text.size());
    std::string_view line;
    if (!lines.skipTo(bridgeKey, line))
        RaiseError(notFound);

    lines.nextOrEmpty(); // "Deck Dist Width WeirC Skew NumUp NumDn ..."
    std::string values(lines.nextOrEmpty());
    ReplaceAll(",,", ",0,", values);
    std::replace(values.begin(), values.end(), ',', ' ');
    const int numUp = WordAsInteger(values, 5);
    const int numDn = WordAsInteger(values, 6);
    if (downstream)
        for (int l = 0; l < 3 * blockLines(numUp, DeckFieldsPerLine); ++l)
            lines.nextOrEmpty();

    // Three blocks of fields: stations, high chords, low chords.
    const int count = downstream ? numDn : numUp;
    const int perBlock = blockLines(count, DeckFieldsPerLine);
    std::array<std::vector<std::string_view>, 3> blocks;
    for (auto& block : blocks)
        for (int l = 0; l < perBlock; ++l)
            block.push_back(lines.nextOrEmpty());
    auto field = [&](int block, int k) {
        const std::string_view l = blocks[static_cast<size_t>(block)][static_cast<size_t>(k / DeckFieldsPerLine)];
        return fieldAt(l, static_cast<size_t>(k % DeckFieldsPerLine) * FieldWidth);
    };
    struct DeckPoint {
        double station;
        double high;
        std::optional<double> low;
    };
    std::vector<DeckPoint> deck;
    for (int k = 0; k < count; ++k) {
        const auto station = parseOptionalField(field(0, k));
        if (!station)
            continue;
        deck.push_back({*station, parseOptionalField(field(1, k)).value_or(0.0), parseOptionalField(field(2, k))});
    }

    // The cross section beside the deck on the bridge's reach: the next one
    // downstream, the one before upstream.
    const auto after = std::lower_bound(m_sections.begin(), m_sections.end(), record.begin,
                                        [](const RecordPlace& p, std::size_t b) { return p.begin < b; });
    const int next = static_cast<int>(after - m_sections.begin());
    const int sectionIndex = downstream ? next : next - 1;
    const bool found = sectionIndex >= 0 && sectionIndex < static_cast<int>(m_sections.size())
                       && m_sections[static_cast<size_t>(sectionIndex)].block == record.block;
    if (!found && downstream)
        RaiseError("Can not find the downstream section");
    if (!found)
        RaiseError("Index -1 out of bound"); // the section list's range error, as before the first entry

    HecRasBridge bridge;
    bridge.Section = ReadSectionAt(sectionIndex);
    const TVertList& ground = bridge.Section.Points;
    for (const DeckPoint& p : deck) {
        bridge.HighChord.AddVertex(p.station, p.high);
        // A blank low chord: the deck reaches the ground there. The value is
        // taken down to the hundredth the deck grid shows, never up, so that
        // the deck still rests on the ground and no sliver between deck and
        // ground counts as an opening.
        const double low = p.low ? *p.low
                                 : (ground.Count() >= 2 ? std::floor(ground.GetYAtX(1, p.station) * 100.0) / 100.0 : 0.0);
        bridge.LowChord.AddVertex(p.station, low);
    }
    return bridge;
}

} // namespace scour
