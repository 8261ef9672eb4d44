// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a program takes from its exec to its first painted window, against a one-label Qt
// program on the same X server, in interleaved rounds:
//     velmora_startup PROGRAM LABEL_PROGRAM [ROUNDS]
// "Painted" is the X server's own word for it: the first damage to any window the program
// created, which an observer client is told of through the DAMAGE extension.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Observer
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    std::uint8_t damageEvent = 0;
};

bool observe(Observer &observer)
{
    observer.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(observer.connection))
        return false;
    const xcb_query_extension_reply_t *damage
        = xcb_get_extension_data(observer.connection, &xcb_damage_id);
    if (!damage || !damage->present)
        return false;
    observer.damageEvent = damage->first_event;
    std::free(xcb_damage_query_version_reply(
        observer.connection, xcb_damage_query_version(observer.connection, 1, 1), nullptr));
    observer.root = xcb_setup_roots_iterator(xcb_get_setup(observer.connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(observer.connection, observer.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(observer.connection);
    return true;
}

// Milliseconds from the exec to the first damage to a window the program made; negative
// where it never painted or ended first.
double firstPaint(Observer &observer, const char *program)
{
    char *arguments[] = { const_cast<char *>(program), nullptr };
    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0)
        return -1;
    double took = -1;
    std::vector<xcb_damage_damage_t> damages;
    while (took < 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_wait_for_event(observer.connection), &std::free);
        if (!event)
            break;
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
            const xcb_damage_damage_t damage = xcb_generate_id(observer.connection);
            xcb_damage_create(
                observer.connection, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(observer.connection);
            damages.push_back(damage);
        } else if (type == observer.damageEvent + XCB_DAMAGE_NOTIFY) {
            took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    for (const xcb_damage_damage_t damage : damages)
        xcb_damage_destroy(observer.connection, damage);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    // What the program's end left in the queue, its windows destroyed, is not the next one's.
    std::free(xcb_get_input_focus_reply(
        observer.connection, xcb_get_input_focus(observer.connection), nullptr));
    while (xcb_generic_event_t *left = xcb_poll_for_event(observer.connection))
        std::free(left);
    return took;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM LABEL_PROGRAM [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 10;
    Observer observer;
    if (!observe(observer)) {
        std::fprintf(stderr, "no X server with the DAMAGE extension at DISPLAY\n");
        return 1;
    }
    // A first run of each fills the caches (the loader's, the fonts'), as a user's second
    // start would find them.
    firstPaint(observer, argv[1]);
    firstPaint(observer, argv[2]);
    std::vector<double> program, label, ratios;
    for (int round = 1; round <= rounds; ++round) {
        const double p = firstPaint(observer, argv[1]);
        const double l = firstPaint(observer, argv[2]);
        if (p < 0 || l < 0) {
            std::fprintf(stderr, "round %d: a program never painted\n", round);
            return 1;
        }
        program.push_back(p);
        label.push_back(l);
        ratios.push_back(p / l);
        std::printf("round %2d: %7.1f ms against %7.1f ms, %.2f\n", round, p, l, p / l);
    }
    std::printf("median %.1f ms (%.1f to %.1f) against %.1f ms (%.1f to %.1f): ratio of medians "
                "%.2f, per round median %.2f (%.2f to %.2f)\n",
        median(program), *std::min_element(program.begin(), program.end()),
        *std::max_element(program.begin(), program.end()), median(label),
        *std::min_element(label.begin(), label.end()),
        *std::max_element(label.begin(), label.end()), median(program) / median(label),
        median(ratios), *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()));
}
