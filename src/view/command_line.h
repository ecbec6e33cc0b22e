#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/version.h"

namespace quil {

// An argument the command line does not accept; the message says which and why.
class EUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One option a program accepts: "--Long" and, when Short is not 0, "-Short". The same entry
// reads the option and describes it in the help, so the two never drift apart. Written as
// TOptionDefinition("data", 'd').Takes("FILE").Says("show the surface in FILE").
struct TOptionDefinition {
  std::string_view Long;
  char Short = 0;
  // The value's name in the help ("FILE"); an option without one takes no value. An option
  // that takes a value reads the next argument, or the text after "=".
  std::string_view ValueName;
  // What the option does, in one or more sentences (wrapped where it is printed).
  std::string_view Description;
  // An option with a value may be given once, unless it gathers several.
  bool Repeatable = false;
  // A value may be empty only where empty text means something (a title left blank).
  bool EmptyValueAllowed = false;

  constexpr explicit TOptionDefinition(std::string_view longName, char shortName = 0)
      : Long(longName), Short(shortName) {}
  constexpr TOptionDefinition Takes(std::string_view valueName) const {
    TOptionDefinition d = *this;
    d.ValueName = valueName;
    return d;
  }
  constexpr TOptionDefinition Says(std::string_view description) const {
    TOptionDefinition d = *this;
    d.Description = description;
    return d;
  }
  constexpr TOptionDefinition MayRepeat() const {
    TOptionDefinition d = *this;
    d.Repeatable = true;
    return d;
  }
  constexpr TOptionDefinition MayBeEmpty() const {
    TOptionDefinition d = *this;
    d.EmptyValueAllowed = true;
    return d;
  }

  constexpr bool TakesValue() const { return !ValueName.empty(); }
};

// Options a program shows together in its help, under a heading.
struct TOptionGroup {
  std::string_view Heading;
  std::span<const TOptionDefinition> Options;
};

struct TParsedOption {
  std::string_view Long;
  std::string Value;
};

// Options in the order given, and the other arguments (operands) in order.
struct TCommandLine {
  std::vector<TParsedOption> Options;
  std::vector<std::string> Operands;

  bool Has(std::string_view name) const;
};

// Every option of the groups, in order, for ParseCommandLine.
std::vector<TOptionDefinition> OptionsOf(std::span<const TOptionGroup> groups);

// Reads argv[1..argc-1] the conventional way: options may come anywhere, "--" ends them, a lone
// "-" is an operand. Raises EUsageError for an unknown option, an option without its value, a
// value given to an option that takes none, an empty value where none is allowed, and an option
// with a value given twice that is not Repeatable.
TCommandLine ParseCommandLine(int argc, const char* const* argv, std::span<const TOptionDefinition> definitions);

}  // namespace quil
