/*
 * Checks how a contour level choice turns a count, a step or an explicit list into levels over a
 * value range, and that bad settings raise EContourLevelError with a message naming the problem.
 * Choices come from the static factories or from the Parse functions that read text, and are then
 * asked for levels between a minimum and a maximum.
 */
#include <gtest/gtest.h>

#include "series/contour/contour_levels.h"

namespace quil {
namespace {

TEST(ContourLevels, CountStepAndListGiveIncreasingLevels) {
  // Count(4) over 0..10 cuts the range into five equal parts and keeps the four inner bounds 2, 4,
  // 6, 8; the ends are not levels.
  EXPECT_EQ(TContourLevelChoice::Count(4).LevelsFor(0, 10), (std::vector<double>{2, 4, 6, 8}));
  // A step gives its multiples strictly inside -1..10, so 0, 2.5, 5 and 7.5; the maximum 10 is
  // left out.
  EXPECT_EQ(TContourLevelChoice::ParseStep("2.5").LevelsFor(-1, 10), (std::vector<double>{0, 2.5, 5, 7.5}));
  EXPECT_EQ(TContourLevelChoice::ParseStep("1").LevelsFor(0, 3), (std::vector<double>{1, 2}));
  // A list keeps its values as given, spaces trimmed, even where they lie outside the range 0..1.
  EXPECT_EQ(TContourLevelChoice::ParseList(" -1, 0.5,20 ").LevelsFor(0, 1), (std::vector<double>{-1, 0.5, 20}));
  EXPECT_EQ(TContourLevelChoice::ParseCount("3").LevelCount(), 3);
  // An empty range, minimum equal to maximum, gives no levels rather than an error.
  EXPECT_TRUE(TContourLevelChoice::Count(5).LevelsFor(2, 2).empty());
}

TEST(ContourLevels, BadSettingsAreRefusedWithAClearMessage) {
  // The last case is accepted when built and refused only by LevelsFor: a step of 0.001 over 0..10
  // gives 9999 levels, above the limit of 1000.
  const struct {
    std::function<void()> make;
    const char* message;
  } cases[] = {
      {[] { TContourLevelChoice::ParseCount("0"); }, "must be from 1 to 1000, not 0"},
      {[] { TContourLevelChoice::ParseCount("1001"); }, "not 1001"},
      {[] { TContourLevelChoice::ParseCount("ten"); }, "whole number, not \"ten\""},
      {[] { TContourLevelChoice::ParseCount("2.5"); }, "whole number"},
      {[] { TContourLevelChoice::ParseStep("-1"); }, "must be above 0, not \"-1\""},
      {[] { TContourLevelChoice::ParseStep("0"); }, "must be above 0"},
      {[] { TContourLevelChoice::ParseStep("x"); }, "must be a number, not \"x\""},
      {[] { TContourLevelChoice::ParseStep("nan"); }, "must be a number"},
      {[] { TContourLevelChoice::ParseList("1,3,2"); }, "increasing order without repeats (level 3"},
      {[] { TContourLevelChoice::ParseList("1,1"); }, "without repeats"},
      {[] { TContourLevelChoice::ParseList("1,,2"); }, "\"\" is not a number"},
      {[] { TContourLevelChoice::ParseList("1,a"); }, "\"a\" is not a number"},
      {[] { TContourLevelChoice::Explicit(std::vector<double>(1001, 0)); }, "At most 1000"},
      {[] { TContourLevelChoice::Step(0.001).LevelsFor(0, 10); }, "gives 9999 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      // Reaching the next line means the case returned normally; the message need only contain the
      // expected text.
      c.make();
      ADD_FAILURE() << "not refused";
    } catch (const EContourLevelError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace quil
