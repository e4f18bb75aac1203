// The one-yuan and ten-yuan gifts on the in-game client: requests, the entry rule, the red dot,
// the ten-yuan operation.
#include <gtest/gtest.h>

#include <vector>

#include "core/login_event_type.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/one_yuan_gift/one_yuan_gift_ctrl.h"
#include "game/one_yuan_gift/one_yuan_gift_data.h"
#include "game/one_yuan_gift/ten_yuan_gift_view.h"
#include "game/other/other_data.h"
#include "one_yuan_gift.pb.h"
#include "role.pb.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"

namespace {

class OneYuanGiftTest : public InGameTest {
 protected:
  void TearDown() override {
    Globals().IS_ON_CROSSSERVER = false;
    InGameTest::TearDown();
  }
  OneYuanGiftData& Data() { return *OneYuanGiftData::Instance; }
  OneYuanGiftCtrl& Ctrl() { return *OneYuanGiftCtrl::Instance; }
  void PushBags(int buy, std::vector<int> states) {
    SCOneYuanGiftDataBack msg;
    msg.set_buy_state(buy);
    for (int s : states) msg.add_giftbag_data_list(s);
    h.Push(msg);
    h.Step();
  }
  void Level(std::int64_t level) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(OBJ_ATTR::CREATURE_LEVEL);
    a->set_value(level);
    h.Push(msg);
    h.Step();
  }
  std::vector<CSOneYuanGiftOpReq> Ops() { return h.Sent<CSOneYuanGiftOpReq>(); }
};

TEST_F(OneYuanGiftTest, ItAsksForTheStateAtLoginAndEachDay) {
  ASSERT_EQ(Ops().size(), 1u);
  EXPECT_EQ(Ops()[0].op_type(), 0);
  EXPECT_EQ(Ops()[0].giftbag_idx(), 0);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(Ops().size(), 1u);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(Ops().size(), 2u);
  Ctrl().SendOneYuanGiftOpReq(1, 2);
  ASSERT_EQ(Ops().size(), 3u);
  EXPECT_EQ(Ops()[2].op_type(), 1);
  EXPECT_EQ(Ops()[2].giftbag_idx(), 2);

  EXPECT_EQ(Data().GetOneYuanGiftBuyState(), 0);
  EXPECT_TRUE(Data().GetOneYuanGiftData().empty());
  EXPECT_EQ(Ctrl().CheckOneYuanGiftRemind(), 0);
  OtherData::Instance->open_server_day = 9;
  Level(99);
  EXPECT_FALSE(Data().IsShowOneYuanGiftIcon()) << "not before the first answer";
  int heard = 0;
  auto handle = GlobalEventSystem::Bind(WelfareEventType::ONE_YUAN_GIFT_CHANGE, [&] {
    EXPECT_EQ(Data().GetOneYuanGiftData(), (std::vector<int>{2, 1, 0})) << "stored before it is announced";
    ++heard;
  });
  PushBags(1, {2, 1, 0});
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Data().GetOneYuanGiftBuyState(), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::OneYuanGift), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::OneYuanGiftView), 1);
}

TEST_F(OneYuanGiftTest, TheIconNeedsDayLevelNoCrossServerAndNoClaimedBag) {
  const OneYuanGiftConfig& cfg = GetOneYuanGiftConfig();
  ASSERT_EQ(cfg.openDay, 2);
  ASSERT_EQ(cfg.level, 60);
  struct Case {
    int day;
    int level;
    bool cross;
    std::vector<int> bags;
    bool shown;
    int dot;
  };
  const std::vector<Case> cases = {
      {2, 60, false, {}, true, 0},      {1, 60, false, {}, false, 0},        {2, 59, false, {}, false, 0},
      {2, 60, true, {1, 0}, false, 1},  {2, 60, false, {1, 0}, true, 1},     {2, 60, false, {2, 0}, false, 0},
      {2, 60, false, {2, 1}, false, 1}, {9, 99, false, {0, 2, 0}, false, 0},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    OtherData::Instance->open_server_day = c.day;
    Level(c.level);
    Globals().IS_ON_CROSSSERVER = c.cross;
    PushBags(1, c.bags);
    EXPECT_EQ(Data().IsShowOneYuanGiftIcon(), c.shown) << "case " << i;
    EXPECT_EQ(Ctrl().CheckOneYuanGiftRemind(), c.dot) << "case " << i;
  }
}

TEST_F(OneYuanGiftTest, TheTenYuanOperationSendsAndChangesNothing) {
  PushBags(1, {1, 0});
  Ctrl().SendTenYuanGiftOpReq(2);
  const std::vector<CSTenYuanGiftOpReq> sent = h.Sent<CSTenYuanGiftOpReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].op_type(), 2);
  EXPECT_EQ(Data().GetTenYuanGiftBuyState(), 0);
  EXPECT_EQ(Data().GetOneYuanGiftData(), (std::vector<int>{1, 0}));
  EXPECT_EQ(Data().GetOneYuanGiftBuyState(), 1);
  EXPECT_TRUE(Ctrl().GetTenYuanView());
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::TenYuanGiftView),
            static_cast<XuiBaseView*>(Ctrl().GetTenYuanView()));
}

}  // namespace
