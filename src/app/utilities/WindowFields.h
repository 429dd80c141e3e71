#pragma once
// Small builders shared by the pier and design utility windows: edit boxes
// and pick lists that carry their hint (the status bar shows the part after
// "|"), their tool tip and their help context number, read-only result boxes
// and the conversions between the core's std::string texts and QString.

#include "shell/HelpSystem.h"

#include <QtCore/QString>

#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace WindowFields {

inline QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

inline std::string ss(const QString& s)
{
    return s.toStdString();
}

// Gives W its hint "|" + LongText (status tip; the long text is the tool
// tip) and help context HELP, and writes the help page of that context when
// none exists yet (registerPage).
void describe(QWidget* w, const QString& title, const QString& longText, int help,
              const Help::FieldHelpText& text = {});

// Writes the help page of context HELP when none exists yet: TITLE over the
// texts of Text, whose meaning is LongText when Text gives none. A help
// number shared by several controls gets the page of the first.
void registerPage(int help, const QString& title, const QString& longText, const Help::FieldHelpText& text = {});

// A one-line edit box named OBJECTNAME.
QLineEdit* edit(QWidget* parent, const QString& objectName, const QString& title, const QString& longText, int help,
                const Help::FieldHelpText& text = {});
// A read-only result box (aqua), as the utilities show their results.
QLineEdit* resultBox(QWidget* parent, const QString& objectName, const QString& title, const QString& longText,
                     int help, const Help::FieldHelpText& text = {});
// An editable pick list: a typed text is read as well as a list item.
QComboBox* pickList(QWidget* parent, const QString& objectName, const std::vector<std::string>& items,
                    const QString& title, const QString& longText, int help, const Help::FieldHelpText& text = {});
// A label whose buddy is the control it names.
QLabel* label(QWidget* parent, const QString& text, QWidget* buddy);

// The unit option of a utility window: a group box "UnitGroup" with two
// radio buttons "EnglishRB" (checked) and "MetricRB", ids 1 and 2.
QGroupBox* unitRadios(QWidget* parent, const QString& caption, const QString& english, const QString& metric,
                      int help, QButtonGroup*& group);
// The row of a calculator: "&Compute" (the default button, "ComputeBtn")
// running COMPUTE and "Close" ("CloseBtn") closing WINDOW. Enter in any input
// box of WINDOW created before the row computes too.
QBoxLayout* computeCloseRow(QWidget* window, std::function<void()> compute);

// The label text without the trailing colon and blanks, as a help title.
QString titleOf(const QString& labelText);

// The unit text of a help page (Help::unitText), with the note, for a kind
// that has a unit, that the value is typed and shown in the units of the
// unit option in use while the computation runs in English units.
QString unitOf(scour::UnitKind kind);

} // namespace WindowFields

class QDialog;
class QFormLayout;
class QTextEdit;

namespace WindowFields {

// Lays out a picker dialog: two labelled pick lists (not editable: the
// selection is a table row or column) above "OK" and "Cancel".
void pickerLayout(QDialog* dialog, const QString& firstLabel, QComboBox* first, const QString& secondLabel,
                  QComboBox* second);

} // namespace WindowFields
