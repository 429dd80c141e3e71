#pragma once
// Shared pieces of the graphics benchmarks: a median timer and a large
// random drawing of lines and texts.

#include "graphics/GDrawing.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace bench {

// The median of Repetitions runs of Work, in milliseconds.
inline double millisecondsOf(const std::function<void()>& work, int repetitions)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Lines short and scattered over 1000 x 400 world units in four colours and
// three line styles, then elevation labels, a quarter of them vertical.
inline void buildLargeDrawing(scour::TDrawing& d, int lines, int texts)
{
    using namespace scour;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(-500.0, 500.0);
    std::uniform_real_distribution<double> y(-200.0, 200.0);
    std::uniform_real_distribution<double> step(-5.0, 5.0);
    const TColor colours[] = { ColorWhite, ColorAqua, ColorRed, ColorYellow };
    for (int i = 0; i < lines; ++i) {
        if (i % 1000 == 0) {
            d.SetColor(colours[(i / 1000) % 4], 1);
            d.SetLineStyle(static_cast<std::uint8_t>((i / 1000) % 3), 1 + (i / 3000) % 2, 1);
        }
        const double x1 = x(random), y1 = y(random);
        d.AddLine(1, ByLayerBoth, x1, y1, x1 + step(random), y1 + step(random));
    }
    for (int i = 0; i < texts; ++i)
        d.AddText("EL. " + std::to_string(100 + i % 900) + ".25", 1, i % 2 == 0, i % 4 == 0 ? 90.0 : 0.0, 1.25,
            x(random), y(random));
}

} // namespace bench
