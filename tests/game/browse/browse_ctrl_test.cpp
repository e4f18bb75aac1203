/*
 * Drives the inspection of other players from request to answer, and then what the model works out
 * from the record it receives. BrowRoleInfo either serves a caller at once from a short-lived
 * cache or queues its callback and sends a request; a later answer serves the callers waiting for
 * that name and updates BrowseData. The ScopedNotify it returns keeps the callback alive, so the
 * tests hold it in a variable until the answer has come. Served callbacks are logged as tag and
 * name in one shared list, which makes both their number and their order comparable. One test
 * covers the reply to a request for the player's own ranking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browse.pb.h"
#include "engine/platform/utf8.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_data.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/equip_god/equip_god_data.h"
#include "game/other/other_data.h"
#include "game/rankinglist/ranking_list_ctrl.h"
#include "game/rankinglist/ranking_list_data.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "rankinglist.pb.h"
#include "runtime/status.h"
#include "support/in_game_test.h"

namespace {

// Passed as the fifth argument by the offline requests here; the online ones pass 0 there, and 1
// instead of 3 as the first argument.
constexpr int kOffline = FORMVIEW_OUTLINE_RANKING;

// A minimal record. The level has no meaning beyond telling records apart, so a test can see which
// answer the model holds. The default show type is the one whose answer serves waiting callers.
RoleRecord Vo(const std::string& name, std::int64_t level = 1, int show_type = OUT_LINE_SHOW_TYPE::RANK_LIST) {
  RoleRecord vo;
  vo.set_name(name);
  vo.set_show_type(show_type);
  auto* a = vo.add_attrs();
  a->set_key(OBJ_ATTR::CREATURE_LEVEL);
  a->set_value(level);
  return vo;
}

// Shared by the controller tests and the model tests. A failed assertion in SetUp keeps the test
// body from running, so the bodies may use both singletons without checking them.
class BrowseCtrlTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ASSERT_NE(BrowseCtrl::Instance, nullptr);
    ASSERT_NE(BrowseData::Instance, nullptr);
  }
  BrowseCtrl& ctrl() { return *BrowseCtrl::Instance; }
  // Gives -1 when the record has no level, a value no test record uses.
  static std::int64_t InspectedLevel() { return BrowseData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL).value_or(-1); }

  // Delivers an offline answer through the message path and steps once, so its callbacks have run
  // when this returns.
  void Offline(const RoleRecord& vo) {
    SCOutlineRoleEquipList msg;
    *msg.mutable_vo() = vo;
    h.Push(msg);
    h.Step();
  }
  // The same for an online answer, which also serves as a quick way to put a known record into the
  // model.
  void Online(const RoleRecord& vo) {
    SCOtherRoleEquipList msg;
    *msg.mutable_vo() = vo;
    h.Push(msg);
    h.Step();
  }
  // The harness keeps what was sent earlier in the test, so compare two readings instead of
  // expecting a small number.
  std::size_t OfflineSent() { return h.Sent<CSGetOutLinePlayerInfo>().size(); }

  std::vector<std::string> calls;
  // The callback writes into this fixture, so it must not be called after the test ends. The log
  // entry is the tag, a colon and the name, such as "first:ann".
  BrowseCtrl::Callback Record(std::string tag) {
    return [this, tag](const BrowseRoleRecord& r) { calls.push_back(tag + ":" + r.name); };
  }
};

TEST_F(BrowseCtrlTest, TwoOfflineRequestsForOneNameAreBothServedByTheFirstAnswerNewestFirst) {
  ScopedNotify first = ctrl().BrowRoleInfo(3, "ann", 7, 0, kOffline, Record("first"));
  ScopedNotify second = ctrl().BrowRoleInfo(3, "ann", 7, 0, kOffline, Record("second"));
  ScopedNotify other = ctrl().BrowRoleInfo(3, "bob", 8, 0, kOffline, Record("other"));
  const auto sent = h.Sent<CSGetOutLinePlayerInfo>();
  // Two callers asking for the same name are not merged into one request.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].role_name(), "ann");
  EXPECT_EQ(sent[0].role_id(), 7);
  EXPECT_EQ(sent[0].show_type(), 0);

  Offline(Vo("ann", 30));
  EXPECT_EQ(calls, (std::vector<std::string>{"second:ann", "first:ann"}));
  EXPECT_EQ(InspectedLevel(), 30);
  EXPECT_EQ(ctrl().PendingOffline(), 1u) << "the other name still waits";

  calls.clear();
  // Two requests for this name went out, so a second answer is to be expected. The first one
  // already served both callers, and nobody may be called twice.
  Offline(Vo("ann", 31));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(InspectedLevel(), 31) << "an unmatched answer still replaces the inspected record";
}

// Pins the age limit of the cache from both sides and checks that a cache hit also puts the record
// back into the model.
TEST_F(BrowseCtrlTest, ACachedOfflineRecordServesAtOnceBelowTwentySeconds) {
  ScopedNotify t = ctrl().BrowRoleInfo(3, "ann", 0, 0, kOffline, Record("ask"));
  Online(Vo("zed", 2));
  // Answered at a round time, so the ages below are exact.
  const double answered = 1000;
  Status::NowTime = answered;
  SCOutlineRoleEquipList msg;
  *msg.mutable_vo() = Vo("ann", 40);
  // Calls the handler directly instead of pushing and stepping, so the clock still reads 1000 when
  // the record is cached.
  ctrl().OnOutlineRoleEquipList(msg);
  ASSERT_EQ(calls.size(), 1u);
  Online(Vo("zed", 2));  // another record in the model meanwhile
  struct Case {
    double age;
    bool from_cache;
  };
  // An age of 19.9 is a hit and exactly 20.0 is a miss, so the limit itself is already too old.
  // The order matters too: if the hit renewed the entry, its age in the second case would be 0.1
  // and it would hit again.
  for (const Case c : {Case{19.9, true}, Case{20.0, false}}) {
    calls.clear();
    const std::size_t before = OfflineSent();
    Status::NowTime = answered + c.age;
    ScopedNotify again = ctrl().BrowRoleInfo(3, "ann", 0, 0, kOffline, Record("again"));
    EXPECT_EQ(OfflineSent() - before, c.from_cache ? 0u : 1u) << c.age;
    EXPECT_EQ(calls.size(), c.from_cache ? 1u : 0u) << c.age;
    if (c.from_cache) {
      EXPECT_FALSE(again.IsActive()) << "a cache hit queues nothing";
      EXPECT_EQ(InspectedLevel(), 40) << "the cached record becomes the inspected one";
    }
  }
}

// Asks for one name both ways at once, so that only the kind of answer can decide which caller is
// served.
TEST_F(BrowseCtrlTest, OnlineAndOfflineAnswersServeOnlyTheirOwnListAndOnlineOnesFillTheCache) {
  ScopedNotify on = ctrl().BrowRoleInfo(1, "ann", 0, 0, 0, Record("online"));
  ScopedNotify off = ctrl().BrowRoleInfo(3, "ann", 0, 0, kOffline, Record("offline"));
  ASSERT_EQ(h.Sent<CSGetOtherOneEquipInfo>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGetOtherOneEquipInfo>()[0].role_name(), "ann");

  Online(Vo("ann", 50));
  EXPECT_EQ(calls, (std::vector<std::string>{"online:ann"}));
  EXPECT_EQ(ctrl().PendingOffline(), 1u);

  calls.clear();
  Offline(Vo("ann", 51));
  EXPECT_EQ(calls, (std::vector<std::string>{"offline:ann"}));
  EXPECT_EQ(ctrl().PendingOnline(), 0u);

  // The online answer's cache entry was replaced by the offline one; either serves here.
  calls.clear();
  const std::size_t before = OfflineSent();
  ScopedNotify hit = ctrl().BrowRoleInfo(3, "ann", 0, 0, kOffline, Record("hit"));
  EXPECT_EQ(OfflineSent(), before);
  EXPECT_EQ(calls, (std::vector<std::string>{"hit:ann"}));
}

// Both handles stay alive here, so it is the clearing and not a destroyed handle that removes the
// offline wait.
TEST_F(BrowseCtrlTest, ClearingMidRequestLeavesTheAnswerNothingToCallOrCache) {
  ScopedNotify t = ctrl().BrowRoleInfo(3, "ann", 0, 0, kOffline, Record("ask"));
  ScopedNotify on = ctrl().BrowRoleInfo(1, "bob", 0, 0, 0, Record("online"));
  ctrl().ClearOutLineData();
  EXPECT_EQ(ctrl().PendingOnline(), 1u) << "online entries stay";
  // The late answer still replaces the inspected record, but with its request cleared it serves
  // nobody and is not cached, so the next request has to go to the server.
  Offline(Vo("ann", 60));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(InspectedLevel(), 60);
  const std::size_t before = OfflineSent();
  ScopedNotify again = ctrl().BrowRoleInfo(3, "ann", 0, 0, kOffline, Record("again"));
  EXPECT_EQ(OfflineSent(), before + 1) << "nothing was cached";
}

TEST_F(BrowseCtrlTest, ShowTypesRouteTheOfflineAnswer) {
  ScopedNotify t = ctrl().BrowRoleInfo(3, "ann", 0, 0, kOffline, Record("ask"));
  // Puts level 5 into the model as a mark: as long as it stays, the answers below went somewhere
  // else.
  Online(Vo("seen", 5));

  Offline(Vo("ann", 70, OUT_LINE_SHOW_TYPE::GONG_CHENG));
  ASSERT_NE(WangChengZhengBaCtrl::Instance, nullptr);
  ASSERT_TRUE(WangChengZhengBaCtrl::Instance->GetSbkRoleVo());
  EXPECT_EQ(WangChengZhengBaCtrl::Instance->GetSbkRoleVo()->name, "ann");
  EXPECT_EQ(InspectedLevel(), 5);
  // An answer of this show type matches the name but does not use up the waiting request.
  EXPECT_EQ(ctrl().PendingOffline(), 1u);

  // Show type 2 goes to a separate outline record in the model. Position 2 has level 3 in layer 17
  // and level 1 in layer 20; position 4 has level 0 in layer 20.
  RoleRecord other = Vo("ann", 71, 2);
  auto* layer = other.add_godpot_data_t();
  layer->set_forge_type(17);
  auto* pl = layer->add_levels();
  pl->set_pos(2);
  pl->set_lv(3);
  layer = other.add_godpot_data_t();
  layer->set_forge_type(20);
  pl = layer->add_levels();
  pl->set_pos(2);
  pl->set_lv(1);
  pl = layer->add_levels();
  pl->set_pos(4);
  pl->set_lv(0);
  Offline(other);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(InspectedLevel(), 5);
  EXPECT_EQ(BrowseData::Instance->GetOutLineAttr(OBJ_ATTR::CREATURE_LEVEL), 71);
  const GodPotTops& tops = BrowseData::Instance->GetOutlineGodPotNowTopData();
  // Positions are sent from 1 and stored from 0, so position 2 is entry 1. The pair is level and
  // then layer: layer 20 wins with level 1 over layer 17 with level 3. Level 0 counts as nothing,
  // which leaves entry 3 at zero.
  EXPECT_EQ(tops[1], (GodPotTop{1, 20})) << "the highest layer wins";
  EXPECT_EQ(tops[3], (GodPotTop{0, 0}));

  SCOutlineRoleEquipList empty;
  h.Push(empty);
  h.Step();
  EXPECT_EQ(BrowseData::Instance->GetOutLineAttr(OBJ_ATTR::CREATURE_LEVEL), 71) << "no record, no change";
}

TEST_F(BrowseCtrlTest, ACallerGoneBeforeTheAnswerIsNeverCalled) {
  { ScopedNotify gone = ctrl().BrowRoleInfo(3, "ann", 0, 0, kOffline, Record("gone")); }
  // The handle died with its block and took its queue entry along.
  EXPECT_EQ(ctrl().PendingOffline(), 0u);

  // While one answer is served: a callback deletes another waiting caller, asks again and
  // clears the offline list; the deleted caller is not called and the new request waits.
  auto victim = std::make_unique<ScopedNotify>();
  ScopedNotify asked_again;
  ScopedNotify older = ctrl().BrowRoleInfo(3, "ann", 0, 0, kOffline, Record("older"));
  *victim = ctrl().BrowRoleInfo(3, "ann", 0, 0, kOffline, Record("victim"));
  // Registered last, so it runs first, while victim and older are still waiting. It then destroys
  // the next caller in line and adds a new request, so the serving code must stand changes to its
  // list between two calls.
  ScopedNotify newest = ctrl().BrowRoleInfo(3, "ann", 0, 0, kOffline, [&](const BrowseRoleRecord& r) {
    calls.push_back("newest:" + r.name);
    victim.reset();
    asked_again = ctrl().BrowRoleInfo(3, "cat", 0, 0, kOffline, Record("again"));
  });
  Offline(Vo("ann"));
  EXPECT_EQ(calls, (std::vector<std::string>{"newest:ann", "older:ann"}));
  // What remains is the new request for another name; the two served callers and the deleted one
  // are gone.
  EXPECT_EQ(ctrl().PendingOffline(), 1u);

  calls.clear();
  // Registered before the other caller for this name and therefore run second, which shows that
  // the clear happens when both have been reached.
  ScopedNotify clearing = ctrl().BrowRoleInfo(3, "dan", 0, 0, kOffline, [&](const BrowseRoleRecord&) {
    calls.push_back("clearing");
    ctrl().ClearOutLineData();
  });
  ScopedNotify after = ctrl().BrowRoleInfo(3, "dan", 0, 0, kOffline, Record("cleared"));
  Offline(Vo("dan"));
  EXPECT_EQ(calls, (std::vector<std::string>{"cleared:dan", "clearing"}));
  // With the cache wiped this caller is queued, not served. The count of 1 below is this entry
  // alone, since the clear also dropped the request left waiting from the first half.
  ScopedNotify later = ctrl().BrowRoleInfo(3, "dan", 0, 0, kOffline, Record("hit"));
  // The clear came after the first call cached the answer, then wiped it with the rest.
  EXPECT_EQ(ctrl().PendingOffline(), 1u);
}

TEST_F(BrowseCtrlTest, TheOwnRankingArrivesWithItsType) {
  EXPECT_FALSE(RankingListData::Instance->GetMyData());
  RankingListCtrl::SendMyRankingListDataReq(RANKING_TYPE::RANKING_TYPE_WARRIOR_LV);
  ASSERT_EQ(h.Sent<CSMyselfRankingListDataReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSMyselfRankingListDataReq>()[0].rankinglist_type(), 1);
  // A value that no ranking type in this test has, so a handler that never ran is told apart from
  // one that ran with the wrong type.
  int fired = -1;
  auto bind = GlobalEventSystem::Bind(RankingListType::MY_RANK_DATA_BACK, [&](int type) { fired = type; });
  SCReturnMyRankinglistData back;
  back.set_rankinglist_type(1);
  back.set_myself_ranking(12);
  h.Push(back);
  h.Step();
  // The handler writes to a local variable, so it must be unbound before the test returns.
  GlobalEventSystem::UnBind(bind);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(RankingListData::Instance->GetMyData(), 12);
}

// ---- The model ----

class BrowseDataTest : public BrowseCtrlTest {
 protected:
  // A piece whose config carries just a suit level; the id is made from the level and needs no row
  // in the item table.
  static ItemPtr God(int suit_level) {
    auto cfg = std::make_shared<ItemConfig>();
    cfg->suitLevel = suit_level;
    auto item = std::make_shared<ItemDataWrapper>();
    item->item_id = 90000 + suit_level;
    item->stdItem = cfg;
    return item;
  }
  // Puts one piece for each level into the suit's own slots, in their listed order, and sets the
  // record straight into the model. Do not pass more levels than the suit has slots, as the
  // position list is indexed without a check.
  static BrowseSuitInfo SuitOf(const std::vector<int>& levels) {
    BrowseRoleRecord r;
    const std::vector<int>& pos = *EquipData::GetTaoZhuanPosByType(kGodEquipSuitFamily);
    for (std::size_t i = 0; i < levels.size(); ++i) r.slot_equip_list[pos[i]] = God(levels[i]);
    BrowseData::Instance->SetRoleInfo(r);
    return BrowseData::Instance->GetSuitInfo();
  }
};

TEST_F(BrowseDataTest, TheSuitSummaryCountsWornGodPieces) {
  ASSERT_EQ(EquipGodData::GetSuitNeedNum(), 10);
  struct Case {
    std::vector<int> levels;
    BrowseSuitInfo suit;
  };
  // The summary holds the suit level, the next level, and how many pieces reach each of them. With
  // ten pieces of 3, 3, 4 and seven of 5, the lowest gives level 3; ten reach it and eight reach
  // level 4. With nine pieces the level falls back to 1, and nine reach both 1 and 2. Ten pieces
  // of 5 have none at 6.
  const Case cases[] = {
      {{}, {1, 2, 0, 0}},
      {{3, 3, 4, 5, 5, 5, 5, 5, 5, 5}, {3, 4, 10, 8}},
      {{3, 3, 4, 5, 5, 5, 5, 5, 5}, {1, 2, 9, 9}},  // short of a full suit: level 1
      {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {5, 6, 10, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(SuitOf(c.levels), c.suit) << c.levels.size() << " pieces";
  // Reads the record left by the last case, ten pieces.
  EXPECT_EQ(BrowseData::Instance->GetGodEquipNum(), 10);
}

TEST_F(BrowseDataTest, ASuitLevelOpensOnItsDay) {
  struct Case {
    std::vector<int> levels;
    int day;
    bool open;
  };
  const std::vector<int> four(10, 4);
  const std::vector<int> six(10, 6);
  // Level 4 opens on day 22, so day 21 is one too early. Level 6 is open from day 1, and so is an
  // empty suit, which counts as level 1.
  const Case cases[] = {{four, 21, false}, {four, 22, true}, {six, 1, true}, {{}, 1, true}};
  for (const Case& c : cases) {
    OtherData::Instance->open_server_day = c.day;
    SuitOf(c.levels);
    EXPECT_EQ(BrowseData::Instance->IsCurSuitLvOpen(), c.open)
        << BrowseData::Instance->GetSuitStep() << " on day " << c.day;
  }
}

// Five items are sent and three find a place. The hand decides between the two ring slots, and
// items without a slot or a config are skipped without disturbing the others.
TEST_F(BrowseDataTest, WornItemsArePlacedByTypeAndHand) {
  RoleRecord vo = Vo("ann");
  auto add = [&](int id, int hand) {
    ItemRecord* item = vo.add_equip_list();
    item->set_item_id(id);
    item->set_hand_pos(hand);
  };
  add(1001, 0);    // weapon: slot 0
  add(1007, 1);    // ring on the second hand: slot 7
  add(1021, 0);    // ring on the first hand: slot 6
  add(1501, 0);    // a type without a slot
  add(987654, 0);  // no config
  auto* attr = vo.add_attrs();
  attr->set_key(OBJ_ATTR::ACTOR_PROF);
  attr->set_value(GameEnum::ROLE_PROF_1);
  auto* slot = vo.add_equip_slots();
  slot->set_pos(1);
  for (int type : {17, 26, 30}) {
    auto* f = slot->add_forges();
    f->set_forge_type(type);
    // The level equals the type except for 26, which gets 0. If type 30 or the empty layer 26 were
    // counted, the result would no longer be 17 and 17.
    f->set_lv(type == 26 ? 0 : type);
  }
  Online(vo);
  const auto& grid = BrowseData::Instance->GetRoleInfo().grid_data_list;
  ASSERT_EQ(grid.size(), 3u);
  EXPECT_EQ(grid.at(0)->item_id, 1001);
  EXPECT_EQ(grid.at(7)->item_id, 1007);
  EXPECT_EQ(grid.at(6)->item_id, 1021);
  // The item is told its slot as well as being stored under it.
  EXPECT_EQ(grid.at(7)->index, 7);
  // Layer 26 at level 0 and type 30 outside the layers do not count.
  EXPECT_EQ(BrowseData::Instance->GetGodPotNowTopData()[0], (GodPotTop{17, 17}));
  EXPECT_EQ(BrowseData::Instance->GetGodPotNowTopData()[1], (GodPotTop{0, 0}));
  EXPECT_EQ(BrowseData::Instance->GetJob(), GameEnum::ROLE_PROF_1);

  // Adds a vocation level to the same record and sends it again: profession 1 with vocation 1 is
  // reported as job 4, where without it the job was the plain profession.
  attr = vo.add_attrs();
  attr->set_key(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL);
  attr->set_value(1);
  Online(vo);
  EXPECT_EQ(BrowseData::Instance->GetJob(), GameEnum::ROLE_PROF_4);
}

TEST_F(BrowseDataTest, NamesAreMadeValidText) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape. The byte ff cannot occur in valid UTF-8.
  Online(Vo(std::string("a\xff") + "b", 3));
  EXPECT_TRUE(engine::utf8::IsValid(BrowseData::Instance->GetRoleInfo().name));
}

}  // namespace
