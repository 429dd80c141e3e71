#pragma once
// Where things go on a printed page, without fonts or widgets: the body area
// inside the margins and below the header, which page and height each line
// of a report lands on, the header columns of a header format such as
// "<6.0|>1.5", the header fields {$DATE} and {$PAGE}, and the zoom percents
// that fit a page into a preview area. All lengths are inches measured from
// the top-left corner of the paper.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <vector>

namespace Printing {

enum class HeaderAlign { Left, Right, Center };

// One column of the header: its alignment mark ("<" left, ">" right,
// "^" centred, none left) and its width in inches.
struct HeaderColumn {
    HeaderAlign align = HeaderAlign::Left;
    double width = 0;
};

// A header column placed across the page: left edge and width in inches.
struct HeaderBox {
    double left = 0;
    double width = 0;
    HeaderAlign align = HeaderAlign::Left;
};

// Where a line goes: page number (1-based) and the top of the line.
struct LinePlace {
    int page = 1;
    double top = 0;
};

struct Margins {
    double left = 0.25, top = 0.25, right = 0.25, bottom = 0.25;
};

class PageLayout {
public:
    PageLayout() = default;
    PageLayout(double paperWidth, double paperHeight, const Margins& margins, double headerHeight);

    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }
    const Margins& margins() const { return m_margins; }
    // Height taken by the header above the body, 0 without a header.
    double headerHeight() const { return m_headerHeight; }

    double bodyLeft() const { return m_margins.left; }
    double bodyTop() const { return m_margins.top + m_headerHeight; }
    double bodyBottom() const { return m_paperHeight - m_margins.bottom; }
    // Width between the left and right margins (never negative).
    double printableWidth() const;
    // How many lines of LineHeight fit in the body of one page (at least 1:
    // a line taller than the body still gets a page of its own).
    int linesPerPage(double lineHeight) const;

    // Pagination. Begin starts page 1 empty; Place puts the next line below
    // the previous one, breaking to a new page when it would run past the
    // bottom margin (a line on an empty page always stays there); NewPage
    // starts the next page even when the current one is not full.
    void begin();
    LinePlace place(double lineHeight);
    void newPage();
    int pageCount() const { return m_page; }
    int currentPage() const { return m_page; }

    // The header columns of Format, "|" between columns. Throws scour::Error
    // "Invalid header format: " + Format when a width is not a number or is
    // negative. An empty format gives no columns.
    static std::vector<HeaderColumn> parseHeaderFormat(const QString& format);
    // Header Text split at "|" with "{$DATE}" replaced by Date and "{$PAGE}"
    // by the page number.
    static QStringList headerFields(const QString& text, int page, const QString& date);
    // Path as short as it must be for Fits to accept it: whole when it fits,
    // else with folders from the middle replaced by "...", keeping the first
    // folder and the file name as long as possible ("/home/.../bridge.scf"),
    // at last the file name alone.
    static QString shortenPath(const QString& path, const std::function<bool(const QString&)>& fits);
    // Boxes of Count header columns from the left margin: the columns of the
    // format in turn; a text column without a format column takes what is
    // left of the printable width.
    std::vector<HeaderBox> headerBoxes(const std::vector<HeaderColumn>& format, int count) const;

    // Zoom percents (whole, at least 1) that show a page of PageWidth by
    // PageHeight inches in an area of AreaWidth by AreaHeight screen pixels
    // at ScreenDpi, leaving Gap pixels around the page.
    static int zoomToWidth(double pageWidth, double areaWidth, double screenDpi, int gap);
    static int zoomToHeight(double pageHeight, double areaHeight, double screenDpi, int gap);
    // Width when the page is relatively wider than the area, else height:
    // the whole page is visible.
    static int zoomToFit(
        double pageWidth, double pageHeight, double areaWidth, double areaHeight, double screenDpi, int gap);

private:
    double m_paperWidth = 8.5;
    double m_paperHeight = 11.0;
    Margins m_margins;
    double m_headerHeight = 0;
    int m_page = 1;
    double m_y = 0; // top of the next line on the current page
    bool m_pageEmpty = true; // no line placed on the current page yet
};

} // namespace Printing
