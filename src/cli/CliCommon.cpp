#include "CliCommon.h"

#include "Commands.h"
#include "support/Error.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace scour::cli {

bool Args::has(const std::string& name) const
{
    return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
}

std::optional<std::string> Args::value(const std::string& name) const
{
    for (auto it = options.rbegin(); it != options.rend(); ++it)
        if (it->first == name)
            return it->second;
    return std::nullopt;
}

Args parseArgs(const std::vector<std::string>& words, const std::vector<std::string>& withValue,
    const std::vector<std::string>& flags)
{
    auto contains = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    Args args;
    bool namesOnly = false; // after "--": file names, even when they start with a dash
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (!namesOnly && w == "--") {
            namesOnly = true;
            continue;
        }
        if (!namesOnly && w.size() > 1 && w[0] == '-'
            && !(w.size() > 1 && (std::isdigit(static_cast<unsigned char>(w[1])) || w[1] == '.'))) {
            std::string name = w;
            std::string val;
            bool hasInline = false;
            if (auto eq = w.find('='); eq != std::string::npos && w.rfind("--", 0) == 0) {
                name = w.substr(0, eq);
                val = w.substr(eq + 1);
                hasInline = true;
            }
            if (contains(withValue, name)) {
                if (!hasInline) {
                    if (i + 1 >= words.size())
                        throw UsageError("option " + name + " needs a value");
                    val = words[++i];
                }
                args.options.emplace_back(name, val);
            } else if (contains(flags, name) && !hasInline) {
                args.options.emplace_back(name, "");
            } else {
                throw UsageError("unknown option " + w);
            }
        } else {
            args.positional.push_back(w);
        }
    }
    return args;
}

std::string extensionOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

const std::vector<ProjectKind>& projectKinds()
{
    static const std::vector<ProjectKind> kinds = { abutmentKind(), culvertKind(), pierKind(), rockKind() };
    return kinds;
}

const ProjectKind* findProjectKind(const std::string& path)
{
    const std::string ext = extensionOf(path);
    for (const auto& kind : projectKinds())
        if (std::find(kind.extensions.begin(), kind.extensions.end(), ext) != kind.extensions.end())
            return &kind;
    return nullptr;
}

scour::WindowKind projectWindowKind(const std::string& file, const std::string& reader)
{
    const std::string ext = extensionOf(file);
    if (ext == "scf")
        return scour::WindowKind::Abutment;
    if (ext == "csf")
        return scour::WindowKind::Culvert;
    throw UsageError(reader + " .scf or .csf projects: " + file);
}

std::string currentTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
        hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

} // namespace scour::cli
