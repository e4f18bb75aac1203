// HUD pieces that are not windows of their own, or that open only in a given state: the fullest
// HUD at level 260, the newbie protection's attack-mode question and the gathering bar.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/setting_event_type.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/mainui/gather_bar.h"
#include "game/mainui/mainui_atk_mode_menu.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "runtime/event_system.h"
#include "setting.pb.h"
#include "skill.pb.h"
#include "support/hud_at_level.h"
#include "support/sdl/window_screenshot.h"

namespace {

class HudShotTest : public WindowScreenshotTest {
 protected:
  MainuiView& hud() { return *MainuiCtrl::Instance->GetView(); }
};

// The whole HUD as the first scene shows it: every picture it names has its art.
TEST_F(HudShotTest, FirstSceneHud) { ExpectWindowScreenshot(ViewName::MainUi, std::nullopt, "hud_window"); }

// The HUD at level 260 with every icon that waits for an event shown, for people to look at: no
// icon drawn over another, nothing cut by the screen's edge (the layout test checks the rects). The
// pictures are the generated placeholders, some still missing, so only the shot is asked for.
TEST_F(HudShotTest, HudAtLevel260) {
  test_support::BringHudToLevel260(h);
  const test_support::WindowShot shot = ShootWindow(ViewName::MainUi, std::nullopt, "hud_level_260");
  EXPECT_TRUE(shot.problem.empty()) << shot.problem;
}

// The road role's three skills on their slots, as its scenario gives them: each cell that holds
// one, the add marker of the next slot and the attack button show a picture, measured in the frame
// (the middle of an empty ring is dark whatever stands behind it).
TEST_F(HudShotTest, SkillCellsAndTheAttackButtonShowTheirPictures) {
  SCSkillList learnt;
  SCSystemSettings slots;
  for (int id : {101, 102, 103}) {
    auto* s = learnt.add_skills();
    s->set_skill_id(id);
    s->set_level(1);
    auto* e = slots.add_entries();
    e->set_index(SETTING_INDEX::SKILL_BAR_FIRST + id - 101);
    e->set_value(2000000000LL + id);
  }
  h.Push(learnt);
  h.Push(slots);
  h.Step();
  const test_support::WindowShot shot = ShootWindow(ViewName::MainUi, std::nullopt, "hud_skill_bar");
  ASSERT_TRUE(shot.problem.empty()) << shot.problem;

  MainuiSkillBar& bar = *hud().GetSkillbar();
  std::vector<std::pair<std::string, engine::Node*>> faces;
  for (int i = 1; i <= 4; ++i) faces.emplace_back("cell " + std::to_string(i), bar.GetCell(i)->GetIcon());
  faces.emplace_back("attack button", bar.GetCommonCell()->GetLight());
  ASSERT_TRUE(bar.GetCell(4)->GetData() && bar.GetCell(4)->GetData()->show_add_btn);
  for (const auto& [what, node] : faces) {
    ASSERT_TRUE(node->IsVisible()) << what;
    const engine::Rect box = node->GetBoundingBoxInWorld();
    // The middle fifth of the face, clear of frames and rings.
    const engine::Rect middle{box.MinX() + box.size.width * 0.3, box.MinY() + box.size.height * 0.3,
                              box.size.width * 0.4, box.size.height * 0.4};
    const std::optional<double> lit = test_support::LitShare(shot.file, middle, 64);
    ASSERT_TRUE(lit) << what;
    EXPECT_GT(*lit, 0.6) << what << " draws no picture in " << shot.file.string();
  }
}

TEST_F(HudShotTest, NewbieProtectionAsksBeforeTheModeChanges) {
  BuffVo newbie;
  newbie.buff_id = 1;
  newbie.buff_type = MainuiAtkModeMenu::kNewbieBuffType;
  newbie.group = 1;
  newbie.icon = 3;
  GameVoManager::Instance->GetMainRoleVo().buff_list = {newbie};
  GlobalEventSystem::Fire(ObjectEventType::OBJ_BUFF_CHANGE, Scene::Instance->GetMainRole()->GetObjId());
  ASSERT_TRUE(h.Click("btn_atk_mode"));
  ASSERT_TRUE(h.Click("atk_mode_row_2"));
  Alert* alert = hud().GetHeadbar()->GetAtkMenu().GetModeAlert();
  ASSERT_NE(alert, nullptr);
  ExpectWindowScreenshot(*alert, std::nullopt, "hud_newbie_alert");
}

TEST_F(HudShotTest, GatheringBarHalfWay) {
  GlobalEventSystem::Fire(OtherEventType::GATHER_EVENT, 4.0);
  h.Step(2);
  GatherBar* bar = hud().GetGatherBar();
  ASSERT_TRUE(bar && bar->IsOpen());
  engine::Node* root = XuiBaseView::GetUiRoot()->FindDescendantByName("gather_bar");
  ASSERT_NE(root, nullptr);
  ExpectNodeScreenshot(*root, "hud_gather_bar");
  EXPECT_TRUE(bar->IsOpen());
}

}  // namespace
