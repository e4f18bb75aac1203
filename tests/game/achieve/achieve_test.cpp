// The achievement model over the shipped catalogue and over definitions a test gives: unpacking,
// the probe bound, finishes, counters and claims with their events, the group lists, flags and
// order, and the controller's requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "achieve.pb.h"
#include "config/config_manager.h"
#include "config/server_tables.h"
#include "config/table_file.h"
#include "core/login_event_type.h"
#include "game/achieve/achieve_atom_event_id.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/events/achievement_event_type.h"
#include "game/events/other_event_type.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

namespace {

// Plays the server to the achievement model: helpers build a full state, a finish or a claim
// result, push it and step a frame, and the tests then read AchieveData through the controller.
// Several tests install their own definition reader, and they do so before the full state because
// that is when the definitions are probed, upwards from id 0 to the first gap. The others run over
// the shipped tables. Where the order of events matters, Record collects them as strings in one
// list.
class AchieveTest : public InGameTest {
 protected:
  AchieveData& d() { return AchieveCtrl::Instance->Data(); }
  // A full state of `words` words, every state 0 but the given ones.
  void FullState(const std::map<int, AchieveAwardState>& states, int words = 251,
                 const std::map<int, int>& counts = {}) {
    SCAchieveInfo info;
    // The default 251 words carry ids 0 to 1003, a little past the shipped catalogue's last id,
    // 1000.
    for (int w = 0; w < words; ++w) {
      std::uint32_t word = 0;
      // Four achievements share a word with two bits each, finish in the lower and reward in the
      // higher. Id 5 is word 1, j = 1, so finish is bit 2 and reward bit 3: finished but unclaimed
      // makes the word 4.
      for (int j = 0; j < 4; ++j)
        if (auto it = states.find(4 * w + j); it != states.end())
          word |= static_cast<std::uint32_t>(it->second.finish) << (2 * j) |
                  static_cast<std::uint32_t>(it->second.reward) << (2 * j + 1);
      info.add_reward_flag_t(word);
    }
    for (const auto& [event, count] : counts) {
      AchieveEventCount* c = info.add_type_flag_t();
      c->set_eventid(event);
      c->set_count(count);
    }
    // The push is followed by a frame, so the message has been handled when the helper returns.
    h.Push(info);
    h.Step();
  }
  void Finish(int id) {
    SCFinishOneAchieve m;
    m.set_achieve_id(id);
    h.Push(m);
    h.Step();
  }
  // A result of 0 is a refused claim; the tests use 1 for one that was granted.
  void Claim(int id, int result) {
    SCAchieveRewardResult m;
    m.set_achieve_id(id);
    m.set_result(result);
    h.Push(m);
    h.Step();
  }
  // Keeps the order of the model's list, so tests can check the sorting as well as the contents.
  std::vector<int> Listed(int group) {
    std::vector<int> out;
    for (const AchieveEntry& e : d().GetAchieveListData(group)) out.push_back(e.id);
    return out;
  }
  // The events the model fires, in order.
  std::vector<std::string> fired;
  // Holds the bindings as long as the fixture, because the handlers capture it. Declared after
  // `fired`, it is destroyed first, while the list the handlers write to still exists.
  std::vector<ScopedBinding> bindings;
  // Only events fired after this call are noted, so tests that want a clean list push their
  // starting state first.
  void Record() {
    using namespace AchievementEventType;
    bindings.emplace_back(GlobalEventSystem::Bind(ACHIEVE_DATA_CHANGE, [this] { fired.push_back("data"); }));
    bindings.emplace_back(GlobalEventSystem::Bind(ACHIEVE_STATE_CHANGE,
                                                  [this](int id) { fired.push_back("state " + std::to_string(id)); }));
    bindings.emplace_back(GlobalEventSystem::Bind(ACHIEVE_INIT_DATA, [this] { fired.push_back("init"); }));
    bindings.emplace_back(GlobalEventSystem::Bind(ACHIEVE_REWAED_CHANGE, [this](int id, int r) {
      fired.push_back("reward " + std::to_string(id) + " " + std::to_string(r));
    }));
    bindings.emplace_back(GlobalEventSystem::Bind(LIMIT_TASK_DATA_CHANGE, [this] { fired.push_back("limit"); }));
  }
};

TEST_F(AchieveTest, WordsUnpackFourAchievementsEachUpToTheProbeBound) {
  SCAchieveInfo info;
  // 7 is binary 111: id 0 finished and claimed, id 1 finished only. In the second word bit 7 is
  // the reward bit of id 7, and the bits of 0xFF00 must not leak into id 8 and after.
  for (std::uint32_t w : {7u, 128u | 0xFF00u}) info.add_reward_flag_t(w);  // bits above 7 not read
  // These words start at id 8 and run to id 1015, so states are sent for ids beyond the bound too.
  for (int i = 0; i < 252; ++i) info.add_reward_flag_t(0xFF);
  h.Push(info);
  h.Step();
  EXPECT_EQ(d().GetMaxAcheve(), 1001) << "ids 0-1000 have no gap";
  const struct {
    int id;
    AchieveAwardState state;
  } cases[] = {{0, {1, 1}}, {1, {1, 0}}, {2, {0, 0}},    {3, {0, 0}},    {4, {0, 0}},   {6, {0, 0}},
               {7, {0, 1}}, {8, {1, 1}}, {1001, {1, 1}}, {1002, {0, 0}}, {5000, {0, 0}}};
  // Id 1001, the bound itself, keeps its state. Id 1002 was sent as finished and claimed yet reads
  // as 0, 0, the same answer as for 5000, which was not sent at all.
  for (const auto& c : cases) EXPECT_EQ(d().GetAwardState(c.id), c.state) << c.id;
}

TEST_F(AchieveTest, AGapEndsTheProbeAndTheSlotsAfterIt) {
  int reads = 0;
  // Ids 0 to 519 all go into group 24, so the length of that list counts the definitions taken in.
  d().SetDefinitionReader([&reads](int id) -> std::optional<AchieveConfig> {
    if (id <= 520) ++reads;  // other features read their own ids meanwhile
    if (id >= 520) return std::nullopt;
    AchieveConfig c;
    c.id = id;
    c.groupId = 24;
    c.conds = {{id, 1}};
    return c;
  });
  // Both ids are within the words sent, so the difference between them comes from the bound alone.
  FullState({{520, {1, 0}}, {521, {1, 0}}});
  EXPECT_EQ(d().GetMaxAcheve(), 520);
  EXPECT_EQ(reads, 521) << "0-519 and the gap";
  EXPECT_EQ(d().GetAwardState(520), (AchieveAwardState{1, 0})) << "the bound itself is stored";
  EXPECT_EQ(d().GetAwardState(521), (AchieveAwardState{}));
  EXPECT_EQ(Listed(24).size(), 520u);
  reads = 0;
  FullState({{3, {1, 0}}});
  EXPECT_EQ(reads, 0) << "a second full state reads no definition";
  EXPECT_EQ(Listed(24).size(), 520u) << "and duplicates no entry";
  // The new state sorts the list again: 3 is the only entry ready to claim and moves to the front.
  EXPECT_EQ(Listed(24).front(), 3);
}

// Held back behind a host: 2 waits for 1 and 6 for 5 (both hosts in group 1) and join group 1's
// list; 3 waits for the deleted 4, which belongs to no group.
TEST_F(AchieveTest, HeldBackEntriesJoinTheirHostsGroupOnceWhenTheHostIsFinished) {
  d().SetDefinitionReader([](int id) -> std::optional<AchieveConfig> {
    if (id < 0 || id > 6) return std::nullopt;
    AchieveConfig c;
    c.id = id;
    // The probe starts at id 0, so it needs a definition or the gap would come at once. Group 66
    // lies past the 31 groups and keeps it out of the lists.
    c.groupId = id == 0 ? 66 : (id == 1 || id == 5) ? 1 : 3;
    c.openActiveId = id == 2 ? 1 : id == 3 ? 4 : id == 6 ? 5 : 0;
    c.isDelete = id == 4;
    c.level = 1;
    c.conds = {{id, 1}};
    return c;
  });
  FullState({});
  EXPECT_EQ(Listed(1), (std::vector<int>{1, 5}));
  EXPECT_TRUE(Listed(3).empty()) << "2, 3 and 6 are held back";
  // Finishing 1 adds 2 to group 1 although its own groupId is 3. The entry 1 stays in front
  // because it can now be claimed.
  Finish(1);
  EXPECT_EQ(Listed(1), (std::vector<int>{1, 2, 5})) << "a finish releases its list";
  // Host 1 is finished here for the second time and must not add 2 again; host 5 is new and brings
  // in 6. The two finished hosts sort before the two unfinished entries.
  FullState({{1, {1, 0}}, {5, {1, 0}}});
  EXPECT_EQ(Listed(1), (std::vector<int>{1, 5, 2, 6})) << "a full state releases a finished host's list, each once";
  // Host 5 was already released by the full state, so a single finish afterwards leaves the list
  // at four.
  Finish(5);
  EXPECT_EQ(Listed(1).size(), 4u);
  Finish(4);
  for (int g = 1; g <= d().GetGroup(); ++g)
    for (int id : Listed(g)) EXPECT_NE(id, 3) << "a host in no group releases nothing";
}

TEST_F(AchieveTest, FinishesAndClaimsOfAnyIdAreStoredWithTheirEventsInOrder) {
  EXPECT_EQ(d().GetAwardState(900), (AchieveAwardState{}));
  FullState({});
  // Recording starts after the full state, whose own events would otherwise stand at the head of
  // the list.
  Record();
  Finish(900);
  EXPECT_EQ(d().GetAwardState(900), (AchieveAwardState{1, 0}));
  EXPECT_EQ(fired, (std::vector<std::string>{"data", "state 900", "limit"})) << "900 is a limited-task task";
  fired.clear();
  // A single finish is not cut off at the probe bound, unlike the slots of a full state.
  Finish(1500);
  EXPECT_EQ(d().GetAwardState(1500), (AchieveAwardState{1, 0})) << "past the bound, still stored";
  fired.clear();
  Claim(1, 0);
  EXPECT_TRUE(fired.empty()) << "a refused claim changes nothing";
  EXPECT_EQ(d().GetAwardState(1), (AchieveAwardState{}));
  // A granted claim sets only the reward half: 1700 was not finished, so it reads 0, 1.
  Claim(1700, 1);
  EXPECT_EQ(d().GetAwardState(1700), (AchieveAwardState{0, 1}));
  EXPECT_EQ(fired, (std::vector<std::string>{"data", "state 1700", "reward 1700 1"}));
}

TEST_F(AchieveTest, AFullStateFiresFourEventsThenAsksForTheStageStart) {
  Record();
  // Counts what was sent before this point, so the test depends only on what the full state adds.
  const std::size_t asked = h.Sent<CSCurLimitTaskStartTimeReq>().size();
  FullState({}, 1);
  // The -1 stands in the place of an id, since a full state concerns all achievements and not one.
  EXPECT_EQ(fired, (std::vector<std::string>{"data", "state -1", "init", "limit"}));
  EXPECT_EQ(h.Sent<CSCurLimitTaskStartTimeReq>().size(), asked + 1);
  fired.clear();
  SCAchieveFinishEventTrigger t;
  t.set_eventid(4444);  // no definition counts it: kept all the same
  t.set_achieve_count(7);
  h.Push(t);
  h.Step();
  // A counter fires the limited-task event before the data event, the reverse of their order after
  // a finish.
  EXPECT_EQ(fired, (std::vector<std::string>{"limit", "data"}));
  EXPECT_EQ(d().GetAchieveFinishCount(4444), 7);
  // This state lists only event 32, so the counter kept for 4444 must disappear and not be merged
  // with the new ones.
  FullState({}, 1, {{32, 5}});
  EXPECT_EQ(d().GetAchieveFinishCount(4444), 0) << "a full state replaces every counter";
  EXPECT_EQ(d().GetAchieveFinishCount(32), 5);
}

TEST_F(AchieveTest, LoginAndDayChangesAskForTheFullState) {
  const std::size_t before = h.Sent<CSAchieveInfoReq>().size();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(h.Sent<CSAchieveInfoReq>().size(), before + 1);
  // Ends the frame of the login request, so the count below depends on the two day changes alone.
  h.Step();
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  // Checked without a step in between: the first day change sends at once and the second, in the
  // same frame, is swallowed.
  EXPECT_EQ(h.Sent<CSAchieveInfoReq>().size(), before + 2) << "two day changes in a frame, one request";
}

TEST_F(AchieveTest, ListsFollowParentsAndShowClaimableFirstAndClaimedLast) {
  FullState({});
  EXPECT_EQ(Listed(25), (std::vector<int>{52}));
  // A parent may belong to another group: finishing 26 in group 24 lets its child 49 appear in
  // group 25.
  Finish(26);
  EXPECT_EQ(Listed(25), (std::vector<int>{49, 52})) << "49 waits for 26 of group 24";
  // One entry in each condition: 415 to claim, 360 unfinished, 361 claimed. The ids alone would
  // put 360 first.
  FullState({{415, {1, 0}}, {360, {0, 0}}, {361, {1, 1}}});
  const std::vector<int> g13 = Listed(13);
  ASSERT_EQ(g13.size(), 56u);
  EXPECT_EQ(g13.front(), 415) << "finished, unclaimed before the unfinished 360";
  EXPECT_EQ(g13[1], 360);
  EXPECT_EQ(g13.back(), 361) << "claimed last";
  // Counts only what is ready to claim, which is 415; 361 has been claimed already. The group's
  // flag is 1 as soon as there is such an entry.
  EXPECT_EQ(d().GetSignNum(13), 1);
  EXPECT_EQ(d().GetMinIndex(13), 1);
}

TEST_F(AchieveTest, ListedCountsOfTheCatalogueAndIdZeroNowhere) {
  FullState({});
  const std::map<int, std::size_t> counts = {{13, 56}, {24, 44}, {25, 4}, {26, 0}, {27, 30}, {29, 98}, {30, 124}};
  std::map<int, std::size_t> all;
  // Sizes with nothing finished, kept to compare with the full sizes once the parents no longer
  // hide their children.
  for (const auto& [g, n] : counts) all[g] = d().GetAchieveListData(g).size();
  // Every parent finished, so hidden children show too.
  std::map<int, AchieveAwardState> finished;
  for (int id = 0; id <= 1000; ++id) finished[id] = {1, 0};
  FullState(finished);
  // With everything finished the sizes must match the table exactly, and group 26 stays empty even
  // then.
  for (const auto& [g, n] : counts) EXPECT_EQ(d().GetAchieveListData(g).size(), n) << g;
  for (int g = 1; g <= d().GetGroup(); ++g)
    for (int id : Listed(g)) EXPECT_NE(id, 0) << g;
  EXPECT_TRUE(AchieveData::GetAchieveConfig(0).has_value()) << "fetched by id all the same";
  EXPECT_LT(all[24], 44u) << "children of unfinished parents are not listed";
}

// The game ships no event table: a fixture filed under its path stands for one.
TEST_F(AchieveTest, TheEventTableIsItsFilesRecordAndNothingWithoutOne) {
  const std::string path = std::string(kServerTableRoot) + std::string(AchieveData::kEventPath);
  ConfigManager& cfg = *ConfigManager::Instance;
  EXPECT_EQ(AchieveData::GetAchieveEventConfig(), nullptr) << "not shipped";
  // The file is a list whose first element is the record, and that element is what comes back:
  // here an object with the key "1".
  cfg.Put(path, std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"([{"1": {"event": 7}}])")));
  TablePtr record = AchieveData::GetAchieveEventConfig();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ((*record)["1"]["event"], 7) << "element 1 of the list";
  // A bare object is refused even though it looks like a record; the list around it is required.
  cfg.Put(path, std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"event": 7})")));
  EXPECT_EQ(AchieveData::GetAchieveEventConfig(), nullptr) << "not a list holding its record";
  cfg.Put(path, std::make_shared<const nlohmann::json>(nlohmann::json::array()));
  EXPECT_EQ(AchieveData::GetAchieveEventConfig(), nullptr) << "an empty list";
  cfg.Drop(path);
  EXPECT_EQ(AchieveData::GetAchieveEventConfig(), nullptr);
}

TEST_F(AchieveTest, GroupFlagsStopAtAGroupAboveTheRole) {
  FullState({});
  EXPECT_EQ(d().GetMinIndex(1), 0) << "an empty group has flag 0";
  EXPECT_TRUE(d().GetMinIndexT().contains(1));
  // All 31 groups count as open, those without entries included.
  EXPECT_EQ(d().GetUnlockedGroupCount(), 31);
  // Level 0 is below the 1 that the records ask, so the first group with entries, 13, closes and
  // only the 12 empty ones before it count.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 0);  // every catalogued record asks level 1
  // Id 30 belongs to group 24, which comes after the locked group 13.
  FullState({{30, {1, 0}}});
  EXPECT_FALSE(d().GetMinIndexT().contains(13));
  EXPECT_EQ(d().GetUnlockedGroupCount(), 12);
  EXPECT_EQ(d().GetCurGroupIdNeedCircle(13), (AchieveGroupNeed{0, 1}));
  EXPECT_EQ(d().GetAchievementData(), 0) << "group 24's claim lies past the locked group 13";
  // No new state is pushed here; the attribute change alone must bring the claim of id 30 to
  // light.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 5);
  EXPECT_EQ(d().GetAchievementData(), 1) << "a level change recomputes the flags";
}

// Group 2 asks rebirth circle 1 of a role at circle 0; groups 1 and 3 ask nothing.
TEST_F(AchieveTest, FinishesRecountOnlyGroupsOpenUpToThemAndACircleChangeReopens) {
  d().SetDefinitionReader([](int id) -> std::optional<AchieveConfig> {
    if (id < 0 || id > 3) return std::nullopt;
    AchieveConfig c;
    c.id = id;
    // Id 0 is parked in a group past the 31, as the probe needs it to exist; ids 1 to 3 each fill
    // the group of their own number.
    c.groupId = id == 0 ? 66 : id;
    c.level = 1;
    c.circle = id == 2 ? 1 : 0;
    c.conds = {{id, 1}};
    return c;
  });
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
  FullState({});
  // The count stops at the first locked group, 2, although group 3 has a flag of its own because
  // it meets its own requirement.
  ASSERT_EQ(d().GetUnlockedGroupCount(), 1);
  ASSERT_TRUE(d().GetMinIndexT().contains(3)) << "group 3 meets its own requirement";
  Finish(1);
  EXPECT_EQ(d().GetMinIndex(1), 1);
  EXPECT_EQ(d().GetSignNum(1), 1) << "a finish recounts its open group";
  Finish(2);
  EXPECT_FALSE(d().GetMinIndexT().contains(2)) << "a locked group stays locked";
  // The finish is stored, but the recount does not reach past locked group 2, so group 3's flag
  // and number stay as the full state left them.
  Finish(3);
  EXPECT_EQ(d().GetMinIndex(3), 0) << "a group after a locked one keeps its old flag";
  EXPECT_EQ(d().GetSignNum(3), 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  EXPECT_EQ(d().GetUnlockedGroupCount(), 31) << "a circle change recomputes the flags";
  // The finishes of 2 and 3 were stored while group 2 was locked, and the recount over all the
  // groups now picks them up.
  EXPECT_EQ(d().GetMinIndex(2), 1);
  EXPECT_EQ(d().GetSignNum(3), 1);
}

TEST_F(AchieveTest, ClaimedEntriesHiddenByTheirParentStillCount) {
  FullState({{43, {1, 1}}});  // 43's parent 42 is unfinished
  const std::vector<int> listed = Listed(24);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), 43), 0);
  // The claimed total goes over the group's entries and not over the visible list, so 43 counts
  // though the list leaves it out.
  EXPECT_EQ(d().GetAllGetReward(24), 1);
}

TEST_F(AchieveTest, TheCatalogueHasEveryIdWithSoundFields) {
  const std::set<int> types = {0, 9, 31, 41, 44, 69};
  TablePtr lang = GetServerTable("Lang.AchieveName");
  ASSERT_TRUE(lang && lang->is_object());
  for (int id = 0; id <= 1000; ++id) {
    const std::optional<AchieveConfig> c = AchieveData::ReadAchieveConfig(id);
    ASSERT_TRUE(c.has_value()) << id;
    EXPECT_EQ(c->id, id);
    // A parent is -1 or an id below the child's own, so a walk up the parents always ends.
    EXPECT_TRUE(c->parent == -1 || (c->parent >= 0 && c->parent < id)) << id;
    for (const AchieveAward& a : c->awards) EXPECT_TRUE(types.contains(a.type)) << id;
    // Every award shows as an item of its own: a currency through its virtual item.
    for (const AwardRecord& a : c->AwardRecords()) {
      const ItemDataWrapper item = ItemData::AwardToItem(a);
      // Type 0 is an item under its own id; another type shows as item 10000 + type, so type 31
      // becomes 10031.
      EXPECT_EQ(item.item_id, a.type == 0 ? a.id.value_or(0) : 10000 + a.type) << id;
      EXPECT_NE(item.stdItem, nullptr) << id << " item " << item.item_id;
    }
    EXPECT_FALSE(c->name.empty()) << id;
    EXPECT_EQ(c->conds.size(), 1u) << id;
    // The key pads the id to four digits: 7 gives name0007 and 1000 gives name1000. The min keeps
    // the unsigned subtraction from wrapping if an id had more than four digits.
    EXPECT_TRUE(lang->contains("name" + std::string(4 - std::min<std::size_t>(4, std::to_string(id).size()), '0') +
                               std::to_string(id)))
        << id;
  }
  TablePtr groups = GetServerTable("AchieveGroups");
  ASSERT_TRUE(groups);
  EXPECT_EQ(groups->size(), 31u);
  EXPECT_EQ(d().GetGroup(), 31);
}

// The catalogue's events that the enumeration names.
TEST_F(AchieveTest, NamedEventsAreTheConditionsOfTheirAchievements) {
  namespace E = ACHIEVE_ATOM_EVENT_ID;
  const struct {
    int id, event;
  } cases[] = {{32, E::ACHIEVE_EVENT_LEITAI_WINNER},
               {40, E::ACHIEVE_EVENT_LEITAI_WINNER},
               {49, E::ACHIEVE_EVENT_ACUPOINT_CHANGE},
               {50, E::ACHIEVE_EVENT_GET_ON_LINE_YUANBAO},
               {51, E::ACHIEVE_EVENT_DIAMOND_COUNT_CHANGE},
               {52, E::ACHIEVE_EVENT_ALL_EQUIP_STRONG_CHANGE},
               {100, E::ACHIEVE_QUESTTRUST},
               {104, E::ACHIEVE_PET_QUALITY_CHANGE},
               {105, E::ACHIEVE_COMBAT_TIMES},
               {114, E::ACHIEVE_RIDE_UP_LEVEL},
               {124, E::ACHIEVE_EVENT_ATTACK_MONSTER_NUM},
               {133, E::ACHIEVE_SWING_UPGRADE}};
  for (const auto& c : cases) {
    const std::optional<AchieveConfig> cfg = AchieveData::GetAchieveConfig(c.id);
    ASSERT_TRUE(cfg && !cfg->conds.empty()) << c.id;
    // Only the first condition is compared; two achievements may share an event, as 32 and 40 do.
    EXPECT_EQ(cfg->conds.front().eventId, c.event) << c.id;
  }
  EXPECT_EQ(E::MAX_ATOM_EVENT_ID, 112);
}

TEST_F(AchieveTest, ADefinitionIsReadOnceThenAnsweredFromMemory) {
  const std::string path = "scripts/config/server/config/achieve/achieves/achieve30";
  // Drops a copy that an earlier read may have left, so the read below has to load the definition
  // and the check after it proves that it was kept.
  TableFiles::Forget(path);
  const std::optional<AchieveConfig> typed = AchieveData::ReadAchieveConfig(30);
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->groupId, 24);
  EXPECT_TRUE(TableFiles::Contains(path)) << "kept, so the next read opens no file";
  // Starts as true, so the false checked below can only have been written by Read.
  bool fresh = true;
  ASSERT_TRUE(TableFiles::Read(path, &fresh));
  EXPECT_FALSE(fresh);
  EXPECT_EQ(AchieveData::ReadAchieveConfig(30)->groupId, 24);
  // Ids outside the catalogue on either side give an empty optional.
  EXPECT_FALSE(AchieveData::ReadAchieveConfig(-1));
  EXPECT_FALSE(AchieveData::ReadAchieveConfig(1001)) << "no file";
}

TEST_F(AchieveTest, ClaimsAreSentAsAsked) {
  AchieveCtrl::Instance->SendAchieveRewardReq(661);
  ASSERT_EQ(h.Sent<CSAchieveRewardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>()[0].achieve_id(), 661);
  for (int id : {661, 749}) EXPECT_EQ(AchieveData::GetAchieveConfig(id)->awards.size(), 5u) << id;
}

TEST_F(AchieveTest, MedalStepsAndStars) {
  // A level of 0 is treated like level 1, and level 10 is still the last star of step 1.
  EXPECT_EQ(AchieveData::GetStepStar(0), (AchieveData::StepStar{1, 1}));
  EXPECT_EQ(AchieveData::GetStepStar(10), (AchieveData::StepStar{1, 10}));
  EXPECT_EQ(AchieveData::GetStepStar(11), (AchieveData::StepStar{2, 1}));
}

TEST_F(AchieveTest, EachOfTheFirstSevenGroupsHasItsOwnFlagGetter) {
  using Getter = int (AchieveData::*)() const;
  // Listed in group order, so the getter at index g - 1 reads group g; the loop below relies on
  // that.
  const std::vector<Getter> getters = {&AchieveData::GetVorlinData,   &AchieveData::GetLoadingData,
                                       &AchieveData::GetGrowUpData,   &AchieveData::GetXYCMData,
                                       &AchieveData::GetCopterData,   &AchieveData::GetWingData,
                                       &AchieveData::GetStrenthenData};
  // One definition in each of groups 1 to 7: id g - 1 in group g.
  d().SetDefinitionReader([](int id) -> std::optional<AchieveConfig> {
    if (id < 0 || id > 6) return std::nullopt;
    AchieveConfig c;
    c.id = id;
    c.groupId = id + 1;
    c.level = 1;
    c.conds = {{id, 1}};
    return c;
  });
  FullState({});
  for (Getter g : getters) EXPECT_EQ((d().*g)(), 0) << "nothing finished";
  for (int group = 1; group <= 7; ++group) {
    SCOPED_TRACE(group);
    // Each full state replaces the one before, so the previous group's flag must go out as this
    // group's comes on. With one entry per group, a getter that reads the wrong group shows up at
    // once.
    FullState({{group - 1, {1, 0}}});
    for (int other = 1; other <= 7; ++other)
      EXPECT_EQ((d().*getters[static_cast<std::size_t>(other - 1)])(), other == group ? 1 : 0) << other;
  }
  // Id 4 is the entry of group 5, the group GetCopterData reads.
  FullState({{4, {1, 1}}});
  EXPECT_EQ(d().GetCopterData(), 0) << "a claimed achievement leaves nothing to claim";
}

TEST_F(AchieveTest, TheNameListHoldsTheFirstNineGroupsAndTheMedalTabItsSlot) {
  const std::vector<std::string>& names = d().GetAchieveNameList();
  ASSERT_EQ(names.size(), 9u);
  TablePtr groups = GetServerTable("AchieveGroups");
  ASSERT_TRUE(groups && groups->size() > 9);
  for (std::size_t i = 0; i < 9; ++i) EXPECT_FALSE(names[i].empty()) << i;
  // Names and groups share the same index from 0, so names[1] is the second record's name.
  EXPECT_EQ(names[1], (*groups)[1]["name"].get<std::string>());
  EXPECT_NE(names[1], names[2]);
  // The medal tab takes slot 10, right after the nine names; the achievement tab has no slot of
  // its own and gives nothing.
  EXPECT_EQ(AchieveData::GetEquipIndex(TabIndex::achieve_medal), std::optional<int>(10));
  EXPECT_EQ(AchieveData::GetEquipIndex(TabIndex::achieve_achievement), std::nullopt);
}

}  // namespace
