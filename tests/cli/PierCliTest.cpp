/*
 * Runs the pier commands of `scour` on example pier projects and checks their exit statuses and
 * exact output. A report with a fixed time stamp must match a stored file, and results must print
 * exact JSON. batch must print one CSV row per file given. A project without grain sizes and a
 * missing file must give their error messages.
 */
#include "../core/pier/PierTestData.h"
#include "RunScour.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using pier_test::readBytes;

namespace {

const std::string kExamples = SCOUR_SOURCE_DIR "/examples/";

} // namespace

TEST(PierCommand, ReportWithFixedTimeStamp)
{
    // The fixed time stamp makes the report byte for byte comparable with the stored expected
    // file.
    const auto report = runScour("report '" + kExamples + "pier-pile-group.psf' --timestamp '1/6/2006 12:00:00 PM'");
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.out, readBytes(SCOUR_TEST_DATA "/pier/pier-pile-group.report.txt"));

    // Without --timestamp the line holds the current date and time.
    const auto now = runScour("report '" + kExamples + "pier-option1.psf'");
    EXPECT_EQ(now.status, 0);
    // Only the prefix of the time stamp line is checked, because its value changes from run to
    // run.
    EXPECT_NE(now.out.find("\n7:   Time stamp: "), std::string::npos);
    // An unsupported report format is a usage error, status 2.
    EXPECT_EQ(runScour("report '" + kExamples + "pier-option1.psf' --format rtf").status, 2);
}

TEST(PierCommand, ResultsJson)
{
    const auto results = runScour("results '" + kExamples + "pier-wide.psf'");
    EXPECT_EQ(results.status, 0);
    // The exact text pins the key order, the indentation and the 17-significant-digit numbers.
    EXPECT_EQ(results.out,
        "{\n"
        "  \"option\": 5,\n"
        "  \"unitOption\": 1,\n"
        "  \"Fr1\": 0.35610615580595983,\n"
        "  \"K1'\": 1,\n"
        "  \"K2\": 1.05,\n"
        "  \"K4\": 1,\n"
        "  \"Vc\": 9.8285299002444919,\n"
        "  \"Kw\": 0.76295086059001127,\n"
        "  \"ys\": 9.654715517940593\n"
        "}\n");
    // The pile group option prints extra keys for the pier, pile cap and pile group parts. Only
    // their presence is checked.
    const auto group = runScour("results '" + kExamples + "pier-pile-group.psf'");
    for (const char* key : { "\"ys_pier\"", "\"a*pc\"", "\"ys_pc\"", "\"a*pg\"", "\"Khpg\"", "\"ys_pg\"" })
        EXPECT_NE(group.out.find(key), std::string::npos) << key;
}

TEST(PierCommand, BatchRowsAndErrors)
{
    const auto batch = runScour("batch '" + kExamples + "pier-footing.psf' '" + kExamples + "pier-option1.psf' '"
        + SCOUR_TEST_DATA + "/pier/old-pile-group.psf'");
    // One failing file makes the batch exit with 1. The test still expects a row for each file,
    // read below in the order the files were given.
    EXPECT_EQ(batch.status, 1);
    std::istringstream rows(batch.out);
    std::string header, footing, option1, old;
    std::getline(rows, header);
    std::getline(rows, footing);
    std::getline(rows, option1);
    std::getline(rows, old);
    EXPECT_NE(footing.find(",pier,ok,m,,,,,,5.892,"), std::string::npos) << footing;
    EXPECT_NE(option1.find(",pier,ok,ft,,,,,,10.307,"), std::string::npos) << option1;
    // The older file holds no grain sizes, which the pile group option needs.
    EXPECT_NE(old.find(",pier,Input data error: Median grain size D50 for K4,"), std::string::npos) << old;

    const auto error = runScour("report '" + std::string(SCOUR_TEST_DATA) + "/pier/old-pile-group.psf'", true);
    EXPECT_EQ(error.status, 1);
    // The report command prints the same input error the batch row carries.
    EXPECT_EQ(error.out, "Input data error: Median grain size D50 for K4\n");
    const auto missing = runScour("results /nonexistent/x.psf", true);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "File /nonexistent/x.psf does not exists!\n");
}
