// The spring spend standard page: each tier's need while short of it, its claim while claimable
// and its stamp once claimed, in configuration order.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/bag/bag_grid_cell.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/festival_sets/spring_spend_page.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Takes the page from configuration through a data message to a claim and its answer, reading back
// what each tier's row shows. The act is opened and configured before the window opens, and the
// data message then fills the list. The row pointers taken after that fill are used again once the
// act is deleted.
class SpringSpendPageTest : public BackStageTest {};

TEST_F(SpringSpendPageTest, ATierShortOfItsThresholdShowsTheNeedAClaimedOneItsStamp) {
  OpenActs({{ID::SPRING_SPEND_STANDARD, 3}});
  Config(ID::SPRING_SPEND_STANDARD, 3,
         "{act_name = '消费', act_desc = '消费达标', end_time = 4102444800, config = {Gold = {100, 500, 900}, "
         "Rewards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}, "
         "{type = 0, id = 1003, count = 2}}, {{type = 0, id = 1003, count = 1}}}}}");
  BsActData d;
  d.set_act_id(ID::SPRING_SPEND_STANDARD);
  d.set_cmd_id(3);
  d.mutable_ladder()->set_count(320);
  int pos = 0;
  // Positions count up from 1 while the states go 2, 0, 1, so tier 1 is claimed (2), tier 2 falls
  // short (0) and tier 3 can be claimed (1).
  for (int s : {2, 0, 1}) {
    BsPosState* p = d.mutable_ladder()->add_state_t();
    p->set_pos(++pos);
    p->set_state(s);
  }
  ctrl->GetSpringView()->Open(ID::SPRING_SPEND_STANDARD);
  h.Step(6);
  Data(d);
  h.Step(2);
  auto* page = dynamic_cast<SpringAddupSpendPage*>(ctrl->GetSpringView()->GetPage(ID::SPRING_SPEND_STANDARD));
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  // Rows are numbered from 1, like the tiers.
  auto node = [&](int row, const char* name) { return page->GetList()->GetItemAt(row)->FindDescendantByName(name); };
  auto text = [&](int row, const char* name) {
    auto* t = dynamic_cast<engine::Text*>(node(row, name));
    return t ? t->GetString() : std::string("<none>");
  };
  // Tier 1 claimed: stamp, no button. Tier 2 at 500 with 320 spent: 180 to go. Tier 3 claimable.
  EXPECT_TRUE(node(1, "img_stamp")->IsVisible());
  EXPECT_FALSE(node(1, "btn_get_reward")->IsVisible());
  EXPECT_EQ(text(1, "txt_need_name"), "");
  EXPECT_EQ(text(2, "txt_need_name"), "还需消费180钻石");
  EXPECT_FALSE(node(2, "img_stamp")->IsVisible());
  EXPECT_TRUE(node(2, "btn_get_reward")->IsVisible());
  EXPECT_EQ(text(3, "txt_need_name"), "");
  EXPECT_EQ(ctrl->GetSpringView()->GetNode<engine::Text>("txt_spring_addupspend_mymoney")->GetString(), "320");
  auto* row2 = dynamic_cast<BackStageSpringAddupSpendStandardItem*>(page->GetList()->GetItemAt(2));
  ASSERT_TRUE(row2 && row2->GetCells());
  ASSERT_EQ(row2->GetCells()->GetCount(), 2);
  for (int i = 1; i <= 2; ++i) EXPECT_TRUE(dynamic_cast<GridCell*>(row2->GetCells()->GetItemAt(i))) << i;
  // Reading the requests also empties them, so this throws away what opening the window sent and
  // leaves the click's claim as the one counted below.
  Requests();
  auto* row3 = dynamic_cast<BackStageSpringAddupSpendStandardItem*>(page->GetList()->GetItemAt(3));
  ASSERT_TRUE(row3);
  ASSERT_TRUE(h.Click(row3->FindDescendantByName("btn_get_reward")));
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 3);
  EXPECT_EQ(sent[0].oper_type(), 1);
  // The claim's answer stamps that tier in the open list; one naming no tier changes nothing.
  for (int idx : {0, 4, 3}) {
    BsActResult r;
    r.set_act_id(ID::SPRING_SPEND_STANDARD);
    r.set_cmd_id(3);
    r.mutable_idx_state()->set_idx(idx);
    r.mutable_idx_state()->set_state(2);
    Result(r);
    h.Step(2);
    // Indexes 0 and 4 lie outside tiers 1 to 3 and must leave the row claimable. Index 3 comes
    // last because it is the one that changes the row.
    EXPECT_EQ(node(3, "img_stamp")->IsVisible(), idx == 3) << idx;
    EXPECT_EQ(node(3, "btn_get_reward")->IsVisible(), idx != 3) << idx;
    EXPECT_TRUE(node(2, "btn_get_reward")->IsVisible()) << idx;
  }
  Entry(OT::DEL_ACT, ID::SPRING_SPEND_STANDARD, 3);
  // The held row is called directly after its act is gone, and the claim must stop before a
  // request is made.
  row3->GetReward();
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
