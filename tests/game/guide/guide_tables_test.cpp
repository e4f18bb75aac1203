// The shipped guide, HUD, task and map tables of the start-up list, and the generated tables
// beside the function-open table: each loads without a log line and holds what its readers
// rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "config/config_env.h"
#include "config/config_manager.h"
#include "config/named_tables.h"
#include "config/startup_tables.h"
#include "config/table_file.h"
#include "engine/log.h"
#include "game/achieve/achieve_data.h"
#include "game/activity/activity_data.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/remind_name.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "runtime/format_text.h"

namespace {

using nlohmann::json;

// Loads the client's real configuration and checks the shipped rows against what their readers
// need: known names, existing ids, exact shapes and pinned counts. Tests on named tables first run
// the start-up load, which fills the registry that the fixture's lookup reads; tests on generated
// tables go through a config manager that returns the record directly. Many checks walk a table's
// own rows, so several are paired with a size or lower bound that stops an empty table from
// passing. A deliberate change to shipped data can therefore mean changing numbers here too.
const std::string kGuide = "scripts/config/client/guide/";

class ShippedGuideTables : public ConfigEnv {
 protected:
  ShippedGuideTables() : ConfigEnv(CLIENT_ASSETS_DIR) {}

  // A missing name records a failure but lets the test run on with a shared null value, whose size
  // is 0 and which iterates as empty. The reference outlives the local handle, so the table has to
  // stay registered while a test reads it.
  static const json& Table(std::string_view name) {
    static const json none;
    TablePtr t = NamedTables::Get(name);
    EXPECT_TRUE(t) << name;
    return t ? *t : none;
  }
};

// The list file hands back its paths as a yielded array of strings. If it cannot be read or yields
// something else the result is empty, and the exactly-once check on each guide file then fails
// with a count of 0.
std::vector<std::string> StartupList() {
  std::vector<std::string> out;
  TableFileRecordPtr list = TableFiles::Read(kStartupTableList);
  if (list && list->yield && list->yield->is_array())
    for (const json& e : *list->yield) out.push_back(e.get<std::string>());
  return out;
}

TEST_F(ShippedGuideTables, EachFileLoadsAtStartUpWithoutALogLineAndDefinesExactlyItsTables) {
  struct Case {
    const char* file;
    std::set<std::string> names;
  };
  // Each set must equal what its file defines, spelling included, so a table added to or removed
  // from a file needs an edit here. ClientNotAutoTaskCfg stands in two rows because two files
  // define it.
  const Case cases[] = {
      {"client_guide_cfg", {"ClientGuideCfg"}},
      {"client_func_note_cfg", {"ClientFuncNoteState", "ClientFuncNoteCfg"}},
      {"client_func_task_cfg",
       {"ClientFuncTaskCfg", "ClientLevelTipCfg", "ClientScenePickAutoTaskCfg", "ClientFuncOperateGuideCfg",
        "ClientXinQvThYbXS", "ClientUpLevelWayCfg"}},
      {"client_mainui_guide_func_open", {"ClientMainuiGuideFuncOpen", "StoneTombPigOpenCond"}},
      {"client_open_tip_limit_cfg", {"ClientOpenTipLimitCfg", "ClientOpenSiXiangCfg"}},
      {"client_showup_wnd_cfg", {"ShowUpRemindCheckCondType", "ClientShowUpWndRemindCfg"}},
      {"client_nav_fun_cfg", {"ClientNavFunCfg"}},
      {"client_mask_info_cfg", {"ClientMaskInfoCfg"}},
      {"client_shuangdao_tips_show_cfg", {"ClientShuangDaoTisShowCfg"}},
      {"client_show_content_cfg",
       {"ClientSceneShowContentConfig", "ClientShowViewOpenDayConfig", "ClientNameColorByQuality",
        "CLientBuffGroupNotShowCD", "CLientFuHuoBtnNameChange"}},
      {"client_show_buff_time_cfg", {"ClientShowBuffTimeByEffIdConfig"}},
      {"client_title_cfg", {"ClientTitleCfg"}},
      {"client_npc_task_guide", {"ClientNpcTaskGuide", "ClientViewTaskGuide", "ClientNotAutoTaskCfg"}},
      {"client_task_fly_cfg",
       {"ClientTaskFlyCfg", "ClientTaskFlyCheckCfg", "ClientNotAutoTaskCfg", "ClientTaskShowAutoFight",
        "ClientTaskHitBySceneId", "ClientTaskAutoCloseCfg", "ClientTaskSceneAutoFight", "ClientSearchTaskLocationInfo",
        "ClientTaskFlyPosCfg"}},
      {"client_task_menu_cfg", {"ClientTaskMenuType", "ClientTaskMenuCfg", "ClientTaskEffectIdShow"}},
      {"client_monster_cfg", {"ClientMonsterTaskTarget49Cfg", "ClientMonsterTaskTarget0Cfg"}},
      {"client_lv_goto_cfg", {"ClientLvGoToCfg", "ClientJuWeiLvGoToCfg", "ClientZhuanShengGoToCfg"}},
      {"client_map_find_npc_cfg", {"ClientMapNPCFlyCfg", "SmallMapShowDefaultMapId", "MapIdNeedShowNpc"}},
      {"client_npc_cfg", {"ClientNpcModelHitPolyonCfg"}},
  };
  // The capture has to exist before the load, or lines logged while the files are read would be
  // missed.
  engine::logging::Capture cap;
  StartupTablesSummary summary = LoadStartupTables();
  // The streamed message is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(cap.Lines().empty()) << cap.Lines().front().text;
  EXPECT_EQ(summary.failed, 0);

  const std::vector<std::string> list = StartupList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = kGuide + c.file;
    EXPECT_EQ(std::count(list.begin(), list.end(), path), 1);
    TableFileRecordPtr record = TableFiles::Read(path);
    ASSERT_TRUE(record && record->ok);
    EXPECT_FALSE(record->yield);
    std::set<std::string> defined;
    for (const auto& [name, table] : record->defines) {
      defined.insert(name);
      // The record shows what this file defines, the registry what readers can get. For a name
      // defined twice, the registry alone would not tell which file supplied it.
      EXPECT_TRUE(NamedTables::Get(name)) << name;
    }
    EXPECT_EQ(defined, c.names);
  }
}

// Two files define the not-run-automatically tasks in two forms; the one read later is in force.
TEST_F(ShippedGuideTables, TheTaskFlyFilesSetFormOfTheNotAutoTasksIsInForce) {
  LoadStartupTables();
  const std::vector<std::string> list = StartupList();
  // Position in load order. A name that is not found gives list.size(), so the comparison fails if
  // the earlier file is gone.
  auto at = [&](const char* file) { return std::find(list.begin(), list.end(), kGuide + file) - list.begin(); };
  EXPECT_LT(at("client_npc_task_guide"), at("client_task_fly_cfg"));
  json want = json::object();
  // JSON object keys are text, so task 28 becomes the member "28" with the value true. Comparing
  // whole objects also rejects an extra task.
  for (int task : {28, 30, 32, 36, 38, 59, 83}) want[std::to_string(task)] = true;
  EXPECT_EQ(Table("ClientNotAutoTaskCfg"), want);
}

// Every set is a map of ids to true, so a missing key is simply "not in the set".
TEST_F(ShippedGuideTables, SetsAreMapsOfWholeNumberIdsToTrue) {
  LoadStartupTables();
  struct Case {
    const char* table;
    const char* member;  // a set inside a record, or nullptr for the table itself
    std::size_t size;
  };
  // Sizes are pinned, so adding an id means raising the number. A size of 0 still demands an empty
  // object: a null also has size 0, which is why is_object is checked first.
  const Case cases[] = {
      {"ClientMaskInfoCfg", "MaskRoleChangeMonsterNameMap", 3},
      {"ClientMaskInfoCfg", "RoleTempAwardTitleShowMap", 22},
      {"ClientMaskInfoCfg", "WelfareActivationCode", 0},
      {"ClientMaskInfoCfg", "GuajiGatherMaskAutoSelectFight", 4},
      {"ClientMaskInfoCfg", "MainRoleHpLowTipMap", 90},
      {"ClientMaskInfoCfg", "MonsterNameBoardLevelMask", 26},
      {"ClientMaskInfoCfg", "MonsterHpBoardMask", 23},
      {"ClientSceneShowContentConfig", nullptr, 22},
      {"CLientBuffGroupNotShowCD", nullptr, 3},
      {"CLientFuHuoBtnNameChange", nullptr, 4},
      {"ClientNotAutoTaskCfg", nullptr, 7},
      {"ClientTaskEffectIdShow", nullptr, 0},
      {"ClientMonsterTaskTarget0Cfg", nullptr, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + "." + (c.member ? c.member : ""));
    const json& table = Table(c.table);
    // The conditional yields a temporary copy, kept alive by the const reference. value() gives
    // null for an absent member, so a renamed set fails at is_object rather than throwing.
    const json& set = c.member ? table.value(c.member, json()) : table;
    ASSERT_TRUE(set.is_object());
    EXPECT_EQ(set.size(), c.size);
    for (const auto& [key, value] : set.items()) {
      EXPECT_TRUE(IntKey(key)) << key;
      // Only a boolean true matches; a 1 or a "true" string compares unequal.
      EXPECT_EQ(value, true) << key;
    }
  }
  // Scene 252 changes the revive caption but is no masked scene.
  EXPECT_TRUE(Table("CLientFuHuoBtnNameChange").contains("252"));
  EXPECT_FALSE(Table("ClientMaskInfoCfg")["MaskRoleChangeMonsterNameMap"].contains("252"));
}

// Names that readers hand to the window layer must be names it knows: a window name that is no
// ViewName never opens, and a tab name that is no TabIndex member opens the default tab.
TEST_F(ShippedGuideTables, WindowTabButtonAndRedDotNamesAreKnown) {
  LoadStartupTables();
  const json& nav = Table("ClientNavFunCfg");
  EXPECT_EQ(nav.size(), 40u);
  // The row key is itself a red-dot name, while the window and tab come from the row's fields. An
  // empty view_index is accepted and means that no tab is named.
  for (const auto& [key, row] : nav.items()) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(RemindName::IsKnown(key));
    EXPECT_TRUE(ViewName::IsKnown(row["view_name"].get<std::string>()));
    const std::string tab = row["view_index"];
    EXPECT_TRUE(tab.empty() || TabIndex::IsKnown(tab)) << tab;
    EXPECT_TRUE(row["sortIndex"].is_number_integer());
  }
  EXPECT_EQ(nav["RoleSiXiang"]["param"], "teshu_eq");

  // Names come from five tables that store them differently: as list elements, as keys or as a row
  // field. They are gathered first so that a single loop can judge them, and duplicates do no
  // harm.
  std::vector<std::string> windows;
  for (const auto& [task, list] : Table("ClientTaskAutoCloseCfg").items())
    for (const json& w : list) windows.push_back(w);
  for (const auto& [name, guide] : Table("ClientViewTaskGuide").items()) windows.push_back(name);
  for (const auto& [name, days] : Table("ClientShowViewOpenDayConfig").items()) windows.push_back(name);
  for (const json& row : Table("ClientTaskMenuCfg"))
    if (row["type"] == Table("ClientTaskMenuType")["OpenView"]) windows.push_back(row["view_name"]);
  for (const auto& [id, target] : Table("ClientMonsterTaskTarget49Cfg").items())
    if (target.contains("view_name")) windows.push_back(target["view_name"]);
  // Without this bound, emptied source tables would leave the loop below nothing to check and it
  // would pass.
  EXPECT_GT(windows.size(), 20u);
  for (const std::string& w : windows) EXPECT_TRUE(ViewName::IsKnown(w)) << w;

  const json& notes = Table("ClientFuncNoteCfg");
  // The soon-open page lists type 1 entries three at a time, and only isShowOpenEff entries pop
  // up: the shipped table must give both something to show.
  int soon = 0, announced = 0;
  ConfigManager mgr;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const std::string target = notes[i]["targetBtn"];
    EXPECT_TRUE(target.empty() || CommonButtonType::IsKnown(target)) << target;
    soon += notes[i]["type"] == 1;
    announced += notes[i]["isShowOpenEff"] == 1;
    EXPECT_TRUE(ActivityData::GetCommonTeleCfg(notes[i]["teleId"].get<int>())) << i;
    for (const json& a : notes[i]["achieve"]) EXPECT_TRUE(AchieveData::GetAchieveConfig(a.get<int>())) << a;
    if (i == 0) continue;
    // The pop-up compares saveIndex with the stored one: it must rise along the opening order.
    EXPECT_GT(notes[i]["saveIndex"], notes[i - 1]["saveIndex"]) << i;
    // Levels may tie where saveIndex may not: levels 10 and 10 pass, saveIndex 3 and 3 fail.
    EXPECT_GE(notes[i]["open_level"], notes[i - 1]["open_level"]) << i;
  }
  EXPECT_GE(soon, 3);
  EXPECT_GE(announced, 3);
}

TEST_F(ShippedGuideTables, MapShortcutGroupsHaveTheirThreeTabsAndEverySceneGroupExists) {
  LoadStartupTables();
  const json& groups = Table("ClientMapNPCFlyCfg");
  for (const auto& [id, tabs] : groups.items()) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(tabs.is_array());
    // Fatal, because the fixed indexes 0 to 2 below would run past a shorter array.
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0]["name"], "功能NPC");
    EXPECT_EQ(tabs[1]["name"], "日常NPC");
    EXPECT_EQ(tabs[2]["name"], "地图NPC");
    for (const json& tab : tabs)
      for (const json& entry : tab["npcList"]) {
        EXPECT_FALSE(entry["name"].get<std::string>().empty());
        // The two booleans must differ, so an entry has exactly one of the fields: both present
        // gives true and true, neither gives false and false, and either pair fails.
        EXPECT_NE(entry.contains("tele_id"), entry.contains("npcType")) << entry.dump();
      }
  }
  // Group 5 holds one entry without a teleport link; 999 (cross-server default) three empty tabs.
  EXPECT_EQ(groups["5"][0]["npcList"], json::parse(R"([{"name": "回血NPC", "npcType": 2}])"));
  for (const json& tab : groups["999"]) EXPECT_TRUE(tab["npcList"].empty());
  std::vector<int> group1_daily;
  for (const json& e : groups["1"][1]["npcList"]) group1_daily.push_back(e["tele_id"]);
  EXPECT_EQ(group1_daily, (std::vector<int>{170, 171, 168, 79, 80, 289, 414}));

  std::map<int, int> per_group;
  for (const auto& [scene, group] : Table("SmallMapShowDefaultMapId").items()) {
    EXPECT_TRUE(groups.contains(std::to_string(group.get<int>()))) << scene;
    ++per_group[group.get<int>()];
  }
  // 25 + 23 + 13 + 9 makes 70 scenes. The map must match exactly, so a scene pointing at group 1
  // or 999 fails here even though those groups exist.
  EXPECT_EQ(per_group, (std::map<int, int>{{2, 25}, {3, 23}, {4, 13}, {5, 9}}));

  const json& polygons = Table("ClientNpcModelHitPolyonCfg");
  EXPECT_EQ(polygons.size(), 23u);
  // Each model has the same 100 by 100 box: x runs from -50 to 50 around the origin and y from 0
  // to 100. The order of the corners counts in the comparison.
  for (const auto& [model, points] : polygons.items())
    EXPECT_EQ(points, json::parse("[[-50, 100], [50, 100], [50, 0], [-50, 0]]")) << model;
}

// Authored rich texts: every brace tag is one the rich-text reader understands, so nothing of the
// markup is left showing as plain text.
TEST_F(ShippedGuideTables, RichTextsUseOnlyMarkupTheReaderUnderstands) {
  LoadStartupTables();
  ConfigManager mgr;
  std::vector<std::string> texts;
  for (const json& row : Table("ClientFuncNoteCfg")) texts.push_back(row["desc2"]);
  for (const auto& [task, text] : Table("ClientFuncTaskCfg").items()) texts.push_back(text);
  for (const json& row : Table("ClientFuncOperateGuideCfg")) texts.push_back(row["name"]);
  // This one is a format string, so three sample values go in before it is parsed; the texts
  // around it are taken as authored.
  texts.push_back(FormatText(Table("ClientXinQvThYbXS")["name"].get<std::string>(), "魔龙教主", "00ff00", 4));
  for (const char* list : {"ClientLvGoToCfg", "ClientJuWeiLvGoToCfg", "ClientZhuanShengGoToCfg"})
    for (const json& band : Table(list))
      for (const json& link : band["goto"]) texts.push_back(link[0]);
  TablePtr notice = mgr.GetAutoConfig("updatenotice_auto");
  ASSERT_TRUE(notice);
  texts.push_back((*notice)["other"][0]["explain"]);
  TablePtr stories = mgr.GetAutoConfig("story_auto");
  ASSERT_TRUE(stories);
  for (const json& story : (*stories)["story_list"])
    for (const json& show : story["show_list"]) {
      const std::string action = show["action"];
      // An action is a kind, then ##, then the spoken text. For one that starts with dialog## the
      // marker is at 6, so the text starts at 8.
      texts.push_back(action.substr(action.find("##") + 2));
    }
  EXPECT_GT(texts.size(), 40u);
  const std::regex open_link(R"(\{openLink;([0-9]+);)");
  for (const std::string& text : texts) {
    ParsedRichText parsed = RichTextUtil::Parse(text, 20, COLOR3B::WHITE);
    // A tag the parser knows is consumed, so a brace surviving in a segment marks one that was not
    // understood.
    for (const engine::RichSegment& seg : parsed.segments)
      EXPECT_EQ(seg.text.find_first_of("{}"), std::string::npos) << text;
    // Every window link a text offers opens a known window.
    for (std::sregex_iterator it(text.begin(), text.end(), open_link), end; it != end; ++it) {
      const std::optional<OpenLinkCfg> link = RichTextUtil::GetOpenLinkCfg(std::stoi((*it)[1]));
      ASSERT_TRUE(link) << "link " << (*it)[1] << " has no row: " << text;
      EXPECT_TRUE(ViewName::IsKnown(link->view_name)) << link->view_name;
    }
  }
}

// The generated tables yield their record; none of them is on the start-up list.
TEST_F(ShippedGuideTables, GeneratedTablesYieldTheirRecordWithoutALogLine) {
  struct Case {
    const char* name;
    const char* list;
    std::size_t min_rows;
  };
  const Case cases[] = {
      {"funopen_auto", "funopen_list", 12}, {"randname_auto", "random_name", 1}, {"show_news_auto", "show_cfg", 2},
      {"updatenotice_auto", "other", 1},    {"story_auto", "story_list", 4},
  };
  // Runs before the capture starts, so lines logged by the start-up load do not count against the
  // generated tables.
  const std::vector<std::string> startup = [] {
    LoadStartupTables();
    return StartupList();
  }();
  ConfigManager mgr;
  engine::logging::Capture cap;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TablePtr record = mgr.GetAutoConfig(c.name);
    ASSERT_TRUE(record && record->is_object());
    EXPECT_EQ(record->size(), 1u);
    ASSERT_TRUE(record->contains(c.list));
    EXPECT_GE((*record)[c.list].size(), c.min_rows);
    EXPECT_EQ(std::count(startup.begin(), startup.end(), std::string("scripts/config/auto_new/") + c.name), 0);
  }
  EXPECT_TRUE(cap.Lines().empty());

  TablePtr news = mgr.GetAutoConfig("show_news_auto");
  for (const json& row : (*news)["show_cfg"]) {
    EXPECT_EQ(row["open_day"], 1);
    EXPECT_EQ(row["close_day"], 7);
    for (int i = 1; i <= 6; ++i) {
      const std::string t = row["time" + std::to_string(i)];
      const auto colon = t.find(':');
      ASSERT_NE(colon, std::string::npos) << t;
      // For 9:05 the size is 4 and the colon is at 1, leaving 4 - 1 - 1 = 2; 9:5 leaves 1 and
      // fails. The hour's length is not checked.
      EXPECT_EQ(t.size() - colon - 1, 2u) << t;  // two-digit minutes
    }
  }
  TablePtr notice = mgr.GetAutoConfig("updatenotice_auto");
  EXPECT_EQ((*notice)["other"][0]["reward_item"], json::parse(R"({"item_id": 28150, "num": 1, "is_bind": 1})"));
}

// Each story plays on accepting its task; each show is one npc saying one line, in the
// speaker-segment form, and hands over after 2 s.
TEST_F(ShippedGuideTables, StoriesAreDialogueShowsOfTheGivenForm) {
  ConfigManager mgr;
  TablePtr table = mgr.GetAutoConfig("story_auto");
  ASSERT_TRUE(table);
  const json& stories = (*table)["story_list"];
  ASSERT_EQ(stories.size(), 4u);
  const int tasks[] = {45, 59, 70, 73};
  // One row per story and one number per show, compared with the end of the actor string. Row
  // lengths must agree with the show counts below: 5, 6, 6 and 6.
  const std::vector<std::vector<int>> portraits = {
      {1, 4, 1, 4, 1}, {101, 1, 101, 1, 101, 1}, {102, 2, 102, 2, 102, 2}, {1, 2, 1, 3, 3, 4}};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t shows[] = {5, 6, 6, 6};
    SCOPED_TRACE(i + 1);
    const json& story = stories[i];
    EXPECT_EQ(story["id"], i + 1);
    EXPECT_EQ(story["trigger_type"], 1);
    EXPECT_EQ(story["trigger_param"], tasks[i]);
    // Fatal, so that the indexes below stay inside both show_list and the expected portraits.
    ASSERT_EQ(story["show_list"].size(), shows[i]);
    for (std::size_t s = 0; s < shows[i]; ++s) {
      const json& show = story["show_list"][s];
      EXPECT_EQ(show["show_id"], s + 1);
      EXPECT_EQ(show["next_time"], 2);
      EXPECT_EQ(show["next_show"], "");
      EXPECT_EQ(show["unuseful"], "");
      EXPECT_EQ(show["audio"], "");
      const std::string actor = show["actor"];
      EXPECT_EQ(actor, "1##npc##" + std::to_string(portraits[i][s]));
      EXPECT_EQ(actor.find("||"), std::string::npos) << actor;
      const std::string action = show["action"];
      // One action of one actor: no "||" or "&&" or further "##" in the spoken line.
      ASSERT_EQ(action.rfind("dialog##{colorandsize;caae89;28;", 0), 0u) << action;
      // Skips dialog##, which is 8 characters, so the separator searches below look only at the
      // spoken part.
      const std::string text = action.substr(8);
      EXPECT_EQ(text.find("##"), std::string::npos) << action;
      EXPECT_EQ(text.find("||"), std::string::npos) << action;
      EXPECT_EQ(text.find("&&"), std::string::npos) << action;
      const auto brace = text.find('}');
      ASSERT_NE(brace, std::string::npos);
      EXPECT_EQ(text.substr(brace + 1, 3), "\n  ") << action;
      // The line break and two spaces take brace + 1 to brace + 3, so speech starts at brace + 4
      // and must have at least one character.
      EXPECT_GT(text.size(), brace + 4);
    }
  }
}

}  // namespace
