/*
 * Checks the language texts that readers look up by area and key, first on small tables set by
 * hand and then on the shipped assets. For the shipped checks a fixture loads the startup tables
 * once per test, and Lang::Get and Lang::Area then read what that load left behind. Some tests pin
 * exact texts and sizes, while others start from another shipped table (skills, activities, NPCs,
 * bosses) and demand a matching text. The tables are shared by the whole process, so the hand-set
 * case clears them before and after itself. Throughout, an absent text and an empty text are
 * different results, and the form of each check decides which of them fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/config_manager.h"
#include "config/lang.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/startup_tables.h"
#include "config/table_file.h"
#include "config_env.h"
#include "engine/log.h"

namespace {

using nlohmann::json;

// Runs without a fixture: the two areas are put in place directly under their "Lang." names, one
// as an object and one as a list, to cover both shapes an area can have.
TEST(LangLookup, ByKeyAndByPosition) {
  TableFiles::Clear();
  NamedTables::Set("Lang.Skill", std::make_shared<const json>(
                                     json::parse(R"({"s10Name": "", "s4Name": "烈火", "s4Count": 3, "7": "七"})")));
  // Keys into a list are positions counted from one, so "1" is the first element, "3" the last,
  // and "0" and "4" fall outside. The empty second element must still come back as a text.
  NamedTables::Set("Lang.MailTitle", std::make_shared<const json>(json::parse(R"(["一", "", "三"])")));
  struct Case {
    const char* area;
    const char* key;
    // nullopt stands for "no such text", which a plain string could not tell apart from an entry
    // that is present but empty.
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {"Skill", "s4Name", "烈火"},
      {"Skill", "s10Name", ""},  // an empty text is a text
      {"Skill", "s5Name", std::nullopt},
      {"Skill", "s4count", std::nullopt},  // keys are case-sensitive
      {"Skill", "s4Count", std::nullopt},  // not a text
      {"MailTitle", "1", "一"},
      {"MailTitle", "2", ""},
      {"MailTitle", "3", "三"},
      {"MailTitle", "0", std::nullopt},
      {"MailTitle", "4", std::nullopt},
      {"MailTitle", "01x", std::nullopt},
      {"skill", "s4Name", std::nullopt},  // areas by their exact name
      {"Lang.Skill", "s4Name", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Lang::Get(c.area, c.key), c.want) << c.area << "." << c.key;
  // A number works on both shapes: 3 picks the third element of the list, while 7 on the Skill
  // object finds the entry whose key is "7".
  EXPECT_EQ(Lang::Get("MailTitle", 3), "三");
  EXPECT_EQ(Lang::Get("MailTitle", -1), std::nullopt);
  EXPECT_EQ(Lang::Get("Skill", 7), "七");
  TableFiles::Clear();
}

class ShippedLang : public ConfigEnv {
 protected:
  // The base receives the asset root first and mgr is built next, so both are ready when the body
  // loads the tables.
  ShippedLang() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
  ConfigManager mgr;  // the monster records
};

TEST_F(ShippedLang, AreasAndKeysNamedByTheirReaders) {
  // The pointer is asserted before use, since a missing area would otherwise be dereferenced by
  // the size check.
  TablePtr titles = Lang::Area("MailTitle");
  ASSERT_TRUE(titles && titles->is_array());
  EXPECT_EQ(titles->size(), 28u);
  // 28 repeats 17, and both are written; 12 to 14 hold placeholder titles, not empty ones.
  ASSERT_TRUE(Lang::Get("MailTitle", 17));
  // An absent text also differs from "", so this line proves something only because the assertion
  // before it has shown that title 17 exists.
  EXPECT_NE(Lang::Get("MailTitle", 17), "");
  EXPECT_EQ(Lang::Get("MailTitle", 28), Lang::Get("MailTitle", 17));
  // value_or("") turns an absent title into an empty one, so one comparison catches both.
  for (int n = 12; n <= 14; ++n) EXPECT_NE(Lang::Get("MailTitle", n).value_or(""), "") << n;
  EXPECT_FALSE(Lang::Get("MailTitle", 29));

  ASSERT_TRUE(Lang::Area("NewZoneActivity"));
  EXPECT_EQ(Lang::Area("NewZoneActivity")->size(), 56u);
  // Builds btn200002 to btn800002. Comparing with "" directly demands that the key exists and is
  // empty; a missing key would fail here.
  for (int n = 2; n <= 8; ++n) {
    EXPECT_EQ(Lang::Get("NewZoneActivity", "btn" + std::to_string(n) + "00002"), "") << n;
  }
  EXPECT_EQ(Lang::Get("Skill", "s10Name"), "");
  EXPECT_TRUE(Lang::Get("SceneName", "s00004"));
  EXPECT_TRUE(Lang::Get("SceneName", "a00055"));
  EXPECT_TRUE(Lang::Get("MapTips", "m00017"));
  EXPECT_FALSE(Lang::Get("MapTips", "m00018"));
  for (const char* key : {"name0001", "time0001", "rule0001", "talk0001", "desc0001"}) {
    EXPECT_TRUE(Lang::Get("dayactivity", key)) << key;
  }
  for (const char* key : {"RareBook009", "RareBook010", "RareBook012"})
    EXPECT_TRUE(Lang::Get("ScriptTips", key)) << key;
  EXPECT_FALSE(Lang::Area("Dayactivity"));  // the file name is not the area's name
}

// Every key the server's texts are known by holds a text; only the second button of events 2-8
// is empty on purpose.
TEST_F(ShippedLang, EveryListedKeyHoldsAText) {
  struct Key {
    std::string area;
    std::string key;
  };
  std::vector<Key> keys;
  // Pads a number with zeros to a fixed width: num("m", 7, 5) gives "m00007" and num("a", 55, 5)
  // gives "a00055". The number must not have more digits than width, because the subtraction is
  // unsigned.
  const auto num = [](const char* prefix, int n, int width) {
    std::string digits = std::to_string(n);
    return prefix + std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits;
  };
  // MailTitle is a list, so its keys are plain positions without padding.
  for (int n = 1; n <= 28; ++n) keys.push_back({"MailTitle", std::to_string(n)});
  for (int n = 1; n <= 17; ++n) keys.push_back({"MapTips", num("m", n, 5)});
  for (int n = 0; n <= 55; ++n) keys.push_back({"SceneName", num("a", n, 5)});
  keys.push_back({"SceneName", "s00004"});
  // The prefixes already hold four zeros, so event 3 gives "name00003", "awardStart00003" and
  // "endTime00003".
  for (int n = 1; n <= 8; ++n) {
    const std::string e = std::to_string(n);
    for (const char* prefix : {"name0000", "awardStart0000", "endTime0000"})
      keys.push_back({"NewZoneActivity", prefix + e});
    for (const char* suffix : {"00001", "00002"}) {
      // Event 1 contributes btn100001 and btn100002, event 2 only btn200001. The rule keys are
      // wanted with both suffixes for all eight events.
      if (n == 1 || std::string(suffix) == "00001") keys.push_back({"NewZoneActivity", "btn" + e + suffix});
      keys.push_back({"NewZoneActivity", "rule" + e + suffix});
    }
  }
  // The two key families differ in width: suitName001 to suitName015, but swingSuitName01 to
  // swingSuitName05.
  for (int n = 1; n <= 15; ++n) keys.push_back({"EquipSuit", num("suitName", n, 3)});
  for (int n = 1; n <= 5; ++n) keys.push_back({"EquipSuit", num("swingSuitName", n, 2)});
  for (const char* tier : {"tier120", "tier1031", "tier1131", "tier1231", "tier1233"})
    keys.push_back({"EquipSuit", tier});
  for (const char* npc : {"n00045", "n00078", "n00099"}) keys.push_back({"EntityName", npc});
  // Missing and empty texts fail alike here, and the message names the area and key, as the loop
  // itself would not tell which entry failed.
  for (const Key& k : keys) EXPECT_NE(Lang::Get(k.area, k.key).value_or(""), "") << k.area << "." << k.key;
}

TEST_F(ShippedLang, TextsHaveTheFormsTheirReadersExpect) {
  for (int n = 1; n <= 8; ++n) {
    const std::string e = std::to_string(n);
    // Event 3 must read "开服第3天23:00", the same string for the start of its awards and for its end.
    const std::string day = "开服第" + e + "天23:00";
    EXPECT_EQ(Lang::Get("NewZoneActivity", "awardStart0000" + e), day);
    EXPECT_EQ(Lang::Get("NewZoneActivity", "endTime0000" + e), day);
  }
  EXPECT_EQ(Lang::Get("MapTips", "m00001"), "(1-17级)");
  for (int n = 1; n <= 17; ++n) {
    // Keeps the numeric part five digits wide: 9 becomes m00009 and 10 becomes m00010.
    const std::string key = (n < 10 ? "m0000" : "m000") + std::to_string(n);
    const std::string tip = Lang::Get("MapTips", key).value_or("");
    SCOPED_TRACE(key + " " + tip);
    EXPECT_EQ(tip.front(), '(');
    EXPECT_EQ(tip.back(), ')');
    // Tips 1 to 12 must speak of "级" and tips 13 to 17 of "转". The search is for a substring
    // because each of these characters takes several bytes.
    EXPECT_NE(tip.find(n <= 12 ? "级" : "转"), std::string::npos);
  }
  // Each tier name ends with the two positions it covers.
  for (const char* tier : {"tier120", "tier1031", "tier1131", "tier1231", "tier1233"}) {
    const std::string name = Lang::Get("EquipSuit", tier).value_or("");
    EXPECT_EQ(name.back(), ')') << tier;
    EXPECT_NE(name.find("、"), std::string::npos) << tier;
  }
  // These texts are templates: at least one of the markers $1$ and $2$ has to be present, and
  // either alone is enough.
  for (const char* key : {"magicskill1", "magicskill2", "magicskill3"}) {
    const std::string text = Lang::Get("Skill", key).value_or("");
    EXPECT_TRUE(text.find("$1$") != std::string::npos || text.find("$2$") != std::string::npos) << key;
  }
}

// Boss tables name their bosses by bossId and monsterId fields; the common boss table also by
// the keys whose entry names no other monster.
void CollectBossIds(const json& j, std::set<int>& ids) {
  // Walks the whole document at any depth and adds to the caller's set without clearing it, so one
  // set can gather several files and repeated ids merge. Scalars match neither branch and end the
  // recursion.
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      // The integer test comes before get<int>(), so a field of that name holding a list or a
      // string adds no id itself; the recursion below still looks inside it.
      if ((key == "bossId" || key == "monsterId") && value.is_number_integer()) ids.insert(value.get<int>());
      CollectBossIds(value, ids);
    }
  } else if (j.is_array()) {
    for (const json& e : j) CollectBossIds(e, ids);
  }
}

// Gathers the ids from the JSON files under the boss directory, subdirectories included. The
// result is ordered and free of duplicates.
std::set<int> ShippedBossIds() {
  std::set<int> ids;
  const std::filesystem::path dir = std::filesystem::path(CLIENT_ASSETS_DIR) / "scripts/config/server/config/boss";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // With exceptions switched off, a file that does not parse gives a discarded value, which is
    // neither object nor array and so yields no ids in the walk below.
    const json doc = json::parse(in, nullptr, false);
    CollectBossIds(doc, ids);
    if (entry.path().stem() == "MobBossCommonConfig") {
      // In this table the row key can itself be the boss id: a row "12" without monsterId adds 12,
      // while a row with one was already covered by the walk. Keys of such rows must be numeric
      // for std::stoi.
      for (const auto& [key, row] : doc["$define"]["MobBossCommonConfig"].items())
        if (!row.contains("monsterId")) ids.insert(std::stoi(key));
    }
  }
  return ids;
}

// A boss passes when some room text starts with its monster's name and ends with its level, so the
// texts of the scene area must follow changes in the monster records.
TEST_F(ShippedLang, EveryBossOfTheBossTablesHasARoomWithItsLevel) {
  TablePtr scenes = Lang::Area("SceneName");
  ASSERT_TRUE(scenes && scenes->is_object());
  std::vector<std::string> rooms;
  // Only the a-keys are taken as rooms; entries such as s00004 live in the same area but are left
  // out.
  for (const auto& [key, text] : scenes->items())
    if (key[0] == 'a' && text.is_string()) rooms.push_back(text.get<std::string>());
  const std::set<int> bosses = ShippedBossIds();
  // Guards against an empty or nearly empty id set, with which the loop below would pass without
  // checking much.
  ASSERT_GE(bosses.size(), 10u);
  for (int id : bosses) {
    TablePtr monster = GetServerRecord("monster/MonsterClass/" + std::to_string(id));
    ASSERT_TRUE(monster) << "boss " << id << " has no monster record";
    // Digits at the end of the monster's name are cut off next, so a name like "X12" is sought as
    // "X". The cast to unsigned char matters there, as bytes of Chinese text can be negative
    // chars, which std::isdigit does not accept.
    std::string name = FieldText(*monster, "name").value_or("");
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
    // Level 80 gives "(LV.80)". A record without a level gives "(LV.-1)", which keeps the mismatch
    // visible in the failure message.
    const std::string level = "(LV." + std::to_string(FieldInt<int>(*monster, "level").value_or(-1)) + ")";
    const bool found = std::any_of(rooms.begin(), rooms.end(), [&](const std::string& room) {
      // rfind at position 0 is a prefix test. The length is compared before the suffix test so
      // that the subtraction cannot wrap around for a room text shorter than the level.
      return room.rfind(name, 0) == 0 && room.size() >= level.size() &&
             room.compare(room.size() - level.size(), level.size(), level) == 0;
    });
    EXPECT_TRUE(found) << "boss " << id << " " << name << level;
  }
  // Every room after the ten area kinds names its boss level.
  for (int n = 10; n <= 55; ++n) {
    const std::string key = "a000" + std::to_string(n);
    EXPECT_NE(Lang::Get("SceneName", key).value_or("").find("(LV."), std::string::npos) << key;
  }
}

TEST_F(ShippedLang, SkillsActivitiesAndNpcsOfTheShippedTablesHaveTheirTexts) {
  TablePtr skills = NamedTables::Get("ClientSkillCfg");
  ASSERT_TRUE(skills && (*skills)["skills"].is_array());
  for (const json& skill : (*skills)["skills"]) {
    // Skill 4 leads to the keys s4Name and s4Desc, and its level 2 to s4L2Desc. The name must
    // equal the one in the skill table, while descriptions need only be non-empty.
    const std::string s = "s" + std::to_string(skill["id"].get<int>());
    EXPECT_EQ(Lang::Get("Skill", s + "Name"), skill["name"].get<std::string>()) << s;
    EXPECT_NE(Lang::Get("Skill", s + "Desc").value_or(""), "") << s;
    for (const json& level : skill["levels"]) {
      const std::string key = s + "L" + std::to_string(level["level"].get<int>()) + "Desc";
      EXPECT_NE(Lang::Get("Skill", key).value_or(""), "") << key;
    }
  }

  // The rules of the calendar's scheduled activities, each in the angle-bracket markup.
  TablePtr calendar = NamedTables::Get("ActivityGuideCfg");
  TablePtr rules = Lang::Area("Activity");
  ASSERT_TRUE(calendar && calendar->is_array() && rules && rules->is_object());
  // Counts the activities that were really compared, so that a calendar without openTimes fails at
  // the end instead of passing unchecked.
  int scheduled = 0;
  for (const json& group : *calendar) {
    for (const json& act : group["activities"]) {
      if (!act.contains("openTimes")) continue;
      ++scheduled;
      const std::string title = "【" + act["name"].get<std::string>() + "】";
      // The Activity keys are not derived from the calendar, so the rule is found by content: a
      // text that opens with the colour markup and holds the activity's name in 【】.
      const bool found = std::any_of(rules->begin(), rules->end(), [&](const json& text) {
        return text.is_string() && text.get<std::string>().rfind("<(c0x", 0) == 0 &&
               text.get<std::string>().find(title) != std::string::npos;
      });
      EXPECT_TRUE(found) << act["name"];
    }
  }
  EXPECT_GE(scheduled, 9);
  for (const auto& [key, text] : rules->items()) {
    const std::string t = text.get<std::string>();
    // Compares only the number of opening and closing brackets, not their nesting; one left open
    // or one too many makes the counts differ.
    EXPECT_EQ(std::count(t.begin(), t.end(), '<'), std::count(t.begin(), t.end(), '>')) << key;
    EXPECT_EQ(t.find('\n'), std::string::npos) << key;  // lines part with a backslash here
  }

  // NPC names by NPC id.
  std::ifstream in(std::filesystem::path(CLIENT_ASSETS_DIR) / "scripts/config/auto_new/npc_auto.json");
  // A missing or broken file gives a discarded value instead of an exception, and contains() is
  // then false, so the assertion below stops the test.
  const json npc_table = json::parse(in, nullptr, false);
  ASSERT_TRUE(npc_table.contains("npc_list"));
  for (const json& npc : npc_table["npc_list"]) {
    const int id = npc["id"].get<int>();
    // Id 45 becomes "n00045". The width is a minimum, so longer ids are not cut, and 16 bytes hold
    // the prefix, any 32-bit int and the terminator.
    char key[16];
    std::snprintf(key, sizeof key, "n%05d", id);
    EXPECT_EQ(Lang::Get("EntityName", key), npc["show_name"].get<std::string>()) << key;
  }
}

TEST_F(ShippedLang, ReadingALanguageFileAgainLeavesOneAreaWithTheSameContent) {
  const std::string file = std::string(kLanguageRoot) + "NewZoneActivity";
  // Kept across the second read, so that the old content is still there to compare with.
  TablePtr before = Lang::Area("NewZoneActivity");
  ASSERT_TRUE(before);
  // The file has to be forgotten first, so that the Read below takes it up again instead of
  // meeting it as already read.
  TableFiles::Forget(file);
  // Capturing starts only here, so the error count covers the second read and not the fixture's
  // load.
  engine::logging::Capture cap;
  ASSERT_TRUE(TableFiles::Read(file));
  EXPECT_EQ(cap.Errors(), 0u);
  TablePtr after = Lang::Area("NewZoneActivity");
  ASSERT_TRUE(after);
  // Compares the contents and not the pointers, as a second read may well build a new table.
  EXPECT_EQ(*after, *before);
}

}  // namespace
