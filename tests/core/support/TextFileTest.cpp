#include "support/TextFile.h"
#include "support/Error.h"

#include "WriteFailure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <sys/stat.h>

using namespace scour;
using namespace scour_test;

TEST(TextFile, FailedReplacementKeepsTheOldFileAndLeavesNoTemporary)
{
    const ScratchFolder folder("scour_textfile");
    const std::string name = folder.file("report.rtf");
    writeBytes(name, "old");
    EXPECT_EQ(messageOfSaveOnFullDisk([&] { writeFileReplacing(name, std::string(5000, 'x')); }),
        "Could not save file " + name + ": File too large");
    EXPECT_EQ(fileBytes(name), "old");
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string> { "report.rtf" });

    writeFileReplacing(name, "new");
    EXPECT_EQ(readTextFile(name), "new");
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string> { "report.rtf" });
}

// A file made piece by piece: the pieces in order; a write that fails
// drops the rest and says why; a producer that throws leaves the old file.
TEST(TextFile, ReplacementPieceByPiece)
{
    const ScratchFolder folder("scour_textfile_pieces");
    const std::string name = folder.file("summary.csv");
    writeBytes(name, "old");
    int pieces = 0;
    const auto produce = [&](const WritePiece& write) {
        for (pieces = 0; pieces < 1000; ++pieces)
            write("row " + std::to_string(pieces) + "\r\n");
    };
    EXPECT_EQ(messageOfSaveOnFullDisk([&] { writeFileReplacing(name, produce); }),
        "Could not save file " + name + ": File too large");
    EXPECT_EQ(fileBytes(name), "old");
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string> { "summary.csv" });

    EXPECT_THROW(writeFileReplacing(name,
                     [](const WritePiece& write) {
                         write("half a summary");
                         throw std::runtime_error("out of memory");
                     }),
        std::runtime_error);
    EXPECT_EQ(fileBytes(name), "old");
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string> { "summary.csv" });

    writeFileReplacing(name, produce);
    std::string expected;
    for (int i = 0; i < 1000; ++i)
        expected += "row " + std::to_string(i) + "\r\n";
    EXPECT_EQ(fileBytes(name), expected);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string> { "summary.csv" });
}

TEST(TextFile, FilesWithoutASizeAreReadWhole)
{
    // /proc files report size 0; they are read to their end all the same.
    const std::string status = readTextFile("/proc/self/status");
    EXPECT_NE(status.find("Name:"), std::string::npos);
    EXPECT_EQ(status.back(), '\n');
}

TEST(TextFile, LinesEndedEitherWayAndCounted)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        { "", {} }, { "a", { "a" } }, { "a\r\nb\n", { "a", "b" } }, { "\n\n", { "", "" } },
        { "a\rb\r\n\r\nc", { "a\rb", "", "c" } }, // a lone CR stays in its line
    };
    for (const Case& c : cases) {
        TextLines reader(c.text);
        EXPECT_EQ(reader.remaining(), c.lines.size()) << c.text;
        std::vector<std::string> got;
        for (std::string_view line; reader.next(line);)
            got.emplace_back(line);
        EXPECT_EQ(got, c.lines) << c.text;
        EXPECT_EQ(reader.remaining(), 0u);
        EXPECT_EQ(reader.lineNumber(), c.lines.size());
    }
}

// A save goes where the user meant it to: through a link to its file,
// never into a device or a fifo, and the file keeps its permissions.
TEST(TextFile, ReplacementFollowsLinksKeepsModesAndRefusesSpecialFiles)
{
    namespace fs = std::filesystem;
    const ScratchFolder folder("scour_textfile_links");
    fs::create_directories(folder.path() / "real");
    const std::string target = folder.file("real/bridge.scf");
    const std::string link = folder.file("bridge.scf");
    writeBytes(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/bridge.scf", link);

    writeFileReplacing(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fileBytes(target), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folderEntries(folder.path() / "real"), std::vector<std::string> { "bridge.scf" });

    // A new file gets what the user's umask allows.
    const mode_t old = ::umask(027);
    writeFileReplacing(folder.file("fresh.scf"), "x");
    ::umask(old);
    EXPECT_EQ(fs::status(folder.file("fresh.scf")).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const std::string fifo = folder.file("pipe.scf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string name;
        std::string message;
    };
    const Case refused[] = {
        { fifo, "Could not save file " + fifo + ": not a regular file" },
        { "/dev/null", "Could not save file /dev/null: not a regular file" },
        { folder.file("real"), "Could not save file " + folder.file("real") + ": Is a directory" },
    };
    for (const Case& c : refused) {
        try {
            writeFileReplacing(c.name, "x");
            ADD_FAILURE() << c.name << " was written";
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(TextFile, ReadErrorsSayWhy)
{
    struct Case {
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        { "/nonexistent/x.scf", "Can not open file /nonexistent/x.scf: No such file or directory" },
        { "/tmp", "Can not open file /tmp: Is a directory" },
        // A device never ends: it is refused, not read until memory runs out.
        { "/dev/zero", "Can not open file /dev/zero: not a regular file" },
    };
    for (const Case& c : cases) {
        try {
            readTextFile(c.name);
            ADD_FAILURE() << c.name << " was read";
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// A file far larger than the memory the reader may have ends in words, not
// in an abort. (A sparse file: it takes no room on the disk.)
TEST(TextFile, AFileLargerThanMemoryIsRefusedInWords)
{
    if (!kAddressSpaceLimitsWork)
        GTEST_SKIP() << "address-space limits do not apply under AddressSanitizer";
    const ScratchFolder folder("scour_textfile_large");
    const std::string name = folder.file("large.scf");
    std::filesystem::resize_file((writeBytes(name, ""), name), 512u << 20);
    EXPECT_EQ(messageInChildUnderLimit([&] { readTextFile(name); }, RLIMIT_AS, addressSpaceInUse() + (64u << 20)),
        "Not enough memory to read " + name);
}
