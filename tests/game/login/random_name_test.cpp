#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/config_env.h"
#include "config/config_manager.h"
#include "config/startup_tables.h"
#include "engine/platform/random.h"
#include "game/chat/chat_filter.h"
#include "game/common/game_vo_manager.h"
#include "game/login/role_create_view.h"

namespace {

using nlohmann::json;

class ShippedRandomNames : public ConfigEnv {
 protected:
  ShippedRandomNames() : ConfigEnv(CLIENT_ASSETS_DIR) {
    LoadStartupTables();
    filter = std::make_unique<ChatFilter>();  // with the shipped word lists the name checks use
    engine::Random::Seed(15);
  }

  std::set<std::string> List(const char* name) {
    TablePtr table = mgr.GetAutoConfig("randname_auto");
    std::set<std::string> out;
    if (table)
      for (const json& n : (*table)["random_name"][0][name]) out.insert(n.get<std::string>());
    return out;
  }

  size_t Entries(const char* name) {
    TablePtr table = mgr.GetAutoConfig("randname_auto");
    return table ? (*table)["random_name"][0][name].size() : 0;
  }

  ConfigManager mgr;
  std::unique_ptr<ChatFilter> filter;
};

// A drawn name goes into the name box as it is: it must pass the checks a typed name meets.
TEST_F(ShippedRandomNames, EveryDrawOfEitherSexPassesTheRoleCreationChecks) {
  const std::set<std::string> lists[] = {List("male_first"), List("female_first")};
  for (int sex : {0, 1}) {
    SCOPED_TRACE(sex);
    std::set<std::string> drawn;
    for (int i = 0; i < 1000; ++i) {
      const std::string name = UserVo::RandomName(sex);
      std::string filtered;
      auto refusal = RoleCreateView::CheckName(name, filtered);
      EXPECT_FALSE(refusal) << name << ": " << refusal->module << "." << refusal->key;
      EXPECT_EQ(filtered, name);
      EXPECT_TRUE(lists[sex].count(name)) << name;
      drawn.insert(name);
    }
    // Drawn from thousands of names, a thousand draws seldom repeat (about 910 distinct from
    // 5000; a list of a hundred gives at most a hundred).
    EXPECT_GT(drawn.size(), 850u);
  }
  // Every entry, drawn or not, passes too; the lists of the two sexes share no name.
  for (const std::set<std::string>& list : lists)
    for (const std::string& name : list) {
      std::string filtered;
      EXPECT_FALSE(RoleCreateView::CheckName(name, filtered)) << name;
    }
  for (const std::string& name : lists[0]) EXPECT_FALSE(lists[1].count(name)) << name;
}

// A busy server sees thousands of drawn names: the pool holds more than ten thousand, split
// between the sexes, each listed once.
TEST_F(ShippedRandomNames, ThePoolHoldsMoreThanTenThousandDistinctNames) {
  size_t total = 0;
  for (const char* list : {"male_first", "female_first"}) {
    SCOPED_TRACE(list);
    EXPECT_EQ(List(list).size(), Entries(list));  // no entry twice
    EXPECT_GE(Entries(list), 5000u);
    total += Entries(list);
  }
  EXPECT_GT(total, 10000u);
  for (const char* list : {"reserve", "common_first", "common_last"}) EXPECT_EQ(Entries(list), 0u) << list;
}

TEST(RoleNameChecks, RefusalsInTheirOrder) {
  struct Case {
    const char* name;
    const char* key;  // nullptr: accepted
  };
  const Case cases[] = {
      {"", "EditName"},          {"abcdefg", "NameToLong"}, {"一二三四五六七", "NameToLong"},
      {"a b", "IllegalContent"}, {"a*b", "IllegalContent"}, {"六个字的名字", nullptr},
      {"abcdef", nullptr},
  };
  for (const Case& c : cases) {
    std::string filtered;
    auto refusal = RoleCreateView::CheckName(c.name, filtered);
    ASSERT_EQ(refusal.has_value(), c.key != nullptr) << c.name;
    if (refusal) {
      EXPECT_EQ(refusal->key, c.key) << c.name;
    }
  }
}

}  // namespace
