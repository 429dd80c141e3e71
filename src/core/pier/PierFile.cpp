#include "pier/PierFile.h"

#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace scour {

namespace {

using F = PierField;

// More lines than any option's records take (header, four project lines,
// the switches and at most a dozen value lines).
constexpr size_t kPierFileMaxLines = 32;

// One line of an option block: its fields, word by word, and whether it is
// written only with one of the override flags.
struct BlockLine {
    enum class When { Always, K2Override, K4Override };
    std::vector<PierField> fields;
    When when = When::Always;
};

std::vector<BlockLine> blockLayout(PierOption option, bool currentVersion)
{
    using W = BlockLine::When;
    std::vector<BlockLine> lines = { { { F::Y1, F::V1, F::A, F::L } } };
    if (currentVersion) {
        lines.push_back({ { F::K1, F::K3 } });
        lines.push_back({ { F::Theta } });
        lines.push_back({ { F::K2 }, W::K2Override });
        lines.push_back({ { F::D50, F::D95 } });
        lines.push_back({ { F::K4 }, W::K4Override });
    } else {
        lines.push_back({ { F::Theta, F::K1, F::K3, F::K4 } });
    }
    switch (option) {
    case PierOption::ExposedFooting:
        lines.push_back({ { F::H1, F::Ks } });
        if (currentVersion)
            lines.push_back({ { F::CapW, F::CapL, F::CapT, F::F, F::K1f } });
        break;
    case PierOption::PileGroup:
        lines.push_back({ { F::H1 } });
        lines.push_back({ { F::Na, F::NL, F::Sa, F::SL } });
        lines.push_back({ { F::Pa, F::PL } });
        lines.push_back({ { F::CapW, F::CapT, F::CapL, F::F, F::K1f, F::K1p } });
        break;
    case PierOption::WidePier:
        lines.push_back({ { F::Ks } });
        break;
    default:
        break;
    }
    return lines;
}

bool linePresent(const BlockLine& line, bool k2Override, bool k4Override)
{
    switch (line.when) {
    case BlockLine::When::K2Override:
        return k2Override;
    case BlockLine::When::K4Override:
        return k4Override;
    default:
        return true;
    }
}

} // namespace

std::string WritePierText(const PierText& source)
{
    PierText text = source;
    ApplyPierOption(text);
    const char* eol = "\r\n";
    std::string out = std::string(kPierFileHeader) + eol;
    for (const std::string* s : { &text.projectName, &text.projectNumber, &text.description1, &text.description2 })
        out += *s + eol;
    out += PadLeft(std::to_string(static_cast<int>(text.option)), 2) + " "
        + PadLeft(std::to_string(static_cast<int>(text.unitOption)), 2) + " " + PadLeft(text.k2Override ? "1" : "0", 2)
        + " " + PadLeft(text.k4Override ? "1" : "0", 4) + eol;
    for (const BlockLine& line : blockLayout(text.option, true)) {
        if (!linePresent(line, text.k2Override, text.k4Override))
            continue;
        std::string row;
        for (size_t i = 0; i < line.fields.size(); ++i)
            row += (i ? " " : "") + text[line.fields[i]];
        out += row + eol;
    }
    return out;
}

void ReadPierText(const std::string& content, PierText& text)
{
    // The records are the first few lines; whatever follows them is never
    // read, so a long file costs nothing beyond its bytes.
    std::vector<std::string> lines;
    TextLines reader(content);
    for (std::string_view line; lines.size() < kPierFileMaxLines && reader.next(line);)
        lines.emplace_back(line);
    auto lineAt = [&](size_t n) { return n <= lines.size() ? lines[n - 1] : std::string(); }; // 1-based

    const std::string first = lineAt(1);
    if (first.substr(0, 9) != "PIERSCOUR")
        RaiseError("Not a PIER SCOUR file");
    const bool currentVersion = SubString(first, 11, 17) == "V031902";

    const std::string switches = lineAt(6);
    const int option = WordAsInteger(switches, 1);
    const int units = WordAsInteger(switches, 2);
    if (option != 3 && !IsRunnablePierOption(option))
        RaiseError("Unknown pier scour option " + std::to_string(option) + " in the file");
    if (units != static_cast<int>(UnitOption::English) && units != static_cast<int>(UnitOption::Metric))
        RaiseError("Unknown unit option " + std::to_string(units) + " in the file");
    bool k2Override = false;
    bool k4Override = true;
    if (currentVersion) {
        k2Override = WordAsInteger(switches, 3) != 0;
        k4Override = WordAsInteger(switches, 4) != 0;
    }

    text.projectName = lineAt(2);
    text.projectNumber = lineAt(3);
    text.description1 = lineAt(4);
    text.description2 = lineAt(5);
    if (option == 3)
        RaiseError("Multiple columns option is no longer supported!");

    text.option = static_cast<PierOption>(option);
    text.unitOption = static_cast<UnitOption>(units);
    text.k2Override = k2Override;
    text.k4Override = k4Override;
    if (!k2Override)
        text[F::K2].clear();
    if (!k4Override)
        text[F::K4].clear();
    size_t next = 7;
    for (const BlockLine& line : blockLayout(text.option, currentVersion)) {
        if (!linePresent(line, k2Override, k4Override))
            continue;
        const std::string row = lineAt(next++);
        for (size_t i = 0; i < line.fields.size(); ++i)
            text[line.fields[i]] = ExtractWord(row, static_cast<int>(i) + 1);
    }
}

void ReadPierFile(const std::string& path, PierText& text)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        RaiseError("File " + path + " does not exists!");
    readingFile(path, [&] { ReadPierText(readTextFile(path), text); });
}

void WritePierFile(const std::string& path, const PierText& text)
{
    writeFileReplacing(path, WritePierText(text));
}

} // namespace scour
