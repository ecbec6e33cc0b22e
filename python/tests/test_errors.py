"""Bad input is a Python exception with a clear message, and nothing is drawn or written."""
import numpy as np
import pytest

import quilchart
from conftest import hills

Z = hills(6, 7)

BAD_ARRAYS = [
    (np.zeros((3, 4, 5)), "z must be 2-D, not of shape (3, 4, 5)"),
    (np.zeros(10), "z must be 2-D, not of shape (10,)"),
    (np.zeros((1, 10)), "z of shape (1, 10) makes no surface: it needs at least 2 x 2 values"),
    (np.zeros((10, 1)), "at least 2 x 2 values"),
    (np.zeros((0, 0)), "at least 2 x 2 values"),
    (np.zeros((3, 3), dtype=complex), "z must hold real numbers, not complex128"),
    (np.array([[1, "a"], [2, 3]], dtype=object), "z must hold real numbers, not object"),
    (np.array([["a", "b"], ["c", "d"]]), "z must hold real numbers"),
    (np.array([[True, False], [False, True]]), "z must hold real numbers, not bool"),
    (np.array([[1.0, np.inf], [2.0, 3.0]]), "z holds an infinite value at [0, 1]; use NaN for a hole"),
    ("not an array", "z must hold real numbers"),
]


@pytest.mark.parametrize("z, message", BAD_ARRAYS)
def test_arrays_that_make_no_surface(z, message):
    with pytest.raises(ValueError) as raised:
        quilchart.surface(z)
    assert message in str(raised.value)


BAD_COORDINATES = [
    (dict(x=np.arange(6)), "x has shape (6,): z of shape (6, 7) needs x of shape (7,) or (6, 7)"),
    (dict(y=np.arange(7)), "y has shape (7,): z of shape (6, 7) needs y of shape (6,) or (6, 7)"),
    (dict(x=np.zeros((7, 6))), "x has shape (7, 6)"),
    (dict(x=np.arange(7) % 5), "x holds 0 twice: each coordinate must differ"),
    (dict(y=np.array([0, 1, 2, np.nan, 4, 5])), "y holds nan: coordinates must be finite"),
    (dict(x=np.random.default_rng(0).random((6, 7))), "each row of x must be the same"),
    (dict(y=np.meshgrid(np.arange(7), np.arange(6))[0]), "each column of y must be the same"),
    (dict(x=np.arange(7) + 1j), "x must hold real numbers, not complex128"),
]


@pytest.mark.parametrize("coordinates, message", BAD_COORDINATES)
def test_coordinates_that_do_not_fit(coordinates, message):
    with pytest.raises(ValueError) as raised:
        quilchart.surface(Z, **coordinates)
    assert message in str(raised.value)


BAD_OPTIONS = [
    (dict(palette="sepia"), ValueError, "palette=sepia: one of range, pale, strong, gray, inverted-gray, rainbow, viridis, magma, inferno, plasma or cividis"),
    (dict(zoom=0), ValueError, "zoom=0: a number from 1 to 10000"),
    (dict(view=(400, 10)), ValueError, "rotation=400: a number from 0 to 360"),
    (dict(view=30), TypeError, "view= takes (rotation, elevation) in degrees"),
    (dict(view="30,10"), TypeError, "view= takes (rotation, elevation)"),
    (dict(rotation=30), TypeError, "give the view as view=(rotation, elevation)"),
    (dict(wire_frame="yes"), TypeError, "wire_frame= takes True or False"),
    (dict(zoom=True), TypeError, "zoom= takes a number or text"),
    (dict(title=3), TypeError, "title= takes text"),
    (dict(colour="red"), TypeError, "unexpected keyword argument 'colour'"),
    (dict(data="file.txt"), TypeError, "unexpected keyword argument 'data'"),
    (dict(size=(0, 100)), ValueError, "size=(0, 100): width and height must be 1 to 16384"),
    (dict(size=(100, 20000)), ValueError, "width and height must be 1 to 16384"),
]


@pytest.mark.parametrize("options, error, message", BAD_OPTIONS)
def test_options_out_of_range(options, error, message):
    with pytest.raises(error) as raised:
        quilchart.surface(Z, **options)
    assert message in str(raised.value)


def test_save_to_an_unknown_format_writes_nothing(tmp_path):
    chart = quilchart.surface(Z)
    with pytest.raises(ValueError, match=r"chart\.bmp"):
        chart.save(tmp_path / "chart.bmp")
    assert list(tmp_path.iterdir()) == []


def test_save_where_no_file_can_be_written(tmp_path):
    chart = quilchart.surface(Z)
    with pytest.raises(OSError, match="missing"):
        chart.save(tmp_path / "missing" / "chart.png")
    (tmp_path / "folder.png").mkdir()
    with pytest.raises(OSError, match="folder.png"):
        chart.save(tmp_path / "folder.png")
    assert (tmp_path / "folder.png").is_dir()
