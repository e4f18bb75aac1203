// The nation war: the records and their split, the gift checks and red dot, the main and tank
// master windows, and the two score windows' tabs, rows and claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "fengshanwarfare.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/fengshanwarfare/feng_shan_warfare_ctrl.h"
#include "game/fengshanwarfare/feng_shan_warfare_jifen_views.h"
#include "game/fengshanwarfare/feng_shan_warfare_view.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"

namespace {

// The helpers that build a server message also push it and step the harness once, so a test can
// read the outcome right after the call. Helpers that read list cells accept a null cell.
class FengShanWarfareTest : public InGameTest {
 protected:
  // Camp 2 is the default because the gift checks give 0 for camp 0. The score window tests rely
  // on it too: the claim button appears on union 2's row. It is set after the base SetUp because
  // it goes through RoleData::Instance.
  void SetUp() override {
    InGameTest::SetUp();
    SetCamp(2);
  }
  static void SetCamp(int camp) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, camp); }
  FengShanWarfareData& data() { return *FengShanWarfareData::Instance; }
  // Runs the reminder's check before reading it, so the value reflects the state now and not the
  // last time something triggered it.
  int Dot() {
    RemindManager::Instance->DoRemind(RemindName::FengShanWarfare);
    return RemindManager::Instance->GetRemind(RemindName::FengShanWarfare);
  }
  // Gift states left out go in as 0, and the info overwrites states from an earlier gift message,
  // so pass them here if a test still needs them.
  void Info(int country, std::int64_t score, int personal = 0, int union_state = 0, int win = 0) {
    SCGetFengShanWarfareInfo msg;
    msg.set_countryid(country);
    msg.set_haoyinum(score);
    msg.set_tanknum(2);
    // Each union owns as many tanks as its id, so a row's tank count also tells which union filled
    // it.
    for (int c = 1; c <= 3; ++c) {
      auto* e = msg.add_countrydata();
      e->set_countryid(c);
      e->set_tanknum(c);
    }
    msg.set_personalrankstate(personal);
    msg.set_unionrankstate(union_state);
    msg.set_winunionstate(win);
    h.Push(msg);
    h.Step();
  }
  // The arguments are the personal, union and winning-union states, in that order. A state of 1
  // lights the dot; 0 and 2 leave it dark.
  void Gifts(int personal, int union_state, int win) {
    SCGetFengShanWarfareGetRankGiftInfo msg;
    msg.set_personalrankstate(personal);
    msg.set_unionrankstate(union_state);
    msg.set_winunionstate(win);
    h.Push(msg);
    h.Step();
  }
  // Rows are sent in the order given, and that order is what the tests read back as places. An
  // occupier of 0 means that no union holds the place.
  void Unions(int occupier, std::vector<std::pair<int, int>> rows) {
    SCGetFengShanWarfareCountryRankInfo msg;
    msg.set_occupycountryid(occupier);
    for (auto [id, score] : rows) {
      auto* e = msg.add_countryrankdata();
      e->set_countryid(id);
      e->set_score(score);
    }
    h.Push(msg);
    h.Step();
  }
  // An empty first name stands for "no winner yet" and gets score 0. The names in the list are
  // sent separately from the winner, so a winner who should also rank must be passed twice.
  void Players(std::string first, std::vector<std::string> names) {
    SCGetFengShanWarfarePersonalRankInfo msg;
    msg.set_firstname(first);
    msg.set_firstscore(first.empty() ? 0 : 900);
    int score = 800;
    for (const std::string& n : names) {
      auto* e = msg.add_personalrankdata();
      e->set_countryid(2);
      e->set_rolename(n);
      // The subtraction happens before the value is stored, so the first name gets 790, the second
      // 780, and so on in falling order.
      e->set_score(score -= 10);
    }
    h.Push(msg);
    h.Step();
  }
  static std::string Text(BaseRender* cell, const char* name) {
    auto* t = cell ? dynamic_cast<engine::Text*>(cell->FindDescendantByName(name)) : nullptr;
    return t ? t->GetString() : "<none>";
  }
  // Null when the cell is null or holds no widget of that name, so a caller that dereferences the
  // result needs the row to exist.
  static engine::Widget* Claim(BaseRender* cell) {
    return cell ? dynamic_cast<engine::Widget*>(cell->FindDescendantByName("getBtn")) : nullptr;
  }
  // Counts the award slots that are shown. A hidden slot and an absent one both add nothing, so 0
  // does not tell them apart.
  static int Items(BaseRender* cell) {
    int n = 0;
    for (int k = 1; k <= 3; ++k)
      if (engine::Node* c = cell ? cell->FindDescendantByName("fsw_award_" + std::to_string(k)) : nullptr)
        n += c->IsVisible() ? 1 : 0;
    return n;
  }
};

// The order matters: the gift message has to arrive before any info, to show that the dot reads
// the gift states alone while the stored info stays without a union.
TEST_F(FengShanWarfareTest, TheGiftChecksNeedACampAndAGiftStateBeforeTheInfoLightsOnlyTheDot) {
  EXPECT_EQ(h.Sent<CSGetFengShanWarfareInfo>().size(), 1u) << "the login's query";
  EXPECT_EQ(Dot(), 0) << "nothing before any message";
  Gifts(0, 0, 1);
  EXPECT_EQ(Dot(), 1) << "a gift state before the info";
  EXPECT_FALSE(data().GetFengShanWarfareData().countryId) << "the windows still see no union";
  EXPECT_EQ(FengShanWarfareCtrl::CheackWinGiftTips(), 1);
  EXPECT_EQ(FengShanWarfareCtrl::CheackPersonalGiftTips(), 0);
  SetCamp(0);
  EXPECT_EQ(Dot(), 0) << "camp 0 never has a gift";
  // All three states are claimable here, so the zeros that follow can come only from the missing
  // camp.
  Gifts(1, 1, 1);
  EXPECT_EQ(FengShanWarfareCtrl::CheackWinGiftTips(), 0);
  EXPECT_EQ(FengShanWarfareCtrl::CheackPersonalGiftTips(), 0);
  SetCamp(3);
  Info(3, 10, 0, 0, 0);
  EXPECT_EQ(Dot(), 0) << "the info replaces the gift states with its own";
  // Any single state of 1 is enough for the dot. The last case has 2 in all three places, which
  // shows that the check looks for exactly 1 and not for any non-zero value.
  const struct { int personal, union_state, win, dot; } cases[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {2, 2, 2, 0}};
  for (const auto& c : cases) {
    Gifts(c.personal, c.union_state, c.win);
    EXPECT_EQ(Dot(), c.dot) << c.personal << c.union_state << c.win;
  }
}

TEST_F(FengShanWarfareTest, TheUnionRankSplitsTheOccupierFromTheOthers) {
  // The occupier stands in the middle of the list on purpose. Taking union 3 out leaves 1 and 2 in
  // their old order, so index 1 of the rest is union 2, and 400 becomes the occupier's score.
  Unions(3, {{1, 500}, {3, 400}, {2, 300}});
  const FengShanWarfareUnionRankRecord& r = data().GetCountryRankData();
  EXPECT_EQ(r.occupyCountryScore, 400);
  ASSERT_TRUE(r.rankData);
  ASSERT_EQ(r.rankData->size(), 2u);
  EXPECT_EQ((*r.rankData)[1].countryId, 2);
  EXPECT_EQ(r.countryRankData->size(), 3u) << "the whole list kept";

  // Union 5 has no row, so the score has to fall back to 0 instead of keeping the 400 of the
  // message before, and no row is taken out of the rest.
  Unions(5, {{1, 500}, {2, 300}});
  EXPECT_EQ(data().GetCountryRankData().occupyCountryScore, 0) << "no entry for the occupier";
  EXPECT_EQ(data().GetCountryRankData().rankData->size(), 2u);
  Unions(0, {{1, 500}, {2, 300}, {4, 100}});
  EXPECT_EQ(data().GetCountryRankData().rankData->size(), 3u) << "no occupier: every union ranks";
}

TEST_F(FengShanWarfareTest, TheMainWindowShowsTheUnionItsNextTankAndTheOtherUnions) {
  // The text is the distance to the next threshold: 1000 - 0, then 3000 - 1000, then 6000 - 5999.
  // A score equal to a threshold has reached it, and from 6000 on the text says the limit is
  // reached. For INT64_MIN the plain subtraction would overflow, so the result is held at the
  // largest 64-bit value.
  const struct {
    std::int64_t score;
    const char* need;
  } needs[] = {{0, "1000"}, {1000, "2000"}, {5999, "1"}, {6000, "已达上限"}, {INT64_MIN, "9223372036854775807"}};
  for (const auto& c : needs) EXPECT_EQ(FengShanWarfareView::NeedText(c.score), c.need) << c.score;

  auto* view = h.Window<FengShanWarfareView>(ViewName::FengShanWarfareView);
  ASSERT_NE(view, nullptr);
  // The login has already sent this query, so the test compares with the count before opening
  // instead of a fixed number.
  const std::size_t asked = h.Sent<CSGetFengShanWarfareInfo>().size();
  view->Open();
  h.Step();
  EXPECT_EQ(h.Sent<CSGetFengShanWarfareInfo>().size(), asked + 1) << "opening asks";
  EXPECT_TRUE(view->GetNode("redPic")->IsVisible()) << "as built, before any info";
  ASSERT_NE(view->GetOtherList(), nullptr);
  EXPECT_EQ(view->GetOtherList()->GetCount(), 0);

  Info(2, 1000);
  EXPECT_EQ(view->GetNode<engine::Text>("lianMengNameText")->GetString(), "白虎阵营");
  EXPECT_EQ(view->GetNode<engine::Text>("jifenText")->GetString(), "1000");
  EXPECT_EQ(view->GetNode<engine::Text>("needNumText")->GetString(), "2000");
  EXPECT_FALSE(view->GetNode("redPic")->IsVisible());
  ASSERT_EQ(view->GetOtherList()->GetCount(), 3);
  h.Step();
  // List items count from 1, so item 3 is the third union of the info, with its 3 tanks. The row
  // is rich text and is compared after its markup is stripped.
  auto* row = dynamic_cast<engine::RichText*>(view->GetOtherList()->GetItemAt(3)->FindDescendantByName("otheMessage"));
  EXPECT_EQ(test_support::RichPlain(row), "朱雀阵营拥有战车：3辆");
  Info(9, 10);
  EXPECT_EQ(view->GetNode<engine::Text>("lianMengNameText")->GetString(), "--") << "a union the names lack";
  // A gift message alone must refresh the open window; no new info is pushed in between.
  Gifts(1, 0, 0);
  EXPECT_TRUE(view->GetNode("redPic")->IsVisible());

  ASSERT_TRUE(h.Click(view->GetNode("gotoBattlefieldBtn")));
  EXPECT_EQ(h.Sent<CSGoToFengShanWarfare>().size(), 1u);
  ASSERT_TRUE(h.Click(view->GetNode("getRewardBtn")));
  h.Step();
  EXPECT_TRUE(h.Window<FengShanWarfareJiFenView>(ViewName::FengShanWarfareJiFenView)->IsOpen());
}

TEST_F(FengShanWarfareTest, TheTankMasterAsksOnOpenAndTakesATankWithoutAnId) {
  auto* view = h.Window<TankMasterView>(ViewName::TankMasterView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  EXPECT_EQ(h.Sent<CSGetFengShanWarfareTankInfo>().size(), 1u);
  // The total and the surplus differ, 4 against 3, so the label check proves that the window shows
  // the surplus.
  SCGetFengShanWarfareTankInfo tank;
  tank.set_countryid(1);
  tank.set_tanknum(4);
  tank.set_surplustanknum(3);
  h.Push(tank);
  h.Step();
  EXPECT_EQ(view->GetNode<engine::Text>("lianMengNameText")->GetString(), "青龙阵营");
  EXPECT_EQ(view->GetNode<engine::Text>("haveNumText")->GetString(), "3");
  ASSERT_TRUE(h.Click(view->GetNode("openTankBtn")));
  h.Step();
  const auto sent = h.Sent<CSGetFengShanWarfareTakeTank>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 1);
  EXPECT_EQ(sent[0].obj_id(), 0);
  EXPECT_TRUE(view->IsOpen()) << "the window stays open";
}

// A scroll area's y axis points up, so content that merely has the right size can still sit at the
// wrong end. The test therefore checks the text's position, the inner height and the scroll offset
// together.
TEST_F(FengShanWarfareTest, TheRulesStartAtTheTopOfTheirAreaShortOrLong) {
  // The shipped tank rules are shorter than the 150-high area, the main window's longer.
  const struct {
    std::string_view window;
    bool longer;
  } windows[] = {{ViewName::TankMasterView, false}, {ViewName::FengShanWarfareView, true}};
  for (const auto& w : windows) {
    ASSERT_TRUE(ViewManager::Instance->Open(w.window));
    h.Step(2);
    XuiBaseView* view = ViewManager::Instance->GetView(w.window);
    auto* pane = view->GetNode<engine::ScrollView>("messagePane");
    ASSERT_TRUE(pane) << w.window;
    auto* rule = dynamic_cast<engine::RichText*>(pane->GetInnerContainer()->GetChildByName("scroll_rule_text"));
    ASSERT_TRUE(rule) << w.window;
    const double text = rule->GetLaidOutSize().height;
    // Confirms that the two windows really cover both cases. If the rule texts change length, this
    // fails first and says why.
    EXPECT_EQ(text > 150, w.longer) << w.window << ": " << text;
    // The inner area is never lower than the 150-high pane. A text 100 high gives a top of 150 and
    // an offset of 0; one 400 high gives 400 and an offset of -250, which lines up the upper
    // edges.
    const double top = std::max(text, 150.0);
    EXPECT_DOUBLE_EQ(rule->GetPosition().y, top) << w.window;
    EXPECT_DOUBLE_EQ(pane->GetInnerContainerSize().height, top) << w.window;
    EXPECT_DOUBLE_EQ(pane->GetInnerContainerPosition().y, 150 - top) << w.window << ": shown from the top";
    view->Close();
    h.Step(2);
  }
}

// Selecting a tab is what sends a query, so the counts of sent messages show whether a refresh has
// selected a tab again by accident.
TEST_F(FengShanWarfareTest, TheScoreWindowSelectsTabOneOnceAndRefreshesAskNothing) {
  auto* view = h.Window<FengShanWarfareJiFenView>(ViewName::FengShanWarfareJiFenView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  EXPECT_EQ(h.Sent<CSGetFengShanWarfareUnionRankInfo>().size(), 1u) << "building selects tab 1 once";
  EXPECT_EQ(view->GetList("otherPane")->GetCount(), 0) << "empty until the answer";
  EXPECT_EQ(view->GetNode<engine::Text>("getMyText")->GetString(), "个人积分达到200可领取排名奖励");
  Info(2, 100);
  // Union 2 comes second, so the player's own row is neither the first nor the last, and the
  // fourth row lies past the last reward tier.
  Unions(0, {{1, 500}, {2, 300}, {4, 100}, {5, 50}});
  Gifts(0, 1, 0);
  EXPECT_EQ(h.Sent<CSGetFengShanWarfareUnionRankInfo>().size(), 1u) << "refreshes send nothing";
  EXPECT_EQ(h.Sent<CSGetFengShanWarfarePersonalRankInfo>().size(), 0u);
  h.Step();

  // Without an occupier the pane still holds one row: a placeholder name, score 0, no place and no
  // claim button, but with its three awards shown.
  BaseRender* occupier = view->GetList("zhanlingPane")->GetItemAt(1);
  EXPECT_EQ(Text(occupier, "nameText"), "虚位以待") << "no occupier";
  EXPECT_EQ(Text(occupier, "jifenText"), "0");
  EXPECT_EQ(Text(occupier, "rankNumText"), "");
  EXPECT_FALSE(Claim(occupier)->IsVisible());
  EXPECT_EQ(Items(occupier), 3);
  ListView* unions = view->GetList("otherPane");
  ASSERT_EQ(unions->GetCount(), 4);
  EXPECT_EQ(Items(unions->GetItemAt(1)), 2) << "tier 1-1";
  EXPECT_EQ(Items(unions->GetItemAt(4)), 0) << "a place beyond every tier";
  EXPECT_TRUE(Claim(unions->GetItemAt(2))->IsVisible()) << "the player's union";
  EXPECT_TRUE(Claim(unions->GetItemAt(2))->IsEnabled());
  EXPECT_FALSE(Claim(unions->GetItemAt(1))->IsVisible());
  ASSERT_TRUE(h.Click(Claim(unions->GetItemAt(2))));
  ASSERT_EQ(h.Sent<CSGetFengShanWarfareRankGift>().size(), 1u);
  // The claim's type tells the server which gift is meant: 2 for the union rank here, and 1 for
  // the personal rank and 3 for the winner in the next test.
  EXPECT_EQ(h.Sent<CSGetFengShanWarfareRankGift>()[0].type(), 2);

  BaseRender* tab1 = view->GetTabList()->GetItemAt(1);
  BaseRender* tab2 = view->GetTabList()->GetItemAt(2);
  // Only the union state is 1, so only the first tab carries the mark.
  EXPECT_TRUE(tab1->FindDescendantByName("readPosPic")->IsVisible());
  EXPECT_FALSE(tab2->FindDescendantByName("readPosPic")->IsVisible());
  view->GetTabList()->SelectIndex(2);
  h.Step();
  EXPECT_EQ(h.Sent<CSGetFengShanWarfarePersonalRankInfo>().size(), 1u);
  EXPECT_FALSE(view->GetNode("lianmenPane")->IsVisible());
  EXPECT_TRUE(view->GetNode("myPane")->IsVisible());
  EXPECT_EQ(view->GetTabList()->GetCurSelectIndex(), 2) << "a refill keeps the selection";
}

// Two separate rules are checked: whose row it is decides if the button is visible, and the gift
// state decides if it is enabled.
TEST_F(FengShanWarfareTest, ThePersonalRowsClaimOnlyOnThePlayersOwnRowWithACamp) {
  const std::string me = RoleData::Instance->GetName();
  auto* view = h.Window<FengShanWarfareJiFenView>(ViewName::FengShanWarfareJiFenView);
  view->Open();
  h.Step();
  view->GetTabList()->SelectIndex(2);
  Info(2, 100, 1, 0, 1);
  // The player is both the winner and second in the list, so each of the two panes has a row that
  // may show a claim.
  Players(me, {"other", me});
  h.Step();
  BaseRender* winner = view->GetList("onePane")->GetItemAt(1);
  EXPECT_TRUE(Claim(winner)->IsVisible());
  EXPECT_TRUE(Claim(winner)->IsEnabled()) << "the winner's gift state";
  BaseRender* mine = view->GetList("rankPane")->GetItemAt(2);
  EXPECT_EQ(Text(mine, "rankText"), "第2名");
  EXPECT_TRUE(Claim(mine)->IsVisible());
  EXPECT_FALSE(Claim(view->GetList("rankPane")->GetItemAt(1))->IsVisible());
  ASSERT_TRUE(h.Click(Claim(winner)));
  ASSERT_TRUE(h.Click(Claim(mine)));
  const auto sent = h.Sent<CSGetFengShanWarfareRankGift>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].type(), 3);
  EXPECT_EQ(sent[1].type(), 1);
  EXPECT_TRUE(view->GetTabList()->GetItemAt(1)->FindDescendantByName("readPosPic")->IsVisible())
      << "the winner's gift lights the union tab";

  // Clears the states but not the rows. The button stays in view and only turns disabled; the cell
  // fetched earlier is read again, so this counts on the refresh keeping it.
  Gifts(0, 0, 0);
  h.Step();
  EXPECT_TRUE(Claim(mine)->IsVisible());
  EXPECT_FALSE(Claim(mine)->IsEnabled()) << "nothing to claim";
  // Drops the camp and the winner together. The list still names the player, so the button on that
  // row can be hidden only because of the camp.
  SetCamp(0);
  Players("", {me});
  h.Step();
  EXPECT_EQ(Text(view->GetList("onePane")->GetItemAt(1), "nameText"), "虚位以待");
  EXPECT_FALSE(Claim(view->GetList("onePane")->GetItemAt(1))->IsVisible()) << "an empty winner";
  EXPECT_FALSE(Claim(view->GetList("rankPane")->GetItemAt(1))->IsVisible()) << "no camp, no claim";
}

TEST_F(FengShanWarfareTest, TheScoreRankWindowListsEveryUnionAndPlayerByPlace) {
  auto* view = h.Window<FengshanWarfareJifenRankView>(ViewName::FengshanWarfareJifenRankView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  EXPECT_EQ(h.Sent<CSGetFengShanWarfareUnionRankInfo>().size(), 1u);
  // Here the occupier stays in the list, unlike in the score window, so union 3 keeps its real
  // second place.
  Unions(3, {{1, 500}, {3, 400}});
  h.Step();
  ListView* unions = view->GetList("zhanlingPane");
  ASSERT_EQ(unions->GetCount(), 2) << "the occupier included";
  EXPECT_EQ(Text(unions->GetItemAt(2), "nameText"), "朱雀阵营");
  EXPECT_EQ(Text(unions->GetItemAt(2), "rankNumText"), "第2名");
  view->GetTabList()->SelectIndex(2);
  // One row is expected: the winner "x" is not added to the list. The empty name must stay empty,
  // since the placeholder belongs to an empty winner or occupier.
  Players("x", {""});
  h.Step();
  ASSERT_EQ(view->GetList("rankPane")->GetCount(), 1);
  EXPECT_EQ(Text(view->GetList("rankPane")->GetItemAt(1), "nameText"), "") << "a personal row keeps its empty name";
}

}  // namespace
