// Several data sets of one file in the main window: a surface series each, named for the legend;
// one data set is shown as the data view shows it.
#include <gtest/gtest.h>

#include <memory>

#include "chart/rovede.h"
#include "engine/color_palette.h"
#include "series/surface/surface_series.h"
#include "view/data_sets_view.h"
#include "view/library_startup.h"
#include "view/main_form.h"

namespace quil {
namespace {

// Three columns by two rows with the six heights base to base + 5; the tests expect GetValue(1, 1)
// to read base.
TSurfaceData Matrix(double base, const std::string& name) {
  TSurfaceData data;
  data.Form = TDataForm::Matrix;
  data.Columns = 3;
  data.Rows = 2;
  data.Y = {base, base + 1, base + 2, base + 3, base + 4, base + 5};
  data.Name = name;
  return data;
}

class DataSetsViewTest : public ::testing::Test {
 protected:
  // The library starts before the form is created.
  DataSetsViewTest() : startup_(std::make_unique<TLibraryStartup>()), form_(CreateMainForm()) {}
  // The form is released before the library stops, and the default colour palette is then set back
  // to empty so no later test inherits one.
  ~DataSetsViewTest() override {
    form_.reset();
    startup_.reset();
    SetDefaultColorPalette({});
  }

  std::unique_ptr<TLibraryStartup> startup_;
  std::unique_ptr<TForm> form_;
};

TEST_F(DataSetsViewTest, EachDataSetIsASurfaceOfItsOwnNamedInTheLegend) {
  auto* chart = dynamic_cast<ROvede*>(form_->FindComponent("Chart1"));
  ASSERT_NE(chart, nullptr);
  const int before = chart->SeriesCount();
  TSurfaceDataSets sets;
  sets.Sets = {Matrix(0, "level 0"), Matrix(10, "level 1"), Matrix(20, "data set 3")};
  ShowDataSets(*form_, sets);
  // Three data sets add only two series, because the first set goes into the window's own Series1.
  ASSERT_EQ(chart->SeriesCount(), before + 2);
  std::vector<TSurfaceSeries*> surfaces;
  for (int i = 0; i < chart->SeriesCount(); ++i)
    if (auto* s = dynamic_cast<TSurfaceSeries*>(&chart->Series(i))) surfaces.push_back(s);
  ASSERT_EQ(surfaces.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(surfaces[i]->Count(), 6);
    // Each surface keeps its own data: the bases 0, 10 and 20 read back in order.
    EXPECT_EQ(surfaces[i]->GetValue(1, 1), 10.0 * static_cast<double>(i));
    EXPECT_EQ(surfaces[i]->Title(), sets.Sets[i].Name);
  }
  // The ramps end in different colours, so the surfaces and their legend symbols differ.
  EXPECT_NE(surfaces[1]->EndColor(), surfaces[0]->EndColor());
  EXPECT_NE(surfaces[2]->EndColor(), surfaces[1]->EndColor());
  EXPECT_EQ(surfaces[0]->Name(), "Series1");
  EXPECT_NE(surfaces[1]->Name(), surfaces[2]->Name());
  // Each new series is registered with the form under its name, so FindComponent finds it.
  EXPECT_EQ(form_->FindComponent(surfaces[2]->Name()), surfaces[2]);
}

TEST_F(DataSetsViewTest, OneDataSetKeepsTheWindowsOwnSeriesAndTitle) {
  auto* series = dynamic_cast<TSurfaceSeries*>(form_->FindComponent("Series1"));
  ASSERT_NE(series, nullptr);
  const std::string title = series->Title();
  TSurfaceDataSets sets;
  sets.Sets = {Matrix(5, "data set 1")};
  // A single data set is shown in Series1 without changing its title and without adding Series2.
  ShowDataSets(*form_, sets);
  EXPECT_EQ(series->Count(), 6);
  EXPECT_EQ(series->Title(), title);
  EXPECT_EQ(form_->FindComponent("Series2"), nullptr);
}

}  // namespace
}  // namespace quil
