/*
 * Drives ConfigManager through reading, caching and idle removal under a clock that the test moves
 * by hand. Calls go through the getters, while the results are judged by pointer identity, by the
 * public cache maps and by whether TableFiles still holds the file. The clock stands at 10 when a
 * test body starts, so idle times are counted from there. Scene tests also need a scene list in
 * place before the first scene is requested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/config_manager.h"
#include "config/named_tables.h"
#include "config/table_file.h"
#include "config_env.h"
#include "engine/log.h"

namespace {

const std::string kServer = "scripts/config/server/config/";

// As a member of the derived class, mgr is built after the runtime and file system of ConfigEnv
// and destroyed before them.
class Loader : public ConfigEnv {
 protected:
  ConfigManager mgr;
};

TEST_F(Loader, TableStaysForItsIdleTimeThenIsReadAgainWhileAnOldHolderKeepsIt) {
  TablePtr first = mgr.GetServerConfig("item/sword");
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)[0]["name"], "木剑");

  // The table was read at 10, so at 130 it has been idle for exactly 120 seconds and stays. The
  // getter call below counts as a use and restarts the idle time at 130.
  RunTo(130);  // sweeps up to exactly t + 120: not idle for more than 120 s
  EXPECT_EQ(mgr.GetServerConfig("item/sword"), first);

  RunTo(250);
  EXPECT_EQ(mgr.cfg_list.count(kServer + "item/sword"), 1u);
  At(251);  // 130 + 120 < 251
  EXPECT_TRUE(mgr.cfg_list.empty());
  EXPECT_FALSE(TableFiles::Contains(kServer + "item/sword"));

  TablePtr second = mgr.GetServerConfig("item/sword");
  ASSERT_TRUE(second);
  // A different pointer with equal contents proves a fresh read. It depends on the sweep having
  // removed the file's record as well as the cache entry.
  EXPECT_NE(second, first);
  EXPECT_EQ(*second, *first);
  EXPECT_EQ((*first)[0]["name"], "木剑");  // the old holder's table is still whole
}

TEST_F(Loader, ACachedServerTableIsFoundByItsWholePathAmongPathsSharingItsStart) {
  // Keys that are prefixes of each other, and one shorter than the server root itself.
  const std::vector<std::string> keys = {kServer + "item",   kServer + "item/sword", kServer + "item/swords",
                                         kServer + "item/s", kServer + "itemx",      "scripts/config/server/conf",
                                         "scripts/config/zz"};
  std::vector<TablePtr> tables;
  for (const std::string& key : keys) {
    // Each planted table contains its own key, and the pointer comparison below shows both that
    // the right entry was hit and that no file was read instead.
    tables.push_back(std::make_shared<const nlohmann::json>(key));
    mgr.cfg_list[key] = {tables.back(), 0};
  }
  // Only the first five keys lie under the server root. The last two are shorter than the root, so
  // substr would throw for them; they are there just as neighbours in the map.
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(mgr.GetServerConfig(keys[i].substr(kServer.size())), tables[i]) << keys[i];
  EXPECT_FALSE(mgr.GetServerConfig("item/sw")) << "no such table";
  EXPECT_FALSE(mgr.GetServerConfig(""));
}

TEST_F(Loader, OneSweepDropsEveryIdleRecordAndKeepsTheRecentOne) {
  for (const char* name : {"item/sword", "item/shield", "item/helmet"}) ASSERT_TRUE(mgr.GetServerConfig(name));
  NamedTables::Set("Config_scenelist", std::make_shared<const nlohmann::json>(
                                           nlohmann::json::parse(R"({"1": {"id": 1, "name": "新手村"}})")));
  ASSERT_TRUE(mgr.GetSceneConfig(1));
  At(60);
  ASSERT_TRUE(mgr.GetServerConfig("item/boots"));

  // The clock jumps from 60 straight to 131. The three items and the scene, used at 10, are then
  // idle for 121 seconds, while the boots, used at 60, are idle for 71. All four old records must
  // go in the same pass.
  At(131);  // a single sweep
  EXPECT_EQ(mgr.cfg_list.size(), 1u);
  EXPECT_EQ(mgr.cfg_list.count(kServer + "item/boots"), 1u);
  EXPECT_TRUE(mgr.scene_cfg_list.empty());
  for (const char* name : {"item/sword", "item/shield", "item/helmet"})
    EXPECT_FALSE(TableFiles::Contains(kServer + name));
  EXPECT_FALSE(TableFiles::Contains("scripts/config/scenes/scene_1"));
}

TEST_F(Loader, ExShareTheRecordOfTheServerGetter) {
  TablePtr a = mgr.GetServerConfig("item/sword");
  TablePtr b = mgr.GetServerConfigEx("item/sword");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(mgr.cfg_list.size(), 1u);
}

TEST_F(Loader, GettersPrefixTheirRoots) {
  EXPECT_TRUE(mgr.GetClientConfig("demo/both"));
  EXPECT_EQ(mgr.cfg_list.count("scripts/config/client/demo/both"), 1u);
  // The whole path leads to the same record as the client getter, so the map still has one entry.
  EXPECT_TRUE(mgr.GetConfig("scripts/config/client/demo/both"));
  EXPECT_EQ(mgr.cfg_list.size(), 1u);
  EXPECT_FALSE(mgr.GetAutoConfig("demo/both"));
  EXPECT_FALSE(mgr.GetUiConfig("demo/both"));
}

TEST_F(Loader, MissingFileIsSilentAndNotRemembered) {
  engine::logging::Capture cap;
  EXPECT_FALSE(mgr.GetServerConfig("item/none"));
  EXPECT_FALSE(mgr.GetClientConfig("demo/none"));
  EXPECT_FALSE(mgr.GetServerConfig("../outside"));  // refused by the file system, not read
  EXPECT_TRUE(mgr.cfg_list.empty());
  EXPECT_FALSE(TableFiles::Contains(kServer + "item/none"));
  EXPECT_EQ(cap.ErrorsContaining("item/none"), 0u);
}

TEST_F(Loader, MalformedFileLogsOnceNamingItsPath) {
  engine::logging::Capture cap;
  EXPECT_FALSE(mgr.GetServerConfig("item/broken"));
  // Two failing calls give a single error, although the failure leaves no entry in cfg_list.
  EXPECT_FALSE(mgr.GetServerConfig("item/broken"));
  EXPECT_EQ(cap.Errors(), 1u);
  EXPECT_EQ(cap.ErrorsContaining(kServer + "item/broken.json"), 1u);
  EXPECT_TRUE(mgr.cfg_list.empty());
}

// The id is padded with zeros and never cut: 7 becomes M0007 and 12345 becomes M12345.
TEST_F(Loader, MonsterTalkIdIsWrittenWithAtLeastFourDigits) {
  TablePtr seven = mgr.GetMonsterSayConfig(7);
  ASSERT_TRUE(seven);
  EXPECT_EQ((*seven)["talk"], "嗷");
  EXPECT_EQ(mgr.cfg_list.count(kServer + "monster/talk/M0007"), 1u);
  TablePtr wide = mgr.GetMonsterSayConfig(12345);
  ASSERT_TRUE(wide);
  EXPECT_EQ((*wide)["id"], 12345);
  EXPECT_EQ(mgr.cfg_list.count(kServer + "monster/talk/M12345"), 1u);
}

TEST_F(Loader, RecordCachesHoldElementOneAndSurviveTheSweep) {
  TablePtr task = mgr.GetTaskConfig(5);
  TablePtr monster = mgr.GetMonsterConfig(20);
  TablePtr talk = mgr.GetMonsterSayConfig(7);
  ASSERT_TRUE(task && monster && talk);
  EXPECT_EQ((*task)["maxcount"], 10);
  EXPECT_EQ((*monster)["name"], "野猪");

  // By 200 the sweep has emptied cfg_list, yet the same pointers come back, so these records are
  // held apart from the swept tables.
  RunTo(200);
  EXPECT_TRUE(mgr.cfg_list.empty());
  EXPECT_EQ(mgr.GetTaskConfig(5), task);
  EXPECT_EQ(mgr.GetMonsterConfig(20), monster);
  EXPECT_EQ(mgr.GetMonsterSayConfig(7), talk);
  EXPECT_FALSE(TableFiles::Contains(kServer + "quest/quests/task5"));  // served without a read
}

// The one error comes from monster 21, although it is requested twice. The missing task file and
// the empty list log nothing.
TEST_F(Loader, RecordMissesAreNotRemembered) {
  engine::logging::Capture cap;
  EXPECT_FALSE(mgr.GetTaskConfig(4));      // no file
  EXPECT_FALSE(mgr.GetTaskConfig(6));      // an empty list
  EXPECT_FALSE(mgr.GetMonsterConfig(21));  // not a record list: logged
  EXPECT_FALSE(mgr.GetMonsterConfig(21));
  EXPECT_TRUE(mgr.task_cfg_list.empty());
  EXPECT_TRUE(mgr.monster_cfg_list.empty());
  EXPECT_EQ(cap.Errors(), 1u);
  EXPECT_EQ(cap.ErrorsContaining("MonsterClass/21.json"), 1u);
}

TEST_F(Loader, SecondConstructionLogsAndStaysInert) {
  // Taken before the second manager exists, to show that its constructor starts no timer of its
  // own.
  const std::size_t timers = rt_.timers.Count();
  {
    engine::logging::Capture cap;
    ConfigManager second;
    EXPECT_EQ(cap.ErrorsContaining("[ConfigManager] attempt to create singleton twice!"), 1u);
    EXPECT_EQ(ConfigManager::Instance, &mgr);
    EXPECT_EQ(rt_.timers.Count(), timers);
    EXPECT_FALSE(second.GetServerConfig("item/sword"));
    EXPECT_TRUE(second.cfg_list.empty());
  }
  // The second manager has been destroyed at the end of the block above, and its destructor must
  // leave the first one registered.
  EXPECT_EQ(ConfigManager::Instance, &mgr);
  EXPECT_TRUE(mgr.GetServerConfig("item/sword"));
}

// Uses no fixture because the manager has to be destroyed in the middle of the test. The runtime
// is declared first so that it outlives the manager.
TEST(LoaderLife, TeardownClearsInstanceAndCancelsTheSweep) {
  Runtime rt;
  auto mgr = std::make_unique<ConfigManager>();
  EXPECT_EQ(ConfigManager::Instance, mgr.get());
  EXPECT_TRUE(rt.timers.HasQuest(mgr->timer_quest));
  // The handle is copied because the field disappears with the manager.
  const QuestHandle sweep = mgr->timer_quest;
  mgr.reset();
  EXPECT_EQ(ConfigManager::Instance, nullptr);
  EXPECT_FALSE(rt.timers.HasQuest(sweep));
}

TEST_F(Loader, NpcByNameScansStdNpc) {
  EXPECT_FALSE(mgr.GetNpcIdByNpcName("王掌柜"));  // no table
  NamedTables::Set("StdNpc", std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
    "30": {"id": 30, "name": "王掌柜"}, "4": {"id": 4, "name": "王掌柜"},
    "7": {"id": 7, "name": "李铁匠"}, "8": {"name": "无号"}, "9": 5})")));
  // Json object keys are sorted as text, so "30" comes before "4" and taking the first match would
  // give 30. The ids have to be compared as numbers.
  EXPECT_EQ(mgr.GetNpcIdByNpcName("王掌柜"), 4);  // several rows: the smallest id
  EXPECT_EQ(mgr.GetNpcIdByNpcName("李铁匠"), 7);
  // The matching row has no id to return, and row "9" is not an object; both must be passed over.
  EXPECT_FALSE(mgr.GetNpcIdByNpcName("无号"));
  EXPECT_FALSE(mgr.GetNpcIdByNpcName("张三"));
}

TEST_F(Loader, PlistAndAoeSkill) {
  EXPECT_FALSE(mgr.GetPlistConfig());
  EXPECT_FALSE(ConfigManager::IsAoeSkill(12));  // no set
  NamedTables::Set("Config.aoe_skills",
                   std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"12": true, "13": false})")));
  EXPECT_TRUE(ConfigManager::IsAoeSkill(12));
  // The stored value counts, not just the presence of the key.
  EXPECT_FALSE(ConfigManager::IsAoeSkill(13));
  EXPECT_FALSE(ConfigManager::IsAoeSkill(14));
}

// Scenes, gated by the fixture's scene list (rows 1, 2 and 500).
class Scenes : public Loader {
 protected:
  // EXPECT is used because the ASSERT macros contain a return and cannot stand in a constructor.
  Scenes() { EXPECT_TRUE(TableFiles::Read("scripts/config/config_map")); }
  // A slot table that does not exist counts as not holding the id.
  static bool SlotHas(const char* id) {
    TablePtr slot = NamedTables::Get("Config.scenes");
    return slot && slot->contains(id);
  }
};

TEST_F(Scenes, UnlistedIdTouchesNoFile) {
  EXPECT_FALSE(mgr.GetSceneConfig(99));  // scene_99.json exists
  EXPECT_FALSE(TableFiles::Contains("scripts/config/scenes/scene_99"));
  EXPECT_FALSE(SlotHas("99"));
}

TEST_F(Scenes, ListedIdWithoutFileYieldsNothingQuietly) {
  engine::logging::Capture cap;
  EXPECT_FALSE(mgr.GetSceneConfig(500));
  EXPECT_TRUE(cap.Lines().empty());
  EXPECT_TRUE(mgr.scene_cfg_list.empty());
}

// Reading a scene file leaves its descriptor in the shared table "Config.scenes". The loader moves
// it from there into its own cache, which then serves the second request.
TEST_F(Scenes, ReadingTakesTheDescriptorOutOfTheSlot) {
  TablePtr scene = mgr.GetSceneConfig(1);
  ASSERT_TRUE(scene);
  EXPECT_EQ((*scene)["name"], "新手村");
  EXPECT_FALSE(SlotHas("1"));
  ASSERT_EQ(mgr.scene_cfg_list.count("scripts/config/scenes/scene_1"), 1u);
  EXPECT_EQ(mgr.scene_cfg_list["scripts/config/scenes/scene_1"].scene_id, 1);
  EXPECT_EQ(mgr.GetSceneConfig(1), scene);
}

TEST_F(Scenes, DroppedSceneIsReadAgain) {
  TablePtr first = mgr.GetSceneConfig(1);
  ASSERT_TRUE(first);
  // The scene was read at 10, so 131 is the first whole second at which it has been idle for more
  // than 120.
  RunTo(131);
  EXPECT_TRUE(mgr.scene_cfg_list.empty());
  EXPECT_FALSE(TableFiles::Contains("scripts/config/scenes/scene_1"));
  TablePtr again = mgr.GetSceneConfig(1);
  ASSERT_TRUE(again);
  EXPECT_NE(again, first);
  EXPECT_EQ((*again)["name"], "新手村");
  EXPECT_TRUE(TableFiles::Contains("scripts/config/scenes/scene_1"));
}

TEST_F(Scenes, FileWithoutItsOwnDescriptorIsForgottenAndLeavesNothingInTheSlot) {
  engine::logging::Capture cap;
  EXPECT_FALSE(mgr.GetSceneConfig(2));  // scene_2.json stores its descriptor under 3
  EXPECT_EQ(cap.Errors(), 1u);
  EXPECT_EQ(cap.ErrorsContaining("scripts/config/scenes/scene_2.json"), 1u);
  EXPECT_FALSE(TableFiles::Contains("scripts/config/scenes/scene_2"));
  // The descriptor that the file stored under the wrong id has to be removed too, not only the
  // failed request for 2.
  EXPECT_FALSE(SlotHas("3"));
  EXPECT_FALSE(SlotHas("2"));
  EXPECT_TRUE(mgr.scene_cfg_list.empty());
}

TEST_F(Loader, SceneListRowsOfTheWrongShapeAreSkippedWithALogLine) {
  engine::logging::Capture cap;
  NamedTables::Set("Config_scenelist", std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                           R"({"1": {"id": 1, "name": "新手村"}, "x": {"id": 2}, "3": 5})")));
  EXPECT_TRUE(mgr.GetSceneConfig(1));
  EXPECT_FALSE(mgr.GetSceneConfig(3));
  // One error for the key "x" and one for row "3", whose value is a number. The second getter call
  // does not report them again.
  EXPECT_EQ(cap.Errors(), 2u);
  EXPECT_EQ(cap.ErrorsContaining("\"x\""), 1u);
}

// Has no manager member, because the test builds two of them one after the other.
class SceneRestart : public ConfigEnv {};

TEST_F(SceneRestart, NextGameLayerGetsTheSceneTheLastOneRead) {
  ASSERT_TRUE(TableFiles::Read("scripts/config/config_map"));
  {
    // The block destroys the first manager, so the next one can become the instance.
    ConfigManager first;
    ASSERT_TRUE(first.GetSceneConfig(1));
  }
  ConfigManager second;  // the registry outlives the game layer's loader
  TablePtr scene = second.GetSceneConfig(1);
  ASSERT_TRUE(scene);
  EXPECT_EQ((*scene)["id"], 1);
  TablePtr slot = NamedTables::Get("Config.scenes");
  EXPECT_FALSE(slot && slot->contains("1"));
}

}  // namespace
