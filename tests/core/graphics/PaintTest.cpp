#include "GraphicsTestUtil.h"

#include "graphics/GraphicView.h"
#include "graphics/RecordingCanvas.h"
#include "support/Error.h"

#include <algorithm>
#include <cmath>

using namespace scour;
using Call = TCanvasCall;

namespace {

// A 100 x 100 pixel view at one world unit per pixel: world (x, y) is pixel
// (x, 100 - y), the view rectangle is 0..100 both ways.
class Paint : public scour::test::GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        view.SetDrawCanvas(&canvas);
        canvas.SetPen({ ColorWhite, 1, PenSolid });
    }
    TDrawing& drawing() { return view.Drawing(); }
    const std::vector<Call>& redraw(const TPaintContext& context = {})
    {
        canvas.Clear();
        view.Redraw(0, context);
        return canvas.Calls();
    }

    GraphicView view { 100, 100 };
    RecordingCanvas canvas;
};

std::vector<TPixel> pts(std::initializer_list<TPixel> p)
{
    return p;
}

TEST_F(Paint, LinesInsideAreDrawnWholeWithTheirEndPixel)
{
    drawing().AddLine(1, ByLayerNone, 10, 20, 30, 40);
    const auto& calls = redraw();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].What, Call::Line);
    EXPECT_EQ(calls[0].Points, pts({ { 10, 80 }, { 30, 60 } }));
    EXPECT_EQ(calls[1].What, Call::Pixel);
    EXPECT_EQ(calls[1].Points[0], (TPixel { 30, 60 }));
}

TEST_F(Paint, LinesCrossingTheViewAreClipped)
{
    struct Case {
        TPoint A, B;
        std::vector<TPixel> Expected;
    } cases[] = {
        { { -50, 50 }, { 50, 50 }, { { 0, 50 }, { 50, 50 } } }, // one crossing: to the inside end
        { { 50, 50 }, { 150, 50 }, { { 100, 50 }, { 50, 50 } } }, // the inside end is the first one
        { { -50, 50 }, { 150, 50 }, { { 100, 50 }, { 0, 50 } } }, // two crossings
        { { -10, -10 }, { 110, 110 }, { { 0, 0 }, { 100, 100 } } }, // through two corners
    };
    for (const Case& c : cases) {
        view.Clear();
        drawing().AddLine(1, ByLayerNone, c.A.X, c.A.Y, c.B.X, c.B.Y);
        const auto& calls = redraw();
        ASSERT_EQ(calls.size(), 1u) << c.A.X;
        EXPECT_EQ(calls[0].What, Call::Line);
        std::vector<TPixel> got = calls[0].Points;
        std::vector<TPixel> expected = c.Expected;
        for (TPixel& p : expected)
            p.Y = 100 - p.Y;
        // The clipped segment may run either way.
        if (!(got == expected))
            std::swap(got[0], got[1]);
        EXPECT_EQ(got, expected) << c.A.X << " " << c.A.Y;
    }
}

TEST_F(Paint, ObjectsOutsideTheViewOrOnHiddenLayersAreSkipped)
{
    drawing().AddLine(1, ByLayerNone, 200, 200, 300, 300);
    drawing().AddText("far", 1, false, 0, 5, -500, 50);
    drawing().AddLine(5, ByLayerNone, 10, 10, 20, 20); // layer 5 is hidden
    drawing().AddTriangle(1, ByLayerNone, 2, 150, 50);
    EXPECT_TRUE(redraw().empty());

    // Layer 0 is never culled nor clipped.
    drawing().AddLine(0, ByLayerNone, 200, 50, 300, 50);
    const auto& calls = redraw();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Points, pts({ { 200, 50 }, { 300, 50 } }));
}

TEST_F(Paint, EmptyDrawingPaintsNothing)
{
    EXPECT_TRUE(redraw().empty());
}

TEST_F(Paint, PolylineJoinsInsideSegmentsAndClipsTheOthers)
{
    TVertList v;
    for (const TPoint p :
        { TPoint { 10, 10 }, { 20, 10 }, { 20, 20 }, { 150, 20 }, { 200, 500 }, { 250, 20 }, { 90, 30 } })
        v.AddVertex(p.X, p.Y);
    drawing().AddPolyline(v, 1, ByLayerNone);
    const auto& calls = redraw();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].What, Call::Polyline);
    EXPECT_EQ(calls[0].Points, pts({ { 10, 90 }, { 20, 90 }, { 20, 80 } }));
    EXPECT_EQ(calls[1].What, Call::Line); // (20,20)-(150,20) clipped at x = 100
    EXPECT_EQ(calls[2].What, Call::Line); // (250,20)-(90,30) clipped at x = 100
    EXPECT_EQ(calls[2].Points[0].X + calls[2].Points[1].X, 190);

    TVertList single;
    single.AddVertex(10, 10);
    view.Clear();
    view.Drawing().AddPolyline(single, 1, ByLayerNone);
    EXPECT_EQ(redraw().size(), 0u);
}

TEST_F(Paint, StateObjectsSetThePenAndPrimitivesRestoreIt)
{
    drawing().SetColor(ColorBlue, 1);
    drawing().SetLineStyle(PenDot, 1, 1);
    drawing().AddLine(1, ByLayerColor, 10, 10, 20, 10); // dot on an unnamed layer: red
    drawing().SetLineStyle(PenDashDot, 1, 1);
    drawing().AddLine(1, ByLayerColor, 10, 10, 20, 10); // dash-dot: green
    drawing().SetLineStyle(PenSolid, 1, 1);
    drawing().SetColor(ColorYellow, 1);
    drawing().AddLine(1, ByLayerColor, 10, 10, 20, 10); // solid keeps the colour
    drawing().AddLine(DimensionLayer, ByLayerColor, 10, 10, 20, 10);
    drawing().AddLine(DimensionLayer, ByLayerNone, 10, 10, 20, 10);
    const auto& calls = redraw();
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[0].Pen, (TCanvasPen { ColorRed, 1, PenDot }));
    EXPECT_EQ(calls[2].Pen, (TCanvasPen { ColorLime, 1, PenDashDot }));
    EXPECT_EQ(calls[4].Pen.Color, ColorYellow);
    EXPECT_EQ(calls[6].Pen.Color, ColorSilver);
    EXPECT_EQ(calls[8].Pen.Color, ColorYellow);
    EXPECT_EQ(canvas.Pen(), (TCanvasPen { ColorYellow, 1, PenSolid }));
}

TEST_F(Paint, StyleByLayerOnNamedLayers)
{
    drawing().SetLayerVisible(51, true); // "DASH": DASHED
    drawing().SetLayerVisible(58, true); // "CEN2": CENTER2, colour 3
    drawing().AddLine(51, ByLayerStyle, 10, 10, 20, 10);
    drawing().AddLine(58, ByLayerBoth, 10, 10, 20, 10);
    drawing().AddLine(1, ByLayerStyle, 10, 10, 20, 10); // unnamed: pen style stays
    const auto& calls = redraw();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].Pen, (TCanvasPen { ColorWhite, 1, PenDash }));
    EXPECT_EQ(calls[2].Pen, (TCanvasPen { ColorLime, 1, PenDashDot }));
    EXPECT_EQ(calls[4].Pen, (TCanvasPen { ColorWhite, 1, PenSolid }));
}

TEST_F(Paint, WidePatternedPensAreDashedInSoftware)
{
    drawing().SetLineStyle(PenDash, 3, 1);
    drawing().AddLine(1, ByLayerNone, 10, 50, 40, 50);
    const auto& calls = redraw();
    // "---  ": three 8-pixel dashes, then two 6-pixel gaps.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Points, pts({ { 10, 50 }, { 18, 50 } }));
    EXPECT_EQ(calls[1].Points, pts({ { 18, 50 }, { 26, 50 } }));
    EXPECT_EQ(calls[2].Points, pts({ { 26, 50 }, { 34, 50 } }));
    for (const Call& c : calls)
        EXPECT_EQ(c.Pen, (TCanvasPen { ColorWhite, 3, PenSolid }));
    EXPECT_EQ(canvas.Pen().Style, PenDash); // the style comes back

    // A dash runs on round a corner; the pixel ratio of a plot stretches it.
    TVertList v;
    v.AddVertex(10, 50);
    v.AddVertex(20, 50);
    v.AddVertex(20, 30);
    view.Clear();
    view.Drawing().SetLineStyle(PenDot, 2, 1);
    view.Drawing().AddPolyline(v, 1, ByLayerNone);
    const auto& dots = redraw({ .PixelRatio = 2 });
    // ".. ": 4, 4 drawn, 12 up (x 2) along 10 + 20 pixels.
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_EQ(dots[0].Points, pts({ { 10, 50 }, { 14, 50 } }));
    EXPECT_EQ(dots[1].Points, pts({ { 14, 50 }, { 18, 50 } }));
    EXPECT_EQ(dots[2].Points, pts({ { 20, 60 }, { 20, 64 } })); // after the gap across the corner
    EXPECT_EQ(dots[3].Points, pts({ { 20, 64 }, { 20, 68 } }));
    EXPECT_EQ(dots[0].Pen.Width, 4);

    // One pixel wide: the canvas dashes it itself.
    view.Clear();
    view.Drawing().SetLineStyle(PenDash, 1, 1);
    view.Drawing().AddLine(1, ByLayerNone, 10, 50, 40, 50);
    const auto& native = redraw();
    ASSERT_EQ(native.size(), 2u);
    EXPECT_EQ(native[0].Pen.Style, PenDash);
}

TEST_F(Paint, TextCornerByJustification)
{
    // Height 10 at one unit per pixel: painted height 10, cell 12.38.
    const double b = 10 * CadGlobal().TextCellFactor;
    struct Case {
        int H, V;
        double Angle;
        double Dx, Dy; // before turning; Dx in text lengths
    } cases[] = {
        { 0, 3, 0, 0, 0 },
        { 0, 0, 0, 0, b },
        { 0, 1, 0, 0, b },
        { 1, 2, 0, -0.5, b / 2 },
        { 2, 3, 0, -1, 0 },
        { 2, 0, 90, -1, b },
    };
    for (const Case& c : cases) {
        view.Clear();
        TDrawing& d = view.Drawing();
        d.SetTextJustify(c.H, c.V, 1);
        TText& t = d.AddText("Abc", 1, false, c.Angle, 10, 50, 50);
        const auto& calls = redraw();
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_EQ(calls[0].What, Call::TextOut);
        const TPoint r = RotateVector(c.Dx * t.Length, c.Dy, c.Angle);
        EXPECT_NEAR(t.CornerX, 50 + r.X, 1e-9) << c.H << c.V;
        EXPECT_NEAR(t.CornerY, 50 + r.Y, 1e-9) << c.H << c.V;
        EXPECT_EQ(calls[0].Points[0], view.ToPixel(t.CornerX, t.CornerY));
        EXPECT_EQ(calls[0].CharHeight, 10);
        EXPECT_EQ(calls[0].Escapement, static_cast<int>(c.Angle * 10));
        EXPECT_EQ(calls[0].Text, "Abc");
    }
}

TEST_F(Paint, TinyTextShowsItsBox)
{
    drawing().SetColor(ColorRed, 1);
    drawing().SetLineStyle(PenDash, 1, 1);
    drawing().AddText("abc", 1, false, 0, 0.4, 50, 50);
    const auto& calls = redraw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].What, Call::Polyline);
    EXPECT_EQ(calls[0].Points.size(), 5u);
    EXPECT_EQ(calls[0].Pen.Style, PenSolid);
    EXPECT_EQ(calls[0].Pen.Color, ColorRed);
    EXPECT_EQ(canvas.Pen().Style, PenDash);
}

TEST_F(Paint, AnnotationTextTakesTheTextLayerColour)
{
    drawing().SetColor(ColorRed, 1);
    drawing().AddText("a", 1, true, 0, 10, 50, 50);
    drawing().AddText("b", 1, false, 0, 10, 50, 50);
    const auto& calls = redraw();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Color, ColorAqua);
    EXPECT_EQ(calls[1].Color, ColorRed);
    EXPECT_EQ(canvas.FontColor(), ColorRed);
}

TEST_F(Paint, ArrowAndTriangle)
{
    drawing().AddArrow(1, ByLayerNone, 0, 10, 50, 50);
    drawing().AddTriangle(1, ByLayerNone, 10, 50, 50);
    const auto& calls = redraw();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].What, Call::Polygon);
    EXPECT_EQ(calls[0].Points, pts({ { 50, 50 }, { 40, 48 }, { 40, 52 } })); // base at +-1.67
    EXPECT_EQ(calls[1].What, Call::Polyline);
    ASSERT_EQ(calls[1].Points.size(), 4u);
    EXPECT_EQ(calls[1].Points[0], calls[1].Points[3]);
}

TEST_F(Paint, MonochromePlotPaintsBlack)
{
    canvas.SetPenColor(ColorWhite);
    drawing().SetColor(ColorRed, 1);
    drawing().AddLine(1, ByLayerNone, 10, 10, 20, 10);
    drawing().AddLine(DimensionLayer, ByLayerColor, 10, 10, 20, 10);
    drawing().AddText("a", 1, true, 0, 10, 50, 50);
    drawing().AddArrow(1, ByLayerNone, 0, 10, 50, 50);
    const auto& calls = redraw({ .Monochrome = true });
    ASSERT_EQ(calls.size(), 6u);
    for (const Call& c : calls) {
        EXPECT_EQ(c.What == Call::TextOut || c.What == Call::Pixel ? c.Color : c.Pen.Color, ColorBlack);
    }
    EXPECT_EQ(canvas.Pen().Color, ColorWhite); // the colour object was skipped
}

// A justification object paints nothing and changes nothing: each text
// keeps the justification it was created with, and a text added after a
// redraw gets the drawing's current justification.
TEST_F(Paint, JustificationObjectsPaintNothing)
{
    drawing().SetTextJustify(2, 2, 1);
    drawing().AddText("a", 1, false, 0, 10, 50, 50);
    drawing().SetTextJustify(1, 0, 1);
    const auto& calls = redraw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].What, Call::TextOut);
    const TText& t = scour::test::ItemAs<TText>(drawing(), drawing().Count() - 2);
    EXPECT_EQ(t.JustifyH, 2);
    EXPECT_EQ(t.JustifyV, 2);
    const TText& next = drawing().AddText("b", 1, false, 0, 10, 50, 50);
    EXPECT_EQ(next.JustifyH, 1);
    EXPECT_EQ(next.JustifyV, 0);
}

class FailingObject : public TGObject {
public:
    FailingObject()
        : TGObject(99, 1, 0)
    {
    }
    std::unique_ptr<TGObject> TransformedCopy(int, bool, bool, const TTransform&) const override
    {
        return std::make_unique<FailingObject>();
    }
    void Paint(const GraphicView&, Canvas&, const TPaintContext&) override { RaiseError("broken"); }

protected:
    TExtent OwnExtent() const override { return { 0, 0, 1, 1 }; }
};

TEST_F(Paint, AFailingObjectStopsTheRedraw)
{
    drawing().AddLine(1, ByLayerNone, 10, 10, 20, 10);
    const TGObject& bad = drawing().Add(std::make_unique<FailingObject>());
    drawing().AddLine(1, ByLayerNone, 10, 10, 20, 10);
    canvas.Clear();
    try {
        view.Redraw(0);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Error in Object ID=99 Handle=" + std::to_string(bad.Handle));
    }
    EXPECT_EQ(canvas.Calls().size(), 2u); // what came before stays
}

} // namespace

namespace {

// The calls of a canvas as comparable texts: kind, points, pen and colour.
std::vector<std::string> described(const std::vector<Call>& calls)
{
    std::vector<std::string> out;
    for (const Call& c : calls) {
        std::string s = std::to_string(c.What) + " pen " + std::to_string(c.Pen.Color) + "/"
            + std::to_string(c.Pen.Width) + "/" + std::to_string(c.Pen.Style) + " colour " + std::to_string(c.Color)
            + " " + c.Text;
        for (const TPixel& p : c.Points)
            s += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
        out.push_back(s);
    }
    return out;
}

// A picture that shows every part of a painting context: a red line, a
// wide dashed line, a line coloured by the border layer (palette index 7,
// which follows the background) and an annotation text.
void fillPicture(TDrawing& d)
{
    d.SetLayerVisible(46, true);
    d.SetColor(ColorRed, 1);
    d.AddLine(1, ByLayerNone, 10, 10, 90, 10);
    d.SetLineStyle(PenDash, 3, 1);
    d.AddLine(1, ByLayerNone, 10, 50, 90, 50);
    d.SetLineStyle(PenSolid, 1, 1);
    d.AddLine(46, ByLayerColor, 10, 80, 90, 80);
    d.AddText("A", 1, true, 0, 10, 50, 30);
}

} // namespace

// A plot painted in black at twice the pixels and a screen on white painted
// in between, in one process: each gives what it gives when painted alone,
// whatever order they come in (nothing of one painting stays for the next).
TEST(PaintContextTest, TwoDrawingsPaintedWithDifferentContextsStayApart)
{
    const TPaintContext plot { .Monochrome = true, .PixelRatio = 2, .Background = ColorWhite };
    const TPaintContext screen { .Monochrome = false, .PixelRatio = 1, .Background = ColorWhite };
    auto paint = [](GraphicView& view, const TPaintContext& context) {
        RecordingCanvas canvas;
        canvas.SetPen({ ColorBlack, 1, PenSolid });
        view.SetDrawCanvas(&canvas);
        view.Redraw(0, context);
        view.SetDrawCanvas(nullptr);
        return described(canvas.Calls());
    };
    GraphicView plotted { 100, 100 }, shown { 100, 100 };
    for (GraphicView* v : { &plotted, &shown }) {
        v->SetMargins(0, 0, 100, 100);
        v->SetScale(1);
        fillPicture(v->Drawing());
    }
    const std::vector<std::string> plotAlone = paint(plotted, plot);
    const std::vector<std::string> screenAlone = paint(shown, screen);

    // What each context does, so that the comparison below means something:
    // the plot is black with the dashes 2 x 3 pixels wide; the screen keeps
    // red, and the border layer (index 7) is black on white.
    auto any = [](const std::vector<std::string>& calls, const std::string& part) {
        return std::any_of(
            calls.begin(), calls.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
    };
    const std::string red = "pen " + std::to_string(ColorRed) + "/";
    EXPECT_TRUE(any(plotAlone, "pen 0/6/"));
    EXPECT_FALSE(any(plotAlone, red));
    EXPECT_TRUE(any(screenAlone, red));
    EXPECT_TRUE(any(screenAlone, red + "3/"));
    EXPECT_TRUE(any(screenAlone, "pen 0/1/0 colour 0  10,20 90,20"));

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(paint(shown, screen), screenAlone);
        EXPECT_EQ(paint(plotted, plot), plotAlone);
    }
    // The same screen on black shows the border layer white.
    const std::string white = std::to_string(ColorWhite);
    EXPECT_TRUE(any(paint(shown, {}), "pen " + white + "/1/0 colour " + white + "  10,20 90,20"));
    EXPECT_EQ(paint(shown, screen), screenAlone);
}
