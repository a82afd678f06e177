// The quiz mode of the dictionary window: the category choice, the questions, the score with
// its verdict, the cues, and what a missing or damaged file does to each state.
#include "FakePrinter.h"
#include "GuideFixture.h"
#include "WindowDriver.h"

#include "content/QuizTables.h"
#include "content/Records.h"
#include "platform/Controls.h"
#include "platform/ListGrid.h"
#include "windows/Forms.h"
#include "windows/zoz_5.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

struct VerdictSeen {
    QString text;
    QColor picture;
    QString cue; // the file Dzwiek_N opened
};

const QColor kPoorColour(200, 0, 0);
const QColor kLittleColour(0, 150, 0);
const QColor kGoodColour(0, 0, 200);
const QColor kFullColour(230, 200, 0);
const QColor kQuestionColour(90, 40, 160);

const VerdictSeen kPoor{" Kiepsko. Lepiej zajrzyj do przewodnika jeszcze raz...", kPoorColour, "fx\\sf_01.wav"};
const VerdictSeen kWeak{" Bardzo słabo... Poczytaj jeszcze trochę...", kPoorColour, "fx\\sf_01.wav"};
const VerdictSeen kLittle{" Trochę mało... Spróbuj jeszcze raz!", kLittleColour, "fx\\sf_03.wav"};
const VerdictSeen kGood{" Świetnie! Całkiem niezły wynik!", kGoodColour, "fx\\sf_03.wav"};
const VerdictSeen kFull{" SUPER!!", kFullColour, "fx\\sf_04.wav"};

const QString kInstruction = QStringLiteral("Wybierz kategorię, a następnie kliknij myszką na przycisku START.");

QString pointsIn(int score)
{
    static const QStringList words = {" punktów", " punkt", " punkty", " punkty", " punkty", " punktów", " punktów",
                                      " punktów", " punktów", " punktów", " punktów"};
    return words.value(score);
}

QString possibleIn(int questions)
{
    static const QMap<int, QString> words = {{1, " możliwy."}, {2, " możliwe."}, {3, " możliwe."}, {10, " możliwych."}};
    return words.value(questions);
}

content::TPytanie question(int number, qint32 dobra, const QString& picture = {})
{
    return {QStringLiteral("Pytanie %1?").arg(number), quint8(picture.isEmpty() ? 0 : 1), picture,
            QStringLiteral("Odpowiedź A%1").arg(number), QStringLiteral("Odpowiedź B%1").arg(number),
            QStringLiteral("Odpowiedź C%1").arg(number), dobra};
}

} // namespace

Q_DECLARE_METATYPE(VerdictSeen)

class QuizTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuideFixture> m_guide;
    WindowDriver m_form{nullptr};

    QString path(const QString& relative) const { return m_guide->path(relative); }
    void writeFile(const QString& relative, const QByteArray& bytes) const { m_guide->writeFile(relative, bytes); }

    void writeQuestions(const QString& file, const QList<content::TPytanie>& questions) const
    {
        QByteArray records;
        for (const content::TPytanie& question : questions)
            records += question.write().value();
        writeFile(QStringLiteral("kt_08/") + file, records);
    }

    void writePicture(const QString& name, QColor colour, QSize size = {30, 30}) const
    {
        m_guide->writePicture(QStringLiteral("kt_08/") + name, size, colour);
    }

    // `count` questions of category 1, each with answer 2 the right one, and the four verdicts.
    void writeQuiz(int count)
    {
        QList<content::TPytanie> questions;
        for (int i = 0; i < count; ++i)
            questions << question(i, 2);
        writeQuestions(QStringLiteral("peryf.adq"), questions);
        writePicture(QStringLiteral("strz_zi.bmp"), kPoorColour);
        writePicture(QStringLiteral("strz_ni.bmp"), kLittleColour);
        writePicture(QStringLiteral("strz_cz.bmp"), kGoodColour);
        writePicture(QStringLiteral("puchar.bmp"), kFullColour);
    }

    void openQuiz()
    {
        Form5->Start_Quiz();
        Form5->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
    }

    QLabel* label(const QString& name) const { return m_form.control<QLabel>(name); }
    QString text() const { return label(QStringLiteral("Label10"))->text(); }
    QStringList answers() const
    {
        return {label(QStringLiteral("Label15"))->text(), label(QStringLiteral("Label16"))->text(),
                label(QStringLiteral("Label17"))->text()};
    }
    QList<int> ticks() const
    {
        QList<int> result;
        for (int option = 1; option <= 3; ++option) {
            if (m_form.shown(QStringLiteral("Image%1").arg(15 + 2 * option)))
                result << option;
        }
        return result;
    }
    QColor picture() const
    {
        if (!m_form.shown(QStringLiteral("Image8")))
            return {};
        return m_form.control<Picture>(QStringLiteral("Image8"))->image().pixelColor(2, 2);
    }
    QStringList cues() const { return m_guide->fakes.journal.of(QStringLiteral("Form5.MediaPlayer1")); }
    QStringList resultCues() const { return m_guide->fakes.journal.of(QStringLiteral("Form5.MediaPlayer2")); }
    const QStringList& errors() const { return m_guide->fakes.errors->reports; }

    void tick(int option) const { m_form.clickAt(QStringLiteral("Label%1").arg(10 + option)); }
    void start() const { m_form.clickAt(QStringLiteral("Label8")); }
    void next() const { m_form.clickAt(QStringLiteral("Label9")); }

    // The category choice as Start_Quiz leaves it.
    void verifyCategoryChoice() const
    {
        QCOMPARE(text(), kInstruction);
        QCOMPARE(label(QStringLiteral("Label10"))->font().pixelSize(), 24);
        QCOMPARE(answers(), (QStringList{"URZĄDZENIA PERYFERYJNE", "PODZESPOŁY KOMPUTERA", "PAMIĘCI MASOWE"}));
        QCOMPARE(ticks(), QList<int>{1});
        QCOMPARE(Form5->Kategoria(), 1);
        QVERIFY(!Form5->Quiz_Trwa());
        QCOMPARE(label(QStringLiteral("Label7"))->text(), QString());
        for (const char* name : {"Image10", "Image11", "Image12", "Label8", "Image14", "Label9", "Shape2", "Shape3",
                                 "Shape4", "Label7", "Label10", "Image16", "Image18", "Image20", "Label11", "Label12",
                                 "Label13", "Label15", "Label16", "Label17", "Image7"})
            QVERIFY2(m_form.shown(QLatin1String(name)), name);
        for (const char* name : {"Label1", "StringGrid1", "Edit1", "Image8", "Image13", "Image15"})
            QVERIFY2(!m_form.shown(QLatin1String(name)), name);
    }

private slots:
    void init()
    {
        m_guide = std::make_unique<GuideFixture>(false);
        m_form = WindowDriver(Form5);
    }
    void cleanup() { m_guide.reset(); }

    void categoryChoiceThenTheFirstQuestion()
    {
        writeQuiz(2);
        writeQuestions(QStringLiteral("pamie.adq"), {{"<b>Ile bitów ma bajt?</b>", 0, {}, "8", "16", "<i>4</i>", 1},
                                                     question(1, 3)});
        openQuiz();
        verifyCategoryChoice();
        saveWindowPicture(Form5, QStringLiteral("quiz-category-choice"));

        // Dalej is greyed: its disc takes the clicks and the pointer.
        QCOMPARE(m_form.topmostAt(m_form.find("Label9")->geometry().center())->objectName(), QStringLiteral("Shape2"));
        m_form.moveOver("Label9");
        next();
        QVERIFY(!m_form.shown("Image15"));
        QVERIFY(!Form5->Quiz_Trwa());
        QVERIFY(cues().isEmpty());

        // The options choose the category, each with its sound, and clear the latch.
        tick(3);
        QCOMPARE(Form5->Kategoria(), 3);
        QCOMPARE(ticks(), QList<int>{3});
        QCOMPARE(cues(), (QStringList{"open fx\\fx_p1.wav", "play"}));
        QVERIFY(!Form5->CuePlayed());

        m_form.moveOver("Label8");
        QVERIFY(m_form.shown("Image13"));
        start();
        QCOMPARE(Form5->Plik_Pytan(), QStringLiteral("kt_08\\pamie.adq"));
        QCOMPARE(label(QStringLiteral("Label7"))->text(), QStringLiteral("PAMIĘCI MASOWE"));
        QCOMPARE(label(QStringLiteral("Label7"))->palette().color(QPalette::WindowText), QColor(156, 8, 8));
        for (const char* name : {"Image12", "Image13", "Label8", "Shape2"})
            QVERIFY2(!m_form.shown(QLatin1String(name)), name);
        QVERIFY(m_form.shown("Label9"));
        QVERIFY(Form5->Quiz_Trwa());
        QCOMPARE(Form5->Nr_Pytania(), 0);
        QCOMPARE(Form5->Ostatnie_Pytanie(), 1);
        QCOMPARE(Form5->Dobra_Odp(), 1);
        QCOMPARE(Form5->Odpowiedz(), 0);
        // Texts of the file are shown as they stand, never as markup.
        QCOMPARE(text(), QStringLiteral("<b>Ile bitów ma bajt?</b>"));
        QCOMPARE(label(QStringLiteral("Label10"))->textFormat(), Qt::PlainText);
        QCOMPARE(answers(), (QStringList{"8", "16", "<i>4</i>"}));
        QCOMPARE(label(QStringLiteral("Label10"))->font().pixelSize(), 19);
        QVERIFY(ticks().isEmpty());
        QVERIFY(errors().isEmpty());
        saveWindowPicture(Form5, QStringLiteral("quiz-question"));

        // Now the options answer, and the category stays.
        tick(2);
        QCOMPARE(Form5->Odpowiedz(), 2);
        QCOMPARE(Form5->Kategoria(), 3);
    }

    void resultSentenceAndVerdict_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("score");
        QTest::addColumn<VerdictSeen>("verdict");
        const QMap<int, QList<VerdictSeen>> verdicts = {
            {1, {kPoor, kFull}},
            {2, {kPoor, kLittle, kFull}},
            {3, {kPoor, kWeak, kGood, kFull}},
            {10, {kPoor, kPoor, kPoor, kWeak, kLittle, kLittle, kGood, kGood, kGood, kGood, kFull}},
        };
        for (auto it = verdicts.begin(); it != verdicts.end(); ++it) {
            for (int score = 0; score < it.value().size(); ++score)
                QTest::addRow("%d of %d", score, it.key()) << it.key() << score << it.value()[score];
        }
    }

    void resultSentenceAndVerdict()
    {
        QFETCH(int, questions);
        QFETCH(int, score);
        QFETCH(VerdictSeen, verdict);
        writeQuiz(questions);
        openQuiz();
        start();
        // The first `score` answers right; of the others, every second one wrong and the rest
        // not answered at all.
        for (int i = 0; i < questions; ++i) {
            if (i < score)
                tick(2);
            else if (i % 2 == 0)
                tick(3);
            next();
        }
        QCOMPARE(text(), QStringLiteral("Otrzymujesz %1%2 na %3%4").arg(score).arg(pointsIn(score)).arg(questions).arg(possibleIn(questions))
                             + verdict.text);
        QCOMPARE(label(QStringLiteral("Label10"))->font().pixelSize(), 21);
        QCOMPARE(picture(), verdict.picture);
        QCOMPARE(resultCues(), (QStringList{"open " + verdict.cue, "play"}));
        QVERIFY(Form5->Wynik_Pokazany());
        QCOMPARE(Form5->Punkty(), score);
        for (const char* name : {"Image16", "Image17", "Image18", "Image19", "Image20", "Image21", "Label11", "Label12",
                                 "Label13", "Label15", "Label16", "Label17"})
            QVERIFY2(!m_form.shown(QLatin1String(name)), name);
        QVERIFY(m_form.shown("Label9"));
        QVERIFY(errors().isEmpty());
        if (questions == 10 && score == 7)
            saveWindowPicture(Form5, QStringLiteral("quiz-result"));
    }

    void pluralWords_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("possible");
        QTest::newRow("0") << 0 << " punktów" << " możliwych.";
        QTest::newRow("1") << 1 << " punkt" << " możliwy.";
        QTest::newRow("2") << 2 << " punkty" << " możliwe.";
        QTest::newRow("5") << 5 << " punktów" << " możliwych.";
        QTest::newRow("12") << 12 << " punktów" << " możliwych.";
        QTest::newRow("21") << 21 << " punktów" << " możliwych.";
        QTest::newRow("22") << 22 << " punkty" << " możliwe.";
        QTest::newRow("24") << 24 << " punkty" << " możliwe.";
        QTest::newRow("25") << 25 << " punktów" << " możliwych.";
        QTest::newRow("32") << 32 << " punktów" << " możliwych.";
    }

    void pluralWords()
    {
        QFETCH(int, number);
        QFETCH(QString, points);
        QFETCH(QString, possible);
        QCOMPARE(content::pointsWord(number), points);
        QCOMPARE(content::possibleWord(number), possible);
    }

    void onlyTheLastTickCounts()
    {
        writeQuiz(0);
        writeQuestions(QStringLiteral("peryf.adq"), {question(0, 3), question(1, 3), question(2, 1)});
        openQuiz();
        start();
        tick(2);
        tick(3);
        QCOMPARE(ticks(), QList<int>{3});
        next();
        QCOMPARE(Form5->Punkty(), 1);
        QVERIFY(ticks().isEmpty());
        QCOMPARE(Form5->Odpowiedz(), 0);
        QCOMPARE(text(), QStringLiteral("Pytanie 1?"));
        QCOMPARE(answers(), (QStringList{"Odpowiedź A1", "Odpowiedź B1", "Odpowiedź C1"}));
        tick(3);
        tick(1);
        next();
        QCOMPARE(Form5->Punkty(), 1);
        next(); // unanswered, though answer 1 is right and answer 1 was ticked before
        QCOMPARE(Form5->Punkty(), 1);
        QVERIFY(Form5->Wynik_Pokazany());
    }

    void cuesOfStartAndDalej()
    {
        writeQuiz(3);
        openQuiz();
        Form5->Dzwiek(QStringLiteral("bep")); // the latch does not silence START or Dalej
        m_guide->fakes.journal.clear();
        start();
        QCOMPARE(cues().count("open fx\\fx_l1.wav"), 1);
        next();
        next();
        QCOMPARE(cues().count("open fx\\fx_l1.wav"), 3);
        next(); // to the result: its own sound only
        QCOMPARE(cues().count("open fx\\fx_l1.wav"), 3);
        QCOMPARE(resultCues(), (QStringList{"open fx\\sf_01.wav", "play"}));
        next(); // back to the category choice: silent
        QCOMPARE(cues().count("open fx\\fx_l1.wav"), 3);
        verifyCategoryChoice();
    }

    void resultLeadsBackToTheCategoryChoice()
    {
        writeQuiz(2);
        writeQuestions(QStringLiteral("podze.adq"), {question(0, 2), question(1, 2)});
        openQuiz();
        tick(2);
        start();
        QCOMPARE(Form5->Plik_Pytan(), QStringLiteral("kt_08\\podze.adq"));
        tick(2);
        next();
        tick(2);
        next();
        QVERIFY(Form5->Wynik_Pokazany());
        next();
        verifyCategoryChoice();
        // Start_Quiz leaves the score and the question number for START to reset.
        QCOMPARE(Form5->Punkty(), 2);
        QCOMPARE(Form5->Nr_Pytania(), 2);
        QCOMPARE(Form5->Dobra_Odp(), 2);
        QVERIFY(!Form5->Wynik_Pokazany());
        start();
        QCOMPARE(Form5->Plik_Pytan(), QStringLiteral("kt_08\\peryf.adq"));
        QCOMPARE(Form5->Punkty(), 0);
        QCOMPARE(Form5->Nr_Pytania(), 0);
        QVERIFY(errors().isEmpty());
    }

    void missingVerdictPictureStillCompletesTheResult()
    {
        writeQuestions(QStringLiteral("peryf.adq"), {question(0, 2, QStringLiteral("pytanie.bmp"))});
        writePicture(QStringLiteral("pytanie.bmp"), kQuestionColour);
        openQuiz();
        start();
        QCOMPARE(picture(), kQuestionColour);
        tick(2);
        next();
        QCOMPARE(errors(), QStringList{QStringLiteral("Nie można otworzyć pliku „kt_08\\puchar.bmp”.")});
        QCOMPARE(text(), QStringLiteral("Otrzymujesz 1 punkt na 1 możliwy. SUPER!!"));
        QCOMPARE(picture(), QColor()); // not the question's picture
        QCOMPARE(resultCues(), (QStringList{"open fx\\sf_04.wav", "play"}));
        QVERIFY(Form5->Wynik_Pokazany());

        // The next Dalej leaves the result; the last answer is not scored again.
        next();
        verifyCategoryChoice();
        QCOMPARE(Form5->Punkty(), 1);
        QCOMPARE(errors().size(), 1);
    }

    void unusableQuestionFileKeepsTheCategoryChoice_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // null: no file
        QTest::addColumn<QString>("report");
        QTest::newRow("missing") << QByteArray() << "Nie można otworzyć pliku „kt_08\\peryf.adq”.";
        QTest::newRow("empty") << QByteArray("") << "Nie można odczytać pliku „kt_08\\peryf.adq”.";
        QTest::newRow("shorter than a question") << QByteArray(347, 'x') << "Nie można odczytać pliku „kt_08\\peryf.adq”.";
    }

    void unusableQuestionFileKeepsTheCategoryChoice()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, report);
        writeQuiz(0);
        QFile::remove(path(QStringLiteral("kt_08/peryf.adq")));
        if (!bytes.isNull())
            writeFile(QStringLiteral("kt_08/peryf.adq"), bytes);
        openQuiz();
        start();
        QCOMPARE(errors(), QStringList{report});
        verifyCategoryChoice();

        // START is still there and works once the file does.
        writeQuiz(1);
        start();
        QVERIFY(Form5->Quiz_Trwa());
        QCOMPARE(text(), QStringLiteral("Pytanie 0?"));
    }

    void questionFileThatGoesAwayDuringTheQuiz_data()
    {
        QTest::addColumn<bool>("vanishes");
        QTest::addColumn<QString>("report");
        QTest::newRow("shrinks") << false << "Nie można odczytać pliku „kt_08\\peryf.adq”.";
        QTest::newRow("vanishes") << true << "Nie można otworzyć pliku „kt_08\\peryf.adq”.";
    }

    void questionFileThatGoesAwayDuringTheQuiz()
    {
        QFETCH(bool, vanishes);
        QFETCH(QString, report);
        writeQuiz(3);
        openQuiz();
        start();
        tick(2);
        next();
        if (vanishes)
            QFile::remove(path(QStringLiteral("kt_08/peryf.adq")));
        else
            writeQuestions(QStringLiteral("peryf.adq"), {question(0, 2)});
        tick(2);
        next();
        QCOMPARE(errors(), QStringList{report});
        verifyCategoryChoice();
    }

    void questionPictures()
    {
        writeQuiz(0);
        writeQuestions(QStringLiteral("peryf.adq"),
                       {question(0, 1), question(1, 1, QStringLiteral("pytanie.bmp")),
                        question(2, 3, QStringLiteral("brak.bmp")), question(3, 1)});
        writePicture(QStringLiteral("pytanie.bmp"), kQuestionColour, QSize(40, 20));
        openQuiz();
        start();
        QCOMPARE(picture(), QColor()); // the first question has none
        next();
        QCOMPARE(picture(), kQuestionColour);
        // Drawn at its own size from the top-left corner.
        const QImage drawn = m_form.find("Image8")->grab().toImage();
        QCOMPARE(drawn.pixelColor(39, 19), kQuestionColour);
        QVERIFY(drawn.pixelColor(60, 40) != kQuestionColour);

        // A picture that cannot be loaded is reported once the question is complete.
        tick(1);
        next();
        QCOMPARE(errors(), QStringList{QStringLiteral("Nie można otworzyć pliku „kt_08\\brak.bmp”.")});
        QCOMPARE(text(), QStringLiteral("Pytanie 2?"));
        QCOMPARE(answers(), (QStringList{"Odpowiedź A2", "Odpowiedź B2", "Odpowiedź C2"}));
        QCOMPARE(Form5->Dobra_Odp(), 3);
        QVERIFY(ticks().isEmpty());
        QCOMPARE(picture(), QColor());
        tick(3);
        next();
        QCOMPARE(Form5->Punkty(), 2);
        QCOMPARE(picture(), QColor());
    }

    void modesShareTheWindow()
    {
        // A dictionary entry first.
        writeFile(QStringLiteral("kt_08/slownik.adb"),
                  content::THaslo{QStringLiteral("BAJT"), QStringLiteral("bajt.txt"), 0, {}}.write().value());
        writeFile(QStringLiteral("kt_08/bajt.txt"), "Osiem bitow.\r\n");
        writeQuiz(1);
        Form5->Start_Slownik();
        Form5->Startuj();
        openQuiz();
        QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\bajt.txt")); // the quiz leaves it
        QVERIFY(Form5->RichEdit1().text().isEmpty());

        // The dictionary's search and print buttons lie under the patch and the Dalej button.
        QCOMPARE(m_form.topmostAt(m_form.find("Label6")->geometry().center())->objectName(), QStringLiteral("Image11"));
        QVERIFY(m_form.topmostAt(m_form.find("Label5")->geometry().center()) != m_form.find("Label5"));
        m_form.clickAt("Label5");
        QVERIFY(m_guide->fakes.printer->calls.isEmpty());
        m_form.moveOver("Label5");
        QVERIFY(!m_form.shown("Image5"));

        // The back button leaves the quiz from a question, and takes the lines away.
        start();
        m_form.clickAt("Label4");
        QVERIFY(!Form5->isVisible());
        QVERIFY(!m_form.shown("Shape3"));
        QVERIFY(!m_form.shown("Shape4"));

        // The dictionary again, with every control of its own and none of the quiz.
        Form5->Start_Slownik();
        Form5->Startuj();
        for (const char* name : {"Label1", "StringGrid1", "Edit1", "Image7"})
            QVERIFY2(m_form.shown(QLatin1String(name)), name);
        for (const char* name : {"Label7", "Label10", "Image10", "Image11", "Image12", "Label8", "Image14", "Label9",
                                 "Shape2", "Image16", "Image17", "Label11", "Label15"})
            QVERIFY2(!m_form.shown(QLatin1String(name)), name);
        QCOMPARE(Form5->RichEdit1().text().trimmed(), QStringLiteral("Osiem bitow."));
        QVERIFY(errors().isEmpty());
    }

    void startAndDalejHighlights()
    {
        writeQuiz(2);
        openQuiz();
        m_form.moveOver("Label8");
        QVERIFY(m_form.shown("Image13"));
        Form5->Dzwiek(QStringLiteral("bep"));
        m_form.moveOver("Image12", {-58, 0}); // the START frame beside its lettering
        QVERIFY(!m_form.shown("Image13"));
        QVERIFY(!Form5->CuePlayed());
        start();
        m_form.moveOver("Label9");
        QVERIFY(m_form.shown("Image15"));
        m_form.moveOver("Image14", {-20, 20}); // the Dalej frame beside the disc
        QVERIFY(!m_form.shown("Image15"));
        QVERIFY(Form5->CuePlayed()); // START's cue; the Dalej frame leaves the latch alone
        // The bullets and ticks are no highlights: the background leaves them.
        tick(1);
        m_form.moveOver("Image1", {5, -275});
        QCOMPARE(ticks(), QList<int>{1});
        QVERIFY(m_form.shown("Image16"));
    }

    // The demo quiz from the window: every category asks its questions, each answerable and
    // with its picture, and all right answers earn the cup.
    void demoQuizRunsEveryCategory()
    {
        const QString demo = QStringLiteral(ZETRON_DEMO_DIR "/");
        if (!QFile::exists(demo + QStringLiteral("kt_08/peryf.adq")))
            QSKIP("the demo content is not written in this build");
        m_guide.reset();
        m_guide = std::make_unique<GuideFixture>(false, QStringList(), demo);
        m_form = WindowDriver(Form5);
        openQuiz();
        for (int category = 1; category <= 3; ++category) {
            tick(category);
            start();
            QVERIFY(Form5->Ostatnie_Pytanie() >= 14);
            while (!Form5->Wynik_Pokazany()) {
                QVERIFY(!text().isEmpty());
                QVERIFY(Form5->Dobra_Odp() >= 1 && Form5->Dobra_Odp() <= 3);
                QVERIFY(!answers().contains(QString()));
                tick(Form5->Dobra_Odp());
                next();
            }
            QVERIFY2(text().endsWith(QLatin1String(" SUPER!!")), qPrintable(text()));
            QVERIFY2(errors().isEmpty(), qPrintable(errors().join(' ')));
            next();
        }
    }
};

QTEST_MAIN(QuizTest)
#include "tst_quiz.moc"
