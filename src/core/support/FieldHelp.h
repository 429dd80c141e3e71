#pragma once
// The texts of the input fields' help pages, kept in one data file keyed by
// help number (help/fields.txt) instead of in the field tables:
//
//     # a comment
//     [2080]
//     meaning: The part of the design discharge that flows ...
//     range: 0 to 50,000 cfs (0 to 1,400 cms) ...
//     used: Approach average flow velocity V1 = Q1 / (W1 y1) ...
//
// An entry starts with its help number in brackets; its lines give the
// meaning (what the quantity is and where it is measured), the typical
// range and the computed quantities that use it ("used"), each at most once
// and any of them left out. A part given on consecutive lines is one text of
// several paragraphs. An entry without a meaning takes the field's hint.
// Blank lines and lines starting with "#" are skipped.

#include <map>
#include <string>

namespace scour {

struct FieldHelpEntry {
    std::string meaning;
    std::string range;
    std::string usedBy;

    bool operator==(const FieldHelpEntry&) const = default;
};

using FieldHelpTexts = std::map<int, FieldHelpEntry>;

// Reads the data file's Content. A line that is not understood is an error
// (scour::Error) that names the file (Name) and the line: "fields.txt line
// 12: ...".
FieldHelpTexts parseFieldHelp(const std::string& content, const std::string& name);

// The entry of help number Help; an empty one when the file has none.
const FieldHelpEntry& fieldHelp(const FieldHelpTexts& texts, int help);

} // namespace scour
