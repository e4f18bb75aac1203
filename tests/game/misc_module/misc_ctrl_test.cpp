/*
 * Drives the award-state request and the scene-delivery dialog through the in-game harness: a
 * server message is pushed, a step lets it be handled, and the test then reads the data model, the
 * dialog's nodes or the requests sent. The list of sent requests grows through a test, so checks
 * compare its size or look at its last entry. The harness has already brought a main role in
 * before a test body starts, which accounts for the first award request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/events/welfare_event_type.h"
#include "game/misc_module/misc_ctrl.h"
#include "game/misc_module/misc_data.h"
#include "game/scene/scene.h"
#include "misc.pb.h"
#include "runtime/event_system.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

SCCommonDeliveryInfoBack Offer(int tele_id) {
  SCCommonDeliveryInfoBack msg;
  msg.set_teleid(tele_id);
  return msg;
}

// A null node gives an empty string, so a missing text node shows up as a failed comparison
// instead of a crash.
std::string RichText(engine::RichText* rich) {
  std::string out;
  if (rich)
    for (const auto& s : rich->GetElements()) out += s.text;
  return out;
}

}  // namespace

// Shipped teleports: 1 into scene 1 (where the road role stands), 2 into scene 8, 3 into scene 9.
class MiscTest : public InGameTest {
 protected:
  Alert& alert() { return *MiscCtrl::Instance->GetDeliveryAlert(); }
};

TEST_F(MiscTest, MainRoleArrivalAsksForTheAwardStateOnceEachTime) {
  std::vector<CSGetTimeFreeAwardReq> sent = h.Sent<CSGetTimeFreeAwardReq>();
  ASSERT_EQ(sent.size(), 1u);  // the road's arrival
  EXPECT_EQ(sent[0].type(), 0);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  sent = h.Sent<CSGetTimeFreeAwardReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].type(), 0);
  MiscCtrl::Instance->GetTimeFreeAwardReq(MiscCtrl::kAwardClaimReq);
  EXPECT_EQ(h.Sent<CSGetTimeFreeAwardReq>().back().type(), 1);
}

TEST_F(MiscTest, AwardStateIsZeroUntilItArrivesThenStoredAndAnnounced) {
  EXPECT_EQ(MiscData::Instance->GetTimeFreeAwardRestTime(), 0);
  EXPECT_EQ(MiscData::Instance->GetTimeFreeAwardIndex(), 0);
  int changes = 0;
  // The callback writes to the local counter, so the binding is declared after it and is released
  // before it goes.
  ScopedBinding b(GlobalEventSystem::Bind(WelfareEventType::TIME_FREE_AWARD_DATA_CHANGE, [&] { ++changes; }));
  SCTimeFreeAwardInfoBack msg;
  msg.set_rest_time(1800000300);
  msg.set_award_index(3);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(MiscData::Instance->GetTimeFreeAwardRestTime(), 1800000300);
  EXPECT_EQ(MiscData::Instance->GetTimeFreeAwardIndex(), 3);
  EXPECT_EQ(changes, 1);
}

TEST_F(MiscTest, OffersWithoutATeleportOrSceneOrForTheCurrentSceneShowNothing) {
  ASSERT_EQ(Scene::Instance->GetSceneId(), 1);
  // 0, -4 and 999 match no teleport, while 1 is a real one that leads to the scene the role is
  // already in.
  for (int tele_id : {0, -4, 999, 1}) {
    h.Push(Offer(tele_id));
    h.Step();
    EXPECT_FALSE(alert().IsOpen()) << tele_id;
  }
}

TEST_F(MiscTest, TwoOffersShowOneDialogWithTheSecondSceneAndItsTeleport) {
  h.Push(Offer(2));
  h.Step();
  // The first dialog is still unanswered here. The later offer must replace both its text and the
  // teleport its OK button sends, so 3 goes out and 2 never does.
  h.Push(Offer(3));
  h.Step();
  ASSERT_TRUE(alert().IsOpen());
  EXPECT_EQ(RichText(alert().GetNode<engine::RichText>("rich_alert_content")), "活动已开启，是否前往石墓迷宫？");
  auto* ok = alert().GetNode<engine::Button>("btn_alert_ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->GetTitleText(), "前往");
  EXPECT_EQ(alert().GetNode<engine::Button>("btn_alert_cancel")->GetTitleText(), "取消");
  EXPECT_TRUE(alert().GetNode("layout_nolonger")->IsVisible());

  ASSERT_TRUE(h.Click(ok));
  const std::vector<CSCommonSwitchTransmitScene> sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].tele_id(), 3);
  EXPECT_FALSE(alert().IsOpen());
}

TEST_F(MiscTest, CancelOnlyClosesTheDialog) {
  h.Push(Offer(2));
  h.Step();
  ASSERT_TRUE(h.Click(alert().GetNode("btn_alert_cancel")));
  EXPECT_FALSE(alert().IsOpen());
  EXPECT_TRUE(h.Sent<CSCommonSwitchTransmitScene>().empty());
}
