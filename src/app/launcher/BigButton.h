#pragma once
// The launcher's large picture buttons: a picture above a word-wrapped
// caption; a button with a menu shows a drop-down arrow.

#include <QtWidgets/QPushButton>

class TBigButton : public QPushButton {
    Q_OBJECT
public:
    TBigButton(const QIcon& icon, const QString& caption, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
