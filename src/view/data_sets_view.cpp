#include "view/data_sets_view.h"

#include <iterator>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "engine/axis_panel.h"
#include "core/color.h"
#include "series/surface/custom3d_palette_series.h"
#include "view/data_view.h"

namespace quil {

namespace {

// The far end of each further data set's colour ramp, so that the surfaces and their legend
// symbols tell apart where the first one's ramp is the window's own.
constexpr TColor kDataSetColors[] = {clMaroon, clGreen, clPurple, clTeal, clOlive};

void TellApart(TCustom3DSeries& series, std::size_t index) {
  auto* ramp = dynamic_cast<TCustom3DPaletteSeries*>(&series);
  if (!ramp || !ramp->UseColorRange()) return;
  ramp->SetEndColor(kDataSetColors[(index - 1) % std::size(kDataSetColors)]);
}

// A name no component of the form has yet: "Series2", "Series3", ...
std::string FreeSeriesName(const TForm& form) {
  for (int i = 2;; ++i) {
    std::string name = "Series" + std::to_string(i);
    if (!form.FindComponent(name)) return name;
  }
}

}  // namespace

void ShowDataSets(TForm& form, const TSurfaceDataSets& sets, const std::string& fileName) {
  if (sets.Sets.empty()) return;
  TCustom3DSeries* first = DataSeries(form);
  if (!first) throw EQuilError("The window's chart has no 3D series to show the data");
  TCustomAxisPanel* chart = first->ParenrOvede();
  std::vector<TCustom3DSeries*> series{first};
  // Made before the first one takes its data, so that copying its look copies few points.
  for (std::size_t i = 1; i < sets.Sets.size() && chart; ++i) {
    auto& added = static_cast<TCustom3DSeries&>(chart->AddSeries(first->ClassType()));
    added.Assign(*first);
    added.SetName(FreeSeriesName(form));
    series.push_back(&added);
  }
  SetUpDataView(form, sets.Sets.front(), fileName);
  if (sets.Sets.size() == 1) return;
  for (std::size_t i = 1; i < series.size(); ++i) {
    LoadSurfaceData(*series[i], sets.Sets[i]);
    series[i]->Pen().SetVisible(first->Pen().Visible());
    TellApart(*series[i], i);
  }
  for (std::size_t i = 0; i < series.size(); ++i) series[i]->SetTitle(sets.Sets[i].Name);
}

}  // namespace quil
