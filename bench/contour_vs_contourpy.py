#!/usr/bin/python3
"""Contour lines and filled bands of the same grids and levels, by contourpy (serial) and by
this library (build/bench/contour_timing), timed in turns in the same run.

    /usr/bin/python3 bench/contour_vs_contourpy.py [--timing build/bench/contour_timing] [--rounds 5]

Both sides are timed as processor time of the working thread, best of the rounds, so that other
programs on a shared machine weigh less; contourpy gets its fastest output layouts (chunk
combined offsets). Prints each time and the ratio contourpy / ours.
"""
import argparse
import os
import subprocess
import tempfile
import time

import contourpy
import numpy as np


def height_field(n):
    y, x = np.mgrid[0:n, 0:n] / n
    return np.sin(6 * x) * np.cos(5 * y) + 0.4 * np.sin(17 * x + 11 * y) + np.exp(-((x - 0.6) ** 2 + (y - 0.4) ** 2) * 30)


def best_cpu_ms(run, repeats):
    best = float("inf")
    for _ in range(repeats):
        start = time.thread_time()
        run()
        best = min(best, time.thread_time() - start)
    return best * 1e3


def contourpy_times(z, line_levels, fill_levels, repeats):
    lines = contourpy.contour_generator(z=z, name="serial", line_type=contourpy.LineType.ChunkCombinedOffset)
    filled = contourpy.contour_generator(z=z, name="serial", fill_type=contourpy.FillType.ChunkCombinedOffsetOffset)
    pairs = list(zip(fill_levels[:-1], fill_levels[1:]))
    return (best_cpu_ms(lambda: [lines.lines(level) for level in line_levels], repeats),
            best_cpu_ms(lambda: [filled.filled(lo, hi) for lo, hi in pairs], repeats))


def our_times(timing, path, n, levels, repeats):
    out = subprocess.run([timing, path, str(n), str(n), str(repeats)] + [repr(v) for v in levels],
                         check=True, capture_output=True, text=True).stdout.split()
    return float(out[out.index("lines") + 1]), float(out[out.index("filled") + 1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--timing", default="build/bench/contour_timing")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--sizes", default="1000,2000")
    args = parser.parse_args()
    print(f"contourpy {contourpy.__version__}, load {os.getloadavg()[0]:.2f}")
    print(f"{'grid':>10} {'what':>7} {'contourpy ms':>13} {'ours ms':>8} {'ratio':>6}")
    for n in (int(s) for s in args.sizes.split(",")):
        z = height_field(n)
        line_levels = np.linspace(z.min(), z.max(), 22)[1:-1]   # 20 levels inside the range
        fill_levels = np.linspace(z.min(), z.max(), 20)         # 20 levels, 19 bands
        with tempfile.NamedTemporaryFile(suffix=".f64") as grid:
            z.astype("<f8").tofile(grid.name)
            theirs, ours = [float("inf")] * 2, [float("inf")] * 2
            for _ in range(args.rounds):  # in turns, so that both see the same load
                ours[0] = min(ours[0], our_times(args.timing, grid.name, n, line_levels, 1)[0])
                ours[1] = min(ours[1], our_times(args.timing, grid.name, n, fill_levels, 1)[1])
                theirs = [min(a, b) for a, b in zip(theirs, contourpy_times(z, line_levels, fill_levels, 1))]
        for what, t, o in (("lines", theirs[0], ours[0]), ("filled", theirs[1], ours[1])):
            print(f"{n:>4} x {n:<4} {what:>7} {t:13.1f} {o:8.1f} {t / o:6.1f}")
    print(f"load {os.getloadavg()[0]:.2f}")


if __name__ == "__main__":
    main()
