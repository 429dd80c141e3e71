// The drawing panel of the windows: how long a view command takes on the
// screen, from the new mapping to the rendered off-screen image, for the
// scour picture of an example project and for a drawing of 100,000 objects
// (50,000 lines, 50,000 texts), at "Fit All" and zoomed in 16 times; and a
// repaint, which only copies the image.
//
//   bench_graphics_panel [repetitions]     (runs on the offscreen platform)

#include "BenchDrawing.h"
#include "graphics/GPanel.h"
#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/engine/Engine.h"
#include "scour/pictures/SectionPictures.h"

#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace scour;

namespace {

void report(const char* what, double ms)
{
    std::printf("  %-44s %9.2f ms\n", what, ms);
}

// Redraw at Fit All and zoomed in 16 times, and the repaint.
void measureRedraws(TGPanel& panel, int repetitions)
{
    panel.FitAll();
    report("redraw at Fit All", bench::millisecondsOf([&] { panel.showView(); }, repetitions));
    for (int i = 0; i < 4; ++i)
        panel.ZoomIn();
    report("redraw zoomed in 16 times", bench::millisecondsOf([&] { panel.showView(); }, repetitions));
    panel.FitAll();
    report("repaint (copy of the image)", bench::millisecondsOf([&] { panel.repaint(); }, repetitions));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    TGPanel panel;
    panel.resize(1200, 800);
    panel.show();
    QApplication::processEvents();

    // The scour picture of the example with piers and surveyed sections.
    const std::string file = SCOUR_SOURCE_DIR "/examples/abutment-piers-sections.scf";
    const ScourProjectText text = loadProject(file, WindowKind::Abutment);
    const ScourProjectData data = readProject(text, WindowKind::Abutment);
    const ScourResults results = computeScour(data, WindowKind::Abutment);
    const PlottingScaleTexts suggested
        = SuggestedScales(PictureKind::ScourResults, data, &results, { panel.width(), panel.height(), 96.0 });
    const PlottingScale scale = ParsePlottingScales(suggested.horizontal, suggested.vertical);
    panel.updateClientSize();
    panel.Clear();
    BuildPicture(PictureKind::ScourResults, WindowKind::Abutment, data, &results, scale, panel.view());
    std::printf("scour picture: %d objects, panel %dx%d, %d repetitions (median)\n", panel.Drawing().Count(),
        panel.width(), panel.height(), repetitions);
    measureRedraws(panel, repetitions);
    // One step of each view command as the user makes it: new mapping,
    // erase, render, repaint.
    panel.FitAll();
    report("zoom step (mean of a zoom in and a zoom out)",
        bench::millisecondsOf(
            [&] {
                panel.ZoomIn();
                panel.repaint();
                panel.ZoomOut();
                panel.repaint();
            },
            repetitions)
            / 2);
    report("pan step",
        bench::millisecondsOf(
            [&] {
                panel.view().Pan({ 600, 400 }, { 620, 390 });
                panel.showView();
                panel.repaint();
            },
            repetitions));

    // 100,000 objects.
    panel.Clear();
    bench::buildLargeDrawing(panel.Drawing(), 50000, 50000);
    std::printf("large drawing: %d objects (50,000 lines, 50,000 texts)\n", panel.Drawing().Count());
    measureRedraws(panel, std::max(3, repetitions / 3));
    return 0;
}
