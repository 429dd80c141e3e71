/*
 * Implements the reusable station picker. pick() loads a label, the item values and their display
 * texts into the combo box, then runs it modally. The search box rebuilds the combo from the
 * stored texts. Apply hands the combo's text and the item's original index to scour::pickerApply,
 * which either gives the station and index to keep or throws, leaving the dialog open. Each combo
 * entry carries its index into m_items as user data, so filtering never loses the link back to the
 * caller's items.
 */
#include "sections/HecRasStaForm.h"

#include "forms/WindowFields.h"
#include "sections/HecRasImport.h"
#include "shell/MessageBox.h"
#include "support/Error.h"

#include <QtGui/QScreen>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using WindowFields::qs;
using WindowFields::ss;

THecRasStaForm::THecRasStaForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("HecRasStaForm");
    setWindowTitle(scour::PickerTitle);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_list = new QComboBox(this);
    m_list->setObjectName("ComboBox1");
    m_list->setMinimumWidth(220);
    WindowFields::describe(m_list, "Pick River Station",
        "River station of the HEC-RAS geometry to import, with its reach, its node name and the bridges it "
        "stands next to",
        4931);
    m_label = WindowFields::label(this, scour::SectionPickerLabel, m_list);
    m_search = new QLineEdit(this);
    m_search->setObjectName("SearchEd");
    m_search->setPlaceholderText("Type part of a station, reach or name");
    m_search->setClearButtonEnabled(true);
    WindowFields::describe(m_search, "Pick River Station",
        "Keeps in the list only the stations whose text holds every word typed here", 4931);
    // Each keystroke rebuilds the list from m_texts. pick() blocks this signal while it clears the
    // box, so no filter runs over the previous list.
    connect(m_search, &QLineEdit::textChanged, this, [this] { filter(); });
    layout->addWidget(m_label);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(WindowFields::label(this, "Search:", m_search));
    searchRow->addWidget(m_search, 1);
    layout->addLayout(searchRow);
    layout->addWidget(m_list);
    auto* row = new QHBoxLayout;
    auto* apply = new QPushButton("Apply", this);
    apply->setObjectName("ApplyBtn");
    apply->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelBtn");
    // Apply goes through ApplyClick rather than straight to accept, so a rejected station keeps
    // the picker open.
    connect(apply, &QPushButton::clicked, this, [this] { ApplyClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addStretch();
    row->addWidget(apply);
    row->addWidget(cancel);
    layout->addLayout(row);
}

bool THecRasStaForm::pick(const QString& label, const std::vector<std::string>& items)
{
    return pick(label, items, items, 0);
}

bool THecRasStaForm::pick(
    const QString& label, const std::vector<std::string>& items, const std::vector<std::string>& texts, int proposed)
{
    m_label->setText(label);
    m_items = items;
    m_texts = texts;
    // Texts is padded with empty strings or cut to the count of Items, so each row maps to exactly
    // one item.
    m_texts.resize(m_items.size());
    {
        const QSignalBlocker quiet(m_search);
        m_search->clear();
    }
    m_list->clear();
    for (size_t i = 0; i < m_texts.size(); ++i)
        m_list->addItem(qs(m_texts[i]), static_cast<int>(i));
    if (proposed >= 0 && proposed < m_list->count())
        m_list->setCurrentIndex(proposed);
    fitWidth();
    // Reset before showing, so a cancelled pick reports -1 rather than the index of an earlier
    // pick.
    m_index = -1;
    return exec() == QDialog::Accepted;
}

void THecRasStaForm::filter()
{
    // For example, "12 main" keeps only texts holding both "12" and "main" in any case. An empty
    // box keeps every item, since all_of over no words is true.
    const QStringList words = m_search->text().split(' ', Qt::SkipEmptyParts);
    // The current entry is identified by its data, not its row, because rows shift as items drop
    // out.
    const QVariant shown = m_list->currentData();
    m_list->clear();
    for (size_t i = 0; i < m_texts.size(); ++i) {
        const QString text = qs(m_texts[i]);
        if (std::all_of(words.begin(), words.end(),
                [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); }))
            m_list->addItem(text, static_cast<int>(i));
    }
    // When the shown item no longer matches, the combo keeps the current entry it took while being
    // refilled.
    const int again = m_list->findData(shown);
    if (again >= 0)
        m_list->setCurrentIndex(again);
}

void THecRasStaForm::fitWidth()
{
    // As wide as the longest item, within the screen the picker opens on.
    int widest = 0;
    const QFontMetrics metrics = m_list->fontMetrics();
    for (const std::string& text : m_texts)
        widest = std::max(widest, metrics.horizontalAdvance(qs(text)));
    // Adds room for the drop-down arrow and padding: the scroll bar width plus four average
    // characters.
    const int arrow = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 * metrics.averageCharWidth();
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // Room is 90% of the screen's available width less the layout margins. With no screen, the
    // content width is used as is.
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 - margins : widest + arrow;
    // The width is never below 220 px. For example, 1500 px of content on a 1280 px wide screen
    // with 20 px of margins gives room 1152 - 20 = 1132, so the width is 1132.
    const int width = std::clamp(widest + arrow, 220, std::max(220, room));
    m_list->setMinimumWidth(width);
    // The popup view gets the same width, so the dropped-down list is as wide as the closed box.
    m_list->view()->setMinimumWidth(width);
    adjustSize();
}

void THecRasStaForm::ApplyClick()
{
    try {
        const QVariant item = m_list->currentData();
        // The item's original index is sent, not its row in the filtered list. With no current
        // entry or no data, -1 is sent.
        const int index = m_list->currentIndex() >= 0 && item.isValid() ? item.toInt() : -1;
        const scour::PickedStation picked = scour::pickerApply(ss(m_list->currentText()), index, m_items);
        m_station = picked.station;
        m_index = picked.index;
        accept();
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}
