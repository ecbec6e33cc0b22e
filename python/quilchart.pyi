"""3D surface charts from numpy arrays."""
import os
from typing import Any, Literal, NamedTuple, Optional, Tuple, Union

import numpy as np
import numpy.typing as npt

__version__: str

_PaletteName = Literal["range", "pale", "strong", "gray", "inverted-gray", "rainbow"]
_StrPath = Union[str, os.PathLike[str]]

class SurfaceData(NamedTuple):
    """A surface read from a data file: heights z, column coordinates x, row coordinates y."""

    z: npt.NDArray[np.float64]
    x: npt.NDArray[np.float64]
    y: npt.NDArray[np.float64]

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
    wire_frame: Optional[bool] = None,
    smooth_palette: Optional[bool] = None,
) -> Chart: ...
def read(path: _StrPath, *, points: Optional[bool] = None, matrix: Optional[bool] = None) -> SurfaceData: ...
