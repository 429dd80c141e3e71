#pragma once
// Pieces shared by the section tool windows: the rows of zone result boxes
// under "Left Overbank", "Channel", "Right Overbank" and the "Compute",
// "Cancel", "Use as Input" row.

#include "scour/ZoneValues.h"

#include <QtCore/QString>

#include <array>
#include <functional>
#include <string>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace SectionWindowParts {

// The three zone headings in columns 1..3 of Row.
void addZoneHeadings(QGridLayout* grid, int row, QWidget* parent);

// A labelled row of three read-only result boxes (aqua) in columns 1..3.
struct ZoneRow {
    QLabel* label = nullptr;
    std::array<QLineEdit*, 3> boxes {};

    scour::ZoneArray<std::string> texts() const;
    void show(const scour::ZoneArray<std::string>& texts);
    void setVisible(bool visible);
};
ZoneRow addZoneRow(QGridLayout* grid, int row, QWidget* parent, const QString& label,
    const std::array<const char*, 3>& names, const QString& longText, int help);

// "Compute" (the default button, "ComputeBtn"), "Cancel" ("CancelBtn",
// hides Window) and, when UseAsInput is given, "Use as Input" ("UseBtn").
// "Use as Input" copies the results shown, so it is enabled only while they
// belong to the inputs shown: after a successful Compute (resultsCurrent
// true), until one of Inputs changes or the tool gets another section
// (resultsCurrent false).
QHBoxLayout* buttonRow(QWidget* window, std::function<void()> compute, std::function<void()> useAsInput = {},
    std::initializer_list<QLineEdit*> inputs = {});
void resultsCurrent(QWidget* window, bool current);

} // namespace SectionWindowParts
