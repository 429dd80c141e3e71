// The abutment and culvert windows driven by their control names, headless.

#include "DialogDriver.h"
#include "forms/ProgramPlaces.h"
#include "launcher/ScourForm.h"
#include "scour/CulvertMainForm.h"
#include "scour/ProjectFields.h"
#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/ScourMainForm.h"
#include "scour/engine/Engine.h"
#include "scour/engine/Report.h"
#include "shell/MessageBox.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTextEdit>

namespace {

const QString kExamples = QStringLiteral(SCOUR_SOURCE_DIR "/examples/");

QString fileBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll());
}

void trigger(QWidget& window, const char* action)
{
    auto* a = window.findChild<QAction*>(action);
    QVERIFY2(a, action);
    a->trigger();
}

// Replaces a field's text as a user does.
void type(QWidget& window, const char* field, const QString& text)
{
    auto* edit = window.findChild<QLineEdit*>(field);
    QVERIFY2(edit, field);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Replaces a field's text and leaves the field (Return).
void enter(QWidget& window, const char* field, const QString& text)
{
    type(window, field, text);
    QTest::keyClick(window.findChild<QLineEdit*>(field), Qt::Key_Return);
}

QString text(QWidget& window, const char* field)
{
    return window.findChild<QLineEdit*>(field)->text();
}

QString cell(QWidget& window, const char* grid, int row, int col)
{
    auto* model = window.findChild<QTableView*>(grid)->model();
    return model->index(row, col).data().toString();
}

} // namespace

class ScourWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(configFolder()).removeRecursively();
    }
    void init() { DialogDriver::start(); }
    void cleanup() { DialogDriver::stop(); }

    void openRunShowsTheReportOfTheCore()
    {
        TScourMainForm window;
        DialogDriver::setNextFileName(kExamples + "abutment-english.scf");
        window.Open1Click();
        QCOMPARE(window.windowTitle(), "Abutment: " + kExamples + "abutment-english.scf");
        QCOMPARE(window.findChild<QLineEdit*>("PRNameEd")->text(), QString("Route 9 over Cedar Run"));
        window.Run1Click();
        QVERIFY2(!DialogDriver::recorded().join("\n").contains("Error Message"),
            qPrintable(DialogDriver::recorded().join("\n")));

        // The same lines as the core writes (the time stamp aside).
        const auto text
            = scour::loadProject((kExamples + "abutment-english.scf").toStdString(), scour::WindowKind::Abutment);
        const auto data = scour::readProject(text, scour::WindowKind::Abutment);
        const auto results = scour::computeScour(data, scour::WindowKind::Abutment);
        const auto report = scour::writeScourReport(text, data, results, scour::WindowKind::Abutment, "T");
        const QStringList shown = window.reportText().split('\n');
        const QStringList expected = QString::fromStdString(report.text()).split('\n');
        QCOMPARE(shown.size(), expected.size());
        for (int i = 0; i < shown.size(); ++i)
            if (!expected[i].contains("Time stamp"))
                QCOMPARE(shown[i], expected[i]);

        // Highlighted lines are red and bold on the Output page.
        auto* output = window.findChild<QTextEdit*>("RichEdit1");
        QVERIFY(output->isVisible()
            || window.findChild<QTabWidget*>("PageControl1")->currentWidget() == output->parentWidget());
        int red = 0;
        for (QTextBlock b = output->document()->begin(); b.isValid(); b = b.next()) {
            const auto fmt = b.begin().fragment().charFormat();
            if (fmt.foreground().color() == Qt::red) {
                QCOMPARE(fmt.fontWeight(), int(QFont::Bold));
                ++red;
            }
        }
        int expectedRed = 0;
        for (bool r : report.red)
            expectedRed += r ? 1 : 0;
        QVERIFY(expectedRed > 0);
        QCOMPARE(red, expectedRed);
    }

    void inputErrorShowsTheReadersMessage()
    {
        TScourMainForm window;
        DialogDriver::setNextFileName(kExamples + "abutment-english.scf");
        window.Open1Click();
        auto* q = window.findChild<QLineEdit*>("QLEd");
        q->setText("12x");
        window.Run1Click();
        QCOMPARE(DialogDriver::recorded().last(),
            QString("Error Message: Error in input: Approach left overbank discharge"));
        QVERIFY(window.reportText().isEmpty());
    }

    // A scour depth no river can have: Run reports it and warns, Draw > Scour
    // Results says why it draws nothing.
    void scourBeyondPhysicalMeaningIsWarnedAndNotDrawn()
    {
        TScourMainForm window;
        DialogDriver::setNextFileName(SCOUR_TEST_DATA "/engine/absurd-live-bed.scf");
        window.findChild<QAction*>("Open1")->trigger();
        DialogDriver::recorded().clear();
        window.findChild<QAction*>("Run1")->trigger();
        QCOMPARE(DialogDriver::recorded(),
            QStringList(
                "Warning: Scour deeper than 1000 ft or 100 times the flow depth is beyond any physical meaning: "
                "check the input.\ncontraction scour depth of the channel 3407.14 ft (flow depth 9 ft)"));
        QVERIFY(window.reportText().trimmed().endsWith(
            "contraction scour depth of the channel 3407.14 ft (flow depth 9 ft)"));
        window.findChild<QAction*>("ScourResults1")->trigger();
        QCOMPARE(DialogDriver::recorded().last(),
            QString("Error Message: The drawing can not be made: the contraction scour depth of the channel 3407.14 ft "
                    "(flow depth 9 ft) is beyond any physical meaning"));
    }

    void saveAndReopenKeepsEveryTextAndByte()
    {
        QTemporaryDir dir;
        TScourMainForm window;
        DialogDriver::setNextFileName(kExamples + "abutment-piers-sections.scf");
        window.Open1Click();
        const auto before = window.projectText();
        const QString copy = dir.filePath("copy"); // no extension: ".scf" is added
        DialogDriver::setNextFileName(copy);
        window.Saveas1Click();
        QCOMPARE(window.fileName(), copy + ".scf");
        QCOMPARE(fileBytes(copy + ".scf"), fileBytes(kExamples + "abutment-piers-sections.scf"));

        window.New1Click();
        QCOMPARE(window.findChild<QLineEdit*>("PRNameEd")->text(), QString());
        QCOMPARE(window.fileName(), QString("NONAME"));
        QCOMPARE(window.history().entries().front(), (copy + ".scf").toStdString());
        window.openHistoryEntry(0);
        QVERIFY(window.projectText() == before);
    }

    // Typed fields, a grid paste and Insert Row are one step each; Undo and
    // Redo walk through them, and "changed?" and the file written follow:
    // the file saved after undoing every step is the file opened.
    void undoAndRedoWalkTheStepsAndTheFileFollows()
    {
        QTemporaryDir dir;
        TScourMainForm window;
        window.show();
        DialogDriver::setNextFileName(kExamples + "abutment-piers-sections.scf");
        trigger(window, "Open1");
        auto* undo = window.findChild<QAction*>("Undo1");
        auto* redo = window.findChild<QAction*>("Redo1");
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        const scour::ScourProjectText opened = window.projectText();
        const QString name = text(window, "PRNameEd");
        const QString discharge = text(window, "QCEd");

        // A value typed and typed back is no change and leaves no step.
        type(window, "PRNameEd", "Other bridge");
        QVERIFY(window.projectChanged());
        type(window, "PRNameEd", name);
        QVERIFY(!window.projectChanged());
        QVERIFY(!undo->isEnabled());

        // Step 1 and 2: two fields typed (each keystroke of a field merges).
        enter(window, "PRNameEd", "Other bridge");
        enter(window, "QCEd", "12345");
        // Step 3: rows pasted into the approach grid at its first row.
        auto* approach = window.findChild<QTableView*>("StringGrid2");
        const QString firstStation = cell(window, "StringGrid2", 0, 1);
        approach->setCurrentIndex(approach->model()->index(0, 1));
        QGuiApplication::clipboard()->setText("1\t101\n2\t102\n");
        approach->findChild<QAction*>("GridPaste")->trigger();
        QCOMPARE(cell(window, "StringGrid2", 1, 2), QString("102"));
        // Step 4: a row inserted.
        const int rows = approach->model()->rowCount();
        window.findChild<QPushButton*>("ApproachInsertRow")->click();
        QCOMPARE(approach->model()->rowCount(), rows + 1);

        const QString base = dir.filePath("base.scf"), edited = dir.filePath("edited.scf");
        DialogDriver::setNextFileName(edited);
        trigger(window, "Saveas1");
        QVERIFY(!window.projectChanged());
        const scour::ScourProjectText all = window.projectText();

        // Ctrl+Z and Ctrl+Shift+Z typed in a field are the window's Undo
        // and Redo: the field's own undo would only add a typing step.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* nameBox = window.findChild<QLineEdit*>("PRNameEd");
        nameBox->setFocus();
        QTest::keyClick(nameBox, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(approach->model()->rowCount(), rows);
        QVERIFY(redo->isEnabled());
        QTest::keyClick(nameBox, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(approach->model()->rowCount(), rows + 1);
        QVERIFY(!window.projectChanged());

        // The grid's own Ctrl+Z takes back the window's last step.
        approach->findChild<QAction*>("GridUndo")->trigger();
        QCOMPARE(approach->model()->rowCount(), rows);
        QVERIFY(window.projectChanged());
        undo->trigger();
        QCOMPARE(cell(window, "StringGrid2", 0, 1), firstStation);
        undo->trigger();
        QCOMPARE(text(window, "QCEd"), discharge);
        QCOMPARE(text(window, "PRNameEd"), QString("Other bridge"));
        undo->trigger();
        QCOMPARE(text(window, "PRNameEd"), name);
        QVERIFY(!undo->isEnabled());
        QVERIFY(window.projectText() == opened);
        QVERIFY(window.projectChanged()); // the file holds the edits
        DialogDriver::setNextFileName(base);
        trigger(window, "Saveas1");
        QCOMPARE(fileBytes(base), fileBytes(kExamples + "abutment-piers-sections.scf"));

        for (int i = 0; i < 4; ++i)
            redo->trigger();
        QVERIFY(!redo->isEnabled());
        QCOMPARE(text(window, "QCEd"), QString("12345"));
        QCOMPARE(approach->model()->rowCount(), rows + 1);
        QVERIFY(window.projectText() == all);
        trigger(window, "Save1");
        QCOMPARE(fileBytes(base), fileBytes(edited));

        // Open starts a fresh history.
        DialogDriver::setNextAnswer(QMessageBox::No);
        DialogDriver::setNextFileName(kExamples + "abutment-english.scf");
        undo->trigger();
        trigger(window, "Open1");
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    }

    // After a run, an edit makes the results of the earlier input
    // outdated: the Output and Methods pages say so, and Print and "Save
    // output to file" ask to run first (No does nothing).
    void outdatedResultsAreNotPrintedOrSaved()
    {
        QTemporaryDir dir;
        TScourMainForm window;
        window.show();
        DialogDriver::setNextFileName(kExamples + "abutment-english.scf");
        trigger(window, "Open1");
        trigger(window, "Run1");
        QVERIFY(window.resultsCurrent());
        const QString report = window.reportText();
        enter(window, "QCEd", "20000");
        QVERIFY(!window.resultsCurrent());
        for (const char* page : { "RichEdit1", "MethodsEdit" })
            QVERIFY(window.findChild<QTextEdit*>(page)->toPlainText().startsWith("The input has changed"));

        const QString ask = "Confirm: The input has changed since the last Run. Run now?";
        for (const char* command : { "Print1", "Saveoutputtofile1" }) {
            DialogDriver::recorded().clear();
            DialogDriver::setNextAnswer(QMessageBox::No);
            trigger(window, command);
            QCOMPARE(DialogDriver::recorded(), QStringList { ask });
        }
        QVERIFY(!window.resultsCurrent());

        // Yes runs, then saves the new report.
        DialogDriver::recorded().clear();
        DialogDriver::setNextAnswer(QMessageBox::Yes);
        DialogDriver::setNextFileName(dir.filePath("report.rtf"));
        trigger(window, "Saveoutputtofile1");
        QCOMPARE(DialogDriver::recorded().first(), ask);
        QVERIFY(window.resultsCurrent());
        QVERIFY(window.reportText() != report);
        QVERIFY(QFileInfo::exists(dir.filePath("report.rtf")));
        // Undo is an edit too: the results are outdated again.
        trigger(window, "Undo1");
        QCOMPARE(text(window, "QCEd"),
            QString::fromStdString(
                scour::loadProject((kExamples + "abutment-english.scf").toStdString(), scour::WindowKind::Abutment)
                    .Q1.channel()));
        QVERIFY(!window.resultsCurrent());
    }

    void missingFileAndChangedPrompt()
    {
        QTemporaryDir dir;
        TScourMainForm window;
        // The open dialog does not take a name that is not there, with or
        // without the extension.
        DialogDriver::setNextFileName(dir.filePath("nothing"));
        window.Open1Click();
        QCOMPARE(DialogDriver::recorded().last(), "Refused: " + dir.filePath("nothing"));
        QCOMPARE(window.fileName(), QString("NONAME"));

        QTest::keyClicks(window.findChild<QLineEdit*>("PRNameEd"), "Bridge");
        QVERIFY(window.projectChanged());
        DialogDriver::setNextAnswer(QMessageBox::No);
        window.New1Click();
        QVERIFY(DialogDriver::recorded().contains("Confirm: NONAME has changed, save?"));
        QVERIFY(!window.projectChanged());
    }

    // File > New starts afresh: every field, every grid and the bank
    // stations and Manning n of the Actual Sections page are emptied; the
    // switches and the combo boxes keep their choices.
    void newEmptiesEveryFieldGridAndBankStation()
    {
        TScourMainForm window;
        window.show();
        DialogDriver::setNextFileName(kExamples + "abutment-piers-sections.scf");
        trigger(window, "Open1");
        QCOMPARE(window.findChild<QLineEdit*>("LeftAPtEd")->text(), QString("250"));
        trigger(window, "Run1");
        QVERIFY(!window.reportText().isEmpty());
        enter(window, "PRNameEd", "Edited");
        DialogDriver::setNextAnswer(QMessageBox::No);
        trigger(window, "New1");
        // Nothing of the opened project is left: not its report, not its
        // history (Undo would bring its fields back).
        QVERIFY(window.reportText().isEmpty());
        QVERIFY(window.findChild<QTextEdit*>("RichEdit1")->toPlainText().isEmpty());
        QVERIFY(!window.findChild<QAction*>("Undo1")->isEnabled());
        QVERIFY(!window.projectChanged());
        scour::ScourProjectText fresh = window.projectText();
        scour::clearProjectText(fresh);
        QVERIFY(window.projectText() == fresh);
        for (const auto& field : scour::projectFields())
            if (field.control != scour::FieldControl::ComboBox)
                if (auto* edit = window.findChild<QLineEdit*>(QString::fromStdString(field.controlName)))
                    QVERIFY2(edit->text().isEmpty(), field.controlName.c_str());
        for (const char* grid : { "StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4" }) {
            const QAbstractItemModel* model = window.findChild<QTableView*>(grid)->model();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int col = 1; col < model->columnCount(); ++col)
                    QVERIFY2(model->index(row, col).data().toString().isEmpty(), grid);
        }
        QVERIFY(window.findChild<QCheckBox*>("CheckBox1")->isChecked()); // shear stresses given
        QCOMPARE(window.findChild<QComboBox*>("MigrateEd")->currentText(), QString("No"));
    }

    // An embankment angle of 0 (HEC-RAS's "no skew") would make Ke, and with
    // it the abutment scour, 0: Run and Save refuse it, and any angle of 180
    // or more, naming the field, the value and the rule. Both windows.
    void embankmentAngleOfZeroIsRefused()
    {
        const QString rule = " degrees: the angle between the embankment and the flow must be above 0 and below "
                             "180; 90 is perpendicular to the flow)";
        QTemporaryDir dir;
        TScourMainForm abutment;
        TCulvertMainForm culvert;
        const struct {
            TScourMainForm* window;
            QString example;
            const char* field;
            QString value;
            QString message;
        } cases[] = {
            { &abutment, "abutment-english.scf", "SkewLEd", "0", "Left embankment angle (0" + rule },
            { &culvert, "culvert-rectangular.csf", "SkewREd", "180", "Right embankment angle (180" + rule },
        };
        for (const auto& c : cases) {
            const QString mine = dir.filePath(c.example);
            QFile::copy(kExamples + c.example, mine);
            QFile::setPermissions(mine, QFile::ReadOwner | QFile::WriteOwner);
            c.window->show();
            DialogDriver::setNextFileName(mine);
            trigger(*c.window, "Open1");
            type(*c.window, c.field, c.value);
            for (const char* command : { "Run1", "Save1" }) {
                DialogDriver::recorded().clear();
                trigger(*c.window, command);
                QCOMPARE(DialogDriver::recorded(), QStringList("Error Message: Error in input: " + c.message));
            }
            QVERIFY(c.window->reportText().isEmpty());
            QCOMPARE(fileBytes(mine), fileBytes(kExamples + c.example));
        }
    }

    void visibilityFollowsTheOptions()
    {
        TScourMainForm window;
        window.show();
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        auto* tc = window.findChild<QLineEdit*>("TcLEd");
        auto* shear = window.findChild<QCheckBox*>("CheckBox1");
        pages->setCurrentIndex(1);
        QVERIFY(tc->isHidden());
        pages->setCurrentIndex(0);
        shear->setChecked(true);
        pages->setCurrentIndex(1);
        QVERIFY(!tc->isHidden());
        QVERIFY(!window.findChild<QLineEdit*>("X1LEd")->isHidden());
    }

    void culvertDifferencesAndSharedResults()
    {
        // The two windows as the launcher makes them, sharing its engine state.
        TScourForm launcher;
        auto& abutment = *static_cast<TScourMainForm*>(launcher.moduleWindow(ModuleWindow::Abutment));
        auto& culvert = *static_cast<TCulvertMainForm*>(launcher.moduleWindow(ModuleWindow::Culvert));
        QCOMPARE(culvert.windowTitle(), QString("Bottomless Culvert: NONAME"));
        auto* pages = culvert.findChild<QTabWidget*>("PageControl1");
        QVERIFY(!pages->isTabVisible(pages->indexOf(culvert.findChild<QWidget*>("TabSheet7"))));
        QVERIFY(culvert.findChild<QLineEdit*>("X1LEd")->isHidden());
        QCOMPARE(culvert.findChild<QComboBox*>("ComboBox4")->currentText(), QString("Rectangular"));

        DialogDriver::setNextFileName(kExamples + "culvert-rectangular.csf");
        culvert.Open1Click();
        culvert.Run1Click();
        QVERIFY(!culvert.reportText().isEmpty());
        DialogDriver::setNextFileName(kExamples + "abutment-english.scf");
        abutment.Open1Click();
        abutment.Run1Click();
        // The culvert's results were replaced by the abutment run.
        culvert.findChild<QAction*>("ScourResults1")->trigger();
        QCOMPARE(DialogDriver::recorded().last(), QString("Warning: The scour data is overriden, Please run again"));
    }
};

QTEST_MAIN(ScourWindowTest)
#include "ScourWindowTest.moc"
