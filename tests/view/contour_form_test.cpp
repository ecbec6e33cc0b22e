/*
 * Stores windows holding contour and colour grid series in form files, loads them back and checks
 * that their settings, level choices and points survive. Each test builds a form inside its own
 * scope and saves it to a file under QUIL_TEST_OUTPUT_DIR, so the form is destroyed before
 * LoadFormFile builds a new one. Components are then found again by the names they were given
 * before saving. The fixture holds a TLibraryStartup for the whole of each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "chart/custom_chart.h"
#include "chart/rovede.h"
#include "core/class_registry.h"
#include "series/contour/color_grid_series.h"
#include "series/contour/contour_series.h"
#include "tools/legend_palette_tool.h"
#include "view/contour_options.h"
#include "view/data_view.h"
#include "view/data_view_tool.h"
#include "view/form_file.h"
#include "view/library_startup.h"
#include "view/main_form.h"

namespace quil {
namespace {

class ContourForm : public ::testing::Test {
 protected:
  // A window "Form1" with a chart "Chart1" showing a contour series "Contour1".
  static TContourSeries& AddContourChart(TForm1& form) {
    // These names are what FindComponent looks up after loading, so they must match the strings
    // used there.
    form.SetName("Form1");
    // Chart and series are made with the form passed to MakeOwned, and they come back from the
    // file with it.
    auto& chart = MakeOwned<ROvede>(form);
    chart.SetName("Chart1");
    chart.SetParent(&form);
    auto& contour = MakeOwned<TContourSeries>(form);
    contour.SetName("Contour1");
    // Attaching the series to the chart puts it in that chart's series list.
    contour.SetParenrOvede(&chart);
    return contour;
  }

  // Held for the whole of each test; the first test checks that the class names resolve while it
  // lives.
  TLibraryStartup library_;
};

TEST_F(ContourForm, TheRegisteredKindsCreateContourAndColorGridSeries) {
  EXPECT_EQ(GetClass("TContourSeries"), &TContourSeries::StaticClass());
  EXPECT_EQ(GetClass("TColorGridSeries"), &TColorGridSeries::StaticClass());
}

TEST_F(ContourForm, AStoredWindowWithBothReadsBack) {
  const std::string path = std::string(QUIL_TEST_OUTPUT_DIR) + "/contour_window.form";
  std::filesystem::create_directories(QUIL_TEST_OUTPUT_DIR);
  {
    TForm1 form;
    TContourSeries& contour = AddContourChart(form);
    contour.SetNumLevels(7);
    contour.SetFilled(true);
    contour.SetOnSurface(true);
    contour.SetColorEachLevel(false);
    // Setting a floor value must also turn the automatic floor off; the read-back check expects
    // AutomaticFloor to be false.
    contour.SetFloorValue(-2.5);
    auto& grid = MakeOwned<TColorGridSeries>(form);
    grid.SetName("Grid1");
    grid.SetParenrOvede(contour.ParenrOvede());
    grid.SetFloorValue(1.5);
    // 3 rows of 4 points give the 12 points counted after loading; the last grid point has x = 3
    // and z = 2, so its y is 3 + 2 = 5.
    for (int z = 0; z < 3; ++z)
      for (int x = 0; x < 4; ++x) {
        contour.AddXYZ(x, x * z, z);
        grid.AddXYZ(x, x + z, z);
      }
    SaveFormFile(form, path);
  }
  const std::unique_ptr<TForm> form = LoadFormFile(path);
  auto* contour = dynamic_cast<TContourSeries*>(form->FindComponent("Contour1"));
  auto* grid = dynamic_cast<TColorGridSeries*>(form->FindComponent("Grid1"));
  ASSERT_NE(contour, nullptr);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(contour->NumLevels(), 7);
  EXPECT_TRUE(contour->Filled());
  EXPECT_TRUE(contour->OnSurface());
  EXPECT_FALSE(contour->ColorEachLevel());
  EXPECT_FALSE(contour->AutomaticFloor());
  EXPECT_EQ(contour->FloorValue(), -2.5);
  EXPECT_EQ(contour->Count(), 12);
  EXPECT_EQ(grid->FloorValue(), 1.5);
  EXPECT_EQ(grid->Count(), 12);
  EXPECT_EQ(grid->YValues().Value(11), 5);
}

// Every way of placing levels reads back as it was stored, explicit levels to the last digit.
TEST_F(ContourForm, EveryLevelChoiceReadsBack) {
  const std::string path = std::string(QUIL_TEST_OUTPUT_DIR) + "/contour_levels.form";
  std::filesystem::create_directories(QUIL_TEST_OUTPUT_DIR);
  // Two counts, explicit levels including 2/3 and 1e6 to test exact digits, and a step; the same
  // file is overwritten on each pass.
  for (const TContourLevelChoice& choice : {TContourLevelChoice::Count(7), TContourLevelChoice::Count(10),
                                            TContourLevelChoice::Explicit({-1.5, 0.1, 2.0 / 3, 1e6}),
                                            TContourLevelChoice::Step(0.25)}) {
    SCOPED_TRACE(static_cast<int>(choice.Kind()));
    {
      TForm1 form;
      TContourSeries& contour = AddContourChart(form);
      contour.SetLevelChoice(choice);
      SaveFormFile(form, path);
    }
    const std::unique_ptr<TForm> form = LoadFormFile(path);
    auto* contour = dynamic_cast<TContourSeries*>(form->FindComponent("Contour1"));
    ASSERT_NE(contour, nullptr);
    const TContourLevelChoice& read = contour->LevelChoice();
    EXPECT_EQ(read.Kind(), choice.Kind());
    // The choices are compared by the levels they give over -2..3, not by their stored fields.
    EXPECT_EQ(read.LevelsFor(-2, 3), choice.LevelsFor(-2, 3));
  }
}

// A data view with contours, stored while it shows the map: it reads back as the same view, its
// data series the surface (not the floor contour, which goes first), and takes new data there.
TEST_F(ContourForm, AStoredDataViewWithContoursReadsBack) {
  const std::string path = std::string(QUIL_TEST_OUTPUT_DIR) + "/contour_view.form";
  std::filesystem::create_directories(QUIL_TEST_OUTPUT_DIR);
  // A 6 x 6 grid with heights x * z, so the highest point is 5 * 5 = 25.
  TSurfaceData data;
  for (int z = 0; z < 6; ++z)
    for (int x = 0; x < 6; ++x) {
      data.X.push_back(x);
      data.Y.push_back(x * z);
      data.Z.push_back(z);
    }
  {
    auto form = CreateMainForm();
    SetUpDataView(*form, data);
    TContourOptions options;
    options.Levels = TContourLevelChoice::Step(4);
    options.Fill = true;
    std::ostringstream notes;
    ApplyContourOptions(*form, options, notes);
    // The map is switched on before saving, so the stored form must keep the map state and the
    // map's series.
    DataViewTool(dynamic_cast<TCustomChart&>(*FirstChart(*form)))->SetMap(true);
    SaveFormFile(*form, path);
  }
  const std::unique_ptr<TForm> form = LoadFormFile(path);
  TCustom3DSeries* surface = DataSeries(*form);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->Name(), "Series1");
  auto& chart = dynamic_cast<TCustomChart&>(*FirstChart(*form));
  ASSERT_NE(DataViewTool(chart), nullptr);
  EXPECT_TRUE(DataViewTool(chart)->Map());
  // In the map the surface itself is hidden and the map contour draws in its place.
  EXPECT_FALSE(surface->Active());
  auto* map = dynamic_cast<TContourSeries*>(form->FindComponent("MapContour"));
  auto* floor = dynamic_cast<TContourSeries*>(form->FindComponent("FloorContour"));
  ASSERT_TRUE(map && floor);
  EXPECT_TRUE(map->Active());
  EXPECT_TRUE(map->Filled());
  EXPECT_EQ(map->LevelChoice().Kind(), TContourLevelChoice::TKind::Step);
  EXPECT_EQ(map->LevelStep(), 4);
  EXPECT_EQ(DataViewTool(chart)->ColourBar()->Series(), map);
  // Doubling every height moves the top from 25 to 50; all three series must take the new data,
  // not only the surface.
  TSurfaceData wider = data;
  for (double& y : wider.Y) y *= 2;
  SetUpDataView(*form, wider);
  EXPECT_EQ(surface->MaxYValue(), 50);
  EXPECT_EQ(floor->MaxYValue(), 50);
  EXPECT_EQ(map->MaxYValue(), 50);
}

}  // namespace
}  // namespace quil
