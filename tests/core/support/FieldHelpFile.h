#pragma once
// The help texts of the input fields as the source tree holds them.

#include "support/FieldHelp.h"
#include "support/TextFile.h"

#include <string>

namespace scour::test {

inline const FieldHelpTexts& fieldHelpFile()
{
    static const FieldHelpTexts texts
        = parseFieldHelp(readTextFile(std::string(SCOUR_SOURCE_DIR) + "/help/fields.txt"), "help/fields.txt");
    return texts;
}

} // namespace scour::test
