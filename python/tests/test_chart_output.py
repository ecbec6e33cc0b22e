"""The ways a chart leaves the module: files, PNG bytes, pixels; and rendering off the GIL."""
import threading
import sys

import numpy as np
import pytest

import quilchart
from conftest import decode_png, hills, read_png


@pytest.fixture(scope="module")
def chart():
    return quilchart.surface(hills(), title="Hills", size=(360, 250))


def test_png_bytes_decode_to_the_chart_size(chart):
    data = chart.png()
    assert data.startswith(b"\x89PNG\r\n\x1a\n")
    assert decode_png(data).shape == (250, 360, 4)
    assert chart.size == (360, 250)


def test_to_array_holds_the_pixels_of_the_png(chart):
    array = chart.to_array()
    assert array.shape == (250, 360, 4) and array.dtype == np.uint8
    np.testing.assert_array_equal(array, decode_png(chart.png()))
    # A picture, not a blank: the surface's colours are there.
    assert len(np.unique(array.reshape(-1, 4), axis=0)) > 50


def test_repr_png_is_the_png_for_notebooks(chart):
    assert chart._repr_png_() == chart.png()


@pytest.mark.parametrize(
    "name, magic",
    [("chart.png", b"\x89PNG"), ("chart.PNG", b"\x89PNG"), ("chart.svg", b"<?xml"), ("chart.pdf", b"%PDF-")],
)
def test_save_writes_the_format_of_the_extension(chart, tmp_path, name, magic):
    path = tmp_path / name
    chart.save(path)
    assert path.read_bytes().startswith(magic)
    if name.lower().endswith(".png"):
        np.testing.assert_array_equal(read_png(path), chart.to_array())


def test_svg_is_drawn_as_vectors_at_the_chart_size(chart, tmp_path):
    path = tmp_path / "chart.svg"
    chart.save(str(path))
    text = path.read_text()
    assert 'width="360"' in text and 'height="250"' in text
    assert "<path" in text


def test_default_size_is_the_charts_own():
    chart = quilchart.surface(hills())
    assert chart.size == (913, 705)
    assert chart.to_array().shape == (705, 913, 4)


def test_rendering_twice_gives_the_same_picture(chart):
    np.testing.assert_array_equal(chart.to_array(), chart.to_array())


def test_rendering_releases_the_gil():
    chart = quilchart.surface(np.random.default_rng(1).random((800, 800)), size=(900, 700))
    count = [0]
    stop = threading.Event()

    def spin():
        while not stop.is_set():
            count[0] += 1
            stop.wait(0.0005)

    # Without a long switch interval Python itself would hand the GIL over now and then.
    interval = sys.getswitchinterval()
    sys.setswitchinterval(5.0)
    spinner = threading.Thread(target=spin)
    spinner.start()
    try:
        before = count[0]
        chart.png()
        during = count[0] - before
    finally:
        stop.set()
        spinner.join()
        sys.setswitchinterval(interval)
    assert during > 0


def test_charts_drawn_from_several_threads_agree():
    z = hills()
    expected = quilchart.surface(z, size=(300, 200)).to_array()
    results = [None] * 4

    def draw(i):
        results[i] = quilchart.surface(z, size=(300, 200)).to_array()

    threads = [threading.Thread(target=draw, args=(i,)) for i in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for result in results:
        np.testing.assert_array_equal(result, expected)


def test_repr_names_the_size(chart):
    assert repr(chart) == "<quilchart.Chart 360x250>"
