// The daily competition's model on the in-game client: its defaults, its requests, the two
// answers and the red dot.
#include <gtest/gtest.h>

#include <string>

#include "core/login_event_type.h"
#include "daily_compare.pb.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/daily_compare/daily_compare_ctrl.h"
#include "game/daily_compare/daily_compare_data.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "support/in_game_test.h"

namespace {

class DailyCompareTest : public InGameTest {
 protected:
  DailyCompareData& Data() { return *DailyCompareData::Instance; }
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step();
  }
  static SCDailyCompareDataBack Full() {
    SCDailyCompareDataBack msg;
    msg.set_compareid(2);
    msg.set_giftbag_state(0);
    msg.set_discount_gift_buy_num(1);
    msg.set_my_rank(3);
    msg.set_my_score(880);
    for (int r : {2, 1}) {
      DailyCompareRankItem* e = msg.add_rank_list();
      e->set_rank(r);
      e->set_role_name(r == 1 ? std::string("王\xff", 4) : "甲");
    }
    return msg;
  }
};

TEST_F(DailyCompareTest, BeforeAnyAnswerTheModelShowsCompetitionOneUnrankedWithTheEffectOn) {
  EXPECT_EQ(Data().GetDailyCompareId(), 1);
  EXPECT_EQ(Data().GetMyRankData(), (std::pair<int, std::int64_t>{0, 0}));
  EXPECT_TRUE(Data().GetDailyCompareRankList().empty());
  EXPECT_EQ(Data().isShowBtnEff, 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DailyCompare), 0);
}

TEST_F(DailyCompareTest, ItAsksAtTheFirstRoleInformationAndEachDay) {
  EXPECT_EQ(h.Sent<CSDailyCompareDataReq>().size(), 1u);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(h.Sent<CSDailyCompareDataReq>().size(), 1u);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(h.Sent<CSDailyCompareDataReq>().size(), 2u);
  DailyCompareCtrl::Instance->DailyCompareGetAwardReq(2);
  ASSERT_EQ(h.Sent<CSDailyCompareGetAwardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSDailyCompareGetAwardReq>()[0].giftbag_type(), 2);
}

TEST_F(DailyCompareTest, TheStateIsStoredBeforeItsEventAndAnAwardResultChangesTheTwoGiftFieldsOnly) {
  int heard_id = -1;
  auto handle = GlobalEventSystem::Bind(WelfareEventType::DAILY_COMPARE_DATA_CHANGE,
                                        [&] { heard_id = Data().GetDailyCompareId(); });
  Push(Full());
  EXPECT_EQ(heard_id, 2);
  ASSERT_EQ(Data().GetDailyCompareRankList().size(), 2u);
  EXPECT_EQ(Data().GetDailyCompareRankList()[0].rank, 2) << "as sent, not sorted";
  EXPECT_NE(Data().GetDailyCompareRankList()[1].role_name, std::string("王\xff", 4)) << "made valid text";
  SCDailyCompareAwardResult result;
  result.set_giftbag_state(1);
  result.set_discount_gift_buy_num(2);
  heard_id = -1;
  Push(result);
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(heard_id, 2);
  EXPECT_EQ(Data().GetGiftBagState(), 1);
  EXPECT_EQ(Data().GetDiscountGiftBuyNum(), 2);
  EXPECT_EQ(Data().GetMyRankData(), (std::pair<int, std::int64_t>{3, 880}));
  EXPECT_EQ(Data().GetDailyCompareRankList().size(), 2u);
}

TEST_F(DailyCompareTest, TheRedDotShowsOnlyForAPaidGiftNotYetFetched) {
  for (auto [state, dot] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 0}}) {
    SCDailyCompareAwardResult result;
    result.set_giftbag_state(state);
    Push(result);
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DailyCompare), dot) << state;
    EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::DailyCompare), dot) << state;
  }
}

TEST_F(DailyCompareTest, AnIdOfZeroIsKeptAsSent) {
  SCDailyCompareDataBack msg = Full();
  msg.set_compareid(0);
  Push(msg);
  EXPECT_EQ(Data().GetDailyCompareId(), 0);
}

}  // namespace
