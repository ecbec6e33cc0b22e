#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/exceptions.h"

namespace quil {

// A file a user named that could not be read or written: which step failed and why (the
// system's reason or a short text), so a caller can say it in its own words. The message itself
// reads "Cannot open PATH: REASON", "Cannot read PATH: REASON" or "Cannot write PATH: REASON".
class EUserFileError : public EQuilError {
 public:
  enum TStep { ufOpen, ufRead, ufTooLarge, ufWrite };

  // error: the system's error number behind the reason, 0 when the reason is not the system's.
  EUserFileError(TStep step, std::string path, std::string reason, int error = 0);

  TStep Step() const { return step_; }
  const std::string& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }
  int SystemError() const { return error_; }

 private:
  TStep step_;
  std::string path_;
  std::string reason_;
  int error_;
};

// The whole content of the regular file at path, read in one read of at most maxBytes + 1 bytes.
// Anything else is refused at once: a folder, a device such as /dev/zero (also behind a link), a
// FIFO (opened without waiting for a writer), and a file larger than maxBytes (ufTooLarge, also
// one that grows past it while being read).
std::string ReadUserFile(const std::string& path, std::size_t maxBytes);

// Fails (ufWrite) unless WriteUserFile could put a file at path: path names a regular file or
// nothing yet, and its folder takes a new file. Meant to run before the work whose result is
// written, so that nothing is spent on a file that cannot be written.
void CheckUserFileWritable(const std::string& path);

// Writes a whole file: write fills the descriptor of a new temporary file in path's folder (made
// private and exclusively, so no link planted there is followed), which is flushed and renamed
// over path only when complete; the temporary file is removed on any failure, so an existing
// file is either kept or replaced whole. Refuses (ufWrite) a path that names something other
// than a regular file: a folder, a device, a FIFO. The new file gets the permissions a newly
// created file gets. A failure inside write propagates as it is.
void WriteUserFile(const std::string& path, const std::function<void(int fd)>& write);

// The same with the bytes to write; a short write says the system's reason.
void WriteUserFile(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace quil
