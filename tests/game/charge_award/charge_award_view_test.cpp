// The older single-page charge-award window, which no controller creates, on a host: the page of
// the welfare window's charge-day tab without the super-VIP adverts and the daily limit, every
// charge-day award listed, and a pay button that leaves the window open.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "charge_award.pb.h"
#include "game/charge_award/charge_award_view.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "role.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {
using nlohmann::json;

// Exercises the older window directly: SetUp makes the view, and the tests set the counters, open
// it and step before they read its page. Page hands out a ChargeAwardPageTwo by reference, so its
// lists and sub-pages are checked with the same calls as in the welfare window. Shown reads
// through view without a null test and relies on SetUp having run.
class ChargeAwardViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    view = MakeView<ChargeAwardView>();
  }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  void Counters(std::int64_t today, int days) {
    SCRoleChargeInfo msg;
    msg.set_charge_gold_today(today);
    msg.set_charge_day(days);
    Push(msg);
  }
  bool Shown(const char* name) const {
    engine::Node* n = view->GetNode(name);
    return n && n->IsVisibleInTree();
  }
  ViewPtr<ChargeAwardView> view;
};

TEST_F(ChargeAwardViewTest, OpeningShowsTheCumulativeListAndSubIndexOneEveryChargeDayAward) {
  // With no charged days a list cut by progress would be at its shortest, so the five rows
  // expected below show that nothing is cut.
  Counters(0, 0);
  view->Open();
  h.Step(3);
  ASSERT_TRUE(view->IsOpen());
  ChargeAwardPageTwo& page = view->Page();
  EXPECT_EQ(page.GetPageIndex(), 2);
  EXPECT_TRUE(Shown("chargeItemPane"));
  EXPECT_EQ(view->title_path, "res/xui/charge_award/wnd_title2.png");
  // Opening landed on the cumulative list; the flush with sub_index 1 is what moves the page to
  // the charge days.
  view->Flush(0, "sub_index", json::array({1}));
  h.Step();
  ASSERT_EQ(page.GetPageIndex(), 1);
  ASSERT_NE(page.GetDayList(), nullptr);
  EXPECT_EQ(page.GetDayList()->GetCount(), 5) << "7 to 60 days, no cut at 31";
  EXPECT_TRUE(Shown("tianPic"));
  EXPECT_EQ(page.GetLimitBar(), nullptr) << "no daily limit";
  SCChargeAwardData claimed;
  ChargeAwardRecord* r = claimed.add_charge_data();
  r->set_index(1);
  r->set_is_reward(1);
  Push(claimed);
  EXPECT_EQ(page.GetDayList()->GetCurSelectIndex(), 2) << "a claim answer moves to the next unclaimed award";
}

TEST_F(ChargeAwardViewTest, NoAdvertsAndThePayButtonLeavesTheWindowOpen) {
  ScopedNamedTable svip("SuperVipConfig");
  // Both thresholds are low, and day 5 with 100000 diamonds passes them, so the missing advert
  // cannot be put down to an unmet condition.
  svip.Set(std::make_shared<const json>(
      json{{"nofifyCond", {{"openServerDayRange", {1, 999}}}}, {"totalRealDiamond", 100}}));
  OtherData::Instance->open_server_day = 5;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 100000);
  // Raising the lifetime total can pop the pet's advert, which is closed before this window opens.
  ViewManager::Instance->Close(ViewName::GiftBagAdverts);
  Counters(100, 0);
  view->Open();
  h.Step(3);
  ASSERT_TRUE(view->IsOpen());
  EXPECT_EQ(view->Page().GetPageIndex(), 2);
  EXPECT_TRUE(Shown("layout_adverts_reward_1")) << "the daily gift stays where the layout puts it";
  // The node must be absent altogether, not just hidden.
  EXPECT_EQ(view->GetNode("layout_adverts_reward_2"), nullptr);
  ASSERT_TRUE(Shown("payBtn")) << "100 diamonds today, short of the daily gift";
  ASSERT_TRUE(h.Click(view->GetNode("payBtn")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  EXPECT_TRUE(view->IsOpen());
}

}  // namespace
