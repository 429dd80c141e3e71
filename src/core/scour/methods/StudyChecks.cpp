/*
 * Builds the warning sentences that a run or an import shows, each naming its values with unit
 * labels. sourceChecks reads the text of the HEC-RAS source (energy grade, road crest, river
 * stations), and both lists start from it. studyChecks adds checks on the read project data, the
 * engine run and the published-methods results. importChecks adds checks made on the project's
 * text alone, before any run. fieldsToGive separately names the blank fields a run would read and
 * the piers that have no scour elevation.
 */
#include "scour/methods/StudyChecks.h"

#include "scour/ProjectFields.h"
#include "support/NumberText.h"
#include "support/Units.h"

#include <optional>

namespace scour {

namespace {

// Index 0 is empty so that a zone or side number indexes these arrays directly; the channel has no
// side name.
const char* const ZoneNames[] = { "", "left overbank", "channel", "right overbank" };
const char* const SideNames[] = { "", "left", "", "right" };

std::string capitalized(std::string s)
{
    // Only an ASCII lowercase first letter is raised; an empty string comes back unchanged.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// A river station as written ("5.49*", "77737.") as a number.
std::optional<double> stationNumber(std::string station)
{
    // The trailing '*' is stripped before parsing, so "5.49*" reads as 5.49; text that does not
    // parse gives an empty result, and the caller then skips the comparison.
    station = Trim(station);
    if (!station.empty() && station.back() == '*')
        station.pop_back();
    return ParseDouble(station);
}

// The checks of the import's source: the road overtopped, an approach
// section interpolated by HEC-RAS or not upstream of the structure.
std::vector<std::string> sourceChecks(const HecRasSource& source, UnitOption unit, WindowKind kind)
{
    const std::string structure = kind == WindowKind::Culvert ? "culvert" : "bridge";
    std::vector<std::string> checks;
    // The road, as the import found it.
    const auto eg = ParseDouble(source.upstreamEG);
    const auto crest = ParseDouble(source.roadCrest);
    // Both values must parse, and the grade must be strictly above the crest: an energy grade
    // equal to the crest is not reported.
    if (eg && crest && *eg > *crest) {
        const std::string L = unitLabel(UnitKind::Length, unit), Q = unitLabel(UnitKind::Discharge, unit);
        std::string check = "Road overtopped: the energy grade upstream of the " + structure + " (" + source.upstreamEG
            + " " + L + ") is above the road crest (" + source.roadCrest + " " + L + ")";
        // The flow split is appended only when the import found a weir discharge, and its numbers
        // are quoted as imported text, not converted.
        if (!source.weirDischarge.empty())
            check += "; " + source.weirDischarge + " " + Q + " of the " + source.totalDischarge + " " + Q
                + " flow over the road (" + source.weirMethod + "), " + source.openingDischarge + " " + Q
                + " through the " + structure;
        checks.push_back(check + ".");
    }

    if (!source.approachStation.empty()) {
        const std::string approach = Trim(source.approachStation);
        // A '*' after the approach station marks a section that HEC-RAS interpolated.
        if (approach.back() == '*')
            checks.push_back("The approach section (river station " + approach
                + ") was interpolated by HEC-RAS: its ground is not surveyed.");
        const auto a = stationNumber(approach);
        const auto b = stationNumber(source.bridgeStation);
        // A larger station counts as upstream here, so an approach station equal to the bridge
        // station is flagged too.
        if (a && b && *a <= *b)
            checks.push_back("The approach section (river station " + approach + ") is not upstream of the " + structure
                + " (river station " + Trim(source.bridgeStation) + ").");
    }

    return checks;
}

} // namespace

std::vector<std::string> studyChecks(const ScourProjectText& text, const ScourProjectData& d, const ScourResults& r,
    const PublishedMethodsResults& m, WindowKind kind)
{
    const UnitOption unit = d.options.unitOption;
    // Converts an internal value to the project's unit and appends its label, with at most 2
    // decimals, trimmed.
    auto shown = [unit](double v, UnitKind kind) {
        return FormatNumberTrim(10, 2, v * unitFactor(kind, unit)) + " " + unitLabel(kind, unit);
    };
    const std::string structure = kind == WindowKind::Culvert ? "culvert" : "bridge";
    const std::string wall = kind == WindowKind::Culvert ? "side wall" : "abutment";
    std::vector<std::string> checks;
    const HecRasSource& source = text.hecrasSource;

    // The source checks come first, so they head the list in this order.
    checks = sourceChecks(source, unit, kind);

    // Pressure flow, zone by zone, where water passes under the structure.
    std::string pressed;
    // Zones under pressure are gathered into one sentence, each with its own low chord, and only
    // where water passes under the structure.
    for (int z = 1; z <= 3; ++z)
        if (r.pressureFlow[z] && d.W2[z] > ZeroThreshold)
            pressed += (pressed.empty() ? "" : ", ") + std::string(ZoneNames[z]) + " "
                + shown(d.lowChordUS[z], UnitKind::Length);
    if (!pressed.empty())
        checks.push_back("Pressure flow: the water surface upstream of the " + structure + " ("
            + shown(d.usWS, UnitKind::Length) + ") is above the low chord (" + pressed + ").");

    // This check fires for a setback at or below the threshold while the same side's overbank
    // still has flow width under the structure.
    for (int s : { 1, 3 })
        if (d.setback[s] <= ZeroThreshold && d.W2[s] > ZeroThreshold)
            checks.push_back(capitalized(SideNames[s]) + " " + wall + ": the setback is "
                + shown(d.setback[s], UnitKind::Length) + " while the " + ZoneNames[s] + " has "
                + shown(d.W2[s], UnitKind::Length) + " of flow width under the " + structure
                + ": check the setback and the top widths under the " + structure + ".");

    for (int s : { 1, 3 })
        if (m.hireInRange[s] && !*m.hireInRange[s] && m.obstructedLength[s])
            checks.push_back("HIRE (" + std::string(SideNames[s]) + " " + wall
                + ") is outside its range: L'/y1 = " + FormatNumberTrim(10, 2, *m.obstructedLength[s] / d.y1[s])
                + ", the equation is for L'/y1 above " + FormatNumberTrim(10, 0, HireLengthRatio) + ".");

    // The wording depends on whether the project itself gave the scour type.
    const bool typed = d.options.scourTypeSource == OptionSource::User;
    for (int z = 1; z <= 3; ++z)
        if (m.liveBed[z] && *m.liveBed[z] != r.liveBed[z] && m.V1[z] && m.Vc[z])
            checks.push_back(capitalized(ZoneNames[z]) + ": HEC-18's condition is "
                + (*m.liveBed[z] ? "live bed" : "clear water") + " (V1 = " + shown(*m.V1[z], UnitKind::Velocity)
                + (*m.liveBed[z] ? " above" : " not above") + " Vc = " + shown(*m.Vc[z], UnitKind::Velocity) + "); "
                + (typed ? "the project gives " : "the program's own decision is ")
                + (r.liveBed[z] ? "live bed." : "clear water."));

    for (int z = 1; z <= 3; ++z)
        if (!r.liveBed[z] && d.W2[z] > ZeroThreshold && d.D50bridge[z] < ClearWaterSmallestD50)
            checks.push_back(capitalized(ZoneNames[z]) + ": the median size under the " + structure + " ("
                + FormatNumberTrim(10, 6, d.D50bridge[z] * unitFactor(UnitKind::Length, unit)) + " "
                + unitLabel(UnitKind::Length, unit) + ") is below 0.2 mm, outside the range of the clear-water "
                + "contraction scour equations (non-cohesive beds of 0.2 mm and more).");
    return checks;
}

std::vector<std::string> importChecks(const ScourProjectText& text, WindowKind kind)
{
    const UnitOption unit = text.options.unitOption;
    const std::string structure = kind == WindowKind::Culvert ? "culvert" : "bridge";
    const std::string wall = kind == WindowKind::Culvert ? "side wall" : "abutment";
    const HecRasSource& source = text.hecrasSource;
    std::vector<std::string> checks = sourceChecks(source, unit, kind);
    const std::string L = unitLabel(UnitKind::Length, unit);
    const auto ws = ParseDouble(source.upstreamWS);
    const auto chord = ParseDouble(source.lowestLowChord);
    // An import has only the single lowest low chord over the opening, unlike the per-zone check
    // that studyChecks makes after a run.
    if (ws && chord && *ws > *chord)
        checks.push_back("Pressure flow: the water surface upstream of the " + structure + " (" + source.upstreamWS
            + " " + L + ") is above the low chord (" + source.lowestLowChord + " " + L
            + " at its lowest over the opening).");
    for (int s : { 1, 3 }) {
        const auto setback = ParseDouble(text.setback[s]);
        const auto width = ParseDouble(text.W2[s]);
        // Text values are divided back into internal units before they are compared with the
        // threshold, but they are quoted as typed.
        if (setback && width && *setback / unitFactor(UnitKind::Length, unit) <= ZeroThreshold
            && *width / unitFactor(UnitKind::Length, unit) > ZeroThreshold)
            checks.push_back(capitalized(SideNames[s]) + " " + wall + ": the setback is " + Trim(text.setback[s]) + " "
                + L + " while the " + ZoneNames[s] + " has " + Trim(text.W2[s]) + " " + L + " of flow width under the "
                + structure + ": check the setback and the top widths under the " + structure + ".");
    }
    return checks;
}

std::string fieldsToGive(const ScourProjectText& text, WindowKind kind)
{
    static const char* const Zones[] = { "", " (left overbank)", " (channel)", " (right overbank)" };
    std::string names;
    for (const FieldDescriptor& field : projectFields()) {
        // A field is listed only when a run reads it for this kind of window, its condition holds
        // for the options, it sits outside any section and its text is blank.
        if (field.read == FieldRead::None || !field.readIn(kind) || !conditionHolds(field.condition, text.options)
            || field.section != FieldSection::None || !IsBlank(fieldText(text, field)))
            continue;
        // Fields a blank reads as a value of its own.
        if (field.read == FieldRead::NumberOrZero || field.read == FieldRead::NumberOrHecras)
            continue;
        // The field's name in the reader's messages, else its label.
        std::string label = Trim(field.labelFor(kind));
        // A doubled ampersand in a label is shown as a single one.
        ReplaceAll("&&", "&", label);
        // A field with an error number is named as the reader's messages name it; any other field
        // uses its label and, for a zone field, the zone.
        names += (names.empty() ? "" : "; ")
            + (field.errorNumber > 0 ? inputFieldName(field.errorNumber)
                                     : label + (field.zone ? Zones[field.zone] : ""));
    }
    int piers = 0;
    // Rows are counted from 1, and a row counts as a pier when its distance is filled but its
    // elevation is blank.
    for (int r = 1; r < text.pierGrid.rowCount(); ++r)
        if (IsBlank(text.pierGrid.cell(r, PierElevationColumn)) && !IsBlank(text.pierGrid.cell(r, PierDistanceColumn)))
            ++piers;
    if (piers > 0)
        names += (names.empty() ? "" : "; ") + std::string("the total pier scour elevation of ") + std::to_string(piers)
            + (piers == 1 ? " pier" : " piers");
    // When no field and no pier is missing, the result is the word "nothing".
    return names.empty() ? "nothing" : names;
}

} // namespace scour
