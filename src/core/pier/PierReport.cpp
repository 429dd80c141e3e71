/*
 * Writes the main pier report: a starred header, an echo of the input fields as typed, then the
 * output block for the run's option. ReportWriter formats factors with four decimals and lengths
 * and velocities with three. Lengths and velocities are converted from English units by the unit
 * option's factor and followed by the unit label. Echo lines repeat the field text unchanged, with
 * its option-dependent label. WritePierReport runs the header, the echo and then one option
 * writer. The option writers read the results together with the input's override flags, angle and
 * pile column count to decide which lines appear.
 */
#include "pier/PierReport.h"

#include "support/NumberText.h"
#include "support/Version.h"

namespace scour {

namespace {

using F = PierField;

// The pier report's echo and value lines over the one report type.
class ReportWriter {
public:
    // Keeps a reference to the text form, which must outlive the writer.
    ReportWriter(const PierText& text)
        : m_text(text)
    {
    }

    void line(const std::string& s) { m_report.line(s); }
    void empty() { line(""); }

    // Factors and Froude numbers.
    void factor(const std::string& label, double value) { line(label + FormatNumberTrim(10, 4, value)); }
    // Lengths and velocities, converted to the unit option.
    void length(const std::string& label, double feet) { line(label + quantity(UnitKind::Length, feet)); }
    void velocity(const std::string& label, double fps) { line(label + quantity(UnitKind::Velocity, fps)); }

    // A field's label and its text as typed, with the unit of its kind; an
    // angle is echoed in "degree", a factor or a count without a unit.
    void echo(PierField field)
    {
        // Echoes the text as typed, not the parsed value. A negative angle therefore appears with
        // its sign although the run used its magnitude, and a typed Sa appears even when a single
        // pile column replaced it.
        const UnitKind kind = PierFieldInfoOf(field).unit;
        const std::string unit = kind == UnitKind::Angle ? "degree" : unitLabel(kind, m_text.unitOption);
        const std::string s = PierFieldLabel(field, m_text.option) + " " + m_text[field];
        line(unit.empty() ? s : s + " " + unit);
    }

    Report take() { return std::move(m_report); }

private:
    // A computed value in English units, shown in the unit option's units
    // with three decimals.
    std::string quantity(UnitKind kind, double english) const
    {
        // For example, 2.0 ft with factor f prints as 2f followed by the unit option's label.
        return FormatNumberTrim(10, 3, english * unitFactor(kind, m_text.unitOption)) + " "
            + unitLabel(kind, m_text.unitOption);
    }

    const PierText& m_text;
    Report m_report;
};

void writeHeader(ReportWriter& w, const PierText& text, const std::string& timeStamp)
{
    // The star rows, the centred lines and the fixed title line below are all 49 characters wide.
    const std::string stars(49, '*');
    w.line(stars);
    w.line(CenterInStars(49, kPierMaker));
    w.line("*         Pier Local Scour Program              *");
    w.line(CenterInStars(49, ProgramVersion));
    w.line(stars);
    w.empty();
    w.line("Time stamp: " + timeStamp);
    w.empty();
    w.line("Input data: ");
    w.empty();
    w.line("Project information: ");
    w.line(std::string(46, '-'));
    w.line("Project name: " + text.projectName);
    w.line("Project number: " + text.projectNumber);
    w.line("Description: " + text.description1);
    // Thirteen spaces match the length of "Description: ", so the second line starts under the
    // first line's text.
    w.line(std::string(13, ' ') + text.description2);
    w.empty();
    w.line("Pier scour condition: " + PierOptionReportName(text.option));
    // Any unit option other than Metric is reported as English.
    w.line(std::string("Units used: ") + (text.unitOption == UnitOption::Metric ? "Metric SI Units" : "English Units"));
}

void writeInputEcho(ReportWriter& w, const PierText& text, const PierInput& in)
{
    // D50 is echoed under every option, even when a typed K4 meant the run read no D50.
    for (F f : { F::Y1, F::V1, F::A, F::L, F::Theta, F::D50 })
        w.echo(f);
    // Ks is echoed here for option 2 and at the end of the echo for the wide pier.
    if (text.option == PierOption::ExposedFooting)
        w.echo(F::Ks);
    w.echo(F::D95);
    w.echo(F::K1);
    // Under options 2 and 4 the overrides are always false, so these lines always say that K2 and
    // K4 are calculated.
    if (in.K2Override)
        w.echo(F::K2);
    else
        w.line("K2 calculated by the program");
    w.echo(F::K3);
    if (in.K4Override)
        w.echo(F::K4);
    else
        w.line("K4 calculated by the program");
    // The echo order differs from the read order: H1 follows K1f here.
    switch (text.option) {
    case PierOption::ExposedFooting:
        for (F f : { F::CapW, F::CapL, F::CapT, F::K1f, F::H1, F::F })
            w.echo(f);
        break;
    case PierOption::PileGroup:
        for (F f : { F::CapW, F::CapL, F::CapT, F::K1f, F::H1, F::F, F::Na, F::NL, F::Sa, F::SL, F::Pa, F::PL, F::K1p })
            w.echo(f);
        break;
    case PierOption::WidePier:
        w.echo(F::Ks);
        break;
    default:
        break;
    }
}

// The line telling that skew overrides an entered nose factor above 1.
void noseRevision(ReportWriter& w, const PierInput& in, double entered, double revised, const std::string& what)
{
    // The small tolerances keep values of exactly 5 degrees or 1 from triggering the line. Theta
    // 10 with K1 1.1 prints the revised factor; K1 0.9 prints nothing.
    if (in.theta > 5.0001 && entered > 1.0001)
        w.factor("Angle of attack exceed 5 degree, the " + what + " is revised to: ", revised);
}

void writeLimitLines(ReportWriter& w, const PierInput& in, const PierResults& r)
{
    const std::string quenmark
        = "However, based on Quenmark recommendation, it is suggested to use 2.4 time pier width of ";
    // Each case prints the limit in length units; for a = 3 ft the 2.4-width limit is 7.2 ft. The
    // None case prints nothing.
    switch (r.limit) {
    case PierScourLimit::Above24AtLowFroude:
        w.line("Pier local scour exceed the limit of 2.4 times pier width with Frounde Number no more than 0.8");
        w.length("Based on HEC-18, it is suggested to use maximum limit of ", 2.4 * in.a);
        break;
    case PierScourLimit::Between24And3:
        w.line("Pier local scour exceed the limit of 2.4 times pier width and smaller than 3 times pier width");
        w.length("Based on HEC-18, since Froude Number is higher than 0.8, it is suggested to use ", r.ys);
        // The suggested 2.4-width value is added in both cases where the Froude number is above
        // 0.8.
        w.length(quenmark, 2.4 * in.a);
        break;
    case PierScourLimit::Above3:
        w.line("Pier local scour exceed the limit of 3 times pier width with Frounde Number >0.8");
        w.length("Base on HEC-18, it is suggested to use maximum limit of ", 3.0 * in.a);
        w.length(quenmark, 2.4 * in.a);
        break;
    case PierScourLimit::None:
        break;
    }
}

void writeWideWarnings(ReportWriter& w, const PierInput& in, const PierResults& r)
{
    // Only the first warning is preceded by a blank line. Each group ends with one, so consecutive
    // groups are separated by a single blank line.
    bool first = true;
    auto group = [&](const std::string& head, const std::string& why) {
        if (first)
            w.empty();
        first = false;
        w.line(head);
        w.line("         Johnson's method is derived from data that has " + why);
        w.line("         Kw is set to 1.0");
        w.empty();
    };
    if (r.wideLimits.deepFlow)
        group("Warning: Y1/a= " + FormatNumber(10, 4, in.y1 / in.a), "flow depth to pier width ratio less than 0.8");
    // For the wide pier the reader stored the KsEd value in D50, so this ratio uses that value.
    if (r.wideLimits.fineBed)
        group("Warning: a/D50= " + FormatNumber(10, 3, in.a / in.D50), "ratio of pier width to D50 larger than 50");
    if (r.wideLimits.fastFlow)
        group("Warning: Frounde Number= " + FormatNumber(10, 4, r.Fr1), "Froude Number less than 1");
}

// Shared by options 2 and 4. K2 is always printed here because neither option takes an override,
// and the K4 line always appears for the same reason.
void writeStemComponent(ReportWriter& w, const PierInput& in, const PierResults& r)
{
    w.factor("Frounde Number Fr for the pier stem: ", r.Fr1);
    noseRevision(w, in, in.K1, r.K1prime, "nose shape factor K1");
    w.factor("Correction factor for flow angle of attack K2 for pier stem: ", r.K2);
    if (!in.K4Override)
        w.factor("Correction factor for armoring K4: ", r.K4);
    w.factor("Coefficient of shielding effect Kh pier: ", r.Khpier);
    w.length("Scour component for the pier stem in the flow: ", r.ys_pier);
}

// The factors and the component of the footing or pile cap; the pile cap of
// option 4 also reports its armoring factor.
void writeCapFactors(ReportWriter& w, const PierInput& in, const PierResults& r, bool withK4f)
{
    noseRevision(w, in, in.K1f, r.K1fprime, "footing/pile cap nose shape factor K1");
    w.factor("Correction factor for flow angle of attack K2 for footing/pile cap: ", r.K2f);
    if (withK4f)
        w.factor("Correction factor for armoring K4f: ", r.K4f);
    w.factor("Frounde Number Fr2 for the footing/pile cap: ", r.Fr2);
    w.velocity("Velocity of critical flow Vc: ", r.Vc);
    w.factor("Correction factor for wide pier in shallow water Kw: ", r.Kw);
    w.length("Scour component for the exposed footing/pile cap: ", r.ys_pc);
}

// Only option 1 prints the HEC-18 limit lines after the depth.
void writeOption1(ReportWriter& w, const PierInput& in, const PierResults& r)
{
    w.factor("Frounde Number Fr: ", r.Fr1);
    noseRevision(w, in, in.K1, r.K1prime, "nose shape factor K1");
    if (!in.K2Override)
        w.factor("Correction factor for flow angle of attack K2: ", r.K2);
    if (!in.K4Override)
        w.factor("Correction factor for armoring K4: ", r.K4);
    w.length("Pier local scour depth: ", r.ys);
    writeLimitLines(w, in, r);
}

// The footing reports y2, yf, V2 and Vf before the cap factors, and prints no K4f line.
void writeFooting(ReportWriter& w, const PierInput& in, const PierResults& r)
{
    w.line("Scour component for the pier stem in the flow: ");
    w.empty();
    writeStemComponent(w, in, r);
    w.empty();
    w.line("Scour component for the exposed footing/pile cap: ");
    w.empty();
    w.length("Adjusted depth of flow upstream of pier y2: ", r.y2);
    w.length("Distance from the bed after pier stem scour to top of footing/pile cap: ", r.yf);
    w.velocity("Adjusted velocity for the flow approaching the pier v2: ", r.V2);
    w.velocity("Velocity for the flow zone below the top of footing/pile cap: ", r.Vf);
    writeCapFactors(w, in, r, false);
    w.length("Total pier local scour depth: ", r.ys);
}

void writePileGroup(ReportWriter& w, const PierInput& in, const PierResults& r)
{
    w.line("Scour component for the pier stem in the flow: ");
    w.empty();
    // A stem out of the water prints one line instead of the stem component.
    if (r.stemInWater)
        writeStemComponent(w, in, r);
    else
        w.line("Pier stem is not in the water, no contribution to the scour component");
    w.empty();
    w.line("Scour component for the exposed footing/pile cap: ");
    w.empty();
    // A cap out of the water prints one line and skips y2, V2, the equivalent width and all the
    // cap factors.
    if (!r.capInWater) {
        w.line("Pile cap is not in the water, no contribution to the scour component");
    } else {
        w.length("Adjusted depth of flow upstream of pier y2: ", r.y2);
        w.velocity("Adjusted velocity for the flow approaching the pier v2: ", r.V2);
        w.length("Equivalent pier width of the footing/pile cap: ", r.apcStar);
        writeCapFactors(w, in, r, true);
    }
    w.empty();
    w.line("Scour component for the exposed pile group:");
    w.empty();
    // Explains the 7-pile-width spacing that the reader set for a single column.
    if (in.Na == 1)
        w.line("Only one pile column, the pile spacing in width direction is set to 7 times pile size");
    w.length("Adjusted depth of flow upstream of pier y3: ", r.y3);
    w.velocity("Adjusted velocity for the flow approaching the pier v3: ", r.V3);
    w.length("Sum of overlapping projected width of piles: ", r.aproj);
    w.factor("Coefficient of pile spacing Ksp: ", r.Ksp);
    w.factor("Coefficient of number of aligned pile rows Km: ", r.Km);
    w.length("Effective width of the pile group: ", r.apgStar);
    noseRevision(w, in, in.K1p, r.K1pprime, "pile shape factor K1");
    w.factor("Correction factor for armoring K4: ", r.K4pg);
    w.length("Height of pile group aboved lowered stream bed h3: ", r.h3);
    w.factor("Pile group height factor Kh(pg): ", r.Khpg);
    w.factor("Frounde Number Fr3 for pile group: ", r.Fr3);
    w.length("Scour component for the exposed pile group: ", r.ys_pg);
    w.length("Total pier local scour depth: ", r.ys);
}

// The wide pier prints no nose revision line; its warnings sit between Vc and Kw.
void writeWidePier(ReportWriter& w, const PierInput& in, const PierResults& r)
{
    w.factor("Frounde Number Fr: ", r.Fr1);
    if (!in.K2Override)
        w.factor("Correction factor for flow angle of attack K2: ", r.K2);
    if (!in.K4Override)
        w.factor("Correction factor for armoring K4: ", r.K4);
    w.velocity("Velocity of critical flow Vc: ", r.Vc);
    writeWideWarnings(w, in, r);
    w.factor("Correction factor for wide pier in shallow water Kw: ", r.Kw);
    w.length("Pier local scour depth: ", r.ys);
}

} // namespace

Report WritePierReport(
    const PierText& text, const PierInput& input, const PierResults& results, const std::string& timeStamp)
{
    ReportWriter w(text);
    writeHeader(w, text, timeStamp);
    writeInputEcho(w, text, input);
    w.empty();
    w.line("Output Results:");
    w.empty();
    // The retired option 3 or any other value writes the header and echo but no output lines.
    switch (text.option) {
    case PierOption::NotExposed:
        writeOption1(w, input, results);
        break;
    case PierOption::ExposedFooting:
        writeFooting(w, input, results);
        break;
    case PierOption::PileGroup:
        writePileGroup(w, input, results);
        break;
    case PierOption::WidePier:
        writeWidePier(w, input, results);
        break;
    default:
        break;
    }
    return w.take();
}

} // namespace scour
