#pragma once
// Program-wide graphics constants, the layer table, the colour palette and
// the line types shared by painting and DXF export.
//
// What stays program-wide here is the same for every drawing, view and
// painting: the program's CAD conventions (the layer of annotation texts, the
// default text height, the text font and its cell, the software dash pattern
// at one screen pixel, the DXF line type scale). What one painting is painted
// for (monochrome, the pixel ratio of the page, the background) is a
// TPaintContext handed to that painting (PaintContext.h). What describes one
// drawing or one picture belongs to it: the justification given to new texts
// and the entity handles are the drawing's (TDrawing), the vertical
// exaggeration of a picture is its view's (GraphicView::VertDivisor, which
// the plot header prints).

#include "graphics/GraphicsTypes.h"

#include <cstdint>
#include <string>

namespace scour {

struct TCadGlobals {
    int TextLayer = 61; // layer of annotation texts
    double DashLength = 8; // software dash pattern, pixels
    double GapLength = 6;
    double DotLength = 2;
    std::string TextFont = "Arial";
    int TextFontStyle = 0; // regular
    double DefaultTextHeight = 0.125;
    double TextCellFactor = 1.2380952380952381; // text cell height / character height
    double LineTypeScale = 1.0; // written to DXF as $LTSCALE
};

// Layer of annotation lines and arrows.
constexpr int DimensionLayer = 60;

// The one set of settings; nothing changes them while the program runs.
const TCadGlobals& CadGlobal();

// ---- Layer table: layers 42..61 are named -----------------------------------

bool IsNamedLayer(int layer);
// "TEXT", "DIMENSIONS", ...; the decimal number for an unnamed layer.
std::string LayerName(int layer);
// CAD colour index of a named layer (7 for an unnamed one).
int LayerColorIndex(int layer);
// Line type name of a named layer ("CONTINUOUS" for an unnamed one).
std::string LayerLineType(int layer);

// ---- Palette ---------------------------------------------------------------

// The palette entry of a CAD colour index (0..255; others give white).
TColor PaletteEntry(int index);
// The screen colour of a colour index on a background: index 0 is white on
// a black background and index 7 black on a white one.
TColor PaletteColor(int index, TColor background);
// The index of the palette entry nearest to Color by the sum of the absolute
// differences of red, green and blue (the first entry wins ties).
int NearestColorIndex(TColor color);
// The DXF colour index of a drawing colour: the program's named colours map
// to their CAD colours, any other colour to the nearest palette entry.
int ExportColorIndexOf(TColor color);

// ---- Line types ------------------------------------------------------------

// Name of line type number 1..18; "CONTINUOUS" outside.
std::string LineTypeName(int number);
// Line type number of a pen style: solid 1, dash 4, dash-dot 3,
// dash-dot-dot 5, any other 2.
int PenStyleLineType(int style);
// The pen style that paints a line type name.
std::uint8_t LineTypePenStyle(const std::string& name);

// The screen colour of layer-coloured objects on a named layer: aqua for the
// text layer, silver for the dimension layer, else the palette colour of the
// layer's index on the background.
TColor NamedLayerColor(int layer, TColor background);

// DXF text style name for a font name.
std::string DxfTextStyle(const std::string& font);

} // namespace scour
