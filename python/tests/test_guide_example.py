"""The guide's Python example runs and writes its pictures."""
import os
import subprocess
import sys

from conftest import read_png


def test_surface_from_numpy_example(tmp_path):
    example = os.path.join(os.environ["QUIL_EXAMPLES_DIR"], "surface_from_numpy.py")
    result = subprocess.run([sys.executable, example], cwd=tmp_path, check=True, capture_output=True, text=True)
    assert result.stdout.strip() == "drew (110, 160) as (600, 800, 4)"
    assert read_png(tmp_path / "ripples.png").shape == (600, 800, 4)
    assert (tmp_path / "ripples.svg").read_bytes().startswith(b"<?xml")
