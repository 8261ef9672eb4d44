// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11probe.h"

#include <QRegularExpression>

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// What the alarm's handler writes, and where: a signal handler reaches nothing else. Set before
// the alarm is armed.
std::string deadlineText;
int deadlineErrors = STDERR_FILENO;

void giveUp(int)
{
    const ssize_t written = write(deadlineErrors, deadlineText.data(), deadlineText.size());
    static_cast<void>(written);
    _exit(1);
}

// host:number or host:number.screen, as the X libraries read it.
QRegularExpressionMatch nameParts(const QString &display)
{
    static const QRegularExpression form(QStringLiteral("^(.*:[0-9]{1,5})(\\.([0-9]{1,5}))?$"));
    return form.match(display);
}

QString quoted(const QString &display)
{
    return QLatin1Char('"') + display + QLatin1Char('"');
}

} // namespace

X11Probe::~X11Probe()
{
    release();
}

QString X11Probe::watch(const QString &display, const std::string &onDeadline)
{
    if (!nameParts(display).hasMatch())
        return QStringLiteral("cannot open the X display %1 (an X display is named "
                              "host:number or host:number.screen)")
            .arg(quoted(display));
    m_display = display;
    // A file in memory, not a pipe: whatever the library writes, it never blocks.
    m_heldErrors = memfd_create("velmora-held-errors", MFD_CLOEXEC);
    m_savedErrors = m_heldErrors < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (m_savedErrors >= 0 && dup2(m_heldErrors, STDERR_FILENO) < 0) {
        close(m_savedErrors);
        m_savedErrors = -1;
    }
    deadlineText = onDeadline;
    deadlineErrors = m_savedErrors >= 0 ? m_savedErrors : STDERR_FILENO;
    std::signal(SIGALRM, giveUp);
    alarm(DeadlineSeconds);
    return {};
}

QString X11Probe::release()
{
    if (m_display.isEmpty())
        return {};
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
    m_display.clear();
    QByteArray held;
    if (m_savedErrors >= 0) {
        dup2(m_savedErrors, STDERR_FILENO);
        close(std::exchange(m_savedErrors, -1));
        char chunk[512];
        ssize_t got = 0;
        lseek(m_heldErrors, 0, SEEK_SET);
        while ((got = read(m_heldErrors, chunk, sizeof chunk)) > 0)
            held.append(chunk, got);
    }
    if (m_heldErrors >= 0)
        close(std::exchange(m_heldErrors, -1));
    return QString::fromLocal8Bit(held);
}

QString X11Probe::whyUnopened(const QString &display)
{
    // Qt (6.4, 6.8 and 6.11) reports a screen the server lacks as a connection that failed: the
    // server tells which.
    const QRegularExpressionMatch parts = nameParts(display);
    if (!parts.captured(3).isEmpty()) {
        xcb_connection_t *connection
            = xcb_connect(parts.captured(1).toLocal8Bit().constData(), nullptr);
        const bool lacksScreen = !xcb_connection_has_error(connection)
            && parts.captured(3).toInt() >= xcb_setup_roots_length(xcb_get_setup(connection));
        xcb_disconnect(connection);
        if (lacksScreen)
            return QStringLiteral("cannot open the X display %1 (it has no screen %2)")
                .arg(quoted(display), parts.captured(3));
    }
    const QString reason = release().simplified();
    return QStringLiteral("cannot open the X display %1 (no X server answers there, or it "
                          "refuses the connection%2)")
        .arg(quoted(display), reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
}
