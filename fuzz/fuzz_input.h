#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/surface_data.h"

// How a fuzz input becomes what a reader takes.
namespace quil::fuzz {

// A regular file in memory that the readers open by name like any file a user gives them, so
// each input goes through the public entry points without touching the disk.
class TMemoryFile {
 public:
  TMemoryFile() : fd_(::memfd_create("fuzz-input", MFD_CLOEXEC)) {
    if (fd_ < 0) std::abort();
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  TMemoryFile(const TMemoryFile&) = delete;
  TMemoryFile& operator=(const TMemoryFile&) = delete;
  ~TMemoryFile() { ::close(fd_); }

  // Replaces the file's content and answers the name to open it by.
  const std::string& Hold(const uint8_t* data, std::size_t size) {
    if (::ftruncate(fd_, 0) != 0) std::abort();
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (n <= 0) std::abort();
      done += static_cast<std::size_t>(n);
    }
    return path_;
  }

  const std::string& Path() const { return path_; }

 private:
  int fd_;
  std::string path_;
};

// How a data-file target reads a file, picked by its input's first byte: as the command lines'
// --points and --matrix ask, or by the file's own shape.
inline TDataForm DataFormOf(uint8_t selector) {
  switch (selector % 3) {
    case 1: return TDataForm::Points;
    case 2: return TDataForm::Matrix;
    default: return TDataForm::Auto;
  }
}

}  // namespace quil::fuzz
