/*
 * Turns the reader program's reply, either plan results or an error message, into bytes and back.
 * A reply is the magic text, a version byte and a kind byte ('R' or 'E'), then a body of counts,
 * texts and numbers, then an FNV-1a hash of everything before it, then the end mark.
 * decodeResultsReply checks the frame and the hash before Reader walks the body, and it rejects
 * any bytes left over. Counts and numbers are copied as raw bytes in the machine's own order, so
 * the writer and the decoder must share that order.
 */
#include "readers/ResultsTransfer.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace scour {

namespace {

constexpr std::string_view Magic = "SCOUR-RESULTS";
constexpr char Version = 1;
constexpr char ResultsKind = 'R';
constexpr char ErrorKind = 'E';
constexpr std::string_view EndMark = "END";
constexpr std::size_t HashSize = 8;
// The magic text's 13 bytes plus the version and kind bytes make 15 header bytes.
constexpr std::size_t HeaderSize = Magic.size() + 2;

// The values of one profile at one section, in the order they are sent.
constexpr std::size_t ValuesPerProfile = 5 + 7 * 3;

// 64-bit FNV-1a with its standard offset basis and prime; it makes a truncated or altered reply
// fail the decode.
std::uint64_t fnv1a(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

class Writer {
public:
    explicit Writer(char kind)
    {
        m_bytes.append(Magic);
        m_bytes.push_back(Version);
        m_bytes.push_back(kind);
    }

    // Reserves room for Bytes beyond what is already written, not a total size.
    void reserve(std::size_t bytes) { m_bytes.reserve(m_bytes.size() + bytes); }
    // Every count is 8 raw bytes, whatever the size of std::size_t.
    void count(std::uint64_t n) { raw(&n, sizeof n); }
    void text(const std::string& s)
    {
        count(s.size());
        m_bytes.append(s);
    }
    void number(double x) { raw(&x, sizeof x); }

    // The hash covers the header and the body, and the end mark follows it, so the decoder finds
    // the hash a fixed 11 bytes from the end.
    std::string finish()
    {
        const std::uint64_t hash = fnv1a(m_bytes);
        raw(&hash, sizeof hash);
        m_bytes.append(EndMark);
        // The bytes are moved out, so finish is called once per Writer.
        return std::move(m_bytes);
    }

private:
    void raw(const void* p, std::size_t size) { m_bytes.append(static_cast<const char*>(p), size); }

    std::string m_bytes;
};

// Reads a body; every read fails (false) rather than pass its end.
class Reader {
public:
    explicit Reader(std::string_view body)
        : m_body(body)
    {
    }

    bool count(std::uint64_t& n) { return raw(&n, sizeof n); }
    // A count of items of at least ItemBytes each, that the bytes left can
    // hold.
    bool count(std::uint64_t& n, std::size_t itemBytes) { return count(n) && n <= left() / itemBytes; }
    // A text is its length as a count, then its bytes; a length beyond the bytes left fails before
    // anything is copied.
    bool text(std::string& s)
    {
        std::uint64_t size = 0;
        if (!count(size) || size > left())
            return false;
        s.assign(m_body.substr(m_pos, static_cast<std::size_t>(size)));
        m_pos += static_cast<std::size_t>(size);
        return true;
    }
    bool number(double& x) { return raw(&x, sizeof x); }
    // decodeResultsReply calls this last, so a body longer than its contents fails.
    bool atEnd() const { return m_pos == m_body.size(); }

private:
    std::size_t left() const { return m_body.size() - m_pos; }
    bool raw(void* p, std::size_t size)
    {
        if (size > left())
            return false;
        std::memcpy(p, m_body.data() + m_pos, size);
        m_pos += size;
        return true;
    }

    std::string_view m_body;
    std::size_t m_pos = 0;
};

// The values of a profile in the order they are sent.
template <class Visit> void eachValue(ProfileValues& v, Visit visit)
{
    visit(v.waterSurface);
    visit(v.energyGrade);
    visit(v.energySlope);
    visit(v.totalFlow);
    visit(v.totalShear);
    for (ZoneValues* zone :
        { &v.flow, &v.flowArea, &v.topWidth, &v.hydraulicDepth, &v.velocity, &v.manningN, &v.conveyance })
        for (double& x : zone->values)
            visit(x);
}

// Reads in the order encodeResultsReply writes. Each count is checked against the bytes left
// before resize allocates. A profile name takes at least its 8-byte length. A section takes at
// least four lengths and its values: with 2 profiles that is 32 + 2·26·8 = 448 bytes, and with no
// profiles it is still 32.
bool readResults(Reader& in, PlanResults& results)
{
    if (!in.text(results.unitsSystem) || !in.text(results.planTitle) || !in.text(results.geometryFile))
        return false;
    std::uint64_t profiles = 0;
    if (!in.count(profiles, sizeof(std::uint64_t)))
        return false;
    results.profileNames.resize(static_cast<std::size_t>(profiles));
    for (std::string& name : results.profileNames)
        if (!in.text(name))
            return false;
    // A section takes its four texts and its values.
    const std::size_t sectionBytes = 4 * sizeof(std::uint64_t) + profiles * ValuesPerProfile * sizeof(double);
    std::uint64_t sections = 0;
    if (!in.count(sections, sectionBytes))
        return false;
    results.sections.resize(static_cast<std::size_t>(sections));
    for (SectionResults& s : results.sections) {
        if (!in.text(s.river) || !in.text(s.reach) || !in.text(s.station) || !in.text(s.name))
            return false;
        s.profiles.resize(static_cast<std::size_t>(profiles));
        bool whole = true;
        for (ProfileValues& v : s.profiles)
            eachValue(v, [&](double& x) { whole = whole && in.number(x); });
        if (!whole)
            return false;
    }
    return true;
}

} // namespace

std::string encodeResultsReply(const PlanResults& results)
{
    Writer out(ResultsKind);
    // This is only an estimate for reserve; the 1024 spare bytes are for the titles and names it
    // leaves out.
    std::size_t size = 0;
    for (const SectionResults& s : results.sections)
        size += 4 * sizeof(std::uint64_t) + s.river.size() + s.reach.size() + s.station.size() + s.name.size()
            + s.profiles.size() * ValuesPerProfile * sizeof(double);
    out.reserve(size + 1024);
    out.text(results.unitsSystem);
    out.text(results.planTitle);
    out.text(results.geometryFile);
    out.count(results.profileNames.size());
    for (const std::string& name : results.profileNames)
        out.text(name);
    out.count(results.sections.size());
    for (const SectionResults& s : results.sections) {
        out.text(s.river);
        out.text(s.reach);
        out.text(s.station);
        out.text(s.name);
        // Every section holds a value set for each profile name: the
        // reader of the reply relies on it.
        for (std::size_t p = 0; p < results.profileNames.size(); ++p) {
            // A section with fewer value sets than profile names is padded with default values,
            // and any sets beyond the names are dropped.
            ProfileValues v = p < s.profiles.size() ? s.profiles[p] : ProfileValues {};
            eachValue(v, [&](double& x) { out.number(x); });
        }
    }
    return out.finish();
}

std::string encodeErrorReply(const std::string& message)
{
    Writer out(ErrorKind);
    out.text(message);
    return out.finish();
}

std::optional<ResultsReply> decodeResultsReply(std::string_view bytes)
{
    // The shortest frame is the header, the hash and the end mark: 15 + 8 + 3 = 26 bytes.
    if (bytes.size() < HeaderSize + HashSize + EndMark.size() || bytes.substr(0, Magic.size()) != Magic
        || bytes[Magic.size()] != Version || bytes.substr(bytes.size() - EndMark.size()) != EndMark)
        return std::nullopt;
    const std::size_t hashAt = bytes.size() - EndMark.size() - HashSize;
    std::uint64_t hash = 0;
    std::memcpy(&hash, bytes.data() + hashAt, HashSize);
    if (hash != fnv1a(bytes.substr(0, hashAt)))
        return std::nullopt;

    Reader in(bytes.substr(HeaderSize, hashAt - HeaderSize));
    ResultsReply reply;
    switch (bytes[Magic.size() + 1]) {
    case ErrorKind:
        // An empty message is refused, so an error reply always carries words for
        // readPlanResultsWith to raise.
        if (!in.text(reply.error) || reply.error.empty())
            return std::nullopt;
        break;
    case ResultsKind:
        // A present `results` is what marks the reply as results rather than an error.
        reply.results.emplace();
        if (!readResults(in, *reply.results))
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }
    if (!in.atEnd())
        return std::nullopt;
    return reply;
}

} // namespace scour
