"""The moment a program's first picture reaches the X server, seen from outside.

A second connection to the X server watches every new top-level window with the DAMAGE extension
and keeps those that name the started program's process (_NET_WM_PID). The first drawing into one
of them is the first picture, whatever the program did before or after it; the probes' own clock
cannot see a picture that waits in the program, in the window system or in the window manager.
Needs only libX11 and libXdamage, through ctypes.
"""
import ctypes
import ctypes.util
import select
import subprocess
import time

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xdamage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
_x11.XInternAtom.restype = ctypes.c_ulong
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                    ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
_xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
_xdamage.XDamageCreate.restype = ctypes.c_ulong
_xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_errors = _ERROR_HANDLER(lambda display, error: 0)  # a window gone or input-only: not ours to watch
_x11.XSetErrorHandler(_ignore_errors)

_STRUCTURE_NOTIFY_MASK = 1 << 17
_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
_CREATE_NOTIFY = 16
_MAP_NOTIFY = 19
_PROPERTY_NOTIFY = 28
_PROPERTY_CHANGE_MASK = 1 << 22
_XA_CARDINAL = 6
_REPORT_NON_EMPTY = 3


class Watcher:
    def __init__(self, display=None):
        """Watches the X display named `display` (":3"), by default the one DISPLAY names."""
        self.display = _x11.XOpenDisplay(display.encode() if display else None)
        if not self.display:
            raise RuntimeError("cannot open the X display")
        base, error = ctypes.c_int(), ctypes.c_int()
        if not _xdamage.XDamageQueryExtension(self.display, ctypes.byref(base), ctypes.byref(error)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.damage_notify = base.value
        self.root = _x11.XDefaultRootWindow(self.display)
        self.pid_atom = _x11.XInternAtom(self.display, b"_NET_WM_PID", 0)
        self.wm_check_atom = _x11.XInternAtom(self.display, b"_NET_SUPPORTING_WM_CHECK", 0)
        _x11.XSelectInput(self.display, self.root, _SUBSTRUCTURE_NOTIFY_MASK)
        _x11.XSync(self.display, 0)

    def _pid(self, window):
        kind, fmt, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if _x11.XGetWindowProperty(self.display, window, self.pid_atom, 0, 1, 0, _XA_CARDINAL, ctypes.byref(kind),
                                   ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after),
                                   ctypes.byref(data)) != 0 or not data.value:
            return None
        pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[0] if count.value else None
        _x11.XFree(data)
        return pid

    def window_manager_runs(self):
        """Whether a window manager has announced itself on the root window (EWMH)."""
        kind, fmt, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        _x11.XSync(self.display, 0)
        if _x11.XGetWindowProperty(self.display, self.root, self.wm_check_atom, 0, 1, 0, 0, ctypes.byref(kind),
                                   ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after),
                                   ctypes.byref(data)) != 0 or not data.value:
            return False
        _x11.XFree(data)
        return count.value > 0

    def run(self, cmd, env, limit=None):
        """Starts cmd, and returns the seconds from its start to the first drawing into a window
        of its own (None when the program ended before the watcher saw one: on a very busy machine
        it may fall behind a program that draws and ends at once; None too when `limit` seconds
        passed without one), and the process. The seconds to the first of its windows being mapped
        are kept in self.mapped (None if none was seen)."""
        event = (ctypes.c_long * 24)()
        self.mapped = None
        fd = _x11.XConnectionNumber(self.display)
        start = time.clock_gettime(time.CLOCK_MONOTONIC)
        proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        own = set()  # the program's windows: those that say its process id while they are being set up
        ended = False
        while True:
            while _x11.XPending(self.display):
                _x11.XNextEvent(self.display, event)
                now = time.clock_gettime(time.CLOCK_MONOTONIC)
                kind = ctypes.c_int.from_buffer(event).value
                if kind == _CREATE_NOTIFY:
                    window = event[5]
                    _x11.XSelectInput(self.display, window, _PROPERTY_CHANGE_MASK | _STRUCTURE_NOTIFY_MASK)
                    _xdamage.XDamageCreate(self.display, window, _REPORT_NON_EMPTY)
                    if self._pid(window) == proc.pid:
                        own.add(window)
                elif kind == _PROPERTY_NOTIFY:
                    window, atom = event[4], event[5]
                    if atom == self.pid_atom and self._pid(window) == proc.pid:
                        own.add(window)
                elif kind == _MAP_NOTIFY and event[5] in own and self.mapped is None:
                    self.mapped = now - start
                elif kind == self.damage_notify and event[4] in own:
                    return now - start, proc
            if ended or (limit is not None and time.clock_gettime(time.CLOCK_MONOTONIC) - start > limit):
                return None, proc
            if proc.poll() is not None:
                ended = True  # the events it caused may still be on their way: one more round
                _x11.XSync(self.display, 0)
                continue
            select.select([fd], [], [], 0.01)

