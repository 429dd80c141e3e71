#pragma once
// Small builders shared by the pier, section tool and design utility windows:
// edit boxes and pick lists that carry their hint (the status bar shows the
// part after "|"), their tool tip and their help context number, read-only
// result boxes and the conversions between the core's std::string texts and
// QString. The design utility windows build their controls from the entries
// of their field tables (utilities/UtilityFields.h).

#include "forms/QtText.h"
#include "shell/HelpSystem.h"
#include "shell/ProjectModel.h"
#include "utilities/UtilityFields.h"

#include <QtCore/QScopedValueRollback>
#include <QtCore/QString>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QUndoStack;
class QWidget;

namespace WindowFields {

using QtText::qs;
using QtText::ss;

// Gives W its hint "|" + LongText (status tip; the long text is the tool
// tip) and help context HELP.
void tips(QWidget* w, const QString& longText, int help);
// tips(), and writes the help page of that context when none exists yet
// (registerPage), for the controls that no field table describes.
void describe(
    QWidget* w, const QString& title, const QString& longText, int help, const Help::FieldHelpText& text = {});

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
// A label whose buddy is the control it names.
QLabel* label(QWidget* parent, const QString& text, QWidget* buddy);

// ---- controls of a field table ----
// Their help pages are written from the tables (Help::registerFieldPages);
// the controls get their hint and help context.

// The hint of a table entry without its leading "|": the tool tip, and the
// long text the status bar shows.
QString longTextOf(const scour::InputField& field);
// tips() with the field's hint and help number.
void describe(QWidget* w, const scour::InputField& field);
// A one-line edit box of a field.
QLineEdit* edit(QWidget* parent, const scour::InputField& field);

// The controls of a window by their control names.
using Controls = std::map<std::string, QWidget*>;

QLineEdit* resultBox(QWidget* parent, const scour::UtilityField& field);
// An editable pick list of the field's items: a typed text is read as well
// as a list item.
QComboBox* pickList(QWidget* parent, const scour::UtilityField& field);
// The pick list of a picker dialog: only its items, the first selected.
QComboBox* picker(QWidget* parent, const scour::UtilityField& field);
// The control of an edit box, result box, pick list or picker field.
QWidget* control(QWidget* parent, const scour::UtilityField& field);
// A group box named as the field with its label as caption and a radio
// button per item, named by itemNames, with ids from 1; none is checked.
QGroupBox* radioGroup(QWidget* parent, const scour::UtilityField& field, QButtonGroup*& group);
// The unit option of a utility window: the radio group of FIELD ("UnitGroup"
// with "EnglishRB" and "MetricRB", ids 1 and 2), English checked.
QGroupBox* unitRadios(QWidget* parent, const scour::UtilityField& field, QButtonGroup*& group);

// The controls of the fields of a calculator window, radio groups aside,
// kept in CONTROLS, and their labels (created after all of them), in a grid
// of a row per field: label, then control.
QGridLayout* fieldGrid(QWidget* parent, const std::vector<const scour::UtilityField*>& fields, Controls& controls);
template <class Field> QGridLayout* fieldGrid(QWidget* parent, const std::vector<Field>& table, Controls& controls)
{
    std::vector<const scour::UtilityField*> fields;
    for (const Field& field : table)
        fields.push_back(&field);
    return fieldGrid(parent, fields, controls);
}

// The text of an edit box or pick list, and setting it.
QString textOf(const QWidget* control);
void setTextOf(QWidget* control, const QString& text);

// Copies the text form members of the fields into their controls.
template <class Text>
void showTexts(const std::vector<scour::TextFormField<Text>>& table, const Controls& controls, const Text& text)
{
    for (const auto& field : table)
        if (field.text)
            setTextOf(controls.at(field.controlName), qs(text.*field.text));
}

// ---- a calculator's text form held by a project model ----

// The fields of a text form the model names: every table entry with a member
// of the text form, by control name.
template <class Text> TextFormParts<Text> modelParts(const std::vector<scour::TextFormField<Text>>& table)
{
    TextFormParts<Text> parts;
    for (const auto& field : table)
        if (field.text)
            parts.fields.push_back(
                { field.controlName, [member = field.text](Text& t) -> std::string& { return t.*member; } });
    return parts;
}

// Writes the model's text form into the controls and the unit buttons (id 2
// metric) while *Showing is true: a box already holding its text is left as
// it is (its cursor stays), and a result box the text form does not hold is
// emptied.
template <class Text>
void showModel(const std::vector<scour::TextFormField<Text>>& table, const Controls& controls, QButtonGroup* units,
    const TextFormModel<Text>& model, bool& showing)
{
    QScopedValueRollback guard(showing, true);
    for (const auto& field : table) {
        auto it = controls.find(field.controlName);
        if (it == controls.end())
            continue;
        const QString text = field.text ? qs(model.text().*field.text) : QString();
        if ((field.text || field.control == scour::UtilityControl::Result) && textOf(it->second) != text)
            setTextOf(it->second, text);
    }
    units->button(model.text().units == scour::UnitOption::Metric ? 2 : 1)->setChecked(true);
}

// Binds the input controls of TABLE and the unit buttons to MODEL: the
// keystrokes in one box up to leaving it (or a pick from a list) are one
// step, a unit button is one step. Every change of the model (a step, Undo,
// Redo, a reset) is shown whole: the inputs as they are now and no result of
// an earlier input. The window sets *Showing while it writes the controls
// itself (its results), which is no input.
template <class Text>
void bindModel(const std::vector<scour::TextFormField<Text>>& table, const Controls& controls, QButtonGroup* units,
    TextFormModel<Text>* model, bool* showing)
{
    for (const auto& field : table) {
        if (!field.text || field.control == scour::UtilityControl::Result)
            continue;
        auto it = controls.find(field.controlName);
        if (it == controls.end())
            continue;
        const std::string name = field.controlName;
        auto typed = [model, showing, name](const QString& text) {
            if (!*showing)
                model->typeField(name, ss(text));
        };
        auto leave = [model] { model->endTyping(); };
        if (auto* combo = qobject_cast<QComboBox*>(it->second)) {
            QObject::connect(combo, &QComboBox::currentTextChanged, model, typed);
            QObject::connect(combo, &QComboBox::activated, model, leave);
        } else if (auto* box = qobject_cast<QLineEdit*>(it->second)) {
            QObject::connect(box, &QLineEdit::textChanged, model, typed);
            QObject::connect(box, &QLineEdit::editingFinished, model, leave);
        }
    }
    QObject::connect(units, &QButtonGroup::idToggled, model, [model, showing](int id, bool checked) {
        if (!checked || *showing)
            return;
        const scour::UnitOption option = id == 2 ? scour::UnitOption::Metric : scour::UnitOption::English;
        model->edit("Units", [option](Text& t) { t.units = option; });
    });
    QObject::connect(model, &ProjectModel::revisionChanged, model,
        [&table, controls, units, model, showing] { showModel(table, controls, units, *model, *showing); });
    showModel(table, controls, units, *model, *showing);
}

// The Edit menu of a calculator window: Undo (Ctrl+Z) and Redo
// (Ctrl+Shift+Z) of STEPS, in a menu bar at the top of LAYOUT.
void addEditMenu(QWidget* window, QBoxLayout* layout, QUndoStack* steps);

// The row of a calculator: "&Compute" (the default button, "ComputeBtn")
// running COMPUTE and "Close" ("CloseBtn") closing WINDOW. Enter in any input
// box of WINDOW created before the row computes too.
QBoxLayout* computeCloseRow(QWidget* window, std::function<void()> compute);

// The label text without the trailing colon and blanks, as a help title.
using Help::titleOf;
// The unit text of a help page with the note that the value is converted.
inline QString unitOf(scour::UnitKind kind)
{
    return Help::convertedUnitText(kind);
}

} // namespace WindowFields

class QDialog;
class QFormLayout;
class QTextEdit;

namespace WindowFields {

// Lays out a picker dialog: two labelled pick lists (not editable: the
// selection is a table row or column) above "OK" and "Cancel".
void pickerLayout(
    QDialog* dialog, const QString& firstLabel, QComboBox* first, const QString& secondLabel, QComboBox* second);

} // namespace WindowFields
