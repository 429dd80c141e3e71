#pragma once
// Pier projects shared by the pier tests: one valid text form per option.

#include "pier/PierText.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

namespace pier_test {

using scour::PierField;
using scour::PierOption;
using scour::PierText;

inline PierText makeText(PierOption option, std::initializer_list<std::pair<PierField, const char*>> changes = {})
{
    using F = PierField;
    PierText t;
    t.projectName = "Test pier";
    t.projectNumber = "T-1";
    t.option = option;
    for (auto [f, s] : std::initializer_list<std::pair<F, const char*>> { { F::Y1, "10" }, { F::V1, "6" },
             { F::A, "3" }, { F::L, "20" }, { F::Theta, "0" }, { F::K1, "1.1" }, { F::K3, "1.1" }, { F::D50, "0.03" },
             { F::D95, "0.08" }, { F::Ks, "0.01" }, { F::H1, "1" }, { F::CapW, "8" }, { F::CapL, "24" },
             { F::CapT, "3" }, { F::F, "1.5" }, { F::K1f, "1.1" }, { F::Na, "2" }, { F::NL, "5" }, { F::Sa, "4" },
             { F::SL, "4" }, { F::Pa, "1" }, { F::PL, "1" }, { F::K1p, "1" } })
        t[f] = s;
    if (option == PierOption::PileGroup)
        t[F::H1] = "4";
    for (auto [f, s] : changes)
        t[f] = s;
    return t;
}

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace pier_test
