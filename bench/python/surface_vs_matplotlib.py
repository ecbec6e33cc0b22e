#!/usr/bin/python3
"""The peer benchmark's surface picture drawn from Python by quilchart and by matplotlib.

usage: surface_vs_matplotlib.py [--out DIR] [--repeat K] [N ...]      (default N: 100 300 1000)
       surface_vs_matplotlib.py --memory N

z = sin(x) * cos(y) on (N + 1) x (N + 1) points in [-pi, pi] (N x N cells), a 913 x 705 PNG
with title, axis titles and colours by height. Timed in the process, as the peers time
themselves: for quilchart the whole call, quilchart.surface(z, x, y, ...) and Chart.save(); for
matplotlib the figure, plot_surface with every cell (rcount/ccount = N + 1), labels, colour
bar and savefig. The best of K runs (default 3); not timed: imports and computing the grid.

--memory N: the peak resident memory a surface() call adds for a C-ordered float64 array, a
Fortran-ordered one and a float16 one (read through a float64 copy), each in a fresh process.
Run with the module on the path (PYTHONPATH=build/python) and python3-matplotlib installed.
"""
import argparse
import os
import resource
import subprocess
import sys
import time

import numpy as np

RAMP = ["#440154", "#3b528b", "#21918c", "#5ec962", "#fde725"]


def grid(n):
    g = np.linspace(-np.pi, np.pi, n + 1)
    x, y = np.meshgrid(g, g)
    return g, np.sin(x) * np.cos(y)


def draw_quilchart(n, g, z, path):
    import quilchart

    chart = quilchart.surface(z, g, g, title="Surface z = sin(x)*cos(y), %d x %d cells" % (n, n),
                              palette="rainbow", view=(330, 30), size=(913, 705))
    chart.save(path)


def draw_matplotlib(n, g, z, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib.colors import LinearSegmentedColormap

    x, y = np.meshgrid(g, g)
    fig = plt.figure(figsize=(9.13, 7.05), dpi=100)
    ax = fig.add_subplot(projection="3d")
    surf = ax.plot_surface(x, y, z, rcount=n + 1, ccount=n + 1,
                           cmap=LinearSegmentedColormap.from_list("ramp", RAMP, N=256),
                           vmin=-1.0, vmax=1.0, linewidth=0, antialiased=True)
    ax.set_xlabel("X")
    ax.set_ylabel("Y")
    ax.set_zlabel("Z")
    ax.set_zlim(-1.0, 1.0)
    ax.set_title("Surface z = sin(x)*cos(y), %d x %d cells" % (n, n))
    ax.view_init(elev=30, azim=-60)
    fig.colorbar(surf, ax=ax, shrink=0.65, pad=0.08, label="Z")
    fig.savefig(path, dpi=100)
    plt.close(fig)


def best_ms(draw, n, g, z, path, repeat):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        draw(n, g, z, path)
        times.append((time.perf_counter() - start) * 1000.0)
    return min(times)


def compare(sizes, out, repeat):
    import matplotlib  # noqa: F401  (imported before timing, as the peers do)
    import quilchart  # noqa: F401

    os.makedirs(out, exist_ok=True)
    print("| N | cells | quilchart ms | matplotlib ms | speed-up |")
    print("|---|---|---|---|---|")
    for n in sizes:
        g, z = grid(n)
        ours = best_ms(draw_quilchart, n, g, z, os.path.join(out, "quilchart_n%d.png" % n), repeat)
        theirs = best_ms(draw_matplotlib, n, g, z, os.path.join(out, "matplotlib_n%d.png" % n), repeat)
        print("| %d | %d | %.1f | %.1f | %.1fx |" % (n, n * n, ours, theirs, theirs / ours), flush=True)


def peak_kib():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss


def memory_child(n, layout):
    import quilchart

    g = np.linspace(-np.pi, np.pi, n + 1)
    # Made in place, so that no larger temporary raises the peak before the call.
    z = np.empty((n + 1, n + 1), dtype=np.float16 if layout == "float16" else np.float64,
                 order="F" if layout == "fortran" else "C")
    np.multiply(np.sin(g)[None, :], np.cos(g)[:, None], out=z, casting="unsafe")
    quilchart.surface(np.zeros((2, 2)))  # the library up, fonts loaded
    before = peak_kib()
    quilchart.surface(z, size=(913, 705))
    print("%s %d %d %d" % (layout, z.nbytes, before, peak_kib()))


def memory(n):
    print("| array | array MiB | peak added by surface() MiB | per value, bytes |")
    print("|---|---|---|---|")
    for layout in ("C float64", "fortran", "float16"):
        line = subprocess.run([sys.executable, __file__, "--memory-child", str(n), layout.split()[-1]],
                              check=True, capture_output=True, text=True).stdout.split()
        nbytes, before, after = map(int, line[1:])
        added = (after - before) * 1024
        print("| %s | %.1f | %.1f | %.1f |" % (layout, nbytes / 2**20, added / 2**20, added / (n + 1) ** 2))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sizes", nargs="*", type=int, default=[100, 300, 1000])
    parser.add_argument("--out", default="bench-python-out")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--memory", type=int)
    parser.add_argument("--memory-child", nargs=2)
    args = parser.parse_args()
    if args.memory_child:
        memory_child(int(args.memory_child[0]), args.memory_child[1])
    elif args.memory:
        memory(args.memory)
    else:
        compare(args.sizes, args.out, args.repeat)


if __name__ == "__main__":
    main()
