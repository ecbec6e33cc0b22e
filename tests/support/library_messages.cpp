#include <gtest/gtest.h>

#include "core/messages.h"

namespace {

// The library's texts are filled by its start-up; every test starts with them in place, as the
// program does, even after an earlier test in the same process shut the library down (which
// empties them).
class MessagesListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { quil::InitializeMessages(); }
  void OnTestProgramEnd(const ::testing::UnitTest&) override { quil::FinalizeMessages(); }
};

class MessagesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ::testing::UnitTest::GetInstance()->listeners().Append(new MessagesListener);
  }
};

const auto* const kMessages = ::testing::AddGlobalTestEnvironment(new MessagesEnvironment);

}  // namespace
