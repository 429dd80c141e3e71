/*
 * Turns the pier text form into the numeric form by walking a fixed table of read steps, each
 * naming a field, the member it fills, the options it applies to and a condition on the K2 or K4
 * override. ReadPierInput first stores the option, the unit option and both override flags,
 * because the conditional steps consult those flags. It then hands each admitted field to
 * FieldParser, which converts numbers out of the typed unit and rejects negative counts. A bad
 * field raises an error that stops the walk. Afterwards a single pile column gets its width
 * spacing from the pile width.
 */
#include "pier/PierInput.h"

#include "support/Error.h"
#include "support/NumberText.h"

#include <cmath>

namespace scour {

namespace {

// Holds only a reference to the text form, so it lives no longer than the ReadPierInput call that
// builds it.
class FieldParser {
public:
    FieldParser(const PierText& text)
        : m_text(text)
    {
    }

    // The field's value in internal units.
    double number(PierField field) const
    {
        // Text that is not a number yields no value and raises the field's error instead of
        // storing anything.
        const auto value = ParseDouble(m_text[field]);
        if (!value)
            fail(field);
        // The divisor depends on the field's unit kind from the field table. With a factor f, a
        // typed x is stored as x / f. The reports multiply by the same factor to show values, so a
        // typed number is shown back unchanged.
        return *value / unitFactor(PierFieldInfoOf(field).unit, m_text.unitOption);
    }

    int count(PierField field) const
    {
        // A count below zero would wrap around in the pile group's widths
        // (count - 1); it is the field's error.
        const auto value = ParseInteger(m_text[field]);
        // Zero passes; text that is not a whole number fails like a negative one.
        if (!value || *value < 0)
            fail(field);
        return *value;
    }

private:
    [[noreturn]] void fail(PierField field) const
    {
        // The name is looked up with the option as well as the field, so one field can be reported
        // under different names by option.
        RaiseError("Input data error: " + PierFieldErrorName(field, m_text.option));
    }

    const PierText& m_text;
};

} // namespace

const std::vector<PierReadStep>& PierReadOrder()
{
    using F = PierField;
    using W = PierReadWhen;
    using I = PierInput;
    // Single-option sets for the steps that only one option reads.
    constexpr PierOptionSet footing = { PierOption::ExposedFooting };
    constexpr PierOptionSet piles = { PierOption::PileGroup };
    constexpr PierOptionSet wide = { PierOption::WidePier };
    // Built once on first call and returned by reference. The order matters: the first bad field
    // in this order is the one reported. Under the wide pier without a typed K4, the last step
    // overwrites the D50 read earlier with the Ks field.
    static const std::vector<PierReadStep> steps = {
        { F::Y1, &I::y1 },
        { F::V1, &I::V1 },
        { F::A, &I::a },
        { F::L, &I::L },
        { F::Theta, &I::theta, nullptr, kEveryPierOption, W::Always, true },
        { F::K2, &I::K2, nullptr, kSingleStemOptions, W::K2Override },
        { F::K1, &I::K1 },
        { F::K3, &I::K3 },
        { F::K4, &I::K4, nullptr, kSingleStemOptions, W::K4Override },
        { F::D50, &I::D50, nullptr, kEveryPierOption, W::NoK4Override },
        { F::D95, &I::D95, nullptr, kEveryPierOption, W::NoK4Override },
        { F::H1, &I::h1, nullptr, kFootingOptions },
        { F::Ks, &I::ks, nullptr, footing },
        { F::CapW, &I::apc, nullptr, kFootingOptions },
        { F::CapL, &I::Lpc, nullptr, kFootingOptions },
        { F::CapT, &I::T, nullptr, kFootingOptions },
        { F::F, &I::f, nullptr, kFootingOptions },
        { F::K1f, &I::K1f, nullptr, kFootingOptions },
        { F::Na, nullptr, &I::Na, piles },
        { F::NL, nullptr, &I::NL, piles },
        { F::Sa, &I::Sa, nullptr, piles },
        { F::SL, &I::SL, nullptr, piles },
        { F::Pa, &I::Pa, nullptr, piles },
        { F::PL, &I::PL, nullptr, piles },
        { F::K1p, &I::K1p, nullptr, piles },
        { F::Ks, &I::D50, nullptr, wide },
    };
    return steps;
}

// A step's member is written only when that step runs, so unused members keep whatever the caller
// left in them.
void ReadPierInput(const PierText& text, PierInput& in)
{
    const FieldParser p(text);
    const PierOption option = text.option;
    const bool singleStem = kSingleStemOptions.contains(option);

    in.option = option;
    in.unitOption = text.unitOption;
    // Set before the loop because the conditional steps read them. A blank field means the factor
    // is computed. Under options 2 and 4 both stay false whatever is typed, so those options
    // always read D50 and D95.
    in.K2Override = singleStem && !IsBlank(text[PierField::K2]);
    in.K4Override = singleStem && !IsBlank(text[PierField::K4]);

    // Maps a step's condition to the override flags; Always falls to the default and is always
    // taken.
    auto taken = [&](PierReadWhen when) {
        switch (when) {
        case PierReadWhen::K2Override:
            return in.K2Override;
        case PierReadWhen::K4Override:
            return in.K4Override;
        case PierReadWhen::NoK4Override:
            return !in.K4Override;
        default:
            return true;
        }
    };
    for (const PierReadStep& step : PierReadOrder()) {
        if (!step.options.contains(option) || !taken(step.when))
            continue;
        // Each table entry sets exactly one of the two member pointers; a non-null count selects
        // the whole-number path.
        if (step.count) {
            in.*step.count = p.count(step.field);
        } else {
            const double value = p.number(step.field);
            // Only the angle of attack has magnitude set, so a typed -15 is stored as 15.
            in.*step.number = step.magnitude ? std::fabs(value) : value;
        }
    }
    // A single column has no spacing across the width; seven pile widths is
    // the spacing beyond which piles no longer interact.
    if (option == PierOption::PileGroup && in.Na == 1)
        in.Sa = 7.0 * in.Pa;
}

} // namespace scour
