#pragma once
// Helpers shared by the fuzz targets.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace scour_fuzz {

// Stops the run with a message: libFuzzer saves the input as a crash.
[[noreturn]] inline void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.c_str());
    std::abort();
}

// A folder of this process for readers that take file names: in memory
// (/dev/shm) where there is one, so that the writers' sync to the disk costs
// nothing per input, else under /tmp.
inline std::string scratchFolder()
{
    static const std::string folder = [] {
        std::error_code ec;
        const std::string base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
        std::string name = base + "/scour-fuzz-" + std::to_string(getpid());
        std::filesystem::create_directories(name, ec);
        if (ec)
            fail("cannot create", name);
        return name;
    }();
    return folder;
}

// Where two texts first differ: the line number (from 1) and both lines,
// with bytes outside printable ASCII written as \xHH.
inline std::string firstDifference(const std::string& a, const std::string& b)
{
    auto escaped = [](const std::string& s) {
        std::string out;
        char hex[8];
        for (unsigned char c : s) {
            if (c >= 32 && c < 127) {
                out += static_cast<char>(c);
            } else {
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            }
        }
        return out;
    };
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const size_t start = a.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    int line = 1;
    for (size_t i = 0; i < from; ++i)
        line += a[i] == '\n';
    auto lineOf = [&](const std::string& s) { return escaped(s.substr(from, s.find('\n', from) - from)); };
    return "line " + std::to_string(line) + ":\n  first:  '" + lineOf(a) + "'\n  second: '" + lineOf(b) + "'";
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        fail("cannot write", path);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

} // namespace scour_fuzz
