// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tscreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QVarLengthArray>

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QEventLoop;
class TForm;
#ifdef VELMORA_X11
class WindowSystemWatch;
struct xcb_connection_t;
#endif

// The application object: creates the main window, runs the message loop and dispatches
// pending messages on request. An exception that escapes a handler is caught here and shown
// in a message box; the program then goes on.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    static TApplication &instance();

    void Initialize();
    template<typename Form> void CreateForm(Form *&form)
    {
        form = new Form;
        adoptForm(form);
    }
    void Run();
    void ProcessMessages();
    void Terminate();
    // What main returns, once the message loop has ended. On Wayland the process ends here
    // instead, without Qt's teardown of its connection, which can deadlock (docs/design.md).
    int Finish(int status);
    bool Terminated() const { return m_terminated; }
    // What the program ends with once Run returns: 0, or 1 where the window system went away.
    int ExitCode() const { return m_exitCode; }
    // Whether Terminate has been called, before any dispatch has picked its message up.
    bool TerminateRequested() const { return m_terminateRequested; }

    TForm *MainForm() const;
    TScreen &Screen() { return m_screen; }

    // Observation points for tests and benchmarks; the program itself sets none.
    quint64 processMessagesCount() const { return m_processMessagesCount; }
    void setProcessMessagesHook(std::function<void()> hook) { m_hook = std::move(hook); }
    int exceptionCount() const { return m_exceptionCount; }

    // Shows what went wrong in a message box; the program then goes on.
    void HandleException(const std::exception &error);

    // A widget's own way to make a repaint held for it, quicker than a paint event where it can.
    class HeldRepainter
    {
    public:
        // The rectangles written since the last held repaint; they may overlap.
        virtual void makeHeldRepaint(std::span<const QRect> rects) = 0;

    protected:
        ~HeldRepainter() = default;
    };

    // A repaint of part of a widget. On X, asked for while a handler runs, it is held until the
    // handler next dispatches messages and made then, before anything else: no update request
    // is posted for it, whose wake-up of the event loop costs a write and a read. It is made by
    // the repainter, if one is given, else by a repaint. What a handler holds as it returns is
    // left to the event loop. Elsewhere it is an update as usual. True where it is held.
    bool RepaintSoon(QWidget *widget, const QRect &rect, HeldRepainter *repainter = nullptr);
    // Makes the held repaints now: before a widget moves its pixels, which a held repaint would
    // no longer find where it was asked for.
    void makeHeldRepaints();
    // Forgets a widget's held repaints and its repainter, which is going away.
    void forgetHeldRepaints(const QWidget *widget);

    // While one lives, a handler runs (Dispatch); the last to end posts the held repaints.
    class HandlerScope
    {
    public:
        HandlerScope();
        ~HandlerScope();
        HandlerScope(const HandlerScope &) = delete;
        HandlerScope &operator=(const HandlerScope &) = delete;
    };

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void exceptionShown(const QString &message);

protected:
    bool event(QEvent *event) override;

private:
    friend class TApplicationProbe;
    static int &prepareWindowSystem(int &argc);
    void adoptForm(TForm *form);
    bool deferFrame(QObject *receiver, QEvent *event);
    void postHeldRepaints();
    bool isWindowSystemLost() const;
    void windowSystemLost();

    TScreen m_screen;
    QPointer<TForm> m_mainForm;
    bool m_terminated = false;
    int m_exitCode = 0;
    QEventLoop *m_mainLoop = nullptr;
#ifdef VELMORA_X11
    std::unique_ptr<WindowSystemWatch> m_windowWatch;
    xcb_connection_t *m_x11 = nullptr;
#endif
    bool m_terminateRequested = false;
    quint64 m_processMessagesCount = 0;
    std::function<void()> m_hook;
    int m_exceptionCount = 0;
    bool m_paceFrames = false;
    bool m_holdsRepaints = false;
    int m_handlersRunning = 0;
    struct HeldRepaint
    {
        QPointer<QWidget> widget;
        // As written, not yet a region: a placement's one or two cells then cost no allocation.
        QVarLengthArray<QRect, 4> rects;
        HeldRepainter *repainter = nullptr;
    };
    std::vector<HeldRepaint> m_heldRepaints;
    bool m_frameDeferred = false;
    QElapsedTimer m_lastFrame;
};
