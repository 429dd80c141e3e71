#include "support/TextFile.h"

#include "support/Error.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <random>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scour {

namespace fs = std::filesystem;

namespace {

std::string reasonOf(int error)
{
    return std::strerror(error);
}

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor over; it is no longer closed here.
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    // Closes now; the error number of a failed close, else 0.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Reads everything from Fd into Content; 0 or the error number.
int readAll(int fd, std::string& content)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        content.append(buffer, static_cast<size_t>(got));
    }
}

// Writes all of Bytes to Fd; 0 or the error number.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return 0;
}

// The file a save of Name really writes: symbolic links are followed to
// their end (a link to a missing file writes that file, as a shell would).
fs::path fileToWrite(const fs::path& name, int& error)
{
    fs::path path = name;
    for (int links = 0; links < 40; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(path, ec))
            return path;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            error = ec.value();
            return path;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    error = ELOOP;
    return path;
}

// Throws "Can not open file " + FileName + ": " and why, unless Info is the
// status of a regular file.
void refuseUnlessRegular(const std::string& fileName, const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        RaiseError("Can not open file " + fileName + ": " + reasonOf(EISDIR));
    if (!S_ISREG(info.st_mode))
        RaiseError("Can not open file " + fileName + ": not a regular file");
}

} // namespace

void requireRegularFile(const std::string& fileName)
{
    struct stat info { };
    if (::stat(fileName.c_str(), &info) != 0)
        RaiseError("Can not open file " + fileName + ": " + reasonOf(errno));
    refuseUnlessRegular(fileName, info);
}

int openRegularFile(const std::string& fileName)
{
    // Looked at before it is opened: opening a fifo waits for a writer, and
    // opening a device may act on it.
    requireRegularFile(fileName);
    // The name may have been given to another file since: the open does not
    // wait, and what was opened is looked at again.
    FileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        RaiseError("Can not open file " + fileName + ": " + reasonOf(errno));
    struct stat info { };
    if (::fstat(fd.get(), &info) != 0)
        RaiseError("Can not open file " + fileName + ": " + reasonOf(errno));
    refuseUnlessRegular(fileName, info);
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd.release();
}

std::string readTextFile(const std::string& fileName)
{
    FileDescriptor fd(openRegularFile(fileName));
    struct stat info { };
    if (::fstat(fd.get(), &info) != 0)
        RaiseError("Can not open file " + fileName + ": " + reasonOf(errno));

    std::string content;
    try {
        // Read into room for its size; files that report no size (those of
        // /proc) grow as they are read.
        if (info.st_size > 0)
            content.reserve(static_cast<size_t>(info.st_size));
        if (const int error = readAll(fd.get(), content))
            RaiseError("Can not open file " + fileName + ": " + reasonOf(error));
    } catch (const std::bad_alloc&) {
        RaiseError("Not enough memory to read " + fileName);
    } catch (const std::length_error&) {
        RaiseError("Not enough memory to read " + fileName);
    }
    return content;
}

std::optional<FileFingerprint> fingerprintFile(const std::string& fileName)
{
    int descriptor = -1;
    try {
        descriptor = openRegularFile(fileName);
    } catch (const Error&) {
        return std::nullopt;
    }
    FileDescriptor fd(descriptor);
    FileFingerprint print;
    print.hash = 14695981039346656037ULL; // FNV-1a offset basis
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return print;
        for (ssize_t i = 0; i < got; ++i) {
            print.hash ^= static_cast<unsigned char>(buffer[i]);
            print.hash *= 1099511628211ULL; // FNV-1a prime
        }
        print.size += static_cast<std::uint64_t>(got);
    }
}

DiskChange compareWithDisk(const std::string& fileName, const FileFingerprint& known)
{
    struct stat info { };
    if (::stat(fileName.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? DiskChange::Gone : DiskChange::Changed;
    if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) != known.size)
        return DiskChange::Changed;
    const auto now = fingerprintFile(fileName);
    return now && *now == known ? DiskChange::Unchanged : DiskChange::Changed;
}

TextLines::TextLines(std::string_view text)
    : m_text(text)
{
    m_total = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    if (!text.empty() && text.back() != '\n')
        ++m_total;
}

bool TextLines::next(std::string_view& line)
{
    if (atEnd()) {
        line = {};
        return false;
    }
    size_t end = m_text.find('\n', m_pos);
    const size_t after = end == std::string_view::npos ? m_text.size() : end + 1;
    if (end == std::string_view::npos)
        end = m_text.size();
    size_t stop = end;
    if (stop > m_pos && m_text[stop - 1] == '\r')
        --stop;
    line = m_text.substr(m_pos, stop - m_pos);
    m_pos = after;
    ++m_read;
    return true;
}

void writeFileReplacing(const std::string& fileName, const std::string& content)
{
    writeFileReplacing(fileName, content, "Could not save file " + fileName);
}

void writeFileReplacing(const std::string& fileName, const std::string& content, const std::string& failureText)
{
    writeFileReplacing(
        fileName, [&content](const WritePiece& write) { write(content); }, failureText);
}

void writeFileReplacing(const std::string& fileName, const std::function<void(const WritePiece& write)>& produce)
{
    writeFileReplacing(fileName, produce, "Could not save file " + fileName);
}

void writeFileReplacing(const std::string& fileName, const std::function<void(const WritePiece& write)>& produce,
    const std::string& failureText)
{
    auto fail = [&](const std::string& reason) { RaiseError(failureText + ": " + reason); };

    int linkError = 0;
    const fs::path target = fileToWrite(fileName, linkError);
    if (linkError)
        fail(reasonOf(linkError));

    struct stat old { };
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        fail(reasonOf(errno));
    if (exists && S_ISDIR(old.st_mode))
        fail(reasonOf(EISDIR));
    if (exists && !S_ISREG(old.st_mode))
        fail("not a regular file");

    // A new name next to the target, created exclusively: an existing file
    // (or a link planted there) is never written through. Its length does
    // not depend on the target's, so that a file whose name is as long as
    // the folder allows can be replaced too. It is created with no more
    // access than the file it replaces: a private file is never readable by
    // others, not even while it is written.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const mode_t mode = exists ? (old.st_mode & 0777) : 0666;
    std::random_device seed;
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".scour-%08x.tmp", static_cast<unsigned>(seed()));
        temp = folder / name;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0 && errno != EEXIST)
            fail(reasonOf(errno));
    }
    if (fd < 0)
        fail(reasonOf(EEXIST));
    FileDescriptor file(fd);

    int error = 0;
    if (exists) {
        // The old file's owner and group where the system allows it (the
        // owner only for the administrator, the group for one of the
        // user's groups), then its permission bits exactly: the creation
        // took them less the umask, and a change of owner clears set-id bits.
        struct stat made { };
        const bool other = ::fstat(file.get(), &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid);
        if (other && ::fchown(file.get(), old.st_uid, old.st_gid) != 0
            && ::fchown(file.get(), static_cast<uid_t>(-1), old.st_gid) != 0) {
            // The new file stays the user's: a save does not fail for an
            // owner it may not give.
        }
        if (::fchmod(file.get(), old.st_mode & 07777) != 0)
            error = errno;
    }
    try {
        produce([&](std::string_view piece) {
            if (!error)
                error = writeAll(file.get(), piece);
        });
    } catch (...) {
        file.close();
        ::unlink(temp.c_str());
        throw;
    }
    if (!error && ::fsync(file.get()) != 0)
        error = errno;
    if (const int closeError = file.close(); !error)
        error = closeError;
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temp.c_str());
        fail(reasonOf(error));
    }
    // The new name itself reaches the disk with the folder.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace scour
