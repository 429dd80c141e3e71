#pragma once
// Answers the program's modal dialogs as a user would, once they are up: the
// real QMessageBox and QFileDialog come up through the program's dialog layer
// and this driver types into them and presses their buttons. Nothing in the
// program knows it is being driven.
//
// While started, every modal dialog is answered:
// - a message box: its text is recorded as "caption: text"; a question
//   (more than one button) gets the next queued answer, else its first button
//   among Yes, OK, No, Cancel; a box with one button gets that button;
// - a file dialog: "Open: filter" or "Save: filter" is recorded; the next
//   queued file name is typed into its name box and its Open or Save button
//   pressed (no name queued, or an empty one: Cancel). When the dialog refuses
//   the name (the button is disabled, or the dialog stays open),
//   "Refused: name" is recorded and the dialog cancelled;
// - a dialog with a handler registered by whenDialog(): the handler;
// - any other dialog: "Dialog: objectName" is recorded and it is cancelled.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QMessageBox>

#include <functional>

class QDialog;

namespace DialogDriver {

void start();
void stop();
QStringList& recorded();
void setNextAnswer(QMessageBox::StandardButton answer);
void setNextFileName(const QString& name);
// The file a file dialog proposed (its selection, as a path) before the
// driver typed the next name, for the last file dialog answered; empty when
// it proposed none.
QString lastProposedFile();
// The next modal dialog whose object name is Name is handed to Answer.
void whenDialog(const QString& name, std::function<void(QDialog*)> answer);
// Every modal dialog named Name is handed to Answer, until stop().
void everyDialog(const QString& name, std::function<void(QDialog*)> answer);

// Helpers for handlers: the OK / Cancel button of a dialog's button box.
void clickOk(QDialog* dialog);
void clickCancel(QDialog* dialog);

} // namespace DialogDriver
