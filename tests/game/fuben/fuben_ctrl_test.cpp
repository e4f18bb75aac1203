/*
 * Exercises FubenCtrl from the outside: a test pushes server messages with h.Push, calls h.Step,
 * and then checks the global events that fired, the state held by FubenCtrl and FubenData, the
 * requests collected by h.Sent, and the windows and red dots that result. Listeners live in
 * ScopedBinding objects and must be bound before the step whose events they record. The
 * controller, its data, the role and the red dots are reached through shared instances, so several
 * tests take a count first and compare against that baseline. The last fixture swaps real red dot
 * results for counters, to see when a dot is re-evaluated rather than what it shows.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "fuben.pb.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/events/main_ui_event_type.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_event_type.h"
#include "game/fuben/fuben_types.h"
#include "game/fuben/fuben_view/fuben_award_result_views.h"
#include "game/fuben/fuben_view/fuben_inspire_views.h"
#include "game/mainui/mainui_data.h"
#include "game/other/other_data.h"
#include "game/guide/guide_hooks.h"
#include "engine/text.h"
#include "game/common/language.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "runtime/status.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

class FubenCtrlTest : public InGameTest {};

TEST_F(FubenCtrlTest, TheTreasureAndNightFightDungeonsSwitchTheTargetListAndAnyCloseSwitchesBack) {
  // Both events write to one log, so the comparison checks their order relative to each other as
  // well as how often they fire.
  std::vector<std::string> fired;
  ScopedBinding b1(GlobalEventSystem::Bind(MainUIEventType::TARGET_TOGGLE_STATE,
                                           [&](bool f) { fired.push_back(f ? "state 1" : "state 0"); }));
  ScopedBinding b2(GlobalEventSystem::Bind(MainUIEventType::TARGET_CloseWin, [&] { fired.push_back("close win"); }));
  struct Case {
    int act_id;
    std::vector<std::string> expected;
  };
  // The two special activities log "state 0" and "close win" on opening, then "state 1" on
  // closing. Activity 5 logs nothing on opening, so its list holds just the closing's "state 1".
  const Case cases[] = {
      {ACTIVITY_DEFINE_SECRETTREASURE, {"state 0", "close win", "state 1"}},
      {ACTIVITY_DEFINE_NIFHTFIFHTING, {"state 0", "close win", "state 1"}},
      {5, {"state 1"}},
  };
  for (const Case& c : cases) {
    fired.clear();
    SCCommonActivityFubenOpen open;
    // No other field is set, so the activity id alone decides which events the opening fires.
    open.set_id(c.act_id);
    h.Push(open);
    h.Step();
    h.Push(SCCommonActivityFubenClose());
    h.Step();
    EXPECT_EQ(fired, c.expected) << "activity " << c.act_id;
  }
}

TEST_F(FubenCtrlTest, AnOpeningPanelReachesTheHudAsItsRecordAndTheCloseEndsIt) {
  std::vector<ActivityGuidePanelRecord> opened;
  int closed = 0;
  bool stored_before_fire = false;
  bool shares_model_record = false;
  ScopedBinding b1(GlobalEventSystem::Bind(
      CommonpanelOpenOrCloseEvent::OPEN_PANEL, [&](const std::shared_ptr<ActivityGuidePanelRecord>& r) {
        // Copies the values as they are at firing time. The pointer refers to the model's own
        // record, so keeping the pointer would let later changes to that record show up in this
        // list.
        opened.push_back(*r);
        // The model's record itself, not a copy.
        shares_model_record = r == FubenCtrl::Instance->GetFubenInitShowData();
        // Read inside the handler because a check after the step could not tell storing before the
        // event from storing after it.
        stored_before_fire = FubenCtrl::Instance->GetFubenInitShowData() != nullptr;
      }));
  ScopedBinding b2(GlobalEventSystem::Bind(CommonpanelOpenOrCloseEvent::CLOSE_PANEL, [&] { ++closed; }));
  SCCommonActivityFubenOpen open;
  open.set_type(2);
  open.set_id(14);
  open.set_title("\xff\xfe魔龙");  // a bad byte is replaced, the rest kept
  open.set_panel_type(3);
  open.set_remaintime(90);
  open.add_contentlist("第一行");
  open.add_contentlist("第二行");
  auto* award = open.add_awardlist();
  award->set_id(2101);
  award->set_count(5);
  auto* btn = open.add_btnstypet();
  btn->set_btntype(1);
  btn->set_btnparam(7);
  open.set_subid(4);
  open.set_state(1);
  h.Push(open);
  h.Step();
  // Read after the step, so it may differ slightly from the time used for the stored end; the
  // comparison below therefore allows 0.1.
  const double pushed_at = Status::NowTime;
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(stored_before_fire);
  EXPECT_TRUE(shares_model_record);
  const ActivityGuidePanelRecord& r = opened[0];
  EXPECT_EQ(r.type, 2);
  EXPECT_EQ(r.actId, 14);
  // Checks that the valid characters survive and the raw 0xFF byte is gone, without fixing which
  // replacement character takes its place.
  EXPECT_NE(r.title.find("魔龙"), std::string::npos);
  EXPECT_EQ(r.title.find('\xff'), std::string::npos);
  EXPECT_EQ(r.panel_type, 3);
  EXPECT_NEAR(r.remainTime, pushed_at + 90, 0.1) << "an instant on the client clock";
  EXPECT_EQ(r.contentList, (std::vector<std::string>{"第一行", "第二行"}));
  ASSERT_EQ(r.awardList.size(), 1u);
  EXPECT_EQ(r.awardList[0].item_id, 2101);
  EXPECT_EQ(r.awardList[0].count, 5);
  ASSERT_EQ(r.btnsTypeT.size(), 1u);
  EXPECT_EQ(r.btnsTypeT[0].btnParam, 7);
  // The message's sub id is what the record and GetPage() call the page: 4 goes in as subid and
  // comes out as page.
  EXPECT_EQ(r.page, 4);
  EXPECT_EQ(r.state, 1);
  EXPECT_TRUE(FubenCtrl::Instance->IsFubenOpened());
  EXPECT_EQ(FubenCtrl::Instance->GetActId(), 14);
  EXPECT_EQ(FubenCtrl::Instance->GetPage(), 4);

  // A negative count from the server ends the instance now rather than in the past.
  open.set_remaintime(-30);
  h.Push(open);
  h.Step();
  // The message is reused with one field changed. Opening again while a panel is already open
  // fires OPEN_PANEL a second time.
  ASSERT_EQ(opened.size(), 2u);
  // Taken literally, -30 would give an end of NowTime - 30, far outside the 0.1 tolerance; the
  // count is raised to 0 before it is added to the clock.
  EXPECT_NEAR(opened[1].remainTime, Status::NowTime, 0.1);

  h.Push(SCCommonActivityFubenClose());
  h.Step();
  // Two openings and one close message give a single CLOSE_PANEL, so replacing an open panel does
  // not announce a close of the old one.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(FubenCtrl::Instance->IsFubenOpened());
}

TEST_F(FubenCtrlTest, AnIdleMaterialDungeonGuideEntersTheFirstMaterialDungeon) {
  GuideHooks::Func action = GuideHooks::Lookup(FubenCtrl::kMaterialFbGuide);
  ASSERT_TRUE(action);
  action();
  FubenCtrl::Instance->EnterMaterialFbReq(3);
  const std::vector<CSEnterOneMaterialFbReq> sent = h.Sent<CSEnterOneMaterialFbReq>();
  // The requests are listed in sending order and can be read without a step. The first comes from
  // the guide action, which takes no argument and sends index 1; the second passes the caller's 3
  // through unchanged.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].fb_index(), 1);
  EXPECT_EQ(sent[1].fb_index(), 3);
}

}  // namespace

namespace {

class FubenPanelTest : public InGameTest {
 protected:
  // Builds an opening with two content lines, a count the refresh test depends on. The remain
  // argument is in seconds from now, and sub_id ends up as the panel's page.
  static SCCommonActivityFubenOpen Open(int id, int remain, int sub_id = 0) {
    SCCommonActivityFubenOpen open;
    open.set_type(1);
    open.set_id(id);
    open.set_remaintime(remain);
    open.set_subid(sub_id);
    open.add_contentlist("第一行");
    open.add_contentlist("第二行");
    return open;
  }
};

TEST_F(FubenPanelTest, TheRecordIsStoredWithItsEndBeforeTheOpenFiresAndTheIdsFollowAfter) {
  // Gives the controller a known earlier id, 5. It is pushed before the listener is bound, so the
  // handler sees just the second opening.
  h.Push(Open(5, 10, 3));
  h.Step();
  // These starting values cannot pass the checks: if the handler never ran, -1 would be compared
  // with -1 + 600, and the act id would not be 5.
  double stored_end = -1, arrival = -1;
  int act_id_in_handler = -1;
  ScopedBinding b(GlobalEventSystem::Bind(CommonpanelOpenOrCloseEvent::OPEN_PANEL,
                                          [&](const std::shared_ptr<ActivityGuidePanelRecord>&) {
                                            // The clock is read in the handler itself, which is
                                            // why the stored end can be compared exactly instead
                                            // of with a tolerance.
                                            arrival = Status::NowTime;
                                            if (auto r = FubenCtrl::Instance->GetFubenInitShowData())
                                              stored_end = r->remainTime;
                                            act_id_in_handler = FubenCtrl::Instance->GetActId();
                                          }));
  h.Push(Open(ActiveFbID::MountFuben, 600, 2));
  h.Step();
  EXPECT_DOUBLE_EQ(stored_end, arrival + 600);
  // While the event runs, the stored record is already the new one but GetActId() still returns
  // the old id. A listener that needs the new id has to take it from the record's actId.
  EXPECT_EQ(act_id_in_handler, 5) << "the ids change after the readers ran";
  EXPECT_EQ(FubenCtrl::Instance->GetActId(), ActiveFbID::MountFuben);
  EXPECT_EQ(FubenCtrl::Instance->GetPage(), 2);
}

TEST_F(FubenPanelTest, EndCorrectionsAndRefreshesLandInTheStoredRecord) {
  h.Push(Open(ActiveFbID::MountFuben, 100));
  h.Step();
  std::vector<std::pair<int, double>> fired;
  ScopedBinding b(GlobalEventSystem::Bind(OtherEventType::ACT_FUBEN_REST_TIME,
                                          [&](int id, double end) { fired.emplace_back(id, end); }));
  SCRightActivityFubenRestTime rest;
  rest.set_id(ActiveFbID::MountFuben);
  // The correction replaces the end instead of adding to it: 100 seconds at opening become NowTime
  // + 30, and the event carries that instant, not the count of 30.
  rest.set_remaintime(30);
  h.Push(rest);
  h.Step();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].first, ActiveFbID::MountFuben);
  EXPECT_NEAR(fired[0].second, Status::NowTime + 30, 0.1);
  EXPECT_DOUBLE_EQ(FubenCtrl::Instance->GetFubenInitShowData()->remainTime, fired[0].second);

  // A refresh replaces only the lines the record has, its state and its buttons.
  SCCommonActivityFubenUpdate update;
  update.add_contentlist("新一");
  update.add_contentlist("新二");
  update.add_contentlist("多出");
  update.set_state(1);
  auto* btn = update.add_btnstypet();
  btn->set_btntype(14);
  h.Push(update);
  h.Step();
  auto r = FubenCtrl::Instance->GetFubenInitShowData();
  // The opening stored two lines, so the first two new texts overwrite them and the third is
  // dropped.
  EXPECT_EQ(r->contentList, (std::vector<std::string>{"新一", "新二"}));
  EXPECT_EQ(r->state, 1);
  // Buttons are not limited in the way the lines are: the opening had none, yet the refresh's
  // button is stored.
  ASSERT_EQ(r->btnsTypeT.size(), 1u);
  EXPECT_EQ(r->btnsTypeT[0].btnType, 14);
}

TEST_F(FubenPanelTest, TheMaterialDungeonsRefreshCarriesOnlyTheLeaveButtonAndItsEndOpensTheAwardEachTime) {
  std::vector<ActivityGuideUpdateRecord> flushed;
  ScopedBinding b(GlobalEventSystem::Bind(CommonpanelOpenOrCloseEvent::FLUSH_PANEL,
                                          [&](const ActivityGuideUpdateRecord& r) { flushed.push_back(r); }));
  h.Push(Open(ACTIVITY_DEFINE_MATERIAL, 600, 2));
  h.Step();
  SCCommonActivityFubenUpdate update;
  // Neither pushed type is 1, so finding one button of type 1 with parameter 0 below shows that
  // the list was replaced, not filtered.
  for (int t : {2, 3}) update.add_btnstypet()->set_btntype(t);
  update.set_state(1);
  h.Push(update);
  h.Step();
  // The window object can be fetched while the window is still closed; the same pointer is used
  // again after the finishing update.
  auto* award = h.Window<FubenAwardResultOneView>(ViewName::FubenAwardsResult1);
  ASSERT_TRUE(award);
  EXPECT_FALSE(award->IsOpen()) << "only the finished state opens the award";
  ASSERT_EQ(flushed.size(), 1u);
  ASSERT_EQ(flushed[0].btnsTypeT.size(), 1u);
  EXPECT_EQ(flushed[0].btnsTypeT[0].btnType, 1);
  EXPECT_EQ(flushed[0].btnsTypeT[0].btnParam, 0);

  update.clear_btnstypet();
  update.set_state(FubenCtrl::kMaterialDoneState);
  h.Push(update);
  h.Step(3);
  EXPECT_TRUE(award->IsOpen());
  // The update is given no page, so the 2 comes from the sub id of the opening message.
  EXPECT_EQ(award->GetPage(), 2);
  ASSERT_EQ(flushed.size(), 2u);
  ASSERT_EQ(flushed[1].btnsTypeT.size(), 1u) << "a missing button list still gets the leave button";
}

TEST_F(FubenPanelTest, ACloseWithoutAPanelStillClosesAndAMountClearOnlyCountsWhenFinished) {
  int closed = 0;
  std::vector<bool> toggles;
  ScopedBinding b1(GlobalEventSystem::Bind(CommonpanelOpenOrCloseEvent::CLOSE_PANEL, [&] { ++closed; }));
  ScopedBinding b2(
      GlobalEventSystem::Bind(MainUIEventType::TARGET_TOGGLE_STATE, [&](bool f) { toggles.push_back(f); }));
  h.Push(SCCommonActivityFubenClose());
  h.Step();
  EXPECT_EQ(closed, 1);
  // No panel was opened in this test, yet the close still switches the target list back exactly
  // once, along with the CLOSE_PANEL counted above.
  EXPECT_EQ(toggles, std::vector<bool>{true});

  SCOpenCommonTongGuanData clear;
  clear.set_activity_id(ActiveFbID::MountFuben);
  // The first message has the right activity but state 0, the second has state 1 but another
  // activity. Neither may store a clear, so both conditions are needed together.
  clear.set_state(0);
  clear.set_tongguang_star(3);
  h.Push(clear);
  clear.set_activity_id(ACTIVITY_DEFINE_MATERIAL);
  clear.set_state(1);
  h.Push(clear);
  h.Step();
  EXPECT_FALSE(FubenData::Instance->GetMountFbData().has_value());
  // State 1 is still set from the message before, so restoring the mount activity id makes both
  // conditions hold.
  clear.set_activity_id(ActiveFbID::MountFuben);
  clear.set_activity_id_child(2);
  auto* a = clear.add_reward_data();
  a->set_id(2505);
  a->set_count(3);
  h.Push(clear);
  h.Step();
  ASSERT_TRUE(FubenData::Instance->GetMountFbData().has_value());
  EXPECT_EQ(FubenData::Instance->GetMountFbData()->activity_id_child, 2);
  EXPECT_EQ(FubenData::Instance->GetMountFbData()->reward_data.size(), 1u);
}

TEST_F(FubenPanelTest, DialMessagesWithoutIndexesKeepTheEarlierOnesAndSayWhetherThePoolChanged) {
  std::vector<MaterialRotatePanelData> fired;
  ScopedBinding b(GlobalEventSystem::Bind(MaterialFbEventType::ROTATE_PANEL_DATA,
                                          [&](const MaterialRotatePanelData& d) { fired.push_back(d); }));
  SCMaterialFbRotateDataIss data;
  data.set_cur_cnt(2);
  // The position in this list is the dial slot and the value picks one of that slot's awards, both
  // counted from 1. The order matters and values may repeat, so 1, 2, 1 must be kept as sent.
  for (int i : {1, 2, 1}) data.mutable_awards_idx()->add_values(i);
  h.Push(data);
  SCMaterialFbRotateResultIss result;
  result.set_cur_cnt(1);
  result.set_awar_pos(3);
  h.Push(result);
  h.Step();
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_TRUE(fired[0].update_show_pool);
  // The position is optional because a plain data message has no draw result; the result message
  // fills it with 3.
  EXPECT_FALSE(fired[0].awar_pos.has_value());
  EXPECT_FALSE(fired[1].update_show_pool);
  EXPECT_EQ(fired[1].awar_pos, 3);
  // The owned count follows the latest message, from 2 to 1, while the indexes from the first
  // message stay because the result brings none.
  EXPECT_EQ(FubenData::Instance->GetMaterialFbRotateOwnCnt(), 1);
  EXPECT_EQ(FubenData::Instance->GetMaterialRotShowIdx(), (std::vector<int>{1, 2, 1}));
  const auto pool = FubenData::Instance->GetMaterialFbRotateShowPool();
  ASSERT_EQ(pool.size(), 3u);
  // Slot 2 has index 2 in the list 1, 2, 1, which selects its second award: 3 of item 2505.
  EXPECT_EQ(pool.at(2).item_id, 2505);
  EXPECT_EQ(pool.at(2).num, 3) << "slot 2's second award";
}

TEST_F(FubenPanelTest, MaterialPushesAskForTheDialAtEachNewMultipleAndTheSweepListsItsRate) {
  int changes = 0;
  ScopedBinding b(GlobalEventSystem::Bind(MaterialFbEventType::MATERIAL_FB_DATA_CHANGE, [&] { ++changes; }));
  // Dial requests may already have been sent while the test was set up, so the check below counts
  // from here.
  const std::size_t before = h.Sent<CSMaterialFbRotatePanelReq>().size();
  // Pushes one entry per given number: the dungeon index runs from 1, the number is the entries
  // used, and the total is 2 for each. The overall rest count stays at 1, so the used counts are
  // what vary.
  auto push = [&](std::vector<int> used) {
    SCMaterialFbDataIss msg;
    int i = 0;
    for (int u : used) {
      auto* e = msg.add_fb_data_t();
      e->set_cfgindex(++i);
      e->set_entertime(u);
      e->set_totaltime(2);
    }
    msg.set_total_rest_cnt(1);
    h.Push(msg);
    h.Step();
  };
  push({0, 0, 0});
  push({1, 2, 0});
  push({1, 2, 0});
  // Three pushes add one request in total, although all three fire the change event. The last push
  // repeats the counts of the one before it, so a message arriving is not by itself a reason to
  // ask for the dial.
  EXPECT_EQ(h.Sent<CSMaterialFbRotatePanelReq>().size(), before + 1);
  EXPECT_EQ(changes, 3);

  FubenCtrl::Instance->SweepMaterialFbReq(1, 2);
  FubenCtrl::Instance->SweepMaterialFbReq(3);
  const std::vector<CSSweepMaterialFbReq> sweeps = h.Sent<CSSweepMaterialFbReq>();
  ASSERT_EQ(sweeps.size(), 2u);
  EXPECT_EQ(sweeps[0].sweep_mul_rate(), 2);
  EXPECT_EQ(sweeps[1].sweep_mul_rate(), 1) << "no rate given sends 1";
  OtherData::Instance->open_server_day = 3;
  SCSweepFubenSuccIss done;
  // The reply is given just the dungeon index. The latest sweep sent was for dungeon 3 at rate 1,
  // which matches the single award cell expected below.
  done.set_fb_index(3);
  h.Push(done);
  h.Step(3);
  auto* two = h.Window<FubenAwardResultTwoView>(ViewName::FubenAwardsResult2);
  ASSERT_TRUE(two);
  EXPECT_TRUE(two->IsOpen());
  ASSERT_EQ(two->GetCellCount(), 1u) << "dungeon 3's single award at rate 1";
}

TEST_F(FubenPanelTest, ADayChangeAsksForTheMaterialAndTombDataButNotTheDial) {
  const std::size_t data = h.Sent<CSMaterialFbDataReq>().size();
  const std::size_t dial = h.Sent<CSMaterialFbRotatePanelReq>().size();
  const std::size_t tomb = h.Sent<CSSmszDayTime>().size();
  EXPECT_GE(data, 1u) << "asked once the main role arrived";
  // The event is fired directly and the requests are checked with no step in between, so they must
  // be sent within the event's own handlers.
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(h.Sent<CSMaterialFbDataReq>().size(), data + 1);
  EXPECT_EQ(h.Sent<CSSmszDayTime>().size(), tomb + 1);
  EXPECT_EQ(h.Sent<CSMaterialFbRotatePanelReq>().size(), dial);
}

TEST_F(FubenPanelTest, ASecondControllerIsInertAndLeavesTheFirstInPlace) {
  FubenCtrl* first = FubenCtrl::Instance;
  int opened = 0;
  ScopedBinding b(GlobalEventSystem::Bind(CommonpanelOpenOrCloseEvent::OPEN_PANEL,
                                          [&](const std::shared_ptr<ActivityGuidePanelRecord>&) { ++opened; }));
  {
    // Built while the first controller holds Instance and destroyed at the end of this block, so
    // the test covers both the constructor and the destructor.
    FubenCtrl second;
    EXPECT_EQ(FubenCtrl::Instance, first);
    h.Push(Open(5, 10));
    h.Step();
  }
  // If the second controller also handled the opening message, the one push would be counted
  // twice.
  EXPECT_EQ(opened, 1);
  // Checked after the second controller is gone: its destructor must not clear an Instance that
  // belongs to the first, and the same holds for the shared FubenData.
  EXPECT_EQ(FubenCtrl::Instance, first);
  ASSERT_TRUE(FubenData::Instance);
  EXPECT_EQ(FubenData::Instance, first->GetData());
}

}  // namespace

TEST_F(FubenCtrlTest, TheTombDotWaitsForLevelSeventySixAndNeedsEntriesLeft) {
  struct Case {
    const char* what;
    int level, circle, rest, dot;
  };
  // The expected dot is a flag and not a count: 3 entries left still give 1.
  const Case cases[] = {
      {"one level short, entries left", 75, 0, 3, 0},
      {"at the opening level", 76, 0, 3, 1},
      {"no entries left", 76, 0, 0, 0},
      {"reborn and higher", 120, 2, 1, 1},
      {"back below the level", 40, 0, 1, 0},
  };
  // The rows share one running game, so their order matters: the last row follows one that lit the
  // dot and therefore also proves that it goes out again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, c.circle);
    SCReqSmszSaoDangData msg;
    msg.set_rest_cnt(c.rest);
    // The attributes are set before the push, so the evaluation after the message sees this row's
    // level and circle.
    h.Push(msg);
    h.Step();
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::RoastPigInTomb), c.dot);
  }
}

TEST_F(FubenCtrlTest, InTheGuildActivitySceneTheSlayDragonPanelOpensOnlyTheBulletin) {
  SCEnterScene enter;
  enter.set_scene_id(kGuildActivitySceneId);
  enter.set_pos_x(5);
  enter.set_pos_y(5);
  h.Push(enter);
  h.Step(3);
  // Stops here if the scene change did not take effect; otherwise the checks below would be
  // testing the opening in the wrong scene.
  ASSERT_EQ(Scene::Instance->GetSceneId(), kGuildActivitySceneId);
  SCCommonActivityFubenOpen open;
  open.set_id(ACTIVITY_DEFINE_KILLER_DRAGON);
  h.Push(open);
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::GongGao));
  XuiBaseView* bulletin = ViewManager::Instance->GetView(ViewName::GongGao);
  ASSERT_TRUE(bulletin);
  auto* content = bulletin->GetNode<engine::RichText>("txt_content_desc");
  ASSERT_TRUE(content);
  std::string shown;
  // The rich text keeps its content in segments, so they are joined before being compared with the
  // whole language text.
  for (const auto& seg : content->GetElements()) shown += seg.text;
  EXPECT_EQ(shown, Language::Text("Guild", "GuildActivityDesc")) << "the bulletin carries the guild activity's text";
  // Guards the comparison above, which would also pass if the text were missing and both sides
  // were empty.
  EXPECT_FALSE(shown.empty());
  FubenSlayDragonInspireView* inspire = FubenCtrl::Instance->GetKillDragonInspireView();
  // The view may not have been created yet, so a null pointer counts as not open.
  EXPECT_TRUE(inspire == nullptr || !inspire->IsOpen());

  // Elsewhere the same panel opens the inspire and leaves the bulletin alone.
  ViewManager::Instance->Close(ViewName::GongGao);
  h.Push(SCCommonActivityFubenClose());
  enter.set_scene_id(1);
  h.Push(enter);
  h.Step(3);
  // This is the same message as before; with only the scene changed, the scene is what decides
  // between bulletin and inspire view.
  h.Push(open);
  h.Step(3);
  // The bulletin was closed by hand after the first half, so finding it closed here means this
  // opening did not bring it back.
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::GongGao));
  ASSERT_NE(FubenCtrl::Instance->GetKillDragonInspireView(), nullptr);
  EXPECT_TRUE(FubenCtrl::Instance->GetKillDragonInspireView()->IsOpen());
}

namespace {

// Counts how often each dungeon red dot is re-evaluated after a material push or a role attribute
// change.
class FubenAttrChainTest : public InGameTest {
 protected:
  // The base setup runs first, then a counting check is registered for each of the three dots. The
  // check returns 0, so these tests measure evaluations and never a lit dot.
  void SetUp() override {
    InGameTest::SetUp();
    for (std::string_view name :
         {RemindName::MaterialFbRotate, RemindName::MaterialFbCanEnter, RemindName::RoastPigInTomb})
      RemindManager::Instance->RegisterCheckRemind(
          [this](std::string_view n) {
            ++evaluated[std::string(n)];
            return 0;
          },
          name);
  }
  // Sets the total entries left, then clears the counters, because the push can itself re-evaluate
  // the enter dot. Counts read afterwards cover just what the test does next.
  void RestLeft(int n) {
    SCMaterialFbDataIss msg;
    msg.set_total_rest_cnt(n);
    h.Push(msg);
    h.Step();
    evaluated.clear();
  }
  // Evaluations per dot name. Reading with operator[] inserts a 0 entry, so checks that a dot was
  // never touched use empty() or count() instead.
  std::map<std::string, int> evaluated;
};

TEST_F(FubenAttrChainTest, RoleChangesReEvaluateTheDotsOrAskAgainFirstMatchWinning) {
  RestLeft(0);
  // Attribute changes take effect without a step: the counters are read straight after SetAttr.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 88);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 3);
  EXPECT_TRUE(evaluated.empty()) << "no entries left: a level or circle change asks nothing";

  RestLeft(2);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 89);
  EXPECT_EQ(evaluated[std::string(RemindName::MaterialFbCanEnter)], 1);
  EXPECT_EQ(evaluated[std::string(RemindName::RoastPigInTomb)], 1);
  EXPECT_EQ(evaluated.count(std::string(RemindName::MaterialFbRotate)), 0u);

  const std::size_t data = h.Sent<CSMaterialFbDataReq>().size();
  const std::size_t tomb = h.Sent<CSSmszDayTime>().size();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_FLAG, 1);
  // The VIP flag takes a different path from level and circle: it asks the server again for the
  // material and tomb data.
  EXPECT_EQ(h.Sent<CSMaterialFbDataReq>().size(), data + 1);
  EXPECT_EQ(h.Sent<CSSmszDayTime>().size(), tomb + 1);

  // The shipped dial asks for VIP 1: a grade change counts while the old grade was at most that.
  ASSERT_EQ(FubenData::GetMaterialRotateNeedVip(), 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 1);
  // Drops whatever the preparatory change to grade 1 counted, so the next check sees the move from
  // 1 to 5 alone.
  evaluated.clear();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 5);
  EXPECT_EQ(evaluated[std::string(RemindName::MaterialFbRotate)], 1) << "from 1, the requirement itself";
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 6);
  // The counter is not cleared in between, so a value still at 1 means the move from 5 to 6 added
  // nothing. The old grade is what is compared: 1 passes the limit of 1, 5 does not.
  EXPECT_EQ(evaluated[std::string(RemindName::MaterialFbRotate)], 1) << "from 5, above the requirement";
}

TEST_F(FubenAttrChainTest, AMaterialPushReEvaluatesTheEnterDotOnlyWhenItsTotalLeftChanges) {
  const std::string enter(RemindName::MaterialFbCanEnter);
  RestLeft(2);
  struct Case {
    const char* what;
    int total, evaluations;
  };
  // Each row is compared with the total left by the row before it, starting from the 2 set above:
  // 2 to 2 counts nothing, 2 to 5 and 5 to 0 count once each, and 0 to 0 counts nothing.
  // Reordering the rows changes the expected values.
  const Case cases[] = {
      {"the same total", 2, 0},
      {"a larger total", 5, 1},
      {"falling to 0", 0, 1},
      {"0 again", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SCMaterialFbDataIss msg;
    msg.set_total_rest_cnt(c.total);
    h.Push(msg);
    h.Step();
    EXPECT_EQ(evaluated[enter], c.evaluations);
    evaluated.clear();
  }
}

TEST_F(FubenAttrChainTest, AnEntryCardArrivingReEvaluatesTheEnterDotWhileEntriesAreLeft) {
  // Builds a single item. The date part of the series is fixed, so callers pass a different code
  // each time to keep the items' series distinct.
  auto item = [](int id, int code) {
    ItemRecord r;
    r.mutable_series()->set_date(12);
    r.mutable_series()->set_code(code);
    r.set_item_id(id);
    r.set_num(1);
    return ItemData::FromRecord(r);
  };
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 50);
  const std::string enter(RemindName::MaterialFbCanEnter);
  RestLeft(0);
  ItemData::Instance->AddOneItem(item(ConsumeItemIdMap::itFbEnterCard, 1), 0);
  h.Step();
  EXPECT_EQ(evaluated[enter], 0) << "no entries left";
  // Also resets the counter, so the 1 expected below belongs to the second card alone.
  RestLeft(3);
  ItemData::Instance->AddOneItem(item(ConsumeItemIdMap::itFbEnterCard, 2), 0);
  h.Step();
  EXPECT_EQ(evaluated[enter], 1);
  // Uses an id next to the card's own. The counter keeps running from the second card, so staying
  // at 1 means this item caused no evaluation.
  ItemData::Instance->AddOneItem(item(ConsumeItemIdMap::itFbEnterCard + 1, 3), 0);
  h.Step();
  EXPECT_EQ(evaluated[enter], 1) << "another item leaves the dot alone";
}

}  // namespace
