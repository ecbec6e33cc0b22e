#pragma once

#include <string>

namespace quil {

// text as the text layout takes it: each byte sequence that is not UTF-8 (a Latin-1 title, a cut
// multi-byte character) becomes U+FFFD, the replacement character. Valid text is returned as it
// is. Pango would otherwise warn on the terminal and draw what it guesses.
std::string ValidUtf8(const std::string& text);

}  // namespace quil
