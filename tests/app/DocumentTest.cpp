// The file commands of the project windows (abutment, culvert, pier, rock
// scour) as a user meets them: the File menu's actions, the real file
// dialogs and message boxes, then the files on disk.

#include "DialogDriver.h"
#include "forms/ProgramPlaces.h"
#include "graphics/GPanel.h"
#include "graphics/GraphicPage.h"
#include "launcher/ScourForm.h"
#include "pier/PierForm.h"
#include "scour/CulvertMainForm.h"
#include "scour/ProjectFile.h"
#include "scour/ScourMainForm.h"
#include "shell/FileNames.h"
#include "utilities/RockMainForm.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTextEdit>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

const QString kExamples = QStringLiteral(SCOUR_SOURCE_DIR "/examples/");

// One project window: how to make it, an example it opens, its extension
// and a field on its pages.
struct WindowCase {
    const char* name;
    std::function<QMainWindow*()> make;
    QString example;
    QString extension;
    const char* field;
};

const std::vector<WindowCase>& windowCases()
{
    static const std::vector<WindowCase> cases = {
        { "abutment", [] { return new TScourMainForm; }, "abutment-english.scf", "scf", "PRNameEd" },
        { "culvert", [] { return new TCulvertMainForm; }, "culvert-arched.csf", "csf", "PRNameEd" },
        { "pier", [] { return new TPierForm; }, "pier-option1.psf", "psf", "PRNameEd" },
        { "rock", [] { return new TRockMainForm; }, "rock_scour_abutment.rsf", "rsf", "ProjectEd" },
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

// Types Text into the cell of data row Row and column Col of a grid as a
// user does: the page shown, the cell's editor opened, Return.
void typeCell(QWidget& window, const char* page, const char* grid, int row, int col, const QString& text)
{
    window.findChild<QTabWidget*>("PageControl1")->setCurrentWidget(window.findChild<QWidget*>(page));
    auto* view = window.findChild<QTableView*>(grid);
    QVERIFY2(view, grid);
    const QModelIndex index = view->model()->index(row - 1, col);
    view->setCurrentIndex(index);
    view->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
    QVERIFY2(editor, grid);
    editor->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!view->indexWidget(index)); // Return commits once the key is handled
}

QString cell(QWidget& window, const char* grid, int row, int col)
{
    return window.findChild<QTableView*>(grid)->model()->index(row - 1, col).data().toString();
}

QString historyFile(const char* name)
{
    return configFolder() + "/" + name;
}

// The recent files of a window's File menu.
QStringList recentMenu(QWidget& window)
{
    QStringList items;
    for (QAction* a : window.findChild<QMenu*>("File1")->actions())
        if (a->objectName().startsWith("History"))
            items << a->text();
    return items;
}

// Replaces a file's bytes as another program does.
void writeOutside(const QString& path, const std::string& bytes)
{
    std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(configFolder()).removeRecursively();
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

    // Exit with unsaved input in several windows: No for one window and
    // Cancel for a later one leaves every window shown and every edit still
    // unsaved (asked again at the next Exit); a Yes that saved stays saved.
    // The rock window takes part like the others.
    void exitThatIsCancelledKeepsEveryWindowAndItsEdits()
    {
        QTemporaryDir dir;
        const QString pierFile = dir.filePath("pier.psf");
        QFile::copy(kExamples + "pier-option1.psf", pierFile);
        TScourForm launcher;
        launcher.show();
        auto* abutment = static_cast<TScourMainForm*>(launcher.openModule(ModuleWindow::Abutment));
        type(*abutment, "PRNameEd", "Typed in the abutment window");
        auto* pier = static_cast<TPierForm*>(launcher.openModule(ModuleWindow::Pier));
        openThroughMenu(*pier, pierFile);
        type(*pier, "PRNameEd", "Typed in the pier window");
        auto* rock = static_cast<TRockMainForm*>(launcher.openModule(ModuleWindow::RockScour));
        type(*rock, "ProjectEd", "Typed in the rock window");
        const QStringList captions { abutment->windowTitle(), pier->windowTitle(), rock->windowTitle() };

        DialogDriver::recorded().clear();
        DialogDriver::setNextAnswer(QMessageBox::No); // abutment
        DialogDriver::setNextAnswer(QMessageBox::Yes); // pier: saved at once
        DialogDriver::setNextAnswer(QMessageBox::Cancel); // rock: the Exit stops
        launcher.findChild<QPushButton*>("ExitButton")->click();
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Confirm: NONAME has changed, save?", "Confirm: " + pierFile + " has changed, save?",
                "Confirm: NONAME has changed, save?" }));
        for (QWidget* w : std::initializer_list<QWidget*> { &launcher, abutment, pier, rock })
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(abutment->projectChanged());
        QCOMPARE(abutment->findChild<QLineEdit*>("PRNameEd")->text(), QString("Typed in the abutment window"));
        QCOMPARE(rock->findChild<QLineEdit*>("ProjectEd")->text(), QString("Typed in the rock window"));
        QCOMPARE((QStringList { abutment->windowTitle(), pier->windowTitle(), rock->windowTitle() }), captions);
        QVERIFY(fileBytes(pierFile).contains("Typed in the pier window"));
        QVERIFY(!pier->inputModified());

        // The next Exit asks again about the two unsaved windows; No for
        // both closes every window without writing anything.
        DialogDriver::recorded().clear();
        DialogDriver::setNextAnswer(QMessageBox::No);
        DialogDriver::setNextAnswer(QMessageBox::No);
        launcher.findChild<QPushButton*>("ExitButton")->click();
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Confirm: NONAME has changed, save?", "Confirm: NONAME has changed, save?" }));
        for (QWidget* w : std::initializer_list<QWidget*> { &launcher, abutment, pier, rock })
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList("pier.psf"));
    }

    // Save over a file that another program changed since the window opened
    // or saved it asks first: No writes nothing, Yes writes. A change that
    // keeps the size counts; a file deleted since is simply written.
    void aFileChangedOnDiskIsNotOverwrittenUnasked()
    {
        for (const auto& c : windowCases()) {
            QTemporaryDir dir;
            const QString mine = dir.filePath("mine." + c.extension);
            QFile::copy(kExamples + c.example, mine);
            std::unique_ptr<QMainWindow> window(c.make());
            window->show();
            openThroughMenu(*window, mine);
            const QString question
                = "Save: " + mine + " has been changed on disk since it was last opened or saved here.\nOverwrite it?";

            type(*window, c.field, "Typed here");
            writeOutside(mine, "Written by another program\r\n");
            // Enter on the question keeps the other program's file.
            QString asked;
            DialogDriver::whenDialog("MessageBox", [&asked](QDialog* box) {
                asked = static_cast<QMessageBox*>(box)->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
            trigger(*window, "Save1");
            QCOMPARE(asked, question.mid(QString("Save: ").size()));
            QCOMPARE(fileBytes(mine), QByteArray("Written by another program\r\n"));
            DialogDriver::recorded().clear();
            DialogDriver::setNextAnswer(QMessageBox::No);
            trigger(*window, "Save1");
            QCOMPARE(DialogDriver::recorded(), QStringList(question));
            QCOMPARE(fileBytes(mine), QByteArray("Written by another program\r\n"));
            // Still unsaved: New asks, and a No to the disk question stops it.
            DialogDriver::recorded().clear();
            DialogDriver::setNextAnswer(QMessageBox::Yes);
            DialogDriver::setNextAnswer(QMessageBox::No);
            trigger(*window, "New1");
            QCOMPARE(DialogDriver::recorded(), QStringList({ "Confirm: " + mine + " has changed, save?", question }));
            QCOMPARE(window->findChild<QLineEdit*>(c.field)->text(), QString("Typed here"));

            DialogDriver::setNextAnswer(QMessageBox::Yes);
            trigger(*window, "Save1");
            QVERIFY2(fileBytes(mine).contains("Typed here"), c.name);

            // Written by the window itself: the next Save asks nothing.
            DialogDriver::recorded().clear();
            type(*window, c.field, "Typed again");
            trigger(*window, "Save1");
            QCOMPARE(DialogDriver::recorded(), QStringList());

            // The same size, other bytes.
            QByteArray outside = fileBytes(mine);
            outside.replace("Typed again", "Typed AGAIN");
            writeOutside(mine, outside.toStdString());
            DialogDriver::setNextAnswer(QMessageBox::No);
            trigger(*window, "Save1");
            QCOMPARE(DialogDriver::recorded(), QStringList(question));
            QCOMPARE(fileBytes(mine), outside);

            QFile::remove(mine);
            DialogDriver::recorded().clear();
            trigger(*window, "Save1");
            QCOMPARE(DialogDriver::recorded(), QStringList());
            QVERIFY2(fileBytes(mine).contains("Typed again"), c.name);
        }
    }

    // Two windows of the same kind sharing one history folder, as two
    // instances of the program do: each one's files stay in the list, the
    // window's own first, whichever writes last.
    void recentListsOfTwoInstancesMerge()
    {
        QTemporaryDir dir;
        QStringList files;
        for (const char* name : { "a", "b", "c", "d" }) {
            files << dir.filePath(QString(name) + ".psf");
            QFile::copy(kExamples + "pier-option1.psf", files.last());
        }
        QFile::remove(historyFile("HISTORY2.HST"));
        {
            TPierForm first;
            TPierForm second;
            openThroughMenu(first, files[0]);
            openThroughMenu(second, files[1]);
            openThroughMenu(second, files[2]);
            openThroughMenu(first, files[3]);
            QCOMPARE(recentMenu(first), QStringList({ "&1 " + files[0], "&2 " + files[2], "&3 " + files[1] }));
            QCOMPARE(fileBytes(historyFile("HISTORY2.HST")),
                (files[3] + "\r\n" + files[0] + "\r\n" + files[2] + "\r\n" + files[1] + "\r\n").toUtf8());
        } // both windows write their lists as they go, the first one last
        QCOMPARE(fileBytes(historyFile("HISTORY2.HST")),
            (files[3] + "\r\n" + files[0] + "\r\n" + files[2] + "\r\n" + files[1] + "\r\n").toUtf8());
    }

    // Save as onto a project of another kind names the kind it replaces; a
    // project of the same kind keeps the plain question.
    void saveAsOverAnotherKindNamesIt()
    {
        const struct {
            const char* what;
            std::function<QMainWindow*()> make;
            QString example;
            QString target; // the file replaced, and the example it holds
            QString targetExample;
            QString question;
        } cases[] = {
            { "pier over abutment", [] { return new TPierForm; }, "pier-option1.psf", "bridge.scf",
                "abutment-english.scf", "is an abutment scour project. Replace it with this pier scour project?" },
            { "culvert named .scf over abutment", [] { return new TCulvertMainForm; }, "culvert-arched.csf",
                "bridge.scf", "abutment-english.scf",
                "is an abutment scour project. Replace it with this bottomless culvert scour project?" },
            { "abutment over culvert", [] { return new TScourMainForm; }, "abutment-english.scf", "box.csf",
                "culvert-arched.csf",
                "is a bottomless culvert scour project. Replace it with this abutment scour project?" },
            { "rock over pier", [] { return new TRockMainForm; }, "rock_scour_abutment.rsf", "pier.psf",
                "pier-option1.psf", "is a pier scour project. Replace it with this rock scour project?" },
            { "abutment over rock", [] { return new TScourMainForm; }, "abutment-english.scf", "rock.rsf",
                "rock_scour_abutment.rsf", "is a rock scour project. Replace it with this abutment scour project?" },
            { "abutment over abutment", [] { return new TScourMainForm; }, "abutment-english.scf", "other.scf",
                "abutment-metric.scf", "already exists.\nDo you want to replace it?" },
        };
        for (const auto& c : cases) {
            QTemporaryDir dir;
            const QString target = dir.filePath(c.target);
            QFile::copy(kExamples + c.targetExample, target);
            std::unique_ptr<QMainWindow> window(c.make());
            window->show();
            openThroughMenu(*window, kExamples + c.example);

            DialogDriver::recorded().clear();
            DialogDriver::setNextFileName(target);
            DialogDriver::setNextAnswer(QMessageBox::No);
            trigger(*window, "Saveas1");
            QVERIFY2(DialogDriver::recorded().contains("Save as: " + target + " " + c.question),
                qPrintable(DialogDriver::recorded().join("|")));
            QCOMPARE(fileBytes(target), fileBytes(kExamples + c.targetExample));

            DialogDriver::setNextFileName(target);
            DialogDriver::setNextAnswer(QMessageBox::Yes);
            trigger(*window, "Saveas1");
            QVERIFY2(fileBytes(target) == fileBytes(kExamples + c.example), c.what);
        }
    }

    // Rows the project file would not keep (piers without a scour elevation,
    // rows after a blank row): Save and Save as ask first, naming them. No
    // returns to the window with nothing written; Yes writes what the file
    // keeps.
    void saveAsksBeforeRowsAreLeftOut()
    {
        const QString intro = "Confirm: Some grid rows would not be saved: the project file keeps each grid down "
                              "to its first row without a station, and the pier table down to its first row "
                              "without a scour elevation.\n\n";
        const QString ending = "\n\nSave without these rows? (No returns to the window.)";
        QTemporaryDir dir;

        // Piers as an import leaves them: a distance, no scour elevation.
        TScourMainForm abutment;
        abutment.show();
        const QString mine = dir.filePath("mine.scf");
        writeBytes(mine, fileBytes(kExamples + "abutment-piers-sections.scf"));
        openThroughMenu(abutment, mine);
        for (int row = 1; row <= 3; ++row)
            typeCell(abutment, "TabSheet7", "StringGrid1", row, 2, "");
        DialogDriver::recorded().clear();
        DialogDriver::setNextAnswer(QMessageBox::No);
        trigger(abutment, "Save1");
        QCOMPARE(DialogDriver::recorded(),
            QStringList(intro + "Pier Data: rows 1 to 3 have a distance but no scour elevation" + ending));
        QCOMPARE(fileBytes(mine), fileBytes(kExamples + "abutment-piers-sections.scf"));
        QCOMPARE(cell(abutment, "StringGrid1", 3, 3), QString("190"));
        QVERIFY(abutment.projectChanged());

        DialogDriver::setNextAnswer(QMessageBox::Yes);
        trigger(abutment, "Save1");
        const auto saved = scour::loadProject(mine.toStdString(), scour::WindowKind::Abutment);
        QVERIFY(!scour::GridHasData(saved.pierGrid));
        QCOMPARE(saved.approachGrid.cell(7, 1), std::string("550"));
        QVERIFY(!abutment.projectChanged());

        // A deck row typed after a blank row, then Save as: No asks for no
        // name. A paste aimed further down joins the rows that hold text.
        TCulvertMainForm culvert;
        culvert.show();
        openThroughMenu(culvert, kExamples + "culvert-arched.csf");
        culvert.findChild<QTabWidget*>("BridgePageControl")->setCurrentIndex(1);
        const char* deck[][3] = { { "0", "14", "10" }, { "", "", "" }, { "60", "14", "10" } };
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 3; ++col)
                if (*deck[row - 1][col - 1])
                    typeCell(culvert, "TabSheet4", "StringGrid4", row, col, deck[row - 1][col - 1]);
        auto* view = culvert.findChild<QTableView*>("StringGrid4");
        view->setFocus();
        view->setCurrentIndex(view->model()->index(9, 1)); // row 10
        QGuiApplication::clipboard()->setText("120\t14.5\t10.5\n");
        view->findChild<QAction*>("GridPaste")->trigger();
        QCOMPARE(cell(culvert, "StringGrid4", 4, 1), QString("120"));
        QCOMPARE(view->currentIndex().row(), 3);
        QVERIFY(cell(culvert, "StringGrid4", 10, 1).isEmpty());

        DialogDriver::recorded().clear();
        DialogDriver::setNextAnswer(QMessageBox::No);
        trigger(culvert, "Saveas1");
        QCOMPARE(
            DialogDriver::recorded(), QStringList(intro + "Bridge deck: rows 3 and 4 follow the blank row 2" + ending));
        QCOMPARE(culvert.fileName(), kExamples + "culvert-arched.csf");

        DialogDriver::setNextAnswer(QMessageBox::Yes);
        DialogDriver::setNextFileName(dir.filePath("culvert"));
        trigger(culvert, "Saveas1");
        const auto kept = scour::loadProject(dir.filePath("culvert.csf").toStdString(), scour::WindowKind::Culvert);
        QCOMPARE(kept.deckGrid.cell(1, 1), std::string("0"));
        QVERIFY(!scour::RowHasText(kept.deckGrid, 3));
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
                QStringList("Warning: Could not save history list: Is a directory"));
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

    // The dialogs start in the folder last used for their kind of file; a
    // save that failed (a folder no one may write in) is not remembered.
    void dialogsStartInTheFolderLastUsed()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("piers");
        QDir(dir.path()).mkdir("reports");
        auto dialogFolder = [](QWidget& window, const char* action) {
            QString folder;
            DialogDriver::whenDialog("FileDialog", [&folder](QDialog* d) {
                folder = static_cast<QFileDialog*>(d)->directory().absolutePath();
                d->reject();
            });
            trigger(window, action);
            return folder;
        };

        TPierForm pier;
        pier.show();
        openThroughMenu(pier, kExamples + "pier-option1.psf");
        DialogDriver::setNextFileName(dir.filePath("piers/p1"));
        trigger(pier, "Saveas1");
        QCOMPARE(dialogFolder(pier, "Open1"), dir.filePath("piers"));
        DialogDriver::recorded().clear();
        DialogDriver::setNextFileName("/sys/p2");
        trigger(pier, "Saveas1");
        QCOMPARE(DialogDriver::recorded().filter("Error Message").size(), 1);
        QVERIFY2(DialogDriver::recorded()
                     .filter("Error Message")
                     .first()
                     .startsWith("Error Message: Could not save file /sys/p2.psf: "),
            qPrintable(DialogDriver::recorded().join('|')));
        QCOMPARE(dialogFolder(pier, "Open1"), dir.filePath("piers"));

        // The report: saved in one folder, failed in another.
        TScourMainForm abutment;
        abutment.show();
        openThroughMenu(abutment, kExamples + "abutment-english.scf");
        trigger(abutment, "Run1");
        DialogDriver::setNextFileName(dir.filePath("reports/r1"));
        trigger(abutment, "Saveoutputtofile1");
        QVERIFY(QFileInfo::exists(dir.filePath("reports/r1.rtf")));
        DialogDriver::recorded().clear();
        DialogDriver::setNextFileName("/sys/r2");
        trigger(abutment, "Saveoutputtofile1");
        QCOMPARE(DialogDriver::recorded().filter("Error Message").size(), 1);
        QCOMPARE(dialogFolder(abutment, "Saveoutputtofile1"), dir.filePath("reports"));
    }

    // Ctrl+O, Ctrl+S and Ctrl+N in every project window.
    void fileShortcuts()
    {
        for (const auto& c : windowCases()) {
            QTemporaryDir dir;
            const QString mine = dir.filePath("mine." + c.extension);
            QFile::copy(kExamples + c.example, mine);
            std::unique_ptr<QMainWindow> window(c.make());
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));

            DialogDriver::setNextFileName(mine);
            QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
            QVERIFY2(window->windowTitle().endsWith(mine), c.name);
            // The file dialog has gone: the window is active again (the
            // offscreen platform does not give the activation back itself).
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            type(*window, c.field, "Saved with Ctrl+S");
            QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
            QVERIFY2(fileBytes(mine).contains("Saved with Ctrl+S"), c.name);
            QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
            QVERIFY2(window->findChild<QLineEdit*>(c.field)->text().isEmpty(), c.name);
        }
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
