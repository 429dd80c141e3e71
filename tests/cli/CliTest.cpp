#include "../core/support/WriteFailure.h"
#include "Json.h"
#include "RunScour.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <sys/wait.h>

TEST(ScourCommand, VersionAndHelp)
{
    auto version = runScour("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Version 7 Build 1.03, January 6, 2006\n");

    auto help = runScour("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* command : { "report", "results", "batch", "draw", "hecras", "tool", "vc", "riprap" })
        EXPECT_NE(help.out.find(std::string("  ") + command + " "), std::string::npos) << command;

    // --help after any command prints that command's usage.
    for (const char* command : { "report", "results", "batch", "draw", "hecras", "tool", "vc", "riprap" }) {
        const auto usage = runScour(std::string(command) + " --help");
        EXPECT_EQ(usage.status, 0) << command;
        EXPECT_EQ(usage.out.rfind(std::string("Usage: scour ") + command, 0), 0u) << usage.out;
    }
}

namespace {

// Runs a shell command line; its standard output and status.
ScourRun shell(const std::string& line)
{
    ScourRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        return run;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        run.out.append(buf, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

} // namespace

// Output that cannot be written (a full disk) is not a success: the message
// goes to standard error and the status is 1.
TEST(ScourCommand, AFailedWriteOfTheOutputExitsOne)
{
    for (const std::string args : { "--version", "report '" SCOUR_SOURCE_DIR "/examples/abutment-english.scf'" }) {
        const ScourRun r = shell(std::string(SCOUR_EXE) + " " + args + " 2>&1 >/dev/full");
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_EQ(r.out, "scour: could not write the output: No space left on device\n") << args;
    }
}

// "--" ends the options: a file name may then start with a dash.
TEST(ScourCommand, FileNamesAfterTheDoubleDash)
{
    const std::string dir = ::testing::TempDir();
    std::system(("cp '" SCOUR_SOURCE_DIR "/examples/pier-option1.psf' '" + dir + "/-pier.psf'").c_str());
    const ScourRun dashed = shell("cd '" + dir + "' && " + SCOUR_EXE + " report --timestamp T -- -pier.psf");
    EXPECT_EQ(dashed.status, 0);
    EXPECT_EQ(dashed.out, runScour("report --timestamp T '" SCOUR_SOURCE_DIR "/examples/pier-option1.psf'").out);
    EXPECT_EQ(shell("cd '" + dir + "' && " + SCOUR_EXE + " report -pier.psf 2>/dev/null").status, 2);
    std::remove((dir + "/-pier.psf").c_str());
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
    o.numbers("q1",
        { 1.0, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN() });
    o.boolean("liveBed", true);
    o.string("note", "a \"b\"\n");
    EXPECT_EQ(o.text(),
        "{\n"
        "  \"V1\": 0.10000000000000001,\n"
        "  \"q1\": [1, \"inf\", \"-inf\", \"nan\"],\n"
        "  \"liveBed\": true,\n"
        "  \"note\": \"a \\\"b\\\"\\n\"\n"
        "}");
}

// Running out of memory ends a command in words, never in an abort; a batch
// goes on with the next file. (A sparse file: it takes no room on the disk.)
TEST(ScourCommand, NotEnoughMemoryIsSaidInWords)
{
    if (!scour_test::kAddressSpaceLimitsWork)
        GTEST_SKIP() << "address-space limits do not apply under AddressSanitizer";
    const scour_test::ScratchFolder folder("scour_cli_memory");
    const std::string big = folder.file("big.scf");
    scour_test::writeBytes(big, "");
    std::filesystem::resize_file(big, size_t { 2 } << 30);
    const std::string limited = "ulimit -v 1000000; " + std::string(SCOUR_EXE);

    const ScourRun report = shell(limited + " report '" + big + "' 2>&1");
    EXPECT_EQ(report.status, 1);
    EXPECT_EQ(report.out, "Not enough memory to read " + big + "\n");

    const ScourRun batch
        = shell(limited + " batch '" + big + "' '" SCOUR_SOURCE_DIR "/examples/abutment-english.scf' 2>&1");
    EXPECT_NE(batch.out.find(big + ",abutment,Not enough memory to read " + big), std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find("abutment-english.scf,abutment,ok"), std::string::npos) << batch.out;
}

// A save stopped by the file-size limit says why and leaves no temporary
// file beside the target.
TEST(ScourCommand, ASaveStoppedByTheFileSizeLimitSaysWhy)
{
    const scour_test::ScratchFolder folder("scour_cli_fsize");
    const std::string csv = folder.file("summary.csv");
    const ScourRun r = shell("ulimit -f 0; " + std::string(SCOUR_EXE)
        + " batch '" SCOUR_SOURCE_DIR "/examples/abutment-english.scf' --csv '" + csv
        + "' 2>&1 >/dev/null; echo status $?");
    EXPECT_NE(r.out.find("Could not save file " + csv + ": File too large"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("status 1"), std::string::npos) << r.out;
    EXPECT_EQ(scour_test::folderEntries(folder.path()), std::vector<std::string> {});
}
