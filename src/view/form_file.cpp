/*
 * Turns low-level user-file errors into messages that name the form file and the step that failed,
 * and keeps the size limit on both reading and writing. Loading reads the bytes first and then
 * hands them to the description reader; a reading error is thrown again with the path added.
 * Saving builds the whole description before anything touches the disk, so an oversized one is
 * refused without writing.
 */
#include "view/form_file.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "core/messages.h"
#include "core/user_file.h"
#include "engine/axis_panel.h"
#include "view/main_form.h"

namespace quil {

namespace {

[[noreturn]] void FailUserFile(const EUserFileError& e) {
  // Open and write have their own messages; any other step gets the read message.
  const std::string& pattern = e.Step() == EUserFileError::ufOpen    ? QuilMsg_FormFileOpen
                               : e.Step() == EUserFileError::ufWrite ? QuilMsg_FormFileWrite
                                                                     : QuilMsg_FormFileRead;
  throw EQuilError(QuilFormat(pattern, e.Path(), e.Reason()));
}

}  // namespace

std::unique_ptr<TForm> LoadFormFile(const std::string& path) {
  std::string bytes;
  try {
    bytes = ReadUserFile(path, kMaxFormFileSize);
  } catch (const EUserFileError& e) {
    FailUserFile(e);
  }
  try {
    // The string's bytes are viewed as unsigned bytes rather than copied, and bytes stays alive
    // for the whole call.
    return ReadFormDescription(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  } catch (const EQuilError& e) {
    throw EQuilError(QuilFormat(QuilMsg_FormFileContent, path, e.what()));
  }
}

void CheckFormFileWritable(const std::string& path) {
  try {
    CheckUserFileWritable(path);
  } catch (const EUserFileError& e) {
    FailUserFile(e);
  }
}

void SaveFormFile(TForm& form, const std::string& path) {
  const std::vector<uint8_t> bytes = WriteFormDescription(form);
  // Checked here because LoadFormFile passes the same limit to ReadUserFile, so a larger
  // description could not be read back.
  if (bytes.size() > kMaxFormFileSize)
    throw EQuilError(QuilFormat(QuilMsg_FormFileWrite, path,
                                "the description would be larger than " + std::to_string(kMaxFormFileSize) +
                                    " bytes, more than a form file may hold"));
  try {
    WriteUserFile(path, bytes);
  } catch (const EUserFileError& e) {
    FailUserFile(e);
  }
}

TControl* FirstChart(TForm& form) {
  // Components are searched in the form's order, and the first axis panel found is returned.
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* chart = dynamic_cast<TCustomAxisPanel*>(form.Components(i))) return chart;
  return nullptr;
}

}  // namespace quil
