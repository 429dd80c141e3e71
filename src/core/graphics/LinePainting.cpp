#include "graphics/LinePainting.h"

#include "graphics/CadGlobal.h"
#include "graphics/GraphicView.h"
#include "graphics/Primitive.h"
#include "support/Error.h"

#include <algorithm>
#include <cmath>

namespace scour {

namespace {

constexpr double ViewTolerance = 1e-4;

const char* patternOf(std::uint8_t style)
{
    switch (style) {
    case PenDot:
        return ".. ";
    case PenDashDot:
        return "--- . ";
    case PenDashDotDot:
        return "--- . . ";
    default:
        return "---  ";
    }
}

TPixel roundedPixel(double x, double y)
{
    return { static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)) };
}

} // namespace

TCanvasPen ByLayerPen(const TGObject& object, TCanvasPen pen, const TPaintContext& context)
{
    const int layer = object.Layer;
    if (object.StyleByLayer() && IsNamedLayer(layer))
        pen.Style = LineTypePenStyle(LayerLineType(layer));
    if (object.ColorByLayer()) {
        if (IsNamedLayer(layer)) {
            pen.Color = NamedLayerColor(layer, context.Background);
        } else {
            // Unnamed layers show their line kind by colour.
            switch (pen.Style) {
            case PenDash:
            case PenDot:
                pen.Color = ColorRed;
                break;
            case PenDashDot:
                pen.Color = ColorLime;
                break;
            case PenDashDotDot:
                pen.Color = ColorAqua;
                break;
            default:
                break;
            }
        }
    }
    if (context.Monochrome)
        pen.Color = ColorBlack;
    return pen;
}

TColor ByLayerFontColor(const TGObject& object, TColor color, const TPaintContext& context)
{
    if (object.ColorByLayer() && IsNamedLayer(object.Layer))
        color = NamedLayerColor(object.Layer, context.Background);
    if (context.Monochrome)
        color = ColorBlack;
    return color;
}

bool MeetsView(const GraphicView& view, double minX, double minY, double maxX, double maxY)
{
    return view.ViewRight() + ViewTolerance > minX && view.ViewLeft() - ViewTolerance < maxX
        && view.ViewTop() + ViewTolerance > minY && view.ViewBottom() - ViewTolerance < maxY;
}

bool InsideView(const GraphicView& view, double minX, double minY, double maxX, double maxY)
{
    return minX >= view.ViewLeft() && maxX <= view.ViewRight() && minY >= view.ViewBottom() && maxY <= view.ViewTop();
}

TSegment ClipLineBoundary(const GraphicView& view, TPoint a, TPoint b)
{
    try {
        return ClipLineRectangle(view.ViewLeft(), view.ViewBottom(), view.ViewRight(), view.ViewTop(), a, b);
    } catch (const Error&) {
        RaiseError("Error in ClipLineBoundary, intersection points exceed 2");
    }
}

// ---- PatternWalker ----------------------------------------------------------

PatternWalker::PatternWalker(Canvas& canvas, std::uint8_t style, int pixelRatio)
    : m_canvas(canvas)
    , m_style(style)
    , m_pixelRatio(pixelRatio)
    , m_pattern(patternOf(style))
{
    double total = 0.0;
    for (const char* c = m_pattern; *c; ++c)
        total += lengthOf(*c);
    // A pattern of no length would never advance: such a pen draws solid.
    m_usable = total > 0.0 && std::isfinite(total);
    m_remaining = lengthOf(m_pattern[0]);
    m_canvas.SetPenStyle(PenSolid, m_canvas.Pen().Width);
}

PatternWalker::~PatternWalker()
{
    m_canvas.SetPenStyle(m_style, m_canvas.Pen().Width);
}

double PatternWalker::lengthOf(char c) const
{
    const TCadGlobals& g = CadGlobal();
    const double base = c == '-' ? g.DashLength : (c == '.' ? g.DotLength : g.GapLength);
    const double length = base * m_pixelRatio;
    return length > 0.0 ? length : 0.0; // also for a NaN setting
}

void PatternWalker::nextChar()
{
    ++m_index;
    if (m_pattern[m_index] == '\0')
        m_index = 0;
    m_remaining = lengthOf(m_pattern[m_index]);
}

void PatternWalker::Walk(const TPixel* points, std::size_t count)
{
    if (count < 2)
        return;
    if (!m_usable) {
        m_canvas.DrawPolyline(points, count);
        return;
    }
    TPixel current = points[0];
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const TPixel p = points[i];
        const TPixel q = points[i + 1];
        const double dx = static_cast<double>(q.X) - p.X;
        const double dy = static_cast<double>(q.Y) - p.Y;
        const double length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 0.0))
            continue;
        double position = 0.0;
        while (true) {
            const bool down = m_pattern[m_index] != ' ';
            if (m_remaining <= length - position) {
                // The advance ends inside this segment.
                position += m_remaining;
                const double f = position / length;
                const TPixel end = roundedPixel(p.X + dx * f, p.Y + dy * f);
                if (down)
                    m_canvas.DrawLine(current, end);
                current = end;
                nextChar();
            } else {
                // The advance carries on into the next segment.
                if (down && !(current == q))
                    m_canvas.DrawLine(current, q);
                current = q;
                m_remaining -= length - position;
                break;
            }
        }
    }
}

// ---- SegmentPainter ---------------------------------------------------------

namespace {

std::vector<TPixel>& scratchRun()
{
    static thread_local std::vector<TPixel> run;
    return run;
}

} // namespace

SegmentPainter::SegmentPainter(const GraphicView& view, Canvas& canvas, bool direct, const TPaintContext& context)
    : m_view(view)
    , m_canvas(canvas)
    , m_direct(direct)
    , m_run(scratchRun())
{
    m_run.clear();
    const TCanvasPen& pen = canvas.Pen();
    if (pen.Width > 1 && pen.Style != PenSolid)
        m_walker.emplace(canvas, pen.Style, context.PixelRatio);
}

void SegmentPainter::Segment(TPoint a, TPoint b, bool cull)
{
    const double minX = std::min(a.X, b.X), maxX = std::max(a.X, b.X);
    const double minY = std::min(a.Y, b.Y), maxY = std::max(a.Y, b.Y);
    if (cull && !m_direct && !MeetsView(m_view, minX, minY, maxX, maxY)) {
        drawRun(false);
        return;
    }
    if (m_direct || InsideView(m_view, minX, minY, maxX, maxY)) {
        const TPixel pa = m_view.ToPixel(a.X, a.Y);
        const TPixel pb = m_view.ToPixel(b.X, b.Y);
        if (m_runIsClipped || m_run.empty() || !(m_run.back() == pa)) {
            drawRun(false);
            m_run.push_back(pa);
        }
        m_run.push_back(pb);
        return;
    }
    const TSegment c = ClipLineBoundary(m_view, a, b);
    drawRun(false);
    m_run.push_back(m_view.ToPixel(c.P1.X, c.P1.Y));
    m_run.push_back(m_view.ToPixel(c.P2.X, c.P2.Y));
    m_runIsClipped = true;
    drawRun(false);
}

void SegmentPainter::Finish(bool setEndPixel)
{
    drawRun(setEndPixel);
}

void SegmentPainter::drawRun(bool setEndPixel)
{
    if (m_run.size() >= 2) {
        if (m_walker) {
            m_walker->Walk(m_run.data(), m_run.size());
        } else if (m_run.size() == 2) {
            m_canvas.DrawLine(m_run[0], m_run[1]);
            // The canvas leaves the end pixel out; a whole line shows it.
            if (setEndPixel && !m_runIsClipped)
                m_canvas.SetPixel(m_run[1], m_canvas.Pen().Color);
        } else {
            m_canvas.DrawPolyline(m_run.data(), m_run.size());
        }
    }
    m_run.clear();
    m_runIsClipped = false;
}

} // namespace scour
