#pragma once
// The pick lists of the rock scour window and the two tables behind its
// pickers: the joint alteration number Ja (by gouge type and joint
// separation) and the relative ground structure number Js (by dip angle of
// the closer spaced joint set and ratio of joint spacing), after Annandale's
// erodibility index tables. A list item's leading number is its value.

#include <string>
#include <vector>

namespace scour {

extern const std::vector<std::string> kSkewItems; // SkewCB
extern const std::vector<std::string> kMsItems; // MsCB
extern const std::vector<std::string> kJnItems; // JnCB
extern const std::vector<std::string> kJrItems; // JrCB
extern const std::vector<std::string> kGougeItems; // GougeCB, 8 rows of the Ja table
extern const std::vector<std::string> kSeparationItems; // SepaCB, 3 columns of the Ja table
// AngCB: the 27 rows of the Js table, then a blank item as the list shows it.
extern const std::vector<std::string> kDipItems;
extern const std::vector<std::string> kSpacingRatioItems; // RatCB, 4 columns of the Js table

// Ja[row - 1][column - 1] and Js[row - 1][column - 1].
extern const double kJaTable[8][3];
extern const double kJsTable[27][4];

struct PickedValue {
    double value = 0.0;
    std::string text; // what the picker writes into its field
};

// The pickers' OK: the leading numbers of the two box texts ("3: ..." or a
// typed "3") give the table row and column. A leading word that is not a
// whole number, or a row or column outside the table (no selection, the blank
// dip item), throws "Error in input gouge data".
PickedValue PickJa(const std::string& gougeText, const std::string& separationText);
PickedValue PickJs(const std::string& dipText, const std::string& ratioText);

} // namespace scour
