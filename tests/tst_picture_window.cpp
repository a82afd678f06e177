// The picture window: the pictures button of the chapter viewer, moving the picture with
// the arrow buttons and keys, the close button, and pictures that cannot be loaded.
#include "GuideFixture.h"
#include "Pointer.h"

#include "platform/Controls.h"
#include "platform/StringGrid.h"
#include "windows/Forms.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_6.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

template <typename Control = QWidget>
Control* control(QWidget* window, const char* name)
{
    auto* found = window->findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return found;
}

bool shown(const char* name)
{
    return !control(Form6, name)->isHidden();
}

QString title()
{
    return control<QLabel>(Form6, "Label1")->text();
}

const QImage& view()
{
    return control<Picture>(Form6, "Image10")->image();
}

// A picture whose every pixel tells where it lies: red and green are x and y modulo 251,
// blue is never 255, so no pixel of it is white.
QImage coordinatePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 251, y % 251, 60));
    }
    return picture;
}

// The view shows the picture with its top-left corner at (picX, picY) and white elsewhere.
QString viewMismatch(QSize size, int picX, int picY)
{
    const QImage& drawn = view();
    for (const QPoint at : {QPoint(0, 0), QPoint(594, 0), QPoint(0, 347), QPoint(594, 347), QPoint(297, 174)}) {
        const QPoint source = at - QPoint(picX, picY);
        const bool covered = QRect(QPoint(0, 0), size).contains(source);
        const QRgb expected = covered ? qRgb(source.x() % 251, source.y() % 251, 60) : qRgb(255, 255, 255);
        if (drawn.pixel(at) != expected)
            return QStringLiteral("view pixel %1,%2").arg(at.x()).arg(at.y());
    }
    return {};
}

} // namespace

class PictureWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuideFixture> m_guide;

    QString writePicture(const QString& name, QSize size)
    {
        QDir(m_guide->content.path()).mkpath(QStringLiteral("kt_09"));
        const QString file = m_guide->path(QStringLiteral("kt_09/") + name);
        if (!coordinatePicture(size).save(file, "BMP"))
            qFatal("cannot write %s", qPrintable(file));
        return QStringLiteral("kt_09\\") + name;
    }

    // The chapter viewer at a page with a picture, and the picture opened from it.
    void openViewerAt(void (TForm4::*start)(int), int page)
    {
        (Form4->*start)(0);
        if (page > 1)
            Form4->Ustaw(page - 2);
        Form4->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
    }

    void openPicture(QSize size)
    {
        Form6->P_start(writePicture(QStringLiteral("probe.bmp"), size), QStringLiteral("PRÓBA"));
        Form6->showWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form6));
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
    {
        QTest::simulateEvent(Form6->windowHandle(), true, key, modifiers, QString(), autoRepeat);
        if (!autoRepeat)
            QTest::simulateEvent(Form6->windowHandle(), false, key, modifiers, QString(), false);
    }

private slots:
    void init()
    {
        m_guide = std::make_unique<GuideFixture>();
        Form3->showWindow();
    }
    void cleanup() { m_guide.reset(); }

    // A sequence is a list of steps: "b" a button click, "d" a button double-click, "k" an
    // arrow key, "s" an arrow key with Shift held; then the direction L, U, R or D, and a
    // count of repetitions.
    void stepsMoveThePictureWithinItsLimits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QPoint>("position");

        QTest::newRow("595 x 348 cannot move") << QSize(595, 348)
            << QStringList{"bR1", "bD1", "bL1", "bU1", "kR1", "kD1"} << QPoint(0, 0);
        QTest::newRow("795 x 548: right edge at -200") << QSize(795, 548) << QStringList{"bR10"} << QPoint(-200, 0);
        QTest::newRow("795 x 548: further right refused") << QSize(795, 548) << QStringList{"bR14", "bD14"}
                                                           << QPoint(-200, -200);
        QTest::newRow("1200 x 900: the floors") << QSize(1200, 900) << QStringList{"bR30", "bD30"} << QPoint(-300, -280);
        QTest::newRow("1200 x 900: back to the start") << QSize(1200, 900)
            << QStringList{"bR30", "bD30", "bL30", "bU30"} << QPoint(0, 0);
        QTest::newRow("700 wide: six steps, the seventh refused") << QSize(700, 500) << QStringList{"bR9"}
                                                                  << QPoint(-120, 0);
        QTest::newRow("narrower and lower than the view") << QSize(500, 300)
            << QStringList{"bR1", "bL1", "bD1", "bU1", "kR1", "kD1"} << QPoint(0, 0);
        QTest::newRow("key then button: left of the start") << QSize(795, 548) << QStringList{"kR1", "bL1", "bL3", "kL1"}
                                                            << QPoint(10, 0);
        QTest::newRow("double-click moves 40") << QSize(1200, 900) << QStringList{"dR1", "dD1"} << QPoint(-40, -40);
        QTest::newRow("keys move 10, Shift is not looked at") << QSize(1200, 900) << QStringList{"kR3", "sD2", "kU1"}
                                                              << QPoint(-30, -10);
    }

    void stepsMoveThePictureWithinItsLimits()
    {
        QFETCH(QSize, size);
        QFETCH(QStringList, steps);
        QFETCH(QPoint, position);
        openPicture(size);
        const QMap<QChar, std::pair<const char*, Qt::Key>> directions = {
            {u'L', {"Label6", Qt::Key_Left}}, {u'U', {"Label3", Qt::Key_Up}},
            {u'R', {"Label4", Qt::Key_Right}}, {u'D', {"Label5", Qt::Key_Down}}};
        for (const QString& step : steps) {
            const auto [button, arrowKey] = directions.value(step[1]);
            for (int repeat = step.sliced(2).toInt(); repeat > 0; --repeat) {
                switch (step[0].unicode()) {
                case u'b': clickAt(Form6, control(Form6, button)); break;
                case u'd': doubleClickAt(Form6, control(Form6, button)); break;
                case u'k': key(arrowKey); break;
                case u's': key(arrowKey, Qt::ShiftModifier); break;
                }
            }
        }
        QCOMPARE(QPoint(Form6->PicX(), Form6->PicY()), position);
        const QString mismatch = viewMismatch(size, position.x(), position.y());
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QVERIFY(m_guide->fakes.errors->reports.isEmpty());
    }

    void heldArrowKeyRepeatsUntilTheEdge()
    {
        openPicture(QSize(795, 548));
        for (int repeat = 0; repeat < 30; ++repeat)
            key(Qt::Key_Right, {}, true);
        QTest::simulateEvent(Form6->windowHandle(), false, Qt::Key_Right, {}, QString(), false);
        QCOMPARE(Form6->PicX(), -200);
        key(Qt::Key_A);
        key(Qt::Key_Space);
        QCOMPARE(Form6->PicX(), -200);
        QCOMPARE(Form6->PicY(), 0);
    }

    void picturesButtonOpensThePagePicture_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::newRow("history") << "zacznij_his" << 18 << "amiga_wb.bmp" << "WORKBENCH";
        QTest::newRow("the same bitmap from the system chapter") << "zacznij_sys" << 3 << "amiga_wb.bmp"
                                                                  << "WORKBENCH - KOMPUTERY AMIGA";
        QTest::newRow("interior, first page") << "zacznij_wnetrze" << 1 << "pg_zasilanie.bmp"
                                              << "ZASILANIE PŁYTY GŁÓWNEJ";
    }

    void picturesButtonOpensThePagePicture()
    {
        QFETCH(QString, chapter);
        QFETCH(int, page);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        const QMap<QString, void (TForm4::*)(int)> starts = {{"zacznij_his", &TForm4::zacznij_his},
                                                             {"zacznij_sys", &TForm4::zacznij_sys},
                                                             {"zacznij_wnetrze", &TForm4::zacznij_wnetrze}};
        writePicture(file, QSize(900, 600));
        openViewerAt(starts.value(chapter), page);
        FakeMediaPlayer* film = m_guide->player(QStringLiteral("Form4.MediaPlayer1"));
        if (Form4->FilmOnPage() == 1)
            clickAt(Form4, control(Form4, "Label15"));
        moveTo(Form4, centreIn(Form4, control(Form4, "Label18")));
        QVERIFY(!control(Form4, "Image31")->isHidden());
        Form4->Dzwiek(QStringLiteral("listwa"));
        m_guide->fakes.journal.clear();

        clickAt(Form4, control(Form4, "Label18"));
        // The latch was set: the cue sounds because the button clears it first.
        QVERIFY(m_guide->fakes.journal.of(QStringLiteral("Form4.MediaPlayer2")).contains(QStringLiteral("open fx\\fx_l1.wav")));
        QVERIFY(Form4->CuePlayed());
        QCOMPARE(Form4->PicturePath(), QStringLiteral("kt_09\\") + file);
        QCOMPARE(Form4->PictureCaption(), caption);
        QVERIFY(control(Form4, "Image31")->isHidden());
        QVERIFY(QTest::qWaitForWindowExposed(Form6));
        QCOMPARE(title(), caption);
        QVERIFY(Form6->HoldsPicture());
        QCOMPARE(Form6->PicBitmap().size(), QSize(900, 600));
        QVERIFY(!Form4->isEnabled());
        QVERIFY(Form3->isEnabled());
        QVERIFY(shown("Image10"));
        QVERIFY(!shown("StringGrid1"));
        QVERIFY(!shown("Shape2"));
        QVERIFY(!shown("Label7"));
        if (Form4->FilmOnPage() == 1)
            QVERIFY(film->isPlaying()); // the film goes on
        QVERIFY(m_guide->fakes.errors->reports.isEmpty());
        if (page == 1)
            saveWindowPicture(Form6, QStringLiteral("picture-mode"));

        clickAt(Form6, control(Form6, "Label2"));
        QVERIFY(!Form6->isVisible());
        QVERIFY(Form4->isEnabled());
        QVERIFY(!Form6->HoldsPicture());
        QVERIFY(title().isEmpty());
        QVERIFY(!shown("Image10"));
        QCOMPARE(Form4->PictureCaption(), caption); // kept after the close
    }

    void arrowButtonsLightUpInPictureMode()
    {
        openPicture(QSize(800, 600));
        const QList<std::pair<const char*, const char*>> buttons = {
            {"Label2", "Image2"}, {"Label3", "Image3"}, {"Label4", "Image4"}, {"Label5", "Image5"}, {"Label6", "Image6"}};
        for (const auto& [spot, highlight] : buttons) {
            moveTo(Form6, centreIn(Form6, control(Form6, spot)));
            for (const auto& [otherSpot, other] : buttons)
                QCOMPARE(shown(other), other == highlight);
        }
        saveWindowPicture(Form6, QStringLiteral("picture-mode-hover"));
        moveTo(Form6, QPoint(300, 200)); // the picture
        for (const auto& [spot, highlight] : buttons)
            QVERIFY(!shown(highlight));
    }

    void newPictureIsDrawnOnAWhiteView()
    {
        openPicture(QSize(1200, 900));
        clickAt(Form6, control(Form6, "Label4"));
        clickAt(Form6, control(Form6, "Label2"));
        openPicture(QSize(500, 300));
        QCOMPARE(QPoint(Form6->PicX(), Form6->PicY()), QPoint(0, 0));
        QVERIFY(viewMismatch(QSize(500, 300), 0, 0).isEmpty());
        QCOMPARE(view().pixel(550, 320), qRgb(255, 255, 255));
    }

    void pictureThatCannotBeLoaded_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "Nie można otworzyć pliku „kt_09\\pg_zasilanie.bmp”.";
        QTest::newRow("not a bitmap") << QByteArray("GIF89a, not a bitmap at all")
                                      << "Plik „kt_09\\pg_zasilanie.bmp” jest uszkodzony.";
        // A header that asks for 60000 x 60000 pixels of 32 bits: far too large to allocate.
        QByteArray huge(54, '\0');
        huge[0] = 'B';
        huge[1] = 'M';
        qToLittleEndian<quint32>(54 + 16, huge.data() + 2);
        qToLittleEndian<quint32>(54, huge.data() + 10);
        qToLittleEndian<quint32>(40, huge.data() + 14);
        qToLittleEndian<qint32>(60000, huge.data() + 18);
        qToLittleEndian<qint32>(60000, huge.data() + 22);
        qToLittleEndian<quint16>(1, huge.data() + 26);
        qToLittleEndian<quint16>(32, huge.data() + 28);
        huge.append(16, '\x7f');
        QTest::newRow("too large to allocate") << huge << "Plik „kt_09\\pg_zasilanie.bmp” jest uszkodzony.";
    }

    void pictureThatCannotBeLoaded()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        if (!content.isEmpty()) {
            QDir(m_guide->content.path()).mkpath(QStringLiteral("kt_09"));
            QFile file(m_guide->path(QStringLiteral("kt_09/pg_zasilanie.bmp")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        openViewerAt(&TForm4::zacznij_wnetrze, 1);
        clickAt(Form4, control(Form4, "Label18"));

        QCOMPARE(m_guide->fakes.errors->reports, QStringList{message});
        QVERIFY(!Form6->isVisible());
        QVERIFY(!Form6->HoldsPicture());
        QVERIFY(title().isEmpty());
        QVERIFY(Form4->isEnabled());
        QVERIFY(Form4->isVisible());

        // The viewer goes on: the next page turn works.
        clickAt(Form4, control(Form4, "Label6"));
        QCOMPARE(Form4->PageIndex(), 1);
    }
};

QTEST_MAIN(PictureWindowTest)
#include "tst_picture_window.moc"
