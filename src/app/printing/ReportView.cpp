/*
 * Fills a read-only text box from a report, one paragraph per line, red bold where the report
 * marks a line and black normal otherwise, then puts the cursor at the top.
 */
#include "printing/ReportView.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>

namespace ReportView {

void show(QTextEdit* box, const scour::Report& report)
{
    box->clear();
    QTextCursor cursor(box->document());
    QTextCharFormat plain;
    plain.setForeground(Qt::black);
    plain.setFontWeight(QFont::Normal);
    QTextCharFormat red = plain;
    red.setForeground(Qt::red);
    red.setFontWeight(QFont::Bold);
    for (std::size_t i = 0; i < report.lines.size(); ++i) {
        // The cleared document already holds one empty block, so only lines after the first open a
        // new one; N lines make N paragraphs.
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(QString::fromStdString(report.lines[i]), report.isRed(i) ? red : plain);
    }
    box->moveCursor(QTextCursor::Start);
}

} // namespace ReportView
