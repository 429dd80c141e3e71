/*
 * Presents a core TextGrid as a Qt table. Grid row 0 gives the horizontal headings, so view row r
 * is grid row r + 1. View column 0 is centered on grey and never edited. Typed cells go to an
 * installed writer or straight into the grid, and reload and refresh tell the view how the grid
 * changed.
 */
#include "forms/TextGridModel.h"

#include <QtGui/QColor>

#include <algorithm>

TextGridModel::TextGridModel(scour::TextGrid* grid, QObject* parent)
    : QAbstractTableModel(parent)
    , m_grid(grid)
    , m_rows(grid->rowCount())
    , m_columns(grid->colCount())
{
}

void TextGridModel::reload()
{
    beginResetModel();
    m_rows = m_grid->rowCount();
    m_columns = m_grid->colCount();
    endResetModel();
}

void TextGridModel::refresh()
{
    // m_rows and m_columns hold the grid's size at the last reset. A different size means rows or
    // columns came or went, which dataChanged cannot express, so only a full reset is correct.
    if (m_rows != m_grid->rowCount() || m_columns != m_grid->colCount()) {
        reload();
        return;
    }
    // max keeps the last section at 0 rather than -1 for a grid without columns.
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), { Qt::DisplayRole, Qt::EditRole });
}

int TextGridModel::rowCount(const QModelIndex& parent) const
{
    // Grid row 0 is the heading row, so a grid of 5 rows shows 4, and an empty grid shows 0, not
    // -1.
    return parent.isValid() ? 0 : std::max(0, m_grid->rowCount() - 1);
}

int TextGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid->colCount();
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(m_grid->cell(index.row() + 1, index.column()));
    if (role == Qt::TextAlignmentRole && index.column() == 0)
        return int(Qt::AlignCenter);
    if (role == Qt::BackgroundRole && index.column() == 0)
        return QVariant::fromValue(QColor(0xEE, 0xEE, 0xEE));
    return {};
}

bool TextGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const std::string text = value.toString().toStdString();
    // With a writer, both the grid change and any dataChanged signal are left to the writer, whose
    // answer is returned; the model emits nothing itself.
    if (m_writer)
        return m_writer(index.row() + 1, index.column(), text);
    m_grid->setCell(index.row() + 1, index.column(), text);
    emit dataChanged(index, index, { Qt::DisplayRole, Qt::EditRole });
    return true;
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return QString::fromStdString(m_grid->cell(0, section));
    // Vertical headings number the view rows from 1.
    return section + 1;
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    if (std::find(m_readOnly.begin(), m_readOnly.end(), index.column()) != m_readOnly.end())
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
