// Pictures of fixed charts compared pixel by pixel with the references under images/, so that a
// change of a paint path shows every pixel it moves. scripts/update-references.sh rewrites the
// references on purpose; a failure writes a difference picture and prints its path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "core/forms.h"
#include "panel/headless_host.h"
#include "panel/quil_panel.h"
#include "reference/reference_compare.h"
#include "reference/reference_scenes.h"
#include "view/form_file.h"

namespace quil::testing {
namespace {

namespace fs = std::filesystem;

struct TCanvasChoice {
  const char* Suffix;
  const char* ClassName;
  int Tolerance;
};

// The plain canvas has no anti-aliasing and integer geometry: any change of a pixel is a change
// of what is drawn, so it gets no tolerance. The anti-aliased canvas composes partial coverage
// in 8 bits: a coverage value is rounded once where it is rasterised and once where it is
// blended, and an equivalent drawing order (one path of many segments instead of many paths,
// another SIMD path of the compositor) may move each rounding by one level. Two levels a
// channel allow exactly that; a moved edge, a lost cell or a wrong colour differs by far more.
constexpr TCanvasChoice kCanvases[] = {
    {"plain", "TQuilCanvas3D", 0},
    {"antialiased", "TGDIPlusCanvas", 2},
};

struct TReferenceCase {
  const TReferenceScene* Scene;
  const TCanvasChoice* Canvas;

  std::string Name() const { return Scene->Name + "_" + Canvas->Suffix; }
};

void PrintTo(const TReferenceCase& c, std::ostream* out) { *out << c.Name(); }

std::vector<TReferenceCase> AllCases() {
  std::vector<TReferenceCase> cases;
  for (const TReferenceScene& scene : ReferenceScenes())
    for (const TCanvasChoice& canvas : kCanvases) cases.push_back({&scene, &canvas});
  return cases;
}

TBitmap Draw(const TReferenceCase& c) {
  std::unique_ptr<TForm> form = c.Scene->Build();
  auto* chart = dynamic_cast<TCustomQuilPanel*>(FirstChart(*form));
  if (!chart) throw std::runtime_error(c.Scene->Name + ": the scene holds no chart");
  chart->SetDefaultCanvasName(c.Canvas->ClassName);
  chart->CreateDefaultCanvas();
  THeadlessHost host(*chart);
  return host.Render(c.Scene->Width, c.Scene->Height);
}

bool UpdatingReferences() {
  const char* update = std::getenv("QUIL_UPDATE_REFERENCES");
  return update && *update && std::string(update) != "0";
}

class ReferenceImage : public ::testing::TestWithParam<TReferenceCase> {};

TEST_P(ReferenceImage, MatchesItsReference) {
  const TReferenceCase& c = GetParam();
  const fs::path folder = QUIL_REFERENCE_DIFF_DIR;
  const fs::path diff = folder / (c.Name() + ".diff.png");
  const fs::path drawn = folder / (c.Name() + ".png");
  // What an earlier failing run left would be taken for this run's result.
  fs::remove(diff);
  fs::remove(drawn);
  const TBitmap actual = Draw(c);
  const fs::path reference = fs::path(QUIL_REFERENCE_DIR) / (c.Name() + ".png");
  if (UpdatingReferences()) {
    actual.SaveToPNGFile(reference.string());
    return;
  }
  const TBitmap expected = TBitmap::FromPNGFile(reference.string());
  ASSERT_FALSE(expected.Empty()) << "no reference picture " << reference.string()
                                 << "; scripts/update-references.sh draws it";
  const TImageDifference difference = CompareImages(actual, expected, c.Canvas->Tolerance);
  if (difference.Passes()) return;
  fs::create_directories(folder);
  DifferencePicture(actual, expected, c.Canvas->Tolerance).SaveToPNGFile(diff.string());
  actual.SaveToPNGFile(drawn.string());
  if (difference.SizeDiffers)
    ADD_FAILURE() << c.Name() << ": drawn " << actual.Width() << " x " << actual.Height() << ", reference "
                  << expected.Width() << " x " << expected.Height() << "; reference | drawn | difference: "
                  << diff.string();
  else
    ADD_FAILURE() << c.Name() << ": " << difference.PixelsBeyond << " pixels differ by more than "
                  << c.Canvas->Tolerance << " (at most " << difference.Largest
                  << ") from the reference; reference | drawn | difference: " << diff.string()
                  << "; the drawn picture: " << drawn.string();
}

// The surfaces with outlined cells were drawn on the anti-aliased canvas by the graphics library's
// fill and stroke of each cell until the direct fill learnt to outline; those pictures stay
// under images/stroked/, and the direct fill's pictures must be the same up to anti-aliasing.
class StrokedOutlines : public ::testing::TestWithParam<TReferenceCase> {};

std::vector<TReferenceCase> StrokedCases() {
  std::vector<TReferenceCase> cases;
  for (const TReferenceCase& c : AllCases())
    if (fs::exists(fs::path(QUIL_REFERENCE_DIR) / "stroked" / (c.Name() + ".png"))) cases.push_back(c);
  return cases;
}

TEST_P(StrokedOutlines, DirectFillDrawsTheStrokedPictureUpToAntiAliasing) {
  const TReferenceCase& c = GetParam();
  const TBitmap stroked = TBitmap::FromPNGFile((fs::path(QUIL_REFERENCE_DIR) / "stroked" / (c.Name() + ".png")).string());
  const TAntiAliasedDifference d = CompareUpToAntiAliasing(Draw(c), stroked);
  EXPECT_TRUE(d.Passes()) << c.Name() << ": blurred " << d.Blurred << ", neighbourhood " << d.Neighbourhood
                          << ", mean " << d.Mean;
}

INSTANTIATE_TEST_SUITE_P(Pictures, StrokedOutlines, ::testing::ValuesIn(StrokedCases()),
                         [](const ::testing::TestParamInfo<TReferenceCase>& info) { return info.param.Name(); });

INSTANTIATE_TEST_SUITE_P(Pictures, ReferenceImage, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TReferenceCase>& info) { return info.param.Name(); });

}  // namespace
}  // namespace quil::testing
