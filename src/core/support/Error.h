#pragma once
// The program's one error type. Its what() is the exact message text that the
// desktop program shows in its error box and that `scour` prints before it
// exits with status 1.

#include <exception>
#include <stdexcept>
#include <string>

namespace scour {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

// Raises the program's general error carrying Text.
[[noreturn]] void RaiseError(const std::string& text);

// The words for an exception that ended a command, for the command's
// boundary (a window's menu command, a command of `scour`): the program's own
// message as it stands; running out of memory as "Not enough memory to " +
// Action (e.g. "read bridge.scf"); any other failure in the library's words.
std::string describeFailure(const std::exception& e, const std::string& action);

// Raises again the exception being handled so that it names the file
// FileName: a program error whose message does not name it ("Not a PIER
// SCOUR file", "Read beyond end of file") as FileName + ": " + its message,
// running out of memory as "Not enough memory to read " + FileName; anything
// else as it is.
[[noreturn]] void rethrowNamingFile(const std::string& fileName);

// Runs Read, a reader of the file FileName, so that whatever stops it names
// the file (rethrowNamingFile), wherever the file was chosen.
template <class Read> decltype(auto) readingFile(const std::string& fileName, Read&& read)
{
    try {
        return read();
    } catch (...) {
        rethrowNamingFile(fileName);
    }
}

} // namespace scour
