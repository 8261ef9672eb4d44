// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class QScreen;

// What the program says when it cannot open its window: no display named at all, a display
// that does not answer, or one it cannot draw on. Each gets one clear line, a hint where one
// helps, and exit status 1, where Qt alone would print several lines and abort. While it
// watches, from before the application object is made until displayOpened(), it holds back
// what Qt says about opening the display.
class StartupMessages
{
public:
    explicit StartupMessages(const char *program);
    ~StartupMessages();
    StartupMessages(const StartupMessages &) = delete;
    StartupMessages &operator=(const StartupMessages &) = delete;

    bool hasDisplay() const;
    void reportNoDisplay() const;
    // The display is open: passes on what Qt said meanwhile, and stops watching.
    void displayOpened();
    // Whether the window can be drawn on the screen, said plainly when it cannot.
    bool canDrawOn(const QScreen *screen) const;

private:
    struct Held
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    static void filter(QtMsgType type, const QMessageLogContext &context, const QString &text);
    [[noreturn]] void reportUnopenedDisplay() const;
    void printHint() const;
    void passOnHeld();

    const char *m_program;
    QtMessageHandler m_previous = nullptr;
    QList<Held> m_held;
};
