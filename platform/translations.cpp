// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// "de_DE.UTF-8@euro" names the language de_DE.
QString languageOf(QString locale)
{
    // Cuts at whichever mark comes first: "sr_RS@latin" gives "sr_RS", and a name with neither
    // stays whole.
    const qsizetype end = locale.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    return end < 0 ? locale : locale.left(end);
}

bool installs(QCoreApplication &application, const QString &file, const QString &folder)
{
    // The application owns the translator, so an installed one lives as long as it does; one that
    // fails is deleted at once.
    auto *translator = new QTranslator(&application);
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QStringList Translations::MessageLanguages()
{
    QString locale;
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {};
    const QString asked = qEnvironmentVariable("LANGUAGE");
    QStringList languages;
    // With LANGUAGE "de_AT:de::en:fr" the result is de_AT, de: the empty part is skipped and en
    // ends the list before fr.
    for (const QString &name : (asked.isEmpty() ? locale : asked).split(QLatin1Char(':'))) {
        const QString language = languageOf(name);
        if (language == QLatin1String("C") || language == QLatin1String("POSIX")
            || language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
            break;
        if (!language.isEmpty())
            languages.append(language);
    }
    return languages;
}

void Translations::Install(QCoreApplication &application)
{
    for (const QString &language : MessageLanguages()) {
        // QTranslator::load also tries shorter names, so de_AT can find a file for de.
        if (!installs(application, QStringLiteral("velmora_") + language, QStringLiteral(":/i18n")))
            continue;
        // Without Qt's file the program's own texts still stay installed.
        installs(application, QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Qt searches the translator installed last first, so going on would put a less wanted
        // language on top.
        return;
    }
}
