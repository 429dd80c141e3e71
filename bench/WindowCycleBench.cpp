// Memory of the abutment window over many File > Open, Run, File > New
// cycles, as a user repeats them through the menus (the file dialog answered
// through the dialog driver): the heap in use (mallinfo2) and the resident
// memory after a warm-up and after the measured cycles, and the growth per
// cycle. Prints figures; asserts nothing.
//
// Usage: bench_window_cycles [CYCLES] [STEPS] [PROJECT.scf]
// STEPS: the commands of a cycle, "ORN" (Open, Run, New) unless given, so
// that growth can be traced to one of them; "C" is File > Open cancelled in
// its file dialog.

#include "DialogDriver.h"
#include "launcher/ScourForm.h"
#include "scour/ScourMainForm.h"
#include "shell/ScourApplication.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Memory {
    double heapKb = 0; // bytes handed out by malloc and not freed
    double residentKb = 0;
};

Memory memoryNow()
{
    malloc_trim(0);
    Memory m;
    m.heapKb = static_cast<double>(mallinfo2().uordblks) / 1024.0;
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    m.residentKb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
    return m;
}

// The menu command, then what the event loop does after it, objects left to
// be deleted later included.
void trigger(QWidget& window, const char* action)
{
    window.findChild<QAction*>(action)->trigger();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv)
{
    ScourApplication app(argc, argv);
    QApplication::setApplicationName("QuenmarkScourBench");
    QStandardPaths::setTestModeEnabled(true); // the recent files of the bench stay apart
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::string steps = argc > 2 ? argv[2] : "ORN";
    const QString project = argc > 3 ? QString::fromLocal8Bit(argv[3])
                                     : QStringLiteral(SCOUR_SOURCE_DIR "/examples/abutment-english.scf");

    TScourForm launcher;
    launcher.show();
    auto& window = *static_cast<TScourMainForm*>(launcher.openModule(ModuleWindow::Abutment));
    DialogDriver::start();
    const auto cycle = [&] {
        for (char step : steps) {
            if (step == 'O') {
                DialogDriver::setNextFileName(project);
                trigger(window, "Open1");
            } else if (step == 'C') { // the file dialog, cancelled
                DialogDriver::setNextFileName(QString());
                trigger(window, "Open1");
            } else if (step == 'R') {
                trigger(window, "Run1");
            } else if (step == 'N') {
                DialogDriver::setNextAnswer(QMessageBox::No); // should New ask about unsaved input
                trigger(window, "New1");
            }
        }
        DialogDriver::recorded().clear();
    };
    const int warmUp = 20;
    for (int i = 0; i < warmUp; ++i)
        cycle();
    const Memory before = memoryNow();
    // The growth of each quarter of the cycles: a cache filling up slows
    // down, a leak does not.
    std::vector<double> quarters;
    Memory last = before;
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int i = quarter * cycles / 4; i < (quarter + 1) * cycles / 4; ++i)
            cycle();
        const Memory now = memoryNow();
        quarters.push_back((now.heapKb - last.heapKb) / std::max(1, cycles / 4));
        last = now;
    }
    const Memory after = last;
    DialogDriver::stop();

    std::printf("cycles of %-4s measured:              %8d (after %d)\n", steps.c_str(), cycles, warmUp);
    std::printf("heap in use before / after:          %8.0f / %.0f KB\n", before.heapKb, after.heapKb);
    std::printf("resident memory before / after:      %8.0f / %.0f KB\n", before.residentKb, after.residentKb);
    std::printf("heap growth per cycle:               %8.2f KB\n", (after.heapKb - before.heapKb) / cycles);
    std::printf("resident growth per cycle:           %8.2f KB\n", (after.residentKb - before.residentKb) / cycles);
    std::printf("heap growth per cycle by quarter:    %8.2f / %.2f / %.2f / %.2f KB\n", quarters[0], quarters[1],
        quarters[2], quarters[3]);
    return 0;
}
