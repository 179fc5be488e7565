// Qt's own texts in Korean: the standard dialogs (file and colour choosers, button boxes)
// and the context menus of Qt's widgets.
#pragma once

class QCoreApplication;
class QTranslator;

namespace app {

// Installs Qt's Korean translation (qtbase_ko from Qt's installed translations) in
// `application`, which owns it. When it is not installed (Debian: qt6-translations-l10n), says
// so on standard error and returns nullptr; Qt's texts then stay English.
QTranslator* installQtKoreanTranslation(QCoreApplication& application);

} // namespace app
