#pragma once
// Runs the `scour` program built beside the tests and captures what it prints.

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

struct ScourRun {
    int status = -1;
    std::string out;
};

// Arguments are passed through the shell: tests quote their own file names.
inline ScourRun runScour(const std::string& arguments, bool withStderr = false)
{
    ScourRun run;
    std::string command = std::string(SCOUR_EXE) + " " + arguments + (withStderr ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buf {};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0)
        run.out.append(buf.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}
