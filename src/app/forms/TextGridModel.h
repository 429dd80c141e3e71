#pragma once
// A string grid of the project window as a table model over a core TextGrid:
// grid row 0 gives the column headings, column 0 the row numbers (shown, not
// editable). Cells are the texts exactly as typed.

#include "scour/TextGrid.h"

#include <QtCore/QAbstractTableModel>

#include <functional>
#include <string>
#include <vector>

class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TextGridModel(scour::TextGrid* grid, QObject* parent = nullptr);

    // Call after the grid was changed outside the model (load, new, import).
    void reload();
    // Call after the grid's cells changed: the view keeps its current cell
    // when the grid kept its size (a typed cell, an undo of one), and is
    // reloaded otherwise.
    void refresh();
    // Where a typed cell goes: Writer(row, column, text) (grid rows, 1 the
    // first row of data) changes the grid and returns true, or refuses. By
    // default the cell is written into the grid.
    using CellWriter = std::function<bool(int, int, const std::string&)>;
    void setCellWriter(CellWriter writer) { m_writer = std::move(writer); }
    // Columns the program writes (a computed result): shown, not typed into.
    void setReadOnlyColumns(std::vector<int> columns) { m_readOnly = std::move(columns); }
    scour::TextGrid& grid() { return *m_grid; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    scour::TextGrid* m_grid;
    CellWriter m_writer;
    std::vector<int> m_readOnly;
    int m_rows = 0;
    int m_columns = 0;
};
