#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts the program on the display server it is given and checks that its window names the
launcher entry as desktops look it up: on Wayland its app id is the entry's name (GNOME and
Plasma match the two), on X its WM_CLASS class is the entry's StartupWMClass.
    identity_check.py PROGRAM DESKTOP_FILE"""
import configparser
import os
import re
import subprocess
import sys
import time

DEADLINE_S = 120


def entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def until(what, found):
    end = time.time() + DEADLINE_S
    while time.time() < end:
        value = found()
        if value:
            return value
        time.sleep(0.1)
    sys.exit("identity_check: no " + what + " within %d s" % DEADLINE_S)


def x_property(window, name):
    out = subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True).stdout
    return re.findall(r'"([^"]*)"', out)


def on_x(program, launcher):
    wanted = launcher.get("StartupWMClass")
    if not wanted:
        sys.exit("identity_check: the launcher entry has no StartupWMClass")
    with subprocess.Popen([program], stdout=subprocess.DEVNULL) as velmora:
        try:
            def shown():
                out = subprocess.run(["xdotool", "search", "--pid", str(velmora.pid),
                                      "--name", "^Velmora$"], capture_output=True, text=True)
                return out.stdout.split()
            window = until("window", shown)[0]
            instance, klass = x_property(window, "WM_CLASS")
            print("WM_CLASS %s, %s; the launcher's StartupWMClass %s" % (instance, klass, wanted))
            if klass != wanted:
                sys.exit("identity_check: the window's class is not the launcher's")
        finally:
            velmora.terminate()


def on_wayland(program, desktop_id):
    environment = dict(os.environ, WAYLAND_DEBUG="client")
    with subprocess.Popen([program], stderr=subprocess.PIPE, text=True,
                          env=environment) as velmora:
        try:
            for line in velmora.stderr:
                found = re.search(r'set_app_id\("([^"]*)"\)', line)
                if found:
                    print("app id %s; the launcher entry %s.desktop" % (found[1], desktop_id))
                    if found[1] != desktop_id:
                        sys.exit("identity_check: the app id is not the launcher's")
                    return
            sys.exit("identity_check: the window set no app id")
        finally:
            velmora.terminate()


def main():
    program, path = sys.argv[1:3]
    launcher = entry(path)
    desktop_id = os.path.basename(path)[: -len(".desktop")]
    if os.environ.get("QT_QPA_PLATFORM", "").startswith("wayland"):
        on_wayland(program, desktop_id)
    else:
        on_x(program, launcher)


if __name__ == "__main__":
    main()
