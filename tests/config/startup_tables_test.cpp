/*
 * Checks the startup load: LoadStartupTables works through a list of table files in order, and the
 * tables it registers are then found by name. Against the shipped assets, the tests pin the head
 * of that list, the named tables it yields, and the agreement between scene list rows and the
 * scene descriptors from ConfigManager. Fixtures with small or absent lists show how a failing
 * entry, a second run and a missing list are reported. The shipped fixture only sets the root, so
 * each test calls LoadStartupTables itself before it looks anything up.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "config/config_manager.h"
#include "config/named_tables.h"
#include "config/scene_list.h"
#include "config/startup_tables.h"
#include "config/table_file.h"
#include "config_env.h"
#include "engine/log.h"

namespace {

using nlohmann::json;

// These are file names, in the order of the startup list, which is not strictly alphabetical:
// BossName stands before Boss. Sorting them would break the order check.
const std::vector<std::string> kLanguageAreas = {"AchieveName",
                                                 "Activity",
                                                 "ActivityName",
                                                 "ActorMood",
                                                 "AnswerTip",
                                                 "BossName",
                                                 "Boss",
                                                 "ChatLanguagePack",
                                                 "Dayactivity",
                                                 "EntityName",
                                                 "Event",
                                                 "ExpWarmTips",
                                                 "FaiBao",
                                                 "FBTalk",
                                                 "Flower",
                                                 "FubenName",
                                                 "Gem",
                                                 "Guide",
                                                 "Guild",
                                                 "GuildWelcome",
                                                 "Help",
                                                 "HorseTips",
                                                 "Item",
                                                 "LogTips",
                                                 "MailDesc",
                                                 "MailTitle",
                                                 "MapTips",
                                                 "Misc",
                                                 "MonserSay",
                                                 "MovieGuide",
                                                 "NewZoneActivity",
                                                 "NormalTalk",
                                                 "NPCStoreTags",
                                                 "NpcTitle",
                                                 "Paopao",
                                                 "Quest",
                                                 "Rank",
                                                 "RobotTalk",
                                                 "SceneName"};

// Gives the 44 entries the list must begin with: five general files, then one per language area.
// AchieveName is therefore entry 6. Paths carry no extension, just as the list writes them.
std::vector<std::string> FirstEntries() {
  std::vector<std::string> out = {"scripts/config/config_chatfilter", "scripts/config/config_usernamefilter",
                                  "scripts/config/config_decoration", "scripts/config/config_other",
                                  "scripts/config/config_map"};
  for (const std::string& area : kLanguageAreas) out.push_back("scripts/config/server/language/Zh-CN/" + area);
  return out;
}

// Leaves the loading to the tests, so that a log capture can be started before it.
class ShippedStartup : public ConfigEnv {
 protected:
  ShippedStartup() : ConfigEnv(CLIENT_ASSETS_DIR) {}
};

TEST_F(ShippedStartup, EveryEntryLoadsInListOrderWithoutALogLine) {
  // Must exist before the load, or the lines logged during it would be missed.
  engine::logging::Capture cap;
  StartupTablesSummary summary = LoadStartupTables();
  EXPECT_TRUE(cap.Lines().empty());
  EXPECT_EQ(summary.failed, 0);

  // The list is itself a table file, and its entries are the value the file yields.
  TableFileRecordPtr list = TableFiles::Read(kStartupTableList);
  ASSERT_TRUE(list && list->yield && list->yield->is_array());
  const std::vector<std::string> want = FirstEntries();
  // The list may go on after the expected head, so only a lower bound is set. It is asserted
  // because the loop indexes that far.
  ASSERT_GE(list->yield->size(), want.size());
  EXPECT_EQ(summary.loaded, static_cast<int>(list->yield->size()));
  for (std::size_t i = 0; i < want.size(); ++i) {
    // Entries are numbered from one in the message, so index 0 is reported as entry 1.
    EXPECT_EQ((*list->yield)[i], want[i]) << "entry " << i + 1;
    EXPECT_TRUE(TableFiles::Contains(want[i])) << want[i];
  }
}

TEST_F(ShippedStartup, NamedTablesOfTheFirstEntries) {
  LoadStartupTables();
  // The name list is the ampersand, then the head of the chat list in its order, then words of
  // its own ending with the game-master tag; the chat list is the longer.
  const json chat = *NamedTables::Get("config_chatfilter_list");
  const json names = *NamedTables::Get("config_usernamefilter_list");
  ASSERT_TRUE(chat.is_array() && names.is_array());
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names.front(), "&");
  EXPECT_EQ(names.back(), "GM");
  EXPECT_GT(chat.size(), names.size());
  // Counts the words both lists share at the start, shifted by one for the ampersand. With names
  // "&", a, b, x and chat a, b, c, d the loop stops at 2, having matched a and b.
  std::size_t head = 0;
  while (head + 1 < names.size() && head < chat.size() && names[head + 1] == chat[head]) ++head;
  EXPECT_GE(head, 10u) << "the name list carries the chat list's head";
  // Makes sure the name list has a word left after the shared part, as the next line reads it.
  ASSERT_LT(head + 1, names.size());
  EXPECT_NE(names[head + 1], chat[head]) << "the lists end differently";
  for (const json& list : {chat, names})
    for (const json& word : list) EXPECT_TRUE(word.is_string() && !word.get<std::string>().empty()) << word;
  EXPECT_EQ(*NamedTables::Get("Config.decoration"), json::parse(R"([
      {"id": 1, "name": "安全区线"}, {"id": 2, "name": "闭关-绿"}, {"id": 3, "name": "闭关-蓝"},
      {"id": 4, "name": "闭关-紫"}, {"id": 5, "name": "闭关-橙"}, {"id": 6, "name": "闭关-红"}])"));
  EXPECT_EQ(*NamedTables::Get("Config.Other"), json::parse(R"({"sendMailLevel": 40, "sendMailMoney": 40})"));
  for (const std::string& area : kLanguageAreas) {
    // Tables are named after their file except one: the file Dayactivity registers its table with
    // a small d.
    const std::string name = "Lang." + (area == "Dayactivity" ? std::string("dayactivity") : area);
    TablePtr table = NamedTables::Get(name);
    ASSERT_TRUE(table) << name;
    // Mail titles are found by position and so form a list; the other areas are keyed objects.
    EXPECT_TRUE(area == "MailTitle" ? table->is_array() : table->is_object()) << name;
  }
}

TEST_F(ShippedStartup, SceneListRowsAndTheirMapArt) {
  LoadStartupTables();
  struct Case {
    int id;
    // The scene whose map art is used. Scene 8 has its own, while scenes 40 to 42 borrow that of
    // scene 8, so several ids can share one value.
    int res_id;
  };
  const Case cases[] = {{8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {30, 30}, {32, 32},  {36, 36}, {40, 8},
                        {41, 8},  {42, 8},  {43, 9},  {44, 9},  {46, 10}, {47, 10}, {48, 10},  {49, 11}, {50, 11},
                        {51, 11}, {52, 12}, {53, 12}, {54, 12}, {67, 36}, {68, 36}, {159, 159}};
  for (const Case& c : cases) {
    auto row = FindSceneListRow(c.id);
    ASSERT_TRUE(row) << c.id;
    EXPECT_EQ(row->id, c.id);
    EXPECT_EQ(row->res_id, c.res_id) << c.id;
    EXPECT_EQ(row->res_x + row->res_y + row->sceneType, 0) << c.id;
  }
  // 278 is the first id after the last scene, so it must give no row, not a default one.
  EXPECT_FALSE(FindSceneListRow(278));
}

// A player reads the scene's name in the HUD and the map window: a name of its own, not a number,
// and the one the revive table gives the same scene.
TEST_F(ShippedStartup, EveryListedSceneHasAName) {
  // The load comes first, for both tables fetched below exist by name only after it.
  LoadStartupTables();
  TablePtr list = NamedTables::Get("Config_scenelist");
  TablePtr revive = NamedTables::Get("SceneForClientConfig");
  ASSERT_TRUE(list && list->is_object() && revive && revive->is_object());
  std::set<std::string> names;
  for (const auto& [key, row] : list->items()) {
    // Goes through the row lookup instead of the raw entry, so the name tested is the one callers
    // get. The keys are scene ids written as text.
    const std::string name = FindSceneListRow(std::stoi(key))->name;
    EXPECT_NE(name, "") << key;
    EXPECT_EQ(name.find("场景"), std::string::npos) << key << " " << name;
    // insert reports false when the name is already in the set, so two scenes of the same name
    // fail at the second one.
    EXPECT_TRUE(names.insert(name).second) << key << " " << name;
    // Scenes that the revive table does not list are passed over; the names have to agree only
    // where both have the scene.
    if (revive->contains(key)) {
      EXPECT_EQ((*revive)[key]["sceneName"], name) << key;
    }
  }
  EXPECT_EQ(FindSceneListRow(1)->name, "新手村");
  // The scenes of cross-server features carry the feature's name, not a dungeon's.
  for (auto [id, word] : std::vector<std::pair<int, std::string>>{
           {167, "神殿"}, {255, "大雁塔"}, {257, "大雁塔"}, {259, "大雁塔五层"}, {276, "竞技大厅"}}) {
    EXPECT_NE(FindSceneListRow(id)->name.find(word), std::string::npos) << id << " " << FindSceneListRow(id)->name;
  }
}

TEST_F(ShippedStartup, ShippedScenesMatchTheirRows) {
  LoadStartupTables();
  ConfigManager mgr;
  // A small sample that also looks at the content lists, which the test over the full range of
  // scenes leaves aside.
  for (int id : {1, 8, 9, 10}) {
    TablePtr scene = mgr.GetSceneConfig(id);
    ASSERT_TRUE(scene) << id;
    EXPECT_EQ((*scene)["id"], id);
    EXPECT_EQ((*scene)["name"], FindSceneListRow(id)->name);
    for (const char* list : {"monsters", "npcs", "gathers", "decorations", "doors"}) {
      // The lists have to be present and empty; a missing or null one would not equal an empty
      // array.
      EXPECT_EQ((*scene)[list], json::array()) << id << " " << list;
    }
  }
  EXPECT_FALSE(mgr.GetSceneConfig(500));
  EXPECT_FALSE(mgr.GetSceneConfig(278));
}

// Passes no root, so ConfigEnv's default one applies. The startup list found there has three
// entries, one of which names a file that is not there.
class FixtureStartup : public ConfigEnv {};

// Every scene 1-277 has its row and its file; a scene on another's map art has that scene's size.
TEST_F(ShippedStartup, EverySceneOfTheGameHasItsRowAndItsDescriptor) {
  LoadStartupTables();
  ConfigManager mgr;
  // Two views of the same data: sizes counts how many scenes have a given width and height, and
  // size_of remembers the size by scene id for the comparison of shared art.
  std::map<std::pair<int, int>, int> sizes;
  std::map<int, std::pair<int, int>> size_of;
  for (int id = 1; id <= 277; ++id) {
    SCOPED_TRACE(id);
    auto row = FindSceneListRow(id);
    // Asserted because the row is dereferenced below; the trace above adds the scene id to any
    // failure.
    ASSERT_TRUE(row);
    TablePtr scene = mgr.GetSceneConfig(id);
    ASSERT_TRUE(scene);
    EXPECT_EQ((*scene)["id"], id);
    EXPECT_EQ((*scene)["name"], row->name);
    EXPECT_EQ((*scene)["scene_type"], 0);
    EXPECT_EQ((*scene)["entry_point"], json::parse(R"({"x": 0, "y": 0})"));
    const int w = (*scene)["width"].get<int>(), h = (*scene)["height"].get<int>();
    // Both limits are inclusive and both are reached: scene 178 is 2000 x 1200 and scene 197 is
    // 24000 x 14000.
    EXPECT_TRUE(w >= 2000 && w <= 24000 && h >= 1200 && h <= 14000) << w << " x " << h;
    ++sizes[{w, h}];
    size_of[id] = {w, h};
  }
  // Needs a pass of its own, after the sizes of all scenes are known, since a scene may use the
  // art of one with a higher id. Scene 40, on the art of 8, must be as large as scene 8.
  for (const auto& [id, size] : size_of) {
    const int art = FindSceneListRow(id)->res_id.value_or(id);
    // A row without res_id counts as using its own art and is skipped. The count test keeps
    // operator[] from adding an empty size for an art id that is no scene, which would also change
    // the map during the loop.
    if (art != id && size_of.count(art)) {
      EXPECT_EQ(size, size_of[art]) << id << " on the art of " << art;
    }
  }
  EXPECT_EQ(sizes.size(), 84u);
  EXPECT_EQ(size_of[178], std::make_pair(2000, 1200));
  EXPECT_EQ(size_of[197], std::make_pair(24000, 14000));
  const std::pair<int, int> common{4400, 2800};
  EXPECT_EQ(sizes[common], 23);
  // 4400 x 2800 must be the single most frequent size, so any other has to stay below its 23
  // scenes.
  for (const auto& [size, count] : sizes) {
    if (size != common) {
      EXPECT_LT(count, 23);
    }
  }
  ASSERT_TRUE(FindSceneListRow(159));
  EXPECT_EQ(FindSceneListRow(159)->name, "跨服大陆") << "the continent the cross-server guide shows on";
  EXPECT_FALSE(FindSceneListRow(500));
  EXPECT_FALSE(mgr.GetSceneConfig(500));
}

// A failing entry does not end the run: of three entries the other two still load, and the failure
// is counted and logged once.
TEST_F(FixtureStartup, MissingEntryLogsOnceAndTheRestLoadsInOrder) {
  engine::logging::Capture cap;
  StartupTablesSummary summary = LoadStartupTables();
  EXPECT_EQ(summary.loaded, 2);
  EXPECT_EQ(summary.failed, 1);
  EXPECT_EQ(cap.Errors(), 1u);
  EXPECT_EQ(cap.ErrorsContaining("scripts/config/not_shipped.json"), 1u);
  // The last entry reads a text of the first: it resolved because the list kept its order.
  EXPECT_EQ((*NamedTables::Get("Demo.greeting"))["text"], "你好");
}

// The second run still reports two loaded entries, though they were read before. Comparing the
// pointers proves that the table was kept, since a fresh read with equal content would give
// another object.
TEST_F(FixtureStartup, EntriesReadByAnEarlierRunAreNotReadAgain) {
  LoadStartupTables();
  TablePtr greeting = NamedTables::Get("Demo.greeting");
  StartupTablesSummary summary = LoadStartupTables();
  EXPECT_EQ(summary.loaded, 2);
  EXPECT_EQ(NamedTables::Get("Demo.greeting"), greeting);
}

// Sets the root one level too deep, inside the scripts directory of the test data, so that
// scripts/config/config.json is not found below it.
class NoStartupList : public ConfigEnv {
 protected:
  NoStartupList() : ConfigEnv(std::string(CLIENT_TEST_DATA_DIR) + "/config/scripts") {}
};

TEST_F(NoStartupList, MissingListIsOneError) {
  engine::logging::Capture cap;
  StartupTablesSummary summary = LoadStartupTables();
  // Without a list there are no entries to count, so neither total rises; the log line is the only
  // sign of the failure.
  EXPECT_EQ(summary.loaded + summary.failed, 0);
  EXPECT_EQ(cap.ErrorsContaining("scripts/config/config.json"), 1u);
}

}  // namespace
