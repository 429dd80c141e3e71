// HEC-RAS models as a set: the input is split at lines "@@" into a project
// file, a plan file and a geometry file, written beside each other; the
// model is scanned, and the first and last cross sections and both decks of
// the first and last bridges are read and turned into the import texts, as
// the import does. A few records per input keep the runs quick; the
// dictionary (hecras.dict) and the seeds lead the fuzzer to every kind of
// record.

#include "FuzzSupport.h"

#include "readers/HECRasGeometry.h"
#include "sections/HecRasImport.h"
#include "sections/HydraulicsImport.h"
#include "support/Error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>

using namespace scour;

namespace {

// Part N (0-based) of Text split at "\n@@\n"; the last part takes the rest.
std::string part(const std::string& text, int n)
{
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const size_t at = text.find("\n@@\n", start);
        if (at == std::string::npos)
            return std::string();
        start = at + 4;
    }
    const size_t end = n < 2 ? text.find("\n@@\n", start) : std::string::npos;
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The folder of the model: in memory (/dev/shm) where there is one, so that
// writing the three files costs little beside reading them. It is removed
// when the run ends.
std::string modelFolder()
{
    static const std::string folder = [] {
        static const std::string shm = "/dev/shm/scour-fuzz-hecras-" + std::to_string(getpid());
        std::error_code ec;
        if (!std::filesystem::create_directories(shm, ec) && !std::filesystem::is_directory(shm, ec))
            return scour_fuzz::scratchFolder();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(shm, ignored);
        });
        return shm;
    }();
    return folder;
}

// File N of the model (0 project, 1 plan, 2 geometry), written only when its
// text differs from the last input's: the project and plan seldom change.
void writeModelFile(int n, const std::string& path, const std::string& bytes)
{
    static std::string last[3];
    static bool written[3] = { false, false, false };
    if (written[n] && last[n] == bytes)
        return;
    scour_fuzz::writeFile(path, bytes);
    last[n] = bytes;
    written[n] = true;
}

// Runs Read; the reader's own errors are expected of a damaged model.
void attempt(const std::function<void()>& read)
{
    try {
        read();
    } catch (const Error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string folder = modelFolder();
    // The project names its plan "p01" and the plan its geometry "g01"
    // unless the fuzzed texts say otherwise. The reader looks first for the
    // extension in capitals as the keys' values are read (M.P01), so the
    // files are named so; other letter cases are left to the unit tests.
    writeModelFile(0, folder + "/M.prj", part(text, 0));
    writeModelFile(1, folder + "/M.P01", part(text, 1));
    writeModelFile(2, folder + "/M.G01", part(text, 2));
    attempt([&] {
        const THECRasGeometry geometry(folder + "/M.prj");
        (void)sectionPickerItems(geometry);
        (void)bridgePickerItems(geometry);
        const int sections = geometry.SectionStations().Count();
        if (sections > 0)
            attempt([&] { (void)sectionImportTexts(geometry.ReadSectionAt(0)); });
        if (sections > 1)
            attempt([&] { (void)sectionImportTexts(geometry.ReadSectionAt(sections - 1)); });
        (void)sectionPickerTexts(geometry);
        const int bridges = geometry.BridgeStations().Count();
        if (bridges > 0) {
            attempt([&] { (void)importBridge(geometry, 1, BridgeSide::Downstream); });
            attempt([&] { (void)importBridge(geometry, bridges, BridgeSide::Upstream); });
            attempt([&] {
                for (const HecRasPier& pier : geometry.ReadPiers(1))
                    (void)PierWidthAt(pier.Upstream, 0.0);
            });
        }
    });
    // The structures and their neighbouring sections, as "Import HEC-RAS
    // hydraulics" reads them from the geometry file.
    attempt([&] { (void)readStructures(folder + "/M.G01"); });
    return 0;
}
