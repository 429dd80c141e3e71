// The file commands of the project windows (abutment, culvert, pier, rock
// scour) as a user meets them: the File menu's actions, the real file
// dialogs and message boxes, then the files on disk.

#include "DialogDriver.h"
#include "graphics/GPanel.h"
#include "graphics/GraphicPage.h"
#include "pier/PierForm.h"
#include "scour/CulvertMainForm.h"
#include "scour/ScourMainForm.h"
#include "shell/FileNames.h"
#include "shell/ScourForm.h"
#include "utilities/RockMainForm.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTextEdit>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

const QString kExamples = QStringLiteral(SCOUR_SOURCE_DIR "/examples/");

// One project window: how to make it, an example it opens, its extension,
// a field on its pages and whether it asks about unsaved input.
struct WindowCase {
    const char* name;
    std::function<QMainWindow*()> make;
    QString example;
    QString extension;
    const char* field;
    bool asks;
};

const std::vector<WindowCase>& windowCases()
{
    static const std::vector<WindowCase> cases = {
        { "abutment", [] { return new TScourMainForm; }, "abutment-english.scf", "scf", "PRNameEd", true },
        { "culvert", [] { return new TCulvertMainForm; }, "culvert-arched.csf", "csf", "PRNameEd", true },
        { "pier", [] { return new TPierForm; }, "pier-option1.psf", "psf", "PRNameEd", true },
        { "rock", [] { return new TRockMainForm; }, "rock_scour_abutment.rsf", "rsf", "ProjectEd", false },
    };
    return cases;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "(missing)";
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void trigger(QWidget& window, const char* action)
{
    auto* a = window.findChild<QAction*>(action);
    QVERIFY2(a, action);
    a->trigger();
}

// File > Open with Name typed into the dialog.
void openThroughMenu(QWidget& window, const QString& name)
{
    DialogDriver::setNextFileName(name);
    trigger(window, "Open1");
}

// Replaces a field's text as a user does.
void type(QWidget& window, const char* field, const QString& text)
{
    auto* edit = window.findChild<QLineEdit*>(field);
    QVERIFY2(edit, field);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Every edit box's text, by control name.
QMap<QString, QString> fieldTexts(QWidget& window)
{
    QMap<QString, QString> texts;
    for (auto* e : window.findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !e->objectName().startsWith("qt_"))
            texts[e->objectName()] = e->text();
    return texts;
}

QString historyFile(const char* name)
{
    return TScourMainForm::configFolder() + "/" + name;
}

} // namespace

class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(TScourMainForm::configFolder()).removeRecursively();
    }
    void init() { DialogDriver::start(); }
    void cleanup() { DialogDriver::stop(); }

    // A name typed without extension: the question is about the file that
    // would really be written, No keeps it, Yes replaces it; a point in a
    // folder name is not an extension.
    void saveAsAsksAboutTheFileWithItsExtension()
    {
        for (const auto& c : windowCases()) {
            QTemporaryDir dir;
            std::unique_ptr<QMainWindow> window(c.make());
            window->show();
            openThroughMenu(*window, kExamples + c.example);
            const QString target = dir.filePath("target." + c.extension);
            writeBytes(target, "old work");

            DialogDriver::recorded().clear();
            DialogDriver::setNextFileName(dir.filePath("target"));
            DialogDriver::setNextAnswer(QMessageBox::No);
            trigger(*window, "Saveas1"); // No: back in the dialog, which is then cancelled
            QCOMPARE(fileBytes(target), QByteArray("old work"));
            QVERIFY2(DialogDriver::recorded().contains(
                         "Save as: " + target + " already exists.\nDo you want to replace it?"),
                qPrintable(c.name + (": " + DialogDriver::recorded().join('|'))));
            QVERIFY(!window->windowTitle().contains("target"));

            DialogDriver::setNextFileName(dir.filePath("target"));
            DialogDriver::setNextAnswer(QMessageBox::Yes);
            trigger(*window, "Saveas1");
            QCOMPARE(fileBytes(target), fileBytes(kExamples + c.example));
            QVERIFY2(window->windowTitle().endsWith(target), qPrintable(window->windowTitle()));

            QDir(dir.path()).mkdir("my.projects");
            DialogDriver::setNextFileName(dir.filePath("my.projects/bridge"));
            trigger(*window, "Saveas1");
            QVERIFY2(QFileInfo::exists(dir.filePath("my.projects/bridge." + c.extension)), c.name);
            QVERIFY(!QFileInfo::exists(dir.filePath("my.projects/bridge")));
        }
    }

    // "bridge" typed in the open dialog finds bridge.EXT.
    void openFindsTheNameTypedWithoutExtension()
    {
        for (const auto& c : windowCases()) {
            QTemporaryDir dir;
            QFile::copy(kExamples + c.example, dir.filePath("bridge." + c.extension));
            std::unique_ptr<QMainWindow> window(c.make());
            window->show();
            DialogDriver::recorded().clear();
            openThroughMenu(*window, dir.filePath("bridge"));
            QVERIFY2(
                DialogDriver::recorded().filter("Refused").isEmpty(), qPrintable(DialogDriver::recorded().join('|')));
            QVERIFY2(window->windowTitle().endsWith(dir.filePath("bridge." + c.extension)),
                qPrintable(window->windowTitle()));
        }
    }

    // A refused Open leaves the window exactly as it was, and the next Save
    // goes to the project that was open, not to the refused file.
    void refusedOpenLeavesTheWindowAsItWas()
    {
        for (const auto& c : windowCases()) {
            QTemporaryDir dir;
            const QString mine = dir.filePath("mine." + c.extension);
            QFile::copy(kExamples + c.example, mine);
            // Another kind of project under this window's extension.
            const QString other = dir.filePath("other." + c.extension);
            const QByteArray otherBytes = c.extension == "psf" ? fileBytes(kExamples + "abutment-english.scf")
                                                               : fileBytes(kExamples + "pier-option1.psf");
            writeBytes(other, otherBytes);

            std::unique_ptr<QMainWindow> window(c.make());
            window->show();
            openThroughMenu(*window, mine);
            type(*window, c.field, "Edited before the refused open");
            const QString title = window->windowTitle();
            const auto texts = fieldTexts(*window);

            DialogDriver::recorded().clear();
            DialogDriver::setNextAnswer(QMessageBox::No); // keep the edit, do not save it yet
            openThroughMenu(*window, other);
            QVERIFY2(!DialogDriver::recorded().filter("Error Message").isEmpty(),
                qPrintable(DialogDriver::recorded().join('|')));
            QCOMPARE(window->windowTitle(), title);
            QCOMPARE(fieldTexts(*window), texts);

            trigger(*window, "Save1");
            QCOMPARE(fileBytes(other), otherBytes);
            QVERIFY(fileBytes(mine).contains("Edited before the refused open"));
        }
    }

    // A file larger than the memory the program can have is refused in
    // words; the window keeps its project and its edits. (A sparse file: it
    // takes no room on the disk.)
    void aFileLargerThanMemoryIsRefusedInWords()
    {
        for (const auto& c : windowCases()) {
            QTemporaryDir dir;
            const QString huge = dir.filePath("huge." + c.extension);
            QFile file(huge);
            if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(8) << 40))
                QSKIP("the file system takes no sparse file of 8 TB");
            file.close();
            std::unique_ptr<QMainWindow> window(c.make());
            window->show();
            openThroughMenu(*window, kExamples + c.example);
            type(*window, c.field, "Edited");
            const QString title = window->windowTitle();
            const auto texts = fieldTexts(*window);

            DialogDriver::recorded().clear();
            DialogDriver::setNextAnswer(QMessageBox::No);
            openThroughMenu(*window, huge);
            QVERIFY2(DialogDriver::recorded().contains("Error Message: Not enough memory to read " + huge),
                qPrintable(DialogDriver::recorded().join('|')));
            QCOMPARE(window->windowTitle(), title);
            QCOMPARE(fieldTexts(*window), texts);
        }
    }

    // Yes to "has changed, save?" followed by a save that is cancelled or
    // fails stops the New, Open or Close; Cancel stops it too.
    void unsavedInputIsNeverLostToAFailedSave()
    {
        for (const auto& c : windowCases()) {
            if (!c.asks)
                continue;
            DialogDriver::start();
            std::unique_ptr<QMainWindow> window(c.make());
            window->show();
            type(*window, c.field, "Typed, never saved");

            // No name yet: Yes leads to Save as, which checks the input or
            // asks for a name; neither goes through here.
            DialogDriver::setNextAnswer(QMessageBox::Yes);
            trigger(*window, "New1");
            QCOMPARE(DialogDriver::recorded().first(), QString("Confirm: NONAME has changed, save?"));
            QCOMPARE(window->findChild<QLineEdit*>(c.field)->text(), QString("Typed, never saved"));

            DialogDriver::setNextAnswer(QMessageBox::Cancel);
            trigger(*window, "New1");
            QCOMPARE(window->findChild<QLineEdit*>(c.field)->text(), QString("Typed, never saved"));

            // Closing: Cancel keeps the window open.
            DialogDriver::setNextAnswer(QMessageBox::Cancel);
            QVERIFY(!window->close());
            QVERIFY(window->isVisible());

            DialogDriver::setNextAnswer(QMessageBox::No);
            trigger(*window, "New1");
            QCOMPARE(window->findChild<QLineEdit*>(c.field)->text(), QString());

            // A named project whose folder is gone: the save fails, the Open
            // stops, the edit stays.
            QTemporaryDir dir;
            QDir(dir.path()).mkdir("gone");
            const QString mine = dir.filePath("gone/mine." + c.extension);
            QFile::copy(kExamples + c.example, mine);
            openThroughMenu(*window, mine);
            QDir(dir.filePath("gone")).removeRecursively();
            type(*window, c.field, "Edited");
            DialogDriver::recorded().clear();
            DialogDriver::setNextAnswer(QMessageBox::Yes);
            openThroughMenu(*window, kExamples + c.example);
            QCOMPARE(DialogDriver::recorded().mid(0, 2),
                QStringList({ "Confirm: " + mine + " has changed, save?",
                    "Error Message: Could not save file " + mine + ": No such file or directory" }));
            QVERIFY2(window->windowTitle().endsWith(mine), qPrintable(window->windowTitle()));
            QCOMPARE(window->findChild<QLineEdit*>(c.field)->text(), QString("Edited"));
        }
    }

    // The recent lists are on disk as soon as they change, with the open
    // project first, as the window leaves them when it closes.
    void recentListsAreWrittenWhenTheyChange()
    {
        QTemporaryDir dir;
        const struct {
            const char* history;
            std::function<QMainWindow*()> make;
            QString example;
            QString extension;
        } cases[] = {
            { "HISTORY.HST", [] { return new TScourMainForm; }, "abutment-english.scf", "scf" },
            { "HISTORY3.HST", [] { return new TCulvertMainForm; }, "culvert-arched.csf", "csf" },
            { "HISTORY2.HST", [] { return new TPierForm; }, "pier-option1.psf", "psf" },
        };
        for (const auto& c : cases) {
            const QString a = dir.filePath(QString("a.") + c.extension);
            const QString b = dir.filePath(QString("b.") + c.extension);
            QFile::copy(kExamples + c.example, a);
            QFile::copy(kExamples + c.example, b);
            std::unique_ptr<QMainWindow> window(c.make());
            window->show();
            openThroughMenu(*window, a);
            QVERIFY2(fileBytes(historyFile(c.history)).startsWith((a + "\r\n").toUtf8()), c.history);
            openThroughMenu(*window, b);
            QVERIFY(fileBytes(historyFile(c.history)).startsWith((b + "\r\n" + a + "\r\n").toUtf8()));
        }

        // A list that cannot be written says so once.
        QFile::remove(historyFile("HISTORY.HST"));
        QDir().mkpath(historyFile("HISTORY.HST") + "/blocked");
        {
            TScourMainForm window;
            window.show();
            DialogDriver::recorded().clear();
            openThroughMenu(window, kExamples + "abutment-english.scf");
            openThroughMenu(window, kExamples + "abutment-metric.scf");
            QCOMPARE(DialogDriver::recorded().filter("Could not save history list"),
                QStringList("Warning: Could not save history list"));
        }
        QDir(historyFile("HISTORY.HST")).removeRecursively();
    }

    // Opening a project clears the previous project's drawing, so that Plot
    // and Export DXF cannot put it out under the new name.
    void openClearsThePreviousDrawing()
    {
        TScourMainForm window;
        window.show();
        openThroughMenu(window, kExamples + "abutment-piers-sections.scf");
        DialogDriver::whenDialog("ScaleForm", DialogDriver::clickOk);
        window.drawPicture(scour::PictureKind::Approach);
        QVERIFY(window.graphicPage()->panel()->Drawing().Count() > 0);
        openThroughMenu(window, kExamples + "abutment-english.scf");
        TGPanel cleared;
        cleared.ClearAndErase();
        QCOMPARE(window.graphicPage()->panel()->Drawing().Count(), cleared.Drawing().Count());
    }

    // A grid cell still being edited counts: Save writes what the grid shows.
    void saveTakesTheCellBeingEdited()
    {
        QTemporaryDir dir;
        TScourMainForm window;
        window.show();
        openThroughMenu(window, kExamples + "abutment-piers-sections.scf");
        const QString copy = dir.filePath("copy.scf");
        DialogDriver::setNextFileName(copy);
        trigger(window, "Saveas1");

        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        pages->setCurrentWidget(window.findChild<QWidget*>("TabSheet4"));
        auto* grid = window.findChild<QTableView*>("StringGrid2");
        QVERIFY(grid);
        const QModelIndex cell = grid->model()->index(0, 2);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "987.65");
        trigger(window, "Save1"); // Ctrl+S with the editor still open
        QVERIFY(fileBytes(copy).contains("987.65"));
        QCOMPARE(grid->model()->index(0, 2).data().toString(), QString("987.65"));
    }

    // "Save output to file": nothing to save before a run; then a rich text
    // report under the name typed, with its extension.
    void saveOutputWritesTheReportAsRichText()
    {
        QTemporaryDir dir;
        TScourMainForm window;
        window.show();
        openThroughMenu(window, kExamples + "abutment-english.scf");
        DialogDriver::recorded().clear();
        trigger(window, "Saveoutputtofile1");
        QCOMPARE(DialogDriver::recorded(), QStringList("Error Message: There is no report to save, Please run first"));

        trigger(window, "Run1");
        DialogDriver::recorded().clear();
        DialogDriver::setNextFileName(dir.filePath("report"));
        trigger(window, "Saveoutputtofile1");
        QCOMPARE(DialogDriver::recorded(), QStringList("Save: Rich text report (*.rtf)"));
        QVERIFY(fileBytes(dir.filePath("report.rtf")).startsWith("{\\rtf1"));
    }

    // Run fills the "Methods" page of both windows; shown, it is what "Save
    // output to file" writes, and the numbered report is as before.
    void methodsPageIsFilledAtRunAndSavedWhenShown()
    {
        for (const char* example : { "abutment-english.scf", "culvert-arched.csf" }) {
            QTemporaryDir dir;
            const bool culvert = QString(example).endsWith(".csf");
            std::unique_ptr<TScourMainForm> window(culvert ? new TCulvertMainForm : new TScourMainForm);
            window->show();
            openThroughMenu(*window, kExamples + example);
            trigger(*window, "Run1");
            auto* methods = window->findChild<QTextEdit*>("MethodsEdit");
            QVERIFY(methods);
            const QString page = methods->toPlainText();
            QVERIFY2(page.startsWith("HEC-18 methods beside the program's own"), example);
            for (const char* row : { "Critical velocity Vc", "Live bed (HEC-18 5th ed., modified Laursen)",
                     "Clear water (HEC-18 5th ed., Laursen)", "Froehlich (HEC-18 4th ed.)", "HIRE (HEC-18 4th ed.)",
                     "Range of use", "Contraction scour depth ys" })
                QVERIFY2(page.contains(row), row);
            QVERIFY(!page.contains("nan", Qt::CaseInsensitive));

            auto* pages = window->findChild<QTabWidget*>("PageControl1");
            pages->setCurrentWidget(methods->parentWidget());
            DialogDriver::setNextFileName(dir.filePath("methods"));
            trigger(*window, "Saveoutputtofile1");
            const QByteArray saved = fileBytes(dir.filePath("methods.rtf"));
            QVERIFY(saved.startsWith("{\\rtf1"));
            QVERIFY(saved.contains("HEC-18 methods beside the program's own"));

            pages->setCurrentIndex(0);
            DialogDriver::setNextFileName(dir.filePath("report"));
            trigger(*window, "Saveoutputtofile1");
            const QByteArray report = fileBytes(dir.filePath("report.rtf"));
            QVERIFY(report.startsWith("{\\rtf1"));
            QVERIFY(!report.contains("HEC-18 methods"));
        }
    }

    // The dialogs start in the folder last used for their kind of file.
    void dialogsStartInTheFolderLastUsed()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("piers");
        TPierForm window;
        window.show();
        openThroughMenu(window, kExamples + "pier-option1.psf");
        DialogDriver::setNextFileName(dir.filePath("piers/p1"));
        trigger(window, "Saveas1");
        QString folder;
        DialogDriver::whenDialog("FileDialog", [&folder](QDialog* d) {
            folder = static_cast<QFileDialog*>(d)->directory().absolutePath();
            d->reject();
        });
        trigger(window, "Open1");
        QCOMPARE(folder, dir.filePath("piers"));
    }

    // Files named when the program starts open in their windows; one that
    // cannot be read gets its message and the others still open.
    void startUpFilesOpenInTheirWindows()
    {
        QTemporaryDir dir;
        TScourForm launcher;
        launcher.show();
        DialogDriver::recorded().clear();
        const int opened = launcher.openFiles({ kExamples + "culvert-arched.csf", dir.filePath("gone.psf"),
            kExamples + "rock_scour_abutment.rsf", dir.filePath("notes.txt") });
        QCOMPARE(opened, 2);
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Error Message: File " + dir.filePath("gone.psf") + " does not exists!",
                "Error Message: Can not open file " + dir.filePath("notes.txt")
                    + ": the program opens scour projects (.scf, .csf, .psf, .rsf)" }));
        auto* culvert = static_cast<TCulvertMainForm*>(launcher.existingWindow(ModuleWindow::Culvert));
        QVERIFY(culvert && culvert->isVisible());
        QCOMPARE(culvert->fileName(), kExamples + "culvert-arched.csf");
        QCOMPARE(static_cast<TRockMainForm*>(launcher.existingWindow(ModuleWindow::RockScour))->fileName(),
            kExamples + "rock_scour_abutment.rsf");
        launcher.close();
    }

    // A name that is not UTF-8 (a Latin-1 "é") opens by its bytes, as the
    // command line opens it, and Save writes that file, not another.
    void startUpFileNamesThatAreNotUtf8()
    {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        const std::string latin1 = "caf\xe9.rsf";
        std::filesystem::copy_file((kExamples + "rock_scour_abutment.rsf").toStdString(), folder + "/" + latin1);
        const QString here = QDir::currentPath();
        QDir::setCurrent(dir.path());
        std::string program = "quenmark-scour", word = latin1;
        char* argv[] = { program.data(), word.data() };
        TScourForm launcher;
        launcher.show();
        DialogDriver::recorded().clear();
        QCOMPARE(launcher.openFiles(FileNames::commandLine(2, argv)), 1);
        QDir::setCurrent(here);
        QCOMPARE(DialogDriver::recorded(), QStringList());
        auto& rock = *static_cast<TRockMainForm*>(launcher.existingWindow(ModuleWindow::RockScour));
        QCOMPARE(FileNames::bytes(rock.fileName()), folder + "/" + latin1);
        type(rock, "ProjectEd", "Renamed");
        trigger(rock, "Save1");
        std::ifstream saved(folder + "/" + latin1, std::ios::binary);
        std::string firstLine;
        std::getline(saved, firstLine);
        QCOMPARE(QString::fromStdString(firstLine), QString("Renamed\r"));
        // No second file (counted by bytes: Qt's own listing skips the name).
        const auto files
            = std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
        QCOMPARE(files, 1);
        launcher.close();
        std::filesystem::remove_all(folder);
    }
};

QTEST_MAIN(DocumentTest)
#include "DocumentTest.moc"
