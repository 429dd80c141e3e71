#pragma once
// The text form of a pier project: every field text exactly as typed, the
// option, the unit option and the two override flags. The pier project file
// stores it, the report echoes it and the pier window shows it; the numeric
// form (PierInput) is parsed from it before every run and save.
//
// One table describes every input field: its control name, its label, the
// name reported when it does not parse, and the kind of its value. The
// reader, the report echo and the window all work from it.

#include "pier/PierOption.h"

#include <array>
#include <cstddef>
#include <string>

namespace scour {

// The input fields of the pier window, in the order of the field table.
enum class PierField : int {
    Y1, V1, A, L, Theta, K1, K2, K3, K4, D50, D95, Ks,
    H1, CapW, CapL, CapT, F, K1f,
    Na, NL, Sa, SL, Pa, PL, K1p,
};
constexpr std::size_t kPierFieldCount = 25;

// What a field's value is, for unit conversion and parsing.
enum class PierValueKind { Factor, Length, Velocity, Angle, Count };

struct PierFieldInfo {
    PierField field;
    const char* objectName; // the control's name, e.g. "Y1Ed"
    const char* label;      // the label text beside the field
    const char* errorName;  // follows "Input data error: " when it does not parse
    PierValueKind kind;
    const char* note; // text shown beside the field ("" when none)
    // The help page: what the value is and where it is measured, its
    // typical values in both unit systems, and the computed quantities
    // (named as in the report) that read it.
    const char* meaning;
    const char* range;
    const char* usedBy;
};

const PierFieldInfo& PierFieldInfoOf(PierField field);
// The label of a field under an option: `KsEd` is the bed roughness D84 in
// option 2 and the stream bed D50 of the wide-pier option.
std::string PierFieldLabel(PierField field, PierOption option);
std::string PierFieldErrorName(PierField field, PierOption option);

struct PierText {
    std::string projectName;
    std::string projectNumber;
    std::string description1;
    std::string description2;
    PierOption option = PierOption::NotExposed;
    int unitOption = kPierEnglishUnits;
    // The override flags as last applied or read from a file. They follow
    // the K2 and K4 texts: ApplyPierOption sets them from those texts.
    bool k2Override = false;
    bool k4Override = false;
    // Field texts by PierField. A new window shows the footing and pile
    // shape factors of a rectangular footing and round piles.
    std::array<std::string, kPierFieldCount> fields = defaultFields();

    std::string& operator[](PierField f) { return fields[static_cast<std::size_t>(f)]; }
    const std::string& operator[](PierField f) const { return fields[static_cast<std::size_t>(f)]; }

    static std::array<std::string, kPierFieldCount> defaultFields();
};

// Sets the override flags from the K2 and K4 texts: a text holding any
// non-blank character overrides the computed factor.
void ApplyPierOption(PierText& text);

// Empties every field (also the default shape factors), as "New" does; the
// option and unit option stay.
void ClearPierFields(PierText& text);

} // namespace scour
