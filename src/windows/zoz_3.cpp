// Form3: the main menu.
#include "zoz_3.h"

#include "Forms.h"
#include "content/Catalogue.h"
#include "platform/Animation.h"
#include "platform/Artwork.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "zoz_2.h"
#include "zoz_4.h"
#include "zoz_5.h"
#include "zoz_6.h"
#include "zoz_7.h"

#include <QEvent>

namespace zetron {

namespace {

const QString kMusicHint = QStringLiteral("Filmy - podkład muzyczny");
const QString kNarrationHint = QStringLiteral("Filmy - komentarz lektorski");
constexpr QSize kBulletSize(13, 13);
constexpr QRect kFilmModeIcon(636, 18, 17, 19);
// One period of the film strip slides past in a little over fifteen seconds.
constexpr QSize kFilmStripPeriod(384, 90);
constexpr int kFilmStripFrameMilliseconds = 40;

Picture* lit(QWidget* parent, const QRect& place, const char* resource)
{
    auto* picture = new Picture(parent, place, false);
    picture->setArtwork(QString::fromLatin1(resource));
    picture->hide();
    return picture;
}

Picture* bullet(QWidget* parent, int left, int top)
{
    return lit(parent, QRect(QPoint(left, top), kBulletSize), ":/menu/bullet_lit.svg");
}

HotSpot* spot(QWidget* parent, const QRect& place, const QString& name, const QString& description,
              const QString& toolTip = {})
{
    auto* hotSpot = new HotSpot(parent, place, toolTip);
    hotSpot->setAccessibleName(name);
    hotSpot->setAccessibleDescription(description);
    return hotSpot;
}

const QString kCredits = QStringLiteral("ZETRON 1.0\nM. Dąbrowiecki\nE. Lisowska-Grad\nJ. Orzechowski");

} // namespace

TForm3::TForm3(Services& services)
    : Window(services, {.name = QStringLiteral("Form3"), .clientSize = QSize(790, 590), .background = QColor(0, 128, 0),
                        .stayOnTop = true})
    , Image24(named(new Picture(this, QRect(0, 0, 790, 468), false), "Image24"))
    , Image1(named(new Picture(this, QRect(0, 468, 790, 122), false), "Image1"))
    , Image25(named(new Animation(this, QRect(486, 500, 304, 90),
                                  artwork(QStringLiteral(":/menu/filmstrip.svg"), kFilmStripPeriod),
                                  kFilmStripFrameMilliseconds),
                    "Image25"))
    , Image2(named(lit(this, QRect(673, 17, 21, 20), ":/menu/lit_help.svg"), "Image2"))
    , Image3(named(lit(this, QRect(710, 18, 22, 19), ":/menu/lit_about.svg"), "Image3"))
    , Image4(named(lit(this, QRect(747, 19, 24, 17), ":/menu/lit_exit.svg"), "Image4"))
    , Image5(named(bullet(this, 485, 143), "Image5"))
    , Image6(named(bullet(this, 500, 181), "Image6"))
    , Image7(named(bullet(this, 514, 223), "Image7"))
    , Image8(named(bullet(this, 520, 264), "Image8"))
    , Image9(named(bullet(this, 520, 302), "Image9"))
    , Image10(named(bullet(this, 514, 343), "Image10"))
    , Image11(named(bullet(this, 502, 384), "Image11"))
    , Image14(named(bullet(this, 481, 421), "Image14"))
    , Image26(named(bullet(this, 27, 487), "Image26"))
    , Image12(named(bullet(this, 26, 521), "Image12"))
    , Image13(named(bullet(this, 26, 555), "Image13"))
    , Image28(named(lit(this, kFilmModeIcon, ":/menu/film_music.svg"), "Image28"))
    , Image29(named(lit(this, kFilmModeIcon, ":/menu/film_music_lit.svg"), "Image29"))
    , Image30(named(lit(this, kFilmModeIcon, ":/menu/film_voice.svg"), "Image30"))
    , Image31(named(lit(this, kFilmModeIcon, ":/menu/film_voice_lit.svg"), "Image31"))
    , Label13(named(new TextLabel(this, QRect(294, 163, 179, 37), pixelFont(QStringLiteral("Arial"), 9), Qt::black,
                                  true),
                    "Label13"))
    , Label16(named(new TextLabel(this, QRect(700, 408, 93, 65), pixelFont(QStringLiteral("Arial"), 11), Qt::black,
                                  true),
                    "Label16"))
    , Label15(named(new HotSpot(this, QRect(36, 92, 69, 21)), "Label15"))
    , Label4(named(spot(this, QRect(481, 138, 232, 21), QStringLiteral("historia komputerów"),
                        QStringLiteral("Pierwsze maszyny liczące i pierwsze układy scalone. Komputery 8-bitowe "
                                       "oraz standard IBM PC...")),
                   "Label4"))
    , Label5(named(spot(this, QRect(495, 177, 258, 21), QStringLiteral("wnętrze komputera PC"),
                        QStringLiteral("Co kryje w swoim wnętrzu komputer PC? Płyta główna, pamięć operacyjna, "
                                       "procesor...")),
                   "Label5"))
    , Label6(named(spot(this, QRect(515, 219, 190, 20), QStringLiteral("klawiatura i mysz"),
                        QStringLiteral("Kilka słów o podstawowych urządzeniach peryferyjnych: myszy i klawiaturze.")),
                   "Label6"))
    , Label7(named(spot(this, QRect(519, 259, 106, 20), QStringLiteral("monitor"),
                        QStringLiteral("Monitory CRT i wyświetlacze LCD: charakterystyka i budowa wewnętrzna tych "
                                       "urządzeń.")),
                   "Label7"))
    , Label8(named(spot(this, QRect(519, 298, 194, 20), QStringLiteral("drukarka i skaner"),
                        QStringLiteral("Opis urządzeń, dzięki którym możemy wprowadzić lub wyprowadzić grafikę i "
                                       "tekst z komputera.")),
                   "Label8"))
    , Label9(named(spot(this, QRect(511, 341, 194, 20), QStringLiteral("pamięci masowe"),
                        QStringLiteral("Historia pamięci masowych. Budowa wewnętrzna dysku twardego. Dyskietki, "
                                       "dyski CD-ROM i DVD, dyski ZIP...")),
                   "Label9"))
    , Label10(named(spot(this, QRect(496, 382, 145, 19), QStringLiteral("multimedia"),
                         QStringLiteral("Multimedialne dodatki sprzętowe: mikrofon, zestaw głośnikowy, joystick, "
                                        "gamepad...")),
                    "Label10"))
    , Label18(named(spot(this, QRect(480, 416, 201, 25), QStringLiteral("system operacyjny"),
                         QStringLiteral("Rola i zadania systemu operacyjnego. Charakterystyka i sposób obsługi "
                                        "systemu Windows.")),
                    "Label18"))
    , Label14(named(spot(this, QRect(26, 483, 95, 20), QStringLiteral("indeks"),
                         QStringLiteral("Wykaz, pozwalający na szybkie wyszukanie w treści przewodnika niektórych "
                                        "zagadnień.")),
                    "Label14"))
    , Label11(named(spot(this, QRect(24, 518, 105, 18), QStringLiteral("słownik"),
                         QStringLiteral("Objaśnienia kilkuset terminów związanych z budową komputera i jego "
                                        "oprogramowaniem.")),
                    "Label11"))
    , Label12(named(spot(this, QRect(26, 552, 71, 18), QStringLiteral("quiz"),
                         QStringLiteral("Krótki test wiadomości zdobytych podczas pracy z przewodnikiem ZETRON.")),
                    "Label12"))
    , Label1(named(spot(this, QRect(669, 10, 30, 33), QStringLiteral("Pomoc"),
                        QStringLiteral("Otwiera pomoc przewodnika."), QStringLiteral("Pomoc")),
                   "Label1"))
    , Label2(named(spot(this, QRect(705, 10, 32, 33), QStringLiteral("O programie"),
                        QStringLiteral("Pokazuje informacje o przewodniku i jego autorach."),
                        QStringLiteral("O programie")),
                   "Label2"))
    , Label3(named(spot(this, QRect(746, 10, 29, 33), QStringLiteral("Zamknij program"),
                        QStringLiteral("Kończy pracę przewodnika."), QStringLiteral("Zamknij program")),
                   "Label3"))
    , Label17(named(spot(this, QRect(629, 10, 30, 33), QStringLiteral("Filmy"), kMusicHint), "Label17"))
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form3.MediaPlayer1"), this))
    , m_cues(MediaPlayer1, *services.folder, content::CueTable::MainMenu, &m_latch)
    , m_items{{
          {Label4, Image5, Label4->accessibleDescription()},
          {Label5, Image6, Label5->accessibleDescription()},
          {Label6, Image7, Label6->accessibleDescription()},
          {Label7, Image8, Label7->accessibleDescription()},
          {Label8, Image9, Label8->accessibleDescription()},
          {Label9, Image10, Label9->accessibleDescription()},
          {Label10, Image11, Label10->accessibleDescription()},
          {Label18, Image14, Label18->accessibleDescription()},
          {Label14, Image26, Label14->accessibleDescription()},
          {Label11, Image12, Label11->accessibleDescription()},
          {Label12, Image13, Label12->accessibleDescription()},
      }}
{
    Image24->setArtwork(QStringLiteral(":/menu/top.svg"));
    Image1->setArtwork(QStringLiteral(":/menu/bottom.svg"));
    Label16->setText(kCredits);
    Label16->hide();
    // The title hides its one secret under the ordinary cursor.
    Label15->setCursor(Qt::ArrowCursor);
    Label16->installEventFilter(this);

    // Each chapter of the catalogue names the item that opens it.
    for (const content::Chapter& chapter : content::chapters()) {
        auto* item = findChild<HotSpot*>(QLatin1String(chapter.menuItem));
        connect(item, &HotSpot::clicked, this, [this, &chapter] { guarded([this, &chapter] { openChapter(chapter); }); });
    }
    connect(Label14, &HotSpot::clicked, this, [this] { guarded([this] { Label14Click(); }); });
    connect(Label11, &HotSpot::clicked, this, [this] { guarded([this] { Label11Click(); }); });
    connect(Label12, &HotSpot::clicked, this, [this] { guarded([this] { Label12Click(); }); });
    connect(Label1, &HotSpot::clicked, this, [this] { guarded([this] { Label1Click(); }); });
    connect(Label2, &HotSpot::clicked, this, [this] { guarded([this] { Label2Click(); }); });
    connect(Label3, &HotSpot::clicked, this, [this] { guarded([this] { Label3Click(); }); });
    connect(Label17, &HotSpot::clicked, this, [this] { guarded([this] { Label17Click(); }); });
    connect(Label15, &HotSpot::doubleClicked, Label16, &QWidget::show);

    declareHoverRules();
}

void TForm3::Start_2()
{
    Form2->setEnabled(false);
    for (Picture* picture : {Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11,
                             Image12, Image13})
        setShown(picture, false);
    m_latch.clear();
    m_filmMode = 0;
    Label17->setToolTip(kMusicHint);
    Label17->setAccessibleDescription(kMusicHint);
}

void TForm3::Zerowanie()
{
    m_latch.clear();
}

void TForm3::Dzwiek(const QString& name)
{
    m_cues.play(name);
}

// An item lights its bullet, puts out the other bullets and the three lit icons, and
// sounds once per visit. The icons put out everything else and clear the latch; the
// film-mode button lights its current icon; the backgrounds put out every lit picture.
void TForm3::declareHoverRules()
{
    const std::vector<Picture*> bullets = {Image5, Image6, Image7, Image8, Image9, Image10,
                                           Image11, Image14, Image26, Image12, Image13};
    const std::vector<Picture*> icons = {Image2, Image3, Image4};
    const std::vector<Picture*> litFilmModes = {Image29, Image31};
    auto except = [](std::initializer_list<std::vector<Picture*>> groups, const Picture* kept) {
        std::vector<PutOut> out;
        for (const auto& group : groups) {
            for (Picture* picture : group) {
                if (picture != kept)
                    out.push_back({picture});
            }
        }
        return out;
    };

    std::vector<HoverRule> rules;
    for (const Item& item : m_items) {
        rules.push_back({.spot = item.spot, .lights = item.bullet, .putsOut = except({bullets, icons}, item.bullet),
                         .then = [this, &item] { hoverItem(item); }});
    }
    const std::pair<HotSpot*, Picture*> iconPictures[] = {{Label1, Image2}, {Label2, Image3}, {Label3, Image4}};
    for (const auto& [icon, picture] : iconPictures) {
        rules.push_back({.spot = icon, .lights = picture, .putsOut = except({bullets, icons, litFilmModes}, picture),
                         .clearsLatch = true, .then = [this] { clearDescription(); }});
    }
    // The film-mode button leaves the bullet of "system operacyjny" as it is: the pointer
    // never reaches the button from there without crossing the background.
    std::vector<PutOut> filmModeOut = except({icons}, nullptr);
    for (Picture* picture : {Image5, Image6, Image7, Image8, Image9, Image10, Image11, Image12, Image13, Image26})
        filmModeOut.push_back({picture});
    rules.push_back({.spot = Label17, .putsOut = filmModeOut, .clearsLatch = true,
                     .then = [this] { hoverFilmMode(); }});
    rules.push_back({.spot = Label17, .lights = Image29, .lightsWhen = [this] { return m_filmMode == 0; }});
    rules.push_back({.spot = Label17, .lights = Image31, .lightsWhen = [this] { return m_filmMode == 1; }});
    for (Picture* background : {Image24, Image1}) {
        rules.push_back({.spot = background, .putsOut = except({bullets, icons, litFilmModes}, nullptr),
                         .clearsLatch = true, .then = [this] { clearDescription(); }});
    }
    setHoverRules(std::move(rules), &m_latch);
}

void TForm3::hoverItem(const Item& item)
{
    Label13->setText(item.description);
    m_cues.playOnce(QStringLiteral("swiatlo"));
}

void TForm3::hoverFilmMode()
{
    const QString& hint = m_filmMode == 0 ? kMusicHint : kNarrationHint;
    Label17->setToolTip(hint);
    Label17->setAccessibleDescription(hint);
    clearDescription();
}

void TForm3::clearDescription()
{
    if (!Label13->text().isEmpty())
        Label13->clear();
}

void TForm3::openChapter(const content::Chapter& chapter)
{
    m_latch.clear();
    Dzwiek(QStringLiteral("listwa"));
    Form4->startChapter(chapter, m_filmMode);
    Form4->showWindow();
}

void TForm3::Label14Click()
{
    m_latch.clear();
    Dzwiek(QStringLiteral("listwa"));
    setShown(Image26, false);
    Form6->Start_Indeks(m_filmMode);
    Form6->Odswierz_Tabele1();
    Form6->showWindow();
}

void TForm3::Label11Click()
{
    m_latch.clear();
    Dzwiek(QStringLiteral("listwa"));
    Form5->Start_Slownik();
    Form5->Startuj();
    Form5->showWindow();
}

void TForm3::Label12Click()
{
    m_latch.clear();
    Dzwiek(QStringLiteral("listwa"));
    Form5->Start_Quiz();
    Form5->showWindow();
}

void TForm3::Label1Click()
{
    m_cues.playOnce(QStringLiteral("listwa"));
    openHelp();
}

void TForm3::Label2Click()
{
    m_cues.playOnce(QStringLiteral("listwa"));
    Form7->showWindow();
}

void TForm3::Label3Click()
{
    services().termination->request();
}

void TForm3::Label17Click()
{
    m_cues.playOnce(QStringLiteral("listwa"));
    ++m_filmMode;
    if (m_filmMode > 1)
        m_filmMode = 0;
    showFilmModeIcons();
}

// The normal icon of the mode stays and marks it; the lit one shows while the pointer is on
// the button.
void TForm3::showFilmModeIcons()
{
    const bool music = m_filmMode == 0;
    setShown(Image28, music);
    setShown(Image29, music);
    setShown(Image30, !music);
    setShown(Image31, !music);
}

// The credits go away on a click or a double-click.
bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label16 &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
        Label16->hide();
        return true;
    }
    return Window::eventFilter(watched, event);
}

} // namespace zetron
