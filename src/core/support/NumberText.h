#pragma once
// Number texts and words of text lines, in the program's own conventions, so
// that the same value looks the same in every field, grid, report and file.
//
// Numbers are written and read with a point as the decimal separator whatever
// the desktop locale. Non-finite values are written "INF", "-INF" and "NAN".
// Positions in texts are counted from 1, as in the program's messages.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scour {

// X in fixed notation with exactly Digits decimals when abs(X) is below
// 10^(Precision - Digits), else in general notation with at most Precision
// significant digits (plain decimal when it fits, else mantissa "E" exponent,
// such as 1.5E15). Fixed notation rounds an exact binary half away from zero;
// a value that rounds to zero carries no minus sign.
std::string FormatNumber(int precision, int digits, double x);
// FormatNumber always through the exact 41-digit conversion of X (FormatNumber
// takes it only next to a rounding tie); the reference its tests compare with.
std::string FormatNumberExact(int precision, int digits, double x);

// FormatNumber, then trailing zeros of the fraction and a trailing point
// removed ("0" when nothing is left). An exponent is never trimmed.
std::string FormatNumberTrim(int precision, int digits, double x);

// S centred between two "*" in a text of exactly Width characters; S itself
// when it is longer than Width - 2.
std::string CenterInStars(int width, const std::string& s);

// S cut to Width characters, or filled with spaces to Width (on the right or
// on the left). Width <= 0 returns S. LastPadTruncated() tells whether the
// last call of either cut its text.
std::string PadRight(const std::string& s, int width);
std::string PadLeft(const std::string& s, int width);
bool LastPadTruncated();

// Text to number, the rule of every input field: optional blanks, optional
// sign, digits with an optional point (".5" and "5." are numbers), optional
// exponent, optional blanks. "inf", "nan", hexadecimal, commas and tabs are
// not numbers; nor is a value beyond the range of a double.
std::optional<double> ParseDouble(std::string_view text);
// Optional blanks, optional sign, digits, optional blanks; within 32 bits.
std::optional<int> ParseInteger(std::string_view text);

// Words: maximal runs of characters other than the space (character 32).
int WordCount(const std::string& s);
int WordPosition(const std::string& s, int n); // 0 when fewer words
std::string ExtractWord(const std::string& s, int n); // n <= 0 counts as 1
// Word N with its spaces removed as a number, 0 for an empty word. Throw
// "Can not assign an interger from " / "Can not assign a double from " +
// word + " " when the word is not a number.
int WordAsInteger(const std::string& s, int n);
double WordAsDouble(const std::string& s, int n);
// Word N as hexadecimal when it starts with "0", as decimal when all digits,
// else 0. Throws "Can not assign an Hex interger from " + word + " ".
int WordAsHexOrInt(const std::string& s, int n);

bool IsBlank(const std::string& s);
void RemoveSpaces(std::string& s);
// Replaces Find by Replacement, again from the start, until Find no longer
// occurs. Nothing happens when Find or S is empty. A Replacement that
// contains Find would never end; it is replaced in one pass instead.
void ReplaceAll(const std::string& find, const std::string& replacement, std::string& s);
int LastPos(const std::string& sub, const std::string& s); // 0 when none
std::string SubString(const std::string& s, int from, int to);
// When the file name of S (after its last "/") contains no ".", S becomes
// S + "." + Ext, trimmed of blanks.
void EnsureExtension(std::string& s, const std::string& ext);
// Hexadecimal digits "0".."9", "A".."F"; other characters add nothing but
// still take a digit place.
std::int64_t HexToInt(const std::string& s);
// S read as a hexadecimal integer; throws "Can not assign an Hex interger
// from " + S + " " when it is not one.
int HexStrToInt(const std::string& s);
bool IsAllDigits(const std::string& s);

// The words of Text (runs of characters other than the space) in lines of
// at most Width characters, the first line starting with First and the
// others with Rest; a word longer than a line stands alone on its line.
std::vector<std::string> WrapWords(
    const std::string& text, int width, const std::string& first, const std::string& rest);

// Blanks (spaces, tabs, CR, LF) removed at both ends.
std::string Trim(std::string_view s);

// The lines of the blocks at the end of a project file ("name=value"): Text
// with its line breaks as blanks, so that it stays on its line, and a line
// split at its first "=" into its trimmed name and value (false without one).
std::string OneLine(std::string text);
bool SplitNameValue(std::string_view line, std::string& name, std::string& value);

// S with the letters a..z in capitals, every other byte as it is: the
// program's keys and words ("LIVE", "VERT", HEC-RAS keys) are ASCII, and a
// comparison that ignores letter case compares these.
std::string UpperCase(std::string_view s);

// Items joined by Separator for a message, at most Shown of them; the others
// are counted: "p01, p02, p03 and 4997 more". A message naming every plan or
// profile of a large model would not fit on the screen.
std::string ShortList(const std::vector<std::string>& items, std::size_t shown, std::string_view separator = ", ");

// Text in UTF-8: its valid UTF-8 sequences as they are, and every other byte
// read as the Windows code page 1252 (Latin-1 with the printer's quotes,
// dashes and the euro sign between 0x80 and 0x9F), in which HEC-RAS on
// Windows writes names ("Rivi\xE8re" becomes "Rivière").
std::string Utf8Text(std::string_view text);

} // namespace scour
