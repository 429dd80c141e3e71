// The launcher and the shared pieces of every module window, driven headless.

#include "DialogDriver.h"
#include "graphics/GPanel.h"
#include "graphics/GraphicPage.h"
#include "launcher/ScourForm.h"
#include "pier/PierForm.h"
#include "printing/PagePrinter.h"
#include "printing/PreviewForm.h"
#include "scour/ScourMainForm.h"
#include "shell/CLEdit.h"
#include "shell/HelpSystem.h"
#include "shell/MessageBox.h"
#include "shell/MyStatusBar.h"
#include "support/Error.h"
#include "utilities/RockMainForm.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    // initTestCase runs once before the first test slot, so the dialog driver started here serves
    // every slot of this class; this class never calls DialogDriver::stop().
    void initTestCase() { DialogDriver::start(); }

    // Only the first click on a module button builds its window. Later clicks show the same object
    // again, and existingWindow looks a window up without creating it.
    void launcherCreatesEachWindowOnce()
    {
        TScourForm launcher;
        QCOMPARE(launcher.windowTitle(), QString("Quenmark Scour Program"));
        QCOMPARE(launcher.findChild<QLabel*>("VersionLabel")->text(), QString("Version 7 Build 1.03, January 6, 2006"));
        // In Qt button text a single & marks a mnemonic, so the doubled && is how the label shows
        // one literal ampersand.
        QCOMPARE(launcher.findChild<QPushButton*>("AbutmentButton")->text(),
            QString("Abutment && Contraction Scour (BRISKEL7)"));

        // existingWindow returns null before any click, which proves it only looks up a window and
        // never creates one.
        QVERIFY(!launcher.existingWindow(ModuleWindow::Pier));
        launcher.findChild<QPushButton*>("PierButton")->click();
        QWidget* pier = launcher.existingWindow(ModuleWindow::Pier);
        QVERIFY(pier && pier->isVisible());
        // The pier window is still read after close(), so this test relies on close() hiding the
        // window rather than deleting it.
        pier->close();
        QVERIFY(!pier->isVisible());
        launcher.findChild<QPushButton*>("PierButton")->click();
        QCOMPARE(launcher.existingWindow(ModuleWindow::Pier), pier);
        QVERIFY(pier->isVisible());

        // Each button is clicked three times. The checks that follow then read the single About
        // and Disclaimer windows by kind through existingWindow.
        for (int i = 0; i < 3; ++i) {
            launcher.findChild<QPushButton*>("DisclaimerButton")->click();
            launcher.findChild<QToolButton*>("AboutPicture")->click();
        }
        QCOMPARE(launcher.existingWindow(ModuleWindow::About)->windowTitle(), QString("About"));
        QCOMPARE(launcher.existingWindow(ModuleWindow::Disclaimer)->windowTitle(), QString("Disclaimer"));
        launcher.close();
    }

    // Every window the launcher opens prints to its one preview, and the
    // abutment window plots there too; the preview goes with the launcher.
    void launcherWindowsShareOnePrintPreview()
    {
        // SCOUR_SOURCE_DIR is a string-literal macro, so the adjacent literal joins it at compile
        // time into one path that ends with a slash.
        const QString examples = QStringLiteral(SCOUR_SOURCE_DIR "/examples/");
        // A QPointer becomes null when its object is destroyed, so it can outlive the launcher's
        // scope and detect at the end that the preview died with the launcher.
        QPointer<TPreviewForm> preview;
        {
            TScourForm launcher;
            // No preview exists until something is printed; previewPlace() holds the place, and
            // existing() returns the preview only once it has been made.
            QVERIFY(!launcher.previewPlace().existing());
            auto* abutment = static_cast<TScourMainForm*>(launcher.openModule(ModuleWindow::Abutment));
            // The abutment window's graphic panel holds a reference to the launcher's own preview
            // place, not a copy, so both print into the same preview.
            QCOMPARE(&abutment->graphicPage()->panel()->previewPlace(), &launcher.previewPlace());
            // Each window opened from the launcher, its example read and run.
            const auto openAndRun = [&]<class Window>(Window*, ModuleWindow which) {
                return [&launcher, which](const QString& file) {
                    auto* w = static_cast<Window*>(launcher.openModule(which));
                    // The file name is queued before Open1Click so that the driver answers that
                    // window's file-open dialog with it.
                    DialogDriver::setNextFileName(file);
                    w->Open1Click();
                    w->Run1Click();
                    return static_cast<QWidget*>(w);
                };
            };
            // Each nullptr is cast only to pick the window class that the returned closure casts
            // to.
            const auto abutmentRun = openAndRun(static_cast<TScourMainForm*>(nullptr), ModuleWindow::Abutment);
            const auto pierRun = openAndRun(static_cast<TPierForm*>(nullptr), ModuleWindow::Pier);
            const auto rockRun = openAndRun(static_cast<TRockMainForm*>(nullptr), ModuleWindow::RockScour);
            // The three closures have different lambda types, so std::function erases them to one
            // signature and they fit in one array.
            const struct {
                std::function<QWidget*(const QString&)> openAndRun;
                const char* file;
            } windows[] = {
                { abutmentRun, "abutment-english.scf" },
                { pierRun, "pier-option1.psf" },
                { rockRun, "rock_scour_abutment.rsf" },
            };
            for (const auto& w : windows) {
                QWidget* window = w.openAndRun(examples + w.file);
                window->findChild<QAction*>("Print1")->trigger();
                // The test fails if any recorded dialog line contains "Error", and it prints every
                // recorded line as the failure message.
                QVERIFY2(DialogDriver::recorded().filter("Error").isEmpty(),
                    qPrintable(DialogDriver::recorded().join('\n')));
                // The first pass captures the preview that the first print creates. Every later
                // pass requires the launcher to hand back that same object.
                if (!preview)
                    preview = launcher.previewPlace().existing();
                QCOMPARE(launcher.previewPlace().existing(), preview.data());
                QVERIFY2(preview->isVisible(), w.file);
                // The first text placed on page 1 must name this pass's example file, which shows
                // the preview now holds this window's print and not the previous one.
                QVERIFY2(preview->pagePrinter()->pageTexts(1).front().text.contains(w.file), w.file);
            }
        }
        // The launcher was destroyed at the end of the block above, and the preview must have been
        // destroyed with it.
        QVERIFY(preview.isNull());
    }

    // The Utilities menu order is checked exactly, and the first two actions must reuse one riprap
    // window, switching its mode, title and import filter.
    void utilitiesMenuOrderAndSharedRiprapWindow()
    {
        TScourForm launcher;
        auto* menu = launcher.findChild<QMenu*>("UtilitiesMenu");
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        QCOMPARE(texts,
            (QStringList { "Riprap at Abutment", "Riprap at Culvert", "Riprap at Pier", "Critical Velocity",
                "Rock Scour", "Bridge Upstream Section" }));

        menu->actions()[0]->trigger();
        QWidget* riprap = launcher.existingWindow(ModuleWindow::AbutmentRiprap);
        QCOMPARE(riprap->windowTitle(), QString("Abutment Riprap Design"));
        // The mode property is 1 in abutment mode and 0 in culvert mode, as the two triggers show.
        QCOMPARE(riprap->property("mode").toInt(), 1);
        QCOMPARE(riprap->property("importFilter").toString(), QString("Scour input file *.scf | *.scf"));
        menu->actions()[1]->trigger();
        // The culvert action reuses the window that the abutment action made rather than making a
        // second one.
        QCOMPARE(launcher.existingWindow(ModuleWindow::AbutmentRiprap), riprap);
        QCOMPARE(riprap->windowTitle(), QString("Culvert Riprap Design"));
        QCOMPARE(riprap->property("mode").toInt(), 0);
        QCOMPARE(riprap->property("importFilter").toString(), QString("Culvert input file *.csf | *.csf"));
        launcher.close();
    }

    void statusBarShowsLongHintOrName()
    {
        // longHint returns the text after the '|'. An empty part before the bar still yields the
        // long part, and "short|long" gives "long".
        QCOMPARE(TMyStatusBar::longHint("|Discharge in the left overbank"), QString("Discharge in the left overbank"));
        QCOMPARE(TMyStatusBar::longHint("short|long"), QString("long"));
        QWidget window;
        auto* edit = new QLineEdit(&window);
        edit->setObjectName("QLEd");
        edit->setStatusTip("|Discharge in the left overbank");
        auto* bar = new TMyStatusBar(&window);
        // showFor puts the edit's long hint, taken from its status tip, on the bar. Once
        // setShowControlName(true) is set, the same call shows the control's object name instead.
        bar->showFor(edit);
        QCOMPARE(bar->currentMessage(), QString("Discharge in the left overbank"));
        bar->setShowControlName(true);
        bar->showFor(edit);
        QCOMPARE(bar->currentMessage(), QString("QLEd"));
    }

    void numericEditConvertsOrRaises()
    {
        TCLEdit edit;
        // The test pins the exact width of the numeric edit's size hint in pixels.
        QCOMPARE(edit.sizeHint().width(), 89);
        edit.setText("12.5");
        QCOMPARE(edit.value(), 12.5);
        edit.setText("");
        // An empty text has no value, so value() throws scour::Error rather than returning a
        // default such as zero.
        QVERIFY_THROWS_EXCEPTION(scour::Error, edit.value());
        edit.setText("1,5");
        // A try/catch is used here instead of the throws macro so the message can be checked.
        // QFAIL is reached only if value() returns normally, and the comma form "1,5" must be
        // refused, with the rejected text quoted in the message.
        try {
            edit.value();
            QFAIL("no error");
        } catch (const scour::Error& e) {
            QCOMPARE(QString(e.what()), QString("'1,5' is not a valid floating point value"));
        }
    }

    void f1OpensTheFocusedControlsTopic()
    {
        // The F1 handler is installed on the whole application. Context 1010 is registered with a
        // title and an HTML body, and the edit is then tagged with that context.
        Help::installF1Handler(qApp);
        Help::registerContext(1010, "Discharge", "<p>Discharge of the zone, cfs or cms.</p>");
        QWidget window;
        auto* edit = new QLineEdit(&window);
        Help::setContext(edit, 1010);
        window.show();
        edit->setFocus();
        // Showing a window and giving it focus finish through the event loop, so QTRY_VERIFY polls
        // until the edit really has focus before F1 is sent.
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_F1);
        // F1 on the focused edit must open the page of its context, which is recorded under the
        // key "context:" followed by the id.
        QCOMPARE(Help::lastShown(), QString("context:1010"));
        QVERIFY(Help::pageHtml("context:1010").contains("Discharge of the zone"));
        // The contents page must link to every registered context, so it holds the new key.
        QVERIFY(Help::pageHtml("contents").contains("context:1010"));
        // A named topic can also be opened directly with showTopic, and its page is then readable
        // through pageHtml under the same key.
        Help::showTopic("IDH_4005");
        QVERIFY(Help::pageHtml("IDH_4005").contains("About BRISKEL"));
        Help::closeViewer();
    }
};

// QTEST_MAIN supplies main() and the application object. The .moc include is needed because a
// Q_OBJECT class is declared inside this .cpp file.
QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
