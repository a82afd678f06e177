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

// The hover group of the layout table: the five buttons.
enum Group { kButtons = 1 };

} // namespace

TForm6::TForm6(Services& services)
    : Window(services, {.name = QStringLiteral("Form6"), .clientSize = QSize(599, 490), .background = Qt::white,
                        .stayOnTop = true, .role = QStringLiteral("Indeks")})
{
    using namespace layout;
    buildControls({
        stretched("Image13", {0, 407, 600, 83}, ":/index/bottom_bar.svg"), // with the four arrow buttons
        stretched("Image11", {0, 0, 600, 59}, ":/index/top_bar.svg"),      // with the close button
        picture("Image1", {597, 59, 2, 348}, ":/index/border_right.svg"),
        highlight("Image2", {554, 17, 23, 18}, ":/index/hl_close.svg", kButtons),
        highlight("Image3", {479, 431, 19, 21}, ":/index/hl_up.svg", kButtons),
        highlight("Image4", {547, 432, 21, 19}, ":/index/hl_right.svg", kButtons),
        highlight("Image5", {513, 448, 23, 17}, ":/index/hl_down.svg", kButtons),
        highlight("Image6", {445, 447, 21, 19}, ":/index/hl_left.svg", kButtons),
        picture("Image10", {2, 59, 595, 348}), // the picture view; the picture is drawn into its surface
        hotSpot("Label2", {548, 9, 34, 34}, QStringLiteral("Zamknij okno"),
                QStringLiteral("Zamyka okno i wraca do poprzedniego."), QStringLiteral("Zamknij okno")),
        hotSpot("Label3", {473, 425, 32, 32}, QStringLiteral("W górę"),
                QStringLiteral("Przesuwa obraz, by pokazać jego górną część.")),
        hotSpot("Label4", {543, 426, 29, 31}, QStringLiteral("W prawo"),
                QStringLiteral("Przesuwa obraz, by pokazać jego prawą część.")),
        hotSpot("Label5", {508, 441, 31, 32}, QStringLiteral("W dół"),
                QStringLiteral("Przesuwa obraz, by pokazać jego dolną część.")),
        hotSpot("Label6", {440, 441, 31, 31}, QStringLiteral("W lewo"),
                QStringLiteral("Przesuwa obraz, by pokazać jego lewą część.")),
        picture("Image12", {0, 59, 2, 348}, ":/index/border_left.svg"),
        text("Label1", {30, 20, 483, 25}, {.pixels = 16, .bold = true, .colour = Qt::white}), // the title
        rectangle("Shape1", {28, 40, 461, 2}, kNavy, kNavy), // the rule under the title
        // The hint panel; it covers the arrows in index mode.
        rectangle("Shape2", {256, 420, 333, 61}, kTeal, Qt::black, 2),
        text("Label7", {272, 434, 305, 37}, {.pixels = 12, .colour = Qt::white, .wordWrap = true}),
    });
    m_rightBorder = control<Picture>("Image1");
    m_topBar = control<Picture>("Image11");
    m_bottomBar = control<Picture>("Image13");
    m_closeLit = control<Picture>("Image2");
    m_view = control<Picture>("Image10");
    m_title = control<TextLabel>("Label1");
    m_hintPanel = control<Shape>("Shape2");
    m_hint = control<TextLabel>("Label7");
    StringGrid1 = named(new StringGrid(this, QRect(2, 59, 595, 348),
                                       {.columnWidths = {64, 272, 237},
                                        .rowHeight = 18,
                                        .font = pixelFont(QStringLiteral("Arial"), 11),
                                        .fixedColor = kSilver}),
                        "StringGrid1");
    m_rows = new IndexRows(StringGrid1);
    StringGrid1->setCells(m_rows);
    StringGrid1->hide();
    StringGrid1->setAccessibleName(QStringLiteral("Indeks haseł"));

    m_view->setDeferredImage([size = m_view->size()] {
        QImage blank(size, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    });

    m_hint->setText(QStringLiteral("Aby przejść do opisu danego hasła, należy kliknąć dwukrotnie myszką na "
                                   "odpowiedniej komórce tabeli."));
    StringGrid1->setAccessibleDescription(m_hint->text());

    onClick("Label2", &TForm6::Label2Click);
    const std::array<std::pair<const char*, Direction>, 4> arrows = {{
        {"Label6", Direction::Left},
        {"Label3", Direction::Up},
        {"Label4", Direction::Right},
        {"Label5", Direction::Down},
    }};
    // A double-click delivers a click and then a double-click: two steps.
    for (const auto& [name, direction] : arrows) {
        onClick(name, [this, direction] { step(direction, kButtonStep); });
        onDoubleClick(name, [this, direction] { step(direction, kButtonStep); });
    }
    connect(StringGrid1, &StringGrid::gridDoubleClicked, this, [this] { guarded([this] { StringGrid1DblClick(); }); });

    declareHoverRules();
}

// Each button lights its own highlight and puts out the other four; the bars, the right
// border and the picture put all five out.
void TForm6::declareHoverRules()
{
    const std::vector<Picture*>& highlights = group(kButtons);
    std::vector<HoverRule> rules;
    const char* const buttons[] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
    for (std::size_t i = 0; i < highlights.size(); ++i) {
        rules.push_back({.spot = control<HotSpot>(buttons[i]), .lights = highlights[i],
                         .putsOut = allBut(highlights, highlights[i])});
    }
    for (Picture* neutral : {m_rightBorder, m_view, m_topBar, m_bottomBar})
        rules.push_back({.spot = neutral, .putsOut = allBut(highlights)});
    setHoverRules(std::move(rules), nullptr);
}

void TForm6::Start_Indeks(int filmMode)
{
    setAccessibleName(QStringLiteral("Indeks"));
    m_indexFilmMode = filmMode;
    m_view->hide();
    StringGrid1->setCellColor(kIndexCells);
    StringGrid1->show();
    m_title->setText(QStringLiteral("INDEKS"));
    Form3->setEnabled(false);
    m_hint->show();
    m_hintPanel->show();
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
    m_view->hide();
    m_closeLit->hide();
    m_title->setText(QString());
    closeWindow();
}

void TForm6::P_start(const QString& fileName, const QString& caption)
{
    // Loaded before anything changes: a picture that cannot be loaded leaves the window
    // and the viewer as they were. A bitmap is drawn opaque.
    QImage picture = loadPicture(folder(), fileName).convertToFormat(QImage::Format_RGB32);

    setShown(StringGrid1, false);
    m_view->show();
    m_picture = std::move(picture);
    setAccessibleName(QStringLiteral("Ilustracja: ") + caption);
    m_title->setText(caption);
    m_picX = 0;
    m_picY = 0;
    Form4->setEnabled(false);
    m_hint->hide();
    m_hintPanel->hide();
    // The view is cleared before the first drawing too, so a smaller picture never shows
    // the remains of the previous one around it.
    drawPicture();
    // No control takes the keys in picture mode: the arrow keys reach the window itself.
    setFocus();
}

// Besides the arrows of the picture: Esc closes the window as its close button does, and
// Enter on the index table jumps as a double-click does.
void TForm6::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    guarded([&] { handled = FormKeyDown(event->key()); });
    if (!handled && event->key() == Qt::Key_Escape) {
        guarded([this] { Label2Click(); });
        handled = true;
    }
    if (!handled && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && StringGrid1->isVisible()) {
        guarded([this] { StringGrid1DblClick(); });
        handled = true;
    }
    if (handled)
        event->accept();
    else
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
    const int viewWidth = m_view->width();
    const int viewHeight = m_view->height();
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
    QImage& surface = m_view->surface();
    QPainter painter(&surface);
    painter.fillRect(surface.rect(), Qt::white);
    painter.drawImage(QPoint(m_picX, m_picY), m_picture);
    painter.end();
    m_view->update();
}

} // namespace zetron
