/*
 * Checks what the maker functions put into fresh records, and then how item records compare. The
 * first tests pin the default values, including the few that are not zero. The last one starts
 * from a blank item record, changes one member at a time on a copy, and expects the copy to differ
 * from the blank.
 */
#include "game/common/common_struct.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

TEST(CommonStruct, BlankItemRecord) {
  ItemDataWrapper item = CommonStruct::ItemDataWrapper();
  EXPECT_EQ(item.strengthen_loss_star_level, -1);
  EXPECT_EQ(item.item_id, 0);
  EXPECT_EQ(item.num, 0);
  EXPECT_EQ(item.strengthen_level, 0);
  EXPECT_EQ(item.jipin_attribute5, 0u);
  EXPECT_EQ(item.stdItem, nullptr);
  // A blank record holds no serial: it matches neither the empty serial nor a read one.
  EXPECT_FALSE(item.series.has_value());
  // An optional without a value is unequal to every serial, yet equal to another one without a
  // value, so two blank records still agree.
  EXPECT_NE(item.series, ItemSeries::Empty());
  EXPECT_NE(item.series, ItemSeries(0, 0));
  EXPECT_EQ(item.series, CommonStruct::ItemDataWrapper().series);
}

TEST(CommonStruct, OtherMakersDefaults) {
  ItemConfig config = CommonStruct::ItemConfig();
  // A blank config starts at id 1, whereas a blank item record starts at id 0.
  EXPECT_EQ(config.item_id, 1);
  EXPECT_EQ(config.color, 0u);
  EXPECT_EQ(config.sellBuyType, 0);
  EXPECT_TRUE(config.staitcAttrs.empty());
  EXPECT_TRUE(config.flags.empty());

  MailInfoStruct mail = CommonStruct::MailInfoStruct();
  EXPECT_EQ(mail.senderId, 0);
  EXPECT_EQ(mail.is_can_get, 0);
  EXPECT_TRUE(mail.itemList.empty());

  EXPECT_EQ(CommonStruct::Attribute().max_hp, 0);
  EXPECT_EQ(CommonStruct::ItemParamData().star_level, 0);
  EXPECT_EQ(CommonStruct::SingleEquipDiaMondData().slot_5, 0);
  EXPECT_EQ(CommonStruct::SingleFuWenData().fuwen_pos, 0);
  EXPECT_TRUE(CommonStruct::UserTaskInfoStruct().progress_list.empty());
}

}  // namespace

// Item records are compared in blocks on every list refill: a change to any member, first and
// last of each block included, still makes two records differ.
TEST(CommonStruct, ItemRecordsDifferWhereverOneMemberDiffers) {
  const ItemDataWrapper base = CommonStruct::ItemDataWrapper();
  EXPECT_EQ(base, CommonStruct::ItemDataWrapper());
  // Each change must move its member off the blank value, or the records would stay equal. That is
  // why strengthen_loss_star_level, blank at -1, is set to 0, and why an empty serial counts as a
  // change from no serial. The lambdas capture nothing, so they convert to plain function
  // pointers.
  const std::vector<std::pair<const char*, void (*)(ItemDataWrapper&)>> changes = {
      {"come_from_param1", [](ItemDataWrapper& i) { i.come_from_param1 = 7; }},
      {"element_attribute3", [](ItemDataWrapper& i) { i.element_attribute3 = 7; }},
      {"item_id", [](ItemDataWrapper& i) { i.item_id = 7; }},
      {"quench_element_protect_num", [](ItemDataWrapper& i) { i.quench_element_protect_num = 7; }},
      {"series", [](ItemDataWrapper& i) { i.series = ItemSeries{}; }},
      {"slot_1", [](ItemDataWrapper& i) { i.slot_1 = 7; }},
      {"strengthen_loss_star_level", [](ItemDataWrapper& i) { i.strengthen_loss_star_level = 0; }},
      {"use_time", [](ItemDataWrapper& i) { i.use_time = 7; }},
      {"stdItem", [](ItemDataWrapper& i) { i.stdItem = std::make_shared<const ItemConfig>(); }},
  };
  for (const auto& [name, change] : changes) {
    ItemDataWrapper other = base;
    change(other);
    EXPECT_NE(base, other) << name;
    // A copy of the changed record must still be equal, which rules out a comparison that simply
    // fails for that member. The copied stdItem points to the same config.
    ItemDataWrapper same = other;
    EXPECT_EQ(same, other) << name;
  }
}
