#pragma once
// The one report of the program: what a run of the abutment, culvert,
// methods, pier, rock scour and riprap computations writes, and what the
// windows show, print and save as rich text and the command line prints.
//
// A report is a list of lines. A numbered line starts with its number and ":"
// padded to 5 characters ("12:  "); an unnumbered line is written as given.
// Lines written while the highlight is on are the main results: red bold on
// screen and in the rich text. The printed page sets in bold the first line
// of each highlight and each line marked as a heading. A line holding only a
// form feed is a page break: a new page on paper and in the rich text.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scour {

struct Report {
    std::vector<std::string> lines;
    std::vector<bool> red; // per line: written while the highlight was on
    std::vector<int> highlights; // zero-based indexes of the lines printed bold
    int lineCount = 0; // numbered lines written so far

    // A numbered line; returns its number.
    int line(std::string_view content);
    // An empty numbered line; returns its number.
    int blank() { return line({}); }
    // Adds a numbered line holding only its prefix and returns it, for the
    // content to be appended in place (Reserve: the content's length).
    std::string& startLine(std::size_t reserve = 0);
    // An unnumbered line.
    void raw(std::string_view text);
    // A page break (an unnumbered form feed line).
    void pageBreak() { raw("\f"); }

    // The lines written from now on are main results; the first of them is
    // printed bold.
    void highlightOn();
    void highlightOff() { highlighting = false; }
    // The next line written is printed bold (a heading), without being red.
    void boldNext();

    bool empty() const { return lines.empty(); }
    // Back to no lines (before a run, or after New).
    void clear() { *this = Report {}; }
    bool isRed(std::size_t i) const { return i < red.size() && red[i]; }
    // The lines joined, each ended by "\n".
    std::string text() const;

    bool highlighting = false;
};

// The number prefix of a numbered line: "n:" padded to 5 characters.
constexpr std::size_t ReportPrefixWidth = 5;

// The report as rich text: Courier New, the red lines red bold, a form feed
// line as a page break. Characters outside ASCII are written as \'hh.
std::string reportToRtf(const Report& report);

} // namespace scour
