// The HEC-RAS imports through the real dialogs, headless: the plan asked for
// when a project has several, the river station picker with its reaches,
// node names, bridge marks and search box, "Import HecRas Bridge and
// Approach" of the Actual Sections page (grids, setbacks, pier table), and
// "Import HEC-RAS hydraulics..." of the pier window. What the windows show is
// compared with the core's answer for the same choice.

#include "DialogDriver.h"
#include "forms/ProgramPlaces.h"
#include "pier/PierForm.h"
#include "readers/HecRasPlanChoice.h"
#include "scour/CulvertMainForm.h"
#include "scour/ScourMainForm.h"
#include "sections/HecRasImport.h"
#include "sections/HecRasPierHydraulics.h"
#include "sections/HecRasStaForm.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include <functional>

namespace {

// Root of the test data; every path below appends to it, so the trailing slash is needed.
const std::string kData = SCOUR_TEST_DATA "/sections/";
const std::string kBaxter = kData + "hecras-results/baxter/Baxter.prj";
// Two plans; the test expects p02 to be the current plan and so listed first.
const std::string kTwoPlans = kData + "plans/TWOPLANS.prj";
// A project of one plan and one bridge, so importing from it should open no picker.
const std::string kScour = kData + "scour/SCOUR.PRJ";

// Converts the core's std::string answers so that QCOMPARE sees QString on both sides.
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Aborts the whole run with qFatal when the box is missing, because a null line edit cannot be
// compared.
QString text(const QWidget& w, const char* name)
{
    const auto* e = w.findChild<QLineEdit*>(name);
    if (!e)
        qFatal("no box %s", name);
    return e->text();
}

// The row is 1-based and becomes row - 1 in the model, but the column is passed unchanged. So
// cell(w, "StringGrid4", 2, 1) reads model index (1, 1).
QString cell(const QWidget& w, const char* grid, int row, int col)
{
    return w.findChild<QTableView*>(grid)->model()->index(row - 1, col).data().toString();
}

// Compares each expected row r and column c against grid cell (r + 1, c + 1). It then requires the
// first cell of the next row to be empty, so the window may not show extra rows. With two expected
// rows, it checks rows 1 and 2 and then checks that row 3, column 1 is empty. A failed QCOMPARE
// leaves only this helper, but the test is still marked failed.
template <std::size_t N>
void compareGrid(const QWidget& w, const char* grid, const std::vector<std::array<std::string, N>>& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < N; ++c)
            QCOMPARE(cell(w, grid, static_cast<int>(r) + 1, static_cast<int>(c) + 1), qs(rows[r][c]));
    QVERIFY(cell(w, grid, static_cast<int>(rows.size()) + 1, 1).isEmpty());
}

// Returns the item texts in combo order, which is the filtered list when the picker's search box
// holds text.
QStringList comboItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The plan form: records its items and takes row Row (-1: Cancel).
void answerPlan(int row, QStringList* shown = nullptr)
{
    // Must be registered before the click that opens the form. If shown is given, it records the
    // title, the first label, every plan line and then the preselected row, all before Row is
    // applied.
    DialogDriver::whenDialog("HecRasPlanForm", [row, shown](QDialog* dialog) {
        auto* list = dialog->findChild<QListWidget*>("PlanList");
        if (shown) {
            *shown << dialog->windowTitle() << dialog->findChild<QLabel*>()->text();
            for (int i = 0; i < list->count(); ++i)
                *shown << list->item(i)->text();
            *shown << QString::number(list->currentRow());
        }
        // A negative row leaves the selection alone and cancels.
        if (row < 0) {
            DialogDriver::clickCancel(dialog);
            return;
        }
        list->setCurrentRow(row);
        DialogDriver::clickOk(dialog);
    });
}

// The next river station picker is handed to Act, which picks; Apply then.
void answerPicker(std::function<void(THecRasStaForm&)> act)
{
    // The dialog matched by this name is taken to be a THecRasStaForm. Act runs before Apply, so
    // an answerPicker call made inside Act is already registered when Apply opens the next picker.
    DialogDriver::whenDialog("HecRasStaForm", [act](QDialog* dialog) {
        auto& picker = *static_cast<THecRasStaForm*>(dialog);
        act(picker);
        picker.findChild<QPushButton*>("ApplyBtn")->click();
    });
}

// Drops the "Note: " and "Open: " lines. What remains is errors, confirmations and unanswered
// dialogs, which the tests expect to be empty or to equal an exact list.
QStringList nonNotes()
{
    QStringList other;
    for (const QString& line : DialogDriver::recorded())
        if (!line.startsWith("Note: ") && !line.startsWith("Open: "))
            other << line;
    return other;
}

} // namespace

class HecRasImportWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Test mode points QStandardPaths at test locations. The config folder is then removed, so no
    // settings from an earlier run reach these tests.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(configFolder()).removeRecursively();
    }
    // Every test function runs between a start and a stop of the driver, which handles the dialogs
    // it opens.
    void init() { DialogDriver::start(); }
    void cleanup() { DialogDriver::stop(); }

    // A project of two plans asks which plan's geometry to read, the current
    // plan first; the bridge import then reads that plan's deck.
    void theChosenPlansGeometryIsImported()
    {
        // Row is the position picked in the plan list. PlanId is the plan that row must select:
        // row 0 is p02 because the current plan comes first.
        struct Case {
            int row;
            std::string planId;
        };
        for (const Case& c : { Case { 0, "p02" }, Case { 1, "p01" } }) {
            TScourMainForm window;
            QStringList shown;
            // Both answers are queued before the click, because the file and plan dialogs open
            // inside it.
            answerPlan(c.row, &shown);
            DialogDriver::setNextFileName(qs(kTwoPlans));
            window.findChild<QPushButton*>("ImportBridgeButton")->click();
            // The expected form is the title, the prompt, one line per plan in the core's order
            // and its text, and "0", meaning the first (current) plan is preselected.
            QStringList want { "Pick Plan", "Select the plan whose geometry to import:" };
            for (const scour::HecRasPlan& plan : scour::geometryPlans(kTwoPlans))
                want << qs(scour::planPickerText(plan));
            want << "0";
            QCOMPARE(shown, want);
            QCOMPARE(shown[2], QString("p02: Widened opening (TWOPLANS.g02), current plan"));
            const scour::THECRasGeometry geometry(kTwoPlans, c.planId);
            // The core's answer for the same plan and bridge 1, downstream side, which the two
            // grids must match.
            const auto texts = scour::importBridge(geometry, 1, scour::BridgeSide::Downstream);
            compareGrid(window, "StringGrid4", texts.deck);
            compareGrid(window, "StringGrid3", texts.section.points);
            // The second deck row differs between the plans (865.40 in p01, 765.40 in p02). This
            // shows the chosen plan's geometry was read, not just the same file.
            QCOMPARE(cell(window, "StringGrid4", 2, 1), c.planId == "p01" ? QString("865.40") : QString("765.40"));
            QVERIFY2(nonNotes().isEmpty(), qPrintable(DialogDriver::recorded().join('|')));
        }

        // Cancel on the plan: nothing is asked further, nothing imported.
        TScourMainForm window;
        // Cancel at the plan step: only the plan form is answered, so no picker or file read
        // follows.
        answerPlan(-1);
        DialogDriver::setNextFileName(qs(kTwoPlans));
        window.findChild<QPushButton*>("ImportApproachButton")->click();
        QVERIFY(cell(window, "StringGrid2", 1, 1).isEmpty());
        // The project stays unchanged, so nothing was written into the window.
        QVERIFY(!window.projectChanged());

        // A project of one plan (NAPA lists a second whose file is missing)
        // asks nothing: an unanswered dialog would be recorded.
        DialogDriver::recorded().clear();
        DialogDriver::setNextFileName(qs(kScour));
        window.findChild<QPushButton*>("ImportBridgeButton")->click(); // one bridge: no picker either
        // NAPA has several bridges, so a picker opens; combo index 1 is bridge 2 in the core's
        // numbering.
        DialogDriver::setNextFileName(qs(kData + "napa/NAPA.prj"));
        answerPicker([](THecRasStaForm& picker) { picker.comboBox()->setCurrentIndex(1); });
        window.findChild<QPushButton*>("ImportBridgeButton")->click();
        compareGrid(window, "StringGrid4",
            scour::importBridge(scour::THECRasGeometry(kData + "napa/NAPA.prj"), 2, scour::BridgeSide::Downstream)
                .deck);
        // A "Dialog:" record would mean a window opened that no handler answered.
        QVERIFY2(DialogDriver::recorded().filter("Dialog:").isEmpty(), qPrintable(DialogDriver::recorded().join('|')));
        QVERIFY2(DialogDriver::recorded().filter("Error").isEmpty(), qPrintable(DialogDriver::recorded().join('|')));
    }

    // The picker shows each station with its reach, node name and the
    // bridges beside it, filters as one types, and is wide enough to read.
    void pickerShowsReachesBridgesAndFilters()
    {
        // The core's list of section texts, which the picker must show in the same order.
        const scour::THECRasGeometry geometry(kBaxter);
        const std::vector<std::string> texts = scour::sectionPickerTexts(geometry);
        TScourMainForm window;
        answerPlan(0);
        QStringList listed, filtered, none;
        // Filled inside the handler while the picker is open, and checked after the click returns.
        int width = 0, widest = 0, screenWidth = 0;
        answerPicker([&](THecRasStaForm& picker) {
            QComboBox* list = picker.comboBox();
            listed = comboItems(list);
            width = list->minimumWidth();
            for (const QString& item : listed)
                widest = std::max(widest, list->fontMetrics().horizontalAdvance(item));
            screenWidth = picker.screen()->availableGeometry().width();
            auto* search = picker.findChild<QLineEdit*>("SearchEd");
            // "zzz" matches no station, so the list must become empty.
            QTest::keyClicks(search, "zzz");
            none = comboItems(list);
            search->clear();
            // The two expected items contain "Lower Reach" and "Railroad" apart and in other case.
            // So each word is matched separately, ignoring case.
            QTest::keyClicks(search, "lower RAILROAD");
            filtered = comboItems(list);
            list->setCurrentIndex(0); // 45411, upstream of the Railroad bridge
        });
        DialogDriver::setNextFileName(qs(kBaxter));
        window.findChild<QPushButton*>("ImportApproachButton")->click();

        // Before filtering, the picker lists exactly the core's texts, one for one.
        QCOMPARE(listed.size(), static_cast<int>(texts.size()));
        for (size_t i = 0; i < texts.size(); ++i)
            QCOMPARE(listed[static_cast<int>(i)], qs(texts[i]));
        QVERIFY(listed.contains("Baxter River, Upper Reach  77909. (upstream of bridge 77737. County Road)"));
        QVERIFY(none.isEmpty());
        QCOMPARE(filtered,
            QStringList({ "Baxter River, Lower Reach  45411. (upstream of bridge 45360. Railroad)",
                "Baxter River, Lower Reach  45290. (downstream of bridge 45360. Railroad)" }));
        // The combo must be as wide as the widest item, unless that exceeds 90% of the screen less
        // 40 px. On a 1920 px screen the cap is 1688 px. It may never exceed the screen.
        QVERIFY2(width >= std::min(widest, screenWidth * 9 / 10 - 40),
            qPrintable(QString("list %1, widest item %2").arg(width).arg(widest)));
        QVERIFY(width <= screenWidth);

        // The filtered item is the one imported.
        const auto want = scour::importSection(geometry, geometry.FindSection(45411, "Lower Reach"));
        compareGrid(window, "StringGrid2", want.points);
        QCOMPARE(text(window, "LeftAPtEd"), qs(want.leftBank));

        // Apply with every item filtered out: "Input error", the picker stays.
        DialogDriver::recorded().clear();
        answerPlan(0);
        // Apply with an empty list must be refused while the picker stays open; Cancel then ends
        // the import.
        DialogDriver::whenDialog("HecRasStaForm", [](QDialog* dialog) {
            auto& picker = *static_cast<THecRasStaForm*>(dialog);
            QTest::keyClicks(picker.searchBox(), "no such station");
            picker.findChild<QPushButton*>("ApplyBtn")->click();
            QVERIFY(picker.isVisible());
            picker.findChild<QPushButton*>("CancelBtn")->click();
        });
        DialogDriver::setNextFileName(qs(kBaxter));
        window.findChild<QPushButton*>("ImportApproachButton")->click();
        // The only record is the input error; the cancel after it adds nothing.
        QCOMPARE(nonNotes(), QStringList({ "Error Message: Input error" }));
        // The approach grid still holds the earlier import, so the refused Apply and the Cancel
        // cleared nothing.
        compareGrid(window, "StringGrid2", want.points);
    }

    // One command: plan, bridge, the approach section proposed two sections
    // upstream of the bridge; the bridge and deck grids, the approach grid,
    // the setbacks and the pier table filled.
    void bridgeAndApproachFillEveryGridAndTheSetbacks()
    {
        const scour::THECRasGeometry geometry(kBaxter, "p01");
        // The core's proposed approach section for bridge 4, the Railroad bridge at combo index 3.
        // The picker must preselect it.
        const int proposed = scour::proposedApproachSection(geometry, 4);
        TScourMainForm window;
        // Starts on page 1 so that the check further down can show the import returns to page 0.
        window.findChild<QTabWidget*>("BridgePageControl")->setCurrentIndex(1);
        answerPlan(0);
        QStringList bridgeList;
        QString approachLabel;
        int approachStart = -1;
        // The first picker chooses the bridge. Its label is put first so the list compares against
        // label plus items. The inner picker is the approach picker: it only records its label and
        // preselected index, then Apply accepts the proposal.
        answerPicker([&](THecRasStaForm& picker) {
            bridgeList = comboItems(picker.comboBox());
            bridgeList.prepend(picker.findChild<QLabel*>()->text());
            picker.comboBox()->setCurrentIndex(3); // 45360 Railroad
            answerPicker([&](THecRasStaForm& again) {
                approachLabel = again.findChild<QLabel*>()->text();
                approachStart = again.comboBox()->currentIndex();
            });
        });
        DialogDriver::setNextFileName(qs(kBaxter));
        window.findChild<QPushButton*>("ImportBridgeApproachButton")->click();

        QStringList wantBridges { scour::BridgePickerLabel };
        for (const std::string& t : scour::bridgePickerTexts(geometry))
            wantBridges << qs(t);
        QCOMPARE(bridgeList, wantBridges);
        QCOMPARE(approachLabel, QString(scour::ApproachPickerLabel));
        QCOMPARE(approachStart, proposed);
        // Pins the proposal to station 45639 for the Railroad bridge.
        QCOMPARE(geometry.SectionStations().Get(proposed), 45639.0);

        // The core's full answer for bridge 4 and the proposed approach. The last argument is true
        // here and false for the culvert window, which has no pier table.
        const scour::BridgeApproachTexts want = scour::importBridgeAndApproach(geometry, 4, proposed, true);
        compareGrid(window, "StringGrid3", want.bridge.section.points);
        compareGrid(window, "StringGrid4", want.bridge.deck);
        compareGrid(window, "StringGrid2", want.approach.points);
        compareGrid(window, "StringGrid1", want.piers);
        QCOMPARE(cell(window, "StringGrid1", 1, 1), QString("Pier 1 (sta 2250, width 10)"));
        // Row 12 exists, so all twelve Railroad piers were filled.
        QCOMPARE(cell(window, "StringGrid1", 12, 3), QString("1150"));
        for (const auto& [name, value] : std::vector<std::pair<const char*, std::string>> {
                 { "SetbackLEd", want.leftSetback }, { "SetbackREd", want.rightSetback },
                 { "LeftBPtEd", want.bridge.section.leftBank }, { "LeftAPtEd", want.approach.leftBank } }) {
            QCOMPARE(text(window, name), qs(value));
        }
        QCOMPARE(text(window, "SetbackLEd"), QString("76.17"));
        // The right setback is also kept in the project's text, and must be 849.21 there.
        QCOMPARE(window.projectText().setback.right(), std::string("849.21"));
        QCOMPARE(window.findChild<QTabWidget*>("BridgePageControl")->currentIndex(), 0);
        QVERIFY(window.projectChanged());
        // One step: Undo takes back the sections, deck, piers and setbacks
        // together; Redo brings them back.
        window.findChild<QAction*>("Undo1")->trigger();
        QCOMPARE(text(window, "SetbackLEd"), QString());
        QCOMPARE(cell(window, "StringGrid1", 1, 1), QString());
        QVERIFY(!window.projectChanged());
        window.findChild<QAction*>("Redo1")->trigger();
        compareGrid(window, "StringGrid1", want.piers);
        QCOMPARE(text(window, "SetbackLEd"), QString("76.17"));
        QVERIFY(window.projectChanged());
        // Exactly one note is shown, the one about pier scour elevations. Redo does not show it
        // again.
        QCOMPARE(DialogDriver::recorded().filter("Note: ").size(), 1);
        QVERIFY(
            DialogDriver::recorded().filter("Note: ").first().contains("pier scour elevations are not in the model"));
        QVERIFY2(nonNotes().isEmpty(), qPrintable(DialogDriver::recorded().join('|')));

        // Again, over filled grids: one question; No keeps everything.
        DialogDriver::recorded().clear();
        answerPlan(0);
        answerPicker([](THecRasStaForm& picker) {
            // Index 4 is bridge 5, Highway. The inner picker accepts its proposed approach
            // section.
            picker.comboBox()->setCurrentIndex(4); // 44367 Highway
            answerPicker([](THecRasStaForm&) {});
        });
        // The answer to the replace question, queued before the click.
        DialogDriver::setNextAnswer(QMessageBox::No);
        DialogDriver::setNextFileName(qs(kBaxter));
        window.findChild<QPushButton*>("ImportBridgeApproachButton")->click();
        // The question counts the 12 piers already in the table.
        QCOMPARE(nonNotes(),
            QStringList({ "Confirm: Replace the bridge section and deck, the approach section, the 12 piers in the "
                          "pier table and the setbacks with the data imported?" }));
        compareGrid(window, "StringGrid1", want.piers);
        QCOMPARE(text(window, "SetbackLEd"), QString("76.17"));

        // Yes: the Highway bridge replaces them all, seven piers now.
        DialogDriver::recorded().clear();
        answerPlan(0);
        answerPicker([](THecRasStaForm& picker) {
            picker.comboBox()->setCurrentIndex(4);
            answerPicker([](THecRasStaForm&) {});
        });
        DialogDriver::setNextAnswer(QMessageBox::Yes);
        DialogDriver::setNextFileName(qs(kBaxter));
        window.findChild<QPushButton*>("ImportBridgeApproachButton")->click();
        // The core's answer for bridge 5 with its own proposed approach section.
        const scour::BridgeApproachTexts highway
            = scour::importBridgeAndApproach(geometry, 5, scour::proposedApproachSection(geometry, 5), true);
        compareGrid(window, "StringGrid1", highway.piers);
        compareGrid(window, "StringGrid3", highway.bridge.section.points);
        QCOMPARE(text(window, "SetbackREd"), qs(highway.rightSetback));
    }

    // Piers and setbacks typed by the engineer, with no section yet: the one
    // question names them, and they are replaced only on Yes.
    void typedPiersAndSetbacksAreReplacedOnlyOnYes()
    {
        const scour::THECRasGeometry geometry(kBaxter, "p01");
        TScourMainForm window;
        window.show();
        for (const auto& [name, value] : { std::pair { "SetbackLEd", "40" }, std::pair { "SetbackREd", "35" } }) {
            auto* box = window.findChild<QLineEdit*>(name);
            // Selects the old text so the typed value replaces it.
            box->selectAll();
            QTest::keyClicks(box, value);
        }
        // Brings up the page with the pier grid before pasting into it.
        window.findChild<QTabWidget*>("PageControl1")->setCurrentWidget(window.findChild<QWidget*>("TabSheet7"));
        auto* piers = window.findChild<QTableView*>("StringGrid1");
        // The paste starts at the first data column of the first row.
        piers->setCurrentIndex(piers->model()->index(0, 1));
        // Two tab-separated rows of three columns, so the table then holds two typed piers.
        QGuiApplication::clipboard()->setText("Pier A\t91.5\t50\nPier B\t90.2\t120\n");
        piers->findChild<QAction*>("GridPaste")->trigger();
        // Runs one Railroad import (bridge 4, proposed approach) and answers the replace question
        // with Answer. The record is cleared first, so each call is checked alone.
        auto importRailroad = [&](QMessageBox::StandardButton answer) {
            DialogDriver::recorded().clear();
            answerPlan(0);
            answerPicker([](THecRasStaForm& picker) {
                picker.comboBox()->setCurrentIndex(3); // 45360 Railroad
                answerPicker([](THecRasStaForm&) {});
            });
            DialogDriver::setNextAnswer(answer);
            DialogDriver::setNextFileName(qs(kBaxter));
            window.findChild<QPushButton*>("ImportBridgeApproachButton")->click();
        };

        // With no section yet, the question names only the 2 typed piers and the setbacks. No
        // keeps every typed value and imports no section.
        importRailroad(QMessageBox::No);
        QCOMPARE(nonNotes(),
            QStringList({ "Confirm: Replace the 2 piers in the pier table and the setbacks with the data imported?" }));
        QCOMPARE(cell(window, "StringGrid1", 2, 1), QString("Pier B"));
        QCOMPARE(cell(window, "StringGrid1", 2, 2), QString("90.2"));
        QCOMPARE(text(window, "SetbackLEd"), QString("40"));
        QCOMPARE(text(window, "SetbackREd"), QString("35"));
        QVERIFY(cell(window, "StringGrid2", 1, 1).isEmpty());

        // Yes replaces the typed piers and setbacks with the core's and also fills the sections.
        importRailroad(QMessageBox::Yes);
        const scour::BridgeApproachTexts want
            = scour::importBridgeAndApproach(geometry, 4, scour::proposedApproachSection(geometry, 4), true);
        compareGrid(window, "StringGrid1", want.piers);
        QCOMPARE(text(window, "SetbackLEd"), qs(want.leftSetback));
        QCOMPARE(text(window, "SetbackREd"), qs(want.rightSetback));
        compareGrid(window, "StringGrid2", want.approach.points);
    }

    // The culvert window has no pier table: the same command fills the
    // sections and the side wall setbacks, and leaves the pier grid alone.
    void culvertWindowImportsWithoutPiers()
    {
        TCulvertMainForm window;
        // Row 1 is p01, because p02 is current and listed first.
        answerPlan(1); // p01, the existing bridge
        // Only one picker is answered; with the single bridge it is the approach picker.
        answerPicker([](THecRasStaForm&) {}); // the proposed approach section
        DialogDriver::setNextFileName(qs(kTwoPlans));
        window.findChild<QPushButton*>("ImportBridgeApproachButton")->click();
        const scour::THECRasGeometry geometry(kTwoPlans, "p01");
        const scour::BridgeApproachTexts want
            = scour::importBridgeAndApproach(geometry, 1, scour::proposedApproachSection(geometry, 1), false);
        compareGrid(window, "StringGrid2", want.approach.points);
        compareGrid(window, "StringGrid4", want.bridge.deck);
        // The side wall setbacks for p01 are 234.6 on the left and 0 on the right.
        QCOMPARE(text(window, "SetbackLEd"), QString("234.6"));
        QCOMPARE(text(window, "SetbackREd"), QString("0"));
        QVERIFY(cell(window, "StringGrid1", 1, 1).isEmpty());
        // Unlike the bridge window, no note about pier scour elevations is shown.
        QVERIFY(DialogDriver::recorded().filter("Note: ").isEmpty());
        QVERIFY2(nonNotes().isEmpty(), qPrintable(DialogDriver::recorded().join('|')));
    }

    // The pier window: the dialog shows the window's texts and the model's
    // for the plan, profile, bridge and pier chosen; OK fills the four boxes.
    void pierWindowImportsDepthVelocityWidthAndSkew()
    {
        const scour::THECRasGeometry geometry(kBaxter, "p01");
        const scour::PlanResults results = scour::readProjectResults(kBaxter, "p01");
        // Runs twice, once per unit system. Only the four values filled into the window change
        // with the units.
        for (const bool metric : { false, true }) {
            TPierForm window;
            if (metric)
                window.findChild<QRadioButton*>("MetricRB")->click();
            // Typed values that the dialog's Old_ labels must show and that Undo must give back.
            window.findChild<QLineEdit*>("Y1Ed")->setText("3");
            window.findChild<QLineEdit*>("aEd")->setText("2");
            const scour::UnitOption units = metric ? scour::UnitOption::Metric : scour::UnitOption::English;
            // Bridge is the core's number, one above the combo index, and pier is the combo index,
            // so wantFor(4, 3) is the fourth Railroad pier.
            auto wantFor = [&](int bridge, int pier) {
                return scour::pierHydraulicsTexts(scour::pierHydraulics(geometry, results, bridge, pier, 0), units);
            };
            QStringList plans, bridges, log;
            DialogDriver::whenDialog("HecRasPierDialog", [&](QDialog* dialog) {
                auto combo = [dialog](const char* name) { return dialog->findChild<QComboBox*>(name); };
                auto label = [dialog](const QString& name) { return dialog->findChild<QLabel*>(name)->text(); };
                QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                // True when the four New_ labels show exactly the core's texts for that pier.
                auto shown = [&](const scour::PierHydraulicsTexts& t) {
                    return QStringList { label("New_Y1Ed"), label("New_V1Ed"), label("New_aEd"), label("New_ThetaEd") }
                    == QStringList { qs(t.y1), qs(t.V1), qs(t.a), qs(t.theta) };
                };
                plans = comboItems(combo("PlanCombo"));
                bridges = comboItems(combo("BridgeCombo"));
                // The first bridge with piers, its first pier, in the channel.
                log << QString::number(combo("BridgeCombo")->currentIndex())
                    << QString::number(combo("PierCombo")->count()) << combo("PierCombo")->itemText(0)
                    << label("Old_Y1Ed") << label("Old_aEd") << label("SourceLabel");
                // Mismatches are written into the log rather than checked here. A failed check
                // would only leave the handler, but the log is compared after the click.
                if (!shown(wantFor(4, 0)) || !ok->isEnabled())
                    log << "first pier not shown";
                // A plan without results says so; OK is off.
                combo("PlanCombo")->setCurrentIndex(1);
                log << label("MessageLabel") << (ok->isEnabled() ? "ok on" : "ok off");
                combo("PlanCombo")->setCurrentIndex(0);
                // A bridge without piers says so.
                combo("BridgeCombo")->setCurrentIndex(0);
                log << label("MessageLabel") << (ok->isEnabled() ? "ok on" : "ok off");
                // The fourth pier of the Railroad bridge, in the right overbank.
                combo("BridgeCombo")->setCurrentIndex(3);
                combo("PierCombo")->setCurrentIndex(3);
                if (!shown(wantFor(4, 3)) || !ok->isEnabled() || !label("MessageLabel").isEmpty())
                    log << "fourth pier not shown";
                // The source line after the switch, now reading right overbank and the y1 of that
                // pier.
                log << label("SourceLabel");
                DialogDriver::clickOk(dialog);
            });
            DialogDriver::setNextFileName(qs(kBaxter));
            // The dialog opens inside this trigger, after the file name is queued.
            window.findChild<QAction*>("ImportHecRas1")->trigger();

            QCOMPARE(plans, QStringList({ "p01: Steady Flows, current plan", "p02: Unsteady Flow - no results" }));
            QStringList wantBridges;
            for (const std::string& t : scour::bridgePickerTexts(geometry))
                wantBridges << qs(t);
            QCOMPARE(bridges, wantBridges);
            QCOMPARE(log,
                QStringList({ "3", "12", "Pier 1 (sta 2250)", "3", "2",
                    "River station 45411 (Baxter River, Lower Reach), channel, y1 at the pier 10.93 ft (zone average "
                    "20.69 ft): water surface 61.52 ft, profile Big",
                    "Baxter.p02 has no results file (Baxter.p02.hdf)", "ok off", "Bridge 77737 has no piers", "ok off",
                    "River station 45411 (Baxter River, Lower Reach), right overbank, y1 at the pier 5.68 ft (zone "
                    "average 4.29 ft): water surface 61.52 ft, profile Big" }));
            const scour::PierHydraulicsTexts want = wantFor(4, 3);
            // 5.68 ft is 1.73 m (5.68 × 0.3048 = 1.731), so the metric run shows the same depth
            // converted.
            QCOMPARE(want.y1, std::string(metric ? "1.73" : "5.68"));
            for (const auto& [name, value] : std::vector<std::pair<const char*, std::string>> {
                     { "Y1Ed", want.y1 }, { "V1Ed", want.V1 }, { "aEd", want.a }, { "ThetaEd", want.theta } }) {
                QCOMPARE(text(window, name), qs(value));
            }
            // The window counts the import as an edit.
            QVERIFY(window.inputModified());
            // The four values are one step: Undo gives back the texts typed
            // before, Redo the imported ones.
            window.findChild<QAction*>("Undo1")->trigger();
            QCOMPARE(text(window, "Y1Ed"), QString("3"));
            QCOMPARE(text(window, "aEd"), QString("2"));
            window.findChild<QAction*>("Redo1")->trigger();
            QCOMPARE(text(window, "Y1Ed"), qs(want.y1));
            QVERIFY2(
                DialogDriver::recorded().filter("Error").isEmpty(), qPrintable(DialogDriver::recorded().join('|')));
        }

        // Cancel, in the dialog or in the file dialog, changes nothing.
        TPierForm window;
        window.findChild<QLineEdit*>("Y1Ed")->setText("3");
        // The undo stack size before the cancelled imports; it must not grow.
        const int steps = window.model()->undoStack()->count();
        DialogDriver::whenDialog("HecRasPierDialog", [](QDialog* dialog) { DialogDriver::clickCancel(dialog); });
        DialogDriver::setNextFileName(qs(kBaxter));
        window.findChild<QAction*>("ImportHecRas1")->trigger();
        // No file name is queued this time, so the file dialog returns nothing and the pier dialog
        // never opens.
        window.findChild<QAction*>("ImportHecRas1")->trigger(); // no file name: the file dialog is cancelled
        QCOMPARE(text(window, "Y1Ed"), QString("3"));
        QCOMPARE(window.model()->undoStack()->count(), steps);
        // Neither trigger left a dialog unanswered.
        QVERIFY(DialogDriver::recorded().filter("Dialog:").isEmpty());

        // A model whose plans have no results: the dialog says so, OK stays off.
        QString message;
        // Starts true so the check passes only if the dialog really disables OK.
        bool okEnabled = true;
        DialogDriver::whenDialog("HecRasPierDialog", [&](QDialog* dialog) {
            message = dialog->findChild<QLabel*>("MessageLabel")->text();
            okEnabled = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
            DialogDriver::clickCancel(dialog);
        });
        DialogDriver::setNextFileName(qs(kTwoPlans));
        window.findChild<QAction*>("ImportHecRas1")->trigger();
        // The message names p02, the current plan that is shown first.
        QCOMPARE(message, QString("TWOPLANS.p02 has no results file (TWOPLANS.p02.hdf)"));
        QVERIFY(!okEnabled);
    }
};

// QTEST_MAIN builds the application and runs every private slot in order. The moc include is
// needed because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(HecRasImportWindowsTest)
#include "HecRasImportWindowsTest.moc"
