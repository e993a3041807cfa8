#!/usr/bin/env python3
"""Walks the wizard as a blind student would: Orca, the keyboard only, Arabic typed through an
Arabic keyboard layout, under Xvfb with openbox, on a session bus of its own.

Orca speaks into a file (zelmora_file_speech.py) instead of a sound device. Each key press is
followed by what Orca said; the whole walk is written to OUT/walk-<code>.txt, and every
expectation that was not heard is listed at the end. Exit status 0 when every one was heard.

Run it through scripts/a11y (make a11y), which gives it the session bus.
"""

import argparse
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent


def practical_questions():
    """How many questions the considerations screen asks: as many as the program's texts hold."""
    texts = (HERE.parent.parent / "src" / "content" / "screen_texts.h").read_text(encoding="utf-8")
    return int(re.search(r"std::array<std::string_view, (\d+)> kQuestions\b", texts).group(1))

# Orca's own settings: speech into the file module, no braille, no key echo (the walk records what
# the program makes Orca say, not the names of the keys pressed).
ORCA_SETTINGS = {
    "general": {
        "speechServerFactory": "zelmora_file_speech",
        "speechFactoryModules": ["zelmora_file_speech"],
        "speechServerInfo": None,
        "enableSpeech": True,
        "enableBraille": False,
        "enableKeyEcho": False,
        "enableEchoByCharacter": False,
        "enableEchoByWord": False,
        "enableMouseReview": False,
        "firstStart": False,
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {},
}

# The four tests' boxes in Tab order, row by row: "0", "1", "3".
RATING_OFFSET = {0: 0, 1: 1, 3: 2}

# Tab positions on the two sheets, from the first box: groups D, A, C, B, then next and back.
SHEETS = {
    "subjects": {"D": (0, 12), "A": (12, 12), "C": (24, 9), "B": (33, 13), "next": 46},
    "jobs": {"D": (0, 13), "A": (13, 14), "C": (27, 12), "B": (39, 15), "next": 54},
}

# Per code: the rating of every row of tests A to D, and the picks per group on each sheet.
WALKS = {
    "B": {"ratings": [0, 3, 0, 0], "picks": {"B": 10}, "route": "list"},
    "ABC": {"ratings": [3, 3, 3, 0], "picks": {"D": 1, "A": 3, "C": 3, "B": 3}, "route": "screen"},
    "AC": {"ratings": [3, 0, 3, 0], "picks": {"A": 5, "C": 5}, "route": "notice"},
}

FIRST_STATEMENT = "انا لا أصدق الأمور ولا أتقلبها إلا بالدليل والبرهان"
INCOMPLETE = "يجب اكمال الاجابة للانتقال الى الإختبار التالي"
LIMIT = "انهيت الاختيارات العشر"
HINT = "الآن حاول اختيار التخصص الأنسب وفقا لـقدراتك أولاً ثم رغباتك وميولك ثانياً"
EMPTY_CELL = "خانة فارغة"

# Wishes, typed through the Arabic layout: pilot, doctor, engineer.
WISHES = ["طيار", "طبيب", "مهندس"]


class Walk:
    def __init__(self, build, out, code):
        self.build = pathlib.Path(build)
        self.out = pathlib.Path(out)
        self.code = code
        self.tmp = pathlib.Path(tempfile.mkdtemp(prefix="zelmora-a11y-"))
        self.speech = self.tmp / "speech.log"
        self.speech.touch()
        self.log = []  # (what was done, lines heard)
        self.missing = []
        self.procs = []
        self.app = None

    # --- the desktop --------------------------------------------------------------------------
    def start_desktop(self):
        display = next(n for n in range(90, 200) if not os.path.exists(f"/tmp/.X11-unix/X{n}"))
        self.env = dict(os.environ, DISPLAY=f":{display}", ZELMORA_SPEECH_LOG=str(self.speech))
        self.env.pop("QT_QPA_PLATFORM", None)
        self.spawn(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-dpi", "96", "-nolisten", "tcp"])
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.1)
        self.spawn(["openbox", "--sm-disable"])
        self.run(["setxkbmap", "-layout", "us"])
        prefs = self.tmp / "orca"
        prefs.mkdir()
        (prefs / "user-settings.conf").write_text(json.dumps(ORCA_SETTINGS, indent=2))
        orca_env = dict(self.env, PYTHONPATH=str(HERE), LANGUAGE="ar", LC_MESSAGES="C.UTF-8")
        self.spawn(["orca", "-u", str(prefs), "--debug-file", str(self.tmp / "orca-debug.txt")], env=orca_env)
        if not self.wait_for_speech(lambda lines: lines, 60):
            raise SystemExit("a11y: Orca said nothing within 60 s; see " + str(self.tmp / "orca-debug.txt"))
        self.mark()

    def spawn(self, argv, env=None):
        p = subprocess.Popen(argv, env=env or self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(p)
        return p

    def run(self, argv):
        subprocess.run(argv, env=self.env, check=True)

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
        for p in self.procs:
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()

    # --- hearing ------------------------------------------------------------------------------
    def lines(self):
        return self.speech.read_text(encoding="utf-8").splitlines()

    def mark(self):
        self.seen = len(self.lines())

    def wait_for_speech(self, done, timeout, quiet=0.9):
        """Waits until `done(new lines)` holds and Orca has been quiet for `quiet` s, or timeout."""
        start = time.monotonic()
        last_count, last_change = -1, time.monotonic()
        while time.monotonic() - start < timeout:
            new = self.lines()[getattr(self, "seen", 0):]
            if len(new) != last_count:
                last_count, last_change = len(new), time.monotonic()
            elif done(new) and time.monotonic() - last_change >= quiet:
                return new
            time.sleep(0.1)
        return self.lines()[getattr(self, "seen", 0):]

    def press(self, what, *keys, expect=(), wait_for=None, timeout=20, once=()):
        """Presses keys, then records what Orca said; each text in `expect` must be among it, each
        text in `once` said exactly once. The wait ends as soon as `wait_for` is heard: the long
        timeout costs time only when something is missing, and on a busy machine Orca can take
        several seconds to speak."""
        self.mark()
        for key in keys:
            self.run(["xdotool", "key", "--clearmodifiers", key])
            time.sleep(0.15)
        heard = self.wait_for_speech(lambda new: all(any(w in l for l in new) for w in (wait_for or [])),
                                     timeout)
        self.note(what, keys, heard, expect)
        for text in once:
            times = sum(l.count(text) for l in heard)
            if times != 1:
                self.missing.append(f"{what}: heard {times} times, not once: {text}")
        return heard

    def heard_after(self, what, heard, first, then):
        """`then` must be heard after `first` (the hint after the result)."""
        text = " ".join(heard)
        if first in text and then in text and text.index(then) < text.index(first):
            self.missing.append(f"{what}: heard before, not after, {first}: {then}")

    def review(self, what, until, up=False, lines=22):
        """Flat review line by line, from the top line down (or from the bottom line up), until
        `until` is heard: each text shown is heard, and no run of empty cells is read."""
        self.press(f"{what}: flat review, the current line (KP_8)", "KP_Up")
        if up:
            heard = self.press(f"{what}: flat review, the bottom line (Insert+KP_9)", "Insert+KP_Page_Up")
            step = ("previous line (KP_7)", "KP_Home")
        else:
            heard = self.press(f"{what}: flat review, the top line (Insert+KP_7)", "Insert+KP_Home")
            step = ("next line (KP_9)", "KP_Page_Up")
        for n in range(lines):
            if any(until in l for l in heard):
                break
            heard += self.press(f"{what}: flat review, {step[0]}", step[1])
        # Back to the focus, out of flat review.
        self.press(f"{what}: back to the focus (KP_Subtract)", "KP_Subtract")
        # A table's empty score is read with its row and group ("...، المجموعة D: خانة فارغة"); an
        # empty cell read bare is a grid cell with nothing in it.
        if any(EMPTY_CELL in l.replace(": " + EMPTY_CELL, "") for l in heard):
            self.missing.append(f"{what}: flat review read an empty grid cell: {EMPTY_CELL}")
        return heard

    def type_arabic(self, what, text, expect=()):
        """Types through the Arabic layout: the keys of an Arabic keyboard, as the layout maps them."""
        self.run(["setxkbmap", "-layout", "ara"])
        time.sleep(0.3)
        self.mark()
        self.run(["xdotool", "type", "--delay", "120", text])
        self.run(["setxkbmap", "-layout", "us"])
        time.sleep(0.3)
        heard = self.wait_for_speech(lambda new: True, 6)
        self.note(what, ["(" + text + ")"], heard, expect)

    def note(self, what, keys, heard, expect):
        self.log.append((what, list(keys), [l.lstrip("! ").strip() for l in heard]))
        for text in expect:
            if not any(text in l for l in heard):
                self.missing.append(f"{what}: not heard: {text}")

    # --- the wizard ---------------------------------------------------------------------------
    def start_app(self):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1")
        self.mark()
        self.app = subprocess.Popen([str(self.build / "zelmora")], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        heard = self.wait_for_speech(lambda new: any("ابدأ" in l for l in new), 30)
        self.note("start: the credits, then the instructions by themselves", [], heard,
                  ["عن البرنامج", "التعليمات", "ابدأ"])

    def tests(self, ratings):
        titles = ["اختبار A", "اختبار B", "اختبار C", "اختبار D"]
        self.press("Start", "space", expect=[titles[0]], wait_for=[titles[0]])
        # Next before any rating: refused, and the refusal is said once.
        self.press("Shift+Tab: round to the next button", "shift+Tab", expect=["الاختبار التالي"])
        self.press("Next, nothing rated", "space", once=[INCOMPLETE], wait_for=[INCOMPLETE])
        self.press("OK (Enter)", "Return", expect=[titles[0]], wait_for=[titles[0]])
        self.press("Tab: back to the first box", "Tab")
        # Flat review of the first row: its statement once, in its own cell, beside the three boxes.
        self.press("flat review: the current line (KP_8)", "KP_Up", once=[FIRST_STATEMENT])
        for t, rating in enumerate(ratings):
            total = 0
            for row in range(10):
                offset = RATING_OFFSET[rating]
                total += rating
                said = f"مجموع {titles[t]}: {total}"
                self.press(f"{titles[t]}, row {row + 1}: {rating}", *(["Tab"] * offset + ["space"]),
                           expect=[said], wait_for=[said])
                self.press("next row" if row < 9 else "to the next button", *(["Tab"] * (3 - offset)))
            nxt = titles[t + 1] if t < 3 else "اختر عشر مواد"
            self.press("Next", "space", expect=[nxt], wait_for=[nxt])

    def sheet(self, kind, picks, next_title):
        place = SHEETS[kind]
        at = 0
        chosen = 0
        for group in "DACB":
            count = picks.get(group, 0)
            first, size = place[group]
            for i in range(count):
                target = first + i
                self.press(f"to box {target}", *(["Tab"] * (target - at)))
                at = target
                chosen += 1
                said = f"مجموع الاختيارات: {chosen}"
                self.press(f"pick {chosen} (group {group})", "space", expect=[said], wait_for=[said])
        # An eleventh pick: refused, said once, and the counts stay.
        self.press("to an eleventh box", *(["Tab"] * 1))
        at += 1
        self.press("pick an eleventh", "space", once=[LIMIT], wait_for=[LIMIT])
        self.press("OK (Enter)", "Return")
        self.press("to the next button", *(["Tab"] * (place["next"] - at)))
        self.press("Next", "space", expect=[next_title], wait_for=[next_title])

    def wishes(self):
        for wish in WISHES:
            self.type_arabic("type a wish", wish)
            said = "أضيفت الرغبة " + wish
            self.press("Enter", "Return", expect=[said], wait_for=[said])
        self.press("Tab to the list", "Tab", expect=[WISHES[0]], wait_for=[WISHES[0]])
        self.press("Down", "Down", expect=[WISHES[1]], wait_for=[WISHES[1]])
        self.press("Delete", "Delete", expect=["حذف رغبة الـ " + WISHES[1]], wait_for=["حذف"])
        self.press("Tab to Yes", "Tab", expect=["نعم"], wait_for=["نعم"])
        # The third wish moves up into the second place, where the keyboard stays.
        self.press("Yes", "space", expect=[WISHES[2]], wait_for=[WISHES[2]])
        self.press("Delete again", "Delete", expect=["حذف رغبة الـ " + WISHES[2]], wait_for=["حذف"])
        self.press("No (Escape)", "Escape", wait_for=[WISHES[2]])
        self.press("to the next button", "Tab")
        self.press("Next", "space", expect=["الملخص والنتيجة"], wait_for=["الملخص والنتيجة"])

    def summary(self, route):
        said = "أعلى نتيجة: " + self.code
        self.press("Shift+Tab: the score table", "shift+Tab", expect=["الاختبار"])
        self.press("Down", "Down", expect=["الأول"])
        self.press("Left", "Left")
        self.press("End", "End", expect=[said])
        self.press("Tab: back to the result button", "Tab", expect=["النتيجة"])
        if route == "screen":
            grid = "التخصص الأنسب حسب قدراتك " + self.code
            heard = self.press("النتيجة", "space", expect=[grid, HINT], wait_for=[grid], timeout=30, once=[HINT])
            self.heard_after("النتيجة", heard, grid, HINT)
            review = self.review("the result screen", HINT, up=True)
            if not any(HINT in l for l in review):
                self.missing.append(f"the result screen: flat review did not read the hint: {HINT}")
            self.press("Shift+Tab", "shift+Tab", expect=["رغباتك هي"])
            self.press("Shift+Tab: the grid", "shift+Tab")
            self.press("Left", "Left")
            self.press("Down", "Down")
            self.press("Tab", "Tab")
            self.press("Tab", "Tab", expect=["امور تهمك"])
        elif route == "notice":
            heard = self.press("النتيجة", "space", expect=[said, "تساوت", HINT], wait_for=[said], once=[HINT])
            self.heard_after("النتيجة", heard, "تساوت", HINT)
            self.review_summary()
            self.press("Tab: the notice", "Tab", expect=["تساوت"])
            self.press("Tab", "Tab", expect=["رغباتك هي"])
            self.press("Tab", "Tab", expect=["امور تهمك"])
        else:
            heard = self.press("النتيجة", "space", expect=[said, HINT], wait_for=[said], once=[HINT])
            self.heard_after("النتيجة", heard, said, HINT)
            self.review_summary()
            self.press("Tab: the grid", "Tab")
            self.press("Left", "Left")
            self.press("Down", "Down")
            self.press("Tab", "Tab", expect=["رغباتك هي"])
            self.press("Tab", "Tab", expect=["امور تهمك"])
        self.press("امور تهمك", "space", expect=["اجب الأسئلة التالية"], wait_for=["اجب"])

    def review_summary(self):
        """The summary after the result, by flat review: the notice or the entries, then the hint."""
        review = self.review("the summary", HINT)
        if not any(HINT in l for l in review):
            self.missing.append(f"the summary: flat review did not read the hint: {HINT}")
        if self.code == "AC" and not any("تساوت" in l for l in review):
            self.missing.append("the summary: flat review did not read the notice")

    def considerations(self):
        for q in range(practical_questions()):
            self.press(f"answer {q + 1}", "Down")
            self.press("Tab", "Tab")
        self.press("Exit", "space", expect=["الختام"], wait_for=["الختام"])
        try:
            self.app.wait(15)
        except subprocess.TimeoutExpired:
            self.missing.append("the program did not end after the farewell")

    def walk(self):
        plan = WALKS[self.code]
        self.start_app()
        self.tests(plan["ratings"])
        picks = plan["picks"]
        self.sheet("subjects", picks, "اختر عشرة")
        self.sheet("jobs", picks, "اكتب رغباتك")
        self.wishes()
        self.summary(plan["route"])
        self.considerations()

    def write(self):
        self.out.mkdir(parents=True, exist_ok=True)
        path = self.out / f"walk-{self.code}.txt"
        with open(path, "w", encoding="utf-8") as f:
            f.write(f"# Code {self.code}: what Orca said after each step\n\n")
            for what, keys, heard in self.log:
                f.write(f"## {what}   [{' '.join(keys)}]\n")
                for line in heard:
                    f.write(f"    {line}\n")
            f.write("\n# Not heard\n")
            for m in self.missing or ["(nothing: every expectation was heard)"]:
                f.write(f"- {m}\n")
        return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build folder holding zelmora")
    parser.add_argument("out", help="where the transcripts go")
    parser.add_argument("codes", nargs="*", default=list(WALKS), help="codes to walk: " + ", ".join(WALKS))
    args = parser.parse_args()
    for tool in ("Xvfb", "openbox", "orca", "xdotool", "setxkbmap"):
        if not shutil.which(tool):
            raise SystemExit(f"a11y: {tool} is missing (scripts/install-deps --a11y installs it)")
    failed = False
    for code in args.codes:
        walk = Walk(args.build, args.out, code)
        started = time.monotonic()
        try:
            walk.start_desktop()
            walk.walk()
        except (Exception, SystemExit) as e:  # a stuck step still leaves its transcript behind
            walk.missing.append(f"the walk stopped: {e!r}")
        finally:
            if walk.app and walk.app.poll() is None:
                walk.app.kill()
            walk.stop()
        path = walk.write()
        took = int(time.monotonic() - started)
        print(f"a11y: code {code}: {'ok' if not walk.missing else 'NOT HEARD: ' + str(len(walk.missing))} "
              f"({path}, {took // 60} min {took % 60} s)")
        for m in walk.missing:
            print("   " + m)
        failed |= bool(walk.missing)
        shutil.rmtree(walk.tmp, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
