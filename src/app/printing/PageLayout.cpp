/*
 * Implements the page arithmetic in inches without drawing anything. The body edges come from the
 * paper size, the margins and the header height. place walks the cursor m_y down the body and
 * moves to a new page when a line would pass the bottom; the constructor calls begin, so a fresh
 * layout is ready for the first place. Static helpers parse a header format, expand header fields,
 * shorten a path against a fitting test and compute whole zoom percents.
 */
#include "printing/PageLayout.h"

#include "support/Error.h"
#include "support/NumberText.h"

#include <algorithm>
#include <cmath>

namespace Printing {

PageLayout::PageLayout(double paperWidth, double paperHeight, const Margins& margins, double headerHeight)
    : m_paperWidth(paperWidth)
    , m_paperHeight(paperHeight)
    , m_margins(margins)
    , m_headerHeight(headerHeight)
{
    begin();
}

double PageLayout::printableWidth() const
{
    return std::max(0.0, m_paperWidth - m_margins.left - m_margins.right);
}

int PageLayout::linesPerPage(double lineHeight) const
{
    // A non-positive height would divide by zero or go negative, so it counts as one line.
    if (lineHeight <= 0)
        return 1;
    // A small tolerance so that a body of exactly N lines holds N.
    const int n = static_cast<int>(std::floor((bodyBottom() - bodyTop()) / lineHeight + 1e-9));
    return std::max(1, n);
}

void PageLayout::begin()
{
    m_page = 1;
    m_y = bodyTop();
    m_pageEmpty = true;
}

LinePlace PageLayout::place(double lineHeight)
{
    // With a bottom of 10.75, a line of 0.5 at m_y 10.5 would end at 11.0 and moves to the next
    // page. The empty-page test keeps a line taller than the body on the current empty page
    // instead of leaving that page blank.
    if (!m_pageEmpty && m_y + lineHeight > bodyBottom() + 1e-9)
        newPage();
    LinePlace at { m_page, m_y };
    m_y += lineHeight;
    m_pageEmpty = false;
    return at;
}

void PageLayout::newPage()
{
    ++m_page;
    m_y = bodyTop();
    m_pageEmpty = true;
}

std::vector<HeaderColumn> PageLayout::parseHeaderFormat(const QString& format)
{
    std::vector<HeaderColumn> columns;
    // A blank or whitespace-only format gives no columns rather than one bad column.
    if (format.trimmed().isEmpty())
        return columns;
    for (QString spec : format.split('|')) {
        spec = spec.trimmed();
        HeaderColumn column;
        // The mark is optional; without one the column keeps its default left alignment.
        if (spec.startsWith('<') || spec.startsWith('>') || spec.startsWith('^')) {
            column.align = spec[0] == '<' ? HeaderAlign::Left
                : spec[0] == '>'          ? HeaderAlign::Right
                                          : HeaderAlign::Center;
            spec.remove(0, 1);
        }
        // Whatever follows the mark must parse as a width of 0 or more; the error quotes the whole
        // format, not the failing column.
        const auto width = scour::ParseDouble(spec.toStdString());
        if (!width || *width < 0)
            scour::RaiseError("Invalid header format: " + format.toStdString());
        column.width = *width;
        columns.push_back(column);
    }
    return columns;
}

QStringList PageLayout::headerFields(const QString& text, int page, const QString& date)
{
    QString expanded = text;
    // Only {$DATE} and {$PAGE} are expanded; other placeholders such as {$FILE} are left for the
    // caller.
    expanded.replace("{$DATE}", date);
    expanded.replace("{$PAGE}", QString::number(page));
    return expanded.split('|');
}

QString PageLayout::shortenPath(const QString& path, const std::function<bool(const QString&)>& fits)
{
    if (fits(path))
        return path;
    const QStringList parts = path.split('/');
    // parts: [lead, folder 1, ..., folder n, file]; lead is empty for an
    // absolute path. Drop folders 2.. from the front of the middle first.
    const int n = static_cast<int>(parts.size());
    // "/home/u/proj/bridge.scf" splits into 5 parts and tries, in turn, "/home/…/proj/bridge.scf",
    // "/home/…/bridge.scf" and "/…/bridge.scf".
    for (int dropped = 1; n >= 3 && dropped <= n - 2; ++dropped) {
        // keepHead falls to 1 once only the file would remain after the first folder, so the file
        // name is always kept.
        const int keepHead = std::min(2, n - 1 - dropped); // lead and the first folder
        QStringList shortened = parts.mid(0, keepHead);
        shortened << QString::fromUtf8("\u2026");
        shortened << parts.mid(keepHead + dropped);
        const QString candidate = shortened.join('/');
        if (fits(candidate))
            return candidate;
    }
    // When nothing fits, the file name alone is returned even if it does not fit either.
    return parts.last();
}

std::vector<HeaderBox> PageLayout::headerBoxes(const std::vector<HeaderColumn>& format, int count) const
{
    std::vector<HeaderBox> boxes;
    double x = m_margins.left;
    const double right = m_margins.left + printableWidth();
    for (int i = 0; i < count; ++i) {
        HeaderBox box;
        box.left = x;
        if (i < static_cast<int>(format.size())) {
            box.width = format[static_cast<std::size_t>(i)].width;
            box.align = format[static_cast<std::size_t>(i)].align;
        } else {
            // Margin 0.25, printable width 8 and format "<6.0|>1.5" with three fields give boxes
            // at 0.25 (width 6), 6.25 (width 1.5) and 7.75 (width 0.5, up to the right margin at
            // 8.25).
            box.width = std::max(0.0, right - x);
        }
        x += box.width;
        boxes.push_back(box);
    }
    return boxes;
}

namespace {

int wholePercent(double areaPixels, double pageInches, double screenDpi, int gap)
{
    if (pageInches <= 0 || screenDpi <= 0)
        return 100;
    // An area of 816 pixels with a gap of 8 and a page of 8.5 inches at 96 dpi gives (816 - 16) /
    // 816 × 100 = 98.04, so 98.
    const double percent = (areaPixels - 2.0 * gap) / (pageInches * screenDpi) * 100.0;
    return std::max(1, static_cast<int>(std::floor(percent)));
}

} // namespace

int PageLayout::zoomToWidth(double pageWidth, double areaWidth, double screenDpi, int gap)
{
    return wholePercent(areaWidth, pageWidth, screenDpi, gap);
}

int PageLayout::zoomToHeight(double pageHeight, double areaHeight, double screenDpi, int gap)
{
    return wholePercent(areaHeight, pageHeight, screenDpi, gap);
}

int PageLayout::zoomToFit(
    double pageWidth, double pageHeight, double areaWidth, double areaHeight, double screenDpi, int gap)
{
    // The page is relatively wider than the area when its width/height ratio
    // is the larger one; then its width limits the zoom.
    const double w = areaWidth - 2.0 * gap, h = areaHeight - 2.0 * gap;
    // A page of 8.5 by 11 has a ratio of 0.77. In an area of 1000 by 600 the area ratio is 1.67,
    // so height limits the zoom; in an area of 300 by 800 it is 0.375, so width limits it.
    if (h > 0 && pageHeight > 0 && pageWidth / pageHeight > w / h)
        return zoomToWidth(pageWidth, areaWidth, screenDpi, gap);
    return zoomToHeight(pageHeight, areaHeight, screenDpi, gap);
}

} // namespace Printing
