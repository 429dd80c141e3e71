#pragma once
// The list of recently used project files of a window: full file names,
// newest first, stored one per line in a history file in the per-user
// configuration folder that the caller gives. The File menu shows the first
// six entries.
//
// Several instances of the program may run at once, each with its own list
// read at start-up. A window never simply writes its list over the file:
// it first merges the file's list into its own (mergeFromDisk), so that the
// files another instance used since stay in the list, behind the ones this
// instance used.

#include "scour/WindowKind.h"

#include <string>
#include <vector>

namespace scour {

inline constexpr const char* AbutmentHistoryFile = "HISTORY.HST";
inline constexpr const char* CulvertHistoryFile = "HISTORY3.HST";
inline constexpr const char* PierHistoryFile = "HISTORY2.HST";

// "HISTORY.HST" or "HISTORY3.HST".
std::string historyFileName(WindowKind kind);

class HistoryList {
public:
    static constexpr int MenuEntries = 6;
    // The name of a window that has no file yet.
    static constexpr const char* NoName = "NONAME";

    // The list stored in Folder / FileName (not read until load()).
    HistoryList(std::string folder, std::string fileName);

    const std::vector<std::string>& entries() const { return m_entries; }
    std::string filePath() const;

    // Reads the first six entries of the history file (the menu shows no
    // more); a missing or unreadable file gives an empty list (the program
    // starts without history).
    void load();
    // Writes the list, one name a line (CR LF), creating the folder when
    // needed. Throws "Could not save history list: " and the reason
    // (the system's words) on failure.
    void save() const;

    // Puts Name first (no other entry is removed) and counts it as taken by
    // this instance. "NONAME" and blank names are not recorded.
    void insertTop(const std::string& name);
    // Removes the first entry equal to Name; true when one was removed.
    bool remove(const std::string& name);
    // Keeps the first six entries, as building the menu does.
    void cutToMenuSize();
    // The menu captions "&1 name" .. "&6 name" of the first six entries.
    std::vector<std::string> menuCaptions() const;

    // "Save as" and "Open": the previous name (unless "NONAME") goes to the
    // top, the new current name leaves the list. True when the list changed.
    bool switchTo(const std::string& previousName, const std::string& newName);
    // Merges Others (the list another instance left on disk) into this one:
    // first this list's entries that this instance took (insertTop, in the
    // list's order, so newest first), then Others in their order, then the
    // rest of this list (the entries read at start-up that the other list no
    // longer holds); each name once, at most MenuEntries.
    void mergeWith(const std::vector<std::string>& others);
    // Reads the history file as it is now on disk and merges it in
    // (mergeWith), leaving out CurrentName, the project open in the window,
    // which the menu does not show. A file that cannot be read counts as an
    // empty list.
    void mergeFromDisk(const std::string& currentName);
    // Writes the list as a window leaves it with a project open: CurrentName
    // first (unless "NONAME"), then this list, at most MenuEntries. The list
    // itself is unchanged. Throws as save().
    void saveWithCurrent(const std::string& currentName) const;
    // Window closing: the list on disk is merged in (mergeFromDisk), the
    // current name goes to the top, then the list is written (throws as
    // save()).
    void closeWith(const std::string& currentName);

private:
    std::string m_folder;
    std::string m_fileName;
    std::vector<std::string> m_entries;
    // The names this instance put on top (opened, saved, left for another
    // file), which a merge keeps ahead of the other instances' names.
    std::vector<std::string> m_taken;
};

} // namespace scour
