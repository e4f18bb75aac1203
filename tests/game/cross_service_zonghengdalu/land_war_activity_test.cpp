// The land-war activity window: its query on each open, the camp tab's red dot, the guide
// pages' pictures, empty slots, rewards strip, go walks and show-awards targets.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/named_tables.h"
#include "cross_service_zonghengdalu.pb.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/obj_attr.h"
#include "game/common/xui_base_view.h"
#include "game/common/tab_index.h"
#include "game/common/tabbar.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_activity_view.h"
#include "game/cross_service_zonghengdalu/page/zong_heng_da_lu_guide_pages.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

using nlohmann::json;

// Every window is unlocked so that each test can open the activity window directly on a tab. The
// helpers look the window and its pages up again on each call, since the tests close and reopen
// the window.
class LandWarActivityTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    if (HasFatalFailure()) return;
    test_support::OpenEveryWindow();
  }
  CrossServiceZongHengDaLuActivityView* view() {
    return h.Window<CrossServiceZongHengDaLuActivityView>(ViewName::CrossServiceZongHengDaLuActivityView);
  }
  // A failed ASSERT returns from this helper only and the test goes on, so the callers still check
  // the page or node they need.
  void OpenAt(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossServiceZongHengDaLuActivityView, tab));
    h.Step(2);
  }
  // Gives null when the page on that tab is of another class. The window itself must already be
  // open, because its pointer is used unchecked.
  template <class Page>
  Page* PageAt(int tab) {
    return dynamic_cast<Page*>(view()->GetPage(tab));
  }
  // State 1 is a gift that can be claimed; state 2 no longer lights the dot.
  void Gift(int rank, int state) {
    SCZongHengDaLuRankGiftInfo msg;
    msg.mutable_rankgiftdata()->set_myranknum(rank);
    msg.mutable_rankgiftdata()->set_myrankgiftstate(state);
    h.Push(msg);
    h.Step();
  }
  // Counts the requests of type 0 only, so other requests sent with the same message do not
  // disturb the number.
  int GiftQueries() {
    int n = 0;
    for (const auto& m : h.Sent<CSReqSendZongHengDaLuRankGift>()) n += m.type() == 0 ? 1 : 0;
    return n;
  }
  MainRole& role() { return *Scene::Instance->GetMainRole(); }
};

TEST_F(LandWarActivityTest, EachOpenAsksTheRankRecordAndTheCampTabsDotFollowsTheReminder) {
  // Taken before the first open, so queries sent during login do not count towards the two
  // expected.
  const int before = GiftQueries();
  OpenAt(TabIndex::cross_zonghengdalu_1);
  view()->Close();
  h.Step();
  OpenAt(TabIndex::cross_zonghengdalu_1);
  EXPECT_EQ(GiftQueries(), before + 2) << "two opens, two queries";

  Tabbar* bar = view()->GetTabbar().GetBar();
  ASSERT_NE(bar, nullptr);
  // Reads the toggle again on each call. The bar counts by position, so the tab index has to be
  // translated first.
  const auto dot = [&] {
    return bar->GetToggleByIndex(view()->GetTabbar().PositionOf(TabIndex::cross_zonghengdalu_1))->GetRemind();
  };
  EXPECT_FALSE(dot());
  Gift(3, 1);
  EXPECT_TRUE(dot()) << "a claimable personal rank gift";
  auto* team = PageAt<CrossServiceZongHengDaLuTeamPage>(TabIndex::cross_zonghengdalu_1);
  ASSERT_TRUE(team);
  ASSERT_TRUE(view()->GetNode("zyBtnTips"));
  EXPECT_TRUE(view()->GetNode("zyBtnTips")->IsVisible()) << "the show-awards tip follows the same rule";
  // The same rank with state 2 must switch off the tab's dot and the button's tip together.
  Gift(3, 2);
  EXPECT_FALSE(dot());
  EXPECT_FALSE(view()->GetNode("zyBtnTips")->IsVisible());
  view()->Close();
}

TEST_F(LandWarActivityTest, TheTabBarStandsInItsPaneTenApartAndSwitchesTabs) {
  OpenAt(TabIndex::cross_zonghengdalu_1);
  XuiTabbar* bar = ViewManager::Instance->GetTabFunUi(ViewName::CrossServiceZongHengDaLuActivityView);
  ASSERT_TRUE(bar) << "registered for the unlock check";
  auto* first = dynamic_cast<engine::Button*>(bar->GetToggleByIndex(TabIndex::cross_zonghengdalu_1).first);
  auto* second = dynamic_cast<engine::Button*>(bar->GetToggleByIndex(TabIndex::cross_zonghengdalu_2).first);
  ASSERT_TRUE(first && second);
  engine::Node* pane = view()->GetNode("topBtnPane");
  ASSERT_TRUE(pane);
  // The button's parent is the bar and the bar's parent is the pane, hence the two steps up.
  ASSERT_TRUE(first->GetParent() && first->GetParent()->GetParent() == pane) << "the bar lies in topBtnPane";
  EXPECT_DOUBLE_EQ(first->GetParent()->GetPosition().x, 0);
  // The distance between the left edges is one button width plus the gap of 10.
  EXPECT_DOUBLE_EQ(second->GetPosition().x - first->GetPosition().x, TabbarStyle{}.w + 10);
  EXPECT_DOUBLE_EQ(first->GetTitleFontSize(), 23);
  ASSERT_TRUE(h.Click(second));
  EXPECT_EQ(view()->GetShowIndex(), TabIndex::cross_zonghengdalu_2);
  view()->Close();
}

// Id 99 marks an empty slot and gives the same picture whatever pic says. For other ids pic
// chooses the file: id 5 with pic 3 gives picture 3, not 5.
TEST_F(LandWarActivityTest, TheCellsPictureIsTheEmptySlotsForId99AndTheRowsPicBgOtherwise) {
  const struct {
    int id, pic;
    const char* path;
  } cases[] = {{99, 3, "res/xui/painting/cross_activity_bg99.jpg"},
               {99, 99, "res/xui/painting/cross_activity_bg99.jpg"},
               {5, 3, "res/xui/painting/zhdl_activity_bg_3.jpg"}};
  for (const auto& c : cases)
    EXPECT_EQ(CrossServiceZongHengDaLuActivityCell::PicturePath(c.id, c.pic), c.path) << c.id << " " << c.pic;
}

TEST_F(LandWarActivityTest, ThreeRowsLeaveTwoEmptySlotsThatNeverStayChosen) {
  // The shipped table with its first three camp rows only.
  const TablePtr shipped = NamedTables::Get("CrossZongHengDaLuActivityGuideCfg");
  ASSERT_TRUE(shipped && shipped->is_array());
  json rows = json::array();
  int camp_rows = 0;
  // The first condition short-circuits, so rows of other types are kept without being counted.
  // Camp rows one to three pass, and the fourth raises the counter to 4 and is dropped with all
  // later ones.
  for (const json& row : *shipped)
    if (row.value("type", 0) != 1 || ++camp_rows <= 3) rows.push_back(row);
  ScopedNamedTable guide("CrossZongHengDaLuActivityGuideCfg");
  guide.Set(std::make_shared<const json>(rows));
  OpenAt(TabIndex::cross_zonghengdalu_1);
  auto* team = PageAt<CrossServiceZongHengDaLuTeamPage>(TabIndex::cross_zonghengdalu_1);
  ASSERT_TRUE(team && team->GetList());
  ASSERT_EQ(team->GetList()->GetCount(), 5) << "three camp rows and two empty slots";
  for (int i = 4; i <= 5; ++i) {
    // The list is filled up to five places. The fillers carry their own position as index, just as
    // a real entry in that place would.
    const auto* e = team->GetList()->GetItemAt(i)->GetDataAs<ZhdlGuideEntry>();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, ZhdlGuideEntry::kFiller);
    EXPECT_EQ(e->index, i);
  }
  EXPECT_EQ(team->GetChosen(), 1) << "every show chooses entry 1";
  ASSERT_TRUE(h.Click(team->GetList()->GetItemAt(2)));
  EXPECT_EQ(team->GetChosen(), 2);
  ASSERT_TRUE(team->GetMessage());
  // The text is kept as separate segments, so they are joined before the content is compared.
  std::string shown;
  for (const auto& seg : team->GetMessage()->GetElements()) shown += seg.text;
  // Clicking a filler must leave the page's choice, the list's selection and the message as they
  // were. If the list kept the filler selected, the highlight and the text would disagree.
  ASSERT_TRUE(h.Click(team->GetList()->GetItemAt(4)));
  EXPECT_EQ(team->GetChosen(), 2) << "an empty slot keeps the previous entry";
  EXPECT_EQ(team->GetList()->GetCurSelectIndex(), 2);
  std::string after;
  for (const auto& seg : team->GetMessage()->GetElements()) after += seg.text;
  EXPECT_EQ(after, shown);
  // Makes sure that entry 2 really showed its text; two empty strings would also have compared
  // equal.
  EXPECT_NE(shown.find("阵营积分"), std::string::npos) << shown;
  view()->Close();
}

TEST_F(LandWarActivityTest, AShortRulesTextSitsAtThePanesTopAndALongOneScrollsFromItsTop) {
  // The shipped table with a one-line text on the first row of each kind and a long one on the
  // second.
  std::string long_text;
  for (int n = 1; n <= 40; ++n) long_text += "第" + std::to_string(n) + "行\n";
  json rows = *NamedTables::Get("CrossZongHengDaLuActivityGuideCfg");
  std::map<int, int> seen;
  for (json& row : rows) {
    // Counts rows separately for camp rows and the rest. The first of each kind gets the short
    // text and the second the long one, so on either tab entry 1 is short and entry 2 is long.
    const int n = ++seen[row.value("type", 0) == 1 ? 1 : 2];
    if (n <= 2) row["message"] = n == 1 ? std::string("短") : long_text;
  }
  ScopedNamedTable guide("CrossZongHengDaLuActivityGuideCfg");
  guide.Set(std::make_shared<const json>(rows));
  const struct {
    int tab;
    const char* pane;
    double height;
  } guides[] = {{TabIndex::cross_zonghengdalu_1, "zyMessagePane", 390},
                {TabIndex::cross_zonghengdalu_2, "grMessagePane", 230}};
  for (const auto& g : guides) {
    OpenAt(g.tab);
    // Cast to the class both guide pages share, so one loop can check the two tabs.
    auto* page = dynamic_cast<ZhdlGuidePage*>(view()->GetPage(g.tab));
    ASSERT_TRUE(page && page->GetList() && page->GetMessage()) << g.pane;
    auto* pane = view()->GetNode<engine::ScrollView>(g.pane);
    ASSERT_TRUE(pane) << g.pane;
    EXPECT_DOUBLE_EQ(pane->GetContentSize().height, g.height) << g.pane;
    // Heights are measured upwards from the bottom, so a text placed at the pane's full height
    // starts at its upper edge. The scroll area stays as high as the pane and there is nothing to
    // scroll.
    EXPECT_DOUBLE_EQ(page->GetMessage()->GetPosition().y, g.height) << g.pane << ": a short text at the top";
    EXPECT_DOUBLE_EQ(pane->GetInnerContainerSize().height, g.height) << g.pane;
    ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(2))) << g.pane;
    const double h_text = page->GetMessage()->GetLaidOutSize().height;
    ASSERT_GT(h_text, g.height) << g.pane;
    EXPECT_DOUBLE_EQ(page->GetMessage()->GetPosition().y, h_text) << g.pane;
    EXPECT_DOUBLE_EQ(pane->GetInnerContainerSize().height, h_text) << g.pane;
    // A text taller than the pane stretches the scroll area to its own height, and the area is
    // shifted down to show the beginning. With a pane of 390 and a text of 1000 the offset would
    // be 390 - 1000 = -610; an offset of 0 would show the end.
    EXPECT_DOUBLE_EQ(pane->GetInnerContainerPosition().y, g.height - h_text) << g.pane << ": shown from its top";
    view()->Close();
    h.Step(2);
  }
}

TEST_F(LandWarActivityTest, ThePersonalRewardsStandCentredAndNeverPastTheFiveCells) {
  using P = CrossServiceZongHengDaLuPersonalPage;
  // The cells are 85 apart and centred around 174, so the first one stands at 174 - 85 * (n - 1) /
  // 2. Four rewards start at 174 - 127.5 = 46.5 and five start at 4. More than five are cut to
  // five, which keeps the row from starting left of 4.
  EXPECT_EQ(P::RewardXs(4), (std::vector<double>{46.5, 131.5, 216.5, 301.5}));
  EXPECT_EQ(P::RewardXs(1), (std::vector<double>{174}));
  EXPECT_EQ(P::RewardXs(7), (std::vector<double>{4, 89, 174, 259, 344})) << "seven rewards show five";
  EXPECT_TRUE(P::RewardXs(0).empty());

  OpenAt(TabIndex::cross_zonghengdalu_2);
  auto* page = PageAt<P>(TabIndex::cross_zonghengdalu_2);
  ASSERT_TRUE(page && page->GetList());
  ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(2)));  // the forest row: four rewards
  // The page always has five cells; those beyond the row's four rewards are hidden, not removed.
  for (int k = 1; k <= 5; ++k) {
    ASSERT_TRUE(page->GetRewardCell(k));
    EXPECT_EQ(page->GetRewardCell(k)->IsVisible(), k <= 4) << k;
  }
  EXPECT_EQ(page->GetRewardCell(4)->GetPosition().x, 301.5);
  view()->Close();
}

TEST_F(LandWarActivityTest, TheGoButtonWalksToTheCampsNpcTheChestOrTheEntrysNpcAndCloses) {
  const TilePoint at = role().GetLogicPos();
  const int x = at.x + 2, y = at.y;
  json npcs = json::array();
  // The eight NPCs, 321 to 328, share one tile two steps from the player, so only the target id
  // shows which camp's NPC was chosen.
  for (int c = 1; c <= 8; ++c) npcs.push_back({{"sceneId", 1}, {"x", x}, {"y", y}, {"npcId", 320 + c}});
  ScopedNamedTable guide("CrossZongHengDaLuActivityGuideCfg");
  // The first row lists one NPC per camp and the second a single NPC of its own. The second is
  // also the one that goes to the treasure chest when its place is known.
  guide.Set(std::make_shared<const json>(
      json::array({json{{"id", 6}, {"type", 2}, {"npcs", npcs}},
                   json{{"id", 4}, {"type", 2}, {"npc", {{"scene", 1}, {"posx", x}, {"posy", y}, {"id", 181}}}}})));
  ScopedNamedTable treasure("CrossTreasureCfg");
  treasure.Set(std::make_shared<const json>(
      json{{"sceneId", 1}, {"sceneIdList", {1}}, {"boss", {{{"monster", {{"monsterId", 2403}}}}}}}));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 0);
  OpenAt(TabIndex::cross_zonghengdalu_2);
  ASSERT_TRUE(h.Click("grGoToBtn"));
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::NpcTask);
  EXPECT_EQ(role().GetMoveEndTarget(), 321) << "camp 0 takes camp 1's NPC";
  EXPECT_FALSE(view()->IsOpen());
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 7);
  // Drops the first walk, so the target read below has to come from the second click.
  role().ClearPathInfo();
  OpenAt(TabIndex::cross_zonghengdalu_2);
  ASSERT_TRUE(h.Click("grGoToBtn"));
  EXPECT_EQ(role().GetMoveEndTarget(), 327) << "camp 7's";
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 0);

  // A chest at 0,0 means there is none, and the walk goes to the entry's own NPC 181. With a real
  // tile it ends in collecting monster 2403 from the treasure table.
  const struct {
    int x, y, end_type, target;
  } chests[] = {{0, 0, MoveEndType::NpcTask, 181}, {x, y, MoveEndType::CollectById, 2403}};
  for (const auto& c : chests) {
    SCZongHengDaLuBaoXiangInfo box;
    box.mutable_baoxianginfo()->set_x(c.x);
    box.mutable_baoxianginfo()->set_y(c.y);
    h.Push(box);
    h.Step();
    role().ClearPathInfo();
    OpenAt(TabIndex::cross_zonghengdalu_2);
    auto* page = PageAt<CrossServiceZongHengDaLuPersonalPage>(TabIndex::cross_zonghengdalu_2);
    // Opening the tab chooses entry 1, so the chest row has to be clicked before the go button.
    ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(2)));
    ASSERT_TRUE(h.Click("grGoToBtn"));
    EXPECT_EQ(role().GetMoveEndType(), c.end_type) << c.x;
    EXPECT_EQ(role().GetMoveEndTarget(), c.target) << c.x;
  }
}

TEST_F(LandWarActivityTest, TheShowAwardsButtonOpensTheRewardOfTheChosenCampRow) {
  using T = ZhdlAwardTarget;
  const std::string_view rank = ViewName::CrossServiceZongHengDaLuRankView;
  // The target depends on the position in the camp list. Positions 1 and 2 share one ranking page,
  // and position 5 leads to a different window without naming a tab.
  const struct {
    int position;
    T target;
  } cases[] = {{1, {rank, TabIndex::zonghengdalu_rank_page3}},        {2, {rank, TabIndex::zonghengdalu_rank_page3}},
               {3, {rank, TabIndex::zonghengdalu_rank_page4}},        {4, {rank, TabIndex::zonghengdalu_rank_page5}},
               {5, {ViewName::ManyPeoplePkRewardView, std::nullopt}}, {6, {rank, TabIndex::zonghengdalu_rank_page6}}};
  for (const auto& c : cases)
    EXPECT_EQ(CrossServiceZongHengDaLuTeamPage::ShowAwardTarget(c.position), c.target) << c.position;

  OpenAt(TabIndex::cross_zonghengdalu_1);
  auto* team = PageAt<CrossServiceZongHengDaLuTeamPage>(TabIndex::cross_zonghengdalu_1);
  // Position 3 is chosen because its page differs from the one of position 1, which is chosen on
  // opening; a click that had no effect would show up as the wrong page.
  ASSERT_TRUE(h.Click(team->GetList()->GetItemAt(3)));
  ASSERT_TRUE(h.Click("showAwardsBtn"));
  h.Step(2);
  XuiBaseView* rank_view = ViewManager::Instance->GetView(rank);
  ASSERT_TRUE(rank_view);
  EXPECT_TRUE(rank_view->IsOpen());
  EXPECT_EQ(rank_view->GetShowIndex(), TabIndex::zonghengdalu_rank_page4) << "the mineral ranking";
  EXPECT_TRUE(view()->IsOpen()) << "the activity window stays behind";
  rank_view->Close();
  view()->Close();

  // The shipped camp rows stand in that order: beast battle, melee and daily bounty follow the mineral.
  const struct {
    // Ties each position to the activity named in the shipped text. Since the target goes by
    // position alone, reordering the table's camp rows would send the button to the wrong reward,
    // and this check would fail.
    int position;
    const char* activity;
    std::string_view window;
    std::optional<int> tab;
  } shipped[] = {{4, "神兽之斗", rank, TabIndex::zonghengdalu_rank_page5},
                 {5, "两军对决", ViewName::ManyPeoplePkRewardView, std::nullopt},
                 {6, "悬赏排名", rank, TabIndex::zonghengdalu_rank_page6}};
  for (const auto& c : shipped) {
    OpenAt(TabIndex::cross_zonghengdalu_1);
    team = PageAt<CrossServiceZongHengDaLuTeamPage>(TabIndex::cross_zonghengdalu_1);
    ASSERT_EQ(team->GetList()->GetCount(), 6) << "six camp rows, no empty slot";
    team->GetList()->SelectIndex(c.position);  // below the first five: scrolled to, then chosen
    ASSERT_EQ(team->GetChosen(), c.position);
    std::string text;
    for (const auto& seg : team->GetMessage()->GetElements()) text += seg.text;
    EXPECT_NE(text.find(c.activity), std::string::npos) << c.position << ": " << text;
    ASSERT_TRUE(h.Click("showAwardsBtn")) << c.position;
    h.Step(2);
    XuiBaseView* opened = ViewManager::Instance->GetView(c.window);
    ASSERT_TRUE(opened && opened->IsOpen()) << c.position;
    // The reward window at position 5 has no tab in its target, so only its being open is checked.
    if (c.tab) {
      EXPECT_EQ(opened->GetShowIndex(), *c.tab) << c.position;
    }
    opened->Close();
    view()->Close();
    h.Step();
  }
}

TEST_F(LandWarActivityTest, TheItemCellPaintsItsRowsIdAndItsGoButtonDoesNothing) {
  auto cell = engine::MakeRef<CrossServiceZongHengDaLuItemCell>();
  ZhdlGuideEntry e;
  // The id and picBg differ on purpose: the path shows which of them was used. This cell goes by
  // id, unlike the activity cell tested above.
  e.id = 4;
  e.picBg = 2;
  cell->SetData(e);
  cell->Flush();
  auto* bg = dynamic_cast<engine::ImageView*>(cell->GetChildByName("bg"));
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->GetPath(), "res/xui/painting/zhdl_activity_bg_4.jpg") << "by id, not by picBg";
  auto* go = dynamic_cast<engine::Button*>(cell->GetChildByName("goBtn"));
  ASSERT_TRUE(go);
  // The cell belongs to no window here, so it is put under the UI root for the click to reach its
  // button.
  XuiBaseView::GetUiRoot()->AddChild(cell, 500);
  cell->SetPosition(200, 200);
  // Compares the number of all messages sent, so a request of any kind after the click would fail
  // the test.
  const std::size_t sent = h.SentIds().size();
  EXPECT_TRUE(h.Click(go));
  h.Step(2);
  EXPECT_EQ(h.SentIds().size(), sent);
  // Takes the cell off the shared root again, so it does not stay there after the test.
  cell->RemoveFromParent();
}

}  // namespace
