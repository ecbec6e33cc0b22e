#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/forms.h"

namespace quil {

// The largest form file read or written: 256 MiB. A window description is a few hundred bytes;
// what makes one large is the points its series store (24 bytes a surface point, so some eleven
// million points fit). A file beyond it is refused before any of it is read.
inline constexpr std::size_t kMaxFormFileSize = std::size_t{256} << 20;

// A window read from a stored description file. Only a regular file of at most kMaxFormFileSize
// bytes is read, in one read; a folder, a device, a FIFO or a larger file is refused at once.
// Failures to open or read the file, and every reading error of the description, are exceptions
// whose message names the file and says why; no window is returned half-built.
std::unique_ptr<TForm> LoadFormFile(const std::string& path);

// Fails unless SaveFormFile could write path (a regular file or a new name in a folder that takes
// a new file), so that a program finds out before it draws or writes anything else.
void CheckFormFileWritable(const std::string& path);

// Stores the description of form in path through a private temporary file in the same folder,
// renamed over path once complete: a failed write leaves an existing file as it was, and
// anything at path but a regular file (a folder, a device, a FIFO) is refused. A description
// larger than kMaxFormFileSize is refused, since it could not be read back.
void SaveFormFile(TForm& form, const std::string& path);

// The first chart (a windowed control that holds series) of form, or nullptr.
class TControl* FirstChart(TForm& form);

}  // namespace quil
