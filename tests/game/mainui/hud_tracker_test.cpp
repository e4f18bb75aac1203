/*
 * Runs the main screen's quest tracker and team pane inside the in-game harness and checks what a
 * player would see. The fixture cases put state in by server messages (`h.Push`), by writing the
 * data singletons or by firing global events, step frames so the widgets refresh, then read the
 * widgets or the messages sent back. Much of that state is shared: the singletons, the `Globals()`
 * flags and the window and reminder callbacks outlive a single call, so a case sets what it
 * depends on and puts global flags back at its end. List widgets number their rows from 1, while
 * the entry vectors behind them start at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "game/mainui/mainui_task_item_render.h"
#include "game/common/rich_text_util.h"
#include "game/activity/activity_data.h"
#include "engine/log.h"
#include "game/common/client_common_button_dic.h"
#include "engine/game_scene.h"
#include "engine/list_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/events/main_ui_event_type.h"
#include "game/common/remind_name.h"
#include "game/common/remind_manager.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/common/view_name.h"
#include "game/daily_compare/daily_compare_data.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_team.h"
#include "game/mainui/mainui_view.h"
#include "game/misc_module/misc_ctrl.h"
#include "game/misc_module/misc_data.h"
#include "game/one_yuan_gift/one_yuan_gift_data.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/task/task_data.h"
#include "game/task/task_target.h"
#include "game/task/up_lv_guide_way_view.h"
#include "game/team/team_data.h"
#include "game/time/time_ctrl.h"
#include "misc.pb.h"
#include "one_yuan_gift.pb.h"
#include "role.pb.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"
#include "scene.pb.h"
#include "task.pb.h"
#include "support/floated_texts.h"
#include "support/hold_touch.h"
#include "support/in_game_test.h"
#include "support/waiting_guide.h"
#include "support/login_road.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"

namespace {

// Builds a quest whose outer record and inner `StdTask` carry the same id, so lookups by either
// agree. The name is derived from the id: `Quest(22, ...)` is called 任务22, which the title check
// relies on. The NPC stays unset; a case that needs one fills it in afterwards.
TaskInfo Quest(int id, int type, int state, std::vector<TaskTargetCfg> targets = {},
               std::vector<TaskProgress> progress = {}) {
  TaskInfo t;
  t.task_id = id;
  t.task_state = state;
  StdTask s;
  s.id = id;
  s.type = type;
  s.name = "任务" + std::to_string(id);
  s.target = std::move(targets);
  t.std_task = s;
  t.progress_list = std::move(progress);
  return t;
}

// The accessors below walk from the controller to the view, the tracker and its team pane on every
// call, so no case keeps a pointer from before a rebuild by way of the fixture. The pointers they
// return are borrowed.
class HudTrackerTest : public InGameTest {
 protected:
  // The boss groups are emptied after the base set-up has run, so whatever that set-up puts there
  // is gone before the case begins.
  void SetUp() override {
    InGameTest::SetUp();
    // The shipped new-server boss groups would lead every list with the boss-hunt row; the cases
    // about that row set their own group.
    OpenServiceAcitivityData::Instance->MutableBossInfo().clear();
  }
  MainuiView* view() { return MainuiCtrl::Instance->GetView(); }
  MainuiTask* task() { return view()->GetTask(); }
  MainuiTeam* team() { return task()->GetTeam(); }

  // Changes one role attribute by the message the server would send, then steps once so that the
  // caller can read the widgets at once. A level set this way is what moves the guide rows and
  // unlocks simple mode.
  void SetAttr(int key, std::int64_t value) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(key);
    a->set_value(value);
    h.Push(msg);
    h.Step();
  }
  // One state per bag, in bag order, with the purchase state fixed at 1. `{2, 1}` therefore means
  // that the first bag is in state 2, fetched, and the second still in state 1.
  void PushOneYuanBags(std::vector<int> states) {
    SCOneYuanGiftDataBack msg;
    msg.set_buy_state(1);
    for (int s : states) msg.add_giftbag_data_list(s);
    h.Push(msg);
    h.Step();
  }
  // Steps three frames rather than one, since the callers check visibility that depends on the new
  // scene straight afterwards.
  void Enter(int scene) {
    h.Push(test_support::EnterOf(scene, 60, 40));
    h.Step(3);
  }
  // Hands over the whole quest list at once and steps one frame, so a following row lookup sees
  // the new list. Rows fetched before the call should be looked up again.
  void SetTasks(std::vector<TaskInfo> tasks) {
    TaskData::Instance->SetTaskList(std::move(tasks));
    h.Step();
  }
  // `rest` is an absolute server second, not a duration: callers pass the current server time plus
  // the seconds to wait. `index` is the place in the award list.
  void AwardInfo(std::int64_t rest, int index) {
    SCTimeFreeAwardInfoBack msg;
    msg.set_rest_time(rest);
    msg.set_award_index(index);
    h.Push(msg);
    h.Step();
  }
  // Flattens the side list to comparable strings in row order: a quest row gives `task 501`, a
  // guide row gives its name with the colour markup kept. One comparison thus checks content and
  // order together.
  std::vector<std::string> SideTexts() {
    std::vector<std::string> out;
    for (const SubTaskEntry& e : task()->GetSubEntries())
      out.push_back(e.task ? "task " + std::to_string(e.task->task_id) : e.guide.name);
    return out;
  }
};

// ---- team pane ----

TEST_F(HudTrackerTest, TheMemberCountShowsATeamAndTheHintOnlyInALandWarSceneOutsideTheEndlessTrial) {
  // Three members select the picture whose path holds `team_num_3`. Zero members hide the number,
  // and the hint stays hidden as well because the role is not yet in a land-war scene.
  TeamData::Instance->SetMemberNum(3);
  h.Step();
  ASSERT_TRUE(team()->GetTeamNumImg()->IsVisible());
  EXPECT_NE(team()->GetTeamNumImg()->GetPath().find("team_num_3"), std::string::npos);
  EXPECT_FALSE(team()->GetRemindImg()->IsVisible());

  TeamData::Instance->SetMemberNum(0);
  h.Step();
  EXPECT_FALSE(team()->GetTeamNumImg()->IsVisible());
  EXPECT_FALSE(team()->GetRemindImg()->IsVisible());

  // Names scene 263 as the trial's scene, so the two entries below separate the general land-war
  // rule (62 shows the hint) from its exception (263 does not).
  ScopedNamedTable endless("CrossEndlessTrialsConfig");
  endless.Set(std::make_shared<const nlohmann::json>(nlohmann::json{{"sceneId", 263}}));
  Enter(62);  // a land-war scene
  EXPECT_TRUE(team()->GetRemindImg()->IsVisible());
  EXPECT_FALSE(team()->GetTeamNumImg()->IsVisible());
  Enter(263);  // the endless trial, a land-war scene too
  EXPECT_FALSE(team()->GetRemindImg()->IsVisible());
}

// Checks both sides of the limit: at 249 the press is refused with a floating text that names 250,
// at 250 the same press switches the mode on.
TEST_F(HudTrackerTest, SimpleModeNeedsLevel250AndHidesEveryPanesContainer) {
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 249);
  team()->OnChangeSimpleModel();
  h.Step();
  EXPECT_FALSE(MainuiCtrl::Instance->GetSimpleModel());
  const auto floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_NE(floated.back().find("250"), std::string::npos);

  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 250);
  team()->OnChangeSimpleModel();
  h.Step();
  EXPECT_TRUE(MainuiCtrl::Instance->GetSimpleModel());
  // The mode belongs to the controller, not to one pane, so each registered pane is checked and
  // not just the one that was pressed.
  for (const auto& pane : Globals().Slot<MainuiTeamLists>().panes) EXPECT_FALSE(pane->GetContainer()->IsVisible());
}

TEST_F(HudTrackerTest, PastTheLastAwardARoleThatRechargedSeesTheOverlordRoadButNotOnACrossServer) {
  // Read once and reused, so the three awards below all end ten seconds after the same moment and
  // none is over when its check runs.
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 60);
  AwardInfo(now + 10, 9);  // the shipped award list has four entries
  EXPECT_FALSE(team()->GetTimeAwardItem()->IsVisible());
  EXPECT_TRUE(team()->GetBaFuIcon()->IsVisible());

  // Back inside the four-entry list, the award cell returns and the overlord icon gives way: the
  // two never share the place in these checks.
  AwardInfo(now + 10, 2);
  EXPECT_TRUE(team()->GetTimeAwardItem()->IsVisible());
  EXPECT_FALSE(team()->GetBaFuIcon()->IsVisible());

  // A process-wide flag that must be put back below. The checks in between use EXPECT and not
  // ASSERT, because a failed ASSERT would return from the case before the reset.
  Globals().IS_ON_CROSSSERVER = true;
  AwardInfo(now + 10, 9);
  EXPECT_FALSE(team()->GetTimeAwardItem()->IsVisible());
  EXPECT_FALSE(team()->GetBaFuIcon()->IsVisible());
  Globals().IS_ON_CROSSSERVER = false;
}

// Follows one countdown to its end: 65 seconds are set, one passes and 64 are shown, then 65 more
// pass, which makes 66 and lies safely beyond the end. The expected text comes from the same
// formatter with the same mode, so the case fixes the remaining seconds and not the look of the
// text.
TEST_F(HudTrackerTest, TheAwardCountsDownToTheServerSecondAndAClickWhileCountingClaims) {
  AwardInfo(TimeCtrl::ServerNowSeconds() + 65, 1);
  MainuiTimeAwardItem* cell = team()->GetTimeAwardItem();
  ASSERT_TRUE(cell->IsVisible());
  EXPECT_TRUE(cell->IsCounting());
  EXPECT_EQ(cell->GetCountDownText(), TimeUtil::FormatSecond(65, 2));
  h.Advance(1);
  EXPECT_EQ(cell->GetCountDownText(), TimeUtil::FormatSecond(64, 2));

  ASSERT_TRUE(h.Click(cell->GetMtView()->TextureLayout()));  // "time_free_award_cell"
  h.Step();
  // The clock still stands at 64 seconds here, so this shows that a click sends its request
  // without waiting for the countdown.
  auto sent = h.Sent<CSGetTimeFreeAwardReq>();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().type(), 1);

  // With the time used up the text is emptied, not left at zero, and the fetch word takes its
  // place.
  h.Advance(65);
  EXPECT_FALSE(cell->IsCounting());
  EXPECT_EQ(cell->GetCountDownText(), "");
  EXPECT_TRUE(cell->GetFetchWord()->IsVisible());
}

TEST_F(HudTrackerTest, TheFirstFetchedOneYuanBagSwapsInTheCompetitionIconWithTodaysWord) {
  MainUiIcon* gift = team()->GetOneYuanGiftIcon();
  MainUiIcon* compare = team()->GetDailyCompareIcon();
  EXPECT_FALSE(gift->IsVisible());  // no gift data yet
  // The offer's open day and level reached.
  OtherData::Instance->open_server_day = GetOneYuanGiftConfig().openDay;
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, GetOneYuanGiftConfig().level);
  PushOneYuanBags({1, 1});
  EXPECT_TRUE(gift->IsVisible());
  EXPECT_FALSE(compare->IsVisible());

  // Set before the bag message so that one refresh sees both changes: the fetched first bag hides
  // the gift icon and shows the competition icon with the word picture of id 3.
  DailyCompareData::Instance->SetDailyCompareId(3);
  PushOneYuanBags({2, 1});
  EXPECT_FALSE(gift->IsVisible());
  EXPECT_TRUE(compare->IsVisible());
  EXPECT_NE(gift->GetIconImg()->GetPath().find("icon_190_img"), std::string::npos);  // the second bag's art
  EXPECT_NE(compare->GetBottomImg()->GetPath().find("icon_196_word"), std::string::npos);

  // Ids outside the tables change no picture: a third bag and a tenth competition.
  PushOneYuanBags({2, 2, 1});
  // With two bags fetched and a third one next, neither lookup finds an entry, so both pictures
  // keep the value they had from the previous push.
  DailyCompareData::Instance->SetDailyCompareId(10);
  h.Step();
  EXPECT_NE(gift->GetIconImg()->GetPath().find("icon_190_img"), std::string::npos);
  EXPECT_NE(compare->GetBottomImg()->GetPath().find("icon_196_word"), std::string::npos);
}

TEST_F(HudTrackerTest, TheTeamButtonFollowsTheDungeonsToggleAndAnOfferIconLosesItsGlowAndOpensItsWindow) {
  // An empty window under the team window's name. It gives the open request something registered
  // to reach, so the request gets as far as the unlock check where it is recorded.
  class Spy : public XuiBaseView {
   public:
    explicit Spy(std::string_view name) : XuiBaseView(name) {}
  };
  ViewPtr<Spy> team_window = MakeView<Spy>(ViewName::Team);
  std::vector<std::string> asked;
  // Records the requested window and refuses it. The case can then see what a tap asked for
  // without any real window opening over the pane.
  ViewManager::Instance->RegisterCheckFunOpen([&](std::string_view view, std::optional<int>) {
    asked.emplace_back(view);
    return ViewManager::FunOpenAnswer{false, ""};
  });
  SetTasks({Quest(2001, TaskType::Day, TaskState::NotComplete)});  // the pane shows beside side rows
  engine::Node* team_btn = team()->GetContainer()->FindDescendantByName("btn_team");
  ASSERT_TRUE(team_btn);
  // One tap on the team button. The three taps run in order and share the toggle state: untouched
  // it opens, after `false` it does not, after `true` it opens again.
  struct Tap {
    std::optional<bool> toggle;  // the dungeons' toggle before the tap, or as it stands
    bool opens;
  };
  for (const Tap& t : {Tap{std::nullopt, true}, Tap{false, false}, Tap{true, true}}) {
    if (t.toggle) GlobalEventSystem::Fire(MainUIEventType::TARGET_TOGGLE_STATE, *t.toggle);
    asked.clear();
    ASSERT_TRUE(h.Click(team_btn));
    h.Step();
    // Counts the team window by name, so other requests do not disturb the result, and an exact
    // one also catches a tap that is handled twice.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), std::string(ViewName::Team)), t.opens ? 1 : 0);
  }

  // The first pane glows; a tap takes the glow away and opens the icon's window.
  MainuiTeam* first = Globals().Slot<MainuiTeamLists>().panes.front();
  ASSERT_TRUE(first->GetBaFuIcon()->GetIconEffect());
  asked.clear();
  first->OnClickIcon(first->GetBaFuIcon());
  EXPECT_FALSE(first->GetBaFuIcon()->GetIconEffect());
  EXPECT_EQ(asked, std::vector<std::string>{std::string(ViewName::BaFuRoadView)});
  // The callback refers to the local `asked`, which dies with this case, so it is taken off again
  // before the end.
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);

  // The icon's dot follows its reminder group.
  int count = 1;
  // `count` is captured by reference, so changing it to 0 further down and asking again is enough
  // to turn the dot off. `DoRemind` is what makes the value be read; the assignment alone would
  // not reach the icon.
  RemindManager::Instance->RegisterCheckRemind([&count](std::string_view) { return count; }, "HudTrackerTestBaFu");
  RemindManager::Instance->SetRemindGroup(RemindGroupName::BaFuRoadView, {"HudTrackerTestBaFu"});
  RemindManager::Instance->DoRemind("HudTrackerTestBaFu");
  h.Step();
  EXPECT_EQ(team()->GetBaFuIcon()->GetRemindNum(), 1);
  count = 0;
  RemindManager::Instance->DoRemind("HudTrackerTestBaFu");
  h.Step();
  EXPECT_EQ(team()->GetBaFuIcon()->GetRemindNum(), 0);
}

TEST_F(HudTrackerTest, OnlyTheFirstPaneGlowsAndTheTutorialKeepsTheLastPanesButton) {
  auto& lists = Globals().Slot<MainuiTeamLists>();
  // Two things below need a pane that existed before: the glow belongs to it, and the button
  // registration must have something to fall back to once both new panes are gone.
  ASSERT_GE(lists.panes.size(), 1u);
  MainuiTeam* first = lists.panes.front();
  ASSERT_TRUE(first->GetBaFuIcon()->GetIconEffect());
  for (std::size_t i = 1; i < lists.panes.size(); ++i) EXPECT_FALSE(lists.panes[i]->GetBaFuIcon()->GetIconEffect());

  MainuiMultiLayout* root = view()->GetRootLayout();
  // The layouts are declared before the panes and are released at the end of the scope, after both
  // panes have been deleted by hand. A pane must not outlive the layout it was initialised on.
  auto a = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {10, 10}, root);
  auto b = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {10, 10}, root);
  auto* pa = new MainuiTeam();
  auto* pb = new MainuiTeam();
  pa->Init(a.get(), 0, 0);
  pb->Init(b.get(), 0, 0);
  // Panes made later join the end of the shared list, so neither of these counts as the first and
  // no glow is made.
  EXPECT_FALSE(pb->GetBaFuIcon()->GetIconEffect());
  engine::Node* b_btn = pb->GetTimeAwardItem()->GetMtView()->TextureLayout();
  // The last pane initialised owns the tutorial's button, so the registration has moved on to
  // `pb`.
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::NAV_TIMEFREEAWARD_BTN), b_btn);
  // Deleting an older pane keeps the newest pane's registration and its list entries.
  delete pa;
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::NAV_TIMEFREEAWARD_BTN), b_btn);
  // The two lists are kept in step entry by entry: removing the older pane must take out its
  // button and its pane together and leave `pb` at the back.
  EXPECT_EQ(lists.BtnArr.back().Get(), b_btn);
  EXPECT_EQ(lists.PaneArr.size(), lists.BtnArr.size());
  // Deleting the newest one hands the registration to the pane made before it.
  delete pb;
  engine::Node* now = ClientCommonButtonDic::GetNode(CommonButtonType::NAV_TIMEFREEAWARD_BTN);
  // Checked for null before the comparison, since an empty registration and an empty last entry
  // would otherwise compare as equal.
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now, lists.BtnArr.back().Get());
}

// ---- tracker ----

TEST_F(HudTrackerTest, GuideRowsFollowTheLevelAndTheReviewBuildShowsNone) {
  // The main quest 22 has its own row, so the side list starts with 501. At level 150 two guide
  // rows follow it; at 200 there are four, with types 1 to 4 in order.
  SetTasks({Quest(22, TaskType::Main, TaskState::NotComplete), Quest(501, TaskType::Day, TaskState::NotComplete)});
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
  EXPECT_EQ(SideTexts(), (std::vector<std::string>{"task 501", "提升{color;00ff00;VIP}", "我要{color;00ff00;挂机}"}));
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 200);
  std::vector<int> gtypes;
  for (const SubTaskEntry& e : task()->GetSubEntries())
    if (!e.task) gtypes.push_back(e.guide.gtype);
  EXPECT_EQ(gtypes, (std::vector<int>{1, 2, 3, 4}));
  // The flag is a plain global that announces no change, so the list is rebuilt by calling
  // `OnTaskChange` directly. The entries are read right after the call, without a frame step in
  // between.
  Globals().IS_AUDIT_VERSION = true;
  task()->OnTaskChange();
  EXPECT_EQ(SideTexts(), (std::vector<std::string>{"task 501"}));
  Globals().IS_AUDIT_VERSION = false;
}

// The side list is a list for the tutorial: its rows by place, from 1, and the list as a whole.
TEST_F(HudTrackerTest, TheTutorialFindsASideRowByItsPlace) {
  SetTasks({Quest(22, TaskType::Main, TaskState::NotComplete)});
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 200);
  ::ListView* list = task()->GetSubList();
  // The second row must exist first, or the comparison below could match null against null.
  ASSERT_TRUE(list->GetItemAt(2));
  const ClientCommonButtonDic::Entry* entry = ClientCommonButtonDic::Get(CommonButtonType::TASK_ENTRY_LIST_VIEW);
  ASSERT_TRUE(entry && entry->element);
  // Places count from 1 as in the list widget. Place 2 gives its second row, and 0 gives null
  // instead of the first row.
  EXPECT_EQ(entry->element->GetGuideNodeByIndex(2), list->GetItemAt(2));
  EXPECT_EQ(entry->element->GetGuideNodeByIndex(0), nullptr);
  // Asked for without a place, the same entry yields the whole list's view, which is what a step
  // framing the entire list needs.
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::TASK_ENTRY_LIST_VIEW), list->GetView());
}

TEST_F(HudTrackerTest, TheLevelUpRowOpensItsBandsWaysBesideItAndAWayRunsItsTeleport) {
  SetTasks({Quest(22, TaskType::Main, TaskState::NotComplete)});
  // The ways of each band, and none past the last one.
  auto names = [](int level) {
    std::vector<std::string> out;
    for (const UpLvGuideWayView::Way& w : UpLvGuideWayView::WaysForLevel(level)) out.push_back(w.name);
    return out;
  };
  // The bands include their upper end: 200 still has two ways while 201 has four, and 9999 is the
  // last level with any.
  EXPECT_EQ(names(200), (std::vector<std::string>{"主线任务", "日常除魔"}));
  EXPECT_EQ(names(201).size(), 4u);
  EXPECT_EQ(names(9999), (std::vector<std::string>{"经验副本", "野外挂机", "日常除魔"}));
  EXPECT_TRUE(names(10000).empty());

  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 200);
  ::ListView* list = task()->GetSubList();
  MainuiSubTaskItemReander* row = nullptr;
  // Looks for the guide row of type 3 and stops at the first hit. Entry `i` belongs to list item
  // `i + 1`, hence the shift.
  for (int i = 0; i < static_cast<int>(task()->GetSubEntries().size()) && !row; ++i)
    if (!task()->GetSubEntries()[static_cast<std::size_t>(i)].task &&
        task()->GetSubEntries()[static_cast<std::size_t>(i)].guide.gtype == 3)
      row = dynamic_cast<MainuiSubTaskItemReander*>(list->GetItemAt(i + 1));
  ASSERT_NE(row, nullptr);
  row->OnRowClick();
  h.Step(3);
  auto* panel = dynamic_cast<UpLvGuideWayView*>(ViewManager::Instance->GetView(ViewName::UpLvGuideWayView));
  ASSERT_TRUE(panel && panel->IsOpen());
  ASSERT_TRUE(panel->GetWayButton(0) && panel->GetWayButton(1));
  // Level 200 offers two ways, so there are buttons 0 and 1 and no third one.
  EXPECT_FALSE(panel->GetWayButton(2));
  EXPECT_EQ(panel->GetWayButton(0)->GetTitleText(), "主线任务");
  EXPECT_EQ(panel->GetWayButton(1)->GetTitleText(), "日常除魔");
  // Beside the row, on its right.
  const engine::Rect r = row->GetBoundingBoxInWorld(), p = panel->GetRootNode()->GetBoundingBoxInWorld();
  // The panel's left edge lies at or beyond the row's right edge, and the two Y checks make their
  // vertical ranges overlap. Together they mean beside the row without fixing an exact offset.
  EXPECT_GE(p.MinX(), r.MaxX());
  EXPECT_LE(p.MinY(), r.MaxY());
  EXPECT_GE(p.MaxY(), r.MinY());

  // A way runs its link (a window it names, or the server's teleport) and the panel closes.
  std::vector<std::string> asked;
  ViewManager::Instance->RegisterCheckFunOpen([&](std::string_view view, std::optional<int>) {
    asked.emplace_back(view);
    return ViewManager::FunOpenAnswer{false, ""};
  });
  // Sent messages pile up over the case, so the count before the click is kept and the check asks
  // for exactly one more.
  const std::size_t sent = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click(panel->GetWayButton(1)));
  h.Step(2);
  const auto moves = h.Sent<CSCommonSwitchTransmitScene>();
  // Whether link 81 opens a window or teleports is a matter of the config, so both outcomes are
  // accepted, each with its own check. A link the config does not answer for is treated as a
  // teleport.
  if (ActivityData::IsSwitchToOtherView(81).value_or(false)) {
    EXPECT_FALSE(asked.empty()) << "link 81 opens a window";
  } else {
    ASSERT_EQ(moves.size(), sent + 1);
    EXPECT_EQ(moves.back().tele_id(), 81);
  }
  EXPECT_FALSE(panel->IsOpen());
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

TEST_F(HudTrackerTest, GuideRowsFollowTheirTeleportTheirOpenLinkOrTheLevelUpWays) {
  SetTasks({Quest(22, TaskType::Main, TaskState::NotComplete)});
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 200);
  // Stand-ins for the windows of other features, so that an open reaches the unlock check.
  class Spy : public XuiBaseView {
   public:
    explicit Spy(std::string_view name) : XuiBaseView(name) {}
  };
  std::vector<ViewPtr<Spy>> spies;
  for (std::string_view name : {ViewName::Welfare, ViewName::UpLvGuideWayView, ViewName::XinQuTeHuiView})
    if (!ViewManager::Instance->GetView(name)) spies.push_back(MakeView<Spy>(name));
  std::vector<std::string> asked;
  ViewManager::Instance->RegisterCheckFunOpen([&](std::string_view view, std::optional<int>) {
    asked.emplace_back(view);
    return ViewManager::FunOpenAnswer{false, ""};
  });
  // What a teleport link does: open the window it names, or ask the server to carry the role.
  auto teleport = [](int tele) -> std::string {
    if (!ActivityData::IsSwitchToOtherView(tele).value_or(false)) return "teleport " + std::to_string(tele);
    const std::optional<CommonTeleCfg> cfg = ActivityData::GetCommonTeleCfg(tele);
    const std::optional<OpenLinkCfg> link = cfg ? RichTextUtil::GetOpenLinkCfg(cfg->openWin[0]) : std::nullopt;
    return link ? link->view_name : std::string();
  };
  // The hang row's link is the welfare window's offline-experience tab.
  const std::optional<OpenLinkCfg> hang = RichTextUtil::GetOpenLinkCfg(126);
  ASSERT_TRUE(hang);
  EXPECT_EQ(hang->view_name, ViewName::Welfare);
  EXPECT_EQ(hang->view_index, TabIndex::welfare_offline_exp);
  // Keyed by guide type. A type that is missing here makes `at` throw, so a new kind of guide row
  // fails the case instead of slipping through.
  const std::map<int, std::string> expected = {
      {1, teleport(185)}, {2, teleport(93)}, {3, std::string(ViewName::UpLvGuideWayView)}, {4, hang->view_name}};
  ::ListView* list = task()->GetSubList();
  int clicked = 0;
  for (int i = 0; i < static_cast<int>(task()->GetSubEntries().size()); ++i) {
    const SubTaskEntry& e = task()->GetSubEntries()[static_cast<std::size_t>(i)];
    if (e.task) continue;
    SCOPED_TRACE(e.guide.gtype);
    auto* row = dynamic_cast<MainuiSubTaskItemReander*>(list->GetItemAt(i + 1));
    ASSERT_NE(row, nullptr);
    // Cleared for each row, so that `asked.front()` is the request of this click and not one left
    // over from the row before.
    asked.clear();
    const std::size_t sent = h.Sent<CSCommonSwitchTransmitScene>().size();
    row->OnRowClick();
    h.Step();
    const auto moves = h.Sent<CSCommonSwitchTransmitScene>();
    // A teleport sent by this click wins over a window request; without either the result is empty
    // and fails the comparison.
    const std::string did = moves.size() > sent ? "teleport " + std::to_string(moves.back().tele_id())
                            : asked.empty()     ? std::string()
                                                : asked.front();
    EXPECT_EQ(did, expected.at(e.guide.gtype));
    ++clicked;
  }
  // Guards the loop itself: if the guide rows were absent the checks inside would not run and the
  // case would pass without testing a click.
  EXPECT_EQ(clicked, 4);

  // The boss-hunt row opens the new-server boss page.
  OpenServerBossGroup g;
  g.index = 1;
  g.title = "击杀魔龙";
  g.boss_info = {XQTHBoss{1, 0, {}}};
  OpenServiceAcitivityData::Instance->MutableBossInfo() = {g};
  GlobalEventSystem::Fire(OpenServerActivityEventType::OPENSERVER_NATIONAL_BOSS_DATA);
  h.Step();
  // The boss group puts its row, type 5, ahead of the other guide rows, so it is entry 0 and list
  // item 1.
  ASSERT_EQ(task()->GetSubEntries().front().guide.gtype, 5);
  auto* boss = dynamic_cast<MainuiSubTaskItemReander*>(list->GetItemAt(1));
  ASSERT_NE(boss, nullptr);
  asked.clear();
  boss->OnRowClick();
  h.Step();
  EXPECT_EQ(asked, std::vector<std::string>{std::string(ViewName::XinQuTeHuiView)});
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

namespace {

// One new-server boss group in the open-server model, its kills in order, and the change event.
void SetBossGroup(const std::string& title, const std::vector<int>& kills, int mark) {
  OpenServerBossGroup g;
  g.index = 1;
  g.title = title;
  g.mark = mark;
  for (int k : kills) g.boss_info.push_back(XQTHBoss{k, 0, {}});
  // The assignment drops earlier groups, so after each call the model holds just this one. The
  // event only announces the change; callers step a frame before they read the rows.
  OpenServiceAcitivityData::Instance->MutableBossInfo() = {g};
  GlobalEventSystem::Fire(OpenServerActivityEventType::OPENSERVER_NATIONAL_BOSS_DATA);
}

}  // namespace

TEST_F(HudTrackerTest, TheBossHuntRowLeadsFromLevel110UntilEveryGroupIsFetched) {
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 110);
  SetTasks({Quest(501, TaskType::Day, TaskState::NotComplete)});
  // Four kills out of four: the row gets the submit prefix, a green `(4/4)` and its glow. The
  // leading 击杀 of the title is cut off first, which is why the text reads 击杀指定 and then 魔龙 instead
  // of naming the verb twice.
  SetBossGroup("击杀魔龙", {1, 1, 1, 1}, 0);
  h.Step();
  ASSERT_FALSE(task()->GetSubEntries().empty());
  EXPECT_EQ(task()->GetSubEntries().front().guide.gtype, 5);
  auto* row = dynamic_cast<MainuiSubTaskItemReander*>(task()->GetSubList()->GetItemAt(1));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetRichContent(), "提交: 击杀指定{color;00ff00;魔龙}{color;00ff00;(4/4)}");
  EXPECT_TRUE(row->IsGlowShown());

  // One boss short, so the prefix and the glow go away and the counter turns red at `(3/4)`.
  SetBossGroup("击杀魔龙", {1, 1, 1, 0}, 0);
  h.Step();
  // Fetched anew after the change, since the earlier pointer need not belong to the list's current
  // first row.
  row = dynamic_cast<MainuiSubTaskItemReander*>(task()->GetSubList()->GetItemAt(1));
  EXPECT_EQ(row->GetRichContent(), "击杀指定{color;00ff00;魔龙}{color;ff0000;(3/4)}");
  EXPECT_FALSE(row->IsGlowShown());

  // Mark 2 stands for a fetched group. With no other group left to fetch the row goes, and another
  // entry leads the list.
  SetBossGroup("击杀魔龙", {}, 2);
  h.Step();
  EXPECT_NE(task()->GetSubEntries().front().guide.gtype, 5);
}

TEST_F(HudTrackerTest, SideQuestsSortByTypeThenTheFurtherStateAndGateTwoQuestsByOpenDay) {
  // The order given is not the order expected. Day quests come before type 77, and within them the
  // completed 602 passes the acceptable 601. The two quests of type 9 are held back by the
  // server's open day.
  SetTasks({Quest(601, TaskType::Day, TaskState::Accept), Quest(602, TaskType::Day, TaskState::Complete),
            Quest(603, 77, TaskState::Complete), Quest(4501, 9, TaskState::Accept), Quest(4502, 9, TaskState::Accept)});
  // Skips the guide rows, so the comparison does not depend on which of them the role's level
  // brings.
  auto ids = [&] {
    std::vector<int> out;
    for (const SubTaskEntry& e : task()->GetSubEntries())
      if (e.task) out.push_back(e.task->task_id);
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<int>{602, 601, 603}));
  // Days 7 and 8 stand on both sides of the first gate, 10 and 11 on both sides of the second:
  // 4501 appears from day 8 and 4502 from day 11.
  const std::pair<int, std::vector<int>> days[] = {
      {7, {602, 601, 603}}, {8, {602, 601, 603, 4501}}, {10, {602, 601, 603, 4501}}, {11, {602, 601, 603, 4501, 4502}}};
  for (const auto& [day, want] : days) {
    // Writing the day changes the model silently; the event after it is what has the tracker
    // filter its quests again.
    OtherData::Instance->open_server_day = day;
    GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
    h.Step();
    EXPECT_EQ(ids(), want) << "day " << day;
  }
}

TEST_F(HudTrackerTest, TheSideListCentresItsRowsAndATutorialHoldsItsScrollButNotItsTaps) {
  std::vector<TaskInfo> quests;
  // Six rows are more than the pane shows at once, which the first drag below needs in order to
  // move anything.
  for (int id = 601; id <= 606; ++id) quests.push_back(Quest(id, TaskType::Day, TaskState::Accept));
  SetTasks(std::move(quests));
  ::ListView* list = task()->GetSubList();
  engine::ListView* v = list->GetView();
  ASSERT_GE(list->GetCount(), 6);
  const double width = v->GetContentSize().width;
  for (BaseRender* row : list->GetAllItems()) {
    const engine::Rect box = row->GetBoundingBox();
    // The left gap is half of what the row leaves free, and the next check asks for the same gap
    // on the right.
    EXPECT_DOUBLE_EQ(box.MinX(), (width - MainuiTask::SubTaskRenderWidth) / 2);
    EXPECT_DOUBLE_EQ(width - box.MaxX(), box.MinX());
  }
  const double top = v->GetInnerContainerPosition().y;
  const engine::Rect r = v->GetBoundingBoxInWorld();
  const engine::Vec2 at{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  auto& input = engine::GameScene::Current()->Input();
  // One finger goes down in the middle of the list, moves up 60 units in two parts and lifts
  // there. Scrolling raises the inner container's Y, so a larger value than `top` means the rows
  // moved.
  auto drag = [&] {
    input.TouchBegan(1, at);
    input.TouchMoved(1, {at.x, at.y + 30});
    input.TouchMoved(1, {at.x, at.y + 60});
    input.TouchEnded(1, {at.x, at.y + 60});
    h.Step();
  };
  drag();
  EXPECT_GT(v->GetInnerContainerPosition().y, top) << "a drag scrolls the rows";
  // Brings the rows back to where `top` was measured; otherwise the second drag could not be
  // compared with the same number.
  list->JumpToTop();

  const test_support::WaitingGuide guiding(h);
  // Makes sure the tutorial really is running, since the list standing still proves something just
  // in that state.
  ASSERT_TRUE(GuideCtrl::Instance->IsFuncGuideing());
  drag();
  EXPECT_DOUBLE_EQ(v->GetInnerContainerPosition().y, top) << "the framed row stays under its frame";
  // A tap reaches its row still.
  const engine::Vec2 first = list->GetItemAt(1)->ConvertToWorldSpace(
      {MainuiTask::SubTaskRenderWidth / 2, MainuiTask::SubTaskRenderHeight / 2});
  input.TouchBegan(1, first);
  input.TouchEnded(1, first);
  h.Step();
  EXPECT_EQ(list->GetCurSelectIndex(), 1);
}

TEST_F(HudTrackerTest, SimpleModeSlidesTheMainRowBelowTheScreenAndBack) {
  SetTasks({Quest(22, TaskType::Main, TaskState::NotComplete)});
  engine::Node* row = task()->GetTaskList()->GetView();
  const engine::Size size = row->GetContentSize();
  const double w = HandleRenderUnit::Instance->GetWidth();
  // Works from the centre, taking half the size off the row's own position, so the expected X is
  // simply half the screen width.
  auto centre = [&] {
    return engine::Vec2{row->GetPosition().x + size.width / 2, row->GetPosition().y + size.height / 2};
  };
  EXPECT_EQ(centre(), (engine::Vec2{w * 0.5, 145}));
  MainuiCtrl::Instance->SetSimpleModel(true);
  // The slide takes a quarter of a second and covers 490 units, from 145 down to -345.
  h.Advance(0.25);
  EXPECT_EQ(centre(), (engine::Vec2{w * 0.5, -345}));
  MainuiCtrl::Instance->SetSimpleModel(false);
  // 0.1 seconds into the return the row must lie strictly between both ends, so a jump would fail;
  // the further 0.15 complete the quarter second.
  h.Advance(0.1);
  EXPECT_GT(centre().y, -345) << "on its way back";
  EXPECT_LT(centre().y, 145);
  h.Advance(0.15);
  EXPECT_EQ(centre(), (engine::Vec2{w * 0.5, 145}));
}

TEST_F(HudTrackerTest, AJustCompletedMainQuestPlacesAHiddenPointerOnceAndItsRunDropsIt) {
  SetTasks({Quest(22, TaskType::Main, TaskState::NotComplete)});
  EXPECT_FALSE(task()->GetCompletePointer());
  // The quest goes through `ChangeTask` with the Complete reason, as the pointer answers to the
  // change and not to a quest that is merely listed as complete.
  TaskData::Instance->ChangeTask(TaskChangeReason::Complete, Quest(22, TaskType::Main, TaskState::Complete));
  h.Step();
  EXPECT_TRUE(task()->HasGuided(22));
  ASSERT_TRUE(task()->GetCompletePointer());
  EXPECT_FALSE(task()->GetCompletePointer()->IsVisible()) << "the pointer stays hidden";
  // Running the quest from its row drops the pointer; the quest stays marked.
  ASSERT_TRUE(h.Click(task()->GetTaskList()->GetItemAt(1)));
  // Read without a step after the click, so the run has to drop the pointer at once and not on a
  // later refresh.
  EXPECT_FALSE(task()->GetCompletePointer());
  // The quest is still complete here. The mark left by `HasGuided` is what keeps this refresh from
  // placing a second pointer.
  task()->OnTaskChange();
  EXPECT_FALSE(task()->GetCompletePointer()) << "placed once per quest";
  // Finishing the quest forgets the mark.
  TaskData::Instance->ChangeTask(TaskChangeReason::Finish, Quest(22, TaskType::Main, TaskState::Complete));
  h.Step();
  EXPECT_FALSE(task()->HasGuided(22));
}

TEST_F(HudTrackerTest, TheRowsShowTheNameInGoldClearTheTakeUpMarkAndGrowOnlyWhileHeld) {
  SetTasks({Quest(2001, TaskType::Day, TaskState::NotComplete)});
  // Added by `ChangeTask` and not by `SetTasks`, so that it arrives as a newly taken quest with
  // something for the row to show and then clear.
  TaskData::Instance->ChangeTask(TaskChangeReason::Add, Quest(22, TaskType::Main, TaskState::Accept));
  h.Step();
  auto* row = dynamic_cast<MainuiTaskItemReander*>(task()->GetTaskList()->GetItemAt(1));
  ASSERT_TRUE(row);
  ASSERT_EQ(row->GetTaskId(), 22);
  ASSERT_TRUE(TaskData::Instance->GetTaskInfo(22));
  EXPECT_FALSE(TaskData::Instance->GetTaskInfo(22)->is_show_accept_effect) << "the row has shown the take-up";
  auto* title = dynamic_cast<engine::RichText*>(row->FindDescendantByName("task_title"));
  ASSERT_TRUE(title && !title->GetElements().empty());
  EXPECT_EQ(title->GetElements().front().text, "任务22");
  // Converted channel by channel because the game's colour constant and the engine's colour are
  // different types.
  const engine::Color3B gold{COLOR3B::GOLD.r, COLOR3B::GOLD.g, COLOR3B::GOLD.b};
  EXPECT_EQ(title->GetElements().front().color, gold);

  auto* side = dynamic_cast<MainuiSubTaskItemReander*>(task()->GetSubList()->GetItemAt(1));
  ASSERT_TRUE(side);
  struct Case {
    BaseRender* row;
    double held;
  };
  // The main row grows by 3 percent and a side row by 0.5 percent, each on both axes.
  for (const Case& c : {Case{row, 1.03}, Case{side, 1.005}}) {
    SCOPED_TRACE(c.row->Kind());
    {
      // The finger rests on the row for the length of this inner block and lifts when the object
      // goes out of scope, so the scale checks after the block see a released row.
      test_support::HoldTouch finger(c.row);
      ASSERT_TRUE(finger.Held());
      h.Step();
      EXPECT_DOUBLE_EQ(c.row->GetScaleX(), c.held);
      EXPECT_DOUBLE_EQ(c.row->GetScaleY(), c.held);
    }
    h.Step(2);
    EXPECT_DOUBLE_EQ(c.row->GetScaleX(), 1);
    EXPECT_DOUBLE_EQ(c.row->GetScaleY(), 1);
    EXPECT_FALSE(c.row->FindDescendantByName("select_effect")) << "a tapped row keeps no selection frame";
  }
}

TEST_F(HudTrackerTest, AHidingSceneHidesTheMainRowUntilTheNextQuestChange) {
  SetTasks({Quest(22, TaskType::Main, TaskState::NotComplete)});
  engine::Node* row = task()->GetTaskList()->GetView();
  ASSERT_TRUE(row->IsVisible());
  // Entering 113 hides the row and entering 4 does not bring it back: the scene change alone
  // leaves it hidden, and the next quest list makes it visible again.
  Enter(113);
  EXPECT_FALSE(row->IsVisible());
  Enter(4);
  EXPECT_FALSE(row->IsVisible());
  SetTasks({Quest(22, TaskType::Main, TaskState::NotComplete)});
  EXPECT_TRUE(row->IsVisible());

  // A hidden tracker keeps the row hidden through quest changes until it shows again.
  task()->SetVisible(false);
  task()->OnTaskChange();
  EXPECT_FALSE(row->IsVisible());
  task()->SetVisible(true);
  EXPECT_TRUE(row->IsVisible());
}

TEST_F(HudTrackerTest, TheBountyAndRecycleQuestsAskTheirStateWhenAddedCompletedOrFinished) {
  struct Case {
    TaskChangeReason reason;
    int id;
    bool asks;
  };
  // Three reasons ask, while Update does not even for a special quest, and an ordinary quest does
  // not even when it is added. The last two entries keep the rule from growing wider unnoticed.
  const Case cases[] = {{TaskChangeReason::Add, SpecialTaskIdMap::BountyTask, true},
                        {TaskChangeReason::Complete, SpecialTaskIdMap::RecycleTask, true},
                        {TaskChangeReason::Finish, SpecialTaskIdMap::BountyTask, true},
                        {TaskChangeReason::Update, SpecialTaskIdMap::BountyTask, false},
                        {TaskChangeReason::Add, 22, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::size_t before = h.Sent<CSBountyTaskOper>().size();
    TaskData::Instance->ChangeTask(c.reason, Quest(c.id, TaskType::Day, TaskState::NotComplete));
    h.Step();
    const auto sent = h.Sent<CSBountyTaskOper>();
    // Compares with the count taken before this change, so a question sent twice fails as well as
    // one that is left out.
    ASSERT_EQ(sent.size(), before + (c.asks ? 1u : 0u));
    if (c.asks) {
      EXPECT_EQ(sent.back().op(), 1);
      EXPECT_EQ(sent.back().task_id(), c.id);
      EXPECT_EQ(sent.back().n(), 1);
    }
  }
}

TEST_F(HudTrackerTest, TheSlideToggleReturnsFromWhereItStands) {
  SetTasks({Quest(501, TaskType::Day, TaskState::NotComplete)});
  MainuiMultiLayout* panel = task()->GetLayout();
  // The resting position is read from the panel and not written as a number, so the case holds
  // wherever the layout puts it.
  const double home = *panel->getPositionX();
  ASSERT_TRUE(h.Click("btn_task_switch"));
  EXPECT_FALSE(task()->IsSwitchPressed());
  h.Advance(0.1);
  // Caught in mid-slide: left of home but not yet the full distance away. The second press needs
  // such a point to start from.
  const double mid = *panel->getPositionX();
  EXPECT_LT(mid, home);
  EXPECT_GT(mid, home - MainuiTask::kSlideDistance);
  task()->OnSwitchClick();  // the second press cuts the slide and turns back
  EXPECT_TRUE(task()->IsSwitchPressed());
  // A moment later the panel is already to the right of `mid`. Had the return started from the far
  // end of the slide, it would still be to the left.
  h.Advance(0.05);
  EXPECT_GT(*panel->getPositionX(), mid);
  h.Advance(0.3);
  EXPECT_DOUBLE_EQ(*panel->getPositionX(), home);
  // An undisturbed press has to cover the whole distance, so the interrupted slide has left no
  // offset behind.
  task()->OnSwitchClick();
  h.Advance(0.3);
  EXPECT_DOUBLE_EQ(*panel->getPositionX(), home - MainuiTask::kSlideDistance);
}

TEST_F(HudTrackerTest, TheAutoFightHintPlaysForAStandingRoleOnItsQuestsScene) {
  Enter(64);
  SetTasks({Quest(22, TaskType::Main, TaskState::NotComplete)});
  ChatTips2* hint = task()->GetTipBubble();
  EXPECT_TRUE(hint->IsPlaying());
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_PATH);
  MainRole* role = Scene::Instance->GetMainRole();
  ASSERT_TRUE(role);
  // The role's flag changes before the event goes out, so whoever reads the role on the event
  // finds the new state. The reverse change below keeps the same order.
  role->SetIsAutoFight(true);
  GlobalEventSystem::Fire(ObjectEventType::GUAJI_TYPE_CHANGE, true);
  EXPECT_FALSE(hint->IsPlaying());
  role->SetIsAutoFight(false);
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  EXPECT_TRUE(hint->IsPlaying());
  // The role still stands idle here; leaving the quest's scene is enough on its own to stop the
  // hint.
  Enter(4);
  EXPECT_FALSE(hint->IsPlaying());
}

TEST_F(HudTrackerTest, OnACrossServerNothingOfTheTrackerShows) {
  SetTasks({Quest(22, TaskType::Main, TaskState::NotComplete), Quest(501, TaskType::Day, TaskState::NotComplete)});
  // Set after the quests are in, so the refresh has to take away what was already up. The direct
  // `SetVisible(true)` must lose against the flag too.
  Globals().IS_ON_CROSSSERVER = true;
  task()->OnTaskChange();
  task()->SetVisible(true);
  EXPECT_FALSE(task()->GetTaskList()->GetView()->IsVisible());
  EXPECT_FALSE(task()->GetLayout()->isVisible());
  Globals().IS_ON_CROSSSERVER = false;
}

// ---- rows ----

TEST_F(HudTrackerTest, RowDescriptionsByTargetAndProgress) {
  struct Case {
    TaskTargetCfg target;
    int task_id;
    std::int64_t have;
    std::string want;
  };
  // The target's numbers are the monster level 30 and the needed count 10. Progress 3 gives a red
  // `(3/10)`, while 12 is capped and gives a green `(10/10)`.
  TaskTargetCfg kill{TaskTarget::KillLevelMonster, 30, 10, "", "", std::nullopt};
  // With `a|b` as its names this scene target shows the second part. The level target uses its
  // count as the level, and a type without a description gives an empty text.
  TaskTargetCfg search2{TaskTarget::SearchScene, 4, 1, "a|b", "", std::nullopt};
  TaskTargetCfg level{TaskTarget::ActorLevel, 0, 80, "", "", std::nullopt};
  TaskTargetCfg unknown{999, 0, 1, "", "", std::nullopt};
  const Case cases[] = {
      {kill, 701, 3, "击杀30级怪物 {color;ff0000;(3/10)}"},
      {kill, 701, 12, "击杀30级怪物 {color;00ff00;(10/10)}"},
      {search2, 701, 0, "b"},
      {level, 701, 0, "等级达到80级"},
      {unknown, 701, 0, ""},
  };
  for (const Case& c : cases) {
    // The same quest id comes back with another target each time, so the row must redraw from the
    // target and not keep a text by id.
    SetTasks({Quest(c.task_id, TaskType::Main, TaskState::NotComplete, {c.target}, {{1, c.have}})});
    auto* row = dynamic_cast<MainuiTaskItemReander*>(task()->GetTaskList()->GetItemAt(1));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetRichContent(), c.want) << c.target.type << " " << c.have;
  }
}

TEST_F(HudTrackerTest, ASideQuestShowsItsStateLabelOnlyWhenCompleteOrAcceptable) {
  TaskTargetCfg kill{TaskTarget::KillLevelMonster, 30, 10, "", "", std::nullopt};
  SetTasks({Quest(501, TaskType::Day, TaskState::NotComplete, {kill}, {{1, 3}})});
  auto* row = dynamic_cast<MainuiSubTaskItemReander*>(task()->GetSubList()->GetItemAt(1));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetRichContent().find("可提交"), std::string::npos);
  // The same quest, now complete with 10 of 10, gains the green label that the run at 3 of 10 must
  // not show.
  SetTasks({Quest(501, TaskType::Day, TaskState::Complete, {kill}, {{1, 10}})});
  row = dynamic_cast<MainuiSubTaskItemReander*>(task()->GetSubList()->GetItemAt(1));
  EXPECT_NE(row->GetRichContent().find("{color;00ff00;(可提交)}"), std::string::npos);
}

TEST_F(HudTrackerTest, QuestWithFightPositionsOpensThePopUpAndAChoiceHidesItBeforeTheJump) {
  SetTasks({Quest(3701, TaskType::Main, TaskState::NotComplete)});
  // Selecting the row stands for the tap. Quest 3701 has three fight positions, so the choice is
  // offered instead of a direct run.
  task()->GetTaskList()->SelectIndex(1);
  h.Step();
  engine::Layout* pop = task()->GetFightPosLayer();
  ASSERT_TRUE(pop);
  EXPECT_TRUE(pop->IsVisible());
  ASSERT_EQ(task()->GetFightPosList()->GetCount(), 3);
  auto* cell = dynamic_cast<RecommendFightPosCell*>(task()->GetFightPosList()->GetItemAt(1));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->GetButton()->GetTitleText(), "个人BOSS");
  ASSERT_TRUE(h.Click(cell->GetButton()));
  h.Step();
  // The layer is hidden and not destroyed by the choice, which is why `pop` can still be read
  // here.
  EXPECT_FALSE(pop->IsVisible());
}

TEST_F(HudTrackerTest, AQuestReachingState2ClosesItsWindowsOnEveryFlush) {
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
  // Asserted, because a window that had never opened would satisfy the closed check below without
  // the quest doing anything.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Compose));
  h.Step(3);
  SetTasks({Quest(25, TaskType::Main, TaskState::Complete)});
  h.Step();
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Compose));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Compose));
  h.Step(3);
  // Flushes the row with its data unchanged. The window has to close again, so the closing hangs
  // on the state at each flush and not on the moment the quest became complete.
  task()->GetTaskList()->GetItemAt(1)->Flush();
  h.Step();
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Compose));
}

TEST_F(HudTrackerTest, TheRecycleQuestInProgressOpensItsTargetWindowBesideTheRowAndOnceCompleteRunsTheQuest) {
  MainRole* role = Scene::Instance->GetMainRole();
  ASSERT_TRUE(role);
  TaskTargetCfg recycle{TaskTarget::OneOfItems, 0, 1, "", "", std::nullopt};
  TaskInfo quest = Quest(SpecialTaskIdMap::RecycleTask, TaskType::Day, TaskState::NotComplete, {recycle}, {{1, 0}});
  // `Quest` leaves the NPC out, but the completed quest's run at the end finishes as an NPC move
  // and needs one to go to.
  quest.npc = TaskNpc{1, "村长", {1, 64, 42}};
  SetTasks({quest});
  auto* row = dynamic_cast<MainuiSubTaskItemReander*>(task()->GetSubList()->GetItemAt(1));
  ASSERT_TRUE(row);
  ASSERT_TRUE(row->GetDataAs<SubTaskEntry>() && row->GetDataAs<SubTaskEntry>()->task);
  ASSERT_EQ(row->GetDataAs<SubTaskEntry>()->task->task_id, SpecialTaskIdMap::RecycleTask);
  // Closes the window first, so each use starts from a shut one and the open check speaks for this
  // click. A failed ASSERT in here leaves just the lambda; the case itself goes on.
  auto open_beside_row = [&] {
    ViewManager::Instance->Close(ViewName::RecycleTaskTargetView);
    h.Step(2);
    ASSERT_TRUE(h.Click(row));
    h.Step(3);
    XuiBaseView* target = ViewManager::Instance->GetView(ViewName::RecycleTaskTargetView);
    ASSERT_TRUE(target && target->IsOpen());
    engine::Node* pane = target->GetNode("layout_recycle_task_ways");
    ASSERT_TRUE(pane);
    const engine::Rect r = row->GetBoundingBoxInWorld(), p = pane->GetBoundingBoxInWorld();
    EXPECT_GE(p.MinX(), r.MaxX());
    EXPECT_LE(p.MinY(), r.MaxY());
    EXPECT_GE(p.MaxY(), r.MinY());
  };

  // The NPC way asks for the recycle NPC's teleport.
  open_beside_row();
  // The role's move target tells the two behaviours apart: in progress the click opens the window
  // and leaves the target alone, and at the end of the case the same click sets it to the recycle
  // quest.
  EXPECT_NE(role->GetMoveEndTarget(), SpecialTaskIdMap::RecycleTask) << "the quest itself did not run";
  const std::size_t sent = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click("btn_recycle_task_npc"));
  h.Step(2);
  const auto moves = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(moves.size(), sent + 1);
  EXPECT_EQ(moves.back().tele_id(), 70);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::RecycleTaskTargetView));

  // The bag way opens the recycle window for a role with the VIP level for it.
  SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 14);
  open_beside_row();
  ASSERT_TRUE(h.Click("btn_recycle_task_bag"));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Recycle));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::RecycleTaskTargetView));
  ViewManager::Instance->Close(ViewName::Recycle);
  h.Step(2);

  // Changes the state alone and passes the quest in again, so the different result of the click
  // comes from the completion and not from another quest.
  quest.task_state = TaskState::Complete;
  SetTasks({quest});
  ASSERT_TRUE(h.Click(task()->GetSubList()->GetItemAt(1)));
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::RecycleTaskTargetView));
  EXPECT_EQ(role->GetMoveEndType(), MoveEndType::NpcTask);
  EXPECT_EQ(role->GetMoveEndTarget(), SpecialTaskIdMap::RecycleTask);
}

// Both the leading and the trailing occurrence go. The empty pattern is a case of its own because
// a search for it succeeds at once everywhere, and a loop that erases until nothing is found would
// not end.
TEST(TrimPatternStringTest, RemovesEveryOccurrence) {
  EXPECT_EQ(TrimPatternString("击杀魔龙击杀", "击杀"), "魔龙");
  EXPECT_EQ(TrimPatternString("魔龙", ""), "魔龙");
}

}  // namespace

namespace {

// The tutorial's list step finds a row by its quest id (or a guide row by its guide id) and
// frames the row's guide node.
TEST_F(HudTrackerTest, TheTutorialFindsTrackerRowsByQuestOrGuideIdAndFramesTheirNode) {
  SetTasks({Quest(22, TaskType::Main, TaskState::NotComplete), Quest(501, TaskType::Day, TaskState::NotComplete)});
  // Level 150 brings guide rows in behind quest 501, so side row 0 is a quest and row 1 a guide,
  // which the indexes in the table below count on.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
  auto* main_row = dynamic_cast<MainuiTaskItemReander*>(task()->GetTaskList()->GetItemAt(1));
  ASSERT_TRUE(main_row);
  EXPECT_TRUE(main_row->CompareGuideData(22));
  EXPECT_FALSE(main_row->CompareGuideData(501));
  std::vector<MainuiSubTaskItemReander*> rows;
  // Keeps just the rows of the tracker's own type that carry an entry, so the matching below
  // always has data to compare.
  for (BaseRender* r : task()->GetSubList()->GetAllItems())
    if (auto* row = dynamic_cast<MainuiSubTaskItemReander*>(r); row && row->GetDataAs<SubTaskEntry>())
      rows.push_back(row);
  ASSERT_GE(rows.size(), 2u);
  const SubTaskEntry* guide_entry = rows[1]->GetDataAs<SubTaskEntry>();
  ASSERT_TRUE(guide_entry && !guide_entry->task);
  struct Case {
    std::size_t row;
    int id;
    bool match;
  };
  // Each row is tried with its own id and with a foreign one. The last entry makes sure that a
  // guide row does not answer to a quest id.
  const Case cases[] = {{0, 501, true}, {0, 22, false}, {1, guide_entry->guide.guide_id, true}, {1, 501, false}};
  for (const Case& c : cases) EXPECT_EQ(rows[c.row]->CompareGuideData(c.id), c.match) << c.row << " " << c.id;
  for (MainuiSubTaskItemReander* row : rows) {
    ASSERT_TRUE(row->GetGuideView());
    // The guide node is a direct child of its row, so a frame drawn on it moves and scrolls along
    // with the row.
    EXPECT_EQ(row->GetGuideView()->GetParent(), row);
  }
}

}  // namespace
