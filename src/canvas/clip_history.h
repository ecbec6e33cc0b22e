#pragma once

#include <optional>
#include <vector>

#include "canvas/quil_region.h"

namespace quil {

// A clip region saved by a nested clip, with the canvas whose clip it was.
struct TSavedClip {
  const void* Owner;
  TQuilRegion Region;
};

// The clip regions saved by nested clips, newest last. One stack serves every canvas; each
// canvas takes back only what it saved, so a canvas that went away (or began a new drawing)
// with clips still open leaves nothing behind for another canvas to restore.
std::vector<TSavedClip>& ClipHistory();
// Takes the newest region `owner` saved off the stack; nothing when it saved none.
std::optional<TQuilRegion> PopClip(const void* owner);
// Forgets every region `owner` saved.
void ForgetClips(const void* owner);
// Forgets every saved region (at shutdown).
void DeleteClipHistory();

}  // namespace quil
