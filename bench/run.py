#!/usr/bin/env python3
"""Measures Zelmora against a bare Qt window, alternately, and fails above the start-up targets.

usage: bench/run.py BUILD_DIR [RUNS]

What a student sees, with the real program: on X servers of its own (Xvfb at 96 DPI) the runner
watches from outside, with the DAMAGE extension, for the first picture drawn into each program's
window, and for the window being mapped (bench/x_seen.py), in four kinds of session: with and
without a window manager (openbox), with and without a session bus. The real program is ended
once its first picture is seen; the bare window ends itself.

In the same sessions the real program marks the steps of its start (ZELMORA_TRACE_START), and
the median time from its start to each is printed: where the time goes.

Then, with the start-up probe on the offscreen platform: the time to the first paint as the
program sees it, the peak memory at first paint and after all screens, and the idle processor
time on a result screen.

Every figure is a median over RUNS alternating runs (after warm-up) in the same session as the
bare window, so that the ratios hold on a busy or slow machine too. The exit status is 1 when a
start-up ratio is above its target in any session.
"""
import contextlib
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The start-up targets against the bare window.
FIRST_PICTURE_TARGET = 1.05
MAPPED_TARGET = 1.20


def run(cmd, env):
    """Seconds to the first paint, seconds to the end, peak resident KiB and standard output of
    one run of a probe. The time to the first paint runs from the start of the program to the
    moment its first picture was handed to the window system, as the probe prints it on the same
    clock."""
    start = time.clock_gettime(time.CLOCK_MONOTONIC)
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = proc.stdout.read().decode()
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.clock_gettime(time.CLOCK_MONOTONIC) - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{cmd[0]} failed with status {status}")
    fields = dict(zip(out.split()[0::2], out.split()[1::2]))
    paint = float(fields["first_paint_monotonic"]) - start if "first_paint_monotonic" in fields else None
    peak_kib = usage.ru_maxrss // 1024 if sys.platform == "darwin" else usage.ru_maxrss  # bytes on macOS
    return paint, wall, peak_kib, out


def seen(watcher, cmd, env):
    """Seconds to the first picture seen by X and to the first mapped window of one run; the
    program is ended right after its first picture."""
    for _ in range(5):  # the watcher missed the picture: the run is taken again
        picture, proc = watcher.run(cmd, env, limit=30)
        mapped = watcher.mapped
        proc.terminate()
        proc.wait()
        proc.stdout.close()
        if picture is not None and mapped is not None:
            return picture, mapped
    sys.exit(f"{cmd[0]}: no picture of it was seen on the X server")


# The steps of the program's start it marks where ZELMORA_TRACE_START is set, in their order.
STEPS = ("start", "application", "window-shown", "look", "preferences", "first-paint")


def steps(watcher, cmd, env):
    """Seconds from the start of one run of the real program to each step of its start, as it
    marks them on its standard output; the program is ended after its first paint."""
    begun = time.clock_gettime(time.CLOCK_MONOTONIC)  # the program's steady clock is this one
    picture, proc = watcher.run(cmd, dict(env, ZELMORA_TRACE_START="1"), limit=30)
    marks, pending = {}, b""
    try:
        # A program that marks no steps, or stops marking, is not waited for past the limit.
        deadline = time.monotonic() + 30
        while picture is not None and STEPS[-1] not in marks and time.monotonic() < deadline:
            if not select.select([proc.stdout], [], [], max(0.0, deadline - time.monotonic()))[0]:
                break
            chunk = os.read(proc.stdout.fileno(), 4096)
            if not chunk:
                break  # the program ended
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                fields = line.decode().split()
                if len(fields) == 3 and fields[0] == "zelmora-step":
                    marks[fields[1]] = float(fields[2]) - begun
    finally:
        proc.terminate()
        proc.wait()
        proc.stdout.close()
    return marks if all(step in marks for step in STEPS) else None


@contextlib.contextmanager
def x_session(window_manager, session_bus):
    """An X server of its own, with openbox and a session bus where asked; yields the watcher and
    the environment a program is started in."""
    import x_seen  # loads libX11 and libXdamage, which only an X display needs

    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-dpi", "96",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = ":" + f.readline().strip()
    runtime = tempfile.mkdtemp()  # no session bus socket in it
    helpers = []
    try:
        env = {name: value for name, value in os.environ.items()
               if name not in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                               "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORM")}
        env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        watcher = x_seen.Watcher(display)
        if session_bus:
            bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            helpers.append(bus)
            env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        if window_manager:
            helpers.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL))
            for _ in range(500):
                if watcher.window_manager_runs():
                    break
                time.sleep(0.02)
            else:
                sys.exit("openbox did not start")
        yield watcher, env
    finally:
        for helper in reversed(helpers):
            helper.terminate()
            helper.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(runtime, ignore_errors=True)


def ratio_line(label, base, zelmora, target=None):
    verdict = "" if target is None else ("   ok" if zelmora / base <= target else f"   ABOVE {target:.2f}")
    return (f"{label:34}{base*1000:12.1f}{zelmora*1000:12.1f}{zelmora/base:9.3f}{(zelmora-base)*1000:+11.1f} ms"
            f"{verdict}")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    baseline = [os.path.join(build, "bench", "bench_baseline")]
    program = [os.path.join(build, "zelmora")]
    probe = [os.path.join(build, "bench", "bench_zelmora")]
    for tool in ("Xvfb", "openbox", "dbus-daemon"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: apt-get install xvfb openbox dbus")

    print(f"medians of {runs} alternating runs; load average {os.getloadavg()[0]:.1f} at the start "
          f"on {os.cpu_count()} processors")
    print(f"{'':34}{'baseline':>12}{'zelmora':>12}{'ratio':>9}{'difference':>14}")
    above = False
    for window_manager in (False, True):
        for session_bus in (False, True):
            with x_session(window_manager, session_bus) as (watcher, env):
                # Without a session bus a bare Qt window would start one through X11 autolaunch
                # (its accessibility bridge asks for the bus), which Zelmora does not: the bare
                # window is measured as it would start without that.
                base_env = env if session_bus else dict(env, DBUS_SESSION_BUS_ADDRESS="disabled:")
                for _ in range(3):  # warm-up: file cache, font cache
                    seen(watcher, baseline, base_env)
                    seen(watcher, program, env)
                base, zelmora = [], []
                for _ in range(runs):
                    base.append(seen(watcher, baseline, base_env))
                    zelmora.append(seen(watcher, program, env))
                # Where the time goes: the steps of the real program's start, in runs of their own.
                marked = [m for m in (steps(watcher, program, env) for _ in range(max(5, runs // 2))) if m]
            print(f"X, {'openbox' if window_manager else 'no window manager'}, "
                  f"{'a session bus' if session_bus else 'no session bus'}:")
            for index, label, target in ((0, "  first picture seen by X (ms)", FIRST_PICTURE_TARGET),
                                         (1, "  first window mapped (ms)", MAPPED_TARGET)):
                b = statistics.median(r[index] for r in base)
                z = statistics.median(r[index] for r in zelmora)
                above |= z / b > target
                print(ratio_line(label, b, z, target))
            if marked:
                line, before = "  where the time goes (ms from exec):", 0.0
                for step in STEPS:
                    at = statistics.median(m[step] for m in marked) * 1000
                    line += f" {step} {at:.1f} (+{at - before:.1f})"
                    before = at
                print(line)
            sys.stdout.flush()

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for _ in range(3):
        run(baseline, env)
        run(probe, env)
    base_paint, base_mem, z_paint, z_mem, all_mem = [], [], [], [], []
    for _ in range(runs):
        p, _, m, _ = run(baseline, env)
        base_paint.append(p)
        base_mem.append(m)
        p, _, m, _ = run(probe, env)
        z_paint.append(p)
        z_mem.append(m)
        _, _, m, _ = run(probe + ["--all-screens"], env)
        all_mem.append(m)
    _, _, _, out = run(probe + ["--idle", "10"], env)
    idle = dict(zip(out.split()[0::2], map(float, out.split()[1::2])))

    bp, bm = statistics.median(base_paint), statistics.median(base_mem)
    zp, zm, am = statistics.median(z_paint), statistics.median(z_mem), statistics.median(all_mem)
    cpu = 100.0 * idle["idle_cpu_seconds"] / idle["wall_seconds"]
    print("offscreen, the start-up probe:")
    print(ratio_line("  start-up to first paint (ms)", bp, zp))
    print(f"{'  peak memory at first paint (MiB)':34}{bm/1024:12.1f}{zm/1024:12.1f}{zm/bm:9.3f}"
          f"{(zm-bm)/1024:+10.1f} MiB")
    print(f"{'  peak memory, all 16 screens (MiB)':34}{bm/1024:12.1f}{am/1024:12.1f}{am/bm:9.3f}"
          f"{(am-bm)/1024:+10.1f} MiB")
    print(f"{'  idle CPU on a result screen':34}{'':12}{cpu:11.3f}%{'':9} of one core over "
          f"{idle['wall_seconds']:.1f} s, {int(idle['hint_ticks'])} hint ticks")
    print(f"load average {os.getloadavg()[0]:.1f} at the end")
    print()
    print(f"targets: first picture seen by X <= {FIRST_PICTURE_TARGET:.2f} x baseline and first window mapped "
          f"<= {MAPPED_TARGET:.2f} x, in every session")
    print("         (these fail the run); memory at first paint <= baseline + 4 MiB; all screens <= baseline + 16 MiB;")
    print("         idle CPU < 0.5 % of one core")
    if above:
        sys.exit("start-up above its target")


if __name__ == "__main__":
    main()
