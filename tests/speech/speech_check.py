#!/usr/bin/env python3
"""Read aloud with the real speech service: the wizard under Xvfb, a private
speech-dispatcher (espeak-ng) whose sound goes into a file through ALSA's file plugin, and the
read-aloud key pressed on test A as a student would (XTEST).

Then again with no sound device, where the service takes the texts and never says it has spoken
them: the notice that read-aloud is not available must show.

It passes when the sound written reaches past the first statement of test A (at least nine tenths
of the time espeak-ng takes for every text queued up to and including it), the sound is not
silence, the notice shows without a sound device, and in both runs the screen in front drew itself
again within one second of every request, all along (the screens never stop answering). No window manager runs: none is needed. What was queued, the durations and the slowest answer go to OUT/speech.txt.

usage: speech_check.py BUILD_DIR OUT
"""

import argparse
import array
import math
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import damage
from Xlib.ext import xtest

LONGEST_SILENCE = 1.0  # seconds the screens may take to answer a ping
SPEECHD_CONF = """LogLevel 5
LogDir "{log}"
AudioOutputMethod "alsa"
AudioALSADevice "default"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ar"
"""
# Every stream the service opens is appended to one file named by its rate, channels and bits.
ASOUNDRC = """pcm.!default {{
  type file
  slave.pcm "null"
  file "| cat >> {out}/sound-%r-%c-%b.raw"
  format "raw"
}}
"""


def start_xvfb(log):
    """An X server on a display number of its own: far above those desktops and other tests take."""
    for number in range(300, 400):
        if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                 "-noreset"], stdout=log, stderr=log)
        end = time.monotonic() + 10
        while time.monotonic() < end and xvfb.poll() is None:
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return xvfb, f":{number}"
            time.sleep(0.05)
        if xvfb.poll() is None:
            xvfb.terminate()
    raise SystemExit("speech: no X server could be started")


def wait_for(what, seconds, condition):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise SystemExit(f"speech: {what} did not happen within {seconds} s")


class Prober(threading.Thread):
    """Asks the program's window in front to draw itself again, ten times a second (an Expose event,
    as the X server sends when a window is uncovered), and keeps the longest wait for the drawing
    (seen with the DAMAGE extension). Only the screens' own thread draws: while it is held, nothing
    is drawn. A probe whose window went away meanwhile (the next screen came) is not counted."""

    def __init__(self, name, pid):
        super().__init__(daemon=True)
        self.d = display.Display(name)
        self.d.damage_query_version()
        self.pid = pid
        self.root = self.d.screen().root
        self.pid_atom = self.d.intern_atom("_NET_WM_PID")
        self.watched = {}  # window id -> damage
        self.longest = 0.0
        self.answers = 0
        self.running = True

    def window(self):
        """The program's top-level window that shows (one at a time), or None."""
        for w in self.root.query_tree().children:
            try:
                p = w.get_full_property(self.pid_atom, X.AnyPropertyType)
                if p and p.value and p.value[0] == self.pid and w.get_attributes().map_state == X.IsViewable:
                    return w
            except Exception:
                pass
        return None

    def run(self):
        while self.running:
            w = self.window()
            if w is None:
                time.sleep(0.05)
                continue
            if w.id not in self.watched:
                self.watched[w.id] = w.damage_create(damage.DamageReportRawRectangles)
                self.d.sync()
            while self.d.pending_events():
                self.d.next_event()
            sent = time.monotonic()
            w.send_event(protocol.event.Expose(window=w, x=0, y=0, width=8, height=8, count=0),
                         event_mask=X.ExposureMask)
            self.d.flush()
            answered = False
            while self.running and not answered:
                waited = time.monotonic() - sent
                while self.d.pending_events():
                    e = self.d.next_event()
                    if e.type == self.d.extension_event.DamageNotify and e.drawable.id == w.id:
                        answered = True
                if answered:
                    self.longest = max(self.longest, time.monotonic() - sent)
                    self.answers += 1
                elif waited > 0.25 and (self.window() or w).id != w.id:
                    break  # another screen is in front now
                else:
                    self.longest = max(self.longest, waited)
                    time.sleep(0.005)
            time.sleep(0.1)


def press(d, *names):
    codes = [d.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
    for c in codes:
        xtest.fake_input(d, X.KeyPress, c)
    for c in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, c)
    d.sync()


def espeak_seconds(text):
    wav = subprocess.run(["espeak-ng", "-v", "ar", "--stdout", text], capture_output=True, check=True).stdout
    # 22050 Hz, 16-bit mono after a 44-byte header
    return max(0, len(wav) - 44) / (22050 * 2)


NO_SOUND_DEVICE = """pcm.!default {{
  type hw
  card "ZelmoraNoSuchCard"
}}
"""


class Session:
    """A private speech-dispatcher, an X server and the wizard, up to test A, with the probe running."""

    def __init__(self, program, asoundrc, log):
        self.work = pathlib.Path(tempfile.mkdtemp(prefix="zelmora-speech."))
        self.processes = []
        work = self.work
        for sub in ("conf", "home", "log", "run", "sound"):
            (work / sub).mkdir()
        os.chmod(work / "run", 0o700)
        shutil.copytree("/etc/speech-dispatcher/modules", work / "conf" / "modules")
        (work / "conf" / "speechd.conf").write_text(SPEECHD_CONF.format(log=work / "log"))
        (work / "home" / ".asoundrc").write_text(asoundrc.format(out=work / "sound"))
        env = dict(os.environ, HOME=str(work / "home"), XDG_RUNTIME_DIR=str(work / "run"))
        socket = work / "speechd.sock"
        self.processes.append(subprocess.Popen(
            ["speech-dispatcher", "-s", "-t", "0", "-C", str(work / "conf"), "-c", "unix_socket", "-S", str(socket),
             "-L", str(work / "log"), "-P", str(work / "speechd.pid")], env=env, stdout=log, stderr=log))
        xvfb, self.name = start_xvfb(log)
        self.processes.append(xvfb)
        env["DISPLAY"] = self.name
        wait_for("the speech service's socket", 20, socket.exists)
        env.update(QT_QPA_PLATFORM="xcb", SPEECHD_ADDRESS=f"unix_socket:{socket}", SPEECHD_CMD="/bin/false")
        self.wizard = subprocess.Popen([str(program)], env=env, stdout=log, stderr=log)
        self.processes.append(self.wizard)
        self.prober = Prober(self.name, self.wizard.pid)
        self.prober.start()
        self.keys = display.Display(self.name)
        # The credits give way to the instructions, whose start button has the keyboard.
        wait_for("the wizard's first window", 20, lambda: self.prober.answers > 0)
        time.sleep(3)
        press(self.keys, "Return")
        time.sleep(1.5)

    def windows_shown(self):
        """How many of the wizard's windows show (a screen, and a message box over it)."""
        d = self.keys
        pid_atom = d.intern_atom("_NET_WM_PID")
        count = 0
        for w in d.screen().root.query_tree().children:
            try:
                p = w.get_full_property(pid_atom, X.AnyPropertyType)
                if p and p.value and p.value[0] == self.wizard.pid and w.get_attributes().map_state == X.IsViewable:
                    count += 1
            except Exception:
                pass
        return count

    def stop(self):
        self.prober.running = False
        self.prober.join(2)

    def close(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.work, ignore_errors=True)


def with_sound(program, log):
    """The read-aloud key on test A: the sound reaches past the first statement."""
    session = Session(program, ASOUNDRC, log)
    try:
        work = session.work
        pressed = time.monotonic()
        press(session.keys, "Control_L", "Shift_L", "s")

        def sound_bytes():
            return sum(f.stat().st_size for f in (work / "sound").glob("*.raw"))

        # Until the sound has stopped growing for three seconds (a minute at most).
        last, still_since = -1, time.monotonic()
        while time.monotonic() - pressed < 60:
            now = sound_bytes()
            if now != last:
                last, still_since = now, time.monotonic()
            elif now > 0 and time.monotonic() - still_since > 3:
                break
            time.sleep(0.2)
        session.stop()

        queued = re.findall(r"Queueing message \|(.*?)\| with priority",
                            (work / "log" / "speech-dispatcher.log").read_text(errors="replace"), re.S)
        report = ["with a sound device:", f"queued after the read-aloud key ({len(queued)}):"] + [f"  {q}" for q in queued]
        failures = []
        statement = next((i + 1 for i, q in enumerate(queued) if q.startswith("العِبارَةُ")), None)
        if statement is None or statement >= len(queued):
            failures.append("the first statement of test A was never queued")
            statement = len(queued) - 1
        until_statement = sum(espeak_seconds(q) for q in queued[: statement + 1])
        seconds, loudest = 0.0, 0
        for f in (work / "sound").glob("*.raw"):
            rate, channels, bits = map(int, re.match(r"sound-(\d+)-(\d+)-(\d+)", f.stem).groups())
            data = f.read_bytes()
            seconds += len(data) / (rate * channels * bits / 8)
            if bits == 16:
                samples = array.array("h", data[: len(data) // 2 * 2])
                loudest = max(loudest, max((abs(s) for s in samples), default=0))
        report += [f"sound written: {seconds:.1f} s (espeak-ng takes {until_statement:.1f} s up to the first statement)",
                   f"loudest sample: {loudest}"]
        if seconds < 0.9 * until_statement:
            failures.append("the sound stops before the end of the first statement")
        if loudest < 1000:
            failures.append("the sound is silence")
        return report, failures + answering(session, report)
    finally:
        session.close()


def without_sound_device(program, log):
    """The read-aloud key on test A with no sound device: the notice shows, and nothing freezes."""
    session = Session(program, NO_SOUND_DEVICE, log)
    try:
        pressed = time.monotonic()
        press(session.keys, "Control_L", "Shift_L", "s")
        failures = []
        end = pressed + 60
        while time.monotonic() < end and session.windows_shown() < 2:
            time.sleep(0.2)
        shown_after = time.monotonic() - pressed
        report = ["without a sound device:"]
        if session.windows_shown() < 2:
            failures.append("no notice showed within a minute of the read-aloud key")
        else:
            report.append(f"the notice showed {shown_after:.1f} s after the read-aloud key")
        session.stop()
        return report, failures + answering(session, report)
    finally:
        session.close()


def answering(session, report):
    """The screens' answers to the probe: failures, and the figures added to `report`."""
    prober = session.prober
    report.append(f"redraws asked and answered: {prober.answers}, slowest answer: {prober.longest:.3f} s")
    failures = []
    if prober.answers < 10:
        failures.append("the program hardly answered")
    if prober.longest > LONGEST_SILENCE:
        failures.append(f"the screens did not answer for {prober.longest:.2f} s")
    if session.wizard.poll() is not None:
        failures.append(f"the wizard ended (status {session.wizard.returncode})")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("out")
    args = parser.parse_args()
    program = pathlib.Path(args.build, "zelmora").resolve()
    out = pathlib.Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    report, failures = [], []
    with open(out / "processes.log", "w") as log:
        for phase in (with_sound, without_sound_device):
            lines, failed = phase(program, log)
            report += lines + [f"FAIL: {f}" for f in failed] + [""]
            failures += failed
    report.append("FAIL" if failures else "PASS")
    (out / "speech.txt").write_text("\n".join(report) + "\n")
    print("\n".join(report))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
