#pragma once

#include <cstdint>

namespace quil {

// What a key does in the data window.
enum class TViewerAction {
  None,
  TurnLeft,
  TurnRight,
  TiltUp,
  TiltDown,
  ZoomIn,
  ZoomOut,
  Restore,
  ToggleMap,
  ToggleWireFrame,
  ToggleOutlines,
  ToggleContours,
  Save,
  Copy,
  Open,
  Help,
  Close,
};

// The keys that have no character.
enum class TViewerKeyName { None, Left, Right, Up, Down, Home, F1, Escape };

// A key press as the toolkit reports it: the character it types (0 for none, the unshifted
// letter with Ctrl held) or its name, and whether Ctrl is held.
struct TViewerKey {
  char32_t Char = 0;
  TViewerKeyName Name = TViewerKeyName::None;
  bool Ctrl = false;
};

TViewerAction ViewerActionForKey(const TViewerKey& key);

// The help shown over the chart: every mouse gesture and key of the window, one per line.
const char* ViewerHelpText();

}  // namespace quil
