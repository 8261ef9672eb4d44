// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include <QProcess>

namespace {

// Runs the session helper and returns its report, one "key: value" a line.
QMap<QString, QString> runSession(const QString &scenario, int *exitCode)
{
    QProcess session;
    // In text mode, so that Windows' line ends read as they do elsewhere.
    session.start(
        QStringLiteral(VELMORA_SESSION_PATH), { scenario }, QIODevice::ReadOnly | QIODevice::Text);
    // Generous for a loaded two-core machine; a session that never ends counts as a failure.
    if (!session.waitForFinished(600000)) {
        session.kill();
        session.waitForFinished();
        *exitCode = -2;
        return {};
    }
    *exitCode = session.exitStatus() == QProcess::NormalExit ? session.exitCode() : -1;
    QMap<QString, QString> report;
    for (const QString &line : QString::fromUtf8(session.readAllStandardOutput()).split('\n'))
        if (line.contains(": "))
            report[line.section(": ", 0, 0)] = line.section(": ", 1);
    return report;
}

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQtWarnings(); }
    void closeWhileIdleEndsTheProgram();
    void closeDuringASearchEndsItOnceTheSearchHasUnwound();
    void endsWithinAMomentDuringSearches_data();
    void endsWithinAMomentDuringSearches();
    void lostDisplayEndsWithStatusOne_data();
    void lostDisplayEndsWithStatusOne();
};

void TestLifecycle::closeWhileIdleEndsTheProgram()
{
    int exitCode = -1;
    const auto report = runSession("idle-close", &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(report["close requested"], QString("1"));
    QCOMPARE(report["stop flag"], QString("1"));
}

void TestLifecycle::closeDuringASearchEndsItOnceTheSearchHasUnwound()
{
    int exitCode = -1;
    const auto report = runSession("search-close", &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(report["close requested"], QString("1"));
    QCOMPARE(report["search returned"], QString("1"));
    QCOMPARE(report["terminated before search returned"], QString("1"));
    QCOMPARE(report["visible after close granted"], QString("1"));
    QCOMPARE(report["current column empty"], QString("1"));
    QCOMPARE(report["buttons enabled"], QString("1"));
    // The search winds down over the remaining solutions of its active depths: fewer than 92
    // more placements at each of them.
    const int after = report["dispatches after close"].toInt();
    QVERIFY2(after > 0 && after < 6 * 92, qPrintable(report["dispatches after close"]));
}

void TestLifecycle::endsWithinAMomentDuringSearches_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("searches");
    QTest::newRow("session end during a search") << "session-end" << 1;
    QTest::newRow("session end during five nested searches") << "session-end-nested" << 5;
    QTest::newRow("a click on the search button after a granted close") << "close-then-click" << 1;
}

// The desktop session ending asks the window to close as the user would; once a close has been
// granted, a click starts no new search. Either way every running search winds down at once.
void TestLifecycle::endsWithinAMomentDuringSearches()
{
    QFETCH(QString, scenario);
    QFETCH(int, searches);
    int exitCode = -1;
    const auto report = runSession(scenario, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(report["close requested"], QString("1"));
    QCOMPARE(report["stop flag"], QString("1"));
    QCOMPARE(report["search returned"], QString("1"));
    QCOMPARE(report["buttons enabled"], QString("1"));
    const int after = report["dispatches after close"].toInt();
    QVERIFY2(after > 0 && after < searches * 6 * 92, qPrintable(report["dispatches after close"]));
}

void TestLifecycle::lostDisplayEndsWithStatusOne_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("while idle") << "lost-display";
    QTest::newRow("during a search") << "lost-display-search";
}

// Whatever libxcb's code for the break: Qt 6.11 passes it on as the main loop's code, where
// earlier versions end the process with status 1.
void TestLifecycle::lostDisplayEndsWithStatusOne()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("breaks an X connection");
    QFETCH(QString, scenario);
    int exitCode = -1;
    runSession(scenario, &exitCode);
    QCOMPARE(exitCode, 1);
}

VELMORA_TEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
