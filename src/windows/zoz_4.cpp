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
#include "zoz_3.h"
#include "zoz_6.h"
#include "zoz_7.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace zetron {

namespace {

// The window's background and the discs that cover unused buttons share this colour.
const QColor kGrey(128, 128, 128);

// The hover groups of the layout table.
enum Group { kButtons = 1, kBullets };

// The panel reaches the window's lower edge (523 + 67 = 590). The section bullets and links in the
// layout table are placed inside this rectangle in window coordinates, so moving it means moving
// them too.
const QRect kPanelArea(18, 523, 320, 67);
const char* const kBullet = ":/viewer/bullet.svg";

// A chapter's section panel: the names of its sections where the links lie over them.
QImage sectionPanelImage(const content::Chapter& chapter, const std::array<HotSpot*, 8>& links)
{
    QImage panel = artwork(QStringLiteral(":/viewer/panel.svg"), kPanelArea.size());
    if (panel.isNull())
        panel = QImage(kPanelArea.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&panel);
    painter.setFont(pixelFont(QStringLiteral("Arial"), 11, true));
    painter.setPen(QColor(16, 32, 96));
    for (int index = 0; index < 8; ++index) {
        const content::SectionLink& section = chapter.links[index];
        // A place without a name stays blank on the panel.
        if (!section.name)
            continue;
        // The links are placed in window coordinates but the painter works in the panel's own,
        // hence the shift. Label7 at (37, 525) becomes (19, 2).
        const QRect place = links[index]->geometry().translated(-kPanelArea.topLeft());
        // The text box is 40 pixels wider and 2 pixels higher than the link, 176 × 15 for Label7,
        // so a name somewhat longer than its link is not cut off.
        painter.drawText(place.adjusted(0, -1, 40, 1), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(section.name));
    }
    return panel;
}

// The chapter's name as the main menu's item says it, with a capital letter.
QString chapterName(const content::Chapter& chapter)
{
    // The catalogue's menuItem must be the object name of a control in Form3, and Form3 must exist
    // by now, as the result is used directly. "historia komputerów" comes back as "Historia
    // komputerów".
    QString name = Form3->findChild<QWidget*>(QLatin1String(chapter.menuItem))->accessibleName();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

} // namespace

// The viewer has two players: MediaPlayer1 shows films in the window and MediaPlayer2 sounds the
// cues, so a cue can play during a film. Once built, the window holds no chapter until
// startChapter sets one up. After that the page buttons, links and keys change m_pageIndex, and
// DrawPage and UpdateMediaButtons bring the window in line with it. m_pageIndex counts from 0,
// while file names, media tables and section links count pages from 1.
TForm4::TForm4(Services& services)
    : Window(services, {.name = QStringLiteral("Form4"), .clientSize = QSize(790, 590), .background = kGrey,
                        .stayOnTop = true, .role = QStringLiteral("Rozdział")})
    , m_richEdit(richtext::chapterPageFormat().font)
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form4.MediaPlayer1"), this))
    , MediaPlayer2(services.createMediaPlayer(QStringLiteral("Form4.MediaPlayer2"), this))
    , m_cues(MediaPlayer2, *services.folder, content::CueTable::Viewer, &m_latch)
{
    using namespace layout;
    // A section panel, drawn when its chapter first opens.
    auto panel = [](const char* name) { return stretched(name, kPanelArea).startsHidden(); };
    // The order of the table is the stacking order. The cover discs follow the buttons they hide,
    // and the section bullets and links follow the panels, so the links lie over the panel and can
    // be clicked.
    buildControls({
        stretched("Image1", {0, 0, 790, 590}, ":/viewer/background.svg"),  // title box, eight round buttons
        stretched("Image2", {429, 54, 359, 449}),  // the page; its text is drawn into its bitmap
        stretched("Image3", {796, 4, 105, 105}),  // the blank page, never in sight
        stretched("Image4", {3, 94, 420, 338}),  // the page's illustration
        highlight("Image5", {673, 17, 20, 20}, ":/viewer/hl_help.svg", kButtons),
        highlight("Image6", {711, 17, 20, 20}, ":/viewer/hl_about.svg", kButtons),
        highlight("Image7", {748, 18, 23, 19}, ":/viewer/hl_menu.svg", kButtons),
        hotSpot("Label1", {668, 11, 31, 30}, QStringLiteral("Pomoc"), QStringLiteral("Otwiera pomoc przewodnika."),
                QStringLiteral("Pomoc")),
        hotSpot("Label2", {706, 11, 31, 30}, QStringLiteral("O programie"),
                QStringLiteral("Pokazuje informacje o przewodniku."), QStringLiteral("O programie")),
        hotSpot("Label3", {744, 11, 31, 31}, QStringLiteral("Menu główne"),
                QStringLiteral("Zamyka rozdział i wraca do menu głównego."), QStringLiteral("Menu główne")),
        highlight("Image8", {663, 544, 21, 20}, ":/viewer/hl_back.svg", kButtons),
        highlight("Image9", {702, 544, 19, 21}, ":/viewer/hl_print.svg", kButtons),
        highlight("Image10", {740, 544, 20, 21}, ":/viewer/hl_forward.svg", kButtons),
        hotSpot("Label4", {658, 540, 31, 29}, QStringLiteral("Poprzednia strona"),
                QStringLiteral("Pokazuje poprzednią stronę rozdziału.")),
        hotSpot("Label5", {696, 540, 31, 29}, QStringLiteral("Drukuj stronę"),
                QStringLiteral("Drukuje stronę pokazaną w oknie.")),
        hotSpot("Label6", {736, 540, 27, 29}, QStringLiteral("Następna strona"),
                QStringLiteral("Pokazuje następną stronę rozdziału.")),
        panel("Image11"), // history
        panel("Image12"), // monitor
        panel("Image13"), // keyboard and mouse
        panel("Image14"), // printer and scanner
        panel("Image15"), // mass storage
        highlight("Image25", {595, 544, 21, 21}, ":/viewer/hl_films.svg"),
        hotSpot("Label15", {589, 539, 31, 30}, QStringLiteral("Film"),
                QStringLiteral("Odtwarza film do tej strony.")).startsHidden(),
        stretched("Image26", kPanelArea),  // section panel: multimedia
        stretched("Image27", kPanelArea),  // section panel: operating system
        text("Label16", {30, 29, 311, 22}, {.pixels = 16, .bold = true}),
        highlight("Image31", {554, 544, 21, 21}, ":/viewer/hl_pictures.svg"),
        hotSpot("Label18", {548, 539, 31, 30}, QStringLiteral("Ilustracja"),
                QStringLiteral("Pokazuje dużą ilustrację do tej strony.")).startsHidden(),
        // Discs that cover the buttons not in use.
        disc("Shape1", {588, 538, 33, 33}, kGrey),  // films
        disc("Shape2", {548, 538, 33, 33}, kGrey),  // pictures
        disc("Shape3", {733, 538, 33, 33}, kGrey),  // forward
        disc("Shape4", {657, 538, 33, 33}, kGrey),  // back
        panel("Image24"), // interior
        // The section bullets and links, the left column top to bottom, then the right one.
        highlight("Image16", {22, 527, 9, 9}, kBullet, kBullets),
        highlight("Image18", {22, 542, 9, 9}, kBullet, kBullets),
        highlight("Image20", {22, 557, 9, 9}, kBullet, kBullets),
        highlight("Image22", {22, 572, 9, 9}, kBullet, kBullets),
        highlight("Image17", {184, 527, 9, 9}, kBullet, kBullets),
        highlight("Image19", {184, 542, 9, 9}, kBullet, kBullets),
        highlight("Image21", {184, 557, 9, 9}, kBullet, kBullets),
        highlight("Image23", {184, 572, 9, 9}, kBullet, kBullets),
        hotSpot("Label7", {37, 525, 136, 13}).startsHidden(),
        hotSpot("Label9", {37, 540, 121, 13}).startsHidden(),
        hotSpot("Label11", {37, 554, 121, 13}).startsHidden(),
        hotSpot("Label13", {37, 570, 124, 13}).startsHidden(),
        hotSpot("Label8", {197, 526, 132, 13}).startsHidden(),
        hotSpot("Label10", {197, 541, 132, 13}).startsHidden(),
        hotSpot("Label12", {197, 556, 140, 13}).startsHidden(),
        hotSpot("Label14", {197, 572, 132, 13}).startsHidden(),
    });
    m_background = control<Picture>("Image1");
    m_page = control<Picture>("Image2");
    m_blankPage = control<Picture>("Image3");
    m_illustration = control<Picture>("Image4");
    m_helpLit = control<Picture>("Image5");
    m_aboutLit = control<Picture>("Image6");
    m_menuLit = control<Picture>("Image7");
    m_backLit = control<Picture>("Image8");
    m_forwardLit = control<Picture>("Image10");
    m_filmsLit = control<Picture>("Image25");
    m_filmsButton = control<HotSpot>("Label15");
    m_picturesLit = control<Picture>("Image31");
    m_picturesButton = control<HotSpot>("Label18");
    m_title = control<TextLabel>("Label16");
    m_filmsCover = control<Shape>("Shape1");
    m_picturesCover = control<Shape>("Shape2");
    m_forwardCover = control<Shape>("Shape3");
    m_backCover = control<Shape>("Shape4");
    // Index i stands for one section in m_bullets, m_links and chapter.links alike. Even indexes
    // form the left column and odd ones the right: 0 is Image16 with Label7 at the top left, 1 is
    // Image17 with Label8 at the top right.
    for (int index = 0; index < 8; ++index) {
        m_bullets[index] = control<Picture>(QStringLiteral("Image%1").arg(16 + index));
        m_links[index] = control<HotSpot>(QStringLiteral("Label%1").arg(7 + index));
    }
    // A panel's key is the number in its control's name, and a chapter's panel field uses the same
    // number.
    for (int number : content::kSectionPanels)
        m_panels[number] = control<Picture>(QStringLiteral("Image%1").arg(number));

    // Both pictures take the same page format, so the blank one can stand in for the page whenever
    // it has to be wiped. The drawing is deferred and not done in the constructor.
    m_blankPage->setDeferredImage([] { return richtext::blankPage(richtext::chapterPageFormat()); });
    m_page->setDeferredImage([] { return richtext::blankPage(richtext::chapterPageFormat()); });
    // This needs m_panels, filled just above.
    buildSectionPanels();

    onClick("Label1", &TForm4::Label1Click);
    onClick("Label2", &TForm4::Label2Click);
    onClick("Label3", &TForm4::Label3Click);
    // The page buttons turn a page on each click of a double-click too.
    onClick("Label4", &TForm4::Klik_Lewo);
    onDoubleClick("Label4", &TForm4::Klik_Lewo);
    onClick("Label6", &TForm4::Klik_Prawo);
    onDoubleClick("Label6", &TForm4::Klik_Prawo);
    onClick("Label5", &TForm4::Label5Click);
    onClick("Label15", &TForm4::Label15Click);
    onClick("Label18", &TForm4::Label18Click);
    // The handler gets the number from the link's name, 7 to 14, and sectionJump takes the 7 off
    // again to find the index.
    for (int index = 0; index < 8; ++index)
        onClick(qPrintable(m_links[index]->objectName()), [this, index] { sectionJump(7 + index); });
    connect(MediaPlayer1, &MediaPlayer::notify, this, &TForm4::MediaPlayer1Notify);

    declareHoverRules();
}

// The six button highlights form one group, the two media highlights a second, the eight
// bullets a third. Hovering a button lights its own highlight and puts out the rest of its
// group; the background, the page and the illustration put everything out.
void TForm4::declareHoverRules()
{
    // Given null, both helpers list their whole group, since no picture is kept.
    auto buttonsBut = [this](Picture* lit) { return allBut(group(kButtons), lit); };
    Picture* printLit = control<Picture>("Image9");
    auto bulletsBut = [&](Picture* lit) { return allBut(m_bullets, lit); };
    auto concat = [](std::vector<PutOut> first, const std::vector<PutOut>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    // These conditions are read when the pointer moves, not when the rules are built, so they
    // follow the page on show.
    auto filmOffered = [this] { return m_filmOnPage == 1; };
    auto pictureOffered = [this] { return m_pictureOnPage == 1; };
    // Puts out the six buttons and the eight bullets. The two media highlights are added
    // separately because they depend on what the page offers.
    const auto neutral = concat(buttonsBut(nullptr), bulletsBut(nullptr));

    // The back and forward highlights light up only where there is a page to turn to, yet hovering
    // those buttons still puts the others out. On the background and the page, a media highlight
    // is put out only if the page offers that film or picture; otherwise it stays as startChapter
    // or UpdateMediaButtons left it.
    std::vector<HoverRule> rules = {
        {.spot = control<HotSpot>("Label1"), .lights = m_helpLit, .putsOut = buttonsBut(m_helpLit)},
        {.spot = control<HotSpot>("Label2"), .lights = m_aboutLit, .putsOut = buttonsBut(m_aboutLit)},
        {.spot = control<HotSpot>("Label3"), .lights = m_menuLit, .putsOut = buttonsBut(m_menuLit)},
        {.spot = control<HotSpot>("Label4"), .lights = m_backLit, .lightsWhen = [this] { return m_pageIndex > 0; },
         .putsOut = buttonsBut(m_backLit)},
        {.spot = control<HotSpot>("Label5"), .lights = printLit, .putsOut = buttonsBut(printLit)},
        {.spot = control<HotSpot>("Label6"), .lights = m_forwardLit,
         .lightsWhen = [this] { return m_pageIndex < m_lastPageIndex; },
         .putsOut = buttonsBut(m_forwardLit)},
        {.spot = m_filmsButton, .lights = m_filmsLit, .putsOut = concat(buttonsBut(nullptr), {{m_picturesLit}})},
        {.spot = m_picturesButton, .lights = m_picturesLit, .putsOut = concat(buttonsBut(nullptr), {{m_filmsLit}})},
        {.spot = m_background, .putsOut = concat(neutral, {{m_filmsLit, filmOffered}, {m_picturesLit, pictureOffered}}),
         .clearsLatch = true},
        {.spot = m_page, .putsOut = concat(neutral, {{m_filmsLit, filmOffered}, {m_picturesLit, pictureOffered}}),
         .clearsLatch = true},
        {.spot = m_illustration, .putsOut = concat(neutral, {{m_filmsLit, filmOffered}}), .clearsLatch = true},
    };
    // A link clears the latch on hover, so the playOnce in sectionJump sounds when the link is
    // clicked. The button highlights are left alone here; the background's rule deals with them.
    for (int index = 0; index < 8; ++index)
        rules.push_back({.spot = m_links[index], .lights = m_bullets[index], .putsOut = bulletsBut(m_bullets[index]),
                         .clearsLatch = true});
    // The interior chapter's panel clears the bullets like the other seven.
    for (const auto& [number, panel] : m_panels)
        rules.push_back({.spot = panel, .putsOut = bulletsBut(nullptr)});
    setHoverRules(std::move(rules), &m_latch);
}

Picture* TForm4::sectionPanel(int number) const
{
    // Returns null for a number without a panel. Callers that take the number from a chapter must
    // check for that; a loop over kSectionPanels need not, since those numbers filled the map.
    const auto found = m_panels.find(number);
    return found == m_panels.end() ? nullptr : found->second;
}

// Each chapter's panel shows its section names where the links lie over them; a panel is
// drawn when its chapter is first opened.
void TForm4::buildSectionPanels()
{
    for (const content::Chapter& chapter : content::chapters()) {
        if (Picture* target = sectionPanel(chapter.panel)) {
            // The lambda keeps a reference to the chapter, so the catalogue must outlive the
            // window. It reads the links' positions when the panel is drawn.
            target->setDeferredImage([this, &chapter] { return sectionPanelImage(chapter, m_links); });
            // Two of the panels, Image26 and Image27, are not marked as hidden in the layout
            // table, so this call is what hides them at first.
            target->hide();
        }
    }
}

// These entry points name a chapter by its catalogue id and use the result directly, so the ids 1
// to 7 and 10 must stay in the catalogue.
void TForm4::zacznij_his(int mode) { startChapter(*content::chapterById(1), mode); }
void TForm4::zacznij_wnetrze(int mode) { startChapter(*content::chapterById(2), mode); }
void TForm4::zacznij_mysz(int mode) { startChapter(*content::chapterById(3), mode); }
void TForm4::zacznij_druk(int mode) { startChapter(*content::chapterById(4), mode); }
void TForm4::zacznij_masowe(int mode) { startChapter(*content::chapterById(5), mode); }
void TForm4::zacznij_sys(int mode) { startChapter(*content::chapterById(6), mode); }
void TForm4::zacznij_moni(int mode) { startChapter(*content::chapterById(7), mode); }
void TForm4::zacznij_multi(int mode) { startChapter(*content::chapterById(10), mode); }

// Sets the viewer to the first page of a chapter and leaves showing the window to the caller. The
// chapter's fields come first because the later steps read them: the media lookups and DrawPage
// need m_chapterFolder, and the page caption needs m_lastPageIndex. Whatever the previous chapter
// left behind is reset here, including highlights, covers, panel and links.
void TForm4::startChapter(const content::Chapter& chapter, int mode)
{
    setEnabled(true);
    m_latch.clear();
    // The index counts from 0, so a chapter whose last index is 4 has five pages.
    m_pageIndex = 0;
    m_lastPageIndex = chapter.lastPageIndex();
    m_chapterId = chapter.id;
    // Mode 0 plays the films with music and any other value those with narration. The trailing
    // backslash is part of the value, as Label15Click simply appends the film's name.
    m_filmFolder = mode != 0 ? QStringLiteral("mov_spk\\") : QStringLiteral("mov\\");
    m_printPrompt = QStringLiteral("Włącz drukarkę i włóż papier. Rozpocząć wydruk?");
    m_printTitle = QStringLiteral("Wydruk tekstu");
    // DrawPage puts this straight in front of the file names and adds no separator.
    m_chapterFolder = chapter.folderName();
    m_page->setImage(m_blankPage->image());
    m_helpLit->hide();
    m_aboutLit->hide();
    m_menuLit->hide();
    m_title->setText(chapter.titleText());
    setAccessibleName(QStringLiteral("Rozdział: ") + chapterName(chapter));

    // The button and its cover disc are set as opposites, so exactly one of them shows. The
    // highlight comes from the chapter's own flag instead, which is why this does not go through
    // UpdateMediaButtons: that would put it out.
    m_filmOnPage = content::filmFor(m_chapterFolder, 1).isEmpty() ? 0 : 1;
    m_filmsButton->setVisible(m_filmOnPage == 1);
    m_filmsCover->setVisible(m_filmOnPage == 0);
    m_filmsLit->setVisible(chapter.lightsFilmAtStart);

    m_pictureOnPage = content::pictureFor(m_chapterFolder, 1) ? 1 : 0;
    m_picturesButton->setVisible(m_pictureOnPage == 1);
    m_picturesCover->setVisible(m_pictureOnPage == 0);
    m_picturesLit->setVisible(chapter.lightsPictureAtStart);

    // The first page has nothing before it, so the back button starts covered.
    m_forwardCover->hide();
    m_backCover->show();

    DrawPage(1);

    // At most one panel stays visible; a chapter whose number is not in the list shows none.
    for (int number : content::kSectionPanels)
        sectionPanel(number)->setVisible(number == chapter.panel);
    Czysc_podmenu();
    for (int index = 0; index < 8; ++index) {
        const content::SectionLink& section = chapter.links[index];
        // Page 0 marks a place without a section, and its link is hidden.
        m_links[index]->setVisible(section.page != 0);
        // A screen reader names a link by the section it leads to; a name two sections share
        // gets the section above it in its column, which the panel shows as its context.
        QString name = section.name ? QString::fromUtf8(section.name) : QString();
        // The count includes the section itself, so more than 1 means that another link has the
        // same name. A section without a name counts 0 and is not treated as shared.
        const bool shared = std::count_if(chapter.links.begin(), chapter.links.end(), [&](const content::SectionLink& other) {
                                return section.name && other.name && QString::fromUtf8(other.name) == name;
                            }) > 1;
        // Steps of two stay in the same column: from index 6 the search visits 4, 2 and 0. It
        // passes over empty places and equal names and stops at the first different one, giving
        // "name (name above)". Indexes 0 and 1 have nothing above them and keep the plain name.
        for (int above = index - 2; shared && above >= 0; above -= 2) {
            if (chapter.links[above].name && QString::fromUtf8(chapter.links[above].name) != name) {
                name += QStringLiteral(" (%1)").arg(QString::fromUtf8(chapter.links[above].name));
                break;
            }
        }
        m_links[index]->setAccessibleName(name);
        // An empty name also empties the description, so none from the previous chapter remains.
        m_links[index]->setAccessibleDescription(
            name.isEmpty() ? QString() : QStringLiteral("Przechodzi do części „%1” rozdziału.").arg(name));
    }
}

// Called when a chapter opens, so a bullet lit in the last one does not show beside the new
// chapter's sections.
void TForm4::Czysc_podmenu()
{
    for (Picture* bullet : m_bullets)
        setShown(bullet, false);
}

// Takes the page number counted from 1, not the index: page 3 reads txt_3.rtf and ilus_3.bmp. It
// draws and nothing more, so callers set m_pageIndex, the covers and the media buttons themselves.
void TForm4::DrawPage(int page)
{
    const QString number = QString::number(page);
    // The text is drawn into the page's own bitmap, so without this the new page would be written
    // over the old one.
    m_page->setImage(m_blankPage->image());
    m_richEdit.loadFromFile(folder(), m_chapterFolder + QStringLiteral("txt_") + number + QStringLiteral(".rtf"));
    QList<richtext::DrawnLine> lines;
    // The drawn lines are collected on the way and handed to the page as readable text, since the
    // bitmap itself holds none. With a last index of 4, page 2 is announced as "Strona 2 z 5".
    richtext::drawPage(m_richEdit, m_page->surface(), &lines);
    m_page->setReadableText(QStringLiteral("Strona %1 z %2").arg(page).arg(m_lastPageIndex + 1), lines);
    m_page->update();
    m_illustration->setImage(
        loadPicture(folder(), m_chapterFolder + QStringLiteral("ilus_") + number + QStringLiteral(".bmp")));
    // This comes last, once both the text and the illustration belong to the new page.
    m_page->presentPage();
}

// Label5Click passes this picture to the print job, so the sheet carries the illustration on the
// screen.
const QImage& TForm4::illustration() const
{
    return m_illustration->image();
}

// The caller must have checked that the page has a film. The highlight is put out because the
// pointer may be elsewhere; hovering lights it again.
void TForm4::offerFilmsButton()
{
    m_filmsCover->hide();
    m_filmsLit->hide();
    m_filmsButton->show();
}

// Both buttons are first covered and then uncovered if the tables have an entry for the page, so
// nothing from the last page can remain. The two flags set here are also what the hover conditions
// read. m_pageIndex must already be that of the new page.
void TForm4::UpdateMediaButtons()
{
    m_filmsButton->hide();
    m_filmsLit->hide();
    m_filmsCover->show();
    m_picturesButton->hide();
    m_picturesLit->hide();
    m_picturesCover->show();
    const int page = m_pageIndex + 1;
    m_pictureOnPage = content::pictureFor(m_chapterFolder, page) ? 1 : 0;
    m_filmOnPage = content::filmFor(m_chapterFolder, page).isEmpty() ? 0 : 1;
    if (m_pictureOnPage == 1) {
        m_picturesCover->hide();
        m_picturesLit->hide();
        m_picturesButton->show();
    }
    if (m_filmOnPage == 1)
        offerFilmsButton();
}

// Moves one page on, draws it and sets the covers. It also carries out jumps: the caller sets the
// index to one before the target, and that may be -1, which is why index 0 is handled in a step
// forward.
void TForm4::Prawa()
{
    ++m_pageIndex;
    if (m_pageIndex == 0) {
        m_forwardCover->hide();
        m_backCover->show();
    } else if (m_pageIndex > 0 && m_pageIndex < m_lastPageIndex) {
        m_forwardCover->hide();
        m_backCover->hide();
    }
    // This test comes after the other two so that the last page wins. With a last index of 4, a
    // step from 3 to 4 covers the forward button.
    if (m_pageIndex == m_lastPageIndex) {
        m_forwardCover->show();
        m_backCover->hide();
    }
    // A step past the end is taken back and nothing is drawn: with a last index of 4, 5 becomes 4
    // again and the page on show stays.
    if (m_pageIndex > m_lastPageIndex) {
        m_pageIndex = m_lastPageIndex;
        m_forwardCover->show();
        m_backCover->hide();
        return;
    }
    DrawPage(m_pageIndex + 1);
    UpdateMediaButtons();
}

// Moves one page back. It leaves the covers of the page buttons to Klik_Lewo, and below the first
// page it restores index 0 and draws nothing.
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

// Shows the page after index k, because Prawa adds one first: Ustaw(-1) gives page 1 and Ustaw(2)
// gives page 4.
void TForm4::Ustaw(int k)
{
    m_pageIndex = k;
    Prawa();
}

void TForm4::closeFilm()
{
    MediaPlayer1->close();
}

// The film is closed first, even if there is no page to turn to. A real turn clears the latch and
// sounds the cue; on the last page the click is silent and just sets the covers again.
void TForm4::Klik_Prawo()
{
    closeFilm();
    if (m_pageIndex < m_lastPageIndex) {
        Prawa();
        // Both covers are taken away after each turn, even the one Prawa has just put up for the
        // last page. The next test puts that one back, so the two must keep this order.
        m_forwardCover->hide();
        m_backCover->hide();
        m_latch.clear();
        Dzwiek(QStringLiteral("listwa"));
    }
    if (m_pageIndex == m_lastPageIndex) {
        // The highlight would otherwise stay lit on a button that is no longer in use.
        m_forwardLit->hide();
        m_backCover->hide();
        m_forwardCover->show();
    }
    // If no page was turned, UpdateMediaButtons has not run, so this makes sure the button is on
    // offer with its highlight out.
    if (m_filmOnPage == 1)
        offerFilmsButton();
}

// The counterpart of Klik_Prawo. Lewa does not touch the page buttons' covers, so all of that
// happens here: both are taken away after a turn, and the back button is covered again once index
// 0 is reached.
void TForm4::Klik_Lewo()
{
    closeFilm();
    if (m_pageIndex > 0) {
        Lewa();
        m_latch.clear();
        Dzwiek(QStringLiteral("listwa"));
        m_forwardCover->hide();
        m_backCover->hide();
    }
    if (m_pageIndex == 0) {
        m_backLit->hide();
        m_backCover->show();
        m_forwardCover->hide();
    }
    if (m_filmOnPage == 1)
        offerFilmsButton();
}

// Expects the number of a link's label, 7 to 14; any other value would index outside the chapter's
// eight links. A film is closed and the cue may sound even when no jump follows.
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
    // Prawa adds one and pages count from 1, so two are taken off: for page 5 the index becomes 3,
    // Prawa makes it 4 and draws page 5. For page 1 it starts from -1. Going through Prawa also
    // sets the covers and the media buttons.
    m_pageIndex = page - 2;
    Prawa();
}

// Clearing the latch before the cue makes it ready for a new sound on each click. Unlike the way
// back to the menu, help and the about window leave a running film alone.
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
    // The film has to end here, since the window it plays in is about to close.
    closeFilm();
    m_cues.playOnce(QStringLiteral("listwa"));
    closeWindow();
}

// The page on show on one sheet. The latch is cleared first, so the cue always sounds.
void TForm4::Label5Click()
{
    m_latch.clear();
    // The job takes the page index counted from 0, unlike DrawPage, which takes the number. The
    // cue is passed as a callback, and the latch cleared above lets its playOnce sound.
    printing::run(printing::chapterPageJob(m_chapterFolder, m_pageIndex, illustration(), m_printPrompt, m_printTitle),
                  {this, services(), [this] { m_cues.playOnce(QStringLiteral("listwa")); }});
}

void TForm4::Label15Click()
{
    m_latch.clear();
    Dzwiek(QStringLiteral("listwa"));
    // The button is offered on pages that have a film, so the name should not be empty here. With
    // narration chosen, the path is "mov_spk\" followed by that name.
    const QString film = content::filmFor(m_chapterFolder, m_pageIndex + 1);
    MediaPlayer1->open(folder(), m_filmFolder + film);
    // The display is set between open and play, so the film starts inside this window.
    MediaPlayer1->setDisplay(this, kFilmArea);
    MediaPlayer1->play();
}

// The picture window takes over until its close button; a film on show goes on playing.
void TForm4::Label18Click()
{
    m_latch.clear();
    Dzwiek(QStringLiteral("listwa"));
    const content::PictureEntry* picture = content::pictureFor(m_chapterFolder, m_pageIndex + 1);
    // A page without an entry opens nothing, though the click has already sounded.
    if (!picture)
        return;
    // The file name is read as Latin-1 and the caption as UTF-8; the caption needs that for its
    // Polish letters.
    m_picturePath = QString::fromLatin1(picture->file);
    m_pictureCaption = QString::fromUtf8(picture->caption);
    m_picturesLit->hide();
    // The picture and its caption are handed over before Form6 is shown, so it does not appear
    // with its former content.
    Form6->P_start(m_picturePath, m_pictureCaption);
    Form6->showWindow();
}

void TForm4::MediaPlayer1Notify()
{
    // Runs on the film player's notify signal and brings the illustration back into view; if it is
    // visible already, nothing changes.
    m_illustration->setVisible(true);
}

// The keys a reader expects: the page keys and the arrows turn pages as the page buttons do,
// Home goes back to the chapter's first page, Esc back to the main menu.
void TForm4::keyPressEvent(QKeyEvent* event)
{
    // The lambda reports whether the key belongs to the viewer. A key counts as handled even when
    // it has no effect, such as Page Down on the last page, so it is not passed on.
    const bool handled = [&] {
        switch (event->key()) {
        case Qt::Key_PageDown:
        case Qt::Key_Right:
            guarded([this] { Klik_Prawo(); });
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_Left:
            guarded([this] { Klik_Lewo(); });
            return true;
        case Qt::Key_Home:
            if (m_pageIndex > 0) {
                // Klik_Lewo turns a page only from an index above 0, so the index is set to 1 and
                // not to 0. From index 3 it goes to 1, then Lewa makes it 0 and draws page 1, with
                // the cue and the covers handled as for a click.
                m_pageIndex = 1;
                guarded([this] { Klik_Lewo(); });
            }
            return true;
        case Qt::Key_Escape:
            // Uses the menu button's own handler, so a running film is closed here too.
            guarded([this] { Label3Click(); });
            return true;
        default:
            return false;
        }
    }();
    if (handled)
        event->accept();
    else
        Window::keyPressEvent(event);
}

// Plays from the viewer's cue table without asking the latch. The handlers that clear the latch
// first use this, and the others use playOnce, which stays silent while the latch is set.
void TForm4::Dzwiek(const QString& name)
{
    m_cues.play(name);
}

} // namespace zetron
