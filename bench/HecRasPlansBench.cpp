// Finding the plans of a HEC-RAS project of many plans (a folder of batch
// runs): writes projects of 5,000, 10,000 and 20,000 plans to a temporary
// folder, each plan with its plan file (every other one in capitals) and no
// results, then times listing the plans (`listPlans`, what the plan pickers
// and `scour hecras ... results` do) and opening the project in "Import
// HEC-RAS hydraulics" (`readHydraulicsProject`, which here ends in the error
// box of a project without results). Prints the times; asserts nothing.
//
//   bench_hecras_plans [PLANS...]     (default 5000 10000 20000)

#include "readers/HecRasResults.h"
#include "sections/HydraulicsImport.h"
#include "support/Error.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string planId(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "p%05d", i);
    return text;
}

void write(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A project of Plans plans in Folder.
fs::path makeProject(const fs::path& folder, int plans)
{
    fs::create_directories(folder);
    std::string project = "Proj Title=Batch runs\r\nCurrent Plan=" + planId(1) + "\r\n";
    for (int i = 1; i <= plans; ++i) {
        project += "Plan File=" + planId(i) + "\r\n";
        std::string name = "BATCH." + planId(i);
        if (i % 2 == 0)
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        write(folder / name, "Plan Title=Run " + std::to_string(i) + "\r\nGeom File=g01\r\nFlow File=f01\r\n");
    }
    write(folder / "BATCH.g01", "");
    write(folder / "BATCH.prj", project);
    return folder / "BATCH.prj";
}

// Wall-clock and processor seconds of Work (on a shared machine the
// processor time is the steadier figure).
struct Seconds {
    double wall;
    double processor;
};

template <class Work> Seconds seconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t startClock = std::clock();
    work();
    return { std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
        static_cast<double>(std::clock() - startClock) / CLOCKS_PER_SEC };
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = { 5000, 10000, 20000 };
    const fs::path root = fs::temp_directory_path() / ("scour-plans-bench-" + std::to_string(::getpid()));
    for (const int plans : sizes) {
        const std::string project = makeProject(root / std::to_string(plans), plans).string();
        std::size_t listed = 0;
        const Seconds list = seconds([&] { listed = scour::listPlans(project).size(); });
        std::string message;
        const Seconds import = seconds([&] {
            try {
                scour::readHydraulicsProject(project);
            } catch (const scour::Error& e) {
                message = e.what();
            }
        });
        std::printf("%d plans, listing the plans: %.3f s wall, %.3f s processor (%zu listed)\n", plans, list.wall,
            list.processor, listed);
        std::printf("%d plans, Import HEC-RAS hydraulics to its message: %.3f s wall, %.3f s processor (a message "
                    "of %zu characters)\n",
            plans, import.wall, import.processor, message.size());
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
