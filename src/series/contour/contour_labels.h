#pragma once

#include <vector>

#include "canvas/canvas_types.h"

namespace quil {

// A rectangle on the screen in fractional pixels.
struct TLabelBox {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;

  bool Overlaps(const TLabelBox& other) const {
    return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
  }
};

// One drawn line as the labels see it: its level and its points on the screen.
struct TLabelledLine {
  int Level = 0;
  const std::vector<TPointFloat>* Points = nullptr;
};

// A placed label: the line (an index into the lines given) and level it names, and its box.
struct TContourLabel {
  int Line = 0;
  int Level = 0;
  TLabelBox Box;
};

// Places labels of the given sizes (one per level: the text with its margin) on the lines, centred
// on them where a stretch of the line as long as the label and a half is nearly straight, at most
// one label every kLabelSpacing pixels of a line, each box inside area and clear of every other
// box. Lines shorter than three label widths get none.
inline constexpr double kLabelSpacing = 300;
std::vector<TContourLabel> PlaceContourLabels(const std::vector<TLabelledLine>& lines,
                                              const std::vector<TPointFloat>& sizes, const TLabelBox& area);

// The parts of a line outside the boxes, as polylines.
std::vector<std::vector<TPointFloat>> OutsideBoxes(const std::vector<TPointFloat>& line,
                                                   const std::vector<TLabelBox>& boxes);

}  // namespace quil
