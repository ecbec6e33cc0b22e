"""Chart.show() hands the chart to the viewer window, or says why it cannot."""
import os
import subprocess

import numpy as np
import pytest

import quilchart
from conftest import hills, read_png


@pytest.fixture
def chart():
    return quilchart.surface(hills(), title="Shown")


def test_without_a_display_show_says_so(chart, monkeypatch):
    monkeypatch.delenv("DISPLAY", raising=False)
    monkeypatch.delenv("WAYLAND_DISPLAY", raising=False)
    with pytest.raises(RuntimeError, match="needs a display"):
        chart.show()


def test_a_failing_viewer_is_an_error(chart, monkeypatch, tmp_path):
    viewer = tmp_path / "viewer"
    viewer.write_text("#!/bin/sh\necho 'viewer: cannot open the display' >&2\nexit 1\n")
    viewer.chmod(0o755)
    monkeypatch.setenv("DISPLAY", ":99")
    monkeypatch.setenv("QUILCHART_VIEWER", str(viewer))
    with pytest.raises(RuntimeError, match="viewer: cannot open the display"):
        chart.show()


def test_the_viewer_gets_the_chart_as_a_stored_window(chart, monkeypatch, tmp_path):
    # A stand-in viewer keeps what it was given; the real one must read it as the same chart.
    viewer = tmp_path / "viewer"
    viewer.write_text('#!/bin/sh\n[ "$1" = --form ] && cp "$2" "%s"\n' % (tmp_path / "given.form"))
    viewer.chmod(0o755)
    monkeypatch.setenv("DISPLAY", ":99")
    monkeypatch.setenv("QUILCHART_VIEWER", str(viewer))
    chart.show()
    assert (tmp_path / "given.form").stat().st_size > 0
    out = tmp_path / "from_form.png"
    subprocess.run([os.environ["QUIL_CHART_SNAPSHOT"], "--form", str(tmp_path / "given.form"), str(out), "913", "705"],
                   check=True)
    np.testing.assert_array_equal(read_png(out), chart.to_array())


@pytest.mark.gui
def test_show_opens_the_viewer_window(chart, monkeypatch):
    # The viewer ends itself once the chart is painted.
    monkeypatch.setenv("QUILCHART_EXIT_AFTER_FIRST_PAINT", "1")
    chart.show()
