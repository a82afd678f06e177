// The three HTML pages of the demo content.
#include "HtmlPages.h"

#include "Demo.h"
#include "DemoData.h"
#include "DemoFiles.h"

#include <QDir>

namespace zetron::demo {

QStringList htmlPageNames()
{
    return {QStringLiteral("zetron.htm"), QStringLiteral("czytaj.htm"), QStringLiteral("m_info.htm")};
}

void writeHtmlPages(const QString& contentDir)
{
    const QDir root(contentDir);
    for (const QString& name : htmlPageNames())
        writeDemoFile(root, name, demoDataFile(QStringLiteral("html/") + name));
}

} // namespace zetron::demo
