#pragma once
// Printing of the text reports: every report is laid out on pages with a
// header ("File:" + file name, date and page number) and shown in the
// window's print preview, from which the user prints or saves a PDF.

#include "support/Report.h"

#include <QtCore/QString>

class QFont;
class QTextEdit;
class QWidget;
class TPreviewPlace;

namespace Printing {

// The report of the abutment, culvert and pier windows. The report's bold
// lines (the first of each highlight, the headings) are printed bold; a page
// break starts a new page. OutputFont is the font of the window's output box.
void printReport(QWidget* parent, TPreviewPlace& preview, const scour::Report& report, const QString& fileName,
    const QFont& outputFont);

// The rock scour report: every line in the output box's font BoxFont,
// unbolded, with the rock window's header and margins.
void printRockReport(QWidget* parent, TPreviewPlace& preview, const scour::Report& report, const QString& fileName,
    const QFont& boxFont);

// A plain or rich text box printed as it stands (the rock scour report).
void printTextBox(QWidget* parent, TPreviewPlace& preview, const QTextEdit* box, const QString& fileName,
    double rightMargin = 0.25, double leftMargin = 0.7);

} // namespace Printing
