import io
import os
import subprocess

import numpy as np
import pytest
from PIL import Image


def pytest_configure(config):
    config.addinivalue_line("markers", "gui: needs a display (run under Xvfb)")


def decode_png(data):
    """The RGBA pixels of PNG bytes, as a (h, w, 4) uint8 array."""
    return np.asarray(Image.open(io.BytesIO(data)).convert("RGBA"))


def read_png(path):
    with open(path, "rb") as f:
        return decode_png(f.read())


def write_matrix(path, z):
    """A matrix data file of z: one row a line, "nan" for a hole."""
    with open(path, "w") as f:
        for row in z:
            f.write(" ".join("nan" if np.isnan(v) else repr(float(v)) for v in row) + "\n")


def write_points(path, z, x, y):
    """A points data file: x, y, height a line, holes left out."""
    with open(path, "w") as f:
        for i, yi in enumerate(y):
            for j, xj in enumerate(x):
                if not np.isnan(z[i, j]):
                    f.write("%r %r %r\n" % (float(xj), float(yi), float(z[i, j])))


@pytest.fixture
def snapshot(tmp_path):
    """Runs chart_snapshot with the arguments and returns its picture's pixels. The data view
    titles a chart with its file's name, which an array has not: without --title the picture
    is drawn untitled, as the module draws an array."""
    program = os.environ["QUIL_CHART_SNAPSHOT"]

    def run(*args, size=(400, 300)):
        out = tmp_path / "snapshot.png"
        title = [] if "--title" in args else ["--title", ""]
        subprocess.run([program, *map(str, args), *title, str(out), str(size[0]), str(size[1])], check=True)
        return read_png(out)

    return run


def hills(rows=30, columns=40):
    """A smooth surface with some relief, z[i, j] at column j and row i."""
    y, x = np.mgrid[0:rows, 0:columns]
    return np.sin(x / 5.0) * np.cos(y / 4.0) * 10 + x * 0.3
