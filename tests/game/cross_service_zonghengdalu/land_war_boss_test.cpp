// The land war's boss window: its refresh questions on each open, the rows' stamps and the
// countdown from the type-2 answers, the conditions of a row's teleport, one selection per burst
// of answers and the go button's walk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boss.pb.h"
#include "config/config_manager.h"
#include "engine/text.h"
#include "game/boss/cell/boss_cells.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_zonghengdalu/page/zong_heng_da_lu_boss_page.h"
#include "game/cross_service_zonghengdalu/win/cross_service_zong_heng_da_lu_boss_view.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

using nlohmann::json;

// Fixture for the land war's boss window, driven through the real view and server messages. The
// tests open the window, push refresh answers, advance the simulated clock and then read nodes,
// list cells and sent requests. List groups, children and award tabs are addressed from 1.
class LandWarBossTest : public InGameTest {
 protected:
  // A fatal assertion in the base SetUp ends that function alone, so this one has to stop by
  // itself before it touches window state that may not exist.
  void SetUp() override {
    InGameTest::SetUp();
    if (HasFatalFailure()) return;
    test_support::OpenEveryWindow();
  }
  // Returns with the first selection already made, since the 0.5 s passes the 0.4 s delay. The
  // EXPECT does not stop the test, so the result can be null and each caller that uses it asserts
  // on it first.
  CrossServiceZongHengDaLuBossView* Open() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::CrossServiceZongHengDaLuBossView));
    h.Step(3);
    auto* v = h.Window<CrossServiceZongHengDaLuBossView>(ViewName::CrossServiceZongHengDaLuBossView);
    h.Advance(0.5);  // the remembered boss is chosen 0.4 s after the build
    return v;
  }
  CrossServiceZongHengDaLuBossRarePage& page(CrossServiceZongHengDaLuBossView* v) { return *v->GetBossPage(); }
  // Pushes an answer holding a single boss. The map key and the entry's own id carry the same
  // number, and `at` is an absolute server time in seconds, not a duration.
  void Refresh(int type, int boss, std::int64_t at) {
    SCBossRefreshData msg;
    msg.set_bosstype(type);
    auto& e = (*msg.mutable_bossdata())[boss];
    e.set_bossid(boss);
    e.set_refreshtime(at);
    h.Push(msg);
    h.Step();
  }
  std::int64_t Now() { return static_cast<std::int64_t>(TimeCtrl::ServerNow()); }
  // A null item or a cell of another class reads as unstamped, so a false result does not by
  // itself show that the cell exists.
  static bool Stamped(AccordionItemRender* r) {
    auto* cell = dynamic_cast<BossRareBtnCell*>(r);
    return cell && cell->GetStamp()->IsVisible();
  }
  // The "<missing>" marker keeps an absent node apart from an empty text, so a comparison with ""
  // fails when the node is not there.
  std::string Text(XuiBaseView* v, const char* node) {
    auto* t = v->GetNode<engine::Text>(node);
    return t ? t->GetString() : "<missing>";
  }
  // An absent node counts as hidden. A negative check therefore passes for both cases, while a
  // positive one proves that the node exists.
  bool Shown(XuiBaseView* v, const char* node) {
    engine::Node* n = v->GetNode(node);
    return n && n->IsVisible();
  }
  // Collects the boss ids of the requests sent since the test began, in sending order. The list is
  // cumulative, so a second open makes three ids into six.
  std::vector<int> Asked() {
    std::vector<int> ids;
    for (const auto& m : h.Sent<CSGetBossRefreshTimeReq>()) ids.push_back(m.bossid());
    return ids;
  }
  MainRole& role() { return *Scene::Instance->GetMainRole(); }
};

TEST_F(LandWarBossTest, EachOpenAsksEveryBossOnceAndBeforeAnyAnswerEveryBossIsUp) {
  auto* v = Open();
  ASSERT_TRUE(v && v->GetBossPage() && page(v).GetList());
  EXPECT_EQ(Asked(), (std::vector<int>{2018, 2019, 1232})) << "one question per row, in table order";
  Accordion* list = page(v).GetList();
  // Bosses 2018 and 2019 share group 1 and 1232 stands in group 2, so three rows give two groups.
  ASSERT_EQ(list->GetGroupCount(), 2);
  for (auto [g, c] : {std::pair{1, 1}, std::pair{1, 2}}) EXPECT_FALSE(Stamped(list->GetChildItem(g, c))) << g << c;
  EXPECT_FALSE(Stamped(list->GetGroupItem(1)));
  EXPECT_FALSE(Stamped(list->GetGroupItem(2)));
  ASSERT_TRUE(page(v).GetShown());
  EXPECT_EQ(page(v).GetShown()->config.bossId, 2018);
  EXPECT_EQ(Text(v, "page2_time_text"), "");
  EXPECT_TRUE(Shown(v, "goBtn")) << "up, with somewhere to walk";
  // rfind with start position 0 can match at the front alone, which makes this a "starts with"
  // test; what follows the prefix is left open.
  EXPECT_EQ(Text(v, "goMapText").rfind(Language::Text("Boss", "BossPos"), 0), 0u) << "the boss's map line";
  EXPECT_FALSE(page(v).GetAwardTabbar()->GetToggleByIndex(2)->IsVisible()) << "no dig tab in the land war";
  const auto& cells = page(v).GetAwardCells();
  ASSERT_EQ(cells.size(), 6u);
  for (std::size_t k = 0; k < cells.size(); ++k) EXPECT_EQ(cells[k]->IsVisible(), k < 3) << "three drops: " << k;

  v->Close();
  h.Step();
  Open();
  EXPECT_EQ(Asked().size(), 6u) << "asked again on every open";
}

TEST_F(LandWarBossTest, AWaitingBossCountsDownAndAPastRefreshCountsAsUp) {
  auto* v = Open();
  ASSERT_TRUE(v && v->GetBossPage());
  // 30 s ahead leaves room for the half second that passes before the checks, so the remaining
  // time is still well above 25.
  Refresh(2, 2018, Now() + 30);
  h.Advance(0.5);
  Accordion* list = page(v).GetList();
  EXPECT_TRUE(Stamped(list->GetChildItem(1, 1))) << "2018 waits";
  // A group's stamp needs all its bosses to be waiting; one that is up keeps the group unstamped.
  EXPECT_FALSE(Stamped(list->GetGroupItem(1))) << "2019 of the same group is up";
  EXPECT_FALSE(Shown(v, "goBtn"));
  const std::string suffix = Language::Text("Boss", "BossRemainTimeTip");
  const std::string shown = Text(v, "page2_time_text");
  // Guards the subtraction below, which is unsigned and would wrap for a text shorter than the
  // suffix. Strictly greater also demands a time in front of it.
  ASSERT_GT(shown.size(), suffix.size());
  EXPECT_EQ(shown.substr(shown.size() - suffix.size()), suffix);
  EXPECT_GT(page(v).GetCdTime(), 25);

  Refresh(2, 2018, Now() - 5);
  h.Advance(0.5);
  EXPECT_FALSE(Stamped(list->GetChildItem(1, 1))) << "a refresh in the past is up";
  EXPECT_EQ(Text(v, "page2_time_text"), "");
  EXPECT_TRUE(Shown(v, "goBtn"));
  EXPECT_EQ(Asked().size(), 3u) << "the answers ask nothing more";
}

TEST_F(LandWarBossTest, TheCountdownIsTheMonstersEntityEntryAndStopsAtZero) {
  // A boss whose monster spawns under another entity id: the stamp follows the row's boss id,
  // the countdown the entity's own entry.
  ConfigManager& cfg = *ConfigManager::Instance;
  cfg.monster_cfg_list[2018] =
      std::make_shared<const json>(json{{"entityid", 92018}, {"name", "纵横魔将"}, {"level", 300}, {"modelid", 9001}});
  // Removes the entry in a destructor because a failed ASSERT leaves the test early, and the
  // configuration manager is shared with whatever runs afterwards.
  struct Restore {
    ConfigManager& c;
    ~Restore() { c.monster_cfg_list.erase(2018); }
  } restore{cfg};
  auto* v = Open();
  ASSERT_TRUE(v && v->GetBossPage());
  // Two refresh times far enough apart to tell the sources apart: a countdown of at most 3 can
  // come from entity 92018 alone, as the row's own entry would give nearly 100.
  Refresh(2, 2018, Now() + 100);
  Refresh(2, 92018, Now() + 3);
  h.Advance(0.5);
  EXPECT_TRUE(Stamped(page(v).GetList()->GetChildItem(1, 1)));
  EXPECT_GT(page(v).GetCdTime(), 0);
  EXPECT_LE(page(v).GetCdTime(), 3) << "the entity's refresh, not the row's";
  EXPECT_TRUE(page(v).IsCountingDown());
  EXPECT_FALSE(Shown(v, "goBtn"));
  // Passes the entity's 3 s but not the row's 100 s. The go button returns although boss 2018's
  // own refresh still lies ahead, so the button follows the entity's entry as the countdown does.
  h.Advance(5);
  EXPECT_EQ(Text(v, "page2_time_text"), "");
  EXPECT_TRUE(Shown(v, "goBtn"));
  EXPECT_FALSE(page(v).IsCountingDown()) << "the timer ends with the countdown";
  EXPECT_EQ(Asked().size(), 3u) << "reaching zero asks nothing";
}

TEST_F(LandWarBossTest, RefreshEventsWithinTheDelayLeadToOneSelectionAndAnyBossTypeRebuilds) {
  auto* v = Open();
  ASSERT_TRUE(v && v->GetBossPage());
  // The run made while opening is the baseline; the later checks count from it.
  const int runs = page(v).GetSelectRuns();
  EXPECT_EQ(runs, 1);
  Refresh(2, 2018, Now() + 60);
  h.Advance(0.1);
  Refresh(1, 50001, Now() + 60);  // a home hunt boss
  h.Advance(0.1);
  Refresh(2, 2019, Now() + 60);
  EXPECT_EQ(page(v).GetSelectRuns(), runs) << "still within the delay";
  // The events came at about 0, 0.1 and 0.2 s, so this reaches about 0.45 s. That is past 0.4 s
  // from the first event but only 0.25 s from the last; a delay restarted by each event would not
  // have fired yet.
  h.Advance(0.25);
  EXPECT_EQ(page(v).GetSelectRuns(), runs + 1) << "0.4 s after the first event, not the last";
  // Long enough for a second or third delayed selection to show up, had the later events queued
  // their own.
  h.Advance(0.5);
  EXPECT_EQ(page(v).GetSelectRuns(), runs + 1) << "three events, one selection";
  EXPECT_TRUE(Stamped(page(v).GetList()->GetGroupItem(1))) << "both bosses of group 1 wait";
  Refresh(1, 50001, Now() + 90);
  h.Advance(0.5);
  EXPECT_EQ(page(v).GetSelectRuns(), runs + 2) << "a hunt boss's answer rebuilds the list too";
}

TEST_F(LandWarBossTest, ConditionsFollowTheRowsTeleportAndTheGoButtonWalksToTheBossOrItsNpc) {
  // The target lies two tiles from the role in the current scene, so a click starts a walk within
  // the scene instead of a scene change.
  const TilePoint at = role().GetLogicPos();
  const int x = at.x + 2, y = at.y;
  // The table has to be in place before Open, which builds the list and sends the questions from
  // it. Its rows differ in teleport, walk target, NPC and monster record, so that each selection
  // below meets another combination.
  ScopedNamedTable table("CrossServerZongHengDaLuBossCfg");
  table.Set(std::make_shared<const json>(json::array({
      json{{"bossId", 2018},
           {"tabidx", 1},
           {"title", "纵横大陆"},
           {"sceneId", 212},
           {"teleId", 9103},
           {"npcInfo", {{"sceneId", 1}, {"x", x}, {"y", y}}},
           {"bossMessage", "{color;ff0000;当心}"}},
      json{{"bossId", 2019}, {"tabidx", 1}, {"title", "纵横大陆"}, {"sceneId", 212}},
      json{{"bossId", 1232},
           {"tabidx", 2},
           {"title", "宝石魔窟"},
           {"sceneId", 177},
           {"npcInfo", {{"sceneId", 1}, {"x", x}, {"y", y}, {"npcId", 141}}}},
      json{{"tabidx", 2}, {"title", "no boss id"}},
      json{{"bossId", 424242}, {"tabidx", 2}, {"title", "宝石魔窟"}, {"sceneId", 177}},
  })));
  auto* v = Open();
  ASSERT_TRUE(v && v->GetBossPage());
  EXPECT_EQ(Asked(), (std::vector<int>{2018, 2019, 1232, 424242})) << "a row without a boss id is skipped";
  // 2018: two clauses of teleport 9103, two points; its walk has no NPC.
  EXPECT_TRUE(Shown(v, "img_point_1"));
  EXPECT_TRUE(Shown(v, "img_point_2"));
  EXPECT_FALSE(Shown(v, "img_point_3"));
  // Switched on first, so that the click visibly turns it off.
  role().SetIsAutoFight(true);
  ASSERT_TRUE(h.Click("goBtn"));
  EXPECT_FALSE(role().GetIsAutoFight());
  // Row 2018 has coordinates but no npcId, so nothing is to be done on arrival.
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::None);
  EXPECT_TRUE(role().GetIsPathing()) << "walks to the boss";

  // 2019: no teleport, no walk.
  page(v).GetList()->SelectChild(1, 2);
  h.Step();
  for (const char* p : {"img_point_1", "img_point_2", "img_point_3"}) EXPECT_FALSE(Shown(v, p)) << p;
  EXPECT_FALSE(Shown(v, "goBtn"));
  EXPECT_EQ(Text(v, "page2_time_text"), "");

  // 1232: walks to its NPC.
  role().ClearPathInfo();
  page(v).GetList()->SelectChild(2, 1);
  h.Step();
  ASSERT_TRUE(page(v).GetShown());
  EXPECT_EQ(page(v).GetShown()->config.bossId, 1232);
  ASSERT_TRUE(h.Click("goBtn"));
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::NpcTask);
  EXPECT_EQ(role().GetMoveEndTarget(), 141);
  EXPECT_EQ(page(v).GetSelectGroup(), 2);
  EXPECT_EQ(page(v).GetSelectPos(), 1);

  // A boss whose monster has no record: listed as "--", no model, no walk.
  ASSERT_TRUE(page(v).GetModel() && page(v).GetModel()->GetSprite());
  // Child 2 and not 3, because the row without a boss id takes no place in group 2.
  page(v).GetList()->SelectChild(2, 2);
  h.Step();
  ASSERT_TRUE(page(v).GetShown());
  EXPECT_EQ(page(v).GetShown()->name, "--");
  EXPECT_FALSE(page(v).GetModel()->GetSprite()->IsVisible()) << "the last boss's model does not stay";
  EXPECT_FALSE(Shown(v, "goBtn"));
  // Going back to a boss with a record shows that hiding the model was not final.
  page(v).GetList()->SelectChild(1, 1);
  h.Step();
  ASSERT_TRUE(page(v).GetModel()->GetSprite());
  EXPECT_TRUE(page(v).GetModel()->GetSprite()->IsVisible()) << "a boss with a record shows its model again";
}

// Checks the plain rule functions without a game. With the time now at 100, a refresh at 101 gives
// 0, while 100, 99 and no refresh at all give 1.
TEST(LandWarBossRules, UpUnlessARefreshLiesAheadAndOnePointPerClauseUpToThree) {
  EXPECT_EQ(zhdl_boss::HaveNum(std::nullopt, 100), 1);
  EXPECT_EQ(zhdl_boss::HaveNum(99, 100), 1);
  EXPECT_EQ(zhdl_boss::HaveNum(100, 100), 1) << "refreshing now is up";
  EXPECT_EQ(zhdl_boss::HaveNum(101, 100), 0);
  // Text without braces still counts as one condition and empty text as none. The last case has
  // four lines of clauses and stops at 3, the number of point images in the window.
  const struct {
    const char* text;
    int points;
  } cases[] = {{"", 0},
               {"plain", 1},
               {"{color;00ff00;a}", 1},
               {"{color;00ff00;a}\n{color;ff0000;b}", 2},
               {"{{a}}\n{b}\n{c}\n{d}", 3}};
  for (const auto& c : cases) EXPECT_EQ(zhdl_boss::ConditionPoints(c.text), c.points) << c.text;
}

}  // namespace
