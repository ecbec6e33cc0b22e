"""3D surface charts from numpy arrays."""
import os
from typing import Dict, Literal, NamedTuple, Optional, Sequence, Tuple, Union

import numpy as np
import numpy.typing as npt

__version__: str

_PaletteName = Literal[
    "range", "pale", "strong", "gray", "inverted-gray", "rainbow", "viridis", "magma", "inferno", "plasma", "cividis"
]
_StrPath = Union[str, os.PathLike[str]]

class _SurfaceArrays(NamedTuple):
    z: npt.NDArray[np.float64]
    x: npt.NDArray[np.float64]
    y: npt.NDArray[np.float64]

class SurfaceData(_SurfaceArrays):
    """A surface read from a data file: heights z, column coordinates x, row coordinates y, and
    the names the file's header gives them."""

    xlabel: Optional[str]
    ylabel: Optional[str]
    zlabel: Optional[str]
    def __new__(
        cls,
        z: npt.NDArray[np.float64],
        x: npt.NDArray[np.float64],
        y: npt.NDArray[np.float64],
        xlabel: Optional[str] = None,
        ylabel: Optional[str] = None,
        zlabel: Optional[str] = None,
    ) -> SurfaceData: ...
    @property
    def labels(self) -> Dict[str, str]: ...

class Chart:
    """A chart drawn by the library; surface() makes one."""

    @property
    def size(self) -> Tuple[int, int]: ...
    def save(self, path: _StrPath) -> None: ...
    def png(self) -> bytes: ...
    def _repr_png_(self) -> bytes: ...
    def to_array(self) -> npt.NDArray[np.uint8]: ...
    def show(self) -> None: ...

def surface(
    z: npt.ArrayLike,
    x: Optional[npt.ArrayLike] = None,
    y: Optional[npt.ArrayLike] = None,
    *,
    title: Optional[str] = None,
    palette: Optional[_PaletteName] = None,
    view: Optional[Tuple[float, float]] = None,
    size: Optional[Tuple[int, int]] = None,
    zoom: Optional[float] = None,
    box_depth: Optional[float] = None,
    map: Optional[bool] = None,
    xlabel: Optional[str] = None,
    ylabel: Optional[str] = None,
    zlabel: Optional[str] = None,
    xrange: Optional[str] = None,
    yrange: Optional[str] = None,
    zrange: Optional[str] = None,
    logz: Optional[bool] = None,
    outlines: Optional[bool] = None,
    no_outlines: Optional[bool] = None,
    legend: Optional[bool] = None,
    wire_frame: Optional[bool] = None,
    smooth_palette: Optional[bool] = None,
    contour: Optional[int] = None,
    contour_levels: Optional[Union[str, Sequence[float]]] = None,
    contour_step: Optional[float] = None,
    contour_on: Optional[Literal["floor", "surface", "both"]] = None,
    contour_fill: Optional[bool] = None,
    contour_labels: Optional[bool] = None,
) -> Chart: ...
def read(
    path: _StrPath,
    *,
    points: Optional[bool] = None,
    matrix: Optional[bool] = None,
    columns: Optional[Union[str, Sequence[Union[int, str]]]] = None,
    index: Optional[int] = None,
    missing: Optional[str] = None,
    separator: Optional[Literal["comma", "semicolon", "tab", "blank"]] = None,
    grid: Optional[str] = None,
) -> SurfaceData: ...
