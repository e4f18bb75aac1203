// The activity controller: its login and day-change requests, the festival button states, the
// HUD's single-alert decision with the two-activity tip, and the teleport link's window cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "activity.pb.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_tips.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/common/obj_attr.h"
#include "config/config_manager.h"
#include "support/scoped_named_table.h"
#include "net/protocol_pool.h"
#include "role.pb.h"
#include "runtime/event_system.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "../tips/tips_test_support.h"

namespace {

// The sky-palace test puts one such award in its record, so the hidden cell it checks cannot be
// put down to an empty award list.
AwardRecord ItemAward(int id) {
  AwardRecord a;
  a.id = id;
  a.count = 1;
  a.bind = 1;
  return a;
}

using tips_test::RecordingWindow;

// Registering doubles as the lookup: the id Register returns has to be the one the harness logs
// for a sent T, since the login test compares the two.
template <class T>
int IdOf() {
  return ProtocolPool::Instance->Register<T>();
}

}  // namespace

class ActivityCtrlTest : public InGameTest {};

// The fixture has already logged in when the body starts, so the first round of requests is read
// straight from the harness's log.
TEST_F(ActivityCtrlTest, LoginAndEveryDayChangeAskInOrder) {
  const std::vector<int> expected = {IdOf<CSActiveTimesReq>(), IdOf<CSActivenessActivityReq>(),
                                     IdOf<CSCheckActivityBtnStateReq>()};
  // Start of the part of the log under test. The lambda captures it by reference, so moving it
  // past the login requests hides them from the second check.
  std::size_t from = 0;
  // Keeps just the three ids, in sending order and with repeats, so other traffic is ignored while
  // a swapped, missing or doubled request breaks the comparison.
  auto asked = [&] {
    std::vector<int> ours;
    const std::vector<int> ids = h.SentIds();
    for (std::size_t i = from; i < ids.size(); ++i)
      if (std::find(expected.begin(), expected.end(), ids[i]) != expected.end()) ours.push_back(ids[i]);
    return ours;
  };
  EXPECT_EQ(asked(), expected) << "after the main role's data";
  const auto liveness = h.Sent<CSActivenessActivityReq>();
  ASSERT_EQ(liveness.size(), 1u);
  EXPECT_EQ(liveness[0].type(), 1);
  EXPECT_EQ(liveness[0].activedegreerewardpos(), 0);
  // Has to be read before the event fires, or the day change's own requests would fall outside the
  // range.
  from = h.SentIds().size();
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  h.Step();
  EXPECT_EQ(asked(), expected) << "on the day change";
  // No activity counts are pushed after the event, so the flag is still waiting for them here.
  EXPECT_TRUE(ActivityData::Instance->GetIsPassDay()) << "the next counts recompute today's state";
}

TEST_F(ActivityCtrlTest, ButtonStatesAreKeptByPosition) {
  int treasure_checks = 0;
  // The check is replaced by a counter, which makes each re-evaluation visible. It returns 0, so
  // it never asks for a dot itself.
  RemindManager::Instance->RegisterCheckRemind(
      [&](std::string_view) {
        ++treasure_checks;
        return 0;
      },
      RemindName::OpActTreasureBoss);
  SCActivityBtnsStateBack all;
  // The order matters, because states are read back by position counted from 1: the boss
  // battlefield is position 2 and id 25 is position 3. Id 25 arrives with state 0 and must still
  // trigger the treasure check.
  for (auto [id, state] : {std::pair{50, 0}, {ACTIVITY_DEFINE_BOSSBATTLEFIELD, 1}, {25, 0}}) {
    auto* e = all.add_activitybtnstatelist();
    e->set_activityid(id);
    e->set_state(state);
  }
  h.Push(all);
  h.Step(2);
  ActivityCtrl& ctrl = *ActivityCtrl::Instance;
  EXPECT_EQ(ctrl.GetNianShouIsOpen(), 1);
  EXPECT_EQ(treasure_checks, 1) << "the timing activity re-evaluates the treasure boss whatever its state";
  EXPECT_EQ(ctrl.GetActivityBtnState(2), 1);

  // Protobuf indexes count from 0, so index 1 is the boss battlefield's entry, which the
  // controller calls position 2.
  all.mutable_activitybtnstatelist(1)->set_state(0);
  h.Push(all);
  h.Step(2);
  EXPECT_EQ(ctrl.GetNianShouIsOpen(), 0);
  EXPECT_EQ(treasure_checks, 2);

  // The single-entry message updates the stored list in place. Both pushes carry id 25, so the
  // list stays at three entries, position 3 turns to 1 and the treasure counter goes from 2 to 4,
  // one check per message.
  SCOneActivityBtnStateBack one;
  one.mutable_info()->set_activityid(ACTIVITY_DEFINE_TIMING_ACTIVITY_25);
  one.mutable_info()->set_state(1);
  h.Push(one);
  h.Push(one);
  h.Step(2);
  EXPECT_EQ(ctrl.GetActivityBtnStateList().size(), 3u) << "two updates of one id keep one entry";
  EXPECT_EQ(ctrl.GetActivityBtnState(3), 1);
  EXPECT_EQ(treasure_checks, 4);

  one.mutable_info()->set_activityid(777);  // no NoticeActivityBtnState row
  h.Push(one);
  h.Step(2);
  EXPECT_EQ(ctrl.GetActivityBtnStateList().size(), 3u);
  // Valid positions are 1 to 3 here. Position 0 and one past the end both read as state 0 instead
  // of failing.
  EXPECT_EQ(ctrl.GetActivityBtnState(0), 0);
  EXPECT_EQ(ctrl.GetActivityBtnState(99), 0);
}

// Supplies the inputs of the alert decision: a daily activity that is running, the same one 60
// seconds before its start, and a cross activity that stays in the running state. Tests then vary
// the server day, the level and the simple mode.
class ActivityTipsDecisionTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ActivityOpenRecord running;
    running.act_id = 102;
    running.act_name = "押镖护送";
    running.is_open = 1;
    // The fields are the record, the seconds until the start and whether it runs. A running
    // activity has no countdown, hence the empty second field.
    open_ = ActivityOpenInfo{running, std::nullopt, true};
    ActivityOpenRecord soon = running;
    soon.is_open = 0;
    soon_ = ActivityOpenInfo{soon, 60, false};
    CurCrossActivity cross;
    cross.name = "跨服攻城";
    cross.state = ActivityCtrl::kCrossRunning;
    CrossActivityData::Instance->SetCurCrossActivity(cross);
  }
  // Drops the record the test put in before the base class takes the game down, so that no test
  // leaves its own activity behind.
  void TearDown() override {
    ActivityData::Instance->SetActOpenStateInfo(std::nullopt);
    InGameTest::TearDown();
  }
  // The day is a plain field while the level goes through the attribute setter; the step gives the
  // game a frame to react before the decision is asked.
  void Role(int open_day, int level) {
    OtherData::Instance->open_server_day = open_day;
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
    h.Step();
  }
  bool TipOpen() const { return ActivityCtrl::Instance->GetTwoActivityTipsView()->IsOpen(); }

  ActivityOpenInfo open_, soon_;
};

// IsCanShowActivityTips both answers and acts: true leaves the single alert its place, false with
// a running pair opens the tip. The day must have reached 8 and the level 300, so the test fails
// each condition alone before meeting both.
TEST_F(ActivityTipsDecisionTest, TheTwoActivityTipTakesTheAlertsPlaceLateInTheServer) {
  ActivityCtrl& ctrl = *ActivityCtrl::Instance;
  ActivityData::Instance->SetActOpenStateInfo(open_);
  Role(7, 300);
  EXPECT_TRUE(ctrl.IsCanShowActivityTips()) << "day 7";
  // Opening is not immediate, so a few frames pass before the tip is read as closed; without them
  // a late opening would go unnoticed.
  h.Step(2);
  EXPECT_FALSE(TipOpen());
  Role(8, 299);
  EXPECT_TRUE(ctrl.IsCanShowActivityTips()) << "level 299";
  Role(8, 300);
  EXPECT_FALSE(ctrl.IsCanShowActivityTips());
  h.Step(2);
  EXPECT_TRUE(TipOpen());
  EXPECT_FALSE(ctrl.IsCanShowActivityTips()) << "asked again, it stays open";
  h.Step(2);
  EXPECT_TRUE(TipOpen());
  MainuiCtrl::Instance->SetSimpleModel(true);
  // The soon-to-start record goes in while simple mode is on. Outside that mode it would close the
  // tip, so the tip staying open shows that simple mode is decided first and touches nothing.
  ActivityData::Instance->SetActOpenStateInfo(soon_);
  EXPECT_FALSE(ctrl.IsCanShowActivityTips()) << "simple mode";
  h.Step(2);
  EXPECT_TRUE(TipOpen()) << "simple mode leaves the tip as it is";
  MainuiCtrl::Instance->SetSimpleModel(false);
  // Day 8 and level 300 still hold. The daily activity not running yet is enough to give the alert
  // its place back and close the tip.
  EXPECT_TRUE(ctrl.IsCanShowActivityTips()) << "only about to start";
  h.Step(2);
  EXPECT_FALSE(TipOpen());
}

TEST_F(ActivityTipsDecisionTest, TheTipShowsTheKilledTextAndDisablesTheSkyPalaceButton) {
  test_support::OpenEveryWindow();
  ActivityOpenRecord sky = open_.record;
  sky.act_id = ACTIVITY_DEFINE_SKYPALACE_BLESS;
  sky.act_showAwards = {ItemAward(1001)};
  ActivityData::Instance->SetActOpenStateInfo(ActivityOpenInfo{sky, std::nullopt, true});
  // Stored before the tip opens, so that pane 1 is filled with the boss state already known.
  BossData::Instance->SetOneActivityBossState(ACTIVITY_DEFINE_SKYPALACE_BLESS, 1, 2);
  Role(8, 300);
  // This call is what opens the tip; the expectations below depend on it and not just on its
  // answer.
  EXPECT_FALSE(ActivityCtrl::Instance->IsCanShowActivityTips());
  h.Step(3);
  TwoActivityOpenTipsView* tip = ActivityCtrl::Instance->GetTwoActivityTipsView();
  ASSERT_TRUE(tip->IsOpen());
  EXPECT_TRUE(tip->GetNode("killText")->IsVisible());
  EXPECT_FALSE(tip->GetCell(1, 1)->IsVisible());
  EXPECT_FALSE(tip->GetNode<engine::Button>("gotoBtn1")->IsEnabled());
  EXPECT_TRUE(tip->GetNode("layout_pane_2")->IsVisible()) << "the cross activity's pane";
  EXPECT_FALSE(tip->GetNode("layout_pane_3")->IsVisible());
}

// The tip is opened directly, without the alert decision, so neither day nor level needs setting.
// Each pane sends its own request: pane 1 asks for guidance by activity id, panes 2 and 3 send
// their teleport id.
TEST_F(ActivityTipsDecisionTest, EachPanesGoButtonTakesThePlayerThereAndClosesTheTip) {
  test_support::OpenEveryWindow();
  ActivityOpenRecord daily = open_.record;
  daily.act_teleId = 0;  // no window: the server guides
  ActivityData::Instance->SetActOpenStateInfo(ActivityOpenInfo{daily, std::nullopt, true});
  CurCrossActivity cross = *CrossActivityData::Instance->GetCurCrossActivity();
  cross.teleId = 7;
  CrossActivityData::Instance->SetCurCrossActivity(cross);
  TwoActivityOpenTipsView* tip = ActivityCtrl::Instance->GetTwoActivityTipsView();
  // A failed ASSERT leaves just this lambda, not the test, so the checks after each press still
  // run. Opening anew each time also lets the tip pick up data changed since the last press.
  auto press = [&](const char* button) {
    tip->Open();
    h.Step(3);
    ASSERT_TRUE(tip->IsOpen());
    ASSERT_TRUE(h.Click(tip->GetNode(button))) << button;
    h.Step(2);
    EXPECT_FALSE(tip->IsOpen()) << button;
  };

  press("gotoBtn1");
  ASSERT_EQ(h.Sent<CSActiveGuidanceReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSActiveGuidanceReq>()[0].act_id(), 102);

  press("gotoBtn2");
  ASSERT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), 1u);
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>()[0].tele_id(), 7);

  // A land war running all day takes the third pane; its teleport 2 opens no window.
  ScopedNamedTable land_open("CrossZongHengDaLuActivityOpenCfg");
  // The opening day 1 is covered by server day 3 set below. With all seven week flags on and a
  // valid time from 0:00 to 24:00, the war runs whatever the clock says.
  land_open.Set(std::make_shared<const nlohmann::json>(nlohmann::json{{"openDay", 1}}));
  ScopedNamedTable land_rows("CrossZongHengDaLuActivityGuideCfg");
  land_rows.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(
      R"([{"id": 1, "teleId": 2, "openTimes": {"weeks": [1, 1, 1, 1, 1, 1, 1], "validTime": [[0, 0], [24, 0]]}}])")));
  OtherData::Instance->open_server_day = 3;
  press("gotoBtn3");
  ASSERT_TRUE(tip->GetNode("layout_pane_3")->IsVisible());
  // Without this check a hidden pane 2 could simply mean that the cross activity had stopped.
  ASSERT_EQ(CrossActivityData::Instance->GetCurCrossActivity()->state, ActivityCtrl::kCrossRunning);
  EXPECT_FALSE(tip->GetNode("layout_pane_2")->IsVisible()) << "the land war hides the running cross activity";
  // The log of sent messages keeps growing over the test, so the land war's request is the second
  // one, at index 1, after pane 2's.
  ASSERT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), 2u);
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>()[1].tele_id(), 2);
}

// A daily activity that has ended by the time the tip opens: the tip closes itself at once.
TEST_F(ActivityTipsDecisionTest, TheTipClosesItselfWhenItsDailyActivityIsGoneOnOpening) {
  test_support::OpenEveryWindow();
  TwoActivityOpenTipsView* tip = ActivityCtrl::Instance->GetTwoActivityTipsView();
  // Every activity of the remind list over, none about to start.
  auto end_all = [] {
    ActivityData::Instance->SetActOpenStateInfo(std::nullopt);
    for (ActivityOpenRecord* r : ActivityData::Instance->GetRemindCfgList()) r->is_over = 1;
    ASSERT_FALSE(ActivityData::Instance->GetActOpenStateInfo().has_value());
  };
  end_all();
  tip->Open();
  h.Step(3);
  EXPECT_FALSE(tip->IsOpen()) << "its first opening";
  // The middle opening proves that the closing depends on the data. It also means that the last
  // part reopens a tip that has been shown before, not a fresh one.
  ActivityData::Instance->SetActOpenStateInfo(open_);
  tip->Open();
  h.Step(3);
  ASSERT_TRUE(tip->IsOpen()) << "with the activity running it stays";
  tip->Close();
  h.Step(2);
  end_all();
  tip->Open();
  h.Step(3);
  EXPECT_FALSE(tip->IsOpen()) << "opened again once it has ended";
}

class TeleportLinkTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // Builds the openWin list in the order the controller reads it: window link, tab, then two
  // sub-values, where 0 stands for not given.
  CommonTeleCfg Link(int link, int tab, int sub = 0, int sub2 = 0) {
    CommonTeleCfg cfg;
    cfg.openWin = {link, tab, sub, sub2};
    return cfg;
  }
};

// Tab 0 falls back to the link's own tab, 1. On compose tabs 4 and 6 the sub-values become the
// page indexes, with missing ones read as 1; on tab 5 the 3 is ignored and both indexes stay 0.
TEST_F(TeleportLinkTest, BagLinksSetTheComposeIndexesOnlyOnTheComposeTabs) {
  RecordingWindow bag(ViewName::Bag);
  struct Case {
    CommonTeleCfg cfg;
    int tab;
    int page1, page2;
  };
  const Case cases[] = {
      {Link(602, 0), 1, 0, 0},  // the link's own tab
      {Link(602, 4), 4, 1, 1},  // compose tab, no sub-indexes: the first entries
      {Link(602, 6, 3, 2), 6, 3, 2},
      {Link(602, 5, 3), 5, 0, 0},  // not a compose tab
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // The indexes live in a singleton. Without the reset, the 3 and 2 left by the third case would
    // show up in the fourth, which expects zeros.
    ComposeItemCtrl::Instance->SetPage1Index(0);
    ComposeItemCtrl::Instance->SetPage2Index(0);
    bag.opened.clear();
    ActivityCtrl::Instance->OpenOneActView(c.cfg);
    h.Step(2);
    ASSERT_EQ(bag.opened.size(), 1u);
    EXPECT_EQ(bag.opened[0], c.tab);
    EXPECT_EQ(ComposeItemCtrl::Instance->GetPage1Index(), c.page1);
    EXPECT_EQ(ComposeItemCtrl::Instance->GetPage2Index(), c.page2);
    bag.Close();
    h.Step(2);
  }
}

// The third value of a boss link is a boss id. Whether the window then moves to that boss's page
// depends on the tab: boss_rare2 follows the boss, boss_sprite stays where the link points.
TEST_F(TeleportLinkTest, BossLinksSelectTheirBoss) {
  RecordingWindow boss(ViewName::Boss);
  ActivityCtrl::Instance->OpenOneActView(Link(603, TabIndex::boss_rare, 0));
  h.Step(2);
  ASSERT_EQ(boss.opened.size(), 1u);
  EXPECT_EQ(boss.opened[0], TabIndex::boss_rare);
  // An unset id and a stored 0 both count as no boss, so value_or accepts either.
  EXPECT_EQ(BossData::Instance->GetOpenBossId().value_or(0), 0) << "no boss chosen";
  boss.Close();
  h.Step(2);

  boss.opened.clear();
  ActivityCtrl::Instance->OpenOneActView(Link(603, TabIndex::boss_rare2, 77));
  h.Step(2);
  EXPECT_EQ(BossData::Instance->GetOpenBossId(), 77);
  ASSERT_FALSE(boss.opened.empty());
  // Only the first opening is compared, because the jump to the boss's page may be recorded after
  // it; the final page is checked through GetShowIndex.
  EXPECT_EQ(boss.opened[0], TabIndex::boss_rare2);
  EXPECT_EQ(boss.GetShowIndex(), BossData::Instance->GetBossPage(77)) << "then at the boss's own page";
  boss.Close();
  h.Step(2);

  ActivityCtrl::Instance->OpenOneActView(Link(603, TabIndex::boss_sprite, 77));
  h.Step(3);
  EXPECT_EQ(boss.GetShowIndex(), TabIndex::boss_sprite);
  boss.Close();
  h.Step(2);
}

TEST_F(TeleportLinkTest, ACharacterLinkFlushesTheShieldPageOnlyForItsTextKey) {
  // A link to the character window and two teleport rows naming it, one with the page's key.
  const std::string links_path = "scripts/config/client/open_link_cfg";
  // The shipped table is kept by pointer and put back at the end. The edit is made on a copy, so
  // that pointer still holds the unchanged rows.
  TablePtr shipped_links = ConfigManager::Instance->GetConfig(links_path);
  ASSERT_TRUE(shipped_links);
  nlohmann::json links = *shipped_links;
  links["9901"] = {{"view_name", std::string(ViewName::Role)}};
  ConfigManager::Instance->Put(links_path, std::make_shared<const nlohmann::json>(links));
  ScopedNamedTable teleports("CommonTeleportCfg");
  teleports.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"([
    {"id": 9901, "sceneId": 1, "telePos": [1, 1], "openWin": [9901, 2, "longdun"]},
    {"id": 9902, "sceneId": 1, "telePos": [1, 1], "openWin": [9901, 2, 5]}
  ])")));
  RecordingWindow role(ViewName::Role);
  struct Case {
    int tele_id;
    bool longdun;
  };
  // Both rows open the same window at tab 2 and differ only in the last openWin value, the text
  // key against the number 5. A flush in the second round would mean that the key is not being
  // looked at.
  for (const Case& c : {Case{9901, true}, Case{9902, false}}) {
    SCOPED_TRACE(c.tele_id);
    role.opened.clear();
    role.flushes.clear();
    ActivityCtrl::DoTelActionByTelId(c.tele_id);
    h.Step(2);
    ASSERT_EQ(role.opened, (std::vector<int>{2}));
    // Other flushes may be recorded as well, so the search is for any payload that is an object
    // with this key.
    const bool flushed = std::any_of(role.flushes.begin(), role.flushes.end(), [](const auto& f) {
      return f.second.is_object() && f.second.contains("longdun");
    });
    EXPECT_EQ(flushed, c.longdun);
    role.Close();
    h.Step(2);
  }
  ConfigManager::Instance->Put(links_path, shipped_links);
}

// GoToActivity returns true only where a window opens. Teleport 0 and teleport 2 both return false
// and ask the server for guidance, and even the plain teleport sends no scene switch from here.
TEST_F(TeleportLinkTest, ARecordWithoutAWindowLinkAsksForGuidance) {
  ActivityOpenRecord plain;
  plain.act_id = 102;
  plain.act_teleId = 0;
  EXPECT_FALSE(ActivityCtrl::Instance->GoToActivity(plain));
  plain.act_teleId = 2;  // a plain teleport
  EXPECT_FALSE(ActivityCtrl::Instance->GoToActivity(plain));
  const auto sent = h.Sent<CSActiveGuidanceReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].act_id(), 102);
  EXPECT_TRUE(h.Sent<CSCommonSwitchTransmitScene>().empty());
  plain.act_teleId = 105;  // opens the bag
  EXPECT_TRUE(ActivityCtrl::Instance->GoToActivity(plain));
  h.Step(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Bag));
  ViewManager::Instance->Close(ViewName::Bag);
}
