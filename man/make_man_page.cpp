// Writes a program's manual page from a template and the program's own option table, so that
// the page lists exactly the options --help lists.
//   make_man_page quilchart|chart_snapshot TEMPLATE OUTPUT VERSION DATE
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "snapshot/snapshot_options.h"
#include "view/data_file_options.h"
#include "view/program_options.h"

namespace {

using quil::TOptionDefinition;
using quil::TOptionGroup;

// Text as roff prints it: backslashes and hyphens escaped, no line taken for a request.
std::string Roff(std::string_view text) {
  std::string out;
  bool lineStart = true;
  for (char c : text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
    lineStart = c == '\n';
  }
  return out;
}

std::string OptionEntry(const TOptionDefinition& option) {
  std::string entry = ".TP\n";
  if (option.Short) entry += "\\fB\\-" + std::string(1, option.Short) + "\\fR, ";
  entry += "\\fB\\-\\-" + Roff(option.Long) + "\\fR";
  if (option.TakesValue()) entry += " \\fI" + Roff(option.ValueName) + "\\fR";
  return entry + "\n" + Roff(option.Description) + "\n";
}

std::string OptionSections(std::span<const TOptionGroup> groups) {
  std::string out;
  for (const TOptionGroup& group : groups) {
    out += ".SS " + Roff(group.Heading) + "\n";
    for (const TOptionDefinition& option : group.Options) out += OptionEntry(option);
  }
  return out;
}

// The help's paragraphs are wrapped for a terminal; roff fills lines itself.
std::string Paragraphs(std::string_view text) {
  std::string out = Roff(text);
  for (std::size_t at = 0; (at = out.find("\n\n", at)) != std::string::npos; at += 5) out.replace(at, 2, "\n.PP\n");
  return out;
}

void Replace(std::string& text, std::string_view placeholder, const std::string& value) {
  for (std::size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += value.size())
    text.replace(at, placeholder.size(), value);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: make_man_page quilchart|chart_snapshot TEMPLATE OUTPUT VERSION DATE\n";
    return 2;
  }
  const std::string_view program = argv[1];
  if (program != "quilchart" && program != "chart_snapshot") {
    std::cerr << "make_man_page: no option table for " << program << "\n";
    return 2;
  }
  std::ifstream in(argv[2]);
  std::stringstream page;
  page << in.rdbuf();
  if (!in) {
    std::cerr << "make_man_page: cannot read " << argv[2] << "\n";
    return 1;
  }
  std::string text = page.str();
  Replace(text, "@OPTIONS@", OptionSections(program == "quilchart" ? quil::ProgramOptionGroups() : quil::SnapshotOptionGroups()));
  Replace(text, "@DATA_FILES@", Paragraphs(quil::DataFileHelp()));
  Replace(text, "@VERSION@", argv[4]);
  Replace(text, "@DATE@", argv[5]);
  std::ofstream out(argv[3], std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "make_man_page: cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
