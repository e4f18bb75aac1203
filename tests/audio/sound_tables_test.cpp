// The two sound tables as shipped: effect intervals and the music of every scene.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "audio/client_sound_cfg.h"
#include "config/named_tables.h"
#include "config/table_file.h"
#include "engine/file_system.h"
#include "engine/log.h"

namespace {

// The destructor body runs before fs_ is destroyed, so the current file system is withdrawn while
// its object still exists. TableFiles is shared by the whole process, hence the clearing on both
// sides of each test.
class SoundTablesTest : public ::testing::Test {
 protected:
  SoundTablesTest() : fs_(CLIENT_ASSETS_DIR) {
    engine::FileSystem::SetCurrent(&fs_);
    TableFiles::Clear();
  }
  ~SoundTablesTest() override {
    TableFiles::Clear();
    engine::FileSystem::SetCurrent(nullptr);
  }
  engine::FileSystem fs_;
};

TEST_F(SoundTablesTest, EffectIntervalsComeFromTheShippedTable) {
  // This early miss must not be remembered: after the read below, id 4 has to give 0.5 through the
  // same call.
  EXPECT_EQ(ClientSoundCfg::Interval(4), std::nullopt);  // not loaded yet
  ASSERT_TRUE(TableFiles::Read("scripts/config/client/guide/client_sound_cfg"));
  // An empty pair of braces is an empty optional, so an id without an entry must give no value at
  // all, which is different from an interval of 0.
  const std::pair<int, std::optional<double>> cases[] = {
      {1, 0.5}, {4, 0.5},   {9, 0.5},    {10, {}},    {19, {}},    {20, 1},    {22, 1},     {24, {}},
      {25, {}}, {28, 0.25}, {1000, 0.3}, {1001, 0.2}, {1015, 0.2}, {1016, {}}, {10050, {}}, {-1, {}},
  };
  for (const auto& [id, seconds] : cases) EXPECT_EQ(ClientSoundCfg::Interval(id), seconds) << id;
  TablePtr table = NamedTables::Get("ClientSoundCfg");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->size(), 33u);
}

TEST_F(SoundTablesTest, AnEntryThatIsNotANumberIsSkippedWithALogLine) {
  engine::logging::Capture log;
  // Only "2" is usable. The text, the key that is no number, the negative value, the null and the
  // boolean make the five skipped entries counted below.
  NamedTables::Set("ClientSoundCfg", std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                         R"({"1": "fast", "2": 0.4, "x": 1, "3": -1, "4": null, "5": true})")));
  EXPECT_EQ(ClientSoundCfg::Interval(1), std::nullopt);
  EXPECT_EQ(ClientSoundCfg::Interval(2), 0.4);
  EXPECT_EQ(ClientSoundCfg::Interval(3), std::nullopt);
  EXPECT_EQ(ClientSoundCfg::Interval(2), 0.4);  // read once per document
  EXPECT_EQ(log.Count("skipped"), 5u);
  // A new document under the same name must replace what was parsed from the old one, so id 2
  // loses its 0.4 here.
  NamedTables::Set("ClientSoundCfg", std::make_shared<const nlohmann::json>(nlohmann::json::array()));
  EXPECT_EQ(ClientSoundCfg::Interval(2), std::nullopt);
}

TEST_F(SoundTablesTest, EverySceneHasItsMusicAndTheEventSoundsAreNamed) {
  TableFileRecordPtr file = TableFiles::Read("scripts/config/auto_new/audio_auto");
  ASSERT_TRUE(file && file->yield);
  const nlohmann::json& auto_cfg = *file->yield;
  const nlohmann::json& scenes = auto_cfg.at("scene");
  ASSERT_EQ(scenes.size(), 130u);
  std::map<int, int> music;
  std::map<int, int> scenes_of;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    ASSERT_EQ(scenes[i].at("scene_id").get<int>(), static_cast<int>(i) + 1);  // row n is scene n
    music[static_cast<int>(i) + 1] = scenes[i].at("audio_id").get<int>();
    ++scenes_of[scenes[i].at("audio_id").get<int>()];
  }
  EXPECT_EQ(music[1], 1014);
  EXPECT_EQ(music[19], 1006);
  for (int s = 113; s <= 130; ++s) EXPECT_EQ(music[s], 1006) << s;
  EXPECT_EQ(music.count(131), 0u);
  // The counts add up to the 130 rows. Music 1006 has 19 scenes: scene 19 and the 18 scenes from
  // 113 to 130.
  EXPECT_EQ(scenes_of, (std::map<int, int>{
                           {1003, 1}, {1004, 80}, {1006, 19}, {1010, 1}, {1013, 8}, {1014, 1}, {1021, 19}, {1024, 1}}));

  const nlohmann::json& other = auto_cfg.at("other");
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0].size(), 13u);
  EXPECT_EQ(other[0].at("Gathering"), "juqing_fly");
  EXPECT_EQ(other[0].at("OpenCloseUi"), "open_close_ui");
}

}  // namespace
