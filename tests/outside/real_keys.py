#!/usr/bin/env python3
"""Drives the real program from outside, as a student's keyboard and a switch-access tool do.

Keys go in through XTest by the keys' places on the keyboard (their key codes), so the X server and
Qt read them through the layout set with setxkbmap, exactly as a real keyboard's: first `us`, then
`ara,us` (Arabic first, the Latin layout second, as Arabic desktops have it). Every key of the
README's keyboard, zoom and high-contrast tables is pressed on the screens where it does something,
and what it did is read back from the program, which writes its state as a line of JSON after every
key released when ZELMORA_TEST_REPORT=1 (src/ui/state_report.h). Where an accessibility bus runs
(the test runs under dbus-run-session), boxes are also ticked through AT-SPI's Toggle action.

usage: real_keys.py PROGRAM          (exit status 0 when every check held)
Each layout's walk runs in a child, `real_keys.py --walk LAYOUT PROGRAM`, under dbus-run-session.
"""

import json
import os
import select
import subprocess
import sys
import tempfile
import time
import warnings

from Xlib import X, XK, display as xdisplay
from Xlib.ext import xtest

MARKER = "Shift_R"  # pressed after every step; its release says the step's keys were all handled
MARKER_KEYSYM = XK.string_to_keysym(MARKER)
WAIT = 30  # seconds a reply may take on a busy machine before the step fails

INCOMPLETE = "يجب اكمال الاجابة للانتقال الى الإختبار التالي"
LIMIT = "انهيت الاختيارات العشر . اذا كنت ترغب بالتعديل عدل اولا ثم اختار"
GO_BACK = "هل فعلاَ تريد الرجوع للأختبار السابق"


class Failure(Exception):
    pass


class Program:
    """The program under test, its reports read line by line as they come."""

    def __init__(self, argv, env):
        self.proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.pending = b""
        self.last = {}
        self.seen = []

    def wait_for(self, what, test):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            while b"\n" in self.pending:
                line, self.pending = self.pending.split(b"\n", 1)
                report = json.loads(line)
                self.last = report
                self.seen.append(report)
                if test(report):
                    return report
            if self.proc.poll() is not None:
                raise Failure(f"the program ended ({self.proc.returncode}) while waiting for {what}: "
                              + self.proc.stderr.read().decode(errors="replace")[-2000:])
            ready, _, _ = select.select([self.proc.stdout], [], [], 0.5)
            if ready:
                self.pending += os.read(self.proc.stdout.fileno(), 65536)
        raise Failure(f"no report of {what} within {WAIT} s; last: {json.dumps(self.last, ensure_ascii=False)}")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


class Keyboard:
    """Presses keys by their places, named by what the US layout prints on them."""

    def __init__(self, display):
        self.d = display
        self.codes = {}
        for name in ["Control_L", "Shift_L", MARKER, "Alt_R", "Num_Lock", "Tab", "Return", "space",
                     "Up", "Down", "equal", "minus", "0", "1", "3", "2", "KP_Add", "KP_Subtract", "KP_Insert",
                     "KP_End", "KP_Next", "KP_Enter", "F1", "h", "p", "i", "l", "o", "t", "apostrophe", "d", "v"]:
            code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
            if not code:
                raise Failure(f"no key makes {name} under the US layout")
            self.codes[name] = code
        # Right Alt is the Arabic layout's third level, which types the Arabic-Indic digits.
        self.codes["ISO_Level3_Shift"] = self.codes["Alt_R"]

    def chord(self, combo):
        names = combo.split("+")
        for name in names:
            xtest.fake_input(self.d, X.KeyPress, self.codes[name])
        for name in reversed(names):
            xtest.fake_input(self.d, X.KeyRelease, self.codes[name])
        self.d.sync()


class Walk:
    def __init__(self, program_path, layout, display_name, atspi):
        self.layout = layout
        self.failures = []
        subprocess.run(["setxkbmap", "-display", display_name, "-layout", "us"], check=True)
        self.d = xdisplay.Display(display_name)
        self.keys = Keyboard(self.d)  # key places, read under the US layout
        subprocess.run(["setxkbmap", "-display", display_name, "-layout", layout], check=True)
        env = dict(os.environ, DISPLAY=display_name, QT_QPA_PLATFORM="xcb", ZELMORA_TEST_REPORT="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1" if atspi else "0")
        env.pop("WAYLAND_DISPLAY", None)
        self.atspi = atspi
        self.program = Program([program_path], env)

    # --- steps --------------------------------------------------------------------------------
    def step(self, *combos, active=None):
        """Presses each combination in turn; waits for `active` to be the window with the keyboard
        when given; then the marker, whose report tells the state after all of them."""
        for combo in combos:
            self.keys.chord(combo)
        if active:
            self.program.wait_for(f"{active} active after {combos}", lambda r: r["active"] == active)
        self.keys.chord(MARKER)
        return self.program.wait_for(f"the keys {combos}",
                                     lambda r: r["why"] == f"released {MARKER_KEYSYM}")

    def check(self, what, got, want):
        if got != want:
            self.failures.append(f"[{self.layout}] {what}: got {got!r}, want {want!r}")

    def expect(self, what, report, **want):
        for key, value in want.items():
            self.check(f"{what}: {key}", report[key], value)

    def tab_to(self, name, limit=60):
        for _ in range(limit):
            r = self.step("Tab")
            if r["focus"] == name:
                return r
        raise Failure(f"[{self.layout}] Tab never reached {name}")

    # --- the walk -----------------------------------------------------------------------------
    def run(self):
        p = self.program
        p.wait_for("the instructions, active", lambda r: r["active"] == "Form15")
        self.keys.chord("Num_Lock")  # the keypad types digits, as on most desktops
        self.zoom_keys()
        self.contrast_key()
        r = self.step("Return", active="Form1")
        self.expect("Enter on ابدأ", r, screen="Form1")
        self.statement_test_keys()
        self.step("Return", active="Form2")
        self.atspi_ratings()
        # Digits alone rate a whole test, then Enter goes on: B and C all 1 (the last by the keypad),
        # D all 0 (the last by the keypad). With the sheets' picks all in group D, the code is A.
        for digits, after in ((["1"] * 9 + ["KP_End"], "Form3"), (["1"] * 10, "Form4"),
                              (["0"] * 9 + ["KP_Insert"], "Form5")):
            r = self.step(*digits)
            self.expect("ten digits", r, focus="Command2")
            r = self.step("Return", active=after)
            self.expect("ten digits, then Enter", r, screen=after)
        self.sheet_keys("Form5", boxes=46, after="Form6")
        self.sheet_keys("Form6", boxes=54, after="Form8")
        self.wishes_keys()
        self.summary_keys()

    def zoom_keys(self):
        # From 100 %: each row of the zoom table, as the keyboard makes it.
        for combo, zoom in [("Control_L+Shift_L+equal", 1.25), ("Control_L+equal", 1.5), ("Control_L+KP_Add", 1.75),
                            ("Control_L+minus", 1.5), ("Control_L+KP_Subtract", 1.25),
                            ("Control_L+Shift_L+minus", 1.0), ("Control_L+Shift_L+equal", 1.25),
                            ("Control_L+0", 1.0), ("Control_L+equal", 1.25), ("Control_L+KP_Insert", 1.0)]:
            r = self.step(combo)
            self.check(f"zoom after {combo}", r["zoom"], zoom)
        # Without Num Lock the keypad's 0 is Insert; it resets the zoom all the same.
        self.keys.chord("Num_Lock")
        self.step("Control_L+equal")
        r = self.step("Control_L+KP_Insert")
        self.check("zoom after Ctrl and the keypad's 0 without Num Lock", r["zoom"], 1.0)
        self.keys.chord("Num_Lock")

    def contrast_key(self):
        r = self.step("Control_L+Shift_L+h")
        self.check("high contrast after Ctrl+Shift+H", r["high"], True)
        r = self.step("Control_L+Shift_L+h")
        self.check("high contrast after Ctrl+Shift+H again", r["high"], False)

    def statement_test_keys(self):
        r = self.step()
        self.expect("test A, first showing", r, focus="Check1(0)", message="")
        # F1 opens the help over the screen and closes it again; the keyboard comes back where it was.
        self.step("F1", active="HelpWindow")
        r = self.step("F1", active="Form1")
        self.expect("F1 twice", r, focus="Check1(0)", screen="Form1")
        # Tab and Shift+Tab go through the boxes in reading order; Down and Up keep the rating.
        self.expect("Tab", self.step("Tab"), focus="Check2(0)")
        self.expect("Shift+Tab", self.step("Shift_L+Tab"), focus="Check1(0)")
        self.expect("Down", self.step("Down", "Down"), focus="Check1(2)")
        self.expect("Up", self.step("Up"), focus="Check1(1)")
        # Space ticks and takes back; Enter on a box does nothing.
        self.expect("Space", self.step("space"), ticked=["Check1(1)"], focus="Check1(1)")
        self.expect("Enter on a ticked box", self.step("Return"), ticked=["Check1(1)"], screen="Form1")
        self.expect("Space again", self.step("space"), ticked=[], focus="Check1(1)")
        self.check("total after Space twice", self.step()["shown"]["Label3"], "0")
        # The next button refuses an open test: Enter presses it, Enter answers the box.
        self.step("Up")
        r = self.step("Shift_L+Tab", "Return", active="ZelmoraMessage")
        self.expect("Enter on the next button of an open test", r, message=INCOMPLETE)
        r = self.step("Return", active="Form1")
        self.expect("Enter on the refusal", r, message="", screen="Form1")
        # Digits: the main row's, the keypad's and (Arabic layout) the Arabic-Indic ones through the
        # third level; each moves on to the next unanswered row.
        self.step("Tab")  # back on row 1's "0" box
        r = self.step("0")
        self.expect("0", r, ticked=["Check1(0)"], focus="Check1(1)")
        r = self.step("1")
        self.expect("1", r, ticked=["Check1(0)", "Check2(1)"], focus="Check2(2)")
        r = self.step("Up", "Up", "3")
        self.expect("Up twice, then 3", r, ticked=["Check3(0)", "Check2(1)"], focus="Check3(2)")
        r = self.step("Up", "KP_Next")  # the keypad's 3
        self.expect("keypad 3", r, ticked=["Check3(0)", "Check3(1)"], focus="Check3(2)")
        third = "ISO_Level3_Shift+3" if self.layout.startswith("ara") else "3"  # ٣ on the Arabic layout
        r = self.step(third)
        self.expect(third, r, ticked=["Check3(0)", "Check3(1)", "Check3(2)"], focus="Check3(3)")
        r = self.step(*["3"] * 7)
        self.expect("ten rows answered", r, focus="Command2")
        self.check("test A's total", r["shown"]["Label3"], "30")

    def sheet_keys(self, screen, boxes, after):
        self.atspi_sheet(screen)
        for _ in range(10):
            self.step("space", "Tab")
        r = self.step()
        self.check(f"{screen}: total after ten picks", r["shown"]["TOTAL"], "10")
        self.check(f"{screen}: picks", len(r["ticked"]), 10)
        r = self.step("space", active="ZelmoraMessage")
        self.expect(f"{screen}: an eleventh pick by Space", r, message=LIMIT)
        r = self.step("Return", active=screen)
        self.check(f"{screen}: picks after the refusal", len(r["ticked"]), 10)
        self.check(f"{screen}: total after the refusal", r["shown"]["TOTAL"], "10")
        self.tab_to("Command2", limit=boxes)
        r = self.step("Return", active=after)
        self.expect(f"{screen}: Enter on the next button", r, screen=after)

    def wishes_keys(self):
        r = self.step()
        self.expect("the wishes screen", r, focus="Text1")
        # Arabic letters through the Arabic layout (ط ي ا ر on ' d h v), Latin ones through US.
        word = ["apostrophe", "d", "h", "v"] if self.layout.startswith("ara") else ["p", "i", "l", "o", "t"]
        r = self.step(*word, "Return")
        self.check("the wish added by Enter", r["wishes"], ["طيار" if self.layout.startswith("ara") else "pilot"])

    def summary_keys(self):
        self.tab_to("Command1")
        r = self.step("Return", active="Form7")
        self.expect("the summary, first arrival", r, focus="Command2")
        # Back to the wishes and on again before the result: the keyboard is on the result button.
        self.tab_to("Command4")
        self.step("Return", active="ZelmoraMessage")
        r = self.step("Return", active="Form8")
        self.tab_to("Command1")
        r = self.step("Return", active="Form7")
        self.expect("the summary, again before the result", r, focus="Command2")
        r = self.step("Return")
        self.check("the top code", r["shown"]["Mmax"], "A")
        # After the result the keyboard comes back to the grid.
        self.tab_to("Command4")
        self.step("space", active="ZelmoraMessage")
        self.step("Return", active="Form8")
        self.tab_to("Command1")
        r = self.step("Return", active="Form7")
        self.expect("the summary after the result", r, focus="Label7(0)")

    # --- AT-SPI -------------------------------------------------------------------------------
    def atspi_ratings(self):
        """Row 1's "3" then its "0" through AT-SPI: only the "0" stays, and the total is 0."""
        if not self.atspi:
            return
        for caption, ticked, total in (("3", ["Check3(0)"], "3"), ("0", ["Check1(0)"], "0")):
            box = self.atspi.find(lambda a: a.get_name().startswith(caption + " - "))
            self.atspi.toggle(box)
            r = self.step()
            self.check(f"AT-SPI Toggle on row 1's {caption}: ticked", r["ticked"], ticked)
            self.check(f"AT-SPI Toggle on row 1's {caption}: total", r["shown"]["Label3"], total)

    def atspi_sheet(self, screen):
        if not self.atspi or screen != "Form5":
            return
        # The sheet's first box, in reading order, toggled twice through AT-SPI.
        r = self.step()
        first = r["focus"]
        box = self.atspi.find(lambda a: a.get_role_name() in ("toggle button", "push button", "check box"))
        for want_ticked, want_total in ((True, "1"), (False, "0")):
            self.atspi.toggle(box)
            r = self.step()
            self.check(f"AT-SPI Toggle on the sheet's first box: ticked", first in r["ticked"], want_ticked)
            self.check(f"AT-SPI Toggle on the sheet's first box: total", r["shown"]["TOTAL"], want_total)


class Accessibility:
    """Finds the program's controls on the accessibility bus and toggles them, as switch access does."""

    def __init__(self):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        self.Atspi = Atspi
        Atspi.init()

    def find(self, test):
        """The first control, in the reading order of the window showing, that passes `test`."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            desktop = self.Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if not app or app.get_name() != "Zelmora":
                    continue
                for j in range(app.get_child_count()):
                    window = app.get_child_at_index(j)
                    if window and window.get_state_set().contains(self.Atspi.StateType.SHOWING):
                        found = self.first(window, test)
                        if found:
                            return found
            time.sleep(0.2)  # the program registers on the bus as it starts
        raise Failure("no such control on the accessibility bus")

    def first(self, parent, test):
        for k in range(parent.get_child_count()):
            child = parent.get_child_at_index(k)
            if not child:
                continue
            if test(child):
                return child
            found = self.first(child, test)
            if found:
                return found
        return None

    def toggle(self, accessible):
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)  # the binding's only name for it
            names = [accessible.get_action_name(i) for i in range(accessible.get_n_actions())]
        if "Toggle" not in names:
            raise Failure(f"no Toggle among {names}")
        accessible.do_action(names.index("Toggle"))


def wait_for_window_manager(display_name):
    d = xdisplay.Display(display_name)
    check = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        if d.screen().root.get_full_property(check, X.AnyPropertyType):
            d.close()
            return
        time.sleep(0.05)
    raise Failure("the window manager did not start")


class Desktop:
    """A display of its own with a window manager, as every desktop has: the manager gives the
    keyboard back to a screen when a message box over it closes. A fresh one for each layout, so
    that no lock key's state passes from one walk to the next."""

    def __enter__(self):
        # The server picks a free display itself and tells its number when it is ready.
        read_end, write_end = os.pipe()
        self.procs = [subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "2560x1600x24", "-dpi",
                                        "96", "-nolisten", "tcp"], pass_fds=(write_end,),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
        os.close(write_end)
        deadline = time.monotonic() + WAIT
        with os.fdopen(read_end) as told:
            if not select.select([told], [], [], WAIT)[0]:
                raise Failure("Xvfb did not start")
            number = told.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.name = f":{number}"
        self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=self.name),
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        d = xdisplay.Display(self.name)
        check = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
        while not d.screen().root.get_full_property(check, X.AnyPropertyType):
            if time.monotonic() > deadline:
                raise Failure("the window manager did not start")
            time.sleep(0.05)
        d.close()
        return self

    def __exit__(self, *_):
        for p in reversed(self.procs):
            p.terminate()
            p.wait()


def walk(program, layout):
    """One layout's walk, on the display in DISPLAY, under the session bus this process was given."""
    atspi = None
    try:
        atspi = Accessibility()
    except (ImportError, ValueError) as e:
        print(f"real_keys: no AT-SPI ({e}); the accessibility actions are not tried", flush=True)
    w = Walk(program, layout, os.environ["DISPLAY"], atspi)
    try:
        w.run()
    except Failure as e:
        w.failures.append(str(e))
    finally:
        w.program.stop()
    print(f"real_keys: layout {layout}: {len(w.program.seen)} reports, {len(w.failures)} failures", flush=True)
    for f in w.failures:
        print("FAIL: " + f, flush=True)
    return 1 if w.failures else 0


def main():
    if sys.argv[1] == "--walk":
        return walk(sys.argv[3], sys.argv[2])
    program = os.path.abspath(sys.argv[1])
    status = 0
    for layout in ("us", "ara,us"):
        # Each layout on a display, a session bus and an accessibility bus of its own: the bus
        # launcher names its socket after the display, in the runtime folder, which other runs share.
        with Desktop() as desktop, tempfile.TemporaryDirectory(prefix="zelmora-real-keys-") as runtime:
            env = dict(os.environ, DISPLAY=desktop.name, XDG_RUNTIME_DIR=runtime)
            for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
                env.pop(name, None)
            status |= subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--walk",
                                       layout, program], env=env)
    return status


if __name__ == "__main__":
    sys.exit(main())
