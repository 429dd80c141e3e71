#pragma once
// Shared helpers of the graphics tests.

#include "graphics/CadGlobal.h"
#include "graphics/GDrawing.h"

#include <gtest/gtest.h>

namespace scour::test {

// The graphics tests' fixture. The program-wide settings are constants and
// every painting gets its own context, so no test leaves state behind.
class GraphicsTest : public ::testing::Test { };

template <class T> const T& ItemAs(const TDrawing& drawing, int i)
{
    const T* p = dynamic_cast<const T*>(&drawing.Item(i));
    if (p == nullptr)
        throw std::runtime_error("item " + std::to_string(i) + " has another kind");
    return *p;
}

} // namespace scour::test
