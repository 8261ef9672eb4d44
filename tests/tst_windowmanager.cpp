// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a real window manager on a real X server, read back from the server.
#include "framecentring.h"
#include "testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

namespace {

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

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQtWarnings(); }
    void frameIsCentredAtFirstShow();
    void laterMovesAreTheUsers();
};

void TestWindowManager::frameIsCentredAtFirstShow()
{
    auto form = makeShownForm();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QTRY_VERIFY_WITH_TIMEOUT(frameOnServer(form->winId()).size() != form->size(), 60000);
    const QSize frame = frameOnServer(form->winId()).size();
    const QPoint centred(
        (desktop.width() - frame.width()) / 2, (desktop.height() - frame.height()) / 2);
    QTRY_COMPARE_WITH_TIMEOUT(frameOnServer(form->winId()).topLeft(), centred, 60000);
    QCOMPARE(form->size(), QSize(688, 504));
}

// Once the frame is centred the program moves the window no more: what moves it then is the
// user. The only mover, the watch for the frame, has ended before the user's move, so the
// position read back after a click shows that nothing moved it since.
void TestWindowManager::laterMovesAreTheUsers()
{
    auto form = makeShownForm();
    const FrameCentring *centring = form->frameCentring();
    QVERIFY(centring);
    QTRY_VERIFY_WITH_TIMEOUT(!centring->isAwaitingFrame(), 60000);
    QVERIFY(frameOnServer(form->winId()).size() != form->size());
    form->move(40, 30);
    QTRY_COMPARE_WITH_TIMEOUT(frameOnServer(form->winId()).topLeft(), QPoint(40, 30), 60000);
    QTest::mouseClick(form->WirthBtn, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!centring->isAwaitingFrame());
    QCOMPARE(frameOnServer(form->winId()).topLeft(), QPoint(40, 30));
}

VELMORA_TEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
