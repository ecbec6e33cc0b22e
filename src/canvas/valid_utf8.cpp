/*
 * Returns valid UTF-8 unchanged; otherwise copies the result of g_utf8_make_valid and frees GLib's
 * buffer.
 */
#include "canvas/valid_utf8.h"

#include <glib.h>

namespace quil {

std::string ValidUtf8(const std::string& text) {
  if (g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr)) return text;
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

}  // namespace quil
