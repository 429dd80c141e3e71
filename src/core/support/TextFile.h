#pragma once
// Whole-file text reading, line-by-line reading of a text in memory, and safe
// replacement of a file on disk.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace scour {

// Opens FileName (a link to a file counts as the file) for reading and
// returns its descriptor, which the caller closes. Anything but a regular
// file is refused before it is opened: a fifo (whose open waits for a writer
// and whose reading may never end), a device (/dev/zero never ends), a
// folder. Throws "Can not open file " + FileName + ": " and the reason (the
// system's words, or "not a regular file").
int openRegularFile(const std::string& fileName);
// Throws as openRegularFile does when FileName is not a regular file (or
// cannot be looked at); opens nothing.
void requireRegularFile(const std::string& fileName);

// The bytes of FileName, opened by openRegularFile and so refused the same
// way. Throws "Can not open file " + FileName + ": " and the system's
// reason when the file cannot be read, "Not enough memory to read " +
// FileName when it does not fit into memory.
std::string readTextFile(const std::string& fileName);

// What a file held when the program read or wrote it: its size and a
// 64-bit FNV-1a hash of its bytes. A file changed since (by another program
// or another instance of this one) no longer has the same fingerprint,
// whatever its modification time says (a copy may keep the old time, and
// a change within the clock's step leaves it as it was).
struct FileFingerprint {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const FileFingerprint&) const = default;
};
// The fingerprint of the regular file FileName as it is now; nullopt when
// there is no such file or it cannot be read.
std::optional<FileFingerprint> fingerprintFile(const std::string& fileName);

// How the file FileName stands against Known, its fingerprint when it was
// last read or written.
enum class DiskChange {
    Unchanged,
    Changed, // other bytes, or something that cannot be read stands there now
    Gone, // no file of that name any more
};
// The bytes are read only when the size is still the same, so a file that
// grew to any size is told at once.
DiskChange compareWithDisk(const std::string& fileName, const FileFingerprint& known);

// The lines of a text, one at a time, ended by CR LF or by LF alone (the line
// end is not part of the line). A last line without an end counts; nothing
// follows the last line end. The lines are views into the text, which must
// outlive the reader: splitting costs nothing per line, so a file of millions
// of empty lines needs no more memory than its bytes.
class TextLines {
public:
    explicit TextLines(std::string_view text);

    bool atEnd() const { return m_pos >= m_text.size(); }
    // The next line; false (and Line empty) at the end.
    bool next(std::string_view& line);
    // The lines not read yet. A count read from a file is checked against it
    // before anything is allocated or looped over for that count.
    std::size_t remaining() const { return m_total - m_read; }
    // Lines read so far (the number of the last line read, from 1).
    std::size_t lineNumber() const { return m_read; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_total = 0;
    std::size_t m_read = 0;
};

// Writes Content in place of FileName so that a failure at any point leaves
// an existing file as it was:
// - a symbolic link is followed and the file it leads to replaced (the link
//   stays a link); a hard link is not kept: the name gets a new file, and
//   the other names keep the old one;
// - a path that exists and is not a regular file (a device, a fifo, a
//   folder) is refused;
// - the text goes to a new temporary file created exclusively in the same
//   folder under a name of fixed length (".scour-" + 8 hex digits + ".tmp",
//   so that any name the folder takes can be replaced), is flushed to the
//   disk and then renamed over the file;
// - the new file is created with the old one's permission bits (less the
//   umask, widened again to exactly the old bits before anything is
//   written), so that it is never more open than the file it replaces, and
//   gets the old one's owner and group where the system allows (else stays
//   the user's); a new file gets the user's default (0666 less the umask).
// Throws "Could not save file " + FileName + ": " and the reason (the
// system's words, e.g. "No space left on device"); no temporary file is left.
void writeFileReplacing(const std::string& fileName, const std::string& content);
// The same; a failure throws FailureText + ": " + the reason.
void writeFileReplacing(const std::string& fileName, const std::string& content, const std::string& failureText);

// The function that takes each piece of a file written piece by piece.
using WritePiece = std::function<void(std::string_view piece)>;
// writeFileReplacing with the content made piece by piece, so that a long
// output (the summary of a batch of many projects) is never held whole:
// Produce is called once and hands each piece, in order, to the function it
// is given. Once a write fails the later pieces are dropped and the failure
// is reported when Produce returns, as above; an exception from Produce
// leaves the old file as it was and no temporary file, and goes on.
void writeFileReplacing(const std::string& fileName, const std::function<void(const WritePiece& write)>& produce);
// The same; a failure throws FailureText + ": " + the reason.
void writeFileReplacing(const std::string& fileName, const std::function<void(const WritePiece& write)>& produce,
    const std::string& failureText);

} // namespace scour
