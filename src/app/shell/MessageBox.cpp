#include "shell/MessageBox.h"

#include <QtWidgets/QApplication>

namespace Messages {

namespace {

QMessageBox::StandardButton run(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setObjectName("MessageBox");
    // The default is the one asked for, else the first button offered;
    // Escape cancels, or says no.
    if (defaultButton != QMessageBox::NoButton && buttons.testFlag(defaultButton))
        box.setDefaultButton(defaultButton);
    else
        for (auto b : { QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel })
            if (buttons.testFlag(b)) {
                box.setDefaultButton(b);
                break;
            }
    if (buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    // A box raised while the hourglass shows gets the arrow back.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    if (busy)
        QApplication::restoreOverrideCursor();
    return answer;
}

} // namespace

void showInfo(QWidget* parent, const QString& text, const QString& caption)
{
    run(parent, QMessageBox::Information, caption, text, QMessageBox::Ok);
}

void showWarning(QWidget* parent, const QString& text, const QString& caption)
{
    run(parent, QMessageBox::Warning, caption, text, QMessageBox::Ok);
}

void showError(QWidget* parent, const QString& text)
{
    run(parent, QMessageBox::Critical, "Error Message", text, QMessageBox::Ok);
}

QMessageBox::StandardButton ask(QWidget* parent, const QString& text, const QString& caption,
    QMessageBox::StandardButtons buttons, QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton)
{
    return run(parent, icon, caption, text, buttons, defaultButton);
}

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace Messages
