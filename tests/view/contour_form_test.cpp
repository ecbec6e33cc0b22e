#include <gtest/gtest.h>

#include <filesystem>

#include "chart/rovede.h"
#include "core/class_registry.h"
#include "series/contour/color_grid_series.h"
#include "series/contour/contour_series.h"
#include "view/form_file.h"
#include "view/library_startup.h"
#include "view/main_form.h"

namespace quil {
namespace {

class ContourForm : public ::testing::Test {
 protected:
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
    form.SetName("Form1");
    auto& chart = MakeOwned<ROvede>(form);
    chart.SetName("Chart1");
    chart.SetParent(&form);
    auto& contour = MakeOwned<TContourSeries>(form);
    contour.SetName("Contour1");
    contour.SetParenrOvede(&chart);
    contour.SetNumLevels(7);
    contour.SetFilled(true);
    contour.SetOnSurface(true);
    contour.SetColorEachLevel(false);
    contour.SetFloorValue(-2.5);
    auto& grid = MakeOwned<TColorGridSeries>(form);
    grid.SetName("Grid1");
    grid.SetParenrOvede(&chart);
    grid.SetFloorValue(1.5);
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

}  // namespace
}  // namespace quil
