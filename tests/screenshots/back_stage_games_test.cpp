// The hub's treasure-drop grid, group purchases, wish well, convert award and first-charge
// payback with pushed data, and the first-charge pop-up.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "screenshots/back_stage_act_shot_test.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

std::string Cfg(const std::string& config) {
  return "{act_name = '活动', act_desc = '活动说明', end_time = 4102444800, config = {" + config + "}}";
}

std::string GridCfg() {
  std::string rows;
  for (int r = 1; r <= 4; ++r) {
    rows += "{";
    for (int id : {1001, 1002, 1003, 1001, 1002, 1003}) rows += "{id = " + std::to_string(id) + ", count = 1},";
    rows += "},";
  }
  return Cfg("CostMoney = 20, RefreshCostMoney = 3, itemList = {" + rows + "}");
}

const std::string kGroupCfg = Cfg(
    "itemList = {{id = 1001, count = 2, nowPrice = 80, oldPrice = 100}, {id = 1002, count = 1, nowPrice = 5, "
    "oldPrice = 9}, {id = 1003, count = 3, nowPrice = 7, oldPrice = 8}}, Rewards = {"
    "{buyCount = 10, Awards = {{type = 0, id = 1001, count = 1}}}, {buyCount = 50, Awards = {{type = 0, id = 1002, "
    "count = 1}, {type = 0, id = 1003, count = 1}}}, {buyCount = 90, Awards = {{type = 0, id = 1003, count = 2}}}}");

class BackStageGamesShotTest : public BackStageActShotTest {
 protected:
  static void Tiers(google::protobuf::RepeatedPtrField<BsGroupTierState>* out) {
    for (const auto& [idx, state] : std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {3, 0}}) {
      BsGroupTierState* t = out->Add();
      t->set_idx(idx);
      t->set_state(state);
    }
  }
  void Shoot(int act, const std::string& name) {
    ExpectWindowScreenshot(ViewName::BackStageActivity, act, name);
    ViewManager::Instance->Close(ViewName::BackStageActivity);
    h.Step(3);
  }
};

TEST_F(BackStageGamesShotTest, TheTreasureDropGrid) {
  Open(ID::TREASURE_DROP, GridCfg());
  BsActData d;
  BsTreasureDropData* t = d.mutable_treasure_drop();
  t->set_rest_use_time(0);
  t->set_add_one_rest_time(90);
  for (int r = 1; r <= 4; ++r) {
    BsTreasureDropRow* row = t->add_award_pool_info();
    for (int c = 1; c <= 6; ++c) {
      BsTreasureDropCell* cell = row->add_cells();
      cell->set_awar_id(c);
      cell->set_col(c);
      cell->set_state((r == 1 && (c == 2 || c == 5)) || (r == 2 && c == 2) ? 1 : 0);
    }
  }
  Data(d, ID::TREASURE_DROP);
  Shoot(ID::TREASURE_DROP, "back_stage_treasure_drop");
}

TEST_F(BackStageGamesShotTest, TheGroupPurchases) {
  Open(ID::GROUP_PURCHASE, kGroupCfg);
  BsActData g;
  g.mutable_group_purchase()->set_rest_buy_time(3);
  g.mutable_group_purchase()->set_all_server_buy_time(60);
  g.mutable_group_purchase()->set_item_idx(1);
  Tiers(g.mutable_group_purchase()->mutable_awar_info());
  Data(g, ID::GROUP_PURCHASE);
  Shoot(ID::GROUP_PURCHASE, "back_stage_group_purchase");

  Open(ID::SUPER_GROUP_PURCHASE, kGroupCfg);
  BsActData s;
  s.mutable_super_group_purchase()->set_all_server_buy_time(60);
  for (const auto& [key, rest] : std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {3, 1}}) {
    BsChosenItem* c = s.mutable_super_group_purchase()->add_chosen_items_data();
    c->set_key(key);
    c->set_rest_buy_time(rest);
  }
  Tiers(s.mutable_super_group_purchase()->mutable_awar_info());
  Data(s, ID::SUPER_GROUP_PURCHASE);
  Shoot(ID::SUPER_GROUP_PURCHASE, "back_stage_super_group_purchase");
}

TEST_F(BackStageGamesShotTest, TheWishWell) {
  Open(ID::WISH_WELL, Cfg("saveCount = 20, maxCount = 10"));
  BsActData d;
  d.mutable_wish_well()->set_already_get_cnt(3);
  d.mutable_wish_well()->set_rest_wish_cnt(2);
  d.mutable_wish_well()->set_add_cnt_rest_time(300);
  for (const char* who : {"甲", "乙", "丙"}) {
    BsDrawWin* w = d.mutable_wish_well()->add_record_list();
    w->set_player_name(who);
    w->set_item_id(1001);
    w->set_num(2);
  }
  Data(d, ID::WISH_WELL);
  Shoot(ID::WISH_WELL, "back_stage_wish_well");
}

TEST_F(BackStageGamesShotTest, TheFirstChargePaybackPageAndPopUp) {
  Open(ID::FIRST_CHARGE_PAYBACK, Cfg("precent = 30"));
  BsActData d;
  d.mutable_first_charge_payback()->set_fetch_state(1);
  Data(d, ID::FIRST_CHARGE_PAYBACK);
  Shoot(ID::FIRST_CHARGE_PAYBACK, "back_stage_first_charge_payback");
  ExpectWindowScreenshot(ViewName::FirstChargePayback2, std::nullopt, "back_stage_first_charge_payback_popup");
}

TEST_F(BackStageGamesShotTest, TheConvertAward) {
  Open(ID::CONVERT_AWARD,
       Cfg("itemList = {{consumes = {{type = 0, id = 1001, count = 2}, {type = 10, id = 0, count = 50}}, awards = "
           "{{type = 0, id = 1002, count = 1}, {type = 0, id = 1003, count = 1}}}, {consumes = {{type = 0, id = 1003, "
           "count = 1}}, awards = {{type = 0, id = 1001, count = 3}}}}"));
  BsActData d;
  for (const auto& [idx, rest] : std::vector<std::pair<int, int>>{{1, -1}, {2, 3}}) {
    BsConvertRest* r = d.mutable_convert_award()->add_awar_info();
    r->set_idx(idx);
    r->set_rest_cnt(rest);
  }
  Data(d, ID::CONVERT_AWARD);
  Shoot(ID::CONVERT_AWARD, "back_stage_convert_award");
}

}  // namespace
