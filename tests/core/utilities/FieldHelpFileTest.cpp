// The help texts data file against the field tables: every help number a
// table gives a field has its entry, and every entry is some field's.

#include "../support/FieldHelpFile.h"
#include "pier/PierText.h"
#include "scour/ProjectFields.h"
#include "utilities/UtilityFields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace scour;

namespace {

// The help numbers of every field table, each with a field that gives it.
std::map<int, std::string> tableHelpNumbers()
{
    std::map<int, std::string> numbers;
    auto add = [&numbers](int help, const std::string& field) {
        if (help > 0)
            numbers.emplace(help, field);
    };
    for (const FieldDescriptor& f : projectFields())
        for (WindowKind kind : { WindowKind::Abutment, WindowKind::Culvert })
            add(f.helpFor(kind), f.controlName);
    for (PierProjectInput input : { PierProjectInput::Name, PierProjectInput::Number, PierProjectInput::Description1,
             PierProjectInput::Description2, PierProjectInput::Option, PierProjectInput::Units })
        add(PierProjectInputOf(input).help, PierProjectInputOf(input).controlName);
    for (const PierFieldInfo& f : PierFieldTable())
        add(f.help, f.controlName);
    auto utility = [&add](const auto& table) {
        for (const UtilityField& f : table)
            add(f.help, f.controlName);
    };
    utility(abutRipFields());
    utility(pierRipFields());
    utility(criticalVelocityFields());
    utility(rockScourFields());
    utility(gougePickerFields());
    utility(jointStructurePickerFields());
    return numbers;
}

} // namespace

TEST(FieldHelpFile, EveryTableHelpNumberHasAnEntryAndEveryEntryAField)
{
    const FieldHelpTexts& file = test::fieldHelpFile();
    const std::map<int, std::string> numbers = tableHelpNumbers();
    for (const auto& [help, field] : numbers)
        EXPECT_TRUE(file.count(help)) << "help number " << help << " of " << field << " has no entry";
    for (const auto& [help, entry] : file)
        EXPECT_TRUE(numbers.count(help)) << "the entry of help number " << help << " is no field's";
    EXPECT_GT(file.size(), 100u);
}
