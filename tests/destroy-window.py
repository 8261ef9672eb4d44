#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Destroys an X window without asking its program, as some window tools do:
destroy-window.py WINDOW_ID (the display comes from DISPLAY)."""
import ctypes
import sys


class Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


xcb = ctypes.CDLL("libxcb.so.1")
xcb.xcb_connect.restype = ctypes.c_void_p
xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
xcb.xcb_destroy_window_checked.restype = Cookie
xcb.xcb_destroy_window_checked.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
xcb.xcb_request_check.restype = ctypes.c_void_p
xcb.xcb_request_check.argtypes = [ctypes.c_void_p, Cookie]
xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]

connection = xcb.xcb_connect(None, None)
if xcb.xcb_connection_has_error(connection):
    sys.exit("cannot connect to the X display")
# Waits for the server's answer, so that the window is gone when this ends.
error = xcb.xcb_request_check(connection, xcb.xcb_destroy_window_checked(connection, int(sys.argv[1], 0)))
xcb.xcb_disconnect(connection)
if error:
    sys.exit("the X server refused to destroy the window")
