#pragma once
// The program's style: the desktop's own, with its standard icons made once.
//
// Qt's widgets ask the style for a standard icon (the file dialog's back, up
// and new folder buttons, its folder and file icons, a message box's
// warning sign) each time they are made, and every such icon is a new one
// whose pixmaps go into the program-wide pixmap cache under keys of their
// own. A file dialog left 17 KB of pixmaps that no icon would ever use
// again, and the program grew by that much per File > Open until the cache
// was full (10 MB). Handing out the same icon for the same standard pixmap
// lets every dialog find the pixmaps the last one drew.

#include <QtCore/QHash>
#include <QtGui/QIcon>
#include <QtWidgets/QProxyStyle>

class SharedIconStyle : public QProxyStyle {
public:
    // A proxy of the style named Key (the style the application has).
    explicit SharedIconStyle(const QString& key);

    // The icon made the first time for Pixmap and the layout direction of
    // Widget; an icon for a particular style option is made afresh.
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override;

private:
    mutable QHash<quint64, QIcon> m_icons;
};
