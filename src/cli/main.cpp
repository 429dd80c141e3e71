// `scour`: the command-line front end of the bridge scour program. It runs
// the same core as the desktop program and prints what the windows show.
// Exit status: 0 success, 1 the program's own error, 2 a usage error.

#include "Commands.h"
#include "support/Error.h"
#include "support/Version.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>

namespace {

const char* kUsage = R"(Usage: scour COMMAND [ARGUMENTS]

Runs the bridge scour computations of the desktop program from the command
line and prints exactly what the program's windows show.

Commands:
  report FILE [--timestamp TEXT] [--format text|rtf]
        Read a project (.scf abutment, .csf culvert, .psf pier, .rsf rock
        scour), run it as the window's Run does and print the report.
        --timestamp replaces the time stamp value (for reproducible output).
  results FILE
        Run a project and print the computed values as one JSON object.
  compare FILE.scf|FILE.csf
        HEC-18's published contraction and abutment scour methods beside the
        program's own, as one JSON object in internal English units.
  piers FILE.scf|FILE.csf
        The scour at every pier of the pier grid (CSU and Sheppard-Melville,
        total scour elevation) as a JSON array, in the project's units.
  batch FILE... [--csv OUT]
        Run many projects; one summary row each (errors are rows too).
        Writes CSV to OUT, or to standard output without --csv.
  draw FILE.scf|FILE.csf --picture approach|bridge|scour|approach-section|bridge-section
        [--hscale H --vscale V] -o OUT.dxf
        Build a picture as the Draw menu does and export it as DXF.
  hecras PROJECT.prj list
  hecras PROJECT.prj section RIVER-STATION [--reach REACH]
  hecras PROJECT.prj bridge N [--side down|up]
        Read a HEC-RAS model as the import does.
  hecras PROJECT.prj results [--plan pNN] [--profile NAME] [--section RIVER-STATION [--reach REACH]]
  hecras PROJECT.prj project --bridge RS [--reach REACH] [--plan pNN] [--profile NAME] [--abutment|--culvert] -o FILE
        Print the steady results of a plan (the current one without
        --plan) as one JSON object.
  tool flow-geometry FILE --section approach|bridge --ws W
  tool discharge FILE --ws W --q Q
  tool ground FILE --station X
        Run a section tool on a project's surveyed sections.
  vc --depth Y --d50 D [--si]
        The critical velocity calculator.
  riprap abutment|culvert|pier [OPTIONS]
        Riprap sizing (see `scour riprap --help`).
  --help     This text.
  --version  The program's version.

  --         Ends the options: the words after it are file names.

Exit status: 0 success, 1 the program's own error (its message on standard
error) or output that could not be written, 2 a usage error.
)";

// The usage of one command, for `scour COMMAND --help`: the lines of the
// command in the text above.
const std::map<std::string, const char*>& commandUsage()
{
    static const std::map<std::string, const char*> usage = {
        { "report",
            "Usage: scour report FILE [--timestamp TEXT] [--format text|rtf]\n"
            "  Read a project (.scf abutment, .csf culvert, .psf pier, .rsf rock scour), run it as the\n"
            "  window's Run does and print the report. --timestamp replaces the time stamp value.\n" },
        { "results", "Usage: scour results FILE\n  Run a project and print the computed values as one JSON object.\n" },
        { "compare",
            "Usage: scour compare FILE.scf|FILE.csf\n"
            "  HEC-18's published contraction and abutment scour methods beside the program's own, as one JSON\n"
            "  object in internal English units (zones [left, channel, right], sides [left, right], null n/a).\n" },
        { "piers",
            "Usage: scour piers FILE.scf|FILE.csf\n"
            "  The scour at every pier of the pier grid as a JSON array, one object per pier, in the\n"
            "  project's units (zone 0 left overbank, 1 channel, 2 right overbank; null n/a).\n" },
        { "batch",
            "Usage: scour batch FILE... [--csv OUT]\n"
            "  Run many projects; one summary row each (errors are rows too). Writes CSV to OUT, or to\n"
            "  standard output without --csv.\n" },
        { "draw",
            "Usage: scour draw FILE.scf|FILE.csf --picture approach|bridge|scour|approach-section|bridge-section\n"
            "                  [--hscale H --vscale V] -o OUT.dxf\n"
            "  Build a picture as the Draw menu does and export it as DXF.\n" },
        { "hecras",
            "Usage: scour hecras PROJECT.prj list\n"
            "       scour hecras PROJECT.prj section RIVER-STATION [--reach REACH]\n"
            "       scour hecras PROJECT.prj bridge N [--side down|up]\n"
            "       scour hecras PROJECT.prj results [--plan pNN] [--profile NAME]\n"
            "                                        [--section RIVER-STATION [--reach REACH]]\n"
            "       scour hecras PROJECT.prj project --bridge RS [--reach REACH] [--plan pNN] [--profile NAME]\n"
            "                                        [--abutment|--culvert] -o FILE\n"
            "  Read a HEC-RAS model as the import does, or print the steady results of a plan (the\n"
            "  current one without --plan) as one JSON object. project writes an abutment (or culvert)\n"
            "  project from the model at one bridge as the windows' two imports make it; what the model\n"
            "  can not know is written \"?\" to be given, and the checks go to standard error.\n" },
        { "tool",
            "Usage: scour tool flow-geometry FILE --section approach|bridge --ws W\n"
            "       scour tool discharge FILE --ws W --q Q\n"
            "       scour tool ground FILE --station X\n"
            "  Run a section tool on a project's surveyed sections.\n" },
        { "vc", "Usage: scour vc --depth Y --d50 D [--si]\n  The critical velocity calculator.\n" },
    };
    return usage;
}

} // namespace

namespace {

// The command's status, unless its output could not be written (a full disk,
// a closed pipe, /dev/full): then the output is cut, which is said on
// standard error with status 1.
int finished(int status)
{
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "scour: could not write the output: " << std::strerror(errno ? errno : EIO) << "\n";
        return 1;
    }
    return status;
}

// The first word that names a file: not an option, or any word after "--".
std::string firstFileWord(const std::vector<std::string>& words)
{
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--")
            return i + 1 < words.size() ? words[i + 1] : std::string();
        if (!words[i].empty() && words[i][0] != '-')
            return words[i];
    }
    return {};
}

int run(const std::string& command, std::vector<std::string> words)
{
    using namespace scour::cli;
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return 0;
    }
    if (command == "--version") {
        std::cout << scour::ProgramVersion << "\n";
        return 0;
    }

    using Runner = int (*)(const Words&, std::ostream&);
    static const std::map<std::string, Runner> commands = {
        { "report", runReport },
        { "results", runResults },
        { "compare", runCompare },
        { "piers", runPiers },
        { "batch", runBatch },
        { "draw", runDraw },
        { "hecras", runHecras },
        { "tool", runTool },
        { "vc", runVc },
        { "riprap", runRiprap },
    };
    auto it = commands.find(command);
    if (it == commands.end()) {
        std::cerr << "scour: unknown command '" << command << "'\nTry 'scour --help'.\n";
        return 2;
    }
    // --help after a command prints its usage (riprap has a text of its own);
    // after "--" every word is a file name.
    if (auto usage = commandUsage().find(command); usage != commandUsage().end())
        for (const std::string& w : words) {
            if (w == "--")
                break;
            if (w == "--help" || w == "-h") {
                std::cout << usage->second;
                return 0;
            }
        }
    try {
        return it->second(words, std::cout);
    } catch (const UsageError& e) {
        std::cerr << "scour " << command << ": " << e.what() << "\nTry 'scour --help'.\n";
        return 2;
    } catch (const std::exception& e) {
        // The program's own errors, and running out of memory or any other
        // failure, end the command with a message, never with an abort.
        std::cout.flush();
        const std::string file = command == "vc" || command == "riprap" ? std::string() : firstFileWord(words);
        std::cerr << scour::describeFailure(e, file.empty() ? "finish the command" : "read " + file) << "\n";
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // A closed pipe or the file-size limit makes a write fail with an error
    // the command reports, instead of ending the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string command = words.front();
    words.erase(words.begin());
    return finished(run(command, std::move(words)));
}
