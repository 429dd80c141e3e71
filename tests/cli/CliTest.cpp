#include "../core/support/WriteFailure.h"
#include "Json.h"
#include "RunScour.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>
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

// Running out of memory on a HEC-RAS model names the file that was too
// large, the geometry file, not the project that led to it.
TEST(ScourCommand, NotEnoughMemoryNamesTheGeometryFile)
{
    if (!scour_test::kAddressSpaceLimitsWork)
        GTEST_SKIP() << "address-space limits do not apply under AddressSanitizer";
    const scour_test::ScratchFolder folder("scour_cli_memory_hecras");
    scour_test::writeBytes(folder.file("BIG.prj"), "Proj Title=Big\nCurrent Plan=p01\n");
    scour_test::writeBytes(folder.file("BIG.p01"), "Geom File=g01\n");
    // A geometry file that starts as one and goes on for a gigabyte.
    const std::string geometry = folder.file("BIG.g01");
    scour_test::writeBytes(geometry, "Geom Title=Big\nType RM Length L Ch R = 1 ,10 ,1,1,1\n");
    std::filesystem::resize_file(geometry, size_t { 1 } << 30);
    const ScourRun list
        = shell("ulimit -v 200000; " + std::string(SCOUR_EXE) + " hecras '" + folder.file("BIG.prj") + "' list 2>&1");
    EXPECT_EQ(list.status, 1);
    EXPECT_EQ(list.out, "Not enough memory to read " + geometry + "\n");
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

// Every reader of a file named on the command line refuses a fifo before it
// opens it: with a writer that never writes (the shell holds one open for the
// command) the reading would wait for ever. The command runs under a time
// limit, so that a reader that waits fails the test instead of hanging it.
TEST(ScourCommand, EveryReaderRefusesAFifoBeforeReadingIt)
{
    const scour_test::ScratchFolder folder("scour_cli_fifo");
    auto fifo = [&](const std::string& name) {
        const std::string path = folder.file(name);
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
        return path;
    };
    // A HEC-RAS model whose geometry file is a fifo.
    scour_test::writeBytes(folder.file("M.prj"), "Proj Title=M\nCurrent Plan=p01\n");
    scour_test::writeBytes(folder.file("M.p01"), "Geom File=g01\n");
    const std::string geometry = fifo("M.g01");
    struct Case {
        std::string args;
        std::string file; // the fifo
        std::string message;
    };
    std::vector<Case> cases;
    for (const char* name : { "pipe.scf", "pipe.csf", "pipe.psf", "pipe.rsf" }) {
        const std::string path = fifo(name);
        cases.push_back({ "report '" + path + "'", path, "Can not open file " + path + ": not a regular file\n" });
    }
    const std::string imported = fifo("import.scf");
    cases.push_back({ "riprap abutment --import '" + imported + "'", imported,
        "Can not open file " + imported + ": not a regular file\n" });
    const std::string project = fifo("pipe.prj");
    cases.push_back(
        { "hecras '" + project + "' list", project, "Can not open file " + project + ": not a regular file\n" });
    // (The plan's extension is upper-cased as HEC-RAS matches it.)
    cases.push_back({ "hecras '" + folder.file("M.prj") + "' list", geometry,
        "Can not find the geometry file: " + folder.file("M.G01") + "\n" });
    for (const Case& c : cases) {
        const ScourRun r = shell(
            "timeout 20 " + std::string(SCOUR_EXE) + " " + c.args + " 3<>'" + c.file + "' 2>&1; echo \"status $?\"");
        EXPECT_EQ(r.out, c.message + "status 1\n") << c.args;
    }
}

// A message about a file of the wrong kind, a damaged one or one that
// cannot be read names the file, as the windows show it.
TEST(ScourCommand, ReadErrorsNameTheFile)
{
    const scour_test::ScratchFolder folder("scour_cli_named");
    const std::string examples = SCOUR_SOURCE_DIR "/examples/";
    const std::string abutment = scour_test::fileBytes(examples + "abutment-english.scf");
    const std::string pier = scour_test::fileBytes(examples + "pier-option1.psf");
    struct Case {
        std::string name;
        std::string content;
        std::string message; // after the file's name and ": "
    };
    const Case cases[] = {
        { "pier.scf", pier, "Not a ABUTMENT SCOUR file" },
        { "abutment.psf", abutment, "Not a PIER SCOUR file" },
        { "cut.scf", abutment.substr(0, abutment.find("\n", abutment.find("\n") + 1) + 1), "Read beyond end of file" },
        { "damaged.rsf", "Rock\r\nx\r\n", "Invalid numeric input" },
    };
    for (const Case& c : cases) {
        const std::string path = folder.file(c.name);
        scour_test::writeBytes(path, c.content);
        const ScourRun r = runScour("report '" + path + "'", true);
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.out, path + ": " + c.message + "\n");
    }
    const std::string folderAsFile = folder.file("folder.scf");
    std::filesystem::create_directory(folderAsFile);
    EXPECT_EQ(runScour("report '" + folderAsFile + "'", true).out,
        "Can not open file " + folderAsFile + ": Is a directory\n");
}
