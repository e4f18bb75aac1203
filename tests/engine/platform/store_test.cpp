/*
 * Runs the key-value store against real files, each test in its own temporary folder. A StoreFile
 * opens client.db there and is handed to UserDefaults and ShareStore, which read and write two
 * separate tables of that one file. Opening the same folder again shows what reached the disk. The
 * damage tests spoil client.db before an open, then look at the log, the file moved aside and the
 * empty store that takes its place. The last test opens a path that cannot exist and gets a store
 * held in memory.
 */
#include "engine/platform/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "support/temp_dir.h"

using engine::ShareStore;
using engine::StoreFile;
using engine::UserDefaults;
using test_support::TempDir;

TEST(Store, TypedValuesSurviveCloseAndReopen) {
  TempDir dir;
  {
    // The inner scope ends the first handle and both stores, so the checks after the second open
    // read what was written to the file.
    auto db = StoreFile::OpenInDataPath(dir.path());
    UserDefaults ud(db);
    ShareStore ss(db);
    EXPECT_TRUE(ud.SetStringForKey("last_account", "张三_01"));
    EXPECT_TRUE(ud.SetIntegerForKey("music_volume", -7));
    EXPECT_TRUE(ud.SetBoolForKey("effect_on", true));
    EXPECT_TRUE(ud.SetDoubleForKey("ratio", 0.1));
    EXPECT_TRUE(ss.SetStringForKey("abclast_login_server", "12"));
    EXPECT_TRUE(ud.SetStringForKey("gone", "x"));
    EXPECT_TRUE(ud.Remove("gone"));
  }
  auto db = StoreFile::OpenInDataPath(dir.path());
  EXPECT_FALSE(db->InMemory());
  UserDefaults ud(db);
  ShareStore ss(db);
  EXPECT_EQ(ud.GetStringForKey("last_account"), "张三_01");
  EXPECT_EQ(ud.GetIntegerForKey("music_volume"), -7);
  EXPECT_TRUE(ud.GetBoolForKey("effect_on"));
  // Exact equality: 0.1 has no exact binary form, so the value kept on disk must carry enough
  // digits to give back the same double.
  EXPECT_EQ(ud.GetDoubleForKey("ratio"), 0.1);
  EXPECT_EQ(ss.GetStringForKey("abclast_login_server"), "12");
  EXPECT_FALSE(ud.HasKey("gone"));
  // The two tables do not share keys.
  EXPECT_EQ(ss.GetStringForKey("last_account", "none"), "none");
  EXPECT_EQ(ud.GetStringForKey("abclast_login_server", "none"), "none");
}

TEST(Store, KeysWithAPrefixInOneRead) {
  TempDir dir;
  auto db = StoreFile::OpenInDataPath(dir.path());
  ShareStore ss(db);
  UserDefaults ud(db);
  // Just two of these seven start with the prefix. One has it after an "x", one lacks the last
  // underscore, and the last key has "%" where the prefix has "_": a SQL LIKE match would take
  // that underscore for any one character and let the key in.
  for (const char* key :
       {"张三role_local_info_1", "张三role_local_info_20", "张三role_local_info", "张三last_login_server",
        "李四role_local_info_1", "x张三role_local_info_3", "张三role%local_info_4"})
    ASSERT_TRUE(ss.SetStringForKey(key, "v"));
  ASSERT_TRUE(ud.SetStringForKey("张三role_local_info_9", "v"));
  auto keys = ss.KeysWithPrefix("张三role_local_info_");
  std::sort(keys.begin(), keys.end());
  // Exactly the prefix: no pattern characters, no other table.
  EXPECT_EQ(keys, (std::vector<std::string>{"张三role_local_info_1", "张三role_local_info_20"}));
  EXPECT_TRUE(ss.KeysWithPrefix("王五").empty());
  // An empty prefix matches every key of this table: the seven from the loop, without the one put
  // into UserDefaults.
  EXPECT_EQ(ss.KeysWithPrefix("").size(), 7u);
}

TEST(Store, DefaultsForAbsentKeysAndValuesOfTheWrongForm) {
  TempDir dir;
  UserDefaults ud(StoreFile::OpenInDataPath(dir.path()));
  EXPECT_EQ(ud.GetStringForKey("nope", "d"), "d");
  EXPECT_EQ(ud.GetIntegerForKey("nope", 5), 5);
  EXPECT_TRUE(ud.GetBoolForKey("nope", true));
  ud.SetStringForKey("text", "12abc");
  // The whole text must be a number. Reading only the leading digits would give 12 here instead of
  // the default 3.
  EXPECT_EQ(ud.GetIntegerForKey("text", 3), 3);
  EXPECT_EQ(ud.GetDoubleForKey("text", 1.5), 1.5);
  EXPECT_FALSE(ud.GetBoolForKey("text", false));
  ud.SetStringForKey("empty", "");
  EXPECT_TRUE(ud.HasKey("empty"));
  EXPECT_EQ(ud.GetStringForKey("empty", "d"), "");
}

namespace {
// About 80,000 bytes of values, enough that cutting the file in half loses real data. The handle
// and the store end with the function, so the caller may then change the file.
void MakeStoreWithManyRows(const std::filesystem::path& dir) {
  auto db = StoreFile::OpenInDataPath(dir);
  UserDefaults ud(db);
  for (int i = 0; i < 400; ++i) ud.SetStringForKey("k" + std::to_string(i), std::string(200, 'v'));
}
}  // namespace

TEST(Store, DamagedFileIsMovedAsideAndReplacedByAnEmptyStore) {
  struct Case {
    const char* name;
    void (*damage)(const std::filesystem::path& file);
  };
  const Case cases[] = {
      {"garbage",
       [](const std::filesystem::path& f) {
         std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string(5000, 'x');
       }},
      {"truncated to half",
       [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }},
      {"truncated inside the header", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 40); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    MakeStoreWithManyRows(dir.path());
    const auto file = dir / "client.db";
    // Fold the journal into the file first, so the damage hits the only copy.
    std::filesystem::remove(dir / "client.db-wal");
    std::filesystem::remove(dir / "client.db-shm");
    c.damage(file);

    // Capturing starts after the damage, so the counts cover the damaged open and all that
    // follows. The last check of the loop shows that reopening the replacement logs no second
    // error.
    engine::logging::Capture cap;
    auto db = StoreFile::OpenInDataPath(dir.path());
    EXPECT_EQ(cap.ErrorsContaining("damaged"), 1u);
    EXPECT_EQ(cap.Errors(), 1u);
    EXPECT_FALSE(db->InMemory());
    EXPECT_TRUE(std::filesystem::exists(dir / "client.db.corrupt-1"));

    UserDefaults ud(db);
    EXPECT_FALSE(ud.HasKey("k1"));
    EXPECT_TRUE(ud.SetStringForKey("after", "ok"));
    db.reset();
    UserDefaults again(StoreFile::OpenInDataPath(dir.path()));
    EXPECT_EQ(again.GetStringForKey("after"), "ok");
    EXPECT_EQ(cap.Errors(), 1u);
  }
}

TEST(Store, SecondDamageTakesTheNextAsideName) {
  TempDir dir;
  for (int round = 0; round < 2; ++round) {
    // The returned store is dropped at once, so round 1 can write plain text over the replacement
    // from round 0. It then finds corrupt-1 taken and must move on to corrupt-2.
    dir.Write("client.db", "not a database at all, just some text of reasonable length....");
    engine::logging::Capture cap;
    StoreFile::OpenInDataPath(dir.path());
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "client.db.corrupt-1"));
  EXPECT_TRUE(std::filesystem::exists(dir / "client.db.corrupt-2"));
}

TEST(Store, UnopenablePathFallsBackToMemory) {
  TempDir dir;
  dir.Write("blocker", "a file where the folder should be");
  engine::logging::Capture cap;
  // "blocker" is a plain file, so no folder of that name can be made and client.db cannot be
  // created under it.
  auto db = StoreFile::Open(dir / "blocker" / "client.db");
  EXPECT_TRUE(db->InMemory());
  EXPECT_GE(cap.Errors(), 1u);
  ShareStore ss(db);
  EXPECT_TRUE(ss.SetIntegerForKey("n", 4));
  EXPECT_EQ(ss.GetIntegerForKey("n"), 4);
}
