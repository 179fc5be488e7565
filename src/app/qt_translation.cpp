/*
 * Loads Qt's own Korean texts from Qt's translations folder and installs them in the application.
 */
#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace app {

QTranslator* installQtKoreanTranslation(QCoreApplication& application)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&application);
    // The second test runs only after a successful load; either failure drops the translator at
    // once instead of keeping it until the application ends.
    if (!translator->load(QStringLiteral("qtbase_ko"), folder) || !QCoreApplication::installTranslator(translator)) {
        std::fprintf(stderr, "Qt's Korean translation (qtbase_ko) is not in %s: Qt's dialogs stay English\n",
                     qPrintable(folder));
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace app
