# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command as root: directly where we are root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages named as arguments that are not installed yet, as root or
# through sudo. Sourced by the run and test scripts.
install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    # One caller at a time: CI installs for its Windows build beside its Linux runs, and apt
    # refuses a second caller while the first holds its locks.
    as_root flock /tmp/velmora-install.lock sh -c 'apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null' sh "${missing[@]}"
}

BUILD_PACKAGES=(build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                libgl-dev libxcb1-dev libxcb-damage0-dev pkgconf fonts-liberation2)
