#include "ui/QtTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace zarn {

bool installRussianQtTexts(QCoreApplication &application)
{
    auto *translator = new QTranslator(&application);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // Carried in the program's resources: a Windows player has no Qt of his own.
    if (!translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/translations"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace zarn
