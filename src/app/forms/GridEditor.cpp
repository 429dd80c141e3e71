#include "forms/GridEditor.h"

#include "forms/TextGridModel.h"
#include "shell/MessageBox.h"
#include "support/Error.h"

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

#include <algorithm>

namespace {

constexpr size_t kUndoDepth = 20;

// Column headings written on as many lines as their column's width needs
// ("Distance from Left Abut. Face to Centerline of Pier (ft/m)" over a
// narrow column), never cut: the header grows to the tallest heading.
class WrappingHeader : public QHeaderView {
public:
    explicit WrappingHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        // The painter takes the word wrap flag with the alignment.
        setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
        setTextElideMode(Qt::ElideNone);
        // A new column width may need another number of lines.
        connect(this, &QHeaderView::sectionResized, this, [this] {
            if (!m_resizing && count() > 0) {
                m_resizing = true;
                headerDataChanged(Qt::Horizontal, 0, count() - 1);
                m_resizing = false;
            }
        });
    }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        if (!model())
            return size;
        const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        const int width = sectionSize(logicalIndex) - 2 * margin;
        if (text.isEmpty() || width <= 0)
            return size;
        const QRect lines
            = fontMetrics().boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), Qt::AlignCenter | Qt::TextWordWrap, text);
        const int oneLine = fontMetrics().height();
        size.setHeight(std::max(size.height(), size.height() - oneLine + lines.height()));
        return size;
    }

private:
    bool m_resizing = false;
};

} // namespace

GridEditor::GridEditor(
    const QString& objectName, scour::TextGrid* grid, std::vector<int> numericColumns, QWidget* parent)
    : QObject(parent)
    , m_numericColumns(std::move(numericColumns))
{
    m_view = new QTableView(parent);
    m_view->setObjectName(objectName);
    m_view->setHorizontalHeader(new WrappingHeader(m_view));
    m_model = new TextGridModel(grid, m_view);
    m_view->setModel(m_model);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    connect(m_model, &TextGridModel::dataChanged, this, [this] { emit edited(); });
    // A grid reloaded from outside (a project opened, a section imported)
    // has nothing to take back.
    connect(m_model, &TextGridModel::modelReset, this, [this] {
        if (!m_ownChange)
            m_undo.clear();
    });

    auto shortcut = [this](const QKeySequence& keys, const char* name, auto run) {
        auto* a = new QAction(m_view);
        a->setObjectName(name);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, run);
        m_view->addAction(a);
        return a;
    };
    shortcut(QKeySequence::Copy, "GridCopy", [this] { QGuiApplication::clipboard()->setText(selectionText()); });
    shortcut(QKeySequence::Paste, "GridPaste", [this] { paste(QGuiApplication::clipboard()->text()); });
    m_undoAction = shortcut(QKeySequence::Undo, "GridUndo", [this] { undo(); });
}

void GridEditor::setProjectHooks(Commit commit, std::function<void()> undo)
{
    m_commit = std::move(commit);
    m_projectUndo = std::move(undo);
    m_undo.clear();
    // Ctrl+Z is the window's Undo shortcut then; the grid's action stays
    // for its context menu and triggers the same.
    m_undoAction->setShortcut({});
    m_model->setCellWriter([this](int row, int col, const std::string& text) {
        scour::TextGrid after = m_model->grid();
        after.setCell(row, col, text);
        apply("Typing in grid", std::move(after));
        return true;
    });
}

void GridEditor::apply(const QString& label, scour::TextGrid after)
{
    if (m_commit) {
        m_commit(label, std::move(after));
        emit edited();
        return;
    }
    remember();
    m_model->grid() = std::move(after);
    changed();
}

void GridEditor::remember()
{
    m_undo.push_back(m_model->grid());
    if (m_undo.size() > kUndoDepth)
        m_undo.erase(m_undo.begin());
}

void GridEditor::changed()
{
    m_ownChange = true;
    m_model->reload();
    m_ownChange = false;
    emit edited();
}

void GridEditor::insertRow()
{
    const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() + 1 : 1;
    scour::TextGrid after = m_model->grid();
    scour::InsertGridRow(after, row, true, false);
    apply("Insert Row", std::move(after));
    m_view->setCurrentIndex(m_model->index(row - 1, 1));
}

void GridEditor::deleteRow()
{
    const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() + 1 : 1;
    scour::TextGrid after = m_model->grid();
    scour::DeleteGridRow(after, row, true, false);
    apply("Delete Row", std::move(after));
    m_view->setCurrentIndex(m_model->index(std::min(row - 1, m_model->rowCount() - 1), 1));
}

bool GridEditor::paste(const QString& text)
{
    const QModelIndex current = m_view->currentIndex();
    const int row = current.isValid() ? current.row() + 1 : 1;
    const int col = current.isValid() ? current.column() : 1;
    std::string copied = text.toStdString();
    // "101,5" may be 101.5 or the two numbers 101 and 5: asked, never guessed.
    if (scour::ClipboardMayHoldDecimalCommas(copied)) {
        switch (Messages::ask(m_view->window(),
            "The copied numbers hold commas. Are they decimal commas (one column: 101,5 is 101.5)? "
            "No pastes them as two columns.",
            "Confirm", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            copied = scour::DecimalCommasAsPoints(std::move(copied));
            break;
        case QMessageBox::No:
            break;
        default:
            return false;
        }
    }
    scour::TextGrid after = m_model->grid();
    int pastedRow = row;
    try {
        pastedRow = scour::PasteIntoGrid(after, row, col, scour::ParseClipboardTable(copied), m_numericColumns);
    } catch (const scour::Error& e) {
        Messages::showError(m_view->window(), QString::fromStdString(e.what()));
        return false;
    }
    apply("Paste", std::move(after));
    // Where the rows went: a paste aimed below the rows that hold text
    // joins them.
    m_view->setCurrentIndex(m_model->index(pastedRow - 1, std::max(col, 1)));
    return true;
}

QString GridEditor::selectionText() const
{
    QModelIndexList cells = m_view->selectionModel() ? m_view->selectionModel()->selectedIndexes() : QModelIndexList();
    if (cells.isEmpty() && m_view->currentIndex().isValid())
        cells << m_view->currentIndex();
    if (cells.isEmpty())
        return {};
    int top = cells.first().row(), bottom = top, left = cells.first().column(), right = left;
    for (const QModelIndex& i : cells) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    // Model rows are the grid's data rows 1..; the numbering column is not copied.
    return QString::fromStdString(
        scour::CopyGridCells(m_model->grid(), top + 1, std::max(left, 1), bottom + 1, std::max(right, 1)));
}

bool GridEditor::undo()
{
    if (m_projectUndo) {
        m_projectUndo();
        return true;
    }
    if (m_undo.empty())
        return false;
    m_model->grid() = m_undo.back();
    m_undo.pop_back();
    changed();
    return true;
}
