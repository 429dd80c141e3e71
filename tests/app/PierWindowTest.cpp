// The pier local scour window driven by its control names, headless.

#include "DialogDriver.h"
#include "forms/ProgramPlaces.h"
#include "forms/WindowParts.h"
#include "pier/DebrisForm.h"
#include "pier/PierFile.h"
#include "pier/PierForm.h"
#include "pier/SheppardMelville.h"
#include "scour/ScourMainForm.h"
#include "shell/HelpSystem.h"
#include "shell/MessageBox.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

namespace {

// Folder of the example projects, joined to the build's source-folder macro at compile time;
// callers append bare file names, so the trailing slash is needed.
const QString kExamples = QStringLiteral(SCOUR_SOURCE_DIR "/examples/");
// Stored reports and extra projects that are not among the examples; like kExamples it ends in a
// slash for plain appending.
const QString kGolden = QStringLiteral(SCOUR_TEST_DATA "/pier/");

// Reads a whole file as UTF-8. A file that cannot be opened reads as an empty string, so a
// comparison against it fails instead of stopping the test.
QString fileText(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Finds a line edit by its control name; the tests dereference the result at once, so every name
// passed must exist in the window.
QLineEdit* edit(QWidget& w, const char* name)
{
    return w.findChild<QLineEdit*>(name);
}

// Replaces a field's text as a user would: select all, type.
void type(QWidget& w, const char* name, const QString& text)
{
    // Selecting all first makes the typed keys replace the old text rather than add to it, so the
    // window sees the same edits a user would make.
    QLineEdit* e = edit(w, name);
    e->selectAll();
    // An empty text types no keys and would leave the old value in place, so Delete removes the
    // selection instead.
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
}

// The file name is queued with the dialog driver before Open1Click, so the open dialog the window
// shows is answered with Path and never waits for a user.
void open(TPierForm& window, const QString& path)
{
    DialogDriver::setNextFileName(path);
    window.Open1Click();
}

// Plain text of the Methods page, which the tests compare with the output page and with the
// outdated-results note.
QString methodsText(TPierForm& window)
{
    return window.findChild<QTextEdit*>("MethodsEdit")->toPlainText();
}

// The words after Label on the first line of Page that starts with it.
QStringList wordsAfter(const QString& page, const QString& label)
{
    // Example: for the label "  Nose shape taken for Sheppard-Melville" and a line that goes on
    // with " round (or circular)", the result is {"round", "(or", "circular)"}; extra blanks make
    // no empty words.
    for (const QString& line : page.split('\n'))
        if (line.startsWith(label))
            return line.mid(label.size()).split(' ', Qt::SkipEmptyParts);
    // No line starts with the label: the empty list makes the caller's size or content check fail.
    return {};
}

// History entries are the File menu actions whose object names start with "History"; the texts
// keep their accelerator, as in "&1 " followed by the path.
QStringList historyMenu(TPierForm& window)
{
    QStringList items;
    // Menu order is kept, so the first item is the newest entry.
    for (QAction* a : window.findChild<QMenu*>("File1")->actions())
        if (a->objectName().startsWith("History"))
            items << a->text();
    return items;
}

} // namespace

// Every test drives a real TPierForm by the names of its controls, while DialogDriver answers its
// dialogs and records the messages it shows.
class PierWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Test mode points the standard paths at a test location; the config folder is emptied so a
    // history file left by an earlier run cannot change the menus.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(configFolder()).removeRecursively();
    }
    // The driver starts again for each test, so queued answers and recorded messages begin empty
    // in every test.
    void init() { DialogDriver::start(); }
    void cleanup()
    {
        DialogDriver::stop();
        // The window writes its history file when it is destroyed, so the folder is emptied after
        // each test as well, or the next test would start with that list.
        QDir(configFolder()).removeRecursively();
    }

    // Each example, opened and run, shows the report of `scour report` (the
    // stored reports the command line is checked against), time stamp aside.
    void openRunShowsTheCommandLineReport_data()
    {
        // The first column is the project opened; the second is the report the window must show
        // after Run.
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("golden");
        QTest::newRow("option 1") << kExamples + "pier-option1.psf" << kGolden + "pier-option1.report.txt";
        QTest::newRow("footing") << kExamples + "pier-footing.psf" << kGolden + "pier-footing.report.txt";
        QTest::newRow("pile group") << kExamples + "pier-pile-group.psf" << kGolden + "pier-pile-group.report.txt";
        QTest::newRow("wide pier") << kExamples + "pier-wide.psf" << kGolden + "pier-wide.report.txt";
        // These last two projects come from the test-data folder, not from the shipped examples.
        QTest::newRow("limits metric") << kGolden + "limits-metric.psf" << kGolden + "limits-metric.report.txt";
        QTest::newRow("wide warnings") << kGolden + "wide-warnings.psf" << kGolden + "wide-warnings.report.txt";
    }
    void openRunShowsTheCommandLineReport()
    {
        QFETCH(QString, example);
        QFETCH(QString, golden);
        TPierForm window;
        open(window, example);
        QCOMPARE(window.windowTitle(), "Pier: " + example);
        // A freshly opened project shows the first page; Run switches to the fourth page, which
        // holds the report.
        QCOMPARE(window.findChild<QTabWidget*>("PageControl1")->currentIndex(), 0);
        window.findChild<QAction*>("Run1")->trigger();
        // Any recorded message containing "Error" fails the row, and the whole record is printed
        // to show which one it was.
        QVERIFY2(DialogDriver::recorded().filter("Error").isEmpty(), qPrintable(DialogDriver::recorded().join('\n')));
        QCOMPARE(window.findChild<QTabWidget*>("PageControl1")->currentIndex(), 3);

        const QStringList shown = window.outputText().split('\n');
        QStringList expected = fileText(golden).split('\n');
        // The stored report ends with a newline, so splitting leaves an empty last item; dropping
        // it makes the line counts match.
        if (expected.last().isEmpty())
            expected.removeLast();
        QCOMPARE(shown.size(), expected.size());
        for (int i = 0; i < shown.size(); ++i)
            if (!expected[i].contains("Time stamp: "))
                QCOMPARE(shown[i], expected[i]);
        // A second run numbers from 1 again and shows the same report.
        window.Run1Click();
        QCOMPARE(window.outputText().split('\n').size(), expected.size());
        // The report starts again at line number 1 rather than going on from the first run's
        // count.
        QVERIFY(window.outputText().startsWith("1:   *"));
    }

    void typedProjectRunsAndSavesLikeTheFile()
    {
        TPierForm window;
        type(window, "PRNameEd", "Typed pier");
        const std::pair<const char*, const char*> values[] = { { "Y1Ed", "12.4" }, { "V1Ed", "8.2" }, { "aEd", "5" },
            { "LEd", "30" }, { "ThetaEd", "0" }, { "D50Ed", "0.009" }, { "D95Ed", "0.08" } };
        // Values of the option 1 example, typed into the fields with the same names.
        for (const auto& [name, value] : values)
            type(window, name, value);
        // The pick menus write their factor texts.
        auto pick = [&](const char* menu, const QString& item) {
            // Each action whose text is Item is triggered, as a click in the pick menu would be.
            for (QAction* a : window.findChild<QMenu*>(menu)->actions())
                if (a->text() == item)
                    a->trigger();
        };
        pick("PickK1Menu", "Round nose");
        pick("PickK3Menu", "Medium Dunes 30'>H>10' (9m>H>3m)");
        QCOMPARE(edit(window, "K1Ed")->text(), QString("1"));
        QCOMPARE(edit(window, "K3Ed")->text(), QString("1.2"));
        // A second pick in the same menu replaces the factor written by the first.
        pick("PickK3Menu", "Clear-Water Scour");
        QCOMPARE(edit(window, "K3Ed")->text(), QString("1.1"));

        QTemporaryDir dir;
        // The name is given without an extension, so the check below also shows that Save as adds
        // ".psf".
        DialogDriver::setNextFileName(dir.filePath("typed")); // ".psf" is appended
        window.Saveas1Click();
        QCOMPARE(window.fileName(), dir.filePath("typed.psf"));
        QCOMPARE(window.windowTitle(), "Pier: " + dir.filePath("typed.psf"));
        // The same inputs as the option 1 example: the same option block.
        const QStringList saved = fileText(dir.filePath("typed.psf")).split("\r\n");
        const QStringList example = fileText(kExamples + "pier-option1.psf").split("\r\n");
        QCOMPARE(saved[0], QString("PIERSCOUR:V031902"));
        QCOMPARE(saved[1], QString("Typed pier"));
        // From the sixth line on, the typed project and the example file must be equal.
        QCOMPARE(saved.mid(5), example.mid(5));
        // A save clears the modified mark that the typed fields had set.
        QVERIFY(!window.inputModified());
    }

    void openSaveKeepsTheFileByteForByte()
    {
        QTemporaryDir dir;
        // Each example is saved under its own name in the temporary folder and must match the
        // original byte for byte.
        for (const char* name : { "pier-option1.psf", "pier-footing.psf", "pier-pile-group.psf", "pier-wide.psf" }) {
            TPierForm window;
            open(window, kExamples + name);
            DialogDriver::setNextFileName(dir.filePath(name));
            window.Saveas1Click();
            QCOMPARE(fileText(dir.filePath(name)), fileText(kExamples + name));
        }
    }

    void inputErrorsKeepTheReportAndSaveNothing()
    {
        TPierForm window;
        open(window, kExamples + "pier-option1.psf");
        window.Run1Click();
        const QString report = window.outputText();
        // A comma is not accepted as a decimal point, so both Run and Save report the same input
        // error, which gives the two messages below.
        type(window, "Y1Ed", "12,4");
        window.Run1Click();
        window.Save1Click();
        QCOMPARE(DialogDriver::recorded().filter("Error Message"),
            QStringList({ "Error Message: Input data error: Water depth just upstream of pier",
                "Error Message: Input data error: Water depth just upstream of pier" }));
        // The report of the earlier input is not shown beside the field
        // that no longer holds its y1.
        QVERIFY(window.outputText().startsWith("The input has changed since the last Run"));
        QVERIFY(!window.resultsCurrent());
        // The seventh line of the example still holds y1 12.4, so the failed Save wrote nothing
        // over it.
        QCOMPARE(fileText(kExamples + "pier-option1.psf").split("\r\n")[6], QString("12.4 8.2 5 30"));

        // The wide-pier field takes the D50 name of that option.
        DialogDriver::recorded().clear();
        type(window, "Y1Ed", "3");
        window.findChild<QRadioButton*>("WidePierRB")->setChecked(true);
        // In the wide-pier option KsEd takes the D50 name, and that name is the one the error
        // message shows.
        type(window, "KsEd", "x");
        window.Run1Click();
        QCOMPARE(DialogDriver::recorded(),
            QStringList("Error Message: Input data error: Stream bed median particle size D50"));
    }

    // Print after an edit asks to run first: No prints nothing, Yes runs
    // and the report holds the y1 of the field.
    void printAfterAnEditAsksToRun()
    {
        TPierForm window;
        open(window, kExamples + "pier-option1.psf");
        window.Run1Click();
        QVERIFY(window.outputText().contains("12.4"));
        type(window, "Y1Ed", "20.69");
        DialogDriver::recorded().clear();
        // The answer is queued before Print, since the confirm box asks at once when the input has
        // changed.
        DialogDriver::setNextAnswer(QMessageBox::No);
        window.findChild<QAction*>("Print1")->trigger();
        QCOMPARE(
            DialogDriver::recorded(), QStringList { "Confirm: The input has changed since the last Run. Run now?" });
        // Answering No runs nothing, so the results stay out of date.
        QVERIFY(!window.resultsCurrent());
        // Yes: the run is made (the preview then shows the new report).
        DialogDriver::setNextAnswer(QMessageBox::Yes);
        window.findChild<QAction*>("Print1")->trigger();
        // Answering Yes runs before previewing, so the results are current and carry the typed
        // 20.69.
        QVERIFY(window.resultsCurrent());
        QVERIFY(window.outputText().contains("20.69"));

        // The typed y1 is one step: Undo gives back the opened project.
        window.findChild<QAction*>("Undo1")->trigger();
        QCOMPARE(edit(window, "Y1Ed")->text(), QString("12.4"));
        QVERIFY(!window.inputModified());
        QVERIFY(!window.resultsCurrent());
        // Redo restores the edit, so the project counts as modified again.
        window.findChild<QAction*>("Redo1")->trigger();
        QCOMPARE(edit(window, "Y1Ed")->text(), QString("20.69"));
        QVERIFY(window.inputModified());
    }

    // After a run of option 1 the Methods page shows the window's CSU depth
    // beside Sheppard-Melville's for the same pier; an edit makes it say
    // the input changed, as the Output page does.
    void methodsPageComparesSheppardMelville()
    {
        TPierForm window;
        open(window, kExamples + "pier-option1.psf");
        window.findChild<QAction*>("Run1")->trigger();
        QVERIFY2(DialogDriver::recorded().filter("Error").isEmpty(), qPrintable(DialogDriver::recorded().join('\n')));
        const QString page = methodsText(window);
        QVERIFY2(page.contains("CSU (HEC-18)") && page.contains("Sheppard-Melville (FDOT"), qPrintable(page));
        // The example: y1 12.4 ft, V1 8.2 fps, a 5 ft, L 30 ft, aligned,
        // K1 = 1 (round), D50 0.009 ft; the CSU depth of its report.
        const scour::SheppardMelvilleResult sm
            = scour::sheppardMelville(12.4, 8.2, 5, 30, 0, scour::PierNose::Round, 0.009);
        QVERIFY(sm.applies);
        QCOMPARE(
            wordsAfter(page, "  Nose shape taken for Sheppard-Melville"), QStringList({ "round", "(or", "circular)" }));
        const QStringList depths = wordsAfter(page, "  Local scour depth ys (ft)");
        QCOMPARE(depths.size(), 2);
        QCOMPARE(depths[0], QString("10.307"));
        // The page prints three decimals, so the computed depth is rounded to match: 10.2346
        // becomes 10.235.
        QCOMPARE(depths[1].toDouble(), std::round(sm.ys * 1000) / 1000);
        QCOMPARE(wordsAfter(page, "  Effective width a* = Ksf aproj (ft)"), QStringList("5.000"));

        type(window, "Y1Ed", "12.5");
        // Any edit after a run replaces both the Methods text and the output with the same note.
        QCOMPARE(methodsText(window), WindowParts::outdatedResultsNote());
        QCOMPARE(window.outputText(), WindowParts::outdatedResultsNote());
        // Another option is not compared.
        window.findChild<QRadioButton*>("WidePierRB")->setChecked(true);
        type(window, "KsEd", "0.009");
        window.findChild<QAction*>("Run1")->trigger();
        // Only option 1 gets the comparison; for other options the page says so and leaves out the
        // Sheppard-Melville section.
        QVERIFY(methodsText(window).contains("is made for option 1"));
        QVERIFY(!methodsText(window).contains("Sheppard-Melville (FDOT"));
    }

    void computationStopsLeaveTheOutputEmpty()
    {
        TPierForm window;
        open(window, kExamples + "pier-footing.psf");
        window.Run1Click();
        QVERIFY(!window.outputText().isEmpty());
        // The footing top above the footing bottom: the cap is exposed.
        type(window, "yfEd", "2");
        window.Run1Click();
        QCOMPARE(DialogDriver::recorded().filter("Error"),
            QStringList("Error Message: Error! The bottom of footing/pile cap is exposed, use pile group option "
                        "on the project info page"));
        // A stopped run leaves no output text and no report lines, not the report of the earlier
        // run.
        QVERIFY(window.outputText().isEmpty());
        QVERIFY(window.reportLines().empty());
    }

    // Which pages, fields and labels each option shows.
    void optionLayout_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("footingPage");
        QTest::addColumn<bool>("k2");
        // An empty label means KsEd is expected to be hidden in that option.
        QTest::addColumn<QString>("ksLabel"); // empty: hidden
        QTest::addColumn<bool>("pileGroup");
        QTest::newRow("option 1") << "Option1RB" << false << true << "" << false;
        QTest::newRow("option 2") << "Option2RB" << true << false << "84% finer grain size D84 (ft/m):" << false;
        QTest::newRow("option 3 (stored 4)") << "Option3RB" << true << false << "" << true;
        QTest::newRow("wide pier") << "WidePierRB" << false << true
                                   << "Stream bed median grain size D50 (ft/m):" << false;
    }
    void optionLayout()
    {
        QFETCH(QString, button);
        QFETCH(bool, footingPage);
        QFETCH(bool, k2);
        QFETCH(QString, ksLabel);
        QFETCH(bool, pileGroup);
        TPierForm window;
        window.show();
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        QCOMPARE(pages->tabText(0), QString("Project Information"));
        // A click on the radio button only marks the option; ApplyOptionBtn makes the pages and
        // fields follow it.
        window.findChild<QRadioButton*>(button)->click();
        window.findChild<QPushButton*>("ApplyOptionBtn")->click();
        // Tab 2 is the footing page, shown only for the options that have one.
        QCOMPARE(pages->isTabVisible(2), footingPage);
        // isHidden checks the widget's own flag; isVisible would also depend on which tab page is
        // current, and K2Ed may sit on a page that is not shown.
        QCOMPARE(edit(window, "K2Ed")->isHidden() == false, k2);
        QCOMPARE(edit(window, "K2Ed")->isEnabled(), k2);
        QCOMPARE(window.findChild<QLabel*>("Label_K2Ed")->isHidden() == false, k2);
        QCOMPARE(edit(window, "KsEd")->isHidden() == false, !ksLabel.isEmpty());
        if (!ksLabel.isEmpty())
            QCOMPARE(window.findChild<QLabel*>("Label_KsEd")->text(), ksLabel);
        QCOMPARE(window.findChild<QGroupBox*>("FootingGroup")->isHidden() == false, footingPage);
        QCOMPARE(window.findChild<QGroupBox*>("PileGroup")->isHidden() == false, pileGroup);
        // This label text is the same in every option.
        QCOMPARE(
            window.findChild<QLabel*>("Label_NLEd")->text(), QString("Number of pile rows (in pier length direction)"));
    }

    void leavingTheProjectPageAppliesTheOption()
    {
        TPierForm window;
        window.show();
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        QVERIFY(!pages->isTabVisible(2));
        window.findChild<QRadioButton*>("Option2RB")->click();
        // Choosing the option alone does not change the pages; leaving the project page applies
        // it.
        QVERIFY(!pages->isTabVisible(2)); // not before the page is left
        pages->setCurrentIndex(1);
        QVERIFY(pages->isTabVisible(2));
        // Opening a file applies its option (the option clicked is an
        // unsaved change, not kept).
        DialogDriver::setNextAnswer(QMessageBox::No);
        open(window, kExamples + "pier-option1.psf");
        QVERIFY(!pages->isTabVisible(2));
        QVERIFY(window.findChild<QRadioButton*>("Option1RB")->isChecked());
    }

    void changedInputQuestion()
    {
        QTemporaryDir dir;
        // A copy is used so the saves below never change the shipped example.
        QFile::copy(kExamples + "pier-option1.psf", dir.filePath("a.psf"));
        {
            TPierForm window;
            window.show();
            open(window, dir.filePath("a.psf"));
            // A value typed and typed back is no change of the project.
            const QString d50 = edit(window, "D50Ed")->text();
            type(window, "D50Ed", "0.01");
            QVERIFY(window.inputModified());
            // Typing the old value back removes the change, so closing asks nothing.
            type(window, "D50Ed", d50);
            window.close();
            QVERIFY(DialogDriver::recorded().filter("Confirm").isEmpty());
            // The window is shown again after each close so the next close goes through the same
            // question.
            window.show();
            type(window, "Y1Ed", "13");
            DialogDriver::setNextAnswer(QMessageBox::No);
            window.close();
            // The question names the file and asks whether to save it.
            QCOMPARE(DialogDriver::recorded().filter("Confirm"),
                QStringList("Confirm: " + dir.filePath("a.psf") + " has changed, save?"));
            // The question clears the marks: closing again asks nothing.
            window.show();
            window.close();
            // After the question, whatever the answer, the marks are cleared, so the count of
            // questions stays at one.
            QCOMPARE(DialogDriver::recorded().filter("Confirm").size(), 1);
            // A changed unit option of a named project asks too; Yes saves.
            window.findChild<QRadioButton*>("MetricRB")->setChecked(true);
            // Yes to the question raised by New saves the project with the metric option.
            DialogDriver::setNextAnswer(QMessageBox::Yes);
            window.New1Click();
            QCOMPARE(DialogDriver::recorded().filter("Confirm").size(), 2);
        }
        // Only after the window is destroyed at the end of the block is the saved file read; its
        // sixth line now holds the changed unit option.
        QCOMPARE(fileText(dir.filePath("a.psf")).split("\r\n")[5], QString(" 1  2  0    0"));
    }

    void newEmptiesEveryField()
    {
        TPierForm window;
        // Before any file is opened these two factor fields have defaults; the loop after New
        // shows that New empties them too.
        QCOMPARE(edit(window, "K1fEd")->text(), QString("1.1"));
        QCOMPARE(edit(window, "KaEd")->text(), QString("1"));
        open(window, kExamples + "pier-pile-group.psf");
        window.Run1Click();
        window.New1Click();
        for (QLineEdit* e : window.findChildren<QLineEdit*>())
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        QVERIFY(window.outputText().isEmpty());
        QCOMPARE(window.windowTitle(), QString("Pier: NONAME"));
        // New puts the file that was open into the history, which then holds only that entry.
        QCOMPARE(historyMenu(window), QStringList("&1 " + kExamples + "pier-pile-group.psf"));
        // The option stays.
        QVERIFY(window.findChild<QRadioButton*>("Option3RB")->isChecked());
    }

    void fileErrors()
    {
        QTemporaryDir dir;
        TPierForm window;
        open(window, kExamples + "pier-wide.psf");
        // The open dialog does not take a name that is not there.
        open(window, dir.filePath("missing.psf"));
        // A name that does not exist is refused by the open dialog, so the window keeps the
        // wide-pier project.
        QCOMPARE(DialogDriver::recorded().last(), "Refused: " + dir.filePath("missing.psf"));
        QFile bad(dir.filePath("bad.psf"));
        bad.open(QIODevice::WriteOnly);
        // A first line that is not the pier header makes the file one of the wrong kind.
        bad.write("KORVALDIN:V033004\r\n");
        bad.close();
        open(window, dir.filePath("bad.psf"));
        // The message names the file of the wrong kind.
        QCOMPARE(DialogDriver::recorded().filter("Error Message"),
            QStringList({ "Error Message: " + dir.filePath("bad.psf") + ": Not a PIER SCOUR file" }));
        // The fields stay as they were.
        QCOMPARE(edit(window, "PRNameEd")->text(), QString("US 2 over Big Sand River"));
    }

    void recentFiles()
    {
        QTemporaryDir dir;
        QStringList files;
        // Eight copies of one example, named p1.psf to p8.psf.
        for (int i = 1; i <= 8; ++i) {
            files << dir.filePath(QString("p%1.psf").arg(i));
            QFile::copy(kExamples + "pier-option1.psf", files.last());
        }
        {
            TPierForm window;
            // Each open moves the file that was current into the history, newest first.
            for (const QString& f : files)
                open(window, f);
            // Newest first, at most six, never the current file.
            const QStringList menu = historyMenu(window);
            // After the eighth open p8 is current and the history keeps six of the other seven: p7
            // (files[6]) down to p2 (files[1]); p1 has fallen off.
            QCOMPARE(menu.size(), 6);
            QCOMPARE(menu.first(), "&1 " + files[6]);
            QCOMPARE(menu.last(), "&6 " + files[1]);
            QVERIFY(menu.filter(files[7]).isEmpty());
            // The items stand between the separator after "&print" and the one before "E&xit".
            QStringList order;
            for (QAction* a : window.findChild<QMenu*>("File1")->actions())
                order << (a->isSeparator() ? "-" : a->objectName());
            QCOMPARE(order,
                (QStringList { "New1", "Open1", "Save1", "Saveas1", "-", "Print1", "-", "History1", "History2",
                    "History3", "History4", "History5", "History6", "-", "Exit1" }));
            // Entry 2 counts from zero, so it is the third item, p5 (files[4]); p8, the file just
            // left, becomes the first item.
            window.openHistoryEntry(2);
            QCOMPARE(window.fileName(), files[4]);
            QCOMPARE(historyMenu(window).first(), "&1 " + files[7]);
        }
        // Destroying the window saves the list in HISTORY2.HST, the current file first.
        const QStringList saved
            = fileText(QDir(configFolder()).filePath("HISTORY2.HST")).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(saved.first(), files[4]);
        TPierForm again;
        // A new window reads that file, so its first history item is p5.
        QCOMPARE(historyMenu(again).first(), "&1 " + files[4]);
    }

    void debrisNoteAndHelp()
    {
        TPierForm window;
        window.show();
        window.findChild<QPushButton*>("DebrisBtn")->click();
        auto* note = window.findChild<TDebrisForm*>("DebrisForm");
        // The debris note opens as a window of its own that is not modal, so the pier window stays
        // usable beside it.
        QVERIFY(note && note->isVisible() && !note->isModal());
        QCOMPARE(note->windowTitle(), QString("Debris Note"));
        QVERIFY(note->findChild<QLabel*>("NoteLabel")
                    ->text()
                    .startsWith("Piers subject to significant accumulation of debris.\n\nSpecial design procedures"));
        note->findChild<QPushButton*>("OKBtn")->click();
        // OK hides the note; it is not checked here whether it is destroyed.
        QVERIFY(!note->isVisible());

        window.findChild<QAction*>("Content1")->trigger();
        // Each help menu action shows its own topic, and Help::lastShown records the one asked
        // for.
        QCOMPARE(Help::lastShown(), QString("topic:IDH_3000"));
        window.findChild<QAction*>("Howtousehelp1")->trigger();
        QCOMPARE(Help::lastShown(), QString("topic:IDH_4008"));
        // Every input field has a hint and its own help page.
        for (QLineEdit* e : window.findChildren<QLineEdit*>()) {
            // Each field's status tip must begin with '|', and each field's help context must be
            // one the help system knows.
            QVERIFY2(e->statusTip().startsWith('|'), qPrintable(e->objectName()));
            QVERIFY2(Help::hasContext(Help::contextOf(e)), qPrintable(e->objectName()));
        }
        // The help viewer is closed so it does not stay open after this test ends.
        Help::closeViewer();
    }
};

// Creates the application and runs each private slot in turn; the moc file included below supplies
// the slot metadata.
QTEST_MAIN(PierWindowTest)
#include "PierWindowTest.moc"
