/*
 * Implements the drawing objects: each computes its own box, widens the drawing's extents, makes a
 * moved copy through TTransform, paints itself on a canvas and writes a DXF entity. Painting
 * enters at Draw, goes through PaintOnPanel, which tests layer visibility and view overlap, then
 * reaches Paint. Primitives paint under a PenGuard, so the pen and font colour left by the last
 * colour or line-style object carry on to the next object. Export works the same way: state
 * objects change the export state in TDxfContext, and the entities written after them use it, so
 * the order of objects matters.
 */
#include "graphics/Primitive.h"

#include "graphics/CadGlobal.h"
#include "graphics/Canvas.h"
#include "graphics/DxfWriter.h"
#include "graphics/GDrawing.h"
#include "graphics/GraphicView.h"
#include "graphics/LinePainting.h"
#include "support/MathU.h"

#include <algorithm>
#include <cmath>

namespace scour {

namespace {

// Reads points[0] before the loop, so count must be at least 1; callers pass 2 or 3.
TExtent boxOf(const TPoint* points, std::size_t count)
{
    // Starting from the first point, rather than from zero, keeps a box far from the origin from
    // stretching back to it.
    TExtent e { points[0].X, points[0].Y, points[0].X, points[0].Y };
    for (std::size_t i = 1; i < count; ++i) {
        e.MinX = std::min(e.MinX, points[i].X);
        e.MinY = std::min(e.MinY, points[i].Y);
        e.MaxX = std::max(e.MaxX, points[i].X);
        e.MaxY = std::max(e.MaxY, points[i].Y);
    }
    return e;
}

// Saves the canvas pen and font colour and puts them back on leaving.
class PenGuard {
public:
    // Taken before a Paint changes the pen, so the destructor also restores it on early returns
    // such as the text outline path.
    explicit PenGuard(Canvas& canvas)
        : m_canvas(canvas)
        , m_pen(canvas.Pen())
        , m_font(canvas.FontColor())
    {
    }
    ~PenGuard()
    {
        m_canvas.SetPen(m_pen);
        m_canvas.SetFontColor(m_font);
    }

private:
    Canvas& m_canvas;
    TCanvasPen m_pen;
    TColor m_font;
};

// Groups written right after an entity name: the layer, the line type unless
// the style comes from the layer, the colour unless it comes from a named
// layer.
void writeCommonGroups(DxfWriter& out, const TGObject& object, int lineType, int colorIndex, bool colorForUnnamed)
{
    out.String(8, DxfLayerName(object.Layer, lineType));
    if (!object.StyleByLayer())
        out.String(6, LineTypeName(lineType));
    // Example: an object with colour by layer on an unnamed layer gets group 62 when
    // colorForUnnamed is true, as for lines, but not when it is false, as for texts.
    if (!object.ColorByLayer() || (colorForUnnamed && !IsNamedLayer(object.Layer)))
        out.Integer(62, colorIndex);
}

// The y group code is the x code plus 10, so 10 pairs with 20 and 11 with 21.
void writePoint(DxfWriter& out, int code, double x, double y)
{
    out.Real(code, x);
    out.Real(code + 10, y);
}

} // namespace

// Subtracts the old origin, scales each axis, rotates, then adds the new origin. Example:
// OldOrigin (1,0), ScaleX 2, Angle 90, NewOrigin (5,5): point (2,0) gives (2,0), then (0,2), then
// (5,7).
TPoint TTransform::Apply(double x, double y) const
{
    const TPoint r = RotateVector(ScaleX * (x - OldOriginX), ScaleY * (y - OldOriginY), Angle);
    return { NewOriginX + r.X, NewOriginY + r.Y };
}

// ---- TGObject ---------------------------------------------------------------

TGObject::TGObject(std::uint8_t objectId, int layer, std::uint8_t flags)
    : Flags(flags)
    , ObjectId(objectId)
    , Layer(static_cast<std::uint8_t>(layer))
{
}

// Dispatches through the virtual PaintOnPanel, so state objects that override it skip the
// visibility and view tests.
void TGObject::Draw(const GraphicView& view, int target, const TPaintContext& context)
{
    PaintOnPanel(view, target, context);
}

// The export state passed is the one the preceding state objects left in context.State.
void TGObject::ExportDxf(TDxfContext& context) const
{
    if (context.Drawing.IsLayerVisible(Layer) || IsStateObject())
        WriteDxfEntity(
            context.Out, context.State.ExportLineType, context.State.ExportWidth, context.State.ExportColorIndex);
}

// Extent is stored even on a hidden layer; only the widening of the drawing depends on visibility.
void TGObject::UpdateExtents(TDrawing& drawing)
{
    Extent = OwnExtent();
    if (drawing.IsLayerVisible(Layer))
        drawing.WidenExtents(Extent);
}

// Layer 0 objects skip the view test and are painted whenever their layer is visible. If the
// target has no canvas, nothing is painted.
void TGObject::PaintOnPanel(const GraphicView& view, int target, const TPaintContext& context)
{
    if (!view.Drawing().IsLayerVisible(Layer))
        return;
    if (Layer != 0 && !MeetsView(view, Extent.MinX, Extent.MinY, Extent.MaxX, Extent.MaxY))
        return;
    if (Canvas* canvas = view.TargetCanvas(target))
        Paint(view, *canvas, context);
}

// These empty defaults are what state objects fall back on, including TTextJustify when it is
// exported.
void TGObject::Paint(const GraphicView&, Canvas&, const TPaintContext&) { }

void TGObject::WriteDxfEntity(DxfWriter&, int, double, int) const { }

TGObjectR::TGObjectR(std::uint8_t objectId, int layer, std::uint8_t flags, double x, double y)
    : TGObject(objectId, layer, flags)
    , X(x)
    , Y(y)
{
}

// ---- TLine ------------------------------------------------------------------

TLine::TLine(int layer, std::uint8_t flags, double x1, double y1, double x2, double y2)
    : TGObjectR(IdLine, layer, flags, x1, y1)
    , X2(x2)
    , Y2(y2)
{
}

TExtent TLine::OwnExtent() const
{
    const TPoint p[2] = { { X, Y }, { X2, Y2 } };
    return boxOf(p, 2);
}

void TLine::UpdateExtents(TDrawing& drawing)
{
    TGObject::UpdateExtents(drawing);
    if (!drawing.IsLayerVisible(Layer))
        return;
    // Example: (3,0) to (3.00005,4) counts as vertical. A line short on both axes counts as both.
    const bool vertical = std::fabs(X2 - X) < 1e-4;
    const bool horizontal = std::fabs(Y2 - Y) < 1e-4;
    // The axis that is not degenerate gets -1e300, a value below any coordinate. Example: (2,0) to
    // (2,5) passes (2.1, -1e300).
    drawing.RaiseExtentMax(vertical ? X2 + 0.1 : -1e300, horizontal ? Y2 + 0.1 : -1e300);
}

// Layer 0 keeps this line's layer. The flags come only from the two by-layer arguments, not from
// this object's Flags.
std::unique_ptr<TGObject> TLine::TransformedCopy(
    int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const
{
    const TPoint a = t.Apply(X, Y);
    const TPoint b = t.Apply(X2, Y2);
    return std::make_unique<TLine>(copyLayer(layer), ByLayerFlags(colorByLayer, styleByLayer), a.X, a.Y, b.X, b.Y);
}

void TLine::Paint(const GraphicView& view, Canvas& canvas, const TPaintContext& context)
{
    PenGuard guard(canvas);
    canvas.SetPen(ByLayerPen(*this, canvas.Pen(), context));
    // Layer 0 paints in direct mode. Culling is off because PaintOnPanel has already tested the
    // line's box for other layers.
    SegmentPainter painter(view, canvas, Layer == 0, context);
    painter.Segment({ X, Y }, { X2, Y2 }, false);
    painter.Finish(true);
}

// The width argument is unused for lines.
void TLine::WriteDxfEntity(DxfWriter& out, int lineType, double, int colorIndex) const
{
    out.String(0, "LINE");
    writeCommonGroups(out, *this, lineType, colorIndex, true);
    writePoint(out, 10, X, Y);
    writePoint(out, 11, X2, Y2);
}

// ---- TPolyLine --------------------------------------------------------------

TPolyLine::TPolyLine(TVertList vertices, int layer, std::uint8_t flags)
    : TGObject(IdPolyLine, layer, flags)
    , Vertices(std::move(vertices))
{
}

// The box covers the vertices only; Bulge is not taken into account.
TExtent TPolyLine::OwnExtent() const
{
    const std::vector<TVertix>& v = Vertices.Vertices();
    if (v.empty())
        return {};
    TExtent e { v[0].X, v[0].Y, v[0].X, v[0].Y };
    for (const TVertix& p : v) {
        e.MinX = std::min(e.MinX, p.X);
        e.MinY = std::min(e.MinY, p.Y);
        e.MaxX = std::max(e.MaxX, p.X);
        e.MaxY = std::max(e.MaxY, p.Y);
    }
    return e;
}

void TPolyLine::UpdateExtents(TDrawing& drawing)
{
    // A polyline without vertices has no place to widen the extents to.
    Extent = OwnExtent();
    if (Vertices.Count() > 0 && drawing.IsLayerVisible(Layer))
        drawing.WidenExtents(Extent);
}

std::unique_ptr<TGObject> TPolyLine::TransformedCopy(
    int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const
{
    TVertList moved;
    for (const TVertix& v : Vertices.Vertices()) {
        const TPoint p = t.Apply(v.X, v.Y);
        // Bulge is copied unchanged by the transform.
        moved.AddVertex(p.X, p.Y, v.Bulge);
    }
    return std::make_unique<TPolyLine>(std::move(moved), copyLayer(layer), ByLayerFlags(colorByLayer, styleByLayer));
}

void TPolyLine::Paint(const GraphicView& view, Canvas& canvas, const TPaintContext& context)
{
    const std::vector<TVertix>& v = Vertices.Vertices();
    // With fewer than two vertices there is no segment to draw.
    if (v.size() < 2)
        return;
    PenGuard guard(canvas);
    canvas.SetPen(ByLayerPen(*this, canvas.Pen(), context));
    SegmentPainter painter(view, canvas, Layer == 0, context);
    // Segments are straight, with Bulge ignored. With culling on, segments off the view are
    // dropped, while consecutive segments inside the view join one path.
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        painter.Segment({ v[i].X, v[i].Y }, { v[i + 1].X, v[i + 1].Y }, true);
    painter.Finish();
}

void TPolyLine::WriteDxfEntity(DxfWriter& out, int lineType, double, int colorIndex) const
{
    // Fewer than two vertices writes no entity at all.
    if (Vertices.Count() < 2)
        return;
    const std::string layerName = DxfLayerName(Layer, lineType);
    out.String(0, "POLYLINE");
    writeCommonGroups(out, *this, lineType, colorIndex, true);
    // In DXF, 66 = 1 says vertex entities follow, 70 = 0 marks an open polyline, and 40/41 give
    // zero start and end widths.
    out.String(66, "1");
    out.String(70, "0");
    out.Real(40, 0.0);
    out.Real(41, 0.0);
    for (const TVertix& p : Vertices.Vertices()) {
        out.String(0, "VERTEX");
        out.String(8, layerName);
        writePoint(out, 10, p.X, p.Y);
    }
    out.String(0, "SEQEND");
}

// ---- TText ------------------------------------------------------------------

TText::TText(const std::string& text, int layer, std::uint8_t flags, double angle, double height, double x, double y,
    int justifyH, int justifyV)
    : TGObjectR(IdText, layer, flags, x, y)
    , Text(text)
    , Height(height < 0.001 ? 1.6 : height)
    , Angle(angle < 0 ? angle + 360 : angle)
    , CornerX(x)
    , CornerY(y)
    , JustifyH(static_cast<std::uint8_t>(justifyH))
    , JustifyV(static_cast<std::uint8_t>(justifyV))
{
    Length = TDrawing::TextLength(Text, Height);
}

std::optional<TPoint> TText::CornerFor(double paintedHeight) const
{
    // a is the text length at the painted height, b the cell height. Example: Length 8, Height 2,
    // painted 4 gives a = 16; centred (JustifyH 1) gives dx = -8.
    const double a = Length / Height * paintedHeight;
    const double b = paintedHeight * CadGlobal().TextCellFactor;
    double dx = 0.0, dy = 0.0;
    switch (JustifyH) {
    case 0:
        dx = 0.0;
        break;
    case 1:
        dx = -a / 2;
        break;
    case 2:
        dx = -a;
        break;
    default:
        return std::nullopt;
    }
    switch (JustifyV) {
    case 0:
    case 1:
        // The anchor is at the bottom, so the corner lies one cell up. For top (3) the anchor is
        // already at the corner.
        dy = b;
        break;
    case 2:
        dy = b / 2;
        break;
    case 3:
        dy = 0.0;
        break;
    default:
        return std::nullopt;
    }
    // The offset turns with the text before it is added to the anchor.
    const TPoint r = RotateVector(dx, dy, Angle);
    return TPoint { X + r.X, Y + r.Y };
}

TExtent TText::OwnExtent() const
{
    // Pads the rotated length and height by half the height on each side. Example: Length 8,
    // Height 2, Angle 0, left-justified at (0,0) gives (-1,-1) to (9,3). JustifyV is not used
    // here.
    const TPoint r = RotateVector(Length, Height, Angle);
    const double a = std::fabs(r.X), b = std::fabs(r.Y), h = Height / 2;
    switch (JustifyH) {
    case 1:
        return { X - a / 2 - h, Y - b / 2 - h, X + a / 2 + h, Y + b / 2 + h };
    case 2:
        return { X - a - h, Y - b - h, X + h, Y + h };
    default:
        return { X - h, Y - h, X + a + h, Y + b + h };
    }
}

std::unique_ptr<TGObject> TText::TransformedCopy(
    int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const
{
    const TPoint p = t.Apply(X, Y);
    // Height scales by ScaleX only. The angle sum may pass 360, since the constructor only
    // corrects negative angles.
    return std::make_unique<TText>(Text, copyLayer(layer), ByLayerFlags(colorByLayer, styleByLayer), Angle + t.Angle,
        Height * t.ScaleX, p.X, p.Y, JustifyH, JustifyV);
}

void TText::Paint(const GraphicView& view, Canvas& canvas, const TPaintContext& context)
{
    const double scale = view.Scale();
    // c is the character height in pixels, clamped to 1..1000000; NaN also gives 1. Example:
    // Height 2.5 at scale 0.5 gives 5; Height 0.2 gives 0, clamped to 1.
    const double rounded = std::nearbyint(Height / scale);
    const int c = (rounded >= 1.0 && rounded < 1e6) ? static_cast<int>(rounded) : (rounded >= 1e6 ? 1000000 : 1);
    // The corner is stored on the text and later serves as the export fallback. An unknown
    // justification keeps the previous corner.
    if (const std::optional<TPoint> corner = CornerFor(c * scale)) {
        CornerX = corner->X;
        CornerY = corner->Y;
    }
    PenGuard guard(canvas);
    const TColor color = ByLayerFontColor(*this, canvas.FontColor(), context);
    if (c == 1) {
        // Too small to read: the outline of the text box.
        const TPoint u = RotateVector(Length, 0.0, Angle);
        const TPoint v = RotateVector(0.0, Height, Angle);
        const TPixel box[5] = { view.ToPixel(CornerX, CornerY), view.ToPixel(CornerX + u.X, CornerY + u.Y),
            view.ToPixel(CornerX + u.X + v.X, CornerY + u.Y + v.Y), view.ToPixel(CornerX + v.X, CornerY + v.Y),
            view.ToPixel(CornerX, CornerY) };
        // The outline uses the text colour and the current pen width, always solid.
        canvas.SetPen({ color, canvas.Pen().Width, PenSolid });
        canvas.DrawPolyline(box, 5);
        return;
    }
    canvas.SetFontColor(color);
    // The angle is passed in tenths of a degree: 30.5 gives 305.
    canvas.DrawText(view.ToPixel(CornerX, CornerY), Text, c, static_cast<int>(std::nearbyint(Angle * 10)));
}

void TText::WriteDxfEntity(DxfWriter& out, int lineType, double, int colorIndex) const
{
    // The text box at its true height, whatever the zoom of the last paint,
    // so that every export of a drawing gives the same file.
    const TPoint corner = CornerFor(Height).value_or(TPoint { CornerX, CornerY });
    const double cell = Height * CadGlobal().TextCellFactor;
    const auto [s, c] = SinCosDeg(Angle);
    out.String(0, "TEXT");
    writeCommonGroups(out, *this, lineType, colorIndex, false);
    // Moves the corner one cell down along the text's own vertical, (0,-cell) rotated by Angle. At
    // Angle 0 this is (corner.X, corner.Y - cell).
    writePoint(out, 10, corner.X + cell * s, corner.Y - cell * c);
    out.Real(40, Height);
    out.String(1, DxfTextValue(Text));
    out.Real(50, Angle);
    out.Real(41, WidthFactor);
    out.String(7, DxfTextStyle(CadGlobal().TextFont));
    out.Integer(72, JustifyH);
    out.Integer(73, JustifyV);
    // The anchor goes out as the alignment point; groups 72 and 73 give the justification it
    // belongs to.
    writePoint(out, 11, X, Y);
}

// ---- TArrow -----------------------------------------------------------------

TArrow::TArrow(int layer, std::uint8_t flags, double angle, double size, double x, double y)
    : TGObjectR(IdArrow, layer, flags, x, y)
    , Size(size)
    , Angle(angle)
{
}

TPoint TArrow::BasePoint(int side) const
{
    // Example: Size 3, Angle 0, tip (10,0): side 0 gives (7, 0.501), any other side (7, -0.501).
    const TPoint r = RotateVector(-Size, (side == 0 ? 0.167 : -0.167) * Size, Angle);
    return { X + r.X, Y + r.Y };
}

TExtent TArrow::OwnExtent() const
{
    // The box lies below and to the left of the tip, whatever the Angle.
    return { X - Size, Y - Size, X, Y };
}

std::unique_ptr<TGObject> TArrow::TransformedCopy(
    int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const
{
    // The head turns with the drawing, so that it keeps pointing along its
    // leader, and grows with the horizontal scale like a text.
    const TPoint p = t.Apply(X, Y);
    return std::make_unique<TArrow>(
        copyLayer(layer), ByLayerFlags(colorByLayer, styleByLayer), Angle + t.Angle, Size * t.ScaleX, p.X, p.Y);
}

void TArrow::Paint(const GraphicView& view, Canvas& canvas, const TPaintContext& context)
{
    PenGuard guard(canvas);
    canvas.SetPen(ByLayerPen(*this, canvas.Pen(), context));
    const TPoint b1 = BasePoint(0), b2 = BasePoint(1);
    const TPixel head[3] = { view.ToPixel(X, Y), view.ToPixel(b1.X, b1.Y), view.ToPixel(b2.X, b2.Y) };
    // The head is a filled triangle: the tip and the two base corners.
    canvas.FillPolygon(head, 3);
}

void TArrow::WriteDxfEntity(DxfWriter& out, int lineType, double, int colorIndex) const
{
    const TPoint b1 = BasePoint(0), b2 = BasePoint(1);
    out.String(0, "SOLID");
    writeCommonGroups(out, *this, lineType, colorIndex, true);
    writePoint(out, 10, X, Y);
    writePoint(out, 11, b1.X, b1.Y);
    writePoint(out, 12, b2.X, b2.Y);
    // A DXF SOLID has four corners; repeating the third makes it a triangle.
    writePoint(out, 13, b2.X, b2.Y);
}

// ---- TTriangle --------------------------------------------------------------

TTriangle::TTriangle(int layer, std::uint8_t flags, TPoint a, TPoint b, TPoint c)
    : TGObject(IdTriangle, layer, flags)
    , Vertex { a, b, c }
{
}

TExtent TTriangle::OwnExtent() const
{
    return boxOf(Vertex, 3);
}

std::unique_ptr<TGObject> TTriangle::TransformedCopy(
    int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const
{
    return std::make_unique<TTriangle>(copyLayer(layer), ByLayerFlags(colorByLayer, styleByLayer),
        t.Apply(Vertex[0].X, Vertex[0].Y), t.Apply(Vertex[1].X, Vertex[1].Y), t.Apply(Vertex[2].X, Vertex[2].Y));
}

void TTriangle::Paint(const GraphicView& view, Canvas& canvas, const TPaintContext& context)
{
    PenGuard guard(canvas);
    canvas.SetPen(ByLayerPen(*this, canvas.Pen(), context));
    // The first vertex is repeated to close the outline.
    const TPixel outline[4] = { view.ToPixel(Vertex[0].X, Vertex[0].Y), view.ToPixel(Vertex[1].X, Vertex[1].Y),
        view.ToPixel(Vertex[2].X, Vertex[2].Y), view.ToPixel(Vertex[0].X, Vertex[0].Y) };
    canvas.DrawPolyline(outline, 4);
}

void TTriangle::WriteDxfEntity(DxfWriter& out, int lineType, double, int colorIndex) const
{
    out.String(0, "POLYLINE");
    writeCommonGroups(out, *this, lineType, colorIndex, true);
    out.String(66, "1");
    out.String(70, "4");
    // i % 3 runs 0, 1, 2, 0, so the fourth VERTEX closes the triangle. The layer is written as its
    // number here, not as a name.
    for (int i = 0; i < 4; ++i) {
        out.String(0, "VERTEX");
        out.SmallInt(8, Layer);
        writePoint(out, 10, Vertex[i % 3].X, Vertex[i % 3].Y);
    }
    out.String(0, "SEQEND");
}

// ---- State objects ----------------------------------------------------------

TColorObj::TColorObj(TColor color, int layer)
    : TGObject(IdColor, layer, StateObjectFlag)
    , Color(color)
{
}

// State objects ignore the transform and the by-layer flags; only the layer is resolved.
std::unique_ptr<TGObject> TColorObj::TransformedCopy(int layer, bool, bool, const TTransform&) const
{
    return std::make_unique<TColorObj>(Color, copyLayer(layer));
}

// There is no visibility or view test and no PenGuard, so the colour stays on the canvas for every
// object painted after it.
void TColorObj::PaintOnPanel(const GraphicView& view, int target, const TPaintContext& context)
{
    Canvas* canvas = view.TargetCanvas(target);
    // Skipped when monochrome, so a plot stays black.
    if (canvas == nullptr || context.Monochrome)
        return;
    canvas->SetPenColor(Color);
    canvas->SetFontColor(Color);
}

void TColorObj::ExportDxf(TDxfContext& context) const
{
    // Applied unconditionally, whatever the layer's visibility.
    context.State.ExportColorIndex = ExportColorIndexOf(Color);
}

TLineStyle::TLineStyle(std::uint8_t style, int width, int layer)
    : TGObject(IdLineStyle, layer, StateObjectFlag)
    , Style(style)
    , Width(width)
{
}

std::unique_ptr<TGObject> TLineStyle::TransformedCopy(int layer, bool, bool, const TTransform&) const
{
    return std::make_unique<TLineStyle>(Style, Width, copyLayer(layer));
}

void TLineStyle::PaintOnPanel(const GraphicView& view, int target, const TPaintContext& context)
{
    // Example: Width 2 at pixel ratio 4 sets a pen 8 device pixels wide.
    if (Canvas* canvas = view.TargetCanvas(target))
        canvas->SetPenStyle(Style, Width * context.PixelRatio);
}

void TLineStyle::ExportDxf(TDxfContext& context) const
{
    context.State.ExportLineType = PenStyleLineType(Style);
    // The exported width is the unscaled Width.
    context.State.ExportWidth = Width;
}

TTextJustify::TTextJustify(int justifyH, int justifyV, int layer)
    : TGObject(IdTextJustify, layer, StateObjectFlag)
    , JustifyH(static_cast<std::uint8_t>(justifyH))
    , JustifyV(static_cast<std::uint8_t>(justifyV))
{
}

std::unique_ptr<TGObject> TTextJustify::TransformedCopy(int layer, bool, bool, const TTransform&) const
{
    // The copy keeps its justification, so texts created after it get the same one.
    return std::make_unique<TTextJustify>(JustifyH, JustifyV, copyLayer(layer));
}

} // namespace scour
