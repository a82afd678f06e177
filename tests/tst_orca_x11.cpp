// The built guide as a blind person uses it: driven by keys alone while Orca, the screen
// reader people really use, speaks it, judged by what Orca speaks (orca/orca_walk.py walks
// the guide and says what it checks).
#include "VirtualDisplay.h"

#include <QProcess>
#include <QtTest>

using namespace zetron::testing;

class OrcaX11Test : public QObject {
    Q_OBJECT

private slots:
    void orcaSpeaksEveryStepOfAWalkThroughTheGuide()
    {
        const QString missing = VirtualDisplay::missingTool(
            {QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("dbus-run-session"), QStringLiteral("orca"),
             QStringLiteral("speech-dispatcher"), QStringLiteral("openbox"), QStringLiteral("pulseaudio")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        VirtualDisplay display;
        const QString problem = display.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        QProcess walk;
        display.startInOwnSession(walk, QStringLiteral(ZETRON_ORCA_WALK),
                                  {QStringLiteral(ZETRON_PROGRAM), QStringLiteral(ZETRON_CONTENT_TOOL)});
        QVERIFY2(walk.waitForStarted(10000), qPrintable(walk.errorString()));
        const bool finished = walk.waitForFinished(360000);
        if (!finished) {
            walk.kill();
            walk.waitForFinished(10000);
        }
        const QString transcript = QString::fromUtf8(walk.readAll());
        qInfo().noquote() << transcript;
        QVERIFY2(finished, "the walk did not finish in six minutes");
        QVERIFY2(walk.exitCode() == 0 && transcript.contains(QLatin1String("\nPASS")), qPrintable(transcript.right(2000)));
    }
};

QTEST_MAIN(OrcaX11Test)
#include "tst_orca_x11.moc"
