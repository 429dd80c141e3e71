#pragma once
// The numeric form of a pier project, parsed from its text form before every
// run and save. Lengths are in feet and velocities in feet per second, angles
// in degrees; factors are dimensionless. A length or velocity typed under the
// metric unit option is divided by its unit kind's factor (unitFactor).

#include "pier/PierText.h"

#include <vector>

namespace scour {

struct PierInput {
    PierOption option = PierOption::NotExposed;
    UnitOption unitOption = UnitOption::English;
    // Overrides that the computation honours: the K2 and K4 fields count only
    // in the single-stem options 1 and 5. Options 2 and 4 always compute K2
    // and K4 (their foundation components have no override either).
    bool K2Override = false;
    bool K4Override = false;

    double y1 = 0; // flow depth at the upstream face of the pier
    double V1 = 0; // velocity at the pier nose
    double a = 0; // pier stem width, normal to the centre line
    double L = 0; // pier stem length, along the centre line
    double theta = 0; // angle of attack, degrees, >= 0
    double K1 = 0; // nose shape factor as entered
    double K2 = 0; // override of the angle of attack factor
    double K3 = 0; // bed condition factor
    double K4 = 0; // override of the armoring factor
    double D50 = 0; // median bed grain size (wide pier: the KsEd value)
    double D95 = 0; // 95 % finer bed grain size
    double ks = 0; // option 2: bed grain roughness (normally D84)

    // Footing or pile cap (options 2 and 4).
    double h1 = 0; // top of footing/pile cap above the bed (negative below it)
    double apc = 0; // width
    double Lpc = 0; // length
    double T = 0; // thickness
    double f = 0; // front edge of the footing to the front of the stem
    double K1f = 0; // nose shape factor of the footing or cap

    // Pile group (option 4).
    int Na = 0; // pile columns across the pier width
    int NL = 0; // pile rows along the pier length
    double Sa = 0; // spacing across the width (7 Pa for a single column)
    double SL = 0; // spacing along the length
    double Pa = 0; // pile size across the width
    double PL = 0; // pile size along the length
    double K1p = 0; // pile nose shape factor
};

// How a field is read: always, or only with a typed K2 or K4 override, or
// only without a typed K4 (the grain sizes that compute K4).
enum class PierReadWhen { Always, K2Override, K4Override, NoK4Override };

// One step of the pier reader: the field of the text form, the member of
// the numeric form it fills (a number, or a whole number for the pile
// counts), the options under which it is read and when. Its unit kind and
// its error name come from the field table (PierFieldInfoOf). A field read
// into different members under different options (KsEd: the bed roughness
// of option 2, the stream bed D50 of the wide pier) has one step per
// member, each in its own place of the order.
struct PierReadStep {
    PierField field = PierField::Y1;
    double PierInput::*number = nullptr;
    int PierInput::*count = nullptr; // a whole number not below 0
    PierOptionSet options = kEveryPierOption;
    PierReadWhen when = PierReadWhen::Always;
    bool magnitude = false; // the angle of attack is read without its sign
};

// The steps in the order the reader takes them: y1, V1, a, L, theta, [K2],
// K1, K3, then K4 or D50 and D95, then the footing or pile group fields, and
// for the wide pier the KsEd value as D50.
const std::vector<PierReadStep>& PierReadOrder();

// Parses the fields the option uses into Input, step by step of
// PierReadOrder. The first field that is not a number (a whole number for
// the pile counts) throws "Input data error: " + its name; the fields parsed
// before it are already stored, the others keep their values. Fields the
// option does not use keep their values too. A single pile column takes
// seven pile widths as its spacing across the width.
void ReadPierInput(const PierText& text, PierInput& input);

} // namespace scour
