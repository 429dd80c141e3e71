#pragma once
// What every input field of every form has, whatever form it belongs to:
// the name of its control, its label, the kind of unit of its value, its help
// context number and its hint. The texts of its help page are kept apart,
// keyed by the help number (support/FieldHelp.h). The field tables
// of the abutment and culvert project, the pier project and the design
// utilities all describe their fields with it; the windows build their
// controls from it and the help pages are written from it.
//
// A hint begins with "|": the status bar shows the part after it, the tool
// tip the same text.

#include "support/Units.h"

#include <string>

namespace scour {

struct InputField {
    std::string controlName;
    std::string label; // the text beside the control
    std::string note; // a second text of the row, if any
    UnitKind unit = UnitKind::Text;
    int help = 0; // help context number; 0 none
    std::string hint;
};

} // namespace scour
