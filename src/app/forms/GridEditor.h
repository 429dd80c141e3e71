#pragma once
// A string grid of a window as engineers use grids: the table view over a
// TextGridModel, with Insert Row and Delete Row, Ctrl+C of the selection and
// Ctrl+V of rows copied from a spreadsheet (tab- or comma-separated, numbers
// with a point as decimal separator), and Ctrl+Z of the last paste, insert
// or delete (or, in a window whose project model keeps the history, the
// window's Undo: see setProjectHooks). A paste with a cell that is not a number where the grid wants
// one is refused whole, with the row and column named; a paste aimed below
// the rows that hold text starts at the first empty row after them, so that
// no blank row ends the grid's points before the pasted ones.

#include "scour/TextGrid.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <vector>

class QAction;
class QTableView;
class QWidget;
class TextGridModel;

class GridEditor : public QObject {
    Q_OBJECT
public:
    // The grid's view named ObjectName in Parent; NumericColumns are the
    // grid columns whose cells must be numbers.
    GridEditor(const QString& objectName, scour::TextGrid* grid, std::vector<int> numericColumns, QWidget* parent);

    QTableView* view() const { return m_view; }
    TextGridModel* model() const { return m_model; }

    // At the current row (the first row when none is current).
    void insertRow();
    void deleteRow();
    // Rows of clipboard text from the current cell on; false (the message
    // shown) when refused.
    bool paste(const QString& text);
    // The selected cells as clipboard text (the current cell when nothing
    // is selected).
    QString selectionText() const;
    // Takes back the last paste, insert or delete; false when there is none.
    // With project hooks: the window's Undo.
    bool undo();

    // Hands every change of the grid to the window's project model: Commit
    // (label, grid after the change) makes it one step of the project's
    // history, and Undo (Ctrl+Z in the grid) takes back the window's last
    // step. The grid then keeps no history of its own; the window shows the
    // grid again when the model says it changed.
    using Commit = std::function<void(const QString&, scour::TextGrid)>;
    void setProjectHooks(Commit commit, std::function<void()> undo);

signals:
    // A typed cell, a paste, an insert, a delete or an undo.
    void edited();

private:
    void remember();
    void changed();
    // The grid after a command: a step of the project, or kept here.
    void apply(const QString& label, scour::TextGrid after);

    QTableView* m_view;
    TextGridModel* m_model;
    std::vector<int> m_numericColumns;
    std::vector<scour::TextGrid> m_undo; // the grid before each of the last commands
    bool m_ownChange = false;
    Commit m_commit;
    std::function<void()> m_projectUndo;
    QAction* m_undoAction = nullptr; // Ctrl+Z in the grid
};
