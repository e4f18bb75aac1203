/*
 * Reads the running texts back as sorted plain values, and starts each test with a main role in
 * the scene and no text in flight.
 */
#include "fight_fixture.h"

#include <algorithm>

namespace fight_test {

std::vector<Shown> ShownTexts() {
  std::vector<Shown> out;
  for (FightText* t : FightTextMgr::Running()) out.push_back({t->GetValue(), t->GetAtkType(), t->GetHitMe()});
  std::sort(out.begin(), out.end(), [](const Shown& a, const Shown& b) {
    return a.value != b.value ? a.value < b.value : a.atk_type < b.atk_type;
  });
  return out;
}

void FightTest::SetUp() {
  InGameTest::SetUp();
  // A fatal failure in the base only leaves the base, so this stops before Scene is used.
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Scene::Instance && Scene::Instance->GetMainRole());
  ASSERT_EQ(me().GetObjId(), kMainRoleId);
  FinishTexts();
}

}  // namespace fight_test
