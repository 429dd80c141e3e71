/*
 * Records a text report as one QPicture per page, in page pixels of kDpi per inch, shows the
 * current page in a zoomable scroll-area preview, and plays the pictures onto a printer or into a
 * PDF. A document runs beginDoc, then writeLine, writeLines or newPage, then endDoc. beginDoc
 * fixes the paper, orientation, header and date, and PageLayout decides where each line falls.
 * Beside each picture, m_texts keeps the text, font and box of every piece drawn on that page. The
 * preview renders its visible part into m_view once and redraws it only after a zoom, scroll,
 * resize, page or document change.
 */
#include "printing/PagePrinter.h"

#include "support/Error.h"
#include "support/TextFile.h"

#include <QtCore/QBuffer>
#include <QtCore/QDate>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QResizeEvent>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdio>

using Printing::HeaderAlign;
using Printing::PageLayout;

namespace {

// Pages are recorded in these page pixels; both the preview and printing scale from them.
constexpr double kDpi = TPagePrinter::pixelsPerInch();
constexpr int kGap = 8; // screen pixels around the page in the preview
// Used to convert fonts sized in pixels, and as the fallback screen resolution.
constexpr double kScreenPixelsPerInch = 96; // what a font's pixel size means
constexpr double kHeaderSpacing = 1.5; // header lines: the header and half a line below it
constexpr int kPdfResolution = 1200; // device pixels per inch of a PDF, as a high-resolution printer's

const char* const kPrintFailed = "The printer could not print the document.";
const char* const kNothingToPrint = "There is no document to print.";
const char* const kNoDocument = "The page printer has no open document.";

// The longest start of Text that fits into Width with Metrics.
int fittingLength(const QFontMetricsF& metrics, const QString& text, double width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return static_cast<int>(text.size());
    int lo = 0, hi = static_cast<int>(text.size());
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

Qt::Alignment qtAlign(HeaderAlign align)
{
    // Left, and any value not listed, ends in AlignLeft.
    switch (align) {
    case HeaderAlign::Right:
        return Qt::AlignRight;
    case HeaderAlign::Center:
        return Qt::AlignHCenter;
    case HeaderAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

TPagePrinter::TPagePrinter(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setPageSize(QPageSize(QPageSize::Letter));
    m_printer->setPageOrientation(QPageLayout::Portrait);
    // Full-page mode measures from the paper's corner, as PageLayout does.
    m_printer->setFullPage(true);
    m_bodyFont = QFont("Courier New", 10);
    m_bodyFont.setStyleHint(QFont::TypeWriter);
    m_headerFont = m_bodyFont;
    m_docPageSize = QPageSize(QPageSize::Letter);
    // Gives the preview a paper size before any document exists, with no header.
    m_layout = PageLayout(paperWidthInches(), paperHeightInches(), m_margins, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    // paintEvent covers the whole viewport from m_view, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    updateScrollBars();
}

TPagePrinter::~TPagePrinter()
{
    // Ends a recording still open, closing its picture.
    if (m_painter)
        m_painter->end();
}

void TPagePrinter::setOrientation(QPageLayout::Orientation orientation)
{
    m_printer->setPageOrientation(orientation);
}

QPageLayout::Orientation TPagePrinter::orientation() const
{
    return m_printer->pageLayout().orientation();
}

void TPagePrinter::setPageSize(const QPageSize& size)
{
    m_printer->setPageSize(size);
}

QPageSize TPagePrinter::pageSize() const
{
    return m_printer->pageLayout().pageSize();
}

double TPagePrinter::paperWidthInches() const
{
    // During a document, the paper fixed at beginDoc holds even if the printer's page is changed
    // meanwhile.
    if (inDocument())
        return m_layout.paperWidth();
    return m_printer->pageLayout().fullRect(QPageLayout::Inch).width();
}

double TPagePrinter::paperHeightInches() const
{
    if (inDocument())
        return m_layout.paperHeight();
    return m_printer->pageLayout().fullRect(QPageLayout::Inch).height();
}

int TPagePrinter::pageWidth() const
{
    return qRound(paperWidthInches() * kDpi);
}

int TPagePrinter::pageHeight() const
{
    return qRound(paperHeightInches() * kDpi);
}

QFont TPagePrinter::recordFont(const QFont& font) const
{
    // Pages are recorded in page pixels: give every font a pixel size there.
    QFont f(font);
    // A 72-point font gets kDpi pixels; a font sized in pixels is scaled by kDpi / 96. The result
    // is at least 1 pixel.
    const double pixels
        = font.pointSizeF() > 0 ? font.pointSizeF() * kDpi / 72.0 : font.pixelSize() * kDpi / kScreenPixelsPerInch;
    f.setPixelSize(std::max(1, qRound(pixels)));
    return f;
}

void TPagePrinter::beginDoc()
{
    // A bad header format stops before the previous document is touched.
    auto columns = PageLayout::parseHeaderFormat(m_headerFormat);
    // An open document is finished first, so its last page is closed before the lists are cleared.
    if (m_painter)
        endDoc();
    m_headerColumns = std::move(columns);
    // Fixed once, so every page's header shows the same date.
    m_date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    m_docPageSize = pageSize();
    m_docOrientation = orientation();
    const QRectF paper = m_printer->pageLayout().fullRect(QPageLayout::Inch);
    // Header height in inches: the recorded header font's line spacing times 1.5, divided by kDpi.
    // It is 0 without header text, so the body then starts at the top margin.
    const double headerHeight
        = m_headerText.isEmpty() ? 0.0 : QFontMetricsF(recordFont(m_headerFont)).lineSpacing() * kHeaderSpacing / kDpi;
    m_layout = PageLayout(paper.width(), paper.height(), m_margins, headerHeight);
    m_pages.clear();
    m_texts.clear();
    startPage();
    // Set directly, so no currentPageChanged is emitted while recording.
    m_currentPage = 1;
}

void TPagePrinter::startPage()
{
    if (m_painter)
        m_painter->end();
    // m_pages and m_texts grow together, and page n is at index n - 1 in both.
    m_pages.emplace_back();
    m_texts.emplace_back();
    // The previous painter was ended above, which closes that page's picture before a new painter
    // opens on the next one.
    m_painter = std::make_unique<QPainter>(&m_pages.back());
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    drawHeader();
}

void TPagePrinter::drawHeader()
{
    if (m_headerText.isEmpty())
        return;
    const QStringList fields = PageLayout::headerFields(m_headerText, pageCount(), m_date);
    // One box per field; fields beyond the format's columns share what is left of the width.
    const auto boxes = m_layout.headerBoxes(m_headerColumns, static_cast<int>(fields.size()));
    const QFont font = recordFont(m_headerFont);
    const QFontMetricsF metrics(font);
    m_painter->setFont(font);
    m_painter->setPen(Qt::black);
    for (int i = 0; i < fields.size(); ++i) {
        const auto& b = boxes[static_cast<std::size_t>(i)];
        const QRectF box(b.left * kDpi, m_margins.top * kDpi, b.width * kDpi, metrics.lineSpacing());
        QString field = fields[i];
        // {$FILE} gets the longest form of the path for which the whole field still fits the box
        // width.
        if (field.contains("{$FILE}")) {
            const QString path = PageLayout::shortenPath(m_headerFile, [&](const QString& candidate) {
                return metrics.horizontalAdvance(QString(field).replace("{$FILE}", candidate)) <= box.width();
            });
            field.replace("{$FILE}", path);
        }
        // The field is still cut to the box width in case it does not fit even with the shortest
        // path.
        const QString text = field.left(fittingLength(metrics, field, box.width()));
        m_painter->drawText(box, static_cast<int>(qtAlign(b.align) | Qt::AlignTop | Qt::TextSingleLine), text);
        // Stored with the unconverted header font and the header flag set.
        m_texts.back().push_back({ text, m_headerFont, box, true });
    }
}

void TPagePrinter::writeLine(const QString& line)
{
    if (!m_painter)
        scour::RaiseError(kNoDocument);
    // The body font and the width are both in page pixels.
    const QFontMetricsF metrics(recordFont(m_bodyFont));
    const double width = m_layout.printableWidth() * kDpi;
    QString rest = line;
    do {
        const int n = fittingLength(metrics, rest, width);
        // When the rest fits, or wrapping is off, this piece ends the line; without wrapping, text
        // past the width is dropped.
        if (n >= rest.size() || !m_wordWrap) {
            placeText(rest.left(n), m_bodyFont);
            break;
        }
        // Word wrap: break after the last blank that fits, else inside the
        // word; always take at least one character.
        int cut = static_cast<int>(rest.lastIndexOf(' ', n));
        // With no blank, or only a blank at the very start, the cut falls inside the word. At
        // least one character is taken, so the loop always advances.
        if (cut <= 0)
            cut = std::max(n, 1);
        placeText(rest.left(cut), m_bodyFont);
        rest = rest.mid(cut);
        if (rest.startsWith(' '))
            rest.remove(0, 1);
    } while (!rest.isEmpty());
}

void TPagePrinter::placeText(const QString& text, const QFont& font)
{
    const QFont f = recordFont(font);
    const QFontMetricsF metrics(f);
    // The line height goes to PageLayout in inches, and the place comes back in inches.
    const Printing::LinePlace at = m_layout.place(metrics.lineSpacing() / kDpi);
    // Pages are opened, each with its header, until the recording reaches the page the layout has
    // moved to.
    while (pageCount() < at.page)
        startPage();
    const QRectF box(m_layout.bodyLeft() * kDpi, at.top * kDpi, metrics.horizontalAdvance(text), metrics.lineSpacing());
    m_painter->setFont(f);
    m_painter->setPen(Qt::black);
    // drawText takes the baseline, which lies one ascent below the line's top.
    m_painter->drawText(QPointF(box.left(), box.top() + metrics.ascent()), text);
    m_texts.back().push_back({ text, font, box, false });
}

void TPagePrinter::newPage()
{
    if (!m_painter)
        scour::RaiseError(kNoDocument);
    // The layout moves first and the picture follows, keeping both on the same page.
    m_layout.newPage();
    startPage();
}

void TPagePrinter::writeLines()
{
    for (const QString& line : std::as_const(m_lines))
        writeLine(line);
}

void TPagePrinter::endDoc()
{
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
    // Reset to 0 so that setCurrentPage(1) always sees a change, emits currentPageChanged and
    // redraws.
    m_currentPage = 0;
    setCurrentPage(1);
    updateScrollBars();
    invalidateView();
}

void TPagePrinter::setCurrentPage(int page)
{
    // With 3 pages a request for 7 gives 3; with no pages the current page is 0.
    page = m_pages.empty() ? 0 : std::clamp(page, 1, pageCount());
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    invalidateView();
    emit currentPageChanged(page);
}

const QPicture& TPagePrinter::pageImage(int page) const
{
    // Pages are numbered from 1; at() throws for a page outside the document.
    return m_pages.at(static_cast<std::size_t>(page - 1));
}

const std::vector<PrintedText>& TPagePrinter::pageTexts(int page) const
{
    return m_texts.at(static_cast<std::size_t>(page - 1));
}

void TPagePrinter::drawPageImage(QPainter& painter, const QPicture& page)
{
    // A picture plays itself scaled by the target's resolution over its own
    // (a printer at 1200 dpi would get it 12 times too large); undo that so
    // that page pixels stay page pixels.
    const QPaintDevice* device = painter.device();
    painter.save();
    // The scale is the picture's resolution over the device's, which cancels the scaling that
    // drawPicture would add.
    painter.scale(
        double(page.logicalDpiX()) / device->logicalDpiX(), double(page.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, page);
    painter.restore();
}

// ---- Preview ---------------------------------------------------------------

double TPagePrinter::screenDpi() const
{
    return logicalDpiX() > 0 ? logicalDpiX() : kScreenPixelsPerInch;
}

QSizeF TPagePrinter::shownPaper() const
{
    // Before any document the printer's paper is shown; after one, the recorded paper.
    if (m_pages.empty())
        return { paperWidthInches(), paperHeightInches() };
    return { m_layout.paperWidth(), m_layout.paperHeight() };
}

QSize TPagePrinter::zoomedPageSize() const
{
    // For example, 8.5 inches at 96 dpi and 100% is 816 pixels wide.
    return (shownPaper() * screenDpi() * m_zoom / 100.0).toSize();
}

void TPagePrinter::setZoomPercent(int percent)
{
    // The zoom is kept between 1 and 1000; an unchanged value causes no redraw and no signal.
    percent = std::clamp(percent, 1, 1000);
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    updateScrollBars();
    invalidateView();
    emit zoomChanged(percent);
}

void TPagePrinter::zoomToWidth()
{
    const QSize area = maximumViewportSize();
    const QSizeF paper = shownPaper();
    const double w = paper.width(), h = paper.height();
    int zoom = PageLayout::zoomToWidth(w, area.width(), screenDpi(), kGap);
    // A page taller than the area brings the vertical scroll bar.
    if (h * screenDpi() * zoom / 100.0 + 2 * kGap > area.height())
        zoom = PageLayout::zoomToWidth(w, area.width() - verticalScrollBar()->sizeHint().width(), screenDpi(), kGap);
    setZoomPercent(zoom);
}

void TPagePrinter::zoomToHeight()
{
    const QSize area = maximumViewportSize();
    const QSizeF paper = shownPaper();
    const double w = paper.width(), h = paper.height();
    int zoom = PageLayout::zoomToHeight(h, area.height(), screenDpi(), kGap);
    // Fitting the height can bring a horizontal scroll bar, which takes height, so the zoom is
    // computed again for the shorter area.
    if (w * screenDpi() * zoom / 100.0 + 2 * kGap > area.width())
        zoom = PageLayout::zoomToHeight(
            h, area.height() - horizontalScrollBar()->sizeHint().height(), screenDpi(), kGap);
    setZoomPercent(zoom);
}

void TPagePrinter::zoomToFit()
{
    const QSize area = maximumViewportSize();
    const QSizeF paper = shownPaper();
    const double w = paper.width(), h = paper.height();
    setZoomPercent(PageLayout::zoomToFit(w, h, area.width(), area.height(), screenDpi(), kGap));
}

void TPagePrinter::updateScrollBars()
{
    const QSize page = zoomedPageSize();
    const QSize view = viewport()->size();
    // The range covers the page plus its gaps beyond the view; it is 0 when the page fits, so
    // nothing scrolls.
    horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * kGap - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, page.height() + 2 * kGap - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void TPagePrinter::invalidateView()
{
    m_viewValid = false;
    viewport()->update();
}

void TPagePrinter::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    invalidateView();
}

// The page's position in paintEvent comes from the scroll values, so the cached view is rebuilt
// instead of shifted.
void TPagePrinter::scrollContentsBy(int, int)
{
    invalidateView();
}

void TPagePrinter::paintEvent(QPaintEvent*)
{
    const QSize view = viewport()->size();
    const qreal ratio = viewport()->devicePixelRatioF();
    // Rebuilt after an invalidation, or when the viewport's size or pixel ratio has changed.
    if (!m_viewValid || m_view.size() != view * ratio) {
        // Render the visible part of the page once; expose events reuse it.
        m_view = QPixmap(view * ratio);
        m_view.setDevicePixelRatio(ratio);
        m_view.fill(palette().color(QPalette::Dark));
        if (m_currentPage >= 1 && m_currentPage <= pageCount()) {
            const QSize page = zoomedPageSize();
            // A page narrower than the view is centred; otherwise it starts at the gap, offset by
            // the scroll bar.
            const int x = page.width() + 2 * kGap <= view.width() ? (view.width() - page.width()) / 2
                                                                  : kGap - horizontalScrollBar()->value();
            const int y = page.height() + 2 * kGap <= view.height() ? (view.height() - page.height()) / 2
                                                                    : kGap - verticalScrollBar()->value();
            const QRect sheet(x, y, page.width(), page.height());
            QPainter p(&m_view);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
            // A shadow 3 pixels below and to the right of the sheet.
            p.fillRect(sheet.translated(3, 3), palette().color(QPalette::Shadow));
            p.fillRect(sheet, Qt::white);
            p.setClipRect(sheet);
            p.translate(x, y);
            // Maps the recorded page pixels onto the zoomed sheet.
            p.scale(page.width() / (m_layout.paperWidth() * kDpi), page.height() / (m_layout.paperHeight() * kDpi));
            drawPageImage(p, m_pages[static_cast<std::size_t>(m_currentPage - 1)]);
        }
        m_viewValid = true;
    }
    QPainter painter(viewport());
    painter.drawPixmap(0, 0, m_view);
}

// ---- Printing --------------------------------------------------------------

bool TPagePrinter::playPages(QPagedPaintDevice& device, int resolution, int from, int to) const
{
    // A from or to of 0 or less means from the first or to the last page; a to past the end is cut
    // to the last page.
    if (from <= 0)
        from = 1;
    if (to <= 0 || to > pageCount())
        to = pageCount();
    QPainter p;
    if (!p.begin(&device))
        return false;
    // Converts page pixels into device pixels.
    const double scale = resolution / kDpi;
    for (int page = from; page <= to; ++page) {
        // The device already starts on a page, so newPage comes only before the second and later
        // pages.
        if (page > from && !device.newPage()) {
            p.end();
            return false;
        }
        p.save();
        p.scale(scale, scale);
        drawPageImage(p, m_pages[static_cast<std::size_t>(page - 1)]);
        p.restore();
    }
    return p.end();
}

void TPagePrinter::print(QPrinter& printer, int from, int to) const
{
    if (m_pages.empty())
        scour::RaiseError(kNothingToPrint);
    printer.setFullPage(true);
    // The printer takes the recorded document's page size and orientation, not whatever is set on
    // this widget now.
    printer.setPageSize(m_docPageSize);
    printer.setPageOrientation(m_docOrientation);
    if (!playPages(printer, printer.resolution(), from, to))
        scour::RaiseError(kPrintFailed);
}

void TPagePrinter::savePdf(const QString& fileName, int from, int to) const
{
    if (m_pages.empty())
        scour::RaiseError(kNothingToPrint);
    const std::string failed = "Could not write the PDF file " + fileName.toStdString() + ": ";
    // The pages are printed into memory, not into a scratch file: a full or
    // missing temporary folder can not cut the document short. Only a
    // complete document (the printer finished, and the file ends with the
    // PDF end marker) is written in place of the target, the way every file
    // of the program is: a failure leaves the old PDF as it was and says
    // why; a link is followed; an existing PDF keeps its permissions.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        // The writer goes out of scope before the buffer is read, so the bytes checked are all it
        // produced.
        QPdfWriter pdf(&document);
        pdf.setResolution(kPdfResolution);
        pdf.setCreator("Quenmark Scour");
        pdf.setTitle(QFileInfo(fileName).completeBaseName());
        pdf.setPageLayout(QPageLayout(m_docPageSize, m_docOrientation, QMarginsF()));
        if (!playPages(pdf, kPdfResolution, from, to))
            scour::RaiseError(failed + "the printer could not print the document");
    }
    const QByteArray& bytes = document.data();
    // An empty output, or one that does not end in the end marker, never replaces the target.
    if (bytes.isEmpty() || !bytes.trimmed().endsWith("%%EOF"))
        scour::RaiseError(failed + "the printer's output is incomplete");
    scour::writeFileReplacing(QFile::encodeName(fileName).toStdString(), bytes.toStdString());
}
