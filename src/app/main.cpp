// Start-up of the desktop program: the application object, the launcher and
// the message loop. Closing the launcher ends the program.

#include "launcher/ScourForm.h"
#include "shell/FileNames.h"
#include "shell/HelpSystem.h"
#include "shell/ScourApplication.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <clocale>
#include <csignal>

int main(int argc, char** argv)
{
    ScourApplication app(argc, argv);
    // A save stopped by the file-size limit fails with an error that the
    // save reports (and the temporary file is removed) instead of ending
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setApplicationName("QuenmarkScour");
    QApplication::setOrganizationName("Quenmark");
    QApplication::setWindowIcon(QIcon(":/icons/quenmark-scour.png"));
    // Numbers in fields, files and reports always use the point, whatever
    // the desktop's number settings.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
    Help::installF1Handler(&app);

    TScourForm launcher;
    launcher.show();
    // Project files named on the command line (or by a file manager) open in
    // their windows once the launcher is up, by the bytes of their names.
    const QStringList files = FileNames::commandLine(argc, argv);
    if (!files.isEmpty())
        QTimer::singleShot(0, &launcher, [&launcher, files] { launcher.openFiles(files); });
    return app.exec();
}
