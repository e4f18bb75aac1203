// Guild welfare's model and controller: the requests after login and at a day change, the six
// answers, the three red dots and the discount task to show.
#include <gtest/gtest.h>

#include <vector>

#include "core/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/guild_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guild_welfare/guild_welfare_ctrl.h"
#include "game/guild_welfare/guild_welfare_data.h"
#include "guild_welfare.pb.h"
#include "net/protocol_pool.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

namespace {

// Works on the welfare data, its reminders and the sent requests without opening any window. The
// login exchange has already run when a test body starts, so its requests are among those found.
class GuildWelfareModelTest : public InGameTest {
 protected:
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  int Dot(std::string_view name) { return RemindManager::Instance->GetRemind(name); }
  // Builds a gift bag with one award state per tier. The tests below show what the states do to
  // the dot: a 1 lights it, while 0 and 2 leave it dark.
  static GuildGroupBuyEntry Entry(int gift, std::vector<int> tiers, int buyers = 0) {
    GuildGroupBuyEntry e;
    e.set_giftbag_idx(gift);
    e.set_already_buy_num(buyers);
    for (int t : tiers) e.add_awardstatelist(t);
    return e;
  }
  // The welfare requests among the sent ids, as names.
  std::vector<std::string> WelfareRequests() {
    std::vector<std::string> out;
    const int group = ProtocolPool::Instance->Register<CSGuildGroupBuyDataReq>();
    const int shop = ProtocolPool::Instance->Register<CSGuildShopOpReq>();
    const int priv = ProtocolPool::Instance->Register<CSGuildPrivilegeDataReq>();
    // Requests of other modules are passed over and the order of the rest is kept, so the result
    // can be compared as a sequence.
    for (int id : h.SentIds()) {
      if (id == group) out.push_back("group");
      if (id == shop) out.push_back("shop");
      if (id == priv) out.push_back("privilege");
    }
    return out;
  }
};

TEST_F(GuildWelfareModelTest, BeforeAnyAnswerEverythingIsEmptyAndNoDotShows) {
  const GuildWelfareData& d = *GuildWelfareData::Instance;
  EXPECT_TRUE(d.GetGuildGroupBuyData().empty());
  EXPECT_TRUE(d.GetGuildShopItemData().empty());
  EXPECT_TRUE(d.GetGuildPrivilegeData().empty());
  EXPECT_EQ(d.GetGuildShopDiscount(), 0);
  EXPECT_EQ(d.GetGuildShopRestFlushTime(), 0);
  for (std::string_view n : {RemindName::GuildGroupBuy, RemindName::GuildShop, RemindName::GuildPrivilege}) {
    // Runs the check now, so the 0 read next is a computed answer and not just a value that was
    // never set.
    RemindManager::Instance->DoRemind(n);
    EXPECT_EQ(Dot(n), 0) << n;
  }
}

TEST_F(GuildWelfareModelTest, LoginAsksOnceInOrderAndEveryDayChangeAgain) {
  // One group request, one shop request and four privilege requests, one for each task type from 1
  // to 4.
  const std::vector<std::string> once = {"group", "shop", "privilege", "privilege", "privilege", "privilege"};
  EXPECT_EQ(WelfareRequests(), once);
  std::vector<CSGuildShopOpReq> shop = h.Sent<CSGuildShopOpReq>();
  ASSERT_EQ(shop.size(), 1u);
  EXPECT_EQ(shop[0].op_type(), 0);
  std::vector<CSGuildPrivilegeDataReq> priv = h.Sent<CSGuildPrivilegeDataReq>();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(priv[static_cast<std::size_t>(i)].task_type(), i + 1);
  // Receiving the role's data a second time must add nothing.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(WelfareRequests(), once);
  // A day change repeats the same six in the same order, which makes twelve in all.
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(WelfareRequests(), twice);
}

TEST_F(GuildWelfareModelTest, GroupBuyAnswersReplaceByGiftBagAndDriveTheDot) {
  int fired = 0;
  EventHandle e = GlobalEventSystem::Bind(GuildEventType::Guild_GROUP_BUY_DATA_CHANGE, [&] { ++fired; });
  SCGuildGroupBuyDataBack all;
  *all.add_group_buy_data_list() = Entry(1, {2, 0, 0});
  *all.add_group_buy_data_list() = Entry(2, {2, 1, 0}, 12);
  *all.add_group_buy_data_list() = Entry(3, {});
  Push(all);
  // The second tier of gift bag 2, in state 1, is what lights the dot. The other tiers are 0 or 2,
  // and bag 3 has none.
  EXPECT_EQ(Dot(RemindName::GuildGroupBuy), 1);
  // The group's dot follows from the dots of its members, so one lit reminder is enough.
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::GuildWelfareView), 1);
  SCGuildGroupBuyGetAwardBack claim;
  *claim.mutable_giftstatelist() = Entry(2, {2, 2, 0}, 13);
  // The answer replaces the whole entry of bag 2: its states become 2, 2, 0, which puts the dot
  // out, and its buyers rise from 12 to 13.
  Push(claim);
  EXPECT_EQ(Dot(RemindName::GuildGroupBuy), 0);
  const GuildGroupBuyData* two = GuildWelfareData::Instance->GetGuildGroupBuyDataByIndex(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->already_buy_num, 13);
  // An unknown gift bag changes nothing and still fires.
  *claim.mutable_giftstatelist() = Entry(9, {1});
  Push(claim);
  EXPECT_EQ(GuildWelfareData::Instance->GetGuildGroupBuyData().size(), 3u);
  EXPECT_EQ(Dot(RemindName::GuildGroupBuy), 0);
  // One for the full list, one for the claim and one for the unknown bag.
  EXPECT_EQ(fired, 3);
  // Lookup counts from 1, so with three bags both 0 and 4 fall outside and give null.
  EXPECT_EQ(GuildWelfareData::Instance->GetGuildGroupBuyDataByIndex(0), nullptr);
  EXPECT_EQ(GuildWelfareData::Instance->GetGuildGroupBuyDataByIndex(4), nullptr);
  // The handler refers to the local counter, so it has to be unbound before the test returns.
  GlobalEventSystem::UnBind(e);
}

TEST_F(GuildWelfareModelTest, ShopAnswersAndABuyResultMatchingTwoEntries) {
  SCGuildShopDataBack shop;
  // The largest 64-bit value shows that the time is nowhere narrowed on its way into the data.
  shop.set_rest_time(INT64_MAX);
  shop.set_discount(8);
  shop.add_task_data_list(5);
  shop.add_task_data_list(9);
  // The pair 1, 1 stands at both ends with 2, 1 between them, so a buy result has two entries to
  // match and one to leave alone.
  for (auto [list, idx] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 1}}) {
    GuildShopItemEntry* e = shop.add_item_data_list();
    e->set_item_list_idx(list);
    e->set_item_idx(idx);
  }
  Push(shop);
  const GuildWelfareData& d = *GuildWelfareData::Instance;
  EXPECT_EQ(d.GetGuildShopRestFlushTime(), INT64_MAX);
  // Tasks count from 1, so index 2 gives 9. Past the end the answer is 0.
  EXPECT_EQ(d.GetGuildShopTaskDataByIdx(2), 9);
  EXPECT_EQ(d.GetGuildShopTaskDataByIdx(3), 0);
  SCGuildShopBuyResult bought;
  bought.set_item_list_idx(1);
  bought.set_item_idx(1);
  bought.set_buy_state(1);
  Push(bought);
  const std::vector<GuildShopItemData>& items = d.GetGuildShopItemData();
  EXPECT_EQ(items[0].buy_state, 1);
  EXPECT_EQ(items[1].buy_state, 0);
  // The search does not stop at the first match: both entries with the pair 1, 1 are marked as
  // bought.
  EXPECT_EQ(items[2].buy_state, 1);
  // No entry has list 7, so this result must leave the data as it is.
  bought.set_item_list_idx(7);
  Push(bought);
  EXPECT_EQ(d.GetGuildShopItemData()[1].buy_state, 0);
  RemindManager::Instance->DoRemind(RemindName::GuildShop);
  EXPECT_EQ(Dot(RemindName::GuildShop), 0);
}

TEST_F(GuildWelfareModelTest, PrivilegeEntriesAreReplacedWholeAndAwardAnswersChangeOneState) {
  SCGuildPrivilegeDataBack p;
  p.set_task_type(2);
  p.set_data_by_task_type(3);
  p.set_single_award_state(1);
  p.set_guild_award_state(0);
  Push(p);
  // The dot is lit by the single award's state of 1; the guild award is still at 0.
  EXPECT_EQ(Dot(RemindName::GuildPrivilege), 1);
  // The same message is sent again with task type 2 unchanged, so it replaces the entry and does
  // not add a second one.
  p.set_data_by_task_type(4);
  p.set_single_award_state(0);
  Push(p);
  const GuildPrivilegeData* e = GuildWelfareData::Instance->GetGuildPrivilegeDataByType(2);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->now_prog, 4);
  EXPECT_EQ(Dot(RemindName::GuildPrivilege), 0);
  SCGuildPrivilegeGetAwardBack a;
  a.set_task_type(2);
  // Award type 2 picks the guild award, so the single award's state must stay at 0.
  a.set_award_type(2);
  a.set_award_state(1);
  Push(a);
  // The entry is looked up again after the push, since an older pointer may no longer refer to the
  // current data.
  e = GuildWelfareData::Instance->GetGuildPrivilegeDataByType(2);
  EXPECT_EQ(e->guild_award_state, 1);
  EXPECT_EQ(e->single_award_state, 0);
  EXPECT_EQ(Dot(RemindName::GuildPrivilege), 1);
  // Three answers that must be ignored: award types 3 and 0 do not exist, and task type 5 has no
  // entry. They carry state 2, which would stand out in either field.
  for (auto [type, award] : std::vector<std::pair<int, int>>{{2, 3}, {2, 0}, {5, 1}}) {
    a.set_task_type(type);
    a.set_award_type(award);
    a.set_award_state(2);
    Push(a);
  }
  e = GuildWelfareData::Instance->GetGuildPrivilegeDataByType(2);
  EXPECT_EQ(e->guild_award_state, 1);
  EXPECT_EQ(e->single_award_state, 0);
  // An award answer for an unknown task type must not create an entry.
  EXPECT_EQ(GuildWelfareData::Instance->GetGuildPrivilegeDataByType(5), nullptr);
}

TEST_F(GuildWelfareModelTest, TheShownDiscountTaskFollowsTheDiscountReached) {
  // The shipped tasks give 9, 8 and 7.
  const std::vector<std::pair<int, int>> cases = {{0, 1}, {9, 2}, {8, 3}, {7, 3}, {5, 1}, {INT32_MIN, 1}};
  for (auto [discount, idx] : cases) EXPECT_EQ(GuildWelfareData::GetGuildShopNowTaskIdx(discount), idx) << discount;
}

}  // namespace
