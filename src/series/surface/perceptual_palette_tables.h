#pragma once

#include <array>

namespace quil {

// A perceptually uniform palette: 256 colours from the low end to the high end, each as red,
// green and blue in [0, 1].
using TPaletteTable = std::array<std::array<float, 3>, 256>;

extern const TPaletteTable kViridisTable;
extern const TPaletteTable kMagmaTable;
extern const TPaletteTable kInfernoTable;
extern const TPaletteTable kPlasmaTable;
extern const TPaletteTable kCividisTable;

}  // namespace quil
