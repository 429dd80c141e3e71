#include "graphics/GPanel.h"

#include "shell/MessageBox.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>

using scour::TPixel;

namespace {

// The hourglass while a view command runs, the previous cursor afterwards,
// also when the command fails.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

scour::TColor coreColor(const QColor& c)
{
    return scour::MakeColor(c.red(), c.green(), c.blue());
}

} // namespace

TGPanel::TGPanel(QWidget* parent)
    : QWidget(parent)
    , m_view(50, 50)
{
    setObjectName("GPanel1");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMinimumSize(50, 50);
    // The image is as large as the screen, so that resizing the control
    // normally needs no new one; it has the screen's device pixels (two per
    // pixel on a 200 % screen), so the drawing is as sharp as the screen.
    QSize size(1280, 1024);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.expandedTo(screen->size());
    m_bitmap = backBuffer(size, devicePixelRatioF());
    m_bitmap.fill(m_bgColor);
    // The pen contrasts with the background.
    m_drawCanvas.SetPenColor(m_bgColor == Qt::white ? scour::ColorBlack : scour::ColorWhite);
    m_view.SetDrawCanvas(&m_drawCanvas);
    m_view.ResetView(true);
}

TGPanel::~TGPanel()
{
    m_view.SetDrawCanvas(nullptr);
}

void TGPanel::updateClientSize()
{
    if (m_view.ClientWidth() != width() || m_view.ClientHeight() != height())
        m_view.SetClientSize(width(), height());
    ensureBitmapSize();
}

QImage TGPanel::backBuffer(const QSize& logicalSize, qreal ratio)
{
    QImage image((QSizeF(logicalSize) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

void TGPanel::ensureBitmapSize()
{
    const qreal ratio = devicePixelRatioF();
    const QSize logical = m_bitmap.deviceIndependentSize().toSize();
    if (logical.width() >= width() && logical.height() >= height() && m_bitmap.devicePixelRatio() == ratio)
        return;
    // A control larger than the screen it was created on, or moved to a
    // screen of another pixel ratio: a new image, the picture redrawn on it.
    QImage larger = backBuffer(logical.expandedTo(size()), ratio);
    larger.fill(m_bgColor);
    if (m_bitmap.devicePixelRatio() == ratio) {
        QPainter p(&larger);
        p.drawImage(0, 0, m_bitmap);
    }
    m_bitmap = std::move(larger);
}

void TGPanel::SetBGColor(const QColor& color)
{
    if (color == m_bgColor)
        return;
    m_bgColor = color;
    refresh([] {});
}

scour::TPaintContext TGPanel::screenContext() const
{
    scour::TPaintContext context;
    context.Background = coreColor(m_bgColor);
    return context;
}

void TGPanel::Clear()
{
    m_view.Clear();
    hideBand();
    updateArmedCursor();
}

void TGPanel::ClearAndErase()
{
    Clear();
    EraseBitmap();
    update();
}

void TGPanel::EraseBitmap()
{
    m_bitmap.fill(m_bgColor);
}

void TGPanel::Redraw(int target)
{
    // The control is painted through the image as well: a Qt widget paints
    // only when it is asked to, and the image is what it shows.
    Q_UNUSED(target);
    updateClientSize();
    if (m_view.DrawCanvas() != &m_drawCanvas) {
        // A plot has put its page in place: render there.
        m_view.Redraw(0, screenContext());
        return;
    }
    QPainter painter(&m_bitmap);
    m_drawCanvas.setPainter(&painter);
    ++m_renderCount;
    m_renderedSize = size();
    try {
        m_view.Redraw(0, screenContext());
    } catch (...) {
        m_drawCanvas.setPainter(nullptr);
        throw;
    }
    m_drawCanvas.setPainter(nullptr);
}

void TGPanel::refresh(const std::function<void()>& change)
{
    BusyCursor busy;
    hideBand();
    try {
        updateClientSize();
        change();
        EraseBitmap();
        Redraw(0);
    } catch (const std::exception& e) {
        Messages::showError(this, QString::fromStdString(e.what()));
    }
    updateArmedCursor();
    update();
}

void TGPanel::showView()
{
    refresh([] {});
}

void TGPanel::ZoomOut()
{
    refresh([this] { m_view.ZoomOut(); });
}

void TGPanel::ZoomIn()
{
    refresh([this] { m_view.ZoomIn(); });
}

void TGPanel::FitAll()
{
    refresh([this] { m_view.FitAll(); });
}

void TGPanel::StartZoomWindow()
{
    hideBand();
    m_view.StartZoomWindow();
    updateArmedCursor();
}

void TGPanel::StartPan()
{
    hideBand();
    m_view.StartPan();
    updateArmedCursor();
}

void TGPanel::updateArmedCursor()
{
    if (m_view.PanMode() || m_view.ZoomWindowMode())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TGPanel::ExportDxf(const QString& fileName)
{
    BusyCursor busy;
    m_view.ExportDxf(fileName.toStdString());
}

QString TGPanel::readoutText() const
{
    const scour::TPoint p = m_view.CursorReadout();
    return QString::fromStdString(
        "  Sta.= " + scour::FormatNumber(10, 2, p.X) + "   EL.= " + scour::FormatNumber(10, 2, p.Y));
}

void TGPanel::RenderForPlot(QPainter& page, int pageHeight, int pageWidth, double inchScale, double pixelsPerInch,
    const scour::TPaintContext& context)
{
    updateClientSize();
    // The world point at the centre of the control goes to the centre of
    // the page.
    const double centreX = m_view.WorldX(m_view.ClientWidth() / 2);
    const double centreY = m_view.WorldY(m_view.ClientHeight() / 2);
    struct Saved {
        int left, top, right, bottom, width, height;
        double originX, originY, scale;
    } const saved { m_view.MarginLeft(), m_view.MarginTop(), m_view.MarginRight(), m_view.MarginBottom(),
        m_view.ClientWidth(), m_view.ClientHeight(), m_view.OriginX(), m_view.OriginY(), m_view.Scale() };
    QtCanvas pageCanvas(&page);
    pageCanvas.SetPenColor(scour::ColorBlack);
    pageCanvas.SetFontColor(scour::ColorBlack);
    auto restore = [&] {
        m_view.SetDrawCanvas(&m_drawCanvas);
        m_view.SetMargins(saved.left, saved.top, saved.right, saved.bottom);
        m_view.SetClientSize(saved.width, saved.height);
        m_view.SetOrigin(saved.originX, saved.originY);
        m_view.SetScale(saved.scale);
        m_view.UpdateViewEdges();
    };
    BusyCursor busy;
    try {
        const double s = inchScale / pixelsPerInch;
        m_view.SetMargins(0, 0, pageWidth, pageHeight);
        m_view.SetClientSize(pageWidth, pageHeight);
        m_view.SetScale(s);
        m_view.SetOrigin(centreX - (pageWidth / 2) * s, centreY - (pageHeight - pageHeight / 2) * s);
        m_view.SetDrawCanvas(&pageCanvas);
        m_view.Redraw(0, context);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// ---- Painting ---------------------------------------------------------------

void TGPanel::paintEvent(QPaintEvent* event)
{
    // Moved to a screen of another pixel ratio: the picture is rendered
    // again at the new ratio before it is shown.
    if (m_bitmap.devicePixelRatio() != devicePixelRatioF()) {
        ensureBitmapSize();
        if (!m_view.Drawing().IsEmpty())
            Redraw(0);
    }
    QPainter painter(this);
    const QRect r = event->rect();
    // The image holds device pixels: its part behind the rectangle.
    const qreal ratio = m_bitmap.devicePixelRatio();
    painter.drawImage(QRectF(r), m_bitmap, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    if (!m_band.Active)
        return;
    // The band inverts what it covers, as a white exclusive-or pen does.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    const QPoint a(m_band.First.X, m_band.First.Y), b(m_band.NewEnd.X, m_band.NewEnd.Y);
    if (m_band.Rectangle)
        painter.drawRect(QRect(a, b).normalized());
    else
        painter.drawLine(a, b);
}

void TGPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateClientSize();
    // Objects beyond the area rendered last were culled: render again once
    // the control has grown past it (the image itself is kept).
    if (m_view.Drawing().IsEmpty() || m_redrawPending)
        return;
    if (width() <= m_renderedSize.width() && height() <= m_renderedSize.height())
        return;
    m_redrawPending = true;
    QTimer::singleShot(0, this, [this] {
        m_redrawPending = false;
        refresh([] {});
    });
}

QRect TGPanel::bandRect(TPixel a, TPixel b) const
{
    return QRect(QPoint(a.X, a.Y), QPoint(b.X, b.Y)).normalized().adjusted(-1, -1, 2, 2);
}

void TGPanel::hideBand()
{
    if (!m_band.Active)
        return;
    update(bandRect(m_band.First, m_band.NewEnd));
    m_band = {};
}

void TGPanel::mousePressEvent(QMouseEvent* event)
{
    updateClientSize();
    const QPoint p = event->position().toPoint();
    bool changed = false;
    if (event->button() == Qt::LeftButton) {
        changed = m_view.LeftButtonDown(p.x(), p.y());
    } else if (event->button() == Qt::RightButton) {
        hideBand();
        changed = m_view.RightButtonDown();
    }
    if (changed)
        refresh([] {}); // the view has changed: render it
    else
        updateArmedCursor();
    QWidget::mousePressEvent(event);
}

void TGPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const scour::TRubberBand band = m_view.MouseMove(p.x(), p.y());
    if (band.Active) {
        QRect dirty = bandRect(band.First, band.NewEnd);
        if (m_band.Active)
            dirty |= bandRect(m_band.First, m_band.NewEnd);
        m_band = band;
        update(dirty);
    }
    emit cursorMoved();
    QWidget::mouseMoveEvent(event);
}
