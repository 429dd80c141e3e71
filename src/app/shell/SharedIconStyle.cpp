#include "shell/SharedIconStyle.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

SharedIconStyle::SharedIconStyle(const QString& key)
    : QProxyStyle(key)
{
}

QIcon SharedIconStyle::standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const
{
    if (option)
        return QProxyStyle::standardIcon(pixmap, option, widget);
    // Arrows point the other way in a right-to-left layout.
    const bool rightToLeft = widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
    const quint64 key = (quint64(quint32(pixmap)) << 1) | (rightToLeft ? 1 : 0);
    auto it = m_icons.constFind(key);
    if (it == m_icons.cend())
        it = m_icons.insert(key, QProxyStyle::standardIcon(pixmap, nullptr, widget));
    return *it;
}
