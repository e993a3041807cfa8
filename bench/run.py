#!/usr/bin/env python3
"""Runs Zelmora's benchmark probes alternately with a bare Qt window and prints ratios.

usage: bench/run.py BUILD_DIR [RUNS]

Every figure is a median over RUNS alternating runs (after warm-up), measured in the same
session as the bare window, so that the ratios hold on a busy or slow machine too.

On an X display (QT_QPA_PLATFORM=xcb) it also watches the X server from outside, with the DAMAGE
extension, for the first drawing into each program's window: the first picture as the screen
gets it, whatever the program did before and after (bench/x_seen.py).
"""
import os
import statistics
import subprocess
import sys
import time


def run(cmd, env, watcher=None):
    """Seconds to the first paint, seconds to the end, peak resident KiB, standard output and
    seconds to the first picture seen by the X server (None without a watcher) of one run. The
    time to the first paint runs from the start of the program to the moment its first picture was
    handed to the window system, as the program prints it on the same clock."""
    for _ in range(5):  # the watcher missed the picture: the run is taken again
        start = time.clock_gettime(time.CLOCK_MONOTONIC)
        if not watcher:
            seen, proc = None, subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            break
        seen, proc = watcher.run(cmd, env)
        if seen is not None:
            break
        proc.wait()
    else:
        sys.exit(f"{cmd[0]}: no picture of it was seen on the X server")
    out = proc.stdout.read().decode()
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.clock_gettime(time.CLOCK_MONOTONIC) - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{cmd[0]} failed with status {status}")
    fields = dict(zip(out.split()[0::2], out.split()[1::2]))
    paint = float(fields["first_paint_monotonic"]) - start if "first_paint_monotonic" in fields else None
    peak_kib = usage.ru_maxrss // 1024 if sys.platform == "darwin" else usage.ru_maxrss  # bytes on macOS
    return paint, wall, peak_kib, out, seen


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    baseline = [os.path.join(build, "bench", "bench_baseline")]
    zelmora = [os.path.join(build, "bench", "bench_zelmora")]

    watcher = None
    if env["QT_QPA_PLATFORM"].startswith("xcb"):
        import x_seen  # loads libX11 and libXdamage, which only an X display needs

        watcher = x_seen.Watcher()
    for _ in range(3):  # warm-up: file cache, font cache
        run(baseline, env, watcher)
        run(zelmora, env, watcher)

    base_paint, base_wall, base_mem, z_paint, z_wall, z_mem, all_mem = [], [], [], [], [], [], []
    base_seen, z_seen = [], []
    for _ in range(runs):
        p, w, m, _, seen = run(baseline, env, watcher)
        base_paint.append(p)
        base_wall.append(w)
        base_mem.append(m)
        base_seen.append(seen)
        p, w, m, _, seen = run(zelmora, env, watcher)
        z_paint.append(p)
        z_wall.append(w)
        z_mem.append(m)
        z_seen.append(seen)
        _, _, m, _, _ = run(zelmora + ["--all-screens"], env)
        all_mem.append(m)

    _, _, _, out, _ = run(zelmora + ["--idle", "10"], env)
    idle = dict(zip(out.split()[0::2], map(float, out.split()[1::2])))

    bp, bw, bm = statistics.median(base_paint), statistics.median(base_wall), statistics.median(base_mem)
    zp, zw = statistics.median(z_paint), statistics.median(z_wall)
    zm, am = statistics.median(z_mem), statistics.median(all_mem)
    cpu = 100.0 * idle["idle_cpu_seconds"] / idle["wall_seconds"]
    print(f"medians of {runs} alternating runs, platform {env['QT_QPA_PLATFORM']}")
    print(f"{'':34}{'baseline':>12}{'zelmora':>12}{'ratio':>9}{'difference':>14}")
    print(f"{'start-up to first paint (ms)':34}{bp*1000:12.1f}{zp*1000:12.1f}{zp/bp:9.3f}{(zp-bp)*1000:+11.1f} ms")
    if watcher:
        bs, zs = statistics.median(base_seen), statistics.median(z_seen)
        print(f"{'first picture seen by X (ms)':34}{bs*1000:12.1f}{zs*1000:12.1f}{zs/bs:9.3f}{(zs-bs)*1000:+11.1f} ms")
    print(f"{'  whole run, to the end (ms)':34}{bw*1000:12.1f}{zw*1000:12.1f}{zw/bw:9.3f}{(zw-bw)*1000:+11.1f} ms")
    print(f"{'peak memory at first paint (MiB)':34}{bm/1024:12.1f}{zm/1024:12.1f}{zm/bm:9.3f}{(zm-bm)/1024:+10.1f} MiB")
    print(f"{'peak memory, all 16 screens (MiB)':34}{bm/1024:12.1f}{am/1024:12.1f}{am/bm:9.3f}{(am-bm)/1024:+10.1f} MiB")
    print(f"{'idle CPU on a result screen':34}{'':12}{cpu:11.3f}%{'':9} of one core over {idle['wall_seconds']:.1f} s,"
          f" {int(idle['hint_ticks'])} hint ticks")
    print()
    print("targets: start-up <= 1.10 x baseline; memory at first paint <= baseline + 4 MiB;")
    print("         all screens <= baseline + 16 MiB; idle CPU < 0.5 % of one core")


if __name__ == "__main__":
    main()
