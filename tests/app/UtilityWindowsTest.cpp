// The riprap windows, the critical velocity calculator and the rock scour
// window driven by their control names, headless.

#include "DialogDriver.h"
#include "launcher/ScourForm.h"
#include "printing/PagePrinter.h"
#include "printing/PreviewForm.h"
#include "printing/PreviewPlace.h"
#include "printing/ReportPrinting.h"
#include "shell/MessageBox.h"
#include "utilities/AbutRipForm.h"
#include "utilities/CriticalVelocityCalculator.h"
#include "utilities/GougeForm.h"
#include "utilities/JsForm.h"
#include "utilities/PierRipForm.h"
#include "utilities/Riprap.h"
#include "utilities/RiprapImport.h"
#include "utilities/RockMainForm.h"
#include "utilities/RockScourFile.h"
#include "utilities/RockTables.h"
#include "utilities/VcForm.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

namespace {

// Both roots are string-literal macros ending in a slash, so the test appends bare file names to
// them.
const QString kExamples = QStringLiteral(SCOUR_SOURCE_DIR "/examples/");
const QString kData = QStringLiteral(SCOUR_TEST_DATA "/utilities/");

// Reads the whole file as UTF-8 so that saved files and golden reports can be compared as text.
QString fileText(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Looks up a line edit by object name anywhere under w and returns its current text.
QString text(QWidget& w, const char* name)
{
    return w.findChild<QLineEdit*>(name)->text();
}

// The box is cleared and the value is sent as real key events. The window therefore sees typed
// edits, which clear shown results and are recorded as one undo step per field.
void type(QWidget& w, const char* name, const QString& value)
{
    QLineEdit* e = w.findChild<QLineEdit*>(name);
    e->clear();
    QTest::keyClicks(e, value);
}

// Clicks the window's Compute button, which is looked up by its object name.
void compute(QWidget& w)
{
    w.findChild<QPushButton*>("ComputeBtn")->click();
}

// Triggers an action by object name, for example "Undo1", "Redo1" or "Print1".
void trigger(QWidget& w, const char* action)
{
    w.findChild<QAction*>(action)->trigger();
}

// What the preview's pages hold: each placed text with its font and box.
QStringList printedPages(TPreviewPlace& place)
{
    // Each placed text becomes one line "page|text|font|x,y,w,h". For example, text "A" on page 1
    // gives "1|A|" followed by the font string and the box, so comparing two lists catches any
    // change of text, font or position.
    TPagePrinter* printer = place.form()->pagePrinter();
    QStringList pages;
    for (int page = 1; page <= printer->pageCount(); ++page)
        for (const PrintedText& t : printer->pageTexts(page))
            pages << QString("%1|%2|%3|%4,%5,%6,%7")
                         .arg(page)
                         .arg(t.text, t.font.toString())
                         .arg(t.box.x())
                         .arg(t.box.y())
                         .arg(t.box.width())
                         .arg(t.box.height());
    return pages;
}

} // namespace

class UtilityWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Unlike initTestCase, init and cleanup run around each test function and each data row, so
    // every test starts with an empty list of recorded dialogs.
    void init() { DialogDriver::start(); }
    void cleanup() { DialogDriver::stop(); }

    void launcherOpensEachUtilityWindowOnce()
    {
        TScourForm launcher;
        const std::pair<ModuleWindow, const char*> windows[] = { { ModuleWindow::AbutmentRiprap, "TAbutRipForm" },
            { ModuleWindow::PierRiprap, "TPierRipForm" }, { ModuleWindow::CriticalVelocity, "TVcForm" },
            { ModuleWindow::RockScour, "TRockMainForm" }, { ModuleWindow::Pier, "TPierForm" } };
        // Opening a kind twice must return the same pointer. inherits() checks the class name
        // through Qt's meta-object data.
        for (const auto& [which, className] : windows) {
            QWidget* w = launcher.openModule(which);
            QVERIFY2(w->inherits(className), className);
            QCOMPARE(launcher.openModule(which), w);
        }
        QCOMPARE(launcher.existingWindow(ModuleWindow::PierRiprap)->windowTitle(), QString("Design Riprap at Pier"));
        QCOMPARE(launcher.existingWindow(ModuleWindow::CriticalVelocity)->windowTitle(), QString("Critical velocity"));
        QCOMPARE(launcher.existingWindow(ModuleWindow::RockScour)->windowTitle(), QString("Rock Scour"));
        launcher.close();
    }

    // ---- critical velocity ----

    void criticalVelocityEqualsTheCore_data()
    {
        // Each row gives the flow depth and D50 as typed text, plus whether the metric unit button
        // is chosen.
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("d50");
        QTest::addColumn<bool>("metric");
        QTest::newRow("coarse bound") << "10"
                                      << "0.1" << false;
        QTest::newRow("fine bound") << "4"
                                    << "0.001" << false;
        QTest::newRow("middle range") << "6.5"
                                      << "0.01" << false;
        QTest::newRow("metric") << "1"
                                << "0.05" << true;
    }
    // The window's result must equal, character for character, what the core function gives for
    // the same typed text and units, so the window passes the text through and shows the core's
    // string unchanged.
    void criticalVelocityEqualsTheCore()
    {
        QFETCH(QString, y);
        QFETCH(QString, d50);
        QFETCH(bool, metric);
        TVcForm window;
        type(window, "yEd", y);
        type(window, "D50Ed", d50);
        window.findChild<QRadioButton*>(metric ? "MetricRB" : "EnglishRB")->setChecked(true);
        // Enter in an input box computes.
        QTest::keyClick(window.findChild<QLineEdit*>("D50Ed"), Qt::Key_Return);
        // The aggregate takes depth, D50 and units in that order, mirroring the boxes typed above.
        scour::VcInputText input { y.toStdString(), d50.toStdString(),
            metric ? scour::UnitOption::Metric : scour::UnitOption::English };
        QCOMPARE(text(window, "VCEd"), QString::fromStdString(scour::ComputeCriticalVelocity(input).VCEd));
        QVERIFY(!text(window, "VCEd").isEmpty());
        QVERIFY(window.findChild<QLineEdit*>("VCEd")->isReadOnly());
        // A valid computation must raise no dialog at all.
        QVERIFY(DialogDriver::recorded().isEmpty());
    }

    // The velocity shown belongs to the inputs beside it: any change of an
    // input or of the units takes it away, and a Compute that stops shows
    // none.
    void criticalVelocityGoesWithItsInputs()
    {
        TVcForm window;
        type(window, "yEd", "10");
        type(window, "D50Ed", "0.1");
        compute(window);
        QVERIFY(!text(window, "VCEd").isEmpty());
        type(window, "yEd", "12");
        // Typing a new depth empties the result at once, before any Compute is made.
        QCOMPARE(text(window, "VCEd"), QString());
        compute(window);
        QVERIFY(!text(window, "VCEd").isEmpty());
        window.findChild<QRadioButton*>("MetricRB")->setChecked(true);
        // Switching units also empties the result, even though no box was typed.
        QCOMPARE(text(window, "VCEd"), QString());
        window.findChild<QRadioButton*>("EnglishRB")->setChecked(true);
        type(window, "yEd", "10");
        compute(window);
        type(window, "D50Ed", "");
        compute(window);
        type(window, "D50Ed", "0.1");
        type(window, "yEd", "-2");
        compute(window);
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Error Message: Input error!\nMedian particle size D50",
                "Error Message: Input error!\nFlow depth (-2 ft: it must be above 0 and at most 1000 ft)" }));
        // After the failing Compute, the box must not still show the result of the earlier, valid
        // inputs.
        QCOMPARE(text(window, "VCEd"), QString());
    }

    // ---- riprap at a pier ----

    void pierRiprap()
    {
        TPierRipForm window;
        // The specific gravity box starts filled with 2.65, so only the velocity needs typing for
        // a first result.
        QCOMPARE(text(window, "SsEd"), QString("2.65"));
        type(window, "VEd", "3");
        window.findChild<QComboBox*>("ComboBox1")->setCurrentText("rectangular nose");
        window.findChild<QRadioButton*>("MetricRB")->setChecked(true);
        QTest::keyClick(window.findChild<QLineEdit*>("VEd"), Qt::Key_Return); // Enter computes
        // Velocity, nose shape and specific gravity are given as the same texts the window holds,
        // with metric units.
        scour::PierRipText input { "3", "rectangular nose", "2.65", scour::UnitOption::Metric };
        QCOMPARE(text(window, "RipDEd"), QString::fromStdString(scour::ComputePierRiprap(input).RipDEd));

        // "Sharp" must be refused with the nose-shape message. The second Compute reports only the
        // specific gravity, which shows that "Round-nose" is accepted as a shape.
        window.findChild<QComboBox*>("ComboBox1")->setCurrentText("Sharp");
        compute(window);
        window.findChild<QComboBox*>("ComboBox1")->setCurrentText("Round-nose");
        type(window, "SsEd", "two");
        compute(window);
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Error Message: Input data error!\nPier nose shape",
                "Error Message: Input data error!\nSpecific gravity of the rock" }));
        // A Compute that stops leaves no size of the inputs before.
        QCOMPARE(text(window, "RipDEd"), QString());
    }

    // ---- riprap at an abutment or culvert ----

    void abutmentRiprapEqualsTheCore()
    {
        TAbutRipForm window;
        scour::AbutRipText input;
        // Pointers to members pair each control name with its field of AbutRipText, so one loop
        // types a value into the window and stores it in the core input. values[] must follow the
        // same order; both hold 11 entries.
        const std::pair<const char*, std::string scour::AbutRipText::*> typed[]
            = { { "d0DSLEd", &scour::AbutRipText::d0DSLEd }, { "d0DSCEd", &scour::AbutRipText::d0DSCEd },
                  { "d0DSREd", &scour::AbutRipText::d0DSREd }, { "QLEd", &scour::AbutRipText::QLEd },
                  { "QCEd", &scour::AbutRipText::QCEd }, { "QREd", &scour::AbutRipText::QREd },
                  { "WBLEd", &scour::AbutRipText::WBLEd }, { "WBCEd", &scour::AbutRipText::WBCEd },
                  { "WBREd", &scour::AbutRipText::WBREd }, { "SetbackLEd", &scour::AbutRipText::SetbackLEd },
                  { "SetbackREd", &scour::AbutRipText::SetbackREd } };
        const char* values[] = { "3", "8", "2.5", "900", "6000", "700", "32", "120", "48", "20", "0" };
        for (size_t i = 0; i < std::size(typed); ++i) {
            type(window, typed[i].first, values[i]);
            // `.*` applies the pointer to member, writing into the field of input that matches the
            // control just typed.
            input.*typed[i].second = values[i];
        }
        window.findChild<QComboBox*>("ComboBox5")->setCurrentText("Spill-through");
        input.ComboBox5 = "Spill-through";
        compute(window);
        QVERIFY2(DialogDriver::recorded().isEmpty(), qPrintable(DialogDriver::recorded().join('\n')));

        // shown lists pairs of control name and text. Every pair must match the window's box of
        // that name, and the list must not be empty, or the loop would check nothing.
        const auto results = scour::ComputeAbutmentRiprap(input);
        QVERIFY(!results.shown.empty());
        for (const auto& [name, value] : results.shown)
            QCOMPARE(text(window, name.c_str()), QString::fromStdString(value));
        QVERIFY(window.findChild<QLineEdit*>("LRipDEd")->isReadOnly());

        // Enter in an input box computes as the Compute button does.
        type(window, "SsEd", "2.6");
        QTest::keyClick(window.findChild<QLineEdit*>("SsEd"), Qt::Key_Return);
        scour::AbutRipText heavier = input;
        heavier.SsEd = "2.6";
        const auto again = scour::ComputeAbutmentRiprap(heavier);
        QCOMPARE(text(window, "RRipDed"), QString::fromStdString(again.shown.back().second));

        // A zone removed: its old results go with the next Compute.
        type(window, "d0DSLEd", "");
        compute(window);
        for (const char* result : { "VLEd", "DLEd", "FrLEd", "LRipDEd" })
            QVERIFY2(text(window, result).isEmpty(), result);
        QVERIFY(!text(window, "RRipDed").isEmpty());

        // A bad number shows the window's message naming the field; no old
        // result stays beside the inputs.
        type(window, "WBREd", "4 8");
        compute(window);
        QCOMPARE(DialogDriver::recorded(),
            QStringList("Error Message: Error in input data!\nRight overbank top flow width under the bridge"));
        QCOMPARE(text(window, "RRipDed"), QString());
        QCOMPARE(text(window, "FrREd"), QString());

        // New empties every field, sets the specific gravity back and keeps the types.
        window.findChild<QPushButton*>("NewBtn")->click();
        // Only named line edits whose parent is the window itself are checked, so edits nested
        // inside other widgets are skipped. SsEd is excluded because New refills it.
        for (QLineEdit* e : window.findChildren<QLineEdit*>())
            if (e->objectName() != "SsEd" && !e->objectName().isEmpty() && e->parent() == &window)
                QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        QCOMPARE(text(window, "SsEd"), QString("2.65"));
        QCOMPARE(window.findChild<QComboBox*>("ComboBox5")->currentText(), QString("Spill-through"));
    }

    void riprapWindowServesBothModesAndKeepsItsData()
    {
        TScourForm launcher;
        // The launcher opens the shared riprap window in abutment mode, and existingWindow then
        // fetches that window by its kind.
        launcher.openRiprapAtAbutment();
        auto* window = static_cast<TAbutRipForm*>(launcher.existingWindow(ModuleWindow::AbutmentRiprap));
        QVERIFY(window->riprapAtAbutmentMode());
        type(*window, "d0DSLEd", "4.5");
        launcher.openRiprapAtCulvert();
        QCOMPARE(launcher.existingWindow(ModuleWindow::AbutmentRiprap), window);
        QCOMPARE(window->windowTitle(), QString("Culvert Riprap Design"));
        QVERIFY(!window->riprapAtAbutmentMode());
        // Switching modes keeps the typed depth; only the title, the mode and the import filter
        // change.
        QCOMPARE(text(*window, "d0DSLEd"), QString("4.5"));

        // Culvert mode imports .csf files with both walls vertical.
        window->findChild<QComboBox*>("ComboBox4")->setCurrentText("Spill-through");
        DialogDriver::setNextFileName(kData + "import_culvert.csf");
        window->findChild<QPushButton*>("ImportBtn")->click();
        // The driver records the open dialog with the filter in Qt's "name (pattern)" form, built
        // from the window's "name | pattern" import filter.
        QCOMPARE(DialogDriver::recorded(), QStringList("Open: Culvert input file *.csf (*.csf)"));
        scour::AbutRipText expected = window->riprapText();
        QCOMPARE(window->findChild<QComboBox*>("ComboBox4")->currentText(), QString("Vertical"));
        // The core import starts from the same pre-import state as the window and is passed false,
        // since the window is in culvert mode here.
        scour::AbutRipText fromCore;
        fromCore.d0DSLEd = "4.5";
        fromCore.ComboBox4 = "Spill-through";
        scour::ImportProjectValues((kData + "import_culvert.csf").toStdString(), false, fromCore);
        QCOMPARE(QString::fromStdString(expected.WBCEd), QString::fromStdString(fromCore.WBCEd));
        QCOMPARE(QString::fromStdString(expected.d0DSCEd), QString::fromStdString(fromCore.d0DSCEd));
        QCOMPARE(QString::fromStdString(expected.QCEd), QString::fromStdString(fromCore.QCEd));
        // Its overbanks have no width: they are absent, and Compute goes through.
        QCOMPARE(text(*window, "d0DSLEd"), QString());
        QCOMPARE(text(*window, "WBREd"), QString());
        compute(*window);
        // Compute after the import adds no dialog, so the recorded list still holds only the Open
        // line.
        QCOMPARE(DialogDriver::recorded(), QStringList("Open: Culvert input file *.csf (*.csf)"));

        // Abutment mode: .scf files, and a file of another kind is refused
        // (a pier project named as an abutment project).
        launcher.openRiprapAtAbutment();
        DialogDriver::recorded().clear();
        // A pier project is copied under a .scf name, so the refusal must come from the file's
        // content and not from its extension.
        QTemporaryDir dir;
        QFile::copy(kExamples + "pier-option1.psf", dir.filePath("pier.scf"));
        DialogDriver::setNextFileName(dir.filePath("pier.scf"));
        window->findChild<QPushButton*>("ImportBtn")->click();
        // Abutment mode opens with the .scf filter, and the refusal message begins with the full
        // path of the file.
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Open: Scour input file *.scf (*.scf)",
                "Error Message: " + dir.filePath("pier.scf") + ": Not a ABUTMENT/CULVERT SCOUR file" }));
        launcher.close();
    }

    // ---- the calculators' steps ----

    // In each calculator typing a field is one step (its keystrokes
    // together), a unit button another; Undo and Redo of the Edit menu walk
    // them back and forth, the boxes following; a result shown goes at every
    // change of the inputs, an undone one too.
    void calculatorStepsWalkBackAndForth_data()
    {
        // Each row names the window kind, two inputs with the values to type, and the result box
        // to watch.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first"); // input typed first
        QTest::addColumn<QString>("firstValue");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondValue");
        QTest::addColumn<QString>("result");
        QTest::newRow("critical velocity") << "vc"
                                           << "yEd"
                                           << "10"
                                           << "D50Ed"
                                           << "0.1"
                                           << "VCEd";
        QTest::newRow("riprap at a pier") << "pier"
                                          << "VEd"
                                          << "3"
                                          << "SsEd"
                                          << "2.7"
                                          << "RipDEd";
        QTest::newRow("riprap at an abutment") << "abutment"
                                               << "d0DSLEd"
                                               << "3"
                                               << "VLEd"
                                               << "4"
                                               << "LRipDEd";
    }
    void calculatorStepsWalkBackAndForth()
    {
        QFETCH(QString, window);
        QFETCH(QString, first);
        QFETCH(QString, firstValue);
        QFETCH(QString, second);
        QFETCH(QString, secondValue);
        QFETCH(QString, result);
        // The unique_ptr to QWidget holds whichever of the three forms the row picks, and it
        // deletes that form when the test ends.
        std::unique_ptr<QWidget> w;
        if (window == "vc")
            w = std::make_unique<TVcForm>();
        else if (window == "pier")
            w = std::make_unique<TPierRipForm>();
        else
            w = std::make_unique<TAbutRipForm>();
        // The second field's starting text is kept because it may not be empty (the pier window
        // fills SsEd), and Undo must restore exactly that text.
        const QString before = text(*w, qPrintable(second));
        // A fresh window has no steps, so its Undo action starts disabled.
        QVERIFY(!w->findChild<QAction*>("Undo1")->isEnabled());
        type(*w, qPrintable(first), firstValue);
        type(*w, qPrintable(second), secondValue);
        w->findChild<QRadioButton*>("MetricRB")->setChecked(true);
        compute(*w);
        QVERIFY2(DialogDriver::recorded().isEmpty(), qPrintable(DialogDriver::recorded().join('\n')));
        QLineEdit* resultBox = w->findChild<QLineEdit*>(result);
        QVERIFY(resultBox);
        QVERIFY(!resultBox->text().isEmpty());

        // The steps undo in reverse order: the unit button first, then the second field and then
        // the first. The result box empties on the first Undo.
        trigger(*w, "Undo1"); // the unit button
        QVERIFY(w->findChild<QRadioButton*>("EnglishRB")->isChecked());
        QCOMPARE(resultBox->text(), QString());
        // type() sends one key event per character, yet one Undo takes back the whole field, so
        // the keystrokes of one field merge into one step.
        trigger(*w, "Undo1"); // the second field, all its keystrokes
        QCOMPARE(text(*w, qPrintable(second)), before);
        QCOMPARE(text(*w, qPrintable(first)), firstValue);
        trigger(*w, "Undo1");
        QCOMPARE(text(*w, qPrintable(first)), QString());
        // After three Undos the history is empty and Undo is disabled again.
        QVERIFY(!w->findChild<QAction*>("Undo1")->isEnabled());

        trigger(*w, "Redo1");
        trigger(*w, "Redo1");
        trigger(*w, "Redo1");
        // Three Redos replay all three steps, after which Redo is disabled.
        QVERIFY(!w->findChild<QAction*>("Redo1")->isEnabled());
        QCOMPARE(text(*w, qPrintable(first)), firstValue);
        QCOMPARE(text(*w, qPrintable(second)), secondValue);
        QVERIFY(w->findChild<QRadioButton*>("MetricRB")->isChecked());
        compute(*w);
        const QString computed = resultBox->text();
        QVERIFY(!computed.isEmpty());
        // A typed change empties the result; typed back and computed, the
        // same result as before.
        type(*w, qPrintable(first), firstValue + "1");
        QCOMPARE(resultBox->text(), QString());
        trigger(*w, "Undo1");
        QCOMPARE(text(*w, qPrintable(first)), firstValue);
        compute(*w);
        QCOMPARE(resultBox->text(), computed);
        QVERIFY(DialogDriver::recorded().isEmpty());
    }

    // The import of a project into the riprap window is one step: Undo
    // gives back the fields typed before it, Redo the imported ones; New is
    // one step too.
    void riprapImportIsOneStep()
    {
        TAbutRipForm window;
        // The mode is set on the window directly, so the test needs no launcher.
        window.setRiprapAtAbutmentMode(false);
        type(window, "d0DSLEd", "4.5");
        window.findChild<QComboBox*>("ComboBox4")->setCurrentText("Spill-through");
        const scour::AbutRipText typed = window.riprapText();
        QCOMPARE(typed.d0DSLEd, std::string("4.5"));
        QCOMPARE(typed.ComboBox4, std::string("Spill-through"));
        DialogDriver::setNextFileName(kData + "import_culvert.csf");
        window.findChild<QPushButton*>("ImportBtn")->click();
        QCOMPARE(DialogDriver::recorded(), QStringList("Open: Culvert input file *.csf (*.csf)"));
        scour::AbutRipText imported = typed;
        scour::ImportProjectValues((kData + "import_culvert.csf").toStdString(), false, imported);
        // After the import, the window's whole input struct must equal the core import applied to
        // the same starting values.
        QVERIFY(window.riprapText() == imported);
        QCOMPARE(text(window, "QCEd"), QString::fromStdString(imported.QCEd));

        // One Undo takes the window back to the typed state: the depth returns, the imported
        // discharge goes and the wall type reverts.
        trigger(window, "Undo1");
        QVERIFY(window.riprapText() == typed);
        QCOMPARE(text(window, "d0DSLEd"), QString("4.5"));
        QCOMPARE(text(window, "QCEd"), QString());
        QCOMPARE(window.findChild<QComboBox*>("ComboBox4")->currentText(), QString("Spill-through"));
        trigger(window, "Redo1");
        QVERIFY(window.riprapText() == imported);
        QCOMPARE(text(window, "QCEd"), QString::fromStdString(imported.QCEd));
        QCOMPARE(window.findChild<QComboBox*>("ComboBox4")->currentText(), QString("Vertical"));

        // New is one step too, so one Undo brings back the imported values.
        window.findChild<QPushButton*>("NewBtn")->click();
        QCOMPARE(text(window, "QCEd"), QString());
        trigger(window, "Undo1");
        QVERIFY(window.riprapText() == imported);
        // The one Open dialog is the only dialog in the whole test, so Undo, Redo and New raise
        // none here.
        QCOMPARE(DialogDriver::recorded().size(), 1);
    }

    // The rock window prints the last run's report: the pages are those of
    // the output box printed as it stands.
    void rockPrintsItsReport()
    {
        // The test makes its own preview place and passes it to the window, so the pages can be
        // read without a launcher.
        const PreviewPlace place = std::make_shared<TPreviewPlace>();
        TRockMainForm window(place);
        DialogDriver::setNextFileName(kExamples + "rock_scour_abutment.rsf");
        window.Open1Click();
        window.Run1Click();
        trigger(window, "Print1");
        QVERIFY2(DialogDriver::recorded().filter("Error").isEmpty(), qPrintable(DialogDriver::recorded().join('\n')));
        const QStringList printed = printedPages(*place);
        // The report is long: its pages must hold more than 30 placed texts.
        QVERIFY(printed.size() > 30);
        // Printing the output box directly into the same place must give the same list. The
        // equality requires that this print replaces the preview's pages rather than adding to
        // them.
        Printing::printTextBox(nullptr, *place, window.findChild<QTextEdit*>("OutputMemo"), window.fileName());
        QCOMPARE(printed, printedPages(*place));
    }

    // ---- rock scour ----

    void rockScourOpenRunShowsTheCommandLineReport()
    {
        TRockMainForm window;
        // The name is given without an extension, and Open adds ".rsf"; the window title then
        // becomes the full path of that file.
        DialogDriver::setNextFileName(kExamples + "rock_scour_abutment"); // ".rsf" is added
        window.Open1Click();
        QCOMPARE(window.windowTitle(), kExamples + "rock_scour_abutment.rsf");
        QCOMPARE(window.findChild<QComboBox*>("SkewCB")->currentText(), QString::fromUtf8("15: 15\u00b0 skew"));
        window.findChild<QAction*>("Run1")->trigger();
        QVERIFY2(DialogDriver::recorded().filter("Error").isEmpty(), qPrintable(DialogDriver::recorded().join('\n')));
        // Run switches the tab widget to index 3, where the report is shown.
        QCOMPARE(window.findChild<QTabWidget*>("PageControl1")->currentIndex(), 3);
        QString golden = fileText(kData + "rock_scour_abutment_report.txt");
        // The golden file ends with a newline that the output text lacks, so one trailing newline
        // is removed before comparing.
        if (golden.endsWith('\n'))
            golden.chop(1);
        QCOMPARE(window.outputText(), golden);

        // Save as and open again: the same file.
        QTemporaryDir dir;
        DialogDriver::setNextFileName(dir.filePath("copy"));
        // Save As also adds ".rsf", and the written file must match the example text exactly.
        window.Saveas1Click();
        QCOMPARE(window.fileName(), dir.filePath("copy.rsf"));
        QCOMPARE(fileText(dir.filePath("copy.rsf")), fileText(kExamples + "rock_scour_abutment.rsf"));

        window.New1Click();
        QCOMPARE(window.windowTitle(), QString("NONAME"));
        QCOMPARE(text(window, "SFEd"), QString());
        QVERIFY(window.outputText().isEmpty());
        DialogDriver::setNextFileName(dir.filePath("copy.rsf"));
        window.Open1Click();
        // Reopening the saved copy must give the same input struct as the core reading of the
        // original file.
        QCOMPARE(window.rockText(), scour::ReadRockScourFile((kExamples + "rock_scour_abutment.rsf").toStdString()));
    }

    void rockScourInputErrors()
    {
        TRockMainForm window;
        DialogDriver::setNextFileName(kExamples + "rock_scour_abutment.rsf");
        window.Open1Click();
        type(window, "SEd", "slope");
        window.Run1Click();
        QVERIFY(window.outputText().isEmpty());
        // Save with a bad slope records the same input error as Run and leaves the file unchanged.
        // The sixth CRLF-separated line still holds the slope from the example.
        window.Save1Click();
        QCOMPARE(DialogDriver::recorded().filter("Error"),
            QStringList(
                { "Error Message: Input Error: Enegergy slope", "Error Message: Input Error: Enegergy slope" }));
        QCOMPARE(fileText(kExamples + "rock_scour_abutment.rsf").split("\r\n")[5], QString("0.0025"));
        // A pier structure reports its own shape.
        type(window, "SEd", "0.0025");
        window.findChild<QRadioButton*>("PierRB")->setChecked(true);
        window.findChild<QRadioButton*>("CircularRB")->setChecked(true);
        window.Run1Click();
        // After the slope is restored, a circular pier run must report its structure type and
        // shape on consecutive lines.
        QVERIFY(window.outputText().contains("Structure type: Pier\nShape: Circular"));

        // A joint alteration number outside its table stops the run with the field and the reason.
        DialogDriver::recorded().clear();
        type(window, "JaEd", "-1");
        window.findChild<QAction*>("Run1")->trigger();
        QCOMPARE(DialogDriver::recorded(),
            QStringList("Error Message: Input Error: Rock alternation number (-1: it must be from 0.75 to 18)"));
        QVERIFY(window.outputText().isEmpty());
    }

    // A pick is one step of the rock project: Undo and Redo walk it. After
    // an edit the Output page says the input changed, and Print asks to run
    // first (No prints nothing).
    void rockScourStepsAndOutdatedReport()
    {
        TRockMainForm window;
        DialogDriver::setNextFileName(kExamples + "rock_scour_abutment.rsf");
        window.Open1Click();
        window.Run1Click();
        const scour::RockScourText opened
            = scour::ReadRockScourFile((kExamples + "rock_scour_abutment.rsf").toStdString());
        // The handler runs when the dialog with this object name comes up modal. It picks items by
        // index and accepts, so the picked value is written into JaEd.
        DialogDriver::whenDialog("GougeForm", [](QDialog* d) {
            auto* gouge = static_cast<TGougeForm*>(d);
            gouge->gougeBox()->setCurrentIndex(5);
            gouge->separationBox()->setCurrentIndex(2);
            d->accept();
        });
        window.findChild<QPushButton*>("PickJaBtn")->click();
        QCOMPARE(text(window, "JaEd"), QString("13.00"));
        // An edit after a run puts a notice at the start of the output page saying the input has
        // changed.
        QVERIFY(window.outputText().startsWith("The input has changed since the last Run"));
        DialogDriver::recorded().clear();
        // The answer No is queued, so Print's confirmation is the only dialog and nothing is
        // printed.
        DialogDriver::setNextAnswer(QMessageBox::No);
        window.findChild<QAction*>("Print1")->trigger();
        QCOMPARE(
            DialogDriver::recorded(), QStringList { "Confirm: The input has changed since the last Run. Run now?" });

        window.findChild<QAction*>("Undo1")->trigger();
        // Undo gives back the opened file's value, and the whole input struct then equals the file
        // again.
        QCOMPARE(text(window, "JaEd"), QString::fromStdString(opened.JaEd));
        QVERIFY(window.rockText() == opened);
        window.findChild<QAction*>("Redo1")->trigger();
        QCOMPARE(text(window, "JaEd"), QString("13.00"));
        QVERIFY(!(window.rockText() == opened));
        // New starts a fresh history.
        DialogDriver::setNextAnswer(QMessageBox::No);
        window.New1Click();
        QVERIFY(!window.findChild<QAction*>("Undo1")->isEnabled());
    }

    void rockScourPickers()
    {
        TRockMainForm window;
        // The pickers come up modal; the user picks and presses OK.
        DialogDriver::whenDialog("GougeForm", [](QDialog* d) {
            auto* gouge = static_cast<TGougeForm*>(d);
            gouge->gougeBox()->setCurrentIndex(5);
            gouge->separationBox()->setCurrentIndex(2);
            d->accept();
        });
        window.findChild<QPushButton*>("PickJaBtn")->click();
        // The window's value must be the core PickJa text for the same two items, which here is
        // 13.00.
        QCOMPARE(text(window, "JaEd"),
            QString::fromStdString(scour::PickJa(scour::kGougeItems[5], scour::kSeparationItems[2]).text));
        QCOMPARE(text(window, "JaEd"), QString("13.00"));

        DialogDriver::whenDialog("JsForm", [](QDialog* d) {
            auto* js = static_cast<TJsForm*>(d);
            js->dipBox()->setCurrentIndex(10);
            js->ratioBox()->setCurrentIndex(3);
            d->accept();
        });
        window.findChild<QPushButton*>("PickJsBtn")->click();
        QCOMPARE(text(window, "JsEd"), QString("0.90"));

        // The blank item after the 27 dips is outside the table.
        DialogDriver::whenDialog("JsForm", [](QDialog* d) {
            auto* js = static_cast<TJsForm*>(d);
            js->dipBox()->setCurrentIndex(js->dipBox()->count() - 1);
            d->accept();
        });
        window.findChild<QPushButton*>("PickJsBtn")->click();
        QCOMPARE(DialogDriver::recorded(), QStringList("Error Message: Error in input gouge data"));
        QCOMPARE(text(window, "JsEd"), QString("0.90"));
        // After both pickers have been used, the window keeps its picker forms and exposes them
        // through gougeForm() and jsForm().
        QCOMPARE(window.gougeForm()->windowTitle(), QString("Joint Alternate Number Form"));
        QCOMPARE(window.jsForm()->windowTitle(), QString("Relative Ground Structure Number Form"));
    }
};

QTEST_MAIN(UtilityWindowsTest)
#include "UtilityWindowsTest.moc"
