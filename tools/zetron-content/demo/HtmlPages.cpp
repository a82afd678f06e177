// The three HTML pages of the demo content.
#include "HtmlPages.h"

#include "Demo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// The pages are a resource of the static tool library, so they must be registered by hand;
// the macro has to be used outside any namespace.
static void registerDemoHtml()
{
    Q_INIT_RESOURCE(demo_html);
}

namespace zetron::demo {

QStringList htmlPageNames()
{
    return {QStringLiteral("zetron.htm"), QStringLiteral("czytaj.htm"), QStringLiteral("m_info.htm")};
}

void writeHtmlPages(const QString& contentDir)
{
    static const bool registered = (registerDemoHtml(), true);
    Q_UNUSED(registered);
    const QDir root(contentDir);
    for (const QString& name : htmlPageNames()) {
        QFile source(QStringLiteral(":/demo/html/") + name);
        if (!source.open(QIODevice::ReadOnly))
            throw DemoError{QStringLiteral("brak strony „%1” w narzędziu").arg(name)};
        // The pages are written whole or not at all, so a guide never meets half a page.
        const QString target = root.filePath(name);
        QSaveFile page(target);
        if (!page.open(QIODevice::WriteOnly) || page.write(source.readAll()) < 0 || !page.commit())
            throw DemoError{QStringLiteral("nie można zapisać pliku „%1”").arg(QDir::toNativeSeparators(target))};
    }
}

} // namespace zetron::demo
