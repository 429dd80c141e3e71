#include "scour/pictures/SectionPictures.h"

#include "graphics/CadGlobal.h"
#include "scour/ProjectReader.h"
#include "support/Error.h"
#include "support/Geometry.h"
#include "support/MathU.h"
#include "support/NumberText.h"
#include "support/Units.h"
#include "support/VertList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace scour {

namespace {

constexpr TColor ColorOrangeRed = MakeColor(255, 52, 48);
constexpr TColor ColorLightOrange = MakeColor(255, 192, 128);

// Every picture object goes to layer 1.
constexpr int PictureLayer = 1;
// Text height factor of leaders and dimensions.
constexpr double LabelFactor = 0.125;
// A zone of the bridge section exists when its width exceeds this.
constexpr double ZoneTolerance = 1e-4;

std::string formatted(double value)
{
    return FormatNumber(10, 2, value);
}

// x positions of the zone edges relative to the section centre, display
// units: left flow edge, left bank, right bank, right flow edge.
struct ZoneEdges {
    double xL, xLB, xRB, xR;
};

ZoneEdges zoneEdges(const ZoneValues& w, double f)
{
    return { -(w.left() + w.channel() / 2) * f, -(w.channel() / 2) * f, (w.channel() / 2) * f,
        (w.channel() / 2 + w.right()) * f };
}

// World x of the section centre: the middle of the surveyed section's bank
// stations when it has points, else 0.
double sectionCentre(const ActualSection& section, double f)
{
    return section.PointCount() > 0 ? f * (section.LeftBankSta + section.RightBankSta) / 2 : 0.0;
}

// A straight line y = a + b x, or a parabola y = a + b x + c x^2.
struct Curve {
    double a = 0.0, b = 0.0, c = 0.0;
    double operator()(double x) const { return a + b * x + c * x * x; }
};

// Least-squares straight line through the points; a level line through
// their mean when all share one x.
Curve fitLine(const std::array<TPoint, 3>& p)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const TPoint& q : p) {
        sx += q.X;
        sy += q.Y;
        sxx += q.X * q.X;
        sxy += q.X * q.Y;
    }
    const double n = 3.0;
    const double det = n * sxx - sx * sx;
    Curve line;
    if (std::fabs(det) < 1e-12) {
        line.a = sy / n;
        return line;
    }
    line.b = (n * sxy - sx * sy) / det;
    line.a = (sy - line.b * sx) / n;
    return line;
}

// The parabola through (E, M), ((E + G)/2, Top) and (G, M) (three points,
// so the least-squares fit passes through them); a level line at Top when
// the ends coincide.
Curve fitArch(double e, double g, double m, double top)
{
    Curve arch;
    const double mid = (e + g) / 2;
    const double half = (g - e) / 2;
    if (std::fabs(half) < 1e-12) {
        arch.a = top;
        return arch;
    }
    // top + (m - top) ((x - mid) / half)^2, expanded.
    const double k = (m - top) / (half * half);
    arch.c = k;
    arch.b = -2 * k * mid;
    arch.a = top + k * mid * mid;
    return arch;
}

// Ground height of a section polyline at X: straight interpolation, the end
// elevation beyond the ends; the only point's elevation for a single point.
double groundAt(const TVertList& ground, double x)
{
    if (ground.Count() == 1)
        return ground.Vertex(0).Y;
    return ground.GetYAtX(1, x);
}

// Builds the pictures into one drawing with the chosen scales.
class PictureBuilder {
public:
    PictureBuilder(TDrawing& drawing, WindowKind kind, const ScourProjectData& data, const PlottingScale& scale)
        : d(drawing)
        , m_kind(kind)
        , m_data(data)
        , f(unitFactor(UnitKind::Length, data.options.unitOption))
        , E(scale.Exaggeration())
        , S(scale.horizontal)
    {
    }

    void approachPicture();
    void bridgePicture();
    void scourPicture(const ScourResults& results);
    void approachSectionPicture();
    void bridgeSectionPicture();
    void totalScourPicture(const ScourResults& results, const BridgePierTable& piers);

private:
    // Pen state and the common objects (layer 1; by-layer colour and style
    // unless a caller passes other flags).
    void color(TColor c) { d.SetColor(c, PictureLayer); }
    void style(std::uint8_t s, int width) { d.SetLineStyle(s, width, PictureLayer); }
    void moveTo(TPoint p) { d.MoveTo(p.X, p.Y); }
    void lineTo(TPoint p, std::uint8_t flags = ByLayerBoth) { d.LineTo(PictureLayer, flags, p.X, p.Y); }
    void line(TPoint a, TPoint b, std::uint8_t flags = ByLayerBoth)
    {
        d.AddLine(PictureLayer, flags, a.X, a.Y, b.X, b.Y);
    }
    void outline(const std::vector<TPoint>& points)
    {
        moveTo(points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            lineTo(points[i]);
    }
    // A leader from P1 with its knee at P1 + Knee and its end Run along x
    // from the knee.
    void leader(const std::string& text, bool annotated, TPoint p1, TPoint knee, double run)
    {
        const TPoint p2 { p1.X + knee.X, p1.Y + knee.Y };
        d.AddLeader(text, annotated, PictureLayer, S, LabelFactor, p1, p2, { p2.X + run, p2.Y });
        m_labels.push_back(leaderTextBox(text, p2, run));
    }
    // A leader whose knee goes down, a text height at a time, until its text
    // is clear of the leader texts already placed.
    void leaderClear(const std::string& text, TPoint p1, TPoint knee, double run)
    {
        const double h = LabelFactor * S;
        for (int step = 0; step < 12; ++step) {
            const TExtent box = leaderTextBox(text, { p1.X + knee.X, p1.Y + knee.Y }, run);
            const bool clear = std::none_of(m_labels.begin(), m_labels.end(), [&box](const TExtent& b) {
                return box.MinX < b.MaxX && b.MinX < box.MaxX && box.MinY < b.MaxY && b.MinY < box.MaxY;
            });
            if (clear)
                break;
            knee.Y -= 1.2 * h;
        }
        leader(text, false, p1, knee, run);
    }
    // The box of a leader's text: beside the end of the leader on the side
    // it runs to, centred on it vertically.
    TExtent leaderTextBox(const std::string& text, TPoint knee, double run) const
    {
        const double h = LabelFactor * S;
        const double length = TDrawing::TextLength(text, h);
        const double end = knee.X + run;
        const double left = run > 0 ? end + S / 32 : end - S / 32 - length;
        return { left, knee.Y - h / 2, left + length, knee.Y + h / 2 };
    }
    void hDimension(const std::string& text, double y, TPoint p1, TPoint p2)
    {
        d.AddHorizontalDimension(text, true, PictureLayer, S, LabelFactor, y, p1, p2);
    }
    void vDimension(const std::string& text, double x, TPoint p1, TPoint p2)
    {
        d.AddVerticalDimension(text, true, PictureLayer, S, LabelFactor, x, p1, p2);
    }
    // (f station, f E elevation) of every section point.
    TVertList sectionPolyline(const ActualSection& section) const
    {
        TVertList list;
        for (int i = 0; i < section.PointCount(); ++i)
            list.AddVertex(f * section.Station[static_cast<std::size_t>(i)],
                f * E * section.Elevation[static_cast<std::size_t>(i)]);
        return list;
    }
    void addPolyline(TVertList list, std::uint8_t flags)
    {
        if (list.Count() >= 2)
            d.AddPolyline(std::move(list), PictureLayer, flags);
    }

    // The cell a text of the label height covers when it starts at X
    // (Placement 1) or ends there (-1), centred on Y: the height of the
    // drawing font's text cell, taller than the letters.
    TExtent labelCell(const std::string& text, double x, double y, int placement) const
    {
        const double h = LabelFactor * S;
        const double half = h * CadGlobal().TextCellFactor / 2;
        const double length = TDrawing::TextLength(text, h);
        const double left = placement > 0 ? x : x - length;
        return { left, y - half, left + length, y + half };
    }
    // The first text placed so far whose box Box overlaps.
    const TExtent* overlapping(const TExtent& box) const
    {
        for (const TExtent& b : m_labels)
            if (box.MinX < b.MaxX && b.MinX < box.MaxX && box.MinY < b.MaxY && b.MinY < box.MaxY)
                return &b;
        return nullptr;
    }
    // Where a text centred at Y whose cell is Box clears every text placed
    // so far, moving only along y: past each box it would overlap, down
    // (Direction < 0) or up. Every move passes a box for good, so at most as
    // many moves as texts are made.
    double clearY(TExtent box, int direction) const
    {
        const double gap = 0.1 * LabelFactor * S;
        const double half = (box.MaxY - box.MinY) / 2;
        double y = (box.MinY + box.MaxY) / 2;
        while (const TExtent* hit = overlapping(box)) {
            const double moved = direction < 0 ? hit->MinY - gap - half : hit->MaxY + gap + half;
            box.MinY += moved - y;
            box.MaxY += moved - y;
            y = moved;
        }
        return y;
    }
    // A leader from P1 whose knee lies Knee from it and whose end runs Run
    // along x, its text moved (with the knee) clear of every text placed.
    void leaderApart(const std::string& text, TPoint p1, TPoint knee, double run, int direction)
    {
        const double end = p1.X + knee.X + run;
        const int placement = run > 0 ? 1 : -1;
        const double textX = end + placement * S / 32;
        const double y = clearY(labelCell(text, textX, p1.Y + knee.Y, placement), direction);
        const TPoint p2 { p1.X + knee.X, y };
        d.AddLeader(text, false, PictureLayer, S, LabelFactor, p1, p2, { end, y });
        m_labels.push_back(labelCell(text, textX, y, placement));
    }
    // A text left-justified at X, centred on Y or moved up clear of the
    // texts placed.
    void textApart(const std::string& text, double x, double y)
    {
        const double placed = clearY(labelCell(text, x, y, 1), 1);
        d.AddJustifiedText(text, 1, false, PictureLayer, 0.0, LabelFactor * S, x, placed);
        m_labels.push_back(labelCell(text, x, placed, 1));
    }

    void bridgeBase();
    void abutmentStructure();
    void archStructure();
    void surveyedBridgeSection();
    TVertList deckLine(const TVertList& ground, const std::vector<double>& chord) const;
    void nValueDimensions(const ActualSection& section);

    TDrawing& d;
    WindowKind m_kind;
    const ScourProjectData& m_data;
    const double f; // length factor of the unit option
    const double E; // vertical exaggeration
    const double S; // world length of one plotted inch

    // Bridge picture geometry, set by bridgeBase.
    ZoneEdges m_x {};
    double X0 = 0.0, Y0 = 0.0;
    ZoneValues m_bed; // absolute bed heights bL, bC, bR
    std::vector<TExtent> m_labels; // boxes of the leader texts placed so far
};

// ---- Approach picture --------------------------------------------------------

void PictureBuilder::approachPicture()
{
    const ZoneValues& w = m_data.W1;
    const ZoneValues& y1 = m_data.y1;
    const ZoneEdges x = zoneEdges(w, f);
    const double x0 = sectionCentre(m_data.ApproachSection, f);
    const double yw = f * E * m_data.approachWS;
    const double bL = yw - f * E * y1.left();
    const double bC = yw - f * E * y1.channel();
    const double bR = yw - f * E * y1.right();

    color(ColorAqua);
    line({ x0 + x.xL, yw }, { x0 + x.xR, yw });

    color(ColorWhite);
    style(PenSolid, 3);
    outline({ { x0 + x.xL, yw }, { x0 + x.xL, bL }, { x0 + x.xLB, bL }, { x0 + x.xLB, bC }, { x0 + x.xRB, bC },
        { x0 + x.xRB, bR }, { x0 + x.xR, bR }, { x0 + x.xR, yw } });

    style(PenSolid, 1);
    color(ColorSilver);
    hDimension(formatted(x.xR - x.xL), yw + S / 2, { x0 + x.xR, yw }, { x0 + x.xL, yw });
    hDimension(formatted(f * w.left()), bL + S / 4, { x0 + x.xL, bL }, { x0 + x.xLB, bL });
    hDimension(formatted(f * w.channel()), bC - S / 4, { x0 + x.xLB, bC }, { x0 + x.xRB, bC });
    hDimension(formatted(f * w.right()), bR + S / 4, { x0 + x.xRB, bR }, { x0 + x.xR, bR });

    vDimension(formatted(f * y1.left()), x0 + x.xL - S / 4, { x0 + x.xL, yw }, { x0 + x.xL, bL });
    vDimension(formatted(f * y1.right()), x0 + x.xR + 3 * S / 8, { x0 + x.xR, yw }, { x0 + x.xR, bR });
    vDimension(formatted(f * y1.channel()), x0 + x.xLB - S / 4, { x0 + x.xLB, yw }, { x0 + x.xLB, bC });

    const ActualSection& section = m_data.ApproachSection;
    if (section.PointCount() > 0) {
        style(PenDash, 1);
        color(ColorRed);
        const TVertList points = sectionPolyline(section);
        moveTo({ points.Vertex(0).X, points.Vertex(0).Y });
        for (int i = 1; i < points.Count(); ++i)
            lineTo({ points.Vertex(i).X, points.Vertex(i).Y });
    }
}

// ---- Bridge picture ----------------------------------------------------------

void PictureBuilder::bridgePicture()
{
    bridgeBase();
    surveyedBridgeSection();
}

void PictureBuilder::bridgeBase()
{
    const ScourProjectData& p = m_data;
    const ZoneValues& w = p.W2;
    m_x = zoneEdges(w, f);
    const ZoneEdges& x = m_x;
    X0 = sectionCentre(p.BridgeSection, f);
    Y0 = f * E * p.dsWS;
    for (int z = 1; z <= 3; ++z) {
        const double submerged = p.dsWS > p.lowChordDS[z] ? p.dsWS - p.lowChordDS[z] : 0.0;
        m_bed[z] = Y0 - f * E * (p.y0[z] + submerged);
    }
    const double bL = m_bed.left(), bC = m_bed.channel(), bR = m_bed.right();
    const double eUS = f * E * (p.usWS - p.dsWS);
    const bool hasLeft = w.left() > ZoneTolerance;
    const bool hasRight = w.right() > ZoneTolerance;

    // 1. The structure.
    if (m_kind == WindowKind::Culvert && p.abutmentType.left() != CulvertRectangular)
        archStructure();
    else
        abutmentStructure();

    // 2. Upstream water surface.
    style(PenDot, 1);
    color(ColorAqua);
    line({ X0 + x.xL, Y0 + eUS }, { X0 + x.xR, Y0 + eUS }, ByLayerStyle);

    // 3. Downstream water surface and the bed.
    style(PenSolid, 2);
    color(ColorAqua);
    line({ X0 + x.xL, Y0 }, { X0 + x.xR, Y0 });
    color(ColorWhite);
    outline({ { X0 + x.xL, Y0 }, { X0 + x.xL, bL }, { X0 + x.xLB, bL }, { X0 + x.xLB, bC }, { X0 + x.xRB, bC },
        { X0 + x.xRB, bR }, { X0 + x.xR, bR }, { X0 + x.xR, Y0 } });

    // 4. Adjusted ground: the bank slopes from the channel bed up into the
    // overbanks.
    style(PenDot, 1);
    color(ColorLime);
    double rL = 0.0, rR = 0.0;
    TPoint leftMiddle, rightMiddle;
    const auto slope = [&](double bankX, double run, double z, double side) {
        const TPoint start { X0 + bankX, bC };
        const TPoint end = std::fabs(z) < 1e-4 ? TPoint { X0 + bankX + side * run, bC }
                                               : TPoint { X0 + bankX + side * run, bC + E * run / z };
        line(start, end, ByLayerStyle);
        return TPoint { (start.X + end.X) / 2, (start.Y + end.Y) / 2 };
    };
    if (hasLeft) {
        const double zL = p.bankSlopeZ.left();
        rL = std::min(w.left() * f, (p.y0.channel() - p.y0.left()) * zL * f);
        leftMiddle = slope(x.xLB, rL, zL, -1.0);
    }
    if (hasRight) {
        const double zR = p.bankSlopeZ.right();
        rR = std::min(w.right() * f, (p.y0.channel() - p.y0.right()) * zR * f);
        rightMiddle = slope(x.xRB, rR, zR, 1.0);
    }
    // The leader points at the longer slope of a side that exists (a zero
    // run on the only overbank still has its bank point).
    if (hasLeft || hasRight)
        leader("ADJUSTED GROUND", false, hasLeft && (!hasRight || rL > rR) ? leftMiddle : rightMiddle, { 0, -S / 2 },
            0.2 * S);

    // 5. Widths.
    style(PenSolid, 1);
    color(ColorWhite);
    const double top = std::max({ bL, bC, bR, Y0 + eUS }) - Y0;
    hDimension(
        formatted(f * (w.left() + w.channel() + w.right())), Y0 + top + S / 2, { X0 + x.xL, Y0 }, { X0 + x.xR, Y0 });
    if (hasLeft)
        hDimension(formatted(f * w.left()), bC - S / 2, { X0 + x.xL, bL }, { X0 + x.xLB, bL });
    hDimension(formatted(f * w.channel()), bC - S / 2, { X0 + x.xLB, bC }, { X0 + x.xRB, bC });
    if (hasRight)
        hDimension(formatted(f * w.right()), bC - S / 2, { X0 + x.xRB, bR }, { X0 + x.xR, bR });

    // 6. Depths, from the low chord where the water surface is above it.
    const auto depth = [&](int z, double edgeX, double middleX, double lineX) {
        const TPoint bottom { X0 + edgeX, m_bed[z] };
        if (p.dsWS > p.lowChordDS[z])
            vDimension(formatted(f * p.y0[z]), lineX, { X0 + middleX, f * E * p.lowChordDS[z] }, bottom);
        else
            vDimension(formatted(f * p.y0[z]), lineX, { X0 + edgeX, Y0 }, bottom);
    };
    if (hasLeft)
        depth(1, x.xL, (x.xL + x.xLB) / 2, X0 + x.xL - S / 4);
    if (hasRight)
        depth(3, x.xR, (x.xRB + x.xR) / 2, X0 + x.xR + 0.35 * S);
    depth(2, x.xLB, 0.0, X0 + x.xLB - S / 4);

    // 7. Labels.
    color(ColorWhite);
    const double aboveAll = Y0 + top + S / 4;
    leader("D/S WATER EL." + formatted(f * p.dsWS), true, { X0 + x.xLB / 3, Y0 }, { 0, aboveAll - Y0 }, 0.1 * S);
    const bool leftMissing = x.xL + 1e-4 >= x.xLB;
    if (leftMissing)
        leader("BRISKEL X-SECTION", true, { X0, bC }, { 0, -0.2 * S }, -0.1 * S);
    else {
        const TPoint at { X0 + (x.xL + x.xLB) / 2, bL };
        leader("BRISKEL X-SECTION", true, at, { 0, bC - 0.1 * S - bL }, -0.1 * S);
    }
    const double usX = leftMissing ? X0 + x.xLB / 2 : X0 + x.xL + (x.xLB - x.xL) / 3;
    leader("U/S WATER", true, { usX, Y0 + eUS }, { 0, aboveAll - (Y0 + eUS) }, -0.1 * S);
}

// The bridge with its abutments, deck, footings and piers. Heights relative
// to Y0 and x relative to X0 until they are drawn.
void PictureBuilder::abutmentStructure()
{
    const ScourProjectData& p = m_data;
    const ZoneEdges& x = m_x;
    const double u = f;
    const double wC = p.W2.channel();
    const double hL = p.abutmentType.left() == AbutmentSpillThrough ? x.xL : -(p.setback.left() + wC / 2) * f;
    const double hR = p.abutmentType.right() == AbutmentSpillThrough ? x.xR : (wC / 2 + p.setback.right()) * f;
    const std::array<double, 3> marks { (hL + x.xLB) / 2, 0.0, (x.xRB + hR) / 2 };
    const auto at = [&](double rx, double ry) { return TPoint { X0 + rx, Y0 + ry }; };

    // 1. Low chord marks, downstream and upstream.
    style(PenSolid, 2);
    color(ColorMagenta);
    for (int z = 1; z <= 3; ++z)
        d.AddTriangle(PictureLayer, ByLayerBoth, 0.1 * S, X0 + marks[z - 1], f * E * p.lowChordDS[z]);
    color(ColorYellow);
    for (int z = 1; z <= 3; ++z)
        d.AddTriangle(PictureLayer, ByLayerBoth, 0.1 * S, X0 + marks[z - 1], f * E * p.lowChordUS[z]);

    // 2. Deck on the upstream low chord line, abutments and footings.
    color(ColorGray);
    std::array<TPoint, 3> chordMarks;
    for (int z = 1; z <= 3; ++z)
        chordMarks[z - 1] = { marks[z - 1], f * E * p.lowChordUS[z] - Y0 };
    const Curve chord = fitLine(chordMarks);
    const double T = f * E * wC / 30;
    const double B = -f * E * p.usDepth.channel();
    const double foot = B - 3 * u * E;
    const double base = B - 6 * u * E;
    outline({ at(hL - 3 * u, chord(hL - 3 * u) + T), at(hR + 3 * u, chord(hR + 3 * u) + T), at(hR + 3 * u, foot),
        at(hR + 6 * u, foot), at(hR + 6 * u, base), at(hR - u, base), at(hR - u, foot), at(hR, foot), at(hR, chord(hR)),
        at(hL, chord(hL)), at(hL, foot), at(hL + u, foot), at(hL + u, base), at(hL - 6 * u, base), at(hL - 6 * u, foot),
        at(hL - 3 * u, foot), at(hL - 3 * u, chord(hL - 3 * u) + T) });

    // 3. Low chord label.
    color(ColorWhite);
    style(PenSolid, 1);
    const double labelX = hR <= x.xRB + 1e-4 ? x.xRB - (x.xRB - x.xLB) / 3 : hR - (hR - x.xRB) / 3;
    leader("U/S LOW CHORD", true, at(labelX, chord(labelX)), { 0, S / 4 }, 0.1 * S);

    // 4. Spill-through abutments: a wall at the toe (the setback) and a 2:1
    // slope rising from it away from the channel, up to the deck's low chord
    // line or the deck's outer end, whichever comes first. (Drawn to the flow
    // edge instead, a setback that differs from the overbank width would run
    // the slope far below the section or up through the deck.)
    style(PenSolid, 2);
    color(ColorGray);
    const double chordSlope = chord(1.0) - chord(0.0);
    const auto spillThrough = [&](double side, double setback, double overbankDepth, double deckEnd) {
        const double depth = setback <= ZeroThreshold ? p.y0.channel() : overbankDepth;
        const double t = f * E * (p.dsWS - p.usWS) - f * E * depth;
        const double m = side * (setback + wC / 2) * f;
        // Outward run to the deck's end, and to the low chord line.
        double run = std::max(0.0, side * (deckEnd - m));
        const double gap = chord(m) - t;
        const double closing = E / 2 - side * chordSlope;
        if (gap <= 0.0)
            run = 0.0;
        else if (closing > 0.0)
            run = std::min(run, gap / closing);
        const double top = m + side * run;
        outline({ at(m, t), at(m, t - 5 * u * E), at(m + side * u, t - 5 * u * E), at(m + side * u, t - u * E),
            at(top, t - u * E + E * (run - u) / 2), at(top, t + E * run / 2), at(m, t) });
    };
    if (p.abutmentType.left() == AbutmentSpillThrough)
        spillThrough(-1.0, p.setback.left(), p.y0.left(), hL - 3 * u);
    if (p.abutmentType.right() == AbutmentSpillThrough)
        spillThrough(1.0, p.setback.right(), p.y0.right(), hR + 3 * u);

    // 5. Piers: a 2-unit column on a 10-unit footing, labelled with its id.
    // Distances run from the left abutment's toe at its setback, as the
    // pier scour holes of the scour picture do. The id stands beside its
    // column, clear of the column's lines (centred on it, a plot in black
    // wrote it over them).
    d.SetTextJustify(0, 2, PictureLayer);
    const double toeL = -(p.setback.left() + wC / 2) * f;
    for (const PierEntry& pier : p.piers) {
        const double px = toeL + (pier.pierDistance - p.leftAbutmentOffset) * f;
        const double c = chord(px);
        outline({ at(px - u, c), at(px - u, foot), at(px - 5 * u, foot), at(px - 5 * u, base), at(px + 5 * u, base),
            at(px + 5 * u, foot), at(px + u, foot), at(px + u, c), at(px - u, c) });
        if (!IsBlank(pier.pierId))
            d.AddText(pier.pierId, PictureLayer, true, 0.0, S / 8, X0 + px + 2 * u, Y0 + (B + c) / 2);
    }
}

// The arched culvert: crown marks, a flat deck over a parabolic arch and the
// footings of both side walls.
void PictureBuilder::archStructure()
{
    const ScourProjectData& p = m_data;
    const ZoneEdges& x = m_x;
    const double u = f;
    const double wC = p.W2.channel();
    const double e = -(wC / 2 + p.setback.left()) * f;
    const double g = (wC / 2 + p.setback.right()) * f;
    const auto at = [&](double rx, double ry) { return TPoint { X0 + rx, Y0 + ry }; };
    const auto crown = [&](int z) { return f * E * (p.lowChordUS[z] - p.dsWS); };

    style(PenSolid, 2);
    color(ColorYellow);
    d.AddTriangle(PictureLayer, ByLayerBoth, 0.1 * S, X0 + e, Y0 + crown(1));
    d.AddTriangle(PictureLayer, ByLayerBoth, 0.1 * S, X0 + (e + g) / 2, Y0 + crown(2));
    d.AddTriangle(PictureLayer, ByLayerBoth, 0.1 * S, X0 + g, Y0 + crown(3));

    color(ColorGray);
    const Curve arch = fitArch(e, g, (crown(1) + crown(3)) / 2, crown(2));
    const double T = f * E * wC / 30;
    const double B = -f * E * p.usDepth.channel();
    const double foot = B - 3 * u * E;
    const double base = B - 6 * u * E;
    std::vector<TPoint> points { at(e - 3 * u, arch.a + T), at(g + 3 * u, arch.a + T), at(g + 3 * u, foot),
        at(g + 6 * u, foot), at(g + 6 * u, base), at(g - u, base), at(g - u, foot), at(g, foot) };
    for (int i = 0; i <= 20; ++i) {
        const double ax = g + (e - g) * i / 20.0;
        points.push_back(at(ax, arch(ax)));
    }
    for (const TPoint& q : { at(e, foot), at(e + u, foot), at(e + u, base), at(e - 6 * u, base), at(e - 6 * u, foot),
             at(e - 3 * u, foot), at(e - 3 * u, arch.a + T) })
        points.push_back(q);
    outline(points);

    color(ColorWhite);
    style(PenSolid, 1);
    const double labelX = g <= x.xRB + 1e-4 ? x.xRB - (x.xRB - x.xLB) / 3 : g - (g - x.xRB) / 3;
    leader("CULVERT LOW CHORD", true, at(labelX, arch(labelX)), { 0, S / 4 }, 0.1 * S);
}

// ---- Surveyed bridge section and deck ---------------------------------------

// The part of a deck chord line that lies above the ground: the deck points
// above it and the crossings with the ground where it goes in or out.
TVertList PictureBuilder::deckLine(const TVertList& ground, const std::vector<double>& chord) const
{
    const DeckProfile& deck = m_data.BridgeDeck;
    TVertList line;
    const int n = deck.PointCount();
    const auto point = [&](int i) {
        return TPoint { f * deck.Station[static_cast<std::size_t>(i)], f * E * chord[static_cast<std::size_t>(i)] };
    };
    const auto above = [&](TPoint q) { return q.Y > groundAt(ground, q.X); };
    const auto add = [&](TPoint q) { line.AddVertex(q.X, q.Y); };
    for (int i = 0; i + 1 < n; ++i) {
        const TPoint a = point(i), b = point(i + 1);
        const bool last = i + 2 == n;
        const bool aboveA = above(a), aboveB = above(b);
        if (aboveA && aboveB) {
            add(a);
            if (last)
                add(b);
        } else if (!aboveA && aboveB) {
            if (const auto cross = ground.IntersectSegment(a.X, a.Y, b.X, b.Y))
                add(*cross);
            if (last)
                add(b);
        } else if (aboveA && !aboveB) {
            add(a);
            if (const auto cross = ground.IntersectSegment(a.X, a.Y, b.X, b.Y))
                add(*cross);
        }
    }
    return line;
}

void PictureBuilder::surveyedBridgeSection()
{
    const ActualSection& section = m_data.BridgeSection;
    if (section.PointCount() == 0)
        return;
    style(PenDash, 1);
    color(ColorOrangeRed);
    const TVertList ground = sectionPolyline(section);
    addPolyline(ground.Copy(), ByLayerStyle);
    // A deck is drawn where it lies above the ground, so it needs a ground
    // line of at least two points to compare with.
    if (m_data.BridgeDeck.PointCount() == 0 || ground.Count() < 2)
        return;
    TVertList high = deckLine(ground, m_data.BridgeDeck.HighChord);
    TVertList low = deckLine(ground, m_data.BridgeDeck.LowChord);
    style(PenDashDotDot, 1);
    color(ColorLightOrange);
    addPolyline(std::move(high), ByLayerStyle);
    addPolyline(std::move(low), ByLayerStyle);
}

// ---- Scour picture -----------------------------------------------------------

// Where a pier hole side crosses the scour line: the point and its place
// along the vertex list (segment index + fraction).
struct Crossing {
    TPoint point;
    double place = 0.0;
};

std::optional<Crossing> lastCrossing(const std::vector<TPoint>& line, TPoint a, TPoint b)
{
    std::optional<Crossing> found;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (const auto q = SegmentIntersection(a, b, line[i], line[i + 1])) {
            const double length = Distance(line[i], line[i + 1]);
            const double t = length > 0 ? Distance(line[i], *q) / length : 0.0;
            found = Crossing { *q, static_cast<double>(i) + std::min(t, 1.0) };
        }
    }
    return found;
}

// Carves the hole of a pier with its bottom at Bottom into the scour line:
// its sides rise at 30 degrees (exaggerated by E) from the bottom. Nothing
// changes when neither side meets the line.
void carvePierHole(std::vector<TPoint>& line, TPoint bottom, double e)
{
    const TPoint plain { bottom.X, bottom.Y / e };
    const auto side = [&](double angle) {
        const TPoint end = PolarPoint(plain.X, plain.Y, angle, 1000.0);
        return lastCrossing(line, bottom, { end.X, end.Y * e });
    };
    const std::optional<Crossing> left = side(150.0);
    const std::optional<Crossing> right = side(30.0);
    if (!left && !right)
        return;
    // Every point with its place along the line; the new ones go in station
    // order: left crossing, bottom, right crossing.
    struct Placed {
        TPoint point;
        double place;
        int order;
    };
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const TPoint& v = line[i];
        if (left && right && v.X > left->point.X + 1e-4 && v.X < right->point.X - 1e-4)
            continue;
        placed.push_back({ v, static_cast<double>(i), 0 });
    }
    if (left)
        placed.push_back({ left->point, left->place, 1 });
    const double bottomPlace = left ? left->place : right->place;
    placed.push_back({ bottom, bottomPlace, 2 });
    if (right)
        placed.push_back({ right->point, right->place, 3 });
    std::stable_sort(placed.begin(), placed.end(),
        [](const Placed& a, const Placed& b) { return a.place != b.place ? a.place < b.place : a.order < b.order; });
    line.clear();
    for (const Placed& q : placed)
        line.push_back(q.point);
}

void PictureBuilder::scourPicture(const ScourResults& r)
{
    bridgeBase();
    const ScourProjectData& p = m_data;
    const ZoneEdges& x = m_x;
    const double u = f;
    const double wC = p.W2.channel();
    const auto below = [&](double elevation) { return -f * E * (p.dsWS - elevation); };
    const double cL = below(r.contractionScourElevation.left());
    const double cC = below(r.contractionScourElevation.channel());
    const double cR = below(r.contractionScourElevation.right());
    const double aL = below(r.controlScourElevation.left());
    const double aR = below(r.controlScourElevation.right());
    const double xAL = -(p.setback.left() + wC / 2) * f;
    const double xAR = (wC / 2 + p.setback.right()) * f;
    const double tan30 = TanDeg(30.0);
    const double kL = xAL + std::fabs(aL - cL) / (E * tan30);
    const double kR = xAR - std::fabs(aR - cR) / (E * tan30);

    // The scour line, relative to (X0, Y0).
    std::vector<TPoint> scourLine { { xAL - 3 * u, cL }, { xAL, aL } };
    std::optional<TPoint> merged;
    if (kL > kR) {
        // The hole sides run from each abutment scour point to where they
        // reach the contraction scour level.
        const TPoint i = LineIntersection({ xAL, aL }, { kL, cL }, { xAR, aR }, { kR, cR });
        if (i.X > -1e19 && i.Y <= cC)
            merged = i;
    }
    if (merged)
        scourLine.push_back(*merged);
    else {
        if (kL >= x.xLB)
            scourLine.push_back({ kL, cC });
        else
            scourLine.insert(scourLine.end(), { { kL, cL }, { x.xLB, cL }, { x.xLB, cC } });
        if (kR > x.xRB)
            scourLine.insert(scourLine.end(), { { x.xRB, cC }, { x.xRB, cR }, { kR, cR } });
        else
            scourLine.push_back({ kR, cC });
    }
    scourLine.push_back({ xAR, aR });
    scourLine.push_back({ xAR + 3 * u, cR });

    std::vector<TPoint> pierBottoms;
    for (const PierEntry& pier : p.piers) {
        const TPoint bottom { xAL + (pier.pierDistance - p.leftAbutmentOffset) * f,
            E * -f * (p.dsWS - pier.pierScourElevation) };
        pierBottoms.push_back(bottom);
        carvePierHole(scourLine, bottom, E);
    }

    style(PenSolid, 3);
    color(ColorRed);
    TVertList vertices;
    for (const TPoint& q : scourLine)
        vertices.AddVertex(q.X, q.Y);
    addPolyline(vertices.Translate(X0, Y0), ByLayerStyle);

    // Elevation labels.
    style(PenSolid, 1);
    // Each elevation label keeps clear of the labels placed before it (the
    // section's title among them).
    const auto label = [&](TPoint at, double elevation, double kneeY) {
        leaderClear("EL. " + formatted(elevation), { X0 + at.X, Y0 + at.Y }, { 0, kneeY }, 0.1 * S);
    };
    label({ xAL, aL }, f * r.controlScourElevation.left(), -S / 2);
    label({ xAR, aR }, f * r.controlScourElevation.right(), -S / 2);
    if (merged)
        label(*merged, f * p.dsWS + merged->Y / E, -S / 2);
    else {
        const auto ticked = [&](double tx, double ty, double elevation, double kneeY) {
            line({ X0 + tx - 0.1 * S, Y0 + ty }, { X0 + tx + 0.1 * S, Y0 + ty });
            label({ tx, ty }, elevation, kneeY);
        };
        // The channel label's knee goes below the channel width dimension
        // (its line S/2 below the bed) when it would land on it.
        const double channelKnee = std::min(-S / 2, m_bed.channel() - S - (Y0 + cC));
        ticked(x.xLB / 3, cC, f * r.contractionScourElevation.channel(), channelKnee);
        if (kL < x.xLB)
            ticked(kL + (x.xLB - kL) * 2 / 3, cL, f * r.contractionScourElevation.left(), S / 2);
        if (kR > x.xRB)
            ticked(x.xRB + (kR - x.xRB) * 2 / 3, cR, f * r.contractionScourElevation.right(), S / 2);
    }
    for (std::size_t i = 0; i < p.piers.size(); ++i)
        label(pierBottoms[i], f * p.piers[i].pierScourElevation, -S / 2);

    surveyedBridgeSection();
}

// ---- Total scour picture -----------------------------------------------------

// Ys at X by straight interpolation over the ascending Xs; the end values
// beyond the ends.
double interpolated(const std::vector<double>& xs, const std::vector<double>& ys, double x)
{
    if (x <= xs.front())
        return ys.front();
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        if (x <= xs[i + 1]) {
            const double span = xs[i + 1] - xs[i];
            return span > 0 ? ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / span : ys[i + 1];
        }
    return ys.back();
}

// A scour hole: its bottom level over the pier's width (HalfWidth each side
// of Centre) and sides rising 1 on 2 from it, so that they reach the bed
// they were dug from 2.0 ys beyond the faces (HEC-18). A pier hole rises on
// both sides (Side 0); an abutment hole only into the opening from its toe
// (Side 1 at the left toe, -1 at the right one).
struct ScourHole {
    double centre = 0.0;
    double halfWidth = 0.0;
    double bottom = 0.0;
    int side = 0;
    double at(double x) const
    {
        const double off = side == 0 ? std::fabs(x - centre) - halfWidth : side * (x - centre);
        return bottom + std::max(0.0, off) / 2;
    }
};

// The total scour at the surveyed bridge section, in ft.
struct TotalScourShape {
    double toeLeft = 0.0, toeRight = 0.0;
    // Long-term lowering and final contraction scour depth of each zone.
    ZoneValues lowering;
    // The contracted bed over the opening (toe to toe), stepping at the bank
    // stations, each vertex with its zone.
    std::vector<std::pair<TPoint, int>> contractedBed;
    // From the ground at the left toe down into its hole, along the
    // contracted bed and through every pier hole, up to the ground at the
    // right toe. Empty when the toes leave no opening.
    std::vector<TPoint> scourLine;
    std::array<std::optional<TPoint>, 2> abutmentBottoms; // left, right
    // The pier holes dug into the line: the row and its bottom (the row's
    // elevation at its station).
    std::vector<std::pair<const BridgePierRow*, TPoint>> pierBottoms;
};

// The lower envelope of straight lines over one interval [Xa, Xb], each
// line given by its values at both ends: the vertices, from Xa to Xb.
void appendLowest(std::vector<TPoint>& out, double xa, double xb, const std::vector<std::pair<double, double>>& lines)
{
    const auto slope = [&](std::size_t j) { return lines[j].second - lines[j].first; };
    const auto value = [&](std::size_t j, double t) { return lines[j].first + t * slope(j); };
    std::size_t current = 0;
    for (std::size_t j = 1; j < lines.size(); ++j) {
        const double a = lines[j].first, b = lines[current].first;
        if (a < b || (a == b && slope(j) < slope(current)))
            current = j;
    }
    double t = 0.0;
    out.push_back({ xa, value(current, 0.0) });
    for (std::size_t step = 0; step < lines.size(); ++step) {
        // The first line to pass below the current one after t.
        double next = 1.0;
        std::size_t below = current;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const double closing = slope(current) - slope(k);
            if (closing <= 1e-12)
                continue;
            const double cross = (lines[k].first - lines[current].first) / closing;
            if (cross > t + 1e-12 && cross < next) {
                next = cross;
                below = k;
            }
        }
        if (below == current)
            break;
        t = next;
        current = below;
        out.push_back({ xa + t * (xb - xa), value(current, t) });
    }
    out.push_back({ xb, value(current, 1.0) });
}

// Leaves out each vertex that repeats the one before it.
std::vector<TPoint> withoutRepeats(const std::vector<TPoint>& points)
{
    std::vector<TPoint> out;
    for (const TPoint& q : points)
        if (out.empty() || std::fabs(q.X - out.back().X) > 1e-9 || std::fabs(q.Y - out.back().Y) > 1e-9)
            out.push_back(q);
    return out;
}

TotalScourShape totalScourShape(const ScourProjectData& p, const ScourResults& r, const BridgePierTable& piers)
{
    const ActualSection& section = p.BridgeSection;
    const auto ground = [&](double x) { return interpolated(section.Station, section.Elevation, x); };
    TotalScourShape shape;
    // The toes stand at the setbacks from the bank stations, where the pier
    // distances are measured from.
    shape.toeLeft = section.LeftBankSta - p.setback.left();
    shape.toeRight = section.RightBankSta + p.setback.right();
    for (int z = 1; z <= 3; ++z) {
        const double contraction = finalContractionScour(p, r, z);
        shape.lowering[z] = longTermLowering(p, z) + (std::isfinite(contraction) ? contraction : 0.0);
    }
    const double lo = shape.toeLeft, hi = shape.toeRight;
    if (!(hi > lo))
        return shape;

    // Where the ground, the zones and the holes change their slope.
    std::vector<double> bedBreaks { lo, hi };
    for (double x : section.Station)
        bedBreaks.push_back(x);
    bedBreaks.push_back(section.LeftBankSta);
    bedBreaks.push_back(section.RightBankSta);

    std::vector<ScourHole> holes;
    const std::array<double, 2> toes { lo, hi };
    for (int s = 0; s < 2; ++s) {
        const double ys = r.ysControl[s == 0 ? 1 : 3];
        if (!std::isfinite(ys))
            continue;
        const TPoint bottom { toes[s], ground(toes[s]) - ys };
        shape.abutmentBottoms[s] = bottom;
        holes.push_back({ bottom.X, 0.0, bottom.Y, s == 0 ? 1 : -1 });
    }
    for (const BridgePierRow& row : piers.rows) {
        if (!row.computed || !std::isfinite(row.elevation) || !std::isfinite(row.csuYs) || !std::isfinite(row.station)
            || row.station <= lo || row.station >= hi)
            continue;
        const double width = std::isfinite(row.width) && row.width > 0 ? row.width : 0.0;
        holes.push_back({ row.station, width / 2, row.elevation, 0 });
        shape.pierBottoms.push_back({ &row, { row.station, row.elevation } });
    }
    std::vector<double> breaks = bedBreaks;
    for (const ScourHole& h : holes)
        for (double x : { h.centre - h.halfWidth, h.centre + h.halfWidth })
            breaks.push_back(x);
    const auto within = [lo, hi](std::vector<double> xs) {
        std::erase_if(xs, [lo, hi](double x) { return x < lo || x > hi; });
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return b - a < 1e-9; }), xs.end());
        return xs;
    };
    bedBreaks = within(std::move(bedBreaks));
    breaks = within(std::move(breaks));

    // Between two breaks the ground is straight and in one zone.
    const auto bed
        = [&](double x, double middle) { return ground(x) - shape.lowering[zoneAtStation(section, middle)]; };
    for (std::size_t i = 0; i + 1 < bedBreaks.size(); ++i) {
        const double xa = bedBreaks[i], xb = bedBreaks[i + 1], m = (xa + xb) / 2;
        const int zone = zoneAtStation(section, m);
        for (const TPoint& q : { TPoint { xa, bed(xa, m) }, TPoint { xb, bed(xb, m) } })
            if (shape.contractedBed.empty() || shape.contractedBed.back().second != zone
                || std::fabs(shape.contractedBed.back().first.Y - q.Y) > 1e-9
                || std::fabs(shape.contractedBed.back().first.X - q.X) > 1e-9)
                shape.contractedBed.push_back({ q, zone });
    }

    std::vector<TPoint> line { { lo, ground(lo) } };
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double xa = breaks[i], xb = breaks[i + 1], m = (xa + xb) / 2;
        std::vector<std::pair<double, double>> lines { { bed(xa, m), bed(xb, m) } };
        for (const ScourHole& h : holes)
            lines.push_back({ h.at(xa), h.at(xb) });
        appendLowest(line, xa, xb, lines);
    }
    line.push_back({ hi, ground(hi) });
    shape.scourLine = withoutRepeats(line);
    return shape;
}

// The stations where the ground lies below Level, from the first to the
// last (crossings interpolated); none when it never does.
std::optional<std::pair<double, double>> wetStations(const ActualSection& section, double level)
{
    std::optional<std::pair<double, double>> wet;
    const auto add = [&wet](double x) {
        wet = wet ? std::pair { std::min(wet->first, x), std::max(wet->second, x) } : std::pair { x, x };
    };
    const std::vector<double>& xs = section.Station;
    const std::vector<double>& ys = section.Elevation;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (ys[i] < level)
            add(xs[i]);
        if (i + 1 < xs.size() && (ys[i] - level) * (ys[i + 1] - level) < 0)
            add(xs[i] + (xs[i + 1] - xs[i]) * (level - ys[i]) / (ys[i + 1] - ys[i]));
    }
    return wet;
}

// The low chord above a pier: the deck's at its station, or without a deck
// the upstream low chord of its zone.
double lowChordAt(const ScourProjectData& p, double x, int zone)
{
    const DeckProfile& deck = p.BridgeDeck;
    return deck.PointCount() >= 2 ? interpolated(deck.Station, deck.LowChord, x) : p.lowChordUS[std::clamp(zone, 1, 3)];
}

void PictureBuilder::totalScourPicture(const ScourResults& r, const BridgePierTable& piers)
{
    const ScourProjectData& p = m_data;
    const ActualSection& section = p.BridgeSection;
    const TotalScourShape shape = totalScourShape(p, r, piers);
    const auto world = [this](TPoint q) { return TPoint { f * q.X, f * E * q.Y }; };
    const auto polyline = [&](const std::vector<TPoint>& points) {
        TVertList list;
        for (const TPoint& q : points)
            list.AddVertex(world(q).X, world(q).Y);
        addPolyline(std::move(list), ByLayerStyle);
    };

    // 1. The ground and the deck, as the surveyed section is drawn.
    surveyedBridgeSection();

    // 2. The water surfaces where they stand over the ground: upstream
    // dotted, downstream solid, as in the bridge picture.
    std::array<std::optional<std::pair<double, double>>, 2> wetSpans; // upstream, downstream
    const std::array<double, 2> levels { p.usWS, p.dsWS };
    for (int i = 0; i < 2; ++i) {
        const auto wet = wetStations(section, levels[i]);
        if (!wet)
            continue;
        i == 0 ? style(PenDot, 1) : style(PenSolid, 2);
        color(ColorAqua);
        line(world({ wet->first, levels[i] }), world({ wet->second, levels[i] }), ByLayerStyle);
        wetSpans[i] = wet;
    }

    // 3. The total scour line, as the scour picture draws its scour line,
    // and the contracted bed over it (visible across the holes).
    style(PenSolid, 3);
    color(ColorRed);
    polyline(shape.scourLine);
    style(PenDash, 1);
    color(ColorYellow);
    std::vector<TPoint> bedPoints;
    for (const auto& [q, zone] : shape.contractedBed)
        bedPoints.push_back(q);
    polyline(bedPoints);

    // 4. The piers with their widths, from the bottom of their hole (or the
    // scour line, or the ground) up to the low chord.
    style(PenSolid, 2);
    color(ColorGray);
    const auto scourAt = [&](double x) {
        if (shape.scourLine.size() < 2 || x < shape.toeLeft || x > shape.toeRight)
            return interpolated(section.Station, section.Elevation, x);
        std::vector<double> xs, ys;
        for (const TPoint& q : shape.scourLine) {
            xs.push_back(q.X);
            ys.push_back(q.Y);
        }
        return interpolated(xs, ys, x);
    };
    struct PierId {
        std::string text;
        double x, y;
    };
    std::vector<PierId> ids;
    for (const BridgePierRow& row : piers.rows) {
        if (!std::isfinite(row.station))
            continue;
        const double x = row.station;
        const double half = std::isfinite(row.width) && row.width > 0 ? row.width / 2 : 0.0;
        const auto hole = std::find_if(
            shape.pierBottoms.begin(), shape.pierBottoms.end(), [&row](const auto& b) { return b.first == &row; });
        const double bottom = hole != shape.pierBottoms.end() ? hole->second.Y : scourAt(x);
        const double top = lowChordAt(p, x, row.zone);
        if (half > 0)
            outline({ world({ x - half, top }), world({ x - half, bottom }), world({ x + half, bottom }),
                world({ x + half, top }), world({ x - half, top }) });
        else
            line(world({ x, bottom }), world({ x, top }));
        if (!IsBlank(row.id))
            ids.push_back({ row.id, f * (x + half) + S / 16, f * E * (bottom + top) / 2 });
    }

    // 5. The texts, each clear of those placed before it: the pier ids
    // (moved up), the water surfaces above the water (moved up), then the
    // elevations of the hole bottoms and of the contracted bed below them
    // (moved down).
    color(ColorWhite);
    style(PenSolid, 1);
    for (const PierId& id : ids)
        textApart(id.text, id.x, id.y);
    double top = *std::max_element(section.Elevation.begin(), section.Elevation.end());
    top = std::max({ top, p.usWS, p.dsWS });
    if (p.BridgeDeck.PointCount() > 0)
        top = std::max(top, *std::max_element(p.BridgeDeck.HighChord.begin(), p.BridgeDeck.HighChord.end()));
    const double above = f * E * top + S / 4;
    if (const auto& wet = wetSpans[1]) {
        const double x = wet->first + (wet->second - wet->first) * 2 / 3;
        const TPoint at = world({ x, p.dsWS });
        leaderApart("D/S WATER EL." + formatted(f * p.dsWS), at, { 0, above - at.Y }, 0.1 * S, 1);
    }
    if (const auto& wet = wetSpans[0]) {
        const double x = wet->first + (wet->second - wet->first) / 3;
        const TPoint at = world({ x, p.usWS });
        leaderApart("U/S WATER EL." + formatted(f * p.usWS), at, { 0, above - at.Y }, -0.1 * S, 1);
    }
    const auto bottomLabel = [&](TPoint bottom, double run) {
        leaderApart("EL. " + formatted(f * bottom.Y), world(bottom), { 0, -S / 2 }, run, -1);
    };
    if (shape.abutmentBottoms[0])
        bottomLabel(*shape.abutmentBottoms[0], -0.1 * S);
    for (const auto& [row, bottom] : shape.pierBottoms)
        bottomLabel(bottom, 0.1 * S);
    if (shape.abutmentBottoms[1])
        bottomLabel(*shape.abutmentBottoms[1], 0.1 * S);
    // The contracted bed of each zone of the opening at its lowest point.
    for (int z = 1; z <= 3; ++z) {
        std::optional<TPoint> lowest;
        for (const auto& [q, zone] : shape.contractedBed)
            if (zone == z && (!lowest || q.Y < lowest->Y))
                lowest = q;
        if (lowest)
            leaderApart("CONTRACTED BED EL. " + formatted(f * lowest->Y), world(*lowest), { 0, -S / 2 },
                z == 3 ? 0.1 * S : -0.1 * S, -1);
    }
}

// ---- Section pictures --------------------------------------------------------

// The Manning n of each zone dimensioned between the section ends and the
// bank points, the dimension lines just above the first point.
void PictureBuilder::nValueDimensions(const ActualSection& section)
{
    const TVertList ground = sectionPolyline(section);
    const TPoint first { ground.Vertex(0).X, ground.Vertex(0).Y };
    const TPoint last { ground.Vertex(ground.Count() - 1).X, ground.Vertex(ground.Count() - 1).Y };
    const TPoint leftBank { f * section.LeftBankSta, groundAt(ground, f * section.LeftBankSta) };
    const TPoint rightBank { f * section.RightBankSta, groundAt(ground, f * section.RightBankSta) };
    const double y = first.Y + S / 4;
    style(PenSolid, 1);
    hDimension(FormatNumberTrim(10, 4, section.nLeft), y, first, leftBank);
    hDimension(FormatNumberTrim(10, 4, section.nChannel), y, leftBank, rightBank);
    hDimension(FormatNumberTrim(10, 4, section.nRight), y, rightBank, last);
}

void PictureBuilder::approachSectionPicture()
{
    const ActualSection& section = m_data.ApproachSection;
    style(PenDash, 1);
    color(ColorRed);
    addPolyline(sectionPolyline(section), ByLayerBoth);
    nValueDimensions(section);
}

void PictureBuilder::bridgeSectionPicture()
{
    surveyedBridgeSection();
    nValueDimensions(m_data.BridgeSection);
}

// ---- Suggested scales --------------------------------------------------------

struct Span {
    double x = 0.0;
    double y = 0.0;
};

double bridgeTop(const ScourProjectData& p)
{
    const ZoneValues& lc = p.lowChordUS;
    return std::max({ lc.left(), lc.channel(), lc.right() }) - p.dsWS + p.W2.channel() / 30;
}

// A picture drawn from a result that is not a number would have lines at
// infinity: a blank or black page, a DXF file CAD programs refuse. Stops with
// the result named instead, as it does for a scour depth beyond any physical
// meaning (named in the units of UnitOption).
void requireFiniteResults(PictureKind picture, const ScourResults* results, UnitOption unitOption)
{
    if ((picture != PictureKind::ScourResults && picture != PictureKind::TotalScour) || results == nullptr)
        return;
    const ScourResults& r = *results;
    const std::pair<const char*, double> used[] = {
        { "contraction scour elevation of the left overbank", r.contractionScourElevation.left() },
        { "contraction scour elevation of the channel", r.contractionScourElevation.channel() },
        { "contraction scour elevation of the right overbank", r.contractionScourElevation.right() },
        { "abutment scour elevation at the left abutment", r.controlScourElevation.left() },
        { "abutment scour elevation at the right abutment", r.controlScourElevation.right() },
    };
    for (const auto& [name, value] : used)
        if (!std::isfinite(value))
            RaiseError(std::string("The drawing can not be made: the ") + name + " is not a number ("
                + FormatNumber(10, 2, value) + ")");
    // A scour hole thousands of feet deep, or a hundred flow depths, would
    // stretch its sides across a picture far wider than the bridge, with
    // every text a dot in it: the picture says why instead.
    if (!r.unphysical.empty())
        RaiseError("The drawing can not be made: the " + unphysicalScourDepthText(r.unphysical.front(), unitOption)
            + " is beyond any physical meaning");
}

// The total scour picture can be drawn: results and the surveyed bridge
// section (throws the reason otherwise).
void requireTotalScourInputs(const ScourProjectData& data, const ScourResults* results)
{
    if (results == nullptr)
        RaiseError(NoScourResultsText);
    if (data.BridgeSection.PointCount() < 2)
        RaiseError(NoTotalScourSectionText);
}

const BridgePierTable& piersOrNone(const BridgePierTable* piers)
{
    static const BridgePierTable none;
    return piers != nullptr ? *piers : none;
}

Span pictureSpan(
    PictureKind picture, const ScourProjectData& p, const ScourResults* results, const BridgePierTable* piers)
{
    const auto total = [](const ZoneValues& w) { return w.left() + w.channel() + w.right(); };
    switch (picture) {
    case PictureKind::Approach:
        return { total(p.W1), p.y1.channel() };
    case PictureKind::Bridge:
        return { total(p.W2) + 12, bridgeTop(p) - (-p.usDepth.channel() - 6) };
    case PictureKind::ScourResults: {
        if (results == nullptr)
            RaiseError(NoScourResultsText);
        const ScourResults& r = *results;
        const double bottom
            = std::min({ r.controlScourElevation.left() - p.dsWS, r.contractionScourElevation.channel() - p.dsWS,
                r.controlScourElevation.right() - p.dsWS, -p.usDepth.channel() - 6 });
        return { total(p.W2) + 12, bridgeTop(p) - bottom };
    }
    case PictureKind::TotalScour: {
        // The section and the deck across, from the deepest scour up to the
        // deck or the water.
        const ActualSection& s = p.BridgeSection;
        const DeckProfile& deck = p.BridgeDeck;
        std::vector<double> stations = s.Station;
        stations.insert(stations.end(), deck.Station.begin(), deck.Station.end());
        std::vector<double> heights = s.Elevation;
        heights.insert(heights.end(), deck.HighChord.begin(), deck.HighChord.end());
        heights.push_back(p.usWS);
        heights.push_back(p.dsWS);
        for (const TPoint& q : totalScourShape(p, *results, piersOrNone(piers)).scourLine)
            heights.push_back(q.Y);
        const auto [minX, maxX] = std::minmax_element(stations.begin(), stations.end());
        const auto [minY, maxY] = std::minmax_element(heights.begin(), heights.end());
        return { *maxX - *minX, *maxY - *minY };
    }
    case PictureKind::ApproachSection:
    case PictureKind::BridgeSection: {
        const bool bridge = picture == PictureKind::BridgeSection;
        const ActualSection& s = bridge ? p.BridgeSection : p.ApproachSection;
        std::vector<double> stations = s.Station;
        std::vector<double> lows = s.Elevation;
        std::vector<double> highs = s.Elevation;
        if (bridge) {
            const DeckProfile& deck = p.BridgeDeck;
            stations.insert(stations.end(), deck.Station.begin(), deck.Station.end());
            lows.insert(lows.end(), deck.LowChord.begin(), deck.LowChord.end());
            highs.insert(highs.end(), deck.HighChord.begin(), deck.HighChord.end());
        }
        if (stations.empty())
            return {};
        const auto [minX, maxX] = std::minmax_element(stations.begin(), stations.end());
        return { *maxX - *minX,
            *std::max_element(highs.begin(), highs.end()) - *std::min_element(lows.begin(), lows.end()) };
    }
    }
    return {};
}

const ActualSection& pictureSection(PictureKind picture, const ScourProjectData& data)
{
    return picture == PictureKind::ApproachSection ? data.ApproachSection : data.BridgeSection;
}

} // namespace

std::string PictureKindName(PictureKind picture)
{
    switch (picture) {
    case PictureKind::Approach:
        return "approach";
    case PictureKind::Bridge:
        return "bridge";
    case PictureKind::ScourResults:
        return "scour";
    case PictureKind::ApproachSection:
        return "approach-section";
    case PictureKind::BridgeSection:
        return "bridge-section";
    case PictureKind::TotalScour:
        return "total";
    }
    return "";
}

std::optional<PictureKind> PictureKindFromName(const std::string& name)
{
    for (PictureKind k : { PictureKind::Approach, PictureKind::Bridge, PictureKind::ScourResults,
             PictureKind::ApproachSection, PictureKind::BridgeSection, PictureKind::TotalScour })
        if (PictureKindName(k) == name)
            return k;
    return std::nullopt;
}

bool ScourDataOverridden(const ScourResults& results, WindowKind window)
{
    return results.kind != window;
}

ScourProjectData ReadPictureInputs(PictureKind picture, WindowKind kind, const ScourProjectText& text)
{
    if (picture != PictureKind::ApproachSection && picture != PictureKind::BridgeSection)
        return readProject(text, kind);
    ScourProjectData data;
    data.options = text.options;
    if (picture == PictureKind::ApproachSection)
        ReadApproachSection(text, data.ApproachSection);
    else
        ReadBridgeSection(text, data.BridgeSection, data.BridgeDeck);
    return data;
}

bool PictureHasPoints(PictureKind picture, const ScourProjectData& data)
{
    if (picture != PictureKind::ApproachSection && picture != PictureKind::BridgeSection)
        return true;
    return pictureSection(picture, data).PointCount() > 0;
}

PlottingScaleTexts SuggestedScales(PictureKind picture, const ScourProjectData& data, const ScourResults* results,
    const PanelGeometry& panel, const BridgePierTable* piers)
{
    if (picture == PictureKind::TotalScour)
        requireTotalScourInputs(data, results);
    requireFiniteResults(picture, results, data.options.unitOption);
    const Span span = pictureSpan(picture, data, results, piers);
    const double f = unitFactor(UnitKind::Length, data.options.unitOption);
    const double p = panel.pixelsPerInch * 13.0 / 15.0;
    const double h = span.x / (panel.width / p) * f;
    const double v = span.y / (panel.height / p) * f;
    // Never "INF" or "NAN" in the dialog's boxes.
    if (!std::isfinite(h) || !std::isfinite(v))
        RaiseError("The drawing can not be made: its extent is not a number");
    return { FormatNumberTrim(10, 4, h), FormatNumberTrim(10, 4, v) };
}

PlottingScale ParsePlottingScales(const std::string& horizontal, const std::string& vertical)
{
    const std::optional<double> h = ParseDouble(horizontal);
    const std::optional<double> v = ParseDouble(vertical);
    if (!h || !v)
        RaiseError(ScaleInputErrorText);
    if (!(*h > 0) || !(*v > 0))
        RaiseError(ScaleNotPositiveText);
    return { *h, *v };
}

PlotInfo ParsePlotInfo(const std::string& scale, const std::string& angle)
{
    auto number = [](const std::string& text) {
        const std::optional<double> v = ParseDouble(text);
        if (!v)
            RaiseError("Error in plot info: " + text);
        return *v;
    };
    PlotInfo info;
    info.scale = number(scale);
    info.angle = number(angle);
    if (!(info.scale > 0) || !std::isfinite(info.scale))
        RaiseError(PlotScaleNotPositiveText);
    return info;
}

void BuildPicture(PictureKind picture, WindowKind kind, const ScourProjectData& data, const ScourResults* results,
    const PlottingScale& scale, GraphicView& view, const BridgePierTable* piers)
{
    if (!(scale.horizontal > 0) || !(scale.vertical > 0))
        RaiseError(ScaleNotPositiveText);
    if (picture == PictureKind::ScourResults && results == nullptr)
        RaiseError(NoScourResultsText);
    if (picture == PictureKind::TotalScour && kind == WindowKind::Culvert)
        RaiseError(TotalScourOfCulvertText);
    if (picture == PictureKind::TotalScour)
        requireTotalScourInputs(data, results);
    requireFiniteResults(picture, results, data.options.unitOption);
    if (!PictureHasPoints(picture, data))
        RaiseError(picture == PictureKind::ApproachSection ? NoApproachPointsText : NoBridgePointsText);

    view.Clear();
    PictureBuilder builder(view.Drawing(), kind, data, scale);
    switch (picture) {
    case PictureKind::Approach:
        builder.approachPicture();
        break;
    case PictureKind::Bridge:
        builder.bridgePicture();
        break;
    case PictureKind::ScourResults:
        builder.scourPicture(*results);
        break;
    case PictureKind::ApproachSection:
        builder.approachSectionPicture();
        break;
    case PictureKind::BridgeSection:
        builder.bridgeSectionPicture();
        break;
    case PictureKind::TotalScour:
        builder.totalScourPicture(*results, piersOrNone(piers));
        break;
    }
    view.FitAll();
    view.SetVertDivisor(scale.Exaggeration());
}

} // namespace scour
