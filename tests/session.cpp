// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the program as its entry point does, with one scripted session, and reports what it saw
// on standard output. Used by tst_lifecycle, which checks the report and the exit status.
//   velmora_session idle-close | search-close | session-end | session-end-nested |
//                   close-then-click | lost-display | lost-display-search

#include "tapplication.h"
#include "tform1.h"

#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef VELMORA_X11
#include "x11connection.h"
#endif

namespace {

// A close request as the window system delivers it, through the native window.
void requestClose(QWidget *window)
{
    QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
}

#ifdef VELMORA_X11
// Breaks the program's X connection from its own side, as libxcb does where a request is longer
// than the server takes: its code for that break is 4, where a server gone gives 1. The request
// is never sent. Qt's event reader, waiting on the socket, learns of the break only as something
// arrives there: so another client then changes a property of the window, which the server
// tells the program of. That client waits for the server to have made the change before it
// goes: a server can drop what a client sent just before it closed its connection.
void breakX11Connection(QWidget *window)
{
    const auto id = xcb_window_t(window->winId());
    xcb_connection_t *connection = x11Connection();
    const std::uint32_t words = xcb_get_maximum_request_length(connection);
    const std::vector<std::uint32_t> data(words);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_CUT_BUFFER0,
        XCB_ATOM_CARDINAL, 32, words, data.data());
    xcb_connection_t *other = xcb_connect(nullptr, nullptr);
    xcb_change_property(
        other, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_CUT_BUFFER0, XCB_ATOM_STRING, 8, 1, "x");
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    xcb_disconnect(other);
}
#endif

} // namespace

TForm1 *Form1 = nullptr;

int main(int argc, char *argv[])
{
    TApplication Application(argc, argv);
    const QString scenario = argc > 1 ? QString(argv[1]) : QString();
    Application.Initialize();
    Application.CreateForm(Form1);

    bool closeRequested = false;
    bool visibleWhenGranted = false;
    QObject::connect(Form1, &TForm::CloseQuery, [&](bool &) { closeRequested = true; });
    quint64 dispatchesAfterClose = 0;
    bool searchReturned = false;
    bool terminatedBeforeSearchReturned = false;
    // How many searches a scenario runs one inside another, and how many have started; they
    // outlive the set-up below, as the hook that reads them does.
    const int searches = scenario == "session-end-nested" ? 5 : 1;
    int started = 1;

    if (scenario == "idle-close") {
        QTimer::singleShot(100, [] { requestClose(Form1); });
        QTimer::singleShot(150, [&] { visibleWhenGranted = Form1->isVisible(); });
    } else if (scenario == "search-close") {
        Application.setProcessMessagesHook([&] {
            const quint64 n = Application.processMessagesCount();
            if (n == 300)
                requestClose(Form1);
            if (closeRequested) {
                ++dispatchesAfterClose;
                visibleWhenGranted = Form1->isVisible();
            }
        });
        QTimer::singleShot(100, [&] {
            QTest::mouseClick(Form1->CoexistingBtn, Qt::LeftButton);
            terminatedBeforeSearchReturned = Application.Terminated();
            searchReturned = true;
        });
    } else if (scenario == "session-end" || scenario == "session-end-nested"
        || scenario == "close-then-click") {
        // One search, or five started one inside another; then the desktop session ends, or a
        // granted close is followed by a click on the search button.
        Application.setProcessMessagesHook([&] {
            const quint64 n = Application.processMessagesCount();
            if (n % 200 == 0 && started < searches && !closeRequested) {
                ++started;
                QTest::mouseClick(Form1->CoexistingBtn, Qt::LeftButton);
            }
            if (n == 1200 && !closeRequested) {
                if (scenario == "close-then-click") {
                    requestClose(Form1);
                } else {
                    QEvent sessionEnd(QEvent::Quit);
                    QCoreApplication::sendEvent(&Application, &sessionEnd);
                }
            }
            if (closeRequested) {
                ++dispatchesAfterClose;
                if (scenario == "close-then-click" && dispatchesAfterClose == 5)
                    QTest::mouseClick(Form1->CoexistingBtn, Qt::LeftButton);
            }
        });
        QTimer::singleShot(100, [&] {
            QTest::mouseClick(Form1->CoexistingBtn, Qt::LeftButton);
            searchReturned = true;
        });
#ifdef VELMORA_X11
    } else if (scenario == "lost-display") {
        QTimer::singleShot(100, [] { breakX11Connection(Form1); });
    } else if (scenario == "lost-display-search") {
        Application.setProcessMessagesHook([&] {
            if (Application.processMessagesCount() == 300)
                breakX11Connection(Form1);
        });
        QTimer::singleShot(100, [] { QTest::mouseClick(Form1->CoexistingBtn, Qt::LeftButton); });
#endif
    } else {
        std::fprintf(stderr, "unknown scenario\n");
        return 2;
    }

    Application.Run();

    std::printf("close requested: %d\n", closeRequested);
    std::printf("visible after close granted: %d\n", visibleWhenGranted);
    std::printf("stop flag: %d\n", Form1->Tag);
    if (scenario != "idle-close") {
        QString current;
        for (int r = 1; r <= 19; ++r)
            current += Form1->StringGrid1->Cells(0, r);
        std::printf("search returned: %d\n", searchReturned);
        std::printf("terminated before search returned: %d\n", terminatedBeforeSearchReturned);
        std::printf("dispatches after close: %llu\n",
            static_cast<unsigned long long>(dispatchesAfterClose));
        std::printf("current column empty: %d\n", current.isEmpty());
        std::printf("buttons enabled: %d\n",
            Form1->WirthBtn->isEnabled() && Form1->CoveringBtn->isEnabled());
    }
    return Application.Finish(Application.ExitCode());
}
