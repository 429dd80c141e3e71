// The rock scour project kind of `scour report`, `results` and `batch`.

#include "Commands.h"
#include "Json.h"

#include "support/NumberText.h"
#include "utilities/RockScour.h"
#include "utilities/RockScourFile.h"

namespace scour::cli {

namespace {

struct RockRun {
    RockScourText text;
    RockScourInput input;
    RockScourResults results;
};

// Opens a rock scour file and runs it as the window's Run does.
RockRun runRockFile(const std::string& path)
{
    RockRun run;
    run.text = ReadRockScourFile(path);
    run.input = ParseRockScourInput(run.text);
    run.results = ComputeRockScour(run.input);
    return run;
}

// The rock scour report carries no time stamp, so --timestamp changes nothing.
std::string rockReport(const std::string& path, const ReportOptions& options)
{
    if (options.rtf)
        throw UsageError("the rock scour report is plain text; --format rtf is not available for .rsf files");
    const RockRun run = runRockFile(path);
    return RockScourReport(run.text, run.input, run.results).text();
}

// Values in the units of the file's unit option (the rock scour window
// converts nothing); stream powers and indices in kW/m^2 in both.
std::string rockResultsJson(const std::string& path)
{
    const RockRun run = runRockFile(path);
    const RockScourResults& r = run.results;
    JsonObject o;
    o.integer("structure", run.input.structure);
    o.integer("shape", run.input.shape);
    o.integer("unitOption", run.input.unitOption);
    o.number("Kb", r.Kb);
    o.number("Kd", r.Kd);
    o.number("K", r.K);
    o.number("Pa", r.Pa);
    o.integer("step", r.step);
    o.boolean("resisted", r.resisted);
    o.number("ys", r.ys);
    o.number("Pc", r.Pc);
    o.number("Kreq", r.Kreq);
    o.number("actualSafetyFactor", r.K / r.Kreq);
    return o.text();
}

void rockBatch(const std::string& path, BatchRow& row)
{
    const RockRun run = runRockFile(path);
    row.values.emplace_back("units", RockUnitsFor(run.input.unitOption).lengthLabel);
    row.values.emplace_back("rock_scour_depth", FormatNumber(10, 2, run.results.ys));
}

} // namespace

ProjectKind rockKind()
{
    ProjectKind kind;
    kind.name = "rock";
    kind.extensions = { "rsf" };
    kind.report = rockReport;
    kind.resultsJson = rockResultsJson;
    kind.batch = rockBatch;
    return kind;
}

} // namespace scour::cli
