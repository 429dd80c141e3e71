#pragma once
// The file side of a project window: its file name ("NONAME" until it has
// one) and caption, New, Open, Save, Save as, the recent files of the File
// menu, and the question about unsaved input. A window gives its kind of file
// and the few operations that differ between windows (read, write, check,
// clear, what counts as changed); the rules live here once:
// - a failed or cancelled Open leaves the window exactly as it was: name,
//   caption, fields and changed marks change only after a successful read;
// - a save writes the file first; the name and the recent list change only
//   once it is written;
// - when "has changed, save?" is answered Yes and the save fails or is
//   cancelled, the New, Open or Close stops; Cancel stops it too;
// - Save over a file that changed on disk since this window last read or
//   wrote it (another program, another instance) asks first; No writes
//   nothing. What the window read or wrote is known by its fingerprint (size
//   and hash of the bytes), taken right after the read or the write; a file
//   deleted since is simply written;
// - the recent list is written whenever it changes and when the window goes,
//   merged with the list another instance may have written meanwhile;
// - the launcher's Exit asks every window first (askBeforeExit) and only
//   when none cancelled lets the No answers take effect
//   (discardUnsavedInput): a Cancel leaves every window and its unsaved
//   input as they were.

#include "shell/FileDialogs.h"
#include "support/TextFile.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QWidget;
class RecentFilesMenu;

namespace scour {
class HistoryList;
}

class ProjectDocument : public QObject {
    Q_OBJECT
public:
    struct Kind {
        FileKind file;
        QString captionPrefix; // the caption is the prefix and the file name
        std::string historyFile; // the recent list's file; empty: no recent list
        bool asksToSave = true; // whether unsaved input is asked about
    };
    struct Operations {
        // Reads and checks the input before a save; shows its own message
        // (or asks its own question) and returns false to stop the save.
        // Empty: nothing to check.
        std::function<bool()> validate;
        // Writes the project to a file; throws scour::Error.
        std::function<void(const std::string&)> write;
        // Reads a file and shows it; throws scour::Error before it changes
        // anything in the window.
        std::function<void(const std::string&)> read;
        // Empties the window for a new project.
        std::function<void()> clear;
        // True when the input changed since the last mark; empty: never.
        std::function<bool()> changed;
        // Clears the changed marks and takes the new snapshot.
        std::function<void()> markUnchanged;
    };

    // The document of Window (its parent); History folder: where the
    // recent list is kept.
    ProjectDocument(QWidget* window, Kind kind, Operations operations, const std::string& historyFolder = {});
    ~ProjectDocument() override;

    // Shows the recent files in Menu, before Before.
    void attachRecentFiles(QMenu* menu, QAction* before);

    QString fileName() const { return m_fileName; }
    bool hasName() const;
    // The recent list (nullptr when the window keeps none).
    const scour::HistoryList* history() const { return m_history.get(); }
    const Kind& kind() const { return m_kind; }

    // The File menu commands; each returns true when it went through.
    bool newProject();
    bool open();
    bool openRecent(int index);
    bool save();
    bool saveAs();
    // Opens a named file (a recent entry, a file given at start-up): the
    // extension is added when missing; a missing file is refused with
    // "File NAME does not exists!". Does not ask about unsaved input.
    bool openFile(const QString& name);
    // Before the window closes: asks about unsaved input; false when the
    // user chose to keep the window open. Answered No, the input no longer
    // counts as unsaved.
    bool confirmClose();
    // The launcher's Exit, first step: asks about unsaved input as
    // confirmClose does (Yes saves at once), but a No changes nothing yet:
    // the input still counts as unsaved until discardUnsavedInput. False
    // when the user chose to keep the window open (Cancel, or Yes and a
    // save that failed or was cancelled).
    bool askBeforeExit();
    // The launcher's Exit, once every window agreed: the input no longer
    // counts as unsaved, so the window closes without asking again.
    void discardUnsavedInput();

    // Writes the caption (prefix and name) on the window.
    void updateCaption();

private:
    bool askToSaveChanges();
    void setFileName(const QString& name);
    // A file just read or written becomes the project's: the recent list,
    // the caption, the changed marks.
    void takeName(const QString& name);
    // Writes the project to Name; false (the message shown) when it failed.
    // Takes the written file's fingerprint.
    bool writeTo(const QString& name);
    // Before Save writes over the project's file: true when the file is as
    // this window last read or wrote it, is gone, or the user agreed to
    // overwrite the other change.
    bool mayOverwrite();
    void markUnchanged();
    void writeHistory();
    void rebuildRecentMenu();

    QWidget* m_window;
    Kind m_kind;
    Operations m_ops;
    QString m_fileName;
    std::unique_ptr<scour::HistoryList> m_history;
    RecentFilesMenu* m_recentMenu = nullptr;
    bool m_historyWarned = false;
    // The project's file as this window last read or wrote it; empty while
    // the project has no file (or it could not be read back).
    std::optional<scour::FileFingerprint> m_onDisk;
};
