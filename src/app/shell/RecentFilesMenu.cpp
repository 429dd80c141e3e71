#include "shell/RecentFilesMenu.h"

#include "scour/HistoryList.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

RecentFilesMenu::RecentFilesMenu(
    QMenu* menu, QAction* before, scour::HistoryList* history, std::function<void(int)> open)
    : QObject(menu)
    , m_menu(menu)
    , m_before(before)
    , m_history(history)
    , m_open(std::move(open))
{
}

void RecentFilesMenu::rebuild()
{
    for (QAction* a : m_items) {
        m_menu->removeAction(a);
        a->deleteLater();
    }
    m_items.clear();
    if (m_separator) {
        m_menu->removeAction(m_separator);
        m_separator->deleteLater();
        m_separator = nullptr;
    }
    m_history->cutToMenuSize();
    const auto captions = m_history->menuCaptions();
    if (captions.empty())
        return;
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* a = new QAction(QString::fromStdString(captions[i]), m_menu);
        a->setObjectName("History" + QString::number(i + 1));
        connect(a, &QAction::triggered, this, [this, i] { m_open(static_cast<int>(i)); });
        m_menu->insertAction(m_before, a);
        m_items.push_back(a);
    }
    m_separator = new QAction(m_menu);
    m_separator->setSeparator(true);
    m_menu->insertAction(m_before, m_separator);
}
