// The daily bounty's windows: the task cards and their claim, the task list rows and their walks,
// the countdown line, the entry pane, the two bosses' health pane and the rank window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "cross_activity.pb.h"
#include "crossland_dailyrewd.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_ctrl.h"
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_view.h"
#include "game/cross_service_crossland_dailyrewd/daily_rewd_lines.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

using nlohmann::json;

// Joins the text of all segments and drops their colours. A null text gives an empty string, so a
// missing node shows up as a failed comparison.
std::string Plain(const engine::RichText* t) {
  std::string s;
  if (t)
    for (const auto& seg : t->GetElements()) s += seg.text;
  return s;
}

// The text without its line breaks (a break may stand as its own segment).
std::string Flat(std::string s) {
  std::erase(s, '\n');
  return s;
}

// Searches depth first, starting with the root itself, and returns the first match or null. Cards
// and rows repeat the same node names, so callers pass the single card or row to search in.
engine::Node* Find(engine::Node* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->GetName() == name) return root;
  for (const auto& c : root->GetChildren())
    if (engine::Node* n = Find(c.get(), name)) return n;
  return nullptr;
}

// Runs the bounty's windows in a live scene. SetUp starts the activity for a role of camp 3,
// UseTable places the monsters near the role, and ViewInfo and BossHp play the server's answers.
class DailyRewdWindowsTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    if (HasFatalFailure()) return;
    test_support::OpenEveryWindow();
    // Set before UseTable, which works out the own-camp scenes from the role's camp.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 3);
    UseTable(1);
    // The bounty runs, so the controller's pane check keeps the panes open in scene 1.
    SCCrossServiceActivityState running;
    auto* e = running.add_activitystate();
    e->set_id(8);
    e->set_state(1);
    h.Push(running);
    h.Step();
  }
  // Counts the requests sent so far. The running activity already asks once in SetUp, so tests
  // take a count first and compare the difference.
  std::size_t ViewAsks() { return h.Sent<CSReqGetCrossDailyRewdViewInfo>().size(); }
  MainRole& role() { return *Scene::Instance->GetMainRole(); }
  CrossLandDailyRewdData& data() { return *CrossLandDailyRewdData::Instance; }
  // Camp 2's monsters (shipped records 3102, 3202, 3302) stand next to the role in scene 1; the
  // own camp 3 fights in `own_scene`.
  void UseTable(int own_scene) {
    // Positions are taken from where the role stands, so a walk's goal lies two tiles away.
    const TilePoint at = role().GetLogicPos();
    const auto monster = [&](int scene, int id) {
      return json{{"sceneId", scene}, {"monsterId", id}, {"clientpos", {at.x + 2, at.y}}};
    };
    json camps = json::array();
    for (int c = 1; c <= 8; ++c) {
      // Camp 3 gets the scene passed in, camp 2 gets scene 1, and the others one of their own,
      // such as 401 for camp 4. All three monsters of a camp share its scene.
      const int s = c == 3 ? own_scene : c == 2 ? 1 : c * 100 + 1;
      // Added to 100, 200 and 300 this gives camp 2 the ids 3102, 3202 and 3302, and the other
      // camps 9101, 9201 and 9301.
      const int base = c == 2 ? 3002 : 9001;
      camps.push_back(json{{"monsters", {monster(s, base + 100)}},
                           {"smallBoss", {monster(s, base + 200)}},
                           {"boss", {monster(s, base + 300)}}});
    }
    // Only task 1 has awards, and just one, so a card's second item cell has to stay hidden.
    table_.Set(std::make_shared<const json>(
        json{{"uiSceneIdList", {1}},
             {"hpSceneIdList", {1}},
             {"taskCfg",
              {{{"num", 10}, {"addScore", 5}, {"awards", {{{"type", 0}, {"id", 2281}, {"count", 2}, {"bind", 1}}}}},
               {{"num", 1}, {"addScore", 10}},
               {{"num", 1}, {"addScore", 20}}}},
             {"campCfg", camps}}));
    // The controller keeps what it has read from the table. Without these two calls it would go on
    // with the scenes of the table before.
    CrossLandDailyRewdCtrl::Instance->SetSelfCampSceneIdMap();
    CrossLandDailyRewdCtrl::Instance->ReadSceneLists();
  }
  // Each pair is a task's state and its progress. The boss time is in seconds from now and is the
  // same for every task; the target camp is 2 unless a test names another.
  void ViewInfo(std::vector<std::pair<int, int>> tasks, const std::string& name = "白虎阵营", int boss_st = 30,
                int target_camp = 2) {
    SCCrossDailyRewdViewInfo msg;
    auto* v = msg.mutable_dailyrewd_view_info();
    v->set_tcmp_id(target_camp);
    v->set_tcmp_name(name);
    for (auto [state, prog] : tasks) {
      auto* t = v->add_task_info();
      t->set_tsk_st(state);
      t->set_prog_num(prog);
      t->set_boss_st(boss_st);
    }
    h.Push(msg);
    h.Step();
  }
  // The first value is the boss's health and the second the small boss's, the reverse of their
  // order among the tasks.
  void BossHp(std::vector<std::int64_t> hp) {
    SCCrossDailyRewdBossInfo msg;
    for (std::int64_t v : hp) msg.add_boss_info_t(v);
    h.Push(msg);
    h.Step();
  }
  template <class T>
  T& Open(std::string_view name, std::optional<int> tab = std::nullopt) {
    EXPECT_TRUE(ViewManager::Instance->Open(name, tab)) << name;
    h.Step(5);
    return *h.Window<T>(name);
  }
  // Cards count from 1. The window and its list are looked up at each call, so a test gets the
  // current card after a redraw or reopening, and null when the window, list or card is absent.
  CrossLandDailyRewdRender* Card(int n) {
    auto* view = h.Window<CrossLandDailyRewdView>(ViewName::CrossServerDailyRewdView);
    return view && view->GetList() ? dynamic_cast<CrossLandDailyRewdRender*>(view->GetList()->GetItemAt(n)) : nullptr;
  }
  // The same lookup for the task list window, whose rows also count from 1.
  CrossLandDailyRewdInfoRender* Row(int n) {
    auto* view = h.Window<CrossLandDailyRewdInfoView>(ViewName::CrossServerDailyRewdInfoListView);
    return view && view->GetList() ? dynamic_cast<CrossLandDailyRewdInfoRender*>(view->GetList()->GetItemAt(n))
                                   : nullptr;
  }
  ScopedNamedTable table_{"CrossDailyTaskCfg"};
};

TEST_F(DailyRewdWindowsTest, TheCardsButtonsFollowTheTaskStateAndAClaimWaitsForTheAnswer) {
  const std::size_t asked = ViewAsks();
  auto& view = Open<CrossLandDailyRewdView>(ViewName::CrossServerDailyRewdView);
  EXPECT_EQ(ViewAsks(), asked + 1) << "asked on open";
  ASSERT_TRUE(view.GetList());
  EXPECT_EQ(view.GetList()->GetCount(), 0) << "empty before the first answer";
  // One task in each state: 0 is unfinished, 1 can be claimed and 2 is done.
  ViewInfo({{0, 3}, {1, 1}, {2, 1}});
  ASSERT_EQ(view.GetList()->GetCount(), 3);
  // The claim button serves two states: it is enabled for state 1, and stays visible but disabled
  // with another title for state 2. Card 1's title is left empty because its claim button is
  // hidden and the title is not compared.
  const struct {
    int card;
    bool go, claim, enabled;
    const char* title;
  } cases[] = {{1, true, false, true, ""}, {2, false, true, true, "领奖"}, {3, false, true, false, "已完成"}};
  for (const auto& c : cases) {
    CrossLandDailyRewdRender* card = Card(c.card);
    ASSERT_TRUE(card && card->GetGoButton() && card->GetClaimButton()) << c.card;
    EXPECT_EQ(card->GetGoButton()->IsVisible(), c.go) << c.card;
    EXPECT_EQ(card->GetClaimButton()->IsVisible(), c.claim) << c.card;
    EXPECT_EQ(card->GetClaimButton()->IsEnabled(), c.enabled) << c.card;
    if (c.claim) {
      EXPECT_EQ(card->GetClaimButton()->GetTitleText(), c.title) << c.card;
    }
  }
  ASSERT_TRUE(Card(1)->GetItemCell(1) && Card(1)->GetItemCell(2));
  EXPECT_TRUE(Card(1)->GetItemCell(1)->IsVisible()) << "the task's one award";
  EXPECT_FALSE(Card(1)->GetItemCell(2)->IsVisible());

  ASSERT_TRUE(h.Click(Card(2)->GetClaimButton()));
  // The claim names its task by the card's number, counted from 1.
  const auto sent = h.Sent<CSReqDoCrossDailyRewdTask>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].idx(), 2);
  EXPECT_EQ(sent[0].optype(), 1);
  // A step without an answer: the card must not mark itself as done just because the request went
  // out.
  h.Step();
  EXPECT_EQ(Card(2)->GetClaimButton()->GetTitleText(), "领奖") << "nothing changes before the answer";
  h.Click(Card(3)->GetClaimButton());
  EXPECT_EQ(h.Sent<CSReqDoCrossDailyRewdTask>().size(), 1u) << "a done task's button takes no tap";

  // The server answers a claim with a task state list, and only this turns card 2 from claimable
  // to done.
  SCCrossDailyRewdTaskState done;
  for (int s : {0, 2, 2}) done.add_state_t()->set_tsk_st(s);
  h.Push(done);
  h.Step();
  EXPECT_EQ(Card(2)->GetClaimButton()->GetTitleText(), "已完成");
  EXPECT_FALSE(Card(2)->GetClaimButton()->IsEnabled());

  view.Close();
  Open<CrossLandDailyRewdView>(ViewName::CrossServerDailyRewdView);
  EXPECT_EQ(ViewAsks(), asked + 2) << "asked again on each open";
}

TEST_F(DailyRewdWindowsTest, TheWindowShowsTheBountyRulesAndEachCardItsPaintingAndScore) {
  auto& view = Open<CrossLandDailyRewdView>(ViewName::CrossServerDailyRewdView);
  ViewInfo({{0, 0}, {0, 0}, {0, 0}});
  auto* scroll = view.GetNode<engine::ScrollView>("dr_rule_scroll");
  ASSERT_TRUE(scroll);
  auto* rule = dynamic_cast<engine::RichText*>(scroll->GetInnerContainer()->GetChildByName("scroll_rule_text"));
  ASSERT_TRUE(rule);
  // Line breaks are taken out on both sides, because the shown text may split them off while the
  // language entry holds them inline.
  EXPECT_EQ(Flat(Plain(rule)), Flat(Language::GetByKey("CrossActivity", "ActivityTime", "14").value_or("?")));
  const int scores[] = {5, 10, 20};  // the fixture's addScore of tasks 1-3
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(Card(n)) << n;
    auto* bg = dynamic_cast<engine::ImageView*>(Find(Card(n), "dr_card_bg"));
    ASSERT_TRUE(bg) << n;
    // The painting is chosen by the card's number; the rows of the list window use a different set
    // with the same numbering.
    EXPECT_EQ(bg->GetPath(), ResPath::GetBigPainting("crossland_dailyrewd_item" + std::to_string(n), true));
    engine::Node* slot = Find(Card(n), "dr_card_score");
    ASSERT_TRUE(slot) << n;
    const engine::RichText* score = nullptr;
    // Takes the first rich text under the slot and ignores children of other kinds.
    for (const auto& c : slot->GetChildren())
      if (!score) score = dynamic_cast<const engine::RichText*>(c.get());
    ASSERT_TRUE(score) << n;
    // The expected line is built from the same language template, so the test checks the score put
    // into it and not its wording.
    EXPECT_EQ(Plain(score),
              FormatText(Language::Get("CrossActivity", "DailyRewdContents", 3).value_or("?"), scores[n - 1]))
        << n;
  }
  // No new view info is pushed here: the list window draws its rows from what the model already
  // holds.
  Open<CrossLandDailyRewdInfoView>(ViewName::CrossServerDailyRewdInfoListView);
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(Row(n)) << n;
    auto* bg = dynamic_cast<engine::ImageView*>(Find(Row(n), "dr_row_bg"));
    ASSERT_TRUE(bg) << n;
    EXPECT_EQ(bg->GetPath(), ResPath::GetBigPainting("crossland_dailyrewdinfo_item" + std::to_string(n), true));
  }
}

TEST_F(DailyRewdWindowsTest, TheGoButtonWalksToTheTasksMonsterAndTheRankButtonOpensTheClaimPage) {
  auto& view = Open<CrossLandDailyRewdView>(ViewName::CrossServerDailyRewdView);
  ViewInfo({{0, 3}, {0, 0}, {0, 0}});
  ASSERT_TRUE(h.Click(Card(1)->GetGoButton()));
  // The walk ends in a fight with a monster chosen by id, here 3102, the first monster of target
  // camp 2.
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::FightByMonsterId);
  EXPECT_EQ(role().GetMoveEndTarget(), 3102);
  EXPECT_FALSE(view.IsOpen());

  Open<CrossLandDailyRewdView>(ViewName::CrossServerDailyRewdView);
  ASSERT_TRUE(h.Click("btn_dailyrewd_rank"));
  h.Step(3);
  EXPECT_FALSE(view.IsOpen());
  XuiBaseView* rank = ViewManager::Instance->GetView(ViewName::CrossServiceZongHengDaLuRankView);
  ASSERT_TRUE(rank);
  EXPECT_TRUE(rank->IsOpen());
  // The rank button must land on the page where rewards are claimed and not on the window's first
  // tab.
  EXPECT_EQ(rank->GetShowIndex(), TabIndex::zonghengdalu_rank_page6);
  rank->Close();
}

TEST_F(DailyRewdWindowsTest, TheProgressLineColoursTheCountAndKeepsTheCampNameLiteral) {
  // The camp name comes from the server and here looks like colour markup, so it would lose its
  // braces if it were parsed.
  ViewInfo({{0, 10}, {0, 0}, {0, 0}}, "{color;ff0000;假}阵营");
  const auto* rows = data().GetCrossLandDailyRewdViewInfo();
  ASSERT_TRUE(rows);
  // A copy, so the changes below leave the model's row as it was.
  CrossLandDailyRewdRow row = (*rows)[0];
  // The count turns green once it reaches the table's num of 10; at 9 it is still red.
  EXPECT_NE(daily_rewd::ProgressLine(row).find("{color;00ff00;10/10}"), std::string::npos) << "at num";
  row.task_info.prog_num = 9;
  EXPECT_NE(daily_rewd::ProgressLine(row).find("{color;ff0000;9/10}"), std::string::npos) << "one less";

  Open<CrossLandDailyRewdView>(ViewName::CrossServerDailyRewdView);
  ASSERT_TRUE(Card(1));
  // Plain returns the text after parsing. The name's braces still being there shows that they were
  // drawn as characters and not read as a colour.
  const std::string shown = Plain(Card(1)->GetProgress());
  EXPECT_NE(shown.find("{color;ff0000;假}阵营"), std::string::npos) << shown;
  EXPECT_NE(shown.find("白虎斥候"), std::string::npos) << "the first monster's name: " << shown;
  // With no monster to name, the line falls back to dashes.
  row.cmp_boss.clear();
  EXPECT_NE(daily_rewd::ProgressLine(row).find("--"), std::string::npos) << "no monster";
}

TEST_F(DailyRewdWindowsTest, TheCountdownShowsUntilTheRefreshMomentAndThePresentTextAfter) {
  // CdLine needs only the refresh moment and the current time, so a bare row will do.
  CrossLandDailyRewdRow row;
  row.task_info.boss_st = 1000;
  // Zero seconds left still counts as waiting; the text changes only when the moment has passed.
  EXPECT_EQ(daily_rewd::CdLine(row, 1000), "00:00:00后刷新") << "exactly now";
  EXPECT_EQ(daily_rewd::CdLine(row, 1001), "首领已刷新") << "one second later";
  // 1000 - 939 leaves 61 seconds, shown as one minute and one second.
  EXPECT_EQ(daily_rewd::CdLine(row, 939), "00:01:01后刷新");

  // The refresh is two seconds away, short enough to wait for in the test.
  ViewInfo({{0, 0}, {0, 0}, {0, 0}}, "白虎阵营", 2);
  Open<CrossLandDailyRewdInfoView>(ViewName::CrossServerDailyRewdInfoListView);
  ASSERT_TRUE(Row(1));
  EXPECT_NE(Plain(Row(1)->GetProgress()).find("白虎斥候"), std::string::npos);
  engine::RichText* cd = Row(1)->GetCd();
  ASSERT_TRUE(cd);
  EXPECT_NE(Plain(cd).find("后刷新"), std::string::npos);
  // The wait has to outlast the two seconds and also the last second, in which the line still
  // reads 00:00:00, and leave room for a timer tick after it.
  h.Advance(3.5);
  EXPECT_EQ(Plain(cd), "首领已刷新") << "the window's one-second timer redraws the line";
}

TEST_F(DailyRewdWindowsTest, TheTaskRowsButtonWalksToTheMonsterOrTheBountyNpcAndCloses) {
  // Every camp's bounty NPC (320 + camp) stands beside the role.
  const TilePoint at = role().GetLogicPos();
  json npcs = json::array();
  for (int c = 1; c <= 8; ++c) npcs.push_back({{"npcId", 320 + c}, {"sceneId", 1}, {"x", at.x + 2}, {"y", at.y}});
  // The NPC table is replaced for this test only; the fixture's own table goes on supplying the
  // monsters.
  ScopedNamedTable npc_cfg("CrossZongHengDaLuNpcCfg");
  npc_cfg.Set(std::make_shared<const json>(json{{"meirixuanshangNpc", npcs}}));
  ViewInfo({{0, 0}, {1, 1}, {2, 1}});
  const std::size_t asked = ViewAsks();
  auto& list = Open<CrossLandDailyRewdInfoView>(ViewName::CrossServerDailyRewdInfoListView);
  EXPECT_EQ(ViewAsks(), asked + 1);
  // Titles in the order of the three states pushed above: unfinished, claimable and done.
  const char* titles[] = {"前往", "完成", "已完成"};
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(Row(n) && Row(n)->GetButton()) << n;
    EXPECT_EQ(Row(n)->GetButton()->GetTitleText(), titles[n - 1]) << n;
  }
  // Switched on first, so that the check after the click proves the walk has turned it off.
  role().SetIsAutoFight(true);
  ASSERT_TRUE(h.Click(Row(2)->GetButton()));
  EXPECT_FALSE(role().GetIsAutoFight());
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::NpcTask) << "a claimable task goes to the NPC";
  // The NPC belongs to the role's own camp, 320 + 3, while the monsters belong to the target camp.
  EXPECT_EQ(role().GetMoveEndTarget(), 323) << "camp 3's";
  EXPECT_FALSE(list.IsOpen());
  for (int camp : {6, 8}) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, camp);
    // Clears the walk from the click before, so its end type and target cannot pass for the result
    // of this one.
    role().ClearPathInfo();
    Open<CrossLandDailyRewdInfoView>(ViewName::CrossServerDailyRewdInfoListView);
    ASSERT_TRUE(h.Click(Row(2)->GetButton())) << camp;
    EXPECT_EQ(role().GetMoveEndType(), MoveEndType::NpcTask) << camp;
    EXPECT_EQ(role().GetMoveEndTarget(), 320 + camp) << "camp " << camp << "'s";
  }

  // The role is now of camp 8, yet the unfinished task still leads to 3102: the monster depends on
  // the target camp and not on the own one.
  Open<CrossLandDailyRewdInfoView>(ViewName::CrossServerDailyRewdInfoListView);
  ASSERT_TRUE(h.Click(Row(1)->GetButton()));
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::FightByMonsterId);
  EXPECT_EQ(role().GetMoveEndTarget(), 3102);
  EXPECT_FALSE(list.IsOpen());
}

TEST_F(DailyRewdWindowsTest, TheEntryPaneOpensTheTaskList) {
  // Opened as the plain base view, since the test only clicks a node by its name.
  Open<XuiBaseView>(ViewName::CrossSerDailyRewdInfoEntryView);
  ASSERT_TRUE(h.Click("dr_entry_click"));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::CrossServerDailyRewdInfoListView));
}

TEST_F(DailyRewdWindowsTest, TheBossBlocksDrawTheirHealthAgainstTheMonstersMaximum) {
  using B = daily_rewd::BossBlock;
  auto& pane = Open<CrossLandDailyRewdBossInfoView>(ViewName::CrossSerDailyRewdBossInfoView);
  // Without rows there is no monster to measure against, so both blocks read 0 percent and true,
  // even the one sent 500.
  BossHp({0, 500});
  EXPECT_EQ(pane.GetBlocks()[0], (B{0, true})) << "no rows yet";
  EXPECT_EQ(pane.GetBlocks()[1], (B{0, true}));
  // Called directly, to show that the handler itself copes with having no rows.
  pane.OnClickBlock(2);
  EXPECT_FALSE(role().GetIsPathing()) << "a click without rows does nothing";

  ViewInfo({{0, 0}, {0, 0}, {0, 0}});
  // The health is sent again now that there are rows to give each block its maximum.
  BossHp({0, 500});
  EXPECT_EQ(pane.GetBlocks()[0], (B{0, true})) << "the boss at 0";
  // 500 * 100 / 1000 gives 50. The flag is false because the small boss still has health.
  EXPECT_EQ(pane.GetBlocks()[1], (B{50, false})) << "the small boss at 500 of 1000";
  auto* bar = pane.GetNode<engine::LoadingBar>("dr_boss_bar_2");
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->GetPercent(), 50);
  ASSERT_TRUE(pane.GetNode<engine::ImageView>("dr_boss_head_1"));
  // The head turns grey along with the block's flag, here for the boss at 0.
  EXPECT_TRUE(pane.GetNode<engine::ImageView>("dr_boss_head_1")->IsGrey());

  // A copy of the table in use, with each small boss given an id that has no monster record.
  json t = *NamedTables::Get("CrossDailyTaskCfg");
  for (auto& camp : t["campCfg"]) camp["smallBoss"][0]["monsterId"] = 999999;
  table_.Set(std::make_shared<const json>(t));
  // The view info is pushed again so that the rows take up the changed ids.
  ViewInfo({{0, 0}, {0, 0}, {0, 0}});
  const struct {
    std::int64_t hp;
    int percent;
  } cases[] = {{50, 50}, {500, 100}, {-3, 0}};
  // Against a maximum of 100, 50 gives 50 percent, 500 is held at 100, and -3 is held at 0.
  for (const auto& c : cases) {
    BossHp({10, c.hp});
    EXPECT_EQ(pane.GetBlocks()[1].percent, c.percent) << "no record counts 100 HP: " << c.hp;
  }
}

TEST_F(DailyRewdWindowsTest, EveryTargetCampsShippedMonstersNameTheLinesAndSetTheBossBars) {
  // The shipped camp table, with its panes shown in the test scene.
  json t = *table_.Original();
  t["uiSceneIdList"] = {1};
  t["hpSceneIdList"] = {1};
  table_.Set(std::make_shared<const json>(t));
  // The pane and the card window stay open together, so one view info per camp feeds both checks.
  auto& pane = Open<CrossLandDailyRewdBossInfoView>(ViewName::CrossSerDailyRewdBossInfoView);
  auto& view = Open<CrossLandDailyRewdView>(ViewName::CrossServerDailyRewdView);
  // Names stand in task order: the monster of card 1, the small boss of card 2 and the boss of
  // card 3.
  const struct {
    int camp;
    const char* names[3];
  } cases[] = {{1, {"青龙斥候", "青龙统领", "青龙战将"}}, {8, {"饕餮斥候", "饕餮统领", "饕餮战将"}}};
  for (const auto& c : cases) {
    ViewInfo({{0, 0}, {0, 0}, {0, 0}}, "阵营", 30, c.camp);
    ASSERT_EQ(view.GetList()->GetCount(), 3) << c.camp;
    for (int n = 1; n <= 3; ++n) {
      ASSERT_TRUE(Card(n)) << c.camp;
      const std::string shown = Plain(Card(n)->GetProgress());
      EXPECT_NE(shown.find(c.names[n - 1]), std::string::npos) << "camp " << c.camp << " task " << n << ": " << shown;
    }
    // The boss has 2000 HP, the small boss 1000.
    BossHp({500, 500});
    // The same health gives different bars: 500 of 2000 is 25 percent and 500 of 1000 is 50, so
    // swapped blocks would show.
    EXPECT_EQ(pane.GetBlocks()[0].percent, 25) << "boss of camp " << c.camp;
    EXPECT_EQ(pane.GetBlocks()[1].percent, 50) << "small boss of camp " << c.camp;
  }
}

TEST_F(DailyRewdWindowsTest, ABossBlockWalksToItsMonsterExceptFromTheOwnCampsScene) {
  auto& pane = Open<CrossLandDailyRewdBossInfoView>(ViewName::CrossSerDailyRewdBossInfoView);
  ViewInfo({{0, 0}, {0, 0}, {0, 0}});
  BossHp({100, 100});
  UseTable(1);  // the own camp fights in scene 1, where the role stands
  ASSERT_TRUE(h.Click("dr_boss_block_1"));
  // The monster belongs to camp 2, but it stands in scene 1, where the own camp fights too. The
  // scene decides, so the click gives a floating text and no walk.
  EXPECT_FALSE(role().GetIsPathing());
  const auto floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), "己方阵营的无法攻击！");

  // With the own camp moved to scene 301, scene 1 no longer counts as its own and the walk is
  // allowed.
  UseTable(301);
  // The table has changed, so the rows are sent again before the next click.
  ViewInfo({{0, 0}, {0, 0}, {0, 0}});
  ASSERT_TRUE(h.Click("dr_boss_block_2"));
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::FightByMonsterId);
  EXPECT_EQ(role().GetMoveEndTarget(), 3202) << "block 2 is the task before the last";
  (void)pane;
}

TEST_F(DailyRewdWindowsTest, TheRankWindowAsksEachTabsListAndDrawsItsRows) {
  auto& rank = Open<CrossLandDailyRewdRankView>(ViewName::CrossLandDailyRewdRankView);
  auto sent = h.Sent<CSReqGetCrossDailyRewdRank>();
  ASSERT_EQ(sent.size(), 1u);
  // Tab numbers and request types run crosswise: tab 1 asks for type 2 and tab 2 for type 1.
  EXPECT_EQ(sent[0].type(), 2) << "tab 1 is the camps";
  SCCrossDailyRewdRankInfo msg;
  // The answer finds its list by the type, so type 2 must fill the list of tab 1.
  msg.set_type(2);
  auto* e = msg.add_rankarr();
  e->set_name("白虎阵营");
  e->set_score(900);
  h.Push(msg);
  h.Step();
  ASSERT_TRUE(rank.GetRankList(1));
  EXPECT_EQ(rank.GetRankList(1)->GetCount(), 1);
  ASSERT_TRUE(h.Click("dr_rank_tab_2"));
  sent = h.Sent<CSReqGetCrossDailyRewdRank>();
  // The second list is asked for only when its tab is clicked, which makes two requests in all.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].type(), 1);
}

}  // namespace
