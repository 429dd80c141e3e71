#pragma once
// The coverage counters of the fuzz target, for a target that runs an input
// in a child process and hands the child's coverage back to libFuzzer.

#include <cstddef>
#include <cstdint>

namespace scour_fuzz {

std::uint8_t* coverageCounters();
std::size_t coverageCounterCount();

} // namespace scour_fuzz
