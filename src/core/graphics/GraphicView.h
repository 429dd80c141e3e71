#pragma once
// The drawing panel without its widget: the drawing it shows, the
// world-to-pixel mapping, the view commands (zoom out and in "two times",
// zoom window, pan, fit all, right-click repeat), the cursor readout, the
// rendering of the drawing onto canvases and the DXF export state.
//
// The widget owns one of these, gives it its client size and canvases, turns
// mouse events into calls, and after a command that changes the view erases
// its off-screen image, calls Redraw(0) and repaints. Cursor shapes and
// rubber-band drawing stay in the widget; MouseMove says what band to draw.
//
// Mapping, with Scale s (world units per pixel), origin (x0, y0) and margins
// (l, t, r, b) in pixels:
//   world x of column px = (px - l) s + x0     world y of row py = (b - py - t) s + y0
//   column of world x = round((x - x0)/s) + l  row of world y = round(b - (y - y0)/s) - t
// rounding to the nearest integer, ties to even.

#include "graphics/GDrawing.h"

#include <memory>
#include <string>

namespace scour {

class Canvas;

// DXF export state: line type number, pen width and colour index of the
// entities written next. It starts at (1, 0.0, 7) and persists from one
// export to the next.
struct TDxfExportState {
    int ExportLineType = 1;
    double ExportWidth = 0.0;
    int ExportColorIndex = 7;
};

// The last view command, repeated by a right click.
enum class ViewCommand { None = 0, ZoomOut = 1, ZoomIn = 2, Pan = 3, ZoomWindow = 4, FitAll = 5 };

// What a mouse move over an armed two-click command shows: a line (pan) or a
// rectangle (zoom window) from First to NewEnd, drawn in exclusive-or mode
// after drawing the previous band (to OldEnd) again when EraseOld is set.
struct TRubberBand {
    bool Active = false;
    bool Rectangle = false;
    bool EraseOld = false;
    TPixel First;
    TPixel OldEnd;
    TPixel NewEnd;
};

class GraphicView {
public:
    // An empty drawing; origin (0, 0), Scale 1, a client of 50 by 50 pixels.
    explicit GraphicView(int clientWidth = 50, int clientHeight = 50);

    void SetClientSize(int width, int height);
    int ClientWidth() const { return m_clientWidth; }
    int ClientHeight() const { return m_clientHeight; }

    TDrawing& Drawing() { return *m_drawing; }
    const TDrawing& Drawing() const { return *m_drawing; }

    // ---- Mapping ---------------------------------------------------------
    double WorldX(int px) const;
    double WorldY(int py) const;
    // Rounded; the rounded offset is kept within +-2^30 so that far-off
    // points stay representable.
    int PixelX(double x) const;
    int PixelY(double y) const;
    TPixel ToPixel(double x, double y) const { return { PixelX(x), PixelY(y) }; }
    double Scale() const { return m_scale; }
    double OriginX() const { return m_originX; }
    double OriginY() const { return m_originY; }
    void SetOrigin(double x, double y);
    void SetScale(double scale) { m_scale = scale; }
    void SetMargins(int left, int top, int right, int bottom);
    int MarginLeft() const { return m_marginLeft; }
    int MarginTop() const { return m_marginTop; }
    int MarginRight() const { return m_marginRight; }
    int MarginBottom() const { return m_marginBottom; }
    // The world rectangle of the client area at the last redraw (culling).
    double ViewLeft() const { return m_viewLeft; }
    double ViewTop() const { return m_viewTop; }
    double ViewRight() const { return m_viewRight; }
    double ViewBottom() const { return m_viewBottom; }
    void UpdateViewEdges();
    // Sets the window to fit and fits the scale to it within the margins; a
    // window of no width or height, or margins enclosing no pixels, leave
    // the scale as it is.
    void SetWindow(double minX, double minY, double maxX, double maxY);
    void FitScale();

    // ---- Drawing and view state ----------------------------------------
    // A new empty drawing and view, then a white colour and a forced solid
    // 1-pixel line style on layer 1: the start of every module picture.
    void Clear();
    void ResetView(bool resetExtents);
    // Replaces the drawing (the view keeps its mapping).
    void SetDrawing(std::unique_ptr<TDrawing> drawing);
    // Replaces the drawing by a copy turned by Angle degrees about the centre.
    void RotateDrawing(double centreX, double centreY, double angle);
    void SetVertDivisor(double value) { m_vertDivisor = value; }
    // The vertical exaggeration of the picture drawn in this view (1 when
    // none): what its plot header states.
    double VertDivisor() const { return m_vertDivisor; }
    void SetHorzDivisor(double value) { m_horzDivisor = value; }
    // Cursor position divided by the divisors: true station and elevation
    // when the picture is drawn with an exaggerated vertical scale.
    TPoint CursorReadout() const;
    double CursorX() const { return m_cursorX; }
    double CursorY() const { return m_cursorY; }

    // ---- Rendering -------------------------------------------------------
    // Target 0 is the drawing canvas (the off-screen image, or the printer
    // page during a plot), target 1 the screen canvas. Not owned.
    void SetDrawCanvas(Canvas* canvas) { m_drawCanvas = canvas; }
    void SetScreenCanvas(Canvas* canvas) { m_screenCanvas = canvas; }
    Canvas* DrawCanvas() const { return m_drawCanvas; }
    Canvas* TargetCanvas(int target) const { return target == 1 ? m_screenCanvas : m_drawCanvas; }
    // Paints every object on a visible layer in list order, for Context (the
    // screen in colour on black unless given); nothing for an empty drawing.
    // An object that fails stops the redraw with "Error in Object ID=" +
    // kind + " Handle=" + handle.
    void Redraw(int target = 0, const TPaintContext& context = {});

    // ---- View commands ---------------------------------------------------
    // Each changes the mapping only; the widget redraws afterwards.
    void ZoomOut();
    void ZoomIn();
    void FitAll();
    void StartZoomWindow();
    void StartPan();
    void ZoomWindow(TPixel p, TPixel q);
    void Pan(TPixel from, TPixel to);
    ViewCommand LastCommand() const { return m_lastCommand; }
    bool PanMode() const { return m_panMode; }
    bool ZoomWindowMode() const { return m_zoomWindowMode; }
    bool FirstPointTaken() const { return m_firstPointTaken; }

    // ---- Mouse -----------------------------------------------------------
    // Records the cursor; takes the first point of an armed command or runs
    // it on the second. True when the view changed (the widget redraws).
    bool LeftButtonDown(int px, int py);
    TRubberBand MouseMove(int px, int py);
    // Disarms an armed command, else repeats the last command. True when
    // the view changed.
    bool RightButtonDown();

    // ---- DXF -------------------------------------------------------------
    TDxfExportState& ExportState() { return m_exportState; }
    // Writes the drawing as a DXF file (see DxfWriter.h).
    void ExportDxf(const std::string& fileName);

private:
    void disarm();

    std::unique_ptr<TDrawing> m_drawing;
    Canvas* m_drawCanvas = nullptr;
    Canvas* m_screenCanvas = nullptr;
    int m_clientWidth = 50;
    int m_clientHeight = 50;
    double m_originX = 0.0;
    double m_originY = 0.0;
    double m_scale = 1.0;
    double m_windowMinX = 0.0, m_windowMinY = 0.0, m_windowMaxX = 0.0, m_windowMaxY = 0.0;
    int m_marginLeft = 0, m_marginTop = 0, m_marginRight = 50, m_marginBottom = 50;
    double m_viewLeft = 0.0, m_viewTop = 0.0, m_viewRight = 0.0, m_viewBottom = 0.0;
    double m_cursorX = 0.0;
    double m_cursorY = 0.0;
    double m_horzDivisor = 1.0;
    double m_vertDivisor = 1.0;
    TDxfExportState m_exportState;
    ViewCommand m_lastCommand = ViewCommand::None;
    bool m_panMode = false;
    bool m_zoomWindowMode = false;
    bool m_firstPointTaken = false;
    TPixel m_firstPoint;
    TPixel m_bandEnd;
    bool m_bandErased = true;
};

} // namespace scour
