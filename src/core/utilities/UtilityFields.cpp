#include "utilities/UtilityFields.h"

#include "utilities/RockTables.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace scour {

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
    Field& field = table.emplace_back();
    static_cast<InputField&>(field) = std::move(input);
    field.control = control;
    field.title = std::move(title);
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
    Field& field = add(table, C::Radios, nullptr, std::move(input));
    field.items = std::move(captions);
    field.itemNames = std::move(names);
}

// The unit option of a utility window: "EnglishRB" and "MetricRB".
template <class Field>
void addUnitRadios(std::vector<Field>& table, int help, std::string caption, std::string english, std::string metric)
{
    addRadios(table,
        { "UnitGroup", std::move(caption), "", U::Choice, help, "|Units of the input and the results", "", "", "" },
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
    for (int zone = 0; zone < 3; ++zone) {
        const auto& [name, member] = zones[static_cast<size_t>(zone)];
        if (!name)
            continue;
        InputField input = row;
        input.controlName = name;
        AbutRipField& field = add(table, control, member, std::move(input));
        field.zone = zone + 1;
        field.items = items;
    }
}

std::vector<AbutRipField> makeAbutRipFields()
{
    std::vector<AbutRipField> t;
    addZoneRow(t, C::Edit,
        { "", "Average flow depth D/S face of bridge (ft/m):", "", U::Length, 4601,
            "|Average flow depth at the downstream face of the bridge (ft/m); leave blank when the zone has no "
            "flow",
            "Average (hydraulic) depth of the flow in each zone at the downstream face of the bridge, flow area "
            "over top width, before scour. A zone left blank is absent: it gets no velocity and no riprap size.",
            "Overbanks 0.5 to 15 ft (0.15 to 4.5 m); channel 3 to 40 ft (1 to 12 m).",
            "Adjusted flow depth of each abutment (the overbank depth, or the channel depth at a setback of 0, "
            "with a transition up to 5 channel depths); the flow areas y W of the characteristic velocity; "
            "through the adjusted depth the Froude Number and the Required Riprap D50." },
        { { { "d0DSLEd", &AbutText::d0DSLEd }, { "d0DSCEd", &AbutText::d0DSCEd },
            { "d0DSREd", &AbutText::d0DSREd } } });
    addZoneRow(t, C::PickList,
        { "", "Abutment type:", "", U::Choice, 4602, "|Abutment type: vertical wall or spill-through slope",
            "Shape of the abutment on each side: Vertical (a vertical wall) or Spill-through (a sloping "
            "embankment in front of the abutment). A typed text counts as vertical when it holds VERT, else as "
            "spill-through.",
            "Vertical or Spill-through.",
            "Coefficient K of the Required Riprap D50 (HEC-23): for a Froude number up to 0.8, 1.02 vertical and "
            "0.89 spill-through; above 0.8, 0.69 vertical and 0.61 spill-through." },
        { { { "ComboBox4", &AbutText::ComboBox4 }, { nullptr, nullptr }, { "ComboBox5", &AbutText::ComboBox5 } } },
        kAbutmentTypeItems);
    // The optional input from which the characteristic velocity is computed.
    addZoneRow(t, C::Edit,
        { "", "HEC-RAS discharge under bridge (cfs/cms):", "", U::Discharge, 4603,
            "|Discharge under the bridge from HEC-RAS (cfs/cms); leave blank to give the velocity instead",
            "Discharge through each zone of the bridge opening, from the HEC-RAS flow distribution at the bridge. "
            "Leave an overbank's field blank to type its characteristic velocity instead (the alternate input).",
            "Overbanks 0 to 50,000 cfs (0 to 1,400 cms); channel 100 to 100,000 cfs (3 to 2,800 cms).",
            "Characteristic average flow velocity of each abutment, unless an override discharge replaces it "
            "(HEC-23): the total discharge over the total flow area when both set-back ratios are 5 or less; "
            "otherwise the overbank's own discharge over its area, or with the channel's when its ratio is 5 or "
            "less." },
        { { { "QLEd", &AbutText::QLEd }, { "QCEd", &AbutText::QCEd }, { "QREd", &AbutText::QREd } } });
    addZoneRow(t, C::Edit,
        { "", "Override discharge under bridge (cfs/cms):", "", U::Discharge, 4604,
            "|Discharge under the bridge that replaces the HEC-RAS value (cfs/cms), optional",
            "Discharge under the bridge of a zone that replaces its HEC-RAS discharge, for example where the "
            "model's flow distribution is not trusted. A blank field keeps the HEC-RAS value.",
            "Blank, or 0 to 100,000 cfs (0 to 2,800 cms).",
            "Replaces the HEC-RAS discharge of its zone in the Characteristic average flow velocity." },
        { { { "QOLEd", &AbutText::QOLEd }, { "QoCEd", &AbutText::QoCEd }, { "QoREd", &AbutText::QoREd } } });
    addZoneRow(t, C::Edit,
        { "", "Top flow width under the bridge,  normal to flow (ft/m):", "", U::Length, 4605,
            "|Top flow width under the bridge, normal to the flow (ft/m)",
            "Top width of the flow in each zone under the bridge, measured normal to the flow.",
            "Overbanks 0 to 2,000 ft (0 to 600 m); channel 20 to 1,000 ft (6 to 300 m).",
            "The flow areas y W of the Characteristic average flow velocity; the set-back ratio of HEC-23, "
            "overbank top width over channel depth (5 or less: the channel flow counts in the abutment's "
            "velocity)." },
        { { { "WBLEd", &AbutText::WBLEd }, { "WBCEd", &AbutText::WBCEd }, { "WBREd", &AbutText::WBREd } } });
    addZoneRow(t, C::Edit,
        { "", "Abutment setback from edge of channel (ft/m):", "", U::Length, 4606,
            "|Abutment setback from the edge of the channel (ft/m), negative when the abutment projects into the "
            "channel",
            "Distance from the edge of the channel to the abutment on each side, normal to the flow; negative "
            "when the abutment projects into the channel.",
            "-50 to 2,000 ft (-15 to 600 m).",
            "Adjusted flow depth: a setback of 0 or less takes the channel depth; up to 5 channel depths "
            "yadj = yL + (5 yC - s)^2 (yC - yL) / (25 yC^2); beyond, the overbank depth." },
        { { { "SetbackLEd", &AbutText::SetbackLEd }, { nullptr, nullptr }, { "SetbackREd", &AbutText::SetbackREd } } });
    // The alternate input: typed where the overbank's HEC-RAS discharge is
    // blank, computed and shown otherwise.
    addZoneRow(t, C::Edit,
        { "", "Characteristic average flow velocity (fps/mps):", "", U::Velocity, 4607,
            "|Characteristic average flow velocity at the abutment (fps/mps): typed when the HEC-RAS discharge is "
            "blank, computed otherwise",
            "Characteristic average velocity of the flow at the abutment (HEC-23): typed (alternate input) when "
            "the overbank's HEC-RAS discharge is blank, otherwise computed from the discharges and shown here.",
            "1 to 10 fps (0.3 to 3 mps).",
            "Froude Number Fr = V / (g yadj)^0.5 and through it the Required Riprap D50." },
        { { { "VLEd", &AbutText::VLEd }, { nullptr, nullptr }, { "VREd", &AbutText::VREd } } });
    addZoneRow(t, C::Result,
        { "", "Adjusted flow depth (ft/m):", "", U::Length, 4608,
            "|Flow depth adjusted for the abutment setback (ft/m)", "", "",
            "Froude Number and Required Riprap D50 of the abutment." },
        { { { "DLEd", &AbutText::DLEd }, { nullptr, nullptr }, { "DREd", &AbutText::DREd } } });
    addZoneRow(t, C::Result,
        { "", "Froude Number:", "", U::None, 4609, "|Froude number of the characteristic velocity",
            "Froude number of the flow at the abutment, V / (g yadj)^0.5, from the characteristic velocity and "
            "the adjusted flow depth.",
            "0.1 to 1.0 at most abutments.",
            "Required Riprap D50: up to 0.8 it takes the coefficient 1.02 (vertical) or 0.89 (spill-through) and "
            "Fr^2; above 0.8 the coefficient 0.69 or 0.61 and Fr^0.28." },
        { { { "FrLEd", &AbutText::FrLEd }, { nullptr, nullptr }, { "FrREd", &AbutText::FrREd } } });
    addZoneRow(t, C::Result,
        { "", "Required Riprap D50 (ft/m):", "", U::Length, 4610, "|Required median riprap stone size D50 (ft/m)",
            "Required median stone size D50 of the riprap at the abutment by HEC-23: D50 = K yadj / (Ss - 1) Fr^2 "
            "for a Froude number up to 0.8, K yadj / (Ss - 1) Fr^0.28 above it.",
            "0.3 to 3 ft (0.1 to 1 m) at most abutments.",
            "The result of the window: the basis of the riprap gradation and the blanket thickness at the "
            "abutment." },
        { { { "LRipDEd", &AbutText::LRipDEd }, { nullptr, nullptr }, { "RRipDed", &AbutText::RRipDed } } });
    add(t, C::Edit, &AbutText::SsEd,
        { "SsEd", "Specific gravity of the riprap rock:", "", U::None, 4611,
            "|Specific gravity of the riprap rock (2.65 when not known)",
            "Specific gravity of the riprap stone: its density over the density of water.",
            "2.5 to 2.9; 2.65 when not known.", "Required Riprap D50, which varies as 1 / (Ss - 1)." });
    addUnitRadios(t, 4612, "Units", "English", "Metric SI");
    return t;
}

// ---- riprap at a pier --------------------------------------------------------------

const std::string kPierRiprapD50 = "Required D50 = 0.692 (K V)^2 / ((Ss - 1) 2 g), the pier riprap size of HEC-23.";

std::vector<PierRipField> makePierRipFields()
{
    std::vector<PierRipField> t;
    add(t, C::Edit, &PierRipText::VEd,
        { "VEd", "Flow velocity at pier (fps/mps):", "", U::Velocity, 4651,
            "|Flow velocity approaching the pier (fps/mps)",
            "Velocity of the flow approaching the pier. Where only the average channel velocity Q/A is known, HEC-23 "
            "multiplies it by a factor from 0.9 for a pier near the bank of a straight reach to 1.7 for a pier in the "
            "main current of a bend.",
            "2 to 15 fps (0.6 to 4.5 mps).", kPierRiprapD50 },
        "Flow velocity at pier");
    add(t, C::PickList, &PierRipText::ComboBox1,
        { "ComboBox1", "Pier nose shape:", "", U::Choice, 4652, "|Pier nose shape: round-nose or rectangular",
            "Shape of the pier nose. A typed text counts when it holds ROUND or RECTANG.", "Round-nose or Rectangular.",
            "The shape coefficient K of the Required D50: 1.5 for a round-nose pier, 1.7 for a rectangular pier." })
        .items
        = kPierNoseItems;
    add(t, C::Edit, &PierRipText::SsEd,
        { "SsEd", "Specific gravity of riprap rock:", "", U::None, 4653,
            "|Specific gravity of the riprap rock (2.65 when not known)",
            "Specific gravity of the riprap stone: its density over the density of water.",
            "2.5 to 2.9; 2.65 when not known.", "The Required D50, which varies as 1 / (Ss - 1)." });
    add(t, C::Result, nullptr,
        { "RipDEd", "Required D50 (ft/m):", "", U::Length, 4654, "|Required median riprap stone size D50 (ft/m)",
            "Required median stone size D50 of the riprap around the pier. " + kPierRiprapD50,
            "0.3 to 3 ft (0.1 to 1 m) at most piers.",
            "The result of the window: the basis of the riprap gradation and the extent and thickness of the riprap "
            "around the pier." },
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
    add(t, C::Edit, &VcInputText::yEd,
        { "yEd", "Flow depth (ft/m):", "", U::Length, 4701, "|Flow depth (ft/m)",
            "Depth of the flow at which the critical velocity is wanted; for clear water contraction scour, the flow "
            "depth after scour.",
            "1 to 50 ft (0.3 to 15 m).", kNeill },
        "Flow depth");
    add(t, C::Edit, &VcInputText::D50Ed,
        { "D50Ed", "Median particle size  D50 (ft/m):", "", U::Length, 4702,
            "|Median particle size D50 of the bed (ft/m)",
            "Median particle size D50 of the bed material: half of it by weight is finer.",
            "0.0002 ft (0.00006 m, fine sand) to about 0.8 ft (0.25 m, cobbles).", kNeill },
        "Median particle size D50");
    add(t, C::Result, nullptr,
        { "VCEd", "Critical velocity (fps/mps):", "", U::Velocity, 4703,
            "|Critical velocity at which the bed material starts to move (fps/mps)",
            "Mean velocity at which the bed material of size D50 begins to move at the flow depth y. " + kNeill,
            "0.5 to 15 fps (0.15 to 4.5 mps).",
            "The result of the window. A mean velocity below it leaves the bed at rest (clear water conditions); above "
            "it the bed moves (live bed)." },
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
    add(t, C::Edit, &RockText::ProjectEd,
        { "ProjectEd", "Project:", "", U::Text, 4801, "|Project title", "", "",
            "The report heading (Project) and the rock scour file." });
    addRadios(t,
        { "StructureGroup", "Strcuture Type", "", U::Choice, 4803, "|Strcuture Type",
            "Whether the rock scour is estimated at an abutment or at a pier.", "Abutment or Pier.",
            "The stream power amplification curve of the scan of depths (Stream power at structure Pc): an "
            "abutment uses the curves of its skew angle and is reported with the shape Rectangular; a pier uses "
            "the curve of its shape." },
        { "Abutment", "Pier" }, { "AbutmentRB", "PierRB" });
    addRadios(t,
        { "ShapeGroup", "Pier Shape", "", U::Choice, 4804, "|Pier Shape",
            "Plan shape of the pier; an abutment is always taken as rectangular.", "Circular, Square or Rectangular.",
            "The stream power amplification with depth (Stream power at structure Pc), with r the depth over the "
            "sand bed scour depth: circular 3.2997 r^2 - 9.6589 r + 7.661, square 1.3186 - 4.0714 ln r, "
            "rectangular the curves of the skew angle." },
        { "Circular", "Square", "Rectangular" }, { "CircularRB", "SquareRB", "RectangularRB" });
    addUnitRadios(t, 4805, "Unit Option", "English Unit", "Metric SI Unit");
    add(t, C::PickList, &RockText::SkewCB,
        { "SkewCB", "Center line of bearing at abutment/pier to flow direction skew angle (degree): ", "", U::Angle,
            4802, "|Skew angle of the abutment or pier center line of bearing to the flow (degree)",
            "Skew angle of the center line of bearing of the abutment or pier to the flow direction, in degrees; 0 "
            "when "
            "there is no skew. The list offers 0, 15 and 30 degrees; a typed number is read as well.",
            "0 to 30 degrees.",
            "For an abutment or a rectangular pier, the stream power amplification curve of the scan of depths: the "
            "no-skew curve below 0.0001 degrees, the 15 degree curve up to 15, the 30 degree curve above; through it "
            "the Stream power at structure Pc and the Estimated rock scour depth Ys. Circular and square piers do not "
            "use it." })
        .items
        = kSkewItems;
    // Hydraulic Data
    add(t, C::Edit, &RockText::SEd,
        { "SEd", "Average Enegy Slope:", "", U::None, 4811, "|Average energy slope of the flow",
            "Average slope of the energy grade line of the flow approaching the structure (ft/ft, m/m), from the water "
            "surface profile model.",
            "0.0001 to 0.01; typical rivers 0.0005 to 0.003.",
            "Stream power of flow Pa = gamma R S V (unit weight of water gamma 62.4 lb/ft^3, or 9.8 kN/m^3 with metric "
            "SI units), and through it the Stream power at structure Pc and the Estimated rock scour depth Ys." });
    add(t, C::Edit, &RockText::REd,
        { "REd", "Hydraulic Radius (ft/m):", "", U::Length, 4812, "|Hydraulic radius of the flow (ft/m)",
            "Hydraulic radius of the flow approaching the structure: flow area divided by wetted perimeter (close to "
            "the "
            "average depth in a wide channel).",
            "1 to 30 ft (0.3 to 9 m).", kStreamPowerOfFlow });
    add(t, C::Edit, &RockText::VEd,
        { "VEd", "Average Flow Velocity (fps/mps):", "", U::Velocity, 4813, "|Average flow velocity (fps/mps)",
            "Average velocity of the flow approaching the structure: discharge divided by flow area.",
            "2 to 15 fps (0.6 to 4.5 mps).", kStreamPowerOfFlow });
    add(t, C::Edit, &RockText::YMaxEd,
        { "YMaxEd", "Sand Bed Scour Depth (ft/m): ", "", U::Length, 4814, "|Scour depth computed for a sand bed (ft/m)",
            "Scour depth at the abutment or pier computed as if the bed were sand, for example by the abutment or pier "
            "scour modules of this program. The rock scour scan searches the depths from 0 to this depth.",
            "2 to 60 ft (0.6 to 18 m).",
            "The depths of the scan, ys = i ymax / 50 for i = 0 to 51, and their ratio ys / ymax in the stream power "
            "amplification (Stream power at structure Pc); the Estimated rock scour depth Ys is at most 1.02 ymax." });
    add(t, C::Edit, &RockText::SFEd,
        { "SFEd", "Rock Scour Safety Factor:", "(Suggested minimum S.F.=2)", U::None, 4815,
            "|Safety factor of the rock against scour (suggested minimum 2)",
            "Safety factor that the erodibility index of the rock must have over the index the stream power requires: "
            "scour stops at the first depth where the safety factor times the required index is below the rock's "
            "index.",
            "1.5 to 3; at least 2 is suggested.",
            "The stop of the scan of depths and so the Estimated rock scour depth Ys; the report's Actual safety "
            "factor "
            "(K over the required index at that depth) can be compared with it." });
    // Rock Data
    add(t, C::PickList, &RockText::MsCB,
        { "MsCB", "Rock Mass Strength Number (Ms):", "", U::None, 4823, "|Rock mass strength number Ms",
            "Mass strength number Ms of the rock (Annandale's erodibility index method), from the unconfined "
            "compressive strength Qu of the intact rock. Pick a line of the list or type the number.",
            "0.87 (very soft rock, Qu below 1.7 MPa) to 280 (extremely hard rock, Qu above 212 MPa).", kErodibility })
        .items
        = kMsItems;
    add(t, C::Edit, &RockText::RQDEd,
        { "RQDEd", "Rock RQD (%):", "", U::None, 4824, "|Rock quality designation RQD (%)",
            "Rock Quality Designation of the rock cores, in percent: the part of the core length in sound pieces at "
            "least 100 mm (4 in.) long.",
            "0 to 100 percent; typically 25 to 100.", kBlockSize });
    add(t, C::PickList, &RockText::JnCB,
        { "JnCB", "Rock Joint Set Number (Jn):", "", U::None, 4825, "|Rock joint set number Jn",
            "Joint set number Jn: the number of joint sets in the rock mass, from intact rock with no or few joints "
            "(1.0) to multiple joint sets (5.0). Pick a line of the list or type the number.",
            "1.0 to 5.0.", kBlockSize })
        .items
        = kJnItems;
    add(t, C::PickList, &RockText::JrCB,
        { "JrCB", "Rock Joint Roghness Number (Jr):", "", U::None, 4826, "|Rock joint roughness number Jr",
            "Joint roughness number Jr of the least favourable joint set, from tight discontinuous joints (4.0) to "
            "slickensided planar joints (0.5). Pick a line of the list or type the number.",
            "0.5 to 4.0.", kBondShear })
        .items
        = kJrItems;
    add(t, C::Edit, &RockText::JaEd,
        { "JaEd", "Rock Joint Alternation Number (Ja):", "", U::None, 4827, "|Rock joint alteration number Ja",
            "Joint alteration number Ja: the alteration of the joint walls and their filling. Pick... chooses it from "
            "the gouge type and the joint separation.",
            "0.75 (tightly healed joints) to 18 (swelling clay gouge with the walls apart).", kBondShear });
    add(t, C::Edit, &RockText::JsEd,
        { "JsEd", "Relative Ground Structure Number (Js):", "", U::None, 4828, "|Relative ground structure number Js",
            "Relative ground structure number Js: how the dip of the closer spaced joint set, relative to the flow "
            "direction, and the ratio of the joint spacings help or hinder the removal of rock blocks. Pick... chooses "
            "it from the dip angle and the spacing ratio.",
            "0.40 to 1.91.", kErodibility });
    // The erodibility index method takes its lengths and velocities in the
    // units of the unit option as they are typed.
    for (RockScourField& field : t)
        field.unitUse = UnitUse::AsTyped;
    return t;
}

// ---- the pickers of the rock scour window ------------------------------------------

std::vector<UtilityField> makeGougePickerFields()
{
    const std::string usedBy = "With the other list, the Rock Joint Alternation Number (Ja) that OK writes into the "
                               "rock scour window, from the joint alteration table (0.75 to 18).";
    std::vector<UtilityField> t;
    add(t, C::Picker, nullptr,
        { "GougeCB", "Gouge Type:", "", U::Choice, 4821, "|Type of the joint filling (gouge)",
            "Alteration of the joint walls and the material that fills the joints (gouge), from tightly healed joints "
            "to shattered swelling clay gouge.",
            "Types 1 to 8.", usedBy })
        .items
        = kGougeItems;
    UtilityField& separation = add(t, C::Picker, nullptr,
        { "SepaCB", "Joint separation (mm):", "", U::Choice, 4822, "|Separation of the joint walls (mm)",
            "Opening of the joints: whether the joint walls are in contact, come into contact after about 100 mm "
            "of shear, or never touch.",
            "Smaller than 1 mm, 1 to 5 mm, or larger than 5 mm.", usedBy },
        "Joint separation");
    separation.items = kSeparationItems;
    separation.unitText = "Millimetres, with English and metric SI units alike.";
    return t;
}

std::vector<UtilityField> makeJointStructurePickerFields()
{
    const std::string usedBy = "With the other list, the Relative Ground Structure Number (Js) that OK writes into "
                               "the rock scour window, from the relative ground structure table (0.40 to 1.91).";
    std::vector<UtilityField> t;
    add(t, C::Picker, nullptr,
        { "AngCB", "Dip Angle of Closer Spaced Joint Set (degree):", "", U::Angle, 4831,
            "|Dip angle of the closer spaced joint set (degree)",
            "Dip angle of the closer spaced joint set from the horizontal, dipping in the flow direction (positive) or "
            "against it (negative).",
            "-90 to 90 degrees.", usedBy },
        "Dip Angle of Closer Spaced Joint Set")
        .items
        = kDipItems;
    add(t, C::Picker, nullptr,
        { "RatCB", "Ratio of Joint Spacing, r:", "", U::Choice, 4832, "|Ratio of the joint spacings, r",
            "Ratio r of the spacings of the joint sets of the rock mass.", "1 to 1, 1 to 2, 1 to 4 or 1 to 8.",
            usedBy },
        "Ratio of Joint Spacing")
        .items
        = kSpacingRatioItems;
    return t;
}

} // namespace

const std::vector<AbutRipField>& abutRipFields()
{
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
