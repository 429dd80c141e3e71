#pragma once
// A drawing: an ordered display list of drawing objects in world coordinates,
// with the current colour, line style and justification (a colour or line
// style object is appended only when the state really changes), the world
// extents of everything on visible layers, the layer visibility, and the
// construction operations the section pictures use: lines and pen moves,
// polylines, justified texts, arrow leaders with a label and dimension lines
// sized from the plotting scale.
//
// The current justification is the drawing's own: every text it creates gets
// it, and no other drawing, view or painting changes it. So is the handle
// counter: the objects of a drawing are numbered 1, 2, ... in the order they
// are added, whatever other drawings are built or exported meanwhile.
//
// "Flags" arguments are one of the ByLayer* values of GraphicsTypes.h. With
// the annotation flag set, lines and arrows of an annotation go to the
// dimension layer (60) and its texts to the text layer (61), coloured by
// layer; with it clear everything goes to the given layer.

#include "graphics/Primitive.h"

#include <memory>
#include <string>
#include <vector>

namespace scour {

class TDrawing {
public:
    // Empty, extents reset, layers 0, 1, 60 and 61 visible.
    TDrawing();

    // MinX = MinY = 1e10, MaxX = MaxY = -1e10, so the first object sets them.
    void ResetExtents();
    const TExtent& Extents() const { return m_extents; }
    // Widens the extents by a box (used by the objects' UpdateExtents).
    void WidenExtents(const TExtent& box);
    void RaiseExtentMax(double minMaxX, double minMaxY);

    bool IsLayerVisible(int layer) const;
    void SetLayerVisible(int layer, bool visible);
    void CopyLayerVisibility(const TDrawing& other);

    // Appends a colour object when Color differs from the current colour or
    // Force is set.
    void SetColor(TColor color, int layer, bool force = false);
    // Appends a line style object when the style or width differs from the
    // current ones or Force is set.
    void SetLineStyle(std::uint8_t style, int width, int layer, bool force = false);
    // Always appends a justification object, which becomes the drawing's
    // current justification.
    void SetTextJustify(int justifyH, int justifyV, int layer);

    TLine& AddLine(int layer, std::uint8_t flags, double x1, double y1, double x2, double y2);
    void MoveTo(double x, double y);
    // A line from the current point to (X, Y), which becomes the current point.
    TLine& LineTo(int layer, std::uint8_t flags, double x, double y);
    TPolyLine& AddPolyline(TVertList vertices, int layer, std::uint8_t flags);
    // A text with the drawing's current justification; coloured by layer (on
    // the text layer) when Annotation is set.
    TText& AddText(
        const std::string& text, int layer, bool annotation, double angle, double height, double x, double y);
    // A text justified by Placement: -1 right middle, 0 centre bottom, 1 left
    // middle, 2 centre middle. The justification is set back afterwards.
    TText& AddJustifiedText(const std::string& text, int placement, bool annotation, int layer, double angle,
        double height, double x, double y);
    TArrow& AddArrow(int layer, std::uint8_t flags, double angle, double size, double x, double y);
    // Lines P1-P2 and P2-P3 and an arrowhead at P1 pointing away from P2.
    void AddArrowLeader(int layer, std::uint8_t flags, double size, TPoint p1, TPoint p2, TPoint p3);
    // A leader from the arrow point P1 through the knee P2 to P3 labelled
    // Text at height F x S, where S is the world length of one plotted inch.
    void AddLeader(
        const std::string& text, bool annotation, int layer, double s, double f, TPoint p1, TPoint p2, TPoint p3);
    // Dimension of the x distance of P1 and P2, its line at height Y. Text
    // height |F| x S (DefaultTextHeight x S for |F| < 1e-4); arrows and text
    // go outside when the text is longer than the distance or F <= 0.
    void AddHorizontalDimension(
        const std::string& text, bool annotation, int layer, double s, double f, double y, TPoint p1, TPoint p2);
    // The same along y, its line at X, the text turned 90 degrees.
    void AddVerticalDimension(
        const std::string& text, bool annotation, int layer, double s, double f, double x, TPoint p1, TPoint p2);
    // An equilateral triangle of side Size, apex up, centred on (X, Y).
    TTriangle& AddTriangle(int layer, std::uint8_t flags, double size, double x, double y);

    // World length of Text at Height in the drawing font.
    static double TextLength(const std::string& text, double height);

    // Appends an object, giving it the drawing's next handle and widening the
    // extents by it; a justification object becomes the current
    // justification.
    TGObject& Add(std::unique_ptr<TGObject> object);

    // A new drawing with the same layer visibility holding TransformedCopy of
    // every object, in order, on its own layer and with its own flags.
    std::unique_ptr<TDrawing> TransformedDrawing(const TTransform& t) const;

    int Count() const { return static_cast<int>(m_objects.size()); }
    bool IsEmpty() const { return m_objects.empty(); }
    TGObject& Item(int i) { return *m_objects[static_cast<std::size_t>(i)]; }
    const TGObject& Item(int i) const { return *m_objects[static_cast<std::size_t>(i)]; }

    double CurX() const { return m_curX; }
    double CurY() const { return m_curY; }
    TColor CurColor() const { return m_curColor; }
    std::uint8_t CurStyle() const { return m_curStyle; }
    int CurWidth() const { return m_curWidth; }
    // The justification of the next text: 0, 3 (left, top) until a
    // justification object is appended.
    int CurJustifyH() const { return m_curJustifyH; }
    int CurJustifyV() const { return m_curJustifyV; }

private:
    void addDimension(const std::string& text, bool annotation, int layer, double s, double f, double position,
        TPoint p1, TPoint p2, bool vertical);
    std::vector<std::unique_ptr<TGObject>> m_objects;
    TExtent m_extents;
    bool m_layerVisible[256] = {};
    int m_curJustifyH = 0;
    int m_curJustifyV = 3;
    std::uint8_t m_curStyle = PenSolid;
    int m_curWidth = 1;
    TColor m_curColor = 0;
    std::int32_t m_lastHandle = 0;
    double m_curX = 0.0;
    double m_curY = 0.0;
};

} // namespace scour
