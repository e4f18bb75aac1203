#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/sheet_cache.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/mohunmibao_event.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/mohunmibao/mo_hun_mi_bao_ctrl.h"
#include "game/other/other_data.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/pet/pet_event_type.h"
#include "other.pb.h"
#include "game/common/view_manager.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

class IconbarBubblesTest : public InGameTest {
 protected:
  MainUiIconbar& Bar() { return *MainuiCtrl::Instance->GetView()->GetIconbar(); }
  MainUiIcon* Icon(std::string_view node) {
    MainUiIcon* icon = Bar().GetIconByNodeName(node);
    if (!icon) ADD_FAILURE() << "no icon under " << node;
    return icon;
  }
  static bool Has(const engine::ImageView* img, const std::string& name) {
    return img && img->GetPath().find(name) != std::string::npos;
  }
  void ClickArrow() { ASSERT_TRUE(h.Click(Bar().GetToggle()->GetArrow())); }
};

TEST_F(IconbarBubblesTest, TheShopBubbleWaitsForTheExpandedAreaAndItsReminder) {
  // The shop's icon shows whatever the role's level, in top2's own row: with every window open
  // the row above the role is top1's. The 648 gift's icon gives way to the welfare entry icon,
  // as in the game, where one needs that gift unclaimed and the other claimed.
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int>) {
    return ViewManager::FunOpenAnswer{view != ViewName::Activity && view != ViewName::Gift648View, ""};
  });
  Bar().UpdateIconPos();
  auto& remind = MoHunMiBaoCtrl::Instance->MoHunMiBaoRemind;
  remind[0] = 1;
  ClickArrow();  // folded
  GlobalEventSystem::Fire(MoHunMiBaoEvent::MoHunMiBaoRimind, 1);
  MainuiMoHunMiBaoBubble* bubble = Bar().GetMoHunMiBaoBubble();
  h.Advance(1);
  EXPECT_FALSE(bubble->IsVisible());
  ClickArrow();  // expanded: shown 0.8 s later
  h.Advance(0.7);
  EXPECT_FALSE(bubble->IsVisible());
  h.Advance(0.2);
  ASSERT_TRUE(bubble->IsVisible());
  MainUiIcon* shop = Bar().GetRemindIcon(RemindGroupName::MoHunMiBaoView);
  const engine::Vec2 at = bubble->GetRootNode()->GetPosition();
  EXPECT_EQ(at.x, shop->GetPosition().x - bubble->GetWidth() / 2);
  EXPECT_EQ(at.y, shop->GetPosition().y - bubble->GetHeight() - 40);

  // The reminder read keeps it hidden whatever the arrow says; any other value closes it.
  remind[0] = 0;
  Bar().SetMoHunMiBaoTipsVisible(true);
  h.Advance(1);
  EXPECT_FALSE(bubble->IsVisible());
  remind[0] = 1;
  Bar().SetMoHunMiBaoTipsVisible(true);
  h.Advance(1);
  ASSERT_TRUE(bubble->IsVisible());
  GlobalEventSystem::Fire(MoHunMiBaoEvent::MoHunMiBaoRimind, 0);
  EXPECT_FALSE(bubble->IsVisible());
  EXPECT_EQ(remind[0], 0);
}

TEST_F(IconbarBubblesTest, TheFirstRankBubbleShowsAtOnceAndLaterOnesAfterTheDelay) {
  // The bubble stands by the open-server entry, which shows while one of its tabs is open.
  SCOpenServerDays day;
  day.set_open_server_day(3);
  h.Push(day);
  h.Step(2);
  GlobalEventSystem::Fire(OpenServerActivityEventType::OPENSERVER_ATHLETIC_RANK_CHANGE, 1);
  MainuiOpenSerAthleticRankBubble* bubble = Bar().GetOpenSerAthleticRankBubble();
  EXPECT_TRUE(bubble->IsVisible());
  EXPECT_TRUE(Bar().openser_athletic_rank_init);
  bubble->SetVisible(false);
  GlobalEventSystem::Fire(OpenServerActivityEventType::OPENSERVER_ATHLETIC_RANK_CHANGE, 1);
  EXPECT_FALSE(bubble->IsVisible());
  h.Advance(0.9);
  EXPECT_TRUE(bubble->IsVisible());
  // A new request replaces the pending one: a hide in between wins.
  bubble->SetVisible(false);
  Bar().SetOpenSerAthleticRankTipsVisible(true);
  Bar().SetOpenSerAthleticRankTipsVisible(false);
  h.Advance(1);
  EXPECT_FALSE(bubble->IsVisible());
}

// The corner pulse: down to 0.8 and back to 1, half a second each way, and again.
static void ExpectCornerPulse(test_support::Harness& h, engine::Node* corner) {
  ASSERT_NE(corner, nullptr);
  for (int round = 0; round < 2; ++round) {
    double low = 2, high = 0;
    for (int frame = 0; frame < 60; ++frame) {
      h.Advance(1.0 / 60);
      low = std::min(low, corner->GetScaleX());
      high = std::max(high, corner->GetScaleX());
    }
    EXPECT_NEAR(low, 0.8, 0.02) << round;
    EXPECT_NEAR(high, 1, 0.04) << round;
  }
}

TEST_F(IconbarBubblesTest, TheFirstChargeIconShowsTheLowestUntouchedTier) {
  struct Case {
    std::array<int, 3> change;  // tiers 1 to 3
    int tier;
  };
  const Case cases[] = {
      {{0, 0, 0}, 1}, {{1, 0, 0}, 2}, {{1, 1, 0}, 3}, {{1, 1, 1}, 1}, {{0, 1, 1}, 1}, {{1, 0, 1}, 2},
  };
  MainUiIcon* icon = Icon(CommonButtonType::NAV_CHARGE_FIRST_BTN);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(Has(icon->GetCornerImg(), "first_charge_text_1"));  // the creation badge
  ExpectCornerPulse(h, icon->GetCornerImg());
  EXPECT_TRUE(Has(icon->GetIconImg(), "icon_184_img"));
  for (const Case& c : cases) {
    Bar().badge_feed.first_charge_change = [&c](int tier) { return c.change[static_cast<std::size_t>(tier - 1)]; };
    GlobalEventSystem::Fire(OtherEventType::NEW_FIRST_CHARGE_DATA);
    const std::string n = std::to_string(c.tier);
    EXPECT_TRUE(Has(icon->GetCornerImg(), "first_charge_text_" + n)) << c.tier;
    EXPECT_TRUE(Has(icon->GetIconImg(), "icon_" + std::to_string(183 + c.tier) + "_img")) << c.tier;
  }
}

TEST_F(IconbarBubblesTest, ThePetGiftCornerNamesTheFirstTabWithAnOpenGift) {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_PET_SKILL_BUY_BTN);
  ASSERT_TRUE(icon);
  struct Case {
    int open_tab;  // the tab whose gift 1 is still 0; 0 for none
    const char* corner;
  };
  // Every corner the rule can name, each one a shipped picture.
  const Case cases[] = {{3, "recommend_gift_text_3"}, {1, "recommend_gift_text_1"}, {2, "recommend_gift_text_2"},
                        {4, "recommend_gift_text_4"}, {5, "recommend_gift_text_5"}, {0, "recommendText"}};
  for (const Case& c : cases) {
    Bar().badge_feed.pet_pretty_gift_state = [&c](int tab, int gift) { return tab == c.open_tab && gift == 1 ? 0 : 2; };
    GlobalEventSystem::Fire(PetEventType::PET_GIFT_DATA_CHANGE, 0, 0);
    EXPECT_TRUE(Has(icon->GetCornerImg(), c.corner)) << c.corner;
    EXPECT_NE(engine::SheetCache::Current()->LookupImage(icon->GetCornerImg()->GetPath()).kind,
              engine::ImageLookup::Kind::Placeholder)
        << c.corner;
  }
}

// Built within the table's double days the god-gift icon carries the double badge; built later
// it carries none.
TEST_F(IconbarBubblesTest, TheGodGiftIconIsBuiltWithTheDoubleBadgeOnlyWithinTheDoubleDays) {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_GODGIFT_BTN);
  ASSERT_TRUE(icon);
  ASSERT_LE(OtherData::Instance->GetOpenServerDays(), 3);
  ASSERT_TRUE(Has(icon->GetCornerImg(), "word_first_double"));
  EXPECT_TRUE(icon->GetCornerImg()->IsVisible());
  ExpectCornerPulse(h, icon->GetCornerImg());

  OtherData::Instance->open_server_day = 4;
  MainuiMultiLayout root;
  root.CreateByParent(MainuiCtrl::Instance->GetView()->GetRootNode());
  MainUiIconbar late(MainuiCtrl::Instance->GetView());
  late.Init(&root);
  MainUiIcon* built = nullptr;
  for (MainUiIcon* i : late.GetAreaList("top2"))
    if (i->GetViewName() == ViewName::GodGiftView) built = i;
  ASSERT_TRUE(built);
  EXPECT_EQ(built->GetCornerImg(), nullptr);
}
