// Form6: the index table and the picture window.
#include "zoz_6.h"

#include "Forms.h"
#include "content/Catalogue.h"
#include "content/RecordFile.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/StringGrid.h"
#include "zoz_3.h"
#include "zoz_4.h"

#include <QKeyEvent>
#include <QPainter>

#include <array>
#include <vector>

namespace zetron {

// One row of the index table: the table keeps the term and the chapter of a record; the
// jump reads the record again for its page.
struct IndexRow {
    QString term;
    QString chapter;
};

// The cells of the index table below its header row.
class IndexRows : public GridCells {
public:
    using GridCells::GridCells;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(m_rows.size()))
            return {};
        switch (index.column()) {
        case 0: return QString::number(index.row() + 1);
        case 1: return m_rows[index.row()].term;
        case 2: return m_rows[index.row()].chapter;
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const std::array<QString, 3> header = {QStringLiteral("L.P."), QStringLiteral("HASŁO / POJĘCIE"),
                                                      QStringLiteral("ROZDZIAŁ")};
        if (!m_headerWritten || orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 2)
            return {};
        return header[section];
    }

    // All rows at once, so the table never shows rows of two readings of the file.
    void replace(std::vector<IndexRow> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_headerWritten = true;
        endResetModel();
    }

private:
    std::vector<IndexRow> m_rows;
    bool m_headerWritten = false;
};

namespace {

const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kIndexCells(255, 241, 183);

Picture* highlight(QWidget* parent, const QRect& place, const char* resource)
{
    auto* picture = new Picture(parent, place, true);
    picture->setArtwork(QString::fromLatin1(resource));
    picture->hide();
    return picture;
}

Picture* artworkPicture(QWidget* parent, const QRect& place, bool stretch, const char* resource)
{
    auto* picture = new Picture(parent, place, stretch);
    picture->setArtwork(QString::fromLatin1(resource));
    return picture;
}

HotSpot* arrow(QWidget* parent, const QRect& place, const QString& name, const QString& description)
{
    auto* spot = new HotSpot(parent, place);
    spot->setAccessibleName(name);
    spot->setAccessibleDescription(description);
    return spot;
}

} // namespace

TForm6::TForm6(Services& services)
    : Window(services, {.name = QStringLiteral("Form6"), .clientSize = QSize(599, 490), .background = Qt::white,
                        .stayOnTop = true})
    , m_rows(nullptr)
    , Image13(named(artworkPicture(this, QRect(0, 407, 600, 83), true, ":/index/bottom_bar.svg"), "Image13"))
    , Image11(named(artworkPicture(this, QRect(0, 0, 600, 59), true, ":/index/top_bar.svg"), "Image11"))
    , Image1(named(artworkPicture(this, QRect(597, 59, 2, 348), false, ":/index/border_right.svg"), "Image1"))
    , Image2(named(highlight(this, QRect(554, 17, 23, 18), ":/index/hl_close.svg"), "Image2"))
    , Image3(named(highlight(this, QRect(479, 431, 19, 21), ":/index/hl_up.svg"), "Image3"))
    , Image4(named(highlight(this, QRect(547, 432, 21, 19), ":/index/hl_right.svg"), "Image4"))
    , Image5(named(highlight(this, QRect(513, 448, 23, 17), ":/index/hl_down.svg"), "Image5"))
    , Image6(named(highlight(this, QRect(445, 447, 21, 19), ":/index/hl_left.svg"), "Image6"))
    , Image10(named(new Picture(this, QRect(2, 59, 595, 348), false), "Image10"))
    , Label2(named(new HotSpot(this, QRect(548, 9, 34, 34), QStringLiteral("Zamknij okno")), "Label2"))
    , Label3(named(arrow(this, QRect(473, 425, 32, 32), QStringLiteral("W górę"),
                         QStringLiteral("Przesuwa obraz, by pokazać jego górną część.")),
                   "Label3"))
    , Label4(named(arrow(this, QRect(543, 426, 29, 31), QStringLiteral("W prawo"),
                         QStringLiteral("Przesuwa obraz, by pokazać jego prawą część.")),
                   "Label4"))
    , Label5(named(arrow(this, QRect(508, 441, 31, 32), QStringLiteral("W dół"),
                         QStringLiteral("Przesuwa obraz, by pokazać jego dolną część.")),
                   "Label5"))
    , Label6(named(arrow(this, QRect(440, 441, 31, 31), QStringLiteral("W lewo"),
                         QStringLiteral("Przesuwa obraz, by pokazać jego lewą część.")),
                   "Label6"))
    , Image12(named(artworkPicture(this, QRect(0, 59, 2, 348), false, ":/index/border_left.svg"), "Image12"))
    , Label1(named(new TextLabel(this, QRect(30, 20, 483, 25), pixelFont(QStringLiteral("Arial"), 16, true), Qt::white),
                   "Label1"))
    , Shape1(named(new Shape(this, QRect(28, 40, 461, 2), Shape::Kind::Rectangle, kNavy, kNavy), "Shape1"))
    , Shape2(named(new Shape(this, QRect(256, 420, 333, 61), Shape::Kind::Rectangle, kTeal, Qt::black, 2), "Shape2"))
    , Label7(named(new TextLabel(this, QRect(272, 434, 305, 37), pixelFont(QStringLiteral("Arial"), 12), Qt::white,
                                 true),
                   "Label7"))
    , StringGrid1(named(new StringGrid(this, QRect(2, 59, 595, 348),
                                       {.columnWidths = {64, 272, 237},
                                        .rowHeight = 18,
                                        .font = pixelFont(QStringLiteral("Arial"), 11),
                                        .fixedColor = kSilver}),
                        "StringGrid1"))
{
    m_rows = new IndexRows(StringGrid1);
    StringGrid1->setCells(m_rows);
    StringGrid1->hide();
    StringGrid1->setAccessibleName(QStringLiteral("Indeks haseł"));

    Image10->setDeferredImage([size = Image10->size()] {
        QImage blank(size, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    });

    Label2->setAccessibleName(QStringLiteral("Zamknij okno"));
    Label2->setAccessibleDescription(QStringLiteral("Zamyka okno i wraca do poprzedniego."));
    Label7->setText(QStringLiteral("Aby przejść do opisu danego hasła, należy kliknąć dwukrotnie myszką na "
                                   "odpowiedniej komórce tabeli."));
    StringGrid1->setAccessibleDescription(Label7->text());

    connect(Label2, &HotSpot::clicked, this, [this] { guarded([this] { Label2Click(); }); });
    const std::array<std::pair<HotSpot*, Direction>, 4> arrows = {{
        {Label6, Direction::Left},
        {Label3, Direction::Up},
        {Label4, Direction::Right},
        {Label5, Direction::Down},
    }};
    // A double-click delivers a click and then a double-click: two steps.
    for (const auto& [spot, direction] : arrows) {
        for (auto signal : {&HotSpot::clicked, &HotSpot::doubleClicked}) {
            connect(spot, signal, this, [this, direction] { guarded([this, direction] { step(direction, kButtonStep); }); });
        }
    }
    connect(StringGrid1, &StringGrid::gridDoubleClicked, this, [this] { guarded([this] { StringGrid1DblClick(); }); });

    declareHoverRules();
}

// Each button lights its own highlight and puts out the other four; the bars, the right
// border and the picture put all five out.
void TForm6::declareHoverRules()
{
    const std::array<Picture*, 5> highlights = {Image2, Image3, Image4, Image5, Image6};
    setHoverRules(
        {
            {.spot = Label2, .lights = Image2, .putsOut = allBut(highlights, Image2)},
            {.spot = Label3, .lights = Image3, .putsOut = allBut(highlights, Image3)},
            {.spot = Label4, .lights = Image4, .putsOut = allBut(highlights, Image4)},
            {.spot = Label5, .lights = Image5, .putsOut = allBut(highlights, Image5)},
            {.spot = Label6, .lights = Image6, .putsOut = allBut(highlights, Image6)},
            {.spot = Image1, .putsOut = allBut(highlights)},
            {.spot = Image10, .putsOut = allBut(highlights)},
            {.spot = Image11, .putsOut = allBut(highlights)},
            {.spot = Image13, .putsOut = allBut(highlights)},
        },
        nullptr);
}

void TForm6::Start_Indeks(int filmMode)
{
    m_indexFilmMode = filmMode;
    Image10->hide();
    StringGrid1->setCellColor(kIndexCells);
    StringGrid1->show();
    Label1->setText(QStringLiteral("INDEKS"));
    Form3->setEnabled(false);
    Label7->show();
    Shape2->show();
    // The arrow keys belong to the table in index mode.
    StringGrid1->setFocus();
}

void TForm6::Odswierz_Tabele1()
{
    try {
        content::IndexFile file(folder(), content::indexFile());
        const qsizetype count = file.count();
        std::vector<IndexRow> rows;
        rows.reserve(size_t(count));
        for (qsizetype k = 0; k < count; ++k) {
            content::TIndexRecord record = file.read(k);
            rows.push_back({std::move(record.Term), std::move(record.Chapter)});
        }
        const StringGrid::Position kept = StringGrid1->position();
        m_rows->replace(std::move(rows));
        StringGrid1->restore(kept);
    } catch (const FileError&) {
        // The index was being opened: the main menu must not stay disabled behind a window
        // that will not be shown.
        if (!isVisible())
            Form3->setEnabled(true);
        throw;
    }
}

void TForm6::StringGrid1DblClick()
{
    const int row = StringGrid1->row();
    if (row < 1)
        return;
    const content::TIndexRecord record = [&] {
        content::IndexFile file(folder(), content::indexFile());
        return file.read(row - 1);
    }();

    const QString source = QStringLiteral("Hasło nr %1 indeksu (plik „%2”)").arg(row).arg(content::indexFile());
    auto refuse = [&](const QString& problem) {
        services().messages->show(this, source + QLatin1Char(' ') + problem, QStringLiteral("BŁĄD!"),
                                  MessageIcon::Error, MessageButtons::Ok);
    };
    const content::Chapter* chapter = content::chapterByIndexName(record.Chapter);
    if (!chapter) {
        refuse(QStringLiteral("wskazuje rozdział „%1”, którego nie ma w przewodniku.").arg(record.Chapter));
        return;
    }
    const content::IndexPage page = record.pageNumber();
    switch (page.problem) {
    case content::IndexPage::Problem::NoDigits:
        refuse(QStringLiteral("nie podaje numeru strony (pole strony: „%1”).").arg(record.Page));
        return;
    case content::IndexPage::Problem::Negative:
        refuse(QStringLiteral("podaje ujemny numer strony „%1”.").arg(record.Page.trimmed()));
        return;
    case content::IndexPage::Problem::TooLarge:
        refuse(QStringLiteral("podaje zbyt duży numer strony „%1”.").arg(record.Page.trimmed()));
        return;
    case content::IndexPage::Problem::None: break;
    }
    if (page.page < 1 || page.page > chapter->pages) {
        refuse(QStringLiteral("wskazuje stronę %1, a strony rozdziału „%2” mają numery od 1 do %3.")
                   .arg(QString::number(page.page), record.Chapter, QString::number(chapter->pages)));
        return;
    }

    Form4->startChapter(*chapter, m_indexFilmMode);
    Form4->Ustaw(page.page - 2);
    if (!Form3->isEnabled())
        Form3->setEnabled(true);
    if (!Form4->isEnabled())
        Form4->setEnabled(true);
    Form4->showWindow();
    closeWindow();
}

// The close button serves both modes. The hint panel and the table's rows and current cell
// stay as they are.
void TForm6::Label2Click()
{
    Form4->setEnabled(true);
    if (!Form3->isEnabled())
        Form3->setEnabled(true);
    m_picture = QImage();
    setShown(StringGrid1, false);
    hide();
    Image10->hide();
    Image2->hide();
    Label1->setText(QString());
    closeWindow();
}

void TForm6::P_start(const QString& fileName, const QString& caption)
{
    // Loaded before anything changes: a picture that cannot be loaded leaves the window
    // and the viewer as they were. A bitmap is drawn opaque.
    QImage picture = loadPicture(folder(), fileName).convertToFormat(QImage::Format_RGB32);

    setShown(StringGrid1, false);
    Image10->show();
    m_picture = std::move(picture);
    Label1->setText(caption);
    m_picX = 0;
    m_picY = 0;
    Form4->setEnabled(false);
    Label7->hide();
    Shape2->hide();
    // The view is cleared before the first drawing too, so a smaller picture never shows
    // the remains of the previous one around it.
    drawPicture();
    // No control takes the keys in picture mode: the arrow keys reach the window itself.
    setFocus();
}

void TForm6::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    guarded([&] { handled = FormKeyDown(event->key()); });
    if (!handled)
        Window::keyPressEvent(event);
}

// The arrow keys move the picture in picture mode alone; every key held down repeats.
bool TForm6::FormKeyDown(int key)
{
    if (m_picture.isNull())
        return false;
    switch (key) {
    case Qt::Key_Left: step(Direction::Left, kKeyStep); return true;
    case Qt::Key_Up: step(Direction::Up, kKeyStep); return true;
    case Qt::Key_Right: step(Direction::Right, kKeyStep); return true;
    case Qt::Key_Down: step(Direction::Down, kKeyStep); return true;
    default: return false;
    }
}

// A right or down step is refused once the picture's far edge has reached the view's edge,
// or the floor: a picture far larger than the view never shows its last columns or rows.
void TForm6::step(Direction direction, int amount)
{
    if (m_picture.isNull())
        return;
    const int viewWidth = Image10->width();
    const int viewHeight = Image10->height();
    switch (direction) {
    case Direction::Left:
        if (!(m_picX < 0))
            return;
        m_picX += amount;
        break;
    case Direction::Up:
        if (!(m_picY < 0))
            return;
        m_picY += amount;
        break;
    case Direction::Right:
        if (!(m_picX > kFloorX && m_picX > viewWidth - m_picture.width()))
            return;
        m_picX -= amount;
        break;
    case Direction::Down:
        if (!(m_picY > kFloorY && m_picY > viewHeight - m_picture.height()))
            return;
        m_picY -= amount;
        break;
    }
    drawPicture();
}

void TForm6::drawPicture()
{
    QImage& surface = Image10->surface();
    QPainter painter(&surface);
    painter.fillRect(surface.rect(), Qt::white);
    painter.drawImage(QPoint(m_picX, m_picY), m_picture);
    painter.end();
    Image10->update();
}

} // namespace zetron
