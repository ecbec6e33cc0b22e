#pragma once

namespace quil {

// A run of pixels in one row: Left up to, not including, Right.
struct TPixelRun {
  int Left = 0;
  int Right = 0;
};

}  // namespace quil
