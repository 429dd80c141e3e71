#pragma once
// The list of recently used project files of a window: full file names,
// newest first, stored one per line in a history file in the per-user
// configuration folder that the caller gives. The File menu shows the first
// six entries.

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

    // Puts Name first (no other entry is removed). "NONAME" and blank names
    // are not recorded.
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
    // Window closing: the current name goes to the top, then the list is
    // written (throws as save()).
    void closeWith(const std::string& currentName);

private:
    std::string m_folder;
    std::string m_fileName;
    std::vector<std::string> m_entries;
};

} // namespace scour
