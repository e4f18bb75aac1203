// The guild welfare window: the group-buy page (selection, tiers, prices, content cells), the
// privilege page (conditions, buttons, stamps, the teleport link) and the shop page (discount,
// prices, the countdown's requests and the paid refresh).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild_welfare/guild_welfare_pages.h"
#include "game/guild_welfare/guild_welfare_view.h"
#include "game/role/role_data.h"
#include "guild_welfare.pb.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

// Searches depth first and tests the root before its children, so the root itself can match and
// the earliest match in child order wins. A null root or a name that is not there gives null,
// which the callers' dynamic_cast and Shown both accept.
engine::Node* FindDescendant(engine::Node* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->GetName() == name) return root;
  for (const auto& c : root->GetChildren())
    if (engine::Node* found = FindDescendant(c.get(), name)) return found;
  return nullptr;
}

// The colour of a rich text's segment that reads exactly `text` (a colour word's segment).
std::optional<engine::Color3B> SegmentColour(const engine::RichText* rich, std::string_view text) {
  // A null `rich`, as from a failed cast, falls through to nullopt. That is unequal to any
  // expected colour, so the comparison fails as an ordinary expectation and nothing is
  // dereferenced. The whole segment has to match: "10" does not find a segment reading "(10/10)".
  if (rich)
    for (const auto& seg : rich->GetElements())
      if (seg.text == text) return seg.color;
  return std::nullopt;
}

// Used for segments inside rich texts. The diamond price is a plain label and is compared with the
// COLOR3B constants instead.
const engine::Color3B kWordRed{0xff, 0, 0};
const engine::Color3B kWordGreen{0, 0xff, 0};

// Tests act as the server: a helper builds a protobuf message, Push delivers it through the
// harness and steps the game, and the test then reads widgets or the requests the client sent.
// Data may be pushed before Open, to be drawn at opening, or after it, to refresh the open window.
// The harness's list of sent requests grows through the whole test, so later checks count totals.
class GuildWelfareViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // The two steps let a test read the widgets straight after a push. Tests that depend on time
  // passing call h.Advance themselves.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  // Uses EXPECT because gtest's ASSERT macros need a void function. A failed opening is therefore
  // reported here and the test goes on, so the result can be null.
  GuildWelfareView* Open(int tab = TabIndex::guild_welfare_group_buy) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::GuildWelfareView, tab));
    h.Step(3);
    return h.Window<GuildWelfareView>(ViewName::GuildWelfareView);
  }
  // Gives null both for a null view and for a page of another class. A non-null page thus also
  // proves that the view exists, and one ASSERT on the page covers later uses of the view.
  template <class Page>
  Page* PageOf(GuildWelfareView* v, int tab) {
    return v ? dynamic_cast<Page*>(v->GetPage(tab)) : nullptr;
  }
  static std::string Text(GuildWelfareView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // A missing node counts as hidden, so a false result covers both cases.
  static bool Shown(engine::Node* n) { return n && n->IsVisible(); }
  // Position in `tiers` is the tier, counted from 1. Values are award states as the tests below
  // use them: 0 not reached, 1 ready to claim, 2 claimed. `buyers` is the count shown on the page,
  // and `bought` 1 marks the bag as already bought by the player.
  static GuildGroupBuyEntry Entry(int gift, std::vector<int> tiers, int buyers, int bought = 0) {
    GuildGroupBuyEntry e;
    e.set_giftbag_idx(gift);
    e.set_already_buy_num(buyers);
    e.set_buy_state(bought);
    for (int t : tiers) e.add_awardstatelist(t);
    return e;
  }
  // One message carries the full list of bags, so a test that changes one bag sends the others
  // again with it.
  void GroupBuy(const std::vector<GuildGroupBuyEntry>& entries) {
    SCGuildGroupBuyDataBack m;
    for (const auto& e : entries) *m.add_group_buy_data_list() = e;
    Push(m);
  }
  // One message describes one task type. `single` is the state of the personal award, claimed with
  // award_type 1, and `guild` that of the guild award, claimed with award_type 2. Both use 0, 1
  // and 2 as the tiers do.
  void Privilege(int type, int prog, int single, int guild) {
    SCGuildPrivilegeDataBack m;
    m.set_task_type(type);
    m.set_data_by_task_type(prog);
    m.set_single_award_state(single);
    m.set_guild_award_state(guild);
    Push(m);
  }
  // `rest` is a point in Unix time, not a duration. The task progress is fixed at 5 and 9, and
  // `sold_first` marks the goods of list 1 as sold, whatever their place in `goods`.
  void Shop(std::int64_t rest, int discount, std::vector<std::pair<int, int>> goods, int sold_first = 0) {
    SCGuildShopDataBack m;
    m.set_rest_time(rest);
    m.set_discount(discount);
    m.add_task_data_list(5);
    m.add_task_data_list(9);
    for (auto [list, idx] : goods) {
      GuildShopItemEntry* e = m.add_item_data_list();
      e->set_item_list_idx(list);
      e->set_item_idx(idx);
      e->set_buy_state(sold_first && list == 1 ? 1 : 0);
    }
    Push(m);
  }
  // Counts only op_type 0, the request for the shop's state; op_type 1 is the paid refresh. The
  // total includes requests sent before the window opened, so callers compare it with an earlier
  // reading.
  int ShopStateAsks() {
    int n = 0;
    for (const CSGuildShopOpReq& r : h.Sent<CSGuildShopOpReq>()) n += r.op_type() == 0;
    return n;
  }
};

TEST_F(GuildWelfareViewTest, AnEmptyGroupBuySelectsNothingAndNewDataKeepsThePosition) {
  GuildWelfareView* v = Open();
  auto* page = PageOf<GuildGroupBuyPage>(v, TabIndex::guild_welfare_group_buy);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetGiftList(), nullptr);
  EXPECT_EQ(page->GetGiftList()->GetCount(), 0);
  // Position 0 means nothing is selected, since list positions start at 1. The first data then
  // moves the selection to 1.
  EXPECT_EQ(page->GetSelectPos(), 0);
  GroupBuy({Entry(1, {0, 0, 0}, 1), Entry(2, {1, 0, 0}, 5), Entry(3, {2, 2, 0}, 10)});
  EXPECT_EQ(page->GetSelectPos(), 1);
  page->GetGiftList()->SelectIndex(3);
  // Bag 3 has states 2, 2, 0: tiers 1 and 2 are claimed, so tier 3 comes to the top.
  EXPECT_EQ(page->GetTopTier(), 3);
  // The whole list is replaced while bag 3 is selected. Staying on 3 shows that only an empty
  // selection is moved to the first bag.
  GroupBuy({Entry(1, {0, 0, 0}, 1), Entry(2, {1, 0, 0}, 5), Entry(3, {2, 2, 2}, 21, 1)});
  EXPECT_EQ(page->GetSelectPos(), 3);
  EXPECT_EQ(Text(v, "already_buy_num"), "21人");
  // With all three tiers claimed there is no open one to bring up, and the top goes back to tier
  // 1.
  EXPECT_EQ(page->GetTopTier(), 1);
  EXPECT_FALSE(Shown(v->GetNode("btn_buy")));
  EXPECT_TRUE(Shown(v->GetNode("img_buy_state")));
  // Gift bag 3 holds five awards: four cells show.
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Shown(page->GetItemCell(i))) << i;
  // Asking for a cell past the fourth gives null, not a hidden cell.
  EXPECT_EQ(page->GetItemCell(5), nullptr);
}

TEST_F(GuildWelfareViewTest, TierRowsShowTheirStateAndTheBuyButtonBuysTheSelectedBag) {
  GroupBuy({Entry(1, {0, 1, 2}, 10)});
  GuildWelfareView* v = Open();
  auto* page = PageOf<GuildGroupBuyPage>(v, TabIndex::guild_welfare_group_buy);
  ASSERT_NE(page, nullptr);
  ListView* tiers = page->GetTierList();
  ASSERT_NE(tiers, nullptr);
  ASSERT_EQ(tiers->GetCount(), 3);
  struct Want {
    bool enabled, visible, stamp, dot;
    std::string title;
  };
  // Ordered by state 0, 1, 2. The claimed row's button keeps its title and stays enabled but is
  // hidden, so the stamp is what tells the player that the tier is done.
  const std::vector<Want> want = {
      {false, true, false, false, "未达成"}, {true, true, false, true, "领取"}, {true, false, true, false, "领取"}};
  for (int i = 1; i <= 3; ++i) {
    BaseRender* row = tiers->GetItemAt(i);
    ASSERT_NE(row, nullptr);
    auto find = [&](const char* n) -> engine::Node* { return FindDescendant(row, n); };
    auto* btn = dynamic_cast<engine::Button*>(find("tier_btn_get"));
    ASSERT_NE(btn, nullptr);
    // List rows count from 1, the vector from 0.
    const Want& w = want[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(btn->IsEnabled(), w.enabled) << i;
    EXPECT_EQ(btn->IsVisible(), w.visible) << i;
    EXPECT_EQ(btn->GetTitleText(), w.title) << i;
    EXPECT_EQ(Shown(find("tier_img_state")), w.stamp) << i;
    EXPECT_EQ(Shown(find("tier_remind")), w.dot) << i;
  }
  // Need 5 and 10 are met by 10 buyers, 20 is not.
  auto words = [&](int i) {
    return test_support::RichPlain(dynamic_cast<engine::RichText*>(FindDescendant(tiers->GetItemAt(i), "tier_text_1")));
  };
  EXPECT_NE(words(2).find("(10/10)"), std::string::npos) << words(2);
  EXPECT_NE(words(3).find("(10/20)"), std::string::npos) << words(3);
  // Looks the row up again at each call, so the check after the second push reads the row as it is
  // then.
  auto count_colour = [&](int i, std::string_view buyers) {
    return SegmentColour(dynamic_cast<engine::RichText*>(FindDescendant(tiers->GetItemAt(i), "tier_text_1")), buyers);
  };
  EXPECT_EQ(count_colour(2, "10"), kWordGreen);
  // Tier 3 is in state 2 here, yet its count is red: the colour compares buyers with the need, 10
  // against 20, and does not follow the award state.
  EXPECT_EQ(count_colour(3, "10"), kWordRed);
  ASSERT_TRUE(h.Click("btn_buy"));
  h.Step();
  std::vector<CSGuildGroupBuyGiftOpReq> sent = h.Sent<CSGuildGroupBuyGiftOpReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The request names the bag by its giftbag_idx, and a purchase leaves da_biao_idx at 0.
  EXPECT_EQ(sent[0].giftbag_idx(), 1);
  EXPECT_EQ(sent[0].da_biao_idx(), 0);
  // One buyer fewer than tier 2 needs.
  GroupBuy({Entry(1, {0, 0, 2}, 9)});
  // Together with the green 10/10 above this fixes the limit as inclusive: 10 meets a need of 10,
  // 9 does not.
  EXPECT_EQ(count_colour(2, "9"), kWordRed);
}

TEST_F(GuildWelfareViewTest, ADiamondRiseTurnsThePriceGreenAndTheDotFollowsTheReminder) {
  // One short of the 88 that bag 1 costs, so the next single diamond crosses the limit.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 87);
  GroupBuy({Entry(1, {0, 0, 0}, 0)});
  GuildWelfareView* v = Open();
  auto* gold = v->GetNode<engine::Text>("need_gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->GetString(), "88钻");
  const engine::Color3B red{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b};
  const engine::Color3B green{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};
  EXPECT_EQ(gold->GetTextColor(), red);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 88);
  // No step lies between the change and this check, so the label has to be recoloured by the
  // attribute change itself, not by a later frame. Exactly 88 is enough.
  EXPECT_EQ(gold->GetTextColor(), green);
  ASSERT_NE(v->GetTabbar(), nullptr);
  TabbarToggle* tab = v->GetTabbar()->GetToggleByIndex(TabIndex::guild_welfare_group_buy);
  ASSERT_NE(tab, nullptr);
  EXPECT_FALSE(tab->GetRemind());
  // A tier ready to claim lights the dot, and state 2 below puts it out. The toggle is fetched
  // once, so it has to stay the same object through these pushes.
  GroupBuy({Entry(1, {1, 0, 0}, 5)});
  EXPECT_TRUE(tab->GetRemind());
  GroupBuy({Entry(1, {2, 0, 0}, 5)});
  EXPECT_FALSE(tab->GetRemind());
}

TEST_F(GuildWelfareViewTest, PrivilegeConditionsButtonsAndStampsFollowTheStates) {
  Privilege(1, 12, 0, 0);
  GuildWelfareView* v = Open(TabIndex::guild_welfare_privilege);
  auto* page = PageOf<GuildPrivilegePage>(v, TabIndex::guild_welfare_privilege);
  ASSERT_NE(page, nullptr);
  auto rich = [&](const char* n) { return test_support::RichPlain(v->GetNode<engine::RichText>(n)); };
  EXPECT_EQ(Text(v, "txt_prog"), "12/10");
  auto* bar = v->GetNode<engine::LoadingBar>("exp_bar");
  ASSERT_NE(bar, nullptr);
  // 12 of 10 would be 120 percent: the bar stops at 100 while the text keeps the real count.
  EXPECT_DOUBLE_EQ(bar->GetPercent(), 100);
  EXPECT_EQ(rich("text_cond_2"), "个人充值：0/6元");
  EXPECT_EQ(SegmentColour(v->GetNode<engine::RichText>("text_cond_2"), "0"), kWordRed);
  // Only the personal state changes. The message has no personal amount, so the line's count comes
  // from the state: 0/6 while unreached, 6/6 once reached. The 12 stays the guild's progress.
  Privilege(1, 12, 1, 0);
  EXPECT_EQ(rich("text_cond_2"), "个人充值：6/6元");
  EXPECT_EQ(SegmentColour(v->GetNode<engine::RichText>("text_cond_2"), "6"), kWordGreen);
  EXPECT_TRUE(Shown(v->GetNode("remind_2")));
  // Type 3 has no guild award: the explanation instead, no guild button, its own stamp.
  Privilege(3, 1, 0, 2);
  // A push does not change which task the pane shows, so task 3 has to be selected explicitly.
  page->SelectTabCallback(3);
  EXPECT_TRUE(Shown(v->GetNode("explain_text")));
  EXPECT_FALSE(Shown(v->GetNode("pri_item_pane")));
  EXPECT_FALSE(Shown(v->GetNode("btn_1")));
  auto* stamp = v->GetNode<engine::ImageView>("state_1");
  ASSERT_NE(stamp, nullptr);
  EXPECT_TRUE(stamp->IsVisible());
  EXPECT_NE(stamp->GetPath().find("stamp_67"), std::string::npos);
}

TEST_F(GuildWelfareViewTest, TheGuildAwardClaimsTheShownTaskAndAnyTaskMovesItsOwnTabDot) {
  Privilege(2, 1, 0, 0);
  GuildWelfareView* v = Open(TabIndex::guild_welfare_privilege);
  auto* page = PageOf<GuildPrivilegePage>(v, TabIndex::guild_welfare_privilege);
  ASSERT_TRUE(page && page->GetTabbar());
  page->SelectTabCallback(2);
  auto* btn = v->GetNode<engine::Button>("btn_1");
  ASSERT_TRUE(btn && btn->IsVisible());
  EXPECT_EQ(btn->GetTitleText(), "未达成");
  // An unreached guild award keeps its button on show, greyed and with another title, where a task
  // without a guild award hides it.
  EXPECT_FALSE(btn->IsBright()) << "grey while unreached";
  auto* own = v->GetNode("text_cond_2");
  ASSERT_TRUE(own);
  EXPECT_DOUBLE_EQ(own->GetAnchorPoint().y, 0.5) << "the player's line is centred on its height";
  Privilege(2, 5, 0, 1);
  EXPECT_EQ(btn->GetTitleText(), "领取");
  EXPECT_TRUE(btn->IsBright());
  ASSERT_TRUE(h.Click(btn));
  h.Step(2);
  const std::vector<CSGuildPrivilegeGetAwardReq> sent = h.Sent<CSGuildPrivilegeGetAwardReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].task_type(), 2);
  EXPECT_EQ(sent[0].award_type(), 2);
  // Task 1 changes while task 2 is shown: its tab's dot follows, the pane stays on task 2.
  TabbarToggle* first = page->GetTabbar()->GetToggle(1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->GetRemind());
  // A personal award ready to claim is enough for the tab's dot, although the guild award is still
  // at 0. Claiming it, state 2, clears the dot.
  Privilege(1, 12, 1, 0);
  EXPECT_TRUE(first->GetRemind());
  Privilege(1, 12, 2, 0);
  EXPECT_FALSE(first->GetRemind());
  EXPECT_EQ(page->GetShownType(), 2);
}

TEST_F(GuildWelfareViewTest, TheTeleportLinkLeadsUntilThePersonalAwardIsReachedThenClaims) {
  Privilege(2, 1, 0, 0);
  GuildWelfareView* v = Open(TabIndex::guild_welfare_privilege);
  auto* page = PageOf<GuildPrivilegePage>(v, TabIndex::guild_welfare_privilege);
  ASSERT_NE(page, nullptr);
  page->SelectTabCallback(2);
  auto* btn = v->GetNode<engine::Button>("btn_2");
  ASSERT_NE(btn, nullptr);
  // While the personal award is at 0 this button leads to the task instead of claiming, so one
  // handler has two outcomes.
  EXPECT_EQ(btn->GetTitleText(), "前往");
  page->OnClickPersonAward();
  h.Step(3);
  EXPECT_TRUE(h.Sent<CSGuildPrivilegeGetAwardReq>().empty());
  // The task's link 61 is a plain teleport.
  std::vector<CSCommonSwitchTransmitScene> teleports = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(teleports.size(), 1u);
  EXPECT_EQ(teleports[0].tele_id(), 61);
  Privilege(2, 5, 1, 0);
  EXPECT_EQ(btn->GetTitleText(), "领取");
  page->OnClickPersonAward();
  h.Step(3);
  // Sent requests accumulate, so a count still at 1 means that the second press teleported nobody.
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), 1u);
  std::vector<CSGuildPrivilegeGetAwardReq> sent = h.Sent<CSGuildPrivilegeGetAwardReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].task_type(), 2);
  EXPECT_EQ(sent[0].award_type(), 1);
}

TEST_F(GuildWelfareViewTest, ShopDiscountPricesAndSoldOutSlots) {
  const std::int64_t later = engine::Clock::Current()->UnixSeconds() + 3600;
  Shop(later, 8, {{1, 1}, {2, 1}}, 1);
  GuildWelfareView* v = Open(TabIndex::guild_welfare_shop);
  auto* page = PageOf<GuildShopPage>(v, TabIndex::guild_welfare_shop);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Text(v, "text_discount"), "8折");
  BaseGrid* grid = page->GetGrid();
  ASSERT_NE(grid, nullptr);
  // Grid cells count from 0, unlike list rows.
  BaseRender* first = grid->GetCell(0);
  BaseRender* second = grid->GetCell(1);
  auto text = [](BaseRender* c, const char* n) {
    auto* t = dynamic_cast<engine::Text*>(FindDescendant(c, n));
    return t ? t->GetString() : "<none>";
  };
  EXPECT_EQ(text(first, "item_cost"), "125");
  // Discount 8 means eight tenths: 125 * 8 / 10 = 100.
  EXPECT_EQ(text(first, "item_cost_2"), "100");
  // No whole price gives exactly 26 at eight tenths (32 gives 25.6 and 33 gives 26.4), so the
  // discounted price is rounded to a whole number.
  EXPECT_EQ(text(second, "item_cost_2"), "26");
  EXPECT_TRUE(Shown(FindDescendant(first, "layout_sell_out")));
  EXPECT_EQ(text(first, "rest_buy"), "今日剩余0次");
  EXPECT_EQ(text(second, "rest_buy"), "今日剩余1次");
  EXPECT_TRUE(Shown(FindDescendant(first, "img_discount")));
  // Discount 0 means no discount, not a price of zero: the second price and the badge go away. The
  // goods are unsold this time.
  Shop(later, 0, {{1, 1}, {2, 1}});
  EXPECT_EQ(Text(v, "text_discount"), "无");
  EXPECT_FALSE(Shown(FindDescendant(grid->GetCell(0), "item_cost_2")));
  EXPECT_FALSE(Shown(FindDescendant(grid->GetCell(0), "img_discount")));
}

// The next discount task after the shop's discount, green once its count is reached.
TEST_F(GuildWelfareViewTest, TheTaskTextShowsTheNextDiscountTaskAndItsProgress) {
  GuildWelfareView* v = Open(TabIndex::guild_welfare_shop);
  ASSERT_NE(v, nullptr);
  // Builds its own message because the fixture's Shop fixes the task progress. The text node is
  // looked up after the push, so the result reflects the new data.
  auto shop = [&](int discount, std::vector<int> progress) {
    SCGuildShopDataBack m;
    m.set_rest_time(engine::Clock::Current()->UnixSeconds() + 3600);
    m.set_discount(discount);
    for (int p : progress) m.add_task_data_list(p);
    Push(m);
    return v->GetNode<engine::RichText>("task_text");
  };
  engine::RichText* text = shop(0, {5});
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(test_support::RichPlain(text), "行会成员充值100元的人数达到5人，商店享9折(5/5)");
  EXPECT_EQ(SegmentColour(text, "5"), kWordGreen);
  EXPECT_EQ(SegmentColour(shop(0, {4}), "4"), kWordRed);
  // Discount 9 is what the first task grants, so the second task is shown, with the second
  // progress entry: 10 of 10. The first entry, 5, would have shown red.
  text = shop(9, {5, 10});
  EXPECT_EQ(test_support::RichPlain(text), "行会成员充值300元的人数达到10人，商店享8折(10/10)");
  EXPECT_EQ(SegmentColour(text, "10"), kWordGreen);
  EXPECT_NE(test_support::RichPlain(shop(7, {5, 10, 3})).find("600元"), std::string::npos);
}

TEST_F(GuildWelfareViewTest, AReachedRefreshTimeAsksOnceUntilALaterTimeArrives) {
  const int before = ShopStateAsks();
  GuildWelfareView* v = Open(TabIndex::guild_welfare_shop);
  ASSERT_NE(v, nullptr);
  h.Advance(3);
  // No shop state yet: refresh time 0 asks once.
  EXPECT_EQ(ShopStateAsks(), before + 1);
  Shop(0, 0, {});
  Shop(0, 0, {});
  h.Advance(3);
  EXPECT_EQ(ShopStateAsks(), before + 1);
  // Already past but later than the earlier 0, so it counts as a new refresh time and may ask once
  // more.
  const std::int64_t soon = engine::Clock::Current()->UnixSeconds() - 1;
  Shop(soon, 0, {});
  h.Advance(2);
  EXPECT_EQ(ShopStateAsks(), before + 2);
  // The same time again brings no request. Otherwise an answer that repeats a reached time would
  // set off the next request, and so on without end.
  Shop(soon, 0, {});
  h.Advance(2);
  EXPECT_EQ(ShopStateAsks(), before + 2);
}

TEST_F(GuildWelfareViewTest, ThePaidRefreshAsksEveryTimeAndSendsTheRefresh) {
  GuildWelfareView* v = Open(TabIndex::guild_welfare_shop);
  auto* page = PageOf<GuildShopPage>(v, TabIndex::guild_welfare_shop);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(h.Click("btn_flush"));
  h.Step(2);
  Alert* a = page->GetFlushAlert();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetLableString(), "是否花费50绑定元宝刷新商店？");
  // Ticks the "no longer ask" choice before confirming. The second press must open the alert all
  // the same, since every refresh costs gold.
  a->SetIsNolongerTips(true);
  a->OnClickOk();
  h.Step(2);
  page->OnClickBtnFlush();
  h.Step(2);
  EXPECT_TRUE(a->IsOpen());
  a->OnClickOk();
  h.Step(2);
  int refreshes = 0;
  // Two confirmations make two requests with op_type 1; opening the alert sends none.
  for (const CSGuildShopOpReq& r : h.Sent<CSGuildShopOpReq>()) refreshes += r.op_type() == 1;
  EXPECT_EQ(refreshes, 2);
}

}  // namespace
