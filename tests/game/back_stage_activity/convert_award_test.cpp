// The convert award: its entries from the configuration, the exchange rule (items, every money,
// exchanges left), the dot following the purse and the bag, and the page's rows.
#include <gtest/gtest.h>

#include <vector>

#include "back_stage_fixture.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_convert_award_page.h"
#include "game/back_stage_activity/kinds/convert_award_kind.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "support/floated_texts.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace A = OBJ_ATTR;

// Entry 1 pays with money only (bound gold and gold), entry 2 with coin, entry 3 with nothing.
constexpr const char* kCfg =
    "{act_name = 'c', end_time = 4102444800, config = {itemList = {"
    "{consumes = {{type = 5, id = 0, count = 100}, {type = 10, id = 0, count = 50}}, awards = {{type = 0, id = 1001, "
    "count = 1}}},"
    "{consumes = {{type = 4, id = 0, count = 10}}, awards = {{type = 0, id = 1002, count = 1}}},"
    "{awards = {{type = 0, id = 1003, count = 1}}}}}}";

// Open always comes first, because it sends both the act and its configuration under command 7. A
// test then sets the purse and pushes exchange counts, in either order, and reads back the flags
// through Can or the reminder through Dot.
class BackStageConvertAwardTest : public BackStageTest {
 protected:
  void Open() {
    OpenActs({{ID::CONVERT_AWARD, 7}});
    Config(ID::CONVERT_AWARD, 7, kCfg);
  }
  // Builds the message that carries the exchanges left. An idx is the 1-based place of an entry in
  // itemList, and a rest of -1 stands for no limit. The idx is not checked here, so a test can
  // pass one that the configuration lacks.
  static BsActData Rests(const std::vector<std::pair<int, int>>& rests) {
    BsActData d;
    d.set_act_id(ID::CONVERT_AWARD);
    for (const auto& [idx, rest] : rests) {
      BsConvertRest* r = d.mutable_convert_award()->add_awar_info();
      r->set_idx(idx);
      r->set_rest_cnt(rest);
    }
    return d;
  }
  // Gives the can_convert flags in list order. An absent list and an empty one both come back as
  // an empty vector, so tests that care about the difference ask GetConvertAwardData directly.
  std::vector<bool> Can() {
    std::vector<bool> out;
    if (data->Kind<BsConvertAwardKind>().GetConvertAwardData())
      for (const BsConvertAwardRec& e : *data->Kind<BsConvertAwardKind>().GetConvertAwardData())
        out.push_back(e.can_convert);
    return out;
  }
  // Sets the three balances that kCfg's costs draw on, then runs two steps so that listeners have
  // reacted before the caller reads a flag or the dot.
  void Purse(std::int64_t bind_gold, std::int64_t gold, std::int64_t coin) {
    RoleData::Instance->SetAttr(A::ACTOR_BIND_GOLD, bind_gold);
    RoleData::Instance->SetAttr(A::ACTOR_GOLD, gold);
    RoleData::Instance->SetAttr(A::ACTOR_COIN, coin);
    h.Step(2);
  }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::BackStageActConvertAward); }
};

TEST_F(BackStageConvertAwardTest, MoneyKindsMapToTheirRoleAttributes) {
  // Four award types name a purse attribute. Experience and type 0 have none, and the mapping
  // answers nullopt for them instead of a default attribute.
  const std::vector<std::pair<int, std::optional<int>>> rows{{tagAwardType::qatBindMoney, A::ACTOR_BIND_COIN},
                                                             {tagAwardType::qatMoney, A::ACTOR_COIN},
                                                             {tagAwardType::qatBindYb, A::ACTOR_BIND_GOLD},
                                                             {tagAwardType::qatYuanbao, A::ACTOR_GOLD},
                                                             {tagAwardType::qatExp, std::nullopt},
                                                             {0, std::nullopt}};
  for (const auto& [type, attr] : rows) EXPECT_EQ(BsConvertAwardKind::GetMoneyObjAttrIndex(type), attr) << type;
}

// Walks the exchange rule through a purse that is one short, a purse that is exactly enough, a
// used-up entry and a closed act.
TEST_F(BackStageConvertAwardTest, AnEntryNeedsEveryMoneyAndAnExchangeLeftAndMinusOneNeverBlocks) {
  Open();
  ASSERT_TRUE(data->Kind<BsConvertAwardKind>().GetConvertAwardData());
  ASSERT_EQ(data->Kind<BsConvertAwardKind>().GetConvertAwardData()->size(), 3u);
  // The entries exist as soon as the configuration arrives, but their counts start at 0, so
  // nothing can be exchanged until the server's data comes.
  for (const BsConvertAwardRec& e : *data->Kind<BsConvertAwardKind>().GetConvertAwardData())
    EXPECT_EQ(e.rest_cnt, 0) << "before data";
  EXPECT_EQ((*data->Kind<BsConvertAwardKind>().GetConvertAwardData())[0].convert_money.size(), 2u);
  Purse(100, 49, 10);
  // Entry 1 has no limit but needs 50 gold and the purse holds 49. Entry 2 has its 10 coin but no
  // exchange left. Entry 3 costs nothing and has two left. Idx 9 matches no entry and adds none,
  // as Can still gives three flags.
  Data(Rests({{1, -1}, {2, 0}, {3, 2}, {9, 5}}));
  EXPECT_EQ(Can(), (std::vector<bool>{false, false, true})) << "gold short; no exchange left; free";
  // One more gold meets the cost of 50 exactly, which is enough. The flag turns without a new data
  // message, while entry 2 stays blocked by its count of 0.
  Purse(100, 50, 10);
  EXPECT_EQ(Can(), (std::vector<bool>{true, false, true}));
  // The last exchange of entry 3 answered, and the purse emptied: the dot goes with no message.
  BsActResult r;
  r.set_act_id(ID::CONVERT_AWARD);
  r.mutable_convert_award()->set_idx(3);
  r.mutable_convert_award()->set_rest_cnt(0);
  Result(r);
  EXPECT_EQ(Can(), (std::vector<bool>{true, false, false}));
  // Entry 1 can still be exchanged, and one such entry is enough to keep the dot on.
  EXPECT_EQ(Dot(), 1);
  // Bound gold of 99 against a cost of 100 blocks entry 1, the last open one. Having 50 gold
  // doesn't help, since both moneys are needed.
  Purse(99, 50, 10);
  EXPECT_EQ(Dot(), 0);
  // Removing the act takes the list away altogether, rather than leaving it empty.
  Entry(OT::DEL_ACT, ID::CONVERT_AWARD, 7);
  EXPECT_FALSE(data->Kind<BsConvertAwardKind>().GetConvertAwardData());
}

TEST_F(BackStageConvertAwardTest, ThePageRowsShowTheRestAndEnableByTheRule) {
  Open();
  Purse(100, 50, 0);
  // With no coin in the purse, entry 2 is blocked by money although three exchanges are left.
  // Entry 3 is free but used up. The two disabled buttons below therefore have different causes.
  Data(Rests({{1, -1}, {2, 3}, {3, 0}}));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::CONVERT_AWARD));
  h.Step(5);
  auto* page = dynamic_cast<BackStageConvertAwardPage*>(ctrl->GetView()->GetPage(ID::CONVERT_AWARD));
  ASSERT_TRUE(page && page->GetList());
  // Rows are counted from 1 here, so button(1) belongs to entry 1.
  auto button = [&](int i) {
    return dynamic_cast<engine::Button*>(page->GetList()->GetItemAt(i)->GetChildByName("btn_convert"));
  };
  auto rest = [&](int i) {
    auto* t = dynamic_cast<engine::Text*>(page->GetList()->GetItemAt(i)->GetChildByName("txt_rest_cnt"));
    return t ? t->GetString() : "<none>";
  };
  ASSERT_TRUE(button(1) && button(2) && button(3));
  EXPECT_TRUE(button(1)->IsEnabled());
  EXPECT_EQ(rest(1), "") << "no limit shows no count";
  EXPECT_FALSE(button(2)->IsEnabled()) << "no coin";
  EXPECT_NE(rest(2), "");
  EXPECT_FALSE(button(3)->IsEnabled());
  EXPECT_EQ(rest(3), "");
  // Discards the requests recorded so far, so the list read after the click holds that click's
  // request alone.
  Requests();
  ASSERT_TRUE(h.Click(button(1)));
  h.Step(2);
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  // An exchange is named by its award index alone, and the optional operation type stays unset.
  EXPECT_FALSE(sent[0].has_oper_type());
}

// Scrolls a list of ten rows away from its top, then sends the same data again to show that a
// refill resets the position.
TEST_F(BackStageConvertAwardTest, EveryFillPutsTheListBackAtItsTop) {
  OpenActs({{ID::CONVERT_AWARD, 7}});
  std::string items;
  for (int i = 1; i <= 10; ++i)
    items += "{consumes = {{type = 0, id = 1001, count = 1}}, awards = {{type = 0, id = 1002, count = 1}}},";
  Config(ID::CONVERT_AWARD, 7, "{act_name = 'c', end_time = 4102444800, config = {itemList = {" + items + "}}}");
  Data(Rests({{1, 1}}));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::CONVERT_AWARD));
  h.Step(5);
  auto* page = dynamic_cast<BackStageConvertAwardPage*>(ctrl->GetView()->GetPage(ID::CONVERT_AWARD));
  ASSERT_TRUE(page && page->GetList() && page->GetList()->GetView());
  ASSERT_EQ(page->GetList()->GetCount(), 10);
  engine::ListView* view = page->GetList()->GetView();
  // The inner container's y runs from this negative value, where its top edge meets the view's, up
  // to 0 at the bottom. A view 400 high over 1000 of rows would give -600.
  const double top = view->GetContentSize().height - view->GetInnerContainerSize().height;
  // The list must overflow by more than 100, or the shift below would leave the scroll range.
  ASSERT_LT(top, -100.0) << "the list scrolls";
  view->SetInnerContainerPosition({0, top + 100});
  Data(Rests({{1, 1}}));
  EXPECT_NEAR(view->GetInnerContainerPosition().y, top, 1e-6);
}

// One entry costs two of item 1001, and the dot has to follow the bag in both directions without
// any server message in between.
TEST_F(BackStageConvertAwardTest, ABagDropBelowAnEntrysItemsTurnsTheDotOffWithNoMessage) {
  OpenActs({{ID::CONVERT_AWARD, 7}});
  Config(ID::CONVERT_AWARD, 7,
         "{act_name = 'c', end_time = 4102444800, config = {itemList = {{consumes = {{type = 0, id = 1001, count = "
         "2}}, awards = {{type = 0, id = 1002, count = 1}}}}}}");
  Data(Rests({{1, 1}}));
  EXPECT_EQ(Dot(), 0) << "an empty bag";
  RoleData::Instance->SetAttr(A::ACTOR_BAG_GRID_COUNT, 20);
  ItemRecord r;
  // The date and code form the series that identifies this stack, and the deletion below uses it
  // to find the stack again.
  r.mutable_series()->set_date(11);
  r.mutable_series()->set_code(5);
  r.set_item_id(1001);
  r.set_num(2);
  const ItemDataWrapper two = ItemData::FromRecord(r);
  ItemData::Instance->AddOneItem(two, 0);
  h.Step(3);
  EXPECT_EQ(Dot(), 1) << "two in the bag";
  // Error texts are compared with this earlier list rather than with an empty one, so texts
  // floated before the deletion don't count.
  const std::vector<std::string> before = test_support::FloatedErrorTexts();
  ASSERT_TRUE(two.series);
  // Deleting by series takes the whole stack, so the bag goes from two of the item to none, below
  // the cost of two.
  ItemData::Instance->DeleteOneItem(*two.series);
  h.Step(3);
  EXPECT_EQ(Dot(), 0) << "dropped from the bag";
  EXPECT_EQ(test_support::FloatedErrorTexts(), before) << "no message";
}

}  // namespace
