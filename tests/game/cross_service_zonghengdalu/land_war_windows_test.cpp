// The land war's forest soul windows, camp standing window and strategy and help windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "cross_service_zonghengdalu.pb.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_zonghengdalu/win/cross_service_endless_train_view.h"
#include "game/cross_service_zonghengdalu/win/cross_service_zong_heng_da_lu_help_views.h"
#include "game/cross_service_zonghengdalu/win/cross_zong_heng_da_lu_cong_lin_views.h"
#include "game/cross_service_zonghengdalu/win/cross_zong_heng_da_lu_team_left_view.h"
#include "game/cross_service_zonghengdalu/win/zhong_heng_da_lu_boss_refresh_tips_view.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "scene.pb.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

using nlohmann::json;

// The count can be set here, unlike in the reward tests of the rank window, because the boss tip's
// table uses a stack of five.
json Award(int id, int count = 1) { return json{{"type", 0}, {"id", id}, {"count", count}, {"bind", 1}}; }

// These tests open each window through the view manager, push server answers and read the nodes.
// Windows that send the player somewhere are checked through the role's pending move target, not
// by waiting for the walk to end.
class LandWarWindowsTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // Stops after a fatal failure in the parent's set-up, which by itself would return from the
    // parent's function alone.
    if (HasFatalFailure()) return;
    test_support::OpenEveryWindow();
  }
  // Runs a few frames after opening so that the window is built; the soul exchange window is given
  // six. The result is a reference, so the name must belong to a window of type T. Non-fatal
  // checks are used because the function returns a value.
  template <class T>
  T& Open(std::string_view name, int frames = 3) {
    EXPECT_TRUE(ViewManager::Instance->Open(name)) << name;
    h.Step(frames);
    return *h.Window<T>(name);
  }
  // A missing node gives a text that names it, so a failed comparison shows which label was not
  // found.
  std::string TextOf(XuiBaseView& v, std::string_view node) {
    auto* t = v.GetNode<engine::Text>(node);
    return t ? t->GetString() : "<missing " + std::string(node) + ">";
  }
  MainRole& role() { return *Scene::Instance->GetMainRole(); }
  // A tile two steps from the role, so a walk has somewhere to go while staying close to where the
  // role stands.
  TilePoint Near() {
    const TilePoint at = role().GetLogicPos();
    return {at.x + 2, at.y};
  }
  // The two exchange numbers are the amounts already used, not what is left. The windows subtract
  // them from their limits.
  void Counts(int single, int batch, int saved) {
    SCCongLinExChangeInfo msg;
    msg.set_exchangenum1(single);
    msg.set_exchangenum2(batch);
    msg.set_savenum(saved);
    h.Push(msg);
    h.Step();
  }
  // Ranks and states are paired for the player and the camp. The camp also needs a score, since
  // its panel opens on the score reaching a need.
  void Gift(int rank, int state, int team_rank, std::int64_t team_score, int team_state) {
    SCZongHengDaLuRankGiftInfo msg;
    auto* g = msg.mutable_rankgiftdata();
    g->set_myranknum(rank);
    g->set_myrankgiftstate(state);
    g->set_myteamranknum(team_rank);
    g->set_myteamscore(team_score);
    g->set_myteamrankstate(team_state);
    h.Push(msg);
    h.Step();
  }
};

// ---- forest souls ----

TEST_F(LandWarWindowsTest, BothForestWindowsShowTheFullLimitsBeforeTheFirstAnswerAndAskOnEachOpen) {
  // Both windows ask with the same message, so the baseline is taken once and two more are
  // expected after both have opened.
  const auto asked = h.Sent<CSReqGetCongLinExChangeNum>().size();
  auto& left = Open<CrossZongHengDaLuCongLinLeftView>(ViewName::CrossZongHengDaLuCongLinLeftView);
  auto& ex = Open<CrossZongHengDaLuCongLinView>(ViewName::CrossZongHengDaLuCongLinView, 6);
  EXPECT_EQ(h.Sent<CSReqGetCongLinExChangeNum>().size(), asked + 2);
  // With no answer yet, the used amounts count as zero and the full limits of 10 and 5 appear.
  EXPECT_EQ(TextOf(left, "numText1"), "10");
  EXPECT_EQ(TextOf(left, "numText2"), "5");
  EXPECT_EQ(TextOf(ex, "numText1"), "10");
  EXPECT_EQ(TextOf(ex, "saveNumText"), "已存储魂魄：0");
  EXPECT_EQ(TextOf(left, "nameText1"), "丛林魂魄*10") << "the cost's first item and count";
  ASSERT_TRUE(left.GetCell(1, 1) && left.GetCell(1, 2));
  EXPECT_TRUE(left.GetCell(1, 1)->IsVisible());
  // The second cell exists even though the single offer has one reward, so it has to be hidden and
  // not left empty on screen.
  EXPECT_FALSE(left.GetCell(1, 2)->IsVisible()) << "the single offer gives one reward";
  EXPECT_TRUE(left.GetCell(2, 2)->IsVisible());

  // Two of ten singles used leaves 8, and five of five batches leaves 0. One answer must update
  // both open windows.
  Counts(2, 5, 30);
  EXPECT_EQ(TextOf(left, "numText1"), "8");
  EXPECT_EQ(TextOf(ex, "numText2"), "0");
  EXPECT_EQ(TextOf(ex, "saveNumText"), "已存储魂魄：30");
}

TEST_F(LandWarWindowsTest, TheSoulCountFollowsTheBagAndOnlyAConfirmedSaveSends) {
  auto& ex = Open<CrossZongHengDaLuCongLinView>(ViewName::CrossZongHengDaLuCongLinView, 6);
  EXPECT_EQ(TextOf(ex, "myNumText"), "拥有丛林魂魄：0");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);  // room for the souls
  // The souls arrive as an ordinary bag item. No exchange message is pushed, so the count of 12
  // can come from the bag alone.
  SCAddOneItemToBag add;
  add.mutable_equip()->mutable_series()->set_code(77);
  add.mutable_equip()->set_item_id(3260);
  add.mutable_equip()->set_num(12);
  h.Push(add);
  h.Step();
  EXPECT_EQ(TextOf(ex, "myNumText"), "拥有丛林魂魄：12") << "no server answer needed";

  // The first two buttons send at once, as types 1 and 2. The third opens a confirmation, so after
  // the three presses two requests are expected.
  ASSERT_TRUE(h.Click(ex.GetNode("btn1")));
  ASSERT_TRUE(h.Click(ex.GetNode("btn2")));
  ASSERT_TRUE(h.Click(ex.GetNode("btn3")));
  h.Step(3);
  ASSERT_TRUE(ex.GetAlert() && ex.GetAlert()->IsOpen());
  ASSERT_TRUE(h.Click(ex.GetAlert()->GetNode("btn_alert_cancel")));
  h.Step(2);
  auto types = [&] {
    std::vector<int> out;
    for (const auto& m : h.Sent<CSReqSendCongLinExChangeNum>()) out.push_back(m.type());
    return out;
  };
  EXPECT_EQ(types(), (std::vector<int>{1, 2})) << "a cancelled save sends nothing";
  // The save is tried again after the cancel, which also shows that the dialog can be opened a
  // second time.
  ASSERT_TRUE(h.Click(ex.GetNode("btn3")));
  h.Step(3);
  ASSERT_TRUE(h.Click(ex.GetAlert()->GetNode("btn_alert_ok")));
  EXPECT_EQ(types(), (std::vector<int>{1, 2, 3}));
}

TEST_F(LandWarWindowsTest, TheForestButtonsWalkToTheChestNpcAndTheSoulNpcAndClose) {
  const TilePoint to = Near();
  ScopedNamedTable treasure("CrossTreasureCfg");
  // The two tables store their target differently: here the position is a list of scene, x and y
  // with the id beside it, while the soul table keeps scene, position and id together in one
  // object.
  treasure.Set(std::make_shared<const json>(json{{"sceneId", 1}, {"npcPos", {1, to.x, to.y}}, {"npcId", 183}}));
  ScopedNamedTable soul("CrossCrazySoulConfig");
  soul.Set(
      std::make_shared<const json>(json{{"npcPos", {{"scendId", 1}, {"posx", to.x}, {"posy", to.y}, {"id", 160}}}}));
  const struct {
    const char* button;
    int npc;
  } cases[] = {{"gotoBtn", 183}, {"openWin", 160}};
  for (const auto& c : cases) {
    // Both targets share one tile, so the previous move is cleared first. Otherwise the second
    // case could read the end type left by the first.
    role().ClearPathInfo();
    // Opened anew for each case, because pressing either button closes the window.
    auto& left = Open<CrossZongHengDaLuCongLinLeftView>(ViewName::CrossZongHengDaLuCongLinLeftView);
    ASSERT_TRUE(h.Click(left.GetNode(c.button))) << c.button;
    EXPECT_EQ(role().GetMoveEndType(), MoveEndType::NpcTask) << c.button;
    EXPECT_EQ(role().GetMoveEndTarget(), c.npc) << c.button;
    EXPECT_FALSE(left.IsOpen()) << c.button;
  }
}

// ---- camp standing ----

TEST_F(LandWarWindowsTest, TheStandingShowsThresholdsBeforeAnyAnswerAndBothClaimsDisabled) {
  auto& v = Open<CrossZongHengDaLuTeamLeftView>(ViewName::CrossZongHengDaLuTeamLeftView);
  // The request list needs just one entry here, as the window asks for the role data when it
  // opens.
  EXPECT_FALSE(h.Sent<CSReqGetZongHengDaLuRoleData>().empty());
  // The camp and the personal half use the same node names behind a prefix, so one loop checks
  // both.
  for (const char* p : {"team", "my"}) {
    const std::string s = p;
    ASSERT_TRUE(v.GetNode(s + "Text") && v.GetNode(s + "Pane") && v.GetNode<engine::Button>(s + "GetBtn"));
    EXPECT_TRUE(v.GetNode(s + "Text")->IsVisible()) << s;
    EXPECT_FALSE(v.GetNode(s + "Pane")->IsVisible()) << s;
    EXPECT_FALSE(v.GetNode<engine::Button>(s + "GetBtn")->IsEnabled()) << s;
  }
  // The amounts 3000 and 500 come from the shipped reward table, as this test puts no replacement
  // in place.
  EXPECT_EQ(TextOf(v, "teamText"), "阵营积分达到3000可获得阵营奖励");
  EXPECT_EQ(TextOf(v, "myText"), "个人积分达到500可上榜获得奖励");
}

TEST_F(LandWarWindowsTest, ACampScoreAtTheNeedShowsTheTierAndAClaimedGiftItsStamp) {
  using V = CrossZongHengDaLuTeamLeftView;
  // The need is inclusive: 2999 still shows the threshold text, and 3000 with rank 2 gives the
  // three rewards of that tier.
  EXPECT_TRUE(V::CampPart(2999, 2).text);
  const V::Part at = V::CampPart(3000, 2);
  EXPECT_FALSE(at.text) << "exactly the need";
  ASSERT_TRUE(at.awards);
  EXPECT_EQ(at.awards->size(), 3u);
  // A reached score is not enough by itself. Rank 60 lies outside the camp tiers, so no reward
  // list comes back.
  EXPECT_FALSE(V::CampPart(3000, 60).awards) << "a rank in no tier finds nothing";
  // Rank 0 means unranked. The personal half goes by rank where the camp half goes by score, and
  // it keeps its threshold text.
  EXPECT_FALSE(V::PlayerPart(0).awards);
  EXPECT_TRUE(V::PlayerPart(0).text);

  auto& v = Open<V>(ViewName::CrossZongHengDaLuTeamLeftView);
  // Personal rank 5 is claimed, while the camp holds rank 2 with exactly 3000 and can claim. The
  // two halves are thus in different states after one answer.
  Gift(5, 2, 2, 3000, 1);
  EXPECT_FALSE(v.GetNode("teamText")->IsVisible());
  EXPECT_TRUE(v.GetNode("teamPane")->IsVisible());
  // The flag in the cell lookup picks the half, true for the camp. Three rewards fill cells 1 to 3
  // and leave the fourth hidden.
  EXPECT_TRUE(v.GetCell(true, 3)->IsVisible());
  EXPECT_FALSE(v.GetCell(true, 4)->IsVisible());
  EXPECT_TRUE(v.GetNode<engine::Button>("teamGetBtn")->IsEnabled());
  EXPECT_FALSE(v.GetNode("myGetBtn")->IsVisible()) << "claimed";
  EXPECT_TRUE(v.GetNode("myGetPic")->IsVisible());

  // Personal rank 60 is above zero, so the panel opens, but it has no tier to fill the cells. They
  // keep the rewards drawn for rank 5.
  Gift(60, 1, 2, 3000, 1);
  EXPECT_TRUE(v.GetNode("myPane")->IsVisible()) << "a rank in no tier still shows the panel";
  EXPECT_TRUE(v.GetCell(false, 3)->IsVisible()) << "with the cells as they were";

  ASSERT_TRUE(h.Click(v.GetNode("teamGetBtn")));
  ASSERT_TRUE(h.Click(v.GetNode("myGetBtn")));
  // Type 0 entries are queries for the standing and are left out, so the list holds the claims in
  // the order pressed: 2 for the camp, then 1 for the player.
  std::vector<int> claims;
  for (const auto& m : h.Sent<CSReqSendZongHengDaLuRankGift>())
    if (m.type() != 0) claims.push_back(m.type());
  EXPECT_EQ(claims, (std::vector<int>{2, 1}));

  ASSERT_TRUE(h.Click(v.GetNode("btn2")));
  h.Step(2);
  XuiBaseView* rank = ViewManager::Instance->GetView(ViewName::CrossServiceZongHengDaLuRankView);
  ASSERT_TRUE(rank && rank->IsOpen());
  // The button leads to the gift tab of the rank window, so the tab index is checked along with
  // the window being open.
  EXPECT_EQ(rank->GetShowIndex(), TabIndex::zonghengdalu_rank_page3);
  rank->Close();
}

TEST_F(LandWarWindowsTest, TheRoleLinesFollowTheRoleRecordAndTheGoWalksToTheCampsNpc) {
  auto& v = Open<CrossZongHengDaLuTeamLeftView>(ViewName::CrossZongHengDaLuTeamLeftView);
  // All eight values differ, so a line that reads the wrong field cannot match by chance.
  SCZongHengDaLuRoleDataInfo msg;
  auto* r = msg.mutable_roledata();
  r->set_junshi(1200);
  r->set_teamrunknum(2);
  r->set_teamkill(33);
  r->set_teammineral(704);
  r->set_jungong(505);
  r->set_myrunknum(6);
  r->set_mykill(77);
  r->set_mymineral(64);
  h.Push(msg);
  h.Step();
  // Joins the segments of a rich text, which leaves the wording and numbers without colours. A
  // missing node gives an empty string.
  const auto plain = [&](const std::string& node) {
    std::string s;
    if (auto* t = v.GetNode<engine::RichText>(node))
      for (const auto& seg : t->GetElements()) s += seg.text;
    return s;
  };
  EXPECT_EQ(plain("text1"), "阵营积分：1200");
  EXPECT_EQ(plain("text8"), "个人矿石：64");
  // Line n shows format n with its field; the camp's mineral is the seventh line.
  const std::int64_t shown[] = {1200, 2, 33, 505, 6, 77, 704, 64};
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(plain("text" + std::to_string(n)),
              test_support::MarkupPlain(
                  FormatText(Language::Get("ZongHengDalu", "TeamMessage", n).value_or("?"), shown[n - 1])))
        << "text" << n;

  const TilePoint to = Near();
  ScopedNamedTable floors("CrossCampBattleConfig");
  json rows = json::array();
  // The npc ids run from 191 to 198, one per camp, so the target id alone tells which row was
  // used. All rows share a tile, which makes the position useless for that.
  for (int c = 1; c <= 8; ++c)
    rows.push_back(json{{"sceneId", 1}, {"npc", {{"posx", to.x}, {"posy", to.y}, {"id", 190 + c}}}});
  floors.Set(std::make_shared<const json>(json{{"floors", rows}}));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 0);
  ASSERT_TRUE(h.Click(v.GetNode("btn1")));
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::NpcTask);
  EXPECT_EQ(role().GetMoveEndTarget(), 191) << "camp 0 counts as 1";
  EXPECT_FALSE(v.IsOpen());
}

// ---- strategy and help ----

TEST_F(LandWarWindowsTest, TheHelpRewardCellsSpreadOverFourHundredAndAnEmptyListHidesThemAll) {
  using H = CrossServiceZongHengDaLuHelpView;
  // The step is 400 divided by the count and rounded down, then multiplied by the index. Three
  // cells give 133 and so 0, 133 and 266. Six give 66, so the last stands at 330 and not at 333.
  EXPECT_EQ(H::CellXs(3), (std::vector<double>{0, 133, 266}));
  EXPECT_EQ(H::CellXs(6), (std::vector<double>{0, 66, 132, 198, 264, 330}));
  EXPECT_TRUE(H::CellXs(0).empty()) << "no division by zero";

  auto& help = Open<H>(ViewName::CrossServiceZongHengDaLuHelpView);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(help.GetCell(k)->IsVisible()) << "the shipped first tier has three";
  EXPECT_EQ(help.GetCell(2)->GetPosition().x, 133);
  EXPECT_FALSE(help.GetCell(4)->IsVisible());
  // Closed before the table is swapped, so that the next opening fills the cells from the new
  // list.
  help.Close();
  h.Step(2);

  ScopedNamedTable land("CrossCampLandConfig");
  // The tier itself is there but its reward list is empty, which gives the zero count tested above
  // a real path through the window.
  land.Set(std::make_shared<const json>(
      json{{"CampRankAward", {{{"cond", {1, 3}}, {"awards", {{{"award", json::array()}}}}}}}}));
  Open<H>(ViewName::CrossServiceZongHengDaLuHelpView);
  // All six cells are checked, since the three shown at the first opening must be hidden again.
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(help.GetCell(k)->IsVisible()) << k;
}

TEST_F(LandWarWindowsTest, TheRulesButtonTogglesTheRulesPaneAndItsCloseHidesIt) {
  auto& help = Open<CrossServiceZongHengDaLuHelpView>(ViewName::CrossServiceZongHengDaLuHelpView);
  engine::Node* rules = help.GetNode("guiZePane");
  ASSERT_TRUE(rules);
  EXPECT_FALSE(rules->IsVisible());
  ASSERT_TRUE(h.Click(help.GetNode("guizheBtn")));
  EXPECT_TRUE(rules->IsVisible());
  // The pane has two ways to close: its own button here, and a second press of the button that
  // opened it, below.
  ASSERT_TRUE(h.Click(help.GetNode("messageCloseBtn")));
  EXPECT_FALSE(rules->IsVisible());
  ASSERT_TRUE(h.Click(help.GetNode("guizheBtn")));
  ASSERT_TRUE(h.Click(help.GetNode("guizheBtn")));
  EXPECT_FALSE(rules->IsVisible()) << "a second press hides it";
}

TEST_F(LandWarWindowsTest, EachStrategyTextSitsAtTheTopOfItsPane) {
  auto& v = Open<CrossServiceZongHengDaLuView>(ViewName::CrossServiceZongHengDaLuView);
  for (int i = 1; i <= 3; ++i) {
    engine::RichText* t = v.GetText(i);
    auto* pane = v.GetNode<engine::ScrollView>("textPane" + std::to_string(i));
    ASSERT_TRUE(t && pane) << i;
    std::string s;
    for (const auto& seg : t->GetElements()) s += seg.text;
    EXPECT_FALSE(s.empty()) << i;
    // The y axis grows upwards, so the top of the scrolled area is at its full height. A text
    // placed at 0 would sit at the bottom instead.
    EXPECT_EQ(t->GetPosition().y, pane->GetInnerContainerSize().height) << "the text's top at the inner top";
  }
}

// ---- boss-refresh tip ----

TEST_F(LandWarWindowsTest, TheShippedBossTipShowsItsTwoRewardItems) {
  auto& tip = Open<ZhongHengDaLuBossRefreshTipsView>(ViewName::ZhongHengDaLuBossRefreshTipsView);
  const int shipped[] = {351, 352};
  // All five cells exist whatever the reward count, and those past the second are hidden. Their
  // items are not looked at.
  for (int k = 1; k <= 5; ++k) {
    ASSERT_TRUE(tip.GetCell(k)) << k;
    EXPECT_EQ(tip.GetCell(k)->IsVisible(), k <= 2) << k;
    if (k > 2) continue;
    ASSERT_TRUE(tip.GetCell(k)->GetItem()) << k;
    EXPECT_EQ(tip.GetCell(k)->GetItem()->item_id, shipped[k - 1]);
  }
  // The item must also be known to the item table, not merely named by the reward list.
  ASSERT_TRUE(ItemData::Config(351));
  EXPECT_EQ(ItemData::Config(351)->name, "纵横首领宝箱");
  tip.Close();
}

TEST_F(LandWarWindowsTest, TheBossTipShowsItsRewardsAndGoesHomeByTeleportOrToTheBossWindow) {
  ScopedNamedTable awards("CrossServerZongHengDaLuBossRefreshAwardsCfg");
  // Two rewards with other ids than the shipped ones, so a tip that kept the shipped items would
  // not be reading this table; the first test covers the ids themselves.
  awards.Set(std::make_shared<const json>(json{{"showAwards", {Award(1231), Award(2281, 5)}}}));
  auto& tip = Open<ZhongHengDaLuBossRefreshTipsView>(ViewName::ZhongHengDaLuBossRefreshTipsView);
  for (int k = 1; k <= 5; ++k) {
    ASSERT_TRUE(tip.GetCell(k)) << k;
    EXPECT_EQ(tip.GetCell(k)->IsVisible(), k <= 2) << "two rewards: " << k;
  }
  // The same button does two things depending on this flag. Off a cross server it asks for a
  // teleport, and on one it opens the boss window.
  Globals().IS_ON_CROSSSERVER = false;
  ASSERT_TRUE(h.Click(tip.GetNode("btn")));
  const auto tele = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(tele.size(), 1u) << "home asks the land war's entry teleport";
  EXPECT_EQ(tele[0].tele_id(), 332);
  EXPECT_FALSE(tip.IsOpen());

  Globals().IS_ON_CROSSSERVER = true;
  // The earlier reference is used again after this opening, so the test relies on the manager
  // handing out the same window object each time.
  Open<ZhongHengDaLuBossRefreshTipsView>(ViewName::ZhongHengDaLuBossRefreshTipsView);
  ASSERT_TRUE(h.Click(tip.GetNode("btn")));
  // Put back right after the click, so the last opening and the close button run as on a home
  // server.
  Globals().IS_ON_CROSSSERVER = false;
  // The count is still the one from the first press, which shows that the second press took the
  // other branch.
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), 1u) << "no teleport on a cross server";
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::CrossServiceZongHengDaLuBossView))
      << "the boss window opens on a cross server";
  EXPECT_FALSE(tip.IsOpen());

  Open<ZhongHengDaLuBossRefreshTipsView>(ViewName::ZhongHengDaLuBossRefreshTipsView);
  ASSERT_TRUE(h.Click(tip.GetNode("btn_close_window")));
  EXPECT_FALSE(tip.IsOpen()) << "the close button closes the tip";
  // Closing by the button must not travel, so the teleport count is compared once more.
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), 1u);
}

// ---- endless train ----

TEST_F(LandWarWindowsTest, TheEndlessTrainWindowAsksOnEachOpenAndEnterAlwaysSends) {
  const auto asked = h.Sent<CSCrossEndlessTrainInfoReq>().size();
  auto& v = Open<CrossServiceEndlessTrainView>(ViewName::CrossServerEndlessTrainView);
  v.Close();
  h.Step();
  Open<CrossServiceEndlessTrainView>(ViewName::CrossServerEndlessTrainView);
  EXPECT_EQ(h.Sent<CSCrossEndlessTrainInfoReq>().size(), asked + 2) << "two opens, two requests";
  // The schedule text of the row's first activity, which names the hour the closed state shows.
  auto* pane = v.GetNode<engine::ScrollView>("messagePane");
  ASSERT_TRUE(pane);
  // The schedule text is created inside the scroll pane's inner container, so it is looked up
  // there by name and not through the window.
  auto* rule = dynamic_cast<engine::RichText*>(pane->GetInnerContainer()->GetChildByName("scroll_rule_text"));
  ASSERT_TRUE(rule);
  std::string schedule;
  for (const auto& seg : rule->GetElements()) schedule += seg.text;
  EXPECT_EQ(schedule,
            test_support::MarkupPlain(Language::GetByKey("CrossActivity", "ActivityTime", "203").value_or("?")));
  // Ties the schedule to the closed-state tip expected below, which states the same hour. If the
  // text changed its time, this line would fail first.
  EXPECT_NE(schedule.find("17:20"), std::string::npos) << schedule;
  // The endless train's row of the schedule (its second) fills the reward strip; a tap selects.
  ListView* awards = v.GetAwardList();
  ASSERT_TRUE(awards);
  ASSERT_EQ(awards->GetCount(), 1);
  auto* cell = dynamic_cast<GridCell*>(awards->GetItemAt(1));
  ASSERT_TRUE(cell && cell->GetItem());
  // Item 1001 belongs to the endless train's row, so a strip filled from another row of the
  // schedule would show up here.
  EXPECT_EQ(cell->GetItem()->item_id, 1001) << "the row of activity 203";
  const std::optional<XuiPlaceholder> sample = v.GetPlaceholder("ph_cell");
  ASSERT_TRUE(sample);
  // If the sample had the default size, the two size checks that follow could not tell whether it
  // was used.
  EXPECT_NE(sample->w, BaseCell::kSize) << "a sample unlike the default shows the cells follow it";
  EXPECT_EQ(cell->GetContentSize().width, sample->w);
  EXPECT_EQ(cell->GetContentSize().height, sample->h);
  ASSERT_TRUE(h.Click(cell));
  EXPECT_EQ(awards->GetCurSelectIndex(), 1);
  EXPECT_TRUE(cell->IsSelect());
  const struct {
    int state;
    const char* tips;
    const char* button;
  } cases[] = {{0, "每天17:20分开启", "未开启"}, {2, "每天17:20分开启", "未开启"}, {1, "活动已开启", "进入试炼"}};
  std::size_t sent = 0;
  for (const auto& c : cases) {
    SCCrossEndlessTrainInfoIss msg;
    msg.set_act_state(c.state);
    h.Push(msg);
    h.Step();
    EXPECT_EQ(TextOf(v, "txt_act_tips"), c.tips) << c.state;
    auto* btn = v.GetNode<engine::Button>("btn_enter_act");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->GetTitleText(), c.button) << c.state;
    ASSERT_TRUE(h.Click(btn));
    // Raising the expected count inside the comparison checks that each press sends exactly one
    // request, in the closed states too.
    EXPECT_EQ(h.Sent<CSEnterCrossEndlessTrainReq>().size(), ++sent) << "the server decides: " << c.state;
  }
}

}  // namespace
