#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/file_system.h"
#include "game/common/language.h"
#include "support/temp_dir.h"

namespace {
class LanguageTest : public ::testing::Test {
 protected:
  void Write(const std::string& json) {
    std::filesystem::create_directories(dir_.path() / "scripts/language");
    std::ofstream(dir_.path() / "scripts/language/zh-CN.json") << json;
    Language::Reload();
  }
  ~LanguageTest() override {
    engine::FileSystem::SetCurrent(nullptr);
    Language::Reload();
  }
  test_support::TempDir dir_;
  engine::FileSystem fs_{dir_.path()};
  LanguageTest() { engine::FileSystem::SetCurrent(&fs_); }
};
}  // namespace

TEST_F(LanguageTest, TextsByModuleAndKeyAndListEntriesFromOne) {
  Write(R"({"Common": {"Ji": "级", "TimeList": ["一", "二"], "Num": 3}, "Login": "not a module"})");
  EXPECT_EQ(Language::Get("Common", "Ji"), "级");
  EXPECT_EQ(Language::Get("Common", "TimeList", 1), "一");
  EXPECT_EQ(Language::Get("Common", "TimeList", 2), "二");
  for (std::int64_t n : {0, 3, -1}) EXPECT_EQ(Language::Get("Common", "TimeList", n), std::nullopt) << n;
  EXPECT_EQ(Language::Get("Common", "TimeList"), std::nullopt);  // a list is not a text
  EXPECT_EQ(Language::Get("Common", "Ji", 1), std::nullopt);
  EXPECT_EQ(Language::Get("Common", "Num"), std::nullopt);
  EXPECT_EQ(Language::Get("Common", "Missing"), std::nullopt);
  EXPECT_EQ(Language::Get("Login", "Fu"), std::nullopt);
  EXPECT_EQ(Language::Get("Nope", "Ji"), std::nullopt);
}

TEST_F(LanguageTest, AMissingOrBrokenFileGivesNothing) {
  Language::Reload();
  EXPECT_EQ(Language::Get("Common", "Ji"), std::nullopt);
  Write("{\"Common\": {\"Ji\": ");
  EXPECT_EQ(Language::Get("Common", "Ji"), std::nullopt);
  Write(R"({"Common": {"Ji": "级"}})");
  EXPECT_EQ(Language::Get("Common", "Ji"), "级");
}

TEST(LanguageFile, TheShippedFileReads) {
  engine::FileSystem fs(CLIENT_ASSETS_DIR);
  engine::FileSystem::SetCurrent(&fs);
  Language::Reload();
  EXPECT_EQ(Language::Get("Common", "UnitWan"), "万");
  engine::FileSystem::SetCurrent(nullptr);
  Language::Reload();
}
