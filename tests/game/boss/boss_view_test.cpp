// The boss window and its pages: its layouts and tabs, the two red dots, the blessing bubble
// flag, and the world, hunt, personal and sprite pages against the shipped boss tables.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "boss.pb.h"
#include "config/config_manager.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_view.h"
#include "game/boss/cell/boss_cells.h"
#include "game/boss/page/boss_hosted_pages.h"
#include "game/boss/page/boss_personal_page.h"
#include "game/boss/page/boss_rare_page.h"
#include "game/boss/page/boss_world_page.h"
#include "game/boss/page/sprite_boss_page.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip/equip_data.h"
#include "game/events/boss_event_type.h"
#include "game/events/other_event_type.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/task/task_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "scene.pb.h"
#include "setting.pb.h"
#include "runtime/time_util.h"
#include "game/boss/page/boss_page_util.h"
#include "support/worn_equipment.h"
#include "game/common/base_cell.h"
#include "game/tips/tips_test_support.h"
#include "support/bag_item_msg.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"
#include "support/floated_texts.h"
#include "runtime/script_globals.h"

namespace {

// The fixture drives the running client from both ends: tests push server messages, step frames or
// advance time, tap nodes, then read the window's nodes and the requests it sent. The state lies
// in singletons such as BossData, RoleData and OtherData, so data pushed before Open is what the
// first build of a page sees. Several pages finish their build or pick a row after a delay, so a
// test has to advance past it before it reads them. Plain TEST cases need no window and call the
// pages' static row and key functions directly.
class BossViewTest : public InGameTest {
 protected:
  // Sets the baseline the expected row counts rest on: server day 1, level 60, circle 0. Day 1
  // keeps hunt boss 50003 and sprite floor 3 closed, and circle 0 keeps the third personal boss
  // off its list. A test that needs them raises the day or the circle itself, before opening the
  // window or while the tab is open.
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    h.Push(SCSystemSettings());
    OtherData::Instance->open_server_day = 1;
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
    h.Step();
  }
  // Five steps are enough for the tab's nodes, but not for work a page delays: the hunt pages
  // choose their row 0.4 s after the build, so those tests also advance 0.5 s before reading the
  // selection.
  BossView* Open(int tab) {
    ViewManager::Instance->Open(ViewName::Boss, tab);
    h.Step(5);
    return h.Window<BossView>(ViewName::Boss);
  }
  // Hunt bosses 50001 waiting `wait` seconds, 50002 up with a dig window of `dig` seconds.
  void PushHunt(double wait, double dig) {
    // The server clock is cut to a whole second, so the real wait can be up to a second shorter
    // than asked. At 1000.7 with a wait of 30, the refresh falls at 1030, which is 29.3 s away.
    const auto now = static_cast<std::int64_t>(TimeCtrl::ServerNow());
    SCBossRefreshData msg;
    msg.set_bosstype(1);
    // Each boss gets just one of the two times and the other stays 0. A wait or dig of 0 gives a
    // time that has already come, so that boss counts as up, or its dig window as over.
    auto& a = (*msg.mutable_bossdata())[50001];
    a.set_bossid(50001);
    a.set_refreshtime(now + static_cast<std::int64_t>(wait));
    auto& b = (*msg.mutable_bossdata())[50002];
    b.set_bossid(50002);
    b.set_wabaotime(now + static_cast<std::int64_t>(dig));
    h.Push(msg);
    h.Step();
  }
  // The bag gets its 40 grids before the item arrives. An ASSERT inside a helper ends just the
  // helper, so a failure here is recorded but the calling test runs on.
  void AddToBag(int item_id, std::uint32_t code, int num) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    h.Push(test_support::OneItemToBag(item_id, code, num));
    h.Step(2);
    ASSERT_GE(ItemData::Instance->GetItemNumInBagById(item_id), num);
  }
  std::string TextOf(BossView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : std::string("<none>");
  }
};

TEST_F(BossViewTest, BuildsItsTenLayoutsInOrderAndOpensOnTheWorldTabWithTheTitledTiers) {
  BossView* v = Open(TabIndex::boss_world);
  ASSERT_NE(v, nullptr);
  std::vector<std::pair<std::string, int>> built;
  // Table name and index are copied as pairs in list order, so the single comparison below covers
  // the order of the layouts as well as which ones there are.
  for (const XuiConfigEntry& e : v->config_tab) built.emplace_back(e.table, e.index);
  const std::vector<std::pair<std::string, int>> expected{
      {"common_ui_cfg", 1}, {"boss_ui_cfg", 1}, {"boss_ui_cfg", 2}, {"boss_ui_cfg", 5}, {"common_ui_cfg", 2},
      {"boss_ui_cfg", 3},   {"boss_ui_cfg", 7}, {"boss_ui_cfg", 4}, {"boss_ui_cfg", 6}, {"boss_ui_cfg", 8}};
  EXPECT_EQ(built, expected);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::boss_world);
  auto* world = v->GetPageAs<BossWorldPage>(TabIndex::boss_world);
  ASSERT_NE(world, nullptr);
  h.Advance(0.2);
  ASSERT_NE(world->GetTierList(), nullptr);
  EXPECT_EQ(world->GetTierList()->GetCount(), 2) << "index 3 has no title";
  ASSERT_TRUE(h.Click("boss_tab_boss_personal"));
  h.Step(5);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::boss_personal);
}

// The page objects exist for the window's whole life, so they can be asked for on a tab that does
// not use them. A null list shows that a page was not set up, and a null node that its layout was
// not built.
TEST_F(BossViewTest, ATabWithoutAPageShowsTheCommonLayoutsAndReachesNoPage) {
  BossView* v = Open(TabIndex::boss_wild);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetNode("page1"), nullptr);
  EXPECT_NE(v->GetNode("btn_close_window"), nullptr);
  EXPECT_EQ(v->GetPageAs<BossWorldPage>(TabIndex::boss_world)->GetTierList(), nullptr);
  EXPECT_EQ(v->GetPageAs<BossDropPage>(TabIndex::boss_drop)->GetTopList(), nullptr);
}

TEST_F(BossViewTest, RedDotsFollowOnlyTheSpriteAndSealNamesUntilTheRelease) {
  BossView* v = Open(TabIndex::boss_world);
  ASSERT_NE(v, nullptr);
  // Fires the same event the reminder system uses, with a name and a count, then steps once so the
  // window can react. A count above 0 lights the dot and 0 puts it out.
  auto remind = [this](std::string_view name, int count) {
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(name), count);
    h.Step();
  };
  remind(RemindName::SpriteBoss, 1);
  remind(RemindName::SealBoss, 2);
  EXPECT_TRUE(v->GetTabRemind(TabIndex::boss_sprite));
  EXPECT_TRUE(v->GetTabRemind(TabIndex::boss_seal));
  remind(RemindName::BossPersonal, 0);
  EXPECT_TRUE(v->GetTabRemind(TabIndex::boss_sprite)) << "another name leaves both dots";
  remind(RemindName::SpriteBoss, 0);
  EXPECT_FALSE(v->GetTabRemind(TabIndex::boss_sprite));
  EXPECT_FALSE(v->GetTabRemind(TabIndex::boss_personal));

  // Closing hides the window at once, while its nodes and event bindings last until
  // release_delay_time has run out. The seal dot is still lit here, so seeing it go out proves
  // that the binding is alive after the close.
  ViewManager::Instance->Close(ViewName::Boss);
  h.Step();
  remind(RemindName::SealBoss, 0);
  EXPECT_FALSE(v->GetTabRemind(TabIndex::boss_seal)) << "closed but not released: the dot still moves";
  // The extra second carries the clock past the release. The window object itself outlives it,
  // which is why v can still be asked for its dot afterwards.
  h.Advance(v->release_delay_time + 1);
  remind(RemindName::SealBoss, 3);  // released: nothing is bound
  EXPECT_FALSE(v->GetTabRemind(TabIndex::boss_seal));
}

TEST_F(BossViewTest, ClosingClearsTheBlessingBubbleOnlyOnceTheSpriteTabWasBuilt) {
  GoddessBlessingData* gb = GoddessBlessingData::Instance;
  ASSERT_NE(gb, nullptr);
  // The flag has to start at 1, since both halves of the test compare against it: it stays 1 after
  // a visit to the world tab alone and drops to 0 after the sprite tab was built.
  ASSERT_EQ(gb->is_need_show_qipao, 1);
  Open(TabIndex::boss_world);
  ViewManager::Instance->Close(ViewName::Boss);
  h.Step();
  EXPECT_EQ(gb->is_need_show_qipao, 1);
  BossView* v = Open(TabIndex::boss_sprite);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->GetNode("layout_qipao")->IsVisible()) << "offered while not bought";
  ViewManager::Instance->Close(ViewName::Boss);
  h.Step();
  EXPECT_EQ(gb->is_need_show_qipao, 0);
}

TEST_F(BossViewTest, TheSpritePagesBubbleLinkOpensTheBlessingInPlaceOfTheBossWindow) {
  BossView* v = Open(TabIndex::boss_sprite);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->GetNode("layout_qipao")->IsVisible());
  auto* link = v->GetNode<engine::Text>("go_text");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetString(), "前往祈福");
  EXPECT_TRUE(link->IsUnderline());
  // One tap does two things: it opens the blessing window and closes the boss window. Both are
  // checked, as either could happen without the other.
  ASSERT_TRUE(h.Click(v->GetNode("go_text")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::GoddessBlessingView));
  EXPECT_FALSE(v->IsOpen());
}

// The release empties the pages but keeps the window and page objects, so the same pointer is used
// throughout. The tier list goes from built to null and back to built, which shows that the set-up
// runs again on a second opening.
TEST_F(BossViewTest, ReopeningAfterTheReleaseSetsThePagesUpAgain) {
  BossView* v = Open(TabIndex::boss_world);
  ASSERT_NE(v, nullptr);
  ViewManager::Instance->Close(ViewName::Boss);
  h.Advance(v->release_delay_time + 1);
  EXPECT_EQ(v->GetPageAs<BossWorldPage>(TabIndex::boss_world)->GetTierList(), nullptr);
  Open(TabIndex::boss_world);
  EXPECT_NE(v->GetPageAs<BossWorldPage>(TabIndex::boss_world)->GetTierList(), nullptr);
}

// ---- world page ----

TEST(BossWorldOrder, TheKeyPutsMetTeleportsAndLivingBossesFirst) {
  WorldBossScene s;
  s.configIndex = 3;
  s.bossNum = 0;
  // A smaller key sorts first. The last three digits are configIndex 3, and before them stands
  // 190000000 plus the pair as 2 * 10000 + 70 = 20070, giving 190020070 * 1000 + 3.
  EXPECT_EQ(BossWorldPage::OrderKey(s, true, std::pair{2, 70}), 190020070003);
  // An unmet teleport multiplies the whole key by ten, so the scene falls behind its met twin:
  // 190020070003 becomes 1900200700030.
  EXPECT_EQ(BossWorldPage::OrderKey(s, false, std::pair{2, 70}), 1900200700030);
  s.bossNum = 4;
  // Living bosses lower the base from 190000000 to 90000000, so this scene sorts before the empty
  // one above. Without a pair, 9000000 takes its place, far above 20070, so such a scene follows
  // those that name a pair. The LL matters: the product, 99000000000, does not fit in an int.
  EXPECT_EQ(BossWorldPage::OrderKey(s, true, std::nullopt), (90000000LL + 9000000) * 1000 + 3);
}

// The tier list asks for every tier on each rebuild and remembers the missing ones: a tier
// table that arrives later still shows on the next rebuild.
TEST_F(BossViewTest, TierListShowsATierWhoseTableArrivesAfterAMiss) {
  BossData& data = *BossData::Instance;
  auto names = [&data] {
    std::vector<std::string> out;
    for (const BossBtnRow& r : BossWorldPage::BuildTierRows(data, 1, 0)) out.push_back(r.name);
    return out;
  };
  // The first call meets the tiers without a table and records them as misses. The call after it
  // runs with those misses remembered and has to give the same two rows.
  const std::vector<std::string> shipped = names();
  ASSERT_EQ(shipped.size(), 2u);
  EXPECT_EQ(names(), shipped) << "the remembered misses change nothing";
  // Puts a seventh tier table in place at run time. It needs a title, because a tier without one
  // is not listed, and its row comes last, after the two shipped tiers.
  ConfigManager::Instance->Put("scripts/config/server/config/boss/WorldBoss/WorldBoss7Config",
                               std::make_shared<const nlohmann::json>(
                                   nlohmann::json::parse(R"([{"title": "seventh", "tier": 7, "openday": 1}])")));
  std::vector<std::string> now = names();
  ASSERT_EQ(now.size(), 3u);
  EXPECT_EQ(now.back(), "seventh");
}

TEST_F(BossViewTest, BestMarksGoToTheTwoReachableScenesWithTheMostBosses) {
  BossData* data = BossData::Instance;
  auto scene = [](int tele, int bosses, int index) {
    WorldBossScene s;
    s.teleId = tele;
    s.bossNum = bosses;
    s.configIndex = index;
    return s;
  };
  // The fourth value is the level, 60, and the last one the VIP grade, 0. The last check below
  // changes just the grade.
  const BossWorldPage::RoleNow role{1, 0, 0, 60, 0};
  // 9301 needs level 1 (met), 9303 circle 2 (not met).
  data->SetWorldBossList(7, {scene(9301, 2, 1), scene(9301, 1, 2), scene(9303, 9, 3)});
  // With 2, 1 and 9 bosses, the marks go to the first two scenes. The third has the most bosses,
  // but its teleport is not met, so it is kept in the list, sorted last and left unmarked.
  std::vector<WorldBossScene> rows = BossWorldPage::BuildSceneRows(*data, 7, role);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].configIndex, 1);
  EXPECT_EQ(rows[2].configIndex, 3) << "the unreachable scene goes last though it has the most bosses";
  EXPECT_EQ(rows[0].best + rows[1].best, 2);
  EXPECT_EQ(rows[2].best, 0);

  // Now all three scenes can be reached and there are still just two marks. Counts of 1, 3 and 2
  // leave the scene with configIndex 1 without one.
  data->SetWorldBossList(7, {scene(9301, 1, 1), scene(9301, 3, 2), scene(9301, 2, 3)});
  rows = BossWorldPage::BuildSceneRows(*data, 7, role);
  int marked = 0;
  for (const WorldBossScene& s : rows) {
    marked += s.best;
    if (s.configIndex == 1) {
      EXPECT_EQ(s.best, 0) << "the fewest bosses";
    }
  }
  EXPECT_EQ(marked, 2);

  // Circle or VIP: the VIP grade alone lets the scene in.
  WorldBossScene gated = scene(9301, 1, 1);
  // The pair asks for circle 3 or VIP 2. Circle 0 with VIP 0 meets neither, and the row is dropped
  // altogether, unlike an unmet teleport, which keeps its row at the end. Circle 0 with VIP 2 is
  // let in.
  gated.circleOrVip = std::pair{3, 2};
  data->SetWorldBossList(7, {gated});
  EXPECT_TRUE(BossWorldPage::BuildSceneRows(*data, 7, role).empty());
  EXPECT_EQ(BossWorldPage::BuildSceneRows(*data, 7, BossWorldPage::RoleNow{1, 0, 0, 60, 2}).size(), 1u);
}

TEST_F(BossViewTest, WorldAnswersWithinHalfASecondGiveOneTierRebuildAndNoNewRequest) {
  BossView* v = Open(TabIndex::boss_world);
  ASSERT_NE(v, nullptr);
  auto* world = v->GetPageAs<BossWorldPage>(TabIndex::boss_world);
  // The rebuild and the requests caused by the opening itself have to be over before the two
  // counts are taken, or they would be added to what the answers cause.
  h.Advance(1);
  const int rebuilds = world->RebuildCount();
  const std::size_t asked = h.Sent<CSReqWorldBossInfo>().size();
  // Five answers 0.05 s apart span a quarter of a second, so they fall into one batch. The 0.6 s
  // after the loop outlasts the half second and lets the single rebuild run.
  for (int i = 0; i < 5; ++i) {
    SCWorldBossInfoIss msg;
    msg.set_bosstype(2);
    auto* e = msg.add_bossdata();
    e->set_bossnum(i);
    e->set_sceneid(30);
    h.Push(msg);
    h.Advance(0.05);
  }
  h.Advance(0.6);
  EXPECT_EQ(world->RebuildCount(), rebuilds + 1);
  // An answer must not lead to another request, or page and server would keep answering each other
  // without end.
  EXPECT_EQ(h.Sent<CSReqWorldBossInfo>().size(), asked);
}

TEST_F(BossViewTest, ATiersLivingCountAddsItsScenesUpToTheTopAndRefusesCountsBelowZero) {
  BossView* v = Open(TabIndex::boss_world);
  ASSERT_NE(v, nullptr);
  auto* world = v->GetPageAs<BossWorldPage>(TabIndex::boss_world);
  h.Advance(1);
  ASSERT_NE(world->GetTierList(), nullptr);
  // List items count from 1. The tier number is read from the first row really shown, so the
  // messages below address a tier that has a cell in the list.
  BaseRender* first = world->GetTierList()->GetItemAt(1);
  const auto* first_cell = dynamic_cast<BossBtnCell*>(first);
  ASSERT_TRUE(first_cell && first_cell->Row());
  const int tier = first_cell->Row()->type;
  struct Case {
    std::vector<int> counts;
    int have;
  };
  // Each case gives the scene counts and the sum expected in the tier row. Two INT_MAX stop at
  // INT_MAX instead of wrapping round. A count below zero is taken as 0 and not subtracted, so -1
  // and 5 give 5, not 4.
  for (const Case& c : {Case{{INT_MAX, INT_MAX}, INT_MAX}, Case{{INT_MAX, 1, 0}, INT_MAX}, Case{{3, 4}, 7},
                        Case{{INT_MIN, INT_MIN}, 0}, Case{{-1, 5}, 5}, Case{{INT_MIN, 0}, 0}}) {
    SCWorldBossInfoIss msg;
    msg.set_bosstype(tier);
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
      auto* e = msg.add_bossdata();
      e->set_bossnum(c.counts[i]);
      e->set_sceneid(30);
      e->set_configindex(static_cast<int>(i) + 1);
    }
    h.Push(msg);
    // The list is rebuilt in batches of half a second, so less than this would still show the sum
    // of the case before.
    h.Advance(0.6);
    const BossBtnCell* cell = nullptr;
    // The cell is looked up again by its tier after each answer, because the rebuild may have
    // given that tier another cell. The pointer taken before the loop is not used for this.
    for (BaseRender* r : world->GetTierList()->GetAllItems())
      if (auto* b = dynamic_cast<BossBtnCell*>(r); b && b->Row() && b->Row()->type == tier) cell = b;
    ASSERT_TRUE(cell) << c.have;
    EXPECT_EQ(cell->Row()->haveNum, c.have) << c.counts.front();
    ASSERT_TRUE(cell->GetStamp());
    // The stamp marks a tier with no living boss, so it shows at a sum of exactly 0, which
    // includes sums that were raised to 0 from below.
    EXPECT_EQ(cell->GetStamp()->IsVisible(), c.have == 0) << c.counts.front();
  }
}

TEST_F(BossViewTest, ATierTaskInProgressPointsTheArrowAtRowOnesGoButton) {
  TaskInfo task;
  task.task_id = 42;
  task.task_state = TaskState::NotComplete;
  TaskData::Instance->SetTaskList({task});
  SCWorldBossInfoIss msg;
  msg.set_bosstype(1);
  for (int i = 1; i <= 2; ++i) {
    auto* e = msg.add_bossdata();
    e->mutable_config()->set_teleid(9301);
    e->set_bossnum(i);
    e->set_configindex(i);
    e->set_sceneid(30);
  }
  // The task and the scenes are set before the window opens, so the first build already has a row
  // one and a running task, and the arrow needs no further event.
  h.Push(msg);
  h.Step();
  BossView* v = Open(TabIndex::boss_world);
  ASSERT_NE(v, nullptr);
  GuideTaskWndView* arrow = GuideCtrl::Instance->GetGuideTaskWndView();
  ASSERT_NE(arrow, nullptr);
  h.Advance(0.6);
  ASSERT_TRUE(arrow->IsOpen());
  auto* row =
      dynamic_cast<BossPosCell*>(v->GetPageAs<BossWorldPage>(TabIndex::boss_world)->GetSceneList()->GetItemAt(1));
  ASSERT_TRUE(row && row->GetGuideView());
  // The arrow's frame takes its size from the button it points at and is 4 wider. Comparing the
  // widths shows that the arrow sits on this row's button and not just that it is open.
  EXPECT_DOUBLE_EQ(arrow->GetFrame()->GetContentSize().width, row->GetGuideView()->GetContentSize().width + 4);

  task.task_state = TaskState::Complete;
  TaskData::Instance->SetTaskList({task});
  // Changing the task list is followed by a flush of the tab, so the page weighs the task again.
  // The wait of 0.6 s matches the one before the arrow first showed.
  v->Flush(TabIndex::boss_world);
  h.Advance(0.6);
  EXPECT_FALSE(arrow->IsOpen()) << "a finished task points nowhere";
}

// Scene rows of tier 1: 9301 (one clause, met), 9205 (three clauses, none met) and 105 (no
// clause; its link opens the bag). Each row's go button sends the player on or opens the window,
// and closes the boss window either way.
TEST_F(BossViewTest, WorldSceneRowsShowTheirFirstTwoClausesAndGoByTheirTeleport) {
  SCWorldBossInfoIss msg;
  msg.set_bosstype(1);
  int index = 0;
  for (int tele : {9301, 9205, 105}) {
    auto* e = msg.add_bossdata();
    e->mutable_config()->set_teleid(tele);
    e->set_bossnum(1);
    e->set_configindex(++index);
    e->set_sceneid(30);
  }
  h.Push(msg);
  h.Step();
  // Rows are found by teleport id, because the order key moves unmet scenes to the end and the
  // position says little. A page, list or row that is not there gives null, which the assertions
  // catch.
  auto row_of = [](BossView* v, int tele) -> BossPosCell* {
    auto* page = v ? v->GetPageAs<BossWorldPage>(TabIndex::boss_world) : nullptr;
    if (!page || !page->GetSceneList()) return nullptr;
    for (BaseRender* r : page->GetSceneList()->GetAllItems())
      if (auto* c = dynamic_cast<BossPosCell*>(r); c && c->Row() && c->Row()->teleId == tele) return c;
    return nullptr;
  };
  // A missing text and an invisible one both give "<hidden>", so words left over in a hidden node
  // are not taken for words the player can see.
  auto need = [](BossPosCell* c, const char* name) {
    auto* t = dynamic_cast<engine::RichText*>(c->FindDescendantByName(name));
    return t && t->IsVisible() ? test_support::RichPlain(t) : std::string("<hidden>");
  };
  // The plain text a clause (or the joined line) shows.
  auto plain = [](const std::string& marked) {
    // The expected string passes through the same parser and the same flattening as the shown one,
    // so colour marks drop out on both sides and the words alone are compared.
    auto t = engine::RichText::Create();
    RichTextUtil::ParseRichText(t.get(), marked, boss_ui::kFontSize, COLOR3B::WHITE);
    return test_support::RichPlain(t.get());
  };

  BossView* v = Open(TabIndex::boss_world);
  ASSERT_NE(v, nullptr);
  h.Advance(0.3);
  BossPosCell* one = row_of(v, 9301);
  BossPosCell* three = row_of(v, 9205);
  ASSERT_TRUE(one && three && row_of(v, 105));
  // The expected clauses come from BossData's own teleport check, so the test follows the shipped
  // tables instead of repeating their texts.
  const std::optional<TeleportCheck> c1 = BossData::Instance->CheckWorldBossCanGo(9301, " ");
  const std::optional<TeleportCheck> c3 = BossData::Instance->CheckWorldBossCanGo(9205, " ");
  ASSERT_TRUE(c1 && c3);
  ASSERT_EQ(c1->clauses.size(), 1u);
  ASSERT_EQ(c3->clauses.size(), 3u);
  // One clause goes to needText and leaves the other two nodes hidden. With several clauses it is
  // the other way round: needText hides, and the first two clauses fill needText1 and needText2.
  EXPECT_EQ(need(one, "needText"), plain(c1->joined));
  EXPECT_EQ(need(one, "needText1"), "<hidden>");
  EXPECT_EQ(need(one, "needText2"), "<hidden>");
  EXPECT_EQ(need(three, "needText"), "<hidden>");
  EXPECT_EQ(need(three, "needText1"), plain(c3->clauses[0]));
  EXPECT_EQ(need(three, "needText2"), plain(c3->clauses[1]));
  EXPECT_EQ(need(three, "needText2").find(plain(c3->clauses[2])), std::string::npos) << "the third clause is not shown";

  ASSERT_TRUE(h.Click(one->GetGuideView()));
  h.Step(2);
  // Sent returns what the test has sent so far and is not emptied by reading. That is why the
  // second half below still expects one request: a second one would mean that the bag link had
  // sent something too.
  const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].tele_id(), 9301);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Boss));

  // A link that opens a window opens it and sends nothing.
  v = Open(TabIndex::boss_world);
  h.Advance(0.3);
  // The first tap closed the window, so the row is looked up again in the newly opened one instead
  // of using a pointer from before.
  BossPosCell* link = row_of(v, 105);
  ASSERT_TRUE(link);
  ASSERT_FALSE(ViewManager::Instance->IsOpen(ViewName::Bag));
  ASSERT_TRUE(h.Click(link->GetGuideView()));
  h.Step(2);
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), 1u);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Bag));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Boss));
}

// ---- hunt pages ----

TEST_F(BossViewTest, HuntPageStampsCountsDownDigsAndGoesByTheBossTeleport) {
  PushHunt(30, 20);
  BossView* v = Open(TabIndex::boss_rare);
  ASSERT_NE(v, nullptr);
  h.Advance(0.5);
  auto* page = v->GetPageAs<BossRarePage>(TabIndex::boss_rare);
  ASSERT_NE(page->GetList(), nullptr);
  ASSERT_EQ(page->GetList()->GetGroupCount(), 1) << "50003 opens on day 5";
  // Gives the picture path of a visible stamp, and an empty string when the stamp is hidden or the
  // item is another kind of cell. One comparison thus checks both that the stamp shows and which
  // one it is.
  auto stamp = [](AccordionItemRender* r) {
    auto* cell = dynamic_cast<BossRareBtnCell*>(r);
    return cell && cell->GetStamp()->IsVisible() ? cell->GetStamp()->GetPath() : std::string();
  };
  EXPECT_EQ(stamp(page->GetList()->GetChildItem(1, 1)), "res/xui/common/stamp_44.png") << "waiting: killed";
  EXPECT_EQ(stamp(page->GetList()->GetChildItem(1, 2)), "res/xui/common/stamp_43.png") << "dig window open";
  // The group holds one waiting boss and one that can be dug, so its own stamp has to choose
  // between the two pictures its rows show.
  EXPECT_EQ(stamp(page->GetList()->GetGroupItem(1)), "res/xui/common/stamp_43.png") << "on a group the dig wins";

  // Row 1 (50001) is chosen 0.4 s after the build: countdown, no go button.
  ASSERT_TRUE(page->GetShown());
  EXPECT_EQ(page->GetShown()->config.bossId, 50001);
  EXPECT_FALSE(v->GetNode("goBtn")->IsVisible());
  const std::string suffix = Language::Text("Boss", "BossRemainTimeTip");
  // The text starts with a time that changes from second to second, so just its fixed ending is
  // compared.
  const std::string shown = TextOf(v, "page2_time_text");
  EXPECT_EQ(shown.substr(shown.size() - suffix.size()), suffix);

  ASSERT_TRUE(h.Click("hunt_boss_50002"));
  h.Step();
  EXPECT_TRUE(v->GetNode("wabaoPane")->IsVisible());
  // Tab 1 holds the drops and tab 2 the dig items. An open dig window brings tab 2 to the front by
  // itself, and the tick box changes with it from the reminder to the dig one.
  EXPECT_EQ(page->GetAwardTabbar()->GetCurSelectIndex(), 2);
  EXPECT_EQ(page->GetAwardTabbar()->GetToggleByIndex(2)->GetTitleColor(), (engine::Color3B{0xff, 0xf9, 0x99}));
  EXPECT_EQ(page->GetAwardTabbar()->GetToggleByIndex(1)->GetTitleColor(), (engine::Color3B{0xbd, 0xaa, 0x93}));
  EXPECT_TRUE(v->GetNode("waBaoCheackBoxPane")->IsVisible());
  EXPECT_FALSE(v->GetNode("cheackBoxPane")->IsVisible());
  // The dig box flips its tick and the boss's dig switch, never its reminder switch.
  const int key = page->GetShown()->config.saveIndex;
  const bool revive = SettingCtrl::Instance->GetBossRevive(key).value_or(false);
  // Two presses test both directions, on and off, and leave the setting as it was found. The
  // reminder switch is read each time to show that the two are stored apart.
  for (int press = 1; press <= 2; ++press) {
    const bool was = v->GetNode("waBaoCheackBoxPic")->IsVisible();
    ASSERT_TRUE(h.Click("waBaoCheackBoxPane"));
    EXPECT_EQ(v->GetNode("waBaoCheackBoxPic")->IsVisible(), !was) << press;
    EXPECT_EQ(SettingCtrl::Instance->GetBossWaBao(key).value_or(false), !was) << press;
    EXPECT_EQ(SettingCtrl::Instance->GetBossRevive(key).value_or(false), revive) << press;
  }
  // The window had 20 s; a little under one has passed, and the first tick takes one off.
  EXPECT_GE(page->GetWaBaoCdTime(), 17);
  EXPECT_LE(page->GetWaBaoCdTime(), 18) << "the dig text shows the value after its first tick";
  ASSERT_TRUE(h.Click("wabaoBtn"));
  ASSERT_TRUE(h.Click("goBtn"));
  h.Step();
  // The dig request names the boss by type and index, here 1 and 2, while the go button sends a
  // teleport id. The two taps must give one request of each kind.
  const auto dig = h.Sent<CSReqDigBoss>();
  ASSERT_EQ(dig.size(), 1u);
  EXPECT_EQ(dig[0].type(), 1);
  EXPECT_EQ(dig[0].bossindex(), 2);
  const auto go = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(go.size(), 1u);
  EXPECT_EQ(go[0].tele_id(), 9102) << "teleId, not teleId2";

  // Another 20 s carries the clock past the end set by PushHunt, whatever part of the window had
  // been used, so the ticks have to hide the pane themselves.
  h.Advance(20);
  EXPECT_FALSE(v->GetNode("wabaoPane")->IsVisible()) << "the dig window ended";
}

TEST_F(BossViewTest, AwardCellsShowTheirItemsWithTheBetterPieceArrowAndHideTheRest) {
  auto parent = engine::Node::Create();
  std::vector<engine::RefPtr<BaseCell>> cells = boss_ui::MakeItemCells(parent.get(), {0, 0}, 90, 6, 1, "t_award");
  ASSERT_EQ(cells.size(), 6u);
  auto item = [](int id) {
    ItemDataWrapper w;
    w.item_id = id;
    w.num = 1;
    return w;
  };
  // What is worn decides the arrow, so it is set before the cells are filled. Item 1121 beats 1010
  // and gets the arrow, while 2001 is no equipment and gets none.
  test_support::WearOnly(1010);
  boss_ui::ShowItems(cells, {item(1121), item(2001), item(1121)});
  EXPECT_TRUE(test_support::UpArrowShown(cells[0].get())) << "better than the worn piece";
  EXPECT_FALSE(test_support::UpArrowShown(cells[1].get())) << "not equipment";
  for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(cells[k]->IsVisible()) << k;
  for (std::size_t k = 3; k < 6; ++k) EXPECT_FALSE(cells[k]->IsVisible()) << k;
  EXPECT_EQ(cells[1]->GetItem()->item_id, 2001);
  // Fewer items later: the extra cells hide and drop their arrow.
  boss_ui::ShowItems(cells, {item(2001)});
  // Cell 2 showed 1121 with its arrow in the first call. The shorter list has nothing for it, so a
  // hidden cell that kept its arrow would show it again when next used.
  EXPECT_FALSE(cells[2]->IsVisible());
  EXPECT_FALSE(test_support::UpArrowShown(cells[2].get()));
  test_support::WearOnly(0);
}

// Boss 50001: two entry conditions, no digging, one 1001 as its drop; 50002 digs 1001 and 1002.
TEST_F(BossViewTest, HuntEntryConditionsDropsAndDigCellsFollowTheShownBoss) {
  PushHunt(0, 30);
  BossView* v = Open(TabIndex::boss_rare);
  ASSERT_NE(v, nullptr);
  h.Advance(0.5);
  auto* page = v->GetPageAs<BossRarePage>(TabIndex::boss_rare);
  ASSERT_TRUE(page && page->GetShown());
  ASSERT_EQ(page->GetShown()->config.bossId, 50001);
  // Counts the line breaks in the conditions text and adds one. Two conditions have one break
  // between them, so the result is 2.
  auto lines = [&] {
    int n = 1;
    for (const auto& seg : v->GetNode<engine::RichText>("goNeedlText")->GetElements())
      n += seg.kind == engine::RichSegment::Kind::NewLine ? 1 : 0;
    return n;
  };
  EXPECT_EQ(lines(), 2) << "circle and VIP";
  // The bullet points are nodes of their own and have to follow the number of lines: with two
  // conditions the second point shows and the third does not.
  EXPECT_TRUE(v->GetNode("img_point_2")->IsVisible());
  EXPECT_FALSE(v->GetNode("img_point_3")->IsVisible());
  EXPECT_FALSE(page->GetAwardTabbar()->GetToggleByIndex(2)->IsVisible()) << "no dig tab";
  EXPECT_EQ(page->GetAwardTabbar()->GetCurSelectIndex(), 1);
  // This refers to the page's own vector, not a copy. The same cells are filled again when another
  // boss or tab is chosen, so the later checks through it see the new contents.
  const std::vector<engine::RefPtr<BaseCell>>& cells = page->GetAwardCells();
  ASSERT_GE(cells.size(), 2u);
  ASSERT_TRUE(cells[0]->IsVisible() && cells[0]->GetItem());
  EXPECT_EQ(cells[0]->GetItem()->item_id, 1001);
  EXPECT_FALSE(cells[1]->IsVisible());
  // The server's teleport text replaces the conditions.
  BossData::Instance->SetTeleportMessage(9201, "{wordcolor;ff0000;暂不可前往}");
  GlobalEventSystem::Fire(BossEventType::CommonTeleportText);
  h.Step();
  EXPECT_EQ(test_support::RichPlain(v->GetNode<engine::RichText>("goNeedlText")), "暂不可前往");

  ASSERT_TRUE(h.Click("hunt_boss_50002"));
  h.Step();
  EXPECT_TRUE(page->GetAwardTabbar()->GetToggleByIndex(2)->IsVisible());
  EXPECT_EQ(page->GetAwardTabbar()->GetCurSelectIndex(), 2) << "a dig window open";
  ASSERT_TRUE(cells[0]->GetItem() && cells[1]->GetItem());
  EXPECT_EQ(cells[0]->GetItem()->item_id, 1001);
  EXPECT_EQ(cells[1]->GetItem()->item_id, 1002);
  EXPECT_FALSE(cells[2]->IsVisible());
}

// A boss chosen in the second group stays chosen through the refresh that rebuilds the list in
// place: the group goes with the row, so the rebuild's selection does not fall back to the first
// group's row at the same position.
TEST_F(BossViewTest, AHuntBossChosenInTheSecondGroupStaysChosenThroughARefresh) {
  OtherData::Instance->open_server_day = 5;  // 50003 opens the second group, from circle 1
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  // Pushed after the day and the circle were raised, so the list is built with both groups from
  // the start.
  PushHunt(30, 0);
  BossView* v = Open(TabIndex::boss_rare);
  ASSERT_NE(v, nullptr);
  h.Advance(0.5);
  auto* page = v->GetPageAs<BossRarePage>(TabIndex::boss_rare);
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetGroupCount(), 2);
  ASSERT_TRUE(page->GetShown());
  ASSERT_EQ(page->GetShown()->config.bossId, 50001);
  // The group's header is tapped before its row. Boss 50003 then sits at group 2, position 1, and
  // 50001 at group 1, position 1, so a selection kept by position alone would land on 50001.
  ASSERT_TRUE(h.Click("hunt_group_2"));
  h.Step();
  ASSERT_TRUE(h.Click("hunt_boss_50003"));
  h.Step();
  ASSERT_TRUE(page->GetShown());
  ASSERT_EQ(page->GetShown()->config.bossId, 50003);
  PushHunt(30, 0);  // the refresh answer
  // The rebuilt list makes its choice 0.4 s later. Reading sooner would still find the old
  // selection and prove nothing.
  h.Advance(0.5);
  ASSERT_TRUE(page->GetShown());
  EXPECT_EQ(page->GetShown()->config.bossId, 50003);
  EXPECT_EQ(page->GetSelectGroup(), 2);
  EXPECT_EQ(page->GetSelectPos(), 1);
}

TEST_F(BossViewTest, ARecycledHuntCellShowsEachNewRowsNameWithoutItsDigits) {
  auto entry = std::make_shared<HuntBossEntry>();
  entry->config.bossId = 50001;
  // The flag picks which kind of row the cell stands for: true for a boss row inside a group,
  // false for a group header. Both strip the digits, though their data types differ.
  auto child = engine::MakeRef<BossRareBtnCell>(240, true);
  auto group = engine::MakeRef<BossRareBtnCell>(240, false);
  // The same two cells take these rows one after the other, as they would when recycled. The empty
  // name has to clear the text before it, and the last case repeats the first to show that nothing
  // of the rows between is left. Both digits of a 12 go, not just one.
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {{"火龙1", "火龙"}, {"火龙12", "火龙"}, {"冰蛇3", "冰蛇"}, {"", ""}, {"火龙1", "火龙"}};
  for (const auto& c : cases) {
    child->SetData(HuntBossListRow{c.name, 1, 1, entry});
    EXPECT_EQ(child->GetTitle()->GetString(), c.shown) << c.name;
    HuntGroupRow g;
    g.name = c.name;
    g.index = 1;
    g.child = {entry};
    group->SetData(std::move(g));
    EXPECT_EQ(group->GetTitle()->GetString(), c.shown) << c.name;
  }
}

TEST_F(BossViewTest, ARefreshCountdownAsksAtZeroAndTheGoButtonReturnsATickLater) {
  PushHunt(2, 0);
  BossView* v = Open(TabIndex::boss_rare);
  ASSERT_NE(v, nullptr);
  h.Advance(0.5);  // the row is chosen 0.4 s after the build, under 2 s before the refresh
  auto* page = v->GetPageAs<BossRarePage>(TabIndex::boss_rare);
  ASSERT_TRUE(page->GetShown());
  ASSERT_GT(page->GetCdTime(), 0);
  // Opening the page may itself have asked for refresh times, so the check below compares with
  // this count and not with zero.
  const std::size_t before = h.Sent<CSBossRefreshTimeReq>().size();
  h.Advance(1);
  EXPECT_GE(h.Sent<CSBossRefreshTimeReq>().size(), before + 1) << "the tick reaching 0 asks";
  // Reaching 0 and showing the button are two ticks. The first sends the request and leaves the
  // last text in place, and the second clears the text and brings the button back.
  EXPECT_FALSE(v->GetNode("goBtn")->IsVisible());
  EXPECT_NE(TextOf(v, "page2_time_text"), "") << "the last text shows before the button";
  h.Advance(1);
  EXPECT_TRUE(v->GetNode("goBtn")->IsVisible());
  EXPECT_EQ(TextOf(v, "page2_time_text"), "");
}

// A corpse with one whole second of digging left still shows its dig pane (and its button)
// after the first tick; the tick after that hides it.
TEST_F(BossViewTest, TheLastSecondOfADigWindowKeepsTheDigPaneUntilTheNextTick) {
  // Both times are already over, which gives a full list with no countdown running. The dig window
  // under test is then set by hand.
  PushHunt(0, 0);
  BossView* v = Open(TabIndex::boss_rare);
  ASSERT_NE(v, nullptr);
  h.Advance(0.5);
  auto* page = v->GetPageAs<BossRarePage>(TabIndex::boss_rare);
  AccordionItemRender* row = page->GetList()->GetChildItem(1, 2);
  const HuntBossListRow* r = row ? row->GetDataAs<HuntBossListRow>() : nullptr;
  ASSERT_TRUE(r && r->bossData);
  ASSERT_EQ(r->bossData->config.bossId, 50002);
  // Rounding up and adding one leaves at least 1 s and less than 2 s: at 1000.3 the window ends at
  // 1002, 1.7 s away. Just one whole second is counted, whatever the clock shows.
  const double now = TimeCtrl::ServerNow();
  BossRefreshRecord dig{50002, 0, 0, static_cast<std::int64_t>(std::ceil(now)) + 1, 30};
  BossData::Instance->setBossRefreshTime(1, {{50002, dig}});
  // Showing the boss directly starts the countdown now. Waiting for the delayed selection would
  // use up part of the single second.
  page->ShowBoss(*r->bossData);
  EXPECT_EQ(page->GetWaBaoCdTime(), 0) << "the first tick takes the one second off";
  EXPECT_TRUE(v->GetNode("wabaoPane")->IsVisible());
  // A little over a second is enough for exactly the one tick that has to hide the pane.
  h.Advance(1.1);
  EXPECT_FALSE(v->GetNode("wabaoPane")->IsVisible());
}

TEST_F(BossViewTest, ARememberedHuntBossIsSelectedAndForgottenOnlyByItsOwnPage) {
  PushHunt(0, 0);
  BossData::Instance->SetOpenBossViewByBossId(50011);  // a page-2 boss
  BossView* v = Open(TabIndex::boss_rare);
  ASSERT_NE(v, nullptr);
  h.Advance(0.5);
  // The first hunt page does not list this boss, so it leaves the note alone for the page that
  // does. The note is still there after this page has made its own selection.
  EXPECT_EQ(BossData::Instance->GetOpenBossViewByBossId(), 50011);
  BossData::Instance->SetOpenBossViewByBossId(50002);
  // The window is already open, so the new note is picked up by a flush. Using it sets it back to
  // 0, so a later refresh does not jump to that boss again.
  v->Flush(TabIndex::boss_rare);
  h.Advance(0.5);
  auto* page = v->GetPageAs<BossRarePage>(TabIndex::boss_rare);
  EXPECT_EQ(BossData::Instance->GetOpenBossViewByBossId(), 0);
  EXPECT_EQ(page->GetSelectGroup(), 1);
  EXPECT_EQ(page->GetSelectPos(), 2);
  ASSERT_TRUE(page->GetShown());
  EXPECT_EQ(page->GetShown()->config.bossId, 50002);

  // The reminder box: two clicks restore the first setting.
  ASSERT_TRUE(v->GetNode("cheackBoxPane")->IsVisible() || page->GetAwardTabbar()->GetCurSelectIndex() == 1);
  // The reminder box belongs to tab 1 and is hidden while the dig tab is in front, so that tab is
  // chosen before the box is tapped.
  page->SetAwardTab(1);
  const bool first = SettingCtrl::Instance->GetBossRevive(2).value_or(false);
  ASSERT_TRUE(h.Click("cheackBoxPane"));
  EXPECT_EQ(SettingCtrl::Instance->GetBossRevive(2).value_or(false), !first);
  ASSERT_TRUE(h.Click("cheackBoxPane"));
  EXPECT_EQ(SettingCtrl::Instance->GetBossRevive(2).value_or(false), first);
}

TEST_F(BossViewTest, LuckyAndDigNoticesKeepTheirRecordsAndShowThem) {
  // Joins the text of the notices at the top right into one string, so a search for an item name
  // does not depend on how many there are or how each is cut into coloured pieces.
  auto floated = [] {
    std::string out;
    for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts())
      for (const auto& seg : t->GetElements()) out += seg.text;
    return out;
  };
  ItemConfigPtr sword = ItemData::Config(1001);
  ASSERT_TRUE(sword);
  // The refused type goes first, while no record exists yet. Were it sent after the valid one, the
  // record found would not tell which message had made it.
  SCLuckyRateItem odd;
  odd.set_type(3);
  odd.set_item_id(1001);
  h.Push(odd);
  h.Step();
  EXPECT_FALSE(BossData::Instance->GetLuckyRateInfo()) << "only types 1 and 2 count";
  SCLuckyRateItem lucky;
  lucky.set_type(2);
  lucky.set_item_id(1001);
  h.Push(lucky);
  h.Step();
  ASSERT_TRUE(BossData::Instance->GetLuckyRateInfo());
  EXPECT_EQ(BossData::Instance->GetLuckyRateInfo()->itemId, 1001);
  EXPECT_NE(floated().find(sword->name), std::string::npos) << floated();

  // A dig notice can carry several items, each with its own type, id and count. The count is
  // written behind the name, so 3 of item 1001 show as the name followed by *3.
  SCShowWaBaoItem dig;
  auto* w = dig.add_wabaodata();
  w->set_type(0);
  w->set_id(1001);
  w->set_count(3);
  h.Push(dig);
  h.Step();
  ASSERT_EQ(BossData::Instance->GetBossWaBaoItemData().size(), 1u);
  EXPECT_NE(floated().find(sword->name + "*3"), std::string::npos) << floated();
}

TEST_F(BossViewTest, TheSecondHuntPageListsCataloguePageTwoOnItsOwnNodes) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 3);
  BossView* v = Open(TabIndex::boss_rare2);
  ASSERT_NE(v, nullptr);
  h.Advance(0.5);
  auto* page = v->GetPageAs<BossRarePage2>(TabIndex::boss_rare2);
  ASSERT_NE(page->GetList(), nullptr);
  ASSERT_EQ(page->GetList()->GetGroupCount(), 1);
  ASSERT_TRUE(page->GetShown());
  EXPECT_EQ(page->GetShown()->config.bossId, 50011);
  // This page has its own node names with the prefix page6_. The bare goBtn belongs to the first
  // hunt page, so looking for that name here has to give null.
  EXPECT_TRUE(v->GetNode("page6_goBtn")->IsVisible()) << "no refresh entry: the boss is up";
  EXPECT_EQ(v->GetNode<engine::Text>("page6_goMapText")->GetString(), Language::Text("Boss", "BossPos") + "幽冥古道");
  EXPECT_EQ(v->GetNode("goBtn"), nullptr) << "the first hunt page's layout is not built on this tab";
}

// ---- personal page ----

TEST(BossPersonalRows, TheSelectedRowSkipsCoolDownsAndStopsAtAPrivilege) {
  // A BossData of its own keeps the cool-downs set below out of the singleton that the window
  // tests read.
  BossData data;
  auto row = [](int index, int level, bool priv) {
    PersonalBossRow r;
    r.index = index;
    r.circleLevel = std::pair{0, level};
    if (priv) r.privType = 1;
    return r;
  };
  const std::vector<PersonalBossRow> rows{row(1, 1, false), row(2, 1, false), row(3, 1, true), row(4, 1, false)};
  // The choice is the last row that is ready before the first privileged one. Rows 1 and 2 are
  // ready and row 3 is privileged, so the answer is 2 and row 4 no longer counts.
  EXPECT_EQ(BossPersonalPage::PickRow(rows, data, 60), 2);
  const double now = TimeCtrl::ServerNow();
  // Puts each of the four rows on a cool-down of 60 s from now, under type 1, which is the
  // personal bosses' type.
  for (int i = 1; i <= 4; ++i) data.setCdTimeByTypeAndId(1, i, 60, static_cast<std::int64_t>(now));
  EXPECT_EQ(BossPersonalPage::PickRow(rows, data, 60), 1) << "every row cooling down";

  // Circle 2 and level 70: listed only when both are met; the line names the circle.
  PersonalBossRow high;
  high.circleLevel = std::pair{2, 70};
  // The two numbers after the list are the role's circle and level. Circle 2 with level 69 misses
  // level 70 by one, and with level 70 the row is listed.
  EXPECT_TRUE(BossPersonalPage::ListedRows({high}, 2, 69, 1, 0).empty());
  EXPECT_EQ(BossPersonalPage::ListedRows({high}, 2, 70, 1, 0).size(), 1u);
  PersonalBossRow late;
  late.openday = 3;
  // The row opens on day 3 and the role is asked about on day 2, so it stays off the list although
  // it names no circle or level.
  EXPECT_TRUE(BossPersonalPage::ListedRows({late}, 0, 1, 2, 0).empty());
}

TEST_F(BossViewTest, TheCostLineJoinsTheItemsAndIsGreenWithOneOfEach) {
  PersonalBossRow r;
  ServerConsume a{0, 1001, 1}, b{0, 1002, 3};
  r.consumes = {a, b};
  ItemConfigPtr ca = ItemData::Config(1001), cb = ItemData::Config(1002);
  ASSERT_TRUE(ca && cb);
  // The items follow each other with nothing between them, each as name, star and asked count. The
  // expected line is put together from the item table, so it holds when a name changes there.
  const std::string joined = ca->name + "*1" + cb->name + "*3";
  EXPECT_EQ(BossPersonalPage::CostLine(r),
            FormatText(Language::Text("Boss", "PersonalBossInItText3"), "ff0000", joined))
      << "an empty bag is red";
  AddToBag(1001, 1, 1);
  EXPECT_EQ(BossPersonalPage::CostLine(r),
            FormatText(Language::Text("Boss", "PersonalBossInItText3"), "ff0000", joined))
      << "one of the two items is not enough";
  // The second item gets a code of its own, 2, so that it joins the first in the bag instead of
  // standing for the same entry.
  AddToBag(1002, 2, 1);
  EXPECT_EQ(BossPersonalPage::CostLine(r),
            FormatText(Language::Text("Boss", "PersonalBossInItText3"), "00ff00", joined))
      << "one of each is green, though three of the second are asked";
  PersonalBossRow high;
  high.circleLevel = std::pair{2, 70};
  const std::string level = BossPersonalPage::LevelLine(high, 2, 70);
  EXPECT_NE(level.find("2" + Language::Text("Common", "Zhuan")), std::string::npos) << "the circle is named";
  EXPECT_NE(level.find("00ff00"), std::string::npos) << level;
}

// The go button asks to enter the selected boss's instance; while the boss cools down the
// button hides and the countdown runs, and its end brings the button back without a request.
TEST_F(BossViewTest, PersonalGoButtonEntersTheSelectedBossAndHidesWhileItCoolsDown) {
  // The boss asks for a wooden sword; a better one worn keeps the quick-equip card away.
  ItemDataWrapper worn;
  worn.item_id = 1010;
  worn.num = 1;
  worn.deport_id = 0;
  worn.series = ItemSeries(7, 99);
  EquipData::Instance->SetDataList({worn});
  AddToBag(1001, 1, 1);
  BossView* v = Open(TabIndex::boss_personal);
  ASSERT_NE(v, nullptr);
  auto* page = v->GetPageAs<BossPersonalPage>(TabIndex::boss_personal);
  ASSERT_TRUE(page && page->GetList() && page->GetSelected());
  EXPECT_EQ(page->GetList()->GetCount(), 2) << "the third boss asks for circle 1";
  EXPECT_EQ(page->GetSelected()->bossId, 52001);
  // Kept so that the second entry below can be shown to use another row's index and not the first
  // one again.
  const int index = page->GetSelected()->index;
  // The cost line of the selected boss is green: the bag holds its one item.
  const std::string needs = test_support::RichPlain(v->GetNode<engine::RichText>("page3_goNeedlText"));
  EXPECT_NE(needs.find(ItemData::Config(1001)->name + "*1"), std::string::npos) << needs;
  bool green = false;
  // The plain text has lost its colours, so the coloured pieces are walked to find the one holding
  // the cost. The flag stays false when no piece holds it, so a missing cost fails as well.
  for (const auto& seg : v->GetNode<engine::RichText>("page3_goNeedlText")->GetElements())
    if (seg.text.find("*1") != std::string::npos) green = seg.color == engine::Color3B{0x00, 0xff, 0x00};
  EXPECT_TRUE(green);
  EXPECT_TRUE(v->GetNode("page3_img_point_2")->IsVisible());

  engine::Node* go = v->GetNode("page3_goBtn");
  ASSERT_TRUE(go && go->IsVisible());
  ASSERT_TRUE(h.Click(go));
  h.Step();
  ASSERT_EQ(h.Sent<CSEnterPersonalBossCarbon>().size(), 1u);
  // The request carries the row's index in the table, not the boss id.
  EXPECT_EQ(h.Sent<CSEnterPersonalBossCarbon>().back().boss_pos(), index);
  // A tapped row is entered by its own index.
  ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(2)));
  h.Step();
  ASSERT_TRUE(page->GetSelected());
  EXPECT_EQ(page->GetSelected()->bossId, 52002);
  ASSERT_TRUE(h.Click(go));
  h.Step();
  ASSERT_EQ(h.Sent<CSEnterPersonalBossCarbon>().size(), 2u);
  EXPECT_EQ(h.Sent<CSEnterPersonalBossCarbon>().back().boss_pos(), page->GetSelected()->index);
  EXPECT_NE(page->GetSelected()->index, index);

  // Two seconds of cool-down: two texts, then an empty one and the button again.
  const int cooling = page->GetSelected()->index;
  // Opening the page may have asked for the personal data already, so the end of the cool-down is
  // checked against this count.
  const std::size_t asks = h.Sent<CSReqPersonalBossData>().size();
  BossData::Instance->setCdTimeByTypeAndId(1, cooling, 2, static_cast<std::int64_t>(std::floor(TimeCtrl::ServerNow())));
  // The first event has the right index but type 2, the second has type 1 but an index that no row
  // uses. Both have to be ignored, although the cool-down is already stored by then.
  GlobalEventSystem::Fire(BossEventType::BossCdTimeChange, 2, cooling);
  GlobalEventSystem::Fire(BossEventType::BossCdTimeChange, 1, cooling + 100);
  EXPECT_TRUE(go->IsVisible()) << "another type or another boss leaves the page alone";
  GlobalEventSystem::Fire(BossEventType::BossCdTimeChange, 1, cooling);
  // Read without a step in between: the page answers the event at once, so the first text and the
  // hidden button are already there.
  std::vector<std::string> texts{TextOf(v, "page3_time_text")};
  EXPECT_FALSE(go->IsVisible());
  EXPECT_FALSE(h.Click(go)) << "a hidden button takes no tap";
  h.Advance(1);
  texts.push_back(TextOf(v, "page3_time_text"));
  EXPECT_FALSE(go->IsVisible());
  h.Advance(1);
  texts.push_back(TextOf(v, "page3_time_text"));
  EXPECT_TRUE(go->IsVisible());
  ASSERT_EQ(texts.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(texts[static_cast<std::size_t>(i)].find(Language::Text("Boss", "BossRemainTimeTip")), std::string::npos)
        << i << ": " << texts[static_cast<std::size_t>(i)];
  }
  EXPECT_NE(texts[0], texts[1]) << "the count goes down";
  EXPECT_EQ(texts[2], "");
  // Still the two entries from before the cool-down, so the tap on the hidden button sent nothing.
  EXPECT_EQ(h.Sent<CSEnterPersonalBossCarbon>().size(), 2u);
  EXPECT_EQ(h.Sent<CSReqPersonalBossData>().size(), asks) << "reaching zero asks for nothing";
}

// A level or circle change refreshes the open personal tab: the list follows the role and the
// computed row is selected again; any other attribute leaves the tab as it is.
TEST_F(BossViewTest, ALevelOrCircleChangeRefreshesThePersonalTabAndOtherAttributesDoNot) {
  BossView* v = Open(TabIndex::boss_personal);
  ASSERT_NE(v, nullptr);
  auto* page = v->GetPageAs<BossPersonalPage>(TabIndex::boss_personal);
  ASSERT_TRUE(page && page->GetList() && page->GetSelected());
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  const int picked = page->GetSelected()->bossId;
  // A row other than the computed one is chosen by hand. A refresh goes back to the computed row,
  // so the selection tells whether one took place.
  ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(2)));
  h.Step();
  const int tapped = page->GetSelected()->bossId;
  ASSERT_NE(tapped, picked);

  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 3);
  h.Step(2);
  EXPECT_EQ(page->GetSelected()->bossId, tapped) << "another attribute flushes nothing";

  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  h.Step(2);
  EXPECT_EQ(page->GetList()->GetCount(), 3) << "the third boss asks for circle 1";
  EXPECT_NE(page->GetSelected()->bossId, tapped) << "the refresh selects the computed row";

  // A level of 61 adds no row, so the count could not show the refresh. Choosing the third row
  // first makes it visible as a change of selection.
  ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(3)));
  h.Step();
  const int third = page->GetSelected()->bossId;
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 61);
  h.Step(2);
  EXPECT_NE(page->GetSelected()->bossId, third) << "a level change refreshes the tab too";
}

// ---- sprite page ----

TEST_F(BossViewTest, SpritePagePricesBuysAndWarnsWithAFiveSecondConfirm) {
  SCSpriteBossInfoIss info;
  info.mutable_sprite_boss_info()->set_bought_cnt(1);
  info.mutable_sprite_boss_info()->set_rest_cnt(0);
  info.mutable_sprite_boss_info()->set_rest_max_cnt(5);
  h.Push(info);
  h.Step();
  BossView* v = Open(TabIndex::boss_sprite);
  ASSERT_NE(v, nullptr);
  auto* page = v->GetPageAs<SpriteBossPage>(TabIndex::boss_sprite);
  EXPECT_EQ(TextOf(v, "txt_enter_cnt5"), "0/5");
  EXPECT_TRUE(v->GetNode<engine::Button>("goBtn5")->IsEnabled()) << "one purchase left";
  ASSERT_TRUE(page->GetFloor());
  // With no entries left, go asks about buying one instead of entering. That question can be
  // confirmed at once, so its countdown is 0, unlike the justice warning further down.
  page->OnClickGo();
  h.Step(3);
  ASSERT_NE(page->GetAlert(), nullptr);
  EXPECT_EQ(page->GetAlert()->GetCertainLeft(), 0);
  // One purchase made: 50 + 20 * 1 = 70. After the second the price becomes 50 + 20 * 2 = 90,
  // although no purchase is left for the day.
  EXPECT_EQ(BossData::Instance->GetSpriteBossBuyCntCost(), 70);

  info.mutable_sprite_boss_info()->set_bought_cnt(2);
  info.mutable_sprite_boss_info()->set_rest_cnt(2);
  h.Push(info);
  h.Step();
  EXPECT_EQ(BossData::Instance->GetSpriteBossBuyCntCost(), 90);
  EXPECT_FALSE(BossData::Instance->IsSpriteBossHaveBuyCnt());
  // The page uses its alert for both questions, so the first is closed before the warning is asked
  // for.
  page->GetAlert()->Close();
  h.Step();
  // Floor 2 asks for 100 justice the role lacks: the warning waits five seconds.
  v->Flush(TabIndex::boss_sprite, "selec_idx", nlohmann::json::array({2}));
  h.Step(2);
  ASSERT_EQ(page->GetFloor()->idx, 2);
  page->OnClickGo();
  h.Step(3);
  EXPECT_EQ(page->GetAlert()->GetCertainLeft(), 5);
  // Two whole seconds have gone by after 2.5 s, so the five have become 3.
  h.Advance(2.5);
  EXPECT_EQ(page->GetAlert()->GetCertainLeft(), 3) << "counted on the client clock";
  EXPECT_TRUE(h.Sent<CSSpriteBossEnterReq>().empty());

  // A floor not listed keeps the selection.
  v->Flush(TabIndex::boss_sprite, "selec_idx", nlohmann::json::array({7}));
  h.Step(2);
  EXPECT_EQ(page->GetFloor()->idx, 2);
}

// The shipped floors: 1 without a justice minimum, 2 asking 100; five entries, two purchases a
// day at 50 plus 20 for each one bought.
TEST_F(BossViewTest, SpriteGoAndBuyButtonsSendTheFloorAndThePurchase) {
  auto entries = [this](int rest, int bought) {
    SCSpriteBossInfoIss info;
    info.mutable_sprite_boss_info()->set_bought_cnt(bought);
    info.mutable_sprite_boss_info()->set_rest_cnt(rest);
    info.mutable_sprite_boss_info()->set_rest_max_cnt(5);
    h.Push(info);
    h.Step();
  };
  entries(3, 0);
  BossView* v = Open(TabIndex::boss_sprite);
  ASSERT_NE(v, nullptr);
  auto* page = v->GetPageAs<SpriteBossPage>(TabIndex::boss_sprite);
  ASSERT_TRUE(page && page->GetFloor());
  // Collects the types of the operation requests sent so far. Opening the tab may have sent some,
  // so later checks compare with the list taken here and not with an empty one.
  auto opers = [this] {
    std::vector<int> out;
    for (const CSSpriteBossOperReq& r : h.Sent<CSSpriteBossOperReq>()) out.push_back(r.type());
    return out;
  };
  const std::vector<int> opers_before = opers();

  // Floor 1: entered at once with its number.
  ASSERT_TRUE(h.Click("goBtn5"));
  h.Step();
  ASSERT_EQ(h.Sent<CSSpriteBossEnterReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSSpriteBossEnterReq>().back().idx(), 1);
  // Floor 2 lacks justice: only the warning's OK sends it.
  v->Flush(TabIndex::boss_sprite, "selec_idx", nlohmann::json::array({2}));
  h.Step(2);
  ASSERT_TRUE(h.Click("goBtn5"));
  h.Step();
  ASSERT_TRUE(page->GetAlert() && page->GetAlert()->IsOpen());
  EXPECT_EQ(page->GetAlert()->GetLableString(), Language::Text("Boss", "SpriteBossEnterTip"));
  EXPECT_EQ(h.Sent<CSSpriteBossEnterReq>().size(), 1u);
  // Waits until the five seconds are over before OK is pressed, since the warning does not take an
  // answer sooner.
  h.Advance(5.5);
  page->GetAlert()->OnClickOk();
  h.Step();
  ASSERT_EQ(h.Sent<CSSpriteBossEnterReq>().size(), 2u);
  EXPECT_EQ(h.Sent<CSSpriteBossEnterReq>().back().idx(), 2);

  // No entries left, one purchase bought: go and buy both ask at 70, their OK buys one entry.
  entries(0, 1);
  // The tip is the position in the BuyTip texts: the go button asks with the second and the buy
  // button with the first, at the same price.
  struct Ask {
    const char* button;
    int tip;
  } asks[] = {{"goBtn5", 2}, {"btn_add_enter_cnt_5", 1}};
  std::vector<int> want = opers_before;
  for (const Ask& a : asks) {
    SCOPED_TRACE(a.button);
    ASSERT_TRUE(h.Click(a.button));
    h.Step();
    ASSERT_TRUE(page->GetAlert()->IsOpen());
    // The price stays at 70 in both rounds. The first OK sends a purchase, but no answer is
    // pushed, so the client still counts one bought.
    EXPECT_EQ(page->GetAlert()->GetLableString(), FormatText(*Language::Get("Boss", "BuyTip", a.tip), 70));
    EXPECT_EQ(opers(), want) << "nothing before the OK";
    page->GetAlert()->OnClickOk();
    h.Step();
    // A purchase is an operation request of type 1, and each OK has to add exactly one to the
    // list.
    want.push_back(1);
    EXPECT_EQ(opers(), want);
  }
  // Both purchases made: the buy button tells so at the top right, the go button is disabled.
  entries(0, 2);
  ASSERT_TRUE(h.Click("btn_add_enter_cnt_5"));
  h.Step();
  EXPECT_EQ(opers(), want);
  std::vector<std::string> tops;
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts()) tops.push_back(test_support::RichPlain(t));
  ASSERT_FALSE(tops.empty());
  EXPECT_EQ(tops.back(), "今日购买次数已用完");
  EXPECT_FALSE(v->GetNode<engine::Button>("goBtn5")->IsEnabled());
}

TEST_F(BossViewTest, SpriteReliveSwitchAndCountdownFollowTheSelectedFloor) {
  BossView* v = Open(TabIndex::boss_sprite);
  ASSERT_NE(v, nullptr);
  auto* page = v->GetPageAs<SpriteBossPage>(TabIndex::boss_sprite);
  ASSERT_TRUE(page && page->GetFloor());
  engine::Node* tick = v->GetNode("cheackBoxPic5");
  ASSERT_TRUE(tick);
  const bool first = SettingCtrl::Instance->GetSpriteBossRevive(1).value_or(false);
  const bool other = SettingCtrl::Instance->GetSpriteBossRevive(2).value_or(false);
  EXPECT_EQ(tick->IsVisible(), first);
  // Goes to the other state and back. Each press has to move the tick and floor 1's stored switch
  // together and leave floor 2's switch as it was.
  for (bool on : {!first, first}) {
    ASSERT_TRUE(h.Click("cheackBoxPane5"));
    h.Step();
    EXPECT_EQ(tick->IsVisible(), on);
    EXPECT_EQ(SettingCtrl::Instance->GetSpriteBossRevive(1).value_or(false), on);
    EXPECT_EQ(SettingCtrl::Instance->GetSpriteBossRevive(2).value_or(false), other) << "only the shown floor's";
  }
  // A third press leaves the switch different from where it started. The boss message below
  // selects the floor again, and a tick rebuilt from an old value would then be seen.
  ASSERT_TRUE(h.Click("cheackBoxPane5"));
  h.Step();

  // Floor 1's boss relives in 3 s: the row's state picture and the countdown show, go hides.
  SCBossRemainTime remain;
  auto* r = remain.add_boss_remian_time_t();
  r->set_boss_id(51001);
  r->set_remain_time(3);  // seconds left
  h.Push(remain);
  h.Step(2);
  ASSERT_EQ(page->GetFloor()->idx, 1);
  EXPECT_EQ(tick->IsVisible(), !first) << "the stored switch shows again at the reselection";
  engine::Node* go = v->GetNode("goBtn5");
  EXPECT_FALSE(go->IsVisible());
  EXPECT_NE(TextOf(v, "page5_time_text"), "");
  EXPECT_NE(TextOf(v, "page5_time_text").find("后刷新"), std::string::npos) << TextOf(v, "page5_time_text");
  auto* row = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(row && row->FindDescendantByName("statePic"));
  EXPECT_TRUE(row->FindDescendantByName("statePic")->IsVisible());
  // Taken after the message was handled, so the check counts just what the countdown itself sends.
  // Reaching 0 gives one request, and the next tick shows the button without sending a second.
  const std::size_t asked = h.Sent<CSReqBossRefreshTime>().size();
  h.Advance(3.2);
  EXPECT_EQ(h.Sent<CSReqBossRefreshTime>().size(), asked + 1) << "one ask when the count reaches 0";
  h.Advance(1.1);
  EXPECT_EQ(h.Sent<CSReqBossRefreshTime>().size(), asked + 1);
  EXPECT_TRUE(go->IsVisible()) << "go is back at the next tick";
  EXPECT_EQ(TextOf(v, "page5_time_text"), "");
}

TEST_F(BossViewTest, SpriteRowsShowALaterFloorRaisedWithItsOpeningDay) {
  BossView* v = Open(TabIndex::boss_sprite);
  ASSERT_NE(v, nullptr);
  auto* page = v->GetPageAs<SpriteBossPage>(TabIndex::boss_sprite);
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 3) << "floors 1 and 2 and the preview of floor 3 (day 5)";
  auto name_y = [&](int i) { return page->GetList()->GetItemAt(i)->FindDescendantByName("bossName")->GetPosition().y; };
  auto tip = [&](int i) {
    auto* t = dynamic_cast<engine::Text*>(page->GetList()->GetItemAt(i)->FindDescendantByName("openTip"));
    return t ? t->GetString() : std::string("<none>");
  };
  EXPECT_EQ(tip(1), "");
  EXPECT_EQ(tip(3), "开服第5天开启");
  // The height is compared with that of row 1, so the check holds wherever the name stands in the
  // cell. The row with an opening tip has its name 10 higher.
  EXPECT_DOUBLE_EQ(name_y(3) - name_y(1), 10);
  auto* name = dynamic_cast<engine::Text*>(page->GetList()->GetItemAt(3)->FindDescendantByName("bossName"));
  EXPECT_EQ(name->GetString(), "灵兽三层");
  EXPECT_FALSE(page->GetList()->GetItemAt(1)->FindDescendantByName("statePic")->IsVisible()) << "no relive entry";
}

// The right pane's floor texts: the boss title by its tier, the minimums green only when both are
// met, the kill bonus only for a floor that names one, and the restore time on the client clock.
TEST_F(BossViewTest, SpriteFloorTextsShowTitleMinimumsBonusAndTheClientClockRestoreTime) {
  SCSpriteBossInfoIss info;
  info.mutable_sprite_boss_info()->set_rest_cnt(1);
  info.mutable_sprite_boss_info()->set_rest_max_cnt(5);
  info.mutable_sprite_boss_info()->set_real_cd(30);
  h.Push(info);
  h.Step();
  BossView* v = Open(TabIndex::boss_sprite);
  ASSERT_NE(v, nullptr);
  auto* page = v->GetPageAs<SpriteBossPage>(TabIndex::boss_sprite);
  ASSERT_TRUE(page && page->GetFloor());
  ASSERT_EQ(page->GetFloor()->idx, 1);
  // A node that does not exist gives a colour that neither expectation uses, so the check fails
  // instead of passing by chance.
  auto colour = [v](const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetTextColor() : engine::Color3B{1, 2, 3};
  };
  // The clock runs while the window opens, so one second may already be gone from the 30. Either
  // value is right.
  const std::string restore = TextOf(v, "txt_page5_time_2");
  const std::string tip = Language::Text("Boss", "AddCntTip");
  EXPECT_TRUE(restore == FormatText(tip, TimeUtil::FormatSecond(30)) ||
              restore == FormatText(tip, TimeUtil::FormatSecond(29)))
      << restore;
  EXPECT_EQ(TextOf(v, "txt_boss5_title"), "修罗BOSS") << "tier 3 of the client title table";
  EXPECT_EQ(TextOf(v, "txt_lev_cod5"), FormatText(Language::Text("Boss", "SpriteBossEnterCond"), 0, 1));
  EXPECT_EQ(colour("txt_lev_cod5"), boss_ui::C3(COLOR3B::GREEN));
  EXPECT_EQ(TextOf(v, "zhugongmessage"), "") << "floor 1 names no bonus";

  v->Flush(TabIndex::boss_sprite, "selec_idx", nlohmann::json::array({2}));
  h.Step(2);
  EXPECT_EQ(TextOf(v, "zhugongmessage"), FormatText(Language::Text("Boss", "MaoXianBossText"), "灵气"));
  // Floor 3 can be selected although it opens on day 5, because it stands in the list as a
  // preview. A number that is not listed would leave the selection as it was.
  v->Flush(TabIndex::boss_sprite, "selec_idx", nlohmann::json::array({3}));
  h.Step(2);
  ASSERT_EQ(page->GetFloor()->idx, 3);
  EXPECT_EQ(TextOf(v, "txt_lev_cod5"), FormatText(Language::Text("Boss", "SpriteBossEnterCond"), 1, 1));
  EXPECT_EQ(colour("txt_lev_cod5"), boss_ui::C3(COLOR3B::RED)) << "the level is met, the circle is not";

  // A record without a pending restore empties the text.
  info.mutable_sprite_boss_info()->clear_real_cd();
  h.Push(info);
  h.Advance(1.1);
  EXPECT_EQ(TextOf(v, "txt_page5_time_2"), "");
}

// Floor 1 listing the ways of item type 23: the boss window and an activity are refused.
TEST_F(BossViewTest, SpriteWayLinksOnACrossServerShowTheErrorTextAfterClosing) {
  ScopedNamedTable table("AnimaBossConfig");
  // The shipped table is copied, changed and put in place of the original for this test. Floor 1
  // is the first entry of the array, at index 0.
  auto doc = std::make_shared<nlohmann::json>(*NamedTables::Get("AnimaBossConfig"));
  (*doc)["floors"][0]["itemWayTipsType"] = 23;
  table.Set(doc);
  // The general shop window is not built: a stand-in under its name takes the opening.
  ViewPtr<tips_test::RecordingWindow> shop = MakeView<tips_test::RecordingWindow>(ViewName::Shop);
  // Set before the window opens and left on for the three cases. It is a global that outlives the
  // window, so it is switched off again at the end for the tests that follow.
  Globals().IS_ON_CROSSSERVER = true;
  struct Case {
    const char* way;
    bool shop;
  } cases[] = {{"血符商店兑换", true}, {"击杀首领", false}, {"日常活动", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    // The shop window records each opening and flush, and the same one serves all three cases.
    // What the case before left behind is cleared first.
    shop->opened.clear();
    shop->flushes.clear();
    BossView* v = Open(TabIndex::boss_sprite);
    ASSERT_NE(v, nullptr);
    auto* page = v->GetPageAs<SpriteBossPage>(TabIndex::boss_sprite);
    ASSERT_TRUE(page && page->GetWayList());
    engine::Node* link = nullptr;
    for (BaseRender* cell : page->GetWayList()->GetAllItems()) {
      auto* desc = cell ? dynamic_cast<engine::Text*>(cell->FindDescendantByName("desc_label")) : nullptr;
      // The links look alike, so the right one is found through the description beside it in the
      // same cell.
      if (desc && desc->GetString() == c.way) link = cell->FindDescendantByName("link_txt");
    }
    ASSERT_TRUE(link);
    // Error texts from an earlier case may still be floating, so each case checks how many were
    // added and not how many there are.
    const std::size_t errors = test_support::FloatedErrorTexts().size();
    ASSERT_TRUE(h.Click(link));
    h.Step(3);
    EXPECT_FALSE(v->IsOpen()) << "the boss window closes first";
    const auto texts = test_support::FloatedErrorTexts();
    if (c.shop) {
      // The shop way is allowed on a cross server: it opens the shop on tab 3 and passes the item
      // to buy, 1023, in a flush. The other two ways open nothing and add one error text each.
      EXPECT_EQ(shop->opened, std::vector<int>{3});
      ASSERT_EQ(shop->flushes.size(), 1u);
      EXPECT_EQ(shop->flushes[0].second, (nlohmann::json{{"all", {{"buy_id", 1023}}}}));
      EXPECT_EQ(texts.size(), errors);
    } else {
      EXPECT_TRUE(shop->opened.empty());
      ASSERT_EQ(texts.size(), errors + 1);
      EXPECT_EQ(texts.back(), "跨服中无法进行此操作");
    }
    // Closes the shop so that the next case starts with none open and its recording shows just its
    // own link.
    ViewManager::Instance->Close(ViewName::Shop);
    h.Step(2);
  }
  Globals().IS_ON_CROSSSERVER = false;
}

}  // namespace
