#pragma once
// File names between the system's bytes and the windows' text, without
// loss: Qt reads a name that is not UTF-8 (Latin-1 from an old archive) with
// replacement characters, which name no file, so a file named on the command
// line would not open in the windows where the `scour` command opens it, and
// a save would write another file. Names kept here as text carry such bytes
// as escapes (support/FileNameText.h) and come back to the same bytes.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <string>

namespace FileNames {

// The text of a file name given as bytes (a command-line word, a history
// entry).
QString text(const std::string& bytes);
// The bytes of a file name held as text, for the core's readers and writers.
std::string bytes(const QString& name);
// Name made absolute against the current folder and cleaned ("a/./b" is
// "a/b"), its bytes kept.
QString absolute(const QString& name);
// The words of the program's command line after the program's name, as the
// system gave them (Qt's own options are taken from ARGV by the application
// object before).
QStringList commandLine(int argc, char** argv);

} // namespace FileNames
