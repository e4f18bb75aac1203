/*
 * Checks the lookup of texts by module and key from JSON files in a language folder. The fixture
 * makes a temporary folder the current file system, and each write is followed by a reload so that
 * later lookups see the new content. Get returns nothing when a text can't be found, while Text
 * returns the key itself and logs the miss. The merging tests call Load directly to see its result
 * and its errors, and the last test runs against the shipped assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/file_system.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "support/temp_dir.h"

namespace {
class LanguageTest : public ::testing::Test {
 protected:
  // One text file of the language folder; the next lookup reads the folder again.
  void Write(const std::string& json, const std::string& file = "all.json") {
    std::filesystem::create_directories(dir_.path() / Language::kDir);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // reload.
    std::ofstream(dir_.path() / Language::kDir / file) << json;
    Language::Reload();
  }
  ~LanguageTest() override {
    // The current file system is cleared before fs_ is destroyed, and the reload then keeps this
    // test's texts from reaching the next one.
    engine::FileSystem::SetCurrent(nullptr);
    Language::Reload();
  }
  test_support::TempDir dir_;
  // Built from dir_.path(), so it must stay declared after dir_.
  engine::FileSystem fs_{dir_.path()};
  LanguageTest() { engine::FileSystem::SetCurrent(&fs_); }
};
}  // namespace

TEST_F(LanguageTest, TextsByModuleAndKeyAndListEntriesFromOne) {
  Write(R"({"Common": {"Ji": "级", "TimeList": ["一", "二"], "Num": 3}, "Login": "not a module"})");
  EXPECT_EQ(Language::Get("Common", "Ji"), "级");
  EXPECT_EQ(Language::Get("Common", "TimeList", 1), "一");
  EXPECT_EQ(Language::Get("Common", "TimeList", 2), "二");
  // List entries count from 1, so in a list of two 0, 3 and -1 are all out of range.
  for (std::int64_t n : {0, 3, -1}) EXPECT_EQ(Language::Get("Common", "TimeList", n), std::nullopt) << n;
  EXPECT_EQ(Language::Get("Common", "TimeList"), std::nullopt);  // a list is not a text
  // An index on a plain text finds nothing, just as a list read without an index does.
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
  // A good file after a broken one is picked up, so a failed load must not stick.
  Write(R"({"Common": {"Ji": "级"}})");
  EXPECT_EQ(Language::Get("Common", "Ji"), "级");
}

// Files are merged by module and key. A key two files define, or a file that does not read,
// is a load error naming the files; the other texts are still there.
TEST_F(LanguageTest, FilesMergeAndEveryLoadErrorNamesItsFiles) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    bool ok;
    std::vector<std::string> errors;
    std::vector<std::pair<std::string, std::string>> texts;  // Common key -> text
  };
  const std::string dir = std::string(Language::kDir) + "/";
  // In the twice-defined case the text from a.json stays and the one from b.json is dropped, but
  // the other key in b.json still loads.
  const std::vector<Case> cases = {
      {"a feature adds keys to a shared module",
       {{"Common.json", R"({"Common": {"Ji": "级"}})"},
        {"bag.json", R"({"Common": {"Ge": "格"}, "Bag": {"T": "包"}})"}},
       true,
       {},
       {{"Ji", "级"}, {"Ge", "格"}}},
      {"a key defined twice",
       {{"a.json", R"({"Common": {"Ji": "级"}})"}, {"b.json", R"({"Common": {"Ji": "阶", "Ge": "格"}})"}},
       false,
       {"Common.Ji is defined in both " + dir + "a.json and " + dir + "b.json"},
       {{"Ji", "级"}, {"Ge", "格"}}},
      {"a file that does not parse",
       {{"a.json", R"({"Common": {"Ji": )"}, {"b.json", R"({"Common": {"Ge": "格"}})"}},
       false,
       {"cannot read " + dir + "a.json"},
       {{"Ge", "格"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the folder keeps the files of one case out of the next; the check after the loop
    // relies on it too.
    std::filesystem::remove_all(dir_.path() / Language::kDir);
    for (const auto& [file, json] : c.files) Write(json, file);
    // The capture starts after the writes, whose reloads may log as well, so that the count
    // belongs to the Load below.
    engine::logging::Capture cap;
    EXPECT_EQ(Language::Load(), c.ok);
    EXPECT_EQ(cap.Errors(), c.errors.size());
    for (const std::string& e : c.errors) EXPECT_EQ(cap.ErrorsContaining(e), 1u) << e;
    for (const auto& [key, text] : c.texts) EXPECT_EQ(Language::Get("Common", key), text) << key;
  }
  EXPECT_EQ(Language::Get("Bag", "T"), std::nullopt);  // the last case has no bag file
}

TEST_F(LanguageTest, TextFallsBackToTheKeyAndLogsItOnce) {
  Write(R"({"Login": {"Fu": "服", "List": ["一"]}})");
  engine::logging::Capture cap;
  EXPECT_EQ(Language::Text("Login", "Fu"), "服");
  EXPECT_EQ(Language::Text("Login", "List"), "List");  // a list is not a text
  EXPECT_EQ(Language::Text("Login", "NoSuchKey"), "NoSuchKey");
  EXPECT_EQ(Language::Text("Login", "NoSuchKey"), "NoSuchKey");
  // Two lookups of the same missing key leave one log line.
  EXPECT_EQ(cap.Count("Login.NoSuchKey"), 1u);
  EXPECT_EQ(cap.Count("Login.Fu"), 0u);
}

TEST(LanguageFile, TheShippedFileReads) {
  engine::FileSystem fs(CLIENT_ASSETS_DIR);
  // There is no fixture here, so the test sets and clears the current file system itself. The
  // checks are EXPECT, not ASSERT, so a failure still reaches the cleanup before fs goes out of
  // scope.
  engine::FileSystem::SetCurrent(&fs);
  Language::Reload();
  EXPECT_EQ(Language::Get("Common", "UnitWan"), "万");
  // Every shipped file reads and no key is defined twice.
  engine::logging::Capture cap;
  EXPECT_TRUE(Language::Load());
  EXPECT_EQ(cap.Errors(), 0u);
  engine::FileSystem::SetCurrent(nullptr);
  Language::Reload();
}
