// The boss kill record: fetched rewards, red dots, the one-time invitation and the window's lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autopilot.h"
#include "core/setting_event_type.h"
#include "game/bag/item_data.h"
#include "game/common/entry_icons_dic.h"
#include "game/events/other_event_type.h"
#include "game/setting/setting_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/tabbar.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/kill_boss_record/kill_boss_record_ctrl.h"
#include "game/kill_boss_record/kill_boss_record_view.h"
#include "game/kill_boss_record/page/kill_boss_record_pages.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/task/task_data.h"
#include "kill_boss_record.pb.h"
#include "other.pb.h"
#include "scene.pb.h"
#include "setting.pb.h"
#include "support/bag_item_msg.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "task.pb.h"

namespace {

// A shown node by its autopilot path.
template <class T>
T* Find(const std::string& path) {
  // Null both when no shown node has the path and when the node is of another type, so a null
  // result is also how the tests check that something is hidden.
  return dynamic_cast<T*>(Autopilot::FindNode(path));
}

// The push helpers step the host after their message, so handlers and reminders have run before a
// check reads them. The order of the pushes matters for the task dots: an answer with fetched
// states re-evaluates them, so days and tasks go in first and the fetched list last.
class KillBossRecordTest : public InGameTest {
 protected:
  // A merge day of 0 means the server has not been merged, which keeps tasks such as 8807 from
  // being offered.
  void PushDays(int open_day, int merge_day) {
    SCOpenServerDays days;
    days.set_open_server_day(open_day);
    days.set_combined_server_day(merge_day);
    h.Push(days);
    h.Step();
  }
  // The arrival of the message is what makes the settings known. Flag 95 records that the
  // invitation was already offered, so with shown false the invitation can still come.
  void PushSettings(bool shown) {
    SCSystemSettings block;
    SCSystemSettings::Entry* e = block.add_entries();
    e->set_index(1);
    e->set_value(0);
    h.Push(block);
    h.Step();
    if (shown && SettingCtrl::Instance) SettingCtrl::Instance->SetGameDicRemindData({{95, true}});
  }
  // Each pair is a task id and its state, where 2 is complete; the progress value is set to agree
  // with the state.
  void PushTasks(const std::vector<std::pair<int, int>>& tasks) {
    SCTaskList list;
    for (const auto& [id, state] : tasks) {
      TaskRecord* r = list.add_tasks();
      r->set_task_id(id);
      r->set_task_state(state);
      TaskRecord::Progress* p = r->add_progress();
      p->set_target_index(1);
      p->set_cur_value(state == 2 ? 99 : 1);
    }
    h.Push(list);
    h.Step();
  }
  // The message carries the full list, so an empty one clears what was fetched before.
  void PushFetched(const std::vector<int>& ids) {
    SCSetKillBossTaskState msg;
    for (int id : ids) msg.add_getawardlist(id);
    h.Push(msg);
    h.Step();
  }
  void PushOne(int id, int state) {
    SCSetKillBossTaskStateOne msg;
    msg.set_add_id(id);
    msg.set_state(state);
    h.Push(msg);
    h.Step();
  }
  // The shown invitation icon, or null.
  const MainUiIcon* Invitation() const {
    const MainUiIcon* icon =
        MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::WIPE_BOSS_OPEN) : nullptr;
    // An icon that exists but is hidden counts as no invitation.
    return icon && icon->IsVisible() ? icon : nullptr;
  }
  KillBossRecordData& data() { return *KillBossRecordData::Instance; }
};

TEST_F(KillBossRecordTest, FetchStatesReplaceWholeOrChangeOneAndAlwaysReevaluate) {
  int fired = 0;
  // Declared after the counter it refers to, so it unbinds before the counter goes away.
  ScopedBinding b(GlobalEventSystem::Bind(KillBossRecordEvent::TaskFetchStateChange, [&] { ++fired; }));
  PushFetched({8801, 8802});
  EXPECT_TRUE(data().IsFetched(8801));
  PushFetched({8803});
  EXPECT_FALSE(data().IsFetched(8801));
  EXPECT_TRUE(data().IsFetched(8803));
  // A state of 2 or 7 marks the task fetched, while 1 and the lowest int take the mark away or
  // leave it off. The lowest int is written as a subtraction because 2147483648 does not fit in an
  // int.
  struct Case {
    int id, state;
    bool fetched_after;
  } cases[] = {{8804, 2, true}, {8804, 7, true}, {8804, 1, false}, {8805, 1, false}, {8805, -2147483647 - 1, false}};
  for (const Case& c : cases) {
    PushOne(c.id, c.state);
    EXPECT_EQ(data().IsFetched(c.id), c.fetched_after) << c.id << " " << c.state;
  }
  // Two whole lists and five single changes make 7: the event fires even when a push changes
  // nothing, as with the second state for 8804.
  EXPECT_EQ(fired, 7);
}

TEST_F(KillBossRecordTest, TaskRedDotsCountOfferedCompleteTasksOnly) {
  PushDays(3, 0);
  // 8802 is only in progress and must never count; the other two are complete, so for them the
  // offer rule decides.
  PushTasks({{8802, 1}, {8807, 2}, {8816, 2}});
  RemindManager& rm = *RemindManager::Instance;
  PushFetched({});
  // 8807 needs a merged server, 8816 day 15: neither is offered yet.
  EXPECT_EQ(rm.GetRemind(RemindName::KBRdailyKillBoss), 0);
  EXPECT_EQ(rm.GetRemind(RemindName::KBRallLifeKillBoss), 0);
  PushDays(15, 1);
  // Nothing about the fetched tasks changes; the push is there to have the dots evaluated for the
  // new day.
  PushFetched({});
  EXPECT_EQ(rm.GetRemind(RemindName::KBRdailyKillBoss), 1);
  EXPECT_EQ(rm.GetRemind(RemindName::KBRallLifeKillBoss), 1);
  // The open day is held at 99, so only the merge day can decide the answer.
  for (int merge : {0, 1}) {
    EXPECT_EQ(KillBossRecordData::IsTaskOffered(8807, 99, merge), merge == 1);
    EXPECT_EQ(KillBossRecordData::IsTaskOffered(8817, 99, merge), merge == 1);
  }
  // One day short of 15, and a merged server does not make up for it.
  EXPECT_FALSE(KillBossRecordData::IsTaskOffered(8806, 14, 5));
  EXPECT_TRUE(KillBossRecordData::IsTaskOffered(8806, 15, 0));
  // An id without a rule of its own is offered from the start.
  EXPECT_TRUE(KillBossRecordData::IsTaskOffered(99999, 0, 0));
}

TEST_F(KillBossRecordTest, TheAltarDotFollowsTheEntryItemAndNoOtherItem) {
  RemindManager& rm = *RemindManager::Instance;
  EXPECT_EQ(KillBossRecordCtrl::Instance->CheckRemind(RemindName::KBRdevilAltar), 0);
  int evaluated = 0;
  // Counts only the changes announced for the altar's reminder, since the event carries the name
  // of every reminder that reports.
  ScopedBinding b(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [&](const std::string& name, int) {
    if (name == RemindName::KBRdevilAltar) ++evaluated;
  }));
  GlobalEventSystem::Fire(BagItemEventType::DATA_CHANGE, BagItemChange{0, 25, {}, {}, {}});
  h.Step();
  const int after_other = evaluated;
  // The events name an item but put nothing into the bag, so the altar's dot must still be 0
  // afterwards.
  GlobalEventSystem::Fire(BagItemEventType::DATA_CHANGE, BagItemChange{0, 3002, {}, {}, {}});
  h.Step();
  EXPECT_GE(evaluated, after_other);
  EXPECT_EQ(rm.GetRemind(RemindName::KBRdevilAltar), 0);
  // An unknown name gives no value at all, which differs from a known reminder that stands at 0.
  EXPECT_FALSE(KillBossRecordCtrl::Instance->CheckRemind("SomethingElse").has_value());
}

TEST_F(KillBossRecordTest, TheInvitationComesOnceFromTheFirstTriggerThatMeetsTheRule) {
  PushDays(3, 0);
  PushSettings(false);
  EXPECT_EQ(Invitation(), nullptr);  // day 3 is before the open day
  // A level change is one of the triggers, but on day 3 it cannot bring the invitation.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  h.Step();
  EXPECT_EQ(Invitation(), nullptr);
  PushDays(4, 0);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  h.Step();
  ASSERT_NE(Invitation(), nullptr);
  // Offering the invitation also stores flag 95, and that flag is what stops it from coming a
  // second time.
  EXPECT_EQ(SettingData::Instance->GetGameDicRemindSetting(95), true);
  // Once stored, no later trigger offers it again.
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::WIPE_BOSS_OPEN, 0);
  // The call above took the icon away, so if it shows again it was offered again. The day, the
  // level and the settings are each tried; the level goes from 80 to 81 so that it really changes.
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 81);
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_BACK);
  h.Step();
  EXPECT_EQ(Invitation(), nullptr);
}

TEST_F(KillBossRecordTest, WithoutSettingsNothingIsOfferedAndTheTipOpensTheDailyList) {
  PushDays(5, 0);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  h.Step();
  EXPECT_EQ(Invitation(), nullptr);  // the switch is unknown before the settings arrive
  // No day or level event follows, so the arrival of the settings must itself bring the
  // invitation.
  PushSettings(false);
  ASSERT_NE(Invitation(), nullptr);
  test_support::OpenEveryWindow();
  // The click does two things that are checked below: it opens the window on the daily tab and
  // removes the icon.
  ASSERT_TRUE(h.Click("tip_icon_41"));
  h.Step(2);
  auto* view = h.Window<KillBossRecordView>(ViewName::KillBossRecordView);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsOpen());
  EXPECT_EQ(view->GetShowIndex(), TabIndex::kill_boss_record_daily);
  EXPECT_EQ(Invitation(), nullptr);
}

TEST_F(KillBossRecordTest, TheDailyListPutsClaimableFirstThenInProgressThenFetched) {
  PushDays(3, 0);
  // 8807 is complete but needs a merged server, so it must be absent from the list below.
  PushTasks({{8801, 1}, {8803, 2}, {8807, 2}});
  PushFetched({8802, 8804});
  // The order is checked first on the entries themselves, without a window. 8803 is complete and
  // leads, 8801 is in progress, and 8802 and 8804 come last although the task model does not hold
  // them.
  const std::vector<KillTaskEntry> entries = KillBossTaskPage::BuildEntries(KillBossRecordData::GetDailyTaskDataList());
  std::vector<int> ids;
  for (const KillTaskEntry& e : entries) ids.push_back(e.id);
  EXPECT_EQ(ids, (std::vector<int>{8803, 8801, 8802, 8804}));

  test_support::OpenEveryWindow();
  ViewManager::Instance->Open(ViewName::KillBossRecordView);
  h.Step(2);
  auto* view = h.Window<KillBossRecordView>(ViewName::KillBossRecordView);
  ASSERT_NE(view, nullptr);
  // The last number in the path is the row's place, counted from 1, so this is the fetch button of
  // 8803, as the id in the request confirms.
  ASSERT_TRUE(h.Click("task_list_1_1/btn_fetch"));
  const auto sent = h.Sent<CSKillBossRecordGetReward>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].task_id(), 8803);
  // A fetched task the task model no longer holds shows the required count twice, stamped.
  auto* fetched = Find<engine::Text>("task_list_1_3/progress");
  ASSERT_NE(fetched, nullptr);
  EXPECT_EQ(fetched->GetString(), "(10/10)");
  auto* stamp = Find<engine::Node>("task_list_1_3/img_state");
  ASSERT_NE(stamp, nullptr);
  EXPECT_TRUE(stamp->IsVisible());
  PushOne(8803, 2);
  h.Step();
  // Claimed while the task model still holds it complete: it keeps its place, stamped, no buttons.
  EXPECT_EQ(Find<engine::Node>("task_list_1_1/btn_fetch"), nullptr);
  EXPECT_NE(Find<engine::Node>("task_list_1_1/img_state"), nullptr);
  // 8801 keeps its go button in row 2, so claiming the task above it has not moved the rows.
  EXPECT_NE(Find<engine::Node>("task_list_1_2/btn_go"), nullptr);
}

// A held task's go button runs the task (the role walks to its target) and closes the window.
TEST_F(KillBossRecordTest, AHeldTasksGoButtonRunsTheTaskAndClosesTheWindow) {
  // The role must be in the scene before the click, since the go button sends it walking. It
  // starts at 10, 10 and the target is put at 16, 14 in the same scene, so no change of scene is
  // needed.
  SCEnterScene enter;
  enter.set_scene_id(30);
  enter.set_pos_x(10);
  enter.set_pos_y(10);
  h.Push(enter);
  h.Step(3);
  MainRole* me = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  ASSERT_TRUE(me && Scene::Instance->GetSceneId() == 30);
  PushDays(3, 0);
  // Task 8801 held, its kill target a few tiles away in this scene.
  TaskInfo held = TaskData::MakeRecord(8801, TaskState::NotComplete, {});
  // The target list is indexed on the next line, so a task without a record or without targets
  // must stop the test here.
  ASSERT_TRUE(held.std_task && !held.std_task->target.empty());
  held.std_task->target[0].place = TaskPlace{30, 16, 14};
  TaskData::Instance->SetTaskList({held});
  PushFetched({});
  test_support::OpenEveryWindow();
  ViewManager::Instance->Open(ViewName::KillBossRecordView);
  h.Step(2);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::KillBossRecordView));
  // The role stands still before the click, so the walk seen afterwards comes from the button.
  ASSERT_FALSE(me->GetIsPathing());
  ASSERT_TRUE(h.Click("task_list_1_1/btn_go"));
  h.Step();
  EXPECT_TRUE(me->GetIsPathing()) << "the role sets off for the task's target";
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::KillBossRecordView));
}

// Each tab's red dot follows its own reminder: a claimable daily task lights the daily tab, the
// altar's entry item lights the altar tab, and the all-life tab stays dark.
TEST_F(KillBossRecordTest, TabDotsFollowTheirOwnReminders) {
  PushDays(3, 0);
  test_support::OpenEveryWindow();
  ViewManager::Instance->Open(ViewName::KillBossRecordView);
  h.Step(2);
  auto* view = h.Window<KillBossRecordView>(ViewName::KillBossRecordView);
  ASSERT_TRUE(view && view->GetTabbar());
  // Positions in the tab order: daily, all-life, devil altar.
  auto dots = [view] {
    std::vector<bool> out;
    // Toggles count from 1, and a missing one reads as dark.
    for (int i = 1; i <= 3; ++i) {
      TabbarToggle* t = view->GetTabbar()->GetToggleByIndex(i);
      out.push_back(t && t->GetRemind());
    }
    return out;
  };
  EXPECT_EQ(dots(), (std::vector<bool>{false, false, false}));
  // 8803 is a daily task that is offered on day 3, so only the first tab may light once the
  // fetched list is pushed.
  PushTasks({{8803, 2}});
  PushFetched({});
  h.Step(2);
  EXPECT_EQ(dots(), (std::vector<bool>{true, false, false}));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  // Here the entry item really enters the bag, and the count asserted below makes sure the altar's
  // dot rests on a held item. The daily dot must stay lit beside it.
  h.Push(test_support::OneItemToBag(3002, 1, 1));
  h.Step(3);
  ASSERT_EQ(ItemData::Instance->GetItemNumInBagById(3002), 1);
  EXPECT_EQ(dots(), (std::vector<bool>{true, false, true}));
}

TEST_F(KillBossRecordTest, TheAltarAlwaysShowsThreeSlotsAndGatesByOpenDay) {
  // A copy of its own, so taking the monsters away further down does not touch the configuration
  // the window uses.
  WipeBossCfg cfg = KillBossRecordData::GetCfg();
  ASSERT_EQ(cfg.boss.size(), 2u);
  // The configuration has two bosses and the page three slots, so the third is a filler without an
  // entry cost.
  std::vector<DevilAltarSlot> slots = DevilAltarPage::BuildSlots(cfg, 3);
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].model_id, 54001);
  EXPECT_EQ(slots[0].index, 1);
  EXPECT_FALSE(slots[2].consumes.has_value());
  // The open day also chooses the boss: the first slot shows model 54001 on day 3 and 54002 on day
  // 8.
  EXPECT_EQ(DevilAltarPage::BuildSlots(cfg, 8)[0].model_id, 54002);
  // A boss without monsters still fills its slot but has no index, the value an enter request
  // carries.
  cfg.boss[1].monsters.reset();
  EXPECT_FALSE(DevilAltarPage::BuildSlots(cfg, 3)[1].index.has_value());

  PushDays(3, 0);
  test_support::OpenEveryWindow();
  ViewManager::Instance->Open(ViewName::KillBossRecordView, TabIndex::kill_boss_record_devil_altar);
  h.Step(2);
  auto* gate = Find<engine::Text>("altar_slot_2/openDayText");
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->IsVisible());
  EXPECT_NE(gate->GetString().find('2'), std::string::npos);      // day 5 is two days away
  EXPECT_EQ(Find<engine::Node>("altar_slot_2/go_btn"), nullptr);  // shown nodes only
  EXPECT_NE(Find<engine::Node>("altar_slot_3/no_open"), nullptr);
  EXPECT_EQ(Find<engine::Text>("altar_slot_1/time_text")->GetString(), "");
  // Slot 1 is open on day 3, so it has a go button, and the request carries the slot's index, 1.
  ASSERT_TRUE(h.Click("altar_slot_1/go_btn"));
  const auto sent = h.Sent<CSDevilAltarEnterReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].idx(), 1);
}

TEST_F(KillBossRecordTest, TheAdvertClosesAtOnceWithoutTheGroupIcon) {
  test_support::OpenEveryWindow();
  ViewManager::Instance->Open(ViewName::KillBossRecordAdvertsView);
  h.Step(2);
  auto* ad = h.Window<KillBossRecordAdvertsView>(ViewName::KillBossRecordAdvertsView);
  ASSERT_NE(ad, nullptr);
  ASSERT_TRUE(ad->IsOpen());
  // The closing flight heads for the group's icon. With that entry removed there is nowhere to
  // fly, so the window must be closed after a single step.
  EntryIconsDic::Remove(ViewName::TumotaAndKillBoss);
  ad->StartCloseFlight();
  h.Step();
  EXPECT_FALSE(ad->IsOpen());
}

}  // namespace
