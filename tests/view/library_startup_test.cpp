/*
 * Checks what constructing and destroying a TLibraryStartup does to the library's shared state:
 * the series, function and tool registries, the class registry, and globals such as NewLine, the
 * default canvas, the colour palette and the render classes. Each test makes its own
 * TLibraryStartup. The registries are filled when it is constructed and, as the finalisation test
 * shows, emptied again when it is destroyed, so each test starts from empty state. The last test
 * passes install and remove hooks to the constructor and records when they run compared with the
 * globals being set.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "view/library_startup.h"
#include "canvas/canvas_classes.h"
#include "chart/quil_registries.h"
#include "core/class_registry.h"
#include "core/messages.h"
#include "engine/axis_mapping.h"
#include "engine/color_palette.h"
#include "panel/quil_panel.h"

namespace quil {
namespace {

// Lists each registered series type's class name in registry order. A record holds either a series
// class or a function class, so the function's name is used when SeriesClass is null, as it is for
// the smoothing function at index 0.
std::vector<std::string> SeriesTypeNames() {
  std::vector<std::string> names;
  for (const TQuilSeriesType& t : QuilSeriesTypes())
    names.push_back(t.SeriesClass ? t.SeriesClass->ClassName() : t.FunctionClass->ClassName());
  return names;
}

TEST(LibraryStartup, RegistriesHoldEveryRecordInOrder) {
  TLibraryStartup startup;
  EXPECT_EQ(SeriesTypeNames(),
            (std::vector<std::string>{"TSmoothingFunction", "TSurfaceSeries", "TContourSeries", "TWaterFallSeries",
                                      "TColorGridSeries", "TVector3DSeries", "TTowerSeries", "TIsoSurfaceSeries",
                                      "TBubbleCloudSeries", "TLineSeries", "TBarSeries", "THorizBarSeries",
                                      "TAreaSeries", "TPointSeries", "TPieSeries", "TFastLineSeries",
                                      "THorizLineSeries", "THorizAreaSeries", "TPolarSeries", "TRadarSeries",
                                      "TPolarBarSeries", "TPolarGridSeries"}));
  // Index 11 is THorizBarSeries in the order checked above, and its description is split over two
  // lines by the NewLine global.
  const TQuilSeriesType& horizBar = QuilSeriesTypes()[11];
  EXPECT_EQ(horizBar.Description, "Horizontal" + NewLine + "Bar");
  EXPECT_EQ(horizBar.GalleryPage, "Standard");
  EXPECT_EQ(horizBar.NumGallerySeries, 2);
  EXPECT_EQ(QuilSeriesTypes()[0].FunctionClass->ClassName(), "TSmoothingFunction");
  EXPECT_EQ(QuilSeriesTypes()[0].SeriesClass, nullptr);
  EXPECT_EQ(QuilSeriesTypes()[8].GalleryPage, "Other");

  ASSERT_EQ(QuilToolTypes().size(), 20u);
  EXPECT_EQ(QuilToolTypes().front()->ClassName(), "TCursorTool");
  EXPECT_EQ(QuilToolTypes().back()->ClassName(), "TLegendPaletteTool");
  EXPECT_TRUE(QuilAnimationTypes().empty());
}

TEST(LibraryStartup, GlobalsAfterStartUp) {
  TLibraryStartup startup;
  EXPECT_EQ(NewLine, "\r");
  EXPECT_EQ(QuilDefaultCanvas, "TGDIPlusCanvas");
  EXPECT_EQ(QuilColorPalette.size(), 20u);
  EXPECT_EQ(QuilMaxPixelPos, 32767);
  ASSERT_EQ(QuilRenderClasses.size(), 2u);
  EXPECT_EQ(QuilRenderClasses[0].Name, "TQuilCanvas3D");
  EXPECT_EQ(QuilRenderClasses[1].Name, "TGDIPlusCanvas");
  // Each of these names must resolve through GetClass while startup is alive; the finalisation
  // test checks that two of them resolve to null again afterwards.
  for (const char* name : {"TSurfaceSeries", "TLineSeries", "TLegendPaletteTool", "TQuilCombo", "TSmoothingFunction",
                           "ROvedeAxis", "TThemedSeries", "TQuilGDIPlus"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(GetClass(name), nullptr);
  }
}

TEST(LibraryStartup, RepeatedRegistrationsAreIgnored) {
  TLibraryStartup startup;
  // Counts are taken before re-registering records that are already present: index 3 is
  // TWaterFallSeries, index 0 is the smoothing function, and the tool list repeats the first and
  // last tools.
  const auto series = QuilSeriesTypes().size();
  const auto tools = QuilToolTypes().size();
  RegisterQuilSeries(*QuilSeriesTypes()[3].SeriesClass, "again", "3D", 1);
  RegisterQuilFunction(*QuilSeriesTypes()[0].FunctionClass, "again", "Extended", 1);
  RegisterQuilTools({QuilToolTypes()[0], QuilToolTypes()[19]});
  EXPECT_EQ(QuilSeriesTypes().size(), series);
  EXPECT_EQ(QuilToolTypes().size(), tools);
  // The duplicate's "again" description does not replace the one from the first registration, so
  // the first record is kept unchanged.
  EXPECT_EQ(QuilSeriesTypes()[3].Description, "Water Fall");
}

TEST(LibraryStartup, FinalisationEmptiesTheRegistries) {
  {
    TLibraryStartup startup;
    ASSERT_FALSE(QuilSeriesTypes().empty());
  }
  // Leaving the scope destroys startup, which clears each registry and global checked below and
  // removes the classes from GetClass.
  EXPECT_TRUE(QuilSeriesTypes().empty());
  EXPECT_TRUE(QuilToolTypes().empty());
  EXPECT_TRUE(QuilRenderClasses.empty());
  EXPECT_TRUE(QuilColorPalette.empty());
  EXPECT_TRUE(QuilDefaultCanvas.empty());
  EXPECT_TRUE(NewLine.empty());
  EXPECT_EQ(GetClass("TSurfaceSeries"), nullptr);
  EXPECT_EQ(GetClass("TLegendPaletteTool"), nullptr);
}

TEST(LibraryStartup, CursorHooksRunInTheirPlace) {
  std::vector<std::string> log;
  {
    // The install hook reads QuilDefaultCanvas when it runs, so the logged
    // "install:TGDIPlusCanvas" shows it runs after the canvas global is set; the remove hook has
    // run by the time the scope ends.
    TLibraryStartup startup({[&] { log.push_back("install:" + QuilDefaultCanvas); }, [&] { log.push_back("remove"); }});
    EXPECT_EQ(startup.ModuleOrder().front(), "Messages");
  }
  EXPECT_EQ(log, (std::vector<std::string>{"install:TGDIPlusCanvas", "remove"}));
}

}  // namespace
}  // namespace quil
