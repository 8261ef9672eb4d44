#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The screen reader Orca, run as a user runs it but with no speech server: what it would say
is read back from its debug file (its "SPEECH OUTPUT" lines). Used by orca_check.py; run on
its own, it keeps Orca listening while a command runs, for the benchmark:

    orcarun.py COMMAND [ARGS...]

Runs on the accessibility bus (on-accessibility-bus.sh)."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Deadlines that a loaded two-core machine does not outlast; met at once when all is well.
DEADLINE = 120.0
# Orca as packaged, with two changes to what it sees: its debug file is written line by line, so
# that what it said can be read while it runs; and it finds no other Orca of the user's, which it
# would kill or give way to: tests on this machine run one Orca each, in sessions of their own.
ORCA = """
import builtins, runpy, subprocess, sys
debug_file = sys.argv[1]
sys.argv = ["orca", "-u", sys.argv[2], "--debug-file=" + debug_file]
opened = builtins.open
def line_buffered(name, mode="r", *args, **kwargs):
    if name == debug_file and "w" in mode:
        return opened(name, mode, 1)
    return opened(name, mode, *args, **kwargs)
builtins.open = line_buffered
class Popen(subprocess.Popen):
    def __init__(self, args, *rest, **options):
        if "pgrep" in str(args) and "orca" in str(args):
            args = "true" if isinstance(args, str) else ["true"]
        super().__init__(args, *rest, **options)
subprocess.Popen = Popen
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""
SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?(\{.*)?$")


def fail(message):
    sys.exit(os.path.basename(sys.argv[0]) + ": " + message)


def prepare(folder, need=()):
    """Fails at once, naming the package, where Orca or a tool needed beside it (a pair of tool
    and package) is missing; gives Orca, and the libraries it uses, settings of the run's own
    and no speech server to start."""
    for tool, package in [("orca", "orca")] + list(need):
        if not shutil.which(tool):
            fail("%s is missing: install the Debian package %s" % (tool, package))
    for variable, name in (("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                           ("XDG_CACHE_HOME", "cache")):
        os.environ[variable] = os.path.join(folder, name)
    os.environ["GSETTINGS_BACKEND"] = "memory"
    # Orca would start speech-dispatcher, and it a synthesizer: nothing is to be heard.
    os.environ["SPEECHD_CMD"] = "/bin/false"
    # Qt's bridge wakes only once a screen reader announces itself, as on a desktop.
    os.environ.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)


class Orca:
    """Orca running in the background, and what it has said so far."""

    def __init__(self, folder, name):
        self.log = os.path.join(folder, name + ".log")
        prefs = os.path.join(folder, name + "-prefs")
        os.makedirs(prefs)
        open(self.log, "w").close()
        self.output = os.path.join(folder, name + ".out")
        with open(self.output, "w") as output:
            self.process = subprocess.Popen([sys.executable, "-c", ORCA, self.log, prefs],
                                            stdout=output, stderr=subprocess.STDOUT)
        self.heard = 0
        self.expect("Orca starting", [r"Screen reader on"])

    def spoken(self):
        """Every line Orca has said: (seconds since midnight, text)."""
        lines = []
        with open(self.log, errors="replace") as log:
            for line in log:
                match = SPOKEN.match(line.rstrip("\n"))
                if match:
                    hours, minutes, seconds, text = match.group(1, 2, 3, 4)
                    lines.append((int(hours) * 3600 + int(minutes) * 60 + float(seconds), text))
        return lines

    def expect(self, step, phrases, timeout=None):
        """Waits until Orca has said the phrases, in order, after what it said before; returns
        what it said up to the last. Where it has not, fails the check at the deadline, or
        returns None once a timeout given has passed."""
        deadline = time.time() + (DEADLINE if timeout is None else timeout)
        while True:
            lines = self.spoken()
            # One line may hold several phrases: Orca 43 says "notification 92 solutions
            # listed" as one, later ones "notification" and the rest apart.
            found, at = 0, self.heard
            while found < len(phrases) and at < len(lines):
                start = 0
                while found < len(phrases):
                    match = re.compile(phrases[found]).search(lines[at][1], start)
                    if not match:
                        break
                    found, start = found + 1, match.end()
                at += 1
            if found == len(phrases):
                heard = [text for _, text in lines[self.heard:at]]
                self.heard = at
                return heard
            if self.process.poll() is not None:
                with open(self.output, errors="replace") as output:
                    said = output.read()[-2000:]
                fail("Orca ended with status %d during %r; it wrote:\n%s"
                     % (self.process.returncode, step, said))
            if time.time() > deadline and timeout is not None:
                return None
            if time.time() > deadline:
                said = [text for _, text in lines[self.heard:]]
                fail("%s: Orca never said %r; it said %r" % (step, phrases[found], said))
            time.sleep(0.05)

    def wait_until_quiet(self, step, quiet=1.0):
        """Waits until Orca has said nothing new for a while: done with what it was saying."""
        deadline = time.time() + DEADLINE
        count, since = len(self.spoken()), time.time()
        while time.time() - since < quiet:
            if time.time() > deadline:
                fail("%s: Orca never fell quiet" % step)
            time.sleep(0.05)
            now = len(self.spoken())
            if now != count:
                count, since = now, time.time()

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def main():
    with tempfile.TemporaryDirectory() as folder:
        prepare(folder)
        orca = Orca(folder, "orca")
        try:
            status = subprocess.run(sys.argv[1:]).returncode
        finally:
            orca.stop()
    sys.exit(status)


if __name__ == "__main__":
    main()
