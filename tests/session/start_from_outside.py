#!/usr/bin/env python3
"""The real program started as a desktop starts it, watched from outside on an X display.

usage: start_from_outside.py ZELMORA   (under xvfb-run: needs DISPLAY)

For each kind of session in the table the program must draw its first window on the X server
(the first drawing seen through the DAMAGE extension, bench/x_seen.py), and once it has ended no
process it started may be left: each run carries a mark in its environment, which every process
it starts inherits, and no process may hold the mark afterwards.
"""
import os
import shutil
import subprocess
import sys
import socket
import tempfile
import threading
import unittest
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
import x_seen  # noqa: E402

PROGRAM = None
# Long enough for a busy machine; a program that shows nothing by then has hung.
WINDOW_LIMIT = 60


def marked_processes(mark):
    """Process ids whose environment holds the mark."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if mark in f.read().split(b"\0"):
                    found.append(int(pid))
        except OSError:
            pass  # gone meanwhile, or not ours to read
    return found


def silent_compositor(path):
    """A Wayland socket at `path` that takes connections and never answers: a client that tries
    it waits for ever, so the program shows its window only by choosing X first."""
    server = socket.socket(socket.AF_UNIX)
    server.bind(path)
    server.listen(8)
    held = []

    def accept():
        while True:
            try:
                held.append(server.accept())
            except OSError:
                return

    threading.Thread(target=accept, daemon=True).start()


class StartFromOutside(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.watcher = x_seen.Watcher()
        # Where dbus-launch is missing, a session without a bus could not start one anyway, and
        # the test would prove nothing.
        if not shutil.which("dbus-launch"):
            raise unittest.SkipTest("dbus-launch is missing: scripts/install-deps installs dbus-x11")

    def start(self, session):
        """Starts the program in `session` (NAME: value, or NAME: None for unset) and ends it after
        its first picture; returns the processes left behind."""
        runtime = tempfile.mkdtemp()  # no session bus socket in it
        self.addCleanup(shutil.rmtree, runtime, True)
        env = {name: value for name, value in os.environ.items()
               if name not in ("DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                               "XDG_CURRENT_DESKTOP", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")}
        env["XDG_RUNTIME_DIR"] = runtime
        mark = f"ZELMORA_TEST_MARK={uuid.uuid4().hex}"
        env[mark.split("=")[0]] = mark.split("=")[1]
        for name, value in session.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        if session.get("XDG_SESSION_TYPE") == "wayland":
            # Where WAYLAND_DISPLAY is unset a Wayland client tries wayland-0.
            silent_compositor(os.path.join(runtime, session.get("WAYLAND_DISPLAY") or "wayland-0"))
        seen, proc = self.watcher.run([PROGRAM], env, WINDOW_LIMIT)
        running = proc.poll() is None
        proc.terminate()
        proc.wait()
        proc.stdout.close()
        self.assertIsNotNone(seen, f"no window of the program was drawn on X (exit status {proc.returncode}, "
                                   f"{'hung' if running else 'ended'})")
        self.assertTrue(running, "the program ended by itself right after its first picture")
        left = marked_processes(mark.encode())
        for pid in left:
            os.kill(pid, 15)  # not left running for the next test
        return left

    def test_every_session_shows_the_window_and_leaves_nothing(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, text=True)
        self.addCleanup(bus.wait)
        self.addCleanup(bus.terminate)
        address = bus.stdout.readline().strip()
        sessions = {
            # Nothing says where a session bus is: D-Bus would start one through X11 autolaunch.
            "X without a session bus": {},
            "X with a session bus": {"DBUS_SESSION_BUS_ADDRESS": address},
            # A Wayland session with XWayland: the program runs through X, which it must choose
            # before Qt reads the session type and tries the compositor, here one that never
            # answers; the session type alone says Wayland as well as WAYLAND_DISPLAY does.
            "Wayland session, X there": {"XDG_SESSION_TYPE": "wayland", "WAYLAND_DISPLAY": "silent-compositor"},
            "Wayland named by the session type alone": {"XDG_SESSION_TYPE": "wayland", "WAYLAND_DISPLAY": None},
        }
        for name, session in sessions.items():
            with self.subTest(name):
                self.assertEqual(self.start(session), [], "processes left behind")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
