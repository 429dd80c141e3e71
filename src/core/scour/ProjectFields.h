#pragma once
// The one table of the project's input fields. For every text of the text
// form it gives the window control, label, unit kind, help context number,
// hint, page and zone; where the reader puts its number in the numeric form,
// its place in the read order and the number of its name in the "Error in
// input: " messages; and how the culvert window differs. The windows build
// their pages from it, the reader is a loop over it, and the help pages are
// written from it with the texts of its help numbers (help/fields.txt,
// support/FieldHelp.h).
//
// Hints begin with "|" (the status bar shows the part after it). Culvert
// entries override the label, hint or help where the culvert window differs;
// empty / 0 means inherited.

#include "scour/ActualSection.h"
#include "scour/ScourProjectData.h"
#include "scour/ScourProjectText.h"
#include "support/InputField.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace scour {

enum class ProjectPage { ProjectInfo, ApproachSection, DownstreamBridge, UpstreamBridge, PierData, ActualSections };

// Tab caption of a page in the window of Kind.
std::string pageCaption(ProjectPage page, WindowKind kind);
// Whether the window of Kind has the page (the culvert window has no pier
// page).
bool hasPage(ProjectPage page, WindowKind kind);
// Whether the window of Kind offers "Show scour parameters" (the culvert
// window has no scour parameter table).
bool showsScourParameters(WindowKind kind);

// Plain edits are cleared by "&New" and watched for changes; numeric edits
// (the bank stations and Manning n of the Actual Sections page) are cleared
// by "&New" but not watched; combo boxes keep their texts on "&New".
enum class FieldControl { PlainEdit, NumericEdit, ComboBox };

// When a field is shown on its page and read by the reader.
enum class FieldCondition {
    Always,
    ShearSource, // shearSource = User
    ScourTypeSource, // scourTypeSource = User
    K2Source, // k2Source = User
    UnitDischargeSource, // unitDischargeSource = User
    CriticalVelocitySource, // criticalVelocitySource = User
    TwoDVelocity, // twoDVelocity = User
};
bool conditionHolds(FieldCondition condition, const ScourOptions& options);

// How the reader takes a field's text.
enum class FieldRead {
    None, // not read into the numeric form (names and descriptions)
    Number, // a number in the field's unit; blank is an error
    NumberOrZero, // a number in the field's unit; blank reads as 0
    NumberOrHecras, // a number; blank takes the zone's HEC-RAS discharge under the bridge
    ScourType, // "Live Bed" or "Clear Water" (a text holding LIVE or CLEAR)
    StructureType, // the abutment type; in the culvert window the culvert type
    RequiredText, // kept as typed; blank is an error
    EmbankmentAngle, // degrees above 0 and below 180: 0 would make the abutment scour vanish
};

// A consistency check the reader makes once a field is read (set on the last
// field the check needs).
enum class ReadCheck {
    None,
    DischargeTotals, // the discharges under the bridge against the HEC-RAS ones and the approach
    ShapeRatio, // X1/X2 of each abutment
};

// The surveyed section a field belongs to: its water surface, bank stations
// and Manning n are read with the section's grid, only when the grid has
// points.
enum class FieldSection { None, Approach, Bridge };

// How the culvert window shows a field of the abutment window.
enum class CulvertShow {
    Shown,
    Hidden, // hidden and disabled; still read (the right abutment type)
    Absent, // hidden and not read (X1, X2)
};

// A field of the abutment and culvert windows. The label is the row label,
// the same for the three zone fields of a row.
struct FieldDescriptor : InputField {
    ProjectPage page = ProjectPage::ProjectInfo;
    int zone = 0; // 0 one value, else the ZoneIndex number 1..3
    // The row of the page the field stands in: the zone fields of a row share
    // it. A row that continues the group of the row above (X2 below X1 under
    // "Abutment shape factor") shows its second label alone.
    int row = 0;
    bool continuesGroup = false;
    int errorNumber = 0; // name number of "Error in input: ", 0 when never read as a number
    FieldControl control = FieldControl::PlainEdit;
    FieldCondition condition = FieldCondition::Always;
    CulvertShow culvert = CulvertShow::Shown;
    std::vector<std::string> items; // combo box items
    std::string culvertLabel;
    std::string culvertNote;
    std::string culvertHint;
    int culvertHelp = 0;
    std::vector<std::string> culvertItems;
    // Where the text lives: one of the two is set.
    std::string ScourProjectText::*text = nullptr;
    ZoneTexts ScourProjectText::*zoneText = nullptr;

    // Where the reader puts the field's value: the member of the numeric
    // form (of a surveyed section for the section fields) that matches the
    // kind of value, and for a zone field its zone of it.
    FieldRead read = FieldRead::None;
    int readOrder = 0; // fields are read by ascending number, a row left to right
    ReadCheck checkAfter = ReadCheck::None;
    FieldSection section = FieldSection::None;
    double ScourProjectData::*value = nullptr;
    ZoneValues ScourProjectData::*zoneValue = nullptr;
    ZoneFlags ScourProjectData::*zoneFlag = nullptr;
    std::string ScourProjectData::*textValue = nullptr;
    double ActualSection::*sectionValue = nullptr;

    std::string labelFor(WindowKind kind) const;
    std::string noteFor(WindowKind kind) const;
    std::string hintFor(WindowKind kind) const;
    int helpFor(WindowKind kind) const;
    const std::vector<std::string>& itemsFor(WindowKind kind) const;
    // Shown (and read, for CulvertShow::Hidden) in the window of Kind.
    bool shownIn(WindowKind kind) const;
    bool readIn(WindowKind kind) const;
};

// Every field, page by page, top to bottom, left to right.
const std::vector<FieldDescriptor>& projectFields();
// The fields the reader converts (FieldRead other than None, outside the
// surveyed sections), in read order.
const std::vector<const FieldDescriptor*>& projectReadOrder();
// The field of a control name; throws std::logic_error for an unknown name.
const FieldDescriptor& projectField(std::string_view controlName);

std::string& fieldText(ScourProjectText& project, const FieldDescriptor& field);
const std::string& fieldText(const ScourProjectText& project, const FieldDescriptor& field);

// The member of the option switches that a switch sets.
using SwitchMember = std::variant<OptionSource ScourOptions::*, ClearWaterMethod ScourOptions::*,
    UnitOption ScourOptions::*, SectionOrientation ScourOptions::*>;

// A button of a radio group and the value it sets.
struct SwitchItem {
    std::string caption;
    int value = 0;
};

// The option switches of the "Project Info" page. A check box (no items)
// sets its member to OptionSource::User when checked, to Program when not; a
// radio group sets it to the value of its checked button.
struct SwitchDescriptor {
    std::string controlName;
    std::string caption;
    int help = 0;
    std::string culvertCaption; // empty: inherited
    bool abutmentOnly = false; // the culvert window hides it
    SwitchMember member;
    std::vector<SwitchItem> items; // radio buttons, in order; empty for a check box
    int columns = 1; // radio buttons per row
    std::string captionFor(WindowKind kind) const;
    bool isCheckBox() const { return items.empty(); }
};
// The six check boxes (shear, scour type, unit discharge, critical velocity,
// k2, 2-D) and the three radio groups (clear water method, unit option,
// section orientation), in this order.
const std::vector<SwitchDescriptor>& projectSwitches();
// The switch of a control name; throws std::logic_error for an unknown name.
const SwitchDescriptor& projectSwitch(std::string_view controlName);
// The number a switch stands at: OptionSource 1 (user) / 2 (program) of a
// check box, the value of the checked button of a radio group.
int switchValue(const SwitchDescriptor& sw, const ScourOptions& options);
// Sets the switch to Value; a value it does not know sets a check box to
// OptionSource::Program and a radio group to its first button.
void setSwitchValue(const SwitchDescriptor& sw, ScourOptions& options, int value);

// Names of the numbered input fields, 1..117, texts as the messages show
// them; an empty text outside that range.
constexpr int InputFieldNameCount = 117;
const std::string& inputFieldName(int number);
// "Error in input: " + inputFieldName(Number).
std::string inputErrorMessage(int number);

// Names used by the reader for its checks and its grid cells.
enum InputFieldNumber : int {
    FieldScourTypeLeft = 22,
    FieldAbutmentTypeLeft = 25,
    FieldAbutmentTypeRight = 26,
    FieldPierElevation = 82,
    FieldPierDistance = 83,
    FieldX1X2Check = 87,
    FieldOverrideTotalCheck = 94,
    FieldStructureTotalCheck = 95,
    FieldApproachLeftBank = 100,
    FieldApproachRightBank = 101,
    FieldApproachStation = 102,
    FieldApproachElevation = 103,
    FieldBridgeLeftBank = 104,
    FieldBridgeRightBank = 105,
    FieldBridgeStation = 106,
    FieldBridgeElevation = 107,
    FieldDeckStation = 108,
    FieldDeckHighChord = 109,
    FieldDeckLowChord = 110,
    FieldApproachWS = 111,
};

} // namespace scour
