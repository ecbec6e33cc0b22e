#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/forms.h"

namespace quil::testing {

// One reference picture's chart: a window whose first chart is drawn at Width x Height. Every
// scene is built through the library's public API alone, from fixed data.
struct TReferenceScene {
  std::string Name;
  int Width = 200;
  int Height = 150;
  std::function<std::unique_ptr<TForm>()> Build;
};

const std::vector<TReferenceScene>& ReferenceScenes();

}  // namespace quil::testing
