#pragma once
// The drawing objects: geometric primitives (lines, polylines, texts,
// arrowheads, triangles) and the state objects: colour and line style, which
// act on everything painted or exported after them, and text justification,
// which the drawing gives the texts it creates after it.
//
// Coordinates are world units: x to the right, y upwards. A drawing object
// belongs to one layer (0..255); the drawing says which layers are visible.
// Objects are created and appended by TDrawing, which widens its extents by
// each one.

#include "graphics/GraphicsTypes.h"
#include "graphics/PaintContext.h"
#include "support/Geometry.h"
#include "support/VertList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace scour {

class Canvas;
class DxfWriter;
class GraphicView;
class TDrawing;
struct TDxfContext;

// The mapping of TransformedCopy: every defining point p becomes
// NewOrigin + R(Angle)(ScaleX (p.x - OldOrigin.x), ScaleY (p.y - OldOrigin.y)),
// R a counterclockwise turn by Angle degrees.
struct TTransform {
    double Angle = 0.0;
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    double NewOriginX = 0.0;
    double NewOriginY = 0.0;
    double OldOriginX = 0.0;
    double OldOriginY = 0.0;

    TPoint Apply(double x, double y) const;
};

class TGObject {
public:
    virtual ~TGObject() = default;
    TGObject(const TGObject&) = delete;
    TGObject& operator=(const TGObject&) = delete;

    std::uint8_t Flags = 0;
    std::uint8_t ObjectId = 0;
    std::uint8_t Layer = 0;
    std::int32_t Handle = 0; // given by the drawing the object is added to
    TExtent Extent; // own box, set by UpdateExtents

    bool ColorByLayer() const { return (Flags & ColorByLayerFlag) != 0; }
    bool StyleByLayer() const { return (Flags & StyleByLayerFlag) != 0; }
    bool IsStateObject() const { return (Flags & StateObjectFlag) != 0; }

    // Paint entry point: PaintOnPanel.
    virtual void Draw(const GraphicView& view, int target, const TPaintContext& context);
    // DXF entry point: writes the entity when the object's layer is visible
    // in the drawing being exported, or for a state object, with the export
    // state in force. State objects change that state instead.
    virtual void ExportDxf(TDxfContext& context) const;
    // A new object of the same kind moved by the transform, on Layer (0 keeps
    // the object's own layer) with the given by-layer flags.
    virtual std::unique_ptr<TGObject> TransformedCopy(
        int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const = 0;
    // Stores the object's own Extent and widens the drawing's extents by it
    // when the object's layer is visible in that drawing.
    virtual void UpdateExtents(TDrawing& drawing);
    // Skips an object on a hidden layer, or one off layer 0 whose Extent does
    // not meet the view rectangle (tolerance 1e-4); else paints on the canvas
    // of the target (0 the drawing canvas, 1 the screen canvas).
    virtual void PaintOnPanel(const GraphicView& view, int target, const TPaintContext& context);
    // Paints with the canvas pen and font; restores what it changes.
    virtual void Paint(const GraphicView& view, Canvas& canvas, const TPaintContext& context);
    virtual void WriteDxfEntity(DxfWriter& out, int lineType, double width, int colorIndex) const;

protected:
    TGObject(std::uint8_t objectId, int layer, std::uint8_t flags);
    // The object's own box (state objects have none).
    virtual TExtent OwnExtent() const { return {}; }
    int copyLayer(int layer) const { return layer == 0 ? Layer : layer; }
};

// An object with an anchor point.
class TGObjectR : public TGObject {
public:
    double X = 0.0;
    double Y = 0.0;

protected:
    TGObjectR(std::uint8_t objectId, int layer, std::uint8_t flags, double x, double y);
};

class TLine : public TGObjectR {
public:
    TLine(int layer, std::uint8_t flags, double x1, double y1, double x2, double y2);
    double X2 = 0.0;
    double Y2 = 0.0;

    std::unique_ptr<TGObject> TransformedCopy(
        int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const override;
    // Also keeps a vertical or horizontal line (within 1e-4) 0.1 wide in the
    // drawing's extents, so that fitting the view to it stays finite.
    void UpdateExtents(TDrawing& drawing) override;
    void Paint(const GraphicView& view, Canvas& canvas, const TPaintContext& context) override;
    void WriteDxfEntity(DxfWriter& out, int lineType, double width, int colorIndex) const override;

protected:
    TExtent OwnExtent() const override;
};

class TPolyLine : public TGObject {
public:
    TPolyLine(TVertList vertices, int layer, std::uint8_t flags);
    TVertList Vertices;

    std::unique_ptr<TGObject> TransformedCopy(
        int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const override;
    void UpdateExtents(TDrawing& drawing) override;
    void Paint(const GraphicView& view, Canvas& canvas, const TPaintContext& context) override;
    void WriteDxfEntity(DxfWriter& out, int lineType, double width, int colorIndex) const override;

protected:
    TExtent OwnExtent() const override;
};

class TText : public TGObjectR {
public:
    // Height below 0.001 becomes 1.6; a negative angle has 360 added. The
    // justification is the one the text is created with (TDrawing::AddText
    // gives the drawing's current one) and stays the text's own.
    TText(const std::string& text, int layer, std::uint8_t flags, double angle, double height, double x, double y,
        int justifyH, int justifyV);
    std::string Text;
    double Height = 0.0;
    double Length = 0.0; // world length: Height x the text width ratio
    double WidthFactor = 0.75;
    double Angle = 0.0; // degrees
    double CornerX = 0.0; // upper-left corner of the text box at the last paint
    double CornerY = 0.0;
    std::uint8_t JustifyH = 0; // 0 left, 1 centre, 2 right
    std::uint8_t JustifyV = 3; // 0 or 1 bottom, 2 middle, 3 top

    // The upper-left corner of the text cell for a painted character height
    // (world units); None for justification codes outside the table.
    std::optional<TPoint> CornerFor(double paintedHeight) const;

    std::unique_ptr<TGObject> TransformedCopy(
        int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const override;
    void Paint(const GraphicView& view, Canvas& canvas, const TPaintContext& context) override;
    void WriteDxfEntity(DxfWriter& out, int lineType, double width, int colorIndex) const override;

protected:
    TExtent OwnExtent() const override;
};

class TArrow : public TGObjectR {
public:
    // An arrowhead with its tip at (X, Y) pointing towards Angle degrees.
    TArrow(int layer, std::uint8_t flags, double angle, double size, double x, double y);
    double Size = 0.0;
    double Angle = 0.0;

    // The two base corners: tip + R(Angle)(-Size, +-0.167 Size).
    TPoint BasePoint(int side) const;

    std::unique_ptr<TGObject> TransformedCopy(
        int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const override;
    void Paint(const GraphicView& view, Canvas& canvas, const TPaintContext& context) override;
    void WriteDxfEntity(DxfWriter& out, int lineType, double width, int colorIndex) const override;

protected:
    TExtent OwnExtent() const override;
};

class TTriangle : public TGObject {
public:
    TTriangle(int layer, std::uint8_t flags, TPoint a, TPoint b, TPoint c);
    TPoint Vertex[3];

    std::unique_ptr<TGObject> TransformedCopy(
        int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const override;
    void Paint(const GraphicView& view, Canvas& canvas, const TPaintContext& context) override;
    void WriteDxfEntity(DxfWriter& out, int lineType, double width, int colorIndex) const override;

protected:
    TExtent OwnExtent() const override;
};

// ---- State objects ----------------------------------------------------------

class TColorObj : public TGObject {
public:
    TColorObj(TColor color, int layer);
    TColor Color = 0;

    std::unique_ptr<TGObject> TransformedCopy(
        int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const override;
    void UpdateExtents(TDrawing&) override { }
    // Sets the pen and font colour (skipped in a monochrome context).
    void PaintOnPanel(const GraphicView& view, int target, const TPaintContext& context) override;
    // Sets the export colour index.
    void ExportDxf(TDxfContext& context) const override;
};

class TLineStyle : public TGObject {
public:
    TLineStyle(std::uint8_t style, int width, int layer);
    std::uint8_t Style = PenSolid;
    std::int32_t Width = 1;

    std::unique_ptr<TGObject> TransformedCopy(
        int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const override;
    void UpdateExtents(TDrawing&) override { }
    // Sets the pen style and width (times the context's pixel ratio).
    void PaintOnPanel(const GraphicView& view, int target, const TPaintContext& context) override;
    // Sets the export line type and width.
    void ExportDxf(TDxfContext& context) const override;
};

// Appending one to a drawing (TDrawing::Add) makes it the justification of
// the texts that drawing creates next. Painting and export do nothing with
// it: every text carries its own justification.
class TTextJustify : public TGObject {
public:
    TTextJustify(int justifyH, int justifyV, int layer);
    std::uint8_t JustifyH = 0;
    std::uint8_t JustifyV = 3;

    std::unique_ptr<TGObject> TransformedCopy(
        int layer, bool styleByLayer, bool colorByLayer, const TTransform& t) const override;
    void UpdateExtents(TDrawing&) override { }
};

} // namespace scour
