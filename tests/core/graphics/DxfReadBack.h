#pragma once
// Reads a written DXF file back with a real DXF reader (ezdxf, through
// dxf_check.py), audits it and collects the facts the tests check.

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace scour::test {

struct ReadBack {
    std::vector<std::string> Lines;
    std::map<std::string, int> Counts;
    int AuditErrors = -1;
    std::string Value(const std::string& key) const
    {
        for (const std::string& l : Lines)
            if (l.rfind(key + " ", 0) == 0)
                return l.substr(key.size() + 1);
        return "";
    }
    std::vector<std::string> All(const std::string& key) const
    {
        std::vector<std::string> out;
        for (const std::string& l : Lines)
            if (l.rfind(key + " ", 0) == 0)
                out.push_back(l.substr(key.size() + 1));
        return out;
    }
};

inline ReadBack readBack(const std::string& file)
{
    const std::string command
        = "/usr/bin/python3 " SCOUR_SOURCE_DIR "/tests/core/graphics/dxf_check.py '" + file + "' 2>&1";
    ReadBack r;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return r;
    char buf[4096];
    while (fgets(buf, sizeof buf, pipe) != nullptr) {
        std::string line(buf);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        r.Lines.push_back(line);
    }
    pclose(pipe);
    for (const std::string& c : r.All("count")) {
        std::istringstream in(c);
        std::string type;
        int n = 0;
        in >> type >> n;
        r.Counts[type] = n;
    }
    const std::string audit = r.Value("audit_errors");
    if (!audit.empty())
        r.AuditErrors = std::stoi(audit);
    return r;
}

// A file of this test process alone: ctest runs the test programs (and each
// test of a program) side by side, and two of them writing one name would
// read each other's drawings.
inline std::string tempFile(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("scour_graphics_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

inline std::string joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += l + "\n";
    return s;
}

} // namespace scour::test
