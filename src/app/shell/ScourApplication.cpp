#include "shell/ScourApplication.h"

#include "shell/MessageBox.h"
#include "shell/SharedIconStyle.h"
#include "support/Error.h"

#include <exception>

ScourApplication::ScourApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Standard icons made once, so that the file dialogs of many Open and
    // Save commands do not fill the pixmap cache (the application owns it).
    QApplication::setStyle(new SharedIconStyle(QApplication::style()->name()));
}

bool ScourApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Messages::showError(
            QApplication::activeWindow(), QString::fromStdString(scour::describeFailure(e, "finish the command")));
    }
    return false;
}
