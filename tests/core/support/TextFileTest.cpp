#include "support/TextFile.h"
#include "support/Error.h"

#include "WriteFailure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace scour;
using namespace scour_test;
namespace fs = std::filesystem;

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

// A fifo is refused before it is opened: with a writer that never writes
// the reading would wait for ever, with one that never stops it would fill
// the memory. (The test holds a writer that never writes; the reading runs
// in a child with a time limit, so that a reader that waits fails the test
// instead of hanging it.)
TEST(TextFile, AFifoIsRefusedBeforeItIsRead)
{
    const ScratchFolder folder("scour_textfile_fifo");
    const std::string fifo = folder.file("bridge.scf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    const std::string refused = "Can not open file " + fifo + ": not a regular file";
    EXPECT_EQ(messageInChildWithin([&] { readTextFile(fifo); }, 10), refused);
    EXPECT_EQ(messageInChildWithin([&] { ::close(openRegularFile(fifo)); }, 10), refused);
    EXPECT_EQ(messageInChildWithin([&] { requireRegularFile(fifo); }, 10), refused);
    ::close(writer);
}

// Any name the folder takes can be saved: the temporary name does not grow
// with the file's (names of 243 to 255 bytes were refused as too long).
TEST(TextFile, ReplacementTakesTheLongestNames)
{
    const ScratchFolder folder("scour_textfile_long");
    for (const size_t length : { size_t { 200 }, size_t { 243 }, size_t { 255 } }) {
        const std::string name = folder.file(std::string(length - 4, 'n') + ".scf");
        writeFileReplacing(name, "first");
        writeFileReplacing(name, "second");
        EXPECT_EQ(readTextFile(name), "second") << length;
        EXPECT_EQ(folderEntries(folder.path()).size(), 1u) << length;
        std::filesystem::remove(name);
    }
}

// The file that replaces a private one is private from its creation: a
// watcher that looks at every file made in the folder never finds the new
// contents readable by others. (The contents are large, so that the
// temporary file lives long enough to be looked at.)
TEST(TextFile, AReplacementIsNeverMoreOpenThanTheFileItReplaces)
{
    const ScratchFolder folder("scour_textfile_private");
    const std::string name = folder.file("private.scf");
    writeBytes(name, "old");
    ASSERT_EQ(::chmod(name.c_str(), 0600), 0);
    const mode_t oldMask = ::umask(022);

    std::optional<mode_t> seen;
    for (int attempt = 0; attempt < 5 && !seen; ++attempt) {
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(), IN_CREATE), 0);
        std::thread watcher([&] {
            alignas(inotify_event) char buffer[4096];
            const ssize_t got = ::read(watch, buffer, sizeof buffer);
            if (got < static_cast<ssize_t>(sizeof(inotify_event)))
                return;
            const auto* event = reinterpret_cast<const inotify_event*>(buffer);
            struct stat info { };
            if (event->len > 0 && ::stat((folder.path() / event->name).c_str(), &info) == 0)
                seen = info.st_mode & 07777;
        });
        writeFileReplacing(name, std::string(size_t { 64 } << 20, 'x'));
        watcher.join();
        ::close(watch);
    }
    ::umask(oldMask);
    ASSERT_TRUE(seen) << "the temporary file was never seen";
    EXPECT_EQ(*seen, 0600u);
    EXPECT_EQ(fs::status(name).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// The new file keeps the old one's owner and group where the system allows
// (the owner for the administrator, one of the user's groups for anyone),
// and exactly its permission bits whatever the umask.
TEST(TextFile, AReplacementKeepsTheOwnerWherePermitted)
{
    const ScratchFolder folder("scour_textfile_owner");
    const std::string name = folder.file("shared.scf");
    writeBytes(name, "old");
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    if (owner == 0) {
        owner = 65534;
        group = 65534;
    } else {
        std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
        ::getgroups(static_cast<int>(groups.size()), groups.data());
        for (const gid_t g : groups)
            if (g != group) {
                group = g;
                break;
            }
    }
    if ((owner == ::geteuid() && group == ::getegid()) || ::chown(name.c_str(), owner, group) != 0)
        GTEST_SKIP() << "no other owner or group to give the file";
    ASSERT_EQ(::chmod(name.c_str(), 0664), 0);

    const mode_t oldMask = ::umask(077);
    writeFileReplacing(name, "new");
    ::umask(oldMask);
    struct stat info { };
    ASSERT_EQ(::stat(name.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, owner);
    EXPECT_EQ(info.st_gid, group);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
    EXPECT_EQ(fileBytes(name), "new");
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

// A file changed since it was read or written is told by its bytes, also
// when its size stays the same; a deleted file is gone; something that is
// not a file counts as changed.
TEST(TextFile, FingerprintTellsAChangedFile)
{
    const ScratchFolder folder("scour_textfile_fingerprint");
    const std::string name = folder.file("bridge.scf");
    writeBytes(name, "KORVALDIN:V033004\r\nRoute 9\r\n");
    const auto known = fingerprintFile(name);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->size, 28u);
    EXPECT_EQ(compareWithDisk(name, *known), DiskChange::Unchanged);

    const struct {
        const char* bytes;
        DiskChange change;
    } cases[] = {
        { "KORVALDIN:V033004\r\nRoute 9\r\n", DiskChange::Unchanged }, // written again, same bytes
        { "KORVALDIN:V033004\r\nRoute 8\r\n", DiskChange::Changed }, // same size
        { "KORVALDIN:V033004\r\nRoute 9 bis\r\n", DiskChange::Changed },
        { "", DiskChange::Changed },
    };
    for (const auto& c : cases) {
        writeBytes(name, c.bytes);
        EXPECT_EQ(compareWithDisk(name, *known), c.change) << c.bytes;
    }

    fs::remove(name);
    EXPECT_EQ(compareWithDisk(name, *known), DiskChange::Gone);
    EXPECT_FALSE(fingerprintFile(name));
    EXPECT_EQ(compareWithDisk(folder.file("gone/bridge.scf"), *known), DiskChange::Gone);
    fs::create_directory(name);
    EXPECT_EQ(compareWithDisk(name, *known), DiskChange::Changed);
    EXPECT_FALSE(fingerprintFile(name));
}
