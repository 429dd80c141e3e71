#include "forms/WindowParts.h"

#include "shell/MessageBox.h"

#include <QtGui/QUndoStack>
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

QMenu* addEditMenu(QMenuBar* bar, QWidget* window, QUndoStack* steps)
{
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
