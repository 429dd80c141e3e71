/*
 * Builds, once, the table of the project window's input fields and of its option switches, and
 * answers questions about them. buildFields runs a Builder page by page: one() adds a field of one
 * value, and row() adds up to three zone fields on one row. The reads and sectionReads helpers
 * then set where, and in which order, the reader puts each field's number. Lambdas add conditions,
 * combo items and culvert-window wording. projectFields keeps the table in a function-local static
 * that projectReadOrder and projectField point into, and the *For methods return a field's
 * culvert-window text when one is set.
 */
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

// Words for zones 1, 2 and 3 sit at index zone - 1. The channel has no side, so "{side}" in a
// channel hint becomes nothing.
const char* const ZoneWords[3] = { "left overbank", "channel", "right overbank" };
const char* const ZoneWordsCapital[3] = { "Left overbank", "Channel", "Right overbank" };
const char* const SideWords[3] = { "left", "", "right" };
const char* const SideWordsCapital[3] = { "Left", "", "Right" };

// Pattern with "{zone}", "{Zone}", "{side}", "{Side}" replaced by the words of
// zone Z (1..3); a field of one value (Z = 0) keeps the pattern as written.
std::string expand(const std::string& pattern, int z)
{
    // Zone 0 stands for a field of one value; an empty pattern, or a zone outside 1..3, comes back
    // unchanged.
    if (pattern.empty() || z < 1 || z > 3)
        return pattern;
    std::string out = pattern;
    const std::pair<const char*, const char*> keys[] = { { "{zone}", ZoneWords[z - 1] },
        { "{Zone}", ZoneWordsCapital[z - 1] }, { "{side}", SideWords[z - 1] }, { "{Side}", SideWordsCapital[z - 1] } };
    for (const auto& [key, word] : keys) {
        // The search resumes where the word was put, and no word holds a brace, so a key cannot
        // match again. For example, "|Approach section {zone} discharge" with zone 3 gives
        // "|Approach section right overbank discharge".
        for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at))
            out.replace(at, std::string(key).size(), word);
    }
    return out;
}

// Collects the descriptors for buildFields. Page is set before each page's fields; rows is never
// reset, so row numbers keep growing across all pages.
struct Builder {
    std::vector<FieldDescriptor> fields;
    P page = P::ProjectInfo;
    int rows = 0; // one row per one() or row()

    // Adds one field, zone 0, on a row of its own. The returned reference points into fields and
    // stays valid only while the vector does not grow past its reserve.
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
        // The row takes one row number for all its zones, even when a zone has no name.
        ++rows;
        for (int z = 1; z <= 3; ++z) {
            // A null name leaves that zone out: { "ZLEd", nullptr, "ZREd" } gives zones 1 and 3,
            // and the help and error at the missing index are not used.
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
            // Indexes are kept and turned into pointers only after the loop, so a push_back here
            // cannot strand an earlier pointer of this row. Pointers of earlier rows rely on the
            // reserve in buildFields.
            added.push_back(fields.size() - 1);
        }
        std::vector<FieldDescriptor*> out;
        for (size_t i : added)
            out.push_back(&fields[i]);
        // Pointers are in zone order, so in a row without a channel field r[1] is the right zone.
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
    // readOrder places the field in projectReadOrder's sort; fields that share an order are read
    // in build order.
    f.readOrder = order;
    f.read = read;
    f.value = value;
    return f;
}

// The same as the overload above for a field read as text: textValue is set, and value stays as
// built.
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
    // The check goes on the row's last field only, which is the right zone when that zone is
    // present; it runs once that field has been read.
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
    // No readOrder is set here: projectReadOrder leaves out every field with a section, and such a
    // field is read with its section's grid.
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
    // values[zone - 1] sends zones 1, 2 and 3 to the first, second and third member given.
    for (FieldDescriptor* f : row)
        sectionReads(*f, section, values[static_cast<size_t>(f->zone - 1)]);
    return row;
}

std::vector<FieldDescriptor> buildFields()
{
    Builder b;
    // The table built here has 98 fields. The reserve must stay above that count, because a
    // reallocation would leave the pointers that row() returned dangling.
    b.fields.reserve(200); // row() hands out pointers into the vector
    // conditional(c) makes a setter for each() that gives every field of a row the condition c.
    auto conditional = [](FieldCondition c) { return [c](FieldDescriptor& f) { f.condition = c; }; };
    auto culvertHint = [](const std::string& pattern) {
        // The pattern is expanded per field, because it is given once for a whole row and each
        // zone needs its own words.
        return [pattern](FieldDescriptor& f) { f.culvertHint = expand(pattern, f.zone); };
    };

    // Project Info
    b.page = P::ProjectInfo;
    // A field's error number is its place in inputFieldName's list: 60, given to the safety factor
    // below, names "Abutment scour depth safety factor", and 0 names nothing.
    b.one("PRNameEd", "Name of the project", U::Text, 2000, "|Name of the project", 0, &S::projectName);
    b.one("PRNOEd", "Project number", U::Text, 2010, "|Project number", 0, &S::projectNumber);
    {
        // Two one() calls, so the description takes two rows; the second line has no label of its
        // own.
        b.one("Desc1Ed", "Description", U::Text, 2020, "|Description of the project, first line", 0, &S::description1);
        b.one("Desc2Ed", "", U::Text, 2020, "|Description of the project, second line", 0, &S::description2);
    }
    {
        FieldDescriptor& f
            = reads(b.one("SFEd", "Safety factor (See F1 Help):", U::None, 2195,
                        "|Safety factor applied to the contraction and abutment scour depths", 60, &S::safetyFactor),
                8, &D::safetyFactor, FieldRead::Number);
        // Only the culvert window uses these texts; labelFor and hintFor keep the bridge label and
        // hint everywhere else.
        f.culvertLabel = "Safety factor (see F1 Help):";
        f.culvertHint = "|Safety factor applied to the side wall scour depth";
    }

    // Approach Section
    b.page = P::ApproachSection;
    // The text goes to the text form's approachWS, while sectionReads sends the number to the
    // numeric form's approachWS and not to the section record.
    sectionReads(b.one("WSELAEd", "Approach section water surface elavation (ft/m):", U::Length, 4241,
                     "|Water surface elevation at the approach section in ft (m); read only when the actual approach "
                     "section has points",
                     111, &S::approachWS),
        FieldSection::Approach, &D::approachWS);
    // Read order 1: the approach discharges are the first fields in projectReadOrder, read left to
    // right.
    reads(b.row({ "QLEd", "QCEd", "QREd" }, "Discharge (cfs/cms):", U::Discharge, { 2080, 2081, 2082 },
              "|Approach section {zone} discharge in cfs (cms)", { 1, 2, 3 }, &S::Q1),
        1, &D::Q1, FieldRead::Number);
    // Order 2; error numbers 4 to 6 name the approach top flow widths.
    reads(b.row({ "WLEd", "WCEd", "WREd" }, "Flow top width (ft/m):", U::Length, { 2090, 2091, 2092 },
              "|Approach section {zone} flow top width in ft (m)", { 4, 5, 6 }, &S::W1),
        2, &D::W1, FieldRead::Number);
    {
        auto r = reads(b.row({ "d1LEd", "d1CEd", "d1REd" }, "Average flow depth (hydraulic depth) (ft/m):", U::Length,
                           { 2100, 2101, 2102 },
                           "|Approach section {zone} average flow depth in ft (m). Equals the flow area divided by "
                           "the flow width.",
                           { 7, 8, 9 }, &S::y1),
            3, &D::y1, FieldRead::Number);
        // r[2] is the right overbank and the only zone given a culvert hint here, so the other two
        // zones show their bridge hint in the culvert window.
        r[2]->culvertHint = "|Approach section right overbank average flow depth in ft (m). Equals the flow area "
                            "divided by the flow width.";
    }
    // Read at order 9, just after the safety factor (order 8) from the Project Info page.
    reads(
        b.row({ "D50LEd", "D50CEd", "D50REd" }, "Median bed grain size (D50) (ft/m):", U::Length, { 2120, 2121, 2122 },
            "|Approach section {zone} median bed particle size (D50) in ft (m)", { 13, 14, 15 }, &S::D50approach),
        9, &D::D50approach, FieldRead::Number);
    {
        auto r = reads(b.row({ "TcLEd", "TcCEd", "TcREd" }, "Critical bed shear stress (psf/pascal):", U::ShearStress,
                           { 2130, 2131, 2132 }, "|Approach section {zone} critical bed shear stress in psf (pascal)",
                           { 16, 17, 18 }, &S::tauCritical),
            10, &D::tauCritical, FieldRead::Number);
        // These fields carry ShearSource, which conditionHolds finds true only when shearSource is
        // User.
        each(r, conditional(FieldCondition::ShearSource));
    }
    {
        auto r = reads(b.row({ "T1LEd", "T1CEd", "T1REd" }, "Boundary shear stress (psf/pascal):", U::ShearStress,
                           { 2140, 2141, 2142 }, "|Approach section {zone} boundary shear stress in psf (pascal)",
                           { 19, 20, 21 }, &S::tauBoundary),
            11, &D::tauBoundary, FieldRead::Number);
        each(r, conditional(FieldCondition::ShearSource));
    }
    {
        // The three combo boxes hold the live bed or clear water choice; they are read with
        // FieldRead::ScourType into liveBed, at order 12.
        auto r = reads(b.row({ "ComboBox1", "ComboBox2", "ComboBox3" }, "Live Bed or Clear Water scour: ", U::Choice,
                           { 2150, 2151, 2152 }, "|Live bed or clear water scour at the approach {zone}",
                           { 22, 23, 24 }, &S::scourType),
            12, &D::liveBed, FieldRead::ScourType);
        each(r, [](FieldDescriptor& f) {
            f.condition = FieldCondition::ScourTypeSource;
            f.control = FieldControl::ComboBox;
            f.items = { "Live Bed", "Clear Water" };
        });
    }
    {
        auto r = reads(b.row({ "ThetaLEd", "ThetaCEd", "ThetaREd" }, "Sediment transport parameter (k2):", U::None,
                           { 2155, 2156, 2157 }, "|Sediment transport parameter (k2) at the approach {zone}",
                           { 61, 62, 63 }, &S::k2),
            13, &D::k2, FieldRead::Number);
        each(r, conditional(FieldCondition::K2Source));
    }
    // The bank slope row has no channel field: it holds ZLEd and ZREd, and both get the same note.
    each(reads(b.row({ "ZLEd", nullptr, "ZREd" }, "Average bank slope (Z) in the vicinity of the bridge:", U::None,
                   { 2253, 0, 2254 }, "|Average {side} bank slope (horizontal/vertical) in the vicinity of the bridge",
                   { 84, 0, 85 }, &S::bankSlopeZ),
             14, &D::bankSlopeZ, FieldRead::Number),
        [](FieldDescriptor& f) { f.note = "(Z= horizontal/Vertical)"; });
    reads(b.one("SEd", "Average Energy Slope between Approach Section and Bridge Section:", U::None, 2293,
              "|Average energy slope between the approach section and the bridge section", 86, &S::energySlope),
        15, &D::energySlope, FieldRead::Number);

    // Downstream Bridge Data
    b.page = P::DownstreamBridge;
    {
        FieldDescriptor& f
            = reads(b.one("WSELEd", "Downstream water surface elevation under bridge (ft/m) See <F1>:", U::Length, 2170,
                        "|Water surface elevation at the downstream side of the bridge in ft (m). <F1> for details", 56,
                        &S::dsWS),
                4, &D::dsWS, FieldRead::Number);
        // In the culvert window the water surface at the datum point takes over the label, the
        // hint and the help (2172 in place of 2170).
        f.culvertLabel = "Water surface elevation at datum point inside the culvert (ft/m):";
        f.culvertHint = "|Water surface elevation at datum point inside culvert. <F1> For meaning of datum point ";
        f.culvertHelp = 2172;
    }
    {
        // Order 6, so the HEC-RAS discharges are read before the override row, which has order 7.
        auto r
            = reads(b.row({ "Q2hLEd", "Q2hCEd", "Q2hREd" }, "HEC-RAS discharge under bridge (cfs/cms):", U::Discharge,
                        { 2160, 2161, 2162 }, "|HECRAS calculated discharge under the bridge at {zone} in cfs/cms",
                        { 88, 89, 90 }, &S::Q2hecras),
                6, &D::Q2hecras, FieldRead::Number);
        each(r, [&](FieldDescriptor& f) {
            f.culvertLabel = "HECRAS discharge under culvert (cfs/cms):";
            culvertHint("|HECRAS calculated discharge under the culvert at {zone} in cfs/cms")(f);
        });
    }
    // All three override fields share help 2163. ReadCheck::DischargeTotals runs once the row's
    // right field has been read.
    each(reads(b.row({ "Q2oLEd", "Q2oCEd", "Q2oREd" }, "Override discharge under bridge (cfs/cms):", U::Discharge,
                   { 2163, 2163, 2163 }, "|User override discharge under the bridge at {zone} in cfs/cms",
                   { 91, 92, 93 }, &S::Q2override),
             7, &D::Q2, FieldRead::NumberOrHecras, ReadCheck::DischargeTotals),
        [&](FieldDescriptor& f) {
            f.note = "(Blank if no override)";
            f.culvertLabel = "Override dischrage under culvert (cfs/cms):";
            culvertHint("|User override discharge under the culvert at {zone} in cfs/cms")(f);
        });
    // The waterway areas keep their bridge wording in both windows: no culvert texts are set for
    // them.
    reads(b.row({ "ALEd", "AcEd", "ArEd" }, "Waterway area (A) measured normal to the flow (sf/sm):", U::Area,
              { 2200, 2201, 2202 }, "|Bridge {zone} waterway area measured normal to the flow in sf (sm)",
              { 71, 72, 73 }, &S::A2),
        16, &D::A2, FieldRead::Number);
    {
        // The top widths are read at order 23, near the end, although their row sits early on the
        // page.
        auto r = reads(b.row({ "WBLEd", "WBCEd", "WBREd" },
                           "Top width (T) measured normal to the flow (ft/m):", U::Length, { 2230, 2231, 2232 },
                           "|Bridge {zone} top width measured normal to the flow in ft (m)", { 38, 39, 40 }, &S::W2),
            23, &D::W2, FieldRead::Number);
        // The culvert hints are written out per zone, because their wording differs by more than
        // the zone words a pattern can fill.
        const char* hints[3]
            = { "|Left overbank maximum flow width under the culvert at contracted section (downstream end) in ft (m)",
                  "|Channel maximum flow width under the culvert at the contracted section (downstream end) in ft (m)",
                  "|Right overbank maximum flow width under the culvert at the contracted section (downstream end) in "
                  "ft (m)" };
        for (FieldDescriptor* f : r) {
            f->culvertLabel = "Culvert flow width (W),  normal to flow (ft/m):";
            f->culvertNote = "(normally the flow width at spring line of the arch)";
            f->culvertHint = hints[f->zone - 1];
            // Help 2235 replaces 2230 to 2232 in the culvert window.
            f->culvertHelp = 2235;
        }
    }
    {
        auto r = reads(
            b.row({ "HdLEd", "HdCEd", "HdREd" }, "Low chord elevation at downstream side of bridge (ft/m):", U::Length,
                { 2240, 2241, 2242 }, "|Bridge low chord elevation at downstream side at {zone} in ft (m)",
                { 78, 79, 80 }, &S::lowChordDS),
            24, &D::lowChordDS, FieldRead::Number);
        // One culvert hint serves all three zones and holds no zone words.
        each(r, [](FieldDescriptor& f) {
            f.culvertLabel = "Elevation of culvert crown (ft/m):";
            f.culvertHint = "|Culvert low chord elevation at downstream side in ft (m)";
            f.culvertHelp = 2243;
        });
    }
    // Abutment type: the culvert window offers the culvert types from culvertItems instead. The
    // right combo (zone 3) stays in the table there, marked Hidden.
    each(reads(b.row({ "ComboBox4", nullptr, "ComboBox5" }, "Abutment type:", U::Choice, { 2180, 0, 2180 },
                   "|{Side} abutment type", { 25, 0, 26 }, &S::abutmentType),
             17, &D::abutmentType, FieldRead::StructureType),
        [](FieldDescriptor& f) {
            f.control = FieldControl::ComboBox;
            f.items = { "Vertical", "Wingwall", "Spill-through" };
            f.culvertItems = { "Rectangular", "Arched" };
            f.culvertLabel = "Culvert type:";
            f.culvertHint = f.zone == 1 ? "|Culvert type" : "|Not used in the culvert window";
            // Hidden, not Absent: shownIn is false in the culvert window but readIn stays true, so
            // its value is still read.
            if (f.zone == 3)
                f.culvert = CulvertShow::Hidden;
        });
    {
        // Read order 21, after the long-term change (order 20), although its row is built before
        // that one; the sort goes by readOrder, not by row.
        auto r
            = reads(b.row({ "SetbackLEd", nullptr, "SetbackREd" },
                        "Setback (Measure from BRISKEL X-Section) (ft/m):", U::Length, { 2190, 0, 2190 },
                        "|{Side} abutment setback distance from {side} edge of the channel in ft (m). Press <F1> for "
                        "more details.",
                        { 27, 0, 28 }, &S::setback),
                21, &D::setback, FieldRead::Number);
        // The row has no channel field, so r[0] is the left setback and r[1] the right one.
        r[0]->culvertHint = "|Left side wall setback distance from left edge of the channel under culvert in ft (m). "
                            "Press  <F1> for more details.";
        r[1]->culvertHint = "|Right side wall setback distance from right edge of the channel under culvert in ft "
                            "(m). Press <F1> for more details.";
        for (FieldDescriptor* f : r)
            f->culvertLabel = "Setback from edge of channel to side wall (ft/m):";
    }
    each(reads(b.row({ "D50BLEd", "D50BCEd", "D50BREd" }, "Median particle size under bridge, D50 (ft/m):", U::Length,
                   { 2260, 2261, 2262 }, "|Bridge {zone} median soil particle size in ft (m)", { 47, 48, 49 },
                   &S::D50bridge),
             26, &D::D50bridge, FieldRead::Number),
        [&](FieldDescriptor& f) {
            f.culvertLabel = "Culvert median bed particle size (D50) (ft/m):";
            culvertHint("|Culvert {zone} median soil particle size in ft (m)")(f);
        });
    // The long-term change keeps its bridge wording in both windows and is read at order 20.
    reads(b.row({ "DegradeLEd", "DegradeCEd", "DegradeREd" },
              "Estimated long-term aggradation (+) or degradation (-) (ft/m): ", U::Length, { 2210, 2211, 2212 },
              "|Estimated long-term aggradation (+) or degradation (-) at the {zone} in ft (m)", { 74, 75, 76 },
              &S::longTermChange),
        20, &D::longTermChange, FieldRead::Number);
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
            // The words are spelled out per zone: "{Zone}" would give "Left overbank", but the
            // culvert hint wants "Left", "Channel" and "Right".
            const char* words[3] = { "Left", "Channel", "Right" };
            f.culvertHint = std::string("|") + words[f.zone - 1]
                + " unit width discharge under culvert in cfs (cms). Equals the discharge divided by the "
                  "width";
        });
    }
    each(reads(b.row({ "VCLEd", "VCCEd", "VCREd" }, "Critical flow velocity under bridge (fps/mps):", U::Velocity,
                   { 2280, 2281, 2282 }, "|{Zone} bed material critical velocity under the bridge in fps (mps)",
                   { 53, 54, 55 }, &S::Vc2),
             29, &D::Vc2, FieldRead::Number),
        [&](FieldDescriptor& f) {
            f.condition = FieldCondition::CriticalVelocitySource;
            f.culvertLabel = "Critical flow velocity under culvert (fps/mps):";
            culvertHint("|{Zone} bed material critical velocity in fps (mps)")(f);
        });
    {
        // Both 2-D rows carry TwoDVelocity and share help 4255 with the 2-D check box, CheckBox6
        // in projectSwitches.
        each(reads(b.row({ "VfaceLEd", nullptr, "VFaceREd" },
                       "2-D Computed velocity at abutment face (Vface fps/mps):", U::Velocity, { 4255, 0, 4255 },
                       "|2-D computed velocity at the {side} abutment face in fps (mps)", { 96, 0, 97 }, &S::Vface),
                 30, &D::Vface, FieldRead::Number),
            [&](FieldDescriptor& f) { f.condition = FieldCondition::TwoDVelocity; });
        each(reads(b.row({ "VaveLEd", nullptr, "VaveREd" },
                       "Average velocity in portion of bridge section (Vave fps/mps):", U::Velocity, { 4255, 0, 4255 },
                       "|Average velocity in the {side} portion of the bridge section in fps (mps)", { 98, 0, 99 },
                       &S::Vave),
                 31, &D::Vave, FieldRead::Number),
            [&](FieldDescriptor& f) { f.condition = FieldCondition::TwoDVelocity; });
    }

    // Upstream Bridge Data
    b.page = P::UpstreamBridge;
    {
        FieldDescriptor& f
            = reads(b.one("WSELUEd", "Water surface elevation upstream side of bridge (ft/m):", U::Length, 2250,
                        "|Water surface elevation at the upstream side of the bridge in ft (m)", 70, &S::usWS),
                5, &D::usWS, FieldRead::Number);
        // Only the label changes in the culvert window; the hint stays the bridge one.
        f.culvertLabel = "Water surface elevation upstream side of culvert (ft/m):";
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
        });
    }
    {
        // The two shape factor rows share one label and one help, and their notes "X1:" and "X2:"
        // tell them apart. Being Absent, neither row is shown or read in the culvert window.
        each(reads(b.row({ "X1LEd", nullptr, "X1REd" }, "Abutment shape factor  (ft/m) ", U::None, { 2185, 0, 2185 },
                       "|Abutment shape factor X1 at the {side} abutment (only the ratio X1/X2 is used)", { 64, 0, 65 },
                       &S::X1),
                 18, &D::X1, FieldRead::Number),
            [&](FieldDescriptor& f) {
                f.note = "X1:";
                f.culvert = CulvertShow::Absent;
            });
        // Read straight after the first shape factor row (order 18, then 19).
        // ReadCheck::ShapeRatio runs once this row's right field is read, so both rows are in by
        // then.
        each(reads(b.row({ "X2LEd", nullptr, "X2REd" }, "Abutment shape factor  (ft/m) ", U::None, { 2185, 0, 2185 },
                       "|Abutment shape factor X2 at the {side} abutment (only the ratio X1/X2 is used)", { 68, 0, 69 },
                       &S::X2),
                 19, &D::X2, FieldRead::Number, ReadCheck::ShapeRatio),
            [&](FieldDescriptor& f) {
                f.note = "X2:";
                f.continuesGroup = true;
                f.culvert = CulvertShow::Absent;
            });
    }
    {
        // Read with FieldRead::EmbankmentAngle at order 22; r[0] and r[1] are the left and right
        // fields, because the row has no channel field.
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
    }
    {
        // Read as RequiredText at order 27; the combo offers Yes and No.
        FieldDescriptor& f = reads(
            b.one("MigrateEd", "Is future lateral migration of channel likely to occur? (Yes/No):", U::Choice, 2251,
                "|Is future lateral migration of the channel likely to occur? (Yes/No)", 77, &S::lateralMigration),
            27, &D::lateralMigration, FieldRead::RequiredText);
        f.control = FieldControl::ComboBox;
        f.items = { "Yes", "No" };
    }

    // Pier Data
    b.page = P::PierData;
    // Read last of all the fields, at order 32.
    reads(b.one("LAbutOffEd",
              "Distance from left edge of water to left abutment face (spill-through slopes only) (ft/m):", U::Length,
              2252,
              "|Distance from the left edge of water to the left abutment face (spill-through slopes only) in "
              "ft (m); blank means 0",
              81, &S::leftAbutmentOffset),
        32, &D::leftAbutmentOffset, FieldRead::NumberOrZero);
    // The bridge's pier type for the pier scour at every pier, once per
    // bridge. The input reader does not read these: the pier computation
    // parses them (readBridgePierType), and the project file keeps them in
    // its pier scour block (PierScourBlock.h).
    {
        // The pier type fields get error number 0, no read, and Absent for the culvert window,
        // which has no Pier Data page (hasPage).
        auto pierType = [&b](const char* name, const char* label, U unit, int help, const char* hint,
                            std::string S::*text) -> FieldDescriptor& {
            FieldDescriptor& f = b.one(name, label, unit, help, hint, 0, text);
            f.culvert = CulvertShow::Absent;
            return f;
        };
        pierType("PierWidthEd", "Pier width (ft/m):", U::Length, 4261,
            "|Width of the pier stem of the bridge's piers in ft (m); a width in the pier table's width column "
            "replaces it for that pier",
            &S::pierWidth);
        pierType("PierLengthEd", "Pier length (ft/m):", U::Length, 4262,
            "|Length of the pier stem in the flow direction in ft (m)", &S::pierLength);
        FieldDescriptor& nose = pierType("PierNoseEd", "Pier nose shape:", U::Choice, 4263,
            "|Shape of the pier nose: square, round, circular cylinder or sharp (K1)", &S::pierNose);
        // The nose and hydraulics combos take their items from PierNoseTexts and
        // PierHydraulicsChoiceTexts, whose first entries are also a fresh project's texts
        // (resetPierType).
        nose.control = FieldControl::ComboBox;
        nose.items = PierNoseTexts;
        pierType("PierAngleEd", "Angle of attack (degrees):", U::Angle, 4264,
            "|Angle between the flow direction and the pier's length in degrees; blank means 0 (K2)",
            &S::pierAttackAngle);
        pierType("PierK3Ed", "Bed condition factor K3:", U::None, 4265,
            "|Correction factor K3 for the bed condition: 1.1 for clear water and plane bed, up to 1.3 for large "
            "dunes",
            &S::pierK3);
        pierType("PierD95Ed", "Bed material D95 for K4 (ft/m):", U::Length, 4266,
            "|Bed material size that 95 percent of the bed is finer than, in ft (m), for the armoring factor K4",
            &S::pierD95);
        FieldDescriptor& hydraulics = pierType("PierHydraulicsEd", "Depth and velocity at each pier:", U::Choice, 4267,
            "|Local depth and velocity at each pier, or the channel maxima for every pier (a moving thalweg)",
            &S::pierHydraulics);
        hydraulics.control = FieldControl::ComboBox;
        hydraulics.items = PierHydraulicsChoiceTexts;
    }

    // Actual Sections: numeric edits above the two grids
    b.page = P::ActualSections;
    // Gives the bank stations and the Manning n fields of both sections a NumericEdit control.
    auto numeric = [](FieldDescriptor& f) { f.control = FieldControl::NumericEdit; };
    // The bank stations go into the approach grid's section record, not into the numeric form.
    numeric(sectionReads(b.one("LeftAPtEd", "Left bank Sta.:", U::Length, 4951,
                             "|Station of the left bank point of the approach "
                             "section",
                             100, &S::approachLeftBank),
        FieldSection::Approach, &ActualSection::LeftBankSta));
    numeric(sectionReads(b.one("RightAPtEd", "Right bank Sta.:", U::Length, 4952,
                             "|Station of the right bank point of the "
                             "approach section",
                             101, &S::approachRightBank),
        FieldSection::Approach, &ActualSection::RightBankSta));
    {
        auto r = sectionReads(b.row({ "nLAEd", "nCAEd", "nRAEd" }, "Manning n", U::None, { 4953, 4954, 4955 },
                                  "|Manning n of the approach section {zone}", { 112, 113, 114 }, &S::approachN),
            FieldSection::Approach, { &ActualSection::nLeft, &ActualSection::nChannel, &ActualSection::nRight });
        each(r, numeric);
    }
    // The bridge section's bank stations, like the approach ones above, but into the bridge grid's
    // record.
    numeric(sectionReads(b.one("LeftBPtEd", "Left bank Sta.:", U::Length, 4956,
                             "|Station of the left bank point of the bridge "
                             "section",
                             104, &S::bridgeLeftBank),
        FieldSection::Bridge, &ActualSection::LeftBankSta));
    numeric(sectionReads(b.one("RightBPtEd", "Right bank Sta.:", U::Length, 4957,
                             "|Station of the right bank point of the bridge "
                             "section",
                             105, &S::bridgeRightBank),
        FieldSection::Bridge, &ActualSection::RightBankSta));
    {
        auto r = sectionReads(b.row({ "nLBEd", "nCBEd", "nRBEd" }, "Manning n", U::None, { 4958, 4959, 4960 },
                                  "|Manning n of the bridge section {zone}", { 115, 116, 117 }, &S::bridgeN),
            FieldSection::Bridge, { &ActualSection::nLeft, &ActualSection::nChannel, &ActualSection::nRight });
        each(r, numeric);
    }
    // Both Manning n rows were built with the label "Manning n". Each field now gets its own
    // label, found through its zoneText member, so the left field of either row reads "Manning n
    // Left:".
    const char* nLabels[3] = { "Manning n Left:", "Channel:", "Right:" };
    for (FieldDescriptor& f : b.fields)
        if (f.zoneText == &S::approachN || f.zoneText == &S::bridgeN)
            f.label = nLabels[f.zone - 1];
    return b.fields;
}

} // namespace

// The culvert window renames the two bridge pages; every other page has one caption in all
// windows.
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
    // Reached only for a value outside the enumerators, which gets an empty caption.
    return {};
}

// Every condition but Always holds only when its option's source is User; ShearSource with
// shearSource set to Program, for example, is false.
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
    // A value outside the enumerators counts as holding.
    return true;
}

std::string FieldDescriptor::labelFor(WindowKind kind) const
{
    // The culvert text is used only when it is set, so a field without a culvert label shows its
    // bridge label in the culvert window too.
    return kind == WindowKind::Culvert && !culvertLabel.empty() ? culvertLabel : label;
}

std::string FieldDescriptor::hintFor(WindowKind kind) const
{
    return kind == WindowKind::Culvert && !culvertHint.empty() ? culvertHint : hint;
}

int FieldDescriptor::helpFor(WindowKind kind) const
{
    // A culvertHelp of 0 stands for no culvert help.
    return kind == WindowKind::Culvert && culvertHelp != 0 ? culvertHelp : help;
}

const std::vector<std::string>& FieldDescriptor::itemsFor(WindowKind kind) const
{
    // A combo without culvertItems keeps its items in the culvert window too.
    return kind == WindowKind::Culvert && !culvertItems.empty() ? culvertItems : items;
}

bool hasPage(ProjectPage page, WindowKind kind)
{
    // The culvert window is the only one that lacks a page, and that page is Pier Data.
    return !(page == P::PierData && kind == WindowKind::Culvert);
}

bool showsScourParameters(WindowKind kind)
{
    // The scour parameters show only in the abutment window.
    return kind == WindowKind::Abutment;
}

const std::vector<FieldDescriptor>& projectFields()
{
    // Built on the first call. The vector never changes after that, which keeps the pointers held
    // by projectReadOrder and projectField valid.
    static const std::vector<FieldDescriptor> fields = buildFields();
    return fields;
}

const std::vector<const FieldDescriptor*>& projectReadOrder()
{
    static const std::vector<const FieldDescriptor*> order = [] {
        std::vector<const FieldDescriptor*> fields;
        // Section fields are left out here even though sectionReads gave them FieldRead::Number.
        for (const FieldDescriptor& f : projectFields())
            if (f.read != FieldRead::None && f.section == FieldSection::None)
                fields.push_back(&f);
        // stable_sort keeps build order among equal orders, so a row's zones stay left to right:
        // order 1 gives QLEd, QCEd, QREd.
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
    // Outside the culvert window every field shows; inside it, only fields marked Shown do.
    return kind != WindowKind::Culvert || culvert == CulvertShow::Shown;
}

bool FieldDescriptor::readIn(WindowKind kind) const
{
    // Hidden fields are still read in the culvert window; only Absent ones are not.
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
        // The keys are views of controlName strings owned by projectFields' static vector, so they
        // stay valid. A name given twice would keep its first field, because emplace does not
        // replace an existing key.
        for (const FieldDescriptor& f : projectFields())
            map.emplace(f.controlName, &f);
        return map;
    }();
    const auto it = byName.find(controlName);
    // An unknown name throws logic_error rather than giving back a default field.
    if (it == byName.end())
        throw std::logic_error("unknown project field " + std::string(controlName));
    return *it->second;
}

std::string& fieldText(ScourProjectText& project, const FieldDescriptor& field)
{
    // A field of one value has text set; a zone field reaches its zone's text through zoneText and
    // zone.
    return field.text ? project.*field.text : (project.*field.zoneText)[field.zone];
}

const std::string& fieldText(const ScourProjectText& project, const FieldDescriptor& field)
{
    return field.text ? project.*field.text : (project.*field.zoneText)[field.zone];
}

const std::vector<SwitchDescriptor>& projectSwitches()
{
    using O = ScourOptions;
    // A culvert caption that is not empty replaces the caption in the culvert window (captionFor).
    // The check boxes have no items, and the groups list each choice with its enumerator as an
    // int. In a caption, "&&" shows as a single "&".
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
    // A linear search over the nine entries; an unknown name throws, as it does in projectField.
    for (const SwitchDescriptor& sw : projectSwitches())
        if (sw.controlName == controlName)
            return sw;
    throw std::logic_error("unknown project switch " + std::string(controlName));
}

int switchValue(const SwitchDescriptor& sw, const ScourOptions& options)
{
    // The visit reads whichever member the variant holds and casts it to int.
    return std::visit([&options](auto member) { return static_cast<int>(options.*member); }, sw.member);
}

void setSwitchValue(const SwitchDescriptor& sw, ScourOptions& options, int value)
{
    // For a check box, anything but User becomes Program, so 5 gives Program. For a group, a value
    // that none of its items holds becomes the first item's value, so 7 for UnitGroup gives
    // English.
    if (sw.isCheckBox()) {
        if (value != static_cast<int>(OptionSource::User))
            value = static_cast<int>(OptionSource::Program);
    } else if (std::none_of(
                   sw.items.begin(), sw.items.end(), [value](const SwitchItem& i) { return i.value == value; }))
        value = sw.items.front().value;
    std::visit(
        [&options, value](auto member) {
            using Value = std::remove_reference_t<decltype(options.*member)>;
            // The value is cast to the member's own type, which the visit finds from the member
            // pointer.
            options.*member = static_cast<Value>(value);
        },
        sw.member);
}

const std::string& inputFieldName(int number)
{
    // Index n - 1 holds the name of error number n, so this list must follow the error numbers
    // given in buildFields. Numbers 87, 94 and 95 name checks rather than fields.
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
    // Number 0, which fields without an error number carry, or any number past the list gives the
    // empty name.
    if (number < 1 || number > InputFieldNameCount)
        return none;
    return names[static_cast<size_t>(number - 1)];
}

std::string inputErrorMessage(int number)
{
    // For example, 1 gives "Error in input: Approach left overbank discharge".
    return "Error in input: " + inputFieldName(number);
}

} // namespace scour
