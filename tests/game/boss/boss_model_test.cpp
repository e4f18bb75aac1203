// The boss model's start-up values, monster records, hunt catalogue, refresh, cd and relive
// entries, and the personal and sprite records as the server's messages fill them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "boss.pb.h"
#include "config/server_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/events/boss_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/status.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

// The tests drive the model in two ways: by pushing messages through the harness, or by calling
// its setters directly when one rule is to be tried alone.
class BossModelTest : public InGameTest {
 protected:
  BossData& data() { return *BossData::Instance; }
  // Pins the server clock to a known second. Tests that compare absolute moments call this first,
  // since stored times are worked out against TimeCtrl::ServerNow.
  void SetServerTime(std::int64_t t) {
    SCServerTime msg;
    msg.set_server_time(t);
    h.Push(msg);
    h.Step();
  }
  // Puts a small table in place of the configured one. The model reads it at its next load, so a
  // cached catalogue has to be rebuilt afterwards. Malformed JSON throws in parse and fails the
  // test.
  void SetTable(ScopedNamedTable& table, const char* json) {
    table.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(json)));
  }
  // The fields are the id, the refresh moment and its cd, then the moment and cd behind the
  // RefreshBossWaBao event. The last two default to 0, so a plain refresh entry needs three
  // values.
  static BossRefreshRecord Entry(int id, std::int64_t refresh, int cd, std::int64_t wabao = 0, int wabao_cd = 0) {
    return {id, refresh, cd, wabao, wabao_cd};
  }
  // Ids fired with the event while `fn` runs.
  std::vector<int> Fired(const EventId<int>& id, const std::function<void()>& fn) {
    std::vector<int> got;
    const EventHandle bind = GlobalEventSystem::Bind(id, [&got](int v) { got.push_back(v); });
    fn();
    // The handler holds a reference to the local vector, so it must be unbound before the function
    // returns.
    GlobalEventSystem::UnBind(bind);
    return got;
  }
};

TEST_F(BossModelTest, StartUpValuesBeforeAnyServerMessage) {
  EXPECT_TRUE(data().GetFightBossReliveCdList().empty());
  EXPECT_EQ(data().fight_boss_rest_cnt, 0);
  // The moment was fixed when the game started, and a little time has passed since. The range
  // allows up to 100 s of start-up.
  EXPECT_GT(data().fight_boss_add_cnt_cd, Status::NowTime + 3500);  // an hour after start-up
  EXPECT_LE(data().fight_boss_add_cnt_cd, Status::NowTime + 3600);
  EXPECT_EQ(data().GetSpriteBossInfo().rest_cnt, 0);
  // No value and a value of 0 differ here: empty means that no entry restore is pending.
  EXPECT_FALSE(data().GetSpriteBossInfo().real_cd.has_value());
  EXPECT_EQ(data().GetOpenBossViewByBossId(), 0);
  EXPECT_EQ(data().GetTeleportMessage(9101), "");
  EXPECT_EQ(data().getBossRefreshTimeByTypeAndId(1, 50001), nullptr);
  EXPECT_EQ(data().getCdTimeByTypeAndId(1, 1), 0);
  EXPECT_EQ(data().is_open_sprite_boss_state, 0);
  // No activity name maps to 16; scales default to 1.
  for (std::string_view key : {"ACTIVITY_DEFINE_BOSS_ATTACK", "ACTIVITY_DEFINE_EACORT"})
    EXPECT_NE(BossData::GetActivityId(key), 16);
  EXPECT_EQ(BossData::GetActivityId("ACTIVITY_DEFINE_DREAMLANDBOSS"), 22);
  EXPECT_FALSE(BossData::GetActivityId("ACTIVITY_DEFINE_NONE").has_value());
  // 286 has a scale of its own, whereas 50001 has no entry and falls back to 1.
  EXPECT_DOUBLE_EQ(BossData::GetScaleCfg(286), 1.3);
  EXPECT_DOUBLE_EQ(BossData::GetScaleCfg(50001), 1.0);
  EXPECT_DOUBLE_EQ(BossData::GetCircleScaleCfg(1321), 0.8);
  EXPECT_DOUBLE_EQ(BossData::GetCircleScaleCfg(1), 1.0);
}

TEST_F(BossModelTest, MonsterRecordsStayForTheRunAndAreTyped) {
  TablePtr first = BossData::GetMosterCfg(50002);
  ASSERT_NE(first, nullptr);
  h.Advance(130);  // past the loader's sweep of unused tables
  // The pointers are compared, not the contents: a table dropped by the sweep and loaded again
  // would be a different object.
  EXPECT_EQ(BossData::GetMosterCfg(50002), first);
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(50002);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->entityid, 50002);
  EXPECT_TRUE(m->flags.at("remoteDig"));
  EXPECT_EQ(m->digTimes, 3);
  EXPECT_EQ(m->digIcon, (std::vector<int>{1001, 1002}));
  EXPECT_EQ(m->HeadNumber(), 50002) << "icon 0: the model id names the head";
  EXPECT_FALSE(BossData::GetMosterRecord(987654).has_value());
}

TEST_F(BossModelTest, EveryMonsterTheBossTablesNameHasARecord) {
  // A set, because one boss may stand in several tables and needs a single check.
  std::set<int> ids;
  // Fills the per-page lists that the loop below reads; the personal rows get the same from
  // SetBossInfoData, where an empty list means no server records.
  data().SetHuntBossConfig();
  for (int page : {1, 2})
    for (const HuntBossRow& row : data().GetHuntBossConfig(page)) ids.insert(row.bossId);
  for (const SpriteBossFloorCfg& floor : BossData::GetSpriteBossShowCfg()) ids.insert(floor.boss_id);
  for (int id : BossData::GetSealBossIds()) ids.insert(id);
  data().SetBossInfoData({});
  for (const PersonalBossRow& row : data().GetBossData()) ids.insert(row.bossId);
  // Without this lower bound the final loop would pass on empty tables and prove nothing.
  ASSERT_GE(ids.size(), 13u);
  for (int id : ids) EXPECT_NE(BossData::GetMosterCfg(id), nullptr) << id;
}

TEST_F(BossModelTest, TheHuntCatalogueGroupsByPageAndFiltersByDayAndProgress) {
  data().SetHuntBossConfig();
  ASSERT_EQ(data().GetHuntBossConfig(1).size(), 3u);
  ASSERT_EQ(data().GetHuntBossConfig(2).size(), 2u);
  // Numbering runs on across the pages: the first page's three rows take 1 to 3, so the second
  // page starts at 4.
  EXPECT_EQ(data().GetHuntBossConfig(2)[0].bossIndex, 4);
  EXPECT_TRUE(data().GetHuntBossConfig(3).empty());
  EXPECT_EQ(data().GetBossPage(50001), TabIndex::boss_rare);
  EXPECT_EQ(data().GetBossPage(50012), TabIndex::boss_rare2);
  // A boss the catalogue doesn't hold goes to the second hunt tab.
  EXPECT_EQ(data().GetBossPage(4242), TabIndex::boss_rare2);

  // The filter runs anew at each call, so it sees the server day and role attributes set just
  // before it.
  auto ids = [this](int page) {
    std::vector<int> out;
    for (const HuntBossRow& row : data().FilterOpenDay(page)) out.push_back(row.bossId);
    return out;
  };
  OtherData::Instance->open_server_day = 1;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  EXPECT_EQ(ids(1), (std::vector<int>{50001, 50002}));
  EXPECT_EQ(ids(2), (std::vector<int>{50011}));
  // The day and the VIP grade change together, and each page gains one more boss: 50003 on the
  // first and 50012 on the second.
  OtherData::Instance->open_server_day = 5;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 2);
  EXPECT_EQ(ids(1), (std::vector<int>{50001, 50002, 50003}));
  EXPECT_EQ(ids(2), (std::vector<int>{50011, 50012}));

  // circleLevel (0, 80) asks for the level whatever the circle.
  ScopedNamedTable hunt("HuntBossConfig");
  // The third element is a string, not a row. It is skipped but still takes a number, which is why
  // boss 3 ends up with index 4.
  SetTable(hunt,
           R"([{"bossId": 1, "circleLevel": [0, 80]}, {"bossId": 2, "combindDay": 1}, "bad row", {"bossId": 3}])");
  data().SetHuntBossConfig();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 3);
  // 79 is one short of the 80 that row 1 asks for; level 80 below is the first that meets it. The
  // role's circle of 3 doesn't make up for the level.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 79);
  EXPECT_EQ(ids(1), (std::vector<int>{3})) << "a row without page is on page 1, merge day 0 hides row 2";
  EXPECT_EQ(data().GetHuntBossConfig(1).back().bossIndex, 4) << "the index counts the skipped row";
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  EXPECT_EQ(ids(1), (std::vector<int>{1, 3}));
}

TEST_F(BossModelTest, SpriteFloorsListTheOpenOnesAndOnePreview) {
  ScopedNamedTable anima("AnimaBossConfig");
  SetTable(anima, R"({"floors": [{"idx": 1, "bossId": 1, "openDay": 1}, {"idx": 2, "bossId": 2, "openDay": 3},
                                 {"idx": 3, "bossId": 3, "openDay": 5}, {"idx": 4, "bossId": 4, "openDay": 7}]})");
  // On day 3 the floors of days 1 and 3 are open, the floor of day 5 is listed as the single
  // preview, and the floor of day 7 is left out.
  OtherData::Instance->open_server_day = 3;
  std::vector<int> days;
  for (const SpriteBossFloorCfg& f : data().MaoXinBossFilterOpenDay()) days.push_back(f.openDay);
  EXPECT_EQ(days, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(BossData::GetSpriteBossEnterCntLimit(), 10) << "absent: 10";
}

TEST_F(BossModelTest, RefreshListsFireOnChangesOnlyAndMergeLandWarEntries) {
  // Taken once, so that every entry below is relative to the same second.
  const std::int64_t now = static_cast<std::int64_t>(TimeCtrl::ServerNow());
  EXPECT_TRUE(Fired(BossEventType::RefreshBoss,
                    [&] {
                      data().setBossRefreshTime(1, {{50001, Entry(50001, now + 5, 5)}, {50002, Entry(50002, 0, 0)}});
                    })
                  .empty())
      << "the first list fires nothing";
  // 50001 goes from a coming refresh to 0 and fires. 50002 was 0 already, and 50003 is new with no
  // earlier state to change from, so both stay silent.
  EXPECT_EQ(Fired(BossEventType::RefreshBoss,
                  [&] {
                    data().setBossRefreshTime(
                        1, {{50001, Entry(50001, 0, 0)}, {50002, Entry(50002, 0, 0)}, {50003, Entry(50003, 0, 0)}});
                  }),
            (std::vector<int>{50001}));
  // Both entries get the same new moment, but 50002 has a cd of 0 and fires nothing.
  EXPECT_EQ(Fired(BossEventType::RefreshBossWaBao,
                  [&] {
                    data().setBossRefreshTime(
                        1, {{50001, Entry(50001, 0, 0, now + 20, 30)}, {50002, Entry(50002, 0, 0, now + 20, 0)}});
                  }),
            (std::vector<int>{50001}));

  // Two separate lists of type 2 follow each other, and entry 7 must outlive the second one. For
  // type 1 a new list drops the bosses it doesn't name.
  data().setBossRefreshTime(2, {{7, Entry(7, now, 1)}});
  data().setBossRefreshTime(2, {{8, Entry(8, now, 1)}});
  EXPECT_NE(data().getBossRefreshTimeByTypeAndId(2, 7), nullptr);
  EXPECT_NE(data().getBossRefreshTimeByTypeAndId(2, 8), nullptr);
  EXPECT_EQ(data().getBossRefreshTimeByTypeAndId(1, 50003), nullptr) << "type 1 is replaced whole";

  // Type 0: the seal marker of a seal boss fires; any type-0 list asks for the hunt list.
  const std::size_t asked = h.Sent<CSBossRefreshTimeReq>().size();
  // Both entries carry the marker, but 50001 is no seal boss, so one id fires.
  EXPECT_EQ(Fired(BossEventType::RefreshBoss,
                  [&] {
                    data().setBossRefreshTime(0, {{53001, Entry(53001, kSealBossRefreshMarker, 0)},
                                                  {50001, Entry(50001, kSealBossRefreshMarker, 0)}});
                  }),
            (std::vector<int>{53001}));
  // One list gives one request, however many entries it holds.
  EXPECT_EQ(h.Sent<CSBossRefreshTimeReq>().size(), asked + 1);
  EXPECT_EQ(data().getBossRefreshTimeByTypeAndId(0, 53001), nullptr) << "type 0 is never stored";
}

TEST_F(BossModelTest, TheSoonestRefreshAsksForTheHuntListOnce) {
  // From this second, 50001 is due in 95 s and 50002 in 300 s, while the moment of 50003 is long
  // past and must not set off a request.
  SetServerTime(1700000000);
  SCBossRefreshData msg;
  msg.set_bosstype(1);
  (*msg.mutable_bossdata())[50001].set_refreshtime(1700000095);
  (*msg.mutable_bossdata())[50002].set_refreshtime(1700000300);
  (*msg.mutable_bossdata())[50003].set_refreshtime(1600000000);  // passed
  std::vector<int> types;
  const EventHandle bind =
      GlobalEventSystem::Bind(BossEventType::BossDataRefreshTime, [&types](int t) { types.push_back(t); });
  h.Push(msg);
  h.Step();
  GlobalEventSystem::UnBind(bind);
  EXPECT_EQ(types, (std::vector<int>{1}));
  const std::size_t before = h.Sent<CSBossRefreshTimeReq>().size();
  // After 93 s nothing is due. Three more seconds pass the 95 of 50001, and one request goes out.
  h.Advance(93);
  EXPECT_EQ(h.Sent<CSBossRefreshTimeReq>().size(), before);
  h.Advance(3);
  EXPECT_EQ(h.Sent<CSBossRefreshTimeReq>().size(), before + 1);
  // This also passes the 300 s of 50002. No new list has come in, so no timer is running and
  // nothing more is sent.
  h.Advance(300);
  EXPECT_EQ(h.Sent<CSBossRefreshTimeReq>().size(), before + 1);
  EXPECT_FALSE(data().HasRefreshTimer());
}

TEST_F(BossModelTest, CoolDownsCountOnTheServerClock) {
  SCCdTime cd;
  cd.set_type(1);
  cd.set_num(2);
  // A cd of 60 that started at 1000 ends at 1060. With the server clock at 1030 that leaves 30,
  // and at 1100 it gives -40: the result isn't cut off at 0.
  cd.set_cdtime(60);
  cd.set_oldtime(1000);
  std::vector<std::pair<int, int>> fired;
  const EventHandle bind =
      GlobalEventSystem::Bind(BossEventType::BossCdTimeChange, [&fired](int t, int i) { fired.emplace_back(t, i); });
  h.Push(cd);
  h.Step();
  GlobalEventSystem::UnBind(bind);
  EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{1, 2}}));
  // The clock moves after the message was stored, which shows that the remainder is worked out
  // when it is read.
  SetServerTime(1030);
  EXPECT_NEAR(data().getCdTimeByTypeAndId(1, 2), 30, 0.1);
  SetServerTime(1100);
  EXPECT_NEAR(data().getCdTimeByTypeAndId(1, 2), -40, 0.1);
  // An unknown cd is exactly 0, unlike a run-out one, which is negative.
  EXPECT_EQ(data().getCdTimeByTypeAndId(1, 3), 0);
}

TEST_F(BossModelTest, ReliveEntriesKeepTheirGroupAndTheCircleList) {
  SetServerTime(1000);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  // The values are seconds from now: 90 at server time 1000 becomes the moment 1090. 777 stands in
  // no table, yet it still gets an entry.
  data().SetAllBossFreshTime({{51001, 90}, {51003, 10}, {777, 5}});
  const BossReliveEntry* e = data().GetFightBossReliveData(51001);
  ASSERT_NE(e, nullptr);
  EXPECT_NEAR(e->remain_time, 1090, 0.1);
  EXPECT_EQ(e->level, 2);
  EXPECT_EQ(e->teleId, 9106);
  EXPECT_EQ(e->reliveNoticeTime, 30);
  const BossReliveEntry* none = data().GetFightBossReliveData(777);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->level, 0);
  EXPECT_EQ(none->teleId, 0);
  EXPECT_EQ(none->reliveNoticeTime, 0);
  // An entry without a circle range counts as inside it, whatever the role's circle.
  EXPECT_EQ(none->bool_zu_circle, 1);
  EXPECT_EQ(data().GetFightBossReliveData(51003)->bool_zu_circle, 1);
  // Both ends belong to the range: circles 2 and 4 are in, 5 is out.
  for (int circle : {2, 4}) EXPECT_EQ(BossData::GetBoolZuCircle(std::pair{2, 4}, circle), 1) << circle;
  EXPECT_EQ(BossData::GetBoolZuCircle(std::pair{2, 4}, 5), 0);

  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 5);
  data().SetAllBossFreshTime({{51001, 90}, {51003, 10}});
  // The second list names two bosses, but the entry for 777 from the first is still there, and the
  // repeated bosses haven't been added twice.
  EXPECT_EQ(data().GetbossRefreshTimeFubenData().size(), 3u) << "one circle-list entry per boss";
  EXPECT_EQ(data().GetFightBossReliveData(51003)->bool_zu_circle, 0) << "rebuilt with the new circle";

  // A single update changes only the relive time of a stored entry.
  data().SetCurBossFreshTime(51001, 500);
  EXPECT_NEAR(data().GetFightBossReliveData(51001)->remain_time, 1500, 0.1);
  EXPECT_EQ(data().GetFightBossReliveData(51001)->teleId, 9106);
  // The circle list holds the relive time too, and a single update has to reach both places.
  EXPECT_NEAR(data().GetOneBossRefreshTime(51001)->remain_time, 1500, 0.1);
  // 51003 was due at 1010, so at 1100 its remainder is negative, which is how a living boss reads.
  SetServerTime(1100);
  EXPECT_LE(data().GetFightBossReliveData(51003)->remain_time - TimeCtrl::ServerNow(), 0) << "alive";
}

TEST_F(BossModelTest, PersonalAndSpriteRecordsFromTheServer) {
  SCPersonalBossData personal;
  // The positions come out of order, and the table has rows for 1 to 3. Records 4 and 0 match no
  // row. The enter time is ten times the position, so a record in the wrong row would show.
  for (int pos : {1, 3, 4, 0}) {
    auto* r = personal.add_boss_list();
    r->set_boss_pos(pos);
    r->set_enter_time(pos * 10);
    r->set_had_kill(1);
  }
  h.Push(personal);
  h.Step();
  const auto& rows = data().GetBossData();
  ASSERT_EQ(rows.size(), 3u) << "records beyond the table are ignored";
  EXPECT_EQ(rows[0].enter_time, 10);
  EXPECT_EQ(rows[1].enter_time, 0);
  EXPECT_EQ(rows[2].enter_time, 30);
  EXPECT_EQ(rows[2].consumes.size(), 2u);
  EXPECT_EQ(rows[1].privType, 1);
  // Positions count from 1 here, whereas the rows above are indexed from 0.
  EXPECT_TRUE(data().GetCurBossHadKillByIndex(1));
  EXPECT_FALSE(data().GetCurBossHadKillByIndex(2)) << "no record named boss 2";
  EXPECT_TRUE(data().GetCurBossHadKillByIndex(4)) << "a row beyond the table counts as killed";

  // The entry summary reads the first monster slot, the limits and the first entry cost.
  const std::map<int, BossData::PersonalTotalCfg> total = BossData::GetPersonalTotalCfg();
  ASSERT_EQ(total.size(), 3u);
  const BossData::PersonalTotalCfg& first = total.at(1);
  EXPECT_EQ(first.boss_id, 52001);
  EXPECT_EQ(first.boss_pos, 1);
  EXPECT_EQ(first.scene, 30);
  EXPECT_EQ(first.time_limit, 1);
  EXPECT_EQ(first.consumeid, 1001);
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(first.boss_name, BossData::GetMosterRecord(52001)->name);
  EXPECT_EQ(total.at(3).levellimit, (std::pair{1, 0}));
  // An entry without a cost is marked by item id 0.
  EXPECT_EQ(total.at(3).consumeid, 0) << "no entry cost";
  data().InitPersonalBossReward();
  EXPECT_TRUE(data().GetPersaonalBossId(52001).empty());

  // The entry restore is on the client clock; once due it asks again every second.
  SCSpriteBossInfoIss sprite;
  sprite.mutable_sprite_boss_info()->set_rest_cnt(5);
  sprite.mutable_sprite_boss_info()->set_rest_max_cnt(5);
  sprite.mutable_sprite_boss_info()->set_real_cd(2);
  int flushes = 0;
  const EventHandle bind = GlobalEventSystem::Bind(BossEventType::SpriteBossAddCdFlush, [&flushes] { ++flushes; });
  h.Push(sprite);
  h.Step();
  ASSERT_TRUE(data().GetSpriteBossCntAddCd().has_value());
  // The answer gives 2 s as a span; the stored value is the moment on the client clock.
  EXPECT_NEAR(*data().GetSpriteBossCntAddCd() - Status::NowTime, 2, 0.1);
  const std::size_t before = h.Sent<CSSpriteBossOperReq>().size();
  // After about one second the restore isn't due and nothing is sent. Two seconds more bring the
  // total to 3.05, past the moment.
  h.Advance(1.05);
  EXPECT_EQ(h.Sent<CSSpriteBossOperReq>().size(), before);
  h.Advance(2);
  EXPECT_GE(h.Sent<CSSpriteBossOperReq>().size(), before + 1);
  EXPECT_EQ(h.Sent<CSSpriteBossOperReq>().back().type(), 0);
  // A restore moment already past asks at once, then every second.
  sprite.mutable_sprite_boss_info()->set_real_cd(-1);
  const std::size_t asked = h.Sent<CSSpriteBossOperReq>().size();
  h.Push(sprite);
  h.Step();
  // A single step is enough here, so the request comes with the answer and doesn't wait for a
  // one-second tick.
  EXPECT_EQ(h.Sent<CSSpriteBossOperReq>().size(), asked + 1);
  h.Advance(1.05);
  EXPECT_GE(h.Sent<CSSpriteBossOperReq>().size(), asked + 2);
  // The field is now absent, not 0, and that is what ends the repeated check.
  sprite.mutable_sprite_boss_info()->clear_real_cd();
  h.Push(sprite);
  h.Step();
  const int seen = flushes;
  h.Advance(3);
  // One further flush is allowed for, since a tick may still be under way when the count is taken.
  EXPECT_LE(flushes, seen + 1) << "no restore pending: the check stops";
  EXPECT_GE(seen, 2);
  GlobalEventSystem::UnBind(bind);
}

}  // namespace
