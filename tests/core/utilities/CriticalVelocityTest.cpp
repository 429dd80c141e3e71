#include "formulas/Formulas.h"
#include "support/Error.h"
#include "utilities/CriticalVelocityCalculator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace scour;

namespace {

double coarse(double y, double d)
{
    return 11.5 * std::pow(y, 0.167) * std::cbrt(d);
}
double middle(double y, double d)
{
    return 11.5 * std::pow(y, 0.123 / std::pow(d, 0.2)) * std::pow(d, 0.35);
}

} // namespace

TEST(CriticalVelocity, NeillRangeBoundaries)
{
    struct Case {
        double y, d50, expected;
    };
    const Case cases[] = {
        { 4.0, 0.1, coarse(4.0, 0.1) }, // 0.1 ft belongs to the coarse curve
        { 4.0, 0.5, coarse(4.0, 0.5) },
        { 4.0, 0.01, middle(4.0, 0.01) }, // exponent 0.123 / 0.01^0.2 on y
        { 4.0, 0.0999, middle(4.0, 0.0999) },
        { 4.0, 0.001, 2.0 }, // 0.001 ft belongs to the fine range: sqrt(y)
        { 9.0, 0.0002, 3.0 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(NeillCriticalVelocity(c.y, c.d50), c.expected, 1e-12 * c.expected) << c.d50;
    EXPECT_NE(coarse(4.0, 0.1), middle(4.0, 0.1)); // the boundary case really tells the curves apart
}

TEST(CriticalVelocity, ClearWaterDepthInvertsTheCriticalVelocity)
{
    // q / y2 = Vc(y2): the clear-water depth is where the flow can no longer move the bed.
    for (double d50 : { 0.002, 0.01, 0.05, 0.1, 0.3 }) {
        const double q = 45.0;
        const double y2 = NeillClearWaterDepth(q, d50);
        EXPECT_NEAR(NeillCriticalVelocity(y2, d50) * y2, q, 1e-9 * q) << d50;
    }
    // Laursen's pair is not an exact inverse (HEC-18 rounds Ku^-2 to 0.0077): check both against the equations.
    EXPECT_NEAR(LaursenClearWaterDepth(45.0, 0.05),
        std::pow(0.0077 * 45.0 * 45.0 / std::pow(0.0625, 2.0 / 3.0), 3.0 / 7.0), 1e-12);
    EXPECT_NEAR(LaursenCriticalVelocity(8.0, 0.05), 11.17 * std::pow(8.0, 1.0 / 6.0) * std::cbrt(0.0625), 1e-12);
    EXPECT_NEAR(NeillClearWaterDepth(10.0, 0.0005), std::pow(10.0 / (2.84 * std::pow(0.0005, 0.15)), 0.67), 1e-12);
}

TEST(CriticalVelocity, CalculatorUnitsAndDisplay)
{
    VcInputText english { "4", "0.001", UnitOption::English };
    EXPECT_EQ(ComputeCriticalVelocity(english).VCEd, "2.000");

    // 1 m and 0.05 m are computed as 1/0.3048 ft and 0.05/0.3048 ft, the result shown in mps.
    VcInputText metric { "1", "0.05", UnitOption::Metric };
    const VcResult r = ComputeCriticalVelocity(metric);
    EXPECT_DOUBLE_EQ(r.vcFps, coarse(1 / 0.3048, 0.05 / 0.3048));
    EXPECT_EQ(r.VCEd, "2.340");
}

TEST(CriticalVelocity, CalculatorErrors)
{
    auto message = [](const std::string& y, const std::string& d, UnitOption units = UnitOption::English) {
        try {
            ComputeCriticalVelocity({ y, d, units });
        } catch (const Error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // The window's message, then the field; for a value outside its range the reason too.
    EXPECT_EQ(message("", "0.01"), "Input error!\nFlow depth");
    EXPECT_EQ(message("4", "  "), "Input error!\nMedian particle size D50");
    EXPECT_EQ(message("4 ft", "0.01"), "Input error!\nFlow depth");
    EXPECT_EQ(message("-4", "0.01"), "Input error!\nFlow depth (-4 ft: it must be above 0 and at most 1000 ft)");
    EXPECT_EQ(message("0", "0.0005"), "Input error!\nFlow depth (0 ft: it must be above 0 and at most 1000 ft)");
    EXPECT_EQ(message("4", "1e308"),
        "Input error!\nMedian particle size D50 (1E308 ft: it must be above 0 and at most 10 ft)");
    // A negative size would have taken the fine sand curve, sqrt(y).
    EXPECT_EQ(message("4", "-0.01"),
        "Input error!\nMedian particle size D50 (-0.01 ft: it must be above 0 and at most 10 ft)");
    EXPECT_EQ(message("4", "3.1", UnitOption::Metric),
        "Input error!\nMedian particle size D50 (3.1 m: it must be above 0 and at most 3.048 m)");
    EXPECT_EQ(message("1000", "10"), "no error");
}
