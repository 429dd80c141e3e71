#include "Json.h"
#include "RunScour.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ScourCommand, VersionAndHelp)
{
    auto version = runScour("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Version 7 Build 1.03, January 6, 2006\n");

    auto help = runScour("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"report", "results", "batch", "draw", "hecras", "tool", "vc", "riprap"})
        EXPECT_NE(help.out.find(std::string("  ") + command + " "), std::string::npos) << command;

    // --help after any command prints that command's usage.
    for (const char* command : {"report", "results", "batch", "draw", "hecras", "tool", "vc", "riprap"}) {
        const auto usage = runScour(std::string(command) + " --help");
        EXPECT_EQ(usage.status, 0) << command;
        EXPECT_EQ(usage.out.rfind(std::string("Usage: scour ") + command, 0), 0u) << usage.out;
    }
}

TEST(ScourCommand, UsageErrorsExitTwo)
{
    EXPECT_EQ(runScour("").status, 2);
    EXPECT_EQ(runScour("frobnicate").status, 2);
    EXPECT_EQ(runScour("report").status, 2);
    EXPECT_EQ(runScour("report a.txt").status, 2);
    EXPECT_EQ(runScour("report x.scf --format pdf").status, 2);
    EXPECT_EQ(runScour("report x.scf --timestamp").status, 2);
}

TEST(JsonWriter, NumbersRoundTripAndNonFinite)
{
    scour::cli::JsonObject o;
    o.number("V1", 0.1);
    o.numbers("q1", {1.0, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()});
    o.boolean("liveBed", true);
    o.string("note", "a \"b\"\n");
    EXPECT_EQ(o.text(), "{\n"
                        "  \"V1\": 0.10000000000000001,\n"
                        "  \"q1\": [1, \"inf\", \"-inf\", \"nan\"],\n"
                        "  \"liveBed\": true,\n"
                        "  \"note\": \"a \\\"b\\\"\\n\"\n"
                        "}");
}
