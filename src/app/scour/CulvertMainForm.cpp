#include "scour/CulvertMainForm.h"

#include "shell/HelpSystem.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

TCulvertMainForm::TCulvertMainForm(QWidget* parent)
    : TScourMainForm(scour::WindowKind::Culvert, parent)
{
    FormCreate();
    // The culvert settings on top of the common set-up: no pier page, no
    // choice of clear water method, no scour parameter table.
    const int pierTab = m_pages->indexOf(findChild<QWidget*>("TabSheet7"));
    m_pages->setTabVisible(pierTab, false);
    if (auto* group = findChild<QGroupBox*>("GroupBox5"))
        group->hide();
    if (auto* button = findChild<QPushButton*>("Button1")) {
        button->hide();
        button->setEnabled(false);
    }
    if (auto* right = findChild<QComboBox*>("ComboBox5"))
        right->setEnabled(false);
}

bool TCulvertMainForm::choicesChanged()
{
    // The culvert window compares the option switches alone.
    scour::ScourOptions now;
    readSwitches(now);
    return !(now == m_snapshotOptions);
}

void TCulvertMainForm::Contents1Click()
{
    Help::showTopic("IDH_4500");
}
