// Palette styles in stored windows and on the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "chart/rovede.h"
#include "series/surface/surface_series.h"
#include "view/library_startup.h"
#include "view/main_form.h"
#include "view/program_options.h"

namespace quil {
namespace {

// Reports whether text appears as one run of consecutive bytes anywhere in the stored form.
bool Holds(const std::vector<uint8_t>& bytes, std::string_view text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// Each table style is stored by its name, read back as the same style, and the read window
// draws its surface in that style's colours.
TEST(PaletteStyleForm, TableStylesAreStoredByNameAndReadBack) {
  TLibraryStartup library;
  for (const auto& [style, name] : {std::pair{psViridis, "psViridis"}, {psMagma, "psMagma"}, {psInferno, "psInferno"},
                                    {psPlasma, "psPlasma"}, {psCividis, "psCividis"}}) {
    SCOPED_TRACE(name);
    TForm1 form;
    form.SetName("Form1");
    auto& chart = MakeOwned<ROvede>(form);
    chart.SetName("Chart1");
    chart.SetParent(&form);
    auto& series = MakeOwned<TSurfaceSeries>(form);
    series.SetName("Series1");
    series.SetParenrOvede(&chart);
    for (int x = 0; x < 4; ++x)
      for (int z = 0; z < 4; ++z) series.AddXYZ(x, x + z, z);
    // Colour range is switched off and the palette on, so the surface takes its colours from the
    // chosen palette style.
    series.SetUseColorRange(false);
    series.SetUsePalette(true);
    series.SetPaletteStyle(style);

    const std::vector<uint8_t> bytes = WriteFormDescription(form);
    EXPECT_TRUE(Holds(bytes, name));
    form.SetName("Stored");
    auto copy = ReadFormDescription(bytes);
    auto* read = dynamic_cast<TSurfaceSeries*>(copy->FindComponent("Series1"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->PaletteStyle(), style);
    // After CheckPaletteEmpty the read series must have a palette whose first and last colours
    // equal the style's colours at intervals 0 and 1, the two ends of the style.
    read->CheckPaletteEmpty();
    ASSERT_FALSE(read->Palette().empty());
    EXPECT_EQ(read->Palette().front().Color, ColorOfInterval(style, 0));
    EXPECT_EQ(read->Palette().back().Color, ColorOfInterval(style, 1));
  }
}

TEST(PaletteStyleOption, NamesEveryTableStyle) {
  for (const auto& [name, style] : {std::pair{"viridis", psViridis}, {"magma", psMagma}, {"inferno", psInferno},
                                    {"plasma", psPlasma}, {"cividis", psCividis}, {"rainbow", psRainbow}}) {
    // The name is passed as its own argument after --palette, with argv[0] as the program name, so
    // argc is 3.
    const char* argv[] = {"quilchart", "--palette", name};
    EXPECT_EQ(ParseProgramOptions(3, argv).View.Palette, style) << name;
  }
  // A capitalised name must be rejected with EUsageError. Reaching FAIL means ParseProgramOptions
  // returned instead of throwing. The error text must mention cividis.
  const char* wrong[] = {"quilchart", "--palette=Viridis"};
  try {
    ParseProgramOptions(2, wrong);
    FAIL() << "a name in another case was taken";
  } catch (const EUsageError& e) {
    EXPECT_NE(std::string(e.what()).find("cividis"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace quil
