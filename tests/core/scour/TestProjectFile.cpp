#include "scour/ProjectFile.h"

#include "../support/ExpectError.h"
#include "../support/WriteFailure.h"
#include "ProjectFixtures.h"
#include "scour/ProjectFields.h"
#include "scour/ProjectReader.h"
#include "support/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace scour;
using scour::test::addSurvey;
using scour::test::englishBridge;
using scour::test::userGivesEverything;
using scour::test::zt;

namespace fs = std::filesystem;

namespace {

const std::string DataDir = std::string(SCOUR_TEST_DATA) + "/scour/";

std::string dataFile(const std::string& name)
{
    return readTextFile(DataDir + name);
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    TextLines reader(text);
    for (std::string_view line; reader.next(line);)
        lines.emplace_back(line);
    return lines;
}

// A fresh folder for one test.
class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / (std::string("scour_project_") + info->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static void writeFile(const std::string& name, const std::string& content)
    {
        std::ofstream(name, std::ios::binary) << content;
    }

    fs::path m_dir;
};

// What a save stores of P: the texts of fields that the switches hide are
// not written, so they come back blank.
ScourProjectText storedPart(ScourProjectText p)
{
    for (const FieldDescriptor& f : projectFields())
        if (f.control == FieldControl::PlainEdit && !conditionHolds(f.condition, p.options))
            fieldText(p, f).clear();
    return p;
}

ScourProjectText parse(const std::string& content, WindowKind kind)
{
    ScourProjectText p = newProjectText(kind);
    parseProjectFile(content, kind, p);
    return p;
}

} // namespace

TEST(ProjectFile, CurrentLayoutIsWrittenLineByLine)
{
    ScourProjectText p = englishBridge();
    userGivesEverything(p);
    addSurvey(p);
    p.Q2override = zt(" 950 ", "10400", "650"); // stored without the blanks
    EXPECT_EQ(formatProjectFile(p, WindowKind::Abutment), dataFile("bridge_all_options.scf"));
}

TEST(ProjectFile, CulvertLinesCarryNoShapeFactors)
{
    ScourProjectText p = englishBridge(WindowKind::Culvert);
    p.abutmentType.left() = "Arched";
    p.X1 = zt("7", "", "7"); // typed into hidden boxes: never stored
    EXPECT_EQ(formatProjectFile(p, WindowKind::Culvert), dataFile("culvert_arched.csf"));
}

// Every combination of the switches that change the layout, in both windows:
// the text form survives a save and a reopen, and saving again is byte-exact.
TEST(ProjectFile, RoundTripOfEveryLayout)
{
    for (WindowKind kind : { WindowKind::Abutment, WindowKind::Culvert }) {
        for (int mask = 0; mask < 64; ++mask) {
            ScourProjectText p = englishBridge(kind);
            userGivesEverything(p);
            addSurvey(p);
            ScourOptions& o = p.options;
            auto pick = [mask](int bit) { return (mask >> bit) & 1 ? OptionSource::User : OptionSource::Program; };
            o.shearSource = pick(0);
            o.scourTypeSource = pick(1);
            o.k2Source = pick(2);
            o.unitDischargeSource = pick(3);
            o.criticalVelocitySource = pick(4);
            o.twoDVelocity = pick(5);
            o.clearWaterMethod = mask % 3 ? ClearWaterMethod::Neill : ClearWaterMethod::Laursen;
            o.unitOption = mask % 2 ? UnitOption::Metric : UnitOption::English;
            o.orientation = mask % 5 ? SectionOrientation::LookingDownstream : SectionOrientation::LookingUpstream;
            if (kind == WindowKind::Culvert) {
                // A culvert file has no X1/X2: a reopened culvert shows them blank.
                p.X1 = p.X2 = ZoneTexts {};
            }
            const std::string file = formatProjectFile(p, kind);
            const ScourProjectText back = parse(file, kind);
            EXPECT_EQ(back, storedPart(p)) << "mask " << mask;
            EXPECT_EQ(formatProjectFile(back, kind), file) << "mask " << mask;
        }
    }
}

TEST(ProjectFile, BlankOverridesAndOptionalWords)
{
    ScourProjectText p = englishBridge();
    const std::string file = formatProjectFile(p, WindowKind::Abutment);
    const std::vector<std::string> lines = splitLines(file);
    EXPECT_EQ(lines[5], "2 2 2 2 2 1 1 1 2 1 0 0 0");
    EXPECT_EQ(lines[6], "104.6 900 10400 700 1.0 105.1 "); // blank approach water surface
    EXPECT_EQ(lines[7], "1: 2: 3:");
    EXPECT_EQ(lines.back(), "0 "); // no piers, blank offset
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    const ScourProjectText back = parse(file, WindowKind::Abutment);
    EXPECT_EQ(back.Q2override, ZoneTexts {});
    EXPECT_EQ(back, p);
}

TEST(ProjectFile, PierIdsKeepTheirBlanksAndGridsStopAtTheFirstEmptyRow)
{
    ScourProjectText p = englishBridge();
    addSurvey(p);
    p.pierGrid.setCell(3, PierElevationColumn, "");
    p.pierGrid.setCell(5, PierElevationColumn, "99"); // after the end of the list: not stored
    p.approachGrid.setCell(9, StationColumn, "800");
    p.approachGrid.setCell(9, ElevationColumn, "107");
    const std::string file = formatProjectFile(p, WindowKind::Abutment);
    EXPECT_NE(file.find("\r\n88.9 125 Pier 2 (channel)\r\n"), std::string::npos);
    const ScourProjectText back = parse(file, WindowKind::Abutment);
    EXPECT_EQ(back.pierGrid.cell(2, PierIdColumn), "Pier 2 (channel)");
    EXPECT_EQ(back.pierGrid.cell(3, PierIdColumn), "");
    EXPECT_EQ(back.pierGrid.cell(5, PierElevationColumn), "");
    EXPECT_EQ(back.approachGrid.cell(7, StationColumn), "550");
    EXPECT_EQ(back.approachGrid.cell(9, StationColumn), "");
}

// What a save would leave out of the grids, named for the question the
// window asks first: the rows from the first one without a station (pier
// grid: without a scour elevation) on.
TEST(ProjectFile, RowsASaveWouldNotKeepAreNamed)
{
    using Lines = std::vector<std::string>;
    const struct {
        const char* what;
        void (*change)(ScourProjectText&);
        Lines lines;
    } cases[] = {
        { "every row kept", [](ScourProjectText&) {}, {} },
        { "imported piers without elevations",
            [](ScourProjectText& p) {
                ClearGrid(p.pierGrid, true);
                for (int r = 1; r <= 9; ++r) {
                    p.pierGrid.setCell(r, PierIdColumn, "Pier " + std::to_string(r));
                    p.pierGrid.setCell(r, PierDistanceColumn, std::to_string(20 * r));
                }
            },
            { "Pier Data: rows 1 to 9 have a distance but no scour elevation" } },
        { "a pier row without elevation, the rows after it and piers beyond the grid's 50",
            [](ScourProjectText& p) {
                p.pierGrid.setCell(2, PierElevationColumn, "");
                p.pierGrid.setCell(4, PierIdColumn, "Pier 4"); // an id alone
                p.pierGrid.setCell(6, PierElevationColumn, "95");
                p.pierGrid.setCell(7, PierElevationColumn, "95");
                p.pierGrid.setCell(9, PierElevationColumn, "95");
                for (int r = 51; r <= 53; ++r) // the grid grows past its 50 rows
                    p.pierGrid.setCell(r, PierElevationColumn, "95");
            },
            { "Pier Data: row 2 has a distance but no scour elevation; rows 3, 6, 7 and 9 follow row 2; "
              "row 4 has an id but no scour elevation; rows 51 to 53 are beyond the 50 piers a project holds" } },
        { "rows after a blank row of a section and a station missing in the deck",
            [](ScourProjectText& p) {
                TextGrid& bridge = p.bridgeGrid;
                for (int r = 8; r >= 5; --r) // rows 5 to 8 move to 10 to 13
                    for (int c = 1; c <= 2; ++c) {
                        bridge.setCell(r + 5, c, bridge.cell(r, c));
                        bridge.setCell(r, c, "");
                    }
                p.deckGrid.setCell(2, StationColumn, "");
            },
            { "Bridge section: rows 10 to 13 follow the blank row 5",
                "Bridge deck: row 2 has chord elevations but no station; row 3 follows row 2" } },
        { "an elevation without its station",
            [](ScourProjectText& p) { p.approachGrid.setCell(8, ElevationColumn, "104.0"); },
            { "Approach section: row 8 has an elevation but no station" } },
    };
    for (const auto& c : cases) {
        ScourProjectText p = englishBridge();
        addSurvey(p);
        c.change(p);
        EXPECT_EQ(rowsNotSaved(p, WindowKind::Abutment), c.lines) << c.what;
        // The file keeps exactly what the lines do not name.
        const ScourProjectText back = parse(formatProjectFile(p, WindowKind::Abutment), WindowKind::Abutment);
        EXPECT_EQ(rowsNotSaved(back, WindowKind::Abutment), Lines {}) << c.what;
    }
    // The culvert window has no pier page: its hidden pier grid is not named.
    ScourProjectText culvert = englishBridge(WindowKind::Culvert);
    culvert.pierGrid.setCell(1, PierDistanceColumn, "20");
    EXPECT_EQ(rowsNotSaved(culvert, WindowKind::Culvert), Lines {});
}

TEST(ProjectFile, LineFeedsAloneAreAccepted)
{
    std::string file = dataFile("bridge_all_options.scf");
    const ScourProjectText crlf = parse(file, WindowKind::Abutment);
    std::string lf;
    for (char c : file)
        if (c != '\r')
            lf += c;
    EXPECT_EQ(parse(lf, WindowKind::Abutment), crlf);
    // A last line without its line end still counts.
    lf.pop_back();
    EXPECT_EQ(parse(lf, WindowKind::Abutment), crlf);
}

// Found by fuzzing: a carriage return inside a line was kept inside a field
// ("No\rjunk"), saved as a blank and so reopened as another text.
TEST(ProjectFile, CarriageReturnInsideALineReadsAsABlank)
{
    std::string file = dataFile("bridge_all_options.scf");
    const ScourProjectText plain = parse(file, WindowKind::Abutment);
    const size_t name = file.find("\r\n") + 2;
    file.insert(file.find("\r\n", name), "\rjunk");
    const ScourProjectText p = parse(file, WindowKind::Abutment);
    EXPECT_EQ(p.projectName, plain.projectName + " junk");
    const std::string saved = formatProjectFile(p, WindowKind::Abutment);
    EXPECT_EQ(formatProjectFile(parse(saved, WindowKind::Abutment), WindowKind::Abutment), saved);
}

// A tab where the lateral migration answer stands is no answer: "No", as a
// file without the word reads, and saved and reopened as it was read.
TEST(ProjectFile, ALateralMigrationAnswerOfATabReadsAsNo)
{
    ScourProjectText p = englishBridge();
    p.lateralMigration = "Yes";
    std::string file = formatProjectFile(p, WindowKind::Abutment);
    const std::string answer = " " + p.D50bridge.right() + " Yes\r\n";
    const std::size_t at = file.find(answer);
    ASSERT_NE(at, std::string::npos);
    file.replace(at, answer.size(), " " + p.D50bridge.right() + " \t\r\n");
    const ScourProjectText read = parse(file, WindowKind::Abutment);
    EXPECT_EQ(read.lateralMigration, "No");
    const std::string saved = formatProjectFile(read, WindowKind::Abutment);
    EXPECT_EQ(formatProjectFile(parse(saved, WindowKind::Abutment), WindowKind::Abutment), saved);
}

TEST(ProjectFile, GenerationOf2002TakesDischargesUnderTheBridgeFromOvertopping)
{
    const ScourProjectText p = parse(dataFile("generation_071502.scf"), WindowKind::Abutment);
    // Approach 1500 9500 1000, overtopping 100 0 250.5.
    EXPECT_EQ(p.Q2hecras, zt("1400", "9500", "749.5"));
    EXPECT_EQ(p.Q2override, ZoneTexts {});
    EXPECT_EQ(p.usWS, "105.1");
    EXPECT_EQ(p.X1, zt("1", "", "0.9"));
    EXPECT_EQ(p.X2, zt("1", "", "1"));
    EXPECT_EQ(p.skewAngle, zt("90", "", "75"));
    EXPECT_EQ(p.lateralMigration, "Yes");
    EXPECT_EQ(p.options.twoDVelocity, OptionSource::User);
    EXPECT_EQ(p.Vface, zt("3.1", "", "2.7"));
    EXPECT_NO_THROW(readProject(p, WindowKind::Abutment));
}

TEST(ProjectFile, OldestGenerationRebuildsElevationsAndAreas)
{
    const ScourProjectText p = parse(dataFile("generation_oldest.scf"), WindowKind::Abutment);
    // Seven option words: no 2-D, looking downstream, no sections.
    EXPECT_EQ(p.options.twoDVelocity, OptionSource::Program);
    EXPECT_EQ(p.options.orientation, SectionOrientation::LookingDownstream);
    EXPECT_EQ(p.options.shearSource, OptionSource::User);
    EXPECT_EQ(p.tauCritical, zt("0.02", "0.08", "0.02"));
    EXPECT_EQ(p.approachGrid.cell(1, StationColumn), "");
    // Approach 1500 9500 1000 minus overtopping 0 200 0.
    EXPECT_EQ(p.Q2hecras, zt("1500", "9300", "1000"));
    // dsWS 104.6; channel depths upstream 12.0, downstream 11.5.
    EXPECT_EQ(p.usWS, "105.10");
    EXPECT_EQ(p.longTermChange, zt("0", "0", "0"));
    EXPECT_EQ(p.W2, zt("90", "115", "70"));
    EXPECT_EQ(p.A2, zt("405.00", "1322.50", "301.00"));
    // Low chord heights 6.4 17.1 6.5 above the bed at depths 4.5 11.5 4.3.
    EXPECT_EQ(p.lowChordDS, zt("106.50", "110.20", "106.80"));
    EXPECT_EQ(p.lowChordUS, p.lowChordDS);
    EXPECT_EQ(p.X2, zt("1", "", "1"));
    EXPECT_EQ(p.skewAngle, zt("90", "", "60"));
    EXPECT_EQ(p.lateralMigration, "No");
    EXPECT_NO_THROW(readProject(p, WindowKind::Abutment));
}

TEST(ProjectFile, ShortSetbackLineDefaultsShapeFactorsAndSkews)
{
    std::string file = dataFile("generation_071502.scf");
    const std::string full = "\r\n90 70 1 0.9 1 1 90 75\r\n";
    ASSERT_NE(file.find(full), std::string::npos);
    file.replace(file.find(full), full.size(), "\r\n90 70 1 1\r\n");
    const ScourProjectText p = parse(file, WindowKind::Abutment);
    EXPECT_EQ(p.X1, zt("1", "", "1"));
    EXPECT_EQ(p.X2, zt("1", "", "1"));
    EXPECT_EQ(p.skewAngle, zt("90", "", "90"));
}

TEST(ProjectFile, BrokenFiles)
{
    const std::string good = dataFile("bridge_all_options.scf");
    struct Case {
        std::string content;
        const char* message;
    };
    // A file without piers and sections, cut before its pier line.
    const std::string plain = formatProjectFile(englishBridge(), WindowKind::Abutment);
    const std::string noPiers = plain.substr(0, plain.rfind("0 \r\n"));
    auto replaceLine = [&](int index, const std::string& text) {
        std::vector<std::string> lines = splitLines(good);
        lines[static_cast<size_t>(index)] = text;
        std::string out;
        for (const std::string& l : lines)
            out += l + "\r\n";
        return out;
    };
    const Case cases[] = {
        { "", "Not a ABUTMENT SCOUR file" },
        { "KORVALDI:V033004\r\n", "Not a ABUTMENT SCOUR file" },
        { "<?xml version=\"1.0\"?>\r\n", "Not a ABUTMENT SCOUR file" },
        { replaceLine(5, "1 1 1 1 x 1 1 1 1 1 7 8 3"), "Can not assign an interger from x " },
        { replaceLine(5, "1 1 1 1 1 1 1 1 1 1 7 8 3.5"), "Can not assign an interger from 3.5 " },
        { std::string("KORVALDIN:V071502\r\na\r\nb\r\nc\r\nd\r\n2 2 2 2 2 1 1 1\r\n104.6 12O 0 0 1 105.1\r\n"),
            "Can not assign a double from 12O " },
        // Counts of grid rows: a negative one, or one beyond what a grid
        // takes, is named; one that the rest of the file cannot hold stops
        // the reading before any row is made.
        { replaceLine(5, "1 1 1 1 1 1 1 1 1 1 -7 8 3"), "Invalid number of approach section points: -7" },
        { replaceLine(5, "1 1 1 1 1 1 1 1 1 1 7 -2147483648 3"),
            "Invalid number of bridge section points: -2147483648" },
        { replaceLine(5, "1 1 1 1 1 1 1 1 1 1 7 8 -1"), "Invalid number of deck points: -1" },
        { replaceLine(5, "1 1 1 1 1 1 1 1 1 1 7 8 2147483647"),
            "The file holds 2147483647 deck points; a grid takes at most 100000" },
        { replaceLine(5, "1 1 1 1 1 1 1 1 1 1 7 8 99999"), "Read beyond end of file" },
        { noPiers + "-3 \r\n", "Invalid number of piers: -3" },
        { noPiers + "2147483647 \r\n", "The file holds 2147483647 piers; a grid takes at most 100000" },
        { noPiers + "100000 \r\n", "Read beyond end of file" },
        { noPiers + "100001 \r\n" + std::string(100001, '\n'),
            "The file holds 100001 piers; a grid takes at most 100000" },
    };
    for (const Case& c : cases)
        expectError([&] { parse(c.content, WindowKind::Abutment); }, c.message);
}

// Cutting the file after any line stops the load with the end-of-file
// message; what was read stays.
TEST(ProjectFile, TruncatedFilesReadBeyondEnd)
{
    const std::string good = dataFile("bridge_all_options.scf");
    const std::vector<std::string> lines = splitLines(good);
    std::string prefix;
    for (size_t n = 1; n < lines.size(); ++n) {
        prefix += lines[n - 1] + "\r\n";
        ScourProjectText p = newProjectText(WindowKind::Abutment);
        expectError([&] { parseProjectFile(prefix, WindowKind::Abutment, p); }, "Read beyond end of file");
        if (n == 5) {
            EXPECT_EQ(p.description2, lines[4]);
        }
    }
}

TEST(ProjectFile, LoadingClearsThePreviousProjectAsNewDoes)
{
    ScourProjectText p = englishBridge();
    addSurvey(p);
    p.options.scourTypeSource = OptionSource::User;
    p.scourType = zt("Live Bed", "Live Bed", "Live Bed");
    p.pierNose = PierNoseTexts.back();
    // The file has no scour type lines, no sections and no piers.
    parseProjectFile(formatProjectFile(englishBridge(), WindowKind::Abutment), WindowKind::Abutment, p);
    EXPECT_EQ(p.pierGrid.cell(1, PierElevationColumn), "");
    EXPECT_EQ(p.approachGrid.cell(1, StationColumn), "");
    EXPECT_EQ(p.approachWS, "");
    EXPECT_EQ(p.options.scourTypeSource, OptionSource::Program);
    // Combo texts keep what they held; the section boxes go with the
    // sections.
    EXPECT_EQ(p.scourType, zt("Live Bed", "Live Bed", "Live Bed"));
    // ... but the pier type, kept only in the pier scour block, is a fresh
    // project's when the file has none.
    EXPECT_EQ(p.pierNose, PierNoseTexts.front());
    EXPECT_EQ(p.approachLeftBank, "");
    EXPECT_EQ(p.bridgeN, ZoneTexts {});
}

// Reading costs memory in proportion to the file: the millions of empty
// lines after the last record are never held line by line.
TEST(ProjectFile, MemoryStaysInProportionToTheFile)
{
    if (!scour_test::kAddressSpaceLimitsWork)
        GTEST_SKIP() << "address-space limits do not apply under AddressSanitizer";
    std::string content = formatProjectFile(englishBridge(), WindowKind::Abutment);
    content.append(size_t { 24 } << 20, '\n');
    const rlim_t limit = scour_test::addressSpaceInUse() + 4 * content.size() + (32u << 20);
    EXPECT_EQ(scour_test::messageInChildUnderLimit(
                  [&] {
                      ScourProjectText p = newProjectText(WindowKind::Abutment);
                      parseProjectFile(content, WindowKind::Abutment, p);
                  },
                  RLIMIT_AS, limit),
        "no error");
}

TEST_F(ProjectFileTest, SaveAndLoadThroughFiles)
{
    ScourProjectText p = englishBridge();
    addSurvey(p);
    const std::string name = path("mill.scf");
    saveProject(name, p, WindowKind::Abutment);
    EXPECT_EQ(loadProject(name, WindowKind::Abutment), p);
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "mill.scf" });
    expectError([&] { loadProject(path("none.scf"), WindowKind::Abutment); },
        "Can not open file " + path("none.scf") + ": No such file or directory");
    expectError([&] { loadProject(m_dir.string(), WindowKind::Abutment); },
        "Can not open file " + m_dir.string() + ": Is a directory");
}

TEST_F(ProjectFileTest, InvalidInputWritesNothing)
{
    const std::string name = path("mill.scf");
    writeFile(name, "old contents");
    ScourProjectText p = englishBridge();
    p.Q1.left() = "";
    expectError(
        [&] { saveProject(name, p, WindowKind::Abutment); }, "Error in input: Approach left overbank discharge");
    EXPECT_EQ(readTextFile(name), "old contents");
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "mill.scf" });
}

TEST_F(ProjectFileTest, FailedSaveLeavesTheOldFileAndNoTemporary)
{
    // A folder in the way of the file: the rename over it fails.
    const std::string blocked = path("blocked.scf");
    fs::create_directories(fs::path(blocked) / "inside");
    expectError([&] { saveProject(blocked, englishBridge(), WindowKind::Abutment); },
        "Could not save file " + blocked + ": Is a directory");
    EXPECT_TRUE(fs::is_directory(fs::path(blocked) / "inside"));
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "blocked.scf" });
    // A folder that does not exist.
    const std::string missing = path("no/such/folder/x.scf");
    expectError([&] { saveProject(missing, englishBridge(), WindowKind::Abutment); },
        "Could not save file " + missing + ": No such file or directory");
}

TEST_F(ProjectFileTest, FileNameHelpers)
{
    EXPECT_EQ(projectFileExtension(WindowKind::Abutment), "scf");
    EXPECT_EQ(projectFileExtension(WindowKind::Culvert), "csf");
    EXPECT_EQ(projectFileFilter(WindowKind::Culvert), "Bottomless culvert scour file *.csf | *.csf");
    expectError([&] { requireExistingFile(path("gone.scf")); }, "File " + path("gone.scf") + " does not exists!");
    writeFile(path("here.scf"), "x");
    EXPECT_NO_THROW(requireExistingFile(path("here.scf")));
}

TEST_F(ProjectFileTest, SaveOnAFullDiskKeepsTheOldProject)
{
    const std::string name = path("mill.scf");
    writeFile(name, "old contents");
    EXPECT_EQ(scour_test::messageOfSaveOnFullDisk([&] { saveProject(name, englishBridge(), WindowKind::Abutment); }),
        "Could not save file " + name + ": File too large");
    EXPECT_EQ(readTextFile(name), "old contents");
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "mill.scf" });
}
