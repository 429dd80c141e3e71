#include "printing/ReportPrinting.h"

#include "printing/PagePrinter.h"
#include "printing/PreviewForm.h"
#include "printing/PreviewPlace.h"
#include "shell/MessageBox.h"

#include <QtWidgets/QTextEdit>

#include <exception>
#include <unordered_set>

namespace Printing {

namespace {

// Left, top and right margins in inches; the bottom margin stays as it is.
void setMargins(TPagePrinter* printer, double left, double top, double right)
{
    Margins m = printer->margins();
    m.left = left;
    m.top = top;
    m.right = right;
    printer->setMargins(m);
}

// The frame of every report print: the preview's page printer in portrait,
// Write lays the document out between the settings and the end of the
// document, then the preview shows page 1. A failure ends the command with
// the error box.
template <class Write> void printWith(QWidget* parent, TPreviewPlace& place, const QString& fileName, Write write)
{
    try {
        TPreviewForm* preview = place.form();
        TPagePrinter* printer = preview->pagePrinter();
        printer->setOrientation(QPageLayout::Portrait);
        printer->setWordWrap(false);
        write(printer);
        printer->endDoc();
        preview->setDocumentName(fileName);
        preview->showPreview();
    } catch (const std::exception& e) {
        if (TPreviewForm* preview = place.existing())
            preview->pagePrinter()->endDoc();
        Messages::showError(parent, QString::fromStdString(e.what()));
    }
}

} // namespace

void printReport(QWidget* parent, TPreviewPlace& preview, const scour::Report& report, const QString& fileName,
    const QFont& outputFont)
{
    printWith(parent, preview, fileName, [&](TPagePrinter* printer) {
        setMargins(printer, 0.7, 0.5, 0.0);
        QFont body = outputFont;
        body.setPointSize(8);
        printer->setBodyFont(body);
        printer->setHeaderFont(outputFont);
        printer->setHeaderFile(fileName);
        printer->setHeaderText("File:{$FILE}  Date:{$DATE}|Page:{$PAGE}");
        printer->setHeaderFormat("5.5|>1.5");

        printer->beginDoc();
        const std::unordered_set<int> bold(report.highlights.begin(), report.highlights.end());
        for (std::size_t i = 0; i < report.lines.size(); ++i) {
            const QString line = QString::fromStdString(report.lines[i]);
            if (line.contains('\f')) {
                // The report's page break: a new page, and the line without
                // its form feed (a lone form feed leaves an empty top line).
                printer->newPage();
                printer->writeLine(QString(line).remove('\f'));
            } else if (bold.count(static_cast<int>(i))) {
                body.setBold(true);
                printer->setBodyFont(body);
                printer->writeLine(line);
                body.setBold(false);
                printer->setBodyFont(body);
            } else {
                printer->writeLine(line);
            }
        }
    });
}

void printRockReport(
    QWidget* parent, TPreviewPlace& preview, const scour::Report& report, const QString& fileName, const QFont& boxFont)
{
    printWith(parent, preview, fileName, [&](TPagePrinter* printer) {
        setMargins(printer, 0.7, 0.5, 0.25);
        printer->setBodyFont(boxFont);
        printer->setHeaderFont(boxFont);
        printer->setHeaderFile(fileName);
        printer->setHeaderText("File:{$FILE}|{$DATE} Page:{$PAGE}");
        printer->setHeaderFormat("<6.0|>1.5");

        printer->beginDoc();
        for (const std::string& line : report.lines)
            printer->writeLine(QString::fromStdString(line));
    });
}

void printTextBox(QWidget* parent, TPreviewPlace& preview, const QTextEdit* box, const QString& fileName,
    double rightMargin, double leftMargin)
{
    printWith(parent, preview, fileName, [&](TPagePrinter* printer) {
        setMargins(printer, leftMargin, 0.5, rightMargin);
        if (box) {
            printer->setBodyFont(box->font());
            printer->setHeaderFont(box->font());
        }
        printer->setHeaderFile(fileName);
        printer->setHeaderText("File:{$FILE}|{$DATE} Page:{$PAGE}");
        printer->setHeaderFormat("<6.0|>1.5");

        printer->beginDoc();
        printer->lines() = box ? box->toPlainText().split('\n') : QStringList();
        printer->writeLines();
    });
}

} // namespace Printing
