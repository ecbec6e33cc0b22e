/*
 * Reads the contour options from the command line and applies them to the main window's data view,
 * then checks which contour series exist, where they sit in the chart's series list and which are
 * active. Parse prepends a program name and calls ParseProgramOptions; ContourView tests build the
 * main form, load a grid with SetUpDataView, and then call ApplyContourOptions or press keys
 * through TViewerControls. Notes written to the stream report cases such as a flat surface.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "chart/custom_chart.h"
#include "chart/rovede.h"
#include "series/contour/color_grid_series.h"
#include "series/contour/contour_series.h"
#include "tools/legend_palette_tool.h"
#include "view/contour_options.h"
#include "view/data_view_tool.h"
#include "view/viewer_controls.h"
#include "view/data_view.h"
#include "view/form_file.h"
#include "view/library_startup.h"
#include "view/main_form.h"
#include "view/program_options.h"

namespace quil {
namespace {

// The vector is taken by value, so the program name is inserted into a copy.
TProgramOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "quilchart");
  return ParseProgramOptions(static_cast<int>(args.size()), args.data());
}

TEST(ContourOptions, LevelsAndPlacesAreRead) {
  const TProgramOptions count = Parse({"--contour", "12", "--contour-on", "both", "--contour-fill"});
  // Levels is optional; it is empty unless some contour option is given.
  ASSERT_TRUE(count.Contour.Levels);
  EXPECT_EQ(count.Contour.Levels->LevelCount(), 12);
  EXPECT_EQ(count.Contour.Place, TContourOptions::TPlace::Both);
  EXPECT_TRUE(count.Contour.Fill);
  EXPECT_EQ(Parse({"--contour-levels", "1,2.5,4"}).Contour.Levels->ExplicitLevels(), (std::vector<double>{1, 2.5, 4}));
  EXPECT_EQ(Parse({"--contour-step", "0.5"}).Contour.Levels->StepSize(), 0.5);
  // Naming only the place still turns contours on, with 10 levels.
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
  // Each message is matched as a substring of the error, so only the quoted part is fixed.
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

// A side x side grid of points x * spacing, z * spacing with the height x * z.
TSurfaceData SlopeGrid(int side, double spacing) {
  // For side 5 and spacing 1 this gives 25 points with heights from 0 to 16.
  TSurfaceData data;
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) {
      data.X.push_back(x * spacing);
      data.Y.push_back(x * z);
      data.Z.push_back(z * spacing);
    }
  return data;
}

class ContourView : public ::testing::Test {
 protected:
  TLibraryStartup library_;
};

// With three levels on both places: the floor contour is first in the series list, the surface
// Series1 second and the surface contour third, and DataSeries still returns Series1.
TEST_F(ContourView, FloorLinesGoBeforeTheSurfaceAndSurfaceLinesAfter) {
  auto form = CreateMainForm();
  const TSurfaceData data = SlopeGrid(5, 1);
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
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list[0], floor);
  EXPECT_EQ(list[1], form->FindComponent("Series1"));
  EXPECT_EQ(list[2], surface);
  EXPECT_EQ(DataSeries(*form), form->FindComponent("Series1"));
  // The floor contour holds one point per data point, 5 x 5 = 25.
  EXPECT_EQ(floor->Count(), 25);
  EXPECT_FALSE(floor->OnSurface());
  EXPECT_TRUE(surface->OnSurface());
}

// x and y in quarters make an irregular grid: the lines are those of the same 5 x 5 grid, not of
// the values rounded onto a grid of whole numbers.
TEST_F(ContourView, TheLinesHaveTheSurfacesGridWhateverItsSpacing) {
  auto form = CreateMainForm();
  TSurfaceData data = SlopeGrid(5, 0.25);
  // Heights in quarters mark the data as an irregular grid; the contours must still count 5
  // columns and 5 rows.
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
    // The grid index is filled before the counts are read.
    contour->FillGridIndex();
    EXPECT_EQ(contour->NumXValues(), 5);
    EXPECT_EQ(contour->NumZValues(), 5);
  }
}

// The map shows the colour grid (or the filled bands) under dark lines in place of the surface;
// the box shows the surface with its lines; c hides every contour and brings the surface back.
// The colour bar's steps are the bands while they are drawn.
TEST_F(ContourView, TheMapAndTheContourKeyChooseWhatDraws) {
  struct Case {
    bool Fill;
    bool Map;
    bool Hidden;  // after c
  };
  // Every mix of fill and map with contours shown, plus hidden contours both with and without fill
  // and map.
  for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false},
                       Case{true, true, false}, Case{true, true, true}, Case{false, false, true}}) {
    SCOPED_TRACE(testing::Message() << "fill " << c.Fill << ", map " << c.Map << ", hidden " << c.Hidden);
    auto form = CreateMainForm();
    TSurfaceData data;
    for (int z = 0; z < 9; ++z)
      for (int x = 0; x < 9; ++x) {
        data.X.push_back(x);
        data.Y.push_back(x + z);
        data.Z.push_back(z);
      }
    SetUpDataView(*form, data);
    auto& chart = dynamic_cast<TCustomChart&>(*FirstChart(*form));
    TViewerControls controls(chart);
    // The map is switched on before the contours are added, so ApplyContourOptions must respect a
    // map that is already shown.
    if (c.Map) controls.Apply(TViewerAction::ToggleMap);
    TContourOptions options;
    options.Levels = TContourLevelChoice::Explicit({4, 8, 12});
    options.Place = TContourOptions::TPlace::Both;
    options.Fill = c.Fill;
    std::ostringstream notes;
    ApplyContourOptions(*form, options, notes);
    if (c.Hidden) controls.Apply(TViewerAction::ToggleContours);
    const auto active = [&](const char* name) {
      auto* series = dynamic_cast<ROvedeSeries*>(form->FindComponent(name));
      return series && series->Active();
    };
    const bool shown = !c.Hidden;
    // The surface is hidden only while the map is shown; hiding the contours brings it back.
    EXPECT_EQ(active("Series1"), !(shown && c.Map));
    EXPECT_EQ(active("FloorContour"), shown && !c.Map);
    EXPECT_EQ(active("SurfaceContour"), shown && !c.Map);
    // The colour grid draws under the map lines only without fill, since the filled bands cover
    // it.
    EXPECT_EQ(active("MapColorGrid"), shown && c.Map && !c.Fill);
    EXPECT_EQ(active("MapContour"), shown && c.Map);
    const TLegendPaletteTool* bar = DataViewTool(chart)->ColourBar();
    ASSERT_NE(bar, nullptr);
    if (shown && c.Fill) {
      auto* bands = dynamic_cast<TContourSeries*>(form->FindComponent(c.Map ? "MapContour" : "FloorContour"));
      ASSERT_EQ(bar->Series(), bands);
      std::vector<double> bounds;
      for (const TGridPalette& entry : bands->Palette()) bounds.push_back(entry.UpToValue);
      // The data x + z on a 9 x 9 grid runs from 0 to 16, so the explicit levels 4, 8 and 12 give
      // four bands, the last ending at the top value 16.
      EXPECT_EQ(bounds, (std::vector<double>{4, 8, 12, 16}));
    } else {
      // Without drawn bands the bar shows the map's colour grid, or the surface when the map is
      // off or contours are hidden.
      EXPECT_EQ(bar->Series(), form->FindComponent(shown && c.Map ? "MapColorGrid" : "Series1"));
    }
  }
}

// c on a data view without contours adds the usual ones; pressed again, it hides them.
TEST_F(ContourView, TheContourKeyAddsContoursWhereThereAreNone) {
  auto form = CreateMainForm();
  const TSurfaceData data = SlopeGrid(4, 1);
  SetUpDataView(*form, data);
  auto& chart = dynamic_cast<TCustomChart&>(*FirstChart(*form));
  TViewerControls controls(chart);
  // The first press adds the floor contour with 10 levels; the second press hides it and shows the
  // surface again.
  controls.Apply(TViewerAction::ToggleContours);
  auto* floor = dynamic_cast<TContourSeries*>(form->FindComponent("FloorContour"));
  ASSERT_NE(floor, nullptr);
  EXPECT_TRUE(floor->Active());
  EXPECT_EQ(floor->NumLevels(), 10);
  controls.Apply(TViewerAction::ToggleContours);
  EXPECT_FALSE(floor->Active());
  EXPECT_TRUE(DataSeries(*form)->Active());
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
  // All nine heights are 7, so no level crosses the surface and the note names that single value.
  EXPECT_EQ(notes.str(), "No contour lines: every value of the surface is 7\n");
}

}  // namespace
}  // namespace quil
