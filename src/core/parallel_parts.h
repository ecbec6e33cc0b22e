#pragma once

#include <functional>

namespace quil {

// Runs work(part) for every part from 0 up to parts: part 0 on the calling thread, each other
// part on a thread of its own. Returns once every part has ended and then raises the first
// failure, so no part outlives the data it works on.
void RunParts(int parts, const std::function<void(int part)>& work);

}  // namespace quil
