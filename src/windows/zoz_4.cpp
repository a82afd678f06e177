// Form4: the chapter viewer.
#include "zoz_4.h"

#include "Forms.h"
#include "content/Catalogue.h"
#include "content/MediaTables.h"
#include "platform/Artwork.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/richtext/PageFormat.h"
#include "printing/Printing.h"
#include "zoz_6.h"
#include "zoz_7.h"

#include <QPainter>

#include <stdexcept>

namespace zetron {

namespace {

const QColor kGrey(128, 128, 128);

// Positions of the section links and their bullets, in label order Label7 .. Label14.
struct LinkPlace {
    QRect link;
    QPoint bullet;
};
constexpr std::array<LinkPlace, 8> kLinkPlaces = {{
    {{37, 525, 136, 13}, {22, 527}},   // Label7,  Image16
    {{197, 526, 132, 13}, {184, 527}}, // Label8,  Image17
    {{37, 540, 121, 13}, {22, 542}},   // Label9,  Image18
    {{197, 541, 132, 13}, {184, 542}}, // Label10, Image19
    {{37, 554, 121, 13}, {22, 557}},   // Label11, Image20
    {{197, 556, 140, 13}, {184, 557}}, // Label12, Image21
    {{37, 570, 124, 13}, {22, 572}},   // Label13, Image22
    {{197, 572, 132, 13}, {184, 572}}, // Label14, Image23
}};
const QRect kPanelArea(18, 523, 320, 67);

Picture* highlight(QWidget* parent, const QRect& place, const char* resource)
{
    auto* picture = new Picture(parent, place, true);
    picture->setArtwork(QString::fromLatin1(resource));
    picture->hide();
    return picture;
}

QImage sectionPanelImage(const content::Chapter& chapter)
{
    QImage panel = artwork(QStringLiteral(":/viewer/panel.svg"), kPanelArea.size());
    if (panel.isNull())
        panel = QImage(kPanelArea.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&panel);
    painter.setFont(pixelFont(QStringLiteral("Arial"), 11, true));
    painter.setPen(QColor(16, 32, 96));
    for (int index = 0; index < 8; ++index) {
        const content::SectionLink& section = chapter.links[index];
        if (!section.name)
            continue;
        const QRect place = kLinkPlaces[index].link.translated(-kPanelArea.topLeft());
        painter.drawText(place.adjusted(0, -1, 40, 1), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(section.name));
    }
    return panel;
}

Picture* hiddenPanel(QWidget* parent)
{
    auto* panel = new Picture(parent, kPanelArea, true);
    panel->hide();
    return panel;
}

Shape* cover(QWidget* parent, int left, int top)
{
    return new Shape(parent, QRect(left, top, 33, 33), Shape::Kind::Disc, kGrey);
}

} // namespace

TForm4::TForm4(Services& services)
    : Window(services, {.name = QStringLiteral("Form4"), .clientSize = QSize(790, 590), .background = kGrey,
                        .stayOnTop = true})
    , Image1(named(new Picture(this, QRect(0, 0, 790, 590), true), "Image1"))
    , Image2(named(new Picture(this, QRect(429, 54, 359, 449), true), "Image2"))
    , Image3(named(new Picture(this, QRect(796, 4, 105, 105), true), "Image3"))
    , Image4(named(new Picture(this, QRect(3, 94, 420, 338), true), "Image4"))
    , Image5(named(highlight(this, QRect(673, 17, 20, 20), ":/viewer/hl_help.svg"), "Image5"))
    , Image6(named(highlight(this, QRect(711, 17, 20, 20), ":/viewer/hl_about.svg"), "Image6"))
    , Image7(named(highlight(this, QRect(748, 18, 23, 19), ":/viewer/hl_menu.svg"), "Image7"))
    , Label1(named(new HotSpot(this, QRect(668, 11, 31, 30), QStringLiteral("Pomoc")), "Label1"))
    , Label2(named(new HotSpot(this, QRect(706, 11, 31, 30), QStringLiteral("O programie")), "Label2"))
    , Label3(named(new HotSpot(this, QRect(744, 11, 31, 31), QStringLiteral("Menu główne")), "Label3"))
    , Image8(named(highlight(this, QRect(663, 544, 21, 20), ":/viewer/hl_back.svg"), "Image8"))
    , Image9(named(highlight(this, QRect(702, 544, 19, 21), ":/viewer/hl_print.svg"), "Image9"))
    , Image10(named(highlight(this, QRect(740, 544, 20, 21), ":/viewer/hl_forward.svg"), "Image10"))
    , Label4(named(new HotSpot(this, QRect(658, 540, 31, 29)), "Label4"))
    , Label5(named(new HotSpot(this, QRect(696, 540, 31, 29)), "Label5"))
    , Label6(named(new HotSpot(this, QRect(736, 540, 27, 29)), "Label6"))
    , Image11(named(hiddenPanel(this), "Image11"))
    , Image12(named(hiddenPanel(this), "Image12"))
    , Image13(named(hiddenPanel(this), "Image13"))
    , Image14(named(hiddenPanel(this), "Image14"))
    , Image15(named(hiddenPanel(this), "Image15"))
    , Image25(named(highlight(this, QRect(595, 544, 21, 21), ":/viewer/hl_films.svg"), "Image25"))
    , Label15(named(new HotSpot(this, QRect(589, 539, 31, 30)), "Label15"))
    , Image26(named(new Picture(this, kPanelArea, true), "Image26"))
    , Image27(named(new Picture(this, kPanelArea, true), "Image27"))
    , Label16(named(new TextLabel(this, QRect(30, 29, 311, 22), pixelFont(QStringLiteral("Arial"), 16, true),
                                  Qt::black),
                    "Label16"))
    , Image31(named(highlight(this, QRect(554, 544, 21, 21), ":/viewer/hl_pictures.svg"), "Image31"))
    , Label18(named(new HotSpot(this, QRect(548, 539, 31, 30)), "Label18"))
    , Shape1(named(cover(this, 588, 538), "Shape1"))
    , Shape2(named(cover(this, 548, 538), "Shape2"))
    , Shape3(named(cover(this, 733, 538), "Shape3"))
    , Shape4(named(cover(this, 657, 538), "Shape4"))
    , Image24(named(hiddenPanel(this), "Image24"))
    , m_bullets{}
    , m_links{}
    , m_richEdit(richtext::chapterPageFormat().font)
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form4.MediaPlayer1"), this))
    , MediaPlayer2(services.createMediaPlayer(QStringLiteral("Form4.MediaPlayer2"), this))
    , m_cues(MediaPlayer2, *services.folder, content::CueTable::Viewer, &m_latch)
{
    Image1->setArtwork(QStringLiteral(":/viewer/background.svg"));
    Image3->setDeferredImage([] { return richtext::blankPage(richtext::chapterPageFormat()); });
    Image2->setDeferredImage([] { return richtext::blankPage(richtext::chapterPageFormat()); });
    Label15->hide();
    Label18->hide();

    // Bullets, then links: the left column top to bottom, then the right column.
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 4; ++row) {
            const int index = row * 2 + column;
            m_bullets[index] = highlight(this, QRect(kLinkPlaces[index].bullet, QSize(9, 9)), ":/viewer/bullet.svg");
            m_bullets[index]->setObjectName(QStringLiteral("Image%1").arg(16 + index));
        }
    }
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 4; ++row) {
            const int index = row * 2 + column;
            m_links[index] = new HotSpot(this, kLinkPlaces[index].link);
            m_links[index]->setObjectName(QStringLiteral("Label%1").arg(7 + index));
            m_links[index]->hide();
        }
    }
    buildSectionPanels();

    // Clicks.
    connect(Label1, &HotSpot::clicked, this, [this] { guarded([this] { Label1Click(); }); });
    connect(Label2, &HotSpot::clicked, this, [this] { guarded([this] { Label2Click(); }); });
    connect(Label3, &HotSpot::clicked, this, [this] { guarded([this] { Label3Click(); }); });
    for (auto signal : {&HotSpot::clicked, &HotSpot::doubleClicked}) {
        connect(Label4, signal, this, [this] { guarded([this] { Klik_Lewo(); }); });
        connect(Label6, signal, this, [this] { guarded([this] { Klik_Prawo(); }); });
    }
    connect(Label5, &HotSpot::clicked, this, [this] { guarded([this] { Label5Click(); }); });
    connect(Label15, &HotSpot::clicked, this, [this] { guarded([this] { Label15Click(); }); });
    connect(Label18, &HotSpot::clicked, this, [this] { guarded([this] { Label18Click(); }); });
    for (int index = 0; index < 8; ++index) {
        connect(m_links[index], &HotSpot::clicked, this,
                [this, index] { guarded([this, index] { sectionJump(7 + index); }); });
    }
    connect(MediaPlayer1, &MediaPlayer::notify, this, &TForm4::MediaPlayer1Notify);

    declareHoverRules();
}

// The six button highlights form one group, the two media highlights a second, the eight
// bullets a third. Hovering a button lights its own highlight and puts out the rest of its
// group; the background, the page and the illustration put everything out.
void TForm4::declareHoverRules()
{
    const std::array<Picture*, 6> buttons = {Image5, Image6, Image7, Image8, Image9, Image10};
    auto buttonsBut = [&](Picture* lit) { return allBut(buttons, lit); };
    auto bulletsBut = [&](Picture* lit) { return allBut(m_bullets, lit); };
    auto concat = [](std::vector<PutOut> first, const std::vector<PutOut>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    auto filmOffered = [this] { return m_filmOnPage == 1; };
    auto pictureOffered = [this] { return m_pictureOnPage == 1; };
    const auto neutral = concat(buttonsBut(nullptr), bulletsBut(nullptr));

    std::vector<HoverRule> rules = {
        {.spot = Label1, .lights = Image5, .putsOut = buttonsBut(Image5)},
        {.spot = Label2, .lights = Image6, .putsOut = buttonsBut(Image6)},
        {.spot = Label3, .lights = Image7, .putsOut = buttonsBut(Image7)},
        {.spot = Label4, .lights = Image8, .lightsWhen = [this] { return m_pageIndex > 0; },
         .putsOut = buttonsBut(Image8)},
        {.spot = Label5, .lights = Image9, .putsOut = buttonsBut(Image9)},
        {.spot = Label6, .lights = Image10, .lightsWhen = [this] { return m_pageIndex < m_lastPageIndex; },
         .putsOut = buttonsBut(Image10)},
        {.spot = Label15, .lights = Image25, .putsOut = concat(buttonsBut(nullptr), {{Image31}})},
        {.spot = Label18, .lights = Image31, .putsOut = concat(buttonsBut(nullptr), {{Image25}})},
        {.spot = Image1, .putsOut = concat(neutral, {{Image25, filmOffered}, {Image31, pictureOffered}}),
         .clearsLatch = true},
        {.spot = Image2, .putsOut = concat(neutral, {{Image25, filmOffered}, {Image31, pictureOffered}}),
         .clearsLatch = true},
        {.spot = Image4, .putsOut = concat(neutral, {{Image25, filmOffered}}), .clearsLatch = true},
    };
    for (int index = 0; index < 8; ++index)
        rules.push_back({.spot = m_links[index], .lights = m_bullets[index], .putsOut = bulletsBut(m_bullets[index]),
                         .clearsLatch = true});
    // The interior chapter's panel clears the bullets like the other seven.
    for (Picture* panel : {Image11, Image12, Image13, Image14, Image15, Image24, Image26, Image27})
        rules.push_back({.spot = panel, .putsOut = bulletsBut(nullptr)});
    setHoverRules(std::move(rules), &m_latch);
}

Picture* TForm4::sectionPanel(int number) const
{
    switch (number) {
    case 11: return Image11;
    case 12: return Image12;
    case 13: return Image13;
    case 14: return Image14;
    case 15: return Image15;
    case 24: return Image24;
    case 26: return Image26;
    case 27: return Image27;
    default: return nullptr;
    }
}

// Each chapter's panel shows its section names where the links lie over them; a panel is
// drawn when its chapter is first opened.
void TForm4::buildSectionPanels()
{
    for (const content::Chapter& chapter : content::chapters()) {
        if (Picture* target = sectionPanel(chapter.panel)) {
            target->setDeferredImage([&chapter] { return sectionPanelImage(chapter); });
            target->hide();
        }
    }
}

void TForm4::zacznij_his(int mode) { startChapter(*content::chapterById(1), mode); }
void TForm4::zacznij_wnetrze(int mode) { startChapter(*content::chapterById(2), mode); }
void TForm4::zacznij_mysz(int mode) { startChapter(*content::chapterById(3), mode); }
void TForm4::zacznij_druk(int mode) { startChapter(*content::chapterById(4), mode); }
void TForm4::zacznij_masowe(int mode) { startChapter(*content::chapterById(5), mode); }
void TForm4::zacznij_sys(int mode) { startChapter(*content::chapterById(6), mode); }
void TForm4::zacznij_moni(int mode) { startChapter(*content::chapterById(7), mode); }
void TForm4::zacznij_multi(int mode) { startChapter(*content::chapterById(10), mode); }

void TForm4::startChapter(const content::Chapter& chapter, int mode)
{
    setEnabled(true);
    m_latch.clear();
    m_pageIndex = 0;
    m_lastPageIndex = chapter.lastPageIndex();
    m_chapterId = chapter.id;
    m_filmFolder = mode != 0 ? QStringLiteral("mov_spk\\") : QStringLiteral("mov\\");
    m_printPrompt = QStringLiteral("Włącz drukarkę i włóż papier. Rozpocząć wydruk?");
    m_printTitle = QStringLiteral("Wydruk tekstu");
    m_chapterFolder = chapter.folderName();
    Image2->setImage(Image3->image());
    Image5->hide();
    Image6->hide();
    Image7->hide();
    Label16->setText(chapter.titleText());

    m_filmOnPage = content::filmFor(m_chapterFolder, 1).isEmpty() ? 0 : 1;
    Label15->setVisible(m_filmOnPage == 1);
    Shape1->setVisible(m_filmOnPage == 0);
    Image25->setVisible(chapter.lightsFilmAtStart);

    m_pictureOnPage = content::pictureFor(m_chapterFolder, 1) ? 1 : 0;
    Label18->setVisible(m_pictureOnPage == 1);
    Shape2->setVisible(m_pictureOnPage == 0);
    Image31->setVisible(chapter.lightsPictureAtStart);

    Shape3->hide();
    Shape4->show();

    DrawPage(1);

    for (int number : content::kSectionPanels)
        sectionPanel(number)->setVisible(number == chapter.panel);
    Czysc_podmenu();
    for (int index = 0; index < 8; ++index)
        m_links[index]->setVisible(chapter.links[index].page != 0);
}

void TForm4::Czysc_podmenu()
{
    for (Picture* bullet : m_bullets)
        setShown(bullet, false);
}

void TForm4::DrawPage(int page)
{
    const QString number = QString::number(page);
    Image2->setImage(Image3->image());
    m_richEdit.loadFromFile(folder(), m_chapterFolder + QStringLiteral("txt_") + number + QStringLiteral(".rtf"));
    richtext::drawPage(m_richEdit, Image2->surface());
    Image2->update();
    Image4->setImage(
        loadPicture(folder(), m_chapterFolder + QStringLiteral("ilus_") + number + QStringLiteral(".bmp")));
}

const QImage& TForm4::illustration() const
{
    return Image4->image();
}

void TForm4::offerFilmsButton()
{
    Shape1->hide();
    Image25->hide();
    Label15->show();
}

void TForm4::UpdateMediaButtons()
{
    Label15->hide();
    Image25->hide();
    Shape1->show();
    Label18->hide();
    Image31->hide();
    Shape2->show();
    const int page = m_pageIndex + 1;
    m_pictureOnPage = content::pictureFor(m_chapterFolder, page) ? 1 : 0;
    m_filmOnPage = content::filmFor(m_chapterFolder, page).isEmpty() ? 0 : 1;
    if (m_pictureOnPage == 1) {
        Shape2->hide();
        Image31->hide();
        Label18->show();
    }
    if (m_filmOnPage == 1)
        offerFilmsButton();
}

void TForm4::Prawa()
{
    ++m_pageIndex;
    if (m_pageIndex == 0) {
        Shape3->hide();
        Shape4->show();
    } else if (m_pageIndex > 0 && m_pageIndex < m_lastPageIndex) {
        Shape3->hide();
        Shape4->hide();
    }
    if (m_pageIndex == m_lastPageIndex) {
        Shape3->show();
        Shape4->hide();
    }
    if (m_pageIndex > m_lastPageIndex) {
        m_pageIndex = m_lastPageIndex;
        Shape3->show();
        Shape4->hide();
        return;
    }
    DrawPage(m_pageIndex + 1);
    UpdateMediaButtons();
}

void TForm4::Lewa()
{
    --m_pageIndex;
    if (m_pageIndex < 0) {
        m_pageIndex = 0;
        return;
    }
    DrawPage(m_pageIndex + 1);
    UpdateMediaButtons();
}

void TForm4::Ustaw(int k)
{
    m_pageIndex = k;
    Prawa();
}

void TForm4::closeFilm()
{
    MediaPlayer1->close();
}

void TForm4::Klik_Prawo()
{
    closeFilm();
    if (m_pageIndex < m_lastPageIndex) {
        Prawa();
        Shape3->hide();
        Shape4->hide();
        m_latch.clear();
        Dzwiek(QStringLiteral("listwa"));
    }
    if (m_pageIndex == m_lastPageIndex) {
        Image10->hide();
        Shape4->hide();
        Shape3->show();
    }
    if (m_filmOnPage == 1)
        offerFilmsButton();
}

void TForm4::Klik_Lewo()
{
    closeFilm();
    if (m_pageIndex > 0) {
        Lewa();
        m_latch.clear();
        Dzwiek(QStringLiteral("listwa"));
        Shape3->hide();
        Shape4->hide();
    }
    if (m_pageIndex == 0) {
        Image8->hide();
        Shape4->show();
        Shape3->hide();
    }
    if (m_filmOnPage == 1)
        offerFilmsButton();
}

void TForm4::sectionJump(int label)
{
    closeFilm();
    m_cues.playOnce(QStringLiteral("listwa"));
    const content::Chapter* chapter = content::chapterById(m_chapterId);
    if (!chapter)
        return;
    const int page = chapter->links[label - 7].page;
    if (page == 0)
        return;
    m_pageIndex = page - 2;
    Prawa();
}

void TForm4::Label1Click()
{
    m_latch.clear();
    Dzwiek(QStringLiteral("listwa"));
    openHelp();
}

void TForm4::Label2Click()
{
    m_latch.clear();
    Dzwiek(QStringLiteral("listwa"));
    Form7->showWindow();
}

void TForm4::Label3Click()
{
    closeFilm();
    m_cues.playOnce(QStringLiteral("listwa"));
    closeWindow();
}

// The page on show on one sheet. The latch is cleared first, so the cue always sounds.
void TForm4::Label5Click()
{
    m_latch.clear();
    printing::run(printing::chapterPageJob(m_chapterFolder, m_pageIndex, illustration(), m_printPrompt, m_printTitle),
                  {this, services(), [this] { m_cues.playOnce(QStringLiteral("listwa")); }});
}

void TForm4::Label15Click()
{
    m_latch.clear();
    Dzwiek(QStringLiteral("listwa"));
    const QString film = content::filmFor(m_chapterFolder, m_pageIndex + 1);
    MediaPlayer1->open(folder().realPath(m_filmFolder + film));
    MediaPlayer1->setDisplay(this, kFilmArea);
    MediaPlayer1->play();
}

// The picture window takes over until its close button; a film on show goes on playing.
void TForm4::Label18Click()
{
    m_latch.clear();
    Dzwiek(QStringLiteral("listwa"));
    const content::PictureEntry* picture = content::pictureFor(m_chapterFolder, m_pageIndex + 1);
    if (!picture)
        return;
    m_picturePath = QString::fromLatin1(picture->file);
    m_pictureCaption = QString::fromUtf8(picture->caption);
    Image31->hide();
    Form6->P_start(m_picturePath, m_pictureCaption);
    Form6->showWindow();
}

void TForm4::MediaPlayer1Notify()
{
    Image4->setVisible(true);
}

void TForm4::Dzwiek(const QString& name)
{
    m_cues.play(name);
}

} // namespace zetron
