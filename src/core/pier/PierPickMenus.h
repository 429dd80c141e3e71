#pragma once
// The pick menus of the pier window: each item writes a fixed factor text
// into its field, which the run then parses like a typed value.

#include "pier/PierText.h"

#include <vector>

namespace scour {

struct PierPickItem {
    const char* caption; // the menu item
    PierField field; // the field it fills
    const char* text; // the text written into the field
};

// "Pick K1": nose shapes of the pier stem (K1).
const std::vector<PierPickItem>& PierK1PickMenu();
// "Pick K3": bed conditions (K3).
const std::vector<PierPickItem>& PierK3PickMenu();
// "Pick" beside the footing/pile cap shape factor (K1f).
const std::vector<PierPickItem>& FootingK1fPickMenu();
// "Pick" beside the pile shape factor (K1p).
const std::vector<PierPickItem>& PileK1pPickMenu();

} // namespace scour
