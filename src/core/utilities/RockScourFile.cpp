#include "utilities/RockScourFile.h"

#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <vector>

namespace scour {

namespace {

int lineInteger(const std::string& line)
{
    // A blank line reads as 0, so a missing number line in a short file falls to the "any other
    // value" choice below.
    if (IsBlank(line))
        return 0;
    const auto v = ParseInteger(line);
    if (!v)
        RaiseError("Invalid numeric input");
    return *v;
}

} // namespace

std::string RockScourFileText(const RockScourText& text)
{
    const RockScourInput in = ParseRockScourInput(text);
    const std::string lines[] = {
        text.ProjectEd,
        std::to_string(in.structure),
        std::to_string(in.shape),
        std::to_string(in.unitOption),
        text.SkewCB,
        text.SEd,
        text.REd,
        text.VEd,
        text.YMaxEd + " " + text.SFEd,
        text.MsCB,
        text.RQDEd,
        text.JnCB,
        text.JrCB,
        text.JaEd,
        text.JsEd,
    };
    std::string out;
    // Every record ends in CR LF, the last one too.
    for (const auto& line : lines)
        out += line + "\r\n";
    return out;
}

RockScourText ParseRockScourFile(const std::string& content)
{
    // Fifteen records; whatever follows them is never read.
    std::vector<std::string> lines;
    TextLines reader(content);
    for (std::string_view text; lines.size() < 15 && reader.next(text);)
        lines.emplace_back(text);
    auto line = [&](size_t n) { return n <= lines.size() ? lines[n - 1] : std::string(); };

    RockScourText t;
    t.ProjectEd = line(1);
    // "2", "0" and a blank line all give a pier (2).
    t.structure = lineInteger(line(2)) == 1 ? 1 : 2;
    const int shape = lineInteger(line(3));
    t.shape = shape == 1 || shape == 2 ? shape : 3;
    t.unitOption = lineInteger(line(4)) == 1 ? 1 : 2;
    t.SkewCB = line(5);
    t.SEd = line(6);
    t.REd = line(7);
    t.VEd = line(8);
    const std::string depthLine = line(9);
    t.YMaxEd = ExtractWord(depthLine, 1);
    // "12.5" gives ymax "12.5" and SF "2"; "12.5 3" gives SF "3". Any word after the second is
    // ignored.
    t.SFEd = WordCount(depthLine) < 2 ? "2" : ExtractWord(depthLine, 2);
    t.MsCB = line(10);
    t.RQDEd = line(11);
    t.JnCB = line(12);
    t.JrCB = line(13);
    t.JaEd = line(14);
    t.JsEd = line(15);
    return t;
}

RockScourText ReadRockScourFile(const std::string& path)
{
    return readingFile(path, [&] { return ParseRockScourFile(readTextFile(path)); });
}

void WriteRockScourFile(const std::string& path, const RockScourText& text)
{
    writeFileReplacing(path, RockScourFileText(text));
}

} // namespace scour
