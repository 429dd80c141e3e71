#pragma once
// A report shown in a window's read-only output box: one paragraph per line,
// the main results red bold, the other lines black, in the box's font.

#include "support/Report.h"

class QTextEdit;

namespace ReportView {

// Replaces what Box shows by Report and puts the cursor at its start.
void show(QTextEdit* box, const scour::Report& report);

} // namespace ReportView
