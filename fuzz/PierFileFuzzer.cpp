// Pier project files: a file that reads, and whose input is valid (what the
// window saves), must write and read back to the same texts.

#include "FuzzSupport.h"

#include "pier/PierFile.h"
#include "pier/PierInput.h"
#include "support/Error.h"

#include <cstddef>
#include <cstdint>

using namespace scour;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    PierText text;
    try {
        ReadPierText(content, text);
    } catch (const Error&) {
        return 0;
    }
    // The window saves only a project whose input reads (an empty field
    // would leave a gap that no word-by-word reading can place).
    try {
        PierInput input;
        ReadPierInput(text, input);
    } catch (const Error&) {
        return 0;
    }
    const std::string written = WritePierText(text);
    PierText reread;
    try {
        ReadPierText(written, reread);
    } catch (const Error& e) {
        scour_fuzz::fail("a written pier file does not read back:", e.what());
    }
    const std::string writtenAgain = WritePierText(reread);
    if (writtenAgain != written)
        scour_fuzz::fail(
            "write, read and write again changed the pier file", scour_fuzz::firstDifference(written, writtenAgain));
    return 0;
}
