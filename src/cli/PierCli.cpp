// The pier project kind of `scour report`, `results` and `batch`.

#include "Commands.h"
#include "Json.h"

#include "pier/PierCompute.h"
#include "pier/PierFile.h"
#include "pier/PierReport.h"
#include "support/NumberText.h"

#include <initializer_list>
#include <utility>

namespace scour::cli {

namespace {

struct PierRun {
    PierText text;
    PierInput input;
    PierResults results;
};

// Opens a pier project and runs it as the pier window's Run does.
PierRun runPierFile(const std::string& path)
{
    PierRun run;
    ReadPierFile(path, run.text);
    ApplyPierOption(run.text);
    ReadPierInput(run.text, run.input);
    run.results = ComputePier(run.input);
    return run;
}

std::string pierReport(const std::string& path, const ReportOptions& options)
{
    if (options.rtf)
        throw UsageError("the pier report is plain text; --format rtf is not available for .psf files");
    const PierRun run = runPierFile(path);
    return WritePierReport(run.text, run.input, run.results, options.timestamp.value_or(currentTimeStamp())).text();
}

std::string pierResultsJson(const std::string& path)
{
    const PierRun run = runPierFile(path);
    const PierResults& r = run.results;
    JsonObject o;
    auto numbers = [&o](std::initializer_list<std::pair<const char*, double>> values) {
        for (const auto& [key, value] : values)
            o.number(key, value);
    };
    o.integer("option", static_cast<int>(run.input.option));
    o.integer("unitOption", static_cast<int>(run.input.unitOption));
    numbers({ { "Fr1", r.Fr1 }, { "K1'", r.K1prime }, { "K2", r.K2 }, { "K4", r.K4 } });
    switch (run.input.option) {
    case PierOption::NotExposed:
        break;
    case PierOption::WidePier:
        numbers({ { "Vc", r.Vc }, { "Kw", r.Kw } });
        break;
    case PierOption::ExposedFooting:
        numbers({ { "Khpier", r.Khpier }, { "ys_pier", r.ys_pier }, { "y2", r.y2 }, { "V2", r.V2 }, { "yf", r.yf },
            { "Vf", r.Vf }, { "Fr2", r.Fr2 }, { "K1f'", r.K1fprime }, { "K2f", r.K2f }, { "K4f", r.K4f },
            { "Vc", r.Vc }, { "Kw", r.Kw }, { "ys_pc", r.ys_pc } });
        break;
    default: // pile group
        o.boolean("stemInWater", r.stemInWater);
        o.boolean("capInWater", r.capInWater);
        numbers({ { "Khpier", r.Khpier }, { "ys_pier", r.ys_pier } });
        if (r.capInWater)
            numbers({ { "y2", r.y2 }, { "V2", r.V2 }, { "h2", r.h2 }, { "a*pc", r.apcStar }, { "K1f'", r.K1fprime },
                { "K2f", r.K2f }, { "K4f", r.K4f }, { "Fr2", r.Fr2 }, { "Vc", r.Vc }, { "Kw", r.Kw } });
        numbers({ { "ys_pc", r.ys_pc }, { "aproj", r.aproj }, { "Ksp", r.Ksp }, { "Km", r.Km }, { "a*pg", r.apgStar },
            { "K1p'", r.K1pprime }, { "y3", r.y3 }, { "V3", r.V3 }, { "K4pg", r.K4pg }, { "Fr3", r.Fr3 },
            { "h3", r.h3 }, { "Khpg", r.Khpg }, { "ys_pg", r.ys_pg } });
        break;
    }
    o.number("ys", r.ys);
    return o.text();
}

void pierBatch(const std::string& path, BatchRow& row)
{
    const PierRun run = runPierFile(path);
    const UnitOption units = run.input.unitOption;
    row.values.emplace_back("units", unitLabel(UnitKind::Length, units));
    row.values.emplace_back(
        "total_pier_scour", FormatNumberTrim(10, 3, run.results.ys * unitFactor(UnitKind::Length, units)));
}

} // namespace

ProjectKind pierKind()
{
    ProjectKind kind;
    kind.name = "pier";
    kind.extensions = { "psf" };
    kind.report = pierReport;
    kind.resultsJson = pierResultsJson;
    kind.batch = pierBatch;
    return kind;
}

} // namespace scour::cli
