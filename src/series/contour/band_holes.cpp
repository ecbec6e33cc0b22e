#include "series/contour/band_holes.h"

#include <algorithm>
#include <cmath>

namespace quil {

namespace {

struct TRingSide {
  int Ring;
  TContourPoint A, B;
};

// The sides of the rings of bands with more than one outer ring and some hole, by band and row
// of cells; sides along a row carry no information and are left out.
class TRowSides {
 public:
  TRowSides(const TContourBandSet& set, const std::vector<TBandRing>& rings, const std::vector<bool>& ambiguous) {
    for (std::size_t r = 0; r < rings.size(); ++r)
      if (ambiguous[rings[r].Band]) Add(set, rings[r], static_cast<int>(r));
    std::sort(sides_.begin(), sides_.end(), [](const TKeyed& a, const TKeyed& b) { return a.Key < b.Key; });
  }

  // Sides of band and row: a range of the sorted list.
  std::pair<int, int> Of(int band, int row) const {
    const long long key = Key(band, row);
    const auto lo = std::lower_bound(sides_.begin(), sides_.end(), key, [](const TKeyed& s, long long k) { return s.Key < k; });
    const auto hi = std::upper_bound(sides_.begin(), sides_.end(), key, [](long long k, const TKeyed& s) { return k < s.Key; });
    return {static_cast<int>(lo - sides_.begin()), static_cast<int>(hi - sides_.begin())};
  }
  const TRingSide& operator[](int i) const { return sides_[i].Side; }

 private:
  struct TKeyed {
    long long Key;
    TRingSide Side;
  };
  static long long Key(int band, int row) { return static_cast<long long>(band) << 32 | static_cast<unsigned>(row); }

  void Add(const TContourBandSet& set, const TBandRing& ring, int index) {
    const TContourPoint* p = set.Points.data() + ring.Ring.First;
    for (int i = 0, j = ring.Ring.Count - 1; i < ring.Ring.Count; j = i++) {
      if (p[i].Y == p[j].Y) continue;
      const int lo = static_cast<int>(std::floor(std::min(p[i].Y, p[j].Y)));
      const int hi = static_cast<int>(std::ceil(std::max(p[i].Y, p[j].Y)));
      for (int row = lo; row < hi; ++row) sides_.push_back({Key(ring.Band, row), {index, p[j], p[i]}});
    }
  }

  std::vector<TKeyed> sides_;
};

// Does the side cross the line y (a point on the line counts as just above it), left of x?
bool CrossesLeftOf(const TRingSide& s, double x, double y) {
  if ((s.A.Y > y) == (s.B.Y > y)) return false;
  return s.A.X + (y - s.A.Y) * (s.B.X - s.A.X) / (s.B.Y - s.A.Y) < x;
}

// The innermost outer ring around the hole: among outers its band's rows cross an odd number of
// times left of a point of the hole, the smallest.
int ParentOf(const TContourBandSet& set, const std::vector<TBandRing>& rings, const TRowSides& sides, int hole,
             std::vector<int>& crossings) {
  const TContourRing& ring = rings[hole].Ring;
  const TContourPoint* p = set.Points.data() + ring.First;
  int i = 0;
  while (i + 1 < ring.Count && p[i].Y == p[i + 1].Y) ++i;
  const TContourPoint& a = p[i];
  const TContourPoint& b = p[(i + 1) % ring.Count];
  const double y = (a.Y + b.Y) / 2, x = (a.X + b.X) / 2;
  const auto [first, last] = sides.Of(rings[hole].Band, static_cast<int>(std::floor(y)));
  for (int s = first; s < last; ++s)
    if (rings[sides[s].Ring].Outer && CrossesLeftOf(sides[s], x, y)) ++crossings[sides[s].Ring];
  int parent = -1;
  for (int s = first; s < last; ++s) {
    const int r = sides[s].Ring;
    if (crossings[r] % 2 == 1 && (parent < 0 || rings[r].Area < rings[parent].Area)) parent = r;
  }
  for (int s = first; s < last; ++s) crossings[sides[s].Ring] = 0;
  return parent;
}

}  // namespace

void GroupBandRings(const std::vector<TBandRing>& rings, int bandCount, TContourBandSet& out) {
  std::vector<int> outers(bandCount, 0), holes(bandCount, 0), onlyOuter(bandCount, -1);
  for (std::size_t r = 0; r < rings.size(); ++r) {
    (rings[r].Outer ? outers : holes)[rings[r].Band]++;
    if (rings[r].Outer) onlyOuter[rings[r].Band] = static_cast<int>(r);
  }
  std::vector<bool> ambiguous(bandCount);
  for (int b = 0; b < bandCount; ++b) ambiguous[b] = outers[b] > 1 && holes[b] > 0;
  const TRowSides sides(out, rings, ambiguous);
  std::vector<int> crossings(rings.size(), 0);

  std::vector<std::vector<int>> holesOf(rings.size());
  for (std::size_t r = 0; r < rings.size(); ++r) {
    if (rings[r].Outer) continue;
    const int band = rings[r].Band;
    const int parent = ambiguous[band] ? ParentOf(out, rings, sides, static_cast<int>(r), crossings) : onlyOuter[band];
    if (parent >= 0) holesOf[parent].push_back(static_cast<int>(r));
  }
  std::vector<std::vector<int>> outersOf(bandCount);
  for (std::size_t r = 0; r < rings.size(); ++r)
    if (rings[r].Outer) outersOf[rings[r].Band].push_back(static_cast<int>(r));
  for (int b = 0; b < bandCount; ++b)
    for (const int outer : outersOf[b]) {
      out.Polygons.push_back({b, static_cast<int>(out.Rings.size()), 1 + static_cast<int>(holesOf[outer].size())});
      out.Rings.push_back(rings[outer].Ring);
      for (const int hole : holesOf[outer]) out.Rings.push_back(rings[hole].Ring);
    }
}

}  // namespace quil
