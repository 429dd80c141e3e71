// Report printing: the page layout rules on their own, then the page printer
// and the shared preview window driven by their control names, headless.

#include "DialogDriver.h"
#include "pier/PierForm.h"
#include "printing/PageLayout.h"
#include "printing/PagePrinter.h"
#include "printing/PreviewForm.h"
#include "printing/PreviewPlace.h"
#include "printing/ReportPrinting.h"
#include "scour/ScourMainForm.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "utilities/RockMainForm.h"

#include <QtCore/QDate>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

using Printing::HeaderAlign;
using Printing::Margins;
using Printing::PageLayout;

// ---- The page layout without widgets ----------------------------------------

class PageLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void headerFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("columns"); // align:width per column
        QTest::newRow("rock report") << "<6.0|>1.5"
                                     << "L6 R1.5";
        QTest::newRow("no mark is left") << "5.5|>1.5"
                                         << "L5.5 R1.5";
        QTest::newRow("centred, blanks") << " ^2 | 3 "
                                         << "C2 L3";
        QTest::newRow("empty") << ""
                               << "";
    }
    void headerFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, columns);
        QStringList got;
        for (const auto& c : PageLayout::parseHeaderFormat(format))
            got << QString(c.align == HeaderAlign::Left    ? "L"
                           : c.align == HeaderAlign::Right ? "R"
                                                           : "C")
                    + QString::number(c.width);
        QCOMPARE(got.join(' '), columns);
    }

    void badHeaderFormatIsAnError()
    {
        for (const QString format : { "<abc|>1.5", "<6.0|>", "-1" }) {
            try {
                PageLayout::parseHeaderFormat(format);
                QFAIL(qPrintable("accepted " + format));
            } catch (const scour::Error& e) {
                QCOMPARE(QString(e.what()), "Invalid header format: " + format);
            }
        }
    }

    void pathsShortenFromTheMiddle()
    {
        const QString path = "/home/eng/projects/route9/bridge.scf";
        const QString dots = QString::fromUtf8("\u2026");
        const struct {
            int room; // characters the column takes
            QString shown;
        } cases[] = {
            { 100, path },
            { 34, "/home/" + dots + "/projects/route9/bridge.scf" },
            { 28, "/home/" + dots + "/route9/bridge.scf" },
            { 20, "/home/" + dots + "/bridge.scf" },
            { 14, "/" + dots + "/bridge.scf" },
            { 5, "bridge.scf" },
        };
        for (const auto& c : cases)
            QCOMPARE(PageLayout::shortenPath(path, [&](const QString& s) { return s.size() <= c.room; }), c.shown);
    }

    void headerFieldsAndColumns()
    {
        const QStringList fields = PageLayout::headerFields("File:C:\\a.scf  Date:{$DATE}|Page:{$PAGE}", 12, "3/4/25");
        QCOMPARE(fields, QStringList({ "File:C:\\a.scf  Date:3/4/25", "Page:12" }));
        QCOMPARE(PageLayout::headerFields("{$PAGE}{$PAGE}", 2, "d"), QStringList({ "22" }));

        const PageLayout layout(8.5, 11, Margins { 0.7, 0.5, 0.0, 0.25 }, 0.2);
        const auto boxes = layout.headerBoxes(PageLayout::parseHeaderFormat("5.5|>1.5"), 3);
        QCOMPARE(boxes.size(), std::size_t(3));
        QCOMPARE(boxes[0].left, 0.7);
        QCOMPARE(boxes[0].width, 5.5);
        QCOMPARE(boxes[1].left, 6.2);
        QVERIFY(boxes[1].align == HeaderAlign::Right);
        // A column beyond the format takes the rest of the printable width.
        QCOMPARE(boxes[2].left, 7.7);
        QVERIFY(qAbs(boxes[2].width - 0.8) < 1e-12);
        QVERIFY(boxes[2].align == HeaderAlign::Left);
    }

    void linesPerPageAndPageBreaks()
    {
        // Body from 0.5 + 0.25 to 11 - 0.25: 10 inches, 80 lines of 1/8 inch.
        PageLayout layout(8.5, 11, Margins { 0.7, 0.5, 0.0, 0.25 }, 0.25);
        QCOMPARE(layout.bodyTop(), 0.75);
        QCOMPARE(layout.printableWidth(), 7.8);
        QCOMPARE(layout.linesPerPage(0.125), 80);
        QCOMPARE(layout.linesPerPage(20.0), 1);

        for (int i = 0; i < 80; ++i)
            QCOMPARE(layout.place(0.125).page, 1);
        const auto next = layout.place(0.125);
        QCOMPARE(next.page, 2);
        QCOMPARE(next.top, 0.75);
        QCOMPARE(layout.place(0.125).top, 0.875);

        // A new page, then a line too tall for any page still goes on it.
        layout.newPage();
        QCOMPARE(layout.pageCount(), 3);
        QCOMPARE(layout.place(30.0).page, 3);
        QCOMPARE(layout.place(0.125).page, 4);

        layout.begin();
        QCOMPARE(layout.pageCount(), 1);
        QCOMPARE(layout.place(0.125).top, 0.75);
    }

    void zoomPercents()
    {
        // 8.5 x 11 inch page at 96 pixels per inch, 8 pixels around it.
        QCOMPARE(PageLayout::zoomToWidth(8.5, 8.5 * 96 + 16, 96, 8), 100);
        QCOMPARE(PageLayout::zoomToWidth(8.5, 8.5 * 48 + 16, 96, 8), 50);
        QCOMPARE(PageLayout::zoomToHeight(11, 11 * 96 * 0.75 + 16, 96, 8), 75);
        // A wide area: the height limits a portrait page; a narrow one, the width.
        QCOMPARE(PageLayout::zoomToFit(8.5, 11, 2000, 11 * 96 / 4 + 16, 96, 8), 25);
        QCOMPARE(PageLayout::zoomToFit(8.5, 11, 8.5 * 96 / 2 + 16, 3000, 96, 8), 50);
        // Never below 1 percent.
        QCOMPARE(PageLayout::zoomToWidth(8.5, 10, 96, 8), 1);
    }
};

// ---- The page printer and the preview window ------------------------------------

namespace {

std::vector<std::string> numberedLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(std::to_string(i) + ": report line " + std::to_string(i));
    return lines;
}

// A report of Lines as the windows hand it to printing, Bold (zero-based)
// printed bold.
scour::Report reportOf(std::vector<std::string> lines, std::vector<int> bold)
{
    scour::Report report;
    report.lines = std::move(lines);
    report.highlights = std::move(bold);
    return report;
}

QFont outputFont()
{
    QFont font("Courier New");
    font.setPointSize(10);
    return font;
}

// Body lines of a page (header fields left out).
QStringList bodyLines(const TPagePrinter* printer, int page)
{
    QStringList lines;
    for (const auto& t : printer->pageTexts(page))
        if (!t.header)
            lines << t.text;
    return lines;
}

QStringList headerFields(const TPagePrinter* printer, int page)
{
    QStringList fields;
    for (const auto& t : printer->pageTexts(page))
        if (t.header)
            fields << t.text;
    return fields;
}

// Pages of a PDF file: pdfinfo when it is there, else the page objects.
int pdfPageCount(const QString& path)
{
    QProcess info;
    info.start("pdfinfo", { path });
    if (info.waitForFinished(20000) && info.exitCode() == 0) {
        const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(QString::fromLatin1(info.readAllStandardOutput()));
        if (m.hasMatch())
            return m.captured(1).toInt();
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression(R"(/Type\s*/Page(?!s))")));
}

// The text of one page of a PDF file (empty when pdftotext is missing).
QString pdfPageText(const QString& path, int page)
{
    QProcess text;
    text.start("pdftotext", { "-layout", "-f", QString::number(page), "-l", QString::number(page), path, "-" });
    if (!text.waitForFinished(20000) || text.exitCode() != 0)
        return {};
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace

// The print dialog comes up; the user types the PDF file's name into it and
// presses its Print button. A name the dialog refuses is recorded as
// "Refused: name" and the dialog cancelled.
void printTo(const QString& path)
{
    DialogDriver::whenDialog("PrintDialog", [path](QDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("filename");
        QVERIFY(name);
        name->setText(path);
        QPointer<QDialog> guard(dialog);
        dialog->accept();
        if (guard && guard->isVisible()) {
            DialogDriver::recorded() << "Refused: " + path;
            guard->reject();
        }
    });
}

class PrintingTest : public QObject {
    Q_OBJECT

    // The preview the reports of this test go to, and the windows' too.
    PreviewPlace m_place = std::make_shared<TPreviewPlace>();
    TPreviewForm* preview() { return m_place->form(); }
    TPagePrinter* printer() { return preview()->pagePrinter(); }
    template <class T> T* child(const char* name)
    {
        T* w = preview()->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString pageLabel() { return child<QLabel>("PageLabel")->text(); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { DialogDriver::start(); }
    void cleanup()
    {
        DialogDriver::stop();
        DialogDriver::recorded().clear();
    }

    void pagesAndPageLabel()
    {
        Printing::printReport(nullptr, *m_place, reportOf(numberedLines(200), {}), "NONAME", outputFont());
        QVERIFY(preview()->isVisible());
        QCOMPARE(preview()->windowTitle(), QString("Print Preview Form"));
        QVERIFY(preview()->windowFlags() & Qt::WindowStaysOnTopHint);

        // Every page but the last is full; the lines run on in order.
        const int pages = printer()->pageCount();
        const int perPage = static_cast<int>(bodyLines(printer(), 1).size());
        QCOMPARE(pages, (200 + perPage - 1) / perPage);
        QVERIFY(pages >= 3);
        QCOMPARE(bodyLines(printer(), 2).first(), QString::fromStdString(numberedLines(200)[perPage]));
        QCOMPARE(pageLabel(), "1 of " + QString::number(pages));

        // Prev. on page 1 and Next on the last page do nothing.
        child<QPushButton>("PrevBtn")->click();
        QCOMPARE(printer()->currentPage(), 1);
        for (int i = 1; i < pages; ++i)
            child<QPushButton>("NextBtn")->click();
        QCOMPARE(pageLabel(), QString("%1 of %1").arg(pages));
        child<QPushButton>("NextBtn")->click();
        QCOMPARE(printer()->currentPage(), pages);
        child<QPushButton>("PrevBtn")->click();
        QCOMPARE(pageLabel(), QString("%1 of %2").arg(pages - 1).arg(pages));
        QVERIFY(child<QPushButton>("NextBtn")->isDefault());
    }

    void zoomBox()
    {
        Printing::printReport(nullptr, *m_place, reportOf(numberedLines(200), {}), "NONAME", outputFont());
        auto* box = child<QComboBox>("ZoomBox");
        QLineEdit* edit = box->lineEdit();

        edit->clear();
        QTest::keyClicks(edit, "80");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(printer()->zoomPercent(), 80);
        // Not a whole number: ignored; Enter never reaches the Next button.
        for (const QString text : { "abc", "150%" }) {
            edit->clear();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(printer()->zoomPercent(), 80);
        }
        QCOMPARE(printer()->currentPage(), 1);

        const int percents[] = { 200, 175, 150, 125, 100, 75, 50 };
        for (int i = 0; i < 7; ++i) {
            emit box->activated(i);
            QCOMPARE(printer()->zoomPercent(), percents[i]);
            QTRY_COMPARE(box->currentText(), QString::number(percents[i]) + "%");
        }

        // Fit All shows the whole page; To Width fills the width.
        preview()->resize(494, 434);
        QApplication::processEvents();
        const QSize area = printer()->maximumViewportSize();
        const double dpi = printer()->logicalDpiX();
        emit box->activated(9);
        const int fit = printer()->zoomPercent();
        QVERIFY(8.5 * dpi * fit / 100 <= area.width() && 11 * dpi * fit / 100 <= area.height());
        QTRY_COMPARE(box->currentText(), QString::number(fit) + "%");
        emit box->activated(7);
        const int width = printer()->zoomPercent();
        QVERIFY(width > fit);
        QVERIFY(8.5 * dpi * width / 100 <= area.width());
        QVERIFY(8.5 * dpi * (width + 2) / 100 > area.width() - 16 - 30);
        QTRY_COMPARE(box->currentText(), QString::number(width) + "%");
        emit box->activated(8);
        QCOMPARE(printer()->zoomPercent(), fit);
    }

    void formFeedAndBoldLines()
    {
        // Line 1 is highlighted; line 2 is highlighted too but is the page break.
        const std::vector<std::string> lines = { "1: first", "2: bold one", "\f", "3: after the break", "\fTitle" };
        Printing::printReport(nullptr, *m_place, reportOf(lines, { 1, 2, 4 }), "/data/bridge.scf", outputFont());
        QCOMPARE(printer()->pageCount(), 3);
        QCOMPARE(bodyLines(printer(), 1), QStringList({ "1: first", "2: bold one" }));
        QCOMPARE(bodyLines(printer(), 2), QStringList({ "", "3: after the break" }));
        QCOMPARE(bodyLines(printer(), 3), QStringList({ "Title" }));

        QStringList bold;
        for (int page = 1; page <= 3; ++page)
            for (const auto& t : printer()->pageTexts(page)) {
                if (t.font.bold())
                    bold << t.text;
                if (!t.header)
                    QCOMPARE(t.font.pointSize(), 8);
            }
        QCOMPARE(bold, QStringList({ "2: bold one" }));

        // The header on every page, with its page number; the page column
        // is right-aligned after the 5.5-inch file column.
        const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        for (int page = 1; page <= 3; ++page)
            QCOMPARE(headerFields(printer(), page),
                QStringList({ "File:/data/bridge.scf  Date:" + date, "Page:" + QString::number(page) }));
        const auto& pageColumn = printer()->pageTexts(2)[1];
        QCOMPARE(pageColumn.box.left(), 6.2 * TPagePrinter::pixelsPerInch());
        QCOMPARE(pageColumn.font, outputFont());
    }

    void longLinesAreCutAtTheRightMargin()
    {
        const std::string longLine(400, 'x');
        Printing::printReport(nullptr, *m_place, reportOf({ longLine, "short" }, {}), "NONAME", outputFont());
        const auto& texts = printer()->pageTexts(1);
        const PrintedText& cut = texts[2]; // after the two header fields
        QVERIFY(cut.text.size() > 50 && cut.text.size() < 400);
        QVERIFY(cut.box.right() <= (8.5 - 0.0) * TPagePrinter::pixelsPerInch());
        QCOMPARE(bodyLines(printer(), 1).size(), 2);
    }

    void printingAgainReplacesThePages()
    {
        Printing::printReport(nullptr, *m_place, reportOf(numberedLines(200), {}), "NONAME", outputFont());
        TPreviewForm* first = preview();
        child<QPushButton>("NextBtn")->click();
        Printing::printReport(nullptr, *m_place, reportOf({ "only line" }, {}), "NONAME", outputFont());
        QCOMPARE(preview(), first);
        QCOMPARE(printer()->pageCount(), 1);
        QCOMPARE(pageLabel(), QString("1 of 1"));
        QCOMPARE(bodyLines(printer(), 1), QStringList({ "only line" }));
    }

    void textBoxUsesItsFontAndTheRockHeader()
    {
        QTextEdit box;
        QFont font("Courier New");
        font.setPixelSize(11);
        box.setFont(font);
        box.setPlainText("Rock scour\n\fnot a page break\nlast");
        Printing::printTextBox(nullptr, *m_place, &box, "/data/rock.rsf");
        QCOMPARE(printer()->pageCount(), 1);
        QCOMPARE(bodyLines(printer(), 1), QStringList({ "Rock scour", "\fnot a page break", "last" }));
        const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        QCOMPARE(headerFields(printer(), 1), QStringList({ "File:/data/rock.rsf", date + " Page:1" }));
        QCOMPARE(printer()->margins().left, 0.7);
        QCOMPARE(printer()->margins().right, 0.25);
        QCOMPARE(printer()->margins().top, 0.5);
        QCOMPARE(printer()->pageTexts(1).back().font, font);
        QCOMPARE(printer()->orientation(), QPageLayout::Portrait);
    }

    void pdfOfTheDocument()
    {
        QTemporaryDir dir;
        Printing::printReport(nullptr, *m_place, reportOf(numberedLines(200), { 3 }), "NONAME", outputFont());
        const int pages = printer()->pageCount();

        // Save as PDF: the extension is added.
        DialogDriver::setNextFileName(dir.filePath("report"));
        child<QAction>("SaveasPDF1")->trigger();
        QVERIFY2(
            !DialogDriver::recorded().join('\n').contains("Error"), qPrintable(DialogDriver::recorded().join('\n')));
        QCOMPARE(pdfPageCount(dir.filePath("report.pdf")), pages);
        // With the mode of every file the program writes, not the temporary
        // file's private one.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat written { };
        QCOMPARE(::stat(QFile::encodeName(dir.filePath("report.pdf")).constData(), &written), 0);
        QCOMPARE(written.st_mode & 0777, 0666 & ~mask);
        // The lines are on the paper, not off it.
        const QString page2 = pdfPageText(dir.filePath("report.pdf"), 2);
        if (!page2.isEmpty()) {
            QVERIFY(page2.contains("Page:2"));
            QVERIFY(page2.contains(QString::fromStdString(numberedLines(200)[bodyLines(printer(), 1).size()])));
        }

        // Without a print server the print dialog offers the PDF printer.
        printTo(dir.filePath("all.pdf"));
        child<QAction>("All1")->trigger();
        QCOMPARE(pdfPageCount(dir.filePath("all.pdf")), pages);
        child<QPushButton>("NextBtn")->click();
        printTo(dir.filePath("page.pdf"));
        child<QPushButton>("PrintPageBtn")->click();
        QCOMPARE(pdfPageCount(dir.filePath("page.pdf")), 1);
        QVERIFY(QFileInfo(dir.filePath("page.pdf")).size() < QFileInfo(dir.filePath("all.pdf")).size());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        // Cancelled print dialog: nothing printed, no message.
        DialogDriver::recorded().clear();
        const QDateTime before = QFileInfo(dir.filePath("page.pdf")).lastModified();
        child<QAction>("CurrentPage1")->trigger();
        QCOMPARE(DialogDriver::recorded(), QStringList({ "Dialog: PrintDialog" }));
        QCOMPARE(QFileInfo(dir.filePath("page.pdf")).lastModified(), before);
    }

    void printFailures()
    {
        QTemporaryDir dir;
        Printing::printReport(nullptr, *m_place, reportOf(numberedLines(10), {}), "NONAME", outputFont());
        const QString missing = dir.filePath("no/such/folder/out.pdf");

        // The print dialog takes a file in a folder that is not there; the
        // printing then fails with the program's message.
        printTo(missing);
        child<QPushButton>("PrintPageBtn")->click();
        QCOMPARE(DialogDriver::recorded().last(), QString("Error Message: Printing error!"));
        QVERIFY(!QFileInfo::exists(missing));
        QVERIFY(QApplication::overrideCursor() == nullptr);

        DialogDriver::recorded().clear();
        DialogDriver::setNextFileName(missing);
        child<QAction>("SaveasPDF1")->trigger();
        QCOMPARE(DialogDriver::recorded().last(),
            "Error Message: Could not save file " + missing + ": No such file or directory");
        QVERIFY(!QFileInfo::exists(missing));
        // The preview is as it was.
        QCOMPARE(printer()->pageCount(), 1);
        QVERIFY(preview()->isVisible());

        // A bad header format keeps the document shown.
        printer()->setHeaderFormat("<x");
        QVERIFY_THROWS_EXCEPTION(scour::Error, printer()->beginDoc());
        QCOMPARE(bodyLines(printer(), 1).size(), 10);
    }

    // Save as PDF on a full disk (the file-size limit, which a full disk
    // and a full temporary folder meet the same way) keeps the old PDF and
    // says why; the folder is not remembered. A temporary folder that is
    // not there does not matter: the document is made in memory.
    void pdfOnAFullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("pdf");
        const QString name = dir.filePath("pdf/report.pdf");
        Printing::printReport(nullptr, *m_place, reportOf(numberedLines(200), {}), "NONAME", outputFont());
        const int pages = printer()->pageCount();

        // No temporary folder.
        const QByteArray tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(dir.filePath("no such folder")));
        DialogDriver::setNextFileName(name);
        child<QAction>("SaveasPDF1")->trigger();
        qputenv("TMPDIR", tmpdir);
        QVERIFY2(DialogDriver::recorded().filter("Error").isEmpty(), qPrintable(DialogDriver::recorded().join('\n')));
        QCOMPARE(pdfPageCount(name), pages);
        QFile written(name);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray old = written.readAll();
        written.close();
        QVERIFY(old.trimmed().endsWith("%%EOF"));

        // Files may not grow beyond 4 kB, far less than the document.
        QTemporaryDir other;
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit small { 4096, limit.rlim_max };
        setrlimit(RLIMIT_FSIZE, &small);
        DialogDriver::recorded().clear();
        DialogDriver::setNextAnswer(QMessageBox::Yes); // replace the old PDF
        DialogDriver::setNextFileName(name);
        child<QAction>("SaveasPDF1")->trigger();
        DialogDriver::setNextFileName(other.filePath("elsewhere.pdf"));
        child<QAction>("SaveasPDF1")->trigger();
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
        QCOMPARE(DialogDriver::recorded().filter("Error Message"),
            QStringList({ "Error Message: Could not save file " + name + ": File too large",
                "Error Message: Could not save file " + other.filePath("elsewhere.pdf") + ": File too large" }));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), old);
        QCOMPARE(QDir(dir.filePath("pdf")).entryList(QDir::Files | QDir::Hidden), QStringList("report.pdf"));
        QCOMPARE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        // The next dialog starts where the last PDF was written.
        QString folder;
        DialogDriver::whenDialog("FileDialog", [&folder](QDialog* d) {
            folder = static_cast<QFileDialog*>(d)->directory().absolutePath();
            d->reject();
        });
        child<QAction>("SaveasPDF1")->trigger();
        QCOMPARE(folder, dir.filePath("pdf"));
    }

    // Before a run there is no report: Print says so, as Save output does,
    // instead of previewing a blank page.
    void printBeforeARunIsRefused()
    {
        Printing::printReport(nullptr, *m_place, reportOf({ "the last document" }, {}), "NONAME", outputFont());
        preview()->close();
        const struct {
            const char* name;
            std::function<QMainWindow*()> make;
        } windows[] = {
            { "abutment", [this] { return new TScourMainForm({}, m_place); } },
            { "pier", [this] { return new TPierForm({}, m_place); } },
            { "rock", [this] { return new TRockMainForm(m_place); } },
        };
        for (const auto& w : windows) {
            std::unique_ptr<QMainWindow> window(w.make());
            window->show();
            DialogDriver::recorded().clear();
            window->findChild<QAction*>("Print1")->trigger();
            QCOMPARE(
                DialogDriver::recorded(), QStringList("Error Message: There is no report to print, Please run first"));
            QVERIFY2(!preview()->isVisible(), w.name);
            QCOMPARE(bodyLines(printer(), 1), QStringList("the last document"));
        }
    }

    void closeHidesAndKeepsTheDocument()
    {
        Printing::printReport(nullptr, *m_place, reportOf(numberedLines(100), {}), "NONAME", outputFont());
        const int pages = printer()->pageCount();
        child<QAction>("Close1")->trigger();
        QVERIFY(!preview()->isVisible());
        QCOMPARE(printer()->pageCount(), pages);
        preview()->showPreview();
        QCOMPARE(pageLabel(), "1 of " + QString::number(pages));
    }

    void abutmentWindowPrintsItsReport()
    {
        // A project in folders of an ordinary depth: the header keeps the
        // file name and the date, the folders shortened in the middle.
        QTemporaryDir dir;
        const QString folder = dir.filePath("Projects/Highway 42 Widening/Hydraulics/Scour Studies/2026 Design Flood");
        QDir().mkpath(folder);
        const QString file = folder + "/abutment-english.scf";
        QFile::copy(QStringLiteral(SCOUR_SOURCE_DIR "/examples/abutment-english.scf"), file);
        TScourMainForm window({}, m_place);
        DialogDriver::setNextFileName(file);
        window.Open1Click();
        window.Run1Click();
        window.findChild<QAction*>("Print1")->trigger();
        QVERIFY2(
            !DialogDriver::recorded().join('\n').contains("Error"), qPrintable(DialogDriver::recorded().join('\n')));
        QVERIFY(preview()->isVisible());
        const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        const QString fileColumn = headerFields(printer(), 1).first();
        QVERIFY2(fileColumn.startsWith("File:/") && fileColumn.endsWith("/abutment-english.scf  Date:" + date),
            qPrintable(fileColumn));
        QVERIFY2(fileColumn.contains(QString::fromUtf8("\u2026")), qPrintable(fileColumn));
        QCOMPARE(headerFields(printer(), 1).last(), QString("Page:1"));

        // Every report line is printed; highlighted ones are bold.
        QStringList printed, bold;
        for (int page = 1; page <= printer()->pageCount(); ++page)
            for (const auto& t : printer()->pageTexts(page))
                if (!t.header) {
                    printed << t.text;
                    if (t.font.bold())
                        bold << t.text;
                }
        const QStringList report = window.reportText().split('\n');
        QVERIFY(printed.size() >= report.size() - 1);
        QVERIFY(!bold.isEmpty());
        for (const QString& line : bold)
            QVERIFY(report.contains(line));
    }

    // With the "Methods" page shown, File > Print previews that page, its
    // section headings bold.
    void printOfTheMethodsPage()
    {
        TScourMainForm window({}, m_place);
        DialogDriver::setNextFileName(QStringLiteral(SCOUR_SOURCE_DIR "/examples/abutment-english.scf"));
        window.Open1Click();
        window.Run1Click();
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        pages->setCurrentWidget(window.findChild<QWidget*>("MethodsPage"));
        window.findChild<QAction*>("Print1")->trigger();
        QVERIFY(preview()->isVisible());
        QStringList printed, bold;
        for (int page = 1; page <= printer()->pageCount(); ++page)
            for (const auto& t : printer()->pageTexts(page))
                if (!t.header) {
                    printed << t.text;
                    if (t.font.bold())
                        bold << t.text;
                }
        QVERIFY(!printed.isEmpty());
        QCOMPARE(printed.first(), QString("HEC-18 methods beside the program's own"));
        QVERIFY(printed.join('\n').contains("Froehlich (HEC-18 4th ed.)"));
        QCOMPARE(bold, QStringList({ "Contraction scour", "Abutment scour" }));
    }

    // The pier window likewise: with its "Methods" page shown, File > Print
    // previews the CSU and Sheppard-Melville comparison, not the report.
    void printOfThePierMethodsPage()
    {
        TPierForm window({}, m_place);
        DialogDriver::setNextFileName(QStringLiteral(SCOUR_SOURCE_DIR "/examples/pier-option1.psf"));
        window.Open1Click();
        window.findChild<QAction*>("Run1")->trigger();
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        pages->setCurrentWidget(window.findChild<QWidget*>("MethodsPage"));
        window.findChild<QAction*>("Print1")->trigger();
        QVERIFY(preview()->isVisible());
        QStringList printed, bold;
        for (int page = 1; page <= printer()->pageCount(); ++page)
            for (const auto& t : printer()->pageTexts(page))
                if (!t.header) {
                    printed << t.text;
                    if (t.font.bold())
                        bold << t.text;
                }
        QVERIFY(!printed.isEmpty());
        QCOMPARE(printed.first(), QString("Pier local scour: the CSU equation beside the Sheppard-Melville equation"));
        QCOMPARE(bold.size(), 4);
        QVERIFY(bold.contains("Sheppard-Melville (FDOT; HEC-18 5th edition)"));

        // Back on the Output page, Print takes the numbered report.
        pages->setCurrentWidget(window.findChild<QWidget*>("TabSheet4"));
        window.findChild<QAction*>("Print1")->trigger();
        QVERIFY(bodyLines(printer(), 1).first().startsWith("1:   *"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    int status = 0;
    PageLayoutTest layout;
    status |= QTest::qExec(&layout, argc, argv);
    PrintingTest printing;
    status |= QTest::qExec(&printing, argc, argv);
    return status;
}

#include "PrintingTest.moc"
