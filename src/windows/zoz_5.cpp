// Form5: the dictionary and quiz window.
#include "zoz_5.h"

#include "Forms.h"
#include "content/DictionarySearch.h"
#include "content/QuizTables.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ListGrid.h"
#include "platform/richtext/PageFormat.h"
#include "printing/Printing.h"
#include "zoz_7.h"

#include <QLineEdit>

namespace zetron {

namespace {

const QString kListwa = QStringLiteral("listwa");
const QColor kDarkRed(156, 8, 8);
const QColor kLime(0, 255, 0);

// Label10's sizes in points, as pixels at the 96 pixels per inch the window is laid out for.
constexpr int kInstructionPixels = 24; // 18 pt
constexpr int kQuestionPixels = 19;    // 14 pt
constexpr int kResultPixels = 21;      // 16 pt

// The places of the three options: bullet, tick, button and text, options 1 to 3.
struct OptionPlace {
    QPoint bullet;
    QPoint tick;
    QPoint button;
    QRect text;
};
constexpr std::array<OptionPlace, 3> kOptionPlaces = {{
    {{335, 326}, {330, 316}, {335, 325}, {370, 325, 241, 21}},
    {{335, 365}, {330, 355}, {335, 365}, {370, 365, 221, 21}},
    {{335, 405}, {330, 395}, {335, 405}, {370, 405, 221, 21}},
}};

Picture* artworkPicture(QWidget* parent, const QRect& place, const char* resource)
{
    auto* picture = new Picture(parent, place, true);
    picture->setArtwork(QString::fromLatin1(resource));
    return picture;
}

Picture* highlight(QWidget* parent, const QRect& place, const char* resource)
{
    Picture* picture = artworkPicture(parent, place, resource);
    picture->hide();
    return picture;
}

// A hot spot with what a screen reader announces for the button drawn under it.
HotSpot* button(QWidget* parent, const QRect& place, const QString& name, const QString& description,
                const QString& hint = {})
{
    auto* spot = new HotSpot(parent, place, hint);
    spot->setAccessibleName(name);
    spot->setAccessibleDescription(description);
    return spot;
}

TextLabel* plainText(QWidget* parent, const QRect& place, const QFont& font, const QColor& colour, bool wordWrap)
{
    auto* label = new TextLabel(parent, place, font, colour, wordWrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TForm5::TForm5(Services& services)
    : Window(services, {.name = QStringLiteral("Form5"), .clientSize = QSize(790, 590),
                        .background = QColor(192, 192, 192), .stayOnTop = true})
    , Image1(named(artworkPicture(this, QRect(0, 0, 790, 590), ":/dictionary/background.svg"), "Image1"))
    , Label1(named(new TextLabel(this, QRect(26, 24, 229, 22), pixelFont(QStringLiteral("Arial"), 16, true), Qt::black),
                   "Label1"))
    , Image2(named(highlight(this, QRect(674, 17, 19, 21), ":/dictionary/hl_help.svg"), "Image2"))
    , Image3(named(highlight(this, QRect(712, 17, 19, 21), ":/dictionary/hl_about.svg"), "Image3"))
    , Image4(named(highlight(this, QRect(748, 18, 23, 18), ":/dictionary/hl_menu.svg"), "Image4"))
    , Image5(named(highlight(this, QRect(741, 543, 21, 20), ":/dictionary/hl_print.svg"), "Image5"))
    , Image6(named(highlight(this, QRect(261, 526, 19, 21), ":/dictionary/hl_search.svg"), "Image6"))
    , Image7(named(new Picture(this, QRect(320, 60, 464, 282), false), "Image7"))
    , Image8(named(new Picture(this, QRect(592, 364, 190, 145), false), "Image8"))
    , Image9(named(new Picture(this, QRect(792, 416, 105, 105), false), "Image9"))
    , Label2(named(button(this, QRect(667, 10, 32, 33), QStringLiteral("Pomoc"),
                          QStringLiteral("Otwiera pomoc programu."), QStringLiteral("Pomoc")),
                   "Label2"))
    , Label3(named(button(this, QRect(704, 10, 33, 31), QStringLiteral("O programie"),
                          QStringLiteral("Pokazuje informacje o programie."), QStringLiteral("O programie")),
                   "Label3"))
    , Label4(named(button(this, QRect(744, 12, 33, 29), QStringLiteral("Menu główne"),
                          QStringLiteral("Zamyka okno i wraca do menu głównego."), QStringLiteral("Menu główne")),
                   "Label4"))
    , Label5(named(button(this, QRect(736, 536, 32, 31), QStringLiteral("Drukuj hasło"),
                          QStringLiteral("Drukuje hasło pokazane na stronie.")), "Label5"))
    , Label6(named(button(this, QRect(254, 520, 33, 33), QStringLiteral("Szukaj"),
                          QStringLiteral("Pokazuje pierwsze hasło, które zaczyna się od wpisanego tekstu.")),
                   "Label6"))
    , Image10(named(artworkPicture(this, QRect(23, 53, 269, 355), ":/dictionary/quiz.svg"), "Image10"))
    , Label7(named(plainText(this, QRect(16, 420, 281, 105), pixelFont(QStringLiteral("Arial"), 35, true),
                             Qt::black, true),
                   "Label7"))
    , Image11(named(artworkPicture(this, QRect(228, 498, 76, 74), ":/dictionary/patch.svg"), "Image11"))
    , Image12(named(artworkPicture(this, QRect(600, 533, 121, 56), ":/dictionary/start.svg"), "Image12"))
    , Image13(named(highlight(this, QRect(604, 536, 105, 37), ":/dictionary/hl_start.svg"), "Image13"))
    , Label8(named(button(this, QRect(605, 539, 103, 35), QStringLiteral("START"),
                          QStringLiteral("Rozpoczyna quiz z wybranej kategorii.")), "Label8"))
    , Image14(named(artworkPicture(this, QRect(731, 534, 45, 56), ":/dictionary/next.svg"), "Image14"))
    , Image15(named(highlight(this, QRect(741, 543, 20, 20), ":/dictionary/hl_next.svg"), "Image15"))
    , Label9(named(button(this, QRect(736, 537, 32, 32), QStringLiteral("Dalej"),
                          QStringLiteral("Przechodzi do następnego pytania albo do wyniku."), QStringLiteral("Dalej")),
                   "Label9"))
    , Shape2(named(new Shape(this, QRect(735, 537, 33, 33), Shape::Kind::Disc, QColor(128, 128, 128)), "Shape2"))
    , Shape4(named(new Shape(this, QRect(328, 278, 341, 4), Shape::Kind::Rectangle, kLime, kLime), "Shape4"))
    , Shape3(named(new Shape(this, QRect(328, 270, 421, 4), Shape::Kind::Rectangle, kLime, kLime), "Shape3"))
    , Label10(named(plainText(this, QRect(328, 144, 393, 125), pixelFont(QStringLiteral("Arial"), kInstructionPixels),
                              palette().color(QPalette::WindowText), true),
                    "Label10"))
    , m_optionMarks{}
    , m_options{}
    , m_answers{}
    , StringGrid1(nullptr)
    , Edit1(nullptr)
    , m_richEdit(richtext::dictionaryPageFormat().font)
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form5.MediaPlayer1"), this))
    , MediaPlayer2(services.createMediaPlayer(QStringLiteral("Form5.MediaPlayer2"), this))
    , m_cues(MediaPlayer1, *services.folder, content::CueTable::Dictionary, &m_latch)
    , m_resultCues(MediaPlayer2, *services.folder, content::CueTable::QuizResult, nullptr)
{
    Label1->setText(QStringLiteral("SŁOWNIK"));
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Image9->setImage(richtext::blankPage(richtext::dictionaryPageFormat()));
    whitenPage();
    Image8->hide();

    // Options: bullets and ticks, then the buttons over the bullets, then the texts.
    for (int option = 0; option < 3; ++option) {
        const OptionPlace& place = kOptionPlaces[option];
        m_optionMarks[2 * option] = artworkPicture(this, QRect(place.bullet, QSize(25, 23)), ":/dictionary/bullet.svg");
        m_optionMarks[2 * option + 1] = artworkPicture(this, QRect(place.tick, QSize(42, 33)), ":/dictionary/tick.svg");
        m_optionMarks[2 * option]->setObjectName(QStringLiteral("Image%1").arg(16 + 2 * option));
        m_optionMarks[2 * option + 1]->setObjectName(QStringLiteral("Image%1").arg(17 + 2 * option));
    }
    for (int option = 0; option < 3; ++option) {
        m_options[option] = button(this, QRect(kOptionPlaces[option].button, QSize(26, 25)),
                                   QStringLiteral("Możliwość %1").arg(option + 1),
                                   QStringLiteral("Zaznacza tę możliwość: kategorię albo odpowiedź."));
        m_options[option]->setObjectName(QStringLiteral("Label%1").arg(11 + option));
    }
    for (int option = 0; option < 3; ++option) {
        m_answers[option] = plainText(this, kOptionPlaces[option].text, pixelFont(QStringLiteral("Arial"), 15, true),
                                      QColor(0, 0, 128), false);
        m_answers[option]->setObjectName(QStringLiteral("Label%1").arg(15 + option));
    }

    // The list and the search box are windows of their own, above every picture.
    StringGrid1 = named(new ListGrid(this, QRect(24, 54, 265, 442), pixelFont(QStringLiteral("Arial"), 13), 20),
                        "StringGrid1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit1->setGeometry(24, 526, 213, 22);
    Edit1->setFont(pixelFont(QStringLiteral("Arial"), 13));
    Edit1->setMaxLength(30);
    Edit1->setAccessibleName(QStringLiteral("Szukane hasło"));
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid black;"
                                        " padding: 0px 1px; } QLineEdit:disabled { color: #808080; }"));
    // The search box waits for the dictionary to start once.
    Edit1->setEnabled(false);

    // Clicks.
    connect(Label2, &HotSpot::clicked, this, [this] { guarded([this] { Label2Click(); }); });
    connect(Label3, &HotSpot::clicked, this, [this] { guarded([this] { Label3Click(); }); });
    connect(Label4, &HotSpot::clicked, this, [this] { guarded([this] { Label4Click(); }); });
    connect(Label5, &HotSpot::clicked, this, [this] { guarded([this] { Label5Click(); }); });
    connect(Label6, &HotSpot::clicked, this, [this] { guarded([this] { Label6Click(); }); });
    connect(Label8, &HotSpot::clicked, this, [this] { guarded([this] { Label8Click(); }); });
    connect(Label9, &HotSpot::clicked, this, [this] { guarded([this] { Label9Click(); }); });
    for (int option = 0; option < 3; ++option) {
        connect(m_options[option], &HotSpot::clicked, this,
                [this, option] { guarded([this, option] { optionClicked(option + 1); }); });
    }
    connect(StringGrid1, &ListGrid::rowChosen, this, [this] { guarded([this] { StringGrid1Click(); }); });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { guarded([this] { Szukaj(); }); });

    declareHoverRules();
    Start_Slownik();
}

std::array<Picture*, 7> TForm5::highlights() const
{
    return {Image2, Image3, Image4, Image5, Image6, Image13, Image15};
}

// The five buttons of the dictionary form one group: hovering one lights its highlight and
// puts out the other four. START and Dalej light their own, and their frames, like the
// background and the large pictures, put out what their place asks.
void TForm5::declareHoverRules()
{
    const std::array<Picture*, 5> buttons = {Image2, Image3, Image4, Image5, Image6};
    auto buttonsBut = [&](Picture* lit) { return allBut(buttons, lit); };

    std::vector<HoverRule> rules = {
        {.spot = Label2, .lights = Image2, .putsOut = buttonsBut(Image2), .clearsLatch = true},
        {.spot = Label3, .lights = Image3, .putsOut = buttonsBut(Image3), .clearsLatch = true},
        {.spot = Label4, .lights = Image4, .putsOut = buttonsBut(Image4), .clearsLatch = true},
        // Print and search react only while they have something to do.
        {.spot = Label5, .lights = Image5, .putsOut = buttonsBut(Image5),
         .appliesWhen = [this] { return m_plikHasla.has_value(); }},
        {.spot = Label6, .lights = Image6, .putsOut = buttonsBut(Image6),
         .appliesWhen = [this] { return !Edit1->text().isEmpty(); }},
        {.spot = Label8, .lights = Image13},
        {.spot = Label9, .lights = Image15},
        {.spot = Image14, .putsOut = {{Image15}}},
    };
    for (Picture* neutral : {Image1, Image7, Image8, Image12})
        rules.push_back({.spot = neutral, .clearsLatch = true, .then = [this] { Wylacz_BMP(); }});
    setHoverRules(std::move(rules), &m_latch);
}

void TForm5::Wylacz_BMP()
{
    for (Picture* picture : highlights())
        setShown(picture, false);
}

void TForm5::Dzwiek(const QString& name)
{
    m_cues.play(name);
}

void TForm5::Dzwiek_N(const QString& name)
{
    m_resultCues.play(name);
}

const QImage* TForm5::entryPicture() const
{
    return Image8->isHidden() ? nullptr : &Image8->image();
}

// ---------------------------------------------------------------------------------------
// The dictionary

void TForm5::Start_Slownik()
{
    Label1->show();
    StringGrid1->show();
    Edit1->show();
    Image7->show();
    Label7->clear();
    Label7->hide();
    Label10->clear();
    Label10->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{Shape3, Shape4, Image10, Image11, Image12, Image13, Label8,
                                                            Image14, Label9, Shape2, Image15})
        control->hide();
    for (Picture* mark : m_optionMarks)
        mark->hide();
    for (HotSpot* option : m_options)
        option->hide();
    for (TextLabel* answer : m_answers)
        answer->hide();
}

void TForm5::Startuj()
{
    guarded([this] {
        // One opening of the dictionary for the check, the list and the first entry.
        std::optional<content::DictionaryFile> file;
        try {
            file.emplace(folder(), content::dictionaryFile());
        } catch (const FileError&) {
            // Nothing of a dictionary that cannot be read stays on show.
            StringGrid1->setRows({});
            whitenPage();
            forgetEntry();
            services().messages->show(this,
                                      QStringLiteral("Plik słownika prawdopodobnie nie istnieje\rlub został uszkodzony!"),
                                      QStringLiteral("BŁĄD!"), MessageIcon::Error, MessageButtons::Ok);
            return;
        }
        Edit1->setEnabled(true);
        Odswierz_Tabele(*file);
        // A dictionary without entries is an empty list and a white page, not an error.
        if (file->count() == 0) {
            whitenPage();
            forgetEntry();
            return;
        }
        StringGrid1->setTopRow(0);
        Pokaz_Haslo(file->read(0), true);
    });
}

void TForm5::Odswierz_Tabele(content::DictionaryFile& file)
{
    GridRows rows;
    // The reservation stops at a million rows, so that a huge file asks for no memory before
    // its rows are read.
    rows.reserve(qMin(file.count(), qsizetype(1) << 20), 16);
    for (qsizetype i = 0; i < file.count(); ++i)
        rows.append(content::THaslo::headwordBytes(file.readBytes(i)));
    StringGrid1->setRows(std::move(rows));
}

// The entry display. The names of the definition and the picture come from the dictionary,
// so they are opened only as plain names inside "kt_08".
void TForm5::Pokaz_Haslo(const content::THaslo& entry, bool whitePageFirst)
{
    m_plikHasla = entry.definitionFile();
    if (whitePageFirst)
        whitenPage();
    m_richEdit.loadFromFile(folder(), m_plikHasla->pathToOpen());
    richtext::drawPage(m_richEdit, Image7->surface());
    Image7->update();
    if (!entry.hasPicture()) {
        Image8->hide();
        return;
    }
    try {
        Image8->setImage(loadPicture(folder(), entry.pictureFile().pathToOpen()));
    } catch (const FileError&) {
        // The picture of the entry before must not stay beside this entry's text.
        Image8->hide();
        throw;
    }
    Image8->show();
}

void TForm5::whitenPage()
{
    Image7->setImage(Image9->image());
}

void TForm5::forgetEntry()
{
    Image8->hide();
    m_plikHasla.reset();
}

void TForm5::Szukaj()
{
    const std::optional<content::DictionaryMatch> match =
        content::Szukaj(folder(), content::dictionaryFile(), Edit1->text());
    if (!match) {
        Edit1->clear();
        whitenPage();
        forgetEntry();
        return;
    }
    StringGrid1->setTopRow(int(match->index));
    Pokaz_Haslo(match->entry, true);
}

void TForm5::StringGrid1Click()
{
    const int row = StringGrid1->currentRow();
    if (row < 0)
        return;
    whitenPage();
    content::THaslo entry;
    {
        content::DictionaryFile file(folder(), content::dictionaryFile());
        entry = file.read(row);
    }
    Pokaz_Haslo(entry, false);
}

void TForm5::Label2Click()
{
    m_cues.playOnce(kListwa);
    openHelp();
}

void TForm5::Label3Click()
{
    m_cues.playOnce(kListwa);
    Form7->showWindow();
}

void TForm5::Label4Click()
{
    m_cues.playOnce(kListwa);
    setShown(Shape3, false);
    setShown(Shape4, false);
    if (!Edit1->isHidden())
        Edit1->clear();
    closeWindow();
}

// The entry on show on one sheet, while there is one. The latch is left as it is: a second
// print without leaving the button is silent.
void TForm5::Label5Click()
{
    const std::optional<printing::PrintJob> job = printing::dictionaryEntryJob(m_plikHasla, entryPicture());
    if (!job)
        return;
    printing::run(*job, {this, services(), [this] { m_cues.playOnce(kListwa); }});
}

void TForm5::Label6Click()
{
    if (Image6->isHidden())
        return;
    m_cues.playOnce(kListwa);
    Szukaj();
}

// ---------------------------------------------------------------------------------------
// The quiz

Picture* TForm5::tick(int option) const
{
    return m_optionMarks[2 * (option - 1) + 1];
}

void TForm5::showTick(int option)
{
    for (int other = 1; other <= 3; ++other)
        setShown(tick(other), other == option);
}

void TForm5::Start_Quiz()
{
    m_round.chooseCategory();

    Shape3->show();
    Shape4->show();
    m_richEdit.load({});
    whitenPage();
    Image8->hide();

    Label1->hide();
    StringGrid1->hide();
    Edit1->hide();
    Image10->show();

    Label10->show();
    Label10->setFont(pixelFont(QStringLiteral("Arial"), kInstructionPixels));
    Label10->setText(QStringLiteral("Wybierz kategorię, a następnie kliknij myszką na przycisku START."));
    Label7->clear();
    Label7->show();

    // START is there, Dalej is greyed and covered.
    for (QWidget* control : std::initializer_list<QWidget*>{Image11, Image12, Label8, Image14, Label9, Shape2})
        control->show();
    Image13->hide();
    Image15->hide();

    for (int option = 0; option < 3; ++option) {
        m_optionMarks[2 * option]->show();
        m_options[option]->show();
        m_answers[option]->show();
        m_answers[option]->setText(content::quizCategories()[option].captionText());
    }
    showTick(1);
}

void TForm5::optionClicked(int option)
{
    Dzwiek(QStringLiteral("plastik"));
    m_latch.clear();
    m_round.tick(option);
    showTick(option);
}

void TForm5::Label8Click()
{
    Dzwiek(kListwa);
    const content::QuizCategory* category = content::quizCategory(m_round.category());
    if (!category) {
        services().messages->show(this, QStringLiteral("W pierwszej kolejności należy wybrać kategorię tematyczną."),
                                  QStringLiteral("Brak kategorii"), MessageIcon::Question, MessageButtons::Ok);
        return;
    }
    m_plikPytan = category->questionFileName();

    // The first question is read before the window changes: a question file that is missing,
    // empty or damaged leaves the category choice as it was, START included.
    std::optional<content::TPytanie> first;
    qsizetype questions = 0;
    {
        content::QuestionFile file(folder(), m_plikPytan);
        questions = file.count();
        first = file.read(0);
    }

    QPalette palette = Label7->palette();
    palette.setColor(QPalette::WindowText, kDarkRed);
    Label7->setPalette(palette);
    Label7->setText(category->captionText());
    for (QWidget* control : std::initializer_list<QWidget*>{Image12, Image13, Label8, Shape2})
        control->hide();
    Label9->show();

    m_round.start(questions);
    showTick(0);
    Label10->clear();

    Label10->setFont(pixelFont(QStringLiteral("Arial"), kQuestionPixels));
    if (const std::optional<FileError> error = showQuestion(*first))
        throw *error;
}

// The question display. A picture that cannot be loaded is handed back, to be reported once
// the question is complete and can be answered.
std::optional<FileError> TForm5::showQuestion(const content::TPytanie& question)
{
    Label10->setText(question.Pytanie);
    m_answers[0]->setText(question.Odp_1);
    m_answers[1]->setText(question.Odp_2);
    m_answers[2]->setText(question.Odp_3);
    m_round.ask(question.Dobra);
    if (!question.hasPicture()) {
        Image8->hide();
        return std::nullopt;
    }
    try {
        Image8->setImage(loadPicture(folder(), question.pictureFile().pathToOpen()));
    } catch (const FileError& error) {
        Image8->hide();
        return error;
    }
    Image8->show();
    return std::nullopt;
}

void TForm5::Label9Click()
{
    const content::QuizRound::Dalej dalej = m_round.next();
    if (dalej.cue)
        Dzwiek(kListwa);
    switch (dalej.step) {
    case content::QuizRound::Step::Nothing:
        return;
    case content::QuizRound::Step::Question: {
        std::optional<FileError> pictureError;
        try {
            content::QuestionFile file(folder(), m_plikPytan);
            pictureError = showQuestion(file.read(m_round.question()));
        } catch (const FileError&) {
            // The file has shrunk or gone since START: the quiz cannot go on.
            Start_Quiz();
            throw;
        }
        showTick(0);
        if (pictureError)
            throw *pictureError;
        return;
    }
    case content::QuizRound::Step::Result:
        if (const std::optional<FileError> error = showResult())
            throw *error;
        return;
    case content::QuizRound::Step::CategoryChoice:
        Start_Quiz();
        return;
    }
}

// The result: the score sentence, the verdict, its picture and its sound. A verdict picture
// that cannot be loaded is handed back, to be reported once the result is complete.
std::optional<FileError> TForm5::showResult()
{
    for (Picture* mark : m_optionMarks)
        setShown(mark, false);
    for (HotSpot* option : m_options)
        option->hide();
    for (TextLabel* answer : m_answers)
        answer->hide();

    Label10->setText(m_round.resultSentence());
    std::optional<FileError> pictureError;
    if (const content::Verdict* verdict = m_round.verdict()) {
        Label10->setFont(pixelFont(QStringLiteral("Arial"), kResultPixels));
        Label10->setText(Label10->text() + QString::fromUtf8(verdict->text));
        try {
            Image8->setImage(loadPicture(folder(), QString::fromLatin1(verdict->picture)));
            Image8->show();
        } catch (const FileError& error) {
            Image8->hide();
            pictureError = error;
        }
        Dzwiek_N(QString::fromLatin1(verdict->cue));
    }
    return pictureError;
}

} // namespace zetron
