#pragma once
// Whole-file text reading, line-by-line reading of a text in memory, and safe
// replacement of a file on disk.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace scour {

// The bytes of FileName. Throws "Can not open file " + FileName + ": " and
// the system's reason when the file cannot be read; a directory or a device
// is refused the same way (a device such as /dev/zero never ends).
std::string readTextFile(const std::string& fileName);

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
//   stays a link);
// - a path that exists and is not a regular file (a device, a fifo, a
//   folder) is refused;
// - the text goes to a new temporary file created exclusively in the same
//   folder, is flushed to the disk and then renamed over the file;
// - the new file keeps the old one's permission bits; a new file gets the
//   user's default (0666 less the umask).
// Throws "Could not save file " + FileName + ": " and the reason (the
// system's words, e.g. "No space left on device"); no temporary file is left.
void writeFileReplacing(const std::string& fileName, const std::string& content);

// The function that takes each piece of a file written piece by piece.
using WritePiece = std::function<void(std::string_view piece)>;
// writeFileReplacing with the content made piece by piece, so that a long
// output (the summary of a batch of many projects) is never held whole:
// Produce is called once and hands each piece, in order, to the function it
// is given. Once a write fails the later pieces are dropped and the failure
// is reported when Produce returns, as above; an exception from Produce
// leaves the old file as it was and no temporary file, and goes on.
void writeFileReplacing(const std::string& fileName, const std::function<void(const WritePiece& write)>& produce);

} // namespace scour
