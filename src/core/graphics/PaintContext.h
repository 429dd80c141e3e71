#pragma once
// What one painting of a drawing is painted for: the screen panel in colour
// on its background, or a plot page in black with pens and dashes widened to
// the printer's pixels. The panel or the plot makes one and hands it to
// GraphicView::Redraw, which passes it down to every object painted; nothing
// of it is kept after the painting, so a plot that ends, fails or is
// cancelled leaves no setting behind, and two drawings painted with
// different contexts do not affect each other.

#include "graphics/GraphicsTypes.h"

namespace scour {

struct TPaintContext {
    // Everything painted black (a plot on paper).
    bool Monochrome = false;
    // Device pixels per screen pixel: pen widths and dash lengths are
    // multiplied by it, so that they keep their size on the printer page.
    int PixelRatio = 1;
    // The background painted on: colour index 0 shows white on black and
    // index 7 black on white.
    TColor Background = ColorBlack;
};

} // namespace scour
