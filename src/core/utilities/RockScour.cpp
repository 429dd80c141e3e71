/*
 * Computes the rock scour depth at an abutment or pier by the erodability index method.
 * RunRockScour ties it together: ParseRockScourInput reads each field listed in
 * rockScourReadFields and checks it against rockScourRanges, ComputeRockScour scans downward until
 * the rock's index beats the scaled stream power, and RockScourReport writes inputs and results as
 * unnumbered lines. The first bad field throws before any computation runs. Numbers stay in the
 * typed units, and RockUnitsFor supplies the per-option water weight, power factor and labels.
 */
#include "utilities/RockScour.h"

#include "support/Error.h"
#include "support/MathU.h"
#include "support/NumberText.h"
#include "utilities/RockTables.h"

#include <algorithm>

#include <cmath>
#include <limits>

namespace scour {

namespace {

[[noreturn]] void inputError(const std::string& name)
{
    RaiseError("Input Error: " + name);
}

// Used for plain edit fields; a text ParseDouble rejects becomes the field's input error.
double number(const std::string& text, const char* name)
{
    const auto v = ParseDouble(text);
    if (!v)
        inputError(name);
    return *v;
}

// The leading number of a box text: a list item such as "15: 15° skew" or a
// typed number; an empty text gives 0.
double leadingNumber(std::string text, const char* name)
{
    // Turning the colon into a space makes the number before it the first word, so "15: 15° skew"
    // reads as 15.
    ReplaceAll(":", " ", text);
    try {
        return WordAsDouble(text, 1);
    } catch (const Error&) {
        inputError(name);
    }
}

// Value, as typed in the units of Option, within Range; else the input error
// of the field with the reason.
double within(double value, const AllowedRange& range, UnitOption option, const char* name)
{
    // The check is made in English units, but the value returned is the one typed, so later
    // computation works in the window's own unit system.
    const double english = value / unitFactor(range.unit, option);
    if (!range.holds(english))
        inputError(std::string(name) + " " + range.reason(value, option));
    return value;
}

// From the smallest to the largest leading number of a pick list's items.
AllowedRange listRange(const std::vector<std::string>& items)
{
    // Seeding with the first item keeps the limits inside the list's own numbers rather than
    // starting from 0.
    AllowedRange range { leadingNumber(items.front(), ""), leadingNumber(items.front(), "") };
    for (const std::string& item : items) {
        const double v = leadingNumber(item, "");
        range.low = std::min(range.low, v);
        range.high = std::max(range.high, v);
    }
    return range;
}

// From the smallest to the largest value of a picker's table.
template <std::size_t Rows, std::size_t Columns> AllowedRange tableRange(const double (&table)[Rows][Columns])
{
    AllowedRange range { table[0][0], table[0][0] };
    for (const auto& row : table)
        for (double v : row) {
            range.low = std::min(range.low, v);
            range.high = std::max(range.high, v);
        }
    return range;
}

std::string fixed(double x, int digits)
{
    return FormatNumber(10, digits, x);
}

} // namespace

void ClearRockScourText(RockScourText& text)
{
    // Starting from a default object resets every edit field; only the structure, shape, unit
    // option and the four pick-box selections carry over.
    RockScourText cleared;
    cleared.structure = text.structure;
    cleared.shape = text.shape;
    cleared.unitOption = text.unitOption;
    cleared.SkewCB = text.SkewCB;
    cleared.MsCB = text.MsCB;
    cleared.JnCB = text.JnCB;
    cleared.JrCB = text.JrCB;
    // The safety factor field ends up empty rather than keeping whatever default the type gives
    // it.
    cleared.SFEd.clear();
    text = cleared;
}

const RockScourRanges& rockScourRanges()
{
    // Aggregate initialisation: the entries must stay in the member order of RockScourRanges,
    // which the read table addresses by member pointer.
    static const RockScourRanges ranges {
        listRange(kSkewItems),
        { 0.0, 1.0, true, UnitKind::None },
        { 0.0, 1000.0, true, UnitKind::Length },
        { 0.0, 100.0, true, UnitKind::Velocity },
        { 0.0, 1000.0, true, UnitKind::Length },
        { 0.0, 100.0, true, UnitKind::None },
        listRange(kMsItems),
        { 0.0, 100.0, false, UnitKind::None },
        listRange(kJnItems),
        listRange(kJrItems),
        tableRange(kJaTable),
        tableRange(kJsTable),
    };
    return ranges;
}

const std::vector<RockScourReadField>& rockScourReadFields()
{
    using T = RockScourText;
    using I = RockScourInput;
    using R = RockScourRanges;
    // The order here is the reading order, so when several fields are bad, the error names the
    // first one in this list.
    static const std::vector<RockScourReadField> fields = {
        { &T::SkewCB, &I::skew, true, &R::skew, "Skew angle" },
        { &T::SEd, &I::S, false, &R::S, "Enegergy slope" },
        { &T::REd, &I::R, false, &R::R, "Hydraulic radius" },
        { &T::VEd, &I::V, false, &R::V, "Flow velocity" },
        { &T::YMaxEd, &I::ymax, false, &R::ymax, "Sand bed scour depth" },
        { &T::SFEd, &I::SF, false, &R::SF, "Safety factor" },
        { &T::MsCB, &I::Ms, true, &R::Ms, "Rock mass stength number" },
        { &T::RQDEd, &I::RQD, false, &R::RQD, "Rock RQD" },
        { &T::JnCB, &I::Jn, true, &R::Jn, "Rock joint set number" },
        { &T::JrCB, &I::Jr, true, &R::Jr, "Rock joint roghness number" },
        { &T::JaEd, &I::Ja, false, &R::Ja, "Rock alternation number" },
        { &T::JsEd, &I::Js, false, &R::Js, "Relative ground structure number" },
    };
    return fields;
}

RockScourInput ParseRockScourInput(const RockScourText& text)
{
    RockScourInput in;
    // Any structure code other than 1 is treated as a pier (2).
    in.structure = text.structure == 1 ? 1 : 2;
    // An abutment always takes shape 3, and so does a pier with an unknown shape code. This keeps
    // shape within 1..3, which RockScourReport relies on to index its shape names.
    in.shape = in.structure == 1 || (text.shape != 1 && text.shape != 2) ? 3 : text.shape;
    in.unitOption = text.unitOption == 1 ? 1 : 2;
    const UnitOption u = in.unitOption == 1 ? UnitOption::English : UnitOption::Metric;
    const RockScourRanges& r = rockScourRanges();
    for (const RockScourReadField& f : rockScourReadFields()) {
        const std::string& typed = text.*f.text;
        // Pick boxes take the leading number of their item; edit fields must parse as a whole
        // number text.
        const double value = f.box ? leadingNumber(typed, f.errorName) : number(typed, f.errorName);
        in.*f.value = within(value, r.*f.range, u, f.errorName);
    }
    return in;
}

RockUnits RockUnitsFor(int unitOption)
{
    // The factor c multiplies the stream power here, and the report divides results by it again to
    // show them in the labelled power unit.
    if (unitOption == 1)
        return { 62.4, 0.01459, "lb/ft/sec", "ft", "fps" };
    return { 9.8, 1.0, "KW/m^2", "m", "mps" };
}

double StreamPowerAmplification(const RockScourInput& input, double r)
{
    if (input.structure == 2 && input.shape == 1)
        return 3.2997 * r * r - 9.6589 * r + 7.661;
    if (input.structure == 2 && input.shape == 2) {
        if (r == 0.0) // the logarithmic curve has no finite value at the bed
            return std::numeric_limits<double>::infinity();
        return 1.3186 - 4.0714 * std::log(r);
    }
    // Abutments and shape-3 piers choose a curve by skew band. At r = 0 the zero-skew band gives
    // 12.614.
    if (input.skew < 0.0001)
        return 11.643 * r * r - 22.71 * r + 12.614;
    if (input.skew < 15.0001)
        return 5.1806 * r * r - 13.212 * r + 9.3696;
    return 6.1026 * r * r - 16.998 * r + 12.267;
}

RockScourResults ComputeRockScour(const RockScourInput& in)
{
    const RockUnits units = RockUnitsFor(in.unitOption);
    RockScourResults res;
    res.Kb = in.RQD / in.Jn;
    res.Kd = in.Jr / in.Ja;
    res.K = in.Ms * res.Kb * res.Kd * in.Js;
    // Pa is the flow's stream power at the bed before amplification by structure shape and depth.
    res.Pa = units.waterWeight * in.R * in.S * in.V * units.c;

    // The square pier's stream power is unbounded at the bed, so the rock
    // cannot resist there: the scan starts one step down.
    const bool squarePier = in.structure == 2 && in.shape == 2;
    // If no step satisfies the criterion, resisted stays false and the results hold the values of
    // the last step scanned.
    for (int i = squarePier ? 1 : 0; i <= kRockScanSteps; ++i) {
        res.step = i;
        // Each step is one fiftieth of the sand bed scour depth, so r = i/50; for example, i = 25
        // gives ys = ymax/2 and r = 0.5.
        res.ys = i * in.ymax / 50.0;
        const double r = res.ys / in.ymax;
        res.Pc = res.Pa * StreamPowerAmplification(in, r);
        res.Kreq = Power(res.Pc, 1.33);
        // The rock resists once the required index, raised by the safety factor, falls below its
        // own index K.
        if (in.SF * res.Kreq < res.K) {
            res.resisted = true;
            break;
        }
    }
    return res;
}

Report RockScourReport(const RockScourText& text, const RockScourInput& in, const RockScourResults& res)
{
    const RockUnits u = RockUnitsFor(in.unitOption);
    const std::string stars(40, '*');
    // Indexed by shape - 1, so shape 3 prints "Rectangular".
    const char* shapes[] = { "Circular", "Square", "Rectangular" };
    const std::string power = " (" + u.powerLabel + ")";
    const std::vector<std::string> lines {
        stars,
        PadRight("*   Quenmark Bridge Scour Program", 39) + "*",
        "*       Scour Computation In Rock      *",
        "*       Erodability Index Method       *",
        stars,
        "",
        "Project: " + text.ProjectEd,
        "",
        "Input Data: ",
        "",
        std::string("Structure type: ") + (in.structure == 1 ? "Abutment" : "Pier"),
        std::string("Shape: ") + shapes[in.shape - 1],
        std::string("Unit option: ") + (in.unitOption == 1 ? "English Unit" : "Metric SI Unit"),
        "Skew angle (degree): " + fixed(in.skew, 2),
        "",
        "Hydarulic radius: " + text.REd + " (" + u.lengthLabel + ")",
        "Energy slope: " + text.SEd,
        "Flow velocity: " + text.VEd + " (" + u.velocityLabel + ")",
        "Sand bed scour depth: " + text.YMaxEd + " (" + u.lengthLabel + ")",
        "Target rock scour safety factor: " + text.SFEd,
        "",
        "Rock mass strength number Ms: " + fixed(in.Ms, 2),
        "Rock RQD(%): " + text.RQDEd,
        "Rock joint set number Jn: " + fixed(in.Jn, 2),
        "Rock joint roghness number Jr: " + fixed(in.Jr, 2),
        "Rock joint alternation number Ja: " + text.JaEd,
        "Rock relative ground structure number Js: " + text.JsEd,
        "",
        "Output Results: ",
        "",
        "Block size factor Kb: " + fixed(res.Kb, 2),
        "Inter-particle bond shear stress number Kd: " + fixed(res.Kd, 2),
        "Erodability Index based on rock properties(K): " + fixed(res.K / u.c, 2) + power,
        "Stream power of flow Pa: " + fixed(res.Pa / u.c, 3) + power,
        "Estimated rock scour depth Ys: " + fixed(res.ys, 2) + " (" + u.lengthLabel + ")",
        "Stream power at structure: Pc: " + fixed(res.Pc / u.c, 3) + power,
        "Min. required erodability index based on stream power: " + fixed(res.Kreq / u.c, 3) + power,
        "Actual safety factor: " + fixed(res.K / res.Kreq, 2),
    };
    // Lines are added raw, so the report carries no line numbers.
    Report report;
    for (const std::string& line : lines)
        report.raw(line);
    return report;
}

Report RunRockScour(const RockScourText& text)
{
    // Parsing throws on the first bad field, so nothing is computed or reported for invalid input.
    const RockScourInput input = ParseRockScourInput(text);
    return RockScourReport(text, input, ComputeRockScour(input));
}

} // namespace scour
