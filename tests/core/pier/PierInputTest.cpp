#include "PierTestData.h"

#include "../support/FieldHelpFile.h"

#include "pier/PierInput.h"
#include "pier/PierText.h"
#include "support/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace scour;
using pier_test::makeText;
using F = PierField;

namespace {

std::string parseError(const PierText& text)
{
    PierInput input;
    try {
        ReadPierInput(text, input);
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(PierInput, FieldsParseInTheWindowOrderWithTheirNames)
{
    struct Case {
        PierOption option;
        std::vector<PierField> order;
        std::vector<const char*> names;
    };
    const std::vector<Case> cases = {
        { PierOption::NotExposed, { F::Y1, F::V1, F::A, F::L, F::Theta, F::K2, F::K1, F::K3, F::K4 },
            { "Water depth just upstream of pier", "Flow velocity just upstream of pier at nose", "Pier width",
                "Pier length", "Flow attach angle", "Angle of attack correction factor K2",
                "Pier nose shape coorection factor K1", "Stream bed condition correction factor K3",
                "Armoring correction factor K4" } },
        { PierOption::ExposedFooting, { F::K3, F::D50, F::D95, F::H1, F::Ks, F::CapW, F::CapL, F::CapT, F::F, F::K1f },
            { "Stream bed condition correction factor K3", "Median grain size D50 for K4",
                "95% finer grain size D95 for K4", "Distance from bed to top of exposed footing",
                "Grain roughness of the bed (D84)", "Pile cap width", "Footing/Pile cap length", "Pile cap thick",
                "Distance between footing/pile cap front edge and pier stem",
                "Footing/pilecap shape correction factor K1f" } },
        { PierOption::PileGroup,
            { F::D95, F::H1, F::CapW, F::CapL, F::CapT, F::F, F::K1f, F::Na, F::NL, F::Sa, F::SL, F::Pa, F::PL,
                F::K1p },
            { "95% finer grain size D95 for K4", "Distance from bed to top of exposed footing", "Pile cap width",
                "Footing/Pile cap length", "Pile cap thick",
                "Distance between footing/pile cap front edge and pier stem",
                "Footing/pilecap shape correction factor K1f", "Number of pile column in pier width directon",
                "Number of pile row in pier length direction", "Spacing of pile in pier width direction",
                "Spacing of pile in pier length direction", "Pile size in pier width direction",
                "Pile size in pier length direction", "Pile shape correction factor K1p" } },
        { PierOption::WidePier, { F::K3, F::D50, F::D95, F::Ks },
            { "Stream bed condition correction factor K3", "Median grain size D50 for K4",
                "95% finer grain size D95 for K4", "Stream bed median particle size D50" } },
    };
    for (const Case& c : cases) {
        // Break field k and every later one: the error names field k.
        for (size_t k = 0; k < c.order.size(); ++k) {
            PierText text = makeText(c.option);
            if (c.option == PierOption::NotExposed) {
                text[F::K2] = "1"; // with both overrides given
                text[F::K4] = "1";
            }
            for (size_t j = k; j < c.order.size(); ++j)
                text[c.order[j]] = "x";
            EXPECT_EQ(parseError(text), std::string("Input data error: ") + c.names[k])
                << "option " << static_cast<int>(c.option) << " field " << k;
        }
    }
}

TEST(PierInput, PileCountsMustBeWholeNumbersNotBelowZero)
{
    EXPECT_EQ(parseError(makeText(PierOption::PileGroup, { { F::Na, "2.5" } })),
        "Input data error: Number of pile column in pier width directon");
    EXPECT_EQ(parseError(makeText(PierOption::PileGroup, { { F::Na, " 2 " } })), "");
    // A negative count is the field's error, not a count that wraps around
    // in the pile group's widths.
    for (const char* count : { "-1", "-2147483648" }) {
        EXPECT_EQ(parseError(makeText(PierOption::PileGroup, { { F::Na, count } })),
            "Input data error: Number of pile column in pier width directon");
        EXPECT_EQ(parseError(makeText(PierOption::PileGroup, { { F::NL, count } }))
                      .rfind("Input data error: Number of pile row", 0),
            0u);
    }
}

TEST(PierInput, UnitsAndAngle)
{
    PierText text = makeText(PierOption::NotExposed, { { F::Theta, "-20" }, { F::Y1, "3.048" }, { F::V1, "0.6096" } });
    text.unitOption = UnitOption::Metric;
    PierInput in;
    ReadPierInput(text, in);
    EXPECT_DOUBLE_EQ(in.y1, 10.0);
    EXPECT_DOUBLE_EQ(in.V1, 2.0);
    EXPECT_DOUBLE_EQ(in.a, 3.0 / 0.3048);
    EXPECT_EQ(in.theta, 20.0); // the absolute value; angles are not converted
    EXPECT_EQ(in.K1, 1.1); // nor are factors
    EXPECT_DOUBLE_EQ(in.D50, 0.03 / 0.3048);
}

TEST(PierInput, OverridesCountInTheSingleStemOptionsOnly)
{
    // Option 1: a K4 override skips the grain sizes, which keep their values.
    PierText one
        = makeText(PierOption::NotExposed, { { F::K2, " 1.2" }, { F::K4, "0.9" }, { F::D50, "" }, { F::D95, "?" } });
    PierInput in;
    in.D50 = 7.0;
    ReadPierInput(one, in);
    EXPECT_TRUE(in.K2Override);
    EXPECT_TRUE(in.K4Override);
    EXPECT_EQ(in.K2, 1.2);
    EXPECT_EQ(in.K4, 0.9);
    EXPECT_EQ(in.D50, 7.0);

    // A blank text is no override.
    ReadPierInput(makeText(PierOption::NotExposed, { { F::K2, "   " } }), in);
    EXPECT_FALSE(in.K2Override);

    // Options 2 and 4 always compute K2 and K4: the override texts are not
    // read, and the grain sizes of this project are.
    for (PierOption option : { PierOption::ExposedFooting, PierOption::PileGroup }) {
        PierInput cap;
        ReadPierInput(makeText(option, { { F::K2, "junk" }, { F::K4, "0.5" } }), cap);
        EXPECT_FALSE(cap.K2Override);
        EXPECT_FALSE(cap.K4Override);
        EXPECT_EQ(cap.D50, 0.03);
        EXPECT_EQ(parseError(makeText(option, { { F::K4, "0.5" }, { F::D50, "x" } })),
            "Input data error: Median grain size D50 for K4");
    }
}

TEST(PierInput, WidePierTakesTheBedD50FromKsEd)
{
    PierInput in;
    ReadPierInput(makeText(PierOption::WidePier, { { F::D50, "0.5" }, { F::Ks, "0.002" } }), in);
    EXPECT_EQ(in.D50, 0.002);
    ReadPierInput(makeText(PierOption::WidePier, { { F::K4, "1" }, { F::D50, "bad" }, { F::Ks, "0.004" } }), in);
    EXPECT_EQ(in.D50, 0.004);
}

TEST(PierInput, SinglePileColumnSpacingIsSevenPileWidths)
{
    PierInput in;
    ReadPierInput(makeText(PierOption::PileGroup, { { F::Na, "1" }, { F::Sa, "2" }, { F::Pa, "1.5" } }), in);
    EXPECT_EQ(in.Sa, 10.5);
    ReadPierInput(makeText(PierOption::PileGroup, { { F::Na, "2" }, { F::Sa, "2" }, { F::Pa, "1.5" } }), in);
    EXPECT_EQ(in.Sa, 2.0);
}

TEST(PierInput, AFailedParseKeepsTheFieldsParsedBeforeIt)
{
    PierInput in;
    in.a = 99.0;
    in.K3 = 99.0;
    EXPECT_THROW(ReadPierInput(makeText(PierOption::NotExposed, { { F::Y1, "12" }, { F::A, "wide" } }), in), Error);
    EXPECT_EQ(in.y1, 12.0);
    EXPECT_EQ(in.a, 99.0);
    EXPECT_EQ(in.K3, 99.0);
}

// Every pier field explains itself on its help page; a length or a velocity
// gives its typical values in both unit systems and names both units in its
// label, as its unit kind converts it.
TEST(PierFieldTable, EveryFieldHasItsHelpTexts)
{
    const std::regex english(R"(\b(ft|fps)\b)");
    const std::regex metric(R"(\b(m|mps)\b)");
    // One help page per number: the project inputs' pages come first (the
    // second description line shares the first line's page).
    std::set<int> helps;
    for (PierProjectInput input : { PierProjectInput::Name, PierProjectInput::Number, PierProjectInput::Description1,
             PierProjectInput::Option, PierProjectInput::Units })
        EXPECT_TRUE(helps.insert(PierProjectInputOf(input).help).second) << PierProjectInputOf(input).controlName;
    EXPECT_EQ(PierProjectInputOf(PierProjectInput::Description2).help,
        PierProjectInputOf(PierProjectInput::Description1).help);
    for (std::size_t i = 0; i < kPierFieldCount; ++i) {
        const PierFieldInfo& info = PierFieldTable()[i];
        EXPECT_EQ(info.field, static_cast<PierField>(i)) << info.controlName;
        EXPECT_EQ(&PierFieldInfoOf(info.field), &info);
        const FieldHelpEntry& page = fieldHelp(scour::test::fieldHelpFile(), info.help);
        for (const std::string& text : { page.meaning, page.range, page.usedBy, info.errorName })
            EXPECT_FALSE(text.empty()) << info.controlName;
        EXPECT_EQ(info.hint.rfind('|', 0), 0u) << info.controlName;
        EXPECT_TRUE(helps.insert(info.help).second) << info.controlName << " shares help " << info.help;
        if (unitFactor(info.unit, UnitOption::Metric) != 1.0) {
            const std::string units = "(" + unitLabel(info.unit, UnitOption::English) + "/"
                + unitLabel(info.unit, UnitOption::Metric) + ")";
            EXPECT_NE(info.label.find(units), std::string::npos) << info.controlName << ": " << info.label;
            EXPECT_TRUE(std::regex_search(page.range, english)) << info.controlName << ": " << page.range;
            EXPECT_TRUE(std::regex_search(page.range, metric)) << info.controlName << ": " << page.range;
        } else {
            EXPECT_EQ(info.label.find("ft/m"), std::string::npos) << info.controlName << ": " << info.label;
        }
    }
}

// The window shows a field under the options of its table entry. Every field
// the reader reads under an option must be shown there (or the run stops on
// a field the user cannot reach), and every field shown must be read, but
// for the K4 override, which options 2 and 3 show and always compute.
TEST(PierFieldTable, ShownFieldsAreTheFieldsTheReaderReads)
{
    for (PierOption option :
        { PierOption::NotExposed, PierOption::ExposedFooting, PierOption::PileGroup, PierOption::WidePier }) {
        std::set<PierField> read;
        // Without and with the overrides, which replace the grain sizes by K4.
        for (bool overrides : { false, true }) {
            for (std::size_t i = 0; i < kPierFieldCount; ++i) {
                const auto field = static_cast<PierField>(i);
                PierText text = makeText(option);
                if (overrides) {
                    text[F::K2] = "1";
                    text[F::K4] = "1";
                }
                if (field == F::K2 || field == F::K4)
                    text[field] = overrides ? "x" : "";
                else
                    text[field] = "x";
                if (parseError(text) == "Input data error: " + PierFieldErrorName(field, option))
                    read.insert(field);
            }
        }
        for (std::size_t i = 0; i < kPierFieldCount; ++i) {
            const PierFieldInfo& info = PierFieldTable()[i];
            const bool shown = info.shownWith.contains(option);
            const bool computedK4 = info.field == F::K4 && !kSingleStemOptions.contains(option);
            EXPECT_EQ(shown, read.count(info.field) == 1 || computedK4)
                << info.controlName << " under option " << static_cast<int>(option);
        }
    }
}

// The reader's steps take their unit and error name from the field table; a
// pile count (a whole number in the table) fills a whole-number member, every
// other field a number, and under each option and override no member is
// filled twice.
TEST(PierFieldTable, ReadStepsAgreeWithTheFieldTable)
{
    const PierOption kOptions[]
        = { PierOption::NotExposed, PierOption::ExposedFooting, PierOption::PileGroup, PierOption::WidePier };
    for (const PierReadStep& step : PierReadOrder()) {
        const PierFieldInfo& info = PierFieldInfoOf(step.field);
        EXPECT_EQ(step.count != nullptr, info.wholeNumber) << info.controlName;
        EXPECT_NE(step.count != nullptr, step.number != nullptr) << info.controlName;
        for (PierOption option : kOptions)
            if (step.options.contains(option)) {
                EXPECT_TRUE(info.shownWith.contains(option)) << info.controlName;
            }
    }
    for (PierOption option : kOptions)
        for (PierReadWhen when : { PierReadWhen::K2Override, PierReadWhen::K4Override, PierReadWhen::NoK4Override }) {
            // Member pointers have no order: a list without repeats.
            std::vector<double PierInput::*> numbers;
            std::size_t steps = 0;
            for (const PierReadStep& step : PierReadOrder())
                if (step.number && step.options.contains(option)
                    && (step.when == PierReadWhen::Always || step.when == when)) {
                    if (std::find(numbers.begin(), numbers.end(), step.number) == numbers.end())
                        numbers.push_back(step.number);
                    ++steps;
                }
            // The wide pier reads KsEd into D50 after the grain sizes: the
            // one member filled twice, the later value kept.
            const bool widePierD50 = option == PierOption::WidePier && when == PierReadWhen::NoK4Override;
            EXPECT_EQ(steps, numbers.size() + (widePierD50 ? 1 : 0)) << static_cast<int>(option);
        }
}
