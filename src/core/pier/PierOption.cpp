/*
 * Gives each pier option its radio-button caption and its report name from a small constant table
 * searched in order. It also tells which stored option numbers a run can compute.
 */
#include "pier/PierOption.h"

namespace scour {

namespace {

struct OptionNames {
    PierOption option;
    const char* caption;
    const char* reportName;
};

// Each option appears once; the retired option 3 keeps a report name but has an empty caption.
constexpr OptionNames kOptionNames[] = {
    { PierOption::NotExposed, "Option 1 Pier foundation not exposed", "Option 1 Pier foundation not exposed" },
    { PierOption::ExposedFooting, "Option 2 Pier with exposed footing slab or pile cap",
        "Option 2 Pier with exposed footing or pile cap" },
    { PierOption::MultipleColumns, "", "Multiple columns skewed to the flow" },
    { PierOption::PileGroup, "Option 3 Pier with pile cap and pile group exposed",
        "Option 3 Pier with pile cap and pile group exposed" },
    { PierOption::WidePier, "Wide piers in shallow water", "Wide pier in shallow water" },
};

// An option missing from the table, such as one cast from an out-of-range number, yields nullptr.
const OptionNames* namesOf(PierOption option)
{
    for (const auto& n : kOptionNames)
        if (n.option == option)
            return &n;
    return nullptr;
}

} // namespace

std::string PierOptionCaption(PierOption option)
{
    const OptionNames* n = namesOf(option);
    // An option with no table entry gets an empty caption rather than an error.
    return n ? n->caption : "";
}

std::string PierOptionReportName(PierOption option)
{
    const OptionNames* n = namesOf(option);
    return n ? n->reportName : "";
}

bool IsRunnablePierOption(int stored)
{
    // Takes the raw stored number, so a number read from a file can be checked before it is cast
    // to the enum; 3 and every other number give false.
    return stored == 1 || stored == 2 || stored == 4 || stored == 5;
}

} // namespace scour
