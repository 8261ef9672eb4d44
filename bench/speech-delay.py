#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Times what a blind user hears of a search, with Orca speaking through speech-dispatcher and
espeak-ng at their default rate into a PulseAudio sink that nobody hears, which is recorded:
from the search's end (the program's own line on velmora.announce) to the first sound of its
answer, what sounded between the search's start and its answer, and whether a Tab pressed two
seconds after the end finds the answer already sounding. Runs on the accessibility bus on X
with a window manager:

    tests/on-display.sh xcb-openbox tests/on-accessibility-bus.sh bench/speech-delay.py PROGRAM

Needs pulseaudio, pulseaudio-utils (parec), speech-dispatcher and speech-dispatcher-espeak-ng."""
import datetime
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from orcarun import Orca, fail, prepare  # noqa: E402

RATE = 16000
CHUNK = RATE // 100  # 10 ms
LOUD = 300  # of 32767: espeak-ng's voice is far above, silence is 0
GAP = 0.25  # a pause this long ends an utterance


class Recorder(threading.Thread):
    """The sink's sound, 10 ms at a time, each stamped with the wall clock as it arrives."""

    def __init__(self):
        super().__init__(daemon=True)
        self.loud = []
        self.process = subprocess.Popen(
            ["parec", "-d", "velmora.monitor", "--format=s16le", "--rate=%d" % RATE,
             "--channels=1", "--latency-msec=10"], stdout=subprocess.PIPE)

    def run(self):
        while True:
            data = self.process.stdout.read(CHUNK * 2)
            if len(data) < CHUNK * 2:
                return
            peak = max(abs(v) for v in struct.unpack("<%dh" % CHUNK, data))
            self.loud.append((time.time(), peak > LOUD))

    def utterances(self):
        """(start, end) of each stretch of sound, in wall-clock seconds."""
        spans, start, last = [], None, None
        for at, loud in list(self.loud):
            if loud:
                if start is None or at - last > GAP:
                    if start is not None:
                        spans.append((start, last))
                    start = at
                last = at
        if start is not None:
            spans.append((start, last))
        return spans


def start_sound(folder):
    for tool, package in [("pulseaudio", "pulseaudio"), ("parec", "pulseaudio-utils"),
                          ("speech-dispatcher", "speech-dispatcher")]:
        if not shutil.which(tool):
            fail("%s is missing: install the Debian package %s" % (tool, package))
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
         "--load=module-native-protocol-unix",
         "--load=module-null-sink sink_name=velmora", "--load=module-always-sink"],
        stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "pulse.log"), "w"))
    deadline = time.time() + 30
    while subprocess.run(["pactl", "set-default-sink", "velmora"], stderr=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL).returncode != 0:
        if time.time() > deadline:
            fail("PulseAudio never started")
        time.sleep(0.1)
    return server


def key(*keys):
    for k in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)


def announced(log, text):
    """When the program announced a line starting with text, from its velmora.announce log."""
    with open(log, errors="replace") as lines:
        for line in lines:
            stamp, _, said = line.partition(" ")
            if said.lstrip('"').startswith(text):
                return datetime.datetime.fromisoformat(stamp).timestamp()
    return None


def when(orca, log, text):
    """When the program announced the line; for a program without the log (an older build), when
    Orca took it, a little later."""
    at = announced(log, text)
    if at is not None:
        return at
    midnight = datetime.datetime.combine(datetime.date.today(), datetime.time()).timestamp()
    for seconds, said in orca.spoken():
        if said.startswith(text) or said.startswith("notification " + text):
            return midnight + seconds
    return None


def measure(program, folder):
    log = os.path.join(folder, "program.log")
    env = dict(os.environ, QT_LOGGING_RULES="velmora.announce.debug=true",
               QT_MESSAGE_PATTERN="%{time yyyy-MM-ddTHH:mm:ss.zzz} %{message}")
    orca = Orca(folder, "speaking")
    window = subprocess.Popen([program], env=env, stderr=open(log, "w"))
    orca.expect("the window opens", [r"Find all solutions( push)? button"])
    recorder = Recorder()
    recorder.start()
    key("Tab", "Tab")
    orca.expect("to the search", [r"Find largest set of co-existing solutions"])
    orca.wait_until_quiet("to the search", quiet=3.0)
    key("space")
    deadline = time.time() + 120
    while when(orca, log, "Search complete") is None:
        if time.time() > deadline:
            fail("the search never ended")
        time.sleep(0.05)
    start, end = when(orca, log, "Searching"), when(orca, log, "Search complete")
    time.sleep(max(0.0, end + 2.0 - time.time()))
    tab = time.time()
    key("Tab")
    time.sleep(4.0)
    spans = recorder.utterances()
    window.terminate()
    window.wait(timeout=60)
    orca.stop()
    recorder.process.terminate()
    before = [s for s in spans if start <= s[0] < end]
    answer = [s for s in spans if s[0] >= end]
    print("search %.2f s; before its end %d utterances, sounding %.2f s, the last ending %+.2f s"
          " from the end" % (end - start, len(before), sum(b - a for a, b in before),
                             (before[-1][1] - end) if before else float("nan")))
    if not answer:
        fail("nothing sounded after the search's end")
    first = answer[0][0] - end
    left = before and before[-1][1] > end
    print("first sound after the end: %.3f s, %s" % (
        first, "still the speech of before the end" if left else "the answer, nothing being"
        " left to say before it"))
    sounding = [s for s in spans if s[0] <= tab <= s[1] + GAP]
    print("the Tab %.2f s after the end %s" % (tab - end, "found the answer sounding since %.2f s"
          % (sounding[0][0] - end) if sounding and sounding[0][0] >= end - 0.05
          else "found the answer not yet begun"))


def main():
    with tempfile.TemporaryDirectory() as folder:
        prepare(folder, need=[("xdotool", "xdotool")])
        # Orca speaks this time: speech-dispatcher starts espeak-ng as it would on a desktop.
        os.environ.pop("SPEECHD_CMD", None)
        server = start_sound(folder)
        try:
            measure(sys.argv[1], folder)
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
