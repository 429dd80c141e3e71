#include "shell/FileDialogs.h"

#include "scour/ProjectFile.h"
#include "shell/FileNames.h"
#include "shell/MessageBox.h"
#include "support/NumberText.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QFileDialog>

namespace FileKinds {

FileKind project(scour::WindowKind kind)
{
    const bool culvert = kind == scour::WindowKind::Culvert;
    return { QString::fromStdString(scour::projectFileFilter(kind)),
        QString::fromStdString(scour::projectFileExtension(kind)), culvert ? "culvert" : "abutment",
        culvert ? scour::ProjectFileKind::Culvert : scour::ProjectFileKind::Abutment };
}

FileKind pierProject()
{
    return { "Pier scour input file *.psf | *.psf", "psf", "pier", scour::ProjectFileKind::Pier };
}

FileKind rockProject()
{
    return { "Rock scour file *.rsf | *.rsf", "rsf", "rock", scour::ProjectFileKind::Rock };
}

FileKind dxf()
{
    return { "DXF file *.dxf | *.dxf", "dxf", "dxf" };
}

FileKind pdf()
{
    return { "PDF file *.pdf | *.pdf", "pdf", "pdf" };
}

FileKind rtfReport()
{
    return { "Rich text report | *.rtf", "rtf", "report" };
}

FileKind hecrasProject()
{
    return { "HECRAS project file: *.prj|*.prj", "prj", "hecras" };
}

} // namespace FileKinds

namespace FileDialogs {

namespace {

QSettings settings()
{
    return QSettings(QSettings::UserScope, "Quenmark", "QuenmarkScour");
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// The dialog every command uses: Qt's own widgets (the same behaviour on
// every desktop), the program's filter and the start folder.
void prepare(QFileDialog& dialog, const FileKind& kind)
{
    dialog.setObjectName("FileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(qtFilter(kind.filter));
    dialog.setDirectory(lastFolder(kind));
}

// The question before the existing file Name is replaced by a file of Kind:
// a project of another kind is named, so that a pier project is not put
// over an abutment project unnoticed; any other file gets the plain
// question.
QString replaceQuestion(const QString& name, const FileKind& kind)
{
    const scour::ProjectFileKind existing = scour::projectFileKindOf(FileNames::bytes(name));
    if (existing == scour::ProjectFileKind::Unknown || existing == kind.project)
        return name + " already exists.\nDo you want to replace it?";
    QString question
        = name + " is " + QString::fromStdString(scour::projectFileKindName(existing, true)) + ". Replace it";
    if (kind.project != scour::ProjectFileKind::Unknown)
        question += " with this " + QString::fromStdString(scour::projectFileKindName(kind.project));
    return question + "?";
}

} // namespace

QString qtFilter(const QString& programFilter)
{
    const int bar = programFilter.indexOf('|');
    if (bar < 0)
        return programFilter;
    return programFilter.left(bar).trimmed() + " (" + programFilter.mid(bar + 1).trimmed() + ")";
}

QString withExtension(const QString& name, const QString& extension)
{
    std::string text = FileNames::bytes(name);
    scour::EnsureExtension(text, extension.toStdString());
    return FileNames::text(text);
}

QString lastFolder(const FileKind& kind)
{
    const QString folder = settings().value("Folders/" + kind.folderKey).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return documentsFolder();
}

void rememberFolder(const FileKind& kind, const QString& fileName)
{
    auto s = settings();
    s.setValue("Folders/" + kind.folderKey, QFileInfo(fileName).absolutePath());
}

QString openFile(QWidget* parent, const QString& caption, const FileKind& kind, const QString& proposed)
{
    QFileDialog dialog(parent, caption);
    prepare(dialog, kind);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!proposed.isEmpty() && QFileInfo(proposed).isFile()) {
        dialog.setDirectory(QFileInfo(proposed).absolutePath());
        dialog.selectFile(QFileInfo(proposed).fileName());
    }
    // "bridge" typed in the name box finds "bridge.scf".
    dialog.setDefaultSuffix(kind.extension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString name = withExtension(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath(), kind.extension);
    rememberFolder(kind, name);
    return name;
}

QString saveFile(QWidget* parent, const QString& caption, const FileKind& kind, const QString& suggestedName)
{
    QFileDialog dialog(parent, caption);
    prepare(dialog, kind);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question about an existing file is asked below, about the name
    // with its extension, which is the file that will be written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!suggestedName.isEmpty()) {
        const QFileInfo suggested(suggestedName);
        if (suggestedName.contains('/') && suggested.absoluteDir().exists())
            dialog.setDirectory(suggested.absolutePath());
        dialog.selectFile(suggested.fileName());
    }
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const QString name
            = withExtension(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath(), kind.extension);
        const QFileInfo target(name);
        if (target.isDir()) {
            Messages::showError(parent, name + " is a folder.");
            continue;
        }
        if (target.exists()
            && Messages::ask(parent, replaceQuestion(name, kind), caption, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Warning)
                != QMessageBox::Yes) {
            dialog.selectFile(target.fileName());
            continue;
        }
        // The folder is remembered by the caller once the file is written:
        // a folder the save failed in is not offered again.
        return name;
    }
}

} // namespace FileDialogs
