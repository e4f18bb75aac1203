#include <gtest/gtest.h>

#include "engine/log_testing.h"

// A test program runs many cases in one process: each case starts with the process-wide
// "logged once" memory empty, as it would in a process of its own.
namespace {
class FreshCase : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { engine::logging::ForgetFirstTimes(); }
};

const bool registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshCase);
  return true;
}();
}  // namespace
