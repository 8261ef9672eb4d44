# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Minimal roots of Debian releases under build/roots, each made once with debootstrap from the
# archive that this machine's apt uses, and commands run in them with /dev, /proc and /sys bound
# in. Sourced by the scripts that build or test in a root; needs root (or sudo) and packages.sh.

ROOTS=$PWD/build/roots

# The Debian archive this machine installs from.
debian_mirror() {
    local uri
    uri=$({
        sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources
        sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?//p' /etc/apt/sources.list
    } 2>/dev/null | tr ' ' '\n' | grep -E '^https?://.*/debian/?$' | head -n 1)
    echo "${uri:-http://deb.debian.org/debian}"
}

# make_root SUITE [NAME]: the root build/roots/NAME (NAME defaults to SUITE), made once.
make_root() {
    local suite=$1 dir=$ROOTS/${2:-$1}
    [ -e "$dir/.velmora-root" ] && return 0
    install_missing debootstrap
    as_root rm -rf "$dir"
    mkdir -p "$ROOTS"
    echo "Making a minimal $suite root in $dir"
    as_root debootstrap --variant=minbase "$suite" "$dir" "$(debian_mirror)" >"$dir.log" 2>&1 \
        || { tail -n 20 "$dir.log"; return 1; }
    # The archive's copy of unstable can carry a Release file past its date; apt refuses it
    # then. Only in that root, and only for that check.
    if [ "$suite" = sid ]; then
        echo 'Acquire::Check-Valid-Until "false";' \
            | as_root tee "$dir/etc/apt/apt.conf.d/99velmora-valid-until" >/dev/null
    fi
    as_root touch "$dir/.velmora-root"
}

# copy_root FROM TO: a fresh copy of a root, for a build that must start clean.
copy_root() {
    as_root rm -rf "${ROOTS:?}/$2"
    as_root cp -a "$ROOTS/$1" "$ROOTS/$2"
}

# in_root NAME COMMAND: runs the shell command in the root, as root, with a plain environment.
in_root() {
    local dir=$ROOTS/$1
    shift
    local point
    for point in dev proc sys; do
        mountpoint -q "$dir/$point" && continue
        case $point in
        proc) as_root mount -t proc proc "$dir/proc" ;;
        *) as_root mount --rbind "/$point" "$dir/$point" && as_root mount --make-rslave "$dir/$point" ;;
        esac
    done
    local status=0
    as_root chroot "$dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive /bin/bash -c "$*" || status=$?
    release_root "$dir"
    return $status
}

release_root() {
    local point
    for point in sys proc dev; do
        mountpoint -q "$1/$point" && as_root umount -R "$1/$point"
    done
    return 0
}

# put_checkout NAME: the checkout as it stands, committed or not, at /velmora in the root.
put_checkout() {
    local dir=$ROOTS/$1/velmora
    as_root rm -rf "$dir"
    as_root git clone -q --no-hardlinks "$PWD" "$dir"
    git ls-files -co --exclude-standard -z | tar --null -cf - -T - | as_root tar -xf - -C "$dir"
}
