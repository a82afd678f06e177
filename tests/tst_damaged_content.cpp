// Damaged content: for every kind of file the guide reads, missing, empty, cut short or
// filled with random bytes, each window action that reads it ends in the general error report
// naming the file, in the window's own message, or in silence where nothing is lost; and
// afterwards no window is left stuck or disabled: the main menu opens a chapter as ever.
#include "GuideFixture.h"
#include "PageImages.h"
#include "Pointer.h"
#include "demo/AviWriter.h"

#include "content/Records.h"
#include "platform/StringGrid.h"
#include "windows/Forms.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"
#include "windows/zoz_6.h"

#include <QBuffer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QRandomGenerator>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

enum class Kind {
    PageText,
    Illustration,
    TextTwin,
    Film,
    Cue,
    ExtraPicture,
    Dictionary,
    Definition,
    EntryPicture,
    QuestionFile,
    QuestionPicture,
    VerdictPicture,
    Index,
};

enum class Damage { Missing, Empty, CutShort, RandomBytes };

struct KindInfo {
    Kind kind;
    const char* name;
    const char* file;          // the file of the fixture that is damaged, as the guide names it
    const char* realPlayer;    // the media player that reads it, when one does; else nullptr
};

// Page 1 of the interior chapter has a film and an extra picture; the dictionary's first
// entry has a picture, and so has the first question.
const KindInfo kKinds[] = {
    {Kind::PageText, "page text", "kt_02\\txt_1.rtf", nullptr},
    {Kind::Illustration, "illustration", "kt_02\\ilus_1.bmp", nullptr},
    {Kind::TextTwin, "text for printing", "kt_02\\txt_1.txt", nullptr},
    {Kind::Film, "film", "mov\\pg_wstep.avi", "Form4.MediaPlayer1"},
    {Kind::Cue, "cue", "fx\\fx_l1.wav", "Form4.MediaPlayer2"},
    {Kind::ExtraPicture, "extra picture", "kt_09\\pg_zasilanie.bmp", nullptr},
    {Kind::Dictionary, "dictionary", "kt_08\\slownik.adb", nullptr},
    {Kind::Definition, "definition", "kt_08\\abak.txt", nullptr},
    {Kind::EntryPicture, "entry picture", "kt_08\\abak.bmp", nullptr},
    {Kind::QuestionFile, "question file", "kt_08\\peryf.adq", nullptr},
    {Kind::QuestionPicture, "question picture", "kt_08\\pyt.bmp", nullptr},
    {Kind::VerdictPicture, "verdict picture", "kt_08\\puchar.bmp", nullptr},
    {Kind::Index, "index", "kt_08\\indeks.adb", nullptr},
};

const char* const kDamageNames[] = {"missing", "empty", "cut short", "random bytes"};

QByteArray bitmap(QSize size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return encodedImage(picture, "BMP");
}

QByteArray windows1250(const QString& text)
{
    return QStringEncoder("windows-1250").encode(text);
}

template <typename Record>
QByteArray records(const QList<Record>& list)
{
    QByteArray bytes;
    for (const Record& record : list)
        bytes += record.write().value();
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Damage)

class DamagedContentTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuideFixture> m_guide;
    QString m_file;      // the damaged file, as the guide names it
    Damage m_damage = Damage::Missing;

    QString path(const QString& file) const { return m_guide->path(QString(file).replace(u'\\', u'/')); }

    // Everything a window reads besides the chapters that GuideFixture writes.
    void writeContent() const
    {
        demo::AviFilm film;
        film.width = 64;
        film.height = 48;
        QByteArray frame;
        {
            QBuffer buffer(&frame);
            buffer.open(QIODevice::WriteOnly);
            QImage(64, 48, QImage::Format_RGB32).save(&buffer, "JPG");
        }
        film.frames = {frame, frame, frame};
        film.audio = demo::PcmSamples(2205, 0);
        m_guide->writeFile(QStringLiteral("mov/pg_wstep.avi"), demo::aviFileBytes(film));
        m_guide->writeFile(QStringLiteral("fx/fx_l1.wav"), demo::wavFileBytes(demo::PcmSamples(2205, 300)));
        m_guide->writeFile(QStringLiteral("kt_09/pg_zasilanie.bmp"), bitmap({300, 200}, Qt::darkCyan));

        using content::THaslo;
        m_guide->writeFile(QStringLiteral("kt_08/slownik.adb"),
                           records<THaslo>({{QStringLiteral("abak"), QStringLiteral("abak.txt"), 1, QStringLiteral("abak.bmp")},
                                            {QStringLiteral("bajt"), QStringLiteral("bajt.txt"), 0, {}}}));
        m_guide->writeFile(QStringLiteral("kt_08/abak.txt"),
                           windows1250(QStringLiteral("Abak – liczydło starożytnych.\r\nPierwsze narzędzie do liczenia.\r\n")));
        m_guide->writeFile(QStringLiteral("kt_08/bajt.txt"), windows1250(QStringLiteral("Bajt – osiem bitów.\r\n")));
        m_guide->writeFile(QStringLiteral("kt_08/abak.bmp"), bitmap({120, 90}, Qt::darkYellow));

        using content::TPytanie;
        m_guide->writeFile(QStringLiteral("kt_08/peryf.adq"),
                           records<TPytanie>({{QStringLiteral("Co widać?"), 1, QStringLiteral("pyt.bmp"), QStringLiteral("mysz"),
                                               QStringLiteral("klawiatura"), QStringLiteral("monitor"), 1},
                                              {QStringLiteral("Ile bitów ma bajt?"), 0, {}, QStringLiteral("4"),
                                               QStringLiteral("8"), QStringLiteral("16"), 2}}));
        m_guide->writeFile(QStringLiteral("kt_08/pyt.bmp"), bitmap({100, 80}, Qt::darkGreen));
        for (const char* verdict : {"strz_zi", "strz_ni", "strz_cz", "puchar"})
            m_guide->writeFile(QStringLiteral("kt_08/%1.bmp").arg(QLatin1String(verdict)), bitmap({150, 120}, Qt::darkRed));

        using content::TIndexRecord;
        m_guide->writeFile(QStringLiteral("kt_08/indeks.adb"),
                           records<TIndexRecord>({{QStringLiteral("płyta główna"), QStringLiteral("Wnętrze PC"), QStringLiteral("1")},
                                                  {QStringLiteral("mysz"), QStringLiteral("Klawiatura i mysz"), QStringLiteral("2")}}));
    }

    void spoil(Kind kind) const
    {
        const QString file = path(m_file);
        QFile target(file);
        QVERIFY(target.open(QIODevice::ReadOnly));
        const QByteArray whole = target.readAll();
        target.close();
        switch (m_damage) {
        case Damage::Missing:
            QVERIFY(QFile::remove(file));
            return;
        case Damage::Empty:
            m_guide->writeFile(QString(m_file).replace(u'\\', u'/'), {});
            return;
        case Damage::CutShort:
            // Two thirds: a record file keeps one whole record and part of the next.
            m_guide->writeFile(QString(m_file).replace(u'\\', u'/'), whole.first(whole.size() * 2 / 3));
            return;
        case Damage::RandomBytes: {
            QRandomGenerator random(quint32(kind) * 7919 + 17);
            QByteArray noise(whole.size(), Qt::Uninitialized);
            for (char& byte : noise)
                byte = char(random.bounded(256));
            m_guide->writeFile(QString(m_file).replace(u'\\', u'/'), noise);
            return;
        }
        }
    }

    // ---- what an action may end in ----

    QStringList takeReports() const { return std::exchange(m_guide->fakes.errors->reports, {}); }
    // The window's own messages; the print confirmation, which every print asks, aside.
    QStringList takeMessages() const
    {
        QStringList texts;
        for (const MessageRecord& message : std::exchange(m_guide->fakes.messages->shown, {})) {
            if (message.caption != u"Wydruk tekstu")
                texts << message.text;
        }
        return texts;
    }

    void expectReportNaming(const QString& file, const char* action) const
    {
        const QStringList reports = takeReports();
        QVERIFY2(reports.size() == 1 && reports.first().contains(file),
                 qPrintable(QStringLiteral("%1: expected one report naming %2, got: %3")
                                .arg(QLatin1String(action), file, reports.join(u'|'))));
        QVERIFY2(takeMessages().isEmpty(), action);
    }

    void expectSilence(const char* action) const
    {
        const QStringList reports = takeReports();
        const QStringList messages = takeMessages();
        QVERIFY2(reports.isEmpty() && messages.isEmpty(),
                 qPrintable(QStringLiteral("%1: expected silence, got: %2").arg(QLatin1String(action), (reports + messages).join(u'|'))));
    }

    void expectMessage(const QString& part, const char* action) const
    {
        const QStringList messages = takeMessages();
        QVERIFY2(messages.size() == 1 && messages.first().contains(part),
                 qPrintable(QStringLiteral("%1: expected a message with „%2”, got: %3").arg(QLatin1String(action), part, messages.join(u'|'))));
        QVERIFY2(takeReports().isEmpty(), action);
    }

    // Reported when the damage loses what the action reads; silent otherwise.
    void expectReportWhen(bool lost, const char* action) const
    {
        if (lost)
            expectReportNaming(m_file, action);
        else
            expectSilence(action);
    }

    // ---- the actions, by kind ----

    void openMenu() const
    {
        Form3->Start_2();
        Form3->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
    }

    void click(QWidget* window, const char* control) const { clickOn(controlOf(window, QLatin1String(control))); }

    // The interior chapter from the main menu.
    void openInterior() const { click(Form3, "Label5"); }

    void openIndexAndJump(int row) const
    {
        click(Form3, "Label14");
        if (!Form6->isVisible())
            return;
        auto* grid = controlOf<StringGrid>(Form6, QStringLiteral("StringGrid1"));
        if (grid->rowCount() <= row) {
            // Nothing to jump to: a double-click on the header does nothing.
            const QRect header = grid->horizontalHeader()->geometry();
            doubleClickAt(Form6, grid->mapTo(Form6, header.center()));
            return;
        }
        grid->setCurrentCell(1, row);
        const QRect cell = grid->visualRect(grid->currentIndex());
        doubleClickAt(Form6, grid->viewport()->mapTo(Form6, cell.center()));
    }

    void chapterPage(Kind kind) const
    {
        openInterior();
        const bool unreadable = kind == Kind::Illustration || m_damage == Damage::Missing;
        expectReportWhen(unreadable, "chapter start");
        // A chapter that could not start is not shown; one that did shows page 1.
        QCOMPARE(Form4->isVisible(), !unreadable);
        if (Form4->isVisible())
            click(Form4, "Label3");
        openIndexAndJump(1);
        expectReportWhen(unreadable, "index jump");
        // A jump that failed leaves the index open; its close button leads back.
        QCOMPARE(Form6->isVisible(), unreadable);
    }

    void printPage() const
    {
        openInterior();
        expectSilence("chapter start");
        click(Form4, "Label5");
        expectReportWhen(m_damage == Damage::Missing, "print");
        QCOMPARE(m_guide->fakes.printer->openDocuments, 0);
    }

    // A film or a cue that cannot be played is the media service's to swallow: the viewer
    // goes on as if it had played.
    void playMedia(Kind kind) const
    {
        openInterior();
        if (kind == Kind::Film)
            click(Form4, "Label15");
        else
            click(Form4, "Label6");
        QTest::qWait(1500);
        click(Form4, "Label6");
        QTest::qWait(500);
        expectSilence(kind == Kind::Film ? "film" : "cue");
        QVERIFY(Form4->isEnabled());
        QCOMPARE(Form4->PageIndex(), kind == Kind::Film ? 1 : 2);
    }

    void openExtraPicture() const
    {
        openInterior();
        expectSilence("chapter start");
        click(Form4, "Label18");
        expectReportNaming(m_file, "pictures button");
        QVERIFY(!Form6->isVisible());
        QVERIFY(Form4->isEnabled());
    }

    void openDictionary() const { click(Form3, "Label11"); }

    void dictionary() const
    {
        openDictionary();
        switch (m_damage) {
        case Damage::Missing:
            expectMessage(QStringLiteral("Plik słownika prawdopodobnie nie istnieje"), "dictionary");
            break;
        case Damage::Empty:
        case Damage::CutShort:
            expectSilence("dictionary");
            break;
        case Damage::RandomBytes: {
            // Its first record names a definition no one wrote.
            const QStringList reports = takeReports();
            QVERIFY2(reports.size() == 1 && reports.first().contains(QLatin1String("kt_08\\")), qPrintable(reports.join(u'|')));
            break;
        }
        }
        QVERIFY(Form5->isVisible());
    }

    void definition() const
    {
        openDictionary();
        expectReportWhen(m_damage == Damage::Missing, "dictionary");
        click(Form5, "Label5");
        expectReportWhen(m_damage == Damage::Missing, "print");
        QCOMPARE(m_guide->fakes.printer->openDocuments, 0);
    }

    void entryPicture() const
    {
        openDictionary();
        expectReportNaming(m_file, "dictionary");
        QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\abak.txt"));
    }

    void startQuiz() const
    {
        click(Form3, "Label12");
        click(Form5, "Label8");
    }

    void answer(int option) const
    {
        click(Form5, QStringLiteral("Label%1").arg(10 + option).toLatin1().constData());
        click(Form5, "Label9");
    }

    void questionFile() const
    {
        // Noise names a picture no one drew wherever its flag byte happens to say so.
        int namedPictures = 0;
        if (m_damage == Damage::RandomBytes) {
            QFile file(path(m_file));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray noise = file.readAll();
            for (qsizetype at = 0; at + content::TPytanie::kSize <= noise.size(); at += content::TPytanie::kSize)
                namedPictures += content::TPytanie::read(noise.sliced(at, content::TPytanie::kSize)).value().hasPicture();
        }
        startQuiz();
        if (m_damage == Damage::Missing || m_damage == Damage::Empty) {
            // Refused before anything changes: the category choice stays, START with it.
            expectReportNaming(m_file, "START");
            QVERIFY(!Form5->Quiz_Trwa());
            QVERIFY(shown(controlOf(Form5, QStringLiteral("Label8"))));
            return;
        }
        // What is left of the file is asked to the end: one whole question of a file cut short.
        QVERIFY(Form5->Quiz_Trwa());
        while (!Form5->Wynik_Pokazany())
            answer(1);
        const QStringList reports = takeReports();
        QVERIFY2(reports.size() == namedPictures, qPrintable(reports.join(u'|')));
        for (const QString& report : reports)
            QVERIFY2(report.contains(QLatin1String("kt_08\\")), qPrintable(report));
        expectSilence("result");
        click(Form5, "Label9");
        QVERIFY(!Form5->Quiz_Trwa());
    }

    void questionPicture() const
    {
        startQuiz();
        expectReportNaming(m_file, "START");
        // The question is on show and can be answered.
        QVERIFY(Form5->Quiz_Trwa());
        QCOMPARE(controlOf<QLabel>(Form5, QStringLiteral("Label10"))->text(), QStringLiteral("Co widać?"));
        answer(1);
        expectSilence("Dalej");
        QCOMPARE(Form5->Nr_Pytania(), 1);
    }

    void verdictPicture() const
    {
        startQuiz();
        expectSilence("START");
        answer(1);
        answer(2);
        expectReportNaming(m_file, "result");
        QVERIFY(Form5->Wynik_Pokazany());
        click(Form5, "Label9");
        QVERIFY(!Form5->Quiz_Trwa());
        expectSilence("Dalej");
    }

    void index() const
    {
        openIndexAndJump(1);
        switch (m_damage) {
        case Damage::Missing:
            expectReportNaming(m_file, "index");
            QVERIFY(!Form6->isVisible());
            QVERIFY(Form3->isEnabled());
            return;
        case Damage::Empty:
            expectSilence("index");
            QVERIFY(Form6->isVisible());
            return;
        case Damage::CutShort:
            expectSilence("index jump");
            QVERIFY(Form4->isVisible());
            QCOMPARE(Form4->ChapterFolder(), QStringLiteral("kt_02\\"));
            return;
        case Damage::RandomBytes:
            // Its records name no chapter: the jump refuses with the window's own message.
            expectMessage(QStringLiteral("indeksu"), "index jump");
            QVERIFY(Form6->isVisible());
            return;
        }
    }

    // Back to the main menu from whatever is on show, which must then work as ever.
    void nothingIsStuck() const
    {
        if (Form6->isVisible())
            click(Form6, "Label2");
        if (Form5->isVisible())
            click(Form5, "Label4");
        if (Form4->isVisible())
            click(Form4, "Label3");
        QVERIFY(Form3->isVisible());
        QVERIFY(Form3->isEnabled());
        QVERIFY(Form4->isEnabled());
        click(Form3, "Label4");
        QVERIFY(Form4->isVisible());
        QCOMPARE(Form4->ChapterFolder(), QStringLiteral("kt_01\\"));
        click(Form4, "Label6");
        QCOMPARE(Form4->PageIndex(), 1);
        expectSilence("another chapter");
    }

private slots:
    void everyKindOfFileEveryDamage_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Damage>("damage");
        for (const KindInfo& info : kKinds) {
            for (int damage = 0; damage < 4; ++damage)
                QTest::addRow("%s, %s", info.name, kDamageNames[damage]) << info.kind << Damage(damage);
        }
    }

    void everyKindOfFileEveryDamage()
    {
        QFETCH(Kind, kind);
        QFETCH(Damage, damage);
        const KindInfo& info = kKinds[int(kind)];
        m_guide = std::make_unique<GuideFixture>(
            true, info.realPlayer ? QStringList{QLatin1String(info.realPlayer)} : QStringList{});
        writeContent();
        m_file = QLatin1String(info.file);
        m_damage = damage;
        spoil(kind);
        openMenu();

        switch (kind) {
        case Kind::PageText:
        case Kind::Illustration: chapterPage(kind); break;
        case Kind::TextTwin: printPage(); break;
        case Kind::Film:
        case Kind::Cue: playMedia(kind); break;
        case Kind::ExtraPicture: openExtraPicture(); break;
        case Kind::Dictionary: dictionary(); break;
        case Kind::Definition: definition(); break;
        case Kind::EntryPicture: entryPicture(); break;
        case Kind::QuestionFile: questionFile(); break;
        case Kind::QuestionPicture: questionPicture(); break;
        case Kind::VerdictPicture: verdictPicture(); break;
        case Kind::Index: index(); break;
        }
        if (QTest::currentTestFailed())
            return;
        nothingIsStuck();
        m_guide.reset();
    }

    void cleanup() { m_guide.reset(); }
};

QTEST_MAIN(DamagedContentTest)
#include "tst_damaged_content.moc"
