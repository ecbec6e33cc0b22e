// The reference pictures' program: before anything draws, text is pinned to the fonts of one
// fontconfig configuration (Liberation only, no system or user settings) and per-user chart
// options are kept out, so the pictures are the same on every machine with the project's
// packages, whatever fonts and settings it has besides.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "view/library_startup.h"

int main(int argc, char** argv) {
  setenv("FONTCONFIG_FILE", QUIL_REFERENCE_FONTS_CONF, 1);
  setenv("XDG_CONFIG_HOME", QUIL_REFERENCE_CONFIG_HOME, 1);
  ::testing::InitGoogleTest(&argc, argv);
  const quil::TLibraryStartup library;
  return RUN_ALL_TESTS();
}
