/*
 * Builds the one table that describes each pier input field and each "Project Information" input,
 * and answers lookups over it. makeFieldTable fills the entries in PierField order through
 * entry(), then marks the two pile counts as whole numbers and gives `KsEd` its wide-pier texts.
 * PierFieldTable keeps that table in a function-local static that is built on the first call and
 * shared by every caller. The label and error-name lookups use the wide-pier texts only under the
 * WidePier option and only where they are non-empty. The rest sets the override flags from the K2
 * and K4 texts, and supplies or clears the field texts.
 */
#include "pier/PierText.h"

#include "support/NumberText.h"

namespace scour {

namespace {

using F = PierField;
using G = PierFieldGroup;
using U = UnitKind;

// One field of the table: its control, label, error name, unit kind, note,
// help number, hint, place and options.
PierFieldInfo entry(F field, const char* control, const char* label, const char* errorName, U unit, const char* note,
    int help, const char* hint, G group, PierOptionSet shownWith)
{
    // Copies each argument into its member. wholeNumber and the two wide-pier texts keep their
    // defaults here; makeFieldTable sets them afterwards for the few fields that need them.
    PierFieldInfo f;
    f.controlName = control;
    f.label = label;
    f.note = note;
    f.unit = unit;
    f.help = help;
    f.hint = hint;
    f.field = field;
    f.errorName = errorName;
    f.group = group;
    f.shownWith = shownWith;
    return f;
}

std::array<PierFieldInfo, kPierFieldCount> makeFieldTable()
{
    // Lookups index this array by the PierField value, not by each entry's field member, so the
    // entries must stay in enum order. A swapped pair would silently give two fields each other's
    // labels. Any trailing element left out of the initializer would be value-initialized, with
    // empty texts.
    std::array<PierFieldInfo, kPierFieldCount> t = {
        entry(F::Y1, "Y1Ed", "Flow depth upstream face of the pier (ft/m):", "Water depth just upstream of pier",
            U::Length, "", 3010, "|Flow depth upstream face of the pier (ft/m)", G::Pier, kEveryPierOption),
        entry(F::V1, "V1Ed", "Flow velocity upstream face of the pier right at nose (fps/mps):",
            "Flow velocity just upstream of pier at nose", U::Velocity, "", 3011,
            "|Flow velocity upstream face of the pier right at nose (fps/mps)", G::Pier, kEveryPierOption),
        entry(F::A, "aEd", "Width of pier stem (ft/m):", "Pier width", U::Length, "", 3012,
            "|Width of pier stem (ft/m)", G::Pier, kEveryPierOption),
        entry(F::L, "LEd", "Length of pier stem (ft/m):", "Pier length", U::Length, "", 3013,
            "|Length of pier stem (ft/m)", G::Pier, kEveryPierOption),
        entry(F::Theta, "ThetaEd", "Flow attack angle (degree):", "Flow attach angle", U::Angle, "", 3014,
            "|Flow attack angle (degree)", G::Pier, kEveryPierOption),
        entry(F::K1, "K1Ed", "Pier stem nose shape correction factor (K1):", "Pier nose shape coorection factor K1",
            U::None, "", 3015, "|Pier stem nose shape correction factor (K1)", G::Pier, kEveryPierOption),
        entry(F::K2, "K2Ed", "Angle of attack correction factor K2:", "Angle of attack correction factor K2", U::None,
            "(Leave blank for deafult)", 3016, "|Angle of attack correction factor K2 (Leave blank for deafult)",
            G::Pier, kSingleStemOptions),
        entry(F::K3, "K3Ed",
            "Stream bed condition correction factor (K3):", "Stream bed condition correction factor K3", U::None, "",
            3017, "|Stream bed condition correction factor (K3)", G::Pier, kEveryPierOption),
        entry(F::K4, "K4Ed", "Armoring correction factor K4:", "Armoring correction factor K4", U::None,
            "(Leave blank for default)", 3018, "|Armoring correction factor K4 (Leave blank for default)", G::Pier,
            kEveryPierOption),
        entry(F::D50, "D50Ed", "Median grain size D50 (ft/m): ", "Median grain size D50 for K4", U::Length, "", 3019,
            "|Median grain size D50 (ft/m)", G::GrainSize, kEveryPierOption),
        entry(F::D95, "D95Ed", "95% finer grain size D95 (ft/m):", "95% finer grain size D95 for K4", U::Length, "",
            3020, "|95% finer grain size D95 (ft/m)", G::GrainSize, kEveryPierOption),
        entry(F::Ks, "KsEd", "84% finer grain size D84 (ft/m):", "Grain roughness of the bed (D84)", U::Length, "",
            3021, "|84% finer grain size D84 (ft/m)", G::GrainSize,
            { PierOption::ExposedFooting, PierOption::WidePier }),
        entry(F::H1, "yfEd", "Distance from stream bed to top of footing/pile cap (ft/m):",
            "Distance from bed to top of exposed footing", U::Length, "", 3022,
            "|Distance from stream bed to top of footing/pile cap (ft/m)", G::Footing, kFootingOptions),
        entry(F::CapW, "CapWEd", "Footing/Pile cap width (ft/m):", "Pile cap width", U::Length, "", 3023,
            "|Footing/Pile cap width (ft/m)", G::Footing, kFootingOptions),
        entry(F::CapL, "CapLEd", "Footing/Pile cap length (ft/m):", "Footing/Pile cap length", U::Length, "", 3024,
            "|Footing/Pile cap length (ft/m)", G::Footing, kFootingOptions),
        entry(F::CapT, "CapTEd", "Pile cap Thickness (ft/m):", "Pile cap thick", U::Length, "", 3025,
            "|Pile cap Thickness (ft/m)", G::Footing, kFootingOptions),
        entry(F::F, "FEd", "Distance between front edge of footing/pile cap and pier stem (ft/m):",
            "Distance between footing/pile cap front edge and pier stem", U::Length, "", 3026,
            "|Distance between front edge of footing/pile cap and pier stem (ft/m)", G::Footing, kFootingOptions),
        entry(F::K1f, "K1fEd", "Footing/Pile cap shape factor K1f: ", "Footing/pilecap shape correction factor K1f",
            U::None, "", 3027, "|Footing/Pile cap shape factor K1f", G::Footing, kFootingOptions),
        entry(F::Na, "NaEd", "Number of pile columns ( in pier width direction):",
            "Number of pile column in pier width directon", U::None, "", 3028,
            "|Number of pile columns ( in pier width direction)", G::PileGroup, { PierOption::PileGroup }),
        entry(F::NL, "NLEd", "Number of pile rows (in pier length direction)",
            "Number of pile row in pier length direction", U::None, "", 3029,
            "|Number of pile rows (in pier length direction)", G::PileGroup, { PierOption::PileGroup }),
        entry(F::Sa, "SaEd", "Pile center to center spacing in the pier width direction (ft/m):",
            "Spacing of pile in pier width direction", U::Length, "", 3030,
            "|Pile center to center spacing in the pier width direction (ft/m)", G::PileGroup,
            { PierOption::PileGroup }),
        entry(F::SL, "SLEd", "Pile center to center spacing in pier length direction (ft/m):",
            "Spacing of pile in pier length direction", U::Length, "", 3031,
            "|Pile center to center spacing in pier length direction (ft/m)", G::PileGroup, { PierOption::PileGroup }),
        entry(F::Pa, "PaEd", "Pile size in pier width direction (ft/m):", "Pile size in pier width direction",
            U::Length, "", 3032, "|Pile size in pier width direction (ft/m)", G::PileGroup, { PierOption::PileGroup }),
        entry(F::PL, "PLEd", "Pile size in pier length direction (ft/m):", "Pile size in pier length direction",
            U::Length, "", 3033, "|Pile size in pier length direction (ft/m)", G::PileGroup, { PierOption::PileGroup }),
        entry(F::K1p, "KaEd", "Pile shape factor K1p:", "Pile shape correction factor K1p", U::None, "", 3034,
            "|Pile shape factor K1p", G::PileGroup, { PierOption::PileGroup }),
    };
    // The pile counts are whole numbers.
    t[static_cast<std::size_t>(F::Na)].wholeNumber = true;
    // A field marked here is read as a whole number, so a pile count such as 2.5 is not accepted
    // as typed.
    t[static_cast<std::size_t>(F::NL)].wholeNumber = true;
    // The wide pier option reads KsEd as the median grain size of the bed.
    PierFieldInfo& ks = t[static_cast<std::size_t>(F::Ks)];
    // These texts take effect only through PierFieldLabel and PierFieldErrorName under WidePier.
    // Every other field leaves them empty and keeps its ordinary texts.
    ks.widePierLabel = "Stream bed median grain size D50 (ft/m):";
    ks.widePierErrorName = "Stream bed median particle size D50";
    return t;
}

// The project texts and the option groups of the "Project Information" page.
// Their help pages take the hint's text as their meaning. The second line of
// the description has no label of its own and shares the first line's page.
InputField projectInput(const char* control, const char* label, U unit, int help, const char* hint)
{
    // Fills only the InputField base. The note stays at its default, so the project inputs carry
    // no note.
    InputField f;
    f.controlName = control;
    f.label = label;
    f.unit = unit;
    f.help = help;
    f.hint = hint;
    return f;
}

} // namespace

const std::array<PierFieldInfo, kPierFieldCount>& PierFieldTable()
{
    // Built once, on the first call. C++ makes that initialization happen exactly once even with
    // concurrent callers, and the returned reference stays valid for the rest of the program.
    static const std::array<PierFieldInfo, kPierFieldCount> table = makeFieldTable();
    return table;
}

const PierFieldInfo& PierFieldInfoOf(PierField field)
{
    // Indexes the table directly by the enum value, so PierField order and table order must agree.
    return PierFieldTable()[static_cast<std::size_t>(field)];
}

std::string PierFieldLabel(PierField field, PierOption option)
{
    const PierFieldInfo& info = PierFieldInfoOf(field);
    // For example, PierFieldLabel(Ks, WidePier) gives "Stream bed median grain size D50 (ft/m):".
    // Ks under ExposedFooting, or any other field under WidePier, gets the ordinary label because
    // widePierLabel is empty there.
    return option == PierOption::WidePier && !info.widePierLabel.empty() ? info.widePierLabel : info.label;
}

std::string PierFieldErrorName(PierField field, PierOption option)
{
    const PierFieldInfo& info = PierFieldInfoOf(field);
    // The same choice as PierFieldLabel, applied to the name that follows "Input data error: ".
    return option == PierOption::WidePier && !info.widePierErrorName.empty() ? info.widePierErrorName : info.errorName;
}

const InputField& PierProjectInputOf(PierProjectInput input)
{
    // The order must match PierProjectInput (Name, Number, Description1, Description2, Option,
    // Units), because the lookup below indexes by the enum value. Desc2Ed has an empty label and
    // reuses help page 3003.
    static const InputField inputs[] = {
        projectInput("PRNameEd", "Project Name:", U::Text, 3001, "|Name of the project"),
        projectInput("PRNOEd", "No.:", U::Text, 3002, "|Project number"),
        projectInput("Desc1Ed", "Description:", U::Text, 3003, "|Description of the project, first line"),
        projectInput("Desc2Ed", "", U::Text, 3003, "|Description of the project, second line"),
        projectInput(
            "OptionGroup", "HEC-18 Pier Scour Type Option", U::Choice, 3005, "|Pier scour condition to compute"),
        projectInput("UnitGroup", "Units Option", U::Choice, 3006, "|Units of the input and the report"),
    };
    return inputs[static_cast<std::size_t>(input)];
}

std::array<std::string, kPierFieldCount> PierText::defaultFields()
{
    // Only K1f and K1p get starting texts. All other fields start empty, so a new PierText differs
    // from a cleared one in just these two fields.
    static const std::string kRectangularFooting = "1.1";
    static const std::string kRoundPiles = "1";
    std::array<std::string, kPierFieldCount> f;
    f[static_cast<std::size_t>(PierField::K1f)] = kRectangularFooting;
    f[static_cast<std::size_t>(PierField::K1p)] = kRoundPiles;
    return f;
}

void ApplyPierOption(PierText& text)
{
    // Each flag follows only its own text. This must run after the K2 or K4 text changes, or the
    // flag keeps its last value; a blanked K2 text, for example, would still count as an override.
    text.k2Override = !IsBlank(text[PierField::K2]);
    text.k4Override = !IsBlank(text[PierField::K4]);
}

void ClearPierFields(PierText& text)
{
    // The option and unit option are not touched, so a "New" project keeps the user's current
    // choices.
    text.projectName.clear();
    text.projectNumber.clear();
    text.description1.clear();
    text.description2.clear();
    // This also empties K1f and K1p, so after a clear the text no longer equals a freshly
    // constructed PierText.
    for (auto& f : text.fields)
        f.clear();
    // With K2 and K4 now blank, false is what ApplyPierOption would also give.
    text.k2Override = false;
    text.k4Override = false;
}

} // namespace scour
