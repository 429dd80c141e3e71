#include "graphics/QtCanvas.h"

#include "graphics/CadGlobal.h"
#include "graphics/TextMetrics.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPen>

using scour::TPixel;

namespace {

// The dash patterns of the screen's cosmetic pens, in pen widths.
QVector<qreal> dashPattern(std::uint8_t style)
{
    switch (style) {
    case scour::PenDash:
        return { 18, 6 };
    case scour::PenDot:
        return { 3, 3 };
    case scour::PenDashDot:
        return { 9, 6, 3, 6 };
    case scour::PenDashDotDot:
        return { 9, 3, 3, 3, 3, 3 };
    default:
        return {};
    }
}

} // namespace

QtCanvas::QtCanvas(QPainter* painter)
{
    setPainter(painter);
}

void QtCanvas::setPainter(QPainter* painter)
{
    m_painter = painter;
    m_penApplied = false;
    if (m_painter) {
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setBrush(Qt::NoBrush);
    }
}

QColor QtCanvas::qtColor(scour::TColor color)
{
    return QColor(scour::RedOf(color), scour::GreenOf(color), scour::BlueOf(color));
}

void QtCanvas::applyPen()
{
    if (m_penApplied && m_appliedPen == Pen())
        return;
    const scour::TCanvasPen& p = Pen();
    QPen pen(qtColor(p.Color));
    pen.setWidth(std::max(1, p.Width));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (const QVector<qreal> dashes = dashPattern(p.Style); !dashes.isEmpty())
        pen.setDashPattern(dashes);
    else
        pen.setCapStyle(p.Width > 1 ? Qt::RoundCap : Qt::SquareCap);
    m_painter->setPen(pen);
    m_appliedPen = p;
    m_penApplied = true;
}

void QtCanvas::takePoints(const TPixel* points, std::size_t count)
{
    m_points.resize(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i)
        m_points[static_cast<int>(i)] = QPoint(points[i].X, points[i].Y);
}

void QtCanvas::DrawLine(TPixel from, TPixel to)
{
    if (!m_painter)
        return;
    applyPen();
    m_painter->drawLine(from.X, from.Y, to.X, to.Y);
}

void QtCanvas::DrawPolyline(const TPixel* points, std::size_t count)
{
    if (!m_painter || count < 2)
        return;
    applyPen();
    takePoints(points, count);
    m_painter->drawPolyline(m_points.constData(), static_cast<int>(count));
}

void QtCanvas::FillPolygon(const TPixel* points, std::size_t count)
{
    if (!m_painter || count < 2)
        return;
    applyPen();
    takePoints(points, count);
    m_painter->setBrush(qtColor(Pen().Color));
    m_painter->drawPolygon(m_points.constData(), static_cast<int>(count));
    m_painter->setBrush(Qt::NoBrush);
}

void QtCanvas::SetPixel(TPixel p, scour::TColor color)
{
    if (!m_painter)
        return;
    m_painter->setPen(QPen(qtColor(color), 1));
    m_painter->drawPoint(p.X, p.Y);
    m_penApplied = false;
}

const QFont& QtCanvas::fontOfHeight(int charHeight)
{
    auto it = m_fonts.find(charHeight);
    if (it != m_fonts.end())
        return it->second;
    QFont font(QString::fromStdString(scour::CadGlobal().TextFont));
    font.setPixelSize(std::max(1, charHeight));
    font.setStyleStrategy(QFont::PreferAntialias);
    // The text cell is TextCellFactor character heights tall; the baseline
    // divides it as the font's ascent and descent divide its own cell.
    const QFontMetricsF metrics(font, m_painter ? m_painter->device() : nullptr);
    const double cell = charHeight * scour::CadGlobal().TextCellFactor;
    const double total = metrics.ascent() + metrics.descent();
    m_baselines[charHeight] = total > 0 ? cell * metrics.ascent() / total : metrics.ascent();
    return m_fonts.emplace(charHeight, font).first->second;
}

void QtCanvas::DrawText(TPixel topLeft, std::string_view text, int charHeight, int escapement)
{
    if (!m_painter || text.empty())
        return;
    const QFont& font = fontOfHeight(charHeight);
    const double baseline = m_baselines[charHeight];
    // Texts read from older files may hold Latin-1 bytes: decode as the
    // text measurement does.
    const std::u32string chars = scour::DecodeText(text);
    const QString qtext = QString::fromUcs4(chars.data(), static_cast<qsizetype>(chars.size()));
    m_painter->setFont(font);
    m_painter->setPen(qtColor(FontColor()));
    m_penApplied = false;
    if (escapement == 0) {
        m_painter->drawText(QPointF(topLeft.X, topLeft.Y + baseline), qtext);
        return;
    }
    // Escapement turns counterclockwise on the screen, where rows grow down.
    m_painter->save();
    m_painter->translate(topLeft.X, topLeft.Y);
    m_painter->rotate(-escapement / 10.0);
    m_painter->drawText(QPointF(0.0, baseline), qtext);
    m_painter->restore();
}
