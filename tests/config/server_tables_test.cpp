/*
 * Checks how server tables are read in their two forms: record files, a list whose first element
 * is the record, and named files, whose tables are found by name after the file has been read.
 * Small files written to a temporary package root cover the form errors, and JSON given in the
 * code covers the two typed config records. A second fixture loads the shipped assets and pins
 * their values and the relations between them. Log capture runs through the file, because a misfit
 * is expected to give an absent value together with an error line, not an exception.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "config/config_manager.h"
#include "config/global_config.h"
#include "config/server_tables.h"
#include "config/startup_tables.h"
#include "config_env.h"
#include "engine/log.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

// Holds the directory in a base class of its own. Bases are built in the order listed, so
// ServerFiles has to name this one before ConfigEnv, whose constructor needs the path; on teardown
// the directory goes last.
struct TempRoot {
  test_support::TempDir dir;
};

// A package root of its own, so each test writes exactly the server files it needs.
class ServerFiles : public TempRoot, public ConfigEnv {
 protected:
  ServerFiles() : ConfigEnv(dir.path().string()) {}

  // Takes the path below the server root without its extension: "rule/empty" ends up as
  // rule/empty.json there.
  void Write(const std::string& rel, const std::string& text) {
    const std::filesystem::path file = dir.path() / (std::string(kServerTableRoot) + rel + ".json");
    // An output stream does not create directories, so without this step the write would fail and
    // the file would seem missing.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the test reads it.
    std::ofstream(file) << text;
  }

  ConfigManager mgr;
};

TEST_F(ServerFiles, RecordFormGivesElementOne) {
  Write("item/ItemClass/7", R"([{"id": 7, "name": "回城石"}])");
  TablePtr record = GetServerRecord("item/ItemClass/7");
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, json::parse(R"({"id": 7, "name": "回城石"})"));
  // The loader caches the list itself; callers index it the same way.
  EXPECT_EQ(At1(mgr.GetServerConfig("item/ItemClass/7"), 1), record);
}

// Separates three cases that all give no record: a missing file stays silent, while an empty list
// and a bare object without the surrounding list are each logged.
TEST_F(ServerFiles, RecordFormMisfitsGiveNothing) {
  Write("rule/empty", "[]");
  Write("rule/record", R"({"id": 1})");
  // Starts before the first lookup, as the log line for a path appears only the first time.
  engine::logging::Capture cap;
  EXPECT_FALSE(GetServerRecord("rule/missing"));
  EXPECT_EQ(cap.Errors(), 0u);  // a missing file is no record, not a fault
  EXPECT_FALSE(GetServerRecord("rule/empty"));
  EXPECT_FALSE(GetServerRecord("rule/record"));
  EXPECT_EQ(cap.ErrorsContaining("rule/empty"), 1u);
  EXPECT_EQ(cap.ErrorsContaining("rule/record"), 1u);
  EXPECT_FALSE(GetServerRecord("rule/record"));  // logged once per path
  EXPECT_EQ(cap.ErrorsContaining("rule/record"), 1u);
}

TEST_F(ServerFiles, NamedFormIsFoundByItsExactNameOnly) {
  // Each key under "$define" names a table. The file name differs from the first key only in its
  // capital M, and the second key extends the first, so a loose match on case or prefix would show
  // up.
  Write("ActorEvent/MailInfoCfg", R"({"$define": {"mailInfoCfg": [{"id": 1}], "mailInfoCfgExtra": []}})");
  // The name becomes known by reading the file; the lookups below ask by name alone and give no
  // path.
  ASSERT_TRUE(TableFiles::Read(std::string(kServerTableRoot) + "ActorEvent/MailInfoCfg"));
  ASSERT_TRUE(GetServerTable("mailInfoCfg"));
  EXPECT_EQ((*GetServerTable("mailInfoCfg"))[0]["id"], 1);
  // Covers the file name, another case, a shortened name, a trailing space and the path.
  for (const char* other : {"MailInfoCfg", "mailinfocfg", "mailInfo", "mailInfoCfg ", "ActorEvent/MailInfoCfg"}) {
    EXPECT_FALSE(GetServerTable(other)) << other;
  }
  // A named-form file hands the loader nothing.
  EXPECT_FALSE(mgr.GetServerConfig("ActorEvent/MailInfoCfg"));
}

// A string, a list with a string in it and a real number each stand where whole numbers are
// wanted. Those three fields make the three errors, and the valid nBookQuestId between them is
// still read.
TEST(GlobalConfigRead, FieldsOfTheWrongFormStayAbsentWithALogLine) {
  engine::logging::Capture cap;
  GlobalConfig c = json::parse(R"({"saintEquipValidDay": "7", "nBookQuestId": 6001,
                                   "heroTauntTiar": [10, "x", 30], "notDelHonorWeekCombat": 3.5})")
                       .get<GlobalConfig>();
  EXPECT_FALSE(c.saintEquipValidDay);
  EXPECT_EQ(c.nBookQuestId, 6001);
  EXPECT_FALSE(c.notDelHonorWeekCombat);
  // One bad element drops the whole list. Keeping 10 and 30 would move 30 from position 3 to
  // position 2, and readers go by position.
  EXPECT_TRUE(c.heroTauntTiar.empty());
  EXPECT_EQ(cap.Errors(), 3u);

  // Filled by hand to test the accessor alone: positions count from one, so 1 gives 10 and 3 gives
  // 30, while 0, 4 and -1 give nothing.
  c.heroTauntTiar = {10, 20, 30};
  EXPECT_FALSE(c.HeroTauntTiar(0));
  EXPECT_EQ(c.HeroTauntTiar(1), 10);
  EXPECT_EQ(c.HeroTauntTiar(3), 30);
  EXPECT_FALSE(c.HeroTauntTiar(4));
  EXPECT_FALSE(c.HeroTauntTiar(-1));
}

TEST(GlobalLuaConfigRead, AMalformedRowIsSkippedAndTheRestKept) {
  engine::logging::Capture cap;
  GlobalLuaConfig c = json::parse(R"({
      "KillDropLucky": [{"dropRate": 5000, "dropValue": 1, "cond": [40, 250]},
                        {"dropRate": "many", "dropValue": 1, "cond": [30, 39]},
                        {"dropRate": 500, "dropValue": 1, "cond": [0]},
                        {"dropRate": 500, "dropValue": 1, "cond": [0, 1]}],
      "reloginFuben": {"skyTower": 4, "ride": "8",
                       "reloginProc": [{"checkGuild": false, "checkOwner": true}, {"checkGuild": 0}]},
      "ForbidUseItemBuffGroup": {"2102": [[103, 42]], "x": [[1, 2]]},
      "consumeAddLuckCoin": [5000]})")
                          .get<GlobalLuaConfig>();
  // The rows kept are the first and the fourth, in their order, so index 1 below is the row with
  // cond [0, 1].
  ASSERT_EQ(c.KillDropLucky.size(), 2u);
  EXPECT_EQ(c.KillDropLucky[0].dropRate, 5000);
  EXPECT_EQ(c.KillDropLucky[1].cond.to, 1);
  // Comparing the whole map shows both that "ride" was dropped for its string value and that
  // reloginProc, which sits in the same object, was not taken for an entry.
  EXPECT_EQ(c.reloginFuben, (std::map<std::string, int>{{"skyTower", 4}}));
  ASSERT_EQ(c.reloginProc.size(), 1u);
  EXPECT_EQ(c.ForbidUseItemBuffGroup.size(), 1u);
  EXPECT_FALSE(c.consumeAddLuckCoin);
  // The six are two KillDropLucky rows, "ride", the reloginProc row with checkGuild 0, the group
  // key "x", and consumeAddLuckCoin with one number instead of two.
  EXPECT_EQ(cap.Errors(), 6u);
}

class ShippedServerTables : public ConfigEnv {
 protected:
  ShippedServerTables() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
  ConfigManager mgr;  // the monster records
};

TEST_F(ShippedServerTables, GlobalConfigHoldsRealsUnderFNamesAndWholeNumbersElsewhere) {
  TablePtr t = GetServerTable("GlobalConfig");
  ASSERT_TRUE(t && t->is_object());
  for (const auto& [name, value] : t->items()) {
    // fSkillParamG counts as real, for its f is followed by a capital; a name that merely starts
    // with f does not. The length test comes first, before name[1] is looked at.
    const bool real = name.size() > 1 && name[0] == 'f' && std::isupper(static_cast<unsigned char>(name[1]));
    if (name == "heroTauntTiar") {  // the one list: whole numbers by position
      ASSERT_TRUE(value.is_array());
      for (const auto& v : value) EXPECT_TRUE(v.is_number_integer()) << v;
      continue;
    }
    // The JSON library keeps 1 and 1.0 apart by how they are written, so a real constant with a
    // whole value must be written with its decimal point to pass.
    EXPECT_TRUE(real ? value.is_number_float() : value.is_number_integer()) << name;
  }
  struct Case {
    const char* name;
    double value;
  };
  const Case cases[] = {{"BossCoinShopLogoutFreshCD", 3600},
                        {"bindCoinLimit", 2000000000},
                        {"commonServerEntrSceneId", 147},
                        {"fCriticalStrikesDamage", 1.5},
                        {"fWriteNameBagDropRate", 0.03},
                        {"fSkillParamG", 1},
                        {"fSkillParamH", 0},
                        {"heroTauntMonsterBuff", 15},
                        {"guildSeigeTaxMaxValue", 1000000000}};
  // Real also serves whole-number constants, such as 3600. Exact comparison works for 0.03 too,
  // since the same decimal gives the same double.
  for (const Case& c : cases) EXPECT_EQ(GlobalConfig::Real(c.name), c.value) << c.name;
  EXPECT_EQ(GlobalConfig::Int("changeActorNameItemId"), 2099);
  // A real constant is refused by Int, not cut down to 1, and the table's own name in lower case
  // is no constant.
  EXPECT_FALSE(GlobalConfig::Int("fCriticalStrikesDamage"));
  EXPECT_FALSE(GlobalConfig::Int("globalconfig"));

  // The four constants the features read, through the typed record.
  engine::logging::Capture cap;
  GlobalConfig c = GlobalConfig::Read();
  EXPECT_EQ(cap.Errors(), 0u);
  EXPECT_EQ(c.saintEquipValidDay, 8);
  EXPECT_EQ(c.notDelHonorWeekCombat, 10);
  EXPECT_EQ(c.nBookQuestId, 6001);
  // Ten steps of ten stars; position (step - 1) * 10 + star, rising with each star.
  ASSERT_EQ(c.heroTauntTiar.size(), 100u);
  EXPECT_FALSE(c.HeroTauntTiar(0));
  EXPECT_EQ(c.HeroTauntTiar(1), 10);
  EXPECT_EQ(c.HeroTauntTiar(100), 1000);
  EXPECT_FALSE(c.HeroTauntTiar(101));
  for (std::size_t i = 1; i < c.heroTauntTiar.size(); ++i) EXPECT_GT(c.heroTauntTiar[i], c.heroTauntTiar[i - 1]) << i;
}

TEST_F(ShippedServerTables, GlobalLuaConfigRules) {
  engine::logging::Capture cap;
  GlobalLuaConfig c = GlobalLuaConfig::Read();
  EXPECT_EQ(cap.Errors(), 0u);
  ASSERT_TRUE(c.consumeAddLuckCoin);
  EXPECT_EQ(c.consumeAddLuckCoin->spending, 5000);
  EXPECT_EQ(c.consumeAddLuckCoin->coins, 1);
  ASSERT_EQ(c.AchieveResetRange.size(), 1u);
  EXPECT_EQ(c.AchieveResetRange[0].from, 105);
  EXPECT_EQ(c.AchieveResetRange[0].to, 572);

  // Bands cover 0 to 250, highest first, without gap or overlap.
  ASSERT_EQ(c.KillDropLucky.size(), 6u);
  EXPECT_EQ(c.KillDropLucky.front().cond.to, 250);
  EXPECT_EQ(c.KillDropLucky.back().cond.from, 0);
  // Each band must end one below the start of the band before it: after a band from 40, the next
  // ends at 39. Together with the outer ends 250 and 0 this leaves no gap or overlap. The drop
  // rate must fall along with the bands.
  for (std::size_t i = 1; i < c.KillDropLucky.size(); ++i) {
    EXPECT_EQ(c.KillDropLucky[i].cond.to + 1, c.KillDropLucky[i - 1].cond.from) << i;
    EXPECT_LT(c.KillDropLucky[i].dropRate, c.KillDropLucky[i - 1].dropRate) << i;
  }

  ASSERT_EQ(c.reloginFuben.size(), 9u);
  EXPECT_EQ(c.reloginFuben.at("materialFuben"), 1);
  EXPECT_EQ(c.reloginFuben.at("godEquipBoss"), 9);
  ASSERT_EQ(c.reloginProc.size(), 9u);
  for (const auto& p : c.reloginProc) EXPECT_TRUE(!p.checkGuild && p.checkOwner);

  ASSERT_EQ(c.verifyCheckEquipLst.size(), 1u);
  const auto& awards = c.verifyCheckEquipLst[0].awards;
  ASSERT_EQ(awards.size(), 27u);
  for (const ServerAward& a : awards) {
    // Job and sex are encoded in the item id. For 142, (142 - 131) / 10 is 1, so job 1, and the
    // last digit 2 means sex 0 and one piece; 146 has the same job, sex -1 and two pieces.
    const int last = a.id % 10;
    EXPECT_EQ(a.job, (a.id - 131) / 10) << a.id;
    EXPECT_EQ(a.sex, last == 2 ? 0 : last == 3 ? 1 : -1) << a.id;
    EXPECT_EQ(a.count, last == 6 || last == 7 ? 2 : 1) << a.id;
  }
  // The monsters whose position can be checked: 100 distinct ids of the monster table.
  ASSERT_EQ(c.CanCheckPositionMonsters.size(), 100u);
  // A set drops repeats, so an equal size proves that no id is listed twice.
  EXPECT_EQ(std::set<int>(c.CanCheckPositionMonsters.begin(), c.CanCheckPositionMonsters.end()).size(), 100u);
  for (int id : c.CanCheckPositionMonsters) {
    EXPECT_TRUE(id >= 246 && id <= 1044) << id;
    EXPECT_TRUE(GetServerRecord("monster/MonsterClass/" + std::to_string(id))) << id;
  }
  ASSERT_EQ(c.verifyCheckSceneLst.size(), 1u);
  EXPECT_EQ(c.verifyCheckSceneLst[0], (std::array<int, 5>{262, 106, 76, 5, 5}));
  // at() throws when the group is missing, which fails the test, whereas operator[] would quietly
  // add an empty one.
  EXPECT_EQ(c.ForbidUseItemBuffGroup.at(2103), (std::vector<std::pair<int, int>>{{103, 42}}));
}

}  // namespace
