// A string grid of one column.
#include "ListGrid.h"

#include "content/Windows1250.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace zetron {

void GridRows::reserve(qsizetype rows, qsizetype bytesPerRow)
{
    m_ends.reserve(rows);
    m_bytes.reserve(rows * bytesPerRow);
}

void GridRows::append(QByteArrayView windows1250)
{
    m_bytes.append(windows1250);
    m_ends.append(m_bytes.size());
}

QString GridRows::text(qsizetype row) const
{
    if (row < 0 || row >= m_ends.size())
        return {};
    const qsizetype begin = row == 0 ? 0 : m_ends[row - 1];
    return content::decodeWindows1250(QByteArrayView(m_bytes).sliced(begin, m_ends[row] - begin));
}

class GridModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(GridRows rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const GridRows& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.isValid())
            return m_rows.text(index.row());
        return {};
    }

private:
    GridRows m_rows;
};

namespace {

// A cell as the grid draws it: the text two pixels in from the left, the current row in the
// highlight colours, and nothing else (no focus frame, no grid lines).
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(QObject* parent, int rowHeight)
        : QStyledItemDelegate(parent)
        , m_rowHeight(rowHeight)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data().toString());
    }

    // The rows take the width of the grid; only their height is the grid's own.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(1, m_rowHeight); }

private:
    int m_rowHeight;
};

} // namespace

ListGrid::ListGrid(QWidget* parent, const QRect& geometry, const QFont& font, int rowHeight)
    : QListView(parent)
    , m_model(new GridModel(this))
{
    setGeometry(geometry);
    setFont(font);
    setModel(m_model);
    setItemDelegate(new CellDelegate(this, rowHeight));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setDragEnabled(false);

    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black); // the frame
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    setPalette(palette);
}

ListGrid::~ListGrid() = default;

void ListGrid::setRows(GridRows rows)
{
    const int previous = currentRow();
    const int top = verticalScrollBar()->value();
    m_model->setRows(std::move(rows));
    const int count = int(m_model->rows().size());
    if (count == 0)
        return;
    const int current = previous < 0 ? 0 : qMin(previous, count - 1);
    selectionModel()->setCurrentIndex(m_model->index(current), QItemSelectionModel::ClearAndSelect);
    // Choosing the current row must not move the view: where the grid shows its rows is the
    // caller's to say.
    verticalScrollBar()->setValue(top);
}

qsizetype ListGrid::rowCount() const
{
    return m_model->rows().size();
}

QString ListGrid::cell(qsizetype row) const
{
    return m_model->rows().text(row);
}

int ListGrid::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

int ListGrid::topRow() const
{
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListGrid::setTopRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    scrollTo(m_model->index(row), QAbstractItemView::PositionAtTop);
}

void ListGrid::mousePressEvent(QMouseEvent* event)
{
    // Only the left button chooses a row, as in the grids of the original windows.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit rowChosen();
}

// A drag with the button held does not carry the current row along: the row on show is the
// row that was clicked.
void ListGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    QListView::mouseMoveEvent(event);
}

void ListGrid::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListView::keyPressEvent(event);
    if (currentRow() >= 0 && currentRow() != before)
        emit rowChosen();
}

// The current row is the one highlighted row: a click with Ctrl does not take the highlight
// off it, nor does a click below the last row.
QItemSelectionModel::SelectionFlags ListGrid::selectionCommand(const QModelIndex& index, const QEvent*) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

// Typing does not jump to a row: the grid has no search of its own.
void ListGrid::keyboardSearch(const QString&)
{
}

} // namespace zetron
