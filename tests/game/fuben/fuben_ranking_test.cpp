// One ranking message serves the void trial's floors and the boss battle's injury ranking.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/game_scene.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "fuben.pb.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/strip_offset.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/boss_battle_injure_rank_view.h"
#include "game/fuben/fuben_view/xukong_views.h"
#include "game/fuben/fuben_types.h"
#include "game/magic_city/magic_city_ctrl.h"
#include "game/other/other_data.h"
#include "runtime/format_text.h"
#include "shop.pb.h"
#include "support/in_game_test.h"

namespace {

// Each test drives the running game through the harness h: it pushes a server message or opens a
// window, steps frames so the message is handled and drawn, then reads the data objects, the
// view's nodes or the requests sent. The message type decides which of two stores it fills, the
// magic city data or FubenData, so the tests check both the store that changes and the one that
// must not.
class FubenRankingTest : public InGameTest {};

// Builds a two-row reply whose content is the same for each type, so the type alone can decide
// where it lands. The first row is full and the second carries just a rank, which also sends a row
// with unset fields through the parsing.
SCFubenRankingList List(int type) {
  SCFubenRankingList m;
  m.set_rankinglist_type(type);
  auto* r = m.add_rankinglist_data();
  r->set_rank(1);
  // The byte 0xFF cannot occur in UTF-8. The name is expected to be stored with that byte replaced
  // by U+FFFD, which is the three bytes EF BF BD.
  r->set_player_name(std::string("ab\xff", 3));
  // The largest 64-bit value shows that the score is not narrowed on its way into the store.
  r->set_score(INT64_MAX);
  // The row's own type stays 3 even when the list is sent as type 2, so routing has to follow the
  // message's type and not the row's.
  r->set_ranktype(3);
  auto* a = r->add_awards();
  a->set_id(2107);
  a->set_count(2);
  m.add_rankinglist_data()->set_rank(2);
  m.set_my_rank(5);
  m.set_my_score(12);
  return m;
}

TEST_F(FubenRankingTest, TypeTwoGoesToTheVoidTrialAndTypeThreeToTheInjuryRanking) {
  MagicCityCtrl* magic = FubenCtrl::Instance->GetMagicCityCtrl();
  ASSERT_TRUE(magic);
  magic->ReqRankinglistData(FubenRankTypeEnum::XuKong_type);
  // The size is asserted, not just expected, because the next line indexes the first request.
  ASSERT_EQ(h.Sent<CSFubenRankingReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSFubenRankingReq>()[0].rankinglist_type(), 2);

  h.Push(List(FubenRankTypeEnum::XuKong_type));
  h.Step();
  const MagicCityData& d = magic->GetData();
  ASSERT_EQ(d.GetRankingList().size(), 2u);
  EXPECT_EQ(d.GetRankingList()[0].player_name, "ab\xEF\xBF\xBD") << "made valid UTF-8";
  ASSERT_EQ(d.GetRankingList()[0].awards.size(), 1u);
  EXPECT_EQ(d.GetRankingList()[0].awards[0].id, 2107);
  EXPECT_EQ(d.GetMyRank(), 5);
  EXPECT_EQ(d.GetMyScore(), 12);
  // An empty optional means that no injury ranking has been stored yet, so the type 2 list did not
  // leak into FubenData.
  EXPECT_FALSE(FubenData::Instance->GetCurRankingType().has_value()) << "the injury ranking is untouched";

  h.Push(List(FubenRankTypeEnum::Battle_Boss));
  h.Step();
  EXPECT_EQ(FubenData::Instance->GetCurRankingType(), 3);
  ASSERT_EQ(FubenData::Instance->GetRankingList(3).size(), 2u);
  EXPECT_EQ(FubenData::Instance->GetRankingList(3)[0].role_data.score, INT64_MAX);
  EXPECT_EQ(FubenData::Instance->GetMyRankingData(), (std::pair<int, std::int64_t>{5, 12}));

  h.Push(List(9));  // unknown: logged and dropped
  h.Step();
  EXPECT_EQ(magic->GetData().GetRankingList().size(), 2u);
}

std::string TextOf(XuiBaseView* v, std::string_view name) {
  auto* t = v ? v->GetNode<engine::Text>(name) : nullptr;
  return t ? t->GetString() : std::string("<none>");
}

// Builds a boss injury list of four rows with the given own rank and score. The rows carry no
// awards, so the award cell checked later cannot come from the message.
SCFubenRankingList Injury(int my_rank, std::int64_t my_score) {
  SCFubenRankingList m;
  m.set_rankinglist_type(FubenRankTypeEnum::Battle_Boss);
  for (int i = 1; i <= 4; ++i) {
    auto* r = m.add_rankinglist_data();
    r->set_rank(i);
    r->set_player_name("p" + std::to_string(i));
    // The scores are 0, 200, 300 and 400: the first row covers the zero case and the second a
    // score that takes the unit word.
    r->set_score(i == 1 ? 0 : 100 * i);
    r->set_ranktype(FubenRankTypeEnum::Battle_Boss);
  }
  m.set_my_rank(my_rank);
  m.set_my_score(my_score);
  return m;
}

TEST_F(FubenRankingTest, TheInjuryRankingShowsOwnLinesRowsAndRedrawsOnlyForItsType) {
  OtherData::Instance->open_server_day = 3;  // the award rows are for days 1-9999
  // The list arrives before the window exists, so the first drawing has to work from the stored
  // data.
  h.Push(Injury(0, 0));
  h.Step();
  ViewManager::Instance->Open(ViewName::BossBattleInjureRank);
  h.Step(3);
  auto* v = h.Window<BossBattleInjureRankView>(ViewName::BossBattleInjureRank);
  ASSERT_TRUE(v && v->GetList());
  // Docked at the right edge and vertically centred: its lower left corner 315 left of the
  // right edge and 175 below the middle.
  engine::Node* panel = v->GetNode("layout_injure_rank");
  ASSERT_TRUE(panel);
  const engine::Rect box = panel->GetBoundingBoxInWorld();
  const engine::Size screen = engine::GameScene::Current()->GetScreenSize();
  // On a screen 1280 wide, for example, the panel's left edge is expected at 965.
  EXPECT_DOUBLE_EQ(box.origin.x, screen.width - 315);
  EXPECT_DOUBLE_EQ(box.origin.y, screen.height / 2 - 175);
  // An own rank of 0 stands for unranked and is shown as words, not as a number.
  EXPECT_EQ(TextOf(v, "txt_1"), Language::Text("Arena", "NoRank"));
  EXPECT_EQ(TextOf(v, "txt_2"), "0") << "no unit word for 0";
  ASSERT_EQ(v->GetList()->GetCount(), 4);
  auto rows = v->GetList()->GetAllItems();
  auto* first = dynamic_cast<BossBattleInjureRankingRender*>(rows[0]);
  auto* second = dynamic_cast<BossBattleInjureRankingRender*>(rows[1]);
  ASSERT_TRUE(first && second);
  const std::string wan = Language::Text("Common", "Wan");
  // The unit word is added to the score as it came, without a division: 200 becomes "200" followed
  // by the word. A score of 0 stays bare, as in the own score line.
  EXPECT_EQ(dynamic_cast<engine::Text*>(second->FindDescendantByName("txt_jifen"))->GetString(), "200" + wan);
  EXPECT_EQ(dynamic_cast<engine::Text*>(first->FindDescendantByName("txt_jifen"))->GetString(), "0");
  const engine::Color3B c = dynamic_cast<engine::Text*>(second->FindDescendantByName("txt_name"))->GetTextColor();
  EXPECT_EQ(c.r, 0xde);
  EXPECT_EQ(c.b, 0xff);
  // Rank 1's one award stands centred in its strip, which is lower than its cells and clips none.
  ASSERT_TRUE(first->GetAwardList() && first->GetAwardList()->GetView());
  ASSERT_EQ(first->GetAwardList()->GetCount(), 1);
  EXPECT_FALSE(first->GetAwardList()->GetView()->IsClippingEnabled());
  engine::Node* ph = first->FindDescendantByName("ph_injure_awards");
  ASSERT_TRUE(ph);
  // The cells are drawn at 0.7 of their size with a gap of 2. For a single cell the offset is half
  // of what remains of the strip's width, so a strip 200 wide and a cell 56 wide would give 72.
  EXPECT_DOUBLE_EQ(first->GetAwardList()->GetView()->GetPosition().x,
                   ph->GetPosition().x + StripOffset(ph->GetContentSize().width, BaseCell::kSize * 0.7, 2, 1));

  // Another type stored last leaves the panel; a new injury ranking redraws it.
  FubenData::Instance->SetRankingData(FubenRankTypeEnum::Magic_city_type, {});
  // The 9s are markers: if the flush redrew the panel for the other type, the own rank line would
  // read "9" instead of the unranked text.
  FubenData::Instance->SetMyRankingData(9, 9);
  v->Flush();
  h.Step();
  EXPECT_EQ(TextOf(v, "txt_1"), Language::Text("Arena", "NoRank"));
  // New own values, 7 and 30, differ from both the first list and the markers, so the lines can
  // match only if this message was drawn.
  h.Push(Injury(7, 30));
  h.Step(2);
  EXPECT_EQ(TextOf(v, "txt_1"), "7");
  EXPECT_EQ(TextOf(v, "txt_2"), "30" + wan);
}

TEST_F(FubenRankingTest, TheFloorRankingAsksAtEachOpeningAndCrownsTheFirstThreeByPosition) {
  // Two full rounds of opening and closing must give two requests. A view that asked just once,
  // when it was first made, would leave one.
  for (int i = 0; i < 2; ++i) {
    ViewManager::Instance->Open(ViewName::XukongShiLianRanking);
    h.Step(3);
    ViewManager::Instance->Close(ViewName::XukongShiLianRanking);
    h.Step();
  }
  EXPECT_EQ(h.Sent<CSFubenRankingReq>().size(), 2u);
  SCFubenRankingList m;
  m.set_rankinglist_type(FubenRankTypeEnum::XuKong_type);
  for (int i = 1; i <= 4; ++i) {
    auto* r = m.add_rankinglist_data();
    r->set_rank(10 + i);  // crowns follow the position, not the rank
    r->set_prof(1);
    // Scores run 39, 38, 37, 36, so the rows are already in falling order.
    r->set_score(40 - i);
    // Just the second row gets awards: one given by type without an item id, and one given by id.
    // The first row stays without any, to check that its cells are hidden.
    if (i == 2) {
      auto* a = r->add_awards();
      a->set_type(3);
      a->set_count(50);
      auto* b = r->add_awards();
      b->set_id(2107);
      b->set_count(1);
      b->set_bind(1);
    }
  }
  m.set_my_score(12);
  // This third opening comes after the request count was checked. The list is pushed while the
  // window is open, so the rows must be drawn from the arriving message.
  ViewManager::Instance->Open(ViewName::XukongShiLianRanking);
  h.Step(3);
  h.Push(m);
  h.Step(2);
  auto* v = h.Window<XuKongRankingView>(ViewName::XukongShiLianRanking);
  ASSERT_TRUE(v && v->GetList());
  EXPECT_EQ(TextOf(v, "txt_my_jifen"), "12");
  auto rows = v->GetList()->GetAllItems();
  ASSERT_EQ(rows.size(), 4u);
  // Colours of the first three positions. The table has three entries, so the loop below may index
  // it just for i under 3.
  const std::vector<engine::Color3B> colours = {{0xff, 0xff, 0x00}, {0xde, 0x00, 0xff}, {0x00, 0xff, 0x00}};
  for (std::size_t i = 0; i < 4; ++i) {
    auto* row = dynamic_cast<RankingFloorRender*>(rows[i]);
    ASSERT_TRUE(row);
    auto* rank = dynamic_cast<engine::Text*>(row->Find("txt_my_ranking"));
    ASSERT_TRUE(rank);
    // Crown and rank number exclude each other: positions 0 to 2 have a crown and a hidden number,
    // position 3 has no crown and a visible number.
    EXPECT_EQ(row->GetCrown() != nullptr, i < 3) << i;
    EXPECT_EQ(rank->IsVisible(), i >= 3) << i;
    if (i < 3) {
      const engine::Color3B c = dynamic_cast<engine::Text*>(row->Find("txt_jifen"))->GetTextColor();
      EXPECT_EQ(c.r, colours[i].r);
      EXPECT_EQ(c.g, colours[i].g);
    }
  }
  auto* first = dynamic_cast<RankingFloorRender*>(rows[0]);
  for (const auto& c : first->GetCells()) EXPECT_FALSE(c->IsVisible()) << "no awards, no cells";
  auto* second = dynamic_cast<RankingFloorRender*>(rows[1]);
  EXPECT_TRUE(second->GetCells()[0]->IsVisible());
  EXPECT_TRUE(second->GetCells()[1]->IsVisible());
  EXPECT_FALSE(second->GetCells()[2]->IsVisible());
  ASSERT_TRUE(second->GetCells()[0]->GetItem());
  // An award of type 3 has no id of its own and is shown as the virtual item for that type. If the
  // type had no mapping, -1 would stand in for the empty optional and the comparison would fail
  // without a crash.
  EXPECT_EQ(second->GetCells()[0]->GetItem()->item_id, ItemData::GetVirtualItemId(3).value_or(-1));
  EXPECT_EQ(second->GetCells()[1]->GetItem()->item_id, 2107);
}

// Follows the purchase from the offer through the confirmation to the store request, then the way
// from the offer to the floor ranking, and last the server message that closes the offer.
TEST_F(FubenRankingTest, TheOfferShowsItsItemAndBuysOneThroughTheStoreAfterTheConfirmation) {
  FubenCtrl::Instance->OpenXukongView();
  h.Step(3);
  auto* v = h.Window<FuBenXuKongShiLianView>(ViewName::XuKongShop);
  ASSERT_TRUE(v && v->IsOpen());
  // Its middle at three quarters of the screen width, 50 below the screen's middle.
  engine::Node* area = v->GetNode("layout_xukong_shop");
  ASSERT_TRUE(area);
  const engine::Rect box = area->GetBoundingBoxInWorld();
  const engine::Size screen = engine::GameScene::Current()->GetScreenSize();
  // The box is measured from its lower left corner, so half its size is added to reach the middle.
  // On a screen 1280 by 720 the middle would be at 960 and 310.
  EXPECT_DOUBLE_EQ(box.origin.x + box.size.width / 2, screen.width * 0.75);
  EXPECT_DOUBLE_EQ(box.origin.y + box.size.height / 2, screen.height / 2 - 50);
  EXPECT_EQ(TextOf(v, "txt_name"), "材料副本令");
  auto* btn = v->GetNode<engine::Button>("btn_buy_item");
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->GetTitleText(), FormatText(Language::Text("Fuben", "Buy_Gold"), 100));
  ASSERT_TRUE(h.Click("btn_buy_item"));
  h.Step(3);
  ASSERT_TRUE(v->GetAlert() && v->GetAlert()->IsOpen());
  // The click on the buy button may just open the confirmation. Nothing is sent to the store until
  // the alert's OK.
  EXPECT_TRUE(h.Sent<CSBuyItemFromStore>().empty());
  v->GetAlert()->OnClickOk();
  h.Step();
  const auto sent = h.Sent<CSBuyItemFromStore>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].shop_item_id(), 301);
  EXPECT_EQ(sent[0].count(), 1);
  EXPECT_EQ(sent[0].item_id(), 2107);

  // The panel's ranking button opens the floor ranking, which asks for the void trial's list.
  const std::size_t asked = h.Sent<CSFubenRankingReq>().size();
  ASSERT_TRUE(h.Click("btn_xukong_ranking"));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::XukongShiLianRanking));
  const auto rankings = h.Sent<CSFubenRankingReq>();
  ASSERT_EQ(rankings.size(), asked + 1);
  EXPECT_EQ(rankings.back().rankinglist_type(), 2);
  ViewManager::Instance->Close(ViewName::XukongShiLianRanking);
  h.Step(2);

  h.Push(SCCommonActivityFubenClose());
  h.Step();
  EXPECT_FALSE(v->IsOpen()) << "the guide panel's close closes the offer";
}

}  // namespace
