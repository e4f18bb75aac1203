#include <gtest/gtest.h>

#include <memory>

#include "config/config_env.h"
#include "config/named_tables.h"
#include "config/startup_tables.h"
#include "engine/log.h"
#include "game/pet/pet_advert.h"

namespace {

class ShippedPetAdverts : public ConfigEnv {
 protected:
  ShippedPetAdverts() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
};

TEST_F(ShippedPetAdverts, EachAdvertIsDueFromItsHourOnEvenAfterAMissedSecond) {
  struct Case {
    std::int64_t online;
    int shown;
    bool due;
  };
  const Case cases[] = {
      {0, 0, false},     {3599, 0, false},  {3600, 0, true},   {3601, 0, true},      // the 3600th second missed
      {7199, 0, true},   {7199, 1, false},  {7200, 1, true},   {90000, 1, true},     // late checks still open it
      {17999, 4, false}, {18000, 4, true},  {18000, 5, false}, {1000000, 5, false},  // all five shown
      {-1, 0, false},    {3600, -1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PetAdvertDue(c.online, c.shown), c.due) << c.online << " s, " << c.shown;
}

TEST_F(ShippedPetAdverts, OneCheckPerSecondOpensFiveAdvertsOnTheHours) {
  // A walk over the online seconds as the pet feature ticks, with one stalled stretch.
  int shown = 0;
  std::vector<std::int64_t> opened;
  for (std::int64_t s = 0; s <= 30000; ++s) {
    if (s > 7100 && s < 7300) continue;  // a stall across the second hour
    if (PetAdvertDue(s, shown)) {
      ++shown;
      opened.push_back(s);
    }
  }
  EXPECT_EQ(opened, (std::vector<std::int64_t>{3600, 7300, 10800, 14400, 18000}));
}

class NoPetConfig : public ConfigEnv {};

TEST_F(NoPetConfig, WithoutTheIntervalNoAdvertIsDue) {
  engine::logging::Capture cap;
  EXPECT_FALSE(PetAdvertDue(3600, 0));
  EXPECT_FALSE(PetAdvertDue(100000, 0));
  EXPECT_EQ(cap.Errors(), 1u);
}

}  // namespace
