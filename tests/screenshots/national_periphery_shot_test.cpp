// The boss treasure and rotate panel pages in the back-stage hub and the login-send gift page on a
// test host, with pushed data; the rotate panel's result window, and the rocket build's material
// window.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/national_day_acts/nati_boss_treasure_page.h"
#include "game/back_stage_activity/national_day_acts/nati_login_send_gift_page.h"
#include "game/back_stage_activity/national_day_acts/nati_rotate_panel_page.h"
#include "game/back_stage_activity/national_day_acts/quick_buy_rocket_material.h"
#include "game/common/alert.h"
#include "game/common/rotate_panel_award_result_wnd.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "screenshots/back_stage_act_shot_test.h"
#include "support/page_host.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// Shoots activity pages, either inside the back-stage hub or through Host, which wraps a page in a
// test window at a given entry of the UI config. Tests open the activity with table-text config,
// push progress where the page needs it, and then shoot. Some also check what the page built from
// the config, such as the grid size or the resolved item id. Result and material windows are
// fetched only after the push or the Open that brings them up.
class NationalPeripheryShotTest : public BackStageActShotTest {
 protected:
  ViewPtr<PageHost> Host(TabPage& page, int entry) { return OpenPageHost(h, page, entry, "backstage_activity_ui_cfg"); }
};

TEST_F(NationalPeripheryShotTest, TheBossTreasureInTheHub) {
  // Each of the four goods has a different discpriceType, and the prices use two different consume
  // ids, so no two cells are set up alike.
  Open(ID::BOSS_TREASURE,
       "{act_name = '首领宝藏', act_desc = '击杀首领获得碎片，兑换珍稀道具', " + RunningActEnd() +
           ", config = {drawNum = "
           "6,"
           " firstRefreshCost = 20, refreshCostAdd = 5, ItemList = {"
           "{id = 1001, count = 1, bind = 0, discpriceType = -1, buyNumLimit = 2, consume = {{id = 1981, count = 3}}},"
           "{id = 1002, count = 2, bind = 1, discpriceType = 3, buyNumLimit = 1, consume = {{id = 0, count = 500}}},"
           "{id = 1003, count = 1, bind = 0, discpriceType = 2, buyNumLimit = 5, consume = {{id = 0, count = 120}}},"
           "{id = 1001, count = 5, bind = 0, discpriceType = 0, buyNumLimit = 3, consume = {{id = 0, count = "
           "80000}}}}}}");
  BsActData d;
  d.mutable_boss_treasure()->set_refr_cd(3600);
  d.mutable_boss_treasure()->set_hand_refr_cnt(1);
  // Pairs of goods index, counted from 1, and count. The second has a count equal to its
  // buyNumLimit of 1, the third has 2 against a limit of 5, and the others have 0.
  for (auto [index, count] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {4, 0}}) {
    BsBossTreasureItem* i = d.mutable_boss_treasure()->add_items_info();
    i->set_index(index);
    i->set_count(count);
  }
  Data(d, ID::BOSS_TREASURE);
  ExpectWindowScreenshot(ViewName::BackStageActivity, ID::BOSS_TREASURE, "back_stage_boss_treasure");
  auto* page = dynamic_cast<NatiBackStageBossTreasurePage*>(
      BackStageActivityCtrl::Instance->GetView()->GetPage(ID::BOSS_TREASURE));
  ASSERT_TRUE(page && page->GetGrid());
  // One grid entry for each good in ItemList. The literal is unsigned to match size().
  EXPECT_EQ(page->GetGrid()->GetDataList().size(), 4u);
}

TEST_F(NationalPeripheryShotTest, TheRotatePanelInTheHubAndItsResult) {
  std::string items;
  // Ten prizes for the ten sectors pushed below; ids repeat every three, while the counts 1 to 10
  // stay distinct.
  for (int i = 1; i <= 10; ++i)
    items += "{type = 0, id = " + std::to_string(1001 + i % 3) + ", count = " + std::to_string(i) + "},";
  Open(ID::ROTATE_PANEL_AWARD,
       "{act_name = '幸运转盘', act_desc = '每充值100元宝获得一次转动机会', " + RunningActEnd() +
           ", config = {"
           "firstRefreshCost = 10, refreshCostAdd = 10, addMoneyCount = 3, everyCountNeedGold = 100, ItemList = {" +
           items + "}}}");
  BsActData d;
  BsRotatePanelData* r = d.mutable_rotate_panel();
  // At 100 a spin, as the activity text puts it, 350 pays for three whole spins, and the next line
  // marks one as used.
  r->set_my_money(350);
  r->set_use_cnt(1);
  r->set_refr_cnt(2);
  // Sector 3 is the one with state 1. The map sends every prize index to itself, so prizes sit in
  // config order.
  for (int p = 1; p <= 10; ++p) {
    BsRotatePanelSector* s = r->add_item_list();
    s->set_idx(p);
    s->set_state(p == 3 ? 1 : 0);
    (*r->mutable_itemidx_to_showidx())[p] = p;
  }
  Data(d, ID::ROTATE_PANEL_AWARD);
  ExpectWindowScreenshot(ViewName::BackStageActivity, ID::ROTATE_PANEL_AWARD, "back_stage_rotate_panel");
  auto* page = dynamic_cast<NatiBackStageRotatePanelAwardPage*>(
      BackStageActivityCtrl::Instance->GetView()->GetPage(ID::ROTATE_PANEL_AWARD));
  ASSERT_TRUE(page);
  SCIssueBackStageActivity res;
  res.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_HANDLE);
  res.mutable_act_op_result_list()->set_act_id(ID::ROTATE_PANEL_AWARD);
  res.mutable_act_op_result_list()->set_cmd_id(3);
  BsRotatePanelResult* x = res.mutable_act_op_result_list()->mutable_rotate_panel();
  x->set_oper_type(4);
  x->set_pop_flag(1);
  // These six indices leave out 3, the sector already marked above.
  for (int i : {1, 2, 4, 5, 6, 7}) x->add_awar_idx_t(i);
  Push(res);
  h.Step(2);
  // The page creates its result window in answer to the pushed result, so it is fetched and
  // checked only now.
  ASSERT_TRUE(page->GetResultWnd());
  ExpectWindowScreenshot(*page->GetResultWnd(), std::nullopt, "national_rotate_panel_result");
}

TEST_F(NationalPeripheryShotTest, TheLoginSendGiftOnATestHost) {
  std::string rewards, shows;
  // Seven days with two steps each, at 600 and 1800 seconds online, and one showReward item a day.
  for (int day = 1; day <= 7; ++day) {
    rewards +=
        "{{online = 600, goldGetConsumes = {{type = 0, id = 0, count = 20}}, awards = {{type = 0, id = 1001, "
        "count = 1}}},"
        " {online = 1800, goldGetConsumes = {{type = 0, id = 0, count = 40}}, awards = {{type = 0, id = 1002, "
        "count = 2}, {type = 0, id = 1003, count = 1}}}},";
    shows += "{id = " + std::to_string(1001 + day % 3) + "},";
  }
  Open(ID::LOGIN_SEND_GIFT, "{act_name = '登录送礼', act_desc = '每日在线领取奖励', " + RunningActEnd() +
                                ", config = {"
                                "Rewards = {" +
                                rewards + "}, showReward = {" + shows + "}}}");
  BsActData d;
  d.mutable_login_send_gift()->set_cur_day(3);
  // Each tuple is a day's online time and the states of its two steps. 2000 passes both 600 and
  // 1800, while 900 and 700 pass the first alone. Three days are sent, matching the current day of
  // 3.
  for (auto [online, a, b] : std::vector<std::tuple<int, int, int>>{{2000, 2, 2}, {900, 2, 0}, {700, 1, 0}}) {
    BsLoginSendDay* day = d.mutable_login_send_gift()->add_award_info();
    day->set_online_time(online);
    day->add_state_t(a);
    day->add_state_t(b);
  }
  Data(d, ID::LOGIN_SEND_GIFT);
  // Declared ahead of the host so that it is destroyed after it.
  NatiBackStageLoginSendGiftPage page;
  ViewPtr<PageHost> host = Host(page, 72);
  ExpectWindowScreenshot(*host, std::nullopt, "national_login_send_gift_host");
}

TEST_F(NationalPeripheryShotTest, TheRocketMaterialWindow) {
  // One exchange entry is all the window needs here; no progress is pushed.
  Open(ID::BUILD_ROCKET, "{act_name = '建造火箭', " + RunningActEnd() +
                             ", config = {exchangeCfg = {{consume = {{type = 0, id = 1002, count "
                             "= 2}}, value = 4}}}}");
  ASSERT_TRUE(ViewManager::Instance);
  ViewManager::Instance->Open(ViewName::QuickBuyRocketMaterial);
  h.Step(3);
  // The view is looked up by name after Open and a few steps; the cast gives null if it is missing
  // or of another type.
  auto* win = dynamic_cast<QuickBuyRocketMaterial*>(ViewManager::Instance->GetView(ViewName::QuickBuyRocketMaterial));
  ASSERT_TRUE(win);
  // The argument is a position in exchangeCfg, not an item id: 1 picks the first entry, and
  // GetItemId then gives 1002, the id that entry consumes.
  win->SetItemId(1);
  EXPECT_EQ(win->GetItemId(), 1002);
  ExpectWindowScreenshot(ViewName::QuickBuyRocketMaterial, std::nullopt, "national_rocket_material");
}

}  // namespace
