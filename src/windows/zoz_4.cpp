// Form4: the chapter viewer.
#include "zoz_4.h"

#include "app/Forms.h"
#include "app/Guide.h"
#include "content/Catalogue.h"
#include "content/MediaTables.h"
#include "platform/Artwork.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ProgramFolder.h"
#include "platform/richtext/PageFormat.h"
#include "zoz_7.h"

#include <QPainter>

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
    picture->setImage(artwork(QString::fromLatin1(resource), place.size()));
    picture->hide();
    return picture;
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

void setShown(QWidget* widget, bool shown)
{
    // A picture changes only when it is not already in the state asked for.
    if (widget->isVisibleTo(widget->parentWidget()) != shown)
        widget->setVisible(shown);
}

} // namespace

TForm4::TForm4(Services& services)
    : Window(services, {QStringLiteral("Form4"), QSize(790, 590), WindowStyle::Frame::None, kGrey, true, {}})
    , Image1(new Picture(this, QRect(0, 0, 790, 590), true))
    , Image2(new Picture(this, QRect(429, 54, 359, 449), true))
    , Image3(new Picture(this, QRect(796, 4, 105, 105), true))
    , Image4(new Picture(this, QRect(3, 94, 420, 338), true))
    , Image5(highlight(this, QRect(673, 17, 20, 20), ":/viewer/hl_help.svg"))
    , Image6(highlight(this, QRect(711, 17, 20, 20), ":/viewer/hl_about.svg"))
    , Image7(highlight(this, QRect(748, 18, 23, 19), ":/viewer/hl_menu.svg"))
    , Label1(new HotSpot(this, QRect(668, 11, 31, 30), QStringLiteral("Pomoc")))
    , Label2(new HotSpot(this, QRect(706, 11, 31, 30), QStringLiteral("O programie")))
    , Label3(new HotSpot(this, QRect(744, 11, 31, 31), QStringLiteral("Menu główne")))
    , Image8(highlight(this, QRect(663, 544, 21, 20), ":/viewer/hl_back.svg"))
    , Image9(highlight(this, QRect(702, 544, 19, 21), ":/viewer/hl_print.svg"))
    , Image10(highlight(this, QRect(740, 544, 20, 21), ":/viewer/hl_forward.svg"))
    , Label4(new HotSpot(this, QRect(658, 540, 31, 29)))
    , Label5(new HotSpot(this, QRect(696, 540, 31, 29)))
    , Label6(new HotSpot(this, QRect(736, 540, 27, 29)))
    , Image11(hiddenPanel(this))
    , Image12(hiddenPanel(this))
    , Image13(hiddenPanel(this))
    , Image14(hiddenPanel(this))
    , Image15(hiddenPanel(this))
    , Image25(highlight(this, QRect(595, 544, 21, 21), ":/viewer/hl_films.svg"))
    , Label15(new HotSpot(this, QRect(589, 539, 31, 30)))
    , Image26(new Picture(this, kPanelArea, true))
    , Image27(new Picture(this, kPanelArea, true))
    , Label16(new TextLabel(this, QRect(30, 29, 311, 22), pixelFont(QStringLiteral("Arial"), 16, true),
                            Qt::black))
    , Image31(highlight(this, QRect(554, 544, 21, 21), ":/viewer/hl_pictures.svg"))
    , Label18(new HotSpot(this, QRect(548, 539, 31, 30)))
    , Shape1(cover(this, 588, 538))
    , Shape2(cover(this, 548, 538))
    , Shape3(cover(this, 733, 538))
    , Shape4(cover(this, 657, 538))
    , Image24(hiddenPanel(this))
    , Bullets{}
    , Links{}
    , RichEdit1(richtext::chapterPageFormat().font)
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form4.MediaPlayer1"), this))
    , MediaPlayer2(services.createMediaPlayer(QStringLiteral("Form4.MediaPlayer2"), this))
    , m_cues(MediaPlayer2, content::CuePlayer::Viewer)
{
    Image1->setImage(artwork(QStringLiteral(":/viewer/background.svg"), size()));
    Image3->setImage(richtext::blankPage(richtext::chapterPageFormat()));
    Image2->setImage(Image3->image());
    Label15->hide();
    Label18->hide();

    // Bullets, then links: the left column top to bottom, then the right column.
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 4; ++row) {
            const int index = row * 2 + column;
            Bullets[index] = highlight(this, QRect(kLinkPlaces[index].bullet, QSize(9, 9)),
                                       ":/viewer/bullet.svg");
        }
    }
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 4; ++row) {
            const int index = row * 2 + column;
            Links[index] = new HotSpot(this, kLinkPlaces[index].link);
            Links[index]->hide();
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
    connect(Label15, &HotSpot::clicked, this, [this] { guarded([this] { Label15Click(); }); });
    for (int label = 7; label <= 14; ++label) {
        connect(link(label), &HotSpot::clicked, this,
                [this, label] { guarded([this, label] { sectionJump(label); }); });
    }
    connect(MediaPlayer1, &MediaPlayer::notify, this, &TForm4::MediaPlayer1Notify);

    // Hovers.
    const std::pair<HotSpot*, int> buttons[] = {{Label1, 1}, {Label2, 2}, {Label3, 3}, {Label4, 4},
                                                {Label5, 5}, {Label6, 6}, {Label15, 15}, {Label18, 18}};
    for (const auto& [spot, label] : buttons)
        connect(spot, &HotSpot::mouseMoved, this, [this, label = label] { hoverButton(label); });
    for (int label = 7; label <= 14; ++label)
        connect(link(label), &HotSpot::mouseMoved, this, [this, label] { hoverLink(label); });
    for (Picture* panel : {Image11, Image12, Image13, Image14, Image15, Image24, Image26, Image27})
        connect(panel, &Picture::mouseMoved, this, [this] { Czysc_podmenu(); });
    connect(Image1, &Picture::mouseMoved, this, [this] { hoverBackground(true); });
    connect(Image2, &Picture::mouseMoved, this, [this] { hoverBackground(true); });
    connect(Image4, &Picture::mouseMoved, this, [this] { hoverBackground(false); });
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

// Each chapter's panel shows its section names where the links lie over them.
void TForm4::buildSectionPanels()
{
    const QImage background = artwork(QStringLiteral(":/viewer/panel.svg"), kPanelArea.size());
    const QFont font = pixelFont(QStringLiteral("Arial"), 11, true);
    for (const content::Chapter& chapter : content::chapters()) {
        QImage panel = background.isNull() ? QImage(kPanelArea.size(), QImage::Format_ARGB32_Premultiplied)
                                           : background;
        QPainter painter(&panel);
        painter.setFont(font);
        painter.setPen(QColor(16, 32, 96));
        for (int index = 0; index < 8; ++index) {
            const content::SectionLink& section = chapter.links[index];
            if (!section.name)
                continue;
            const QRect place = kLinkPlaces[index].link.translated(-kPanelArea.topLeft());
            painter.drawText(place.adjusted(0, -1, 40, 1), Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromUtf8(section.name));
        }
        painter.end();
        Picture* target = sectionPanel(chapter.panel);
        target->setImage(panel);
        target->hide();
    }
}

void TForm4::zacznij_his(int mode) { startChapter(*content::chapterByStartMethod(QStringLiteral("zacznij_his")), mode); }
void TForm4::zacznij_wnetrze(int mode) { startChapter(*content::chapterByStartMethod(QStringLiteral("zacznij_wnetrze")), mode); }
void TForm4::zacznij_mysz(int mode) { startChapter(*content::chapterByStartMethod(QStringLiteral("zacznij_mysz")), mode); }
void TForm4::zacznij_druk(int mode) { startChapter(*content::chapterByStartMethod(QStringLiteral("zacznij_druk")), mode); }
void TForm4::zacznij_masowe(int mode) { startChapter(*content::chapterByStartMethod(QStringLiteral("zacznij_masowe")), mode); }
void TForm4::zacznij_sys(int mode) { startChapter(*content::chapterByStartMethod(QStringLiteral("zacznij_sys")), mode); }
void TForm4::zacznij_moni(int mode) { startChapter(*content::chapterByStartMethod(QStringLiteral("zacznij_moni")), mode); }
void TForm4::zacznij_multi(int mode) { startChapter(*content::chapterByStartMethod(QStringLiteral("zacznij_multi")), mode); }

void TForm4::startChapter(const content::Chapter& chapter, int mode)
{
    setEnabled(true);
    CuePlayed = false;
    PageIndex = 0;
    LastPageIndex = chapter.lastPageIndex();
    ChapterId = chapter.id;
    FilmFolder = mode != 0 ? QStringLiteral("mov_spk\\") : QStringLiteral("mov\\");
    PrintPrompt = QStringLiteral("Włącz drukarkę i włóż papier. Rozpocząć wydruk?");
    PrintTitle = QStringLiteral("Wydruk tekstu");
    ChapterFolder = chapter.folderName();
    Image2->setImage(Image3->image());
    Image5->hide();
    Image6->hide();
    Image7->hide();
    Label16->setText(chapter.titleText());

    FilmOnPage = content::filmFor(ChapterFolder, 1).isEmpty() ? 0 : 1;
    Label15->setVisible(FilmOnPage == 1);
    Shape1->setVisible(FilmOnPage == 0);
    Image25->setVisible(chapter.lightsFilmAtStart);

    PictureOnPage = content::pictureFor(ChapterFolder, 1) ? 1 : 0;
    Label18->setVisible(PictureOnPage == 1);
    Shape2->setVisible(PictureOnPage == 0);
    Image31->setVisible(chapter.lightsPictureAtStart);

    Shape3->hide();
    Shape4->show();

    DrawPage(1);

    for (int number : content::kSectionPanels)
        sectionPanel(number)->setVisible(number == chapter.panel);
    Czysc_podmenu();
    for (int label = 7; label <= 14; ++label)
        link(label)->setVisible(chapter.links[label - 7].page != 0);
}

void TForm4::Czysc_podmenu()
{
    for (Picture* bullet : Bullets)
        setShown(bullet, false);
}

void TForm4::DrawPage(int page)
{
    const QString number = QString::number(page);
    Image2->setImage(Image3->image());
    RichEdit1.loadFromFile(ProgramFolder::join(ChapterFolder + QStringLiteral("txt_") + number + QStringLiteral(".rtf")));
    richtext::drawPage(RichEdit1, Image2->surface());
    Image2->update();
    Image4->setImage(loadPicture(ProgramFolder::join(ChapterFolder + QStringLiteral("ilus_") + number + QStringLiteral(".bmp"))));
}

void TForm4::UpdateMediaButtons()
{
    Label15->hide();
    Image25->hide();
    Shape1->show();
    Label18->hide();
    Image31->hide();
    Shape2->show();
    const int page = PageIndex + 1;
    PictureOnPage = content::pictureFor(ChapterFolder, page) ? 1 : 0;
    FilmOnPage = content::filmFor(ChapterFolder, page).isEmpty() ? 0 : 1;
    if (PictureOnPage == 1) {
        Shape2->hide();
        Image31->hide();
        Label18->show();
    }
    if (FilmOnPage == 1) {
        Shape1->hide();
        Image25->hide();
        Label15->show();
    }
}

void TForm4::Prawa()
{
    ++PageIndex;
    if (PageIndex == 0) {
        Shape3->hide();
        Shape4->show();
    } else if (PageIndex > 0 && PageIndex < LastPageIndex) {
        Shape3->hide();
        Shape4->hide();
    }
    if (PageIndex == LastPageIndex) {
        Shape3->show();
        Shape4->hide();
    }
    if (PageIndex > LastPageIndex) {
        PageIndex = LastPageIndex;
        Shape3->show();
        Shape4->hide();
        return;
    }
    DrawPage(PageIndex + 1);
    UpdateMediaButtons();
}

void TForm4::Lewa()
{
    --PageIndex;
    if (PageIndex < 0) {
        PageIndex = 0;
        return;
    }
    DrawPage(PageIndex + 1);
    UpdateMediaButtons();
}

void TForm4::Ustaw(int k)
{
    PageIndex = k;
    Prawa();
}

void TForm4::closeFilm()
{
    MediaPlayer1->close();
}

void TForm4::Klik_Prawo()
{
    closeFilm();
    if (PageIndex < LastPageIndex) {
        Prawa();
        Shape3->hide();
        Shape4->hide();
        CuePlayed = false;
        Dzwiek(QStringLiteral("listwa"));
    }
    if (PageIndex == LastPageIndex) {
        Image10->hide();
        Shape4->hide();
        Shape3->show();
    }
    if (FilmOnPage == 1) {
        Shape1->hide();
        Image25->hide();
        Label15->show();
    }
}

void TForm4::Klik_Lewo()
{
    closeFilm();
    if (PageIndex > 0) {
        Lewa();
        CuePlayed = false;
        Dzwiek(QStringLiteral("listwa"));
        Shape3->hide();
        Shape4->hide();
    }
    if (PageIndex == 0) {
        Image8->hide();
        Shape4->show();
        Shape3->hide();
    }
    if (FilmOnPage == 1) {
        Shape1->hide();
        Image25->hide();
        Label15->show();
    }
}

void TForm4::sectionJump(int label)
{
    closeFilm();
    if (!CuePlayed)
        Dzwiek(QStringLiteral("listwa"));
    const content::Chapter* chapter = content::chapterById(ChapterId);
    if (!chapter)
        return;
    const int page = chapter->links[label - 7].page;
    if (page == 0)
        return;
    PageIndex = page - 2;
    Prawa();
}

void TForm4::Label1Click()
{
    CuePlayed = false;
    Dzwiek(QStringLiteral("listwa"));
    openHelp(services());
}

void TForm4::Label2Click()
{
    CuePlayed = false;
    Dzwiek(QStringLiteral("listwa"));
    Form7->showWindow();
}

void TForm4::Label3Click()
{
    closeFilm();
    if (!CuePlayed)
        Dzwiek(QStringLiteral("listwa"));
    close();
}

void TForm4::Label15Click()
{
    CuePlayed = false;
    Dzwiek(QStringLiteral("listwa"));
    const QString film = content::filmFor(ChapterFolder, PageIndex + 1);
    MediaPlayer1->open(ProgramFolder::join(FilmFolder + film));
    MediaPlayer1->setDisplay(this, kFilmArea);
    MediaPlayer1->play();
}

void TForm4::MediaPlayer1Notify()
{
    Image4->setVisible(true);
}

void TForm4::Dzwiek(const QString& name)
{
    m_cues.play(name);
    CuePlayed = true;
}

void TForm4::showOnly(Picture* lit, std::initializer_list<Picture*> group)
{
    for (Picture* picture : group)
        setShown(picture, false);
    if (lit)
        setShown(lit, true);
}

void TForm4::hideHighlights()
{
    for (Picture* picture : {Image5, Image6, Image7, Image8, Image9, Image10})
        setShown(picture, false);
}

void TForm4::hoverButton(int label)
{
    switch (label) {
    case 1: showOnly(Image5, {Image6, Image7, Image8, Image9, Image10}); break;
    case 2: showOnly(Image6, {Image5, Image7, Image8, Image9, Image10}); break;
    case 3: showOnly(Image7, {Image5, Image6, Image8, Image9, Image10}); break;
    case 4: showOnly(PageIndex > 0 ? Image8 : nullptr, {Image5, Image6, Image7, Image9, Image10}); break;
    case 5: showOnly(Image9, {Image5, Image6, Image7, Image8, Image10}); break;
    case 6: showOnly(PageIndex < LastPageIndex ? Image10 : nullptr, {Image5, Image6, Image7, Image8, Image9}); break;
    case 15:
        hideHighlights();
        showOnly(Image25, {Image31});
        break;
    case 18:
        hideHighlights();
        showOnly(Image31, {Image25});
        break;
    }
}

void TForm4::hoverLink(int label)
{
    for (int other = 7; other <= 14; ++other) {
        if (other != label)
            setShown(bullet(other), false);
    }
    setShown(bullet(label), true);
    CuePlayed = false;
}

// The background and the page put out every highlight of an offered media button; the
// illustration leaves the pictures button's highlight alone.
void TForm4::hoverBackground(bool includingPictures)
{
    hideHighlights();
    Czysc_podmenu();
    if (FilmOnPage == 1)
        setShown(Image25, false);
    if (includingPictures && PictureOnPage == 1)
        setShown(Image31, false);
    CuePlayed = false;
}

} // namespace zetron
