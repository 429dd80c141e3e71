/*
 * Checks TDrawing through its public calls: colour, line-style and justification objects are
 * appended only on a change unless forced, every appended item takes the next handle of its own
 * drawing, and visible objects widen the drawing's extents. Composite helpers such as leaders,
 * dimensions and justified texts are checked by the order and values of the items they append,
 * read back by index with Item and ItemAs. TransformedDrawing and TransformedCopy are checked for
 * turning, scaling and carrying over layers and flags. Each test builds its own drawings, so no
 * state passes between tests.
 */
#include "GraphicsTestUtil.h"

#include "graphics/TextMetrics.h"

#include <cmath>
#include <vector>

using namespace scour;
using scour::test::ItemAs;

namespace {

// Empty fixture: every test here runs with whatever GraphicsTest sets up.
class Drawing : public scour::test::GraphicsTest { };

TEST_F(Drawing, StateObjectsAreAppendedOnlyOnChange)
{
    TDrawing d;
    d.SetColor(ColorRed, 1);
    d.SetColor(ColorRed, 1);
    EXPECT_EQ(d.Count(), 1);
    // The fourth argument true appends the colour even though it equals the current one, so the
    // count goes from 1 to 2.
    d.SetColor(ColorRed, 1, true);
    EXPECT_EQ(d.Count(), 2);

    d.SetLineStyle(PenSolid, 1, 1); // the initial style and width
    EXPECT_EQ(d.Count(), 2);
    // Width 3 differs from the current width 1, so a TLineStyle is appended at index 2.
    d.SetLineStyle(PenSolid, 3, 1);
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(ItemAs<TLineStyle>(d, 2).Width, 3);
    // Forced again with an unchanged style, this appends a state object with IdLineStyle at index
    // 3.
    d.SetLineStyle(PenSolid, 3, 1, true);
    EXPECT_EQ(d.Count(), 4);
    EXPECT_TRUE(d.Item(3).IsStateObject());
    EXPECT_EQ(d.Item(3).ObjectId, IdLineStyle);
}

TEST_F(Drawing, HandlesCountEveryObject)
{
    TDrawing d;
    const TLine& a = d.AddLine(1, ByLayerNone, 0, 0, 1, 1);
    d.SetColor(ColorRed, 1);
    const TLine& b = d.AddLine(1, ByLayerNone, 0, 0, 1, 1);
    // The colour object between the lines takes a handle too, so b is two past a.
    EXPECT_EQ(b.Handle, a.Handle + 2);
}

TEST_F(Drawing, ExtentsFollowVisibleObjects)
{
    TDrawing d;
    // An empty drawing starts with an inverted box, minimum 1e10 and maximum -1e10, so the first
    // visible object sets both ends.
    EXPECT_EQ(d.Extents().MinX, 1e10);
    EXPECT_EQ(d.Extents().MaxY, -1e10);

    d.AddLine(1, ByLayerNone, 2, 3, 2, 3); // both ends the same
    EXPECT_DOUBLE_EQ(d.Extents().MinX, 2);
    EXPECT_DOUBLE_EQ(d.Extents().MinY, 3);
    // An axis whose span is zero gets 0.1 added to its maximum in the drawing's extents: 2 to 2.1
    // in x, 3 to 3.1 in y.
    EXPECT_DOUBLE_EQ(d.Extents().MaxX, 2.1);
    EXPECT_DOUBLE_EQ(d.Extents().MaxY, 3.1);

    // Layer 5 is hidden: it widens nothing, but still knows its own box.
    const TLine& hidden = d.AddLine(5, ByLayerNone, -100, -100, 100, 100);
    EXPECT_DOUBLE_EQ(d.Extents().MinX, 2);
    EXPECT_DOUBLE_EQ(hidden.Extent.MaxX, 100);

    TDrawing h;
    h.AddLine(1, ByLayerNone, 0, 5, 10, 5); // horizontal
    EXPECT_DOUBLE_EQ(h.Extents().MaxX, 10);
    EXPECT_DOUBLE_EQ(h.Extents().MinY, 5);
    // Only the flat axis is widened: x spans 0 to 10 and keeps MaxX 10, while y spans 5 to 5 and
    // reaches 5.1.
    EXPECT_DOUBLE_EQ(h.Extents().MaxY, 5.1);
    EXPECT_DOUBLE_EQ(h.Item(0).Extent.MaxY, 5); // its own box is not widened

    TDrawing a;
    a.AddArrow(1, ByLayerNone, 45, 2, 10, 20); // the square behind the tip whatever the angle
    // Size 2 at tip (10, 20) gives the box from (8, 18) to (10, 20); the 45 degree turn neither
    // tilts nor grows it.
    EXPECT_DOUBLE_EQ(a.Extents().MinX, 8);
    EXPECT_DOUBLE_EQ(a.Extents().MinY, 18);
    EXPECT_DOUBLE_EQ(a.Extents().MaxX, 10);
    EXPECT_DOUBLE_EQ(a.Extents().MaxY, 20);
}

TEST_F(Drawing, TextBoxByJustification)
{
    TDrawing d;
    const TText& t = d.AddText("ABC", 1, false, 0, 2, 10, 20); // left, top
    // The box reaches h = 1 past the text on each side: x from 10 - 1 to 10 + Length + 1, y up to
    // 20 + height 2 + 1.
    const double a = t.Length, b = 2, h = 1;
    EXPECT_DOUBLE_EQ(t.Extent.MinX, 10 - h);
    EXPECT_DOUBLE_EQ(t.Extent.MaxX, 10 + a + h);
    EXPECT_DOUBLE_EQ(t.Extent.MaxY, 20 + b + h);
    // Horizontal justification 2 makes the text end at x = 10, so the box runs from 10 - Length -
    // 1 to 10 + 1.
    d.SetTextJustify(2, 2, 1);
    const TText& r = d.AddText("ABC", 1, false, 0, 2, 10, 20);
    EXPECT_DOUBLE_EQ(r.Extent.MinX, 10 - a - h);
    EXPECT_DOUBLE_EQ(r.Extent.MaxX, 10 + h);
}

TEST_F(Drawing, TextDefaultsAndLength)
{
    TDrawing d;
    // A height of 0 takes the default 1.6, the angle -90 is stored as 270, and the justification
    // is the drawing's starting one, 0 and 3.
    const TText& t = d.AddText("EL. 100.00", 7, false, -90, 0, 1, 2);
    EXPECT_EQ(t.Height, 1.6);
    EXPECT_EQ(t.Angle, 270);
    EXPECT_EQ(t.WidthFactor, 0.75);
    EXPECT_EQ(t.ObjectId, IdText);
    EXPECT_DOUBLE_EQ(t.Length, TDrawing::TextLength("EL. 100.00", 1.6));
    EXPECT_EQ(t.JustifyH, 0);
    EXPECT_EQ(t.JustifyV, 3);
    EXPECT_FALSE(t.ColorByLayer());

    // With the third argument true the text goes on layer 61 whatever layer is passed, and takes
    // its colour, but not its style, from that layer.
    const TText& a = d.AddText("x", 7, true, 0, 1, 1, 2);
    EXPECT_EQ(a.Layer, 61);
    EXPECT_TRUE(a.ColorByLayer());
    EXPECT_FALSE(a.StyleByLayer());
}

TEST_F(Drawing, TextWidthsComeFromTheFontTable)
{
    // Each character advances whole pixels at 16 pixels per em.
    struct Case {
        const char* Text;
        double Ratio;
    } cases[] = {
        { "", 0.0 }, { "0", 9.0 / 16 }, // 1139 units: 8.9 pixels
        { "i", 4.0 / 16 }, // 455 units: 3.6 pixels
        { "W", 15.0 / 16 }, // 1933 units
        { "\xC2\xB0", 6.0 / 16 }, // degree sign in UTF-8
        { "\xB0", 6.0 / 16 }, // the same sign as a lone Latin-1 byte
        { "EL. 1", (11 + 9 + 4 + 4 + 9) / 16.0 }, { "\xE2\x82\xAC", 9.0 / 16 }, // euro sign
    };
    // Each ratio is whole pixels over 16: "EL. 1" adds 11 + 9 + 4 + 4 + 9 = 37 pixels, giving
    // 37/16.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TextWidthRatio(c.Text), c.Ratio) << c.Text;
    // TextLength is the ratio times the height: 2.0 × 9/16 = 1.125.
    EXPECT_DOUBLE_EQ(TDrawing::TextLength("0", 2.0), 2.0 * 9 / 16);
}

TEST_F(Drawing, JustifiedTextRestoresTheJustification)
{
    struct Case {
        // Placement is the second argument of AddJustifiedText; H and V are the justification the
        // text must get for it.
        int Placement, H, V;
    } cases[] = { { -1, 2, 2 }, { 0, 1, 0 }, { 1, 0, 2 }, { 2, 1, 2 } };
    for (const Case& c : cases) {
        TDrawing d;
        // Justification (2, 3) on layer 1 is what must be restored after each placed text.
        d.SetTextJustify(2, 3, 1);
        const TText& t = d.AddJustifiedText("A", c.Placement, false, 4, 0, 1, 0, 0);
        EXPECT_EQ(t.JustifyH, c.H) << c.Placement;
        EXPECT_EQ(t.JustifyV, c.V) << c.Placement;
        EXPECT_EQ(t.Layer, 4);
        // justify, justify, text, justify back
        ASSERT_EQ(d.Count(), 4);
        // The restoring object carries the old justification and layer 1, not the text's layer 4.
        const TTextJustify& back = ItemAs<TTextJustify>(d, 3);
        EXPECT_EQ(back.JustifyH, 2);
        EXPECT_EQ(back.JustifyV, 3);
        EXPECT_EQ(back.Layer, 1);
        EXPECT_EQ(d.CurJustifyH(), 2);
        EXPECT_EQ(d.CurJustifyV(), 3);
    }
}

// The justification of new texts is the drawing's own: another drawing's
// justification objects do not change it, and a justification object
// appended by Add sets it as SetTextJustify does.
TEST_F(Drawing, TextJustificationBelongsToTheDrawing)
{
    TDrawing first, second;
    first.SetTextJustify(2, 2, 1);
    // second was never justified, so its text gets the starting 0 and 3 even though first was just
    // set to (2, 2).
    const TText& plain = second.AddText("B", 1, false, 0, 1, 0, 0);
    EXPECT_EQ(plain.JustifyH, 0);
    EXPECT_EQ(plain.JustifyV, 3);
    EXPECT_EQ(second.CurJustifyH(), 0);
    EXPECT_EQ(second.CurJustifyV(), 3);
    const TText& justified = first.AddText("A", 1, false, 0, 1, 0, 0);
    EXPECT_EQ(justified.JustifyH, 2);
    EXPECT_EQ(justified.JustifyV, 2);

    // A TTextJustify added straight through Add changes second's current justification.
    second.Add(std::make_unique<TTextJustify>(1, 0, 1));
    EXPECT_EQ(second.CurJustifyH(), 1);
    EXPECT_EQ(second.CurJustifyV(), 0);
    const TText& added = second.AddText("C", 1, false, 0, 1, 0, 0);
    EXPECT_EQ(added.JustifyH, 1);
    EXPECT_EQ(added.JustifyV, 0);
    // first keeps its own justification after second changed.
    EXPECT_EQ(first.CurJustifyH(), 2);
}

TEST_F(Drawing, LineToFollowsThePen)
{
    TDrawing d;
    d.MoveTo(1, 2);
    d.LineTo(1, ByLayerBoth, 3, 4);
    // Each LineTo starts at the pen and leaves it at its own end, so this second line runs from
    // (3, 4) to (5, 0).
    const TLine& l = d.LineTo(1, ByLayerBoth, 5, 0);
    EXPECT_EQ(l.X, 3);
    EXPECT_EQ(l.Y, 4);
    EXPECT_EQ(l.X2, 5);
    EXPECT_TRUE(l.ColorByLayer() && l.StyleByLayer());
    EXPECT_EQ(d.CurX(), 5);
}

TEST_F(Drawing, ArrowLeaderPointsAwayFromTheKnee)
{
    TDrawing d;
    // Seen from the knee (0, 2), the first point (0, 0) lies straight down, so the arrow at index
    // 2 sits on (0, 0) pointing at 270 degrees after the two segments.
    d.AddArrowLeader(1, ByLayerNone, 0.5, { 0, 0 }, { 0, 2 }, { 1, 2 });
    ASSERT_EQ(d.Count(), 3);
    const TArrow& a = ItemAs<TArrow>(d, 2);
    EXPECT_DOUBLE_EQ(a.Angle, 270);
    EXPECT_EQ(a.X, 0);
    EXPECT_EQ(a.Size, 0.5);
}

TEST_F(Drawing, LeaderLabelSide)
{
    const double s = 32;
    TDrawing d;
    // With s = 32 units per plotted inch the arrow is 3 units long, the text 0.125 × 32 = 4 high,
    // and the label starts one unit past the end (5, 10), at x = 6.
    d.AddLeader("RIGHT", true, 1, s, 0.125, { 0, 0 }, { 0, 10 }, { 5, 10 });
    // line, line, arrow, justify, text, justify
    ASSERT_EQ(d.Count(), 6);
    const TLine& l = ItemAs<TLine>(d, 0);
    EXPECT_EQ(l.Layer, DimensionLayer);
    EXPECT_TRUE(l.ColorByLayer());
    EXPECT_TRUE(l.StyleByLayer());
    EXPECT_DOUBLE_EQ(ItemAs<TArrow>(d, 2).Size, 3.0);
    const TText& t = ItemAs<TText>(d, 4);
    EXPECT_EQ(t.Layer, 61);
    EXPECT_EQ(t.JustifyH, 0);
    EXPECT_EQ(t.JustifyV, 2);
    EXPECT_DOUBLE_EQ(t.X, 6);
    EXPECT_DOUBLE_EQ(t.Y, 10);
    EXPECT_DOUBLE_EQ(t.Height, 4);

    TDrawing e;
    // With false every item goes on the given layer 3 with its own colour, and a label to the left
    // is justified 2 and placed one unit left of -5.
    e.AddLeader("LEFT", false, 3, s, 0.125, { 0, 0 }, { 0, 10 }, { -5, 10 });
    EXPECT_EQ(e.Item(0).Layer, 3);
    EXPECT_FALSE(e.Item(0).ColorByLayer());
    const TText& u = ItemAs<TText>(e, 4);
    EXPECT_EQ(u.Layer, 3);
    EXPECT_EQ(u.JustifyH, 2);
    EXPECT_DOUBLE_EQ(u.X, -6);
}

TEST_F(Drawing, HorizontalDimensionWithRoom)
{
    const double s = 32; // one plotted inch
    TDrawing d;
    d.AddHorizontalDimension("20.00", true, 1, s, 0.125, 10, { 100, 0 }, { 0, 0 });
    // two extension lines, the line, two arrows, justify, text, justify
    ASSERT_EQ(d.Count(), 8);
    const TLine& ext = ItemAs<TLine>(d, 0);
    EXPECT_EQ(ext.X, 0); // from the point with the smaller x
    // The extension line starts 1 above its point and stops 1 past the dimension line at y = 10.
    EXPECT_DOUBLE_EQ(ext.Y, 1);
    EXPECT_DOUBLE_EQ(ext.Y2, 11);
    EXPECT_EQ(ext.Layer, DimensionLayer);
    EXPECT_TRUE(ext.ColorByLayer());
    EXPECT_FALSE(ext.StyleByLayer());
    const TLine& line = ItemAs<TLine>(d, 2);
    EXPECT_EQ(line.X, 0);
    EXPECT_EQ(line.X2, 100);
    EXPECT_EQ(line.Y, 10);
    // The arrows sit inside the ends and point outward: 180 on the left, 0 on the right.
    EXPECT_EQ(ItemAs<TArrow>(d, 3).Angle, 180);
    EXPECT_EQ(ItemAs<TArrow>(d, 4).Angle, 0);
    EXPECT_DOUBLE_EQ(ItemAs<TArrow>(d, 4).Size, 3);
    const TText& t = ItemAs<TText>(d, 6);
    // The text has justification (1, 0) at the midpoint x = 50, one unit above the line.
    EXPECT_EQ(t.JustifyH, 1);
    EXPECT_EQ(t.JustifyV, 0);
    EXPECT_DOUBLE_EQ(t.X, 50);
    EXPECT_DOUBLE_EQ(t.Y, 11);
    EXPECT_DOUBLE_EQ(t.Height, 4);
}

TEST_F(Drawing, DimensionWithoutRoomPutsArrowsAndTextOutside)
{
    const double s = 32;
    const double t = 0.125;
    // A text longer than the distance: arrows outside, pointing in, text
    // beyond the point that came first.
    TDrawing d;
    d.AddHorizontalDimension("1000.00", false, 2, s, t, -5, { 0, 0 }, { 3, 0 });
    ASSERT_EQ(d.Count(), 9);
    const TLine& ext = ItemAs<TLine>(d, 0);
    EXPECT_DOUBLE_EQ(ext.Y, -1); // both points above the line: going down
    EXPECT_DOUBLE_EQ(ext.Y2, -6);
    // Each stub reaches (t + 3/32) × s = (0.125 + 0.09375) × 32 = 7 units past its point: to -7
    // and to 10.
    EXPECT_DOUBLE_EQ(ItemAs<TLine>(d, 2).X2, -(t + 3.0 / 32) * s);
    EXPECT_DOUBLE_EQ(ItemAs<TLine>(d, 3).X2, 3 + (t + 3.0 / 32) * s);
    // Outside arrows point inward: 0 at the left point, 180 at the right.
    EXPECT_EQ(ItemAs<TArrow>(d, 4).Angle, 0);
    EXPECT_EQ(ItemAs<TArrow>(d, 5).Angle, 180);
    const TText& left = ItemAs<TText>(d, 7);
    EXPECT_EQ(left.JustifyH, 2);
    EXPECT_EQ(left.JustifyV, 2);
    // Justified 2, the text ends (0.125 + 0.125) × 32 = 8 units left of the first point.
    EXPECT_DOUBLE_EQ(left.X, -(t + 1.0 / 8) * s);
    EXPECT_EQ(left.Layer, 2);

    // P1 the right point: the text goes to the right. A factor of 0 takes
    // the default height and never fits.
    TDrawing e;
    e.AddHorizontalDimension("1", false, 2, s, 0, 0, { 500, 0 }, { 0, 0 });
    const TText& right = ItemAs<TText>(e, 7);
    EXPECT_EQ(right.JustifyH, 0);
    // 500 + (0.125 + 0.125) × 32 = 508; the height is the default 0.125 × 32 = 4.
    EXPECT_DOUBLE_EQ(right.X, 500 + (0.125 + 1.0 / 8) * s);
    EXPECT_DOUBLE_EQ(right.Height, 0.125 * s);
}

TEST_F(Drawing, VerticalDimension)
{
    const double s = 32;
    TDrawing d;
    d.AddVerticalDimension("12.00", true, 1, s, 0.125, -8, { 0, 100 }, { 0, 0 });
    ASSERT_EQ(d.Count(), 8);
    const TLine& ext = ItemAs<TLine>(d, 0); // the lower point, going left
    EXPECT_DOUBLE_EQ(ext.Y, 0);
    EXPECT_DOUBLE_EQ(ext.X, -1);
    EXPECT_DOUBLE_EQ(ext.X2, -9);
    // The two arrows point 270 and 90, outward along the y axis.
    EXPECT_EQ(ItemAs<TArrow>(d, 3).Angle, 270);
    EXPECT_EQ(ItemAs<TArrow>(d, 4).Angle, 90);
    const TText& t = ItemAs<TText>(d, 6);
    // Turned 90 degrees, the text sits at x = -9, one past the line at -8, halfway up at y = 50.
    EXPECT_EQ(t.Angle, 90);
    EXPECT_DOUBLE_EQ(t.X, -9);
    EXPECT_DOUBLE_EQ(t.Y, 50);

    TDrawing e;
    e.AddVerticalDimension("12.00", true, 1, s, 0.125, 0, { 0, 1 }, { 0, 0 }); // P1 the upper point
    EXPECT_EQ(ItemAs<TArrow>(e, 4).Angle, 90);
    EXPECT_EQ(ItemAs<TArrow>(e, 5).Angle, 270);
    const TText& above = ItemAs<TText>(e, 7);
    EXPECT_EQ(above.JustifyH, 0);
    // Points only 1 apart leave no room, so the text goes above the upper point: 1 + 0.25 × 32 =
    // 9.
    EXPECT_DOUBLE_EQ(above.Y, 1 + 0.25 * s);
}

TEST_F(Drawing, TriangleIsCentredApexUp)
{
    TDrawing d;
    const TTriangle& t = d.AddTriangle(1, ByLayerNone, 2, 10, 10);
    // The base lies h/3 below the centre (10, 10) and the apex 2h/3 above it, with h = 0.866 × 2;
    // the base runs from x = 9 to 11.
    const double h = 0.866 * 2;
    EXPECT_DOUBLE_EQ(t.Vertex[0].X, 9);
    EXPECT_DOUBLE_EQ(t.Vertex[0].Y, 10 - h / 3);
    EXPECT_DOUBLE_EQ(t.Vertex[1].X, 11);
    EXPECT_DOUBLE_EQ(t.Vertex[2].X, 10);
    EXPECT_DOUBLE_EQ(t.Vertex[2].Y, 10 + 2 * h / 3);
    EXPECT_DOUBLE_EQ(d.Extents().MaxY, 10 + 2 * h / 3);
}

TEST_F(Drawing, TransformedCopyTurnsAndScales)
{
    TDrawing d;
    d.SetLayerVisible(7, true);
    d.SetColor(ColorRed, 1);
    d.AddLine(7, ByLayerBoth, 11, 10, 12, 10);
    d.AddText("T", 1, false, 10, 2, 11, 10);
    d.AddArrow(1, ByLayerNone, 0, 1, 11, 10);
    TVertList v;
    v.AddVertex(10, 10);
    v.AddVertex(11, 10, 0.5);
    d.AddPolyline(v, 1, ByLayerNone);

    TTransform t;
    t.Angle = 90;
    t.ScaleX = t.ScaleY = 2;
    t.OldOriginX = t.OldOriginY = 10;
    t.NewOriginX = 0;
    t.NewOriginY = 0;
    const std::unique_ptr<TDrawing> c = d.TransformedDrawing(t);
    // The copy holds one item per original item, state objects included, and keeps the layer
    // visibility.
    ASSERT_EQ(c->Count(), d.Count());
    EXPECT_TRUE(c->IsLayerVisible(7));
    EXPECT_EQ(ItemAs<TColorObj>(*c, 0).Color, ColorRed);
    const TLine& l = ItemAs<TLine>(*c, 1);
    EXPECT_EQ(l.Layer, 7);
    EXPECT_TRUE(l.ColorByLayer() && l.StyleByLayer());
    // (11, 10) is (1, 0) from the old origin; scaled by 2 it is (2, 0), and turned 90 degrees it
    // lands on (0, 2); (12, 10) lands on (0, 4).
    EXPECT_NEAR(l.X, 0, 1e-12);
    EXPECT_NEAR(l.Y, 2, 1e-12);
    EXPECT_NEAR(l.X2, 0, 1e-12);
    EXPECT_NEAR(l.Y2, 4, 1e-12);
    const TText& tx = ItemAs<TText>(*c, 2);
    // The turn adds to the angles (10 + 90 = 100, 0 + 90 = 90) and the text height doubles from 2
    // to 4.
    EXPECT_DOUBLE_EQ(tx.Angle, 100);
    EXPECT_DOUBLE_EQ(tx.Height, 4);
    EXPECT_EQ(ItemAs<TArrow>(*c, 3).Angle, 90);
    const TPolyLine& p = ItemAs<TPolyLine>(*c, 4);
    // The bulge 0.5 passes into the copy unchanged.
    EXPECT_EQ(p.Vertices.Vertex(1).Bulge, 0.5);

    // A layer passed in replaces the object's own; flags come from the call.
    const std::unique_ptr<TGObject> moved = d.Item(1).TransformedCopy(9, false, true, TTransform {});
    EXPECT_EQ(moved->Layer, 9);
    EXPECT_TRUE(moved->ColorByLayer());
    EXPECT_FALSE(moved->StyleByLayer());
}

} // namespace

// Each drawing numbers its own objects: two drawings built alternately (as
// the approach and the scour picture of two windows may be) get the handles
// each gets when built alone, and a turned copy is numbered afresh.
TEST_F(Drawing, HandlesAreEachDrawingsOwn)
{
    // Gathers the handle of each item in order.
    auto handles = [](const TDrawing& d) {
        std::vector<int> out;
        for (int i = 0; i < d.Count(); ++i)
            out.push_back(d.Item(i).Handle);
        return out;
    };
    // Even steps add a line and odd steps a colour; by i % 4 the colours alternate red and blue,
    // so each step appends one item.
    auto step = [](TDrawing& d, int i) {
        if (i % 2 == 0)
            d.AddLine(1, ByLayerNone, i, 0, i + 1, 1);
        else
            d.SetColor(i % 4 == 1 ? ColorRed : ColorBlue, 1);
    };
    TDrawing aloneA, aloneB, a, b;
    for (int i = 0; i < 6; ++i)
        step(aloneA, i);
    for (int i = 0; i < 4; ++i)
        step(aloneB, i + 1);
    // Steps on a and b interleave; each must still match its twin built alone.
    for (int i = 0; i < 6; ++i) {
        step(a, i);
        if (i < 4)
            step(b, i + 1);
    }
    // Six steps give handles 1 to 6, so a fresh drawing numbers from 1.
    EXPECT_EQ(handles(aloneA), (std::vector<int> { 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ(handles(a), handles(aloneA));
    EXPECT_EQ(handles(b), handles(aloneB));
    // A copy from TransformedDrawing with a default transform numbers from 1 as well.
    EXPECT_EQ(handles(*a.TransformedDrawing({})), handles(aloneA));
}
