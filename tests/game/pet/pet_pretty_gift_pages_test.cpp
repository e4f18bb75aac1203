// The gift window's pages against pushed pack states: the group pages' pack cells (condition,
// buttons, alert or purchase), the group-buy pulse and its guard, the three single-pack kinds and
// the skin offers' arrows and buttons.
#include "game/pet/pretty_gift/pet_pretty_gift_pages.h"

#include <gtest/gtest.h>

#include "config/named_tables.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/login/agent_pay.h"
#include "game/pet/pet_ctrl.h"
#include "support/floated_texts.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"
#include "pet_gift_fixture.h"

namespace {

// Shared lookups for the tests below. They return null, or a marker text, when something is
// absent, so a missing window, page or widget shows up as a failed check in the test instead of a
// crash inside the helper.
class PetPrettyGiftPagesTest : public PetGiftTest {
 protected:
  // Gives null both when the window is null and when the tab holds a page of another type, so
  // asserting the result also proves which page class serves that tab.
  template <class P>
  P* Page(PetPrettyGiftView* v, int tab) {
    return v ? dynamic_cast<P*>(v->GetPage(tab)) : nullptr;
  }
  // Positions count from 1 and match the pack index in the request: a click in Cell(page, 2) sends
  // index 2. A null page or a page without its list gives null.
  PetPrettyGiftItem* Cell(PetPrettyGiftGroupPage* p, int i) {
    return p && p->GetItemList() ? dynamic_cast<PetPrettyGiftItem*>(p->GetItemList()->GetItemAt(i)) : nullptr;
  }
  // Accepts a null cell, so Cell and In can be chained without a check between them.
  static engine::Node* In(PetPrettyGiftItem* c, const std::string& name) {
    return c ? c->FindDescendantByName(name) : nullptr;
  }
  std::string Text(engine::Node* n) {
    auto* t = dynamic_cast<engine::Text*>(n);
    return t ? t->GetString() : "<none>";
  }
  // A running total since the start of the test, not the number since the last call. Tests compare
  // it with an earlier reading or with the full count expected so far.
  std::size_t Sends() { return h.Sent<CSOperPetPrettyGiftReq>().size(); }
};

// Takes group 2 through the pack states: 0 is unbought, 1 is bought with the reward waiting, 2 is
// fetched. Pack 2 stays closed until pack 1 leaves state 0.
TEST_F(PetPrettyGiftPagesTest, APackWaitsForItsConditionAndThenShowsItsButton) {
  Gifts({{2, 1, 0}, {2, 2, 0}, {2, 3, 0}});
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_2);
  auto* page = Page<PetPrettyGiftGroupPage>(v, 2);
  ASSERT_TRUE(page && page->GetItemList());
  ASSERT_EQ(page->GetItemList()->GetCount(), 3);
  PetPrettyGiftItem* first = Cell(page, 1);
  PetPrettyGiftItem* second = Cell(page, 2);
  EXPECT_EQ(Text(In(second, "txt_gift_cond")), "购买狂暴礼包一后开启");
  EXPECT_FALSE(Shown(In(second, "btn_gift_oper")));
  EXPECT_NE(second->GetArrow(), nullptr);
  EXPECT_EQ(first->GetArrow(), nullptr) << "no condition, no arrow";
  EXPECT_EQ(Text(In(first, "txt_gift_cond")), "");
  // This pointer is kept and read again after both pushes below, so the test also relies on the
  // cell updating its button in place and not building a new one.
  auto* btn = dynamic_cast<engine::Button*>(In(first, "btn_gift_oper"));
  ASSERT_TRUE(Shown(btn));
  EXPECT_EQ(btn->GetTitleText(), "购买");
  EXPECT_TRUE(Shown(In(first, "layout_gift_two"))) << "real money: two cells and the price text";
  EXPECT_FALSE(Shown(In(first, "layout_gift_one")));
  EXPECT_EQ(Text(In(first, "txt_gift_cost")), "30元");
  // The diamonds that come with the pack take a reward cell of their own; the amount is the item's
  // count.
  ASSERT_TRUE(first->GetRewardCell(3)->GetItem());
  EXPECT_EQ(first->GetRewardCell(3)->GetItem()->num, 300) << "costDiamond beside the reward";

  // One push changes two cells: pack 1 now offers its reward, and pack 2 loses its condition text
  // and gains its button.
  Bought(2, 1, 1);
  EXPECT_EQ(Text(In(second, "txt_gift_cond")), "");
  EXPECT_TRUE(Shown(In(second, "btn_gift_oper")));
  EXPECT_TRUE(Shown(In(first, "img_gift_red")));
  EXPECT_EQ(btn->GetTitleText(), "领取");
  // Once fetched, the button stays as a disabled label beside the stamp; its title changes along
  // with its state.
  Bought(2, 1, 2);
  EXPECT_TRUE(Shown(In(first, "img_gift_stamp")));
  EXPECT_FALSE(btn->IsEnabled());
  EXPECT_EQ(btn->GetTitleText(), "已领取");
}

TEST_F(PetPrettyGiftPagesTest, TheFirstPackAsksBeforeBuyingAndTheNextBuyAtOnce) {
  // Pack 1 of group 3 starts as bought, which opens pack 2 for a direct purchase. Pack 1 of group
  // 2 starts unbought for the alert at the end.
  Gifts({{3, 1, 1}, {3, 2, 0}, {3, 3, 0}, {2, 1, 0}});
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_3);
  auto* page = Page<PetPrettyGiftGroupPage>(v, 3);
  ASSERT_TRUE(page && page->GetItemList());
  EXPECT_TRUE(Shown(In(Cell(page, 2), "layout_gift_one"))) << "in-game currency: one cell and the price";
  EXPECT_EQ(Text(In(Cell(page, 2), "txt_gift_money")), "600");
  // Pack 2 goes straight to the server: one request after the click, and no buy alert left open.
  ASSERT_TRUE(h.Click(In(Cell(page, 2), "btn_gift_oper")));
  h.Step(2);
  auto sent = h.Sent<CSOperPetPrettyGiftReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].group(), 3);
  EXPECT_EQ(sent[0].index(), 2);
  EXPECT_EQ(PetCtrl::Instance->GetBuyAlert(), nullptr);
  // Buying and fetching use the same request with group and index. No field tells them apart here,
  // so what it means follows from the state of the pack.
  ASSERT_TRUE(h.Click(In(Cell(page, 1), "btn_gift_oper")));
  h.Step(2);
  sent = h.Sent<CSOperPetPrettyGiftReq>();
  ASSERT_EQ(sent.size(), 2u) << "state 1 fetches";
  EXPECT_EQ(sent[1].index(), 1);

  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggleByIndex(2)));
  h.Step(6);
  auto* two = Page<PetPrettyGiftGroupPage>(v, 2);
  ASSERT_TRUE(two && two->GetItemList());
  // The alert holds the purchase back until it is answered, so the total is still the two requests
  // sent from group 3.
  ASSERT_TRUE(h.Click(In(Cell(two, 1), "btn_gift_oper")));
  h.Step(2);
  Alert* alert = PetCtrl::Instance->GetBuyAlert();
  ASSERT_NE(alert, nullptr) << "pack 1 unbought asks first";
  EXPECT_EQ(alert->GetLableString(), "确定购买狂暴礼包一吗？");
  EXPECT_EQ(Sends(), 2u);
}

// A missing price has to stop the payment on the client, before the pay step is reached and
// without turning to the server instead.
TEST_F(PetPrettyGiftPagesTest, ARealMoneyPackWithoutAPriceFloatsAndPaysNothing) {
  TablePtr shipped = NamedTables::Get("HeroItemGiftBagConfig");
  // A full copy is edited because the registered table is const and shared; the kept pointer is
  // what goes back in at the end.
  nlohmann::json table = *shipped;
  // The arrays count from 0 while groups and packs count from 1, so [1] and [1] are group 2, pack
  // 2.
  table["giftData"][1]["giftBags"][1]["costMoney"] = 0;
  NamedTables::Set("HeroItemGiftBagConfig", std::make_shared<const nlohmann::json>(table));
  // Pack 1 has to be bought already: it opens pack 2.
  Gifts({{2, 1, 1}, {2, 2, 0}});
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_2);
  auto* page = Page<PetPrettyGiftGroupPage>(v, 2);
  ASSERT_TRUE(page && page->GetItemList());
  // A payment is observed through the log, where each one leaves a "Recharge:" entry. The capture
  // has to exist before the click.
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(In(Cell(page, 2), "btn_gift_oper")));
  h.Step(2);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值失败!!!");
  EXPECT_EQ(cap.Count("Recharge:"), 0u);
  EXPECT_EQ(Sends(), 0u);
  NamedTables::Set("HeroItemGiftBagConfig", shipped);
}

// Follows the real-money group button from pulsing to grey, then forces it enabled again to show
// that the handler has its own guard and does not rely on the grey look.
TEST_F(PetPrettyGiftPagesTest, TheRealMoneyGroupButtonPulsesUntilAPackIsBoughtAndThenNoLongerPays) {
  // Payment needs a server id other than 0; with 0 the click would float an error and never reach
  // the log entry counted below.
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  Gifts({{2, 1, 0}, {2, 2, 0}, {2, 3, 0}, {3, 1, 0}});
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_2);
  auto* page = Page<PetPrettyGiftGroupPage>(v, 2);
  ASSERT_TRUE(page && page->HasPlay());
  auto* btn = v->GetNode<engine::Button>("btn_pg_group_buy_2");
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->GetNumberOfRunningActions(), 1u);
  // A second update must not start another pulse on top of the running one, so the number of
  // running actions stays at 1.
  page->UpdateData(nlohmann::json::object());
  EXPECT_EQ(btn->GetNumberOfRunningActions(), 1u) << "once per set-up";
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(btn));
  h.Step(2);
  EXPECT_EQ(cap.Count("Recharge:"), 1u) << "the group's 198 yuan";
  EXPECT_TRUE(cap.Contains(" 198"));
  ASSERT_NE(DesktopPayAlert(), nullptr) << "the channel's pay step";
  DesktopPayAlert()->Close();
  h.Advance(0.3);
  // A single bought pack ends the group offer. Stopping the pulse has to put the scale back to 1.0
  // as well, since an animation cut off midway could leave the button at an in-between size.
  Bought(2, 1, 1);
  EXPECT_EQ(btn->GetNumberOfRunningActions(), 0u);
  EXPECT_DOUBLE_EQ(btn->GetScaleX(), 1.0);
  EXPECT_DOUBLE_EQ(btn->GetScaleY(), 1.0);
  EXPECT_FALSE(btn->IsBright());
  // Taken before the click so that the comparison shows the grey button adds no floated text
  // either.
  const std::size_t floats = test_support::FloatedErrorTexts().size();
  // The result is left unchecked on purpose of the case: the click is not expected to land, and
  // the counts after it are what matter.
  h.Click(btn);
  h.Step(2);
  EXPECT_EQ(cap.Count("Recharge:"), 1u) << "grey takes no touch";
  EXPECT_EQ(test_support::FloatedErrorTexts().size(), floats);
  // Even a button that still took the touch would neither pay nor send.
  btn->SetEnabled(true);
  ASSERT_TRUE(h.Click(btn));
  h.Step(2);
  EXPECT_EQ(cap.Count("Recharge:"), 1u);
  // The count has to rise first, otherwise the last text could be one floated before this click.
  ASSERT_GT(test_support::FloatedErrorTexts().size(), floats);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "暂无可购买的礼包");
  EXPECT_EQ(Sends(), 0u);
}

// The in-game group button differs from the real-money one: it turns grey after a purchase but
// still takes the click, and no client check blocks the request.
TEST_F(PetPrettyGiftPagesTest, TheInGameGroupButtonAsksTheServerInEveryState) {
  Gifts({{3, 1, 0}, {3, 2, 0}});
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_3);
  ASSERT_NE(Page<PetPrettyGiftGroupPage>(v, 3), nullptr);
  auto* btn = v->GetNode<engine::Button>("btn_pg_group_buy_3");
  ASSERT_NE(btn, nullptr);
  for (int state : {0, 1, 2}) {
    Bought(3, 1, state);
    EXPECT_EQ(btn->IsBright(), state == 0) << "grey once a pack is bought, state " << state;
    const std::size_t floats = test_support::FloatedErrorTexts().size();
    ASSERT_TRUE(h.Click(btn)) << "state " << state;
    h.Step(2);
    const auto sent = h.Sent<CSOperPetPrettyGiftReq>();
    // The total grows by one per pass: state 0 expects 1 request, state 1 expects 2, state 2
    // expects 3. A state that swallowed its click would break the sum.
    ASSERT_EQ(sent.size(), static_cast<std::size_t>(state + 1)) << "the server decides, state " << state;
    EXPECT_EQ(sent.back().group(), 3);
    EXPECT_EQ(sent.back().index(), 0) << "the whole group";
    EXPECT_EQ(test_support::FloatedErrorTexts().size(), floats);
  }
}

// Server id and group price are checked separately but float the same message, so the test breaks
// one at a time and keeps the other valid.
TEST_F(PetPrettyGiftPagesTest, TheRealMoneyGroupWithoutAServerIdOrAPriceFloatsAndPaysNothing) {
  Gifts({{2, 1, 0}, {2, 2, 0}, {2, 3, 0}});
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_2);
  ASSERT_NE(Page<PetPrettyGiftGroupPage>(v, 2), nullptr);
  engine::logging::Capture cap;
  GameVoManager::Instance->GetUserVo().real_server_id = 0;
  ASSERT_TRUE(h.Click(v->GetNode("btn_pg_group_buy_2")));
  h.Step(2);
  ASSERT_FALSE(test_support::FloatedErrorTexts().empty());
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！") << "no real server id";
  EXPECT_EQ(cap.Count("Recharge:"), 0u);

  ScopedNamedTable keep("HeroItemGiftBagConfig");
  nlohmann::json table = *NamedTables::Get("HeroItemGiftBagConfig");
  // This is the group's own price, next to its list of packs and separate from the price of each
  // pack. The window is already open when the table changes, so the price has to be read at the
  // click.
  table["giftData"][1]["costMoney"] = 0;
  keep.Set(std::make_shared<const nlohmann::json>(table));
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  // The message expected next equals the one already floated, so comparing the text alone would
  // pass without a second float. The count tells them apart.
  const std::size_t floats = test_support::FloatedErrorTexts().size();
  ASSERT_TRUE(h.Click(v->GetNode("btn_pg_group_buy_2")));
  h.Step(2);
  ASSERT_GT(test_support::FloatedErrorTexts().size(), floats);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！") << "a group price of 0";
  EXPECT_EQ(cap.Count("Recharge:"), 0u);
  EXPECT_EQ(Sends(), 0u) << "real money never goes to the server as an order";
}

// The label is the limit minus the times bought, over the limit: with a limit of 3, one purchase
// gives "2/3" and three give "0/3", where the colour turns to red. Tab 8 shows group 7, so widget
// names end in 8 while the pushes name 7.
TEST_F(PetPrettyGiftPagesTest, TheRepeatPackCountsWhatIsLeftInGreenUntilNothingIsLeft) {
  Gifts({{7, 1, 0}});
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_8);
  auto* page = Page<PetPrettyGiftKindCPage>(v, 8);
  ASSERT_TRUE(page && page->GetView());
  auto* remain = v->GetNode<engine::Text>("txt_pg_remain_8");
  ASSERT_NE(remain, nullptr);
  EXPECT_EQ(remain->GetString(), "3/3");
  // The game's colours and the engine's are different types, so the expected values are built
  // channel by channel.
  const COLOR3B green = COLOR3B::GREEN, red = COLOR3B::RED;
  Bought(7, 1, 0, 1);  // kept only once the list holds a count
  EXPECT_EQ(remain->GetString(), "2/3");
  EXPECT_EQ(remain->GetTextColor(), (engine::Color3B{green.r, green.g, green.b}));
  // State and count arrive together: state 1 swaps the buy button for the fetch button, while the
  // count of 3 uses up the limit.
  Bought(7, 1, 1, 3);
  EXPECT_EQ(remain->GetString(), "0/3");
  EXPECT_EQ(remain->GetTextColor(), (engine::Color3B{red.r, red.g, red.b}));
  EXPECT_TRUE(Shown(v->GetNode("btn_pg_fetch_8")));
  EXPECT_FALSE(Shown(v->GetNode("btn_pg_buy_8")));
  ASSERT_TRUE(page->GetCell(2) && page->GetCell(2)->GetItem());
  EXPECT_EQ(page->GetCell(2)->GetItem()->num, 300) << "the diamonds";
  ASSERT_TRUE(page->GetCell(4) && page->GetCell(4)->GetItem());
  EXPECT_EQ(page->GetCell(4)->GetItem()->item_id, 1305) << "the compose preview";
}

// Runs one real-money pack and one in-game pack through buy, fetch and stamp. The two differ in
// the buy step alone; fetching goes through the server for both.
TEST_F(PetPrettyGiftPagesTest, SinglePacksBuyInTheirMoneyFetchOnceBoughtAndStampWhenFetched) {
  OtherData::Instance->open_server_day = 5;  // groups 7 and 8 are offered
  // Tab 1 (group 1) is paid in real money, 30 yuan; tab 9 (group 8) in game, by the server.
  const struct {
    // The tab number forms the widget names and selects the page, while the group number goes into
    // requests and pushes. They differ for the second entry.
    int tab, group;
    bool real_money;
  } pages[] = {{1, 1, true}, {9, 8, false}};
  for (const auto& p : pages) {
    SCOPED_TRACE(testing::Message() << "tab " << p.tab);
    // Group 2 stays unbought throughout, so one group is still on offer after the tested one has
    // been fetched.
    Gifts({{p.group, 1, 0}, {2, 1, 0}});
    PetPrettyGiftView* v = Open(p.tab);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->GetShowIndex(), p.tab);
    const std::string n = std::to_string(p.tab);
    // Each of the three states shows exactly one of these widgets, so all three are checked every
    // time and a leftover from the previous state is caught.
    auto state_shown = [&](bool buy, bool fetch, bool stamp) {
      EXPECT_EQ(Shown(v->GetNode("btn_pg_buy_" + n)), buy);
      EXPECT_EQ(Shown(v->GetNode("btn_pg_fetch_" + n)), fetch);
      EXPECT_EQ(Shown(v->GetNode("img_pg_stamp_" + n)), stamp);
    };
    state_shown(true, false, false);
    GameVoManager::Instance->GetUserVo().real_server_id = 7;
    engine::logging::Capture cap;
    // The total carries over between passes. The first pass sends one request, its fetch, so the
    // second starts at 1 and expects 2 after buying.
    const std::size_t sends = Sends();
    ASSERT_TRUE(h.Click(v->GetNode("btn_pg_buy_" + n)));
    h.Step(2);
    if (p.real_money) {
      EXPECT_EQ(cap.Count("Recharge:"), 1u);
      EXPECT_TRUE(cap.Contains(" 7 30")) << "server and yuan";
      EXPECT_EQ(Sends(), sends);
      // The pay step is closed, if it is open, before the same button is clicked again.
      if (Alert* alert = DesktopPayAlert()) alert->Close();
      h.Step();
      // Same button, now without a server id: an error floats and the payment count stays at the 1
      // from the first click.
      GameVoManager::Instance->GetUserVo().real_server_id = 0;
      ASSERT_TRUE(h.Click(v->GetNode("btn_pg_buy_" + n)));
      h.Step(2);
      ASSERT_FALSE(test_support::FloatedErrorTexts().empty());
      EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！");
      EXPECT_EQ(cap.Count("Recharge:"), 1u) << "no real server id, no payment";
    } else {
      ASSERT_EQ(Sends(), sends + 1);
      EXPECT_EQ(h.Sent<CSOperPetPrettyGiftReq>().back().group(), p.group);
      EXPECT_EQ(h.Sent<CSOperPetPrettyGiftReq>().back().index(), 1);
    }
    // Brings the window back to the tested tab, since a push can take a group off the bar and move
    // the window to another tab. The first flush selects the tab, with page 2 for tabs from 8 up,
    // so tab 9 gives page 2 and tab 1 gives page 1. The second redraws it.
    auto show_tab = [&] {
      ViewManager::Instance->FlushView(ViewName::PetPrettyGift, 0, "show_skill_buy",
                                       nlohmann::json{{"page", p.tab >= 8 ? 2 : 1}, {"index", p.tab}});
      ViewManager::Instance->FlushView(ViewName::PetPrettyGift, p.tab);  // kind A redraws on its tab's flush
      h.Step(4);
      ASSERT_EQ(v->GetShowIndex(), p.tab);
    };
    Bought(p.group, 1, 1);
    show_tab();
    state_shown(false, true, false);
    ASSERT_TRUE(h.Click(v->GetNode("btn_pg_fetch_" + n)));
    h.Step(2);
    // For the in-game pack this request equals the one that bought it; the pushed state 1 is what
    // makes it a fetch.
    EXPECT_EQ(h.Sent<CSOperPetPrettyGiftReq>().back().group(), p.group);
    EXPECT_EQ(h.Sent<CSOperPetPrettyGiftReq>().back().index(), 1);
    Bought(p.group, 1, 2);
    show_tab();
    state_shown(false, false, true);
    // Closed so that the next pass opens a new window on its own tab with its own pack states.
    ViewManager::Instance->Close(ViewName::PetPrettyGift);
    h.Step(2);
  }
}

// This kind of page has a single button with two labels, one for buying and one for fetching. Once
// fetched, the button and the diamond widgets go away and the stamp appears.
TEST_F(PetPrettyGiftPagesTest, KindBShowsOnlyTheRewardsAndTheStampOnceFetched) {
  Gifts({{6, 1, 0}, {1, 1, 0}});
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_6);
  auto* page = Page<PetPrettyGiftKindBPage>(v, 6);
  ASSERT_TRUE(page && page->GetPriceDigits());
  EXPECT_EQ(page->GetPriceDigits()->GetNumber(), 980);
  EXPECT_TRUE(Shown(page->GetPriceDigits()));
  ASSERT_TRUE(h.Click(v->GetNode("btn_pg_oper_6")));
  h.Step(2);
  auto sent = h.Sent<CSOperPetPrettyGiftReq>();
  ASSERT_EQ(sent.size(), 1u) << "an in-game pack is bought by the server";
  EXPECT_EQ(sent[0].group(), 6);
  EXPECT_EQ(sent[0].index(), 1);
  // The click alone changes nothing on the page: the label still says buy, because no new state
  // has been pushed yet.
  EXPECT_TRUE(Shown(v->GetNode("txt_pg_buy_6")));
  EXPECT_FALSE(Shown(v->GetNode("txt_pg_fetch_6")));
  // Fetched, the group leaves the bar; the tab still opens from a flush naming it.
  Bought(6, 1, 2);
  h.Step(4);
  // With group 6 gone, the window falls back to tab 1, whose pack was pushed as unbought at the
  // start.
  EXPECT_EQ(v->GetShowIndex(), TabIndex::pet_pretty_gift_1);
  ViewManager::Instance->FlushView(ViewName::PetPrettyGift, 0, "show_skill_buy",
                                   nlohmann::json{{"page", 1}, {"index", TabIndex::pet_pretty_gift_6}});
  h.Step(6);
  ASSERT_EQ(v->GetShowIndex(), TabIndex::pet_pretty_gift_6);
  // The price and its title and icon are checked one by one, as hiding the button alone would
  // leave them behind.
  for (const char* gone : {"btn_pg_oper_6", "txt_pg_diamond_6", "txt_pg_diamond_title_6", "img_pg_diamond_icon_6"})
    EXPECT_FALSE(Shown(v->GetNode(gone))) << gone;
  EXPECT_TRUE(Shown(v->GetNode("img_pg_stamp_6")));
}

// Tab 5's pack is paid in real money: the button pays while unbought and fetches once bought.
TEST_F(PetPrettyGiftPagesTest, TheRealMoneyKindBPackPaysUnboughtAndFetchesOnceBought) {
  Gifts({{5, 1, 0}, {1, 1, 0}});
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_5);
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->GetShowIndex(), TabIndex::pet_pretty_gift_5);
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(v->GetNode("btn_pg_oper_5")));
  h.Step(2);
  EXPECT_EQ(cap.Count("Recharge:"), 1u);
  EXPECT_TRUE(cap.Contains(" 7 68")) << "server and yuan";
  EXPECT_EQ(Sends(), 0u) << "the payment alone buys it";
  if (Alert* alert = DesktopPayAlert()) alert->Close();
  h.Step();
  Bought(5, 1, 1);
  ViewManager::Instance->FlushView(ViewName::PetPrettyGift, TabIndex::pet_pretty_gift_5);  // redrawn on its tab's flush
  h.Step(4);
  EXPECT_TRUE(Shown(v->GetNode("txt_pg_fetch_5")));
  // The same button as for the payment: in state 1 it sends the request and must leave the payment
  // count at 1.
  ASSERT_TRUE(h.Click(v->GetNode("btn_pg_oper_5")));
  h.Step(2);
  const auto sent = h.Sent<CSOperPetPrettyGiftReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].group(), 5);
  EXPECT_EQ(sent[0].index(), 1);
  EXPECT_EQ(cap.Count("Recharge:"), 1u) << "a bought pack is not paid again";
}

// Walks three skin pages to both ends and past them. An arrow is hidden exactly where a step in
// its direction would leave the range.
TEST_F(PetPrettyGiftPagesTest, TheSkinArrowsFollowThePageAndStepsAreClamped) {
  OtherData::Instance->open_server_day = 99999;
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_7);
  auto* page = Page<PetPrettyGiftPageSeven>(v, 7);
  ASSERT_TRUE(page && page->GetGrid());
  engine::Node* left = v->GetNode("btn_pg_skin_left_7");
  engine::Node* right = v->GetNode("btn_pg_skin_right_7");
  // One move and what must hold after it: the page, counted from 1, and which arrows are shown.
  struct Step {
    int step, page;
    bool left, right;
  };
  EXPECT_FALSE(Shown(left));
  EXPECT_TRUE(Shown(right));
  // A hidden arrow takes no touch: the step past an end goes in from code and stays clamped.
  for (const Step s : {Step{-1, 1, false, true}, Step{1, 2, true, true}, Step{1, 3, true, false},
                       Step{1, 3, true, false}, Step{-1, 2, true, true}}) {
    engine::Node* arrow = s.step < 0 ? left : right;
    if (Shown(arrow)) {
      ASSERT_TRUE(h.Click(arrow));
    } else page->Step(s.step);
    h.Step(2);
    EXPECT_EQ(page->GetGrid()->GetCurPageIndex(), s.page);
    EXPECT_EQ(Shown(left), s.left) << s.page;
    EXPECT_EQ(Shown(right), s.right) << s.page;
  }
  // Grid cells count from 0 and pages from 1, so this is the offer on page 1, read while the grid
  // stands on page 2.
  auto* cell = dynamic_cast<PetGiftSkinItem*>(page->GetGrid()->GetCell(0));
  ASSERT_TRUE(cell && cell->GetButton());
  EXPECT_TRUE(cell->GetButton()->IsEnabled());
  EXPECT_EQ(cell->GetButton()->GetTitleText(), "激活");
  // No flush follows this push, so the cell has to react to the skin data itself.
  SCGetPetFashionData active;
  active.set_pet_skin_active_state(1);
  h.Push(active);
  h.Step();
  EXPECT_FALSE(cell->GetButton()->IsEnabled()) << "the skin data alone turns it";
  EXPECT_EQ(cell->GetButton()->GetTitleText(), "已激活");
}

// The second page shows the second skin's offer and its button activates that skin.
TEST_F(PetPrettyGiftPagesTest, TheSkinOnItsPageShowsItsOfferAndActivatesThatSkin) {
  OtherData::Instance->open_server_day = 99999;
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_7);
  auto* page = Page<PetPrettyGiftPageSeven>(v, 7);
  ASSERT_TRUE(page && page->GetGrid());
  ASSERT_TRUE(h.Click(v->GetNode("btn_pg_skin_right_7")));
  h.Advance(1.0);
  h.Step(2);
  ASSERT_EQ(page->GetGrid()->GetCurPageIndex(), 2);
  // Page 2 is cell 1, for the same reason of counting from 0.
  engine::Node* cell = page->GetGrid()->GetCell(1);
  ASSERT_NE(cell, nullptr);
  auto* bg = dynamic_cast<engine::ImageView*>(cell->FindDescendantByName("skin_bg"));
  ASSERT_NE(bg, nullptr);
  // Searches within the path, so a folder prefix in front does not matter.
  EXPECT_NE(bg->GetPath().find("painting/pet_skin_bg_2.jpg"), std::string::npos) << bg->GetPath();
  EXPECT_EQ(Text(cell->FindDescendantByName("skin_cost")), "3000") << "the second row's cost";
  EXPECT_EQ(Text(cell->FindDescendantByName("skin_duration")), "有效期7天");
  auto* attr = dynamic_cast<engine::RichText*>(cell->FindDescendantByName("skin_attr"));
  ASSERT_NE(attr, nullptr);
  EXPECT_NE(test_support::RichPlain(attr).find('+'), std::string::npos) << "name + value lines";
  ASSERT_TRUE(h.Click(cell->FindDescendantByName("skin_oper")));
  h.Step();
  // Skins are activated with a message of their own, not with the gift request used for packs.
  const auto sent = h.Sent<CsActivePetSkinReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].active_id(), 2) << "the skin's id, not its place";
}

}  // namespace
