/*
 * Tests the pier scour file format, comparing the text that WritePierText returns, or the PierText
 * that ReadPierText fills, against literal file contents. The checks cover byte-for-byte round
 * trips of the example files, the line layout of each pier option, which fields each option
 * stores, unit option numbers, older layouts, word splitting, short files, the messages that stop
 * a read, and saves that fail without touching an existing file. makeText builds the starting
 * texts, and errorOf turns a thrown Error into its message.
 */
#include "PierTestData.h"

#include "pier/PierFile.h"
#include "support/Error.h"

#include "../support/WriteFailure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace scour;
using pier_test::makeText;
using pier_test::readBytes;
using F = PierField;

namespace {

// Runs f and returns the message of the Error it throws, or an empty string when it returns
// normally; other exception types reach the test unchanged.
std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(PierFile, ExamplesReadAndWriteBackByteForByte)
{
    // Equality with the raw bytes shows that the writer reproduces every spacing and CRLF ending
    // that the reader accepted in each example.
    for (const char* name : { "pier-option1.psf", "pier-footing.psf", "pier-pile-group.psf", "pier-wide.psf" }) {
        const std::string bytes = readBytes(std::string(SCOUR_SOURCE_DIR) + "/examples/" + name);
        // Stops the case here, since an empty string makes ReadPierText throw "Not a PIER SCOUR
        // file", as the Stops test shows.
        ASSERT_FALSE(bytes.empty()) << name;
        PierText text;
        ReadPierText(bytes, text);
        EXPECT_EQ(WritePierText(text), bytes) << name;
    }
}

TEST(PierFile, LayoutOfEachOption)
{
    PierText one = makeText(PierOption::NotExposed, { { F::K4, "0.7" } });
    one.description1 = "first";
    one.description2 = "second";
    // The sixth line holds the option number, the unit number and two override flags. Here option
    // 1, English, K2 off and K4 on match the lone K4 value "0.7" written on the last line.
    EXPECT_EQ(WritePierText(one),
        "PIERSCOUR:V031902\r\nTest pier\r\nT-1\r\nfirst\r\nsecond\r\n"
        " 1  1  0    1\r\n10 6 3 20\r\n1.1 1.1\r\n0\r\n0.03 0.08\r\n0.7\r\n");

    PierText footing = makeText(PierOption::ExposedFooting, { { F::K2, "1.3" } });
    footing.unitOption = UnitOption::Metric;
    // Option 2 with metric units writes unit 2. The given K2 puts a flag of 1 and its own line
    // "1.3" right after theta. The footing block ends with the cap line in the order width,
    // length, thickness, unlike the pile group line below.
    EXPECT_EQ(WritePierText(footing),
        "PIERSCOUR:V031902\r\nTest pier\r\nT-1\r\n\r\n\r\n"
        " 2  2  1    0\r\n10 6 3 20\r\n1.1 1.1\r\n0\r\n1.3\r\n0.03 0.08\r\n"
        "1 0.01\r\n8 24 3 1.5 1.1\r\n");

    // The pile cap line orders width, thickness, length.
    const PierText group = makeText(PierOption::PileGroup);
    // Option 4 is the pile group, written with no override flags; its cap line puts thickness 3
    // between width 8 and length 24.
    EXPECT_EQ(WritePierText(group),
        "PIERSCOUR:V031902\r\nTest pier\r\nT-1\r\n\r\n\r\n"
        " 4  1  0    0\r\n10 6 3 20\r\n1.1 1.1\r\n0\r\n0.03 0.08\r\n"
        "4\r\n2 5 4 4\r\n1 1\r\n8 3 24 1.5 1.1 1\r\n");

    const PierText wide = makeText(PierOption::WidePier, { { F::K2, "1" }, { F::K4, "1" } });
    // Option 5 is the wide pier, and both overrides were given, so both flags are 1.
    EXPECT_EQ(WritePierText(wide),
        "PIERSCOUR:V031902\r\nTest pier\r\nT-1\r\n\r\n\r\n"
        " 5  1  1    1\r\n10 6 3 20\r\n1.1 1.1\r\n0\r\n1\r\n0.03 0.08\r\n1\r\n0.01\r\n");
}

TEST(PierFile, RoundTripRestoresTheFieldsOfEachOption)
{
    for (PierOption option :
        { PierOption::NotExposed, PierOption::ExposedFooting, PierOption::PileGroup, PierOption::WidePier }) {
        // Cap values are given to every option, but they are compared below only for the footing
        // and pile group options, which store them.
        PierText saved = makeText(
            option, { { F::K2, "1.2" }, { F::K4, "0.9" }, { F::CapW, "8.5" }, { F::CapL, "26" }, { F::CapT, "2.5" } });
        // Metric is used so that unit number 2 also has to survive the trip.
        saved.unitOption = UnitOption::Metric;
        PierText read;
        ReadPierText(WritePierText(saved), read);
        EXPECT_EQ(read.option, option);
        EXPECT_EQ(read.unitOption, UnitOption::Metric);
        // Both flags read back as set because K2 and K4 were given values in the saved text.
        EXPECT_TRUE(read.k2Override);
        EXPECT_TRUE(read.k4Override);
        EXPECT_EQ(read.projectName, "Test pier");
        for (PierField f : { F::Y1, F::V1, F::A, F::L, F::Theta, F::K1, F::K2, F::K3, F::K4, F::D50, F::D95 })
            EXPECT_EQ(read[f], saved[f]);
        if (option == PierOption::ExposedFooting || option == PierOption::PileGroup) {
            for (PierField f : { F::H1, F::CapW, F::CapL, F::CapT, F::F, F::K1f })
                EXPECT_EQ(read[f], saved[f]) << static_cast<int>(f);
        }
        if (option == PierOption::PileGroup) {
            for (PierField f : { F::Na, F::NL, F::Sa, F::SL, F::Pa, F::PL, F::K1p })
                EXPECT_EQ(read[f], saved[f]);
        }
        if (option == PierOption::ExposedFooting || option == PierOption::WidePier) {
            EXPECT_EQ(read[F::Ks], saved[F::Ks]);
        }
    }
}

// The file stores the unit option as the number of its UnitOption: 1 and 2
// read and write back as they are, any other number is refused.
TEST(PierFile, UnitOptionNumber)
{
    const std::string head = "PIERSCOUR:V031902\r\nx\r\n\r\n\r\n\r\n 1 ";
    const std::string block = "  0    0\r\n10 6 3 20\r\n1.1 1.1\r\n0\r\n0.03 0.08\r\n";
    struct Case {
        const char* number;
        UnitOption read; // the option read
        const char* error; // empty when the file reads
    };
    const Case cases[] = {
        { "1", UnitOption::English, "" },
        { "2", UnitOption::Metric, "" },
        { "0", UnitOption::English, "Unknown unit option 0 in the file" },
        { "3", UnitOption::English, "Unknown unit option 3 in the file" },
        { "-2", UnitOption::English, "Unknown unit option -2 in the file" },
    };
    for (const Case& c : cases) {
        // Pads a one-character number with a space so it fills the same two columns as "-2". That
        // lets the written text equal the file in the accepted cases.
        const std::string file = head + (std::string(c.number).size() < 2 ? " " : "") + c.number + block;
        PierText text = makeText(PierOption::NotExposed);
        EXPECT_EQ(errorOf([&] { ReadPierText(file, text); }), c.error) << c.number;
        // A refused number has no text to write back, so only its message is compared.
        if (*c.error)
            continue;
        EXPECT_EQ(text.unitOption, c.read) << c.number;
        EXPECT_EQ(WritePierText(text), file) << c.number;
    }
}

TEST(PierFile, OlderVersion)
{
    // Pile group: theta K1 K3 K4 on one line, K4 override on, K2 off.
    PierText text = makeText(PierOption::NotExposed, { { F::K2, "1.4" }, { F::D50, "0.2" } });
    // The old file is read over a text that already holds a K2 override and a D50. The checks show
    // that an override absent from the file is cleared, while a value missing from the old layout
    // keeps its prior contents.
    ReadPierText(readBytes(std::string(SCOUR_TEST_DATA) + "/pier/old-pile-group.psf"), text);
    EXPECT_EQ(text.option, PierOption::PileGroup);
    EXPECT_EQ(text.projectName, "Old bridge");
    EXPECT_EQ(text.description2, "");
    EXPECT_FALSE(text.k2Override);
    EXPECT_TRUE(text.k4Override);
    EXPECT_EQ(text[F::K2], ""); // no override of another project is left
    EXPECT_EQ(text[F::D50], "0.2"); // not in the file: kept
    EXPECT_EQ(text[F::Theta], "10");
    EXPECT_EQ(text[F::K1], "1.1");
    EXPECT_EQ(text[F::K4], "0.9");
    EXPECT_EQ(text[F::H1], "4");
    EXPECT_EQ(text[F::Na], "3");
    EXPECT_EQ(text[F::PL], "1.25");
    EXPECT_EQ(text[F::CapT], "3");
    EXPECT_EQ(text[F::CapL], "18");
    EXPECT_EQ(text[F::K1p], "1");

    // Footing: the block ends after h1 ks; LF line ends are accepted.
    PierText footing = makeText(PierOption::NotExposed);
    ReadPierText(readBytes(std::string(SCOUR_TEST_DATA) + "/pier/old-footing.psf"), footing);
    EXPECT_EQ(footing.option, PierOption::ExposedFooting);
    EXPECT_EQ(footing.unitOption, UnitOption::Metric);
    EXPECT_EQ(footing.description2, "second line");
    EXPECT_EQ(footing[F::K3], "1.1");
    EXPECT_EQ(footing[F::K4], "");
    EXPECT_EQ(footing[F::H1], "0.6");
    EXPECT_EQ(footing[F::Ks], "0.004");
    // CapW keeps makeText's 8 because this older footing layout has no cap line.
    EXPECT_EQ(footing[F::CapW], "8"); // no cap line in this version
}

TEST(PierFile, WordsAndMissingLines)
{
    // A value typed with an inner blank becomes two words.
    PierText text = makeText(PierOption::NotExposed, { { F::Y1, "1 0" } });
    PierText read;
    // The Y1 line is written as "1 0 6 3 20", and reading splits it into words, so every later
    // field on that line shifts by one: V1 gets "0" and A gets V1's old "6".
    ReadPierText(WritePierText(text), read);
    EXPECT_EQ(read[F::Y1], "1");
    EXPECT_EQ(read[F::V1], "0");
    EXPECT_EQ(read[F::A], "6");
    // A short file empties the fields of its missing lines.
    PierText shortFile = makeText(PierOption::NotExposed);
    // The file ends after "12 5", so only Y1 and V1 are read. A, on the same line, and every field
    // of the missing lines are emptied rather than kept from makeText.
    ReadPierText("PIERSCOUR:V031902\r\nname\r\n\r\n\r\n\r\n 1  1  0    0\r\n12 5\r\n", shortFile);
    EXPECT_EQ(shortFile[F::Y1], "12");
    EXPECT_EQ(shortFile[F::A], "");
    EXPECT_EQ(shortFile[F::K1], "");
    EXPECT_EQ(shortFile[F::D95], "");
}

TEST(PierFile, Stops)
{
    PierText text = makeText(PierOption::NotExposed);
    // The copy lets the checks below prove that a refused header, option or unit leaves the name
    // and all fields as they were.
    const PierText before = text;
    EXPECT_EQ(errorOf([&] { ReadPierText("SCOURFILE:V033004\r\nx\r\n", text); }), "Not a PIER SCOUR file");
    EXPECT_EQ(errorOf([&] { ReadPierText("", text); }), "Not a PIER SCOUR file");
    EXPECT_EQ(errorOf([&] { ReadPierText("PIERSCOUR:V031902\r\nx\r\n\r\n\r\n\r\n 7  1  0    0\r\n", text); }),
        "Unknown pier scour option 7 in the file");
    EXPECT_EQ(errorOf([&] { ReadPierText("PIERSCOUR:V031902\r\nx\r\n\r\n\r\n\r\n 1  0  0    0\r\n", text); }),
        "Unknown unit option 0 in the file");
    EXPECT_EQ(text.projectName, before.projectName);
    EXPECT_EQ(text.fields, before.fields);

    // The retired option: the project texts are read, the rest is not.
    EXPECT_EQ(errorOf([&] {
        // The project name and descriptions come before the option number, so they are taken
        // before option 3 stops the read; the option and the fields stay unchanged.
        ReadPierText("PIERSCOUR:V031902\r\nColumns\r\n9\r\nd1\r\nd2\r\n 3  2  0    0\r\n1 2 3 4\r\n", text);
    }),
        "Multiple columns option is no longer supported!");
    EXPECT_EQ(text.projectName, "Columns");
    EXPECT_EQ(text.description2, "d2");
    EXPECT_EQ(text.option, PierOption::NotExposed);
    EXPECT_EQ(text.fields, before.fields);

    // The message is compared word for word as the reader produces it.
    EXPECT_EQ(
        errorOf([&] { ReadPierFile("/nonexistent/pier.psf", text); }), "File /nonexistent/pier.psf does not exists!");
}

TEST(PierFile, WriteIsAllOrNothing)
{
    const auto dir = std::filesystem::temp_directory_path() / "pier_file_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "saved.psf").string();
    const PierText text = makeText(PierOption::WidePier);
    WritePierFile(path, text);
    EXPECT_EQ(readBytes(path), WritePierText(text));
    // A successful save leaves no ".tmp" file beside the saved one.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    const std::string missing = (dir / "no-such-folder" / "x.psf").string();
    EXPECT_EQ(errorOf([&] { WritePierFile(missing, text); }),
        "Could not save file " + missing + ": No such file or directory");
    // A save into a folder that does not exist fails with the system message and creates no file.
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::filesystem::remove_all(dir);
}

TEST(PierFile, SaveOnAFullDiskKeepsTheOldFile)
{
    const scour_test::ScratchFolder folder("scour_pier_full");
    const std::string path = folder.file("saved.psf");
    scour_test::writeBytes(path, "old");
    // The save fails with "File too large", yet the old contents remain and the folder holds only
    // the original file, so nothing partial or temporary is left behind.
    EXPECT_EQ(scour_test::messageOfSaveOnFullDisk([&] { WritePierFile(path, makeText(PierOption::WidePier)); }),
        "Could not save file " + path + ": File too large");
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(scour_test::folderEntries(folder.path()), std::vector<std::string> { "saved.psf" });
}
