#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program on a private D-Bus session with the accessibility bus and checks it as a
# screen reader would:  with-atspi.sh PROGRAM CHECK_SCRIPT
set -euo pipefail
program=$1
check=$2
need() {
    [ -e "$1" ] || command -v "$1" >/dev/null 2>&1 \
        || { echo "with-atspi.sh: $1 is missing: install the Debian package $2" >&2; exit 1; }
}
need dbus-run-session dbus
need /usr/libexec/at-spi-bus-launcher at-spi2-core
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
    || { echo "with-atspi.sh: pyatspi is missing: install the Debian package python3-pyatspi" >&2
         exit 1; }
exec dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export NO_AT_BRIDGE=0
    "$0" &
    app=$!
    trap "kill $app $launcher 2>/dev/null || true" EXIT
    /usr/bin/python3 "$1" velmora
' "$program" "$check"
