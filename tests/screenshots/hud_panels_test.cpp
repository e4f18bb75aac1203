// The HUD panels no walk reaches: the money-rain icon, the lucky-drop tip, the hero-gift,
// dual-blade and seven-day bubbles, the cross-activity icon, the siege bubble, the role-top
// message, the boss-home exit icon and the many-people PK pane.
#include <gtest/gtest.h>

#include <string>

#include "chat.pb.h"
#include "game/events/chat_types.h"
#include "game/common/obj_attr.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/guild/guild_data.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_boss_head_tips.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_fb_act_guide.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_hero_gift_tips.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_iconbar_state.h"
#include "game/mainui/mainui_land_gift_tips.h"
#include "game/mainui/mainui_lucky_rate_tips.h"
#include "game/mainui/mainui_red_bag_tips.h"
#include "game/mainui/mainui_view.h"
#include "game/mainui/mianui_cross_actibity_tips.h"
#include "game/mainui/mianui_sa_ba_ke_tips.h"
#include "game/other/other_data.h"
#include "game/pet/pet_event_type.h"
#include "game/welfare/welfare_data.h"
#include "role.pb.h"
#include "runtime/event_system.h"
#include "runtime/status.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Brings up HUD panels that depend on passing game state and shoots the nodes of those panels
// instead of the whole screen. The fixture supplies the live main view, a typed search through its
// parts, and a pushed attribute change. Tests combine these with fired global events, values
// written into data singletons and a shifted clock, step the harness so that the panels settle,
// and assert that a panel is there before shooting it.
class HudPanelsScreenshotTest : public WindowScreenshotTest {
 protected:
  MainuiView* view() { return MainuiCtrl::Instance->GetView(); }
  // Returns the first part in the list whose dynamic type is T or derives from it, or null when
  // none matches, so callers assert the result. The pointer is borrowed and must not be deleted:
  // the part list keeps its own.
  template <class T>
  T* Part() {
    for (const auto& p : view()->GetPartList())
      if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
  }
  // Sends the value as a server message instead of writing RoleData, so the client's own handling
  // of an attribute change runs, and then steps once.
  void SetAttr(int key, std::int64_t value) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(key);
    a->set_value(value);
    h.Push(msg);
    h.Step();
  }
};

TEST_F(HudPanelsScreenshotTest, MoneyRainLuckyDropAndCrossActivityIcons) {
  MainUiRedBagTips* rain = Part<MainUiRedBagTips>();
  ASSERT_TRUE(rain);
  // This icon is switched on by hand, whereas the other two are left to follow from the values set
  // below.
  rain->SetShow(true);
  SetAttr(OBJ_ATTR::PROP_ACTOR_LUCK_DROPNUM, 3);
  // Set before the pushes, so that when the level arrives last, day 2 and circle 1 are already in
  // place.
  OtherData::Instance->open_server_day = 2;
  SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
  h.Step(2);
  engine::Node* root = view()->GetRootNode();
  engine::Node* rain_icon = root->FindDescendantByName("money_rain_icon");
  engine::Node* lucky = root->FindDescendantByName("lucky_rate_tips");
  engine::Node* cross = root->FindDescendantByName("cross_activity_tips_icon");
  ASSERT_TRUE(rain_icon && lucky && cross);
  ExpectNodeScreenshot(*rain_icon, "hud_money_rain_icon");
  ExpectNodeScreenshot(*lucky, "hud_lucky_rate_tips");
  ExpectNodeScreenshot(*cross, "hud_cross_activity_icon");
}

TEST_F(HudPanelsScreenshotTest, HeroGiftDualBladeAndSevenDayBubbles) {
  OtherData::Instance->open_server_day = 1;
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  MainuiHeroGiftTips* hero = view()->GetIconbar()->GetStateIcons()->GetHeroGiftTips();
  ASSERT_TRUE(hero && hero->IsShown());
  MainuiShuangDaoBubble* blade = view()->GetHeadbar()->GetShuangDaoBubble();
  ASSERT_TRUE(blade);
  // Shot on its own: the selected-monster panel that holds it is not shown here.
  Status::NowTime = *blade->GetCloseTime() + 3601;
  // The clock was moved first: NowTime now stands an hour and one second past the bubble's close
  // time, so a close time of 5000 gives 8601.
  blade->Open();
  // This reference keeps the node alive while it has no parent; RemoveFromParent drops the
  // parent's reference, which could otherwise be the last one.
  engine::RefPtr<engine::Node> bubble(blade->GetRootNode());
  bubble->RemoveFromParent();
  view()->GetRootNode()->AddChild(bubble, 50);
  bubble->SetPosition(400, 300);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 40);
  // Seven entries, 2 for the first, 1 for the second and 0 for the other five, so that the list
  // mixes three values.
  WelfareData::Instance->SetAddupLoginBaseInfo({{2}, {1}, {0}, {0}, {0}, {0}, {0}});
  MainuiLandGiftTips* gift = Part<MainuiLandGiftTips>();
  ASSERT_TRUE(gift && gift->IsShown());
  h.Step(2);
  ExpectNodeScreenshot(*hero->GetRoot(), "hud_hero_gift_tips");
  engine::Node* blade_bg = bubble->FindDescendantByName("shuang_dao_bubble_bg");
  ASSERT_TRUE(blade_bg);
  ExpectNodeScreenshot(*blade_bg, "hud_shuang_dao_bubble");
  ExpectNodeScreenshot(*gift->GetLayout(), "hud_land_gift_tips");
}

TEST_F(HudPanelsScreenshotTest, SiegeBubbleAndRoleTopMessage) {
  // A bubble of the test's own, built on the stack and hung on the live HUD root, so it can be
  // placed and checked without the HUD's timing.
  MianuiSaBaKeTips sbk;
  sbk.Init(view()->GetRootNode());
  sbk.SetPos(500, 400);
  GuildInfo info;
  info.guild_id = 9;
  info.self_position = 6;
  info.cur_guild_level = 2;
  // The guild data goes in before OnCheck, which is called directly with kRemindEvery, so the
  // bubble has to be shown as soon as the call returns.
  GuildData::Instance->SetGuildInfo(info);
  sbk.OnCheck(MianuiSaBaKeTips::kRemindEvery);
  ASSERT_TRUE(sbk.IsShown());
  SCSystemTipsMsg top;
  top.set_tips_type(tagTipmsgType::ttRoleTopMessage);
  top.set_content("全服首领已刷新，速去挑战！");
  h.Push(top);
  h.Step(2);
  // Found by name under the HUD root, because the test holds no pointer to what the pushed message
  // brings up.
  engine::Node* role_top = view()->GetRootNode()->FindDescendantByName("role_top_tips");
  ASSERT_TRUE(role_top && role_top->IsVisible());
  ExpectNodeScreenshot(*sbk.GetRoot(), "hud_siege_bubble");
  ExpectNodeScreenshot(*role_top, "hud_role_top_tips");
}

TEST_F(HudPanelsScreenshotTest, BossHomeExitIconAndManyPeoplePkPane) {
  ActivityGuidePanelRecord home;
  home.type = 2;
  home.actId = 70;
  home.title = "首领之家";
  home.panel_type = ActivePanelType::TypeOne;
  // An absolute time on the Status clock, not a duration: it ends 90 seconds from now.
  home.remainTime = Status::NowTime + 90;
  // The event carries a shared copy of the record, so listeners may keep it after the local one is
  // gone.
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, std::make_shared<ActivityGuidePanelRecord>(home));
  h.Step(2);
  MainuiFbActGuide* guide = view()->GetFbActGuide();
  ASSERT_TRUE(guide->GetBossHomeIcon() && guide->GetBossHomeIcon()->IsVisible());
  ExpectNodeScreenshot(*guide->GetBossHomeIcon()->GetView()->TextureLayout(), "hud_boss_home_exit_icon");
  // The boss-home panel is closed and stepped away before the next OPEN_PANEL, so that nothing of
  // it carries over into the PK shot.
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::CLOSE_PANEL);
  h.Step();

  ActivityGuidePanelRecord pk;
  pk.type = 1;
  pk.actId = ActiveFbID::ManyPeoplePk;
  pk.title = "多人竞技";
  // The last line uses the inline form {color;rrggbb;text}, here with 00ff00 for green; the others
  // are plain text.
  pk.contentList = {"我方：3人", "敌方：2人", "击杀：5", "6/10", "{color;00ff00;坚持到最后即可获胜}"};
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, std::make_shared<ActivityGuidePanelRecord>(pk));
  h.Step(2);
  engine::Node* pane = view()->GetRootNode()->FindDescendantByName("fb_guide_pk_pane");
  ASSERT_TRUE(pane && pane->IsVisible());
  // The pane has no size of its own: the panel around it is shot.
  engine::Node* panel = view()->GetRootNode()->FindDescendantByName("fb_guide_panel");
  ASSERT_TRUE(panel);
  ExpectNodeScreenshot(*panel, "hud_many_people_pk_pane");
}

}  // namespace
