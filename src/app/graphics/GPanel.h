#pragma once
// TGPanel: the drawing panel of the abutment and culvert windows. It shows
// the drawing of its view (scour::GraphicView: the drawing, the mapping and
// the view commands) and lets the user zoom and pan it with the mouse.
//
// The drawing is rendered into an off-screen image (the "bitmap") only when
// the view changes; a repaint of the control copies that image and never
// renders the drawing again, so uncovering the window costs nothing. Rubber
// bands of the two-click commands are drawn over the copy in exclusive-or
// mode. A right click repeats the last view command, or disarms an armed
// two-click command.
//
// Errors of a view command (a failing drawing object) are shown in the
// program's error box; the cursor is restored in every case.

#include "graphics/GraphicView.h"
#include "graphics/QtCanvas.h"
#include "printing/PreviewPlace.h"

#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtWidgets/QWidget>

#include <functional>

class QPainter;

class TGPanel : public QWidget {
    Q_OBJECT
public:
    explicit TGPanel(QWidget* parent = nullptr);
    ~TGPanel() override;

    scour::GraphicView& view() { return m_view; }
    const scour::GraphicView& view() const { return m_view; }
    scour::TDrawing& Drawing() { return m_view.Drawing(); }

    QColor BGColor() const { return m_bgColor; }
    void SetBGColor(const QColor& color);
    // What the screen is painted for: in colour, one pixel per pixel, on the
    // panel's background. A plot paints with a context of its own.
    scour::TPaintContext screenContext() const;

    // ---- Drawing ---------------------------------------------------------
    // A new empty drawing and view: every module picture starts with it.
    void Clear();
    // Clear, and the screen shows the empty background (a new project).
    void ClearAndErase();
    void ResetView(bool resetExtents) { m_view.ResetView(resetExtents); }
    void SetVertDivisor(double value) { m_view.SetVertDivisor(value); }
    // Renders the drawing onto the drawing canvas (target 0: the bitmap, or
    // the page while a plot renders) or the control (target 1). Throws the
    // "Error in Object ID=" error of a failing object.
    void Redraw(int target = 0);
    void EraseBitmap();
    void RotateDrawing(double centreX, double centreY, double angle) { m_view.RotateDrawing(centreX, centreY, angle); }
    // Throws scour::Error when the file cannot be written.
    void ExportDxf(const QString& fileName);

    // ---- View commands (each ends with a redraw and a repaint) -----------
    void ZoomOut();
    void ZoomIn();
    void FitAll();
    void StartZoomWindow();
    void StartPan();

    // Erases the image, renders the drawing and repaints (after the view
    // or the drawing was changed directly).
    void showView();
    // Takes the control's size into the view (a hidden page may not have
    // delivered its resize event yet).
    void updateClientSize();

    // ---- Cursor readout -------------------------------------------------
    scour::TPoint CursorReadout() const { return m_view.CursorReadout(); }
    // "  Sta.= " + station + "   EL.= " + elevation, both with 2 decimals.
    QString readoutText() const;

    // ---- Plot ------------------------------------------------------------
    // The "Plot info" dialog, then the drawing in black on a page of the
    // page printer at the chosen paper scale, optionally turned about the
    // world point at the centre of the screen, shown in the print preview.
    // The header names the file, the scale, the rotation and ExtraText.
    // Cancel plots nothing. Throws scour::Error when the scale or angle is
    // not a number or the rendering fails; the drawing and the mapping are
    // restored in every case. The plot paints black with pens widened to the
    // printer's pixels through a context of its own: the screen keeps its
    // colours whatever way the plot ends.
    void Plot(const QString& fileName, const QString& extraText, QPageLayout::Orientation orientation, bool showHeader,
        bool singleScale);
    void PlotWithHeader(const QString& fileName, const QString& extraText, QPageLayout::Orientation orientation)
    {
        Plot(fileName, extraText, orientation, true, false);
    }
    // Renders the drawing onto Page (PageWidth by PageHeight pixels at
    // PixelsPerInch) at the paper scale InchScale (world units per inch),
    // the world point at the centre of the control at the centre of the
    // page, painted for Context. The mapping of the screen is restored
    // afterwards. Throws "Error in Object ID=" + kind for a failing object.
    void RenderForPlot(QPainter& page, int pageHeight, int pageWidth, double inchScale, double pixelsPerInch,
        const scour::TPaintContext& context);

    // The print preview plots are shown in: the window's, handed in when the
    // panel is placed in it; a panel alone has its own.
    void setPreviewPlace(PreviewPlace place) { m_preview = std::move(place); }
    TPreviewPlace& previewPlace() const { return *m_preview; }

    // The off-screen image and how many times the drawing was rendered into
    // it (tests check that a repaint does not render).
    const QImage& bitmap() const { return m_bitmap; }
    int renderCount() const { return m_renderCount; }
    // The rubber band on the screen, if any.
    const scour::TRubberBand& rubberBand() const { return m_band; }

signals:
    // The cursor moved over the panel (its world position is taken).
    void cursorMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Runs a command that changed the view: hourglass, erase, redraw,
    // repaint; an error goes to the error box.
    void refresh(const std::function<void()>& change);
    void ensureBitmapSize();
    // An image of LogicalSize pixels at Ratio device pixels per pixel.
    static QImage backBuffer(const QSize& logicalSize, qreal ratio);
    void updateArmedCursor();
    QRect bandRect(scour::TPixel a, scour::TPixel b) const;
    void hideBand();

    scour::GraphicView m_view;
    QImage m_bitmap;
    QtCanvas m_drawCanvas;
    QColor m_bgColor = Qt::black;
    QSize m_renderedSize; // the client size the bitmap was last rendered for
    int m_renderCount = 0;
    bool m_redrawPending = false;
    scour::TRubberBand m_band;
    PreviewPlace m_preview = std::make_shared<TPreviewPlace>();
};
