#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "chart/rovede.h"
#include "series/contour/contour_series.h"
#include "view/contour_options.h"
#include "view/data_view.h"
#include "view/library_startup.h"
#include "view/main_form.h"
#include "view/program_options.h"

namespace quil {
namespace {

TProgramOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "quilchart");
  return ParseProgramOptions(static_cast<int>(args.size()), args.data());
}

TEST(ContourOptions, LevelsAndPlacesAreRead) {
  const TProgramOptions count = Parse({"--contour", "12", "--contour-on", "both", "--contour-fill"});
  ASSERT_TRUE(count.Contour.Levels);
  EXPECT_EQ(count.Contour.Levels->LevelCount(), 12);
  EXPECT_EQ(count.Contour.Place, TContourOptions::TPlace::Both);
  EXPECT_TRUE(count.Contour.Fill);
  EXPECT_EQ(Parse({"--contour-levels", "1,2.5,4"}).Contour.Levels->ExplicitLevels(), (std::vector<double>{1, 2.5, 4}));
  EXPECT_EQ(Parse({"--contour-step", "0.5"}).Contour.Levels->StepSize(), 0.5);
  EXPECT_EQ(Parse({"--contour-on", "surface"}).Contour.Levels->LevelCount(), 10);
  EXPECT_FALSE(Parse({}).Contour.Levels);
}

TEST(ContourOptions, BadValuesAreRefused) {
  const struct {
    std::vector<const char*> args;
    const char* message;
  } cases[] = {
      {{"--contour", "0"}, "--contour: The number of contour levels must be from 1 to 1000, not 0"},
      {{"--contour", "1001"}, "not 1001"},
      {{"--contour", "many"}, "whole number, not \"many\""},
      {{"--contour-step", "-1"}, "must be above 0"},
      {{"--contour-step", "abc"}, "must be a number, not \"abc\""},
      {{"--contour-levels", "3,1,2"}, "increasing order without repeats"},
      {{"--contour-levels", "1,1"}, "without repeats"},
      {{"--contour-on", "top"}, "floor, surface or both, not \"top\""},
      {{"--contour", "5", "--contour-step", "1"}, "exclude each other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      Parse(c.args);
      ADD_FAILURE() << "accepted";
    } catch (const EUsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

class ContourView : public ::testing::Test {
 protected:
  TLibraryStartup library_;
};

TEST_F(ContourView, FloorLinesGoBeforeTheSurfaceAndSurfaceLinesAfter) {
  auto form = CreateMainForm();
  TSurfaceData data;
  for (int z = 0; z < 5; ++z)
    for (int x = 0; x < 5; ++x) {
      data.X.push_back(x);
      data.Y.push_back(x * z);
      data.Z.push_back(z);
    }
  SetUpDataView(*form, data);
  TContourOptions options;
  options.Levels = TContourLevelChoice::Count(3);
  options.Place = TContourOptions::TPlace::Both;
  std::ostringstream notes;
  ApplyContourOptions(*form, options, notes);
  EXPECT_EQ(notes.str(), "");
  auto* floor = dynamic_cast<TContourSeries*>(form->FindComponent("FloorContour"));
  auto* surface = dynamic_cast<TContourSeries*>(form->FindComponent("SurfaceContour"));
  ASSERT_TRUE(floor && surface);
  const std::vector<ROvedeSeries*>& list = floor->ParenrOvede()->SeriesList().Items();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], floor);
  EXPECT_EQ(list[1], form->FindComponent("Series1"));
  EXPECT_EQ(list[2], surface);
  EXPECT_EQ(floor->Count(), 25);
  EXPECT_FALSE(floor->OnSurface());
  EXPECT_TRUE(surface->OnSurface());
}

// x and y in quarters make an irregular grid: the lines are those of the same 5 x 5 grid, not of
// the values rounded onto a grid of whole numbers.
TEST_F(ContourView, TheLinesHaveTheSurfacesGridWhateverItsSpacing) {
  auto form = CreateMainForm();
  TSurfaceData data;
  for (int z = 0; z < 5; ++z)
    for (int x = 0; x < 5; ++x) {
      data.X.push_back(x * 0.25);
      data.Y.push_back(x * z);
      data.Z.push_back(z * 0.25);
    }
  data.IrregularGrid = true;  // as the file reader finds
  SetUpDataView(*form, data);
  TContourOptions options;
  options.Levels = TContourLevelChoice::Count(3);
  options.Place = TContourOptions::TPlace::Both;
  std::ostringstream notes;
  ApplyContourOptions(*form, options, notes);
  for (const char* name : {"FloorContour", "SurfaceContour"}) {
    SCOPED_TRACE(name);
    auto* contour = dynamic_cast<TContourSeries*>(form->FindComponent(name));
    ASSERT_NE(contour, nullptr);
    contour->FillGridIndex();
    EXPECT_EQ(contour->NumXValues(), 5);
    EXPECT_EQ(contour->NumZValues(), 5);
  }
}

TEST_F(ContourView, AFlatSurfaceHasNoLinesAndSaysSo) {
  auto form = CreateMainForm();
  TSurfaceData data;
  for (int z = 0; z < 3; ++z)
    for (int x = 0; x < 3; ++x) {
      data.X.push_back(x);
      data.Y.push_back(7);
      data.Z.push_back(z);
    }
  SetUpDataView(*form, data);
  TContourOptions options;
  options.Levels = TContourLevelChoice::Count(3);
  std::ostringstream notes;
  ApplyContourOptions(*form, options, notes);
  EXPECT_EQ(notes.str(), "No contour lines: every value of the surface is 7\n");
}

}  // namespace
}  // namespace quil
