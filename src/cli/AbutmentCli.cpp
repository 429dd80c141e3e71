// The abutment project kind of `scour report`, `results` and `batch`, and the
// runner it shares with the culvert kind.

#include "Commands.h"
#include "Json.h"
#include "ScourProjectCli.h"

#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/engine/Engine.h"
#include "scour/engine/Report.h"
#include "scour/methods/ScourStudy.h"
#include "support/NumberText.h"
#include "support/Units.h"

namespace scour::cli {

namespace {

struct ScourRun {
    ScourProjectText text;
    ScourProjectData data;
    ScourResults results;
};

// Opens a project and runs it as the window's Run does.
ScourRun runScourFile(const std::string& path, WindowKind kind)
{
    ScourRun run;
    run.text = loadProject(path, kind);
    run.data = readProject(run.text, kind);
    run.results = computeScour(run.data, kind);
    return run;
}

std::vector<double> zones(const ZoneValues& v)
{
    return { v[1], v[2], v[3] };
}

std::vector<bool> zones(const ZoneFlags& v)
{
    return { v[1], v[2], v[3] };
}

std::string scourResultsJson(const ScourRun& run)
{
    const ScourResults& r = run.results;
    const ScourProjectData& d = run.data;
    JsonObject o;
    o.numbers("V1", zones(r.V1));
    o.numbers("Vc1", zones(r.Vc1));
    o.numbers("q1", zones(r.q1));
    o.numbers("Fr1", zones(r.Fr1));
    o.numbers("tauCritical", zones(r.tauCritical));
    o.numbers("tauBoundary", zones(r.tauBoundary));
    o.booleans("liveBed", zones(r.liveBed));
    o.numbers("k2", zones(r.k2));
    o.number("Q1total", r.Q1total);
    o.number("Q2total", r.Q2total);
    o.numbers("y0adj", zones(r.y0adj));
    o.numbers("setbackCategory",
        { static_cast<double>(r.setbackCategory[1]), 0.0, static_cast<double>(r.setbackCategory[3]) });
    o.numbers("V2", zones(r.V2));
    o.booleans("pressureFlow", zones(r.pressureFlow));
    o.numbers("lowChordHeight", zones(r.lowChordHeight));
    o.numbers("Kp", zones(r.Kp));
    o.numbers("q2", zones(r.q2));
    o.numbers("y2LiveBed", zones(r.y2LiveBed));
    o.numbers("y2ClearWater", zones(r.y2ClearWater));
    o.numbers("y2", zones(r.y2));
    o.numbers("Vc2", zones(r.Vc2));
    o.numbers("y2adj", zones(r.y2adj));
    o.numbers("ysAdj", zones(r.ysAdj));
    o.numbers("contractionScourElevation", zones(r.contractionScourElevation));
    o.booleans("floodReachesAbutment", zones(r.floodReachesAbutment));
    o.numbers("Kv", zones(r.Kv));
    o.numbers("Kf", zones(r.Kf));
    o.numbers("Kt", zones(r.Kt));
    o.numbers("Ke", zones(r.Ke));
    o.numbers("y2a", zones(r.y2a));
    o.numbers("y2aAdj", zones(r.y2aAdj));
    o.numbers("ysa", zones(r.ysa));
    o.numbers("ysaFinal", zones(r.ysaFinal));
    o.booleans("minimumApplied", zones(r.minimumApplied));
    o.numbers("ysControl", zones(r.ysControl));
    o.numbers("controlScourElevation", zones(r.controlScourElevation));
    o.numbers("y0", zones(d.y0));
    o.numbers("usDepth", zones(d.usDepth));
    o.numbers("lowChordSubmergence", zones(d.lowChordSubmergence));
    std::vector<std::string> warnings;
    for (const ScourWarning& w : r.warnings)
        warnings.push_back(w.text);
    o.strings("warnings", warnings);
    return o.text();
}

void scourBatchRow(const ScourRun& run, BatchRow& row)
{
    const UnitOption unit = run.data.options.unitOption;
    const double f = unitFactor(UnitKind::Length, unit);
    const ScourResults& r = run.results;
    auto length = [f](double v) { return FormatNumberTrim(10, 3, v * f); };
    row.values.emplace_back("units", unitLabel(UnitKind::Length, unit));
    row.values.emplace_back("contraction_scour_elevation_left", length(r.contractionScourElevation[1]));
    row.values.emplace_back("contraction_scour_elevation_channel", length(r.contractionScourElevation[2]));
    row.values.emplace_back("contraction_scour_elevation_right", length(r.contractionScourElevation[3]));
    // As the report: "N/A" for an abutment outside the flood.
    auto abutment
        = [&](int z) { return r.floodReachesAbutment[z] ? length(r.controlScourElevation[z]) : std::string("N/A"); };
    row.values.emplace_back("abutment_scour_elevation_left", abutment(1));
    row.values.emplace_back("abutment_scour_elevation_right", abutment(3));
    // A depth no river can have is no "ok": the row names the first.
    if (!r.unphysical.empty())
        row.status = "warning: beyond any physical meaning: " + unphysicalScourDepthText(r.unphysical.front(), unit);
}

} // namespace

ProjectKind scourProjectKind(WindowKind windowKind)
{
    const bool culvert = windowKind == WindowKind::Culvert;
    ProjectKind kind;
    kind.name = culvert ? "culvert" : "abutment";
    kind.extensions = { culvert ? "csf" : "scf" };
    kind.report = [windowKind](const std::string& path, const ReportOptions& options) {
        const Report report
            = runScourStudy(loadProject(path, windowKind), windowKind, options.timestamp.value_or(currentTimeStamp()))
                  .report;
        return options.rtf ? reportToRtf(report) : report.text();
    };
    kind.resultsJson
        = [windowKind](const std::string& path) { return scourResultsJson(runScourFile(path, windowKind)); };
    kind.batch
        = [windowKind](const std::string& path, BatchRow& row) { scourBatchRow(runScourFile(path, windowKind), row); };
    return kind;
}

ProjectKind abutmentKind()
{
    return scourProjectKind(WindowKind::Abutment);
}

} // namespace scour::cli
