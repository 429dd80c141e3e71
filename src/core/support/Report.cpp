/*
 * Builds a report line by line and writes it out as plain text or rich text. `startLine` numbers
 * each line and pads its prefix, and `line` appends the content to it. `raw` adds lines without
 * numbers. Each added line also pushes the current highlight state onto `red`, so `red` stays as
 * long as `lines`.
 */
#include "support/Report.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace scour {

int Report::line(std::string_view content)
{
    startLine(content.size()) += content;
    return lineCount;
}

std::string& Report::startLine(std::size_t reserve)
{
    // Only numbered lines advance the count, so unnumbered lines and page breaks leave the
    // numbering unbroken.
    const int n = ++lineCount;
    std::string& text = lines.emplace_back();
    red.push_back(highlighting);
    text.reserve(std::max<std::size_t>(reserve + ReportPrefixWidth, 16) + 4);
    char number[16];
    // For n = 12 this writes "12", which then becomes "12:  " after the colon and padding. A
    // number of four or more digits outruns the width and gets no padding.
    const char* end = std::to_chars(number, number + sizeof number, n).ptr;
    text.append(number, static_cast<std::size_t>(end - number));
    text += ':';
    if (text.size() < ReportPrefixWidth)
        text.append(ReportPrefixWidth - text.size(), ' ');
    return text;
}

void Report::raw(std::string_view text)
{
    lines.emplace_back(text);
    red.push_back(highlighting);
}

void Report::highlightOn()
{
    // This is called before `highlighting` is set: it records the index of the next line to be
    // written, which becomes the bold first line.
    boldNext();
    highlighting = true;
}

void Report::boldNext()
{
    highlights.push_back(static_cast<int>(lines.size()));
}

std::string Report::text() const
{
    std::size_t size = 0;
    for (const std::string& l : lines)
        size += l.size() + 1;
    std::string out;
    out.reserve(size);
    for (const std::string& l : lines) {
        out += l;
        out += '\n';
    }
    return out;
}

std::string reportToRtf(const Report& report)
{
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\r\n"
                      "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"
                      "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    // Colour codes are written only when the state changes. `\cf2` is red and `\cf1` is black in
    // the colour table above.
    bool red = false;
    for (size_t i = 0; i < report.lines.size(); ++i) {
        const bool lineRed = report.isRed(i);
        if (lineRed != red) {
            out += lineRed ? "\\cf2\\b " : "\\cf1\\b0 ";
            red = lineRed;
        }
        const std::string& line = report.lines[i];
        if (line == "\f") {
            out += "\\page\r\n";
            continue;
        }
        for (char ch : line) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
                out += ch;
            } else if (c < 0x20 || c >= 0x80) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\'%02x", c);
                out += hex;
            } else {
                out += ch;
            }
        }
        out += "\\par\r\n";
    }
    // Without this, the red bold of a highlight on the last line would run to the closing brace.
    if (red)
        out += "\\cf1\\b0 ";
    out += "}\r\n";
    return out;
}

} // namespace scour
