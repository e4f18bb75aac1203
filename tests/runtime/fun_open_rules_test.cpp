/*
 * Checks that a window name without a registered rule is refused, and that a registered rule is
 * evaluated anew on each Check.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "runtime/fun_open_rules.h"

TEST(FunOpenRules, AnUnregisteredWindowIsRefusedWithOneLogLine) {
  engine::logging::Capture cap;
  EXPECT_FALSE(FunOpenRules::Check("NoSuchRuleView"));
  EXPECT_FALSE(FunOpenRules::Check("NoSuchRuleView"));
  EXPECT_EQ(cap.Count("FunOpenRules: no rule for NoSuchRuleView"), 1u);
  bool open = true;
  FunOpenRules::Set("RuleView", [&open] { return open; });
  EXPECT_TRUE(FunOpenRules::Check("RuleView"));
  open = false;
  EXPECT_FALSE(FunOpenRules::Check("RuleView"));
  // The rule captures a local by reference, so it is removed before the test returns.
  FunOpenRules::Clear("RuleView");
  EXPECT_FALSE(FunOpenRules::Check("RuleView"));
}
