// The group purchase pages of the hub: the offered good, the tier rows and their fetches, the
// super kind's two grids.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_group_purchase_pages.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Goods and tiers are numbered from 1 in the order written here: good 3 is item 1003 at price 7,
// and tier 3 needs 90 purchases.
constexpr const char* kCfg =
    "{act_name = 'g', end_time = 4102444800, config = {itemList = {"
    "{id = 1001, count = 2, nowPrice = 80, oldPrice = 100}, {id = 1002, count = 1, bind = 1, nowPrice = 5, "
    "oldPrice = 9}, {id = 1003, count = 3, nowPrice = 7, oldPrice = 8}}, Rewards = {"
    "{buyCount = 10, Awards = {{type = 0, id = 1001, count = 1}}}, {buyCount = 50, Awards = {{type = 0, id = 1002, "
    "count = 1}, {type = 0, id = 1003, count = 1}}}, {buyCount = 90, Awards = {{type = 0, id = 1003, count = 2}}}}}}";

// A missing text becomes "?", so the lookup itself does not stop the test.
std::string Texts(int n) { return Language::Get("BackStageActivity", "GroupPurchaseTexts", n).value_or("?"); }

// Null for a null root, for a missing child and for a child of another type, so one ASSERT on the
// result covers all three.
template <class T>
T* Find(engine::Node* root, std::string_view name) {
  return root ? dynamic_cast<T*>(root->GetChildByName(name)) : nullptr;
}

// The helpers build the records of both group purchase kinds and read back the hub's texts and the
// actions sent.
class BackStageGroupPurchasePagesTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  // Opens the page with its config but before any record, so the tests' Data calls reach a page
  // that is already showing. A failed ASSERT leaves only this helper, not the test that called it.
  void OpenPage(int act) {
    OpenActs({{act, 9}});
    Config(act, 9, kCfg);
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, act));
    h.Step(5);
    ASSERT_TRUE(Hub()->GetPage(act));
    // Throws away the requests made by opening, so that Ops later returns only what the test's own
    // presses sent.
    Requests();
  }
  // Each pair is {idx, state}: 0 is not yet to be fetched, 1 can be fetched, 2 has been fetched.
  // The order of the pairs is kept in the message.
  static void Tiers(google::protobuf::RepeatedPtrField<BsGroupTierState>* out,
                    const std::vector<std::pair<int, int>>& tiers) {
    for (const auto& [idx, state] : tiers) {
      BsGroupTierState* t = out->Add();
      t->set_idx(idx);
      t->set_state(state);
    }
  }
  // item is the number of the offered good, counted from 1, and all is the purchase total that the
  // tiers are measured against.
  static BsActData Group(int rest, std::int64_t all, int item, const std::vector<std::pair<int, int>>& tiers) {
    BsActData d;
    d.set_act_id(ID::GROUP_PURCHASE);
    d.mutable_group_purchase()->set_rest_buy_time(rest);
    d.mutable_group_purchase()->set_all_server_buy_time(all);
    d.mutable_group_purchase()->set_item_idx(item);
    Tiers(d.mutable_group_purchase()->mutable_awar_info(), tiers);
    return d;
  }
  // Each item pair is {key, purchases left}; the key is the good's number in the config, so a
  // record may list only some of the goods.
  static BsActData Super(std::int64_t all, const std::vector<std::pair<int, int>>& items,
                         const std::vector<std::pair<int, int>>& tiers) {
    BsActData d;
    d.set_act_id(ID::SUPER_GROUP_PURCHASE);
    d.mutable_super_group_purchase()->set_all_server_buy_time(all);
    for (const auto& [key, rest] : items) {
      BsChosenItem* c = d.mutable_super_group_purchase()->add_chosen_items_data();
      c->set_key(key);
      c->set_rest_buy_time(rest);
    }
    Tiers(d.mutable_super_group_purchase()->mutable_awar_info(), tiers);
    return d;
  }
  // Returns {award_index, oper_type} for the action requests: {3, 1} buys good 3 and {2, 2}
  // fetches tier 2. Like Requests(), it uses up what it reads.
  std::vector<std::pair<int, int>> Ops() {
    std::vector<std::pair<int, int>> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back({r.award_index(), r.oper_type()});
    return out;
  }
  std::string RichOf(std::string_view name) {
    auto* r = Hub()->GetNode<engine::RichText>(name);
    if (!r) return "<none>";
    std::string s;
    for (const auto& seg : r->GetElements()) s += seg.text;
    return s;
  }
  std::string TextOf(std::string_view name) {
    auto* t = Hub()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
};

TEST_F(BackStageGroupPurchasePagesTest, ThePageShowsTheGoodAndItsTiersAndSendsTheTiersIdx) {
  OpenPage(ID::GROUP_PURCHASE);
  // Tier 3 only, then tier 2: the rows keep the tiers' order, and each fetch names its idx.
  Data(Group(4, 60, 1, {{2, 1}, {3, 0}}));
  auto* page = dynamic_cast<BackStageGroupPurchasePage*>(Hub()->GetPage(ID::GROUP_PURCHASE));
  ASSERT_TRUE(page && page->GetTierList());
  EXPECT_EQ(TextOf("txt_group_item_name"), ItemData::Config(1001)->name);
  EXPECT_EQ(TextOf("txt_group_rest_buy_time"), FormatText(Texts(4), 4));
  EXPECT_EQ(TextOf("txt_cost_price"), "80");
  ASSERT_TRUE(page->GetItemCell()->GetItem());
  EXPECT_EQ(page->GetItemCell()->GetItem()->num, 2);
  BaseRender* first = page->GetTierList()->GetItemAt(1);
  BaseRender* second = page->GetTierList()->GetItemAt(2);
  ASSERT_TRUE(first && second);
  // Row 1 holds tier 2, so row number and idx differ, and the {2, 2} sent below can only come from
  // the idx.
  EXPECT_EQ(first->GetDataAs<BsTierRec>()->idx, 2);
  ASSERT_TRUE(h.Click(first->GetChildByName("btn_get_reward")));
  h.Step(2);
  EXPECT_EQ(Ops(), (std::vector<std::pair<int, int>>{{2, 2}}));
  // Reached by the count while still at state 0: the reached text, never a negative need.
  auto* need = Find<engine::Text>(second->GetChildByName("layout_nodabiao"), "txt_need_name");
  ASSERT_TRUE(need);
  // Tier 3 needs 90 and 60 have been bought, which leaves 30.
  EXPECT_EQ(need->GetString(), FormatText(Texts(2), 30));
  // The total of 95 passes tier 3's 90 while its state stays 0. The need pointer is used again
  // without a new lookup, so this relies on the rows being refilled in place.
  Data(Group(4, 95, 1, {{2, 1}, {3, 0}}));
  EXPECT_EQ(need->GetString(), Texts(6));

  // A new good: name, prices and cell follow; the tiers keep their states.
  Result([] {
    // Borrows Group's record as the result's payload. Its tier list is empty, which must not wipe
    // the states the page already has.
    BsActResult r;
    r.set_act_id(ID::GROUP_PURCHASE);
    *r.mutable_group_purchase() = Group(3, 95, 3, {}).group_purchase();
    return r;
  }());
  EXPECT_EQ(TextOf("txt_group_item_name"), ItemData::Config(1003)->name);
  EXPECT_EQ(TextOf("txt_cost_price"), "7");
  EXPECT_EQ(page->GetItemCell()->GetItem()->item_id, 1003);
  EXPECT_EQ(page->GetTierList()->GetItemAt(1)->GetDataAs<BsTierRec>()->state, 1);
  ASSERT_TRUE(h.Click("btn_group_buy"));
  h.Step(2);
  // The buy button names the good now on offer, 3, and not the 1 that the page started with.
  EXPECT_EQ(Ops(), (std::vector<std::pair<int, int>>{{3, 1}}));
}

TEST_F(BackStageGroupPurchasePagesTest, EveryFillPutsTheTierListBackAtItsTop) {
  OpenActs({{ID::GROUP_PURCHASE, 9}});
  std::string rewards;
  std::vector<std::pair<int, int>> tiers;
  // Ten tiers at 10, 20 and so on to 100 make the list taller than its view, all at state 0.
  for (int i = 1; i <= 10; ++i) {
    rewards += "{buyCount = " + std::to_string(10 * i) + ", Awards = {{type = 0, id = 1001, count = 1}}},";
    tiers.push_back({i, 0});
  }
  Config(ID::GROUP_PURCHASE, 9,
         "{act_name = 'g', end_time = 4102444800, config = {itemList = {{id = 1001, count = 1, nowPrice = 1, "
         "oldPrice = 2}}, Rewards = {" +
             rewards + "}}}");
  Data(Group(1, 0, 1, tiers));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::GROUP_PURCHASE));
  h.Step(5);
  auto* page = dynamic_cast<BackStageGroupPurchasePage*>(Hub()->GetPage(ID::GROUP_PURCHASE));
  ASSERT_TRUE(page && page->GetTierList() && page->GetTierList()->GetView());
  ASSERT_EQ(page->GetTierList()->GetCount(), 10);
  engine::ListView* view = page->GetTierList()->GetView();
  // The offset that shows the first row, negative once the rows are taller than the view.
  // Requiring it to be below -100 leaves room to scroll 100 down.
  const double top = view->GetContentSize().height - view->GetInnerContainerSize().height;
  ASSERT_LT(top, -100.0) << "the list scrolls";
  view->SetInnerContainerPosition({0, top + 100});
  // A total of 5 is still under the first tier's 10 and the states are the same, so the refill
  // alone has to bring the list back to its top.
  Data(Group(1, 5, 1, tiers));
  EXPECT_NEAR(view->GetInnerContainerPosition().y, top, 1e-6);
}

TEST_F(BackStageGroupPurchasePagesTest, TheSuperPageShrinksItsGoodsAndDisablesAGoodWithNoPurchasesLeft) {
  OpenPage(ID::SUPER_GROUP_PURCHASE);
  // Good 2 has no purchases left, and the tier states are 2, 1, 0, so one record shows each kind
  // of tier cell.
  Data(Super(20, {{1, 2}, {2, 0}, {3, 1}}, {{1, 2}, {2, 1}, {3, 0}}));
  auto* page = dynamic_cast<BackStageSuperGroupPurchasePage*>(Hub()->GetPage(ID::SUPER_GROUP_PURCHASE));
  ASSERT_TRUE(page && page->GetItemGrid() && page->GetTierGrid());
  EXPECT_EQ(page->GetItemGrid()->GetCount(), 3);
  EXPECT_EQ(RichOf("rich_super_total_buy_time"), "20");
  auto* sold_out = Find<engine::Button>(page->GetItemGrid()->GetItemAt(2), "btn_group_buy");
  auto* open = Find<engine::Button>(page->GetItemGrid()->GetItemAt(1), "btn_group_buy");
  ASSERT_TRUE(sold_out && open);
  EXPECT_FALSE(sold_out->IsEnabled());
  EXPECT_TRUE(open->IsEnabled());
  ASSERT_TRUE(h.Click(open));
  h.Step(2);
  EXPECT_EQ(Ops(), (std::vector<std::pair<int, int>>{{1, 1}}));

  // Tier cells: fetch at 1, the reached stamp at 2, the need text only at 0.
  auto* reached = dynamic_cast<SuperBackStageGroupPurchaseAwardRender*>(page->GetTierGrid()->GetItemAt(1));
  auto* can = page->GetTierGrid()->GetItemAt(2);
  auto* not_yet = page->GetTierGrid()->GetItemAt(3);
  ASSERT_TRUE(reached && can && not_yet);
  EXPECT_TRUE(reached->GetChildByName("img_standard")->IsVisible());
  EXPECT_FALSE(reached->GetChildByName("btn_get_reward")->IsVisible());
  EXPECT_EQ(reached->Awards().ShownCount(), 1);
  // 90 needed less 20 bought leaves 70.
  EXPECT_EQ(Find<engine::Text>(not_yet, "txt_need_name")->GetString(), FormatText(Texts(2), 70));
  // Tier 2 needs 50 and only 20 are bought, yet its need text is empty: the state decides here,
  // not the count.
  EXPECT_EQ(Find<engine::Text>(can, "txt_need_name")->GetString(), "");
  ASSERT_TRUE(h.Click(can->GetChildByName("btn_get_reward")));
  h.Step(2);
  EXPECT_EQ(Ops(), (std::vector<std::pair<int, int>>{{2, 2}}));
  // A need of exactly zero already counts as reached.
  EXPECT_EQ(SuperBackStageGroupPurchaseAwardRender::NeedText(10, 10), Texts(6));
  // The largest possible total must also read as reached, so the remainder may not be narrowed to
  // a smaller type on the way.
  EXPECT_EQ(SuperBackStageGroupPurchaseAwardRender::NeedText(10, INT64_MAX), Texts(6));

  // A smaller record shrinks the goods grid.
  Data(Super(21, {{3, 1}}, {{1, 2}, {2, 2}, {3, 0}}));
  EXPECT_EQ(page->GetItemGrid()->GetCount(), 1);
  // The grid's first cell now holds good 3: its place comes from the record, while idx keeps the
  // good's number in the config.
  EXPECT_EQ(page->GetItemGrid()->GetItemAt(1)->GetDataAs<BsSuperGroupItem>()->idx, 3);
}

}  // namespace
