// Stored window files met with hostile input: what is not a regular form file is refused at once
// with a message naming the file and the reason, and saving never replaces anything but a
// regular file nor follows a link planted beside the target.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "support/hang_guard.h"
#include "view/form_file.h"
#include "view/library_startup.h"
#include "view/main_form.h"

namespace quil {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class FormFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quil-form-file-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string MessageOfLoading(const fs::path& path) {
    try {
      LoadFormFile(path.string());
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(read)";
  }
  std::string MessageOfSaving(const fs::path& path) {
    try {
      SaveFormFile(*form_, path.string());
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(saved)";
  }
  // The folder's entries other than the given ones.
  std::vector<std::string> Others(std::initializer_list<std::string> known) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (std::find(known.begin(), known.end(), name) == known.end()) names.push_back(name);
    }
    return names;
  }

  TLibraryStartup library_;
  std::unique_ptr<TForm> form_ = CreateMainForm();
  fs::path dir_;
  testing::THangGuard guard_;
};

// Each is refused before a byte is read: /dev/zero would grow without end, a FIFO would wait for
// a writer for ever, and the 1 GB sparse file would cost a gigabyte of memory first.
TEST_F(FormFile, WhatIsNotARegularFileOfAFormsSizeIsRefusedAtOnceNamingTheFileAndWhy) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/urandom", dir_ / "random");
  fs::create_directory(dir_ / "folder");
  {
    std::ofstream huge(dir_ / "huge.form", std::ios::binary);
    huge.seekp(1000000000 - 1);
    huge.put('\0');
  }
  const std::string limit = std::to_string(kMaxFormFileSize);
  const struct {
    fs::path Path;
    std::string Message;
  } cases[] = {
      {"/dev/zero", "Cannot read form file /dev/zero: not a regular file"},
      {dir_ / "fifo", "Cannot read form file " + (dir_ / "fifo").string() + ": not a regular file"},
      {dir_ / "random", "Cannot read form file " + (dir_ / "random").string() + ": not a regular file"},
      {dir_ / "folder", "Cannot read form file " + (dir_ / "folder").string() + ": Is a directory"},
      {dir_ / "huge.form", "Cannot read form file " + (dir_ / "huge.form").string() + ": larger than " + limit + " bytes"},
      {dir_ / "missing.form", "Cannot open form file " + (dir_ / "missing.form").string() + ": No such file or directory"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageOfLoading(c.Path), c.Message);
}

TEST_F(FormFile, AFormThatDoesNotReadIsReportedWithTheFilesName) {
  const std::vector<uint8_t> bytes = WriteFormDescription(*form_);
  Write(dir_ / "cut.form", std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)));
  const std::string message = MessageOfLoading(dir_ / "cut.form");
  EXPECT_EQ(message.rfind("Form file " + (dir_ / "cut.form").string() + ": ", 0), 0u) << message;
  EXPECT_NE(message.find("Stream read error"), std::string::npos) << message;
  Write(dir_ / "text.form", "not a form");
  EXPECT_EQ(MessageOfLoading(dir_ / "text.form"), "Form file " + (dir_ / "text.form").string() + ": Invalid stream format");
}

TEST_F(FormFile, SavingReplacesARegularFileWholeAndReadsBack) {
  const fs::path target = dir_ / "saved.form";
  Write(target, "an older file");
  ASSERT_EQ(MessageOfSaving(target), "(saved)");
  const std::vector<uint8_t> bytes = WriteFormDescription(*form_);
  EXPECT_EQ(Content(target), std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(Others({"saved.form"}).empty()) << "no temporary file is left";
  EXPECT_NE(LoadFormFile(target.string()), nullptr);
}

// A FIFO stands for any device node: the save must not put a regular file in its place.
TEST_F(FormFile, SavingRefusesAnythingButARegularFileAndLeavesItAsItWas) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink(dir_ / "fifo", dir_ / "link-to-fifo");
  fs::create_directory(dir_ / "folder");
  const struct {
    std::string Name;
    std::string Reason;
  } cases[] = {{"fifo", "not a regular file"}, {"link-to-fifo", "not a regular file"}, {"folder", "Is a directory"}};
  for (const auto& c : cases) {
    EXPECT_EQ(MessageOfSaving(dir_ / c.Name), "Cannot write form file " + (dir_ / c.Name).string() + ": " + c.Reason);
    EXPECT_THROW(CheckFormFileWritable((dir_ / c.Name).string()), EQuilError) << c.Name;
  }
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link-to-fifo"));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_TRUE(Others({"fifo", "link-to-fifo", "folder"}).empty()) << "no temporary file is left";
  EXPECT_EQ(MessageOfSaving(dir_ / "none" / "saved.form"),
            "Cannot write form file " + (dir_ / "none" / "saved.form").string() + ": No such file or directory");
}

// Someone sharing the folder plants links where a save might put its temporary file: the save
// must not write through them.
TEST_F(FormFile, SavingFollowsNoLinkPlantedBesideTheTarget) {
  const fs::path victim = dir_ / "victim";
  Write(victim, "precious");
  for (const char* planted : {"saved.form.part", ".saved.form.part", ".saved.form.tmp", "saved.form~"})
    fs::create_symlink(victim, dir_ / planted);
  ASSERT_EQ(MessageOfSaving(dir_ / "saved.form"), "(saved)");
  EXPECT_EQ(Content(victim), "precious");
  EXPECT_FALSE(fs::is_symlink(dir_ / "saved.form"));
  EXPECT_NE(LoadFormFile((dir_ / "saved.form").string()), nullptr);
}

}  // namespace
}  // namespace quil
