// Rock scour files: a file that parses, and whose input is valid, writes and
// reads back to the same texts; the computation and report run on it.

#include "FuzzSupport.h"

#include "support/Error.h"
#include "utilities/RockScour.h"
#include "utilities/RockScourFile.h"

#include <cstddef>
#include <cstdint>

using namespace scour;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    RockScourText text;
    try {
        text = ParseRockScourFile(content);
    } catch (const Error&) {
        return 0;
    }
    std::string written;
    try {
        const RockScourInput input = ParseRockScourInput(text);
        const RockScourResults results = ComputeRockScour(input);
        (void)results;
        written = RockScourFileText(text);
    } catch (const Error&) {
        return 0;
    }
    RockScourText reread;
    try {
        reread = ParseRockScourFile(written);
    } catch (const Error& e) {
        scour_fuzz::fail("a written rock file does not read back:", e.what());
    }
    const std::string writtenAgain = RockScourFileText(reread);
    if (writtenAgain != written)
        scour_fuzz::fail(
            "write, read and write again changed the rock file", scour_fuzz::firstDifference(written, writtenAgain));
    return 0;
}
