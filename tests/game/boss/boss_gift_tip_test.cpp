/*
 * Checks BossGiftTipDrop, which takes a boss's previous health, current health and maximum and
 * allows the tip only while the drop is a smaller share of the maximum than a configured
 * threshold. One fixture loads the shipped tables; the other starts without the threshold and then
 * sets its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "config/config_env.h"
#include "config/named_tables.h"
#include "config/startup_tables.h"
#include "engine/log.h"
#include "game/boss/boss_gift_tip.h"

namespace {

class ShippedBossCommon : public ConfigEnv {
 protected:
  ShippedBossCommon() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
};

TEST_F(ShippedBossCommon, OnlyADropBelowOnePercentShowsTheTip) {
  // Falling from kBig to -kBig is a drop of twice the largest 64-bit value, which a plain
  // subtraction could not hold.
  constexpr std::int64_t kBig = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t prev, now, max;
    bool tip;
  };
  const Case cases[] = {
      {100, 99, 100, false},     // exactly 1 %
      {300, 297, 300, false},    // exactly 1 % of another maximum
      {1000, 991, 1000, true},   // 0.9 %
      {1000, 1000, 1000, true},  // no drop
      {900, 1000, 1000, true},   // healed
      {1000, 0, 1000, false},    // killed outright
      {1000000000000, 999990000001, 1000000000000, true},
      {100, 99, 0, false},  // a maximum of 0 (bad server data)
      {100, 99, -100, false},
      {kBig, -kBig, kBig, false},  // no overflow on wild values
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BossGiftTipDrop(c.prev, c.now, c.max), c.tip) << c.prev << " -> " << c.now << " of " << c.max;
  }
}

class NoBossCommon : public ConfigEnv {};

TEST_F(NoBossCommon, WithoutTheThresholdNoTipShows) {
  engine::logging::Capture cap;
  EXPECT_FALSE(BossGiftTipDrop(1000, 1000, 1000));
  EXPECT_FALSE(BossGiftTipDrop(1000, 999, 1000));
  // Two calls failed to find the threshold, but only one error is logged.
  EXPECT_EQ(cap.Errors(), 1u);
  NamedTables::Set("ClientBossCommon",
                   std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"hpDownToCheckPetGift": 0.5})")));
  // The earlier misses do not stick: the new threshold of 0.5 counts at once. A drop of 400 in
  // 1000 is below it, while 500 meets it exactly and shows no tip.
  EXPECT_TRUE(BossGiftTipDrop(1000, 600, 1000));
  EXPECT_FALSE(BossGiftTipDrop(1000, 500, 1000));
}

}  // namespace
