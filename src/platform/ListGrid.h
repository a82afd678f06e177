// A string grid of one column, as a list: the dictionary's list of headwords.
#pragma once

#include <QByteArray>
#include <QList>
#include <QListView>

namespace zetron {

// The rows of a grid, each kept as its Windows-1250 bytes and decoded only when the row is
// drawn, so a list of a hundred thousand rows costs the rows on screen and one block of bytes.
class GridRows {
public:
    void reserve(qsizetype rows, qsizetype bytesPerRow);
    void append(QByteArrayView windows1250);
    qsizetype size() const { return m_ends.size(); }
    QString text(qsizetype row) const;

private:
    QByteArray m_bytes;
    QList<qsizetype> m_ends; // row i is m_bytes[m_ends[i - 1], m_ends[i])
};

class GridModel;

// One column of rows of equal height, no header, no grid lines, a flat one-pixel frame and a
// vertical scroll bar only. The grid always has a current (highlighted) row while it has rows.
// `rowChosen` reports a row chosen by the user: every click on a row, the current one
// included, and every keyboard move of the current row. What the program does to the grid
// (new rows, scrolling) reports nothing.
class ListGrid : public QListView {
    Q_OBJECT
public:
    ListGrid(QWidget* parent, const QRect& geometry, const QFont& font, int rowHeight);
    ~ListGrid() override;

    // Replaces the rows. The current row stays where it was while the grid still has that
    // row (the last row otherwise, the first for a grid that had none).
    void setRows(GridRows rows);
    qsizetype rowCount() const;
    QString cell(qsizetype row) const;

    // The highlighted row, or -1 for a grid without rows.
    int currentRow() const;
    // The first row in view.
    int topRow() const;
    // Scrolls so that `row` is the first row in view, as far as the rows below it fill the
    // grid; the current row does not change.
    void setTopRow(int row);

signals:
    void rowChosen();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    GridModel* m_model;
};

} // namespace zetron
