// Abutment and culvert project files of every generation. A file that reads
// and validates must save, reopen and save again to the same bytes (a file
// written by the program reopens with every text unchanged).

#include "FuzzSupport.h"

#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "support/Error.h"

#include <cstddef>
#include <cstdint>

using namespace scour;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const WindowKind kind = (data[0] & 1) ? WindowKind::Culvert : WindowKind::Abutment;
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    ScourProjectText project = newProjectText(kind);
    try {
        parseProjectFile(content, kind, project);
    } catch (const Error&) {
        return 0;
    }
    std::string saved;
    try {
        readProject(project, kind);
        saved = formatProjectFile(project, kind);
    } catch (const Error&) {
        return 0;
    }
    ScourProjectText reopened = newProjectText(kind);
    try {
        parseProjectFile(saved, kind, reopened);
    } catch (const Error& e) {
        scour_fuzz::fail("a saved project does not reopen:", e.what());
    }
    std::string savedAgain;
    try {
        savedAgain = formatProjectFile(reopened, kind);
    } catch (const Error& e) {
        scour_fuzz::fail("a reopened project does not validate:", e.what());
    }
    if (savedAgain != saved)
        scour_fuzz::fail(
            "save, reopen and save again changed the file", scour_fuzz::firstDifference(saved, savedAgain));
    return 0;
}
