/*
 * Checks which scene ids count as land-war maps, tower floors and activity scenes, first against
 * the tables in the client's assets and then against small tables set by hand. The shipped fixture
 * loads the startup tables in its constructor, so a test body can call the static checks straight
 * away. The fault test swaps single tables through NamedTables::Set and reads the log to see how
 * bad rows and a table with no scene id are handled.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "config/config_env.h"
#include "config/named_tables.h"
#include "config/startup_tables.h"
#include "engine/log.h"
#include "game/cross_activity_violentchallenge/cross_violent_challenge_data.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"

namespace {

class ShippedCrossTables : public ConfigEnv {
 protected:
  ShippedCrossTables() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
};

TEST_F(ShippedCrossTables, LandWarMapsAreExactlyTheThirtyTwoScenes) {
  const std::set<int> land_war{5,   45,  62,  154, 155, 156, 164, 174, 175, 176, 177, 201, 202, 203, 204, 213,
                               214, 215, 216, 217, 218, 219, 220, 221, 222, 227, 228, 229, 243, 244, 260, 263};
  // A repeated id would collapse in the set, so the size guards the list itself before the scan
  // relies on it.
  ASSERT_EQ(land_war.size(), 32u);
  // Ids outside the list are asked too, so a scene wrongly let in fails just like one left out.
  for (int id = 0; id <= 300; ++id)
    EXPECT_EQ(CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(id), land_war.count(id) == 1) << id;
}

TEST_F(ShippedCrossTables, ActivityScenesComeFromTheirTables) {
  // The scan runs past both ends of 255 to 259; 260 matters most, being a land-war map in the list
  // above.
  for (int id = 250; id <= 265; ++id) EXPECT_EQ(IsDaYanTaMap(id), id >= 255 && id <= 259) << id;

  struct Case {
    const char* table;
    bool (*test)(int);
  };
  for (const Case& c :
       std::vector<Case>{{"CrossEndlessTrialsConfig", CrossServiceZongHengDaLuCtrl::IsCrossEndlessTrainScene},
                         {"CrossBeastBattleCfg", KunShouZhiDouCtrl::IsKunShouZhiDouMap}}) {
    std::optional<int> scene = CrossTableSceneId(c.table);
    ASSERT_TRUE(scene) << c.table;
    EXPECT_TRUE(c.test(*scene)) << c.table;
    // The next id must be refused, which fails a check that accepts a range or everything.
    EXPECT_FALSE(c.test(*scene + 1)) << c.table;
    // No activity scene is a land-war map or a tower floor: the menus would pick another rule.
    EXPECT_FALSE(CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(*scene)) << c.table;
    EXPECT_FALSE(IsDaYanTaMap(*scene)) << c.table;
  }
  for (const char* table : {"CrossEatChickenCfg", "CrossMutilArenaCfg", "CrossSixthPersonalityCfg"})
    EXPECT_TRUE(CrossTableSceneId(table)) << table;
}

TEST_F(ShippedCrossTables, CrystalsCastTheirSkillsAndOtherItemsNothing) {
  CrossViolentChallengeData data;
  TablePtr cfg = NamedTables::Get("CrossViolentChallengeCfg");
  ASSERT_TRUE(cfg);
  // The lookup gives the item's skill id, not a plain yes, so a false result further down means
  // the item has no skill.
  for (const auto& row : (*cfg)["crystalSkill"])
    EXPECT_EQ(data.IsSkillItem(row["itemId"].get<int>()), row["skill_id"].get<int>());
  EXPECT_FALSE(data.IsSkillItem(0));
  EXPECT_FALSE(data.IsSkillItem(1));
  TablePtr war = NamedTables::Get("CrossCountryWarConfig");
  // The array and non-empty checks must come before the index below, which is undefined on an
  // empty array.
  ASSERT_TRUE(war && (*war)["TankSkill"].is_array() && !(*war)["TankSkill"].empty());
  EXPECT_TRUE((*war)["TankSkill"][0].contains("id"));
}

class CrossTablesFaults : public ConfigEnv {};

TEST_F(CrossTablesFaults, MalformedRowsAreSkippedAndAMissingSceneLogsOnce) {
  // One good row stands among three bad ones: an item id that is text, a row that is no object,
  // and a fractional skill id. Item 8 must give nothing, not 1.5 cut down to 1.
  NamedTables::Set(
      "CrossViolentChallengeCfg",
      std::make_shared<const nlohmann::json>(nlohmann::json::parse(
          R"({"crystalSkill": [{"itemId": 7, "skill_id": 70}, {"itemId": "x"}, 5, {"itemId": 8, "skill_id": 1.5}]})")));
  CrossViolentChallengeData data;
  EXPECT_EQ(data.IsSkillItem(7), 70);
  EXPECT_FALSE(data.IsSkillItem(8));

  // The capture has to start before the first lookup: two lookups follow, and only one message may
  // come of them.
  engine::logging::Capture log;
  NamedTables::Set("CrossBeastBattleCfg", std::make_shared<const nlohmann::json>(nlohmann::json::parse("{}")));
  // Id 0 is asked so that a missing scene id is not taken for scene 0.
  EXPECT_FALSE(KunShouZhiDouCtrl::IsKunShouZhiDouMap(0));
  EXPECT_FALSE(KunShouZhiDouCtrl::IsKunShouZhiDouMap(280));
  EXPECT_EQ(log.Count("no sceneId in CrossBeastBattleCfg"), 1u);
}

}  // namespace
