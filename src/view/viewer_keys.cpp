/*
 * Turns a key press into what it asks of the data window and supplies the help text shown over the
 * chart. A key with a name is looked up first, then a character with Ctrl held, then a plain
 * character; anything not listed gives TViewerAction::None, which callers can treat as not a view
 * key.
 */
#include "view/viewer_keys.h"

namespace quil {

namespace {

// Left and Right turn the view, Up and Down tilt it. None falls out of the switch to give no
// action.
TViewerAction NamedKeyAction(TViewerKeyName name) {
  switch (name) {
    case TViewerKeyName::Left: return TViewerAction::TurnLeft;
    case TViewerKeyName::Right: return TViewerAction::TurnRight;
    case TViewerKeyName::Up: return TViewerAction::TiltUp;
    case TViewerKeyName::Down: return TViewerAction::TiltDown;
    case TViewerKeyName::Home: return TViewerAction::Restore;
    case TViewerKeyName::F1: return TViewerAction::Help;
    case TViewerKeyName::Escape: return TViewerAction::Close;
    case TViewerKeyName::None: break;
  }
  return TViewerAction::None;
}

// Both cases of each letter are accepted, so Ctrl works with Shift or Caps Lock held as well.
TViewerAction ControlKeyAction(char32_t c) {
  switch (c) {
    case 's': case 'S': return TViewerAction::Save;
    case 'c': case 'C': return TViewerAction::Copy;
    case 'o': case 'O': return TViewerAction::Open;
    case 'q': case 'Q': return TViewerAction::Close;
    default: return TViewerAction::None;
  }
}

// Plain letters match lower case only: 'M' gives None, not the map. '=' also zooms in, so the plus
// key works without Shift.
TViewerAction CharacterAction(char32_t c) {
  switch (c) {
    case '+': case '=': return TViewerAction::ZoomIn;
    case '-': return TViewerAction::ZoomOut;
    case '0': return TViewerAction::Restore;
    case 'm': return TViewerAction::ToggleMap;
    case 'w': return TViewerAction::ToggleWireFrame;
    case 'l': return TViewerAction::ToggleOutlines;
    case 'c': return TViewerAction::ToggleContours;
    case '?': return TViewerAction::Help;
    default: return TViewerAction::None;
  }
}

}  // namespace

TViewerAction ViewerActionForKey(const TViewerKey& key) {
  // A named key with Ctrl held does nothing: Ctrl+Escape does not close, Ctrl+Home does not
  // restore.
  if (key.Name != TViewerKeyName::None) return key.Ctrl ? TViewerAction::None : NamedKeyAction(key.Name);
  // A key with neither a name nor a character (Char 0) reaches a default case and gives None.
  return key.Ctrl ? ControlKeyAction(key.Char) : CharacterAction(key.Char);
}

// The lines list the key tables above, so a key added there belongs here too.
const char* ViewerHelpText() {
  return "Mouse\n"
         "  left drag right/down      zoom into the rectangle\n"
         "  left drag left/up         undo the zoom\n"
         "  right drag                pan\n"
         "  middle drag               turn the view\n"
         "  wheel                     scroll up and down\n"
         "  move over the surface     read the cell's values below\n"
         "  drop a data file          open it\n"
         "Keys\n"
         "  Left / Right              turn\n"
         "  Up / Down                 tilt\n"
         "  + / -                     zoom in / out\n"
         "  0 or Home                 first view and zoom\n"
         "  m                         map view (from above)\n"
         "  w                         wire frame\n"
         "  l                         cell outlines\n"
         "  c                         contour lines (on the map: over the colour grid)\n"
         "  Ctrl+S                    save the picture (PNG, SVG, PDF)\n"
         "  Ctrl+C                    copy the picture\n"
         "  Ctrl+O                    open another data file\n"
         "  F1 or ?                   this help (any key hides it)\n"
         "  Ctrl+Q or Escape          close";
}

}  // namespace quil
