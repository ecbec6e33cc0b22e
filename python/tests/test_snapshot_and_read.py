"""The module draws what chart_snapshot draws from a data file, and reads files as it does."""
import numpy as np
import pytest

import quilchart
from conftest import hills, write_matrix, write_points

SIZE = (420, 300)


def module_pixels(z, x=None, y=None, **options):
    return quilchart.surface(z, x, y, size=SIZE, **options).to_array()


@pytest.mark.parametrize(
    "options, arguments",
    [
        ({}, []),
        (dict(title="Hills", palette="rainbow"), ["--title", "Hills", "--palette", "rainbow"]),
        (dict(view=(30, 20), zoom=80), ["--rotation", "30", "--elevation", "20", "--zoom", "80"]),
        (dict(wire_frame=True, palette="gray"), ["--wire-frame", "--palette", "gray"]),
        (dict(smooth_palette=True, title=""), ["--smooth-palette", "--title", ""]),
        (dict(xlabel="east", zrange="-1:2", map=True), ["--xlabel", "east", "--zrange", "-1:2", "--map"]),
        (dict(contour=6, contour_on="both"), ["--contour", "6", "--contour-on", "both"]),
        (dict(contour_levels=[-0.5, 0, 0.5], contour_fill=True), ["--contour-levels", "-0.5,0,0.5", "--contour-fill"]),
    ],
    ids=["defaults", "title and palette", "view", "wire frame", "smooth palette", "axes and map", "contours",
         "contour bands at listed levels"],
)
def test_matrix_picture_equals_chart_snapshots(tmp_path, snapshot, options, arguments):
    z = hills()
    z[5:8, 10:12] = np.nan
    write_matrix(tmp_path / "hills.txt", z)
    expected = snapshot("--data", tmp_path / "hills.txt", *arguments, size=SIZE)
    np.testing.assert_array_equal(module_pixels(z, **options), expected)


def test_points_picture_equals_chart_snapshots(tmp_path, snapshot):
    z = hills(20, 25)
    z[3, 4] = np.nan
    x = np.geomspace(0.5, 40, z.shape[1])
    y = np.linspace(-2, 2, z.shape[0])
    write_points(tmp_path / "points.txt", z, x, y)
    expected = snapshot("--data", tmp_path / "points.txt", "--palette", "strong", size=SIZE)
    np.testing.assert_array_equal(module_pixels(z, x, y, palette="strong"), expected)


def test_dense_grid_picture_equals_chart_snapshots(tmp_path, snapshot):
    # Beyond a hundred-odd cells a side the data view leaves the cell outlines out.
    g = np.linspace(-np.pi, np.pi, 201)
    z = np.sin(g)[None, :] * np.cos(g)[:, None]
    write_matrix(tmp_path / "dense.txt", z)
    np.testing.assert_array_equal(module_pixels(z), snapshot("--data", tmp_path / "dense.txt", size=SIZE))


def test_read_matrix_file(tmp_path):
    (tmp_path / "m.txt").write_text("# heights\n1 2 3 4\n5 nan 7 8\n")
    data = quilchart.read(tmp_path / "m.txt")
    np.testing.assert_array_equal(data.z, [[1, 2, 3, 4], [5, np.nan, 7, 8]])
    np.testing.assert_array_equal(data.x, [0, 1, 2, 3])
    np.testing.assert_array_equal(data.y, [0, 1])
    z, x, y = data
    assert z.dtype == x.dtype == y.dtype == np.float64


def test_read_points_file_grids_the_points(tmp_path):
    # x, y, height a line; the file's y is the row's coordinate.
    (tmp_path / "p.txt").write_text("x,y,h\n0.5,10,1\n2,10,2\n0.5,20,3\n2,20,4\n7,20,5\n")
    data = quilchart.read(str(tmp_path / "p.txt"))
    np.testing.assert_array_equal(data.x, [0.5, 2, 7])
    np.testing.assert_array_equal(data.y, [10, 20])
    np.testing.assert_array_equal(data.z, [[1, 2, np.nan], [3, 4, 5]])


def test_read_then_surface_draws_the_file(tmp_path, snapshot):
    z = hills(12, 15)
    x = np.linspace(1, 3, 15)
    y = np.array([0, 1, 2, 4, 8, 9, 10, 11, 12, 13, 20, 21], dtype=float)
    write_points(tmp_path / "p.txt", z, x, y)
    expected = snapshot("--data", tmp_path / "p.txt", size=SIZE)
    np.testing.assert_array_equal(module_pixels(*quilchart.read(tmp_path / "p.txt")), expected)


def test_reader_options(tmp_path):
    (tmp_path / "three.txt").write_text("0 0 1\n1 0 2\n0 1 3\n1 1 4\n")
    assert quilchart.read(tmp_path / "three.txt", matrix=True).z.shape == (4, 3)
    assert quilchart.read(tmp_path / "three.txt").z.shape == (2, 2)  # three values a line are points
    (tmp_path / "four.txt").write_text("1 2 3 4\n5 6 7 8\n")
    with pytest.raises(ValueError, match="four.txt"):
        quilchart.read(tmp_path / "four.txt", points=True, columns="1,2,9")
    with pytest.raises(ValueError, match="points and matrix exclude each other"):
        quilchart.read(tmp_path / "three.txt", points=True, matrix=True)
    with pytest.raises(TypeError, match="unexpected keyword argument 'data'"):
        quilchart.read(tmp_path / "three.txt", data="other.txt")
    with pytest.raises(TypeError, match="unexpected keyword argument 'palette'"):
        quilchart.read(tmp_path / "three.txt", palette="gray")


def test_read_errors_carry_the_readers_message(tmp_path):
    with pytest.raises(FileNotFoundError) as raised:
        quilchart.read(tmp_path / "missing.txt")
    assert "missing.txt" in str(raised.value)
    with pytest.raises(IsADirectoryError):
        quilchart.read(tmp_path)
    (tmp_path / "bad.txt").write_text("1 2 3 4\n1 2 x 4\n")
    with pytest.raises(ValueError) as raised:
        quilchart.read(tmp_path / "bad.txt")
    assert "bad.txt" in str(raised.value) and "2" in str(raised.value)


def test_read_gives_the_files_coordinates_and_names(tmp_path):
    # A header of numbers gives the columns' x, row names the rows' y.
    (tmp_path / "m.txt").write_text(",0.5,1.5,4\n-1,1,2,3\n2,4,5,6\n")
    data = quilchart.read(tmp_path / "m.txt")
    np.testing.assert_array_equal(data.x, [0.5, 1.5, 4])
    np.testing.assert_array_equal(data.y, [-1, 2])
    assert (data.xlabel, data.ylabel, data.zlabel, data.labels) == (None, None, None, {})
    (tmp_path / "p.txt").write_text("east north depth\n0 0 1\n1 0 2\n0 1 3\n1 1 4\n")
    data = quilchart.read(tmp_path / "p.txt")
    assert (data.xlabel, data.ylabel, data.zlabel) == ("east", "north", "depth")
    assert data.labels == {"xlabel": "east", "ylabel": "north", "zlabel": "depth"}
    z, x, y = data  # still the three arrays surface() takes
    assert z.shape == (2, 2)


def test_read_data_with_its_labels_draws_what_chart_snapshot_draws(tmp_path, snapshot):
    z = hills(12, 15)
    with open(tmp_path / "named.txt", "w") as f:
        f.write("east north height\n")
        for i in range(z.shape[0]):
            for j in range(z.shape[1]):
                f.write("%d %d %r\n" % (j, i, float(z[i, j])))
    data = quilchart.read(tmp_path / "named.txt")
    expected = snapshot("--data", tmp_path / "named.txt", size=SIZE)
    np.testing.assert_array_equal(module_pixels(*data, **data.labels), expected)
    assert not np.array_equal(module_pixels(*data), expected)  # the titles are the header's
