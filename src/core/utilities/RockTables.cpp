/*
 * Defines the rock scour window's pick lists, the Ja and Js tables, and the two pickers that turn
 * a pair of box texts into one table cell. Each picker reads the leading whole number of each text
 * as a 1-based row or column and checks it against the table's size before it indexes. It returns
 * the cell's value together with the text the picker writes into its field.
 */
#include "utilities/RockTables.h"

#include "support/Error.h"
#include "support/NumberText.h"

namespace scour {

// The number before each item's colon is what the parsers take as the value. The words after it
// are only shown.
const std::vector<std::string> kSkewItems = { "0: No skew", "15: 15° skew", "30: 30° skew " };

const std::vector<std::string> kMsItems = {
    "0.87: Very soft rock Qu<1.7 Mpa",
    "1.86: Very soft rock 1.7<Qu<3.3 Mpa",
    "3.95: Soft rock 3.3<Qu<6.6 Mpa",
    "8.39: Soft rock 6.6<Qu<13.2 Mpa",
    "17.7: Hard rock 13.2<Qu<26.4 Mpa",
    "35.0: Very hard rock 26.4<Qu<53.0 Mpa",
    "70.0: Very hard rock 53.0<Qu<106.0 Mpa ",
    "280.0: Extreme hard rock  Qu>212 Mpa",
};

const std::vector<std::string> kJnItems = {
    "1.00: Intact, no or few joints/fissures",
    "1.22: One joint/fissure set",
    "1.50: One joint/fissure sets plus random",
    "1.83: Two joint/fissure sets",
    "2.24: Two joint/fissure sets plus random",
    "2.73: Three joint/fissure sets",
    "3.34: Three joint/fissure sets plus random",
    "4.09: Four joint/fissure sets",
    "5.00: Multiple joint/fissure sets",
};

const std::vector<std::string> kJrItems = {
    "4.0: Tight or closing discontinuous joints",
    "3.0: Tight or closing rough or irregular, undulating joint",
    "2.0: Tight or closing smooth undulating joint",
    "1.5: Tight or closing slickensided undulating joint",
    "1.5: Tight or closing rough or irregular, planar joint",
    "1.0: Tight or closing smooth planar joint",
    "0.5: Tight or closing slickensided planar",
    "1.0: Open and reamin open joints",
};

const std::vector<std::string> kGougeItems = {
    "1: Tightly healed, hard, non-softening impermeable filling",
    "2: Unaltered joint walls, surface staining only",
    "3: Slightly altered, non-softening, non-cohesive rock mineral or crushed rock filling",
    "4: Non-softening, slightly clayey non-cohesive filling",
    "5: Non-softening, strongly over-consolidated clay mineral filling",
    "6: Softening or low friction clay mineral coatings and small quantities of swelling clays",
    "7: Softening moderately over-consolidated clay mineral filling",
    "8: Shattered or micro-shattered (swelling) clay gouge",
};

const std::vector<std::string> kSeparationItems = {
    "1: Smaller than 1.0 mm - Joint walls effectively in contact",
    "2: 1.0 to 5.0 mm - Joint walls come into contact after approximately 100 mm shear",
    "3:  Larget than 5.0 mm - Joint walls do not come into contact at all upon shear ",
};

const std::vector<std::string> kDipItems = {
    "1: 90°",
    "2: 89° in flow direction",
    "3: 85° in flow direction",
    "4: 80° in flow direction",
    "5: 70° in flow direction",
    "6: 60° in flow direction",
    "7: 50° in flow direction",
    "8: 40° in flow direction",
    "9: 30° in flow direction",
    "10: 20° in flow direction",
    "11: 10° in flow direction",
    "12: 5° in flow direction",
    "13: 1° in flow direction",
    "14: 0°",
    "15: -1° against flow direction",
    "16: -5° against flow direction",
    "17: -10° against flow direction",
    "18: -20° against flow direction",
    "19: -30° against flow direction",
    "20: -40° against flow direction",
    "21: -50° against flow direction",
    "22: -60° against flow direction",
    "23: -70° against flow direction",
    "24: -80° against flow direction",
    "25: -85° against flow direction",
    "26: -89° against flow direction",
    "27: -90",
    "",
};

const std::vector<std::string> kSpacingRatioItems = { "1: 1 to 1", "2: 1 to 2", "3: 1 to 4", "4: 1 to 8" };

// Rows follow kGougeItems (8) and columns follow kSeparationItems (3). For example, gouge "3: ..."
// with separation "2: ..." picks kJaTable[2][1], which is 2.
const double kJaTable[8][3] = {
    { 0.75, 0.75, 0.75 },
    { 1, 1, 1 },
    { 2, 2, 4 },
    { 3, 6, 10 },
    { 3, 6, 10 },
    { 4, 8, 13 },
    { 4, 8, 13 },
    { 5, 10, 18 },
};

// Rows follow the first 27 items of kDipItems, and columns follow kSpacingRatioItems. For example,
// dip "1: 90°" with ratio "4: 1 to 8" picks kJsTable[0][3], which is 1.26.
const double kJsTable[27][4] = {
    { 1.14, 1.20, 1.24, 1.26 },
    { 0.78, 0.71, 0.65, 0.61 },
    { 0.73, 0.66, 0.61, 0.57 },
    { 0.67, 0.60, 0.55, 0.52 },
    { 0.56, 0.50, 0.46, 0.43 },
    { 0.50, 0.46, 0.42, 0.40 },
    { 0.49, 0.46, 0.43, 0.41 },
    { 0.53, 0.49, 0.46, 0.45 },
    { 0.63, 0.59, 0.55, 0.53 },
    { 0.84, 0.77, 0.71, 0.67 },
    { 1.25, 1.10, 0.98, 0.90 },
    { 1.39, 1.23, 1.09, 1.01 },
    { 1.50, 1.33, 1.19, 1.10 },
    { 1.14, 1.09, 1.05, 1.02 },
    { 0.78, 0.85, 0.90, 0.94 },
    { 0.73, 0.79, 0.84, 0.88 },
    { 0.67, 0.72, 0.78, 0.81 },
    { 0.56, 0.62, 0.66, 0.69 },
    { 0.50, 0.55, 0.58, 0.60 },
    { 0.49, 0.52, 0.55, 0.57 },
    { 0.53, 0.56, 0.59, 0.61 },
    { 0.63, 0.68, 0.71, 0.73 },
    { 0.84, 0.91, 0.97, 1.01 },
    { 1.26, 1.41, 1.53, 1.61 },
    { 1.39, 1.55, 1.69, 1.77 },
    { 1.50, 1.68, 1.82, 1.91 },
    { 1.14, 1.20, 1.24, 1.26 },
};

namespace {

// The table index of a picker box text, 1-based; throws unless it lies in
// 1..count.
int pickIndex(std::string text, int count)
{
    // Turning the colon into a blank makes the number of "3: Slightly altered ..." a word of its
    // own, so a list item and a typed "3" read alike.
    ReplaceAll(":", " ", text);
    int index = 0;
    try {
        // A failure that WordAsInteger reports as an Error is rethrown as the pickers' own
        // message. A leading word that is not a whole number therefore fails the same way as an
        // index out of range.
        index = WordAsInteger(text, 1);
    } catch (const Error&) {
        RaiseError("Error in input gouge data");
    }
    // Row 0, or one past the table (such as 9 for the gouge list), is rejected here, before any
    // array access.
    if (index < 1 || index > count)
        RaiseError("Error in input gouge data");
    return index;
}

PickedValue picked(double value)
{
    // The value stays as it is in the table. Only the text written into the field goes through
    // FormatNumber with the arguments 10 and 2.
    return { value, FormatNumber(10, 2, value) };
}

} // namespace

PickedValue PickJa(const std::string& gougeText, const std::string& separationText)
{
    // Both indices are checked before the table is read. The "- 1" turns the 1-based picks into
    // array indices.
    const int row = pickIndex(gougeText, 8);
    const int column = pickIndex(separationText, 3);
    return picked(kJaTable[row - 1][column - 1]);
}

PickedValue PickJs(const std::string& dipText, const std::string& ratioText)
{
    const int row = pickIndex(dipText, 27);
    const int column = pickIndex(ratioText, 4);
    return picked(kJsTable[row - 1][column - 1]);
}

} // namespace scour
