#pragma once
// Riprap sizing: the median stone size D50 of riprap at an abutment or a
// culvert side wall (HEC-23 design guideline 14: Isbash-type relation with
// the Froude number of the characteristic velocity at the abutment toe) and
// around a pier (HEC-23 design guideline 8, rearranged Isbash equation).
//
// Everything is computed in ft, cfs and fps with g = 32.2 ft/s^2. The text
// forms hold the window fields exactly as typed; the numbers are converted
// when they are read (the unit table of scour/Units.h) and the shown texts
// converted back.

#include "support/AllowedRange.h"
#include "support/Report.h"
#include "support/Units.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace scour {

// The abutment/culvert riprap window, field by field (left overbank, channel,
// right overbank; looking downstream). A blank depth field means the zone is
// absent; a present overbank whose HEC-RAS discharge field is blank takes its
// characteristic velocity as typed (the alternate mode).
struct AbutRipText {
    std::string d0DSLEd, d0DSCEd, d0DSREd; // average flow depth D/S face of bridge
    std::string ComboBox4 = "Vertical"; // left abutment type
    std::string ComboBox5 = "Vertical"; // right abutment type
    std::string QLEd, QCEd, QREd; // HEC-RAS discharge under bridge
    std::string QOLEd, QoCEd, QoREd; // override discharge (optional)
    std::string WBLEd, WBCEd, WBREd; // top flow width under the bridge
    std::string SetbackLEd, SetbackREd; // abutment setback from the channel edge
    std::string VLEd, VREd; // characteristic velocity (input or output)
    std::string DLEd, DREd; // adjusted flow depth (output)
    std::string FrLEd, FrREd; // Froude number (output)
    std::string LRipDEd, RRipDed; // required riprap D50 (output)
    std::string SsEd = "2.65"; // specific gravity of the rock
    UnitOption units = UnitOption::English;
    bool operator==(const AbutRipText&) const = default;
};

// The window's "New": every edit field emptied, the specific gravity back to
// "2.65"; the abutment types and the unit option stay.
void ClearAbutRipText(AbutRipText& text);
// Empties the result fields before a Compute or an import: adjusted depths,
// Froude numbers, stone sizes, and the characteristic velocities of the
// overbanks with a discharge (where a velocity is typed, it is an input).
void ClearAbutRipResults(AbutRipText& text);

enum RiprapZone { kLeftZone = 0, kChannelZone = 1, kRightZone = 2 };

// The numbers of one Compute, in ft, cfs and fps, indexed by RiprapZone.
// Values that are not read stay 0.
struct AbutRipData {
    double Ss = 0.0;
    std::array<bool, 3> present {}; // depth field not blank
    std::array<bool, 3> alternate {}; // overbank with typed velocity (never the channel)
    std::array<bool, 3> vertical {}; // abutment type contains "VERT" (overbanks)
    std::array<double, 3> y {}; // average flow depth
    std::array<double, 3> Q {}; // HEC-RAS discharge
    std::array<double, 3> Qo {}; // override discharge, else Q
    std::array<double, 3> W {}; // top width
    std::array<double, 3> setback {}; // overbanks only
    std::array<double, 3> V {}; // typed velocity of an alternate-mode overbank
};

// The values the riprap windows take, in ft, cfs and fps: beyond them no
// stone size has a meaning. Depths above 0 and at most 1,000 ft; discharges
// from 0 to 10,000,000 cfs; top widths above 0 and at most 100,000 ft;
// setbacks from -100,000 to 100,000 ft; velocities above 0 and at most
// 100 fps; the specific gravity of the rock above 1 and at most 5.
extern const AllowedRange kRiprapDepthRange;
extern const AllowedRange kRiprapDischargeRange;
extern const AllowedRange kRiprapWidthRange;
extern const AllowedRange kRiprapSetbackRange;
extern const AllowedRange kRiprapVelocityRange;
extern const AllowedRange kRiprapSpecificGravityRange;

// A quantity of the abutment/culvert riprap reader: the field of each zone
// (left overbank, channel, right overbank; nullptr where the zone has none),
// the member of AbutRipData it fills, its range (limits and unit kind) and
// the words that follow the zone in its error ("Left overbank" + " " +
// "top flow width under the bridge").
struct AbutRipReadField {
    std::array<std::string AbutRipText::*, 3> text {};
    std::array<double, 3> AbutRipData::*value = nullptr;
    const AllowedRange* range = nullptr;
    const char* errorName = "";
};
// The quantities in the order a zone's fields are read: the depth, then in
// the discharge mode the HEC-RAS discharge, the override discharge (blank:
// the HEC-RAS discharge), the width and the setback; the characteristic
// velocities of the overbanks in the alternate mode come last, after every
// zone.
const std::vector<AbutRipReadField>& abutRipReadFields();

// Reads the fields that this Compute needs. A field that does not parse
// throws "Error in input data!" + "\n" + the field ("Left overbank top flow
// width under the bridge"); a value outside its range the same, followed by
// the reason ("(0 ft: it must be above 0 and at most 100000 ft)"). The
// channel depth is read whenever the channel is present (an overbank's depth
// adjustment needs it); the channel's discharges and width only when neither
// overbank is in the alternate mode.
AbutRipData ParseAbutRip(const AbutRipText& text);

// The flow depth at the abutment adjusted toward the channel depth YC for an
// abutment set back S from the channel edge: YC for S <= 0.0001, Y beyond
// 5 YC, a parabolic blend in between.
double AdjustedFlowDepth(double y, double setback, double yC);

// Characteristic velocities (fps) of the two overbanks in the discharge mode
// ({left, right}; 0 for an overbank that is absent or in the alternate mode).
// With all three zones present and both overbanks in the discharge mode, an
// overbank narrower than 5 channel depths shares the channel's flow.
std::pair<double, double> CharacteristicVelocity(const AbutRipData& d);

struct RiprapStone {
    double froude = 0.0;
    double d50 = 0.0; // ft
};
// Stone size at an abutment for velocity V (fps), adjusted depth Y (ft),
// abutment type and specific gravity SS.
RiprapStone AbutmentRiprapSize(double v, double y, bool vertical, double ss);

struct RiprapOverbank {
    bool present = false;
    bool alternate = false;
    bool depthAdjusted = false; // the adjustment applied (and shown)
    double velocity = 0.0; // fps
    double adjustedDepth = 0.0; // ft
    double froude = 0.0;
    double d50 = 0.0; // ft
};

struct AbutRipResults {
    RiprapOverbank left, right;
    // The output fields that Compute writes, by control name, in window
    // order; fields not listed keep their text.
    std::vector<std::pair<std::string, std::string>> shown;
};

// The window's Compute.
AbutRipResults ComputeAbutmentRiprap(const AbutRipText& text);
// Writes the shown fields of RESULTS into TEXT, as the window does.
void ApplyShownFields(const AbutRipResults& results, AbutRipText& text);

// The pier riprap window.
struct PierRipText {
    std::string VEd; // flow velocity at pier (fps/mps)
    std::string ComboBox1 = "Round-nose"; // pier nose shape
    std::string SsEd = "2.65";
    UnitOption units = UnitOption::English;
    bool operator==(const PierRipText&) const = default;
};

struct PierRipResult {
    double K = 0.0; // 1.5 round-nose, 1.7 rectangular
    double d50 = 0.0; // ft
    std::string RipDEd;
};

// The numbers of the pier riprap window, in fps, in the order read.
struct PierRipNumbers {
    double V = 0.0;
    double Ss = 0.0;
};
// A number of the pier riprap reader: its field, the member it fills, its
// range (limits and unit kind) and the name that follows "Input data
// error!" on a line of its own.
struct PierRipReadField {
    std::string PierRipText::*text = nullptr;
    double PierRipNumbers::*value = nullptr;
    const AllowedRange* range = nullptr;
    const char* errorName = "";
};
const std::vector<PierRipReadField>& pierRipReadFields();

// Round nose (text containing "ROUND" in any case) K = 1.5, rectangular
// ("RECTANG") K = 1.7; D50 = 0.692 (K V)^2 / (Ss - 1) / 2g. A bad number, a
// value outside its range or a shape with neither word throws "Input data
// error!" + "\n" + the field (and the reason for a value out of range).
PierRipResult ComputePierRiprap(const PierRipText& text);

// The report of a riprap computation (unnumbered lines): the abutment or
// culvert window's shown fields after Compute, left and right overbank side
// by side, and the pier window's stone size.
Report AbutmentRiprapReport(const AbutRipText& computed, bool abutment);
Report PierRiprapReport(const PierRipResult& result);

// Items of the type boxes.
extern const std::vector<std::string> kAbutmentTypeItems; // "Vertical", "Spill-through"
extern const std::vector<std::string> kPierNoseItems; // "Round-nose", "Rectangular"

} // namespace scour
