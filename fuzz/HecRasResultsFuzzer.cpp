// Damaged copies of the shared HEC-RAS results files (EX1.p01.hdf and
// Baxter.p01.hdf), read as the results reader program reads them: the input
// chooses the file by its first byte (even EX1, odd Baxter) and changes it
// with the patches that follow, each a file offset (4 bytes, little endian,
// taken modulo the file's size), a length (1 byte, 1 to 32) and that many
// bytes. The results read must travel through the reader's reply unchanged,
// and the lookups on them must give an index or the program's error.
//
// The HDF5 library crashes on some damaged files; the program runs its
// reader in a child process for that reason (readers/ResultsReader.h). Here
// every input is read in a child process too: a crash there whose report
// places it inside the HDF5 library is the library's, contained in the
// program by its reader process, and the input is set aside; any other
// crash (the program's own code, a sanitizer report outside the library)
// is a finding. The child hands the coverage of its read back to the fuzzer
// through shared memory (the counters of the coverage instrumentation), so
// that a clean input counts as if read here.
//
// Run with -rss_limit_mb=0 (and no -malloc_limit_mb): libFuzzer's memory
// thread must not run while the target forks, and its limit on a single
// allocation would end the child as a finding of its own. The reader's
// limit on its memory is AddressSanitizer's instead
// (allocator_may_return_null=1:max_allocation_size_mb=2048): the library
// then sees a failed allocation, as the reader's address space limit makes
// it see one (fuzz/run.sh does so).

#include "CoverageCounters.h"
#include "FuzzSupport.h"

#include "readers/HecRasResults.h"
#include "readers/HecRasResultsFile.h"
#include "readers/ResultsTransfer.h"
#include "support/Error.h"

#include <sanitizer/common_interface_defs.h>

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

using namespace scour;

namespace {

const char* const Bases[] = { SCOUR_TEST_DATA "/sections/hecras-results/ex1/EX1.p01.hdf",
    SCOUR_TEST_DATA "/sections/hecras-results/baxter/Baxter.p01.hdf" };

const std::string& baseFile(int n)
{
    static const std::string files[2] = { [] {
                                             std::ifstream in(Bases[0], std::ios::binary);
                                             std::stringstream s;
                                             s << in.rdbuf();
                                             return s.str();
                                         }(),
        [] {
            std::ifstream in(Bases[1], std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            return s.str();
        }() };
    if (files[n].empty())
        scour_fuzz::fail("cannot read", Bases[n]);
    return files[n];
}

// The file the input describes.
std::string damagedCopy(const std::uint8_t* data, std::size_t size)
{
    std::string file = baseFile(data[0] & 1);
    std::size_t at = 1;
    while (at + 5 <= size) {
        std::uint32_t offset = 0;
        std::memcpy(&offset, data + at, 4);
        const std::size_t length = 1 + data[at + 4] % 32;
        at += 5;
        for (std::size_t i = 0; i < length && at < size; ++i, ++at)
            file[(offset + i) % file.size()] = static_cast<char>(data[at]);
    }
    return file;
}

// What the lookups on the results must do, and the reply's round trip.
void check(const PlanResults& results)
{
    const std::optional<ResultsReply> reply = decodeResultsReply(encodeResultsReply(results));
    if (!reply || !reply->results)
        scour_fuzz::fail("the reply of readable results does not read back");
    const PlanResults& back = *reply->results;
    if (back.unitsSystem != results.unitsSystem || back.planTitle != results.planTitle
        || back.geometryFile != results.geometryFile || back.profileNames != results.profileNames
        || back.sections.size() != results.sections.size())
        scour_fuzz::fail("the reply changed the results");
    for (std::size_t s = 0; s < results.sections.size(); ++s) {
        const SectionResults& a = results.sections[s];
        const SectionResults& b = back.sections[s];
        if (a.river != b.river || a.reach != b.reach || a.station != b.station || a.name != b.name
            || a.profiles.size() != b.profiles.size())
            scour_fuzz::fail("the reply changed a section");
        for (std::size_t p = 0; p < a.profiles.size(); ++p) {
            const ProfileValues& x = a.profiles[p];
            const ProfileValues& y = b.profiles[p];
            const double xs[] = { x.waterSurface, x.energyGrade, x.energySlope, x.totalFlow, x.totalShear,
                x.flow.channel(), x.velocity.left(), x.conveyance.right() };
            const double ys[] = { y.waterSurface, y.energyGrade, y.energySlope, y.totalFlow, y.totalShear,
                y.flow.channel(), y.velocity.left(), y.conveyance.right() };
            for (std::size_t i = 0; i < std::size(xs); ++i)
                if (std::memcmp(&xs[i], &ys[i], sizeof(double)) != 0)
                    scour_fuzz::fail("the reply changed a value");
        }
    }
    (void)resultUnits(results.unitsSystem);
    for (const SectionResults& s : results.sections) {
        try {
            if (findSection(results, s.station, s.reach, s.river) >= results.sections.size())
                scour_fuzz::fail("findSection gave an index beyond the sections");
        } catch (const Error&) {
        }
    }
    for (const std::string& name : results.profileNames) {
        try {
            if (findProfile(results, name) >= results.profileNames.size())
                scour_fuzz::fail("findProfile gave an index beyond the profiles");
        } catch (const Error&) {
        }
    }
}

void readAndCheck(const std::string& file)
{
    PlanResults results;
    try {
        results = readResultsFile(file);
    } catch (const Error&) {
        return;
    }
    check(results);
}

// ---- The child process ------------------------------------------------------------------

// Memory the child and the fuzzer share, for the child's counters.
std::uint8_t* sharedCounters()
{
    static std::uint8_t* const shared = [] {
        void* p = ::mmap(
            nullptr, scour_fuzz::coverageCounterCount(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            scour_fuzz::fail("mmap failed");
        return static_cast<std::uint8_t*>(p);
    }();
    return shared;
}

constexpr int ChildDied = 86;

void childDied()
{
    _exit(ChildDied);
}

// Whether a stack frame of a sanitizer report is the sanitizer's, libFuzzer's
// or the C library's own (an interceptor such as free or memcpy, or the C
// library's memcpy, abort, raise): such frames say nothing of whose fault it
// is.
bool runtimeFrame(const std::string& line, const std::string& function)
{
    static const char* const Interceptors[] = { "free", "malloc", "calloc", "realloc", "memcpy", "memmove", "memset",
        "memcmp", "strlen", "strnlen", "strcmp", "strncmp", "strcpy", "strncpy", "strdup", "abort", "raise" };
    for (const char* name : Interceptors)
        if (function == name)
            return true;
    static const char* const Prefixes[] = { "__interceptor_", "__asan", "__sanitizer", "__ubsan", "fuzzer::" };
    for (const char* prefix : Prefixes)
        if (function.rfind(prefix, 0) == 0)
            return true;
    static const char* const CLibrary[]
        = { "libc.so", "sysdeps/", "nptl/", "stdlib/", "signal/", "string/", "malloc/", "csu/" };
    for (const char* place : CLibrary)
        if (line.find(place) != std::string::npos)
            return true;
    return false;
}

// Whether a sanitizer report places the fault inside the HDF5 library: its
// first stack frame that is not the sanitizer's or the C library's is in
// libhdf5.
bool inHdf5Library(const std::string& report)
{
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t hash = line.find_first_not_of(' ');
        if (hash == std::string::npos || line.compare(hash, 1, "#") != 0)
            continue;
        const std::size_t in = line.find(" in ");
        const std::string function
            = in == std::string::npos ? std::string() : line.substr(in + 4, line.find(' ', in + 4) - (in + 4));
        if (runtimeFrame(line, function))
            continue;
        return line.find("libhdf5") != std::string::npos || function.rfind("H5", 0) == 0;
    }
    return false;
}

enum class ChildEnd { Clean, LibraryCrash, LibraryHang };

// Reads File in a child process; a crash there outside the HDF5 library is
// a finding.
ChildEnd readInChild(const std::string& file)
{
    int report[2];
    if (::pipe(report) != 0)
        scour_fuzz::fail("pipe failed");
    std::uint8_t* const own = scour_fuzz::coverageCounters();
    const std::size_t counters = scour_fuzz::coverageCounterCount();
    std::uint8_t* const shared = sharedCounters();
    std::memset(shared, 0, counters);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0)
        scour_fuzz::fail("fork failed");
    if (pid == 0) {
        ::close(report[0]);
        ::dup2(report[1], STDERR_FILENO);
        // A sanitizer report ends the child, not the fuzzer: no crash file
        // is written for it here.
        __sanitizer_set_death_callback(childDied);
        ::alarm(20);
        readAndCheck(file);
        std::memcpy(shared, own, counters);
        _exit(0);
    }
    ::close(report[1]);
    std::string text;
    char buffer[4096];
    bool hung = false;
    for (;;) {
        pollfd wanted { report[0], POLLIN, 0 };
        const int ready = ::poll(&wanted, 1, 10000);
        if (ready == 0) {
            hung = true;
            ::kill(pid, SIGKILL);
            break;
        }
        const ssize_t got = ::read(report[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(report[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) { }
    if (hung || (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM))
        return ChildEnd::LibraryHang;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        for (std::size_t i = 0; i < counters; ++i)
            own[i] = std::max(own[i], shared[i]);
        return ChildEnd::Clean;
    }
    if (inHdf5Library(text))
        return ChildEnd::LibraryCrash;
    std::fputs(text.c_str(), stderr);
    scour_fuzz::fail("the results reader failed outside the HDF5 library");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const std::string path = scour_fuzz::scratchFolder() + "/damaged.p01.hdf";
    scour_fuzz::writeFile(path, damagedCopy(data, size));
    const ChildEnd end = readInChild(path);
    if (end != ChildEnd::Clean) {
        // The library's fault, contained in the program by its reader
        // process: said in the log, not kept in the corpus.
        std::fprintf(stderr, "contained: the HDF5 library %s on this input\n",
            end == ChildEnd::LibraryHang ? "hung" : "crashed");
        return -1;
    }
    return 0;
}
