// Every shipped table with each number at INT_MIN, then at INT_MAX (valid JSON of the right
// types), on a client walked into scene 1 that then meets every server message at ordinary and
// extreme numbers: the tables' readers and the arithmetic on their numbers must hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "support/message_extremes.h"
#include "support/message_player.h"
#include "support/table_extremes.h"
#include "support/temp_dir.h"

namespace {

class TableExtremes : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(TableExtremes, TheGameRunsEveryServerMessageOnTablesAtTheIntEnds) {
  test_support::TempDir root;
  std::filesystem::copy(CLIENT_ASSETS_DIR, root.path(), std::filesystem::copy_options::recursive);
  test_support::RewriteTables(root.path() / "scripts/config", GetParam());
  AppOptions options;
  options.package_root = root.path();
  test_support::MessagePlayer player(options);
  std::string failed;
  ASSERT_TRUE(player.Ready(failed)) << failed;
  for (test_support::Extreme e : {test_support::Extreme::kManyEntries, test_support::Extreme::kMax}) {
    for (const auto& [id, body] : test_support::ExtremeSequence(e)) {
      ASSERT_TRUE(player.Ready(failed)) << "before message " << id << ": " << failed;
      player.Play(id, body, 1);
    }
  }
  ASSERT_TRUE(player.Ready(failed)) << failed;
  player.Settle();
}

INSTANTIATE_TEST_SUITE_P(AtTheIntEnds, TableExtremes,
                         ::testing::Values(std::int64_t{std::numeric_limits<std::int32_t>::min()},
                                           std::int64_t{std::numeric_limits<std::int32_t>::max()}),
                         [](const ::testing::TestParamInfo<std::int64_t>& param) {
                           return param.param < 0 ? std::string("int_min") : std::string("int_max");
                         });

}  // namespace
