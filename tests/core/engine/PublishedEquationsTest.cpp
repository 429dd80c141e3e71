// Scour depths worked out by hand from the equations FHWA publishes in
// HEC-18, "Evaluating Scour at Bridges" (4th edition 2001, 5th edition 2012),
// and compared with what a run computes from the same input texts.
//
// The expected values come from the comments beside each case, not from this
// program: every step is written out with its intermediate numbers, rounded to
// five significant figures, and the result to four. A relative tolerance of
// 1e-3 covers that rounding.

#include "pier/PierCompute.h"
#include "pier/PierText.h"
#include "scour/ProjectReader.h"
#include "scour/ScourProjectText.h"
#include "scour/engine/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace scour {
namespace {

constexpr double RelativeTolerance = 1e-3;
constexpr double FootInMetres = 0.3048;

void expectClose(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, RelativeTolerance * std::fabs(expected)) << what;
}

// ---- Pier scour ------------------------------------------------------------
//
// HEC-18 pier scour equation (CSU; 4th ed. ch. 6, 5th ed. ch. 7):
//   ys / y1 = 2.0 K1 K2 K3 K4 (a / y1)^0.65 Fr1^0.43,   Fr1 = V1 / (g y1)^0.5
//   K2 = (cos θ + (L/a) sin θ)^0.65, with L/a not above 12;
//   K1 = 1.0 when θ exceeds 5 degrees (the angle then dominates the shape);
//   K4 = 1.0 when D50 < 2 mm or D95 < 20 mm, else
//     K4 = 0.4 VR^0.15 (at least 0.4),  VR = (V1 - Vi50) / (Vc50 - Vi95),
//     Vix = 0.645 (Dx / a)^0.053 Vcx,   Vcx = 11.17 y1^(1/6) Dx^(1/3) (English).
// g = 32.2 ft/s²; in SI HEC-18 takes g = 9.81 m/s². The program converts SI
// input to feet and uses 32.2 ft/s² = 9.815 m/s², which changes Fr1 by
// 0.02 % and ys by 0.01 %: within the tolerance.

struct PierCase {
    const char* name;
    UnitOption units;
    const char *y1, *V1, *a, *L, *theta, *K1, *K3, *D50, *D95; // as typed, in the case's units
    double Fr1, K1prime, K2, K4;
    double ys; // in the case's units
};

const PierCase PierCases[] = {
    // Round-nosed pier aligned with the flow over sand, English units:
    // y1 = 10 ft, V1 = 8 fps, a = 4 ft, L = 40 ft, θ = 0, K1 = 1.0, K3 = 1.1
    // (clear water, plane bed), D50 = 0.002 ft (0.6 mm) so K4 = 1.0.
    //   Fr1 = 8 / (32.2 × 10)^0.5 = 8 / 17.944 = 0.44582;  Fr1^0.43 = 0.70654
    //   K2 = (cos 0 + 10 sin 0)^0.65 = 1.0
    //   (a/y1)^0.65 = 0.4^0.65 = 0.55124
    //   ys/y1 = 2.0 × 1.0 × 1.0 × 1.1 × 1.0 × 0.55124 × 0.70654 = 0.85684
    //   ys = 8.568 ft
    { "round nose aligned", UnitOption::English, "10", "8", "4", "40", "0", "1.0", "1.1", "0.002", "0.005", 0.4458, 1.0,
        1.0, 1.0, 8.568 },

    // Square-nosed wall pier 10 degrees to the flow, English units:
    // y1 = 8 ft, V1 = 6 fps, a = 2.5 ft, L = 40 ft (L/a = 16, limited to 12),
    // θ = 10°, K1 typed 1.1 but taken as 1.0 (θ > 5°), K3 = 1.1, fine bed.
    //   Fr1 = 6 / (32.2 × 8)^0.5 = 6 / 16.050 = 0.37383;  Fr1^0.43 = 0.65501
    //   K2 = (cos 10° + 12 sin 10°)^0.65 = (0.98481 + 12 × 0.17365)^0.65
    //      = 3.0686^0.65 = 2.0726
    //   (a/y1)^0.65 = 0.3125^0.65 = 0.46952
    //   ys/y1 = 2.0 × 1.0 × 2.0726 × 1.1 × 1.0 × 0.46952 × 0.65501 = 1.4023
    //   ys = 11.22 ft
    { "square nose at 10 degrees, L/a limited", UnitOption::English, "8", "6", "2.5", "40", "10", "1.1", "1.1", "0.002",
        "0.005", 0.3738, 1.0, 2.073, 1.0, 11.22 },

    // Square-nosed pier aligned with the flow, SI units:
    // y1 = 3.0 m, V1 = 2.5 m/s, a = 1.5 m, L = 12 m, θ = 0, K1 = 1.1, K3 = 1.1,
    // D50 = 0.5 mm, D95 = 1 mm so K4 = 1.0.
    //   Fr1 = 2.5 / (9.81 × 3.0)^0.5 = 2.5 / 5.4249 = 0.46083;  Fr1^0.43 = 0.71668
    //   K2 = 1.0 (aligned)
    //   (a/y1)^0.65 = 0.5^0.65 = 0.63728
    //   ys/y1 = 2.0 × 1.1 × 1.0 × 1.1 × 1.0 × 0.63728 × 0.71668 = 1.1053
    //   ys = 3.316 m
    { "square nose aligned, SI", UnitOption::Metric, "3.0", "2.5", "1.5", "12", "0", "1.1", "1.1", "0.0005", "0.001",
        0.4608, 1.1, 1.0, 1.0, 3.316 },

    // Square-nosed pier at 5 degrees on an armouring gravel bed, English
    // units: y1 = 10 ft, V1 = 6 fps, a = 3 ft, L = 30 ft, θ = 5° (not above
    // 5°, so K1 = 1.1 stays), K3 = 1.1, D50 = 0.03 ft (9.1 mm), D95 = 0.08 ft
    // (24 mm): both limits are passed, K4 comes from the velocity ratio.
    //   Fr1 = 6 / (32.2 × 10)^0.5 = 6 / 17.944 = 0.33437;  Fr1^0.43 = 0.62434
    //   K2 = (cos 5° + 10 sin 5°)^0.65 = (0.99619 + 10 × 0.087156)^0.65
    //      = 1.8678^0.65 = 1.5009
    //   y1^(1/6) = 1.4678;  D50^(1/3) = 0.31072;  D95^(1/3) = 0.43089
    //   Vc50 = 11.17 × 1.4678 × 0.31072 = 5.0944 fps
    //   Vc95 = 11.17 × 1.4678 × 0.43089 = 7.0645 fps
    //   Vi50 = 0.645 × (0.03/3)^0.053 × 5.0944 = 0.645 × 0.78343 × 5.0944 = 2.5743 fps
    //   Vi95 = 0.645 × (0.08/3)^0.053 × 7.0645 = 0.645 × 0.82523 × 7.0645 = 3.7603 fps
    //   VR = (6 - 2.5743) / (5.0944 - 3.7603) = 3.4257 / 1.3341 = 2.5678
    //   K4 = 0.4 × 2.5678^0.15 = 0.4 × 1.1520 = 0.46078
    //   (a/y1)^0.65 = 0.3^0.65 = 0.45722
    //   ys/y1 = 2.0 × 1.1 × 1.5009 × 1.1 × 0.46078 × 0.45722 × 0.62434 = 0.47775
    //   ys = 4.778 ft
    { "square nose at 5 degrees, armouring bed", UnitOption::English, "10", "6", "3", "30", "5", "1.1", "1.1", "0.03",
        "0.08", 0.3344, 1.1, 1.501, 0.4608, 4.778 },
};

// A single-stem pier (option 1) with the computed K2 and K4, run as the pier
// window's Run and `scour results` run it: text form, option flags, numeric
// form, computation.
TEST(PublishedEquations, PierScourByTheCsuEquation)
{
    for (const PierCase& c : PierCases) {
        SCOPED_TRACE(c.name);
        using F = PierField;
        PierText text;
        text.projectName = c.name;
        text.option = PierOption::NotExposed;
        text.unitOption = c.units;
        for (auto [field, value] : { std::pair { F::Y1, c.y1 }, { F::V1, c.V1 }, { F::A, c.a }, { F::L, c.L },
                 { F::Theta, c.theta }, { F::K1, c.K1 }, { F::K3, c.K3 }, { F::D50, c.D50 }, { F::D95, c.D95 } })
            text[field] = value;
        ApplyPierOption(text);
        PierInput input;
        ReadPierInput(text, input);
        const PierResults r = ComputePier(input);

        const double lengthFactor = c.units == UnitOption::Metric ? FootInMetres : 1.0;
        expectClose(r.Fr1, c.Fr1, "Fr1");
        expectClose(r.K1prime, c.K1prime, "K1");
        expectClose(r.K2, c.K2, "K2");
        expectClose(r.K4, c.K4, "K4");
        expectClose(r.ys * lengthFactor, c.ys, "ys");
    }
}

// ---- Contraction scour -------------------------------------------------------
//
// HEC-18 (4th ed. ch. 5, 5th ed. ch. 6), English units:
//   critical velocity   Vc = 11.17 y1^(1/6) D50^(1/3); live bed when V1 > Vc;
//   clear water (Laursen)        y2 = (0.0077 Q2² / (Dm^(2/3) W2²))^(3/7), Dm = 1.25 D50;
//   live bed (modified Laursen)  y2 = y1 (Q2/Q1)^(6/7) (W1/W2)^k1;
//   scour depth                  ys = y2 - y0.
//
// Where the engine's equations are HEC-18's:
// - The engine works per zone with the unit discharge q2. Where neither
//   abutment has a short setback, the channel's characteristic velocity is
//   Q2 / (y0 W2) and q2 = y0 V2 = Q2 / W2; a long setback overbank likewise
//   takes its own Q2 / (y0 W2). Its clear-water depth by Laursen's method,
//   (0.0077 q2² / (1.25 D50)^(2/3))^(3/7), is then HEC-18's equation.
// - Its live-bed depth is y1 (q2/q1)^k2 with q1 = Q1/W1, which is
//   y1 (Q2/Q1)^k2 (W1/W2)^k2. It is HEC-18's equation with k2 given as k1
//   where the zone keeps its discharge (Q2 = Q1), and with k2 given as 6/7
//   where the bridge keeps the approach width (W1 = W2).
// - The approach critical velocity is HEC-18's, and with Laursen's method the
//   program decides live bed when V1 exceeds it.
// The cases below are built so: long setbacks (the abutments stand at the edge
// of the flow under the bridge, farther from the bank than 5 y0 of the channel
// and than 3/4 of the overbank's approach width), and no pressure flow.

struct ContractionCase {
    const char* name;
    ZoneIndex zone;
    // The zone's approach and bridge section, as typed (ft, cfs).
    const char *Q1, *W1, *y1, *D50;
    const char *Q2, *W2, *A2, *D50bridge;
    const char* scourType; // "" when the program decides
    const char* k2; // "" when the program computes it
    double Vc1;
    bool liveBed;
    double y2, ys;
};

const ContractionCase ContractionCases[] = {
    // Channel, clear water, gravel bed; the channel keeps its discharge
    // through the bridge opening, which narrows it from 120 to 70 ft.
    // Approach: Q1 = 4000 cfs, W1 = 120 ft, y1 = 8 ft, D50 = 0.03 ft.
    //   V1 = 4000 / (120 × 8) = 4.1667 fps
    //   Vc = 11.17 × 8^(1/6) × 0.03^(1/3) = 11.17 × 1.4142 × 0.31072 = 4.908 fps
    //   V1 < Vc: clear water.
    // Bridge: Q2 = 4000 cfs, W2 = 70 ft, y0 = 560 / 70 = 8.0 ft, D50 = 0.03 ft.
    //   Dm = 1.25 × 0.03 = 0.0375 ft;  Dm^(2/3) = 0.11204
    //   Q2² / W2² = (4000 / 70)² = 57.143² = 3265.3
    //   y2 = (0.0077 × 3265.3 / 0.11204)^(3/7) = 224.41^(3/7) = 10.18 ft
    //   ys = 10.176 - 8.0 = 2.176 ft
    { "channel, clear water", ZoneIndex::Channel, "4000", "120", "8", "0.03", "4000", "70", "560", "0.03", "", "",
        4.908, false, 10.18, 2.176 },

    // Left overbank, clear water, fine sand. The grassed overbank is declared
    // clear water by the user. (The bridge values are those of a worked case
    // computed independently: y2 = 14.80 ft, ys = 3.91 ft.)
    // Approach: Q1 = 3994 cfs, W1 = 150 ft, y1 = 8 ft, D50 = 0.00164 ft.
    //   Vc = 11.17 × 8^(1/6) × 0.00164^(1/3) = 11.17 × 1.4142 × 0.11793 = 1.863 fps
    // Bridge: Q2 = 3994 cfs, W2 = 119 ft, y0 = 1295.6 / 119 = 10.887 ft, D50 = 0.00164 ft.
    //   Dm = 1.25 × 0.00164 = 0.00205 ft;  Dm^(2/3) = 0.016137
    //   Q2² / W2² = (3994 / 119)² = 33.563² = 1126.5
    //   y2 = (0.0077 × 1126.5 / 0.016137)^(3/7) = 537.52^(3/7) = 14.80 ft
    //   ys = 14.797 - 10.887 = 3.909 ft
    { "left overbank, clear water", ZoneIndex::Left, "3994", "150", "8", "0.00164", "3994", "119", "1295.6", "0.00164",
        "Clear Water", "", 1.863, false, 14.80, 3.909 },

    // Channel, live bed, fine sand; the channel keeps its discharge
    // (Q2 = Q1), the bridge narrows it from 150 to 110 ft. k1 = 0.69, HEC-18's
    // value for bed material mostly in suspension: V* = (g y1 S)^0.5
    // = (32.2 × 10 × 0.001)^0.5 = 0.567 fps against a fall velocity of about
    // 0.135 fps for 0.3 mm sand, V*/ω = 4.2 > 2. It is given as k2.
    // Approach: Q1 = 6000 cfs, W1 = 150 ft, y1 = 10 ft, D50 = 0.001 ft.
    //   V1 = 6000 / (150 × 10) = 4.0 fps
    //   Vc = 11.17 × 10^(1/6) × 0.001^(1/3) = 11.17 × 1.4678 × 0.1 = 1.640 fps
    //   V1 > Vc: live bed.
    // Bridge: Q2 = 6000 cfs, W2 = 110 ft, y0 = 1100 / 110 = 10.0 ft.
    //   y2 = 10 × (6000/6000)^(6/7) × (150/110)^0.69 = 10 × 1.3636^0.69
    //      = 10 × e^(0.69 × 0.31015) = 10 × e^0.21401 = 10 × 1.2386 = 12.39 ft
    //   ys = 12.386 - 10.0 = 2.386 ft
    { "channel, live bed, Q2 = Q1", ZoneIndex::Channel, "6000", "150", "10", "0.001", "6000", "110", "1100", "0.001",
        "", "0.69", 1.640, true, 12.39, 2.386 },

    // Channel, live bed, coarse sand; the embankments force 2000 cfs of
    // overbank flow into the channel (Q2 = 10000 cfs against Q1 = 8000 cfs),
    // and the opening keeps the channel's width (W2 = W1 = 140 ft), so
    // (W1/W2)^k1 = 1 whatever k1 is. k2 is given as 6/7.
    // Approach: Q1 = 8000 cfs, W1 = 140 ft, y1 = 12 ft, D50 = 0.0066 ft.
    //   V1 = 8000 / (140 × 12) = 4.7619 fps
    //   Vc = 11.17 × 12^(1/6) × 0.0066^(1/3) = 11.17 × 1.5131 × 0.18758 = 3.170 fps
    //   V1 > Vc: live bed.
    // Bridge: Q2 = 10000 cfs, W2 = 140 ft, y0 = 1680 / 140 = 12.0 ft.
    //   y2 = 12 × (10000/8000)^(6/7) × (140/140)^k1 = 12 × 1.25^(6/7)
    //      = 12 × e^(0.85714 × 0.22314) = 12 × e^0.19127 = 12 × 1.2108 = 14.53 ft
    //   ys = 14.529 - 12.0 = 2.529 ft
    { "channel, live bed, W2 = W1", ZoneIndex::Channel, "8000", "140", "12", "0.0066", "10000", "140", "1680", "0.0066",
        "", "0.857143", 3.170, true, 14.53, 2.529 },
};

// A bridge over a channel between two overbanks, English units, Laursen's
// clear water method, with the case's zone put in. The other zones are a
// frame that keeps every setback long: overbanks 300 ft wide and 3 ft deep at
// the approach, 250 ft under the bridge where the abutments stand; a channel
// 100 ft wide and 12 ft deep. The flow a case adds to its zone under the
// bridge comes out of the other two zones in equal parts.
ScourProjectText crossingWith(const ContractionCase& c)
{
    ScourProjectText p = newProjectText(WindowKind::Abutment);
    p.projectName = c.name;
    p.options.clearWaterMethod = ClearWaterMethod::Laursen;
    p.safetyFactor = "1.0";
    p.Q1 = ZoneTexts { { "1500", "8000", "1500" } };
    p.W1 = ZoneTexts { { "300", "100", "300" } };
    p.y1 = ZoneTexts { { "3", "12", "3" } };
    p.D50approach = ZoneTexts { { "0.002", "0.01", "0.002" } };
    p.W2 = ZoneTexts { { "250", "100", "250" } };
    p.A2 = ZoneTexts { { "750", "1200", "750" } };
    p.D50bridge = ZoneTexts { { "0.002", "0.01", "0.002" } };

    p.Q1[c.zone] = c.Q1;
    p.W1[c.zone] = c.W1;
    p.y1[c.zone] = c.y1;
    p.D50approach[c.zone] = c.D50;
    p.W2[c.zone] = c.W2;
    p.A2[c.zone] = c.A2;
    p.D50bridge[c.zone] = c.D50bridge;
    const double gained = std::stod(c.Q2) - std::stod(c.Q1);
    for (ZoneIndex z : AllZones)
        p.Q2hecras[z] = z == c.zone ? std::string(c.Q2) : std::to_string(std::stod(p.Q1[z]) - gained / 2.0);

    if (*c.scourType) {
        p.options.scourTypeSource = OptionSource::User;
        p.scourType = ZoneTexts { { "Clear Water", "Live Bed", "Clear Water" } };
        p.scourType[c.zone] = c.scourType;
    }
    if (*c.k2) {
        p.options.k2Source = OptionSource::User;
        p.k2 = ZoneTexts { { c.k2, c.k2, c.k2 } };
    }

    p.bankSlopeZ = ZoneTexts { { "2", "", "2" } };
    p.setback = ZoneTexts { { p.W2.left(), "", p.W2.right() } };
    p.energySlope = "0.001";
    p.dsWS = "100";
    p.usWS = "100.5";
    p.lowChordDS = ZoneTexts { { "110", "110", "110" } };
    p.lowChordUS = ZoneTexts { { "110", "110", "110" } };
    p.longTermChange = ZoneTexts { { "0", "0", "0" } };
    p.abutmentType = ZoneTexts { { "Vertical", "", "Vertical" } };
    p.X1 = ZoneTexts { { "1", "", "1" } };
    p.X2 = ZoneTexts { { "1", "", "1" } };
    p.skewAngle = ZoneTexts { { "90", "", "90" } };
    p.lateralMigration = "No";
    return p;
}

TEST(PublishedEquations, ContractionScourByLaursensEquations)
{
    for (const ContractionCase& c : ContractionCases) {
        SCOPED_TRACE(c.name);
        const ScourProjectText text = crossingWith(c);
        const ScourProjectData data = readProject(text, WindowKind::Abutment);
        const ScourResults r = computeScour(data, WindowKind::Abutment);
        const ZoneIndex z = c.zone;
        expectClose(r.Vc1[z], c.Vc1, "Vc1");
        EXPECT_EQ(r.liveBed[z], c.liveBed);
        EXPECT_FALSE(r.pressureFlow[z]);
        expectClose(r.y2[z], c.y2, "y2");
        expectClose(r.ysAdj[z], c.ys, "ys");
    }
}

} // namespace
} // namespace scour
