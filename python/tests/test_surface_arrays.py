"""What surface() reads from an array: element types, memory layouts, holes and coordinates."""
import tracemalloc

import numpy as np
import pytest

import quilchart
from conftest import hills

SIZE = (320, 240)


def pixels(z, x=None, y=None, **options):
    return quilchart.surface(z, x, y, size=SIZE, **options).to_array()


# Heights every element type holds exactly, so each must give the float64 picture.
EXACT = np.round(hills() * 8) / 8
WHOLE = np.round(hills() * 100)


@pytest.mark.parametrize("dtype", ["float32", ">f8", "<f4", "float16", "int16", "int32", "int64", "uint16"])
def test_element_types_draw_as_float64(dtype):
    values = (WHOLE - WHOLE.min()) if dtype.startswith("u") else WHOLE
    if dtype == "float16":
        values = np.round(hills())  # small whole numbers are exact in float16
    np.testing.assert_array_equal(pixels(values.astype(dtype)), pixels(values.astype(np.float64)))


LAYOUTS = {
    "fortran order": lambda a: np.asfortranarray(a),
    "every other row and third column": lambda a: np.repeat(np.repeat(a, 2, axis=0), 3, axis=1)[::2, ::3],
    "negative strides": lambda a: np.ascontiguousarray(a[::-1, ::-1])[::-1, ::-1],
    "transposed twice": lambda a: np.ascontiguousarray(a.T).T,
    "column of a wider array": lambda a: np.hstack([a, a])[:, : a.shape[1]],
}


@pytest.mark.parametrize("layout", LAYOUTS, ids=list(LAYOUTS))
def test_memory_layouts_draw_as_c_order(layout):
    z = EXACT
    view = LAYOUTS[layout](z)
    np.testing.assert_array_equal(view, z)
    np.testing.assert_array_equal(pixels(view), pixels(z))


def test_transposed_array_is_drawn_transposed():
    z = EXACT
    assert not np.array_equal(pixels(z.T), pixels(np.ascontiguousarray(z)[:, ::-1]))
    np.testing.assert_array_equal(pixels(z.T), pixels(np.ascontiguousarray(z.T)))


@pytest.mark.parametrize(
    "make",
    [
        lambda: np.ascontiguousarray(EXACT),
        lambda: np.asfortranarray(EXACT),
        lambda: np.repeat(EXACT, 2, axis=1)[:, ::2],
        lambda: EXACT.astype(np.float32),
        lambda: WHOLE.astype(np.int16),
    ],
    ids=["C float64", "F float64", "strided float64", "float32", "int16"],
)
def test_arrays_are_read_without_a_copy(make):
    z = np.tile(make(), (20, 20))  # 600 x 800 values: a copy would be seen
    tracemalloc.start()
    try:
        quilchart.surface(z, size=(64, 48))
        _, peak = tracemalloc.get_traced_memory()
    finally:
        tracemalloc.stop()
    assert peak < z.nbytes // 10


def test_float16_is_read_through_one_copy():
    z = np.tile(np.round(hills()).astype(np.float16), (20, 20))
    tracemalloc.start()
    try:
        quilchart.surface(z, size=(64, 48))
        _, peak = tracemalloc.get_traced_memory()
    finally:
        tracemalloc.stop()
    assert peak >= z.size * 8


def test_nan_values_are_holes():
    z = EXACT.copy()
    whole = pixels(z)
    # Near the front, where the view shows the hole (a hole behind a hill shows only through
    # slivers that smooth cell edges blend away).
    z[4:8, 5:10] = np.nan
    holed = pixels(z)
    assert not np.array_equal(whole, holed)
    # A hole is the cells left out, not a height: any value there would draw something else.
    z[4:8, 5:10] = 0
    assert not np.array_equal(pixels(z), holed)


def test_all_holes_draw_an_empty_chart():
    z = np.full((5, 6), np.nan)
    assert pixels(z).shape == (SIZE[1], SIZE[0], 4)


def test_one_and_two_dimensional_coordinates_agree():
    z = EXACT
    x = np.geomspace(1, 50, z.shape[1])
    y = np.linspace(-3, 3, z.shape[0])
    gx, gy = np.meshgrid(x, y)
    plain = pixels(z, x, y)
    np.testing.assert_array_equal(pixels(z, gx, gy), plain)
    np.testing.assert_array_equal(pixels(z, x, gy), plain)
    np.testing.assert_array_equal(pixels(z, np.asfortranarray(gx), gy.astype(np.float32)), plain)
    assert not np.array_equal(plain, pixels(z))


def test_column_and_row_numbers_are_the_default_coordinates():
    z = EXACT
    rows, columns = z.shape
    plain = pixels(z)
    np.testing.assert_array_equal(pixels(z, np.arange(columns), np.arange(rows)), plain)
    np.testing.assert_array_equal(pixels(z, x=np.arange(columns)), plain)
    np.testing.assert_array_equal(pixels(z, y=np.arange(rows, dtype=np.int16)), plain)


def test_coordinates_in_any_order_place_the_values():
    # Reversing both the coordinates and the columns places every value where it was.
    z = EXACT
    x = np.linspace(0, 1, z.shape[1]) ** 2
    y = np.linspace(5, 9, z.shape[0])
    np.testing.assert_array_equal(pixels(z[:, ::-1], x[::-1], y), pixels(z, x, y))
