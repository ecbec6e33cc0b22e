/*
 * Runs numbered parts concurrently, part 0 on the caller and the rest on new threads, catching
 * each part's exception into a slot of its own.
 */
#include "core/parallel_parts.h"

#include <exception>
#include <thread>
#include <vector>

namespace quil {

void RunParts(int parts, const std::function<void(int part)>& work) {
  // A count of zero or below runs nothing; a count of one runs part 0 on the caller without
  // starting a thread.
  if (parts <= 1) {
    if (parts == 1) work(0);
    return;
  }
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
  const auto run = [&](int part) {
    try {
      work(part);
    } catch (...) {
      failures[static_cast<std::size_t>(part)] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(parts - 1));
  try {
    for (int part = 1; part < parts; ++part) threads.emplace_back(run, part);
  } catch (...) {
    // A thread that could not start: its part and the ones after it run here instead.
    for (int part = static_cast<int>(threads.size()) + 1; part < parts; ++part) run(part);
  }
  run(0);
  for (std::thread& thread : threads) thread.join();
  // The lowest-numbered failed part is raised, not the one that failed first in time.
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace quil
