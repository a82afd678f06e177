// The desktop guide's rules against the table of cases that the web edition's rules are held
// to in the browsers as well (tests/web/rules-cases.json): the dictionary's search with its
// Windows-1250 fold, the quiz's order, scores and verdicts, the index's page number.
#include "content/DictionarySearch.h"
#include "content/QuizRound.h"
#include "content/Records.h"
#include "content/Windows1250.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace zetron::content;

namespace {

// The file is read and parsed again on each call, which keeps the tests free of shared state. One
// that cannot be opened ends the run at once, since the data functions could build no rows without
// it.
QJsonObject cases()
{
    QFile file(QStringLiteral(ZETRON_WEB_RULE_CASES));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", ZETRON_WEB_RULE_CASES);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Turns a step into the word the JSON table uses, so the strings here must match that file
// exactly. The return after the switch gives a null string for a value outside the enumeration.
QString stepName(QuizRound::Step step)
{
    switch (step) {
    case QuizRound::Step::Nothing: return QStringLiteral("nothing");
    case QuizRound::Step::Question: return QStringLiteral("question");
    case QuizRound::Step::Result: return QStringLiteral("result");
    case QuizRound::Step::CategoryChoice: return QStringLiteral("categoryChoice");
    }
    return {};
}

} // namespace

// Each rule has a data function that turns one JSON table into rows and a test that runs the
// guide's own code on them. A new case is added in the JSON file and needs no change here.
class TestWebRules : public QObject {
    Q_OBJECT
private slots:
    void search_data();
    void search();
    void round_data();
    void round();
    void verdict_data();
    void verdict();
    void indexPage_data();
    void indexPage();
};

void TestWebRules::search_data()
{
    QTest::addColumn<QString>("text");
    // `found` is the zero-based position among the headwords, with -1 for a search that finds
    // nothing.
    QTest::addColumn<int>("found");
    const QJsonArray searches = cases()[u"dictionary"][u"searches"].toArray();
    for (const QJsonValue& row : searches) {
        const QString text = row[u"text"].toString();
        QTest::newRow(qPrintable(QStringLiteral("„%1”").arg(text))) << text << row[u"found"].toInt();
    }
}

// The first headword in file order whose folded bytes begin with the folded search text.
void TestWebRules::search()
{
    QFETCH(QString, text);
    QFETCH(int, found);
    int first = -1;
    const std::optional<QByteArray> key = searchKey(text);
    const QJsonArray headwords = cases()[u"dictionary"][u"headwords"].toArray();
    // A text for which searchKey returns no key skips the loop and leaves -1. Otherwise the loop
    // ends at the first match, so among several fitting headwords the earliest one counts.
    for (qsizetype i = 0; key && i < headwords.size() && first < 0; ++i) {
        const std::optional<QByteArray> bytes = encodeWindows1250(headwords[i].toString());
        QVERIFY2(bytes, "every headword of the cases is Windows-1250 text");
        if (headwordMatches(*bytes, *key))
            first = int(i);
    }
    QCOMPARE(first, found);
}

void TestWebRules::round_data()
{
    // The whole JSON object travels in one column because rounds differ in their number of
    // questions and ticks.
    QTest::addColumn<QJsonObject>("row");
    const QJsonArray rounds = cases()[u"quiz"][u"rounds"].toArray();
    for (qsizetype i = 0; i < rounds.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("round %1").arg(i))) << rounds[i].toObject();
}

// A round as the window plays it: the choice, START, each question asked and ticked (the last
// tick counts), Dalej after each, then Dalej back to the choice.
void TestWebRules::round()
{
    QFETCH(QJsonObject, row);
    const QJsonArray dobra = row[u"dobra"].toArray();
    const QJsonArray ticks = row[u"ticks"].toArray();
    QuizRound round;
    round.chooseCategory();
    // Without a category ticked, Dalej must do nothing. The same tick() serves both stages: here
    // it picks category 2, and after start() it records an answer.
    QCOMPARE(stepName(round.next().step), QStringLiteral("nothing"));
    round.tick(2);
    QCOMPARE(round.category(), 2);
    round.start(dobra.size());
    // `ticks`, `steps` and `cues` are read at the same index as `dobra`, so a row needs an entry
    // in each of them for each question. An empty list of ticks plays a question left unanswered.
    for (qsizetype q = 0; q < dobra.size(); ++q) {
        QCOMPARE(round.question(), int(q));
        round.ask(dobra[q].toInt());
        for (const QJsonValue& tick : ticks[q].toArray())
            round.tick(tick.toInt());
        const QuizRound::Dalej step = round.next();
        QCOMPARE(stepName(step.step), row[u"steps"][q].toString());
        QCOMPARE(step.cue, row[u"cues"][q].toBool());
    }
    QCOMPARE(round.score(), row[u"score"].toInt());
    QCOMPARE(round.resultSentence(), row[u"sentence"].toString());
    // verdict() is tested before it is dereferenced on the next line, as a round can have none.
    QVERIFY(round.verdict());
    QCOMPARE(QString::fromLatin1(round.verdict()->picture), row[u"verdict"].toString());
    QCOMPARE(stepName(round.next().step), QStringLiteral("categoryChoice"));
}

void TestWebRules::verdict_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("questions");
    // Picture and text stay QJsonValue because a null picture means that no verdict is expected,
    // which a conversion to QString would blur into an empty string.
    QTest::addColumn<QJsonValue>("picture");
    QTest::addColumn<QJsonValue>("text");
    for (const QJsonValue& row : cases()[u"quiz"][u"verdicts"].toArray()) {
        QTest::newRow(qPrintable(QStringLiteral("%1 of %2").arg(row[u"score"].toInt()).arg(row[u"questions"].toInt())))
            << row[u"score"].toInt() << row[u"questions"].toInt() << row[u"picture"] << row[u"text"];
    }
}

void TestWebRules::verdict()
{
    QFETCH(int, score);
    QFETCH(int, questions);
    QFETCH(QJsonValue, picture);
    QFETCH(QJsonValue, text);
    const Verdict* verdict = verdictFor(score, questions);
    if (picture.isNull()) {
        QVERIFY(!verdict);
        return;
    }
    QVERIFY(verdict);
    QCOMPARE(QString::fromLatin1(verdict->picture), picture.toString());
    QCOMPARE(QString::fromUtf8(verdict->text), text.toString());
    // These sentences have their own scores and do not depend on the current row. The whole table
    // is checked again for each row that has a verdict.
    for (const QJsonValue& row : cases()[u"quiz"][u"sentences"].toArray())
        QCOMPARE(resultSentence(row[u"score"].toInt(), row[u"questions"].toInt()), row[u"sentence"].toString());
}

void TestWebRules::indexPage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QJsonObject>("row");
    for (const QJsonValue& row : cases()[u"indexPages"].toArray())
        QTest::newRow(qPrintable(QStringLiteral("„%1”").arg(row[u"text"].toString()))) << row[u"text"].toString()
                                                                                      << row.toObject();
}

void TestWebRules::indexPage()
{
    QFETCH(QString, text);
    QFETCH(QJsonObject, row);
    TIndexRecord record;
    record.Page = text;
    const IndexPage page = record.pageNumber();
    // The last branch takes whatever is not one of the three problems named before it, so a
    // further enumerator would be reported as "tooLarge" until it is given a branch.
    const QString problem = page.problem == IndexPage::Problem::None       ? QString()
                            : page.problem == IndexPage::Problem::NoDigits ? QStringLiteral("noDigits")
                            : page.problem == IndexPage::Problem::Negative ? QStringLiteral("negative")
                                                                           : QStringLiteral("tooLarge");
    // A row without a "problem" entry reads as a null string, which compares equal to the empty
    // one used for no problem. The page number is compared only in that case.
    QCOMPARE(problem, row[u"problem"].toString());
    if (problem.isEmpty())
        QCOMPARE(page.page, row[u"page"].toInt());
}

// These rules need no window, so the macro creates just a QCoreApplication and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestWebRules)
#include "tst_web_rules.moc"
