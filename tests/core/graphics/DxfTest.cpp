/*
 * Checks the DXF export: DxfWriter's group encoding, the header, tables, blocks and ENTITIES frame
 * written even for an empty drawing, the layer, colour and line type of each entity, how colours,
 * texts and layers map to DXF values, and how a failed write is reported and what it leaves on
 * disk. Written text is split back into group-code/value pairs by pairsOf and entitiesOf. The last
 * tests write real files and read them back through readBack. Within one test each write shares
 * the fixture's TDxfExportState, so the current colour and line type carry from one entity to the
 * next.
 */
#include "DxfReadBack.h"
#include "GraphicsTestUtil.h"

#include "graphics/DxfWriter.h"
#include "graphics/GraphicView.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include "../support/WriteFailure.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <sys/stat.h>

using namespace scour;
using namespace scour::test;

namespace {

// Writes a drawing to a string with the fixture's export state, so a test can inspect that state
// afterwards.
class Dxf : public scour::test::GraphicsTest {
protected:
    std::string write(const TDrawing& drawing)
    {
        std::string out;
        WriteDxf(drawing, state, out);
        return out;
    }
    // Export state shared by every write in one test; WriteDxf leaves the last colour index and
    // line type in it.
    TDxfExportState state;
};

// The group-code/value pairs of a DXF text.
std::vector<std::pair<std::string, std::string>> pairsOf(const std::string& dxf)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t pos = 0;
    // Each call returns the text up to the next CRLF and steps past it; codes and values
    // alternate, so each pass pairs a code with the value after it.
    auto line = [&]() {
        const std::size_t end = dxf.find("\r\n", pos);
        std::string l = dxf.substr(pos, end - pos);
        pos = end + 2;
        return l;
    };
    while (pos < dxf.size()) {
        std::string code = line();
        pairs.emplace_back(code, line());
    }
    return pairs;
}

// The pairs of the ENTITIES section.
std::vector<std::pair<std::string, std::string>> entitiesOf(const std::string& dxf)
{
    // Skips to the pair ("  2", "ENTITIES") and drops the last two pairs, which in the written
    // frame are ENDSEC and EOF; the text must hold an ENTITIES header.
    const auto all = pairsOf(dxf);
    std::size_t i = 0;
    while (!(all[i].first == "  2" && all[i].second == "ENTITIES"))
        ++i;
    return { all.begin() + static_cast<std::ptrdiff_t>(i) + 1, all.end() - 2 };
}

// True when any pair carries this code, spelled padded as written.
bool hasCode(const std::vector<std::pair<std::string, std::string>>& pairs, const std::string& code)
{
    for (const auto& p : pairs)
        if (p.first == code)
            return true;
    return false;
}

TEST_F(Dxf, GroupEncoding)
{
    std::string out;
    DxfWriter w(out);
    w.String(0, "LINE");
    w.String(1, "");
    w.Real(10, -1.5);
    w.Integer(62, 7);
    w.SmallInt(8, 61);
    w.Integer(100, 1234);
    // Codes are right-aligned in three columns, reals take six decimals, Integer pads 7 to "  7"
    // but writes 1234 in full, SmallInt writes 61 unpadded, and every line ends in CRLF.
    EXPECT_EQ(out, "  0\r\nLINE\r\n  1\r\n\r\n 10\r\n-1.500000\r\n 62\r\n  7\r\n  8\r\n61\r\n100\r\n1234\r\n");
}

TEST_F(Dxf, RealsAreWrittenAsFormatNumber)
{
    // The fixed seed makes the 40000 random values the same on every run.
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 14);
    std::vector<double> values = { 0.0078125, -0.0078125, 2.5 / 128, 627122915223.1328125, 0.0, -0.0, -1e-9, -4e-7,
        5e-7, 0.0000005, 123456.0000005, 999999999999.9999, 1e12, -1e12, 1e15, 1e10 };
    for (int i = 0; i < 20000; ++i) {
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
        values.push_back(std::round(values.back() * 128) / 128); // exact halves at the 7th decimal
    }
    for (const double v : values) {
        std::string out;
        DxfWriter(out).Real(10, v);
        // Each written real must equal FormatNumber(18, 6, v) character for character, across
        // exponents from -12 to 14 and the edge values listed first.
        EXPECT_EQ(out, " 10\r\n" + FormatNumber(18, 6, v) + "\r\n") << v;
    }
    // INF and NAN have no DXF form: the export stops instead of writing a
    // file that CAD programs refuse.
    for (const double v : { std::nan(""), -1.0 / 0.0, 1.0 / 0.0 }) {
        std::string out;
        try {
            DxfWriter(out).Real(10, v);
            // Reaching this line means no Error was thrown.
            ADD_FAILURE() << v;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "The drawing has a value that is not a number; no DXF file was written");
        }
    }
}

TEST_F(Dxf, EmptyDrawingWritesTheWholeFrame)
{
    // Even with no objects the header, tables, blocks and an empty ENTITIES section are written.
    const std::string dxf = write(TDrawing());
    EXPECT_EQ(dxf.rfind("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n", 0), 0u);
    // The unset extents come out as the empty drawing's box, 1e10 and -1e10, with four decimals.
    EXPECT_NE(dxf.find("  9\r\n$EXTMIN\r\n 10\r\n10000000000.0000\r\n 20\r\n10000000000.0000\r\n 30\r\n0.0\r\n"),
        std::string::npos);
    EXPECT_NE(dxf.find("  9\r\n$EXTMAX\r\n 10\r\n-10000000000.0000\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("  9\r\n$LTSCALE\r\n 40\r\n1.00\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("  9\r\n$VISRETAIN\r\n 70\r\n0\r\n  0\r\nENDSEC\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("  0\r\nTABLE\r\n  2\r\nSTYLE\r\n 70\r\n  4\r\n"), std::string::npos);
    const std::string tail = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    ASSERT_GE(dxf.size(), tail.size());
    EXPECT_EQ(dxf.substr(dxf.size() - tail.size()), tail);

    // Counts each 0-group name across the whole file, to check the size of every table and block.
    std::map<std::string, int> names;
    for (const auto& [code, value] : pairsOf(dxf))
        if (code == "  0")
            ++names[value];
    EXPECT_EQ(names["SECTION"], 4);
    EXPECT_EQ(names["ENDSEC"], 4);
    EXPECT_EQ(names["LTYPE"], 20);
    EXPECT_EQ(names["LAYER"], 18);
    EXPECT_EQ(names["STYLE"], 5);
    EXPECT_EQ(names["BLOCK"], 5);
    EXPECT_EQ(names["ARC"], 8);
    EXPECT_EQ(names["VERTEX"], 9);
}

TEST_F(Dxf, EntityLayersColoursAndLineTypes)
{
    GraphicView view;
    view.Clear(); // white, solid width 1
    TDrawing& d = view.Drawing();
    d.SetLineStyle(PenDash, 1, 1);
    d.AddLine(1, ByLayerStyle, 0, 0, 10, 0); // dashed on layer 1
    d.SetLineStyle(PenSolid, 1, 1);
    d.SetColor(ColorLime, 1);
    d.AddLine(1, ByLayerNone, 0, 0, 10, 0);
    d.AddLine(DimensionLayer, ByLayerColor, 0, 0, 10, 0);
    d.AddText("A", 1, true, 0, 1, 0, 0); // annotation text
    d.AddText("B", 1, false, 0, 1, 0, 0);
    d.AddLine(5, ByLayerNone, 0, 0, 10, 0); // hidden: not written
    // Five entities are expected, because the line on hidden layer 5 is dropped.
    const auto e = entitiesOf(write(d));

    std::vector<std::vector<std::pair<std::string, std::string>>> entities;
    for (const auto& p : e) {
        if (p.first == "  0")
            entities.emplace_back();
        entities.back().push_back(p);
    }
    ASSERT_EQ(entities.size(), 5u);
    using P = std::pair<std::string, std::string>;
    // The dashed line on layer 1 with ByLayerStyle is written on layer HID with colour 7 and no
    // line type group.
    EXPECT_EQ(entities[0][1], (P { "  8", "HID" }));
    EXPECT_EQ(entities[0][2], (P { " 62", "  7" }));
    EXPECT_FALSE(hasCode(entities[0], "  6"));
    // Once the pen is solid again the line type is written as CONTINUOUS, with colour 3 for lime.
    EXPECT_EQ(entities[1][1], (P { "  8", "1" }));
    EXPECT_EQ(entities[1][2], (P { "  6", "CONTINUOUS" }));
    EXPECT_EQ(entities[1][3], (P { " 62", "  3" })); // (0, 255, 0) is palette entry 3
    // ByLayerColor drops the colour group on the DIMENSIONS layer.
    EXPECT_EQ(entities[2][1], (P { "  8", "DIMENSIONS" }));
    EXPECT_FALSE(hasCode(entities[2], " 62"));
    // Annotation text goes on layer TEXT with no colour group; the plain text at index 4 has one.
    EXPECT_EQ(entities[3][0].second, "TEXT");
    EXPECT_EQ(entities[3][1], (P { "  8", "TEXT" }));
    EXPECT_FALSE(hasCode(entities[3], " 62"));
    EXPECT_TRUE(hasCode(entities[4], " 62"));
    EXPECT_EQ(state.ExportColorIndex, 3); // the export state carries on
    EXPECT_EQ(state.ExportLineType, 1);
}

TEST_F(Dxf, ColourIndexes)
{
    struct Case {
        TColor Color;
        int Index;
    } cases[] = { { ColorRed, 1 }, { ColorGreen, 3 }, { ColorLime, 3 }, { ColorYellow, 2 }, { ColorGray, 9 },
        { ColorSilver, 254 }, { ColorBlue, 5 }, { ColorMagenta, 6 }, { ColorAqua, 4 }, { ColorWhite, 7 },
        { ColorBlack, 0 }, { MakeColor(110, 110, 110), 8 }, { MakeColor(250, 1, 1), 1 } };
    // Colours off the listed palette also get an index: (110, 110, 110) gives 8 and (250, 1, 1)
    // gives 1.
    for (const Case& c : cases)
        EXPECT_EQ(ExportColorIndexOf(c.Color), c.Index) << std::hex << c.Color;
}

TEST_F(Dxf, TextValuesAndLayerNames)
{
    // UTF-8 signs and ^2 are rewritten as %% sequences, while lone Latin-1 bytes and ^3 pass
    // through unchanged.
    EXPECT_EQ(DxfTextValue("30\xC2\xB0 \xC2\xB0 ^2 ^3 \xC2\xB1 \xC2\xB1"), "30%%127 \xB0 %%1272 ^3 %%128 \xB1");
    // A newline becomes a space, and a sign with no %% form is written as \U+ with its code point.
    EXPECT_EQ(DxfTextValue("a\nb\xE2\x82\xAC"), "a b\\U+20AC");
    // Layer names depend on both arguments: 61 with 4 gives TEXT, layer 1 is named by its second
    // argument, and layer 7 keeps its number.
    EXPECT_EQ(DxfLayerName(61, 4), "TEXT");
    EXPECT_EQ(DxfLayerName(1, 2), "HIDE2");
    EXPECT_EQ(DxfLayerName(1, 3), "CEN2");
    EXPECT_EQ(DxfLayerName(1, 5), "STREAM");
    EXPECT_EQ(DxfLayerName(7, 1), "7");
}

// Every export that cannot be written says why, after the program's text,
// and leaves what was there.
TEST_F(Dxf, UnwritableFileIsReportedWithTheReason)
{
    // A fifo and a directory with content take the target names, so each export must refuse them
    // rather than replace them.
    const scour_test::ScratchFolder folder("scour_dxf_unwritable");
    const std::string fifo = folder.file("pipe.dxf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string blocked = folder.file("blocked.dxf");
    std::filesystem::create_directories(std::filesystem::path(blocked) / "inside");
    struct Case {
        std::string name;
        std::string reason;
    };
    const Case cases[] = {
        { "/nonexistent-folder/x.dxf", "No such file or directory" },
        { fifo, "not a regular file" },
        { blocked, "Is a directory" },
    };
    // Each failure reads "Cannot create file", the name, then the reason from the system.
    for (const Case& c : cases) {
        try {
            WriteDxfFile(TDrawing(), state, c.name);
            ADD_FAILURE() << c.name << " was written";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + c.name + ": " + c.reason);
        }
    }
    // The fifo and the directory's content survive the failed exports.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(blocked) / "inside"));

    // A folder no one may write in, not even the administrator.
    try {
        // Only the message's prefix and that some reason follows it are checked here.
        WriteDxfFile(TDrawing(), state, "/sys/x.dxf");
        ADD_FAILURE() << "/sys/x.dxf was written";
    } catch (const Error& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("Cannot create file /sys/x.dxf: ", 0), 0u) << message;
        EXPECT_GT(message.size(), std::string("Cannot create file /sys/x.dxf: ").size()) << message;
    }
}

TEST_F(Dxf, ExportOnAFullDiskKeepsTheOldFile)
{
    const scour_test::ScratchFolder folder("scour_dxf_full");
    const std::string name = folder.file("picture.dxf");
    // The file holds "old" before the export so its survival can be checked.
    scour_test::writeBytes(name, "old");
    EXPECT_EQ(scour_test::messageOfSaveOnFullDisk([&] { WriteDxfFile(TDrawing(), state, name); }),
        "Cannot create file " + name + ": File too large");
    // The failed export leaves the old bytes and no other file beside it in the folder.
    EXPECT_EQ(scour_test::fileBytes(name), "old");
    EXPECT_EQ(scour_test::folderEntries(folder.path()), std::vector<std::string> { "picture.dxf" });
}

// Object constructed with id 42 whose DXF write raises an error, to check how a failure inside one
// entity is reported.
class UnwritableObject : public TGObject {
public:
    UnwritableObject()
        : TGObject(42, 1, 0)
    {
    }
    std::unique_ptr<TGObject> TransformedCopy(int, bool, bool, const TTransform&) const override
    {
        return std::make_unique<UnwritableObject>();
    }
    void WriteDxfEntity(DxfWriter&, int, double, int) const override { RaiseError("broken"); }
};

TEST_F(Dxf, AFailingObjectStopsTheExportAndWritesNoFile)
{
    TDrawing d;
    d.AddLine(1, ByLayerNone, 0, 0, 1, 1);
    // Add returns the appended object, whose Handle the message must name.
    const TGObject& bad = d.Add(std::make_unique<UnwritableObject>());
    const std::string file = (std::filesystem::temp_directory_path() / "scour_graphics_failed.dxf").string();
    // Clears any file left by an earlier run so the final check sees only this export.
    std::filesystem::remove(file);
    try {
        WriteDxfFile(d, state, file);
        FAIL() << "no error";
    } catch (const Error& e) {
        // The object's own reason follows the item.
        EXPECT_EQ(std::string(e.what()),
            "Error in write DXF for item: 1 ObjectID=42 Handle=" + std::to_string(bad.Handle) + ": broken");
    }
    // Nothing exists at the target name after the failure.
    EXPECT_FALSE(std::filesystem::exists(file));
}

// ---- Read back with a real DXF reader --------------------------------------

TEST_F(Dxf, EmptyDrawingReadsBack)
{
    const std::string file = tempFile("empty.dxf");
    WriteDxfFile(TDrawing(), state, file);
    const ReadBack r = readBack(file);
    // If the reader prints no audit line, AuditErrors stays -1 and this fails, printing what it
    // said.
    ASSERT_EQ(r.AuditErrors, 0) << joined(r.Lines);
    EXPECT_EQ(r.Value("version"), "AC1009");
    // An empty drawing gives the reader no entity counts at all.
    EXPECT_TRUE(r.Counts.empty());
    // Each of these block names must appear on the blocks line.
    for (const char* block : { "ARROW", "DELONG", "ELONG", "ROCK", "SOIL" })
        EXPECT_NE(r.Value("blocks").find(block), std::string::npos) << block;
    EXPECT_NE(r.Value("table_layers").find("DIMENSIONS"), std::string::npos);
    EXPECT_NE(r.Value("table_ltypes").find("SHTCEN"), std::string::npos);
    std::filesystem::remove(file);
}

TEST_F(Dxf, PictureReadsBack)
{
    const double s = 10; // world length of a plotted inch
    GraphicView view;
    view.Clear();
    TDrawing& d = view.Drawing();
    d.SetColor(ColorAqua, 1);
    d.AddLine(1, ByLayerBoth, -50, 10, 50, 10);
    d.SetColor(ColorWhite, 1);
    d.SetLineStyle(PenSolid, 3, 1);
    d.MoveTo(-50, 10);
    d.LineTo(1, ByLayerBoth, -40, 0);
    d.LineTo(1, ByLayerBoth, 40, 0);
    d.LineTo(1, ByLayerBoth, 50, 10);
    d.SetLineStyle(PenDashDotDot, 1, 1);
    TVertList ground;
    for (const TPoint p : { TPoint { -60, 12 }, { -45, 3 }, { 0, -1 }, { 45, 4 }, { 60, 13 } })
        ground.AddVertex(p.X, p.Y);
    d.AddPolyline(ground, 1, ByLayerNone);
    d.SetLineStyle(PenSolid, 1, 1);
    d.SetColor(ColorMagenta, 1);
    d.AddTriangle(1, ByLayerNone, 0.1 * s, 0, 12);
    d.SetColor(ColorSilver, 1);
    d.AddHorizontalDimension("100.00", true, 1, s, 0.125, 10 + s / 2, { 50, 10 }, { -50, 10 });
    d.AddVerticalDimension("10.00", true, 1, s, 0.125, -50 - s / 4, { -50, 10 }, { -50, 0 });
    d.AddLeader("D/S WATER EL.100.00", true, 1, s, 0.125, { -10, 10 }, { -10, 12.5 }, { -9, 12.5 });
    d.AddText("P1 \xC2\xB1"
              "5\xC2\xB0",
        1, true, 30, 1.25, 5, 5);

    const std::string file = tempFile("picture.dxf");
    view.ExportDxf(file);
    const ReadBack r = readBack(file);
    ASSERT_EQ(r.AuditErrors, 0) << joined(r.Lines);
    // One plain line, three LineTo segments, three lines in each dimension and the leader's two.
    EXPECT_EQ(r.Counts.at("LINE"), 1 + 3 + 3 + 3 + 2);
    EXPECT_EQ(r.Counts.at("POLYLINE"), 2); // the ground and the triangle
    EXPECT_EQ(r.Counts.at("SOLID"), 5); // four dimension arrows, one leader arrow
    // Four texts: one per dimension, the leader's label and P1.
    EXPECT_EQ(r.Counts.at("TEXT"), 4);

    const std::vector<std::string> entities = r.All("entity");
    ASSERT_GE(entities.size(), 5u);
    // The 4 and 7 here are the indexes of Aqua and White from ColourIndexes, with line type
    // BYLAYER for ByLayerBoth.
    EXPECT_EQ(entities[0], "LINE 1 4 BYLAYER -50.000000 10.000000 50.000000 10.000000");
    EXPECT_EQ(entities[1], "LINE 1 7 BYLAYER -50.000000 10.000000 -40.000000 0.000000");
    // The dash-dot-dot ground polyline lands on layer STREAM with line type CENTER2.
    EXPECT_EQ(entities[4],
        "POLYLINE STREAM 7 CENTER2 -60.000000 12.000000 -45.000000 3.000000 0.000000 -1.000000 45.000000 "
        "4.000000 60.000000 13.000000");
    const std::string triangle = entities[5];
    // The triangle of size 1 at (0, 12) starts at its lower-left vertex: x = -0.5, y = 12 -
    // 0.866/3.
    EXPECT_EQ(triangle.rfind("POLYLINE 1 6 CONTINUOUS -0.500000 11.711333", 0), 0u) << triangle;
    // Everything after the triangle comes from the dimensions, the leader and the annotation text,
    // so it must sit on layer DIMENSIONS or TEXT with 256.
    for (std::size_t i = 6; i < entities.size(); ++i)
        EXPECT_TRUE(entities[i].find(" DIMENSIONS 256 ") != std::string::npos
            || entities[i].find(" TEXT 256 ") != std::string::npos)
            << entities[i];

    const std::vector<std::string> texts = r.All("text");
    ASSERT_EQ(texts.size(), 4u);
    // The horizontal dimension's label: height 0.125 × 10 = 1.25, at x = 0 and y = 15.3125, which
    // is the line at 10 + s/2 plus 0.3125.
    EXPECT_EQ(texts[0], "TEXT 1 0 0.000000 15.312500 1.250000 0.000000 100.00");
    EXPECT_NE(texts[3].find(" P1 %%1285%%127"), std::string::npos) << texts[3]; // the special signs
    // The smallest x is -60, the left end of the ground polyline.
    EXPECT_EQ(r.Value("extmin").substr(0, 10), "-60.000000");
    std::filesystem::remove(file);
}

} // namespace
