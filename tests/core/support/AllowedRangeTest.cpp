#include "support/AllowedRange.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace scour;

TEST(AllowedRange, EndsAndReasonsInTheWindowsUnits)
{
    const AllowedRange depth { 0.0, 1000.0, true, UnitKind::Length };
    const AllowedRange table { 0.75, 18.0 };
    EXPECT_FALSE(depth.holds(0.0));
    EXPECT_TRUE(depth.holds(1e-9));
    EXPECT_TRUE(depth.holds(1000.0));
    EXPECT_FALSE(depth.holds(std::nextafter(1000.0, 2000.0)));
    EXPECT_FALSE(depth.holds(NAN));
    EXPECT_TRUE(table.holds(0.75));
    EXPECT_TRUE(table.holds(18.0));
    EXPECT_FALSE(table.holds(-1.0));

    EXPECT_EQ(depth.reason(-2.0, UnitOption::English), "(-2 ft: it must be above 0 and at most 1000 ft)");
    EXPECT_EQ(depth.reason(609.6, UnitOption::Metric), "(609.6 m: it must be above 0 and at most 304.8 m)");
    EXPECT_EQ(table.reason(2147483647.0, UnitOption::Metric), "(2147483647: it must be from 0.75 to 18)");
}
