#pragma once
// Checks that a call raises the program's error with exactly the given text,
// or gives its message.

#include "support/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

inline void expectError(const std::function<void()>& call, const std::string& text)
{
    try {
        call();
        ADD_FAILURE() << "no error, expected: " << text;
    } catch (const scour::Error& e) {
        EXPECT_EQ(e.what(), text);
    }
}

// The message of the program's error that a call raises, or "(no error)".
inline std::string errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const scour::Error& e) {
        return e.what();
    }
    return "(no error)";
}
