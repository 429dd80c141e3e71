// The coverage counters of the fuzz target: the section of 8-bit counters
// the instrumentation fills and libFuzzer reads after every input. This
// file is compiled without the instrumentation (fuzz/CMakeLists.txt): in an
// instrumented file the instrumentation's own declarations of the section's
// bounds would clash with these.

#include "CoverageCounters.h"

extern "C" {
extern __attribute__((weak, visibility("hidden"))) std::uint8_t __start___sancov_cntrs[];
extern __attribute__((weak, visibility("hidden"))) std::uint8_t __stop___sancov_cntrs[];
}

namespace scour_fuzz {

std::uint8_t* coverageCounters()
{
    return __start___sancov_cntrs;
}

std::size_t coverageCounterCount()
{
    return static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs);
}

} // namespace scour_fuzz
