// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"
#include "translations.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>
#include <QTranslator>

namespace {

// Asked first for every text, as the most recently installed translator is, it notes what was
// asked and translates nothing, so that the program's and Qt's translators answer as before.
class AskedTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (source && *source)
            m_asked.insert({ QByteArray(context), QByteArray(source) });
        return {};
    }
    bool isEmpty() const override { return false; }

    // What no other installed translator translates: "context: text" for each.
    QStringList untranslated() const
    {
        QStringList missing;
        const QList<QTranslator *> translators = qApp->findChildren<QTranslator *>();
        for (const auto &[context, source] : m_asked) {
            const bool translated = std::any_of(
                translators.begin(), translators.end(), [&](const QTranslator *translator) {
                    return !translator->translate(context, source).isNull();
                });
            if (!translated)
                missing.append(QString::fromUtf8(context + ": " + source));
        }
        missing.sort();
        return missing;
    }

private:
    mutable QSet<std::pair<QByteArray, QByteArray>> m_asked;
};

// Sets the locale's variables for a test and puts them back after it.
class LocaleVariables
{
public:
    static constexpr const char *Names[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };

    LocaleVariables()
    {
        for (const char *name : Names)
            m_saved.append({ name, qEnvironmentVariableIsSet(name), qgetenv(name) });
    }
    ~LocaleVariables()
    {
        for (const Saved &saved : m_saved)
            saved.wasSet ? qputenv(saved.name, saved.value) : qunsetenv(saved.name);
    }
    // "NAME=value" for each variable set; the others unset.
    static void set(const QStringList &settings)
    {
        for (const char *name : Names)
            qunsetenv(name);
        for (const QString &setting : settings) {
            const qsizetype equals = setting.indexOf(QLatin1Char('='));
            qputenv(qPrintable(setting.left(equals)), setting.mid(equals + 1).toUtf8());
        }
    }

private:
    struct Saved
    {
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> m_saved;
};

QString accessibleName(QWidget *view, int child)
{
    return QAccessible::queryAccessibleInterface(view)->child(child)->text(QAccessible::Name);
}

// The popup or dialog that a handler opened, once it is up; closed after its texts are read.
void closeWhenShown(const std::function<QWidget *()> &shown)
{
    QTimer::singleShot(0, [shown] {
        QWidget *widget = shown();
        if (widget)
            widget->close();
        else
            closeWhenShown(shown);
    });
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQtWarnings(); }
    void messageLanguagesFollowTheCLibrary_data();
    void messageLanguagesFollowTheCLibrary();
    void everyTextShownOrSpokenIsTranslated();
};

void TestLanguages::messageLanguagesFollowTheCLibrary_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("none set") << QStringList() << QStringList();
    QTest::newRow("LANG") << QStringList { "LANG=de_DE.UTF-8" } << QStringList { "de_DE" };
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList { "LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8" } << QStringList { "fr_FR" };
    QTest::newRow("LC_ALL over LC_MESSAGES") << QStringList { "LC_ALL=es_ES.UTF-8",
        "LC_MESSAGES=fr_FR.UTF-8" } << QStringList { "es_ES" };
    QTest::newRow("LANGUAGE over the locale")
        << QStringList { "LANGUAGE=it:de", "LANG=fr_FR.UTF-8" } << QStringList { "it", "de" };
    QTest::newRow("LANGUAGE empty")
        << QStringList { "LANGUAGE=", "LANG=fr_FR.UTF-8" } << QStringList { "fr_FR" };
    QTest::newRow("LANGUAGE in the C locale")
        << QStringList { "LANGUAGE=it", "LANG=C" } << QStringList();
    QTest::newRow("LANGUAGE in the POSIX locale")
        << QStringList { "LANGUAGE=it", "LC_ALL=POSIX", "LANG=de_DE.UTF-8" } << QStringList();
    QTest::newRow("LANGUAGE in C.UTF-8")
        << QStringList { "LANGUAGE=it", "LANG=C.UTF-8" } << QStringList { "it" };
    QTest::newRow("C.UTF-8") << QStringList { "LANG=C.UTF-8" } << QStringList();
    QTest::newRow("English first")
        << QStringList { "LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8" } << QStringList();
    QTest::newRow("English after French")
        << QStringList { "LANGUAGE=fr:en:de", "LANG=de_DE.UTF-8" } << QStringList { "fr" };
    QTest::newRow("a modifier") << QStringList { "LC_MESSAGES=de_DE@euro" }
                                << QStringList { "de_DE" };
}

void TestLanguages::messageLanguagesFollowTheCLibrary()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, languages);
    const LocaleVariables restored;
    LocaleVariables::set(settings);
    QCOMPARE(Translations::MessageLanguages(), languages);
}

// Every text the window asks a translation for along each of its paths, its own and those of
// Qt's dialogs and menus, has one in the language the test runs in: none shows in English by
// accident.
void TestLanguages::everyTextShownOrSpokenIsTranslated()
{
    const QStringList languages = Translations::MessageLanguages();
    if (languages.isEmpty())
        QSKIP("run in English: the texts stand as written");
    QVERIFY2(!qApp->findChildren<QTranslator *>().isEmpty(),
        qPrintable("no translation installed for " + languages.join(':')));
    AskedTexts asked;
    QCoreApplication::installTranslator(&asked);
    const auto removed = qScopeGuard([&asked] { QCoreApplication::removeTranslator(&asked); });

    auto form = makeShownForm();
    TForm1Probe(*form).setBestInterval(0);
    QTest::mouseClick(form->WirthBtn, Qt::LeftButton);
    clickListLine(form->ListBox1, 5);
    for (int child : { 0, 1 })
        QVERIFY(!accessibleName(form->ListBox1, child).isEmpty());
    for (int child = 0; child < 64; ++child)
        QVERIFY(!accessibleName(form->StringGrid2, child).isEmpty());
    QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    QTest::mouseClick(form->CoveringBtn, Qt::LeftButton);
    QVERIFY(!accessibleName(form->StringGrid1, 0).isEmpty());

    // A search stopped at its third placement, then one that runs to its end.
    TApplication &app = TApplication::instance();
    const auto unhook = qScopeGuard([&app] { app.setProcessMessagesHook({}); });
    const quint64 start = app.processMessagesCount();
    app.setProcessMessagesHook([&] {
        if (app.processMessagesCount() - start == 3)
            QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
    app.setProcessMessagesHook({});
    QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
    for (int child : { 0, 2, 3 })
        QVERIFY(!accessibleName(form->StringGrid1, child).isEmpty());

    // A line too short for the viewer, and the error it raises.
    form->ListBox1->Items().Add(QStringLiteral("12345"));
    closeWhenShown([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); });
    clickListLine(form->ListBox1, 93);
    // The description's own menu.
    closeWhenShown([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); });
    QWidget *memo = form->Memo1->viewport();
    QContextMenuEvent menu(
        QContextMenuEvent::Mouse, memo->rect().center(), memo->mapToGlobal(memo->rect().center()));
    QApplication::sendEvent(memo, &menu);

    const QStringList missing = asked.untranslated();
    QVERIFY2(missing.isEmpty(),
        qPrintable(
            QStringLiteral("untranslated in %1:\n").arg(languages.first()) + missing.join('\n')));
}

VELMORA_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
