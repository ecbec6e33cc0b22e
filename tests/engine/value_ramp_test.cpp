/*
 * Tests TValueRamp and ROvedeValueList. A ramp accepts a run of values only while it can give each
 * one back bit for bit; the list must read the same values whether it keeps them as a ramp or
 * stores them. RampCases builds shared inputs from regular grids fed row by row, some with one
 * cell altered, and records how many values a ramp accepts before its first refusal. Values are
 * compared as bit patterns, and the list's reads, statistics and edits are checked against a plain
 * vector or against a list made to store its values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "engine/value_list.h"
#include "engine/value_ramp.h"

namespace quil {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Compares exact bit patterns: -0.0 equals 0.0 as a double but not as bits, and NaN never equals
// itself as a double.
uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

// The columns (x) and rows (z) of a regular grid added row by row, as a matrix file loads.
std::vector<double> GridColumns(int columns, int rows, double first = 0, double step = 1) {
  std::vector<double> values;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) values.push_back(first + step * c);
  return values;
}

// For example, GridRows(3, 2) gives 0, 0, 0, 1, 1, 1: each row repeats its own value across the
// columns.
std::vector<double> GridRows(int columns, int rows, double first = 0, double step = 1) {
  std::vector<double> values;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) values.push_back(first + step * r);
  return values;
}

// Takes the vector by value and returns the altered copy. With(GridRows(4, 3), 6, 2) turns the
// third 1 of the middle row into 2, so a ramp accepts the six values before it.
std::vector<double> With(std::vector<double> values, std::size_t at, double value) {
  values[at] = value;
  return values;
}

// One input sequence with the number of leading values a ramp must accept.
struct TRampCase {
  std::string Name;
  std::vector<double> Values;
  // How many of them a ramp takes before the first it refuses (all of them: Values.size()).
  std::size_t Taken;
};

// The cases bear out that a value is accepted when its index reproduces it exactly. From 0 in
// steps of 0.1, the fourth value comes back as 0.30000000000000004, so that case accepts all five
// values, while a plain 0.3 is refused after three. A leading -0.0 is refused outright, and a step
// to infinity or one too large for a double stops the ramp after the first value.
std::vector<TRampCase> RampCases() {
  return {
      {"grid columns", GridColumns(7, 5), 35},
      {"grid rows", GridRows(7, 5), 35},
      {"columns of a file's own values", GridColumns(4, 3, -2.5, 0.5), 12},
      {"descending rows", GridRows(3, 4, 10, -2), 12},
      {"one column", GridRows(1, 6), 6},
      {"one row", GridColumns(6, 1), 6},
      {"constant", std::vector<double>(9, 3.25), 9},
      {"single value", {42}, 1},
      {"infinite start, constant", {kInf, kInf, kInf}, 3},
      {"step that rounds differently", {0.0, 0.1, 0.2, 0.30000000000000004, 0.4}, 5},
      {"decimal steps that do not add up", {0.0, 0.1, 0.2, 0.3}, 3},
      {"a missing cell in the rows", With(GridRows(4, 3), 6, 2), 6},
      {"a NaN cell", With(GridColumns(4, 3), 5, kNaN), 5},
      {"minus zero first", {-0.0, 1, 2}, 0},
      {"minus zero for zero on the second row", With(GridColumns(3, 2), 3, -0.0), 3},
      {"a short second row", {0, 1, 2, 0, 1, 0, 1, 2}, 5},
      {"a wrap in the middle of a block", {0, 0, 1, 0}, 3},
      {"a block longer than the first", {0, 0, 1, 1, 1, 0}, 4},
      {"a wrap, then a block too short", {0, 0, 1, 1, 0, 1}, 5},
      {"a step to infinity", {1, kInf, kInf}, 1},
      {"a step too large to hold", {1e308, -1e308, 1e308}, 1},
  };
}

TEST(ValueRamp, TakesWhatItCanGiveBackBitForBit) {
  for (const TRampCase& c : RampCases()) {
    SCOPED_TRACE(c.Name);
    TValueRamp ramp;
    std::size_t taken = 0;
    while (taken < c.Values.size() && ramp.Append(static_cast<int64_t>(taken), c.Values[taken])) ++taken;
    EXPECT_EQ(taken, c.Taken);
    for (std::size_t i = 0; i < taken; ++i) EXPECT_EQ(Bits(ramp[static_cast<int64_t>(i)]), Bits(c.Values[i])) << i;
  }
}

// Whatever the list keeps as a ramp and whatever it stores after a value broke the ramp, it
// reads back the values it was given, by every way of reading, with the statistics of a list
// that stored them from the first.
TEST(ValueRamp, ListGivesBackEveryValueItWasGiven) {
  // stored reads Values() after every append and acts as the reference list. The other list's
  // minimum, maximum, total and Locate result must match it bit for bit.
  for (const TRampCase& c : RampCases()) {
    SCOPED_TRACE(c.Name);
    ROvedeValueList list(nullptr, "X");
    ROvedeValueList stored(nullptr, "X");
    for (double v : c.Values) {
      list.AddChartValue(v);
      stored.AddChartValue(v);
      stored.Values();
    }
    ASSERT_EQ(list.Count(), static_cast<int>(c.Values.size()));
    // Reader, Value and Values() are three separate ways to read, and each must give back every
    // value, including those after a break in the ramp.
    const TValueReader reader = list.Reader();
    ASSERT_EQ(reader.size(), c.Values.size());
    for (std::size_t i = 0; i < c.Values.size(); ++i) {
      EXPECT_EQ(Bits(reader[i]), Bits(c.Values[i])) << i;
      EXPECT_EQ(Bits(list.Value(static_cast<int>(i))), Bits(c.Values[i])) << i;
    }
    EXPECT_EQ(Bits(list.MinValue()), Bits(stored.MinValue()));
    EXPECT_EQ(Bits(list.MaxValue()), Bits(stored.MaxValue()));
    EXPECT_EQ(Bits(list.Total()), Bits(stored.Total()));
    // Looking up the last value checks that positions agree even when that value repeats earlier
    // in the grid.
    EXPECT_EQ(list.Locate(c.Values.back()), stored.Locate(c.Values.back()));
    const std::vector<double> written(list.Values().begin(), list.Values().begin() + list.Count());
    for (std::size_t i = 0; i < c.Values.size(); ++i) EXPECT_EQ(Bits(written[i]), Bits(c.Values[i])) << i;
  }
}

// Each change to a list kept as a ramp: the changed list must equal the same change made to a
// plain vector of the values.
TEST(ValueRamp, ChangesToAGridKeptAsARamp) {
  // Apply edits the list and Expect makes the same edit on a vector. Captureless lambdas convert
  // to these plain function pointers.
  struct TChange {
    std::string Name;
    void (*Apply)(ROvedeValueList&);
    void (*Expect)(std::vector<double>&);
  };
  const std::vector<TChange> changes = {
      {"set a value", [](ROvedeValueList& l) { l.SetValue(4, 9.5); }, [](std::vector<double>& v) { v[4] = 9.5; }},
      {"insert in the middle", [](ROvedeValueList& l) { l.InserrOvedeValue(2, 7); },
       [](std::vector<double>& v) { v.insert(v.begin() + 2, 7); }},
      {"delete from the front", [](ROvedeValueList& l) { l.Delete(0, 3); },
       [](std::vector<double>& v) { v.erase(v.begin(), v.begin() + 3); }},
      {"delete the last", [](ROvedeValueList& l) { l.Delete(l.Count() - 1); }, [](std::vector<double>& v) { v.pop_back(); }},
      {"exchange", [](ROvedeValueList& l) { l.Exchange(1, 10); }, [](std::vector<double>& v) { std::swap(v[1], v[10]); }},
      {"scroll", [](ROvedeValueList& l) { l.Scroll(); },
       [](std::vector<double>& v) { std::rotate(v.begin(), v.begin() + 1, v.end()); }},
      {"append past a full ramp", [](ROvedeValueList& l) { l.AddChartValue(0); l.AddChartValue(5); },
       [](std::vector<double>& v) { v.push_back(0); v.push_back(5); }},
      {"clear and start again", [](ROvedeValueList& l) { l.ClearValues(); for (double x : {5.0, 6.0, 8.0}) l.AddChartValue(x); },
       [](std::vector<double>& v) { v = {5, 6, 8}; }},
  };
  for (const TChange& change : changes) {
    SCOPED_TRACE(change.Name);
    // GridColumns(4, 3, 1) is 1, 2, 3, 4 three times over, so the list starts with a maximum of 4
    // and a total of 30.
    std::vector<double> expected = GridColumns(4, 3, 1);
    ROvedeValueList list(nullptr, "X");
    for (double v : expected) list.AddChartValue(v);
    // Confirms the maximum before the edit, so a mismatch afterwards is due to the change alone.
    EXPECT_EQ(list.MaxValue(), 4);
    change.Apply(list);
    change.Expect(expected);
    ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(list.Value(static_cast<int>(i)), expected[i]) << i;
      EXPECT_EQ(list.Reader()[i], expected[i]) << i;
    }
    // The maximum and total must follow every edit, including those that replace, insert or drop
    // values inside the ramp.
    EXPECT_EQ(list.MaxValue(), *std::max_element(expected.begin(), expected.end()));
    EXPECT_EQ(list.Total(), std::accumulate(expected.begin(), expected.end(), 0.0));
  }
}

// An ordered list places a repeating value before the larger ones: the ramp must not take it.
TEST(ValueRamp, AnAscendingListInsertsWhereTheOrderSays) {
  ROvedeValueList list(nullptr, "X");
  // In ascending order each value is placed among the larger ones, so 0, 1, 2, 0, 1, 2 end up
  // stored as 0, 0, 1, 1, 2, 2 rather than repeating as added.
  list.SetOrder(loAscending);
  for (double v : GridColumns(3, 2)) list.AddChartValue(v);
  EXPECT_EQ(std::vector<double>(list.Values().begin(), list.Values().begin() + 6),
            (std::vector<double>{0, 0, 1, 1, 2, 2}));
}

}  // namespace
}  // namespace quil
