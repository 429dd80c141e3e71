#pragma once
// Painting rules shared by the drawing objects (internal to the graphics
// library): by-layer colour and style, clipping to the view, and lines drawn
// with patterned pens wider than one pixel, which the canvas cannot dash.

#include "graphics/Canvas.h"
#include "graphics/PaintContext.h"
#include "support/Geometry.h"

#include <optional>
#include <vector>

namespace scour {

class GraphicView;
class TGObject;

// The pen a primitive paints with: Pen after the by-layer colour and style
// rules of Object on the context's background, black in a monochrome
// context.
TCanvasPen ByLayerPen(const TGObject& object, TCanvasPen pen, const TPaintContext& context);
// The font colour of a text, by the same rules (unnamed layers keep it).
TColor ByLayerFontColor(const TGObject& object, TColor color, const TPaintContext& context);

// The box meets the view rectangle within 1e-4.
bool MeetsView(const GraphicView& view, double minX, double minY, double maxX, double maxY);
// The box lies wholly inside the view rectangle.
bool InsideView(const GraphicView& view, double minX, double minY, double maxX, double maxY);
// The part of the segment inside the view. Throws "Error in
// ClipLineBoundary, intersection points exceed 2".
TSegment ClipLineBoundary(const GraphicView& view, TPoint a, TPoint b);

// Walks a dash pattern along pixel paths with a solid pen: '-' a dash and
// '.' a dot drawn, ' ' a gap, of DashLength, DotLength and GapLength times
// the pixel ratio of the painting. The pattern carries on from one path to
// the next.
class PatternWalker {
public:
    PatternWalker(Canvas& canvas, std::uint8_t style, int pixelRatio);
    // Restores the canvas pen style.
    ~PatternWalker();
    void Walk(const TPixel* points, std::size_t count);

private:
    double lengthOf(char c) const;
    void nextChar();

    Canvas& m_canvas;
    std::uint8_t m_style;
    int m_pixelRatio;
    const char* m_pattern;
    std::size_t m_index = 0;
    double m_remaining = 0.0;
    bool m_usable = true;
};

// Paints world segments the way lines and polylines are painted: a segment
// inside the view (or every segment when Direct is set, for layer 0) joins
// the current connected path; another one is clipped to the view and drawn
// on its own. Segments whose box misses the view are skipped when Cull is
// set.
class SegmentPainter {
public:
    SegmentPainter(const GraphicView& view, Canvas& canvas, bool direct, const TPaintContext& context);
    void Segment(TPoint a, TPoint b, bool cull);
    // Draws what is pending. With SetEndPixel, a single direct line also
    // gets its end pixel.
    void Finish(bool setEndPixel = false);

private:
    void drawRun(bool setEndPixel);

    const GraphicView& m_view;
    Canvas& m_canvas;
    bool m_direct;
    std::vector<TPixel>& m_run;
    bool m_runIsClipped = false;
    std::optional<PatternWalker> m_walker;
};

} // namespace scour
