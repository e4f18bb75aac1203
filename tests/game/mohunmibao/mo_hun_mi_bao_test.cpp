// The boss-coin shop's reminder announcement and the new-server boss-group award state.
#include <gtest/gtest.h>

#include "game/events/mohunmibao_event.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mohunmibao/mo_hun_mi_bao_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "openserviceacitivity.pb.h"
#include "support/in_game_test.h"

namespace {

class MoHunMiBaoTest : public InGameTest {};

TEST_F(MoHunMiBaoTest, SendRemindAnnouncesARaisedRefreshReminderOutsideSimpleMode) {
  ASSERT_TRUE(MoHunMiBaoCtrl::Instance && MainuiCtrl::Instance);
  std::vector<int> fired;
  // fired is declared before b and so outlives it, which the lambda needs because it captures the
  // vector by reference.
  ScopedBinding b(GlobalEventSystem::Bind(MoHunMiBaoEvent::MoHunMiBaoRimind, [&](int v) { fired.push_back(v); }));
  struct Case {
    int refresh;
    bool simple;
    std::size_t fired;
  };
  // The last two rows differ only in the mode, so a silent second row is down to simple mode and
  // not to the reminder value.
  const Case cases[] = {{0, false, 0}, {1, true, 0}, {1, false, 1}};
  for (const Case& c : cases) {
    fired.clear();
    MoHunMiBaoCtrl::Instance->MoHunMiBaoRemind[0] = c.refresh;
    MainuiCtrl::Instance->SetSimpleModel(c.simple);
    MoHunMiBaoCtrl::Instance->SendRemind();
    EXPECT_EQ(fired.size(), c.fired) << c.refresh << c.simple;
  }
  // Each round clears the vector, so this check of the event's argument works only while the case
  // that fires stays last.
  EXPECT_EQ(fired, std::vector<int>{1});
}

TEST_F(MoHunMiBaoTest, ABossGroupAwardWaitsForEveryKillAndAnUnfetchedReward) {
  ASSERT_TRUE(OpenServiceAcitivityData::Instance);
  OpenServiceAcitivityData& data = *OpenServiceAcitivityData::Instance;
  EXPECT_FALSE(data.GetXQTeHuiPageAwardState(1));
  // Both groups of the table (four bosses each) killed out; the second group's reward fetched.
  auto push = [this](std::uint32_t first_mask) {
    SCGetBossMsg msg;
    BossGroupInfo* a = msg.add_boss_group();
    a->set_group_index(1);
    // The mark holds one bit per boss: 0xF sets all four, 0x7 leaves the fourth clear. Group 1
    // gets no fetch mark, so its kills alone decide the result.
    a->set_mark(first_mask);
    BossGroupInfo* b = msg.add_boss_group();
    b->set_group_index(2);
    b->set_mark(0xF);
    b->set_get_mark(2);
    h.Push(msg);
    h.Step();
  };
  push(0xF);
  EXPECT_TRUE(data.GetXQTeHuiPageAwardState(1));
  EXPECT_FALSE(data.GetXQTeHuiPageAwardState(2));
  // The message has no group 3, and a missing group gives no award.
  EXPECT_FALSE(data.GetXQTeHuiPageAwardState(3));
  push(0x7);  // the fourth boss of group 1 alive again
  EXPECT_FALSE(data.GetXQTeHuiPageAwardState(1));
}

}  // namespace
