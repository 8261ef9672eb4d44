// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a real window manager on a real X server, read back from the server.
#include "testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

namespace {

QString xwininfo(const QStringList &arguments)
{
    QProcess tool;
    tool.start("xwininfo", arguments);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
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
    void frameIsCentredAtFirstShow();
    void laterMovesAreTheUsers();
};

void TestWindowManager::frameIsCentredAtFirstShow()
{
    auto form = makeShownForm();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QTRY_VERIFY_WITH_TIMEOUT(frameOnServer(form->winId()).size() != form->size(), 15000);
    const QSize frame = frameOnServer(form->winId()).size();
    const QPoint centred(
        (desktop.width() - frame.width()) / 2, (desktop.height() - frame.height()) / 2);
    QTRY_COMPARE_WITH_TIMEOUT(frameOnServer(form->winId()).topLeft(), centred, 15000);
    QCOMPARE(form->size(), QSize(688, 504));
}

void TestWindowManager::laterMovesAreTheUsers()
{
    auto form = makeShownForm();
    QTRY_VERIFY_WITH_TIMEOUT(frameOnServer(form->winId()).size() != form->size(), 15000);
    QTest::qWait(300);
    form->move(40, 30);
    QTRY_COMPARE_WITH_TIMEOUT(frameOnServer(form->winId()).topLeft(), QPoint(40, 30), 15000);
    QTest::mouseClick(form->WirthBtn, Qt::LeftButton);
    QTest::qWait(300);
    QCOMPARE(frameOnServer(form->winId()).topLeft(), QPoint(40, 30));
}

VELMORA_TEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
