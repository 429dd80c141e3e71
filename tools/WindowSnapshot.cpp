// Writes what the windows show, without a display: for every module window
// of the launcher (and the section tools and pickers it holds), each widget's
// class, object name, visibility, enabled state, text, hint and help context,
// then every help page the windows registered. Two snapshots taken before and
// after a change that must not alter the windows are compared with `diff`.
//
//   QT_QPA_PLATFORM=offscreen scour-window-snapshot OUT.txt

#include "launcher/ScourForm.h"
#include "shell/HelpSystem.h"

#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

namespace {

QString widgetText(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text() + (b->isCheckable() ? (b->isChecked() ? " [x]" : " [ ]") : "");
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return c->currentText() + " {" + items.join("|") + "}" + (c->isEditable() ? " editable" : "");
    }
    if (auto* t = qobject_cast<const QTabWidget*>(w)) {
        QStringList tabs;
        for (int i = 0; i < t->count(); ++i)
            tabs << t->tabText(i) + (t->isTabVisible(i) ? "" : " (hidden)");
        return tabs.join("|");
    }
    return {};
}

void writeTree(QTextStream& out, const QWidget* w, int depth)
{
    out << QString(depth * 2, ' ') << w->metaObject()->className() << " '" << w->objectName() << "'"
        << (w->isVisibleTo(w->window()) ? "" : " hidden") << (w->isEnabled() ? "" : " disabled");
    const QString text = widgetText(w);
    if (!text.isEmpty())
        out << " text=" << text;
    if (!w->statusTip().isEmpty())
        out << " status=" << w->statusTip();
    if (!w->toolTip().isEmpty())
        out << " tip=" << w->toolTip();
    // The help number is written only when the widget carries its own helpContext property, so a
    // positive value from Help::contextOf is not printed for widgets without that property.
    if (const int help = Help::contextOf(w); help > 0 && w->property("helpContext").isValid())
        out << " help=" << help;
    out << "\n";
    for (const QAction* a : w->actions())
        out << QString(depth * 2 + 2, ' ') << "action '" << a->objectName() << "' " << a->text()
            << (a->isVisible() ? "" : " hidden") << (a->isEnabled() ? "" : " disabled") << "\n";
    for (const QObject* child : w->children())
        if (auto* cw = qobject_cast<const QWidget*>(child))
            writeTree(out, cw, depth + 1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: scour-window-snapshot OUT.txt\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream out(&file);
    TScourForm launcher;
    const ModuleWindow windows[] = { ModuleWindow::Abutment, ModuleWindow::Culvert, ModuleWindow::Pier,
        ModuleWindow::AbutmentRiprap, ModuleWindow::PierRiprap, ModuleWindow::CriticalVelocity, ModuleWindow::RockScour,
        ModuleWindow::Upstream, ModuleWindow::About, ModuleWindow::Disclaimer };
    out << "== launcher\n";
    writeTree(out, &launcher, 0);
    for (ModuleWindow which : windows) {
        QWidget* w = launcher.moduleWindow(which);
        out << "== window " << static_cast<int>(which) << "\n";
        writeTree(out, w, 0);
    }
    // Windows the module windows made of their own (pickers, section tools).
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &launcher || w->parentWidget())
            continue;
        bool known = false;
        for (ModuleWindow which : windows)
            known = known || launcher.existingWindow(which) == w;
        if (!known && !w->objectName().isEmpty()) {
            out << "== other " << w->objectName() << "\n";
            writeTree(out, w, 0);
        }
    }
    out << "== help pages\n";
    for (int context = 1; context < 100000; ++context)
        if (Help::hasContext(context))
            out << "-- " << context << "\n" << Help::pageHtml(QString("context:%1").arg(context)) << "\n";
    return 0;
}
