// Qt's own texts in Polish: the standard buttons of message boxes and the context menus of
// text fields.
#pragma once

namespace zetron {

// Loads Qt's Polish translations (qtbase) into the application; false when they are not
// installed (the Debian package qt6-translations-l10n), and Qt's texts stay in English.
bool installQtTranslations();

} // namespace zetron
