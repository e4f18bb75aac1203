// The tower floors and temple halls, seal and variation state, the drop log, the activity
// states, buff-holder notices, rankings, the alive-boss groups and the bulletin records.
#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "boss.pb.h"
#include "config/named_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_entrance_view.h"
#include "game/boss/boss_guide_view.h"
#include "game/boss/boss_refresh_tips_view.h"
#include "game/boss/boss_view.h"
#include "game/boss/page/boss_drop_page.h"
#include "game/boss/page/boss_seal_page.h"
#include "game/boss/page/sprite_boss_page.h"
#include "game/common/tab_index.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/boss/gonggao_view.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/language.h"
#include "game/common/view_name.h"
#include "game/equip/equip_data.h"
#include "game/events/boss_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "net/protocol_pool.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "scene.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/list_lead.h"
#include "support/offered_windows.h"
#include "game/other/other_data.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"

namespace {

// Also the base of BossPagesTest further down. It adds short access to the two singletons, a
// settable server clock and a maker of drop records.
class BossMoreTest : public InGameTest {
 protected:
  BossData& data() { return *BossData::Instance; }
  BossCtrl& ctrl() { return *BossCtrl::Instance; }
  void SetServerTime(std::int64_t t) {
    SCServerTime msg;
    msg.set_server_time(t);
    h.Push(msg);
    h.Step();
  }
  // Item 2427 is fixed and no time is set, so two records of the same level and boss differ in the
  // killer's name alone.
  static BossDropRecord Drop(int level, int boss, const char* name) {
    BossDropRecord r;
    r.set_level(level);
    r.set_bossid(boss);
    r.set_itemid(2427);
    r.set_rolename(name);
    return r;
  }
};

TEST_F(BossMoreTest, TowerFloorsTakeTheirOwnRefreshTimesAndTheTempleFillsToFourHalls) {
  // Held by reference, so the refresh time pushed below shows up in the same rows.
  const auto& floors = data().GetSuoYaoData();
  ASSERT_EQ(floors.size(), 5u);
  EXPECT_EQ(floors[0].re_index, 1);
  EXPECT_EQ(floors[1].level_min, (std::pair{3, 1}));
  EXPECT_EQ(floors[1].consume.count, 2);
  SCSuoYaoTaTime msg;
  // Floors count from 1, so floor 2 lands in row 1. 7, 0 and -1 lie outside the five floors and
  // must leave every other row at 0.
  for (auto [floor, t] : std::vector<std::pair<int, std::int64_t>>{{2, 1000}, {7, 2000}, {0, 3000}, {-1, 4}}) {
    auto* r = msg.add_refresh_time_t();
    r->set_floor(floor);
    r->set_fresh_time(t);
  }
  h.Push(msg);
  h.Step();
  EXPECT_EQ(floors[1].refresh_time, 1000);
  for (std::size_t i : {0u, 2u, 3u, 4u}) EXPECT_EQ(floors[i].refresh_time, 0) << i;

  const std::vector<TempleHallEntry> halls = BossData::GetTempleCfg();
  ASSERT_EQ(halls.size(), 4u);
  EXPECT_EQ(halls[1].scene_id, 42);
  // Scene 0 marks a filler hall. Fillers bring the list to four and still get their position, as
  // the last one's 4 shows.
  EXPECT_EQ(halls[2].scene_id, 0);
  EXPECT_EQ(halls[3].pos, 4);
  EXPECT_EQ(BossData::GetSceneCfg(31), "锁妖塔一层");
  EXPECT_EQ(BossData::GetSceneCfg(999999), "");
}

TEST_F(BossMoreTest, TowerCellsEnableByCircleRangeAndTheWindowTurnsPagesByCircle) {
  // Set before the window opens, because the starting page follows the role's circle.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 8);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BossEntrance));
  h.Step(3);
  BossEntranceView* view = h.Window<BossEntranceView>(ViewName::BossEntrance);
  ASSERT_TRUE(view && view->GetGrid());
  EXPECT_EQ(view->GetGrid()->GetCurPageIndex(), 1);
  EXPECT_FALSE(h.Sent<CSReqSuoYaoTaTime>().empty()) << "opening asks for the refresh times";
  // Cells count from 0 and floors from 1, so cell(2) is floor 3. The cell is looked up at each
  // call.
  auto cell = [&](int i) { return dynamic_cast<BossEntranceRender*>(view->GetGrid()->GetCell(i)); };
  ASSERT_TRUE(cell(2) && cell(4));
  EXPECT_TRUE(cell(2)->GetButton()->IsEnabled()) << "floor 3 takes circles 6 to 8";
  // Circle 8 is outside floor 2's range: a role can also be too high for a floor.
  EXPECT_FALSE(cell(1)->GetButton()->IsEnabled());
  EXPECT_NE(cell(1)->GetDesc(), cell(4)->GetDesc()) << "the last floor shows its minimum circle alone";
  // No refresh time has arrived, and a time of 0 reads as already refreshed.
  EXPECT_EQ(cell(0)->GetTimeText(), "已刷新");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 9);
  h.Step(2);
  // Going from circle 8 to 9 turns the open window to its second page without a click.
  EXPECT_EQ(view->GetGrid()->GetCurPageIndex(), 2);
  cell(3)->OnClickEnter();
  ASSERT_FALSE(h.Sent<CSEnterSouYaoTa>().empty());
  // The request carries the floor number, 4, not the cell index 3.
  EXPECT_EQ(h.Sent<CSEnterSouYaoTa>().back().index(), 4);
}

TEST_F(BossMoreTest, TempleHallsCompareLevelAndCircleEachOnItsOwnAndFillersHideTheirButton) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 3);
  // Level 50 meets the first hall's level but not the second's. Circle 3 can't make up for it, as
  // the two values aren't weighed against each other.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BossTemple));
  h.Step(3);
  BossTempleView* view = h.Window<BossTempleView>(ViewName::BossTemple);
  ASSERT_TRUE(view && view->GetGrid());
  auto cell = [&](int i) { return dynamic_cast<BossTemperRender*>(view->GetGrid()->GetCell(i)); };
  EXPECT_TRUE(cell(0)->GetButton()->IsEnabled());
  EXPECT_FALSE(cell(1)->GetButton()->IsEnabled()) << "level 50 is below the hall's 80";
  // Hall 3 is a filler, so its button is hidden and not merely disabled, and it has no
  // description.
  EXPECT_FALSE(cell(2)->GetButton()->IsVisible());
  EXPECT_EQ(cell(2)->GetDesc(), "");
  cell(0)->OnClickEnter();
  ASSERT_FALSE(h.Sent<CSEnterMaYaTemple>().empty());
  // The request names the hall by its position, which counts from 1.
  EXPECT_EQ(h.Sent<CSEnterMaYaTemple>().back().temple_pos(), 1);
}

TEST_F(BossMoreTest, SealProgressLightsTheTabAndVariationRowsKeepTheirPositions) {
  EXPECT_EQ(data().GetSealBossRemindData(), 0);
  SCSealBossProgDataBack prog;
  prog.set_boss_id(53002);  // not selected on any page: the dot still counts it
  prog.set_boss_prog(200);
  // The largest 64-bit value travels along with the progress, which still has to be read
  // correctly.
  prog.set_boss_hp(std::numeric_limits<std::int64_t>::max());
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(BossEventType::SealBossProgChange, [&fired] { ++fired; }));
  h.Push(prog);
  h.Step();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::SealBoss), 1);
  // 199 falls one short of the 200 that lit the dot, so the dot goes out again.
  prog.set_boss_prog(199);
  h.Push(prog);
  h.Step();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::SealBoss), 0);

  SCVariationBossNumDataBack var;
  auto* n = var.add_boss_num_list();
  n->set_row(2);
  n->set_num(3);
  // The map entry gets a row but no scenes. It must be stored as an empty list, since a row
  // without any entry is a different state.
  auto* m = var.add_boss_map_list();
  m->set_row(2);
  h.Push(var);
  h.Step();
  // The rows keep their own numbers: row 2 isn't moved up to 1 because row 1 is missing.
  EXPECT_EQ(data().GetVariationBossNumData().count(1), 0u);
  EXPECT_EQ(data().GetVariationBossNumData().at(2), 3);
  ASSERT_EQ(data().GetVariationBossMapData().count(2), 1u) << "an empty map list is kept as a row";
  EXPECT_TRUE(data().GetVariationBossMapData().at(2).empty());

  SCSealBossData seal;
  // Both records of 53001 come after that of 53002, and state 2 stands before state 0.
  for (auto [id, state] : std::vector<std::pair<int, int>>{{53002, 1}, {53001, 2}, {53001, 0}}) {
    auto* r = seal.add_seal_boss_data();
    r->set_boss_id(id);
    r->set_boss_state(state);
  }
  h.Push(seal);
  h.Step();
  const auto& recs = data().GetSealBossInfo();
  ASSERT_EQ(recs.size(), 3u);
  // Record 0 has state 0 and record 1 has state 2. Ordering by state alone would have put 53002
  // with its 1 in between.
  EXPECT_EQ(recs[0].boss_state, 0);
  EXPECT_EQ(recs[1].boss_state, 2);
  EXPECT_EQ(recs[0].transmit_id, 9107);
  EXPECT_EQ(recs[0].scene_name, "幽冥古道");
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::BossSeal), 1);
}

TEST_F(BossMoreTest, DropLogKeepsNewestFirstWithinItsCaps) {
  SCBossDropLog log;
  log.set_type(0);
  // Each list puts new records in front, so the last one added is shown first. Of 35 records the
  // 31 newest stay, 50035 down to 50005.
  for (int i = 1; i <= 35; ++i) *log.add_log() = Drop(1, 50000 + i, "a");
  for (int i = 1; i <= 12; ++i) *log.add_log() = Drop(2, 60000 + i, "b");
  *log.add_log() = Drop(7, 1, "c");
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(BossEventType::BossDropDataChange, [&fired] { ++fired; }));
  h.Push(log);
  h.Step();
  EXPECT_EQ(fired, 1);
  const auto* one = data().GetBossDropByType(1);
  ASSERT_TRUE(one);
  ASSERT_EQ(one->size(), 31u);
  EXPECT_EQ(one->front().bossId, 50035);
  EXPECT_EQ(one->back().bossId, 50005);
  // The second kind is cut at 11, not 31: twelve records leave 60012 to 60002.
  ASSERT_EQ(data().GetBossDropByType(2)->size(), 11u);
  EXPECT_EQ(data().GetBossDropByType(2)->back().bossId, 60002);
  // A level without a special rule gets a list of its own.
  EXPECT_EQ(data().GetBossDropByType(7)->size(), 1u);

  log.set_type(1);  // not the boss log: nothing changes, nothing fires
  h.Push(log);
  h.Step();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(data().GetBossDropByType(1)->front().bossId, 50035);

  // The single-record message adds to the stored list. Since that list is full, 42 in front pushes
  // out 50005 and leaves 50006 at the end.
  SCUpDataBossDropLog one_more;
  one_more.set_type(0);
  *one_more.mutable_logdata() = Drop(1, 42, "\xff\xfe");
  // The killer's name in this record is two bytes that can't occur in UTF-8; the record has to be
  // kept all the same.
  h.Push(one_more);
  h.Step();
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(data().GetBossDropByType(1)->size(), 31u);
  EXPECT_EQ(data().GetBossDropByType(1)->front().bossId, 42);
  EXPECT_EQ(data().GetBossDropByType(1)->back().bossId, 50006);
}

TEST_F(BossMoreTest, ActivityStatesAndKilledActivityBosses) {
  EXPECT_EQ(ctrl().GetCombServerBossState(), 0);
  SCActivityStateInfo st;
  st.set_bossstate(2);
  st.set_bosscommingstate(1);
  st.set_combserverbossstate(1);
  h.Push(st);
  h.Step();
  EXPECT_EQ(ctrl().Act_State_Change, 2);
  EXPECT_EQ(ctrl().Act_BOSS_COMMING_STATE, 1);
  EXPECT_EQ(ctrl().GetCombServerBossState(), 1);

  // The first number is the activity and the third its state, where 2 means killed.
  auto one = [this](std::vector<int> info) {
    SCOneActivityBossStateIss msg;
    for (int v : info) msg.add_info(v);
    h.Push(msg);
    h.Step();
  };
  one({5, 2, 2});
  EXPECT_TRUE(data().IsActivityBossKilled(5));
  one({5, 2, 1});
  EXPECT_FALSE(data().IsActivityBossKilled(5));
  // Two numbers carry no state. Neither this nor the empty list may change the stored 1.
  one({5, 2});  // too short: ignored
  one({});
  EXPECT_FALSE(data().IsActivityBossKilled(5));
  // Marks activity 5 as killed again, so the full table that follows has an entry to remove.
  one({5, 3, 2});
  SCAllActivityBossStateIss all;
  (*(*all.mutable_activity_boss_state_t())[6].mutable_state())[1] = 2;
  h.Push(all);
  h.Step();
  // The full table names activity 6 alone, and 5 must not be left over from before.
  EXPECT_FALSE(data().IsActivityBossKilled(5)) << "the whole table replaces single updates";
  EXPECT_TRUE(data().IsActivityBossKilled(6));
}

TEST_F(BossMoreTest, ASceneBossListReplacesTheStoredOne) {
  SCBossInfo msg;
  for (auto [scene, boss] : std::vector<std::pair<int, int>>{{30, 50001}, {31, 50002}}) {
    auto* e = msg.add_boss_list();
    e->set_scene_id(scene);
    e->set_boss_id(boss);
  }
  h.Push(msg);
  h.Step();
  ASSERT_EQ(data().GetSceneBossList().size(), 2u);
  EXPECT_EQ(data().GetSceneBossList()[1].scene_id, 31);
  EXPECT_EQ(data().GetSceneBossList()[1].boss_id, 50002);
  // An empty list is a valid answer meaning no bosses, and it clears what was stored.
  h.Push(SCBossInfo());
  h.Step();
  EXPECT_TRUE(data().GetSceneBossList().empty());
}

TEST_F(BossMoreTest, RankingsNameTheFirstKillerAndBuffTextsUseTheFirstBuffsGroup) {
  SCReturnBossRankingInfo r;
  // The same boss comes twice with different names; the first name must win.
  for (auto [id, name] : std::vector<std::pair<int, const char*>>{{50001, "甲"}, {50001, "乙"}}) {
    auto* e = r.add_boss_ranking_list();
    e->set_boss_id(id);
    e->set_role_name(name);
  }
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(BossShouhunType::ShouLie_Boss, [&fired] { ++fired; }));
  h.Push(r);
  h.Step();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(data().GetSkillBossRole(50001), "甲");
  EXPECT_EQ(data().GetSkillBossRole(50002), "");

  // 50003 has no buffs, which gives a false result, and the next call must give something to
  // dereference.
  EXPECT_FALSE(BossData::GetBoolHadBuffByBossId(50003));
  const auto buffs = BossData::GetBoolHadBuffByBossId(50001);
  ASSERT_TRUE(buffs);
  const auto [group, attrs] = BossData::GetShowText(*buffs);
  EXPECT_EQ(group, "战神之力");
  // Two line breaks make three attribute lines, with none after the last.
  EXPECT_EQ(std::count(attrs.begin(), attrs.end(), '\n'), 2) << attrs;
  // rfind from position 0 matches at the very start or not at all, so this checks the colour
  // markup as a prefix.
  EXPECT_EQ(attrs.rfind("{wordcolor;a7f8ff;", 0), 0u) << attrs;
  EXPECT_EQ(BossData::GetShowText({}), (std::pair<std::string, std::string>{"", ""}));
}

TEST_F(BossMoreTest, TwoBuffMessagesBeforeAClickShowOneIconAndTheSecondsText) {
  ASSERT_TRUE(MainuiCtrl::Instance);
  SCRoleBuffStateBoss first;
  first.set_boss_id(50001);
  first.set_buff_state(0);
  SCRoleBuffStateBoss second;
  second.set_boss_id(50001);
  second.set_buff_state(2);
  // The shown HUD tip icon of the boss-change kind, or null.
  auto icon = [] { return Autopilot::FindNode("tip_icon_" + std::to_string(MAINUI_TIP_TYPE::BOSS_CHANGE)); };
  test_support::OpenEveryWindow();
  EXPECT_EQ(icon(), nullptr);
  // Both messages are queued before the step, so the second arrives while the first notice is
  // still unread.
  h.Push(first);
  h.Push(second);
  h.Step();
  ASSERT_NE(icon(), nullptr) << "the HUD shows the boss-change tip";
  // The alert is opened by this tap; until then the notice exists as an icon alone.
  ASSERT_TRUE(h.Click(icon()));
  h.Step(3);
  ASSERT_TRUE(ctrl().GetAlert());
  EXPECT_TRUE(ctrl().GetAlert()->IsSingleButton());
  // The first message had state 0 and the second state 2. The alert shows the second one's text.
  EXPECT_EQ(ctrl().GetAlert()->GetLableString(), BossCtrl::BuffNoticeText({50001, 2}));
  ASSERT_TRUE(h.Click(ctrl().GetAlert()->GetNode("btn_alert_ok")));
  h.Step(2);
  EXPECT_EQ(icon(), nullptr) << "confirming removes the tip";
  EXPECT_FALSE(ctrl().GetAlert()->IsOpen());
  // Confirming doesn't silence later notices: the same message as before puts the icon back.
  h.Push(first);
  h.Step();
  EXPECT_NE(icon(), nullptr) << "a new message shows it again";
  EXPECT_EQ(BossCtrl::BuffNoticeText({50001, 2}).find("技能未获得") != std::string::npos, true);
  // States without a text give an empty string, a number far out of range included.
  EXPECT_EQ(BossCtrl::BuffNoticeText({50001, 3}), "");
  EXPECT_EQ(BossCtrl::BuffNoticeText({50001, 99}), "");
}

TEST_F(BossMoreTest, AliveGroupsListEachAliveBossByItsShowTypeWithRewardsForTheRole) {
  // The role's sex decides which awards of the home group count below.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  SCAllCankillBoosInfo msg;
  // Boss 77 has no row in the panel table, so it is in the plain list of four but in none of the
  // groups.
  for (auto [scene, boss] : std::vector<std::pair<int, int>>{{30, 50001}, {30, 50003}, {31, 50002}, {99, 77}}) {
    auto* r = msg.add_can_kill_boss();
    r->set_scene_id(scene);
    r->set_boss_id(boss);
  }
  h.Push(msg);
  h.Step();
  EXPECT_EQ(data().GetCanKillBoss().size(), 4u) << "a boss outside the panel table stays in the list";
  ASSERT_EQ(data().GetAllServerBoss().size(), 1u);
  ASSERT_EQ(data().GetSuoYaoBossData().size(), 1u);
  ASSERT_EQ(data().GetCanKillBossHome().size(), 2u) << "the boss-home group is listed once per alive boss";
  // The home group appears twice, yet its own slot holds one boss id, that of the last alive boss.
  EXPECT_EQ(data().GetkillBossData().at(3).boss_id, 50003);
  EXPECT_EQ(*data().GetCanKillBossHome()[0].state, (std::vector<int>{1, 1}));
  // The home group's rewards are stored under its last alive boss; the award of the other sex
  // is left out.
  const auto home = data().GetkillRewardBybossId(50003);
  ASSERT_EQ(home.size(), 1u);
  EXPECT_EQ(home[0].num, 4);
  EXPECT_EQ(data().GetkillRewardBybossId(50002)[0].is_bind, 1);
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::AllServerBoss), 1);
  EXPECT_EQ(BossData::GetReFreshTime(50001), 1800);
  // A boss without a refresh time gives 0, while 50001 gives 1800.
  EXPECT_EQ(BossData::GetReFreshTime(50003), 0);
  EXPECT_FALSE(BossData::GetReFreshTime(12345));
  EXPECT_EQ(data().GetSuoYaoBossRemindData(), 1);
  EXPECT_FALSE(data().GetTabbarBoolShowPoint(3));
  data().SetTabbarBoolShowPoint(3, true);
  EXPECT_TRUE(data().GetTabbarBoolShowPoint(3));
  EXPECT_FALSE(data().GetTabbarBoolShowPoint(1)) << "a flag per tab";
  EXPECT_TRUE(data().GetBossIndex().empty());

  // An empty list means no boss is alive. The groups, their rewards and the red dot must all go
  // with it.
  h.Push(SCAllCankillBoosInfo());
  h.Step();
  EXPECT_TRUE(data().GetCanKillBoss().empty());
  EXPECT_TRUE(data().GetCanKillBossHome().empty());
  EXPECT_TRUE(data().reward_data.empty());
  EXPECT_EQ(data().GetHomeBossRemindData(), 0);
}

TEST_F(BossMoreTest, AwardsKeepOnlyTheRolesJobAndSex) {
  // The second value is the item id, the fifth the job and the sixth the sex. Job 0 suits every
  // job, and an absent sex suits both.
  ServerAward any{0, 1, 1, 0, 0, std::nullopt};
  ServerAward nojob{0, 2, 1, 0, std::nullopt, std::nullopt};
  ServerAward job2{0, 3, 1, 0, 2, std::nullopt};
  ServerAward sex0{0, 4, 1, 0, 0, 0};
  // For job 2 and sex 1 the first and third awards stay. The second is dropped because an absent
  // job isn't the same as job 0, the fourth because it is for sex 0.
  const auto items = BossData::GetCanKillReward({any, nojob, job2, sex0}, 2, 1);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].item_id, 1);
  EXPECT_EQ(items[1].item_id, 3);
}

TEST_F(BossMoreTest, BulletinsStandAtTheirHeightsCountDownAndCloseByType) {
  // Opened with no time, so this one stays until something closes it.
  ctrl().OnOpenBulletin(2, "公告二", 0);
  SCOpenBulletin b3;
  b3.set_type_gonggao(3);
  // The placeholder takes the remaining time, which is 2 s here.
  b3.set_content("剩余%s");
  b3.set_remian_time(2);
  h.Push(b3);
  h.Step(3);
  GongGaoView* two = ctrl().GetGongGao(2);
  GongGaoView* three = ctrl().GetGongGao(3);
  ASSERT_TRUE(two && three);
  EXPECT_TRUE(two->IsOpen());
  EXPECT_TRUE(three->IsOpen());
  EXPECT_EQ(three->GetShownType(), 3);
  // The position depends on the type and the screen height: on a height of 720, type 2 sits at
  // 125, type 1 at 586 and type 5 at 656.
  EXPECT_EQ(GongGaoView::PaneHeight(2, 720), 125);
  EXPECT_EQ(GongGaoView::PaneHeight(5, 720), 656);
  EXPECT_EQ(GongGaoView::PaneHeight(1, 720), 586);
  auto* rich = three->GetNode<engine::RichText>("txt_content_desc");
  ASSERT_TRUE(rich);
  // Just the beginning is compared, since the number after it changes as the time runs.
  EXPECT_EQ(test_support::RichPlain(rich).rfind("剩余", 0), 0u) << test_support::RichPlain(rich);
  // Four seconds are well past the 2 s of type 3. Type 2 has no time and must still be open.
  h.Advance(4);
  EXPECT_FALSE(three->IsOpen()) << "type 3 closes itself once its time is up";
  EXPECT_TRUE(two->IsOpen());

  // A type outside 1-5 is stored and shown nowhere; its close does nothing.
  ctrl().OnOpenBulletin(9, "x", 5);
  EXPECT_EQ(data().GetContentData(9).content_desc, "x");
  ctrl().OnCloseBulletinByType(9);
  // Type 4 was never opened, so its record has no text but already knows its own type.
  EXPECT_EQ(data().GetContentData(4).content_desc, "");
  EXPECT_EQ(data().GetContentData(4).gonggao_type, 4);

  // The window the dungeon opens by name is not one of the five.
  ctrl().OnOpenBulletin(1, "一", 0);
  h.Step(3);
  // This window is opened through the view manager by name, while type 1 is showing. The two must
  // be separate objects, or closing one would also shut the other.
  ViewManager::Instance->Open(ViewName::GongGao);
  ViewManager::Instance->FlushView(ViewName::GongGao, 0, "guild_act", nlohmann::json::array({"行会活动"}));
  h.Step(3);
  ViewManager::Instance->Close(ViewName::GongGao);
  h.Step();
  EXPECT_TRUE(ctrl().GetGongGao(1)->IsOpen());

  // The message names no type, so it closes all five, including those that weren't open.
  h.Push(SCCloseBulletin());
  h.Step();
  for (int t = 1; t <= 5; ++t) EXPECT_FALSE(ctrl().GetGongGao(t)->IsOpen()) << t;
}

TEST_F(BossMoreTest, TypeThreeContentIsFormattedLiterallyWhenItAsksForMoreThanTheTime) {
  // The text has two placeholders and there is one value, the time. The formatting can't be
  // completed, so the text is shown as it came, with its %s in it.
  ctrl().OnOpenBulletin(3, "剩余%s%s", 10);
  h.Step(3);
  auto* rich = ctrl().GetGongGao(3)->GetNode<engine::RichText>("txt_content_desc");
  ASSERT_TRUE(rich);
  EXPECT_NE(test_support::RichPlain(rich).find("%s"), std::string::npos) << test_support::RichPlain(rich);
}

TEST_F(BossMoreTest, PanelLinesSortByTimeThenLevelAndABossWithoutAPositionIsNotWalkedTo) {
  // Fixes the moment the remaining times count from; the jump to 1700000012 below relies on it.
  SetServerTime(1700000000);
  SCOpenCommonActivityFuben open;
  open.set_activity_id(5);
  open.set_title("首领来袭");
  open.set_activity_time(600);
  // Sorted by remaining time, 30, 0 and 10 become 0, 10 and 30, so the rows run 50001, 77777,
  // 50002.
  for (auto [boss, left] : std::vector<std::pair<int, int>>{{50002, 30}, {50001, 0}, {77777, 10}}) {
    auto* e = open.add_activity_list();
    e->set_boss_id(boss);
    e->set_pos(1);
    e->set_content("首领1号");
    e->set_remaintime(left);
  }
  h.Push(open);
  h.Step(4);
  BossGuideView* view = ctrl().GetGuideView();
  ASSERT_TRUE(view && view->IsOpen());
  const auto& rows = data().GetContent();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].boss_id, 50001);
  EXPECT_EQ(rows[1].boss_id, 77777);
  ASSERT_TRUE(view->GetList());
  // The list counts its items from 1, unlike the rows, which count from 0.
  auto* first = dynamic_cast<GuideBossRender*>(view->GetList()->GetItemAt(1));
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(view->GetList()), 3) << "the first boss sits 3 inside the list";
  ASSERT_TRUE(first);
  // The digit in the name is left out of the line, and a remaining time of 0 reads as refreshed.
  EXPECT_EQ(first->GetShownText(), "首领号(已刷新)");
  EXPECT_NE(view->GetTitleText().find("首领来袭"), std::string::npos);

  EXPECT_EQ(BossData::GetBossPos(30, 50001), (std::pair{24, 20}));
  // The boss has a position in scene 30 but none in 31. (-1, -1) stands for no position.
  EXPECT_EQ(BossData::GetBossPos(31, 50001), (std::pair{-1, -1}));
  EXPECT_EQ(BossData::GetDreamBossPos(30, 50002), (std::pair{30, 28}));
  auto* second = dynamic_cast<GuideBossRender*>(view->GetList()->GetItemAt(2));
  ASSERT_TRUE(second);
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  ASSERT_TRUE(role);
  // This is the line of 77777. Without a position the click mustn't start a walk, so the role's
  // end action stays None.
  second->OnClickLine();
  EXPECT_EQ(role->GetMoveEndType(), MoveEndType::None) << "77777 has no position row";

  // One handler both folds and unfolds the panel, depending on its state.
  view->OnClickFold();
  EXPECT_FALSE(view->IsContentVisible());
  view->OnClickFold();
  EXPECT_TRUE(view->IsContentVisible());

  SCUpdateCommonActivityFuben upd;
  // The boss is listed, but at position 1. An update has to match both values.
  upd.set_pos(9);
  upd.set_boss_id(50001);
  upd.set_content("x");
  h.Push(upd);
  h.Step(2);
  EXPECT_EQ(data().GetContent()[0].content, "首领1号") << "an unlisted (pos, boss) changes nothing";

  // The 10-s line counts down and asks for fresh data once past zero.
  const std::size_t before = h.Sent<CSReqCommonPanelData>().size();
  // At 12 s the line of 10 s stands at -2. The two seconds that follow let the panel notice it and
  // send its request.
  SetServerTime(1700000012);
  h.Advance(2);
  const auto asks = h.Sent<CSReqCommonPanelData>();
  ASSERT_GT(asks.size(), before);
  EXPECT_EQ(asks.back().activity_id(), 5);

  h.Push(SCCloseCommonActivityFuben());
  h.Step(2);
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(BossMoreTest, OneShotSendersFillTheirFields) {
  ctrl().SendEnterSceneReq(50001);
  ctrl().SendKillDragonInspireReq(2);
  BossCtrl::CSChuanSongBossScene(3, 50002);
  ctrl().CSFlyToCaiShenReq();
  ctrl().ReqDataBossRankingInfo();
  ctrl().SendSealBossInfo();
  // One step is enough for all six requests, as each call sends its own message.
  h.Step();
  ASSERT_EQ(h.Sent<CSTransmitBossScene>().size(), 1u);
  EXPECT_EQ(h.Sent<CSTransmitBossScene>()[0].boss_id(), 50001);
  // The plain scene request is unpaid unless told otherwise.
  EXPECT_EQ(h.Sent<CSTransmitBossScene>()[0].bool_pay(), 0);
  EXPECT_EQ(h.Sent<CSKillDragonInspireReq>()[0].inspire_type(), 2);
  EXPECT_EQ(h.Sent<CSGetInBossSceneReq>()[0].boss_id(), 50002);
  EXPECT_EQ(h.Sent<CSFlyToCaiShen>().size(), 1u);
  EXPECT_EQ(h.Sent<CSReqBossRankingInfo>().size(), 1u);
  EXPECT_EQ(h.Sent<CSReqSealBossInfo>().size(), 1u);
}

}  // namespace

namespace {

// Adds the opened windows and a fixed server day to the model tests, because the pages show
// different rows on different days.
class BossPagesTest : public BossMoreTest {
 protected:
  void SetUp() override {
    // The base has to start the game first, as the calls after it use its singletons.
    BossMoreTest::SetUp();
    test_support::OpenEveryWindow();
    OtherData::Instance->open_server_day = 1;
    h.Step();
  }
  BossView* Open(int tab) {
    ViewManager::Instance->Open(ViewName::Boss, tab);
    // The extra frames let the window build the page of its tab; callers still check both for
    // null.
    h.Step(5);
    return h.Window<BossView>(ViewName::Boss);
  }
  // Hit points default to 0, for tests that look at the progress alone. Two steps give the page
  // time to redraw after the model has changed.
  void PushProg(int boss, int prog, std::int64_t hp = 0) {
    SCSealBossProgDataBack msg;
    msg.set_boss_id(boss);
    msg.set_boss_prog(prog);
    msg.set_boss_hp(hp);
    h.Push(msg);
    h.Step(2);
  }
};

TEST_F(BossPagesTest, DropLinesShowLocalTimeAndEscapedKillersWithRareOnTop) {
  // This second is 22:13:20 in UTC, and the expected text is that reading.
  EXPECT_EQ(BossDropLogCell::TimeText(1700000000), "2023-11-14 22:13:20");
  // A time no calendar can hold falls back to the start of the epoch.
  EXPECT_EQ(BossDropLogCell::TimeText(std::numeric_limits<std::int64_t>::min()), "1970-01-01 00:00:00");
  // The killer's name contains markup that would make a link if it were taken as part of the line.
  BossDropRecordRow row{1, 1700000000, 30, 50001, 2427, "x}{flyact;ff0000;领奖;99}"};
  const std::string text = BossDropLogCell::LogText(row);
  EXPECT_NE(text.find("{i;00ff00;双刀精魄;"), std::string::npos) << text;

  BossView* v = Open(TabIndex::boss_drop);
  ASSERT_TRUE(v);
  auto* page = v->GetPageAs<BossDropPage>(TabIndex::boss_drop);
  ASSERT_TRUE(page && page->GetTopList() && page->GetDownList());
  EXPECT_EQ(page->GetTopList()->GetCount(), 0) << "no rare drop yet";
  SCBossDropLog log;
  *log.add_log() = Drop(1, 50001, "x}{flyact;ff0000;领奖;99}");
  *log.add_log() = Drop(2, 50002, "b");
  *log.add_log() = Drop(1, 50002, "c");
  h.Push(log);
  h.Step(2);
  // The level picks the list: the record of level 2 goes to the rare list on top, the two of level
  // 1 to the lower one.
  EXPECT_EQ(page->GetTopList()->GetCount(), 1);
  ASSERT_EQ(page->GetDownList()->GetCount(), 2);
  auto* rare = dynamic_cast<BossDropLogCell*>(page->GetTopList()->GetItemAt(1));
  // New lines go on top, so the first record of level 1 is now the second line.
  auto* plain = dynamic_cast<BossDropLogCell*>(page->GetDownList()->GetItemAt(2));
  ASSERT_TRUE(rare && plain);
  EXPECT_TRUE(rare->IsStateShown());
  EXPECT_FALSE(plain->IsStateShown());
  // The braces have to appear as plain characters; had they been read as markup, they would be
  // gone from the shown text.
  EXPECT_NE(test_support::RichPlain(plain->GetLog()).find("x}{flyact;ff0000;领奖;99}"), std::string::npos)
      << test_support::RichPlain(plain->GetLog());
  EXPECT_NE(v->GetRootNode()->FindDescendantByName("page4_itemPaneTop_1"), nullptr);
}

// A new drop goes on top and the earlier lines move down, each still showing its own record.
TEST_F(BossPagesTest, ANewDropGoesOnTopAndEarlierLinesKeepTheirRecords) {
  BossView* v = Open(TabIndex::boss_drop);
  ASSERT_TRUE(v);
  auto* page = v->GetPageAs<BossDropPage>(TabIndex::boss_drop);
  ASSERT_TRUE(page && page->GetDownList());
  // Collects the shown text of all lines from top to bottom, reading the cells anew each time. A
  // cell of the wrong type gives an empty string, so the line count stays right.
  auto lines = [page] {
    std::vector<std::string> out;
    for (int i = 1; i <= page->GetDownList()->GetCount(); ++i) {
      auto* cell = dynamic_cast<BossDropLogCell*>(page->GetDownList()->GetItemAt(i));
      out.push_back(cell ? test_support::RichPlain(cell->GetLog()) : "");
    }
    return out;
  };
  auto push = [this](int boss, const char* killer) {
    SCBossDropLog log;
    *log.add_log() = Drop(1, boss, killer);
    h.Push(log);
    h.Step(2);
  };
  auto has = [](const std::string& line, const char* part) { return line.find(part) != std::string::npos; };
  // The two kills differ in boss and killer, so each line can be told apart by its text.
  push(50001, "amber");
  push(50002, "birch");
  const std::vector<std::string> before = lines();
  ASSERT_EQ(before.size(), 2u);
  EXPECT_TRUE(has(before[0], "birch") && has(before[1], "amber")) << before[0] << " / " << before[1];
  push(50001, "cedar");  // the same boss, item and time as amber's line
  const std::vector<std::string> after = lines();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_TRUE(has(after[0], "cedar")) << after[0];
  // Whole lines are compared: a cell that moved down but took the new record's text would fail
  // here.
  EXPECT_EQ(after[1], before[0]);
  EXPECT_EQ(after[2], before[1]);
  EXPECT_NE(v->GetRootNode()->FindDescendantByName("page4_itemPaneDown_3"), nullptr);
}

TEST_F(BossPagesTest, SealProgressSwitchesToHitPointsOnceBrokenAndOnlyThenTeleports) {
  // 99 of 100 must not round up to full, because full means the seal is broken.
  EXPECT_EQ(BossSealPage::ProgPercent(99, 100), 99);
  // A target of 0 is handled before the division and counts as full.
  EXPECT_EQ(BossSealPage::ProgPercent(5, 0), 100);
  EXPECT_TRUE(BossSealPage::SealBroken(0, 0)) << "a seal without a target counts as broken";
  // Percent times 100 would overflow an int at this value, yet the result has to be 100. A hugely
  // negative progress gives 0, so the bar stays within its range.
  EXPECT_EQ(BossSealPage::ProgPercent(std::numeric_limits<int>::max(), 1), 100);
  EXPECT_EQ(BossSealPage::ProgPercent(std::numeric_limits<int>::min(), 3), 0);

  BossView* v = Open(TabIndex::boss_seal);
  ASSERT_TRUE(v);
  auto* page = v->GetPageAs<BossSealPage>(TabIndex::boss_seal);
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 2);
  EXPECT_EQ(page->GetSelectIndex(), 1);
  // One step short of the target. The hit points are already in the message, but their bar must
  // stay hidden until the seal breaks.
  PushProg(53001, 99, 1234);
  EXPECT_FALSE(page->IsBroken());
  EXPECT_EQ(v->GetNode<engine::Text>("txt_prog")->GetString(), "99/100");
  EXPECT_DOUBLE_EQ(v->GetNode<engine::LoadingBar>("exp_bar")->GetPercent(), 99);
  EXPECT_FALSE(v->GetNode("layout_hp_prog_bar")->IsVisible());
  const std::size_t sent = h.Sent<CSCommonSwitchTransmitScene>().size();
  page->OnClickGo();
  h.Step();
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), sent) << "a sealed boss is not teleported to";

  // 100 of 100 breaks the seal: the two bars change places, and 25000 of 50000 hit points fill
  // half of the new one.
  PushProg(53001, 100, 25000);
  EXPECT_TRUE(page->IsBroken());
  EXPECT_TRUE(v->GetNode("layout_hp_prog_bar")->IsVisible());
  EXPECT_FALSE(v->GetNode("layout_prog_bar")->IsVisible());
  EXPECT_EQ(v->GetNode<engine::Text>("txt_hp_prog")->GetString(), "25000/50000");
  EXPECT_DOUBLE_EQ(v->GetNode<engine::LoadingBar>("hp_exp_bar")->GetPercent(), 50);
  page->OnClickGo();
  h.Step();
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), sent + 1);

  // The second boss has no hit-point attribute: 0 as the maximum and an empty bar.
  page->GetList()->SelectIndex(2);
  // 200 is this boss's target, so the hit points show. Their maximum is 0, and the bar has to give
  // 0 instead of dividing by it.
  PushProg(53002, 200, 10);
  EXPECT_EQ(v->GetNode<engine::Text>("txt_hp_prog")->GetString(), "10/0");
  EXPECT_DOUBLE_EQ(v->GetNode<engine::LoadingBar>("hp_exp_bar")->GetPercent(), 0);
}

TEST_F(BossPagesTest, SealRowsMarkTheSelectedRowAndASealedGoTellsWhy) {
  BossView* v = Open(TabIndex::boss_seal);
  ASSERT_TRUE(v);
  auto* page = v->GetPageAs<BossSealPage>(TabIndex::boss_seal);
  ASSERT_TRUE(page && page->GetList() && page->GetList()->GetCount() == 2);
  // Asks the row itself for its mark, as a selected index alone wouldn't prove what the player
  // sees.
  auto marked = [&](int i) {
    engine::Node* bg = page->GetList()->GetItemAt(i)->FindDescendantByName("selectbg");
    return bg && bg->IsVisible();
  };
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(marked(2));
  // The tap lands on the row, not on the list's own select call, so the path from touch to
  // selection is covered too.
  ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(2)));
  h.Step(2);
  EXPECT_EQ(page->GetSelectIndex(), 2);
  EXPECT_FALSE(marked(1));
  EXPECT_TRUE(marked(2));
  auto* explain = v->GetNode<engine::RichText>("explain_text");
  ASSERT_TRUE(explain);
  EXPECT_DOUBLE_EQ(explain->GetVerticalSpace(), 5);

  // Progress 1 leaves the second seal closed, so the button has to refuse.
  PushProg(53002, 1);
  // Texts floated before this point stay in the list, so the check is for exactly one more.
  const std::size_t floated = test_support::FloatedErrorTexts().size();
  const std::size_t sent = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click(v->GetNode("page7_goBtn")));
  h.Step();
  const auto texts = test_support::FloatedErrorTexts();
  ASSERT_EQ(texts.size(), floated + 1);
  EXPECT_EQ(texts.back(), "封印尚未解除，无法前往");
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), sent);
}

TEST_F(BossPagesTest, AProgressAnswerScrollsALongSealListBackToTheTop) {
  // Twelve seals of the first one's row: more rows than the list shows.
  ScopedNamedTable table("SealBossConfig");
  // A copy is changed, not the loaded document, which other readers share.
  auto doc = std::make_shared<nlohmann::json>(*NamedTables::Get("SealBossConfig"));
  nlohmann::json& boss = (*doc)["boss"];
  // Taken by value, so the loop can add entries to the same object it came from.
  const nlohmann::json row = boss["53001"];
  // Ten added ids and the two already there make twelve rows.
  for (int id = 53003; id <= 53012; ++id) boss[std::to_string(id)] = row;
  table.Set(doc);
  BossView* v = Open(TabIndex::boss_seal);
  ASSERT_TRUE(v);
  auto* page = v->GetPageAs<BossSealPage>(TabIndex::boss_seal);
  ASSERT_TRUE(page && page->GetList() && page->GetList()->GetCount() == 12);
  engine::ScrollView* list = page->GetList()->GetView();
  ASSERT_TRUE(list);
  // The rows must be taller than the view. Otherwise the jump to the bottom would move nothing and
  // the test would mean little.
  ASSERT_GT(list->GetInnerContainerSize().height, list->GetContentSize().height);
  const double top = list->GetInnerContainerPosition().y;
  list->JumpToBottom();
  // Makes sure the list really left the top before the message is sent.
  ASSERT_NE(list->GetInnerContainerPosition().y, top);
  PushProg(53001, 1);
  EXPECT_DOUBLE_EQ(list->GetInnerContainerPosition().y, top);
}

TEST_F(BossPagesTest, TheVariationDayTextGivesWayToTheCountOnItsDayAndAMapLinkTeleports) {
  BossView* v = Open(TabIndex::boss_seal);
  ASSERT_TRUE(v);
  auto* page = v->GetPageAs<BossSealPage>(TabIndex::boss_seal);
  ASSERT_TRUE(page && page->GetList());
  // Row 2's variation boss comes out on day 3.
  ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(2)));
  h.Step(2);
  SCVariationBossNumDataBack var;
  auto* n = var.add_boss_num_list();
  n->set_row(2);
  n->set_num(4);
  auto* m = var.add_boss_map_list();
  m->set_row(2);
  m->add_scene_ids(30);
  // Day 2 is the last day before the boss comes out and day 3 the first with it, so both sides of
  // the change are covered.
  for (int day : {2, 3}) {
    SCOPED_TRACE(day);
    // The day is set before the message, because the message is what makes the page look at the
    // day again.
    OtherData::Instance->open_server_day = day;
    h.Push(var);
    h.Step(2);
    EXPECT_EQ(v->GetNode("flush_day_text")->IsVisible(), day < 3);
    EXPECT_EQ(v->GetNode("variation_boss_title")->IsVisible(), day >= 3);
    EXPECT_EQ(v->GetNode("variation_boss_num")->IsVisible(), day >= 3);
  }
  EXPECT_EQ(v->GetNode<engine::Text>("flush_day_text")->GetString(), "开服第3天出现变异首领");
  EXPECT_EQ(v->GetNode<engine::Text>("variation_boss_title")->GetString(), "变异首领2数量：");
  EXPECT_EQ(v->GetNode<engine::Text>("variation_boss_num")->GetString(), "4");
  ASSERT_TRUE(h.Click(v->GetNode("map_1")));
  h.Step();
  ASSERT_FALSE(h.Sent<CSCommonSwitchTransmitScene>().empty());
  // The link was made from scene 30 in the map list; the request carries the teleport id found for
  // that scene, not the scene id.
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().back().tele_id(), 9107) << "the scene's teleport";
}

TEST_F(BossPagesTest, VariationPartShowsTheNumberFromItsDayAndTheMapsOfTheRow) {
  BossView* v = Open(TabIndex::boss_seal);
  ASSERT_TRUE(v);
  SCVariationBossNumDataBack var;
  auto* n = var.add_boss_num_list();
  n->set_row(1);
  n->set_num(2);
  h.Push(var);
  h.Step(2);
  // The message has a number for row 1 but no map entry, and the page says so in place of the
  // links.
  EXPECT_TRUE(v->GetNode("no_map_text")->IsVisible()) << "no map list for row 1";
  EXPECT_EQ(v->GetNode<engine::Text>("variation_boss_num")->GetString(), "2");
  EXPECT_TRUE(v->GetNode("variation_boss_num")->IsVisible()) << "row 1 comes out on day 1";
  auto* m = var.add_boss_map_list();
  m->set_row(1);
  // The same scene repeated four times. Each entry gets a link of its own, as equal scenes aren't
  // merged, and the first three links are checked.
  for (int s : {30, 30, 30, 30}) m->add_scene_ids(s);
  h.Push(var);
  h.Step(2);
  EXPECT_FALSE(v->GetNode("no_map_text")->IsVisible());
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(v->GetNode("map_" + std::to_string(i))->IsVisible()) << i;
}

}  // namespace

namespace {

TEST_F(BossPagesTest, RefreshTipShowsTheRecordAndItsGoActsByType) {
  BossRefreshTipRecord rec;
  rec.bossId = 50001;
  rec.type = 1;
  rec.teleId = 9107;
  rec.bossInfo = BossData::GetMosterRecord(50001).value_or(MonsterRecord{});
  // The optional has to hold a row before its awards can be set through it.
  rec.hunt = HuntBossRow{};
  rec.hunt->showAwards = {ServerAward{0, 2427, 1, 0, std::nullopt, std::nullopt}};
  ctrl().UpdataRefreshTips(rec);
  BossRefreshTipsView* tip = ctrl().GetRefreshTipsView();
  ASSERT_TRUE(tip && tip->IsOpen());
  // Read before any step, so the text must have been filled in by the opening call itself.
  EXPECT_FALSE(tip->GetNameText().empty()) << "shown at once, without a frame";
  EXPECT_EQ(data().GetRefreshTips().bossId, 50001);

  // Killed again before the tap: an alert, no teleport, and the tip still goes.
  SCBossRefreshData refresh;
  refresh.set_bosstype(1);
  (*refresh.mutable_bossdata())[50001].set_refreshtime(static_cast<std::int64_t>(TimeCtrl::ServerNow()) + 60);
  // The boss now refreshes 60 s from now, so it counts as dead although the tip is still open.
  h.Push(refresh);
  h.Step();
  int closed = 0;
  ScopedBinding b(GlobalEventSystem::Bind(BossEventType::CloseBossReliveTips, [&closed] { ++closed; }));
  const std::size_t sent = h.Sent<CSCommonSwitchTransmitScene>().size();
  tip->OnClickGo();
  h.Step(2);
  // No teleport goes out, but the tip still fires its close event and shuts, as it would after a
  // successful go.
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), sent);
  ASSERT_TRUE(tip->GetAlert());
  EXPECT_TRUE(tip->GetAlert()->IsOpen());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(tip->IsOpen());

  // A dig record opens the boss window on its boss's hunt tab with the boss chosen.
  rec.type = 3;
  // The same record with another type. The earlier press closed the tip, and this call opens it
  // again.
  ctrl().UpdataRefreshTips(rec);
  tip->OnClickGo();
  // The chosen boss is stored by the click itself, before the window has been built.
  EXPECT_EQ(data().GetOpenBossViewByBossId(), 50001);
  h.Step(5);
  BossView* boss = h.Window<BossView>(ViewName::Boss);
  ASSERT_TRUE(boss && boss->IsOpen());
  EXPECT_EQ(boss->GetShowIndex(), data().GetBossPage(50001));
}

// The tip's go button: a hunt boss that is up and a seal boss both teleport by the record's link;
// each press fires the relive-tip close once and shuts the tip.
TEST_F(BossPagesTest, TheRefreshTipsGoButtonTeleportsAnAliveHuntBossAndASealBoss) {
  int closed = 0;
  ScopedBinding b(GlobalEventSystem::Bind(BossEventType::CloseBossReliveTips, [&closed] { ++closed; }));
  struct Case {
    int boss, type, tele;
  };
  // Type 1 is a hunt boss and needs a hunt row; type 6 is a seal boss and goes without one. No
  // refresh time is stored for 50002, so it counts as up.
  for (const Case& c : {Case{50002, 1, 9101}, Case{53001, 6, 9107}}) {
    BossRefreshTipRecord rec;
    rec.bossId = c.boss;
    rec.type = c.type;
    rec.teleId = c.tele;
    rec.bossInfo = BossData::GetMosterRecord(c.boss).value_or(MonsterRecord{});
    if (c.type == 1) rec.hunt = HuntBossRow{};
    ctrl().UpdataRefreshTips(rec);
    h.Step(2);
    BossRefreshTipsView* tip = ctrl().GetRefreshTipsView();
    ASSERT_TRUE(tip && tip->IsOpen()) << c.type;
    // Both counts run on over the two cases, so each case compares with its own start.
    const std::size_t sent = h.Sent<CSCommonSwitchTransmitScene>().size();
    const int before = closed;
    ASSERT_TRUE(h.Click(tip->GetNode("btn"))) << c.type;
    h.Step(2);
    const auto go = h.Sent<CSCommonSwitchTransmitScene>();
    ASSERT_EQ(go.size(), sent + 1) << c.type;
    // The teleport id comes from the record and not from the boss.
    EXPECT_EQ(go.back().tele_id(), c.tele) << c.type;
    EXPECT_EQ(closed, before + 1) << c.type;
    EXPECT_FALSE(tip->IsOpen()) << c.type;
  }
}

TEST_F(BossMoreTest, RefreshTipCellsShowTheFirstTwoItemsWithoutUpgrades) {
  std::vector<ItemDataWrapper> items(3);
  for (int i = 0; i < 3; ++i) items[static_cast<std::size_t>(i)].item_id = 2427;  // no tier: no upgrade
  const auto [a, b] = BossRefreshTipsView::PickItems(items);
  // Without any upgrade the items keep their order, so the cells take 0 and 1 and the third is
  // left out.
  EXPECT_EQ(a.index, 0);
  EXPECT_EQ(b.index, 1);
  EXPECT_FALSE(a.up || b.up);
  const auto [c, d] = BossRefreshTipsView::PickItems({});
  // -1 stands for a cell with nothing to show.
  EXPECT_EQ(c.index, -1);
  EXPECT_EQ(d.index, -1);
}

// Worn pieces by slot: the weapon's slot 0, and the ring's two slots 6 and 7.
void Wear(std::vector<std::pair<int, int>> slot_items) {
  std::vector<ItemDataWrapper> list;
  // Each piece gets a series of its own, so that two pieces of the same item stay distinct.
  std::uint32_t code = 900;
  for (auto [slot, item] : slot_items) {
    ItemDataWrapper w;
    w.item_id = item;
    w.num = 1;
    w.deport_id = slot;
    w.series = ItemSeries(7, code++);
    list.push_back(w);
  }
  // The list replaces what was worn before, so a call with no pieces takes everything off.
  EquipData::Instance->SetDataList(list);
}

// An item as a drop: it has no slot set, since the comparison finds the slots by the item's type.
ItemDataWrapper Worth(int item) {
  ItemDataWrapper w;
  w.item_id = item;
  w.num = 1;
  return w;
}

// An upgrade has a tier above the lower worn tier of its slots; an empty first slot counts as
// tier 0, the second slot only when it holds a piece.
TEST_F(BossMoreTest, RefreshTipUpgradesCompareTiersWithTheWornSlots) {
  // Weapons (one slot): 1001 tier 1, 1010 tier 10, 1121 tier 21. Rings (two slots): 1007 tier 1,
  // 4701 tier 3, 1713 tier 5, 1021 tier 21. 2427 has no tier; 682 has a tier but no slot.
  struct Case {
    // Each case says what is worn, as pairs of slot and item, what drops, and whether it counts as
    // an upgrade.
    const char* what;
    std::vector<std::pair<int, int>> worn;
    int drop;
    bool up;
  } cases[] = {
      {"nothing worn", {}, 1001, true},
      {"a lower weapon worn", {{0, 1001}}, 1010, true},
      {"the same tier worn", {{0, 1010}}, 1010, false},
      {"a higher weapon worn", {{0, 1010}}, 1001, false},
      {"no tier", {}, 2427, false},
      {"no slot for its type", {}, 682, false},
      {"first ring slot empty", {{7, 1021}}, 1007, true},
      {"second ring slot empty counts not", {{6, 1713}}, 4701, false},
      {"second ring slot empty, higher drop", {{6, 1713}}, 1021, true},
      {"the lower of two rings", {{6, 1713}, {7, 1007}}, 4701, true},
  };
  // In the two-ring case slots 6 and 7 hold tiers 5 and 1, and the drop of tier 3 beats the lower
  // one. With tier 5 in slot 6 and slot 7 empty, the same drop has just the 5 to beat and fails.
  for (const Case& c : cases) {
    Wear(c.worn);
    EXPECT_EQ(BossRefreshTipsView::IsUpgrade(Worth(c.drop)), c.up) << c.what;
  }

  // Upgrades go first with their arrows; one upgrade keeps the first other item beside it.
  Wear({{0, 1010}});
  // Turns the two picks into pairs of index and arrow, so a whole result can be compared at once.
  auto picks = [](std::vector<int> ids) {
    std::vector<ItemDataWrapper> items;
    for (int id : ids) items.push_back(Worth(id));
    const auto [a, b] = BossRefreshTipsView::PickItems(items);
    return std::vector<std::pair<int, bool>>{{a.index, a.up}, {b.index, b.up}};
  };
  using P = std::vector<std::pair<int, bool>>;
  // The worn weapon has tier 10. 1121 with tier 21 beats it and moves to the front, and 1001 fills
  // the second cell without an arrow.
  EXPECT_EQ(picks({1001, 1121}), (P{{1, true}, {0, false}}));
  EXPECT_EQ(picks({1121, 1001, 2427}), (P{{0, true}, {1, false}}));
  // Two upgrades fill both cells, at indexes 1 and 3, and keep their order. The plain items before
  // and between them are passed over.
  EXPECT_EQ(picks({2427, 1121, 1001, 1122}), (P{{1, true}, {3, true}}));
  EXPECT_EQ(picks({1121}), (P{{0, true}, {-1, false}}));
  // The worn list sits in a singleton, so it is emptied again before the test ends.
  Wear({});
}

// The tip's two cells show the picks with their arrows.
TEST_F(BossPagesTest, RefreshTipCellsCarryTheUpArrowOfAnUpgrade) {
  // Tier 10 lies between the two awards, tier 1 and tier 21, so exactly one of them is an upgrade.
  Wear({{0, 1010}});
  BossRefreshTipRecord rec;
  rec.bossId = 50001;
  rec.type = 6;
  rec.bossInfo = BossData::GetMosterRecord(50001).value_or(MonsterRecord{});
  rec.seal = SealBossCfg{};
  rec.seal->showAwards = {ServerAward{0, 1001, 1, 0, std::nullopt, std::nullopt},
                          ServerAward{0, 1121, 1, 0, std::nullopt, std::nullopt}};
  ctrl().UpdataRefreshTips(rec);
  BossRefreshTipsView* tip = ctrl().GetRefreshTipsView();
  ASSERT_TRUE(tip && tip->IsOpen());
  // Reads one cell as the player sees it: the item id and whether the arrow shows. A missing cell
  // or item gives 0 and no arrow, so it fails the comparison and doesn't crash.
  auto shown = [tip](int i) {
    BaseCell* cell = tip->GetItemCell(i) ? tip->GetItemCell(i)->GetCell() : nullptr;
    const ItemDataWrapper* item = cell ? cell->GetItem() : nullptr;
    const bool up = cell && cell->GetUpFlag() && cell->GetUpFlag()->IsVisible();
    return std::pair{item ? item->item_id : 0, up};
  };
  // The awards list 1001 first, but the upgrade takes the first cell.
  EXPECT_EQ(shown(0), (std::pair{1121, true}));
  EXPECT_EQ(shown(1), (std::pair{1001, false}));
  Wear({{0, 1121}});
  // The tip is already open, so it is told to pick again after the change of weapon.
  tip->Refresh();
  EXPECT_EQ(shown(0), (std::pair{1001, false})) << "nothing beats the worn sword: the first two, plainly";
  EXPECT_EQ(shown(1), (std::pair{1121, false}));
  Wear({});
}

// A sprite boss record: its condition is green only when both the floor's circle and level are
// met, its drops are the floor's first award list, and its go button opens the sprite tab on
// the floor (floor 1 when the record names none).
TEST_F(BossPagesTest, RefreshTipOfASpriteFloorColoursItsConditionAndGoesToTheFloor) {
  // The role stands exactly at circle 2 and level 60, so the cases can test equality and one above
  // it.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  auto floor = [](int circle, int level, int idx) {
    BossRefreshTipRecord rec;
    rec.bossId = 50001;
    rec.type = 5;
    rec.sprite = SpriteBossFloorCfg{};
    rec.sprite->openCircle = circle;
    rec.sprite->openLevel = level;
    rec.sprite->idx = idx;
    // Two award lists, of which the second must not appear in the tip.
    rec.sprite->ShowAwards = {{ServerAward{0, 1121, 1, 0, std::nullopt, std::nullopt}},
                              {ServerAward{0, 1001, 1, 0, std::nullopt, std::nullopt}}};
    return rec;
  };
  struct Case {
    int circle, level;
    const char* colour;
  } cases[] = {{2, 60, "00ff00"}, {0, 1, "00ff00"}, {3, 60, "ff0000"}, {2, 61, "ff0000"}, {3, 61, "ff0000"}};
  // Equal values are enough, so 2/60 is green. 3/60 fails on the circle alone, 2/61 on the level
  // alone and 3/61 on both.
  for (const Case& c : cases) {
    const std::string text = BossRefreshTipsView::ConditionText(floor(c.circle, c.level, 1));
    EXPECT_EQ(text, FormatText(Language::Text("Boss", "SpriteBossEnterCond2"), c.colour, c.circle, c.level))
        << c.circle << "/" << c.level;
  }
  const std::vector<ServerAward> shown = BossRefreshTipsView::ShownAwards(floor(0, 1, 1));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].id, 1121) << "only the first award list";

  const std::vector<SpriteBossFloorCfg> floors = data().MaoXinBossFilterOpenDay();
  ASSERT_GE(floors.size(), 2u);
  // The second listed floor proves that the record's floor is used, since the page would start on
  // 1 anyway. Index 0 is the record that names no floor.
  for (int idx : {floors[1].idx, 0}) {
    SCOPED_TRACE(idx);
    ctrl().UpdataRefreshTips(floor(0, 1, idx));
    BossRefreshTipsView* tip = ctrl().GetRefreshTipsView();
    ASSERT_TRUE(tip && tip->IsOpen());
    tip->OnClickGo();
    h.Step(5);
    EXPECT_FALSE(tip->IsOpen());
    BossView* boss = h.Window<BossView>(ViewName::Boss);
    ASSERT_TRUE(boss && boss->IsOpen());
    EXPECT_EQ(boss->GetShowIndex(), TabIndex::boss_sprite);
    auto* page = boss->GetPageAs<SpriteBossPage>(TabIndex::boss_sprite);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetSelectIdx(), idx > 0 ? idx : 1);
    // Closed so that the next round opens the window again and can't pass on the floor left
    // selected by this one.
    ViewManager::Instance->Close(ViewName::Boss);
    h.Step(2);
  }
}

TEST_F(BossMoreTest, PreviewTipCountsDownAndStoresItsTick) {
  BossPreviewTip* tip = ctrl().GetPreviewTip();
  ASSERT_TRUE(tip);
  tip->Open();
  h.Step(3);
  BossReliveEntry e;
  e.boss_id = 50001;
  // Five seconds in the past, so the tip has no time left to count and shows the text for a
  // refreshed boss.
  e.remain_time = TimeCtrl::ServerNow() - 5;
  tip->SetData(e);
  h.Step(2);
  EXPECT_EQ(tip->GetTimeText(), "已刷新");
  data().SetBoolOpenView(true);
  // The setter and the getter have different names but work on the same flag.
  EXPECT_TRUE(data().GetBoolShow());
}

}  // namespace

namespace {

TEST_F(BossPagesTest, WalkingFiveTilesClosesTheTempleWindowAndFourDoesNot) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BossTemple));
  h.Step(3);
  BossTempleView* view = h.Window<BossTempleView>(ViewName::BossTemple);
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  ASSERT_TRUE(view && view->IsOpen() && role);
  // The role really walks, so the distances below follow from its speed: four tiles in 0.7 s, and
  // the fifth in the 0.3 s after that.
  ASSERT_TRUE(role->LeaveFor(1, 65, 40));
  h.Advance(0.7);
  EXPECT_TRUE(view->IsOpen()) << "four tiles away";
  h.Advance(0.3);
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(BossPagesTest, APanelLineWalksToItsBossAndAttacksOnArrival) {
  SCOpenCommonActivityFuben open;
  open.set_activity_id(5);
  auto* e = open.add_activity_list();
  // Unlike 77777 in the earlier panel test, this boss has a position, so its line can start a
  // walk.
  e->set_boss_id(9001);
  e->set_pos(1);
  e->set_content("炎魔统领");
  h.Push(open);
  h.Step(4);
  auto* line = dynamic_cast<GuideBossRender*>(ctrl().GetGuideView()->GetList()->GetItemAt(1));
  ASSERT_TRUE(line);
  ctrl().GetGuideView()->GetList()->SelectIndex(1);  // a tap reaches the list first
  MainRole* role = Scene::Instance->GetMainRole();
  // What to do on arrival is stored when the walk starts, so it can be checked before the role has
  // moved. The target is the monster's id.
  EXPECT_EQ(role->GetMoveEndType(), MoveEndType::FightByMonsterId);
  EXPECT_EQ(role->GetMoveEndTarget(), 9001);
  // Half a second of walking is enough for the first move request to reach the server.
  h.Advance(0.5);
  EXPECT_FALSE(h.Sent<CSMoveReq>().empty());
}

}  // namespace
