// The section tools, the HEC-RAS import of the "Actual Sections" page and
// the bridge upstream section window, driven by their control names,
// headless. Every shown text is compared with the core's.

#include "DialogDriver.h"
#include "forms/ProgramPlaces.h"
#include "launcher/ScourForm.h"
#include "scour/CulvertMainForm.h"
#include "scour/ProjectReader.h"
#include "scour/ScourMainForm.h"
#include "sections/DischargeForm.h"
#include "sections/FlowDepthForm.h"
#include "sections/GroundELForm.h"
#include "sections/HecRasImport.h"
#include "sections/HecRasStaForm.h"
#include "sections/SectionPageCommands.h"
#include "sections/SectionTools.h"
#include "sections/UpstreamForm.h"
#include "sections/UpstreamSection.h"
#include "shell/MessageBox.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QClipboard>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

namespace {

// The path is built by joining string literals at compile time, so SCOUR_TEST_DATA must expand to
// a string literal. The trailing slash lets the tests append a file name directly, as in kData +
// "tools.scf".
const QString kData = QStringLiteral(SCOUR_TEST_DATA "/sections/");
// The two HEC-RAS project paths stay std::string because THECRasGeometry is built from them. qs
// converts them where DialogDriver expects a QString.
const std::string kScourPrj = SCOUR_TEST_DATA "/sections/scour/SCOUR.PRJ";
const std::string kNapaPrj = SCOUR_TEST_DATA "/sections/napa/NAPA.prj";

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Reads a QLineEdit found by object name. A missing box ends the whole run through qFatal, so a
// renamed control is reported by its name at once.
QString text(const QWidget& w, const char* name)
{
    const auto* e = w.findChild<QLineEdit*>(name);
    if (!e)
        qFatal("no box %s", name);
    return e->text();
}

// Clears the box and types the value key by key, so the widget reacts as it would to a user. For
// example, typing "7" into WSEd alone disables "Use as Input". Unlike text, it assumes the box
// exists.
void type(QWidget& w, const char* name, const QString& value)
{
    auto* e = w.findChild<QLineEdit*>(name);
    e->clear();
    QTest::keyClicks(e, value);
}

// QAbstractButton::click runs the button's handlers before returning. Any dialog they open must
// therefore already be scripted through DialogDriver, which is why every test queues file names,
// answers and picker handlers before its clicks.
void click(QWidget& w, const char* name)
{
    w.findChild<QPushButton*>(name)->click();
}

// Triggers the first action of the named menu whose text matches exactly. If no action matches,
// the run ends.
void triggerTool(QWidget& window, const char* menu, const QString& item)
{
    for (QAction* a : window.findChild<QMenu*>(menu)->actions())
        if (a->text() == item) {
            a->trigger();
            return;
        }
    qFatal("no tool item");
}

// The tests reach the tool windows a page has opened through this object: flowDepthForm,
// dischargeForm, groundELForm and picker. A null tool pointer means the tool did not open, as
// after a reading error on the page.
SectionPageCommands& commands(QWidget& window)
{
    return *window.findChild<SectionPageCommands*>();
}

// Box z is compared with want[z + 1], so the core's ZoneArray is read at 1, 2 and 3. The boxes
// must be listed in that same zone order.
void compareZones(const QWidget& w, const std::array<const char*, 3>& names, const scour::ZoneArray<std::string>& want)
{
    for (int z = 0; z < 3; ++z)
        QCOMPARE(text(w, names[static_cast<size_t>(z)]), qs(want[z + 1]));
}

// Rows are counted from 1 and columns are the model's own. Column 0 holds the row number (row 200
// shows "200"), so point data start at column 1.
QString cell(const QWidget& w, const char* grid, int row, int col)
{
    const auto* view = w.findChild<QTableView*>(grid);
    return view->model()->index(row - 1, col).data().toString();
}

// Each core row r is compared with grid row r + 1 from column 1 on. Then the next row must be
// blank in column 1, so extra rows fail as well. For three core rows, rows 1 to 3 are compared and
// row 4 must be empty.
template <std::size_t N>
void compareGrid(const QWidget& w, const char* grid, const std::vector<std::array<std::string, N>>& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < N; ++c)
            QCOMPARE(cell(w, grid, static_cast<int>(r) + 1, static_cast<int>(c) + 1), qs(rows[r][c]));
    QVERIFY(cell(w, grid, static_cast<int>(rows.size()) + 1, 1).isEmpty());
}

// The names must follow the order of want: left bank station, right bank station, then the Manning
// n of the left, channel and right zones.
void compareFields(const QWidget& w, const std::array<const char*, 5>& names, const scour::SectionImportTexts& t)
{
    const std::string want[] = { t.leftBank, t.rightBank, t.n.left(), t.n.channel(), t.n.right() };
    for (int i = 0; i < 5; ++i)
        QCOMPARE(text(w, names[static_cast<size_t>(i)]), qs(want[i]));
}

// The picker picks the item of Index (-1: nothing) and presses "Apply", or
// presses "Cancel"; Shown collects the label and the items it offered.
struct PickerScript {
    // Only the index is set here; cancel starts false and shown starts empty. The index goes
    // straight to QComboBox::setCurrentIndex, where -1 clears the selection.
    explicit PickerScript(int pick)
        : index(pick)
    {
    }
    int index = 0;
    bool cancel = false;
    QStringList shown;
};
// The handler captures script by reference, so the script must stay alive for as long as pickers
// may open. Each showing appends its label and all of its items to shown, so two pickers in one
// test add to the same list.
void drivePicker(PickerScript& script)
{
    DialogDriver::everyDialog("HecRasStaForm", [&script](QDialog* dialog) {
        auto& picker = *static_cast<THecRasStaForm*>(dialog);
        // findChild without a name returns the first QLabel found, which is the prompt, such as
        // "Select River Station:".
        script.shown << picker.findChild<QLabel*>()->text();
        for (int i = 0; i < picker.comboBox()->count(); ++i)
            script.shown << picker.comboBox()->itemText(i);
        // With cancel set, Cancel is pressed before any pick and the combo is left as it was.
        if (script.cancel) {
            click(picker, "CancelBtn");
            return;
        }
        picker.comboBox()->setCurrentIndex(script.index);
        click(picker, "ApplyBtn");
    });
}

// The file name is queued first, so the file dialog that Open1Click shows returns it through
// DialogDriver.
void openProject(TScourMainForm& window, const QString& file)
{
    DialogDriver::setNextFileName(file);
    window.Open1Click();
}

} // namespace

class SectionWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Test mode moves QStandardPaths to test locations, and the settings folder is removed.
    // Settings saved by an earlier run therefore cannot change what the windows or dialogs show.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(configFolder()).removeRecursively();
    }
    // Every test function runs between DialogDriver::start and DialogDriver::stop.
    void init() { DialogDriver::start(); }
    void cleanup() { DialogDriver::stop(); }

    void flowGeometryShowsTheCoreAndFillsTheOpeningWindow()
    {
        // The same checks run for the approach tool (false) and the bridge tool (true). The
        // expected texts come from the core reading the very project text that the window has
        // loaded.
        for (const bool bridge : { false, true }) {
            TScourMainForm window;
            openProject(window, kData + "tools.scf");
            const scour::ScourProjectText project = window.projectText();
            scour::ActualSection section;
            scour::DeckProfile deck;
            // The bridge reader also fills the deck profile, which the bridge mode passes on for
            // the low chord. In approach mode the deck stays default-constructed.
            if (bridge)
                scour::ReadBridgeSection(project, section, deck);
            else
                scour::ReadApproachSection(project, section);
            const auto mode = bridge ? scour::FlowGeometryMode::Bridge : scour::FlowGeometryMode::Approach;

            triggerTool(window, bridge ? "BridgeToolsMenu" : "ApproachToolsMenu", "Flow Geometry");
            TFlowDepthForm* tool = commands(window).flowDepthForm();
            QVERIFY(tool && tool->isVisible());
            QCOMPARE(tool->windowTitle(), QString("FlowDepthForm"));
            QCOMPARE(tool->findChild<QLabel*>("Label_FDLEd")->text(),
                bridge ? QString("Waterway area (sf/sm):") : QString("Average flow depth (ft/m):"));
            // The low chord boxes belong only to bridge mode, so ChordLEd is visible exactly when
            // bridge is true.
            QCOMPARE(tool->findChild<QLineEdit*>("ChordLEd")->isVisible(), bridge);

            // "Use as Input" only while the results shown belong to the
            // water surface shown: not before a Compute, not after a failed
            // one, not once the water surface is changed.
            auto* use = tool->findChild<QPushButton*>("UseBtn");
            QVERIFY(!use->isEnabled());
            type(*tool, "WSEd", "6x");
            click(*tool, "ComputeBtn");
            QVERIFY(!use->isEnabled());
            type(*tool, "WSEd", "6");
            click(*tool, "ComputeBtn");
            QVERIFY(use->isEnabled());
            type(*tool, "WSEd", "7");
            QVERIFY(!use->isEnabled());
            type(*tool, "WSEd", "6");
            click(*tool, "ComputeBtn");
            QVERIFY(use->isEnabled());
            // The failed "6x" Compute left an error message in the record. Clearing it here limits
            // the final no-error check to what follows.
            DialogDriver::recorded().clear();
            const scour::FlowGeometryTexts want
                = scour::computeFlowGeometry(mode, section, deck, "6", scour::UnitOption::English);
            compareZones(*tool, { "FWLEd", "FWCEd", "FWREd" }, want.topWidth);
            compareZones(*tool, { "FDLEd", "FDCEd", "FDREd" }, want.depthOrArea);
            if (bridge)
                compareZones(*tool, { "ChordLEd", "ChordCed", "ChordREd" }, want.lowChord);

            click(*tool, "UseBtn");
            QVERIFY(tool->isVisible());
            const scour::FieldTexts filled = scour::flowGeometryInputs(mode, "6", want);
            // Use as Input fills seven project fields in approach mode and ten in bridge mode.
            // Each field is found in the window by the name the core gives.
            QCOMPARE(filled.size(), bridge ? size_t(10) : size_t(7));
            for (const auto& [name, value] : filled)
                QCOMPARE(window.findChild<QLineEdit*>(qs(name))->text(), qs(value));
            // The typed water surface becomes approachWS only in approach mode. In bridge mode the
            // approach water surface keeps its loaded value.
            QCOMPARE(qs(window.projectText().approachWS), bridge ? qs(project.approachWS) : QString("6"));
            QVERIFY(window.projectChanged());
            // The tool's result is one step: Undo takes it back whole, Redo
            // brings it again.
            window.findChild<QAction*>("Undo1")->trigger();
            // Undo brings the project text back equal to the copy taken right after opening.
            // projectChanged is false again, so returning to the opened state counts as unchanged.
            QVERIFY(window.projectText() == project);
            QVERIFY(!window.projectChanged());
            window.findChild<QAction*>("Redo1")->trigger();
            for (const auto& [name, value] : filled)
                QCOMPARE(window.findChild<QLineEdit*>(qs(name))->text(), qs(value));
            QVERIFY(window.projectChanged());

            // Cancel hides the tool; opening it again shows the same window with its texts.
            click(*tool, "CancelBtn");
            QVERIFY(!tool->isVisible());
            triggerTool(window, bridge ? "BridgeToolsMenu" : "ApproachToolsMenu", "Flow Geometry");
            QCOMPARE(commands(window).flowDepthForm(), tool);
            QCOMPARE(text(*tool, "WSEd"), QString("6"));
            QCOMPARE(text(*tool, "FWCEd"), qs(want.topWidth.channel()));
        }
        // This is checked after both passes, so a message from either mode fails here.
        QVERIFY(DialogDriver::recorded().filter("Error").isEmpty());
    }

    // The tool windows of tools.scf and of its metric twin show the same
    // values once the units are converted (the bank stations count once).
    void metricTwinShowsTheSameToolResults()
    {
        // Opens the file in a fresh window and runs the three tools. It returns twelve numbers in
        // a fixed order: three top widths and three waterway areas from the bridge flow geometry,
        // three zone discharges, then the ground, high chord and low chord elevations.
        auto shown = [](const QString& file, const QString& ws, const QString& q, const QString& station) {
            TScourMainForm window;
            openProject(window, kData + file);
            QList<double> values;
            triggerTool(window, "BridgeToolsMenu", "Flow Geometry");
            auto* flow = commands(window).flowDepthForm();
            type(*flow, "WSEd", ws);
            click(*flow, "ComputeBtn");
            for (const char* name : { "FWLEd", "FWCEd", "FWREd", "FDLEd", "FDCEd", "FDREd" })
                values << text(*flow, name).toDouble();
            triggerTool(window, "ApproachToolsMenu", "Discharge Distribution");
            auto* discharge = commands(window).dischargeForm();
            type(*discharge, "WSEd", ws);
            type(*discharge, "QEd", q);
            click(*discharge, "ComputeBtn");
            for (const char* name : { "QLEd", "QCEd", "QREd" })
                values << text(*discharge, name).toDouble();
            triggerTool(window, "BridgeToolsMenu", "Ground Elevation");
            auto* ground = commands(window).groundELForm();
            type(*ground, "StaEd", station);
            click(*ground, "ComputeBtn");
            for (const char* name : { "GELEd", "HELEd", "LELEd" })
                values << text(*ground, name).toDouble();
            return values;
        };
        const QList<double> english = shown("tools.scf", "6", "1000", "7.5");
        const QList<double> metric = shown("tools-metric.scf", "1.8288", "28.32", "2.286");
        // The factors convert feet to metres, square feet to square metres and cubic feet per
        // second to cubic metres per second. The inputs were converted the same way: 6 × 0.3048 =
        // 1.8288, 1000 × 0.02832 = 28.32 and 7.5 × 0.3048 = 2.286. For example, a 20 ft top width
        // should show 6.096 m.
        const double L = 0.3048, A = 0.0929, Q = 0.02832;
        const double factors[] = { L, L, L, A, A, A, Q, Q, Q, L, L, L };
        QCOMPARE(metric.size(), 12);
        QCOMPARE(english.size(), 12);
        // The absolute tolerance of 0.007 covers the rounding of the shown texts and of the
        // rounded area and discharge factors. On failure the message gives the index and both
        // values.
        for (int i = 0; i < 12; ++i)
            QVERIFY2(std::abs(metric[i] - english[i] * factors[i]) < 0.007,
                qPrintable(QString("value %1: %2 m-units, %3 ft-units").arg(i).arg(metric[i]).arg(english[i])));
        // The record is not cleared inside the lambda, so this check covers both windows.
        QVERIFY2(DialogDriver::recorded().filter("Error").isEmpty(), qPrintable(DialogDriver::recorded().join('|')));
    }

    // Rows copied from a spreadsheet go into a grid with Ctrl+V and the
    // section tools use them; a cell that is not a number is refused whole;
    // Ctrl+Z takes the paste back; Ctrl+C copies the selection.
    void gridsTakeSpreadsheetRows()
    {
        TScourMainForm window;
        window.show();
        openProject(window, kData + "tools.scf");
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window)); // keyboard shortcuts act in the active window
        // Shows the page holding StringGrid2, so the grid can take focus and receive the key
        // shortcuts.
        window.findChild<QTabWidget*>("PageControl1")->setCurrentWidget(window.findChild<QWidget*>("TabSheet4"));
        auto* grid = window.findChild<QTableView*>("StringGrid2");
        // This copy of the grid text is kept so the two Ctrl+Z presses below can be checked to
        // restore it exactly.
        const scour::TextGrid before = window.projectText().approachGrid;

        QString rows;
        // Builds 200 rows of station and elevation, separated by tabs and ended by CRLF. Stations
        // run from 0 to 39.8 in steps of 0.2. Elevations form a V: i = 0 gives 100 × 0.1 + 0.5 =
        // 10.5, i = 2 gives 10.3, the bottom is 0.5 at i = 100, and i = 199 gives 10.4.
        for (int i = 0; i < 200; ++i)
            rows += QString("%1\t%2\r\n").arg(i * 0.2).arg(std::abs(i - 100) * 0.1 + 0.5);
        QGuiApplication::clipboard()->setText(rows);
        grid->setFocus();
        // The paste starts at the current cell. Row 1, column 1 is the station column, so the
        // clipboard's first column lands there.
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(DialogDriver::recorded().filter("Error").isEmpty(), qPrintable(DialogDriver::recorded().join('|')));
        QCOMPARE(cell(window, "StringGrid2", 200, 1), QString("39.8"));
        QCOMPARE(cell(window, "StringGrid2", 200, 0), QString("200"));
        QVERIFY(window.projectChanged());

        // The flow geometry tool reads the pasted section.
        scour::ActualSection section;
        scour::ReadApproachSection(window.projectText(), section);
        // The core counts all 200 points in the project text, so the paste reached the project and
        // not only the view.
        QCOMPARE(section.PointCount(), 200);
        triggerTool(window, "ApproachToolsMenu", "Flow Geometry");
        TFlowDepthForm* tool = commands(window).flowDepthForm();
        type(*tool, "WSEd", "6");
        click(*tool, "ComputeBtn");
        const auto want = scour::computeFlowGeometry(
            scour::FlowGeometryMode::Approach, section, {}, "6", scour::UnitOption::English);
        compareZones(*tool, { "FWLEd", "FWCEd", "FWREd" }, want.topWidth);
        tool->hide();

        // A decimal comma: refused with its row and column, nothing pasted.
        QGuiApplication::clipboard()->setText("1\t2\n3\t4,5\n");
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(DialogDriver::recorded().last(),
            QString("Error Message: Row 2, column \"Elevation\": \"4,5\" is not a number. Nothing was pasted."));
        QCOMPARE(cell(window, "StringGrid2", 1, 1), QString("0"));

        // One column with decimal commas is not split into two columns
        // unasked: Cancel pastes nothing, Yes pastes one column of decimals.
        const QString askComma = "Confirm: The copied numbers hold commas. Are they decimal commas (one column: "
                                 "101,5 is 101.5)? No pastes them as two columns.";
        // The current cell is now the elevation column. After Cancel, row 1 keeps 10.5 from the V
        // paste. After Yes, rows 1 and 2 take 101.5 and 99.25, and row 3 keeps 10.3.
        QGuiApplication::clipboard()->setText("101,5\n99,25\n");
        grid->setCurrentIndex(grid->model()->index(0, 2));
        DialogDriver::setNextAnswer(QMessageBox::Cancel);
        grid->findChild<QAction*>("GridPaste")->trigger();
        QCOMPARE(DialogDriver::recorded().last(), askComma);
        QCOMPARE(cell(window, "StringGrid2", 1, 2), QString("10.5"));
        DialogDriver::setNextAnswer(QMessageBox::Yes);
        grid->findChild<QAction*>("GridPaste")->trigger();
        QCOMPARE(cell(window, "StringGrid2", 1, 2), QString("101.5"));
        QCOMPARE(cell(window, "StringGrid2", 2, 2), QString("99.25"));
        QCOMPARE(cell(window, "StringGrid2", 3, 2), QString("10.3"));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        // This first Ctrl+Z takes back only the comma paste. The second one below restores the
        // grid from before the 200-row paste, which shows that the refused paste and the cancelled
        // one added no undo step.
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(window, "StringGrid2", 1, 2), QString("10.5"));

        // Ctrl+Z: the grid as it was before the paste.
        // (back in the window after the message box)
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window.projectText().approachGrid == before);

        // Ctrl+C: the selected cells as tab-separated rows.
        grid->setCurrentIndex(grid->model()->index(0, 1));
        // Selects rows 1 and 2 in the station and elevation columns. The copy holds no row-number
        // column, joins the cells with a tab and ends each row with "\n" rather than the CRLF
        // pasted in.
        grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 1), grid->model()->index(1, 2)),
            QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
            cell(window, "StringGrid2", 1, 1) + "\t" + cell(window, "StringGrid2", 1, 2) + "\n"
                + cell(window, "StringGrid2", 2, 1) + "\t" + cell(window, "StringGrid2", 2, 2) + "\n");
    }

    // Both core sections are read from the text the window loaded. The approach section serves the
    // discharge tool; the bridge section and deck serve the ground elevation tool.
    void dischargeAndGroundElevationShowTheCore()
    {
        TScourMainForm window;
        openProject(window, kData + "tools.scf");
        const scour::ScourProjectText project = window.projectText();
        scour::ActualSection approach;
        scour::ReadApproachSection(project, approach);
        scour::ActualSection bridge;
        scour::DeckProfile deck;
        scour::ReadBridgeSection(project, bridge, deck);

        triggerTool(window, "ApproachToolsMenu", "Discharge Distribution");
        TDischargeForm* discharge = commands(window).dischargeForm();
        QVERIFY(discharge && discharge->isVisible());
        type(*discharge, "WSEd", "6");
        type(*discharge, "QEd", "1000");
        click(*discharge, "ComputeBtn");
        const scour::DischargeTexts split
            = scour::computeDischargeDistribution(approach, "6", "1000", scour::UnitOption::English);
        QCOMPARE(text(*discharge, "EsEd"), qs(split.energySlope));
        compareZones(*discharge, { "QLEd", "QCEd", "QREd" }, split.discharge);
        // Use as Input writes the three zone discharges into the project's Q1, which is compared
        // whole with the core's ZoneArray.
        click(*discharge, "UseBtn");
        QCOMPARE(window.projectText().Q1, split.discharge);

        triggerTool(window, "BridgeToolsMenu", "Ground Elevation");
        TGroundELForm* ground = commands(window).groundELForm();
        QCOMPARE(ground->windowTitle(), QString("Ground Eevation"));
        for (const char* station : { "7.5", "32", "-5" }) {
            type(*ground, "StaEd", station);
            click(*ground, "ComputeBtn");
            const scour::GroundTexts want
                = scour::computeGroundElevation(bridge, deck, station, scour::UnitOption::English);
            QCOMPARE(text(*ground, "GELEd"), qs(want.ground));
            QCOMPARE(text(*ground, "HELEd"), qs(want.highChord));
            QCOMPARE(text(*ground, "LELEd"), qs(want.lowChord));
        }
        QVERIFY(DialogDriver::recorded().filter("Error").isEmpty());

        // Bad typed values: the tool's message, the results stay.
        DialogDriver::recorded().clear();
        // The shown slope is kept to prove that a failed Compute leaves the earlier results in
        // place.
        const QString shownSlope = text(*discharge, "EsEd");
        type(*discharge, "QEd", "lots");
        click(*discharge, "ComputeBtn");
        type(*ground, "StaEd", "");
        click(*ground, "ComputeBtn");
        triggerTool(window, "ApproachToolsMenu", "Flow Geometry");
        TFlowDepthForm* flow = commands(window).flowDepthForm();
        type(*flow, "WSEd", "high");
        click(*flow, "ComputeBtn");
        // One message is recorded per failed Compute, in click order, and each tool has its own
        // wording. The empty station counts as bad input for the ground elevation tool.
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Error Message: Error input", "Error Message: Input error",
                "Error Message: Input error in water surface elevation" }));
        QCOMPARE(text(*discharge, "EsEd"), shownSlope);
    }

    void toolsReportSectionsWithoutPointsAndBadCells()
    {
        // No project is opened, so both tools open on empty sections. Each Compute reports the
        // missing points, and the flow result boxes stay blank.
        TScourMainForm window;
        // A fresh window: the tools open on empty sections and say so on Compute.
        triggerTool(window, "ApproachToolsMenu", "Flow Geometry");
        auto* flow = commands(window).flowDepthForm();
        type(*flow, "WSEd", "100");
        click(*flow, "ComputeBtn");
        triggerTool(window, "BridgeToolsMenu", "Ground Elevation");
        auto* ground = commands(window).groundELForm();
        type(*ground, "StaEd", "10");
        click(*ground, "ComputeBtn");
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Error Message: The section needs at least two points",
                "Error Message: The section needs at least two points" }));
        for (const char* name : { "FWLEd", "FDCEd" })
            QVERIFY(text(*flow, name).isEmpty());

        // A station without its elevation: the page's reading error, no tool.
        DialogDriver::recorded().clear();
        // setData on the view's model reaches the project text. Row 1 gets station 0 and elevation
        // 10, while row 2 gets only station 10. The page then fails to read the section, so the
        // discharge tool never opens.
        QAbstractItemModel* grid = window.findChild<QTableView*>("StringGrid2")->model();
        grid->setData(grid->index(0, 1), "0");
        grid->setData(grid->index(0, 2), "10");
        grid->setData(grid->index(1, 1), "10");
        QCOMPARE(window.projectText().approachGrid.cell(2, 1), std::string("10"));
        triggerTool(window, "ApproachToolsMenu", "Discharge Distribution");
        QCOMPARE(commands(window).dischargeForm(), nullptr);
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Error Message: Error in input: Actual approach section point elevation" }));
    }

    void culvertWindowToolsFillTheCulvertWindow()
    {
        TScourForm launcher;
        // Each module window is its own TScourMainForm. The blank WCEd in the abutment window
        // shows that Use as Input writes only into the window whose tool ran it.
        auto* abutment = static_cast<TScourMainForm*>(launcher.openModule(ModuleWindow::Abutment));
        auto* culvert = static_cast<TScourMainForm*>(launcher.openModule(ModuleWindow::Culvert));
        PickerScript script { 3 };
        drivePicker(script);
        DialogDriver::setNextFileName(qs(kScourPrj));
        // The picker script and the file name are both set before the click, because the file
        // dialog and the picker both open inside it.
        culvert->findChild<QPushButton*>("ImportApproachButton")->click();
        triggerTool(*culvert, "ApproachToolsMenu", "Flow Geometry");
        auto* tool = commands(*culvert).flowDepthForm();
        type(*tool, "WSEd", "20");
        click(*tool, "ComputeBtn");
        click(*tool, "UseBtn");
        QVERIFY(!text(*tool, "FWCEd").isEmpty());
        QCOMPARE(text(*culvert, "WSELAEd"), QString("20"));
        QCOMPARE(text(*culvert, "WCEd"), text(*tool, "FWCEd"));
        QCOMPARE(text(*culvert, "d1LEd"), text(*tool, "FDLEd"));
        QVERIFY(text(*abutment, "WCEd").isEmpty());
        QVERIFY(DialogDriver::recorded().filter("Error").isEmpty());
        launcher.close();
    }

    void approachImportFillsTheGridThroughThePicker()
    {
        // The geometry is read straight from the project file. It gives the expected picker items
        // and the imported section independently of the window.
        const scour::THECRasGeometry geometry(kScourPrj);
        TScourMainForm window;
        PickerScript script { 3 };
        drivePicker(script);
        DialogDriver::setNextFileName(qs(kScourPrj));
        window.findChild<QPushButton*>("ImportApproachButton")->click();
        // The expected list is the prompt followed by every item from sectionPickerTexts in order,
        // which matches one showing of the picker.
        QStringList items { "Select River Station:" };
        for (const auto& item : scour::sectionPickerTexts(geometry))
            items << qs(item);
        QCOMPARE(script.shown, items);
        QCOMPARE(commands(window).picker()->windowTitle(), QString("Pick River Station"));
        // The core imports index 3, the same index the picker chose, giving the expected points,
        // bank stations and Manning n values.
        const scour::SectionImportTexts want = scour::importSection(geometry, 3);
        compareGrid(window, "StringGrid2", want.points);
        compareFields(window, { "LeftAPtEd", "RightAPtEd", "nLAEd", "nCAEd", "nRAEd" }, want);
        QCOMPARE(window.projectText().approachLeftBank, want.leftBank);
        // Only the file dialog is recorded; a successful import shows no message box.
        QCOMPARE(DialogDriver::recorded(), QStringList({ "Open: HECRAS project file: *.prj (*.prj)" }));
        // The import is one step: Undo empties the grid and the bank
        // stations again, Redo fills them.
        window.findChild<QAction*>("Undo1")->trigger();
        // The window started empty, so undoing the import leaves the project unchanged and the
        // grid and bank fields blank again.
        QVERIFY(!window.projectChanged());
        QCOMPARE(text(window, "LeftAPtEd"), QString());
        QCOMPARE(cell(window, "StringGrid2", 1, 1), QString());
        window.findChild<QAction*>("Redo1")->trigger();
        compareGrid(window, "StringGrid2", want.points);
        compareFields(window, { "LeftAPtEd", "RightAPtEd", "nLAEd", "nCAEd", "nRAEd" }, want);

        // Apply with nothing picked: the picker stays open and says so;
        // then Cancel: the grid and the fields keep the section imported.
        DialogDriver::recorded().clear();
        // Apply with nothing selected leaves result() at QDialog::Rejected, the value a dialog
        // holds before it is accepted, and records "Input error". Cancel then closes the picker
        // without an import.
        DialogDriver::whenDialog("HecRasStaForm", [](QDialog* dialog) {
            auto& picker = *static_cast<THecRasStaForm*>(dialog);
            picker.comboBox()->setCurrentIndex(-1);
            click(picker, "ApplyBtn");
            QCOMPARE(picker.result(), int(QDialog::Rejected));
            click(picker, "CancelBtn");
        });
        DialogDriver::setNextFileName(qs(kScourPrj));
        window.findChild<QPushButton*>("ImportApproachButton")->click();
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Open: HECRAS project file: *.prj (*.prj)", "Error Message: Input error" }));
        compareGrid(window, "StringGrid2", want.points);
        QCOMPARE(text(window, "LeftAPtEd"), qs(want.leftBank));

        // The import is an edit of the project; replacing a filled grid is
        // asked first, and No keeps it.
        QVERIFY(window.projectChanged());
        DialogDriver::recorded().clear();
        // Station 5 is picked this time, but the grid is still compared with the station 3 import,
        // so No replaced nothing.
        PickerScript again { 5 };
        drivePicker(again);
        DialogDriver::setNextFileName(qs(kScourPrj));
        DialogDriver::setNextAnswer(QMessageBox::No);
        window.findChild<QPushButton*>("ImportApproachButton")->click();
        QCOMPARE(
            DialogDriver::recorded().last(), QString("Confirm: Replace the approach section with the one imported?"));
        compareGrid(window, "StringGrid2", want.points);

        // A project file that is not there: the open dialog does not take it.
        DialogDriver::recorded().clear();
        // No file name is queued for the first click, so its file dialog is cancelled. The second
        // click gives a path that does not exist, and the dialog records it as refused.
        window.findChild<QPushButton*>("ImportApproachButton")->click(); // cancelled file dialog
        DialogDriver::setNextFileName(kData + "nothing.prj");
        window.findChild<QPushButton*>("ImportApproachButton")->click();
        QCOMPARE(DialogDriver::recorded().last(), "Refused: " + kData + "nothing.prj");
    }

    // A zone whose Manning n varies across it: the import takes the n at its
    // start and says so.
    void importNotesManningValuesThatVary()
    {
        TScourMainForm window;
        PickerScript script { 1 }; // "Fox Creek, Upper: 2000"
        drivePicker(script);
        DialogDriver::setNextFileName(kData + "handmade/MODEL.prj");
        window.findChild<QPushButton*>("ImportApproachButton")->click();
        // Filtering for "Note" keeps only the notes. Exactly one note is shown, for the right
        // overbank, and nRAEd gets 0.06, the first of the two values.
        QCOMPARE(DialogDriver::recorded().filter("Note"),
            QStringList("Note: River station 2000: the Manning n varies across the right overbank (0.06, "
                        "0.08); the import takes 0.06, the n at the zone's start."));
        QCOMPARE(text(window, "nRAEd"), QString("0.06"));
    }

    void bridgeImportFillsTheSectionAndDeck()
    {
        struct Case {
            std::string project;
            int picked; // -1: a single bridge, no picker
        };
        // SCOUR.PRJ is imported without a picker, while NAPA.prj picks item 2. bridgeNumberFor
        // turns the picked index, or -1, into the bridge number the core import takes.
        for (const Case& c : { Case { kScourPrj, -1 }, Case { kNapaPrj, 2 } }) {
            const scour::THECRasGeometry geometry(c.project);
            TScourMainForm window;
            // The deck tab is made current before the import. Index 0 is expected afterwards, so
            // the import brings the first tab forward.
            window.findChild<QTabWidget*>("BridgePageControl")->setCurrentIndex(1);
            PickerScript script { c.picked };
            drivePicker(script);
            DialogDriver::setNextFileName(qs(c.project));
            window.findChild<QPushButton*>("ImportBridgeButton")->click();
            if (c.picked < 0) {
                QVERIFY(script.shown.isEmpty());
            } else {
                QCOMPARE(script.shown.first(), QString("Select Bridge Station:"));
                // The picker shows the prompt plus one item per bridge station.
                QCOMPARE(script.shown.size(), geometry.BridgeStations().Count() + 1);
            }
            // The main window's bridge import is compared with the downstream side. The upstream
            // window below is compared with BridgeSide::Upstream.
            const scour::BridgeImportTexts want = scour::importBridge(
                geometry, scour::bridgeNumberFor(geometry, c.picked), scour::BridgeSide::Downstream);
            compareGrid(window, "StringGrid3", want.section.points);
            compareGrid(window, "StringGrid4", want.deck);
            compareFields(window, { "LeftBPtEd", "RightBPtEd", "nLBEd", "nCBEd", "nRBEd" }, want.section);
            QCOMPARE(window.findChild<QTabWidget*>("BridgePageControl")->currentIndex(), 0);
            QVERIFY(DialogDriver::recorded().filter("Error").isEmpty());

            // The bridge tools then work on the imported section.
            triggerTool(window, "BridgeToolsMenu", "Flow Geometry");
            QVERIFY(commands(window).flowDepthForm()->isVisible());
        }
    }

    void upstreamWindowImportsAndComputes()
    {
        TScourForm launcher;
        // openModule returns the existing upstream window when asked again instead of making a
        // second one.
        auto* form = qobject_cast<TUpstreamForm*>(launcher.openModule(ModuleWindow::Upstream));
        QVERIFY(form);
        QCOMPARE(launcher.openModule(ModuleWindow::Upstream), form);
        QCOMPARE(form->windowTitle(), QString("Bridge Upstream Section"));
        // The empty deck grid already numbers 500 rows, and its fourth column is headed "Low EL".
        QCOMPARE(cell(*form, "StringGrid4", 500, 0), QString("500"));
        QCOMPARE(form->findChild<QTableView*>("StringGrid4")->model()->headerData(3, Qt::Horizontal).toString(),
            QString("Low EL"));

        const scour::THECRasGeometry geometry(kScourPrj);
        DialogDriver::setNextFileName(qs(kScourPrj));
        click(*form, "ImportButton");
        // No picker is scripted for this import, and the expected texts use bridge number 1 on the
        // upstream side.
        const scour::BridgeImportTexts want = scour::importBridge(geometry, 1, scour::BridgeSide::Upstream);
        compareGrid(*form, "StringGrid3", want.section.points);
        compareGrid(*form, "StringGrid4", want.deck);
        compareFields(*form, { "LeftBPtEd", "RightBPtEd", "nLBEd", "nCBEd", "nRBEd" }, want.section);

        // The stations tried are the second deck row's station, the first section point's station
        // and -1000. The expected texts are computed from form->sectionText(), the text the window
        // holds.
        for (const std::string& station : { want.deck[1][0], want.section.points.front()[0], std::string("-1000") }) {
            type(*form, "StaEd", qs(station));
            click(*form, "ComputeBtn");
            const scour::UpstreamElevationTexts r = scour::computeUpstreamElevations(form->sectionText(), station);
            QCOMPARE(text(*form, "GELEd"), qs(r.ground));
            QCOMPARE(text(*form, "HELEd"), qs(r.highChord));
            QCOMPARE(text(*form, "LELEd"), qs(r.lowChord));
        }
        QVERIFY(DialogDriver::recorded().filter("Error").isEmpty());

        // Delete Row on the "Deck Data" tab renumbers the deck from 1.
        auto* tabs = form->findChild<QTabWidget*>("PageControl1");
        tabs->setCurrentIndex(1);
        auto* deckView = form->findChild<QTableView*>("StringGrid4");
        // With deck row 1 current, Delete Row acts on the deck grid only. The old row 2 moves up
        // and the numbering restarts at 1, while the section grid keeps its first point. Insert
        // Row then puts a blank row at row 1 and pushes the old one down to row 2.
        deckView->setCurrentIndex(deckView->model()->index(0, 1));
        click(*form, "DeleteRowBtn");
        QCOMPARE(cell(*form, "StringGrid4", 1, 1), qs(want.deck[1][0]));
        QCOMPARE(cell(*form, "StringGrid4", 1, 0), QString("1"));
        QCOMPARE(cell(*form, "StringGrid3", 1, 1), qs(want.section.points[0][0]));
        click(*form, "InsertRowBtn");
        QVERIFY(cell(*form, "StringGrid4", 1, 1).isEmpty());
        QCOMPARE(cell(*form, "StringGrid4", 2, 1), qs(want.deck[1][0]));

        // The messages: a bad station, a deck that ends at its blank first
        // row, a deck row with a station only. The results stay.
        const QString ground = text(*form, "GELEd");
        DialogDriver::recorded().clear();
        type(*form, "StaEd", "x");
        click(*form, "ComputeBtn");
        type(*form, "StaEd", "10");
        click(*form, "ComputeBtn");
        auto* model = deckView->model();
        model->setData(model->index(0, 1), "5", Qt::EditRole);
        click(*form, "ComputeBtn");
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Error Message: Input station error", "Error Message: The deck needs at least two points",
                "Error Message: Input Deck Data error" }));
        QCOMPARE(text(*form, "GELEd"), ground);

        // The import's cancelled file dialog leaves both grids as they were.
        const QString firstStation = cell(*form, "StringGrid3", 1, 1);
        // No file name is queued, so the file dialog is cancelled. Both grids keep their cells,
        // including the "5" typed into the deck, and the deck tab stays current.
        click(*form, "ImportButton");
        QVERIFY(!firstStation.isEmpty());
        QCOMPARE(cell(*form, "StringGrid3", 1, 1), firstStation);
        QCOMPARE(cell(*form, "StringGrid4", 1, 1), QString("5"));
        QCOMPARE(tabs->currentIndex(), 1);
        launcher.close();
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn, with init and cleanup
// around every test function. The .moc include is needed because this Q_OBJECT class is declared
// in the .cpp file.
QTEST_MAIN(SectionWindowsTest)
#include "SectionWindowsTest.moc"
