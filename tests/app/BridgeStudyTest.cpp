// A bridge study from a HEC-RAS model as an engineer makes it in the
// abutment window: "Import HecRas Bridge and Approach", then File > "Import
// HEC-RAS hydraulics..." at the test model's bridge (its opening spans only
// the channel; the 100-year flood overtops the road and presses against the
// low chord), the unknowns typed, Run. The fields under the bridge come from
// the opening, the flow over the road is taken off, the report names the
// source and the checks, the window's fields are those `scour hecras ...
// project` writes, and the next imports (also the pier window's) propose
// the model, plan, profile and bridge chosen.

#include "DialogDriver.h"
#include "forms/ProgramPlaces.h"
#include "pier/PierForm.h"
#include "scour/PierScourBlock.h"
#include "scour/ProjectFields.h"
#include "scour/ScourMainForm.h"
#include "scour/methods/ScourStudy.h"
#include "scour/piers/BridgePierReport.h"
#include "sections/HecRasStaForm.h"
#include "sections/ModelProject.h"

#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextEdit>

#include <memory>

namespace {

const QString kOpening = QStringLiteral(SCOUR_OPENING_MODEL "/OPENING.prj");

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

void trigger(QWidget& window, const char* action)
{
    auto* a = window.findChild<QAction*>(action);
    QVERIFY2(a, action);
    a->trigger();
}

QString text(QWidget& window, const char* name)
{
    return window.findChild<QLineEdit*>(name)->text();
}

void type(QWidget& window, const char* name, const QString& value)
{
    auto* e = window.findChild<QLineEdit*>(name);
    QVERIFY2(e, name);
    e->selectAll();
    QTest::keyClicks(e, value);
}

// The bridge and approach import at the model's one bridge: plan Row, the
// approach section the picker proposes.
void importBridgeAndApproach(TScourMainForm& window, int planRow)
{
    DialogDriver::whenDialog("HecRasPlanForm", [planRow](QDialog* dialog) {
        dialog->findChild<QListWidget*>("PlanList")->setCurrentRow(planRow);
        DialogDriver::clickOk(dialog);
    });
    DialogDriver::whenDialog(
        "HecRasStaForm", [](QDialog* dialog) { dialog->findChild<QPushButton*>("ApplyBtn")->click(); });
    DialogDriver::setNextFileName(kOpening);
    window.findChild<QPushButton*>("ImportBridgeApproachButton")->click();
}

QString cell(const QWidget& w, int row, int col)
{
    return w.findChild<QTableView*>("StringGrid1")->model()->index(row - 1, col).data().toString();
}

// The hydraulics import at the model's bridge, as the dialog proposes it.
void importHydraulics(TScourMainForm& window)
{
    DialogDriver::whenDialog("HecRasHydraulicsForm", [](QDialog* dialog) { DialogDriver::clickOk(dialog); });
    DialogDriver::setNextFileName(kOpening);
    trigger(window, "ImportHydraulics1");
}

// What the model can not know.
const std::pair<const char*, const char*> kUnknowns[] = { { "SFEd", "1" }, { "D50LEd", "0.002" }, { "D50CEd", "0.002" },
    { "D50REd", "0.002" }, { "ZLEd", "2" }, { "ZREd", "2" }, { "D50BLEd", "0.002" }, { "D50BCEd", "0.002" },
    { "D50BREd", "0.002" }, { "DegradeLEd", "0" }, { "DegradeCEd", "0" }, { "DegradeREd", "0" }, { "X1LEd", "1" },
    { "X1REd", "1" }, { "X2LEd", "1" }, { "X2REd", "1" } };

} // namespace

class BridgeStudyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(configFolder()).removeRecursively();
    }
    void init() { DialogDriver::start(); }
    void cleanup() { DialogDriver::stop(); }

    void anOvertoppedBridgeFromTheModelToTheReport()
    {
        auto shared = std::make_shared<SharedScourState>();
        TScourMainForm window(shared);
        importBridgeAndApproach(window, 0);
        QCOMPARE(window.projectText().hecrasSource.approachStation, std::string("5.49*"));

        // The hydraulics: the file dialog proposes the model just read.
        bool shown = false;
        DialogDriver::whenDialog("HecRasHydraulicsForm", [&](QDialog* dialog) {
            shown = true;
            QCOMPARE(dialog->findChild<QComboBox*>("PlanBox")->currentIndex(), 0);
            QCOMPARE(dialog->findChild<QComboBox*>("ProfileBox")->currentText(), QString("100 yr"));
            QCOMPARE(dialog->findChild<QComboBox*>("ApproachBox")->currentText(), QString("5.49*"));
            QCOMPARE(dialog->findChild<QLabel*>("TotalDischargeLabel")->text(), QString("14000 cfs"));
            QVERIFY(dialog->findChild<QLabel*>("WeirDischargeLabel")->text().startsWith("2721.67 cfs"));
            QCOMPARE(dialog->findChild<QLineEdit*>("OpeningDischargeEd")->text(), QString("11278.33"));
            const QString note = dialog->findChild<QLabel*>("FlowNoteLabel")->text();
            QVERIFY2(note.contains("Road overtopped") && note.contains("Pressure flow") && note.contains("9 piers"),
                qPrintable(note));
            // HEC-RAS's section 2 beside the opening's values.
            const auto* table = dialog->findChild<QTableWidget*>("ChangesTable");
            bool compared = false;
            for (int r = 0; r < table->rowCount(); ++r)
                if (table->item(r, 0)->text().startsWith("HEC-RAS discharge under bridge")
                    && table->item(r, 1)->text() == "Left overbank")
                    compared = table->item(r, 3)->text() == "0" && table->item(r, 4)->text() == "2950";
            QVERIFY(compared);
            DialogDriver::clickOk(dialog);
        });
        DialogDriver::setNextFileName(kOpening);
        trigger(window, "ImportHydraulics1");
        QVERIFY(shown);
        QCOMPARE(DialogDriver::lastProposedFile(), kOpening);

        // Under the bridge: the channel's opening, less nine piers; nothing
        // behind the embankments; the opening's share of the flow.
        const std::pair<const char*, const char*> want[] = { { "WBLEd", "0" }, { "WBCEd", "170" }, { "WBREd", "0" },
            { "ALEd", "0" }, { "AcEd", "2955.83" }, { "ArEd", "0" }, { "Q2hLEd", "0" }, { "Q2hCEd", "11278.33" },
            { "Q2hREd", "0" }, { "HdLEd", "214" }, { "HdCEd", "214" }, { "HdREd", "214" }, { "HcCEd", "214" },
            { "SkewLEd", "90" }, { "SkewREd", "90" }, { "SetbackLEd", "0" } };
        for (const auto& [name, value] : want)
            QCOMPARE(text(window, name), QString(value));

        // The same fields, grids and source as the command line's project.
        scour::ModelProjectChoice choice;
        choice.projectFile = kOpening.toStdString();
        choice.bridgeStation = "5.45";
        const scour::ModelProject made = scour::projectFromModel(choice, scour::WindowKind::Abutment);
        const scour::ScourProjectText& got = window.projectText();
        for (const auto& field : scour::projectFields())
            QCOMPARE(qs(scour::fieldText(got, field)), qs(scour::fieldText(made.project, field)));
        QVERIFY(got.bridgeGrid == made.project.bridgeGrid);
        QVERIFY(got.deckGrid == made.project.deckGrid);
        QVERIFY(got.approachGrid == made.project.approachGrid);
        QVERIFY(got.pierGrid == made.project.pierGrid);
        QVERIFY(got.hecrasSource == made.project.hecrasSource);

        // What the model can not know, typed; Run: the source and the checks
        // head the report.
        const std::pair<const char*, const char*> typed[] = { { "SFEd", "1" }, { "D50LEd", "0.002" },
            { "D50CEd", "0.002" }, { "D50REd", "0.002" }, { "ZLEd", "2" }, { "ZREd", "2" }, { "D50BLEd", "0.002" },
            { "D50BCEd", "0.002" }, { "D50BREd", "0.002" }, { "DegradeLEd", "0" }, { "DegradeCEd", "0" },
            { "DegradeREd", "0" }, { "X1LEd", "1" }, { "X1REd", "1" }, { "X2LEd", "1" }, { "X2REd", "1" } };
        for (const auto& [name, value] : typed)
            type(window, name, value);
        window.findChild<QComboBox*>("MigrateEd")->setCurrentText("No");
        DialogDriver::recorded().clear();
        trigger(window, "Run1");
        QCOMPARE(DialogDriver::recorded().filter("Error"), QStringList());
        const QString report = window.reportText();
        // The report's text without its line numbers, its lines joined.
        QString joined;
        for (const QString& line : report.split('\n'))
            joined += " " + QString(line).remove(QRegularExpression("^\\d+:\\s*"));
        joined = joined.simplified();
        QVERIFY2(joined.contains("HEC-RAS source: " + kOpening + ", plan p01 \"Existing bridge\", profile \"100 yr\""),
            qPrintable(joined.left(2000)));
        QVERIFY(joined.contains("approach section (4) RS 5.49*"));
        QVERIFY(report.contains("Checks (conditions to look at before using the results):"));
        // Each check a numbered item, wrapped within the report's width.
        QString checks;
        for (const QString& line : report.section("Checks (conditions to look at before using the results):", 1)
                                       .section("Input Data:", 0, 0)
                                       .split('\n'))
            checks += " " + QString(line).remove(QRegularExpression("^\\d+:\\s*"));
        checks = checks.simplified();
        QVERIFY2(
            checks.contains("1. Road overtopped: the energy grade upstream of the bridge (217.68 ft) is above the "
                            "road crest (216.93 ft); 2721.67 cfs of the 14000 cfs flow over the road (broad-crested "
                            "weir, C = 2.6, no submergence correction), 11278.33 cfs through the bridge."),
            qPrintable(checks));
        QVERIFY(checks.contains("approach section (river station 5.49*) was interpolated by HEC-RAS"));
        QVERIFY(checks.contains("Pressure flow: the water surface upstream of the bridge (217.44 ft) is above the low "
                                "chord (channel 214 ft)"));
        // The channel's contraction scour under the opening is not nothing.
        QVERIFY(shared->results.ysAdj.channel() > 1.0);

        // The pier window is offered the model, plan, profile and bridge.
        TPierForm pier(shared->hecras);
        bool pierShown = false;
        DialogDriver::whenDialog("HecRasPierDialog", [&](QDialog* dialog) {
            pierShown = true;
            QVERIFY(dialog->findChild<QComboBox*>("PlanCombo")->currentText().startsWith("p01"));
            QCOMPARE(dialog->findChild<QComboBox*>("ProfileCombo")->currentText(), QString("100 yr"));
            QVERIFY(dialog->findChild<QComboBox*>("BridgeCombo")->currentText().contains("5.45"));
            DialogDriver::clickCancel(dialog);
        });
        DialogDriver::setNextFileName(kOpening);
        trigger(pier, "ImportHecRas1");
        QVERIFY(pierShown);
        QCOMPARE(DialogDriver::lastProposedFile(), kOpening);
        DialogDriver::setNextAnswer(QMessageBox::No);
        window.close();
    }

    // The nine piers of the model's bridge through "Compute pier scour":
    // the import gives each its width, the button writes each total scour
    // elevation (one step of the history) and the pier table into the
    // Methods page and the report, and Save and Open keep every pier, its
    // width and its elevations.
    void thePiersOfTheModelComputedSavedAndReopened()
    {
        TScourMainForm window;
        importBridgeAndApproach(window, 0);
        importHydraulics(window);
        for (const auto& [name, value] : kUnknowns)
            type(window, name, value);
        window.findChild<QComboBox*>("MigrateEd")->setCurrentText("No");
        const int piers = 9;
        for (int r = 1; r <= piers; ++r) {
            QVERIFY(!cell(window, r, scour::PierDistanceColumn).isEmpty());
            QVERIFY2(cell(window, r, scour::PierWidthColumn).toDouble() > 0, qPrintable(QString::number(r)));
            QVERIFY(cell(window, r, scour::PierElevationColumn).isEmpty());
        }
        QVERIFY(cell(window, piers + 1, scour::PierDistanceColumn).isEmpty());
        // The pier type of the bridge.
        for (const auto& [name, value] :
            { std::pair { "PierWidthEd", "3" }, std::pair { "PierLengthEd", "30" }, std::pair { "PierAngleEd", "0" },
                std::pair { "PierK3Ed", "1.1" }, std::pair { "PierD95Ed", "0.004" } })
            type(window, name, value);
        window.findChild<QComboBox*>("PierNoseEd")->setCurrentText("Round nose");
        const scour::ScourProjectText before = window.projectText();

        DialogDriver::recorded().clear();
        window.findChild<QPushButton*>("ComputePierScourButton")->click();
        QCOMPARE(DialogDriver::recorded().filter("Error"), QStringList());
        // The computed column is the program's: not typed into.
        const auto* model = window.findChild<QTableView*>("StringGrid1")->model();
        QVERIFY(!(model->flags(model->index(0, scour::PierComputedColumn)) & Qt::ItemIsEditable));
        QVERIFY(model->flags(model->index(0, scour::PierWidthColumn)) & Qt::ItemIsEditable);
        QStringList elevations;
        for (int r = 1; r <= piers; ++r) {
            const QString elevation = cell(window, r, scour::PierElevationColumn);
            QVERIFY2(!elevation.isEmpty(), qPrintable(QString::number(r)));
            QCOMPARE(cell(window, r, scour::PierComputedColumn), elevation);
            elevations << elevation;
        }
        // The pier table ends the Methods page shown and the report.
        const scour::ScourStudy study = scour::runScourStudy(window.projectText(), scour::WindowKind::Abutment, "");
        QVERIFY(study.piers && study.piers->rows.size() == static_cast<size_t>(piers));
        const std::vector<std::string> table = scour::bridgePierReportLines(*study.piers, scour::UnitOption::English);
        QVERIFY(!table.empty());
        auto* methods = window.findChild<QTextEdit*>("MethodsEdit");
        QCOMPARE(window.findChild<QTabWidget*>("PageControl1")->currentWidget(), methods->parentWidget());
        for (const QString& shown : { methods->toPlainText(), window.reportText() })
            for (const std::string& line : table)
                QVERIFY2(shown.contains(qs(line)), line.c_str());

        // Undo takes the elevations back in one step; Redo brings them again.
        trigger(window, "Undo1");
        QVERIFY(window.projectText() == before);
        trigger(window, "Redo1");
        QCOMPARE(cell(window, 1, scour::PierElevationColumn), elevations.front());

        QTemporaryDir dir;
        const QString file = dir.filePath("piers.scf");
        DialogDriver::setNextFileName(file);
        trigger(window, "Saveas1");
        QVERIFY(QFileInfo::exists(file));
        TScourMainForm reopened;
        DialogDriver::setNextFileName(file);
        trigger(reopened, "Open1");
        QVERIFY(reopened.projectText().pierGrid == window.projectText().pierGrid);
        for (const scour::PierTypeText& t : scour::pierTypeTexts())
            QCOMPARE(qs(reopened.projectText().*t.member), qs(window.projectText().*t.member));
        for (int r = 1; r <= piers; ++r)
            for (int c : { scour::PierIdColumn, scour::PierElevationColumn, scour::PierDistanceColumn,
                     scour::PierWidthColumn, scour::PierComputedColumn })
                QCOMPARE(cell(reopened, r, c), cell(window, r, c));
        QCOMPARE(reopened.findChild<QComboBox*>("PierNoseEd")->currentText(), QString("Round nose"));
        QCOMPARE(text(reopened, "PierD95Ed"), QString("0.004"));
    }
};

QTEST_MAIN(BridgeStudyTest)
#include "BridgeStudyTest.moc"
