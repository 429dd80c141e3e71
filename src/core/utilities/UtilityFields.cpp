/*
 * Builds the field tables of the utility windows: riprap at an abutment or culvert, riprap at a
 * pier, critical velocity, rock scour, and the rock scour window's two pickers. Each record joins
 * an InputField (control name, label, unit kind, help number, help text) with a control kind, an
 * optional title, list items and, for fields that hold text, a pointer to a member of the window's
 * text form. The add helpers append and fill these records in display order. The public accessors
 * build each table once in a function-local static and hand out const references.
 */
#include "utilities/UtilityFields.h"

#include "utilities/RockTables.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace scour {

// An explicit title wins. Otherwise the label loses its trailing colons and blanks, so "Sand Bed
// Scour Depth (ft/m): " gives "Sand Bed Scour Depth (ft/m)".
std::string UtilityField::helpTitle() const
{
    if (!title.empty())
        return title;
    std::string t = label;
    while (!t.empty() && (t.back() == ':' || t.back() == ' '))
        t.pop_back();
    return t;
}

namespace {

using U = UnitKind;
using C = UtilityControl;

// Appends the field of INPUT shown as CONTROL and kept in the text form's
// member TEXT; returns it for the members that few fields have.
template <class Field, class Member>
Field& add(std::vector<Field>& table, C control, Member text, InputField input, std::string title = {})
{
    // The returned reference holds only until the next append to the same table. Callers therefore
    // set items or unitText at once, before they add another field.
    Field& field = table.emplace_back();
    // Assigning through the base reference fills only the InputField part. Control, title and text
    // are set after it.
    static_cast<InputField&>(field) = std::move(input);
    field.control = control;
    field.title = std::move(title);
    // With a nullptr argument the text member keeps the record's default. Radio groups, results
    // and picker fields therefore point at no member of a text form.
    if constexpr (!std::is_same_v<Member, std::nullptr_t>)
        field.text = text;
    return field;
}

// Appends a radio group: INPUT names the group box and gives its caption as
// the label; the buttons have the captions CAPTIONS and the names NAMES.
template <class Field>
void addRadios(
    std::vector<Field>& table, InputField input, std::vector<std::string> captions, std::vector<std::string> names)
{
    // The captions and the button names pair up index for index, so both lists must have the same
    // length and order.
    Field& field = add(table, C::Radios, nullptr, std::move(input));
    field.items = std::move(captions);
    field.itemNames = std::move(names);
}

// The unit option of a utility window: "EnglishRB" and "MetricRB".
template <class Field>
void addUnitRadios(std::vector<Field>& table, int help, std::string caption, std::string english, std::string metric)
{
    // Every window gets the same group and button names; only the caption, the button captions and
    // the help number differ.
    addRadios(table, { "UnitGroup", std::move(caption), "", U::Choice, help, "|Units of the input and the results" },
        { std::move(english), std::move(metric) }, { "EnglishRB", "MetricRB" });
}

// ---- riprap at an abutment or culvert ---------------------------------------------

using AbutText = AbutRipText;
using ZoneControl = std::pair<const char*, std::string AbutText::*>;

// A row of the zone table: the fields of ROW in the left overbank, channel
// and right overbank (a null name where the zone has none).
void addZoneRow(std::vector<AbutRipField>& table, C control, const InputField& row,
    const std::array<ZoneControl, 3>& zones, const std::vector<std::string>& items = {})
{
    // Zones 0, 1 and 2 are the left overbank, the channel and the right overbank; field.zone
    // stores them 1-based, as 1 to 3. A null name skips its zone, so a row with no channel control
    // appends only two fields.
    for (int zone = 0; zone < 3; ++zone) {
        const auto& [name, member] = zones[static_cast<size_t>(zone)];
        if (!name)
            continue;
        // Each zone works on its own copy of the row. It gets its own control name but shares the
        // label, unit kind, help number and help text.
        InputField input = row;
        input.controlName = name;
        AbutRipField& field = add(table, control, member, std::move(input));
        field.zone = zone + 1;
        // Every zone field gets its own copy of the list; edit and result rows pass none and stay
        // empty.
        field.items = items;
    }
}

std::vector<AbutRipField> makeAbutRipFields()
{
    std::vector<AbutRipField> t;
    addZoneRow(t, C::Edit,
        { "", "Average flow depth D/S face of bridge (ft/m):", "", U::Length, 4601,
            "|Average flow depth at the downstream face of the bridge (ft/m); leave blank when the zone has no "
            "flow" },
        { { { "d0DSLEd", &AbutText::d0DSLEd }, { "d0DSCEd", &AbutText::d0DSCEd },
            { "d0DSREd", &AbutText::d0DSREd } } });
    // The channel entry is null, so only the left and right overbanks get an abutment type box.
    addZoneRow(t, C::PickList,
        { "", "Abutment type:", "", U::Choice, 4602, "|Abutment type: vertical wall or spill-through slope" },
        { { { "ComboBox4", &AbutText::ComboBox4 }, { nullptr, nullptr }, { "ComboBox5", &AbutText::ComboBox5 } } },
        kAbutmentTypeItems);
    // The optional input from which the characteristic velocity is computed.
    addZoneRow(t, C::Edit,
        { "", "HEC-RAS discharge under bridge (cfs/cms):", "", U::Discharge, 4603,
            "|Discharge under the bridge from HEC-RAS (cfs/cms); leave blank to give the velocity instead" },
        { { { "QLEd", &AbutText::QLEd }, { "QCEd", &AbutText::QCEd }, { "QREd", &AbutText::QREd } } });
    addZoneRow(t, C::Edit,
        { "", "Override discharge under bridge (cfs/cms):", "", U::Discharge, 4604,
            "|Discharge under the bridge that replaces the HEC-RAS value (cfs/cms), optional" },
        { { { "QOLEd", &AbutText::QOLEd }, { "QoCEd", &AbutText::QoCEd }, { "QoREd", &AbutText::QoREd } } });
    addZoneRow(t, C::Edit,
        { "", "Top flow width under the bridge,  normal to flow (ft/m):", "", U::Length, 4605,
            "|Top flow width under the bridge, normal to the flow (ft/m)" },
        { { { "WBLEd", &AbutText::WBLEd }, { "WBCEd", &AbutText::WBCEd }, { "WBREd", &AbutText::WBREd } } });
    addZoneRow(t, C::Edit,
        { "", "Abutment setback from edge of channel (ft/m):", "", U::Length, 4606,
            "|Abutment setback from the edge of the channel (ft/m), negative when the abutment projects into the "
            "channel" },
        { { { "SetbackLEd", &AbutText::SetbackLEd }, { nullptr, nullptr }, { "SetbackREd", &AbutText::SetbackREd } } });
    // The alternate input: typed where the overbank's HEC-RAS discharge is
    // blank, computed and shown otherwise.
    addZoneRow(t, C::Edit,
        { "", "Characteristic average flow velocity (fps/mps):", "", U::Velocity, 4607,
            "|Characteristic average flow velocity at the abutment (fps/mps): typed when the HEC-RAS discharge is "
            "blank, computed otherwise" },
        { { { "VLEd", &AbutText::VLEd }, { nullptr, nullptr }, { "VREd", &AbutText::VREd } } });
    addZoneRow(t, C::Result,
        { "", "Adjusted flow depth (ft/m):", "", U::Length, 4608,
            "|Flow depth adjusted for the abutment setback (ft/m)" },
        { { { "DLEd", &AbutText::DLEd }, { nullptr, nullptr }, { "DREd", &AbutText::DREd } } });
    addZoneRow(t, C::Result,
        { "", "Froude Number:", "", U::None, 4609, "|Froude number of the characteristic velocity" },
        { { { "FrLEd", &AbutText::FrLEd }, { nullptr, nullptr }, { "FrREd", &AbutText::FrREd } } });
    addZoneRow(t, C::Result,
        { "", "Required Riprap D50 (ft/m):", "", U::Length, 4610, "|Required median riprap stone size D50 (ft/m)" },
        { { { "LRipDEd", &AbutText::LRipDEd }, { nullptr, nullptr }, { "RRipDed", &AbutText::RRipDed } } });
    // A single field added outside the zone rows, so it keeps the record's default zone.
    add(t, C::Edit, &AbutText::SsEd,
        { "SsEd", "Specific gravity of the riprap rock:", "", U::None, 4611,
            "|Specific gravity of the riprap rock (2.65 when not known)" });
    addUnitRadios(t, 4612, "Units", "English", "Metric SI");
    return t;
}

// ---- riprap at a pier --------------------------------------------------------------

const std::string kPierRiprapD50 = "Required D50 = 0.692 (K V)^2 / ((Ss - 1) 2 g), the pier riprap size of HEC-23.";

std::vector<PierRipField> makePierRipFields()
{
    std::vector<PierRipField> t;
    // The title argument sets the help title; without one, helpTitle derives it from the label.
    add(t, C::Edit, &PierRipText::VEd,
        { "VEd", "Flow velocity at pier (fps/mps):", "", U::Velocity, 4651,
            "|Flow velocity approaching the pier (fps/mps)" },
        "Flow velocity at pier");
    // The items are assigned through the reference that add returns, before the next field is
    // appended.
    add(t, C::PickList, &PierRipText::ComboBox1,
        { "ComboBox1", "Pier nose shape:", "", U::Choice, 4652, "|Pier nose shape: round-nose or rectangular" })
        .items
        = kPierNoseItems;
    add(t, C::Edit, &PierRipText::SsEd,
        { "SsEd", "Specific gravity of riprap rock:", "", U::None, 4653,
            "|Specific gravity of the riprap rock (2.65 when not known)" });
    // A result field points at no member of the text form, so it has no text member to fill.
    add(t, C::Result, nullptr,
        { "RipDEd", "Required D50 (ft/m):", "", U::Length, 4654, "|Required median riprap stone size D50 (ft/m)" },
        "Required D50");
    addUnitRadios(t, 4655, "Units", "English", "Metric SI");
    return t;
}

// ---- critical velocity -------------------------------------------------------------

const std::string kNeill
    = "Critical velocity by Neill's method, as the abutment window computes the critical velocity under the bridge: "
      "11.5 y^0.167 D50^(1/3) for D50 of 0.1 ft (0.03 m) or more, y^0.5 for D50 of 0.001 ft (0.0003 m) or less, "
      "11.5 y^(0.123/D50^0.2) D50^0.35 between (y and D50 in ft, velocity in fps).";

std::vector<CriticalVelocityField> makeCriticalVelocityFields()
{
    std::vector<CriticalVelocityField> t;
    add(t, C::Edit, &VcInputText::yEd, { "yEd", "Flow depth (ft/m):", "", U::Length, 4701, "|Flow depth (ft/m)" },
        "Flow depth");
    add(t, C::Edit, &VcInputText::D50Ed,
        { "D50Ed", "Median particle size  D50 (ft/m):", "", U::Length, 4702,
            "|Median particle size D50 of the bed (ft/m)" },
        "Median particle size D50");
    add(t, C::Result, nullptr,
        { "VCEd", "Critical velocity (fps/mps):", "", U::Velocity, 4703,
            "|Critical velocity at which the bed material starts to move (fps/mps)" },
        "Critical velocity");
    addUnitRadios(t, 4704, "Unit option", "English", "Metric SI");
    return t;
}

// ---- rock scour --------------------------------------------------------------------

using RockText = RockScourText;

const std::string kStreamPowerOfFlow = "Stream power of flow Pa = gamma R S V, and through it the Stream power at "
                                       "structure Pc and the Estimated rock scour depth Ys.";
const std::string kBlockSize
    = "Block size factor Kb = RQD / Jn, and through it the Erodability Index based on rock properties K.";
const std::string kBondShear = "Inter-particle bond shear stress number Kd = Jr / Ja, and through it the Erodability "
                               "Index based on rock properties K.";
const std::string kErodibility
    = "Erodability Index based on rock properties K = Ms Kb Kd Js, and through it the Estimated rock scour depth Ys.";

std::vector<RockScourField> makeRockScourFields()
{
    std::vector<RockScourField> t;
    // Project Data
    add(t, C::Edit, &RockText::ProjectEd, { "ProjectEd", "Project:", "", U::Text, 4801, "|Project title" });
    // The structure, shape and unit option are radio groups with no text member.
    addRadios(t, { "StructureGroup", "Strcuture Type", "", U::Choice, 4803, "|Strcuture Type" }, { "Abutment", "Pier" },
        { "AbutmentRB", "PierRB" });
    addRadios(t, { "ShapeGroup", "Pier Shape", "", U::Choice, 4804, "|Pier Shape" },
        { "Circular", "Square", "Rectangular" }, { "CircularRB", "SquareRB", "RectangularRB" });
    addUnitRadios(t, 4805, "Unit Option", "English Unit", "Metric SI Unit");
    // This label ends in ": ", and helpTitle strips both characters.
    add(t, C::PickList, &RockText::SkewCB,
        { "SkewCB", "Center line of bearing at abutment/pier to flow direction skew angle (degree): ", "", U::Angle,
            4802, "|Skew angle of the abutment or pier center line of bearing to the flow (degree)" })
        .items
        = kSkewItems;
    // Hydraulic Data
    add(t, C::Edit, &RockText::SEd,
        { "SEd", "Average Enegy Slope:", "", U::None, 4811, "|Average energy slope of the flow" });
    add(t, C::Edit, &RockText::REd,
        { "REd", "Hydraulic Radius (ft/m):", "", U::Length, 4812, "|Hydraulic radius of the flow (ft/m)" });
    add(t, C::Edit, &RockText::VEd,
        { "VEd", "Average Flow Velocity (fps/mps):", "", U::Velocity, 4813, "|Average flow velocity (fps/mps)" });
    add(t, C::Edit, &RockText::YMaxEd,
        { "YMaxEd", "Sand Bed Scour Depth (ft/m): ", "", U::Length, 4814,
            "|Scour depth computed for a sand bed (ft/m)" });
    add(t, C::Edit, &RockText::SFEd,
        { "SFEd", "Rock Scour Safety Factor:", "(Suggested minimum S.F.=2)", U::None, 4815,
            "|Safety factor of the rock against scour (suggested minimum 2)" });
    // Rock Data
    add(t, C::PickList, &RockText::MsCB,
        { "MsCB", "Rock Mass Strength Number (Ms):", "", U::None, 4823, "|Rock mass strength number Ms" })
        .items
        = kMsItems;
    add(t, C::Edit, &RockText::RQDEd,
        { "RQDEd", "Rock RQD (%):", "", U::None, 4824, "|Rock quality designation RQD (%)" });
    add(t, C::PickList, &RockText::JnCB,
        { "JnCB", "Rock Joint Set Number (Jn):", "", U::None, 4825, "|Rock joint set number Jn" })
        .items
        = kJnItems;
    add(t, C::PickList, &RockText::JrCB,
        { "JrCB", "Rock Joint Roghness Number (Jr):", "", U::None, 4826, "|Rock joint roughness number Jr" })
        .items
        = kJrItems;
    add(t, C::Edit, &RockText::JaEd,
        { "JaEd", "Rock Joint Alternation Number (Ja):", "", U::None, 4827, "|Rock joint alteration number Ja" });
    add(t, C::Edit, &RockText::JsEd,
        { "JsEd", "Relative Ground Structure Number (Js):", "", U::None, 4828,
            "|Relative ground structure number Js" });
    // The erodibility index method takes its lengths and velocities in the
    // units of the unit option as they are typed.
    for (RockScourField& field : t)
        field.unitUse = UnitUse::AsTyped;
    // The loop above marks every record appended before it, radio groups included. A field added
    // after the loop would keep its default unitUse.
    return t;
}

// ---- the pickers of the rock scour window ------------------------------------------

std::vector<UtilityField> makeGougePickerFields()
{
    std::vector<UtilityField> t;
    // Picker fields point at no member of a text form; only their list items are set here.
    add(t, C::Picker, nullptr, { "GougeCB", "Gouge Type:", "", U::Choice, 4821, "|Type of the joint filling (gouge)" })
        .items
        = kGougeItems;
    // The reference is kept and used twice with no append in between, so it stays valid.
    UtilityField& separation = add(t, C::Picker, nullptr,
        { "SepaCB", "Joint separation (mm):", "", U::Choice, 4822, "|Separation of the joint walls (mm)" },
        "Joint separation");
    separation.items = kSeparationItems;
    // The separation list is in millimetres whatever the unit option, so this text replaces the
    // usual unit wording.
    separation.unitText = "Millimetres, with English and metric SI units alike.";
    return t;
}

std::vector<UtilityField> makeJointStructurePickerFields()
{
    std::vector<UtilityField> t;
    // The dip list carries its blank 28th item into the picker; choosing it fails the range check
    // in PickJs.
    add(t, C::Picker, nullptr,
        { "AngCB", "Dip Angle of Closer Spaced Joint Set (degree):", "", U::Angle, 4831,
            "|Dip angle of the closer spaced joint set (degree)" },
        "Dip Angle of Closer Spaced Joint Set")
        .items
        = kDipItems;
    add(t, C::Picker, nullptr,
        { "RatCB", "Ratio of Joint Spacing, r:", "", U::Choice, 4832, "|Ratio of the joint spacings, r" },
        "Ratio of Joint Spacing")
        .items
        = kSpacingRatioItems;
    return t;
}

} // namespace

const std::vector<AbutRipField>& abutRipFields()
{
    // Built on the first call, with the initialisation of a function-local static being
    // thread-safe. The same vector is returned after that, so references stay valid for the rest
    // of the program.
    static const std::vector<AbutRipField> table = makeAbutRipFields();
    return table;
}

const std::vector<PierRipField>& pierRipFields()
{
    static const std::vector<PierRipField> table = makePierRipFields();
    return table;
}

const std::vector<CriticalVelocityField>& criticalVelocityFields()
{
    static const std::vector<CriticalVelocityField> table = makeCriticalVelocityFields();
    return table;
}

const std::vector<RockScourField>& rockScourFields()
{
    static const std::vector<RockScourField> table = makeRockScourFields();
    return table;
}

const std::vector<UtilityField>& gougePickerFields()
{
    static const std::vector<UtilityField> table = makeGougePickerFields();
    return table;
}

const std::vector<UtilityField>& jointStructurePickerFields()
{
    static const std::vector<UtilityField> table = makeJointStructurePickerFields();
    return table;
}

} // namespace scour
