// The HUD effects: the activity progress bar, the role-range mask, the fight state effect with
// its fly shoe, flash and potion warning, the particle effects and the supply-contention pane.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/config_manager.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "core/setting_event_type.h"
#include "engine/game_scene.h"
#include "engine/file_system.h"
#include "engine/services.h"
#include "game/activity/activity_event_type.h"
#include "game/common/obj_attr.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/bag/bag_page.h"
#include "game/bag/bag_view.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_common_progress_bar.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_fight_state_effect.h"
#include "game/mainui/mainui_particle_effect.h"
#include "game/mainui/mainui_role_range.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/common/colours.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/task/task_ctrl.h"
#include "runtime/runner.h"
#include "runtime/status.h"
#include "bag.pb.h"
#include "item.pb.h"
#include "fight.pb.h"
#include "scene.pb.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "support/bag_record.h"
#include "support/in_game_test.h"
#include "support/login_road.h"
#include "support/scene_obj_msgs.h"

namespace {

// Finds a HUD part by its type, returning the first match in the view's list, or null without a
// controller, a view or such a part. The fixtures below dereference the result at once, so they
// rely on the HUD being built. The search runs anew at each call and keeps no pointer between
// tests.
template <class T>
T* Part() {
  MainuiView* view = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!view) return nullptr;
  for (const auto& part : view->GetPartList())
    if (T* p = dynamic_cast<T*>(part.get())) return p;
  return nullptr;
}

// Also false when there is no runner at all, so a false answer alone does not prove that the
// object was taken off.
bool RunnerHas(const RunObj* obj) { return RunnerList::Current() && RunnerList::Current()->Has(obj); }

// Counts the messages at the top right whose whole text equals the given one. A rich text is split
// into segments, so these are joined before comparing. Messages can leave the screen, so this is
// the number on show now, not the number ever sent.
int TopRightCount(const std::string& text) {
  int n = 0;
  if (!SysMsgCtrl::Instance) return 0;
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts()) {
    std::string s;
    for (const auto& seg : t->GetElements()) s += seg.text;
    if (s == text) ++n;
  }
  return n;
}

// ---- activity progress bar ----

class ProgressBarTest : public InGameTest {
 protected:
  MainuiCommonProgressBar& bar() { return *Part<MainuiCommonProgressBar>(); }
  // The parameters run fill time first and countdown second, while the record holds them the other
  // way round, so mixing them up still compiles.
  static void Show(int time, int count_down, int number = 7) {
    GlobalEventSystem::Fire(ActivityEventType::Act_ProgressBar_Change, ActProgressBar{35, number, 0, count_down, time});
  }
};

// The fill and the countdown run apart: with 10 s and 5 the text is used up halfway, and the bar
// goes on filling.
TEST_F(ProgressBarTest, TheCountdownReadsFiveToOneThenEmptyWhileTheBarFills) {
  Show(10, 5);
  ASSERT_TRUE(bar().GetContainer()->IsVisible());
  EXPECT_EQ(bar().GetNumCap()->GetNumber(), 7);
  // The first text is read before any time passes, so entry i is the text after i seconds: entries
  // 0 to 4 show a number, 5 and 6 are empty.
  std::vector<std::string> texts{bar().GetTimeText()->GetString()};
  for (int i = 0; i < 6; ++i) {
    h.Advance(1);
    texts.push_back(bar().GetTimeText()->GetString());
  }
  const std::string remain = "剩余时间：";
  ASSERT_EQ(texts.size(), 7u);
  // A search from the end that is limited to position 0 can match only at the start, so a result
  // of 0 means the text begins with the prefix.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(texts[static_cast<std::size_t>(i)].rfind(remain, 0), 0u) << i;
  EXPECT_NE(texts[0], texts[1]);
  EXPECT_EQ(texts[5], "");
  EXPECT_EQ(texts[6], "");
  // Six of ten seconds have passed, so the bar should stand near 60; the bounds allow for how the
  // frames fall.
  EXPECT_GT(bar().GetProgressBar().GetPercent(), 50);
  EXPECT_LT(bar().GetProgressBar().GetPercent(), 70);
  // Brings the total to 10.5 s, past the fill time, where the bar must rest at exactly 100.
  h.Advance(4.5);
  EXPECT_DOUBLE_EQ(bar().GetProgressBar().GetPercent(), 100);
}

TEST_F(ProgressBarTest, ServerRecordsWithoutTimesAndTheCloseAndLoginHide) {
  // A fill time of 0 or less gives a full bar at once, and a countdown of 0 or less gives no text.
  // The two fields are judged separately, so the first case has a full bar with a running text.
  struct Case {
    const char* what;
    int time, count_down;
    double percent_at_once;
    bool has_text;
  };
  const std::vector<Case> cases = {
      {"no fill time fills at once", 0, 3, 100, true},
      {"a negative time fills at once", -4, 0, 100, false},
      {"no countdown leaves the text empty", 10, 0, 0, false},
      {"a negative countdown too", 10, -2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.time, c.count_down);
    EXPECT_DOUBLE_EQ(bar().GetProgressBar().GetPercent(), c.percent_at_once);
    EXPECT_EQ(!bar().GetTimeText()->GetString().empty(), c.has_text);
    // The close carries 99, which is neither of the numbers the bar was shown with, and still
    // hides it.
    GlobalEventSystem::Fire(ActivityEventType::Act_ProgressBar_Close, ActProgressBarClose{99});
    EXPECT_FALSE(bar().GetContainer()->IsVisible());
  }
  // A second show restarts from empty with its own countdown; a login hides and stops it.
  Show(10, 5);
  h.Advance(3);
  Show(10, 8);
  EXPECT_DOUBLE_EQ(bar().GetProgressBar().GetPercent(), 0);
  // The first number is used up by the showing itself: a countdown of 8 is on the text at once and
  // leaves 7 to go. A rest kept from the earlier countdown of 5 would be smaller.
  EXPECT_EQ(bar().cdTime, 7);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_FALSE(bar().GetContainer()->IsVisible());
  // Hiding alone would not prove that the countdown stopped, so the text is kept and must be the
  // same two seconds later.
  const std::string text = bar().GetTimeText()->GetString();
  h.Advance(2);
  EXPECT_EQ(bar().GetTimeText()->GetString(), text);
}

// ---- role range ----

TEST(RoleRangeRects, TheWindowIsFramedByFourPanels) {
  // The arguments are the screen, the centre of the window and the window's width and height.
  // Around (640, 360) a window of 960 by 480 spans x from 160 to 1120 and y from 120 to 600, which
  // leaves 160 at each side and 120 above and below. The y axis points up, so the top panel begins
  // at 600.
  const MainuiRoleRange::MaskRects r = MainuiRoleRange::CenterRects({1280, 720}, {640, 360}, 960, 480);
  EXPECT_DOUBLE_EQ(r.left.size.width, 160);
  EXPECT_DOUBLE_EQ(r.right.origin.x, 1120);
  EXPECT_DOUBLE_EQ(r.right.size.width, 160);
  EXPECT_DOUBLE_EQ(r.top.origin.y, 600);
  EXPECT_DOUBLE_EQ(r.top.size.height, 120);
  EXPECT_DOUBLE_EQ(r.bottom.size.height, 120);
  EXPECT_DOUBLE_EQ(r.bottom.origin.x, 160);
  // Near the left edge the left panel has no width; the others still frame the window.
  const MainuiRoleRange::MaskRects edge = MainuiRoleRange::CenterRects({1280, 720}, {100, 360}, 960, 480);
  // The window would begin at 100 - 480 = -380, so nothing is left to cover on that side. Its
  // right edge is at 100 + 480 = 580, and the right panel takes the remaining 700.
  EXPECT_LE(edge.left.size.width, 0);
  EXPECT_DOUBLE_EQ(edge.right.origin.x, 580);
  EXPECT_DOUBLE_EQ(edge.right.size.width, 700);
}

class RoleRangeTest : public InGameTest {
 protected:
  MainuiRoleRange& range() { return *Part<MainuiRoleRange>(); }
  // Puts the two values on the scene before firing, because listeners run inside Fire and read
  // them there. The scene itself stays the same; only the event says that it changed.
  static void EnterScene(bool all_hide, int r) {
    Scene::Instance->is_check_all_hide = all_hide;
    Scene::Instance->check_all_hide_range = r;
    GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, Scene::Instance->GetSceneId(), 0);
  }
};

// The shadow cave's map holds hide-all ground: entering it brings the mask up with the range
// of a 960 x 480 window before the HUD hears of the change; the town takes it away.
TEST_F(RoleRangeTest, EnteringAHideAllCaveMasksTheViewAroundTheRole) {
  // Enters by the server's message, so the scene sets its own flag and range from the map. A
  // failed ASSERT in here leaves the lambda, not the test, so the checks after the call would
  // still run.
  const auto enter = [&](int scene, int x, int y) {
    h.Push(test_support::EnterOf(scene, x, y));
    h.Step(3);
    ASSERT_EQ(Scene::Instance->GetSceneId(), scene);
  };
  enter(3, 20, 12);
  EXPECT_TRUE(Scene::Instance->is_check_all_hide);
  ASSERT_TRUE(range().GetLayout()->isVisible());
  ASSERT_NE(range().GetCenter(), nullptr);
  EXPECT_EQ(range().GetCenter()->GetContentSize(), (engine::Size{960, 480}));
  EXPECT_TRUE(range().HasRoleBindings());
  enter(1, 60, 40);
  EXPECT_FALSE(Scene::Instance->is_check_all_hide);
  EXPECT_FALSE(range().GetLayout()->isVisible());
  EXPECT_FALSE(range().HasRoleBindings());
}

// The window is 320 wide and 160 high for each unit of range: 3 gives 960 by 480, 2 gives 640 by
// 320 and 6 gives 1920 by 960. The role bindings exist just while the mask is up.
TEST_F(RoleRangeTest, TheMaskFollowsTheScenesFlagAndRange) {
  EXPECT_FALSE(range().GetLayout()->isVisible());
  EXPECT_FALSE(range().HasRoleBindings());
  EnterScene(true, 3);
  ASSERT_TRUE(range().GetLayout()->isVisible());
  ASSERT_NE(range().GetCenter(), nullptr);
  EXPECT_EQ(range().GetCenter()->GetContentSize(), (engine::Size{960, 480}));
  EXPECT_TRUE(range().HasRoleBindings());
  EXPECT_TRUE(engine::Services::Get().files->Exists(range().GetCenter()->GetPath())) << "the window painting ships";
  const engine::ImageView* first = range().GetCenter();

  // A second masked scene resizes the centre image that is already there instead of making a new
  // one.
  EnterScene(true, 2);
  EXPECT_EQ(range().GetCenter(), first);
  EXPECT_EQ(range().GetCenter()->GetContentSize(), (engine::Size{640, 320}));
  // The range event is enough to resize the window; no scene change is needed.
  Scene::Instance->check_all_hide_range = 6;
  GlobalEventSystem::Fire(SceneEventType::SCENE_ROLE_RANGE_CHANGE);
  EXPECT_EQ(range().GetCenter()->GetContentSize(), (engine::Size{1920, 960}));
  // At range 0 the window shrinks to nothing, so the left and right panels have to meet and cover
  // the full screen width between them.
  Scene::Instance->check_all_hide_range = 0;
  GlobalEventSystem::Fire(SceneEventType::SCENE_ROLE_RANGE_CHANGE);
  EXPECT_EQ(range().GetCenter()->GetContentSize(), (engine::Size{0, 0}));
  const engine::Size screen = engine::GameScene::Current()->GetScreenSize();
  EXPECT_DOUBLE_EQ(range().GetLeft()->GetContentSize().width + range().GetRight()->GetContentSize().width,
                   screen.width);

  // Taking the mask down also drops the centre image, so the pointer in first must not be used
  // from here on. The next masked scene makes another image.
  EnterScene(false, 3);
  EXPECT_FALSE(range().GetLayout()->isVisible());
  EXPECT_EQ(range().GetCenter(), nullptr);
  EXPECT_FALSE(range().HasRoleBindings());
  EnterScene(true, 3);
  EXPECT_NE(range().GetCenter(), nullptr);
  EnterScene(false, 3);
}

// ---- fight state effect ----

class FightStateTest : public InGameTest {
 protected:
  MainuiFightStateEffect& fx() { return *Part<MainuiFightStateEffect>(); }
  MainRole& me() { return *Scene::Instance->GetMainRole(); }
  // Holds the transport requests sent so far, earlier ones included, so a test compares sizes
  // before and after.
  std::vector<CSQuicklyTransport> Flights() { return h.Sent<CSQuicklyTransport>(); }
};

// Escort wins while the role is also on a path, and it hides the fly shoe that pathing may show.
TEST_F(FightStateTest, EscortComesBeforePathingAndAMoveEndReturnsToNone) {
  ASSERT_TRUE(me().LeaveFor(1, 60, 47));
  EXPECT_EQ(fx().auto_type, AutoType::FindPath);
  me().SetIsAutoEscort(true);
  EXPECT_EQ(fx().auto_type, AutoType::Escort);
  EXPECT_FALSE(fx().GetFlyShoe()->IsVisible());
  me().SetIsAutoEscort(false);
  // The path is cleared before the event, so that nothing is left to follow when the effect
  // settles on its new type.
  me().ClearPathInfo();
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  EXPECT_EQ(fx().auto_type, AutoType::None);
  EXPECT_FALSE(fx().GetAutoEffect()->IsPlaying());
}

TEST_F(FightStateTest, BelowLevel151ATaskPathCountsDownAndFlies) {
  // 150 is the last level at which the shoe flies by itself. The second half of the test repeats
  // the same walk at 151, where the bubble and its timer must stay away.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
  TaskCtrl::Instance->Data().SetTaskList({TaskData::MakeRecord(39, TaskState::Complete, {})});
  const std::size_t before = Flights().size();
  // The task is named before the walk begins, so the path effect starts as a task path and the
  // request can carry the task's id. The walk has to outlast the countdown of about 4 s, or the
  // role would arrive before the flight.
  me().SetNextPathTask(39);
  ASSERT_TRUE(me().LeaveFor(1, 95, 40));  // a walk of about 7 s
  ASSERT_TRUE(fx().GetFlyShoe()->IsVisible());
  ASSERT_TRUE(fx().GetPromptFrame()->IsVisible());
  std::vector<std::string> texts{fx().GetFlyShoeTimeText()->GetString()};
  for (int i = 0; i < 3; ++i) {
    h.Advance(1);
    texts.push_back(fx().GetFlyShoeTimeText()->GetString());
  }
  // A set drops repeats, so a size of 4 means that the four readings all differ. With a 4 in the
  // first and a 1 in the last, the text ran 4, 3, 2, 1.
  EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 4u);
  EXPECT_NE(texts[0].find('4'), std::string::npos);
  EXPECT_NE(texts[3].find('1'), std::string::npos);
  // After three seconds the text still shows 1 and no request may have gone out. The next second
  // sends exactly one, for task 39.
  h.Step(2);
  EXPECT_EQ(Flights().size(), before);
  h.Advance(1);
  h.Step(2);
  const std::vector<CSQuicklyTransport> flights = Flights();
  ASSERT_EQ(flights.size(), before + 1);
  EXPECT_EQ(flights.back().fly_type(), FlyType::Task);
  EXPECT_EQ(flights.back().id(), 39);
  me().ClearPathInfo();
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  EXPECT_FALSE(fx().GetFlyShoe()->IsVisible());

  // At 151 the shoe shows alone.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 151);
  me().SetNextPathTask(39);
  ASSERT_TRUE(me().LeaveFor(1, 95, 40));
  EXPECT_TRUE(fx().GetFlyShoe()->IsVisible());
  EXPECT_FALSE(fx().GetPromptFrame()->IsVisible());
  EXPECT_FALSE(fx().flyShoeTimer.Active());
  // A treasure path stops the path effect first: shoe and bubble go.
  me().SetIsAutoXunBao(true);
  GlobalEventSystem::Fire(OtherEventType::AUTO_XUNBAO_CHANGE, true);
  EXPECT_EQ(fx().auto_type, AutoType::XunBaoPath);
  EXPECT_FALSE(fx().GetFlyShoe()->IsVisible());
  me().SetIsAutoXunBao(false);
  me().ClearPathInfo();
}

// Hits from a monster and from the role itself are ignored. A player's hit lights the effect for
// 10 s, and further hits during that time do not prolong it.
TEST_F(FightStateTest, OnlyAPlayersHitFlashesOnceForTenSecondsUnlessShielded) {
  constexpr std::int64_t kPlayer = 7001;
  constexpr std::int64_t kMonster = 7002;
  const TilePoint at = me().GetLogicPos();
  // Both attackers are put into the scene first, so that the hit reports name objects it knows and
  // can tell a player from a monster.
  h.Push(test_support::RoleAt(kPlayer, at.x + 1, at.y));
  h.Push(test_support::MonsterAt(kMonster, at.x + 2, at.y));
  h.Step(2);
  // The server's hit report on the main role, as the fight code receives it.
  auto hit_me = [&](std::int64_t attacker) {
    SCEntityBeHit msg;
    msg.set_obj_id(me().GetObjId());
    msg.set_atker_obj_id(attacker);
    msg.set_hurt_value(5);
    h.Push(msg);
    h.Step(1);
  };
  hit_me(kMonster);
  EXPECT_FALSE(fx().is_main_role_be_atk);
  hit_me(me().GetObjId());
  EXPECT_FALSE(fx().is_main_role_be_atk);
  hit_me(kPlayer);
  EXPECT_TRUE(fx().GetBeAtkEffect()->IsVisible());
  // The second hit comes 3 s after the first. At 9.8 s the effect is still on and at 10.2 s it is
  // off; had the second hit restarted the time, it would last until 13 s.
  h.Advance(3);
  hit_me(kPlayer);
  h.Advance(6.8);
  EXPECT_TRUE(fx().is_main_role_be_atk);
  h.Advance(0.4);
  EXPECT_FALSE(fx().is_main_role_be_atk);
  EXPECT_FALSE(fx().GetBeAtkEffect()->IsVisible());

  // With the shield set to 1 the same hit leaves the flag down. The last line turns the setting
  // back to 0.
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::SHIELD_BE_ATTACKED, std::int64_t{1});
  hit_me(kPlayer);
  EXPECT_FALSE(fx().is_main_role_be_atk);
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::SHIELD_BE_ATTACKED, std::int64_t{0});
}

// The first warning shows the tip and one message. Calls at 1 s and 2 s add no message and do not
// keep the tip longer: it is gone at 3.5 s, where a restart at 2 s would have held it until 5 s.
TEST_F(FightStateTest, PotionWarningsWithinThreeSecondsBlinkOnce) {
  const std::string text = "药品不足，请及时补充";
  const int before = TopRightCount(text);
  fx().OnHuiFuYaoEffectChange(false);
  EXPECT_TRUE(fx().GetPotionTip()->IsVisible());
  EXPECT_EQ(TopRightCount(text), before + 1);
  h.Advance(1);
  fx().OnHuiFuYaoEffectChange(false);
  // At most, not exactly, because the first message may have left the screen by now.
  EXPECT_LE(TopRightCount(text), before + 1);
  h.Advance(1);
  fx().OnHuiFuYaoEffectChange(false);
  EXPECT_LE(TopRightCount(text), before + 1);
  h.Advance(1.5);
  EXPECT_FALSE(fx().GetPotionTip()->IsVisible());
  // The earlier warning has run out, so this one shows the tip again. The call with true then
  // hides it at once, without waiting for its time to end.
  fx().OnHuiFuYaoEffectChange(false);
  EXPECT_TRUE(fx().GetPotionTip()->IsVisible());
  fx().OnHuiFuYaoEffectChange(true);
  EXPECT_FALSE(fx().GetPotionTip()->IsVisible());
}

// The bag tells the warning when its last recovery potion goes; a potion coming back hides it.
TEST_F(FightStateTest, TheLastRecoveryPotionLeavingTheBagRaisesTheWarning) {
  const std::string text = "药品不足，请及时补充";
  using test_support::BagRecord;
  constexpr int kPotion = 801;  // a fast recovery potion
  constexpr int kOther = 2102;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  // The bag starts with an item that is no recovery potion, so the warning can later be tied to
  // the potion leaving and not to the bag changing.
  SCRoleBagItemList list;
  *list.add_item_list() = BagRecord(kOther, 1);
  h.Push(list);
  h.Step(2);
  const int before = TopRightCount(text);
  SCAddOneItemToBag add;
  *add.mutable_equip() = BagRecord(kPotion, 2);
  h.Push(add);
  h.Step(2);
  EXPECT_FALSE(fx().GetPotionTip()->IsVisible());
  // Another item leaving changes nothing; the potion leaving warns.
  SCDeleteOneItem del;
  *del.mutable_series() = BagRecord(kOther, 1).series();
  // A deletion names its item by series number. The record is built again from the same arguments
  // to get that number, which relies on the helper giving equal series for equal arguments.
  h.Push(del);
  h.Step(2);
  EXPECT_FALSE(fx().GetPotionTip()->IsVisible());
  *del.mutable_series() = BagRecord(kPotion, 2).series();
  h.Push(del);
  h.Step(2);
  EXPECT_TRUE(fx().GetPotionTip()->IsVisible());
  // One message for the one departure. Deleting the other item just before must not have added
  // any.
  EXPECT_EQ(TopRightCount(text), before + 1);
  *add.mutable_equip() = BagRecord(kPotion, 3);
  h.Push(add);
  h.Step(2);
  EXPECT_FALSE(fx().GetPotionTip()->IsVisible());
  // A whole list without potions (as at a new login) only tells the bag what it holds.
  h.Advance(4);
  // The four seconds waited are longer than the warning's own time, so the silence checked below
  // comes from the list and not from a warning still running.
  const int shown = TopRightCount(text);
  h.Push(SCRoleBagItemList{});
  h.Step(2);
  EXPECT_FALSE(fx().GetPotionTip()->IsVisible());
  EXPECT_EQ(TopRightCount(text), shown);
}

TEST_F(FightStateTest, ATapOnThePotionTipOpensTheBagOnItsShop) {
  fx().OnHuiFuYaoEffectChange(false);
  // Goes through a real click on the tip, so it also checks that the tip can be reached by a tap.
  // The steps after it let the window open.
  ASSERT_TRUE(h.Click(fx().GetPotionTip()));
  h.Step(4);
  BagView* bag = h.Window<BagView>(ViewName::Bag);
  ASSERT_TRUE(bag && bag->IsOpen());
  ASSERT_NE(bag->GetBagPage(), nullptr);
  EXPECT_TRUE(bag->GetBagPage()->IsShopOpen());
  ViewManager::Instance->Close(ViewName::Bag);
}

// ---- particle effects ----

class ParticleTest : public InGameTest {
 protected:
  MainuiParticleEffect& fx() { return *Part<MainuiParticleEffect>(); }
  // What the amount means depends on the type: seconds for the money rain, loops for the guild
  // effect.
  static void Play(int type, int amount) { GlobalEventSystem::Fire(MainUIEventType::MAIN_PARTICLE_PLAY, type, amount); }
  static void StopType(int type) { GlobalEventSystem::Fire(MainUIEventType::MAIN_PARTICLE_STOP, type); }
};

// One coin leaves every 0.1 s, so a second gives about 10. The request made at 3 s moves the end
// to 3 + 5 = 8 s, about 80 coins in all, and goes to the same emitter.
TEST_F(ParticleTest, AMoneyRainEmitsEveryTenthAndASecondRequestExtendsIt) {
  Play(MainuiParticleEffectType::MoneyRain, 5);
  MainuiParticleEmitter* rain = fx().GetEmitter(MainuiParticleEffectType::MoneyRain);
  ASSERT_NE(rain, nullptr);
  h.Advance(1);
  EXPECT_NEAR(rain->emitted, 10, 1);
  h.Advance(2);
  Play(MainuiParticleEffectType::MoneyRain, 5);
  EXPECT_EQ(fx().GetEmitter(MainuiParticleEffectType::MoneyRain), rain);
  EXPECT_EQ(fx().EmitterCount(), 1u);
  h.Advance(5.2);
  EXPECT_NEAR(rain->emitted, 80, 2);
  // The rain has ended by 8.2 s, so the count must stand still for another second. Had the two
  // requests been added up to 10 s, it would go on rising here.
  const int emitted = rain->emitted;
  h.Advance(1);
  EXPECT_EQ(rain->emitted, emitted);
  // Pooled: never more nodes than ever flew at once.
  EXPECT_LE(rain->ParticleCount(), static_cast<std::size_t>(emitted));
  // Each coin is a shipped picture.
  for (const auto& p : rain->Particles()) {
    const auto* coin = dynamic_cast<const engine::ImageView*>(p.get());
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(engine::Services::Get().files->Exists(coin->GetPath())) << coin->GetPath();
  }
  // Time for the last coins to fall. The emitter is then removed, so rain is no longer read, and
  // with nothing left to play the effect takes itself off the runner.
  h.Advance(10);
  EXPECT_EQ(fx().GetEmitter(MainuiParticleEffectType::MoneyRain), nullptr);
  EXPECT_FALSE(RunnerHas(&fx()));
}

// Unlike the coins, a burst has no speed and no turn; it varies in scale alone, between 0.5 and
// 1.5.
TEST_F(ParticleTest, FireworksStandStillAtRandomSizesAndAStopEndsNewBursts) {
  Play(MainuiParticleEffectType::FireWork2, 30);
  MainuiParticleEmitter* fw = fx().GetEmitter(MainuiParticleEffectType::FireWork2);
  ASSERT_NE(fw, nullptr);
  EXPECT_EQ(fw->speed[0], 0);
  EXPECT_EQ(fw->speed[1], 0);
  EXPECT_EQ(fw->rotate_speed, 0);
  h.Advance(2);
  for (const auto& p : fw->Particles()) {
    EXPECT_GE(p->GetScaleX(), 0.5);
    EXPECT_LE(p->GetScaleX(), 1.5);
    EXPECT_DOUBLE_EQ(p->GetRotation(), 0);
  }
  StopType(MainuiParticleEffectType::FireWork2);
  // One step lets the stop take effect before the count is read. After that the count must not
  // move, although the emitter lives on until its last burst is over.
  h.Step();
  const int emitted = fw->emitted;
  h.Advance(2);
  EXPECT_EQ(fw->emitted, emitted);
  EXPECT_EQ(fx().GetEmitter(MainuiParticleEffectType::FireWork2), fw);  // bursts on screen finish
  h.Advance(10);
  EXPECT_EQ(fx().GetEmitter(MainuiParticleEffectType::FireWork2), nullptr);

  // A stop of a type not running changes nothing; an amount of 0 emits nothing and goes.
  StopType(MainuiParticleEffectType::FireWork3);
  Play(MainuiParticleEffectType::FireWork1, 0);
  // The emitter for an amount of 0 is cleared during the steps, so it is looked for after them.
  h.Step(2);
  EXPECT_EQ(fx().GetEmitter(MainuiParticleEffectType::FireWork1), nullptr);
  EXPECT_EQ(fx().EmitterCount(), 0u);
}

TEST_F(ParticleTest, AGuildEffectPlaysItsGroupAndAStopRemovesIt) {
  Play(MainuiParticleEffectType::GuildEff, 2);
  ASSERT_NE(fx().GetGroupAnimation(), nullptr);
  // The effect is made of two animations played as layers, and the amount of 2 becomes the loop
  // count of each layer.
  EXPECT_EQ(fx().GetGroupAnimation()->GetGroup(), (std::vector<int>{95, 96}));
  for (engine::AnimSprite* layer : fx().GetGroupAnimation()->GetLayers()) EXPECT_EQ(layer->GetLoops(), 2);
  h.Advance(30);
  EXPECT_EQ(fx().GetGroupAnimation(), nullptr);
  // Fifty loops, so that the animation cannot have ended by itself. The stop names another guild
  // type than the one playing and still removes it.
  Play(MainuiParticleEffectType::GuildEff, 50);
  StopType(MainuiParticleEffectType::GuildEff1);
  EXPECT_EQ(fx().GetGroupAnimation(), nullptr);
}

// ---- supply contention ----

TEST(SupplyTiers, TheNextTierAboveTheScoreOrTheFirstOnceReached) {
  // Tiers come highest first, each with its threshold, its rewards and its icon. The pick is the
  // lowest threshold still above the score; a score equal to a threshold has reached it, so 100
  // already aims at 200 and fills 100 / 200 = 50 percent.
  const std::vector<SupplyContentionTier> tiers = {{300, {}, 3}, {200, {}, 2}, {100, {}, 1}};
  struct Case {
    std::int64_t score;
    int icon;
    std::int64_t need;
    double percent;
  };
  // At 300 and above no tier is left to reach, so the pick stays on the first entry and the bar is
  // held at 100 instead of going to 350 / 300.
  const std::vector<Case> cases = {
      {50, 1, 100, 50}, {100, 2, 200, 50}, {200, 3, 300, 200.0 / 3}, {300, 3, 300, 100}, {350, 3, 300, 100},
  };
  for (const Case& c : cases) {
    const SupplyContentionPick pick = MainuiSmallParts::PickSupplyTier(tiers, c.score);
    ASSERT_NE(pick.tier, nullptr) << c.score;
    EXPECT_EQ(pick.tier->showicon, c.icon) << c.score;
    EXPECT_EQ(pick.need, c.need) << c.score;
    EXPECT_DOUBLE_EQ(pick.percent, c.percent) << c.score;
  }
  // No tiers: an empty bar against 0; a threshold of 0 or less: a full bar.
  const SupplyContentionPick none = MainuiSmallParts::PickSupplyTier({}, 40);
  EXPECT_EQ(none.tier, nullptr);
  EXPECT_EQ(none.need, 0);
  EXPECT_DOUBLE_EQ(none.percent, 0);
  // Here the score over the threshold would be 0 / 0, and in the next case -10 / -5, or 200
  // percent. A threshold of 0 or less skips the division and counts as full.
  const SupplyContentionPick zero = MainuiSmallParts::PickSupplyTier({{0, {}, 9}}, 0);
  EXPECT_DOUBLE_EQ(zero.percent, 100);
  const SupplyContentionPick negative = MainuiSmallParts::PickSupplyTier({{-5, {}, 9}}, -10);
  EXPECT_DOUBLE_EQ(negative.percent, 100);
}

class SupplyPaneTest : public InGameTest {
 protected:
  MainuiSmallParts& parts() { return *MainuiCtrl::Instance->GetView()->GetSmallparts(); }
  // Type 0 stands for a boss target and 1 for a role target. The role and the team can be left out
  // for a boss.
  static void Score(int type, std::int64_t score, SupplyContentionRole role = {}, int my_team = 0) {
    GlobalEventSystem::Fire(SupplyContentionEventType::SUPPLY_CONTENTION_SCRON_CHANGE,
                            SupplyContentionScore{type, std::move(role), my_team, score});
  }
};

TEST_F(SupplyPaneTest, ARoleTargetShowsItsHeadAndTeamColour) {
  parts().SetShowSupplyContention(true);
  // The first two role values make up the head's file name, and the last is the role's team,
  // compared with the player's own: 3 and 3 give blue, 4 and 3 below give red. The name is shaped
  // like a link and must appear as plain text.
  Score(1, 200, {2, 1, "{openlink;x}", 3}, 3);
  EXPECT_EQ(parts().GetSupplyHead()->GetPath(), "res/xui/head/big_2_1.png");
  EXPECT_DOUBLE_EQ(parts().GetSupplyHead()->GetScaleX(), 0.65);
  EXPECT_EQ(parts().GetSupplyName()->GetString(), "{openlink;x}");
  EXPECT_EQ(parts().GetSupplyName()->GetTextColor(),
            (engine::Color3B{COLOR3B::BLUE.r, COLOR3B::BLUE.g, COLOR3B::BLUE.b}));
  EXPECT_EQ(parts().GetSupplyBarText()->GetString(), "200/300");
  Score(1, 350, {2, 1, "b", 4}, 3);
  EXPECT_EQ(parts().GetSupplyName()->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b}));
  // The text keeps the true score, while the bar beside it stops at 100.
  EXPECT_EQ(parts().GetSupplyBarText()->GetString(), "350/300");
  EXPECT_DOUBLE_EQ(parts().GetSupplyBar()->GetPercent(), 100);

  // The head asks for a role target's position.
  const int asked = SupplyContentionScoreCtrl::RolePosRequests();
  parts().OnClickSupplyContentionRoleBtn();
  EXPECT_EQ(SupplyContentionScoreCtrl::RolePosRequests(), asked + 1);
  parts().SetShowSupplyContention(false);
}

// A boss target shows the boss's head and name, and the head walks the role to the boss; a role
// target's position report walks it there.
TEST_F(SupplyPaneTest, ABossTargetShowsItsHeadAndTheHeadWalksToIt) {
  parts().SetShowSupplyContention(true);
  Score(0, 50);
  TablePtr boss = ConfigManager::Instance->GetMonsterConfig(9001);
  ASSERT_TRUE(boss && boss->is_object());
  // A monster without an icon, or with icon 0, falls back to picture 10000. The expected head and
  // name come from the same table the pane reads, so the test survives a change of that entry.
  const int icon = boss->value("icon", 0);
  EXPECT_EQ(parts().GetSupplyHead()->GetPath(),
            "res/xui/bosshead/boss_icon_" + std::to_string(icon ? icon : 10000) + ".png");
  EXPECT_EQ(parts().GetSupplyName()->GetString(), boss->value("name", std::string()));
  EXPECT_DOUBLE_EQ(parts().GetSupplyHead()->GetScaleX(), 0.9);
  EXPECT_EQ(parts().GetSupplyBarText()->GetString(), "50/100");

  MainRole& me = *Scene::Instance->GetMainRole();
  // True when the role is on a path whose last point is the given tile in world coordinates. The
  // empty check comes before back(), which is undefined on an empty list.
  const auto walks_to = [&](int x, int y) {
    return me.GetIsPathing() && !me.GetPathPosList().empty() &&
           me.GetPathPosList().back() == HandleRenderUnit::Instance->LogicToWorldXY(x, y);
  };
  const int asked = SupplyContentionScoreCtrl::RolePosRequests();
  parts().OnClickSupplyContentionRoleBtn();
  EXPECT_TRUE(walks_to(30, 30));  // the table's boss place
  // A boss has a known place, so the walk starts without a request; a role target has to be asked
  // for, and its report arrives as the event fired below.
  EXPECT_EQ(SupplyContentionScoreCtrl::RolePosRequests(), asked);
  GlobalEventSystem::Fire(SupplyContentionEventType::SUPPLY_CONTENTION_ROLE_POS_CHANGE,
                          SupplyContentionRolePos{55, 42});
  EXPECT_TRUE(walks_to(55, 42));
  parts().SetShowSupplyContention(false);
}

TEST_F(SupplyPaneTest, TheRewardsPaneListsTheTierAndAnyTapClosesIt) {
  parts().SetShowSupplyContention(true);
  // Before any score the pane opens empty.
  parts().OnClickSupplyContentionShowProps();
  EXPECT_TRUE(parts().GetSupplyShowPane()->IsVisible());
  EXPECT_TRUE(parts().GetSupplyCells().empty());
  // The click lands on the catcher and not on the pane, which is how a tap anywhere closes it.
  ASSERT_TRUE(h.Click("supply_contention_show_catcher"));
  EXPECT_FALSE(parts().GetSupplyShowPane()->IsVisible());

  // 350 is above the highest threshold, so the pane shows the top tier with its three rewards, in
  // cells 80 apart.
  Score(0, 350);
  EXPECT_DOUBLE_EQ(parts().GetSupplyShowBg()->GetContentSize().width, 249);
  parts().OnClickSupplyContentionShowProps();
  // A reference to the pane's own list, so the checks after the next score look at the same cells.
  const auto& cells = parts().GetSupplyCells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_DOUBLE_EQ(cells[0]->GetPosition().x, 5);
  EXPECT_DOUBLE_EQ(cells[1]->GetPosition().x, 85);
  EXPECT_DOUBLE_EQ(cells[2]->GetPosition().x, 165);
  ASSERT_NE(cells[0]->GetItem(), nullptr);
  EXPECT_EQ(cells[0]->GetItem()->item_id, 1001);
  EXPECT_EQ(cells[0]->GetItem()->num, 3);

  // A shorter tier hides the cells it does not fill.
  Score(0, 150);
  parts().OnClickSupplyContentionShowProps();
  EXPECT_TRUE(cells[0]->IsVisible());
  EXPECT_TRUE(cells[1]->IsVisible());
  EXPECT_FALSE(cells[2]->IsVisible());
  parts().SetShowSupplyContention(false);
}

}  // namespace
