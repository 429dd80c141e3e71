// `scour report`, `scour results` and `scour batch`: the same three commands
// for every kind of project file, dispatched on the file's extension.

#include "Commands.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <iostream>

namespace scour::cli {

const std::vector<std::string> kBatchColumns = {
    "units",
    "contraction_scour_elevation_left",
    "contraction_scour_elevation_channel",
    "contraction_scour_elevation_right",
    "abutment_scour_elevation_left",
    "abutment_scour_elevation_right",
    "total_pier_scour",
    "rock_scour_depth",
};

namespace {

const ProjectKind& kindFor(const std::string& path)
{
    const ProjectKind* kind = findProjectKind(path);
    if (!kind)
        throw UsageError("unknown project file type: " + path + " (expected .scf, .csf, .psf or .rsf)");
    return *kind;
}

std::string csvField(const std::string& s)
{
    if (s.find_first_of(",\"\r\n") == std::string::npos)
        return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"')
            out += "\"\"";
        else
            out.push_back(c);
    }
    return out + "\"";
}

} // namespace

int runReport(const Words& words, std::ostream& out)
{
    Args args = parseArgs(words, { "--timestamp", "--format" }, {});
    if (args.positional.size() != 1)
        throw UsageError("report takes one project file");
    ReportOptions options;
    options.timestamp = args.value("--timestamp");
    if (auto format = args.value("--format")) {
        if (*format == "rtf")
            options.rtf = true;
        else if (*format != "text")
            throw UsageError("--format is text or rtf");
    }
    const ProjectKind& kind = kindFor(args.positional[0]);
    out << kind.report(args.positional[0], options);
    return 0;
}

int runResults(const Words& words, std::ostream& out)
{
    Args args = parseArgs(words, {}, {});
    if (args.positional.size() != 1)
        throw UsageError("results takes one project file");
    const ProjectKind& kind = kindFor(args.positional[0]);
    out << kind.resultsJson(args.positional[0]) << "\n";
    return 0;
}

namespace {

// The summary row of one project, its CSV line with its line end; Failed
// counts the rows that are neither "ok" nor a warning.
std::string batchRow(const std::string& path, int& failed)
{
    BatchRow row;
    row.file = path;
    const ProjectKind* kind = findProjectKind(path);
    if (!kind) {
        row.status = "unknown project file type";
    } else {
        row.kind = kind->name;
        try {
            kind->batch(path, row);
        } catch (const Error& e) {
            row.status = e.what();
            row.values.clear();
        } catch (const UsageError& e) {
            row.status = e.what();
            row.values.clear();
        } catch (const std::exception& e) {
            row.status = describeFailure(e, "read " + path);
            row.values.clear();
        }
    }
    // A result that is not a number is no "ok": the row says which.
    if (row.status == "ok") {
        std::string notNumbers;
        for (const auto& [name, text] : row.values) {
            const std::string value = Trim(text);
            if (value == "INF" || value == "-INF" || value == "NAN")
                notNumbers += (notNumbers.empty() ? "" : ", ") + name;
        }
        if (!notNumbers.empty())
            row.status = "warning: not a number: " + notNumbers;
    }
    if (row.status != "ok" && row.status.rfind("warning: ", 0) != 0)
        ++failed;
    std::string line = csvField(row.file) + "," + csvField(row.kind) + "," + csvField(row.status);
    for (const auto& c : kBatchColumns) {
        std::string v;
        for (const auto& [name, text] : row.values)
            if (name == c)
                v = text;
        line += "," + csvField(v);
    }
    return line + "\r\n";
}

} // namespace

int runBatch(const Words& words, std::ostream& out)
{
    Args args = parseArgs(words, { "--csv" }, {});
    if (args.positional.empty())
        throw UsageError("batch takes one or more project files");

    // The rows go out as they are made, a few at a time: memory stays the
    // same however many projects the batch runs.
    int failed = 0;
    const auto rows = [&](const WritePiece& write) {
        std::string pending = "file,kind,status";
        for (const auto& c : kBatchColumns)
            pending += "," + c;
        pending += "\r\n";
        for (const auto& path : args.positional) {
            pending += batchRow(path, failed);
            if (pending.size() >= 1 << 16) {
                write(pending);
                pending.clear();
            }
        }
        write(pending);
    };

    if (auto target = args.value("--csv")) {
        // A failed write never leaves a half-written summary in place of an older one.
        writeFileReplacing(*target, rows);
        out << args.positional.size() << " projects, " << failed << " failed; summary in " << *target << "\n";
    } else {
        rows([&out](std::string_view piece) { out << piece; });
    }
    return failed == 0 ? 0 : 1;
}

} // namespace scour::cli
