#include "pier/PierText.h"

#include "support/NumberText.h"

namespace scour {

namespace {

using F = PierField;
using G = PierFieldGroup;
using U = UnitKind;

// One field of the table: its control, label, error name, unit kind, note,
// help number, hint, place and options, then the texts of its help page
// (meaning, typical range, used by).
PierFieldInfo entry(F field, const char* control, const char* label, const char* errorName, U unit, const char* note,
    int help, const char* hint, G group, PierOptionSet shownWith, const char* meaning, const char* range,
    const char* usedBy)
{
    PierFieldInfo f;
    f.controlName = control;
    f.label = label;
    f.note = note;
    f.unit = unit;
    f.help = help;
    f.hint = hint;
    f.meaning = meaning;
    f.range = range;
    f.usedBy = usedBy;
    f.field = field;
    f.errorName = errorName;
    f.group = group;
    f.shownWith = shownWith;
    return f;
}

std::array<PierFieldInfo, kPierFieldCount> makeFieldTable()
{
    std::array<PierFieldInfo, kPierFieldCount> t = {
        entry(F::Y1, "Y1Ed", "Flow depth upstream face of the pier (ft/m):", "Water depth just upstream of pier",
            U::Length, "", 3010, "|Flow depth upstream face of the pier (ft/m)", G::Pier, kEveryPierOption,
            "Depth of the flow directly upstream of the pier, from the stream bed to the water surface, at the "
            "design flood and before any scour (y1 of HEC-18's pier equation); normally from the HEC-RAS flow "
            "distribution at the pier's location.",
            "1 to 50 ft (0.3 to 15 m); typically 5 to 30 ft (1.5 to 9 m).",
            "Frounde Number Fr = V1 / (g y1)^0.5 and the Pier local scour depth ys = 2.0 K1 K2 K3 K4 (a/y1)^0.65 "
            "Fr^0.43 y1; the armoring factor K4 (critical velocities of D50 and D95 at this depth); the wide pier "
            "factor Kw (y1/a); in options 2 and 3 the adjusted depths y2 and y3 of the footing, pile cap and pile "
            "group components and whether the stem and the cap are in the water."),
        entry(F::V1, "V1Ed", "Flow velocity upstream face of the pier right at nose (fps/mps):",
            "Flow velocity just upstream of pier at nose", U::Velocity, "", 3011,
            "|Flow velocity upstream face of the pier right at nose (fps/mps)", G::Pier, kEveryPierOption,
            "Mean velocity of the flow directly upstream of the pier nose at the design flood (V1 of HEC-18's pier "
            "equation): the velocity of the part of the section in which the pier stands (HEC-RAS flow "
            "distribution), not the average velocity of the whole section.",
            "1 to 20 fps (0.3 to 6 mps); typically 3 to 12 fps (0.9 to 3.7 mps).",
            "Frounde Number Fr = V1 / (g y1)^0.5 and with it the Pier local scour depth; the armoring factor K4 "
            "(excess velocity ratio VR); the wide pier factor Kw; in options 2 and 3 the adjusted velocities V2, Vf "
            "and V3 of the footing, pile cap and pile group components."),
        entry(F::A, "aEd", "Width of pier stem (ft/m):", "Pier width", U::Length, "", 3012,
            "|Width of pier stem (ft/m)", G::Pier, kEveryPierOption,
            "Width of the pier stem, measured normal to the pier center line (the diameter of a circular pier).",
            "1 to 20 ft (0.3 to 6 m); typically 2 to 8 ft (0.6 to 2.5 m).",
            "The Pier local scour depth through (a/y1)^0.65; the angle of attack factor K2 (L/a); the armoring "
            "factor K4 (D50/a, D95/a); the wide pier factor Kw (y1/a, a/D50); in options 2 and 3 the Coefficient of "
            "shielding effect Kh pier (h1/a, f/a); the advisory limits of option 1 (2.4 and 3 times the pier width)."),
        entry(F::L, "LEd", "Length of pier stem (ft/m):", "Pier length", U::Length, "", 3013,
            "|Length of pier stem (ft/m)", G::Pier, kEveryPierOption,
            "Length of the pier stem, measured along the pier center line (equal to the width for a circular pier).",
            "From the pier width to about 100 ft (30 m); an L/a above 12 counts as 12.",
            "Correction factor for flow angle of attack K2 = (cos theta + (L/a) sin theta)^0.65, with L/a limited to "
            "12; it matters only when the flow attacks the pier at an angle."),
        entry(F::Theta, "ThetaEd", "Flow attack angle (degree):", "Flow attach angle", U::Angle, "", 3014,
            "|Flow attack angle (degree)", G::Pier, kEveryPierOption,
            "Angle between the flow direction and the pier center line, in degrees (its absolute value is used); 0 "
            "for a pier aligned with the flow.",
            "0 to 45 degrees; typically 0 to 30. Above 5 degrees the nose shape no longer counts (K1 becomes 1.0).",
            "Correction factor for flow angle of attack K2 (unless it is given); the nose shape factors K1, K1f and "
            "K1p, which become 1.0 above 5 degrees; in option 3 the Sum of overlapping projected width of piles and "
            "the Coefficient of number of aligned pile rows Km (1 for a skewed group); whether the advisory limits "
            "of option 1 apply (only at 0 degrees)."),
        entry(F::K1, "K1Ed", "Pier stem nose shape correction factor (K1):", "Pier nose shape coorection factor K1",
            U::None, "", 3015, "|Pier stem nose shape correction factor (K1)", G::Pier, kEveryPierOption,
            "Correction factor for the shape of the pier nose (K1 of HEC-18): square nose 1.1, round nose 1.0, "
            "circular cylinder 1.0, group of cylinders 1.0, sharp nose 0.9 (Pick K1).",
            "0.9 to 1.1.",
            "The Pier local scour depth (and the pier stem component of options 2 and 3), as typed when the angle of "
            "attack is 5 degrees or less, else 1.0 (the report then gives the revised K1); the advisory limits of "
            "option 1 are tested only with K1 = 1."),
        entry(F::K2, "K2Ed", "Angle of attack correction factor K2:", "Angle of attack correction factor K2", U::None,
            "(Leave blank for deafult)", 3016, "|Angle of attack correction factor K2 (Leave blank for deafult)",
            G::Pier, kSingleStemOptions,
            "Correction factor for the angle of attack of the flow (K2 of HEC-18), typed only to override the "
            "program's K2 = (cos theta + (L/a) sin theta)^0.65; leave it blank to have it computed. Shown with "
            "option 1 and the wide pier option only.",
            "1.0 to 5.0: 1.0 for a pier aligned with the flow; HEC-18 gives 1.5, 2.0 and 2.5 at 15 degrees and 2.5, "
            "3.9 and 5.0 at 90 degrees for L/a = 4, 8 and 12.",
            "Replaces the computed K2 in the Pier local scour depth of option 1 and of the wide pier option; the "
            "report then echoes it in place of the line Correction factor for flow angle of attack K2. Options 2 and "
            "3 always compute K2."),
        entry(F::K3, "K3Ed",
            "Stream bed condition correction factor (K3):", "Stream bed condition correction factor K3", U::None, "",
            3017, "|Stream bed condition correction factor (K3)", G::Pier, kEveryPierOption,
            "Correction factor for the bed condition (K3 of HEC-18): 1.1 for clear-water scour, plane bed and "
            "antidune flow and small dunes (2 to 10 ft, 0.6 to 3 m high); 1.1 to 1.2 for medium dunes (10 to 30 ft, "
            "3 to 9 m); 1.3 for large dunes (over 30 ft, 9 m). Pick K3 offers them.",
            "1.1 to 1.3.",
            "The Pier local scour depth, and in options 2 and 3 every scour component (pier stem, footing or pile "
            "cap, pile group)."),
        entry(F::K4, "K4Ed", "Armoring correction factor K4:", "Armoring correction factor K4", U::None,
            "(Leave blank for default)", 3018, "|Armoring correction factor K4 (Leave blank for default)", G::Pier,
            kEveryPierOption,
            "Correction factor for armoring of the bed by its coarser particles (K4 of HEC-18), typed only to "
            "override; leave it blank to have it computed from D50, D95, the depth and the velocity.",
            "0.4 to 1.0; 1.0 when D50 is below 2 mm or D95 below 20 mm.",
            "Replaces the computed K4 in the Pier local scour depth of option 1 and of the wide pier option; while "
            "it is filled, D50 and D95 are not read there, and the report echoes it in place of the line Correction "
            "factor for armoring K4. Options 2 and 3 always compute K4."),
        entry(F::D50, "D50Ed", "Median grain size D50 (ft/m): ", "Median grain size D50 for K4", U::Length, "", 3019,
            "|Median grain size D50 (ft/m)", G::GrainSize, kEveryPierOption,
            "Median grain size D50 of the bed material at the pier: half of the material by weight is finer.",
            "0.0002 to 1 ft (0.00006 to 0.3 m); armoring counts only from 2 mm (0.0066 ft, 0.002 m).",
            "Correction factor for armoring K4: 1.0 below 2 mm; otherwise the critical velocity Vc50 = 11.17 "
            "y1^(1/6) D50^(1/3) and the incipient velocity Vi50 = 0.645 (D50/a)^0.053 Vc50 enter the excess velocity "
            "ratio VR. In options 2 and 3 also the K4 of the footing, pile cap and pile group components and the "
            "wide pier factor Kw of the footing or pile cap (a/D50). The wide pier option takes the stream bed D50 "
            "of its own field instead."),
        entry(F::D95, "D95Ed", "95% finer grain size D95 (ft/m):", "95% finer grain size D95 for K4", U::Length, "",
            3020, "|95% finer grain size D95 (ft/m)", G::GrainSize, kEveryPierOption,
            "Grain size of the bed material at the pier for which 95 percent by weight is finer.",
            "0.002 to 3 ft (0.0006 to 1 m); armoring counts only from 20 mm (0.066 ft, 0.02 m).",
            "Correction factor for armoring K4: 1.0 below 20 mm; otherwise the incipient velocity Vi95 = 0.645 "
            "(D95/a)^0.053 Vc95 enters the excess velocity ratio VR = (V1 - Vi50) / (Vc50 - Vi95)."),
        entry(F::Ks, "KsEd", "84% finer grain size D84 (ft/m):", "Grain roughness of the bed (D84)", U::Length, "",
            3021, "|84% finer grain size D84 (ft/m)", G::GrainSize,
            { PierOption::ExposedFooting, PierOption::WidePier },
            "Option 2: the grain roughness ks of the bed, normally D84 of the bed material (84 percent by weight "
            "finer), for the velocity profile below the top of the footing. Wide pier option: the median grain size "
            "D50 of the stream bed (the label then reads Stream bed median grain size D50), which replaces the D50 "
            "of the grain size group.",
            "Option 2: D84, typically 1.5 to 3 times D50, 0.0005 to 1 ft (0.00015 to 0.3 m). Wide pier option: as "
            "D50, 0.0002 to 1 ft (0.00006 to 0.3 m).",
            "Option 2: the Velocity for the flow zone below the top of footing/pile cap Vf = V2 ln(10.93 yf/ks + 1) "
            "/ ln(10.93 y2/ks + 1), and through it the Froude number Fr2 and the Scour component for the exposed "
            "footing/pile cap. Wide pier option: the wide pier factor Kw (a/D50 below 50 sets Kw = 1.0) and the "
            "armoring factor K4."),
        entry(F::H1, "yfEd", "Distance from stream bed to top of footing/pile cap (ft/m):",
            "Distance from bed to top of exposed footing", U::Length, "", 3022,
            "|Distance from stream bed to top of footing/pile cap (ft/m)", G::Footing, kFootingOptions,
            "Height of the top of the footing or pile cap above the stream bed at the pier, before scour (h1 of "
            "HEC-18's complex pier foundation method); negative when the top lies below the bed.",
            "-10 to 15 ft (-3 to 4.5 m). Option 2 needs h1 not above the footing thickness T (the footing bottom not "
            "exposed); option 3 needs h1 at least T (the pile group exposed).",
            "Coefficient of shielding effect Kh pier (h1/a) and with it the Scour component for the pier stem in the "
            "flow; option 2: the Distance from the bed after pier stem scour to top of footing/pile cap yf = h1 + "
            "ys_pier/2; option 3: whether the stem is in the water, the height h1 - T of the cap bottom above the "
            "bed, the Equivalent pier width of the footing/pile cap and the Height of pile group aboved lowered "
            "stream bed h3."),
        entry(F::CapW, "CapWEd", "Footing/Pile cap width (ft/m):", "Pile cap width", U::Length, "", 3023,
            "|Footing/Pile cap width (ft/m)", G::Footing, kFootingOptions,
            "Width of the footing or pile cap, measured normal to the pier center line.", "5 to 40 ft (1.5 to 12 m).",
            "Option 2: the Scour component for the exposed footing/pile cap through (apc/yf)^0.65, and its K2 "
            "(Lpc/apc), K4 and Kw. Option 3: the Equivalent pier width of the footing/pile cap a*pc, and the K2 and "
            "K4 of the cap."),
        entry(F::CapL, "CapLEd", "Footing/Pile cap length (ft/m):", "Footing/Pile cap length", U::Length, "", 3024,
            "|Footing/Pile cap length (ft/m)", G::Footing, kFootingOptions,
            "Length of the footing or pile cap, measured along the pier center line.", "10 to 100 ft (3 to 30 m).",
            "Correction factor for flow angle of attack K2 for footing/pile cap = (cos theta + (Lpc/apc) sin "
            "theta)^0.65."),
        entry(F::CapT, "CapTEd", "Pile cap Thickness (ft/m):", "Pile cap thick", U::Length, "", 3025,
            "|Pile cap Thickness (ft/m)", G::Footing, kFootingOptions, "Thickness T of the footing or pile cap.",
            "2 to 10 ft (0.6 to 3 m).",
            "Option 2: the check that the footing bottom is not exposed (h1 not above T). Option 3: the check that "
            "the pile group is exposed (h1 at least T), the height h1 - T of the cap bottom above the bed and the "
            "Equivalent pier width of the footing/pile cap (T/y2)."),
        entry(F::F, "FEd", "Distance between front edge of footing/pile cap and pier stem (ft/m):",
            "Distance between footing/pile cap front edge and pier stem", U::Length, "", 3026,
            "|Distance between front edge of footing/pile cap and pier stem (ft/m)", G::Footing, kFootingOptions,
            "Distance from the upstream edge of the footing or pile cap to the upstream face of the pier stem (f of "
            "HEC-18).",
            "0 to 10 ft (0 to 3 m); typically 1 to 5 ft (0.3 to 1.5 m).",
            "Coefficient of shielding effect Kh pier (f/a), which scales the Scour component for the pier stem in "
            "the flow."),
        entry(F::K1f, "K1fEd", "Footing/Pile cap shape factor K1f: ", "Footing/pilecap shape correction factor K1f",
            U::None, "", 3027, "|Footing/Pile cap shape factor K1f", G::Footing, kFootingOptions,
            "Nose shape correction factor of the footing or pile cap: 1.1 for a rectangular (square-nosed) footing, "
            "1.0 for a round one (Pick).",
            "0.9 to 1.1; 1.1 for most footings.",
            "The Scour component for the exposed footing/pile cap, as typed when the angle of attack is 5 degrees or "
            "less, else 1.0 (the report then gives the revised factor)."),
        entry(F::Na, "NaEd", "Number of pile columns ( in pier width direction):",
            "Number of pile column in pier width directon", U::None, "", 3028,
            "|Number of pile columns ( in pier width direction)", G::PileGroup, { PierOption::PileGroup },
            "Number of pile columns across the pier width, that is the number of piles in one row normal to the pier "
            "center line.",
            "1 to 10.",
            "Sum of overlapping projected width of piles (Na times the pile size when the group is aligned with the "
            "flow); the Coefficient of number of aligned pile rows Km (1 for a single column); a single column takes "
            "a spacing of 7 pile sizes across the width (the report says so)."),
        entry(F::NL, "NLEd", "Number of pile rows (in pier length direction)",
            "Number of pile row in pier length direction", U::None, "", 3029,
            "|Number of pile rows (in pier length direction)", G::PileGroup, { PierOption::PileGroup },
            "Number of pile rows along the pier length, that is the number of piles in one column parallel to the "
            "pier center line.",
            "1 to 20.",
            "Coefficient of number of aligned pile rows Km (one form up to 6 rows, another above); the Sum of "
            "overlapping projected width of piles of a skewed group."),
        entry(F::Sa, "SaEd", "Pile center to center spacing in the pier width direction (ft/m):",
            "Spacing of pile in pier width direction", U::Length, "", 3030,
            "|Pile center to center spacing in the pier width direction (ft/m)", G::PileGroup,
            { PierOption::PileGroup }, "Center to center spacing of the piles across the pier width.",
            "2.5 to 20 ft (0.75 to 6 m); typically 3 to 5 pile sizes. A spacing above 7 pile sizes acts as 7 in Ksp.",
            "Coefficient of pile spacing Ksp (spacing ratio Sa/Pa, limited to 7) and the Coefficient of number of "
            "aligned pile rows Km; the Sum of overlapping projected width of piles of a skewed group (cos theta Sa "
            "per column)."),
        entry(F::SL, "SLEd", "Pile center to center spacing in pier length direction (ft/m):",
            "Spacing of pile in pier length direction", U::Length, "", 3031,
            "|Pile center to center spacing in pier length direction (ft/m)", G::PileGroup, { PierOption::PileGroup },
            "Center to center spacing of the piles along the pier length.",
            "2.5 to 20 ft (0.75 to 6 m); typically 3 to 5 pile sizes.",
            "Sum of overlapping projected width of piles of a skewed group (each row shifted by sin theta SL); not "
            "used when the group is aligned with the flow."),
        entry(F::Pa, "PaEd", "Pile size in pier width direction (ft/m):", "Pile size in pier width direction",
            U::Length, "", 3032, "|Pile size in pier width direction (ft/m)", G::PileGroup, { PierOption::PileGroup },
            "Size of one pile (diameter, or width of a square pile) across the pier width.",
            "0.8 to 6 ft (0.25 to 1.8 m): steel H and pipe piles about 1 ft (0.3 m), drilled shafts 3 to 6 ft (1 to "
            "1.8 m).",
            "Sum of overlapping projected width of piles; the spacing ratio Sa/Pa of Ksp and Km; the spacing of 7 "
            "pile sizes of a single column."),
        entry(F::PL, "PLEd", "Pile size in pier length direction (ft/m):", "Pile size in pier length direction",
            U::Length, "", 3033, "|Pile size in pier length direction (ft/m)", G::PileGroup, { PierOption::PileGroup },
            "Size of one pile along the pier length (equal to the size across the width for round and square piles).",
            "0.8 to 6 ft (0.25 to 1.8 m).",
            "The projected width of one pile in a skewed group, cos theta Pa + sin theta PL, unless the piles are "
            "round and of one size."),
        entry(F::K1p, "KaEd", "Pile shape factor K1p:", "Pile shape correction factor K1p", U::None, "", 3034,
            "|Pile shape factor K1p", G::PileGroup, { PierOption::PileGroup },
            "Shape correction factor of the piles: 1.0 for cylindrical (round) piles, 1.1 for square or rectangular "
            "piles (Pick).",
            "1.0 to 1.1.",
            "The Scour component for the exposed pile group, as typed when the angle of attack is 5 degrees or less, "
            "else 1.0; below 1.02, with the two pile sizes within 0.1 ft (0.03 m), the piles count as round in the "
            "projected width of a skewed group."),
    };
    // The pile counts are whole numbers.
    t[static_cast<std::size_t>(F::Na)].wholeNumber = true;
    t[static_cast<std::size_t>(F::NL)].wholeNumber = true;
    // The wide pier option reads KsEd as the median grain size of the bed.
    PierFieldInfo& ks = t[static_cast<std::size_t>(F::Ks)];
    ks.widePierLabel = "Stream bed median grain size D50 (ft/m):";
    ks.widePierErrorName = "Stream bed median particle size D50";
    return t;
}

// The project texts and the option groups of the "Project Information" page.
// Their help pages take the hint's text as their meaning. The second line of
// the description has no label of its own and shares the first line's page.
InputField projectInput(const char* control, const char* label, U unit, int help, const char* hint)
{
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
    static const std::array<PierFieldInfo, kPierFieldCount> table = makeFieldTable();
    return table;
}

const PierFieldInfo& PierFieldInfoOf(PierField field)
{
    return PierFieldTable()[static_cast<std::size_t>(field)];
}

std::string PierFieldLabel(PierField field, PierOption option)
{
    const PierFieldInfo& info = PierFieldInfoOf(field);
    return option == PierOption::WidePier && !info.widePierLabel.empty() ? info.widePierLabel : info.label;
}

std::string PierFieldErrorName(PierField field, PierOption option)
{
    const PierFieldInfo& info = PierFieldInfoOf(field);
    return option == PierOption::WidePier && !info.widePierErrorName.empty() ? info.widePierErrorName : info.errorName;
}

const InputField& PierProjectInputOf(PierProjectInput input)
{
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
    static const std::string kRectangularFooting = "1.1";
    static const std::string kRoundPiles = "1";
    std::array<std::string, kPierFieldCount> f;
    f[static_cast<std::size_t>(PierField::K1f)] = kRectangularFooting;
    f[static_cast<std::size_t>(PierField::K1p)] = kRoundPiles;
    return f;
}

void ApplyPierOption(PierText& text)
{
    text.k2Override = !IsBlank(text[PierField::K2]);
    text.k4Override = !IsBlank(text[PierField::K4]);
}

void ClearPierFields(PierText& text)
{
    text.projectName.clear();
    text.projectNumber.clear();
    text.description1.clear();
    text.description2.clear();
    for (auto& f : text.fields)
        f.clear();
    text.k2Override = false;
    text.k4Override = false;
}

} // namespace scour
