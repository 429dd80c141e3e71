#pragma once
// The field tables of the design utility windows: riprap at an abutment or a
// culvert, riprap at a pier, the critical velocity calculator, rock scour and
// its two table pickers. An entry names the control, says what it is on
// screen (edit box, result box, pick list, radio group), its label, help
// context number and hint, the texts of its help page and the member of the
// window's text form that holds what it shows. The windows build their
// controls from these tables and copy their texts through them.

#include "support/InputField.h"
#include "utilities/CriticalVelocityCalculator.h"
#include "utilities/Riprap.h"
#include "utilities/RockScour.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scour {

enum class UtilityControl {
    Edit, // a one-line edit box
    Result, // a read-only result box
    PickList, // an editable pick list: a typed text is read as well as an item
    Picker, // a pick list of a picker dialog: one of its items, the first at the start
    Radios, // a group box of radio buttons with ids from 1
};

// How a window uses the unit option for the numbers that have a unit: the
// help page tells which.
enum class UnitUse {
    Converted, // typed and shown in the units of the option; the computation runs in English units
    AsTyped, // used as typed, in the units of the option: nothing is converted
};

struct UtilityField : InputField {
    UtilityControl control = UtilityControl::Edit;
    // The title of the help page; empty: the label without its colon.
    std::string title;
    // The column of a zone row (riprap at an abutment or culvert): 0 one
    // value, 1 left overbank, 2 channel, 3 right overbank. The fields of a
    // row follow each other and share the label, help number and texts.
    int zone = 0;
    // The items of a pick list; the captions of a radio group's buttons.
    std::vector<std::string> items;
    // The control names of a radio group's buttons, one per caption.
    std::vector<std::string> itemNames;
    UnitUse unitUse = UnitUse::Converted;
    // The unit section of the help page where the unit kind cannot say it.
    std::string unitText;

    // The title of the help page: TITLE, or the label without the trailing
    // colon and blanks.
    std::string helpTitle() const;
};

// A field of a window whose inputs are kept in the text form Text; TEXT is
// nullptr for a control the text form does not hold (a result shown from a
// result struct, a radio group).
template <class Text> struct TextFormField : UtilityField {
    std::string Text::*text = nullptr;
};

using AbutRipField = TextFormField<AbutRipText>;
using PierRipField = TextFormField<PierRipText>;
using CriticalVelocityField = TextFormField<VcInputText>;
using RockScourField = TextFormField<RockScourText>;

// The tables, each in the order in which its window creates the controls.
// "Abutment Riprap Design" / "Culvert Riprap Design": the zone rows, the
// abutment types, the specific gravity and the unit option.
const std::vector<AbutRipField>& abutRipFields();
// "Design Riprap at Pier".
const std::vector<PierRipField>& pierRipFields();
// "Critical velocity".
const std::vector<CriticalVelocityField>& criticalVelocityFields();
// "Rock Scour": the project page, the hydraulic data page and the rock data
// page.
const std::vector<RockScourField>& rockScourFields();
// The pickers of the rock scour window: "Joint Alternate Number Form" (Ja)
// and "Relative Ground Structure Number Form" (Js).
const std::vector<UtilityField>& gougePickerFields();
const std::vector<UtilityField>& jointStructurePickerFields();

// The entry of control CONTROLNAME in TABLE; std::logic_error when there is
// none.
template <class Field> const Field& fieldNamed(const std::vector<Field>& table, std::string_view controlName)
{
    for (const Field& field : table)
        if (field.controlName == controlName)
            return field;
    throw std::logic_error("no utility field " + std::string(controlName));
}

} // namespace scour
