// A string grid on Qt's model/view.
#include "StringGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

namespace zetron {

namespace {

// The grid lines of the fixed cells are black; those of the other cells silver, or grey
// where the cells themselves are silver. A current cell is drawn in the selection colours.
const QColor kFixedLine(Qt::black);
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);
const QColor kSelection(0, 0, 128);
const QColor kSelectionText(Qt::white);

struct CellLook {
    QColor fill;
    QColor ink;
    QColor line;
};

// One cell: the grid line takes the last pixel column and row of its rectangle, the text
// starts two pixels in from the cell's top-left corner and is cut at the cell's edge.
void paintCell(QPainter& painter, const QRect& rect, const QString& text, const QFont& font, const CellLook& look)
{
    const QRect inside = rect.adjusted(0, 0, -1, -1);
    painter.fillRect(inside, look.fill);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), look.line);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), look.line);
    if (text.isEmpty())
        return;
    painter.save();
    painter.setClipRect(inside);
    painter.setFont(font);
    painter.setPen(look.ink);
    painter.drawText(inside.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(StringGrid* grid, QFont font, QColor fixedColor)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
        , m_font(std::move(font))
        , m_fixedColor(std::move(fixedColor))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (index.column() == 0) {
            paintCell(*painter, option.rect, text, m_font, {m_fixedColor, Qt::black, kFixedLine});
            return;
        }
        const QColor line = m_grid->cellColor() == kSilver ? kGrey : kSilver;
        if (index == m_grid->currentIndex())
            paintCell(*painter, option.rect, text, m_font, {kSelection, kSelectionText, line});
        else
            paintCell(*painter, option.rect, text, m_font, {m_grid->cellColor(), Qt::black, line});
    }

private:
    StringGrid* m_grid;
    QFont m_font;
    QColor m_fixedColor;
};

// The fixed header row. It neither sorts nor selects; a double-click on it is the grid's.
class FixedRow : public QHeaderView {
public:
    FixedRow(QWidget* parent, QFont font, QColor colour, std::function<void()> onDoubleClick)
        : QHeaderView(Qt::Horizontal, parent)
        , m_font(std::move(font))
        , m_colour(std::move(colour))
        , m_onDoubleClick(std::move(onDoubleClick))
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Fixed);
        setMinimumSectionSize(1);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
        paintCell(*painter, rect, text, m_font, {m_colour, Qt::black, kFixedLine});
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_onDoubleClick();
    }

private:
    QFont m_font;
    QColor m_colour;
    std::function<void()> m_onDoubleClick;
};

} // namespace

Qt::ItemFlags GridCells::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() == 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

StringGrid::StringGrid(QWidget* parent, const QRect& geometry, const Look& look)
    : QTableView(parent)
{
    setGeometry(geometry);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false); // the cells draw their own lines, black around the fixed ones
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new CellPainter(this, look.font, look.fixedColor));
    setHorizontalHeader(new FixedRow(this, look.font, look.fixedColor, [this] { emit gridDoubleClicked(); }));

    // Every row and column keeps its size; sizes include the grid line after the cell.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(look.rowHeight + 1);
    horizontalHeader()->setFixedHeight(look.rowHeight + 1);
    horizontalHeader()->setDefaultSectionSize(look.columnWidths.empty() ? 64 : look.columnWidths.back() + 1);
    m_columnWidths = look.columnWidths;
    setCellColor(m_cellColor);
}

void StringGrid::setCells(GridCells* cells)
{
    setModel(cells);
    applyColumnWidths();
    // A reset model gets fresh header sections of the default size.
    connect(cells, &QAbstractItemModel::modelReset, this, &StringGrid::applyColumnWidths);
}

void StringGrid::applyColumnWidths()
{
    for (int column = 0; column < int(m_columnWidths.size()); ++column)
        horizontalHeader()->resizeSection(column, m_columnWidths[column] + 1);
}

// The grid's colour: the cells' and that of the area beyond the last row and column.
void StringGrid::setCellColor(const QColor& colour)
{
    m_cellColor = colour;
    for (QWidget* part : {static_cast<QWidget*>(this), static_cast<QWidget*>(horizontalHeader())}) {
        QPalette palette = part->palette();
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            palette.setColor(role, colour);
        part->setPalette(palette);
    }
    viewport()->update();
}

int StringGrid::rowCount() const
{
    return 1 + (model() ? model()->rowCount() : 0);
}

QString StringGrid::cell(int column, int row) const
{
    if (!model())
        return {};
    if (row == 0)
        return model()->headerData(column, Qt::Horizontal).toString();
    return model()->index(row - 1, column).data(Qt::DisplayRole).toString();
}

int StringGrid::row() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int StringGrid::col() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

void StringGrid::setCurrentCell(int column, int row)
{
    if (!model() || model()->rowCount() == 0 || model()->columnCount() < 2) {
        setCurrentIndex(QModelIndex());
        return;
    }
    const int lastRow = model()->rowCount();
    const int lastColumn = model()->columnCount() - 1;
    setCurrentIndex(model()->index(std::clamp(row, 1, lastRow) - 1, std::clamp(column, 1, lastColumn)));
}

StringGrid::Position StringGrid::position() const
{
    return {.column = col(), .row = row(), .scroll = verticalScrollBar()->value()};
}

void StringGrid::restore(const Position& position)
{
    // A grid shows its first cell current until the user picks another. The current cell
    // does not scroll the grid: the rows on show stay those the user scrolled to.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    setCurrentCell(position.column == 0 ? 1 : position.column, position.row == 0 ? 1 : position.row);
    setAutoScroll(scrolls);
    updateGeometries();
    verticalScrollBar()->setValue(position.scroll);
}

// A press on the fixed column leaves the current cell where it is.
void StringGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.column() == 0) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit gridDoubleClicked();
}

} // namespace zetron
