#pragma once
// The text form of a pier project: every field text exactly as typed, the
// option, the unit option and the two override flags. The pier project file
// stores it, the report echoes it and the pier window shows it; the numeric
// form (PierInput) is parsed from it before every run and save.
//
// One table describes every input field (scour::InputField: its control
// name, label, note, unit kind, help number, hint and help texts) and, for
// the pier, the name reported when it does not parse, where the window puts
// it and under which options it is shown. The reader, the report echo, the
// window and its help pages all work from it.

#include "pier/PierOption.h"
#include "support/InputField.h"

#include <array>
#include <cstddef>
#include <string>

namespace scour {

// The input fields of the pier window, in the order of the field table.
enum class PierField : int {
    Y1,
    V1,
    A,
    L,
    Theta,
    K1,
    K2,
    K3,
    K4,
    D50,
    D95,
    Ks,
    H1,
    CapW,
    CapL,
    CapT,
    F,
    K1f,
    Na,
    NL,
    Sa,
    SL,
    Pa,
    PL,
    K1p,
};
constexpr std::size_t kPierFieldCount = 25;

// Where the window puts a field: on the "Pier Scour Data" page itself, in
// its grain size box, or on the "Footing/Pile group data" page in the
// footing/pile cap box or the pile group box.
enum class PierFieldGroup { Pier, GrainSize, Footing, PileGroup };

// A field of the pier table. The unit kind is Length, Velocity, Angle or
// None (factors and the pile counts); the label carries the unit words
// "(ft/m)" or "(fps/mps)" of both systems, the hint is "|" and the label
// without its colon, followed by the note.
struct PierFieldInfo : InputField {
    PierField field = PierField::Y1;
    std::string errorName; // follows "Input data error: " when it does not parse
    PierFieldGroup group = PierFieldGroup::Pier;
    PierOptionSet shownWith; // the options under which the window shows it
    bool wholeNumber = false; // a count of piles: read as a whole number
    // The wide pier option reads `KsEd` as the stream bed D50: its label and
    // error name there (empty: as with the other options).
    std::string widePierLabel;
    std::string widePierErrorName;
};

// The fields in the order of PierField, which is the window's order.
const std::array<PierFieldInfo, kPierFieldCount>& PierFieldTable();
const PierFieldInfo& PierFieldInfoOf(PierField field);
// The label of a field under an option: `KsEd` is the bed roughness D84 in
// option 2 and the stream bed D50 of the wide-pier option.
std::string PierFieldLabel(PierField field, PierOption option);
std::string PierFieldErrorName(PierField field, PierOption option);

// The other inputs of the "Project Information" page: the project texts and
// the two option groups (Choice), described as the fields are.
enum class PierProjectInput { Name, Number, Description1, Description2, Option, Units };
const InputField& PierProjectInputOf(PierProjectInput input);

struct PierText {
    std::string projectName;
    std::string projectNumber;
    std::string description1;
    std::string description2;
    PierOption option = PierOption::NotExposed;
    UnitOption unitOption = UnitOption::English;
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

    bool operator==(const PierText&) const = default;
};

// Sets the override flags from the K2 and K4 texts: a text holding any
// non-blank character overrides the computed factor.
void ApplyPierOption(PierText& text);

// Empties every field (also the default shape factors), as "New" does; the
// option and unit option stay.
void ClearPierFields(PierText& text);

} // namespace scour
