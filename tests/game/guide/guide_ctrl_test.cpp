// The tutorial runner on the running client: check scheduling, conditions, steps framed by the
// mask, taps that press the framed button and advance, ends, the second mask and the welcome.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "core/scene_event_type.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_hooks.h"
#include "game/guide/guide_view.h"
#include "game/guide/view_task_guide.h"
#include "game/guide/welcome_view.h"
#include "game/fuben/fuben_view/material_fb_list_view.h"
#include "game/common/activity_fetch_states.h"
#include "game/tumota/tumota_ctrl.h"
#include "game/turntable/turntable_data.h"
#include "game/vip/vip_data.h"
#include "game/welfare/welfare_data.h"
#include "game/zhuangsheng/zhuansheng_data.h"
#include "game/mainui/mainui_team.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/tips/tips_ctrl.h"
#include "game/welfare/welfare_data.h"
#include "game/task/task_data.h"
#include "game/task/task_event_type.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "task.pb.h"
#include "login.pb.h"
#include "other.pb.h"
#include "scene.pb.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

using nlohmann::json;
namespace C = ClientGuideConditionType;

// A plain modal step on a main window button. Entries in extra replace the defaults of the same
// name or add new ones, such as a time_gap.
json Step(const char* node, json extra = json::object()) {
  json s = {{"type", ClientGuideStepType::CommonButton},
            {"view_name", "MainUi"},
            {"node_name", node},
            {"arrow", "down"},
            {"is_modal", true}};
  s.update(extra);
  return s;
}

void SetAttr(int key, std::int64_t v) { RoleData::Instance->SetAttr(key, v); }

// The task goes under "id", while the kinds that compare a quantity carry theirs under "value".
json HasTask(int task) { return {{"type", C::HasTask}, {"op", 3}, {"id", task}}; }

// Runs the guide controller on the started client, with a replaceable guide table, buttons placed
// by hand and a record of which of them were pressed.
class GuideCtrlTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so this one has to stop
    // by itself before it drives the client.
    if (HasFatalFailure()) return;
    h.Advance(6);  // the first check of the road is over
  }

  GuideCtrl& ctrl() { return *GuideCtrl::Instance; }

  // Replaces the whole guide table, so the shipped guides cannot start in a test that calls this.
  // Tests of shipped guides leave the table alone.
  void UseGuides(json records) { guide_table_.Set(std::make_shared<const json>(std::move(records))); }
  ScopedNamedTable guide_table_{"ClientGuideCfg"};

  // A button on the UI root at (x, y) of w x h, registered under the key.
  engine::Layout* AddButton(const char* key, double x, double y, double w = 40, double h_ = 20) {
    auto b = engine::Layout::Create();
    b->SetPosition(x, y);
    b->SetContentSize({w, h_});
    b->SetTouchEnabled(true);
    // The lambda keeps the key as a bare pointer, so the text must outlive the button; callers
    // pass literals or constants.
    b->AddClickEventListener([this, key](engine::Node*) { pressed.push_back(key); });
    XuiBaseView::GetUiRoot()->AddChild(b);
    tokens.push_back(ClientCommonButtonDic::Set(key, b.get()));
    // This reference keeps the button alive for the whole test, which makes the returned plain
    // pointer usable until then.
    buttons.push_back(b);
    return b.get();
  }

  // Starts a guide and waits for its first frame: the mask, or null when it never opened.
  GuideView* Play(int id) {
    // TestGuide starts the guide without its check conditions: tests below start guides this way
    // although their task condition does not hold.
    ctrl().TestGuide(id);
    GuideView* mask = ctrl().GetGuideView();
    // Waits up to 20 times 0.1 s, two seconds in all, and stops as soon as the mask is open.
    for (int t = 0; t < 20 && !mask->IsOpen(); ++t) h.Advance(0.1);
    if (!mask->IsOpen()) return nullptr;
    // A few more frames, so that the mask has moved onto its target before a caller compares
    // positions.
    h.Step(3);
    return mask;
  }
  // World position of the node's own origin. The mask's center is compared with this for nodes
  // nested in windows, whose GetPosition is relative to their parent.
  static engine::Vec2 Corner(engine::Node* node) { return node->ConvertToWorldSpace({0, 0}); }

  // Sends the task through the same change call as a real task update, which also makes the
  // controller ask for a guide check.
  void AddTask(int task, int state = TaskState::NotComplete) {
    TaskData::Instance->ChangeTask(TaskChangeReason::Add, TaskData::MakeRecord(task, state, {}));
  }

  // The keys in the order they were pressed; a button pressed twice appears twice.
  std::vector<std::string> pressed;
  std::vector<ClientCommonButtonDic::Token> tokens;
  std::vector<engine::RefPtr<engine::Layout>> buttons;
};

TEST_F(GuideCtrlTest, ComparisonsFollowTheOperatorAndAnyOtherOperatorFails) {
  struct Case {
    std::optional<int> op;
    std::int64_t quantity, value;
    bool pass;
  };
  // The quantity stands left of the operator and the value right: operator 1 passes 1 against 2
  // and fails 2 against 2. Operators 4 and 5 pass on equality. The operators 6, 0 and -1 and a
  // missing one fail even where the numbers are equal.
  const Case cases[] = {
      {1, 1, 2, true},   {1, 2, 2, false},
      {2, 3, 2, true},   {2, 2, 2, false},
      {3, 2, 2, true},   {3, 1, 2, false},
      {4, 2, 2, true},   {4, 3, 2, false},
      {5, 2, 2, true},   {5, 1, 2, false},
      {6, 2, 2, false},  {0, 2, 2, false},
      {-1, 1, 2, false}, {std::nullopt, 2, 2, false},
  };
  // A missing operator is printed as -99 so that it cannot be confused with the tested 0 and -1.
  for (const Case& c : cases)
    EXPECT_EQ(GuideCtrl::CheckMaxCount(c.op, c.quantity, c.value), c.pass)
        << (c.op ? *c.op : -99) << " " << c.quantity << " " << c.value;
}

TEST_F(GuideCtrlTest, AKindWithoutATestOrAnUnregisteredProviderFailsAndARegisteredOnePasses) {
  // No test belongs to kind 55, so the condition fails although its operator and value are filled
  // in.
  ClientGuideCondition unknown{55, 3, std::int64_t{1}, std::nullopt};
  EXPECT_FALSE(ctrl().CheckCondition(unknown));
  ClientGuideCondition floor{C::KillDevilFloor, ClientOpType::Low, std::int64_t{2}, std::nullopt};
  // Cleared first, because a provider registered by the running client would answer otherwise.
  GuideConditions::Clear(C::KillDevilFloor);
  EXPECT_FALSE(ctrl().CheckCondition(floor));
  // The provider reports a quantity of 1, and 1 is below the condition's 2, so the same condition
  // that failed above now passes.
  GuideConditions::Set(C::KillDevilFloor,
                       [](const ClientGuideCondition& c) { return GuideConditions::Compared(c, 1); });
  EXPECT_TRUE(ctrl().CheckCondition(floor));
  // A guide without conditions passes. With several, all must hold: floor passes here, but unknown
  // still fails the list.
  EXPECT_TRUE(ctrl().CheckTriggers({}));
  EXPECT_FALSE(ctrl().CheckTriggers({floor, unknown}));
}

// The kinds whose quantity lives in another feature's model read that model.
TEST_F(GuideCtrlTest, TheKindsOfOtherFeaturesReadTheirModels) {
  auto at = [](int type, std::optional<int> op, std::int64_t value) {
    return ClientGuideCondition{type, op, value, std::nullopt};
  };
  struct Case {
    const char* what;
    std::function<void()> model;
    ClientGuideCondition condition;
    bool pass;
  };
  // The states are captured by value, since the returned function runs later in the loop, long
  // after this parameter is gone.
  auto vip = [](std::map<int, VipData::VipReceiveState> states) {
    return [states] { VipData::Instance->SetVipReceiveStates(states); };
  };
  auto days = [](std::vector<int> states) {
    return [states] {
      // One entry per login day in order; a day has no number of its own, only its place.
      std::vector<WelfareData::AddupLoginDay> list;
      for (int st : states) list.push_back({st});
      WelfareData::Instance->SetAddupLoginBaseInfo(list);
    };
  };
  // Kinds without an operator ask a plain yes or no question. For VipNotFetched the value 3 is the
  // VIP level, so a state stored under level 2 does not answer it. An absent tower floor counts as
  // 0 and equals 0.
  const Case cases[] = {
      {"no hero fights", [] {}, at(C::HeroFight, ClientOpType::Equ, 0), true},
      {"no hero fights, one asked", [] {}, at(C::HeroFight, ClientOpType::HighEqu, 1), false},
      {"cultivation 90 s >= 60", [] { ZhuanshengData::Instance->SetCultivationUsedTime(90); },
       at(C::CircleSoulTick, ClientOpType::HighEqu, 60), true},
      {"cultivation 30 s >= 60", [] { ZhuanshengData::Instance->SetCultivationUsedTime(30); },
       at(C::CircleSoulTick, ClientOpType::HighEqu, 60), false},
      {"VIP 3 not fetched", vip({{3, {VIP_FETCH_STATE::NOT_FETCH}}}), at(C::VipNotFetched, std::nullopt, 3), true},
      {"VIP 3 fetched", vip({{3, {VIP_FETCH_STATE::FETCHED}}}), at(C::VipNotFetched, std::nullopt, 3), false},
      {"VIP 3 without a state", vip({{2, {VIP_FETCH_STATE::NOT_FETCH}}}), at(C::VipNotFetched, std::nullopt, 3), false},
      {"two draws waiting", [] { TurntableData::Instance->SetTipsCount(2); }, at(C::TurnTableCnt, std::nullopt, 0),
       true},
      {"no draw waiting", [] { TurntableData::Instance->SetTipsCount(0); }, at(C::TurnTableCnt, std::nullopt, 0),
       false},
      {"a login day to fetch", days({SEVEN_DAYS_LOGIN_FETCH_STATE::FETCHED, SEVEN_DAYS_LOGIN_FETCH_STATE::CAN}),
       at(C::WelfareLoginFetch, std::nullopt, 0), true},
      {"login days fetched or closed",
       days({SEVEN_DAYS_LOGIN_FETCH_STATE::FETCHED, SEVEN_DAYS_LOGIN_FETCH_STATE::CANNOT}),
       at(C::WelfareLoginFetch, std::nullopt, 0), false},
      {"tower floor 12 > 10", [] { TumotaData::Instance->SetMaxFloor(12); },
       at(C::KillDevilFloor, ClientOpType::High, 10), true},
      {"no tower floor yet counts 0", [] { TumotaData::Instance->SetMaxFloor(std::nullopt); },
       at(C::KillDevilFloor, ClientOpType::Equ, 0), true},
      {"tower floor 8 > 10", [] { TumotaData::Instance->SetMaxFloor(8); },
       at(C::KillDevilFloor, ClientOpType::High, 10), false},
  };
  for (const Case& c : cases) {
    // The model is set just before its question, as several rows set the same model to different
    // values.
    c.model();
    EXPECT_EQ(ctrl().CheckCondition(c.condition), c.pass) << c.what;
  }

  // A guide row on one of them starts once its model holds.
  UseGuides(
      json::array({{{"id", 61},
                    {"max_level", 300},
                    {"check_conditions", {{{"type", C::KillDevilFloor}, {"op", ClientOpType::HighEqu}, {"value", 20}}}},
                    {"steps", {Step("NAV_BAG_BTN")}}}}));
  AddButton(CommonButtonType::NAV_BAG_BTN.data(), 100, 50);
  TumotaData::Instance->SetMaxFloor(19);
  // Setting the floor directly does not start the guide by itself; the coin change is there to ask
  // for a check. The floor is 19 against a wanted 20, so that check finds nothing.
  SetAttr(OBJ_ATTR::ACTOR_COIN, 1);
  h.Advance(0.5);
  EXPECT_FALSE(ctrl().IsFuncGuideing());
  TumotaData::Instance->SetMaxFloor(20);
  // The coin gets another value than before, so this is a real change and asks for a new check,
  // now with floor 20.
  SetAttr(OBJ_ATTR::ACTOR_COIN, 2);
  h.Advance(0.5);
  EXPECT_EQ(ctrl().GetCurGuideId(), 61);
}

// Each request restarts the waiting time. Guides 11 and 12 have the same condition, so the order
// of the table alone decides that 11 starts.
TEST_F(GuideCtrlTest, ChecksWaitForQuietAndTheEarlierGuideOfTheTableStarts) {
  UseGuides(json::array({
      {{"id", 11}, {"max_level", 300}, {"check_conditions", {HasTask(901)}}, {"steps", {Step("NAV_BAG_BTN")}}},
      {{"id", 12}, {"max_level", 300}, {"check_conditions", {HasTask(901)}}, {"steps", {Step("NAV_BAG_BTN")}}},
  }));
  AddButton(CommonButtonType::NAV_BAG_BTN.data(), 100, 50);
  AddTask(901);
  // By the end 1.5 s have passed without a check, although half a second of quiet is enough for
  // one.
  for (int i = 0; i < 5; ++i) {  // requests 0.3 s apart keep postponing the check
    h.Advance(0.3);
    SetAttr(OBJ_ATTR::ACTOR_COIN, 100 + i);
  }
  EXPECT_FALSE(ctrl().IsFuncGuideing());
  h.Advance(0.5);
  ASSERT_TRUE(ctrl().IsFuncGuideing());
  EXPECT_EQ(ctrl().GetCurGuideId(), 11);
}

TEST_F(GuideCtrlTest, ATapInsideTheFrameePressesTheButtonAdvancesOnceAndTheEndIsStored) {
  // The second step sets a gap of 0, so the end can be seen within a few frames of its tap.
  UseGuides(json::array({{{"id", 13},
                          {"max_level", 300},
                          {"check_conditions", {HasTask(902)}},
                          {"steps", {Step("NAV_BAG_BTN"), Step("BAG_RECYCLE_BTN", {{"time_gap", 0}})}}}}));
  AddButton(CommonButtonType::NAV_BAG_BTN.data(), 100, 50);
  AddButton(CommonButtonType::BAG_RECYCLE_BTN.data(), 300, 200, 60, 30);
  engine::logging::Capture cap;
  // The new task both fulfils the condition and asks for the check; half a second later the guide
  // has started.
  AddTask(902);
  h.Advance(0.5);
  ASSERT_EQ(ctrl().GetCurGuideId(), 13);
  GuideView& mask = *ctrl().GetGuideView();
  ASSERT_TRUE(mask.IsOpen());
  // The mask's center takes over the framed button's place, and below also its size, when the step
  // changes.
  EXPECT_EQ(mask.GetCenter()->GetPosition(), (engine::Vec2{100, 50}));
  EXPECT_TRUE(cap.Contains("GuideCtrl: DoStep 13 1"));

  ASSERT_TRUE(h.Click(mask.GetCenter()));
  ASSERT_TRUE(h.Click(mask.GetCenter()));  // a second tap inside the gap is ignored
  // Both taps went through to the button, but the step moved on once.
  EXPECT_EQ(pressed, (std::vector<std::string>{"NAV_BAG_BTN", "NAV_BAG_BTN"}));
  h.Advance(0.35);
  EXPECT_EQ(ctrl().GetStepIndex(), 2);
  EXPECT_EQ(mask.GetCenter()->GetPosition(), (engine::Vec2{300, 200}));
  EXPECT_EQ(mask.GetCenter()->GetContentSize(), (engine::Size{60, 30}));

  ASSERT_TRUE(h.Click(mask.GetCenter()));
  h.Step(2);  // time_gap 0: the next timer tick
  EXPECT_FALSE(ctrl().IsFuncGuideing());
  EXPECT_FALSE(mask.IsOpen());
  // The end is stored under the guide's id, and it is this record that keeps the guide from
  // starting again.
  EXPECT_TRUE(GuideData::Instance->GetRecoredGuideFinishByID(13));
  EXPECT_EQ(ctrl().GetPrevGuideId(), 13);
  EXPECT_EQ(cap.Count("GuideCtrl: EndGuide 13"), 1u);
  // Another task change asks for a new check. Task 902 is still held, so the condition holds, but
  // the guide is already finished.
  AddTask(903);
  h.Advance(1);
  EXPECT_FALSE(ctrl().IsFuncGuideing());  // finished for this role
}

TEST_F(GuideCtrlTest, TheGapAfterATapComesFromTheStep) {
  struct Case {
    json step;
    double before, after;  // not advanced at `before`, advanced at `after`
  };
  // The three waits are bracketed: between 0.25 and 0.35 s without a time_gap, around 1 s when the
  // step says so, and at most 0.05 s for the close button, which has no gap of its own in its
  // step.
  const Case cases[] = {
      {Step("NAV_BAG_BTN"), 0.25, 0.35},
      {Step("NAV_BAG_BTN", {{"time_gap", 1.0}}), 0.9, 1.1},
      {Step("btn_close_window"), 0.0, 0.05},
  };
  AddButton(CommonButtonType::NAV_BAG_BTN.data(), 100, 50);
  AddButton(CommonButtonType::COMMON_CLOSE_BTN.data(), 200, 50);
  int id = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step.dump());
    UseGuides(json::array({{{"id", id}, {"max_level", 300}, {"steps", {c.step, Step("NAV_BAG_BTN")}}}}));
    ctrl().TestGuide(id++);
    ASSERT_TRUE(ctrl().IsFuncGuideing());
    // Tells the controller of a tap without pressing a button, so only the step timing is at work.
    ctrl().OnClick();
    // A row with 0 must not advance the clock at all, since the close button's step moves on
    // almost at once.
    if (c.before > 0) h.Advance(c.before);
    EXPECT_EQ(ctrl().GetStepIndex(), 1);
    // Adds just the rest, so the total since the tap is exactly `after`.
    h.Advance(c.after - c.before);
    EXPECT_EQ(ctrl().GetStepIndex(), 2);
    // The second step is still running; it has to end before the next row starts its own guide.
    ctrl().EndGuide();
  }
}

// The rise in level counts for one check only. The check after level 5 uses it up while task 920
// is missing, so the task's later arrival no longer starts guide 14.
TEST_F(GuideCtrlTest, UpLevelPassesOnlyAtTheFirstCheckAfterTheRise) {
  UseGuides(json::array({{{"id", 14},
                          {"max_level", 300},
                          {"check_conditions", {{{"type", C::UpLevel}, {"value", 5}}, HasTask(920)}},
                          {"steps", {Step("NAV_BAG_BTN")}}},
                         {{"id", 15},
                          {"max_level", 300},
                          {"check_conditions", {{{"type", C::UpLevel}, {"value", 7}}}},
                          {"steps", {Step("NAV_BAG_BTN")}}}}));
  AddButton(CommonButtonType::NAV_BAG_BTN.data(), 100, 50);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 5);
  h.Advance(0.5);  // the check after the rise: the task is missing
  AddTask(920);
  h.Advance(0.5);
  EXPECT_FALSE(ctrl().IsFuncGuideing());
  // A new rise gives a new chance: guide 15 asks for level 7 and nothing else, so it starts.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 7);
  h.Advance(0.5);
  EXPECT_EQ(ctrl().GetCurGuideId(), 15);
}

// The first day change after start-up records the new day before its check, so a guide for that
// day never starts then; a later day change is checked against the day recorded before it.
TEST_F(GuideCtrlTest, UpServerDayMissesTheFirstDayChangeAndPassesOnTheNext) {
  ASSERT_TRUE(OtherData::Instance);
  ASSERT_EQ(OtherData::Instance->GetOpenServerDays(), 0) << "the road pushes no server age";
  // Delivers the day as a server message and then waits half a second, long enough for the check
  // it asks for.
  auto push_day = [this](int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    h.Push(msg);
    h.Step();
    h.Advance(0.5);
  };
  // One guide per day, so the id that runs at the end tells which change passed.
  UseGuides(json::array({{{"id", 16},
                          {"max_level", 300},
                          {"check_conditions", {{{"type", C::UpServerDay}, {"value", 2}}}},
                          {"steps", {Step("NAV_BAG_BTN")}}},
                         {{"id", 17},
                          {"max_level", 300},
                          {"check_conditions", {{{"type", C::UpServerDay}, {"value", 3}}}},
                          {"steps", {Step("NAV_BAG_BTN")}}}}));
  AddButton(CommonButtonType::NAV_BAG_BTN.data(), 100, 50);
  push_day(1);  // the run's first server age: no day change
  push_day(2);  // the first day change
  ASSERT_EQ(OtherData::Instance->GetOpenServerDays(), 2);
  EXPECT_FALSE(ctrl().IsFuncGuideing());
  // This check still compares with the recorded day 2, so 3 counts as a rise and guide 17 starts.
  push_day(3);
  ASSERT_TRUE(ctrl().IsFuncGuideing());
  EXPECT_EQ(ctrl().GetCurGuideId(), 17);
}

TEST_F(GuideCtrlTest, ARunningGuideEndsAtItsCircleOrWindowLimitButNotAtItsLevel) {
  struct Case {
    json extra;
    std::function<void(GuideCtrlTest&)> change;
    bool ends;
  };
  // The limits differ at their edge. With max_level 3 the guide survives level 3 and ends at 4;
  // with max_circle 2 it already ends at circle 2 and survives 1.
  const Case cases[] = {
      {{{"max_level", 3}}, [](GuideCtrlTest&) { SetAttr(OBJ_ATTR::CREATURE_LEVEL, 3); }, false},
      {{{"max_level", 3}}, [](GuideCtrlTest&) { SetAttr(OBJ_ATTR::CREATURE_LEVEL, 4); }, true},
      {{{"max_circle", 2}}, [](GuideCtrlTest&) { SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2); }, true},
      {{{"max_circle", 2}}, [](GuideCtrlTest&) { SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1); }, false},
      {{{"ignore_close_module", "Bag"}}, [](GuideCtrlTest&) { ViewManager::Instance->Close(ViewName::Bag); }, true},
  };
  AddButton(CommonButtonType::NAV_BAG_BTN.data(), 100, 50);
  int id = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra.dump());
    // Level and circle go back before the guide starts, since the values left by the previous row
    // could end it at once.
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, 1);
    SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
    json r = {{"id", id}, {"max_level", 300}, {"check_conditions", json::array()}, {"steps", {Step("NAV_BAG_BTN")}}};
    // The row's own fields replace the defaults, so max_level 300 becomes 3 in the first two rows.
    r.update(c.extra);
    UseGuides(json::array({r}));
    // The last row closes the bag, so it has to be open by then; for the other rows it changes
    // nothing.
    ViewManager::Instance->Open(ViewName::Bag);
    h.Advance(0.5);
    ctrl().TestGuide(id);
    ASSERT_TRUE(ctrl().IsFuncGuideing());
    c.change(*this);
    h.Advance(0.5);
    EXPECT_EQ(!ctrl().IsFuncGuideing(), c.ends);
    // A guide ended by a limit is stored as finished. This is read before the EndGuide below,
    // which closes the guides that survived.
    EXPECT_EQ(GuideData::Instance->GetRecoredGuideFinishByID(id), c.ends);
    ctrl().EndGuide();
    ++id;
  }
}

// The two guides differ in where the target should come from: the first names a button that
// nothing registers, the second a button inside a window that is just being built.
TEST_F(GuideCtrlTest, AMissingTargetEndsTheGuideButAWindowStillBuildingIsWaitedFor) {
  // Neither starts by a check.
  UseGuides(json::array(
      {{{"id", 30}, {"max_level", 300}, {"check_conditions", {HasTask(999)}}, {"steps", {Step("SMSZ_BUILD_TD_BTN")}}},
       {{"id", 31},
        {"max_level", 300},
        {"check_conditions", {HasTask(999)}},
        {"ignore_close_module", "Bag"},
        {"steps", {Step("BAG_RECYCLE_BTN", {{"view_name", "Bag"}})}}}}));
  engine::logging::Capture cap;
  ctrl().TestGuide(30);  // a dungeon button, never registered on the road
  // Longer than the controller waits for a target, so the guide has given up by now.
  h.Advance(2.5);
  EXPECT_FALSE(ctrl().IsFuncGuideing());
  EXPECT_TRUE(GuideData::Instance->GetRecoredGuideFinishByID(30));

  // The bag registers its recycle button only once it is built.
  ViewManager::Instance->Open(ViewName::Bag);
  ctrl().TestGuide(31);
  h.Advance(1.5);
  EXPECT_TRUE(ctrl().IsFuncGuideing());
  EXPECT_TRUE(ctrl().GetGuideView()->IsOpen());
  // The step was started once: waiting for the bag did not run it again from the beginning.
  EXPECT_EQ(cap.Count("GuideCtrl: DoStep 31 1"), 1u);
}

TEST_F(GuideCtrlTest, ThirtySecondsUntouchedEndsTheGuideAndRunsItsActionWithoutATaskRun) {
  UseGuides(json::array(
      {{{"id", 32}, {"max_level", 300}, {"auto_data", {{"do_cnt", 2}}}, {"steps", {Step("NAV_BAG_BTN")}}}}));
  // The target exists and is never tapped, so only the time limit can end this guide.
  AddButton(CommonButtonType::NAV_BAG_BTN.data(), 100, 50);
  int auto_tasks = 0;
  ScopedBinding b(GlobalEventSystem::Bind(TaskEvent::StartAutoTask, [&] { ++auto_tasks; }));
  int actions = 0;
  // The action captures a local counter by reference, so it is replaced by an empty function
  // before the test returns.
  GuideHooks::Register(32, [&] { ++actions; });
  ctrl().TestGuide(32);
  // Half a second short of the limit the guide still runs and its action has not been called; one
  // more second goes past it.
  h.Advance(29.5);
  EXPECT_TRUE(ctrl().IsFuncGuideing());
  EXPECT_EQ(actions, 0);
  h.Advance(1);
  EXPECT_FALSE(ctrl().IsFuncGuideing());
  EXPECT_TRUE(GuideData::Instance->GetRecoredGuideFinishByID(32));
  EXPECT_EQ(auto_tasks, 0);
  // One timeout runs the action as many times as do_cnt says.
  EXPECT_EQ(actions, 2);  // the guide's do_cnt
  GuideHooks::Register(32, {});
}

// The list, grid and element kinds ask the registered element for their node by the step's data;
// a window's tab step looks only inside that window, whatever the registry holds.
TEST_F(GuideCtrlTest, EachStepKindFindsItsNodeWhereItsKindSays) {
  // Stands in for a list or grid. It writes down every question it gets, so a test sees which
  // method a step kind used and with which argument.
  struct Element : GuideElement {
    engine::Node* by_index = nullptr;
    engine::Node* by_data = nullptr;
    engine::Node* view = nullptr;
    std::vector<std::string> asked;
    engine::Node* GetGuideNodeByIndex(int i) override {
      asked.push_back("index " + std::to_string(i));
      return by_index;
    }
    engine::Node* GetGuideNodeByData(const json& d) override {
      asked.push_back("data " + d.dump());
      return by_data;
    }
    engine::Node* GetGuideView(int i) override {
      asked.push_back("view " + std::to_string(i));
      return view;
    }
  } element;
  // The three nodes have different places, so the position of the frame tells which answer was
  // used.
  element.by_index = AddButton("e_index", 100, 50);
  element.by_data = AddButton("e_data", 200, 50);
  element.view = AddButton("e_view", 300, 50);
  tokens.push_back(ClientCommonButtonDic::Set("TEST_ELEMENT", &element));
  // A decoy under the tab's name: the tab step has to frame the node inside the bag at its own
  // place, not this one at (400, 50).
  tokens.push_back(ClientCommonButtonDic::Set("bag_storage", AddButton("a_registered_tab", 400, 50)));
  ViewManager::Instance->Open(ViewName::Bag);
  h.Step(4);
  engine::Node* storage_tab = ViewManager::Instance->GetUiNode(ViewName::Bag, "bag_storage").node;
  ASSERT_NE(storage_tab, nullptr);
  namespace S = ClientGuideStepType;
  struct Case {
    int type;
    const char* node;
    json data;
    engine::Node* framed;  // null: the guide ends
    const char* asked;
  };
  // ListView asks by index, Grid by its data object and RenderTable by GetGuideView. The text "2"
  // is not taken as the number 2, so the element is not asked and the guide ends.
  const Case cases[] = {
      {S::ListView, "TEST_ELEMENT", 2, element.by_index, "index 2"},
      {S::Grid, "TEST_ELEMENT", {{"item_id", 7}}, element.by_data, R"(data {"item_id":7})"},
      {S::RenderTable, "TEST_ELEMENT", 3, element.view, "view 3"},
      {S::ListView, "TEST_ELEMENT", "2", nullptr, ""},  // a place is a number
      {S::ListView, "NAV_BAG_BTN", 1, nullptr, ""},     // a plain node hands out no items
      {S::TabButton, "bag_storage", nullptr, storage_tab, ""},
  };
  int id = 70;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.node + " " + c.data.dump());
    // Cleared for each row, so the last question read below belongs to this step.
    element.asked.clear();
    json step = Step(c.node, {{"type", c.type}, {"view_name", "Bag"}});
    // For the tab row the key is left out altogether rather than stored as null.
    if (!c.data.is_null()) step["data"] = c.data;
    UseGuides(json::array({{{"id", id}, {"max_level", 300}, {"ignore_close_module", "Bag"}, {"steps", {step}}}}));
    ctrl().TestGuide(id++);
    h.Advance(2.5);  // past the wait for a window still building
    ASSERT_EQ(ctrl().IsFuncGuideing(), c.framed != nullptr);
    if (c.framed) {
      EXPECT_EQ(ctrl().GetGuideView()->GetCenter()->GetPosition(), Corner(c.framed));
    }
    EXPECT_EQ(element.asked.empty() ? "" : element.asked.back(), std::string(c.asked));
    // Ends a guide that found its target; the rows without one have ended by themselves.
    ctrl().EndGuide();
  }
  ViewManager::Instance->Close(ViewName::Bag);
}

// A window-closing step closes its window and goes on 0.1 s later without a tap.
TEST_F(GuideCtrlTest, AnAutoCloseStepClosesItsWindowAndGoesOnAfterATenthOfASecond) {
  AddButton(CommonButtonType::NAV_BAG_BTN.data(), 100, 50);
  // The middle step names a window and no node, so there is nothing to frame and nothing to tap.
  UseGuides(json::array({{{"id", 80},
                          {"max_level", 300},
                          {"steps",
                           {Step("NAV_BAG_BTN", {{"time_gap", 0.5}}),
                            {{"type", ClientGuideStepType::AutoClose}, {"view_name", "Bag"}},
                            Step("NAV_BAG_BTN")}}}}));
  ctrl().TestGuide(80);
  // Opened after the guide starts but before the tap, so it is the second step that finds the
  // window open and closes it.
  ViewManager::Instance->Open(ViewName::Bag);
  h.Step(4);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Bag));
  ctrl().OnClick();
  h.Advance(0.55);
  EXPECT_EQ(ctrl().GetStepIndex(), 2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Bag));
  // Together with the time since step 2 began, this is at most 0.08 s and still below the tenth of
  // a second.
  h.Advance(0.03);
  EXPECT_EQ(ctrl().GetStepIndex(), 2);
  h.Advance(0.1);
  EXPECT_EQ(ctrl().GetStepIndex(), 3);
  EXPECT_TRUE(ctrl().GetGuideView()->IsOpen());
}

// The shipped guide after the recycle prompt: the recycle window's confirm button, then its own
// close button, which no registry entry names.
TEST_F(GuideCtrlTest, TheRecycleWindowGuideFramesItsConfirmThenTheWindowsOwnCloseButton) {
  test_support::OpenEveryWindow();
  // Opened before the guide starts, because the first step's target lives inside this window.
  ViewManager::Instance->Open(ViewName::Recycle);
  h.Step(4);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Recycle));
  engine::logging::Capture cap;
  ASSERT_NE(Play(4), nullptr);
  GuideView& mask = *ctrl().GetGuideView();
  engine::Node* confirm = ClientCommonButtonDic::GetNode(CommonButtonType::RECYCLE_CONFIRM_BTN);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(mask.GetCenter()->GetPosition(), Corner(confirm));
  // Moves the guide on without pressing the confirm button, so the window stays open for the
  // second step.
  ctrl().OnClick();
  h.Advance(0.35);
  ASSERT_EQ(ctrl().GetStepIndex(), 2);
  h.Step(3);
  // The registry has no close button to offer here, so the frame below can only come from the
  // window's own node.
  EXPECT_EQ(ClientCommonButtonDic::Get(CommonButtonType::COMMON_CLOSE_BTN), nullptr);
  engine::Node* close = ViewManager::Instance->GetUiNode(ViewName::Recycle, "btn_close_window").node;
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(mask.GetCenter()->GetPosition(), Corner(close));
  // A real tap this time: it goes through the mask and has to press the framed button.
  ASSERT_TRUE(h.Click(mask.GetCenter()));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Recycle)) << "the tap pressed the window's close button";
  // A close button step goes on almost at once, so 0.05 s is enough for the guide to end.
  h.Advance(0.05);
  EXPECT_FALSE(ctrl().IsFuncGuideing());
  EXPECT_TRUE(GuideData::Instance->GetRecoredGuideFinishByID(4));
  EXPECT_FALSE(cap.Contains("no target for step"));
}

// The material dungeon guide inside the list: its row by place, then the enter button.
TEST_F(GuideCtrlTest, TheMaterialDungeonGuideFramesTheFirstRowThenTheEnterButton) {
  test_support::OpenEveryWindow();
  engine::logging::Capture cap;
  ASSERT_NE(Play(31), nullptr);
  GuideView& mask = *ctrl().GetGuideView();
  // The test opens the list itself while step 1 still frames its button, so that the row of step 2
  // exists when it is looked for.
  ViewManager::Instance->Open(ViewName::MaterialFbList);
  h.Step(3);
  auto* list = h.Window<MaterialFbListView>(ViewName::MaterialFbList);
  // The items count from 1. Building the list takes a few frames, so each link is tested before it
  // is used.
  ASSERT_TRUE(list && list->GetList() && list->GetList()->GetItemAt(1));
  ctrl().OnClick();  // the activity button's tap, as far as the guide goes
  h.Advance(0.35);
  ASSERT_EQ(ctrl().GetStepIndex(), 2);
  h.Step(3);
  EXPECT_EQ(mask.GetCenter()->GetPosition(), Corner(list->GetList()->GetItemAt(1)));
  // The tap passes through to the row itself, then the guide moves to the enter button.
  ASSERT_TRUE(h.Click(mask.GetCenter()));
  h.Advance(0.35);
  ASSERT_EQ(ctrl().GetStepIndex(), 3);
  h.Step(3);
  EXPECT_EQ(mask.GetCenter()->GetPosition(), Corner(list->GetNode("btn_enter")));
  EXPECT_FALSE(cap.Contains("no target for step"));
  // Stops before the enter button is tapped, so the test does not enter a dungeon.
  ctrl().EndGuide();
  ViewManager::Instance->Close(ViewName::MaterialFbList);
}

// The shipped recycle guide on the real windows: the HUD's bag button, the bag's recycle button,
// then the go button of the recycle prompt, an alert above the mask that takes the tap alone.
TEST_F(GuideCtrlTest, TheRecycleGuideFindsItsThreeButtonsAndTheLastTapAdvancesFromAboveTheMask) {
  // Sets the grade itself, so that the prompt does not depend on the grade the role came with.
  SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  engine::logging::Capture cap;
  ctrl().TestGuide(3);
  GuideView& mask = *ctrl().GetGuideView();
  ASSERT_TRUE(mask.IsOpen());
  const struct {
    std::string_view key;
  } steps[] = {
      {CommonButtonType::NAV_BAG_BTN}, {CommonButtonType::BAG_RECYCLE_BTN}, {CommonButtonType::RECYCLE_GOTO_BTN}};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    // Waits up to two seconds for the step. The loop counts from 0 and the guide's steps from 1,
    // hence the added one.
    for (int t = 0; t < 20 && ctrl().GetStepIndex() != static_cast<int>(i) + 1; ++t) h.Advance(0.1);
    ASSERT_EQ(ctrl().GetStepIndex(), static_cast<int>(i) + 1) << steps[i].key;
    h.Step(3);
    // Looked up anew each time, because the bag's button and the prompt's button are registered
    // only once the tap before has opened their window.
    engine::Node* target = ClientCommonButtonDic::GetNode(steps[i].key);
    ASSERT_NE(target, nullptr) << steps[i].key;
    EXPECT_EQ(mask.GetCenter()->GetPosition(), Corner(target)) << steps[i].key;
    // Real taps, not OnClick: each one has to open the window that holds the next target.
    ASSERT_TRUE(h.Click(mask.GetCenter())) << steps[i].key;
    h.Advance(0.35);
    h.Step(3);
  }
  EXPECT_EQ(cap.Count("GuideCtrl: EndGuide 3"), 1u);
  EXPECT_FALSE(cap.Contains("no target for step"));
  EXPECT_FALSE(TipsCtrl::Instance->GetVipAlert()->IsOpen());
  EXPECT_FALSE(ClientCommonButtonDic::GetNode(CommonButtonType::RECYCLE_GOTO_BTN)) << "released with the prompt";
  const std::vector<CSCommonSwitchTransmitScene> teleports = h.Sent<CSCommonSwitchTransmitScene>();
  // Exactly one request: the last tap pressed the go button once and was not handled a second time
  // by the mask.
  ASSERT_EQ(teleports.size(), 1u);
  EXPECT_EQ(teleports[0].tele_id(), 70) << "to the recycle NPC";
  ViewManager::Instance->Close(ViewName::Bag);
}

// Guide 9 frames the head bar's VIP entry; its second step points into the VIP window, which
// the game does not build, so the guide ends there, finished, and leaves nothing framed.
TEST_F(GuideCtrlTest, TheVipGuideFramesTheVipEntryAndEndsAtTheMissingVipWindow) {
  engine::logging::Capture cap;
  ASSERT_NE(Play(9), nullptr);
  GuideView& mask = *ctrl().GetGuideView();
  engine::Node* entry = ClientCommonButtonDic::GetNode(CommonButtonType::NAV_VIP_ENTRY_BTN);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(mask.GetCenter()->GetPosition(), Corner(entry));
  ASSERT_TRUE(h.Click(mask.GetCenter()));
  // Covers the gap after the tap and the whole wait for a target that does not come.
  h.Advance(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Vip));
  EXPECT_TRUE(cap.Contains("GuideCtrl: no target for step 2 of guide 9"));
  EXPECT_FALSE(ctrl().IsFuncGuideing());
  // The mask must close with the guide, or it would go on covering the screen.
  EXPECT_FALSE(mask.IsOpen());
  EXPECT_TRUE(GuideData::Instance->GetRecoredGuideFinishByID(9));
}

TEST_F(GuideCtrlTest, TheSecondMaskFramesTheLastVisibleTeamPanesButton) {
  auto* shortage = AddButton(CommonButtonType::NAV_TIMEFREEAWARD_BTN.data(), 10, 10);
  auto pane1 = engine::Layout::Create(), pane2 = engine::Layout::Create(), pane3 = engine::Layout::Create();
  auto* b1 = AddButton("pane_btn_1", 100, 100);
  auto* b2 = AddButton("pane_btn_2", 200, 100);
  auto* b3 = AddButton("pane_btn_3", 300, 100);
  // Pane 3 is the last of the list but hidden, so the choice falls back to pane 2.
  pane3->SetVisible(false);
  auto& lists = Globals().Slot<MainuiTeamLists>();
  // The two lists run in parallel: the button at a place belongs to the pane at the same place.
  for (engine::Node* p : {pane1.get(), pane2.get(), pane3.get()}) lists.PaneArr.emplace_back(p);
  for (engine::Layout* b : {b1, b2, b3}) lists.BtnArr.emplace_back(b);
  ctrl().SetGuideBy2(shortage);
  // The node handed in is not the one framed; the controller picks the button of the last visible
  // pane instead.
  EXPECT_EQ(ctrl().GetGuideBy2Node(), b2);
  ASSERT_TRUE(ctrl().GetGuideView2()->IsOpen());
  EXPECT_EQ(ctrl().GetGuideView2()->GetCenter()->GetPosition(), (engine::Vec2{200, 100}));
}

TEST_F(GuideCtrlTest, ATabsTaskGuidePointsAtItsNodeWhileOneOfItsTasksIsUnfinished) {
  ScopedNamedTable guide("ClientViewTaskGuide");
  // Tabs are keyed by their number as a string. Tab 2 lists two tasks, tab 3 exists without a
  // list, and tab 4 is absent; the last two must both give no arrow.
  guide.Set(std::make_shared<const json>(
      json{{"Pet", {{"2", json::array({json{{"task_id", 71}}, json{{"task_id", 72}}})}, {"3", json::object()}}}}));
  auto* node = AddButton("guided", 300, 200);
  const struct {
    const char* view;
    int tab;
    int state71, state72;
    bool shown;
  } cases[] = {
      {"Pet", 2, TaskState::Complete, TaskState::NotComplete, true},  // the second task still open
      {"Pet", 2, TaskState::Complete, TaskState::Complete, false},
      {"Pet", 3, TaskState::NotComplete, TaskState::NotComplete, false},  // the tab names no task list
      {"Pet", 4, TaskState::NotComplete, TaskState::NotComplete, false},
      {"Hallow", 2, TaskState::NotComplete, TaskState::NotComplete, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + std::to_string(c.tab));
    std::vector<TaskInfo> tasks(2);
    tasks[0].task_id = 71;
    tasks[0].task_state = c.state71;
    tasks[1].task_id = 72;
    tasks[1].task_state = c.state72;
    // Replaces the role's whole task list, so no state is left from the row before.
    TaskData::Instance->SetTaskList(tasks);
    // An arrow left open by the previous row would make a row that expects none fail.
    ctrl().CloseGuideTaskWndView();
    EXPECT_EQ(OpenTabTaskGuide(c.view, c.tab, node), c.shown);
    GuideTaskWndView* arrow = ctrl().GetGuideTaskWndView();
    // The view may be null before an arrow was ever shown, which counts as not open.
    EXPECT_EQ(arrow && arrow->IsOpen(), c.shown);
    if (c.shown) {
      EXPECT_EQ(arrow->GetArrowPosY(), 60);
    }
  }
}

// Starts from the login road and enters the scene itself, so that the welcome is still on screen
// when the test begins.
class WelcomeTest : public LoginRoadTest {
 protected:
  void SetUp() override {
    LoginRoadTest::SetUp();
    if (HasFatalFailure()) return;
    // EnterScene returns a text that says what failed, and an empty one when the role is in.
    const std::string failed = test_support::EnterScene(h, test_support::RoadRole(), true);
    ASSERT_TRUE(failed.empty()) << failed;
  }
  GuideCtrl& ctrl() { return *GuideCtrl::Instance; }
};

TEST_F(WelcomeTest, ALevelOneRoleMeetsTheWelcomeWhoseStartTellsTheServerAndCloses) {
  WelcomeView* welcome = ctrl().GetWelcomeView();
  ASSERT_NE(welcome, nullptr);
  h.Step(3);
  ASSERT_TRUE(welcome->IsOpen());
  // The button is found by its name in the interface, as the test holds no pointer to it.
  ASSERT_TRUE(h.Click(std::string(WelcomeView::kStartButton)));
  h.Advance(WelcomeView::kFadeSeconds + 0.1);  // the screen fades out before it closes
  EXPECT_FALSE(welcome->IsOpen());
  int starts = 0;
  // Other requests of this type may be sent as well; each one with value 3 adds one to the count,
  // and there must be exactly one.
  for (const auto& m : h.Sent<CSBoolUseLanderLoadingReq>()) starts += m.bool_use() == 3;
  EXPECT_EQ(starts, 1);
  // A later scene change offers it no more.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 2);
  h.Step(3);
  EXPECT_FALSE(welcome->IsOpen());
}

// The welcome's start runs the role's main task: the role sets off for its wolves.
TEST_F(WelcomeTest, TheWelcomesStartRunsTheMainTask) {
  // The open task 1001 stands after the completed 1002, so taking the first task of the list would
  // not lead to the right place.
  SCTaskList list;
  for (auto [id, state] : {std::pair{1002, TaskState::Complete}, std::pair{1001, TaskState::NotComplete}}) {
    TaskRecord* r = list.add_tasks();
    r->set_task_id(id);
    r->set_task_state(state);
  }
  h.Push(list);
  h.Step(3);
  int started = 0;
  // Bound before the click, so the start cannot be missed.
  ScopedBinding b(GlobalEventSystem::Bind(TaskEvent::StartAutoTask, [&] { ++started; }));
  ASSERT_TRUE(ctrl().GetWelcomeView()->IsOpen());
  MainRole* me = Scene::Instance->GetMainRole();
  ASSERT_FALSE(me->GetIsPathing());
  const TilePoint from = me->GetLogicPos();
  // The role must begin somewhere else, or arriving at (58, 44) would prove nothing.
  ASSERT_NE(from, (TilePoint{58, 44}));
  ASSERT_TRUE(h.Click(std::string(WelcomeView::kStartButton)));
  // The fade first, then three seconds for the walk.
  h.Advance(WelcomeView::kFadeSeconds + 3);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(me->GetLogicPos(), (TilePoint{58, 44}));  // task 1001's wolves
}

// Above level 1, or in the store-review build, the first scene change offers no welcome.
class NoWelcomeTest : public LoginRoadTest {
 protected:
  // Enters the scene with a chosen level and audit flag and tells whether the welcome is open a
  // few frames later.
  bool WelcomeShownFor(int level, bool review) {
    // Has to be set before the scene is entered, since the first scene change decides about the
    // welcome.
    Globals().IS_AUDIT_VERSION = review;
    SCMainRoleInfo role = test_support::RoadRole();
    // Changes the level in the login message itself, so the role arrives with it instead of rising
    // to it later.
    for (auto& a : *role.mutable_attrs())
      if (a.key() == OBJ_ATTR::CREATURE_LEVEL) a.set_value(level);
    const std::string failed = test_support::EnterScene(h, role, true);
    // An EXPECT, because gtest's fatal ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(failed.empty()) << failed;
    h.Step(3);
    // A missing controller or a missing view both count as no welcome.
    WelcomeView* welcome = GuideCtrl::Instance ? GuideCtrl::Instance->GetWelcomeView() : nullptr;
    return welcome && welcome->IsOpen();
  }
  void TearDown() override { Globals().IS_AUDIT_VERSION = false; }
};

// The audit flag is off, so level 2 alone keeps the welcome away.
TEST_F(NoWelcomeTest, ALevelTwoRoleMeetsNoWelcome) { EXPECT_FALSE(WelcomeShownFor(2, false)); }

// A level 1 role would meet the welcome otherwise, so only the flag can be the reason here.
TEST_F(NoWelcomeTest, TheStoreReviewBuildShowsNoWelcome) { EXPECT_FALSE(WelcomeShownFor(1, true)); }

}  // namespace
