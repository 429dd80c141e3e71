// The one report type: numbering, highlight, headings and page breaks, as the
// text the command line prints and the rich text the windows save.

#include "support/Report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace scour;

namespace {

// A report written through every kind of line: numbered lines around an
// unnumbered one, a highlighted block of two results (the second highlight
// nested in the first, as the abutment report's clear water block is), a
// heading, a page break and a line with characters rich text escapes.
Report sample()
{
    Report r;
    r.line("Project: {A}\\B");
    r.raw("   unnumbered");
    r.blank();
    r.highlightOn();
    r.line("Scour depth (ft): 12.3");
    r.highlightOn();
    r.line("Scour elevation (ft): 88.1");
    r.highlightOff();
    r.boldNext();
    r.raw("Heading");
    r.pageBreak();
    r.line("Angle 30\xb0");
    return r;
}

TEST(ReportType, NumbersOnlyNumberedLinesAndPadsTheirPrefix)
{
    const Report r = sample();
    EXPECT_EQ(r.lines,
        (std::vector<std::string> { "1:   Project: {A}\\B", "   unnumbered", "2:   ", "3:   Scour depth (ft): 12.3",
            "4:   Scour elevation (ft): 88.1", "Heading", "\f", "5:   Angle 30\xb0" }));
    EXPECT_EQ(r.lineCount, 5);
    EXPECT_EQ(r.text(),
        "1:   Project: {A}\\B\n   unnumbered\n2:   \n3:   Scour depth (ft): 12.3\n4:   Scour elevation (ft): "
        "88.1\nHeading\n\f\n5:   Angle 30\xb0\n");

    // Prefixes as the printed reports have them: padded to 5 while the
    // number is short, then as long as the number.
    Report many;
    for (int i = 1; i <= 1000; ++i)
        EXPECT_EQ(many.line("x"), i);
    EXPECT_EQ(many.lines[8], "9:   x");
    EXPECT_EQ(many.lines[98], "99:  x");
    EXPECT_EQ(many.lines[998], "999: x");
    EXPECT_EQ(many.lines[999], "1000:x");
    EXPECT_EQ(many.lines[0].size(), many.lines[999].size());
}

TEST(ReportType, HighlightMarksRedLinesAndTheBoldOnesOfThePage)
{
    const Report r = sample();
    // Red: the lines written while the highlight was on, nothing else.
    std::vector<bool> red;
    for (std::size_t i = 0; i < r.lines.size(); ++i)
        red.push_back(r.isRed(i));
    EXPECT_EQ(red, (std::vector<bool> { false, false, false, true, true, false, false, false }));
    // Bold on paper: the first line of each highlight and the heading.
    EXPECT_EQ(r.highlights, (std::vector<int> { 3, 4, 5 }));
    EXPECT_FALSE(r.isRed(100));

    Report cleared = r;
    cleared.clear();
    EXPECT_TRUE(cleared.empty());
    EXPECT_EQ(cleared.line("again"), 1);
    EXPECT_FALSE(cleared.isRed(0));
}

TEST(ReportType, RichTextOfRedLinesPageBreaksAndEscapes)
{
    const std::string rtf = reportToRtf(sample());
    const std::string head = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\r\n"
                             "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"
                             "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    EXPECT_EQ(rtf,
        head
            + "1:   Project: \\{A\\}\\\\B\\par\r\n"
              "   unnumbered\\par\r\n"
              "2:   \\par\r\n"
              "\\cf2\\b 3:   Scour depth (ft): 12.3\\par\r\n"
              "4:   Scour elevation (ft): 88.1\\par\r\n"
              "\\cf1\\b0 Heading\\par\r\n"
              "\\page\r\n"
              "5:   Angle 30\\'b0\\par\r\n"
              "}\r\n");

    // A report that ends inside a highlight closes it.
    Report open;
    open.highlightOn();
    open.line("last");
    const std::string closed = reportToRtf(open);
    const std::string tail = "\\cf2\\b 1:   last\\par\r\n\\cf1\\b0 }\r\n";
    ASSERT_GE(closed.size(), tail.size());
    EXPECT_EQ(closed.substr(closed.size() - tail.size()), tail);
}

} // namespace
