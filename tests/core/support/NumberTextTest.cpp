#include "support/NumberText.h"
#include "support/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace scour;

namespace {

struct FormatCase {
    int precision;
    int digits;
    double x;
    const char* text;
    const char* trimmed;
};

const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(FormatNumber, FixedAndGeneralNotation)
{
    const FormatCase cases[] = {
        { 10, 2, 3.14159, "3.14", "3.14" },
        { 10, 2, 0.0, "0.00", "0" },
        { 10, 2, 123456789.5, "123456789.5", "123456789.5" },
        { 12, 5, 0.0012, "0.00120", "0.0012" },
        { 12, 4, 1000.0, "1000.0000", "1000" },
        { 12, 4, 2150.5, "2150.5000", "2150.5" },
        { 12, 4, 0.035, "0.0350", "0.035" },
        { 12, 4, 0.08, "0.0800", "0.08" },
        { 12, 4, 0.0, "0.0000", "0" },
        // An exact binary half rounds away from zero; 1.0005 lies below its half.
        { 10, 2, 0.125, "0.13", "0.13" },
        { 10, 2, -0.125, "-0.13", "-0.13" },
        { 10, 3, 1.0005, "1.000", "1" },
        { 10, 2, 2.675, "2.67", "2.67" }, // binary value 2.67499999...
        { 10, 2, 0.995, "0.99", "0.99" }, // binary value 0.99499999...
        { 10, 2, 0.996, "1.00", "1" },
        { 10, 2, 99999999.996, "100000000.00", "100000000" },
        // A value that rounds to zero has no minus sign.
        { 10, 2, -0.001, "0.00", "0" },
        { 10, 2, -0.0, "0.00", "0" },
        { 10, 2, -12.5, "-12.50", "-12.5" },
        { 10, 0, 7.5, "8", "8" },
        // General notation: at most Precision significant digits.
        { 10, 2, 1.5e15, "1.5E15", "1.5E15" },
        { 10, 2, -1.23456789e11, "-1.23456789E11", "-1.23456789E11" },
        { 10, 2, 1.5e10, "1.5E10", "1.5E10" },
        { 12, 4, 1.5e10, "15000000000", "15000000000" },
        { 10, 2, 1e8, "100000000", "100000000" },
        { 10, 2, 1234567890123.0, "1.23456789E12", "1.23456789E12" },
        { 10, 2, 12345678901.0, "1.23456789E10", "1.23456789E10" },
        // Precision below Digits: every value below 1 is fixed.
        { 2, 4, 0.000012, "0.0000", "0" },
        { 3, 1, 1234.5, "1.23E3", "1.23E3" },
        // Non-finite values.
        { 10, 2, kInf, "INF", "INF" },
        { 10, 2, -kInf, "-INF", "-INF" },
        { 10, 2, kNan, "NAN", "NAN" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(FormatNumber(c.precision, c.digits, c.x), c.text);
        EXPECT_EQ(FormatNumberTrim(c.precision, c.digits, c.x), c.trimmed);
    }
}

TEST(FormatNumber, GeneralNotationRoundsToPrecision)
{
    // 1234567890123 has 13 digits: rounded to 10 significant digits, the
    // trailing zero of the mantissa is dropped.
    EXPECT_EQ(FormatNumber(10, 2, 1234567890500.0), "1.234567891E12");
    EXPECT_EQ(FormatNumber(10, 2, 9999999999.6), "1E10");
}

TEST(TextHelpers, PadCenterAndPositions)
{
    EXPECT_EQ(CenterInStars(10, "ABC"), "*  ABC   *");
    EXPECT_EQ(CenterInStars(5, "ABCD"), "ABCD");
    EXPECT_EQ(CenterInStars(5, "ABC"), "*ABC*");

    EXPECT_EQ(PadRight("abc", 5), "abc  ");
    EXPECT_FALSE(LastPadTruncated());
    EXPECT_EQ(PadRight("abcdef", 4), "abcd");
    EXPECT_TRUE(LastPadTruncated());
    EXPECT_EQ(PadLeft("abc", 5), "  abc");
    EXPECT_FALSE(LastPadTruncated());
    EXPECT_EQ(PadLeft("abcdef", 2), "ab");
    EXPECT_TRUE(LastPadTruncated());
    EXPECT_EQ(PadRight("abc", 0), "abc");
    EXPECT_EQ(PadLeft("abc", -3), "abc");

    EXPECT_EQ(LastPos(".", "a.b.c"), 4);
    EXPECT_EQ(LastPos("x", "a.b.c"), 0);
    EXPECT_EQ(SubString("abcdef", 2, 4), "bcd");
    EXPECT_EQ(SubString("abcdef", 4, 2), "");
    EXPECT_TRUE(IsBlank("   "));
    EXPECT_TRUE(IsBlank(""));
    EXPECT_FALSE(IsBlank(" a "));
    EXPECT_TRUE(IsAllDigits(""));
    EXPECT_TRUE(IsAllDigits("0123"));
    EXPECT_FALSE(IsAllDigits("12a"));
}

TEST(TextHelpers, ReplaceAllRepeatsFromTheStart)
{
    struct Case {
        std::string text, find, replacement, expected;
    };
    const Case cases[] = {
        { "1,,,2", ",,", ",0,", "1,0,0,2" },
        { "", "a", "b", "" },
        { "abc", "", "x", "abc" },
        // A replacement holding the text it replaces would repeat forever;
        // it is done in one pass instead.
        { "a-a", "a", "aa", "aa-aa" },
        // A replacement that makes a new occurrence before it is replaced
        // again, as a search from the start would.
        { "aaaab", "aa", "a", "ab" },
        { "xaab", "ab", "b", "xb" },
        // A megabyte of separators (a hostile rock file line) is one pass,
        // not a search from the start for every one of them.
        { std::string(size_t { 1 } << 20, ':'), ":", " ", std::string(size_t { 1 } << 20, ' ') },
    };
    for (const Case& c : cases) {
        std::string s = c.text;
        ReplaceAll(c.find, c.replacement, s);
        EXPECT_EQ(s, c.expected) << c.text.substr(0, 20) << " / " << c.find;
    }
}

TEST(TextHelpers, EnsureExtensionAndHex)
{
    const std::pair<std::string, std::string> names[] = {
        { " bridge ", "bridge .scf" },
        { "bridge", "bridge.scf" },
        { "my.bridge", "my.bridge" },
        // A point in a folder name is not an extension.
        { "/home/eng/my.projects/bridge", "/home/eng/my.projects/bridge.scf" },
        { "/home/eng/my.projects/bridge.old", "/home/eng/my.projects/bridge.old" },
    };
    for (const auto& [typed, want] : names) {
        std::string name = typed;
        EnsureExtension(name, "scf");
        EXPECT_EQ(name, want);
    }

    EXPECT_EQ(HexToInt("FF"), 255);
    EXPECT_EQ(HexToInt("1G"), 16); // G adds nothing but takes a digit place
    EXPECT_EQ(HexToInt("ff"), 0); // lower case letters are not digits here
    // More than sixteen digits shift the first ones out (no overflow).
    EXPECT_EQ(HexToInt("FFFFFFFFFFFFFFFF"), -1);
    EXPECT_EQ(HexToInt("123456789ABCDEF0123"), static_cast<std::int64_t>(0x456789ABCDEF0123ULL));
    EXPECT_EQ(HexStrToInt("ff"), 255);
    EXPECT_THROW(HexStrToInt("xyz"), Error);
}

TEST(Words, CountPositionAndExtract)
{
    EXPECT_EQ(WordCount(""), 0);
    EXPECT_EQ(WordCount("   a    b   "), 2);
    EXPECT_EQ(WordCount("a,b\tc"), 1); // only the space separates words
    EXPECT_EQ(WordPosition("  ab cd", 2), 6);
    EXPECT_EQ(WordPosition("ab", 2), 0);
    EXPECT_EQ(ExtractWord("TYPE RM LENGTH", 5), "");
    EXPECT_EQ(ExtractWord("TYPE RM LENGTH", 0), "TYPE");
    EXPECT_EQ(ExtractWord("TYPE RM LENGTH", 3), "LENGTH");
    EXPECT_EQ(WordAsDouble("TYPE RM LENGTH", 5), 0.0);
    EXPECT_EQ(WordAsDouble("x 1.5e2", 2), 150.0);
    EXPECT_EQ(WordAsInteger("a -12", 2), -12);
    EXPECT_EQ(WordAsHexOrInt("x 0FF", 2), 255);
    EXPECT_EQ(WordAsHexOrInt("x 42", 2), 42);
    EXPECT_EQ(WordAsHexOrInt("x A1", 2), 0);
}

TEST(Words, ParseFailuresCarryTheWord)
{
    auto messageOf = [](auto f) {
        try {
            f();
        } catch (const Error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf([] { WordAsInteger("a 12.5", 2); }), "Can not assign an interger from 12.5 ");
    EXPECT_EQ(messageOf([] { WordAsDouble("a 1,5", 2); }), "Can not assign a double from 1,5 ");
    EXPECT_EQ(messageOf([] { WordAsHexOrInt("a 0XZ", 2); }), "Can not assign an Hex interger from 0XZ ");
}

TEST(ParseNumbers, FieldGrammar)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        { "1.5", true, 1.5 },
        { "  -2.25 ", true, -2.25 },
        { "+3", true, 3.0 },
        { ".5", true, 0.5 },
        { "5.", true, 5.0 },
        { "1.5E3", true, 1500.0 },
        { "2e-4", true, 2e-4 },
        { "1e+2", true, 100.0 },
        { "1E-400", true, 0.0 },
        { "", false, 0 },
        { "   ", false, 0 },
        { ".", false, 0 },
        { "-", false, 0 },
        { "inf", false, 0 },
        { "nan", false, 0 },
        { "0x10", false, 0 },
        { "1,5", false, 0 },
        { "1\t", false, 0 },
        { "1e", false, 0 },
        { "1.2.3", false, 0 },
        { "1 2", false, 0 },
        { "1e999", false, 0 },
        { "0.001e-400", true, 0.0 },
        { "12e308", false, 0 },
        { "e5", false, 0 },
        { "--1", false, 0 },
        // Exponents beyond the range of a long integer.
        { "1e99999999999999999999", false, 0 },
        { "1e-99999999999999999999", true, 0.0 },
        { "0.0001e99999999999999999999", false, 0 },
        { "123e-99999999999999999999", true, 0.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto v = ParseDouble(c.text);
        ASSERT_EQ(v.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*v, c.value);
        }
    }

    EXPECT_EQ(ParseInteger(" 42 "), 42);
    EXPECT_EQ(ParseInteger("-7"), -7);
    EXPECT_FALSE(ParseInteger("4.0"));
    EXPECT_FALSE(ParseInteger("99999999999"));
    EXPECT_FALSE(ParseInteger("+"));
}

// FormatNumber settles most values on their shortest digits and takes the exact 41-digit
// conversion only next to a rounding tie; every text must equal the exact
// path's. Random values of every magnitude, decimal halves at every place
// (most are not exact in binary and lie a hair beside the tie) with sixteen
// binary neighbours on each side, exact binary halves and values next to
// powers of ten.
TEST(FormatNumber, FastDigitsMatchTheExactConversion)
{
    const int formats[][2] = { { 10, 0 }, { 10, 2 }, { 10, 3 }, { 10, 4 }, { 12, 2 }, { 12, 4 }, { 12, 5 }, { 15, 4 },
        { 18, 6 }, { 2, 4 }, { 3, 1 }, { 1, 0 }, { 16, 2 }, { 17, 3 } };
    std::mt19937_64 rng(19930411);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 16);
    std::uniform_int_distribution<int> place(0, 12);
    std::uniform_int_distribution<long long> digits(0, 999999999999LL);
    std::vector<double> values;
    // V and its sixteen binary neighbours on each side.
    auto withNeighbours = [&values](double v) {
        double below = v, above = v;
        values.push_back(v);
        for (int step = 0; step < 16; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
            values.push_back(below);
            values.push_back(above);
        }
    };
    for (int i = 0; i < 3000; ++i) {
        const double x = mantissa(rng) * std::pow(10.0, exponent(rng));
        values.push_back(x);
        // A decimal half at some place: k + 0.5 units of 10^-p.
        const int p = place(rng);
        withNeighbours((static_cast<double>(digits(rng) % 100000000) + 0.5) / std::pow(10.0, p));
        // An exact binary half: an odd number of 2^-q.
        values.push_back(std::ldexp(static_cast<double>(2 * (digits(rng) % 1000000) + 1), -place(rng) - 1));
    }
    for (int e = -12; e <= 20; ++e) {
        withNeighbours(std::pow(10.0, e));
        values.push_back(std::pow(10.0, e) * 0.9999999999995);
    }
    for (double v : values)
        for (double x : { v, -v })
            for (const auto& f : formats) {
                const std::string exact = FormatNumberExact(f[0], f[1], x);
                ASSERT_EQ(FormatNumber(f[0], f[1], x), exact)
                    << "x=" << std::hexfloat << x << " format " << f[0] << "," << f[1];
            }
}

// Names read from HEC-RAS files, to UTF-8: valid UTF-8 as it is, every other
// byte as Windows-1252.
TEST(TextHelpers, Utf8TextOfWindowsAndUtf8Names)
{
    const std::pair<std::string, std::string> cases[] = {
        { "Fall River", "Fall River" },
        { "Rivi\xE8re", "Rivi\xC3\xA8re" }, // Latin-1
        { "Rivi\xC3\xA8re", "Rivi\xC3\xA8re" }, // already UTF-8
        { "\x80 \x93q\x94 \x81", "\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xC2\x81" }, // 1252's euro and quotes
        { "\xF0\x9F\x8C\x8A", "\xF0\x9F\x8C\x8A" }, // four bytes
        { "end \xC3", "end \xC3\x83" }, // a sequence cut short
        { "\xC0\xAF", "\xC3\x80\xC2\xAF" }, // overlong
        { "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC" }, // a surrogate
        { "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC" }, // beyond U+10FFFF
        { std::string("a\0b", 3), std::string("a\0b", 3) },
    };
    for (const auto& [text, utf8] : cases)
        EXPECT_EQ(Utf8Text(text), utf8) << text;
}

TEST(TextHelpers, ShortListCountsWhatItLeavesOut)
{
    const std::vector<std::string> three { "p01", "p02", "p03" };
    EXPECT_EQ(ShortList({}, 2), "");
    EXPECT_EQ(ShortList(three, 3), "p01, p02, p03");
    EXPECT_EQ(ShortList(three, 2), "p01, p02 and 1 more");
    EXPECT_EQ(ShortList(three, 1, "; "), "p01 and 2 more");
}
