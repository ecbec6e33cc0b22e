/*
 * Places value labels along screen polylines and then cuts the lines around the placed boxes.
 * PlaceContourLabels measures each line by arc length and slides a candidate centre along it in
 * small steps. It keeps a centre when the stretch around it is nearly straight, its box lies
 * inside the area and its box clears every box placed so far; boxes from earlier lines block later
 * ones, so the order of lines decides which line wins. OutsideBoxes takes the boxes and returns
 * the pieces of a line that avoid them, clipping each segment against every box.
 */
#include "series/contour/contour_labels.h"

#include <algorithm>
#include <cmath>

namespace quil {

namespace {

// A stretch is straight enough when its chord is this share of its length or more.
constexpr double kStraightness = 0.97;

double Distance(const TPointFloat& a, const TPointFloat& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The lengths along the line up to each of its points.
std::vector<double> ArcLengths(const std::vector<TPointFloat>& points) {
  // at[0] is 0 and the values never decrease, which the upper_bound search in PointAt needs.
  std::vector<double> at(points.size(), 0);
  for (std::size_t i = 1; i < points.size(); ++i) at[i] = at[i - 1] + Distance(points[i - 1], points[i]);
  return at;
}

TPointFloat PointAt(const std::vector<TPointFloat>& points, const std::vector<double>& at, double s) {
  // Picks the segment that ends at the first point whose arc length exceeds s. The clamp to
  // 1..size-1 sends s past the end to the last segment; callers pass at least two points. For
  // example, at = {0, 4, 10} and s = 4 give index 2, the segment from point 1 to point 2 with t =
  // 0.
  const std::size_t i = std::clamp<std::size_t>(
      static_cast<std::size_t>(std::upper_bound(at.begin(), at.end(), s) - at.begin()), 1, points.size() - 1);
  const double length = at[i] - at[i - 1];
  // A zero-length segment from repeated points gives t = 0 instead of dividing by zero.
  const double t = length > 0 ? std::clamp((s - at[i - 1]) / length, 0.0, 1.0) : 0;
  return {static_cast<float>(points[i - 1].x + t * (points[i].x - points[i - 1].x)),
          static_cast<float>(points[i - 1].y + t * (points[i].y - points[i - 1].y))};
}

bool Inside(const TLabelBox& box, const TLabelBox& area) {
  // Equal edges count as inside; Top is the smaller y, as PlaceContourLabels builds its boxes.
  return box.Left >= area.Left && box.Right <= area.Right && box.Top >= area.Top && box.Bottom <= area.Bottom;
}

// The part [t0, t1] of the segment from a to b inside the box, if any (Liang and Barsky).
bool ClipToBox(const TPointFloat& a, const TPointFloat& b, const TLabelBox& box, double& t0, double& t1) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  // Each pair p, q stands for one edge (left, right, top, bottom); the point a + t(b - a) is on
  // the inner side of that edge when p*t <= q.
  const double q[4] = {a.x - box.Left, box.Right - a.x, a.y - box.Top, box.Bottom - a.y};
  t0 = 0;
  t1 = 1;
  for (int k = 0; k < 4; ++k) {
    // The segment runs parallel to this edge: it is wholly outside when q < 0, and otherwise this
    // edge does not limit t.
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    // Edges the segment enters through raise t0; edges it leaves through lower t1.
    if (p[k] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
  }
  return t0 < t1;
}

}  // namespace

std::vector<TContourLabel> PlaceContourLabels(const std::vector<TLabelledLine>& lines,
                                              const std::vector<TPointFloat>& sizes, const TLabelBox& area) {
  std::vector<TContourLabel> placed;
  for (int l = 0; l < static_cast<int>(lines.size()); ++l) {
    const std::vector<TPointFloat>& points = *lines[static_cast<std::size_t>(l)].Points;
    const int level = lines[static_cast<std::size_t>(l)].Level;
    // A line needs at least one segment for PointAt.
    if (points.size() < 2) continue;
    // sizes must hold an entry for every level that the lines use.
    const TPointFloat size = sizes[static_cast<std::size_t>(level)];
    const std::vector<double> at = ArcLengths(points);
    // For a label 40 px wide, the stretch is 60 px, lines shorter than 120 px are skipped, and
    // candidates start at s = 30 and step by max(2, 10) = 10 px.
    const double length = at.back(), stretch = 1.5 * size.x;
    if (length < 3 * size.x) continue;
    // last starts at -kLabelSpacing so the first candidate always passes the spacing test; it is
    // reset for each line, so the spacing only applies within one line.
    double last = -kLabelSpacing;
    for (double s = stretch / 2; s + stretch / 2 <= length; s += std::max(2.0, size.x / 4.0)) {
      if (s - last < kLabelSpacing) continue;
      const TPointFloat from = PointAt(points, at, s - stretch / 2), to = PointAt(points, at, s + stretch / 2);
      // The chord must be at least 0.97 of the stretch: for 60 px, the chord must be 58.2 px or
      // more.
      if (Distance(from, to) < kStraightness * stretch) continue;
      const TPointFloat centre = PointAt(points, at, s);
      const TLabelBox box{centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
      if (!Inside(box, area)) continue;
      // Each candidate is tested against every label already placed, from all lines.
      if (std::any_of(placed.begin(), placed.end(), [&](const TContourLabel& other) { return other.Box.Overlaps(box); }))
        continue;
      placed.push_back({l, level, box});
      last = s;
    }
  }
  return placed;
}

std::vector<std::vector<TPointFloat>> OutsideBoxes(const std::vector<TPointFloat>& line,
                                                   const std::vector<TLabelBox>& boxes) {
  std::vector<std::vector<TPointFloat>> parts;
  std::vector<TPointFloat> current;
  // flush keeps only parts with two or more points and always leaves current empty for the next
  // part.
  const auto flush = [&] {
    if (current.size() >= 2) parts.push_back(std::move(current));
    current.clear();
  };
  std::vector<std::pair<double, double>> cut;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const TPointFloat& a = line[i - 1];
    const TPointFloat& b = line[i];
    cut.clear();
    for (const TLabelBox& box : boxes) {
      double t0, t1;
      if (ClipToBox(a, b, box, t0, t1)) cut.emplace_back(t0, t1);
    }
    // Sorting the cuts by their entry t lets one left-to-right pass find the gaps; overlapping
    // cuts merge through t = max(t, t1).
    std::sort(cut.begin(), cut.end());
    const auto at = [&](double t) {
      return TPointFloat{static_cast<float>(a.x + t * (b.x - a.x)), static_cast<float>(a.y + t * (b.y - a.y))};
    };
    double t = 0;
    for (const auto& [t0, t1] : cut) {
      // A gap before this cut extends the running part up to where the cut begins. A cut is always
      // a break, so flush follows even when there is no gap.
      if (t0 > t) {
        if (current.empty()) current.push_back(at(t));
        current.push_back(at(t0));
      }
      flush();
      t = std::max(t, t1);
    }
    // The rest of the segment joins the running part. The start is pushed only when the part is
    // empty, so consecutive segments share their common vertex once and an uncut line stays one
    // part.
    if (t < 1) {
      if (current.empty()) current.push_back(at(t));
      current.push_back(b);
    }
  }
  flush();
  return parts;
}

}  // namespace quil
