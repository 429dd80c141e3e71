// The help pages of the input fields: F1 on a field opens a page with its
// meaning, unit, typical range and the quantities that use it, written from
// the field tables.

#include "pier/PierForm.h"
#include "scour/ProjectFields.h"
#include "scour/ScourMainForm.h"
#include "sections/DischargeForm.h"
#include "sections/FlowDepthForm.h"
#include "sections/GroundELForm.h"
#include "sections/UpstreamForm.h"
#include "shell/HelpSystem.h"
#include "utilities/AbutRipForm.h"
#include "utilities/PierRipForm.h"
#include "utilities/RockMainForm.h"
#include "utilities/VcForm.h"

#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

namespace {

const char* const kSections[] = { "Meaning", "Unit", "Typical range", "Used in" };

// The sections of a page that are missing or out of order ("Unit" is not
// looked for when WithUnit is false: a choice has none).
QStringList sectionFaults(const QString& page, bool withUnit)
{
    QStringList faults;
    int last = -1;
    for (const char* section : kSections) {
        if (!withUnit && QString(section) == "Unit")
            continue;
        const int at = page.indexOf(QString("<h3>%1</h3>").arg(section));
        if (at < 0)
            faults << QString("no %1").arg(section);
        else if (at < last)
            faults << QString("%1 out of order").arg(section);
        last = std::max(last, at);
    }
    return faults;
}

QString pageOf(const QWidget* w)
{
    return Help::pageHtml("context:" + QString::number(Help::contextOf(w)));
}

// F1 in the field NAME of WINDOW, which must be on screen; the page shown.
QString pressF1(QWidget& window, const char* name)
{
    auto* field = window.findChild<QWidget*>(name);
    if (!field)
        return QString("no field ") + name;
    window.activateWindow();
    field->setFocus();
    if (!QTest::qWaitFor([field] { return field->hasFocus(); }))
        return QString("no focus in ") + name;
    QTest::keyClick(field, Qt::Key_F1);
    return Help::pageHtml(Help::lastShown());
}

// Project texts that are free text: they have no unit, range or use.
const QStringList kTextFields = { "PRNameEd", "PRNOEd", "Desc1Ed", "Desc2Ed", "ProjectEd" };

} // namespace

class FieldHelpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Help::installF1Handler(qApp);
    }
    void cleanup() { Help::closeViewer(); }

    void aPageShowsItsSectionsEscapedAndLeavesOutEmptyOnes()
    {
        Help::registerFieldPage(
            99001, "Flow <depth>", { "Depth < 3 & more", {}, "1 to 2 ft\n0.3 to 0.6 m", "Froude number" });
        const QString page = Help::pageHtml("context:99001");
        QVERIFY(sectionFaults(page, false).isEmpty());
        QVERIFY(!page.contains("<h3>Unit</h3>"));
        QVERIFY(page.contains("<h2>Flow &lt;depth&gt;</h2>"));
        QVERIFY(page.contains("<p>Depth &lt; 3 &amp; more</p>"));
        QVERIFY(page.contains("<p>1 to 2 ft</p><p>0.3 to 0.6 m</p>"));
    }

    // The abutment and culvert windows build their pages with
    // projectFieldText from the field table.
    void projectFieldPagesComeFromTheFieldTable()
    {
        using scour::WindowKind;
        auto page = [](const char* name, WindowKind kind, int context) {
            const scour::FieldDescriptor& f = scour::projectField(name);
            Help::registerFieldPage(context, QString::fromStdString(f.labelFor(kind)), Help::projectFieldText(f, kind));
            return Help::pageHtml("context:" + QString::number(context));
        };
        const QString discharge = page("QCEd", WindowKind::Abutment, 99011);
        QVERIFY2(sectionFaults(discharge, true).isEmpty(), qPrintable(sectionFaults(discharge, true).join(", ")));
        QVERIFY(discharge.contains("cfs with English units, cms with metric SI units."));
        QVERIFY(discharge.contains("converted to English units when it is read"));
        QVERIFY(discharge.contains("Live bed scour flow depth (y2)"));

        const QString scourType = page("ComboBox2", WindowKind::Abutment, 99012);
        QVERIFY(sectionFaults(scourType, false).isEmpty());
        QVERIFY(!scourType.contains("<h3>Unit</h3>"));

        const QString slope = page("SEd", WindowKind::Abutment, 99013);
        QVERIFY(slope.contains("None: a dimensionless number"));
        QVERIFY(!slope.contains("converted to English units"));

        const QString datum = page("WSELEd", WindowKind::Culvert, 99014);
        QVERIFY(sectionFaults(datum, true).isEmpty());
        QVERIFY(datum.contains("datum point inside the culvert"));
        QVERIFY(datum.contains("Side wall scour elevation"));
    }

    // Every input of the pier, rock scour, riprap, critical velocity,
    // section tool and bridge upstream section windows opens a page with all
    // its sections.
    void everyInputOfTheOtherWindowsHasAFullPage()
    {
        TPierForm pier;
        TRockMainForm rock;
        TAbutRipForm abutmentRiprap;
        TPierRipForm pierRiprap;
        TVcForm vc;
        TFlowDepthForm flow;
        TDischargeForm discharge;
        TGroundELForm ground;
        TUpstreamForm upstream;
        int inputs = 0;
        for (QWidget* window : std::initializer_list<QWidget*> {
                 &pier, &rock, &abutmentRiprap, &pierRiprap, &vc, &flow, &discharge, &ground, &upstream }) {
            for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
                if (e->isReadOnly() || qobject_cast<QComboBox*>(e->parentWidget())
                    || kTextFields.contains(e->objectName()))
                    continue;
                const QStringList faults = sectionFaults(pageOf(e), true);
                QVERIFY2(faults.isEmpty(), qPrintable(e->objectName() + ": " + faults.join(", ")));
                ++inputs;
            }
            for (QComboBox* c : window->findChildren<QComboBox*>()) {
                const QStringList faults = sectionFaults(pageOf(c), false);
                QVERIFY2(faults.isEmpty(), qPrintable(c->objectName() + ": " + faults.join(", ")));
                ++inputs;
            }
        }
        QVERIFY(inputs > 50);
    }

    void f1OnAFieldOpensItsPage()
    {
        TPierForm pier;
        pier.show();
        pier.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        const QString velocity = pressF1(pier, "V1Ed");
        QCOMPARE(Help::lastShown(), QString("context:3011"));
        QVERIFY2(sectionFaults(velocity, true).isEmpty(), qPrintable(velocity));
        QVERIFY(velocity.contains("fps with English units, mps with metric SI units."));
        QVERIFY(velocity.contains("Frounde Number Fr"));

        TRockMainForm rock;
        rock.show();
        rock.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        const QString radius = pressF1(rock, "REd");
        QVERIFY2(sectionFaults(radius, true).isEmpty(), qPrintable(radius));
        // Rock scour uses its lengths as typed.
        QVERIFY(radius.contains("nothing is converted"));
        QVERIFY(radius.contains("Stream power of flow Pa"));

        TScourMainForm abutment;
        abutment.show();
        abutment.findChild<QTabWidget*>("PageControl1")->setCurrentWidget(abutment.findChild<QWidget*>("TabSheet2"));
        const QString d50 = pressF1(abutment, "D50CEd");
        QVERIFY2(sectionFaults(d50, true).isEmpty(), qPrintable(d50));
        QVERIFY(d50.contains("ft with English units, m with metric SI units."));
        abutment.findChild<QTabWidget*>("PageControl1")->setCurrentWidget(abutment.findChild<QWidget*>("TabSheet4"));
        const QString bank = pressF1(abutment, "LeftAPtEd");
        QVERIFY2(sectionFaults(bank, true).isEmpty(), qPrintable(bank));

        TAbutRipForm riprap;
        riprap.show();
        const QString depth = pressF1(riprap, "d0DSREd");
        QVERIFY2(sectionFaults(depth, true).isEmpty(), qPrintable(depth));
        QVERIFY(depth.contains("Required Riprap D50"));
    }

    // F1 on the "Methods" page opens its topic, which links a topic per
    // method with its equation, symbols, range of use and source.
    void methodsPageOpensTheTopicsOfTheMethods()
    {
        TScourMainForm abutment;
        abutment.show();
        auto* pages = abutment.findChild<QTabWidget*>("PageControl1");
        pages->setCurrentWidget(abutment.findChild<QWidget*>("MethodsPage"));
        const QString page = pressF1(abutment, "MethodsEdit");
        QVERIFY2(page.contains("HEC-18 methods beside the program's own"), qPrintable(page));
        const QStringList topics = { "IDH_5110", "IDH_5120", "IDH_5130", "IDH_5140", "IDH_5150" };
        for (const QString& topic : topics) {
            QVERIFY2(page.contains("href=\"" + topic + "\""), qPrintable(topic));
            const QString method = Help::pageHtml(topic);
            for (const char* part : { "<b>Equation</b>", "<b>Symbols</b>", "<b>Range of use</b>", "<b>Source</b>" })
                QVERIFY2(method.contains(part), qPrintable(topic + ": " + part));
        }
    }

    // A row of result boxes shares one page: it speaks of every zone, not of
    // the zone whose box happened to be built first.
    void aResultRowHasOnePageForEveryZone()
    {
        TFlowDepthForm flow;
        const QString left = pageOf(flow.findChild<QLineEdit*>("FWLEd"));
        QCOMPARE(pageOf(flow.findChild<QLineEdit*>("FWREd")), left);
        QVERIFY(left.contains("each zone"));
        QVERIFY(!left.contains("left overbank"));
        QVERIFY(left.contains("Use as Input"));
    }
};

QTEST_MAIN(FieldHelpTest)
#include "FieldHelpTest.moc"
