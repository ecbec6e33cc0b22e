#pragma once

#include <memory>

#include "canvas/quil_blend.h"
#include "core/geometry.h"

namespace quil {

class TQuilCanvas;

// One translucent drawing: begun on a canvas when the transparency is above 0, and ended exactly
// once whatever the canvas answered to the beginning. The plain canvas answers a blend object;
// the anti-aliased canvas answers none and keeps a lowered opacity until the end, so a caller
// that ended only when it got an object would leave everything drawn later translucent.
class TBlendingScope {
 public:
  TBlendingScope(TQuilCanvas& canvas, const TRect& area, int transparency);
  TBlendingScope(const TBlendingScope&) = delete;
  TBlendingScope& operator=(const TBlendingScope&) = delete;
  // Ends a blending the drawing left open by failing.
  ~TBlendingScope();

  // Ends the blending now (the plain canvas mixes the drawing with the background); once.
  void End();

  bool Open() const { return open_; }
  // The plain canvas's blend while open, else none.
  TQuilBlend* Blend() const { return blend_.get(); }

 private:
  TQuilCanvas& canvas_;
  std::unique_ptr<TQuilBlend> blend_;
  bool open_ = false;
};

}  // namespace quil
