// The programs' command lines, read without any toolkit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/command_line.h"
#include "view/option_help.h"
#include "view/program_options.h"

namespace quil::testing {
namespace {

// Builds an argv with "program" in slot 0; the pointers point into the strings of args, so args
// must outlive the result.
std::vector<const char*> Argv(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"program"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  return argv;
}

// Parses a whole program command line through the same Argv, as the program's own options.
TProgramOptions Program(const std::vector<std::string>& args) {
  const auto argv = Argv(args);
  return ParseProgramOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, OptionsAndOperandsInEveryConventionalSpelling) {
  // "flag" takes no value; "value" takes one, shown as V.
  constexpr TOptionDefinition definitions[] = {TOptionDefinition("flag", 'f'),
                                               TOptionDefinition("value", 'v').Takes("V")};
  struct TCase {
    std::vector<std::string> Args;
    std::vector<std::string> Values;  // of --value, in order
    std::vector<std::string> Operands;
    bool Flag;
  };
  // Each case traces a rule: "--value=x=y" splits at the first '=' only; after "-v" the next word
  // is its value even if it starts with a dash, as "-3" does; a lone "-" is an operand; "--" ends
  // the options, so "--flag" and "-v" after it are operands.
  for (const TCase& c : std::vector<TCase>{
           {{"a", "--value", "1", "b"}, {"1"}, {"a", "b"}, false},
           {{"--value=x=y", "-f"}, {"x=y"}, {}, true},
           {{"-v", "-3", "--flag", "-"}, {"-3"}, {"-"}, true},
           {{"--value=1", "--", "--flag", "-v"}, {"1"}, {"--flag", "-v"}, false},
       }) {
    const auto argv = Argv(c.Args);
    const TCommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), definitions);
    std::vector<std::string> values;
    for (const TParsedOption& o : line.Options)
      if (o.Long == "value") values.push_back(o.Value);
    EXPECT_EQ(values, c.Values);
    EXPECT_EQ(line.Operands, c.Operands);
    EXPECT_EQ(line.Has("flag"), c.Flag);
  }
}

TEST(CommandLine, WhatItDoesNotAcceptIsAUsageError) {
  constexpr TOptionDefinition definitions[] = {TOptionDefinition("flag", 'f'),
                                               TOptionDefinition("value", 'v').Takes("V")};
  // Refused in turn: an unknown long or short option, bundled short options, a value missing at
  // the end, a value given to a flag, a shortened name, an empty value in both spellings, and
  // "--value" given twice.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--nope"}, {"-x"}, {"-fv"}, {"--value"}, {"a", "-v"}, {"--flag=1"}, {"--fla"}, {"--value="}, {"-v", ""},
           {"--value", "a", "-v", "b"}}) {
    const auto argv = Argv(args);
    // args[0] names the failing case in the test output.
    EXPECT_THROW(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), definitions), EUsageError) << args[0];
  }
}

TEST(CommandLine, EmptyAndRepeatedValuesOnlyWhereTheOptionAllowsThem) {
  // MayBeEmpty lifts the rule against empty values and MayRepeat the rule against repeats; "data"
  // has neither, so it keeps both rules.
  constexpr TOptionDefinition definitions[] = {
      TOptionDefinition("title").Takes("TEXT").MayBeEmpty(),
      TOptionDefinition("level").Takes("Z").MayRepeat(),
      TOptionDefinition("data").Takes("FILE"),
  };
  const auto parse = [&](const std::vector<std::string>& args) {
    const auto argv = Argv(args);
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), definitions);
  };
  EXPECT_EQ(parse({"--title", ""}).Options.at(0).Value, "");
  EXPECT_EQ(parse({"--level=1", "--level", "2"}).Options.size(), 2u);
  const struct {
    std::vector<std::string> Args;
    std::string Says;
  } refused[] = {
      {{"--data", ""}, "option --data needs a value that is not empty"},
      {{"--data="}, "option --data needs a value that is not empty"},
      {{"--data", "a", "--data=b"}, "option --data is given more than once"},
      {{"--title", "a", "--title", "b"}, "option --title is given more than once"},
  };
  for (const auto& c : refused) {
    try {
      parse(c.Args);
      ADD_FAILURE() << c.Says;
    } catch (const EUsageError& e) {
      // The whole message is compared, so changing its wording breaks this test.
      EXPECT_EQ(e.what(), c.Says);
    }
  }
}

TEST(OptionHelp, ListsEveryOptionOfItsTableWrappedBesideItsSynopsis) {
  constexpr TOptionDefinition definitions[] = {
      TOptionDefinition("data", 'd').Takes("FILE").Says("show the surface in FILE"),
      TOptionDefinition("a-rather-long-option-name").Takes("VALUE").Says("a description"),
      TOptionDefinition("wordy").Says(
          "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen"),
  };
  const TOptionGroup groups[] = {{"Things", definitions}};
  // Synopses are padded so descriptions start at column 27; an option without a short letter gets
  // six spaces in place of "-d, "; a synopsis too long for that column puts its description on the
  // next line. The wrapped line stops at "ten" (75 characters), because adding " eleven" would
  // make it 82.
  EXPECT_EQ(FormatOptionHelp(groups),
            "Things:\n"
            "  -d, --data FILE          show the surface in FILE\n"
            "      --a-rather-long-option-name VALUE\n"
            "                           a description\n"
            "      --wordy              one two three four five six seven eight nine ten\n"
            "                           eleven twelve thirteen fourteen fifteen\n");
}

TEST(OptionHelp, BothProgramsDescribeEveryOptionTheyRead) {
  // For each option in the groups, its description must not be empty and its synopsis must appear
  // in the program's help text.
  for (const std::span<const TOptionGroup> groups : {ProgramOptionGroups()}) {
    const std::string help = ProgramHelp();
    for (const TOptionDefinition& d : OptionsOf(groups)) {
      EXPECT_FALSE(d.Description.empty()) << d.Long;
      EXPECT_NE(help.find(OptionSynopsis(d)), std::string::npos) << d.Long;
    }
  }
}

TEST(ProgramOptions, ADataFileByOperandOrOption) {
  // With no operand and no --data, the data file stays empty.
  EXPECT_EQ(Program({}).Data.File, "");
  EXPECT_EQ(Program({"hills.csv"}).Data.File, "hills.csv");
  EXPECT_EQ(Program({"--data", "hills.csv"}).Data.File, "hills.csv");
  // --matrix names the data file and also sets the matrix form of reading it.
  const TProgramOptions both = Program({"--form", "f.form", "--matrix", "m.txt"});
  EXPECT_EQ(both.FormFile, "f.form");
  EXPECT_EQ(both.Data.File, "m.txt");
  EXPECT_EQ(both.Data.Read.Form, TDataForm::Matrix);
  EXPECT_FALSE(both.Watch);
  EXPECT_TRUE(Program({"--watch", "m.txt"}).Watch);
  // Help and version win over anything else on the line, even what would be an error.
  EXPECT_TRUE(Program({"a", "b", "--help"}).Help);
  EXPECT_TRUE(Program({"-V", "--points", "--matrix"}).Version);
  // Refused: two data files in any spelling, both --points and --matrix, --form without or with an
  // empty value, --display, an empty or repeated --data, a rotation of 400, and --watch with no
  // data file, even when a form file is given.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"a", "b"}, {"--data", "a", "b"}, {"--points", "--matrix", "a"}, {"--form"}, {"--display", ":1"},
           {"--data", ""}, {"--data="}, {"--form", ""}, {"--data", "a", "--data", "b"}, {"--rotation", "400"},
           {"--watch"}, {"--watch", "--form", "f.form"}})
    EXPECT_THROW(Program(args), EUsageError) << args[0];
}

}  // namespace
}  // namespace quil::testing
