// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program started as a user starts it, where it cannot open its window: what it says and
// how it ends.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Generous, for a loaded two-core machine; met at once when all is well.
constexpr int ServerDeadlineMs = 120000;

// An X server of the test's own, of the given colour depth; with a cookie file, it admits only
// clients that present the cookie.
class XServer
{
public:
    XServer(int depth, const QString &cookies = {})
    {
        // -noreset: a client that connects while the server resets is turned away.
        QStringList arguments { "-displayfd", "1", "-screen", "0",
            QString("1280x1024x%1").arg(depth), "-nolisten", "tcp", "-noreset" };
        if (!cookies.isEmpty())
            arguments << "-auth" << cookies;
        m_server.start("Xvfb", arguments);
        if (m_server.waitForReadyRead(ServerDeadlineMs))
            m_display = ":" + QString::fromLatin1(m_server.readLine()).trimmed();
    }
    ~XServer()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(ServerDeadlineMs))
            m_server.kill();
    }

    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

struct Outcome
{
    int exitCode = -1;
    bool crashed = true;
    QString errors;
};

Outcome runProgram(const QMap<QString, QString> &environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY" })
        env.remove(name);
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        env.insert(it.key(), it.value());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VELMORA_PATH), {});
    if (!program.waitForFinished(ServerDeadlineMs)) {
        program.kill();
        program.waitForFinished();
    }
    return { program.exitCode(), program.exitStatus() != QProcess::NormalExit,
        QString::fromLocal8Bit(program.readAllStandardError()) };
}

// The lines the program said, without Qt's note on its runtime folder and the reason that the
// X library itself prints when a server turns it away.
QStringList ownLines(const QString &errors)
{
    QStringList lines;
    for (const QString &line : errors.split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith("QStandardPaths:") && !line.startsWith("Authorization required"))
            lines << line;
    return lines;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void displayThatCannotBeOpened_data();
    void displayThatCannotBeOpened();
    void screenItCannotDrawOn();
    void windowDestroyedFromOutsideEndsTheProgram();
};

// One line naming the package, rather than an obscure failure later.
void TestStartup::initTestCase()
{
    const QList<std::pair<QString, QString>> tools { { "Xvfb", "xvfb" }, { "xauth", "xauth" },
        { "xwininfo", "x11-utils" }, { "python3", "python3" } };
    for (const auto &[tool, package] : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QFAIL(qPrintable(tool + " is missing: install the Debian package " + package));
}

void TestStartup::displayThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("no display at all") << "none"
                                       << "there is no display to open";
    QTest::newRow("DISPLAY names no server") << "no server"
                                             << "cannot open the X display \":%1\"";
    QTest::newRow("a bad XAUTHORITY") << "bad cookie"
                                      << "cannot open the X display \":%1\"";
    QTest::newRow("a dead WAYLAND_DISPLAY") << "dead wayland"
                                            << "cannot open the Wayland display \"velmora-dead\"";
    QTest::newRow("xcb with an empty DISPLAY") << "empty"
                                               << "cannot open an X display";
}

// One clear line naming the display, the hint of the no-display message, status 1; never
// Qt's abort and its advice to reinstall.
void TestStartup::displayThatCannotBeOpened()
{
    QFETCH(QString, setting);
    QFETCH(QString, firstLine);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QMap<QString, QString> environment;
    std::unique_ptr<XServer> server;
    if (setting == "no server") {
        environment["DISPLAY"] = ":4711";
        firstLine = firstLine.arg(4711);
    } else if (setting == "bad cookie") {
        const QString cookies = folder.filePath("cookies");
        QProcess::execute("xauth",
            { "-q", "-f", cookies, "add", ":4712", ".", "0123456789abcdef0123456789abcdef" });
        server = std::make_unique<XServer>(24, cookies);
        QVERIFY(!server->display().isEmpty());
        environment["DISPLAY"] = server->display();
        environment["XAUTHORITY"] = folder.filePath("no-such-cookies");
        firstLine = firstLine.arg(server->display().mid(1));
    } else if (setting == "dead wayland") {
        environment["WAYLAND_DISPLAY"] = "velmora-dead";
        environment["QT_QPA_PLATFORM"] = "wayland";
        environment["XDG_RUNTIME_DIR"] = folder.path();
    } else if (setting == "empty") {
        environment["QT_QPA_PLATFORM"] = "xcb";
        environment["DISPLAY"] = "";
    }
    const Outcome outcome = runProgram(environment);
    QVERIFY2(!outcome.crashed, qPrintable(outcome.errors));
    QCOMPARE(outcome.exitCode, 1);
    const QStringList lines = ownLines(outcome.errors);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith("velmora: " + firstLine), qPrintable(lines[0]));
    QCOMPARE(lines[1], QString("Start it from a desktop session, or under a virtual X server:"));
    QVERIFY(lines[2].contains("xvfb-run -a "));
    QVERIFY(!outcome.errors.contains("Reinstalling"));
}

// An 8-bit screen gets one line and status 1, not a black window and a flood of warnings.
void TestStartup::screenItCannotDrawOn()
{
    XServer server(8);
    QVERIFY(!server.display().isEmpty());
    const Outcome outcome = runProgram({ { "DISPLAY", server.display() } });
    QVERIFY2(!outcome.crashed, qPrintable(outcome.errors));
    QCOMPARE(outcome.exitCode, 1);
    const QStringList lines = ownLines(outcome.errors);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0],
        QString("velmora: the display \"%1\" shows 8-bit colour, and the window needs at least "
                "15-bit colour to be drawn.")
            .arg(server.display()));
}

// A tool that destroys the X window rather than asking the program to close: the program
// ends, as after a close request, instead of running on without a window.
void TestStartup::windowDestroyedFromOutsideEndsTheProgram()
{
    XServer server(24);
    QVERIFY(!server.display().isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("DISPLAY", server.display());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VELMORA_PATH), {});
    QVERIFY(program.waitForStarted());

    const auto findWindow = [&env] {
        QProcess tree;
        tree.setProcessEnvironment(env);
        tree.start("xwininfo", { "-root", "-tree" });
        if (!tree.waitForFinished(ServerDeadlineMs))
            return QString();
        for (const QString &line : QString::fromLocal8Bit(tree.readAllStandardOutput()).split('\n'))
            if (line.contains("\"Velmora\": (\"velmora\""))
                return line.trimmed().section(' ', 0, 0);
        return QString();
    };
    QString window;
    QTRY_VERIFY2_WITH_TIMEOUT(
        !(window = findWindow()).isEmpty(), "the window never appeared", ServerDeadlineMs);
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(DESTROY_WINDOW_PATH), { window });
    QVERIFY(tool.waitForFinished(ServerDeadlineMs));
    QCOMPARE(tool.exitCode(), 0);

    const bool ended = program.waitForFinished(ServerDeadlineMs);
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the program runs on without its window");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
