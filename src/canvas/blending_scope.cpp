#include "canvas/blending_scope.h"

#include "canvas/quil_canvas.h"

namespace quil {

TBlendingScope::TBlendingScope(TQuilCanvas& canvas, const TRect& area, int transparency) : canvas_(canvas) {
  if (transparency <= 0) return;
  blend_ = canvas_.BeginBlending(area, transparency);
  open_ = true;
}

TBlendingScope::~TBlendingScope() {
  if (!open_) return;
  // Unwinding from a failed drawing: the opacity stack is put back, the failure goes on.
  try {
    End();
  } catch (...) {
  }
}

void TBlendingScope::End() {
  if (!open_) return;
  open_ = false;
  canvas_.EndBlending(std::move(blend_));
}

}  // namespace quil
