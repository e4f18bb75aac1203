#include "game/common/common_struct.h"

#include <gtest/gtest.h>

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
  EXPECT_NE(item.series, ItemSeries::Empty());
  EXPECT_NE(item.series, ItemSeries(0, 0));
  EXPECT_EQ(item.series, CommonStruct::ItemDataWrapper().series);
}

TEST(CommonStruct, OtherMakersDefaults) {
  ItemConfig config = CommonStruct::ItemConfig();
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
