// Batch throughput of the abutment and culvert engine: writes many generated
// projects to a temporary folder, then times (1) merely reading the files and
// (2) what `scour batch` / `scour report` do per file: parse the project file,
// read and validate it, run the engine and write the numbered report.
//
//   scour_batch_bench [COUNT] [FOLDER]     (COUNT defaults to 10000)

#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/engine/Engine.h"
#include "scour/engine/Report.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace scour;
namespace fs = std::filesystem;

namespace {

struct Template {
    std::string path;
    WindowKind kind;
    ScourProjectText text;
};

std::string scaled(const std::string& text, double factor)
{
    const std::optional<double> v = ParseDouble(text);
    return v ? FormatNumberTrim(10, 3, *v * factor) : text;
}

// A variant of a template project: discharges, approach widths and depths,
// bed sizes and setbacks varied, the clear water method and the 2-D switch
// flipped now and then. Discharges under the bridge scale with the approach
// discharges so the project stays valid.
ScourProjectText variant(const Template& t, std::mt19937& rng)
{
    std::uniform_real_distribution<double> f(0.6, 1.4);
    ScourProjectText p = t.text;
    const double q = f(rng);
    for (int z = 1; z <= 3; ++z) {
        p.Q1[z] = scaled(p.Q1[z], q);
        p.Q2hecras[z] = scaled(p.Q2hecras[z], q);
        p.W1[z] = scaled(p.W1[z], f(rng));
        p.y1[z] = scaled(p.y1[z], f(rng));
        const double d = f(rng);
        p.D50approach[z] = scaled(p.D50approach[z], d);
        p.D50bridge[z] = scaled(p.D50bridge[z], d);
    }
    p.setback[1] = scaled(p.setback[1], f(rng));
    p.setback[3] = scaled(p.setback[3], f(rng));
    if (rng() % 3 == 0)
        p.options.clearWaterMethod = p.options.clearWaterMethod == ClearWaterMethod::Neill ? ClearWaterMethod::Laursen
                                                                                           : ClearWaterMethod::Neill;
    return p;
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::stoi(argv[1]) : 10000;
    const fs::path folder = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / "scour_batch_bench";
    fs::create_directories(folder);

    std::vector<Template> templates;
    for (const char* name : { "abutment-english.scf", "abutment-metric.scf", "abutment-piers-sections.scf",
             "culvert-rectangular.csf", "culvert-arched.csf" }) {
        const std::string path = std::string(SCOUR_SOURCE_DIR "/examples/") + name;
        const WindowKind kind = path.ends_with(".csf") ? WindowKind::Culvert : WindowKind::Abutment;
        templates.push_back({ path, kind, loadProject(path, kind) });
    }

    std::mt19937 rng(20060106);
    std::vector<std::pair<std::string, WindowKind>> files;
    for (int i = 0; i < count; ++i) {
        const Template& t = templates[static_cast<size_t>(i) % templates.size()];
        const std::string path = (folder / ("p" + std::to_string(i) + "." + projectFileExtension(t.kind))).string();
        std::ofstream(path, std::ios::binary) << formatProjectFile(variant(t, rng), t.kind);
        files.emplace_back(path, t.kind);
    }

    using Clock = std::chrono::steady_clock;
    // Reading alone (best of three, the files are in the page cache).
    double readTime = 1e300;
    size_t bytes = 0;
    for (int pass = 0; pass < 3; ++pass) {
        bytes = 0;
        const auto start = Clock::now();
        for (const auto& [path, kind] : files)
            bytes += readTextFile(path).size();
        readTime = std::min(readTime, seconds(Clock::now() - start));
    }

    // Parse + compute + report (best of three), with the time of each stage
    // of the best pass.
    double runTime = 1e300;
    double stages[4] = {};
    size_t reportBytes = 0;
    int errors = 0;
    for (int pass = 0; pass < 3; ++pass) {
        reportBytes = 0;
        errors = 0;
        double passStages[4] = {};
        const auto start = Clock::now();
        for (const auto& [path, kind] : files) {
            try {
                auto t0 = Clock::now();
                const ScourProjectText text = loadProject(path, kind);
                auto t1 = Clock::now();
                const ScourProjectData data = readProject(text, kind);
                auto t2 = Clock::now();
                const ScourResults results = computeScour(data, kind);
                auto t3 = Clock::now();
                reportBytes += writeScourReport(text, data, results, kind, "1/6/2006 3:04:05 PM").text().size();
                auto t4 = Clock::now();
                passStages[0] += seconds(t1 - t0);
                passStages[1] += seconds(t2 - t1);
                passStages[2] += seconds(t3 - t2);
                passStages[3] += seconds(t4 - t3);
            } catch (const Error&) {
                ++errors; // a batch row with the message; the batch goes on
            }
        }
        const double t = seconds(Clock::now() - start);
        if (t < runTime) {
            runTime = t;
            std::copy(passStages, passStages + 4, stages);
        }
    }

    std::printf("projects:                     %d (%zu bytes of project files, %zu bytes of reports)\n", count, bytes,
        reportBytes);
    std::printf("projects stopped by an error: %d\n", errors);
    std::printf("read only:                    %.4f s  %.0f projects/s\n", readTime, count / readTime);
    std::printf("parse + compute + report:     %.4f s  %.0f projects/s\n", runTime, count / runTime);
    std::printf("ratio to reading:             %.1f x\n", runTime / readTime);
    std::printf("per project: load file %.1f us, read and validate %.1f us, compute %.1f us, report %.1f us\n",
        stages[0] / count * 1e6, stages[1] / count * 1e6, stages[2] / count * 1e6, stages[3] / count * 1e6);
    fs::remove_all(folder);
    return 0;
}
