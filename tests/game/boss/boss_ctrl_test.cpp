// The boss controller's login and day-change requests, the sprite-boss relive notice, its
// remind answers and its teardown; the daily limit counters as they reach their readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "boss.pb.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/escort/escort_data.h"
#include "game/events/boss_event_type.h"
#include "game/events/guild_event_type.h"
#include "game/events/other_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/timer_quest.h"
#include "net/protocol_pool.h"
#include "runtime/event_system.h"
#include "scene.pb.h"
#include "setting.pb.h"
#include "support/in_game_test.h"

namespace {

// The login itself runs in the base SetUp, so the requests it sends are already recorded in h when
// a test body starts; a test that checks later requests has to subtract them first.
class BossCtrlTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    h.Push(SCSystemSettings());  // the role's settings block, so the relive switches are kept
    // Pins the open day, so that no test depends on the value the login left behind.
    OtherData::Instance->open_server_day = 1;
    h.Step();
  }
  // Ids of the boss messages sent so far, in order.
  std::vector<int> BossIdsSent() {
    std::vector<int> ids;
    // Keeps ids from 12000 up to and including 12999 in sending order. Messages of other features
    // fall outside that range, so the exact list comparisons below do not break when another
    // feature sends something.
    for (int id : h.SentIds())
      if (id >= 12000 && id < 13000) ids.push_back(id);
    return ids;
  }
  // Gives the id of a message type, so the expected lists name types instead of numbers. The login
  // list asks twice for some types, such as CSReqWorldBossInfo, and so relies on a repeated
  // Register of one type returning the same id.
  template <class T>
  int Id() {
    return ProtocolPool::Instance->Register<T>();
  }
  void SetServerTime(std::int64_t t) {
    SCServerTime msg;
    msg.set_server_time(t);
    h.Push(msg);
    h.Step();
  }
  // Puts all records into one all-boss message, each as a boss id and the seconds left until it is
  // back. 0 means the boss is due now, while 60 or 600 means it is still waiting.
  void PushRemain(std::initializer_list<std::pair<int, int>> records) {
    SCBossRemainTime msg;
    for (const auto& [boss, left] : records) {
      auto* r = msg.add_boss_remian_time_t();
      r->set_boss_id(boss);
      r->set_remain_time(left);
    }
    h.Push(msg);
    h.Step();
  }
};

// The body sends nothing before it reads, so the list holds just what SetUp caused. It is compared
// whole: a missing, additional or reordered boss request fails the test, and a deliberate change
// to the login sequence has to be made here too.
TEST_F(BossCtrlTest, LoginAsksForTheBossStateInOrderAndASecondLoginStartsNoSecondQuest) {
  // The shipped tiers: indexes 1 and 2 with titles (tiers 1, 2), index 3 without one.
  const std::vector<int> expected{
      Id<CSReqWorldBossInfo>(),          Id<CSReqWorldBossInfo>(),    Id<CSGetBossDropLogReq>(),
      Id<CSBossRefreshTimeReq>(),        Id<CSSpriteBossOperReq>(),   Id<CSReqBossRefreshTime>(),
      Id<CSCheckActivityBossStateReq>(), Id<CSReqActivityState>(),    Id<CSGetSealBossProgData>(),
      Id<CSGetSealBossProgData>(),       Id<CSGetVariationBossData>()};
  EXPECT_EQ(BossIdsSent(), expected);
  // The id list shows only that two tier requests went out; the bodies tell which tiers they asked
  // for. The size is asserted first because the next lines index into the vector.
  const auto tiers = h.Sent<CSReqWorldBossInfo>();
  ASSERT_EQ(tiers.size(), 2u);
  EXPECT_EQ(tiers[0].bosstype(), 1);
  EXPECT_EQ(tiers[1].bosstype(), 2);
  EXPECT_EQ(h.Sent<CSGetBossDropLogReq>()[0].type(), 0);
  EXPECT_EQ(h.Sent<CSBossRefreshTimeReq>()[0].bosstype(), 1);
  EXPECT_EQ(h.Sent<CSSpriteBossOperReq>()[0].type(), 0);
  const auto seals = h.Sent<CSGetSealBossProgData>();
  EXPECT_EQ(seals[0].bossid(), 53001);
  EXPECT_EQ(seals[1].bossid(), 53002);

  ASSERT_TRUE(BossCtrl::Instance->HasReliveQuest());
  // Calling the login handler again stands for a second login. An equal handle proves that the
  // running quest was kept, neither replaced by a new one nor joined by a second.
  const QuestHandle quest = BossCtrl::Instance->ReliveQuest();
  BossCtrl::Instance->OnRecvMainRoleInfo();
  EXPECT_EQ(BossCtrl::Instance->ReliveQuest(), quest);
}

TEST_F(BossCtrlTest, ADayChangeSendsExactlyThreeRequests) {
  // The login's requests are still in the list, so only the part behind this count belongs to the
  // day change. With the 11 requests of the login test, the list grows to 14 and the comparison
  // starts at index 11.
  const std::size_t before = BossIdsSent().size();
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  h.Step();
  const std::vector<int> ids = BossIdsSent();
  ASSERT_EQ(ids.size(), before + 3);
  EXPECT_EQ(std::vector<int>(ids.begin() + static_cast<long>(before), ids.end()),
            (std::vector<int>{Id<CSSpriteBossOperReq>(), Id<CSReqPersonalBossData>(), Id<CSEquipBossReq>()}));
  const auto equip = h.Sent<CSEquipBossReq>();
  // Type 1 with index 0 names no dungeon. A click on a cell of the equipment page sends type 2
  // with that dungeon's index instead.
  EXPECT_EQ(equip.back().oper_type(), 1);
  EXPECT_EQ(equip.back().fb_idx(), 0);
}

TEST_F(BossCtrlTest, TheReliveNoticeRaisesOneDueSpriteBossPerPassUntilItsOwnReliveTimeComes) {
  std::vector<int> notices;
  const EventHandle bind =
      GlobalEventSystem::Bind(BossEventType::BossReliveChange, [&notices](int id) { notices.push_back(id); });
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);  // no notice while the entries arrive
  // Switch 1 belongs to 51001 and switch 2 to 51002; the next test shows this by turning off only
  // the first. Both are on here, so a missing notice can't be blamed on a switch.
  SettingCtrl::Instance->SetSpriteBossRevive(1, true);
  SettingCtrl::Instance->SetSpriteBossRevive(2, true);
  PushRemain({{51001, 0}, {51002, 0}, {50001, 0}});  // 50001 is no sprite boss
  // From here on both sprite bosses meet every condition. The circle is raised only after the
  // entries have arrived, so the first notice has to come from the timed pass below.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);

  // Two bosses are due, yet one interval brings one notice: a pass stops after the first boss it
  // reports and leaves the other for the next pass.
  h.Advance(BossCtrl::kReliveCheckInterval);
  ASSERT_EQ(notices.size(), 1u) << "the 5-s quest runs from login on";
  // Runs a pass by hand, without waiting for the quest. It skips 51001, which has been reported,
  // and raises 51002; the third pass then finds nothing left and the count stays at 2.
  BossCtrl::Instance->FlushBossTimeOpenTips();
  EXPECT_EQ(notices, (std::vector<int>{51001, 51002}));
  BossCtrl::Instance->FlushBossTimeOpenTips();
  EXPECT_EQ(notices.size(), 2u);

  PushRemain({{51001, 0}, {51002, 0}});  // the all-boss message re-arms nothing
  BossCtrl::Instance->FlushBossTimeOpenTips();
  EXPECT_EQ(notices.size(), 2u);

  // A boss's own message arms its notice again even when it says 0 seconds. Only 51002 gets one,
  // so the next pass adds 51002 a second time and 51001 stays quiet.
  SCSingleBossRemainTime single;
  single.set_boss_id(51002);
  single.set_remain_time(0);
  h.Push(single);
  h.Step();
  BossCtrl::Instance->FlushBossTimeOpenTips();
  EXPECT_EQ(notices, (std::vector<int>{51001, 51002, 51002}));
  // The handler writes through a reference to the local vector, so it has to be unbound before
  // that vector goes out of scope.
  GlobalEventSystem::UnBind(bind);
}

TEST_F(BossCtrlTest, TheReliveNoticeWaitsForCircleSwitchAndReliveTime) {
  std::vector<int> notices;
  const EventHandle bind =
      GlobalEventSystem::Bind(BossEventType::BossReliveChange, [&notices](int id) { notices.push_back(id); });
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
  // The level is high on purpose in this setup: with circle 0 the pass still raises nothing, so
  // level does not make up for a missing circle.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
  SettingCtrl::Instance->SetSpriteBossRevive(1, false);
  SettingCtrl::Instance->SetSpriteBossRevive(2, true);
  PushRemain({{51001, 0}, {51002, 60}});
  BossCtrl::Instance->FlushBossTimeOpenTips();
  EXPECT_TRUE(notices.empty()) << "circle 0";

  // Lifts one condition at a time. The circle now fits, so what still holds back 51001 is its
  // switch, and what holds back 51002 is its 60 seconds.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  BossCtrl::Instance->FlushBossTimeOpenTips();
  EXPECT_TRUE(notices.empty()) << "51001's switch is off, 51002 still dead";

  SettingCtrl::Instance->SetSpriteBossRevive(1, true);
  BossCtrl::Instance->FlushBossTimeOpenTips();
  // 51002 stays out although its switch has been on from the start, because its relive time has
  // not come.
  EXPECT_EQ(notices, (std::vector<int>{51001}));
  GlobalEventSystem::UnBind(bind);
}

TEST_F(BossCtrlTest, RemindNamesOfTheBossFeature) {
  BossCtrl& ctrl = *BossCtrl::Instance;
  // No value and 0 are different answers. The controller does not answer for GuildBoss at all,
  // while it does answer for the names in the loop below and finds nothing to show.
  EXPECT_FALSE(ctrl.GetRemindNum(RemindName::GuildBoss).has_value());
  for (std::string_view later :
       {RemindName::BossShouhun, RemindName::BossPersonal, RemindName::BossSeal, RemindName::EquipBoss,
        RemindName::AllServerBoss, RemindName::BossChallenge, RemindName::SealBoss})
    EXPECT_EQ(ctrl.GetRemindNum(later), 0) << later;

  // Three entries and an open floor whose boss is alive light the sprite tab.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
  SCSpriteBossInfoIss info;
  // Both sides of the threshold are tried with nothing else changed between them: 2 entries leave
  // the dot off, 3 switch it on.
  info.mutable_sprite_boss_info()->set_rest_cnt(2);
  h.Push(info);
  h.Step();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::SpriteBoss), 0);
  info.mutable_sprite_boss_info()->set_rest_cnt(3);
  h.Push(info);
  h.Step();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::SpriteBoss), 1);

  // Every open floor's boss waits: no dot, re-evaluated by a sprite boss's own relive time.
  PushRemain({{51001, 600}});
  SCSingleBossRemainTime single;
  single.set_boss_id(51002);
  single.set_remain_time(600);
  h.Push(single);
  h.Step();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::SpriteBoss), 0);
}

TEST_F(BossCtrlTest, TeardownStopsEveryQuestAndClearsBothInstances) {
  // The new controller takes over BossCtrl::Instance while the game of the fixture is still up.
  // That lets the test destroy a controller by hand and look at what remains.
  auto second = std::make_unique<BossCtrl>();
  ASSERT_EQ(BossCtrl::Instance, second.get());
  ASSERT_NE(BossData::Instance, nullptr);
  // The next calls each start one quest: the login handler the relive check, a sprite cooldown of
  // 30 the model's timer, and a refresh time 60 seconds ahead the model's bossRefreshTime.
  second->OnRecvMainRoleInfo();
  SCSpriteBossInfoIss info;
  info.mutable_sprite_boss_info()->set_real_cd(30);
  second->OnSpriteBossInfoIss(info);
  SCBossRefreshData refresh;
  refresh.set_bosstype(1);
  (*refresh.mutable_bossdata())[50001].set_refreshtime(static_cast<std::int64_t>(TimeCtrl::ServerNow()) + 60);
  second->OnBossRefreshDataChange(refresh);
  // The handles are copied out now because their owners are gone after the reset.
  const QuestHandle relive = second->ReliveQuest();
  const QuestHandle restore = BossData::Instance->timer.get();
  const QuestHandle rerequest = BossData::Instance->bossRefreshTime.get();
  // Zero means that no quest was started. Without these three checks the final loop could pass
  // without having tested any teardown.
  ASSERT_NE(relive, 0u);
  ASSERT_NE(restore, 0u);
  ASSERT_NE(rerequest, 0u);

  second.reset();
  EXPECT_EQ(BossCtrl::Instance, nullptr);
  EXPECT_EQ(BossData::Instance, nullptr);
  for (QuestHandle q : {relive, restore, rerequest}) EXPECT_FALSE(TimerHandle(q).Active()) << q;
}

TEST_F(BossCtrlTest, DailyCountersReachTheirReadersBeforeTheirEvents) {
  BossData& data = *BossData::Instance;
  // Before the first message the readers differ in how they say "nothing yet": some return zeros,
  // while the guild call and the guild boss counters return no value. Callers of those two must
  // check before dereferencing.
  EXPECT_EQ(data.GetHuanHunTimes().maxnum, 0);
  EXPECT_EQ(data.GetHuanHunTimes().sy_num, 0);
  EXPECT_FALSE(data.GetGuildNSCallLimitTime().has_value());
  EXPECT_FALSE(data.GetGoToGuildBossNumData().has_value());
  EXPECT_EQ(data.GetLimitTime(), std::make_pair(0, 0));
  EXPECT_EQ(data.GetGuildLimitTime(), std::make_pair(0, 0));
  EXPECT_EQ(data.GetEnterMountFubenNum(), std::make_pair(0, 0));
  EXPECT_EQ(data.GetEnterWuDaoChangNum(), 0);

  std::vector<std::string> fired;
  std::vector<EventHandle> binds;
  // The handler refers to the id object itself and not to a copy, so an id passed here must
  // outlive the binding. Each event is logged as its name and both values, for example
  // "LimitTime_Storage 5,1".
  auto watch2 = [&](const EventId<int, int>& id) {
    binds.push_back(GlobalEventSystem::Bind(id, [&fired, &id](int a, int b) {
      fired.push_back(std::string(id.name) + " " + std::to_string(a) + "," + std::to_string(b));
    }));
  };
  auto watch0 = [&](const EventId<>& id) {
    binds.push_back(GlobalEventSystem::Bind(id, [&fired, &id] { fired.push_back(std::string(id.name)); }));
  };
  watch2(GuildEventType::LimitTime_Storage);
  watch2(GuildEventType::Guild_NS_Call_Time);
  watch2(OtherEventType::RECYCLE_GETREWARD_NUM);
  watch0(OtherEventType::MOUNT_FUBEN_NUM);
  watch0(OtherEventType::WUDAOCHANG_NUM);
  watch0(GuildEventType::Guild_Boss_Goto_Num_BACK);

  // One row is one daily message, the reader called after it, the pair that reader must return and
  // the exact list of events the message may fire.
  struct Case {
    int type, maxnum, sy_num;
    std::function<std::pair<int, int>()> read;
    std::pair<int, int> want;
    std::vector<std::string> events;
  };
  // The order inside the pairs is not uniform. GetFuhuoTime and GetLimitTime give the remaining
  // count first, so maximum 3 with 2 left reads {2, 3}. The other counters give the maximum first,
  // so maximum 5 with 1 left reads {5, 1}.
  const Case cases[] = {
      {1, 3, 2, [&] { return data.GetFuhuoTime(); }, {2, 3}, {}},
      {5, 6, 4, [&] { return data.GetLimitTime(); }, {4, 6}, {}},
      {11, 5, 1, [&] { return data.GetGuildLimitTime(); }, {5, 1}, {"LimitTime_Storage 5,1"}},
      {13, 4, 2, [&] { return *data.GetGuildNSCallLimitTime(); }, {4, 2}, {"Guild_NS_Call_Time 4,2"}},
      {16,
       7,
       3,
       [] {
         // Type 16 is the one counter in this table that is read from the escort model.
         return std::pair{EscortData::Instance->escort_maxnum, EscortData::Instance->escort_sy_num};
       },
       {7, 3},
       {}},
      {24, 9, 8, [&] { return data.GetRecycleGetRewardTime(); }, {9, 8}, {"RECYCLE_GETREWARD_NUM 9,8"}},
      {26,
       2,
       1,
       [&] {
         return std::pair{data.GetHuanHunTimes().maxnum, data.GetHuanHunTimes().sy_num};
       },
       {2, 1},
       {}},
      {31, 3, 1, [&] { return data.GetEnterMountFubenNum(); }, {3, 1}, {"MOUNT_FUBEN_NUM"}},
      {32, 2, 2, [&] { return data.GetBuyMountFubenNum(); }, {2, 2}, {"MOUNT_FUBEN_NUM"}},
      {33,
       2,
       0,
       [&] {
         // Dereferencing is fine at this point because read runs only after the type 33 message
         // has filled the value.
         return std::pair{data.GetGoToGuildBossNumData()->maxNum, data.GetGoToGuildBossNumData()->syNum};
       },
       {2, 0},
       {"Guild_Boss_Goto_Num_BACK"}},
      {34,
       4,
       3,
       [&] {
         // This reader returns just the remaining count, 3 of 4; the 0 only fills up the pair.
         return std::pair{data.GetEnterWuDaoChangNum(), 0};
       },
       {3, 0},
       {"WUDAOCHANG_NUM"}},
      // A type outside the table changes nothing and fires nothing.
      {7, 9, 9, [&] { return data.GetFuhuoTime(); }, {2, 3}, {}},
  };
  for (const Case& c : cases) {
    // Emptied for each row, so an event left over from the previous message can't satisfy or spoil
    // this one.
    fired.clear();
    SCDailyTimeIss msg;
    msg.set_type(c.type);
    msg.set_maxnum(c.maxnum);
    msg.set_sy_num(c.sy_num);
    h.Push(msg);
    h.Step();
    EXPECT_EQ(c.read(), c.want) << c.type;
    EXPECT_EQ(fired, c.events) << c.type;
  }
  EXPECT_EQ(data.GetFuhuoTime(), std::make_pair(2, 3)) << "escort's counter stays out of the boss model";
  // The handlers hold references to the local fired list and must not outlive it.
  for (EventHandle b : binds) GlobalEventSystem::UnBind(b);
}

}  // namespace
