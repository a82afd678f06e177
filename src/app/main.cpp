// The guide's program entry.
#include "windows/Forms.h"
#include "CommandLine.h"
#include "DisplayConnection.h"
#include "Guide.h"
#include "files/ContentFolder.h"
#include "files/FileError.h"
#include "platform/Allocator.h"
#include "platform/FirstPaint.h"
#include "platform/Fonts.h"
#include "platform/SoundNotice.h"
#include "platform/Translations.h"
#include "platform/media/MediaEngine.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>

namespace {

// The name of the guide's desktop entry (packaging/pl.zetron.Zetron.desktop) and of its
// icon: desktops match the guide's windows with the entry by it.
const QString kDesktopId = QStringLiteral("pl.zetron.Zetron");

// Qt hands window titles to Xlib as UTF-8 bytes, and Xlib reads them in the C library's
// character set when it writes the old title property (WM_NAME) that X tools and task bars
// still read. Qt 6.4 leaves a "C" or missing locale (and one that is not installed) as it
// is, so there "Błąd!" would arrive as Latin-1 garbage: the character set is made UTF-8,
// as Qt itself assumes. Only LC_CTYPE changes, after Qt has read the environment.
void useUtf8CharacterSet()
{
    const char* codeset = nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") != 0 && std::strcmp(codeset, "utf8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The folder of the program file itself, whatever link it was started through: the
// application object that knows it does not exist yet.
QString programFolder(const char* argv0)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.exists() ? self.canonicalPath() : QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

// Whether a message box would reach a person: a desktop display that answers, and no
// platform that shows nothing (offscreen), where a modal box would wait for ever.
bool messageBoxCanBeSeen(const zetron::GuideCommandLine& line)
{
    const QString platform = !line.platform.isEmpty() ? line.platform : qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")) && !platform.startsWith(QLatin1String("wayland")))
        return false;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && line.display.isEmpty())
        return false;
    return zetron::unreachableDisplay(zetron::DisplayRequest::fromEnvironment(line.platform, line.display)).isEmpty();
}

void identifyApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("zetron"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZETRON_VERSION));
    QGuiApplication::setDesktopFileName(kDesktopId);
}

} // namespace

int main(int argc, char* argv[])
{
    zetron::limitAllocatorArenas();
    identifyApplication();

    // Read before the application object, which would want a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const zetron::GuideCommandLine line = zetron::parseGuideCommandLine(arguments);
    switch (line.action) {
    case zetron::GuideCommandLine::Action::Help:
        print(stdout, zetron::guideUsage());
        return 0;
    case zetron::GuideCommandLine::Action::Version:
        print(stdout, QStringLiteral("zetron %1\n").arg(QStringLiteral(ZETRON_VERSION)));
        return 0;
    case zetron::GuideCommandLine::Action::Misuse:
        print(stderr, QStringLiteral("zetron: %1\n").arg(line.problem) + zetron::guideUsage());
        return 2;
    case zetron::GuideCommandLine::Action::Run:
        break;
    }

    // The content lies beside the program file unless the command line or the environment
    // names another place. One that cannot be opened ends the run before any window.
    const QString self = programFolder(argv[0]);
    const QString location = zetron::guideContentLocation(line.content, qEnvironmentVariable("ZETRON_CONTENT"), self,
                                                          self + QStringLiteral("/" ZETRON_INSTALLED_CONTENT));
    std::shared_ptr<const zetron::ContentFolder> content;
    try {
        content = zetron::openContent(location);
    } catch (const zetron::FileError& error) {
        print(stderr, QStringLiteral("zetron: %1\n").arg(error.message()));
        if (messageBoxCanBeSeen(line)) {
            QApplication application(argc, argv);
            useUtf8CharacterSet();
            zetron::installQtTranslations();
            QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/pl.zetron.Zetron.svg")));
            QMessageBox box(QMessageBox::Critical, QStringLiteral("ZETRON"), error.message(), QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
        return 1;
    }

    // Without a display the application object would abort the program.
    const QString unreachable =
        zetron::unreachableDisplay(zetron::DisplayRequest::fromEnvironment(line.platform, line.display));
    if (!unreachable.isEmpty()) {
        print(stderr, QStringLiteral("zetron: %1\n").arg(unreachable));
        return 1;
    }

    QApplication application(argc, argv);
    useUtf8CharacterSet();
    // Qt's own texts (context menus, standard buttons) in Polish where they are installed.
    zetron::installQtTranslations();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/pl.zetron.Zetron.svg")));
    zetron::installFontSubstitutes();
    // Started from the desktop's menu, nobody reads standard error.
    zetron::sendSoundNoticeToDesktop();

    int status = 0;
    {
        zetron::Guide guide(zetron::systemServices(std::move(content)));
        guide.createWindows();
        zetron::Form1->showWindow();
        // What the start window does not need, once it is on the screen: the intro, which
        // its first item opens, made ready to show.
        zetron::afterFirstPaint([] { zetron::Form2->prepare(); });
        status = application.exec();
    }
    // The players went with their windows; their pipelines wind down while the application
    // still stands.
    zetron::media::drainRetired();
    return status;
}
