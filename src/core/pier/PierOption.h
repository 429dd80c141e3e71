#pragma once
// The pier scour options, and sets of them (the options under which an input
// field is shown).
//
// The stored option number (in memory and in the pier project file) is not the
// number shown in the option captions: the pile group case is stored as 4
// because 3 once selected the retired "multiple columns" computation.

#include <initializer_list>
#include <string>

namespace scour {

enum class PierOption : int {
    NotExposed = 1, // pier foundation not exposed (single stem)
    ExposedFooting = 2, // exposed footing slab or pile cap
    MultipleColumns = 3, // retired; files that hold it are rejected
    PileGroup = 4, // pile cap and pile group exposed
    WidePier = 5, // wide pier in shallow water
};

// The radio button caption of an option ("" for the retired option 3).
std::string PierOptionCaption(PierOption option);
// The option's name in the report's "Pier scour condition: " line.
std::string PierOptionReportName(PierOption option);
// True for the four options a run can compute (1, 2, 4, 5).
bool IsRunnablePierOption(int stored);

// A set of pier options.
class PierOptionSet {
public:
    constexpr PierOptionSet() = default;
    constexpr PierOptionSet(std::initializer_list<PierOption> options)
    {
        for (PierOption option : options)
            m_bits |= bitOf(option);
    }
    constexpr bool contains(PierOption option) const { return (m_bits & bitOf(option)) != 0; }

private:
    // One bit per stored option number; a number outside 0..31 is in no set.
    static constexpr unsigned bitOf(PierOption option)
    {
        const int n = static_cast<int>(option);
        return n >= 0 && n < 32 ? 1u << n : 0u;
    }
    unsigned m_bits = 0;
};

// The four options a run computes.
constexpr PierOptionSet kEveryPierOption
    = { PierOption::NotExposed, PierOption::ExposedFooting, PierOption::PileGroup, PierOption::WidePier };
// The options that compute a single stem on the bed (1 and 5): only they
// honour typed K2 and K4 overrides.
constexpr PierOptionSet kSingleStemOptions = { PierOption::NotExposed, PierOption::WidePier };
// The options with an exposed footing or pile cap (2 and 4).
constexpr PierOptionSet kFootingOptions = { PierOption::ExposedFooting, PierOption::PileGroup };

} // namespace scour
