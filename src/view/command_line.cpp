/*
 * Reads argv against a table of option definitions into parsed options and operands, each kept in
 * order. ParseCommandLine walks the arguments once; Identify maps each option-shaped argument to
 * its definition by long or short name and splits off any text after "="; an option that takes a
 * value gets that text or the next argument, and CheckValue rejects an empty or repeated value
 * before the option is stored. Every error is an EUsageError that names the option in its long
 * form.
 */
#include "view/command_line.h"

#include <algorithm>

namespace quil {

namespace {

// A linear search; if two entries share a name, the first wins.
const TOptionDefinition* FindLong(std::span<const TOptionDefinition> definitions, std::string_view name) {
  const auto it =
      std::find_if(definitions.begin(), definitions.end(), [&](const TOptionDefinition& d) { return d.Long == name; });
  return it == definitions.end() ? nullptr : &*it;
}

// Called only with the second character of a two-character argument, which is never 0, so entries
// without a short name never match.
const TOptionDefinition* FindShort(std::span<const TOptionDefinition> definitions, char name) {
  const auto it =
      std::find_if(definitions.begin(), definitions.end(), [&](const TOptionDefinition& d) { return d.Short == name; });
  return it == definitions.end() ? nullptr : &*it;
}

std::string Named(const TOptionDefinition& definition) { return "--" + std::string(definition.Long); }

// What an argument that starts with "-" names, and the value written after "=", if any.
struct TOptionArgument {
  const TOptionDefinition* Definition = nullptr;
  std::string_view InlineValue;
  bool HasInlineValue = false;
};

// Splits at the first "=", so "--title=a=b" gives the value "a=b"; a single dash is recognised
// only in exactly two characters, so "-dx" is an unknown option.
TOptionArgument Identify(std::string_view arg, std::span<const TOptionDefinition> definitions) {
  TOptionArgument found;
  if (arg.starts_with("--")) {
    std::string_view name = arg.substr(2);
    const std::size_t equals = name.find('=');
    if (equals != std::string_view::npos) {
      found.InlineValue = name.substr(equals + 1);
      found.HasInlineValue = true;
      name = name.substr(0, equals);
    }
    found.Definition = FindLong(definitions, name);
  } else if (arg.size() == 2) {
    found.Definition = FindShort(definitions, arg[1]);
  }
  if (!found.Definition) throw EUsageError("unknown option " + std::string(arg));
  return found;
}

// Runs before the option is appended, so Has sees only earlier occurrences; only options that take
// a value reach it.
void CheckValue(const TOptionDefinition& definition, const TParsedOption& option, const TCommandLine& line) {
  if (option.Value.empty() && !definition.EmptyValueAllowed)
    throw EUsageError("option " + Named(definition) + " needs a value that is not empty");
  if (!definition.Repeatable && line.Has(definition.Long))
    throw EUsageError("option " + Named(definition) + " is given more than once");
}

}  // namespace

bool TCommandLine::Has(std::string_view name) const {
  return std::any_of(Options.begin(), Options.end(), [&](const TParsedOption& o) { return o.Long == name; });
}

std::vector<TOptionDefinition> OptionsOf(std::span<const TOptionGroup> groups) {
  std::vector<TOptionDefinition> all;
  for (const TOptionGroup& group : groups) all.insert(all.end(), group.Options.begin(), group.Options.end());
  return all;
}

TCommandLine ParseCommandLine(int argc, const char* const* argv, std::span<const TOptionDefinition> definitions) {
  TCommandLine line;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An empty argument, a lone "-", anything not starting with "-", and every argument after "--"
    // are operands.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      line.Operands.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const TOptionArgument found = Identify(arg, definitions);
    const TOptionDefinition& definition = *found.Definition;
    // Long refers to the definition's text, not to argv.
    TParsedOption option{definition.Long, {}};
    if (definition.TakesValue()) {
      if (found.HasInlineValue) {
        option.Value = found.InlineValue;
      } else if (i + 1 < argc) {
        // The next argument is taken even when it starts with "-": "--output -x" gives the value
        // "-x".
        option.Value = argv[++i];
      } else {
        throw EUsageError("option " + Named(definition) + " needs a value");
      }
      CheckValue(definition, option, line);
    } else if (found.HasInlineValue) {
      throw EUsageError("option " + Named(definition) + " takes no value");
    }
    line.Options.push_back(std::move(option));
  }
  return line;
}

}  // namespace quil
