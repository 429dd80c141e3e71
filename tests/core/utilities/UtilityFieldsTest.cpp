// The field tables the design utility windows are built from: what a window
// needs of every entry, and what the help pages need across the windows.

#include "utilities/UtilityFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace scour;

namespace {

struct Form {
    const char* name;
    std::vector<const UtilityField*> fields;
    // The help context numbers of the window's topics.
    int firstHelp;
    int lastHelp;
};

template <class Field> std::vector<const UtilityField*> entries(const std::vector<Field>& table)
{
    std::vector<const UtilityField*> fields;
    for (const Field& field : table)
        fields.push_back(&field);
    return fields;
}

std::vector<Form> forms()
{
    return {
        { "abutment riprap", entries(abutRipFields()), 4600, 4649 },
        { "pier riprap", entries(pierRipFields()), 4650, 4699 },
        { "critical velocity", entries(criticalVelocityFields()), 4700, 4749 },
        { "rock scour", entries(rockScourFields()), 4800, 4899 },
        { "Ja picker", entries(gougePickerFields()), 4800, 4899 },
        { "Js picker", entries(jointStructurePickerFields()), 4800, 4899 },
    };
}

bool isList(UtilityControl control)
{
    return control == UtilityControl::PickList || control == UtilityControl::Picker;
}

// Every control the window builds has a name of its own, a label, a hint for
// the status bar, a help number among its window's topics and a help title;
// lists have items and radio groups a named button per caption.
TEST(UtilityFields, EveryEntryHasWhatItsWindowBuildsFrom)
{
    for (const Form& form : forms()) {
        SCOPED_TRACE(form.name);
        ASSERT_FALSE(form.fields.empty());
        std::set<std::string> names;
        for (const UtilityField* f : form.fields) {
            SCOPED_TRACE(f->controlName);
            EXPECT_FALSE(f->controlName.empty());
            EXPECT_TRUE(names.insert(f->controlName).second) << "control name used twice";
            EXPECT_FALSE(f->label.empty());
            EXPECT_EQ(f->hint.rfind('|', 0), 0u) << "a hint begins with |";
            EXPECT_GE(f->help, form.firstHelp);
            EXPECT_LE(f->help, form.lastHelp);
            const std::string title = f->helpTitle();
            EXPECT_FALSE(title.empty());
            EXPECT_NE(title.back(), ':');
            EXPECT_NE(title.back(), ' ');
            if (isList(f->control)) {
                EXPECT_FALSE(f->items.empty());
            }
            if (f->control == UtilityControl::Radios) {
                EXPECT_FALSE(f->items.empty());
                EXPECT_EQ(f->items.size(), f->itemNames.size());
            }
        }
    }
}

// A help number shared by several controls gets the page of the first one
// registered: the others must not carry texts that would never be shown.
TEST(UtilityFields, ControlsSharingAHelpNumberShareItsPage)
{
    using Page = std::tuple<std::string, std::string, UnitKind, UnitUse, std::string>;
    std::map<int, std::pair<std::string, Page>> pages;
    for (const Form& form : forms())
        for (const UtilityField* f : form.fields) {
            const Page page { f->helpTitle(), f->hint, f->unit, f->unitUse, f->unitText };
            const std::string where = std::string(form.name) + " " + f->controlName;
            const auto [first, added] = pages.try_emplace(f->help, where, page);
            if (!added) {
                EXPECT_TRUE(first->second.second == page)
                    << where << " differs from " << first->second.first << " on help page " << f->help;
            }
        }
}

// What is typed or picked reaches the computation only through the text
// form: every input box and list of a window with a text form is kept in a
// member of its own.
template <class Text> void expectInputsKeptOnce(const std::vector<TextFormField<Text>>& table)
{
    std::vector<std::string Text::*> members;
    for (const auto& f : table) {
        SCOPED_TRACE(f.controlName);
        if (f.control == UtilityControl::Edit || isList(f.control)) {
            EXPECT_TRUE(f.text != nullptr) << "input not kept in the text form";
        }
        if (!f.text)
            continue;
        EXPECT_EQ(std::find(members.begin(), members.end(), f.text), members.end()) << "two controls in one member";
        members.push_back(f.text);
    }
}

TEST(UtilityFields, EveryInputIsKeptInItsOwnTextFormMember)
{
    expectInputsKeptOnce(abutRipFields());
    expectInputsKeptOnce(pierRipFields());
    expectInputsKeptOnce(criticalVelocityFields());
    expectInputsKeptOnce(rockScourFields());
}

} // namespace

namespace {

// The fields a reader reads, each with its unit kind; member pointers have
// no order, so a list.
template <class Text> struct ReadFields {
    std::vector<std::pair<std::string Text::*, UnitKind>> fields;

    // False when MEMBER is read already.
    bool add(std::string Text::*member, UnitKind unit)
    {
        if (find(member) != fields.end())
            return false;
        fields.emplace_back(member, unit);
        return true;
    }
    auto find(std::string Text::*member)
    {
        return std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == member; });
    }
    // Checks that the window's number fields are the fields read, each
    // converted as its label says.
    template <class Field> void expectWindow(const std::vector<Field>& window, const char* name)
    {
        for (const Field& f : window) {
            if (!(f.control == UtilityControl::Edit || f.control == UtilityControl::PickList)
                || f.unit == UnitKind::Text || f.unit == UnitKind::Choice)
                continue;
            const auto read = find(f.text);
            ASSERT_NE(read, fields.end()) << name << ": " << f.controlName << " is not read";
            EXPECT_EQ(unitFactor(read->second, UnitOption::Metric), unitFactor(f.unit, UnitOption::Metric))
                << name << ": " << f.controlName;
            fields.erase(read);
        }
        EXPECT_TRUE(fields.empty()) << name << ": fields read but not in the window";
    }
};

} // namespace

// The readers that turn the riprap and rock text forms into numbers work from
// tables of their own (the member each field fills, its range and error
// name). Every number the window takes must be read exactly once, with the
// unit conversion the window's label promises; the results shown and the
// boxes read as words (abutment types, pier nose shape) are not numbers.
TEST(UtilityFields, EveryNumberOfAWindowIsReadOnceWithItsUnit)
{
    ReadFields<AbutRipText> abut;
    for (const AbutRipReadField& f : abutRipReadFields())
        for (auto member : f.text)
            if (member) {
                EXPECT_TRUE(abut.add(member, f.range->unit)) << f.errorName;
            }
    // The specific gravity is not a zone's: the reader takes it first, alone.
    abut.add(&AbutRipText::SsEd, kRiprapSpecificGravityRange.unit);
    abut.expectWindow(abutRipFields(), "abutment riprap");

    ReadFields<PierRipText> pier;
    for (const PierRipReadField& f : pierRipReadFields())
        EXPECT_TRUE(pier.add(f.text, f.range->unit)) << f.errorName;
    pier.expectWindow(pierRipFields(), "pier riprap");

    ReadFields<RockScourText> rock;
    for (const RockScourReadField& f : rockScourReadFields())
        EXPECT_TRUE(rock.add(f.text, (rockScourRanges().*f.range).unit)) << f.errorName;
    rock.expectWindow(rockScourFields(), "rock scour");
}
