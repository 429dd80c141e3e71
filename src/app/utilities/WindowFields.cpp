#include "utilities/WindowFields.h"

#include "shell/HelpSystem.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace WindowFields {

void describe(QWidget* w, const QString& title, const QString& longText, int help, const Help::FieldHelpText& text)
{
    w->setStatusTip("|" + longText);
    w->setToolTip(longText);
    Help::setContext(w, help);
    registerPage(help, title, longText, text);
}

void registerPage(int help, const QString& title, const QString& longText, const Help::FieldHelpText& text)
{
    if (help <= 0 || Help::hasContext(help))
        return;
    Help::FieldHelpText page = text;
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

QComboBox* pickList(QWidget* parent, const QString& objectName, const std::vector<std::string>& items,
                    const QString& title, const QString& longText, int help, const Help::FieldHelpText& text)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& item : items)
        combo->addItem(qs(item));
    describe(combo, title, longText, help, text);
    return combo;
}

QLabel* label(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName("Label_" + buddy->objectName());
    l->setBuddy(buddy);
    return l;
}

QString titleOf(const QString& labelText)
{
    QString t = labelText.trimmed();
    while (t.endsWith(':'))
        t.chop(1);
    return t.trimmed();
}

QString unitOf(scour::UnitKind kind)
{
    QString text = Help::unitText(kind);
    if (scour::unitFactor(kind, scour::UnitOption::Metric) != 1.0)
        text += "\nTyped and shown in the units of the unit option in use; the computation runs in English units.";
    return text;
}

QGroupBox* unitRadios(QWidget* parent, const QString& caption, const QString& english, const QString& metric,
                      int help, QButtonGroup*& group)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName("UnitGroup");
    describe(box, caption, "Units of the input and the results", help);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    const QString texts[] = {english, metric};
    const char* names[] = {"EnglishRB", "MetricRB"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(texts[i], box);
        b->setObjectName(names[i]);
        describe(b, caption, texts[i], help);
        group->addButton(b, i + 1);
        layout->addWidget(b);
    }
    group->button(1)->setChecked(true);
    return box;
}

QBoxLayout* computeCloseRow(QWidget* window, std::function<void()> compute)
{
    auto* row = new QHBoxLayout;
    auto* computeButton = new QPushButton("&Compute", window);
    computeButton->setObjectName("ComputeBtn");
    computeButton->setDefault(true);
    computeButton->setAutoDefault(true);
    QObject::connect(computeButton, &QPushButton::clicked, window, std::move(compute));
    auto* closeButton = new QPushButton("Close", window);
    closeButton->setObjectName("CloseBtn");
    QObject::connect(closeButton, &QPushButton::clicked, window, &QWidget::close);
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

void pickerLayout(QDialog* dialog, const QString& firstLabel, QComboBox* first, const QString& secondLabel,
                  QComboBox* second)
{
    dialog->setModal(true);
    auto* layout = new QVBoxLayout(dialog);
    auto* form = new QFormLayout;
    form->addRow(label(dialog, firstLabel, first), first);
    form->addRow(label(dialog, secondLabel, second), second);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName("ButtonBox");
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace WindowFields
