#include "support/FieldHelp.h"

#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <charconv>

namespace scour {

FieldHelpTexts parseFieldHelp(const std::string& content, const std::string& name)
{
    FieldHelpTexts texts;
    FieldHelpEntry* entry = nullptr;
    int entryNumber = 0;
    std::string lastPart; // the part of the line before, which a line of the same part continues
    TextLines lines(content);
    int lineNumber = 0;
    for (std::string_view view; lines.next(view);) {
        ++lineNumber;
        std::string line(view);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        auto fail
            = [&](const std::string& what) { RaiseError(name + " line " + std::to_string(lineNumber) + ": " + what); };
        if (Trim(line).empty() || line.front() == '#') {
            lastPart.clear();
            continue;
        }
        if (line.front() == '[') {
            const std::string number = line.size() > 2 && line.back() == ']' ? line.substr(1, line.size() - 2) : "";
            int help = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), help);
            if (number.empty() || error != std::errc() || end != number.data() + number.size() || help <= 0)
                fail("\"" + line + "\" is not a help number in brackets, such as [2080]");
            if (texts.count(help))
                fail("help number " + std::to_string(help) + " has an entry above");
            entry = &texts[help];
            entryNumber = help;
            lastPart.clear();
            continue;
        }
        const size_t colon = line.find(": ");
        const std::string part = colon == std::string::npos ? std::string() : line.substr(0, colon);
        std::string* text = part == "meaning" ? entry ? &entry->meaning : nullptr
            : part == "range"                 ? entry ? &entry->range : nullptr
            : part == "used"                  ? entry ? &entry->usedBy : nullptr
                                              : nullptr;
        if (part != "meaning" && part != "range" && part != "used")
            fail("\"" + line + "\" is neither \"meaning: \", \"range: \" nor \"used: \" and a text");
        if (!entry)
            fail("the " + part + " stands before the first help number");
        const std::string said = line.substr(colon + 2);
        if (part == lastPart)
            *text += "\n" + said;
        else if (!text->empty())
            fail("help number " + std::to_string(entryNumber) + " has a " + part + " above");
        else if (said.empty())
            fail("the " + part + " of help number " + std::to_string(entryNumber) + " is empty");
        else
            *text = said;
        lastPart = part;
    }
    return texts;
}

const FieldHelpEntry& fieldHelp(const FieldHelpTexts& texts, int help)
{
    static const FieldHelpEntry none;
    const auto it = texts.find(help);
    return it == texts.end() ? none : it->second;
}

} // namespace scour
