/*
 * Writes the methods comparison page, a report of unnumbered lines that sets published HEC-18
 * contraction and abutment scour equations beside the program's own results. writeMethodsReport
 * starts a fresh Report and writes a header with the project, time stamp, legend, any
 * imported-source lines and numbered Checks. It then writes a contraction section in three zone
 * columns and an abutment (side wall) section in two side columns. The private PageWriter formats
 * each row as a padded label followed by right-aligned cells, converted from internal English
 * units to the project's display units. Inputs come from Data, the program's figures from the
 * run's ScourResults, and the published methods' figures from PublishedMethodsResults.
 */
#include "scour/methods/MethodsReport.h"

#include "support/NumberText.h"
#include "support/Units.h"

#include <array>
#include <functional>
#include <optional>

namespace scour {

// Printed in place of an empty optional value and for a condition that was not decided.
const char* const NotApplicableText = "n/a";

namespace {

// A row with three zone cells is 54 + 3 × 18 = 108 characters wide.
constexpr int LabelWidth = 54;
constexpr int ColumnWidth = 18;

// These numbers index the per-zone arrays: 1 is the left overbank, 2 the channel and 3 the right
// overbank.
const std::array<int, 3> AllZoneNumbers { 1, 2, 3 };
// Side rows read only the two overbank entries of the same per-zone arrays, so each wall shows the
// overbank in front of it.
const std::array<int, 2> SideNumbers { 1, 3 };

// The methods page's columns over the one report type: unnumbered lines,
// the headings printed bold.
class PageWriter {
public:
    PageWriter(Report& report, UnitOption unit)
        : m_report(report)
        , m_unit(unit)
    {
    }

    void line(const std::string& text = {}) { m_report.raw(text); }

    // The blank line comes first, and boldNext is called just before the text so the bold falls on
    // the heading and not on the blank line.
    void heading(const std::string& text)
    {
        line();
        m_report.boldNext();
        line(text);
    }

    // The column headings of zone rows or side rows.
    void columns(const std::vector<std::string>& names)
    {
        // The label column is left blank so that each heading sits over its column of values.
        std::string s = PadRight("", LabelWidth);
        for (const std::string& n : names)
            s += PadLeft(n, ColumnWidth);
        line(s);
    }

    // A row of values in the unit of Kind (converted from internal English
    // units), Digits decimals; an empty value is "n/a".
    template <typename Columns>
    void values(const std::string& label, UnitKind kind, int digits, const Columns& columns,
        const std::function<std::optional<double>(int)>& value, const std::function<bool(int)>& marked = {})
    {
        std::string unit = unitLabel(kind, m_unit);
        // The unit goes in parentheses after the label, and is left out when unitLabel gives an
        // empty text, as it does for ratios and coefficients.
        std::string s = PadRight(unit.empty() ? label : label + " (" + unit + ")", LabelWidth);
        for (int z : columns) {
            const std::optional<double> v = value(z);
            // The value is multiplied by the unit factor before it is formatted, so every input to
            // this method must be in internal units.
            std::string cell = v ? FormatNumber(15, digits, *v * unitFactor(kind, m_unit)) : NotApplicableText;
            // Each cell ends in "*" or a space, so marked and unmarked cells keep the same right
            // edge. A cell with no value is never marked.
            if (marked && v && marked(z))
                cell += "*";
            else
                cell += " ";
            s += PadLeft(cell, ColumnWidth);
        }
        line(s);
    }

    // A row of words.
    template <typename Columns>
    void words(const std::string& label, const Columns& columns, const std::function<std::string(int)>& word)
    {
        std::string s = PadRight(label, LabelWidth);
        // The trailing space lines words up with the numeric cells, which also end in one
        // character.
        for (int z : columns)
            s += PadLeft(word(z) + " ", ColumnWidth);
        line(s);
    }

private:
    Report& m_report;
    UnitOption m_unit;
};

// In a culvert every wall is a "side wall", whatever its type value. Otherwise any type that is
// not wingwall or spill-through prints as "vertical".
std::string abutmentTypeName(double type, WindowKind kind)
{
    if (kind == WindowKind::Culvert)
        return "side wall";
    if (type == AbutmentWingwall)
        return "wingwall";
    if (type == AbutmentSpillThrough)
        return "spill-through";
    return "vertical";
}

// Wraps a plain double so that given inputs and optional results share the value callback of
// PageWriter::values.
std::optional<double> some(double v)
{
    return v;
}

} // namespace

Report writeMethodsReport(const ScourProjectText& text, const ScourProjectData& d, const ScourResults& run,
    const PublishedMethodsResults& m, WindowKind kind, const std::string& timeStamp,
    const std::vector<std::string>& checks)
{
    Report report;
    PageWriter w(report, d.options.unitOption);
    const bool culvert = kind == WindowKind::Culvert;
    const std::string structure = culvert ? "culvert" : "bridge";
    const std::string wall = culvert ? "side wall" : "abutment";

    w.line("HEC-18 methods beside the program's own");
    w.line("FHWA HEC-18, Evaluating Scour at Bridges (4th edition 2001, 5th edition 2012)");
    w.line();
    w.line("Project name: " + text.projectName);
    w.line("Project number: " + text.projectNumber);
    w.line("Time stamp: " + timeStamp);
    w.line("g = 32.2 ft/s^2; every method computes in English units; values are shown in the project's units.");
    w.line("n/a: the method does not apply (no approach flow, no flow under the " + structure
        + ", no obstructed length).");
    w.line("*: the equation the condition selects.");
    // The source lines, preceded by a blank line, appear only when hecrasSourceReportLines returns
    // some.
    if (const std::vector<std::string> source = hecrasSourceReportLines(text.hecrasSource); !source.empty()) {
        w.line();
        for (const std::string& line : source)
            w.line(line);
    }
    if (!checks.empty()) {
        w.heading("Checks (conditions to look at before using the results)");
        // Checks are numbered from 1 and wrapped at 100 characters. The first line starts with,
        // for example, "  1." padded to 6, and later lines hang under it with 6 spaces.
        for (size_t i = 0; i < checks.size(); ++i)
            for (const std::string& line :
                WrapWords(checks[i], 100, PadRight("  " + std::to_string(i + 1) + ".", 6), std::string(6, ' ')))
                w.line(line);
    }

    // ---- contraction scour, per zone
    w.heading("Contraction scour");
    w.columns({ "Left overbank", "Channel", "Right overbank" });
    const auto& zones = AllZoneNumbers;
    // Each returned callback holds a reference to an array in d or m, which stay alive for the
    // whole call.
    auto given = [](const ZoneValues& v) { return [&v](int z) { return some(v[z]); }; };
    auto opt = [](const ZoneOptional<double>& v) { return [&v](int z) { return v[z]; }; };
    w.line("Inputs");
    w.values("  Approach discharge Q1", UnitKind::Discharge, 2, zones, given(d.Q1));
    w.values("  Approach top width W1", UnitKind::Length, 2, zones, given(d.W1));
    w.values("  Approach average depth y1", UnitKind::Length, 2, zones, given(d.y1));
    w.values("  Approach median particle size D50", UnitKind::Length, 6, zones, given(d.D50approach));
    // The energy slope is a single value, repeated in every zone column.
    w.values("  Energy slope S", UnitKind::None, 6, zones, [&d](int) { return some(d.energySlope); });
    w.values("  Discharge under the " + structure + " Q2", UnitKind::Discharge, 2, zones, given(d.Q2));
    w.values("  Top width under the " + structure + " W2", UnitKind::Length, 2, zones, given(d.W2));
    // A zero W2 gives n/a instead of dividing by zero. For example, A2 = 300 and W2 = 100 give y0
    // = 3.
    w.values("  Depth under the " + structure + " y0 = A2/W2", UnitKind::Length, 2, zones,
        [&d](int z) { return d.W2[z] == 0.0 ? std::nullopt : some(d.A2[z] / d.W2[z]); });
    w.values("  Median particle size under the " + structure + " D50B", UnitKind::Length, 6, zones, given(d.D50bridge));
    w.line("Condition (HEC-18 5th ed.): Vc = 11.17 y1^(1/6) D50^(1/3); live bed when V1 > Vc");
    w.values("  Approach velocity V1 = Q1/(W1 y1)", UnitKind::Velocity, 3, zones, opt(m.V1));
    w.values("  Critical velocity Vc", UnitKind::Velocity, 3, zones, opt(m.Vc));
    // An unset liveBed prints n/a; otherwise it prints the regime the published condition chose.
    w.words("  Condition", zones, [&m](int z) -> std::string {
        if (!m.liveBed[z])
            return NotApplicableText;
        return *m.liveBed[z] ? "Live bed" : "Clear water";
    });
    // When liveBed is unset, both selectors return false (value_or(false), and the negation of
    // value_or(true)), so neither ys row gets an asterisk.
    auto liveSelected = [&m](int z) { return m.liveBed[z].value_or(false); };
    auto clearSelected = [&m](int z) { return !m.liveBed[z].value_or(true); };
    w.line("Live bed (HEC-18 5th ed., modified Laursen): y2 = y1 (Q2/Q1)^(6/7) (W1/W2)^k1,");
    w.line("  k1 = 0.59 when V*/w < 0.5, 0.64 when V*/w is 0.5 to 2.0, 0.69 when V*/w > 2.0");
    w.values("  Shear velocity V* = (g y1 S)^0.5", UnitKind::Velocity, 3, zones, opt(m.shearVelocity));
    w.values("  Fall velocity w of D50 (Ferguson and Church)", UnitKind::Velocity, 4, zones, opt(m.fallVelocity));
    w.values("  Exponent k1 (V*/w)", UnitKind::None, 2, zones, opt(m.k1));
    w.values("  Flow depth after scour y2", UnitKind::Length, 2, zones, opt(m.liveBedY2));
    w.values("  Scour depth ys = y2 - y0", UnitKind::Length, 2, zones, opt(m.liveBedYs), liveSelected);
    w.line("Clear water (HEC-18 5th ed., Laursen): y2 = (0.0077 Q2^2/(Dm^(2/3) W2^2))^(3/7), Dm = 1.25 D50B");
    w.values("  Flow depth after scour y2", UnitKind::Length, 2, zones, opt(m.clearWaterY2));
    w.values("  Scour depth ys = y2 - y0", UnitKind::Length, 2, zones, opt(m.clearWaterYs), clearSelected);
    w.line("The program's own method");
    const ZoneValues programContraction = programContractionScour(run);
    w.words(
        "  Scour type", zones, [&run](int z) -> std::string { return run.liveBed[z] ? "Live bed" : "Clear water"; });
    w.values("  Contraction scour depth ys", UnitKind::Length, 2, zones, given(programContraction));

    // ---- abutment (side wall) scour, per side
    const std::string Wall = culvert ? "Side wall" : "Abutment";
    w.heading(Wall + " scour");
    w.columns({ "Left " + wall, "Right " + wall });
    const auto& sides = SideNumbers;
    w.line("Inputs (the overbank in front of the " + wall + ")");
    // Kind is captured by value and the project data by reference.
    w.words("  Type", sides, [&d, kind](int s) { return abutmentTypeName(d.abutmentType[s], kind); });
    w.values("  Embankment angle theta, degrees", UnitKind::Angle, 2, sides, given(d.skewAngle));
    w.values("  Overbank approach discharge Q1", UnitKind::Discharge, 2, sides, given(d.Q1));
    w.values("  Overbank approach top width W1", UnitKind::Length, 2, sides, given(d.W1));
    w.values("  Overbank approach average depth ya = y1", UnitKind::Length, 2, sides, given(d.y1));
    w.values("  Overbank top width under the " + structure + " W2", UnitKind::Length, 2, sides, given(d.W2));
    w.line("Obstructed flow");
    // The obstructed length, Froude number and K factors are computed by the methods; this page
    // only prints them.
    w.values("  Obstructed length L' = W1 - W2", UnitKind::Length, 2, sides, opt(m.obstructedLength));
    w.values("  Froude number Fr = Ve/(g ya)^0.5, Ve = Qe/Ae = V1", UnitKind::None, 4, sides, opt(m.froude));
    w.values("  Shape coefficient K1", UnitKind::None, 2, sides, opt(m.K1));
    w.values("  K2 = (theta/90)^0.13", UnitKind::None, 4, sides, opt(m.K2));
    w.line("Froehlich (HEC-18 4th ed.): ys = ya (2.27 K1 K2 (L'/ya)^0.43 Fr^0.61 + 1)");
    w.values("  Scour depth ys", UnitKind::Length, 2, sides, opt(m.froehlichYs));
    w.line("HIRE (HEC-18 4th ed.): ys = 4 ya Fr^0.33 (K1/0.55) K2, for L'/ya > 25");
    w.values("  Scour depth ys", UnitKind::Length, 2, sides, opt(m.hireYs));
    // Only the HIRE row has a range-of-use line; its three states follow the same pattern as the
    // contraction condition.
    w.words("  Range of use", sides, [&m](int s) -> std::string {
        if (!m.hireInRange[s])
            return NotApplicableText;
        return *m.hireInRange[s] ? "in its range" : "outside its range";
    });
    w.line("The program's own method");
    const ZoneValues programAbutment = programAbutmentScour(run);
    w.values("  " + Wall + " scour depth Kt Ke ysa", UnitKind::Length, 2, sides, given(programAbutment));
    w.line();
    // Both the published and the program's depths above are printed before the safety factor.
    w.line("Scour depths are before the safety factor.");
    return report;
}

} // namespace scour
