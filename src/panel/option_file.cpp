/*
 * Reads and writes option text files through the user-file helpers. A missing file gives no text
 * and no reason; other read failures give no text plus the error's reason. Writing creates the
 * parent folders first.
 */
#include "panel/option_file.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <span>

#include "core/exceptions.h"
#include "core/user_file.h"

namespace quil {

TOptionFileText ReadOptionFile(const std::string& path, std::size_t limit) {
  try {
    return {ReadUserFile(path, limit), {}};
  } catch (const EUserFileError& e) {
    if (e.Step() == EUserFileError::ufOpen && e.SystemError() == ENOENT) return {};
    return {std::nullopt, e.Reason()};
  }
}

void WriteOptionFile(const std::string& path, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // A failure to create the folders is raised as EQuilError carrying the path and the system
  // message.
  if (ec) throw EQuilError("Cannot write " + path + ": " + ec.message());
  WriteUserFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace quil
