#include "readers/HECRasGeometry.h"
#include "scour/TextGrid.h"
#include "sections/HecRasImport.h"

#include "support/Error.h"
#include "support/NumberText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace scour;
namespace fs = std::filesystem;

namespace {

const std::string Data = std::string(SCOUR_TEST_DATA) + "/sections/";

std::vector<double> stations(const TDoubleList& list)
{
    std::vector<double> v;
    for (int i = 0; i < list.Count(); ++i)
        v.push_back(list.Get(i));
    return v;
}

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

void expectError(const std::function<void()>& f, const std::string& message)
{
    try {
        f();
        ADD_FAILURE() << "no error, expected " << message;
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), message);
    }
}

void expectBanksAndN(const HecRasSection& s, double lb, double rb, double nl, double nc, double nr)
{
    EXPECT_DOUBLE_EQ(s.LeftBankSta, lb);
    EXPECT_DOUBLE_EQ(s.RightBankSta, rb);
    EXPECT_DOUBLE_EQ(s.nLeft, nl);
    EXPECT_DOUBLE_EQ(s.nChannel, nc);
    EXPECT_DOUBLE_EQ(s.nRight, nr);
}

// A folder of its own for models written by a test.
class TempModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / (std::string("scour_hecras_") + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // MODEL.prj -> MODEL.p01 -> MODEL.g01 holding Geometry.
    std::string model(const std::string& geometry)
    {
        writeFile(dir / "MODEL.prj", "Proj Title=t\nCurrent Plan=p01\n");
        writeFile(dir / "MODEL.p01", "Geom File=g01\n");
        writeFile(dir / "MODEL.g01", geometry);
        return (dir / "MODEL.prj").string();
    }

    fs::path dir;
};

// Record texts in the layout HEC-RAS writes.
std::string section(
    const std::string& rs, const std::string& points = "       0      10      10       0      20      10")
{
    return "Type RM Length L Ch R = 1 ," + rs + " ,100,100,100\n#Sta/Elev= 3 \n" + points
        + "\n#Mann= 3 , 0 , 0 \n       0     .05       0       5    .035       0      15     .05       0\n"
          "Bank Sta=5,15\n\n";
}
std::string bridge(const std::string& rs)
{
    return "Type RM Length L Ch R = 3 ," + rs
        + " ,,,\nBridge Culvert--1,-1,-1,-1, 0 \n"
          "Deck Dist Width WeirC Skew NumUp NumDn MinLoCord MaxHiCord MaxSubmerge Is_Ogee\n"
          "10,50,2.6,0, 2, 2, , , 0.95, 0, ,,,\n       0      20\n      12      12\n       8       8\n"
          "       0      20\n      12      12\n       8       8\n\n";
}

} // namespace

TEST(HecRasReader, ScourExampleModel)
{
    // Project file with an upper-case extension, plan p01.
    const THECRasGeometry g(Data + "scour/SCOUR.PRJ");
    EXPECT_EQ(g.PlanFileName(), Data + "scour/SCOUR.p01");
    EXPECT_EQ(g.GeometryFileName(), Data + "scour/SCOUR.g01");
    EXPECT_EQ(stations(g.SectionStations()),
        (std::vector<double> { 10.9, 10.71, 10.55, 10.48, 10.37, 10.35, 10.23, 10.17, 10 }));
    EXPECT_EQ(stations(g.BridgeStations()), std::vector<double> { 10.36 });
    EXPECT_FALSE(g.HasSeveralReaches());
    // Stations as the file writes them ("10.00", not 10).
    EXPECT_EQ(sectionPickerItems(g).front(), "10.90");
    EXPECT_EQ(sectionPickerItems(g).back(), "10.00");
    EXPECT_EQ(bridgePickerItems(g), std::vector<std::string> { "10.36" });

    const HecRasSection s = g.ReadSection(10.37);
    ASSERT_EQ(s.Points.Count(), 18);
    EXPECT_DOUBLE_EQ(s.Points.Vertex(12).X, 1515.4);
    EXPECT_DOUBLE_EQ(s.Points.Vertex(17).Y, 20.42);
    expectBanksAndN(s, 1100, 1515.4, 0.042, 0.032, 0.042);

    const HecRasBridge down = g.ReadDownstreamBridge(1);
    ASSERT_EQ(down.LowChord.Count(), 6);
    EXPECT_DOUBLE_EQ(down.HighChord.Vertex(5).X, 3000);
    EXPECT_DOUBLE_EQ(down.LowChord.Vertex(2).Y, 18);
    EXPECT_DOUBLE_EQ(down.LowChord.Vertex(0).Y, 0);
    EXPECT_DOUBLE_EQ(down.Section.Points.Vertex(0).Y, 20.28); // 10.35, downstream
    const HecRasBridge up = g.ReadUpstreamBridge(1);
    EXPECT_DOUBLE_EQ(up.Section.Points.Vertex(0).Y, 20.42); // 10.37, upstream
    EXPECT_EQ(up.HighChord.Count(), 6);
}

TEST(HecRasReader, BeaverCreekManningRegionsAndInterpolatedSections)
{
    const THECRasGeometry g(Data + "beaver-creek/BEAVCREK.prj");
    EXPECT_EQ(stations(g.SectionStations()),
        (std::vector<double> { 5.99, 5.875, 5.76, 5.685, 5.61, 5.525, 5.44, 5.41, 5.39, 5.29, 5.21, 5.13, 5.065, 5 }));
    EXPECT_EQ(stations(g.BridgeStations()), std::vector<double> { 5.4 });

    struct Case {
        double rs;
        int points;
        double lb, rb, nl, nc, nr;
    } cases[] = {
        { 5.99, 35, 866, 948, 0.1, 0.04, 0.14 }, // four regions on two lines, a levee line
        { 5.39, 63, 450, 647, 0.15, 0.04, 0.2 }, // six regions: n at the start of each zone
        { 5.875, 73, 608.5, 748, 0.1, 0.04, 0.14 }, // interpolated "*"
        { 5.76, 43, 351, 548, 0.1, 0.04, 0.14 }, // three regions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rs);
        const HecRasSection s = g.ReadSection(c.rs);
        EXPECT_EQ(s.Points.Count(), c.points);
        expectBanksAndN(s, c.lb, c.rb, c.nl, c.nc, c.nr);
    }
    EXPECT_EQ(g.ReadDownstreamBridge(1).Section.Points.Count(), 63); // 5.39
    EXPECT_EQ(g.ReadUpstreamBridge(1).Section.Points.Count(), 66); // 5.41
}

TEST(HecRasReader, NapaFourBridges)
{
    // Plan NAPA.P01 exactly as named; the geometry g01 is found as NAPA.g01.
    const THECRasGeometry g(Data + "napa/NAPA.prj");
    EXPECT_EQ(g.GeometryFileName(), Data + "napa/NAPA.g01");
    EXPECT_EQ(bridgePickerItems(g), (std::vector<std::string> { "2512", "1350", "1218.5", "979" }));
    const HecRasBridge b = g.ReadDownstreamBridge(1);
    ASSERT_EQ(b.HighChord.Count(), 13); // two lines per block
    EXPECT_DOUBLE_EQ(b.HighChord.Vertex(12).X, 150);
    EXPECT_DOUBLE_EQ(b.LowChord.Vertex(6).Y, 20.9);
    EXPECT_DOUBLE_EQ(b.Section.Points.Vertex(0).X, 0);
    EXPECT_EQ(g.ReadUpstreamBridge(3).HighChord.Count(), 8);
    expectError(
        [&] { g.ReadDownstreamBridge(5); }, "Can not find the bridge/culvert data in : " + Data + "napa/NAPA.g01");
    expectError([&] { g.ReadSection(12); }, "Can not find the section at river station: 12.000");
}

TEST(HecRasReader, HandMadeModelOfTwoReaches)
{
    // Plan and geometry extensions in another case than the project names
    // them; inline, lateral and culvert records; the same station on both
    // reaches; run-together and blank fields.
    const THECRasGeometry g(Data + "handmade/MODEL.prj");
    EXPECT_TRUE(g.HasSeveralReaches());
    EXPECT_EQ(stations(g.SectionStations()), (std::vector<double> { 2150.5, 2000, 1900, 1800, 2000, 1600 }));
    EXPECT_EQ(sectionPickerItems(g)[0], "Fox Creek, Upper: 2150.5*"); // interpolated
    EXPECT_EQ(sectionPickerItems(g)[4], "Fox Creek, Lower: 2000");
    EXPECT_EQ(bridgePickerItems(g), (std::vector<std::string> { "Fox Creek, Upper: 1950", "Fox Creek, Lower: 1700" }));
    EXPECT_EQ(g.FindSection(2000), 1);
    EXPECT_EQ(g.FindSection(2000, "Lower"), 4);
    EXPECT_EQ(g.FindSection(2000, " fox creek, lower "), 4);
    EXPECT_EQ(g.FindSection(2150.5, "Lower"), -1);

    const HecRasSection twelve = g.ReadSection(2150.5); // 5, 5 and 2 pairs
    ASSERT_EQ(twelve.Points.Count(), 12);
    EXPECT_DOUBLE_EQ(twelve.Points.Vertex(11).X, 110);
    EXPECT_DOUBLE_EQ(twelve.Points.Vertex(11).Y, 111);

    const HecRasSection run = g.ReadSectionAt(1);
    ASSERT_EQ(run.Points.Count(), 6);
    EXPECT_DOUBLE_EQ(run.Points.Vertex(1).X, 1010.125);
    EXPECT_DOUBLE_EQ(run.Points.Vertex(1).Y, 99.12345);
    EXPECT_DOUBLE_EQ(run.Points.Vertex(2).X, 1020.25);
    // No "Bank Sta=" line: the second and third regions start at the banks.
    expectBanksAndN(run, 1010.125, 1040.375, 0.06, 0.04, 0.06);
    EXPECT_DOUBLE_EQ(g.ReadSectionAt(4).Points.Vertex(1).Y, 80);

    // Deck values line "20,40,2.6,,11,11,,,": 11 points a side. Upstream
    // high chords touch each other; blank low chords take the ground.
    const HecRasBridge up = g.ReadUpstreamBridge(1);
    ASSERT_EQ(up.HighChord.Count(), 11);
    EXPECT_DOUBLE_EQ(up.HighChord.Vertex(10).X, 1050);
    EXPECT_DOUBLE_EQ(up.HighChord.Vertex(3).Y, 112.3456);
    EXPECT_DOUBLE_EQ(up.LowChord.Vertex(2).Y, 108.125);
    EXPECT_DOUBLE_EQ(up.LowChord.Vertex(0).Y, 100.5);
    EXPECT_DOUBLE_EQ(up.LowChord.Vertex(10).Y, 101);
    EXPECT_DOUBLE_EQ(up.Section.Points.Vertex(0).X, 1000); // 2000, not the inline structure
    const HecRasBridge down = g.ReadDownstreamBridge(1);
    EXPECT_DOUBLE_EQ(down.LowChord.Vertex(5).Y, 106.5);
    EXPECT_DOUBLE_EQ(down.LowChord.Vertex(0).Y, 109); // blank: the ground of 1900
    EXPECT_EQ(down.Section.Points.Count(), 7);

    // Culvert: 3 upstream points skipped, 23 downstream points in blocks of
    // three lines.
    const HecRasBridge culvert = g.ReadDownstreamBridge(2);
    ASSERT_EQ(culvert.HighChord.Count(), 23);
    EXPECT_DOUBLE_EQ(culvert.HighChord.Vertex(22).X, 44);
    EXPECT_DOUBLE_EQ(culvert.LowChord.Vertex(22).Y, 84);
    EXPECT_DOUBLE_EQ(culvert.Section.Points.Vertex(1).Y, 79); // 1600
    EXPECT_DOUBLE_EQ(g.ReadUpstreamBridge(2).Section.Points.Vertex(1).Y, 80); // 2000 of the lower reach
}

TEST_F(TempModel, CrLfReadsAsLf)
{
    for (const char* name : { "SCOUR.PRJ", "SCOUR.p01", "SCOUR.g01" }) {
        std::string text = readAll(Data + "scour/" + name);
        std::string crlf;
        for (char c : text)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        writeFile(dir / name, crlf);
    }
    const THECRasGeometry lf(Data + "scour/SCOUR.PRJ");
    const THECRasGeometry crlf((dir / "SCOUR.PRJ").string());
    EXPECT_EQ(sectionPickerItems(crlf), sectionPickerItems(lf));
    EXPECT_EQ(bridgeImportTexts(crlf.ReadDownstreamBridge(1)).deck, bridgeImportTexts(lf.ReadDownstreamBridge(1)).deck);
    const SectionImportTexts a = importSection(crlf, 4);
    const SectionImportTexts b = importSection(lf, 4);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.rightBank, b.rightBank);
    EXPECT_EQ(a.n, b.n);
}

TEST_F(TempModel, MissingFilesAndKeys)
{
    const std::string prj = (dir / "M.prj").string();
    const std::string stem = (dir / "M.").string();
    expectError([&] { THECRasGeometry g(prj); }, "Can not find the project file: " + prj);
    writeFile(prj, "Proj Title=t\n");
    expectError([&] { THECRasGeometry g(prj); }, "Can not find the current plan information in project file");
    writeFile(prj, "current plan=p03\n");
    expectError([&] { THECRasGeometry g(prj); }, "Can not find the current plan file: " + stem + "P03");
    writeFile(dir / "M.p03", "Plan Title=x\n");
    expectError(
        [&] { THECRasGeometry g(prj); }, "Can not find the geom file information in plan file: " + stem + "p03");
    writeFile(dir / "M.p03", "Geom File=g07\r\n");
    expectError([&] { THECRasGeometry g(prj); }, "Can not find the geometry file: " + stem + "G07");

    // Extensions that would lead outside the project's folder are refused,
    // even when such a file exists; so is a file of the folder that links to
    // one elsewhere. A link within the folder is followed.
    fs::create_directories(dir / "sub");
    writeFile(dir / "sub" / "x.p01", "Geom File=g01\n");
    writeFile(dir / "sub" / "x.g01", section("10"));
    writeFile(prj, "Current Plan=/sub/x.p01\n");
    expectError([&] { THECRasGeometry g(prj); }, stem + "/SUB/X.P01 is outside the model folder");
    writeFile(prj, "Current Plan=p03\n");
    for (const auto& [extension, led] : std::vector<std::pair<std::string, std::string>> {
             { "g01/../../M.g01", "G01/../../M.G01" }, { "../x.g01", "../X.G01" }, { "..\\M.g01", "..\\M.G01" } }) {
        writeFile(dir / "M.p03", "Geom File=" + extension + "\n");
        expectError([&] { THECRasGeometry g(prj); }, stem + led + " is outside the model folder");
    }
    writeFile(dir / "M.p03", "Geom File=g01\n");
    fs::create_symlink(dir / "sub" / "x.g01", dir / "M.g01");
    expectError([&] { THECRasGeometry g(prj); }, stem + "g01 is outside the model folder");
    fs::remove(dir / "M.g01");
    writeFile(dir / "other.g01", section("10"));
    fs::create_symlink("other.g01", dir / "M.g01");
    EXPECT_EQ(stations(THECRasGeometry(prj).SectionStations()), std::vector<double> { 10 });
}

// Errors of a field or word name the file, the line and the river station.
TEST_F(TempModel, RecordErrors)
{
    const std::string g = (dir / "MODEL.g01").string();
    auto edited = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.rfind(from), from.size(), to);
    };
    const struct {
        std::string geometry;
        std::function<void(const THECRasGeometry&)> call;
        std::string message;
    } cases[] = {
        { section("10") + bridge("9"), [](const auto& g) { g.ReadDownstreamBridge(1); },
            "Can not find the downstream section" },
        { bridge("11") + section("10"), [](const auto& g) { g.ReadUpstreamBridge(1); }, "Index -1 out of bound" },
        { section("10"), [](const auto& g) { bridgeNeedsPicker(g); }, "No bridge found!" },
        { section("10", "       0      10     1x0       0"), [](const auto& g) { g.ReadSection(10); },
            g + " line 3, river station 10: '     1x0' is not a valid floating point value" },
        { section("10") + section("8.5", "       0      10      10        "), [](const auto& g) { g.ReadSection(8.5); },
            g + " line 10, river station 8.5: '        ' is not a valid floating point value" },
        { edited(section("10"), "    .035", "    .0x5"), [](const auto& g) { g.ReadSection(10); },
            g + " line 5, river station 10: '    .0x5' is not a valid floating point value" },
        { edited(section("10"), "Bank Sta=5,15", "Bank Sta=5,1y5"), [](const auto& g) { g.ReadSection(10); },
            g + " line 6, river station 10: Can not assign a double from 1y5 " },
        { edited(section("10"), "#Sta/Elev= 3 ", "#Sta/Elev= 3z "), [](const auto& g) { g.ReadSection(10); },
            g + " line 2, river station 10: Can not assign an interger from 3z " },
        { section("10") + edited(bridge("9"), " 2, 2, ", " 2, 2q, ") + section("8"),
            [](const auto& g) { g.ReadDownstreamBridge(1); },
            g + " line 11, river station 9: Can not assign an interger from 2q " },
        { section("10") + edited(bridge("9"), "       8       8", "       8      8x") + section("8"),
            [](const auto& g) { g.ReadDownstreamBridge(1); },
            g + " line 17, river station 9: '      8x' is not a valid floating point value" },
        { "Type RM Length L Ch R = 1 ,abc ,1,1,1\n", nullptr, g + " line 1: Can not assign a double from ABC " },
        { section("10") + "\r\nType RM Length L Ch R = 1 ,8 ,1,1,1\r\nType RM Length L Ch R = 1 ,9O ,1,1,1\n", nullptr,
            g + " line 10: Can not assign a double from 9O " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (!c.call) {
            expectError([&] { THECRasGeometry g(model(c.geometry)); }, c.message);
            continue;
        }
        const THECRasGeometry g(model(c.geometry));
        expectError([&] { c.call(g); }, c.message);
    }
}

// A geometry file that is not text, or holds nothing HEC-RAS writes, is no
// empty model: the listing would show nothing and say nothing.
TEST_F(TempModel, FilesOfAnotherKindAreNotGeometryFiles)
{
    const std::string notGeometry = (dir / "MODEL.g01").string() + " is not a HEC-RAS geometry file";
    const std::string nuls(300000, '\0'); // more than one piece of the scan, without a line end
    const std::pair<std::string, std::string> cases[] = {
        { nuls, notGeometry },
        { "Geom Title=damaged\n" + nuls, notGeometry },
        { "", notGeometry },
        { "a letter, not a model\nsigned\n", notGeometry },
        // HEC-RAS's own empty geometry, and a NUL after the records, are read.
        { "Geom Title=nothing yet\r\nProgram Version=6.30\r\n", "" },
        { "\xEF\xBB\xBFgeom title=with a byte order mark\n", "" },
        { section("10") + std::string(4, '\0') + "\n", "" },
    };
    for (const auto& [geometry, message] : cases) {
        SCOPED_TRACE(geometry.substr(0, 30));
        const std::string prj = model(geometry);
        if (message.empty())
            EXPECT_NO_THROW(THECRasGeometry g(prj));
        else
            expectError([&] { THECRasGeometry g(prj); }, message);
    }
}

// A model refused while its geometry file is scanned leaves no file open
// (the desktop program may try many).
TEST_F(TempModel, ARefusedModelLeavesNoFileOpen)
{
    const fs::path descriptors = "/proc/self/fd";
    if (!fs::is_directory(descriptors))
        GTEST_SKIP() << "no " << descriptors;
    auto openFiles = [&] { return std::distance(fs::directory_iterator(descriptors), fs::directory_iterator()); };
    const std::string prj = model(section("10") + "Type RM Length L Ch R = 1 ,abc ,1,1,1\n");
    const auto before = openFiles();
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(THECRasGeometry g(prj), Error);
    EXPECT_EQ(openFiles(), before);
}

TEST_F(TempModel, OneBridgeNeedsNoPicker)
{
    const THECRasGeometry one(model(section("10") + bridge("9") + section("8")));
    EXPECT_FALSE(bridgeNeedsPicker(one));
    EXPECT_EQ(bridgeNumberFor(one, -1), 1);
    const THECRasGeometry two(model(section("10") + bridge("9") + section("8") + bridge("7") + section("6")));
    EXPECT_TRUE(bridgeNeedsPicker(two));
    EXPECT_EQ(bridgeNumberFor(two, 1), 2);
}

TEST_F(TempModel, LargeSectionsAndDecksAreKeptWhole)
{
    // Fields of 8 characters, N to a line.
    auto block = [](int count, int perLine, const std::function<std::string(int)>& field) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            if (i % perLine == 0 && i)
                text += '\n';
            const std::string f = field(i);
            text.append(8 - f.size(), ' ').append(f);
        }
        return text;
    };
    const std::string points = "#Sta/Elev= 600 \n"
        + block(1200, 10, [](int i) { return i % 2 ? std::string("100") : std::to_string(1000 + i / 2); });
    const std::string deckStations = block(520, 10, [](int i) { return std::to_string(1000 + i); });
    const std::string deckHigh = block(520, 10, [](int) { return std::string("110"); });
    const std::string deckLow = block(520, 10, [](int) { return std::string("105"); });
    const std::string deck = deckStations + "\n" + deckHigh + "\n" + deckLow + "\n";
    const std::string geometry = "Type RM Length L Ch R = 3 ,9 ,,,\nBridge Culvert--1,-1,-1,-1, 0 \nheader\n"
                                 "10,50,2.6,0, 520, 520, , \n"
        + deck + deck + "Type RM Length L Ch R = 1 ,8 ,1,1,1\n" + points
        + "\n#Mann= 3 , 0 , 0 \n    1000     .05       0    1100    .035       0    1500     .05       0\n";
    const THECRasGeometry g(model(geometry));
    const BridgeImportTexts texts = importBridge(g, 1, BridgeSide::Downstream);
    ASSERT_EQ(texts.section.points.size(), 600u);
    ASSERT_EQ(texts.deck.size(), 520u);
    ScourProjectText project = newProjectText(WindowKind::Abutment);
    clearBridgeImport(project);
    fillBridgeImport(project, texts);
    EXPECT_EQ(project.bridgeGrid.cell(600, 1), "1599.00");
    EXPECT_EQ(project.bridgeGrid.cell(600, 0), "600");
    EXPECT_EQ(project.deckGrid.cell(520, 3), "105.00");
    EXPECT_EQ(project.bridgeLeftBank, "1100");
    EXPECT_EQ(project.bridgeN.channel(), "0.035");
}

// A file of many reaches: each name is looked up among those seen before
// without comparing it with every one of them.
TEST_F(TempModel, ManyReachesAreScannedInOnePass)
{
    const int reaches = 40000;
    std::string geometry;
    for (int r = 0; r < reaches; ++r)
        geometry += "River Reach=Creek " + std::to_string(r) + ",Lower\nType RM Length L Ch R = 1 ," + std::to_string(r)
            + " ,1,1,1\n";
    geometry += "River Reach=Creek 7,Lower\nType RM Length L Ch R = 1 ,7.5 ,1,1,1\n";
    const THECRasGeometry g(model(geometry));
    EXPECT_EQ(g.Reaches().size(), size_t { reaches });
    EXPECT_EQ(g.FindSection(7.5, "Creek 7, Lower"), reaches); // a name seen before is the same reach
    EXPECT_EQ(g.SectionReach(7), "Creek 7, Lower");
}

// The scan finds its keys many bytes at a time: a key found wherever it
// falls in the file (every offset within the scan's blocks, in any letter
// case), and found only where it is whole.
TEST_F(TempModel, KeysAreFoundWhereverTheyFall)
{
    const char* const records[] = { "Type RM Length L Ch R", "TYPE RM LENGTH L CH R", "type rm length l ch r" };
    const char* const reachLines[] = { "River Reach=", "RIVER REACH=", "river reach=" };
    std::string geometry;
    for (int i = 0; i < 300; ++i) {
        // Filler of every length, with pieces of the keys ("yp", "iv", "am")
        // that are not keys.
        geometry += std::string(static_cast<std::size_t>(i % 97), i % 2 ? 'y' : '.') + " Typ iv am NAM\n";
        if (i % 50 == 0)
            geometry += std::string(reachLines[i / 50 % 3]) + "Creek " + std::to_string(i / 50) + ",Main\n";
        geometry += std::string(records[i % 3]) + " = 1 ," + std::to_string(i) + " ,1,1,1\n";
        if (i % 7 == 0)
            geometry += (i % 2 ? "NODE NAME=" : "Node Name=") + std::string("Node ") + std::to_string(i) + "\n";
    }
    const THECRasGeometry g(model(geometry));
    ASSERT_EQ(g.SectionStations().Count(), 300);
    EXPECT_EQ(g.Reaches().size(), 6u);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(g.SectionStations().Get(i), i);
        EXPECT_EQ(g.SectionReach(i), "Creek " + std::to_string(i / 50) + ", Main");
        EXPECT_EQ(g.SectionName(i), i % 7 == 0 ? "Node " + std::to_string(i) : "");
    }
}

// The pickers show a station as the geometry file writes it, whether it is
// the digits of a whole number (given back from the number) or not (kept).
TEST_F(TempModel, PickerStationsAreAsWritten)
{
    const std::vector<std::string> written
        = { "3800", "0", "99999999", "100000000", "0012", "-5", "-0", "12.50", "5.49*", "83999*", "77737.", "1e3" };
    std::string geometry;
    for (const std::string& s : written)
        geometry += "Type RM Length L Ch R = 1 ," + s + " ,1,1,1\n";
    geometry += "Type RM Length L Ch R = 3 ,5.0 ,1,1,1\n";
    const THECRasGeometry g(model(geometry));
    EXPECT_EQ(sectionPickerItems(g), written);
    EXPECT_EQ(g.SectionStations().Get(3), 100000000.0);
    EXPECT_EQ(bridgePickerItems(g), std::vector<std::string> { "5.0" });
}

TEST(HecRasImport, PickerApply)
{
    const std::vector<std::string> items { "1000", "2150.5", "Fox Creek, Lower: 2000", "abc", "Fox Creek: 5.49*",
        "77737.", "5.0" };
    EXPECT_DOUBLE_EQ(pickerApply("2150.5", 1, items).station, 2150.5);
    // Stations as written: the mark of an interpolated section, a trailing
    // point or zero.
    EXPECT_DOUBLE_EQ(pickerApply("Fox Creek: 5.49*", 4, items).station, 5.49);
    EXPECT_DOUBLE_EQ(pickerApply("77737.", 5, items).station, 77737);
    EXPECT_DOUBLE_EQ(pickerApply("5.0", 6, items).station, 5);
    const PickedStation p = pickerApply("Fox Creek, Lower: 2000", 2, items);
    EXPECT_DOUBLE_EQ(p.station, 2000);
    EXPECT_EQ(p.index, 2);
    for (const auto& [text, index] :
        std::vector<std::pair<std::string, int>> { { "  ", 0 }, { "1000", -1 }, { "abc", 3 } })
        expectError([&] { pickerApply(text, index, items); }, "Input error");
}

TEST(HecRasImport, FillsTheApproachGridAndFields)
{
    const THECRasGeometry g(Data + "scour/SCOUR.PRJ");
    ScourProjectText project = newProjectText(WindowKind::Abutment);
    project.approachGrid.setCell(30, 1, "left over");
    clearApproachImport(project);
    EXPECT_EQ(project.approachGrid.cell(30, 1), "");
    EXPECT_EQ(project.approachGrid.cell(30, 0), "30");
    const int index = pickerApply("10.48", 3, sectionPickerItems(g)).index;
    fillApproachImport(project, importSection(g, index));
    EXPECT_EQ(project.approachGrid.cell(1, 1), "0.00");
    EXPECT_EQ(project.approachGrid.cell(9, 2), "5.75");
    EXPECT_EQ(project.approachGrid.cell(18, 1), "");
    EXPECT_EQ(project.approachGrid.rowCount(), 501);
    EXPECT_EQ(project.approachLeftBank, "1100");
    EXPECT_EQ(project.approachRightBank, "1500");
    EXPECT_EQ(project.approachN, (ZoneArray<std::string> { { "0.042", "0.032", "0.042" } }));
}

// A blank low chord means the deck reaches the ground there. Where the ground
// is not on a hundredth, the deck grid's two decimals are taken down, never
// up: the deck still rests on the ground, and no sliver under it counts as an
// opening (a real model showed a 157 ft wide false opening).
TEST_F(TempModel, BlankLowChordsRestOnTheGround)
{
    std::string geometry = readAll(Data + "handmade/MODEL.g02");
    const std::string ground = "       0     109      10     105";
    ASSERT_NE(geometry.find(ground), std::string::npos);
    geometry.replace(geometry.find(ground), ground.size(), "       0 109.007      10 105.009");
    const THECRasGeometry g(model(geometry));
    const HecRasBridge down = g.ReadDownstreamBridge(1);
    for (int k : { 0, 1 }) { // stations 0 and 5, their low chords blank
        const double x = down.LowChord.Vertex(k).X;
        const double low = down.LowChord.Vertex(k).Y;
        const double at = down.Section.Points.GetYAtX(1, x);
        EXPECT_LE(low, at) << x;
        EXPECT_GT(low, at - 0.01) << x;
    }
    const BridgeImportTexts texts = importBridge(g, 1, BridgeSide::Downstream);
    EXPECT_EQ(texts.deck[0][2], "109.00");
    EXPECT_EQ(texts.deck[1][2], "107.00");
}

// Each zone takes the n in effect at its start; where n varies across a
// zone the import says so, and an n of zero or less is refused with the
// section and the zone named.
TEST_F(TempModel, ManningValuesAcrossTheZones)
{
    // Handmade section 2000 of the upper reach: four regions, the last two
    // in the right overbank.
    const THECRasGeometry handmade(Data + "handmade/MODEL.prj");
    const SectionImportTexts varying = importSection(handmade, 1);
    EXPECT_EQ(varying.note,
        "River station 2000: the Manning n varies across the right overbank (0.06, 0.08); the "
        "import takes 0.06, the n at the zone's start.\n");
    EXPECT_EQ(varying.n.right(), "0.06");

    const THECRasGeometry one(model(section("100")));
    EXPECT_EQ(importSection(one, 0).note, "");

    std::string zero = section("100");
    zero.replace(zero.find("    .035"), 8, "       0");
    const THECRasGeometry noN(model(zero));
    try {
        importSection(noN, 0);
        FAIL() << "imported";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(),
            "River station 100: the Manning n of the channel is 0; the import needs an n greater "
            "than zero");
    }
}

// A section or deck with more points than a grid takes is refused before a
// text is made for its points.
TEST(HecRasImport, MorePointsThanAGridTakesAreRefused)
{
    HecRasSection section;
    section.RiverStation = 2150.5;
    for (int i = 0; i <= MaxGridRows; ++i)
        section.Points.AddVertex(i, 100.0);
    section.nLeft = section.nChannel = section.nRight = 0.035;
    try {
        sectionImportTexts(section);
        FAIL() << "imported";
    } catch (const Error& e) {
        EXPECT_STREQ(
            e.what(), "River station 2150.5: the cross section has 100001 points; a grid takes at most 100000");
    }
    section.Points.Clear();
    section.Points.AddVertex(0, 100);
    section.Points.AddVertex(10, 90);
    EXPECT_EQ(sectionImportTexts(section).points.size(), 2u);
}

// Counts read from the file are checked before they are used: a negative
// count, or one whose lines cannot be in the rest of the record, is refused
// at once, never looped over nor used in arithmetic that overflows.
TEST_F(TempModel, CountsAreBoundedByTheRecord)
{
    const std::string g = (dir / "MODEL.g01").string();
    const std::string head = "Type RM Length L Ch R = 1 ,10 ,100,100,100\n";
    const std::string points = "       0      10      10       0      20      10\n";
    const std::string mann
        = "       0     .05       0       5    .035       0      15     .05       0\nBank Sta=5,15\n\n";
    auto deck = [](const std::string& counts) {
        const std::string side = "       0      20\n      12      12\n       8       8\n";
        return "Type RM Length L Ch R = 3 ,9 ,,,\nBridge Culvert--1,-1,-1,-1, 0 \n"
               "Deck Dist Width WeirC Skew NumUp NumDn MinLoCord MaxHiCord MaxSubmerge Is_Ogee\n10,50,2.6,0,"
            + counts + ", , , 0.95, 0, ,,,\n" + side + side + "\n";
    };
    const auto readSection = [](const THECRasGeometry& g) { g.ReadSectionAt(0); };
    const auto up = [](const THECRasGeometry& g) { g.ReadUpstreamBridge(1); };
    const auto down = [](const THECRasGeometry& g) { g.ReadDownstreamBridge(1); };
    const struct {
        std::string geometry;
        std::function<void(const THECRasGeometry&)> call;
        std::string message;
    } cases[] = {
        { head + "#Sta/Elev= 2147483647 \n" + points + "\n\n", readSection,
            "the cross section at river station 10 ends before its 2147483647 points" },
        { head + "#Sta/Elev=-5\n" + points + "#Mann= 3 , 0 , 0 \n" + mann, readSection,
            "the cross section at river station 10 has a negative count of points (-5)" },
        { head + "#Sta/Elev= -2147483648\n" + points + "#Mann= 3 , 0 , 0 \n" + mann, readSection,
            "the cross section at river station 10 has a negative count of points (-2147483648)" },
        { head + "#Sta/Elev= 3\n" + points + "#Mann= 99999999 , 0 , 0 \n" + mann, readSection,
            "the cross section at river station 10 ends before its 99999999 Manning n regions" },
        { head + "#Sta/Elev= 3\n" + points + "#Mann= 715827883 , 0 , 0 \n" + mann, readSection, // 3 x regions > 2^31
            "the cross section at river station 10 ends before its 715827883 Manning n regions" },
        { head + "#Sta/Elev= 3\n" + points + "#Mann=-1 , 0 , 0 \n" + mann, readSection,
            "the cross section at river station 10 has a negative count of Manning n regions (-1)" },
        { section("10") + deck(" -1, 2"), up,
            "the deck of the bridge at river station 9 has a negative count of upstream stations (-1)" },
        { section("10") + deck(" -1, 2").replace(24, 1, "2"), up, // a culvert
            "the deck of the culvert at river station 9 has a negative count of upstream stations (-1)" },
        { section("10") + deck(" 2147483647, 2"), up,
            "the deck of the bridge at river station 9 ends before its 2147483647 upstream stations" },
        { deck(" 2, 2147483647") + section("8"), down,
            "the deck of the bridge at river station 9 ends before its 2147483647 downstream stations" },
        { deck(" 2, -2147483648") + section("8"), down,
            "the deck of the bridge at river station 9 has a negative count of downstream stations (-2147483648)" },
        { deck(" 2, 12") + section("8"), down, // one line to each block where two are needed
            "the deck of the bridge at river station 9 ends before its 12 downstream stations" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const THECRasGeometry geometry(model(c.geometry));
        expectError([&] { c.call(geometry); }, g + ": " + c.message);
    }
}

// A geometry file cut off inside a record: the record is refused with the
// file and the river station named, never read as a partial section or
// deck. A last line without its line end is read when it is whole.
TEST_F(TempModel, TruncatedRecordsAreRefused)
{
    const std::string g = (dir / "MODEL.g01").string();
    const std::string head = "Type RM Length L Ch R = 1 ,100 ,100,100,100\n";
    const std::string points = "#Sta/Elev= 3 \n       0      10      10       0      20      10\n";
    const std::string mann
        = "#Mann= 3 , 0 , 0 \n       0     .05       0      20    .035       0      80     .05       0";
    const std::string bridgeCut = bridge("9").substr(0, bridge("9").size() - 5); // "       8     "
    const struct {
        std::string geometry;
        bool downstreamDeck;
        std::string message;
    } cases[] = {
        { head + "#Sta/Elev= 5 \n       0      10      10       0      20      10\n", false,
            "the cross section at river station 100 holds 3 of its 5 points" },
        { head + "#Sta/Elev= 3 \n       0      10      10       0      20      1", false, // a number cut in two
            "the cross section at river station 100 holds 2 of its 3 points" },
        { head + points, false, // the file ends after the points
            "the Manning n values of the cross section at river station 100 end after 0 of its 3 regions" },
        { head + points + mann.substr(0, 66), false,
            "the Manning n values of the cross section at river station 100 end after 2 of its 3 regions" },
        { head + points + mann.substr(0, 47), false,
            "the Manning n values of the cross section at river station 100 end after 1 of its 3 regions" },
        { section("10") + bridgeCut, true,
            "the deck of the bridge at river station 9 holds 1 of its 2 downstream low chords" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const THECRasGeometry geometry(model(c.geometry));
        expectError(
            [&] { c.downstreamDeck ? (void)geometry.ReadDownstreamBridge(1) : (void)geometry.ReadSectionAt(0); },
            g + ": " + c.message);
    }

    // Whole last lines without a line end (one ended by CR alone).
    for (const std::string end : { "", "\r" }) {
        const THECRasGeometry whole(model(head + points + mann + end));
        expectBanksAndN(whole.ReadSectionAt(0), 20, 80, 0.05, 0.035, 0.05);
        const std::string deck = section("10") + bridge("9").substr(0, bridge("9").size() - 2) + end;
        EXPECT_EQ(THECRasGeometry(model(deck)).ReadUpstreamBridge(1).LowChord.Count(), 2);
    }
}

// A record followed by a line of tens of megabytes, and a last line as long
// without its line end: each is read once, not searched again at every piece.
TEST_F(TempModel, VeryLongLinesAreReadInOnePass)
{
    const std::string line(size_t { 40 } << 20, 'x');
    const THECRasGeometry g(model(section("10") + line + "\n" + section("8") + line.substr(0, size_t { 8 } << 20)));
    EXPECT_EQ(stations(g.SectionStations()), (std::vector<double> { 10, 8 }));
    for (int i : { 0, 1 }) {
        const HecRasSection s = g.ReadSectionAt(i);
        EXPECT_EQ(s.Points.Count(), 3);
        expectBanksAndN(s, 5, 15, 0.05, 0.035, 0.05);
    }
}
