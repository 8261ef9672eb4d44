#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a private D-Bus session with the accessibility bus started, as a desktop
# session has it for screen readers:  on-accessibility-bus.sh COMMAND [ARGS...]
set -euo pipefail
need() {
    [ -e "$1" ] || command -v "$1" >/dev/null 2>&1 \
        || { echo "on-accessibility-bus.sh: $1 is missing: install the Debian package $2" >&2
             exit 1; }
}
need dbus-run-session dbus
need /usr/libexec/at-spi-bus-launcher at-spi2-core
exec dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null || true" EXIT
    "$@"
' on-accessibility-bus.sh "$@"
