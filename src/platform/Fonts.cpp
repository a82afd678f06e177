#include "platform/Fonts.h"

#include <QStringList>

#include <mutex>

namespace zetron {

namespace {

struct Substitute {
    const char* family;
    const char* faces; // comma-separated, best first
};

// Liberation Sans, Serif and Mono have the widths of Arial, Times New Roman and Courier
// New, so text breaks into lines where its authors saw it break.
constexpr Substitute kSubstitutes[] = {
    {"Arial", "Liberation Sans,DejaVu Sans"},
    {"Arial CE", "Liberation Sans,DejaVu Sans"},
    {"Helvetica", "Liberation Sans,DejaVu Sans"},
    {"MS Sans Serif", "Liberation Sans,DejaVu Sans"},
    {"Microsoft Sans Serif", "Liberation Sans,DejaVu Sans"},
    {"Tahoma", "DejaVu Sans Condensed,Liberation Sans"},
    {"Verdana", "DejaVu Sans,Liberation Sans"},
    {"Times New Roman", "Liberation Serif,DejaVu Serif"},
    {"Times New Roman CE", "Liberation Serif,DejaVu Serif"},
    {"Times", "Liberation Serif,DejaVu Serif"},
    {"MS Serif", "Liberation Serif,DejaVu Serif"},
    {"Courier New", "Liberation Mono,DejaVu Sans Mono"},
    {"Courier New CE", "Liberation Mono,DejaVu Sans Mono"},
    {"Courier", "Liberation Mono,DejaVu Sans Mono"},
};

// Windows names one face once per character set; the suffix only picks the code page.
constexpr const char* kCharsetSuffixes[] = {" CE", " Cyr", " Greek", " Tur", " Baltic"};

} // namespace

void installFontSubstitutes()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const Substitute& substitute : kSubstitutes) {
            QFont::insertSubstitutions(QString::fromLatin1(substitute.family),
                                       QString::fromLatin1(substitute.faces).split(u','));
        }
    });
}

QString baseFontFamily(const QString& windowsName)
{
    const QString name = windowsName.trimmed();
    for (const char* suffix : kCharsetSuffixes) {
        const QLatin1StringView ending(suffix);
        if (name.size() > ending.size() && name.endsWith(ending, Qt::CaseInsensitive))
            return name.chopped(ending.size()).trimmed();
    }
    return name;
}

QFont pixelFont(const QString& family, int pixels, bool bold)
{
    installFontSubstitutes();
    QFont font(baseFontFamily(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // The platform's text output does not kern; neither do we, so lines keep their widths.
    font.setKerning(false);
    return font;
}

} // namespace zetron
