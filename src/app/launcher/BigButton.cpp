#include "launcher/BigButton.h"

#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>

TBigButton::TBigButton(const QIcon& icon, const QString& caption, QWidget* parent)
    : QPushButton(icon, caption, parent)
{
    setIconSize(QSize(48, 48));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TBigButton::sizeHint() const
{
    return { 130, 120 };
}

QSize TBigButton::minimumSizeHint() const
{
    return { 110, 110 };
}

void TBigButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The panel only: the caption is drawn wrapped below the picture.
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect inner = rect().adjusted(6, 8, -6, -6);
    const QRect iconRect(
        inner.center().x() - iconSize().width() / 2, inner.top(), iconSize().width(), iconSize().height());
    icon().paint(&p, iconRect);
    const QRect textRect(inner.left(), iconRect.bottom() + 6, inner.width(), inner.bottom() - iconRect.bottom() - 6);
    p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}
