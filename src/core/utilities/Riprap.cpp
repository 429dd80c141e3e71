#include "utilities/Riprap.h"

#include "support/Error.h"
#include "support/MathU.h"
#include "support/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace scour {

const std::vector<std::string> kAbutmentTypeItems = { "Vertical", "Spill-through" };
const std::vector<std::string> kPierNoseItems = { "Round-nose", "Rectangular" };

const AllowedRange kRiprapDepthRange { 0.0, 1000.0, true, UnitKind::Length };
const AllowedRange kRiprapDischargeRange { 0.0, 1.0e7, false, UnitKind::Discharge };
const AllowedRange kRiprapWidthRange { 0.0, 1.0e5, true, UnitKind::Length };
const AllowedRange kRiprapSetbackRange { -1.0e5, 1.0e5, false, UnitKind::Length };
const AllowedRange kRiprapVelocityRange { 0.0, 100.0, true, UnitKind::Velocity };
const AllowedRange kRiprapSpecificGravityRange { 1.0, 5.0, true, UnitKind::None };

namespace {

constexpr double kGravity = 32.2; // ft/s^2
constexpr double kZeroSetback = 0.0001; // a setback not above this counts as none

const char* kAbutRipError = "Error in input data!";
const char* kPierRipError = "Input data error!";

// The window's message with the field that stopped the computation on a
// line of its own.
[[noreturn]] void fieldError(const char* message, const std::string& field)
{
    RaiseError(std::string(message) + "\n" + field);
}

// The field's value in internal units; a text that is not a number, or a
// value outside Range, stops with the window's message and the field.
double readNumber(
    const std::string& text, const AllowedRange& range, UnitOption units, const char* message, const std::string& field)
{
    const auto v = ParseDouble(text);
    if (!v)
        fieldError(message, field);
    const double value = *v / unitFactor(range.unit, units);
    if (!range.holds(value))
        fieldError(message, field + " " + range.reason(*v, units));
    return value;
}

bool contains(const std::string& s, const char* word)
{
    return s.find(word) != std::string::npos;
}

const char* const kZoneNames[] = { "Left overbank", "Channel", "Right overbank" };

// The places of the quantities in abutRipReadFields.
enum AbutRipQuantity { kDepth, kDischarge, kOverrideDischarge, kWidth, kSetback, kVelocity };

} // namespace

void ClearAbutRipResults(AbutRipText& text)
{
    for (std::string* result : { &text.DLEd, &text.DREd, &text.FrLEd, &text.FrREd, &text.LRipDEd, &text.RRipDed })
        result->clear();
    // The velocity is a result where the program computes it (an overbank
    // with a discharge); typed for an overbank without one, it stays.
    if (!IsBlank(text.QLEd))
        text.VLEd.clear();
    if (!IsBlank(text.QREd))
        text.VREd.clear();
}

void ClearAbutRipText(AbutRipText& text)
{
    AbutRipText cleared;
    cleared.ComboBox4 = text.ComboBox4;
    cleared.ComboBox5 = text.ComboBox5;
    cleared.units = text.units;
    text = cleared;
}

const std::vector<AbutRipReadField>& abutRipReadFields()
{
    using T = AbutRipText;
    using D = AbutRipData;
    static const std::vector<AbutRipReadField> fields = {
        { { &T::d0DSLEd, &T::d0DSCEd, &T::d0DSREd }, &D::y, &kRiprapDepthRange,
            "average flow depth at the downstream face of the bridge" },
        { { &T::QLEd, &T::QCEd, &T::QREd }, &D::Q, &kRiprapDischargeRange, "HEC-RAS discharge under the bridge" },
        { { &T::QOLEd, &T::QoCEd, &T::QoREd }, &D::Qo, &kRiprapDischargeRange, "override discharge under the bridge" },
        { { &T::WBLEd, &T::WBCEd, &T::WBREd }, &D::W, &kRiprapWidthRange, "top flow width under the bridge" },
        { { &T::SetbackLEd, nullptr, &T::SetbackREd }, &D::setback, &kRiprapSetbackRange, "abutment setback" },
        { { &T::VLEd, nullptr, &T::VREd }, &D::V, &kRiprapVelocityRange, "characteristic velocity" },
    };
    return fields;
}

AbutRipData ParseAbutRip(const AbutRipText& text)
{
    const auto& fields = abutRipReadFields();
    AbutRipData d;
    // Reads quantity Q of zone Z into the data; nothing where the zone has no
    // such field.
    auto read = [&](AbutRipQuantity q, int z) {
        const AbutRipReadField& f = fields[q];
        if (!f.text[z])
            return;
        (d.*f.value)[z] = readNumber(
            text.*f.text[z], *f.range, text.units, kAbutRipError, std::string(kZoneNames[z]) + " " + f.errorName);
    };
    auto blank = [&](AbutRipQuantity q, int z) { return IsBlank(text.*fields[q].text[z]); };

    d.Ss
        = readNumber(text.SsEd, kRiprapSpecificGravityRange, text.units, kAbutRipError, "Specific gravity of the rock");
    for (int z : { kLeftZone, kChannelZone, kRightZone })
        d.present[z] = !blank(kDepth, z);
    for (int z : { kLeftZone, kRightZone })
        d.alternate[z] = d.present[z] && blank(kDischarge, z);

    // The discharges, width and setback of a zone whose velocity comes from
    // its discharges; a blank override discharge is the HEC-RAS discharge.
    auto readDischargeMode = [&](int z) {
        read(kDischarge, z);
        if (blank(kOverrideDischarge, z))
            d.Qo[z] = d.Q[z];
        else
            read(kOverrideDischarge, z);
        read(kWidth, z);
        read(kSetback, z);
    };

    const std::string* types[] = { &text.ComboBox4, nullptr, &text.ComboBox5 };
    for (int z : { kLeftZone, kChannelZone, kRightZone }) {
        if (!d.present[z])
            continue;
        read(kDepth, z);
        if (z == kChannelZone) {
            if (!d.alternate[kLeftZone] && !d.alternate[kRightZone])
                readDischargeMode(z);
            continue;
        }
        d.vertical[z] = contains(UpperCase(*types[z]), "VERT");
        if (!d.alternate[z])
            readDischargeMode(z);
    }
    for (int z : { kLeftZone, kRightZone })
        if (d.alternate[z])
            read(kVelocity, z);
    return d;
}

double AdjustedFlowDepth(double y, double setback, double yC)
{
    if (setback <= kZeroSetback)
        return yC;
    if (setback <= 5.0 * yC) {
        const double e = 5.0 * yC - setback;
        return y + e * e * (yC - y) / (25.0 * yC * yC);
    }
    return y;
}

std::pair<double, double> CharacteristicVelocity(const AbutRipData& d)
{
    const bool discharge[3] = { d.present[kLeftZone] && !d.alternate[kLeftZone], d.present[kChannelZone],
        d.present[kRightZone] && !d.alternate[kRightZone] };
    auto area = [&](int z) { return d.y[z] * d.W[z]; };
    auto own = [&](int z) { return d.Qo[z] / area(z); };
    // The overbank together with the channel.
    auto shared = [&](int z) { return (d.Qo[z] + d.Qo[kChannelZone]) / (area(z) + area(kChannelZone)); };

    double vL = 0.0;
    double vR = 0.0;
    if (d.present[kLeftZone] && d.present[kChannelZone] && d.present[kRightZone] && discharge[kLeftZone]
        && discharge[kRightZone]) {
        const double yC = d.y[kChannelZone];
        const double rL = d.W[kLeftZone] / yC;
        const double rR = d.W[kRightZone] / yC;
        if (rL <= 5.0 && rR <= 5.0) {
            vL = vR = (d.Qo[kLeftZone] + d.Qo[kChannelZone] + d.Qo[kRightZone])
                / (area(kLeftZone) + area(kChannelZone) + area(kRightZone));
        } else {
            vL = rL > 5.0 ? own(kLeftZone) : shared(kLeftZone);
            vR = rR > 5.0 ? own(kRightZone) : shared(kRightZone);
        }
    } else {
        if (discharge[kLeftZone])
            vL = own(kLeftZone);
        if (discharge[kRightZone])
            vR = own(kRightZone);
    }
    return { vL, vR };
}

RiprapStone AbutmentRiprapSize(double v, double y, bool vertical, double ss)
{
    RiprapStone s;
    s.froude = v / std::sqrt(kGravity * y);
    const double fr2 = s.froude * s.froude;
    if (s.froude <= 0.8) {
        const double k = vertical ? 1.02 : 0.89;
        s.d50 = k * y / (ss - 1.0) * fr2;
    } else {
        const double k = vertical ? 0.69 : 0.61;
        s.d50 = k * y / (ss - 1.0) * Power(fr2, 0.14);
    }
    return s;
}

AbutRipResults ComputeAbutmentRiprap(const AbutRipText& text)
{
    const AbutRipData d = ParseAbutRip(text);
    const auto [vL, vR] = CharacteristicVelocity(d);
    const double length = unitFactor(UnitKind::Length, text.units);
    const double velocity = unitFactor(UnitKind::Velocity, text.units);

    AbutRipResults results;
    struct Side {
        int zone;
        double computedV;
        RiprapOverbank* out;
        const char *V, *D, *Fr, *D50;
    };
    const Side sides[2] = { { kLeftZone, vL, &results.left, "VLEd", "DLEd", "FrLEd", "LRipDEd" },
        { kRightZone, vR, &results.right, "VREd", "DREd", "FrREd", "RRipDed" } };
    // Velocities first, then depths, Froude numbers and sizes, the order in
    // which the window fills its fields.
    for (const Side& s : sides) {
        RiprapOverbank& o = *s.out;
        o.present = d.present[s.zone];
        o.alternate = d.alternate[s.zone];
        if (!o.present)
            continue;
        o.velocity = o.alternate ? d.V[s.zone] : s.computedV;
        if (!o.alternate)
            results.shown.emplace_back(s.V, FormatNumber(10, 2, o.velocity * velocity));
    }
    for (const Side& s : sides) {
        RiprapOverbank& o = *s.out;
        if (!o.present)
            continue;
        o.adjustedDepth = d.y[s.zone];
        if (d.present[kChannelZone] && !o.alternate) {
            o.adjustedDepth = AdjustedFlowDepth(d.y[s.zone], d.setback[s.zone], d.y[kChannelZone]);
            o.depthAdjusted = true;
            results.shown.emplace_back(s.D, FormatNumber(10, 3, o.adjustedDepth * length));
        }
    }
    for (const Side& s : sides) {
        RiprapOverbank& o = *s.out;
        if (!o.present)
            continue;
        const RiprapStone stone = AbutmentRiprapSize(o.velocity, o.adjustedDepth, d.vertical[s.zone], d.Ss);
        o.froude = stone.froude;
        o.d50 = stone.d50;
        results.shown.emplace_back(s.Fr, FormatNumber(10, 4, o.froude));
        results.shown.emplace_back(s.D50, FormatNumber(10, 3, o.d50 * length));
    }
    return results;
}

void ApplyShownFields(const AbutRipResults& results, AbutRipText& text)
{
    for (const auto& [name, value] : results.shown) {
        std::string* field = name == "VLEd" ? &text.VLEd
            : name == "VREd"                ? &text.VREd
            : name == "DLEd"                ? &text.DLEd
            : name == "DREd"                ? &text.DREd
            : name == "FrLEd"               ? &text.FrLEd
            : name == "FrREd"               ? &text.FrREd
            : name == "LRipDEd"             ? &text.LRipDEd
            : name == "RRipDed"             ? &text.RRipDed
                                            : nullptr;
        if (field)
            *field = value;
    }
}

const std::vector<PierRipReadField>& pierRipReadFields()
{
    static const std::vector<PierRipReadField> fields = {
        { &PierRipText::VEd, &PierRipNumbers::V, &kRiprapVelocityRange, "Flow velocity at the pier" },
        { &PierRipText::SsEd, &PierRipNumbers::Ss, &kRiprapSpecificGravityRange, "Specific gravity of the rock" },
    };
    return fields;
}

PierRipResult ComputePierRiprap(const PierRipText& text)
{
    PierRipResult r;
    PierRipNumbers n;
    for (const PierRipReadField& f : pierRipReadFields())
        n.*f.value = readNumber(text.*f.text, *f.range, text.units, kPierRipError, f.errorName);
    const double v = n.V;
    const double ss = n.Ss;
    const std::string shape = UpperCase(text.ComboBox1);
    if (contains(shape, "ROUND"))
        r.K = 1.5;
    else if (contains(shape, "RECTANG"))
        r.K = 1.7;
    else
        fieldError(kPierRipError, "Pier nose shape");
    const double kv = r.K * v;
    r.d50 = 0.692 * kv * kv / (ss - 1.0) / (2.0 * kGravity);
    r.RipDEd = FormatNumber(10, 3, r.d50 * unitFactor(UnitKind::Length, text.units));
    return r;
}

namespace {

std::string riprapRow(const std::string& label, const std::string& left, const std::string& right)
{
    std::string line = PadRight(label, 50) + PadLeft(left, 16) + PadLeft(right, 16);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

} // namespace

Report AbutmentRiprapReport(const AbutRipText& t, bool abutment)
{
    Report report;
    report.raw(abutment ? "Abutment Riprap Design" : "Culvert Riprap Design");
    report.raw(std::string("Unit option: ") + (t.units == UnitOption::English ? "English" : "Metric SI"));
    report.raw(riprapRow("", "Left Overbank", "Right Overbank"));
    report.raw(riprapRow("Characteristic average flow velocity (fps/mps):", t.VLEd, t.VREd));
    report.raw(riprapRow("Adjusted flow depth (ft/m):", t.DLEd, t.DREd));
    report.raw(riprapRow("Froude Number:", t.FrLEd, t.FrREd));
    report.raw(riprapRow("Required Riprap D50 (ft/m):", t.LRipDEd, t.RRipDed));
    return report;
}

Report PierRiprapReport(const PierRipResult& result)
{
    Report report;
    report.raw("Required D50 (ft/m): " + result.RipDEd);
    return report;
}

} // namespace scour
