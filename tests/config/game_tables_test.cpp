/*
 * Checks the shipped game tables in two steps: which file defines which named tables, then the
 * numeric and textual rules inside them. Every ShippedGameTables test reloads the whole start-up
 * list in SetUp and reads the registry through T or through typed readers such as UserDepotCfg and
 * EquipSmithCfg. SmithFixture skips that load and plants small broken tables, to show how the
 * readers behave on bad data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "config/equip_smith_cfg.h"
#include "config/lang.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/startup_tables.h"
#include "config/table_file.h"
#include "config/user_depot_cfg.h"
#include "config_env.h"
#include "engine/log.h"
#include "runtime/format_text.h"

namespace {

using nlohmann::json;

// Both roots must stay above kFiles: objects at namespace scope are initialised from top to bottom
// within one source file, and kFiles joins these strings while it is being built.
const std::string kGuide = "scripts/config/client/guide/";
const std::string kServer = "scripts/config/server/config/";

// One start-up file and the table names it must define. The names form a set, so their order in
// the file does not matter, but a missing or an extra name fails the comparison.
struct FileNames {
  std::string path;
  std::set<std::string> names;
};

// Every start-up file of the channel, chat, boss, cross-server, VIP and guide tables and of the
// named-form server tables, with exactly the tables it defines.
const std::vector<FileNames> kFiles = {
    {kGuide + "client_server_list_sort", {"ClientServerListSortCfg"}},
    {kGuide + "client_attention_gift_cfg", {"ClientAttentionGiftCfg"}},
    {kGuide + "client_extreme_vip_cfg",
     {"ClientExtremeVipCfg", "ClientHideExtremeVipCfg", "ClientExtremeVipKefuCfg", "ClientQQServiceCfg",
      "ClientQQServiceServerIdQrCodeCfg"}},
    {kGuide + "client_feedback_cfg", {"ClientFeedbackCfg", "ClientHideFeedbackCfg"}},
    {kGuide + "client_qr_code_cfg", {"ClientQRCodeCfg"}},
    {kGuide + "client_wechat_follow_cfg", {"ClientWechatFollowCfg"}},
    {kGuide + "client_chat_limit_cfg",
     {"ClientChatTimeLimitCfg", "ClientChatLimitCfg", "ClientTextLimitCfg", "ClientPrivateChatChangeLimitCfg",
      "ClientRequestFriendAddLimitCfg", "ClientSendGuildGonggaoLimitCfg", "ClientPrivateChatLimitSpids"}},
    {kGuide + "client_boss_cfg", {"ClientBossLevelCfg", "ClientBossCommon"}},
    {kGuide + "client_boss_state_cfg", {"ClientBossBuffStateCfg"}},
    {kGuide + "client_kill_boss_record_cfg", {"ClientKillBossRecordImgId", "ClientKillBossRecordTaskOpen"}},
    {kGuide + "client_cross_server_zonghengdalu_boss_cfg",
     {"CrossServerZongHengDaLuBossCfg", "CrossServerZongHengDaLuBossRefreshAwardsCfg"}},
    {kGuide + "client_cross_server_hide_funcs_cfg", {"CrossSerHideViewName", "AuditViewName"}},
    {kGuide + "client_cross_activity_cfg", {"ClientCrossActivities"}},
    {kGuide + "client_cross_server_3v3_cfg", {"CrossService3v3MapTaPos"}},
    {kGuide + "client_crossservice_escort_map_cfg", {"ClientCrossserviceEscortMap"}},
    {kGuide + "client_chiji_equip_cfg", {"ClientChJiEquipCfg"}},
    {kGuide + "client_vip_limit_cfg", {"ClientVipLimitCfg"}},
    {kGuide + "client_super_vip_cfg", {"ClientSuperVipCfg"}},
    {kGuide + "client_svip_attr_cfg", {"ClientSvipAttrCfg"}},
    {kGuide + "client_jump_unlimited_privcard", {"ClientJumpUnlimitedPrivcardCfg"}},
    {kGuide + "client_rechargeshow_cfg",
     {"GameRechargeShowAndroidDefault", "GameRechargeShowIosDefault", "GameRechargeShowIosAudit",
      "GameRechargeShowCfg"}},
    {kGuide + "ClientSevenTargetSystem_cfg", {"ClientSevenTargetSystem"}},
    {kGuide + "NewHeroSkillConfig", {"NewHeroSkillConfig"}},
    {kGuide + "client_explore_map_cfg", {"ClientExploreMapCfg"}},
    {kGuide + "client_scene_desc_cfg", {"ClientShowDescScene"}},
    {kServer + "ActorEvent/AcceptQuestCfg", {"AcceptQuestCfg"}},
    {kServer + "ActorEvent/ExChangeCircle", {"ExChangeCircle"}},
    {kServer + "ActorEvent/ItemConvertExpCfg", {"ItemConvertExpCfg"}},
    {kServer + "ActorEvent/MailInfoCfg", {"mailInfoCfg"}},
    {kServer + "ActorEvent/PetEventCfg", {"PetCofig"}},
    {kServer + "ActorEvent/SbkAwardConfig", {"SbkAward"}},
    {kServer + "ActorEvent/TreasureIntegralCfg", {"TreasureIntegral"}},
    {kServer + "ActorEvent/UserDepotCfg", {"UserDepotCfg"}},
    {kServer + "equip/EquipSmithConfig", {"EquipNonsuchAttrSmithCfg", "EquipSpecialAttrSmithCfg"}},
    {kServer + "activity/StdActivityCfg", {"StdActivityCfg"}},
    {kServer + "activity/VocationRevertConfig", {"VocationRevertConfig"}},
    {kServer + "pet/PetActiveCfg", {"PetActiveCfg"}},
    {kServer + "vip/VipPrivilegesCfg", {"VipPrivilegesCfg", "PrivilegeDescFormat"}},
    {kServer + "NpcMiscCfg/ChuanSongYuanCfg", {"ChuanSongYuanCfg"}},
    {kServer + "NpcMiscCfg/NpcRecoverHPConfig", {"NpcRecoverHPConfig"}},
    {kServer + "RareBook/RareBookConfig", {"RareBookConfig"}},
    {kServer + "RareBook/SkillExtendConfig", {"SkillExtendConfig"}},
    {kGuide + "client_setting_cfg",
     {"ClientSettingPickUpEqCfg", "ClientSettingRecycleEqCfg", "ClientSettingSiXiangRecycleEqCfg",
      "ClientSettingPickUpCfg", "ClientSettingCheckEquipType"}},
    {kServer + "item/BagConfig", {"BagConfig"}},
    {kServer + "item/NPCStore", {"NPCStore"}},
    {kServer + "item/ItemWayTipsConfig", {"ItemWayTipsConfig"}},
    {kServer + "item/EquipRecoveryCfg", {"EquipRecoveryCfg"}},
    {kServer + "item/CommonEquipRecycleConfig", {"CommonEquipRecycleConfig"}},
    {kServer + "item/CommonSceneConfig", {"CommonSceneConfig"}},
    {kGuide + "client_map_labels_cfg", {"MapLabels"}},
    {kGuide + "unlimited_privcard_cfg", {"UnlimitedPrivCardConfig"}},
    {kServer + "equip/DiamondConfig", {"DiamondConfig"}},
    {kServer + "equip/EquipQuenchCfg", {"EquipQuenchCfg"}},
    {kServer + "equip/CommonEquipUnLockConfig", {"CommonEquipUnLockConfig"}},
    {kGuide + "client_openserver_athletic_rank_jump_cfg", {"ClientOpenSeverAthleticRankJumpCfg"}},
    {kServer + "meritorious/MeritoriousCfg", {"MeritoriousCfg"}},
    {kServer + "vip/VipConfig", {"VipConfig"}},
    {kServer + "vip/VipConcCfg", {"VipConcCfg"}},
    {kServer + "item/EquipRecyclePointCfg", {"EquipRecyclePointCfg"}},
    {kServer + "equip/EquipClearConfig",
     {"EquipClearColorCfg", "HorcruxNonsuchAttrSmithCfg", "HorcruxEquipClearColorCfg", "HorcruxSpecialAttrSmithCfg",
      "EquipElementAttrSmithCfg"}},
    {kServer + "equip/EquipStarConfig", {"EquipStarCfg", "EquipStar2Cfg"}},
    {kServer + "hallows/HallowsConfig", {"HallowsConfig"}},
    {kServer + "arena/ArenaConfig", {"ArenaConfig"}},
    {kServer + "activity/WarOrderConfig", {"WarOrderConfig"}},
};

class ShippedGameTables : public ConfigEnv {
 protected:
  ShippedGameTables() : ConfigEnv(CLIENT_ASSETS_DIR) {}
  // The capture lives only during the load. The number of lines of any level is kept for the test
  // that demands silence, and later captures in a test body start empty.
  void SetUp() override {
    engine::logging::Capture cap;
    summary_ = LoadStartupTables();
    lines_ = cap.Lines().size();
  }
  // The reference points into the registered table and holds only while that table stays
  // registered. A missing table reads as a null json of size 0.
  static const json& T(const char* name) {
    static const json none;
    TablePtr t = NamedTables::Get(name);
    return t ? *t : none;
  }
  StartupTablesSummary summary_;
  std::size_t lines_ = 0;
};

TEST_F(ShippedGameTables, EachFileLoadsSilentlyAndDefinesExactlyItsTables) {
  EXPECT_EQ(lines_, 0u);
  EXPECT_EQ(summary_.failed, 0);
  TableFileRecordPtr list = TableFiles::Read(kStartupTableList);
  ASSERT_TRUE(list && list->yield && list->yield->is_array());
  std::vector<std::string> entries;
  for (const json& e : *list->yield) entries.push_back(e.get<std::string>());
  for (const FileNames& f : kFiles) {
    SCOPED_TRACE(f.path);
    // A path missing from the start-up list and a path listed twice both fail here.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), f.path), 1);
    TableFileRecordPtr rec = TableFiles::Read(f.path);
    ASSERT_TRUE(rec && rec->ok);
    // These files work purely by defining named tables: they return no value and merge nothing
    // into tables of other files.
    EXPECT_FALSE(rec->yield);
    EXPECT_TRUE(rec->merges.empty());
    std::set<std::string> defined;
    for (const auto& [name, table] : rec->defines) {
      defined.insert(name);
      // Compares pointers, not contents, so even an equal table registered later under the same
      // name would fail.
      EXPECT_EQ(NamedTables::Get(name), table) << name;  // no later file replaced it
    }
    EXPECT_EQ(defined, f.names);
  }
  // The race-to-rank jump stays the last entry; the language files come before the tables.
  EXPECT_EQ(entries.back(), kGuide + "client_openserver_athletic_rank_jump_cfg");
  // Gives the position in the list. A path that is not listed gets the list's length, so a missing
  // language area cannot pass the less-than check below.
  auto at = [&entries](const std::string& p) { return std::find(entries.begin(), entries.end(), p) - entries.begin(); };
  for (const char* area : {"MailTitle", "MailDesc", "Dayactivity", "ScriptTips"}) {
    EXPECT_LT(at(std::string(kLanguageRoot) + area), at(kServer + "ActorEvent/AcceptQuestCfg")) << area;
  }
}

TEST_F(ShippedGameTables, LanguageTextsAreCopiedIntoTheServerTables) {
  const json& mail = T("mailInfoCfg");
  ASSERT_EQ(mail.size(), 2u);
  // Each pair holds the title key and the description key of one mail row. Titles are looked up by
  // number and descriptions by text, so row 0 uses title 7 and description "10".
  const std::pair<int, std::string> mails[] = {{7, "10"}, {8, "11"}};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(mail[i]["title"], *Lang::Get("MailTitle", mails[i].first)) << i;
    EXPECT_EQ(mail[i]["desc"], *Lang::Get("MailDesc", mails[i].second)) << i;
    // Two empty texts would also be equal, so the comparison above proves a copied text only
    // together with this check.
    EXPECT_NE(mail[i]["title"], "");
    EXPECT_NE(mail[i]["desc"], "");
  }
  const json& act = T("StdActivityCfg")[0];
  // Pairs each field of the first activity row with the key of its text in the language area.
  const std::pair<const char*, const char*> fields[] = {{"name", "name0001"},
                                                        {"timeDesc", "time0001"},
                                                        {"ruleDesc", "rule0001"},
                                                        {"entrance", "talk0001"},
                                                        {"desc", "desc0001"}};
  for (const auto& [field, key] : fields) {
    EXPECT_EQ(act[field], *Lang::Get("dayactivity", key)) << field;
    EXPECT_NE(act[field], "") << field;
  }
  const char* books[] = {"RareBook009", "RareBook010", "RareBook012"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(T("RareBookConfig")["RareBookLst"][i]["content"], *Lang::Get("ScriptTips", books[i]));
    EXPECT_NE(T("RareBookConfig")["RareBookLst"][i]["content"], "");
  }
}

// The shown numbers of a server group label ("Varn101-200区").
std::pair<int, int> LabelNumbers(const std::string& label) {
  // The pattern is anchored at the end, so digits earlier in the name are ignored. It is static to
  // be compiled only once.
  static const std::regex re(R"((\d+)-(\d+)区$)");
  std::smatch m;
  // No label number is negative, so -1 marks a label that does not end in a range.
  if (!std::regex_search(label, m, re)) return {-1, -1};
  return {std::stoi(m[1]), std::stoi(m[2])};
}

TEST_F(ShippedGameTables, ServerGroupRowsCutTheIdsWithoutGapsAndSkipTheIosBand) {
  const json& sort = T("ClientServerListSortCfg");
  ASSERT_EQ(sort.size(), 7u);
  // The first and the last entry carry the same rows for different channel codes, which is why
  // both sizes below are 21.
  EXPECT_EQ(sort[0][1], sort[6][1]);
  std::set<std::string> codes;
  std::vector<std::size_t> sizes;
  for (const json& entry : sort) {
    for (const json& code : entry[0]) {
      // The set spans all entries, so a code may appear only once in the whole table.
      EXPECT_TRUE(codes.insert(code.get<std::string>()).second) << code;
    }
    const json& rows = entry[1];
    sizes.push_back(rows.size());
    // Starting from 0 forces the first row of each entry to begin at id 1.
    int prev_max = 0;
    int prev_area = 0;
    std::map<int, int> offsets;  // area -> id_offset
    for (const json& r : rows) {
      SCOPED_TRACE(r.dump());
      const int max_id = r[0];
      const int offset = r[3];
      const int area = r[5];
      EXPECT_EQ(r[2], "");
      EXPECT_EQ(r[4], false);
      EXPECT_GT(max_id, prev_max);
      EXPECT_GE(area, prev_area);
      // emplace keeps the offset already stored for an area. The first row of an area sets it, and
      // each later row of that area must repeat it.
      auto [it, fresh] = offsets.emplace(area, offset);
      EXPECT_EQ(it->second, offset);
      const auto [lo, hi] = LabelNumbers(r[1]);
      if (fresh) {
        EXPECT_EQ(lo, 1);  // every area shows its first server as number 1
      }
      // The shown number plus the offset is the real id. With an offset of 2000, for instance, a
      // label ending in 101-200 would cover ids 2101 to 2200 and need a max_id of 2200.
      EXPECT_EQ(hi + offset, max_id);
      // Covered ids follow the previous row, jumping only over the iOS band.
      const int first = lo + offset;
      // A row starts right after the previous one ends. The single permitted jump is from 1500 to
      // 2001, which leaves out ids 1501 to 2000.
      EXPECT_TRUE(first == prev_max + 1 || (prev_max == 1500 && first == 2001)) << first;
      // No row may reach across the band: it either ends by 1500 or starts at 2001 or later.
      EXPECT_TRUE(max_id <= 1500 || first >= 2001);
      prev_max = max_id;
      prev_area = area;
    }
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{21, 45, 17, 15, 15, 7, 21}));
  EXPECT_EQ(codes.count("dev"), 0u);  // the development build keeps groups of ten
}

TEST_F(ShippedGameTables, WarehouseCellsAndTheirPrices) {
  engine::logging::Capture cap;
  std::optional<UserDepotCfg> depot = UserDepotCfg::Read();
  ASSERT_TRUE(depot);
  // The price list has one entry for each cell beyond the free ones. With 25 free cells and 400 in
  // all that makes 375 prices.
  EXPECT_EQ(depot->default_cells + static_cast<int>(depot->ActivateGridsNeedYb.size()), depot->max);
  EXPECT_EQ(depot->max / depot->default_cells, 16);
  for (std::size_t k = 1; k <= depot->ActivateGridsNeedYb.size(); ++k) {
    // The integer division raises the price by 50 after every five cells: cells 1 to 5 cost 100,
    // cell 6 costs 150 and cell 375 costs 100 + 50 * 74 = 3800.
    ASSERT_EQ(depot->ActivateGridsNeedYb[k - 1], 100 + 50 * static_cast<int>((k - 1) / 5)) << k;
  }
  struct Case {
    int open, target;
    std::int64_t cost;
  };
  // Opening 25 to 31 pays five cells at 100 and one at 150, which is 650. Opening 395 to 400 pays
  // five at 3800, which is 19000. A target at or below the open count costs nothing.
  const Case cases[] = {
      {25, 30, 500},     {25, 31, 650},           {30, 30, 0}, {31, 30, 0},
      {0, 26, 100},                                // cells of the first page are free
      {395, 400, 19000}, {399, 2000000000, 3800},  // no price past the last cell
      {25, 400, 0},                                // filled below
      {-5, -1, 0},
  };
  // The case is copied because the cost of the full range is added up here from the price list
  // before it is compared.
  for (Case c : cases) {
    if (c.target == 400 && c.open == 25) {
      for (int p : depot->ActivateGridsNeedYb) c.cost += p;
    }
    EXPECT_EQ(depot->OpenCellCost(c.open, c.target), c.cost) << c.open << " -> " << c.target;
  }
  // Targets out of range are ordinary input and must not be logged.
  EXPECT_EQ(cap.Lines().size(), 0u);
}

TEST_F(ShippedGameTables, RefineLibrariesByRerollCount) {
  engine::logging::Capture cap;
  const EquipSmithCfg cfg = EquipSmithCfg::Read();
  EXPECT_EQ(cap.Errors(), 0u);
  ASSERT_EQ(cfg.nonsuch.size(), 2u);
  ASSERT_EQ(cfg.special.size(), 1u);
  EXPECT_EQ(cfg.special[0].equipPosAttrText.size(), 10u);
  for (const EquipNonsuchAttrSmithRow& row : cfg.nonsuch) {
    SCOPED_TRACE(row.equipTier.from);
    ASSERT_FALSE(row.smithLib.empty());
    // With the joins checked below, the bands run from 0 to 999999 without gap or overlap, so a
    // count within that range matches exactly one library.
    EXPECT_EQ(row.smithLib.front().from, 0);
    EXPECT_EQ(row.smithLib.back().to, 999999);
    for (std::size_t i = 1; i < row.smithLib.size(); ++i) {
      EXPECT_EQ(row.smithLib[i].from, row.smithLib[i - 1].to + 1);
      EXPECT_GT(row.smithLib[i].smithId, row.smithLib[i - 1].smithId);
    }
    EXPECT_EQ(row.smithConsumes.size(), 5u);
    EXPECT_EQ(row.lockConsumes.size(), 4u);
    EXPECT_EQ(row.transConsumes.size(), 5u);
  }
  struct Case {
    int tier, count;
    std::optional<int> lib;
    std::optional<int> to_next;
  };
  // For tier 21 the first band is 0 to 5, so count 0 is 6 rerolls away from library 2 and count 5
  // is 1 away. Count 241 reaches the last band, which has no next one. Tiers 20 and 40 have no
  // row, and the counts -1 and 1000000 lie outside the bands.
  const Case cases[] = {
      {21, 0, 1, 6},       {21, 5, 1, 1},    {21, 6, 2, 15},        {21, 240, 5, 1},  {21, 241, 6, {}},
      {21, 999999, 6, {}}, {22, 0, 2, 11},   {22, 360, 6, 1},       {22, 361, 7, {}}, {40, 0, {}, {}},
      {20, 0, {}, {}},     {21, -1, {}, {}}, {21, 1000000, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tier) + " / " + std::to_string(c.count));
    std::optional<SmithLibChoice> got = SmithLibFor(c.tier, c.count);
    // Has to be an ASSERT: after it, a present result guarantees that c.lib can be dereferenced.
    ASSERT_EQ(got.has_value(), c.lib.has_value());
    if (!got) continue;
    EXPECT_EQ(got->smithId, *c.lib);
    EXPECT_EQ(got->rerolls_to_next, c.to_next);
  }
}

TEST_F(ShippedGameTables, PrivilegeDisplayRowsAndTheExperienceBead) {
  const json& vip = T("VipPrivilegesCfg");
  const json& fmt = T("PrivilegeDescFormat");
  ASSERT_EQ(vip.size(), 12u);
  std::set<int> orders;
  for (const auto& [key, row] : fmt.items()) orders.insert(row["order"].get<int>());
  EXPECT_EQ(orders, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  const json& bead = T("ItemConvertExpCfg")["EpxBeadCfg"];
  for (std::size_t k = 1; k <= vip.size(); ++k) {
    SCOPED_TRACE(k);
    const json& row = vip[k - 1];
    // Equal sizes together with the key check below mean that a row has exactly the keys of the
    // format table, so no privilege lacks a display format.
    EXPECT_EQ(row.size(), fmt.size());
    for (const auto& [key, value] : row.items()) EXPECT_TRUE(fmt.contains(key)) << key;
    // The buff ids follow the level: level 1 has 111 and level 12 has 122.
    EXPECT_EQ(row["expbuff"]["id"], 110 + static_cast<int>(k));
    // The VIP rows agree with the bead: speed by VIP level (300 above 6), the largest rate open.
    const int speed = k <= 6 ? bead["growUp"][k - 1]["speed"].get<int>() : 300;
    EXPECT_EQ(row["expBallSpeed"], speed);
    // Takes the highest rate among the awards whose required level is at most k. The order of the
    // awards therefore does not matter, and a level that opens none is expected to have 0.
    int rate = 0;
    for (const json& a : bead["awards"])
      if (a["viplv"].get<int>() <= static_cast<int>(k)) rate = std::max(rate, a["expRate"].get<int>());
    EXPECT_EQ(row["expBallRate"], rate);
  }
  // Format texts go through the table formatter, never printf.
  EXPECT_EQ(FormatText(fmt["expbuff"]["format_str"].get<std::string>(), 2, 3), "2倍\n3小时");
  EXPECT_EQ(FormatText(fmt["expBallSpeed"]["format_str"].get<std::string>(), 300), "+300%");
}

TEST_F(ShippedGameTables, TeleporterGroupsFollowTheirTitles) {
  const json& cfg = T("ChuanSongYuanCfg");
  // Groups and titles are matched by position, so the two lists must be equally long.
  ASSERT_EQ(cfg["mapdata"].size(), cfg["mapTitle"].size());
  EXPECT_EQ(cfg["mapTitle"], json::parse(R"(["城市区域", "危险区域", "特殊区域", "占领区域"])"));
  const std::size_t rows[] = {4, 12, 3, 5};
  for (std::size_t g = 0; g < 4; ++g) {
    const json& group = cfg["mapdata"][g];
    ASSERT_EQ(group.size(), rows[g]) << g;
    for (const json& d : group) {
      ASSERT_EQ(d.size(), 8u);
      EXPECT_EQ(d[3], 0);
      EXPECT_EQ(d[6], 0);
      // In the first three groups the label repeats the number in column 2, so 70 there would need
      // "70级". The last group is exempt from this rule.
      if (g < 3) {
        EXPECT_EQ(d[5], std::to_string(d[2].get<int>()) + "级") << d.dump();
      }
    }
  }
}

TEST_F(ShippedGameTables, TreasureExchangeRowsOpenByDay) {
  const json& group1 = T("TreasureIntegral")[0];
  ASSERT_EQ(T("TreasureIntegral").size(), 8u);
  // The type of a group is its position counted from 1.
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(T("TreasureIntegral")[k]["type"], k + 1);
  // Lists the ids of the first group's rows available on a given day. A row counts from its
  // openDay onwards, including that day itself.
  auto offered = [&group1](int day) {
    std::vector<int> ids;
    for (const json& r : group1["ExChangeData"])
      if (r["openDay"].get<int>() <= day) ids.push_back(r["id"]);
    return ids;
  };
  EXPECT_EQ(offered(3), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // One more row appears between day 70 and day 71, which pins the last opening to day 71.
  EXPECT_EQ(offered(70).size(), 15u);
  EXPECT_EQ(offered(71).size(), 16u);
  EXPECT_EQ(offered(1000).size(), 16u);
  // Each weapon is bought with the one before it.
  const json& rows = group1["ExChangeData"];
  // Row 0 has no predecessor to be bought with, and the sixteenth row is not part of the chain, so
  // n runs from 1 to 14.
  for (std::size_t n = 1; n < 15; ++n) EXPECT_EQ(rows[n]["consume"][0]["id"], rows[n - 1]["award"][0]["id"]) << n;
}

// Every item the points exchange and the small gifts take or give has its record, so no row of
// theirs shows an empty cell.
TEST_F(ShippedGameTables, EveryItemOfTheExchangeAndTheSmallGiftsHasARecord) {
  const std::filesystem::path items =
      std::filesystem::path(CLIENT_ASSETS_DIR) / "scripts/config/server/config/item/ItemClass";
  // A row without a consume or award list passes, since the default is an empty array. The where
  // text names the row in the failure message.
  auto expect_records = [&](const json& row, const std::string& where) {
    for (const char* side : {"consume", "award"})
      for (const json& item : row.value(side, json::array()))
        if (item.value("type", 0) == 0) {
          // Reached only for entries of type 0, which includes entries without a type. The record
          // is one file named after the id, so item 2583 would need 2583.json.
          EXPECT_TRUE(std::filesystem::exists(items / (std::to_string(item["id"].get<int>()) + ".json")))
              << where << " " << side << " " << item["id"];
        }
  };
  for (const json& group : T("TreasureIntegral"))
    for (const json& row : group["ExChangeData"])
      expect_records(row, "exchange group " + group["type"].dump() + " row " + row["id"].dump());
  const json& gifts = T("SmallGift")["gift"];
  ASSERT_EQ(gifts.size(), 7u);
  for (std::size_t g = 0; g < gifts.size(); ++g)
    for (std::size_t k = 0; k < gifts[g].size(); ++k)
      expect_records(gifts[g][k], "small gift " + std::to_string(g + 1) + " offer " + std::to_string(k + 1));
}

// The spirit's pick-up skill writes its remaining time in code: the table leaves it empty. The
// two taunt skills keep the placeholder the pet page fills with the taunt level.
TEST_F(ShippedGameTables, PetAndSpiritSkillTexts) {
  const json& cfg = T("NewHeroSkillConfig");
  ASSERT_EQ(cfg["SpiritSkillList"].size(), 1u);
  EXPECT_EQ(cfg["SpiritSkillList"][0]["restTime"], "");
  ASSERT_EQ(cfg["PetSkillList"].size(), 11u);
  for (int i = 0; i < 11; ++i) {
    const std::string explain = cfg["PetSkillList"][i]["explain"].get<std::string>();
    // Comparing two booleans tests both directions: the fourth and fifth skills must contain the
    // placeholder and the others must not. The message counts from 1, unlike the index.
    EXPECT_EQ(explain.find("%d") != std::string::npos, i == 3 || i == 4) << i + 1 << " " << explain;
  }
}

TEST_F(ShippedGameTables, BossTitlesByTier) {
  const json& titles = T("ClientBossLevelCfg");
  EXPECT_EQ(titles.size(), 79u);
  const std::pair<const char*, const char*> cases[] = {
      {"1", "罗刹BOSS"},     {"990", "稀有☆☆☆☆☆"}, {"993", "稀有★★★☆☆"}, {"995", "稀有★★★★★"},
      {"999", "稀有BOSS"},   {"1102", "BOSS降临"}, {"2003", "★★★☆☆"},    {"2006", "变异★☆☆☆☆"},
      {"2015", "封印★★★★★"}, {"2016", "盗宝"},     {"2020", "最终BOSS"}};
  for (const auto& [tier, title] : cases) EXPECT_EQ(titles[tier], title) << tier;
  for (int tier = 1; tier <= 18; ++tier) {
    const std::string t = titles[std::to_string(tier)];
    // "BOSS" takes four bytes, so cutting by bytes is correct even though the rest of the title is
    // multi-byte text. A title shorter than four bytes would make substr throw.
    EXPECT_EQ(t.substr(t.size() - 4), "BOSS") << tier;
  }
  // contains is used because operator[] on a const json must not be given a key that is absent.
  EXPECT_FALSE(titles.contains("19"));
  EXPECT_EQ(T("ClientBossCommon")["hpDownToCheckPetGift"], 0.01);
  EXPECT_EQ(T("ClientBossBuffStateCfg").size(), 97u);
  EXPECT_EQ(T("ClientBossBuffStateCfg")["145"], json::parse("[40, 59, 45, 13, 75]"));
}

// Runs on the test data folder without the start-up load, so a table exists only if the test sets
// it.
class SmithFixture : public ConfigEnv {};

TEST_F(SmithFixture, AMalformedRowIsSkippedAndTheRestStillAnswers) {
  // Both rows cover tier 21, and the first is broken because its library is a text. The answer has
  // to come from the second row, which shows that the broken one does not block the tier.
  NamedTables::Set("EquipNonsuchAttrSmithCfg", std::make_shared<const json>(json::parse(R"([
      {"equipTier": [21, 21], "smithLib": "none"},
      {"equipTier": [21, 30], "smithConsumes": [], "smithReplaceConsume": {"type": 10, "id": 0, "count": 500},
       "lockConsumes": [], "punchConsumes": [], "fullPunchConsume": {"type": 0, "id": 2583, "count": 1},
       "smithLib": [{"smithId": 9, "smithCount": [0, 2]}, {"smithId": 10, "smithCount": [3, 999999]}],
       "transConsumes": []}])")));
  engine::logging::Capture cap;
  const EquipSmithCfg cfg = EquipSmithCfg::Read();
  EXPECT_EQ(cap.ErrorsContaining("EquipNonsuchAttrSmithCfg row 1"), 1u);
  // The absent second table is reported too, but it does not stop the first one from being used.
  EXPECT_EQ(cap.ErrorsContaining("EquipSpecialAttrSmithCfg"), 1u);  // not loaded at all
  ASSERT_EQ(cfg.nonsuch.size(), 1u);
  // Count 2 is the last of the band 0 to 2, so library 9 applies and one more reroll reaches
  // library 10.
  auto lib = cfg.SmithLibFor(21, 2);
  ASSERT_TRUE(lib);
  EXPECT_EQ(lib->smithId, 9);
  EXPECT_EQ(lib->rerolls_to_next, 1);
  // Tier 31 is just past the end of the valid row, which covers 21 to 30.
  EXPECT_FALSE(cfg.SmithLibFor(31, 0));
}

TEST_F(SmithFixture, AMissingOrMisshapenDepotTableReadsAsNothing) {
  engine::logging::Capture cap;
  EXPECT_FALSE(UserDepotCfg::Read());
  // This table has nothing but the two sizes, one of them written as text. Each of the two failed
  // reads logs its own error, giving the count of 2.
  NamedTables::Set("UserDepotCfg", std::make_shared<const json>(json::parse(R"({"default": 25, "max": "400"})")));
  EXPECT_FALSE(UserDepotCfg::Read());
  EXPECT_EQ(cap.ErrorsContaining("UserDepotCfg"), 2u);
}

}  // namespace
