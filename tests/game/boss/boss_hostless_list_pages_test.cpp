// The alive-boss, wild, equipment and challenge pages, each on a host of its own layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autopilot.h"
#include "boss.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_alive_pages.h"
#include "game/boss/page/boss_challenge_page.h"
#include "game/boss/page/boss_equipment_page.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"
#include "support/boss_page_host.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"

namespace {

// Gives null both when the path has no node and when the node is of another widget type.
template <class T>
T* Find(const std::string& path) {
  return dynamic_cast<T*>(Autopilot::FindNode(path));
}

// A missing node counts as not shown, so a false answer covers both hidden and absent.
bool Shown(const std::string& path) {
  const engine::Node* n = Autopilot::FindNode(path);
  return n && n->IsVisible();
}

bool Enabled(const std::string& path) {
  const auto* b = Find<engine::Button>(path);
  return b && b->IsEnabled();
}

std::string TextOf(const std::string& path) {
  const auto* t = Find<engine::Text>(path);
  return t ? t->GetString() : std::string("<none>");
}

class BossListPagesTest : public InGameTest {
 protected:
  // Each call sends the complete list of living bosses as pairs of scene and boss id. An empty
  // call therefore clears the list.
  void PushAlive(std::initializer_list<std::pair<int, int>> alive) {
    SCAllCankillBoosInfo msg;
    for (const auto& [scene, boss] : alive) {
      auto* r = msg.add_can_kill_boss();
      r->set_scene_id(scene);
      r->set_boss_id(boss);
    }
    h.Push(msg);
    h.Step();
  }
  void Refresh() {
    host->Flush();
    h.Step(2);
  }
  void TearDown() override {
    // The hosted page goes first, while the game it reads from is still up; the base class takes
    // that down next.
    host.reset();
    InGameTest::TearDown();
  }
  ViewPtr<PageHostView> host;
};

TEST_F(BossListPagesTest, HomePageShowsAButtonPerGroupBossAndLooksRewardsUpByTheFirstBoss) {
  // Only the second boss of the home group is alive.
  PushAlive({{30, 50003}});
  host = HostBossPage<BossCankillPage>(11);
  h.Step(2);
  Refresh();
  auto* page = host->PageAs<BossCankillPage>();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetList(), nullptr);
  ASSERT_EQ(page->GetList()->GetCount(), 1);
  EXPECT_EQ(TextOf("txt_boss_name"), "首领之家");
  EXPECT_TRUE(Shown("btn_map_1"));
  EXPECT_TRUE(Shown("btn_map_2"));
  EXPECT_FALSE(Shown("btn_map_3"));
  // The buttons follow the bosses of the group, not the living ones. 50001 is dead, so its button
  // is visible but disabled; 50003 is alive and enabled; there is no third boss, so the third
  // button stays hidden.
  EXPECT_FALSE(Enabled("btn_map_1"));
  EXPECT_TRUE(Enabled("btn_map_2"));
  // Stored under the alive 50003, looked up with the first boss 50001: no cell shows.
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(Shown("alive_reward_" + std::to_string(k))) << k;
  // The first boss is a buff holder: the panel shows its group.
  EXPECT_TRUE(Shown("layout_buff"));
  EXPECT_EQ(TextOf("txt_buff_group"), "战神");
  EXPECT_EQ(TextOf("txt_refresh"), Language::Text("Boss", "JianGe") + " " + TimeUtil::FormatSecond2Str(1800, 2));

  ASSERT_TRUE(h.Click("btn_map_2"));
  const auto sent = h.Sent<CSTransmitBossScene>();
  ASSERT_EQ(sent.size(), 1u);
  // The click sends the boss behind that button, not the first boss of the group.
  EXPECT_EQ(sent[0].boss_id(), 50003);
  EXPECT_EQ(sent[0].bool_pay(), 0);
}

// The tower page has one map button: the group's bosses write their scene and state to it in
// order, so the last boss decides both; a click goes to the group's first boss.
TEST_F(BossListPagesTest, TheTowerPagesOneButtonShowsTheLastBossAndGoesToTheFirst) {
  ScopedNamedTable panel("AliveBossPanelConfig");
  panel.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"([{"groupName": "锁妖塔首领",
      "groupDropsShow": [{"type": 0, "id": 2427, "count": 2, "bind": 1, "job": 0}],
      "groupBoss": [{"sceneId": 30, "bossId": 50001, "teleId": 9107, "showtype": 2},
                    {"sceneId": 31, "bossId": 50002, "teleId": 9107, "showtype": 2}]}])")));
  // If both scenes had the same name, the title check below could not tell which boss wrote last.
  ASSERT_NE(boss_ui::SceneName(30), boss_ui::SceneName(31));
  PushAlive({{31, 50002}});  // only the second boss is up
  host = HostBossPage<BossSuoYaoTaPage>(11);
  h.Step(2);
  Refresh();
  auto* page = host->PageAs<BossSuoYaoTaPage>();
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 1);
  auto* button = Find<engine::Button>("btn_map_1");
  ASSERT_NE(button, nullptr);
  // Boss 50001 writes scene 30 and a disabled state, then 50002 overwrites both with scene 31 and
  // enabled. The click still sends 50001, although that boss is not up.
  EXPECT_EQ(button->GetTitleText(), boss_ui::SceneName(31));
  EXPECT_TRUE(button->IsEnabled());
  ASSERT_TRUE(h.Click("btn_map_1"));
  const auto sent = h.Sent<CSTransmitBossScene>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].boss_id(), 50001);
}

TEST_F(BossListPagesTest, TheHoldersNameIsEscapedInTheBuffPanel) {
  SCReturnBossRankingInfo r;
  auto* e = r.add_boss_ranking_list();
  e->set_boss_id(50001);
  // The name closes a brace and opens what looks like a rich-text tag. Unescaped, it could be
  // parsed as markup; the check below wants it back letter for letter as plain text.
  e->set_role_name("x}{flyact;ff0000;领奖;99}");
  h.Push(r);
  h.Step();
  PushAlive({{30, 50001}});
  host = HostBossPage<BossCankillPage>(11);
  h.Step(2);
  Refresh();
  const std::string holder = test_support::RichPlain(Find<engine::RichText>("rich_buff_holder"));
  EXPECT_NE(holder.find("x}{flyact;ff0000;领奖;99}"), std::string::npos) << holder;
}

TEST_F(BossListPagesTest, AnEmptyListShowsTheNoBossImagesAndALaterListTheButtonAgain) {
  PushAlive({{30, 50001}});
  host = HostBossPage<BossAllServerPage>(11);
  h.Step(2);
  Refresh();
  auto* page = host->PageAs<BossAllServerPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Shown("btn_map_1"));
  EXPECT_FALSE(Shown("btn_map_2"));
  EXPECT_TRUE(Enabled("btn_map_1"));
  EXPECT_TRUE(Shown("alive_reward_1"));
  EXPECT_FALSE(Shown("img_no_boss_1"));

  // An empty list has to clear everything the earlier boss left on the page: button, reward cells,
  // level image and name. The list after it has to bring them back and hide the no-boss image
  // again.
  PushAlive({});
  Refresh();
  EXPECT_EQ(page->GetList()->GetCount(), 0);
  EXPECT_TRUE(Shown("img_no_boss_1"));
  EXPECT_TRUE(Shown("img_no_boss_2"));
  EXPECT_FALSE(Shown("btn_map_1"));
  EXPECT_FALSE(Shown("alive_reward_1"));
  EXPECT_FALSE(Shown("img_level"));
  EXPECT_EQ(TextOf("txt_boss_name"), "");

  PushAlive({{30, 50001}});
  Refresh();
  EXPECT_TRUE(Shown("btn_map_1"));
  EXPECT_FALSE(Shown("img_no_boss_1"));
  ASSERT_TRUE(h.Click("btn_map_1"));
  ASSERT_EQ(h.Sent<CSTransmitBossScene>().size(), 1u);
  EXPECT_EQ(h.Sent<CSTransmitBossScene>()[0].boss_id(), 50001);
}

TEST_F(BossListPagesTest, WildIntervalsFollowTheOpenDayAndARowWithoutCommonEntryEndsTheList) {
  struct Case {
    int day;
    int first_interval;
  };
  // The first interval is 600 on day 1, 1200 on day 2 and 1800 from day 3 on; day 0 also gets
  // 1800, not the value of day 1.
  for (const Case c : {Case{2, 1200}, Case{3, 1800}, Case{9, 1800}, Case{0, 1800}, Case{1, 600}}) {
    OtherData::Instance->open_server_day = c.day;
    const auto entries = BossData::GetWildBossCfg();
    // The row without a common entry keeps its place as an empty element, so callers must test an
    // entry before reading it.
    ASSERT_EQ(entries.size(), 4u);
    ASSERT_TRUE(entries[0]);
    EXPECT_EQ(entries[0]->time, c.first_interval) << c.day;
    EXPECT_FALSE(entries[2]) << "row 3 has no common entry";
  }
  // Reading stops at the empty third row, so two names come back although the table has four rows.
  // The page's list has two rows for the same reason.
  EXPECT_EQ(BossData::GetWindBossName().size(), 2u);

  // 50003 is alive, but in another scene than its wild entry's 31.
  PushAlive({{30, 50002}, {30, 50003}});
  // A wild boss counts as alive, 1, only when both its id and its scene match the server's list.
  // 50003 is reported in scene 30, so its entry for scene 31 stays 0.
  EXPECT_EQ(BossData::Instance->GetWildBossState().at(50002), 1);
  EXPECT_EQ(BossData::Instance->GetWildBossState().at(50003), 0);

  // Set before the page opens, because the interval text checked below must be the 1200 seconds of
  // day 2.
  OtherData::Instance->open_server_day = 2;
  host = HostBossPage<BossWildPage>(11);
  h.Step(2);
  Refresh();
  auto* page = host->PageAs<BossWildPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetList()->GetCount(), 2);
  EXPECT_FALSE(Shown("btn_map_2"));
  EXPECT_FALSE(Shown("layout_buff"));
  EXPECT_TRUE(Enabled("btn_map_1"));
  EXPECT_EQ(TextOf("txt_refresh"), Language::Text("Boss", "JianGe") + " " + TimeUtil::FormatSecond2Str(1200, 2));
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(Shown("alive_reward_" + std::to_string(k))) << k;

  // Row 2 is chosen by hand; a refresh goes back to row 1, the row to select.
  page->GetList()->SelectIndex(2);
  EXPECT_FALSE(Enabled("btn_map_1"));
  Refresh();
  EXPECT_EQ(page->GetSelectIndex(), 1);
  EXPECT_TRUE(Enabled("btn_map_1"));
  // Selecting through the page, unlike selecting in its list, also changes the row that a refresh
  // returns to, so row 2 now survives.
  page->SelectIndex(2);
  Refresh();
  EXPECT_EQ(page->GetSelectIndex(), 2);
  // Row 2's boss is not alive where the entry expects it, so its button is disabled. The handler
  // is called directly and still sends the row's boss.
  page->OnClickMap();
  ASSERT_EQ(h.Sent<CSTransmitBossScene>().size(), 1u);
  EXPECT_EQ(h.Sent<CSTransmitBossScene>()[0].boss_id(), 50003);
}

TEST_F(BossListPagesTest, EquipmentCellsBeyondTheTableIgnoreTouchesAndTheLimitStopsTheCountDown) {
  host = HostBossPage<BossEquipmentPage>(13);
  h.Step(2);
  auto* page = host->PageAs<BossEquipmentPage>();
  ASSERT_NE(page, nullptr);
  // The page has eight cells, but the table fills only six of them; cells 7 and 8 have no dungeon
  // behind them.
  ASSERT_EQ(page->GetCells().size(), 8u);
  // Each dungeon of the table shows its boss picture and its name picture from the boss folder.
  for (int k = 1; k <= 6; ++k) {
    const std::string cell = "equip_boss_cell_" + std::to_string(k);
    for (const std::string& name : std::vector<std::string>{"beq_icon_", "beq_txt_"}) {
      auto* img = Find<engine::ImageView>(cell + (name == "beq_icon_" ? "/img_icon" : "/img_name"));
      ASSERT_NE(img, nullptr) << cell;
      EXPECT_EQ(img->GetPath(), "res/xui/boss/" + name + std::to_string(k) + ".png");
      EXPECT_FALSE(img->GetImage().IsPlaceholder()) << img->GetPath();
    }
  }
  const std::size_t before = h.Sent<CSEquipBossReq>().size();
  // The touch does reach the cell, as the true result shows, yet no request follows.
  ASSERT_TRUE(h.Click("equip_boss_cell_7"));
  EXPECT_EQ(h.Sent<CSEquipBossReq>().size(), before);
  ASSERT_TRUE(h.Click("equip_boss_cell_3"));
  ASSERT_EQ(h.Sent<CSEquipBossReq>().size(), before + 1);
  EXPECT_EQ(h.Sent<CSEquipBossReq>().back().oper_type(), 2);
  EXPECT_EQ(h.Sent<CSEquipBossReq>().back().fb_idx(), 3);

  SCEquipBossDataIss msg;
  msg.set_fb_point(4);
  // A rest time of 0 or more is not the only case: 30 starts the countdown, while -1 means the
  // point limit is reached, so the text changes and the timer stops.
  msg.set_rest_time(30);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(TextOf("txt_equip_cd"), TimeUtil::FormatSecond(30, 2));
  EXPECT_TRUE(page->IsTimerRunning());
  msg.set_rest_time(-1);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(TextOf("txt_equip_cd"), Language::Text("Boss", "EqPointLimit"));
  EXPECT_FALSE(page->IsTimerRunning());
}

TEST_F(BossListPagesTest, EquipmentRedDotComparesCircleAndLevelEachOnItsOwn) {
  BossData& data = *BossData::Instance;
  // One dungeon that costs 5 points and asks for circle 2 and level 1.
  data.equip_boss_cfg = {{1, 5, {2, 1}}};
  data.SetEquipBossData(5, -1);
  struct Case {
    int circle, level, remind;
  };
  // Circle 1 fails however high the level is, so level 100 does not help. Circle 2 with level 1
  // meets both minimums exactly and lights the dot.
  for (const Case c : {Case{3, 80, 1}, Case{1, 100, 0}, Case{2, 1, 1}}) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, c.circle);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    EXPECT_EQ(data.GetEquipBossRemind(), c.remind) << c.circle << "/" << c.level;
  }
  // One point short of the 5 needed, so the dot goes out even for a role that meets circle and
  // level.
  data.SetEquipBossData(4, -1);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 3);
  EXPECT_EQ(data.GetEquipBossRemind(), 0);
}

class BossChallengePageTest : public BossListPagesTest {
 protected:
  void SetRole(int circle, int level) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, circle);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
  }
  // Takes the remaining entries and the seconds until the next refill; a negative number puts the
  // refill in the past.
  void PushCounts(int rest, int cd) {
    SCFightBossInfoIss msg;
    msg.set_rest_cnt(rest);
    msg.set_add_cnt_cd(cd);
    h.Push(msg);
    h.Step();
  }
  // The fixture's host keeps the page alive, so the returned pointer is good only until the host
  // is reset or replaced.
  BossChallengePage* Open() {
    host = HostBossPage<BossChallengePage>(17);
    h.Step(2);
    return host->PageAs<BossChallengePage>();
  }
  std::vector<int> ShownOrder(BossChallengePage* page) {
    std::vector<int> ids;
    for (const std::any& row : page->GetList()->GetDataList())
      ids.push_back(std::any_cast<const BossData::FightBossEntry&>(row).boss_id);
    return ids;
  }
};

TEST_F(BossChallengePageTest, BeforeTheFirstCountsTheButtonIsOffAndAPastRefillAsksEverySecond) {
  SetRole(0, 50);
  BossData::Instance->InitFightBossTotalCfg();
  BossChallengePage* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(TextOf("tiaozhanLevelText").find("0"), std::string::npos);
  EXPECT_FALSE(Enabled("page13_tianzhanBtn"));
  // Until the server has sent counts, the refill is taken to be an hour away. It is not due, so
  // the three seconds that follow bring no request.
  EXPECT_NEAR(BossData::Instance->GetFightBossInfo().second - Status::NowTime, 3600, 2);
  const std::size_t asked = h.Sent<CSReqFightBossInfo>().size();
  h.Advance(3);
  EXPECT_EQ(h.Sent<CSReqFightBossInfo>().size(), asked);

  // The refill was due 5 seconds ago, so the page asks again every second until an answer moves it
  // into the future, as the 600 seconds below do.
  PushCounts(2, -5);
  EXPECT_TRUE(Enabled("page13_tianzhanBtn"));
  const std::size_t past = h.Sent<CSReqFightBossInfo>().size();
  // Runs slightly past the third second. The bounds of 2 to 4 requests leave room for where the
  // ticks fall.
  h.Advance(3.05);
  EXPECT_GE(h.Sent<CSReqFightBossInfo>().size(), past + 2);
  EXPECT_LE(h.Sent<CSReqFightBossInfo>().size(), past + 4);
  PushCounts(2, 600);
  const std::size_t answered = h.Sent<CSReqFightBossInfo>().size();
  h.Advance(3);
  EXPECT_EQ(h.Sent<CSReqFightBossInfo>().size(), answered);

  ASSERT_TRUE(h.Click("page13_tianzhanBtn"));
  ASSERT_EQ(h.Sent<CSReqFightBossEnter>().size(), 1u);
  // The request carries the boss's position in the table, not its id.
  EXPECT_EQ(h.Sent<CSReqFightBossEnter>()[0].idx(), page->GetSelectData()->boss_pos);
}

TEST_F(BossChallengePageTest, EnterableBossesComeFirstAndTheSelectedPositionStaysAfterAResort) {
  SetRole(1, 70);
  BossChallengePage* page = Open();
  ASSERT_NE(page, nullptr);
  PushCounts(1, 600);
  // 50001 (0/1) and 50002 (1/60) are enterable; 50003 (3/80) is not.
  EXPECT_EQ(ShownOrder(page), (std::vector<int>{50001, 50002, 50003}));
  page->GetList()->SelectIndex(2);
  EXPECT_EQ(page->GetSelectData()->boss_id, 50002);
  // Circle 1 is above 50001's minimum but within its maximum: it may be challenged, no flag.
  EXPECT_FALSE(BossChallengePage::ShowsFlag(BossData::Instance->GetFightBossTotalCfg()[0], 1, 70));
  EXPECT_TRUE(BossChallengePage::ShowsFlag(BossData::Instance->GetFightBossTotalCfg()[1], 1, 70));

  // 50001 is down for a while: standing bosses go first, and position 2 stays selected.
  BossReliveEntry down;
  down.boss_id = 50001;
  down.remain_time = TimeCtrl::ServerNow() + 100;
  // The entry is written straight into the model, which does not move the rows; the counts pushed
  // next make the page sort again.
  BossData::Instance->fight_boss_relive_cd_list[50001] = down;
  PushCounts(1, 600);
  EXPECT_EQ(ShownOrder(page), (std::vector<int>{50002, 50001, 50003}));
  // The selection is kept by position and not by boss. Row 2 was 50002 before the sort and is
  // 50001 after it.
  EXPECT_EQ(page->GetSelectIndex(), 2);
  EXPECT_EQ(page->GetSelectData()->boss_id, 50001);
  EXPECT_EQ(TextOf("challenge_row_3/lbl_boss_tip"), FormatText(Language::Text("Boss", "CondText"), 3, 80));
}

TEST_F(BossChallengePageTest, ABossAtZeroSecondsShowsItsTimeAndNoFlagAndAtMinusOneTheFlag) {
  SetRole(1, 70);
  BossChallengePage* page = Open();
  ASSERT_NE(page, nullptr);
  PushCounts(1, 600);
  const BossData::FightBossEntry second = BossData::Instance->GetFightBossTotalCfg()[1];
  BossReliveEntry e;
  e.boss_id = second.boss_id;
  // The relive time is a point in server time, not a duration. Equal to now means 0 seconds left
  // and still counts as waiting; the boss counts as back only once the time lies in the past, here
  // by one second. The flag, the red dot and the row's text all switch at that same point.
  e.remain_time = TimeCtrl::ServerNow();
  BossData::Instance->fight_boss_relive_cd_list[e.boss_id] = e;
  EXPECT_FALSE(BossChallengePage::ShowsFlag(second, 1, 70));
  EXPECT_EQ(BossCtrl::Instance->GetRemindNum(RemindName::BossChallenge), 0);
  // Rows count from 1, so this is the row drawn as challenge_row_2. No counts are pushed after the
  // change, so it still shows the second boss.
  auto* row = dynamic_cast<BossChallengeRender*>(page->GetList()->GetItemAt(2));
  ASSERT_NE(row, nullptr);
  row->FlushTip();
  EXPECT_EQ(TextOf("challenge_row_2/lbl_boss_tip"),
            FormatText(Language::Text("Boss", "Refreshtime"), TimeUtil::FormatSecond2Str(0)));
  EXPECT_FALSE(Shown("challenge_row_2/img_flag"));
  e.remain_time = TimeCtrl::ServerNow() - 1;
  BossData::Instance->fight_boss_relive_cd_list[e.boss_id] = e;
  EXPECT_TRUE(BossChallengePage::ShowsFlag(second, 1, 70));
  EXPECT_EQ(BossCtrl::Instance->GetRemindNum(RemindName::BossChallenge), 1);
  row->FlushTip();
  EXPECT_EQ(TextOf("challenge_row_2/lbl_boss_tip"), Language::Text("Boss", "HadRefresh"));
  EXPECT_TRUE(Shown("challenge_row_2/img_flag"));
}

TEST_F(BossChallengePageTest, ABossWithFewerRewardsLeavesTheLaterCellsEmpty) {
  SetRole(3, 90);
  BossChallengePage* page = Open();
  ASSERT_NE(page, nullptr);
  // After the login's own reward build.
  BossData& data = *BossData::Instance;
  ServerAward a{0, 2427, 1, 0, std::nullopt, std::nullopt};
  // Six rewards for the first boss and three for the second, written over what the model held, so
  // the numbers of cells are known.
  data.fight_boss_reward[50001] = {{a, a, a, a, a, a}};
  data.fight_boss_reward[50002] = {{a, a, a}};
  // Walks the rows until the wanted boss is selected, since its row depends on the current sort
  // order. If no row matched, the last one would stay selected.
  auto select = [&](int boss) {
    for (int i = 1; i <= page->GetList()->GetCount(); ++i) {
      page->GetList()->SelectIndex(i);
      if (page->GetSelectData()->boss_id == boss) return;
    }
  };
  // The boss with six rewards has to come first: the cells it fills must be emptied again when the
  // boss with three is selected.
  select(50001);
  EXPECT_TRUE(Shown("challenge_reward_6"));
  select(50002);
  EXPECT_TRUE(Shown("challenge_reward_3"));
  EXPECT_FALSE(Shown("challenge_reward_4"));
  EXPECT_FALSE(Shown("challenge_reward_6"));
}

}  // namespace
