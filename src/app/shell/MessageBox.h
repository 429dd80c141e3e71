#pragma once
// Every message box of the program goes through here: one place decides the
// icons, titles, buttons and the default answer. Each box is a real modal
// QMessageBox; tests answer it as a user would, once it is up.

#include <QtCore/QString>
#include <QtWidgets/QMessageBox>

class QWidget;

namespace Messages {

// Information box with its own title ("Warning", "Warning!", ...).
void showInfo(QWidget* parent, const QString& text, const QString& caption);
// A warning with an OK button ("Could not save history list").
void showWarning(QWidget* parent, const QString& text, const QString& caption = "Warning");
// The program's error box: error icon, title "Error Message".
void showError(QWidget* parent, const QString& text);
// A question; returns the button pressed. Enter answers DefaultButton, or
// when none is given the first of Yes, OK, No and Cancel offered; Escape
// answers Cancel when it is offered, else No.
QMessageBox::StandardButton ask(QWidget* parent, const QString& text, const QString& caption,
    QMessageBox::StandardButtons buttons, QMessageBox::Icon icon = QMessageBox::Question,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The hourglass while a long command runs (a large file read, an import).
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace Messages
