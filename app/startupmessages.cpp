// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startupmessages.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <QWidget>

#include <cmath>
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

StartupMessages::StartupMessages(const char *program, const DisplayChoice &choice)
    : m_program(program)
    , m_choice(choice)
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
    // A Windows session always has its desktop.
    return m_choice.namesAny() || m_choice.firstPlatform() == QLatin1String("windows");
}

QByteArray StartupMessages::hint() const
{
    return QByteArray("Start it from a desktop session, or under a virtual X server:\n"
                      "    xvfb-run -a ")
        + m_program + '\n';
}

void StartupMessages::watchOpening()
{
    if (m_choice.firstPlatform() != QLatin1String("xcb") || m_choice.x11Display.isEmpty())
        return;
    const QString deadline = QStringLiteral("velmora: cannot open the X display \"%1\" (it "
                                            "accepts the connection but does not answer within "
                                            "%2 s).\n")
                                 .arg(m_choice.x11Display)
                                 .arg(X11Probe::DeadlineSeconds);
    const QString unopened
        = m_x11.watch(m_choice.x11Display, (deadline.toLocal8Bit() + hint()).toStdString());
    if (!unopened.isEmpty())
        reportUnopened(unopened);
}

void StartupMessages::openingEnded()
{
    m_heldErrors = m_x11.release();
}

void StartupMessages::reportNoDisplay() const
{
    std::fprintf(stderr,
        "velmora: there is no display to open the window on (neither DISPLAY nor "
        "WAYLAND_DISPLAY is set).\n%s",
        hint().constData());
}

void StartupMessages::displayOpened()
{
    if (watching != this)
        return;
    watching = nullptr;
    qInstallMessageHandler(m_previous);
    std::fputs(qPrintable(std::exchange(m_heldErrors, {})), stderr);
    passOnHeld();
}

void StartupMessages::passOnHeld()
{
    const QList<Held> held = std::exchange(m_held, {});
    for (const Held &message : held) {
        // A message without a category is of the default one, which Qt prints without a prefix.
        const QMessageLogContext context(nullptr, 0, nullptr,
            message.category.isEmpty() ? "default" : message.category.constData());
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
    self->m_held.append({ type, QByteArray(context.category), text });
    if (type != QtFatalMsg)
        return;
    self->reportUnopenedDisplay();
}

// Qt has given up on every window system it tried. Where that was for a display that did not
// answer, say which; for any other reason, let Qt's own words stand and Qt end the program.
void StartupMessages::reportUnopenedDisplay()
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
    if (!x11Failed && !waylandFailed)
        reportUnloadedPlatform();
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
        line = m_x11.whyUnopened(x11);
    else
        line = QStringLiteral("cannot open the Wayland display \"%1\" (no compositor answers "
                              "there)")
                   .arg(wayland);
    reportUnopened(line);
}

void StartupMessages::reportUnopened(const QString &line)
{
    m_x11.release();
    std::fprintf(stderr, "velmora: %s.\n%s", qPrintable(line), hint().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// No platform that Qt tried could be started: the user's environment names one that is not
// there, or one that cannot work here (a frame buffer or a graphics device the machine lacks).
void StartupMessages::reportUnloadedPlatform()
{
    m_x11.release();
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    static const QRegularExpression missing(
        QStringLiteral("Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    QString loadable;
    QString absent;
    QString reason;
    for (const Held &message : m_held) {
        const QRegularExpressionMatch list = available.match(message.text);
        if (list.hasMatch())
            loadable = list.captured(1);
        const QRegularExpressionMatch name = missing.match(message.text);
        if (name.hasMatch())
            absent = name.captured(2);
        if (message.type == QtFatalMsg && !list.hasMatch())
            reason = message.text.trimmed().remove(QRegularExpression(QStringLiteral("[.!]+$")));
    }
    const QString platform = m_choice.platforms.join(QLatin1Char(';'));
    QString line;
    if (!absent.isEmpty() || reason.isEmpty())
        line = QStringLiteral("there is no platform \"%1\" to open the window with")
                   .arg(absent.isEmpty() ? platform : absent);
    else
        line = QStringLiteral("cannot start the platform \"%1\": %2").arg(platform, reason);
    if (!loadable.isEmpty())
        line += QStringLiteral("; the platforms that can be loaded are ") + loadable;
    std::fprintf(stderr, "velmora: %s.\n", qPrintable(line));
    std::fflush(stderr);
    std::_Exit(1);
}

bool StartupMessages::canDrawOn(const QScreen *screen)
{
    if (!screen) {
        m_held.clear();
        m_heldErrors.clear();
        std::fprintf(stderr, "velmora: the platform \"%s\" has no screen to show the window on.\n",
            qPrintable(QGuiApplication::platformName()));
        return false;
    }
    // Qt draws only in true colour: on fewer bits a window stays black.
    constexpr int LeastDepth = 15;
    if (screen->depth() >= LeastDepth)
        return true;
    m_held.clear();
    m_heldErrors.clear();
    std::fprintf(stderr,
        "velmora: the display \"%s\" shows %d-bit colour, and the window needs at least %d-bit "
        "colour to be drawn.\n",
        qPrintable(QGuiApplication::platformName() == QLatin1String("xcb") ? m_choice.x11Display
                                                                           : screen->name()),
        screen->depth(), LeastDepth);
    return false;
}

bool StartupMessages::canScale()
{
    // About as wide as the window is in logical pixels.
    constexpr double WindowWidth = 700;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen->devicePixelRatio();
    const double widest = std::max(screen->size().width(), screen->size().height());
    // In device pixels the window must have some, and no more than a widget can; in logical
    // pixels the desktop must fit a widget's coordinates too.
    const bool usable = std::isfinite(ratio) && WindowWidth * ratio >= 1
        && WindowWidth * ratio <= QWIDGETSIZE_MAX && widest / ratio <= QWIDGETSIZE_MAX;
    if (usable)
        return true;
    m_held.clear();
    m_heldErrors.clear();
    std::fprintf(stderr,
        "velmora: the scale factor %s makes the window too small or too large to "
        "be drawn.\n",
        qPrintable(QString::number(ratio)));
    return false;
}
