#include "graphics/DxfWriter.h"

#include "graphics/CadGlobal.h"
#include "graphics/TextMetrics.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace scour {

namespace {

constexpr const char* LineEnd = "\r\n";

struct Group {
    int Code;
    const char* Value;
};

// clang-format off
// The header variables after $LIMMAX, each a group 9 name and its values.
constexpr Group FixedHeader[] = {
    {9, "$ORTHOMODE"}, {70, "0"}, {9, "$REGENMODE"}, {70, "1"}, {9, "$FILLMODE"}, {70, "1"},
    {9, "$QTEXTMODE"}, {70, "0"}, {9, "$MIRRTEXT"}, {70, "1"}, {9, "$DRAGMODE"}, {70, "2"},
    {9, "$LTSCALE"}, {40, nullptr}, // the program's line type scale
    {9, "$OSMODE"}, {70, "0"}, {9, "$ATTMODE"}, {70, "1"}, {9, "$TEXTSIZE"}, {40, "0.125"},
    {9, "$TRACEWID"}, {40, "0.05"}, {9, "$TEXTSTYLE"}, {7, "STANDARD"}, {9, "$CLAYER"}, {8, "1"},
    {9, "$CELTYPE"}, {6, "BYLAYER"}, {9, "$CECOLOR"}, {62, "256"}, {9, "$DIMSCALE"}, {40, "1.0"},
    {9, "$DIMASZ"}, {40, "0.18"}, {9, "$DIMEXO"}, {40, "0.0625"}, {9, "$DIMDLI"}, {40, "0.38"},
    {9, "$DIMRND"}, {40, "0.0"}, {9, "$DIMDLE"}, {40, "0.0"}, {9, "$DIMEXE"}, {40, "0.18"},
    {9, "$DIMTP"}, {40, "0.0"}, {9, "$DIMTM"}, {40, "0.0"}, {9, "$DIMTXT"}, {40, "0.125"},
    {9, "$DIMCEN"}, {40, "0.09"}, {9, "$DIMTSZ"}, {40, "0.0"}, {9, "$DIMTOL"}, {70, "0"},
    {9, "$DIMLIM"}, {70, "0"}, {9, "$DIMTIH"}, {70, "1"}, {9, "$DIMTOH"}, {70, "1"},
    {9, "$DIMSE1"}, {70, "0"}, {9, "$DIMSE2"}, {70, "0"}, {9, "$DIMTAD"}, {70, "0"},
    {9, "$DIMZIN"}, {70, "0"}, {9, "$DIMBLK"}, {1, "    "}, {9, "$DIMASO"}, {70, "1"},
    {9, "$DIMSHO"}, {70, "0"}, {9, "$DIMPOST"}, {1, "   "}, {9, "$DIMAPOST"}, {1, "   "},
    {9, "$DIMALT"}, {70, "0"}, {9, "$DIMALTD"}, {70, "2"}, {9, "$DIMALTF"}, {40, "25.4"},
    {9, "$DIMLFAC"}, {40, "1.0"}, {9, "$DIMTOFL"}, {70, "0"}, {9, "$DIMTVP"}, {40, "0.0"},
    {9, "$DIMTIX"}, {70, "0"}, {9, "$DIMSOXD"}, {70, "0"}, {9, "$DIMSAH"}, {70, "0"},
    {9, "$DIMBLK1"}, {1, "   "}, {9, "$DIMBLK2"}, {1, "   "}, {9, "$DIMSTYLE"}, {2, "STANDARD"},
    {9, "$DIMCLRD"}, {70, "0"}, {9, "$DIMCLRT"}, {70, "0"}, {9, "$DIMTFAC"}, {40, "1.0"},
    {9, "$DIMGAP"}, {40, "0.09"}, {9, "$LUNITS"}, {70, "2"}, {9, "$LUPREC"}, {70, "4"},
    {9, "$AXISMODE"}, {70, "0"}, {9, "$AXISUNIT"}, {10, "0.0"}, {20, "0.0"},
    {9, "$SKETCHINC"}, {40, "0.1"}, {9, "$FILLETRAD"}, {40, "0.0"}, {9, "$AUNITS"}, {70, "0"},
    {9, "$AUPREC"}, {70, "0"}, {9, "$MENU"}, {1, "acad"}, {9, "$ELEVATION"}, {40, "0.0"},
    {9, "$PELEVATION"}, {40, "0.0"}, {9, "$THICKNESS"}, {40, "0.0"}, {9, "$LIMCHECK"}, {70, "0"},
    {9, "$BLIPMODE"}, {70, "1"}, {9, "$CHAMFERA"}, {40, "0.0"}, {9, "$CHAMFERB"}, {40, "0.0"},
    {9, "$SKPOLY"}, {70, "0"}, {9, "$TDCREATE"}, {40, "2448315.373408102"},
    {9, "$TDUPDATE"}, {40, "2448315.373408102"}, {9, "$TDINDWG"}, {40, "0.0000000000"},
    {9, "$TDUSRTIMER"}, {40, "0.0000000000"}, {9, "$USRTIMER"}, {70, "1"}, {9, "$ANGBASE"}, {50, "0.0"},
    {9, "$ANGDIR"}, {70, "0"}, {9, "$PDMODE"}, {70, "0"}, {9, "$PDSIZE"}, {40, "0.0"},
    {9, "$PLINEWID"}, {40, "0.0"}, {9, "$COORDS"}, {70, "0"}, {9, "$SPLFRAME"}, {70, "0"},
    {9, "$SPLINETYPE"}, {70, "6"}, {9, "$SPLINESEGS"}, {70, "8"}, {9, "$ATTDIA"}, {70, "0"},
    {9, "$ATTREQ"}, {70, "1"}, {9, "$HANDLING"}, {70, "0"}, {9, "$HANDSEED"}, {5, "0"},
    {9, "$SURFTAB1"}, {70, "6"}, {9, "$SURFTAB2"}, {70, "6"}, {9, "$SURFTYPE"}, {70, "6"},
    {9, "$SURFU"}, {70, "6"}, {9, "$SURFV"}, {70, "6"}, {9, "$FLATLAND"}, {70, "0"},
    {9, "$UCSNAME"}, {2, "   "}, {9, "$UCSORG"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
    {9, "$UCSXDIR"}, {10, "1.0"}, {20, "0.0"}, {30, "0.0"}, {9, "$UCSYDIR"}, {10, "0.0"}, {20, "1.0"}, {30, "0.0"},
    {9, "$PUCSNAME"}, {2, "   "}, {9, "$PUCSORG"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
    {9, "$PUCSXDIR"}, {10, "1.0"}, {20, "0.0"}, {30, "0.0"}, {9, "$PUCSYDIR"}, {10, "0.0"}, {20, "1.0"}, {30, "0.0"},
    {9, "$USERI1"}, {70, "0"}, {9, "$USERI2"}, {70, "0"}, {9, "$USERI3"}, {70, "0"}, {9, "$USERI4"}, {70, "0"},
    {9, "$USERI5"}, {70, "0"}, {9, "$USERR1"}, {40, "0.0"}, {9, "$USERR2"}, {40, "0.0"}, {9, "$USERR3"}, {40, "0.0"},
    {9, "$USERR4"}, {40, "0.0"}, {9, "$USERR5"}, {40, "0.0"}, {9, "$WORLDVIEW"}, {70, "1"},
    {9, "$SHADEDGE"}, {70, "3"}, {9, "$SHADEDIF"}, {70, "70"}, {9, "$TILEMODE"}, {70, "1"},
    {9, "$MAXACTVP"}, {70, "16"}, {9, "$PINSBASE"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
    {9, "$PLIMCHECK"}, {70, "0"}, {9, "$PEXTMIN"}, {10, "1000"}, {20, "1000"}, {30, "1000"},
    {9, "$PEXTMAX"}, {10, "-1000"}, {20, "-1000"}, {30, "-1000"}, {9, "$PLIMMIN"}, {10, "0.0"}, {20, "0.0"},
    {9, "$PLIMMAX"}, {10, "12.0"}, {20, "9.0"}, {9, "$UNITMODE"}, {70, "0"}, {9, "$VISRETAIN"}, {70, "0"},
};

struct LineTypeEntry {
    const char* Name;
    const char* Description;
    const char* Length;
    std::initializer_list<const char*> Dashes;
};

const LineTypeEntry LineTypes[] = {
    {"ByBlock", "", "0.0", {}},
    {"ByLayer", "", "0.0", {}},
    {"CONTINUOUS", "Solid line", "0.0", {}},
    {"DASHED", "----- ------ ------", "0.4625", {"0.4", "-0.0625"}},
    {"HIDE2", "SHORTER", "0.1", {"0.05", "-0.05"}},
    {"HIDDEN", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "0.375", {"0.25", "-0.125"}},
    {"CENTER2", "___________________________ _ _________________", "2.3", {"2.0", "-0.1", "0.1", "-0.1"}},
    {"STREAM", "_..._..._..._..._..._..._", "1.3", {"0.9", "-0.1", "0.0", "-0.1", "0.0", "-0.1", "0.0", "-0.1"}},
    {"DASH", "__ __ __(SHORTER DASH & SPACE)", "0.34", {"0.3", "-0.04"}},
    {"RWLINE", "_________ _ _ ___________ _ _ ____________", "4.25",
        {"3.5", "-0.15", "0.15", "-0.15", "0.15", "-0.15"}},
    {"HIDDEN1", "SHORT_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "0.19", {"0.12", "-0.07"}},
    {"DOTS", "CLOSE DOTS...........................", "0.04", {"0.0", "-0.04"}},
    {"DOT01", "...............................", "0.1", {"0.0", "-0.1"}},
    {"3DASH1DOT", "._ _ _ . _ _ _ . _ _ _ .", "0.65", {"0.15", "-0.05", "0.15", "-0.05", "0.15", "-0.05", "0.0", "-0.05"}},
    {"DND", "-.-.-.-.-.-", "0.41", {"0.35", "-0.03", "0.0", "-0.03"}},
    {"DNDLONG", "-------.-------.--------.", "0.7", {"0.6", "-0.05", "0.0", "-0.05"}},
    {"HIDE3", "-- -- -- -- -- -- -- --", "0.15", {"0.05", "-0.1"}},
    {"HIDE", "_ _ _ _ _  (SHORTER SPACING)", "0.08", {"0.05", "-0.03"}},
    {"DASH2", "--  --  --", "0.28", {"0.25", "-0.03"}},
    {"SHTCEN", "___ _ ___", "0.7", {"0.5", "-0.05", "0.1", "-0.05"}},
};

struct LayerTableEntry {
    const char* Name;
    const char* Color;
    const char* LineType;
};

constexpr LayerTableEntry DxfLayers[] = {
    {"TEXT", "4", "CONTINUOUS"}, {"HIDE2", "1", "HIDE2"}, {"DASH", "1", "DASHED"}, {"HID", "1", "HIDDEN"},
    {"RE", "5", "Continuous"}, {"CEN2", "3", "CENTER2"}, {"GUIDE", "2", "Continuous"}, {"STREAM", "4", "STREAM"},
    {"HATCH", "2", "Continuous"}, {"SHADE", "14", "Continuous"}, {"BORD", "7", "Continuous"},
    {"ACADASE", "7", "Continuous"}, {"ACOUSTIC", "2", "DNDLONG"}, {"DIMENSIONS", "9", "Continuous"},
    {"EXCONT", "14", "Continuous"}, {"PROCONT", "6", "Continuous"}, {"TREE", "3", "Continuous"},
    {"EXROAD", "1", "HIDDEN"},
};

constexpr const char* TextStyles[][2] = {
    {"SIMPLEX", "SIMPLEX"}, {"DUTCH_ROMAN_ITALICS", "ITALICT"}, {"SCHOOLBOOK", "ROMANT"}, {"ROMANS", "ROMANS"},
    {"LEROY", "SIMPLEX"},
};

// clang-format on

void writeGroups(DxfWriter& out, std::initializer_list<Group> groups)
{
    for (const Group& g : groups)
        out.String(g.Code, g.Value);
}

void writeHeader(DxfWriter& out, const TDrawing& drawing)
{
    const TExtent& e = drawing.Extents();
    const std::string minX = FormatNumber(15, 4, e.MinX), minY = FormatNumber(15, 4, e.MinY);
    const std::string maxX = FormatNumber(15, 4, e.MaxX), maxY = FormatNumber(15, 4, e.MaxY);
    writeGroups(out,
        { { 0, "SECTION" }, { 2, "HEADER" }, { 9, "$ACADVER" }, { 1, "AC1009" }, { 9, "$INSBASE" }, { 10, "0.0" },
            { 20, "0.0" }, { 30, "0.0" } });
    out.String(9, "$EXTMIN");
    out.String(10, minX);
    out.String(20, minY);
    out.String(30, "0.0");
    out.String(9, "$EXTMAX");
    out.String(10, maxX);
    out.String(20, maxY);
    out.String(30, "0.0");
    out.String(9, "$LIMMIN");
    out.String(10, minX);
    out.String(20, minY);
    out.String(9, "$LIMMAX");
    out.String(10, maxX);
    out.String(20, maxY);
    const std::string ltScale = Trim(FormatNumber(10, 2, CadGlobal().LineTypeScale));
    for (const Group& g : FixedHeader)
        out.String(g.Code, g.Value != nullptr ? g.Value : ltScale.c_str());
    out.String(0, "ENDSEC");
}

void writeTables(DxfWriter& out)
{
    writeGroups(out, { { 0, "SECTION" }, { 2, "TABLES" }, { 0, "TABLE" }, { 2, "LTYPE" }, { 70, "18" } });
    for (const LineTypeEntry& t : LineTypes) {
        writeGroups(out, { { 0, "LTYPE" }, { 2, t.Name }, { 70, "0" }, { 3, t.Description }, { 72, "65" } });
        out.SmallInt(73, static_cast<int>(t.Dashes.size()));
        out.String(40, t.Length);
        for (const char* d : t.Dashes)
            out.String(49, d);
    }
    writeGroups(out, { { 0, "ENDTAB" }, { 0, "TABLE" }, { 2, "LAYER" }, { 70, "3" } });
    for (const LayerTableEntry& l : DxfLayers)
        writeGroups(out, { { 0, "LAYER" }, { 2, l.Name }, { 70, "0" }, { 62, l.Color }, { 6, l.LineType } });
    writeGroups(out, { { 0, "ENDTAB" }, { 0, "TABLE" }, { 2, "STYLE" }, { 70, "  4" } });
    for (const auto& s : TextStyles)
        writeGroups(out,
            { { 0, "STYLE" }, { 2, s[0] }, { 70, "0" }, { 40, "0.0" }, { 41, "0.75" }, { 50, "0.0" }, { 71, "0" },
                { 42, "0.125" }, { 3, s[1] }, { 4, "" } });
    writeGroups(out, { { 0, "ENDTAB" }, { 0, "ENDSEC" } });
}

void beginBlock(DxfWriter& out, const char* name, const char* x, const char* y)
{
    writeGroups(out, { { 0, "BLOCK" }, { 8, "0" }, { 2, name }, { 70, "  0" }, { 10, x }, { 20, y } });
}

void writeBlocks(DxfWriter& out)
{
    writeGroups(out, { { 0, "SECTION" }, { 2, "BLOCKS" } });

    beginBlock(out, "ARROW", "3.028529", "4.777113");
    writeGroups(out,
        { { 0, "SOLID" }, { 8, "0" }, { 10, "4.028529" }, { 20, "4.610447" }, { 11, "4.028529" }, { 21, "4.94378" },
            { 12, "3.028529" }, { 22, "4.777113" }, { 13, "3.028529" }, { 23, "4.777113" }, { 0, "ENDBLK" } });

    beginBlock(out, "ELONG", "0.5", "0.0");
    writeGroups(out, { { 0, "CIRCLE" }, { 8, "0" }, { 10, "0.5" }, { 20, "0.5" }, { 40, "0.5" }, { 0, "ENDBLK" } });

    beginBlock(out, "DELONG", "0.0", "0.0");
    constexpr const char* arcs[][2] = { { "237.31077", "302.157892" }, { "318.905872", "337.796235" },
        { "347.346094", "13.30641" }, { "202.203765", "221.094128" }, { "166.079875", "192.056401" },
        { "24.311474", "42.761303" }, { "55.559873", "124.440127" }, { "137.238697", "155.688526" } };
    for (const auto& a : arcs)
        writeGroups(
            out, { { 0, "ARC" }, { 8, "0" }, { 10, "0.0" }, { 20, "0.5" }, { 40, "0.5" }, { 50, a[0] }, { 51, a[1] } });
    out.String(0, "ENDBLK");

    beginBlock(out, "ROCK", "0.0", "0.0");
    writeGroups(out, { { 0, "POLYLINE" }, { 8, "0" }, { 66, "1" }, { 70, "1" } });
    constexpr const char* rock[][2]
        = { { "0.022104", "0.044702" }, { "0.043504", "0.023935" }, { "0.04707", "-0.015839" },
              { "0.036371", "-0.03379" }, { "0.022869", "-0.04435" }, { "-0.033178", "-0.037662" },
              { "-0.049482", "-0.009152" }, { "-0.043368", "0.023935" }, { "0.001469", "0.049982" } };
    for (const auto& v : rock)
        writeGroups(out, { { 0, "VERTEX" }, { 8, "0" }, { 10, v[0] }, { 20, v[1] } });
    writeGroups(out, { { 0, "SEQEND" }, { 8, "0" }, { 0, "ENDBLK" } });

    beginBlock(out, "SOIL", "0.0", "0.0");
    constexpr const char* soil[][4]
        = { { "0.080417", "-0.03", "0.125415", "-0.05598" }, { "0.091964", "-0.01", "0.136962", "-0.03598" },
              { "0.06887", "-0.05", "0.113868", "-0.07598" }, { "0.04", "-0.1", "0.09774", "0.0" },
              { "0.02", "-0.1", "0.07774", "0.0" }, { "0.0", "-0.1", "0.05774", "0.0" } };
    for (const auto& l : soil)
        writeGroups(out, { { 0, "LINE" }, { 8, "0" }, { 10, l[0] }, { 20, l[1] }, { 11, l[2] }, { 21, l[3] } });
    writeGroups(out, { { 0, "ENDBLK" }, { 0, "ENDSEC" } });
}

// FormatNumber(18, 6, x), quickly. Below 10^12 that is fixed notation with 6
// decimals. to_chars rounds correctly but sends an exact half to the even
// digit where the program rounds it away from zero; a double lies exactly
// half way between two 6-decimal numbers only when 128 x is an odd integer,
// and those few go the slow way.
} // namespace

const char* const NonFiniteDxfValueText = "The drawing has a value that is not a number; no DXF file was written";

namespace {

void appendReal(std::string& out, double x)
{
    const double t = x * 128.0;
    const bool half = t == std::floor(t) && std::fmod(t, 2.0) != 0.0;
    if (std::isfinite(x) && std::fabs(x) < 1e12 && !half) {
        char buf[48];
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 6);
        const char* begin = buf;
        // A value that rounds to zero carries no minus sign.
        if (buf[0] == '-' && std::string_view(buf + 1, static_cast<std::size_t>(r.ptr - buf - 1)) == "0.000000")
            ++begin;
        out.append(begin, static_cast<std::size_t>(r.ptr - begin));
        return;
    }
    out += FormatNumber(18, 6, x);
}

void appendRightAligned(std::string& out, int value)
{
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    const auto length = r.ptr - buf;
    if (length < 3)
        out.append(static_cast<std::size_t>(3 - length), ' ');
    out.append(buf, r.ptr);
}

} // namespace

void DxfWriter::code(int code)
{
    appendRightAligned(m_out, code);
    m_out += LineEnd;
}

void DxfWriter::String(int code, std::string_view value)
{
    this->code(code);
    m_out += value;
    m_out += LineEnd;
}

void DxfWriter::Real(int code, double value)
{
    // INF and NAN are no DXF reals: a CAD program would refuse the whole
    // file, so the export stops and writes nothing.
    if (!std::isfinite(value))
        RaiseError(NonFiniteDxfValueText);
    this->code(code);
    appendReal(m_out, value);
    m_out += LineEnd;
}

void DxfWriter::Integer(int code, int value)
{
    this->code(code);
    appendRightAligned(m_out, value);
    m_out += LineEnd;
}

void DxfWriter::SmallInt(int code, int value)
{
    this->code(code);
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    m_out.append(buf, r.ptr);
    m_out += LineEnd;
}

std::string DxfLayerName(int layer, int exportLineType)
{
    if (IsNamedLayer(layer))
        return LayerName(layer);
    switch (exportLineType) {
    case 2:
        return "HIDE2";
    case 3:
        return "CEN2";
    case 4:
        return "HID";
    case 5:
        return "STREAM";
    default:
        return std::to_string(layer);
    }
}

std::string DxfTextValue(const std::string& text)
{
    const std::u32string chars = DecodeText(text);
    bool degreeDone = false, caretDone = false, plusMinusDone = false;
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : chars) {
        if (c == 176 && !degreeDone) {
            degreeDone = true;
            out += "%%127";
        } else if (c == U'^' && !caretDone) {
            caretDone = true;
            out += "%%127";
        } else if (c == 177 && !plusMinusDone) {
            plusMinusDone = true;
            out += "%%128";
        } else if (c < 32 || c == 127) {
            // A line break would end the value early and break the file.
            out.push_back(' ');
        } else if (c < 256) {
            out.push_back(static_cast<char>(c));
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

void WriteDxf(const TDrawing& drawing, TDxfExportState& state, std::string& out)
{
    DxfWriter writer(out);
    writeHeader(writer, drawing);
    writeTables(writer);
    writeBlocks(writer);
    writer.String(0, "SECTION");
    writer.String(2, "ENTITIES");
    TDxfContext context { writer, drawing, state };
    for (int i = 0; i < drawing.Count(); ++i) {
        const TGObject& object = drawing.Item(i);
        try {
            object.ExportDxf(context);
        } catch (const std::exception& e) {
            // The object's own reason follows, so the message says why.
            RaiseError("Error in write DXF for item: " + std::to_string(i) + " ObjectID="
                + std::to_string(object.ObjectId) + " Handle=" + std::to_string(object.Handle) + ": " + e.what());
        }
    }
    writer.String(0, "ENDSEC");
    writer.String(0, "EOF");
}

void WriteDxfFile(const TDrawing& drawing, TDxfExportState& state, const std::string& fileName)
{
    std::string content;
    WriteDxf(drawing, state, content);
    // Through a temporary file and a rename: a failed export leaves an
    // existing file as it was, and says why.
    writeFileReplacing(fileName, content, "Cannot create file " + fileName);
}

} // namespace scour
