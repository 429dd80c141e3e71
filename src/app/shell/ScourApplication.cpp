#include "shell/ScourApplication.h"

#include "shell/MessageBox.h"
#include "support/Error.h"

#include <exception>

ScourApplication::ScourApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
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
