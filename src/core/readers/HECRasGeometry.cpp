#include "readers/HECRasGeometry.h"

#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>

#include <unistd.h>

#if defined(__x86_64__) || defined(__SSE2__)
#include <immintrin.h>
#endif

namespace scour {

namespace fs = std::filesystem;

namespace {

constexpr double StationTolerance = 0.0005;
constexpr int PointFieldsPerLine = 5; // station/elevation pairs
constexpr int DeckFieldsPerLine = 10;
constexpr int MannFieldsPerLine = 9; // three regions of (station, n, 0)
constexpr int RegionsPerLine = 3;
constexpr int FieldWidth = 8;
constexpr size_t ScanChunk = size_t { 1 } << 18;
constexpr size_t ReadChunk = size_t { 1 } << 16;

// A file open for reading, closed however its reader leaves (an error of the
// scan is raised with the file open).
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using InputFile = std::unique_ptr<std::FILE, FileCloser>;

// The file Name, refused unless it is a regular file ("Can not open file
// Name: " and the reason): a fifo would make the reader wait for a writer or
// read without end.
InputFile openInput(const std::string& name)
{
    const int fd = openRegularFile(name);
    InputFile file(::fdopen(fd, "rb"));
    if (!file) {
        const int error = errno;
        ::close(fd);
        RaiseError("Can not open file " + name + ": " + std::strerror(error));
    }
    return file;
}

char upperChar(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool iequals(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upperChar(x) == upperChar(y); });
}

// A key of a geometry file line, matched in any letter case.
class KeyFinder {
public:
    explicit KeyFinder(std::string_view upperKey)
        : m_key(upperKey)
    {
    }

    size_t size() const { return m_key.size(); }
    char at(size_t i) const { return m_key[i]; }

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
};

// The keys the scan looks for in the whole geometry file (record lines,
// reach lines and node names), each with the two letters of it that seldom
// follow each other in geometry files ("YP" of "TYPE", "IV" of "RIVER", "AM"
// of "NAME"): the scan looks for the three pairs first, all at once, many
// bytes at a time, and compares a key only where its pair stands. A geometry
// file is scanned at about the speed it is read.
constexpr std::size_t ScanKeyCount = 3;
struct ScanKey {
    const KeyFinder& key;
    size_t pairAt; // offset of the pair in the key
};

// Letters in lower case; other bytes as they are, or moved to other bytes
// that are not letters: (c | 0x20) is a lower-case letter only for that
// letter in either case.
constexpr char lowerLetterOrOther(char c)
{
    return static_cast<char>(c | 0x20);
}

// The pairs of the keys, in lower case.
struct KeyPairs {
    std::array<char, ScanKeyCount> first;
    std::array<char, ScanKeyCount> second;
};

// The places of Pairs in a block of a text: the offsets I below Count where
// Text[I] and Text[I + 1] in lower case are one of the pairs, in order, into
// Places (room for Count). Text holds Count + 1 bytes. Each way of finding
// them gives the same places.
using PairFinder = std::size_t (*)(const char* text, std::size_t count, const KeyPairs& pairs, std::uint16_t* places);

std::size_t pairPlacesFrom(
    const char* text, std::size_t from, std::size_t count, const KeyPairs& pairs, std::uint16_t* places)
{
    std::size_t found = 0;
    for (std::size_t i = from; i < count; ++i) {
        const char a = lowerLetterOrOther(text[i]);
        const char b = lowerLetterOrOther(text[i + 1]);
        for (std::size_t k = 0; k < ScanKeyCount; ++k)
            if (a == pairs.first[k] && b == pairs.second[k]) {
                places[found++] = static_cast<std::uint16_t>(i);
                break;
            }
    }
    return found;
}

#if defined(__SSE2__)
// Sixteen places at a time: the bytes at each place and the ones after them,
// in lower case, compared with every pair.
std::size_t pairPlacesSse2(const char* text, std::size_t count, const KeyPairs& pairs, std::uint16_t* places)
{
    constexpr std::size_t Width = 16;
    const __m128i lower = _mm_set1_epi8(0x20);
    __m128i first[ScanKeyCount];
    __m128i second[ScanKeyCount];
    for (std::size_t k = 0; k < ScanKeyCount; ++k) {
        first[k] = _mm_set1_epi8(pairs.first[k]);
        second[k] = _mm_set1_epi8(pairs.second[k]);
    }
    std::size_t found = 0;
    std::size_t i = 0;
    for (; i + Width <= count; i += Width) {
        const __m128i here = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i)), lower);
        const __m128i next = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 1)), lower);
        __m128i hits = _mm_setzero_si128();
        for (std::size_t k = 0; k < ScanKeyCount; ++k)
            hits = _mm_or_si128(hits, _mm_and_si128(_mm_cmpeq_epi8(here, first[k]), _mm_cmpeq_epi8(next, second[k])));
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits)); mask != 0; mask &= mask - 1)
            places[found++] = static_cast<std::uint16_t>(i + static_cast<std::size_t>(__builtin_ctz(mask)));
    }
    return found + pairPlacesFrom(text, i, count, pairs, places + found);
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Thirty-two places at a time, on processors with AVX2.
__attribute__((target("avx2"))) std::size_t pairPlacesAvx2(
    const char* text, std::size_t count, const KeyPairs& pairs, std::uint16_t* places)
{
    constexpr std::size_t Width = 32;
    const __m256i lower = _mm256_set1_epi8(0x20);
    __m256i first[ScanKeyCount];
    __m256i second[ScanKeyCount];
    for (std::size_t k = 0; k < ScanKeyCount; ++k) {
        first[k] = _mm256_set1_epi8(pairs.first[k]);
        second[k] = _mm256_set1_epi8(pairs.second[k]);
    }
    std::size_t found = 0;
    std::size_t i = 0;
    for (; i + Width <= count; i += Width) {
        const __m256i here = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i)), lower);
        const __m256i next = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i + 1)), lower);
        __m256i hits = _mm256_setzero_si256();
        for (std::size_t k = 0; k < ScanKeyCount; ++k)
            hits = _mm256_or_si256(
                hits, _mm256_and_si256(_mm256_cmpeq_epi8(here, first[k]), _mm256_cmpeq_epi8(next, second[k])));
        for (unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(hits)); mask != 0; mask &= mask - 1)
            places[found++] = static_cast<std::uint16_t>(i + static_cast<std::size_t>(__builtin_ctz(mask)));
    }
    return found + pairPlacesFrom(text, i, count, pairs, places + found);
}
#endif

[[maybe_unused]] std::size_t pairPlacesPlain(
    const char* text, std::size_t count, const KeyPairs& pairs, std::uint16_t* places)
{
    return pairPlacesFrom(text, 0, count, pairs, places);
}

// The fastest way of this processor, chosen once.
PairFinder pairFinder()
{
    static const PairFinder finder = [] {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        if (__builtin_cpu_supports("avx2"))
            return &pairPlacesAvx2;
#endif
#if defined(__SSE2__)
        return &pairPlacesSse2;
#else
        return &pairPlacesPlain;
#endif
    }();
    return finder;
}

// Calls Found(offset, key index) for every occurrence of a key of Keys in
// Text, in the order of the places of their pairs (the order of the keys'
// places, as whole keys never overlap).
template <class Found> void findKeys(std::string_view text, const std::array<ScanKey, ScanKeyCount>& keys, Found found)
{
    KeyPairs pairs {};
    for (std::size_t k = 0; k < ScanKeyCount; ++k) {
        pairs.first[k] = lowerLetterOrOther(keys[k].key.at(keys[k].pairAt));
        pairs.second[k] = lowerLetterOrOther(keys[k].key.at(keys[k].pairAt + 1));
    }
    const PairFinder findPairs = pairFinder();
    // Blocks of places whose offsets fit the list of places found.
    constexpr std::size_t Block = 4096;
    std::array<std::uint16_t, Block> places;
    for (std::size_t start = 0; start + 1 < text.size(); start += Block) {
        const std::size_t count = std::min(Block, text.size() - 1 - start);
        const std::size_t n = findPairs(text.data() + start, count, pairs, places.data());
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t pos = start + places[j];
            const char a = lowerLetterOrOther(text[pos]);
            const char b = lowerLetterOrOther(text[pos + 1]);
            for (std::size_t k = 0; k < ScanKeyCount; ++k)
                if (a == pairs.first[k] && b == pairs.second[k] && pos >= keys[k].pairAt
                    && keys[k].key.matchesAt(text, pos - keys[k].pairAt))
                    found(pos - keys[k].pairAt, k);
        }
    }
}

bool containsKey(std::string_view line, const KeyFinder& key)
{
    return key.find(line) != std::string_view::npos;
}

// Lines of a stretch of text, without their CR LF or LF.
class LineCursor {
public:
    explicit LineCursor(std::string_view text)
        : m_text(text)
    {
    }
    LineCursor(std::string_view text, size_t begin, size_t end)
        : m_text(text.substr(0, end))
        , m_pos(begin)
    {
    }

    bool next(std::string_view& line)
    {
        if (m_pos >= m_text.size())
            return false;
        const size_t start = m_pos;
        size_t stop = m_text.find('\n', m_pos);
        m_ended = stop != std::string_view::npos;
        if (!m_ended)
            stop = m_text.size();
        m_pos = m_ended ? stop + 1 : stop;
        if (stop > start && m_text[stop - 1] == '\r') {
            --stop;
            m_ended = true; // a file cut between CR and LF: the line itself is whole
        }
        line = m_text.substr(start, stop - start);
        return true;
    }
    // The next line, or an empty one at the end (placed at the end of the
    // text, so that an error can still say where it is).
    std::string_view nextOrEmpty()
    {
        std::string_view line;
        if (next(line))
            return line;
        m_ended = true;
        return m_text.substr(m_text.size());
    }
    // Passes over N lines; false when the text ends first.
    bool skip(size_t n)
    {
        std::string_view line;
        for (size_t i = 0; i < n; ++i)
            if (!next(line))
                return false;
        return true;
    }
    // Moves to the line after the first one containing Key; false at the end.
    bool skipTo(const KeyFinder& key, std::string_view& line)
    {
        while (next(line))
            if (containsKey(line, key))
                return true;
        return false;
    }
    // Whether the text still holds N lines (the last one counted without its
    // line end too). Looks at no more than those N lines.
    bool holdsLines(std::uint64_t n) const
    {
        size_t pos = m_pos;
        for (std::uint64_t i = 0; i < n; ++i) {
            if (pos >= m_text.size())
                return false;
            const void* nl = std::memchr(m_text.data() + pos, '\n', m_text.size() - pos);
            pos = nl ? static_cast<size_t>(static_cast<const char*>(nl) - m_text.data()) + 1 : m_text.size();
        }
        return true;
    }
    // Whether the last line read had its line end: only the last line of a
    // file that was cut off has none.
    bool lineEnded() const { return m_ended; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
    bool m_ended = true;
};

// The 8-character field starting at 0-based column Column (shorter at the
// end of the line, empty beyond it).
std::string_view fieldAt(std::string_view line, size_t column)
{
    if (column >= line.size())
        return {};
    return line.substr(column, FieldWidth);
}

bool isBlank(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

// A count line such as "#Sta/Elev= 17" or "#Mann= 3 , 0 , 0" as words: "="
// and "," are spaces.
std::string countWords(std::string_view line)
{
    std::string s(line);
    std::replace(s.begin(), s.end(), '=', ' ');
    std::replace(s.begin(), s.end(), ',', ' ');
    return s;
}

// The deck values line "20,40,2.6,,11,11,,," as words: an empty field
// between two commas reads 0, every comma is a space.
std::string deckValueWords(std::string_view line)
{
    std::string s;
    s.reserve(line.size() * 2);
    for (size_t i = 0; i < line.size(); ++i) {
        s += line[i] == ',' ? ' ' : line[i];
        if (line[i] == ',' && i + 1 < line.size() && line[i + 1] == ',')
            s += '0';
    }
    return s;
}

// Lines of a block of Count fields, PerLine to a line (at least one line, as
// HEC-RAS writes an empty block as one line). Count is not negative.
std::uint64_t blockLines(std::int64_t count, int perLine)
{
    return count <= 0 ? 1 : static_cast<std::uint64_t>((count - 1) / perLine + 1);
}

// Lines that Count fields fill, PerLine to a line (none for none).
std::uint64_t filledLines(std::int64_t count, int perLine)
{
    return count <= 0 ? 0 : static_cast<std::uint64_t>((count - 1) / perLine + 1);
}

// The fields of a block of Count expected in its line L (0-based).
size_t fieldsInLine(std::int64_t count, int perLine, std::uint64_t l)
{
    const std::int64_t before = static_cast<std::int64_t>(l) * perLine;
    return count <= before ? 0 : static_cast<size_t>(std::min<std::int64_t>(perLine, count - before));
}

// Line number (from 1) of the byte at Offset of a file: counted only when an
// error names it.
std::size_t lineNumberAt(const std::string& fileName, std::size_t offset)
{
    std::size_t line = 1;
    InputFile file;
    try {
        file = openInput(fileName);
    } catch (const Error&) {
        return line;
    }
    std::FILE* f = file.get();
    std::vector<char> buffer(std::min(offset, ReadChunk));
    std::size_t read = 0;
    while (read < offset) {
        const size_t got = std::fread(buffer.data(), 1, std::min(buffer.size(), offset - read), f);
        if (got == 0)
            break;
        line += static_cast<std::size_t>(std::count(buffer.data(), buffer.data() + got, '\n'));
        read += got;
    }
    return line;
}

std::string stationText(double station)
{
    return FormatNumberTrim(12, 4, station);
}

// A record being read: its errors name the geometry file and the record, or
// for a line of the record the line number and the river station. The texts
// are made only for an error.
class RecordContext {
public:
    // Name: "the cross section", "the deck of the bridge", ...
    RecordContext(
        const std::string& fileName, std::string_view text, std::size_t begin, const char* name, double station)
        : m_fileName(fileName)
        , m_text(text)
        , m_begin(begin)
        , m_name(name)
        , m_station(station)
    {
    }

    // "the cross section at river station 2150.5"
    std::string record() const { return std::string(m_name) + " at river station " + stationText(m_station); }

    [[noreturn]] void fail(const std::string& message) const { RaiseError(m_fileName + ": " + message); }

    // An error of Line, a line of the record's text (the empty line at its
    // end included).
    [[noreturn]] void failAt(std::string_view line, const std::string& message) const
    {
        const auto inText = static_cast<std::size_t>(line.data() - m_text.data());
        RaiseError(m_fileName + " line " + std::to_string(lineNumberAt(m_fileName, m_begin + inText))
            + ", river station " + stationText(m_station) + ": " + message);
    }

    double number(std::string_view line, std::string_view field) const
    {
        const auto value = ParseDouble(field);
        if (!value)
            failAt(line, "'" + std::string(field) + "' is not a valid floating point value");
        return *value;
    }
    // A blank field reads as none.
    std::optional<double> optionalNumber(std::string_view line, std::string_view field) const
    {
        if (isBlank(field))
            return std::nullopt;
        return number(line, field);
    }
    // Word N of Words, the words of Line.
    int integerWord(std::string_view line, const std::string& words, int n) const
    {
        return located(line, [&] { return WordAsInteger(words, n); });
    }
    double doubleWord(std::string_view line, const std::string& words, int n) const
    {
        return located(line, [&] { return WordAsDouble(words, n); });
    }

    // Count N of Line, never negative; Things says what is counted
    // ("points").
    int count(std::string_view line, const std::string& words, int n, const char* things) const
    {
        const int value = integerWord(line, words, n);
        if (value < 0)
            fail(record() + " has a negative count of " + things + " (" + std::to_string(value) + ")");
        return value;
    }
    // Refuses a count whose lines the rest of the record cannot hold, before
    // anything is read for it.
    void needLines(const LineCursor& lines, std::uint64_t needed, int count, const char* things) const
    {
        if (!lines.holdsLines(needed))
            fail(record() + " ends before its " + std::to_string(count) + " " + things);
    }

private:
    template <class Read> auto located(std::string_view line, Read read) const -> decltype(read())
    {
        try {
            return read();
        } catch (const Error& e) {
            failAt(line, e.what());
        }
    }

    const std::string& m_fileName;
    std::string_view m_text;
    std::size_t m_begin;
    const char* m_name;
    double m_station;
};

// The value after the first "=" of the first line that contains Key (in any
// case), upper-cased and trimmed; none when no line has it.
std::optional<std::string> keyValue(const std::string& content, std::string_view key)
{
    const KeyFinder finder(key);
    LineCursor lines(content, 0, content.size());
    std::string_view line;
    while (lines.next(line)) {
        if (!containsKey(line, finder))
            continue;
        const std::string u = UpperCase(line);
        return Trim(std::string_view(u).substr(u.find('=') + 1));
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
    // The line as HEC-RAS writes it starts with these seven words: the
    // count starts after them (every record line of a model passes here).
    constexpr std::string_view Written = "Type RM Length L Ch R = ";
    if (line.substr(0, Written.size()) == Written) {
        n = 7;
        i = Written.size();
    }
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

// The river station word as a number (0 when the line has no such word);
// none when it is not a number.
std::optional<double> stationOf(std::string_view word)
{
    if (word.empty())
        return 0.0;
    return ParseDouble(word);
}

// The river station of a record line as the file writes it: the word
// (a view into Line) and the "*" that marks an interpolated section right
// after it ("83999*", "77737.", "5.0").
std::string_view writtenStation(std::string_view line, std::string_view word)
{
    if (word.empty())
        return {};
    const std::size_t begin = static_cast<std::size_t>(word.data() - line.data());
    const std::size_t end = begin + word.size();
    const bool interpolated = end < line.size() && line[end] == '*';
    return line.substr(begin, word.size() + (interpolated ? 1 : 0));
}

// The value of a river station written as the digits of a whole number
// (at most eight, without a leading zero: "3800", "0"), which its digits
// give back; none for any other text.
std::optional<int> wholeStationOf(std::string_view word)
{
    if (word.empty() || word.size() > 8 || (word[0] == '0' && word.size() > 1))
        return std::nullopt;
    int value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

const KeyFinder& recordKey()
{
    static const KeyFinder key("TYPE RM LENGTH");
    return key;
}

const KeyFinder& reachKey()
{
    static const KeyFinder key("RIVER REACH=");
    return key;
}

const KeyFinder& nodeNameKey()
{
    static const KeyFinder key("NODE NAME=");
    return key;
}

// Whether the first bytes of a file are HEC-RAS's first line of a geometry
// file, "Geom Title=" (in any case, after a byte order mark if any).
bool startsWithGeometryTitle(std::string_view text)
{
    static const KeyFinder key("GEOM TITLE=");
    const std::string_view bom = "\xEF\xBB\xBF";
    if (text.substr(0, bom.size()) == bom)
        text.remove_prefix(bom.size());
    return key.matchesAt(text, 0);
}

} // namespace

// ---- Finding the files ----------------------------------------------------------

std::string ModelFileStem(const std::string& projectFileName)
{
    // The stem keeps its point: MODEL.prj -> MODEL.
    const size_t nameStart
        = projectFileName.find_last_of("/\\") == std::string::npos ? 0 : projectFileName.find_last_of("/\\") + 1;
    const size_t dot = projectFileName.rfind('.');
    return dot == std::string::npos || dot < nameStart ? projectFileName + "." : projectFileName.substr(0, dot + 1);
}

std::optional<std::string> FindModelFile(const std::string& projectFileName, const std::string& extension)
{
    return ModelFolder(projectFileName).find(extension);
}

ModelFolder::ModelFolder(const std::string& projectFileName)
    : m_projectFileName(projectFileName)
    , m_stem(ModelFileStem(projectFileName))
{
}

// The extensions come from the model's own files, so a path that leaves the
// project's folder, or a file of the folder that links to one elsewhere, is
// refused.
std::optional<std::string> ModelFolder::find(const std::string& extension) const
{
    const std::string path = m_stem + extension;
    if (extension.empty() || extension.find('\0') != std::string::npos)
        return std::nullopt;
    // An extension with a folder in it ("../x", "/x", "x\y") leads to
    // another folder than the project's.
    if (extension.find_first_of("/\\") != std::string::npos)
        RaiseError(path + " is outside the model folder");
    const fs::path p(path);

    std::error_code ec;
    std::optional<std::string> found;
    if (fs::is_regular_file(p, ec)) {
        found = path;
    } else {
        // Another letter case: the first file of the folder's listing whose
        // name differs only in case.
        const auto candidates = namesInFolder().find(UpperCase(p.filename().string()));
        if (candidates != m_names.end())
            for (const std::string& candidate : candidates->second) {
                const fs::path candidatePath = p.has_parent_path() ? p.parent_path() / candidate : fs::path(candidate);
                if (fs::is_regular_file(candidatePath, ec)) {
                    found = candidatePath.string();
                    break;
                }
            }
    }
    if (!found)
        return std::nullopt;
    // A link is followed only when it stays in the folder.
    if (!fs::is_symlink(*found, ec))
        return found;
    std::error_code targetError;
    std::error_code folderError;
    const fs::path target = fs::canonical(*found, targetError);
    const fs::path projectFolder = fs::path(m_projectFileName).parent_path();
    const fs::path folder = fs::canonical(projectFolder.empty() ? fs::path(".") : projectFolder, folderError);
    if (targetError || folderError || target.parent_path() != folder)
        RaiseError(*found + " is outside the model folder");
    return found;
}

const std::unordered_map<std::string, std::vector<std::string>>& ModelFolder::namesInFolder() const
{
    if (m_listed)
        return m_names;
    m_listed = true;
    const fs::path stem(m_stem);
    const fs::path folder = stem.has_parent_path() ? stem.parent_path() : fs::path(".");
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        m_names[UpperCase(name)].push_back(std::move(name));
    }
    return m_names;
}

THECRasGeometry::THECRasGeometry(const std::string& projectFileName)
    : THECRasGeometry(projectFileName, std::string())
{
}

THECRasGeometry::THECRasGeometry(const std::string& projectFileName, const std::string& planId)
    : m_projectFileName(projectFileName)
{
    std::error_code ec;
    if (!fs::exists(projectFileName, ec))
        RaiseError("Can not find the project file: " + projectFileName);
    requireRegularFile(projectFileName); // a folder or a fifo is refused before it is opened

    const std::string stem = ModelFileStem(projectFileName);

    // The plan chosen by its id, else the project's current plan.
    const std::string chosen = Trim(planId);
    const auto planExtension
        = chosen.empty() ? keyValue(readTextFile(projectFileName), "CURRENT PLAN=") : std::optional(chosen);
    if (!planExtension)
        RaiseError("Can not find the current plan information in project file");
    const ModelFolder folder(projectFileName);
    const auto plan = folder.find(*planExtension);
    if (!plan)
        RaiseError((chosen.empty() ? "Can not find the current plan file: " : "Can not find the plan file: ") + stem
            + *planExtension);
    m_planFileName = *plan;

    const auto geometryExtension = keyValue(readTextFile(m_planFileName), "GEOM FILE=");
    if (!geometryExtension)
        RaiseError("Can not find the geom file information in plan file: " + m_planFileName);
    const auto geometry = folder.find(*geometryExtension);
    if (!geometry)
        RaiseError("Can not find the geometry file: " + stem + *geometryExtension);
    m_geometryFileName = *geometry;

    // Running out of memory names the geometry file, not the project that
    // led to it.
    readingFile(m_geometryFileName, [this] { scan(); });
}

THECRasGeometry::THECRasGeometry(GeometryFileOnly, const std::string& geometryFileName)
    : m_geometryFileName(geometryFileName)
{
    std::error_code ec;
    if (!fs::exists(geometryFileName, ec))
        RaiseError("Can not find the geometry file: " + geometryFileName);
    requireRegularFile(geometryFileName);
    // Running out of memory names the geometry file, not the project that
    // led to it.
    readingFile(m_geometryFileName, [this] { scan(); });
}

THECRasGeometry THECRasGeometry::ForGeometryFile(const std::string& geometryFileName)
{
    return THECRasGeometry(GeometryFileOnly {}, geometryFileName);
}

// ---- Scanning ----------------------------------------------------------------------

// The file is read in large pieces cut at line ends, so that a geometry file
// of any size is scanned at about the speed of reading it; only the records'
// places in the file are kept. A line longer than a piece grows the buffer,
// never beyond what is left of the file, so that a file of one long line
// costs about twice its size at the most.
void THECRasGeometry::scan()
{
    // Kept open for the records read later (recordText).
    m_file = std::shared_ptr<std::FILE>(openInput(m_geometryFileName).release(), FileCloser {});
    std::FILE* f = m_file.get();
    std::error_code ec;
    const auto fileSize = fs::file_size(m_geometryFileName, ec);
    const bool sizeKnown = !ec;
    std::vector<char> buffer(
        sizeKnown ? std::clamp<std::size_t>(static_cast<std::size_t>(fileSize), 1, ScanChunk) : ScanChunk);
    // Room for every record a file of this size could hold: reserved memory
    // is only touched as it fills, and nothing is copied as the lists grow.
    const std::size_t room = sizeKnown ? static_cast<size_t>(fileSize / 256 + 16) : 0;
    m_sectionBegins.reserve(room);
    m_sectionStations.Reserve(room);
    size_t kept = 0; // bytes of an unfinished line carried to the next piece
    std::size_t base = 0; // file offset of buffer[0]
    ScanState state;
    bool titled = false; // the file starts with HEC-RAS's "Geom Title=" line
    for (;;) {
        if (kept == buffer.size() && !(sizeKnown && base + kept >= fileSize)) {
            // A line longer than the buffer.
            std::size_t grown = buffer.size() * 2;
            if (sizeKnown) {
                const auto left = static_cast<std::size_t>(fileSize) - base;
                grown = std::min(grown, std::max(buffer.size() + 1, left));
            }
            buffer.resize(grown);
        }
        const size_t got = std::fread(buffer.data() + kept, 1, buffer.size() - kept, f);
        const size_t length = kept + got;
        if (base == 0 && kept == 0)
            titled = startsWithGeometryTitle(std::string_view(buffer.data(), got));
        // The carried bytes hold no line end: only the new ones are searched.
        const size_t lastEnd = std::string_view(buffer.data() + kept, got).rfind('\n');
        const size_t usable = got == 0 ? length : (lastEnd == std::string_view::npos ? 0 : kept + lastEnd + 1);
        scanPiece(std::string_view(buffer.data(), usable), base, state);
        // HEC-RAS writes text: a NUL byte met before any record is a file of
        // another kind, refused before the rest of it is read. Only the
        // pieces up to the first record are looked at for it.
        if (noRecordYet() && std::memchr(buffer.data() + kept, '\0', got) != nullptr)
            RaiseError(m_geometryFileName + " is not a HEC-RAS geometry file");
        if (usable > 0)
            std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(usable),
                buffer.begin() + static_cast<std::ptrdiff_t>(length), buffer.begin());
        kept = length - usable;
        base += usable;
        if (got == 0)
            break;
    }
    if (std::ferror(f) != 0)
        RaiseError("Can not open file " + m_geometryFileName);
    m_fileEnd = base;
    // A file without a single record or reach is an empty model only when it
    // is one HEC-RAS began.
    if (noRecordYet() && !titled)
        RaiseError(m_geometryFileName + " is not a HEC-RAS geometry file");
}

bool THECRasGeometry::noRecordYet() const
{
    return m_sectionBegins.empty() && m_bridgeBegins.empty() && m_otherBegins.empty() && m_reachLines.empty();
}

void THECRasGeometry::scanPiece(std::string_view text, std::size_t base, ScanState& state)
{
    auto lineStart = [&](size_t pos) {
        const size_t nl = pos == 0 ? std::string_view::npos : text.rfind('\n', pos - 1);
        return nl == std::string_view::npos ? size_t { 0 } : nl + 1;
    };
    auto lineEnd = [&](size_t pos) {
        const size_t nl = text.find('\n', pos);
        return nl == std::string_view::npos ? text.size() : nl;
    };

    // Record lines, reach lines and node names.
    static const std::array<ScanKey, 3> keys { ScanKey { recordKey(), 1 }, ScanKey { reachKey(), 1 },
        ScanKey { nodeNameKey(), 6 } };
    constexpr std::size_t Reach = 1;
    constexpr std::size_t Name = 2;
    size_t taken = 0; // the end of the last line taken: no key starts again within it
    findKeys(text, keys, [&](size_t hit, std::size_t key) {
        if (hit < taken)
            return;
        const bool isName = key == Name;
        const bool isReach = key == Reach;
        const size_t begin = lineStart(hit);
        const size_t end = lineEnd(hit);
        taken = end;
        const std::string_view line = text.substr(begin, end - begin);

        if (isName) {
            // "Node Name=" starting a line of the open record names it; the
            // line ends no record.
            if (hit == begin && state.open
                && (m_recordNames.empty() || m_recordNames.back().begin != state.openBegin)) {
                m_recordNames.push_back({ state.openBegin, static_cast<int>(m_names.size()) });
                m_names.push_back(Trim(line.substr(nodeNameKey().size())));
            }
            return;
        }
        // Every record and reach line ends the record before it.
        state.open = false;
        if (isReach) {
            // A reach is known by its name; a name seen before (a file
            // built of repeated models) is the same reach.
            std::string label = reachLabel(line);
            const std::size_t hash = std::hash<std::string> {}(label);
            state.reach = -1;
            for (auto [at, last] = state.reachIndex.equal_range(hash); at != last && state.reach < 0; ++at)
                if (m_reaches[static_cast<size_t>(at->second)] == label)
                    state.reach = at->second;
            if (state.reach < 0) {
                state.reach = static_cast<int>(m_reaches.size());
                state.reachIndex.emplace(hash, state.reach);
                m_reaches.push_back(std::move(label));
            }
            m_reachLines.push_back({ base + begin, state.reach });
            return;
        }
        if (state.reach < 0) {
            // Records before any reach line: a reach without a name.
            m_reaches.emplace_back();
            state.reach = 0;
        }
        const RecordWords words = recordWords(line);
        // A type of one digit, as every type is, read without the general
        // number reading.
        const int type = words.type.size() == 1 && words.type[0] >= '0' && words.type[0] <= '9'
            ? words.type[0] - '0'
            : ParseInteger(words.type).value_or(0);
        // Most stations are the digits of a whole number, read directly.
        const std::optional<int> whole = wholeStationOf(words.station);
        const auto station = whole ? std::optional<double>(*whole) : stationOf(words.station);
        if (!station)
            RaiseError(m_geometryFileName + " line " + std::to_string(lineNumberAt(m_geometryFileName, base + begin))
                + ": Can not assign a double from " + UpperCase(words.station) + " ");
        if (state.firstRecordReach < 0)
            state.firstRecordReach = state.reach;
        m_severalReaches = m_severalReaches || state.reach != state.firstRecordReach;
        if (type == 1) {
            keepWrittenStation(m_sectionWritten, m_sectionBegins.size(), line, words.station, whole.has_value());
            m_sectionBegins.push_back(base + begin);
            m_sectionStations.Add(*station);
        } else if (type == 2 || type == 3) {
            keepWrittenStation(m_bridgeWritten, m_bridgeBegins.size(), line, words.station, whole.has_value());
            m_bridgeBegins.push_back(base + begin);
            m_bridgeTypes.push_back(static_cast<char>(type));
            m_bridgeStations.Add(*station);
        } else {
            m_otherBegins.push_back(base + begin);
            return;
        }
        state.open = true;
        state.openBegin = base + begin;
    });
}

// ---- Places of the records ---------------------------------------------------------

namespace {

// The first offset of a sorted list after Begin; none when there is none.
template <class List, class Offset>
std::optional<std::size_t> firstAfter(const List& list, std::size_t begin, Offset offset)
{
    const auto at = std::upper_bound(
        list.begin(), list.end(), begin, [&offset](std::size_t b, const auto& item) { return b < offset(item); });
    return at == list.end() ? std::nullopt : std::optional<std::size_t>(offset(*at));
}

} // namespace

int THECRasGeometry::blockAt(std::size_t begin) const
{
    const auto after = std::lower_bound(m_reachLines.begin(), m_reachLines.end(), begin,
        [](const ReachLine& line, std::size_t b) { return line.begin < b; });
    return static_cast<int>(after - m_reachLines.begin());
}

THECRasGeometry::RecordPlace THECRasGeometry::placeAt(std::size_t begin, int type) const
{
    RecordPlace place;
    place.begin = begin;
    place.type = type;
    // The record ends where the next record or reach line starts.
    place.end = m_fileEnd;
    const auto same = [](std::size_t offset) { return offset; };
    for (const auto next : { firstAfter(m_sectionBegins, begin, same), firstAfter(m_bridgeBegins, begin, same),
             firstAfter(m_otherBegins, begin, same),
             firstAfter(m_reachLines, begin, [](const ReachLine& line) { return line.begin; }) })
        if (next)
            place.end = std::min(place.end, *next);
    place.block = blockAt(begin);
    // Records before the first reach line are on the reach without a name.
    place.reach = place.block == 0 ? 0 : m_reachLines[static_cast<size_t>(place.block - 1)].reach;
    const auto named = std::lower_bound(m_recordNames.begin(), m_recordNames.end(), begin,
        [](const RecordName& n, std::size_t b) { return n.begin < b; });
    if (named != m_recordNames.end() && named->begin == begin)
        place.name = named->name;
    return place;
}

THECRasGeometry::RecordPlace THECRasGeometry::sectionPlace(int index) const
{
    m_sectionStations.Get(index); // the list's range error
    return placeAt(m_sectionBegins[static_cast<size_t>(index)], 1);
}

THECRasGeometry::RecordPlace THECRasGeometry::bridgePlace(int index) const
{
    m_bridgeStations.Get(index);
    return placeAt(m_bridgeBegins[static_cast<size_t>(index)], m_bridgeTypes[static_cast<size_t>(index)]);
}

std::string_view THECRasGeometry::recordText(const RecordPlace& place) const
{
    // The file the scan read, kept open: a record is read from the bytes
    // whose places the scan took, without opening the file again.
    const int fd = ::fileno(m_file.get());
    const std::size_t size = place.end - place.begin;
    if (m_record.size() < size)
        readingFile(m_geometryFileName, [&] { m_record.resize(size); });
    std::size_t got = 0;
    while (got < size) {
        const std::size_t at = place.begin + got;
        if (at > static_cast<std::size_t>(std::numeric_limits<off_t>::max()))
            RaiseError("Can not open file " + m_geometryFileName);
        const ssize_t n = ::pread(fd, m_record.data() + got, size - got, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            RaiseError("Can not open file " + m_geometryFileName + ": " + std::strerror(errno));
        if (n == 0)
            break; // the file is shorter than when it was scanned
        got += static_cast<std::size_t>(n);
    }
    return std::string_view(m_record.data(), got);
}

std::string THECRasGeometry::stationText(const StationsWritten& written, const TDoubleList& stations, int index) const
{
    const double station = stations.Get(index); // the list's range error
    if (!written.kept[static_cast<std::size_t>(index)]) {
        // Written as the digits of a whole number.
        char text[16];
        const auto last = std::to_chars(text, text + sizeof text, static_cast<long long>(station)).ptr;
        return std::string(text, last);
    }
    const auto at = std::lower_bound(written.texts.begin(), written.texts.end(), static_cast<std::uint32_t>(index),
        [](const WrittenStation& w, std::uint32_t i) { return w.index < i; });
    return m_stationTexts.substr(at->at, at->length);
}

std::string THECRasGeometry::SectionStationText(int index) const
{
    return stationText(m_sectionWritten, m_sectionStations, index);
}

std::string THECRasGeometry::BridgeStationText(int index) const
{
    return stationText(m_bridgeWritten, m_bridgeStations, index);
}

void THECRasGeometry::keepWrittenStation(
    StationsWritten& written, std::size_t index, std::string_view line, std::string_view word, bool whole)
{
    // A station written as the digits of a whole number is given back by
    // the number itself; only the others ("5.49*", "5.0", "-1", "007") are
    // kept as written.
    const std::string_view text = writtenStation(line, word);
    const bool keep = !whole || text.size() != word.size();
    written.kept.push_back(keep);
    if (!keep)
        return;
    if (m_stationTexts.size() + text.size() > std::numeric_limits<std::uint32_t>::max()
        || index > std::numeric_limits<std::uint32_t>::max())
        RaiseError("Can not read " + m_geometryFileName + ": too many river stations");
    written.texts.push_back({ static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(m_stationTexts.size()),
        static_cast<std::uint32_t>(text.size()) });
    m_stationTexts.append(text);
}

const std::string& THECRasGeometry::SectionReach(int index) const
{
    return m_reaches[static_cast<size_t>(sectionPlace(index).reach)];
}

const std::string& THECRasGeometry::BridgeReach(int index) const
{
    return m_reaches[static_cast<size_t>(bridgePlace(index).reach)];
}

const std::string& THECRasGeometry::SectionName(int index) const
{
    static const std::string none;
    const int name = sectionPlace(index).name;
    return name < 0 ? none : m_names[static_cast<size_t>(name)];
}

const std::string& THECRasGeometry::BridgeName(int index) const
{
    static const std::string none;
    const int name = bridgePlace(index).name;
    return name < 0 ? none : m_names[static_cast<size_t>(name)];
}

bool THECRasGeometry::BridgeIsCulvert(int index) const
{
    return bridgePlace(index).type == 2;
}

int THECRasGeometry::sectionNear(const RecordPlace& record, int step) const
{
    if (step == 0)
        return -1;
    // The sections after the record in the file are downstream of it, those
    // before it upstream; only those of its reach between the same "River
    // Reach=" lines count.
    const auto after = std::lower_bound(m_sectionBegins.begin(), m_sectionBegins.end(), record.begin);
    const auto next = static_cast<std::ptrdiff_t>(after - m_sectionBegins.begin());
    const std::ptrdiff_t index = step > 0 ? next + step - 1 : next + step;
    const bool found = index >= 0 && index < static_cast<std::ptrdiff_t>(m_sectionBegins.size())
        && blockAt(m_sectionBegins[static_cast<size_t>(index)]) == record.block;
    return found ? static_cast<int>(index) : -1;
}

int THECRasGeometry::SectionNearBridge(int bridgeNumber, int step) const
{
    if (bridgeNumber < 1 || bridgeNumber > static_cast<int>(m_bridgeBegins.size()))
        return -1;
    return sectionNear(bridgePlace(bridgeNumber - 1), step);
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
    return readSectionRecord(sectionPlace(index), m_sectionStations.Get(index));
}

HecRasSection THECRasGeometry::readSectionRecord(const RecordPlace& place, double station) const
{
    static const KeyFinder pointsKey("#STA/ELEV");
    static const KeyFinder mannKey("#MANN=");
    static const KeyFinder bankKey("BANK STA=");
    HecRasSection section;
    const std::string_view text = recordText(place);
    const RecordContext where(m_geometryFileName, text, place.begin, "the cross section", station);
    LineCursor lines(text);
    std::string_view line;
    lines.next(line); // the record line
    if (!lines.skipTo(pointsKey, line))
        stationNotFound(station);

    // Ground points: pairs of 8-character fields, five to a line.
    const int count = where.count(line, countWords(line), 2, "points");
    where.needLines(lines, filledLines(count, PointFieldsPerLine), count, "points");
    auto holds = [&] {
        where.fail(where.record() + " holds " + std::to_string(section.Points.Count()) + " of its "
            + std::to_string(count) + " points");
    };
    std::optional<double> previousElevation;
    const std::uint64_t pointLines = blockLines(count, PointFieldsPerLine);
    for (std::uint64_t l = 0; l < pointLines; ++l) {
        const std::string_view points = lines.nextOrEmpty();
        // The last line of a file cut off, shorter than its fields: only
        // whole pairs are read from it.
        const size_t fields = fieldsInLine(2 * std::int64_t { count }, 2 * PointFieldsPerLine, l);
        const bool cut = !lines.lineEnded() && points.size() < fields * FieldWidth;
        for (size_t i = 0; i < PointFieldsPerLine; ++i) {
            const size_t stationColumn = 2 * FieldWidth * i;
            const size_t elevationColumn = stationColumn + FieldWidth;
            if (cut && elevationColumn + FieldWidth > points.size())
                holds();
            const std::string_view stationField = fieldAt(points, stationColumn);
            if (isBlank(stationField))
                continue;
            const double x = where.number(points, stationField);
            // A pair cut off before its elevation repeats the one before.
            const double elevation = elevationColumn < points.size() || !previousElevation
                ? where.number(points, fieldAt(points, elevationColumn))
                : *previousElevation;
            previousElevation = elevation;
            section.Points.AddVertex(x, elevation);
        }
    }

    // A record that ends before its points (a file cut off) is refused, never
    // imported as a partial section.
    if (section.Points.Count() < count)
        holds();

    // Manning regions: (start station, n, 0), three regions to a line. A
    // section without a "#Mann=" line reads three regions after the line
    // that follows its points.
    std::string_view header;
    const bool counted = lines.next(header) && containsKey(header, mannKey);
    const int regions = counted ? where.count(header, countWords(header), 2, "Manning n regions") : 3;
    where.needLines(lines, counted ? filledLines(regions, RegionsPerLine) : 0, regions, "Manning n regions");
    std::vector<std::pair<double, double>> regionStartN;
    auto regionsEnd = [&] {
        where.fail("the Manning n values of " + where.record() + " end after " + std::to_string(regionStartN.size())
            + " of its " + std::to_string(regions) + " regions");
    };
    if (!counted && !lines.holdsLines(1))
        regionsEnd();
    const std::uint64_t mannLines = blockLines(3 * std::int64_t { regions }, MannFieldsPerLine);
    for (std::uint64_t l = 0; l < mannLines; ++l) {
        const std::string_view values = lines.nextOrEmpty();
        const size_t inLine = fieldsInLine(regions, RegionsPerLine, l);
        const bool cut = !lines.lineEnded() && values.size() < 3 * inLine * FieldWidth;
        for (size_t r = 0; r < inLine; ++r) {
            const size_t column = 3 * FieldWidth * r;
            if (cut && column + 3 * FieldWidth > values.size())
                regionsEnd();
            regionStartN.emplace_back(where.optionalNumber(values, fieldAt(values, column)).value_or(0.0),
                where.optionalNumber(values, fieldAt(values, column + FieldWidth)).value_or(0.0));
        }
    }
    auto regionStart = [&](size_t r) { return r < regionStartN.size() ? regionStartN[r].first : 0.0; };

    section.LeftBankSta = regionStart(1);
    section.RightBankSta = regionStart(2);
    while (lines.next(line)) {
        if (containsKey(line, bankKey)) {
            std::string values(line.substr(line.find('=') + 1));
            std::replace(values.begin(), values.end(), ',', ' ');
            section.LeftBankSta = where.doubleWord(line, values, 1);
            section.RightBankSta = where.doubleWord(line, values, 2);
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
    const double lastStation
        = section.Points.Count() > 0 ? section.Points.Vertex(section.Points.Count() - 1).X : section.RightBankSta;
    section.RiverStation = station;
    section.nLeft = nAt(firstStation);
    section.nChannel = nAt(section.LeftBankSta);
    section.nRight = nAt(section.RightBankSta);

    // The regions that reach into each zone: a region runs from its start to
    // the next region's start (the first from before the section, the last
    // beyond it).
    const double zoneEdges[] = { firstStation, section.LeftBankSta, section.RightBankSta, lastStation };
    for (size_t z = 0; z < 3; ++z) {
        std::vector<double>& values = section.nInZone[z];
        std::unordered_set<double> seen { nAt(zoneEdges[z]) };
        values.push_back(nAt(zoneEdges[z]));
        for (size_t r = 0; r < regionStartN.size(); ++r) {
            const double start = regionStartN[r].first;
            if (start > zoneEdges[z] + StationTolerance && start < zoneEdges[z + 1] - StationTolerance
                && seen.insert(regionStartN[r].second).second)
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

THECRasGeometry::RecordPlace THECRasGeometry::bridgeRecord(int bridgeNumber) const
{
    if (bridgeNumber < 1 || bridgeNumber > static_cast<int>(m_bridgeBegins.size()))
        RaiseError("Can not find the bridge/culvert data in : " + m_geometryFileName);
    return bridgePlace(bridgeNumber - 1);
}

HecRasBridge THECRasGeometry::readBridge(int bridgeNumber, bool downstream) const
{
    static const KeyFinder bridgeKey("BRIDGE CULVERT");
    auto notFound = [&] { RaiseError("Can not find the bridge/culvert data in : " + m_geometryFileName); };
    const RecordPlace record = bridgeRecord(bridgeNumber);
    const double station = m_bridgeStations.Get(bridgeNumber - 1);
    const std::string_view text = recordText(record);
    const RecordContext where(m_geometryFileName, text, record.begin,
        record.type == 2 ? "the deck of the culvert" : "the deck of the bridge", station);
    LineCursor lines(text);
    std::string_view line;
    if (!lines.skipTo(bridgeKey, line))
        notFound();

    lines.nextOrEmpty(); // "Deck Dist Width WeirC Skew NumUp NumDn ..."
    const std::string_view valuesLine = lines.nextOrEmpty();
    const std::string values = deckValueWords(valuesLine);
    const int numUp = where.count(valuesLine, values, 5, "upstream stations");
    const int numDn = where.count(valuesLine, values, 6, "downstream stations");
    const double weirCoefficient = where.doubleWord(valuesLine, values, 3);
    const double skew = where.doubleWord(valuesLine, values, 4);
    // Upstream side then downstream side, each three blocks of fields:
    // stations, high chords, low chords.
    where.needLines(lines, 3 * filledLines(numUp, DeckFieldsPerLine), numUp, "upstream stations");
    where.needLines(lines, 3 * blockLines(numUp, DeckFieldsPerLine) + 3 * filledLines(numDn, DeckFieldsPerLine), numDn,
        "downstream stations");
    if (downstream)
        lines.skip(3 * blockLines(numUp, DeckFieldsPerLine));

    const int count = downstream ? numDn : numUp;
    const std::uint64_t perBlock = blockLines(count, DeckFieldsPerLine);
    std::array<LineCursor, 3> blocks { lines, lines, lines };
    blocks[1].skip(perBlock);
    blocks[2] = blocks[1];
    blocks[2].skip(perBlock);
    static const char* const blockNames[] = { "stations", "high chords", "low chords" };
    struct DeckPoint {
        double station;
        double high;
        std::optional<double> low;
    };
    std::vector<DeckPoint> deck;
    for (std::uint64_t l = 0; l < perBlock; ++l) {
        const size_t inLine = fieldsInLine(count, DeckFieldsPerLine, l);
        std::array<std::string_view, 3> row;
        for (size_t b = 0; b < 3; ++b) {
            row[b] = blocks[b].nextOrEmpty();
            // The last line of a file cut off, shorter than its fields.
            if (!blocks[b].lineEnded() && row[b].size() < inLine * FieldWidth)
                where.fail(where.record() + " holds "
                    + std::to_string(l * DeckFieldsPerLine + row[b].size() / FieldWidth) + " of its "
                    + std::to_string(count) + (downstream ? " downstream " : " upstream ") + blockNames[b]);
        }
        for (size_t k = 0; k < inLine; ++k) {
            const size_t column = k * FieldWidth;
            const auto x = where.optionalNumber(row[0], fieldAt(row[0], column));
            if (!x)
                continue;
            deck.push_back({ *x, where.optionalNumber(row[1], fieldAt(row[1], column)).value_or(0.0),
                where.optionalNumber(row[2], fieldAt(row[2], column)) });
        }
    }

    // The cross section beside the deck on the bridge's reach: the next one
    // downstream, the one before upstream.
    const int sectionIndex = sectionNear(record, downstream ? 1 : -1);
    const bool found = sectionIndex >= 0;
    if (!found && downstream)
        RaiseError("Can not find the downstream section");
    if (!found)
        RaiseError("Index -1 out of bound"); // the section list's range error, as before the first entry

    HecRasBridge bridge;
    bridge.Skew = skew;
    bridge.WeirCoefficient = weirCoefficient;
    bridge.Section = ReadSectionAt(sectionIndex);
    const TVertList& ground = bridge.Section.Points;
    for (const DeckPoint& p : deck) {
        bridge.HighChord.AddVertex(p.station, p.high);
        // A blank low chord: the deck reaches the ground there. The value is
        // taken down to the hundredth the deck grid shows, never up, so that
        // the deck still rests on the ground and no sliver between deck and
        // ground counts as an opening.
        const double low
            = p.low ? *p.low : (ground.Count() >= 2 ? std::floor(ground.GetYAtX(1, p.station) * 100.0) / 100.0 : 0.0);
        bridge.LowChord.AddVertex(p.station, low);
    }
    return bridge;
}

// ---- Reading piers -------------------------------------------------------------------

namespace {

// The comma-separated values of a pier line after its "=", trimmed, a blank
// one as "0", as words ("  ,2250, 2 ,2250, 2 , 0" -> "0 2250 2 2250 2 0").
std::string pierValueWords(std::string_view values)
{
    std::string words;
    for (;;) {
        const size_t comma = values.find(',');
        const std::string value = Trim(values.substr(0, comma));
        words += (words.empty() ? "" : " ") + (value.empty() ? std::string("0") : value);
        if (comma == std::string_view::npos)
            return words;
        values.remove_prefix(comma + 1);
    }
}

} // namespace

double PierWidthAt(const HecRasPierSide& side, double elevation)
{
    if (side.Widths.empty())
        RaiseError("The pier at station " + stationText(side.Station) + " has no widths");
    std::vector<HecRasPierWidth> table = side.Widths;
    std::stable_sort(table.begin(), table.end(),
        [](const HecRasPierWidth& a, const HecRasPierWidth& b) { return a.Elevation < b.Elevation; });
    if (elevation <= table.front().Elevation)
        return table.front().Width;
    for (size_t i = 1; i < table.size(); ++i) {
        const HecRasPierWidth& low = table[i - 1];
        const HecRasPierWidth& high = table[i];
        if (elevation <= high.Elevation)
            return low.Width
                + (high.Width - low.Width) * (elevation - low.Elevation) / (high.Elevation - low.Elevation);
    }
    return table.back().Width;
}

std::vector<HecRasPier> THECRasGeometry::ReadPiers(int bridgeNumber) const
{
    static const KeyFinder pierKey("PIER SKEW, UPSTA & NUM, DNSTA & NUM=");
    const RecordPlace record = bridgeRecord(bridgeNumber);
    const double station = m_bridgeStations.Get(bridgeNumber - 1);
    const std::string_view text = recordText(record);
    LineCursor lines(text);
    std::string_view line;
    std::vector<HecRasPier> piers;
    while (lines.skipTo(pierKey, line)) {
        const std::string name = "pier " + std::to_string(piers.size() + 1) + " of the bridge";
        const RecordContext where(m_geometryFileName, text, record.begin, name.c_str(), station);
        const std::string words = pierValueWords(line.substr(line.find('=') + 1));
        HecRasPier pier;
        pier.Skew = where.doubleWord(line, words, 1);
        pier.Upstream.Station = where.doubleWord(line, words, 2);
        const int upCount = where.count(line, words, 3, "upstream widths");
        pier.Downstream.Station = where.doubleWord(line, words, 4);
        const int downCount = where.count(line, words, 5, "downstream widths");
        // Widths then elevations of each side, ten 8-character fields to a
        // line; a block of no fields takes no line.
        const std::uint64_t upLines = filledLines(upCount, DeckFieldsPerLine);
        where.needLines(lines, 2 * upLines, upCount, "upstream widths");
        where.needLines(
            lines, 2 * upLines + 2 * filledLines(downCount, DeckFieldsPerLine), downCount, "downstream widths");
        auto block = [&](int count, const char* things) {
            std::vector<double> values;
            for (std::uint64_t l = 0; l < filledLines(count, DeckFieldsPerLine); ++l) {
                const std::string_view fields = lines.nextOrEmpty();
                const size_t inLine = fieldsInLine(count, DeckFieldsPerLine, l);
                // The last line of a file cut off, shorter than its fields.
                if (!lines.lineEnded() && fields.size() < inLine * FieldWidth)
                    where.fail(where.record() + " holds "
                        + std::to_string(l * DeckFieldsPerLine + fields.size() / FieldWidth) + " of its "
                        + std::to_string(count) + " " + things);
                for (size_t k = 0; k < inLine; ++k)
                    values.push_back(where.number(fields, fieldAt(fields, k * FieldWidth)));
            }
            return values;
        };
        auto side = [&](HecRasPierSide& s, int count, const char* widthsName, const char* elevationsName) {
            const std::vector<double> widths = block(count, widthsName);
            const std::vector<double> elevations = block(count, elevationsName);
            for (size_t i = 0; i < widths.size(); ++i)
                s.Widths.push_back({ widths[i], elevations[i] });
        };
        side(pier.Upstream, upCount, "upstream widths", "upstream elevations");
        side(pier.Downstream, downCount, "downstream widths", "downstream elevations");
        piers.push_back(std::move(pier));
    }
    return piers;
}

} // namespace scour
