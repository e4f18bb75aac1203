/*
 * Checks the guild model on its own: data goes in through setters, without server messages for the
 * guild, and comes back through getters, sort orders, dots and rights. The model is a singleton
 * reached through D(), and some answers also depend on role attributes, the server clock, config
 * tables or the siege model, so cases set those first. Several cases build on earlier steps within
 * themselves, as when practice slots merge or a new list drops old markers, and their statements
 * cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guild/guild_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "time.pb.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"
#include "runtime/time_util.h"

namespace {

// The login time defaults to 0 because it matters for offline members alone; the name is made from
// the id, so member 3 is "m3".
GuildMember M(std::int64_t id, int online, int position, std::int64_t capacity, std::int64_t login_time = 0) {
  GuildMember m;
  m.role_id = id;
  m.name = "m" + std::to_string(id);
  m.is_online = online;
  m.position = position;
  m.capacity = capacity;
  m.login_time = login_time;
  return m;
}

// Reduces a member list to its ids, so that a sort order can be compared in one line.
std::vector<std::int64_t> Ids(const std::vector<GuildMember>& list) {
  std::vector<std::int64_t> out;
  for (const GuildMember& m : list) out.push_back(m.role_id);
  return out;
}

class GuildDataTest : public InGameTest {
 protected:
  GuildData& D() { return *GuildData::Instance; }
  // Sets all the given posts at once and drops those held before: {3, 5} gives 8 | 32 = 40. An
  // empty list leaves the role without any post.
  static void Posts(std::initializer_list<int> posts) {
    std::int64_t mask = 0;
    for (int p : posts) mask |= std::int64_t{1} << p;
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, mask);
  }
};

TEST_F(GuildDataTest, MembersGoOnlineByPostAndPowerThenOfflineByMostRecentLogin) {
  struct Case {
    const char* what;
    GuildMember a, b;
    // Both directions are stated, since false in each means a tie. A comparison that answered true
    // both ways would break the strict ordering that sorting needs.
    bool a_first, b_first;
  };
  const Case cases[] = {
      {"online before offline", M(1, 0, 6, 900, 50), M(2, 1, 3, 1), false, true},
      {"online: higher post first", M(1, 1, 3, 900), M(2, 1, 5, 1), false, true},
      {"online, same post: more power first", M(1, 1, 4, 10), M(2, 1, 4, 20), false, true},
      {"offline: later login first", M(1, 0, 3, 1, 200), M(2, 0, 3, 900, 100), true, false},
      // The login bonus always outweighs power, so equal logins tie whatever the power.
      {"offline, same login: equal", M(1, 0, 3, 1, 100), M(2, 0, 3, 900, 100), false, false},
      {"online, same post and power: equal", M(1, 1, 4, 10), M(2, 1, 4, 10), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GuildData::MemberBefore(c.a, c.b), c.a_first);
    EXPECT_EQ(GuildData::MemberBefore(c.b, c.a), c.b_first);
  }
  // Traced: 3 leads the online members by post 6, then 5 and 2 share a post and go by power 70
  // over 50. The offline ones follow by login time, 4 with 30 before 1 with 10.
  D().SetGuildMemberList({M(1, 0, 3, 5, 10), M(2, 1, 3, 50), M(3, 1, 6, 1), M(4, 0, 3, 5, 30), M(5, 1, 3, 70)});
  EXPECT_EQ(Ids(D().GetGuildMemberList()), (std::vector<std::int64_t>{3, 5, 2, 4, 1}));
}

TEST_F(GuildDataTest, AMemberGoingOfflineHeadsTheOfflineBlockAndAnUnlistedChangeIsIgnored) {
  int changes = 0;
  ScopedBinding bind(GlobalEventSystem::Bind(OtherEventType::GUILDMEMBER_CHANGE, [&] { ++changes; }));
  // Read before the change, so the stamp the member gets on going offline can be equal or later
  // but not earlier.
  const auto now = static_cast<std::int64_t>(TimeCtrl::ServerNow());
  D().SetGuildMemberList({M(1, 1, 6, 10), M(2, 1, 3, 5), M(3, 0, 3, 5, now - 100)});
  // Storing the list may itself notify, so the count starts again here and measures the single
  // update alone.
  changes = 0;
  // Member 1 goes offline and is stamped with the present time. That beats member 3, who left 100
  // seconds ago, and loses to member 2, who is still online, hence 2, 1, 3.
  D().FlushGuildMemberInfo(1, 0, 70, 9, 6);
  EXPECT_EQ(Ids(D().GetGuildMemberList()), (std::vector<std::int64_t>{2, 1, 3}));
  EXPECT_GE(D().GetGuildMemberList()[1].login_time, now);
  EXPECT_EQ(D().GetGuildMemberList()[1].level, 70);
  EXPECT_EQ(changes, 1);

  engine::logging::Capture log;
  D().FlushGuildMemberInfo(77, 1, 1, 1, 1);
  // The second call for the same id must stay silent, so that repeated updates do not flood the
  // log: two calls, one line.
  D().FlushGuildMemberInfo(77, 1, 1, 1, 1);
  EXPECT_EQ(changes, 1) << "nothing fired for an unlisted member";
  EXPECT_EQ(log.Count("unlisted member 77"), 1u);
}

TEST_F(GuildDataTest, AnEmptyInfoGivesTheDefaultsAndAPresentOneIsStoredAsSent) {
  D().SetGuildInfo(std::nullopt, 1);
  const GuildInfo& info = D().GetGuildInfo();
  EXPECT_EQ(info.cur_guild_level, 1);
  EXPECT_EQ(info.self_position, SOCIAL_MASK_DEF::GUILD_COMMON);
  EXPECT_EQ(info.guild_name, "");
  EXPECT_EQ(info.private_affiche, "暂无公告");
  EXPECT_EQ(info.is_join_guild, 1);

  // Uses values that differ from the defaults (level 0 against 1, an empty notice against the
  // standard text), so that any merging of defaults into a sent record would show.
  GuildInfo sent;
  sent.cur_guild_level = 0;
  sent.private_affiche = "";
  sent.guild_change_name_cd = 1234;
  D().SetGuildInfo(sent, 0);
  EXPECT_EQ(D().GetGuildInfo().cur_guild_level, 0) << "no default merged into a sent record";
  EXPECT_EQ(D().GetGuildInfo().private_affiche, "");
  EXPECT_EQ(D().GetGuildChangeNameCd(), 1234);
}

TEST_F(GuildDataTest, ANewGuildListDropsTheAllianceMarkersAndSortsByLevelMembersRank) {
  auto G = [](std::int64_t id, int level, int members, int rank) {
    GuildListEntry g;
    g.guild_id = id;
    g.guild_name = "g" + std::to_string(id);
    g.guild_level = level;
    g.guild_member_num = members;
    g.guild_rank = rank;
    return g;
  };
  // Level comes first, then member count, both descending, then rank ascending. Guild 2 leads with
  // level 3, guild 3 follows with 8 members, and 4 with rank 0 goes before 1 with rank 1.
  D().SetGuildList({G(1, 2, 5, 1), G(2, 3, 5, 9), G(3, 2, 8, 4), G(4, 2, 5, 0)});
  std::vector<std::int64_t> order;
  for (const auto& g : D().GetGuildList()) order.push_back(g.guild_id);
  EXPECT_EQ(order, (std::vector<std::int64_t>{2, 3, 4, 1}));

  // These rows are not kept apart from the guild list: they mark the entries of guilds 3 and 1,
  // which have to be in the list already.
  D().SetJiMengDataList({{3, "g3", 500}});
  D().SetMySendInfoDataList({{1, "g1", 600}});
  EXPECT_EQ(D().GetGuildInfoById(3).had_invate, 1);
  EXPECT_EQ(D().GetGuildInfoById(3).soures_send_time, 500);
  EXPECT_EQ(D().GetGuildInfoById(1).my_send_time, 600);
  EXPECT_EQ(D().GetGuildInfoById(1).guild_target_name, "g1");

  // The same guilds are sent again without markers, so zeros afterwards mean that the new list
  // replaced the entries and carried nothing over.
  D().SetGuildList({G(1, 2, 5, 1), G(3, 2, 8, 4)});
  EXPECT_EQ(D().GetGuildInfoById(3).had_invate, 0);
  EXPECT_EQ(D().GetGuildInfoById(1).my_send_time, 0);
  EXPECT_EQ(D().GetGuildInfoById(1).guild_target_name, "");
  EXPECT_EQ(D().GetGuildInfoById(99).guild_name, "") << "an unlisted guild is an empty entry";
}

TEST_F(GuildDataTest, EnvelopesKeepOnlyOpenOnesAndSingleFetchesGoInFrontLastFirst) {
  auto B = [](int pos, std::int64_t gold, int num, std::int64_t time, std::int64_t sender = 7) {
    GuildRedBag b;
    b.red_envelope_pos = pos;
    b.remind_gold = gold;
    b.remind_num = num;
    b.remind_time = time;
    b.role_id = sender;
    return b;
  };
  // Envelope 1 stays for its gold and 4 for its number, while 2 has no time and 3 has nothing left
  // to give. Sender 0 on envelope 4 does not count against it.
  D().SetRedEnvelopeData({B(1, 10, 1, 30), B(2, 10, 1, 0), B(3, 0, 0, 30), B(4, 0, 2, 30, 0)});
  std::vector<int> open;
  for (const auto& b : D().GetRedEnvelopeList()) open.push_back(b.red_envelope_pos);
  EXPECT_EQ(open, (std::vector<int>{1, 4})) << "no time or nothing left never enters; a system one does";

  GuildRedBag e0, e1, e2;
  e0.role_name = "E0";
  e1.role_name = "E1";
  e2.role_name = "E2";
  // All replaces the list. Single then puts its rows in front one by one, e1 and after it e2,
  // which turns their order round. The unknown type 9 has to change nothing.
  D().SetHadGetDataInfo(GuildRedbagType::All, {e0});
  D().SetHadGetDataInfo(GuildRedbagType::Single, {e1, e2});
  D().SetHadGetDataInfo(9, {e1});
  std::vector<std::string> names;
  for (const auto& b : D().GetHadGetRedList()) names.push_back(b.role_name);
  EXPECT_EQ(names, (std::vector<std::string>{"E2", "E1", "E0"}));

  // The combined list is the 2 open envelopes followed by the 3 already fetched, so index 0 is
  // still to be taken and index 4 is taken.
  const auto& all = D().GetAllData();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].get_state, GuildHadGet::Not);
  EXPECT_EQ(all[4].get_state, GuildHadGet::Get);

  engine::logging::Capture log;
  // A position that matches no open envelope leaves the list alone and is logged, since the server
  // may name one that is not held here.
  D().SetHadGetRedEnvelopeData(42);
  EXPECT_EQ(D().GetRedEnvelopeList().size(), 2u);
  EXPECT_EQ(log.Count("no open envelope at 42"), 1u);
  D().SetHadGetRedEnvelopeData(1);
  EXPECT_EQ(D().GetRedEnvelopeList().size(), 1u);

  // Starts with 2 seconds. Taking 1 leaves 1 and answers true, taking 5 more stops at 0 and
  // answers false, and a null envelope gives no answer at all, which is distinct from false.
  GuildRedBag timed = B(5, 1, 1, 2);
  EXPECT_EQ(GuildData::FlushRedEnvelopeLeftTime(&timed, -1), true);
  EXPECT_EQ(GuildData::FlushRedEnvelopeLeftTime(&timed, -5), false);
  EXPECT_EQ(timed.remind_time, 0);
  EXPECT_EQ(GuildData::FlushRedEnvelopeLeftTime(nullptr, -1), std::nullopt);
}

TEST_F(GuildDataTest, EventsSplitByIdAndSingleOnesGoToTheFrontOfTheirList) {
  // The id picks the list: 1342 goes to the envelope records, 1343 and 1344 to the grab records,
  // and any other id used here to the guild log.
  D().SetEventsList({{1342, "red", {}}, {1343, "rob a", {}}, {1344, "rob b", {}}, {7, "log", {}}});
  EXPECT_EQ(D().GetRedEnvelopeRecordEvent().size(), 1u);
  EXPECT_EQ(D().GetRobRecordEventList().size(), 2u);
  ASSERT_EQ(D().GetGuildEventList().size(), 1u);
  D().SetEventInfo(1344, 60, "rob c");
  D().SetEventInfo(5, 30, "log 2");
  EXPECT_EQ(D().GetRobRecordEventList().front().content, "rob c");
  EXPECT_EQ(D().GetRobRecordEventList().front().time, 60);
  EXPECT_EQ(D().GetGuildEventList().front().content, "log 2");
  // Single events go to the split lists alone, so this list still has the 4 rows of the last full
  // update and not 6.
  EXPECT_EQ(D().GetEventsList().size(), 4u) << "the full list is left as received";
}

TEST_F(GuildDataTest, PromptQueuesKeepTheNewestFifty) {
  // Sixty entries go into queues that hold 50, so the oldest ten are dropped and the front is
  // number 11. The value of i doubles as the key each queue is checked by.
  for (int i = 1; i <= 60; ++i) {
    D().AddGuildInvite({i, 0, 0, "g", "r", 0, 0, 0});
    D().AddCallGuildMember({i, "r", 0, "s", 0, 0});
    D().AddGuildLeague({i, 0, "g", "r", 0, 0});
  }
  EXPECT_EQ(D().GetGuildInviteList().size(), GuildData::kQueueCap);
  EXPECT_EQ(D().GetGuildInviteList().front().guild_id, 11);
  EXPECT_EQ(D().GetCallGuildMemberList().size(), GuildData::kQueueCap);
  EXPECT_EQ(D().GetCallGuildMemberList().front().call_type, 11);
  EXPECT_EQ(D().GetGuildLeagueList().back().guild_id, 60);
}

TEST_F(GuildDataTest, PracticeMergesBySlotAndLeavingKeepsPracticeAndSponsorship) {
  std::vector<std::pair<int, bool>> fired;
  ScopedBinding bind(GlobalEventSystem::Bind(EquipForgeEventType::Guild_Practice_DataBack, [&](int a, bool b) {
    fired.push_back({a, b});
  }));
  // In each row the third value is the slot and the fourth its level. The second update names slot
  // 2 alone, so slot 1 keeps level 2, slot 2 rises from 5 to 6, and slot 3, never reported, reads
  // 0.
  D().SetGuildPracticeData({30, {{0, 0, 1, 2}, {0, 0, 2, 5}}});
  D().SetGuildPracticeData({30, {{0, 0, 2, 6}}});
  // The flag is false for the first report of type 30 and true for the update that follows it.
  EXPECT_EQ(fired, (std::vector<std::pair<int, bool>>{{0, false}, {0, true}}));
  EXPECT_EQ(D().GetOneGuildPracticeLvByIdx(30, 1), 2);
  EXPECT_EQ(D().GetOneGuildPracticeLvByIdx(30, 2), 6);
  EXPECT_EQ(D().GetOneGuildPracticeLvByIdx(30, 3), 0);

  D().SetSponorShipMap({{5, 77}});
  D().SetGuildMemberList({M(1, 1, 3, 1)});
  D().SetGuildStorageList({ItemDataWrapper{}});
  // The bag needs time and a number left, or it would be dropped on entry and the emptiness check
  // after leaving would prove nothing.
  D().SetRedEnvelopeData({[] {
    GuildRedBag b;
    b.remind_time = b.remind_num = 1;
    return b;
  }()});
  // Clears what belongs to the guild that was left. Practice levels and scene sponsorship are not
  // tied to that membership here and have to survive.
  D().InitGuildData();
  EXPECT_TRUE(D().GetGuildMemberList().empty());
  EXPECT_TRUE(D().GetStorageList().empty());
  EXPECT_TRUE(D().GetRedEnvelopeList().empty());
  EXPECT_EQ(D().GetGuildInfo().cur_guild_level, 1);
  EXPECT_EQ(D().GetOneGuildPracticeLvByIdx(30, 2), 6);
  EXPECT_EQ(D().GetMapBoolOccupyBySceneId(5), 77);
}

TEST_F(GuildDataTest, TableLookupsFallBackToTheirDefaults) {
  EXPECT_EQ(GuildData::GetGuildMaxDepotBagCount(3), 30);
  // A level without a row gives a usable number and not an error. Callers cannot tell it from a
  // real row, so the defaults are part of the contract.
  EXPECT_EQ(GuildData::GetGuildMaxDepotBagCount(99), 1);
  EXPECT_EQ(GuildData::GetDonateLimit(2), 30000);
  EXPECT_EQ(GuildData::GetDonateLimit(99), 10000);
  ASSERT_TRUE(GuildData::GetUpgradeConsume(10));
  EXPECT_FALSE(GuildData::GetUpgradeConsume(11)) << "nothing above the top level";
  ASSERT_TRUE(GuildData::GetGuildAttrCfg(3));
  EXPECT_FALSE(GuildData::GetGuildAttrCfg(30));
  EXPECT_EQ(GuildData::GetGuildPosition(SOCIAL_MASK_DEF::GUILD_LEADER), "会长");
  EXPECT_EQ(GuildData::GetGuildPosition(40), "");

  // Rewards follow the ranking's boss; the ranking shows each tier's first award.
  EXPECT_TRUE(D().GetRewardData().empty());
  D().SetRankingListBossData({1, 500, 60101, {}});
  EXPECT_EQ(D().GetRewardData(), (std::vector<GuildAwardItem>{{1003, 3, 1}, {1003, 2, 1}, {1003, 1, 1}, {1001, 1, 1}}));
  // The rewards are worked out from the ranking last stored: a boss without a reward entry empties
  // the list and does not leave the former boss's awards showing.
  D().SetRankingListBossData({1, 500, 9002, {}});
  EXPECT_TRUE(D().GetRewardData().empty());
}

TEST_F(GuildDataTest, RightsFollowThePosts) {
  struct Case {
    std::initializer_list<int> posts;
    bool edit, recycle, apply;
  };
  const Case cases[] = {
      {{SOCIAL_MASK_DEF::GUILD_LEADER}, true, true, true},
      {{SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER}, true, false, true},
      {{SOCIAL_MASK_DEF::GUILD_OFFICE}, false, false, true},
      {{SOCIAL_MASK_DEF::GUILD_COMMON}, false, false, false},
  };
  // One request is waiting throughout, so a dot of 0 comes from the missing right and not from an
  // empty list.
  D().SetJoinReqList({{1, 1, "a", 10}});
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.posts.begin());
    Posts(c.posts);
    EXPECT_EQ(D().IsCanEditAffiche(), c.edit);
    EXPECT_EQ(D().IsCanRecycle(), c.recycle);
    EXPECT_EQ(D().IsCanShowApplyList(), c.apply);
    EXPECT_EQ(D().GetJoinMenber(), c.apply ? 1 : 0) << "the join-request dot";
    // The own post is read back from the mask, so setting the attribute is enough and no member
    // list is needed.
    EXPECT_EQ(D().GetSelfGuildPosition(), *c.posts.begin());
  }
}

TEST_F(GuildDataTest, TheWarningDotComparesFundsWithUpkeepInsideAGuild) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  GuildInfo info;
  info.cur_guild_level = 2;  // upkeep 1000
  info.guild_bankroll = 10;
  D().SetGuildInfo(info);
  EXPECT_EQ(D().GetWarnInfo(), 0) << "outside a guild";
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 1001);
  EXPECT_EQ(D().GetWarnInfo(), 1);
  // The getter returns the stored record by reference, so this edits the model in place. Funds
  // equal to the upkeep do not warn: 10 < 1000 does, 1000 < 1000 does not.
  D().GetGuildInfo().guild_bankroll = 1000;
  EXPECT_EQ(D().GetWarnInfo(), 0);
  D().GetGuildInfo().cur_guild_level = 40;
  EXPECT_EQ(D().GetWarnInfo(), 0) << "a level without a row";
}

// Each step changes one condition and builds on the slots reported so far, because practice data
// merges. Moving a step changes what the later ones test.
TEST_F(GuildDataTest, ThePracticeDotNeedsAReportedAffordableUnblockedSlot) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 1000);
  GuildInfo info;
  info.cur_guild_level = 5;
  D().SetGuildInfo(info);
  EXPECT_EQ(D().IsShowGuildPracticeRemind(), 0) << "no slot reported";

  D().SetGuildPracticeData({29, {{0, 0, 1, 3}}});
  EXPECT_EQ(D().IsShowGuildPracticeRemind(), 0) << "slot at its top level";

  D().SetGuildPracticeData({29, {{0, 0, 2, 0}}});
  EXPECT_EQ(D().IsShowGuildPracticeRemind(), 1) << "slot 2 level 1 needs slot 1 at 1: it is at 3";

  D().GetGuildInfo().cur_guild_level = 0;
  EXPECT_EQ(D().IsShowGuildPracticeRemind(), 0) << "guild level too low";
  // The guild level is put back before the contribution is lowered, so that each zero has a single
  // cause.
  D().GetGuildInfo().cur_guild_level = 5;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 50);
  EXPECT_EQ(D().IsShowGuildPracticeRemind(), 0) << "contribution short";

  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 1000);
  D().SetGuildPracticeData({29, {{0, 0, 2, 3}}});  // both slots of type 29 at their top
  EXPECT_EQ(D().IsShowGuildPracticeRemind(), 0);
  D().SetGuildPracticeData({31, {{0, 0, 1, 0}}});
  EXPECT_EQ(D().IsShowGuildPracticeRemind(), 0) << "type 31 waits for the book";
  // Here the attribute is read as a bit mask, whatever its name suggests, and one bit in it
  // unlocks this practice type.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME, std::int64_t{1} << GuildData::kPracticeBookBit);
  EXPECT_EQ(D().IsShowGuildPracticeRemind(), 1);
}

}  // namespace

namespace {

// The seconds received are turned into an end time once, so a later redraw subtracts real elapsed
// time: 120 sent, 30 passed, 90 left, and after another 100 the result stops at 0.
TEST_F(GuildDataTest, TheBossFightCountsToItsEndNotFromTheSecondsSentAtEveryRedraw) {
  EXPECT_FALSE(D().GetGuildBossLeftTime(TimeCtrl::ServerNow())) << "no fight time yet";
  D().SetGuildActivityBossState(2, 1, 0, 1, 120);
  h.Advance(30);
  EXPECT_EQ(D().GetGuildBossLeftTime(TimeCtrl::ServerNow()), 90) << "a redraw 30 s later";
  h.Advance(100);
  EXPECT_EQ(D().GetGuildBossLeftTime(TimeCtrl::ServerNow()), 0) << "never below 0";
  // Adding this count to the present time would not fit in 64 bits. The end time has to be
  // bounded, or the remaining time could come out negative.
  D().SetGuildActivityBossState(2, 1, 0, 1, INT64_MAX);
  EXPECT_GT(*D().GetGuildBossLeftTime(TimeCtrl::ServerNow()), 0) << "a hostile count stays in range";
  D().SetGuildActivityBossState(3, 1, 0, 1, std::nullopt);
  EXPECT_FALSE(D().GetGuildBossLeftTime(TimeCtrl::ServerNow()));
}

TEST_F(GuildDataTest, TheUncalledLookupsReadTheirRowsAndAnswerNothingForMissingOnes) {
  // Puts a small table in place of GuildConfig for the length of this case, so the expected
  // numbers can be read off the JSON below and do not move with the real table.
  ScopedNamedTable guild("GuildConfig");
  guild.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
    "donate": {"donateCoin": {"addGuildGx": 5, "needCoin": 100}},
    "GuildFlagBufs": [{"level": 1, "buf": 11}, {"level": 2, "buf": 22}],
    "global": {"GuildFlagModelIdBegin": 9000},
    "guildBoss": [{"openTime": [[20, 0], [20, 30]], "showAwards": [{"id": 1003, "count": 2, "bind": 1}]}],
    "guildGuard": [{"openTime": [[21, 0], [21, 30]], "openConsume": [{"id": 1003, "count": 1}],
                    "showAwards": [{"id": 1004, "count": 5, "bind": 0}]}],
    "guildSiegeShowAwards": [{"id": 1005, "count": 3, "bind": 1}]})")));
  using Item = GuildData::ShowItem;
  EXPECT_EQ(GuildData::GetSingleDonate(), 5);
  EXPECT_EQ(GuildData::GetLimitDonate(), 100);
  // No level and level 0 both take the first row, and a level beyond the table takes the last: 9
  // gives the buf of level 2.
  for (const auto& [level, buf] :
       std::vector<std::pair<std::optional<int>, int>>{{std::nullopt, 11}, {0, 11}, {1, 11}, {2, 22}, {9, 22}}) {
    TablePtr row = GuildData::GetGuildFlagCfg(level);
    ASSERT_TRUE(row) << level.value_or(-1);
    EXPECT_EQ((*row)["buf"], buf) << level.value_or(-1);
  }
  EXPECT_EQ(GuildData::GetGuildFlagShowId(), 9000);
  // The model id is the base plus level minus one, 9000 + 3 - 1 = 9002. Without a level it is the
  // base itself.
  EXPECT_EQ(GuildData::GetGuildFlagShowId(3), 9002);
  // GetTime counts in seconds, so adding 59 to 19:59 tests the last second before opening. Both
  // ends belong to the window: 20:30:00 is open and one second later is closed.
  const struct {
    int at;
    bool open;
  } times[] = {{GuildData::GetTime(19, 59) + 59, false},
               {GuildData::GetTime(20, 0), true},
               {GuildData::GetTime(20, 30), true},
               {GuildData::GetTime(20, 30) + 1, false}};
  for (const auto& t : times) EXPECT_EQ(GuildData::GetActivityOpenTime(t.at), t.open) << t.at;
  EXPECT_EQ(GuildData::GetOpenTime(), TimeUtil::FormatSecond(GuildData::GetTime(20, 0), 1) + "-" +
                                          TimeUtil::FormatSecond(GuildData::GetTime(20, 30), 1));
  EXPECT_EQ(GuildData::GetShouWeiOpenTime(nlohmann::json::array()), "") << "no window, no text";
  EXPECT_EQ(GuildData::GetReward(1), (std::vector<Item>{{1003, 2, 1}}));
  // The index counts from 1, so with a single row both 2 and 0 are out of range and give an empty
  // list.
  EXPECT_TRUE(GuildData::GetReward(2).empty());
  EXPECT_TRUE(GuildData::GetReward(0).empty());
  EXPECT_EQ(GuildData::GetGongChengZhanReward(), (std::vector<Item>{{1005, 3, 1}}));
  const GuildData::GuardShow guard = GuildData::GetShouWeiReward(1);
  // The table says 5 of the item, but the guard's display shows a count of 1. The opening times
  // and the cost are passed on as raw JSON.
  EXPECT_EQ(guard.items, (std::vector<Item>{{1004, 1, 0}})) << "one of each";
  EXPECT_EQ(guard.openTime, nlohmann::json::parse("[[21, 0], [21, 30]]"));
  EXPECT_EQ(guard.openConsume.size(), 1u);
  const GuildData::GuardShow none = GuildData::GetShouWeiReward(2);
  EXPECT_TRUE(none.items.empty());
  EXPECT_TRUE(none.openTime.is_null() && none.openConsume.is_null());
  EXPECT_TRUE(GuildData::GetOpenTimeConsume(1));
  EXPECT_FALSE(GuildData::GetOpenTimeConsume(5));

  // With every section gone the lookups must still answer, with no value, false or empty text, so
  // that callers handle an incomplete table without a crash.
  guild.Set(std::make_shared<const nlohmann::json>(nlohmann::json::object()));
  EXPECT_EQ(GuildData::GetSingleDonate(), std::nullopt);
  EXPECT_FALSE(GuildData::GetGuildFlagCfg(1));
  EXPECT_EQ(GuildData::GetGuildFlagShowId(), std::nullopt);
  EXPECT_FALSE(GuildData::GetActivityOpenTime(GuildData::GetTime(20, 10)));
  EXPECT_EQ(GuildData::GetOpenTime(), "");
}

// Reads the real table, not a replacement, so changing the opening hours there means changing
// these times. The closing minute counts as open, one second or one minute past it does not.
TEST_F(GuildDataTest, ThePubIsOpenInsideEitherOfItsShippedWindows) {
  const struct {
    int at;
    bool open;
  } times[] = {{GuildData::GetTime(11, 59), false}, {GuildData::GetTime(12, 0), true},
               {GuildData::GetTime(12, 30), true},  {GuildData::GetTime(12, 31), false},
               {GuildData::GetTime(19, 15), true},  {GuildData::GetTime(19, 30) + 1, false}};
  for (const auto& t : times) EXPECT_EQ(GuildData::GetBoolAtCurTime(t.at), t.open) << t.at;
}

// The siege helpers over the siege model: the next date as text, the own guild's sign-up, and
// the activity list that shows both.
TEST_F(GuildDataTest, TheSiegeDateReadsMonthDayAndWeekDayAndTheSignUpIsTheOwnGuildsId) {
  WangChengZhengBaData& siege = *WangChengZhengBaData::Instance;
  // The siege model is a singleton of its own, so the date has to be removed before the answer for
  // no siege can be tested.
  siege.ClearSiege();
  EXPECT_EQ(GuildData::GetGCTime(), std::nullopt) << "no next siege";
  SCServerTime now;
  // Fixes the server clock, so that today, from which the siege days are counted, does not depend
  // on when the test runs.
  now.set_server_time(1700000000);
  h.Push(now);
  h.Step();
  struct Case {
    int days_on;  // the siege's day after today's
  };
  for (const Case& c : {Case{0}, Case{1}, Case{3}, Case{6}}) {
    SCOPED_TRACE(c.days_on);
    // Local midnight of today plus whole days plus 20 hours: days_on 1 gives tomorrow at 20:00.
    // Starting from midnight keeps the time of day the same for each row.
    const std::int64_t start = TimeUtil::LocalMidnight(TimeCtrl::ServerNowSeconds()) + c.days_on * 86400 + 20 * 3600;
    siege.SetNextSiege(start, start + 3600);
    const TimeUtil::LocalDate d = TimeUtil::LocalDateOf(start);
    // Indexed by the week day, where 0 is Sunday, so the order of this table has to match what
    // WeekDayOf returns.
    static const char* kDays[] = {"日", "一", "二", "三", "四", "五", "六"};
    const std::string want =
        std::to_string(d.month) + "月" + std::to_string(d.day) + "日(周" + kDays[TimeCtrl::WeekDayOf(start)] + ")";
    EXPECT_EQ(GuildData::GetGCTime(), want);
  }

  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 1001);
  struct SignUp {
    std::vector<std::int64_t> list;
    std::int64_t defender;
    bool signed_up;
  };
  const SignUp sign_ups[] = {
      {{}, 0, false}, {{7, 1001}, 0, true}, {{7, 8}, 0, false}, {{7}, 1001, false} /* holding is not signing */};
  auto attackers = [](const std::vector<std::int64_t>& ids) {
    std::vector<SiegeGuild> out;
    for (std::int64_t id : ids) out.push_back({id, "g" + std::to_string(id)});
    return out;
  };
  for (const SignUp& u : sign_ups) {
    siege.SetGongChengGuildList({u.defender, "g" + std::to_string(u.defender)}, attackers(u.list));
    EXPECT_EQ(GuildData::GetBoolBaoMing(), u.signed_up);
  }
  // The sign-up for 1001 stays in the siege model on purpose: the role without a guild must not
  // match it, and the activity list further down needs it again.
  siege.SetGongChengGuildList({}, attackers({1001}));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  EXPECT_FALSE(GuildData::GetBoolBaoMing()) << "out of any guild";

  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 1001);
  Posts({SOCIAL_MASK_DEF::GUILD_LEADER});
  D().SetGuildActivityBossState(2, 0, std::nullopt, std::nullopt, std::nullopt);
  const std::vector<GuildActivityEntry> list = D().GetActivityDataList();
  ASSERT_EQ(list.size(), 4u);
  // The open states come from different places: 1 for the siege is the sign-up left above, 2 for
  // the boss is the state just stored, and the last two entries have none.
  const struct {
    const char* name;
    int icon, show;
    std::optional<int> is_open;
    bool clicks, texts;
  } want[] = {{"gc", 1, 1, 1, true, false},
              {"boss", 2, 1, 2, true, false},
              {"mijing", 5, 2, std::nullopt, true, true},
              {"map", 4, 2, std::nullopt, false, true}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(list[i].name, want[i].name);
    EXPECT_EQ(list[i].icon, want[i].icon);
    EXPECT_EQ(list[i].show, want[i].show);
    EXPECT_EQ(list[i].need_level, 100);
    EXPECT_EQ(list[i].is_open, want[i].is_open);
    // An entry without click support has no value here, which is not the same as false. The common
    // member's siege entry below does hold false.
    EXPECT_EQ(list[i].bool_canclick, want[i].clicks ? std::optional<bool>(true) : std::nullopt);
    EXPECT_EQ(list[i].desc.has_value(), want[i].texts);
    EXPECT_EQ(list[i].title.has_value(), want[i].texts);
  }
  // Takes away both the post and the sign-up, so the siege entry has to change in two fields at
  // once: its open state and whether it can be clicked.
  Posts({SOCIAL_MASK_DEF::GUILD_COMMON});
  siege.SetGongChengGuildList({}, {});
  const std::vector<GuildActivityEntry> common = D().GetActivityDataList();
  EXPECT_EQ(common[0].is_open, 0) << "not signed up";
  EXPECT_EQ(common[0].bool_canclick, false) << "a common member cannot edit";
}

}  // namespace
