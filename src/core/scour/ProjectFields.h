#pragma once
// The one table of the project's input fields: for every text of the text
// form its window control, label, unit kind, help context number, hint, page,
// zone and the number of its name in the "Error in input: " messages. The
// window builds its pages from it, the reader takes units and error names
// from it, the help topics are keyed by its help numbers.
//
// Hints begin with "|" (the status bar shows the part after it). Culvert
// entries override the label, hint or help where the culvert window differs;
// empty / 0 means inherited.

#include "scour/ScourProjectText.h"
#include "support/Units.h"

#include <string>
#include <string_view>
#include <vector>

namespace scour {

enum class ProjectPage { ProjectInfo, ApproachSection, DownstreamBridge, UpstreamBridge, PierData, ActualSections };

// Tab caption of a page in the window of Kind.
std::string pageCaption(ProjectPage page, WindowKind kind);

// Plain edits are cleared by "&New" and watched for changes; numeric edits
// (Actual Sections page) and combo boxes keep their texts on "&New".
enum class FieldControl { PlainEdit, NumericEdit, ComboBox };

// When a field is shown on its page and read by the reader.
enum class FieldCondition {
    Always,
    ShearSource,            // shearSource = User
    ScourTypeSource,        // scourTypeSource = User
    K2Source,               // k2Source = User
    UnitDischargeSource,    // unitDischargeSource = User
    CriticalVelocitySource, // criticalVelocitySource = User
    TwoDVelocity,           // twoDVelocity = User
};
bool conditionHolds(FieldCondition condition, const ScourOptions& options);

struct FieldDescriptor {
    std::string controlName;
    std::string label;  // row label (the same for the three zone fields of a row)
    std::string note;   // second label text of the row, if any
    UnitKind unit = UnitKind::Text;
    int help = 0;
    std::string hint;
    ProjectPage page = ProjectPage::ProjectInfo;
    int zone = 0;        // 0 one value, else the ZoneIndex number 1..3
    int errorNumber = 0; // name number of "Error in input: ", 0 when never read as a number
    FieldControl control = FieldControl::PlainEdit;
    FieldCondition condition = FieldCondition::Always;
    bool abutmentOnly = false;      // hidden and not read in the culvert window (X1/X2)
    std::vector<std::string> items; // combo box items
    std::string culvertLabel;
    std::string culvertNote;
    std::string culvertHint;
    int culvertHelp = 0;
    std::vector<std::string> culvertItems;
    // The help page of the field: what the quantity is and where it is
    // measured, its typical values (in both unit systems when it has a unit)
    // and the computed quantities that read it. Plain text; a line break
    // starts a new paragraph. Fields that share a help number share one page
    // and so carry the same texts; the culvert texts, set only where the
    // culvert window has a help number of its own, override them there.
    std::string meaning;
    std::string range;
    std::string usedBy;
    std::string culvertMeaning;
    std::string culvertRange;
    std::string culvertUsedBy;
    // Where the text lives: one of the two is set.
    std::string ScourProjectText::* text = nullptr;
    ZoneTexts ScourProjectText::* zoneText = nullptr;

    std::string labelFor(WindowKind kind) const;
    std::string hintFor(WindowKind kind) const;
    int helpFor(WindowKind kind) const;
    const std::vector<std::string>& itemsFor(WindowKind kind) const;
    // The meaning, or the hint's text after "|" where none is written.
    std::string meaningFor(WindowKind kind) const;
    std::string rangeFor(WindowKind kind) const;
    std::string usedByFor(WindowKind kind) const;
};

// Every field, page by page, top to bottom, left to right.
const std::vector<FieldDescriptor>& projectFields();
// The field of a control name; throws std::logic_error for an unknown name.
const FieldDescriptor& projectField(std::string_view controlName);

std::string& fieldText(ScourProjectText& project, const FieldDescriptor& field);
const std::string& fieldText(const ScourProjectText& project, const FieldDescriptor& field);

// The option switches of the "Project Info" page.
struct SwitchDescriptor {
    std::string controlName;
    std::string caption;
    int help = 0;
    std::string culvertCaption; // empty: inherited
};
// The six check boxes (shear, scour type, unit discharge, critical velocity,
// k2, 2-D) and the three radio groups (clear water method, unit option,
// section orientation), in this order.
const std::vector<SwitchDescriptor>& projectSwitches();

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
