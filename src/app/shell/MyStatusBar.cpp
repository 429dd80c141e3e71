#include "shell/MyStatusBar.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QStatusTipEvent>
#include <QtWidgets/QApplication>

TMyStatusBar::TMyStatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setObjectName("StatusBar");
    setSizeGripEnabled(true);
    // The focused control is read after the focus change has settled, as
    // the control may still be switching pages when the signal arrives.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now->window() != window())
            return;
        QTimer::singleShot(0, this, [this] {
            if (QWidget* w = QApplication::focusWidget(); w && w->window() == window())
                showFor(w);
        });
    });
    if (parent)
        parent->installEventFilter(this);
}

QString TMyStatusBar::longHint(const QString& hint)
{
    const int bar = hint.indexOf('|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString TMyStatusBar::hintOf(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (!w->statusTip().isEmpty())
            return w->statusTip();
        if (!w->toolTip().isEmpty())
            return w->toolTip();
        if (w->isWindow())
            break;
    }
    return {};
}

void TMyStatusBar::showFor(const QWidget* w)
{
    if (!w)
        return;
    if (m_showControlName)
        showMessage(w->objectName());
    else
        showMessage(longHint(hintOf(w)));
}

bool TMyStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends status tips of the control under the mouse to the window;
    // show their long part the same way.
    if (event->type() == QEvent::StatusTip && watched == parent()) {
        auto* tip = static_cast<QStatusTipEvent*>(event);
        if (!tip->tip().isEmpty())
            showMessage(longHint(tip->tip()));
        return true;
    }
    return QStatusBar::eventFilter(watched, event);
}
