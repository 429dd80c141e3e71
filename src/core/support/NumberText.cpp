#include "support/NumberText.h"

#include "support/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace scour {

namespace {

// A finite non-negative value as its decimal digits: value = 0.d1d2d3... x 10^exp10.
struct DecimalDigits {
    char digits[48]; // significant digits, first one non-zero (none for zero)
    int count = 0;
    int exp10 = 0;
};

// The digits of Ax: the first Significant digits correctly rounded (the same
// digits as printf's "%.*e"), or with Significant 0 the shortest digits that
// read back as Ax (at most 17).
DecimalDigits toDigits(double ax, int significant)
{
    DecimalDigits d;
    if (ax == 0.0)
        return d;
    char buf[80];
    const std::to_chars_result res = significant > 0
        ? std::to_chars(buf, buf + sizeof buf - 1, ax, std::chars_format::scientific, significant - 1)
        : std::to_chars(buf, buf + sizeof buf - 1, ax, std::chars_format::scientific);
    *res.ptr = '\0';
    const char* e = std::strchr(buf, 'e');
    for (const char* p = buf; p < e; ++p)
        if (*p != '.')
            d.digits[d.count++] = *p;
    d.exp10 = std::atoi(e + 1) + 1;
    return d;
}

// Forty-one significant digits resolve every exact binary half that the
// program's formats can meet, so rounding on them matches rounding the exact
// binary value.
constexpr int ExactDigits = 41;
constexpr int ShortestDigits = 0;

// Keeps the first `keep` digits, rounding an exact half away from zero (a
// half is a 5 followed only by zeros: the binary value lies exactly there).
// `keep` may be 0 or negative (everything is dropped, possibly rounding up
// to one unit at position keep).
void roundDigits(DecimalDigits& d, int keep)
{
    if (d.count == 0)
        return;
    if (keep < 0) {
        d.count = 0;
        return;
    }
    if (keep >= d.count)
        return;
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            std::memmove(d.digits + 1, d.digits, static_cast<size_t>(d.count));
            d.digits[0] = '1';
            ++d.count;
            d.exp10 += 1;
        }
    }
    // Drop trailing zeros; they carry no information once rounded.
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
}

// Whether rounding the shortest digits D of a value at Keep gives what
// rounding its 41 exact digits gives. D lies within half a binary unit of
// the value, which is below 11.2 units of D's 17th significant digit for a
// normal double, and the 41 digits lie closer still. Both round alike unless
// a rounding boundary (the half of the place Keep) lies between them, so the
// exact path is needed only when D's tail beyond Keep, read to 17 digits, is
// within 12 units of that half. A power of ten may stand for a value just
// below it, with one exponent less (9.99...96 read as 1E1): exact path too.
bool fastRoundingHolds(const DecimalDigits& d, int keep)
{
    if (d.count == 0 || keep < 0)
        return true;
    if (keep > 15)
        return false;
    bool powerOfTen = d.digits[0] == '1';
    for (int i = 1; i < d.count && powerOfTen; ++i)
        powerOfTen = d.digits[i] == '0';
    if (powerOfTen)
        return false;
    std::uint64_t tail = 0, half = 5;
    for (int i = keep; i < 17; ++i) {
        tail = tail * 10 + static_cast<std::uint64_t>(i < d.count ? d.digits[i] - '0' : 0);
        if (i > keep)
            half *= 10;
    }
    const std::uint64_t distance = tail > half ? tail - half : half - tail;
    return distance > 12;
}

// The digits of Ax rounded at the place Keep(exp10) names, exactly as
// rounding the 41 exact digits would. Most values are settled on their
// shortest digits; the exact conversion runs only next to a rounding tie
// (or when Exact).
template <class KeepAt> DecimalDigits roundedDigits(double ax, KeepAt keepAt, bool exact)
{
    if (!exact && ax >= std::numeric_limits<double>::min()) {
        DecimalDigits d = toDigits(ax, ShortestDigits);
        const int keep = keepAt(d.exp10);
        if (fastRoundingHolds(d, keep)) {
            roundDigits(d, keep);
            return d;
        }
    }
    DecimalDigits d = toDigits(ax, ExactDigits);
    roundDigits(d, keepAt(d.exp10));
    return d;
}

std::string nonFinite(double x)
{
    if (std::isnan(x))
        return "NAN";
    return x < 0 ? "-INF" : "INF";
}

// Fixed notation by integer arithmetic, when that is sure to give the digits
// of the exact path: |X| x 10^Decimals, below 10^12, is computed within
// 1.2e-4 of the exact product, so unless its fraction lies within 0.001 of a
// half it rounds as the exact value does. False when unsure.
bool fixedByIntegers(double x, int decimals, std::string& out)
{
    static constexpr double Scale[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9 };
    if (decimals > 9)
        return false;
    const double scaled = std::fabs(x) * Scale[decimals];
    if (!(scaled < 1e12))
        return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 0.001)
        return false;
    std::uint64_t n = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    const bool negative = std::signbit(x) && n != 0;
    // Digits from the right: the decimals, the point, the whole part, the sign.
    char text[32];
    char* p = text + sizeof text;
    for (int i = 0; i < decimals; ++i) {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0)
        *--p = '.';
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    if (negative)
        *--p = '-';
    out.assign(p, static_cast<size_t>(text + sizeof text - p));
    return true;
}

std::string fixedNotation(double x, int decimals, bool exact)
{
    std::string fast;
    if (!exact && fixedByIntegers(x, decimals, fast))
        return fast;
    const DecimalDigits d = roundedDigits(
        std::fabs(x), [decimals](int exp10) { return exp10 + decimals; }, exact);
    std::string out;
    if (std::signbit(x) && d.count > 0)
        out.push_back('-');
    auto digitAt = [&](int pos) { // pos 1 = first digit after 10^exp10
        return (pos >= 1 && pos <= d.count) ? d.digits[pos - 1] : '0';
    };
    if (d.count == 0 || d.exp10 <= 0) {
        out.push_back('0');
    } else {
        for (int i = 1; i <= d.exp10; ++i)
            out.push_back(digitAt(i));
    }
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i)
            out.push_back(d.count == 0 ? '0' : digitAt(d.exp10 + i));
    }
    return out;
}

std::string generalNotation(double x, int precision, bool exact)
{
    if (precision < 1)
        precision = 1;
    const DecimalDigits d = roundedDigits(
        std::fabs(x), [precision](int) { return precision; }, exact);
    std::string out;
    if (d.count == 0)
        return "0";
    if (std::signbit(x))
        out.push_back('-');
    const int n = d.count;
    if (d.exp10 <= precision && std::fabs(x) >= 0.00001) {
        if (d.exp10 <= 0) {
            out += "0.";
            out.append(static_cast<size_t>(-d.exp10), '0');
            out.append(d.digits, static_cast<size_t>(n));
        } else {
            for (int i = 0; i < d.exp10; ++i)
                out.push_back(i < n ? d.digits[i] : '0');
            if (n > d.exp10) {
                out.push_back('.');
                out.append(d.digits + d.exp10, static_cast<size_t>(n - d.exp10));
            }
        }
    } else {
        out.push_back(d.digits[0]);
        if (n > 1) {
            out.push_back('.');
            out.append(d.digits + 1, static_cast<size_t>(n - 1));
        }
        out.push_back('E');
        out += std::to_string(d.exp10 - 1);
    }
    return out;
}

std::string formatNumber(int precision, int digits, double x, bool exact)
{
    if (!std::isfinite(x))
        return nonFinite(x);
    double limit = 1.0;
    for (int i = 0; i < precision - digits; ++i)
        limit *= 10.0;
    if (std::fabs(x) >= limit)
        return generalNotation(x, precision, exact);
    return fixedNotation(x, digits < 0 ? 0 : digits, exact);
}

thread_local bool g_padTruncated = false;

bool isBlankChar(char c)
{
    return c == ' ';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimSpaces(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

} // namespace

std::string FormatNumber(int precision, int digits, double x)
{
    return formatNumber(precision, digits, x, false);
}

std::string FormatNumberExact(int precision, int digits, double x)
{
    return formatNumber(precision, digits, x, true);
}

std::string FormatNumberTrim(int precision, int digits, double x)
{
    std::string s = FormatNumber(precision, digits, x);
    if (s.find('.') != std::string::npos && s.find('E') == std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        RemoveSpaces(s);
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    if (IsBlank(s))
        return "0";
    return s;
}

std::string CenterInStars(int width, const std::string& s)
{
    const int len = static_cast<int>(s.size());
    if (len > width - 2)
        return s;
    const int a = width - len;
    const int left = (a - 2) / 2;
    const int right = a - left - 2;
    return "*" + std::string(static_cast<size_t>(left), ' ') + s + std::string(static_cast<size_t>(right), ' ') + "*";
}

std::string PadRight(const std::string& s, int width)
{
    g_padTruncated = false;
    const int len = static_cast<int>(s.size());
    if (width > 0 && width < len) {
        g_padTruncated = true;
        return s.substr(0, static_cast<size_t>(width));
    }
    if (width > len)
        return s + std::string(static_cast<size_t>(width - len), ' ');
    return s;
}

std::string PadLeft(const std::string& s, int width)
{
    g_padTruncated = false;
    const int len = static_cast<int>(s.size());
    if (width > 0 && width < len) {
        g_padTruncated = true;
        return s.substr(0, static_cast<size_t>(width));
    }
    if (width > len)
        return std::string(static_cast<size_t>(width - len), ' ') + s;
    return s;
}

bool LastPadTruncated()
{
    return g_padTruncated;
}

std::optional<double> ParseDouble(std::string_view text)
{
    std::string_view t = trimSpaces(text);
    if (t.empty())
        return std::nullopt;
    bool negative = false;
    if (t.front() == '+' || t.front() == '-') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // Validate the whole grammar first: from_chars alone would accept "inf",
    // "nan" and stop silently at the first character it does not know.
    size_t i = 0;
    size_t mantissaDigits = 0;
    while (i < t.size() && isDigit(t[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small reads as zero (a typed 1E-400 means nothing else); too
        // large is not a number the program can use. The decimal magnitude
        // tells which: the place of the first non-zero digit plus the exponent.
        long magnitude = 0;
        bool seenPoint = false, seenDigit = false;
        size_t k = 0;
        for (; k < t.size() && t[k] != 'e' && t[k] != 'E'; ++k) {
            if (t[k] == '.') {
                seenPoint = true;
            } else if (!seenDigit && t[k] == '0') {
                if (seenPoint)
                    --magnitude;
            } else {
                seenDigit = true;
                if (!seenPoint)
                    ++magnitude;
            }
        }
        if (k < t.size()) {
            // strtol saturates an exponent of many digits; kept far from the
            // limits of long so that the sum cannot overflow.
            const long exponent = std::strtol(std::string(t.substr(k + 1)).c_str(), nullptr, 10);
            magnitude += std::clamp(exponent, -1000000L, 1000000L);
        }
        if (magnitude <= 0)
            return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != t.data() + t.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> ParseInteger(std::string_view text)
{
    std::string_view t = trimSpaces(text);
    if (t.empty())
        return std::nullopt;
    bool negative = false;
    if (t.front() == '+' || t.front() == '-') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty())
        return std::nullopt;
    for (char c : t)
        if (!isDigit(c))
            return std::nullopt;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || ptr != t.data() + t.size())
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

int WordCount(const std::string& s)
{
    int count = 0;
    char before = ' ';
    for (char c : s) {
        if (isBlankChar(before) && !isBlankChar(c))
            ++count;
        before = c;
    }
    return count;
}

int WordPosition(const std::string& s, int n)
{
    int count = 0;
    char before = ' ';
    for (size_t i = 0; i < s.size(); ++i) {
        if (isBlankChar(before) && !isBlankChar(s[i])) {
            ++count;
            if (count == n)
                return static_cast<int>(i) + 1;
        }
        before = s[i];
    }
    return 0;
}

std::string ExtractWord(const std::string& s, int n)
{
    if (n <= 0)
        n = 1;
    const int pos = WordPosition(s, n);
    if (pos == 0)
        return {};
    size_t start = static_cast<size_t>(pos - 1);
    size_t end = s.find(' ', start);
    if (end == std::string::npos)
        end = s.size();
    return s.substr(start, end - start);
}

int WordAsInteger(const std::string& s, int n)
{
    std::string word = ExtractWord(s, n);
    RemoveSpaces(word);
    if (word.empty())
        return 0;
    auto v = ParseInteger(word);
    if (!v)
        RaiseError("Can not assign an interger from " + word + " ");
    return *v;
}

double WordAsDouble(const std::string& s, int n)
{
    std::string word = ExtractWord(s, n);
    RemoveSpaces(word);
    if (word.empty())
        return 0.0;
    auto v = ParseDouble(word);
    if (!v)
        RaiseError("Can not assign a double from " + word + " ");
    return *v;
}

int WordAsHexOrInt(const std::string& s, int n)
{
    std::string word = ExtractWord(s, n);
    if (!word.empty() && word[0] == '0') {
        unsigned long long v = 0;
        auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v, 16);
        if (ec != std::errc() || ptr != word.data() + word.size() || v > 0xFFFFFFFFull)
            RaiseError("Can not assign an Hex interger from " + word + " ");
        return static_cast<int>(static_cast<std::uint32_t>(v));
    }
    if (!word.empty() && IsAllDigits(word)) {
        auto v = ParseInteger(word);
        if (!v)
            RaiseError("Can not assign an Hex interger from " + word + " ");
        return *v;
    }
    return 0;
}

bool IsBlank(const std::string& s)
{
    for (char c : s)
        if (c != ' ')
            return false;
    return true;
}

void RemoveSpaces(std::string& s)
{
    std::erase(s, ' ');
}

void ReplaceAll(const std::string& find, const std::string& replacement, std::string& s)
{
    if (find.empty() || s.empty())
        return;
    if (replacement.find(find) != std::string::npos) {
        // Repeating from the start would never end: replace in one pass.
        std::string out;
        size_t from = 0;
        for (size_t at = s.find(find); at != std::string::npos; at = s.find(find, from)) {
            out.append(s, from, at - from);
            out += replacement;
            from = at + find.size();
        }
        out.append(s, from, std::string::npos);
        s = std::move(out);
        return;
    }
    // The text before an occurrence holds none, so a new one can start at
    // most Find's length less one before the replacement: the search goes on
    // from there, which finds what a search from the start would, without
    // reading the text from its start again for every occurrence.
    for (size_t at = s.find(find); at != std::string::npos;) {
        s.replace(at, find.size(), replacement);
        at = s.find(find, at >= find.size() - 1 ? at - (find.size() - 1) : 0);
    }
}

int LastPos(const std::string& sub, const std::string& s)
{
    if (sub.empty() || sub.size() > s.size())
        return 0;
    size_t at = s.rfind(sub);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string SubString(const std::string& s, int from, int to)
{
    if (from < 1)
        from = 1;
    if (to > static_cast<int>(s.size()))
        to = static_cast<int>(s.size());
    if (to < from)
        return {};
    return s.substr(static_cast<size_t>(from - 1), static_cast<size_t>(to - from + 1));
}

void EnsureExtension(std::string& s, const std::string& ext)
{
    // Only the file name counts: a point in a folder name ("my.projects/")
    // is not an extension.
    const size_t slash = s.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (s.find('.', nameStart) == std::string::npos)
        s = Trim(s + "." + ext);
}

std::int64_t HexToInt(const std::string& s)
{
    // Digits beyond the sixteenth shift the first ones out, as a 64-bit
    // register does (unsigned arithmetic: no overflow).
    std::uint64_t value = 0;
    for (char c : s) {
        unsigned d = 0;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        value = value * 16 + d;
    }
    return static_cast<std::int64_t>(value);
}

int HexStrToInt(const std::string& s)
{
    std::string_view t = trimSpaces(s);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    unsigned long long v = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v, 16);
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size() || v > 0xFFFFFFFFull)
        RaiseError("Can not assign an Hex interger from " + s + " ");
    auto value = static_cast<int>(static_cast<std::uint32_t>(v));
    return negative ? -value : value;
}

bool IsAllDigits(const std::string& s)
{
    for (char c : s)
        if (!isDigit(c))
            return false;
    return true;
}

std::string Trim(std::string_view s)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

std::string UpperCase(std::string_view s)
{
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return u;
}

std::string ShortList(const std::vector<std::string>& items, std::size_t shown, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < shown; ++i) {
        if (i > 0)
            text += separator;
        text += items[i];
    }
    if (items.size() > shown)
        text += " and " + std::to_string(items.size() - shown) + " more";
    return text;
}

namespace {

// The length of the valid UTF-8 sequence at the start of Text; 0 when it
// does not start with one (a stray continuation byte, a sequence cut short,
// an overlong form, a surrogate, beyond U+10FFFF).
std::size_t utf8SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

std::string Utf8Text(std::string_view text)
{
    // Code page 1252 between 0x80 and 0x9F; the five bytes it leaves
    // undefined stay the control characters Latin-1 gives them.
    static constexpr char16_t Windows1252[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length > 0) {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
            continue;
        }
        const auto byte = static_cast<unsigned char>(text.front());
        appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? Windows1252[byte - 0x80] : byte);
        text.remove_prefix(1);
    }
    return out;
}

} // namespace scour

namespace scour {

std::vector<std::string> WrapWords(
    const std::string& text, int width, const std::string& first, const std::string& rest)
{
    std::vector<std::string> lines;
    std::string line = first;
    bool empty = true;
    for (int n = 1;; ++n) {
        const std::string word = ExtractWord(text, n);
        if (word.empty())
            break;
        if (!empty && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(line);
            line = rest;
            empty = true;
        }
        line += (empty ? "" : " ") + word;
        empty = false;
    }
    lines.push_back(line);
    return lines;
}

std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

bool SplitNameValue(std::string_view line, std::string& name, std::string& value)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    name = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    return true;
}

} // namespace scour
