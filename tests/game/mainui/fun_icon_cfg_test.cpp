/*
 * Checks the table of function icons on three levels: a single JSON row read by ReadFunIconCfg,
 * the table as it ships, and the icon bar's lookup by window name. The row tests need no running
 * game and pass literal JSON together with a flag that marks a group row. The table tests run on
 * the in-game fixture and read the main list, the separate group rows and the bar's cache. They
 * compare by position and by exact name, so reordering or renaming a leading row has to be matched
 * here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/mainui/fun_icon_cfg.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "support/in_game_test.h"

using nlohmann::json;

// Reads one row with every optional key present and one with none, so both the parsing and the
// defaults are covered. The tab is text in the JSON but a TabIndex value in the record, so it is
// resolved by name while the row is read.
TEST(FunIconCfgRow, ReadsEveryKeyAndTheTabByName) {
  // The flags are all true, so one that stays at false fails below. The two ids differ (7 and 9),
  // so reading one into the other shows too.
  const auto c = ReadFunIconCfg(json::parse(R"({"area": "top2", "res": "10", "view_name": "Boss",
      "view_index": "boss_world", "node_name": "NAV_WORLD_BOSS", "group_name": "group_btn_2",
      "remind_group": "MoHunMiBaoView", "remind": true, "is_always_show": true, "click_no_eff": true,
      "is_pos_spec": true, "act_id": 7, "teleid": 9, "is_circle": true, "is_new_show": true,
      "is_point_first": true})"),
                                false);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->area, "top2");
  EXPECT_EQ(c->res, "10");
  EXPECT_EQ(c->view_name, "Boss");
  EXPECT_EQ(c->view_index, TabIndex::boss_world);
  EXPECT_EQ(c->node_name, "NAV_WORLD_BOSS");
  EXPECT_EQ(c->group_name, "group_btn_2");
  EXPECT_EQ(c->remind_group, "MoHunMiBaoView");
  EXPECT_TRUE(c->remind && c->is_always_show && c->click_no_eff && c->is_pos_spec);
  EXPECT_TRUE(c->is_circle && c->is_new_show && c->is_point_first);
  EXPECT_EQ(c->act_id, 7);
  EXPECT_EQ(c->teleid, 9);

  // Area and res alone make an acceptable row. The tab then holds no value at all, which is
  // different from holding a first tab.
  const auto bare = ReadFunIconCfg(json::parse(R"({"area": "botMid", "res": "5"})"), false);
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->view_name.empty());
  EXPECT_FALSE(bare->view_index);
  EXPECT_FALSE(bare->remind || bare->is_always_show);
}

// A refused row yields an empty result instead of a half-filled record. From the NoSuchView row
// on, each case keeps area "top1" and res "6" and spoils one other key, so a failure points at
// that key.
TEST(FunIconCfgRow, RefusesMalformedRowsAndUnknownNames) {
  // The flag is handed to the reader as its second argument; it decides whether an empty area is
  // acceptable.
  struct Case {
    const char* row;
    bool group_row;
  };
  const Case refused[] = {
      {R"([1, 2])", false},
      {R"({"area": "top1"})", false},               // no picture
      {R"({"area": "top1", "res": "ab"})", false},  // not a picture id
      {R"({"area": "top1", "res": 6})", false},     // a number, not text
      {R"({"area": "top3", "res": "6"})", false},   // unknown area
      {R"({"area": "", "res": "6"})", false},       // only group rows may leave it empty
      {R"({"area": "top1", "res": "6", "view_name": "NoSuchView"})", false},
      {R"({"area": "top1", "res": "6", "view_index": "no_such_tab"})", false},
      {R"({"area": "top1", "res": "6", "node_name": "NO_SUCH_BTN"})", false},
      {R"({"area": "top1", "res": "6", "group_name": "group_btn_3"})", false},
      {R"({"area": "top1", "res": "6", "remind_group": "NoSuchGroup"})", false},
      {R"({"area": "top1", "res": "6", "remind": 1})", false},  // a flag must be a flag
      {R"({"area": "top1", "res": "6", "act_id": 1.5})", false},
      {R"({"area": "top1", "res": "6", "act_id": "7"})", false},
  };
  for (const Case& c : refused) EXPECT_FALSE(ReadFunIconCfg(json::parse(c.row), c.group_row)) << c.row;
  // The same text was refused above with the flag off, so the flag alone makes the difference.
  EXPECT_TRUE(ReadFunIconCfg(json::parse(R"({"area": "", "res": "6"})"), true));
}

class FunIconTableTest : public InGameTest {};

// Positions matter here: the first fifteen rows are compared by index, so a row inserted among
// them breaks the test, while one added after them does not.
TEST_F(FunIconTableTest, ShipsTheFifteenLeadingRowsAndTheGroupRows) {
  const std::vector<FunIconCfgPtr> rows = MainUiIconbar::GetFunIconCfgList();
  // An ASSERT, because the loop below indexes up to 14 without a bounds check.
  ASSERT_GE(rows.size(), 15u);
  // Each pair is the picture id and the window name, in table order. The id is text, so "06" keeps
  // its zero, and names must match letter for letter.
  const char* leading[15][2] = {{"06", "Shop"},
                                {"46", "WelfareAndDic"},
                                {"39", "OpenServiceAcitivity"},
                                {"110", "TumotaAndKillBoss"},
                                {"37", "Hallow"},
                                {"48", "PetZuLin"},
                                {"73", "TimeLimitTaskView"},
                                {"174", "CollectTaskView"},
                                {"38", "DiamondsRecoveryView"},
                                {"68", "BackStageActivity"},
                                {"166", "RechargeRebateView"},
                                {"69", "CompleteBag"},
                                {"112", "QQService"},
                                {"139", "FcmIdent"},
                                {"136", "HunJiEqView"}};
  for (std::size_t i = 0; i < 15; ++i) {
    EXPECT_EQ(rows[i]->area, "top1") << i;
    EXPECT_EQ(rows[i]->res, leading[i][0]) << i;
    EXPECT_EQ(rows[i]->view_name, leading[i][1]) << i;
    EXPECT_FALSE(rows[i]->view_index) << i;
  }
  EXPECT_TRUE(rows[0]->is_always_show && rows[1]->is_always_show && rows[2]->is_always_show);
  EXPECT_FALSE(rows[3]->is_always_show);
  EXPECT_EQ(rows[1]->group_name, "group_btn_1");
  EXPECT_EQ(rows[3]->group_name, "group_btn_2");
  EXPECT_EQ(rows[2]->remind_group, "OpenServiceAcitivityView");

  // Group rows are kept apart from the main list, in two lists of their own. The exact sizes are
  // asserted first because the entries are then read by index.
  const auto table = ReadFunIconTable();
  ASSERT_EQ(table->group_rows[0].size(), 4u);
  ASSERT_EQ(table->group_rows[1].size(), 2u);
  EXPECT_EQ(table->group_rows[0][0]->view_name, "Welfare");
  EXPECT_EQ(table->group_rows[0][1]->view_name, "MyDicView");
  EXPECT_EQ(table->group_rows[0][2]->view_name, "OpenServerFreeGiveView");
  EXPECT_EQ(table->group_rows[0][3]->view_name, "OpenServerSevenTargetView");
  EXPECT_EQ(table->group_rows[1][0]->view_name, "TumotaView");
  EXPECT_EQ(table->group_rows[1][1]->view_name, "KillBossRecordView");
  EXPECT_TRUE(table->group_rows[1][0]->click_no_eff);
  EXPECT_EQ(table->group_rows[0][0]->area, "");
}

// Gathers the names used by the main list and looks up each one needed. The check runs one way:
// extra rows do no harm, while removing or renaming a needed one fails with its name.
TEST_F(FunIconTableTest, TheBarReliesOnRowsForEveryNodeNameItFindsIconsBy) {
  std::set<std::string> nodes, views, groups;
  for (const FunIconCfgPtr& row : MainUiIconbar::GetFunIconCfgList()) {
    nodes.insert(row->node_name);
    views.insert(row->view_name);
    groups.insert(row->remind_group);
  }
  // The constants are string views and the sets hold strings, so each name is converted before the
  // lookup.
  for (std::string_view n : {CommonButtonType::NAV_ACTIVITY_BTN,
                             CommonButtonType::NAV_NEW_ACTIVITY_BTN,
                             CommonButtonType::NAV_LEVELUP_BTN,
                             CommonButtonType::NAV_ZHENGBA_BTN,
                             CommonButtonType::DOUBLE_KNIFE_ADVERTS_BTN,
                             CommonButtonType::NAV_GODGIFT_BTN,
                             CommonButtonType::LIMIT_GIFTBAG_BTN,
                             CommonButtonType::NAV_CHARGE_FIRST_BTN,
                             CommonButtonType::NAV_CHARGE_AWARD_BTN,
                             CommonButtonType::NAV_PET_SKILL_BUY_BTN,
                             CommonButtonType::NAV_TURNTABLE_BTN,
                             CommonButtonType::NAV_OPERATEACT_BTN,
                             CommonButtonType::NAV_XUNBAO_BTN,
                             CommonButtonType::NAV_WORLD_BOSS,
                             CommonButtonType::NAV_FIRST_JOBCHANGE_BTN,
                             CommonButtonType::NAV_TIME_DISCOUNT_BTN,
                             CommonButtonType::NAV_CS_KUNSHOUZHIDOU_BTN,
                             CommonButtonType::NAV_CS_LEAGUE_BTN,
                             CommonButtonType::NAV_CS_FENGSHANWARFARE_BTN,
                             CommonButtonType::NAV_CS_ENDLESSTRAIN_BTN,
                             CommonButtonType::NAV_CS_3V3_BTN,
                             CommonButtonType::NAV_CS_ChiJi_BTN,
                             CommonButtonType::NAV_CS_BOSSMIJING_BTN,
                             CommonButtonType::NAV_CS_DAILYREWD_BTN,
                             CommonButtonType::NAV_CS_VIOLENTCHA_BTN,
                             CommonButtonType::NAV_CS_HUANMIEMOGONG_NPC_BTN})
    EXPECT_TRUE(nodes.count(std::string(n))) << n;
  for (std::string_view v :
       {ViewName::Boss, ViewName::GodGiftView, ViewName::ChargeFirst, ViewName::Activity, ViewName::WangChengZhengBa})
    EXPECT_TRUE(views.count(std::string(v))) << v;
  EXPECT_TRUE(groups.count("MoHunMiBaoView"));
}

// Covers a hit, an empty name and windows that the main list does not hold. A miss gives null, so
// callers have to test the result.
TEST_F(FunIconTableTest, LookupByWindowBuildsItsCacheOnceAndKnowsNoGroupRows) {
  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  ASSERT_TRUE(bar);
  // A row may leave its window name empty, as the bare row above does, yet an empty name must not
  // find such a row.
  EXPECT_FALSE(bar->GetIconCfgByViewName(""));
  const FunIconCfg* shop = bar->GetIconCfgByViewName(ViewName::Shop);
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->res, "06");
  // The first four windows stand only in the group rows, which this lookup does not search; Bag
  // finds nothing either.
  for (std::string_view grouped :
       {ViewName::Welfare, ViewName::MyDicView, ViewName::TumotaView, ViewName::KillBossRecordView, ViewName::Bag})
    EXPECT_FALSE(bar->GetIconCfgByViewName(grouped)) << grouped;
  // The cache holds the very records of the table.
  EXPECT_EQ(bar->GetIconCfgByViewName(ViewName::Shop), MainUiIconbar::GetFunIconCfgList()[0].get());
}
