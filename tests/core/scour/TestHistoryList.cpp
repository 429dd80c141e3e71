#include "scour/HistoryList.h"

#include "../support/ExpectError.h"
#include "../support/WriteFailure.h"
#include "support/Error.h"
#include "support/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>

using namespace scour;
namespace fs = std::filesystem;

namespace {

class HistoryListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One folder per test: ctest runs the tests of this fixture at once.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / (std::string("scour_history_") + info->name());
        fs::remove_all(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
};

using Names = std::vector<std::string>;

} // namespace

TEST(HistoryList, FileNamesOfTheWindows)
{
    EXPECT_EQ(historyFileName(WindowKind::Abutment), "HISTORY.HST");
    EXPECT_EQ(historyFileName(WindowKind::Culvert), "HISTORY3.HST");
    EXPECT_STREQ(PierHistoryFile, "HISTORY2.HST");
}

TEST(HistoryList, OpenAndSaveAsMoveThePreviousNameToTheTop)
{
    HistoryList h("/nowhere", "HISTORY.HST");
    EXPECT_FALSE(h.switchTo("NONAME", "/p/a.scf")); // nothing to record
    EXPECT_TRUE(h.switchTo("/p/a.scf", "/p/b.scf"));
    EXPECT_TRUE(h.switchTo("/p/b.scf", "/p/c.scf"));
    EXPECT_EQ(h.entries(), (Names { "/p/b.scf", "/p/a.scf" }));
    // Reopening a listed file takes it out of the list.
    EXPECT_TRUE(h.switchTo("/p/c.scf", "/p/a.scf"));
    EXPECT_EQ(h.entries(), (Names { "/p/c.scf", "/p/b.scf" }));
    // Opening the file that is already open changes nothing.
    EXPECT_FALSE(h.switchTo("/p/a.scf", "/p/a.scf"));
    EXPECT_EQ(h.entries(), (Names { "/p/c.scf", "/p/b.scf" }));
}

TEST(HistoryList, MenuShowsSixNewestEntries)
{
    HistoryList h("/nowhere", "HISTORY.HST");
    for (int i = 1; i <= 8; ++i)
        h.insertTop("/p/f" + std::to_string(i) + ".scf");
    const Names captions = h.menuCaptions();
    ASSERT_EQ(captions.size(), 6u);
    EXPECT_EQ(captions.front(), "&1 /p/f8.scf");
    EXPECT_EQ(captions.back(), "&6 /p/f3.scf");
    h.cutToMenuSize();
    EXPECT_EQ(h.entries().size(), 6u);
}

TEST_F(HistoryListTest, ClosingRecordsTheCurrentFileAndWritesTheList)
{
    HistoryList h(m_dir.string(), "HISTORY3.HST");
    h.load(); // no file yet: empty list, no error
    EXPECT_TRUE(h.entries().empty());
    h.insertTop("/p/old.csf");
    h.closeWith("/p/box culvert.csf");
    EXPECT_EQ(readTextFile((m_dir / "HISTORY3.HST").string()), "/p/box culvert.csf\r\n/p/old.csf\r\n");

    HistoryList again(m_dir.string(), "HISTORY3.HST");
    again.load();
    EXPECT_EQ(again.entries(), (Names { "/p/box culvert.csf", "/p/old.csf" }));

    HistoryList unnamed(m_dir.string(), "HISTORY3.HST");
    unnamed.load();
    unnamed.closeWith("NONAME");
    EXPECT_EQ(unnamed.entries(), again.entries());
}

TEST_F(HistoryListTest, ReadsLineFeedFilesAndSkipsBlankLines)
{
    fs::create_directories(m_dir);
    std::ofstream(m_dir / "HISTORY.HST", std::ios::binary) << "/p/a.scf\n\n/p/b.scf";
    HistoryList h(m_dir.string(), "HISTORY.HST");
    h.load();
    EXPECT_EQ(h.entries(), (Names { "/p/a.scf", "/p/b.scf" }));
}

// A fifo in the list's place is not waited for: the program starts with an
// empty list. (A writer that never writes is held; the load runs in a child
// with a time limit, so that a load that waits fails instead of hanging.)
TEST_F(HistoryListTest, AFifoInPlaceOfTheListIsNotRead)
{
    fs::create_directories(m_dir);
    const std::string fifo = (m_dir / "HISTORY.HST").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(scour_test::messageInChildWithin(
                  [&] {
                      HistoryList h(m_dir.string(), "HISTORY.HST");
                      h.load();
                      if (!h.entries().empty())
                          RaiseError("entries read");
                  },
                  10),
        "no error");
    ::close(writer);
}

TEST_F(HistoryListTest, FailedWriteIsReported)
{
    fs::create_directories(m_dir / "HISTORY.HST" / "x"); // a folder in the file's place
    HistoryList h(m_dir.string(), "HISTORY.HST");
    h.insertTop("/p/a.scf");
    expectError([&] { h.save(); }, "Could not save history list: Is a directory");
}

TEST_F(HistoryListTest, SaveOnAFullDiskKeepsTheOldList)
{
    fs::create_directories(m_dir);
    std::ofstream(m_dir / "HISTORY.HST", std::ios::binary) << "/p/a.scf\r\n";
    HistoryList h(m_dir.string(), "HISTORY.HST");
    h.load();
    h.insertTop("/p/a-much-longer-name-than-the-disk-allows.scf");
    EXPECT_EQ(scour_test::messageOfSaveOnFullDisk([&] { h.save(); }), "Could not save history list: File too large");
    EXPECT_EQ(readTextFile((m_dir / "HISTORY.HST").string()), "/p/a.scf\r\n");
    EXPECT_EQ(scour_test::folderEntries(m_dir), std::vector<std::string> { "HISTORY.HST" });
}

// Two instances of the program: each list merges the file's list into its
// own, the names it took itself first, then the other instance's, each once
// and at most six.
TEST(HistoryList, MergeKeepsThisInstancesNamesFirstThenTheOthers)
{
    const struct {
        const char* what;
        Names loaded; // read at start-up
        Names taken; // put on top since, oldest first
        Names others; // the file as the other instance left it
        Names merged;
    } cases[] = {
        { "the other list joins behind", {}, { "/p/a" }, { "/p/x", "/p/y" }, { "/p/a", "/p/x", "/p/y" } },
        { "names read at start-up follow the other list's order", { "/p/x", "/p/y", "/p/z" }, { "/p/a" },
            { "/p/q", "/p/x", "/p/z" }, { "/p/a", "/p/q", "/p/x", "/p/z", "/p/y" } },
        { "no name twice", { "/p/b" }, { "/p/a", "/p/b" }, { "/p/a", "/p/c", "/p/b" }, { "/p/b", "/p/a", "/p/c" } },
        { "at most six", {}, { "/p/a", "/p/b" }, { "/p/1", "/p/2", "/p/3", "/p/4", "/p/5", "/p/6" },
            { "/p/b", "/p/a", "/p/1", "/p/2", "/p/3", "/p/4" } },
        { "blank and NONAME lines of the file are not names", {}, { "/p/a" }, { "", "NONAME", "/p/x" },
            { "/p/a", "/p/x" } },
    };
    for (const auto& c : cases) {
        HistoryList h("/nowhere", "HISTORY.HST");
        h.mergeWith(c.loaded); // as load() reads them: not taken by this instance
        for (const std::string& name : c.taken)
            h.insertTop(name);
        h.mergeWith(c.others);
        EXPECT_EQ(h.entries(), c.merged) << c.what;
    }
}

TEST_F(HistoryListTest, TwoInstancesSharingTheFileKeepEachOthersFiles)
{
    HistoryList first(m_dir.string(), "HISTORY2.HST");
    HistoryList second(m_dir.string(), "HISTORY2.HST");
    first.load();
    second.load();
    auto open = [](HistoryList& h, const std::string& previous, const std::string& name) {
        h.switchTo(previous, name);
        h.mergeFromDisk(name);
        h.saveWithCurrent(name);
    };
    const std::string path = (m_dir / "HISTORY2.HST").string();
    open(first, "NONAME", "/p/a.psf");
    open(second, "NONAME", "/p/b.psf");
    open(second, "/p/b.psf", "/p/c.psf");
    EXPECT_EQ(readTextFile(path), "/p/c.psf\r\n/p/b.psf\r\n/p/a.psf\r\n");
    open(first, "/p/a.psf", "/p/d.psf");
    EXPECT_EQ(first.entries(), (Names { "/p/a.psf", "/p/c.psf", "/p/b.psf" })); // the menu, without d
    EXPECT_EQ(readTextFile(path), "/p/d.psf\r\n/p/a.psf\r\n/p/c.psf\r\n/p/b.psf\r\n");

    // Closing: neither window's list wins over the other's.
    second.closeWith("/p/c.psf");
    first.closeWith("/p/d.psf");
    EXPECT_EQ(readTextFile(path), "/p/d.psf\r\n/p/a.psf\r\n/p/c.psf\r\n/p/b.psf\r\n");
}
