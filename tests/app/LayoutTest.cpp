// What the user sees of every window: no input box lies on top of another,
// on any page of any window, so that every field can be seen and reached.

#include "DialogDriver.h"
#include "launcher/ScourForm.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>

namespace {

// The input widgets the user sees in Window: edit boxes, combo boxes,
// buttons and grids (not the parts inside them).
QList<QWidget*> visibleInputs(QWidget* window)
{
    QList<QWidget*> inputs;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QAbstractButton*>(w)
            || (qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QHeaderView*>(w));
        if (input && w->isVisibleTo(window) && w->width() > 0 && w->height() > 0)
            inputs << w;
    }
    // Parts of another input (a combo box's edit, a grid's buttons) go.
    QList<QWidget*> outer;
    for (QWidget* w : inputs) {
        bool inside = false;
        for (QWidget* other : inputs)
            inside = inside || (other != w && other->isAncestorOf(w));
        if (!inside)
            outer << w;
    }
    return outer;
}

QString describe(QWidget* w)
{
    QString text = w->objectName();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        text += " \"" + b->text() + "\"";
    return text.isEmpty() ? QString(w->metaObject()->className()) : text;
}

// Overlapping pairs among the inputs of the page shown.
QStringList overlaps(QWidget* window)
{
    QStringList found;
    const auto inputs = visibleInputs(window);
    for (int i = 0; i < inputs.size(); ++i)
        for (int j = i + 1; j < inputs.size(); ++j) {
            const QRect a(inputs[i]->mapTo(window, QPoint(0, 0)), inputs[i]->size());
            const QRect b(inputs[j]->mapTo(window, QPoint(0, 0)), inputs[j]->size());
            if (a.intersects(b))
                found << describe(inputs[i]) + " / " + describe(inputs[j]);
        }
    return found;
}

// Brings W's page forward in every tab widget that holds it.
void bringForward(QWidget* w)
{
    for (QWidget* a = w->parentWidget(); a; a = a->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(a))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i) == w || tabs->widget(i)->isAncestorOf(w))
                    tabs->setCurrentIndex(i);
}

// The column headings of the grids on the page shown that cannot be read
// whole: wider than their column on one line, and not written on as many
// lines as the header's height holds.
QStringList cutHeadings(QWidget* window)
{
    QStringList cut;
    for (auto* view : window->findChildren<QAbstractItemView*>()) {
        auto* header = qobject_cast<QHeaderView*>(view);
        if (!header || header->orientation() != Qt::Horizontal || !header->isVisibleTo(window) || !header->model())
            continue;
        const QFontMetrics metrics = header->fontMetrics();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const bool wraps = (header->defaultAlignment().toInt() & Qt::TextWordWrap) != 0;
        for (int i = 0; i < header->count(); ++i) {
            const QString text = header->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            const int width = header->sectionSize(i) - 2 * margin;
            if (header->isSectionHidden(i) || text.isEmpty() || metrics.horizontalAdvance(text) <= width)
                continue;
            const QRect lines
                = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::AlignCenter | Qt::TextWordWrap, text);
            if (!wraps || lines.height() > header->height())
                cut << header->parentWidget()->objectName() + " \"" + text + "\"";
        }
    }
    return cut;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        DialogDriver::start();
    }
    void cleanupTestCase() { DialogDriver::stop(); }

    void noInputLiesOnAnother()
    {
        TScourForm launcher;
        launcher.show();
        const ModuleWindow modules[] = { ModuleWindow::Abutment, ModuleWindow::Culvert, ModuleWindow::Pier,
            ModuleWindow::AbutmentRiprap, ModuleWindow::PierRiprap, ModuleWindow::CriticalVelocity,
            ModuleWindow::RockScour, ModuleWindow::Upstream };
        for (ModuleWindow which : modules) {
            QWidget* window = launcher.openModule(which);
            QTest::qWait(0);
            // Every page of every tab widget (a nested one is checked while
            // its page of the outer widget shows).
            QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
            auto check = [&](const QString& where) {
                QApplication::processEvents();
                const QStringList found = overlaps(window);
                QVERIFY2(found.isEmpty(), qPrintable(window->windowTitle() + " " + where + ": " + found.join(", ")));
            };
            check("first page");
            for (QTabWidget* t : tabs)
                for (int i = 0; i < t->count(); ++i) {
                    if (!t->isTabVisible(i))
                        continue;
                    bringForward(t);
                    t->setCurrentIndex(i);
                    check(t->objectName() + " page " + t->tabText(i));
                }
            window->close();
        }
        launcher.close();
    }

    // Every grid heading can be read whole, in the window's first size and
    // in a narrow one ("Distance from Left Abut. Face to Centerline of
    // Pier (ft/m)" of the Pier Data page was cut at both ends).
    void gridHeadingsAreReadWhole()
    {
        TScourForm launcher;
        launcher.show();
        for (ModuleWindow which : { ModuleWindow::Abutment, ModuleWindow::Culvert, ModuleWindow::Upstream }) {
            QWidget* window = launcher.openModule(which);
            for (const int width : { window->width(), 640 }) {
                window->resize(width, window->height());
                for (QTabWidget* t : window->findChildren<QTabWidget*>())
                    for (int i = 0; i < t->count(); ++i) {
                        if (!t->isTabVisible(i))
                            continue;
                        bringForward(t);
                        t->setCurrentIndex(i);
                        QApplication::processEvents();
                        const QStringList cut = cutHeadings(window);
                        QVERIFY2(cut.isEmpty(),
                            qPrintable(QString("%1 %2 px, page %3: %4")
                                           .arg(window->windowTitle())
                                           .arg(width)
                                           .arg(t->tabText(i), cut.join(", "))));
                    }
            }
            window->close();
        }
        launcher.close();
    }

    // The X1 and X2 boxes of both abutments each stand in their own row,
    // under the labels "X1:" and "X2:".
    void abutmentShapeFactorsHaveRowsOfTheirOwn()
    {
        TScourForm launcher;
        QWidget* window = launcher.openModule(ModuleWindow::Abutment);
        auto* pages = window->findChild<QTabWidget*>("PageControl1");
        pages->setCurrentWidget(window->findChild<QWidget*>("TabSheet3"));
        QApplication::processEvents();
        for (const char* name : { "X1LEd", "X1REd", "X2LEd", "X2REd" })
            QVERIFY2(window->findChild<QLineEdit*>(name)->isVisible(), name);
        const auto top
            = [window](const char* name) { return window->findChild<QWidget*>(name)->mapTo(window, QPoint(0, 0)).y(); };
        QVERIFY(top("X2LEd") > top("X1LEd"));
        QCOMPARE(top("X1LEd"), top("X1REd"));
        QCOMPARE(top("X2LEd"), top("X2REd"));
        QVERIFY(window->findChild<QLabel*>("Label_X1LEd")->text().endsWith("X1:"));
        QCOMPARE(window->findChild<QLabel*>("Label_X2LEd")->text(), QString("X2:"));
        launcher.close();
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
