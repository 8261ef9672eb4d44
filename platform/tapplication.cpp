// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapplication.h"

#include "announcer.h"
#include "tform.h"
#include "tlistbox.h"
#include "translations.h"
#include "tstringgrid.h"
#ifdef VELMORA_X11
#include "windowsystemwatch.h"
#include "x11connection.h"
#endif

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QEventLoop>
#include <QFont>
#include <QMessageBox>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The quit message: posted by Terminate, it marks the application as terminating when some
// message dispatch picks it up.
QEvent::Type quitMessage()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QRegion regionOf(std::span<const QRect> rects)
{
    QRegion region;
    for (const QRect &rect : rects)
        region += rect;
    return region;
}

// A handler that writes on and on before its next dispatch holds at most this many rectangles;
// past it their bounding rectangle stands for them all, which repaints more, each cell as drawn.
constexpr qsizetype MostHeldRects = 256;

void holdRect(QVarLengthArray<QRect, 4> &rects, const QRect &rect)
{
    if (rects.size() < MostHeldRects) {
        rects.append(rect);
        return;
    }
    QRect all = rect;
    for (const QRect &held : rects)
        all |= held;
    rects = { all };
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(prepareWindowSystem(argc), argv)
{
    setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // Desktops match the window to its launcher by this name: the Wayland app id, and on X
    // the WM_CLASS that the launcher's StartupWMClass names.
    setApplicationName(QStringLiteral("velmora"));
    setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    Translations::Install(*this);
    // A granted close ends the program through Terminate, never by hiding the last window.
    setQuitOnLastWindowClosed(false);
    // A Wayland compositor takes a new frame only as fast as it shows them, and a client that
    // paints faster waits for it; so there the window repaints once a frame, never blocking.
    m_paceFrames = platformName() == QLatin1String("wayland");
    // On X, and wherever Windows' own event loop runs (its windows platform, and offscreen
    // there), a cell written in a handler is repainted at the handler's next dispatch, not
    // through an update request, whose post wakes the event loop with a message to the window
    // system: under Wine a complete search took 51 to 54 s so, against 108 to 112 s through
    // update requests.
    m_holdsRepaints = platformName() == QLatin1String("xcb")
        || QAbstractEventDispatcher::instance()->inherits("QEventDispatcherWin32");
#ifdef VELMORA_X11
    m_x11 = x11Connection();
#endif
    // A handler that waits in an event loop of its own, a modal dialog say, shows what it wrote
    // before the thread sleeps, as it would at its next dispatch.
    if (m_holdsRepaints)
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TApplication::makeHeldRepaints);
    // The layout names the classic Windows dialog font; use a sans serif of the same
    // widths, so that every caption fits its control.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        { QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
            QStringLiteral("DejaVu Sans") });
    QAccessible::installFactory(&Announcer::accessibleInterface);
    QAccessible::installFactory(&TForm::accessibleInterface);
    QAccessible::installFactory(&TStringGrid::accessibleInterface);
    QAccessible::installFactory(&TListBox::accessibleInterface);
}

// Runs before the connection to the window system opens.
int &TApplication::prepareWindowSystem(int &argc)
{
    // Repaints go over the connection, not through shared memory, where each repaint waits for
    // the server to have read the one before: a complete search took 21 to 23 s so on Qt 6.4,
    // 6.8 and 6.11, against 1.5 to 2.3 s (docs/design.md). Qt reads only whether it is set.
#ifdef VELMORA_X11
    qputenv("QT_XCB_NO_MITSHM", "1");
#endif
    return argc;
}

TApplication::~TApplication()
{
#ifdef VELMORA_X11
    if (m_windowWatch)
        removeNativeEventFilter(m_windowWatch.get());
#endif
    delete m_mainForm.data();
}

TApplication &TApplication::instance()
{
    return *static_cast<TApplication *>(QCoreApplication::instance());
}

void TApplication::Initialize() { }

TForm *TApplication::MainForm() const
{
    return m_mainForm.data();
}

void TApplication::adoptForm(TForm *form)
{
    if (m_mainForm)
        return;
    m_mainForm = form;
    form->winId();
#ifdef VELMORA_X11
    m_windowWatch = std::make_unique<WindowSystemWatch>(*form);
    installNativeEventFilter(m_windowWatch.get());
#endif
}

void TApplication::Run()
{
    if (m_mainForm)
        m_mainForm->show();
    if (m_terminated)
        return;
    QEventLoop loop;
    m_mainLoop = &loop;
    const int code = loop.exec();
    m_mainLoop = nullptr;
    // Qt ends the loop itself where it cannot go on: Qt 6.11 does so on a broken X connection,
    // with libxcb's number for the break as the code, which need not be 1 (a server that dies
    // while a long request goes out can leave 4), where 6.4 and 6.8 end the process with
    // status 1. A lost display ends the program with status 1 on each of them.
    if (!m_terminated)
        m_exitCode = isWindowSystemLost() ? 1 : code;
}

void TApplication::ProcessMessages()
{
    ++m_processMessagesCount;
    if (m_hook)
        m_hook();
    makeHeldRepaints();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (isWindowSystemLost())
        windowSystemLost();
}

bool TApplication::isWindowSystemLost() const
{
#ifdef VELMORA_X11
    return m_x11 && xcb_connection_has_error(m_x11);
#else
    return false;
#endif
}

// The display server is gone: a running search stops as on a close request, and the program
// ends with status 1 once it is back in its main loop.
void TApplication::windowSystemLost()
{
    if (m_terminateRequested)
        return;
    m_exitCode = 1;
    if (m_mainForm)
        m_mainForm->close();
    Terminate();
}

bool TApplication::RepaintSoon(QWidget *widget, const QRect &rect, HeldRepainter *repainter)
{
    // A window that is not on the screen repaints when it shows again, as Qt arranges.
    const QWindow *shown = widget->window()->windowHandle();
    if (!m_holdsRepaints || m_handlersRunning == 0 || !shown || !shown->isExposed()) {
        widget->update(rect);
        return false;
    }
    for (HeldRepaint &held : m_heldRepaints)
        if (held.widget == widget) {
            holdRect(held.rects, rect);
            held.repainter = repainter;
            return true;
        }
    m_heldRepaints.push_back({ widget, { rect }, repainter });
    return true;
}

void TApplication::makeHeldRepaints()
{
    for (HeldRepaint &held : m_heldRepaints) {
        if (!held.widget || held.rects.isEmpty())
            continue;
        const QVarLengthArray<QRect, 4> rects = std::exchange(held.rects, {});
        if (held.repainter)
            held.repainter->makeHeldRepaint(rects);
        else
            held.widget->repaint(regionOf(rects));
    }
    // The entries stay, emptied, for the next writes: a search holds the same few widgets.
    std::erase_if(m_heldRepaints, [](const HeldRepaint &held) { return !held.widget; });
}

// A handler that returns leaves its repaints to the event loop, as any update: the press that
// ran it is over sooner.
void TApplication::postHeldRepaints()
{
    for (HeldRepaint &held : m_heldRepaints)
        if (held.widget && !held.rects.isEmpty())
            held.widget->update(regionOf(std::exchange(held.rects, {})));
    std::erase_if(m_heldRepaints, [](const HeldRepaint &held) { return !held.widget; });
}

void TApplication::forgetHeldRepaints(const QWidget *widget)
{
    std::erase_if(
        m_heldRepaints, [widget](const HeldRepaint &held) { return held.widget == widget; });
}

TApplication::HandlerScope::HandlerScope()
{
    ++instance().m_handlersRunning;
}

TApplication::HandlerScope::~HandlerScope()
{
    TApplication &app = instance();
    if (--app.m_handlersRunning != 0)
        return;
    app.postHeldRepaints();
    // An end asked for inside a handler is asked for again once no handler runs: Qt's Windows
    // event dispatcher takes the loop's interrupt as each processEvents begins, so that the
    // handler's own later ProcessMessages use it up, and the dispatch that ran the handler then
    // waits for a message that never comes (Qt 6.4.2: the random user's seeds 2 and 4, which
    // close during nested searches, hung so in every run under Wine). The GLib and Unix
    // dispatchers return after one pass and see the loop's end.
    if (app.m_terminated && app.m_mainLoop)
        app.m_mainLoop->exit(0);
}

int TApplication::Finish(int status)
{
    if (platformName() != QLatin1String("wayland"))
        return status;
    // Qt 6.4's Wayland client can deadlock while it destroys its display: its event thread
    // waits in wl_display_read_events for the main thread, which waits for that thread to end.
    // Measured: 4 of 24 runs of the lifecycle suite on weston hung so under a CPU hog on two
    // cores; none of 70 on 15 cores with Qt 6.4, 6.8 or 6.11, nor 105 under load on 6.4, so
    // no version is known to be free of it. The program has nothing left to save; it ends
    // here, after its leak check if it has one.
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

void TApplication::Terminate()
{
    m_terminateRequested = true;
    postEvent(this, new QEvent(quitMessage()));
}

bool TApplication::event(QEvent *event)
{
    if (event->type() == quitMessage()) {
        m_terminated = true;
        if (m_mainLoop)
            m_mainLoop->exit(0);
        return true;
    }
    // The desktop session is ending: ask the window to close first, as the user would, so that
    // a running search stops within a moment rather than running to its end.
    if (event->type() == QEvent::Quit) {
        if (m_mainForm && !m_terminated)
            m_mainForm->close();
        m_terminated = true;
        if (m_mainLoop)
            m_mainLoop->exit(0);
        return true;
    }
    return QApplication::event(event);
}

bool TApplication::deferFrame(QObject *receiver, QEvent *event)
{
    if (!m_paceFrames || event->type() != QEvent::UpdateRequest || !receiver->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(receiver);
    if (!window->isWindow())
        return false;
    const QScreen *screen = window->screen();
    const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    const auto frameMs = qint64(1000 / rate);
    if (!m_lastFrame.isValid() || m_lastFrame.elapsed() >= frameMs) {
        m_lastFrame.restart();
        return false;
    }
    if (!m_frameDeferred) {
        m_frameDeferred = true;
        QPointer<QWidget> target(window);
        QTimer::singleShot(frameMs - m_lastFrame.elapsed(), this, [this, target] {
            m_frameDeferred = false;
            if (target)
                postEvent(target, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        });
    }
    return true;
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    if (deferFrame(receiver, event))
        return true;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        HandleException(error);
    }
    return true;
}

void TApplication::HandleException(const std::exception &error)
{
    ++m_exceptionCount;
    // What the handler wrote shows behind the message.
    postHeldRepaints();
    // The platform's own errors are shown in the user's language; any other as it says itself.
    const QString text = translate("Exception", error.what());
    emit exceptionShown(text);
    QMessageBox::critical(activeWindow(), applicationDisplayName(), text);
}
