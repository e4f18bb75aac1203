// The skill bar on the road's role in scene 1 at (60, 40), with the HUD shown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/named_tables.h"
#include "core/game_math.h"
#include "core/render_group.h"
#include "core/key_board.h"
#include "core/layer_event_type.h"
#include "core/scene_event_type.h"
#include "core/setting_event_type.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/fengshanwarfare/feng_shan_warfare_ctrl.h"
#include "game/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "bag.pb.h"
#include "fengshanwarfare.pb.h"
#include "fight.pb.h"
#include "game/bag/item_data.h"
#include "item.pb.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/scene/scene_logic.h"
#include "game/fuben/fuben_types.h"
#include "game/setting/setting_data.h"
#include "game/skill/skill_data.h"
#include "runtime/event_system.h"
#include "runtime/status.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "setting.pb.h"
#include "skill.pb.h"
#include "runtime/script_globals.h"
#include "support/bag_record.h"
#include "support/first_charge_advert.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/login_road.h"
#include "support/scene_obj_msgs.h"

namespace {

// Slot n (1..8) holding a skill; 0 leaves the slot empty.
SCSystemSettings Slots(const std::vector<int>& skills) {
  SCSystemSettings msg;
  for (std::size_t i = 0; i < skills.size(); ++i) {
    auto* e = msg.add_entries();
    e->set_index(SETTING_INDEX::SKILL_BAR_FIRST + static_cast<int>(i));
    e->set_value(skills[i] ? SettingData::EncodeSkillBar({SKILL_BAR_TYPE::SKILL, skills[i]}) : 0);
  }
  return msg;
}

SCSkillList Learnt(const std::vector<int>& ids) {
  SCSkillList msg;
  for (int id : ids) {
    auto* r = msg.add_skills();
    r->set_skill_id(id);
    r->set_level(1);
  }
  return msg;
}

}  // namespace

using test_support::MonsterAt;
using test_support::RoleAt;

// Windows by name that record what was asked of them (window and tab) and open nothing.
struct OpenSpy {
  struct Stub : XuiBaseView {
    using XuiBaseView::XuiBaseView;
  };
  explicit OpenSpy(std::vector<std::string_view> names) {
    for (std::string_view n : names) {
      views.push_back(MakeView<Stub>(n));
      ViewManager::Instance->RegisterView(views.back().get(), n);
    }
    ViewManager::Instance->RegisterCheckFunOpen([this](std::string_view view, std::optional<int> tab) {
      asked.push_back(std::string(view) + " " + (tab ? std::to_string(*tab) : "-"));
      return ViewManager::FunOpenAnswer{false, ""};
    });
  }
  ~OpenSpy() {
    if (ViewManager::Instance) ViewManager::Instance->RegisterCheckFunOpen({});
  }
  std::vector<ViewPtr<Stub>> views;
  std::vector<std::string> asked;
};

class SkillBarTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ASSERT_NE(bar_ptr(), nullptr);
    scene_ = engine::GameScene::Current();
    ASSERT_NE(scene_, nullptr);
  }
  MainuiSkillBar* bar_ptr() {
    MainuiView* view = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    return view ? view->GetSkillbar() : nullptr;
  }
  MainuiSkillBar& bar() { return *bar_ptr(); }
  MainRole& role() { return *Scene::Instance->GetMainRole(); }
  MainuiSkillItem& cell(int i) { return *bar().GetCell(i); }
  engine::Node* CellNode(int i) { return cell(i).GetMtView().TextureLayout(); }
  engine::Vec2 Centre(engine::Node* n) {
    const engine::Rect r = n->GetBoundingBoxInWorld();
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  }
  // A drag on a cell that turns the arc by `degrees` about its centre.
  void DragCell(int i, double degrees, bool end = true) {
    const engine::Vec2 at = Centre(CellNode(i));
    const engine::Vec2 p = cell(i).GetPosition();
    const double r = std::hypot(p.x, p.y);
    const double a = GameMath::AngleOf(p.x, p.y) + degrees;
    const engine::Vec2 to{r * std::cos(a * M_PI / 180), r * std::sin(a * M_PI / 180)};
    const engine::Vec2 screen{at.x + to.x - p.x, at.y + to.y - p.y};
    scene_->Input().TouchBegan(touch_, at);
    scene_->Input().TouchMoved(touch_, screen);
    if (end) scene_->Input().TouchEnded(touch_, screen);
    ++touch_;
  }
  void Key(engine::KeyCode k) { GlobalEventSystem::Fire(LayerEventType::KEYBOARD_RELEASED, k); }
  void Fill(const std::vector<int>& slots, const std::vector<int>& learnt) {
    h.Push(Learnt(learnt));
    h.Push(Slots(slots));
    h.Step();
  }
  void SetOwn(int key, std::int64_t value) { RoleData::Instance->SetAttr(key, value); }

  engine::GameScene* scene_ = nullptr;
  int touch_ = 100;
};

TEST_F(SkillBarTest, TheArcPlacesFourCellsAndTurnsByWholeSteps) {
  EXPECT_NEAR(cell(1).GetPosition().x, 49.74, 1e-9);
  EXPECT_NEAR(cell(1).GetPosition().y, 120.1, 1e-9);
  struct Case {
    double drag;   // degrees the finger turns the arc
    double angle;  // after the release
    std::vector<int> shown;
  };
  // Clockwise drags are negative; every release snaps, an exact half step to the lower multiple.
  for (const Case& c : {Case{0, 0, {1, 2, 3, 4}}, Case{10, 0, {1, 2, 3, 4}}, Case{-22, 0, {1, 2, 3, 4}},
                        Case{-22.5, -45, {2, 3, 4, 5}}, Case{-40, -90, {3, 4, 5, 6}}, Case{-60, -135, {4, 5, 6, 7}},
                        Case{-60, -180, {5, 6, 7, 8}}, Case{-30, -180, {5, 6, 7, 8}}, Case{100, -90, {3, 4, 5, 6}}}) {
    const int first_shown = static_cast<int>(-bar().GetAngle() / 45) + 2;
    DragCell(first_shown, c.drag);
    EXPECT_DOUBLE_EQ(bar().GetAngle(), c.angle) << c.drag;
    std::vector<int> shown;
    for (int i = 1; i <= MainuiSkillBar::CELL_COUNT; ++i)
      if (cell(i).GetMtView().isVisible()) shown.push_back(i);
    EXPECT_EQ(shown, c.shown) << c.drag;
  }
}

TEST_F(SkillBarTest, OnlyADragUnderThreeDegreesPresses) {
  OpenSpy spy({ViewName::Skill});
  Fill({}, {});
  DragCell(2, -90);  // away from the ends, where the arc cannot turn
  ASSERT_EQ(bar().GetAngle(), -90);
  struct Case {
    double degrees;
    bool presses;
  };
  for (const Case& c : {Case{2.9, true}, Case{-2.9, true}, Case{3.1, false}, Case{-3.1, false}, Case{40, false}}) {
    const std::size_t before = spy.asked.size();
    DragCell(3, c.degrees);
    EXPECT_EQ(spy.asked.size(), before + (c.presses ? 1 : 0)) << c.degrees;
    EXPECT_EQ(bar().GetAngle(), c.degrees == 40 ? -45 : -90) << c.degrees;
    if (c.degrees == 40) DragCell(2, -45);
  }
}

TEST_F(SkillBarTest, TheLowestEmptySlotShowsTheMarkerAndLaterOnesStayBlank) {
  OpenSpy spy({ViewName::Skill});
  Fill({101, 102, 0, 103, 111, 0, 112, 113}, {101, 102, 103, 111, 112, 113});
  EXPECT_EQ(cell(3).GetData(), SkillCellData::AddMarker());
  EXPECT_TRUE(cell(3).GetIcon()->IsVisible());
  EXPECT_EQ(cell(6).GetData(), std::nullopt);
  EXPECT_FALSE(cell(6).GetIcon()->IsVisible());
  EXPECT_EQ(cell(1).GetData(), (SkillCellData{false, SKILL_BAR_TYPE::SKILL, 101}));
  // Skill 9 is not learnt: its cell stays hidden through refills.
  EXPECT_FALSE(cell(9).GetMtView().isVisible());
  // Keys press cells hidden on the arc: slot 6 is blank, slot 3 the marker; both ask for the window.
  ASSERT_FALSE(cell(6).GetMtView().isVisible());
  Key(KeyBoard::NUM_7);
  Key(KeyBoard::NUM_4);
  EXPECT_EQ(spy.asked, (std::vector<std::string>{"Skill 1", "Skill 1"}));
  h.Push(Learnt({101, 9}));
  h.Push(Slots({101}));
  h.Step();
  EXPECT_TRUE(cell(9).GetMtView().isVisible());
  EXPECT_EQ(cell(9).GetData(), (SkillCellData{false, SKILL_BAR_TYPE::SKILL, 9}));
}

// A cell draws its skill's picture from the skill table; a skill the table lacks draws the
// unknown-skill picture and says so once, however often the bar is refilled.
TEST_F(SkillBarTest, CellsDrawTheirSkillsPictureAndAnUnknownSkillItsOwn) {
  constexpr int kNoRow = 987654;
  engine::logging::Capture log;
  Fill({102, kNoRow}, {102});
  bar().OnSkillBarChange();
  EXPECT_EQ(cell(1).GetIcon()->GetPath(), ResPath::GetSkillIcon("102"));
  EXPECT_EQ(cell(2).GetIcon()->GetPath(), ResPath::GetSkillIcon(MainuiSkillItem::kUnknownSkillIcon));
  EXPECT_TRUE(cell(2).GetIcon()->IsVisible());
  EXPECT_EQ(log.Count("skill " + std::to_string(kNoRow) + " has no table row"), 1u);
}

TEST_F(SkillBarTest, KeysPressTheirCellsEvenWhenHiddenOnTheArc) {
  // Armed area skills everywhere: a press shows as the cell's mark without reaching the scene.
  const int area = SKILL_ID_DIC::FS_SKILL_3;
  Fill({area, area, area, area, area, area, area, area}, {});
  struct Case {
    engine::KeyCode key;
    int cell;
  };
  for (const Case& c : {Case{KeyBoard::NUM_2, 1}, Case{KeyBoard::NUM_6, 5}, Case{KeyBoard::NUM_9, 8}}) {
    SkillData::SetIsSelectSkill(0);
    Key(c.key);
    EXPECT_EQ(SkillData::is_select_skill(), area) << c.cell;
    EXPECT_TRUE(cell(c.cell).IsFixEffectOn()) << c.cell;
    cell(c.cell).SetFixEffect(false);
  }
  EXPECT_FALSE(cell(8).GetMtView().isVisible());
  EXPECT_FALSE(cell(5).GetMtView().isVisible());
}

TEST_F(SkillBarTest, ATargetedSkillWithoutTargetStaysPreparedAndKeepsAutoFight) {
  Fill({102}, {102});
  role().SetIsAutoFight(true);
  Key(KeyBoard::NUM_2);
  EXPECT_EQ(role().GetPrepareSkill(), 102);
  EXPECT_TRUE(role().GetIsAutoFight());
  EXPECT_EQ(role().CurrentSelectObj, 0);
  // With a monster in range the press selects it for the attack and stops auto-fight.
  h.Push(MonsterAt(31, 62, 40));
  h.Step();
  Key(KeyBoard::NUM_2);
  EXPECT_EQ(role().CurrentSelectObj, 31);
  EXPECT_TRUE(role().select_for_attack);
  EXPECT_FALSE(role().GetIsAutoFight());
}

// Of the targeted skills only the warrior's third selects its target with the extra flag, for
// a press of its cell as for a key.
TEST_F(SkillBarTest, OnlyTheWarriorsThirdSkillSelectsWithTheExtraFlag) {
  Fill({102, SKILL_ID_DIC::ZS_SKILL_3}, {102, SKILL_ID_DIC::ZS_SKILL_3});
  h.Push(MonsterAt(31, 62, 40));
  h.Step();
  struct Case {
    int cell;
    bool extra;
  };
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{1, false}}) {
    SCOPED_TRACE(c.cell);
    h.Advance(11);  // past both cooldowns
    role().DoSelectSceneObj(0);
    ASSERT_TRUE(h.Click(CellNode(c.cell)));
    EXPECT_EQ(role().CurrentSelectObj, 31);
    EXPECT_TRUE(role().select_for_attack);
    EXPECT_EQ(role().select_extra, c.extra);
  }
}

TEST_F(SkillBarTest, ArmedAreaSkillsMoveTheirMarkAndNeverCast) {
  using SKILL_ID_DIC::FS_SKILL_3, SKILL_ID_DIC::FS_SKILL_5;
  Fill({FS_SKILL_3, FS_SKILL_5}, {FS_SKILL_3, FS_SKILL_5});
  Key(KeyBoard::NUM_2);
  EXPECT_EQ(SkillData::is_select_skill(), FS_SKILL_3);
  Key(KeyBoard::NUM_3);
  EXPECT_EQ(SkillData::is_select_skill(), FS_SKILL_5);
  EXPECT_FALSE(cell(1).IsFixEffectOn());
  EXPECT_TRUE(cell(2).IsFixEffectOn());
  Key(KeyBoard::NUM_3);
  EXPECT_EQ(SkillData::is_select_skill(), 0);
  EXPECT_FALSE(cell(2).IsFixEffectOn());
  EXPECT_EQ(role().GetPrepareSkill(), 0);
}

// Using the armed skill disarms it; area aiming greys every cell but the aimed skill's.
TEST_F(SkillBarTest, UsingTheArmedSkillDisarmsItAndAimingGreysTheOtherCells) {
  using SKILL_ID_DIC::FS_SKILL_3, SKILL_ID_DIC::FS_SKILL_5;
  Fill({FS_SKILL_3, FS_SKILL_5}, {FS_SKILL_3, FS_SKILL_5});
  Key(KeyBoard::NUM_2);
  ASSERT_EQ(SkillData::is_select_skill(), FS_SKILL_3);
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_USE_SKILL, FS_SKILL_3);
  EXPECT_EQ(SkillData::is_select_skill(), 0);
  EXPECT_FALSE(cell(1).IsFixEffectOn());

  GlobalEventSystem::Fire(OtherEventType::AREA_SKILL_ID_CHANGE, FS_SKILL_5);
  EXPECT_FALSE(cell(2).IsGrey());
  for (int i : {1, 3, 8}) EXPECT_TRUE(cell(i).IsGrey()) << i;  // another skill, the marker, a blank
  GlobalEventSystem::Fire(OtherEventType::AREA_SKILL_ID_CHANGE, 0);
  for (int i = 1; i <= MainuiSkillBar::CELL_COUNT; ++i) EXPECT_FALSE(cell(i).IsGrey()) << i;
}

// An auto-toggle skill switches its automatic casting through the settings and never casts;
// the cell shows the switched-off mark from the next refill.
TEST_F(SkillBarTest, AnAutoToggleSkillSwitchesItsAutomaticCastingAndNeverCasts) {
  Fill({SKILL_ID_DIC::ZS_SKILL_1}, {SKILL_ID_DIC::ZS_SKILL_1});
  ASSERT_GT(SkillData::Instance->GetSkillClientIndex(SKILL_ID_DIC::ZS_SKILL_1), 0);
  EXPECT_FALSE(cell(1).GetAutoMask()->IsVisible());
  Key(KeyBoard::NUM_2);
  h.Step();
  EXPECT_EQ(role().GetPrepareSkill(), 0);
  EXPECT_TRUE(h.Sent<CSUseSkillReq>().empty());
  auto sent = h.Sent<CSChangeSetting>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].index(), SETTING_INDEX::AUTO_SKILL_OFF_FIRST);
  EXPECT_EQ(sent[0].value(), 1);  // switched off
  EXPECT_FALSE(cell(1).GetAutoMask()->IsVisible());
  bar().OnSkillBarChange();
  EXPECT_TRUE(cell(1).GetAutoMask()->IsVisible());
  Key(KeyBoard::NUM_2);
  sent = h.Sent<CSChangeSetting>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].value(), 0);  // on again
}

// The fixed key mode puts the eight cells on their rows, all shown, and the common button at
// its fixed place; the arc mode returns them to the arc.
TEST_F(SkillBarTest, TheFixedKeyModeLaysTheCellsOnRowsAndTheArcModeTakesThemBack) {
  const auto settings = [&](bool fixed) {
    SCSystemSettings msg = Slots({101, 102});
    auto* e = msg.add_entries();
    e->set_index(MY_DIC_REMIND_TYPE::Skill_Key_Model);
    e->set_value(fixed ? 1 : 0);
    h.Push(Learnt({101, 102}));
    h.Push(msg);
    h.Step();
  };
  MainuiMultiLayout& common = bar().GetCommonCell()->GetMtView();
  settings(true);
  ASSERT_EQ(bar().GetSkillModel(), 2);
  for (int i = 1; i <= MainuiSkillBar::CELL_COUNT; ++i) {
    const MainuiSkillBar::Pos p = MainuiSkillBar::POS_LIST[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(cell(i).GetPosition(), (engine::Vec2{p.x, p.y})) << i;
    EXPECT_TRUE(cell(i).GetMtView().isVisible()) << i;
  }
  EXPECT_EQ(common.getPosition(), (engine::Vec2{30, -35}));
  EXPECT_DOUBLE_EQ(common.getScale().value_or(0), 1);
  // A drag turns nothing on the rows.
  DragCell(2, -45);
  EXPECT_EQ(cell(2).GetPosition(), (engine::Vec2{-45, 50}));

  settings(false);
  ASSERT_EQ(bar().GetSkillModel(), 1);
  std::vector<int> shown;
  for (int i = 1; i <= MainuiSkillBar::CELL_COUNT; ++i)
    if (cell(i).GetMtView().isVisible()) shown.push_back(i);
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5}));  // the drag's turn applies on the arc
  EXPECT_EQ(common.getPosition(), (engine::Vec2{10, -15}));
  EXPECT_DOUBLE_EQ(common.getScale().value_or(0), 1.2);
}

// The tutorial finds the bag and auto-fight buttons through the registry and the bag window's node.
TEST_F(SkillBarTest, TheTutorialFindsTheBagAndAutoFightButtons) {
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::NAV_GUAJI_BTN), bar().GetAutoFightBtn());
  engine::Node* bag = bar().GetBtn("bag_btn")->GetNode();
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::NAV_BAG_BTN), bag);
  EXPECT_EQ(bar().OnGetUiNode(ViewName::Bag).node, bag);
  EXPECT_FALSE(bar().OnGetUiNode(ViewName::Shop));
}

TEST_F(SkillBarTest, AFingerHeldThroughAnInputLimitIsReleasedByItsEnd) {
  OpenSpy spy({ViewName::Skill});
  Fill({}, {});
  const engine::Vec2 at = Centre(CellNode(1));
  scene_->Input().TouchBegan(1, at);
  Scene::Instance->SetIsLimitUserInput(true);
  scene_->Input().TouchEnded(1, at);
  // While limited a new touch is ignored and an end presses nothing.
  h.TapAt(at);
  EXPECT_TRUE(spy.asked.empty());
  Scene::Instance->SetIsLimitUserInput(false);
  EXPECT_TRUE(h.Click(CellNode(1)));
  EXPECT_EQ(spy.asked, (std::vector<std::string>{"Skill 1"}));
  EXPECT_DOUBLE_EQ(cell(1).GetMtView().getScale().value_or(0), MainuiSkillItem::kRestScale);
}

TEST_F(SkillBarTest, ACellSweepFollowsItsEndTime) {
  MainuiSkillItem& c = cell(1);
  const double start = Status::NowTime;
  c.SetCDTime(start + 1.5);
  EXPECT_TRUE(c.IsInCD());
  EXPECT_DOUBLE_EQ(c.GetCdBar()->GetPercent(), 100);
  h.Advance(0.75);
  EXPECT_NEAR(c.GetCdBar()->GetPercent(), 50, 4);
  // The same end again leaves it running; an end in the past clears it at once.
  c.SetCDTime(start + 1.5);
  EXPECT_NEAR(c.GetCdBar()->GetPercent(), 50, 4);
  h.Advance(0.8);
  EXPECT_FALSE(c.IsInCD());
  EXPECT_EQ(c.GetCdBar()->GetPercent(), 0);
  c.SetCDTime(Status::NowTime + 3);
  c.SetCDTime(Status::NowTime - 1);
  EXPECT_FALSE(c.IsInCD());
  c.SetCDTime(0);
  EXPECT_FALSE(c.IsInCD());
  // The common button restarts full on every call.
  MainuiSkillCommonItem& common = *bar().GetCommonCell();
  common.SetCDTime(Status::NowTime + 2);
  h.Advance(1);
  common.SetCDTime(Status::NowTime + 1);
  EXPECT_DOUBLE_EQ(common.GetCdBar()->GetPercent(), 100);
}

TEST_F(SkillBarTest, ASelfSkillIsCastOnTheNextFrameAndItsCellCoolsDown) {
  Fill({101}, {101});
  EXPECT_TRUE(h.Click(CellNode(1)));
  EXPECT_TRUE(h.Sent<CSUseSkillReq>().empty());
  h.Step();
  const auto sent = h.Sent<CSUseSkillReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].skill_id(), 101);
  EXPECT_EQ(sent[0].obj_id(), role().GetObjId());
  EXPECT_TRUE(cell(1).IsInCD());
  EXPECT_TRUE(bar().GetCommonCell()->IsInCD());
  h.Advance(3.1);
  EXPECT_FALSE(cell(1).IsInCD());
}

class SkillBarActionTest : public SkillBarTest {
 protected:
  // A finger on the common button moved by dy points (up is positive) and lifted there.
  void Swipe(double dx, double dy) {
    const engine::Vec2 at = Centre(bar().GetCommonCell()->GetMtView().TextureLayout());
    const engine::Vec2 to{at.x + dx, at.y + dy};
    scene_->Input().TouchBegan(touch_, at);
    scene_->Input().TouchMoved(touch_, to);
    scene_->Input().TouchEnded(touch_, to);
    ++touch_;
  }
  // The upgrade button shows from level 110; the rise pops the first-charge advert, which a tap
  // closes.
  void ReachUpgradeLevel() {
    SetOwn(OBJ_ATTR::CREATURE_LEVEL, 110);
    h.Step();
    test_support::CloseFirstChargeAdvert(h);
    bar().OnSkillBarChange();  // the refill moves the pickup button clear of the upgrade button
  }
};

TEST_F(SkillBarActionTest, VerticalSwipesSelectAndShortOnesDoNothing) {
  SetOwn(OBJ_ATTR::ACTOR_PK_MODE, 4);
  h.Push(RoleAt(41, 62, 40));
  h.Push(MonsterAt(42, 63, 40));
  h.Step();
  struct Case {
    double dy;
    std::int64_t selected;
  };
  for (const Case& c : {Case{30, 0}, Case{-30, 0}, Case{50, 41}, Case{-50, 42}}) {
    role().DoSelectSceneObj(0);
    Swipe(0, c.dy);
    EXPECT_EQ(role().CurrentSelectObj, c.selected) << c.dy;
    EXPECT_FALSE(role().select_for_attack) << c.dy;
    EXPECT_EQ(role().GetPrepareSkill(), 0) << c.dy;
  }
  // Sideways travel never counts: a long horizontal drag is a tap, which with nothing in
  // reach prepares the default skill.
  Scene::Instance->DeleteObj(41);
  Scene::Instance->DeleteObj(42);
  h.Step();
  Swipe(300, 10);
  EXPECT_EQ(role().GetPrepareSkill(), MainRole::kDefaultSkillId);
}

TEST_F(SkillBarActionTest, ACommonTapAttacksAMonsterInReachAndDoesNothingWhileItsSweepShows) {
  h.Push(MonsterAt(42, 63, 40));
  h.Step();
  role().SetIsAutoFight(true);
  role().DoSelectSceneObj(0);
  bar().GetCommonCell()->SetCDTime(Status::NowTime + 2);
  Swipe(0, 0);
  EXPECT_EQ(role().CurrentSelectObj, 0) << "the sweep holds the button";
  EXPECT_TRUE(role().GetIsAutoFight());
  bar().GetCommonCell()->SetCDTime(0);
  Swipe(0, 0);
  EXPECT_EQ(role().CurrentSelectObj, 42);
  EXPECT_TRUE(role().select_for_attack);
  EXPECT_FALSE(role().GetIsAutoFight());
}

TEST_F(SkillBarActionTest, SwipesWalkOutwardsAndStartAgainAtTheNearest) {
  SetOwn(OBJ_ATTR::ACTOR_PK_MODE, 4);
  h.Push(RoleAt(53, 69, 40));
  h.Push(RoleAt(51, 62, 40));
  h.Push(RoleAt(52, 60, 45));
  h.Step();
  std::vector<std::int64_t> picked;
  for (int i = 0; i < 4; ++i) {
    Key(KeyBoard::F1);
    picked.push_back(role().CurrentSelectObj);
  }
  EXPECT_EQ(picked, (std::vector<std::int64_t>{51, 52, 53, 51}));
  // Nothing to pick: the ring of the swipe plays instead.
  Key(KeyBoard::F2);
  EXPECT_EQ(role().GetSlectAreaEffect(), ResPath::GetBigPainting("select_area_red"));
  // The ring lies under the role while it widens and fades, then goes.
  engine::Node* shadows = role().GetDrawObj().GetCoreNode(GRQ_SHADOW);
  ASSERT_NE(shadows->FindDescendantByName("select_area_effect"), nullptr);
  h.Advance(0.6);
  h.Step(2);
  EXPECT_EQ(shadows->FindDescendantByName("select_area_effect"), nullptr);
}

// The auto-fight button switches auto-fight and shows its state; pickup without a drop, or with a
// full bag, switches auto-fight on instead.
TEST_F(SkillBarActionTest, AutoFightTogglesAndPickupWithoutADropFightsInstead) {
  engine::ImageView* face = bar().GetAutoFightBtn();
  ASSERT_FALSE(role().GetIsAutoFight());
  ASSERT_TRUE(h.Click(face));
  EXPECT_TRUE(role().GetIsAutoFight());
  EXPECT_EQ(face->GetPath(), ResPath::GetSkillIcon("auto_fight_cancel"));
  ASSERT_TRUE(h.Click(face));
  EXPECT_FALSE(role().GetIsAutoFight());
  EXPECT_EQ(face->GetPath(), ResPath::GetSkillIcon("auto_fight"));

  SetOwn(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  bar().GetBtn("fetch_icon")->Click();  // no drop on the ground
  EXPECT_TRUE(role().GetIsAutoFight());
  role().SetIsAutoFight(false);
  SetOwn(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 0);
  bar().GetBtn("fetch_icon")->Click();  // a full bag
  EXPECT_TRUE(role().GetIsAutoFight());
}

// The bag bubble shows under six free grids and names the VIP level that opens recycling;
// paralysis greys and locks the cells and the common button; a closed target board can only be
// switched back to the NPC board.
TEST_F(SkillBarActionTest, TheBagBubbleParalysisAndTheTargetButtonFollowTheirNotices) {
  EXPECT_EQ(bar().GetBagTipBubble()->GetSayContent(), "背包快满了，VIP14可开启回收");
  for (const auto& [grids, shown] : std::vector<std::pair<int, bool>>{{6, false}, {5, true}, {6, false}}) {
    SetOwn(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, grids);
    EXPECT_EQ(bar().GetBagTipBubble()->IsVisible(), shown) << grids;
  }
  // A resource card that has filled up shows its own bubble, which stands for the bag's.
  ItemRecord card;
  card.mutable_series()->set_date(7);
  card.mutable_series()->set_code(41);
  card.set_item_id(951);
  card.set_num(1);
  card.set_durability(50);
  card.set_durability_max(100);
  ItemData::Instance->AddOneItem(ItemData::FromRecord(card), 0);
  h.Step();
  EXPECT_TRUE(bar().GetBagTipBubble()->IsVisible());  // five grids free now
  EXPECT_FALSE(bar().GetResourceCardBubble()->IsVisible());
  SCEquipDurabilityChange full;
  *full.mutable_series() = card.series();
  full.set_durability(100);
  full.set_durability_max(100);
  h.Push(full);
  h.Step();
  EXPECT_TRUE(bar().GetResourceCardBubble()->IsVisible());
  EXPECT_FALSE(bar().GetBagTipBubble()->IsVisible());

  GlobalEventSystem::Fire(ObjectEventType::OBJ_PARALLIZED_CHANGE, false);
  EXPECT_TRUE(cell(1).IsGrey());
  EXPECT_FALSE(CellNode(1)->IsTouchEnabled());
  EXPECT_FALSE(bar().GetCommonCell()->GetMtView().TextureLayout()->IsTouchEnabled());
  GlobalEventSystem::Fire(ObjectEventType::OBJ_PARALLIZED_CHANGE, true);
  EXPECT_FALSE(cell(1).IsGrey());
  EXPECT_TRUE(CellNode(1)->IsTouchEnabled());

  std::vector<bool> fired;
  ScopedBinding on_toggle(
      GlobalEventSystem::Bind(MainUIEventType::TARGET_TOGGLE_CHANGE, [&](bool flag) { fired.push_back(flag); }));
  bar().OnTargetClick();
  bar().OnTargetClick();
  GlobalEventSystem::Fire(MainUIEventType::TARGET_TOGGLE_STATE, false);
  bar().OnTargetClick();
  bar().OnTargetClick();
  GlobalEventSystem::Fire(MainUIEventType::TARGET_TOGGLE_STATE, true);
  bar().OnTargetClick();
  EXPECT_EQ(fired, (std::vector<bool>{false, true, true, true, false}));
  // The bag group's count lights the bag button's dot.
  MainuiSkillBarBtn* bag = bar().GetBtn("bag_btn");
  ASSERT_NE(bag, nullptr);
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string("Bag"), 2);
  EXPECT_TRUE(bag->IsRemindVisible());
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string("Bag"), 0);
  EXPECT_FALSE(bag->IsRemindVisible());
}

TEST_F(SkillBarActionTest, TheRideButtonRefusesASecondTapWithinThreeSeconds) {
  bar().OnRideHorse();
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), Language::Text("Role", "NoMount"));
  bar().OnRideHorse();
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), Language::Text("Common", "OperateTooQuick"));
  h.Advance(3.1);
  bar().OnRideHorse();
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), Language::Text("Role", "NoMount"));
}

TEST_F(SkillBarActionTest, TheRideButtonShowsForAMountAndAsksToMountOrDismountTheWornOne) {
  MainuiSkillBarBtn* ride = bar().GetBtn("ride_horse_state");
  ASSERT_NE(ride, nullptr);
  SetOwn(OBJ_ATTR::PROP_ACTOR_USING_SHOW_FATION3, 0);
  EXPECT_FALSE(ride->IsVisible()) << "no mount";
  struct Case {
    int first, second;
    bool riding;
    int op, mount, source;
  };
  const Case cases[] = {
      {5, 0, false, 1, 5, 0},
      {5, 9, false, 1, 9, 1},  // the second id goes first, flagged
      {5, 0, true, 2, 5, 0},
      {0, 9, true, 2, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second) + (c.riding ? " riding" : ""));
    SetOwn(OBJ_ATTR::PROP_ACTOR_USING_SHOW_FATION3, c.first | (c.second << 16));
    SetOwn(OBJ_ATTR::CREATURE_STATE, c.riding ? 1 << EntityState::StateRide : 0);
    SetOwn(OBJ_ATTR::ACTOR_MOUNT_APPEARANCE, c.riding ? 1 : 0);
    ASSERT_TRUE(ride->IsVisible());
    EXPECT_NE(ride->GetWordPath().find(c.riding ? "icon_ride_word2" : "icon_ride_word."), std::string::npos)
        << ride->GetWordPath();
    const std::size_t before = h.Sent<CSRideMount>().size();
    ASSERT_TRUE(h.Click(ride->GetNode()));
    const auto sent = h.Sent<CSRideMount>();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().op(), c.op);
    EXPECT_EQ(sent.back().mount_id(), c.mount);
    EXPECT_EQ(sent.back().source(), c.source);
    h.Advance(3.1);  // past the button's cool-down
  }
}

TEST_F(SkillBarActionTest, ASceneThatForbidsMountsRefusesTheRideButtonBeforeItsCooldown) {
  const int scene = Scene::Instance->GetSceneId();
  NamedTables::Set("SceneForClientConfig", std::make_shared<const nlohmann::json>(
                                               nlohmann::json{{std::to_string(scene), {{"isNotRide", true}}}}));
  bar().OnRideHorse();
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), Language::Text("Role", "MountForbidden"));
  // The refusal starts no cooldown: the next tap in an open scene asks for the mount.
  NamedTables::Set("SceneForClientConfig", std::make_shared<const nlohmann::json>(nlohmann::json::object()));
  bar().OnRideHorse();
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), Language::Text("Role", "NoMount"));
}

TEST_F(SkillBarActionTest, TheHpShortcutWaitsForTheThirdServerDay) {
  OpenSpy spy({ViewName::Bag});
  OtherData::Instance->open_server_day = 2;
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  MainuiSkillBarBtn* hp = bar().GetBtn("auto_recovery_hp_btn");
  ASSERT_NE(hp, nullptr);
  EXPECT_DOUBLE_EQ(hp->GetImg()->GetScaleX(), 0.9);
  EXPECT_DOUBLE_EQ(bar().GetBtn("auto_huicheng_btn")->GetImg()->GetScaleX(), 1);
  EXPECT_TRUE(h.Click(hp->GetNode()));
  EXPECT_TRUE(spy.asked.empty());
  OtherData::Instance->open_server_day = 3;
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  // At full health the tap only says so.
  SetOwn(OBJ_ATTR::CREATURE_HP, 100);
  SetOwn(OBJ_ATTR::CREATURE_MAX_HP, 100);
  const std::size_t floats = test_support::FloatedTopRightTexts().size();
  EXPECT_TRUE(h.Click(hp->GetNode()));
  ASSERT_EQ(test_support::FloatedTopRightTexts().size(), floats + 1);
  EXPECT_EQ(test_support::FloatedTopRightTexts().back(), "生命值已满，无需使用");
  EXPECT_TRUE(spy.asked.empty());
  SetOwn(OBJ_ATTR::CREATURE_HP, 10);
  SetOwn(OBJ_ATTR::CREATURE_MAX_HP, 100);
  EXPECT_TRUE(h.Click(hp->GetNode()));
  // No HP item in the bag: the bag shop is asked for.
  EXPECT_EQ(spy.asked, (std::vector<std::string>{"Bag -"}));
}

TEST_F(SkillBarActionTest, TheUpgradeListShowsCountedRowsInTableOrder) {
  ReachUpgradeLevel();
  OpenSpy spy({ViewName::Role});
  for (const char* name : {"RoleLvUp", "EqStrengthen", "FindResoures", "PetLvUp"}) {
    const int count = std::string(name) == "PetLvUp" ? 0 : 1;
    RemindManager::Instance->RegisterCheckRemind([count](std::string_view) { return count; }, name);
    RemindManager::Instance->DoRemind(name);
  }
  h.Step();
  MainuiSkillBarBtn& button = *bar().GetBtn("uppower_icon");
  ASSERT_TRUE(button.IsVisible());
  ASSERT_TRUE(h.Click(button.GetNode()));
  ASSERT_TRUE(bar().GetNavFuncLayout() && bar().GetNavFuncLayout()->IsVisible());
  const auto row = [&](std::size_t i) { return static_cast<NavFunCell*>(bar().GetNavFunList()->GetAllItems().at(i)); };
  std::vector<std::string> labels;
  for (BaseRender* r : bar().GetNavFunList()->GetAllItems())
    labels.push_back(static_cast<NavFunCell*>(r)->GetLabel()->GetString());
  EXPECT_EQ(labels, (std::vector<std::string>{"资源可找回", "人物可升级", "强化可提升"}));
  // A row's close drops it until the next opening; a tap opens its window and tab.
  ASSERT_TRUE(h.Click(row(1)->GetBg()));
  EXPECT_EQ(spy.asked, (std::vector<std::string>{"Role " + std::to_string(*TabIndex::Find("role_Lv"))}));
  EXPECT_FALSE(bar().GetNavFuncLayout()->IsVisible());
  ASSERT_TRUE(h.Click(button.GetNode()));
  ASSERT_TRUE(h.Click(row(0)->GetCloseBtn()));
  ASSERT_EQ(bar().GetNavFunDataList().size(), 2u);
  EXPECT_EQ(bar().GetNavFunDataList()[0].remind_name, "RoleLvUp");
}

// A row with a parameter opens its window at its tab and flushes that tab under the parameter.
TEST_F(SkillBarActionTest, AnUpgradeRowWithAParameterFlushesItsTabWithIt) {
  ReachUpgradeLevel();
  OpenSpy spy({ViewName::Role});
  RemindManager::Instance->RegisterCheckRemind([](std::string_view) { return 1; }, "RoleSiXiang");
  RemindManager::Instance->DoRemind("RoleSiXiang");
  h.Step();
  ASSERT_TRUE(h.Click(bar().GetBtn("uppower_icon")->GetNode()));
  ASSERT_TRUE(bar().GetNavFuncLayout());
  NavFunCell* row = nullptr;
  for (BaseRender* r : bar().GetNavFunList()->GetAllItems())
    if (static_cast<NavFunCell*>(r)->GetLabel()->GetString() == "四象可升阶") row = static_cast<NavFunCell*>(r);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(h.Click(row->GetBg()));
  const int tab = *TabIndex::Find("role_intro");
  EXPECT_EQ(spy.asked, (std::vector<std::string>{"Role " + std::to_string(tab)}));
  const nlohmann::json* pending = spy.views[0]->GetPendingFlush(tab);
  ASSERT_NE(pending, nullptr);
  ASSERT_TRUE(pending->contains("teshu_eq")) << pending->dump();
  EXPECT_EQ((*pending)["teshu_eq"], (nlohmann::json{{"teshu_eq", "teshu_eq"}}));
  EXPECT_FALSE(bar().GetNavFuncLayout()->IsVisible());
}

TEST_F(SkillBarTest, ItemCellsCountTheBagAndTransferStonesTheirDurability) {
  ItemRecord stone;
  stone.mutable_series()->set_date(7);
  stone.mutable_series()->set_code(1);
  stone.set_item_id(500);
  stone.set_num(1);
  stone.set_durability(2500);
  ItemData::Instance->SetDataList({ItemData::FromRecord(stone)});
  h.Push(Slots({}));
  h.Step();
  struct Case {
    int slot, item;
    const char* text;
    bool grey;
  };
  for (const Case& c : {Case{1, 500, "2.5", false}, Case{2, 1001, "0", true}}) {
    SettingData::Instance->SetDataByIndex(SETTING_INDEX::SKILL_BAR_FIRST + c.slot - 1,
                                          SettingData::EncodeSkillBar({SKILL_BAR_TYPE::ITEM, c.item}));
  }
  bar().OnSkillBarChange();
  for (const Case& c : {Case{1, 500, "2.5", false}, Case{2, 1001, "0", true}}) {
    EXPECT_EQ(cell(c.slot).GetNumText()->GetString(), c.text) << c.item;
    EXPECT_TRUE(cell(c.slot).GetNumText()->IsVisible()) << c.item;
    EXPECT_EQ(cell(c.slot).IsGrey(), c.grey) << c.item;
  }
}

TEST_F(SkillBarTest, TheNavigationAreaPushesTheBarAsideAndItsSwitchCarriesTheRedFlag) {
  MainuiMultiLayout& layout = *bar().getLayoutContainer();
  MainuiSkillBarBtn& bag = *bar().GetBtn("bag_btn");
  engine::Node* auto_fight = bar().GetAutoFightBtn();
  engine::Node* flag = bar().GetSwitchRemindFlag();
  RemindManager::Instance->SetRemindGroup("MailView", {"MailRemind"});
  RemindManager::Instance->RegisterCheckRemind([](std::string_view) { return 2; }, "MailRemind");
  RemindManager::Instance->DoRemind("MailRemind");
  EXPECT_TRUE(flag->IsVisible());
  // The switch over its background, both standing on their bottom centre, and the flag above;
  // all 11 lower than the bottom-middle icon row needs them to clear its first slot.
  const double x = engine::GameScene::Current()->GetScreenSize().width - 10;
  engine::Node* root = MainuiCtrl::Instance->GetView()->GetRootLayout()->TextureLayout();
  for (const auto& [name, at] :
       {std::pair{"switch_img_bg", engine::Vec2{x - 29, 400}}, std::pair{"switch_icon_bg", engine::Vec2{x - 29, 386}},
        std::pair{"switch_remind_flag", engine::Vec2{x - 9, 446}}}) {
    engine::Node* n = root->GetChildByName(name);
    ASSERT_TRUE(n) << name;
    EXPECT_EQ(n->GetPosition(), at) << name;
    if (n != flag) {
      EXPECT_EQ(n->GetAnchorPoint(), (engine::Vec2{0.5, 0})) << name;
    }
  }

  MainuiCtrl::Instance->SetMainuiNavBtnToggle(true);
  EXPECT_FALSE(bag.IsVisible());
  EXPECT_TRUE(layout.isVisible());
  EXPECT_FALSE(flag->IsVisible());
  h.Advance(0.15);
  EXPECT_FALSE(layout.isVisible());
  EXPECT_FALSE(auto_fight->IsVisible());

  MainuiCtrl::Instance->SetMainuiNavBtnToggle(false);
  EXPECT_TRUE(bag.IsVisible());
  EXPECT_TRUE(layout.isVisible());
  EXPECT_TRUE(auto_fight->IsVisible());
  EXPECT_TRUE(flag->IsVisible());
  h.Advance(0.15);
  EXPECT_EQ(layout.getOpacity().value_or(0), 255);
  Globals().IS_ON_CROSSSERVER = true;
  bar().CheckRemindGroupChange();
  EXPECT_FALSE(flag->IsVisible());
  Globals().IS_ON_CROSSSERVER = false;
}

// In the battle royale the fighting buttons hide, the switch refuses with the scene's text, and
// closing the area brings the bar back without them; in a level-trial dungeon the bar stays away.
TEST_F(SkillBarTest, TheBattleRoyaleAndTheLevelTrialKeepTheBarOrItsButtonsHidden) {
  MainuiMultiLayout& layout = *bar().getLayoutContainer();
  engine::Node* auto_fight = bar().GetAutoFightBtn();
  MainuiSkillBarBtn& target = *bar().GetBtn("target_icon");
  MainuiSkillBarBtn& fetch = *bar().GetBtn("fetch_icon");
  ASSERT_TRUE(auto_fight->IsVisible() && target.IsVisible() && fetch.IsVisible());
  ASSERT_GT(CrossEatChickenCfg::SceneId(), 0);
  h.Push(test_support::EnterOf(CrossEatChickenCfg::SceneId(), 60, 40));
  h.Step(3);
  ASSERT_EQ(Scene::Instance->GetSceneId(), CrossEatChickenCfg::SceneId());
  EXPECT_FALSE(auto_fight->IsVisible());
  EXPECT_FALSE(target.IsVisible());
  EXPECT_FALSE(fetch.IsVisible());
  const bool area_open = MainuiCtrl::Instance->mainui_navbtn_is_toggle;
  const std::size_t errors = test_support::FloatedErrorTexts().size();
  ASSERT_TRUE(h.Click("switch_img_bg"));
  h.Step();
  EXPECT_EQ(MainuiCtrl::Instance->mainui_navbtn_is_toggle, area_open);
  ASSERT_EQ(test_support::FloatedErrorTexts().size(), errors + 1);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "本场景不可进行此操作");

  h.Push(test_support::EnterOf(1, 60, 40));
  h.Step(3);
  EXPECT_TRUE(auto_fight->IsVisible());
  EXPECT_TRUE(target.IsVisible());
  EXPECT_TRUE(fetch.IsVisible());
  for (const auto& [fuben_type, shown] : {std::pair{FubenType::GradeTest, false}, std::pair{0, true}}) {
    SCOPED_TRACE(fuben_type);
    SceneLogic::SetFubenType(fuben_type);
    MainuiCtrl::Instance->SetMainuiNavBtnToggle(true);
    h.Advance(0.15);
    MainuiCtrl::Instance->SetMainuiNavBtnToggle(false);
    h.Advance(0.15);
    EXPECT_EQ(layout.isVisible(), shown);
    EXPECT_EQ(auto_fight->IsVisible(), shown);
  }
  SceneLogic::SetFubenType(0);
}

TEST_F(SkillBarActionTest, ATankSwapsTheCellsForItsOwnSkill) {
  Fill({101, 102}, {101, 102});
  const TablePtr before = NamedTables::Get("CrossCountryWarConfig");
  // No tank skill in the table: the common attack prepares nothing, not even the default.
  NamedTables::Set("CrossCountryWarConfig",
                   std::make_shared<const nlohmann::json>(nlohmann::json{{"TankSkill", nlohmann::json::array()}}));
  SetOwn(OBJ_ATTR::PROP_ACTOR_MONSTER_PROP_ID, 3);
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(cell(i).GetMtView().isVisible()) << i;
  EXPECT_NE(bar().GetCommonCell()->GetLight()->GetPath().find("tank_light"), std::string::npos);
  Key(KeyBoard::NUM_1);
  EXPECT_EQ(role().GetPrepareSkill(), 0);

  NamedTables::Set("CrossCountryWarConfig", std::make_shared<const nlohmann::json>(
                                                nlohmann::json::parse(R"({"TankSkill": [{"id": 102}, {"id": 103}]})")));
  Key(KeyBoard::NUM_1);
  EXPECT_EQ(role().GetPrepareSkill(), 102);

  // The leave-tank picture asks the nation war to leave the tank driven, naming no object.
  ASSERT_TRUE(h.Click("skill_bar_take_off_tank"));
  h.Step();
  const auto leave = h.Sent<CSGetFengShanWarfareTakeTank>();
  ASSERT_EQ(leave.size(), 1u);
  EXPECT_EQ(leave[0].type(), FengShanWarfareCtrl::kLeaveTank);
  EXPECT_EQ(leave[0].obj_id(), 0);

  SetOwn(OBJ_ATTR::PROP_ACTOR_MONSTER_PROP_ID, 0);
  std::vector<int> shown;
  for (int i = 1; i <= 9; ++i)
    if (cell(i).GetMtView().isVisible()) shown.push_back(i);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_NE(bar().GetCommonCell()->GetLight()->GetPath().find("common_light"), std::string::npos);
  NamedTables::Set("CrossCountryWarConfig", before);
}

TEST_F(SkillBarActionTest, TheUpgradeButtonShowsOnlyFromLevel110OutsideSimpleModeAtHome) {
  MainuiSkillBarBtn& btn = *bar().GetBtn("uppower_icon");
  struct Case {
    int level;
    bool cross;
    bool show;
    bool visible;
  };
  for (const Case& c : {Case{109, false, true, false}, Case{110, false, true, true}, Case{110, false, false, false},
                        Case{200, true, true, false}}) {
    SetOwn(OBJ_ATTR::CREATURE_LEVEL, c.level);
    Globals().IS_ON_CROSSSERVER = c.cross;
    bar().SetUpPowerBtnVisible(c.show);
    EXPECT_EQ(btn.IsVisible(), c.visible) << c.level << " " << c.cross << " " << c.show;
  }
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(SkillBarActionTest, TheStoneButtonsUseTheirStoneOrOpenTheShop) {
  OpenSpy spy({ViewName::Bag});
  ItemRecord stone;
  stone.mutable_series()->set_date(7);
  stone.mutable_series()->set_code(9);
  stone.set_item_id(SettingData::DELIVERY_T[0]);
  stone.set_num(3);
  ItemData::Instance->SetDataList({ItemData::FromRecord(stone)});
  h.Step();
  MainuiSkillBarBtn& back = *bar().GetBtn("auto_huicheng_btn");
  MainuiSkillBarBtn& random = *bar().GetBtn("auto_suiji_btn");
  EXPECT_EQ(back.GetRemindNum(), "3");
  EXPECT_FALSE(back.IsGrey());
  EXPECT_TRUE(random.IsGrey());
  EXPECT_TRUE(h.Click(back.GetNode()));
  const auto used = h.Sent<CSUseItemReq>();
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].series().code(), 9u);
  // The arrow turns the place to the random stone, which the bag lacks: the shop opens.
  bar().ChangeTransmit();
  EXPECT_FALSE(back.IsVisible());
  ASSERT_TRUE(random.IsVisible());
  EXPECT_TRUE(h.Click(random.GetNode()));
  EXPECT_EQ(spy.asked, (std::vector<std::string>{"Bag -"}));
  EXPECT_EQ(h.Sent<CSUseItemReq>().size(), 1u);
}

// A violent-challenge crystal fills the activity button while its scene holds it in the bag and
// casts the crystal's skill from there or from a bar cell; it never goes out as an item use,
// while any other item on the bar does.
TEST_F(SkillBarActionTest, CrystalsCastTheirSkillAndFillTheActivityButton) {
  const std::optional<int> scene = CrossTableSceneId("CrossViolentChallengeCfg");
  ASSERT_TRUE(scene);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, *scene, 0);
  MainuiSkillItem& btn = *bar().GetActivityBtn();
  ASSERT_TRUE(btn.GetMtView().isVisible());
  EXPECT_FALSE(btn.GetData());

  const auto record = test_support::BagRecord;
  SetOwn(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  ItemData::Instance->AddOneItem(ItemData::FromRecord(record(6103, 31)), 0);
  ItemData::Instance->AddOneItem(ItemData::FromRecord(record(1001, 32)), 0);
  h.Step();
  ASSERT_TRUE(btn.GetData());
  EXPECT_EQ(*btn.GetData(), (SkillCellData{false, SKILL_BAR_TYPE::ITEM, 6103}));

  bar().OnClickSkillCell(btn);
  EXPECT_EQ(role().GetPrepareSkill(), 803);
  h.Push(Slots({}));
  h.Step();
  SettingData::Instance->SetDataByIndex(SETTING_INDEX::SKILL_BAR_FIRST,
                                        SettingData::EncodeSkillBar({SKILL_BAR_TYPE::ITEM, 6101}));
  SettingData::Instance->SetDataByIndex(SETTING_INDEX::SKILL_BAR_FIRST + 1,
                                        SettingData::EncodeSkillBar({SKILL_BAR_TYPE::ITEM, 1001}));
  bar().OnSkillBarChange();
  bar().OnClickSkillCell(cell(1));
  EXPECT_EQ(role().GetPrepareSkill(), 801);
  EXPECT_TRUE(h.Sent<CSUseItemReq>().empty());
  bar().OnClickSkillCell(cell(2));
  EXPECT_EQ(h.Sent<CSUseItemReq>().size(), 1u);

  const ItemRecord crystal = record(6103, 31);
  ItemData::Instance->DeleteOneItem(ItemData::FromRecord(crystal).series.value());
  h.Step();
  EXPECT_FALSE(btn.GetData());
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 0);
  EXPECT_FALSE(btn.GetMtView().isVisible());
}

// After a scene change the attackable-target board opens by itself in the listed boss scene for
// a level inside the listed range (both ends), and a masked scene puts the boards back on the
// NPC board; a tap in a masked scene cannot leave the NPC board.
TEST_F(SkillBarActionTest, SceneChangesOpenTheTargetBoardOrKeepTheNpcBoard) {
  std::vector<bool> fired;
  ScopedBinding on_toggle(
      GlobalEventSystem::Bind(MainUIEventType::TARGET_TOGGLE_CHANGE, [&](bool flag) { fired.push_back(flag); }));
  struct Case {
    const char* name;
    std::int64_t level;
    int scene;
    bool before;
    bool after;
    std::vector<bool> fired;
  };
  // The shipped rows: levels 1 to 300 in scene 30; scene 99 masks roles.
  const Case cases[] = {
      {"lowest level in the boss scene", 1, 30, true, false, {false}},
      {"highest level in the boss scene", 300, 30, true, false, {false}},
      {"above the range", 301, 30, true, true, {}},
      {"another scene", 100, 31, true, true, {}},
      {"board already open", 100, 30, false, false, {}},
      {"masked scene with the target board open", 100, 99, false, true, {true}},
      {"masked scene on the npc board", 100, 99, true, true, {true}},
  };
  for (const Case& c : cases) {
    bar().target_toggle = c.before;
    SetOwn(OBJ_ATTR::CREATURE_LEVEL, c.level);
    fired.clear();
    GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, c.scene, 0);
    EXPECT_EQ(bar().target_toggle, c.after) << c.name;
    EXPECT_EQ(fired, c.fired) << c.name;
  }
  bar().target_toggle = true;
  bar().TargetTap(99);
  EXPECT_TRUE(bar().target_toggle);
  bar().TargetTap(1);
  EXPECT_FALSE(bar().target_toggle);
}
