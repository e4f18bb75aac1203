// The season pass's pop-ups on the shipped pass table (gold track 1280; options of 1 level for
// 100 diamonds, 5 for 450 diamonds, 10 for 200000 bound coins; showcase rows of six and five
// awards): the bought stamp, the option prices against their money, and the showcase heights.
#include "game/vorlanzhanlin/vorlan_zhan_ling_popups.h"

#include <gtest/gtest.h>

#include "engine/text.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"
#include "vorlanzhanling.pb.h"

namespace {

class VorlanZhanLingPopupTest : public InGameTest {
 protected:
  // Opens a window by name and steps three times before fetching it, so that it is ready to read.
  // The result may be null, and each test asserts on it before use.
  template <class T>
  T* Open(std::string_view name) {
    ViewManager::Instance->Open(name);
    h.Step(3);
    return h.Window<T>(name);
  }
};

TEST_F(VorlanZhanLingPopupTest, TheGoldStampReplacesTheBuyButtonOnTheAnswer) {
  auto* v = Open<VorlanZhanLingBuyGoldView>(ViewName::VorlanZhanLingBuyGoldView);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetItemCount(), 3);
  EXPECT_EQ(v->GetNode<engine::Text>("goldNum")->GetString(), "1280");
  ASSERT_TRUE(v->GetNode("buyBtn")->IsVisible());
  EXPECT_FALSE(v->GetNode("getPic")->IsVisible());
  // Two clicks before any answer give two requests: the button stays usable until the server
  // confirms, and only the pushed answer swaps it for the stamp.
  ASSERT_TRUE(h.Click(v->GetNode("buyBtn")));
  ASSERT_TRUE(h.Click(v->GetNode("buyBtn")));
  EXPECT_EQ(h.Sent<CSBuyGoldVorlanZhanlingReq>().size(), 2u) << "every click asks";
  SCBuyGoldVorlanZhanLingBack back;
  back.set_goldstate(1);
  h.Push(back);
  h.Step(2);
  EXPECT_FALSE(v->GetNode("buyBtn")->IsVisible());
  EXPECT_TRUE(v->GetNode("getPic")->IsVisible());
}

TEST_F(VorlanZhanLingPopupTest, AnUnaffordableOptionIsRedStillSendsAndItsMoneyRecolours) {
  // With 200 diamonds the first option at 100 is affordable and the second at 450 is not. The
  // third is paid in bound coins, of which there are none.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 200);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 0);
  auto* v = Open<VorlanZhanLingBuyLvView>(ViewName::VorlanZhanLingBuyLvView);
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->GetRows().size(), 3u);
  // Reads the label anew at each call, so the later checks see colours changed while the window
  // stays open.
  auto colour = [&](std::size_t i) {
    const engine::Color3B c =
        dynamic_cast<engine::Text*>(v->GetRows()[i]->FindDescendantByName("numText"))->GetTextColor();
    return c == engine::Color3B{0, 255, 0} ? "green" : c == engine::Color3B{255, 0, 0} ? "red" : "other";
  };
  EXPECT_STREQ(colour(0), "green");
  EXPECT_STREQ(colour(1), "red");
  EXPECT_STREQ(colour(2), "red");
  EXPECT_EQ(v->GetNode<engine::Text>("myGoldNum")->GetString(), "200");
  ASSERT_TRUE(h.Click(v->GetRows()[1]->FindDescendantByName("buyBtn")));
  ASSERT_EQ(h.Sent<CSBuyVorlanZhanlingLvReq>().size(), 1u);
  // The option is sent by its position counted from 1, so the second row sends 2.
  EXPECT_EQ(h.Sent<CSBuyVorlanZhanlingLvReq>()[0].index(), 2) << "sent whatever the balance";
  // 500 covers the 450 of the second option. The window is not opened again, so the change of
  // money alone must repaint the row.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 500);
  h.Step();
  EXPECT_STREQ(colour(1), "green");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 200000);
  h.Step();
  EXPECT_STREQ(colour(2), "green") << "the bound coins of the third option";
}

TEST_F(VorlanZhanLingPopupTest, ShowcaseRowsTakeNinetyFivePerLineOfFivePlusTheTitle) {
  // Five awards fill a line of 95 and the title takes 50. Six awards need two lines, 2 * 95 + 50 =
  // 240, while five fit on one, 95 + 50 = 145.
  EXPECT_EQ(VorlanZhanLingShowAwardView::RowHeight(6), 240);
  EXPECT_EQ(VorlanZhanLingShowAwardView::RowHeight(5), 145);
  auto* v = Open<VorlanZhanLingShowAwardView>(ViewName::VorlanZhanLingShowAwardView);
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->GetRows().size(), 2u);
  EXPECT_EQ(v->GetRows()[0]->GetContentSize().height, 240);
  EXPECT_EQ(v->GetRows()[1]->GetContentSize().height, 145);
  // Cells are numbered from 1 within their row. The first cell of the second row carries the gold
  // mark and the first cell of the first row doesn't.
  engine::Node* gold = v->GetRows()[1]->GetChildByName("vzl_show_item_1");
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(gold->GetChildByName("goldMark")->IsVisible());
  EXPECT_FALSE(v->GetRows()[0]->GetChildByName("vzl_show_item_1")->GetChildByName("goldMark")->IsVisible());
  engine::Node* sixth = v->GetRows()[0]->GetChildByName("vzl_show_item_6");
  ASSERT_NE(sixth, nullptr) << "a sixth cell for the sixth award";
  EXPECT_TRUE(sixth->IsVisible());
  EXPECT_EQ(dynamic_cast<engine::Text*>(v->GetRows()[0]->GetChildByName("title"))->GetString(),
            VorlanZhanLingData::GetConfig().ShowAwards.front().title);
}

}  // namespace
