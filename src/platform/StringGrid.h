// A string grid: a flat table with one fixed header row and one fixed first column, on Qt's
// model/view so that only the rows on screen are ever drawn, however many the model holds.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QTableView>

#include <vector>

namespace zetron {

// The cells of a string grid below its header row: the model's row 0 is the grid's row 1.
// Its horizontal header data is the fixed header row, its column 0 the fixed first column,
// which can be neither selected nor made current.
class GridCells : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    Qt::ItemFlags flags(const QModelIndex& index) const final;
};

// Rows are counted as the grid counts them: row 0 is the header row, rows 1 .. n the
// model's rows; the current row is the row of the current cell.
class StringGrid : public QTableView {
    Q_OBJECT
public:
    struct Look {
        std::vector<int> columnWidths; // cell widths, without the grid line after each cell
        int rowHeight;                 // cell height, without the grid line below it
        QFont font;
        QColor fixedColor;             // header row and first column
    };

    StringGrid(QWidget* parent, const QRect& geometry, const Look& look);

    // The cells to show; the grid does not own them.
    void setCells(GridCells* cells);

    // The colour of the cells that are not fixed.
    void setCellColor(const QColor& colour);
    QColor cellColor() const { return m_cellColor; }

    int rowCount() const; // the header row and the model's rows
    QString cell(int column, int row) const;
    int row() const;      // the current row; 0 when there is no current cell
    int col() const;
    // Makes a cell current; it is kept below the header row and right of the first column.
    void setCurrentCell(int column, int row);

    // The current cell and the scroll position, to be put back after the cells were reset:
    // the current row is then kept within the rows there are.
    struct Position {
        int column = 0;
        int row = 0;
        int scroll = 0;
    };
    Position position() const;
    void restore(const Position& position);

signals:
    // A double-click anywhere in the grid: a cell, the header row or the first column.
    void gridDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Typing does not search: the cells are chosen with the mouse and the arrow keys.
    void keyboardSearch(const QString&) override {}

private:
    void applyColumnWidths();

    std::vector<int> m_columnWidths;
    QColor m_cellColor = Qt::white;
};

} // namespace zetron
