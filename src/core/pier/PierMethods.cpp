/*
 * Builds the Methods page, which sets the CSU result already computed by the run beside a
 * Sheppard-Melville result computed here from the same input. PageWriter lays each row out as a
 * label padded to 64 columns followed by right-aligned 20-column values. It converts English
 * values to the project's units and prints n/a for any non-finite value, which is how quantities
 * an equation does not produce appear. PierMethodsD50 picks the grain size, and
 * PierSheppardMelville feeds it with the stem geometry and the nose shape read from K1.
 * WritePierMethodsReport writes the header, the inputs, the intermediate values of both equations
 * and a two-column summary. For any option but 1 it stops after the header with a pointer to
 * option 1.
 */
#include "pier/PierMethods.h"

#include "support/NumberText.h"

#include <cmath>
#include <limits>
#include <optional>

namespace scour {

namespace {

// Every label column is padded to this width, so the value columns of all rows line up.
constexpr int LabelWidth = 64;
constexpr int ColumnWidth = 20;
// Shown in place of any NaN or infinite value.
const char* const NotApplicable = "n/a";

// The page's lines over the one report type: unnumbered, headings bold,
// values in the project's units, "n/a" for a value not computed.
class PageWriter {
public:
    explicit PageWriter(UnitOption unit)
        : m_unit(unit)
    {
    }

    void line(const std::string& text = {}) { m_report.raw(text); }

    // Writes a blank line first. The bold mark is set after it, so that it falls on the heading
    // text rather than on the blank line.
    void heading(const std::string& text)
    {
        line();
        m_report.boldNext();
        line(text);
    }

    // Label, with the unit of Kind after it, then the value converted from
    // English units with Digits decimals.
    void value(const std::string& label, UnitKind kind, int digits, double english)
    {
        // An empty unit label leaves the label bare, as for factors, instead of printing empty
        // parentheses.
        const std::string unit = unitLabel(kind, m_unit);
        line(PadRight(unit.empty() ? label : label + " (" + unit + ")", LabelWidth)
            + PadLeft(number(kind, digits, english), ColumnWidth));
    }

    // A value in a unit of its own (D50 in mm).
    void valueIn(const std::string& label, const std::string& unit, int digits, double v)
    {
        // Passes the None kind, so the value is formatted like a factor instead of being scaled as
        // a length.
        line(PadRight(label + " (" + unit + ")", LabelWidth) + PadLeft(number(UnitKind::None, digits, v), ColumnWidth));
    }

    void words(const std::string& label, const std::string& text)
    {
        line(PadRight(label, LabelWidth) + PadLeft(text, ColumnWidth));
    }

    // A row of two columns.
    void pair(const std::string& label, UnitKind kind, int digits, double left, double right)
    {
        const std::string unit = unitLabel(kind, m_unit);
        line(PadRight(unit.empty() ? label : label + " (" + unit + ")", LabelWidth)
            + PadLeft(number(kind, digits, left), ColumnWidth) + PadLeft(number(kind, digits, right), ColumnWidth));
    }

    void wrapped(const std::string& text, const std::string& indent = "  ")
    {
        // Wraps at 100 columns. Continuation lines are indented two spaces more than the first
        // line.
        for (const std::string& l : WrapWords(text, 100, indent, indent + "  "))
            line(l);
    }

    // Moves the report out, so this is the writer's last call.
    Report take() { return std::move(m_report); }

private:
    std::string number(UnitKind kind, int digits, double english) const
    {
        // Catches the NaN that PierMethodsD50 returns for a missing D50. It also catches the
        // results of dividing by a zero width or velocity, such as ys/a with a = 0.
        if (!std::isfinite(english))
            return NotApplicable;
        // Formatted 15 wide, then padded to the 20-column value width by the callers.
        return FormatNumber(15, digits, english * unitFactor(kind, m_unit));
    }

    UnitOption m_unit;
    Report m_report;
};

// Classifies by V1/Vc against the thresholds 0.4, 1 and Vlp/Vc. For example, V1 = 2 and Vc = 4
// give 0.5, which is clear water. V1 = 8, Vc = 4 and Vlp = 20 give 2, which is at most 5, so the
// flow is live bed up to Vlp. A ratio of exactly 0.4 counts as clear water, and exactly 1 counts
// as live bed.
std::string regimeText(const SheppardMelvilleResult& sm, double V1)
{
    // When the equation does not apply, Vc is not used at all.
    if (!sm.applies)
        return NotApplicable;
    const double ratio = V1 / sm.Vc;
    if (ratio < 0.4)
        return "V1/Vc < 0.4: no scour";
    if (ratio < 1.0)
        return "clear water";
    if (ratio <= sm.Vlp / sm.Vc)
        return "live bed up to Vlp";
    return "live bed beyond Vlp";
}

std::string noseText(PierNose nose)
{
    // The round shape gets a fuller wording; every other shape prints its key.
    return nose == PierNose::Round ? "round (or circular)" : pierNoseKey(nose);
}

} // namespace

// Without a typed K4 the run has already read and converted D50, so its value is reused. With a
// typed K4 the run skipped the field, so it is parsed here and converted the same way the reader
// converts a length.
double PierMethodsD50(const PierText& text, const PierInput& input)
{
    if (!input.K4Override)
        return input.D50;
    const std::optional<double> typed = ParseDouble(text[PierField::D50]);
    // NaN marks a missing D50; the page then prints n/a for it and explains why.
    if (!typed)
        return std::numeric_limits<double>::quiet_NaN();
    return *typed / unitFactor(UnitKind::Length, text.unitOption);
}

SheppardMelvilleResult PierSheppardMelville(const PierText& text, const PierInput& input)
{
    // The nose shape comes from K1 through pierNoseFromK1, the same mapping that the page
    // describes and shows by name.
    return sheppardMelville(
        input.y1, input.V1, input.a, input.L, input.theta, pierNoseFromK1(input.K1), PierMethodsD50(text, input));
}

Report WritePierMethodsReport(
    const PierText& text, const PierInput& in, const PierResults& r, const std::string& timeStamp)
{
    PageWriter w(text.unitOption);
    w.line("Pier local scour: the CSU equation beside the Sheppard-Melville equation");
    w.line("FHWA HEC-18, Evaluating Scour at Bridges (5th edition 2012)");
    w.line();
    w.line("Project name: " + text.projectName);
    w.line("Project number: " + text.projectNumber);
    w.line("Time stamp: " + timeStamp);
    w.line("Pier scour condition: " + PierOptionReportName(text.option));
    // The comparison is only made for option 1, so no inputs or results are written for the other
    // options.
    if (text.option != PierOption::NotExposed) {
        w.line();
        w.wrapped("The comparison with the Sheppard-Melville equation is made for option 1, "
                + PierOptionCaption(PierOption::NotExposed)
                + ". Choose it on the Project Information page and run to see both equations.",
            "");
        return w.take();
    }
    w.line("g = 32.2 ft/s^2; both equations compute in English units; values are shown in the project's units.");
    w.line("n/a: the value is not computed (the equation does not apply).");

    // Computed only now, after the option check, from the same input as the run.
    const SheppardMelvilleResult sm = PierSheppardMelville(text, in);
    // Recomputed here so that the inputs list shows the D50 that Sheppard-Melville used, including
    // one taken from the field when K4 is typed.
    const double D50 = PierMethodsD50(text, in);

    w.heading("Inputs");
    w.value("  Flow depth y1", UnitKind::Length, 3, in.y1);
    w.value("  Velocity V1", UnitKind::Velocity, 3, in.V1);
    w.value("  Pier width a", UnitKind::Length, 3, in.a);
    w.value("  Pier length L", UnitKind::Length, 3, in.L);
    w.value("  Angle of attack theta, degrees", UnitKind::Angle, 2, in.theta);
    w.value("  Median grain size D50", UnitKind::Length, 6, D50);
    w.value("  Nose shape factor K1 as entered", UnitKind::None, 2, in.K1);
    // Chooses the message by whether the field gave a number, matching the n/a shown for D50 just
    // above.
    if (in.K4Override)
        w.wrapped(std::isfinite(D50)
                ? "K4 is entered: the CSU equation takes no D50; Sheppard-Melville takes the D50 field."
                : "K4 is entered and the D50 field holds no number: the Sheppard-Melville equation needs D50.");

    w.heading("CSU (HEC-18): ys = 2.0 K1 K2 K3 K4 (a/y1)^0.65 Fr1^0.43 y1");
    w.value("  Froude number Fr1 = V1/(g y1)^0.5", UnitKind::None, 4, r.Fr1);
    // Shows the CSU run's revised factor, not the K1 entered above it.
    w.value("  Nose shape factor K1 (1.0 above 5 degrees of attack)", UnitKind::None, 4, r.K1prime);
    w.value(in.K2Override ? "  Angle of attack factor K2 (entered)" : "  Angle of attack factor K2", UnitKind::None, 4,
        r.K2);
    w.value("  Bed condition factor K3", UnitKind::None, 4, in.K3);
    w.value(in.K4Override ? "  Armoring factor K4 (entered)" : "  Armoring factor K4", UnitKind::None, 4, r.K4);
    w.value("  Scour depth ys", UnitKind::Length, 3, r.ys);

    w.heading("Sheppard-Melville (FDOT; HEC-18 5th edition)");
    w.wrapped("The nose shape is taken from the entered K1 as the Pick K1 menu writes it: 1.1 square, 0.9 sharp, any "
              "other value round.");
    w.words("  Nose shape taken for Sheppard-Melville", noseText(pierNoseFromK1(in.K1)));
    w.value("  Projected width aproj = a cos theta + L sin theta", UnitKind::Length, 3, sm.aProj);
    w.value("  Shape factor Ksf", UnitKind::None, 4, sm.Ksf);
    w.value("  Effective width a* = Ksf aproj", UnitKind::Length, 3, sm.aStar);
    w.valueIn("  Median grain size D50", "mm", 3, sm.D50mm);
    w.value("  Critical shear velocity u*c", UnitKind::Velocity, 4, sm.ustarC);
    w.value("  Critical velocity Vc = 5.75 u*c log10(5.53 y1/D50)", UnitKind::Velocity, 3, sm.Vc);
    w.value("  Live-bed peak velocity Vlp = max(5 Vc, 0.6 (g y1)^0.5)", UnitKind::Velocity, 3, sm.Vlp);
    // Computed on the page rather than taken from the result; a zero or NaN Vc turns it into n/a.
    w.value("  V1/Vc", UnitKind::None, 4, in.V1 / sm.Vc);
    w.value("  f1 = tanh((y1/a*)^0.4)", UnitKind::None, 4, sm.f1);
    w.value("  f2 = 1 - 1.2 (ln(V1/Vc))^2", UnitKind::None, 4, sm.f2);
    w.value("  f3 = (a*/D50)/(0.4 (a*/D50)^1.2 + 10.6 (a*/D50)^-0.13)", UnitKind::None, 4, sm.f3);
    w.words("  Flow regime", regimeText(sm, in.V1));
    w.value("  Scour depth ys", UnitKind::Length, 3, sm.ys);
    // The note line appears only when the result carries one.
    if (!sm.note.empty())
        w.wrapped("Note: " + sm.note + ".");

    w.heading("Scour depth");
    // The column titles are padded exactly like the pair rows below, so each title sits over its
    // own value column.
    w.line(PadRight("", LabelWidth) + PadLeft("CSU", ColumnWidth) + PadLeft("Sheppard-Melville", ColumnWidth));
    w.pair("  Local scour depth ys", UnitKind::Length, 3, r.ys, sm.ys);
    // A zero pier width makes both ratios non-finite, and they print as n/a.
    w.pair("  ys/a", UnitKind::None, 3, r.ys / in.a, sm.ys / in.a);
    return w.take();
}

} // namespace scour
