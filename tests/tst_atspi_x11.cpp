// The built guide read through the real accessibility bus, as a screen reader reads it: a
// private D-Bus session with the AT-SPI registry on a virtual X display, and a reader written
// with the AT-SPI client library (atspi/guide_tree.py says what it checks).
#include "VirtualDisplay.h"

#include <QProcess>
#include <QtTest>

using namespace zetron::testing;

class AtspiX11Test : public QObject {
    Q_OBJECT

private slots:
    void aScreenReaderFindsTheButtonsPressesThemAndReadsThePage()
    {
        const QString missing = VirtualDisplay::missingTool(
            {QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("dbus-run-session")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        VirtualDisplay display;
        const QString problem = display.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        // Qt's bridge to the bus is on for this session even without a desktop that asks for it.
        QProcessEnvironment accessible;
        accessible.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        QProcess reader;
        display.startInOwnSession(reader, QStringLiteral(ZETRON_ATSPI_READER),
                                  {QStringLiteral(ZETRON_PROGRAM), QStringLiteral(ZETRON_CONTENT_TOOL)}, accessible);
        QVERIFY2(reader.waitForStarted(10000), qPrintable(reader.errorString()));
        QVERIFY2(reader.waitForFinished(120000), "the reader did not finish in two minutes");
        const QString output = QString::fromUtf8(reader.readAll());
        qInfo().noquote() << output;
        QVERIFY2(reader.exitCode() == 0 && output.contains(QLatin1String("PASS")), qPrintable(output));
    }
};

QTEST_MAIN(AtspiX11Test)
#include "tst_atspi_x11.moc"
