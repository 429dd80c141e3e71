#pragma once
// DXF export of a drawing, AutoCAD Release 12 flavour ("AC1009"): a fixed
// header, tables (line types, layers, text styles) and blocks, then one entity
// per geometric object in drawing order, steered by the state objects.
//
// A DXF file is a sequence of group-code/value pairs, each on two lines ending
// in CR LF: the code right-aligned in 3 characters, then the value. Text
// values are written in the Windows ANSI code page (Latin-1 characters as
// single bytes, other characters as \U+XXXX).

#include "graphics/GraphicView.h"

#include <string>
#include <string_view>

namespace scour {

// The export's message for an infinite or undefined coordinate (results of a
// run whose divisions by zero flowed on into the elevations).
extern const char* const NonFiniteDxfValueText;

class DxfWriter {
public:
    explicit DxfWriter(std::string& out)
        : m_out(out)
    {
    }

    // Value unchanged.
    void String(int code, std::string_view value);
    // FormatNumber(18, 6, value): fixed notation with 6 decimals.
    void Real(int code, double value);
    // Right-aligned in 3 characters.
    void Integer(int code, int value);
    // Without padding.
    void SmallInt(int code, int value);

private:
    void code(int code);
    std::string& m_out;
};

// What an object's ExportDxf works with.
struct TDxfContext {
    DxfWriter& Out;
    const TDrawing& Drawing;
    TDxfExportState& State;
};

// Layer name of an entity: a named layer's name; for an unnamed layer
// "HIDE2", "CEN2", "HID" or "STREAM" for export line types 2..5, else the
// layer number.
std::string DxfLayerName(int layer, int exportLineType);
// A text value as written: the first degree sign and the first "^" become
// "%%127" and the first plus-minus sign "%%128"; line breaks and other
// control characters become spaces; the result is in the ANSI code page.
std::string DxfTextValue(const std::string& text);

// The whole file for Drawing, appended to Out. State evolves as state
// objects are met. An object that fails stops the export with "Error in write
// DXF for item: " + position (from 0) + " ObjectID=" + kind + " Handle=" +
// handle.
void WriteDxf(const TDrawing& drawing, TDxfExportState& state, std::string& out);
// WriteDxf into the file FileName, through a temporary file renamed over it.
// Nothing is written when the export fails; "Cannot create file " + name +
// ": " + the reason (the system's words, e.g. "No space left on device", or
// "not a regular file") when the file cannot be written (an existing file is
// then left as it was).
void WriteDxfFile(const TDrawing& drawing, TDxfExportState& state, const std::string& fileName);

} // namespace scour
