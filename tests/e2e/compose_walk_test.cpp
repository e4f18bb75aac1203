// The bag's compose tab end to end, headless: five ores arrive after the bag (item_process
// scenario), the material group's first recipe is composed once from its cell, and the bag
// shows one more stack; the dev server saw one request for one composition without gold.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::Count;
using e2e::ReadAll;

TEST(ComposeWalk, ARecipeCellComposesOnceAndTheBagGainsAStack) {
  test_support::TempDir dir;
  const std::string steps =
      "on-fail the ores never came\n"
      "wait-log [BagCtrl] bag list: 3 records\n"
      "open Bag 1\n"
      "wait-text bagCellNumText 4/60\n"
      "open Bag 4\n"
      "on-fail the material group is not the compose tab's second entry\n"
      "wait compose_btn_list_cell_2\n"
      "click compose_btn_list_cell_2\n"
      "on-fail the first recipe cell shows no compose button\n"
      "wait btn_compose\n"
      "click btn_compose\n"
      "open Bag 1\n"
      "on-fail the product never reached the bag\n"
      "wait-text bagCellNumText 5/60\n"
      "close Bag\n";
  e2e::WalkOptions options;
  options.scenario = "tools/devserver/scenarios/item_process.textproto";
  const int code = e2e::PlayInFirstScene(dir, "compose_walker", "合成师", steps, options);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  ASSERT_EQ(Count(server, "\"msg\":\"CSComposeEquipGem\""), 1u) << server;
  const std::size_t at = server.find("\"msg\":\"CSComposeEquipGem\"");
  const std::size_t from = server.rfind('\n', at) == std::string::npos ? 0 : server.rfind('\n', at) + 1;
  const std::string line = server.substr(from, server.find('\n', at) - from);
  for (const char* field : {"compose_type: 1", "compose_index: 2", "item_index: 1", "item_id: 1042", "num: 1"})
    EXPECT_NE(line.find(field), std::string::npos) << field << "\n" << line;
  EXPECT_EQ(line.find("use_gold"), std::string::npos) << line;  // 0: not written
}

}  // namespace
