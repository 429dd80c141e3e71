// A stand-in for the results reader program in the tests of the program's
// side of the reader process (ResultsReaderTest.cpp): it takes the reader's
// command line and behaves as its file name says, as a reader on a damaged
// file might.
//   crash    dies of a segmentation fault        abort   aborts
//   hang     never answers                       flood   writes without end
//   garbage  writes what is not a reply          cut     writes half a reply
//   silent   ends without a word                 error   answers with an error message
//   results  answers with results                results-then-crash  answers, then dies

#include "readers/ResultsTransfer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

void writeAll(const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            std::exit(1);
        written += static_cast<std::size_t>(n);
    }
}

std::string resultsReply()
{
    scour::PlanResults results;
    results.unitsSystem = "US Customary";
    results.profileNames = { "PF 1" };
    scour::SectionResults section { "Stub River", "Reach", "10", "", { scour::ProfileValues {} } };
    section.profiles[0].waterSurface = 101.5;
    results.sections.push_back(section);
    return scour::encodeResultsReply(results);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    // The file name alone, as the reader's last argument.
    std::string behaviour = argv[argc - 1];
    behaviour = behaviour.substr(behaviour.find_last_of('/') + 1);
    if (behaviour == "crash")
        std::raise(SIGSEGV);
    if (behaviour == "abort")
        std::abort();
    if (behaviour == "hang")
        for (;;)
            ::pause();
    if (behaviour == "flood") {
        const std::string block(1 << 16, 'x');
        for (;;)
            writeAll(block);
    }
    if (behaviour == "garbage")
        writeAll("Segmentation fault (core dumped)\n");
    if (behaviour == "cut") {
        const std::string reply = scour::encodeErrorReply("stub: never finished");
        writeAll(reply.substr(0, reply.size() / 2));
    }
    if (behaviour == "error")
        writeAll(scour::encodeErrorReply("stub: the reader's own words"));
    if (behaviour == "results")
        writeAll(resultsReply());
    if (behaviour == "results-then-crash") {
        writeAll(resultsReply());
        ::close(STDOUT_FILENO);
        std::raise(SIGSEGV);
    }
    return 0;
}
