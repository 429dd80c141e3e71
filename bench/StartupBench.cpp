// Start-up of the desktop program: the application object and the launcher
// on the screen, then the abutment window opened from the launcher the first
// time (created) and again (shown). Prints milliseconds; asserts nothing.
// Run on a display or under xvfb-run; the offscreen platform also works.

#include "launcher/ScourForm.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

#include <chrono>
#include <cstdio>

namespace {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const auto processStart = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    QApplication::setApplicationName("QuenmarkScour");
    TScourForm launcher;
    launcher.show();
    QApplication::processEvents();
    const double launcherMs = msSince(processStart);

    auto start = std::chrono::steady_clock::now();
    launcher.openModule(ModuleWindow::Abutment);
    QApplication::processEvents();
    const double abutmentMs = msSince(start);

    start = std::chrono::steady_clock::now();
    launcher.existingWindow(ModuleWindow::Abutment)->close();
    launcher.openModule(ModuleWindow::Abutment);
    QApplication::processEvents();
    const double againMs = msSince(start);

    start = std::chrono::steady_clock::now();
    launcher.openModule(ModuleWindow::Culvert);
    QApplication::processEvents();
    const double culvertMs = msSince(start);

    std::printf("start-up to launcher shown:        %8.1f ms (target 500)\n", launcherMs);
    std::printf("abutment window, first opening:    %8.1f ms (target 250)\n", abutmentMs);
    std::printf("abutment window, shown again:      %8.1f ms\n", againMs);
    std::printf("culvert window, first opening:     %8.1f ms\n", culvertMs);
    return 0;
}
