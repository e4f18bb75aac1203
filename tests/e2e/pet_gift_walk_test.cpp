// The pet gift packs end to end: the HUD icon on the second tab set, the first set's group tab,
// a pack bought through the purchase alert and the channel, a cheap pack bought:
// tools/walks/pet_gift.walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

void ExpectThePurchases(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("\"msg\":\"CSPetPrettyGiftInfoReq\""), std::string::npos) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSBuyCheapGiftReq\""), 1u) << server;
  EXPECT_NE(server.find("\"fields\":\"idx: 3 index: 1\""), std::string::npos) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSOperPetPrettyGiftReq\""), 0u) << "a real-money pack goes to the channel";
}

TEST(PetGiftWalk, HeadlessBuysThroughTheAlertAndTheCheapPack) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "pet_gift");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectThePurchases(dir, client);
}

TEST(PetGiftWalk, WindowDrawsBothTabSetsAndTheCheapPack) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_pet_gift_set2.png").parent_path();
  const int code = e2e::PlayWalk(dir, "pet_gift", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectThePurchases(dir, client);
  for (const char* shot : {"road_pet_gift_set2.png", "road_pet_gift_set1.png", "road_pet_cheap_pack.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
