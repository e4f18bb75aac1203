// The level red packets on the in-game client: the login-only request, the model, the red dot,
// the HUD entry rule and the claim request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "engine/platform/utf8.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/level_red_bag/level_red_bag_ctrl.h"
#include "game/level_red_bag/level_red_bag_data.h"
#include "level_red_bag.pb.h"
#include "support/in_game_test.h"

namespace {

SCLevelRedBagDataBack Packets(std::vector<int> states, int amount,
                              std::vector<std::pair<std::string, int>> records = {}) {
  SCLevelRedBagDataBack msg;
  for (int s : states) msg.add_level_red_bag_data_list(s);
  for (const auto& [name, id] : records) {
    LevelRedBagClaim* r = msg.add_record_data_list();
    r->set_name(name);
    r->set_award_id(id);
  }
  msg.set_already_get_rmb_num(amount);
  return msg;
}

class LevelRedBagTest : public InGameTest {
 protected:
  LevelRedBagData& Data() { return *LevelRedBagData::Instance; }
  LevelRedBagCtrl& Ctrl() { return *LevelRedBagCtrl::Instance; }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  std::size_t Requests() { return h.Sent<CSLevelRedBagDataReq>().size(); }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::LevelRedBag); }
};

TEST_F(LevelRedBagTest, ItAsksOnceAfterLoginAndNeverAtADayChange) {
  EXPECT_EQ(Requests(), 1u);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  EXPECT_EQ(Requests(), 1u);
  EXPECT_TRUE(Data().GetLevelRedBagData().empty());
  EXPECT_TRUE(Data().GetLevelRedRecordData().empty());
  EXPECT_EQ(Data().GetAlreadyGetRmbNum(), 0);
  EXPECT_EQ(Dot(), 0);
  EXPECT_FALSE(Data().IsShowLevelRedBagIcon());

  Ctrl().LevelRedBagGetRewardReq(3);
  ASSERT_EQ(h.Sent<CSLevelRedBagGetAwardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSLevelRedBagGetAwardReq>()[0].award_idx(), 3);
}

TEST_F(LevelRedBagTest, StatesLightTheDotAndTheIconWhileAPacketIsLeft) {
  struct Case {
    std::vector<int> states;
    int dot;
    bool icon;
  };
  for (const Case& c : {Case{{2, 2, 1, 0}, 1, true}, Case{{1, 1, 1}, 1, true}, Case{{2, 0}, 0, true},
                        Case{{2, 2, 2, 2}, 0, false}, Case{{}, 0, false}}) {
    int heard = 0;
    auto handle = GlobalEventSystem::Bind(WelfareEventType::LEVEL_RED_BAG_DATA_CHANGE, [&] {
      EXPECT_EQ(Data().GetLevelRedBagData(), c.states) << "stored before it is announced";
      ++heard;
    });
    Push(Packets(c.states, 15));
    GlobalEventSystem::UnBind(handle);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Dot(), c.dot) << c.states.size();
    EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::LevelRedBag), c.dot);
    EXPECT_EQ(Data().IsShowLevelRedBagIcon(), c.icon) << c.states.size();
  }
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view, std::optional<int>) {
    return ViewManager::FunOpenAnswer{false, ""};
  });
  Push(Packets({1}, 15));
  EXPECT_FALSE(Data().IsShowLevelRedBagIcon()) << "the window may not show";
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

TEST_F(LevelRedBagTest, RecordsAreAppendedAndNamesMadeValidText) {
  Push(Packets({1, 0}, 5, {{"甲", 101}, {"乙", 102}}));
  Push(Packets({2, 1}, 15, {{"丙", 103}, {std::string("\xff\xfe丁"), 104}}));
  const std::vector<LevelRedBagRecord>& records = Data().GetLevelRedRecordData();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].name, "甲");
  EXPECT_EQ(records[0].award_id, 101);
  EXPECT_EQ(records[2].name, "丙");
  EXPECT_NE(records[3].name.find("丁"), std::string::npos);
  EXPECT_TRUE(engine::utf8::IsValid(records[3].name));
  EXPECT_EQ(Data().GetLevelRedBagData(), (std::vector<int>{2, 1}));
  EXPECT_EQ(Data().GetAlreadyGetRmbNum(), 15);
}

TEST_F(LevelRedBagTest, TheTableListsFourPacketsByLevel) {
  const std::vector<LevelRedPackRow>& rows = GetLevelRedPackConfig();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].level, 50);
  EXPECT_EQ(rows[0].awardMoney, 5);
  EXPECT_EQ(rows[3].level, 200);
  EXPECT_EQ(rows[3].awardMoney, 30);
}

}  // namespace
