#pragma once
// The desktop program's application object. A command that fails with an
// exception the command itself did not catch (running out of memory, a
// failure of the library) ends with an error box; the program and its
// windows stay open with their data. Exceptions must not cross Qt's event
// loop, which would end the program. Its style is the desktop's own with
// standard icons made once (SharedIconStyle).

#include <QtWidgets/QApplication>

class ScourApplication : public QApplication {
public:
    ScourApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
