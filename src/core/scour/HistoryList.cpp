/*
 * Keeps one window's recent-file list in memory and in its history file. load reads the file;
 * insertTop, remove and switchTo change the list as projects are opened and saved; closeWith and
 * saveWithCurrent write it. closeWith first merges in the list the file holds now, so names
 * another instance wrote since are kept. m_taken only grows, and it puts this instance's names
 * first in that merge. saveWithCurrent writes a changed copy and leaves the list itself as it is.
 */
#include "scour/HistoryList.h"

#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace scour {

std::string historyFileName(WindowKind kind)
{
    return kind == WindowKind::Culvert ? CulvertHistoryFile : AbutmentHistoryFile;
}

HistoryList::HistoryList(std::string folder, std::string fileName)
    : m_folder(std::move(folder))
    , m_fileName(std::move(fileName))
{
}

std::string HistoryList::filePath() const
{
    return (std::filesystem::path(m_folder) / m_fileName).string();
}

namespace {

// The first MenuEntries names of the history file Path; empty when it
// cannot be read.
std::vector<std::string> readEntries(const std::string& path)
{
    std::vector<std::string> entries;
    try {
        const std::string content = readTextFile(path);
        TextLines lines(content);
        // Stops after MenuEntries names; blank lines are skipped and do not count toward them.
        for (std::string_view line; entries.size() < static_cast<size_t>(HistoryList::MenuEntries) && lines.next(line);)
            if (!IsBlank(std::string(line)))
                entries.emplace_back(line);
    } catch (const Error&) {
        // Only an Error thrown while reading gives the empty list; other exceptions pass on to the
        // caller.
        entries.clear();
    }
    return entries;
}

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

void HistoryList::load()
{
    m_entries = readEntries(filePath());
}

void HistoryList::save() const
{
    std::string content;
    for (const std::string& name : m_entries)
        content += name + "\r\n";
    std::error_code ec;
    // The error code keeps create_directories from throwing; a folder that already exists is no
    // failure.
    std::filesystem::create_directories(m_folder, ec);
    writeFileReplacing(filePath(), content, "Could not save history list");
}

void HistoryList::insertTop(const std::string& name)
{
    if (IsBlank(name) || name == NoName)
        return;
    // A name already listed keeps its older copy further down; a merge drops that copy, as
    // mergeWith adds each name once.
    m_entries.insert(m_entries.begin(), name);
    if (!contains(m_taken, name))
        m_taken.push_back(name);
}

bool HistoryList::remove(const std::string& name)
{
    const auto it = std::find(m_entries.begin(), m_entries.end(), name);
    if (it == m_entries.end())
        return false;
    m_entries.erase(it);
    return true;
}

void HistoryList::cutToMenuSize()
{
    if (m_entries.size() > static_cast<size_t>(MenuEntries))
        m_entries.resize(MenuEntries);
}

std::vector<std::string> HistoryList::menuCaptions() const
{
    std::vector<std::string> captions;
    for (size_t i = 0; i < m_entries.size() && i < static_cast<size_t>(MenuEntries); ++i) {
        std::string caption(1, '&');
        caption += std::to_string(i + 1);
        caption += ' ';
        caption += m_entries[i];
        captions.push_back(std::move(caption));
    }
    return captions;
}

bool HistoryList::switchTo(const std::string& previousName, const std::string& newName)
{
    const std::vector<std::string> before = m_entries;
    // Insert before remove: when Previous equals New, the name just put on top is the one removed.
    // For example, [B] with A and A gives [A, B], then [B], and the call returns false. m_taken
    // still gains A.
    insertTop(previousName);
    remove(newName);
    return m_entries != before;
}

void HistoryList::mergeWith(const std::vector<std::string>& others)
{
    std::vector<std::string> merged;
    auto add = [&merged](const std::string& name) {
        // The cap makes the later passes lose first: once six names are in, the rest of Others and
        // of this list are dropped.
        if (merged.size() < static_cast<size_t>(MenuEntries) && !IsBlank(name) && name != NoName
            && !contains(merged, name))
            merged.push_back(name);
    };
    for (const std::string& name : m_entries)
        if (contains(m_taken, name))
            add(name);
    for (const std::string& name : others)
        add(name);
    for (const std::string& name : m_entries)
        add(name);
    m_entries = std::move(merged);
}

void HistoryList::mergeFromDisk(const std::string& currentName)
{
    std::vector<std::string> others = readEntries(filePath());
    // Every copy of CurrentName leaves the list read from disk; this instance's own list is not
    // touched here.
    std::erase(others, currentName);
    mergeWith(others);
}

void HistoryList::saveWithCurrent(const std::string& currentName) const
{
    HistoryList written = *this;
    written.insertTop(currentName);
    written.cutToMenuSize();
    written.save();
}

void HistoryList::closeWith(const std::string& currentName)
{
    mergeFromDisk(currentName);
    insertTop(currentName);
    // mergeWith caps the list at six names and insertTop can add a seventh, so the list is cut
    // before it is written.
    cutToMenuSize();
    save();
}

} // namespace scour
