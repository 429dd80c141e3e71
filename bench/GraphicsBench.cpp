// Painting and DXF export of a large drawing: 50,000 lines and 50,000 texts
// spread over a section-sized world, painted at "Fit All" and at 16 times
// that zoom (culling should make the zoomed paint much cheaper), and written
// as DXF.
//
//   bench_graphics [repetitions]

#include "BenchDrawing.h"
#include "graphics/DxfWriter.h"
#include "graphics/GraphicView.h"
#include "graphics/RecordingCanvas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace scour;

namespace {

// A canvas that only counts calls: the cost of the drawing model itself.
class CountingCanvas : public Canvas {
public:
    void DrawLine(TPixel, TPixel) override { ++Calls; }
    void DrawPolyline(const TPixel*, std::size_t) override { ++Calls; }
    void FillPolygon(const TPixel*, std::size_t) override { ++Calls; }
    void SetPixel(TPixel, TColor) override { ++Calls; }
    void DrawText(TPixel, std::string_view, int, int) override { ++Calls; }
    long Calls = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // A missing argument gives 9 runs; a zero, negative or non-numeric argument gives 0 from atoi,
    // which is raised to 1, so the median always has a run to pick.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int lines = 50000, texts = 50000;

    GraphicView view(1200, 800);
    view.Clear();
    const auto build0 = std::chrono::steady_clock::now();
    bench::buildLargeDrawing(view.Drawing(), lines, texts);
    // The build is timed once, not as a median, since it fills the drawing only once.
    const double buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - build0).count();
    std::printf("drawing: %d lines, %d texts, %d objects in all; built in %.1f ms\n", lines, texts,
        view.Drawing().Count(), buildMs);

    CountingCanvas counting;
    RecordingCanvas recording;
    view.FitAll();
    // The view is fitted once, and only the second pass zooms in, by four ZoomIn steps from Fit
    // All; the zoom then stays for the rest of the program.
    for (const int zoom : { 1, 16 }) {
        if (zoom == 16)
            for (int i = 0; i < 4; ++i)
                view.ZoomIn();
        view.SetDrawCanvas(&counting);
        const double countMs = bench::millisecondsOf(
            [&] {
                // The count is reset before each run, so the figure printed afterwards is the
                // calls of one redraw, not a sum over all repetitions.
                counting.Calls = 0;
                view.Redraw(0);
            },
            repetitions);
        view.SetDrawCanvas(&recording);
        const double recordMs = bench::millisecondsOf(
            [&] {
                // Clearing before each run keeps the recorded calls from piling up across
                // repetitions; the clearing is timed along with the redraw.
                recording.Clear();
                view.Redraw(0);
            },
            repetitions);
        std::printf("paint at %2dx: %8.2f ms to a counting canvas, %8.2f ms to a recording canvas (%ld calls)\n", zoom,
            countMs, recordMs, counting.Calls);
    }

    TDxfExportState state;
    std::string dxf;
    const double memoryMs = bench::millisecondsOf(
        [&] {
            dxf.clear();
            // A fresh export state for every run, so each run starts from the same state and not
            // from the one the previous export left behind.
            state = TDxfExportState {};
            WriteDxf(view.Drawing(), state, dxf);
        },
        repetitions);
    const double megabytes = static_cast<double>(dxf.size()) / 1e6;
    // Throughput is megabytes over milliseconds times 1000: 20 MB written in 100 ms gives 200
    // MB/s.
    std::printf("DXF in memory: %.2f MB in %.1f ms = %.0f MB/s\n", megabytes, memoryMs, megabytes / memoryMs * 1000);

    const std::string file = (std::filesystem::temp_directory_path() / "scour_bench_graphics.dxf").string();
    const double fileMs = bench::millisecondsOf(
        [&] {
            state = TDxfExportState {};
            view.ExportDxf(file);
        },
        repetitions);
    std::printf("DXF to a file: %.2f MB in %.1f ms = %.0f MB/s\n", megabytes, fileMs, megabytes / fileMs * 1000);
    // The temporary file from the last run is deleted so the benchmark leaves nothing behind.
    std::filesystem::remove(file);
    return 0;
}
