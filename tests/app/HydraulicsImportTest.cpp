// File > "Import HEC-RAS hydraulics..." of the abutment and culvert windows,
// as a user meets it: the menu's action, the real file dialog, the import
// dialog answered through its pick lists and buttons, then the window's
// fields, a Run and the unsaved-input question. The texts filled are
// compared with the core's and a few with the results file's values.

#include "sections/HydraulicsImport.h"
#include "DialogDriver.h"
#include "forms/ProgramPlaces.h"
#include "scour/CulvertMainForm.h"
#include "scour/ProjectFields.h"
#include "scour/ScourMainForm.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const QString kExamples = QStringLiteral(SCOUR_SOURCE_DIR "/examples/");
const std::string kBaxter = SCOUR_TEST_DATA "/sections/hecras-results/baxter/Baxter.prj";
const std::string kEx1 = SCOUR_TEST_DATA "/sections/hecras-results/ex1/EX1.prj";
const QString kOpenPrj = "Open: HECRAS project file: *.prj (*.prj)";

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

void openProject(QWidget& window, const QString& file)
{
    DialogDriver::setNextFileName(file);
    trigger(window, "Open1");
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

QComboBox* box(QDialog* dialog, const char* name)
{
    return dialog->findChild<QComboBox*>(name);
}

// Chooses the item of Text in a pick list, as a user does.
void choose(QDialog* dialog, const char* list, const QString& text)
{
    QComboBox* b = box(dialog, list);
    const int index = b->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    b->setCurrentIndex(index);
}

// Answers the next import dialog with Script. A dialog the script leaves
// open (a failed comparison returns from it early) is cancelled, so that the
// failure ends the test.
void whenImportDialog(std::function<void(QDialog*)> script)
{
    DialogDriver::whenDialog("HecRasHydraulicsForm", [script](QDialog* dialog) {
        script(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The rows of the changes table.
QList<QStringList> tableRows(QDialog* dialog)
{
    QList<QStringList> rows;
    const auto* table = dialog->findChild<QTableWidget*>("ChangesTable");
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c)
            row << table->item(r, c)->text();
        rows << row;
    }
    return rows;
}

QList<QStringList> expectedRows(const std::vector<scour::FieldChange>& changes)
{
    QList<QStringList> rows;
    for (const auto& c : changes)
        rows << QStringList { qs(c.label), qs(c.zone), qs(c.oldText), qs(c.newText), qs(c.section2), qs(c.confirm) };
    return rows;
}

// The core's import of the bridge at Station of a model's first plan with
// results, with Sections.
scour::CrossingImport coreImport(const scour::HydraulicsProject& model, const scour::PlanHydraulics& plan,
    const std::string& station, const scour::CrossingSections& sections, const scour::ScourProjectText& project,
    scour::WindowKind kind)
{
    for (const auto& b : plan.bridges)
        if (b.structure.station == station)
            return scour::importCrossing(model.projectFile, model.plans[model.initialPlan], plan, b, 0, sections,
                std::nullopt, project.options.unitOption, project.options.orientation, kind);
    qFatal("no bridge at %s", station.c_str());
}

// The sections the core proposes for the bridge at Station.
scour::CrossingSections proposed(const scour::PlanHydraulics& plan, const std::string& station)
{
    for (const auto& b : plan.bridges)
        if (b.structure.station == station)
            return { *b.approach, *b.upstreamFace, *b.downstreamFace };
    qFatal("no bridge at %s", station.c_str());
}

// One window and example with the bridge picked in the dialog.
struct ImportCase {
    const char* name;
    std::function<TScourMainForm*()> make;
    QString example;
    QString bridge; // the item of the bridge pick list
    std::string station; // its river station
    // A field, the section it comes from and the results value (model
    // units) it holds, converted by Factor into the project's units.
    const char* spotField;
    std::string spotStation;
    std::function<double(const scour::ProfileValues&)> spotValue;
    double factor;
};

} // namespace

class HydraulicsImportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(configFolder()).removeRecursively();
    }
    void init() { DialogDriver::start(); }
    void cleanup() { DialogDriver::stop(); }

    void okFillsTheFieldsOfTheBridgePicked()
    {
        const scour::HydraulicsProject model = scour::readHydraulicsProject(kBaxter);
        const scour::PlanResults& results = model.initial.results;
        const ImportCase cases[] = {
            { "abutment, English", [] { return new TScourMainForm; }, "abutment-english.scf",
                "Bridge 'County Road' at RS 77737. (Baxter River, Upper Reach)", "77737.", "QCEd", "78255.",
                [](const scour::ProfileValues& v) { return v.flow.channel(); }, 1.0 },
            // Looking upstream: HEC-RAS's right overbank is the left column;
            // lengths in metres.
            { "abutment, metric", [] { return new TScourMainForm; }, "abutment-metric.scf",
                "Bridge 'Highway' at RS 44367. (Baxter River, Lower Reach)", "44367.", "WLEd", "44776.",
                [](const scour::ProfileValues& v) { return v.topWidth.right(); }, 0.3048 },
            { "culvert", [] { return new TCulvertMainForm; }, "culvert-arched.csf",
                "Bridge 'Railroad' at RS 45360. (Baxter River, Lower Reach)", "45360.", "WSELUEd", "45411.",
                [](const scour::ProfileValues& v) { return v.waterSurface; }, 1.0 },
        };
        for (const ImportCase& c : cases) {
            qInfo() << c.name;
            std::unique_ptr<TScourMainForm> window(c.make());
            openProject(*window, kExamples + c.example);
            const QString fileName = window->fileName();
            const scour::ScourProjectText before = window->projectText();
            QVERIFY(!window->projectChanged());

            const scour::CrossingSections sections = proposed(model.initial, c.station);
            const scour::CrossingImport crossing
                = coreImport(model, model.initial, c.station, sections, before, window->windowKind());
            const scour::FieldTexts& want = crossing.texts;
            const std::vector<scour::FieldChange> changes = scour::fieldChanges(crossing, before, window->windowKind());
            QVERIFY(changes.size() > 15);

            DialogDriver::recorded().clear();
            bool shown = false;
            whenImportDialog([&](QDialog* dialog) {
                shown = true;
                // Every plan, the current first; the plan without results
                // says so and can not be chosen.
                QComboBox* plans = box(dialog, "PlanBox");
                QCOMPARE(plans->count(), 2);
                QCOMPARE(plans->currentText(), QString("p01: Steady Flows (Baxter.g02), current plan"));
                QCOMPARE(plans->itemText(1), QString("p02: Unsteady Flow (Baxter.g02) - no results"));
                const auto* items = qobject_cast<QStandardItemModel*>(plans->model());
                QVERIFY(!items->item(1)->isEnabled());
                QCOMPARE(box(dialog, "ProfileBox")->currentText(), QString("Big"));
                QCOMPARE(box(dialog, "BridgeBox")->count(), 5);

                choose(dialog, "BridgeBox", c.bridge);
                QCOMPARE(box(dialog, "ApproachBox")->currentText(), qs(results.sections[sections.approach].station));
                QCOMPARE(
                    box(dialog, "UpstreamBox")->currentText(), qs(results.sections[sections.upstreamFace].station));
                QCOMPARE(
                    box(dialog, "DownstreamBox")->currentText(), qs(results.sections[sections.downstreamFace].station));
                QCOMPARE(tableRows(dialog), expectedRows(changes));
                QCOMPARE(dialog->findChild<QLabel*>("MessageLabel")->text(),
                    QString::number(changes.size()) + " fields change.");
                QVERIFY(dialog->findChild<QLabel*>("NoteLabel")->text().contains("V1 = Q1 / (W1 y1)"));
                DialogDriver::clickOk(dialog);
            });
            DialogDriver::setNextFileName(qs(kBaxter));
            trigger(*window, "ImportHydraulics1");
            QVERIFY(shown);
            QCOMPARE(DialogDriver::recorded(), QStringList { kOpenPrj });

            // Exactly the fields of the table changed, to the core's texts.
            const scour::ScourProjectText after = window->projectText();
            for (const auto& [control, text] : want)
                QCOMPARE(qs(scour::fieldText(after, scour::projectField(control))), qs(text));
            int changed = 0;
            for (const auto& field : scour::projectFields())
                changed += scour::fieldText(after, field) != scour::fieldText(before, field);
            QCOMPARE(changed, static_cast<int>(changes.size()));
            // A value read back from the results file.
            const std::size_t spot = scour::findSection(results, c.spotStation, "", "Baxter River");
            const double value = c.spotValue(results.sections[spot].profiles[0]) * c.factor;
            const double shown2 = fieldTexts(*window).value(c.spotField).toDouble();
            QVERIFY2(std::fabs(shown2 - value) <= 1e-6 * std::fabs(value), c.spotField);

            // The fields filled are edits of the project: a Run reads them,
            // New asks about them.
            QVERIFY(window->projectChanged());
            DialogDriver::recorded().clear();
            trigger(*window, "Run1");
            QVERIFY(!window->reportText().isEmpty());
            QCOMPARE(DialogDriver::recorded().filter("Error"), QStringList());
            DialogDriver::recorded().clear();
            DialogDriver::setNextAnswer(QMessageBox::Cancel);
            trigger(*window, "New1");
            QCOMPARE(DialogDriver::recorded(), QStringList { "Confirm: " + fileName + " has changed, save?" });
            QCOMPARE(
                qs(scour::fieldText(window->projectText(), scour::projectField(want[0].first))), qs(want[0].second));
            DialogDriver::setNextAnswer(QMessageBox::No);
            window->close();
        }
    }

    // The table follows the choices; Cancel then changes nothing, nor does a
    // cancelled file dialog.
    void choicesUpdateTheTableAndCancelKeepsTheProject()
    {
        const scour::HydraulicsProject model = scour::readHydraulicsProject(kBaxter);
        const scour::PlanResults& results = model.initial.results;
        TScourMainForm window;
        openProject(window, kExamples + "abutment-english.scf");
        const QMap<QString, QString> before = fieldTexts(window);
        const scour::ScourProjectText project = window.projectText();

        DialogDriver::recorded().clear();
        trigger(window, "ImportHydraulics1"); // no file given: the file dialog is cancelled
        QCOMPARE(DialogDriver::recorded(), QStringList { kOpenPrj });

        bool shown = false;
        whenImportDialog([&](QDialog* dialog) {
            shown = true;
            choose(dialog, "BridgeBox", "Bridge 'Airport Road' at RS 63211. (Baxter River, Upper Reach)");
            scour::CrossingSections sections = proposed(model.initial, "63211.");
            // Another approach section: the approach fields follow it.
            choose(dialog, "ApproachBox", "65438.");
            sections.approach = scour::findSection(results, "65438.", "Upper Reach");
            const auto crossing
                = coreImport(model, model.initial, "63211.", sections, project, scour::WindowKind::Abutment);
            QCOMPARE(
                tableRows(dialog), expectedRows(scour::fieldChanges(crossing, project, scour::WindowKind::Abutment)));
            DialogDriver::clickCancel(dialog);
        });
        DialogDriver::setNextFileName(qs(kBaxter));
        trigger(window, "ImportHydraulics1");
        QVERIFY(shown);
        QCOMPARE(fieldTexts(window), before);
        QVERIFY(!window.projectChanged());
    }

    // A bridge first on its reach: no upstream sections are proposed, the
    // dialog says so and OK waits until the user picks them.
    void aGapIsSaidAndOkWaitsForThePick()
    {
        QTemporaryDir model;
        for (const char* name : { "Baxter.prj", "Baxter.p01", "Baxter.p01.hdf" })
            QVERIFY(QFile::copy(qs(SCOUR_TEST_DATA "/sections/hecras-results/baxter/") + name, model.filePath(name)));
        QFile geometry(model.filePath("Baxter.g02"));
        QVERIFY(geometry.open(QIODevice::WriteOnly));
        const char* section = "#Sta/Elev= 4 \n"
                              "       0     100     400      90     600      90    1000     100\n"
                              "#Mann= 3 , 0 , 0 \n"
                              "       0    0.06       0     400   0.035       0     600    0.06       0\n"
                              "Bank Sta=400,600\n";
        geometry.write(QByteArray("River Reach=Baxter River    ,Upper Reach     \n"
                                  "Type RM Length L Ch R = 3 ,84900.  ,,,\n"
                                  "Node Name=Top\n"
                                  "Bridge Culvert--1,0,-1,-1, 0 \n"
                                  "Deck Dist Width WeirC Skew NumUp NumDn MinLoCord MaxHiCord MaxSubmerge Is_Ogee\n"
                                  "20,40,2.6,, 2, 2, , , 0.95, 0, 0,0,,\n"
                                  "       0    1000\n     120     120\n     110     110\n"
                                  "       0    1000\n     120     120\n     110     110\n"
                                  "Type RM Length L Ch R = 1 ,84816.  ,1,1,1\n")
            + section + "Type RM Length L Ch R = 1 ,84000.  ,1,1,1\n" + section);
        geometry.close();

        TScourMainForm window;
        openProject(window, kExamples + "abutment-english.scf");
        const scour::ScourProjectText project = window.projectText();
        scour::FieldTexts want;
        whenImportDialog([&](QDialog* dialog) {
            auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QCOMPARE(box(dialog, "BridgeBox")->currentText(),
                QString("Bridge 'Top' at RS 84900. (Baxter River, Upper Reach)"));
            QCOMPARE(box(dialog, "ApproachBox")->currentIndex(), -1);
            QCOMPARE(box(dialog, "UpstreamBox")->currentIndex(), -1);
            QCOMPARE(box(dialog, "DownstreamBox")->currentText(), QString("84816."));
            QCOMPARE(dialog->findChild<QLabel*>("MessageLabel")->text(),
                QString("No cross section precedes the bridge on its reach: pick the upstream face and the approach "
                        "section."));
            QVERIFY(!ok->isEnabled());
            QCOMPARE(tableRows(dialog).size(), 0);

            choose(dialog, "UpstreamBox", "84000.");
            QVERIFY(!ok->isEnabled());
            choose(dialog, "ApproachBox", "84816.");
            QVERIFY(ok->isEnabled());
            const scour::HydraulicsProject core
                = scour::readHydraulicsProject(model.filePath("Baxter.prj").toStdString());
            const scour::PlanResults& results = core.initial.results;
            const auto crossing = coreImport(core, core.initial, "84900.",
                { scour::findSection(results, "84816."), scour::findSection(results, "84000."),
                    scour::findSection(results, "84816.") },
                project, scour::WindowKind::Abutment);
            want = crossing.texts;
            QCOMPARE(
                tableRows(dialog), expectedRows(scour::fieldChanges(crossing, project, scour::WindowKind::Abutment)));
            DialogDriver::clickOk(dialog);
        });
        DialogDriver::setNextFileName(model.filePath("Baxter.prj"));
        trigger(window, "ImportHydraulics1");
        QVERIFY(!want.empty());
        for (const auto& [control, text] : want)
            QCOMPARE(fieldTexts(window).value(qs(control)), qs(text));
    }

    // A model whose plans with results hold no bridge, and one without
    // results: an error box, no dialog, nothing filled.
    void modelsThatCanNotBeImportedAreRefused()
    {
        TCulvertMainForm window;
        openProject(window, kExamples + "culvert-arched.csf");
        const QMap<QString, QString> before = fieldTexts(window);

        QTemporaryDir noResults;
        for (const char* name : { "Baxter.prj", "Baxter.p01", "Baxter.p02" })
            QVERIFY(
                QFile::copy(qs(SCOUR_TEST_DATA "/sections/hecras-results/baxter/") + name, noResults.filePath(name)));
        const QString noResultsPrj = noResults.filePath("Baxter.prj");

        const QStringList want[] = {
            { kOpenPrj,
                "Error Message: " + qs(kEx1)
                    + ": no plan with results can be imported (p01: no bridge or culvert in "
                      "EX1.g01)" },
            { kOpenPrj,
                "Error Message: " + noResultsPrj
                    + " has no plan with steady results (its plans: p01, p02): compute a steady flow plan in HEC-RAS "
                      "first" },
        };
        const QString projects[] = { qs(kEx1), noResultsPrj };
        for (int i = 0; i < 2; ++i) {
            DialogDriver::recorded().clear();
            DialogDriver::setNextFileName(projects[i]);
            trigger(window, "ImportHydraulics1");
            QCOMPARE(DialogDriver::recorded(), want[i]);
            QCOMPARE(fieldTexts(window), before);
            QVERIFY(!window.projectChanged());
        }
    }

    // A results file that crashes the HDF5 library (eight bytes 0xFF in a
    // local heap): the results reader dies in its own process, the window
    // says the file is damaged and keeps its data, a typed edit included.
    void aResultsFileThatCrashesTheLibraryKeepsTheWindowsData()
    {
        const QString data = qs(SCOUR_TEST_DATA "/sections/hecras-results/");
        QTemporaryDir model;
        for (const char* name : { "Baxter.prj", "Baxter.p01", "Baxter.g02" })
            QVERIFY(QFile::copy(data + "baxter/" + name, model.filePath(name)));
        QVERIFY(QFile::copy(data + "damaged/EX1-heap-address.p01.hdf", model.filePath("Baxter.p01.hdf")));

        TScourMainForm window;
        openProject(window, kExamples + "abutment-english.scf");
        auto* discharge = window.findChild<QLineEdit*>("QCEd");
        QVERIFY(discharge);
        discharge->selectAll();
        QTest::keyClicks(discharge, "12345");
        QVERIFY(window.projectChanged());

        DialogDriver::recorded().clear();
        DialogDriver::setNextFileName(model.filePath("Baxter.prj"));
        trigger(window, "ImportHydraulics1");
        QCOMPARE(DialogDriver::recorded(),
            (QStringList { kOpenPrj,
                "Error Message: " + model.filePath("Baxter.prj") + ": no plan with results can be imported (p01: "
                    + model.filePath("Baxter.p01.hdf") + " can not be read (the file is damaged))" }));
        QCOMPARE(discharge->text(), QString("12345"));
        QVERIFY(window.projectChanged());
        DialogDriver::setNextAnswer(QMessageBox::No);
        window.close();
    }
};

QTEST_MAIN(HydraulicsImportTest)
#include "HydraulicsImportTest.moc"
