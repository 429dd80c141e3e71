#pragma once
// Scour in rock by the erodibility index method (Annandale; HEC-18): the
// rock's erodibility index K = Ms Kb Kd Js is compared, depth by depth below
// the bed, with the index that the stream power of the flow at the structure
// requires, Kreq = Pc^1.33. Scour stops at the first depth where
// SF * Kreq < K.
//
// The rock scour window does not convert units: lengths and velocities stay
// in ft and fps or in m and mps, and the unit option only picks the unit
// weight of water and the stream power factor (the stream power is computed
// in kW/m^2 in both systems).

#include "support/AllowedRange.h"
#include "support/Report.h"

#include <string>
#include <vector>

namespace scour {

// The window's fields as typed, and the states of its radio buttons.
struct RockScourText {
    std::string ProjectEd;
    int structure = 1; // 1 abutment, 2 pier
    int shape = 3; // pier shape: 1 circular, 2 square, 3 rectangular
    int unitOption = 1; // 1 English, 2 metric SI
    std::string SkewCB; // skew box text, such as "15: 15° skew"
    std::string SEd; // average energy slope
    std::string REd; // hydraulic radius
    std::string VEd; // average flow velocity
    std::string YMaxEd; // sand bed scour depth
    std::string SFEd = "2";
    std::string MsCB; // rock mass strength number (box text)
    std::string RQDEd; // RQD, per cent
    std::string JnCB; // joint set number (box text)
    std::string JrCB; // joint roughness number (box text)
    std::string JaEd; // joint alteration number
    std::string JsEd; // relative ground structure number

    bool operator==(const RockScourText&) const = default;
};

// The window's "New": every edit field emptied (the safety factor too); the
// box texts and the radio buttons stay.
void ClearRockScourText(RockScourText& text);

// The parsed input. The shape is 3 (rectangular) for an abutment.
struct RockScourInput {
    int structure = 1;
    int shape = 3;
    int unitOption = 1;
    double skew = 0.0; // degrees
    double S = 0.0;
    double R = 0.0;
    double V = 0.0;
    double ymax = 0.0;
    double SF = 0.0;
    double Ms = 0.0;
    double RQD = 0.0;
    double Jn = 0.0;
    double Jr = 0.0;
    double Ja = 0.0;
    double Js = 0.0;
};

// The values the method takes, in English units (the rock scour window's
// lengths and velocities are checked in ft and fps, whatever the option):
// the rock numbers from the smallest to the largest of their pick lists and
// tables (skew 0 to 30 degrees, Ms 0.87 to 280, Jn 1 to 5, Jr 0.5 to 4, Ja
// 0.75 to 18, Js 0.40 to 1.91), RQD 0 to 100 per cent; the slope above 0 and
// at most 1, the hydraulic radius and the sand bed scour depth above 0 and at
// most 1,000 ft, the velocity above 0 and at most 100 fps, the safety factor
// above 0 and at most 100.
struct RockScourRanges {
    AllowedRange skew, S, R, V, ymax, SF, Ms, RQD, Jn, Jr, Ja, Js;
};
const RockScourRanges& rockScourRanges();

// One field of the rock scour reader: the text of the window it reads, the
// member of the numeric input it fills, whether the text is a box's (its
// leading number: a typed number or a list item) or a typed number, the
// member of RockScourRanges with its limits and unit kind, and the name
// that follows "Input Error: ". The table is in the order of reading.
struct RockScourReadField {
    std::string RockScourText::*text = nullptr;
    double RockScourInput::*value = nullptr;
    bool box = false;
    AllowedRange RockScourRanges::*range = nullptr;
    const char* errorName = "";
};
const std::vector<RockScourReadField>& rockScourReadFields();

// Parses the fields in the window's order; the first that fails throws
// "Input Error: " + its name ("Skew angle", "Enegergy slope", ...), and one
// outside its range the same followed by the reason ("Input Error: Rock
// alternation number (-1: it must be from 0.75 to 18)"). The box fields take
// their leading number (a typed number or a list item such as "0.87: Very
// soft rock ..."; an empty box gives 0).
RockScourInput ParseRockScourInput(const RockScourText& text);

// The unit constants of the unit option.
struct RockUnits {
    double waterWeight; // 62.4 lb/ft^3 or 9.8 kN/m^3
    double c; // stream power factor to kW/m^2: 0.01459 or 1
    std::string powerLabel; // "lb/ft/sec" or "KW/m^2"
    std::string lengthLabel; // "ft" or "m"
    std::string velocityLabel; // "fps" or "mps"
};
RockUnits RockUnitsFor(int unitOption);

// Amplification of the approach stream power at the structure at relative
// depth R = ys / ymax (the published curves for circular and square piers,
// and for abutments and rectangular piers by skew: 0, up to 15 and above 15
// degrees). The square pier's curve is unbounded at R = 0 (+infinity).
double StreamPowerAmplification(const RockScourInput& input, double r);

// The scan runs over 52 depths, ys = i ymax / 50 for i = 0..51.
constexpr int kRockScanSteps = 51;

struct RockScourResults {
    double Kb = 0.0; // block size factor RQD / Jn
    double Kd = 0.0; // bond shear strength factor Jr / Ja
    double K = 0.0; // erodibility index of the rock
    double Pa = 0.0; // stream power of the approach flow, kW/m^2
    int step = 0; // the step reported, 0..51
    bool resisted = false; // false: no depth up to 1.02 ymax resists
    double ys = 0.0; // rock scour depth (ft or m)
    double Pc = 0.0; // stream power at the structure at ys, kW/m^2
    double Kreq = 0.0; // required erodibility index Pc^1.33
};

// The run. A negative stream power throws the negative-base error of `Power`.
// The square pier's first step (r = 0) never resists: the stream power there
// is unbounded.
RockScourResults ComputeRockScour(const RockScourInput& input);

// The report of one run: the input echo (with the field texts as typed) and
// the results, unnumbered lines as the "Output" page shows them.
Report RockScourReport(const RockScourText& text, const RockScourInput& input, const RockScourResults& results);

// The window's Run: parse, compute, report. An input error leaves no report.
Report RunRockScour(const RockScourText& text);

} // namespace scour
