#include "pier/PierInput.h"

#include "support/Error.h"
#include "support/NumberText.h"

#include <cmath>

namespace scour {

namespace {

class FieldParser {
public:
    FieldParser(const PierText& text)
        : m_text(text)
    {
    }

    // The field's value in internal units.
    double number(PierField field) const
    {
        const auto value = ParseDouble(m_text[field]);
        if (!value)
            fail(field);
        return *value / unitFactor(PierFieldInfoOf(field).unit, m_text.unitOption);
    }

    int count(PierField field) const
    {
        // A count below zero would wrap around in the pile group's widths
        // (count - 1); it is the field's error.
        const auto value = ParseInteger(m_text[field]);
        if (!value || *value < 0)
            fail(field);
        return *value;
    }

private:
    [[noreturn]] void fail(PierField field) const
    {
        RaiseError("Input data error: " + PierFieldErrorName(field, m_text.option));
    }

    const PierText& m_text;
};

} // namespace

void ReadPierInput(const PierText& text, PierInput& in)
{
    using F = PierField;
    const FieldParser p(text);
    const PierOption option = text.option;
    const bool singleStem = kSingleStemOptions.contains(option);

    in.option = option;
    in.unitOption = text.unitOption;
    in.K2Override = singleStem && !IsBlank(text[F::K2]);
    in.K4Override = singleStem && !IsBlank(text[F::K4]);

    in.y1 = p.number(F::Y1);
    in.V1 = p.number(F::V1);
    in.a = p.number(F::A);
    in.L = p.number(F::L);
    in.theta = std::fabs(p.number(F::Theta));
    if (in.K2Override)
        in.K2 = p.number(F::K2);
    in.K1 = p.number(F::K1);
    in.K3 = p.number(F::K3);
    if (in.K4Override) {
        in.K4 = p.number(F::K4);
    } else {
        in.D50 = p.number(F::D50);
        in.D95 = p.number(F::D95);
    }

    switch (option) {
    case PierOption::ExposedFooting:
        in.h1 = p.number(F::H1);
        in.ks = p.number(F::Ks);
        in.apc = p.number(F::CapW);
        in.Lpc = p.number(F::CapL);
        in.T = p.number(F::CapT);
        in.f = p.number(F::F);
        in.K1f = p.number(F::K1f);
        break;
    case PierOption::PileGroup:
        in.h1 = p.number(F::H1);
        in.apc = p.number(F::CapW);
        in.Lpc = p.number(F::CapL);
        in.T = p.number(F::CapT);
        in.f = p.number(F::F);
        in.K1f = p.number(F::K1f);
        in.Na = p.count(F::Na);
        in.NL = p.count(F::NL);
        in.Sa = p.number(F::Sa);
        in.SL = p.number(F::SL);
        in.Pa = p.number(F::Pa);
        in.PL = p.number(F::PL);
        in.K1p = p.number(F::K1p);
        // A single column has no spacing across the width; seven pile
        // widths is the spacing beyond which piles no longer interact.
        if (in.Na == 1)
            in.Sa = 7.0 * in.Pa;
        break;
    case PierOption::WidePier:
        in.D50 = p.number(F::Ks);
        break;
    default:
        break;
    }
}

} // namespace scour
