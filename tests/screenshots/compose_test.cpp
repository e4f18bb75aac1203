// Screenshots of the compose window on a track under way (soul 80 of the 40 the next star costs,
// quick-buy rows and the ways of its currency) and of the skill tip of the gem track's skill.
#include <gtest/gtest.h>

#include "compose.pb.h"
#include "game/common/desc_tip.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/compose_data.h"
#include "game/compose/compose_tips.h"
#include "game/role/role_data.h"
#include "game/common/language.h"
#include "game/tips/tips_ctrl.h"
#include "shop.pb.h"
#include "support/compose_msgs.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

class ComposeShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_MAGIC_SOUL, 80);
    h.Push(test_support::ComposeTracks({{5, 2, 3}, {7, 1, 1}}));
    SCQuickBuyList shop;
    shop.set_type(3);
    QuickBuyEntry* e = shop.add_entries();
    e->set_id(301);
    e->set_item(2001);
    e->set_buyoncecount(10);
    ShopPriceEntry* p = e->add_price();
    p->set_type(10);
    p->set_price(50);
    e->set_daylimitcount(5);
    e->set_bought_time(2);
    h.Push(shop);
    h.Step(2);
  }
};

TEST_F(ComposeShotTest, ComposeWindow) {
  ExpectWindowScreenshot(ViewName::Compose, TabIndex::compose_equipment, "compose");
}

TEST_F(ComposeShotTest, ComposeSkillTip) {
  auto* tip = h.Window<ComposeSkillTip>(ViewName::ComposeSkillTip);
  ASSERT_TRUE(tip);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ComposeSkillTip));
  ViewManager::Instance->FlushView(ViewName::ComposeSkillTip, 0, "tipsData", {{"skillId", 30}, {"index", 2}});
  h.Step(3);
  ExpectWindowScreenshot(*tip, std::nullopt, "compose_skill_tip");
}

// The step tip of a track's preview cell: the step's picture, name and attributes, no buttons.
TEST_F(ComposeShotTest, ArtifactEquipmentTip) {
  std::optional<ComposeStepCfg> step = ComposeData::GetComposeStepCfg(5, 2);
  ASSERT_TRUE(step);
  ASSERT_TRUE(TipsCtrl::Instance);
  ArtifactEqpTipData tip;
  tip.type = 5;
  tip.step = 2;
  tip.star = 3;
  tip.icon = step->icon2;
  tip.compose_cfg = *step;
  TipsCtrl::Instance->OpenArtifactEqpTip(tip, {.no_btn = true});
  ArtifactEqpTipView* view = TipsCtrl::Instance->GetArtifactEqpTip();
  ASSERT_TRUE(view);
  h.Step(3);
  ExpectWindowScreenshot(*view, std::nullopt, "artifact_equipment_tip");
}

// The rule pop-up the compose pages open from their help buttons.
TEST_F(ComposeShotTest, DescTip) {
  ASSERT_TRUE(DescTip::Instance);
  const std::optional<std::string> rule = Language::Get("Artifact", "Content", 1);
  ASSERT_TRUE(rule);
  DescTip::Instance->SetContent(*rule, Language::Get("Artifact", "Title", 1).value_or(""));
  h.Step(3);
  ExpectWindowScreenshot(*DescTip::Instance, std::nullopt, "desc_tip");
}

}  // namespace
