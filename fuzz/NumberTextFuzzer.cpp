// Number and word parsers of the input fields and files. Every accepted
// number must equal what the C library reads from the same text; the word
// functions must agree with each other; the fast number formatting must give
// the exact path's text for any double and format; names converted to UTF-8
// must be UTF-8.

#include "FuzzSupport.h"

#include "support/Error.h"
#include "support/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace scour;

namespace {

void checkNumbers(const std::string& s)
{
    const std::string trimmed = Trim(s);
    if (const std::optional<double> x = ParseDouble(s)) {
        errno = 0;
        char* end = nullptr;
        const double reference = std::strtod(trimmed.c_str(), &end);
        if (!(*x == reference || (errno == ERANGE && *x == 0.0)))
            scour_fuzz::fail("ParseDouble differs from strtod for", "'" + s + "'");
    }
    if (const std::optional<int> n = ParseInteger(s)) {
        errno = 0;
        const long reference = std::strtol(trimmed.c_str(), nullptr, 10);
        if (errno == ERANGE || reference != *n)
            scour_fuzz::fail("ParseInteger differs from strtol for", "'" + s + "'");
    }
}

void checkWords(const std::string& s)
{
    // The first words, the last ones and the one beyond them: every word
    // function walks the text from its start, so checking all of a text of
    // thousands of words would spend the run on one input.
    const int count = WordCount(s);
    for (int n = 1; n <= count + 1; n = (n == 8 && count > 10) ? count - 1 : n + 1) {
        const std::string word = ExtractWord(s, n);
        const int position = WordPosition(s, n);
        if (n <= count) {
            if (word.empty() || word.find(' ') != std::string::npos || position < 1
                || s.compare(static_cast<size_t>(position - 1), word.size(), word) != 0)
                scour_fuzz::fail("word functions disagree on", "'" + s + "' word " + std::to_string(n));
        } else if (!word.empty() || position != 0) {
            scour_fuzz::fail("a word beyond the last one in", "'" + s + "'");
        }
        try {
            (void)WordAsInteger(s, n);
        } catch (const Error&) {
        }
        try {
            (void)WordAsDouble(s, n);
        } catch (const Error&) {
        }
        try {
            (void)WordAsHexOrInt(s, n);
        } catch (const Error&) {
        }
    }
    try {
        (void)HexStrToInt(s);
    } catch (const Error&) {
    }
    (void)HexToInt(s);
}

void checkFormatting(const std::uint8_t* data, std::size_t size)
{
    if (size < 10)
        return;
    double x;
    std::memcpy(&x, data, sizeof x);
    const int precision = 1 + data[8] % 20;
    const int digits = data[9] % 12;
    const std::string fast = FormatNumber(precision, digits, x);
    const std::string exact = FormatNumberExact(precision, digits, x);
    if (fast != exact)
        scour_fuzz::fail("FormatNumber differs from the exact path:", fast + " / " + exact);
    const std::string trimmed = FormatNumberTrim(precision, digits, x);
    if (std::fabs(x) < 1e300 && !ParseDouble(trimmed)) // rounding may carry past the largest double
        scour_fuzz::fail("a formatted number does not read back:", trimmed);
    (void)PadLeft(trimmed, digits);
    (void)CenterInStars(precision, trimmed);
}

// Names to UTF-8: what comes out is UTF-8 (it passes unchanged a second
// time), and a text that is UTF-8 already is left as it is.
void checkUtf8(const std::string& s)
{
    const std::string utf8 = Utf8Text(s);
    if (Utf8Text(utf8) != utf8)
        scour_fuzz::fail("Utf8Text gave what is not UTF-8 for", "'" + s + "'");
    const bool ascii = std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if ((ascii && utf8 != s) || utf8.size() < s.size())
        scour_fuzz::fail("Utf8Text lost or changed bytes of", "'" + s + "'");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string s(reinterpret_cast<const char*>(data), size);
    checkNumbers(s);
    checkWords(s);
    checkFormatting(data, size);
    checkUtf8(s);
    std::string copy = s;
    RemoveSpaces(copy);
    ReplaceAll("ab", "b", copy);
    EnsureExtension(copy, "scf");
    (void)LastPos("a", s);
    (void)SubString(s, size > 0 ? data[0] % 40 - 5 : 0, size > 1 ? data[1] % 40 - 5 : 0);
    return 0;
}
