#pragma once
// Printing of the text reports: every report is laid out on pages with a
// header ("File:" + file name, date and page number) and shown in the one
// shared print preview window, from which the user prints or saves a PDF.

#include <QtCore/QString>

#include <string>
#include <vector>

class QFont;
class QTextEdit;
class QWidget;

namespace Printing {

// The report of the abutment, culvert and pier windows. Lines in
// Highlights (zero-based) are printed bold; a line holding a form feed
// starts a new page. OutputFont is the font of the window's output box.
void printReport(QWidget* parent, const std::vector<std::string>& lines, const std::vector<int>& highlights,
    const QString& fileName, const QFont& outputFont);

// A plain or rich text box printed as it stands (the rock scour report).
void printTextBox(
    QWidget* parent, const QTextEdit* box, const QString& fileName, double rightMargin = 0.25, double leftMargin = 0.7);

} // namespace Printing
