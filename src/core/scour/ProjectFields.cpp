#include "scour/ProjectFields.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace scour {

namespace {

using P = ProjectPage;
using U = UnitKind;
using S = ScourProjectText;
using D = ScourProjectData;

const char* const ZoneWords[3] = { "left overbank", "channel", "right overbank" };
const char* const ZoneWordsCapital[3] = { "Left overbank", "Channel", "Right overbank" };
const char* const SideWords[3] = { "left", "", "right" };
const char* const SideWordsCapital[3] = { "Left", "", "Right" };

// Pattern with "{zone}", "{Zone}", "{side}", "{Side}" replaced by the words of
// zone Z (1..3); a field of one value (Z = 0) keeps the pattern as written.
std::string expand(const std::string& pattern, int z)
{
    if (pattern.empty() || z < 1 || z > 3)
        return pattern;
    std::string out = pattern;
    const std::pair<const char*, const char*> keys[] = { { "{zone}", ZoneWords[z - 1] },
        { "{Zone}", ZoneWordsCapital[z - 1] }, { "{side}", SideWords[z - 1] }, { "{Side}", SideWordsCapital[z - 1] } };
    for (const auto& [key, word] : keys) {
        for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at))
            out.replace(at, std::string(key).size(), word);
    }
    return out;
}

struct Builder {
    std::vector<FieldDescriptor> fields;
    P page = P::ProjectInfo;
    int rows = 0; // one row per one() or row()

    FieldDescriptor& one(
        std::string name, std::string label, U unit, int help, std::string hint, int error, std::string S::*text)
    {
        FieldDescriptor f;
        f.controlName = std::move(name);
        f.label = std::move(label);
        f.unit = unit;
        f.help = help;
        f.hint = std::move(hint);
        f.page = page;
        f.row = ++rows;
        f.errorNumber = error;
        f.text = text;
        fields.push_back(std::move(f));
        return fields.back();
    }

    // One field per zone in Zones (1..3). Helps and errors are given per
    // zone; a hint pattern is expanded per zone.
    std::vector<FieldDescriptor*> row(std::array<const char*, 3> names, const std::string& label, U unit,
        std::array<int, 3> helps, const std::string& hint, std::array<int, 3> errors, ZoneTexts S::*texts)
    {
        std::vector<size_t> added;
        ++rows;
        for (int z = 1; z <= 3; ++z) {
            if (!names[z - 1])
                continue;
            FieldDescriptor f;
            f.controlName = names[z - 1];
            f.label = label;
            f.unit = unit;
            f.help = helps[z - 1];
            f.hint = expand(hint, z);
            f.page = page;
            f.row = rows;
            f.zone = z;
            f.errorNumber = errors[z - 1];
            f.zoneText = texts;
            fields.push_back(std::move(f));
            added.push_back(fields.size() - 1);
        }
        std::vector<FieldDescriptor*> out;
        for (size_t i : added)
            out.push_back(&fields[i]);
        return out;
    }
};

// Applies Setter to each field of a row.
template <typename F> void each(const std::vector<FieldDescriptor*>& row, F setter)
{
    for (FieldDescriptor* f : row)
        setter(*f);
}

// Where the reader puts a field's number, and when it reads it.
FieldDescriptor& reads(FieldDescriptor& f, int order, double D::*value, FieldRead read)
{
    f.readOrder = order;
    f.read = read;
    f.value = value;
    return f;
}

FieldDescriptor& reads(FieldDescriptor& f, int order, std::string D::*value, FieldRead read)
{
    f.readOrder = order;
    f.read = read;
    f.textValue = value;
    return f;
}

// A row's fields go into the zones of Values (or of Flags), in read order
// left to right; Check runs once the row's last field is read.
std::vector<FieldDescriptor*> reads(std::vector<FieldDescriptor*> row, int order, ZoneValues D::*values, FieldRead read,
    ReadCheck check = ReadCheck::None)
{
    for (FieldDescriptor* f : row) {
        f->readOrder = order;
        f->read = read;
        f->zoneValue = values;
    }
    row.back()->checkAfter = check;
    return row;
}

std::vector<FieldDescriptor*> reads(std::vector<FieldDescriptor*> row, int order, ZoneFlags D::*flags, FieldRead read)
{
    for (FieldDescriptor* f : row) {
        f->readOrder = order;
        f->read = read;
        f->zoneFlag = flags;
    }
    return row;
}

// A field read with a surveyed section, only when its grid has points: into
// the section record, or (the approach water surface) into the numeric form.
FieldDescriptor& sectionReads(FieldDescriptor& f, FieldSection section, double ActualSection::*value)
{
    f.section = section;
    f.read = FieldRead::Number;
    f.sectionValue = value;
    return f;
}

FieldDescriptor& sectionReads(FieldDescriptor& f, FieldSection section, double D::*value)
{
    f.section = section;
    f.read = FieldRead::Number;
    f.value = value;
    return f;
}

std::vector<FieldDescriptor*> sectionReads(
    std::vector<FieldDescriptor*> row, FieldSection section, std::array<double ActualSection::*, 3> values)
{
    for (FieldDescriptor* f : row)
        sectionReads(*f, section, values[static_cast<size_t>(f->zone - 1)]);
    return row;
}

// Help texts of a field, or patterns of a row as in the hints.
struct HelpText {
    std::string meaning;
    std::string range;
    std::string usedBy;
};

void setHelp(FieldDescriptor& f, const HelpText& t)
{
    f.meaning = expand(t.meaning, f.zone);
    f.range = expand(t.range, f.zone);
    f.usedBy = expand(t.usedBy, f.zone);
}

void setCulvertHelp(FieldDescriptor& f, const HelpText& t)
{
    f.culvertMeaning = expand(t.meaning, f.zone);
    f.culvertRange = expand(t.range, f.zone);
    f.culvertUsedBy = expand(t.usedBy, f.zone);
}

// Setter of a row: the same texts in every zone.
auto help(HelpText t)
{
    return [t = std::move(t)](FieldDescriptor& f) { setHelp(f, t); };
}

// Setter of a row whose channel differs from its overbanks: a text left
// empty in Channel is the overbank's.
auto zoneHelp(const HelpText& overbank, const HelpText& channel)
{
    HelpText c = channel;
    if (c.meaning.empty())
        c.meaning = overbank.meaning;
    if (c.range.empty())
        c.range = overbank.range;
    if (c.usedBy.empty())
        c.usedBy = overbank.usedBy;
    return [overbank, c](FieldDescriptor& f) { setHelp(f, f.zone == 2 ? c : overbank); };
}

// Typical median grain sizes, shared by the approach and bridge D50 rows.
const char* const GrainSizeRange
    = "0.0002 ft (0.00006 m, fine sand) to about 0.8 ft (0.25 m, cobbles). River sands 0.0005 to 0.0066 ft "
      "(0.00015 to 0.002 m), gravels 0.0066 to 0.21 ft (0.002 to 0.064 m).";

const char* const ManningChannelRange
    = "0.025 to 0.07: clean natural channels 0.025 to 0.04, weedy or stony channels 0.04 to 0.07.";
const char* const ManningOverbankRange
    = "0.03 to 0.15: pasture and cultivated fields 0.03 to 0.05, brush 0.05 to 0.1, trees 0.1 to 0.15.";

std::vector<FieldDescriptor> buildFields()
{
    Builder b;
    b.fields.reserve(200); // row() hands out pointers into the vector
    auto conditional = [](FieldCondition c) { return [c](FieldDescriptor& f) { f.condition = c; }; };
    auto culvertHint = [](const std::string& pattern) {
        return [pattern](FieldDescriptor& f) { f.culvertHint = expand(pattern, f.zone); };
    };

    // Project Info
    b.page = P::ProjectInfo;
    setHelp(b.one("PRNameEd", "Name of the project", U::Text, 2000, "|Name of the project", 0, &S::projectName),
        { "", "", "The project information of the report (Project name) and the printed page headings." });
    setHelp(b.one("PRNOEd", "Project number", U::Text, 2010, "|Project number", 0, &S::projectNumber),
        { "", "", "The project information of the report (Project number)." });
    {
        const HelpText description { "Two lines of free text that describe the project: the stream, the structure, "
                                     "the flood event and the source of the hydraulic data.",
            "", "The project information of the report (Description)." };
        setHelp(b.one("Desc1Ed", "Description", U::Text, 2020, "|Description of the project, first line", 0,
                    &S::description1),
            description);
        setHelp(b.one("Desc2Ed", "", U::Text, 2020, "|Description of the project, second line", 0, &S::description2),
            description);
    }
    {
        FieldDescriptor& f
            = reads(b.one("SFEd", "Safety factor (See F1 Help):", U::None, 2195,
                        "|Safety factor applied to the contraction and abutment scour depths", 60, &S::safetyFactor),
                8, &D::safetyFactor, FieldRead::Number);
        f.culvertLabel = "Safety factor (see F1 Help):";
        f.culvertHint = "|Safety factor applied to the side wall scour depth";
        setHelp(f,
            { "A factor applied to the computed scour depths to allow for the uncertainty of the hydraulic data "
              "and of the scour equations. It multiplies the contraction scour depth and the abutment scour "
              "depth (in the culvert window the side wall scour depth). 1.0 adds no margin.",
                "1.0 to 1.5; the report names 1.2 to 1.4 as the typical range.",
                "Final contraction scour depth (contraction scour depth ys times the factor) and with it the "
                "Contraction scour elevation; Final abutment (side wall) scour depth (ysa)adj = factor x Kt x Ke "
                "x ysa, or the contraction scour depth times the factor when that is larger; through it the "
                "Control abutment scour depth and the Abutment scour elevation. The recommended minimum "
                "abutment scour depth of 5 ft (1.524 m) is not multiplied." });
    }

    // Approach Section
    b.page = P::ApproachSection;
    setHelp(sectionReads(
                b.one("WSELAEd", "Approach section water surface elavation (ft/m):", U::Length, 4241,
                    "|Water surface elevation at the approach section in ft (m); read only when the actual approach "
                    "section has points",
                    111, &S::approachWS),
                FieldSection::Approach, &D::approachWS),
        { "Water surface elevation of the design flood at the approach section, in the datum of the surveyed "
          "approach section of the Actual Sections page. The approach section lies about one bridge opening "
          "width upstream of the bridge, where the embankments do not yet contract the flow. It is read only "
          "when the approach section grid has points; otherwise it may stay blank.",
            "An elevation in the project datum, above the lowest ground point of the approach section (and above "
            "its bank points when the flood spills onto the overbanks). Approach flow depths are typically 3 to "
            "40 ft (1 to 12 m).",
            "The approach section drawing: the water surface line, with the idealized zones hanging below it by "
            "their average depths y1. The Flow Geometry tool of the approach section copies its water surface "
            "elevation here with Use as Input. No scour quantity uses it." });
    each(reads(b.row({ "QLEd", "QCEd", "QREd" }, "Discharge (cfs/cms):", U::Discharge, { 2080, 2081, 2082 },
                   "|Approach section {zone} discharge in cfs (cms)", { 1, 2, 3 }, &S::Q1),
             1, &D::Q1, FieldRead::Number),
        zoneHelp({ "The part of the design discharge that flows through the {zone} of the approach section (about "
                   "one bridge opening width upstream of the bridge, where the flow is not yet contracted), from "
                   "the flow distribution of a water surface profile model such as HEC-RAS or from the Discharge "
                   "Distribution tool of the Actual Sections page. 0 when the {zone} is dry.",
                     "0 to 50,000 cfs (0 to 1,400 cms); 0 where the {zone} carries no flow.",
                     "Approach average flow velocity V1 = Q1 / (W1 y1), Approach unit width discharge q1 = Q1 / W1 "
                     "and Approach section Froude Number Fr1 of the {zone}; through q1 the Live bed scour flow depth "
                     "(y2) = y1 (q2/q1)^k2 of the {zone} and the {side} abutment (side wall) local velocity factor "
                     "Kv = 1 + 0.8 (q1/q2)^1.5; through Fr1 the {side} abutment spiral flow factor (Kf); with "
                     "Laursen's clear water method, the program's scour type decision (live bed when V1 exceeds the "
                     "critical velocity); the Total approach discharge, which the discharge under the bridge may "
                     "not exceed." },
            { "The part of the design discharge that flows in the main channel of the approach section "
              "(between its bank points, about one bridge opening width upstream of the bridge, where the "
              "flow is not yet contracted), from the flow distribution of a water surface profile model such "
              "as HEC-RAS or from the Discharge Distribution tool of the Actual Sections page.",
                "100 to 100,000 cfs (3 to 2,800 cms) for the design floods of highway bridges.",
                "Approach average flow velocity V1 = Q1 / (W1 y1), Approach unit width discharge q1 = Q1 / W1 "
                "and Approach section Froude Number of the channel; through q1 the Live bed scour flow depth "
                "(y2) = y1 (q2/q1)^k2 of the channel; with Laursen's clear water method, the program's scour "
                "type decision of the channel (live bed when V1 exceeds the critical velocity); the Total "
                "approach discharge, which the discharge under the bridge may not exceed." }));
    each(reads(b.row({ "WLEd", "WCEd", "WREd" }, "Flow top width (ft/m):", U::Length, { 2090, 2091, 2092 },
                   "|Approach section {zone} flow top width in ft (m)", { 4, 5, 6 }, &S::W1),
             2, &D::W1, FieldRead::Number),
        zoneHelp({ "Top width of the flow in the {zone} of the approach section, measured normal to the flow at "
                   "the water surface, from the water's edge to the bank point. 0 when the {zone} is dry.",
                     "0 to 3,000 ft (0 to 900 m); wide floodplains reach several thousand feet.",
                     "Approach average flow velocity V1 and Approach unit width discharge q1 = Q1 / W1 of the {zone} "
                     "(and through them the live bed scour flow depth, Kv and Kf of the {side} abutment); the {side} "
                     "setback category (Method of computing flow velocity adjustment: a setback of at least "
                     "0.75 W1, and of more than 5 channel depths, is a long setback) and with it the Flow velocity of "
                     "the zones under the bridge; the "
                     "long-setback velocity Q / (0.75 W1 y0) of a medium setback; the approach section drawing." },
            { "Top width of the flow in the main channel of the approach section, measured normal to the "
              "flow at the water surface between the bank points (between the water's edges when the flood "
              "stays in the channel).",
                "20 to 1,000 ft (6 to 300 m).",
                "Approach average flow velocity V1 and Approach unit width discharge q1 = Q1 / W1 of the "
                "channel, and through them its Froude number and its live bed scour flow depth; the approach "
                "section drawing." }));
    {
        auto r = reads(b.row({ "d1LEd", "d1CEd", "d1REd" }, "Average flow depth (hydraulic depth) (ft/m):", U::Length,
                           { 2100, 2101, 2102 },
                           "|Approach section {zone} average flow depth in ft (m). Equals the flow area divided by "
                           "the flow width.",
                           { 7, 8, 9 }, &S::y1),
            3, &D::y1, FieldRead::Number);
        r[2]->culvertHint = "|Approach section right overbank average flow depth in ft (m). Equals the flow area "
                            "divided by the flow width.";
        const std::string common
            = "Approach average flow velocity V1 = Q1 / (W1 y1) and Approach section Froude Number "
              "Fr1 = V1 / (g y1)^0.5; the approach critical velocity Vc1 = 11.17 y1^(1/6) D50^(1/3) (Laursen's "
              "scour type decision); the program's boundary shear stress tau = 62.4 y1 S (Neill's scour type "
              "decision and k2); the Live bed scour flow depth (y2) = y1 (q2/q1)^k2";
        each(r,
            zoneHelp({ "Average (hydraulic) depth of the flow in the {zone} of the approach section: its flow "
                       "area divided by its top width, not the deepest point. The Flow Geometry tool of the "
                       "Actual Sections page computes it from the surveyed section. 0 when the {zone} is dry.",
                         "0 to 15 ft (0 to 4.5 m).",
                         common
                             + "; through Fr1 the {side} abutment spiral flow factor (Kf); the approach "
                               "section drawing." },
                { "Average (hydraulic) depth of the flow in the main channel of the approach section: its "
                  "flow area divided by its top width, not the deepest point. The Flow Geometry tool of the "
                  "Actual Sections page computes it from the surveyed section.",
                    "3 to 40 ft (1 to 12 m).", common + "; the approach section drawing." }));
    }
    each(reads(b.row({ "D50LEd", "D50CEd", "D50REd" }, "Median bed grain size (D50) (ft/m):", U::Length,
                   { 2120, 2121, 2122 }, "|Approach section {zone} median bed particle size (D50) in ft (m)",
                   { 13, 14, 15 }, &S::D50approach),
             9, &D::D50approach, FieldRead::Number),
        help({ "Median particle size D50 (half of the bed material by weight is finer) of the bed material in the "
               "{zone} of the approach section, from bed samples. Cohesive beds and armored beds need the special "
               "treatment of HEC-18.",
            GrainSizeRange,
            "The program's critical bed shear stress tau_c = 4 D50 (psf, D50 in ft), which with Neill's clear "
            "water method decides live bed or clear water and enters k2; the Approach section critical velocity "
            "Vc1 = 11.17 y1^(1/6) D50^(1/3), which with Laursen's method decides live bed (V1 above Vc1) or "
            "clear water. Not used when the user gives the shear stresses and the scour type." }));
    {
        auto r = reads(b.row({ "TcLEd", "TcCEd", "TcREd" }, "Critical bed shear stress (psf/pascal):", U::ShearStress,
                           { 2130, 2131, 2132 }, "|Approach section {zone} critical bed shear stress in psf (pascal)",
                           { 16, 17, 18 }, &S::tauCritical),
            10, &D::tauCritical, FieldRead::Number);
        each(r, conditional(FieldCondition::ShearSource));
        each(r,
            help({ "Critical bed shear stress of the {zone} bed material at the approach section: the shear "
                   "stress at which the bed material begins to move. Given here only when the option \"Critical "
                   "& boundary shear stress\" of the Project Info page is checked; otherwise the program takes "
                   "4 D50 psf (D50 in ft).",
                "0.001 to 1 psf (0.05 to 50 N/m^2). The program's own rule, 4 D50, gives about 0.002 to "
                "0.03 psf (0.1 to 1.4 N/m^2) for sand and 0.03 to 0.8 psf (1.4 to 38 N/m^2) for gravel.",
                "With Neill's clear water method, the program's scour type decision of the {zone}: live bed "
                "when the boundary shear stress exceeds the critical one, else clear water (unless the user "
                "decides the scour type); the program's sediment transport parameter of a live bed zone, "
                "k2 = 0.11 (tau_c/tau + 0.4)^2.2 + 0.623. Echoed as Approach critical shear stress." }));
    }
    {
        auto r = reads(b.row({ "T1LEd", "T1CEd", "T1REd" }, "Boundary shear stress (psf/pascal):", U::ShearStress,
                           { 2140, 2141, 2142 }, "|Approach section {zone} boundary shear stress in psf (pascal)",
                           { 19, 20, 21 }, &S::tauBoundary),
            11, &D::tauBoundary, FieldRead::Number);
        each(r, conditional(FieldCondition::ShearSource));
        each(r,
            help({ "Average boundary (bed) shear stress of the flow in the {zone} of the approach section, "
                   "gamma y1 S. Given here only when the option \"Critical & boundary shear stress\" of the "
                   "Project Info page is checked; otherwise the program computes 62.4 y1 S psf from the average "
                   "depth and the energy slope.",
                "0 to 2 psf (0 to 100 N/m^2); overbanks usually below 0.3 psf (15 N/m^2), channels 0.1 to "
                "1.5 psf (5 to 70 N/m^2).",
                "With Neill's clear water method, the program's scour type decision of the {zone}: live bed "
                "when this shear stress exceeds the critical one, else clear water (unless the user decides "
                "the scour type); the program's sediment transport parameter of a live bed zone, "
                "k2 = 0.11 (tau_c/tau + 0.4)^2.2 + 0.623. Echoed as Approach boundary shear stress." }));
    }
    {
        auto r = reads(b.row({ "ComboBox1", "ComboBox2", "ComboBox3" }, "Live Bed or Clear Water scour: ", U::Choice,
                           { 2150, 2151, 2152 }, "|Live bed or clear water scour at the approach {zone}",
                           { 22, 23, 24 }, &S::scourType),
            12, &D::liveBed, FieldRead::ScourType);
        each(r, [](FieldDescriptor& f) {
            f.condition = FieldCondition::ScourTypeSource;
            f.control = FieldControl::ComboBox;
            f.items = { "Live Bed", "Clear Water" };
        });
        const std::string meaning
            = "Whether the {zone} scours as live bed (the approach flow already moves bed material into the bridge "
              "opening, so the scour hole refills while it forms) or as clear water (the bed upstream is at rest). "
              "Chosen here only when the option \"Live bed or clear water scour\" of the Project Info page is "
              "checked; otherwise the program decides by Neill's method (shear stresses) or Laursen's method "
              "(velocities). A typed text counts when it holds LIVE or CLEAR. In the culvert window a scour type "
              "chosen here counts as clear water in every zone.";
        const std::string common
            = "Which contraction scour flow depth the {zone} takes: Live bed scour flow depth (y2) = y1 (q2/q1)^k2 "
              "or Clear water scour flow depth (y2) by Neill's or Laursen's equation; the program's k2 (0.857 for "
              "clear water); whether the critical velocity under the bridge applies (N/A for live bed)";
        each(r,
            zoneHelp({ meaning,
                         "Live Bed or Clear Water. Vegetated overbanks and shallow overbank flow are usually clear "
                         "water.",
                         common
                             + "; the {side} abutment spiral flow factor (Kf): 5.85 Fr1 + 0.13 for clear "
                               "water, 4.16 Fr1 + 0.46 for live bed. Echoed as Scour type override." },
                { meaning,
                    "Live Bed or Clear Water. Sand and gravel channels carrying bed load at the design flood "
                    "are live bed.",
                    common + ". Echoed as Scour type override." }));
    }
    {
        auto r = reads(b.row({ "ThetaLEd", "ThetaCEd", "ThetaREd" }, "Sediment transport parameter (k2):", U::None,
                           { 2155, 2156, 2157 }, "|Sediment transport parameter (k2) at the approach {zone}",
                           { 61, 62, 63 }, &S::k2),
            13, &D::k2, FieldRead::Number);
        each(r, conditional(FieldCondition::K2Source));
        const std::string meaning
            = "Exponent of the live bed contraction scour equation y2 = y1 (q2/q1)^k2 (the exponent k1 of HEC-18's "
              "modified Laursen equation), set by the mode of bed material transport in the {zone}. Given here only "
              "when the option \"Sediment transport parameter (k2)\" of the Project Info page is checked; otherwise "
              "the program computes 0.11 (tau_c/tau + 0.4)^2.2 + 0.623 for a live bed zone and 0.857 for a clear "
              "water zone.";
        const std::string range
            = "0.59 to 0.86. HEC-18: 0.59 when the bed material moves mostly as contact bed load (V*/w below 0.5), "
              "0.64 with some suspended load (0.5 to 2), 0.69 when mostly suspended (above 2). The program's own "
              "rule gives 0.64 to 0.85 for live bed and 0.857 for clear water.";
        each(r,
            zoneHelp({ meaning, range,
                         "Live bed scour flow depth (y2) = y1 (q2/q1)^k2 of the {zone}; the {side} abutment scour "
                         "flow depth (y2a)adj = Kf y2 Kv^k2 Kp." },
                { meaning, range, "Live bed scour flow depth (y2) = y1 (q2/q1)^k2 of the channel." }));
    }
    each(reads(b.row({ "ZLEd", nullptr, "ZREd" }, "Average bank slope (Z) in the vicinity of the bridge:", U::None,
                   { 2253, 0, 2254 }, "|Average {side} bank slope (horizontal/vertical) in the vicinity of the bridge",
                   { 84, 0, 85 }, &S::bankSlopeZ),
             14, &D::bankSlopeZ, FieldRead::Number),
        [](FieldDescriptor& f) {
            f.note = "(Z= horizontal/Vertical)";
            setHelp(f,
                { "Average side slope of the {side} channel bank near the bridge, horizontal over vertical "
                  "(Z = 2 means 2H:1V), between the channel bed and the top of the bank. 0 is a vertical "
                  "bank.",
                    "0 to 4; natural banks typically 1.5 to 3.",
                    "Adjustment to hydraulic depth (y0)adj at the {side} abutment when it stands on the bank "
                    "slope: (y0)adj = y0 of the channel - setback / Z; the exponent n = 4.5 - Z (limited to 1 "
                    "to 4) of the Interpolated scour flow depth (y2), with which the {side} overbank takes the "
                    "channel's contraction scour flow depth near the bank (setback below 5 y0 of the channel); "
                    "the bridge drawings." });
        });
    setHelp(reads(b.one("SEd", "Average Energy Slope between Approach Section and Bridge Section:", U::None, 2293,
                      "|Average energy slope between the approach section and the bridge section", 86, &S::energySlope),
                15, &D::energySlope, FieldRead::Number),
        { "Average slope of the energy grade line between the approach section and the bridge section (ft/ft, "
          "m/m), from the water surface profile model (HEC-RAS energy grade line) or, roughly, the slope of the "
          "reach. The Discharge Distribution tool of the Actual Sections page gives an estimate.",
            "0.0001 to 0.01; typical rivers 0.0005 to 0.003.",
            "The program's boundary shear stress tau = 62.4 y1 S of every zone (Approach boundary shear stress), "
            "which with Neill's clear water method decides live bed or clear water and enters the program's k2. "
            "Not used when the user gives the shear stresses." });

    // Downstream Bridge Data
    b.page = P::DownstreamBridge;
    {
        FieldDescriptor& f
            = reads(b.one("WSELEd", "Downstream water surface elevation under bridge (ft/m) See <F1>:", U::Length, 2170,
                        "|Water surface elevation at the downstream side of the bridge in ft (m). <F1> for details", 56,
                        &S::dsWS),
                4, &D::dsWS, FieldRead::Number);
        f.culvertLabel = "Water surface elevation at datum point inside the culvert (ft/m):";
        f.culvertHint = "|Water surface elevation at datum point inside culvert. <F1> For meaning of datum point ";
        f.culvertHelp = 2172;
        setHelp(f,
            { "Water surface elevation at the downstream face of the bridge, in the contracted section under "
              "the bridge where the waterway areas and top widths of this page are measured, in the project "
              "datum. The program builds its idealized bridge section (the BRISKEL X-section) below it: the "
              "bed of each zone lies at this elevation minus the zone's hydraulic depth A/T.",
                "An elevation in the project datum, at or below the upstream water surface elevation; the "
                "hydraulic depths below it are typically 3 to 40 ft (1 to 12 m).",
                "BRISKEL X-Section elevation (this elevation - A/T); Water depth at upstream side of bridge "
                "(upstream - downstream water surface + A/T); Low chord height; Correction factor for low chord "
                "submergence (this elevation - the downstream low chord, when it is above the low chord); the "
                "Contraction scour elevation and the Abutment scour elevation (this elevation - submergence - "
                "(y0)adj - scour depth); the bridge drawings. The Flow Geometry tool of the bridge section "
                "copies its water surface elevation here with Use as Input." });
        setCulvertHelp(f,
            { "Water surface elevation at the datum point inside the culvert: the section at which the "
              "flow widths, waterway areas and crown elevations of the Culvert Data page are measured "
              "(the contracted section, normally at the downstream end of the culvert), in the project "
              "datum. The program builds its idealized culvert section below it: the bed of each zone "
              "lies at this elevation minus the zone's hydraulic depth A/W.",
                "An elevation in the project datum, at or below the upstream water surface elevation; "
                "the hydraulic depths below it are typically 2 to 20 ft (0.6 to 6 m).",
                "BRISKEL X-Section elevation (this elevation - A/W); Water depth at upstream side of "
                "culvert; Low chord height; Correction factor for low chord submergence (this elevation "
                "- the crown elevation of the channel, when it is above the crown, for all three zones); "
                "the Contraction scour elevation and the Side wall scour elevation; the culvert "
                "drawings." });
    }
    {
        auto r
            = reads(b.row({ "Q2hLEd", "Q2hCEd", "Q2hREd" }, "HEC-RAS discharge under bridge (cfs/cms):", U::Discharge,
                        { 2160, 2161, 2162 }, "|HECRAS calculated discharge under the bridge at {zone} in cfs/cms",
                        { 88, 89, 90 }, &S::Q2hecras),
                6, &D::Q2hecras, FieldRead::Number);
        each(r, [&](FieldDescriptor& f) {
            f.culvertLabel = "HECRAS discharge under culvert (cfs/cms):";
            culvertHint("|HECRAS calculated discharge under the culvert at {zone} in cfs/cms")(f);
        });
        const std::string meaning
            = "Discharge through the {zone} of the bridge opening (in the culvert window: under the culvert), from "
              "the HEC-RAS flow distribution at the bridge, where the embankments contract the flow. It is the "
              "zone's discharge under the bridge unless an override discharge is given.";
        const std::string usedBy
            = "The discharge under the bridge of the {zone} when its override field is blank: Total discharge under "
              "Bridge, the Flow velocity of the zones under the bridge and, through the unit width discharge "
              "q2 = (y0)adj x velocity, the contraction scour flow depths (y2) and the abutment local velocity "
              "factor Kv. The total of the three may not exceed the Total approach discharge, and must equal the "
              "total of the override discharges.";
        each(r,
            zoneHelp({ meaning, "0 to 50,000 cfs (0 to 1,400 cms); 0 where the opening has no {zone} flow.", usedBy },
                { meaning, "100 to 100,000 cfs (3 to 2,800 cms).", usedBy }));
    }
    each(reads(b.row({ "Q2oLEd", "Q2oCEd", "Q2oREd" }, "Override discharge under bridge (cfs/cms):", U::Discharge,
                   { 2163, 2163, 2163 }, "|User override discharge under the bridge at {zone} in cfs/cms",
                   { 91, 92, 93 }, &S::Q2override),
             7, &D::Q2, FieldRead::NumberOrHecras, ReadCheck::DischargeTotals),
        [&](FieldDescriptor& f) {
            f.note = "(Blank if no override)";
            f.culvertLabel = "Override dischrage under culvert (cfs/cms):";
            culvertHint("|User override discharge under the culvert at {zone} in cfs/cms")(f);
            setHelp(f,
                { "Discharge under the bridge (culvert) of a zone that replaces the zone's HEC-RAS "
                  "discharge, for example to move flow between the channel and an overbank where the "
                  "model's flow distribution is not trusted. A blank field keeps the HEC-RAS value of its "
                  "zone.",
                    "Blank, or 0 to 100,000 cfs (0 to 2,800 cms). The three zones together must equal the total "
                    "of the HEC-RAS discharges within 1 cfs (0.028 cms): an override redistributes the flow, it "
                    "does not change it.",
                    "Replaces the HEC-RAS discharge of its zone in every computation: Total discharge under "
                    "Bridge, the Flow velocity of the zones under the bridge, the unit width discharge q2 and "
                    "through it the contraction scour flow depths (y2) and the abutment local velocity factor "
                    "Kv. Echoed as Override discharge under bridge when any of the three is filled." });
        });
    each(reads(b.row({ "ALEd", "AcEd", "ArEd" }, "Waterway area (A) measured normal to the flow (sf/sm):", U::Area,
                   { 2200, 2201, 2202 }, "|Bridge {zone} waterway area measured normal to the flow in sf (sm)",
                   { 71, 72, 73 }, &S::A2),
             16, &D::A2, FieldRead::Number),
        zoneHelp({ "Flow area of the {zone} of the bridge opening (in the culvert window: under the culvert), "
                   "measured normal to the flow at the downstream side (the contracted section): below the water "
                   "surface and, where the deck is submerged, below the low chord. The Flow Geometry tool of the "
                   "bridge section computes it from the surveyed section and the deck.",
                     "0 to 20,000 sf (0 to 1,900 sm); 0 where the opening has no {zone} flow.",
                     "Hydraulic depth y0 = A/T (A/W in a culvert) of the {zone}, which sets the BRISKEL X-Section "
                     "elevation, the Water depth at upstream side, the Low chord height, the Adjustment to hydraulic "
                     "depth (y0)adj at the {side} abutment and the contraction scour depth ys = (y2)adj - (y0)adj; "
                     "the Flow velocity of the zones (discharge over area)." },
            { "", "100 to 40,000 sf (10 to 3,700 sm).",
                "Hydraulic depth y0 = A/T (A/W in a culvert) of the channel, which sets the BRISKEL X-Section "
                "elevation, the Water depth at upstream side, the Low chord height, the setback categories (5 y0 "
                "of the channel is a short setback), the Adjustment to hydraulic depth (y0)adj of an abutment on "
                "the bank slope and the contraction scour depth ys = (y2)adj - (y0)adj; the Flow velocity of the "
                "zones (discharge over area)." }));
    {
        auto r = reads(b.row({ "WBLEd", "WBCEd", "WBREd" },
                           "Top width (T) measured normal to the flow (ft/m):", U::Length, { 2230, 2231, 2232 },
                           "|Bridge {zone} top width measured normal to the flow in ft (m)", { 38, 39, 40 }, &S::W2),
            23, &D::W2, FieldRead::Number);
        const char* hints[3]
            = { "|Left overbank maximum flow width under the culvert at contracted section (downstream end) in ft (m)",
                  "|Channel maximum flow width under the culvert at the contracted section (downstream end) in ft (m)",
                  "|Right overbank maximum flow width under the culvert at the contracted section (downstream end) in "
                  "ft (m)" };
        for (FieldDescriptor* f : r) {
            f->culvertLabel = "Culvert flow width (W),  normal to flow (ft/m):";
            f->culvertNote = "(normally the flow width at spring line of the arch)";
            f->culvertHint = hints[f->zone - 1];
            f->culvertHelp = 2235;
            setCulvertHelp(*f,
                { "Flow width of a zone under the culvert, measured normal to the flow at the "
                  "contracted section (downstream end). For an arched culvert it is normally the flow "
                  "width at the spring line of the arch, where the opening is widest.",
                    "0 to 60 ft (0 to 18 m); bottomless culverts span about 10 to 60 ft (3 to 18 m) in "
                    "all.",
                    "Hydraulic depth y0 = A/W of the zone (Hydraulic depth (A/W)) and through it the "
                    "BRISKEL X-Section elevation and every scour depth; whether the flood reaches the "
                    "side wall (flow width not less than the setback; otherwise its scour is N/A); the "
                    "culvert drawings." });
        }
        each(r,
            zoneHelp({ "Top width of the flow in the {zone} of the bridge opening, measured normal to the flow "
                       "at the downstream side (for a skewed bridge, the width projected normal to the flow, not "
                       "the length along the bridge). The Flow Geometry tool of the bridge section computes it.",
                         "0 to 2,000 ft (0 to 600 m); 0 where the opening has no {zone} flow.",
                         "Hydraulic depth y0 = A/T of the {zone} (Hydraulic depth (A/T)); whether the flood reaches "
                         "the {side} abutment (top width not less than the setback; otherwise its scour is N/A); "
                         "the bridge drawings." },
                { "", "20 to 1,000 ft (6 to 300 m).",
                    "Hydraulic depth y0 = A/T of the channel (Hydraulic depth (A/T)), which sets the setback "
                    "categories, the BRISKEL X-Section elevation and the contraction scour depth; the bridge "
                    "drawings." }));
    }
    {
        auto r = reads(
            b.row({ "HdLEd", "HdCEd", "HdREd" }, "Low chord elevation at downstream side of bridge (ft/m):", U::Length,
                { 2240, 2241, 2242 }, "|Bridge low chord elevation at downstream side at {zone} in ft (m)",
                { 78, 79, 80 }, &S::lowChordDS),
            24, &D::lowChordDS, FieldRead::Number);
        each(r, [](FieldDescriptor& f) {
            f.culvertLabel = "Elevation of culvert crown (ft/m):";
            f.culvertHint = "|Culvert low chord elevation at downstream side in ft (m)";
            f.culvertHelp = 2243;
            setCulvertHelp(f,
                { "Elevation of the culvert crown (the underside of the top slab, or the top of the "
                  "arch inside) at the downstream side of the culvert.",
                    "An elevation in the project datum, normally above the water surface at the datum "
                    "point; culvert rises are typically 5 to 20 ft (1.5 to 6 m) above the bed.",
                    "Correction factor for low chord submergence: the channel's crown elevation decides "
                    "for all three zones; when the water surface at the datum point is at or above it, "
                    "the difference lowers the water surface from which the Contraction scour elevation "
                    "and the Side wall scour elevation are measured. The culvert drawings." });
        });
        each(r,
            help({ "Elevation of the lowest point of the bridge superstructure (the underside of the girders) at "
                   "the downstream side of the bridge, over the {zone}. The Flow Geometry tool of the bridge "
                   "section reads it from the deck data.",
                "An elevation in the project datum, normally above the downstream water surface; where the "
                "water surface reaches it the deck is submerged.",
                "Correction factor for low chord submergence of the {zone}: when the downstream water surface "
                "is at or above the low chord, the difference lowers the water surface from which the "
                "Contraction scour elevation and the Abutment scour elevation are measured; the bridge "
                "drawings." }));
    }
    each(reads(b.row({ "ComboBox4", nullptr, "ComboBox5" }, "Abutment type:", U::Choice, { 2180, 0, 2180 },
                   "|{Side} abutment type", { 25, 0, 26 }, &S::abutmentType),
             17, &D::abutmentType, FieldRead::StructureType),
        [](FieldDescriptor& f) {
            f.control = FieldControl::ComboBox;
            f.items = { "Vertical", "Wingwall", "Spill-through" };
            f.culvertItems = { "Rectangular", "Arched" };
            f.culvertLabel = "Culvert type:";
            f.culvertHint = f.zone == 1 ? "|Culvert type" : "|Not used in the culvert window";
            if (f.zone == 3)
                f.culvert = CulvertShow::Hidden;
            setHelp(f,
                { "Shape of the abutment on each side: Vertical (a vertical wall), Wingwall (a vertical wall "
                  "with wingwalls) or Spill-through (the embankment fill slopes down in front of the "
                  "abutment). A typed text counts when it holds VERT, WING or SPILL. In the culvert window "
                  "the left box holds the culvert type instead: Rectangular (vertical side walls under a flat "
                  "top) or Arched (an arch on footings); the right box is not used there.",
                    "Vertical, Wingwall or Spill-through; in the culvert window Rectangular or Arched.",
                    "Coefficient for abutment shape factor (Kt): Vertical 1.0; Wingwall 0.82 and Spill-through "
                    "0.55 at X1/X2 = 1, rising to 1.0 at X1/X2 = 0.1; Kt multiplies the initial scour depth in "
                    "the Final abutment scour depth (ysa)adj. The bridge drawings. In the culvert window Kt is "
                    "1.0 for both types, and an Arched culvert takes its Clear water scour flow depth from the "
                    "arch equations, which use the crown elevation." });
        });
    {
        auto r
            = reads(b.row({ "SetbackLEd", nullptr, "SetbackREd" },
                        "Setback (Measure from BRISKEL X-Section) (ft/m):", U::Length, { 2190, 0, 2190 },
                        "|{Side} abutment setback distance from {side} edge of the channel in ft (m). Press <F1> for "
                        "more details.",
                        { 27, 0, 28 }, &S::setback),
                21, &D::setback, FieldRead::Number);
        r[0]->culvertHint = "|Left side wall setback distance from left edge of the channel under culvert in ft (m). "
                            "Press  <F1> for more details.";
        r[1]->culvertHint = "|Right side wall setback distance from right edge of the channel under culvert in ft "
                            "(m). Press <F1> for more details.";
        for (FieldDescriptor* f : r)
            f->culvertLabel = "Setback from edge of channel to side wall (ft/m):";
        each(r,
            help({ "Distance, measured normal to the flow on the idealized bridge section (the BRISKEL "
                   "X-section), from the edge of the channel to the abutment on that side; for a spill-through "
                   "abutment, to the toe of its slope. 0 puts the abutment at the bank; a negative setback puts "
                   "it in the channel. In the culvert window: from the edge of the channel to the side wall.",
                "-50 to 2,000 ft (-15 to 600 m). A setback below 5 hydraulic depths of the channel is "
                "short; one of at least 0.75 of the approach top width of the overbank is long.",
                "Adjustment to hydraulic depth (y0)adj at the abutment; the setback category (Method of "
                "computing flow velocity adjustment: short, medium or long) and with it the Flow velocity of "
                "the zones under the bridge; the Interpolated scour flow depth (y2) of the overbank, which "
                "moves toward the channel's within 5 channel depths; whether the flood reaches the abutment "
                "(setback not more than the overbank top width under the bridge; otherwise its scour is "
                "N/A); the drawings." }));
    }
    each(reads(b.row({ "D50BLEd", "D50BCEd", "D50BREd" }, "Median particle size under bridge, D50 (ft/m):", U::Length,
                   { 2260, 2261, 2262 }, "|Bridge {zone} median soil particle size in ft (m)", { 47, 48, 49 },
                   &S::D50bridge),
             26, &D::D50bridge, FieldRead::Number),
        [&](FieldDescriptor& f) {
            f.culvertLabel = "Culvert median bed particle size (D50) (ft/m):";
            culvertHint("|Culvert {zone} median soil particle size in ft (m)")(f);
            setHelp(f,
                { "Median particle size D50 of the bed material in the {zone} under the bridge (culvert): "
                  "the material the contraction scour has to remove, from borings or bed samples at the "
                  "structure.",
                    GrainSizeRange,
                    "Clear water scour flow depth (y2) of the {zone}: Neill's method (one of three equations "
                    "chosen by D50: at least 0.1 ft, at most 0.001 ft, or between) or Laursen's "
                    "y2 = (0.0077 q2^2 / (1.25 D50)^(2/3))^(3/7), unless the user gives the critical velocity; "
                    "the program's Critical velocity under the bridge; in an arched culvert the arch equation, "
                    "also chosen by D50. A live bed zone's scour depth does not use it." });
        });
    each(reads(b.row({ "DegradeLEd", "DegradeCEd", "DegradeREd" },
                   "Estimated long-term aggradation (+) or degradation (-) (ft/m): ", U::Length, { 2210, 2211, 2212 },
                   "|Estimated long-term aggradation (+) or degradation (-) at the {zone} in ft (m)", { 74, 75, 76 },
                   &S::longTermChange),
             20, &D::longTermChange, FieldRead::Number),
        help({ "Expected long-term change of the bed elevation of the {zone} at the bridge over the life of the "
               "structure, from aggradation (+) or degradation (-) of the stream, whatever the bridge does (the "
               "long-term bed elevation change of HEC-18, from a stream stability study).",
            "-10 to +5 ft (-3 to +1.5 m); 0 for a stable bed.",
            "Echoed in the report (Estimated long-term aggradation(+) or degradation(-)); it enters no "
            "computation. Add a degradation to the scour depths when combining the total scour (HEC-18: "
            "long-term degradation + contraction scour + local scour)." }));
    {
        auto r
            = reads(b.row({ "Q2LEd", "Q2CEd", "Q2REd" },
                        "Unit width discharge under bridge (cfs/cms):", U::UnitWidthDischarge, { 2270, 2271, 2272 },
                        "|{Zone} unit width discharge under bridge in cfs (cms). Equals the discharge divided by the "
                        "width",
                        { 50, 51, 52 }, &S::q2),
                28, &D::q2, FieldRead::Number);
        each(r, [&](FieldDescriptor& f) {
            f.condition = FieldCondition::UnitDischargeSource;
            f.culvertLabel = "Unit width discharge under culvert (cfs/cms):";
            const char* words[3] = { "Left", "Channel", "Right" };
            f.culvertHint = std::string("|") + words[f.zone - 1]
                + " unit width discharge under culvert in cfs (cms). Equals the discharge divided by the "
                  "width";
        });
        const std::string meaning
            = "Discharge per unit width of the {zone} under the bridge (culvert) at the contracted section: the "
              "zone's discharge divided by its width. Given here only when the option \"Bridge section unit "
              "discharge\" (\"Culvert section unit discharge\") of the Project Info page is checked; otherwise the "
              "program computes (y0)adj x Flow velocity.";
        const std::string common
            = "Live bed scour flow depth (y2) = y1 (q2/q1)^k2; Clear water scour flow depth (y2) by Neill's or "
              "Laursen's equation, or q2 / Vc with a given critical velocity, or by the arch equations of an arched "
              "culvert.";
        each(r,
            zoneHelp({ meaning, "0 to 30 cfs/ft (0 to 2.8 cms/m) for overbanks.",
                         common
                             + " The {side} abutment local velocity factor Kv = 1 + 0.8 (q1/q2)^1.5, unless "
                               "2-D velocities are given." },
                { meaning, "5 to 200 cfs/ft (0.5 to 19 cms/m) for channels.", common }));
    }
    each(reads(b.row({ "VCLEd", "VCCEd", "VCREd" }, "Critical flow velocity under bridge (fps/mps):", U::Velocity,
                   { 2280, 2281, 2282 }, "|{Zone} bed material critical velocity under the bridge in fps (mps)",
                   { 53, 54, 55 }, &S::Vc2),
             29, &D::Vc2, FieldRead::Number),
        [&](FieldDescriptor& f) {
            f.condition = FieldCondition::CriticalVelocitySource;
            f.culvertLabel = "Critical flow velocity under culvert (fps/mps):";
            culvertHint("|{Zone} bed material critical velocity in fps (mps)")(f);
            setHelp(f,
                { "Critical velocity of the {zone} bed material under the bridge (culvert): the mean "
                  "velocity at which the bed material begins to move at the scoured depth. Given here only "
                  "when the option \"Bridge section critical velocity\" (\"Culvert section critical "
                  "velocity\") of the Project Info page is checked; otherwise the program computes it for "
                  "each clear water zone from the clear water scour depth and D50.",
                    "0.5 to 15 fps (0.15 to 4.5 mps): fine sand about 1 to 2 fps (0.3 to 0.6 mps), coarse "
                    "gravel 4 to 8 fps (1.2 to 2.4 mps).",
                    "Clear water scour flow depth (y2) = q2 / Vc of the {zone}, with either clear water method "
                    "and in an arched culvert, in place of the equations on D50. Echoed as Override critical "
                    "velocity at bridge." });
        });
    {
        const HelpText twoD {
            "Velocities from a two-dimensional flow model, read when the option \"2-D flow computations\" of the "
            "Project Info page is checked. Vface: the depth-averaged velocity at the face (toe) of the abutment. "
            "Vave: the average velocity in the portion of the bridge section next to that abutment (the discharge "
            "of that portion over its area). Their ratio replaces the program's local velocity factor.",
            "Vface 1 to 15 fps (0.3 to 4.5 mps); Vave 1 to 10 fps (0.3 to 3 mps). Vface is normally 1.0 to 1.8 "
            "times Vave.",
            "Abutment local velocity factor Kv = Vface / Vave, limited to 1.0 to 1.8 (1.8 when Vave is 0), in place "
            "of 1 + 0.8 (q1/q2)^1.5; through Kv the abutment scour flow depth (y2a)adj and the abutment scour "
            "depths of that side."
        };
        each(reads(b.row({ "VfaceLEd", nullptr, "VFaceREd" },
                       "2-D Computed velocity at abutment face (Vface fps/mps):", U::Velocity, { 4255, 0, 4255 },
                       "|2-D computed velocity at the {side} abutment face in fps (mps)", { 96, 0, 97 }, &S::Vface),
                 30, &D::Vface, FieldRead::Number),
            [&](FieldDescriptor& f) {
                f.condition = FieldCondition::TwoDVelocity;
                setHelp(f, twoD);
            });
        each(reads(b.row({ "VaveLEd", nullptr, "VaveREd" },
                       "Average velocity in portion of bridge section (Vave fps/mps):", U::Velocity, { 4255, 0, 4255 },
                       "|Average velocity in the {side} portion of the bridge section in fps (mps)", { 98, 0, 99 },
                       &S::Vave),
                 31, &D::Vave, FieldRead::Number),
            [&](FieldDescriptor& f) {
                f.condition = FieldCondition::TwoDVelocity;
                setHelp(f, twoD);
            });
    }

    // Upstream Bridge Data
    b.page = P::UpstreamBridge;
    {
        FieldDescriptor& f
            = reads(b.one("WSELUEd", "Water surface elevation upstream side of bridge (ft/m):", U::Length, 2250,
                        "|Water surface elevation at the upstream side of the bridge in ft (m)", 70, &S::usWS),
                5, &D::usWS, FieldRead::Number);
        f.culvertLabel = "Water surface elevation upstream side of culvert (ft/m):";
        setHelp(f,
            { "Water surface elevation at the upstream face of the bridge (culvert), in the project datum, "
              "from the water surface profile model (the HEC-RAS section at the upstream side of the "
              "structure).",
                "At or above the downstream water surface elevation; the drop through a bridge is usually 0 to "
                "2 ft (0 to 0.6 m).",
                "Water depth at upstream side of bridge = this elevation - the downstream water surface + A/T; "
                "Pressure flow, Yes or NO (Yes when this elevation is above the upstream low chord); the "
                "Pressure flow coefficient (Kp), which multiplies the contraction and abutment scour flow "
                "depths under pressure flow; the drawings." });
    }
    {
        auto r = reads(
            b.row({ "HcLEd", "HcCEd", "HcREd" }, "Low chord elevation at upstream side of bridge (ft/m):", U::Length,
                { 2245, 2246, 2247 }, "|Bridge low chord elevation at upstream side at {zone} in ft (m)",
                { 41, 42, 43 }, &S::lowChordUS),
            25, &D::lowChordUS, FieldRead::Number);
        each(r, [](FieldDescriptor& f) {
            f.culvertLabel = "Elevation of culvert crown at upstream side (ft/m):";
            f.culvertHint = "|Culvert low chord elevation at upstream side in ft (m)";
            f.culvertHelp = 2248;
            setCulvertHelp(f,
                { "Elevation of the culvert crown (the underside of the top slab, or the top of the "
                  "arch inside) at the upstream side of the culvert.",
                    "An elevation in the project datum; culvert rises are typically 5 to 20 ft (1.5 to "
                    "6 m) above the bed.",
                    "Pressure flow: the culvert flows under pressure, in every zone, only when the "
                    "upstream water surface is above the crown in all three zones; Low chord height and "
                    "the Pressure flow coefficient (Kp), the largest of the three zones' for all; the "
                    "Clear water scour flow depth (y2) of an arched culvert, whose arch equations use "
                    "the channel's crown elevation; the culvert drawings." });
        });
        each(r,
            help({ "Elevation of the lowest point of the bridge superstructure (the underside of the girders) at "
                   "the upstream side of the bridge, over the {zone}.",
                "An elevation in the project datum; where the upstream water surface is above it the bridge "
                "flows under pressure.",
                "Pressure flow, Yes or NO of the {zone} (Yes when the upstream water surface is above this "
                "elevation); Low chord height hb = this elevation - BRISKEL X-Section elevation; the Pressure "
                "flow coefficient (Kp) = 1 + 0.1 (upstream depth - hb) / (0.2 hb), at most 1.1, which "
                "multiplies the contraction scour flow depth (Adjusted scour flow depth (y2)adj) and the "
                "abutment scour flow depth (y2a)adj; the bridge drawings." }));
    }
    {
        const HelpText shape {
            "Two lengths that describe the wingwall or spill-through abutment for the shape factor; only their "
            "ratio X1/X2 is used, so both may be typed in any one unit. X1/X2 = 1 gives the full reduction of the "
            "abutment's shape; X1/X2 of 0.1 or less gives 1.0, the factor of a vertical wall. Read only in the "
            "abutment window.",
            "X1/X2 from 0 to 1: X1 may not exceed X2.",
            "Coefficient for abutment shape factor (Kt) of a Wingwall abutment, 0.82 + 0.02 (X2/X1 - 1), or a "
            "Spill-through abutment, 0.55 + 0.05 (X2/X1 - 1), each between the full reduction at X1/X2 = 1 and "
            "1.0 at X1/X2 = 0.1; the report line Ratio (X1/X2). A vertical abutment does not use them."
        };
        each(reads(b.row({ "X1LEd", nullptr, "X1REd" }, "Abutment shape factor  (ft/m) ", U::None, { 2185, 0, 2185 },
                       "|Abutment shape factor X1 at the {side} abutment (only the ratio X1/X2 is used)", { 64, 0, 65 },
                       &S::X1),
                 18, &D::X1, FieldRead::Number),
            [&](FieldDescriptor& f) {
                f.note = "X1:";
                f.culvert = CulvertShow::Absent;
                setHelp(f, shape);
            });
        each(reads(b.row({ "X2LEd", nullptr, "X2REd" }, "Abutment shape factor  (ft/m) ", U::None, { 2185, 0, 2185 },
                       "|Abutment shape factor X2 at the {side} abutment (only the ratio X1/X2 is used)", { 68, 0, 69 },
                       &S::X2),
                 19, &D::X2, FieldRead::Number, ReadCheck::ShapeRatio),
            [&](FieldDescriptor& f) {
                f.note = "X2:";
                f.continuesGroup = true;
                f.culvert = CulvertShow::Absent;
                setHelp(f, shape);
            });
    }
    {
        auto r = reads(
            b.row({ "SkewLEd", nullptr, "SkewREd" }, "Embankment skew angle (degrees):", U::Angle, { 2192, 0, 2193 },
                "|{Side} embankment skew angle from flow direction to direction of the {side} embankment "
                "center line <F1> for detail",
                { 66, 0, 67 }, &S::skewAngle),
            22, &D::skewAngle, FieldRead::EmbankmentAngle);
        r[0]->culvertHint = "|Left side wall skew angle from flow direction to direction of the left embankment "
                            "center line <F1> for detail";
        r[1]->culvertHint = "|Right side wall skew angle from flow direction to direction of the right embankment "
                            "center line <F1> for detail";
        each(r,
            help({ "Angle from the flow direction to the center line of the {side} embankment (in the culvert "
                   "window: of the {side} side wall), in degrees: 90 for an embankment at right angles to the "
                   "flow, less than 90 when the embankment points downstream, more than 90 when it points "
                   "upstream (as the embankment angle of HEC-18's abutment equations).",
                "30 to 150 degrees; 90 for an embankment normal to the flow.",
                "Coefficient for embankment angle (Ke) = (angle / 90)^0.13 of the {side} abutment (side "
                "wall), which multiplies its initial scour depth in the Final abutment scour depth "
                "(ysa)adj. An angle of 0 or less, or of 180 or more, stops the run: it is not an angle "
                "between an embankment and the flow (HEC-RAS writes 0 for a bridge without skew; type 90 "
                "then)." }));
    }
    {
        FieldDescriptor& f = reads(
            b.one("MigrateEd", "Is future lateral migration of channel likely to occur? (Yes/No):", U::Choice, 2251,
                "|Is future lateral migration of the channel likely to occur? (Yes/No)", 77, &S::lateralMigration),
            27, &D::lateralMigration, FieldRead::RequiredText);
        f.control = FieldControl::ComboBox;
        f.items = { "Yes", "No" };
        setHelp(f,
            { "Whether the channel is likely to shift sideways at the bridge during the life of the "
              "structure, from a stream stability assessment (HEC-20). Any text is accepted; it may not be "
              "blank.",
                "Yes or No.",
                "Echoed in the report; it enters no computation. When it is Yes, account for the migration in "
                "the scour analysis yourself, for example by applying the channel's scour elevations across the "
                "width the channel may occupy." });
    }

    // Pier Data
    b.page = P::PierData;
    setHelp(reads(b.one("LAbutOffEd",
                      "Distance from left edge of water to left abutment face (spill-through slopes only) (ft/m):",
                      U::Length, 2252,
                      "|Distance from the left edge of water to the left abutment face (spill-through slopes only) in "
                      "ft (m); blank means 0",
                      81, &S::leftAbutmentOffset),
                32, &D::leftAbutmentOffset, FieldRead::NumberOrZero),
        { "For a spill-through left abutment: the horizontal distance from the left edge of water (on the "
          "abutment slope) to the face of the left abutment. The pier distances of the pier table are measured "
          "from the abutment face. Blank means 0.",
            "0 to 100 ft (0 to 30 m); 0 for a vertical abutment.",
            "Places the piers of the pier table in the bridge and scour drawings; no scour quantity uses it." });

    // Actual Sections: numeric edits above the two grids
    b.page = P::ActualSections;
    auto numeric = [](FieldDescriptor& f) { f.control = FieldControl::NumericEdit; };
    const HelpText approachBank {
        "Station of the {side} bank point of the surveyed approach section: the boundary between the {side} "
        "overbank and the channel, normally the top of the {side} bank.",
        "A station within the stations of the approach section, the left bank left of the right bank.",
        "The zone split of the Flow Geometry and Discharge Distribution tools of the approach section (top widths, "
        "average depths and discharges of the three zones); the approach section drawing."
    };
    const HelpText bridgeBank {
        "Station of the {side} bank point of the surveyed bridge section: the boundary between the {side} overbank "
        "and the channel under the bridge.",
        "A station within the stations of the bridge section, the left bank left of the right bank.",
        "The zone split of the Flow Geometry tool of the bridge section (top widths, waterway areas and low chords "
        "of the three zones); the bridge section drawing."
    };
    // A bank station field of side Zone (1 left, 3 right).
    auto bank = [&](FieldDescriptor& f, const HelpText& t, int zone) {
        numeric(f);
        f.meaning = expand(t.meaning, zone);
        f.range = t.range;
        f.usedBy = t.usedBy;
    };
    bank(sectionReads(b.one("LeftAPtEd", "Left bank Sta.:", U::Length, 4951,
                          "|Station of the left bank point of the approach "
                          "section",
                          100, &S::approachLeftBank),
             FieldSection::Approach, &ActualSection::LeftBankSta),
        approachBank, 1);
    bank(sectionReads(b.one("RightAPtEd", "Right bank Sta.:", U::Length, 4952,
                          "|Station of the right bank point of the "
                          "approach section",
                          101, &S::approachRightBank),
             FieldSection::Approach, &ActualSection::RightBankSta),
        approachBank, 3);
    {
        auto r = sectionReads(b.row({ "nLAEd", "nCAEd", "nRAEd" }, "Manning n", U::None, { 4953, 4954, 4955 },
                                  "|Manning n of the approach section {zone}", { 112, 113, 114 }, &S::approachN),
            FieldSection::Approach, { &ActualSection::nLeft, &ActualSection::nChannel, &ActualSection::nRight });
        each(r, numeric);
        const std::string usedBy
            = "The Discharge Distribution tool of the approach section: the zone discharges by Manning's equation "
              "at the common energy slope that carries the total discharge (the split of the discharge and the "
              "Estimate energy slope).";
        each(r,
            zoneHelp({ "Manning roughness coefficient n of the {zone} of the surveyed approach section.",
                         ManningOverbankRange, usedBy },
                { "", ManningChannelRange, usedBy }));
    }
    bank(sectionReads(b.one("LeftBPtEd", "Left bank Sta.:", U::Length, 4956,
                          "|Station of the left bank point of the bridge "
                          "section",
                          104, &S::bridgeLeftBank),
             FieldSection::Bridge, &ActualSection::LeftBankSta),
        bridgeBank, 1);
    bank(sectionReads(b.one("RightBPtEd", "Right bank Sta.:", U::Length, 4957,
                          "|Station of the right bank point of the bridge "
                          "section",
                          105, &S::bridgeRightBank),
             FieldSection::Bridge, &ActualSection::RightBankSta),
        bridgeBank, 3);
    {
        auto r = sectionReads(b.row({ "nLBEd", "nCBEd", "nRBEd" }, "Manning n", U::None, { 4958, 4959, 4960 },
                                  "|Manning n of the bridge section {zone}", { 115, 116, 117 }, &S::bridgeN),
            FieldSection::Bridge, { &ActualSection::nLeft, &ActualSection::nChannel, &ActualSection::nRight });
        each(r, numeric);
        const std::string usedBy
            = "Kept with the bridge section in the project file (the HEC-RAS import fills it); no computation of "
              "the program uses it.";
        each(r,
            zoneHelp({ "Manning roughness coefficient n of the {zone} of the surveyed bridge section.",
                         ManningOverbankRange, usedBy },
                { "", ManningChannelRange, usedBy }));
    }
    const char* nLabels[3] = { "Manning n Left:", "Channel:", "Right:" };
    for (FieldDescriptor& f : b.fields)
        if (f.zoneText == &S::approachN || f.zoneText == &S::bridgeN)
            f.label = nLabels[f.zone - 1];
    return b.fields;
}

} // namespace

std::string pageCaption(ProjectPage page, WindowKind kind)
{
    const bool culvert = kind == WindowKind::Culvert;
    switch (page) {
    case P::ProjectInfo:
        return "Project Info";
    case P::ApproachSection:
        return "Approach Section";
    case P::DownstreamBridge:
        return culvert ? "Culvert Data" : "Downstream Bridge Data";
    case P::UpstreamBridge:
        return culvert ? "Upstream Culvert Data" : "Upstream Bridge Data";
    case P::PierData:
        return "Pier Data";
    case P::ActualSections:
        return "Actual Sections";
    }
    return {};
}

bool conditionHolds(FieldCondition condition, const ScourOptions& options)
{
    switch (condition) {
    case FieldCondition::Always:
        return true;
    case FieldCondition::ShearSource:
        return options.shearSource == OptionSource::User;
    case FieldCondition::ScourTypeSource:
        return options.scourTypeSource == OptionSource::User;
    case FieldCondition::K2Source:
        return options.k2Source == OptionSource::User;
    case FieldCondition::UnitDischargeSource:
        return options.unitDischargeSource == OptionSource::User;
    case FieldCondition::CriticalVelocitySource:
        return options.criticalVelocitySource == OptionSource::User;
    case FieldCondition::TwoDVelocity:
        return options.twoDVelocity == OptionSource::User;
    }
    return true;
}

std::string FieldDescriptor::labelFor(WindowKind kind) const
{
    return kind == WindowKind::Culvert && !culvertLabel.empty() ? culvertLabel : label;
}

std::string FieldDescriptor::hintFor(WindowKind kind) const
{
    return kind == WindowKind::Culvert && !culvertHint.empty() ? culvertHint : hint;
}

int FieldDescriptor::helpFor(WindowKind kind) const
{
    return kind == WindowKind::Culvert && culvertHelp != 0 ? culvertHelp : help;
}

const std::vector<std::string>& FieldDescriptor::itemsFor(WindowKind kind) const
{
    return kind == WindowKind::Culvert && !culvertItems.empty() ? culvertItems : items;
}

std::string FieldDescriptor::meaningFor(WindowKind kind) const
{
    if (kind == WindowKind::Culvert && !culvertMeaning.empty())
        return culvertMeaning;
    if (!meaning.empty())
        return meaning;
    const std::string h = hintFor(kind);
    const size_t bar = h.find('|');
    return bar == std::string::npos ? h : h.substr(bar + 1);
}

std::string FieldDescriptor::rangeFor(WindowKind kind) const
{
    return kind == WindowKind::Culvert && !culvertRange.empty() ? culvertRange : range;
}

std::string FieldDescriptor::usedByFor(WindowKind kind) const
{
    return kind == WindowKind::Culvert && !culvertUsedBy.empty() ? culvertUsedBy : usedBy;
}

bool hasPage(ProjectPage page, WindowKind kind)
{
    return !(page == P::PierData && kind == WindowKind::Culvert);
}

bool showsScourParameters(WindowKind kind)
{
    return kind == WindowKind::Abutment;
}

const std::vector<FieldDescriptor>& projectFields()
{
    static const std::vector<FieldDescriptor> fields = buildFields();
    return fields;
}

const std::vector<const FieldDescriptor*>& projectReadOrder()
{
    static const std::vector<const FieldDescriptor*> order = [] {
        std::vector<const FieldDescriptor*> fields;
        for (const FieldDescriptor& f : projectFields())
            if (f.read != FieldRead::None && f.section == FieldSection::None)
                fields.push_back(&f);
        std::stable_sort(fields.begin(), fields.end(),
            [](const FieldDescriptor* a, const FieldDescriptor* b) { return a->readOrder < b->readOrder; });
        return fields;
    }();
    return order;
}

std::string FieldDescriptor::noteFor(WindowKind kind) const
{
    return kind == WindowKind::Culvert && !culvertNote.empty() ? culvertNote : note;
}

bool FieldDescriptor::shownIn(WindowKind kind) const
{
    return kind != WindowKind::Culvert || culvert == CulvertShow::Shown;
}

bool FieldDescriptor::readIn(WindowKind kind) const
{
    return kind != WindowKind::Culvert || culvert != CulvertShow::Absent;
}

std::string SwitchDescriptor::captionFor(WindowKind kind) const
{
    return kind == WindowKind::Culvert && !culvertCaption.empty() ? culvertCaption : caption;
}

const FieldDescriptor& projectField(std::string_view controlName)
{
    // The reader looks up every field of a project by name on every run.
    static const std::unordered_map<std::string_view, const FieldDescriptor*> byName = [] {
        std::unordered_map<std::string_view, const FieldDescriptor*> map;
        for (const FieldDescriptor& f : projectFields())
            map.emplace(f.controlName, &f);
        return map;
    }();
    const auto it = byName.find(controlName);
    if (it == byName.end())
        throw std::logic_error("unknown project field " + std::string(controlName));
    return *it->second;
}

std::string& fieldText(ScourProjectText& project, const FieldDescriptor& field)
{
    return field.text ? project.*field.text : (project.*field.zoneText)[field.zone];
}

const std::string& fieldText(const ScourProjectText& project, const FieldDescriptor& field)
{
    return field.text ? project.*field.text : (project.*field.zoneText)[field.zone];
}

const std::vector<SwitchDescriptor>& projectSwitches()
{
    using O = ScourOptions;
    static const std::vector<SwitchDescriptor> switches = {
        { "CheckBox1", "Critical && boundary shear stress ", 2040, "", false, &O::shearSource, {} },
        { "CheckBox2", "Live bed or clear water scour", 2050, "", false, &O::scourTypeSource, {} },
        { "CheckBox3", "Bridge section unit discharge", 2060, "Culvert section unit discharge", false,
            &O::unitDischargeSource, {} },
        { "CheckBox4", "Bridge section critical velocity", 2070, "Culvert section critical velocity", false,
            &O::criticalVelocitySource, {} },
        { "CheckBox5", "Sediment transport parameter (k2)", 2075, "", false, &O::k2Source, {} },
        { "CheckBox6", "2-D flow computations", 4255, "", false, &O::twoDVelocity, {} },
        { "GroupBox5", "Clear water scour method", 2076, "", true, &O::clearWaterMethod,
            { { "Neill's method", static_cast<int>(ClearWaterMethod::Neill) },
                { "Laursen's method", static_cast<int>(ClearWaterMethod::Laursen) } } },
        { "UnitGroup", "Unit option", 2077, "", false, &O::unitOption,
            { { "English units", static_cast<int>(UnitOption::English) },
                { "Metric SI units", static_cast<int>(UnitOption::Metric) } } },
        { "OrientationGroup", "Section Orientation", 4230, "", false, &O::orientation,
            { { "Looking downstream", static_cast<int>(SectionOrientation::LookingDownstream) },
                { "Looking upstream", static_cast<int>(SectionOrientation::LookingUpstream) } },
            2 },
    };
    return switches;
}

const SwitchDescriptor& projectSwitch(std::string_view controlName)
{
    for (const SwitchDescriptor& sw : projectSwitches())
        if (sw.controlName == controlName)
            return sw;
    throw std::logic_error("unknown project switch " + std::string(controlName));
}

int switchValue(const SwitchDescriptor& sw, const ScourOptions& options)
{
    return std::visit([&options](auto member) { return static_cast<int>(options.*member); }, sw.member);
}

void setSwitchValue(const SwitchDescriptor& sw, ScourOptions& options, int value)
{
    if (sw.isCheckBox()) {
        if (value != static_cast<int>(OptionSource::User))
            value = static_cast<int>(OptionSource::Program);
    } else if (std::none_of(
                   sw.items.begin(), sw.items.end(), [value](const SwitchItem& i) { return i.value == value; }))
        value = sw.items.front().value;
    std::visit(
        [&options, value](auto member) {
            using Value = std::remove_reference_t<decltype(options.*member)>;
            options.*member = static_cast<Value>(value);
        },
        sw.member);
}

const std::string& inputFieldName(int number)
{
    static const std::array<std::string, InputFieldNameCount> names = {
        "Approach left overbank discharge",
        "Approach channel discharge",
        "Approach right overbank discharge",
        "Approach left overbank top flow width",
        "Approach channel top flow width",
        "Approach right overbank top flow width",
        "Approach left overbank average flow depth",
        "Approach channel average flow depth",
        "Approach right overbank average flow depth",
        "Approach left overbank average flow velocity",
        "Approach channle average flow velocity",
        "Approach right overbank average flow velocity",
        "Approach left overbank median soil particle size",
        "Approach channel median soil particle size",
        "Approach right overbank median soil particle size",
        "Approach left overbank critical shear stress",
        "Approach channel critical shear stress",
        "Approach right overbank critical shear stress",
        "Approach left overbank boundary shear stress",
        "Approach channel boundary shear stress",
        "Approach right overbank boundary shear stress",
        "Approach left overbank scour type",
        "Approach channel scour type",
        "Approach right overbank scour type",
        "Bridge left abutment type",
        "Bridge right abutment type",
        "Bridge left abutment setback from edge of channel",
        "Bridge right abutment setback from edge of channel",
        "Bridge upstream left overbank average flow depth",
        "Bridge upstream channel average flow depth",
        "Bridge upstream right overbank average flow depth",
        "Bridge downstream left overbank average flow depth",
        "Bridge downstream channel average flow depth",
        "Bridge downstream right overbank average flow depth",
        "Bridge upstream left overbank width",
        "Bridge upstream channel width",
        "Bridge upstream right overbank width",
        "Under bridge left overbank top flow width",
        "Under bridge channel top flow width",
        "Under bridge right overbank top flow width",
        "Left overbank low chord elevation at upstream side",
        "Channel low chord elevation at upstream side",
        "Right overbank low chord elevation at upstream side",
        "Bridge left overbank water surface above low chord",
        "Bridge channel water surface above low chord",
        "Bridge right overbank water surface above low chord",
        "Bridge left overbank median soil particle size",
        "Bridge channel median soil particle size",
        "Bridge right overbank median soil particle size",
        "Bridge left overbank unit width discharge",
        "Bridge channel unit width discharge",
        "Bridge right overbank unit width discharge",
        "Bridge left overbank critical velocity",
        "Bridge channel critical velocity",
        "Bridge right overbank critical velocity",
        "Water surface elevation at downstream side of the bridge",
        "Discharge that flow above the bridge/road at left bank of bridge",
        "Discharge that flow above the bridge/road at channel of bridge",
        "Discharge that flow above the bridge/road at right bank of bridge",
        "Abutment scour depth safety factor",
        "Sediment transport parameter at left overbank",
        "Sediment transport parameter at channel",
        "Sediment transport parameter at right overbank",
        "Abutment shape factor X1 at left",
        "Abutment shape factor X1 at right",
        "Left embankment angle",
        "Right embankment angle",
        "Abutment shape factor X2 at left",
        "Abutment shape factor X2 at right",
        "Water surface elevation upstream side of bridge",
        "Waterway area normal to flow at left overbank",
        "Waterway area normal to flow at channel",
        "Waterway area normal to flow at right overbank",
        "Long term gradation change at left overbank",
        "Long term gradation change at channel",
        "Long term gradation change at right overbank",
        "Future lateral migration",
        "Left overbank low chord elevation at downstream side",
        "Channel low chord elevation at downstream side",
        "Right overbank low chord elevation at downstream side",
        "Spill-through abutment to left water edge",
        "Elevation of total pier scour",
        "Distance from left abutment to center of pier",
        "Average left bank slope in the vicinity of the bridge",
        "Average right bank slope in the vicinity of the bridge",
        "Energy slope (S) at the approach section",
        "x1/x2 larger than 1",
        "HECRAS discharge under bridge at left bank",
        "HECRAS discharge under bridge at channel",
        "HECRAS discharge under bridge at right bank",
        "Override discharge under bridge at left bank",
        "Override discharge under bridge at channel",
        "Override discharge under bridge at right bank",
        "Override total discharge not equals to HECRAS total discharge",
        "Total discharge under structure is larger than total approach discharge",
        "2-D computed velocity at left abutment face",
        "2-D computed velocity at right abutment face",
        "Average velocity at left side in portion of bridge section",
        "Average velocity at right side in portion of bridge section",
        "Actual approach section left bank pt#",
        "Actual approach section right pt#",
        "Actual approach section point station",
        "Actual approach section point elevation",
        "Actual bridge section left bank pt#",
        "Actual bridge section right bank pt#",
        "Actual bridge section point station",
        "Actual bridge section point elevation",
        "Actual bridge deck point station",
        "Actual bridge deck high chord elevation",
        "Actual bridge deck low chord elevation",
        "Approach section water surface elevation",
        "Manning n approach left overbank",
        "Manning n approach channel",
        "Manning n approach right overbank",
        "Manning n bridge left overbank",
        "Manning n bridge channel",
        "Manning n bridge right overbank",
    };
    static const std::string none;
    if (number < 1 || number > InputFieldNameCount)
        return none;
    return names[static_cast<size_t>(number - 1)];
}

std::string inputErrorMessage(int number)
{
    return "Error in input: " + inputFieldName(number);
}

} // namespace scour
