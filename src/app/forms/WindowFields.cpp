/*
 * Builds the controls shared by the utility and tool windows and gives each its status hint, tool
 * tip and help context. Hand-made controls also register a help page when none exists for their
 * number, while table-driven controls take their texts from an InputField or UtilityField.
 * control() picks the widget by the field's control kind, and fieldGrid() lays a table's non-radio
 * fields out as label and control rows. fieldGrid() also fills the name map that textOf and
 * setTextOf later read through. The remaining helpers build the menu bar, the Compute and Close
 * row and the two-list picker dialog.
 */
#include "forms/WindowFields.h"

#include "forms/WindowParts.h"
#include "shell/HelpSystem.h"

#include <QtGui/QUndoStack>

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <stdexcept>

namespace WindowFields {

void tips(QWidget* w, const QString& longText, int help)
{
    // The '|' prefix marks the text after it as the long text the status bar shows.
    w->setStatusTip("|" + longText);
    w->setToolTip(longText);
    Help::setContext(w, help);
}

void describe(QWidget* w, const QString& title, const QString& longText, int help, const Help::FieldHelpText& text)
{
    tips(w, longText, help);
    registerPage(help, title, longText, text);
}

void registerPage(int help, const QString& title, const QString& longText, const Help::FieldHelpText& text)
{
    // A help number of 0 or below means no help. An existing page wins, so among controls sharing
    // a number only the first call writes one.
    if (help <= 0 || Help::hasContext(help))
        return;
    Help::FieldHelpText page = text;
    // Falls back on the control's long text when the caller gave no meaning of its own.
    if (page.meaning.isEmpty())
        page.meaning = longText;
    Help::registerFieldPage(help, title, page);
}

QLineEdit* edit(QWidget* parent, const QString& objectName, const QString& title, const QString& longText, int help,
    const Help::FieldHelpText& text)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    e->setMinimumWidth(89);
    describe(e, title, longText, help, text);
    return e;
}

QLineEdit* resultBox(QWidget* parent, const QString& objectName, const QString& title, const QString& longText,
    int help, const Help::FieldHelpText& text)
{
    QLineEdit* e = edit(parent, objectName, title, longText, help, text);
    e->setReadOnly(true);
    e->setStyleSheet("QLineEdit { background-color: aqua; color: black; }");
    return e;
}

QLabel* label(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    // BUDDY is dereferenced and must not be null; it should already carry its object name, since
    // the label is named "Label_" plus that name.
    l->setObjectName("Label_" + buddy->objectName());
    l->setBuddy(buddy);
    return l;
}

// ---- controls of a field table ----

QString longTextOf(const scour::InputField& field)
{
    const QString hint = qs(field.hint);
    // Table hints may or may not start with '|'. Stripping it lets tips() add exactly one, so
    // "|Pier width" and "Pier width" both give "Pier width".
    return hint.startsWith('|') ? hint.mid(1) : hint;
}

void describe(QWidget* w, const scour::InputField& field)
{
    // Unlike the hand-made describe(), this registers no help page; it only sets the tips and the
    // context.
    tips(w, longTextOf(field), field.help);
}

QLineEdit* edit(QWidget* parent, const scour::InputField& field)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(qs(field.controlName));
    e->setMinimumWidth(89);
    describe(e, field);
    return e;
}

QLineEdit* resultBox(QWidget* parent, const scour::UtilityField& field)
{
    QLineEdit* e = edit(parent, field);
    e->setReadOnly(true);
    e->setStyleSheet("QLineEdit { background-color: aqua; color: black; }");
    return e;
}

QComboBox* pickList(QWidget* parent, const scour::UtilityField& field)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(qs(field.controlName));
    // Editable with NoInsert, a typed text becomes the current text without being added to the
    // list.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& item : field.items)
        combo->addItem(qs(item));
    describe(combo, field);
    return combo;
}

QComboBox* picker(QWidget* parent, const scour::UtilityField& field)
{
    QComboBox* combo = pickList(parent, field);
    // With editing off, the choice is confined to the items. Index 0 selects the first item, or
    // leaves none selected when the field has no items.
    combo->setEditable(false);
    combo->setCurrentIndex(0);
    return combo;
}

QWidget* control(QWidget* parent, const scour::UtilityField& field)
{
    using C = scour::UtilityControl;
    switch (field.control) {
    case C::Edit:
        return edit(parent, field);
    case C::Result:
        return resultBox(parent, field);
    case C::PickList:
        return pickList(parent, field);
    case C::Picker:
        return picker(parent, field);
    case C::Radios:
        // Radio fields need a group box and a QButtonGroup from radioGroup(), so they end at the
        // throw below.
        break;
    }
    throw std::logic_error("no single control for " + field.controlName);
}

QGroupBox* radioGroup(QWidget* parent, const scour::UtilityField& field, QButtonGroup*& group)
{
    const QString caption = qs(field.label);
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(qs(field.controlName));
    describe(box, field);
    auto* layout = new QVBoxLayout(box);
    // The group is parented to the box and handed back through GROUP, so the caller can read and
    // set the checked id.
    group = new QButtonGroup(box);
    for (size_t i = 0; i < field.items.size(); ++i) {
        auto* b = new QRadioButton(qs(field.items[i]), box);
        // itemNames needs an entry per item; at() throws std::out_of_range when it has fewer.
        b->setObjectName(qs(field.itemNames.at(i)));
        tips(b, b->text(), field.help);
        // Ids start at 1, so id 0 never names a button. With items English and Metric, the ids are
        // 1 and 2.
        group->addButton(b, static_cast<int>(i) + 1);
        layout->addWidget(b);
    }
    return box;
}

QGroupBox* unitRadios(QWidget* parent, const scour::UtilityField& field, QButtonGroup*& group)
{
    QGroupBox* box = radioGroup(parent, field, group);
    // Precondition: the field has at least one item, since button(1) is the first one.
    group->button(1)->setChecked(true);
    return box;
}

QGridLayout* fieldGrid(QWidget* parent, const std::vector<const scour::UtilityField*>& fields, Controls& controls)
{
    std::vector<const scour::UtilityField*> shown;
    for (const scour::UtilityField* field : fields)
        if (field->control != scour::UtilityControl::Radios) {
            controls[field->controlName] = control(parent, *field);
            shown.push_back(field);
        }
    auto* grid = new QGridLayout;
    int row = 0;
    for (const scour::UtilityField* field : shown) {
        QWidget* box = controls.at(field->controlName);
        grid->addWidget(label(parent, qs(field->label), box), row, 0);
        // Column 0 holds the label and column 1 the control, and the rows follow the table's
        // order.
        grid->addWidget(box, row++, 1);
    }
    return grid;
}

QString textOf(const QWidget* control)
{
    // Pick lists are recognised by qobject_cast; any other control is taken to be a QLineEdit.
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return static_cast<const QLineEdit*>(control)->text();
}

void setTextOf(QWidget* control, const QString& text)
{
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentText(text);
    else
        static_cast<QLineEdit*>(control)->setText(text);
}

void addEditMenu(QWidget* window, QBoxLayout* layout, QUndoStack* steps)
{
    auto* bar = new QMenuBar(window);
    // Undo and Redo reach STEPS through WindowParts, which also takes Ctrl+Z and Ctrl+Shift+Z from
    // the window's edit boxes.
    WindowParts::addEditMenu(bar, window, steps);
    // setMenuBar places the bar above everything else in LAYOUT.
    layout->setMenuBar(bar);
}

QBoxLayout* computeCloseRow(QWidget* window, std::function<void()> compute)
{
    // Call this after the window's input boxes exist: the Enter binding below only finds line
    // edits already under WINDOW, and it skips read-only result boxes.
    auto* row = new QHBoxLayout;
    auto* computeButton = new QPushButton("&Compute", window);
    computeButton->setObjectName("ComputeBtn");
    computeButton->setDefault(true);
    computeButton->setAutoDefault(true);
    // WINDOW is the context object, so the connection ends when the window is destroyed.
    QObject::connect(computeButton, &QPushButton::clicked, window, std::move(compute));
    auto* closeButton = new QPushButton("Close", window);
    closeButton->setObjectName("CloseBtn");
    QObject::connect(closeButton, &QPushButton::clicked, window, &QWidget::close);
    // The stretch pushes both buttons to the right edge.
    row->addStretch();
    row->addWidget(computeButton);
    row->addWidget(closeButton);
    // A default button acts on Enter only in dialogs: Enter in an input box
    // of these windows computes, as in the section tool windows.
    for (QLineEdit* input : window->findChildren<QLineEdit*>())
        if (!input->isReadOnly())
            QObject::connect(input, &QLineEdit::returnPressed, computeButton, &QPushButton::click);
    return row;
}

void pickerLayout(
    QDialog* dialog, const QString& firstLabel, QComboBox* first, const QString& secondLabel, QComboBox* second)
{
    // Modal, so the pick is made before other windows take input again.
    dialog->setModal(true);
    auto* layout = new QVBoxLayout(dialog);
    auto* form = new QFormLayout;
    form->addRow(label(dialog, firstLabel, first), first);
    form->addRow(label(dialog, secondLabel, second), second);
    layout->addLayout(form);
    // OK and Cancel end the dialog through accept() and reject(), so exec() returns Accepted or
    // Rejected.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName("ButtonBox");
    // The buttons get fixed object names, like every other control here, so they can be found by
    // name.
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace WindowFields
