/*
 * Computes the scour at each pier of the pier grid and writes the results back into the project
 * text. readBridgePierType parses the pier type that all piers share. computeBridgePiers walks the
 * grid rows until the first fully blank one and places each pier, either on the surveyed section
 * or by zone widths. It then hands the pier to computeScour, which runs the CSU and FDOT
 * computations and sums the long-term, contraction and CSU depths below the ground.
 * writePierElevations copies the computed elevations into the grid, and bridgePierReportLines
 * formats the table; values are held in ft and ft/s and converted only when read and shown.
 */
#include "scour/piers/BridgePiers.h"

#include "pier/PierCompute.h"
#include "pier/PierPickMenus.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/Units.h"

#include <algorithm>
#include <cmath>

namespace scour {

namespace {

// Marks a blank or unavailable value; every later test goes through isnan or isfinite, since NaN
// compares false with everything.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// In ft/s^2 because depths and velocities are held in feet; the Froude number uses it.
constexpr double Gravity = 32.2; // ft/s^2

// A pier-type text: NaN when blank, the number divided by Factor, or the
// input error naming it.
double typeNumber(const std::string& text, double factor, const std::string& name)
{
    // A blank text gives NaN, so callers can tell "not given" apart from a typed zero.
    if (IsBlank(text))
        return NaN;
    const std::optional<double> value = ParseDouble(text);
    if (!value)
        RaiseError("Error in input: " + name);
    // Factor multiplies feet into project units (see lengthText), so dividing brings a typed
    // length back to ft; angles and K3 pass 1.0 and stay as typed.
    return *value / factor;
}

// K1 of a nose shape: the text the pier window's "Pick K1" writes for it.
double noseFactor(PierNose nose)
{
    // The nose enum indexes PierNoseTexts; that caption is looked up in the K1 pick menu, and the
    // number that menu entry writes is parsed.
    const std::string& caption = PierNoseTexts[static_cast<std::size_t>(nose)];
    for (const PierPickItem& item : PierK1PickMenu())
        if (caption == item.caption)
            return *ParseDouble(item.text);
    // A nose shape with no menu entry gets K1 = 1.0.
    return 1.0;
}

std::string lengthText(double feet, UnitOption unit)
{
    // Feet are converted to the project's units, trimmed to at most 2 decimals and followed by the
    // unit label.
    return FormatNumberTrim(10, 2, feet * unitFactor(UnitKind::Length, unit)) + " " + unitLabel(UnitKind::Length, unit);
}

// The zone of a pier without a surveyed bridge section: left of the left
// bank (the abutment toe lies the left setback from it), then the channel's
// top width, then the right overbank.
int zoneFromWidths(const ScourProjectData& data, double fromToe)
{
    // Example: setback[1] = 50 and fromToe = 30 give -20, so zone 1; fromToe = 80 gives 30, which
    // is zone 3 if the channel top width W2[2] is 25.
    const double fromLeftBank = fromToe - data.setback[1];
    if (fromLeftBank < 0)
        return 1;
    if (fromLeftBank > data.W2[2])
        return 3;
    return 2;
}

// The texts of one pier row of the grid.
struct PierCells {
    std::string id, elevation, distance, width;
};

PierCells cellsOf(const TextGrid& grid, int row)
{
    return { Trim(grid.cell(row, PierIdColumn)), Trim(grid.cell(row, PierElevationColumn)),
        Trim(grid.cell(row, PierDistanceColumn)), Trim(grid.cell(row, PierWidthColumn)) };
}

bool blankRow(const PierCells& c)
{
    // A row with all four cells empty ends the scan in computeBridgePiers.
    return c.id.empty() && c.elevation.empty() && c.distance.empty() && c.width.empty();
}

int pierRows(const TextGrid& grid)
{
    // Rows are numbered from 1, so at most rowCount()-1 pier rows exist, capped at PierGridRows.
    return std::min(PierGridRows, grid.rowCount() - 1);
}

// The scour of one pier once its station, zone and hydraulics are known;
// Row.note gets the reason when it cannot be computed.
void computeScour(BridgePierRow& row, const BridgePierType& type, const ScourProjectData& data,
    const ScourResults& results, UnitOption unit)
{
    // Marks the row as not computed and stores the reason; values already filled in stay in the
    // row and still print in the report. It is used as "return stop(...)" in this void function.
    auto stop = [&row](const std::string& why) {
        row.computed = false;
        row.note = why;
    };
    // A NaN ground means the station has no ground on the surveyed section.
    if (std::isnan(row.ground))
        return stop("station " + lengthText(row.station, unit) + " is off the surveyed bridge section");
    // The negated test also stops on a NaN depth.
    if (!(row.y1 > 0))
        return stop("no water at the pier");
    if (!(row.V1 > 0))
        return stop("no discharge under the bridge in its zone");
    // Example: V1 = 6 ft/s and y1 = 4 ft give 6 / sqrt(128.8) ≈ 0.53.
    row.froude = row.V1 / std::sqrt(Gravity * row.y1);
    // The width comes from the row's cell or from the type's width, and is NaN when both are
    // blank.
    if (std::isnan(row.width) || !(row.width > 0))
        return stop("no pier width (type it in the pier's row or as the bridge's pier width)");
    row.nose = type.nose;
    row.attackAngle = type.attackAngle;
    row.length = type.length;
    // K2 depends on the length only at a nonzero angle, so a missing length stops the pier there.
    // At 0 degrees the width stands in for the length.
    if (std::isnan(row.length)) {
        if (row.attackAngle > 0)
            return stop("the pier length is needed with an angle of attack");
        row.length = row.width; // K2 = 1 at 0 degrees whatever the length
    }
    if (std::isnan(type.K3))
        return stop("no bed condition factor K3");
    row.K3 = type.K3;
    // D50bridge is indexed by zone 1 to 3.
    row.D50 = data.D50bridge[row.zone];
    row.D95 = type.D95;

    // The pier window's single-stem computation (its option 1).
    PierInput in;
    // The single-stem case, in which the pier module's option 1 computes the scour.
    in.option = PierOption::NotExposed;
    in.y1 = row.y1;
    in.V1 = row.V1;
    in.a = row.width;
    in.L = row.length;
    in.theta = row.attackAngle;
    in.K1 = noseFactor(row.nose);
    in.K3 = row.K3;
    in.D50 = row.D50;
    // A blank D95 passes 0 and forces K4 to 1, and the note records the substitution.
    in.D95 = std::isnan(row.D95) ? 0.0 : row.D95;
    std::string notes;
    if (std::isnan(row.D95)) {
        in.K4Override = true;
        in.K4 = 1.0;
        notes = "K4 = 1 (no D95)";
    }
    PierResults csu;
    // An engine error becomes this pier's note instead of aborting the whole table.
    try {
        csu = ComputeOption1Pier(in);
    } catch (const Error& e) {
        return stop(e.what());
    }
    // The factors as the engine applied them (K1 prime), for the report.
    row.K1 = csu.K1prime;
    row.K2 = csu.K2;
    row.K4 = csu.K4;
    row.csuYs = csu.ys;

    // FDOT scour is only reported beside CSU; the total below uses the CSU scour alone.
    row.fdot = sheppardMelville(row.y1, row.V1, row.width, row.length, row.attackAngle, row.nose, row.D50);
    // A NaN here prints "-" when FDOT does not apply.
    row.fdotYs = row.fdot.applies ? row.fdot.ys : NaN;
    if (!row.fdot.note.empty())
        notes += (notes.empty() ? "" : "; ") + std::string("FDOT: ") + row.fdot.note;

    row.longTerm = longTermLowering(data, row.zone);
    row.contractionYs = finalContractionScour(data, results, row.zone);
    // An infinite or NaN contraction depth cannot be added, so the pier stops.
    if (!std::isfinite(row.contractionYs))
        return stop("no contraction scour depth for its zone");
    // Example: long-term 1.0 + contraction 2.5 + CSU 6.0 = 9.5 ft; a ground of 100 ft gives an
    // elevation of 90.5 ft.
    row.totalDepth = row.longTerm + row.contractionYs + row.csuYs;
    row.elevation = row.ground - row.totalDepth;
    // Only a finite elevation counts as computed; otherwise the note replaces any K4 or FDOT
    // notes.
    row.computed = std::isfinite(row.elevation);
    row.note = row.computed ? notes : "the scour depth is not a number: check the input";
}

} // namespace

double longTermLowering(const ScourProjectData& data, int zone)
{
    // The sign flip makes degradation deepen the scour: a change of -2 (degradation) gives a
    // lowering of 2.
    return -data.longTermChange[zone];
}

double finalContractionScour(const ScourProjectData& data, const ScourResults& results, int zone)
{
    // Example: safety factor 1.2 and ysAdj 3 ft give 3.6 ft.
    return data.safetyFactor * results.ysAdj[zone];
}

BridgePierType readBridgePierType(const ScourProjectText& text)
{
    const UnitOption unit = text.options.unitOption;
    const double length = unitFactor(UnitKind::Length, unit);
    BridgePierType type;
    type.width = typeNumber(text.pierWidth, length, "Pier width");
    type.length = typeNumber(text.pierLength, length, "Pier length");
    const double angle = typeNumber(text.pierAttackAngle, 1.0, "Angle of attack");
    // A blank angle means 0, and a negative angle counts by its size.
    type.attackAngle = std::isnan(angle) ? 0.0 : std::fabs(angle);
    type.K3 = typeNumber(text.pierK3, 1.0, "Bed condition factor K3");
    type.D95 = typeNumber(text.pierD95, length, "D95 for K4");
    // The trimmed nose text must equal one entry of PierNoseTexts exactly; its position becomes
    // the PierNose value.
    const auto nose = std::find(PierNoseTexts.begin(), PierNoseTexts.end(), Trim(text.pierNose));
    if (nose == PierNoseTexts.end())
        RaiseError("Error in input: Pier nose shape");
    type.nose = static_cast<PierNose>(nose - PierNoseTexts.begin());
    // Only the second hydraulics text selects ChannelMaxima; anything else, blank included, means
    // LocalValues.
    type.hydraulics = Trim(text.pierHydraulics) == PierHydraulicsChoiceTexts[1] ? PierHydraulicsChoice::ChannelMaxima
                                                                                : PierHydraulicsChoice::LocalValues;
    return type;
}

BridgePierTable computeBridgePiers(
    const ScourProjectText& text, const ScourProjectData& data, const ScourResults& results)
{
    BridgePierTable table;
    table.type = readBridgePierType(text);
    const UnitOption unit = text.options.unitOption;
    const double length = unitFactor(UnitKind::Length, unit);
    const ActualSection& section = data.BridgeSection;
    // With fewer than two points, every pier takes its zone's averages instead.
    table.surveyed = section.PointCount() >= 2;
    if (!table.surveyed)
        table.notes.push_back("No surveyed bridge section: each pier takes its zone's hydraulic depth (A/T) and "
                              "average velocity (Q/A), and stands on the zone's X-Section elevation.");
    else if (table.type.hydraulics == PierHydraulicsChoice::ChannelMaxima)
        table.notes.push_back("Channel maxima: every pier takes the largest depth and the largest local velocity "
                              "in the channel.");

    const TextGrid& grid = text.pierGrid;
    // Rows after the first fully blank row are never read.
    for (int r = 1; r <= pierRows(grid); ++r) {
        const PierCells cells = cellsOf(grid, r);
        if (blankRow(cells))
            break;
        BridgePierRow row;
        row.row = r;
        row.id = cells.id;
        // The nose and angle are set before any early continue, so skipped rows still carry the
        // type's values.
        row.nose = table.type.nose;
        row.attackAngle = table.type.attackAngle;
        const std::optional<double> distance = ParseDouble(cells.distance);
        // An empty or unparsable distance leaves the row uncomputed, with no station, and moves
        // on.
        if (!distance) {
            row.note = cells.distance.empty() ? "no distance from the left abutment face"
                                              : "the distance \"" + cells.distance + "\" is not a number";
            table.rows.push_back(row);
            continue;
        }
        // The typed distance from the left abutment face, converted to ft and shifted by
        // leftAbutmentOffset, so that it is measured from the toe.
        const double fromToe = *distance / length - data.leftAbutmentOffset;
        // A blank width cell falls back to the type's width, which may be NaN; computeScour stops
        // on that.
        if (cells.width.empty()) {
            row.width = table.type.width;
        } else if (const std::optional<double> width = ParseDouble(cells.width)) {
            row.width = *width / length;
        } else {
            row.note = "the pier width \"" + cells.width + "\" is not a number";
            table.rows.push_back(row);
            continue;
        }
        if (table.surveyed) {
            // Example: LeftBankSta 200, setback 50 and fromToe 30 give station 180, that is, the
            // toe at 150 plus 30.
            row.station = section.LeftBankSta - data.setback[1] + fromToe;
            const PierSite site
                = pierSite(section, data.BridgeDeck, data.usWS, row.station, data.Q2, table.type.hydraulics);
            row.zone = site.zone;
            row.ground = site.ground;
            row.y1 = site.depth;
            row.V1 = site.velocity;
        } else {
            row.zone = zoneFromWidths(data, fromToe);
            // Zone averages: depth y0, velocity Q/A (0 when the area is 0, which computeScour
            // stops on), and ground dsWS - y0.
            row.y1 = data.y0[row.zone];
            row.V1 = data.A2[row.zone] > 0 ? data.Q2[row.zone] / data.A2[row.zone] : 0.0;
            row.ground = data.dsWS - data.y0[row.zone];
        }
        computeScour(row, table.type, data, results, unit);
        table.rows.push_back(row);
    }
    return table;
}

bool writePierElevations(ScourProjectText& text, BridgePierTable& table)
{
    const double length = unitFactor(UnitKind::Length, text.options.unitOption);
    bool changed = false;
    // Writes only a text that differs and flags the change, so a rerun with the same results
    // reports no change.
    auto set = [&](int row, int column, const std::string& value) {
        if (text.pierGrid.cell(row, column) != value) {
            text.pierGrid.setCell(row, column, value);
            changed = true;
        }
    };
    for (BridgePierRow& row : table.rows) {
        if (!row.computed)
            continue;
        const std::string computed = FormatNumber(10, 2, row.elevation * length);
        const std::string typed = Trim(text.pierGrid.cell(row.row, PierElevationColumn));
        const std::string last = Trim(text.pierGrid.cell(row.row, PierComputedColumn));
        // A pending elevation, or one still equal to the last computed value, gets the new value.
        // Otherwise the typed one stays, and the row is flagged only if it differs from the new
        // value.
        if (pierElevationPending(typed) || typed == last)
            set(row.row, PierElevationColumn, computed);
        else
            row.typedElevationKept = typed != computed;
        set(row.row, PierComputedColumn, computed);
    }
    return changed;
}

std::vector<std::string> bridgePierReportLines(const BridgePierTable& table, UnitOption unit)
{
    const double lf = unitFactor(UnitKind::Length, unit);
    const double vf = unitFactor(UnitKind::Velocity, unit);
    const std::string Lb = unitLabel(UnitKind::Length, unit), Vb = unitLabel(UnitKind::Velocity, unit);
    // NaN or infinite values print as "-".
    auto num
        = [](double v, int decimals) { return std::isfinite(v) ? FormatNumber(10, decimals, v) : std::string("-"); };
    auto col = [](const std::string& s, int width) { return PadLeft(s, width); };
    // Index 0 is unused; zones run from 1 to 3.
    static const char* const zoneNames[] = { "", "Left", "Channel", "Right" };

    std::vector<std::string> lines;
    lines.push_back("Pier scour at each pier (HEC-18 CSU; Sheppard-Melville (FDOT) beside it):");
    const BridgePierType& t = table.type;
    lines.push_back("Pier type: width " + (std::isnan(t.width) ? std::string("per pier") : lengthText(t.width, unit))
        + ", length " + (std::isnan(t.length) ? std::string("not given") : lengthText(t.length, unit)) + ", "
        + PierNoseTexts[static_cast<std::size_t>(t.nose)] + ", angle of attack "
        + FormatNumberTrim(10, 2, t.attackAngle) + " deg, K3 "
        + (std::isnan(t.K3) ? std::string("not given") : FormatNumberTrim(10, 2, t.K3)) + ", D95 "
        + (std::isnan(t.D95) ? std::string("not given") : lengthText(t.D95, unit)));
    lines.push_back("Depth and velocity at each pier: "
        + (table.surveyed ? PierHydraulicsChoiceTexts[static_cast<std::size_t>(t.hydraulics)]
                          : std::string("zone averages")));
    lines.push_back("");
    lines.push_back(PadRight("Pier", 18) + col("Station", 10) + col("Zone", 9) + col("y1", 9) + col("V1", 9)
        + col("Fr", 8) + col("a", 8) + col("K1", 7) + col("K2", 7) + col("K3", 7) + col("K4", 7));
    lines.push_back(PadRight("", 18) + col("(" + Lb + ")", 10) + col("", 9) + col("(" + Lb + ")", 9)
        + col("(" + Vb + ")", 9) + col("", 8) + col("(" + Lb + ")", 8));
    auto name = [](const BridgePierRow& r) {
        // The row number plus the id, padded and cut to exactly 18 characters.
        return PadRight(r.id.empty() ? std::to_string(r.row) : std::to_string(r.row) + " " + r.id, 18).substr(0, 18);
    };
    for (const BridgePierRow& r : table.rows)
        lines.push_back(name(r) + col(num(r.station * lf, 2), 10) + col(zoneNames[r.zone], 9)
            + col(num(r.y1 * lf, 2), 9) + col(num(r.V1 * vf, 2), 9) + col(num(r.froude, 3), 8)
            + col(num(r.width * lf, 2), 8) + col(num(r.K1, 2), 7) + col(num(r.K2, 3), 7) + col(num(r.K3, 2), 7)
            + col(num(r.K4, 3), 7));
    lines.push_back("");
    lines.push_back(PadRight("Pier", 18) + col("CSU ys", 9) + col("FDOT ys", 9) + col("Long-term", 10)
        + col("Contr.", 9) + col("Total", 9) + col("Ground", 10) + col("Elevation", 11) + "  Note");
    lines.push_back(PadRight("", 18) + col("(" + Lb + ")", 9) + col("(" + Lb + ")", 9) + col("(" + Lb + ")", 10)
        + col("(" + Lb + ")", 9) + col("(" + Lb + ")", 9) + col("(" + Lb + ")", 10) + col("(" + Lb + ")", 11));
    // The second table: depths, the total and the elevation per pier, with its note.
    for (const BridgePierRow& r : table.rows) {
        std::string note = r.note;
        if (r.typedElevationKept)
            note = "typed elevation kept" + std::string(note.empty() ? "" : "; ") + note;
        lines.push_back(name(r) + col(num(r.csuYs * lf, 2), 9) + col(num(r.fdotYs * lf, 2), 9)
            + col(num(r.longTerm * lf, 2), 10) + col(num(r.contractionYs * lf, 2), 9)
            + col(num(r.totalDepth * lf, 2), 9) + col(num(r.ground * lf, 2), 10)
            + col(r.computed ? num(r.elevation * lf, 2) : std::string("-"), 11) + (note.empty() ? "" : "  " + note));
    }
    lines.push_back("Long-term: bed lowering by degradation (aggradation raises the bed).");
    lines.push_back("Contr.: final contraction scour depth of the pier's zone.");
    lines.push_back("Total = long-term + contraction + CSU ys; elevation = ground at the pier - total.");
    // Table-wide notes, such as the unsurveyed or channel-maxima notice, come last.
    for (const std::string& note : table.notes)
        lines.push_back(note);
    return lines;
}

} // namespace scour
