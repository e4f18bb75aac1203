// The forge window's sprite-vein, god-plate and bless tabs end to end, headless: the plate
// scenario's reports fill the three tabs, and one raise on each comes back as the server's
// answer (position 14 at 1 star, the ring's first slot at +1, the bless track at its first star
// with the 50% rate of the next); each tab is drawn after its answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::Count;
using e2e::ReadAll;

// The dev server's log line of the n-th (from 0) message of that name, or empty.
std::string LineOf(const std::string& log, const std::string& msg, std::size_t n = 0) {
  const std::string key = "\"msg\":\"" + msg + "\"";
  std::size_t at = log.find(key);
  for (; at != std::string::npos && n > 0; --n) at = log.find(key, at + 1);
  if (at == std::string::npos) return {};
  const std::size_t begin = log.rfind('\n', at) == std::string::npos ? 0 : log.rfind('\n', at) + 1;
  return log.substr(begin, log.find('\n', at) - begin);
}

TEST(ForgePlateWalk, SpriteVeinGodPlateAndBlessEachRiseOnce) {
  test_support::TempDir dir;
  const std::filesystem::path shots = dir.path() / "shots";
  std::filesystem::create_directories(shots);
  const auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
  const std::string steps = std::string("wait-log recv SCComposeDataInfoIss\n") +
                            "open Equipment 40\nwait btn_sprv_uplv\n"
                            "on-fail the sprite vein did not show position 14 at step 1\n"
                            "wait-text-in rich_spri_item_name 1阶0星\n"
                            "click btn_sprv_uplv\n"
                            "on-fail the sprite-vein answer did not reach the panel\n"
                            "wait-text-in rich_spri_item_name 1阶1星\nsleep 0.3\n" +
                            shot("plate_sprite.png") +
                            "open Equipment 20\nwait btn_godp_uplv\nwait-text-in godp_slot_0 +0\n"
                            "click btn_godp_uplv\n"
                            "on-fail the god-plate answer did not raise the ring's first slot\n"
                            "wait-text-in godp_slot_0 +1\nsleep 0.3\n" +
                            shot("plate_godplate.png") +
                            "open Equipment 30\nwait btn_bless_uplv\n"
                            "on-fail the bless tab did not cost the activation row\n"
                            "wait-text txt_bless_cost_1 5/3\n"
                            "click btn_bless_uplv\n"
                            "on-fail the bless answer did not bring the first star's rate\n"
                            "wait-text txt_bl_suc_rate 50%\nsleep 0.3\n" +
                            shot("plate_bless.png") + "close Equipment\n";
  e2e::WalkOptions options;
  options.scenario = "tools/devserver/scenarios/plate.textproto";
  const int code = e2e::PlayInFirstScene(dir, "e2e_plate", "铸星者", steps, options);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  ASSERT_EQ(Count(server, "\"msg\":\"CSEqpForgeDataReq\""), 2u) << server;
  const std::string sprite = LineOf(server, "CSEqpForgeDataReq", 0);
  EXPECT_NE(sprite.find("type: 1"), std::string::npos) << sprite;
  EXPECT_NE(sprite.find("idx: 14"), std::string::npos) << sprite;
  const std::string plate = LineOf(server, "CSEqpForgeDataReq", 1);
  EXPECT_NE(plate.find("type: 3"), std::string::npos) << plate;
  EXPECT_EQ(plate.find("idx:"), std::string::npos) << "idx 0: " << plate;
  ASSERT_EQ(Count(server, "\"msg\":\"CSComposeUpReq\""), 1u) << server;
  const std::string bless = LineOf(server, "CSComposeUpReq");
  EXPECT_NE(bless.find("type: 10"), std::string::npos) << bless;
  EXPECT_EQ(bless.find("onekey:"), std::string::npos) << "the plain raise: " << bless;
  for (const char* name : {"plate_sprite", "plate_godplate", "plate_bless"})
    EXPECT_TRUE(std::filesystem::exists(shots / (std::string(name) + ".png"))) << name;
}

}  // namespace
