#include "forms/WindowParts.h"

#include "shell/MessageBox.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QUndoStack>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace WindowParts {

void commitGridEdits(QWidget* window)
{
    if (!window)
        return;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        // Cell editors are children of the view's viewport; the view's own
        // slots commit and close them, as the delegate does when an editor
        // loses the focus (other widgets are not editors and are left alone).
        const auto children = view->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* editor : children) {
            if (!editor->isVisible())
                continue;
            QMetaObject::invokeMethod(view, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
            QMetaObject::invokeMethod(view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        }
    }
}

namespace {

// Ctrl+Z and Ctrl+Shift+Z typed in an edit box of a window with an Edit
// menu are the window's Undo and Redo, not the box's own: the box's undo
// would only be recorded as more typing, out of step with the history the
// menu shows. The router declines the box's claim on those keys, so that
// the window's shortcuts take them.
class UndoKeyRouter : public QObject {
public:
    void add(QWidget* window) { m_windows.append(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence typed(key->keyCombination());
        const bool undoKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || typed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        if (!undoKey)
            return false;
        for (const QPointer<QWidget>& window : m_windows)
            if (window && window == box->window())
                return true;
        return false;
    }

private:
    QList<QPointer<QWidget>> m_windows;
};

UndoKeyRouter& undoKeyRouter()
{
    static UndoKeyRouter* router = [] {
        auto* r = new UndoKeyRouter;
        r->setParent(qApp);
        qApp->installEventFilter(r);
        return r;
    }();
    return *router;
}

} // namespace

QMenu* addEditMenu(QMenuBar* bar, QWidget* window, QUndoStack* steps)
{
    undoKeyRouter().add(window);
    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("Edit1");
    QAction* undo = addCommand(edit, "Undo1", "&Undo", window, [steps] { steps->undo(); });
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = addCommand(edit, "Redo1", "&Redo", window, [steps] { steps->redo(); });
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    undo->setEnabled(steps->canUndo());
    redo->setEnabled(steps->canRedo());
    QObject::connect(steps, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    QObject::connect(steps, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    return edit;
}

QString outdatedResultsNote()
{
    return "The input has changed since the last Run: choose Run for the results of the input shown.";
}

bool askToRunAgain(QWidget* parent)
{
    return Messages::ask(parent, "The input has changed since the last Run. Run now?", "Confirm",
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

QWidget* reportPage(const QString& objectName, QTextEdit*& box)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    box = new QTextEdit(page);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono("Courier New");
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSize(10);
    box->setFont(mono);
    layout->addWidget(box);
    return page;
}

} // namespace WindowParts
