// The welcome screen's end (tap or the automatic task run, once), its gift cells, the pet-birth
// overlay's one request, and the special-ring offer's price and removal.
#include <gtest/gtest.h>

#include "game/common/base_cell.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/pet_birth_view.h"
#include "game/guide/special_ring_view.h"
#include "game/guide/welcome_view.h"
#include "game/shop/shop_ctrl.h"
#include "game/task/task_event_type.h"
#include "login.pb.h"
#include "pet.pb.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

namespace {

int WelcomeFinishes(test_support::Harness& h) {
  int n = 0;
  for (const auto& m : h.Sent<CSBoolUseLanderLoadingReq>()) n += m.bool_use() == 3;
  return n;
}

class WelcomeEndTest : public LoginRoadTest {
 protected:
  void SetUp() override {
    LoginRoadTest::SetUp();
    if (HasFatalFailure()) return;
    const std::string failed = test_support::EnterScene(h, test_support::RoadRole(), true);
    ASSERT_TRUE(failed.empty()) << failed;
    for (int i = 0; i < 10 && !(welcome() && welcome()->IsLoaded()); ++i) h.Step();
    ASSERT_TRUE(welcome() && welcome()->IsOpen() && welcome()->IsLoaded());
  }
  WelcomeView* welcome() { return GuideCtrl::Instance ? GuideCtrl::Instance->GetWelcomeView() : nullptr; }
};

TEST_F(WelcomeEndTest, EveryRoadToTheEndSendsOneFinishAndClosesAfterTheFade) {
  struct Road {
    const char* name;
    bool by_tap;
  };
  for (Road road : {Road{"tap", true}, Road{"auto task", false}}) {
    SCOPED_TRACE(road.name);
    const int before = WelcomeFinishes(h);
    int callbacks = 0;
    // The owner's callback starts the task run, which comes back into the same end.
    welcome()->SetClickCallBack([&callbacks] {
      ++callbacks;
      GlobalEventSystem::Fire(TaskEvent::StartAutoTask);
    });
    if (road.by_tap) {
      ASSERT_TRUE(h.Click(std::string(WelcomeView::kStartButton)));
    } else {
      GlobalEventSystem::Fire(TaskEvent::StartAutoTask);
    }
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(WelcomeFinishes(h), before + 1);
    EXPECT_TRUE(welcome()->IsOpen());  // still fading
    welcome()->OnClickStart();         // a tap while fading does nothing
    h.Advance(0.4);
    EXPECT_FALSE(welcome()->IsOpen());
    EXPECT_EQ(WelcomeFinishes(h), before + 1);
    welcome()->Open();
    for (int i = 0; i < 10 && !welcome()->IsLoaded(); ++i) h.Step();
  }
}

TEST_F(WelcomeEndTest, TheGuideLookupFindsTheStartButtonAndTheCellsShowTheFirstFourGifts) {
  auto ui = welcome()->GetGuideUI();
  ASSERT_TRUE(ui.has_value());
  EXPECT_EQ(ui->first->GetName(), WelcomeView::kStartButton);
  // Achievement 868 ships five starter gifts: the four cells show the first four in order.
  const int gifts[] = {1001, 1002, 2000, 2073};
  for (int i = 1; i <= WelcomeView::kItemCells; ++i) {
    BaseCell* cell = welcome()->GetItemCell(i);
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_TRUE(cell->IsVisible()) << i;
    ASSERT_NE(cell->GetItem(), nullptr) << i;
    EXPECT_EQ(cell->GetItem()->item_id, gifts[i - 1]) << i;
  }
  EXPECT_EQ(welcome()->GetModel(1)->GetModelId(), 1007);
  EXPECT_NE(welcome()->GetTitleEffect(), nullptr);
}

class OverlayTest : public InGameTest {};

TEST_F(OverlayTest, PetBirthOpenedTwiceEndsOnceWithOnePetStateRequest) {
  PetBirthView pet;
  pet.Open();
  h.Advance(1.2);
  pet.Open();  // only shows it again
  ASSERT_TRUE(pet.IsOpen());
  EXPECT_EQ(pet.GetRoot()->GetName(), PetBirthView::kRootName);
  pet.SetVisible(false);
  EXPECT_FALSE(pet.GetRoot()->IsVisible());
  EXPECT_TRUE(pet.GetBlackLayer()->IsVisible());
  h.Advance(2.5);
  EXPECT_FALSE(pet.IsOpen());
  const auto sent = h.Sent<CSSetPetStateReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].pet_state(), 1);
  h.Advance(3);
  EXPECT_EQ(h.Sent<CSSetPetStateReq>().size(), 1u);
}

TEST_F(OverlayTest, TheSpecialRingOffersOnlyAConfiguredPriceAndLeavesWithItsEntry) {
  SpecialRingView* ring = GuideCtrl::Instance->GetSpecialRingView();
  ASSERT_NE(ring, nullptr);
  ring->Open();
  for (int i = 0; i < 10 && !ring->IsLoaded(); ++i) h.Step();
  ASSERT_TRUE(ring->IsLoaded());
  // No shop configuration: no alert, nothing bought.
  ASSERT_TRUE(h.Click(std::string("layout_btn")));
  EXPECT_EQ(ring->GetAlert(), nullptr);
  EXPECT_FALSE(ShopCtrl::Instance->GetLastBuy().has_value());
  // A configuration without a price list is no better.
  ShopData::Instance->SetItemCfg(SpecialRingView::kStore, SpecialRingView::kItemId, {41, 657, {}});
  ring->OnClickBuy();
  EXPECT_EQ(ring->GetAlert(), nullptr);
  // A priced entry: the alert names the price and its OK buys one of the entry's item.
  ShopData::Instance->SetItemCfg(SpecialRingView::kStore, SpecialRingView::kItemId, {41, 657, {{300, 2}}});
  ASSERT_TRUE(h.Click(std::string("layout_btn")));
  h.Step(3);
  ASSERT_NE(ring->GetAlert(), nullptr);
  ASSERT_TRUE(ring->GetAlert()->IsOpen());
  EXPECT_NE(ring->GetAlert()->GetLableString().find("300"), std::string::npos) << ring->GetAlert()->GetLableString();
  EXPECT_FALSE(ShopCtrl::Instance->GetLastBuy().has_value()) << "nothing bought before the OK";
  ASSERT_TRUE(h.Click(ring->GetAlert()->GetNode("btn_alert_ok")));
  const auto& bought = ShopCtrl::Instance->GetLastBuy();
  ASSERT_TRUE(bought.has_value());
  EXPECT_EQ(bought->shop_id, 41);
  EXPECT_EQ(bought->count, 1);
  EXPECT_EQ(bought->item, 657);
  EXPECT_EQ(bought->flag, 1);
  ShopData::Instance->SetShopOneItemData(SpecialRingView::kStore, SpecialRingView::kItemId, {true});
  EXPECT_FALSE(ring->IsOpen());
}

}  // namespace
