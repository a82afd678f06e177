// The three HTML pages of the demo content: the help book and the two pages that the start
// window hands to the browser.
#pragma once

#include <QString>
#include <QStringList>

namespace zetron::demo {

// The page names, as the guide asks for them beside the program.
QStringList htmlPageNames();

// Writes "zetron.htm", "czytaj.htm" and "m_info.htm" into the content folder. Throws
// DemoError when a page cannot be written.
void writeHtmlPages(const QString& contentDir);

} // namespace zetron::demo
