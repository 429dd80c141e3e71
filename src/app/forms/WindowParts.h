#pragma once
// Pieces that every module window builds the same way.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <type_traits>

class QMenuBar;
class QTextEdit;
class QUndoStack;
class QWidget;

namespace WindowParts {

// Ends any grid cell edit still open in Window, keeping what was typed, so
// that a command reading the grids sees the value the grid shows.
void commitGridEdits(QWidget* window);

// A menu command named ObjectName (the control name tests and help use),
// running Slot on Receiver once the cell being edited in Receiver's window,
// if any, is committed.
template <typename Receiver, typename Slot>
QAction* addCommand(QMenu* menu, const char* objectName, const QString& text, Receiver* receiver, Slot slot)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(objectName);
    QObject::connect(a, &QAction::triggered, receiver, [receiver, slot] {
        commitGridEdits(receiver->window());
        if constexpr (std::is_member_function_pointer_v<Slot>)
            (receiver->*slot)();
        else
            slot();
    });
    return a;
}

// The Edit menu, in Bar, of a window with a project model: Undo (Ctrl+Z)
// and Redo (Ctrl+Shift+Z) of Steps, each enabled while there is a step to
// take back or to do again. A cell being edited in Window is committed
// first, as its own step. Ctrl+Z and Ctrl+Shift+Z typed in an edit box of
// Window are these commands too, not the box's own undo.
QMenu* addEditMenu(QMenuBar* bar, QWidget* window, QUndoStack* steps);

// What a report page shows once the input changed after the run, in place
// of results that no longer belong to it.
QString outdatedResultsNote();
// Before a command shows results of an earlier input: asks "The input has
// changed since the last Run. Run now?"; true when the answer is Yes.
bool askToRunAgain(QWidget* parent);

// The "Output" page of a report window: a read-only text box named
// ObjectName in "Courier New", without word wrap, with both scroll bars.
QWidget* reportPage(const QString& objectName, QTextEdit*& box);

} // namespace WindowParts
