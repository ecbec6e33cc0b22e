#pragma once

#include <string>
#include <vector>

namespace quil {

// Where a points file keeps its x, y and height.
struct TPointColumns {
  // 0-based field numbers of x, y and height.
  int Index[3] = {0, 1, 2};
  // For messages: "x, y, height: columns 1, 2, 3".
  std::string Described = "x, y, height: columns 1, 2, 3";
};

// The columns named by wanted (three, each a 1-based number or a name of the header), or columns
// 1, 2 and 3 when none are wanted. Raises EDataFileError for a name the header lacks and a number
// below 1.
TPointColumns FindPointColumns(const std::vector<std::string>& wanted, const std::vector<std::string>& headerNames,
                               const std::string& fileName);

}  // namespace quil
