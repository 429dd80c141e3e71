#include "graphics/GDrawing.h"

#include "graphics/CadGlobal.h"
#include "graphics/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace scour {

namespace {

constexpr int AnnotationPlacementLayer = 1;

// Justification codes (horizontal, vertical) of a text placement.
bool placementJustify(int placement, int& h, int& v)
{
    switch (placement) {
    case -1:
        h = 2, v = 2;
        return true; // right, middle
    case 0:
        h = 1, v = 0;
        return true; // centre, bottom
    case 1:
        h = 0, v = 2;
        return true; // left, middle
    case 2:
        h = 1, v = 2;
        return true; // centre, middle
    default:
        return false;
    }
}

} // namespace

TDrawing::TDrawing()
{
    ResetExtents();
    for (const int layer : { 0, 1, DimensionLayer, 61 })
        m_layerVisible[layer] = true;
}

void TDrawing::ResetExtents()
{
    m_extents = { 1e10, 1e10, -1e10, -1e10 };
}

void TDrawing::WidenExtents(const TExtent& box)
{
    m_extents.MinX = std::min(m_extents.MinX, box.MinX);
    m_extents.MinY = std::min(m_extents.MinY, box.MinY);
    m_extents.MaxX = std::max(m_extents.MaxX, box.MaxX);
    m_extents.MaxY = std::max(m_extents.MaxY, box.MaxY);
}

void TDrawing::RaiseExtentMax(double minMaxX, double minMaxY)
{
    m_extents.MaxX = std::max(m_extents.MaxX, minMaxX);
    m_extents.MaxY = std::max(m_extents.MaxY, minMaxY);
}

bool TDrawing::IsLayerVisible(int layer) const
{
    return layer >= 0 && layer <= 255 && m_layerVisible[layer];
}

void TDrawing::SetLayerVisible(int layer, bool visible)
{
    if (layer >= 0 && layer <= 255)
        m_layerVisible[layer] = visible;
}

void TDrawing::CopyLayerVisibility(const TDrawing& other)
{
    std::copy(std::begin(other.m_layerVisible), std::end(other.m_layerVisible), std::begin(m_layerVisible));
}

TGObject& TDrawing::Add(std::unique_ptr<TGObject> object)
{
    object->Handle = ++m_lastHandle;
    object->UpdateExtents(*this);
    if (object->ObjectId == IdTextJustify) {
        const auto& justify = static_cast<const TTextJustify&>(*object);
        m_curJustifyH = justify.JustifyH;
        m_curJustifyV = justify.JustifyV;
    }
    m_objects.push_back(std::move(object));
    return *m_objects.back();
}

void TDrawing::SetColor(TColor color, int layer, bool force)
{
    if (color != m_curColor || force)
        Add(std::make_unique<TColorObj>(color, layer));
    m_curColor = color;
}

void TDrawing::SetLineStyle(std::uint8_t style, int width, int layer, bool force)
{
    if (style != m_curStyle || width != m_curWidth || force)
        Add(std::make_unique<TLineStyle>(style, width, layer));
    m_curStyle = style;
    m_curWidth = width;
}

void TDrawing::SetTextJustify(int justifyH, int justifyV, int layer)
{
    Add(std::make_unique<TTextJustify>(justifyH, justifyV, layer));
}

TLine& TDrawing::AddLine(int layer, std::uint8_t flags, double x1, double y1, double x2, double y2)
{
    return static_cast<TLine&>(Add(std::make_unique<TLine>(layer, flags, x1, y1, x2, y2)));
}

void TDrawing::MoveTo(double x, double y)
{
    m_curX = x;
    m_curY = y;
}

TLine& TDrawing::LineTo(int layer, std::uint8_t flags, double x, double y)
{
    TLine& line = AddLine(layer, flags, m_curX, m_curY, x, y);
    MoveTo(x, y);
    return line;
}

TPolyLine& TDrawing::AddPolyline(TVertList vertices, int layer, std::uint8_t flags)
{
    return static_cast<TPolyLine&>(Add(std::make_unique<TPolyLine>(std::move(vertices), layer, flags)));
}

TText& TDrawing::AddText(
    const std::string& text, int layer, bool annotation, double angle, double height, double x, double y)
{
    const int textLayer = annotation ? CadGlobal().TextLayer : layer;
    return static_cast<TText&>(Add(std::make_unique<TText>(
        text, textLayer, ByLayerFlags(annotation, false), angle, height, x, y, m_curJustifyH, m_curJustifyV)));
}

TText& TDrawing::AddJustifiedText(
    const std::string& text, int placement, bool annotation, int layer, double angle, double height, double x, double y)
{
    const int oldH = m_curJustifyH, oldV = m_curJustifyV;
    int h = 0, v = 0;
    if (placementJustify(placement, h, v))
        SetTextJustify(h, v, AnnotationPlacementLayer);
    TText& added = AddText(text, layer, annotation, angle, height, x, y);
    SetTextJustify(oldH, oldV, AnnotationPlacementLayer);
    return added;
}

TArrow& TDrawing::AddArrow(int layer, std::uint8_t flags, double angle, double size, double x, double y)
{
    return static_cast<TArrow&>(Add(std::make_unique<TArrow>(layer, flags, angle, size, x, y)));
}

void TDrawing::AddArrowLeader(int layer, std::uint8_t flags, double size, TPoint p1, TPoint p2, TPoint p3)
{
    AddLine(layer, flags, p1.X, p1.Y, p2.X, p2.Y);
    AddLine(layer, flags, p2.X, p2.Y, p3.X, p3.Y);
    AddArrow(layer, flags, DirectionAngle(p2, p1), size, p1.X, p1.Y);
}

void TDrawing::AddLeader(
    const std::string& text, bool annotation, int layer, double s, double f, TPoint p1, TPoint p2, TPoint p3)
{
    const int lineLayer = annotation ? DimensionLayer : layer;
    AddArrowLeader(lineLayer, ByLayerFlags(annotation, true), 3 * s / 32, p1, p2, p3);
    if (p3.X > p2.X)
        AddJustifiedText(text, 1, annotation, layer, 0.0, f * s, p3.X + s / 32, p3.Y);
    else
        AddJustifiedText(text, -1, annotation, layer, 0.0, f * s, p3.X - s / 32, p3.Y);
}

namespace {

// Text height factor of a dimension.
double dimensionTextFactor(double f)
{
    return std::fabs(f) < 1e-4 ? CadGlobal().DefaultTextHeight : std::fabs(f);
}

} // namespace

void TDrawing::AddHorizontalDimension(
    const std::string& text, bool annotation, int layer, double s, double f, double y, TPoint p1, TPoint p2)
{
    addDimension(text, annotation, layer, s, f, y, p1, p2, false);
}

void TDrawing::AddVerticalDimension(
    const std::string& text, bool annotation, int layer, double s, double f, double x, TPoint p1, TPoint p2)
{
    addDimension(text, annotation, layer, s, f, x, p1, p2, true);
}

// A dimension worked in the frame of its axis: u along the measured
// distance, v across it, the dimension line at v = Position. A vertical
// dimension is the horizontal one turned a quarter turn: its arrows point 90
// degrees further round and its text, written at 90 degrees, sits on the
// other side of the line.
void TDrawing::addDimension(const std::string& text, bool annotation, int layer, double s, double f, double position,
    TPoint p1, TPoint p2, bool vertical)
{
    const auto u = [&](TPoint p) { return vertical ? p.Y : p.X; };
    const auto v = [&](TPoint p) { return vertical ? p.X : p.Y; };
    const auto at = [&](double along, double across) {
        return vertical ? TPoint { across, along } : TPoint { along, across };
    };
    const double turn = vertical ? 90.0 : 0.0;
    const double t = dimensionTextFactor(f);
    const double length = TextLength(text, t * s);
    const int lineLayer = annotation ? DimensionLayer : layer;
    const std::uint8_t flags = ByLayerFlags(annotation, false);
    const auto line = [&](TPoint from, TPoint to) { AddLine(lineLayer, flags, from.X, from.Y, to.X, to.Y); };
    const auto arrow
        = [&](double angle, TPoint tip) { AddArrow(lineLayer, flags, angle + turn, 3 * s / 32, tip.X, tip.Y); };
    const auto label
        = [&](int placement, TPoint p) { AddJustifiedText(text, placement, annotation, layer, turn, t * s, p.X, p.Y); };
    const bool p1First = u(p1) <= u(p2);
    const TPoint a = p1First ? p1 : p2;
    const TPoint c = p1First ? p2 : p1;
    const double gap = s / 32;
    // Extension lines run from just off each point to just past the line.
    for (const TPoint& p : { a, c }) {
        const double dir = position >= v(p) ? 1.0 : -1.0;
        line(at(u(p), v(p) + dir * gap), at(u(p), position + dir * gap));
    }
    if (std::fabs(u(c) - u(a)) > length && f > 0) {
        line(at(u(a), position), at(u(c), position));
        arrow(180.0, at(u(a), position));
        arrow(0.0, at(u(c), position));
        label(0, at((u(a) + u(c)) / 2, position + (vertical ? -gap : gap)));
        return;
    }
    // No room between the points: arrows outside pointing in, text beyond.
    line(at(u(a), position), at(u(a) - (t + 3.0 / 32) * s, position));
    line(at(u(c), position), at(u(c) + (t + 3.0 / 32) * s, position));
    arrow(0.0, at(u(a), position));
    arrow(180.0, at(u(c), position));
    if (p1First)
        label(-1, at(u(a) - (t + 1.0 / 8) * s, position));
    else
        label(1, at(u(c) + (t + 1.0 / 8) * s, position));
}

TTriangle& TDrawing::AddTriangle(int layer, std::uint8_t flags, double size, double x, double y)
{
    const double h = 0.866 * size;
    return static_cast<TTriangle&>(Add(std::make_unique<TTriangle>(layer, flags, TPoint { x - size / 2, y - h / 3 },
        TPoint { x + size / 2, y - h / 3 }, TPoint { x, y + 2 * h / 3 })));
}

double TDrawing::TextLength(const std::string& text, double height)
{
    return TextWidthRatio(text) * height;
}

std::unique_ptr<TDrawing> TDrawing::TransformedDrawing(const TTransform& t) const
{
    auto copy = std::make_unique<TDrawing>();
    copy->CopyLayerVisibility(*this);
    for (const auto& object : m_objects)
        copy->Add(object->TransformedCopy(0, object->StyleByLayer(), object->ColorByLayer(), t));
    copy->m_curJustifyH = m_curJustifyH;
    copy->m_curJustifyV = m_curJustifyV;
    copy->m_curStyle = m_curStyle;
    copy->m_curWidth = m_curWidth;
    copy->m_curColor = m_curColor;
    return copy;
}

} // namespace scour
