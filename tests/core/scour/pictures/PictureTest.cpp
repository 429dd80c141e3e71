// The section and scour pictures, their suggested plotting scales and the
// scale dialog's checks, and their DXF files read back with a real reader.
// `scour draw` is tested with the command line (tests/cli/PictureCliTest.cpp).

#include "../../graphics/DxfReadBack.h"
#include "../../graphics/GraphicsTestUtil.h"

#include "scour/ProjectFile.h"
#include "scour/pictures/SectionPictures.h"
#include "support/Error.h"
#include "support/MathU.h"
#include "support/NumberText.h"

#include <cmath>
#include <set>

using namespace scour;
using namespace scour::test;

namespace {

std::string example(const std::string& name)
{
    return std::string(SCOUR_SOURCE_DIR) + "/examples/" + name;
}

WindowKind kindOf(const std::string& name)
{
    return name.ends_with(".csf") ? WindowKind::Culvert : WindowKind::Abutment;
}

// A project as the window holds it after a run.
struct Project {
    ScourProjectData data;
    ScourResults results;
    WindowKind kind = WindowKind::Abutment;
};

Project loadExample(const std::string& name, PictureKind picture = PictureKind::ScourResults)
{
    Project p;
    p.kind = kindOf(name);
    const ScourProjectText text = loadProject(example(name), p.kind);
    p.data = ReadPictureInputs(picture, p.kind, text);
    if (picture != PictureKind::ApproachSection && picture != PictureKind::BridgeSection)
        p.results = computeScour(p.data, p.kind);
    return p;
}

// The objects of a drawing, by kind.
template <class T> std::vector<const T*> objectsOf(const TDrawing& drawing)
{
    std::vector<const T*> out;
    for (int i = 0; i < drawing.Count(); ++i)
        if (const T* p = dynamic_cast<const T*>(&drawing.Item(i)))
            out.push_back(p);
    return out;
}

std::vector<std::string> textsOf(const TDrawing& drawing)
{
    std::vector<std::string> out;
    for (const TText* t : objectsOf<TText>(drawing))
        out.push_back(t->Text);
    return out;
}

bool hasText(const TDrawing& drawing, const std::string& text)
{
    const auto texts = textsOf(drawing);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

const TText& textNamed(const TDrawing& drawing, const std::string& text)
{
    for (const TText* t : objectsOf<TText>(drawing))
        if (t->Text == text)
            return *t;
    throw std::runtime_error("no text " + text);
}

// The objects of one kind drawn in one colour (the colour object in force).
template <class T> std::vector<const T*> objectsInColor(const TDrawing& drawing, TColor color)
{
    std::vector<const T*> out;
    TColor current = 0;
    for (int i = 0; i < drawing.Count(); ++i) {
        if (const auto* c = dynamic_cast<const TColorObj*>(&drawing.Item(i)))
            current = c->Color;
        else if (const auto* p = dynamic_cast<const T*>(&drawing.Item(i)); p && current == color)
            out.push_back(p);
    }
    return out;
}

std::vector<const TPolyLine*> polylinesInColor(const TDrawing& drawing, TColor color)
{
    return objectsInColor<TPolyLine>(drawing, color);
}

std::vector<TPoint> verticesOf(const TPolyLine& line)
{
    std::vector<TPoint> out;
    for (const TVertix& v : line.Vertices.Vertices())
        out.push_back({ v.X, v.Y });
    return out;
}

constexpr TColor ScourLineColor = MakeColor(255, 0, 0);
constexpr TColor SectionColor = MakeColor(255, 52, 48);
constexpr TColor DeckColor = MakeColor(255, 192, 128);

class Pictures : public GraphicsTest {
protected:
    GraphicView view { 800, 600 };
    const TDrawing& drawing() const { return view.Drawing(); }
    void build(
        PictureKind picture, const Project& p, double h = 50, double v = 5, const BridgePierTable* piers = nullptr)
    {
        BuildPicture(picture, p.kind, p.data, &p.results, { h, v }, view, piers);
    }
};

// A bridge of three 20 ft zones in English units, water at 100 ft, for the
// synthetic cases; the abutment toes stand 15 ft from the channel edges.
Project syntheticBridge()
{
    Project p;
    ScourProjectData& d = p.data;
    d.W1 = { { 20, 20, 20 } };
    d.y1 = { { 2, 5, 2 } };
    d.W2 = { { 20, 20, 20 } };
    d.y0 = { { 2, 6, 2 } };
    d.dsWS = 100;
    d.usWS = 100.5;
    d.usDepth = { { 2.5, 6.5, 2.5 } };
    d.lowChordDS = { { 110, 110, 110 } };
    d.lowChordUS = { { 110, 110, 110 } };
    d.abutmentType = { { AbutmentVertical, 0, AbutmentVertical } };
    d.setback = { { 15, 0, 15 } };
    d.bankSlopeZ = { { 2, 0, 2 } };
    p.results.contractionScourElevation = { { 90, 80, 90 } };
    p.results.controlScourElevation = { { 85, 0, 85 } };
    return p;
}

// ---- Approach picture ----------------------------------------------------------

TEST_F(Pictures, ApproachPictureOfAnExampleWithoutSurveyIsCentredOnZero)
{
    const Project p = loadExample("abutment-english.scf", PictureKind::Approach);
    build(PictureKind::Approach, p, 50, 5);
    // W1 320 / 85 / 210, y1 2.6 / 9.8 / 2.1; no surveyed section, so the
    // water surface lies at 0 and the centre at x = 0.
    const auto lines = objectsOf<TLine>(drawing());
    ASSERT_FALSE(lines.empty());
    EXPECT_DOUBLE_EQ(lines[0]->X, -362.5);
    EXPECT_DOUBLE_EQ(lines[0]->X2, 252.5);
    EXPECT_DOUBLE_EQ(lines[0]->Y, 0.0);
    // The bed outline: down to the left overbank bed at -2.6 E.
    EXPECT_DOUBLE_EQ(lines[1]->Y2, -2.6 * 10);
    for (const char* t : { "615.00", "320.00", "85.00", "210.00", "2.60", "9.80", "2.10" })
        EXPECT_TRUE(hasText(drawing(), t)) << t;
    EXPECT_EQ(objectsOf<TPolyLine>(drawing()).size(), 0u);
    EXPECT_DOUBLE_EQ(view.VertDivisor(), 10.0);
    // The cursor readout shows true elevations.
    view.LeftButtonDown(400, 100);
    EXPECT_DOUBLE_EQ(view.CursorReadout().Y, view.WorldY(100) / 10);
}

TEST_F(Pictures, ApproachPictureFollowsTheSurveyedSection)
{
    const Project p = loadExample("abutment-piers-sections.scf", PictureKind::Approach);
    build(PictureKind::Approach, p, 50, 5);
    // Banks at 250 and 370: centre 310. Water surface 105.4 x E.
    const auto lines = objectsOf<TLine>(drawing());
    EXPECT_DOUBLE_EQ(p.data.approachWS, 105.4);
    EXPECT_DOUBLE_EQ(lines[0]->Y, 105.4 * 10);
    EXPECT_DOUBLE_EQ((lines[0]->X + lines[0]->X2) / 2, 310 + (p.data.W1.right() - p.data.W1.left()) / 2);
    // The surveyed section as dashed red line-to moves: 7 points, 6 lines,
    // the last ending at (550, 103.9 E).
    EXPECT_DOUBLE_EQ(lines.back()->X2, 550.0);
    EXPECT_DOUBLE_EQ(lines.back()->Y2, 103.9 * 10);
}

// ---- Bridge picture -------------------------------------------------------------

TEST_F(Pictures, BridgePictureOfTheSurveyedExample)
{
    const Project p = loadExample("abutment-piers-sections.scf");
    build(PictureKind::Bridge, p, 50, 5);
    const TDrawing& d = drawing();
    // Three upstream and three downstream low chord marks.
    EXPECT_EQ(objectsOf<TTriangle>(d).size(), 6u);
    for (const char* t : { "ADJUSTED GROUND", "U/S LOW CHORD", "BRISKEL X-SECTION", "U/S WATER", "D/S WATER EL.104.60",
             "Pier 1", "Pier 2 (channel)", "P3" })
        EXPECT_TRUE(hasText(d, t)) << t;
    // The surveyed bridge section (8 points) and both deck lines, wholly
    // above the ground: 3 points each.
    const auto section = polylinesInColor(d, SectionColor);
    ASSERT_EQ(section.size(), 1u);
    EXPECT_EQ(section[0]->Vertices.Count(), 8);
    const auto deck = polylinesInColor(d, DeckColor);
    ASSERT_EQ(deck.size(), 2u);
    EXPECT_EQ(deck[0]->Vertices.Count(), 3);
    EXPECT_DOUBLE_EQ(deck[0]->Vertices.Vertex(1).Y, 114.0 * 10);
    EXPECT_DOUBLE_EQ(deck[1]->Vertices.Vertex(2).Y, 110.5 * 10);
    // Pier ids are annotation texts beside their columns, clear of the
    // column's lines (the column's right side is one unit, f, right of the
    // pier's station).
    const TText& pier = textNamed(d, "P3");
    EXPECT_EQ(pier.Layer, 61);
    EXPECT_EQ(pier.JustifyH, 0);
    EXPECT_EQ(pier.JustifyV, 2);
    for (const TLine* column : objectsInColor<TLine>(d, ColorGray))
        if (std::fabs(column->X - column->X2) < 1e-9 && std::min(column->Y, column->Y2) < pier.Y
            && std::max(column->Y, column->Y2) > pier.Y) {
            EXPECT_TRUE(column->X < pier.X - 1e-9 || column->X > pier.X + pier.Length + 1e-9) << column->X;
        }
}

TEST_F(Pictures, BridgeWithoutOverbanksHasNoOverbankAnnotations)
{
    Project p = syntheticBridge();
    p.data.W2 = { { 0, 20, 0 } };
    p.data.abutmentType = { { AbutmentSpillThrough, 0, AbutmentSpillThrough } };
    build(PictureKind::Bridge, p, 10, 1);
    const TDrawing& d = drawing();
    EXPECT_FALSE(hasText(d, "ADJUSTED GROUND"));
    // Only the total and the channel width, and only the channel depth.
    const auto texts = textsOf(d);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "20.00"), 2);
    EXPECT_FALSE(hasText(d, "0.00"));
    // "BRISKEL X-SECTION" points at the middle of the channel bed.
    const TText& label = textNamed(d, "BRISKEL X-SECTION");
    const double bed = 100 - 6; // dsWS - y0 of the channel, E = 10
    EXPECT_DOUBLE_EQ(label.Y, bed * 10 - 0.2 * 10);
    EXPECT_NEAR(label.X, -0.1 * 10 - 10.0 / 32, 1e-9);
    // No adjusted-ground lines: nothing drawn in green.
    EXPECT_TRUE(objectsInColor<TLine>(d, ColorLime).empty());
}

// One overbank missing and the other's bank run zero (a vertical bank, or an
// overbank as deep as the channel): the "ADJUSTED GROUND" leader belongs to
// the side that exists, and nothing of the bridge or scour picture lies far
// outside the section (a leader to the world origin shrank the picture into
// a corner of Fit All and of the DXF extents).
TEST_F(Pictures, AdjustedGroundLeaderStaysOnTheSideThatExists)
{
    const struct {
        const char* what;
        double slopeZ, overbankDepth;
    } cases[] = { { "vertical bank", 0, 2 }, { "overbank as deep as the channel", 2, 6 } };
    for (const auto& c : cases)
        for (PictureKind picture : { PictureKind::Bridge, PictureKind::ScourResults })
            for (bool leftOnly : { true, false }) {
                Project p = syntheticBridge();
                const ZoneIndex kept = leftOnly ? ZoneIndex::Left : ZoneIndex::Right;
                const ZoneIndex gone = leftOnly ? ZoneIndex::Right : ZoneIndex::Left;
                p.data.W2[gone] = 0;
                p.data.bankSlopeZ[kept] = c.slopeZ;
                p.data.y0[kept] = c.overbankDepth;
                build(picture, p, 10, 1);
                const TExtent e = drawing().Extents();
                // Stations within the three zones and a margin; elevations
                // (times the exaggeration 10) within the scour and the deck.
                EXPECT_GT(e.MinX, -40) << c.what << leftOnly;
                EXPECT_LT(e.MaxX, 80) << c.what << leftOnly;
                EXPECT_GT(e.MinY, 700) << c.what << leftOnly;
                EXPECT_LT(e.MaxY, 1250) << c.what << leftOnly;
                EXPECT_TRUE(hasText(drawing(), "ADJUSTED GROUND")) << c.what;
            }
}

TEST_F(Pictures, WaterAboveTheLowChordLowersTheBedAndStartsTheDepthAtTheLowChord)
{
    Project p = syntheticBridge();
    p.data.lowChordDS = { { 110, 98, 110 } }; // channel low chord 2 ft under water
    build(PictureKind::Bridge, p, 10, 1);
    // The bed outline (white, after the downstream water surface) steps to
    // the channel bed at 100 - 6 - 2.
    const auto lines = objectsOf<TLine>(drawing());
    bool found = false;
    for (const TLine* l : lines)
        found = found || (l->X == -10 && l->Y2 == (100 - 8) * 10.0 && l->X2 == -10);
    EXPECT_TRUE(found);
    // The channel depth dimension (text 6.00, its line S/4 left of the bank)
    // runs from the low chord down to the lowered bed: arrows at 98 E, 92 E.
    std::vector<double> ends;
    for (const TArrow* a : objectsOf<TArrow>(drawing()))
        if (a->X == -12.5)
            ends.push_back(a->Y);
    EXPECT_EQ(ends, (std::vector<double> { 920, 980 }));
}

TEST_F(Pictures, CulvertStructureByType)
{
    const Project arched = loadExample("culvert-arched.csf");
    build(PictureKind::Bridge, arched);
    EXPECT_TRUE(hasText(drawing(), "CULVERT LOW CHORD"));
    EXPECT_FALSE(hasText(drawing(), "U/S LOW CHORD"));
    EXPECT_EQ(objectsOf<TTriangle>(drawing()).size(), 3u);

    const Project rectangular = loadExample("culvert-rectangular.csf");
    build(PictureKind::Bridge, rectangular);
    EXPECT_TRUE(hasText(drawing(), "U/S LOW CHORD"));
    EXPECT_FALSE(hasText(drawing(), "CULVERT LOW CHORD"));
    EXPECT_EQ(objectsOf<TTriangle>(drawing()).size(), 6u);
}

// ---- Scour picture --------------------------------------------------------------

TEST_F(Pictures, ScourLineOfTheSurveyedExample)
{
    const Project p = loadExample("abutment-piers-sections.scf");
    build(PictureKind::ScourResults, p, 50, 5);
    const TDrawing& d = drawing();
    const ScourProjectData& data = p.data;
    const ScourResults& r = p.results;
    // Bridge banks at 90 and 215: centre 152.5; water at 104.6.
    const double e = 10, x0 = 152.5, y0 = 104.6 * e;
    const auto scour = polylinesInColor(d, ScourLineColor);
    ASSERT_EQ(scour.size(), 1u);
    const std::vector<TPoint> v = verticesOf(*scour[0]);
    // Starts 3 ft outside the left toe at the left contraction scour level,
    // then the left abutment scour point.
    const double xAL = -(data.setback.left() + data.W2.channel() / 2);
    EXPECT_NEAR(v[0].X, x0 + xAL - 3, 1e-9);
    EXPECT_NEAR(v[0].Y, y0 - e * (104.6 - r.contractionScourElevation.left()), 1e-9);
    EXPECT_NEAR(v[1].X, x0 + xAL, 1e-9);
    EXPECT_NEAR(v[1].Y, y0 - e * (104.6 - r.controlScourElevation.left()), 1e-9);
    EXPECT_NEAR(v.back().X, x0 + data.setback.right() + data.W2.channel() / 2 + 3, 1e-9);
    // Pier 2 digs into the channel: its bottom at 88.9 is a vertex.
    const double pier2 = x0 + xAL + 125 - data.leftAbutmentOffset;
    bool bottom = false;
    for (const TPoint& q : v)
        bottom = bottom || (std::fabs(q.X - pier2) < 1e-9 && std::fabs(q.Y - 88.9 * e) < 1e-9);
    EXPECT_TRUE(bottom);
    // Every elevation is labelled.
    for (double el : { r.controlScourElevation.left(), r.controlScourElevation.right(),
             r.contractionScourElevation.channel(), 96.3, 88.9, 97.1 })
        EXPECT_TRUE(hasText(d, "EL. " + FormatNumber(10, 2, el))) << el;
}

TEST_F(Pictures, AbutmentHolesReachingPastEachOtherMerge)
{
    // Toes at -25 and 25 (the flow edges at -30 and 30); both abutment
    // scour elevations 60, contraction scour 90 / 80 / 90. With E = 1 the
    // hole sides rise at 30 degrees from the toes and meet at x = 0,
    // 25 tan 30 above the toes: below the channel contraction scour level,
    // so one V.
    Project p = syntheticBridge();
    p.results.controlScourElevation = { { 60, 0, 60 } };
    build(PictureKind::ScourResults, p, 10, 10);
    const auto scour = polylinesInColor(drawing(), ScourLineColor);
    ASSERT_EQ(scour.size(), 1u);
    const std::vector<TPoint> v = verticesOf(*scour[0]);
    ASSERT_EQ(v.size(), 5u);
    const double meetY = 60 + 25 * TanDeg(30);
    EXPECT_NEAR(v[2].X, 0.0, 1e-9);
    EXPECT_NEAR(v[2].Y, meetY, 1e-9);
    EXPECT_TRUE(hasText(drawing(), "EL. " + FormatNumber(10, 2, meetY)));
    // The merged point replaces the channel label.
    EXPECT_FALSE(hasText(drawing(), "EL. 80.00"));
}

TEST_F(Pictures, SeparateHolesKeepTheContractionLevelsAndTheirLabels)
{
    Project p = syntheticBridge();
    p.data.W2 = { { 40, 60, 40 } };
    p.data.setback = { { 40, 0, 40 } };
    p.results.controlScourElevation = { { 86, 0, 86 } };
    build(PictureKind::ScourResults, p, 10, 10);
    const auto scour = polylinesInColor(drawing(), ScourLineColor);
    ASSERT_EQ(scour.size(), 1u);
    const std::vector<TPoint> v = verticesOf(*scour[0]);
    // Toe -70, the hole reaches 90 at -70 + 4 / tan 30, before the bank at
    // -30: a left overbank level, a step down at the bank, the channel, and
    // the mirror image.
    const double k = 4 / TanDeg(30);
    const std::vector<TPoint> expected { { -73, 90 }, { -70, 86 }, { -70 + k, 90 }, { -30, 90 }, { -30, 80 },
        { 30, 80 }, { 30, 90 }, { 70 - k, 90 }, { 70, 86 }, { 73, 90 } };
    ASSERT_EQ(v.size(), expected.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].X, expected[i].X, 1e-9) << i;
        EXPECT_NEAR(v[i].Y, expected[i].Y, 1e-9) << i;
    }
    for (const char* t : { "EL. 80.00", "EL. 90.00", "EL. 86.00" })
        EXPECT_TRUE(hasText(drawing(), t)) << t;
    const auto texts = textsOf(drawing());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "EL. 90.00"), 2);
}

TEST_F(Pictures, PierHoles)
{
    Project p = syntheticBridge();
    p.data.W2 = { { 40, 60, 40 } };
    p.data.setback = { { 40, 0, 40 } };
    p.results.controlScourElevation = { { 86, 0, 86 } };
    // Distances from the left toe (-70): a deep pier at x = 0 in the
    // channel, and one whose hole bottom lies above the scour line.
    p.data.piers = { { "A", 76, 70 }, { "B", 95, 60 } };
    build(PictureKind::ScourResults, p, 10, 10);
    const std::vector<TPoint> v = verticesOf(*polylinesInColor(drawing(), ScourLineColor)[0]);
    // The deep hole: sides at 30 degrees from (0, 76) cross the channel at
    // 80, 4 / tan 30 either side; the channel vertices between are gone.
    const double k = 4 / TanDeg(30);
    std::vector<TPoint> middle;
    for (const TPoint& q : v)
        if (q.X > -30 && q.X < 30)
            middle.push_back(q);
    ASSERT_EQ(middle.size(), 3u);
    EXPECT_NEAR(middle[0].X, -k, 1e-9);
    EXPECT_NEAR(middle[0].Y, 80, 1e-9);
    EXPECT_NEAR(middle[1].X, 0, 1e-9);
    EXPECT_NEAR(middle[1].Y, 76, 1e-9);
    EXPECT_NEAR(middle[2].X, k, 1e-9);
    EXPECT_EQ(v.size(), 13u);
    // The shallow pier changes nothing but is still labelled.
    EXPECT_TRUE(hasText(drawing(), "EL. 95.00"));
    EXPECT_TRUE(hasText(drawing(), "EL. 76.00"));
}

// A spill-through abutment whose setback differs from its overbank width: the
// 2:1 slope rises from the toe at the setback up to the deck (not through it,
// nor down below the section), and the piers stand where their scour holes
// are, measured from the same toe.
TEST_F(Pictures, SpillThroughSlopeRisesFromItsToeToTheDeck)
{
    const std::pair<double, double> cases[] = { { 200, 15 }, { 5, 60 } }; // overbank width, setback
    for (const auto& [width, setback] : cases) {
        Project p = syntheticBridge();
        p.data.W2.left() = width;
        p.data.setback.left() = setback;
        p.data.abutmentType.left() = AbutmentSpillThrough;
        p.data.piers = { { "P", 90, 12 } };
        p.results.controlScourElevation.left() = 85;
        build(PictureKind::Bridge, p, 10, 1); // E = 10, the water at 1000
        const double toe = -(setback + 10);
        // The structure's lines left of the channel: none above the deck's
        // top (the low chord line at 1100 and the deck's thickness) nor
        // below the footings (the channel's upstream depth, 6.5 ft, and six
        // units more: 1000 - 65 - 60).
        for (const TLine* line : objectsInColor<TLine>(drawing(), ColorGray))
            for (const TPoint q : { TPoint { line->X, line->Y }, TPoint { line->X2, line->Y2 } })
                if (q.X < -10) {
                    EXPECT_LE(q.Y, 1100 + 20.0 / 3 + 1e-9) << width << " at " << q.X;
                    EXPECT_GE(q.Y, 875 - 1e-9) << width << " at " << q.X;
                }
        // The id stands two units (f = 1) right of the pier's station.
        EXPECT_NEAR(textNamed(drawing(), "P").X, toe + 12 + 2, 1e-9) << width;

        build(PictureKind::ScourResults, p, 10, 1);
        bool bottomAtThePier = false;
        for (const TPoint& q : verticesOf(*polylinesInColor(drawing(), ScourLineColor)[0]))
            bottomAtThePier = bottomAtThePier || (std::fabs(q.X - (toe + 12)) < 1e-9 && std::fabs(q.Y - 900) < 1e-9);
        EXPECT_TRUE(bottomAtThePier) << width;
    }
}

TEST_F(Pictures, ScourPictureNeedsResults)
{
    const Project p = syntheticBridge();
    try {
        BuildPicture(PictureKind::ScourResults, p.kind, p.data, nullptr, { 10, 1 }, view);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "No scour results to draw, Please run first");
    }
    ScourResults culvert;
    culvert.kind = WindowKind::Culvert;
    EXPECT_TRUE(ScourDataOverridden(culvert, WindowKind::Abutment));
    EXPECT_FALSE(ScourDataOverridden(culvert, WindowKind::Culvert));
}

// A scour depth no river can have (a channel 0.01 ft wide under the bridge
// gives 3,407 ft) is refused in words, by the scales dialog and by the
// picture, and the picture already drawn stays; the other pictures of the
// project are drawn.
TEST_F(Pictures, ScourBeyondPhysicalMeaningIsNotDrawn)
{
    Project p;
    const ScourProjectText text
        = loadProject(std::string(SCOUR_TEST_DATA) + "/engine/absurd-live-bed.scf", WindowKind::Abutment);
    p.data = ReadPictureInputs(PictureKind::ScourResults, p.kind, text);
    p.results = computeScour(p.data, p.kind);
    const std::string refused = "The drawing can not be made: the contraction scour depth of the channel 3407.14 ft "
                                "(flow depth 9 ft) is beyond any physical meaning";
    build(PictureKind::Bridge, p);
    const int drawn = drawing().Count();
    EXPECT_GT(drawn, 0);
    try {
        SuggestedScales(PictureKind::ScourResults, p.data, &p.results, { 800, 600, 96 });
        ADD_FAILURE() << "suggested scales";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), refused);
    }
    try {
        build(PictureKind::ScourResults, p);
        ADD_FAILURE() << "scour picture";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), refused);
    }
    EXPECT_EQ(drawing().Count(), drawn);
}

// ---- Surveyed section pictures -------------------------------------------------

TEST_F(Pictures, ApproachSectionPictureDimensionsTheManningN)
{
    const Project p = loadExample("abutment-piers-sections.scf", PictureKind::ApproachSection);
    build(PictureKind::ApproachSection, p, 50, 5);
    const auto lines = polylinesInColor(drawing(), ColorRed);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Vertices.Count(), 7);
    EXPECT_DOUBLE_EQ(lines[0]->Vertices.Vertex(3).Y, 93.1 * 10);
    for (const char* t : { "0.06", "0.035", "0.07" })
        EXPECT_TRUE(hasText(drawing(), t)) << t;
    EXPECT_EQ(objectsOf<TText>(drawing()).size(), 3u);
}

TEST_F(Pictures, DeckLinesStopWhereTheGroundRisesAboveThem)
{
    Project p;
    p.data.BridgeSection.Station = { 0, 10, 20, 30, 40 };
    p.data.BridgeSection.Elevation = { 20, 10, 0, 10, 20 };
    p.data.BridgeSection.LeftBankSta = 15;
    p.data.BridgeSection.RightBankSta = 25;
    // High chord at 15, low chord at 5, from station 0 to 40.
    p.data.BridgeDeck.Station = { 0, 20, 40 };
    p.data.BridgeDeck.HighChord = { 15, 15, 15 };
    p.data.BridgeDeck.LowChord = { 5, 5, 5 };
    build(PictureKind::BridgeSection, p, 10, 10);
    const auto deck = polylinesInColor(drawing(), DeckColor);
    ASSERT_EQ(deck.size(), 2u);
    // Each chord runs from where it leaves the ground to where it meets it.
    const std::vector<TPoint> high = verticesOf(*deck[0]);
    ASSERT_EQ(high.size(), 3u);
    EXPECT_NEAR(high[0].X, 5, 1e-9);
    EXPECT_NEAR(high[1].X, 20, 1e-9);
    EXPECT_NEAR(high[2].X, 35, 1e-9);
    const std::vector<TPoint> low = verticesOf(*deck[1]);
    ASSERT_EQ(low.size(), 3u);
    EXPECT_NEAR(low[0].X, 15, 1e-9);
    EXPECT_NEAR(low[2].X, 25, 1e-9);
}

TEST_F(Pictures, DeckWithoutGroundDrawsNoDeckLines)
{
    Project p;
    p.data.BridgeSection.Station = { 0 };
    p.data.BridgeSection.Elevation = { 10 };
    p.data.BridgeDeck.Station = { 0, 20 };
    p.data.BridgeDeck.HighChord = { 15, 15 };
    p.data.BridgeDeck.LowChord = { 5, 5 };
    build(PictureKind::BridgeSection, p, 10, 10);
    EXPECT_TRUE(polylinesInColor(drawing(), DeckColor).empty());
}

TEST_F(Pictures, DrawSectionWithoutPoints)
{
    const Project p = loadExample("abutment-english.scf", PictureKind::ApproachSection);
    EXPECT_FALSE(PictureHasPoints(PictureKind::ApproachSection, p.data));
    EXPECT_TRUE(PictureHasPoints(PictureKind::Approach, p.data));
    try {
        build(PictureKind::ApproachSection, p);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "The approach section has no points to draw");
    }
}

// ---- Plotting Scale dialog -----------------------------------------------------

TEST(PlottingScale, SuggestedScales)
{
    // 800 x 600 pixels at 96 per inch: 800 / 83.2 by 600 / 83.2 inches.
    struct Case {
        const char* file;
        PictureKind picture;
        const char* h;
        const char* v;
    };
    const Case cases[] = {
        // 615 ft wide, 9.8 ft deep.
        { "abutment-english.scf", PictureKind::Approach, "63.96", "1.3589" },
        // 260 + 12 ft; from -(612.95 - 612.4 + 890 / 90) - 6 ft up to
        // 618.6 - 612.4 + 90 / 30 ft.
        { "abutment-english.scf", PictureKind::Bridge, "28.288", "3.5553" },
        { "abutment-piers-sections.scf", PictureKind::ApproachSection, "57.2", "1.9136" },
        { "abutment-piers-sections.scf", PictureKind::BridgeSection, "31.2", "2.9397" },
        { "abutment-metric.scf", PictureKind::Approach, "21.528", "0.4992" },
    };
    for (const Case& c : cases) {
        const Project p = loadExample(c.file, c.picture);
        const PlottingScaleTexts s = SuggestedScales(c.picture, p.data, &p.results, { 800, 600, 96 });
        EXPECT_EQ(s.horizontal, c.h) << c.file << " " << PictureKindName(c.picture);
        EXPECT_EQ(s.vertical, c.v) << c.file << " " << PictureKindName(c.picture);
    }
}

TEST(PlottingScale, ScourSuggestionReachesDownToTheDeepestScour)
{
    Project p = syntheticBridge();
    const PanelGeometry panel { 832, 832, 96 }; // 10 inches each way
    // Bridge: from -6.5 - 6 to 10 + 20 / 30 ft.
    EXPECT_EQ(SuggestedScales(PictureKind::Bridge, p.data, nullptr, panel).vertical, "2.3167");
    // Scour: from the channel contraction scour at 80 - 100 = -20 ft.
    EXPECT_EQ(SuggestedScales(PictureKind::ScourResults, p.data, &p.results, panel).vertical, "3.0667");
    // ... or from an abutment scour deeper still.
    p.results.controlScourElevation.right() = 70;
    EXPECT_EQ(SuggestedScales(PictureKind::ScourResults, p.data, &p.results, panel).vertical, "4.0667");
    EXPECT_EQ(SuggestedScales(PictureKind::ScourResults, p.data, &p.results, panel).horizontal, "7.2");
}

TEST(PlottingScale, DialogChecks)
{
    const PlottingScale s = ParsePlottingScales(" 50 ", "5");
    EXPECT_EQ(s.horizontal, 50.0);
    EXPECT_EQ(s.Exaggeration(), 10.0);
    struct Case {
        const char* h;
        const char* v;
        const char* message;
    };
    const Case cases[] = {
        { "abc", "5", "Input error" },
        { "50", "", "Input error" },
        { "50", "5,5", "Input error" },
        { "0", "5", "The plotting scales must be greater than zero" },
        { "50", "-5", "The plotting scales must be greater than zero" },
    };
    for (const Case& c : cases) {
        try {
            ParsePlottingScales(c.h, c.v);
            ADD_FAILURE() << c.h << " " << c.v;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.h << " " << c.v;
        }
    }
}

TEST(PlottingScale, PlotDialogChecks)
{
    const PlotInfo info = ParsePlotInfo("50", "-30");
    EXPECT_EQ(info.scale, 50.0);
    EXPECT_EQ(info.angle, -30.0);
    const std::pair<const char*, const char*> refused[] = {
        { "fifty", "Error in plot info: fifty" },
        { "0", "The plotting scale must be greater than zero" },
        { "-12", "The plotting scale must be greater than zero" },
        { "1e400", "Error in plot info: 1e400" },
    };
    for (const auto& [scale, message] : refused) {
        try {
            ParsePlotInfo(scale, "0");
            ADD_FAILURE() << scale;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), message) << scale;
        }
    }
}

TEST(PlottingScale, PictureNames)
{
    for (const char* name : { "approach", "bridge", "scour", "approach-section", "bridge-section", "total" })
        EXPECT_EQ(PictureKindName(*PictureKindFromName(name)), name);
    EXPECT_FALSE(PictureKindFromName("deck").has_value());
}

// ---- DXF files read back -------------------------------------------------------

// Every picture of every example project: a valid AC1009 file whose entities
// are the drawing's geometric objects, on the layers the pictures use.
TEST_F(Pictures, EveryPictureWritesAValidDxfFile)
{
    const std::set<std::string> layers { "1", "HID", "HIDE2", "STREAM", "TEXT", "DIMENSIONS" };
    for (const char* file :
        { "abutment-english.scf", "abutment-piers-sections.scf", "culvert-arched.csf", "culvert-rectangular.csf" }) {
        for (const char* name : { "approach", "bridge", "scour", "approach-section", "bridge-section" }) {
            const PictureKind picture = *PictureKindFromName(name);
            const Project p = loadExample(file, picture);
            if (!PictureHasPoints(picture, p.data))
                continue;
            build(picture, p, 40, 4);
            const std::string out = tempFile(std::string("picture_") + name + ".dxf");
            view.ExportDxf(out);
            const ReadBack r = readBack(out);
            const std::string where = std::string(file) + " " + name;
            ASSERT_EQ(r.AuditErrors, 0) << where << "\n" << joined(r.Lines);
            EXPECT_EQ(r.Value("version"), "AC1009") << where;
            const TDrawing& d = drawing();
            EXPECT_EQ(r.Counts.count("LINE") ? r.Counts.at("LINE") : 0, (int)objectsOf<TLine>(d).size()) << where;
            EXPECT_EQ(r.Counts.count("TEXT") ? r.Counts.at("TEXT") : 0, (int)objectsOf<TText>(d).size()) << where;
            EXPECT_EQ(r.Counts.count("SOLID") ? r.Counts.at("SOLID") : 0, (int)objectsOf<TArrow>(d).size()) << where;
            EXPECT_EQ(r.Counts.count("POLYLINE") ? r.Counts.at("POLYLINE") : 0,
                (int)(objectsOf<TPolyLine>(d).size() + objectsOf<TTriangle>(d).size()))
                << where;
            for (const std::string& e : r.All("entity")) {
                std::istringstream in(e);
                std::string type, layer;
                in >> type >> layer;
                EXPECT_TRUE(layers.count(layer)) << where << ": " << e;
            }
            std::filesystem::remove(out);
        }
    }
}

TEST_F(Pictures, ScourDxfHoldsTheScourLineAndItsLabels)
{
    const Project p = loadExample("abutment-piers-sections.scf");
    build(PictureKind::ScourResults, p, 50, 5);
    const std::string out = tempFile("picture_scour_line.dxf");
    view.ExportDxf(out);
    const ReadBack r = readBack(out);
    ASSERT_EQ(r.AuditErrors, 0) << joined(r.Lines);
    // The scour line: a solid red polyline on layer 1 (colour index 1),
    // starting at the left end; the labels as texts on layer 1.
    const auto first = verticesOf(*polylinesInColor(drawing(), ScourLineColor)[0]).front();
    const std::string start = FormatNumber(20, 6, first.X) + " " + FormatNumber(20, 6, first.Y);
    bool found = false;
    for (const std::string& e : r.All("entity"))
        found = found || e.rfind("POLYLINE 1 1 BYLAYER " + start, 0) == 0;
    EXPECT_TRUE(found) << start << "\n" << joined(r.All("entity"));
    bool label = false;
    for (const std::string& t : r.All("text"))
        label = label || (t.rfind("1 ", 0) == 0 && t.ends_with(" EL. 88.90"));
    EXPECT_TRUE(label) << joined(r.All("text"));
    std::filesystem::remove(out);
}

} // namespace

// The box a text covers: its cell from the corner its justification gives,
// Length wide and Height high, turned with the text about its insertion point.
TExtent textBox(const TText& t)
{
    const std::optional<TPoint> corner = t.CornerFor(t.Height);
    const double x0 = corner ? corner->X : t.X, y0 = corner ? corner->Y : t.Y;
    const double c = CosDeg(t.Angle), s = SinDeg(t.Angle);
    TExtent e { 1e300, 1e300, -1e300, -1e300 };
    for (const TPoint q : { TPoint { x0, y0 }, TPoint { x0 + t.Length, y0 }, TPoint { x0, y0 - t.Height },
             TPoint { x0 + t.Length, y0 - t.Height } }) {
        const double dx = q.X - t.X, dy = q.Y - t.Y;
        const double x = t.X + dx * c - dy * s, y = t.Y + dx * s + dy * c;
        e.MinX = std::min(e.MinX, x);
        e.MinY = std::min(e.MinY, y);
        e.MaxX = std::max(e.MaxX, x);
        e.MaxY = std::max(e.MaxY, y);
    }
    return e;
}

// The labels of the examples' pictures do not lie on each other: the text
// boxes of every two texts of a picture are apart.
TEST_F(Pictures, LabelsOfTheExamplesDoNotOverlap)
{
    const std::string examples = std::string(SCOUR_SOURCE_DIR) + "/examples/";
    const std::string data = std::string(SCOUR_TEST_DATA) + "/";
    for (const std::string& file : { examples + "abutment-english.scf", examples + "abutment-metric.scf",
             examples + "abutment-piers-sections.scf", examples + "culvert-arched.csf",
             examples + "culvert-rectangular.csf", data + "sections/tools.scf", data + "engine/overrides.scf",
             data + "engine/left-outside.scf", data + "scour/bridge_all_options.scf", data + "scour/culvert_arched.csf",
             data + "scour/generation_071502.scf", data + "scour/generation_oldest.scf" }) {
        for (const char* name : { "approach", "bridge", "scour", "approach-section", "bridge-section", "total" }) {
            const PictureKind picture = *PictureKindFromName(name);
            Project p;
            p.kind = kindOf(file);
            const ScourProjectText text = loadProject(file, p.kind);
            p.data = ReadPictureInputs(picture, p.kind, text);
            if (picture != PictureKind::ApproachSection && picture != PictureKind::BridgeSection)
                p.results = computeScour(p.data, p.kind);
            if (!PictureHasPoints(picture, p.data))
                continue;
            // The total scour picture of every bridge with a surveyed section.
            BridgePierTable piers;
            if (picture == PictureKind::TotalScour) {
                if (p.kind == WindowKind::Culvert || p.data.BridgeSection.PointCount() < 2)
                    continue;
                piers = computeBridgePiers(text, p.data, p.results);
            }
            const PanelGeometry panel { 800, 600, 96 };
            const PlottingScaleTexts suggested = SuggestedScales(picture, p.data, &p.results, panel, &piers);
            const PlottingScale scale = ParsePlottingScales(suggested.horizontal, suggested.vertical);
            build(picture, p, scale.horizontal, scale.vertical, &piers);
            const auto texts = objectsOf<TText>(drawing());
            for (size_t i = 0; i < texts.size(); ++i)
                for (size_t j = i + 1; j < texts.size(); ++j) {
                    const TExtent a = textBox(*texts[i]);
                    const TExtent b = textBox(*texts[j]);
                    const bool apart = a.MaxX <= b.MinX || b.MaxX <= a.MinX || a.MaxY <= b.MinY || b.MaxY <= a.MinY;
                    EXPECT_TRUE(apart) << file << " " << name << ": \"" << texts[i]->Text << "\" / \"" << texts[j]->Text
                                       << "\" " << a.MinX << "," << a.MinY << " " << a.MaxX << "," << a.MaxY << " / "
                                       << b.MinX << "," << b.MinY << " " << b.MaxX << "," << b.MaxY;
                }
        }
    }
}

namespace {

// ---- Total scour picture -------------------------------------------------------

// A surveyed bridge in English units: ground at 110 at the ends, overbanks at
// 100, the channel bed at 90 between stations 110 and 190, banks at 100 and
// 200; toes 30 ft left of the left bank (station 70) and 20 ft right of the
// right one (220). Lowering by zone: long-term 1 / 2 / 0.5 ft (degradation)
// plus contraction 1 / 3 / 0.5 ft (safety factor 1): contracted bed 98 on
// the left overbank, 85 in the channel bed, 99 on the right overbank.
// Abutment scour 6 ft left and 4 ft right. Water at 104 downstream and 104.5
// upstream; a deck from 0 to 300 with its low chord at 108 and top at 112.
Project surveyedBridge()
{
    Project p;
    ScourProjectData& d = p.data;
    d.BridgeSection.Station = { 0, 50, 100, 110, 190, 200, 250, 300 };
    d.BridgeSection.Elevation = { 110, 100, 100, 90, 90, 100, 100, 110 };
    d.BridgeSection.LeftBankSta = 100;
    d.BridgeSection.RightBankSta = 200;
    d.BridgeDeck.Station = { 0, 30, 150, 270, 300 };
    d.BridgeDeck.HighChord = { 112, 112, 112, 112, 112 };
    d.BridgeDeck.LowChord = { 108, 108, 108, 108, 108 };
    d.setback = { { 30, 0, 20 } };
    d.longTermChange = { { -1, -2, -0.5 } };
    d.safetyFactor = 1.0;
    d.dsWS = 104;
    d.usWS = 104.5;
    d.lowChordUS = { { 108, 108, 108 } };
    p.results.ysAdj = { { 1, 3, 0.5 } };
    p.results.ysControl = { { 6, 0, 4 } };
    return p;
}

// A computed pier of the table: its station, width, CSU scour and the
// elevation of its hole's bottom (contracted bed at the station - ys).
BridgePierRow pierRow(const std::string& id, double station, double width, double ys, double elevation)
{
    BridgePierRow row;
    row.id = id;
    row.station = station;
    row.zone = 2;
    row.width = width;
    row.csuYs = ys;
    row.elevation = elevation;
    row.computed = true;
    return row;
}

std::vector<TPoint> worldPoints(std::initializer_list<TPoint> points, double e)
{
    std::vector<TPoint> out;
    for (const TPoint& q : points)
        out.push_back({ q.X, q.Y * e });
    return out;
}

void expectPoints(const std::vector<TPoint>& actual, const std::vector<TPoint>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].X, expected[i].X, 1e-9) << what << " vertex " << i;
        EXPECT_NEAR(actual[i].Y, expected[i].Y, 1e-9) << what << " vertex " << i;
    }
}

bool textsApart(const TDrawing& drawing, std::string& report)
{
    const auto texts = objectsOf<TText>(drawing);
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const TExtent a = textBox(*texts[i]);
            const TExtent b = textBox(*texts[j]);
            if (!(a.MaxX <= b.MinX || b.MaxX <= a.MinX || a.MaxY <= b.MinY || b.MaxY <= a.MinY)) {
                report += "\"" + texts[i]->Text + "\" / \"" + texts[j]->Text + "\"\n";
            }
        }
    return report.empty();
}

// The scour line by hand: the left toe's hole 6 ft below the ground at 70
// (94), its side rising 1 on 2 to the contracted bed 98 at 78; the bed steps
// down to 95 at the left bank and follows the ground to 85; the pier at 150
// (4 ft wide, ys 6 ft, bottom 79) has its flat bottom from 148 to 152 and
// reaches the bed 2 ys = 12 ft beyond its faces (136, 164); the right toe's
// hole 4 ft below the ground at 220 (96) meets the bed 99 at 214.
TEST_F(Pictures, TotalScourOfASurveyedBridge)
{
    const Project p = surveyedBridge();
    BridgePierTable piers;
    piers.rows.push_back(pierRow("P1", 150, 4, 6, 79));
    BridgePierRow failed = pierRow("P2", 180, 2, NAN, NAN);
    failed.computed = false;
    piers.rows.push_back(failed);
    build(PictureKind::TotalScour, p, 50, 5, &piers);
    const TDrawing& d = drawing();

    const auto scour = polylinesInColor(d, ScourLineColor);
    ASSERT_EQ(scour.size(), 1u);
    expectPoints(verticesOf(*scour[0]),
        worldPoints({ { 70, 100 }, { 70, 94 }, { 78, 98 }, { 100, 98 }, { 100, 95 }, { 110, 85 }, { 136, 85 },
                        { 148, 79 }, { 152, 79 }, { 164, 85 }, { 190, 85 }, { 200, 95 }, { 200, 99 }, { 214, 99 },
                        { 220, 96 }, { 220, 100 } },
            10),
        "scour line");
    const auto bed = polylinesInColor(d, ColorYellow);
    ASSERT_EQ(bed.size(), 1u);
    expectPoints(verticesOf(*bed[0]),
        worldPoints(
            { { 70, 98 }, { 100, 98 }, { 100, 95 }, { 110, 85 }, { 190, 85 }, { 200, 95 }, { 200, 99 }, { 220, 99 } },
            10),
        "contracted bed");
    // The surveyed ground and the deck as the other pictures draw them.
    EXPECT_EQ(polylinesInColor(d, SectionColor).size(), 1u);
    EXPECT_EQ(polylinesInColor(d, DeckColor).size(), 2u);
    // Water where it stands over the ground: 104 from station 30 to 270.
    const auto water = objectsInColor<TLine>(d, ColorAqua);
    ASSERT_EQ(water.size(), 2u);
    EXPECT_DOUBLE_EQ(water[1]->X, 30);
    EXPECT_DOUBLE_EQ(water[1]->X2, 270);
    EXPECT_DOUBLE_EQ(water[1]->Y, 1040);
    // Both piers stand up to the low chord: the computed one from its hole's
    // bottom, the other from the scour line (the contracted bed at 180).
    const auto piersDrawn = objectsInColor<TLine>(d, ColorGray);
    ASSERT_EQ(piersDrawn.size(), 8u);
    EXPECT_DOUBLE_EQ(piersDrawn[0]->X, 148);
    EXPECT_DOUBLE_EQ(piersDrawn[0]->Y, 1080);
    EXPECT_DOUBLE_EQ(piersDrawn[0]->Y2, 790);
    EXPECT_DOUBLE_EQ(piersDrawn[4]->Y2, 850);
    for (const char* t :
        { "EL. 94.00", "EL. 79.00", "EL. 96.00", "CONTRACTED BED EL. 98.00", "CONTRACTED BED EL. 85.00",
            "CONTRACTED BED EL. 99.00", "D/S WATER EL.104.00", "U/S WATER EL.104.50", "P1", "P2" })
        EXPECT_TRUE(hasText(d, t)) << t;
    EXPECT_EQ(textsOf(d).size(), 10u);
    std::string overlaps;
    EXPECT_TRUE(textsApart(d, overlaps)) << overlaps;
}

// Nine piers 5 ft apart in the channel, their holes running into each other:
// every bottom is labelled with its row's elevation and no two texts touch,
// at the scales suggested and at a plot scale that crowds them more.
TEST_F(Pictures, TotalScourLabelsOfACrowdedBridgeMoveApart)
{
    const Project p = surveyedBridge();
    BridgePierTable piers;
    for (int i = 0; i < 9; ++i) {
        const double ys = 3 + (i % 3) + 0.25 * i;
        piers.rows.push_back(pierRow("Pier " + std::to_string(i + 1), 130 + 5 * i, 1.5, ys, 85 - ys));
    }
    const PlottingScaleTexts s = SuggestedScales(PictureKind::TotalScour, p.data, &p.results, { 800, 600, 96 }, &piers);
    const PlottingScale suggested = ParsePlottingScales(s.horizontal, s.vertical);
    for (const PlottingScale scale : { suggested, PlottingScale { 120, 4 }, PlottingScale { 20, 20 } }) {
        build(PictureKind::TotalScour, p, scale.horizontal, scale.vertical, &piers);
        for (const BridgePierRow& row : piers.rows)
            EXPECT_TRUE(hasText(drawing(), "EL. " + FormatNumber(10, 2, row.elevation))) << row.id;
        std::string overlaps;
        EXPECT_TRUE(textsApart(drawing(), overlaps)) << scale.horizontal << " " << scale.vertical << "\n" << overlaps;
    }
}

// The example with piers and the bridge's pier type typed (3 ft wide
// square-nosed piers, 30 ft long): the scour at every pier as the run
// computes it. Each computed pier's hole bottom lies on the scour line at
// its station and row elevation, is labelled with that elevation, and the
// file a DXF reader reads back has no audit error.
TEST_F(Pictures, TotalScourOfTheExampleWithItsPierType)
{
    Project p;
    ScourProjectText text = loadProject(example("abutment-piers-sections.scf"), p.kind);
    text.pierWidth = "3";
    text.pierLength = "30";
    text.pierNose = "Square nose";
    text.pierK3 = "1.1";
    p.data = ReadPictureInputs(PictureKind::TotalScour, p.kind, text);
    p.results = computeScour(p.data, p.kind);
    const BridgePierTable piers = computeBridgePiers(text, p.data, p.results);
    build(PictureKind::TotalScour, p, 40, 4, &piers);
    const auto line = verticesOf(*polylinesInColor(drawing(), ScourLineColor).at(0));
    const std::string out = tempFile("picture_total.dxf");
    view.ExportDxf(out);
    const ReadBack r = readBack(out);
    EXPECT_EQ(r.AuditErrors, 0) << joined(r.Lines);
    const std::vector<std::string> texts = r.All("text");
    int holes = 0;
    for (const BridgePierRow& row : piers.rows) {
        ASSERT_TRUE(row.computed) << row.id << ": " << row.note;
        ++holes;
        const bool onLine = std::any_of(line.begin(), line.end(), [&row](const TPoint& q) {
            return std::fabs(q.X - (row.station - row.width / 2)) < 1e-9 && std::fabs(q.Y - 10 * row.elevation) < 1e-9;
        });
        EXPECT_TRUE(onLine) << row.id;
        const std::string label = " EL. " + FormatNumber(10, 2, row.elevation);
        EXPECT_TRUE(
            std::any_of(texts.begin(), texts.end(), [&label](const std::string& t) { return t.ends_with(label); }))
            << row.id << label;
    }
    EXPECT_EQ(holes, 3);
    std::filesystem::remove(out);
}

TEST_F(Pictures, TotalScourNeedsResultsAndASurveyedBridge)
{
    const BridgePierTable piers;
    Project p = surveyedBridge();
    const auto refused = [&](const Project& project, const ScourResults* results, const char* message) {
        try {
            BuildPicture(PictureKind::TotalScour, project.kind, project.data, results, { 50, 5 }, view, &piers);
            ADD_FAILURE() << message;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), message);
        }
        if (project.kind == WindowKind::Culvert)
            return;
        try {
            SuggestedScales(PictureKind::TotalScour, project.data, results, { 800, 600, 96 }, &piers);
            ADD_FAILURE() << message;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), message);
        }
    };
    refused(p, nullptr, NoScourResultsText);
    Project culvert = p;
    culvert.kind = WindowKind::Culvert;
    refused(culvert, &culvert.results, TotalScourOfCulvertText);
    Project flat = p;
    flat.data.BridgeSection.Station = { 100 };
    flat.data.BridgeSection.Elevation = { 90 };
    refused(flat, &flat.results, NoTotalScourSectionText);
    // The example without a surveyed section: said in words.
    const Project english = loadExample("abutment-english.scf");
    refused(english, &english.results, NoTotalScourSectionText);
    // Without a pier table: the abutment holes and the contracted bed.
    build(PictureKind::TotalScour, p);
    EXPECT_TRUE(hasText(drawing(), "EL. 94.00"));
}

} // namespace
