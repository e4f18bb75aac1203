// The shipped item, equipment and guide tables as the start-up list loads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/named_tables.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/equip/all_eq_cfg.h"
#include "support/in_game_test.h"

namespace {

// A table that is not found counts as 0 rows, so a row-count check fails with the table's name
// instead of reading through null.
std::size_t SizeOf(std::string_view name) {
  TablePtr t = NamedTables::Get(name);
  return t ? t->size() : 0;
}

// Hands back a reference into the table, not a copy, so the result may be used only while that
// table stays loaded. A table that is not found gives one shared null value, whose size() is 0;
// the size checks below stop a test before it indexes into such a value.
const nlohmann::json& Named(std::string_view name) {
  static const nlohmann::json kNull;
  TablePtr t = NamedTables::Get(name);
  return t ? *t : kNull;
}

}  // namespace

// The start-up is watched from its first line: a shipped table that does not read cleanly says so
// in a warning or an error.
class ItemTablesTest : public InGameTest {
 protected:
  void SetUp() override {
    // The capture has to exist before the base SetUp runs, because one made afterwards would miss
    // whatever the start-up logs.
    start_up_ = std::make_unique<engine::logging::Capture>(engine::logging::Level::Warn);
    InGameTest::SetUp();
  }
  // A member rather than a local of SetUp, so that the capture is still there when the test body
  // reads its lines.
  std::unique_ptr<engine::logging::Capture> start_up_;
};

TEST_F(ItemTablesTest, TheStartUpLogsNoWarningOrError) {
  std::string lines;
  // The texts are joined so that a failure prints what was logged, not just that something was.
  for (const auto& l : start_up_->Lines()) lines += l.text + "\n";
  EXPECT_TRUE(start_up_->Lines().empty()) << lines;
}

TEST_F(ItemTablesTest, EveryTableHoldsItsRows) {
  // The counts are exact: adding or removing a row in one of these tables means changing its
  // number here too.
  const struct {
    const char* name;
    std::size_t rows;
  } tables[] = {
      {"ClientItemTitleCfg", 286},  {"ClientItemFlyCfgById", 3},
      {"ClientItemTitlePicCfg", 7}, {"ClientItemAutoUseTimeCfg", 2},
      {"ItemShowFilter", 83},       {"SpecialItem_Cfg", 1},
      {"ClientHonorStepStar", 33},  {"ClientWingZhuiLing", 16},
      {"ConsignFilterCfg", 4},      {"ClientComposeShowCfg", 8},
      {"ClientEquipCoupond", 4},    {"ClientEquipDecompose", 4},
      {"LingQiPower", 12},          {"JunWangAttCfg", 2},
      {"ClientWardrobeOpenDay", 3}, {"EquipData_SuitLevel", 6},
      {"EquipData_SuitNum", 3},     {"EqPosToMinEqpIdMap", 8},
  };
  for (const auto& t : tables) EXPECT_EQ(SizeOf(t.name), t.rows) << t.name;
  EXPECT_EQ(AllEqCfg::Get().eqPos.size(), 101u);
  EXPECT_EQ(Named("ResourcecardGuide")["LevelGuide"].size(), 15u);
  // This table is an object keyed by the id as a string, so the lookup needs "2030" and not the
  // number 2030.
  EXPECT_EQ(Named("ClientItemTitleCfg")["2030"], "1万钻");
  EXPECT_EQ(Named("ClientItemTitleCfg")["3895"], "5000元");
  EXPECT_EQ(Named("TimeOpenViewCfg")["minute"], 32);
}

TEST_F(ItemTablesTest, EveryVirtualItemLoads) {
  const std::filesystem::path dir = std::filesystem::path(CLIENT_ASSETS_DIR) / "scripts/config/client/virtualitem";
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // The file name without its extension is the item id, so 10047 comes from a file whose stem is
    // "10047". std::stoi throws on a stem that does not start with a number, which would end the
    // test.
    const int id = std::stoi(entry.path().stem().string());
    ItemConfigPtr cfg = ItemData::Instance->GetItemConfig(id);
    // Has to be an ASSERT, since the checks after it read through cfg.
    ASSERT_NE(cfg, nullptr) << id;
    EXPECT_EQ(cfg->type, ItemType::itVirtualItem) << id;
    EXPECT_EQ(cfg->color, 65280u) << id;
    EXPECT_EQ(cfg->iconeffect, id == 10010 ? 66 : 0) << id;
    ++loaded;
  }
  // Without this count, an empty or shortened directory would pass, as the loop would simply check
  // fewer items.
  EXPECT_EQ(loaded, 50);
  EXPECT_EQ(ItemData::Instance->GetItemConfig(10047)->icon, 2508);
  EXPECT_EQ(ItemData::Instance->GetItemConfig(10067)->icon, 3001);
}

TEST_F(ItemTablesTest, TheHonourLadder) {
  const nlohmann::json& ladder = Named("ClientHonorStepStar");
  ASSERT_EQ(ladder.size(), 33u);
  // Gives the position of the row for a step and star, or ladder.size(), here 33, when no row
  // matches.
  auto find = [&](int step, int star) -> std::size_t {
    for (std::size_t i = 0; i < ladder.size(); ++i)
      if (ladder[i]["type1"] == step && ladder[i]["type2"] == star) return i;
    return ladder.size();
  };
  const std::size_t at = find(5, 3);
  EXPECT_EQ(ladder[at]["idx"], 23);
  // The row right after step 5, star 3 already belongs to step 6: the next rung is found by
  // position, so the order of the rows matters.
  EXPECT_EQ(ladder[at + 1]["type1"], 6);
  EXPECT_EQ(ladder[at + 1]["value"], 10);
  EXPECT_EQ(find(6, 10), 32u);
  EXPECT_EQ(ladder[32]["value"], 1);
}

TEST_F(ItemTablesTest, HolyTiersOpenOnDayTwentyWithTheMergeDayOnTheirFirstGroup) {
  auto check = [](const nlohmann::json& tier) {
    EXPECT_EQ(tier["openday"], 20) << tier["index"];
    EXPECT_EQ(tier["combineDay"], 1) << tier["index"];
    // In a lambda, ASSERT leaves just this call, so a tier with the wrong number of groups does
    // not keep the other tiers from being checked.
    ASSERT_EQ(tier["equips"].size(), 10u);
    for (std::size_t g = 0; g < 10; ++g) EXPECT_EQ(tier["equips"][g]["combineDay"], g == 0 ? 1 : 0) << g;
  };
  check(Named("ClientEquipCoupond")[3]);
  check(Named("ClientEquipDecompose")[2]);
  check(Named("ClientEquipDecompose")[3]);
  EXPECT_EQ(Named("ClientEquipCoupond")[2]["equips"][0]["name"][1], "龙·圣魔");
  EXPECT_EQ(Named("ClientEquipDecompose")[0]["equips"][7]["name"], "16转天级神装");
  // The contrast to the tiers above: the first tier carries no merge day.
  EXPECT_EQ(Named("ClientEquipCoupond")[0]["combineDay"], 0);
}

TEST_F(ItemTablesTest, RuneTypesFollowIdFourHundredFourAndEndAtSeventeen) {
  // No rune type is known for ids up to 404; every id after it names a type, the last one 17.
  const nlohmann::json& runes = Named("ClientRuneTypeVyItemIdConfig");
  ASSERT_TRUE(runes.is_array());
  // Makes sure that the loop below has at least one row to check and that back() has something to
  // return.
  ASSERT_GT(runes.size(), 404u);
  for (int id : {1, 200, 404}) EXPECT_TRUE(!At1(runes, id) || At1(runes, id)->is_null()) << id;
  // Positions count from 0 and ids from 1, so position 404 is id 405; the failure message adds 1
  // to print the id.
  for (std::size_t at = 404; at < runes.size(); ++at) {
    EXPECT_TRUE(runes[at].is_number_integer() && runes[at] >= 1 && runes[at] <= 17) << at + 1;
  }
  EXPECT_EQ(runes.back(), 17);
  // The one way to rune materials leads to the abyss trial tab, with its own name and tip.
  const nlohmann::json& ways = Named("ClientRuneResouresCfg")["way"];
  ASSERT_EQ(ways.size(), 1u);
  EXPECT_EQ(ways[0]["icon"], "28");
  EXPECT_EQ(ways[0]["fun"], nlohmann::json::array({"DalityTaskFuben", 2}));
  // The wording is left free; the two texts just have to be there and not be empty.
  for (const char* text : {"name", "title"}) {
    EXPECT_TRUE(ways[0][text].is_string() && !ways[0][text].get<std::string>().empty()) << text;
  }
}
