// Small gifts on the road's role: the offer chosen for a gift type from the server's position,
// and the requests the triggers send (the shipped table has seven groups).
#include <gtest/gtest.h>

#include "game/bag/small_gift_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/zhuangsheng/zhuansheng_data.h"
#include "other.pb.h"
#include "role.pb.h"
#include "smallgift.pb.h"
#include "support/in_game_test.h"

namespace {

class SmallGiftTest : public InGameTest {
 protected:
  void Answer(int type, int index) {
    SCGetSmallGiftInfoBack back;
    back.set_type(type);
    back.set_index(index);
    h.Push(back);
    h.Step();
  }
  SmallGiftData& data() { return SmallGiftCtrl::Instance->Data(); }
  // The first award's item id of the offer, or 0 with none.
  int OfferedItem(int type, int* index = nullptr) {
    auto list = data().GetGiftBuyItem(type);
    if (list.empty() || list[0].config.award.empty()) return 0;
    if (index) *index = list[0].index;
    return list[0].config.award[0].id;
  }
};

TEST_F(SmallGiftTest, ThePositionPicksTheRowAndPastTheEndTheLastOne) {
  // Group 1 holds 2001, 2002, 2003.
  struct Case {
    std::optional<int> position;
    int item;
    int index;
  } cases[] = {
      {std::nullopt, 2001, 1},  // before any answer: the first row, buyable
      {2, 2002, 2},
      {4, 2003, 4},  // past the end: the last row, still with its position
      {0, 2003, 0},  // sold out: the last row, marked so by its position
      {-1, 2003, -1},
  };
  for (const Case& c : cases) {
    if (c.position) Answer(1, *c.position);
    int index = 99;
    EXPECT_EQ(OfferedItem(1, &index), c.item) << c.position.value_or(1000);
    EXPECT_EQ(index, c.index) << c.position.value_or(1000);
  }
}

TEST_F(SmallGiftTest, TheRebirthGroupChoosesByCircleWhenThePositionNamesNoRow) {
  // Group 7: 2011 circles 0-3, 2012 4-6, 2013 5-9, 2014 10-10.
  Answer(7, 0);
  struct Case {
    int circle;
    int item;
  } cases[] = {
      {5, 2013},  // two ranges hold 5: the last of them
      {4, 2012},
      {0, 2011},
      {ZhuanshengData::GetRoleMaxZhuanshengLv(), 2014},
  };
  for (const Case& c : cases) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, c.circle);
    EXPECT_EQ(OfferedItem(7), c.item) << c.circle;
  }
  // A stored position that names a row wins over the circle.
  Answer(7, 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 5);
  EXPECT_EQ(OfferedItem(7), 2011);
}

TEST_F(SmallGiftTest, ARowWithoutPricesReadsTheDefaultsAndAnUnknownTypeOffersNothing) {
  auto list = data().GetGiftBuyItem(6);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].config.original, 1000000);
  EXPECT_EQ(list[0].config.discount, 3);
  EXPECT_EQ(list[0].type, 6);
  EXPECT_TRUE(data().GetGiftBuyItem(8).empty());
  EXPECT_TRUE(data().GetGiftBuyItem(0).empty());
}

TEST_F(SmallGiftTest, AnAnswerIsStoredAndAnnounced) {
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(SmallGiftEvent::SmallGiftDataChange, [&] { ++fired; }));
  Answer(3, 2);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(data().GetGiftBuyInfo(3), 2);
  EXPECT_EQ(OfferedItem(3), 2202);
}

TEST_F(SmallGiftTest, EachTriggerAsksOncePerGroupInTypeOrder) {
  auto types_sent = [&] {
    std::vector<int> types;
    for (const auto& r : h.Sent<CSGetSmallGiftInfoReq>()) types.push_back(r.type());
    return types;
  };
  const std::vector<int> one_round = {1, 2, 3, 4, 5, 6, 7};
  // The road's arrival of the main role already asked.
  EXPECT_EQ(types_sent(), one_round);

  std::vector<int> expected = one_round;
  // A rebirth circle change.
  SCMainRoleAttrChange change;
  auto* attr = change.add_attrs();
  attr->set_key(OBJ_ATTR::ACTOR_CIRCLE);
  attr->set_value(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) + 1);
  h.Push(change);
  h.Step();
  expected.insert(expected.end(), one_round.begin(), one_round.end());
  EXPECT_EQ(types_sent(), expected);

  // Another attribute asks nothing.
  attr->set_key(OBJ_ATTR::ACTOR_COIN);
  attr->set_value(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_COIN) + 5);
  h.Push(change);
  h.Step();
  EXPECT_EQ(types_sent(), expected);

  // A day change: every open-server push after the run's first one.
  SCOpenServerDays days;
  days.set_open_server_day(3);
  h.Push(days);
  h.Step();
  const std::size_t before = types_sent().size();
  h.Push(days);
  h.Step();
  EXPECT_EQ(types_sent().size(), before + one_round.size());
}

TEST_F(SmallGiftTest, APurchaseSendsTypeAndPositionOnlyForABuyablePosition) {
  SmallGiftCtrl::Instance->SendGetSmallGift(2, 3);
  SmallGiftCtrl::Instance->SendGetSmallGift(2, 0);
  auto sent = h.Sent<CSGetSmallGiftReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 2);
  EXPECT_EQ(sent[0].index(), 3);
}

}  // namespace
