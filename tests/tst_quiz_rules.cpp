// The quiz's rules without its window: the order of the questions, what an answer scores, the
// verdict of each score band, and the way from the category choice to the result and back.
#include "content/QuizRound.h"

#include <QtTest>

#include <climits>
#include <numeric>

using namespace zetron::content;

namespace {

using Step = QuizRound::Step;

const QString kPoor = QStringLiteral(" Kiepsko. Lepiej zajrzyj do przewodnika jeszcze raz...");
const QString kWeak = QStringLiteral(" Bardzo słabo... Poczytaj jeszcze trochę...");
const QString kLittle = QStringLiteral(" Trochę mało... Spróbuj jeszcze raz!");
const QString kGood = QStringLiteral(" Świetnie! Całkiem niezły wynik!");
const QString kFull = QStringLiteral(" SUPER!!");

// A round begun over `questions` questions whose right answer is always 2, as the window
// begins it: START, then the first question shown.
QuizRound begun(qsizetype questions)
{
    QuizRound round;
    round.chooseCategory();
    round.start(questions);
    round.ask(2);
    return round;
}

// Dalej, and the next question shown when there is one.
QuizRound::Dalej dalej(QuizRound& round, qint32 nextDobra = 2)
{
    const QuizRound::Dalej step = round.next();
    if (step.step == Step::Question)
        round.ask(nextDobra);
    return step;
}

} // namespace

class QuizRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Every question of the file once, in file order, then the result, then the choice; the
    // Dalej sound on every step but the one to the result.
    void questionOrder_data()
    {
        QTest::addColumn<int>("questions");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("fifteen") << 15;
    }

    void questionOrder()
    {
        QFETCH(int, questions);
        QuizRound round = begun(questions);
        QCOMPARE(round.question(), 0);
        QCOMPARE(round.lastQuestion(), questions - 1);
        QCOMPARE(round.questionCount(), questions);
        QList<int> asked{round.question()};
        for (int i = 1; i < questions; ++i) {
            const QuizRound::Dalej step = dalej(round);
            QCOMPARE(step.step, Step::Question);
            QVERIFY(step.cue);
            QVERIFY(!round.resultShown());
            asked << round.question();
        }
        QList<int> expected(questions);
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(asked, expected);

        const QuizRound::Dalej toResult = dalej(round);
        QCOMPARE(toResult.step, Step::Result);
        QVERIFY(!toResult.cue);
        QVERIFY(round.resultShown());
        QCOMPARE(round.question(), questions);

        const QuizRound::Dalej back = dalej(round);
        QCOMPARE(back.step, Step::CategoryChoice);
        QVERIFY(!back.cue);
        QVERIFY(!round.resultShown());
        round.chooseCategory();
        QCOMPARE(round.next().step, Step::Nothing);
    }

    // Dalej does nothing where no question and no result is on show.
    void dalejOutsideARound_data()
    {
        QTest::addColumn<int>("situation");
        QTest::newRow("a new round, never started") << 0;
        QTest::newRow("the category choice") << 1;
        QTest::newRow("a round left at a question") << 2;
        QTest::newRow("a round over no questions") << 3;
    }

    void dalejOutsideARound()
    {
        QFETCH(int, situation);
        QuizRound round;
        if (situation >= 1)
            round.chooseCategory();
        if (situation == 2) {
            round = begun(3);
            round.tick(2);
            round.chooseCategory(); // the file went away during the round
        }
        if (situation == 3)
            round.start(0);
        const int score = round.score();
        const int question = round.question();
        const QuizRound::Dalej step = round.next();
        QCOMPARE(step.step, Step::Nothing);
        QVERIFY(!step.cue);
        QCOMPARE(round.score(), score);
        QCOMPARE(round.question(), question);
        QVERIFY(!round.resultShown());
    }

    void questionNumbersStopAtTheLargestInteger()
    {
        QuizRound round;
        round.start(qsizetype(INT_MAX) + 10);
        QCOMPARE(round.lastQuestion(), INT_MAX - 1);
        QCOMPARE(round.questionCount(), INT_MAX);
    }

    // One question: its Dobra, the options ticked before Dalej, the point it earns.
    void scoring_data()
    {
        QTest::addColumn<qint32>("dobra");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<int>("points");
        for (qint32 dobra = 1; dobra <= 3; ++dobra) {
            const int wrong = dobra % 3 + 1;
            QTest::addRow("dobra %d, right", dobra) << dobra << QList<int>{dobra} << 1;
            QTest::addRow("dobra %d, wrong", dobra) << dobra << QList<int>{wrong} << 0;
            QTest::addRow("dobra %d, not answered", dobra) << dobra << QList<int>{} << 0;
            QTest::addRow("dobra %d, right then wrong", dobra) << dobra << QList<int>{dobra, wrong} << 0;
            QTest::addRow("dobra %d, wrong then right", dobra) << dobra << QList<int>{wrong, dobra} << 1;
        }
        // A damaged Dobra makes a question no answer can earn a point on.
        QTest::newRow("dobra 0, not answered") << 0 << QList<int>{} << 0;
        QTest::newRow("dobra 0, each option") << 0 << QList<int>{1, 2, 3} << 0;
        QTest::newRow("dobra 4, option 3") << 4 << QList<int>{3} << 0;
        QTest::newRow("dobra -1, option 1") << -1 << QList<int>{1} << 0;
    }

    void scoring()
    {
        QFETCH(qint32, dobra);
        QFETCH(QList<int>, ticks);
        QFETCH(int, points);
        for (const int questions : {1, 2}) {
            QuizRound round;
            round.chooseCategory();
            round.start(questions);
            round.ask(dobra);
            QCOMPARE(round.rightAnswer(), dobra);
            for (const int option : ticks)
                round.tick(option);
            QCOMPARE(round.answer(), ticks.isEmpty() ? 0 : ticks.last());
            round.next();
            QCOMPARE(round.score(), points);
            QCOMPARE(round.category(), 1); // the answers leave the category alone
        }
    }

    // Each answer is scored once, against its own question only.
    void nothingCarriesOverToTheNextQuestion()
    {
        QuizRound round = begun(4);
        round.tick(2);
        QCOMPARE(dalej(round, 2).step, Step::Question);
        QCOMPARE(round.score(), 1);
        // The tick of the question before is gone, though it is this question's right answer.
        QCOMPARE(round.answer(), 0);
        QCOMPARE(dalej(round, 3).step, Step::Question);
        QCOMPARE(round.score(), 1);

        // Between Dalej and the question shown, no right answer is known.
        round.tick(3);
        QCOMPARE(round.next().step, Step::Question);
        QCOMPARE(round.score(), 2);
        QCOMPARE(round.rightAnswer(), 0);
        round.tick(2); // nothing right to compare with yet...
        round.ask(1);  // ...and the question's own Dobra decides
        QCOMPARE(dalej(round).step, Step::Result);
        QCOMPARE(round.score(), 2);

        // The last answer is not scored again on the way back.
        QCOMPARE(dalej(round).step, Step::CategoryChoice);
        QCOMPARE(round.score(), 2);
    }

    // The options choose the category until START, then answer; the choice after a round
    // keeps that round's count until the next START.
    void categoryChoice()
    {
        QuizRound round;
        round.chooseCategory();
        QCOMPARE(round.category(), 1);
        QVERIFY(!round.running());
        round.tick(3);
        QCOMPARE(round.category(), 3);
        QCOMPARE(round.answer(), 0);

        round.start(2);
        round.ask(3);
        QVERIFY(round.running());
        round.tick(1);
        QCOMPARE(round.category(), 3);
        QCOMPARE(round.answer(), 1);
        round.tick(3);
        dalej(round, 3);
        round.tick(3);
        dalej(round);
        QVERIFY(round.resultShown());
        QVERIFY(round.running());
        QCOMPARE(dalej(round).step, Step::CategoryChoice);

        round.chooseCategory();
        QCOMPARE(round.category(), 1);
        QCOMPARE(round.answer(), 0);
        QVERIFY(!round.running());
        QCOMPARE(round.score(), 2);
        QCOMPARE(round.question(), 2);
        QCOMPARE(round.rightAnswer(), 3);

        round.start(5);
        QCOMPARE(round.score(), 0);
        QCOMPARE(round.question(), 0);
        QCOMPARE(round.rightAnswer(), 0);
        QVERIFY(!round.resultShown());
    }

    // The score bands of the verdicts: up to a quarter of the questions (integer division),
    // up to a third, up to a half, short of all, all.
    void verdict_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("sentence");
        const QList<std::tuple<int, QStringList>> bands = {
            {1, {kPoor, kFull}},
            {2, {kPoor, kLittle, kFull}},
            {3, {kPoor, kWeak, kGood, kFull}},
            {4, {kPoor, kPoor, kLittle, kGood, kFull}},
            {15, {kPoor, kPoor, kPoor, kPoor, kWeak, kWeak, kLittle, kLittle, kGood, kGood, kGood, kGood, kGood, kGood,
                  kGood, kFull}},
        };
        for (const auto& [questions, verdicts] : bands) {
            for (int score = 0; score <= questions; ++score)
                QTest::addRow("%d of %d", score, questions) << questions << score << verdicts[score] << QString();
        }
        QTest::newRow("sentence, 1 of 1") << 1 << 1 << kFull << QStringLiteral("Otrzymujesz 1 punkt na 1 możliwy.");
        QTest::newRow("sentence, 3 of 4") << 4 << 3 << kGood << QStringLiteral("Otrzymujesz 3 punkty na 4 możliwe.");
        QTest::newRow("sentence, 0 of 15") << 15 << 0 << kPoor
                                           << QStringLiteral("Otrzymujesz 0 punktów na 15 możliwych.");
    }

    void verdict()
    {
        QFETCH(int, questions);
        QFETCH(int, score);
        QFETCH(QString, verdict);
        QFETCH(QString, sentence);
        QuizRound round = begun(questions);
        // The first `score` answers right; of the others, every second one wrong and the rest
        // not answered at all.
        for (int i = 0; i < questions; ++i) {
            if (i < score)
                round.tick(2);
            else if (i % 2 == 0)
                round.tick(1);
            dalej(round);
        }
        QVERIFY(round.resultShown());
        QCOMPARE(round.score(), score);
        const Verdict* chosen = round.verdict();
        QVERIFY(chosen);
        QCOMPARE(QString::fromUtf8(chosen->text), verdict);
        if (!sentence.isEmpty())
            QCOMPARE(round.resultSentence(), sentence);
    }
};

QTEST_APPLESS_MAIN(QuizRulesTest)
#include "tst_quiz_rules.moc"
