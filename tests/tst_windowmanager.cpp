// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a real window manager on a real X server, read back from the server.
#include "framecentring.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Left, right, top and bottom: a frame that fits any screen.
const QString FittingFrame = QStringLiteral("10, 10, 30, 4");

QString xwininfo(const QStringList &arguments)
{
    QProcess tool;
    tool.start("xwininfo", arguments);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

qint64 field(const QString &info, const QString &name)
{
    const QRegularExpression pattern(QRegularExpression::escape(name) + R"(:\s+(-?\w+))");
    const QString value = pattern.match(info).captured(1);
    return value.toLongLong(nullptr, value.startsWith("0x") ? 16 : 10);
}

// The window that the window manager put around the client: its ancestor just below the root.
QRect frameOnServer(WId client)
{
    QString id = QString::number(client);
    for (int depth = 0; depth < 10; ++depth) {
        const QString tree = xwininfo({ "-tree", "-id", id });
        const qint64 root = field(tree, "Root window id");
        const qint64 parent = field(tree, "Parent window id");
        if (tree.isEmpty() || parent == root)
            break;
        id = QString::number(parent);
    }
    const QString info = xwininfo({ "-id", id });
    return { int(field(info, "Absolute upper-left X")), int(field(info, "Absolute upper-left Y")),
        int(field(info, "Width")), int(field(info, "Height")) };
}

// A manager that has ended leaves its check window's number on the root, naming a window that
// is gone.
bool windowManagerRuns()
{
    QProcess tool;
    tool.start("xprop", { "-root", "_NET_SUPPORTING_WM_CHECK" });
    if (!tool.waitForFinished(60000))
        return false;
    const QRegularExpression checkWindow(R"(window id # (0x[0-9a-fA-F]+))");
    const QString check
        = checkWindow.match(QString::fromLocal8Bit(tool.readAllStandardOutput())).captured(1);
    return !check.isEmpty() && !xwininfo({ "-id", check }).isEmpty();
}

// Sets a property of 32-bit numbers on a window as another program does.
void setNumbers(WId window, const QString &property, const QString &numbers)
{
    QProcess tool;
    tool.start("xprop",
        { "-id", QString::number(window), "-f", property, "32c", "-set", property, numbers });
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
}

void setFrameExtents(WId window, const QString &sides)
{
    setNumbers(window, "_NET_FRAME_EXTENTS", sides);
}

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQtWarnings(); }
    void frameIsCentredAtFirstShow();
    void laterMovesAreTheUsers();
    void announcedFrameIsTakenWithinTheScreen_data();
    void announcedFrameIsTakenWithinTheScreen();
    void userMoveBeforeAManagerKeepsItsPlace();
    void windowCarriesItsIcon_data();
    void windowCarriesItsIcon();
};

void TestWindowManager::frameIsCentredAtFirstShow()
{
    if (!windowManagerRuns())
        QSKIP("needs a window manager");
    auto form = makeShownForm();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    WAIT_VERIFY(frameOnServer(form->winId()).size() != form->size(), 60000);
    const QSize frame = frameOnServer(form->winId()).size();
    const QPoint centred(
        (desktop.width() - frame.width()) / 2, (desktop.height() - frame.height()) / 2);
    WAIT_COMPARE(frameOnServer(form->winId()).topLeft(), centred, 60000);
    QCOMPARE(form->size(), QSize(688, 504));
}

// Once the frame is centred the program moves the window no more: what moves it then is the
// user. The only mover, the watch for the frame, has ended before the user's move, so the
// position read back after a click shows that nothing moved it since.
void TestWindowManager::laterMovesAreTheUsers()
{
    if (!windowManagerRuns())
        QSKIP("needs a window manager");
    auto form = makeShownForm();
    const FrameCentring *centring = form->frameCentring();
    QVERIFY(centring);
    WAIT_VERIFY(!centring->isAwaitingFrame(), 60000);
    QVERIFY(frameOnServer(form->winId()).size() != form->size());
    // A move places the frame where Qt knows it: the test moves once Qt knows the frame as the
    // server has it. Knowing some frame is not enough: on a loaded machine Qt can still hold
    // the manager's first, smaller extents, and the move then lands the frame short of (40, 30).
    WAIT_VERIFY(form->frameGeometry() == frameOnServer(form->winId()), 60000);
    form->move(40, 30);
    WAIT_COMPARE(frameOnServer(form->winId()).topLeft(), QPoint(40, 30), 60000);
    QTest::mouseClick(form->WirthBtn, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!centring->isAwaitingFrame());
    QCOMPARE(frameOnServer(form->winId()).topLeft(), QPoint(40, 30));
}

void TestWindowManager::announcedFrameIsTakenWithinTheScreen_data()
{
    QTest::addColumn<QString>("sides");
    QTest::addColumn<bool>("taken");
    QTest::newRow("none") << QString() << false;
    QTest::newRow("a frame that fits") << FittingFrame << true;
    QTest::newRow("the largest numbers")
        << "2147483647, 2147483647, 2147483647, 2147483647" << false;
    QTest::newRow("just past them") << "2147483648, 0, 0, 0" << false;
    QTest::newRow("wider than any screen") << "100000, 100000, 100000, 100000" << false;
    QTest::newRow("wider than this screen") << "5000, 5000, 30, 4" << false;
}

// With no window manager, another program announces a frame: one that fits is centred, any
// other is passed over, and whatever the numbers the window stays on the screen, with no
// overflow on the way (the sanitizer run stops on one). With none, the watch ends after its ten
// seconds of looking, the window where it was first put.
void TestWindowManager::announcedFrameIsTakenWithinTheScreen()
{
    QFETCH(QString, sides);
    QFETCH(bool, taken);
    if (windowManagerRuns())
        QSKIP("needs a display without a window manager");
    // Started before the window shows, it has run at least as long as the watch.
    QElapsedTimer sinceShown;
    sinceShown.start();
    auto form = makeShownForm();
    const FrameCentring *centring = form->frameCentring();
    QVERIFY(centring && centring->isAwaitingFrame());
    const QPoint first = frameOnServer(form->winId()).topLeft();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    if (sides.isEmpty()) {
        WAIT_VERIFY(!centring->isAwaitingFrame(), 60000);
        QCOMPARE(frameOnServer(form->winId()).topLeft(), first);
        return;
    }
    setFrameExtents(form->winId(), sides);
    if (!taken) {
        // Passed over once read, the frame leaves the window in its place and the watch
        // looking, so that a fitting frame announced next is still taken.
        QSignalSpy polls(centring->findChild<QTimer *>(), &QTimer::timeout);
        WAIT_VERIFY(polls.count() >= 2 || !centring->isAwaitingFrame(), 60000);
        QCOMPARE(frameOnServer(form->winId()).topLeft(), first);
        // Ended without the fitting frame only where the machine is so loaded that the watch's
        // time passed before two of its looks.
        if (!centring->isAwaitingFrame()) {
            QVERIFY2(sinceShown.elapsed() >= FrameCentring::FramingMs,
                "the passed-over frame ended the watch");
            return;
        }
        setFrameExtents(form->winId(), FittingFrame);
    }
    WAIT_VERIFY(!centring->isAwaitingFrame(), 60000);
    const QPoint centred((desktop.width() - (form->width() + 20)) / 2 + 10,
        (desktop.height() - (form->height() + 34)) / 2 + 30);
    WAIT_COMPARE(frameOnServer(form->winId()).topLeft(), centred, 60000);
    QVERIFY(desktop.contains(frameOnServer(form->winId())));
}

// Moved before any window manager framed it, the window keeps the user's place when a manager
// starts later: the watch for the frame ended at the move, and nothing else moves it.
void TestWindowManager::userMoveBeforeAManagerKeepsItsPlace()
{
    if (windowManagerRuns())
        QSKIP("needs a display without a window manager");
    if (QStandardPaths::findExecutable("openbox").isEmpty())
        QFAIL("openbox is missing: install the Debian package openbox");
    auto form = makeShownForm();
    const FrameCentring *centring = form->frameCentring();
    QVERIFY(centring && centring->isAwaitingFrame());
    form->move(10, 10);
    WAIT_COMPARE(frameOnServer(form->winId()).topLeft(), QPoint(10, 10), 60000);
    WAIT_VERIFY(!centring->isAwaitingFrame(), 60000);

    QProcess manager;
    manager.start("openbox", { "--sm-disable" });
    QVERIFY(manager.waitForStarted());
    const auto stop = qScopeGuard([&manager] {
        manager.terminate();
        if (!manager.waitForFinished(60000))
            manager.kill();
    });
    WAIT_VERIFY(frameOnServer(form->winId()).size() != form->size(), 60000);
    const QRect frame = frameOnServer(form->winId());
    // The manager puts its frame at or around where the window stood, not in the middle.
    QVERIFY2((frame.topLeft() - QPoint(10, 10)).manhattanLength() <= 64,
        qPrintable(QString("the frame stands at %1,%2").arg(frame.x()).arg(frame.y())));
}

void TestWindowManager::windowCarriesItsIcon_data()
{
    QTest::addColumn<bool>("elsewhere");
    QTest::newRow("shown") << false;
    // A window manager keeps a window of another desktop unmapped: it is never painted.
    QTest::newRow("shown on another desktop") << true;
}

// The icon goes to the window system in both its sizes, for a task bar and for a switcher,
// once the window has painted, and also where it is not painted.
void TestWindowManager::windowCarriesItsIcon()
{
    QFETCH(bool, elsewhere);
    if (elsewhere && !windowManagerRuns())
        QSKIP("needs a window manager");
    auto form = elsewhere ? std::make_unique<TForm1>() : makeShownForm();
    if (elsewhere) {
        setNumbers(form->winId(), "_NET_WM_DESKTOP", "1");
        form->show();
    }
    QString icon;
    const auto carried = [&form, &icon] {
        QProcess tool;
        tool.start("xprop", { "-id", QString::number(form->winId()), "_NET_WM_ICON" });
        tool.waitForFinished(60000);
        icon = QString::fromLocal8Bit(tool.readAllStandardOutput());
        return icon.contains("Icon (32 x 32)") && icon.contains("Icon (128 x 128)");
    };
    WAIT_VERIFY2(carried(), qPrintable(icon.left(200)), 60000);
    if (elsewhere)
        QVERIFY2(!form->windowHandle()->isExposed(), "the window was shown after all");
}

VELMORA_TEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
