#pragma once
// The open and save dialogs of every window, with the program's rules in one
// place:
// - a dialog starts in the folder last used for its kind of file (kept in the
//   per-user settings), else in the user's documents folder;
// - a file name typed without extension gets the kind's extension (only the
//   file name counts: a point in a folder name is not an extension);
// - a save replaces an existing file only after the user said so, and the
//   question names the file that will really be written, and the kind of
//   project it holds when that is another kind than the one being saved.

#include "utilities/ProjectFileKind.h"

#include <QtCore/QString>

class QWidget;

// A kind of file the program reads or writes.
struct FileKind {
    QString filter; // the program's form: "Scour input file *.scf | *.scf"
    QString extension; // "scf", added to a name typed without one
    QString folderKey; // the setting that remembers the folder last used
    // The kind of project a file of this kind holds; Unknown for the
    // drawings, reports and HEC-RAS projects.
    scour::ProjectFileKind project = scour::ProjectFileKind::Unknown;
};

namespace scour {
enum class WindowKind;
}

namespace FileKinds {
FileKind project(scour::WindowKind kind); // .scf or .csf
FileKind pierProject();
FileKind rockProject();
FileKind dxf();
FileKind pdf();
FileKind rtfReport();
FileKind hecrasProject();
} // namespace FileKinds

namespace FileDialogs {

// "Scour input file *.scf | *.scf" -> "Scour input file *.scf (*.scf)".
QString qtFilter(const QString& programFilter);

// Name with "." + Extension added when its file name has no point.
QString withExtension(const QString& name, const QString& extension);

// The folder the dialogs of Kind open in, and remembering the folder of a
// file of that kind that was just opened or written.
QString lastFolder(const FileKind& kind);
void rememberFolder(const FileKind& kind, const QString& fileName);

// The open dialog: the chosen file (absolute, extension added), or an empty
// text when cancelled. A name typed without extension finds the file with
// the kind's extension.
// A Proposed file that exists is selected in its folder, so that the user
// takes it again with one click.
QString openFile(QWidget* parent, const QString& caption, const FileKind& kind, const QString& proposed = {});

// The save dialog, suggesting SuggestedName (a name or a path; empty: none)
// in the kind's last folder unless it is a path of its own. Returns the file
// to write (extension added) or an empty text when cancelled. When that file
// exists the user is asked "NAME already exists.\nDo you want to replace
// it?", or, when it holds a project of another kind than Kind's, "NAME is
// a pier scour project. Replace it with this abutment scour project?"
// ("Replace it?" when Kind is not a project); No returns to the dialog. The caller remembers the folder
// (rememberFolder) once the file is written, so that only a successful save
// becomes the kind's last folder.
QString saveFile(QWidget* parent, const QString& caption, const FileKind& kind, const QString& suggestedName = {});

} // namespace FileDialogs
