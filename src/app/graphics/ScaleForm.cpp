#include "graphics/ScaleForm.h"

#include "shell/MessageBox.h"
#include "support/Error.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

QLineEdit* hintedEdit(QWidget* parent, const char* name, const QString& hint)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setStatusTip("|" + hint);
    e->setToolTip(hint);
    return e;
}

TScaleForm::TScaleForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("ScaleForm");
    setWindowTitle("Plotting Scale");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_horizontal = hintedEdit(this, "HScaleEd", "Horizontal plotting scale: feet or metres shown by one plotted inch");
    m_vertical = hintedEdit(
        this, "VScaleEd", "Vertical plotting scale: feet or metres of elevation shown by one plotted inch");
    form->addRow("Horizontal Scale:", m_horizontal);
    form->addRow("Vertical Scale:", m_vertical);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("ScaleButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &TScaleForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TScaleForm::reject);
    layout->addWidget(buttons);
}

void TScaleForm::setScales(const scour::PlottingScaleTexts& texts)
{
    m_horizontal->setText(QString::fromStdString(texts.horizontal));
    m_vertical->setText(QString::fromStdString(texts.vertical));
}

void TScaleForm::accept()
{
    try {
        m_scale = scour::ParsePlottingScales(m_horizontal->text().toStdString(), m_vertical->text().toStdString());
    } catch (const scour::Error& e) {
        Messages::showError(this, QString::fromStdString(e.what()));
        return;
    }
    QDialog::accept();
}
