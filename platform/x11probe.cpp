// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11probe.h"

#include <QRegularExpression>

#include <chrono>
#include <future>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// A server that answers at all answers in milliseconds, even on a loaded machine.
constexpr std::chrono::seconds AnswerDeadline(10);

// Takes what is written to standard error while it lives: the X library writes a server's
// reason for refusing a connection there, and the program says it in its own line instead.
class HeldErrors
{
public:
    HeldErrors()
    {
        if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_saved = dup(STDERR_FILENO);
        if (m_saved < 0 || dup2(m_pipe[1], STDERR_FILENO) < 0)
            restore();
    }
    ~HeldErrors() { restore(); }
    HeldErrors(const HeldErrors &) = delete;
    HeldErrors &operator=(const HeldErrors &) = delete;

    // Gives standard error back and returns what was written meanwhile, on one line.
    QString restore()
    {
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
            m_saved = -1;
        }
        if (m_pipe[1] >= 0)
            close(std::exchange(m_pipe[1], -1));
        QByteArray held;
        char chunk[512];
        ssize_t got = 0;
        while (m_pipe[0] >= 0 && (got = read(m_pipe[0], chunk, sizeof chunk)) > 0)
            held.append(chunk, got);
        if (m_pipe[0] >= 0)
            close(std::exchange(m_pipe[0], -1));
        return QString::fromLocal8Bit(held).simplified();
    }

private:
    int m_pipe[2] = { -1, -1 };
    int m_saved = -1;
};

} // namespace

X11Probe::~X11Probe()
{
    release();
}

void X11Probe::release()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
}

QString X11Probe::open(const QString &display)
{
    const QString named = QLatin1Char('"') + display + QLatin1Char('"');
    // host:number or host:number.screen, as the X libraries read it.
    static const QRegularExpression form(QStringLiteral("^(.*:[0-9]{1,5})(\\.([0-9]{1,5}))?$"));
    const QRegularExpressionMatch parts = form.match(display);
    if (!parts.hasMatch())
        return QStringLiteral("cannot open the X display %1 (an X display is named "
                              "host:number or host:number.screen)")
            .arg(named);
    const int screen = parts.captured(3).toInt();

    // A server that never answers blocks the connecting thread for ever; then the program ends
    // without waiting for it.
    HeldErrors errors;
    // The screen is taken from the name above; the connection is to the display alone.
    std::packaged_task<xcb_connection_t *()> connect([name = parts.captured(1).toLocal8Bit()] {
        return xcb_connect(name.constData(), nullptr);
    });
    std::future<xcb_connection_t *> attempt = connect.get_future();
    std::thread(std::move(connect)).detach();
    const bool answered = attempt.wait_for(AnswerDeadline) == std::future_status::ready;
    const QString reason = errors.restore();
    if (!answered)
        return QStringLiteral("cannot open the X display %1 (it accepts the connection but does "
                              "not answer within %2 s)")
            .arg(named)
            .arg(AnswerDeadline.count());
    m_connection = attempt.get();
    if (xcb_connection_has_error(m_connection))
        return QStringLiteral("cannot open the X display %1 (no X server answers there, or it "
                              "refuses the connection%2)")
            .arg(named, reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
    const int screens = xcb_setup_roots_length(xcb_get_setup(m_connection));
    if (screen >= screens)
        return QStringLiteral("cannot open the X display %1 (it has no screen %2)")
            .arg(named)
            .arg(screen);
    return {};
}
