#include "readers/ResultsReader.h"

#include "readers/ResultsTransfer.h"
#include "support/Error.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace scour {

namespace fs = std::filesystem;

namespace {

#ifndef SCOUR_READER_FROM_BINDIR
// Where the installation puts the reader, from the folder of the programs.
#define SCOUR_READER_FROM_BINDIR "../libexec/quenmark-scour"
#endif

constexpr const char* ReaderName = "scour-results-reader";

bool isProgram(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

[[noreturn]] void cannotRead(const std::string& hdfFile, const std::string& why)
{
    RaiseError("Can not read " + hdfFile + ": " + why);
}

[[noreturn]] void damaged(const std::string& hdfFile)
{
    RaiseError(hdfFile + " can not be read (the file is damaged)");
}

// The read end of the reader's pipe and the reader itself, closed and
// waited for on every way out: a reader still running when the program
// gives up on it is killed first, so that no process is left behind.
class ReaderProcess {
public:
    ReaderProcess(pid_t pid, int output)
        : m_pid(pid)
        , m_output(output)
    {
    }
    ReaderProcess(const ReaderProcess&) = delete;
    ReaderProcess& operator=(const ReaderProcess&) = delete;
    ~ReaderProcess()
    {
        if (m_output >= 0)
            ::close(m_output);
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            wait();
        }
    }

    int output() const { return m_output; }
    void kill() { ::kill(m_pid, SIGKILL); }
    // Waits for the reader to end; its status as waitpid gives it.
    int wait()
    {
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
        m_pid = -1;
        return status;
    }

private:
    pid_t m_pid;
    int m_output;
};

// Starts Reader on HdfFile with its standard output on a new pipe; the
// reader's standard input and error are /dev/null (the library's own
// complaints and a crash's words are not the program's messages).
ReaderProcess start(const std::string& reader, const std::string& hdfFile, const ResultsReaderLimits& limits)
{
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        cannotRead(hdfFile, std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // No other file of the program stays open in the reader.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    // The reader starts with every signal at its default action and none
    // blocked, whatever the program ignores (the command line ignores
    // SIGXFSZ) or blocks in its threads.
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    const std::string seconds = std::to_string(limits.seconds);
    const std::string megabytes = std::to_string(limits.memoryMegabytes);
    std::vector<std::string> words { reader, "--seconds", seconds, "--memory-mb", megabytes, "--", hdfFile };
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, reader.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipeEnds[1]);
    if (failed != 0) {
        ::close(pipeEnds[0]);
        cannotRead(hdfFile, std::strerror(failed));
    }
    return ReaderProcess(pid, pipeEnds[0]);
}

// Everything the reader writes until it closes its output; none when it
// does not within the time limit or writes more than MaxBytes.
std::optional<std::string> replyOf(ReaderProcess& process, std::chrono::seconds limit, std::size_t maxBytes)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    std::string reply;
    std::vector<char> buffer(std::size_t { 1 } << 16);
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        pollfd wanted { process.output(), POLLIN, 0 };
        const int ready = ::poll(&wanted, 1, static_cast<int>(std::min<long long>(left, 1000 * 1000)));
        if (ready < 0 && errno != EINTR)
            return std::nullopt;
        if (ready <= 0)
            continue;
        const ssize_t got = ::read(process.output(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return reply;
        if (reply.size() + static_cast<std::size_t>(got) > maxBytes)
            return std::nullopt;
        reply.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

} // namespace

std::string resultsReaderProgram()
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path folder = self.parent_path();
        for (const fs::path& candidate : { folder / ReaderName, folder / SCOUR_READER_FROM_BINDIR / ReaderName })
            if (isProgram(candidate))
                return candidate.lexically_normal().string();
    }
#ifdef SCOUR_RESULTS_READER_BUILT
    if (isProgram(SCOUR_RESULTS_READER_BUILT))
        return SCOUR_RESULTS_READER_BUILT;
#endif
    return {};
}

PlanResults readPlanResultsWith(
    const std::string& reader, const std::string& hdfFile, const ResultsReaderLimits& limits)
{
    if (reader.empty())
        cannotRead(hdfFile, std::string("the results reader ") + ReaderName + " is not installed beside the program");
    ReaderProcess process = start(reader, hdfFile, limits);
    // The reply holds no more than the reader could build in its memory.
    const std::size_t maxBytes = limits.memoryMegabytes * (std::size_t { 1 } << 20);
    const std::optional<std::string> reply = replyOf(process, std::chrono::seconds(limits.seconds), maxBytes);
    // The reader has answered or is given up on: it is not waited for
    // beyond that. A whole reply counts, whatever becomes of the reader
    // after it wrote it.
    process.kill();
    process.wait();
    std::optional<ResultsReply> answer = reply ? decodeResultsReply(*reply) : std::nullopt;
    if (!answer)
        damaged(hdfFile);
    if (!answer->results)
        RaiseError(answer->error);
    PlanResults results = std::move(*answer->results);
    results.fileName = hdfFile;
    return results;
}

} // namespace scour
