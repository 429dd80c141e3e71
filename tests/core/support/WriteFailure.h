#pragma once
// Failure injection for the file writers: the save runs in a child process
// whose files may not grow beyond a few bytes (RLIMIT_FSIZE, the way a full
// disk fails a write), so any writer can be made to fail without root rights
// or a special file system. The parent sees the message the writer threw.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace scour_test {

// Runs Work in a child process after Prepare. Returns the what() of the
// exception Work threw, or "no error"; "child failed" when the child did not
// finish (it is ended after a minute, so that a reader that waits for ever
// fails the test instead of hanging it).
inline std::string messageInChild(const std::function<void()>& work, const std::function<void()>& prepare)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        alarm(60);
        std::signal(SIGXFSZ, SIG_IGN); // a write beyond the file-size limit fails with EFBIG instead
        prepare();
        std::string message = "no error";
        try {
            work();
        } catch (const std::exception& e) {
            message = e.what();
        }
        const ssize_t written = write(fds[1], message.data(), message.size());
        close(fds[1]);
        _exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    close(fds[1]);
    std::string message;
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed";
    return message;
}

// Runs Work in a child process under the limit Resource = LimitBytes (files
// no larger, or no more address space); as messageInChild.
inline std::string messageInChildUnderLimit(const std::function<void()>& work, int resource, rlim_t limitBytes)
{
    return messageInChild(work, [&] {
        const rlimit limit { limitBytes, limitBytes };
        setrlimit(resource, &limit);
    });
}

// Runs Work in a child process that is ended after Seconds; as
// messageInChild ("child failed" when it did not finish in time).
inline std::string messageInChildWithin(const std::function<void()>& work, unsigned seconds)
{
    return messageInChild(work, [&] { alarm(seconds); });
}

// Runs Save in a child process whose files may not grow beyond LimitBytes.
// Returns the what() of the exception Save threw, or "no error".
inline std::string messageOfSaveOnFullDisk(const std::function<void()>& save, rlim_t limitBytes = 8)
{
    return messageInChildUnderLimit(save, RLIMIT_FSIZE, limitBytes);
}

// The address space this process uses now (VmSize), in bytes: the base to
// which a memory test adds what its input may cost.
inline rlim_t addressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmSize:") {
            rlim_t kb = 0;
            status >> kb;
            return kb * 1024;
        }
    return 0;
}

// Address-space limits mean nothing under AddressSanitizer, which reserves
// terabytes of shadow memory up front.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceLimitsWork = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSpaceLimitsWork = false;
#else
inline constexpr bool kAddressSpaceLimitsWork = true;
#endif
#else
inline constexpr bool kAddressSpaceLimitsWork = true;
#endif

inline std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The names in Folder, so that a test can check no temporary file is left.
inline std::vector<std::string> folderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh empty folder under the temporary folder, removed with the object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : m_path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid())))
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Writes Bytes to Path (the old file that a failed save must keep).
inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace scour_test
