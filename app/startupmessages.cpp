// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startupmessages.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's message handler is a plain function: it reaches the one watcher through this.
StartupMessages *watching = nullptr;

QString environment(const char *name)
{
    return qEnvironmentVariable(name);
}

} // namespace

StartupMessages::StartupMessages(const char *program)
    : m_program(program)
{
    watching = this;
    m_previous = qInstallMessageHandler(&StartupMessages::filter);
}

StartupMessages::~StartupMessages()
{
    displayOpened();
}

bool StartupMessages::hasDisplay() const
{
    return !environment("DISPLAY").isEmpty() || !environment("WAYLAND_DISPLAY").isEmpty()
        || !environment("QT_QPA_PLATFORM").isEmpty();
}

void StartupMessages::printHint() const
{
    std::fprintf(stderr,
        "Start it from a desktop session, or under a virtual X server:\n"
        "    xvfb-run -a %s\n",
        m_program);
}

void StartupMessages::reportNoDisplay() const
{
    std::fprintf(stderr,
        "velmora: there is no display to open the window on (neither DISPLAY nor "
        "WAYLAND_DISPLAY is set).\n");
    printHint();
}

void StartupMessages::displayOpened()
{
    if (watching != this)
        return;
    watching = nullptr;
    qInstallMessageHandler(m_previous);
    passOnHeld();
}

void StartupMessages::passOnHeld()
{
    const QList<Held> held = std::exchange(m_held, {});
    for (const Held &message : held) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        if (m_previous)
            m_previous(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
}

void StartupMessages::filter(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    StartupMessages *self = watching;
    if (!self)
        return;
    self->m_held.append({ type, QString::fromUtf8(context.category), text });
    if (type != QtFatalMsg)
        return;
    self->reportUnopenedDisplay();
}

// Qt has given up on every window system it tried. Where that was for a display that did not
// answer, say which; for any other reason, let Qt's own words stand and Qt end the program.
void StartupMessages::reportUnopenedDisplay() const
{
    QString x11;
    bool x11Failed = false;
    bool waylandFailed = false;
    static const QRegularExpression xcbFailure(
        QStringLiteral("could not connect to display ?(.*)$"));
    for (const Held &message : m_held) {
        const QRegularExpressionMatch match = xcbFailure.match(message.text);
        if (match.hasMatch()) {
            x11Failed = true;
            x11 = match.captured(1).trimmed();
        }
        if (message.text.contains(QLatin1String("Failed to create wl_display")))
            waylandFailed = true;
    }
    if (!x11Failed && !waylandFailed) {
        qInstallMessageHandler(m_previous);
        for (const Held &message : m_held)
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
        std::abort();
    }
    QString wayland = environment("WAYLAND_DISPLAY");
    if (wayland.isEmpty())
        wayland = QStringLiteral("wayland-0");
    const QString x11Name = QLatin1Char('"') + x11 + QLatin1Char('"');
    QString line;
    if (x11Failed && waylandFailed && x11.isEmpty())
        line = QStringLiteral("cannot open the Wayland display \"%1\", and DISPLAY names no X "
                              "display")
                   .arg(wayland);
    else if (x11Failed && waylandFailed)
        line = QStringLiteral("cannot open the Wayland display \"%1\", nor the X display %2")
                   .arg(wayland, x11Name);
    else if (x11Failed && x11.isEmpty())
        line = QStringLiteral("cannot open an X display, as DISPLAY is empty");
    else if (x11Failed)
        line = QStringLiteral("cannot open the X display %1 (no X server answers there, or it "
                              "refuses the connection)")
                   .arg(x11Name);
    else
        line = QStringLiteral("cannot open the Wayland display \"%1\" (no compositor answers "
                              "there)")
                   .arg(wayland);
    std::fprintf(stderr, "velmora: %s.\n", qPrintable(line));
    printHint();
    std::fflush(stderr);
    std::_Exit(1);
}

bool StartupMessages::canDrawOn(const QScreen *screen) const
{
    // Qt draws only in true colour: on fewer bits a window stays black.
    constexpr int LeastDepth = 15;
    if (!screen || screen->depth() >= LeastDepth)
        return true;
    std::fprintf(stderr,
        "velmora: the display \"%s\" shows %d-bit colour, and the window needs at least %d-bit "
        "colour to be drawn.\n",
        qPrintable(QGuiApplication::platformName() == QLatin1String("xcb") ? environment("DISPLAY")
                                                                           : screen->name()),
        screen->depth(), LeastDepth);
    return false;
}
