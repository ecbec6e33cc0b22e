#include "core/user_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace quil {

namespace {

const char* Verb(EUserFileError::TStep step) {
  switch (step) {
    case EUserFileError::ufOpen: return "open";
    case EUserFileError::ufWrite: return "write";
    default: return "read";
  }
}

[[noreturn]] void Fail(EUserFileError::TStep step, const std::string& path, std::string reason) {
  throw EUserFileError(step, path, std::move(reason));
}

[[noreturn]] void FailSystem(EUserFileError::TStep step, const std::string& path, int error) {
  throw EUserFileError(step, path, std::strerror(error), error);
}

[[noreturn]] void FailWrite(const std::string& path, int error) { FailSystem(EUserFileError::ufWrite, path, error); }

class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  ~TDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

std::string TooLarge(std::size_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

// Renaming over a folder or a device would replace it: only a regular file may be replaced.
void CheckTarget(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return;
    FailWrite(path, errno);
  }
  if (S_ISDIR(status.st_mode)) FailWrite(path, EISDIR);
  if (!S_ISREG(status.st_mode)) Fail(EUserFileError::ufWrite, path, "not a regular file");
}

// A new, private, empty file beside the target, removed again unless Keep is called.
class TTemporaryFile {
 public:
  explicit TTemporaryFile(const std::string& target) {
    const std::filesystem::path path(target);
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::string name = ".";
    name += path.filename().string();
    name += ".XXXXXX";
    path_ = (folder / name).string();
    // mkostemp creates the name with O_EXCL: it never opens anything already there, links included.
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) FailWrite(target, errno);
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;
  ~TTemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }

  int Descriptor() const { return fd_; }
  const std::string& Path() const { return path_; }
  // Closes the file; errno tells why when it fails.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

}  // namespace

EUserFileError::EUserFileError(TStep step, std::string path, std::string reason, int error)
    : EQuilError("Cannot " + std::string(Verb(step)) + " " + path + ": " + reason),
      step_(step),
      path_(std::move(path)),
      reason_(std::move(reason)),
      error_(error) {}

std::string ReadUserFile(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so that a FIFO is refused at once instead of waiting for a writer.
  const TDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) FailSystem(EUserFileError::ufOpen, path, errno);
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) FailSystem(EUserFileError::ufRead, path, errno);
  if (S_ISDIR(status.st_mode)) FailSystem(EUserFileError::ufRead, path, EISDIR);
  if (!S_ISREG(status.st_mode)) Fail(EUserFileError::ufRead, path, "not a regular file");
  if (status.st_size < 0 || static_cast<uint64_t>(status.st_size) > maxBytes)
    Fail(EUserFileError::ufTooLarge, path, TooLarge(maxBytes));
  // One byte more than the size tells a file that grew since it was measured.
  std::string content(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t got = 0;
  while (got < content.size()) {
    const ssize_t n = ::read(file.Get(), content.data() + got, content.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailSystem(EUserFileError::ufRead, path, errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    if (got > maxBytes) Fail(EUserFileError::ufTooLarge, path, TooLarge(maxBytes));
    if (got == content.size()) content.resize(std::min(content.size() * 2, maxBytes + 1));
  }
  content.resize(got);
  return content;
}

void CheckUserFileWritable(const std::string& path) {
  if (path.empty()) FailWrite(path, ENOENT);
  CheckTarget(path);
  TTemporaryFile probe(path);
}

void WriteUserFile(const std::string& path, const std::function<void(int fd)>& write) {
  if (path.empty()) FailWrite(path, ENOENT);
  CheckTarget(path);
  TTemporaryFile file(path);
  write(file.Descriptor());
  if (::fsync(file.Descriptor()) != 0) FailWrite(path, errno);
  if (!file.Close()) FailWrite(path, errno);
  // The temporary file is created private; the new file gets the permissions of a new file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(file.Path().c_str(), 0666 & ~mask);
  if (::rename(file.Path().c_str(), path.c_str()) != 0) FailWrite(path, errno);
  file.Keep();
}

void WriteUserFile(const std::string& path, std::span<const uint8_t> bytes) {
  WriteUserFile(path, [&](int fd) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) FailWrite(path, n < 0 ? errno : ENOSPC);
      done += static_cast<std::size_t>(n);
    }
  });
}

}  // namespace quil
