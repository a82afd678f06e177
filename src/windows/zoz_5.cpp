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

#include <QKeyEvent>
#include <QLineEdit>

namespace zetron {

namespace {

const QString kListwa = QStringLiteral("listwa");
const QColor kDarkRed(156, 8, 8);
const QColor kLime(0, 255, 0);
const char* const kOptionBullet = ":/dictionary/bullet.svg";
const char* const kOptionTick = ":/dictionary/tick.svg";

// Label10's sizes in points, as pixels at the 96 pixels per inch the window is laid out for.
constexpr int kInstructionPixels = 24; // 18 pt
constexpr int kQuestionPixels = 19;    // 14 pt
constexpr int kResultPixels = 21;      // 16 pt

// The hover group of the layout table: the five buttons of the dictionary.
enum Group { kButtons = 1 };

} // namespace

TForm5::TForm5(Services& services)
    : Window(services, {.name = QStringLiteral("Form5"), .clientSize = QSize(790, 590),
                        .background = QColor(192, 192, 192), .stayOnTop = true,
                        .role = QStringLiteral("Słownik")})
    , m_richEdit(richtext::dictionaryPageFormat().font)
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form5.MediaPlayer1"), this))
    , MediaPlayer2(services.createMediaPlayer(QStringLiteral("Form5.MediaPlayer2"), this))
    , m_cues(MediaPlayer1, *services.folder, content::CueTable::Dictionary, &m_latch)
    , m_resultCues(MediaPlayer2, *services.folder, content::CueTable::QuizResult, nullptr)
{
    using namespace layout;
    const QString optionDescription = QStringLiteral("Zaznacza tę możliwość: kategorię albo odpowiedź.");
    const TextLook answer{.pixels = 15, .bold = true, .colour = QColor(0, 0, 128)};
    buildControls({
        // Orange band, yellow list panel, white page area, green band.
        stretched("Image1", {0, 0, 790, 590}, ":/dictionary/background.svg"),
        text("Label1", {26, 24, 229, 22}, {.pixels = 16, .bold = true}),
        highlight("Image2", {674, 17, 19, 21}, ":/dictionary/hl_help.svg", kButtons),
        highlight("Image3", {712, 17, 19, 21}, ":/dictionary/hl_about.svg", kButtons),
        highlight("Image4", {748, 18, 23, 18}, ":/dictionary/hl_menu.svg", kButtons),
        highlight("Image5", {741, 543, 21, 20}, ":/dictionary/hl_print.svg", kButtons),
        highlight("Image6", {261, 526, 19, 21}, ":/dictionary/hl_search.svg", kButtons),
        picture("Image7", {320, 60, 464, 282}),  // the definition page
        picture("Image8", {592, 364, 190, 145}),  // the entry's picture, or the question's or the verdict's
        picture("Image9", {792, 416, 105, 105}),  // the white page, outside the client area
        hotSpot("Label2", {667, 10, 32, 33}, QStringLiteral("Pomoc"), QStringLiteral("Otwiera pomoc programu."),
                QStringLiteral("Pomoc")),
        hotSpot("Label3", {704, 10, 33, 31}, QStringLiteral("O programie"),
                QStringLiteral("Pokazuje informacje o programie."), QStringLiteral("O programie")),
        hotSpot("Label4", {744, 12, 33, 29}, QStringLiteral("Menu główne"),
                QStringLiteral("Zamyka okno i wraca do menu głównego."), QStringLiteral("Menu główne")),
        hotSpot("Label5", {736, 536, 32, 31}, QStringLiteral("Drukuj hasło"),
                QStringLiteral("Drukuje hasło pokazane na stronie.")),
        hotSpot("Label6", {254, 520, 33, 33}, QStringLiteral("Szukaj"),
                QStringLiteral("Pokazuje pierwsze hasło, które zaczyna się od wpisanego tekstu.")),
        // The quiz's controls.
        stretched("Image10", {23, 53, 269, 355}, ":/dictionary/quiz.svg"),  // over the list panel
        plainText("Label7", {16, 420, 281, 105}, {.pixels = 35, .bold = true, .wordWrap = true}),
        stretched("Image11", {228, 498, 76, 74}, ":/dictionary/patch.svg"),  // over the search button
        stretched("Image12", {600, 533, 121, 56}, ":/dictionary/start.svg"),
        highlight("Image13", {604, 536, 105, 37}, ":/dictionary/hl_start.svg"),
        hotSpot("Label8", {605, 539, 103, 35}, QStringLiteral("START"),
                QStringLiteral("Rozpoczyna quiz z wybranej kategorii.")),
        stretched("Image14", {731, 534, 45, 56}, ":/dictionary/next.svg"),  // over the print button
        highlight("Image15", {741, 543, 20, 20}, ":/dictionary/hl_next.svg"),
        hotSpot("Label9", {736, 537, 32, 32}, QStringLiteral("Dalej"),
                QStringLiteral("Przechodzi do następnego pytania albo do wyniku."), QStringLiteral("Dalej")),
        disc("Shape2", {735, 537, 33, 33}, QColor(128, 128, 128)),  // over Dalej while it is not available
        rectangle("Shape4", {328, 278, 341, 4}, kLime, kLime),  // green lines under the text
        rectangle("Shape3", {328, 270, 421, 4}, kLime, kLime),
        plainText("Label10", {328, 144, 393, 125},
                  {.pixels = kInstructionPixels, .colour = palette().color(QPalette::WindowText), .wordWrap = true}),
        // The options: bullets and ticks, then the buttons over the bullets, then the texts.
        stretched("Image16", {335, 326, 25, 23}, kOptionBullet),
        stretched("Image17", {330, 316, 42, 33}, kOptionTick),
        stretched("Image18", {335, 365, 25, 23}, kOptionBullet),
        stretched("Image19", {330, 355, 42, 33}, kOptionTick),
        stretched("Image20", {335, 405, 25, 23}, kOptionBullet),
        stretched("Image21", {330, 395, 42, 33}, kOptionTick),
        hotSpot("Label11", {335, 325, 26, 25}, QStringLiteral("Możliwość 1"), optionDescription),
        hotSpot("Label12", {335, 365, 26, 25}, QStringLiteral("Możliwość 2"), optionDescription),
        hotSpot("Label13", {335, 405, 26, 25}, QStringLiteral("Możliwość 3"), optionDescription),
        plainText("Label15", {370, 325, 241, 21}, answer),
        plainText("Label16", {370, 365, 221, 21}, answer),
        plainText("Label17", {370, 405, 221, 21}, answer),
    });
    m_background = control<Picture>("Image1");
    m_heading = control<TextLabel>("Label1");
    m_searchLit = control<Picture>("Image6");
    m_page = control<Picture>("Image7");
    m_entryPicture = control<Picture>("Image8");
    m_blankPage = control<Picture>("Image9");
    m_quizPanel = control<Picture>("Image10");
    m_category = control<TextLabel>("Label7");
    m_searchPatch = control<Picture>("Image11");
    m_startArt = control<Picture>("Image12");
    m_startLit = control<Picture>("Image13");
    m_startButton = control<HotSpot>("Label8");
    m_nextArt = control<Picture>("Image14");
    m_nextLit = control<Picture>("Image15");
    m_nextButton = control<HotSpot>("Label9");
    m_nextCover = control<Shape>("Shape2");
    m_lowerLine = control<Shape>("Shape4");
    m_upperLine = control<Shape>("Shape3");
    m_text = control<TextLabel>("Label10");
    for (int option = 0; option < 3; ++option) {
        m_optionMarks[2 * option] = control<Picture>(QStringLiteral("Image%1").arg(16 + 2 * option));
        m_optionMarks[2 * option + 1] = control<Picture>(QStringLiteral("Image%1").arg(17 + 2 * option));
        m_options[option] = control<HotSpot>(QStringLiteral("Label%1").arg(11 + option));
        m_answers[option] = control<TextLabel>(QStringLiteral("Label%1").arg(15 + option));
    }
    m_heading->setText(QStringLiteral("SŁOWNIK"));
    m_category->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_blankPage->setImage(richtext::blankPage(richtext::dictionaryPageFormat()));
    whitenPage();
    m_entryPicture->hide();

    // The list and the search box are windows of their own, above every picture.
    StringGrid1 = named(new ListGrid(this, QRect(24, 54, 265, 442), pixelFont(QStringLiteral("Arial"), 13), 20),
                        "StringGrid1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit1->setGeometry(24, 526, 213, 22);
    Edit1->setFont(pixelFont(QStringLiteral("Arial"), 13));
    Edit1->setMaxLength(30);
    Edit1->setAccessibleName(QStringLiteral("Szukane hasło"));
    // Orca names the role of every Qt text box "napis": the description says what it is.
    Edit1->setAccessibleDescription(
        QStringLiteral("Pole edycji. Wpisz początek hasła i naciśnij Enter, by je znaleźć."));
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid black;"
                                        " padding: 0px 1px; } QLineEdit:disabled { color: #808080; }"));
    // The search box waits for the dictionary to start once.
    Edit1->setEnabled(false);

    onClick("Label2", &TForm5::Label2Click);
    onClick("Label3", &TForm5::Label3Click);
    onClick("Label4", &TForm5::Label4Click);
    onClick("Label5", &TForm5::Label5Click);
    onClick("Label6", &TForm5::Label6Click);
    onClick("Label8", &TForm5::Label8Click);
    onClick("Label9", &TForm5::Label9Click);
    onClick("Label11", [this] { optionClicked(1); });
    onClick("Label12", [this] { optionClicked(2); });
    onClick("Label13", [this] { optionClicked(3); });
    connect(StringGrid1, &ListGrid::rowChosen, this, [this] { guarded([this] { StringGrid1Click(); }); });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { guarded([this] { Szukaj(); }); });

    declareHoverRules();
    Start_Slownik();
}

std::array<Picture*, 7> TForm5::highlights() const
{
    const std::vector<Picture*>& buttons = group(kButtons);
    return {buttons[0], buttons[1], buttons[2], buttons[3], buttons[4], m_startLit, m_nextLit};
}

// The five buttons of the dictionary form one group: hovering one lights its highlight and
// puts out the other four. START and Dalej light their own, and their frames, like the
// background and the large pictures, put out what their place asks.
void TForm5::declareHoverRules()
{
    auto buttonsBut = [this](Picture* lit) { return allBut(group(kButtons), lit); };
    auto button = [this](const char* name) { return control<HotSpot>(name); };
    auto lit = [this](const char* name) { return control<Picture>(name); };

    std::vector<HoverRule> rules = {
        {.spot = button("Label2"), .lights = lit("Image2"), .putsOut = buttonsBut(lit("Image2")), .clearsLatch = true},
        {.spot = button("Label3"), .lights = lit("Image3"), .putsOut = buttonsBut(lit("Image3")), .clearsLatch = true},
        {.spot = button("Label4"), .lights = lit("Image4"), .putsOut = buttonsBut(lit("Image4")), .clearsLatch = true},
        // Print and search react only while they have something to do.
        {.spot = button("Label5"), .lights = lit("Image5"), .putsOut = buttonsBut(lit("Image5")),
         .appliesWhen = [this] { return m_plikHasla.has_value(); }},
        {.spot = button("Label6"), .lights = m_searchLit, .putsOut = buttonsBut(m_searchLit),
         .appliesWhen = [this] { return !Edit1->text().isEmpty(); }},
        {.spot = m_startButton, .lights = m_startLit},
        {.spot = m_nextButton, .lights = m_nextLit},
        {.spot = m_nextArt, .putsOut = {{m_nextLit}}},
    };
    for (Picture* neutral : {m_background, m_page, m_entryPicture, m_startArt})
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
    return m_entryPicture->isHidden() ? nullptr : &m_entryPicture->image();
}

// ---------------------------------------------------------------------------------------
// The dictionary

void TForm5::Start_Slownik()
{
    setAccessibleName(QStringLiteral("Słownik"));
    m_heading->show();
    StringGrid1->show();
    Edit1->show();
    m_page->show();
    m_category->clear();
    m_category->hide();
    m_text->clear();
    m_text->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{m_upperLine, m_lowerLine, m_quizPanel, m_searchPatch,
                                                            m_startArt, m_startLit, m_startButton, m_nextArt,
                                                            m_nextButton, m_nextCover, m_nextLit})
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
    QList<richtext::DrawnLine> lines;
    richtext::drawPage(m_richEdit, m_page->surface(), &lines);
    // A screen reader names the definition by its headword.
    m_page->setReadableText(entry.Haslo, lines);
    m_page->update();
    if (!entry.hasPicture()) {
        m_entryPicture->hide();
        return;
    }
    try {
        m_entryPicture->setImage(loadPicture(folder(), entry.pictureFile().pathToOpen()));
    } catch (const FileError&) {
        // The picture of the entry before must not stay beside this entry's text.
        m_entryPicture->hide();
        throw;
    }
    m_entryPicture->show();
}

void TForm5::whitenPage()
{
    m_page->setImage(m_blankPage->image());
    m_page->setReadableText({}, {});
}

void TForm5::forgetEntry()
{
    m_entryPicture->hide();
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
    // The entry found is read out: its headword, then its definition.
    m_page->presentPage();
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
    setShown(m_upperLine, false);
    setShown(m_lowerLine, false);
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
    if (m_searchLit->isHidden())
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
    for (int other = 1; other <= 3; ++other) {
        setShown(tick(other), other == option);
        m_options[other - 1]->setChecked(other == option);
    }
}

void TForm5::Start_Quiz()
{
    setAccessibleName(QStringLiteral("Quiz"));
    m_round.chooseCategory();

    m_upperLine->show();
    m_lowerLine->show();
    m_richEdit.load({});
    whitenPage();
    m_entryPicture->hide();

    m_heading->hide();
    StringGrid1->hide();
    Edit1->hide();
    m_quizPanel->show();

    m_text->show();
    m_text->setFont(pixelFont(QStringLiteral("Arial"), kInstructionPixels));
    m_text->setText(QStringLiteral("Wybierz kategorię, a następnie kliknij myszką na przycisku START."));
    m_category->clear();
    m_category->show();

    // START is there, Dalej is greyed and covered.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_searchPatch, m_startArt, m_startButton, m_nextArt, m_nextButton, m_nextCover})
        control->show();
    m_startLit->hide();
    m_nextLit->hide();

    for (int option = 0; option < 3; ++option) {
        m_optionMarks[2 * option]->show();
        m_options[option]->show();
        m_answers[option]->show();
        m_answers[option]->setText(content::quizCategories()[option].captionText());
    }
    showTick(1);
    nameOptions();
    readOut(m_text);
}

// A screen reader names each option by its number and its text, and reads whether it is ticked.
void TForm5::nameOptions()
{
    for (int option = 0; option < 3; ++option)
        m_options[option]->setAccessibleName(
            QStringLiteral("Możliwość %1: %2").arg(option + 1).arg(m_answers[option]->text()));
}

// The text of the instruction, question or result takes the focus, so a screen reader reads
// it; Tab goes on to the options. The focus on it shows nothing.
void TForm5::readOut(QWidget* text)
{
    text->setFocusPolicy(Qt::TabFocus);
    text->setFocus(Qt::OtherFocusReason);
}

// The digits 1 to 3 tick an option as its button does, while the options are on show; Esc
// goes back to the main menu like the menu button.
void TForm5::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // In the dictionary whatever is typed goes into the search box, wherever the focus was.
    if (Edit1->isVisible() && Edit1->isEnabled() && !event->text().isEmpty() && event->text().at(0).isLetterOrNumber()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Edit1->setFocus(Qt::OtherFocusReason);
        Edit1->insert(event->text());
        event->accept();
        return;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_3) {
        HotSpot* option = m_options[key - Qt::Key_1];
        if (option->isOffered())
            option->press();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        event->accept();
        guarded([this] { Label4Click(); });
        return;
    }
    Window::keyPressEvent(event);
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

    QPalette palette = m_category->palette();
    palette.setColor(QPalette::WindowText, kDarkRed);
    m_category->setPalette(palette);
    m_category->setText(category->captionText());
    for (QWidget* control : std::initializer_list<QWidget*>{m_startArt, m_startLit, m_startButton, m_nextCover})
        control->hide();
    m_nextButton->show();

    m_round.start(questions);
    showTick(0);
    m_text->clear();

    m_text->setFont(pixelFont(QStringLiteral("Arial"), kQuestionPixels));
    if (const std::optional<FileError> error = showQuestion(*first))
        throw *error;
}

// The question display. A picture that cannot be loaded is handed back, to be reported once
// the question is complete and can be answered.
std::optional<FileError> TForm5::showQuestion(const content::TPytanie& question)
{
    m_text->setText(question.Pytanie);
    m_answers[0]->setText(question.Odp_1);
    m_answers[1]->setText(question.Odp_2);
    m_answers[2]->setText(question.Odp_3);
    nameOptions();
    readOut(m_text);
    m_round.ask(question.Dobra);
    if (!question.hasPicture()) {
        m_entryPicture->hide();
        return std::nullopt;
    }
    try {
        m_entryPicture->setImage(loadPicture(folder(), question.pictureFile().pathToOpen()));
    } catch (const FileError& error) {
        m_entryPicture->hide();
        return error;
    }
    m_entryPicture->show();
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

    m_text->setText(m_round.resultSentence());
    std::optional<FileError> pictureError;
    if (const content::Verdict* verdict = m_round.verdict()) {
        m_text->setFont(pixelFont(QStringLiteral("Arial"), kResultPixels));
        m_text->setText(m_text->text() + QString::fromUtf8(verdict->text));
        try {
            m_entryPicture->setImage(loadPicture(folder(), QString::fromLatin1(verdict->picture)));
            m_entryPicture->show();
        } catch (const FileError& error) {
            m_entryPicture->hide();
            pictureError = error;
        }
        Dzwiek_N(QString::fromLatin1(verdict->cue));
    }
    readOut(m_text);
    return pictureError;
}

} // namespace zetron
