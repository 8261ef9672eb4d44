// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "displaychoice.h"
#include "x11probe.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class QScreen;

// What the program says when it cannot open its window: no display named at all, a display
// that does not answer, a platform that cannot be loaded, or a screen it cannot draw on. Each
// gets one clear line, a hint where one helps, and exit status 1, where Qt alone would print
// several lines and abort. While it watches, from before the application object is made until
// displayOpened(), it holds back what Qt says about opening the display.
class StartupMessages
{
public:
    StartupMessages(const char *program, const DisplayChoice &choice);
    ~StartupMessages();
    StartupMessages(const StartupMessages &) = delete;
    StartupMessages &operator=(const StartupMessages &) = delete;

    bool hasDisplay() const;
    void reportNoDisplay() const;
    // Where X comes first, watches Qt open the X display (X11Probe); a name that cannot be
    // opened is reported at once.
    void watchOpening();
    // Qt has a display: the watch ends.
    void openingEnded();
    // The display is open: passes on what Qt said meanwhile, and stops watching.
    void displayOpened();
    // Whether the window can be drawn on the screen, said plainly when it cannot, in place of
    // what Qt said meanwhile.
    bool canDrawOn(const QScreen *screen);
    // Whether the scale factor leaves the window pixels to be drawn in, and the desktop a size
    // that can be reckoned with; said plainly when it does not.
    bool canScale();

private:
    struct Held
    {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void filter(QtMsgType type, const QMessageLogContext &context, const QString &text);
    // Says why the display cannot be opened, with the hint, and ends the program with status 1.
    [[noreturn]] void reportUnopened(const QString &line);
    [[noreturn]] void reportUnopenedDisplay();
    [[noreturn]] void reportUnloadedPlatform();
    QByteArray hint() const;
    void passOnHeld();

    const char *m_program;
    DisplayChoice m_choice;
    QtMessageHandler m_previous = nullptr;
    QList<Held> m_held;
    X11Probe m_x11;
    // What was written to standard error while Qt opened the X display.
    QString m_heldErrors;
};
