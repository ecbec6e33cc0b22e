#pragma once

#include <string>

namespace quil {

// Fails (EQuilError) when fileName cannot be written, before anything is drawn for it.
void CheckSnapshotOutput(const std::string& fileName);

}  // namespace quil
