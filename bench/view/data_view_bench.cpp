#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <memory>

#include "../support/paint_chart.h"
#include "canvas/bitmap.h"
#include "canvas/device_context.h"
#include "chart/custom_chart.h"
#include "core/messages.h"
#include "panel/quil_panel.h"
#include "series/surface/custom3d_series.h"
#include "view/data_view.h"
#include "view/data_view_tool.h"
#include "view/form_file.h"
#include "view/library_startup.h"
#include "view/main_form.h"

namespace {

using namespace quil;

constexpr int kWidth = 913;
constexpr int kHeight = 705;

// The main window's chart as a data view of a 300 x 300 cell surface. How the frame is drawn:
// the dressing's tool switched off after the first frame (the same view, box and colour bar,
// not kept up any more), on (each frame refits), or on while the view turns a little each frame.
enum TDataViewFrame { kToolOff, kToolOn, kTurning };

void DataViewPaint(benchmark::State& state, TDataViewFrame frame) {
  {
    TLibraryStartup library;
    auto form = CreateMainForm();
    TSurfaceData data;
    data.Form = TDataForm::Matrix;
    data.Columns = data.Rows = 301;
    for (int z = 0; z < data.Rows; ++z)
      for (int x = 0; x < data.Columns; ++x) data.Y.push_back(std::sin(x * 0.02) * std::cos(z * 0.03) * 100);
    SetUpDataView(*form, data, "bench.txt");
    auto& chart = *dynamic_cast<TCustomChart*>(FirstChart(*form));
    chart.SetBounds(0, 0, kWidth, kHeight);
    TBitmap destination(kWidth, kHeight);
    const auto paint = [&] { PaintChart(chart, destination); };
    paint();
    if (frame == kToolOff) DataViewTool(chart)->SetActive(false);
    double rotation = chart.View3DOptions().RotationFloat();
    for (auto _ : state) {
      if (frame == kTurning) chart.View3DOptions().SetRotationFloat(rotation = std::fmod(rotation + 1, 360));
      paint();
      benchmark::DoNotOptimize(destination.Surface());
    }
  }
  InitializeMessages();
}

void BM_DataViewPaint_ToolOff(benchmark::State& state) { DataViewPaint(state, kToolOff); }
BENCHMARK(BM_DataViewPaint_ToolOff)->Unit(benchmark::kMillisecond);
void BM_DataViewPaint_ToolOn(benchmark::State& state) { DataViewPaint(state, kToolOn); }
BENCHMARK(BM_DataViewPaint_ToolOn)->Unit(benchmark::kMillisecond);
void BM_DataViewPaint_Turning(benchmark::State& state) { DataViewPaint(state, kTurning); }
BENCHMARK(BM_DataViewPaint_Turning)->Unit(benchmark::kMillisecond);

}  // namespace
