#include "graphics/GraphicView.h"

#include "graphics/DxfWriter.h"
#include "support/Error.h"

#include <cmath>

namespace scour {

namespace {

// Pixel coordinates stay within +-2^30, far outside any screen or page, so
// that a point far off at a high zoom still converts to an integer.
constexpr double PixelLimit = 1073741824.0;

int roundPixel(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v); // ties to even
    if (r > PixelLimit)
        return static_cast<int>(PixelLimit);
    if (r < -PixelLimit)
        return -static_cast<int>(PixelLimit);
    return static_cast<int>(r);
}

} // namespace

GraphicView::GraphicView(int clientWidth, int clientHeight)
    : m_drawing(std::make_unique<TDrawing>())
    , m_clientWidth(clientWidth)
    , m_clientHeight(clientHeight)
    , m_marginRight(clientWidth)
    , m_marginBottom(clientHeight)
{
}

void GraphicView::SetClientSize(int width, int height)
{
    m_clientWidth = width;
    m_clientHeight = height;
}

double GraphicView::WorldX(int px) const
{
    return (px - m_marginLeft) * m_scale + m_originX;
}

double GraphicView::WorldY(int py) const
{
    return (m_marginBottom - py - m_marginTop) * m_scale + m_originY;
}

int GraphicView::PixelX(double x) const
{
    return roundPixel((x - m_originX) / m_scale) + m_marginLeft;
}

int GraphicView::PixelY(double y) const
{
    return roundPixel(m_marginBottom - (y - m_originY) / m_scale) - m_marginTop;
}

void GraphicView::SetOrigin(double x, double y)
{
    m_originX = x;
    m_originY = y;
}

void GraphicView::SetMargins(int left, int top, int right, int bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
}

void GraphicView::UpdateViewEdges()
{
    m_viewLeft = WorldX(0);
    m_viewTop = WorldY(0);
    m_viewRight = WorldX(m_clientWidth);
    m_viewBottom = WorldY(m_clientHeight);
}

void GraphicView::SetWindow(double minX, double minY, double maxX, double maxY)
{
    m_windowMinX = minX;
    m_windowMinY = minY;
    m_windowMaxX = maxX;
    m_windowMaxY = maxY;
}

void GraphicView::FitScale()
{
    const double width = m_windowMaxX - m_windowMinX;
    const double height = m_windowMaxY - m_windowMinY;
    if (width == 0.0 || height == 0.0)
        return;
    // Margins that enclose no pixels (a control not laid out yet) would give
    // a scale of no or negative size.
    if (m_marginRight <= m_marginLeft || m_marginBottom <= m_marginTop)
        return;
    const double across = (m_marginRight - m_marginLeft) / width;
    const double down = (m_marginBottom - m_marginTop) / height;
    m_scale = 1.0 / std::min(across, down);
}

void GraphicView::Clear()
{
    m_drawing = std::make_unique<TDrawing>();
    ResetView(true);
    m_drawing->SetColor(ColorWhite, 1);
    m_drawing->SetLineStyle(PenSolid, 1, 1, true);
}

void GraphicView::disarm()
{
    m_panMode = false;
    m_zoomWindowMode = false;
    m_firstPointTaken = false;
    m_bandErased = true;
}

void GraphicView::ResetView(bool resetExtents)
{
    disarm();
    m_originX = 0.0;
    m_originY = 0.0;
    m_scale = 1.0;
    if (resetExtents)
        m_drawing->ResetExtents();
    m_horzDivisor = 1.0;
    m_vertDivisor = 1.0;
}

void GraphicView::SetDrawing(std::unique_ptr<TDrawing> drawing)
{
    m_drawing = std::move(drawing);
}

void GraphicView::RotateDrawing(double centreX, double centreY, double angle)
{
    TTransform t;
    t.Angle = angle;
    t.NewOriginX = t.OldOriginX = centreX;
    t.NewOriginY = t.OldOriginY = centreY;
    m_drawing = m_drawing->TransformedDrawing(t);
}

TPoint GraphicView::CursorReadout() const
{
    return { m_cursorX / m_horzDivisor, m_cursorY / m_vertDivisor };
}

void GraphicView::Redraw(int target, const TPaintContext& context)
{
    if (m_drawing->IsEmpty())
        return;
    UpdateViewEdges();
    TDrawing& drawing = *m_drawing;
    for (int i = 0; i < drawing.Count(); ++i) {
        TGObject& object = drawing.Item(i);
        if (!drawing.IsLayerVisible(object.Layer))
            continue;
        try {
            object.Draw(*this, target, context);
        } catch (const std::exception&) {
            RaiseError(
                "Error in Object ID=" + std::to_string(object.ObjectId) + " Handle=" + std::to_string(object.Handle));
        }
    }
}

void GraphicView::ZoomOut()
{
    SetMargins(0, 0, m_clientWidth, m_clientHeight);
    const double cx = WorldX(m_clientWidth / 2);
    const double cy = WorldY(m_clientHeight / 2);
    m_originX = 2 * m_originX - cx;
    m_originY = 2 * m_originY - cy;
    m_scale = 2 * m_scale;
    m_lastCommand = ViewCommand::ZoomOut;
}

void GraphicView::ZoomIn()
{
    SetMargins(0, 0, m_clientWidth, m_clientHeight);
    const double cx = WorldX(m_clientWidth / 2);
    const double cy = WorldY(m_clientHeight / 2);
    m_originX = (cx + m_originX) / 2;
    m_originY = (cy + m_originY) / 2;
    m_scale = m_scale / 2;
    m_lastCommand = ViewCommand::ZoomIn;
}

void GraphicView::FitAll()
{
    m_lastCommand = ViewCommand::FitAll;
    const TExtent& e = m_drawing->Extents();
    // Nothing visible has widened the extents yet: there is nothing to fit.
    if (!(e.MinX <= e.MaxX && e.MinY <= e.MaxY))
        return;
    SetMargins(1, 1, m_clientWidth - 1, m_clientHeight - 1);
    SetWindow(e.MinX, e.MinY, e.MaxX, e.MaxY);
    m_originX = e.MinX;
    m_originY = e.MinY;
    FitScale();
    // Centre the drawing: the window centre goes under the centre pixel.
    const int midX = (m_marginLeft + m_marginRight) / 2;
    const int midY = (m_marginTop + m_marginBottom) / 2;
    m_originX += (e.MinX + e.MaxX) / 2 - WorldX(midX);
    m_originY += (e.MinY + e.MaxY) / 2 - WorldY(midY);
}

void GraphicView::StartZoomWindow()
{
    disarm();
    m_zoomWindowMode = true;
    m_lastCommand = ViewCommand::ZoomWindow;
}

void GraphicView::StartPan()
{
    disarm();
    m_panMode = true;
    m_lastCommand = ViewCommand::Pan;
}

void GraphicView::ZoomWindow(TPixel p, TPixel q)
{
    m_windowMinX = WorldX(std::min(p.X, q.X));
    m_windowMaxX = WorldX(std::max(p.X, q.X));
    m_windowMaxY = WorldY(std::min(p.Y, q.Y));
    m_windowMinY = WorldY(std::max(p.Y, q.Y));
    m_originX = m_windowMinX;
    m_originY = m_windowMinY;
    SetMargins(0, 0, m_clientWidth, m_clientHeight);
    FitScale();
}

void GraphicView::Pan(TPixel from, TPixel to)
{
    m_originX += WorldX(from.X) - WorldX(to.X);
    m_originY += WorldY(from.Y) - WorldY(to.Y);
}

bool GraphicView::LeftButtonDown(int px, int py)
{
    m_cursorX = WorldX(px);
    m_cursorY = WorldY(py);
    if (!m_panMode && !m_zoomWindowMode)
        return false;
    if (!m_firstPointTaken) {
        m_firstPoint = { px, py };
        m_firstPointTaken = true;
        return false;
    }
    if (m_panMode)
        Pan(m_firstPoint, { px, py });
    else
        ZoomWindow(m_firstPoint, { px, py });
    disarm();
    return true;
}

TRubberBand GraphicView::MouseMove(int px, int py)
{
    m_cursorX = WorldX(px);
    m_cursorY = WorldY(py);
    TRubberBand band;
    if (!(m_panMode || m_zoomWindowMode) || !m_firstPointTaken)
        return band;
    band.Active = true;
    band.Rectangle = m_zoomWindowMode;
    band.EraseOld = !m_bandErased;
    band.First = m_firstPoint;
    band.OldEnd = m_bandEnd;
    band.NewEnd = { px, py };
    m_bandEnd = band.NewEnd;
    m_bandErased = false;
    return band;
}

bool GraphicView::RightButtonDown()
{
    if (m_panMode || m_zoomWindowMode) {
        disarm();
        return false;
    }
    switch (m_lastCommand) {
    case ViewCommand::ZoomOut:
        ZoomOut();
        return true;
    case ViewCommand::ZoomIn:
        ZoomIn();
        return true;
    case ViewCommand::Pan:
        StartPan();
        return false;
    case ViewCommand::ZoomWindow:
        StartZoomWindow();
        return false;
    case ViewCommand::FitAll:
        FitAll();
        return true;
    default:
        return false;
    }
}

void GraphicView::ExportDxf(const std::string& fileName)
{
    WriteDxfFile(*m_drawing, m_exportState, fileName);
}

} // namespace scour
