#include "shell/ProjectModel.h"

ProjectModel::ProjectModel(QObject* parent)
    : QObject(parent)
    , m_undo(new QUndoStack(this))
{
    // Each step keeps the text form before and after it.
    m_undo->setUndoLimit(100);
}
