/*
 * One shared stack of saved clip regions, each tagged with its owner; a pop takes that owner's
 * newest entry, and forgetting drops one owner's entries or all of them.
 */
#include "canvas/clip_history.h"

#include <algorithm>

namespace quil {

std::vector<TSavedClip>& ClipHistory() {
  static std::vector<TSavedClip> history;
  return history;
}

std::optional<TQuilRegion> PopClip(const void* owner) {
  auto& history = ClipHistory();
  const auto newest =
      std::find_if(history.rbegin(), history.rend(), [owner](const TSavedClip& s) { return s.Owner == owner; });
  if (newest == history.rend()) return std::nullopt;
  std::optional<TQuilRegion> region = std::move(newest->Region);
  // The base() of the next reverse iterator addresses the found element itself.
  history.erase(std::next(newest).base());
  return region;
}

void ForgetClips(const void* owner) {
  std::erase_if(ClipHistory(), [owner](const TSavedClip& s) { return s.Owner == owner; });
}

void DeleteClipHistory() { ClipHistory().clear(); }

}  // namespace quil
