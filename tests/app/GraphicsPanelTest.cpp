// The drawing panel, the Graphic page of the abutment and culvert windows,
// the plotting scale dialog, DXF export and the plot, headless.

#include "DialogDriver.h"
#include "forms/ProgramPlaces.h"
#include "graphics/CadGlobal.h"
#include "graphics/GPanel.h"
#include "graphics/GPlotForm.h"
#include "graphics/GraphicPage.h"
#include "printing/PagePrinter.h"
#include "printing/PreviewForm.h"
#include "scour/CulvertMainForm.h"
#include "scour/ScourMainForm.h"
#include "scour/pictures/SectionPictures.h"
#include "shell/FileDialogs.h"
#include "shell/MessageBox.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <functional>

using scour::PictureKind;

namespace {

// Folder of the example projects; the trailing slash lets callers append a bare file name, as in
// kExamples + "culvert-arched.csf".
const QString kExamples = QStringLiteral(SCOUR_SOURCE_DIR "/examples/");

using DialogDriver::clickCancel;
using DialogDriver::clickOk;
using DialogDriver::whenDialog;

// The scale dialog with the suggested scales accepted.
void acceptScales()
{
    // Only arms the answer for the next dialog named ScaleForm, so each test calls it before the
    // draw that opens that dialog.
    whenDialog("ScaleForm", clickOk);
}

// True as soon as one item is not a state object. A drawing that is empty, or holds only state
// objects, counts as nothing drawn, which is how the cancel and warning tests tell a cleared
// picture from a real one.
bool hasGeometry(const scour::TDrawing& d)
{
    for (int i = 0; i < d.Count(); ++i)
        if (!d.Item(i).IsStateObject())
            return true;
    return false;
}

// Counts the pixels in the top-left AREA whose colour bits, with alpha masked off by 0xFFFFFF, are
// not all zero, so anything but black counts; a 400 by 300 panel gives at most 120000.
int nonBackgroundPixels(const QImage& image, const QSize& area)
{
    int n = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                ++n;
    return n;
}

// The panel redrawn on the screen shows colours (pixels that are not grey):
// no plot left its black pens behind.
bool screenPaintsInColour(TGPanel* panel)
{
    // The bitmap is read only after showView, so the pixels come from the pens in effect now. The
    // scan returns at the first pixel whose red, green and blue differ; an all-grey or all-black
    // image gives false.
    panel->showView();
    const QImage& image = panel->bitmap();
    for (int y = 0; y < panel->height(); ++y)
        for (int x = 0; x < panel->width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return true;
        }
    return false;
}

// Shows Window with a project of the examples opened, optionally run.
void openExample(TScourMainForm& window, const QString& file, bool run = false)
{
    window.show();
    // The name is queued before Open1Click, because the open dialog takes the queued name instead
    // of asking.
    DialogDriver::setNextFileName(kExamples + file);
    window.Open1Click();
    // Only a run gives the scour results and total scour pictures something to draw; tests that
    // draw only sections or the approach leave RUN false.
    if (run)
        window.Run1Click();
}

// A panel of 400 by 300 pixels showing one line from (0, 0) to (398, 298),
// so that "Fit All" gives Scale 1.
struct PanelFixture {
    // The 400 by 300 size with one-pixel margins leaves 398 by 298 pixels, exactly the size of the
    // line, which is why Fit All lands on Scale 1.
    TGPanel panel;
    PanelFixture()
    {
        panel.resize(400, 300);
        panel.show();
        // Cleared first so that the drawing holds only the one line added below and the fitted
        // extent is that line's.
        panel.Clear();
        panel.Drawing().AddLine(1, scour::ByLayerBoth, 0, 0, 398, 298);
        // Fit All is the last view command here, which the right-click test depends on: its first
        // right click must fit again.
        panel.FitAll();
    }
    // Returned by reference, so the tests' direct calls such as Pan act on the panel's own view.
    scour::GraphicView& view() { return panel.view(); }
};

} // namespace

// Each private slot is one test; init and cleanup start and stop the dialog driver around every
// test so queued answers, file names and recorded messages do not carry from one test into the
// next.
class GraphicsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Test mode is turned on before the config folder is removed, so remembered settings such
        // as the last DXF folder start empty for the whole run.
        QStandardPaths::setTestModeEnabled(true);
        QDir(configFolder()).removeRecursively();
    }
    void init() { DialogDriver::start(); }
    void cleanup() { DialogDriver::stop(); }

    // With Scale 1 and a one-pixel margin, pixel x 1 is world x 0, and the y axis is flipped:
    // pixel y 299 is world y 0. The line's midpoint (199, 149) then lands on pixel (200, 150), as
    // 199 + 1 = 200 and 299 - 149 = 150.
    void mappingAfterEachViewCommand()
    {
        PanelFixture f;
        auto& v = f.view();
        // Fit All: margins of one pixel, the drawing centred.
        QCOMPARE(v.Scale(), 1.0);
        QCOMPARE(v.WorldX(1), 0.0);
        QCOMPARE(v.WorldY(299), 0.0);
        QCOMPARE(v.PixelX(199), 200); // the middle of the line at the centre pixel
        QCOMPARE(v.PixelY(149), 150);

        // Zoom in and out drop the one-pixel margins and keep the world
        // point at the centre pixel: (200, 151) without the margins.
        f.panel.ZoomIn();
        // Zoom In halves the world units per pixel, 1 to 0.5; the two Zoom Outs below double it
        // twice, 0.5 to 1 to 2, and pixel (200, 150) keeps mapping to the same world point each
        // time.
        QCOMPARE(v.Scale(), 0.5);
        QCOMPARE(v.WorldX(200), 200.0);
        QCOMPARE(v.WorldY(150), 151.0);
        f.panel.ZoomOut();
        f.panel.ZoomOut();
        QCOMPARE(v.Scale(), 2.0);
        QCOMPARE(v.WorldX(200), 200.0);
        QCOMPARE(v.WorldY(150), 151.0);
        // The command recorded last is what a right click repeats.
        QCOMPARE(v.LastCommand(), scour::ViewCommand::ZoomOut);

        // Zoom window by two clicks: the window's lower-left corner lands on
        // the control's lower-left corner, the scale fits the window.
        f.panel.FitAll();
        // Captured under the Fit All mapping; pixel (100, 200) is the lower-left corner of the
        // window dragged from (100, 100) to (300, 200), since screen y grows downward.
        const double left = v.WorldX(100), bottom = v.WorldY(200);
        f.panel.StartZoomWindow();
        // The hand cursor marks that the panel waits for the first corner.
        QCOMPARE(f.panel.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(&f.panel, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(&f.panel, QPoint(300, 200));
        // Between the two clicks the rubber band is drawn as a rectangle for a zoom window; for a
        // pan it is a line, as checked further down.
        QVERIFY(f.panel.rubberBand().Active);
        QVERIFY(f.panel.rubberBand().Rectangle);
        QTest::mouseClick(&f.panel, Qt::LeftButton, {}, QPoint(300, 200));
        QVERIFY(!v.ZoomWindowMode());
        QCOMPARE(v.Scale(), 0.5); // 200 by 100 pixels into 400 by 300
        QCOMPARE(v.PixelX(left), 0);
        QCOMPARE(v.PixelY(bottom), 300);
        // The second click ends the mode and puts the arrow cursor back.
        QCOMPARE(f.panel.cursor().shape(), Qt::ArrowCursor);

        // Pan: the world point under the first click moves under the second.
        const double x = v.WorldX(100), y = v.WorldY(100);
        f.panel.StartPan();
        QTest::mouseClick(&f.panel, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(&f.panel, QPoint(150, 120));
        QVERIFY(f.panel.rubberBand().Active);
        QVERIFY(!f.panel.rubberBand().Rectangle);
        QTest::mouseClick(&f.panel, Qt::LeftButton, {}, QPoint(150, 120));
        // The two clicks are 50 pixels right and 20 down from each other, so the origin moves by
        // that much and the captured world point ends at pixel (150, 120).
        QCOMPARE(v.PixelX(x), 150);
        QCOMPARE(v.PixelY(y), 120);
        QVERIFY(!f.panel.rubberBand().Active);
    }

    // Two clicks on the same pixel make a window of zero width and height; the scale stays at 1
    // and only the origin moves, to the world point under the click.
    void zoomWindowOnOnePixelMovesTheOriginOnly()
    {
        PanelFixture f;
        auto& v = f.view();
        const double x = v.WorldX(120), y = v.WorldY(80);
        f.panel.StartZoomWindow();
        QTest::mouseClick(&f.panel, Qt::LeftButton, {}, QPoint(120, 80));
        QTest::mouseClick(&f.panel, Qt::LeftButton, {}, QPoint(120, 80));
        QCOMPARE(v.Scale(), 1.0);
        QCOMPARE(v.OriginX(), x);
        QCOMPARE(v.OriginY(), y);
    }

    void rightClickRepeatsTheLastCommand()
    {
        PanelFixture f;
        auto& v = f.view();
        // Right after Fit All: fits again.
        const double x0 = v.OriginX(), y0 = v.OriginY(), s = v.Scale();
        // Pan is called on the view itself, not through StartPan, so the last command stays Fit
        // All and the right click below must restore origin and scale.
        v.Pan({ 0, 0 }, { 37, 11 });
        QVERIFY(v.OriginX() != x0);
        QTest::mouseClick(&f.panel, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(v.OriginX(), x0);
        QCOMPARE(v.OriginY(), y0);
        QCOMPARE(v.Scale(), s);

        // Zoom in again.
        f.panel.ZoomIn();
        QTest::mouseClick(&f.panel, Qt::RightButton, {}, QPoint(10, 10));
        // The repeated Zoom In halves again: 0.5 after the first, 0.25 after the right click.
        QCOMPARE(v.Scale(), 0.25);

        // Right after Pan: arms pan again; a right click while armed
        // disarms without moving the view.
        f.panel.StartPan();
        QTest::mouseClick(&f.panel, Qt::LeftButton, {}, QPoint(100, 100));
        // Two left clicks finish a pan and disarm it, leaving Pan as the last command.
        QTest::mouseClick(&f.panel, Qt::LeftButton, {}, QPoint(110, 100));
        QVERIFY(!v.PanMode());
        // A right click with nothing armed repeats that Pan by arming it again.
        QTest::mouseClick(&f.panel, Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(v.PanMode());
        QCOMPARE(f.panel.cursor().shape(), Qt::PointingHandCursor);
        const double ox = v.OriginX();
        QTest::mouseClick(&f.panel, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(&f.panel, QPoint(140, 100));
        // Here the right click comes after the first pan click instead of a second left click; it
        // cancels, so the origin and the cursor are as before the pan.
        QTest::mouseClick(&f.panel, Qt::RightButton, {}, QPoint(140, 100));
        QVERIFY(!v.PanMode());
        QVERIFY(!f.panel.rubberBand().Active);
        QCOMPARE(v.OriginX(), ox);
        QCOMPARE(f.panel.cursor().shape(), Qt::ArrowCursor);
    }

    // Repaint, update and event processing only copy the stored image to the screen; only a view
    // command renders into it again, which renderCount counts.
    void repaintsCopyTheImageWithoutRendering()
    {
        PanelFixture f;
        const int renders = f.panel.renderCount();
        // Grabbed before the repaints so the shown image and the bitmap can be compared below.
        const QImage shown = f.panel.grab().toImage();
        f.panel.repaint();
        f.panel.update();
        QApplication::processEvents();
        QCOMPARE(f.panel.renderCount(), renders);
        // What the control shows is the image: the diagonal line in white.
        QVERIFY(nonBackgroundPixels(f.panel.bitmap(), f.panel.size()) > 300);
        // Pixel (200, 150) is on the line's midpoint, so the two images agree on a drawn pixel,
        // not only on background.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32).pixel(200, 150), f.panel.bitmap().pixel(200, 150));
        // A view command renders once.
        f.panel.ZoomIn();
        QCOMPARE(f.panel.renderCount(), renders + 1);
    }

    // Pixel (101, 99) maps to world (100, 200) as in the Fit All mapping: 101 - 1 = 100 and 299 -
    // 99 = 200. The readout divides the elevation by the divisor of 4, giving 50.00, and prints
    // both values with two decimals.
    void readoutShowsTrueStationAndElevation()
    {
        PanelFixture f;
        f.panel.SetVertDivisor(4.0);
        QTest::mouseMove(&f.panel, QPoint(101, 99)); // world (100, 200)
        QCOMPARE(f.panel.readoutText(), QString("  Sta.= 100.00   EL.= 50.00"));
    }

    void readoutInTheWindowStatusBar()
    {
        TScourMainForm window;
        openExample(window, "abutment-piers-sections.scf");
        acceptScales();
        window.drawPicture(PictureKind::Approach);
        TGPanel* panel = window.graphicPage()->panel();
        // The mouse move over the panel must update both the panel readout and the window's status
        // bar.
        QTest::mouseMove(panel, QPoint(120, 90));
        const scour::TPoint p = panel->CursorReadout();
        // A station of zero would mean the move left the readout untouched.
        QVERIFY(p.X != 0.0);
        QCOMPARE(window.statusBar()->currentMessage(), panel->readoutText());
        QVERIFY(window.statusBar()->currentMessage().startsWith("  Sta.= "));
        QVERIFY(window.statusBar()->currentMessage().contains("   EL.= "));
    }

    // The Graphic tab must be the last tab and Output the one before it.
    void graphicPageButtonsAndHints()
    {
        TScourMainForm window;
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        QCOMPARE(pages->tabText(pages->count() - 1), QString("Graphic"));
        QCOMPARE(pages->tabText(pages->count() - 2), QString("Output"));
        const QList<QPair<QString, QString>> expected = {
            { "Zoom out", "scale down drawing two times" },
            { "Zoom In", "Enlarge drawing two times" },
            { "Zoom window", "Enlarge drawing within the selected rectangle" },
            { "Pan", "Move drawing from first point to second point" },
            { "Fit All", "Fit drawing to the window limit" },
            { "Plot", "Send drawing to printer/plotter" },
            { "Export DXF", "DXF to be read by other CAD program" },
        };
        // The buttons are compared in the order findChildren returns them, which follows the order
        // they were made, so the expected list is in toolbar order.
        const auto buttons = window.graphicPage()->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(buttons[i]->text(), expected[i].first);
            QCOMPARE(buttons[i]->toolTip(), expected[i].second);
            // The status tip is the hint with a leading "|".
            QCOMPARE(buttons[i]->statusTip(), "|" + expected[i].second);
        }
    }

    void drawsEveryPictureOfTheExamples_data()
    {
        // CULVERT picks the window class; SECTIONS tells whether "Draw Section" has surveyed
        // points to draw.
        QTest::addColumn<bool>("culvert");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("sections"); // the project has surveyed sections
        QTest::newRow("abutment") << false << "abutment-piers-sections.scf" << true;
        QTest::newRow("culvert") << true << "culvert-arched.csf" << false;
    }
    void drawsEveryPictureOfTheExamples()
    {
        QFETCH(bool, culvert);
        QFETCH(QString, file);
        QFETCH(bool, sections);
        // Held as the abutment window type; the culvert window converts to it, so both rows share
        // one code path.
        std::unique_ptr<TScourMainForm> window(culvert ? new TCulvertMainForm : new TScourMainForm);
        openExample(*window, file, true);
        auto* pages = window->findChild<QTabWidget*>("PageControl1");
        TGPanel* panel = window->graphicPage()->panel();
        const struct {
            PictureKind picture;
            const char* action; // the menu item that draws it
        } pictures[] = { { PictureKind::Approach, "Approachsection1" }, { PictureKind::Bridge, "Bridgesection1" },
            { PictureKind::ScourResults, "ScourResults1" }, { PictureKind::ApproachSection, nullptr },
            { PictureKind::BridgeSection, nullptr } };
        auto trigger = [&](const auto& p) {
            if (p.action) {
                window->findChild<QAction*>(p.action)->trigger();
                return;
            }
            const char* menu = p.picture == PictureKind::ApproachSection ? "ApproachToolsMenu" : "BridgeToolsMenu";
            // Every item of that menu whose text is "Draw Section" is triggered; a menu without
            // one triggers nothing.
            for (QAction* a : window->findChild<QMenu*>(menu)->actions())
                if (a->text() == "Draw Section")
                    a->trigger();
        };
        for (const auto& p : pictures) {
            // Each picture starts on the first page, so finding the Graphic page current
            // afterwards shows that this draw switched to it.
            pages->setCurrentIndex(0);
            const QString label = scour::PictureKindName(p.picture).c_str();
            // The culvert example has no surveyed sections, so its two section pictures must
            // change neither the page nor the number of drawing objects.
            if (!p.action && !sections) {
                // No surveyed points: no dialog, the Graphic page as it was.
                const int objects = panel->Drawing().Count();
                trigger(p);
                QCOMPARE(pages->currentWidget(), window->graphicPage());
                QCOMPARE(panel->Drawing().Count(), objects);
                continue;
            }
            QString h, v;
            // The handler keeps the suggested scales it accepts, for the divisor check at the end
            // of the loop.
            whenDialog("ScaleForm", [&](QDialog* d) {
                h = d->findChild<QLineEdit*>("HScaleEd")->text();
                v = d->findChild<QLineEdit*>("VScaleEd")->text();
                clickOk(d);
            });
            trigger(p);
            // Any message with "Error" recorded while drawing fails the row and prints all
            // recorded messages.
            QVERIFY2(!DialogDriver::recorded().join("\n").contains("Error"),
                qPrintable(DialogDriver::recorded().join("\n")));
            QVERIFY2(hasGeometry(panel->Drawing()), qPrintable(label));
            QCOMPARE(pages->currentWidget(), window->graphicPage());
            // More than 100 pixels that are not black show that the picture reached the bitmap.
            QVERIFY2(nonBackgroundPixels(panel->bitmap(), panel->size()) > 100, qPrintable(label));
            // The readout divides by the exaggeration, which the plot header prints.
            QCOMPARE(panel->view().VertDivisor(), h.toDouble() / v.toDouble());
        }
    }

    void cancelledScalesLeaveAnEmptyDrawing()
    {
        TScourMainForm window;
        openExample(window, "abutment-piers-sections.scf");
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        TGPanel* panel = window.graphicPage()->panel();
        // The first draw accepts the scales so the drawing holds geometry; the cancelled draw
        // below must clear it.
        acceptScales();
        window.drawPicture(PictureKind::Bridge);
        QVERIFY(hasGeometry(panel->Drawing()));

        // The Draw menu still shows the Graphic page ...
        pages->setCurrentIndex(0);
        whenDialog("ScaleForm", clickCancel);
        window.drawPicture(PictureKind::Approach);
        QVERIFY(!hasGeometry(panel->Drawing()));
        QCOMPARE(pages->currentWidget(), window.graphicPage());

        // ... "Draw Section" does not.
        pages->setCurrentIndex(0);
        whenDialog("ScaleForm", clickCancel);
        window.drawPicture(PictureKind::BridgeSection);
        // A cancelled "Draw Section" leaves the first page current.
        QCOMPARE(pages->currentIndex(), 0);
    }

    // "abc" keeps the dialog open with one Input error message; the second OK, with 20 and 2, is
    // accepted, so the vertical divisor becomes 20 / 2 = 10.
    void scaleDialogRejectsTextThatIsNoNumber()
    {
        TScourMainForm window;
        openExample(window, "abutment-piers-sections.scf");
        bool stayedOpen = false;
        whenDialog("ScaleForm", [&](QDialog* d) {
            d->findChild<QLineEdit*>("HScaleEd")->setText("abc");
            clickOk(d);
            stayedOpen = d->isVisible();
            d->findChild<QLineEdit*>("HScaleEd")->setText("20");
            d->findChild<QLineEdit*>("VScaleEd")->setText("2");
            clickOk(d);
        });
        window.drawPicture(PictureKind::Approach);
        QVERIFY(stayedOpen);
        QCOMPARE(DialogDriver::recorded().filter("Input error"), QStringList { "Error Message: Input error" });
        QCOMPARE(window.graphicPage()->panel()->view().VertDivisor(), 10.0);
    }

    void scourResultsOfTheOtherWindowAreOverridden()
    {
        // Both windows share one scour state, so the culvert run after the abutment run replaces
        // the results the abutment window would draw.
        auto shared = std::make_shared<SharedScourState>();
        TScourMainForm abutment(shared);
        TCulvertMainForm culvert(shared);
        DialogDriver::setNextFileName(kExamples + "abutment-piers-sections.scf");
        abutment.Open1Click();
        abutment.Run1Click();
        DialogDriver::setNextFileName(kExamples + "culvert-arched.csf");
        culvert.Open1Click();
        culvert.Run1Click();
        for (const char* action : { "ScourResults1", "TotalScour1" }) {
            // Cleared on each pass so that each of the two actions must give exactly one warning
            // and leave nothing drawn.
            DialogDriver::recorded().clear();
            abutment.findChild<QAction*>(action)->trigger();
            QCOMPARE(
                DialogDriver::recorded(), QStringList { "Warning: The scour data is overriden, Please run again" });
            QVERIFY(!hasGeometry(abutment.graphicPage()->panel()->Drawing()));
        }
    }

    void exportDxfWritesTheDrawing()
    {
        QTemporaryDir dir;
        TScourMainForm window;
        openExample(window, "abutment-piers-sections.scf", true);
        acceptScales();
        window.drawPicture(PictureKind::ScourResults);
        // ".dxf" is added to a name without extension, also in a folder
        // whose name holds a point.
        QDir(dir.path()).mkdir("plots.v1");
        // The folder "plots.v1" holds a point, so the extension has to be judged from "scour"
        // alone for ".dxf" to be added.
        const QString file = dir.path() + "/plots.v1/scour";
        DialogDriver::recorded().clear();
        DialogDriver::setNextFileName(file);
        window.graphicPage()->findChild<QToolButton*>("ExportDXFButton")->click();
        // Exactly one save dialog is shown, with the DXF filter.
        QCOMPARE(DialogDriver::recorded(), QStringList { "Save: DXF file *.dxf (*.dxf)" });
        QFile written(file + ".dxf");
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // Either line ending is accepted for the header group codes.
        QVERIFY(
            bytes.startsWith("  0\r\nSECTION\r\n  2\r\nHEADER\r\n") || bytes.startsWith("  0\nSECTION\n  2\nHEADER\n"));
        QVERIFY(bytes.contains("ENTITIES"));

        // The reader the graphics tests use accepts it.
        QProcess check;
        // The checker script prints the version, the audit error count and a count per entity
        // kind; the output is searched for those lines.
        check.start("/usr/bin/python3", { SCOUR_SOURCE_DIR "/tests/core/graphics/dxf_check.py", file + ".dxf" });
        QVERIFY(check.waitForFinished(60000));
        const QString out = QString::fromUtf8(check.readAllStandardOutput());
        QVERIFY2(out.contains("version AC1009"), qPrintable(out + check.readAllStandardError()));
        QVERIFY(out.contains("audit_errors 0"));
        QVERIFY(out.contains("count LINE "));
        QVERIFY(out.contains("count TEXT "));
        QVERIFY(out.contains("count POLYLINE "));

        // An existing name with the extension added is asked about first.
        DialogDriver::setNextFileName(file);
        // The overwrite question is answered No; the file was cut to zero bytes, so a size still
        // zero shows it was not written again.
        DialogDriver::setNextAnswer(QMessageBox::No);
        // Closed before the resize so the open handle does not hold the old content.
        written.close();
        QFile::resize(file + ".dxf", 0);
        window.graphicPage()->findChild<QToolButton*>("ExportDXFButton")->click();
        QVERIFY(!DialogDriver::recorded().filter("already exists.").isEmpty());
        QCOMPARE(QFileInfo(file + ".dxf").size(), 0);

        // A folder no one may write in: the message says why, and DXF files
        // are still offered the folder they last went to.
        DialogDriver::recorded().clear();
        // The message must carry the reason after the file name, which the length check below
        // requires.
        DialogDriver::setNextFileName("/sys/scour");
        window.graphicPage()->findChild<QToolButton*>("ExportDXFButton")->click();
        const QStringList errors = DialogDriver::recorded().filter("Error Message");
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith("Error Message: Cannot create file /sys/scour.dxf: ")
                && errors.first().size() > QString("Error Message: Cannot create file /sys/scour.dxf: ").size(),
            qPrintable(errors.first()));
        // The remembered DXF folder stays plots.v1, the folder of the last export that succeeded.
        QCOMPARE(FileDialogs::lastFolder(FileKinds::dxf()), dir.path() + "/plots.v1");
    }

    // Scour results drawn before an edit are not drawn, plotted or exported
    // as the results of the input shown: Draw > Scour Results and Export DXF
    // ask to run first; No does nothing, Yes runs, draws the new results and
    // exports them (the DXF a window with the edited project opened makes).
    void resultsOfAnEarlierInputAreRunBeforeDrawAndExport()
    {
        QTemporaryDir dir;
        TScourMainForm window;
        openExample(window, "abutment-piers-sections.scf", true);
        acceptScales();
        window.drawPicture(PictureKind::ScourResults);
        const QString ask = "Confirm: The input has changed since the last Run. Run now?";
        auto* ws = window.findChild<QLineEdit*>("WSELAEd");
        // Raising the water surface by 1.5 makes the input differ from the one last run.
        ws->setText(QString::number(ws->text().toDouble() + 1.5));
        // Kept to show that the No answers leave the drawing as it was.
        const int drawn = window.graphicPage()->panel()->Drawing().Count();

        DialogDriver::recorded().clear();
        // One No is queued before each click, so the two buttons and the menu item below give
        // three confirmations.
        for (const char* button : { "ExportDXFButton", "PlotButton" }) {
            DialogDriver::setNextAnswer(QMessageBox::No);
            window.graphicPage()->findChild<QToolButton*>(button)->click();
        }
        DialogDriver::setNextAnswer(QMessageBox::No);
        window.findChild<QAction*>("ScourResults1")->trigger();
        QCOMPARE(DialogDriver::recorded(), QStringList({ ask, ask, ask }));
        QCOMPARE(window.graphicPage()->panel()->Drawing().Count(), drawn);

        DialogDriver::recorded().clear();
        DialogDriver::setNextAnswer(QMessageBox::Yes);
        // Yes runs and draws again, which opens the scale dialog, so its answer is armed first.
        acceptScales();
        DialogDriver::setNextFileName(dir.filePath("after.dxf"));
        window.graphicPage()->findChild<QToolButton*>("ExportDXFButton")->click();
        QCOMPARE(DialogDriver::recorded().first(), ask);
        QVERIFY(window.resultsCurrent());

        // The same drawing as a window that opens the edited project, runs
        // and draws it.
        DialogDriver::setNextFileName(dir.filePath("edited.scf"));
        window.Saveas1Click();
        TScourMainForm fresh;
        fresh.show();
        DialogDriver::setNextFileName(dir.filePath("edited.scf"));
        fresh.Open1Click();
        fresh.Run1Click();
        acceptScales();
        fresh.drawPicture(PictureKind::ScourResults);
        DialogDriver::setNextFileName(dir.filePath("fresh.dxf"));
        fresh.graphicPage()->findChild<QToolButton*>("ExportDXFButton")->click();
        QFile after(dir.filePath("after.dxf")), expected(dir.filePath("fresh.dxf"));
        QVERIFY(after.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
        const QByteArray bytes = after.readAll();
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(bytes, expected.readAll());
    }

    // Draw > Total Scour of the example with piers: drawn after a run on
    // the Graphic page, exported as a DXF file a reader audits with no
    // error; after an edit, Draw, Export DXF and Plot ask to run first and
    // Yes draws the total scour of the new input (its water surface) before
    // the export. The culvert window has no such picture, and a bridge
    // without a surveyed section is told why nothing is drawn.
    void totalScourPicture()
    {
        QTemporaryDir dir;
        TScourMainForm window;
        openExample(window, "abutment-piers-sections.scf", true);
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        pages->setCurrentIndex(0);
        TGPanel* panel = window.graphicPage()->panel();
        DialogDriver::recorded().clear();
        // The scale dialog answer is armed before Total Scour is triggered.
        acceptScales();
        window.findChild<QAction*>("TotalScour1")->trigger();
        QVERIFY2(DialogDriver::recorded().filter("Error").isEmpty(), qPrintable(DialogDriver::recorded().join("\n")));
        QCOMPARE(pages->currentWidget(), window.graphicPage());
        // Collects the strings of every text object in the current drawing, in drawing order.
        const auto texts = [panel] {
            QStringList out;
            const scour::TDrawing& d = panel->Drawing();
            for (int i = 0; i < d.Count(); ++i)
                if (const auto* t = dynamic_cast<const scour::TText*>(&d.Item(i)))
                    out << QString::fromStdString(t->Text);
            return out;
        };
        // 104.60 is the downstream water elevation of the example, printed with two decimals.
        QVERIFY2(texts().contains("D/S WATER EL.104.60"), qPrintable(texts().join("|")));
        QVERIFY(!texts().filter("CONTRACTED BED EL.").isEmpty());

        // The script's finish is not checked here; if it fails, the output is empty and the
        // contains checks below fail instead.
        const auto audited = [](const QString& file) {
            QProcess check;
            check.start("/usr/bin/python3", { SCOUR_SOURCE_DIR "/tests/core/graphics/dxf_check.py", file });
            check.waitForFinished(60000);
            return QString::fromUtf8(check.readAllStandardOutput());
        };
        DialogDriver::setNextFileName(dir.filePath("total.dxf"));
        window.graphicPage()->findChild<QToolButton*>("ExportDXFButton")->click();
        const QString first = audited(dir.filePath("total.dxf"));
        QVERIFY2(first.contains("audit_errors 0"), qPrintable(first));
        QVERIFY(first.contains(" D/S WATER EL.104.60"));

        const QString ask = "Confirm: The input has changed since the last Run. Run now?";
        // Setting 104.9 must give the text "D/S WATER EL.104.90" once the Yes answer has run and
        // drawn again.
        window.findChild<QLineEdit*>("WSELEd")->setText("104.9");
        const int drawn = panel->Drawing().Count();
        DialogDriver::recorded().clear();
        for (const char* button : { "ExportDXFButton", "PlotButton" }) {
            DialogDriver::setNextAnswer(QMessageBox::No);
            window.graphicPage()->findChild<QToolButton*>(button)->click();
        }
        DialogDriver::setNextAnswer(QMessageBox::No);
        window.findChild<QAction*>("TotalScour1")->trigger();
        QCOMPARE(DialogDriver::recorded(), QStringList({ ask, ask, ask }));
        QCOMPARE(panel->Drawing().Count(), drawn);

        DialogDriver::recorded().clear();
        DialogDriver::setNextAnswer(QMessageBox::Yes);
        acceptScales();
        DialogDriver::setNextFileName(dir.filePath("after.dxf"));
        window.graphicPage()->findChild<QToolButton*>("ExportDXFButton")->click();
        QCOMPARE(DialogDriver::recorded().first(), ask);
        QVERIFY(window.resultsCurrent());
        QVERIFY2(texts().contains("D/S WATER EL.104.90"), qPrintable(texts().join("|")));
        const QString after = audited(dir.filePath("after.dxf"));
        QVERIFY2(after.contains("audit_errors 0") && after.contains(" D/S WATER EL.104.90"), qPrintable(after));

        TCulvertMainForm culvert;
        // The culvert window has no Total Scour action at all.
        QVERIFY(culvert.findChild<QAction*>("TotalScour1") == nullptr);

        TScourMainForm plain;
        // This example has no surveyed section, so Total Scour reports NoTotalScourSectionText and
        // draws nothing.
        openExample(plain, "abutment-english.scf", true);
        DialogDriver::recorded().clear();
        plain.findChild<QAction*>("TotalScour1")->trigger();
        QCOMPARE(DialogDriver::recorded(), QStringList { "Error Message: " + QString(scour::NoTotalScourSectionText) });
        QVERIFY(!hasGeometry(plain.graphicPage()->panel()->Drawing()));
    }

    void plotHeaderText()
    {
        // Only the file name is kept from the path. With the last argument false the header says
        // "Horiz. Scale" and appends the exaggeration text; with true it says "Scale" and drops
        // it. The part after "|" is passed through unchanged.
        QCOMPARE(TGPlot2Form::headerText("/data/bridges/route9.scf", 50, 0, " Vert. Exaggerate: 10", false),
            QString("File:route9.scf Horiz. Scale: 1\"=50', Rotation:0") + QChar(0xB0)
                + " Vert. Exaggerate: 10|{$DATE}");
        QCOMPARE(TGPlot2Form::headerText("route9.scf", 12.5, -30, " Vert. Exaggerate: 10", true),
            QString("File:route9.scf Scale: 1\"=12.5', Rotation:-30") + QChar(0xB0) + "|{$DATE}");
        // Suggested scales: landscape takes the tighter direction, portrait
        // the height; whole numbers above 0.5.
        QCOMPARE(TGPlot2Form::suggestedScale(QPageLayout::Landscape, 6600, 5100, 800, 400, 0.5, 600),
            800 / 6600.0 * 0.5 * 600);
        QCOMPARE(TGPlot2Form::suggestedScale(QPageLayout::Portrait, 5100, 6600, 800, 400, 0.5, 600),
            400 / 6600.0 * 0.5 * 600);
        // Scales above 0.5 are shown rounded to whole numbers, 36.4 as "36"; smaller ones keep
        // four decimals, 0.25 as "0.2500".
        QCOMPARE(TGPlot2Form::scaleEditText(36.4), QString("36"));
        QCOMPARE(TGPlot2Form::scaleEditText(0.25), QString("0.2500"));
    }

    void plotRendersInBlackAndRestoresTheDrawing()
    {
        TScourMainForm window;
        openExample(window, "abutment-piers-sections.scf", true);
        // Scales of 50 and 5 give a vertical divisor of 10, which the plot header must state.
        whenDialog("ScaleForm", [](QDialog* d) {
            d->findChild<QLineEdit*>("HScaleEd")->setText("50");
            d->findChild<QLineEdit*>("VScaleEd")->setText("5");
            clickOk(d);
        });
        window.drawPicture(PictureKind::ScourResults);
        TGPanel* panel = window.graphicPage()->panel();
        // Extents, object count, scale and origin are kept to compare after the plot, which turns
        // the drawing by 30 degrees.
        const scour::TExtent before = panel->Drawing().Extents();
        const int objects = panel->Drawing().Count();
        const double scale = panel->view().Scale(), originX = panel->view().OriginX();

        // A drawing made in the culvert window since, at another vertical
        // exaggeration, does not change what the abutment plot states.
        TCulvertMainForm culvert;
        culvert.show();
        DialogDriver::setNextFileName(kExamples + "culvert-arched.csf");
        culvert.Open1Click();
        // 50 and 25 give the culvert window a divisor of 2, which the abutment plot must not pick
        // up.
        whenDialog("ScaleForm", [](QDialog* d) {
            d->findChild<QLineEdit*>("HScaleEd")->setText("50");
            d->findChild<QLineEdit*>("VScaleEd")->setText("25");
            clickOk(d);
        });
        culvert.drawPicture(PictureKind::Bridge);
        QCOMPARE(culvert.graphicPage()->panel()->view().VertDivisor(), 2.0);

        QString suggested;
        // The plot dialog must suggest a positive scale and a rotation of 0; the test then asks
        // for scale 50 and rotation 30.
        whenDialog("GPlot2Form", [&](QDialog* d) {
            suggested = d->findChild<QLineEdit*>("ScaleEd")->text();
            QCOMPARE(d->findChild<QLineEdit*>("AngleEd")->text(), QString("0"));
            d->findChild<QLineEdit*>("ScaleEd")->setText("50");
            d->findChild<QLineEdit*>("AngleEd")->setText("30");
            clickOk(d);
        });
        window.graphicPage()->findChild<QToolButton*>("PlotButton")->click();
        QVERIFY2(
            !DialogDriver::recorded().join("\n").contains("Error"), qPrintable(DialogDriver::recorded().join("\n")));
        QVERIFY(suggested.toDouble() > 0);

        // The header names the file, the scales and the rotation.
        TPreviewForm* preview = window.graphicPage()->panel()->previewPlace().existing();
        QVERIFY(preview && preview->isVisible());
        TPagePrinter* printer = preview->pagePrinter();
        QCOMPARE(printer->pageCount(), 1);
        QCOMPARE(printer->orientation(), QPageLayout::Landscape);
        QCOMPARE(printer->headerText(),
            QString("File:abutment-piers-sections.scf Horiz. Scale: 1\"=50', Rotation:30") + QChar(0xB0)
                + " Vert. Exaggerate: 10|{$DATE}");
        QCOMPARE(printer->headerFormat(), QString("<7.0|>1.5"));
        // The preview fits the page once it is laid out, and its zoom box
        // shows the zoom in effect.
        QVERIFY2(printer->zoomPercent() >= 10, qPrintable(QString::number(printer->zoomPercent())));
        auto* zoomBox = preview->findChild<QComboBox*>("ZoomBox");
        // Retried, since the zoom box text is set once the page has been laid out.
        QTRY_COMPARE(zoomBox->currentText(), QString::number(printer->zoomPercent()) + "%");
        QVERIFY(printer->pageTexts(1).front().text.startsWith("File:abutment-piers-sections.scf"));
        // The drawing is on the page, not only the header.
        QVERIFY(printer->pageImage(1).boundingRect().height() > printer->pageHeight() / 10);

        // Back on the screen: the drawing unturned, the view and the flags
        // as before.
        const scour::TExtent after = panel->Drawing().Extents();
        QCOMPARE(panel->Drawing().Count(), objects);
        // Extents equal within 1e-6 show the 30 degree turn was undone.
        QVERIFY(qAbs(after.MinX - before.MinX) < 1e-6 && qAbs(after.MaxX - before.MaxX) < 1e-6);
        QVERIFY(qAbs(after.MinY - before.MinY) < 1e-6 && qAbs(after.MaxY - before.MaxY) < 1e-6);
        QCOMPARE(panel->view().Scale(), scale);
        QCOMPARE(panel->view().OriginX(), originX);
        // The view's client width is back to the panel's width after the plot.
        QCOMPARE(panel->view().ClientWidth(), panel->width());
        QVERIFY(screenPaintsInColour(panel));
    }

    void plotCancelledOrWithBadScale()
    {
        TScourMainForm window;
        openExample(window, "abutment-piers-sections.scf");
        acceptScales();
        window.drawPicture(PictureKind::Approach);
        auto* plot = window.graphicPage()->findChild<QToolButton*>("PlotButton");
        // The printer is fetched before any plot and given a marker header, so an unchanged header
        // shows the cancelled or refused plot changed nothing.
        TPagePrinter* printer = window.graphicPage()->panel()->previewPlace().form()->pagePrinter();
        printer->setHeaderText("unchanged");

        whenDialog("GPlot2Form", [&](QDialog* d) { clickCancel(d); });
        plot->click();
        auto* panel = window.graphicPage()->panel();
        QVERIFY(screenPaintsInColour(panel));
        QCOMPARE(printer->headerText(), QString("unchanged"));
        QVERIFY(DialogDriver::recorded().filter("Error").isEmpty());

        // A scale that is not a number, or not above zero (a blank page
        // headed 1"=0'), keeps the dialog open with its message.
        bool stayedOpen = true;
        whenDialog("GPlot2Form", [&stayedOpen](QDialog* d) {
            // Each bad scale is tried with OK in turn; stayedOpen stays true only if the dialog is
            // still visible after every one.
            for (const char* scale : { "fifty", "0", "-20" }) {
                d->findChild<QLineEdit*>("ScaleEd")->setText(scale);
                clickOk(d);
                stayedOpen = stayedOpen && d->isVisible();
            }
            // Cancel closes the dialog once all three scales have been refused.
            clickCancel(d);
        });
        plot->click();
        QVERIFY(stayedOpen);
        // "fifty" is no number; "0" and "-20" are numbers but not above zero, so they give the
        // same second message.
        QCOMPARE(DialogDriver::recorded().filter("Error"),
            QStringList({ "Error Message: Error in plot info: fifty",
                "Error Message: The plotting scale must be greater than zero",
                "Error Message: The plotting scale must be greater than zero" }));
        QCOMPARE(printer->headerText(), QString("unchanged"));
        QVERIFY(screenPaintsInColour(panel));
    }
};

// QTEST_MAIN makes the application and runs every private slot; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(GraphicsPanelTest)
#include "GraphicsPanelTest.moc"
