#include "shell/ProjectDocument.h"

#include "forms/WindowParts.h"
#include "scour/HistoryList.h"
#include "scour/ProjectFile.h"
#include "shell/FileNames.h"
#include "shell/MessageBox.h"
#include "shell/RecentFilesMenu.h"
#include "support/Error.h"

#include <QtWidgets/QWidget>

namespace {

const QString kNoName = QString::fromLatin1(scour::HistoryList::NoName);

} // namespace

ProjectDocument::ProjectDocument(QWidget* window, Kind kind, Operations operations, const std::string& historyFolder)
    : QObject(window)
    , m_window(window)
    , m_kind(std::move(kind))
    , m_ops(std::move(operations))
    , m_fileName(kNoName)
{
    setObjectName("ProjectDocument");
    if (!m_kind.historyFile.empty()) {
        m_history = std::make_unique<scour::HistoryList>(historyFolder, m_kind.historyFile);
        m_history->load();
    }
}

ProjectDocument::~ProjectDocument()
{
    if (!m_history)
        return;
    // The list is written at the end as well, with the open project on top.
    // The window is going: the warning has no parent.
    try {
        m_history->closeWith(FileNames::bytes(m_fileName));
    } catch (const scour::Error& e) {
        Messages::showWarning(nullptr, QString::fromStdString(e.what()));
    }
}

void ProjectDocument::attachRecentFiles(QMenu* menu, QAction* before)
{
    if (!m_history)
        return;
    m_recentMenu = new RecentFilesMenu(menu, before, m_history.get(), [this](int i) { openRecent(i); });
    m_recentMenu->rebuild();
}

bool ProjectDocument::hasName() const
{
    return m_fileName != kNoName;
}

void ProjectDocument::updateCaption()
{
    m_window->setWindowTitle(m_kind.captionPrefix + m_fileName);
}

void ProjectDocument::setFileName(const QString& name)
{
    m_fileName = name;
    updateCaption();
}

void ProjectDocument::markUnchanged()
{
    if (m_ops.markUnchanged)
        m_ops.markUnchanged();
}

void ProjectDocument::rebuildRecentMenu()
{
    if (m_recentMenu)
        m_recentMenu->rebuild();
}

void ProjectDocument::writeHistory()
{
    if (!m_history)
        return;
    // Another instance of the program may have written the list since: its
    // files stay in the list, after this window's.
    const std::string current = FileNames::bytes(m_fileName);
    m_history->mergeFromDisk(current);
    rebuildRecentMenu();
    // Written as the window would write it when it closes (the open project
    // on top), so that a crash loses nothing.
    try {
        m_history->saveWithCurrent(current);
        m_historyWarned = false;
    } catch (const scour::Error& e) {
        if (!m_historyWarned)
            Messages::showWarning(m_window, QString::fromStdString(e.what()));
        m_historyWarned = true;
    }
}

bool ProjectDocument::askToSaveChanges()
{
    if (!m_kind.asksToSave)
        return true;
    WindowParts::commitGridEdits(m_window);
    if (!m_ops.changed || !m_ops.changed())
        return true;
    switch (Messages::ask(m_window, m_fileName + " has changed, save?", "Confirm",
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return save();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool ProjectDocument::newProject()
{
    if (!askToSaveChanges())
        return false;
    if (m_ops.clear)
        m_ops.clear();
    const bool hadName = hasName();
    if (m_history && hadName)
        m_history->insertTop(FileNames::bytes(m_fileName));
    m_onDisk.reset();
    setFileName(kNoName);
    markUnchanged();
    if (hadName)
        writeHistory();
    return true;
}

bool ProjectDocument::open()
{
    if (!askToSaveChanges())
        return false;
    const QString chosen = FileDialogs::openFile(m_window, "Open", m_kind.file);
    if (chosen.isEmpty())
        return false;
    return openFile(chosen);
}

bool ProjectDocument::openRecent(int index)
{
    if (!m_history || index < 0 || index >= static_cast<int>(m_history->entries().size()))
        return false;
    // Taken before the question: saving may reorder the list.
    const QString name = FileNames::text(m_history->entries()[static_cast<size_t>(index)]);
    if (!askToSaveChanges())
        return false;
    return openFile(name);
}

bool ProjectDocument::openFile(const QString& chosen)
{
    const QString name = FileDialogs::withExtension(chosen, m_kind.file.extension);
    try {
        scour::requireExistingFile(FileNames::bytes(name));
        Messages::BusyCursor busy;
        m_ops.read(FileNames::bytes(name));
        // Taken once the read went through: a file the window refused (too
        // large, not a project) is never read twice.
        m_onDisk = scour::fingerprintFile(FileNames::bytes(name));
    } catch (const std::exception& e) {
        // The window keeps what it held: the project is read in full before
        // anything is shown.
        Messages::showError(
            m_window, QString::fromStdString(scour::describeFailure(e, "read " + FileNames::bytes(name))));
        return false;
    }
    FileDialogs::rememberFolder(m_kind.file, name);
    takeName(name);
    return true;
}

void ProjectDocument::takeName(const QString& name)
{
    if (m_history)
        m_history->switchTo(FileNames::bytes(m_fileName), FileNames::bytes(name));
    setFileName(name);
    markUnchanged();
    writeHistory();
}

bool ProjectDocument::writeTo(const QString& name)
{
    try {
        m_ops.write(FileNames::bytes(name));
    } catch (const std::exception& e) {
        Messages::showError(
            m_window, QString::fromStdString(scour::describeFailure(e, "save " + FileNames::bytes(name))));
        return false;
    }
    m_onDisk = scour::fingerprintFile(FileNames::bytes(name));
    return true;
}

bool ProjectDocument::mayOverwrite()
{
    // Enter keeps the other program's file: overwriting it takes a deliberate Yes.
    if (!m_onDisk || scour::compareWithDisk(FileNames::bytes(m_fileName), *m_onDisk) != scour::DiskChange::Changed)
        return true;
    return Messages::ask(m_window,
               m_fileName + " has been changed on disk since it was last opened or saved here.\nOverwrite it?", "Save",
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, QMessageBox::No)
        == QMessageBox::Yes;
}

bool ProjectDocument::save()
{
    WindowParts::commitGridEdits(m_window);
    if (!hasName())
        return saveAs();
    if ((m_ops.validate && !m_ops.validate()) || !mayOverwrite() || !writeTo(m_fileName))
        return false;
    markUnchanged();
    return true;
}

bool ProjectDocument::saveAs()
{
    WindowParts::commitGridEdits(m_window);
    if (m_ops.validate && !m_ops.validate())
        return false;
    const QString name = FileDialogs::saveFile(m_window, "Save as", m_kind.file, hasName() ? m_fileName : QString());
    if (name.isEmpty() || !writeTo(name))
        return false;
    FileDialogs::rememberFolder(m_kind.file, name);
    takeName(name);
    return true;
}

bool ProjectDocument::askBeforeExit()
{
    return askToSaveChanges();
}

void ProjectDocument::discardUnsavedInput()
{
    markUnchanged();
}

bool ProjectDocument::confirmClose()
{
    if (!askToSaveChanges())
        return false;
    // Answered: the window closes with its input, which no longer counts as
    // unsaved (it is not asked about again when the program ends).
    markUnchanged();
    return true;
}
