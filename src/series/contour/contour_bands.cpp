/*
 * Turns a value grid into filled band polygons. ContourBands first finds the level crossings on
 * grid edges and their links along contour lines. TBandTracer then walks each band's boundary
 * along contour lines. Where a line ends at the grid or hole border, it follows that border to the
 * next crossing that bounds the same band. Border rings with no crossing become whole rings of the
 * band their nodes lie in. GroupBandRings finally sorts the traced rings, with their orientation
 * and area, into polygons with holes.
 */
#include "series/contour/contour_bands.h"

#include <cmath>

#include "series/contour/band_holes.h"
#include "series/contour/contour_crossings.h"
#include "series/contour/domain_boundary.h"

namespace quil {

namespace {

// Traces each band's rings: along its lower level's lines as they run (higher values on the
// left), along its upper level's lines backwards, and along the border of the grid and of its
// holes (cells on the left) from where a line ends to the next crossing of either level.
class TBandTracer {
 public:
  TBandTracer(const TContourCrossings& crossings, TContourBandSet& out)
      : c_(crossings), out_(out), walked_(crossings.Points.size(), 0), borderAt_(crossings.Points.size(), -1) {}

  std::vector<TBandRing> Run() {
    // The border must be listed before any walk, because Walk continues along it through
    // borderAt_.
    ListBorderItems(FindDomainBoundary(c_.Columns, c_.Rows, CellsWithoutHoles()));
    for (int i = 0; i < c_.Count(); ++i) {
      // Crossings linked to no other crossing are skipped. Each crossing of level k bounds band k
      // and band k + 1, and the walked_ bits keep each side from being traced twice.
      if (c_.Next[i] < 0 && c_.Prev[i] < 0) continue;
      for (const int band : {c_.Level[i], c_.Level[i] + 1})
        if (!(walked_[i] & SideBit(i, band))) Walk(i, band);
    }
    AddBordersWithoutCrossings();
    return std::move(rings_);
  }

 private:
  std::vector<unsigned char> CellsWithoutHoles() const {
    const int nx = c_.Columns;
    // A cell is inside the domain only when none of its four corner nodes is a hole.
    std::vector<unsigned char> cells(static_cast<std::size_t>(nx - 1) * (c_.Rows - 1));
    const auto valid = [&](int n) { return c_.NodeClass[n] != TContourCrossings::HoleClass; };
    for (int row = 0; row + 1 < c_.Rows; ++row)
      for (int col = 0; col + 1 < nx; ++col) {
        const int n = row * nx + col;
        cells[static_cast<std::size_t>(row) * (nx - 1) + col] = valid(n) && valid(n + 1) && valid(n + nx) && valid(n + nx + 1);
      }
    return cells;
  }

  // The crossings of level k on a border step, in the order the step meets them.
  void AddStepCrossings(int node, TDomainBoundary::TDirection direction) {
    const int nx = c_.Columns;
    const bool horizontal = direction == TDomainBoundary::Right || direction == TDomainBoundary::Left;
    const bool forward = direction == TDomainBoundary::Right || direction == TDomainBoundary::Up;
    // The step ends one column or one row away. Base is read at the lower-indexed node, because an
    // edge's base is stored at its left or bottom node.
    const int to = node + (horizontal ? 1 : nx) * (forward ? 1 : -1);
    const int low = forward ? node : to;
    const int base = horizontal ? c_.HorizontalBase[low] : c_.VerticalBase[low];
    const int ca = c_.NodeClass[node], cb = c_.NodeClass[to];
    // Crossings are listed in travel order: going from class 1 to class 3 adds levels 1 then 2,
    // and going from 3 to 1 adds 2 then 1.
    if (ca < cb)
      for (int k = ca; k < cb; ++k) AddItem(base + k);
    else
      for (int k = ca - 1; k >= cb; --k) AddItem(base + k);
  }

  void AddItem(int crossing) {
    // borderAt_ keeps each crossing's place in the border list, so FollowBorder can start just
    // after it.
    borderAt_[crossing] = static_cast<int>(items_.size());
    items_.push_back(crossing);
    // A crossing belongs to the border ring started most recently.
    itemRing_.push_back(static_cast<int>(ringStart_.size()) - 1);
  }

  void ListBorderItems(const TDomainBoundary& border) {
    for (int r = 0; r < border.RingCount(); ++r) {
      ringStart_.push_back(static_cast<int>(items_.size()));
      for (int s = border.RingStart[r]; s < border.RingStart[r + 1]; ++s) {
        // Each step first records its start node as -1 - node, so node 0 becomes -1 and never
        // collides with a crossing index.
        items_.push_back(-1 - border.Nodes[s]);
        itemRing_.push_back(r);
        AddStepCrossings(border.Nodes[s], border.Directions[s]);
      }
    }
    ringStart_.push_back(static_cast<int>(items_.size()));
  }

  int NextItem(int item) const {
    const int r = itemRing_[item];
    // Items wrap around within their own ring.
    return item + 1 == ringStart_[r + 1] ? ringStart_[r] : item + 1;
  }

  // 1 where the crossing bounds the band from above, 2 from below.
  int SideBit(int crossing, int band) const { return c_.Level[crossing] == band ? 1 : 2; }

  // Walks one ring of a band from a crossing until it returns there or the border offers no
  // continuation; Close then keeps or drops the ring.
  void Walk(int start, int band) {
    const int first = static_cast<int>(out_.Points.size());
    int i = start;
    do {
      walked_[i] |= SideBit(i, band);
      Add(c_.Points[i]);
      // A crossing at the band's own level bounds it from above, so the ring runs that line
      // backwards through Prev; otherwise it runs forwards through Next.
      const int next = c_.Level[i] == band ? c_.Prev[i] : c_.Next[i];
      i = next >= 0 ? next : FollowBorder(i, band);
    } while (i != start && i >= 0);
    Close(first, band);
  }

  int FollowBorder(int crossing, int band) {
    const int nx = c_.Columns;
    // Border nodes passed on the way become corner points. The first crossing of level band or
    // band - 1 bounds this band and ends the stretch. The result is -1 if the loop comes back to
    // its start.
    for (int item = NextItem(borderAt_[crossing]); item != borderAt_[crossing]; item = NextItem(item)) {
      const int v = items_[item];
      if (v < 0) {
        const int node = -1 - v;
        // Node index to coordinates: with 5 columns, node 12 is at (2, 2).
        Add({static_cast<double>(node % nx), static_cast<double>(node / nx)});
      } else if (c_.Level[v] == band || c_.Level[v] == band - 1) {
        return v;
      }
    }
    return -1;
  }

  void AddBordersWithoutCrossings() {
    const int nx = c_.Columns;
    for (std::size_t r = 0; r + 1 < ringStart_.size(); ++r) {
      bool crossed = false;
      for (int item = ringStart_[r]; item < ringStart_[r + 1]; ++item) crossed |= items_[item] >= 0;
      // Rings with any crossing were traced by Walk, and empty rings have nothing to add.
      if (crossed || ringStart_[r] == ringStart_[r + 1]) continue;
      const int first = static_cast<int>(out_.Points.size());
      for (int item = ringStart_[r]; item < ringStart_[r + 1]; ++item) {
        const int node = -1 - items_[item];
        Add({static_cast<double>(node % nx), static_cast<double>(node / nx)});
      }
      // With no crossing on the ring, every node shares one class, so the first node's class is
      // the band.
      Close(first, c_.NodeClass[-1 - items_[ringStart_[r]]]);
    }
  }

  void Add(const TContourPoint& p) {
    // A point equal to the previous one is dropped, but only within the current ring, which starts
    // at ringFirst_.
    if (static_cast<int>(out_.Points.size()) > ringFirst_ && out_.Points.back() == p) return;
    out_.Points.push_back(p);
  }

  void Close(int first, int band) {
    // Trailing points equal to the first are removed, since rings don't repeat it.
    while (static_cast<int>(out_.Points.size()) > first + 1 && out_.Points.back() == out_.Points[first])
      out_.Points.pop_back();
    const int count = static_cast<int>(out_.Points.size()) - first;
    // Rings of fewer than three points or zero area are discarded. Positive doubled area marks an
    // outer ring, and half its magnitude is stored as the area.
    const double area = count >= 3 ? DoubleSignedArea(out_.Points.data() + first, count) : 0;
    if (area == 0) {
      out_.Points.resize(first);
    } else {
      rings_.push_back({band, {first, count}, area > 0, std::abs(area) / 2});
    }
    ringFirst_ = static_cast<int>(out_.Points.size());
  }

  const TContourCrossings& c_;
  TContourBandSet& out_;
  std::vector<unsigned char> walked_;
  std::vector<int> borderAt_;
  std::vector<int> items_;  // border rings: a crossing, or -1 - node
  std::vector<int> itemRing_;
  std::vector<int> ringStart_;
  std::vector<TBandRing> rings_;
  int ringFirst_ = 0;
};

}  // namespace

TContourBandSet ContourBands(const TContourGrid& grid, const std::vector<double>& levels) {
  TContourBandSet out;
  out.Levels = levels;
  // With fewer than two columns or rows there are no cells, so only the levels are returned.
  if (grid.Columns < 2 || grid.Rows < 2) return out;
  const TContourCrossings crossings = FindContourCrossings(grid, levels);
  const std::vector<TBandRing> rings = TBandTracer(crossings, out).Run();
  // There is one more band than levels: below the first, between each pair, and at or above the
  // last.
  GroupBandRings(rings, static_cast<int>(levels.size()) + 1, out);
  return out;
}

}  // namespace quil
