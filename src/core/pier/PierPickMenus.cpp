/*
 * Defines the four pick menus of the pier window as function-local static tables, built once and
 * returned by reference. Each item holds the text written into its field rather than a number. The
 * chosen value therefore goes through the same parsing and unit handling as a typed one.
 */
#include "pier/PierPickMenus.h"

namespace scour {

const std::vector<PierPickItem>& PierK1PickMenu()
{
    // Round, circular and group of cylinders all write "1". The Methods page reads a K1 of 1.1 as
    // square, 0.9 as sharp and anything else as round, so all three are taken as round.
    static const std::vector<PierPickItem> items = {
        { "Square nose", PierField::K1, "1.1" },
        { "Round nose", PierField::K1, "1" },
        { "Circular cylinder", PierField::K1, "1" },
        { "Sharp nose", PierField::K1, "0.9" },
        { "Group of cylinders", PierField::K1, "1" },
    };
    return items;
}

const std::vector<PierPickItem>& PierK3PickMenu()
{
    // Three bed conditions share 1.1; only the medium and large dunes raise K3.
    static const std::vector<PierPickItem> items = {
        { "Clear-Water Scour", PierField::K3, "1.1" },
        { "Plane Bed and Antidune Flow", PierField::K3, "1.1" },
        { "Small Dune 10'>H>2' (3m>H>0.6m)", PierField::K3, "1.1" },
        { "Medium Dunes 30'>H>10' (9m>H>3m)", PierField::K3, "1.2" },
        { "Large Dunes H>30' (H>9m)", PierField::K3, "1.3" },
    };
    return items;
}

const std::vector<PierPickItem>& FootingK1fPickMenu()
{
    static const std::vector<PierPickItem> items = {
        { "Rectangular", PierField::K1f, "1.1" },
        { "Round", PierField::K1f, "1" },
    };
    return items;
}

const std::vector<PierPickItem>& PileK1pPickMenu()
{
    static const std::vector<PierPickItem> items = {
        { "Cylindrical", PierField::K1p, "1" },
        { "Rectangular", PierField::K1p, "1.1" },
    };
    return items;
}

} // namespace scour
