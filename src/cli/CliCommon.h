#pragma once
// Shared pieces of the `scour` command line: the usage error, option reading,
// and the table of project kinds that `report`, `results` and `batch` serve.

#include "scour/WindowKind.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace scour::cli {

// A wrong call of the command line: printed with the usage hint, exit 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Positional words and --options of one command. Options with a value are
// named in `withValue`; any other --word is a flag.
struct Args {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options;

    bool has(const std::string& name) const;
    std::optional<std::string> value(const std::string& name) const;
};
Args parseArgs(const std::vector<std::string>& words, const std::vector<std::string>& withValue,
    const std::vector<std::string>& flags);

// Lower-case extension of a file name without the point ("" when none).
std::string extensionOf(const std::string& path);

struct ReportOptions {
    std::optional<std::string> timestamp; // replaces the time stamp value
    bool rtf = false;
};

// One summary row of `scour batch`. Values are in the units of the
// project's own unit option, as its report shows them; empty when the
// project kind has no such value.
struct BatchRow {
    std::string file;
    std::string kind;
    std::string status = "ok"; // "ok" or the error message
    std::vector<std::pair<std::string, std::string>> values; // column -> text
};

// One kind of project file the command line runs.
struct ProjectKind {
    std::string name; // "abutment", "culvert", "pier", "rock"
    std::vector<std::string> extensions; // lower case, without the point
    // The report the window shows after a run, as text (or RTF).
    std::function<std::string(const std::string& path, const ReportOptions&)> report;
    // The computed values as one JSON object.
    std::function<std::string(const std::string& path)> resultsJson;
    // The key results of one project for the batch summary.
    std::function<void(const std::string& path, BatchRow& row)> batch;
};

// Every project kind, looked up by file extension (nullptr when unknown).
const ProjectKind* findProjectKind(const std::string& path);
const std::vector<ProjectKind>& projectKinds();

// The project window of an abutment (.scf) or culvert (.csf) file; any
// other file is a usage error "<Reader> .scf or .csf projects: FILE", with
// Reader such as "draw reads".
scour::WindowKind projectWindowKind(const std::string& file, const std::string& reader);

// The current date and time as a report's time stamp shows it: the short
// date and long time form of an English (United States) desktop, e.g.
// "1/6/2006 3:04:05 PM".
std::string currentTimeStamp();

} // namespace scour::cli
