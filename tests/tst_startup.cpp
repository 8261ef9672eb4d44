// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program started as a user starts it, where it cannot open its window: what it says and
// how it ends.
#include "displaychoice.h"
#include <QDir>
#include <QFile>

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "waitfor.h"

#include <csignal>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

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
    // Stops, resumes or ends the server at once, as a signal from outside does.
    void signal(int number) const { ::kill(pid_t(m_server.processId()), number); }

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

QProcessEnvironment programEnvironment(const QMap<QString, QString> &environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY" })
        env.remove(name);
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        env.insert(it.key(), it.value());
    return env;
}

// Starts the program, through a shell line when the test changes what it inherits: "$0" is
// the program and "$@" its arguments.
void startProgram(QProcess &program, const QMap<QString, QString> &environment,
    const QStringList &arguments = {}, const QString &shell = {})
{
    program.setProcessEnvironment(programEnvironment(environment));
    // The program starts with the descriptors it is given alone: one that the test inherited
    // (a wrapper's output file, say) would take a place under a limit on open files, where the
    // dynamic loader then finds none for the program's libraries.
    program.setChildProcessModifier([] { ::close_range(3, ~0U, 0); });
    if (shell.isEmpty())
        program.start(QStringLiteral(VELMORA_PATH), arguments);
    else
        program.start("sh", QStringList { "-c", shell, QStringLiteral(VELMORA_PATH) } + arguments);
}

// Where a program that has not ended waits: each thread's state and the kernel function it
// sleeps in, and every thread's stack where gdb is installed.
QString whereItWaits(QProcess &program)
{
    const QString process = QString("/proc/%1/task").arg(program.processId());
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed()
                                              : QString("?");
    };
    QString where = QString::fromLocal8Bit(program.readAllStandardError());
    for (const QString &thread : QDir(process).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString task = process + '/' + thread + '/';
        // The state follows the name in brackets.
        const QString state = read(task + "stat").section(')', -1).simplified().section(' ', 0, 0);
        where += QString("\nthread %1 (%2): state %3, in %4")
                     .arg(thread, read(task + "comm"), state, read(task + "wchan"));
    }
    if (!QStandardPaths::findExecutable("gdb").isEmpty()) {
        QProcess gdb;
        gdb.start("gdb",
            { "-p", QString::number(program.processId()), "-batch", "-ex",
                "thread apply all backtrace" });
        if (gdb.waitForFinished(ServerDeadlineMs))
            where += '\n' + QString::fromLocal8Bit(gdb.readAllStandardOutput());
    }
    return where;
}

Outcome runProgram(const QMap<QString, QString> &environment, const QStringList &arguments = {},
    const QString &shell = {})
{
    QProcess program;
    startProgram(program, environment, arguments, shell);
    if (!program.waitForFinished(ServerDeadlineMs)) {
        // Told as a crash, which every caller checks first and reports with the errors.
        const QString where = "The program has not ended: " + whereItWaits(program);
        program.kill();
        program.waitForFinished();
        return { program.exitCode(), true, where };
    }
    return { program.exitCode(), program.exitStatus() != QProcess::NormalExit,
        QString::fromLocal8Bit(program.readAllStandardError()) };
}

// The program's window on the X server, as a tool that lists the server's windows finds it.
QString windowOn(const QString &display)
{
    QProcess tree;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    tree.setProcessEnvironment(env);
    tree.start("xwininfo", { "-root", "-tree" });
    if (!tree.waitForFinished(ServerDeadlineMs))
        return QString();
    for (const QString &line : QString::fromLocal8Bit(tree.readAllStandardOutput()).split('\n'))
        if (line.contains("\"Velmora\": (\"velmora\""))
            return line.trimmed().section(' ', 0, 0);
    return QString();
}

// Destroys the window on the X server, as a tool that destroys X windows does.
void destroyWindow(const QString &display, const QString &window)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(DESTROY_WINDOW_PATH), { window });
    QVERIFY(tool.waitForFinished(ServerDeadlineMs));
    QCOMPARE(tool.exitCode(), 0);
}

// A display number with neither a server nor a socket: for a socket of the test's own.
QString freeSocketPath(int *number)
{
    for (*number = 4720; *number < 4800; ++*number) {
        const QString path = QString("/tmp/.X11-unix/X%1").arg(*number);
        if (!QFile::exists(path) && !QFile::exists(QString("/tmp/.X%1-lock").arg(*number)))
            return path;
    }
    return {};
}

// The lines the program said, without Qt's note on its runtime folder.
QStringList ownLines(const QString &errors)
{
    QStringList lines;
    for (const QString &line : errors.split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith("QStandardPaths:"))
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
    void platformThatCannotBeStarted_data();
    void platformThatCannotBeStarted();
    void scaleThatLeavesNothingToDraw_data();
    void scaleThatLeavesNothingToDraw();
    void limitsTooLowToRunUnder_data();
    void limitsTooLowToRunUnder();
    void windowOpens_data();
    void windowOpens();
    void displayIsChosenAsQtChoosesIt_data();
    void displayIsChosenAsQtChoosesIt();
    void windowDestroyedFromOutsideEndsTheProgram();
    void brokenConnectionEndsWithStatusOne();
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
    QTest::newRow("a stopped X server") << "stopped"
                                        << "cannot open the X display \":%1\" (it accepts the "
                                           "connection but does not answer within 10 s)";
    QTest::newRow("a socket that stays silent") << "silent"
                                                << "cannot open the X display \":%1\" (it accepts "
                                                   "the connection but does not answer";
    QTest::newRow("a socket that sends a broken setup") << "garbage"
                                                        << "cannot open the X display \":%1\" (no "
                                                           "X server answers there";
    QTest::newRow("screen -1") << ".-1"
                               << "cannot open the X display \":%1.-1\" (an X display is named";
    QTest::newRow("screen -2") << ".-2"
                               << "cannot open the X display \":%1.-2\" (an X display is named";
    QTest::newRow("screen 4294967295")
        << ".4294967295"
        << "cannot open the X display \":%1.4294967295\" (an X display is named";
    QTest::newRow("a screen the server lacks") << ".3"
                                               << "cannot open the X display \":%1.3\" (it has no "
                                                  "screen 3)";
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
    QLocalServer socket;
    QList<QLocalSocket *> clients;
    if (setting == "stopped" || setting.startsWith('.')) {
        server = std::make_unique<XServer>(24);
        QVERIFY(!server->display().isEmpty());
        environment["DISPLAY"] = server->display() + (setting == "stopped" ? QString() : setting);
        firstLine = firstLine.arg(server->display().mid(1));
        if (setting == "stopped")
            server->signal(SIGSTOP);
    } else if (setting == "silent" || setting == "garbage") {
        int number = 0;
        const QString path = freeSocketPath(&number);
        QVERIFY(!path.isEmpty());
        QVERIFY2(socket.listen(path), qPrintable(socket.errorString()));
        // Accepts, and says nothing or what no X server says.
        connect(&socket, &QLocalServer::newConnection, &socket, [&] {
            while (QLocalSocket *client = socket.nextPendingConnection()) {
                clients << client;
                // A whole setup header, of a status no X server sends.
                if (setting == "garbage")
                    client->write(QByteArray("\xff\x00\x0b\x00\x00\x00\x00\x00", 8));
            }
        });
        environment["DISPLAY"] = QString(":%1").arg(number);
        firstLine = firstLine.arg(number);
    } else if (setting == "no server") {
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
    // The test's own socket answers from this event loop while the program waits on it.
    QProcess program;
    startProgram(program, environment);
    if (!QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, ServerDeadlineMs))
        QFAIL(qPrintable("The program has not ended: " + whereItWaits(program)));
    if (server && setting == "stopped")
        server->signal(SIGCONT);
    const Outcome outcome { program.exitCode(), program.exitStatus() != QProcess::NormalExit,
        QString::fromLocal8Bit(program.readAllStandardError()) };
    QVERIFY2(!outcome.crashed, qPrintable(outcome.errors));
    QCOMPARE(outcome.exitCode, 1);
    // Nothing but the program's own lines: no reason from the X library, no Qt abort.
    const QStringList lines = ownLines(outcome.errors);
    QVERIFY2(lines.size() == 3, qPrintable(outcome.errors));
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

void TestStartup::platformThatCannotBeStarted_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("asOption");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("QT_QPA_PLATFORM=bogus") << "bogus" << false << "there is no platform \"bogus\"";
    QTest::newRow("QT_QPA_PLATFORM=;") << ";" << false << "there is no platform";
    QTest::newRow("QT_QPA_PLATFORM=%s%n") << "%s%n" << false << "there is no platform \"%s%n\"";
    QTest::newRow("-platform bogus") << "bogus" << true << "there is no platform \"bogus\"";
    QTest::newRow("linuxfb, without a frame buffer")
        << "linuxfb" << false << "the platform \"linuxfb\" has no screen";
    QTest::newRow("eglfs, without a graphics device")
        << "eglfs" << false << "cannot start the platform \"eglfs\"";
}

// A platform that cannot be loaded or started is the user's environment, not a crash: one line
// naming it, status 1, no core file.
void TestStartup::platformThatCannotBeStarted()
{
    QFETCH(QString, platform);
    QFETCH(bool, asOption);
    QFETCH(QString, firstLine);
    QMap<QString, QString> environment;
    if (!asOption)
        environment["QT_QPA_PLATFORM"] = platform;
    const Outcome outcome
        = runProgram(environment, asOption ? QStringList { "-platform", platform } : QStringList());
    QVERIFY2(!outcome.crashed, qPrintable(outcome.errors));
    QCOMPARE(outcome.exitCode, 1);
    const QStringList lines = ownLines(outcome.errors);
    QVERIFY2(lines.size() == 1, qPrintable(outcome.errors));
    QVERIFY2(lines[0].startsWith("velmora: " + firstLine), qPrintable(lines[0]));
    if (firstLine.startsWith("there is no platform"))
        QVERIFY2(
            lines[0].contains("the platforms that can be loaded are ") && lines[0].contains("xcb"),
            qPrintable(lines[0]));
}

void TestStartup::scaleThatLeavesNothingToDraw_data()
{
    QTest::addColumn<QString>("factor");
    for (const char *factor : { "0", "nan", "1e-9", "1e9" })
        QTest::newRow(factor) << factor;
}

// Where Qt cannot show the window, one line and status 1, never a silent idle process; under
// the sanitizers, no overflow on the way.
void TestStartup::scaleThatLeavesNothingToDraw()
{
    QFETCH(QString, factor);
    XServer server(24);
    QVERIFY(!server.display().isEmpty());
    const Outcome outcome
        = runProgram({ { "DISPLAY", server.display() }, { "QT_SCALE_FACTOR", factor } });
    QVERIFY2(!outcome.crashed, qPrintable(outcome.errors));
    QCOMPARE(outcome.exitCode, 1);
    const QStringList lines = ownLines(outcome.errors);
    QVERIFY2(lines.size() == 1, qPrintable(outcome.errors));
    QVERIFY2(lines[0].startsWith("velmora: the scale factor "), qPrintable(lines[0]));
}

void TestStartup::limitsTooLowToRunUnder_data()
{
    QTest::addColumn<QString>("shell");
    QTest::addColumn<QString>("firstLine");
    for (int files : { 5, 12 })
        QTest::addRow("%d open files", files)
            << QString("ulimit -n %1; exec \"$0\"").arg(files)
            << QString("velmora: the limit on open files is %1, and the program needs at least "
                       "64 (raise it with ulimit -n).")
                   .arg(files);
    QTest::newRow("140000 KiB of address space")
        << "ulimit -v 140000; exec \"$0\""
        << "velmora: the limit on address space is 140000 KiB, and the program needs at least "
           "1048576 KiB (raise it with ulimit -v).";
}

// Limits the program can see coming, set as hard limits it cannot raise: one line, status 1.
void TestStartup::limitsTooLowToRunUnder()
{
    QFETCH(QString, shell);
    QFETCH(QString, firstLine);
#if defined(__SANITIZE_ADDRESS__)
    if (shell.contains("-v"))
        QSKIP("AddressSanitizer itself needs more address space than this");
#endif
    XServer server(24);
    QVERIFY(!server.display().isEmpty());
    const Outcome outcome = runProgram({ { "DISPLAY", server.display() } }, {}, shell);
    QVERIFY2(!outcome.crashed, qPrintable(outcome.errors));
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(ownLines(outcome.errors), QStringList { firstLine });
}

void TestStartup::windowOpens_data()
{
    QTest::addColumn<QString>("setting");
    QTest::newRow("-display, without DISPLAY") << "-display";
    QTest::newRow("-platform xcb -display") << "-platform";
    QTest::newRow("standard error closed") << "2>&-";
    QTest::newRow("every standard descriptor closed") << "<&- >&- 2>&-";
    QTest::newRow("wayland;xcb with a dead Wayland display") << "wayland;xcb";
    QTest::newRow("wayland;xcb with a dead Wayland display, standard error closed")
        << "wayland;xcb 2>&-";
}

// Where the display can be opened, the window opens: named by the options the manual lists,
// with standard descriptors closed, and after Qt gave up on a first platform. A tool then
// destroys it, and the program ends with status 0.
void TestStartup::windowOpens()
{
    QFETCH(QString, setting);
    XServer server(24);
    QVERIFY(!server.display().isEmpty());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QMap<QString, QString> environment { { "DISPLAY", server.display() } };
    QStringList arguments;
    QString shell;
    if (setting == "-display" || setting == "-platform") {
        environment.remove("DISPLAY");
        if (setting == "-platform")
            arguments << "-platform"
                      << "xcb";
        arguments << "-display" << server.display();
    } else if (setting.startsWith("wayland;xcb")) {
        environment["QT_QPA_PLATFORM"] = "wayland;xcb";
        environment["WAYLAND_DISPLAY"] = "velmora-dead";
        environment["XDG_RUNTIME_DIR"] = folder.path();
    }
    const QString redirection = setting.mid(setting.indexOf(' ') + 1);
    if (setting.contains("&-"))
        shell = "exec \"$0\" " + redirection;
    QProcess program;
    startProgram(program, environment, arguments, shell);
    QString window;
    WAIT_VERIFY2(!(window = windowOn(server.display())).isEmpty(),
        qPrintable("the window never appeared: " + program.readAllStandardError()),
        ServerDeadlineMs);
    destroyWindow(server.display(), window);
    QVERIFY(program.waitForFinished(ServerDeadlineMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // What Qt said about the platform it gave up on is passed on as Qt says it.
    for (const QString &line : ownLines(QString::fromLocal8Bit(program.readAllStandardError())))
        QVERIFY2(!line.startsWith(": "), qPrintable(line));
}

void TestStartup::displayIsChosenAsQtChoosesIt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<bool>("namesAny");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("display");
    QTest::newRow("nothing") << QStringList() << "" << false << "xcb"
                             << "";
    QTest::newRow("-platform offscreen")
        << QStringList { "-platform", "offscreen" } << "" << true << "offscreen"
        << "";
    QTest::newRow("--platform wayland")
        << QStringList { "--platform", "wayland" } << "" << true << "wayland"
        << "";
    QTest::newRow("-display") << QStringList { "-display", ":7" } << "" << true << "xcb"
                              << ":7";
    QTest::newRow("-display over DISPLAY")
        << QStringList { "-display", ":7" } << "DISPLAY=:3" << true << "xcb"
        << ":7";
    QTest::newRow("-platform over QT_QPA_PLATFORM")
        << QStringList { "-platform", "xcb" } << "QT_QPA_PLATFORM=wayland;xcb" << true << "xcb"
        << "";
    QTest::newRow("QT_QPA_PLATFORM with options")
        << QStringList() << "QT_QPA_PLATFORM=wayland:nodecoration" << true << "wayland"
        << "";
    QTest::newRow("a Wayland session")
        << QStringList() << "XDG_SESSION_TYPE=wayland" << false << "wayland"
        << "";
    QTest::newRow("a Wayland session on GNOME")
        << QStringList() << "XDG_SESSION_TYPE=wayland;XDG_CURRENT_DESKTOP=GNOME" << false << "xcb"
        << "";
}

// Where the window is to open, read as Qt reads it: the options the manual lists name a
// display as the environment does, and the platform Qt tries first is the one probed.
void TestStartup::displayIsChosenAsQtChoosesIt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(bool, namesAny);
    QFETCH(QString, first);
    QFETCH(QString, display);
    const QList<QByteArray> names { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
        "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP" };
    QMap<QByteArray, QByteArray> saved;
    for (const QByteArray &name : names) {
        if (qEnvironmentVariableIsSet(name.constData()))
            saved[name] = qgetenv(name.constData());
        qunsetenv(name.constData());
    }
    const auto restore = qScopeGuard([&] {
        for (const QByteArray &name : names)
            if (saved.contains(name))
                qputenv(name.constData(), saved[name]);
            else
                qunsetenv(name.constData());
    });
    // "NAME=value;NAME=value", except that a platform list keeps its own semicolons.
    for (const QString &setting :
        environment.split(QRegularExpression(";(?=[A-Z_]+=)"), Qt::SkipEmptyParts))
        qputenv(setting.section('=', 0, 0).toLatin1().constData(),
            setting.section('=', 1).toLocal8Bit());
    QList<QByteArray> storage { "velmora" };
    for (const QString &argument : arguments)
        storage << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    const DisplayChoice choice = DisplayChoice::fromCommandLine(int(argv.size()), argv.data());
    QCOMPARE(choice.namesAny(), namesAny);
    QCOMPARE(choice.firstPlatform(), first);
    QCOMPARE(choice.x11Display, display);
}

// A tool that destroys the X window rather than asking the program to close: the program
// ends, as after a close request, instead of running on without a window.
void TestStartup::windowDestroyedFromOutsideEndsTheProgram()
{
    XServer server(24);
    QVERIFY(!server.display().isEmpty());
    QProcess program;
    startProgram(program, { { "DISPLAY", server.display() } });
    QVERIFY(program.waitForStarted());
    QString window;
    WAIT_VERIFY2(!(window = windowOn(server.display())).isEmpty(), "the window never appeared",
        ServerDeadlineMs);
    destroyWindow(server.display(), window);

    const bool ended = program.waitForFinished(ServerDeadlineMs);
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the program runs on without its window");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// The X server goes away under the running program: it ends with status 1, as Qt ends it, and
// the sanitizers find nothing of the program's.
void TestStartup::brokenConnectionEndsWithStatusOne()
{
    XServer server(24);
    QVERIFY(!server.display().isEmpty());
    QProcess program;
    startProgram(program, { { "DISPLAY", server.display() } });
    WAIT_VERIFY(!windowOn(server.display()).isEmpty(), ServerDeadlineMs);
    server.signal(SIGKILL);
    QVERIFY(program.waitForFinished(ServerDeadlineMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 1,
        qPrintable(QStringLiteral("status %1: %2")
                       .arg(program.exitCode())
                       .arg(QString::fromLocal8Bit(program.readAllStandardError()))));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
