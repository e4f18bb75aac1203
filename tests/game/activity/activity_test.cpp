#include <gtest/gtest.h>

#include <optional>

#include "activity.pb.h"
#include "engine/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "support/in_game_test.h"

class ActivityTest : public InGameTest {};

TEST_F(ActivityTest, CommonTeleportRowsByIdAndNothingForAnUnknownOne) {
  const std::optional<CommonTeleCfg> row = ActivityData::GetCommonTeleCfg(2);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->sceneId, 8);
  engine::logging::Capture log;
  EXPECT_FALSE(ActivityData::GetCommonTeleCfg(77));
  EXPECT_FALSE(ActivityData::GetCommonTeleCfg(77));
  EXPECT_EQ(log.Count("no common teleport 77"), 1u);
}

TEST_F(ActivityTest, GuidanceRequestCarriesTheActivity) {
  ActivityCtrl::Instance->SendActiveGuidanceReq(12);
  const auto sent = h.Sent<CSActiveGuidanceReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), 12);
}
