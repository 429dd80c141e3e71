/*
 * Holds the fixed CAD tables (the named layers, 18 line type names and a 256-entry colour index
 * palette) and translates between layer numbers, colour indices, pen styles, line type names and
 * DXF text styles for painting and export. The palette is built on first use by palette() and
 * shared by PaletteEntry, PaletteColor and NearestColorIndex. Layer lookups index LayerTable by 61
 * - layer only after IsNamedLayer accepts the layer, and each lookup otherwise falls back to a
 * fixed default. The settings object is a constant built from TCadGlobals' default member values.
 */
#include "graphics/CadGlobal.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace scour {

namespace {

const TCadGlobals g_settings {};

// One named layer: its name, its CAD colour index and the name of its line type.
struct LayerEntry {
    const char* Name;
    int ColorIndex;
    const char* LineType;
};

// Layer 61 first, down to layer 42: layer n is entry 61 - n.
constexpr std::array<LayerEntry, 20> LayerTable { {
    { "TEXT", 4, "CONTINUOUS" },
    { "DIMENSIONS", 9, "CONTINUOUS" },
    { "HIDE2", 1, "HIDE2" },
    { "CEN2", 3, "CENTER2" },
    { "HID", 1, "HIDDEN" },
    { "STREAM", 4, "STREAM" },
    { "EXCONT", 14, "CONTINUOUS" },
    { "PROCONT", 6, "CONTINUOUS" },
    { "TREE", 3, "CONTINUOUS" },
    { "EXROAD", 1, "HIDDEN" },
    { "DASH", 1, "DASHED" },
    { "RE", 5, "CONTINUOUS" },
    { "GUIDE", 2, "CONTINUOUS" },
    { "HATCH", 2, "CONTINUOUS" },
    { "SHADE", 17, "CONTINUOUS" },
    { "BORD", 7, "CONTINUOUS" },
    { "ACADASE", 7, "CONTINUOUS" },
    { "ACOUSTIC", 2, "DNDLONG" },
    { "DEFAULT", 7, "CONTINUOUS" },
    { "COGOTEXT", 4, "CONTINUOUS" },
} };

// Line type number n is entry n - 1, as LineTypeName reads it.
constexpr std::array<const char*, 18> LineTypeNames { "CONTINUOUS", "DASHED", "HIDE2", "HIDDEN", "CENTER2", "STREAM",
    "DASH", "RWLINE", "HIDDEN1", "DOTS", "DOT01", "3DASH1DOT", "DND", "DNDLONG", "HIDE3", "HIDE", "DASH2", "SHTCEN" };

// The CAD colour-index palette. Entries 10..249 run through 24 hues in steps
// of 15 degrees, each in five brightness levels, full and half saturated;
// 250..255 are greys.
std::array<TColor, 256> buildPalette()
{
    std::array<TColor, 256> p {};
    // Indices 0 to 9 are given explicitly rather than computed from a hue.
    const TColor first[10] = { ColorBlack, ColorRed, ColorYellow, ColorLime, ColorAqua, ColorBlue, ColorMagenta,
        ColorWhite, MakeColor(110, 110, 110), MakeColor(160, 160, 160) };
    for (int i = 0; i < 10; ++i)
        p[i] = first[i];
    const double levels[5] = { 255, 204, 153, 127, 76 };
    for (int i = 10; i < 250; ++i) {
        // Integer division groups ten indices per hue: indices 10 to 19 have hue 0, index 20 has
        // hue 15 and index 249 has hue 345, giving 24 hues.
        const double hue = (i / 10 - 1) * 15.0;
        // Each pair of indices shares a brightness level, with the even index at full saturation
        // and the odd one at half. For example, index 13 has level 204 and saturation 0.5.
        const double v = levels[(i % 10) / 2];
        const double s = (i % 2 == 0) ? 1.0 : 0.5;
        // HSV-to-RGB conversion. For index 30 the hue is 30, h6 = 0.5, the sector is 0 and f =
        // 0.5, so r = 255, g = t = 127.5 and b = 0; lround rounds 127.5 to 128.
        const double h6 = hue / 60.0;
        const int sector = static_cast<int>(h6) % 6;
        const double f = h6 - std::floor(h6);
        const double pp = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        // These starting values are always overwritten by the switch; the sector is 0 to 5 because
        // the hue stays below 360.
        double r = v, g = t, b = pp;
        switch (sector) {
        case 0:
            r = v, g = t, b = pp;
            break;
        case 1:
            r = q, g = v, b = pp;
            break;
        case 2:
            r = pp, g = v, b = t;
            break;
        case 3:
            r = pp, g = q, b = v;
            break;
        case 4:
            r = t, g = pp, b = v;
            break;
        default:
            r = v, g = pp, b = q;
            break;
        }
        p[i] = MakeColor(
            static_cast<int>(std::lround(r)), static_cast<int>(std::lround(g)), static_cast<int>(std::lround(b)));
    }
    const int greys[6] = { 51, 80, 105, 130, 190, 255 };
    for (int i = 0; i < 6; ++i)
        p[250 + i] = MakeColor(greys[i], greys[i], greys[i]);
    return p;
}

const std::array<TColor, 256>& palette()
{
    // A function-local static, so the palette is built once, on the first call, and that
    // initialisation is thread-safe.
    static const std::array<TColor, 256> p = buildPalette();
    return p;
}

} // namespace

const TCadGlobals& CadGlobal()
{
    return g_settings;
}

bool IsNamedLayer(int layer)
{
    return layer >= 42 && layer <= 61;
}

std::string LayerName(int layer)
{
    // Layer 61 maps to entry 0 ("TEXT") and layer 42 to entry 19 ("COGOTEXT").
    return IsNamedLayer(layer) ? LayerTable[61 - layer].Name : std::to_string(layer);
}

int LayerColorIndex(int layer)
{
    return IsNamedLayer(layer) ? LayerTable[61 - layer].ColorIndex : 7;
}

std::string LayerLineType(int layer)
{
    return IsNamedLayer(layer) ? LayerTable[61 - layer].LineType : "CONTINUOUS";
}

TColor PaletteEntry(int index)
{
    return (index >= 0 && index <= 255) ? palette()[index] : ColorWhite;
}

TColor PaletteColor(int index, TColor background)
{
    if (index == 0 && background == ColorBlack)
        return ColorWhite;
    if (index == 7 && background == ColorWhite)
        return ColorBlack;
    return PaletteEntry(index);
}

int NearestColorIndex(TColor color)
{
    // The search checks all 256 entries on every call. Because the comparison is strict, an
    // equally near entry later in the palette never replaces an earlier one.
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        const TColor e = palette()[i];
        const int d = std::abs(RedOf(e) - RedOf(color)) + std::abs(GreenOf(e) - GreenOf(color))
            + std::abs(BlueOf(e) - BlueOf(color));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

int ExportColorIndexOf(TColor color)
{
    // The listed named colours get fixed indices without searching the palette; any other colour
    // falls through to the nearest-entry search.
    switch (color) {
    case ColorRed:
        return 1;
    case ColorGreen:
        return 3;
    case ColorYellow:
        return 2;
    case ColorGray:
        return 9;
    case ColorSilver:
        return 254;
    case ColorBlue:
        return 5;
    case ColorMagenta:
        return 6;
    case ColorAqua:
        return 4;
    case ColorWhite:
        return 7;
    default:
        return NearestColorIndex(color);
    }
}

std::string LineTypeName(int number)
{
    return (number >= 1 && number <= 18) ? LineTypeNames[number - 1] : "CONTINUOUS";
}

int PenStyleLineType(int style)
{
    // Through LineTypeName, the results are 1 CONTINUOUS, 2 DASHED, 3 HIDE2, 4 HIDDEN and 5
    // CENTER2.
    switch (style) {
    case PenSolid:
        return 1;
    case PenDash:
        return 4;
    case PenDashDot:
        return 3;
    case PenDashDotDot:
        return 5;
    default:
        return 2;
    }
}

std::uint8_t LineTypePenStyle(const std::string& name)
{
    // Names are compared exactly and case-sensitively; CONTINUOUS and any unlisted name fall
    // through to a solid pen.
    for (const char* n : { "DASHED", "HIDDEN", "DASH", "3DASH1Dot", "DND", "DNDLONG", "DASH2" })
        if (name == n)
            return PenDash;
    for (const char* n : { "HIDE2", "HIDDEN1", "DOTS", "DOT01", "HIDE3", "HIDE" })
        if (name == n)
            return PenDot;
    if (name == "CENTER2" || name == "SHTCEN")
        return PenDashDot;
    if (name == "STREAM" || name == "RWLINE")
        return PenDashDotDot;
    return PenSolid;
}

TColor NamedLayerColor(int layer, TColor background)
{
    // The text and dimension layers keep fixed screen colours whatever the background.
    if (layer == 61)
        return ColorAqua;
    if (layer == 60)
        return ColorSilver;
    return PaletteColor(LayerColorIndex(layer), background);
}

std::string DxfTextStyle(const std::string& font)
{
    // Only an exact, case-sensitive font name is mapped; any other name gets SIMPLEX.
    if (font == "CENTURY SCHOOL BOOK")
        return "SCHOOLBOOK";
    if (font == "ROMANS")
        return "ROMANS";
    if (font == "ARIAL")
        return "LEROY";
    if (font == "ITALIC")
        return "DUTCH_ROMAN_ITALICS";
    return "SIMPLEX";
}

} // namespace scour
