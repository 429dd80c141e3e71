// scour-results-reader: reads the steady results of a HEC-RAS plan from its
// HDF5 file for the program that started it, and writes them to its standard
// output as one reply (ResultsTransfer.h).
//
//   scour-results-reader [--seconds S] [--memory-mb M] [--] FILE
//
// It is the one program that links the HDF5 library, which crashes, hangs or
// allocates without bound on some damaged files: the desktop program and
// `scour` start it for every results file (ResultsReader.h), so that such a
// file ends this process and not theirs. Before it opens the file it limits
// its own processor time to S seconds and its address space to M megabytes,
// and writes no core file. Exit status: 0 a reply was written (results or
// the reader's error message), 1 it could not be written, 2 a usage error.

#include "readers/HecRasResultsFile.h"
#include "readers/ResultsTransfer.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <sys/resource.h>
#include <unistd.h>

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCOUR_READER_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SCOUR_READER_SANITIZED 1
#endif

bool setLimit(int resource, rlim_t value)
{
    const rlimit limit { value, value };
    return ::setrlimit(resource, &limit) == 0;
}

// Processor time, address space (not under AddressSanitizer, whose shadow
// memory alone is terabytes of address space) and no core file.
bool limitThisProcess(long seconds, long megabytes)
{
    bool limited = setLimit(RLIMIT_CORE, 0);
    if (seconds > 0)
        limited = setLimit(RLIMIT_CPU, static_cast<rlim_t>(seconds)) && limited;
#ifndef SCOUR_READER_SANITIZED
    if (megabytes > 0)
        limited = setLimit(RLIMIT_AS, static_cast<rlim_t>(megabytes) << 20) && limited;
#endif
    return limited;
}

bool writeAll(const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

int usage()
{
    std::fputs("Usage: scour-results-reader [--seconds S] [--memory-mb M] [--] FILE\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    long seconds = 0;
    long megabytes = 0;
    std::optional<std::string> file;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (options && word == "--") {
            options = false;
        } else if (options && (word == "--seconds" || word == "--memory-mb") && i + 1 < argc) {
            const std::optional<int> value = scour::ParseInteger(argv[++i]);
            if (!value || *value <= 0)
                return usage();
            (word == "--seconds" ? seconds : megabytes) = *value;
        } else if (!file && !(options && word.starts_with("--"))) {
            file = std::string(word);
        } else {
            return usage();
        }
    }
    if (!file)
        return usage();
    if (!limitThisProcess(seconds, megabytes)) {
        std::fputs("scour-results-reader: the system refuses the limits\n", stderr);
        return 1;
    }

    std::string reply;
    try {
        reply = scour::encodeResultsReply(scour::readResultsFile(*file));
    } catch (const std::exception& e) {
        reply = scour::encodeErrorReply(scour::describeFailure(e, "read " + *file));
    }
    return writeAll(reply) ? 0 : 1;
}
