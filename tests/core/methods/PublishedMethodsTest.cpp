// The published HEC-18 methods pinned to values computed by hand from the
// equations (FHWA HEC-18, "Evaluating Scour at Bridges", 4th ed. 2001 and
// 5th ed. 2012), independent of the code. Hand values are rounded to four or
// five figures, so they are compared to 1 part in 1000.

#include "scour/methods/PublishedMethods.h"
#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/methods/MethodsReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace scour;

namespace {

constexpr int L = 1, C = 2, R = 3;

void expectNear(const std::optional<double>& actual, double expected, const char* what)
{
    ASSERT_TRUE(actual.has_value()) << what << " is n/a";
    EXPECT_NEAR(*actual, expected, 1e-3 * std::fabs(expected)) << what;
}

// The English test project. Channel and left overbank are the worked case of
// the comparison (channel live bed, left overbank clear water); the right
// overbank has no obstructed length.
//   zone               Q1 cfs    W1 ft  y1 ft  Q2 cfs  W2 ft  y0 ft    D50 = D50B ft
//   left overbank      1000      200    4.0    3994    119    10.8874  0.00164
//   channel            6471.15   85     17.4   21942   99     19.6101  0.00164
//   right overbank     500       300    2.0    600     300    2.5      0.00164
//   S = 0.00054; left abutment spill-through at 90 degrees, right wingwall at 60.
ScourProjectData englishProject()
{
    ScourProjectData d;
    d.Q1 = { { 1000, 6471.15, 500 } };
    d.W1 = { { 200, 85, 300 } };
    d.y1 = { { 4.0, 17.4, 2.0 } };
    d.D50approach = { { 0.00164, 0.00164, 0.00164 } };
    d.D50bridge = d.D50approach;
    d.Q2 = { { 3994, 21942, 600 } };
    d.W2 = { { 119, 99, 300 } };
    d.A2 = { { 10.8874 * 119, 19.6101 * 99, 2.5 * 300 } };
    d.energySlope = 0.00054;
    d.abutmentType = { { AbutmentSpillThrough, 0, AbutmentWingwall } };
    d.skewAngle = { { 90, 0, 60 } };
    return d;
}

} // namespace

// Fall velocity of D50 = 0.00164 ft (Ferguson and Church):
//   D = 0.00164 x 0.3048 = 4.99872e-4 m; R g D^2 = 1.65 x 9.81 x 2.49872e-7 = 4.04455e-6;
//   (0.75 R g D^3)^0.5 = (0.75 x 16.1865 x 1.24904e-10)^0.5 = 3.89417e-5;
//   w = 4.04455e-6 / (1.8e-5 + 3.89417e-5) = 0.071030 m/s = 0.23304 fps.
TEST(PublishedMethods, WorkedCaseOfTheContractionScour)
{
    const PublishedMethodsResults m = computePublishedMethods(englishProject(), WindowKind::Abutment);

    // Channel: V1 = 6471.15 / (85 x 17.4) = 4.3754 fps; Vc = 11.17 x 17.4^(1/6) x 0.00164^(1/3)
    //   = 11.17 x 1.60975 x 0.117926 = 2.1204 fps -> live bed.
    // V* = (32.2 x 17.4 x 0.00054)^0.5 = 0.55005; V*/w = 2.3603 > 2.0 -> k1 = 0.69.
    // y2 = 17.4 x (21942/6471.15)^(6/7) x (85/99)^0.69 = 17.4 x 2.84800 x 0.900156 = 44.607 ft;
    // ys = 44.607 - 19.6101 = 24.996 ft.
    // Clear water: y2 = (0.0077 x 21942^2 / ((1.25 x 0.00164)^(2/3) x 99^2))^(3/7) = 74.616 ft,
    // ys = 55.006 ft.
    expectNear(m.V1[C], 4.3754, "channel V1");
    expectNear(m.Vc[C], 2.1204, "channel Vc");
    EXPECT_EQ(m.liveBed[C], true);
    expectNear(m.shearVelocity[C], 0.55005, "channel V*");
    expectNear(m.fallVelocity[C], 0.23304, "fall velocity");
    expectNear(m.k1[C], 0.69, "channel k1");
    expectNear(m.liveBedY2[C], 44.607, "channel live-bed y2");
    expectNear(m.liveBedYs[C], 24.996, "channel live-bed ys");
    expectNear(m.clearWaterY2[C], 74.616, "channel clear-water y2");
    expectNear(m.clearWaterYs[C], 55.006, "channel clear-water ys");

    // Left overbank: V1 = 1000 / (200 x 4) = 1.25 fps; Vc = 11.17 x 4^(1/6) x 0.117927 = 1.6596 fps
    //   -> clear water. V* = (32.2 x 4 x 0.00054)^0.5 = 0.26373; V*/w = 1.1317 -> k1 = 0.64.
    // Clear water: y2 = (0.0077 x 3994^2 / ((0.00205)^(2/3) x 119^2))^(3/7) = 14.797 ft,
    //   ys = 14.797 - 10.8874 = 3.9092 ft.
    // Live bed: y2 = 4 x (3994/1000)^(6/7) x (200/119)^0.64 = 18.275 ft, ys = 7.3878 ft.
    expectNear(m.V1[L], 1.25, "left V1");
    expectNear(m.Vc[L], 1.6596, "left Vc");
    EXPECT_EQ(m.liveBed[L], false);
    expectNear(m.k1[L], 0.64, "left k1");
    expectNear(m.clearWaterY2[L], 14.797, "left clear-water y2");
    expectNear(m.clearWaterYs[L], 3.9092, "left clear-water ys");
    expectNear(m.liveBedY2[L], 18.275, "left live-bed y2");
    expectNear(m.liveBedYs[L], 7.3878, "left live-bed ys");

    // Right overbank: V*/w = (32.2 x 2 x 0.00054)^0.5 / 0.23304 = 0.80020 -> k1 = 0.64;
    // live bed y2 = 2 x (600/500)^(6/7) x 1^0.64 = 2.3383 ft and clear water y2 = 1.3192 ft,
    // both below y0 = 2.5 ft: ys = 0.
    expectNear(m.liveBedY2[R], 2.3383, "right live-bed y2");
    EXPECT_EQ(m.liveBedYs[R], 0.0);
    expectNear(m.clearWaterY2[R], 1.3192, "right clear-water y2");
    EXPECT_EQ(m.clearWaterYs[R], 0.0);
}

TEST(PublishedMethods, AbutmentScourByFroehlichAndHire)
{
    const PublishedMethodsResults m = computePublishedMethods(englishProject(), WindowKind::Abutment);

    // Left (spill-through, 90 degrees): L' = 200 - 119 = 81 ft; Ve = V1 = 1.25 fps;
    // Fr = 1.25 / (32.2 x 4)^0.5 = 0.11014; K1 = 0.55; K2 = (90/90)^0.13 = 1.
    // Froehlich: ys = 4 (2.27 x 0.55 x 1 x (81/4)^0.43 x 0.11014^0.61 + 1)
    //   = 4 (1.2485 x 3.6454 x 0.26037 + 1) = 8.7403 ft.
    // HIRE: ys = 4 x 4 x 0.11014^0.33 x (0.55/0.55) x 1 = 16 x 0.48289 = 7.7262 ft;
    //   L'/y1 = 20.25, not above 25: outside its range.
    expectNear(m.obstructedLength[L], 81.0, "left L'");
    expectNear(m.froude[L], 0.11014, "left Fr");
    expectNear(m.K1[L], 0.55, "left K1");
    expectNear(m.K2[L], 1.0, "left K2");
    expectNear(m.froehlichYs[L], 8.7403, "left Froehlich ys");
    expectNear(m.hireYs[L], 7.7262, "left HIRE ys");
    EXPECT_EQ(m.hireInRange[L], false);

    // Right (wingwall, 60 degrees): L' = max(0, 300 - 300) = 0 -> Froehlich n/a.
    // Fr = (500 / (300 x 2)) / (32.2 x 2)^0.5 = 0.83333 / 8.02496 = 0.10384;
    // K2 = (60/90)^0.13 = 0.94865; HIRE: ys = 4 x 2 x 0.10384^0.33 x (0.82/0.55) x 0.94865
    //   = 8 x 0.47359 x 1.49091 x 0.94865 = 5.3586 ft.
    EXPECT_EQ(m.obstructedLength[R], 0.0);
    EXPECT_FALSE(m.froehlichYs[R].has_value());
    expectNear(m.K1[R], 0.82, "right K1");
    expectNear(m.K2[R], 0.94865, "right K2");
    expectNear(m.hireYs[R], 5.3586, "right HIRE ys");

    // The culvert's side walls are vertical walls: K1 = 1.00, so HIRE's left
    // value grows by 1/0.55.
    const PublishedMethodsResults culvert = computePublishedMethods(englishProject(), WindowKind::Culvert);
    expectNear(culvert.K1[L], 1.0, "culvert K1");
    expectNear(culvert.hireYs[L], 7.7262 / 0.55, "culvert HIRE ys");
}

TEST(PublishedMethods, ZonesWithoutFlowHaveNoValue)
{
    struct Case {
        const char* what;
        void (*change)(ScourProjectData&);
        bool approach; // V1 and Vc given
        bool contraction; // the contraction depths given
        bool abutment; // the right abutment's values given
    };
    const Case cases[] = {
        { "no approach discharge", [](ScourProjectData& d) { d.Q1[R] = 0; }, false, false, false },
        { "no approach width", [](ScourProjectData& d) { d.W1[R] = 0; }, false, false, false },
        { "no approach depth", [](ScourProjectData& d) { d.y1[R] = 0; }, false, false, false },
        { "no flow width under the bridge", [](ScourProjectData& d) { d.W2[R] = 0; }, true, false, true },
    };
    for (const Case& c : cases) {
        ScourProjectData d = englishProject();
        c.change(d);
        const PublishedMethodsResults m = computePublishedMethods(d, WindowKind::Abutment);
        EXPECT_EQ(m.V1[R].has_value(), c.approach) << c.what;
        EXPECT_EQ(m.Vc[R].has_value(), c.approach) << c.what;
        EXPECT_EQ(m.k1[R].has_value(), c.approach) << c.what;
        for (const auto* value : { &m.liveBedY2, &m.liveBedYs, &m.clearWaterY2, &m.clearWaterYs })
            EXPECT_EQ((*value)[R].has_value(), c.contraction) << c.what;
        EXPECT_EQ(m.hireYs[R].has_value(), c.abutment) << c.what;
        // The other zones keep their values.
        EXPECT_TRUE(m.liveBedY2[C].has_value()) << c.what;
        EXPECT_TRUE(m.froehlichYs[L].has_value()) << c.what;
        // The channel has no abutment.
        EXPECT_FALSE(m.hireYs[C].has_value()) << c.what;
    }
}

// The metric SI example, read as the engine reads it (converted to English
// units), left overbank and both abutments:
//   Q1 = 60 cms / 0.02832 = 2118.64 cfs; W1 = 95 m / 0.3048 = 311.680 ft; y1 = 0.9 m = 2.95276 ft;
//   D50 = D50B = 0.0004 m = 0.00131234 ft; Q2 = 45 cms = 1588.98 cfs; W2 = 35 m = 114.829 ft;
//   A2 = 75 sm / 0.0929 = 807.320 sf, y0 = 7.03060 ft; S = 0.0008.
//   V1 = 2118.64 / (311.680 x 2.95276) = 2.30209 fps; Vc = 11.17 x 2.95276^(1/6) x 0.00131234^(1/3)
//     = 11.17 x 1.19775 x 0.109484 = 1.46478 fps -> live bed.
//   w (D = 0.0004 m): 1.65 x 9.81 x 1.6e-7 / (1.8e-5 + (0.75 x 16.1865 x 6.4e-11)^0.5)
//     = 2.58984e-6 / (1.8e-5 + 2.78762e-5) = 0.056456 m/s = 0.18522 fps;
//   V* = (32.2 x 2.95276 x 0.0008)^0.5 = 0.27580 fps; V*/w = 1.4890 -> k1 = 0.64.
//   Live bed: y2 = 2.95276 x (1588.98/2118.64)^(6/7) x (311.680/114.829)^0.64 = 4.3720 ft; ys = 0.
//   Clear water: y2 = (0.0077 x 1588.98^2 / ((1.25 x 0.00131234)^(2/3) x 114.829^2))^(3/7)
//     = 7.3789 ft; ys = 0.34834 ft.
//   Left abutment (wingwall, 90 degrees): L' = 311.680 - 114.829 = 196.850 ft;
//     Fr = 2.30209 / (32.2 x 2.95276)^0.5 = 0.23609; K1 = 0.82, K2 = 1;
//     Froehlich: 2.95276 (2.27 x 0.82 x (196.850/2.95276)^0.43 x 0.23609^0.61 + 1) = 16.818 ft;
//     HIRE: 4 x 2.95276 x 0.23609^0.33 x 0.82/0.55 = 10.936 ft; L'/y1 = 66.67 > 25: in range.
//   Right abutment (wingwall, 75 degrees): W1 = 70 m = 229.659 ft, W2 = 25 m = 82.0210 ft,
//     y1 = 0.8 m = 2.62467 ft, Q1 = 40 cms = 1412.43 cfs: L' = 147.638 ft; V1 = 2.34320 fps,
//     Fr = 0.25488; K2 = (75/90)^0.13 = 0.97658; Froehlich 14.348 ft; HIRE 9.7361 ft.
TEST(PublishedMethods, MetricProjectIsComputedInEnglishUnits)
{
    const ScourProjectText text = loadProject(SCOUR_SOURCE_DIR "/examples/abutment-metric.scf", WindowKind::Abutment);
    const PublishedMethodsResults m
        = computePublishedMethods(readProject(text, WindowKind::Abutment), WindowKind::Abutment);
    expectNear(m.V1[L], 2.30209, "V1");
    expectNear(m.Vc[L], 1.46478, "Vc");
    EXPECT_EQ(m.liveBed[L], true);
    expectNear(m.fallVelocity[L], 0.18522, "fall velocity");
    expectNear(m.shearVelocity[L], 0.27580, "V*");
    expectNear(m.k1[L], 0.64, "k1");
    expectNear(m.liveBedY2[L], 4.3720, "live-bed y2");
    EXPECT_EQ(m.liveBedYs[L], 0.0);
    expectNear(m.clearWaterY2[L], 7.3789, "clear-water y2");
    expectNear(m.clearWaterYs[L], 0.34834, "clear-water ys");
    expectNear(m.obstructedLength[L], 196.850, "left L'");
    expectNear(m.froude[L], 0.23609, "left Fr");
    expectNear(m.froehlichYs[L], 16.818, "left Froehlich");
    expectNear(m.hireYs[L], 10.936, "left HIRE");
    EXPECT_EQ(m.hireInRange[L], true);
    expectNear(m.obstructedLength[R], 147.638, "right L'");
    expectNear(m.K2[R], 0.97658, "right K2");
    expectNear(m.froehlichYs[R], 14.348, "right Froehlich");
    expectNear(m.hireYs[R], 9.7361, "right HIRE");
}

// The methods page of every example shows every row, with a number or "n/a"
// in each column and nothing that is not a number.
TEST(MethodsReport, EveryExampleShowsEveryRow)
{
    const char* const rows[] = { "Approach discharge Q1", "Energy slope S", "Depth under the", "Approach velocity V1",
        "Critical velocity Vc", "  Condition ", "Shear velocity V*", "Fall velocity w", "Exponent k1",
        "Flow depth after scour y2", "Scour depth ys = y2 - y0", "Contraction scour depth ys", "  Type ",
        "Embankment angle theta", "Obstructed length L'", "Froude number Fr", "Shape coefficient K1",
        "K2 = (theta/90)^0.13", "  Scour depth ys (", "Range of use", "scour depth Kt Ke ysa" };
    for (const char* example : { "abutment-english.scf", "abutment-metric.scf", "abutment-piers-sections.scf",
             "culvert-arched.csf", "culvert-rectangular.csf" }) {
        const WindowKind kind = std::string(example).ends_with(".csf") ? WindowKind::Culvert : WindowKind::Abutment;
        const ScourProjectText text = loadProject(SCOUR_SOURCE_DIR "/examples/" + std::string(example), kind);
        const ScourProjectData data = readProject(text, kind);
        const std::string page
            = writeMethodsReport(text, data, computeScour(data, kind), computePublishedMethods(data, kind), kind, "T")
                  .text();
        for (const char* row : rows)
            EXPECT_NE(page.find(row), std::string::npos) << example << ": " << row;
        for (const char* bad : { "NAN", "INF", "nan", "inf " })
            EXPECT_EQ(page.find(bad), std::string::npos) << example << ": " << bad << "\n" << page;
    }
}
