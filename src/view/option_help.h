#pragma once

#include <span>
#include <string>
#include <string_view>

#include "view/command_line.h"

namespace quil {

// The option as the help names it: "-d, --data FILE" or "    --points".
std::string OptionSynopsis(const TOptionDefinition& definition);

// The groups as a program's --help lists them: each heading, then each option's synopsis with
// its description beside it, wrapped to 79 columns.
std::string FormatOptionHelp(std::span<const TOptionGroup> groups);

// Text wrapped to lines of at most width characters, each line after the first indented by
// indent spaces (a word longer than a line stands alone).
std::string WrapText(std::string_view text, std::size_t width, std::size_t indent);

}  // namespace quil
