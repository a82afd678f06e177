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

// The two hints belong to film modes 0 and 1. The layout table and Start_2 set the music one,
// because the menu starts in mode 0; hoverFilmMode picks between them afterwards.
const QString kMusicHint = QStringLiteral("Filmy - podkład muzyczny");
const QString kNarrationHint = QStringLiteral("Filmy - komentarz lektorski");
const char* const kBullet = ":/menu/bullet_lit.svg";
// All four film-mode pictures share this rectangle, so which of them is visible decides what the
// button looks like. A lit picture lies exactly over its normal one.
constexpr QRect kFilmModeIcon(636, 18, 17, 19);
// One period of the film strip slides past in a little over fifteen seconds.
constexpr QSize kFilmStripPeriod(384, 90);
// At one pixel a frame, the 384 pixels of the period take 384 × 40 ms = 15.36 s. A change to
// either number changes the speed or the length of the loop.
constexpr int kFilmStripFrameMilliseconds = 40;

// The hover groups of the layout table.
enum Group { kBullets = 1, kIcons, kLitFilmModes };

const QString kCredits = QStringLiteral("ZETRON 1.0\nM. Dąbrowiecki\nE. Lisowska-Grad\nJ. Orzechowski");

} // namespace

// The window is built in a fixed order: controls from the layout tables, pointers to them looked
// up by name, clicks connected, hover rules last. From then on hovering drives the bullets, the
// description and the cue latch, and a click prepares another window before showing it. m_cues
// takes MediaPlayer1 and the address of m_latch, so both must stay declared before it in the
// class.
TForm3::TForm3(Services& services)
    : Window(services, {.name = QStringLiteral("Form3"), .clientSize = QSize(790, 590), .background = QColor(0, 128, 0),
                        .stayOnTop = true, .role = QStringLiteral("Menu główne")})
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form3.MediaPlayer1"), this))
    , m_cues(MediaPlayer1, *services.folder, content::CueTable::MainMenu, &m_latch)
{
    using namespace layout;
    const TextLook description{.pixels = 9, .wordWrap = true};
    // The backgrounds are built first because Qt stacks later child widgets above earlier ones.
    // The strip's area ends at the window's corner (486 + 304 = 790, 500 + 90 = 590), and its
    // 384-pixel period is wider than the 304 pixels on show, so one period more than fills the
    // area.
    buildControls({
        picture("Image24", {0, 0, 790, 468}, ":/menu/top.svg"),  // logo, title, a PC, the chapters, the icons
        picture("Image1", {0, 468, 790, 122}, ":/menu/bottom.svg"),  // index, dictionary and quiz on green
    });
    // The film strip slides over the bottom background, under every lit picture.
    m_filmStrip = named(new Animation(this, QRect(486, 500, 304, 90),
                                      artwork(QStringLiteral(":/menu/filmstrip.svg"), kFilmStripPeriod),
                                      kFilmStripFrameMilliseconds),
                        "Image25");
    // The lit pictures come before the hot spots, which thus lie on top of them and keep getting
    // the pointer when a picture lights up. Image28 and Image30 have no hover group: they are the
    // normal mode icons, and no hover rule may put them out.
    buildControls({
        highlight("Image2", {673, 17, 21, 20}, ":/menu/lit_help.svg", kIcons),
        highlight("Image3", {710, 18, 22, 19}, ":/menu/lit_about.svg", kIcons),
        highlight("Image4", {747, 19, 24, 17}, ":/menu/lit_exit.svg", kIcons),
        highlight("Image5", {485, 143, 13, 13}, kBullet, kBullets),
        highlight("Image6", {500, 181, 13, 13}, kBullet, kBullets),
        highlight("Image7", {514, 223, 13, 13}, kBullet, kBullets),
        highlight("Image8", {520, 264, 13, 13}, kBullet, kBullets),
        highlight("Image9", {520, 302, 13, 13}, kBullet, kBullets),
        highlight("Image10", {514, 343, 13, 13}, kBullet, kBullets),
        highlight("Image11", {502, 384, 13, 13}, kBullet, kBullets),
        highlight("Image14", {481, 421, 13, 13}, kBullet, kBullets),
        highlight("Image26", {27, 487, 13, 13}, kBullet, kBullets),
        highlight("Image12", {26, 521, 13, 13}, kBullet, kBullets),
        highlight("Image13", {26, 555, 13, 13}, kBullet, kBullets),
        highlight("Image28", kFilmModeIcon, ":/menu/film_music.svg"),
        highlight("Image29", kFilmModeIcon, ":/menu/film_music_lit.svg", kLitFilmModes),
        highlight("Image30", kFilmModeIcon, ":/menu/film_voice.svg"),
        highlight("Image31", kFilmModeIcon, ":/menu/film_voice_lit.svg", kLitFilmModes),
        text("Label13", {294, 163, 179, 37}, description),
        text("Label16", {700, 408, 93, 65}, {.pixels = 11, .wordWrap = true}).startsHidden(),
        hotSpot("Label15", {36, 92, 69, 21}),
        hotSpot("Label4", {481, 138, 232, 21}, QStringLiteral("historia komputerów"),
                QStringLiteral("Pierwsze maszyny liczące i pierwsze układy scalone. Komputery 8-bitowe oraz standard "
                               "IBM PC...")),
        hotSpot("Label5", {495, 177, 258, 21}, QStringLiteral("wnętrze komputera PC"),
                QStringLiteral("Co kryje w swoim wnętrzu komputer PC? Płyta główna, pamięć operacyjna, procesor...")),
        hotSpot("Label6", {515, 219, 190, 20}, QStringLiteral("klawiatura i mysz"),
                QStringLiteral("Kilka słów o podstawowych urządzeniach peryferyjnych: myszy i klawiaturze.")),
        hotSpot("Label7", {519, 259, 106, 20}, QStringLiteral("monitor"),
                QStringLiteral("Monitory CRT i wyświetlacze LCD: charakterystyka i budowa wewnętrzna tych urządzeń.")),
        hotSpot("Label8", {519, 298, 194, 20}, QStringLiteral("drukarka i skaner"),
                QStringLiteral("Opis urządzeń, dzięki którym możemy wprowadzić lub wyprowadzić grafikę i tekst z "
                               "komputera.")),
        hotSpot("Label9", {511, 341, 194, 20}, QStringLiteral("pamięci masowe"),
                QStringLiteral("Historia pamięci masowych. Budowa wewnętrzna dysku twardego. Dyskietki, dyski CD-ROM i "
                               "DVD, dyski ZIP...")),
        hotSpot("Label10", {496, 382, 145, 19}, QStringLiteral("multimedia"),
                QStringLiteral("Multimedialne dodatki sprzętowe: mikrofon, zestaw głośnikowy, joystick, gamepad...")),
        hotSpot("Label18", {480, 416, 201, 25}, QStringLiteral("system operacyjny"),
                QStringLiteral("Rola i zadania systemu operacyjnego. Charakterystyka i sposób obsługi systemu Windows.")),
        hotSpot("Label14", {26, 483, 95, 20}, QStringLiteral("indeks"),
                QStringLiteral("Wykaz, pozwalający na szybkie wyszukanie w treści przewodnika niektórych zagadnień.")),
        hotSpot("Label11", {24, 518, 105, 18}, QStringLiteral("słownik"),
                QStringLiteral("Objaśnienia kilkuset terminów związanych z budową komputera i jego oprogramowaniem.")),
        hotSpot("Label12", {26, 552, 71, 18}, QStringLiteral("quiz"),
                QStringLiteral("Krótki test wiadomości zdobytych podczas pracy z przewodnikiem ZETRON.")),
        hotSpot("Label1", {669, 10, 30, 33}, QStringLiteral("Pomoc"), QStringLiteral("Otwiera pomoc przewodnika."),
                QStringLiteral("Pomoc")),
        hotSpot("Label2", {705, 10, 32, 33}, QStringLiteral("O programie"),
                QStringLiteral("Pokazuje informacje o przewodniku i jego autorach."), QStringLiteral("O programie")),
        hotSpot("Label3", {746, 10, 29, 33}, QStringLiteral("Zamknij program"),
                QStringLiteral("Kończy pracę przewodnika."), QStringLiteral("Zamknij program")),
        hotSpot("Label17", {629, 10, 30, 33}, QStringLiteral("Filmy"), kMusicHint),
    });
    // These lookups go by object name and must follow both buildControls calls. A name changed in
    // the table has to be changed here too.
    m_topBackground = control<Picture>("Image24");
    m_bottomBackground = control<Picture>("Image1");
    m_musicMode = control<Picture>("Image28");
    m_musicModeLit = control<Picture>("Image29");
    m_narrationMode = control<Picture>("Image30");
    m_narrationModeLit = control<Picture>("Image31");
    m_systemBullet = control<Picture>("Image14");
    m_indexBullet = control<Picture>("Image26");
    m_description = control<TextLabel>("Label13");
    m_credits = control<TextLabel>("Label16");
    m_filmModeButton = control<HotSpot>("Label17");

    // Each menu item lights the bullet before it; the chapters' items are named by the catalogue.
    const std::pair<const char*, const char*> items[] = {
        {"Label4", "Image5"},  {"Label5", "Image6"},  {"Label6", "Image7"},   {"Label7", "Image8"},
        {"Label8", "Image9"},  {"Label9", "Image10"}, {"Label10", "Image11"}, {"Label18", "Image14"},
        {"Label14", "Image26"}, {"Label11", "Image12"}, {"Label12", "Image13"},
    };
    // The two tables run in parallel, so items needs as many rows as m_items has elements, eleven
    // at present. The description is read back from the hot spot, which keeps the text on screen
    // and the text for screen readers the same.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        auto* spot = control<HotSpot>(items[i].first);
        m_items[i] = {spot, control<Picture>(items[i].second), spot->accessibleDescription()};
    }

    m_credits->setText(kCredits);
    // The filter brings the label's mouse events to eventFilter, which hides the credits again.
    m_credits->installEventFilter(this);
    // The title hides its one secret under the ordinary cursor.
    auto* title = control<HotSpot>("Label15");
    title->setCursor(Qt::ArrowCursor);
    // The button release that ends the double-click goes to the title, where the press was, and
    // not to the credits, so it does not hide them again at once.
    connect(title, &HotSpot::doubleClicked, m_credits, &QWidget::show);

    // The lambda keeps a reference to the catalogue's entry, not a copy, so the entries must
    // outlive this window. The film mode is read when the item is clicked, not here.
    for (const content::Chapter& chapter : content::chapters())
        onClick(chapter.menuItem, [this, &chapter] { openChapter(chapter); });
    onClick("Label14", &TForm3::Label14Click);
    onClick("Label11", &TForm3::Label11Click);
    onClick("Label12", &TForm3::Label12Click);
    onClick("Label1", &TForm3::Label1Click);
    onClick("Label2", &TForm3::Label2Click);
    onClick("Label3", &TForm3::Label3Click);
    onClick("Label17", &TForm3::Label17Click);

    // The rules use m_items and the picture pointers, so this call has to come after all of them
    // are filled.
    declareHoverRules();
}

// Puts the menu into its starting state without showing it. The mode goes back to 0 and the hint
// with it, so the button reads correctly before the pointer first reaches it.
void TForm3::Start_2()
{
    // A disabled Qt window takes no mouse or keyboard input, so clicks on the backdrop behind the
    // menu do nothing.
    Form2->setEnabled(false);
    for (int lit : {kIcons, kBullets}) {
        for (Picture* picture : group(lit)) {
            // The bullets of "system operacyjny" and of the index stay as they were left.
            if (picture != m_systemBullet && picture != m_indexBullet)
                setShown(picture, false);
        }
    }
    // With the latch clear, the first item the pointer visits sounds its cue.
    m_latch.clear();
    m_filmMode = 0;
    m_filmModeButton->setToolTip(kMusicHint);
    m_filmModeButton->setAccessibleDescription(kMusicHint);
}

// After this call the next playOnce sounds again, even if the pointer has not left the item it is
// on.
void TForm3::Zerowanie()
{
    m_latch.clear();
}

// Unlike playOnce, this plays whatever the latch says. The latch is set afterwards, so a playOnce
// that follows stays silent until something clears it.
void TForm3::Dzwiek(const QString& name)
{
    m_cues.play(name);
}

// An item lights its bullet, puts out the other bullets and the three lit icons, and
// sounds once per visit. The icons put out everything else and clear the latch; the
// film-mode button lights its current icon; the backgrounds put out every lit picture.
void TForm3::declareHoverRules()
{
    // Lists the pictures of the given groups except the one to keep; a null kept lists them all.
    // The groups are read at the time of the call, so the layout must be complete by then.
    auto except = [this](std::initializer_list<int> groups, const Picture* kept) {
        std::vector<PutOut> out;
        for (int number : groups) {
            for (Picture* picture : group(number)) {
                if (picture != kept)
                    out.push_back({picture});
            }
        }
        return out;
    };

    std::vector<HoverRule> rules;
    // An item's rule does not clear the latch, which keeps the light cue from repeating while the
    // pointer moves about on the item. Crossing a background clears it for the next visit. The
    // lambda refers to an element of the member array, which stays in place after this loop.
    for (const Item& item : m_items) {
        rules.push_back({.spot = item.spot, .lights = item.bullet, .putsOut = except({kBullets, kIcons}, item.bullet),
                         .then = [this, &item] { hoverItem(item); }});
    }
    const std::pair<const char*, const char*> iconPictures[] = {
        {"Label1", "Image2"}, {"Label2", "Image3"}, {"Label3", "Image4"}};
    // Clearing the latch here is what lets playOnce sound when Help or About is then clicked.
    for (const auto& [icon, lit] : iconPictures) {
        Picture* picture = control<Picture>(lit);
        rules.push_back({.spot = control<HotSpot>(icon), .lights = picture,
                         .putsOut = except({kBullets, kIcons, kLitFilmModes}, picture),
                         .clearsLatch = true, .then = [this] { clearDescription(); }});
    }
    // The film-mode button leaves the bullet of "system operacyjny" as it is: the pointer
    // never reaches the button from there without crossing the background.
    std::vector<PutOut> filmModeOut = except({kIcons}, nullptr);
    for (Picture* picture : group(kBullets)) {
        if (picture != m_systemBullet)
            filmModeOut.push_back({picture});
    }
    // The button has three rules. This one puts pictures out and sets the hint, and the next two
    // each light one icon. Their conditions read m_filmMode at hover time and exclude each other,
    // so a change of mode needs no new rules.
    rules.push_back({.spot = m_filmModeButton, .putsOut = filmModeOut, .clearsLatch = true,
                     .then = [this] { hoverFilmMode(); }});
    rules.push_back(
        {.spot = m_filmModeButton, .lights = m_musicModeLit, .lightsWhen = [this] { return m_filmMode == 0; }});
    rules.push_back(
        {.spot = m_filmModeButton, .lights = m_narrationModeLit, .lightsWhen = [this] { return m_filmMode == 1; }});
    // With null as the kept picture each lit picture goes out, and the cleared latch ends the
    // visit. Both halves of the window need the rule, as together they surround the hot spots.
    for (Picture* background : {m_topBackground, m_bottomBackground}) {
        rules.push_back({.spot = background, .putsOut = except({kBullets, kIcons, kLitFilmModes}, nullptr),
                         .clearsLatch = true, .then = [this] { clearDescription(); }});
    }
    setHoverRules(std::move(rules), &m_latch);
}

// Runs when a rule for a menu item fires. The text may be set again and again without harm, while
// playOnce limits the sound to one per visit.
void TForm3::hoverItem(const Item& item)
{
    m_description->setText(item.description);
    m_cues.playOnce(QStringLiteral("swiatlo"));
}

// Label17Click changes the mode but not the hint, so the hint catches up here the next time the
// button is hovered.
void TForm3::hoverFilmMode()
{
    const QString& hint = m_filmMode == 0 ? kMusicHint : kNarrationHint;
    m_filmModeButton->setToolTip(hint);
    m_filmModeButton->setAccessibleDescription(hint);
    clearDescription();
}

void TForm3::clearDescription()
{
    // The backgrounds ask for this on hover, mostly with nothing to clear; the test skips the
    // needless change.
    if (!m_description->text().isEmpty())
        m_description->clear();
}

// The chapter is started before the window is shown, so the viewer appears with the right page
// already in it. It gets the film mode as it is now; a later change in the menu counts from the
// next opening.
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
    // Start_2 leaves this bullet as it was, so it is put out here, before the index window covers
    // the menu.
    setShown(m_indexBullet, false);
    Form6->Start_Indeks(m_filmMode);
    Form6->Odswierz_Tabele1();
    Form6->showWindow();
}

// Form5 serves both the dictionary and the quiz; the start call made before showWindow decides
// which one appears. The dictionary needs Startuj as well, after Start_Slownik.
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

// There is no latch.clear here: the icon's hover rule has cleared it, so the first click after the
// pointer arrives sounds.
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
    // Leaving goes through the shared termination service, not through closing this window.
    services().termination->request();
}

void TForm3::Label17Click()
{
    m_cues.playOnce(QStringLiteral("listwa"));
    // The mode alternates between two values: 0 becomes 1, and 1 becomes 2, which the test turns
    // back into 0.
    ++m_filmMode;
    if (m_filmMode > 1)
        m_filmMode = 0;
    showFilmModeIcons();
}

// The normal icon of the mode stays and marks it; the lit one shows while the pointer is on
// the button.
void TForm3::showFilmModeIcons()
{
    // All four pictures are set on each call, so one mode's pair shows and the other's is hidden
    // whatever was visible before. The lit one is shown too because the pointer is on the button
    // when it is clicked.
    const bool music = m_filmMode == 0;
    setShown(m_musicMode, music);
    setShown(m_musicModeLit, music);
    setShown(m_narrationMode, !music);
    setShown(m_narrationModeLit, !music);
}

// The credits go away on a click or a double-click.
bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_credits &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
        m_credits->hide();
        // Returning true ends the event here, so the label does not handle the click as well.
        // Other events of the label go on to the base class.
        return true;
    }
    return Window::eventFilter(watched, event);
}

} // namespace zetron
