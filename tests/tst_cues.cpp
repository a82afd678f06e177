// Sound cues: each window's table, the latch, one cue at a time per player.
#include "GuideFixture.h"

#include "windows/Forms.h"
#include "content/CueTables.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"

#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

enum class Caller { Form3, Form4, Form5, Form5Result };

void play(Caller caller, const QString& name)
{
    switch (caller) {
    case Caller::Form3: Form3->Dzwiek(name); break;
    case Caller::Form4: Form4->Dzwiek(name); break;
    case Caller::Form5: Form5->Dzwiek(name); break;
    case Caller::Form5Result: Form5->Dzwiek_N(name); break;
    }
}

QString playerOf(Caller caller)
{
    switch (caller) {
    case Caller::Form3: return QStringLiteral("Form3.MediaPlayer1");
    case Caller::Form4: return QStringLiteral("Form4.MediaPlayer2");
    case Caller::Form5: return QStringLiteral("Form5.MediaPlayer1");
    case Caller::Form5Result: return QStringLiteral("Form5.MediaPlayer2");
    }
    return {};
}

bool latchOf(Caller caller)
{
    switch (caller) {
    case Caller::Form3: return Form3->CuePlayed();
    case Caller::Form4: return Form4->CuePlayed();
    case Caller::Form5:
    case Caller::Form5Result: return Form5->CuePlayed();
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Caller)

class CuesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuideFixture> m_guide;

private slots:
    void init() { m_guide = std::make_unique<GuideFixture>(false); }
    void cleanup() { m_guide.reset(); }

    void eachWindowPlaysItsOwnFile_data()
    {
        QTest::addColumn<Caller>("caller");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file"); // empty: the player does not know the name
        QTest::newRow("menu listwa") << Caller::Form3 << "listwa" << "fx\\fx_l1.wav";
        QTest::newRow("menu swiatlo") << Caller::Form3 << "swiatlo" << "fx\\fx_k4.wav";
        QTest::newRow("viewer swiatlo") << Caller::Form4 << "swiatlo" << "fx\\fx_hg.wav";
        QTest::newRow("menu koniec") << Caller::Form3 << "koniec" << "fx\\sf_02.wav";
        QTest::newRow("viewer koniec") << Caller::Form4 << "koniec" << "fx\\koniec.wav";
        QTest::newRow("viewer k3") << Caller::Form4 << "k3" << "fx\\klaw_3.wav";
        QTest::newRow("menu k3 unknown") << Caller::Form3 << "k3" << "";
        QTest::newRow("dictionary plastik") << Caller::Form5 << "plastik" << "fx\\fx_p1.wav";
        QTest::newRow("dictionary wiwat") << Caller::Form5 << "wiwat" << "fx\\sf_04.wav";
        QTest::newRow("dictionary swiatlo unknown") << Caller::Form5 << "swiatlo" << "";
        QTest::newRow("result kraksa") << Caller::Form5Result << "kraksa" << "fx\\sf_01.wav";
        QTest::newRow("result wynik") << Caller::Form5Result << "wynik" << "fx\\sf_03.wav";
        QTest::newRow("result listwa unknown") << Caller::Form5Result << "listwa" << "";
        QTest::newRow("capital S matches nothing") << Caller::Form3 << "Swiatlo" << "";
        QTest::newRow("trailing space matches nothing") << Caller::Form4 << "listwa " << "";
    }

    void eachWindowPlaysItsOwnFile()
    {
        QFETCH(Caller, caller);
        QFETCH(QString, name);
        QFETCH(QString, file);
        play(caller, name);
        // A name the table does not know plays nothing: the player is closed instead.
        const QStringList expected = file.isEmpty()
            ? QStringList{playerOf(caller) + QStringLiteral(" close")}
            : QStringList{playerOf(caller) + QStringLiteral(" open ") + file, playerOf(caller) + QStringLiteral(" play")};
        QCOMPARE(m_guide->fakes.journal.entries, expected);
        // Dzwiek sets its window's latch whether or not the name was known; Dzwiek_N never does.
        QCOMPARE(latchOf(caller), caller != Caller::Form5Result);
    }

    void aNewCueCutsOffTheLastOfTheSamePlayerOnly()
    {
        Form3->Dzwiek(QStringLiteral("swiatlo"));
        Form5->Dzwiek_N(QStringLiteral("wiwat"));
        m_guide->fakes.journal.clear();
        Form3->Dzwiek(QStringLiteral("swiatlo"));
        QCOMPARE(m_guide->fakes.journal.entries,
                 (QStringList{QStringLiteral("Form3.MediaPlayer1 close"), QStringLiteral("Form3.MediaPlayer1 open fx\\fx_k4.wav"),
                              QStringLiteral("Form3.MediaPlayer1 play")}));
        QVERIFY(m_guide->player(QStringLiteral("Form5.MediaPlayer2"))->isPlaying());

        // An unknown name stops the cue still sounding and plays nothing.
        Form3->Dzwiek(QStringLiteral("nic"));
        QVERIFY(!m_guide->player(QStringLiteral("Form3.MediaPlayer1"))->isOpen());
        QVERIFY(m_guide->player(QStringLiteral("Form5.MediaPlayer2"))->isPlaying());
    }

    void theEndOfACueReleasesThePlayer()
    {
        Form4->Dzwiek(QStringLiteral("listwa"));
        FakeMediaPlayer* player = m_guide->player(QStringLiteral("Form4.MediaPlayer2"));
        QVERIFY(player->isOpen());
        player->finish();
        QVERIFY(!player->isOpen());
        QVERIFY(Form4->CuePlayed()); // the latch outlives the cue
    }

    void everyTableFileIsListedOnce()
    {
        const auto files = content::allCueFiles();
        QSet<QString> listed;
        for (const char* file : files)
            listed.insert(QString::fromLatin1(file));
        QCOMPARE(listed.size(), qsizetype(files.size()));
        const QStringList names{"butelka", "drewno", "bep", "klucz", "pyk", "woda", "metal", "listwa", "plastik",
                                "trzask", "swiatlo", "koniec", "k0", "k1", "k2", "k3", "k4", "k5", "wynik", "wiwat", "kraksa"};
        for (auto player : {content::CueTable::MainMenu, content::CueTable::Viewer, content::CueTable::Dictionary,
                             content::CueTable::QuizResult}) {
            for (const QString& name : names) {
                const QString file = content::cuePath(player, name);
                QVERIFY2(file.isEmpty() || listed.contains(file), qPrintable(file));
            }
        }
    }
};

QTEST_MAIN(CuesTest)
#include "tst_cues.moc"
