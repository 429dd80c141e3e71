#pragma once
// Context help: F1 on a control opens the topic of its help context number;
// the Help menus open named topics ("IDH_4005") or the contents page. Topics
// are HTML pages built into the program; the pages of input fields are made
// from the same field tables the windows are built from.

#include "scour/WindowKind.h"
#include "support/FieldHelp.h"
#include "support/Units.h"

#include <QtCore/QString>

class QWidget;
class QObject;

namespace scour {
struct FieldDescriptor;
struct PierFieldInfo;
struct UtilityField;
}

namespace Help {

// The texts of an input field's help page. Plain text; a line break starts
// a new paragraph.
struct FieldHelpText {
    QString meaning; // what the quantity is and where it is measured
    QString unit; // its unit in both unit systems; empty for a text or a choice
    QString range; // its typical values
    QString usedBy; // the computed quantities that read it
};

// The help context number of a control (0 when none): set as the dynamic
// property "helpContext".
void setContext(QWidget* w, int context);
int contextOf(const QWidget* w); // walks up to the window

// Adds the page of a context number (title and HTML body).
void registerContext(int context, const QString& title, const QString& body);
bool hasContext(int context);

// Adds the page of an input field: TITLE over the sections "Meaning",
// "Unit", "Typical range" and "Used in", each left out when its text is
// empty. The texts are escaped for HTML.
void registerFieldPage(int context, const QString& title, const FieldHelpText& text);

// The unit of a kind in both unit systems, from the program's unit labels:
// "ft with English units, m with metric SI units"; degrees for an angle,
// none for a dimensionless number; empty for a text or a choice.
QString unitText(scour::UnitKind kind);

// The texts of the field help pages by help number, from the data file
// help/fields.txt built into the program; read once.
const scour::FieldHelpTexts& fieldHelpTexts();

// The help texts of an abutment or culvert project field: those of its help
// number in the window of Kind, its hint's text where they give no meaning
// (the unit adds that the value is converted when read).
FieldHelpText projectFieldText(const scour::FieldDescriptor& field, scour::WindowKind kind);

// The help texts of a pier field and of a design utility field, from their
// help numbers and table entries.
FieldHelpText pierFieldText(const scour::PierFieldInfo& field);
FieldHelpText utilityFieldText(const scour::UtilityField& field);

// The title of a field's page: its label without the trailing colon.
QString titleOf(const QString& labelText);
// unitText(Kind), with the note, for a kind that has a unit, that the value
// is typed and shown in the units of the unit option in use while the
// computation runs in English units.
QString convertedUnitText(scour::UnitKind kind);

// Writes the pages of every input field of the field tables (abutment and
// culvert, pier, design utilities), once, before the first page is looked
// up; a help number shared by several fields gets the page of the first.
void registerFieldPages();

void showContext(int context);
void showTopic(const QString& name); // "IDH_4005"
void showContents();
void closeViewer(); // the help window closes with the program

// What was opened last ("context:4005", "topic:IDH_2287", "contents"), for tests.
QString lastShown();

// Makes F1 open the focused control's topic in every window of the program.
void installF1Handler(QObject* application);

// The HTML of a page, as the viewer shows it (for tests and the viewer).
QString pageHtml(const QString& url);

} // namespace Help
