#pragma once
// The page printer: lays text lines out on pages with a header, records each
// page as a picture, shows the current page zoomed with scroll bars, and
// prints or saves the pages. Drawings (the plot) paint onto the canvas of the
// current page while a document is open.
//
// Pages are recorded at pixelsPerInch() page pixels per inch with the origin
// at the top-left corner of the paper; margins are in inches. Fonts given in
// points keep their size on paper; fonts given in pixels are screen pixels
// (96 per inch).

#include "printing/PageLayout.h"

#include <QtGui/QFont>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPicture>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractScrollArea>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// What was written on a page: a header field or a body line, the font it was
// asked with and its box in page pixels.
struct PrintedText {
    QString text;
    QFont font;
    QRectF box;
    bool header = false;
};

class TPagePrinter : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TPagePrinter(QWidget* parent = nullptr);
    ~TPagePrinter() override;

    // Settings used by the next document.
    void setMargins(const Printing::Margins& margins) { m_margins = margins; }
    const Printing::Margins& margins() const { return m_margins; }
    void setBodyFont(const QFont& font) { m_bodyFont = font; }
    const QFont& bodyFont() const { return m_bodyFont; }
    void setHeaderFont(const QFont& font) { m_headerFont = font; }
    const QFont& headerFont() const { return m_headerFont; }
    void setHeaderText(const QString& text) { m_headerText = text; }
    // The file that "{$FILE}" in the header text stands for. Its folders are
    // shortened in the middle when the header column is too narrow for it,
    // so that the rest of the column (the date) still prints.
    void setHeaderFile(const QString& path) { m_headerFile = path; }
    const QString& headerText() const { return m_headerText; }
    void setHeaderFormat(const QString& format) { m_headerFormat = format; }
    const QString& headerFormat() const { return m_headerFormat; }
    void setWordWrap(bool on) { m_wordWrap = on; }
    bool wordWrap() const { return m_wordWrap; }

    // The system printer: its paper size and orientation give the pages of
    // the next document (Letter, portrait unless changed).
    QPrinter& printer() { return *m_printer; }
    void setOrientation(QPageLayout::Orientation orientation);
    QPageLayout::Orientation orientation() const;
    void setPageSize(const QPageSize& size);
    QPageSize pageSize() const;

    // The document. BeginDoc replaces the previous document with one empty
    // page carrying the header; it throws scour::Error on a bad header
    // format. WriteLine writes below the previous line with the body font,
    // starting a new page when this one is full; with word wrap off a line
    // wider than the printable width is cut after its last whole character
    // that fits, with word wrap on it continues on the next lines.
    void beginDoc();
    void writeLine(const QString& line);
    void newPage();
    void endDoc();
    bool inDocument() const { return m_painter != nullptr; }
    // The printer's own line list and a command that writes all of it.
    QStringList& lines() { return m_lines; }
    void writeLines();

    // The painter of the current page while a document is open (else null),
    // in page pixels; and the page size in page pixels.
    QPainter* canvas() const { return m_painter.get(); }
    int pageWidth() const;
    int pageHeight() const;
    static constexpr int pixelsPerInch() { return 600; }
    // The page geometry of the current document (inches).
    const Printing::PageLayout& layout() const { return m_layout; }

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page); // clamped to 1..pageCount
    const QPicture& pageImage(int page) const;
    // Plays a recorded page onto Painter in page pixels (scale Painter
    // beforehand to map page pixels to its device).
    static void drawPageImage(QPainter& painter, const QPicture& page);
    const std::vector<PrintedText>& pageTexts(int page) const;

    int zoomPercent() const { return m_zoom; }
    void setZoomPercent(int percent); // clamped to 1..1000
    void zoomToWidth();
    void zoomToHeight();
    void zoomToFit();

    // Prints pages From..To (all when 0) on Printer as one job, each page
    // recorded image at the top-left corner of the paper. Throws
    // scour::Error "The printer could not print the document." when the
    // job cannot be started or finished.
    void print(QPrinter& printer, int from = 0, int to = 0) const;
    // Writes pages From..To (all when 0) as a PDF file of the document's
    // paper size. The document is made in memory and checked complete before
    // it replaces the file; throws scour::Error "Could not write the PDF file
    // " + FileName + ": " and why the printer failed, or the save's
    // "Could not save file " + FileName + ": " and the system's reason (the
    // old file is then as it was).
    void savePdf(const QString& fileName, int from = 0, int to = 0) const;

signals:
    void currentPageChanged(int page);
    void zoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Plays pages From..To (all when 0) onto Device at Resolution device
    // pixels per inch, as one job; false when it could not be started,
    // continued or finished.
    bool playPages(QPagedPaintDevice& device, int resolution, int from, int to) const;
    void startPage();
    void drawHeader();
    void placeText(const QString& text, const QFont& font);
    QFont recordFont(const QFont& font) const;
    double paperWidthInches() const;
    double paperHeightInches() const;
    double screenDpi() const;
    QSizeF shownPaper() const; // inches: the document's paper, else the printer's
    QSize zoomedPageSize() const;
    void updateScrollBars();
    void invalidateView();

    std::unique_ptr<QPrinter> m_printer;
    Printing::Margins m_margins;
    QFont m_bodyFont;
    QFont m_headerFont;
    QString m_headerText;
    QString m_headerFile;
    QString m_headerFormat;
    bool m_wordWrap = false;
    QStringList m_lines;

    // The document.
    Printing::PageLayout m_layout;
    std::vector<Printing::HeaderColumn> m_headerColumns;
    QString m_date;
    QPageSize m_docPageSize;
    QPageLayout::Orientation m_docOrientation = QPageLayout::Portrait;
    std::vector<QPicture> m_pages;
    std::vector<std::vector<PrintedText>> m_texts;
    std::unique_ptr<QPainter> m_painter;
    int m_currentPage = 0;

    int m_zoom = 25;
    QPixmap m_view; // the viewport as last painted
    bool m_viewValid = false;
};
