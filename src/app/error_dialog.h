#pragma once

#include <string>

namespace quil {

// Tells the user what went wrong in a message box and waits until it is closed (the toolkit
// must be running). A program started from a file manager has no other place to say it.
void ShowErrorDialog(const std::string& title, const std::string& message);

}  // namespace quil
